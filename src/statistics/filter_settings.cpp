#include "statistics/filter_settings.h"

#include <QFile>
#include <cmath>
#include <cstring>

#include "core/captions.h"
#include "core/game.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/winpar.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "statistics/standins.h"

namespace numaris::statistics {

namespace {

FilterState g_filters;

int16_t half(int16_t v) {
    return static_cast<int16_t>(rt::CInt(v / 2.0));
}

}  // namespace

FilterState& filterState() {
    return g_filters;
}

void resetFilterState() {
    g_filters = FilterState{};
}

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

QString FilterFileName() {
    return core::GetDataFileName(QStringLiteral("FIL"));
}

void LoadFilterFile() {
    FilterState& f = g_filters;
    core::State& s = core::state();
    const QString path = rt::resolvePath(FilterFileName());
    for (;;) {
        f.FilterFileValid = false;
        rt::RecordFile file;
        if (path.isEmpty() || !file.open(path, static_cast<int>(sizeof(FilterRecord)))) return;
        if (file.sizeBytes() == 0) {
            file.close();
            QFile::remove(path);
            return;
        }
        FilterRecord r{};
        file.get(1, r);
        file.close();
        if (r.Marker == core::kMarkerValid) {
            f.Record = r;
            f.MaxCorrectionLevel = r.Level == 4 ? 4 : 3;
            if (f.CorrectionLevel > f.MaxCorrectionLevel) f.CorrectionLevel = f.MaxCorrectionLevel;
            f.FilterFileValid = true;
            return;
        }
        s.MessageLines[1] = QStringLiteral("Das Format der Filterdatei hat sich geändert!");
        s.MessageLines[2] = QStringLiteral("Bitte lassen Sie die Zahlenverteilungsanalyse neu berechnen.");
        s.ExtraButtonCaption = QStringLiteral("Analyse &berechnen");
        core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), 0, 2, -1);
        s.ContinueFlag = -1;
        s.BreakFlag = 0;
        const bool compute = s.ExtraAnswer == -1;
        s.ExtraAnswer = 0;
        if (!compute) return;
        RecomputeFilterBasis();
    }
}

void LoadFilterSettings(bool force) {
    FilterState& f = g_filters;
    core::State& s = core::state();
    if (!f.FilterFileValid) {
        s.MessageLines[1] =
            QStringLiteral("Inkonsistente Datenstruktur oder Verteilungsanalyse nicht vorhanden!");
        s.MessageLines[2] = QStringLiteral("Bitte lassen Sie die Verteilungsanalyse neu berechnen!");
        s.ExtraButtonCaption = QStringLiteral("&Verteilungsanalyse berechnen");
        core::ShowMessage(-1, 2, QStringLiteral("FEHLER"), 0, 2, -1);
        const bool compute = s.ExtraAnswer == -1;
        s.ExtraAnswer = 0;
        if (compute) {
            s.ContinueFlag = -1;
            s.BreakFlag = 0;
            RecomputeFilterBasis();
            LoadFilterFile();
        }
        if (!compute || !f.FilterFileValid) {
            s.ContinueFlag = 0;
            return;
        }
    }
    if (f.FilterSettingsLoaded && !force) return;
    if (!f.CaptionsFilled) {
        core::SetAnalysisOptionCaptions();
        f.CaptionsFilled = true;
    }
    const bool wasOpen = s.WinParOpen;
    core::OpenWinPar();
    const core::WinParRecord& w = s.WinParRecord;
    for (int box = 1; box <= 17; ++box) QualitativeSwitch(box) = QualitativeField(box) != 0;
    f.QuantitativeFiltersOn = w.QuantitativeFiltersOn == -1;
    f.FilterSameNumbers = w.FilterSameNumbers == -1;
    f.ShowQuantCorrections = w.FilterStatisticsQuantitative == -1;
    f.FilterStatisticsQualitative = w.FilterStatisticsQualitative == -1;
    f.FilterLastDrawn = w.FilterLastDrawn == -1 && f.QuantitativeFiltersOn;
    f.FilterLastNotDrawn = w.FilterLastNotDrawn == -1 && f.QuantitativeFiltersOn;
    f.FilterFrequent = w.FilterFrequent == -1 && f.QuantitativeFiltersOn;
    f.QualitativeFiltersOn = w.QualitativeFiltersOn != 0 && !f.QuantitativeFiltersOn;
    f.CorrectionLevel = (w.OptimizeLevel < 1 || w.OptimizeLevel > 4) ? int16_t(4) : w.OptimizeLevel;
    const int16_t n = s.NumbersPerGame, h = s.HighestNumber;
    auto count = [&](int16_t v, int16_t least) { return (v <= 0 || v > h || v < least) ? half(h) : v; };
    f.FilterLastDrawnCount = count(w.FilterLastDrawnCount, 1);
    f.FilterLastNotDrawnCount = count(w.FilterLastNotDrawnCount, 1);
    // The page stores filter 3 from N + 2 on, so that is its bound here too (not 2 x N).
    f.FilterFrequentCount = count(w.FilterFrequentCount, static_cast<int16_t>(n + 2));
    f.FilterFrequentWeeks = (w.FilterFrequentWeeks < 0 || w.FilterFrequentWeeks > f.HisDrawCount)
                                ? int16_t(52)
                                : w.FilterFrequentWeeks;
    if (f.FilterLastDrawnCount < 2 * n) f.FilterLastDrawn = false;
    if (f.FilterLastNotDrawnCount < 2 * n) f.FilterLastNotDrawn = false;
    if (f.FilterFrequentCount < n + 2) f.FilterFrequent = false;
    f.FilterFrequentMost = w.FilterFrequentMost != 0;
    f.FilterFrequentZusatz = w.FilterFrequentZusatz != 0;
    f.FilterPreferredDelete = w.FilterPreferredDelete == -1 && f.QuantitativeFiltersOn;
    f.FilterPreferredDeleteWeeks =
        w.FilterPreferredDeleteWeeks > 0 ? w.FilterPreferredDeleteWeeks : int16_t(0);
    f.FilterSameNumbersCount = (w.FilterSameNumbersCount < 0 || w.FilterSameNumbersCount > n)
                                   ? static_cast<int16_t>(rt::CInt(n / 3.0))
                                   : w.FilterSameNumbersCount;
    if (!wasOpen) core::CloseWinPar();
    f.FilterSettingsLoaded = true;
}

}  // namespace numaris::statistics
