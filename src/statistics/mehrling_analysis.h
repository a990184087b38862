#pragma once
// Command 5005: runs of consecutive numbers in the draws of a week range. The counting hooks of
// RecordDrawStatistics build each draw's run line and the week lists of the groups; after the loop
// the summary table, the groups with the weeks they were drawn in and the groups never drawn.
#include <QString>
#include <cstdint>

namespace numaris::statistics {

// MehrlingFrom / MehrlingTo, AllMehrlingeChosen and the head lines from the chosen option
// (AnalysisVariant); clears the lists of the groups.
void SetMehrlingChoice();
// Installs (true) or removes the hooks of RecordDrawStatistics.
void InstallMehrlingHooks(bool on);
// The start of a pass: the counts in TicketRows and the week lists cleared.
void StartMehrlingPass();
// The run line of the draw being counted: the runs found so far, with their joins and marks.
QString mehrlingRunLine();
// Adds run `numbers` of `links` links to the draw's run line.
void AppendMehrlingRun(int16_t links, const QString& numbers);
// The outputs after the loop of a pass: summary table and group lists.
void ShowMehrlingResults();
// The occurrence text of one packed week entry (week, draw, numbers, weeks before the end).
QString mehrlingOccurrence(int16_t packedIndex);

}  // namespace numaris::statistics
