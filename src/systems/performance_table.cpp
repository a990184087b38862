/*
 * Counts how often each combination of win-class counts occurs when a system's rows meet the
 * possible hit sets of a selection, and turns the counts into printable lines. RunPerformanceTable
 * walks the hit sets as bit masks, passes each row's hits to an evaluator and collects the
 * resulting class counts in a hash table per hit count, with a second one for the Zusatzzahl. An
 * evaluator expects begin, then the rows, then finish for each evaluation. The distinct counts
 * become fixed-width hex texts, which are sorted and can be merged into ranges.
 */
#include "systems/performance_table.h"

#include <algorithm>
#include <bit>
#include <memory>

#include "core/state.h"
#include "core/utilities.h"
#include "draws/state.h"
#include "draws/state_evaluation.h"
#include "draws/ticket_evaluation.h"
#include "draws/win_classes.h"
#include "runtime/combinations.h"
#include "runtime/popcount_clones.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::systems {

namespace {

// Row positions of the hit numbers, in the row's order (1 = its lowest number).
int positionInRow(uint64_t rowMask, int bit) {
    // Counts the row's bits below `bit`: in the row 2, 5, 9 the number 5 has one below it and
    // stands at position 2.
    return std::popcount(rowMask & ((uint64_t(1) << bit) - 1)) + 1;
}

// Connects the enumeration with the class counting of the draws. Depending on the play form, rows
// are counted into `week_`, the result, or into `levels_`, which `finish` still converts.
class DrawsEvaluator final : public PerformanceEvaluator {
  public:
    // The play form does not change during a table: its flags are read once.
    DrawsEvaluator() {
        const State& y = state();
        normal_ = y.NormalPlayFlag;
        fullSystem_ = y.FullSystemPlayFlag;
        vew_ = y.VewPlayFlag;
        // The class of a row of a played system may ask for the Superzahl: row by row, then.
        byHits_ = (normal_ || fullSystem_) && !y.SystemPlayFlag;
    }
    // The counting calls add to the arrays, so both have to be emptied before each evaluation.
    void begin(bool zusatz) override {
        zusatz_ = zusatz;
        week_.fill(0);
        levels_.fill(0);
    }
    // `hits` is the plain count; `signedHits` is the same number, negative when the row also holds
    // the Zusatzzahl.
    void countRow(int32_t, uint64_t rowMask, uint64_t hitMask, int16_t signedHits, int16_t hits) override {
        if (normal_) {
            draws::CountWinClass(signedHits, hits, week_);
        } else if (fullSystem_) {
            // Not final yet: `finish` turns these counts into the classes of the full system.
            draws::CountWinClass(signedHits, hits, levels_);
        } else {
            // VEW and Kombi-Plus: the hit positions of the row for its pattern rows.
            auto& e = draws::serviceState();
            // Entries start at 1. The row 2, 5, 9 with the hits 5 and 9 yields the positions 2 and
            // 3. Slot 1 of the second index is used again for each row.
            int count = 0;
            uint64_t m = rowMask & hitMask;
            while (m && count < draws::kMaxRowHitEntries) {
                const int bit = std::countr_zero(m);
                // Clears the lowest set bit, so the hits come in rising order.
                m &= m - 1;
                e.RowHitNumbers[size_t(++count)][1] = static_cast<int16_t>(positionInRow(rowMask, bit));
            }
            if (signedHits < 0 && zBit_ && (rowMask & zBit_) && count < draws::kMaxRowHitEntries)
                e.RowHitNumbers[size_t(++count)][1] =
                    static_cast<int16_t>(-positionInRow(rowMask, std::countr_zero(zBit_)));
            // Entries behind this count can be left over from an earlier row.
            e.RowHitCount[1] = static_cast<int16_t>(count);
            // VEW counts go straight into the result, those of the remaining form into `levels_`
            // for `finish`.
            draws::CalcReducedSystemWins(1, vew_ ? std::span<int32_t>(week_) : std::span<int32_t>(levels_),
                                         1);
        }
    }
    // When true, the run passes the number of rows per hit count to countRows and does not call
    // countRow.
    bool booksByHits() const override { return byHits_; }
    // Evaluates a single row and multiplies: if four hits add 1 to a class, three such rows add 3.
    // This gives the same sum as three calls because the class depends on the two hit values
    // alone.
    void countRows(int16_t signedHits, int16_t hits, int32_t times) override {
        // One row books one class; `times` of them book it that often.
        ClassCounts one{};
        draws::CountWinClass(signedHits, hits, one);
        ClassCounts& target = normal_ ? week_ : levels_;
        for (size_t i = 0; i < one.size(); ++i) target[i] += one[i] * times;
    }
    // Normal play and VEW have already counted into `week_`; the other forms are converted from
    // `levels_` or copied unchanged. The reference points into this object, so the next `begin`
    // clears what it shows.
    const ClassCounts& finish() override {
        if (!normal_ && !vew_) {
            if (draws::serviceState().FullSystemClasses)
                draws::CalcFullSystemWins(levels_, week_);
            else
                week_ = levels_;
        }
        return week_;
    }
    // Not part of the evaluator interface: the run reaches it through a cast. 0 stands for no
    // Zusatzzahl.
    void setZusatzBit(uint64_t bit) { zBit_ = bit; }

