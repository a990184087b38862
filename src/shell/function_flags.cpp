/*
 * Translates the number of the running command into the boolean mode flags of the core state.
 * SetFunctionFlags needs CommandId and CommandGroup to be set before it is called. Combined flags
 * are built from single flags assigned higher up in the same call, so moving a block up would make
 * it read values of the previous command. ClearCommandEndFlags drops three flags and leaves the
 * rest as they are.
 */
#include "shell/function_flags.h"

#include "core/state.h"
#include "shell/state.h"

namespace numaris::shell {

void SetFunctionFlags() {
    const int id = core::state().CommandId;
    auto in = [id](int lo, int hi) { return id >= lo && id <= hi; };

    core::state().TicketDataEditMode = id == 6002;
    // True for every command but 6002, so printing and list commands have it set too.
    core::state().DefaultParamsMode = !core::state().TicketDataEditMode;

    core::state().PrintGeneratedMode = id == 3001;
    core::state().PrintStandardMode = id == 3002;
    core::state().PrintBlankMode = id == 3003;
    core::state().PrintOwnSystemsMode = id == 3004;
    core::state().PrintCommandMode = in(3001, 3004);

    core::state().PlainGenerateMode = id == 2001;
    core::state().GenerateWithStandardMode = id == 2002;
    core::state().GenerateWithStatisticsMode = id == 2003;
    core::state().FrequentCombinationsMode = id == 2004;
    core::state().DeleteGameMode = id == 2006;
    // 2006 is added by itself because 2005 must stay out: 2004 and 2006 give true, 2005 gives
    // false.
    core::state().GenerateMode = in(2001, 2004) || id == 2006;
    core::state().StandardGameMode = id == 2009;
    core::state().PreferredNumbersMode = id == 2011;

    core::state().CurrentTicketCompare = id == 4001;
    core::state().AllTicketsCompare = id == 4002;
    core::state().OwnSystemsOnly = id == 4003;
    core::state().StandardGamesOnly = id == 4004;
    // 4002 switches on both comparisons, 4003 only the own systems, 4004 only the standard games,
    // and 4001 neither.
    core::state().CompareOwnSystems = core::state().AllTicketsCompare || core::state().OwnSystemsOnly;
    core::state().CompareStandardGames = core::state().AllTicketsCompare || core::state().StandardGamesOnly;
    core::state().QuotenEditCommand = id == 4006;
    core::state().DrawCompareMode = in(4001, 4004) || core::state().QuotenEditCommand;
    core::state().DeleteDrawMode = id == 4008;

    core::state().WinningGamesOnly = id == 4022;
    core::state().WinAnalysisMode = id == 4023;
    core::state().OwnSystemAnalysisMode = id == 4025;
    // 4021 sets this without setting WinningGamesOnly or WinAnalysisMode; 4024 leaves it false.
    core::state().AnalysisMode = in(4021, 4023) || core::state().OwnSystemAnalysisMode;
    core::state().OwnSystemEvalMode = core::state().OwnSystemsOnly || core::state().OwnSystemAnalysisMode;

    core::state().GeneratedListMode = id == 4011 || id == 4012;
    core::state().StandardListMode = id == 4013 || id == 4014;
    core::state().OwnSystemListMode = id == 4015;
    core::state().GameListMode =
        core::state().GeneratedListMode || core::state().StandardListMode || core::state().OwnSystemListMode;
    core::state().DrawListMode = id == 4017;
    core::state().QuotaListMode = id == 4018;
    core::state().HistoryListMode = core::state().DrawListMode || core::state().QuotaListMode;

    core::state().StatisticsDisplayMode = id == 5001;
    core::state().StatisticsEditMode = id == 5002;
    core::state().PartnerAnalysisMode = id == 5004;
    core::state().MultipleAnalysisMode = id == 5005;
    core::state().WinExpectationMode = id == 5007;
    core::state().PreferredCalcMode = id == 5008;
    core::state().TipCheckMode = id == 5010;
    core::state().DistributionAnalysisMode = id == 5013;
    // Follows the command group, so it can be true for a command that sets none of the single
    // flags above.
    core::state().StatisticsGroup = core::state().CommandGroup == 5000;

    core::state().ChangeExtraLotteryMode = id == 2007 || id == 4009;

    core::state().DrawEvaluationMode =
        core::state().AnalysisMode || core::state().DrawCompareMode || core::state().DeleteDrawMode;
    // The 4000 range without the compare commands: 4008 and 4011 give true, 4001 and 4006 give
    // false.
    core::state().EvalMenuCommand = id >= 4000 && id < 5000 && !core::state().DrawCompareMode;
}

void ClearCommandEndFlags() {
    core::state().QuotenEditCommand = false;
    core::state().StatisticsGroup = false;
    core::state().ChangeExtraLotteryMode = false;
}

}  // namespace numaris::shell
