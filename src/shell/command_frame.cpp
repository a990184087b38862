#include "shell/command_frame.h"

#include "core/game.h"
#include "core/state.h"
#include "platform/platform.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/function_flags.h"
#include "shell/output_levels.h"
#include "shell/state.h"

namespace numaris::shell {

int16_t GetCommandGroup(int16_t id) {
    state().CommandId = 0;
    return static_cast<int16_t>(id / 1000 * 1000);
}

int16_t GetMenuIndex(int16_t id) {
    return static_cast<int16_t>(id % 1000 - 1);
}

namespace {

// Caption of the item whose "..., " variants merge it into their title.
QString parentCaption(int16_t id) {
    if (id / 1000 == 2) return findMenu(QStringLiteral("GenerateSub"))->items[0].caption;
    if (id == 4022) return findMenu(QStringLiteral("CompareSubres"))->items[0].caption;
    return findMenu(QStringLiteral("CompareSub"))->items[0].caption;
}

bool mergesParent(int16_t id) {
    if (id / 1000 == 4) return (id < 4006 && id != 4001) || id == 4022;
    if (id / 1000 == 2) return id < 2007 && id != 2001;
    return false;
}

QString commandTitleOf(const QString& caption, int16_t id) {
    QString title = caption;
    static const QString marker = QStringLiteral("..., ");
    if (mergesParent(id) && title.contains(marker)) {
        title.replace(marker, parentCaption(id) + QStringLiteral(" ("));
        title += QLatin1Char(')');
    }
    return StripAccessKeys(title);
}

// Every command starts at the draw week of the program start: the texts and the numbers, so that
// both describe the same week until the calendar step derives it again.
void resetWeekToStart(core::State& c) {
    c.CurrentWeekText = c.StartDrawWeekText.trimmed() + QLatin1Char('/') + c.StartDrawYearText;
    c.CurrentWeekDigits = c.StartDrawWeekText;
    c.CurrentYearDigits = c.StartDrawYearText;
    c.CurrentWeekNumber = c.StartDrawWeek;
    c.CurrentWeekYear = c.StartDrawYear;
}

void resetCommandState() {
    State& s = state();
    core::State& c = core::state();

    s.TicketHeadVisible = !s.StatisticsGroup;
    OpenOutputWindow(s.CommandTitle, -1, 0);
    SelectScreenOutput(0);
    s.WinClassTableHeading = true;

    s.RunFirstGameType = s.RunLastGameType = c.GameType;
    s.RunFirstGameForm = s.RunLastGameForm = c.GameForm;
    s.RunFirstTicket = s.RunLastTicket = static_cast<int32_t>(c.TicketNumberText.trimmed().toInt());

    resetWeekToStart(c);

    s.PrinterReady = true;
    c.ContinueFlag = -1;
    s.BlinkPhase = true;
    s.WeekInHistoryRange = true;
    s.ScreenOutput = true;
    s.OutputLineCapacity = -1;

    c.BreakFlag = 0;
    c.AbortRequested = 0;
    c.ControlsUpdating = false;
    s.NewRulesEra = s.SuperzahlActive = false;
    s.BlinkMarkCount = 0;
    s.ArrowNavigation = s.ControlCodeWrite = false;
    s.LastOutputBoxIndex = 0;
    s.KeepThirdDecimal = s.NewPagePerTicket = s.PayoutsPresent = s.LotteryPayoutsPresent = false;
    s.SuperzahlEnteredA = s.SuperzahlEnteredB = false;
    s.PayoutEntrySkipped = s.PermanentTip = s.PermanentTicket = s.KeepExistingGame = false;
    s.DrawPresent = s.TicketAboveThreshold = s.TicketHasWin = s.PrinterRequested = false;
    s.PageNumberBase = 0;
    s.SkipTicketOutput = s.LotteryDrawChanged = s.GridDrawEntered = s.GameStateSaved = false;
    s.StoredLotteryPayoutValid = false;
    s.CompareThreshold = 0;
    s.RulesSwitched = s.GameTypeRangeRun = s.TicketRangeRun = false;
    s.BankNumberCount = 0;
    s.ListOutputMode = false;
    s.QuickSelectFunctionChoice = 0;
    s.CompareHasWin = s.WeekHasWin = s.PrintStake = false;
    s.HighestLoadedBox = s.OutputBoxIndex = s.OutputLineCount = 0;
    s.TwoDrawEntry = s.WeekInputPeriodMode = s.MultiTicketRun = false;
    if (frameHooks().ResetSystemFileFlags) frameHooks().ResetSystemFileFlags();
    s.XplainShown = s.NumLockWasOn = false;
    s.WeekRecordRefreshed = s.DrawChangePending = s.ResultListContinues = false;
    s.LotteryThresholdOffset = 0;
    s.SystemWithoutRows = s.ListOptionFromWeekDialog = false;
    s.DefaultLotteryPayoutsLoaded = s.WeekPayoutsTakenOver = false;
    // DrawEvaluationMode keeps the value SetFunctionFlags decoded for this command.

    s.PageLastLine = s.ScreenPageLines;
    s.ShowWins = !s.WinAnalysisMode;
    s.AllTicketsOption = !s.WinningGamesOnly;
    s.TicketCount = 1;
    s.StakeFactor = 1;

    FrameHooks& h = frameHooks();
    if (h.ConvertDrawDate) h.ConvertDrawDate(-1);
    core::SetNumberKindName();
    s.SaarlandOnlineTicket = c.GameType == 1 && c.SaarlandOnline && c.NotGluecksspirale;
    if (h.SelectTypeLimits) h.SelectTypeLimits();
    if (c.CountryNumber == 5) {
        const bool kombiPlus = c.KombiPlusTypeIndex > 0 && c.GameType == c.KombiPlusTypeIndex;
        if (!kombiPlus) c.LinearGridLayout = !(c.GameType == 1 && c.NumberRange == QLatin1String("49"));
        s.GamesPerBlock = c.LinearGridLayout ? 1 : 2;
    }
    c.GraphicDisplaySetting = c.GraphicViewFlag;
    if (h.SetSpielformSystem) h.SetSpielformSystem();
}

}  // namespace

void BeginMenuCommand(const MenuDef&, const MenuItemDef& item, int16_t index, int16_t) {
    State& s = state();
    if (MainView* view = mainView()) view->SetBusyCursor(true);
    s.CommandId = static_cast<int16_t>(s.CommandGroup + s.CommandId + index + 1);
    s.CommandTime = rt::Left(rt::FormatDateTime(platform::get().clock->now(), QStringLiteral("hh:mm")), 5);
    SetFunctionFlags();
    s.CommandHelpContext = item.helpContext;
    if (frameHooks().ResetEditModes) frameHooks().ResetEditModes();
    s.CommandTitle = commandTitleOf(item.caption, s.CommandId);
    if (!s.SysParamFullDialog) resetCommandState();
    HideXplain();
}

void BeginMenuCommand(const QString& menuName, int16_t index, int16_t windowFlag) {
    const MenuDef* menu = findMenu(menuName);
    const MenuItemDef* item = menu ? menu->item(index) : nullptr;
    if (item) BeginMenuCommand(*menu, *item, index, windowFlag);
}

void PrepareEvaluation() {
    State& s = state();
    core::State& c = core::state();
    FrameHooks& h = frameHooks();
    if (c.GameSelected) {
        if (h.UpdateCommandTitle) h.UpdateCommandTitle(0);
    } else if (s.OutputWindowOpen && (s.CompareStandardGames || s.OwnSystemsOnly || s.AnalysisMode ||
                                      s.GameListMode || c.AustriaActive)) {
        core::SelectGameType(0, 0);
        core::SelectGameForm(1, 1);
    } else {
        const bool updating = c.ControlsUpdating;
        c.ControlsUpdating = true;
        if (MainView* view = mainView()) view->SetCommandCaption(s.CommandTitle);
        c.ControlsUpdating = updating;
        if (MainView* view = mainView()) view->ProcessEvents();
        s.GameMenuPending = true;
        if (h.QuickGameSelect) h.QuickGameSelect();
        s.GameMenuPending = false;
        s.QuickSelectShowsSystems = false;
        if (c.ContinueFlag == -1 && h.TitleLine) {
            while (s.OutputWindowTitles.size() <= s.OutputWindowDepth) s.OutputWindowTitles << QString();
            s.OutputWindowTitles[s.OutputWindowDepth] = h.TitleLine();
        }
    }
    if (c.ContinueFlag != -1 || s.PrinterSetupRunning) return;
    QString caption = h.TitleLine ? h.TitleLine() : s.CommandTitle;
    if (s.OutputWindowOpen && !caption.contains(s.CommandTitle))
        caption += QStringLiteral(" -- ") + s.CommandTitle;
    if (MainView* view = mainView()) view->SetCommandCaption(caption);
    core::SetNumberKindName();
    if (h.SetRulesForDrawWeek) h.SetRulesForDrawWeek(0);
    if (h.OpenTicketFiles) h.OpenTicketFiles(-1);
}

void EndMenuCommand() {
    CloseOutputWindow(0);
}

}  // namespace numaris::shell
