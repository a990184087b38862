// The mask-based evaluation against the reference loops, and full and Kombi-Plus systems against
// their expansion into single rows, over random rows, systems, eras and draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

#include "core/state.h"
#include "draws/evaluation_reference.h"
#include "draws/evaluation_setup.h"
#include "draws/state.h"
#include "draws/ticket_evaluation.h"
#include "generation/state.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/state.h"

using namespace numaris;
using test::Era;

namespace {

// The shared result and the comparison flag the evaluation sets as well.
struct Outcome : test::EvaluationResult {
    // Kept beside the inherited result so that one comparison covers it as well.
    bool compareHasWin = false;
    // The defaulted operator compares the base part and then compareHasWin, so a field added to
    // the base result takes part without a change here.
    bool operator==(const Outcome&) const = default;
};

// Copies the shared state, so it has to be taken right after an evaluation, before the next one
// overwrites the values.
Outcome snapshot() {
    return Outcome{test::evaluationSnapshot(), core::state().CompareHasWin};
}

// Used for the failure message alone. Index 0 of the row arrays is left out because rows are
// numbered 1 to 14.
std::string text(const Outcome& r) {
    std::string s = "classes";
    for (int v : r.classes) s += " " + std::to_string(v);
    s += " | row hits";
    for (size_t i = 1; i < 15; ++i) s += " " + std::to_string(r.rowHits[i]);
    s += " | counts";
    for (size_t i = 1; i < 15; ++i) s += " " + std::to_string(r.rowHitCount[i]);
    return s;
}

// Evaluates the ticket with the engine and with the reference from the same start.
std::pair<Outcome, Outcome> both() {
    auto& e = draws::serviceState();
    const auto week = e.WeekClassWinCounts;
    core::state().CompareHasWin = false;
    test::reference::EvaluateTicketRows();
    const Outcome ref = snapshot();
    // The engine must not start from week counts the reference has already changed. CompareHasWin
    // is cleared again for the same reason: a true left by the reference would hide an engine that
    // doesn't set it.
    e.WeekClassWinCounts = week;
    core::state().CompareHasWin = false;
    test::runEngineEvaluation();
    return {ref, snapshot()};
}

// Belongs after enterEra, once the game and system are chosen; the tests that evaluate rows call
// it again whenever they change the game.
void prepare() {
    shell::state().NewTableFlag = true;
    test::prepareTicketRows();
}

// n distinct numbers of 1..highest, `fromDraw` of them taken from `pool` (the draw with its
// Zusatzzahl) so that rows hit often.
std::vector<int> pickRow(std::mt19937& rng, int n, int highest, const std::vector<int>& pool, int fromDraw) {
    // Takes min(fromDraw, n) numbers from the pool and fills up with numbers outside it, so the
    // overlap is exact: n = 6 and fromDraw = 4 give four pool numbers and two others. The row
    // stays shorter than n if too few numbers outside the pool exist.
    std::vector<int> all(static_cast<size_t>(highest));
    std::iota(all.begin(), all.end(), 1);
    std::vector<int> row;
    std::vector<int> p = pool;
    std::shuffle(p.begin(), p.end(), rng);
    for (int v : p)
        if (int(row.size()) < std::min(fromDraw, n) && v >= 1) row.push_back(v);
    std::shuffle(all.begin(), all.end(), rng);
    for (int v : all) {
        if (int(row.size()) >= n) break;
        if (std::find(row.begin(), row.end(), v) == row.end() &&
            std::find(pool.begin(), pool.end(), v) == pool.end())
            row.push_back(v);
    }
    // Without this shuffle the pool numbers would stand first in the row; in systems with patterns
    // the position decides which pattern rows a number enters.
    std::shuffle(row.begin(), row.end(), rng);
    return row;
}

// A draw of the game: NumbersPerGame distinct numbers and, where drawn, a Zusatzzahl (0 at times).
std::vector<int> randomDraw(std::mt19937& rng, int& zusatzzahl) {
    // Reads the range and the count of numbers from the current game, so enterEra comes first. The
    // draw is also written to the shared state; the returned vector leaves out the Zusatzzahl,
    // which the callers add to their pool if it isn't 0.
    const auto& c = core::state();
    std::vector<int> all(static_cast<size_t>(c.HighestNumber));
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), rng);
    std::vector<int> draw(all.begin(), all.begin() + c.NumbersPerGame);
    // 0, for no Zusatzzahl, comes up in one case of eight. Otherwise it is the next element of the
    // shuffled range and so can't repeat a drawn number.
    zusatzzahl = std::uniform_int_distribution<int>(0, 7)(rng) == 0 ? 0 : all[size_t(c.NumbersPerGame)];
    test::setDraw(draw, zusatzzahl);
    return draw;
}

