// The mode flags decoded from the command id.
#include "shell/function_flags.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/state.h"
#include "shell/state.h"
#include "support/test_platform.h"

namespace numaris::shell {
namespace {

using Flag = bool core::FunctionFlags::*;
// Builds one map entry from a single token: the name as a string and the pointer to the member of
// that name. The key and the flag it reads therefore cannot drift apart.
#define F(name) \
    { #name, &core::FunctionFlags::name }
// Apart from DefaultParamsMode, the table test sees flags only through this map, so a new flag is
// checked only once it is entered here. The keys are also the vocabulary of Case::on. A name spelt
// differently there is never looked up, and the flag it was meant for is then expected to be off.
const std::map<std::string, Flag> kFlags = {F(TicketDataEditMode),
                                            F(PrintGeneratedMode),
                                            F(PrintStandardMode),
                                            F(PrintBlankMode),
                                            F(PrintOwnSystemsMode),
                                            F(PrintCommandMode),
                                            F(PlainGenerateMode),
                                            F(GenerateWithStandardMode),
                                            F(GenerateWithStatisticsMode),
                                            F(FrequentCombinationsMode),
                                            F(DeleteGameMode),
                                            F(GenerateMode),
                                            F(ChangeExtraLotteryMode),
                                            F(StandardGameMode),
                                            F(PreferredNumbersMode),
                                            F(CurrentTicketCompare),
                                            F(AllTicketsCompare),
                                            F(OwnSystemsOnly),
                                            F(StandardGamesOnly),
                                            F(CompareOwnSystems),
                                            F(CompareStandardGames),
                                            F(QuotenEditCommand),
                                            F(DrawCompareMode),
                                            F(DeleteDrawMode),
                                            F(GeneratedListMode),
                                            F(StandardListMode),
                                            F(OwnSystemListMode),
                                            F(GameListMode),
                                            F(DrawListMode),
                                            F(QuotaListMode),
                                            F(HistoryListMode),
                                            F(WinningGamesOnly),
                                            F(WinAnalysisMode),
                                            F(OwnSystemAnalysisMode),
                                            F(AnalysisMode),
                                            F(OwnSystemEvalMode),
                                            F(DrawEvaluationMode),
                                            F(EvalMenuCommand),
                                            F(StatisticsDisplayMode),
                                            F(StatisticsEditMode),
                                            F(PartnerAnalysisMode),
                                            F(MultipleAnalysisMode),
                                            F(WinExpectationMode),
                                            F(PreferredCalcMode),
                                            F(TipCheckMode),
                                            F(DistributionAnalysisMode),
                                            F(StatisticsGroup)};
#undef F

// One decode: its two inputs and the names of the flags it must switch on. Id and group are
// separate fields because the state holds them separately. The last two rows of the table pair
// them so that it shows which of the two a flag follows.
struct Case {
    int16_t id;
    int16_t group;
    std::set<std::string> on;  // every other flag must be off
};

// Some flags cover a range of ids, and the ranges have gaps that the rows pin down. GenerateMode
// goes with 2001 to 2004 and 2006, but not with 2005, 2007, 2009 or 2011. EvalMenuCommand is on
// for 4005 and from 4007 upwards, but off for 4006, which counts as a draw comparison like 4001 to
// 4004. Others overlap: 4002 compares both kinds of games, so it sets CompareOwnSystems and
// CompareStandardGames, while 4003 and 4004 set one each. ChangeExtraLotteryMode is reached from
// two groups, by 2007 and by 4009.
const Case kCases[] = {
    {0, 0, {}},
    {6002, 6000, {"TicketDataEditMode"}},
    {3001, 3000, {"PrintGeneratedMode", "PrintCommandMode"}},
    {3002, 3000, {"PrintStandardMode", "PrintCommandMode"}},
    {3003, 3000, {"PrintBlankMode", "PrintCommandMode"}},
    {3004, 3000, {"PrintOwnSystemsMode", "PrintCommandMode"}},
    {2001, 2000, {"PlainGenerateMode", "GenerateMode"}},
    {2002, 2000, {"GenerateWithStandardMode", "GenerateMode"}},
    {2003, 2000, {"GenerateWithStatisticsMode", "GenerateMode"}},
    {2004, 2000, {"FrequentCombinationsMode", "GenerateMode"}},
    {2005, 2000, {}},
    {2006, 2000, {"DeleteGameMode", "GenerateMode"}},
    {2007, 2000, {"ChangeExtraLotteryMode"}},
    {2009, 2000, {"StandardGameMode"}},
    {2011, 2000, {"PreferredNumbersMode"}},
    {4001, 4000, {"CurrentTicketCompare", "DrawCompareMode", "DrawEvaluationMode"}},
    {4002,
     4000,
     {"AllTicketsCompare", "CompareOwnSystems", "CompareStandardGames", "DrawCompareMode",
      "DrawEvaluationMode"}},
    {4003,
     4000,
     {"OwnSystemsOnly", "CompareOwnSystems", "OwnSystemEvalMode", "DrawCompareMode", "DrawEvaluationMode"}},
    {4004, 4000, {"StandardGamesOnly", "CompareStandardGames", "DrawCompareMode", "DrawEvaluationMode"}},
    {4005, 4000, {"EvalMenuCommand"}},
    {4006, 4000, {"QuotenEditCommand", "DrawCompareMode", "DrawEvaluationMode"}},
    {4007, 4000, {"EvalMenuCommand"}},
    {4008, 4000, {"DeleteDrawMode", "DrawEvaluationMode", "EvalMenuCommand"}},
    {4009, 4000, {"ChangeExtraLotteryMode", "EvalMenuCommand"}},
    {4011, 4000, {"GeneratedListMode", "GameListMode", "EvalMenuCommand"}},
    {4012, 4000, {"GeneratedListMode", "GameListMode", "EvalMenuCommand"}},
    {4013, 4000, {"StandardListMode", "GameListMode", "EvalMenuCommand"}},
    {4014, 4000, {"StandardListMode", "GameListMode", "EvalMenuCommand"}},
    {4015, 4000, {"OwnSystemListMode", "GameListMode", "EvalMenuCommand"}},
    {4017, 4000, {"DrawListMode", "HistoryListMode", "EvalMenuCommand"}},
    {4018, 4000, {"QuotaListMode", "HistoryListMode", "EvalMenuCommand"}},
    {4021, 4000, {"AnalysisMode", "DrawEvaluationMode", "EvalMenuCommand"}},
    {4022, 4000, {"WinningGamesOnly", "AnalysisMode", "DrawEvaluationMode", "EvalMenuCommand"}},
    {4023, 4000, {"WinAnalysisMode", "AnalysisMode", "DrawEvaluationMode", "EvalMenuCommand"}},
    {4024, 4000, {"EvalMenuCommand"}},
    {4025,
     4000,
     {"OwnSystemAnalysisMode", "AnalysisMode", "OwnSystemEvalMode", "DrawEvaluationMode", "EvalMenuCommand"}},
    {4026, 4000, {"EvalMenuCommand"}},
    {5001, 5000, {"StatisticsDisplayMode", "StatisticsGroup"}},
    {5002, 5000, {"StatisticsEditMode", "StatisticsGroup"}},
    {5004, 5000, {"PartnerAnalysisMode", "StatisticsGroup"}},
    {5005, 5000, {"MultipleAnalysisMode", "StatisticsGroup"}},
    {5007, 5000, {"WinExpectationMode", "StatisticsGroup"}},
    {5008, 5000, {"PreferredCalcMode", "StatisticsGroup"}},
    {5010, 5000, {"TipCheckMode", "StatisticsGroup"}},
    {5013, 5000, {"DistributionAnalysisMode", "StatisticsGroup"}},
    {5015, 5000, {"StatisticsGroup"}},
    // The group alone decides StatisticsGroup, whatever the id holds.
    {0, 5000, {"StatisticsGroup"}},
    {5001, 0, {"StatisticsDisplayMode"}},
};

// Runs the rows one after another on the same state without a reset between them. Each row thus
// starts with the flags of the row before, and a flag that is only ever set and not cleared shows
// up as a failure in a later row.
TEST(FunctionFlags, TableOfIds) {
    test::TestPlatform tp;
    for (const Case& c : kCases) {
        // The rows share one loop, so a failure would otherwise name only the flag and not the id
        // and group that caused it.
        SCOPED_TRACE(testing::Message() << "id " << c.id << " group " << c.group);
        core::state().CommandId = c.id;
        core::state().CommandGroup = c.group;
        SetFunctionFlags();
        for (const auto& [name, flag] : kFlags) {
            // Checks both directions at once: count() is 1 for a listed name and 0 for any other.
            // For id 4008 three flags must be true and all the remaining entries of kFlags false.
            EXPECT_EQ(core::state().*flag, c.on.count(name) == 1) << name;
        }
        // This flag works the other way round, on for every id in the table but 6002, even for id
        // 0. It is kept out of kFlags because otherwise nearly every row would have to list it.
        EXPECT_EQ(core::state().DefaultParamsMode, c.id != 6002);
    }
}

// Decodes two ids in a row and looks at what the first one leaves behind. The group is not set
// here, so StatisticsGroup is not among the flags checked.
TEST(FunctionFlags, EveryCallRecomputesInFull) {
    test::TestPlatform tp;
    core::state().CommandId = 4025;
    SetFunctionFlags();
    // Without this the later EXPECT_FALSE would also pass if the flag had never been on. 4025 is
    // used because it sets OwnSystemEvalMode and AnalysisMode together, and 2001 sets neither.
    ASSERT_TRUE(core::state().OwnSystemEvalMode);
    core::state().CommandId = 2001;
    // PrintCommandMode belongs to the 3000 ids, so decoding 2001 has to write false over it and
    // not merely leave it alone.
    core::state().PrintCommandMode = true;  // a worker's own setting does not survive the next decode
    SetFunctionFlags();
    EXPECT_FALSE(core::state().OwnSystemEvalMode);
    EXPECT_FALSE(core::state().AnalysisMode);
    EXPECT_FALSE(core::state().PrintCommandMode);
    EXPECT_TRUE(core::state().PlainGenerateMode);
}

}  // namespace
}  // namespace numaris::shell
