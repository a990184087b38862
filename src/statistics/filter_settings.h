#pragma once
// The filter settings of tip generation: the switches and counts that the filter page edits and the
// generation reads, the filter-value file's validity, and their loading from WINPAR.DAT.
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

namespace numaris::statistics {

// The filter-value file ("FIL" data file of the game): one record of 588 bytes. Each value field is
// an array 0..4 whose element 0 is never used; elements 1..4 hold the four most frequent classes of
// the distribution, the most frequent first. The fields at 0..149 are fifteen 10-byte slots.
#pragma pack(push, 1)
struct FilterRecord {
    std::array<int16_t, 5> SumBounds;          // 0: 1 highest, 2 lowest accepted sum
    std::array<int16_t, 5> EndDigitSumBounds;  // 10: 1 highest, 2 lowest sum of the end digits
    char Reserved20[10];
    std::array<int16_t, 5> Distinct5Classes;  // 30
    char Reserved40[10];
    std::array<int16_t, 5> Distinct8Classes;  // 50
    char Reserved60[10];
    std::array<int16_t, 5> Distinct10Classes;  // 70
    std::array<int16_t, 5> EqualEndDigits;     // 80
    std::array<int16_t, 5> Mehrlinge;          // 90
    std::array<int16_t, 5> EvenCount;          // 100
    std::array<int16_t, 5> LowCount;           // 110
    std::array<int16_t, 5> LowEndDigitCount;   // 120
    std::array<int16_t, 5> FavouritesCount;    // 130
    std::array<int16_t, 5> AbsenteesCount;     // 140
    int16_t Level;                             // 150: 4 with the Zusatzzahl counted, 3 without
    int16_t Marker;                            // 152: 12345 in the current format
    char Reserved154[434];
};
#pragma pack(pop)
static_assert(sizeof(FilterRecord) == 588);
static_assert(offsetof(FilterRecord, Distinct5Classes) == 30 &&
              offsetof(FilterRecord, Distinct10Classes) == 70);
static_assert(offsetof(FilterRecord, AbsenteesCount) == 140 && offsetof(FilterRecord, Marker) == 152);

// Slot k (0..14) of the values: its five elements, or nullptr for the reserved slots 2, 4 and 6.
std::array<int16_t, 5>* FilterSlot(FilterRecord& record, int k);

struct FilterState {
    // The two master switches are core::State::QualitativeFiltersOn and QuantitativeFiltersOn.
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
    // The filter values count the Zusatzzahl (Level 4); the analyses then count AnalysedNumberCount
    // numbers of a draw (DrawnNumberCount with it, else NumbersPerGame).
    bool FilterWithZusatzzahl = false;
    int16_t AnalysedNumberCount = 6;
    // The interval and equal-numbers filters may act: no own-system function, or a ready system.
    bool TipFiltersAllowed = true;
    bool FilterFileValid = false;
    bool FilterSettingsLoaded = false;
    bool CaptionsFilled = false;
    FilterRecord Record{};
};
FilterState& filterState();
void resetFilterState();

// Draw weeks in the history of the current game (draws' HisDrawCount, 0 when none is known): the
// bound of the filter page's weeks field.
int32_t HistoryDrawWeeks();

// The qualitative switch of box 1..17 of the filter page (in the page's order).
bool& QualitativeSwitch(int box);
// The WINPAR.DAT field of that box.
int16_t& QualitativeField(int box);

// The name of the filter-value file of the current game.
QString FilterFileName();
// Reads (write false) or writes the filter-value file. Reading takes a record in the current format
// (FilterFileValid, FilterWithZusatzzahl from Level); an outdated one is reported with the offer to
// compute the analysis again; a file that is empty or not used is deleted. Writing replaces the file
// with Record and makes it valid; a failed write leaves it invalid.
void ReadWriteFilterFile(bool write);
void LoadFilterFile();
// WithZusatzzahl, AnalysedNumberCount and MaxCorrectionLevel from FilterWithZusatzzahl; CorrectionLevel
// capped at MaxCorrectionLevel.
void ApplyFilterFileLevel();
// Loads the filter globals from WINPAR.DAT once (force: again), with their bounds; asks to compute the
// distribution analysis when the filter-value file is not valid and clears ContinueFlag when that is
// declined or fails; with valid values it reads the interval table.
void LoadFilterSettings(bool force);

}  // namespace numaris::statistics
