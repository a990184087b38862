/*
 * Compares the ticket's rows with the current draw, turns hits into win classes and writes the
 * result to screen or printer. CompareTicketDraw drives one draw: it prepares system tables and
 * output mode, unpacks the rows, has EvaluateTicketRows count them, and prints the block if the
 * result is to be listed. Rows and draws become 64-bit masks, so hits are a popcount; a negative
 * hit count means that the Zusatzzahl counts as well. Results pass between the steps through the
 * shared core, shell and draws state, so the steps depend on their order: rows are compared, then
 * classified, then booked. ContinueFlag at 0 ends the work early.
 */
#include "draws/ticket_evaluation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

#include "core/listing_titles.h"
#include "core/packed.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/evaluation_listings.h"
#include "draws/state.h"
#include "draws/ticket_comparison.h"
#include "generation/state.h"
#include "generation/ticket_block.h"
#include "printing/state.h"
#include "printing/tip_formats.h"
#include "runtime/format.h"
#include "runtime/popcount_clones.h"
#include "runtime/vb.h"
#include "shell/output_device.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "systems/state.h"
#include "systems/win_table.h"

namespace numaris::draws {

namespace {

// The class table of the draw being evaluated while EvaluateTicketRows runs; other callers of the
// row steps build their own.
const ClassTable* activeTable = nullptr;

// Number v is stored in bit v of a 64-bit mask and bit 0 stays unused, so 63 is the highest number
// that fits.
constexpr int kMaxNumber = 63;

int16_t absHits(int v) {
    return static_cast<int16_t>(std::abs(v));
}

// The class of a pattern row's signed hits (|j| > 2) with the side effects of GetWinClass.
int16_t classOf(const ClassTable& t, int16_t row, int16_t signedHits) {
    // Six hits in a game with a Superzahl step can't be read from the table alone, so GetWinClass
    // decides them. Other hit counts take the table path below, which has to set the row's
    // Zusatzzahl mark and TopClassLevel itself.
    const int hits = absHits(signedHits);
    if (hits == 6 && t.superzahlStep) {
        int16_t h = 0;
        return GetWinClass(row, signedHits, h);
    }
    EvaluationState& e = serviceState();
    const bool z = signedHits < 0;
    const int16_t index = t.index(hits, z);
    if (z && t.raisedByZ[size_t(hits & 15)] && row >= 1 && row <= kMaxTicketRows)
        e.RowWithZusatzzahl[size_t(row)] = -1;
    // Levels count from 1 at class index 3, so index 5 is level 3. The maximum is kept until
    // EvaluateTicketRows resets it for the next row; CalcFullSystemWins reads it to choose the
    // table column.
    e.TopClassLevel = std::max<int16_t>(e.TopClassLevel, static_cast<int16_t>(index - 2));
    return index;
}

// The pattern rows of the current block as position masks, parsed once per text and block.
const std::vector<uint64_t>& patternMasks() {
    // The cache key is the text's address and size plus the block geometry, not its characters.
    // Text rewritten in place would still match, so whoever changes the patterns must call
    // InvalidatePatternMasks. The returned reference holds until the masks are next rebuilt or
    // dropped.
    const systems::State& y = systems::state();
    auto& p = serviceState().Patterns;
    const QString& text = y.SystemPatterns;
    if (p.source == text.constData() && p.sourceSize == text.size() && p.offset == y.PatternOffset &&
        p.width == y.PatternWidth && p.rows == y.PatternRowCount)
        return p.masks;
    p.source = text.constData();
    p.sourceSize = text.size();
    p.offset = y.PatternOffset;
    p.width = y.PatternWidth;
    p.rows = y.PatternRowCount;
    p.masks.clear();
    const int width = std::clamp<int>(y.PatternWidth, 0, 64);
    const int rows = std::max<int>(y.PatternRowCount, 0);
    p.masks.reserve(size_t(rows));
    // Read right to left: the rightmost character of a row is position 1. Characters past the end of
    // the text count as "0".
    qsizetype start = qsizetype(y.PatternOffset) - 1;
    for (int r = 0; r < rows; ++r, start += y.PatternWidth) {
        uint64_t m = 0;
        // With the rightmost character as bit 0, a row reads like a binary number: "01011" at
        // width 5 gives positions 1, 2 and 4, which is mask 11. Widths above 64 are cut to what
        // the mask can hold.
        for (int pos = 1; pos <= width; ++pos) {
            const qsizetype at = start + (y.PatternWidth - pos);
            if (at >= 0 && at < text.size() && text.at(at) == u'1') m |= uint64_t(1) << (pos - 1);
        }
        p.masks.push_back(m);
    }
    return p.masks;
}

// Wipes the results of one ticket and draw. CompareRowWithDraw adds to RowHits instead of setting
// it, so without this the hits of the previous draw would carry over. The week's totals are left
// alone.
void clearRowArrays() {
    EvaluationState& e = serviceState();
    e.RowHits.fill(0);
    for (auto& h : e.RowHitNumbers) h.fill(0);
    e.RowHitCount.fill(0);
    e.RowWithZusatzzahl.fill(0);
    e.BlockBestHits.fill(0);
    core::state().FilledGames.fill(0);
    for (auto& c : e.ClassCountsByRow) c.fill(0);
    serviceState().WinClassCounts.fill(0);
}

// Class i wins when the last i digits of the ticket number equal the number drawn for that class,
// padded with leading zeros. A ticket ending in 567 wins class 3 on a drawn 567, while a drawn 67
// is compared as "067" and fails. Classes are tested independently, so one ticket can win several.
void evaluateGluecksspirale() {
    const core::State& c = core::state();
    ServiceState& d = serviceState();
    const auto& week = generation::serviceState().CurrentTicketWeek;
    QString number = QString::fromLatin1(week.Rows, sizeof week.Rows);
    while (!number.isEmpty() && number.back() == u' ') number.chop(1);
    for (int i = 1; i <= 9; ++i) {
        // Classes beyond the digit count compare the whole number: with 7 digits, classes 7, 8 and
        // 9 each test all seven.
        const int n = std::min<int>(i, c.Spiel77DigitCount);
        if (n < 1) continue;
        const QString drawn =
            core::ZeroPad(QString::number(d.CurrentDrawWeek.SpiralNumbers[size_t(i - 1)]), n);
        if (number.right(n) == drawn) {
            d.WinClassCounts[size_t(i)] = 1;
            core::state().TicketHasWin = true;
            core::state().TicketAboveThreshold = true;
        }
    }
}

}  // namespace

// Resetting the key together with the masks makes the next patternMasks call parse the text again.
void InvalidatePatternMasks() {
    serviceState().Patterns = EvaluationState::PatternMasks{};
}

// Splits the draw into a mask of the main numbers and the Zusatzzahl, which stands right behind
// them at position NumbersPerGame + 1. Callers must test valid first: after a bad or repeated
// number the fields may still be partly filled.
DrawBits currentDrawBits() {
    const core::State& c = core::state();
    DrawBits b;
    const int highest = c.HighestNumber;
    const int perGame = c.NumbersPerGame;
    const int drawn = std::clamp<int>(c.DrawnNumberCount, 0, int(c.CurrentRow.size()) - 1);
    if (highest < 1 || highest > kMaxNumber || perGame < 1) return b;
    bool ok = true;
    uint64_t all = 0;
    for (int d = 1; d <= drawn; ++d) {
        const int v = c.CurrentRow[size_t(d)];
        if (d == perGame + 1) {
            if (v == 0) continue;  // no Zusatzzahl recorded
            if (v < 1 || v > highest) {
                ok = false;
                continue;
            }
            b.zusatzzahl = static_cast<int16_t>(v);
        } else {
            if (v < 1 || v > highest) {
                ok = false;
                continue;
            }
            // Numbers behind the Zusatzzahl are checked for range and duplicates but stay out of
            // main, so they don't count in the popcount.
            if (d <= perGame) b.main |= uint64_t(1) << v;
        }
        const uint64_t bit = uint64_t(1) << v;
        if (all & bit) ok = false;  // a number drawn twice
        all |= bit;
    }
    b.valid = ok && drawn >= perGame;
    return b;
}

// One number out of range empties the whole mask, so a damaged or unfilled row counts as no row
// instead of as a shorter one. Repeated numbers fall on the same bit and count once.
uint64_t rowMask(std::span<const int16_t> numbers, int16_t highest) {
    if (highest < 1 || highest > kMaxNumber) return 0;
    uint64_t m = 0;
    for (int16_t v : numbers) {
        if (v < 1 || v > highest) return 0;
        m |= uint64_t(1) << v;
    }
    return m;
}

// Adds to pairs at index hits * 2, plus 1 when the row also holds the Zusatzzahl: 4 hits with it
// go to slot 9, 3 hits without it to slot 6. The totals are added to what pairs already holds, so
// the caller clears it before a fresh count.
NUMARIS_POPCOUNT_CLONES
void CountHitPairs(std::span<const uint64_t> rows, std::span<const DrawBits> draws,
                   std::span<int64_t, 32> pairs) {
    // Fewer than 3 hits win nothing in any game that counts rows: only the rare rest is counted, so
    // the loop is one popcount and a well-predicted branch per pair.
    std::array<int64_t, 32> h{};
    const size_t n = rows.size();
    const uint64_t* r = rows.data();
    for (const DrawBits& d : draws) {
        if (!d.valid) continue;
        const uint64_t m = d.main;
        // A draw without a Zusatzzahl gets an empty mask, so its rows land in the even slots.
        const uint64_t zmask = d.zusatzzahl ? uint64_t(1) << (unsigned(d.zusatzzahl) & 63u) : 0;
        for (size_t i = 0; i < n; ++i) {
            const int hits = std::popcount(r[i] & m);
            if (hits >= 3) [[unlikely]]
                ++h[size_t(hits & 15) * 2 + size_t((r[i] & zmask) != 0)];
        }
    }
    // Slot 6 is the first for 3 hits; slots 0 to 5 of the caller's array are left untouched.
    for (size_t k = 6; k < 32; ++k) pairs[k] += h[k];
}

// Moves the counts of classes 4 to 7 up by one and leaves 4 empty; the old contents of 8 and 9 are
// dropped. Counts of 10, 2, 1 and 0 in slots 4 to 7 end up in slots 5 to 8. Spans of fewer than 10
// slots are left as they are.
void ShiftClassCounts(std::span<int32_t> a) {
    if (a.size() < 10) return;
    // The copy runs from the top down; upwards, slot 4's value would be carried through all the
    // others.
    a[8] = a[7];
    a[7] = a[6];
    a[6] = a[5];
    a[5] = a[4];
    a[4] = 0;
    a[9] = 0;
}

// Chooses between the full ticket block and shorter output, and stores the choice both in the
// arguments and in the shared state. The result depends on TicketAboveThreshold, so it describes
// the current ticket only once EvaluateTicketRows has run.
void SetTicketOutputMode(int16_t& kind, int16_t& showRows, int16_t graphic) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    EvaluationState& e = serviceState();
    const bool rows = core::state().ShowWins && (!sh.PrinterOutput || !e.PrintWithoutDetails);
    showRows = rt::flag(rows);
    kind = 2;
    core::state().SkipTicketOutput = false;
    if (rows) {
        if (!core::state().WinAnalysisMode) c.GraphicViewFlag = graphic != 0;
        if (!core::state().WideLayout) shell::SetWideOutput(1);
    } else if (core::state().WinningGamesOnly) {
        core::state().SkipTicketOutput = true;
        kind = 0;
    }
    // Even with rows switched on, a ticket below the threshold is skipped when only winning games
    // are wanted.
    core::state().SkipTicketOutput = core::state().SkipTicketOutput ||
                                     (core::state().WinningGamesOnly && !core::state().TicketAboveThreshold);
    e.TicketOutputKind = kind;
    e.TicketShowRows = rows;
}

