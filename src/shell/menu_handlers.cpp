/*
 * Maps menu items and command ids to the code that carries the commands out. A start comes in
 * through RunMenuItem (menu name and index) or RunCommandById (command id); both wrap their work
 * in RunGuarded, and a start by id mostly ends in RunMenuItem as well. The dispatcher then picks a
 * handler by menu name. A typical handler sets CommandGroup, opens a frame with BeginMenuCommand,
 * works only while ContinueFlag is -1, and closes the frame with EndMenuCommand. Options for the
 * called modules travel as flags in the shared state objects, so they must be set before a call
 * and put back after it.
 */
#include "shell/menu_handlers.h"

#include "backup/backup_form.h"
#include "core/color_settings.h"
#include "core/commands.h"
#include "core/country.h"
#include "core/game_menus.h"
#include "core/lines.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/sysparam_form.h"
#include "core/utilities.h"
#include "draws/compare_options.h"
#include "draws/draw_comparison.h"
#include "draws/html_export.h"
#include "draws/result_analysis.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"
#include "generation/run_notices.h"
#include "generation/ticket_run.h"
#include "printing/print_menu.h"
#include "printing/printer_setup.h"
#include "printing/state.h"
#include "shell/command_frame.h"
#include "shell/command_map.h"
#include "shell/error_guard.h"
#include "shell/game_choice.h"
#include "shell/guarantee_list.h"
#include "shell/help_menu.h"
#include "shell/output_levels.h"
#include "shell/paging.h"
#include "shell/performance_table.h"
#include "shell/program_end.h"
#include "shell/state.h"
#include "statistics/distribution.h"
#include "statistics/filter_backtest.h"
#include "statistics/menu.h"
#include "statistics/store.h"
#include "syndicate/collection_run.h"
#include "systems/foreign_systems.h"
#include "systems/own_system_editor.h"
#include "systems/performance_table.h"
#include "systems/play_form.h"
#include "systems/service_state.h"
#include "systems/systems_enable.h"
#include "tickets/member_file.h"
#include "tickets/personal_data_form.h"
#include "tickets/service_state.h"
#include "tickets/state.h"
#include "tickets/ticket_list_controller.h"
#include "tickets/ticket_locks.h"
#include "tickets/ticket_records.h"
#include "tickets/ticket_switch.h"
#include "tickets/ticket_texts.h"

