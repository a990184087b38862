#include "systems/win_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/state.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/patterns.h"
#include "systems/play_form.h"
#include "systems/state.h"

using namespace numaris;

namespace {

enum class Rules { NewLotto, NewAuswahl, Old, NoZusatzPoland, NoZusatzSwiss };

const char* rulesName(Rules r) {
    switch (r) {
        case Rules::NewLotto:
            return "newer rules, Lotto";
        case Rules::NewAuswahl:
            return "newer rules, Auswahlwette";
        case Rules::Old:
            return "older rules";
        case Rules::NoZusatzPoland:
            return "Polen";
        case Rules::NoZusatzSwiss:
            return "Schweiz, newer rules";
    }
    return "";
}

// The flags of a draw week under `rules`, as the calendar sets them, and a full system current.
void setRules(Rules r, int16_t numbersPerGame) {
    auto& c = core::state();
    c.NumbersPerGame = numbersPerGame;
    c.AuswahlwetteGame = r == Rules::NewAuswahl || r == Rules::NoZusatzSwiss;
    core::state().NewRulesEra = r == Rules::NewLotto || r == Rules::NewAuswahl || r == Rules::NoZusatzSwiss;
    core::state().SuperzahlActive = core::state().NewRulesEra && !c.AuswahlwetteGame;
    c.SwissNewRulesEra = r == Rules::NoZusatzSwiss;
    c.PolandActive = r == Rules::NoZusatzPoland;
    c.GameType = 2;
    systems::SetSpielformFlags(false);
}

// One hit level of a rule set: m correct numbers, the Zusatzzahl among the system's other numbers
// or not, and whether the Superzahl is hit too.
struct Level {
    int m;
    bool zzIn;
    bool superzahl;
};

// The hit levels of a rule set, level 1 first, from the table of rule sets.
std::vector<Level> levelsOf(Rules r, int k) {
    std::vector<Level> out;
    switch (r) {
        case Rules::NewLotto:
            out = {{6, true, true}, {6, false, true}};
            [[fallthrough]];
        case Rules::NewAuswahl:
            for (int m : {6, 5, 4, 3}) out.insert(out.end(), {{m, true, false}, {m, false, false}});
            break;
        case Rules::Old:
            out = {{6, true, false},  {6, false, false}, {5, true, false},
                   {5, false, false}, {4, false, false}, {3, false, false}};
            break;
        case Rules::NoZusatzPoland:
        case Rules::NoZusatzSwiss:
            for (int m = k; m >= 3; --m) out.push_back({m, false, false});
            break;
    }
    return out;
}

// The win class of one row with j correct numbers (and the Zusatzzahl, and all six with the
// Superzahl), 0 for none: the class lists of the rule sets, 1 first.
int classOf(Rules r, int k, int j, bool zz, bool superzahlSix) {
    if (j < 3) return 0;
    switch (r) {
        case Rules::NewLotto:  // 6 + SZ, 6, 5 + ZZ, 5, 4, 3 + ZZ, 3
            if (j == 6) return superzahlSix ? 1 : 2;
            if (j == 5) return zz ? 3 : 4;
            if (j == 4) return 5;
            return zz ? 6 : 7;
        case Rules::NewAuswahl:  // 6, 5 + ZZ, 5, 4, 3 + ZZ, 3
            if (j == 6) return 1;
            if (j == 5) return zz ? 2 : 3;
            if (j == 4) return 4;
            return zz ? 5 : 6;
        case Rules::Old:  // 6, 5 + ZZ, 5, 4, 3
            if (j == 6) return 1;
            if (j == 5) return zz ? 2 : 3;
            return j == 4 ? 4 : 5;
        case Rules::NoZusatzPoland:
        case Rules::NoZusatzSwiss:
            return k - j + 1;
    }
    return 0;
}

// Every row of the full system of n numbers (1..n) walked one by one: numbers 1..m are correct,
// number m + 1 is the Zusatzzahl when it lies among the system's numbers.
std::array<int32_t, 8> enumerate(Rules r, int n, int k, const Level& lv) {
    std::array<int32_t, 8> counts{};
    for (uint32_t row = 0; row < (1u << n); ++row) {
        if (__builtin_popcount(row) != k) continue;
        const int j = __builtin_popcount(row & ((1u << lv.m) - 1));
        const bool zz = lv.zzIn && ((row >> lv.m) & 1);
        const int cls = classOf(r, k, j, zz, lv.superzahl && j == 6);
        if (cls) ++counts[size_t(cls)];
    }
    return counts;
}

class WinTable : public ::testing::Test {
  protected:
    WinTable() {
        systems::InitPatternTables();
        test::enterCountry(1);
    }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(WinTable, WholeTableAgainstEveryRowOfTheFullSystem) {
    const Rules all[] = {Rules::NewLotto, Rules::NewAuswahl, Rules::Old, Rules::NoZusatzPoland,
                         Rules::NoZusatzSwiss};
    const auto& s = systems::state();
    for (Rules r : all)
        for (int k : {6, 5}) {
            if (k == 5 && r != Rules::NoZusatzPoland) continue;  // 5 aus 42 only in Polen
            for (int n = 7; n <= 14; ++n) {
                SCOPED_TRACE(testing::Message() << rulesName(r) << ", " << k << " aus, " << n << " numbers");
                setRules(r, int16_t(k));
                systems::BuildSystemWinTable(int16_t(n - k));
                const std::vector<Level> levels = levelsOf(r, k);
                const int classes = r == Rules::NewLotto     ? 7
                                    : r == Rules::NewAuswahl ? 6
                                    : r == Rules::Old        ? 5
                                                             : k - 2;
                ASSERT_EQ(s.SystemTableHitLevels, int(levels.size()));
                ASSERT_EQ(s.SystemTableClassCount, classes);
                for (size_t l = 0; l < levels.size(); ++l) {
                    const auto expected = enumerate(r, n, k, levels[l]);
                    for (int cls = 1; cls <= 7; ++cls)
                        EXPECT_EQ(s.SystemWinTable[size_t(cls)][l + 1],
                                  cls <= classes ? expected[size_t(cls)] : 0)
                            << "hit level " << l + 1 << " (" << levels[l].m
                            << (levels[l].zzIn ? " ZZ in" : "") << ") class " << cls;
                }
            }
        }
}

TEST_F(WinTable, EdgeCasesOfTheRuleSets) {
    const auto& s = systems::state();
    // 10 numbers, newer Lotto rules, 4 correct: level 7 (ZZ in) and 8 (ZZ out), classes 5..7.
    setRules(Rules::NewLotto, 6);
    systems::BuildSystemWinTable(4);
    EXPECT_EQ(s.SystemTableZusatzLevel, 3);
    EXPECT_EQ((std::array{s.SystemWinTable[5][7], s.SystemWinTable[6][7], s.SystemWinTable[7][7]}),
              (std::array{15, 40, 40}));
    EXPECT_EQ((std::array{s.SystemWinTable[5][8], s.SystemWinTable[6][8], s.SystemWinTable[7][8]}),
              (std::array{15, 0, 80}));
    // The Superzahl levels: class 1 = 1, class 2 = 0, the rest as levels 3 and 4.
    for (int lv : {1, 2}) {
        EXPECT_EQ(s.SystemWinTable[1][size_t(lv)], 1);
        EXPECT_EQ(s.SystemWinTable[2][size_t(lv)], 0);
        for (int cls = 3; cls <= 7; ++cls)
            EXPECT_EQ(s.SystemWinTable[size_t(cls)][size_t(lv)],
                      s.SystemWinTable[size_t(cls)][size_t(lv + 2)]);
    }
    // 7 numbers, older rules, 6 correct: with the Zusatzzahl as the seventh 1/6/0, without 1/0/6.
    setRules(Rules::Old, 6);
    systems::BuildSystemWinTable(1);
    EXPECT_EQ(s.SystemTableZusatzLevel, 5);
    EXPECT_EQ((std::array{s.SystemWinTable[1][1], s.SystemWinTable[2][1], s.SystemWinTable[3][1]}),
              (std::array{1, 6, 0}));
    EXPECT_EQ((std::array{s.SystemWinTable[1][2], s.SystemWinTable[2][2], s.SystemWinTable[3][2]}),
              (std::array{1, 0, 6}));
    // Polen, 5 aus 42: three classes and three levels, no split.
    setRules(Rules::NoZusatzPoland, 5);
    systems::BuildSystemWinTable(2);
    EXPECT_EQ(s.SystemTableClassCount, 3);
    EXPECT_EQ(s.SystemTableHitLevels, 3);
    EXPECT_EQ(s.SystemTableZusatzLevel, 6);
    EXPECT_EQ(core::state().SystemCount, core::state().FullSystemCount);
}

TEST_F(WinTable, ClassCountsOfOneLevel) {
    setRules(Rules::Old, 6);
    systems::BuildSystemWinTable(1);
    std::array<int32_t, 8> counts{};
    counts.fill(-1);
    systems::CalcFullSystemClassCounts(7, -6, counts);
    EXPECT_EQ(counts, (std::array<int32_t, 8>{0, 1, 6, 0, 0, 0, 0, 0}));
    // Fewer than three correct numbers win nothing.
    systems::CalcFullSystemClassCounts(10, 2, counts);
    EXPECT_EQ(counts, (std::array<int32_t, 8>{}));
}

TEST_F(WinTable, BuiltInSystemsSelectTheirBlock) {
    auto& c = core::state();
    const auto& s = systems::state();
    // VEW 132 in Bremen: system 7 of kind 4.
    test::enterCountry(4);
    c.GameType = 3;
    c.SystemIndex = 7;
    systems::SetSpielformSystem();
    const auto table = s.SystemWinTable;
    const int16_t classes = s.SystemTableClassCount;
    c.SystemCount = 0;
    systems::BuildSystemWinTable(7);
    EXPECT_EQ(s.PatternOffset, 8415);
    EXPECT_EQ(s.PatternRowCount, 132);
    EXPECT_EQ(s.PatternWidth, 12);
    EXPECT_EQ(c.SystemCount, 9);
    EXPECT_EQ(s.SystemWinTable, table);
    EXPECT_EQ(s.SystemTableClassCount, classes);
    // Kombi-Plus 15 in Bayern on Wednesday.
    test::enterCountry(2);
    c.GameForm = 2;
    c.GameType = 4;
    c.SystemIndex = 10;
    systems::SetSpielformSystem();
    systems::BuildSystemWinTable(10);
    EXPECT_EQ(s.PatternOffset, 18953);
    EXPECT_EQ(s.PatternRowCount, 19);
    EXPECT_EQ(s.PatternWidth, 19);
    // An index outside the tables selects no block.
    systems::BuildSystemWinTable(11);
    systems::BuildSystemWinTable(-3);
    EXPECT_EQ(s.PatternOffset, 18953);
}

TEST_F(WinTable, NormalGameChangesNothing) {
    auto& c = core::state();
    const auto& s = systems::state();
    setRules(Rules::Old, 6);
    systems::BuildSystemWinTable(3);
    const auto table = s.SystemWinTable;
    c.GameType = 1;
    systems::SetSpielformSystem();
    const int16_t count = c.SystemCount;
    setRules(Rules::NewLotto, 6);
    c.GameType = 1;
    systems::SetSpielformFlags(false);
    systems::BuildSystemWinTable(3);
    EXPECT_EQ(s.SystemWinTable, table);
    EXPECT_EQ(s.SystemTableClassCount, 5);
    EXPECT_EQ(c.SystemCount, count);
}