// Runs its work for the first draw alone; for a second draw the tables stay in place, and kind and
// showRows keep the caller's values.
void PrepareTicketRows(int16_t& kind, int16_t& showRows, int16_t draw) {
    if (draw != 1) return;
    core::State& c = core::state();
    shell::State& sh = shell::state();
    systems::State& y = systems::state();
    EvaluationState& e = serviceState();
    // A pending rules switch renumbers the classes, so counts gathered so far are shifted before
    // new ones are added. SystemChanged then forces a rebuild of the win table below.
    if (c.RulesSwitchPending && (core::state().TipCheckMode || core::state().GenerateMode ||
                                 (core::state().AnalysisMode && !sh.NewTableFlag))) {
        if (core::state().OwnSystemAnalysisMode || e.FindHistoricalWins || core::state().TipCheckMode)
            ShiftClassCounts(e.Run.ClassWinCounts);
        else
            ShiftClassCounts(e.WeekClassWinCounts);
        c.SystemChanged = true;
    }
    // Cleared even when no counts were shifted, so a switch is handled at most once.
    c.RulesSwitchPending = false;
    if (!core::state().GenerateMode && !core::state().TipCheckMode && !core::state().StatisticsCommand &&
        !core::state().OwnSystemsOnly)
        SetTicketOutputMode(kind, showRows, rt::flag(c.GraphicDisplaySetting));
    if (y.SystemPlayFlag && !c.GluecksspiraleGame && (sh.NewTableFlag || c.SystemChanged)) {
        e.KombiSystemRows = false;
        c.SystemChanged = false;
        if (y.KombiPlusPlayFlag) {
            const size_t i = size_t(std::clamp<int>(c.SystemIndex, 0, int(y.KombiRowSizes.size()) - 1));
            e.KombiRowSize = y.KombiRowSizes[i];
            // Rows need expanding when they hold more numbers than one game takes: a row size of 8
            // in a game of 6 sets the flag and builds the table with 8 - 6 = 2.
            e.KombiSystemRows = c.NumbersPerGame < e.KombiRowSize;
            if (e.KombiSystemRows) {
                // The win table of one expanded row, built as for a full system of that size.
                const int16_t type = c.GameType;
                // BuildSystemWinTable takes its mode from shared flags, so these are set to a full
                // system for the one call and put back afterwards, together with GameType and
                // SystemCount. An early exit between the two halves would leave the wrong play
                // form active.
                const bool full = y.FullSystemPlayFlag, pattern = y.PatternPlayFlag,
                           kombi = y.KombiPlusPlayFlag;
                const int16_t count = c.SystemCount;
                c.GameType = 2;
                y.FullSystemPlayFlag = true;
                y.PatternPlayFlag = y.KombiPlusPlayFlag = false;
                systems::BuildSystemWinTable(static_cast<int16_t>(e.KombiRowSize - c.NumbersPerGame));
                c.GameType = type;
                y.FullSystemPlayFlag = full;
                y.PatternPlayFlag = pattern;
                y.KombiPlusPlayFlag = kombi;
                c.SystemCount = count;
            }
        }
        systems::BuildSystemWinTable(c.SystemIndex);
        InvalidatePatternMasks();
    }
    // Expanded Kombi-Plus rows belong to that system alone: a later normal game must not keep them.
    if (!y.KombiPlusPlayFlag) e.KombiSystemRows = false;
    // Tells EvaluateTicketRows to spread each row's hit level over several classes through
    // CalcFullSystemWins instead of booking the level directly.
    e.FullSystemClasses = y.FullSystemPlayFlag || e.KombiSystemRows;
}

