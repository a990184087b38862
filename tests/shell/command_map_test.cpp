#include "shell/command_map.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPoint>
#include <QTemporaryDir>

#include "backup/backup_form.h"
#include "core/color_settings.h"
#include "core/quick_select.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "runtime/vb.h"
#include "shell/main_window_controller.h"
#include "shell/menu_handlers.h"
#include "shell/state.h"
#include "support/sysparam_script.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"
#include "syndicate/state.h"
#include "systems/catalogue_setup.h"
#include "systems/file_dialog.h"
#include "systems/state.h"
#include "tickets/state.h"
#include "tickets/ticket_number_form.h"

namespace numaris::shell {
namespace {

TEST(SyndicateCommands, SwitchingStaysOnTheNewTicketListingReturns) {
    for (int16_t index : {0, 3}) {
        SCOPED_TRACE(index);
        test::TestPlatform tp;
        core::State& c = core::state();
        c.GameSelected = true;
        c.TicketFolder = "00007\\";
        c.TicketNumberText = " 7";
        c.GameForm = 2;
        c.GameType = 1;
        // The worker makes ticket 12 current (the switch while its number dialog is open).
        const auto toTicket12 = [] {
            core::state().TicketFolder = "00012\\";
            core::state().TicketNumberText = " 12";
            core::state().GameForm = 1;
        };
        // Both ask for the number; the dialog is left while ticket 12 is current.
        tp.interaction().expectDialog("ScheinNummer", [toTicket12](const platform::Prompt& p) {
            toTicket12();
            std::any_cast<tickets::TicketNumberForm*>(p.context)->esc();
            return platform::Reply{};
        });
        TopLevel_Click(6);
        RunMenuItem("Partnershipsub", index);
        EXPECT_EQ(c.TicketFolder, index == 0 ? "00012\\" : "00007\\");
        EXPECT_EQ(c.GameForm, 2);  // the game always comes back
        EXPECT_FALSE(core::state().SyndicateCommand);
        EXPECT_TRUE(c.OutsideSyndicateCommand);
        EXPECT_TRUE(c.TicketLevel);
        EXPECT_EQ(c.ContinueFlag, -1);
    }
}

TEST(SyndicateCommands, OpenPaymentsListAsCommand6004) {
    test::TestPlatform tp;
    core::state().GameSelected = true;
    int16_t idAtWork = 0;
    bool listAtWork = false;
    bool cancelAtWork = false;
    // The run asks for the syndicate first: its number dialog shows the command it runs for.
    const auto atNumber = [&](const platform::Prompt& p) {
        idAtWork = core::state().CommandId;
        listAtWork = core::state().ListRequest;
        cancelAtWork = syndicate::serviceState().CancelChargeCommand;
        std::any_cast<tickets::TicketNumberForm*>(p.context)->esc();
        return platform::Reply{};
    };
    TopLevel_Click(6);
    tp.interaction().expectDialog("ScheinNummer", atNumber);
    RunMenuItem("Zahlungsverkehr", 6);
    EXPECT_EQ(idAtWork, 6004);
    EXPECT_TRUE(listAtWork);
    EXPECT_FALSE(core::state().ListRequest);  // cleared at the end
    EXPECT_FALSE(commandMap().OpenPaymentsCommand);
    EXPECT_FALSE(core::state().PaymentCommand);
    // Collecting contributions runs as the payment it began as.
    tp.interaction().expectDialog("ScheinNummer", atNumber);
    RunMenuItem("Zahlungsverkehr", 0);
    EXPECT_EQ(idAtWork, 6010);
    EXPECT_FALSE(listAtWork);
    EXPECT_FALSE(cancelAtWork);
    // The cancellation is one mode: the member file's booking sees it while the command runs.
    tp.interaction().expectDialog("ScheinNummer", atNumber);
    RunMenuItem("Zahlungsverkehr", 4);
    EXPECT_TRUE(cancelAtWork);
    EXPECT_FALSE(syndicate::serviceState().CancelChargeCommand);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
}

TEST(SyndicateCommands, MemberCommandsNeedMembersAndShares) {
    test::TestPlatform tp;
    core::state().GameSelected = true;
    core::state().TicketFolder = "00003\\";
    // Changing members needs the syndicate's total shares first.
    tp.interaction().expectMessage("HINWEIS", "Gesamtanteile", 0);
    RunMenuItem("Partnershipsub", 11);
    EXPECT_TRUE(workerCalls().empty());
    // Deleting members of a syndicate without members: the notice, no worker.
    tp.interaction().expectMessage("HINWEIS", "Noch kein", 0);
    RunMenuItem("Partnershipsub", 12);
    EXPECT_TRUE(workerCalls().empty());
    EXPECT_FALSE(tickets::state().MemberMode);
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_EQ(core::state().BreakFlag, 0);
    // Opening the payment sub-menu runs nothing.
    RunMenuItem("Partnershipsub", 9);
    EXPECT_TRUE(workerCalls().empty());
}

TEST(MenuCommands, WorkersRunOnlyWhereTheirConditionsHold) {
    test::TestPlatform tp;
    core::State& c = core::state();
    c.GameSelected = true;
    // The filter test needs the draw history.
    TopLevel_Click(1);
    RunMenuItem("GenerateSub", 13);
    EXPECT_TRUE(workerCalls().empty());
    // Called from the generation run, the filter page opens inside the running command.
    core::state().FilterEditFromRun = true;
    core::state().CommandId = 2001;
    test::expectSystemParameters(tp);
    RunMenuItem("GenerateSub", 12);
    ASSERT_EQ(workerCalls().size(), 1u);
    EXPECT_EQ(workerCalls()[0].worker, "ShowSystemParameters");
    EXPECT_EQ(workerCalls()[0].commandId, 2001);
    EXPECT_FALSE(core::state().FilterEditFromRun);
    // The Halvo filter sizes.
    standInLog().clear();
    tp.interaction().expectMessage("HINWEIS", "nicht vorhanden!", 0);
    RunMenuItem("HalvoAutoFilter", 4);
    EXPECT_EQ(commandMap().HalvoPoolSize, 9);
    EXPECT_EQ(commandMap().HalvoPickSize, 4);
    EXPECT_TRUE(c.NotHalvoSystem);
    // The backup keeps the menu help as it was, also when its folder dialog is cancelled.
    c.MenuHelp = true;
    tp.interaction().expectDialog("BackupForm", [](const platform::Prompt& p) {
        std::any_cast<backup::BackupForm*>(p.context)->escClick();
        return platform::Reply{};
    });
    RunMenuItem("SaveRestore", 0);
    EXPECT_TRUE(c.MenuHelp);
    EXPECT_EQ(core::state().SaveRestoreChoice, 0);
    EXPECT_EQ(c.ContinueFlag, -1);
}

TEST(MenuCommands, DeletingADrawAsksWithoutTheSystemColumn) {
    test::TestPlatform tp;
    bool systemsShown = true;
    // The quick selection is left with Esc each time.
    auto quickSelect = [&] {
        tp.interaction().expectDialog(QString::fromLatin1(core::QuickGameSelectController::kDialogName),
                                      [&](const platform::Prompt& p) {
                                          auto* form =
                                              std::any_cast<core::QuickGameSelectController*>(p.context);
                                          systemsShown = form->systemColumnVisible;
                                          return platform::Reply{};
                                      });
    };
    TopLevel_Click(3);
    quickSelect();
    RunMenuItem("CompareSub", 7);
    EXPECT_FALSE(systemsShown);
    quickSelect();
    RunMenuItem("CompareSub", 0);
    EXPECT_TRUE(systemsShown);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_TRUE(workerCalls().empty());
}

}  // namespace
}  // namespace numaris::shell

