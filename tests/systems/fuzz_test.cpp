// Random inputs from a fixed seed to the lookups and the play form: nothing may read outside its
// tables (the sanitizer build runs this too), and the simple invariants hold.
#include <gtest/gtest.h>

#include <random>

#include "core/state.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/combinations.h"
#include "systems/patterns.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "systems/win_table.h"

using namespace numaris;

namespace {

// Half the draws (kinds 2 and 3) give small values from -3 to 30, a quarter span the whole 16-bit
// range and a quarter are one of its two extremes, so plausible indexes and absurd ones both turn
// up often.
int16_t anyInt16(std::mt19937& rng) {
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> small(-3, 30);
    std::uniform_int_distribution<int> wide(INT16_MIN, INT16_MAX);
    switch (kind(rng)) {
        case 0:
            return int16_t(wide(rng));
        case 1:
            // A second draw picks the extreme: 1 and 3 give INT16_MAX, 0 and 2 give INT16_MIN.
            return kind(rng) & 1 ? INT16_MAX : INT16_MIN;
        default:
            return int16_t(small(rng));
    }
}

}  // namespace

TEST(SystemsFuzz, LookupsPlayFormAndWinTable) {
    test::TestPlatform tp;
    systems::InitPatternTables();
    // The engine's sequence is fixed by the C++ standard, but that of the distributions is not: a
    // failing round repeats with the same standard library and may differ with another.
    std::mt19937 rng(20261227);
    std::bernoulli_distribution coin(0.5);
    auto& c = core::state();
    for (int i = 0; i < 20000; ++i) {
        c.CountryNumber = anyInt16(rng);
        c.WednesdayDraw = coin(rng);
        c.OnlineTicketMode = coin(rng);
        c.GameType = anyInt16(rng);
        c.GameForm = anyInt16(rng);
        c.SystemIndex = anyInt16(rng);
        c.SystemNumber = anyInt16(rng);
        // Stays within 1 to 8, unlike the neighbouring fields that take any 16-bit value.
        c.NumbersPerGame = int16_t(std::uniform_int_distribution<int>(1, 8)(rng));
        c.FullSystemCount = anyInt16(rng);
        c.KombiPlusTypeIndex = coin(rng) ? 4 : 0;
        c.GluecksspiraleTypeIndex = coin(rng) ? 5 : 4;
        c.GermanStateActive = coin(rng);
        core::state().BankNumberCount = int16_t(std::uniform_int_distribution<int>(-2, 8)(rng));
        systems::state().TicketSystemMode = coin(rng);

        const int16_t kind = systems::GetSystemTableIndex();
        ASSERT_TRUE(kind >= 1 && kind <= 8);
        (void)systems::PatternRowHasPosition(anyInt16(rng), anyInt16(rng), anyInt16(rng), anyInt16(rng));
        (void)systems::FindPatternSystemByRows(anyInt16(rng), anyInt16(rng));
        (void)systems::FindKombiSystemByCode(anyInt16(rng));

        // Runs on the random game type and form set above and has to bring them into range: a
        // GameType of -3 must come out as 1 or more.
        systems::SetSpielformSystem();
        ASSERT_GE(c.GameType, 1);
        ASSERT_TRUE(c.SystemCount >= 0 && c.SystemCount <= systems::kMaxKindSystems) << c.SystemCount;
        // Runs in about half the rounds, so the calls below meet the state both with and without
        // its effect.
        if (coin(rng)) systems::FindSystemIndex();
        (void)systems::GetSpielformName(anyInt16(rng), coin(rng));
        (void)systems::FormatSystemLabel(anyInt16(rng));
        systems::BuildSystemWinTable(anyInt16(rng));
    }
}

TEST(SystemsFuzz, CombinationSequences) {
    test::TestPlatform tp;
    std::mt19937 rng(4915);
    auto& s = systems::state();
    for (int i = 0; i < 3000; ++i) {
        // Count and width are drawn independently, so impossible games occur, such as rows of 12
        // numbers out of 5.
        const int16_t n = int16_t(std::uniform_int_distribution<int>(-2, 52)(rng));
        core::state().RowWidth = int16_t(std::uniform_int_distribution<int>(-2, 12)(rng));
        const int banks = std::uniform_int_distribution<int>(-1, 4)(rng);
        core::state().BankNumberCount = int16_t(banks);
        // Bank numbers may repeat, be zero or negative, or exceed n; all four are filled even when
        // fewer count.
        for (int b = 1; b <= 4; ++b)
            s.BankNumbers[size_t(b)] = int16_t(std::uniform_int_distribution<int>(-1, 52)(rng));
        shell::state().StepWidth = std::uniform_int_distribution<int>(-1, 5000)(rng);
        s.CombinationStart = true;
        for (int call = 0; call < 50 && !s.CombinationsDone; ++call) {
            systems::NextCombination(n);
            // The call that reports the end delivers no row to check.
            if (s.CombinationsDone) break;
            const auto& row = core::state().CurrentRow;
            for (int p = 1; p <= core::state().RowWidth; ++p)
                ASSERT_TRUE(row[size_t(p)] >= 1 && row[size_t(p)] <= n);
        }
    }
}