// The Superzahl either known for the ticket (hit or not) or the evaluation hypothetical.
void randomSuperzahl(std::mt19937& rng) {
    // One case in three is hypothetical. The drawn value starts at -1, which is no digit, so that
    // a Superzahl no ticket can match is tried too.
    const bool hypothetical = std::uniform_int_distribution<int>(0, 2)(rng) == 0;
    core::state().HypotheticalEvaluation = hypothetical;
    test::setTicketNumber(std::uniform_int_distribution<int>(1000000, 9999999)(rng));
    test::setDrawnSuperzahl(std::uniform_int_distribution<int>(-1, 9)(rng));
}

}  // namespace

TEST(EvaluationProperty, MasksGiveWhatTheLoopsGive) {
    test::TestPlatform tp;
    // The fixed seed makes the rounds repeat from run to run, so a failing round number can be
    // looked up again with the same standard library; the distributions may give other values with
    // another one.
    std::mt19937 rng(20261227);
    int compared = 0, won = 0;
    for (int round = 0; round < 1500; ++round) {
        const Era era = test::kAllEras[size_t(std::uniform_int_distribution<int>(0, 8)(rng))];
        int16_t type = int16_t(std::uniform_int_distribution<int>(1, 4)(rng));
        const bool german = era == Era::NewLotto || era == Era::OldLotto || era == Era::EarlyLotto ||
                            era == Era::NewAuswahl || era == Era::OldAuswahl;
        // Types 3 and 4 are tried in the German eras; elsewhere they become type 2. This comes
        // before the index is chosen, so that the index is taken from the range of the type really
        // used.
        if (type >= 3 && !german) type = 2;
        int16_t index = 1;
        if (type == 2) index = int16_t(std::uniform_int_distribution<int>(1, 8)(rng));
        if (type == 3) index = int16_t(std::uniform_int_distribution<int>(1, 9)(rng));
        if (type == 4) index = int16_t(std::uniform_int_distribution<int>(1, 10)(rng));
        test::enterEra(era, type, index);
        auto& c = core::state();
        // Not every index gives a usable system in every era. Tips with fewer numbers than a game
        // or more than 40 are skipped and not counted.
        if (c.NumbersPerTip < c.NumbersPerGame || c.NumbersPerTip > 40) continue;
        SCOPED_TRACE(testing::Message()
                     << "round " << round << ", " << test::eraName(era) << ", type " << type << ", system "
                     << index << ", " << c.NumbersPerTip << " numbers");
        randomSuperzahl(rng);
        core::state().CompareThreshold = std::uniform_int_distribution<int>(3, 6)(rng);
        prepare();
        int z = 0;
        std::vector<int> pool = randomDraw(rng, z);
        if (z) pool.push_back(z);
        // A normal ticket is tried with up to its full 14 rows, a system with up to three.
        const int games = type == 1 ? std::uniform_int_distribution<int>(1, 14)(rng)
                                    : std::uniform_int_distribution<int>(1, 3)(rng);
        c.GamesPerTicket = int16_t(games);
        for (int g = 1; g <= games; ++g) {
            // Purely random rows would seldom win. Choosing the overlap evenly from none to the
            // whole pool brings the higher classes up often enough to compare them.
            const int fromDraw = std::uniform_int_distribution<int>(0, int(pool.size()))(rng);
            test::setRow(g, pickRow(rng, c.NumbersPerTip, c.HighestNumber, pool, fromDraw));
        }
        const auto [ref, engine] = both();
        ASSERT_EQ(engine, ref) << "reference: " << text(ref) << "\nengine:    " << text(engine);
        ++compared;
        if (ref.hasWin) ++won;
    }
    // Guards against an empty success: if the skip above took most of the 1500 rounds, or hardly
    // any ticket won, equal results would say little.
    EXPECT_GT(compared, 1000);
    EXPECT_GT(won, 300);
}

