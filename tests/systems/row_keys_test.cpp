// Generated rows: bank-system sizes, the systematic walk, random rows and the text-order sort.
#include "systems/row_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/state.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/combinations.h"
#include "systems/own_system_names.h"
#include "systems/state.h"

using namespace numaris;

namespace {

QString text(uint64_t mask) {
    std::array<int16_t, 64> v{};
    const int n = systems::maskNumbers(mask, v);
    return systems::rowNumbersText(std::span<const int16_t>(v.data(), size_t(n)));
}

TEST(RowKeys, BankSystemSizes) {
    EXPECT_EQ(systems::bankSystemRowCount(49, 6, 0), 13983816);
    EXPECT_EQ(systems::bankSystemRowCount(49, 6, 2), 178365);
    EXPECT_EQ(systems::bankSystemRowCount(49, 6, 5), 44);
    EXPECT_EQ(systems::bankSystemRowCount(49, 6, 7), 0);
    EXPECT_EQ(systems::bankSystemRowCount(5, 6, 0), 0);
}

TEST(RowKeys, SystematicWalkTakesEveryStepWidthRow) {
    test::TestPlatform tp;
    // 1,000 rows of 6 aus 49: step 13,983; after the first, every 13,983rd combination of the walk.
    const auto rows = systems::systematicRows(49, 6, {}, 1000);
    ASSERT_EQ(rows.size(), 1000u);
    EXPECT_EQ(13983816 / 1000, 13983);
    auto& y = systems::state();
    core::state().RowWidth = 6;
    shell::state().StepWidth = 1;
    y.CombinationStart = true;
    std::vector<uint64_t> walk;
    for (int i = 0; i < 499 * 13983 + 1; ++i) {
        systems::NextCombination(49);
        walk.push_back(systems::rowMask(std::span<const int16_t>(core::state().CurrentRow.data() + 1, 6)));
    }
    EXPECT_EQ(rows[0], walk[0]);
    EXPECT_EQ(rows[1], walk[13983 - 1]);
    EXPECT_EQ(rows[2], walk[2 * 13983 - 1]);
    EXPECT_EQ(rows[499], walk[499 * 13983 - 1]);
    // The last row is always the full system's last combination.
    EXPECT_EQ(text(rows[999]), QStringLiteral("44,45,46,47,48,49"));
    EXPECT_EQ(text(systems::systematicRows(49, 6, {}, 7).back()), QStringLiteral("44,45,46,47,48,49"));
    EXPECT_EQ(text(rows[0]), QStringLiteral(" 1, 2, 3, 4, 5, 6"));
    EXPECT_EQ(std::set<uint64_t>(rows.begin(), rows.end()).size(), 1000u);

    // Asking for the whole system (or more) gives every row once; banks stand in every row.
    const auto all = systems::systematicRows(10, 6, {}, 1000);
    EXPECT_EQ(all.size(), 210u);
    EXPECT_EQ(std::set<uint64_t>(all.begin(), all.end()).size(), 210u);
    const int16_t banks[] = {7, 12};
    const auto withBanks = systems::systematicRows(49, 6, banks, 200000);
    EXPECT_EQ(withBanks.size(), 178365u);
    const uint64_t bankMask = systems::rowMask(banks);
    EXPECT_TRUE(std::all_of(withBanks.begin(), withBanks.end(),
                            [&](uint64_t m) { return (m & bankMask) == bankMask; }));
}

TEST(RowKeys, RandomRowsWithoutDuplicatesAreNeverEqual) {
    test::TestPlatform tp;
    // A pool of 8 choose 6 = 28 rows; 27 random rows without duplicates must all differ, with
    // duplicates allowed the same fixed seed gives equal rows.
    const auto unique = systems::randomRows(8, 6, {}, 27, true, tp.random());
    ASSERT_EQ(unique.size(), 27u);
    EXPECT_EQ(std::set<uint64_t>(unique.begin(), unique.end()).size(), 27u);
    const auto plain = systems::randomRows(8, 6, {}, 27, false, tp.random());
    EXPECT_LT(std::set<uint64_t>(plain.begin(), plain.end()).size(), 27u);
    const int16_t banks[] = {1, 49};
    for (uint64_t m : systems::randomRows(49, 6, banks, 500, true, tp.random())) {
        EXPECT_EQ(std::popcount(m), 6);
        EXPECT_EQ(m & systems::rowMask(banks), systems::rowMask(banks));
        EXPECT_EQ(m & 1u, 0u);  // no number 0
    }
}

TEST(RowKeys, SortGivesTheTextOrderOfTheRows) {
    test::TestPlatform tp;
    auto rows = systems::randomRows(49, 6, {}, 3000, false, tp.random());
    std::vector<QString> texts;
    for (uint64_t m : rows) texts.push_back(text(m));
    std::sort(texts.begin(), texts.end());
    systems::sortRowsTextOrder(rows);
    ASSERT_EQ(rows.size(), texts.size());
    for (size_t i = 0; i < rows.size(); ++i) ASSERT_EQ(text(rows[i]), texts[i]) << i;
}

}  // namespace
