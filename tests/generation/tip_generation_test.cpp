// The tip generation engine over a synthetic history in memory: the pool rules and their messages,
// the rows for queued random values, statistics rows, filled games, the quantitative pools, the
// equal-numbers bound, the attempt limit and its answers, and the draw of pool positions.
#include "generation/tip_generation.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "core/game.h"
#include "core/state.h"
#include "draws/draw_masks.h"
#include "draws/state.h"
#include "generation/state.h"
#include "shell/state.h"
#include "statistics/filter_settings.h"
#include "statistics/store.h"
#include "support/draw_history.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/state.h"

namespace numaris::test {
namespace {

using platform::PromptKind;
using platform::Reply;
using Row = std::vector<int16_t>;

// 6 aus 49 in week 20 of 2026 over 80 weekly draws from week 1 of 2025: the 71 draws before the
// current week are history, the filters are available and loaded, no preferred numbers.
class Generation : public ::testing::Test {
  protected:
    Generation() {
        // 80 weekly draws run past the current week on purpose: 52 weeks of 2025 plus 19 of 2026
        // make 71, so draw 72 and later belong to week 20 onwards and must not count as history.
        draws_ = seededDraws(80, 21, 49, true);
        lottoWeek(draws_);
    }

  public:
    // 6 aus 49 in week 20 of 2026 over `draws`, weekly from week 1 of 2025.
    static void lottoWeek(const std::vector<SyntheticDraw>& draws) {
        enterCountry(10);
        core::SelectGameForm(1, 1);
        setCurrentWeek(126, 20);
        auto& c = core::state();
        c.GamesPerTicket = 12;
        c.NumbersPerTip = c.RowWidth = 6;
        c.UsePreferredNumbers = false;
        c.FilterFeatureAvailable = true;
        // TicketRows is indexed by place first and game second, both from 1, so slot 0 stays
        // unused and 50 entries leave room for places 1 to 49.
        c.TicketRows.assign(50, {});
        c.FilledGames.fill(0);
        auto& f = statistics::filterState();
        f.FilterFileValid = f.FilterSettingsLoaded = true;
        setDrawHistory(draws);
        auto& d = draws::serviceState();
        d.HisRecordOffset = 2;
        // Masks are appended in the order of the draws, so that mask i belongs to draw i. This
        // holds only when DrawMasks is empty on entry; calling lottoWeek twice on the same state
        // would leave two sets.
        for (const auto& w : draws) d.DrawMasks.push_back(draws::drawMaskOf(w.data(), 7, 6, 49, 0));
    }

  protected:
    // Collects one game's column, places 1 to 6, whatever RowWidth is. A game that was not
    // generated after the table was cleared reads as six zeros, which is why the tests compare
    // with Row(6, 0).
    static Row row(int game) {
        Row r;
        for (int p = 1; p <= 6; ++p) r.push_back(core::state().TicketRows[size_t(p)][size_t(game)]);
        return r;
    }
    // The value that draws number n from a pool of `count` numbers 1..count.
    static double pick(int n, int count = 49) { return (n - 0.5) / count; }
    // Each value lies in the middle of its number's slice of the unit interval, so rounding cannot
    // push it to a neighbour: 7 of 49 gives 6.5 / 49 = 0.1327. The numbers come out as given only
    // while the pool is the full range 1..count, because a position is drawn, not a number.
    void queueRow(const Row& numbers, int count = 49) {
        for (int16_t n : numbers) tp.random().push(pick(n, count));
    }
    // The draws before the current week, newest first.
    std::vector<SyntheticDraw> recent() const {
        // After the reversal index 0 is the draw of week 19, index 1 that of week 18 and so on, so
        // the first n entries are the last n weeks.
        std::vector<SyntheticDraw> v(draws_.begin(), draws_.begin() + 71);
        std::reverse(v.begin(), v.end());
        return v;
    }
    // NumberPool is filled from index 1 and its valid length is kept apart in PoolCount; entries
    // beyond that count are not part of the pool. It is meaningful only after a pool has been
    // built.
    static std::vector<int16_t> pool() {
        const auto& c = core::state();
        const auto& g = generation::serviceState().Generation;
        return {c.NumberPool.begin() + 1, c.NumberPool.begin() + 1 + g.PoolCount};
    }
    // Takes `corrections` by value, so the count the engine adds is lost here; tests that check it
    // call GenerateTipRows themselves. ContinueFlag is put back to -1 each time because a refused
    // or cancelled run leaves it at 0.
    static void generate(int32_t corrections = 0, int16_t statistics = 0) {
        core::state().ContinueFlag = -1;
        generation::GenerateTipRows(corrections, statistics);
    }