// Fills RowHits, RowHitNumbers and RowHitCount for one row. RowHits has to be 0 on entry, since
// the hits are added to it. The buffer counts from 1; with loadRow at 0 it must already hold the
// row's numbers.
void CompareRowWithDraw(int16_t row, int16_t loadRow, std::span<int16_t> buffer) {
    core::State& c = core::state();
    EvaluationState& e = serviceState();
    if (row < 1 || row > kMaxTicketRows) return;
    const int n = std::clamp<int>(c.NumbersPerTip, 0, std::min<int>(49, int(buffer.size()) - 1));
    if (loadRow) {
        for (int i = 1; i <= n; ++i)
            buffer[size_t(i)] =
                size_t(i) < c.TicketRows.size() ? c.TicketRows[size_t(i)][size_t(row)] : int16_t(0);
    }
    const size_t r = size_t(row);
    e.RowHitCount[r] = 0;
    const DrawBits draw = currentDrawBits();
    // An unusable draw or row leaves the row with no hits; it raises no error.
    if (n < 1 || !draw.valid) return;
    const uint64_t mask = rowMask(buffer.subspan(1, size_t(n)), c.HighestNumber);
    if (mask == 0) return;
    const bool zHit = draw.zusatzzahl != 0 && (mask >> draw.zusatzzahl) & 1;
    const int perGame = c.NumbersPerGame;
    const int drawn = std::min<int>(c.DrawnNumberCount, int(c.CurrentRow.size()) - 1);
    // The hits: one popcount, the Zusatzzahl one bit test. Only a draw with numbers behind the
    // Zusatzzahl (none of the games here) is counted position by position.
    const bool tail = drawn > perGame + 1;
    const int mainHits = std::popcount(mask & draw.main);
    if (mainHits == 0 && !zHit && !tail) return;
    if (!tail) {
        // The sign turns negative when the row wins and has at least ZusatzMarkHits main hits.
        // With a mark of 3, three main hits and the Zusatzzahl give -3; with a mark of 4 the row
        // stays at 3. ZusatzzahlFound is set in both cases.
        e.RowHits[r] = static_cast<int16_t>(e.RowHits[r] + mainHits);
        if (zHit) {
            e.ZusatzzahlFound = true;
            if (e.RowHits[r] >= c.MinWinningHits && e.ZusatzMarkHits < mainHits + 1)
                e.RowHits[r] = static_cast<int16_t>(-e.RowHits[r]);
        }
    }

    // The hit numbers in draw order (row positions for pattern systems), from the row's mask.
    const bool positions = systems::state().PatternPlayFlag;
    int hit = 0;
    for (int d = 1; d <= drawn && hit < kMaxRowHitEntries; ++d) {
        const int v = c.CurrentRow[size_t(d)];
        // Skips an unrecorded Zusatzzahl, which is 0. The draw was validated above, so v is at
        // most 63 and the shift is defined.
        if (v < 1 || !((mask >> v) & 1)) continue;
        // Pattern systems need to know where in the row the number stands: if the row starts 5,
        // 12, 30 and 12 is drawn, value becomes 2. CalcReducedSystemWins uses these positions as
        // bits.
        int value = v;
        if (positions)
            for (int i = 1; i <= n; ++i)
                if (buffer[size_t(i)] == v) {
                    value = i;
                    break;
                }
        ++hit;
        if (d == perGame + 1) {
            // The negative sign marks the Zusatzzahl entry. With nothing drawn behind it, it is
            // the last entry of the row.
            e.RowHitNumbers[size_t(hit)][r] = static_cast<int16_t>(-value);
            if (tail) {
                e.ZusatzzahlFound = true;
                if (e.RowHits[r] >= c.MinWinningHits && e.ZusatzMarkHits < hit)
                    e.RowHits[r] = static_cast<int16_t>(-e.RowHits[r]);
            }
        } else {
            e.RowHitNumbers[size_t(hit)][r] = static_cast<int16_t>(value);
            if (tail) ++e.RowHits[r];
        }
    }
    e.RowHitCount[r] = static_cast<int16_t>(hit);
}

