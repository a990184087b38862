/*
 * Checks the performance table, which sorts all possible hit sets of a system by how many rows win
 * in which class, against an independent slow count. inputOf turns rows of numbers into bit masks,
 * RunPerformanceTable hands their hits to an evaluator, and parse reads the resulting pattern
 * strings back into counts that can be compared with bruteForce. slotOf is shared by the two test
 * evaluators and bruteForce, so these agree on the classes by construction and a difference points
 * to the counting. Later tests use the real draws evaluator, the country rules, aborting and the
 * text helpers. The fixture resets the global state around each test.
 */
#include "systems/performance_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <vector>

#include "core/state.h"
#include "draws/state.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "systems/patterns.h"
#include "systems/state.h"

using namespace numaris;
using namespace numaris::systems;

namespace {

// The class slot of a row, independent of the draws code: newer-era Lotto shape.
int slotOf(int signedHits, int hits) {
    // The sign of signedHits carries the Zusatzzahl: -4 with hits 4 means 4 hits and the
    // Zusatzzahl, slot 6, while 4 means slot 5. With 6 hits both cases share slot 9. The default
    // branch would also take counts below 3, so bruteForce sorts those out before it calls.
    const bool z = signedHits < 0;
    switch (hits) {
        case 6:
            return 9;
        case 5:
            return z ? 8 : 7;
        case 4:
            return z ? 6 : 5;
        default:
            return z ? 4 : 3;
    }
}

class SlotEvaluator final : public PerformanceEvaluator {
  public:
    // Clears the counts for the next evaluation. finish returns a reference to the same array, so
    // its content holds only until begin runs again.
    void begin(bool) override { counts_.fill(0); }
    void countRow(int32_t, uint64_t, uint64_t, int16_t signedHits, int16_t hits) override {
        ++counts_[size_t(slotOf(signedHits, hits))];
    }
    const ClassCounts& finish() override { return counts_; }

  private:
    ClassCounts counts_{};
};

// The same slots, booked by hit counts: the table counts the rows instead of passing them one by one.
class HitCountEvaluator final : public PerformanceEvaluator {
  public:
    void begin(bool) override { counts_.fill(0); }
    void countRow(int32_t, uint64_t, uint64_t, int16_t signedHits, int16_t hits) override {
        ++counts_[size_t(slotOf(signedHits, hits))];
    }
    // Returning true lets the table call countRows with a number of rows at once. Both ways go
    // through slotOf, so the result has to match that of SlotEvaluator.
    bool booksByHits() const override { return true; }
    void countRows(int16_t signedHits, int16_t hits, int32_t times) override {
        counts_[size_t(slotOf(signedHits, hits))] += times;
    }
    const ClassCounts& finish() override { return counts_; }

