/*
 * Drives the entry dialogs for payouts, Glücksspirale numbers and Spiel 77 / SUPER 6 numbers
 * without a window. A test builds a form object, calls load, writes into the rows' field text and
 * calls the handlers that a user's action would trigger, then reads the outcome from the form and
 * from the global core, draws and generation state. Because load takes its rows, texts and visible
 * buttons from that state, game, week and flags have to be set before it. Messages and dialogs are
 * announced to the TestPlatform before the step that raises them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "core/calendar.h"
#include "core/entry_field.h"
#include "core/game.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/draw_week_record.h"
#include "draws/history_test_setup.h"
#include "draws/payout_entry.h"
#include "draws/quoten_form.h"
#include "draws/spiel77_form.h"
#include "draws/spiral_form.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/ticket_week_record.h"
#include "generation/week_input.h"
#include "runtime/code_page.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"

using namespace numaris;
using core::state;
using draws::serviceState;

namespace {

// Base fixture: week 52 of year 126, with years counted from 1900, in draw evaluation under the
// newer rules. Derived fixtures run this SetUp first and then change the flags they need, so a
// flag added here reaches their tests too.
class EntryDialogs : public ::testing::Test {
  protected:
    void SetUp() override {
        test::enterHistoryGame(126, 52);
        core::state().NewRulesEra = true;
        core::state().DrawEvaluationMode = true;
        core::state().WeekInHistoryRange = true;
        core::state().CommandTitle = QStringLiteral("Ziehungsvergleich");
        stampWeek();
    }
    // Replaces the whole draw week record and fills in only its week and year texts. Markers,
    // amounts and numbers set earlier are lost, so a test calls this before it plants its own
    // values, and again after switching to another game.
    void stampWeek() {
        auto& w = serviceState().CurrentDrawWeek;
        w = draws::DrawWeekRecord{};
        rt::putFixed(w.WeekText, core::weekFieldText(52));
        rt::putFixed(w.YearText, core::recordYearText(126));
    }
    // Types text into a row's field and leaves it.
    static void type(draws::EntryDialog& form, int row, const QString& text) {
        // Assigning the text raises no event by itself, so changed has to be called by hand. The
        // order is that of a user: enter the field, edit it, leave it.
        form.gotFocus(row);
        form.rows[size_t(row)].field.Text = text;
        form.changed(row);
        form.lostFocus(row);
    }
    test::TestPlatform tp;
};

}  // namespace

// Amounts are counted in tenths, and a tie goes to the even tenth: 12,35 is 123.5 tenths and gives
// 124, while 12,25 is 122.5 and gives 122. The dot only groups thousands. Empty text, letters and
// an amount that is too large all give 0.
TEST_F(EntryDialogs, AmountsAreStoredToTheNearestTenth) {
    const struct {
        const char* text;
        int64_t tenths;
    } cases[] = {{"12,34", 123}, {"12,35", 124}, {"12,25", 122}, {"1.234,56", 12346}, {"0", 0},
                 {"", 0},        {"abc", 0},     {"5,5", 55},    {"9999999999999", 0}};
    for (const auto& k : cases) EXPECT_EQ(draws::AmountTenths(QString::fromUtf8(k.text)), k.tenths) << k.text;
}

TEST_F(EntryDialogs, PayoutFieldsKeepTheStoredAmountOnEmptyOrZeroAndStoreTheRest) {
    auto& w = serviceState().CurrentDrawWeek;
    // The markers are set along with the amount, as they tell a record with payouts from a blank
    // one. With them the form shows the stored amount and hides its SkipButton.
    w.PayoutMarker = w.PayoutsAMarker = draws::kDrawMarker;
    w.PayoutsA[2] = 5000;  // class 3: 500,00
    draws::QuotenForm form;
    form.load();
    ASSERT_EQ(form.rows.size(), 7u);
    // Rows and PayoutsA both count from 0 while the captions count from 1, so index 2 is class 3.
    // 5000 tenths are shown as 500,00.
    EXPECT_EQ(form.rows[2].field.Text, QStringLiteral("500,00"));
    EXPECT_EQ(form.rows[2].label.Caption, QStringLiteral("Klasse &3"));
    EXPECT_FALSE(form.button(QStringLiteral("SkipButton"))->visible);  // payouts present
    type(form, 2, QString());
    // Empty text and "0" both come to 0 tenths, which counts as no entry. The stored 5000 stays,
    // and PayoutsChanged must not be raised for it.
    EXPECT_EQ(w.PayoutsA[2], 5000);
    type(form, 2, QStringLiteral("0"));
    EXPECT_EQ(w.PayoutsA[2], 5000);
    EXPECT_FALSE(serviceState().PayoutsChanged);
    type(form, 2, QStringLiteral("1.234,56"));
    // 1.234,56 is 12345.6 tenths, rounded to 12346.
    EXPECT_EQ(w.PayoutsA[2], 12346);
    EXPECT_TRUE(serviceState().PayoutsChanged);
}

// A jackpot is kept as the sign of the class amount, with no flag of its own in the record. An
// amount of 0 cannot carry a sign, so the box unchecks itself again on an empty class.
TEST_F(EntryDialogs, JackpotUnchecksOnAnEmptyClassAndFlipsTheSignOtherwise) {
    auto& w = serviceState().CurrentDrawWeek;
    draws::QuotenForm form;
    form.load();
    ASSERT_TRUE(form.rows[0].hasJackpot);
    ASSERT_FALSE(form.rows[2].hasJackpot);
    // The box is set before the handler runs, because jackpotClicked works from the state the
    // click has already produced.
    form.rows[0].jackpotChecked = true;
    form.jackpotClicked(0);
    EXPECT_FALSE(form.rows[0].jackpotChecked);
    EXPECT_EQ(w.PayoutsA[0], 0);
    type(form, 0, QStringLiteral("1.000.000"));
    EXPECT_EQ(w.PayoutsA[0], 10000000);
    form.rows[0].jackpotChecked = true;
    form.jackpotClicked(0);
    // 1.000.000 is 10000000 tenths. Checking the box makes it negative and unchecking makes it
    // positive again, so the amount itself survives both clicks.
    EXPECT_EQ(w.PayoutsA[0], -10000000);
    EXPECT_EQ(form.rows[0].field.ForeColor, state().FocusForeColor);
    form.rows[0].jackpotChecked = false;
    form.jackpotClicked(0);
    EXPECT_EQ(w.PayoutsA[0], 10000000);
}

// The nine class amounts are fixed in this game, so the class fields hand the focus on and only
// the Spiel 77 amount can be typed.
TEST_F(EntryDialogs, GluecksspiraleShowsItsNineFixedAmountsWithTheFocusInTheSpiel77Field) {
    core::SelectGameForm(4, 1);
    test::makeCurrentWeek(126, 52);
    // Stamped after the game and week have changed, so that the dialog starts from a blank record.
    stampWeek();
    auto& c = state();
    c.PlayExtraLottery1 = true;
    c.AskQuotasOption = true;
    core::state().PayoutsPresent = false;
    // The handler runs inside EnterWeekQuotas, while the dialog is up. any_cast needs the exact
    // type that was stored, so the context has to hold an EntryDialog pointer; a pointer to a
    // derived form would make it throw.
    tp.interaction().expectDialog(QStringLiteral("QuotenForm"), [](const platform::Prompt& p) {
        auto* form = std::any_cast<draws::EntryDialog*>(p.context);
        EXPECT_EQ(form->rows.size(), 10u);
        const QString labels[] = {"Klasse &1", "Klasse &2",         "Klasse &3",
                                  "Klasse &4", "Klasse &5",         "Klasse &6",
                                  "Klasse &7", "Prämien-Klasse &1", "Prämien-Klasse &2"};
        const QString amounts[] = {"5,50",       "25,00",        "100,00",    "1.000,00", "10.000,00",
                                   "100.000,00", "2.500.000,00", "10.000,00", "10.000,00"};
        // Nine rows are the classes, seven plain and two Prämien classes. The tenth row is the
        // Spiel 77 amount, which is looked up by its field name below.
        for (size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(form->rows[i].label.Caption, labels[i]);
            EXPECT_EQ(form->rows[i].field.Text, amounts[i]);
            EXPECT_FALSE(form->rows[i].hasJackpot);
        }
        const int spiel77 = form->rowOf(QStringLiteral("Quoten77Feld"));
        EXPECT_EQ(form->focusRow, spiel77);
        form->gotFocus(0);  // a class field passes the focus on
        EXPECT_EQ(form->focusRow, spiel77);
        form->gotFocus(spiel77);
        form->rows[size_t(spiel77)].field.Text = QStringLiteral("1.500.000");
        form->lostFocus(spiel77);
        form->click(QStringLiteral("OkButton"));
        return platform::Reply{0, {}, true};
    });
    draws::EnterWeekQuotas();
    const auto& d = serviceState();
    // The record keeps tenths, so 1.500.000 is stored as 15000000. ClassPayouts, in contrast,
    // counts classes from 1 and holds whole currency units, which is why class 1 is 5.5 and not
    // 55.
    EXPECT_EQ(d.CurrentDrawWeek.LotteryPayout, 15000000);
    EXPECT_EQ(d.CurrentDrawWeek.LotteryMarker, draws::kDrawMarker);
    EXPECT_DOUBLE_EQ(d.ClassPayouts[1].toDouble(), 5.5);
    EXPECT_TRUE(d.LotteryPayoutRemembered);
    EXPECT_EQ(d.RememberedLotteryPayout[1], 15000000);
}

// Under the newer rules both draws share one set of amounts. Frame B is therefore hidden, frame A
// loses its "Ziehung A" caption, and each entry has to reach PayoutsA and PayoutsB alike.
TEST_F(EntryDialogs, TwoDrawGameOfTheNewerEraStoresEachAmountForBothDraws) {
    core::SelectGameForm(2, 1);
    test::makeCurrentWeek(126, 52);
    core::state().NewRulesEra = true;
    stampWeek();
    ASSERT_TRUE(state().DoubleDrawGame);
    draws::QuotenForm form;
    form.load();
    EXPECT_FALSE(form.frames[draws::QuotenForm::FrameB].visible);
    EXPECT_EQ(form.frames[draws::QuotenForm::FrameA].caption, QStringLiteral("Gewinnquoten"));
    // Row 6 is class 7, and 5 currency units are 50 tenths in both sets.
    type(form, 6, QStringLiteral("5"));
    EXPECT_EQ(serviceState().CurrentDrawWeek.PayoutsA[6], 50);
    EXPECT_EQ(serviceState().CurrentDrawWeek.PayoutsB[6], 50);
}

// Under the older rules each draw has its own amounts and its own marker. The week starts with
// draw B complete and draw A blank, so the marker of A can only come from the entry made here.
TEST_F(EntryDialogs, EachPayoutSetIsMarkedByItsOwnPresence) {
    core::SelectGameForm(2, 1);
    test::makeCurrentWeek(126, 52);
    core::state().NewRulesEra = false;
    stampWeek();
    auto& w = serviceState().CurrentDrawWeek;
    // Draw B's payouts are there, draw A's are not.
    w.PayoutMarker = w.PayoutsBMarker = draws::kDrawMarker;
    for (int k = 0; k < 5; ++k) w.PayoutsB[k] = 100 * (k + 1);
    draws::QuotenForm form;
    form.load();
    ASSERT_TRUE(form.TwoPayoutSets);
    EXPECT_TRUE(form.frames[draws::QuotenForm::FrameB].visible);
    EXPECT_EQ(form.frames[draws::QuotenForm::FrameA].caption, QStringLiteral("Gewinnquoten Ziehung A"));
    EXPECT_EQ(form.frames[draws::QuotenForm::Frame77].caption, QStringLiteral("Gewinnquoten SPIEL 77"));
    // Rows 0 to 4 belong to draw A. An entry of 10 is 100 tenths, which is what PayoutsA[4] must
    // hold for class 5.
    for (int k = 0; k < 5; ++k) type(form, k, QStringLiteral("10"));
    form.ok();
    EXPECT_EQ(w.PayoutsAMarker, draws::kDrawMarker);
    EXPECT_EQ(w.PayoutsBMarker, draws::kDrawMarker);
    EXPECT_EQ(w.PayoutsA[4], 100);
    EXPECT_TRUE(core::state().PayoutsPresent);
    EXPECT_TRUE(form.closed);
}

TEST_F(EntryDialogs, SkipOnlyWithoutPayoutsAndOutsideThePayoutCommand) {
    {
        // The block destroys the first form before the second is built, so the second one loads
        // from state alone.
        draws::QuotenForm form;
        form.load();
        ASSERT_TRUE(form.button(QStringLiteral("SkipButton"))->visible);
        form.click(QStringLiteral("SkipButton"));
        EXPECT_TRUE(core::state().PayoutEntrySkipped);
        EXPECT_TRUE(form.closed);
    }
    // The week still has no payouts, so the command flag alone is what hides the button in the
    // second form. Esc then closes the form and leaves ContinueFlag at 0.
    core::state().QuotenEditCommand = true;
    draws::QuotenForm form;
    form.load();
    EXPECT_FALSE(form.button(QStringLiteral("SkipButton"))->visible);
    EXPECT_EQ(form.keyDown(0, core::keys::Esc, 0), draws::EntryKey::Closed);
    EXPECT_EQ(state().ContinueFlag, 0);
}

// The return value tells the caller what is left to do: move to the next or previous row, let the
// field take the key, or nothing because the key was dealt with here.
TEST_F(EntryDialogs, PayoutKeysMoveOnPassDigitsAndBeepAtLetters) {
    draws::QuotenForm form;
    form.load();
    EXPECT_EQ(form.keyDown(0, core::keys::Enter, 0), draws::EntryKey::Next);
    EXPECT_EQ(form.keyDown(1, core::keys::Up, 0), draws::EntryKey::Previous);
    EXPECT_EQ(form.keyDown(0, '5', 0), draws::EntryKey::Pass);
    // The comma goes behind the separator, as in every money field.
    form.rows[0].field.Text = QStringLiteral("12,50");
    EXPECT_EQ(form.keyDown(0, core::keys::Comma, 0), draws::EntryKey::Consumed);
    // In "12,50" the separator is at index 2, so the cursor lands at 3, before the first decimal.
    // The key is consumed, so no second comma gets into the text.
    EXPECT_EQ(form.rows[0].field.SelStart, 3);
    const int beeps = tp.beeper().count();
    EXPECT_EQ(form.keyDown(0, 'A', 0), draws::EntryKey::Consumed);
    EXPECT_EQ(tp.beeper().count(), beeps + 1);
}

// INT32_MIN has no positive counterpart in 32 bits, so dropping the jackpot sign must not be done
// in that type. Being negative, it also has to show as a checked jackpot.
TEST_F(EntryDialogs, GarbagePayoutsShowWithoutCrashing) {
    auto& w = serviceState().CurrentDrawWeek;
    w.PayoutMarker = w.PayoutsAMarker = draws::kDrawMarker;
    w.PayoutsA[0] = INT32_MIN;
    w.PayoutsA[1] = INT32_MAX;
    w.LotteryPayout = INT32_MIN;
    state().PlayExtraLottery1 = true;
    state().AskQuotasOption = true;
    draws::QuotenForm form;
    form.load();
    EXPECT_TRUE(form.rows[0].jackpotChecked);
    EXPECT_FALSE(form.rows[0].field.Text.isEmpty());
    // An amount the record cannot keep is refused with the limit named; the stored one stays.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("214.748.364,70"), 0);
    type(form, 1, QStringLiteral("99.999.999.999.999"));
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(w.PayoutsA[1], INT32_MAX);
}

// ---- Glücksspirale draw ------------------------------------------------------------------------

namespace {

class SpiralDialog : public EntryDialogs {
  protected:
    void SetUp() override {
        // The base SetUp enters another game, so the switch to the Glücksspirale has to follow it.
        // DrawPresent is off, which makes the week one without a draw, and the record is stamped
        // last.
        EntryDialogs::SetUp();
        core::SelectGameForm(4, 1);
        test::makeCurrentWeek(126, 52);
        state().DrawWeekFrom1985 = true;
        core::state().DrawPresent = false;
        stampWeek();
    }
};

}  // namespace

// The number of a class has as many digits as the class number, so row 2, class 3, wants three. A
// short text is refused when the field is left, while the third digit moves the focus on from
// changed itself.
TEST_F(SpiralDialog, ShortClassNumberAsksForItsDigitsAndAFullOneMovesOn) {
    draws::SpiralForm form;
    form.load();
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Sie müssen 3 Ziffer(n) eingeben!"), 0);
    type(form, 2, QStringLiteral("12"));
    EXPECT_TRUE(core::input().EntryErrorPending);
    EXPECT_EQ(form.focusRow, 2);
    // Cleared by hand, so that the second attempt starts without a pending error.
    core::input().EntryErrorPending = false;
    form.gotFocus(2);
    form.rows[2].field.Text = QStringLiteral("123");
    form.changed(2);
    EXPECT_EQ(form.focusRow, 3);
    form.rows[2].field.Text = QStringLiteral("12a");
    const int beeps = tp.beeper().count();
    form.changed(2);
    // The last accepted text comes back whole. Cutting only the letter would have left "12".
    EXPECT_EQ(form.rows[2].field.Text, QStringLiteral("123"));
    EXPECT_EQ(tp.beeper().count(), beeps + 1);
}

// With DrawPresent off, the stored numbers are not shown even if the record holds some. OK then
// takes the empty fields as 0 and not as numbers that are too short, which also overwrites the
// planted 77.
TEST_F(SpiralDialog, EmptyWeekOpensEmptyAndOkStoresZerosWithTheMarker) {
    auto& w = serviceState().CurrentDrawWeek;
    w.SpiralNumbers[3] = 77;  // garbage of a week without a draw
    draws::SpiralForm form;
    form.load();
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(form.rows[size_t(i)].field.Text.isEmpty()) << i;
    form.ok();
    EXPECT_EQ(w.DrawMarker, draws::kDrawMarker);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(w.SpiralNumbers[i], 0) << i;
    EXPECT_TRUE(serviceState().DrawChanged);
}

TEST_F(SpiralDialog, TabOrderAndLotteryRows) {
    auto& c = state();
    c.PlayExtraLottery1 = true;
    c.PlayExtraLottery2 = true;
    draws::SpiralForm form;
    form.load();
    const int joker = form.rowOf(QStringLiteral("JokerFeld"));
    ASSERT_GE(joker, 0);
    const std::vector<int> front(form.tabOrder.begin(), form.tabOrder.begin() + 9);
    // The joker row follows class 7, row 6, and comes before the first Prämienzahl, row 7. Tab
    // order and row order differ here, so a row's position must not be used as its place in the
    // tab order.
    EXPECT_EQ(front, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, joker, 7}));
    EXPECT_EQ(form.rows[7].label.Caption, QStringLiteral("&1. Prämienzahl"));
    EXPECT_GE(form.rowOf(QStringLiteral("LotterieFeld(0)")), 0);
    EXPECT_GE(form.rowOf(QStringLiteral("LotterieFeld(1)")), 0);

    // SUPER 6 without Spiel 77 takes the first row's place; Spiel 77 becomes 0.
    c.PlayExtraLottery1 = false;
    draws::SpiralForm super6;
    super6.load();
    EXPECT_LT(super6.rowOf(QStringLiteral("LotterieFeld(0)")), 0);
    const int row = super6.rowOf(QStringLiteral("LotterieFeld(1)"));
    ASSERT_GE(row, 0);
    // The field name tells which lottery a row is for, and index tells its place on the form. Here
    // LotterieFeld(1) stands at place 0.
    EXPECT_EQ(super6.rows[size_t(row)].index, 0);
    super6.rows[size_t(row)].field.Text = QStringLiteral("123456");
    // A value other than 0 is planted so that the check below proves that OK writes the 0.
    serviceState().CurrentDrawWeek.Spiel77Number = 99.0f;
    super6.ok();
    EXPECT_FLOAT_EQ(serviceState().CurrentDrawWeek.Spiel77Number, 0.0f);
    EXPECT_FLOAT_EQ(serviceState().CurrentDrawWeek.Super6Number, 123456.0f);
}

// Both extra lotteries are switched on, so the date flag alone removes the rows. The drawn
// Superzahl becomes -1 for none, as 0 is itself a valid digit, while the record field falls from
// the planted 4 to 0.
TEST_F(SpiralDialog, Before1985NeitherSuper6NorJokerzahl) {
    auto& c = state();
    c.DrawWeekFrom1985 = false;
    c.PlayExtraLottery1 = true;
    c.PlayExtraLottery2 = true;
    serviceState().CurrentDrawWeek.SuperzahlA = 4.0f;
    draws::SpiralForm form;
    form.load();
    EXPECT_LT(form.rowOf(QStringLiteral("JokerFeld")), 0);
    EXPECT_LT(form.rowOf(QStringLiteral("LotterieFeld(1)")), 0);
    form.ok();
    EXPECT_EQ(serviceState().DrawnSuperzahl[1], -1);
    EXPECT_FLOAT_EQ(serviceState().CurrentDrawWeek.SuperzahlA, 0.0f);
}

// ---- Spiel 77 / SUPER 6 numbers --------------------------------------------------------------

namespace {

// DrawEvaluationMode is off, so the form asks for the number of the ticket. Tests that want the
// form for the drawn numbers turn it on before load. The ticket week is blanked here because
// stampWeek covers only the draw week.
class Spiel77Dialog : public EntryDialogs {
  protected:
    void SetUp() override {
        EntryDialogs::SetUp();
        auto& sh = shell::state();
        core::state().DrawEvaluationMode = false;
        core::state().SuperzahlActive = true;
        // Room for the result lines, each in its own box: no page waits.
        sh.OutputAreaBottom = 1000000;
        core::state().PageLastLine = 30000;
        auto& c = state();
        c.PlayExtraLottery1 = true;
        c.ExtraLottery1Played = true;
        generation::serviceState().CurrentTicketWeek = generation::TicketWeekRecord{};
    }
};

}  // namespace

TEST_F(Spiel77Dialog, TicketNumberWithSuper6TickedGoesIntoAllThreeFactors) {
    auto& c = state();
    c.PlayExtraLottery2 = true;
    core::state().GenerateMode = true;
    draws::Spiel77Form form;
    ASSERT_TRUE(form.load());
    ASSERT_TRUE(form.Option2Shown);
    EXPECT_EQ(form.rows[0].label.Caption, QStringLiteral("Los SPIE&L 77"));
    // The tick is set after load, which decides whether the option is offered at all. With it, one
    // number serves both lotteries and ExtraLottery2Played is turned on.
    form.Super6Option = true;
    form.rows[0].field.Text = QStringLiteral("1234567");
    form.ok();
    const auto& t = generation::serviceState().CurrentTicketWeek;
    EXPECT_TRUE(form.closed);
    // The factors are floats. A float holds whole numbers exactly up to 16777216, so a seven-digit
    // number comes back unchanged.
    EXPECT_FLOAT_EQ(t.Factor1, 1234567.0f);
    EXPECT_FLOAT_EQ(t.Factor2, 1234567.0f);
    EXPECT_FLOAT_EQ(t.Factor3, 1234567.0f);
    EXPECT_EQ(t.ThirdMarker, 12345);
    EXPECT_TRUE(c.ExtraLottery2Played);
}

// The first OK with no number only changes the row into the Superzahl row. The second, still
// empty, is refused with a message, and the third stores 7 as the ticket's factor and as the drawn
// Superzahl.
TEST_F(Spiel77Dialog, EmptyNumberTurnsIntoTheSuperzahlRow) {
    draws::Spiel77Form form;
    ASSERT_TRUE(form.load());
    form.rows[0].field.Text.clear();
    form.ok();
    EXPECT_FALSE(form.closed);
    EXPECT_EQ(form.rows[0].label.Caption, QStringLiteral("Superzah&l"));
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Die Superzahl muß eingegeben werden!"), 0);
    form.ok();
    EXPECT_FALSE(form.closed);
    form.rows[0].field.Text = QStringLiteral("7");
    form.ok();
    EXPECT_TRUE(form.closed);
    EXPECT_FLOAT_EQ(generation::serviceState().CurrentTicketWeek.Factor3, 7.0f);
    EXPECT_EQ(serviceState().DrawnSuperzahl[1], 7);
}

TEST_F(Spiel77Dialog, ResultFormAsksForSevenDigitsAndReturnsToTheSecondRow) {
    auto& c = state();
    c.PlayExtraLottery2 = true;
    core::state().DrawEvaluationMode = true;
    // Compared from the right with the drawn 1234567, this number agrees in 7, 6 and 5 and differs
    // at the fourth digit, 0 against 4. Factor2 ends in 1 and the drawn SUPER 6 number in 6, so it
    // does not win.
    generation::serviceState().CurrentTicketWeek.Factor1 = 7650567.0f;
    generation::serviceState().CurrentTicketWeek.Factor2 = 7654321.0f;
    generation::serviceState().CurrentTicketWeek.FactorsMarker = 12345;
    draws::Spiel77Form form;
    ASSERT_TRUE(form.load());
    ASSERT_TRUE(form.BothRows);
    EXPECT_TRUE(form.rows[1].visible);
    form.rows[0].field.Text = QStringLiteral("1234");
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("SPIEL 77 = '1234' (4 Ziffern)."),
                                   0);
    // Rows are checked from the top and the first error stops the OK, so only the Spiel 77 message
    // is expected although the second row is not filled in yet.
    form.ok();
    EXPECT_EQ(state().MessageLines[2], QStringLiteral("Sie müssen 7 Ziffer(n) eingeben!"));
    EXPECT_FALSE(form.closed);
    form.rows[0].field.Text = QStringLiteral("1234567");
    form.rows[1].field.Text = QStringLiteral("12");
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("SUPER 6 = '12' (2 Ziffern)."),
                                   0);
    form.ok();
    EXPECT_EQ(form.focusRow, draws::Spiel77Form::Super6Row);
    form.rows[1].field.Text = QStringLiteral("123456");
    form.ok();
    EXPECT_TRUE(form.closed);
    EXPECT_FLOAT_EQ(serviceState().CurrentDrawWeek.Spiel77Number, 1234567.0f);
    EXPECT_FLOAT_EQ(serviceState().CurrentDrawWeek.Super6Number, 123456.0f);
    EXPECT_TRUE(serviceState().Spiel77DrawEntered);
    // The ticket's result is evaluated at once: its Spiel 77 number ends in the drawn 567.
    EXPECT_EQ(serviceState().Spiel77WinClass, 3);
    // Three OKs, two of them stopped by an error: the win counts once.
    EXPECT_EQ(serviceState().WeekSpiel77WinCount, 1);
}

TEST_F(Spiel77Dialog, ResultFormWithSuper6WithoutItsOwnRowStaysOpenForIt) {
    auto& c = state();
    c.PlayExtraLottery2 = true;
    c.ExtraLottery1Played = false;
    c.ExtraLottery2Played = false;
    core::state().DrawEvaluationMode = true;
    core::state().HypotheticalEvaluation = false;
    // Both lotteries played but only one row: a game whose result form shows only Spiel 77.
    c.PlayExtraLottery2 = true;
    c.ExtraLottery1Played = true;
    generation::serviceState().CurrentTicketWeek.Factor1 = 7654321.0f;
    draws::Spiel77Form form;
    ASSERT_TRUE(form.load());
    // Changed after load, which sets the rows up itself. With a single row the form takes the
    // numbers one after the other: the first OK switches LotteryKind to 2 and stays open, the
    // second takes the six digits and closes.
    form.BothRows = false;
    form.rows[1].visible = false;
    form.rows[0].field.Text = QStringLiteral("1234567");
    form.ok();
    EXPECT_FALSE(form.closed);
    EXPECT_EQ(serviceState().LotteryKind, 2);
    form.rows[0].field.Text = QStringLiteral("654321");
    form.ok();
    EXPECT_TRUE(form.closed);
    EXPECT_FLOAT_EQ(serviceState().CurrentDrawWeek.Super6Number, 654321.0f);
}

TEST_F(Spiel77Dialog, ForceButtonAndRunLengthSpin) {
    auto& c = state();
    c.MaxRunWeeks = 5;
    serviceState().DrawnSuperzahl[1] = 3;
    draws::Spiel77Form form;
    ASSERT_TRUE(form.load());
    ASSERT_TRUE(form.button(QStringLiteral("ForceButton"))->visible);
    EXPECT_EQ(form.button(QStringLiteral("ForceButton"))->caption, QStringLiteral("&Belegen"));
    ASSERT_TRUE(form.RunLengthShown);
    form.rows[2].field.Text = QStringLiteral("1");
    // The run length wraps at both ends of 1 to MaxRunWeeks: one down from 1 gives 5, and one up
    // from 5 gives 1.
    form.spin(-1);
    EXPECT_EQ(form.rows[2].field.Text, QStringLiteral("5"));
    form.spin(1);
    EXPECT_EQ(form.rows[2].field.Text, QStringLiteral("1"));
    // The button fills in a number of the length the lottery needs, seven digits here and six for
    // SUPER 6 below, and finishes the dialog at once.
    form.click(QStringLiteral("ForceButton"));
    EXPECT_EQ(form.rows[0].field.Text, QStringLiteral("1234567"));
    EXPECT_TRUE(form.closed);

    c.ExtraLottery1Played = false;
    c.PlayExtraLottery2 = true;
    c.ExtraLottery2Played = true;
    draws::Spiel77Form super6;
    ASSERT_TRUE(super6.load());
    super6.force();
    EXPECT_EQ(super6.rows[0].field.Text, QStringLiteral("123456"));
}

TEST_F(Spiel77Dialog, LettersAreRemovedWithABeepAndOverlongTextIsCutAfterItsMessage) {
    draws::Spiel77Form form;
    ASSERT_TRUE(form.load());
    form.rows[0].field.Text = QStringLiteral("12x");
    form.changed(0);
    // The field was empty before, and it is empty again afterwards: the digits typed along with
    // the letter are not kept.
    EXPECT_EQ(form.rows[0].field.Text, QString());
    EXPECT_EQ(tp.beeper().count(), 1);
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("höchstens 7 Ziffer(n)"), 0);
    form.rows[0].field.Text = QStringLiteral("123456789");
    form.changed(0);
    // Nine digits are cut to the first seven, so the text left over is already a complete number.
    EXPECT_EQ(form.rows[0].field.Text, QStringLiteral("1234567"));
}

TEST_F(Spiel77Dialog, GarbageTicketNumbersShowNothing) {
    auto& t = generation::serviceState().CurrentTicketWeek;
    // NaN makes every ordered comparison false, so a range check has to be written to let good
    // values in, not to sort bad ones out. Converting it to an integer would be undefined.
    t.Factor1 = std::numeric_limits<float>::quiet_NaN();
    t.Factor3 = -5;
    draws::Spiel77Form form;
    ASSERT_TRUE(form.load());
    EXPECT_TRUE(form.rows[0].field.Text.isEmpty());
}

TEST_F(Spiel77Dialog, NoKindNoDialog) {
    auto& c = state();
    c.ExtraLottery1Played = false;
    c.ExtraLottery2Played = false;
    // The fixture switches the Superzahl on, so it has to go off as well before no kind of entry
    // is left.
    core::state().SuperzahlActive = false;
    draws::ShowSpiel77Form();  // any prompt would fail the test
    draws::Spiel77Form form;
    EXPECT_FALSE(form.load());
}
