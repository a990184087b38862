// The number grid's extra-lottery and Superzahl fields in draw entry: the length check, where each
// number goes, and OK with a field not yet checked.
#include "generation/number_grid_extra.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "draws/state.h"
#include "generation/number_grid.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;
using generation::NumberGridController;

namespace {

// Draw entry of the Saturday game, week 52/126, Spiel 77 played, with the Superzahl.
class NumberGridExtra : public ::testing::Test {
  protected:
    void SetUp() override { setUpGame(false); }
    // The whole state is filled before the grid loads. With `twoDraws` set, Spiel 77 is switched
    // off and the tests type only into the Superzahl fields. A failed load ends this function
    // only: after SetUp the test body is then skipped, but a test that calls this itself runs on.
    void setUpGame(bool twoDraws) {
        test::enterCountry(1);
        auto& c = core::state();
        auto& sh = shell::state();
        c.HighestNumber = 49;
        c.NumbersPerTip = 7;
        c.RowWidth = 6;
        c.DrawnNumberCount = 7;
        c.MaxTipsPerTicket = 10;
        c.CurrentWeekYear = 126;
        c.CurrentWeekNumber = 52;
        c.PlayExtraLottery1 = !twoDraws;
        c.PlayExtraLottery2 = false;
        c.DoubleDrawGame = twoDraws;
        // Week 1 of year 80 lies well before the entered week 52/126.
        tickets::state().ExtraLotteryStartYear = 80;
        tickets::state().ExtraLotteryStartWeek = 1;
        core::state().CommandTitle = QStringLiteral("Ziehung eingeben");
        core::state().OutputFormWidth = 12000;
        core::state().OutputFormHeight = 9000;
        sh.LineHeight = 195;
        core::state().DrawEvaluationMode = true;
        core::state().SuperzahlActive = true;
        ASSERT_TRUE(grid.load());
        grid.activate();
    }
    // Types `text` into the field and leaves it (its check runs).
    void enter(const QString& field, const QString& text) {
        // The focus must come first: extraFieldLostFocus takes no field, so the one to check is
        // known only from the focus.
        grid.focusByName(field);
        // The index is cut out of the control name: "SuperFeld(1)" gives "1)" after the bracket,
        // then "1". Names starting with "Super" pick a Superzahl field, others an extra-lottery
        // field.
        const int i = field.section(QLatin1Char('('), 1).chopped(1).toInt();
        (field.startsWith(QLatin1String("Super")) ? grid.superField(i) : grid.extraField(i)).Text = text;
        grid.extraFieldLostFocus();
    }
    // Fills consecutive number fields from `offset` on, leaving each one before the next; seven
    // numbers from 0 fill fields 0 to 6.
    void enterDraw(std::initializer_list<int> numbers, int offset = 0) {
        int i = offset;
        for (int n : numbers) {
            grid.fieldFocus(i);
            grid.fieldChanged(i, QString::number(n));
            grid.fieldLostFocus(i);
            ++i;
        }
    }
    test::TestPlatform tp;
    NumberGridController grid;
};

}  // namespace

// A refused number must leave the stored value at 0 and the focus on its field. The message timer
// has to tick before the second try, as the pending entry error lasts until then.
TEST_F(NumberGridExtra, ASpiel77NumberOfTheHistoryRangeNeedsAllSevenDigits) {
    auto& d = draws::serviceState();
    core::state().WeekInHistoryRange = true;
    tp.interaction().expectMessage("FEHLER", "SPIEL 77 = '123456' (6 Ziffern).", 0);
    enter(QStringLiteral("Spiel77Feld(0)"), QStringLiteral("123456"));
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(d.CurrentDrawWeek.Spiel77Number, 0.0f);
    EXPECT_EQ(grid.focusControl(), QStringLiteral("Spiel77Feld(0)"));
    grid.messageTimerTick();  // the locks clear
    EXPECT_FALSE(core::input().EntryErrorPending);

    enter(QStringLiteral("Spiel77Feld(0)"), QStringLiteral("1234567"));
    EXPECT_TRUE(d.LotteryDrawPresent);
    // Exact comparison is sound here, since a float holds whole numbers up to 16777216 without
    // rounding and seven digits end at 9999999.
    EXPECT_EQ(d.CurrentDrawWeek.Spiel77Number, 1234567.0f);
    EXPECT_TRUE(core::state().LotteryDrawChanged);
    // Remembered for the next ticket of the week.
    EXPECT_TRUE(d.Spiel77DrawEntered);
    EXPECT_EQ(d.LastEnteredSpiel77Draw, 1234567.0);
    EXPECT_EQ(d.LastEnteredSpiel77Week, 52);
}