// Needs the row positions that CompareRowWithDraw stores while PatternPlayFlag is set. Each
// pattern row plays part of the chosen numbers, so its hits are the overlap with the hit
// positions. RowHits is then replaced by the best pattern row, or by 0 if none reaches 3. With
// countFlag at 0, only that best value is found and no classes are counted.
void CalcReducedSystemWins(int16_t row, std::span<int32_t> counts, int16_t countFlag) {
    if (row < 1 || row > kMaxTicketRows) return;
    EvaluationState& e = serviceState();
    const size_t r = size_t(row);
    const int n = std::clamp<int>(e.RowHitCount[r], 0, kMaxRowHitEntries);
    const int width = systems::state().PatternWidth;
    uint64_t hitPositions = 0;
    int zPosition = 0;
    for (int k = 1; k <= n; ++k) {
        const int v = e.RowHitNumbers[size_t(k)][r];
        const int p = std::abs(v);
        if (p < 1 || p > width || p > 64) continue;  // no position of the pattern row
        if (k == n && v < 0)
            zPosition = p;
        else
            hitPositions |= uint64_t(1) << (p - 1);
    }
    // Within EvaluateTicketRows the ticket's table is reused for all rows; a table is built here
    // only when the function is called on its own.
    const ClassTable local = activeTable ? ClassTable{} : BuildClassTable();
    const ClassTable& table = activeTable ? *activeTable : local;
    const int16_t markHits = e.ZusatzMarkHits;
    const uint64_t zBit = zPosition ? uint64_t(1) << (zPosition - 1) : 0;
    int best = 0;
    for (uint64_t pattern : patternMasks()) {
        // Hits at positions 1, 2 and 4 give pattern "01011" three hits, while "00111" gets two and
        // is passed over.
        int j = std::popcount(pattern & hitPositions);
        if ((pattern & zBit) && j >= markHits) j = -j;
        if (std::abs(j) <= 2) continue;
        if (countFlag) {
            const int16_t cls = classOf(table, row, static_cast<int16_t>(j));
            if (cls >= 0 && size_t(cls) < counts.size()) ++counts[size_t(cls)];
            if (core::state().ContinueFlag == 0) break;
        }
        if (std::abs(j) >= std::abs(best)) best = j;  // ties go to the later pattern row
    }
    e.RowHits[r] = static_cast<int16_t>(best);
}

