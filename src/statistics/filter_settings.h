#pragma once
// The filter settings of tip generation: the switches and counts that the filter page edits and the
// generation reads, the filter-value file's validity, and their loading from WINPAR.DAT.
#include <QString>
#include <array>
#include <cstdint>

namespace numaris::statistics {

// The filter-value file ("FIL" data file of the game): one record of 588 bytes.
#pragma pack(push, 1)
struct FilterRecord {
    char Values[150];  // the fifteen 10-byte slots of the filter values
    int16_t Level;     // 150: 4 with the Zusatzzahl counted, 3 without
    int16_t Marker;    // 152: 12345 in the current format
    char Reserved154[434];
};
#pragma pack(pop)
static_assert(sizeof(FilterRecord) == 588);

struct FilterState {
    bool QualitativeFiltersOn = false, QuantitativeFiltersOn = false;
    // The 17 qualitative switches.
    bool IntervalFilter = false, LastDrawFilter = false, FilterDigitSum = false, FilterEndDigitSum = false;
    bool FilterEvenOdd = false, FilterHighLow = false, FilterHighLowEndDigits = false;
    bool FilterDifferent5Classes = false, Filter5ClassDistribution = false;
    bool FilterDifferent8Classes = false, Filter8ClassDistribution = false;
    bool FilterDifferent10Classes = false, Filter10ClassDistribution = false;
    bool FilterSameEndDigits = false, FilterMultiples = false, FavouritesFilter = false,
         AbsenteesFilter = false;
    bool FilterStatisticsQualitative = false, ShowQuantCorrections = false;
    // The quantitative filters with their numbers.
    bool FilterLastDrawn = false, FilterLastNotDrawn = false, FilterFrequent = false;
    bool FilterSameNumbers = false, FilterPreferredDelete = false;
    int16_t FilterLastDrawnCount = 0, FilterLastNotDrawnCount = 0, FilterFrequentCount = 0;
    int16_t FilterFrequentWeeks = 0, FilterSameNumbersCount = 0, FilterPreferredDeleteWeeks = 0;
    bool FilterFrequentMost = true, FilterFrequentZusatz = false;
    int16_t CorrectionLevel = 4, MaxCorrectionLevel = 4;
    bool FilterFileValid = false;
    bool FilterSettingsLoaded = false;
    bool CaptionsFilled = false;
    // Draw weeks in the history (0 when none is known); the draw history sets it.
    int32_t HisDrawCount = 0;
    FilterRecord Record{};
};
FilterState& filterState();
void resetFilterState();

// The qualitative switch of box 1..17 of the filter page (in the page's order).
bool& QualitativeSwitch(int box);
// The WINPAR.DAT field of that box.
int16_t& QualitativeField(int box);

// The name of the filter-value file of the current game.
QString FilterFileName();
// Reads the filter-value file: FilterFileValid when it holds a record in the current format; an
// outdated record is reported with the offer to compute the analysis again; an empty file is deleted.
void LoadFilterFile();
// Loads the filter globals from WINPAR.DAT once (force: again), with their bounds; asks to compute the
// distribution analysis when the filter-value file is not valid and clears ContinueFlag when that is
// declined or fails.
void LoadFilterSettings(bool force);

}  // namespace numaris::statistics
