#pragma once
// Recomputing the statistics records from the draw history over a range of weeks, to store them
// again or to show another range; the command "Ziehungsstatistik aktualisieren" (5002) with its
// rebuild question and its input window; the progress bar of long week loops.
#include <QString>
#include <cstdint>
#include <vector>

namespace numaris::statistics {

// The output form's progress-bar control as the loops drive it; a view shows it.
struct ProgressBarControl {
    int32_t Value = 0, Min = 0, Max = 100;
    bool Visible = false;
    int32_t Left = 0, Top = 0, Width = 0, Height = 240;  // twips
    int32_t Updates = 0;                                 // values set since InitProgressBar
};

struct RebuildState {
    ProgressBarControl ProgressBar;
    bool ProgressBarTaken = false;  // GetProgressBar ran
    bool StatisticsEditWindow = false;
    bool StatisticsWindowOpen = false;
    // Repaint throttle of the loop's head line and bar: milliseconds of the last repaint, -1 none.
    int64_t LastRepaintMs = -1;
    int32_t HeadRepaints = 0;
    // Values per number the input window returned (1-based); DeleteMode when it asked to delete.
    bool DeleteMode = false;
    // The person chose a message's button that computes the statistics: the update computes them
    // from the history without asking again.
    bool ComputeChosen = false;
};
RebuildState& rebuildState();
void resetRebuildState();

// Rebuilds and stores both records over the stored statistics range.
void RebuildStatistics();
// RecomputeStatistics with the head lines of a reconstruction.
void ReconstructStatistics(int32_t from, int32_t to, bool save, bool collect);
// The week loop from week index `from` to `to` of the draw history.
void RecomputeStatistics(int32_t from, int32_t to, bool save, bool collect);
// The week of LoopIndex becomes the current week; unless readFlag is 1000 its draw is read.
void LoadHistoryWeek(QString& weekText, int16_t readFlag);
// Runs command 5002 again when the user chose the extra button of the last message.
void RefreshStatistics();
// Command 5002.
void UpdateStatistics();

// Progress display.
void GetProgressBar();
void InitProgressBar(int32_t& step, bool& show);
void ShowAnalysisProgress(bool show, int32_t step);
void ShowRecalcProgress(int16_t buttonSet, int32_t& step, bool& show);

}  // namespace numaris::statistics
