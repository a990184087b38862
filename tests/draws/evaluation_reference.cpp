/*
 * Evaluates a ticket against the drawn numbers with plain loops and leaves the results in the same
 * draws and core state as the program, so both can be compared field by field. EvaluateTicketRows
 * clears the results and takes the rows one at a time: CompareRowWithDraw finds the hits,
 * CalcReducedSystemWins or GetWinClass turns them into levels, and CalcFullSystemWins spreads
 * levels over classes where the game needs it. Win class rules and the booking of a row are calls
 * into the program itself. Arrays count from 1, and a negative hit count or hit number stands for
 * the Zusatzzahl.
 */
#include "draws/evaluation_reference.h"

#include <algorithm>
#include <cstdlib>

#include "core/state.h"
#include "draws/state.h"
#include "draws/ticket_evaluation.h"
#include "draws/win_classes.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::test::reference {

// The outer loop runs over the draw, so hits are listed in draw order and the Zusatzzahl, at
// NumbersPerGame + 1, is the last one. CalcReducedSystemWins relies on that. RowHits is counted up
// in place and has to be 0 on entry.
void CompareRowWithDraw(int16_t row, std::array<int16_t, 50>& buffer) {
    const auto& c = core::state();
    auto& e = draws::serviceState();
    const size_t r = size_t(row);
    for (int i = 1; i <= c.NumbersPerTip; ++i) buffer[size_t(i)] = c.TicketRows[size_t(i)][r];
    int hit = 0;
    for (int d = 1; d <= c.DrawnNumberCount; ++d) {
        int found = 0;
        for (int i = 1; i <= c.NumbersPerTip; ++i)
            if (buffer[size_t(i)] == c.CurrentRow[size_t(d)]) {
                found = i;
                break;
            }
        if (found == 0) continue;
        // Pattern play needs the position within the row, because the patterns refer to positions
        // and not to numbers.
        const int value = systems::state().PatternPlayFlag ? found : c.CurrentRow[size_t(d)];
        ++hit;
        if (d == c.NumbersPerGame + 1) {
            e.ZusatzzahlFound = true;
            e.RowHitNumbers[size_t(hit)][r] = int16_t(-value);
            // hit already includes the Zusatzzahl here. With both limits at 3, three plain hits
            // make hit 4 and turn RowHits into -3; with two plain hits it stays 2.
            if (e.RowHits[r] >= c.MinWinningHits && e.ZusatzMarkHits < hit)
                e.RowHits[r] = int16_t(-e.RowHits[r]);
        } else {
            e.RowHitNumbers[size_t(hit)][r] = int16_t(value);
            ++e.RowHits[r];
        }
    }
    e.RowHitCount[r] = int16_t(hit);
}

void CalcReducedSystemWins(int16_t row, std::span<int32_t> counts) {
    const auto& y = systems::state();
    auto& e = draws::serviceState();
    const size_t r = size_t(row);
    const int n = e.RowHitCount[r];
    std::array<int, 9> offset{};
    // A pattern is read from its right end: with a width of 10, position 10 has offset 0 and
    // position 1 has offset 9.
    for (int k = 1; k <= n; ++k)
        offset[size_t(k)] = y.PatternWidth - std::abs(int(e.RowHitNumbers[size_t(k)][r]));
    const int last = n > 0 ? e.RowHitNumbers[size_t(n)][r] : 0;
    int b = y.PatternOffset;
    int best = 0;
    for (int p = 1; p <= y.PatternRowCount; ++p) {
        int j = 0;
        for (int k = 1; k <= n; ++k) {
            if (rt::Mid(y.SystemPatterns, b + offset[size_t(k)], 1) != QLatin1String("1")) continue;
            if (k == n && last < 0) {
                // Only the last hit can be the Zusatzzahl, so j is complete when its sign is set.
                // Below the limit the Zusatzzahl is ignored.
                if (j >= e.ZusatzMarkHits) j = -j;
            } else {
                ++j;
            }
        }
        if (std::abs(j) > 2) {
            int16_t hits = 0;
            ++counts[size_t(draws::GetWinClass(row, int16_t(j), hits))];
            // Of two equally good pattern rows the later one counts, sign included. If none has
            // more than two hits, RowHits ends as 0.
            if (std::abs(j) >= std::abs(best)) best = j;
        }
        b += y.PatternWidth;
    }
    e.RowHits[r] = int16_t(best);
}