// Turns the hit level of one row into the number of wins per class, using the system win table.
// TopClassLevel must still belong to the same row, so this follows the classification directly.
void CalcFullSystemWins(std::span<const int32_t> levels, std::span<int32_t> classes) {
    const systems::State& y = systems::state();
    const core::State& c = core::state();
    const EvaluationState& e = serviceState();
    const int a = std::clamp<int>(y.SystemTableClassCount, 0, int(y.SystemWinTable.size()) - 1);
    const int hitLevels = std::clamp<int>(y.SystemTableHitLevels, 0, int(y.SystemWinTable[0].size()) - 1);
    const int top = e.TopClassLevel;
    const auto level = [&](int i) -> int64_t {
        return size_t(i + 2) < levels.size() ? levels[size_t(i + 2)] : 0;
    };
    // The table stores its classes in reverse: with 5 classes, class 1 is read from table row 5
    // and booked in slot 3. The product is formed in 64 bits before it is cut to the slot's size.
    const auto book = [&](int64_t d, int b, int classesUpTo) {
        for (int j = 1; j <= classesUpTo; ++j)
            if (size_t(j + 2) < classes.size())
                classes[size_t(j + 2)] +=
                    static_cast<int32_t>(d * y.SystemWinTable[size_t(a + 1 - j)][size_t(b)]);
    };
    if (y.FullSystemPlayFlag) {
        int reached = top;
        if (reached > hitLevels) {
            // Lotteries without Zusatzzahl classes have no level above 6 hits: 6 hits book the top
            // column. Anything else beyond the table is no class.
            const bool noZusatzClasses = c.PolandActive || c.SwissNewRulesEra;
            if (!noZusatzClasses || reached != hitLevels + 1 || hitLevels < 1) return;
            reached = hitLevels;
        }
        if (reached < 1) return;
        // Columns run from the best level downwards: with 4 hit levels, level 4 reads column 1 and
        // level 1 reads column 4.
        const int b = hitLevels - reached + 1;
        for (int i = 1; i <= top; ++i)
            if (const int64_t d = level(i); d > 0) book(d, b, a);
        return;
    }
    // Reached for expanded Kombi-Plus rows. Each level has its own column and books no class above
    // itself, so level 2 fills slots 3 and 4 at most.
    const int m = std::min(top, hitLevels);
    for (int i = 1; i <= m; ++i)
        if (const int64_t d = level(i); d > 0) book(d, hitLevels + 1 - i, std::min(i, a));
}

