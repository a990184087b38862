/*
 * Drives a NumberGridController with the events a form would send (load, focus, typing, keypad,
 * spin, keys, unload) and reads the result back from its controls, its fields and the shared
 * state. The controller is not told its mode: setMode writes flags into the global state and load
 * picks the mode from them, so state comes first, then load, then the events. A test that runs
 * several cases resets the global state, installs the slots, calls SetUp again and builds a new
 * controller, because flags left from one case would mix with the next. Messages and timers run
 * through the TestPlatform: an expected message is registered before the event that opens it, and
 * the tests move time on with advance.
 */
#include "generation/number_grid.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <map>
#include <set>

#include "core/standin_log.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/blank_slips.h"
#include "generation/entry_locks.h"
#include "generation/number_grid_buttons.h"
#include "generation/number_grid_callers.h"
#include "generation/state.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "tickets/state.h"

using namespace numaris;
using generation::GridMode;
using generation::GridMove;
using generation::NumberGridController;

namespace {

// A Lotto 6 aus 49 game in a German state, week 52/126.
class NumberGrid : public ::testing::Test {
  protected:
    // Called by the framework before each test and again by hand after resetAllState inside a
    // test. It sets the game's limits but no mode flag, so it does not undo an earlier setMode;
    // the reset has to come before it.
    void SetUp() override {
        test::enterCountry(1);
        auto& c = core::state();
        c.HighestNumber = 49;
        c.NumbersPerTip = 6;
        c.RowWidth = 6;
        c.DrawnNumberCount = 7;
        c.MaxTipsPerTicket = 10;
        c.MaxRunWeeks = 5;
        c.DefaultRunWeeks = 1;
        c.CurrentWeekYear = 126;
        c.CurrentWeekNumber = 52;
        c.TicketNumberText = QStringLiteral(" 2");
        core::state().CommandTitle = QStringLiteral("Standardspiele");
        core::state().OutputFormWidth = 12000;
        core::state().OutputFormHeight = 9000;
        shell::state().LineHeight = 195;
    }
    bool shown(const QString& name) const { return grid.controls().visible(name); }
    QString caption(const QString& name) const { return grid.controls().caption(name); }
    // Reads a control property as an integer. Besides positions and sizes in twips it also serves
    // for colours, such as ForeColor.
    int twips(const QString& name, core::ControlProp p) const { return grid.controls().get(name, p).toInt(); }
    // Captions of the visible buttons in the order of kGridButtons, not in screen order, so an
    // expected list must follow that order too.
    QStringList buttons() const {
        QStringList out;
        for (const char* b : generation::kGridButtons)
            if (shown(QString::fromLatin1(b))) out << caption(QString::fromLatin1(b));
        return out;
    }
    // Types `text` into number field i as the keyboard does.
    GridMove type(int i, const QString& text) { return grid.fieldChanged(i, text); }
    // Presses keypad key k with the mouse into the focused field.
    GridMove pad(int k) {
        // A mouse press on the keypad is two events, down and then click. The move returned is the
        // one the click reports.
        grid.keypadDown(k);
        return grid.keypadClick(k);
    }
    // Declared before the controller on purpose of lifetime: members are destroyed in reverse
    // order, so the platform outlives the controller that runs on it.
    test::TestPlatform tp;
    NumberGridController grid;
};

// Sets the flags from which load derives the mode. It sets and does not clear, so two calls
// without a reset between them leave both modes' flags on. It must run before load.
void setMode(GridMode m) {
    auto& c = core::state();
    auto& y = systems::state();
    switch (m) {
        case GridMode::PreferredNumbers:
            core::state().PreferredNumbersMode = true;
            break;
        case GridMode::StandardGames:
            core::state().StandardGameMode = true;
            break;
        case GridMode::RunStandardGames:
            // Differs from StandardGames by GenerateMode alone; both share StandardGameMode.
            core::state().StandardGameMode = core::state().GenerateMode = true;
            break;
        case GridMode::OwnSystemRows:
            // The three own-system modes share OwnSystemMode and are told apart by the second
            // flag: ReadySystemEditMode, SelectionEditMode or HalvoSystemActive.
            c.OwnSystemMode = y.ReadySystemEditMode = true;
            break;
        case GridMode::SelectionOrScheme:
            c.OwnSystemMode = y.SelectionEditMode = true;
            break;
        case GridMode::FilterBanks:
            c.OwnSystemMode = c.HalvoSystemActive = true;
            core::state().BankNumberCount = 2;
            break;
        case GridMode::DrawEntry:
            core::state().DrawEvaluationMode = true;
            // Replaces the 6 from SetUp: a draw is entered as six numbers plus the Zusatzzahl,
            // which takes the seventh position. A test that wants another count has to write it
            // after setMode.
            c.NumbersPerTip = 7;
            break;
        case GridMode::TipCheck:
            core::state().TipCheckMode = true;
            break;
    }
}

}  // namespace