  private:
    ClassCounts counts_{};
};

using Key = std::vector<int>;
using Freq = std::map<Key, int64_t>;

// A pattern is a leading character followed by four hex digits for each column, so column c begins
// at 1 + 4 * c. "@000100020003" with 3 columns becomes {1, 2, 3}.
Key parse(const QString& pattern, int columns) {
    Key k;
    for (int c = 0; c < columns; ++c) k.push_back(pattern.mid(1 + 4 * c, 4).toInt(nullptr, 16));
    return k;
}

// Calls f with the k-element subsets of 1..n in ascending order. Start with from = 1 and an empty
// cur. f receives the working list itself, which changes after the call, so a caller that keeps a
// subset has to copy it, as fullSystem does.
void subsets(int n, int k, int from, std::vector<int>& cur,
             const std::function<void(const std::vector<int>&)>& f) {
    if (int(cur.size()) == k) {
        f(cur);
        return;
    }
    for (int v = from; v <= n; ++v) {
        cur.push_back(v);
        subsets(n, k, v + 1, cur, f);
        // Takes the number out again so that the next v fills the same place.
        cur.pop_back();
    }
}

// Every hit set and Zusatzzahl by plain loops over the rows as number lists.
std::map<std::pair<int, bool>, Freq> bruteForce(const std::vector<std::vector<int>>& rows, int n, int lo,
                                                int hi, bool zusatz) {
    // The key is the hit count and whether a Zusatzzahl is drawn; the value tells how often each
    // row of column counts came up.
    std::map<std::pair<int, bool>, Freq> out;
    for (int k = lo; k <= hi; ++k) {
        std::vector<int> cur;
        subsets(n, k, 1, cur, [&](const std::vector<int>& hit) {
            auto in = [&](int v) { return std::find(hit.begin(), hit.end(), v) != hit.end(); };
            Key plain(7, 0);
            for (const auto& r : rows) {
                int h = 0;
                for (int v : r) h += in(v);
                // Column 0 is the highest slot: 6 hits give 9 - 9 = 0, plain 3 hits give 9 - 3 =
                // 6. This is the column order of the pattern strings.
                if (h > 2) ++plain[size_t(9 - slotOf(h, h))];
            }
            // Booked even if no row has 3 hits, since the table counts the empty pattern as well.
            ++out[{k, false}][plain];
            if (!zusatz) return;
            for (int z = 1; z <= n; ++z) {
                // The Zusatzzahl is drawn beside the hits, so each hit set of k numbers has n - k
                // of them.
                if (in(z)) continue;
                Key zk(7, 0);
                for (const auto& r : rows) {
                    int h = 0;
                    bool hasZ = false;
                    for (int v : r) {
                        h += in(v);
                        hasZ = hasZ || v == z;
                    }
                    // Only the sign changes with the Zusatzzahl; the hits themselves do not
                    // include it.
                    if (h > 2) ++zk[size_t(9 - slotOf(hasZ ? -h : h, h))];
                }
                ++out[{k, true}][zk];
            }
        });
    }
    return out;
}

PerformanceInput inputOf(const std::vector<std::vector<int>>& rows, int n, bool zusatz) {
    PerformanceInput in;
    for (const auto& r : rows) {
        uint64_t m = 0;
        // Number v is bit v, so bit 0 stays free and numbers up to 63 fit.
        for (int v : r) m |= uint64_t(1) << v;
        in.rows.push_back(m);
    }
    in.selectionCount = static_cast<int16_t>(n);
    in.lowestHits = 3;
    in.highestHits = 6;
    // Captures the flag by value because the function is called after inputOf has returned.
    in.zusatzCounts = [zusatz](int16_t) { return zusatz; };
    // Slots 3 up to but not including 10, that is 7 columns.
    in.layout = {3, 10};
    return in;
}

std::vector<std::vector<int>> fullSystem(int n, int k) {
    std::vector<std::vector<int>> rows;
    std::vector<int> cur;
    subsets(n, k, 1, cur, [&](const std::vector<int>& s) { rows.push_back(s); });
    return rows;
}

int64_t C(int n, int k) {
    int64_t r = 1;
    // Multiplying before dividing keeps each step whole, since r is a binomial coefficient after
    // each one. C(6, 3) runs 4, 10, 20.
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

class PerformanceTableTest : public ::testing::Test {
  protected:
    // Tests here set the era, country and play flags in global state; the reset on both sides
    // keeps them from reaching another test.
    void SetUp() override { resetAllState(); }
    void TearDown() override { resetAllState(); }
};

}  // namespace

TEST_F(PerformanceTableTest, GroupsEqualBruteForce) {
    std::mt19937 rng(25);
    std::vector<std::vector<int>> random;
    for (int i = 0; i < 14; ++i) {
        std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        std::shuffle(all.begin(), all.end(), rng);
        all.resize(6);
        std::sort(all.begin(), all.end());
        random.push_back(all);
    }
    // A 7-number row set with one row of width 7 (a VEW-like wide row) mixed into the scheme.
    auto mixed = fullSystem(9, 6);
    mixed.resize(20);
    mixed.push_back({1, 3, 5, 7, 8, 9});
    struct Case {
        const char* name;
        std::vector<std::vector<int>> rows;
        int n;
    };
    // VEW 12 of the built-in tables: 12 rows of 6 of 9 positions.
    InitPatternTables();
    std::vector<std::vector<int>> vew12;
    // Uses the positions of the built-in block as if they were the numbers played. This needs
    // InitPatternTables first.
    for (int r = 1; r <= 12; ++r) {
        std::vector<int> row;
        for (int p = 1; p <= 9; ++p)
            if (PatternRowHasPosition(1, 6, r, int16_t(p))) row.push_back(p);
        vew12.push_back(row);
    }
    ASSERT_EQ(vew12.back().size(), 6u);
    const std::vector<Case> cases{{"full system 6 of 8", fullSystem(8, 6), 8},
                                  {"VEW 12", vew12, 9},
                                  {"random scheme of 11", random, 11},
                                  {"part of 6 of 9", mixed, 9}};
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.name);
        SlotEvaluator ev;
        const auto run = RunPerformanceTable(inputOf(cs.rows, cs.n, true), ev);
        const auto expected = bruteForce(cs.rows, cs.n, 3, 6, true);
        // Four hit counts, 3 to 6, each with a plain group followed by its Zusatzzahl group; the
        // index i is taken apart the same way below.
        ASSERT_EQ(run.groups.size(), 8u);
        int32_t total = 0;
        for (size_t i = 0; i < run.groups.size(); ++i) {
            const auto& g = run.groups[i];
            EXPECT_EQ(g.hits, 3 + int(i / 2));
            EXPECT_EQ(g.zusatz, i % 2 == 1);
            // For 5 hits of 8 numbers there are 56 plain sets and 3 * 56 = 168 with a Zusatzzahl.
            EXPECT_EQ(g.hitSets, g.zusatz ? (cs.n - g.hits) * C(cs.n, g.hits) : C(cs.n, g.hits));
            Freq got;
            int64_t sum = 0;
            for (const auto& [p, f] : g.patterns) {
                got[parse(p, 7)] += f;
                sum += f;
            }
            EXPECT_EQ(sum, g.hitSets);
            // Compares patterns and frequencies in full, with the empty pattern among them.
            EXPECT_EQ(got, expected.at({g.hits, g.zusatz}));
            total += int32_t(g.patterns.size());
        }
        EXPECT_EQ(run.patternTotal, total);
        EXPECT_EQ(run.rowChecks, run.evaluations * int64_t(cs.rows.size()));
        // The run was not stopped, so the checks done reach the number planned.
        EXPECT_EQ(run.checksDone, run.rowChecks);
    }
}