// Keeps two separate results: any row from MinWinningHits up makes the ticket a winner, but it
// must also reach CompareThreshold to count as above the threshold, which decides on the detailed
// output.
void BookRowWin(int16_t hits, int16_t row) {
    const core::State& c = core::state();
    EvaluationState& e = serviceState();
    const int block = std::max<int>(core::state().GamesPerBlock, 1);
    // Gives the row's place within its block: with two games per block, rows 1, 3 and 5 give 1 and
    // rows 2, 4 and 6 give 2. Best hits are kept for places 1 and 2.
    const int pos = block - (row % block);
    if (hits >= c.MinWinningHits) {
        core::state().CompareHasWin = true;
        core::state().TicketHasWin = true;
        if (hits >= core::state().CompareThreshold) core::state().TicketAboveThreshold = true;
        if (row >= 1 && row <= kMaxTicketRows) core::state().FilledGames[size_t(row)] = 1;
    }
    if (pos >= 1 && pos <= 2) e.BlockBestHits[size_t(pos)] = std::max(e.BlockBestHits[size_t(pos)], hits);
}

// Evaluates the whole ticket against the current draw and leaves the results in the shared state.
// On return, hits belongs to the last row evaluated, not to the best one; TicketBestHits holds the
// best.
void EvaluateTicketRows(int16_t loadRows, std::span<int16_t> buffer, int16_t& hits) {
    core::State& c = core::state();
    ServiceState& d = serviceState();
    const systems::State& y = systems::state();
    core::state().TicketAboveThreshold = core::state().TicketHasWin = false;
    d.SuperzahlHit = d.SuperzahlClassReached = d.ZusatzzahlFound = false;
    d.TicketBestHits = 0;
    // The class rules must be set before BuildClassTable below uses them, and the row arrays must
    // be empty before the first comparison.
    InitWinClassRules();
    clearRowArrays();
    hits = 0;

    if (c.GluecksspiraleGame) {
        evaluateGluecksspirale();
    } else {
        const ClassTable table = BuildClassTable();
        // Cleared on every way out, an exception from a dialog included.
        struct ActiveTable {
            explicit ActiveTable(const ClassTable* t) { activeTable = t; }
            ~ActiveTable() { activeTable = nullptr; }
            ActiveTable(const ActiveTable&) = delete;
            ActiveTable& operator=(const ActiveTable&) = delete;
        } active(&table);
        std::array<int16_t, 50> own{};
        // Rows count from 1, so a usable buffer needs one element more than NumbersPerTip; a
        // smaller one is replaced by the local array.
        const std::span<int16_t> buf =
            buffer.size() > size_t(std::max<int>(c.NumbersPerTip, 0)) ? buffer : std::span<int16_t>(own);
        const int classCount = std::clamp<int>(c.WinClassCount, 0, kMaxClassIndex - 2);
        const int rows = std::clamp<int>(c.GamesPerTicket, 0, kMaxTicketRows);
        for (int16_t row = 1; row <= rows; ++row) {
            std::array<int32_t, kMaxClassIndex + 1> levels{};
            std::array<int32_t, kMaxClassIndex + 1> classes{};
            // Reset for each row, otherwise a strong row would make CalcFullSystemWins read too
            // high a column for the weaker rows after it.
            d.TopClassLevel = 0;
            CompareRowWithDraw(row, loadRows, buf);
            const size_t r = size_t(row);
            if (y.PatternPlayFlag) {
                hits = absHits(d.RowHits[r]);
                if (hits > 2) {
                    CalcReducedSystemWins(row, levels, -1);
                    // Read again because the full row's hits have just been replaced by those of
                    // its best pattern row: five hits in the row may leave three in any one
                    // pattern.
                    hits = absHits(d.RowHits[r]);
                }
            } else {
                const int16_t signedHits = d.RowHits[r];
                int16_t cls = 0;
                hits = absHits(signedHits);
                if (hits >= 3)
                    cls = (hits == 6 && table.superzahlStep) ? GetWinClass(row, signedHits, hits)
                                                             : classOf(table, row, signedHits);
                if (c.ContinueFlag == 0) break;
                if (cls >= 0 && size_t(cls) < levels.size()) ++levels[size_t(cls)];
            }
            if (c.ContinueFlag == 0) break;
            if (hits >= c.MinWinningHits) {
                // Compares sizes but stores the signed value, so the Zusatzzahl mark survives; on
                // a tie the earlier row stays.
                if (std::abs(int(d.RowHits[r])) > std::abs(int(d.TicketBestHits)))
                    d.TicketBestHits = d.RowHits[r];
                if (d.FullSystemClasses) CalcFullSystemWins(levels, classes);
                for (int cls = std::max<int>(c.MinWinningHits, 0); cls <= classCount - 1; ++cls) {
                    const int32_t v = d.FullSystemClasses ? classes[size_t(cls)] : levels[size_t(cls)];
                    d.WinClassCounts[size_t(cls)] += v;
                    d.ClassCountsByRow[size_t(cls)][r] =
                        static_cast<int16_t>(d.ClassCountsByRow[size_t(cls)][r] + v);
                }
                BookRowWin(hits, row);
            }
        }
        // Leaving here keeps a cancelled ticket out of the week's totals.
        if (c.ContinueFlag == 0) return;
    }

    // A redraw evaluates the same ticket again, so adding its wins once more would count them
    // twice.
    if (!c.RedrawMode) {
        if (c.GluecksspiraleGame && d.SuperzahlHit && core::state().TicketAboveThreshold)
            d.SuperzahlClassReached = true;
        const int last = std::min<int>(c.WinClassCount - 1, kWeekClassSlots - 1);
        for (int cls = std::max<int>(c.MinWinningHits, 0); cls <= last; ++cls)
            d.WeekClassWinCounts[size_t(cls)] += d.WinClassCounts[size_t(cls)];
    }
}