// What each mode shows: frames, buttons with their captions, the keypad, the help context.
TEST_F(NumberGrid, EachModeShowsItsFramesButtonsKeypadAndHelp) {
    struct Case {
        GridMode mode;
        QString numberFrame;
        QStringList frames;  // shown besides the two grid frames
        QStringList buttons;
        bool keypad;
        int help;
    };
    // Shared by the two modes that edit a ticket outside a run. RunStandardGames lacks two of
    // these buttons, &Wechseln and Spiel&form.
    const QStringList ticket{QString::fromUtf8("&Abbrechen"), QString::fromUtf8("&Löschen"), "&Wechseln",
                             "An&zeigen", "Spiel&form"};
    const Case cases[] = {
        {GridMode::PreferredNumbers, "&Vorzugs-Zahlen", {"RangeFrame"}, ticket, false, 30020},
        {GridMode::StandardGames, "&Lotto-Zahlen", {"SpielFrame", "DurationFrame"}, ticket, true, 30010},
        {GridMode::RunStandardGames,
         "&Lotto-Zahlen",
         {"SpielFrame", "DurationFrame"},
         {"&Abbrechen", QString::fromUtf8("&Löschen"), "An&zeigen"},
         true,
         30010},
        {GridMode::OwnSystemRows,
         "&Lotto-Zahlen",
         {"SpielFrame"},
         {"&Abbrechen", QString::fromUtf8("&Löschen"), "An&zeigen", "&Generieren", "&Dubletten"},
         true,
         30010},
        {GridMode::SelectionOrScheme,
         "&Lotto-Zahlen",
         {"RangeFrame"},
         {"&Abbrechen", QString::fromUtf8("&Löschen"), "An&zeigen", "&Generieren", "&Schema"},
         true,
         30010},
        {GridMode::DrawEntry, "&Lotto-Zahlen", {}, {"&Abbrechen"}, false, 30010},
        {GridMode::TipCheck,
         "&Lotto-Zahlen",
         {"XPlain"},
         {"&Abbrechen", QString::fromUtf8("&Löschen"), QString::fromUtf8("&Prüfen"), "&Ausdrucken",
          QString::fromUtf8("Prüf-&Zeitraum")},
         false,
         5010},
    };
    // Frames that depend on the mode or the game. Each one is checked both ways: visible if the
    // case lists it, hidden if not. A new optional frame has to be added here, or its absence goes
    // unchecked.
    const QStringList optional{"SpielFrame", "DurationFrame", "EinsatzfaktorFrame",
                               "RangeFrame", "SuperFrame",    "Spiel77Frame",
                               "XPlain"};
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.mode));
        // A fresh start for each mode. The order matters: the reset drops the flags of the
        // previous case, SetUp puts the limits back, and setMode then adds the flags of this case.
        numaris::resetAllState();
        numaris::installSlots();
        SetUp();
        setMode(k.mode);
        NumberGridController g;
        ASSERT_TRUE(g.load());
        EXPECT_EQ(g.mode(), k.mode);
        EXPECT_EQ(g.controls().caption("VorzugFrameNumeric(0)"), k.numberFrame);
        // mid(1) drops the leading & of the access key: "&Lotto-Zahlen" gives "Lotto-Zahlen
        // (graphisch)".
        EXPECT_EQ(g.controls().caption("VorzugFrameGraphic"),
                  k.numberFrame.mid(1) + QStringLiteral(" (graphisch)"));
        EXPECT_TRUE(g.controls().visible("VorzugFrameGraphic"));
        EXPECT_TRUE(g.controls().visible("OkButton"));
        for (const QString& f : optional)
            EXPECT_EQ(g.controls().visible(f), k.frames.contains(f)) << f.toStdString();
        // Collected in the order of kGridButtons, so one comparison covers which buttons are
        // visible, their captions and their order.
        QStringList b;
        for (const char* n : generation::kGridButtons)
            if (g.controls().visible(QString::fromLatin1(n)))
                b << g.controls().caption(QString::fromLatin1(n));
        EXPECT_EQ(b, k.buttons);
        EXPECT_EQ(g.flags().KeypadUsed, k.keypad);
        EXPECT_EQ(g.helpContext(), k.help);
        g.unload();
    }
}

TEST_F(NumberGrid, TheSelectionNumbersShowTheSortOptionInItsFrame) {
    setMode(GridMode::SelectionOrScheme);
    ASSERT_TRUE(grid.load());
    EXPECT_EQ(caption("RangeFrame"), QStringLiteral("Sortier&option"));
    EXPECT_TRUE(shown("SortOption"));
    EXPECT_EQ(caption("SortOption"), QStringLiteral("Auswahl-Zahlen &sortieren"));
    EXPECT_FALSE(shown("RangeOption(0)"));
    // Checks the caption and not the visibility; the row for this mode in the table above lists no
    // button with this caption.
    EXPECT_EQ(caption("DoubleButton"), QStringLiteral("&Hist. Analyse"));
}

TEST_F(NumberGrid, ALoadWhileTheLoadRunsReturnsAtOnce) {
    setMode(GridMode::StandardGames);
    int nested = 0;
    // nested stays 0 if the callback does not fire during the load, becomes 1 if the inner load
    // succeeds and -1 if it is refused. The -1 expected below therefore proves two things: changed
    // was called while the load was running, and the second load returned false.
    grid.changed = [&] {
        if (grid.loadBusy() && nested == 0) nested = grid.load() ? 1 : -1;
    };
    ASSERT_TRUE(grid.load());
    EXPECT_EQ(nested, -1);
    EXPECT_FALSE(grid.loadBusy());
}