namespace {

// All k-subsets of `numbers`, each passed to `f`.
void eachSubset(const std::vector<int>& numbers, int k,
                const std::function<void(const std::vector<int>&)>& f) {
    // One vector is reused for all subsets and handed over by reference, so a callback that keeps
    // a subset has to copy it. Fewer than k numbers give no call at all.
    std::vector<int> pick;
    std::function<void(size_t)> rec = [&](size_t from) {
        if (int(pick.size()) == k) {
            f(pick);
            return;
        }
        // Going on from i + 1 keeps the order of the input and yields each choice of positions
        // once: {1, 2, 3} with k = 2 gives {1, 2}, {1, 3}, {2, 3}.
        for (size_t i = from; i < numbers.size(); ++i) {
            pick.push_back(numbers[i]);
            rec(i + 1);
            pick.pop_back();
        }
    };
    rec(0);
}

// The class counts of `rows` evaluated one by one as normal games of the era.
std::array<int32_t, 12> asNormalGames(Era era, const std::vector<std::vector<int>>& rows) {
    // Entering the normal game sets up the state anew, so draw, ticket week, Superzahl and the
    // hypothetical flag are saved and put back; otherwise the single rows would meet other
    // conditions than the system did. The state stays on the normal game afterwards, so callers
    // copy the system's counts first and enter their system again for the next round.
    const auto draw = core::state().CurrentRow;
    const auto week = generation::serviceState().CurrentTicketWeek;
    const auto superzahl = draws::serviceState().DrawnSuperzahl;
    const bool hypothetical = core::state().HypotheticalEvaluation;
    test::enterEra(era, 1, 1);
    core::state().CurrentRow = draw;
    generation::serviceState().CurrentTicketWeek = week;
    draws::serviceState().DrawnSuperzahl = superzahl;
    core::state().HypotheticalEvaluation = hypothetical;
    prepare();
    std::array<int32_t, 12> total{};
    // A ticket holds at most 14 rows, so the list is evaluated in tickets of 14. The 1716 rows of
    // a 13-number system make 122 full tickets and a last one of 8.
    for (size_t i = 0; i < rows.size(); i += 14) {
        // Cleared so that a shorter last ticket doesn't keep the row count of the full one before
        // it.
        core::state().GamesPerTicket = 0;
        for (size_t j = i; j < std::min(rows.size(), i + 14); ++j) test::setRow(int(j - i + 1), rows[j]);
        test::runEngineEvaluation();
        // The class counts are those of the ticket just evaluated and are added up before the next
        // run replaces them.
        for (size_t cls = 0; cls < total.size(); ++cls)
            total[cls] += draws::serviceState().WinClassCounts[cls];
    }
    return total;
}

}  // namespace

// A full system must win exactly what its six-number choices win one by one. Seven numbers with
// all six hit and no Zusatzzahl make seven single rows: the one without the extra number has six
// hits, the other six have five each.
TEST(EvaluationProperty, FullSystemsBookWhatTheirSingleRowsWin) {
    test::TestPlatform tp;
    std::mt19937 rng(4711);
    // The early era's draws count no Zusatzzahl, where a full system's six still counts as 6 + Z.
    const Era eras[] = {Era::NewLotto, Era::OldLotto, Era::NewAuswahl,   Era::OldAuswahl,
                        Era::Austria,  Era::Poland,   Era::SwissTotoNew, Era::SwissTotoOld};
    for (Era era : eras)
        for (int16_t index = 1; index <= 8; ++index)
            for (int round = 0; round < 6; ++round) {
                test::enterEra(era, 2, index);
                auto& c = core::state();
                // Index n stands for n numbers beyond those of a normal game, such as 7 for index
                // 1 in a six-number game; where the era has no such system the counts differ and
                // the case is left out.
                if (c.NumbersPerTip != c.NumbersPerGame + index) continue;  // no such full system
                SCOPED_TRACE(testing::Message()
                             << test::eraName(era) << ", " << c.NumbersPerTip << " numbers, round " << round);
                randomSuperzahl(rng);
                prepare();
                int z = 0;
                std::vector<int> pool = randomDraw(rng, z);
                if (z) pool.push_back(z);
                // Rounds 0 and 1 hit all six, round 1 with the Zusatzzahl as well.
                std::vector<int> row;
                // A top win is too rare to leave to chance, so it is built here. The fillers avoid
                // the whole pool, which keeps round 0 free of the Zusatzzahl; if none was drawn,
                // round 1 is the same case as round 0.
                if (round < 2) {
                    std::vector<int> six(pool.begin(), pool.begin() + c.NumbersPerGame);
                    if (round == 1 && z) six.push_back(z);
                    row = six;
                    for (int v = 1; int(row.size()) < c.NumbersPerTip && v <= c.HighestNumber; ++v)
                        if (std::find(pool.begin(), pool.end(), v) == pool.end()) row.push_back(v);
                    std::shuffle(row.begin(), row.end(), rng);
                } else {
                    row = pickRow(rng, c.NumbersPerTip, c.HighestNumber, pool,
                                  std::uniform_int_distribution<int>(0, int(pool.size()))(rng));
                }
                test::setRow(1, row);
                test::runEngineEvaluation();
                // Has to be a copy, because the evaluation of the single rows writes to the same
                // counts.
                const auto booked = draws::serviceState().WinClassCounts;
                std::vector<std::vector<int>> singles;
                eachSubset(row, 6, [&](const std::vector<int>& s) { singles.push_back(s); });
                EXPECT_EQ(booked, asNormalGames(era, singles));
            }
}