bool UseCompactTicketOutput() {
    return serviceState().CompactPrintOption;
}

void SetCompactHeadLines(int16_t& count) {
    // The head lines of a compact print are the command's own; only their count is handed on.
    count = std::max<int16_t>(count, 0);
}

// Writes the win sentence and, for a ticket above the threshold, a list of its classes from the
// highest down. The sentence is read from WorkText straight after GetWinSentence, before another
// call can reuse that field.
void PrintWinLine() {
    shell::State& sh = shell::state();
    if (core::state().SkipTicketOutput) return;
    core::State& c = core::state();
    ServiceState& d = serviceState();
    int16_t entries = 2;
    printing::GetTipsPerLine(entries);
    entries = std::max<int16_t>(entries, 1);
    const int width = std::max<int>(sh.CharsPerLine, 1);
    const bool printer = sh.PrinterOutput;
    const bool above = core::state().TicketAboveThreshold;

    shell::GetWinSentence();
    QString sentence = c.WorkText;
    if (above) {
        if (printer) {
            sentence = printing::state().BoldOnCode + sentence + printing::state().BoldOffCode;
            if (sh.GraphicPrinter) shell::SetOutputForeColor(c.FocusBackColor);
        } else {
            shell::AddOutputLine(sentence, 0, NextScreenLineY(), false, c.FocusForeColor);
        }
    }
    shell::PrintLine(sh.OutputLine, 0, sentence);
    // The printer goes back to the normal text colour after the sentence.
    if (above && printer && sh.GraphicPrinter) shell::SetOutputForeColor(0);
    if (!above) return;
    if (!printer) {
        int16_t& winLines = printing::state().WinSummaryLines;
        winLines = std::max<int16_t>(static_cast<int16_t>(winLines - 1), 1);
        int16_t highlight = 0, chars = 0;
        shell::OpenOutputPage(winLines, highlight, 0, chars);
    }
    shell::PrintLine(sh.OutputLine, 0, QString());

    const int column = width / entries;
    // This is a reference to shared text that is extended and not cleared here, so the entries
    // join those already present; the comma goes in when it isn't empty.
    QString& summary = sh.WinSummaryText;
    QString line;
    int inLine = 0;
    int indent = -1;
    const auto writeLine = [&] {
        const QString text = line.trimmed();
        // The first line is centred as a head line; the following lines keep its indent.
        if (indent < 0) indent = std::max<int>(width - int(text.size()), 0) / 2;
        // The arrow and the bold codes are added after the indent is worked out, so they don't
        // shift the centring. A 30-character first line at width 80 is indented by 25.
        const QString shown = printer ? QStringLiteral("-->") + printing::state().BoldOnCode + text +
                                            printing::state().BoldOffCode
                                      : text;
        shell::PrintLine(sh.OutputLine, 0, rt::Space(indent) + shown);
        line.clear();
        inLine = 0;
    };
    for (int cls = c.WinClassCount - 1; cls >= c.MinWinningHits; --cls) {
        if (cls < 0 || size_t(cls) >= d.WinClassCounts.size() || d.WinClassCounts[size_t(cls)] == 0) continue;
        int16_t hits = 0;
        QString suffix;
        DecodeWinClass(static_cast<int16_t>(cls), hits, suffix);
        QString entry;
        if (c.GluecksspiraleGame)
            entry = cls > 7 ? suffix.trimmed() : rt::Str(int(cls)).trimmed() + QStringLiteral(" Richtige");
        else
            entry =
                rt::Format(double(d.WinClassCounts[size_t(cls)]), QStringLiteral("##0")).rightJustified(3) +
                QStringLiteral(" ") + QStringLiteral("mal") + rt::Str(int(hits)) +
                QStringLiteral(" Richtige") + suffix;
        if (!summary.isEmpty()) summary += QStringLiteral(", ");
        summary += entry.trimmed();
        // A line is written out before the new entry is added, either when it holds the permitted
        // number of entries or when the entry would pass the width. The last line is written after
        // the loop.
        if (inLine > 0 && (inLine >= entries || line.size() + entry.size() > width)) writeLine();
        line += entry.leftJustified(column);
        ++inLine;
    }
    if (inLine > 0) writeLine();
}

