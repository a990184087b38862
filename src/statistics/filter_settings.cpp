/*
 * Keeps the generation filter settings in memory and fills them from two sources: WINPAR.DAT for
 * switches and counts, the game's filter-value file for the class values. LoadFilterSettings first
 * settles whether valid filter values are needed, if so by a new analysis, and then copies the
 * WINPAR fields within their bounds. ReadWriteFilterFile decides FilterFileValid, on which that
 * question rests. All functions share g_filters and the flags in core::State, through which a
 * declined analysis reaches the caller as a cleared ContinueFlag.
 */
#include "statistics/filter_settings.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/captions.h"
#include "core/catalogue_draws.h"
#include "core/game.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/winpar.h"
#include "draws/state.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "statistics/distribution.h"
#include "statistics/store.h"
#include "systems/state.h"

namespace numaris::statistics {

namespace {

FilterState g_filters;

// Dividing by 2.0 keeps the fraction: 49 reaches CInt as 24.5 and is rounded there, not cut off by
// an integer division.
int16_t half(int16_t v) {
    return static_cast<int16_t>(rt::CInt(v / 2.0));
}

}  // namespace

FilterState& filterState() {
    return g_filters;
}

// Clears the validity and loaded marks together with the values, so the next LoadFilterSettings
// reads WINPAR.DAT again even without force.
void resetFilterState() {
    g_filters = FilterState{};
}

int32_t HistoryDrawWeeks() {
    return draws::serviceState().HisDrawCount;
}

// Returns a reference, so callers can set the switch through it. The order must stay the same as
// in QualitativeField, because LoadFilterSettings pairs the two by box number. A number outside
// 1..16 ends at the switch of box 17.
bool& QualitativeSwitch(int box) {
    FilterState& f = g_filters;
    switch (box) {
        case 1:
            return f.IntervalFilter;
        case 2:
            return f.LastDrawFilter;
        case 3:
            return f.FilterDigitSum;
        case 4:
            return f.FilterEndDigitSum;
        case 5:
            return f.FilterEvenOdd;
        case 6:
            return f.FilterHighLow;
        case 7:
            return f.FilterHighLowEndDigits;
        case 8:
            return f.FilterDifferent5Classes;
        case 9:
            return f.Filter5ClassDistribution;
        case 10:
            return f.FilterDifferent8Classes;
        case 11:
            return f.Filter8ClassDistribution;
        case 12:
            return f.FilterDifferent10Classes;
        case 13:
            return f.Filter10ClassDistribution;
        case 14:
            return f.FilterSameEndDigits;
        case 15:
            return f.FilterMultiples;
        case 16:
            return f.FavouritesFilter;
        default:
            return f.AbsenteesFilter;
    }
}

// The reference points into the shared WinParRecord, so its value means something only once
// OpenWinPar has filled the record.
int16_t& QualitativeField(int box) {
    core::WinParRecord& w = core::state().WinParRecord;
    switch (box) {
        case 1:
            return w.FilterDrawInterval;
        case 2:
            return w.FilterLastDraw;
        case 3:
            return w.FilterDigitSum;
        case 4:
            return w.FilterEndDigitSum;
        case 5:
            return w.FilterEvenOdd;
        case 6:
            return w.FilterHighLow;
        case 7:
            return w.FilterHighLowEndDigits;
        case 8:
            return w.FilterDifferent5Classes;
        case 9:
            return w.Filter5ClassDistribution;
        case 10:
            return w.FilterDifferent8Classes;
        case 11:
            return w.Filter8ClassDistribution;
        case 12:
            return w.FilterDifferent10Classes;
        case 13:
            return w.Filter10ClassDistribution;
        case 14:
            return w.FilterSameEndDigits;
        case 15:
            return w.FilterMultiples;
        case 16:
            return w.FilterFavorites;
        default:
            return w.FilterAbsentees;
    }
}

// k is the byte offset divided by 10: slot 5 lies at offset 50, Distinct8Classes. The pointer
// leads into r itself and lives no longer than r.
std::array<int16_t, 5>* FilterSlot(FilterRecord& r, int k) {
    switch (k) {
        case 0:
            return &r.SumBounds;
        case 1:
            return &r.EndDigitSumBounds;
        case 3:
            return &r.Distinct5Classes;
        case 5:
            return &r.Distinct8Classes;
        case 7:
            return &r.Distinct10Classes;
        case 8:
            return &r.EqualEndDigits;
        case 9:
            return &r.Mehrlinge;
        case 10:
            return &r.EvenCount;
        case 11:
            return &r.LowCount;
        case 12:
            return &r.LowEndDigitCount;
        case 13:
            return &r.FavouritesCount;
        case 14:
            return &r.AbsenteesCount;
        default:
            return nullptr;
    }
}

QString FilterFileName() {
    return core::GetDataFileName(QStringLiteral("FIL"));
}

void ApplyFilterFileLevel() {
    FilterState& f = g_filters;
    const core::State& c = core::state();
    serviceState().WithZusatzzahl = f.FilterWithZusatzzahl;
    f.AnalysedNumberCount = f.FilterWithZusatzzahl ? c.DrawnNumberCount : c.NumbersPerGame;
    f.MaxCorrectionLevel = f.FilterWithZusatzzahl ? int16_t(4) : int16_t(3);
    // The cap only lowers: without the Zusatzzahl a level of 4 becomes 3, while 2 stays 2. Going
    // back to a maximum of 4 does not raise the level again.
    f.CorrectionLevel = std::min(f.CorrectionLevel, f.MaxCorrectionLevel);
}

// Reading repeats as long as the file is outdated and the user asks for a new analysis. Only a
// record with the right marker leaves the loop through the return; every break leads to the
// deletion at the end.
void ReadWriteFilterFile(bool write) {
    FilterState& f = g_filters;
    core::State& s = core::state();
    const QString path = rt::resolvePath(FilterFileName());
    if (path.isEmpty()) {
        f.FilterFileValid = false;
        return;
    }
    if (write) {
        // The whole file is replaced, so that a failed write leaves the old values readable.
        f.FilterFileValid = rt::rebuildFile(path, [&f](const QString& temp) {
            QFile file(temp);
            const QByteArray bytes = rt::recordToBytes(f.Record);
            // A short write counts as a failure just like a file that cannot be opened, so
            // FilterFileValid becomes true only when the whole record was written.
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        });
        return;
    }
    for (;;) {
        // Set anew in each pass, so that every break below leaves the values marked as not valid.
        f.FilterFileValid = false;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) break;
        const QByteArray bytes = file.read(static_cast<qint64>(sizeof(FilterRecord)));
        file.close();
        if (bytes.isEmpty()) break;
        const FilterRecord r = rt::recordFromBytes<FilterRecord>(bytes);
        // The marker is tested on the local copy; an outdated record never replaces the one in
        // memory.
        if (r.Marker == core::kMarkerValid) {
            f.Record = r;
            f.FilterWithZusatzzahl = r.Level == 4;
            ApplyFilterFileLevel();
            f.FilterFileValid = true;
            return;
        }
        s.MessageLines[1] = QStringLiteral("Das Format der Filterdatei hat sich geändert!");
        s.MessageLines[2] = QStringLiteral("Bitte lassen Sie die Zahlenverteilungsanalyse neu berechnen.");
        s.ExtraButtonCaption = QStringLiteral("Analyse &berechnen");
        core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), 0, 2, -1);
        // Closing the message must not end the running command: the answer is taken from
        // ExtraAnswer alone, and the flags are put back to "go on" before the analysis starts.
        s.ContinueFlag = -1;
        s.BreakFlag = 0;
        const bool compute = s.ExtraAnswer == -1;
        // Cleared after reading, so that a later dialog does not find this answer.
        s.ExtraAnswer = 0;
        if (!compute) break;
        RecomputeFilterBasis(true);
    }
    // An empty or unusable file goes, so that the next reader does not ask again.
    if (rt::fileExists(path)) rt::deleteFile(path);
}