TEST(EvaluationProperty, KombiPlusRowsOfSevenToNineNumbersBookWhatTheirSingleRowsWin) {
    test::TestPlatform tp;
    std::mt19937 rng(77);
    int systems = 0;
    for (Era era : {Era::NewLotto, Era::OldLotto})
        for (int16_t index = 1; index <= 10; ++index) {
            test::enterEra(era, 4, index);
            auto& c = core::state();
            const auto& y = systems::state();
            prepare();
            // Systems whose rows are not booked as small full systems are passed over; the count
            // at the end makes sure that enough remain.
            if (!draws::serviceState().KombiSystemRows) continue;
            ++systems;
            SCOPED_TRACE(testing::Message() << test::eraName(era) << ", Kombi-Plus " << index << ", rows of "
                                            << draws::serviceState().KombiRowSize);
            EXPECT_TRUE(draws::serviceState().FullSystemClasses);
            for (int round = 0; round < 4; ++round) {
                // Entered again in each round because asNormalGames leaves the state on the normal
                // game.
                test::enterEra(era, 4, index);
                randomSuperzahl(rng);
                // Replaces the random choice made just before, so that these systems are compared
                // under a hypothetical evaluation throughout.
                core::state().HypotheticalEvaluation = true;
                prepare();
                int z = 0;
                std::vector<int> pool = randomDraw(rng, z);
                if (z) pool.push_back(z);
                // Asks for the whole pool, so the row holds as many drawn numbers as fit; their
                // shuffled places decide how they spread over the pattern rows.
                const std::vector<int> row =
                    pickRow(rng, c.NumbersPerTip, c.HighestNumber, pool, int(pool.size()));
                test::setRow(1, row);
                test::runEngineEvaluation();
                const auto booked = draws::serviceState().WinClassCounts;
                // Every pattern row (the rightmost character is position 1) into its single rows.
                std::vector<std::vector<int>> singles;
                for (int p = 0; p < y.PatternRowCount; ++p) {
                    std::vector<int> numbers;
                    // PatternOffset counts from 1 and each pattern row takes PatternWidth
                    // characters, read from the right. With offset 1, width 10 and p = 1, position
                    // 1 is character 19 and position 10 is character 10.
                    for (int pos = 1; pos <= y.PatternWidth; ++pos)
                        if (y.SystemPatterns.at(y.PatternOffset - 1 + p * y.PatternWidth + y.PatternWidth -
                                                pos) == u'1')
                            numbers.push_back(row[size_t(pos - 1)]);
                    // A pattern row of 7, 8 or 9 numbers gives 7, 28 or 84 single rows. A six that
                    // occurs in two pattern rows is kept twice, since each pattern row wins for
                    // itself.
                    eachSubset(numbers, 6, [&](const std::vector<int>& s) { singles.push_back(s); });
                }
                EXPECT_EQ(booked, asNormalGames(era, singles));
            }
        }
    EXPECT_GE(systems, 8);
}

