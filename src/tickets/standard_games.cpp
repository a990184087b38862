/*
 * Decides before a command whether a ticket's standard games can be used, lets the user enter them
 * in the number grid, and lists them or the preferred numbers. CheckStandardGames loads, asks and,
 * where new games are wanted, calls EditStandardGames, which runs the grid loop in
 * ShowStandardGameList; that loop calls ListStandardGames or reselects the ticket. The functions
 * talk through shared global state, where ContinueFlag -1 means go on and another value means
 * stop.
 */
#include "tickets/standard_games.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/catalogue_tickets.h"
#include "core/commands.h"
#include "core/entry_field.h"
#include "core/game_menus.h"
#include "core/messagebox.h"
#include "core/slots.h"
#include "core/state.h"
#include "draws/lottery_evaluation.h"
#include "draws/state.h"
#include "generation/number_grid_callers.h"
#include "generation/run_services.h"
#include "generation/state.h"
#include "generation/ticket_block.h"
#include "printing/tip_formats.h"
#include "shell/function_flags.h"
#include "shell/output_device.h"
#include "shell/output_levels.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/print_job.h"
#include "shell/print_options.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "systems/state.h"
#include "tickets/number_files.h"
#include "tickets/service_state.h"
#include "tickets/state.h"
#include "tickets/ticket_switch.h"