TEST_F(NumberGrid, PreferredNumbersStandInThreeColumns) {
    struct Case {
        int16_t highest;
        std::array<int, 3> perColumn;
    };
    // Columns are filled to a third of the highest number, rounded up, and the last takes the
    // rest: 49 / 3 gives 17, 17 and 15; 38 / 3 gives 13, 13 and 12.
    for (const Case& k : {Case{49, {17, 17, 15}}, Case{38, {13, 13, 12}}}) {
        numaris::resetAllState();
        numaris::installSlots();
        SetUp();
        core::state().HighestNumber = k.highest;
        setMode(GridMode::PreferredNumbers);
        NumberGridController g;
        ASSERT_TRUE(g.load());
        std::array<int, 3> counts{};
        std::set<int> lefts;
        for (int n = 1; n <= k.highest; ++n) {
            const QString box = core::indexed("Vorzugzahl", n - 1);
            ASSERT_TRUE(g.controls().visible(box));
            lefts.insert(g.controls().get(box, core::ControlProp::Left).toInt());
            // Turns the left edge into a column index: the columns stand at 135, 1260 and 2385
            // twips, which gives 0, 1 and 2. The division would hide a box that is slightly out of
            // line, so the set of left edges is checked for exactly three values as well.
            ++counts[size_t((g.controls().get(box, core::ControlProp::Left).toInt() - 135) / 1125)];
        }
        EXPECT_EQ(counts, k.perColumn);
        EXPECT_EQ(lefts.size(), 3u);
        // The control index is one less than the number. The & stands before the last digit, so 12
        // has 2 as its access key, and a one-digit number is padded with a blank to the same
        // width.
        EXPECT_EQ(g.controls().caption("Vorzugzahl(4)"), QStringLiteral("Zahl  &5"));
        EXPECT_EQ(g.controls().caption("Vorzugzahl(11)"), QStringLiteral("Zahl 1&2"));
        // Index HighestNumber is the first box past the range, since the indexes start at 0.
        EXPECT_FALSE(g.controls().visible("Vorzugzahl(" + QString::number(k.highest) + ")"));
    }
}

TEST_F(NumberGrid, StandardGamesOfARunHaveNoScopeAndAreLocal) {
    // The system-wide setting is on in both halves of this test, so the missing scope frame in the
    // first half is due to the run and not to the setting.
    core::state().StandardGamesSystemWide = -1;
    tickets::state().LocalScope = true;
    setMode(GridMode::RunStandardGames);
    ASSERT_TRUE(grid.load());
    EXPECT_FALSE(shown("RangeFrame"));
    EXPECT_FALSE(shown("SpielFormButton"));
    EXPECT_TRUE(grid.LocalScope);
    // The local option is checked although its frame is hidden.
    EXPECT_TRUE(grid.controls().checked("RangeOption(0)"));
    // Outside a run the system-wide scope is offered.
    numaris::resetAllState();
    numaris::installSlots();
    SetUp();
    core::state().StandardGamesSystemWide = -1;
    setMode(GridMode::StandardGames);
    NumberGridController edit;
    ASSERT_TRUE(edit.load());
    EXPECT_TRUE(edit.controls().visible("RangeFrame"));
    // One of the two blanks before the 2 belongs to TicketNumberText, which SetUp sets to " 2".
    EXPECT_EQ(edit.controls().caption("RangeOption(0)"), QStringLiteral("&Lokal (Schein  2)"));
    EXPECT_EQ(edit.controls().caption("RangeOption(1)"), QStringLiteral("S&ystemweit"));
    EXPECT_TRUE(edit.controls().visible("StandardIgnoreOption"));
    EXPECT_EQ(edit.controls().caption("StandardIgnoreOption"), QStringLiteral("&Sperren"));
}

TEST_F(NumberGrid, TwiceWeeklyDrawEntryNamesItsDrawsAndSuperzahlen) {
    struct Case {
        bool austria;
        QString word;
    };
    for (const Case& k : {Case{false, "Ziehung"}, Case{true, "Runde"}}) {
        numaris::resetAllState();
        numaris::installSlots();
        SetUp();
        core::state().AustriaActive = k.austria;
        // With neither this flag nor SuperzahlActive set, the table of modes expects DrawEntry to
        // have a single caption without a letter and no keypad.
        core::state().DoubleDrawGame = true;
        core::state().SuperzahlActive = true;
        setMode(GridMode::DrawEntry);
        NumberGridController g;
        ASSERT_TRUE(g.load());
        EXPECT_EQ(g.controls().caption("VorzugFrameNumeric(0)"), k.word + " A");
        EXPECT_EQ(g.controls().caption("VorzugFrameNumeric(1)"), k.word + " B");
        EXPECT_TRUE(g.controls().visible("VorzugFrameNumeric(1)"));
        EXPECT_EQ(g.controls().caption("SuperText(0)"), QStringLiteral("&Superzahl 1"));
        EXPECT_EQ(g.controls().caption("SuperText(1)"), QStringLiteral("&Superzahl 2"));
        EXPECT_TRUE(g.controls().visible("SuperFeld(1)"));
        // The Superzahl is entered with the keypad.
        EXPECT_TRUE(g.flags().KeypadUsed);
    }
}

TEST_F(NumberGrid, ExtraLotteryTwoAloneTakesThePlaceOfTheFirst) {
    auto& c = core::state();
    // PlayExtraLottery1 stays off, so option 0 is hidden and option 1 has to move up into its
    // place.
    c.PlayExtraLottery2 = true;
    c.DrawWeekFrom1985 = true;
    c.ExtraLottery2Name = QStringLiteral("Super 6");
    setMode(GridMode::StandardGames);
    ASSERT_TRUE(grid.load());
    EXPECT_TRUE(shown("Spiel77Frame"));
    EXPECT_FALSE(shown("Spiel77Option(0)"));
    EXPECT_TRUE(shown("Spiel77Option(1)"));
    // The hidden option 0 still has a position, which serves as the reference for the place option
    // 1 takes over.
    EXPECT_EQ(twips("Spiel77Option(1)", core::ControlProp::Top),
              twips("Spiel77Option(0)", core::ControlProp::Top));
    EXPECT_EQ(caption("Spiel77Option(1)"), QStringLiteral(" Supe&r 6 spielen"));
}