namespace numaris::shell {
namespace {

TEST(ToolBarPopups, OfferTheirItemsBelowTheButtonAndRunTheChoice) {
    test::TestPlatform tp;
    core::state().GameSelected = true;
    core::state().DrawHistoryAvailable = true;
    // The ticket files stay as set here (opening them would find no history).
    frameHooks().OpenTicketFiles = [](int16_t) {};
    MainWindowController mc;
    mc.load();
    mc.LayoutToolBar();
    platform::Prompt seen;
    tp.interaction().expect(platform::PromptKind::Popup, [&seen](const platform::Prompt& p) {
        seen = p;
        platform::Reply r;
        r.value = 3;  // "&Partnerzahlenanalyse"
        return r;
    });
    // The partner analysis asks for its period first; Esc ends it.
    int16_t askedFor = 0;
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [&askedFor](const platform::Prompt&) {
        askedFor = core::state().CommandId;
        return platform::Reply{};
    });
    mc.toolMouseDown(ToolButton::Statistik, 1);
    mc.runToolClick(ToolButton::Statistik);
    EXPECT_EQ(seen.name, "StatistikSub");
    EXPECT_EQ(seen.lines.value(0), "&Partnerzahlenanalyse");  // the first three items are left out
    EXPECT_EQ(seen.value.toPoint(), QPoint(mc.place(ToolButton::Statistik).left, rt::CInt(495 * 1.1)));
    EXPECT_TRUE(workerCalls().empty());
    EXPECT_EQ(askedFor, 5004);
    // Closed without a choice: nothing runs.
    standInLog().clear();
    tp.interaction().expect(platform::PromptKind::Popup,
                            [](const platform::Prompt&) { return platform::Reply{}; });
    mc.toolMouseDown(ToolButton::Group, 0);
    mc.runToolClick(ToolButton::Group);
    EXPECT_TRUE(workerCalls().empty());
    // An answer that was not offered is refused.
    tp.interaction().expect(platform::PromptKind::Popup, [](const platform::Prompt&) {
        platform::Reply r;
        r.value = 12;  // a members item, not in the syndicate pop-up 0..7
        return r;
    });
    mc.toolMouseDown(ToolButton::Group, 0);
    mc.runToolClick(ToolButton::Group);
    EXPECT_TRUE(workerCalls().empty());
}

// Ctrl on the statistics button runs 5002 as the menu item "Ziehungsstatistik &aktualisieren" does:
// both reach the period dialog of the update under command 5002.
TEST(ToolBarPopups, CtrlOnTheStatisticsButtonRunsTheUpdateAsTheMenuDoes) {
    std::vector<StandInCall> seen[2];
    for (int route = 0; route < 2; ++route) {
        test::TestPlatform tp;
        core::state().GameSelected = true;
        core::state().DrawHistoryAvailable = true;
        // The period dialog of the update, and the command it was asked for.
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [&seen, route](const platform::Prompt& p) {
            seen[route].push_back(
                {QStringLiteral("WeekInput"), 0, core::state().CommandId, core::state().CommandTitle});
            (void)p;
            return platform::Reply{};
        });
        if (route == 0) {
            MainWindowController mc;
            mc.load();
            mc.LayoutToolBar();
            mc.toolMouseDown(ToolButton::Statistik, 2);
            mc.runToolClick(ToolButton::Statistik);
        } else {
            TopLevel_Click(4);
            RunMenuItem("StatistikSub", 1);
        }
        EXPECT_TRUE(tp.interaction().allConsumed()) << route;
        EXPECT_TRUE(workerCalls().empty()) << route;
        EXPECT_EQ(core::state().OutputWindowDepth, 0);
    }
    ASSERT_EQ(seen[0].size(), 1u);
    ASSERT_EQ(seen[1].size(), 1u);
    for (const auto& calls : seen) {
        EXPECT_EQ(calls[0].worker, QStringLiteral("WeekInput"));
        EXPECT_EQ(calls[0].commandId, 5002);
    }
    EXPECT_EQ(seen[0][0].commandTitle, seen[1][0].commandTitle);
}

}  // namespace
}  // namespace numaris::shell