TEST_F(PerformanceTableTest, CountedRowsGiveTheRowByRowTable) {
    std::mt19937 rng(50);
    std::vector<std::vector<int>> random;
    for (int i = 0; i < 130; ++i) {  // three words of row bits, the last one partly used
        std::vector<int> all(13);
        std::iota(all.begin(), all.end(), 1);
        std::shuffle(all.begin(), all.end(), rng);
        all.resize(6);
        std::sort(all.begin(), all.end());
        random.push_back(all);
    }
    // Exactly 64 rows fill one word of row bits to its last bit, and the single row above uses
    // just one bit; together with the 130 rows they cover the edges of the word layout.
    auto first64 = fullSystem(9, 6);
    first64.resize(64);
    const struct {
        const char* name;
        std::vector<std::vector<int>> rows;
        int n;
        bool zusatz;
    } cases[] = {{"full system 6 of 10", fullSystem(10, 6), 10, true},
                 {"random scheme of 13", random, 13, true},
                 {"one row", {{2, 4, 6, 8, 10, 12}}, 12, true},
                 {"64 rows, no Zusatzzahl", first64, 9, false}};
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.name);
        SlotEvaluator rowByRow;
        HitCountEvaluator counted;
        // One input for both runs, so that the evaluator is the only difference.
        const auto in = inputOf(cs.rows, cs.n, cs.zusatz);
        const auto want = RunPerformanceTable(in, rowByRow);
        const auto got = RunPerformanceTable(in, counted);
        ASSERT_EQ(got.groups.size(), want.groups.size());
        for (size_t i = 0; i < want.groups.size(); ++i) {
            EXPECT_EQ(got.groups[i].hitSets, want.groups[i].hitSets);
            // Compares the lists as they are, so the order of the patterns must agree too.
            EXPECT_EQ(got.groups[i].patterns, want.groups[i].patterns) << "group " << i;
        }
        EXPECT_EQ(got.patternTotal, want.patternTotal);
        EXPECT_EQ(got.checksDone, want.checksDone);
    }
}