TEST_F(NumberGrid, ASystemThatCannotBeChangedOffersNoEditingButtons) {
    // The name of the system decides here: in OwnSystemRows the same mode offers &Löschen,
    // &Generieren and &Dubletten when this name is not set, and those three are gone below.
    core::state().SystemName = QStringLiteral("VEW 00-00155");
    setMode(GridMode::OwnSystemRows);
    ASSERT_TRUE(grid.load());
    EXPECT_FALSE(grid.RowsEditable);
    EXPECT_EQ(buttons(), (QStringList{"&Abbrechen", "An&zeigen"}));
    // Its selection numbers stay editable.
    numaris::resetAllState();
    numaris::installSlots();
    SetUp();
    core::state().SystemName = QStringLiteral("VEW 00-00155");
    setMode(GridMode::SelectionOrScheme);
    NumberGridController selection;
    ASSERT_TRUE(selection.load());
    EXPECT_TRUE(selection.RowsEditable);
}

TEST_F(NumberGrid, TheTipCheckGivesTheOutputBackOnUnload) {
    setMode(GridMode::TipCheck);
    ASSERT_TRUE(grid.load());
    // setMode set TipCheckMode alone; it is load that turns on DrawEvaluationMode and sets one
    // game per ticket. unload must turn the flag off again, or whatever runs next would take
    // itself to be evaluating draws.
    EXPECT_TRUE(core::state().DrawEvaluationMode);
    EXPECT_EQ(core::state().GamesPerTicket, 1);
    grid.unload();
    EXPECT_FALSE(core::state().DrawEvaluationMode);
    EXPECT_FALSE(shown("XPlain"));
}

// The layout of the number positions: columns, labels, the Zusatzzahl line, the second draw frame.
TEST_F(NumberGrid, PositionsStandInColumnsWithTheirLabels) {
    // One layout to check: the count of positions, how many of them stand in each column from left
    // to right, and the label of the first. In the case with 40 positions the label drops the word
    // "Zahl".
    struct Case {
        GridMode mode;
        int16_t perTip;
        std::vector<int> perColumn;
        QString label0;
    };
    const Case cases[] = {
        {GridMode::StandardGames, 6, {6}, "  &1. Zahl "},
        {GridMode::TipCheck, 14, {7, 7}, "  &1. Zahl "},
        {GridMode::OwnSystemRows, 40, {14, 14, 12}, "  &1. "},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.perTip));
        numaris::resetAllState();
        numaris::installSlots();
        SetUp();
        setMode(k.mode);
        // Written after setMode, which can set the same field, and before load, which lays out the
        // positions from it.
        core::state().NumbersPerTip = k.perTip;
        NumberGridController g;
        ASSERT_TRUE(g.load());
        // Keyed by the left edge of the label. A std::map iterates in ascending key order, so the
        // counts come out from the leftmost column to the rightmost.
        std::map<int, int> columns;
        for (int i = 0; i < k.perTip; ++i) {
            ASSERT_TRUE(g.controls().visible(core::indexed("ZahlFeld", i)));
            ++columns[g.controls().get(core::indexed("ZahlText", i), core::ControlProp::Left).toInt()];
        }
        std::vector<int> counts;
        for (const auto& [left, n] : columns) counts.push_back(n);
        EXPECT_EQ(counts, k.perColumn);
        EXPECT_EQ(g.controls().caption("ZahlText(0)"), k.label0);
        // The first index past the row must be hidden, so the loop above and this line together
        // fix the exact number of fields.
        EXPECT_FALSE(g.controls().visible(core::indexed("ZahlFeld", k.perTip)));
        g.unload();
    }
    // Six numbers: "  &6. Zahl ", and the frame is sized for ten lines of 342 twips.
    numaris::resetAllState();
    numaris::installSlots();
    SetUp();
    setMode(GridMode::StandardGames);
    NumberGridController six;
    ASSERT_TRUE(six.load());
    EXPECT_EQ(six.controls().caption("ZahlText(5)"), QStringLiteral("  &6. Zahl "));
    EXPECT_EQ(six.rowPitch(), 342);
    // Eleven and a half line pitches: 11.5 * 342 = 3933 twips. The height is the same whether or
    // not all ten lines are used; here six are.
    EXPECT_EQ(six.controls().get("VorzugFrameNumeric(0)", core::ControlProp::Height).toInt(),
              int(11.5 * 342));
    EXPECT_EQ(six.controls().get("ZahlText(1)", core::ControlProp::Top).toInt() -
                  six.controls().get("ZahlText(0)", core::ControlProp::Top).toInt(),
              342);
}