// Compares no results: the calls just have to return whatever the state holds. A read out of range
// shows as a crash or as the report of a checking build.
TEST(EvaluationProperty, GarbageNeverReadsOutOfRange) {
    test::TestPlatform tp;
    std::mt19937 rng(99);
    auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 3000; ++round) {
        const Era era = test::kAllEras[size_t(any(0, 8))];
        test::enterEra(era, int16_t(any(1, 4)), int16_t(any(-2, 12)));
        auto& c = core::state();
        auto& y = systems::state();
        core::state().HypotheticalEvaluation = true;
        prepare();
        // The fields are spoiled after prepare(), each with a chance of one in four, so that bad
        // values also meet sound ones and get further into the evaluation than if everything were
        // wrong at once.
        if (any(0, 3) == 0) {
            y.SystemTableHitLevels = int16_t(any(-3, 40));
            y.SystemTableClassCount = int16_t(any(-3, 40));
        }
        // Cut to at most 200 characters, so the offsets up to 20000 and row counts up to 300
        // chosen below can point far past its end.
        if (any(0, 3) == 0) y.SystemPatterns = y.SystemPatterns.left(any(0, 200));
        if (any(0, 3) == 0) y.PatternWidth = int16_t(any(-5, 70));
        if (any(0, 3) == 0) y.PatternOffset = int16_t(any(-50, 20000));
        if (any(0, 3) == 0) y.PatternRowCount = int16_t(any(-5, 300));
        if (any(0, 3) == 0) c.NumbersPerTip = int16_t(any(-5, 60));
        if (any(0, 3) == 0) c.DrawnNumberCount = int16_t(any(-5, 60));
        if (any(0, 3) == 0) c.HighestNumber = int16_t(any(-5, 80));
        if (any(0, 3) == 0) c.WinClassCount = int16_t(any(-5, 40));
        if (any(0, 3) == 0) c.GamesPerTicket = int16_t(any(-5, 40));
        if (any(0, 3) == 0) c.MinWinningHits = int16_t(any(-5, 10));
        if (any(0, 3) == 0) core::state().GamesPerBlock = int16_t(any(-3, 5));
        // Reaches below 1 and above 63: used unchecked as a bit position in a 64-bit mask, such a
        // number would make the shift undefined.
        for (size_t i = 1; i < c.CurrentRow.size(); ++i) c.CurrentRow[i] = int16_t(any(-3, 70));
        for (auto& p : c.TicketRows)
            for (auto& v : p) v = int16_t(any(-3, 70));
        int16_t hits = 0;
        std::array<int16_t, 50> buffer{};
        draws::EvaluateTicketRows(-1, buffer, hits);
        // The single steps are also called directly for all 14 rows, including those beyond
        // GamesPerTicket, which the evaluation of a whole ticket may not reach.
        for (int16_t row = 1; row <= 14; ++row) {
            draws::CompareRowWithDraw(row, -1, buffer);
            std::array<int32_t, 13> counts{};
            draws::CalcReducedSystemWins(row, counts, -1);
            // Input and output are the same array here, so the in-place call is exercised as well.
            draws::CalcFullSystemWins(counts, counts);
            draws::BookRowWin(int16_t(any(-10, 10)), row);
        }
        QString suffix;
        draws::DecodeWinClass(int16_t(any(-20, 40)), hits, suffix);
    }
}

TEST(EvaluationProperty, HitPairsOfTheBulkLoopMatchEachPair) {
    test::TestPlatform tp;
    test::enterEra(Era::NewLotto);
    std::mt19937 rng(5);
    std::vector<uint64_t> rows;
    // 301 is odd and so no multiple of an even block size; a loop that works in blocks has a
    // remainder to handle.
    for (int i = 0; i < 301; ++i) {
        std::vector<int16_t> v;
        for (int x :
             pickRow(rng, 6, 49, {1, 2, 3, 4, 5, 6, 7}, std::uniform_int_distribution<int>(0, 7)(rng)))
            v.push_back(int16_t(x));
        // Bit n of the mask stands for the number n, which is why the check below can shift by the
        // Zusatzzahl itself.
        rows.push_back(draws::rowMask(v, 49));
    }
    std::vector<draws::DrawBits> draws;
    std::array<int64_t, 32> expected{};
    for (int k = 0; k < 40; ++k) {
        int z = 0;
        randomDraw(rng, z);
        // Eight of the 40 draws (k = 0, 5, ... 35) get a number twice. They are still handed to
        // the bulk loop, which has to pass over them by itself as the pair-by-pair count does.
        if (k % 5 == 0)
            core::state().CurrentRow[2] = core::state().CurrentRow[1];  // a bad draw counts nothing
        const draws::DrawBits d = draws::currentDrawBits();
        draws.push_back(d);
        if (!d.valid) continue;
        for (uint64_t r : rows) {
            const int hits = std::popcount(r & d.main);
            // A Zusatzzahl of 0 means none was drawn, so it must not be looked up as bit 0.
            const bool zHit = d.zusatzzahl && ((r >> d.zusatzzahl) & 1);
            // The index joins both facts: three hits go to 6, three with the Zusatzzahl to 7, six
            // hits to 12. Pairs below three hits are not counted.
            if (hits >= 3) ++expected[size_t(hits * 2 + (zHit ? 1 : 0))];
        }
    }
    std::array<int64_t, 32> pairs{};
    draws::CountHitPairs(rows, draws, pairs);
    EXPECT_EQ(pairs, expected);
    // 301 rows against 32 valid draws are 9632 pairs. About 1.9 % of them reach three hits in 6
    // out of 49, some 180, so 100 leaves room and still rules out a comparison of empty arrays.
    EXPECT_GT(std::accumulate(pairs.begin(), pairs.end(), int64_t(0)), 100);
}