namespace numaris::tickets {

namespace {

QString menuCaption(int16_t id) {
    const shell::CommandRef ref = shell::findCommand(id);
    return ref ? shell::StripAccessKeys(ref.item->caption) : QString();
}

QString twoDigits(int32_t value) {
    // Adding 100 before the second remainder keeps negative values in range: 2024 gives "24", 5
    // gives "05" and -3 gives "97".
    return QStringLiteral("%1").arg(((value % 100) + 100) % 100, 2, 10, QLatin1Char('0'));
}

void setBusy(bool on) {
    if (shell::MainView* view = shell::mainView()) view->SetBusyCursor(on);
}

// A centred line of the listing, without "&".
void printCentred(QString text) {
    auto& sh = shell::state();
    text.remove(QLatin1Char('&'));
    QString line = QStringLiteral("|") + text + QStringLiteral("|");
    QString fill = QStringLiteral(" ");
    int16_t offset = 0;
    shell::SetHeadLine(sh.CharsPerLine, line, fill, offset);
    shell::PrintLine(sh.OutputLine, 0, line);
}

}  // namespace

QString GetStandardScopeCaption(int16_t scope) {
    return scope == -1 ? QStringLiteral("Lokal") : QStringLiteral("Systemweit");
}

// found and missing keep the caller's values when TipFileChecked is false after the load, because
// that return comes before both are set, so they need a value before the call. From there on a
// ContinueFlag other than -1 ends the check.
void CheckStandardGames(int16_t /*unused*/, int16_t& found, int16_t& missing) {
    auto& c = core::state();
    State& t = state();
    const auto& g = generation::serviceState();
    const bool oneTry = core::state().PrintCommandMode || core::state().StandardListMode ||
                        core::state().StandardGamesOnly || core::state().GenerateMode ||
                        core::state().CommandId == 2010;
    if (oneTry && !core::state().GenerateMode) c.GamesPerTicket = c.MaxTipsPerTicket;
    t.LocalScope = true;
    // scope goes in as -1 and is read back after the load, so LoadStandardGames can turn
    // LocalScope off by changing it.
    int16_t scope = -1;
    LoadStandardGames(oneTry ? 1 : 4, scope);
    t.LocalScope = scope == -1;
    if (!t.TipFileChecked) {
        core::state().StandardGameMode = false;
        return;
    }
    found = t.NumberFileEntries != 0 ? c.ContinueFlag : int16_t(0);
    missing = core::state().LastFileLength <= 0 ? int16_t(-1) : int16_t(0);
    if (c.ContinueFlag != -1) {
        core::state().StandardGameMode = false;
        return;
    }
    c.AnswerFlag = 0;
    bool enterAnew = g.EnterNewStandardGames;
    // The question is skipped when new games are to be entered anyway, games were found, several
    // tickets run in one go, a list is made, or standard games are printed for a system play.
    if (!(g.EnterNewStandardGames || found != 0 || core::state().MultiTicketRun ||
          core::state().StandardListMode ||
          (core::state().PrintStandardMode && systems::state().SystemPlayFlag))) {
        c.MessageLines.clear();
        core::AskUseLockedStandard();
        // With locked games the message has one button and its answer does not lead to new entry.
        // Otherwise -1 in AnswerFlag, which was set to 0 above, means that new games are entered.
        const bool locked = c.StandardGameLocked;
        int16_t buttons = 1;
        if (!locked) {
            if (!core::state().PrintStandardMode && !core::state().StandardListMode)
                c.YesButtonCaption = QStringLiteral(" &Neu eingeben");
            if (core::state().PrintCommandMode)
                buttons = 2;
            else
                c.NoButtonCaption = QStringLiteral("&Weiter");
        }
        core::ShowMessage(-1, c.LineCount, QStringLiteral("HINWEIS"), -1, buttons, -1);
        if (c.ContinueFlag != -1) {
            core::state().StandardGameMode = false;
            return;
        }
        if (!locked && c.AnswerFlag == -1) enterAnew = true;
    }
    bool enteredAnew = false;
    if (!(core::state().PrintStandardMode || core::state().StandardListMode ||
          core::state().StandardGamesOnly) &&
        enterAnew) {
        // The grid runs under command 2009 even when 2010 started the check. Fresh entries turn
        // found to -1 for the other commands only, as 2010 ends further down whatever found holds.
        const bool change2010 = core::state().CommandId == 2010;
        if (change2010) core::state().CommandId = 2009;
        core::state().StandardGameMode = true;
        EditStandardGames(g.StoreStandardGames ? -1 : 0);
        core::state().StandardGameMode = false;
        if (c.ContinueFlag != -1) return;
        if (change2010)
            core::state().CommandId = 2010;
        else if (t.NumberFileEntries > 0)
            found = -1;
        enteredAnew = true;
    }
    if (core::state().GenerateMode || t.NumberFileMissing) CloseNumberFile(t.CurrentFileName, 0);
    if (core::state().CommandId == 2010 || found == 0) {
        core::state().StandardGameMode = false;
        return;
    }
    if (!core::state().GenerateMode) {
        // A game may be filled behind a gap, so the highest filled number counts, not how many are
        // filled: games 1 and 4 filled with NumberFileEntries 2 give 4.
        int16_t highest = 0;
        for (int i = 1; i <= std::min<int>(c.MaxTipsPerTicket, kStandardMarkCount); ++i)
            if (c.FilledGames[static_cast<size_t>(i)] == 1) highest = static_cast<int16_t>(i);
        c.GamesPerTicket = std::max(highest, t.NumberFileEntries);
    }
    if (core::state().PrintCommandMode && !enteredAnew && !core::state().MultiTicketRun) {
        if (c.ExtraLotteryActive) {
            core::UpdateCommandTitle(0);
            const QString kept = core::state().CommandTitle;
            core::state().CommandTitle = c.ExtraLotteryName + QStringLiteral(" ") +
                                         QStringLiteral("Druckausgabe") + QStringLiteral("  ---  ") +
                                         core::gameMenus().GameSystemTitle;
            generation::InitSpiel77Print();
            core::state().CommandTitle = kept;
        }
        c.PauseBeforeTicket = true;
    }
    core::state().StandardGameMode = false;
}

// Runs the grid under borrowed command settings. Unless StandardGameMode is on, an editing session
// takes over number, title and function flags of command 2009 and turns generate mode on, which is
// why CheckStandardGames sets StandardGameMode around its call.
void EditStandardGames(int16_t storeFlag) {
    auto& c = core::state();
    auto& g = generation::serviceState();
    const int16_t keptId = core::state().CommandId;
    const QString keptTitle = core::state().CommandTitle;
    const int16_t keptGames = c.GamesPerTicket;
    if (!core::state().StandardGameMode && g.StandardGamesEditing) {
        core::state().CommandId = 2009;
        shell::SetFunctionFlags();
        core::state().CommandTitle = menuCaption(2009);
        core::state().GenerateMode = true;
    }
    g.StoreStandardGames = storeFlag != 0;
    setBusy(true);
    ShowStandardGameList();
    setBusy(false);
    core::state().CommandId = keptId;
    core::state().CommandTitle = keptTitle;
    shell::SetFunctionFlags();
    // The game count comes back only in generate mode, which the branch above can itself have
    // switched on; otherwise the count left by the grid stays.
    if (core::state().GenerateMode) c.GamesPerTicket = keptGames;
}

// The outer loop loads the grid anew, the inner one serves requests and shows the loaded grid
// again. List and restart requested together mean a full unload and reload; the list alone prints
// the games, the restart alone reselects the ticket. An entry error just shows the grid once more,
// and without request or error the loop ends.
void ShowStandardGameList() {
    auto& c = core::state();
    auto& g = generation::serviceState();
    auto& in = core::input();
    const int16_t keptNumbers = c.NumbersPerGame;
    const int16_t keptDrawn = c.DrawnNumberCount;
    // Every way out goes through finish, so the grid is unloaded and both number counts are put
    // back even after a stop.
    auto finish = [&] {
        c.NumbersPerGame = keptNumbers;
        c.DrawnNumberCount = keptDrawn;
        generation::UnloadVorzugsStandardZahlen();
    };
    for (;;) {
        generation::LoadVorzugsStandardZahlen();
        if (c.ContinueFlag != -1) return finish();
        bool reload = false;
        for (;;) {
            if (c.ListRequest && g.DialogRestartRequest) {
                c.ListRequest = false;
                g.DialogRestartRequest = false;
                generation::UnloadVorzugsStandardZahlen();
                shell::processPendingEvents();
                reload = true;
                break;
            }
            if (c.ListRequest) {
                ListStandardGames(core::state().PreferredNumbersMode ? QStringLiteral("Vorzugszahlen")
                                                                     : QStringLiteral("Standardspiele"),
                                  -1);
            } else if (g.DialogRestartRequest) {
                const bool keptPreferred = core::state().PreferredNumbersMode;
                const bool keptSkip = c.SkipNextEvent;
                // The reselection runs without preferred-number mode and with SkipNextEvent set;
                // both are put back at once. DialogRestartRequest is set again afterwards, so the
                // request outlasts the ticket change and the test below shows the grid again.
                core::state().PreferredNumbersMode = false;
                c.SkipNextEvent = true;
                RefreshWeekInputCaption();
                core::state().PreferredNumbersMode = keptPreferred;
                c.SkipNextEvent = keptSkip;
                g.DialogRestartRequest = true;
                c.CurrentDrawNo = 0;
            }
            if (c.ContinueFlag != -1 || !(in.EntryErrorPending || c.ListRequest || g.DialogRestartRequest))
                return finish();
            c.BreakFlag = 0;
            c.AbortRequested = 0;
            if (in.EntryErrorPending) c.ControlsUpdating = true;
            generation::ShowVorzugsStandardZahlen();
        }
        if (!reload) return finish();
    }
}

void ListStandardGames(const QString& kind, int16_t ask) {
    auto& c = core::state();
    auto& sh = shell::state();
    State& t = state();
    if (ask != 0) {
        shell::ShowPrintOptions();
        if (c.ContinueFlag != -1) return;
    }
    // The shared fields saved here are put back after the loop, so a stop inside must leave by
    // break and not by return.
    const QString keptHead = core::state().HeadLines.at(1);
    const int16_t keptLineCount = c.LineCount;
    const bool keptTicketHead = core::state().TicketHeadVisible;
    const int16_t keptGames = c.GamesPerTicket;
    const bool keptGenerate = core::state().GenerateMode;
    const int16_t keptNumbers = c.NumbersPerTip;
    const bool keptGraphic = c.GraphicViewFlag;
    const int16_t keptBox = core::state().OutputBoxIndex;
    c.LineCount = 1;
    core::state().TicketHeadVisible = t.LocalScope;
    core::state().GenerateMode = false;
    const bool preferred = core::state().PreferredNumbersMode;
    QString title;
    if (preferred) {
        title = QStringLiteral("Vorzugszahlen");
        c.NumbersPerTip = c.HighestNumber;
    } else {
        title = QStringLiteral("Vorgegebene ") + kind;
        c.GamesPerTicket = std::max(c.GamesPerTicket, t.NumberFileEntries);
    }
    if (!core::state().StandardListMode)
        title += QStringLiteral(" (") + GetStandardScopeCaption(t.LocalScope ? -1 : 0) + QStringLiteral(")");
    core::state().HeadLines[1] = title;
    core::SetRulesForDrawWeek(0);
    // pass is not advanced in this loop itself; that is left to the list calls that receive it. A
    // ContinueFlag other than -1 ends the loop early.
    int16_t pass = 0;
    int16_t reset = -1;
    while (pass < 2) {
        shell::BeginListOutput(pass, reset);
        if (c.ContinueFlag != -1) break;
        if (c.GraphicViewFlag) shell::SwitchWideLayout(-1);
        sh.FirstPagePending = true;
        // One line past the end makes CheckNewPage see a full page and start a fresh one with the
        // heads.
        int16_t line = static_cast<int16_t>(core::state().PageLastLine + 1);
        int16_t count = c.LineCount;
        int16_t withHeads = -1;
        shell::CheckNewPage(line, core::state().HeadLines, count, withHeads);
        if (c.ContinueFlag != -1) break;
        int16_t headerFlag = 0, twoPerLine = 0;
        printing::CountTipOutputLines(headerFlag, twoPerLine);
        int16_t headCount = c.LineCount;
        generation::OutputTicketBlock(headCount);
        if (!preferred && c.ContinueFlag == -1 &&
            (c.PlayExtraLottery1 || c.PlayExtraLottery2 || core::state().SuperzahlActive ||
             c.StandardGameLocked)) {
            // The extra-lottery line goes by the number of stored entries, not the raised count,
            // so GamesPerTicket is swapped until these lines are out. The text of
            // CompareLotteryNumbers is picked up from WorkText, which is why that is emptied
            // first.
            const int16_t games = c.GamesPerTicket;
            c.GamesPerTicket = t.NumberFileEntries;
            SetExtraGameFactors();
            const bool keptChange = core::state().ChangeExtraLotteryMode;
            core::state().ChangeExtraLotteryMode = true;
            c.WorkText.clear();
            draws::CompareLotteryNumbers(0, -1, -1);
            core::state().ChangeExtraLotteryMode = keptChange;
            QString text = c.WorkText;
            if (c.StandardGameLocked)
                text += QStringLiteral("    ") + QStringLiteral(" (") + QStringLiteral("Gesperrt") +
                        QStringLiteral(")");
            QString empty;
            shell::PrintLine(sh.OutputLine, 0, empty);
            printCentred(text);
            QString runs = t.StandardRunWeeks < 1 ? QStringLiteral("Keine festgelegt")
                                                  : QString::number(t.StandardRunWeeks);
            QString next = QStringLiteral("Beliebig");
            // An offset below 1 means no fixed week. Otherwise the run time is added: offset 120
            // with 5 weeks gives index 125, with -1 weeks it stays 120, since a negative run time
            // counts as 0.
            if (t.NextPrintOffset >= 1) {
                int32_t year = 0, week = 0;
                core::weekOfIndex(t.NextPrintOffset + std::max<int16_t>(t.StandardRunWeeks, 0),
                                  t.WeekFileBaseYear, year, week);
                next = twoDigits(week) + QStringLiteral("/") + twoDigits(year);
            }
            printCentred(QStringLiteral("&Laufzeit (Wochen)") + QStringLiteral(": ") + runs +
                         QStringLiteral("  ---  ") + QStringLiteral("Nächster Druck") + QStringLiteral(": ") +
                         next);
            c.GamesPerTicket = games;
        }
        shell::FinishListOutput(pass, -1);
        if (c.ContinueFlag != -1) break;
        if (!core::state().MultiTicketRun && c.ScreenDeviceActive) shell::ClearOutputBox();
    }
    core::state().HeadLines[1] = keptHead;
    c.LineCount = keptLineCount;
    core::state().TicketHeadVisible = keptTicketHead;
    c.GamesPerTicket = keptGames;
    core::state().GenerateMode = keptGenerate;
    c.NumbersPerTip = keptNumbers;
    c.GraphicViewFlag = keptGraphic;
    core::state().OutputBoxIndex = keptBox;
    shell::InitOutputMetrics();
    shell::EndPrintJob(0);
    c.SkipNextEvent = false;
}

// A factor already at 1 or more is kept, so a number in the week record goes before the standard
// one; a lottery that is not played gets 0.
void SetExtraGameFactors() {
    auto& c = core::state();
    const State& t = state();
    auto& week = generation::serviceState().CurrentTicketWeek;
    if (!c.ExtraLottery1Played)
        week.Factor1 = 0;
    else if (!(week.Factor1 >= 1))
        week.Factor1 = t.StandardExtraNumber1;
    if (!c.ExtraLottery2Played)
        week.Factor2 = 0;
    else if (!(week.Factor2 >= 1))
        week.Factor2 = t.StandardExtraNumber2;
    // Factor3 takes the standard numbers directly, the first lottery before the second, and
    // ignores what Factor1 and Factor2 hold. Without SuperzahlActive it stays as it is.
    if (core::state().SuperzahlActive) {
        if (c.ExtraLottery1Played)
            week.Factor3 = t.StandardExtraNumber1;
        else if (c.ExtraLottery2Played)
            week.Factor3 = t.StandardExtraNumber2;
        else
            week.Factor3 = 0;
    }
    state().NoTicketRecord = false;
}

// Generate mode is off only during the reselection. GamesPerTicket is set to the maximum and not
// put back, so a caller that needs its old count must save it.
void RefreshWeekInputCaption() {
    auto& c = core::state();
    const bool keptGenerate = core::state().GenerateMode;
    core::state().GenerateMode = false;
    c.GamesPerTicket = c.MaxTipsPerTicket;
    ReselectCurrentTicket();
    core::state().GenerateMode = keptGenerate;
}

// Passes the current ticket number to SelectTicket as if command 6001 had been chosen, then gives
// command number, title, line count and two head lines back.
void ReselectCurrentTicket() {
    auto& c = core::state();
    const QString keptTitle = core::state().CommandTitle;
    const int16_t keptId = core::state().CommandId;
    const int16_t keptLineCount = c.LineCount;
    const QString head1 = core::state().HeadLines.at(1), head2 = core::state().HeadLines.at(2);
    core::state().CommandId = 6001;
    core::state().CommandGroup = 6000;
    core::state().CommandTitle = menuCaption(6001);
    core::state().PrinterRequested = false;
    SelectTicket(-1, c.TicketNumberText.trimmed());
    // Whatever the selection ended with, the caller goes on, because ContinueFlag and BreakFlag
    // are set to the running state here.
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    core::state().CommandTitle = keptTitle;
    core::state().CommandId = keptId;
    c.LineCount = keptLineCount;
    core::state().HeadLines[1] = head1;
    core::state().HeadLines[2] = head2;
}

}  // namespace numaris::tickets