namespace numaris::shell {
namespace {

TEST(MenuCommands, SelectionAnalysisRunsUnderItsTitleWithoutAFrame) {
    test::TestPlatform tp;
    State& s = state();
    core::state().CommandTitle = "Eigene Systeme bearbeiten";
    core::state().HeadLines[1] = "Zeile eins";
    s.SelectionAnalysis = true;
    core::state().OwnSystemAnalysisMode = true;
    test::systemSearchFolders();
    test::writeDataFile("00001\\07-00007.PLH", test::schemeSystem(7, 7));
    test::writeDataFile("00001\\07-00007.EZA", "3\r\n9\r\n17\r\n22\r\n31\r\n40\r\n48\r\n");
    systems::state().LastChosenPath = "00001\\07-00007.PLH";
    systems::state().LastChosenFileName = "07-00007.PLH";
    QString titleAtWork, lineAtWork;
    bool hypotheticalAtWork = false;
    // The grid's system is analysed without the file dialog: the analysis asks for its period and
    // is left there.
    tp.interaction().expectDialog("WeekInput", [&](const platform::Prompt&) {
        titleAtWork = core::state().CommandTitle;
        lineAtWork = core::state().HeadLines[1];
        hypotheticalAtWork = core::state().HypotheticalEvaluation;
        return platform::Reply{0, {}, false};
    });
    const int depth = core::state().OutputWindowDepth;
    RunMenuItem("CompareSubres", 4);
    EXPECT_TRUE(tp.interaction().allConsumed());
    // At work the head names the analysis, not the command it runs inside.
    EXPECT_NE(titleAtWork, "Eigene Systeme bearbeiten");
    EXPECT_TRUE(lineAtWork.startsWith("Hist. Gewinnanalyse, eigene Systeme von "))
        << lineAtWork.toStdString();
    EXPECT_TRUE(hypotheticalAtWork);
    EXPECT_EQ(core::state().CommandTitle, "Eigene Systeme bearbeiten");
    EXPECT_EQ(core::state().HeadLines[1], "Zeile eins");
    EXPECT_EQ(core::state().OutputWindowDepth, depth);
    EXPECT_FALSE(core::state().HypotheticalEvaluation);
    EXPECT_FALSE(core::state().HalvoAutoFilterRun);
}

struct AddressView : MainView {
    int redraws = 0;
    void RedrawAddressBlock() override { ++redraws; }
};

TEST(MenuCommands, ColourDialogRedrawsTheAddressBlockOnlyWhenColoursChanged) {
    for (bool changed : {false, true}) {
        test::TestPlatform tp;
        AddressView v;
        MainViewAttachment attach;
        attach.attach(&v);
        core::state().GameSelected = true;
        ASSERT_TRUE(test::writeWinPar(test::repairedWinParRecord()));
        // The main window has the colours; OK in the dialog either changes its background or not.
        core::ApplyFormColors(*core::state().OutputForm);
        tp.interaction().expectDialog("frmUserControlPanel", [changed](const platform::Prompt& p) {
            auto* d = std::any_cast<core::ColorSettingsController*>(p.context);
            if (changed) d->ElementColors[0][1] = 0x102030;
            d->ok();
            return platform::Reply{0, {}, true};
        });
        RunMenuItem("SysparamSub", 4);
        EXPECT_EQ(v.redraws, changed ? 1 : 0);
    }
}

TEST(MenuCommands, BackupFormRunsTheChosenSaveOrRestoreInItsFrame) {
    test::TestPlatform tp;
    tp.clock().set(QDateTime(QDate(2026, 12, 26), QTime(10, 15)));
    ASSERT_TRUE(test::writeFile("LAND.DAT", "land"));
    QTemporaryDir medium;
    const QString folder = medium.path() + QStringLiteral("/");
    std::vector<int16_t> ids;
    const auto pick = [&](const QString& path) {
        tp.interaction().expectDialog("BackupForm", [&ids, path](const platform::Prompt& p) {
            ids.push_back(core::state().CommandId);
            auto* form = std::any_cast<backup::BackupForm*>(p.context);
            form->pathText = path;
            form->okClick();
            return platform::Reply{0, {}, true};
        });
    };
    core::state().MenuHelp = true;
    pick(folder);
    tp.interaction().expectMessage("HINWEIS", "1 Dateien wurden gesichert!", 0);
    RunMenuItem("SaveRestore", 0);
    QFile copy(medium.path() + "/LAND.DAT");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "land");
    EXPECT_EQ(core::state().SaveRestoreChoice, 0);
    EXPECT_TRUE(core::state().MenuHelp);
    EXPECT_EQ(core::state().ContinueFlag, -1);

    ASSERT_TRUE(test::writeFile("LAND.DAT", "changed"));
    pick(folder);
    pick(test::dataPath(QString()));
    tp.interaction().expectMessage("HINWEIS", "restaurieren?", 0);
    tp.interaction().expectMessage("HINWEIS", "1 Dateien wurden restoriert!", 0);
    RunMenuItem("SaveRestore", 1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(test::readFile("LAND.DAT"), "land");
    EXPECT_EQ(ids, (std::vector<int16_t>{9001, 9002, 9002}));
    EXPECT_EQ(core::state().SaveRestoreChoice, 1);
    EXPECT_TRUE(core::state().ProgramEnding);
}

}  // namespace
}  // namespace numaris::shell