  private:
    bool zusatz_ = false;
    bool normal_ = false, fullSystem_ = false, vew_ = false, byHits_ = false;
    uint64_t zBit_ = 0;
    // `week_` is what `finish` returns, `levels_` the intermediate counts of full and Kombi-Plus
    // systems.
    ClassCounts week_{}, levels_{};
};

}  // namespace

// The constructor reads the play flags, so they must be set before this call, and a change of the
// form needs a new evaluator.
std::unique_ptr<PerformanceEvaluator> makeDrawsEvaluator() {
    return std::make_unique<DrawsEvaluator>();
}

// ---- patterns ------------------------------------------------------------------------------------

int PatternLayout::columns() const {
    // A class count of 3 or less gives no columns rather than a negative number.
    return std::max(0, winClassCount - 3);
}

// Slots fall as columns rise: with MinWinningHits 3 and WinClassCount 8, column 1 is slot 7 and
// column 5 is slot 3.
int PatternLayout::slotOfColumn(int column) const {
    // Column 1 holds j = MinWinningHits, the slot WinClassCount + 2 - j.
    return winClassCount + 2 - (minWinningHits + column - 1);
}

// Writes "@" and four upper-case hex digits per class, so 18 becomes "0012". The fixed width makes
// text order equal to numeric order column by column, on which sorting and merging depend. A count
// keeps its low 16 bits.
QString PatternLayout::pattern(const ClassCounts& counts) const {
    QString p = QStringLiteral("@");
    for (int j = minWinningHits; j <= winClassCount - 1; ++j) {
        const int slot = winClassCount + 2 - j;
        // A slot outside the counts is written as 0, so the following columns keep their place.
        const int32_t v = slot >= 0 && size_t(slot) < counts.size() ? counts[size_t(slot)] : 0;
        p += QString::number(uint32_t(v) & 0xFFFF, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    }
    return p;
}

QString PatternLayout::emptyPattern() const {
    return QStringLiteral("@") + QString(columns() * 4, QLatin1Char('0'));
}

// Decides per hit count whether a second group with the Zusatzzahl is made: none under the Polish
// or new Swiss rules, else for each count in the new era and from 5 hits before it.
bool PerformanceZusatzCounts(int16_t k) {
    const core::State& c = core::state();
    if (c.PolandActive || c.SwissNewRulesEra) return false;
    return core::state().NewRulesEra || k > 4;
}

// Each hit set is one evaluation, plus one for each of the n - k remaining numbers where the
// Zusatzzahl counts. For n = 10, hits 3 to 6 and the Zusatzzahl from 5: 120 + 210 + 252 * 6 + 210
// * 5 = 2892.
int64_t PerformanceEvaluationCount(int16_t n, int16_t lo, int16_t hi,
                                   const std::function<bool(int16_t)>& zusatz) {
    int64_t sum = 0;
    for (int16_t k = lo; k <= hi; ++k) {
        const int64_t c = rt::exactCombinations(n, k);
        sum += (zusatz && zusatz(k)) ? c * (n - k + 1) : c;
    }
    return sum;
}

// ---- enumeration ---------------------------------------------------------------------------------

namespace {

// Patterns are counted by their class counts; the text is built once per distinct pattern. The
// index is open addressing over the list, as a lookup per evaluation is the table's inner loop.
struct PatternCounter {
    // The size stays a power of two, as a mask replaces the division, and at least half of the
    // places stay free, so each search meets a free one.
    std::vector<int32_t> index = std::vector<int32_t>(64, -1);  // list positions, -1 free
    std::vector<std::pair<ClassCounts, int64_t>> list;
    static uint64_t hash(const ClassCounts& a) {
        // Pairs of counts as words, each times its own odd constant, then a finalising mix.
        constexpr uint64_t k[6] = {0x9E3779B97F4A7C15ULL, 0xC2B2AE3D27D4EB4FULL, 0x165667B19E3779F9ULL,
                                   0xD6E8FEB86659FD93ULL, 0xFF51AFD7ED558CCDULL, 0xC4CEB9FE1A85EC53ULL};
        uint64_t h = 0;
        for (size_t i = 0; i < a.size(); i += 2) {
            // With an odd number of counts the last one is paired with 0.
            const uint64_t hi = i + 1 < a.size() ? uint64_t(uint32_t(a[i + 1])) << 32 : 0;
            h += (uint64_t(uint32_t(a[i])) | hi) * k[i / 2];
        }
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDULL;
        return h ^ (h >> 33);
    }
    static bool same(const ClassCounts& a, const ClassCounts& b) {
        bool equal = true;
        for (size_t i = 0; i < a.size(); ++i) equal &= a[i] == b[i];
        return equal;
    }
    // Searches from the hashed place onwards, wrapping at the end, until the key or a free place
    // is found. New keys are appended, so the list keeps the order of first appearance.
    void count(const ClassCounts& key) {
        const size_t mask = index.size() - 1;
        for (size_t i = size_t(hash(key)) & mask;; i = (i + 1) & mask) {
            const int32_t at = index[i];
            if (at < 0) break;
            if (same(list[size_t(at)].first, key)) {
                ++list[size_t(at)].second;
                return;
            }
        }
        list.emplace_back(key, 1);
        // The 33rd pattern doubles 64 places to 128. The mask changes with the size, so all
        // patterns have to be placed again.
        if (list.size() * 2 > index.size()) {
            index.assign(index.size() * 2, -1);
            for (size_t j = 0; j < list.size(); ++j) place(j);
        } else {
            place(list.size() - 1);
        }
    }
    // Takes the next free place without comparing keys; callers use it for patterns not yet in the
    // index.
    void place(size_t at) {
        const size_t mask = index.size() - 1;
        size_t i = size_t(hash(list[at].first)) & mask;
        while (index[i] >= 0) i = (i + 1) & mask;
        index[i] = int32_t(at);
    }
    // Slot 0 marks the empty pattern (no class is a pattern column there).
    std::vector<std::pair<QString, int64_t>> texts(const PatternLayout& layout) const {
        std::vector<std::pair<QString, int64_t>> out;
        out.reserve(list.size());
        for (const auto& [key, f] : list)
            out.emplace_back(key[0] ? layout.emptyPattern() : layout.pattern(key), f);
        return out;
    }
};

// The class slots of the pattern columns (each in 1..10), found once per table.
struct PatternSlots {
    std::array<uint8_t, 11> slot{};
    int count = 0;
    explicit PatternSlots(const PatternLayout& layout) {
        for (int col = 1; col <= layout.columns(); ++col) {
            const int s = layout.slotOfColumn(col);
            // Slot 0 is left out because recordPattern uses it as the mark of the empty pattern.
            if (s >= 1 && size_t(s) < ClassCounts{}.size() && count < int(slot.size()))
                slot[size_t(count++)] = uint8_t(s);
        }
    }
};

// RecordPerformancePattern: the empty pattern when no row reached a class.
inline void recordPattern(bool anyWin, const ClassCounts& counts, const PatternSlots& columnSlots,
                          PatternCounter& buf) {
    // Takes over just the classes that have a column, so results differing in other classes count
    // as the same pattern.
    ClassCounts key{};
    bool any = false;
    if (anyWin)
        for (int i = 0; i < columnSlots.count; ++i) {
            const size_t s = columnSlots.slot[size_t(i)];
            key[s] = counts[s];
            any = any || counts[s] != 0;
        }
    // Also covers wins that fall entirely into classes without a column: they join the evaluations
    // without a win.
    if (!any) key[0] = 1;
    buf.count(key);
}

}  // namespace

// Returns the groups by rising hits, the plain one before the one with the Zusatzzahl. `progress`
// receives the row checks done and aborts the run by returning false; the result then has no
// groups. Without an own `step` it reports at each percent, or every 100000 checks if that is
// sooner.
NUMARIS_POPCOUNT_CLONES
PerformanceRun RunPerformanceTable(const PerformanceInput& in, PerformanceEvaluator& eval,
                                   const std::function<bool(int64_t)>& progress, int64_t step) {
    PerformanceRun run;
    const int n = std::clamp<int>(in.selectionCount, 0, 63);
    const int64_t rowCount = int64_t(in.rows.size());
    run.evaluations =
        PerformanceEvaluationCount(static_cast<int16_t>(n), in.lowestHits, in.highestHits, in.zusatzCounts);
    run.rowChecks = run.evaluations * rowCount;
    if (step <= 0) step = std::max<int64_t>(1, std::min<int64_t>(run.rowChecks / 100, 100000));
    int64_t nextReport = step;
    auto* draws = dynamic_cast<DrawsEvaluator*>(&eval);
    std::vector<int32_t> marked;
    std::vector<int16_t> markedHits;
    marked.reserve(in.rows.size());
    markedHits.reserve(in.rows.size());
    // The bits 1..n: n = 4 gives 32 - 2 = 30. For 63 the general form would shift by 64, which is
    // undefined.
    const uint64_t all = n >= 63 ? ~uint64_t(0) << 1 : ((uint64_t(1) << (n + 1)) - 2);

    auto checkProgress = [&]() {
        if (run.checksDone < nextReport) return true;
        // Counted from the current value, as one evaluation adds all rows at once and can pass
        // several steps.
        nextReport = run.checksDone + step;
        if (progress && !progress(run.checksDone)) {
            run.aborted = true;
            return false;
        }
        return true;
    };

    // For an evaluator that books by hits: per hit count a bit set over the rows, and per selection
    // position the rows that hold it.
    const bool byHits = eval.booksByHits();
    // Rounded up: 65 rows take two words.
    const size_t words = (size_t(rowCount) + 63) / 64;
    std::vector<uint64_t> withNumber, ofHits;
    if (byHits) {
        // The words of one position lie side by side, so a Zusatzzahl needs a single pointer to
        // reach its rows.
        withNumber.assign(size_t(n + 1) * words, 0);
        for (int32_t r = 0; r < int32_t(rowCount); ++r)
            for (uint64_t m = in.rows[size_t(r)] & all; m; m &= m - 1)
                withNumber[size_t(std::countr_zero(m)) * words + size_t(r) / 64] |= uint64_t(1) << (r % 64);
    }
    const uint64_t* const rows = in.rows.data();
    const PatternSlots columnSlots(in.layout);

    // Starts at 1 because an empty hit set would divide by zero in the step to the next
    // combination.
    for (int k = std::max<int>(in.lowestHits, 1); k <= in.highestHits && k <= n; ++k) {
        const bool withZ = in.zusatzCounts && in.zusatzCounts(static_cast<int16_t>(k));
        PatternCounter plain, zus;
        // Filled by the plain pass of a hit set and read again for each Zusatzzahl tried with it.
        std::array<int32_t, 65> hitRows{};  // rows per hit count, 3..k
        if (byHits) ofHits.assign(size_t(k + 1) * words, 0);
        // Hit sets as masks over positions 1..n (bit p), in ascending order; `seq` holds them
        // shifted down by one for the next-combination step.
        uint64_t seq = (uint64_t(1) << k) - 1;
        const uint64_t limit = uint64_t(1) << n;
        while (seq < limit) {
            const uint64_t set = seq << 1;
            eval.begin(false);
            bool any = false;
            if (byHits) {
                // The layers below 3 are neither written nor read, so they need no clearing.
                std::fill(ofHits.begin() + ptrdiff_t(3 * words), ofHits.end(), 0);
                for (int32_t r = 0; r < int32_t(rowCount); ++r) {
                    // The hits of a row are the bits it shares with the set. Fewer than 3 book
                    // nothing.
                    const int h = std::popcount(rows[r] & set);
                    if (h > 2) ofHits[size_t(h) * words + size_t(r) / 64] |= uint64_t(1) << (r % 64);
                }
                for (int h = 3; h <= k; ++h) {
                    int32_t count = 0;
                    for (size_t w = 0; w < words; ++w) count += std::popcount(ofHits[size_t(h) * words + w]);
                    hitRows[size_t(h)] = count;
                    if (count == 0) continue;
                    eval.countRows(static_cast<int16_t>(h), static_cast<int16_t>(h), count);
                    any = true;
                }
            } else {
                // The rows with 3 or more hits are remembered, so the passes with a Zusatzzahl
                // visit these and not the whole system.
                marked.clear();
                markedHits.clear();
                for (int32_t r = 0; r < int32_t(rowCount); ++r) {
                    const int h = std::popcount(rows[r] & set);
                    if (h > 2) {
                        marked.push_back(r);
                        markedHits.push_back(static_cast<int16_t>(h));
                        eval.countRow(r, rows[r], set, static_cast<int16_t>(h), static_cast<int16_t>(h));
                        any = true;
                    }
                }
            }
            // Rows without enough hits count too, so that the sum reaches `run.rowChecks` at the
            // end.
            run.checksDone += rowCount;
            recordPattern(any, eval.finish(), columnSlots, plain);
            if (!checkProgress()) break;
            if (withZ) {
                // The numbers of the selection outside the hit set, each of which becomes the
                // Zusatzzahl once.
                uint64_t rest = all & ~set;
                while (rest) {
                    const int z = std::countr_zero(rest);
                    rest &= rest - 1;
                    const uint64_t zb = uint64_t(1) << z;
                    eval.begin(true);
                    if (byHits) {
                        // The rows that hold the Zusatzzahl book with it, the others as in the plain pass.
                        const uint64_t* holding = withNumber.data() + size_t(z) * words;
                        for (int h = 3; h <= k; ++h) {
                            if (hitRows[size_t(h)] == 0) continue;
                            // Splits the rows of one hit count: of 5 rows with 4 hits, 2 holding
                            // the number, 3 are booked as (4, 4) and 2 as (-4, 4).
                            int32_t withIt = 0;
                            for (size_t w = 0; w < words; ++w)
                                withIt += std::popcount(ofHits[size_t(h) * words + w] & holding[w]);
                            const auto hh = static_cast<int16_t>(h);
                            if (hitRows[size_t(h)] > withIt)
                                eval.countRows(hh, hh, hitRows[size_t(h)] - withIt);
                            if (withIt > 0) eval.countRows(static_cast<int16_t>(-h), hh, withIt);
                        }
                    } else {
                        // Has to be set before the rows are counted and goes back to 0 afterwards,
                        // so that the next plain pass sees no Zusatzzahl.
                        if (draws) draws->setZusatzBit(zb);
                        for (size_t i = 0; i < marked.size(); ++i) {
                            const uint64_t row = rows[marked[i]];
                            const int16_t h = markedHits[i];
                            const auto sh = static_cast<int16_t>((row & zb) ? -h : h);
                            eval.countRow(marked[i], row, set | zb, sh, h);
                        }
                    }
                    run.checksDone += rowCount;
                    // `any` still holds from the plain pass, since the Zusatzzahl does not change
                    // which rows are counted.
                    recordPattern(any, eval.finish(), columnSlots, zus);
                    if (draws) draws->setZusatzBit(0);
                    if (!checkProgress()) break;
                }
                // The break above leaves just the loop over the Zusatzzahl; this one leaves the
                // hit sets.
                if (run.aborted) break;
            }
            // Next combination with the same number of bits.
            const uint64_t c = seq & (~seq + 1);
            // The sum moves the lowest run of ones up by one place, and the line below puts the
            // rest of the run at the bottom: 0110 becomes 1000 and then 1001.
            const uint64_t rr = seq + c;
            seq = (((rr ^ seq) >> 2) / c) | rr;
        }
        // Hit counts already completed are discarded as well, so a partial table is never
        // returned.
        if (run.aborted) {
            run.groups.clear();
            run.patternTotal = 0;
            return run;
        }
        PerformanceGroup g;
        g.hits = static_cast<int16_t>(k);
        g.hitSets = rt::exactCombinations(n, k);
        g.patterns = plain.texts(in.layout);
        // Counts the lines of the detailed list, from which the command decides on wide or compact
        // output.
        run.patternTotal += int32_t(g.patterns.size());
        run.groups.push_back(std::move(g));
        if (withZ) {
            PerformanceGroup gz;
            gz.hits = static_cast<int16_t>(k);
            gz.zusatz = true;
            // Each hit set occurs with each of the n - k other numbers: for n = 10 and k = 5 that
            // is 5 * 252 = 1260.
            gz.hitSets = (n - k) * rt::exactCombinations(n, k);
            gz.patterns = zus.texts(in.layout);
            run.patternTotal += int32_t(gz.patterns.size());
            run.groups.push_back(std::move(gz));
        }
    }
    return run;
}

// Works on a copy. Descending text order puts the highest count in the first column on top and the
// empty pattern last.
std::vector<std::pair<QString, int64_t>> SortedGroupPatterns(const PerformanceGroup& g) {
    auto out = g.patterns;
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return out;
}

namespace {

// The reverse of PatternLayout::pattern; digits that are missing or unreadable give 0.
std::vector<int32_t> columnsOf(const QString& pattern, int columns) {
    std::vector<int32_t> v(size_t(columns), 0);
    for (int c = 0; c < columns; ++c) {
        bool ok = false;
        v[size_t(c)] = pattern.mid(1 + c * 4, 4).toInt(&ok, 16);
        if (!ok) v[size_t(c)] = 0;
    }
    return v;
}

}  // namespace

// Merges neighbouring patterns with the same first non-zero column and the same value there. 1,2,0
// occurring 3 times and 1,0,4 occurring 5 times become 1, 0-2, 0-4 with frequency 8. Comparison is
// with the last line alone, so the input must be sorted.
std::vector<CompactLine> PerformanceMinMax(const std::vector<std::pair<QString, int64_t>>& sorted,
                                           const PatternLayout& layout) {
    std::vector<CompactLine> out;
    const int cols = layout.columns();
    int lastTop = -2;
    int32_t lastTopValue = -1;
    for (const auto& [pattern, freq] : sorted) {
        const auto v = columnsOf(pattern, cols);
        // `top` stays -1 for the empty pattern, which thereby gets a line of its own.
        int top = -1;
        for (int c = 0; c < cols; ++c)
            if (v[size_t(c)] != 0) {
                top = c;
                break;
            }
        const int32_t topValue = top >= 0 ? v[size_t(top)] : 0;
        if (out.empty() || top != lastTop || topValue != lastTopValue) {
            CompactLine line;
            line.minMax.assign(size_t(cols), {0, 0});
            for (int c = 0; c < cols; ++c) line.minMax[size_t(c)] = {v[size_t(c)], v[size_t(c)]};
            out.push_back(std::move(line));
            lastTop = top;
            lastTopValue = topValue;
        } else {
            auto& mm = out.back().minMax;
            // Columns before `top` are 0 and `top` itself is equal in both, so just the later ones
            // can widen.
            for (int c = top + 1; c < cols; ++c) {
                mm[size_t(c)].first = std::min(mm[size_t(c)].first, v[size_t(c)]);
                mm[size_t(c)].second = std::max(mm[size_t(c)].second, v[size_t(c)]);
            }
        }
        out.back().frequency += freq;
    }
    return out;
}

// Equal ends give one number such as "3", different ones a range such as "0-2".
QString CompactColumnText(const std::pair<int32_t, int32_t>& range) {
    if (range.first == range.second) return QString::number(range.first);
    return QString::number(range.first) + QLatin1Char('-') + QString::number(range.second);
}

// In percent: 63 of 252 hit sets give 25. Without hit sets the share is 0 instead of a division by
// zero.
double PerformanceShare(int64_t frequency, int64_t hitSets) {
    if (hitSets <= 0) return 0.0;
    return double(frequency) / (double(hitSets) / 100.0);
}

// 93784 seconds give "1 T/02:03:04". The day part is left out below one day, and negative times
// count as 0.
QString FormatDuration(int64_t seconds) {
    seconds = std::max<int64_t>(0, seconds);
    const int64_t days = seconds / 86400;
    const int64_t rest = seconds % 86400;
    auto two = [](int64_t v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
    QString out = days > 0 ? QString::number(days) + QStringLiteral(" T/") : QString();
    return out + two(rest / 3600) + QLatin1Char(':') + two(rest / 60 % 60) + QLatin1Char(':') +
           two(rest % 60);
}

}  // namespace numaris::systems