TEST_F(PerformanceTableTest, EmptyPatternAndRowWithTwoHitsAndZusatzzahl) {
    // Hit set {1, 2, 3}, Zusatzzahl 7: the row {1, 2, 7, 8, 9, 10} has 2 hits and the Zusatzzahl.
    SlotEvaluator ev;
    // One row and hit sets of 3 only, which gives one plain and one Zusatzzahl group.
    auto in = inputOf({{1, 2, 7, 8, 9, 10}}, 10, true);
    in.highestHits = 3;
    const auto run = RunPerformanceTable(in, ev);
    ASSERT_EQ(run.groups.size(), 2u);
    // No hit set of 3 reaches the row with 3 hits except the subsets of its own numbers.
    for (const auto& g : run.groups) {
        int64_t empty = 0;
        for (const auto& [p, f] : g.patterns)
            if (p == QStringLiteral("@0000000000000000000000000000")) empty = f;
        // The row holds 20 sets of 3, and each has 10 - 3 = 7 possible Zusatzzahlen. Of the 120
        // plain sets 100 must stay empty, of the 840 with a Zusatzzahl 700. A row with 2 hits and
        // the Zusatzzahl therefore counts as nothing.
        const int64_t reaching = g.zusatz ? C(6, 3) * 7 : C(6, 3);
        EXPECT_EQ(empty, g.hitSets - reaching) << g.zusatz;
    }
    EXPECT_EQ(PatternLayout({3, 10}).emptyPattern(), QStringLiteral("@0000000000000000000000000000"));
}

TEST_F(PerformanceTableTest, TwentySelectionNumbersCountBeyondSixteenBits) {
    SlotEvaluator ev;
    const auto run = RunPerformanceTable(inputOf({{1, 2, 3, 4, 5, 6}}, 20, true), ev);
    // The sum of C(20, k) * (20 - k + 1) for k from 3 to 6: 20520 + 82365 + 248064 + 581400.
    EXPECT_EQ(run.evaluations, 932349);
    // Finds the largest frequency. With 6 hits, 30030 sets share at most 2 numbers with the row,
    // and each has 14 possible Zusatzzahlen, so the empty pattern comes up 420420 times, more than
    // 16 bits can hold.
    int64_t most = 0;
    for (const auto& g : run.groups)
        for (const auto& [p, f] : g.patterns) most = std::max(most, f);
    // The empty pattern of 6 hits with Zusatzzahl: every set that misses the row's 3 numbers.
    EXPECT_GT(most, 65535);
    EXPECT_EQ(run.groups.back().patterns.size(), 8u);  // none, 3 to 6 hits, 3 to 5 with the Zusatzzahl
}

TEST_F(PerformanceTableTest, EvaluationCountsByCountryAndEra) {
    auto& c = core::state();
    core::state().NewRulesEra = true;
    auto z = [](int16_t k) { return PerformanceZusatzCounts(k); };
    EXPECT_EQ(PerformanceEvaluationCount(20, 3, 6, z), 932349);
    core::state().NewRulesEra = false;
    // Older era: the Zusatzzahl counts for 5 hits only (and 6).
    EXPECT_EQ(PerformanceEvaluationCount(10, 3, 6, z), C(10, 3) + C(10, 4) + C(10, 5) * 6 + C(10, 6) * 5);
    c.PolandActive = true;
    core::state().NewRulesEra = true;
    // With PolandActive no Zusatzzahl counts, so each hit set is evaluated once even in the newer
    // era.
    EXPECT_EQ(PerformanceEvaluationCount(10, 3, 6, z), C(10, 3) + C(10, 4) + C(10, 5) + C(10, 6));
    SlotEvaluator ev;
    auto in = inputOf(fullSystem(8, 6), 8, false);
    // Replaces the fixed answer of inputOf by the country rule, to show that the run itself drops
    // the Zusatzzahl groups.
    in.zusatzCounts = z;
    const auto run = RunPerformanceTable(in, ev);
    EXPECT_EQ(run.groups.size(), 4u);
    for (const auto& g : run.groups) EXPECT_FALSE(g.zusatz);
}