void LoadFilterFile() {
    ReadWriteFilterFile(false);
}

// Works in three steps: ensure valid filter values, refresh what depends on the current mode, then
// load the fields of WINPAR.DAT. FilterSettingsLoaded is set at the very end, so a call that stops
// early is repeated in full next time.
void LoadFilterSettings(bool force) {
    FilterState& f = g_filters;
    core::State& s = core::state();
    // The values of the distribution analysis are needed only when a filter is switched on: a new
    // installation generates without them and is not asked for an analysis it does not have.
    const auto filtersSwitchedOn = [&s] {
        // WINPAR.DAT may already be open for a caller; it is closed only when it was opened here.
        const bool wasOpen = s.WinParOpen;
        core::OpenWinPar();
        const bool on = s.WinParRecord.QualitativeFiltersOn != 0 || s.WinParRecord.QuantitativeFiltersOn != 0;
        if (!wasOpen) core::CloseWinPar();
        return on;
    };
    if (!f.FilterFileValid && filtersSwitchedOn()) {
        core::SetInconsistentStatsMessage(-1);
        const bool compute = s.ExtraAnswer == -1;
        s.ExtraAnswer = 0;
        if (compute) {
            s.ContinueFlag = -1;
            s.BreakFlag = 0;
            RecomputeFilterBasis(true);
            LoadFilterFile();
        }
        // Declining and a failed analysis end alike. The settings stay as they were, and the next
        // call asks again.
        if (!compute || !f.FilterFileValid) {
            s.ContinueFlag = 0;
            return;
        }
        OpenIntervalFile(-1);
    }
    // Stands before the early return, so that it follows the current mode even when the settings
    // are already loaded.
    f.TipFiltersAllowed = !s.OwnSystemMode || systems::state().GenerateSystemMode;
    if (f.FilterSettingsLoaded && !force) return;
    if (!f.CaptionsFilled) {
        core::SetAnalysisOptionCaptions();
        f.CaptionsFilled = true;
    }
    const bool wasOpen = s.WinParOpen;
    core::OpenWinPar();
    const core::WinParRecord& w = s.WinParRecord;
    // Any value other than 0 switches a box on here, whereas several switches below demand exactly
    // -1.
    for (int box = 1; box <= 17; ++box) QualitativeSwitch(box) = QualitativeField(box) != 0;
    f.FilterStatisticsQualitative = w.FilterStatisticsQualitative == -1;
    // Levels 1..4 are kept; 0 or 5, for example, becomes 4.
    f.CorrectionLevel = (w.OptimizeLevel < 1 || w.OptimizeLevel > 4) ? int16_t(4) : w.OptimizeLevel;
    core::state().QuantitativeFiltersOn = w.QuantitativeFiltersOn == -1;
    // The two kinds of filter exclude each other and the quantitative ones win, so their switch
    // has to be assigned first.
    core::state().QualitativeFiltersOn = w.QualitativeFiltersOn != 0 && !core::state().QuantitativeFiltersOn;
    const int16_t n = s.NumbersPerGame, h = s.HighestNumber;
    // 0 or less, or above the highest number: half the numbers.
    auto count = [&](int16_t v) { return (v <= 0 || v > h) ? half(h) : v; };
    f.FilterLastDrawn = w.FilterLastDrawn == -1 && core::state().QuantitativeFiltersOn;
    f.FilterLastDrawnCount = count(w.FilterLastDrawnCount);
    // The selection must hold at least twice the numbers of a game. With 6 numbers a stored 11 is
    // kept as the count but the filter goes off; 12 is the first count that works.
    if (f.FilterLastDrawnCount < 2 * n) f.FilterLastDrawn = false;
    f.FilterLastNotDrawn = w.FilterLastNotDrawn == -1 && core::state().QuantitativeFiltersOn;
    f.FilterLastNotDrawnCount = count(w.FilterLastNotDrawnCount);
    if (f.FilterLastNotDrawnCount < 2 * n) f.FilterLastNotDrawn = false;
    f.FilterFrequent = w.FilterFrequent == -1 && core::state().QuantitativeFiltersOn;
    // The settings page accepts this count from N + 2 on; the loader keeps what the page accepts.
    f.FilterFrequentCount =
        (w.FilterFrequentCount < n + 2 || w.FilterFrequentCount > h) ? half(h) : w.FilterFrequentCount;
    // After the fallback this can only happen in a small game: with 6 of 12 numbers half is 6,
    // which is below 8.
    if (f.FilterFrequentCount < n + 2) f.FilterFrequent = false;
    // The weeks are bounded by the draws of the game's history.
    f.FilterFrequentWeeks = (w.FilterFrequentWeeks < 0 || w.FilterFrequentWeeks > HistoryDrawWeeks())
                                ? int16_t(52)
                                : w.FilterFrequentWeeks;
    f.FilterFrequentMost = w.FilterFrequentMost != 0;
    f.FilterFrequentZusatz = w.FilterFrequentZusatz != 0;
    f.FilterPreferredDelete = w.FilterPreferredDelete == -1 && core::state().QuantitativeFiltersOn;
    // Zero whenever the filter is off, also when only the quantitative master switch turned it
    // off.
    f.FilterPreferredDeleteWeeks = f.FilterPreferredDelete ? w.FilterPreferredDeleteWeeks : int16_t(0);
    f.FilterSameNumbers = w.FilterSameNumbers == -1;
    // 0 is a permitted count and is kept. A negative one or one above n becomes a third of n, 2 in
    // a game with 6 numbers.
    f.FilterSameNumbersCount = (w.FilterSameNumbersCount < 0 || w.FilterSameNumbersCount > n)
                                   ? static_cast<int16_t>(rt::CInt(n / 3.0))
                                   : w.FilterSameNumbersCount;
    f.ShowQuantCorrections = w.FilterStatisticsQuantitative == -1;
    if (!wasOpen) core::CloseWinPar();
    f.FilterSettingsLoaded = true;
}

}  // namespace numaris::statistics