void CalcFullSystemWins(std::span<int32_t> levels, std::span<int32_t> classes) {
    const auto& y = systems::state();
    const auto& c = core::state();
    auto& e = draws::serviceState();
    const int a = y.SystemTableClassCount;
    const int hitLevels = y.SystemTableHitLevels;
    // Lotteries without Zusatzzahl classes: 6 hits are limited to the table's top level.
    if (y.FullSystemPlayFlag && e.TopClassLevel == hitLevels + 1 && (c.PolandActive || c.SwissNewRulesEra)) {
        levels[size_t(hitLevels + 2)] += levels[size_t(hitLevels + 3)];
        levels[size_t(hitLevels + 3)] = 0;
        // Lowered before m and b are worked out. At hitLevels + 1 the column b of a full system
        // would come to 0, before the first one.
        e.TopClassLevel = int16_t(hitLevels);
    }
    const int m = std::min<int>(e.TopClassLevel, hitLevels);
    for (int i = 1; i <= m; ++i) {
        const int d = levels[size_t(i + 2)];
        if (d <= 0) continue;
        // A full system uses one column for all its levels, chosen by the top level; otherwise
        // each level i has its own. Table rows run against the classes: j = 1 reads row a.
        const int b = y.FullSystemPlayFlag ? hitLevels - e.TopClassLevel + 1 : hitLevels + 1 - i;
        const int upTo = y.FullSystemPlayFlag ? a : std::min(i, a);
        for (int j = 1; j <= upTo; ++j)
            classes[size_t(j + 2)] += d * y.SystemWinTable[size_t(a + 1 - j)][size_t(b)];
    }
}

void EvaluateTicketRows() {
    auto& c = core::state();
    auto& e = draws::serviceState();
    core::state().TicketAboveThreshold = core::state().TicketHasWin = false;
    e.SuperzahlHit = e.SuperzahlClassReached = e.ZusatzzahlFound = false;
    e.TicketBestHits = 0;
    draws::InitWinClassRules();
    e.RowHits.fill(0);
    for (auto& h : e.RowHitNumbers) h.fill(0);
    e.RowHitCount.fill(0);
    e.RowWithZusatzzahl.fill(0);
    e.BlockBestHits.fill(0);
    core::state().FilledGames.fill(0);
    for (auto& h : e.ClassCountsByRow) h.fill(0);
    e.WinClassCounts.fill(0);
    std::array<int16_t, 50> buffer{};
    for (int16_t row = 1; row <= c.GamesPerTicket; ++row) {
        std::array<int32_t, 16> levels{};
        std::array<int32_t, 16> classes{};
        e.TopClassLevel = 0;
        CompareRowWithDraw(row, buffer);
        int16_t hits = 0;
        if (systems::state().PatternPlayFlag) {
            hits = int16_t(std::abs(int(e.RowHits[size_t(row)])));
            if (hits > 2) {
                CalcReducedSystemWins(row, levels);
                // Read again, because the pattern count has replaced RowHits with the best single
                // pattern row.
                hits = int16_t(std::abs(int(e.RowHits[size_t(row)])));
            }
        } else {
            ++levels[size_t(draws::GetWinClass(row, e.RowHits[size_t(row)], hits))];
        }
        if (hits < c.MinWinningHits) continue;
        // Strictly greater, so the first of several equal rows sets TicketBestHits and its sign.
        if (std::abs(int(e.RowHits[size_t(row)])) > std::abs(int(e.TicketBestHits)))
            e.TicketBestHits = e.RowHits[size_t(row)];
        if (e.FullSystemClasses) CalcFullSystemWins(levels, classes);
        for (int cls = c.MinWinningHits; cls <= c.WinClassCount - 1; ++cls) {
            const int32_t v = e.FullSystemClasses ? classes[size_t(cls)] : levels[size_t(cls)];
            e.WinClassCounts[size_t(cls)] += v;
            e.ClassCountsByRow[size_t(cls)][size_t(row)] =
                int16_t(e.ClassCountsByRow[size_t(cls)][size_t(row)] + v);
        }
        draws::BookRowWin(hits, row);
    }
    // The week's counts are added to and not cleared above, so evaluating the same ticket twice
    // counts its wins twice.
    for (int cls = c.MinWinningHits; cls <= c.WinClassCount - 1; ++cls)
        e.WeekClassWinCounts[size_t(cls)] += e.WinClassCounts[size_t(cls)];
}

}  // namespace numaris::test::reference