TEST_F(PerformanceTableTest, DrawsEvaluatorOnAFullSystemOfEight) {
    core::state().NewRulesEra = true;
    auto& y = systems::state();
    y.NormalPlayFlag = true;
    auto ev = makeDrawsEvaluator();
    auto in = inputOf(fullSystem(8, 6), 8, false);
    // Leaves only hit sets of 6, and without the Zusatzzahl that is a single group.
    in.lowestHits = 6;
    const auto run = RunPerformanceTable(in, *ev);
    ASSERT_EQ(run.groups.size(), 1u);
    // Every 6 of the 8 numbers: 1 row with 6, 12 with 5 and 15 with 4 hits.
    ASSERT_EQ(run.groups[0].patterns.size(), 1u);
    // All C(8, 6) = 28 hit sets look alike in a full system, so they share one pattern.
    EXPECT_EQ(run.groups[0].patterns[0].second, 28);
    const Key k = parse(run.groups[0].patterns[0].first, 7);
    // 1 + 12 + 15 is also 28, as each row lands in some column.
    EXPECT_EQ(std::accumulate(k.begin(), k.end(), 0), 28);
    // Newer era, normal game: 6 hits in slot 8 (column 2), 5 in slot 6, 4 in slot 5.
    EXPECT_EQ(k, (Key{0, 1, 0, 12, 15, 0, 0}));
}

TEST_F(PerformanceTableTest, AbortLeavesNoGroups) {
    SlotEvaluator ev;
    int calls = 0;
    // The callback lets the run go on twice and returns false on its third call. A stopped run
    // gives no partial groups, while rowChecks still shows the full amount planned.
    const auto run = RunPerformanceTable(
        inputOf(fullSystem(8, 6), 10, true), ev, [&](int64_t) { return ++calls < 3; }, 50);
    EXPECT_TRUE(run.aborted);
    EXPECT_TRUE(run.groups.empty());
    EXPECT_LT(run.checksDone, run.rowChecks);
}

TEST_F(PerformanceTableTest, CompactLinesJoinEqualTopColumns) {
    const PatternLayout layout{3, 6};  // 3 columns
    PerformanceGroup g;
    // Given out of order on purpose, since the joining below works on neighbours in the sorted
    // list.
    g.patterns = {{"@000100020003", 5}, {"@000100000007", 2}, {"@000200010000", 1},
                  {"@000000030001", 4}, {"@000000030000", 3}, {"@000000000000", 9}};
    const auto sorted = SortedGroupPatterns(g);
    EXPECT_EQ(sorted.front().first, QStringLiteral("@000200010000"));
    const auto lines = PerformanceMinMax(sorted, layout);
    // Six patterns become four lines: top count 2 alone, the two with top count 1, the two
    // starting 0, 3, and the empty pattern, which keeps its own line although its first column is
    // 0 as well.
    ASSERT_EQ(lines.size(), 4u);
    // 5 + 2 hit sets. The second column spans 2 and 0, the third 3 and 7, and equal ends are
    // written as a single number.
    EXPECT_EQ(lines[1].frequency, 7);
    EXPECT_EQ(CompactColumnText(lines[1].minMax[0]), QStringLiteral("1"));
    EXPECT_EQ(CompactColumnText(lines[1].minMax[1]), QStringLiteral("0-2"));
    EXPECT_EQ(CompactColumnText(lines[1].minMax[2]), QStringLiteral("3-7"));
    EXPECT_EQ(lines[2].frequency, 7);
    EXPECT_EQ(CompactColumnText(lines[2].minMax[0]), QStringLiteral("0"));
    EXPECT_EQ(CompactColumnText(lines[2].minMax[2]), QStringLiteral("0-1"));
    EXPECT_EQ(lines[3].frequency, 9);
}

TEST_F(PerformanceTableTest, FormatDurationAndShare) {
    // 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit. The day part appears only from
    // 86400 on, and a negative time is shown as zero.
    const std::vector<std::pair<int64_t, const char*>> cases{
        {0, "00:00:00"},         {59, "00:00:59"},        {3600, "01:00:00"}, {86399, "23:59:59"},
        {86400, "1 T/00:00:00"}, {90061, "1 T/01:01:01"}, {-5, "00:00:00"}};
    for (const auto& [s, text] : cases) EXPECT_EQ(FormatDuration(s), QString::fromUtf8(text)) << s;
    // The share is in percent, and a total of 0 gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(PerformanceShare(1, 200), 0.5);
    EXPECT_DOUBLE_EQ(PerformanceShare(5, 0), 0.0);
}