    // Declared before draws_, so it exists before the fixture constructor's body touches any state
    // and is destroyed after the draws.
    TestPlatform tp;
    std::vector<SyntheticDraw> draws_;
};

TEST(NeededNumbers, RowWidthTimesOneAndAHalfHalvesToEven) {
    // The odd widths show the rounding: 5 gives 7.5 and goes up to 8, 7 gives 10.5 and goes down
    // to 10, 9 gives 13.5 and goes up to 14. Plain rounding up would turn the 10 into 11.
    const int16_t expected[] = {8, 9, 10, 12, 14, 15, 16, 18, 20, 21};
    for (int16_t width = 5; width <= 14; ++width)
        EXPECT_EQ(generation::NeededNumbersFor(width), expected[width - 5]) << width;
}

TEST(PoolPosition, AMillionDrawsAreUniformOverFortyNinePositions) {
    TestPlatform tp;
    tp.random().seed(12345);
    // One slot more than there are positions, so that a wrong position 0 is counted and reported
    // instead of falling outside the array.
    std::array<int64_t, 50> counts{};
    constexpr int kDraws = 1000000;
    for (int i = 0; i < kDraws; ++i) ++counts[size_t(generation::RandomPoolPosition(49))];
    EXPECT_EQ(counts[0], 0);
    // About 20,408 hits per position. The sum of squared deviations over this value is the
    // chi-square statistic, and the fixed seed makes it the same on every run, so the bound cannot
    // fail by chance.
    const double expected = kDraws / 49.0;
    double chi = 0;
    for (int p = 1; p <= 49; ++p)
        chi += (counts[size_t(p)] - expected) * (counts[size_t(p)] - expected) / expected;
    // 48 degrees of freedom: 84.0 is the 0.1 % bound; position 1 drawn twice as often would give ~20,000.
    EXPECT_LT(chi, 84.0);
    // The ends of the unit interval stay inside the pool.
    tp.random().push(0.0);
    tp.random().push(0.9999999999);
    // 1.0 is the critical value: scaled by 49 and moved to a base of 1 it would give position 50,
    // one past the pool, so the result has to be held at 49.
    tp.random().push(1.0);
    EXPECT_EQ(generation::RandomPoolPosition(49), 1);
    EXPECT_EQ(generation::RandomPoolPosition(49), 49);
    EXPECT_EQ(generation::RandomPoolPosition(49), 49);
}

TEST_F(Generation, QueuedValuesGiveTwelveDifferentGamesSortedAndTheSameAgain) {
    std::vector<Row> wanted;
    for (int g = 0; g < 12; ++g) {
        Row r;
        // Steps of 7 modulo 49 give six different numbers in a game. Some games wrap: the eighth
        // (g = 7) is 29, 36, 43, 1, 8, 15, which is out of order and shares five numbers with the
        // first (1, 8, 15, 22, 29, 36), yet is still a different row and must be accepted.
        for (int k = 0; k < 6; ++k) r.push_back(int16_t(1 + (g * 4 + k * 7) % 49));
        wanted.push_back(r);
    }
    // Game 3 first draws game 1 again (rejected as a duplicate), and one number twice.
    auto queueAll = [&] {
        for (int g = 0; g < 12; ++g) {
            if (g == 2) queueRow(wanted[0]);
            // Number 21 is queued here and again as the first number of the row, so the second
            // draw of it has to be thrown away without using up a place. If it were kept or cost a
            // place, every later value would shift and the following games would fail too.
            if (g == 5) tp.random().push(pick(wanted[5][0]));
            queueRow(wanted[size_t(g)]);
        }
    };
    // The values are queued before the call although the call seeds the generator, so the test
    // also relies on queued values surviving that seeding.
    queueAll();
    generate();
    std::vector<std::vector<Row>> runs(2);
    for (int g = 1; g <= 12; ++g) runs[0].push_back(row(g));
    // The table is emptied between the runs, so the second result cannot match merely because the
    // first run's rows are still there.
    core::state().TicketRows.assign(50, {});
    queueAll();
    generate();
    for (int g = 1; g <= 12; ++g) runs[1].push_back(row(g));
    EXPECT_EQ(runs[0], runs[1]);
    std::set<Row> seen;
    for (int g = 0; g < 12; ++g) {
        // The numbers are queued in drawing order, while the ticket must hold each game in
        // ascending order.
        Row sorted = wanted[size_t(g)];
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(runs[0][size_t(g)], sorted) << "game " << g + 1;
        EXPECT_TRUE(seen.insert(runs[0][size_t(g)]).second);
    }
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_EQ(tp.random().seedCount(), 2) << "seeded from the clock once per call";
}

TEST_F(Generation, FilledGamesKeepTheirRowsAndBankNumbersStayInPlace) {
    auto& c = core::state();
    // The filled game sits between two empty ones, so the pass must step over it and carry on with
    // game 3, not just stop at it.
    for (int p = 1; p <= 6; ++p) c.TicketRows[size_t(p)][2] = int16_t(40 + p);
    c.FilledGames[2] = 1;
    c.GamesPerTicket = 3;
    tp.random().seed(3);
    generate();
    EXPECT_EQ(row(2), (Row{41, 42, 43, 44, 45, 46}));
    EXPECT_NE(row(1), Row(6, 0));
    EXPECT_NE(row(3), Row(6, 0));
}

TEST_F(Generation, StatisticsRowsComeFirstInTheirOrderThenRandomRows) {
    auto& c = core::state();
    auto& st = statistics::serviceState();
    c.HasZusatzzahl = false;  // no Zusatzzahl choice and no average: the key is gap - frequency
    c.GamesPerTicket = 6;
    core::state().GenerateWithStatisticsMode = true;
    c.NumberFrequency.assign(50, 0);
    c.NumberGap.assign(50, 0);
    for (int n = 1; n <= 49; ++n) {
        c.NumberFrequency[size_t(n)] = 100 + n;      // 49 most frequent, 1 rarest
        // 17 and 49 have no common factor, so each gap from 1 to 49 occurs once: number 49 has gap
        // 1 and number 23 has gap 49.
        c.NumberGap[size_t(n)] = (n * 17) % 49 + 1;  // a permutation of 1..49
    }
    // The maxima are set by hand and must match the tables above: 100 + 49 = 149 for the frequency
    // and 49 for the gap.
    st.MaxFrequency = 149;
    st.MaxGap = 49;
    int32_t corrections = 0;
    c.ContinueFlag = -1;
    generation::GenerateTipRows(corrections, 1);
    // Builds the expected row independently of the engine: sort by key, take six from one end,
    // then sort by number as the ticket does. None of the three keys has ties; for the mixed key
    // this follows because it equals 16n - 99 modulo 49 and 16 shares no factor with 49. So each
    // expected row is unambiguous, for example 1 to 6 for the rarest.
    auto byKey = [&](auto key, bool largest) {
        std::vector<std::pair<int32_t, int16_t>> v;
        for (int n = 1; n <= 49; ++n) v.push_back({key(n), int16_t(n)});
        std::stable_sort(v.begin(), v.end());
        Row r;
        for (int i = 0; i < 6; ++i) r.push_back(largest ? v[size_t(48 - i)].second : v[size_t(i)].second);
        std::sort(r.begin(), r.end());
        return r;
    };
    auto frequency = [&](int n) { return c.NumberFrequency[size_t(n)]; };
    auto gap = [&](int n) { return c.NumberGap[size_t(n)]; };
    auto mixed = [&](int n) { return c.NumberGap[size_t(n)] - c.NumberFrequency[size_t(n)]; };
    EXPECT_EQ(row(1), byKey(frequency, false)) << "rarest";
    EXPECT_EQ(row(2), byKey(frequency, true)) << "most frequent";
    EXPECT_EQ(row(3), byKey(gap, true)) << "longest gap";
    EXPECT_EQ(row(4), byKey(mixed, true)) << "largest gap + average - frequency";
    EXPECT_EQ(row(5), byKey(mixed, false)) << "smallest key";
    // The statistics rows are marked as filled, the same mark that makes the random pass leave a
    // game alone.
    for (int g = 1; g <= 5; ++g) EXPECT_EQ(c.FilledGames[size_t(g)], 1) << g;
    EXPECT_EQ(c.FilledGames[6], 0) << "the sixth game is random";
    EXPECT_NE(row(6), Row(6, 0));
    // 30 is five statistics rows of six numbers; the lower bound leaves room for what the random
    // sixth game adds.
    EXPECT_GE(corrections, 30);
}

// Every draw uses up three queued values in a fixed order: the position, the value that decides
// whether the gap test is skipped, and the value for the test that then runs. Here seven draws
// need 21 values; one too many or too few shifts all that follow.
TEST_F(Generation, AGapFailureStaysAndCountsAFrequencyFailureIsDrawnAgain) {
    auto& c = core::state();
    auto& st = statistics::serviceState();
    c.HasZusatzzahl = false;
    c.GamesPerTicket = 1;
    // All numbers start with frequency 50 of at most 50 and gap 0, so only numbers 1 and 2,
    // changed below, can fail with the values queued here.
    c.NumberFrequency.assign(50, 50);
    c.NumberGap.assign(50, 0);
    c.NumberGap[1] = 10;        // gap share 1.0: fails the gap test for any value below 1
    c.NumberFrequency[2] = 25;  // frequency share 0.5
    st.MaxFrequency = 50;
    st.MaxGap = 10;
    auto& r = tp.random();
    // Number 1: no skip, gap value 0.3 < 1.0: fails, stays.
    r.push(pick(1));
    // The second value chooses the test: 0.7 leads to the gap test, while 0.1 below skips it and
    // goes on to the frequency test.
    r.push(0.7);
    r.push(0.3);
    // Number 2: gap skipped, frequency 0.5 < 0.9: drawn again; then 0.4: passes.
    r.push(pick(2));
    r.push(0.1);
    r.push(0.9);
    r.push(pick(2));
    r.push(0.1);
    r.push(0.4);
    // Four more that pass: gap skipped, frequency share 0.5 >= 0.0.
    for (int n : {10, 20, 30, 40}) {
        r.push(pick(n));
        r.push(0.1);
        r.push(0.0);
    }
    int32_t corrections = 0;
    c.ContinueFlag = -1;
    generation::GenerateTipRows(corrections, 1);
    EXPECT_EQ(row(1), (Row{1, 2, 10, 20, 30, 40}));
    // One correction is for number 1, which failed but kept its place, and one for the first draw
    // of number 2, which was discarded.
    EXPECT_EQ(corrections, 2);
}

TEST_F(Generation, TheQuantitativeFiltersBuildTheirPools) {
    auto& f = statistics::filterState();
    // Independent counts over the fixture's draws before the current week.
    const auto before = recent();
    // Collects the k numbers drawn most recently. A number already in the set adds nothing, so k
    // counts different numbers, and the last draw needed is used only in part: for 12 the newest
    // draw gives 7 and the older ones the missing 5. The set is ordered, so it compares directly
    // with the sorted pool.
    auto lastDrawn = [&](int k) {
        std::set<int16_t> marked;
        // Backwards through the history: the Zusatzzahl of a draw comes before its six numbers.
        for (const auto& w : before)
            for (int i = 6; i >= 0; --i)
                if (int(marked.size()) < k) marked.insert(w[size_t(i)]);
        return marked;
    };
    auto counts = [&](int weeks, bool withZ) {
        std::map<int16_t, int> m;
        // Every number gets an entry first; otherwise numbers never drawn in the period would be
        // absent from the ranking instead of having the lowest count. `weeks` must not exceed the
        // 71 draws in `before`, which is indexed without a check.
        for (int n = 1; n <= 49; ++n) m[int16_t(n)] = 0;
        for (int i = 0; i < weeks; ++i)
            for (int k = 0; k < (withZ ? 7 : 6); ++k) ++m[before[size_t(i)][size_t(k)]];
        return m;
    };
    auto ordered = [&](int weeks, bool most, int n) {
        const auto m = counts(weeks, false);
        std::vector<std::pair<int, int16_t>> v;
        // Negating the count lets one ascending sort serve both directions; with equal counts the
        // smaller number comes first. The sign is taken off again for the border count that is
        // returned.
        for (const auto& [number, count] : m) v.push_back({most ? -count : count, number});
        std::sort(v.begin(), v.end());
        std::set<int16_t> s;
        for (int i = 0; i < n; ++i) s.insert(v[size_t(i)].second);
        // Ties at the border may fall either way: return the sure part and the border count.
        return std::pair{s, most ? -v[size_t(n - 1)].first : v[size_t(n - 1)].first};
    };
    // `set` switches on the filters of one case after the common reset, and `check` receives the
    // finished pool. Both work by reference on the locals of this test.
    struct Case {
        const char* name;
        std::function<void()> set;
        std::function<void(const std::vector<int16_t>&)> check;
    };
    const std::vector<Case> cases = {
        {"last drawn 12",
         [&] {
             f.FilterLastDrawn = true;
             f.FilterLastDrawnCount = 12;
         },
         [&](const std::vector<int16_t>& p) {
             const auto m = lastDrawn(12);
             EXPECT_EQ(p, std::vector<int16_t>(m.begin(), m.end()));
         }},
        {"last not drawn 20",
         [&] {
             f.FilterLastNotDrawn = true;
             f.FilterLastNotDrawnCount = 20;
         },
         [&](const std::vector<int16_t>& p) {
             // The 20 numbers longest not drawn are what remains of 49 after the 29 most recently
             // drawn, as 49 - 20 = 29.
             const auto drawn = lastDrawn(29);
             std::vector<int16_t> rest;
             for (int n = 1; n <= 49; ++n)
                 if (!drawn.count(int16_t(n))) rest.push_back(int16_t(n));
             EXPECT_EQ(p, rest);
         }},
        {"most frequent 15 of 30 weeks",
         [&] {
             f.FilterFrequent = true;
             f.FilterFrequentMost = true;
             f.FilterFrequentCount = 15;
             f.FilterFrequentWeeks = 30;
         },
         [&](const std::vector<int16_t>& p) {
             // A failed ASSERT leaves only this lambda, so the loop still goes through its
             // remaining checks and cases.
             ASSERT_EQ(p.size(), 15u);
             const auto m = counts(30, false);
             const auto [sure, border] = ordered(30, true, 15);
             for (int16_t n : p) EXPECT_GE(m.at(n), border) << n;
             for (int16_t n : sure) {
                 // Only numbers strictly above the border count must be in the pool. One that
                 // equals the border may be replaced by another with the same count, so requiring
                 // it would tie the test to one way of breaking ties.
                 if (m.at(n) > border) {
                     EXPECT_TRUE(std::count(p.begin(), p.end(), n)) << n;
                 }
             }
         }},
        {"rarest 15 of 70 weeks",
         [&] {
             f.FilterFrequent = true;
             f.FilterFrequentMost = false;
             f.FilterFrequentCount = 15;
             f.FilterFrequentWeeks = 70;
         },
         [&](const std::vector<int16_t>& p) {
             ASSERT_EQ(p.size(), 15u);
             const auto m = counts(70, false);
             ASSERT_GT(ordered(70, false, 1).second, 0) << "every number drawn: no fall-back";
             const auto border = ordered(70, false, 15).second;
             for (int16_t n : p) EXPECT_LE(m.at(n), border) << n;
         }},
        {"last drawn 30 less the numbers of 2 weeks",
         [&] {
             f.FilterLastDrawn = true;
             f.FilterLastDrawnCount = 30;
             f.FilterPreferredDelete = true;
             f.FilterPreferredDeleteWeeks = 2;
         },
         [&](const std::vector<int16_t>& p) {
             // The deletion works on the finished selection and does not refill it. The last two
             // draws are wholly within the 30 most recent numbers, so with no number in common
             // they leave 30 - 12 = 18. The Zusatzzahl at index 6 is not deleted.
             auto m = lastDrawn(30);
             for (int i = 0; i < 2; ++i)
                 for (int k = 0; k < 6; ++k) m.erase(before[size_t(i)][size_t(k)]);
             EXPECT_EQ(p, std::vector<int16_t>(m.begin(), m.end()));
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Switches of the previous case must be off, or its filter would narrow this pool as well.
        // The two flags are set after the reset because it works on the same state, to which `f`
        // still refers.
        statistics::resetFilterState();
        f.FilterFileValid = f.FilterSettingsLoaded = true;
        core::state().QuantitativeFiltersOn = true;
        k.set();
        core::state().CurrentRow.fill(0);
        core::state().CurrentRow[1] = 7;  // a bank number placed before the call
        core::state().ContinueFlag = -1;
        generation::BuildNumberPool();
        EXPECT_TRUE(core::state().PoolRestricted);
        const std::vector<int16_t> p = pool();
        k.check(p);
        EXPECT_TRUE(std::is_sorted(p.begin(), p.end()));
        EXPECT_EQ(core::state().CurrentRow[1], 7) << "the pool's scratch is its own";
        EXPECT_EQ(core::state().ContinueFlag, -1);
    }
}

TEST_F(Generation, APoolOfNeededNumbersGeneratesOneFewerIsRefused) {
    auto& f = statistics::filterState();
    core::state().QuantitativeFiltersOn = true;
    f.FilterLastDrawn = true;
    // For width 6 the limit is 6 * 1.5 = 9, so these two sizes are the last that is accepted and
    // the first that is refused.
    for (const int size : {9, 8}) {
        SCOPED_TRACE(size);
        f.FilterLastDrawnCount = int16_t(size);
        // Without this, the row generated for size 9 would still be there when size 8 is expected
        // to leave the game empty.
        core::state().TicketRows.assign(50, {});
        core::state().GamesPerTicket = 1;
        QStringList lines;
        if (size == 8)
            tp.interaction().expect(PromptKind::Message, [&](const platform::Prompt& p) {
                EXPECT_EQ(p.title, QStringLiteral("FEHLER"));
                lines = p.lines;
                return Reply{};
            });
        generate();
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        if (size == 9) {
            EXPECT_EQ(core::state().ContinueFlag, -1);
            const std::vector<int16_t> p = pool();
            for (int16_t n : row(1)) EXPECT_TRUE(std::count(p.begin(), p.end(), n)) << n;
        } else {
            EXPECT_EQ(core::state().ContinueFlag, 0);
            EXPECT_EQ(
                lines,
                (QStringList{QString::fromUtf8("Es sind zu wenig Zahlen (8) verfügbar, um die gewünschten "
                                               "Spiele zu generieren!"),
                             QString::fromUtf8("Es werden dazu 9 Zahlen benötigt!"),
                             "Die eingestellten Filterbedingungen ergeben eine zu geringe Zahlenmenge."}));
            EXPECT_EQ(row(1), Row(6, 0));
        }
    }
}

TEST_F(Generation, TheExactAnalysisTakesOnlyOneGame) {
    auto& c = core::state();
    auto& f = statistics::filterState();
    c.ExtendedGenerationSwitch = true;
    core::state().QuantitativeFiltersOn = true;
    f.FilterLastDrawn = true;
    // Seven numbers are fewer than the nine a normal run needs, so the second call also shows that
    // this limit does not stop the exact analysis.
    f.FilterLastDrawnCount = 7;
    QStringList lines;
    tp.interaction().expect(PromptKind::Message, [&](const platform::Prompt& p) {
        lines = p.lines;
        return Reply{};
    });
    generate();
    EXPECT_EQ(lines, QStringList{"Die 'exakte Analyse' ist nur bei Spieleanzahl '1' zugelassen!"});
    EXPECT_EQ(c.ContinueFlag, 0);
    // Only one message was expected and the first call has used it; the second call must get
    // through without a prompt.
    c.GamesPerTicket = 1;
    generate();
    EXPECT_TRUE(tp.interaction().allConsumed());
    const auto p = pool();
    ASSERT_EQ(p.size(), 7u);
    // The exact analysis puts the whole pool into the game's column, here seven places, so the
    // test reads TicketRows directly; row() would stop at six.
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(c.TicketRows[size_t(i)][1], p[size_t(i - 1)]) << i;
}

TEST_F(Generation, NineNumbersCannotMakeTwelveGamesOfSix) {
    auto& f = statistics::filterState();
    core::state().QuantitativeFiltersOn = true;
    f.FilterLastDrawn = true;
    // Nine is just enough for the needed-numbers check, so this refusal comes from a different
    // one, which also looks at the number of games and the equal-numbers bound.
    f.FilterLastDrawnCount = 9;
    QStringList lines, buttons;
    tp.interaction().expect(PromptKind::Message, [&](const platform::Prompt& p) {
        lines = p.lines;
        buttons = p.buttons;
        return Reply{};
    });
    generate();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Mit der verfügbaren Zahlenmenge (9 Zahlen),"));
    // This test does not switch FilterSameNumbers on; 7 is the bound named then, more than a row
    // of six can share.
    EXPECT_EQ(lines.value(1), QStringLiteral("und/oder den gewählten max. gleichen Zahlen (7)"));
    EXPECT_EQ(lines.last(),
              QStringLiteral("kann der gewünschte Spielschein mit 6 Zahlen nicht generiert werden!"));
    EXPECT_TRUE(buttons.contains(QStringLiteral("&Filter bearbeiten")));
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_EQ(f.FilterLastDrawnCount, 9) << "the filter counts come back";
}

// Twelve games of six out of twelve numbers sharing at most three with every other: the rejections
// reach the attempt limit.
class AttemptLimit : public Generation {
  protected:
    // The base constructor has already set up the twelve games and the history, so only the
    // filters are added. With the count at 2, the tests below treat more than three shared numbers
    // as a violation.
    AttemptLimit() {
        auto& f = statistics::filterState();
        core::state().QuantitativeFiltersOn = true;
        f.FilterLastDrawn = true;
        f.FilterLastDrawnCount = 12;
        f.FilterSameNumbers = true;
        f.FilterSameNumbersCount = 2;
        tp.random().seed(4);
    }
    // Queues an answer for a later message; answers are used in the order queued. The handler runs
    // after this function has returned, so it captures by value, and `lines` must point to
    // something that outlives the generate() call. The button is found by its exact text,
    // including the ampersand; an unknown text gives -1 and fails the test.
    void answer(const QString& button, QStringList* lines = nullptr) {
        tp.interaction().expect(PromptKind::Message, [=](const platform::Prompt& p) {
            EXPECT_EQ(p.title, QStringLiteral("HINWEIS"));
            if (lines) *lines = p.lines;
            Reply r;
            r.button = int(p.buttons.indexOf(button));
            EXPECT_GE(r.button, 0) << button.toStdString() << " in " << p.buttons.join('|').toStdString();
            if (button == QLatin1String("&Abbrechen")) r.accepted = false;
            return r;
        });
    }
    // Returns the largest number of values a game has in common with any single earlier game, and
    // 0 for game 1, which has none before it. Empty rows would match each other on their zeros, so
    // callers must stop at the first empty game.
    static int sharing(int game) {
        int most = 0;
        const Row r = row(game);
        for (int e = 1; e < game; ++e) {
            const Row o = row(e);
            int n = 0;
            for (int16_t x : r) n += int(std::count(o.begin(), o.end(), x));
            most = std::max(most, n);
        }
        return most;
    }
};

TEST_F(AttemptLimit, WeiterRaisesTheLimitAkzeptierenStoresTheRejectedRow) {
    QStringList first, second;
    answer(QStringLiteral("&Weiter"), &first);
    answer(QStringLiteral("&Akzeptieren"), &second);
    // Accepting stores just the one row, so the bound applies again to the next games and the pass
    // comes back with another message, which ends it here.
    answer(QStringLiteral("&Abbrechen"));
    generate();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // The message comes with the first attempt past the limit: 10,001 for a limit of 10,000, then
    // 20,001 after the limit has been raised by another 10,000.
    EXPECT_TRUE(first.join('|').contains(QStringLiteral("10.001 Versuchen")))
        << first.join('|').toStdString();
    EXPECT_TRUE(second.join('|').contains(QStringLiteral("20.001 Versuchen")))
        << second.join('|').toStdString();
    EXPECT_EQ(core::state().ContinueFlag, 0);
    // The game that was accepted holds a row that shares more than three numbers with an earlier one.
    int accepted = 0;
    // Every row the engine placed by its own rules shares at most three numbers with earlier ones,
    // so a higher value identifies the accepted row. It cannot be game 1, hence the check for more
    // than 1.
    for (int g = 1; g <= 12 && row(g) != Row(6, 0); ++g)
        if (sharing(g) > 3) accepted = g;
    EXPECT_GT(accepted, 1);
    EXPECT_EQ(generation::serviceState().Generation.Attempts > 20000, true);
}

TEST_F(AttemptLimit, FilterBearbeitenRunsThePassAgainAfterTheSettingsAreConfirmed) {
    QStringList buttons;
    tp.interaction().expect(PromptKind::Message, [&](const platform::Prompt& p) {
        buttons = p.buttons;
        Reply r;
        // The ampersand stands before "bearbeiten" here, unlike in the message about too few
        // numbers, and indexOf needs the exact text.
        r.button = int(p.buttons.indexOf(QStringLiteral("Filter &bearbeiten")));
        return r;
    });
    bool edited = false;
    // The dialog is confirmed without changing any setting, so the repeated pass runs into the
    // same limit, and the message answered with "&Abbrechen" below proves that it really ran
    // again.
    tp.interaction().expectDialog(QStringLiteral("SystemParameterForm"), [&](const platform::Prompt&) {
        edited = true;
        Reply r;
        r.accepted = true;
        return r;
    });
    answer(QStringLiteral("&Abbrechen"));
    generate();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_TRUE(edited);
    EXPECT_TRUE(buttons.contains(QStringLiteral("&Weiter")) &&
                buttons.contains(QStringLiteral("&Akzeptieren")));
    EXPECT_FALSE(core::state().FilterEditFromRun);
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

}  // namespace
}  // namespace numaris::test

namespace numaris::test {
namespace {

TEST_F(Generation, BadInputEndsWithTheMessagesNeverInALoop) {
    struct Case {
        const char* name;
        int16_t games, width, lastDrawn;  // lastDrawn 0: no quantitative filter
        const char* message;              // nullptr: none
        int generated;
    };
    // A lastDrawn of -1 switches the filter on with a count of 0, which gives the empty pool. In
    // the last case a width of 10 needs 15 numbers and the pool has 12.
    const Case cases[] = {
        {"no games", 0, 6, 0, nullptr, 0},
        {"fourteen games", 14, 6, 0, nullptr, 14},
        {"an empty pool", 1, 6, -1, "Es sind zu wenig Zahlen (0)", 0},
        {"a row wider than the pool", 1, 10, 12, "Es werden dazu 15 Zahlen", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto& c = core::state();
        auto& f = statistics::filterState();
        c.TicketRows.assign(50, {});
        c.GamesPerTicket = k.games;
        c.NumbersPerTip = c.RowWidth = k.width;
        core::state().QuantitativeFiltersOn = f.FilterLastDrawn = k.lastDrawn != 0;
        f.FilterLastDrawnCount = int16_t(std::max<int16_t>(k.lastDrawn, 0));
        QStringList lines;
        if (k.message)
            tp.interaction().expect(PromptKind::Message, [&](const platform::Prompt& p) {
                lines = p.lines;
                return Reply{};
            });
        generate();
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        if (k.message) {
            EXPECT_TRUE(lines.join('|').contains(QString::fromUtf8(k.message)))
                << lines.join('|').toStdString();
        }
        // The set holds distinct non-empty rows, so fourteen entries prove both that every game
        // was generated and that no two are equal.
        std::set<Row> rows;
        for (int g = 1; g <= 14; ++g)
            if (row(g) != Row(6, 0)) rows.insert(row(g));
        EXPECT_EQ(int(rows.size()), k.generated);
    }
}

// Answers a message with one of its buttons at random and every dialog with Cancel; after a few
// answers in one call always with the last button, which ends the pass.
class RandomAnswers : public platform::Interaction {
  public:
    explicit RandomAnswers(std::mt19937& rng) : rng_(rng) {}
    Reply ask(const platform::Prompt& p) override {
        Reply r;
        r.accepted = false;
        if (p.kind != PromptKind::Message || p.buttons.isEmpty()) return r;
        const int n = int(p.buttons.size());
        // The first three messages get a random button, from the fourth on the last one. Without
        // that end, choosing to continue or to edit again and again could keep one call running.
        // The count is per object, so each call under test needs a new one.
        r.button = ++asked < 4 ? int(rng_() % unsigned(n)) : n - 1;
        r.accepted = true;
        return r;
    }
    int noteShown(const platform::Prompt&) override { return 1; }
    void noteClosed(int) override {}
    int asked = 0;

  private:
    // Shared with the test that owns it, so the answers come from the same fixed-seed sequence as
    // the set-up and an extra prompt changes all later rounds.
    std::mt19937& rng_;
};

// Random histories (with draws out of range), ticket sizes, row widths, filled games, quantitative
// filters and their counts, the equal-numbers bound and the exact analysis: every call ends, and the
// games hold numbers of the game or nothing (the sanitizer build runs this too).
TEST(GenerationFuzz, RandomSetUpsEndWithNumbersOfTheGame) {
    std::mt19937 rng(20261228);
    auto chance = [&](int percent) { return int(rng() % 100) < percent; };
    // Both ends are included: between(0, 6) can give seven values. `hi` must not be less than
    // `lo`.
    auto between = [&](int lo, int hi) { return lo + int(rng() % unsigned(hi - lo + 1)); };
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        TestPlatform tp;
        RandomAnswers answers(rng);
        tp.platform().interaction = &answers;
        std::vector<SyntheticDraw> draws = seededDraws(between(0, 120), rng());
        // About one draw in twenty gets a single place outside 1..49, either 0 or 50 to 255, which
        // the counting and the masks have to survive.
        for (auto& d : draws)
            if (chance(5)) d[size_t(between(0, 6))] = uint8_t(chance(50) ? 0 : between(50, 255));
        Generation::lottoWeek(draws);
        if (chance(30)) setCurrentWeek(126, int16_t(between(1, 53)));
        auto& c = core::state();
        auto& f = statistics::filterState();
        c.GamesPerTicket = int16_t(between(0, 14));
        c.NumbersPerTip = c.RowWidth = int16_t(chance(70) ? 6 : between(5, 14));
        c.ExtendedGenerationSwitch = chance(10);
        // Filled games are given values from -5 to 60, valid or not, because the engine has to
        // leave them untouched rather than correct them.
        for (int g = 1; g <= 14; ++g) {
            c.FilledGames[size_t(g)] = int16_t(chance(15) ? 1 : 0);
            if (c.FilledGames[size_t(g)])
                for (int p = 1; p <= 14; ++p) c.TicketRows[size_t(p)][size_t(g)] = int16_t(between(-5, 60));
        }
        // The copy is taken after the filled games are written and before the run, so it is the
        // reference for the comparison below.
        const auto before = c.TicketRows;
        core::state().QuantitativeFiltersOn = chance(60);
        f.FilterLastDrawn = chance(30);
        // The counts reach below zero and above 49, and the weeks further down go beyond the
        // history of at most 120 draws, to exercise both ends of every range.
        f.FilterLastDrawnCount = int16_t(between(-3, 60));
        f.FilterLastNotDrawn = chance(20);
        f.FilterLastNotDrawnCount = int16_t(between(-3, 60));
        f.FilterFrequent = chance(30);
        f.FilterFrequentMost = chance(50);
        f.FilterFrequentZusatz = chance(30);
        f.FilterFrequentCount = int16_t(between(-3, 60));
        f.FilterFrequentWeeks = int16_t(between(-3, 200));
        f.FilterPreferredDelete = chance(20);
        f.FilterPreferredDeleteWeeks = int16_t(between(-3, 30));
        f.FilterSameNumbers = chance(30);
        f.FilterSameNumbersCount = int16_t(between(0, 7));
        generation::serviceState().ExcludeDrawnRows = chance(30);
        tp.random().seed(rng());
        c.ContinueFlag = -1;
        int32_t corrections = 0;
        generation::GenerateTipRows(corrections, int16_t(chance(30) ? -1 : 0));

        const int games = std::clamp<int>(c.GamesPerTicket, 0, 14);
        for (int g = 1; g <= games; ++g) {
            if (c.FilledGames[size_t(g)]) {
                for (int p = 1; p <= 14; ++p)
                    EXPECT_EQ(c.TicketRows[size_t(p)][size_t(g)], before[size_t(p)][size_t(g)])
                        << "filled game " << g << " place " << p;
                continue;
            }
            std::set<int16_t> seen;
            // Goes up to RowWidth rather than using row(), as the width varies from 5 to 14. A
            // zero is a place left empty by a refused or cancelled run; it may occur repeatedly
            // and is kept out of the duplicate check.
            for (int p = 1; p <= c.RowWidth; ++p) {
                const int16_t n = c.TicketRows[size_t(p)][size_t(g)];
                EXPECT_TRUE(n == 0 || (n >= 1 && n <= 49)) << "game " << g << " place " << p << ": " << n;
                if (n != 0) {
                    EXPECT_TRUE(seen.insert(n).second) << "game " << g << ": " << n << " twice";
                }
            }
        }
    }
}

}  // namespace
}  // namespace numaris::test