TEST_F(NumberGrid, DrawEntryPutsTheZusatzzahlOneRowLowerAndDrawBBelowDrawA) {
    setMode(GridMode::DrawEntry);
    ASSERT_TRUE(grid.load());
    ASSERT_TRUE(grid.ZusatzzahlLine);
    EXPECT_EQ(caption("ZahlText(6)"), QStringLiteral("&Zusatz "));
    // Two pitches instead of one, which leaves an empty line between the sixth number and the
    // Zusatzzahl.
    EXPECT_EQ(twips("ZahlText(6)", core::ControlProp::Top) - twips("ZahlText(5)", core::ControlProp::Top),
              2 * grid.rowPitch());
    EXPECT_EQ(twips("ZahlFeld(6)", core::ControlProp::ForeColor), core::state().ZusatzzahlColor);
    EXPECT_EQ(twips("ZahlFeld(5)", core::ControlProp::ForeColor), core::state().InputTextColor);
    // A twice-weekly game: frame B below frame A, its positions 7 to 13.
    numaris::resetAllState();
    numaris::installSlots();
    SetUp();
    core::state().DoubleDrawGame = true;
    setMode(GridMode::DrawEntry);
    NumberGridController two;
    ASSERT_TRUE(two.load());
    const auto at = [&](const QString& n, core::ControlProp p) { return two.controls().get(n, p).toInt(); };
    // Twice the seven positions of a draw: 0 to 6 belong to draw A, 7 to 13 to draw B.
    EXPECT_EQ(two.positionCount(), 14);
    // Greater than bottom edge minus 1 means that frame B may start exactly where frame A ends,
    // but may not overlap it.
    EXPECT_GT(at("VorzugFrameNumeric(1)", core::ControlProp::Top),
              at("VorzugFrameNumeric(0)", core::ControlProp::Top) +
                  at("VorzugFrameNumeric(0)", core::ControlProp::Height) - 1);
    for (int i = 7; i <= 13; ++i) {
        EXPECT_GT(at(core::indexed("ZahlFeld", i), core::ControlProp::Top),
                  at("VorzugFrameNumeric(1)", core::ControlProp::Top));
        // Position i of draw B has the same distance from the top of its frame as position i - 7
        // has in frame A, for example 13 and 6, the two Zusatzzahl fields.
        EXPECT_EQ(at(core::indexed("ZahlFeld", i), core::ControlProp::Top) -
                      at("VorzugFrameNumeric(1)", core::ControlProp::Top),
                  at(core::indexed("ZahlFeld", i - 7), core::ControlProp::Top) -
                      at("VorzugFrameNumeric(0)", core::ControlProp::Top));
    }
    EXPECT_EQ(two.controls().caption("ZahlText(13)"), QStringLiteral("&Zusatz "));
}

TEST_F(NumberGrid, ANarrowOutputWindowNarrowsTheGridSoTheFormFits) {
    setMode(GridMode::StandardGames);
    ASSERT_TRUE(grid.load());
    // Taken from the same game at the 12000 twips of SetUp, as the measure for the narrow case.
    const int wide = twips("VorzugFrameGraphic", core::ControlProp::Width);
    numaris::resetAllState();
    numaris::installSlots();
    SetUp();
    core::state().OutputFormWidth = 6000;
    setMode(GridMode::StandardGames);
    NumberGridController narrow;
    ASSERT_TRUE(narrow.load());
    EXPECT_TRUE(narrow.gridCapped());
    EXPECT_LT(narrow.controls().get("VorzugFrameGraphic", core::ControlProp::Width).toInt(), wide);
    // The form may take up to 98 percent of the output window: 0.98 * 6000 = 5880 twips, with one
    // twip of tolerance.
    EXPECT_LE(narrow.controls().get(QString(), core::ControlProp::Width).toInt(), int(0.98 * 6000) + 1);
    // The cells are centred in the grid, seven to a row, numbered row by row.
    const auto left = [&](int n) {
        return narrow.controls().get(core::indexed("Vzahl", n - 1), core::ControlProp::Left).toInt();
    };
    EXPECT_EQ(narrow.gridColumns(), 7);
    EXPECT_EQ(left(2) - left(1), narrow.cellSize());
    // With seven columns number 8 opens the second row, so it stands under number 1.
    EXPECT_EQ(left(8), left(1));
    EXPECT_EQ(narrow.controls().caption("Vzahl(4)"), QStringLiteral(" 5"));
}

TEST_F(NumberGrid, GridColumnsFollowTheCountry) {
    struct Case {
        bool lotto45, poland;
        int16_t highest;
        int columns, rows;
    };
    // The country sets the columns: seven by default, six with Lotto45Country, nine with
    // PolandActive. The rows are the highest number divided by the columns, rounded up: 45 / 6
    // gives 8, 38 / 6 gives 7, 49 / 9 gives 6 and 42 / 9 gives 5.
    for (const Case& k :
         {Case{false, false, 49, 7, 7}, Case{true, false, 45, 6, 8}, Case{true, false, 38, 6, 7},
          Case{false, true, 49, 9, 6}, Case{false, true, 42, 9, 5}}) {
        numaris::resetAllState();
        numaris::installSlots();
        SetUp();
        core::state().Lotto45Country = k.lotto45;
        core::state().PolandActive = k.poland;
        core::state().HighestNumber = k.highest;
        setMode(GridMode::StandardGames);
        NumberGridController g;
        ASSERT_TRUE(g.load());
        EXPECT_EQ(g.gridColumns(), k.columns);
        EXPECT_EQ(g.gridRows(), k.rows);
    }
}

