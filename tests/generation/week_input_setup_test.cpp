/*
 * Checks how the week dialog is laid out and labelled before anyone types into it: week rows,
 * captions, date line, option boxes and the ticket and game ranges of a run. The tests write the
 * command's settings into the shared core state, call one layout or set-up method directly and
 * read the resulting control properties or run ranges back. The dialog has to be loaded first,
 * because the tests read the controls it creates. Positions are plain sums of a starting top and
 * fixed row heights, so the expected values can be added up by hand.
 */
#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/state.h"
#include "generation/week_input.h"
#include "shell/command_map.h"
#include "shell/state.h"
#include "support/test_platform.h"

using namespace numaris;
using core::ControlProp;
using generation::WeekInputController;

namespace {

// Gives each test a freshly loaded dialog on its own test platform, without running the full setUp
// of a command.
class WeekInputSetup : public ::testing::Test {
  protected:
    void SetUp() override {
        core::InitCalendarTables();
        dialog.load();
    }
    int at(const QString& control, ControlProp prop) const {
        return dialog.controls().get(control, prop).toInt();
    }
    // Declared ahead of the dialog so that it is constructed first and destroyed last.
    test::TestPlatform tp;
    WeekInputController dialog;
};

TEST_F(WeekInputSetup, WeekRowsStackFromTheTopAndHiddenRowsTakeNoPlace) {
    // ShowWeekRow takes top as input and output: it places the row there and moves it on to where
    // the next row starts. A shown row adds 405 for the field line and 506 for the date line, so
    // 202 becomes 1113.
    int top = 202;
    dialog.ShowWeekRow(0, true, top);
    EXPECT_EQ(top, 202 + 405 + 506);
    EXPECT_EQ(at("WeekLabel(0)", ControlProp::Left), 270);
    EXPECT_EQ(at("WeekPanel(0)", ControlProp::Left), 1755);
    EXPECT_EQ(at("WeekFeld(0)", ControlProp::Left), 1845);
    EXPECT_EQ(at("WeekFeld(0)", ControlProp::Top), 292);
    EXPECT_EQ(at("WeekSpin(0)", ControlProp::Left), 2970);
    // The date line starts one field line below the row's top: 202 + 405 = 607.
    EXPECT_EQ(at("WeekText(0)", ControlProp::Top), 607);
    const int before = top;
    dialog.ShowWeekRow(1, false, top);
    EXPECT_EQ(top, before);
    for (const char* n : {"WeekLabel(1)", "WeekPanel(1)", "WeekFeld(1)", "WeekSpin(1)", "WeekText(1)"})
        EXPECT_FALSE(dialog.controls().visible(QString::fromLatin1(n))) << n;
    dialog.ShowWeekRow(1, true, top);
    EXPECT_TRUE(dialog.controls().visible(QStringLiteral("WeekFeld(1)")));
    // The second row starts where the first one ended, at 1113, because the hidden call in between
    // left top alone.
    EXPECT_EQ(at("WeekLabel(1)", ControlProp::Top), before);
    dialog.EnableWeekRow(1, false);
    for (const char* n : {"WeekLabel(1)", "WeekPanel(1)", "WeekFeld(1)", "WeekSpin(1)", "WeekText(1)"})
        EXPECT_FALSE(dialog.controls().enabled(QString::fromLatin1(n))) << n;
    // Disabling row 1 must not spill over to row 0.
    EXPECT_TRUE(dialog.controls().enabled(QStringLiteral("WeekFeld(0)")));
}

TEST_F(WeekInputSetup, LabelsFollowTheUse) {
    struct Case {
        bool period, payment, booking;
        const char* first;
        const char* second;
        const char* change;
    };
    // The payment flag matters only together with the period here, and the booking flag then
    // decides between the last two captions of the change button.
    const Case cases[] = {
        {false, false, false, "&Ziehungswoche: ", "", "&Wechseln"},  // as loaded
        {true, false, false, "&Beginn: ", "&Ende: ", "&Gesamtbereich"},
        {true, true, true, "&Beginn: ", "&Ende: ", "&Zahlungseing."},
        {true, true, false, "&Beginn: ", "&Ende: ", "&Stornieren"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.first);
        // Reloading brings back the captions as loaded, so that no case passes on what the one
        // before it wrote.
        dialog.load();
        core::state().WeekInputPeriodMode = k.period;
        core::state().PaymentCommand = k.payment;
        shell::commandMap().BookPaymentsCommand = k.booking;
        dialog.SetWeekRowLabels();
        EXPECT_EQ(dialog.controls().caption("WeekLabel(0)"), QString::fromUtf8(k.first));
        EXPECT_EQ(dialog.controls().caption("WeekLabel(1)"), QString::fromUtf8(k.second));
        EXPECT_EQ(dialog.controls().caption("ChangeButton"), QString::fromUtf8(k.change));
        EXPECT_EQ(at("WeekLabel(0)", ControlProp::ForeColor), core::state().FocusForeColor);
    }
}

TEST_F(WeekInputSetup, DateLineShowsTheDrawDateAndKeepsItsTextOnABadWeek) {
    auto& c = core::state();
    // Week 12 of year 126, that is 2026, has its Saturday on 21 March.
    c.CurrentWeekDigits = QStringLiteral("12");
    c.CurrentYearDigits = QStringLiteral("126");
    dialog.ShowWeekDateText(0);
    EXPECT_EQ(dialog.dateLine(0), QStringLiteral("Samstag, 21.03.26 "));
    // No year has a week 54, so there is no date to show and the earlier line stays, trailing
    // blank included.
    c.CurrentWeekDigits = QStringLiteral("54");
    dialog.ShowWeekDateText(0);
    EXPECT_EQ(dialog.dateLine(0), QStringLiteral("Samstag, 21.03.26 "));
}

TEST_F(WeekInputSetup, OptionBoxesShowTheListOfTheUseInOrder) {
    // The count is the highest option index, so 2 shows three boxes.
    core::state().OptionCount = 2;
    core::state().OptionCaptions[0] = QStringLiteral("Ausgabe auf &Drucker");
    core::state().OptionCaptions[1] = QStringLiteral("&Immer gültiges Spiel erstellen");
    core::state().OptionCaptions[2] = QStringLiteral("&Vorzugszahlen nutzen");
    core::state().OptionValues = {0, 0, -1};
    int last = 0;
    dialog.LayoutOptionBoxes(1000, last);
    // The call returns the top of the last box shown, not the free place below it: 1000 + 2 * 405
    // = 1810.
    EXPECT_EQ(last, 1000 + 2 * 405);
    for (int i = 0; i < WeekInputController::kOptionBoxes; ++i) {
        const QString box = core::indexed(QStringLiteral("WO"), i);
        SCOPED_TRACE(box.toStdString());
        EXPECT_EQ(dialog.controls().visible(box), i <= 2);
        if (i > 2) continue;
        EXPECT_EQ(dialog.controls().caption(box), core::state().OptionCaptions.at(i));
        // Only the third stored value is -1, which stands for a ticked box.
        EXPECT_EQ(dialog.controls().checked(box), i == 2);
        EXPECT_EQ(at(box, ControlProp::Top), 1000 + i * 405);
        // Widths may grow from box to box but never shrink.
        if (i > 0) {
            EXPECT_GE(at(box, ControlProp::Width),
                      at(core::indexed(QStringLiteral("WO"), i - 1), ControlProp::Width));
        }
    }
    // No options: no box; a list longer than the boxes shows the boxes there are.
    core::state().OptionCount = -1;
    dialog.LayoutOptionBoxes(1000, last);
    EXPECT_FALSE(dialog.controls().visible(QStringLiteral("WO(0)")));
    core::state().OptionCount = 11;
    // With the values emptied as well, the layout has to manage a count that reaches past both the
    // stored values and the eight boxes. The last box is number 7, at 1000 + 7 * 405 = 3835.
    core::state().OptionValues.clear();
    dialog.LayoutOptionBoxes(1000, last);
    EXPECT_TRUE(dialog.controls().visible(QStringLiteral("WO(7)")));
    EXPECT_EQ(last, 1000 + 7 * 405);
}

TEST_F(WeekInputSetup, RunRangesCoverAllTicketsOnlyWhereTheCommandRunsOverThem) {
    auto& c = core::state();
    c.HighestTicketNumber = 5;
    // The current ticket is read from the folder name, here number 3.
    c.TicketFolder = QStringLiteral("00003\\");
    c.GameType = 2;
    c.GameForm = 1;
    c.GameTypeLimit = 3;
    // All three flags start out set, so the check below proves that the reset clears them.
    core::state().TicketRangeRun = core::state().GameTypeRangeRun = core::state().GameFormRangeRun = true;
    WeekInputController::ResetRunRanges();
    EXPECT_FALSE(core::state().TicketRangeRun || core::state().GameTypeRangeRun ||
                 core::state().GameFormRangeRun);
    EXPECT_EQ(core::state().RunFirstTicket, 3);
    EXPECT_EQ(core::state().RunLastTicket, 3);
    EXPECT_EQ(core::state().RunFirstGameType, 2);
    EXPECT_EQ(core::state().RunLastGameType, 2);
    // Analysis runs over everything: tickets 1 to 5 and game types 1 to 3 instead of the current
    // ticket 3 and type 2.
    core::state().AnalysisMode = true;
    WeekInputController::ResetRunRanges();
    EXPECT_EQ(core::state().RunFirstTicket, 1);
    EXPECT_EQ(core::state().RunLastTicket, 5);
    EXPECT_EQ(core::state().RunFirstGameType, 1);
    EXPECT_EQ(core::state().RunLastGameType, 3);
    EXPECT_EQ(core::state().RunFirstGameForm, 1);
    EXPECT_EQ(core::state().RunLastGameForm, 1);
    // The Glücksspirale keeps its own game type; one ticket keeps the current one.
    c.GluecksspiraleGame = true;
    WeekInputController::ResetRunRanges();
    EXPECT_EQ(core::state().RunFirstGameType, 2);
    EXPECT_EQ(core::state().RunLastGameType, 2);
    c.HighestTicketNumber = 1;
    WeekInputController::ResetRunRanges();
    // Ticket 3 is expected although the highest number is 1: the range comes from the folder
    // again, not from the count.
    EXPECT_EQ(core::state().RunLastTicket, 3);
}

}  // namespace