namespace numaris::shell {

namespace {

// ContinueFlag is -1 while a command may go on. Handlers ask again after steps such as
// PrepareEvaluation, because the flag can change inside them.
bool go() {
    return core::state().ContinueFlag == -1;
}

QString ticketNumber() {
    return core::state().TicketNumberText;
}

// Items 0 to 5 choose a game; later items are commands that run here without a frame.
void SpielMode_Click(int16_t index) {
    if (index < 6) {
        ChooseGameFromMenu(QStringLiteral("Spielmode"), index);
        return;
    }
    core::state().CommandGroup = 1000;
    // The id is the group plus the one-based item number: index 8 gives 1009, the text print, and
    // index 14 gives 1015, the program end.
    core::state().CommandId = static_cast<int16_t>(1000 + index + 1);
    const MenuItemDef* item = findMenu(QStringLiteral("Spielmode"))->item(index);
    if (core::state().CommandId == 1009 && item) {
        // No BeginMenuCommand runs on this path, so the title has to be set by hand before the
        // print.
        core::state().CommandTitle = StripAccessKeys(item->caption);
        PrintTextDocument(0);
    } else if (core::state().CommandId == 1015) {
        EndProgram();
    }
}

void GenerateSub_Click(int16_t index) {
    State& s = state();
    if (index < 12) {
        // Item 0 turns into item 1 when no command group is set. The test must stand before the
        // next line, which overwrites the group with 2000.
        if (core::state().CommandGroup == 0 && index == 0) index = 1;
        core::state().CommandGroup = 2000;
        generation::RunTicketCommand(index);
        return;
    }
    const MenuItemDef* item = findMenu(QStringLiteral("GenerateSub"))->item(index);
    if (!item || item->separator) return;
    // The generation run asks for the filter page in the middle of its own command.
    const bool fromRun = core::state().FilterEditFromRun;
    // When the request comes from a running generation, the group, the id and the frame belong to
    // that run. Opening a second frame here would overwrite them.
    if (!fromRun) {
        core::state().CommandGroup = 2000;
        BeginMenuCommand(QStringLiteral("GenerateSub"), index);
    }
    if (go()) {
        // Inside a run CommandId is the run's own id, so it must not decide between the filter
        // test and the filter page; hence the check of fromRun.
        if (core::state().CommandId == 2014 && !fromRun) {
            if (core::state().DrawHistoryAvailable) statistics::TestGenerationFilters();
        } else {
            // Page 6 is requested through the state and set back to 0 afterwards, so that a later
            // opening of the form does not start on the filter page.
            core::state().SysParamPage = 6;
            core::ShowSystemParameters();
            core::state().SysParamPage = 0;
            core::state().GenerateMode = !s.FilterTestMode;
        }
    }
    // A request from a run is answered by clearing its flag; the frame stays open for the run to
    // close. Only a frame opened above is ended here.
    if (fromRun)
        core::state().FilterEditFromRun = false;
    else
        EndMenuCommand();
}

void CompareSub_Click(int16_t index) {
    if (index > 8) return;
    core::state().CommandGroup = 4000;
    // From here on the function runs through to EndMenuCommand even if go() fails, so the frame
    // opened here is closed on each path.
    BeginMenuCommand(QStringLiteral("CompareSub"), index);
    if (go()) {
        core::state().QuickSelectFunctionChoice = 0;
        // A draw is deleted for a game form, not for a system.
        core::state().QuickSelectShowsSystems =
            !(core::state().CompareStandardGames || core::state().ChangeExtraLotteryMode ||
              core::state().QuotenEditCommand || core::state().CommandId == 4008);
        PrepareEvaluation();
        const int16_t id = core::state().CommandId;
        // The commands 4005 and 4007 pass through the preparation like the others but start no
        // comparison.
        const bool comparison = (id >= 4001 && id <= 4004) || id == 4006 || id == 4008 || id == 4009;
        // PrepareEvaluation may have ended the command, so go() is asked a second time before the
        // comparison.
        if (go() && comparison) {
            core::state().HalvoAutoFilterRun = true;
            draws::RunDrawComparison();
            core::state().HalvoAutoFilterRun = false;
        }
    }
    EndMenuCommand();
}

void CompareSublis_Click(int16_t index) {
    core::state().CommandId = 10;
    BeginMenuCommand(QStringLiteral("CompareSublis"), index);
    if (go()) {
        // Lists of draws or quotas are made per game, so the quick selection offers systems only
        // when neither list mode is on. StatisticsGroup takes the opposite value for the same
        // preparation.
        core::state().QuickSelectShowsSystems = !(core::state().DrawListMode || core::state().QuotaListMode);
        core::state().StatisticsGroup = core::state().DrawListMode || core::state().QuotaListMode;
        PrepareEvaluation();
        if (go()) {
            // The group flag serves the selection in PrepareEvaluation and must be off before the
            // analysis starts.
            core::state().StatisticsGroup = false;
            core::state().HalvoAutoFilterRun = true;
            draws::RunResultAnalysis();
            core::state().HalvoAutoFilterRun = false;
        }
    }
    EndMenuCommand();
}

void CompareSubRes_Click(int16_t index) {
    State& s = state();
    // The quick own-system analysis (item 5) is never shown and runs no command.
    if (index == 5) return;
    core::state().CommandId = 20;
    // Shared by the framed command and the analysis of a grid selection, so both set the same
    // flags. HypotheticalEvaluation and HalvoAutoFilterRun hold only for the duration of the
    // analysis.
    auto runAnalysis = [&s, index] {
        core::state().StatisticsGroup = false;
        core::state().HypotheticalEvaluation = core::state().OwnSystemAnalysisMode;
        core::state().FastOwnSystemAnalysis = index == 5;
        core::state().HalvoAutoFilterRun = true;
        draws::RunResultAnalysis();
        core::state().HalvoAutoFilterRun = false;
        core::state().HypotheticalEvaluation = false;
    };
    if (s.SelectionAnalysis) {
        // The number grid's selection is analysed inside the running command: no frame of its own,
        // only its title for the time of the analysis.
        const QString savedTitle = core::state().CommandTitle;
        const QString savedLine = core::state().HeadLines[1];
        // The title is that of item 4, whatever index was passed in.
        const MenuItemDef* item = findMenu(QStringLiteral("CompareSubres"))->item(4);
        core::state().CommandTitle = item ? StripAccessKeys(item->caption) : QString();
        core::UpdateCommandTitle(-1);
        core::state().HeadLines[1] = core::state().CommandTitle;
        runAnalysis();
        // Title and head line return to the outer command's values, and the second
        // UpdateCommandTitle call is needed because the first one was made with the temporary
        // title.
        core::state().CommandTitle = savedTitle;
        core::state().HeadLines[1] = savedLine;
        core::UpdateCommandTitle(-1);
        return;
    }
    BeginMenuCommand(QStringLiteral("CompareSubres"), index);
    if (go()) {
        core::state().QuickSelectShowsSystems = true;
        core::state().StatisticsGroup = false;
        PrepareEvaluation();
        if (go()) runAnalysis();
    }
    EndMenuCommand();
}

void StatistikSub_Click(int16_t index) {
    // The first fourteen items belong to the statistics module, which gets the index unchanged;
    // only the later ones are handled here.
    if (index < 14) {
        statistics::RunStatistikMenu(index, -1);
        return;
    }
    const MenuItemDef* item = findMenu(QStringLiteral("StatistikSub"))->item(index);
    if (!item || item->separator) return;
    core::State& c = core::state();
    // The quick selection shows the command's title and asks for the game before the frame.
    core::state().CommandGroup = 5000;
    core::state().CommandId = static_cast<int16_t>(5000 + index + 1);
    // The frame is opened only after the game has been chosen, so the title needed during the
    // selection is set here.
    core::state().CommandTitle = StripAccessKeys(item->caption);
    core::state().QuickSelectFunctionChoice = 0;
    core::state().QuickSelectShowsSystems = false;
    core::state().StatisticsCommand = true;
    core::state().ListOutputMode = true;
    core::state().CommandId = 0;
    core::state().StatisticsGroup = true;
    PrepareEvaluation();
    core::state().StatisticsGroup = false;
    // Giving up the selection happens before any frame exists, so EndMenuCommand is not called.
    // The flags are reset by hand instead; a ContinueFlag left at another value would stop the
    // next command at its first go().
    if (!go()) {
        core::state().StatisticsCommand = false;
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        return;
    }
    BeginMenuCommand(QStringLiteral("StatistikSub"), index);
    if (go()) {
        if (core::state().CommandId == 5015)
            ListFullSystemPerformance();
        else
            systems::CalcPerformanceTable(-1);
    }
    core::state().StatisticsCommand = false;
    EndMenuCommand();
}

// Does nothing outside member mode. The flag is cleared before BuildAddressLine, so the line is
// built with member mode already off.
void leaveMemberMode() {
    if (!tickets::state().MemberMode) return;
    tickets::state().MemberMode = false;
    tickets::BuildAddressLine();
}

// Serves three menus. The pair frameMenu and frameIndex names the item that was clicked, while
// index selects the ticket command. Item 12 of Partnershipsub, for example, arrives as index 2
// with frameIndex 12. For the function's own menu both indices are equal.
void BearbeitenSub_Click(int16_t index, const QString& frameMenu, int16_t frameIndex) {
    core::State& c = core::state();
    const CommandMapState& m = commandMap();
    core::state().CommandGroup = 6000;
    core::state().CommandId = 0;
    // Outside a syndicate command, indices above 6 run nothing, and index 8 only leaves CommandId
    // at 10. A payment arrives with index 9 and gets past this test because Partnershipsub_Click
    // has set SyndicateCommand.
    if (!core::state().SyndicateCommand && index > 6) {
        if (index == 8) core::state().CommandId = 10;
        return;
    }
    // The caption comes from the item clicked (a syndicate or payment item), the id from the index.
    const MenuDef* menu = findMenu(frameMenu);
    const MenuItemDef* item = menu ? menu->item(frameIndex) : nullptr;
    if (!item || item->separator) return;
    BeginMenuCommand(*menu, *item, index, 0);
    if (!go()) return EndMenuCommand();
    // These two commands go on only if AnswerFlag is -1 after the in-use check. Otherwise member
    // mode is dropped, the address line rebuilt and the frame closed.
    if (core::state().CommandId == 6002 || core::state().CommandId == 6003) {
        generation::CheckTicketInUse(0, tickets::serviceState().TicketInUseByOther ? -1 : 0);
        if (c.AnswerFlag != -1) {
            tickets::state().MemberMode = false;
            tickets::BuildAddressLine();
            return EndMenuCommand();
        }
    }
    // Payments and the member list go to the collection run and return there, so they never reach
    // the ticket selection below.
    if (core::state().PaymentCommand || m.MemberListCommand) {
        if (m.MemberListCommand || m.OpenPaymentsCommand) {
            // The member list and the open payments are both turned into the list command 6004.
            // ListRequest is cleared again at the end of Partnershipsub_Click.
            core::state().CommandId = 6004;
            c.ListRequest = true;
        }
        syndicate::RunCollection();
        leaveMemberMode();
        return EndMenuCommand();
    }
    if (core::state().CommandId == 6001 || core::state().CommandId == 6003) {
        // DeleteMode has to be set before SelectTicket, since 6001 and 6003 make the same call and
        // differ only in this flag.
        if (core::state().CommandId == 6003) tickets::state().DeleteMode = true;
        tickets::SelectTicket(-1, ticketNumber());
    } else if (core::state().CommandId == 6002 || core::state().CommandId == 6004 ||
               core::state().CommandId == 6006) {
        // True for 6004 and 6006, false for 6002; the same choice goes to ShowTicketList as -1 or
        // 0.
        c.ListRequest = core::state().CommandId != 6002;
        QString number = ticketNumber();
        tickets::ShowTicketList(number, 0, c.ListRequest ? -1 : 0, 0, 0);
    } else if (core::state().CommandId == 6007) {
        tickets::FreeLockedTickets(0);
    }
    leaveMemberMode();
    EndMenuCommand();
}

void BearbeitenSubSub_Click(int16_t index) {
    const MenuItemDef* item = findMenu(QStringLiteral("BearbeitenSubSub"))->item(index);
    // An item that opens a further menu is not a command itself, so it is left out together with
    // separators.
    if (!item || !item->subMenu.isEmpty() || item->separator) return;
    if (index == 0 || index == 9) {
        // 6011 manages the systems; the hidden 6020 only asks for the game.
        core::state().CommandGroup = 6000;
        core::state().CommandId = 10;
        BeginMenuCommand(QStringLiteral("BearbeitenSubSub"), index);
        if (go()) {
            // StatisticsGroup is raised only around the selection and is already off when
            // ListTicketSystems runs.
            core::state().StatisticsGroup = true;
            core::state().QuickSelectFunctionChoice = 0;
            core::state().QuickSelectShowsSystems = false;
            PrepareEvaluation();
            core::state().StatisticsGroup = false;
            if (go() && index == 0) systems::ListTicketSystems(0);
        }
        EndMenuCommand();
        core::state().HalvoSystemActive = false;
        core::state().NotHalvoSystem = true;
        return;
    }
    if (index == 10) {
        // The hidden 6021: the own-system comparison with one page eject at the end.
        printing::state().EjectOnlyAtEnd = true;
        // Both eject flags must be up for the whole comparison and go down straight after it, so
        // that later prints eject pages as usual.
        state().ForceFinalPageBreak = true;
        core::state().CommandGroup = 4000;
        CompareSub_Click(2);
        state().ForceFinalPageBreak = false;
        printing::state().EjectOnlyAtEnd = false;
        // CompareSub_Click leaves group 4000 behind; group 6000 and id 10 put back the values of
        // the menu this command came from.
        core::state().CommandGroup = 6000;
        core::state().CommandId = 10;
        core::state().HalvoSystemActive = false;
        core::state().NotHalvoSystem = true;
        return;
    }
    core::state().HalvoAutoFilterRun = true;
    systems::EditOwnSystem(index);
    core::state().HalvoAutoFilterRun = false;
    // The two Halvo flags are kept as opposites. Each branch that does work in this function
    // leaves them in this state, so the next command starts without an active Halvo system.
    core::state().HalvoSystemActive = false;
    core::state().NotHalvoSystem = true;
}

// Runs a syndicate command on borrowed state: ticket, folder, game and ticket count are saved
// first and put back at the end. A failed step sets run to false instead of returning, so the
// restoring part is still reached.
void Partnershipsub_Click(int16_t index) {
    core::State& c = core::state();
    tickets::State& t = tickets::state();
    CommandMapState& m = commandMap();
    // Index 9 is the entry used by Zahlungsverkehr_Click, which sets PaymentCommand first; without
    // that flag it does nothing.
    if (index == 9 && !core::state().PaymentCommand) return;
    if (index < 0 || !findMenu(QStringLiteral("Partnershipsub"))->item(index)) return;
    const int32_t savedCount = c.HighestTicketNumber;
    // Member work borrows HighestTicketNumber; a ticket made meanwhile shows in the stored count.
    const int32_t storedCount = c.WinParRecord.HighestTicketNumber;
    core::state().SyndicateCommand = true;
    c.OutsideSyndicateCommand = false;
    const QString savedFolder = c.TicketFolder;
    const QString savedNumber = c.TicketNumberText;
    const int16_t savedForm = c.GameForm, savedType = c.GameType;
    bool run = true;
    // Items 5 and 7 need a syndicate ticket. An ordinary ticket is converted first, and the
    // command goes on only if both ContinueFlag and AnswerFlag are -1 afterwards.
    if (index == 5 || index == 7) {
        if (!tickets::IsSyndicateTicket()) {
            tickets::ConvertToSyndicate();
            run = c.ContinueFlag == -1 && c.AnswerFlag == -1;
        }
    }
    if (run && index > 7) {
        // Index 13 lists the members and any other index above 7 edits them, so exactly one of the
        // two flags is set.
        m.MemberEditCommand = index != 13;
        m.MemberListCommand = index == 13;
        tickets::state().SelectedNumberText = QStringLiteral("1");
        if (m.MemberEditCommand) {
            // Member mode is switched on and TicketLevel off before the member file is opened, so
            // OpenMemberFile already runs under these settings.
            t.MemberMode = true;
            c.TicketLevel = false;
        }
        tickets::OpenMemberFile();
        if (t.MemberMode) tickets::CheckSyndicateMembers(index);
    }
    if (run && index == 7) {
        t.MemberMode = true;
        tickets::OpenMemberFile();
        tickets::CheckSyndicateMembers(index);
        tickets::CompactMemberFile();
    }
    if (run && index == 5) {
        // The flag marks the list as opened for the share price and holds only during this call.
        core::state().SharePriceCommand = true;
        QString number = c.TicketFolder;
        tickets::ShowTicketList(number, 0, 0, 0, 0);
        core::state().SharePriceCommand = false;
    }
    if (run && (index <= 3 || index == 9)) {
        // A payment takes its caption from the item clicked in Zahlungsverkehr, remembered in
        // PaymentMenuIndex; items 0 to 3 use their own.
        BearbeitenSub_Click(index,
                            index == 9 ? QStringLiteral("Zahlungsverkehr") : QStringLiteral("Partnershipsub"),
                            index == 9 ? m.PaymentMenuIndex : index);
        m.MemberEditCommand = false;
    } else if (run && index >= 11 && index <= 13) {
        // Item 11 needs total shares other than 0 and shows a message otherwise. Items 12 and 13
        // need at least one entry in the borrowed HighestTicketNumber and do nothing without it.
        if (index == 11 && t.TotalShares == 0) {
            c.MessageLines[1] =
                QStringLiteral("Sie müssen zuerst die Gesamtanteile der Tipp-Gemeinschaft definieren!");
            core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 3, -1);
        } else if (!(index > 11 && c.HighestTicketNumber <= 0)) {
            // Items 11, 12 and 13 become the ticket commands 1, 2 and 3, while the caption still
            // comes from the clicked item.
            BearbeitenSub_Click(static_cast<int16_t>(index - 10), QStringLiteral("Partnershipsub"), index);
        }
    }
    // The end: the program goes on from the ticket and game it started from.
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    core::state().SyndicateCommand = false;
    c.OutsideSyndicateCommand = true;
    t.MemberMode = false;
    c.TicketLevel = true;
    // Example: the count and the stored count are both 120, and member work sets the count to 8.
    // If the stored value is still 120, the saved 120 comes back; if a new ticket has raised it to
    // 121, the 121 is kept.
    c.HighestTicketNumber = c.WinParRecord.HighestTicketNumber != storedCount
                                ? int32_t{c.WinParRecord.HighestTicketNumber}
                                : savedCount;
    m.MemberListCommand = false;
    m.MemberEditCommand = false;
    c.ListRequest = false;
    tickets::CloseMemberFile();
    // Items 0 and 2 keep the ticket they ended on. After other items the starting ticket is
    // selected again if the folder has changed.
    if (index != 0 && index != 2 && c.TicketFolder != savedFolder) {
        QString address;
        tickets::ChangeTicket(savedNumber.trimmed().toInt(), 0, -1, address, 0);
        // Folder and number text are written after ChangeTicket, so they end up exactly as saved,
        // whatever that call put there.
        c.TicketFolder = savedFolder;
        c.TicketNumberText = savedNumber;
    }
    c.GameForm = savedForm;
    c.GameType = savedType;
    // Comes last, when the saved game form and type are back in the state.
    systems::SetSpielformFlags(false);
}

// Translates the clicked payment item into a flag, then runs the shared syndicate path as index 9.
// Items without a flag of their own, such as 2 and 5, go the same way with all five flags off.
void Zahlungsverkehr_Click(int16_t index) {
    CommandMapState& m = commandMap();
    if (!findMenu(QStringLiteral("Zahlungsverkehr"))->item(index)) return;
    m.CollectContributionsCommand = index == 0;
    m.PayOutWinsCommand = index == 1;
    m.BookPaymentsCommand = index == 3;
    m.CancelChargeCommand = index == 4;
    m.OpenPaymentsCommand = index == 6;
    core::state().PaymentCommand = true;
    m.PaymentMenuIndex = index;
    Partnershipsub_Click(9);
    // The flags must not outlive the call: BearbeitenSub_Click reads PaymentCommand and
    // OpenPaymentsCommand, and a leftover value would send an ordinary ticket command to the
    // collection run.
    m.CollectContributionsCommand = m.PayOutWinsCommand = m.BookPaymentsCommand = false;
    m.CancelChargeCommand = m.OpenPaymentsCommand = false;
    core::state().PaymentCommand = false;
}

void SaveRestore_Click(int16_t index) {
    core::State& c = core::state();
    CommandMapState& m = commandMap();
    m.SavedMenuHelp = c.MenuHelp;
    // Menu help is off while the dialog is in use and gets its saved value back at the end.
    c.MenuHelp = false;
    core::state().SaveRestoreChoice = index;
    // There may be no main view, so the pointer is tested at both cursor changes.
    if (MainView* view = mainView()) view->SetBusyCursor(true);
    // The backup dialog is loaded with the choice and unloaded after it.
    backup::BackupForm form;
    form.load();
    form.unload();
    if (MainView* view = mainView()) view->SetBusyCursor(false);
    // Whatever way the dialog ended, the flags return to their go-on values, so a cancelled backup
    // does not stop the next command.
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    c.MenuHelp = m.SavedMenuHelp;
}

void HtmlSub_Click(int16_t index) {
    const MenuDef* bar = findMenu(QStringLiteral("TopLevel"));
    const MenuItemDef* item = findMenu(QStringLiteral("HtmlSub"))->item(index);
    if (!item) return;
    // The hidden item only hides the pop-up.
    if (!item->visible) return;
    core::State& c = core::state();
    const bool menuHelp = c.MenuHelp;
    c.MenuHelp = false;
    core::state().CommandGroup = 10000;
    // The frame is that of entry 9 in the top-level menu, whose group by the formula in
    // TopLevel_Click is 1000 * 9 + 1000 = 10000. The item's own caption is added to the title
    // afterwards.
    BeginMenuCommand(*bar, *bar->item(9), index, 0);
    core::state().CommandTitle += QStringLiteral(": ") + StripAccessKeys(item->caption);
    if (go()) {
        // Copied only now, so the printed head line carries the full title with the item's
        // caption.
        core::state().HeadLines[1] = core::state().CommandTitle;
        PrintHeadLines(1, 1);
        core::state().HtmlExportCommand = true;
        draws::ExportHtmlResults(index);
        core::state().HtmlExportCommand = false;
    }
    EndMenuCommand();
    c.MenuHelp = menuHelp;
}

}  // namespace