// Entry with the keypad and the keyboard.
TEST_F(NumberGrid, TheKeypadMovesOnWhenNoSecondDigitCanFollow) {
    setMode(GridMode::StandardGames);
    ASSERT_TRUE(grid.load());
    grid.activate();
    grid.fieldFocus(0);
    // "4" waits for a second digit, "5" cannot have one.
    EXPECT_EQ(pad(4), GridMove::None);
    EXPECT_EQ(grid.focusIndex(), 0);
    EXPECT_EQ(pad(2), GridMove::NextField);
    EXPECT_EQ(grid.numberField(0).Text, QStringLiteral("42"));
    EXPECT_EQ(grid.focusIndex(), 1);
    EXPECT_EQ(pad(5), GridMove::NextField);
    EXPECT_EQ(grid.focusIndex(), 2);
    // The row keeps itself in ascending order.
    EXPECT_EQ(grid.PositionNumbers[1], 5);
    EXPECT_EQ(grid.PositionNumbers[2], 42);
    // Typed with the keyboard, neither moves on.
    for (const QString& t : {QStringLiteral("5"), QStringLiteral("4")}) {
        // Focus goes back to field 3 for each text, so that both start from the same field and any
        // move would show in focusIndex.
        grid.fieldFocus(3);
        EXPECT_EQ(type(3, t), GridMove::None);
        EXPECT_EQ(grid.focusIndex(), 3);
    }
}

TEST_F(NumberGrid, TheNextFieldKeyChecksTheFieldLeftADigitKeyDoesNot) {
    setMode(GridMode::StandardGames);
    ASSERT_TRUE(grid.load());
    grid.activate();
    grid.fieldFocus(0);
    pad(1);
    // A 1 may still become 10 to 19, so the key waits in the field and the number has not been
    // taken over yet.
    EXPECT_EQ(grid.PositionNumbers[1], 0);
    // Key 12 leaves the field for the next one and takes its number over on the way; key 13 goes
    // back to the previous field.
    EXPECT_EQ(pad(12), GridMove::NextField);
    EXPECT_EQ(grid.PositionNumbers[1], 1);
    EXPECT_EQ(grid.focusIndex(), 1);
    EXPECT_EQ(pad(13), GridMove::PreviousField);
    EXPECT_EQ(grid.focusIndex(), 0);
    // Backspace and the arrow keys edit the text without checking it.
    pad(14);
    // The backspace removes the single digit entered at the start, so the field ends up empty.
    EXPECT_EQ(grid.numberField(0).Text, QString());
}

// The field being entered shows the focus colours, text and background; the field left gets the
// normal ones back.
TEST_F(NumberGrid, TheNumberFieldInFocusShowsBothFocusColours) {
    auto& c = core::state();
    // Four different values, so that a check can tell which of the colours was applied.
    c.FocusBackColor = 0x0000FF;
    c.FocusForeColor = 0xFFFFFF;
    c.FieldBackColor = 0xC0C0C0;
    c.InputTextColor = 0x000000;
    setMode(GridMode::StandardGames);
    ASSERT_TRUE(grid.load());
    grid.activate();
    grid.fieldFocus(0);
    EXPECT_EQ(grid.numberField(0).BackColor, 0x0000FF);
    EXPECT_EQ(grid.numberField(0).ForeColor, 0xFFFFFF);
    tp.timers().advance(1);
    // The loss of focus is reported before the new focus, and the field left must have both normal
    // colours back after the pair.
    grid.fieldLostFocus(0);
    grid.fieldFocus(1);
    EXPECT_EQ(grid.numberField(0).BackColor, 0xC0C0C0);
    EXPECT_EQ(grid.numberField(0).ForeColor, 0x000000);
    EXPECT_EQ(grid.numberField(1).ForeColor, 0xFFFFFF);
}

TEST_F(NumberGrid, EnterMovesToTheNextFieldAndUpToThePrevious) {
    setMode(GridMode::StandardGames);
    ASSERT_TRUE(grid.load());
    grid.activate();
    grid.fieldFocus(2);
    bool consumed = false;
    EXPECT_EQ(grid.keyDown(core::keys::Enter, consumed), GridMove::NextField);
    EXPECT_TRUE(consumed);
    EXPECT_EQ(grid.focusIndex(), 3);
    EXPECT_EQ(grid.keyDown(core::keys::Up, consumed), GridMove::PreviousField);
    EXPECT_EQ(grid.focusIndex(), 2);
    // Enter with no entry area active presses OK.
    grid.focusByName("OkButton");
    EXPECT_EQ(grid.keyDown(core::keys::Enter, consumed), GridMove::Ok);
    EXPECT_TRUE(grid.hidden());
}

TEST_F(NumberGrid, TheStakeFactorAndTheRunWeeksStepAndWrap) {
    core::state().SaarlandOnlineTicket = true;
    // Starts at the upper end of the range 1 to 4, so that the first step up already has to wrap
    // to 1.
    core::state().StakeFactor = 4;
    setMode(GridMode::StandardGames);
    ASSERT_TRUE(grid.load());
    ASSERT_TRUE(shown("EinsatzfaktorFrame"));
    EXPECT_EQ(grid.stakeField().Text, QStringLiteral("4"));
    grid.stakeSpin(1);
    EXPECT_EQ(grid.stakeField().Text, QStringLiteral("1"));
    grid.stakeSpin(-1);
    EXPECT_EQ(grid.stakeField().Text, QStringLiteral("4"));
    bool consumed = false;
    // No number field has been given focus in this test, and the Up and Down keys step the stake
    // factor instead of moving between fields.
    grid.keyDown(core::keys::Up, consumed);
    EXPECT_TRUE(consumed);
    EXPECT_EQ(grid.stakeField().Text, QStringLiteral("1"));
    grid.keyDown(core::keys::Down, consumed);
    EXPECT_EQ(grid.stakeField().Text, QStringLiteral("4"));
    // 7 lies outside 1 to 4; the text is replaced by 1 and not by the nearest value, 4.
    grid.stakeChanged(QStringLiteral("7"));
    EXPECT_EQ(grid.stakeField().Text, QStringLiteral("1"));
    // The run weeks wrap from MaxRunWeeks to 1.
    grid.weeksFocus();
    // 5 is the MaxRunWeeks of SetUp, so one step up wraps to 1 and one step down from there
    // returns to 5.
    grid.weeksField().Text = QStringLiteral("5");
    grid.weeksSpin(1);
    EXPECT_EQ(grid.weeksField().Text, QStringLiteral("1"));
    grid.weeksSpin(-1);
    EXPECT_EQ(grid.weeksField().Text, QStringLiteral("5"));
}