// Five digits are stored but not remembered for the next ticket. The eight digits typed afterwards
// are refused and leave the 12345 in place.
TEST_F(NumberGridExtra, OutsideTheHistoryRangeOnlyTooManyDigitsAreRefused) {
    auto& d = draws::serviceState();
    core::state().WeekInHistoryRange = false;
    enter(QStringLiteral("Spiel77Feld(0)"), QStringLiteral("12345"));
    EXPECT_EQ(d.CurrentDrawWeek.Spiel77Number, 12345.0f);
    EXPECT_FALSE(d.Spiel77DrawEntered);
    tp.interaction().expectMessage("FEHLER", "SPIEL 77 = '12345678' (8 Ziffern).", 0);
    enter(QStringLiteral("Spiel77Feld(0)"), QStringLiteral("12345678"));
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(d.CurrentDrawWeek.Spiel77Number, 12345.0f);
}

TEST_F(NumberGridExtra, AnUnchangedFieldIsNotTestedAgain) {
    auto& d = draws::serviceState();
    core::state().WeekInHistoryRange = true;
    d.Spiel77DrawEntered = true;
    // Equal to the text typed next, so leaving the field counts as no change. Three digits would
    // otherwise bring up the length message in the history range.
    grid.Extra1Text = QStringLiteral("123");  // as loaded from a damaged record
    enter(QStringLiteral("Spiel77Feld(0)"), QStringLiteral("123"));
    EXPECT_FALSE(core::state().LotteryDrawChanged);
    EXPECT_TRUE(tp.interaction().asked().empty());
}

TEST_F(NumberGridExtra, OkChecksAnEmptySuperzahlAsZeroAndStoresOnTheNextOk) {
    auto& d = draws::serviceState();
    enterDraw({3, 9, 17, 25, 38, 45, 12});
    enter(QStringLiteral("Spiel77Feld(0)"), QStringLiteral("7654321"));
    // The Superzahl field was never entered: OK checks it and stays once.
    EXPECT_FALSE(grid.okClicked());
    // The flag tells a checked empty field from one never looked at; the value is 0 in both cases.
    EXPECT_TRUE(core::state().SuperzahlEnteredA);
    EXPECT_EQ(d.CurrentDrawWeek.SuperzahlA, 0.0f);
    EXPECT_TRUE(grid.okClicked());
    EXPECT_TRUE(grid.hidden());
    EXPECT_TRUE(core::state().DrawPresent);
}

TEST_F(NumberGridExtra, OkWithAnEmptyDrawPointsAtTheDraw) {
    tp.interaction().expectMessage("FEHLER", "Sie müssen 7", 0);
    EXPECT_FALSE(grid.okClicked());
    // The message is only checked for after this tick, so it may appear during OK or with the
    // timer.
    grid.messageTimerTick();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(grid.hidden());
}

TEST_F(NumberGridExtra, TwoDrawsNameTheirSuperzahlenAndStoreEachInItsOwnField) {
    // SetUp has already prepared the one-draw game, so its state is cleared and the slots are
    // installed again before the same grid loads a second time.
    numaris::resetAllState();
    numaris::installSlots();
    setUpGame(true);
    auto& d = draws::serviceState();
    core::state().WeekInHistoryRange = true;
    tp.interaction().expectMessage("FEHLER", "Superzahl 2 = '12' (2 Ziffern).", 0);
    enter(QStringLiteral("SuperFeld(1)"), QStringLiteral("12"));
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    grid.messageTimerTick();
    enter(QStringLiteral("SuperFeld(0)"), QStringLiteral("5"));
    enter(QStringLiteral("SuperFeld(1)"), QStringLiteral("7"));
    EXPECT_EQ(d.CurrentDrawWeek.SuperzahlA, 5.0f);
    EXPECT_EQ(d.CurrentDrawWeek.SuperzahlB, 7.0f);
    // The field index counts from 0 and this array from 1: SuperFeld(0) goes to SuperzahlA and
    // entry 1, SuperFeld(1) to SuperzahlB and entry 2.
    EXPECT_EQ(d.DrawnSuperzahl[1], 5);
    EXPECT_EQ(d.DrawnSuperzahl[2], 7);
    EXPECT_TRUE(core::state().GridDrawEntered);
}