// Opening a top-level menu sets the group for the items below it: index 1 gives 2000 and index 7
// gives 8000. Index 0 leaves group and id as they were.
void TopLevel_Click(int16_t index) {
    HideXplain();
    if (index == 0) return;
    core::state().CommandId = 0;
    core::state().CommandGroup = static_cast<int16_t>(1000 * index + 1000);
}

// The second parameter matters only for index 0, where it selects the page of the form.
void DoSetSysParams(int16_t index, int16_t ctrlShift) {
    State& s = state();
    core::state().CommandGroup = 8000;
    if (index == 0) {
        // Values 0 to 4 of ctrlShift open pages 0, 2, 3, 5 and 4 in that order. Other values beep
        // and return before a frame is opened, so there is none to close.
        static const int16_t pages[] = {0, 2, 3, 5, 4};
        if (ctrlShift < 0 || ctrlShift > 4) {
            core::BeepIfEnabled();
            return;
        }
        core::state().SysParamPage = pages[ctrlShift];
    }
    BeginMenuCommand(QStringLiteral("SysparamSub"), index);
    if (go()) {
        switch (index) {
            case 0:
                core::ShowSystemParameters();
                core::state().SysParamPage = 0;
                break;
            case 1:
            case 2:
                core::state().PrinterSetupRunning = true;
                printing::ShowPrinterSetup(index);
                core::state().PrinterSetupRunning = false;
                break;
            case 3:
                tickets::ReloadCountryForm();
                break;
            case 4:
                core::ShowColorSettings();
                break;
            default:
                break;
        }
    }
    EndMenuCommand();
    // Colours are applied after the frame is closed, and only if the command may still go on. The
    // address block is redrawn only when a colour really changed and a main view exists.
    if (index == 4 && go()) {
        core::ApplyFormColors();
        if (core::state().FormColorsChanged)
            if (MainView* view = mainView()) view->RedrawAddressBlock();
    }
    s.PrintJobEnding = false;
}

