// The command frame: ids from menu clicks, titles, the per-command reset, the end of a command, and
// the way every menu command reaches its worker.
#include "shell/command_frame.h"

#include <gtest/gtest.h>

#include "backup/backup_form.h"
#include "core/calendar.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "printing/printer_setup.h"
#include "shell/menu_handlers.h"
#include "shell/output_levels.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "support/sysparam_script.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"
#include "systems/file_dialog.h"
#include "systems/state.h"
#include "tickets/ticket_number_form.h"

namespace numaris::shell {
namespace {

// The id is group + sub-menu offset + index + 1, here 4000 + 10 + 7 + 1 = 4018. Without a group
// the same item gets only 18.
TEST(CommandFrame, SubMenuItemNeedsTheGroupOfTheMenuBar) {
    test::TestPlatform tp;
    TopLevel_Click(3);  // "&Auswerten"
    EXPECT_EQ(core::state().CommandGroup, 4000);
    // CommandId is both input and output: BeginMenuCommand takes the offset from it and then puts
    // the full id in its place.
    core::state().CommandId = 10;  // the list sub-menu's offset
    BeginMenuCommand("CompareSublis", 7);
    EXPECT_EQ(core::state().CommandId, 4018);
    EXPECT_EQ(core::state().CommandTitle, "Liste der historischen Gewinnquoten");
    EndMenuCommand();

    core::state().CommandGroup = 0;
    core::state().CommandId = 10;
    BeginMenuCommand("CompareSublis", 7);
    EXPECT_EQ(core::state().CommandId, 18);
    EndMenuCommand();
}

// A caption such as "..., mit Standardspielen" is completed with the caption it belongs to, and
// its own part goes into brackets. Captions without the dots, such as "Spiel Löschen", stay as
// they are.
TEST(CommandFrame, TitlesMergeTheirParentCaption) {
    test::TestPlatform tp;
    struct Case {
        int16_t group, offset;
        const char* menu;
        int16_t index;
        const char* title;
    } cases[] = {
        {2000, 0, "GenerateSub", 0, "Spielschein generieren"},
        {2000, 0, "GenerateSub", 1, "Spielschein generieren (mit Standardspielen)"},
        {2000, 0, "GenerateSub", 3, "Spielschein generieren (mit häufigsten Kombinationen)"},
        {2000, 0, "GenerateSub", 5, "Spiel Löschen"},
        {4000, 0, "CompareSub", 0, "Ziehungsvergleich"},
        {4000, 0, "CompareSub", 1, "Ziehungsvergleich (für alle Scheine/Systeme)"},
        {4000, 0, "CompareSub", 2, "Ziehungsvergleich (für eigene Systeme)"},
        {4000, 0, "CompareSub", 3, "Ziehungsvergleich (für Standard-Spiele)"},
        {4000, 20, "CompareSubres", 1, "Ergebnisanalyse (nur für Gewinnspiele)"},
        {6000, 10, "ConvertSub", 3, "MS-EXCEL CVS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Group and offset are set again in each round because EndMenuCommand clears both.
        core::state().CommandGroup = c.group;
        core::state().CommandId = c.offset;
        BeginMenuCommand(QString::fromUtf8(c.menu), c.index);
        EXPECT_EQ(core::state().CommandTitle, QString::fromUtf8(c.title));
        EndMenuCommand();
    }
    // Outside the groups 2000 and 4000 nothing is merged, even for a "..., " caption.
    core::state().CommandGroup = 5000;
    core::state().CommandId = 0;
    // The name is fetched from the menu table here; the other cases pass it as text.
    BeginMenuCommand(findMenu("GenerateSub")->name, 1);
    EXPECT_EQ(core::state().CommandTitle, "..., mit Standardspielen");
    EndMenuCommand();
}

TEST(CommandFrame, TimeHelpContextAndFlags) {
    test::TestPlatform tp;
    // The seconds are there to show that they are cut, not rounded: 9:05:42 becomes "09:05".
    tp.clock().set(QDateTime(QDate(2026, 12, 21), QTime(9, 5, 42)));
    core::state().CommandGroup = 4000;
    BeginMenuCommand("CompareSub", 5);
    EXPECT_EQ(core::state().CommandId, 4006);
    EXPECT_EQ(core::state().CommandTime, "09:05");
    // The help context is simply the command id.
    EXPECT_EQ(core::state().CommandHelpContext, 4006);
    EXPECT_TRUE(core::state().QuotenEditCommand);
    EXPECT_TRUE(core::state().DrawEvaluationMode);
    EXPECT_EQ(core::state().OutputWindowDepth, 1);
    // Output levels count from 1, so the title of the first level stands at index 1.
    EXPECT_EQ(core::state().OutputWindowTitles.value(1), "Gewinnquoten bearbeiten");
    EndMenuCommand();
    // The end at the main window closes the command.
    EXPECT_EQ(core::state().OutputWindowDepth, 0);
    EXPECT_EQ(core::state().CommandId, 0);
    EXPECT_EQ(core::state().CommandGroup, 0);
    EXPECT_FALSE(core::state().QuotenEditCommand);
    EXPECT_TRUE(core::state().CaptionRefreshPending);
}

// Fills the state with leftovers, starts a command and checks that BeginMenuCommand has put the
// values in order. c and core::state() are the same object; the test uses both spellings.
TEST(CommandFrame, PerCommandStateIsReset) {
    test::TestPlatform tp;
    core::State& c = core::state();
    c.ContinueFlag = 0;
    c.BreakFlag = -1;
    c.AbortRequested = -1;
    c.ControlsUpdating = true;
    // Game type, form and ticket number are the user's selection and not leftovers: the range of
    // the run is taken from them.
    c.GameType = 2;
    c.GameForm = 3;
    c.TicketNumberText = " 7";
    core::state().TicketCount = 9;
    core::state().StakeFactor = 3;
    core::state().PrinterReady = false;
    core::state().OutputLineCapacity = 12;
    core::state().PermanentTip = true;
    core::state().ScreenPageLines = 24;
    core::state().CommandGroup = 4000;
    BeginMenuCommand("CompareSub", 1);
    EXPECT_EQ(c.ContinueFlag, -1);
    EXPECT_EQ(c.BreakFlag, 0);
    EXPECT_EQ(c.AbortRequested, 0);
    EXPECT_FALSE(c.ControlsUpdating);
    EXPECT_EQ(core::state().RunFirstGameType, 2);
    EXPECT_EQ(core::state().RunLastGameType, 2);
    EXPECT_EQ(core::state().RunFirstGameForm, 3);
    // The ticket number comes from the text " 7", so its leading blank must not disturb the
    // conversion.
    EXPECT_EQ(core::state().RunLastTicket, 7);
    EXPECT_EQ(core::state().TicketCount, 1);
    EXPECT_EQ(core::state().StakeFactor, 1);
    EXPECT_TRUE(core::state().PrinterReady);
    // -1 replaces the 12 left over from before, so an old line capacity cannot limit the new
    // command.
    EXPECT_EQ(core::state().OutputLineCapacity, -1);
    EXPECT_FALSE(core::state().PermanentTip);
    EXPECT_EQ(core::state().PageLastLine, core::state().ScreenPageLines);  // of the window just set up
    EXPECT_TRUE(core::state().AllTicketsOption);
    EXPECT_TRUE(core::state().ShowWins);
    EndMenuCommand();

    // A win analysis starts without the win display; "nur für Gewinnspiele" without all tickets.
    core::state().CommandGroup = 4000;
    // Offset 20 with index 2 makes this command 4023, and index 1 below makes it 4022. The two
    // switch off different options, so each needs its own start.
    core::state().CommandId = 20;
    BeginMenuCommand("CompareSubres", 2);
    EXPECT_FALSE(core::state().ShowWins);
    EndMenuCommand();
    core::state().CommandGroup = 4000;
    core::state().CommandId = 20;
    BeginMenuCommand("CompareSubres", 1);
    EXPECT_FALSE(core::state().AllTicketsOption);
    EndMenuCommand();
}

TEST(CommandFrame, TheLastCommandsSystemFileFlagsDoNotCarryOver) {
    test::TestPlatform tp;
    numaris::installSlots();
    // A print run counted its lottery numbers downwards and a binary system file was open.
    systems::state().LosNumberCountStep = -1;
    systems::state().BinaryFormat = true;
    core::state().CommandGroup = 4000;
    BeginMenuCommand("CompareSub", 0);
    // Both values live in the systems state, so a reset confined to core::State would leave them
    // standing.
    EXPECT_EQ(systems::state().LosNumberCountStep, 0);
    EXPECT_FALSE(systems::state().BinaryFormat);
    EndMenuCommand();
}

TEST(CommandFrame, EveryCommandStartsAtTheStartWeek) {
    test::TestPlatform tp;
    numaris::installSlots();
    core::State& c = core::state();
    // The start: today (Saturday 19.12.2026) gives the start week 51/126.
    c.TodayText = "19.12.26";
    // Turns TodayText into week and year, both as numbers and as digits. Years count from 1900, so
    // 2026 is 126.
    core::ConvertDrawDate(-1);
    // The start week is kept apart from the current week, in four fields of its own. They are the
    // source from which BeginMenuCommand restores the current one.
    c.StartDrawWeek = c.CurrentWeekNumber;
    c.StartDrawYear = c.CurrentWeekYear;
    c.StartDrawWeekText = c.CurrentWeekDigits;
    c.StartDrawYearText = c.CurrentYearDigits;
    ASSERT_EQ(c.StartDrawWeek, 51);
    ASSERT_EQ(c.StartDrawYear, 126);

    // A previous command moved the week on.
    c.CurrentWeekNumber = 3;
    // All five fields for the current week are moved, so one that is not restored would stand out.
    c.CurrentWeekYear = 127;
    c.CurrentWeekDigits = " 3";
    c.CurrentYearDigits = "127";
    c.CurrentWeekText = "3/127";
    core::state().CommandGroup = 4000;
    BeginMenuCommand("CompareSub", 0);
    EXPECT_EQ(c.CurrentWeekNumber, 51);
    EXPECT_EQ(c.CurrentWeekYear, 126);
    // The combined text shows the year with two digits, whereas CurrentYearDigits keeps all three.
    EXPECT_EQ(c.CurrentWeekText, "51/26");
    EXPECT_EQ(c.CurrentWeekDigits, "51");
    EXPECT_EQ(c.CurrentYearDigits, "126");
    EndMenuCommand();

    // A one-digit week loses its leading blank in the text only.
    c.TodayText = "07.02.26";
    core::ConvertDrawDate(-1);
    // Only the week is copied this time: both dates lie in 2026, so the start year from above
    // still holds.
    c.StartDrawWeek = c.CurrentWeekNumber;
    c.StartDrawWeekText = c.CurrentWeekDigits;
    c.CurrentWeekText = "9/126";
    c.CurrentWeekDigits = " 9";
    core::state().CommandGroup = 4000;
    BeginMenuCommand("CompareSub", 0);
    EXPECT_EQ(c.CurrentWeekText, "6/26");
    EXPECT_EQ(c.CurrentWeekDigits, " 6");
    EXPECT_EQ(c.CurrentWeekNumber, 6);
    EndMenuCommand();
}

// With SysParamFullDialog set, BeginMenuCommand still works out id, title, time and help context
// but returns without opening an output level or resetting the run. BreakFlag and TicketCount
// therefore keep the values given here.
TEST(CommandFrame, FullParameterDialogGetsNoLevelAndNoReset) {
    test::TestPlatform tp;
    core::state().SysParamFullDialog = true;
    core::state().BreakFlag = -1;
    core::state().TicketCount = 5;
    core::state().CommandGroup = 2000;
    BeginMenuCommand("GenerateSub", 12);
    EXPECT_EQ(core::state().CommandId, 2013);
    EXPECT_EQ(core::state().CommandTitle, "Generierungsfilter bearbeiten");
    // No clock is set in this test, so the time is the one a new TestPlatform starts with.
    EXPECT_EQ(core::state().CommandTime, "10:00");
    EXPECT_EQ(core::state().CommandHelpContext, 2013);
    // No level was opened, so the test ends without EndMenuCommand, which would take one away.
    EXPECT_EQ(core::state().OutputWindowDepth, 0);
    EXPECT_EQ(core::state().BreakFlag, -1);
    EXPECT_EQ(core::state().TicketCount, 5);
}

// Each BeginMenuCommand adds one output level and each EndMenuCommand removes one, so the calls
// must come in pairs even when a command starts another.
TEST(CommandFrame, NestedCommandsPopTheirOwnLevels) {
    test::TestPlatform tp;
    core::state().CommandGroup = 4000;
    BeginMenuCommand("CompareSub", 0);
    // A worker starts a command under another item.
    core::state().CommandGroup = 6000;
    // CommandId still holds 4001 from the outer command and would be taken for a sub-menu offset.
    core::state().CommandId = 0;
    BeginMenuCommand("BearbeitenSub", 0);
    EXPECT_EQ(core::state().OutputWindowDepth, 2);
    EXPECT_EQ(core::state().CommandId, 6001);
    EndMenuCommand();
    EXPECT_EQ(core::state().OutputWindowDepth, 1);
    // The outer command does not get its id back: its level is open again, but CommandId stays 0.
    // Code that needs the id after a nested command has to keep a copy.
    EXPECT_EQ(core::state().CommandId, 0);  // every pop ends the command id
    EndMenuCommand();
    EXPECT_EQ(core::state().CommandId, 0);
}

// One way through the menus and where it must end. The click on the menu bar sets the command
// group, and id is the CommandId the worker has to see while it runs, not what is left afterwards.
struct RouteCase {
    int16_t topLevel;  // menu bar index opened first, -1 = none
    const char* menu;
    int16_t index;
    const char* worker;
    int16_t id;
};

// Each row opens a menu, runs an item and proves that the right worker started under the right id.
// Most of the workers really run, so a scripted answer is queued for their first prompt and serves
// as the proof; the parameter dialog is proved by the log of worker calls instead.
TEST(CommandFrame, MenuItemsReachTheirWorkers) {
    // The menu click gives only the group; the sub-menu offset is added on the way, as 4001 and
    // 4018 show after the same click. Ids need not follow the index: in "Zahlungsverkehr" item 0
    // is 6010 and item 6 is 6004. Two menus may also share an id, as with 6001.
    const RouteCase cases[] = {
        {1, "GenerateSub", 3, "RunTicketCommand", 2004},
        {-1, "GenerateSub", 0, "RunTicketCommand", 2002},  // no group set: 2002, not 2001
        {1, "GenerateSub", 8, "RunTicketCommand", 2009},
        {1, "GenerateSub", 12, "ShowSystemParameters", 2013},
        {1, "GenerateSub", 13, "WeekInput", 2014},  // the back-test's run dialog
        {2, "DruckenSub", 0, "RunTicketCommand", 3001},
        {3, "CompareSub", 0, "RunDrawComparison", 4001},
        {3, "CompareSub", 7, "RunDrawComparison", 4008},
        {3, "CompareSublis", 7, "RunResultAnalysis", 4018},
        {3, "CompareSubres", 1, "RunResultAnalysis", 4022},
        {4, "StatistikSub", 0, "ShowDrawStatistics", 5001},
        {4, "StatistikSub", 3, "WeekInput", 5004},   // the partner analysis asks for its period
        {4, "StatistikSub", 12, "WeekInput", 5013},  // the distribution report asks for its period
        {4, "StatistikSub", 15, "CalcPerformanceTable", 5016},
        {5, "BearbeitenSub", 0, "SelectTicket", 6001},
        {5, "BearbeitenSub", 1, "ShowTicketList", 6002},
        {5, "BearbeitenSub", 3, "ShowTicketList", 6004},
        {5, "BearbeitenSubSub", 2, "EditOwnSystem", 6013},
        {5, "ConvertSub", 1, "ConvertForeignSystem", 6023},
        {5, "HalvoAutoFilter", 4, "HalvoFiltering", 6029},
        {6, "Partnershipsub", 0, "SelectTicket", 6001},
        {6, "Partnershipsub", 2, "SelectTicket", 6003},
        {6, "Zahlungsverkehr", 0, "RunCollection", 6010},
        {6, "Zahlungsverkehr", 6, "RunCollection", 6004},
        {7, "SysparamSub", 0, "ShowSystemParameters", 8001},
        {7, "SysparamSub", 1, "ShowPrinterSetup", 8002},
        {8, "SaveRestore", 1, "RunBackup", 9002},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.menu << " " << c.index);
        // Created inside the loop so that each row has its own queue of expected prompts, and an
        // answer left over from one row cannot satisfy the next.
        test::TestPlatform tp;
        core::state().GameSelected = true;          // no quick selection
        core::state().DrawHistoryAvailable = true;  // the filter test needs the history
        // The ticket files stay as set here (opening them would find no history).
        shell::frameHooks().OpenTicketFiles = [](int16_t) {};
        if (QString::fromUtf8(c.worker) == QStringLiteral("ShowSystemParameters"))
            test::expectSystemParameters(tp);
        // The ticket switch is no stand-in: its number dialog shows that it runs, and for which command.
        int16_t switchId = 0;
        // Nor is the week dialog: it shows that the command asks for its weeks, and which command.
        const bool weekDialog = QString::fromUtf8(c.worker) == QStringLiteral("WeekInput");
        // The answer has to be queued before RunMenuItem, which returns only after the worker has
        // finished. The handler notes CommandId while the dialog is open, because the end of the
        // command sets it back to 0.
        if (weekDialog)
            tp.interaction().expectDialog(QStringLiteral("WeekInput"), [&switchId](const platform::Prompt&) {
                switchId = core::state().CommandId;
                return platform::Reply{};
            });
        // These three workers all start by asking for the ticket number, so one scripted dialog
        // serves them.
        const bool ticketSwitch = QString::fromUtf8(c.worker) == QStringLiteral("SelectTicket") ||
                                  QString::fromUtf8(c.worker) == QStringLiteral("ShowTicketList") ||
                                  QString::fromUtf8(c.worker) == QStringLiteral("RunCollection");
        if (ticketSwitch)
            tp.interaction().expectDialog("ScheinNummer", [&switchId](const platform::Prompt& p) {
                switchId = core::state().CommandId;
                // any_cast throws when the context holds another type, so the cast also proves
                // that the expected form is asking. Leaving by esc ends the command without a
                // ticket number.
                std::any_cast<tickets::TicketNumberForm*>(p.context)->esc();
                return platform::Reply{};
            });
        // The statistics display is no stand-in: without statistics it says so.
        const bool statisticsDisplay = QString::fromUtf8(c.worker) == QStringLiteral("ShowDrawStatistics");
        if (statisticsDisplay)
            tp.interaction().expectMessage(QString(), QString::fromUtf8("Keine Ziehungsstatistik verfügbar!"),
                                           0);
        // Nor are the own-system editor and the performance table: their file dialog shows them.
        const bool ownSystem = QString::fromUtf8(c.worker) == QStringLiteral("EditOwnSystem") ||
                               QString::fromUtf8(c.worker) == QStringLiteral("CalcPerformanceTable") ||
                               QString::fromUtf8(c.worker) == QStringLiteral("ConvertForeignSystem");
        if (ownSystem) {
            // The dialog name is the same for the three workers, so only the id noted here tells
            // which command opened it.
            tp.interaction().expectDialog("GetFiles", [&switchId](const platform::Prompt& p) {
                switchId = core::state().CommandId;
                std::any_cast<systems::FileDialogController*>(p.context)->escClick();
                return platform::Reply{};
            });
        }
        // Nor is the backup: its folder dialog shows it, and for which command.
        const bool backupRun = QString::fromUtf8(c.worker) == QStringLiteral("RunBackup");
        if (backupRun)
            tp.interaction().expectDialog("BackupForm", [&switchId](const platform::Prompt& p) {
                switchId = core::state().CommandId;
                std::any_cast<backup::BackupForm*>(p.context)->escClick();
                return platform::Reply{};
            });
        // Nor are the draw comparison and the result analysis: their first question shows them, and
        // for which command (the payout list says that the payouts are missing, the analysis asks for
        // its period).
        const bool analysis = QString::fromUtf8(c.worker) == QStringLiteral("RunResultAnalysis");
        const bool comparison =
            QString::fromUtf8(c.worker) == QStringLiteral("RunDrawComparison") || analysis;
        // Only the analysis with id 4022 opens with a dialog; the other comparison rows, including
        // 4018, start with a message. A prompt of the wrong kind fails the row.
        if (comparison)
            tp.interaction().expect(
                analysis && c.id == 4022 ? platform::PromptKind::Dialog : platform::PromptKind::Message,
                [&switchId](const platform::Prompt& p) {
                    switchId = core::state().CommandId;
                    // Picks the last button by its position, so three buttons give index 2 and a
                    // prompt without buttons gives -1.
                    return platform::Reply{int(p.buttons.size()) - 1, {}, false};
                });
        // Nor is the printer set-up: its dialog shows it, and for which command.
        const bool printerSetup = QString::fromUtf8(c.worker) == QStringLiteral("ShowPrinterSetup");
        if (printerSetup) {
            ASSERT_TRUE(test::writeWinPar(test::countryWinParRecord(10)));
            tp.interaction().expectDialog("PrinterFormStandard", [&switchId](const platform::Prompt& p) {
                switchId = core::state().CommandId;
                std::any_cast<printing::ListPrinterForm*>(p.context)->esc();
                return platform::Reply{};
            });
        }
        // Nor is the ticket run: without a stored week its first question says that the week
        // entered becomes the start week, and for which command it asks; the standard games open
        // in the number grid.
        const bool ticketRun = QString::fromUtf8(c.worker) == QStringLiteral("RunTicketCommand");
        if (ticketRun)
            tp.interaction().expect(
                c.id == 2009 ? platform::PromptKind::Dialog : platform::PromptKind::Message,
                [&switchId](const platform::Prompt& p) {
                    // As with the other workers, the id has to be caught during the prompt.
                    switchId = core::state().CommandId;
                    return platform::Reply{int(p.buttons.size()) - 1, {}, false};
                });
        // Nor is the Halvo filtering: without its values it says so.
        const bool halvo = QString::fromUtf8(c.worker) == QStringLiteral("HalvoFiltering");
        if (halvo) tp.interaction().expectMessage("HINWEIS", "nicht vorhanden!", 0);
        // The row with -1 skips the click, so no group is set when its item runs; that is the case
        // in which item 0 gets 2002.
        if (c.topLevel >= 0) TopLevel_Click(c.topLevel);
        RunMenuItem(QString::fromUtf8(c.menu), c.index);
        // The scripted message notes no id, so this row proves only that the notice appeared and
        // that the output level was closed again.
        if (halvo) {
            EXPECT_TRUE(tp.interaction().allConsumed());
            EXPECT_EQ(core::state().OutputWindowDepth, 0);
            continue;
        }
        if (statisticsDisplay) {
            EXPECT_TRUE(tp.interaction().allConsumed());
            EXPECT_EQ(core::state().OutputWindowDepth, 0);
            continue;
        }
        // For these workers the prompt is the proof: it was asked, it was asked under the right
        // id, and the command closed its output level. A switchId still at 0 means that the
        // handler never ran. Only the ShowSystemParameters rows go on to the checks below.
        if (ticketSwitch || ownSystem || comparison || backupRun || weekDialog || printerSetup || ticketRun) {
            EXPECT_TRUE(tp.interaction().allConsumed());
            EXPECT_EQ(switchId, c.id);
            EXPECT_EQ(core::state().OutputWindowDepth, 0);
            continue;
        }
        // ASSERT leaves the test at once, so the entry read next is certain to exist.
        ASSERT_EQ(workerCalls().size(), 1u) << standInWorkers().join(", ").toStdString();
        EXPECT_EQ(workerCalls()[0].worker, QString::fromUtf8(c.worker));
        if (c.id != 0) {
            EXPECT_EQ(workerCalls()[0].commandId, c.id);
        }
        EXPECT_EQ(core::state().OutputWindowDepth, 0);
        if (c.id != 1009 && c.id != 0) {
            EXPECT_EQ(core::state().CommandId, 0);
        }
        // A beep is the sign of a refused command, so there must be none here.
        EXPECT_EQ(tp.beeper().count(), 0);
    }
}

TEST(CommandFrame, HtmlTitleNamesTheCountry) {
    test::TestPlatform tp;
    // The export itself runs: without its folders it says so, inside its command.
    QString title;
    int16_t id = 0;
    bool exporting = false;
    // Title, id and export flag are copied while the message is open, since that is when the
    // command is still running. Checked after RunMenuItem, the flag would already be off.
    tp.interaction().expect(platform::PromptKind::Message, [&](const platform::Prompt& p) {
        EXPECT_EQ(p.title, "FEHLER");
        title = core::state().CommandTitle;
        id = core::state().CommandId;
        exporting = core::state().HtmlExportCommand;
        return platform::Reply{0, {}, false};
    });
    // Opens the group 10000, in which index 2 becomes 10003.
    TopLevel_Click(9);
    RunMenuItem("HtmlSub", 2);
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(title, "Html-Formulare: Österreich");
    EXPECT_EQ(id, 10003);
    EXPECT_TRUE(exporting);
    // Together with the copy taken during the message, this shows that the flag is on for just the
    // length of the command.
    EXPECT_FALSE(core::state().HtmlExportCommand);
}

// Starts commands by their number alone, without a menu click. Known ids must reach the same
// workers as the menu items do; unknown ones must beep and leave nothing behind.
TEST(CommandFrame, RunById) {
    // For 8001 the modifiers choose the argument: 0 to 4 give 0, 2, 3, 5 and 4, so the order is
    // not regular. 5 and 7 have no meaning and are refused like an unknown id. The argument is
    // compared only in rows that reach the check of the worker log at the end.
    struct Case {
        int16_t id;
        int16_t modifiers;
        const char* worker;  // nullptr: beeps, runs nothing
        int16_t argument;
    } cases[] = {
        {4001, 0, "RunDrawComparison", 0},
        {4018, 0, "RunResultAnalysis", 0},
        {6013, 0, "EditOwnSystem", 2},
        {6011, 0, "ListTicketSystems", 0},
        {8001, 0, "ShowSystemParameters", 0},
        {8001, 1, "ShowSystemParameters", 2},
        {8001, 2, "ShowSystemParameters", 3},
        {8001, 3, "ShowSystemParameters", 5},
        {8001, 4, "ShowSystemParameters", 4},
        {8001, 5, nullptr, 0},
        {8001, 7, nullptr, 0},
        {4005, 0, nullptr, 0},
        {4010, 0, nullptr, 0},
        {7001, 0, nullptr, 0},
        {12000, 0, nullptr, 0},
        {0, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " mods " << c.modifiers);
        test::TestPlatform tp;
        core::state().GameSelected = true;
        if (c.worker && QString::fromUtf8(c.worker) == QStringLiteral("ShowSystemParameters"))
            test::expectSystemParameters(tp);
        // The own-system editor and the management list are no stand-ins: the file dialog and the
        // notice that no ticket holds a system show that they ran, and for which command; so does the
        // draw comparison's first question.
        const QString worker = c.worker ? QString::fromUtf8(c.worker) : QString();
        // Stays 0 until a prompt is answered, so a worker that never asks fails the comparison
        // with the id.
        int16_t seenId = 0;
        if (worker == QStringLiteral("EditOwnSystem"))
            tp.interaction().expectDialog("GetFiles", [&seenId](const platform::Prompt& p) {
                seenId = core::state().CommandId;
                std::any_cast<systems::FileDialogController*>(p.context)->escClick();
                return platform::Reply{};
            });
        if (worker == QStringLiteral("ListTicketSystems"))
            tp.interaction().expect(platform::PromptKind::Message, [&seenId](const platform::Prompt& p) {
                EXPECT_TRUE(p.lines.join(' ').contains("Keine eigenen Systeme"))
                    << p.lines.join(' ').toStdString();
                seenId = core::state().CommandId;
                return platform::Reply{0, {}, true};
            });
        // Both workers can share a plain message here because 4022, which opens with a dialog, is
        // not among the rows.
        const bool comparison =
            worker == QStringLiteral("RunDrawComparison") || worker == QStringLiteral("RunResultAnalysis");
        if (comparison)
            tp.interaction().expect(platform::PromptKind::Message, [&seenId](const platform::Prompt& p) {
                seenId = core::state().CommandId;
                return platform::Reply{int(p.buttons.size()) - 1, {}, false};
            });
        // Runs the command to its end, prompts included, so the answers must have been queued
        // above.
        RunCommandById(c.id, c.modifiers);
        if (comparison) {
            EXPECT_TRUE(tp.interaction().allConsumed());
            EXPECT_EQ(seenId, c.id);
            continue;
        }
        // The prompt stands in for the worker log again, and the output level must be closed even
        // though the worker was left early.
        if (worker == QStringLiteral("EditOwnSystem") || worker == QStringLiteral("ListTicketSystems")) {
            EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
            EXPECT_EQ(seenId, c.id);
            EXPECT_EQ(core::state().OutputWindowDepth, 0);
            continue;
        }
        if (c.worker) {
            // Exactly one call is expected; a second would mean that the id was dispatched twice.
            ASSERT_EQ(workerCalls().size(), 1u);
            EXPECT_EQ(workerCalls()[0].worker, QString::fromUtf8(c.worker));
            EXPECT_EQ(workerCalls()[0].argument, c.argument);
            EXPECT_EQ(tp.beeper().count(), 0);
        } else {
            // A refused id must stop before the frame is set up: no worker, one beep and no output
            // level left open.
            EXPECT_TRUE(workerCalls().empty());
            EXPECT_EQ(tp.beeper().count(), 1);
            EXPECT_EQ(core::state().OutputWindowDepth, 0);
        }
    }
}

// With the sound off the refusal is silent, so the return value false is what tells the caller
// that 4005 ran nothing.
TEST(CommandFrame, BeepOnlyWhenSwitchedOn) {
    test::TestPlatform tp;
    core::state().BeepOn = false;
    EXPECT_FALSE(RunCommandById(4005));
    EXPECT_EQ(tp.beeper().count(), 0);
}

}  // namespace
}  // namespace numaris::shell