// Handles one ticket against one draw. The evaluation and the win flags are completed even if
// nothing is printed, since the week's result depends on them.
void CompareTicketDraw() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    int16_t kind = 0, showRows = 0;
    PrepareTicketRows(kind, showRows, c.CurrentDrawNo);
    if (!core::state().HypotheticalEvaluation && !core::state().OwnSystemsOnly && !c.GluecksspiraleGame &&
        !core::state().StandardGamesOnly) {
        const auto& week = generation::serviceState().CurrentTicketWeek;
        const QString text = QString::fromLatin1(week.Rows, sizeof week.Rows);
        // The rows are indexed by number position first, and 50 entries leave room for positions 1
        // to 49.
        if (c.TicketRows.size() < 50) c.TicketRows.resize(50);
        core::UnpackTipNumbers(text, c.TicketRows, c.NumbersPerTip, 1);
    }
    int16_t hits = 0;
    std::array<int16_t, 50> buffer{};
    EvaluateTicketRows(-1, buffer, hits);
    if (c.ContinueFlag == 0) return;
    if (core::state().TicketAboveThreshold) core::state().WeekHasWin = true;

    d.ListTicketResult =
        core::state().ShowWins && (core::state().AllTicketsOption || core::state().TicketAboveThreshold);
    d.CompactTicketOutput = sh.PrinterOutput && UseCompactTicketOutput();
    int16_t headCount = c.LineCount;
    if (!core::state().ListOutputMode) SetCompactHeadLines(headCount);
    d.TicketResultShown = !core::state().WinAnalysisMode &&
                          (!core::state().WinningGamesOnly || core::state().TicketAboveThreshold) &&
                          d.ListTicketResult;
    if (!d.TicketResultShown) return;

    // Called again because TicketAboveThreshold is now known for this ticket. PrepareTicketRows
    // also skips the call for a second draw and in several modes, which would leave kind and
    // showRows at 0.
    SetTicketOutputMode(kind, showRows, rt::flag(c.GraphicDisplaySetting));
    int16_t extraHead = 0, twoPerLine = 0;
    printing::CountTipOutputLines(extraHead, twoPerLine);
    int16_t& winLines = printing::state().WinSummaryLines;

    int16_t lines = 0;
    const bool screen = !sh.PrinterOutput;
    if (screen || c.ControlsUpdating || !d.CompactTicketOutput) {
        // Starting one past the page's last line makes the total exceed the page, whatever the
        // current line is. Compact printing counts from the current line instead, so tickets can
        // share a page.
        lines = static_cast<int16_t>(core::state().PageLastLine + 1);
        if (screen && !d.CompactTicketOutput) sh.FirstPagePending = true;
    } else {
        lines = sh.CurrentLine;
    }
    lines = static_cast<int16_t>(lines + winLines + sh.TipOutputLines);
    if (d.CompactTicketOutput) lines = static_cast<int16_t>(lines + (d.TicketHeadShown ? 5 : 6));
    int16_t withHeads = -1;
    shell::CheckNewPage(lines, core::state().HeadLines, headCount, withHeads);
    if (c.ContinueFlag == 0) return;

    if (d.CompactTicketOutput) {
        // On the second draw the header is due only if a new page has begun; on the first draw it
        // is also due while the lottery line hasn't been shown.
        shell::PrintPageHeader(
            rt::flag(c.CurrentDrawNo == 2 ? sh.NewPageStarted : (sh.NewPageStarted || !d.LotteryLineShown)));
    } else if (sh.PrinterOutput && core::state().GameTypeRangeRun) {
        shell::PrintTitleLine(sh.CharsPerLine);
    }
    const bool details = sh.PrinterOutput && !d.PrintWithoutDetails;
    if (details && (core::state().OwnSystemsOnly || core::state().OwnSystemAnalysisMode))
        shell::PrintPageHeader(-1);

    // Normally one pass is enough. A redraw request on the screen gives a second pass; passes
    // beyond that need a multi-ticket run with more than 10 loaded boxes, and 16 is the upper
    // limit.
    for (int pass = 0; pass < 16; ++pass) {
        PrintWinLine();
        if (c.ContinueFlag == 0) return;
        if (details) shell::PrintLine(sh.OutputLine, 0, QString());
        if (!showRows) break;
        const bool graphic = c.GraphicViewFlag;
        // The graphic view is switched off for this game's block, and the display setting takes
        // effect again after the output.
        if (c.GluecksspiraleGame) c.GraphicViewFlag = false;
        generation::OutputTicketBlock(headCount);
        c.GraphicViewFlag = graphic && !c.GluecksspiraleGame ? graphic : c.GraphicDisplaySetting;
        // Only a redraw of the screen output writes the block again.
        if (!CheckAbort() || !(c.RedrawMode && !sh.PrinterOutput && !c.BreakFlag)) break;
        if (pass > 0 && !(core::state().MultiTicketRun && core::state().HighestLoadedBox > 10)) break;
    }
    if (core::state().TicketAboveThreshold) d.LotteryLineShown = true;
}

}  // namespace numaris::draws