namespace {
// Declared ahead because the guarded entry points stand before the bodies they call.
void RunMenuItemUnguarded(const QString& menuName, int16_t index);
bool RunCommandByIdUnguarded(int16_t id, int16_t ctrlShift);
}  // namespace

void RunMenuItem(const QString& menuName, int16_t index) {
    RunGuarded(menuName, [&] { RunMenuItemUnguarded(menuName, index); });
}

namespace {
void RunMenuItemUnguarded(const QString& menuName, int16_t index) {
    const MenuDef* menu = findMenu(menuName);
    const MenuItemDef* item = menu ? menu->item(index) : nullptr;
    // An unknown menu, a missing item or a separator is ignored without a beep, unlike an unknown
    // id in RunCommandById.
    if (!item || item->separator) return;
    // Stands before HideXplain because TopLevel_Click hides the explanation itself.
    if (menuName == QLatin1String("TopLevel")) return TopLevel_Click(index);
    HideXplain();
    if (menuName == QLatin1String("Spielmode")) return SpielMode_Click(index);
    // A prefix test, since several menus share this beginning; the full name is passed on to tell
    // them apart.
    if (menuName.startsWith(QLatin1String("SpielType"))) return ChooseGameFromMenu(menuName, index);
    if (menuName == QLatin1String("GenerateSub")) return GenerateSub_Click(index);
    if (menuName == QLatin1String("DruckenSub")) {
        if (index <= 3) printing::DoPrintMenu(index);
        return;
    }
    if (menuName == QLatin1String("CompareSub")) return CompareSub_Click(index);
    if (menuName == QLatin1String("CompareSublis")) return CompareSublis_Click(index);
    if (menuName == QLatin1String("CompareSubres")) return CompareSubRes_Click(index);
    if (menuName == QLatin1String("StatistikSub")) return StatistikSub_Click(index);
    if (menuName == QLatin1String("BearbeitenSub"))
        return BearbeitenSub_Click(index, QStringLiteral("BearbeitenSub"), index);
    if (menuName == QLatin1String("BearbeitenSubSub")) return BearbeitenSubSub_Click(index);
    if (menuName == QLatin1String("ConvertSub")) return systems::ConvertForeignSystem(index);
    if (menuName == QLatin1String("HalvoAutoFilter")) {
        // The items form a grid of three per row: the remainder gives a pool of 8 to 10, the
        // quotient the pick size from 3 up. Index 4 gives pool 4 % 3 + 8 = 9 and pick 4 / 3 + 3 =
        // 4. Both must be set before EditOwnSystem is called.
        commandMap().HalvoPoolSize = static_cast<int16_t>(index % 3 + 8);
        commandMap().HalvoPickSize = static_cast<int16_t>(index / 3 + 3);
        core::state().HalvoAutoFilterRun = true;
        systems::EditOwnSystem(18);
        core::state().HalvoAutoFilterRun = false;
        core::state().HalvoSystemActive = false;
        core::state().NotHalvoSystem = true;
        return;
    }
    if (menuName == QLatin1String("Partnershipsub")) return Partnershipsub_Click(index);
    if (menuName == QLatin1String("Zahlungsverkehr")) return Zahlungsverkehr_Click(index);
    if (menuName == QLatin1String("SysparamSub")) {
        // The country data conversion opens no frame here, so id and group are set directly.
        if (index == 6) {
            core::state().CommandId = 0;
            core::state().CommandGroup = 8000;
            core::ConvertCountryData();
            return;
        }
        // A start from the menu passes 0, so the parameter form opens on page 0.
        return DoSetSysParams(index, 0);
    }
    if (menuName == QLatin1String("SaveRestore")) return SaveRestore_Click(index);
    if (menuName == QLatin1String("HtmlSub")) return HtmlSub_Click(index);
    if (menuName == QLatin1String("HelpSub")) return HelpSub_Click(index);
}

}  // namespace

