/*
 * Runs the week input dialog's controller against a scripted platform and checks both what a user
 * would see and what the dialog leaves behind. A test first queues the dialog's answer, and those
 * of any messages, then calls the set-up function of a command; the queued handler runs inside
 * that call. Results are read partly from the controls while the dialog is up and partly from the
 * global state objects afterwards. Dialogs following each other in a test share those objects, so
 * command id, flags and week bounds must be in place before the set-up call.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/calendar.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/listing_titles.h"
#include "core/menu_state.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "shell/function_flags.h"
#include "shell/game_choice.h"
#include "shell/option_tables.h"
#include "shell/state.h"
#include "statistics/store.h"
#include "support/game_setup.h"
#include "support/popup_path.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "tickets/state.h"

using namespace numaris;
using core::ControlProp;
using generation::WeekInputController;

namespace {

// Answer number for the first button of a queued message; the scripted-answer test passes 1
// instead to choose "Abbrechen".
constexpr int kOk = 0;

// What a person sees of the dialog: the caption, then every shown row, box, frame and button with
// its text ("WO(0) Ausgabe auf &Drucker off", "DurationLabel &Laufzeit (Wochen) 1", ...).
QStringList seen(const WeekInputController& w) {
    const core::ControlTable& t = w.controls();
    // The empty control name stands for the dialog itself. Its caption is added without a
    // visibility check, so a list from seen() has at least this entry.
    QStringList lines{t.caption(QString())};
    const auto shown = [&](const QString& n) { return t.visible(n); };
    // The caption of a week row ends in a blank of its own, which together with the blank added
    // here gives the two in "&Ziehungswoche:  10/26".
    for (int i = 0; i < 2; ++i) {
        const QString label = core::indexed(QStringLiteral("WeekLabel"), i);
        if (shown(label)) lines << label + u' ' + t.caption(label) + u' ' + w.weekText(i);
    }
    // The stem names the whole row: "Duration" leads to the control "DurationLabel" for the
    // caption and is passed as it stands to numberText() for the value.
    for (const char* row : {"Dummy", "Duration", "Runs"}) {
        const QString r = QString::fromLatin1(row);
        if (shown(r + QStringLiteral("Label")))
            lines << r + QStringLiteral("Label ") + t.caption(r + QStringLiteral("Label")) + u' ' +
                         w.numberText(r);
    }
    // Goes over all the boxes the dialog has, not just those a use fills, so a box left over from
    // an earlier use appears as an extra line and fails the comparison.
    for (int i = 0; i < WeekInputController::kOptionBoxes; ++i) {
        const QString box = core::indexed(QStringLiteral("WO"), i);
        if (shown(box))
            lines << box + u' ' + t.caption(box) +
                         (w.checked(box) ? QStringLiteral(" on") : QStringLiteral(" off"));
    }
    // Frames carry no text here, only their name. The order of frames before buttons is fixed,
    // because the tests compare complete lists.
    for (const char* frame : {"GraphModeFrame", "StandardFrame", "PartnershipModeFrame"})
        if (shown(QString::fromLatin1(frame))) lines << QString::fromLatin1(frame);
    for (const char* button : {"ChangeButton", "SpielformButton", "FilterButton"})
        if (shown(QString::fromLatin1(button)))
            lines << QString::fromLatin1(button) + u' ' + t.caption(QString::fromLatin1(button));
    return lines;
}

// Gives the tests one common starting point: game 1 in form 1, three tickets, and weeks 10/26 to
// 20/26. The expected texts rest on these numbers, so a change in SetUp() changes what many of the
// tests must expect.
class WeekInputUse : public ::testing::Test {
  protected:
    void SetUp() override {
        core::InitCalendarTables();
        auto& c = core::state();
        // Week indices count from 1/97, which has index 1. Years are counted from 1900, so 126
        // stands for 2026 and shows as "26" in the week texts.
        c.IndexBaseYear = 97;
        c.IndexBaseWeek = 1;
        c.StartDrawYearText = QStringLiteral("126");
        core::gameMenus().GameTitle = QStringLiteral("Lotto am Samstag (Normalspiel)");
        // -1 lets a command go on and 0 is what Esc leaves behind. Many tests therefore put it
        // back to -1 before they open another dialog.
        c.ContinueFlag = -1;
        // Appears as "&Endschein 3" in the ticket ranges. Being more than one, it also keeps
        // ChangeButton visible for 2001; the edge case with a single ticket sets it to 1.
        c.HighestTicketNumber = 3;
        c.TicketFolder = QStringLiteral("00002\\");
        // Shows as "&Laufzeit (Wochen) 1" in the generation dialog, just as DefaultTipCount shows
        // as "&Anzahl Spielreihen 6".
        c.DefaultRunWeeks = 1;
        c.MaxRunWeeks = 10;
        c.MaxTipsPerTicket = 12;
        c.DefaultTipCount = 6;
        c.GameType = 1;
        c.GameForm = 1;
        c.GameTypeLimit = 3;
        c.NotGluecksspirale = true;
        // The reason why "&Vorzugszahlen nutzen" is the one box expected on for 2001.
        c.UsePreferredNumbers = true;
        draws::serviceState().DrawCacheOpen = true;
        c.ExtraLotteryName = QStringLiteral("Losnummer");
        // Slips go to a file: no stake option.
        systems::state().SlipPrinterIsPrinter = false;
        auto& g = generation::serviceState();
        // A use with a single week shows the lower bound, 10/26; a use with a period shows both
        // bounds as "&Beginn" and "&Ende".
        g.WeekLowerBound = indexOf(126, 10);
        g.WeekUpperBound = indexOf(126, 20);
        generation::LoadWeekInput();
    }
    // The base year passed here must be that of IndexBaseYear, otherwise the bounds would be on
    // another scale than the indices the controller works with.
    static int32_t indexOf(int year, int week) { return core::GetAbsWeek(year, 97, week); }
    // Runs command `id` up to the dialog through `caller`; `act` sees the dialog (nullptr: Esc).
    void run(int16_t id, const std::function<void()>& caller,
             const std::function<void(WeekInputController&)>& act = nullptr) {
        // Id and group go into the state before SetFunctionFlags(), which takes no arguments and
        // so depends on what is stored there.
        core::state().CommandId = id;
        // Integer division drops the last three digits: 4021 / 1000 * 1000 gives 4000.
        core::state().CommandGroup = static_cast<int16_t>(id / 1000 * 1000);
        shell::SetFunctionFlags();
        core::state().CommandTitle = QStringLiteral("Befehl");
        // With false here and no answer key the week fields stay empty, so a test of that case
        // can't go through run().
        core::state().WeekInHistoryRange = true;
        // Must be queued before caller() runs, since the dialog is opened and answered within that
        // call. The handler keeps its own copy of act.
        tp.interaction().expectDialog("WeekInput", [act](const platform::Prompt& p) {
            // The prompt carries a pointer to the controller, to be used only while the handler
            // runs. If the context held another type, the cast would throw instead of returning
            // null.
            auto* w = std::any_cast<WeekInputController*>(p.context);
            // What act does to the controller is the user's input; the reply returned afterwards
            // is the same default one whether act called ok(), esc() or neither.
            if (act) act(*w);
            return platform::Reply{};
        });
        caller();
        // A queued dialog or message that was never asked for would otherwise go unnoticed; the
        // text of pending() names it in the failure.
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    }
    test::TestPlatform tp;
};

TEST_F(WeekInputUse, EachUseShowsItsRowsOptionsAndButtons) {
    // Returns the caller for a statistics command. The eight option values are set to 0 first,
    // which is why the cases with 5001, 5002 and 5007 expect their boxes off.
    const auto statistics = [](bool general) {
        return [general] {
            // The statistics commands preset the values of their list themselves.
            core::state().OptionValues.assign(8, 0);
            shell::SetStatisticsOptionTexts(general);
            generation::SetupWeekInput(-1);
        };
    };
    // SetScopeOptionTexts() hands back a number through n, which this test doesn't need; the
    // filled option texts are what the dialog shows.
    const auto period = [] {
        int16_t n = 0;
        shell::SetScopeOptionTexts(false, n);
        generation::SetupWeekInput(-1);
    };
    struct Case {
        int16_t id;
        std::function<void()> caller;
        QStringList expected;
    };
    // Rows and boxes have no fixed meaning across uses. Duration and Runs hold weeks and game rows
    // for 2001, first and last ticket for 3001 and 4021, and percentages for 5007. Printer output
    // is WO(0) in 2001, WO(1) in 4001 and WO(4) in 4021. Each expected list follows the order in
    // which seen() collects: caption, weeks, numbers, boxes, frames, buttons.
    const Case cases[] = {
        {2001,
         generation::PresetWeekInputChecks,
         {"Parametereingabe (Befehl)", "WeekLabel(0) &Ziehungswoche:  10/26",
          "DurationLabel &Laufzeit (Wochen) 1", "RunsLabel &Anzahl Spielreihen 6",
          "WO(0) Ausgabe auf &Drucker off", "WO(1) &Immer gültiges Spiel erstellen off",
          "WO(2) &Vorzugszahlen nutzen on", "WO(3) Schon gezogene Spielreihen &ausschließen off",
          "WO(4) Historische &Gewinne ermitteln off", "WO(5) Bestehendes Spiel &übernehmen off",
          "ChangeButton &Wechseln", "SpielformButton Spiel&form", "FilterButton &Filter ändern"}},
        {2006,
         generation::PresetWeekInputChecks,
         {"Parametereingabe (Befehl)", "WeekLabel(0) &Ziehungswoche:  10/26",
          "DurationLabel &Laufzeit (Wochen) 1", "ChangeButton &Wechseln"}},
        {3001,
         generation::PresetWeekInputChecks,
         {"Parametereingabe (Befehl)", "WeekLabel(0) &Ziehungswoche:  10/26",
          "DurationLabel &Anfangsschein 1", "RunsLabel &Endschein 3", "WO(0) Alle &Scheine drucken on",
          "WO(1) Alle S&ysteme drucken on"}},
        {4001,
         generation::AskDrawCompareWeek,
         {"Parametereingabe (Befehl)", "WeekLabel(0) &Ziehungswoche:  10/26",
          "WO(0) Ausgabe auf Bildschi&rm on", "WO(1) Ausgabe auf &Drucker off",
          "WO(2) Beim Druck Auswertungs&details zeigen off", "ChangeButton &Wechseln"}},
        {4021,
         period,
         {"Parametereingabe (Befehl)", "WeekLabel(0) &Beginn:  10/26", "WeekLabel(1) &Ende:  20/26",
          "DurationLabel &Anfangsschein 1", "RunsLabel &Endschein 3", "WO(0) Alle &Scheine bearbeiten on",
          "WO(1) Alle S&ysteme bearbeiten on", "WO(2) Alle Spiel&formen bearbeiten on",
          "WO(3) Ausgabe auf Bildschi&rm on", "WO(4) Ausgabe auf &Drucker off",
          "WO(5) Beim Druck Auswertungs&details zeigen off", "ChangeButton &Gesamtbereich"}},
        {5001,
         statistics(true),
         {"Parametereingabe (Befehl)", "WeekLabel(0) &Beginn:  10/26", "WeekLabel(1) &Ende:  20/26",
          "WO(0) Ausgabe auf &Drucker off", "WO(1) Ausgabe auf Bildschi&rm off",
          "WO(2) &Allgemeine Zahlenstatistik darstellen off", "WO(3) &Zusatzzahl berücksichtigen off",
          "GraphModeFrame"}},
        {5002,
         statistics(false),
         {"Gültigkeitsbereich der Ziehungsstatistik", "WeekLabel(0) &Beginn:  10/26",
          "WeekLabel(1) &Ende:  20/26", "WO(0) &Zusatzzahl berücksichtigen off"}},
        {5007,
         statistics(false),
         {"Parametereingabe (Befehl)", "WeekLabel(0) &Beginn:  10/26", "WeekLabel(1) &Ende:  20/26",
          "DurationLabel %-Anteil für Wertung 'Hoch' 0", "RunsLabel %-Anteil für Wertung 'Sehr hoch' 0",
          "WO(0) Ausgabe auf &Drucker off", "WO(1) Ausgabe auf Bildschi&rm off",
          "WO(2) &Zusatzzahl berücksichtigen off"}},
    };
    // Uses follow each other in one dialog: nothing of one may show in the next.
    for (const Case& k : cases) {
        // The cases share one loop, so the command id in the trace is what tells a failing use
        // apart.
        SCOPED_TRACE(k.id);
        // Filled while the dialog is open, compared after it has closed. If the handler never ran,
        // the list stays empty and the comparison fails.
        QStringList got;
        run(k.id, k.caller, [&got](WeekInputController& w) { got = seen(w); });
        EXPECT_EQ(got, k.expected);
        // The dialog was left without OK, so the flag is set again for the next use.
        core::state().ContinueFlag = -1;
    }
}

// The blocks work on the same state one after the other, so a block that changes the ticket count
// or a mode flag puts it back before the next one starts.
TEST_F(WeekInputUse, EdgeCasesOfTheSetUp) {
    auto& c = core::state();
    {
        SCOPED_TRACE("one ticket: SpielformButton takes the place of ChangeButton");
        c.HighestTicketNumber = 1;
        // -1 is neither of the two visibility values, so a handler that never ran can't pass for a
        // hidden button.
        int change = -1, spielform = -1;
        run(2001, generation::PresetWeekInputChecks, [&](WeekInputController& w) {
            change = w.controls().visible(QStringLiteral("ChangeButton"));
            spielform = w.controls().get(QStringLiteral("SpielformButton"), ControlProp::Top).toInt();
        });
        EXPECT_EQ(change, 0);
        EXPECT_EQ(spielform, 240 + 2 * 495);
        c.HighestTicketNumber = 3;
    }
    {
        SCOPED_TRACE("the next-week question of generation: no options");
        c.ContinueFlag = -1;
        c.WeekOnlyInput = true;
        QStringList got;
        run(
            2001, [] { generation::PresetWeekInputChecks(); },
            [&](WeekInputController& w) { got = seen(w); });
        // value(0) yields an empty string for an empty list, so a dialog that never opened fails
        // the comparison without an index error.
        EXPECT_EQ(got.value(0), QStringLiteral("Daten für Prüf-Zeitraum festlegen"));
        // All lines are joined so that one search for "WO(" covers every box. The check for the
        // button below works on the list itself and therefore needs the whole line to match.
        EXPECT_FALSE(got.join(u'\n').contains(QStringLiteral("WO(")));
        EXPECT_TRUE(got.contains(QStringLiteral("ChangeButton &Übergehen")));
        c.WeekOnlyInput = false;
    }
    {
        SCOPED_TRACE("the own-system menu's comparison offers the details from the start");
        // Returns 1 for an enabled box, 0 for a disabled one, and -1 if no box has the caption,
        // which fails both expectations.
        const auto detailsEnabled = [this](bool fromOwnSystemMenu) {
            core::state().ContinueFlag = -1;
            shell::state().ForceFinalPageBreak = fromOwnSystemMenu;
            int enabled = -1;
            run(4003, generation::AskDrawCompareWeek, [&enabled](WeekInputController& w) {
                for (int i = 0; i < WeekInputController::kOptionBoxes; ++i) {
                    const QString box = core::indexed(QStringLiteral("WO"), i);
                    // Looks the box up by caption, since its number depends on the option list of
                    // the use: it is WO(2) in 4001 and WO(5) in 4021.
                    if (w.controls().caption(box) == QStringLiteral("Beim Druck Auswertungs&details zeigen"))
                        enabled = w.controls().get(box, ControlProp::Enabled).toBool() ? 1 : 0;
                }
            });
            shell::state().ForceFinalPageBreak = false;
            return enabled;
        };
        EXPECT_EQ(detailsEnabled(false), 0);
        EXPECT_EQ(detailsEnabled(true), 1);
    }
    {
        SCOPED_TRACE("a period use leaves CurrentDrawNo 2, a single week 1");
        c.ContinueFlag = -1;
        // No act is passed, so CurrentDrawNo gets its value without any input or OK from the user.
        // The flag is set to -1 between the two dialogs because the first ends without OK.
        run(5002, [] {
            shell::SetStatisticsOptionTexts(false);
            generation::SetupWeekInput(-1);
        });
        EXPECT_EQ(c.CurrentDrawNo, 2);
        c.ContinueFlag = -1;
        run(4001, generation::AskDrawCompareWeek);
        EXPECT_EQ(c.CurrentDrawNo, 1);
    }
    {
        SCOPED_TRACE("no week in the history range and no answer key: empty week fields");
        c.ContinueFlag = -1;
        // Starts with a text that is not empty, so the check for an empty week field also shows
        // that the handler ran.
        QString text = QStringLiteral("x");
        // Done by hand because run() would set WeekInHistoryRange to true. CommandGroup still
        // holds 4000 from the 4001 dialog above, which fits this id.
        core::state().CommandId = 4001;
        shell::SetFunctionFlags();
        tp.interaction().expectDialog("WeekInput", [&](const platform::Prompt& p) {
            text = std::any_cast<WeekInputController*>(p.context)->weekText(0);
            return platform::Reply{};
        });
        core::state().WeekInHistoryRange = false;
        generation::AskDrawCompareWeek();
        EXPECT_EQ(text, QString());
    }
}

TEST_F(WeekInputUse, AMemberWithAnOpenChargeGetsDisabledRows) {
    auto& t = tickets::state();
    t.MemberMode = true;
    t.OpenCharge = true;
    t.SelectedNumberText = QStringLiteral("7");
    // All start as true because false is expected: a dialog that never opened would then fail the
    // checks.
    bool weekRows = true, box0 = true, keypad = true;
    QString caption;
    tp.interaction().expectDialog("WeekInput", [&](const platform::Prompt& p) {
        auto* w = std::any_cast<WeekInputController*>(p.context);
        // Joined with "or", so one enabled week field is enough to fail the test.
        weekRows = w->controls().enabled(QStringLiteral("WeekFeld(0)")) ||
                   w->controls().enabled(QStringLiteral("WeekFeld(1)"));
        box0 = w->controls().enabled(QStringLiteral("WO(0)"));
        keypad = w->controls().visible(QStringLiteral("CalcFrame"));
        caption = w->controls().caption(QString());
        return platform::Reply{};
    });
    // This use is recognised by the flag, not by a command id, so run() is left out and the test
    // itself supplies the captions and the count before calling SetupWeekInput().
    core::state().SyndicateCommand = true;
    core::state().OptionCount = 1;
    core::state().OptionCaptions.at(0) = QStringLiteral("&Unbegrenzte Teilnahme");
    core::state().OptionCaptions.at(1) = QStringLiteral("&Nach Ablauf des aktuellen Zeitraums sperren");
    core::state().WeekInHistoryRange = true;
    generation::SetupWeekInput(-1);
    EXPECT_FALSE(weekRows);
    EXPECT_FALSE(box0);
    EXPECT_FALSE(keypad);
    // Only the start is compared: the 7 comes from SelectedNumberText, and the caption goes on
    // after the slash.
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Mitspielzeitraum für Mitspieler 7/")))
        << caption.toStdString();
}

// OK of the draw comparison: the typed week becomes the current one, the output entries are read
// by their place in the list.
TEST_F(WeekInputUse, OkLeavesTheResultsOfTheUse) {
    auto& c = core::state();
    run(4001, generation::AskDrawCompareWeek, [](WeekInputController& w) {
        // Typing alone changes the field; the week reaches the current week fields only when ok()
        // is called below.
        w.typed(0, QStringLiteral("12/26"), 5);
        w.optionClicked(1, true);  // "Ausgabe auf &Drucker"
        w.ok();
    });
    EXPECT_EQ(c.ContinueFlag, -1);
    EXPECT_EQ(c.CurrentWeekNumber, 12);
    // The two digits "26" typed by the user become year 126, while CurrentWeekText keeps the short
    // form "12/26".
    EXPECT_EQ(c.CurrentWeekYear, 126);
    EXPECT_EQ(c.CurrentWeekText, QStringLiteral("12/26"));
    EXPECT_EQ(draws::serviceState().CurrentIndex, indexOf(126, 12));
    // Screen output was on from the start in this use and was not touched; the printer is on
    // because of the click on box 1.
    EXPECT_TRUE(core::state().ScreenOutput);
    EXPECT_TRUE(core::state().PrinterRequested);
    EXPECT_TRUE(core::state().PayoutEntrySkipped);

    SCOPED_TRACE("Esc stores nothing and ends the command");
    c.ContinueFlag = -1;
    c.CurrentWeekNumber = 1;
    run(4001, generation::AskDrawCompareWeek, [](WeekInputController& w) {
        w.typed(0, QStringLiteral("15/26"), 5);
        w.esc();
    });
    EXPECT_EQ(c.ContinueFlag, 0);
}

TEST_F(WeekInputUse, GenerationResultsAndItsEdgeCases) {
    auto& c = core::state();
    auto& g = generation::serviceState();
    {
        SCOPED_TRACE("2001: run time, games, options");
        run(2001, generation::PresetWeekInputChecks, [](WeekInputController& w) {
            w.numberTyped(QStringLiteral("Duration"), QStringLiteral("4"));
            w.numberTyped(QStringLiteral("Runs"), QStringLiteral("10"));
            // The order of the two clicks matters: box 3 is ticked first so that ticking box 5 has
            // an exclusion to take back. ExcludeDrawnRows must therefore be false after OK,
            // although its box was clicked.
            w.optionClicked(3, true);  // exclude drawn rows
            w.optionClicked(5, true);  // keep the existing game: exclusion off again
            w.ok();
        });
        EXPECT_EQ(core::state().RunLengthWeeks, 4);
        // The listing's title names the run time that was typed.
        QString runText;
        // Takes the run length from the state that ok() has filled, not from an argument, so 4
        // typed weeks give "4 Wochen ab ".
        core::GetRunTimeText(false, QStringLiteral("Normalspiel"), runText);
        EXPECT_EQ(runText, QStringLiteral("4 Wochen ab "));
        EXPECT_EQ(c.GamesPerTicket, 10);
        EXPECT_TRUE(c.UsePreferredNumbers);
        EXPECT_TRUE(core::state().KeepExistingGame);
        EXPECT_FALSE(g.ExcludeDrawnRows);
        EXPECT_FALSE(core::state().PermanentTip);
        // No week was typed, so OK takes the one offered by the set-up, the lower bound 10/26.
        EXPECT_EQ(c.CurrentWeekText, QStringLiteral("10/26"));
    }
    {
        SCOPED_TRACE("Glücksspirale with the draw cache: no exclusion, no historical search");
        c.ContinueFlag = -1;
        // The two flags describe the same fact from opposite sides and have to be switched
        // together, here and when they are put back at the end of the block.
        c.GluecksspiraleGame = true;
        c.NotGluecksspirale = false;
        QStringList got;
        run(2001, generation::PresetWeekInputChecks, [&](WeekInputController& w) {
            got = seen(w);
            w.ok();
        });
        // The list ends after the permanent game, and there is no runs row.
        const QString shown = got.join(u'\n');
        EXPECT_TRUE(shown.contains(QStringLiteral("WO(1) &Immer gültiges Spiel erstellen off")));
        EXPECT_FALSE(shown.contains(QStringLiteral("WO(2)")));
        EXPECT_FALSE(shown.contains(QStringLiteral("RunsLabel")));
        // Options without a box must come out as off. UsePreferredNumbers was true before this
        // dialog, but the list ends at WO(1), so OK has to clear it instead of leaving the earlier
        // value.
        EXPECT_FALSE(g.ExcludeDrawnRows);
        EXPECT_FALSE(draws::serviceState().FindHistoricalWins);
        EXPECT_FALSE(c.UsePreferredNumbers);
        c.GluecksspiraleGame = false;
        c.NotGluecksspirale = true;
    }
    {
        SCOPED_TRACE("2002 without a standard option becomes 2001");
        c.ContinueFlag = -1;
        run(2002, generation::PresetWeekInputChecks, [](WeekInputController& w) {
            // Sets the control's value directly, which leaves the standard option unselected when
            // ok() reads it.
            w.controls().set(QStringLiteral("StandardOption(0)"), ControlProp::Value, 0);
            w.ok();
        });
        // OK rewrites the command id itself, so code that runs after the dialog must read
        // CommandId again and not rely on the 2002 it started with.
        EXPECT_EQ(core::state().CommandId, 2001);
        EXPECT_TRUE(core::state().PlainGenerateMode);
    }
    {
        SCOPED_TRACE("deleting games: no options, only the week");
        c.ContinueFlag = -1;
        core::state().RunLengthWeeks = 3;
        // 5 is neither the default 6 nor the 10 typed in the first block. As 2006 shows no Runs
        // row, OK must leave this number alone, and any overwriting would show.
        c.GamesPerTicket = 5;
        run(2006, generation::PresetWeekInputChecks, [](WeekInputController& w) {
            w.typed(0, QStringLiteral("14/26"), 5);
            w.ok();
        });
        EXPECT_EQ(c.CurrentWeekText, QStringLiteral("14/26"));
        EXPECT_EQ(c.GamesPerTicket, 5);
    }
}

TEST_F(WeekInputUse, APermanentGameBeforeTheLastStoredWeekIsRefused) {
    auto& c = core::state();
    c.TipRangeValid = true;
    // The dialog offers week 10/26 while games are stored up to 15/26, so a permanent game
    // starting there would not be the last one.
    tickets::state().TipLastIndex = indexOf(126, 15);
    bool ticked = true;
    run(2001, generation::PresetWeekInputChecks, [&](WeekInputController& w) {
        // Queued inside the handler, right before the click that brings up the message.
        tp.interaction().expectMessage("FEHLER",
                                       "Ein immer gültiges Spiel muß das letzte generierte Spiel sein!", kOk);
        w.optionClicked(1, true);
        // Time stands still in the test platform until it is moved on, so work the click has put
        // off runs here, before the box is read.
        tp.timers().advance(1);
        ticked = w.checked(QStringLiteral("WO(1)"));
        // The last stored week itself is allowed: with games up to 15/26 the message offers 15/26,
        // not the week after it.
        EXPECT_EQ(c.MessageLines.at(2),
                  QStringLiteral("Immer gültiges Spiel daher erst möglich ab Woche 15/26."));
    });
    EXPECT_FALSE(ticked);
}

TEST_F(WeekInputUse, TheWholeRangeButtonFillsBothWeeks) {
    auto& c = core::state();
    auto& sh = shell::state();
    c.DrawHistoryAvailable = true;
    auto& d = draws::serviceState();
    // Each end of the history is held twice, as year and week and as an index. The two forms must
    // agree, because the test compares the texts 1/97 and 30/26 as well as the indices.
    d.HisFirstYear = 97;
    d.HisFirstWeek = 1;
    d.HisLastYear = 126;
    d.HisLastWeek = 30;
    d.HisFirstIndex = indexOf(97, 1);
    d.HisLastIndex = indexOf(126, 30);
    c.IndexBaseYear = 97;
    auto& st = statistics::serviceState();
    // These texts have two places, so week 1 is " 1" with a leading blank. The years are two
    // digits in the texts but 97 and 126 in the numeric fields.
    st.StatisticsStartWeekText = QStringLiteral(" 1"), st.StatisticsStartYearText = QStringLiteral("97");
    st.StatisticsEndWeekText = QStringLiteral("20"), st.StatisticsEndYearText = QStringLiteral("26");
    st.StatisticsStartWeek = 1, st.RangeStartYear = 97, st.StatisticsEndWeek = 20, st.RangeEndYear = 126;
    // The statistics cover less than the history: the notice offers the whole range.
    tp.interaction().expectMessage(QString(), QStringLiteral("unterscheidet sich"), kOk);
    QStringList texts;
    run(
        5004,
        [] {
            shell::SetStatisticsOptionTexts(false);
            generation::SetupWeekInput(-1);
        },
        [&](WeekInputController& w) {
            EXPECT_EQ(w.controls().caption(QStringLiteral("ChangeButton")), QStringLiteral("&Gesamtbereich"));
            EXPECT_TRUE(w.controls().visible(QStringLiteral("ChangeButton")));
            // With the caption "&Gesamtbereich" the button replaces both week texts by the ends of
            // the history. They are read before ok(), which shows that the button fills the fields
            // and not OK.
            w.changeButton();
            texts << w.weekText(0) << w.weekText(1);
            w.ok();
        });
    EXPECT_EQ(texts, (QStringList{"1/97", "30/26"}));
    // OK turns the texts back into indices: "1/97" and "30/26" must lead to exactly the history's
    // first and last index.
    EXPECT_EQ(sh.RunFirstIndex, d.HisFirstIndex);
    EXPECT_EQ(sh.RunLastIndex, d.HisLastIndex);
    EXPECT_EQ(c.PeriodToText, QStringLiteral("30/26"));
}

}  // namespace

namespace {

// The keypad beside the fields: built in its frame with the comma hidden, the dialog tall enough to
// hold it; a key goes to the field with the focus, and a mouse press on a digit marks the press as
// the mouse's (not on "&Weiter" and "&Zurück", whose focus move runs the field's check).
TEST_F(WeekInputUse, TheKeypadSendsItsKeysToTheFocusedField) {
    run(4001, generation::AskDrawCompareWeek, [this](WeekInputController& w) {
        // A failing ASSERT leaves only this lambda; the rest of run() still closes the dialog and
        // checks the queue.
        ASSERT_TRUE(w.controls().visible(QStringLiteral("CalcFrame")));
        EXPECT_FALSE(w.keypad.keys[10].visible);
        EXPECT_EQ(w.keypad.keys[11].caption, QStringLiteral("/"));
        EXPECT_EQ(w.controls().get(QStringLiteral("CalcFrame"), core::ControlProp::Height).toInt(),
                  w.keypad.frame.height);
        EXPECT_GE(w.controls().get(QString(), core::ControlProp::Height).toInt(), w.keypad.frame.bottom());
        EXPECT_EQ(w.focused, QStringLiteral("WeekFeld(0)"));
        struct Case {
            int key;
            int qtKey;
            const char* text;
            bool byMouse;
        };
        // The first number is the key's place on the pad, not its digit: place 0 sends 7 and place
        // 9 sends 0. Places 12 and 13 send Tab and Backtab with no text.
        const Case cases[] = {{0, Qt::Key_7, "7", true},      {9, Qt::Key_0, "0", true},
                              {11, Qt::Key_Slash, "/", true}, {14, Qt::Key_Backspace, "", true},
                              {12, Qt::Key_Tab, "", false},   {13, Qt::Key_Backtab, "", false}};
        for (const Case& k : cases) {
            // Emptied for each key, so that exactly one posted key can be demanded below.
            tp.keyboard().clear();
            w.keypadKeyDown(k.key);
            EXPECT_EQ(core::input().FocusByMouse, k.byMouse) << k.key;
            // Cleared by hand after the check of the press, so that the last check in the loop
            // shows keypadKey() doesn't set it again.
            core::input().FocusByMouse = false;
            w.keypadKey(k.key);
            // An ASSERT, because the next checks read element 0 of the list.
            ASSERT_EQ(tp.keyboard().posted().size(), 1u) << k.key;
            EXPECT_EQ(tp.keyboard().posted()[0].key, k.qtKey) << k.key;
            EXPECT_EQ(tp.keyboard().posted()[0].text, QString::fromLatin1(k.text)) << k.key;
            EXPECT_FALSE(core::input().FocusByMouse) << "the press is over";
        }
        w.esc();
        // Once the dialog has ended, no pointer to one of its fields may stay behind.
        EXPECT_EQ(core::input().FocusedField, nullptr);
    });
}

// An answer that drove no window is typed into the fields and checked as in the window: a week
// after the range shows its message and OK of the dialog takes the correction.
TEST_F(WeekInputUse, AScriptedAnswerGoesThroughTheChecks) {
    auto& c = core::state();
    auto& t = tickets::state();
    t.Fbeg1 = indexOf(126, 10);
    t.Fend1 = indexOf(126, 20);
    // Queues a reply that carries the week as a value. The handler ignores the prompt and never
    // touches the controller, unlike the handlers queued by run().
    auto ask = [this](const QVariant& week) {
        tp.interaction().expectDialog("WeekInput", [week](const platform::Prompt&) {
            return platform::Reply{0, QVariantMap{{"week", week}}, true};
        });
    };
    core::state().CommandId = 4006;
    core::state().CommandGroup = 4000;
    shell::SetFunctionFlags();
    core::state().WeekInHistoryRange = true;
    ask(QStringLiteral("15/126"));
    generation::AskDrawCompareWeek();
    EXPECT_EQ(c.ContinueFlag, -1);
    // A year with three digits is accepted as well: "15/126" is stored as "15/26".
    EXPECT_EQ(c.CurrentWeekText, QStringLiteral("15/26"));

    // Not a week: the format message, then the set-up week is written back and OK takes it.
    ask(QStringLiteral("12345"));
    tp.interaction().expectMessage("FEHLER", "'12345': Unzulässiges Datumsformat (ww/jj)!", kOk);
    generation::AskDrawCompareWeek();
    EXPECT_EQ(c.ContinueFlag, -1);
    // The text is that of the set-up week, the lower bound 10/26, and not the 15/26 accepted by
    // the call before.
    EXPECT_EQ(c.CurrentWeekText, QStringLiteral("10/26"));

    // "Abbrechen" in the message ends the command.
    ask(QStringLiteral("0/126"));
    tp.interaction().expectMessage("FEHLER", "Woche kleiner als 1", 1);
    generation::AskDrawCompareWeek();
    EXPECT_EQ(c.ContinueFlag, 0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
}

}  // namespace

TEST_F(WeekInputUse, SpielformTakesTheGameChosenInThePopUp) {
    // Country first, then the menus, then the choice of form 1 and type 1, so that the pop-up has
    // its entries when the button is pressed.
    test::enterCountry(1);
    core::BuildGameMenus();
    core::SelectGameForm(1, 1);
    auto& c = core::state();
    c.SystemIndex = 1;
    auto& t = tickets::state();
    QStringList first, second;
    // Declared outside the handler because the pop-up's lines and entries are examined after the
    // dialog has closed.
    platform::Prompt shown;
    run(2001, generation::PresetWeekInputChecks, [&](WeekInputController& w) {
        t.ParFileOpen = t.TipFileOpen = true;
        // Closed without a choice: the game stays and the dialog as it was.
        first = seen(w);
        // An empty path means closing the pop-up without a choice. The prompt is copied into shown
        // on this first call only.
        test::choosePopupPath(tp.interaction(), {}, &shown);
        w.spielformButton();
        EXPECT_EQ(c.GameForm, 1);
        EXPECT_EQ(c.GameType, 1);
        EXPECT_EQ(seen(w), first);
        EXPECT_EQ(generation::serviceState().WeekLowerBound, indexOf(126, 10));
        EXPECT_EQ(generation::serviceState().WeekUpperBound, indexOf(126, 20));
        // A system of another form, through the sub-menus: the dialog is set up for it again.
        test::choosePopupPath(tp.interaction(), {"Lotto am Mittwoch", "Vollsystem", "6 aus 8"});
        c.ContinueFlag = -1;
        w.spielformButton();
        // The three entries of the path decide three values: form 2, type 2 and system 2, after 1
        // for each of them before.
        EXPECT_EQ(c.GameForm, 2);
        EXPECT_EQ(c.GameType, 2);
        EXPECT_EQ(c.SystemIndex, 2);
        // The week bounds are those of the new game's ticket files.
        const auto& g = generation::serviceState();
        // The bounds were 10/26 and 20/26 for the old game. That they are now equal shows that
        // they were set anew for the chosen one.
        EXPECT_EQ(g.WeekLowerBound, g.WeekUpperBound);
        second = seen(w);
    });
    // The pop-up offers the forms before the Glücksspirale, each with its sub-menus.
    const auto* items = std::any_cast<shell::PopupMenu>(&shown.context);
    // The pointer form of the cast gives null for another type instead of throwing, hence the
    // ASSERT before items is used.
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(shown.lines, (QStringList{"Lotto am &Samstag", "Lotto am &Mittwoch", "&Auswahlwette"}));
    EXPECT_TRUE(items->at(1).subMenu);
    EXPECT_FALSE(second.isEmpty());
    // The entries hidden for the pop-up come back; the one the country never shows stays hidden.
    EXPECT_TRUE(shell::menuVisible(QStringLiteral("Spielmode"), 3));
    EXPECT_FALSE(shell::menuVisible(QStringLiteral("Spielmode"), 4));
    EXPECT_TRUE(shell::menuVisible(QStringLiteral("Spielmode"), 14));
}

// The ticket range set in one print dialog is offered by the next one while the program runs; a
// range past the tickets there are now gives way to all tickets.
TEST_F(WeekInputUse, TheTicketRangeSetIsOfferedAgainByTheNextDialog) {
    // Joins the two number rows into one text, so a range can be compared at once, for example
    // "2-3".
    const auto range = [](const WeekInputController& w) {
        return w.numberText(QStringLiteral("Duration")) + u'-' + w.numberText(QStringLiteral("Runs"));
    };
    run(3001, generation::PresetWeekInputChecks, [](WeekInputController& w) {
        w.numberTyped(QStringLiteral("Duration"), QStringLiteral("2"));
        w.numberTyped(QStringLiteral("Runs"), QStringLiteral("3"));
        w.ok();
    });
    EXPECT_EQ(core::state().RunFirstTicket, 2);
    EXPECT_EQ(core::state().RunLastTicket, 3);
    QString offered;
    run(3001, generation::PresetWeekInputChecks, [&](WeekInputController& w) {
        offered = range(w);
        // Leaves by Esc, so the 2 and 3 stored by the first dialog's OK remain for the third one.
        w.esc();
    });
    EXPECT_EQ(offered, QStringLiteral("2-3"));
    // The stored range 2-3 now ends past the last ticket. It is not cut to 2-2: both ends are set
    // anew, which gives 1-2.
    core::state().HighestTicketNumber = 2;
    run(3001, generation::PresetWeekInputChecks, [&](WeekInputController& w) {
        offered = range(w);
        w.esc();
    });
    EXPECT_EQ(offered, QStringLiteral("1-2"));
}