TEST_F(NumberGrid, TheGameKeysStepThroughTheGames) {
    setMode(GridMode::StandardGames);
    ASSERT_TRUE(grid.load());
    grid.activate();
    grid.fieldFocus(0);
    // Typing alone does not take a number over, so each field is also left. Leaving the sixth
    // completes the row, and that moves entry on to the next game.
    for (int i = 0; i < 6; ++i) {
        type(i, QString::number(i + 1));
        grid.fieldLostFocus(i);
    }
    // The completed row moved entry on to game 2.
    EXPECT_EQ(grid.shownGame(), 2);
    bool consumed = false;
    // Three keys with the same effect, one game forward each: 2 + 3 = 5. The three keys of the
    // second loop lead back to 2.
    for (int16_t key : {int16_t(107), int16_t(187), core::keys::PageUp}) {
        grid.keyDown(key, consumed);
        EXPECT_TRUE(consumed);
    }
    EXPECT_EQ(grid.shownGame(), 5);
    for (int16_t key : {int16_t(109), int16_t(189), core::keys::PageDown}) grid.keyDown(key, consumed);
    EXPECT_EQ(grid.shownGame(), 2);
    grid.keyDown(core::keys::PageDown, consumed);
    EXPECT_EQ(grid.shownGame(), 1);
    // Back on game 1, the fields show the row entered at the start, so stepping through the games
    // has kept it.
    EXPECT_EQ(grid.numberField(5).Text, QStringLiteral("6"));
}

TEST_F(NumberGrid, AnErrorMessageOpensAfterTheEventAndTheLocksClearOnTheNextTick) {
    setMode(GridMode::StandardGames);
    ASSERT_TRUE(grid.load());
    grid.activate();
    grid.fieldFocus(0);
    // Sets the locks that an entry error holds. They must stay on while the message is open and
    // are released one tick later, which is why the test advances the timer twice.
    generation::SetEntryLocks(-1);
    core::state().MessageLines[1] = QStringLiteral("Sie müssen 6 Lotto-Zahlen eingeben!");
    grid.MessageTop = 2000;
    grid.armMessageTimer(false);
    // Nothing is shown inside the event that found the error.
    EXPECT_TRUE(tp.interaction().asked().empty());
    // Registered before the tick, because the message opens inside advance. The check before it
    // has shown that arming the timer opens nothing by itself.
    tp.interaction().expectMessage("FEHLER", "Sie müssen 6", 0);
    tp.timers().advance(1);
    EXPECT_TRUE(tp.interaction().allConsumed());
    // The message has been answered, but the error is still pending, so focus events caused by the
    // closing box find the locks in place.
    EXPECT_TRUE(core::input().EntryErrorPending);
    tp.timers().advance(1);
    EXPECT_FALSE(core::input().EntryErrorPending);
    EXPECT_FALSE(core::input().SkipFocusAction);
    EXPECT_FALSE(grid.messageTimerArmed());
}

TEST_F(NumberGrid, ATooLongFieldTextIsCutAfterTheLengthMessage) {
    setMode(GridMode::StandardGames);
    ASSERT_TRUE(grid.load());
    grid.activate();
    grid.fieldFocus(0);
    // The message quotes the text as typed, before the cut to two characters, and it opens within
    // the change event, so it is expected before the call.
    tp.interaction().expectMessage("FEHLER", "Zahl = '123'.", 0);
    type(0, QStringLiteral("123"));
    EXPECT_EQ(grid.numberField(0).Text, QStringLiteral("12"));
    // Letters are taken out.
    type(1, QStringLiteral("4x"));
    EXPECT_EQ(grid.numberField(1).Text, QStringLiteral("4"));
}