bool RunCommandById(int16_t id, int16_t ctrlShift) {
    // The system-parameter commands do not pass RunMenuItem: the whole start by id is guarded.
    const CommandRef ref = findCommand(id);
    // Stays false if the guarded call does not return normally, so an error on the way also counts
    // as not started.
    bool started = false;
    // An unknown id has no menu to name, so the guard gets a general label; the beep follows
    // inside.
    RunGuarded(ref ? ref.menu->name : QStringLiteral("Kommando"),
               [&] { started = RunCommandByIdUnguarded(id, ctrlShift); });
    return started;
}

namespace {
bool RunCommandByIdUnguarded(int16_t id, int16_t ctrlShift) {
    const CommandRef ref = findCommand(id);
    if (!ref) {
        core::BeepIfEnabled();
        return false;
    }
    core::state().CommandGroup = GetCommandGroup(id);
    // Turns the index from the command map into the position within the item's own menu: with an
    // offset of 10, a value of 12 becomes item 2.
    const int16_t index = static_cast<int16_t>(GetMenuIndex(id) - ref.menu->subMenuOffset);
    // Called directly so that ctrlShift reaches the page choice; RunMenuItem has no parameter for
    // it, and for other menus the value is dropped.
    if (ref.menu->group == 8000) {
        DoSetSysParams(index, ctrlShift);
        return true;
    }
    if (ref.menu->name == QLatin1String("BearbeitenSubSub")) core::state().CommandId = 10;
    RunMenuItem(ref.menu->name, index);
    // True means that the id was found and handed on, not that the command ran to its end.
    return true;
}
}  // namespace

}  // namespace numaris::shell
