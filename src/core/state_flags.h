/*
 * Plain on/off flags that State inherits, so callers read them straight from state(). They start
 * false, which fits CommandId 0, no command running, and State::reset() puts them back to that.
 * The struct does not tie one flag to another: two can be true at once, and setting one clears
 * none.
 */
#pragma once
// The mode flags of the running command, decoded from CommandId by SetFunctionFlags; part of
// core::State (core/state.h). DefaultParamsMode is with the start-up values.

namespace numaris::core {

// Field names must stay unique across the bases of State: the same name in RunningCommand, say,
// would make state().Name ambiguous and stop the build.
struct FunctionFlags {
    bool TicketDataEditMode = false;
    bool PrintGeneratedMode = false;
    bool PrintStandardMode = false;
    bool PrintBlankMode = false;
    bool PrintOwnSystemsMode = false;
    bool PrintCommandMode = false;
    bool PlainGenerateMode = false;
    bool GenerateWithStandardMode = false;
    bool GenerateWithStatisticsMode = false;
    bool FrequentCombinationsMode = false;
    bool DeleteGameMode = false;
    bool GenerateMode = false;
    bool ChangeExtraLotteryMode = false;
    bool StandardGameMode = false;
    bool PreferredNumbersMode = false;
    bool CurrentTicketCompare = false;
    // Independent of AllTicketsOption in RunningCommand, which starts true.
    bool AllTicketsCompare = false;
    bool OwnSystemsOnly = false;
    bool StandardGamesOnly = false;
    bool CompareOwnSystems = false;
    bool CompareStandardGames = false;
    bool QuotenEditCommand = false;
    bool DrawCompareMode = false;
    bool DeleteDrawMode = false;
    bool GeneratedListMode = false;
    bool StandardListMode = false;
    bool OwnSystemListMode = false;
    bool GameListMode = false;
    bool DrawListMode = false;
    bool QuotaListMode = false;
    bool HistoryListMode = false;
    bool WinningGamesOnly = false;
    bool WinAnalysisMode = false;
    bool OwnSystemAnalysisMode = false;
    bool AnalysisMode = false;
    bool OwnSystemEvalMode = false;
    bool DrawEvaluationMode = false;
    bool EvalMenuCommand = false;
    bool StatisticsDisplayMode = false;
    bool StatisticsEditMode = false;
    bool PartnerAnalysisMode = false;
    bool MultipleAnalysisMode = false;
    bool WinExpectationMode = false;
    bool PreferredCalcMode = false;
    bool TipCheckMode = false;
    bool DistributionAnalysisMode = false;
    // Stored apart from StatisticsCommand in RunningCommand; changing one leaves the other as it
    // was.
    bool StatisticsGroup = false;
};

}  // namespace numaris::core
