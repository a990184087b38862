/*
 * Takes one draw from CurrentRow, sorts a copy of its numbers and adds them to the counters in
 * analysisState(). One pass serves two jobs: the class and general tables, which a Mehrling
 * analysis skips, and the search for runs of consecutive numbers, which goes on in either mode.
 * Each run found is handed to RecordMehrling, whose intervals are measured in shell's LoopIndex,
 * so that index has to stand on the draw's week before the call. The one-argument overload fills
 * CurrentRow from CurrentHisRecord and then goes the same way.
 */
#include "statistics/draw_counting.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/state.h"
#include "draws/state.h"
#include "printing/tip_formats.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "statistics/store.h"
#include "statistics/win_expectation.h"

namespace numaris::statistics {

MehrlingHooks& mehrlingHooks() {
    return analysisState().Mehrling;
}

int16_t tableGridColumns() {
    const auto& c = core::state();
    return c.PolandActive ? 9 : c.Lotto45Country ? 6 : 7;
}

void RecordMehrling(int16_t k, int32_t& interval, int16_t links) {
    auto& a = analysisState();
    const int32_t loop = shell::state().LoopIndex;
    const int l = std::clamp<int>(links, 0, kLinkSlots - 1);
    const int cls = std::clamp<int>(k, 0, kClassSlots - 1);
    // A RunLastWeek of 0 stands for "not met yet" and gives interval 0. With the last run of this
    // length in week 100 and LoopIndex 107 the interval is 7; a second run of the same length in
    // the same draw gives 0.
    interval = a.RunLastWeek[l] != 0 ? loop - a.RunLastWeek[l] : 0;
    a.RunGapSum[l] += interval;
    ++a.MehrlingRunCount[l][cls];
    a.RunLastWeek[l] = loop;
    ++a.RunGapCount[l];
}

void RecordDrawStatistics(int16_t k, int16_t countFlag, int16_t start, int16_t drawNo, QString& listText,
                          int16_t generalFlag) {
    auto& a = analysisState();
    auto& c = core::state();
    const int n = std::clamp<int>(c.HighestNumber, 0, kMaxNumber);
    const int drawSize = std::clamp<int>(draws::serviceState().DrawSize, 0, 7);
    const int cls = std::clamp<int>(k, 0, kClassSlots - 1);
    printing::SetGridColumns();
    const int columns = tableGridColumns();
    // The numbers counted, ascending, so that a Zusatzzahl takes part in the runs; a missing one
    // (0) is left out.
    std::array<int16_t, 8> numbers{};
    int count = 0;
    for (int g = std::max<int>(1, start); g <= drawSize; ++g) {
        const int16_t v = c.CurrentRow[static_cast<size_t>(g)];
        if (v >= 1 && v <= n) numbers[static_cast<size_t>(count++)] = v;
    }
    for (int i = 1; i < count; ++i)  // at most seven: an insertion sort
        for (int j = i; j > 0 && numbers[static_cast<size_t>(j - 1)] > numbers[static_cast<size_t>(j)]; --j)
            std::swap(numbers[static_cast<size_t>(j - 1)], numbers[static_cast<size_t>(j)]);

    const bool mehrlingRun = core::state().MultipleAnalysisMode;
    // The win-expectation analysis gets the general tables even when the caller passes generalFlag
    // 0.
    const bool general = generalFlag != 0 || core::state().WinExpectationMode;
    int left = 0, right = 0, runs = 0, links = 0;
    bool chosenRun = false;
    int16_t runFirst = 0;
    QString runText;
    for (int i = 0; i < count; ++i) {
        const int16_t v = numbers[static_cast<size_t>(i)];
        if (!mehrlingRun) {
            if (countFlag) {
                ++a.ExpectClassCount[cls];
                ++a.NumberClassCount[v][cls];
                ++a.NumberDrawCount[v];
            }
            if (general) {
                ++a.EndDigitCount[v % 10];
                if (v % 2 != 0)
                    ++a.OddNumberCount;
                else
                    ++a.EvenNumberCount;
                // Both groupings round up: 10 falls into ten-group 1, 11 into 2, and everything
                // from 41 on shares group 5. With 7 columns, 14 is in row 2 and 15 in row 3.
                ++a.DecadeClassCount[std::min(5, v / 10 + (v % 10 != 0 ? 1 : 0))][cls];
                ++a.SlipRowClassCount[std::min(kSlipRowSlots - 1, v / columns + (v % columns != 0 ? 1 : 0))]
                                     [cls];
                if (v % columns == 1) ++left;
                if (v % columns == 0) ++right;
            }
        }
        // links counts the steps between neighbours, not the numbers: 3, 4, 5 ends with runFirst 3
        // and links 2.
        if (i > 0 && v == numbers[static_cast<size_t>(i - 1)] + 1) {
            if (links == 0) {
                runFirst = numbers[static_cast<size_t>(i - 1)];
                if (mehrlingRun) runText = QString::number(runFirst);
            }
            ++links;
            if (mehrlingRun) runText += u',' + QString::number(v);
        }
        // The last number closes its run too, otherwise a run at the end of the draw would be
        // lost.
        const bool ends = i == count - 1 || numbers[static_cast<size_t>(i + 1)] != v + 1;
        if (ends && links > 0) {
            int32_t interval = 0;
            RecordMehrling(static_cast<int16_t>(cls), interval, static_cast<int16_t>(links));
            if (links >= a.MehrlingFrom && links <= a.MehrlingTo) {
                ++a.AnalysisHits;
                chosenRun = true;
                auto& rows = c.TicketRows;
                // Rows are indexed by the first number of the run and then by links, so the run 3,
                // 4, 5 counts in rows[3][2].
                if (rows.size() <= static_cast<size_t>(runFirst)) rows.resize(kMaxNumber + 1);
                if (links < static_cast<int>(rows[runFirst].size()))
                    ++rows[runFirst][static_cast<size_t>(links)];
                if (mehrlingRun && mehrlingHooks().RunFound)
                    mehrlingHooks().RunFound(drawNo, runFirst, static_cast<int16_t>(links), runText);
            }
            ++runs;
            links = 0;
        }
    }
    if (!mehrlingRun && general) {
        ++a.LeftEdgeClassCount[std::min(left, kLinkSlots - 1)][cls];
        ++a.RightEdgeClassCount[std::min(right, kLinkSlots - 1)][cls];
    }
    // Slot 0 keeps the intervals of draws without a run; a draw with no valid number at all lands
    // here as well.
    if (runs == 0) {
        int32_t interval = 0;
        RecordMehrling(static_cast<int16_t>(cls), interval, 0);
    }
    // Called once per draw, after its last run, however many chosen runs it held.
    if (mehrlingRun && chosenRun && mehrlingHooks().DrawListLine)
        mehrlingHooks().DrawListLine(drawNo, listText);
}

void RecordDrawStatistics(int16_t drawNo) {
    auto& c = core::state();
    const auto& r = draws::serviceState().CurrentHisRecord;
    // Any drawNo other than 2 reads the first draw.
    const uint8_t* codes = drawNo == 2 ? r.DrawB : r.DrawA;
    for (int i = 1; i <= 7; ++i) c.CurrentRow[static_cast<size_t>(i)] = codes[i - 1];
    QString listText;
    RecordDrawStatistics(1, 0, 1, drawNo, listText, -1);
}

void ResetAnalysisCounters() {
    ResetAnalysisCounters(1, 0);
}

}  // namespace numaris::statistics
