#pragma once
// Command 5001: the stored draw statistics, or those of another range recomputed without storing,
// as the number statistics pages, optionally after the general tables; the week-range dialog that
// the number analyses share; the partner display and summary.
#include <QString>
#include <cstdint>
#include <vector>

namespace numaris::statistics {

// The index of the "&Zusatzzahl berücksichtigen" option of the range dialog of the running command
// (0 in 5004 and 5008, 2 in 5007, 3 in 5001 with the draw history, 4 in 5005), -1 without one.
int16_t zusatzzahlOptionIndex();
// The week-range dialog of an analysis. repeat comes back true when the dialog has to come again
// (no output option chosen); with keep the caller's WithZusatzzahl is restored then. Esc clears
// ContinueFlag.
void AskAnalysisRange(bool keep, QString& fromText, QString& toText, QString& startWeekText,
                      QString& startYearText, int16_t& startWeek, int16_t& startYear, bool& repeat,
                      QString& word);
// Command 5001.
void ShowDrawStatistics();
// The display in a screen pass and a printer pass.
void ShowGeneralStatistics(std::vector<int32_t>& savedGap, std::vector<int32_t>& savedFrequency);
// The partner display (display -1) or summary of the numbers first..last from the pair counts.
void BuildPartnerSummary(int16_t display, int16_t first, int16_t last);

}  // namespace numaris::statistics
