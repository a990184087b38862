/*
 * Runs the start and the end that menu commands share. BeginMenuCommand computes the command id
 * from group, sub-menu offset and item index, has SetFunctionFlags decode it, builds the title and
 * then resets the per-command state, which also opens the output window. Commands that work on a
 * game call PrepareEvaluation next; it settles the game, through the quick selection if need be,
 * and opens the ticket files. EndMenuCommand closes the output window. The steps communicate
 * through the shared core::state(), where a ContinueFlag of -1 means that the command may go on.
 */
#include "shell/command_frame.h"

#include "core/calendar.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/prices.h"
#include "core/quick_select.h"
#include "core/state.h"
#include "platform/platform.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/function_flags.h"
#include "shell/output_levels.h"
#include "shell/state.h"

namespace numaris::shell {

// Clearing CommandId matters because BeginMenuCommand adds it as the sub-menu offset; an id left
// from the previous command would be added to the new one. 4022 gives 4000.
int16_t GetCommandGroup(int16_t id) {
    core::state().CommandId = 0;
    return static_cast<int16_t>(id / 1000 * 1000);
}

// Reverses the sum in BeginMenuCommand for a command without an offset: 4003 gives index 2. A bare
// group number such as 4000 gives -1.
int16_t GetMenuIndex(int16_t id) {
    return static_cast<int16_t>(id % 1000 - 1);
}

namespace {

// Caption of the item whose "..., " variants merge it into their title.
QString parentCaption(int16_t id) {
    // The menus named here must exist and have at least one item, since the result of findMenu is
    // used without a test. Only ids that mergesParent accepts get here, so the last line serves
    // the remaining ids of group 4.
    if (id / 1000 == 2) return findMenu(QStringLiteral("GenerateSub"))->items[0].caption;
    if (id == 4022) return findMenu(QStringLiteral("CompareSubres"))->items[0].caption;
    return findMenu(QStringLiteral("CompareSub"))->items[0].caption;
}

// Decides by id which captions take in the title of their parent item: 4003, 4022 and 2006 do,
// while 4001, 4006 and 2007 keep their own caption.
bool mergesParent(int16_t id) {
    if (id / 1000 == 4) return (id < 4006 && id != 4001) || id == 4022;
    if (id / 1000 == 2) return id < 2007 && id != 2001;
    return false;
}

QString commandTitleOf(const QString& caption, int16_t id) {
    QString title = caption;
    static const QString marker = QStringLiteral("..., ");
    if (mergesParent(id) && title.contains(marker)) {
        // The marker becomes the parent caption and an opening bracket, closed on the next line: a
        // caption "..., B" under a parent "A" turns into "A (B)".
        title.replace(marker, parentCaption(id) + QStringLiteral(" ("));
        title += QLatin1Char(')');
    }
    // Stripped last, so that access keys brought in by the parent caption go as well.
    return StripAccessKeys(title);
}

// Every command starts at the draw week of the program start: the texts and the numbers, so that
// both describe the same week until the calendar step derives it again.
void resetWeekToStart(core::State& c) {
    c.CurrentWeekText = core::shownWeekText(c.StartDrawWeekText, c.StartDrawYearText);
    c.CurrentWeekDigits = c.StartDrawWeekText;
    c.CurrentYearDigits = c.StartDrawYearText;
    c.CurrentWeekNumber = c.StartDrawWeek;
    c.CurrentWeekYear = c.StartDrawYear;
}

void resetCommandState() {
    core::State& c = core::state();

    // Needs the flags and CommandTitle of the new command already in place, because the title is
    // passed to OpenOutputWindow here.
    core::state().TicketHeadVisible = !core::state().StatisticsGroup;
    OpenOutputWindow(core::state().CommandTitle, -1, 0);
    SelectScreenOutput(0);
    core::state().WinClassTableHeading = true;

    // First and last are set equal, so a run starts out covering just the current game type, form
    // and ticket. A ticket number text that is no number counts as 0.
    core::state().RunFirstGameType = core::state().RunLastGameType = c.GameType;
    core::state().RunFirstGameForm = core::state().RunLastGameForm = c.GameForm;
    core::state().RunFirstTicket = core::state().RunLastTicket =
        static_cast<int32_t>(c.TicketNumberText.trimmed().toInt());

    resetWeekToStart(c);

    core::state().PrinterReady = true;
    c.ContinueFlag = -1;
    core::state().BlinkPhase = true;
    core::state().WeekInHistoryRange = true;
    core::state().ScreenOutput = true;
    core::state().OutputLineCapacity = -1;

    c.BreakFlag = 0;
    c.AbortRequested = 0;
    c.ControlsUpdating = false;
    core::state().NewRulesEra = core::state().SuperzahlActive = false;
    core::state().BlinkMarkCount = 0;
    core::state().ArrowNavigation = core::state().ControlCodeWrite = false;
    core::state().LastOutputBoxIndex = 0;
    core::state().KeepThirdDecimal = core::state().NewPagePerTicket = core::state().PayoutsPresent =
        core::state().LotteryPayoutsPresent = false;
    core::state().SuperzahlEnteredA = core::state().SuperzahlEnteredB = false;
    core::state().PayoutEntrySkipped = core::state().PermanentTip = core::state().PermanentTicket =
        core::state().KeepExistingGame = false;
    core::state().DrawPresent = core::state().TicketAboveThreshold = core::state().TicketHasWin =
        core::state().PrinterRequested = false;
    core::state().PageNumberBase = 0;
    core::state().SkipTicketOutput = core::state().LotteryDrawChanged = core::state().GridDrawEntered =
        core::state().GameStateSaved = false;
    core::state().StoredLotteryPayoutValid = false;
    core::state().CompareThreshold = 0;
    core::state().RulesSwitched = core::state().GameTypeRangeRun = core::state().TicketRangeRun = false;
    core::state().BankNumberCount = 0;
    core::state().ListOutputMode = false;
    core::state().QuickSelectFunctionChoice = 0;
    core::state().CompareHasWin = core::state().WeekHasWin = core::state().PrintStake = false;
    core::state().HighestLoadedBox = core::state().OutputBoxIndex = core::state().OutputLineCount = 0;
    core::state().TwoDrawEntry = core::state().WeekInputPeriodMode = core::state().MultiTicketRun = false;
    required(frameHooks().ResetSystemFileFlags, "ResetSystemFileFlags")();
    core::state().XplainShown = core::state().NumLockWasOn = false;
    core::state().WeekRecordRefreshed = core::state().DrawChangePending = core::state().ResultListContinues =
        false;
    core::state().LotteryThresholdOffset = 0;
    core::state().SystemWithoutRows = core::state().ListOptionFromWeekDialog = false;
    core::state().DefaultLotteryPayoutsLoaded = core::state().WeekPayoutsTakenOver = false;
    // DrawEvaluationMode keeps the value SetFunctionFlags decoded for this command.

    core::state().PageLastLine = core::state().ScreenPageLines;
    // These two defaults are the opposites of WinAnalysisMode and WinningGamesOnly, so both flags
    // must be settled before this reset runs.
    core::state().ShowWins = !core::state().WinAnalysisMode;
    core::state().AllTicketsOption = !core::state().WinningGamesOnly;
    core::state().TicketCount = 1;
    core::state().StakeFactor = 1;

    FrameHooks& h = frameHooks();
    core::ConvertDrawDate(-1);
    core::SetNumberKindName();
    core::state().SaarlandOnlineTicket = c.GameType == 1 && c.SaarlandOnline && c.NotGluecksspirale;
    core::SelectTypeLimits();
    if (c.CountryNumber == 5) {
        // The index must be above 0, so that an index of 0 does not match a game type of 0.
        const bool kombiPlus = c.KombiPlusTypeIndex > 0 && c.GameType == c.KombiPlusTypeIndex;
        // The Kombi-Plus type keeps the layout it already has. Otherwise type 1 with range "49"
        // gets the non-linear grid with two games per block, and other combinations get the linear
        // grid with one.
        if (!kombiPlus) c.LinearGridLayout = !(c.GameType == 1 && c.NumberRange == QLatin1String("49"));
        core::state().GamesPerBlock = c.LinearGridLayout ? 1 : 2;
    }
    c.GraphicDisplaySetting = c.GraphicViewFlag;
    required(h.SetSpielformSystem, "SetSpielformSystem")();
}

}  // namespace

void BeginMenuCommand(const MenuDef&, const MenuItemDef& item, int16_t index, int16_t) {
    if (MainView* view = mainView()) view->SetBusyCursor(true);
    // CommandId must hold 0 or a sub-menu offset on entry, as the sum replaces it: group 4000,
    // offset 20 and index 1 give 4022. SetFunctionFlags and commandTitleOf below depend on the
    // finished id.
    core::state().CommandId =
        static_cast<int16_t>(core::state().CommandGroup + core::state().CommandId + index + 1);
    core::state().CommandTime =
        rt::Left(rt::FormatDateTime(platform::get().clock->now(), QStringLiteral("hh:mm")), 5);
    SetFunctionFlags();
    core::state().CommandHelpContext = item.helpContext;
    required(frameHooks().ResetEditModes, "ResetEditModes")();
    core::state().CommandTitle = commandTitleOf(item.caption, core::state().CommandId);
    // With SysParamFullDialog set, the state of the running command is kept and no output level is
    // opened here.
    if (!core::state().SysParamFullDialog) resetCommandState();
    HideXplain();
}

void BeginMenuCommand(const QString& menuName, int16_t index, int16_t windowFlag) {
    const MenuDef* menu = findMenu(menuName);
    const MenuItemDef* item = menu ? menu->item(index) : nullptr;
    if (item) BeginMenuCommand(*menu, *item, index, windowFlag);
}

void PrepareEvaluation() {
    core::State& c = core::state();
    FrameHooks& h = frameHooks();
    // Three ways to settle the game: a selected one only refreshes the title; with an open output
    // window, the listed modes take fixed arguments for type and form without asking; otherwise
    // QuickGameSelect runs.
    if (c.GameSelected) {
        core::UpdateCommandTitle(0);
    } else if (core::state().OutputWindowOpen &&
               (core::state().CompareStandardGames || core::state().OwnSystemsOnly ||
                core::state().AnalysisMode || core::state().GameListMode || c.AustriaActive)) {
        core::SelectGameType(0, 0);
        core::SelectGameForm(1, 1);
    } else {
        // The old value is put back instead of false, so an update already in progress around this
        // call stays marked.
        const bool updating = c.ControlsUpdating;
        c.ControlsUpdating = true;
        if (MainView* view = mainView()) view->SetCommandCaption(core::state().CommandTitle);
        c.ControlsUpdating = updating;
        if (MainView* view = mainView()) view->ProcessEvents();
        core::state().GameMenuPending = true;
        core::QuickGameSelect();
        core::state().GameMenuPending = false;
        core::state().QuickSelectShowsSystems = false;
        // Only a selection that lets the command continue records its title. The list is first
        // padded up to the current depth: with one title and depth 2, two empty entries are added
        // and the last one is filled.
        if (c.ContinueFlag == -1) {
            while (core::state().OutputWindowTitles.size() <= core::state().OutputWindowDepth)
                core::state().OutputWindowTitles << QString();
            core::state().OutputWindowTitles[core::state().OutputWindowDepth] = c.TitleLine;
        }
    }
    // After a stopped selection or during printer setup, the caption and rules stay as they are
    // and no ticket files are opened.
    if (c.ContinueFlag != -1 || core::state().PrinterSetupRunning) return;
    QString caption = c.TitleLine;
    // The command title is added only if the title line lacks it, so it does not appear twice.
    if (core::state().OutputWindowOpen && !caption.contains(core::state().CommandTitle))
        caption += QStringLiteral(" -- ") + core::state().CommandTitle;
    if (MainView* view = mainView()) view->SetCommandCaption(caption);
    core::SetNumberKindName();
    core::SetRulesForDrawWeek(0);
    required(h.OpenTicketFiles, "OpenTicketFiles")(-1);
}

void EndMenuCommand() {
    CloseOutputWindow(0);
}

}  // namespace numaris::shell