// The week's draw in draw entry.
TEST_F(NumberGrid, TheWeeksDrawIsShownAsFarAsItIsValid) {
    auto& d = draws::serviceState();
    auto& w = d.CurrentDrawWeek;
    // The seventh number is the Zusatzzahl. In draw A it is 8 and follows 43, so the check below
    // also shows that a loaded draw keeps its order and is not sorted like an entered row.
    const int16_t a[7] = {3, 11, 19, 27, 35, 43, 8}, b[7] = {1, 2, 4, 6, 9, 12, 40};
    std::copy(a, a + 7, w.DrawA);
    std::copy(b, b + 7, w.DrawB);
    w.DrawMarker = draws::kDrawMarker;
    w.SuperzahlA = 7;
    // 0 is a valid Superzahl and must appear as "0", not as an empty field.
    w.SuperzahlB = 0;
    w.Spiel77Number = 1234;
    core::state().PlayExtraLottery1 = true;
    core::state().DoubleDrawGame = true;
    core::state().SuperzahlActive = true;
    core::state().DrawPresent = true;
    tickets::state().ExtraLotteryStartYear = 80;
    setMode(GridMode::DrawEntry);
    ASSERT_TRUE(grid.load());
    for (int j = 1; j <= 7; ++j) {
        EXPECT_EQ(grid.PositionNumbers[size_t(j)], a[j - 1]);
        // Draw B follows draw A in the same array: positions 1 to 7 hold A, 8 to 14 hold B.
        EXPECT_EQ(grid.PositionNumbers[size_t(j + 7)], b[j - 1]);
    }
    EXPECT_TRUE(grid.RowPresent[0]);
    EXPECT_TRUE(grid.RowPresent[1]);
    EXPECT_EQ(grid.drawNo(), 0);
    // The number is padded with zeros to seven digits: 1234 becomes 0001234.
    EXPECT_EQ(grid.Extra1Text, QStringLiteral("0001234"));
    EXPECT_EQ(grid.superField(0).Text, QStringLiteral("7"));
    EXPECT_EQ(grid.superField(1).Text, QStringLiteral("0"));
    EXPECT_EQ(d.DrawnSuperzahl[1], 7);
    EXPECT_TRUE(core::state().SuperzahlEnteredA);
    EXPECT_TRUE(d.LotteryDrawPresent);
    // A 0 in draw A: the fields stay empty and the draw counts as absent; without the draw marker
    // the Superzahl stays empty.
    numaris::resetAllState();
    numaris::installSlots();
    SetUp();
    auto& w2 = draws::serviceState().CurrentDrawWeek;
    std::copy(a, a + 7, w2.DrawA);
    // One bad number is enough to reject the whole draw: the other six are valid, yet all seven
    // positions must stay 0.
    w2.DrawA[2] = 0;
    w2.SuperzahlA = 7;
    core::state().SuperzahlActive = true;
    // Set to true so that the check after load shows load itself taking it back.
    core::state().DrawPresent = true;
    setMode(GridMode::DrawEntry);
    NumberGridController bad;
    ASSERT_TRUE(bad.load());
    EXPECT_FALSE(core::state().DrawPresent);
    for (int j = 1; j <= 7; ++j) EXPECT_EQ(bad.PositionNumbers[size_t(j)], 0);
    EXPECT_EQ(bad.superField(0).Text, QString());
    EXPECT_FALSE(core::state().SuperzahlEnteredA);
}

// Records and files holding numbers outside the range load without a crash, the bad numbers left
// out; field texts of any length and characters go through the length check.
TEST_F(NumberGrid, RandomRecordsAndTextsLoadInEveryMode) {
    // The fixed seed gives the same records and texts in every run, so a failing round can be
    // repeated.
    QRandomGenerator rng(4711);
    for (int round = 0; round < 40; ++round) {
        numaris::resetAllState();
        numaris::installSlots();
        SetUp();
        auto& w = draws::serviceState().CurrentDrawWeek;
        for (int j = 0; j < 7; ++j) {
            // Gives -5 to 79, which mixes negative numbers, 0, valid numbers and numbers above 49
            // in one record.
            w.DrawA[j] = int16_t(rng.bounded(-5, 80));
            w.DrawB[j] = int16_t(rng.bounded(-5, 80));
        }
        w.DrawMarker = rng.bounded(2) ? draws::kDrawMarker : 0;
        w.SuperzahlA = float(rng.bounded(-3, 30));
        w.Spiel77Number = float(rng.bounded(0, 99999999));
        core::state().DrawPresent = rng.bounded(2);
        core::state().SuperzahlActive = rng.bounded(2);
        core::state().DoubleDrawGame = rng.bounded(2);
        // 1 to 49 positions. This comes before setMode, so DrawEntry still gets its seven.
        core::state().NumbersPerTip = int16_t(rng.bounded(1, 50));
        core::state().PlayExtraLottery1 = rng.bounded(2);
        core::state().OutputFormWidth = rng.bounded(3000, 15000);
        setMode(GridMode(rng.bounded(8)));
        NumberGridController g;
        g.load();
        g.activate();
        // Whatever the record held, each position must end up either as 0, meaning empty, or as a
        // number within the range of the game.
        for (int j = 1; j <= 50; ++j) {
            EXPECT_GE(g.PositionNumbers[size_t(j)], 0);
            EXPECT_LE(g.PositionNumbers[size_t(j)], core::state().HighestNumber);
        }
        if (g.positionCount() > 0 && g.mode() != GridMode::PreferredNumbers) {
            g.fieldFocus(0);
            QString text;
            for (int k = 0, n = rng.bounded(0, 12); k < n; ++k)
                text += QChar(char16_t(rng.bounded(32, 0x250)));
            // The length check counts the trimmed text before letters are taken out: "abc" brings
            // the message, a padded "12" does not. The message is therefore expected by length
            // alone, whatever the characters are.
            if (text.trimmed().size() > 2) tp.interaction().expectMessage("FEHLER", "", 0);
            g.fieldChanged(0, text);
            EXPECT_TRUE(tp.interaction().allConsumed());
            // After the cut and the removal of other characters at most two remain, for every text
            // the loop can build.
            EXPECT_LE(g.numberField(0).Text.trimmed().size(), 2);
        }
        g.unload();
    }
}
