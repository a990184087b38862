#pragma once
// The running command and the working state every command starts from (reset by BeginMenuCommand);
// part of core::State (core/state.h). The working state belongs to the ticket store, the draw
// evaluation, tip generation and printing; it stays here, under the names the texts give, until
// those subsystems keep it in their own state.
#include <QString>
#include <cstdint>

namespace numaris::core {

struct RunningCommand {
    // The running command (0 = none).
    int16_t CommandGroup = 0;
    int16_t CommandId = 0;
    QString CommandTitle;
    QString CommandTime;  // "hh:mm"
    int32_t CommandHelpContext = 0;
    // The kind of command or dialog that runs.
    bool SysParamFullDialog = false;  // the full system-parameter dialog is showing
    bool PrinterSetupRunning = false;
    bool SyndicateCommand = false;
    bool PaymentCommand = false;
    bool SharePriceCommand = false;
    bool HtmlExportCommand = false;
    bool StatisticsCommand = false;
    bool HalvoAutoFilterRun = false;
    bool FastOwnSystemAnalysis = false;
    bool HypotheticalEvaluation = false;
    bool FilterEditFromRun = false;
    int16_t SysParamPage = 0;
    int16_t SaveRestoreChoice = 0;

    // Run ranges: the current game and ticket unless a command walks several.
    int16_t RunFirstGameType = 0, RunLastGameType = 0;
    int16_t RunFirstGameForm = 0, RunLastGameForm = 0;
    int32_t RunFirstTicket = 0, RunLastTicket = 0;
    bool GameTypeRangeRun = false;
    bool TicketRangeRun = false;
    bool GameFormRangeRun = false;
    bool MultiTicketRun = false;
    // A print run switches tickets: the output form shows each ticket's number and name.
    bool ShowTicketHeaderOnSwitch = false;

    // Draw evaluation and result listings.
    bool WinClassTableHeading = false;
    bool WeekInHistoryRange = false;
    bool NewRulesEra = false;
    bool SuperzahlActive = false;
    bool KeepThirdDecimal = false;
    bool NewPagePerTicket = false;
    bool PayoutsPresent = false;
    bool LotteryPayoutsPresent = false;
    bool SuperzahlEnteredA = false, SuperzahlEnteredB = false;  // both draws
    bool PayoutEntrySkipped = false;
    bool DrawPresent = false;
    bool TicketAboveThreshold = false;
    bool TicketHasWin = false;
    bool SkipTicketOutput = false;
    bool LotteryDrawChanged = false;
    bool StoredLotteryPayoutValid = false;
    int32_t CompareThreshold = 0;
    bool RulesSwitched = false;
    bool CompareHasWin = false;
    bool WeekHasWin = false;
    bool TwoDrawEntry = false;
    bool WeekRecordRefreshed = false;
    bool DrawChangePending = false;
    bool ResultListContinues = false;
    // The comparison options' answers beside CompareThreshold: the extra-lottery listing threshold
    // (CompareThreshold - 3), the full evaluation of the game type, and the lowest threshold a
    // threshold-only statistics command allows (the form's Tag, set by the caller).
    int32_t LotteryThresholdOffset = 0;
    bool FullSystemEvaluation = false;
    QString CompareOptionsTag;
    // The four further working flags of the draw evaluation.
    bool SystemWithoutRows = false;         // a compared system has no rows
    bool ListOptionFromWeekDialog = false;  // taken from a listing option of the week dialog
    bool DefaultLotteryPayoutsLoaded = false;
    bool WeekPayoutsTakenOver = false;
    bool ShowWins = true;
    bool AllTicketsOption = true;

    // Tips and tickets.
    bool PermanentTip = false;
    bool PermanentTicket = false;
    bool KeepExistingGame = false;
    bool GridDrawEntered = false;
    bool GameStateSaved = false;
    int16_t BankNumberCount = 0;
    bool PrintStake = false;
    // Printing standard games leaves the tickets' run times aside ("Spielschein &Laufzeiten ignorieren").
    bool IgnoreTicketRunTimes = false;
    bool WeekInputPeriodMode = false;
    int32_t TicketCount = 1;
    int16_t StakeFactor = 1;
    bool SaarlandOnlineTicket = false;
    int16_t GamesPerBlock = 2;

    // Quick selection and listing mode of the command.
    int16_t QuickSelectFunctionChoice = 0;
    bool QuickSelectShowsSystems = false;
    bool ListOutputMode = false;
    bool PrinterRequested = false;
    bool NumLockWasOn = false;
};

}  // namespace numaris::core
