#include "shell/function_flags.h"

#include "core/state.h"
#include "shell/state.h"

namespace numaris::shell {

void SetFunctionFlags() {
    State& s = state();
    const int id = s.CommandId;
    auto in = [id](int lo, int hi) { return id >= lo && id <= hi; };

    s.TicketDataEditMode = id == 6002;
    core::state().DefaultParamsMode = !s.TicketDataEditMode;

    s.PrintGeneratedMode = id == 3001;
    s.PrintStandardMode = id == 3002;
    s.PrintBlankMode = id == 3003;
    s.PrintOwnSystemsMode = id == 3004;
    s.PrintCommandMode = in(3001, 3004);

    s.PlainGenerateMode = id == 2001;
    s.GenerateWithStandardMode = id == 2002;
    s.GenerateWithStatisticsMode = id == 2003;
    s.FrequentCombinationsMode = id == 2004;
    s.DeleteGameMode = id == 2006;
    s.GenerateMode = in(2001, 2004) || id == 2006;
    s.StandardGameMode = id == 2009;
    s.PreferredNumbersMode = id == 2011;

    s.CurrentTicketCompare = id == 4001;
    s.AllTicketsCompare = id == 4002;
    s.OwnSystemsOnly = id == 4003;
    s.StandardGamesOnly = id == 4004;
    s.CompareOwnSystems = s.AllTicketsCompare || s.OwnSystemsOnly;
    s.CompareStandardGames = s.AllTicketsCompare || s.StandardGamesOnly;
    s.QuotenEditCommand = id == 4006;
    s.DrawCompareMode = in(4001, 4004) || s.QuotenEditCommand;
    s.DeleteDrawMode = id == 4008;

    s.WinningGamesOnly = id == 4022;
    s.WinAnalysisMode = id == 4023;
    s.OwnSystemAnalysisMode = id == 4025;
    s.AnalysisMode = in(4021, 4023) || s.OwnSystemAnalysisMode;
    s.OwnSystemEvalMode = s.OwnSystemsOnly || s.OwnSystemAnalysisMode;

    s.GeneratedListMode = id == 4011 || id == 4012;
    s.StandardListMode = id == 4013 || id == 4014;
    s.OwnSystemListMode = id == 4015;
    s.GameListMode = s.GeneratedListMode || s.StandardListMode || s.OwnSystemListMode;
    s.DrawListMode = id == 4017;
    s.QuotaListMode = id == 4018;
    s.HistoryListMode = s.DrawListMode || s.QuotaListMode;

    s.StatisticsDisplayMode = id == 5001;
    s.StatisticsEditMode = id == 5002;
    s.PartnerAnalysisMode = id == 5004;
    s.MultipleAnalysisMode = id == 5005;
    s.WinExpectationMode = id == 5007;
    s.PreferredCalcMode = id == 5008;
    s.TipCheckMode = id == 5010;
    s.DistributionAnalysisMode = id == 5013;
    s.StatisticsGroup = s.CommandGroup == 5000;

    s.ChangeExtraLotteryMode = id == 2007 || id == 4009;

    s.DrawEvaluationMode = s.AnalysisMode || s.DrawCompareMode || s.DeleteDrawMode;
    s.EvalMenuCommand = id >= 4000 && id < 5000 && !s.DrawCompareMode;
}

void ClearCommandEndFlags() {
    State& s = state();
    s.QuotenEditCommand = false;
    s.StatisticsGroup = false;
    s.ChangeExtraLotteryMode = false;
}

}  // namespace numaris::shell
