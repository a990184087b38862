/*
 * Turns the filter settings and the rejection counters into lines of text and shows them.
 * FilterCorrectionLines and ActiveFilterLines only build lists; ReportFilterCorrections and
 * ListActiveFilters copy these into the shared MessageLines, which count from 1, and open the box.
 * Whatever stood in MessageLines is overwritten, so a caller that still needs it has to save it
 * first. The captions come from the core state and are filled on first use.
 */
#include "statistics/filter_reports.h"

#include <algorithm>

#include "core/captions.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "draws/evaluation_listings.h"
#include "generation/state.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "statistics/filter_rejections.h"
#include "statistics/filter_settings.h"

namespace numaris::statistics {

namespace {

// The parameter refers to the list in the core state itself, so captions filled here are seen by
// the check that follows. An index outside the list gives an empty text.
QString caption(const std::vector<QString>& captions, int index) {
    if (captions.empty()) core::SetAnalysisOptionCaptions();
    return index >= 0 && static_cast<size_t>(index) < captions.size() ? captions[static_cast<size_t>(index)]
                                                                      : QString();
}

QString qualName(int index) {
    if (core::state().QualFilterNames.empty()) core::SetAnalysisOptionCaptions();
    return caption(core::state().QualFilterNames, index);
}

QString quantCaption(int index) {
    if (core::state().QuantitativeFilterCaptions.empty()) core::SetAnalysisOptionCaptions();
    return caption(core::state().QuantitativeFilterCaptions, index);
}

QString withoutAmpersands(QString text) {
    return text.remove(QLatin1Char('&'));
}

QString count(int64_t value) {
    return rt::Format(static_cast<double>(value), QStringLiteral("#,##0"));
}

// The width never falls below that of 100000 with its separator, 7 characters, so small counts
// still share one column. 2500000 needs 9.
int numberWidth(int64_t value) {
    return static_cast<int>(count(std::max<int64_t>(100000, value)).size());
}

// The padding never cuts: a label longer than L pushes its number to the right instead of losing
// letters.
QString reportLine(const QString& label, int L, int64_t value, int D) {
    return (withoutAmpersands(label) + QStringLiteral(": ")).leftJustified(L) +
           count(value).rightJustified(D);
}

// A quantitative caption with its numbers filled in.
QString quantLine(int index) {
    const FilterState& f = filterState();
    QString text = quantCaption(index);
    // The leading 0 is a filler, so that the index of a number equals that of its caption.
    const int16_t numbers[] = {0,
                               f.FilterLastDrawnCount,
                               f.FilterLastNotDrawnCount,
                               f.FilterFrequentCount,
                               f.FilterSameNumbersCount,
                               f.FilterPreferredDeleteWeeks};
    if (index >= 1 && index <= 5) text.replace(QLatin1Char('N'), QString::number(numbers[index]));
    if (index == 3) {
        text.replace(QLatin1Char('#'),
                     f.FilterFrequentMost ? QStringLiteral("Häufigste") : QStringLiteral("Seltenste"));
        text.replace(QLatin1Char('X'), f.FilterFrequentWeeks == 0 ? QStringLiteral("Alle")
                                                                  : QString::number(f.FilterFrequentWeeks));
    }
    return withoutAmpersands(text);
}

}  // namespace

QStringList FilterCorrectionLines() {
    const FilterState& f = filterState();
    const auto& q = filterRejections().QualitativeRejections;
    const uint32_t equal = generation::serviceState().EqualNumbersRejections;
    const bool qualitative = core::state().QualitativeFiltersOn;
    const bool show = qualitative ? f.FilterStatisticsQualitative : f.ShowQuantCorrections;
    // One caption sets the label column for all lines; the 2 added below makes room for the ": "
    // that reportLine appends.
    const QString reference = qualitative && !f.FilterPreferredDelete ? qualName(2) : quantCaption(5);
    const int64_t first = qualitative ? q[1] : equal;
    const int L = static_cast<int>(reference.size()) + 2;
    // The report is built when the setting of the current mode asks for it or when
    // ShowFilterReport is on.
    if (!show && !generation::serviceState().ShowFilterReport) return {};
    const int D = numberWidth(first);
    QStringList lines{QStringLiteral("Korrekturen wegen... ").leftJustified(L + D), QString()};
    int64_t sum = 0;
    bool any = false;
    if (qualitative)
        for (int box = 1; box <= 17; ++box) {
            // A filter that is switched off gets no line, and its counter stays out of the sum.
            if (!QualitativeSwitch(box)) continue;
            lines << reportLine(qualName(box), L, q[static_cast<size_t>(box)], D);
            sum += q[static_cast<size_t>(box)];
            any = true;
        }
    // This filter works beside both modes, so its line and its count also join the qualitative
    // ones. Counts of 1200 and 300 with 50 equal tips give a total of 1550.
    if (f.FilterSameNumbers) {
        lines << reportLine(quantLine(4), L, equal, D);
        sum += equal;
        any = true;
    }
    // Without an active filter the heading alone is dropped, and the empty list tells
    // ReportFilterCorrections to show nothing.
    if (!any) return {};
    if (qualitative)
        lines << QString() << reportLine(QStringLiteral("Gesamtkorrekturen"), L, sum, numberWidth(sum));
    return lines;
}

void ReportFilterCorrections() {
    core::State& c = core::state();
    const QStringList lines = FilterCorrectionLines();
    if (lines.isEmpty()) return;
    for (int i = 0; i < lines.size(); ++i) c.MessageLines[i + 1] = lines[i];
    auto& g = generation::serviceState();
    // The extra button appears only while ShowFilterReport is on; pressing it clears that flag.
    // The settings tested in FilterCorrectionLines are not changed and can still call up the
    // report.
    const bool offered = g.ShowFilterReport;
    if (offered) c.ExtraButtonCaption = QStringLiteral("Filteranzeige &ausschalten");
    // Cleared before the box, so an old answer cannot pass for a press of the button, and again
    // after it for the next box.
    c.ExtraAnswer = 0;
    // The columns are padded with blanks and line up only in a fixed font; the flag is on just for
    // this box.
    c.FixedFontMessage = true;
    core::ShowMessage(-1, static_cast<int16_t>(lines.size()), QStringLiteral("HINWEIS"), 0, 2, -1);
    c.FixedFontMessage = false;
    if (offered && c.ExtraAnswer == -1) g.ShowFilterReport = false;
    c.ExtraAnswer = 0;
}

// The quantitative filters 1 to 3 are listed only when the qualitative ones are off. Same numbers,
// preferred delete and the preferred numbers are listed in either case. The result is never empty,
// as the heading and a blank line come first.
QStringList ActiveFilterLines() {
    const FilterState& f = filterState();
    const core::State& c = core::state();
    QStringList lines{QStringLiteral("Aktive Filter....."), QString()};
    if (core::state().QualitativeFiltersOn) {
        for (int box = 1; box <= 17; ++box)
            if (QualitativeSwitch(box)) lines << withoutAmpersands(qualName(box));
    } else {
        lines << QStringLiteral("Keine qualitativen Filter");
        if (core::state().QuantitativeFiltersOn) {
            if (f.FilterLastDrawn) lines << quantLine(1);
            if (f.FilterLastNotDrawn) lines << quantLine(2);
            if (f.FilterFrequent) lines << quantLine(3);
        } else {
            lines << QStringLiteral("Keine quantitativen Filter");
        }
    }
    if (f.FilterSameNumbers) lines << quantLine(4);
    if (f.FilterPreferredDelete) lines << quantLine(5);
    if (c.UsePreferredNumbers && c.PoolRestricted) {
        lines << (generation::serviceState().RecalcPreferredWeekly
                      ? QStringLiteral("Vorzugszahlen jede Woche neu berechnen")
                      : QStringLiteral("Vorzugszahlen"));
    }
    return lines;
}

void ListActiveFilters() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    // Loaded first, because the lines are built from these settings.
    LoadFilterSettings(false);
    const QStringList lines = ActiveFilterLines();
    int width = 0;
    for (const QString& l : lines) width = std::max<int>(width, static_cast<int>(l.size()));
    sh.OverviewLineWidth = static_cast<int16_t>(width);
    if (sh.PrinterOutput) {
        c.MessageLines[1] = QString();
        for (int i = 0; i < lines.size(); ++i) c.MessageLines[i + 2] = lines[i];
        int16_t show = 0;
        draws::ShowOutputBox(static_cast<int16_t>(lines.size() + 1), 0, 0, show, 0);
        return;
    }
    for (int i = 0; i < lines.size(); ++i) c.MessageLines[i + 1] = lines[i];
    c.FixedFontMessage = true;
    core::ShowMessage(-1, static_cast<int16_t>(lines.size()), core::state().CommandTitle, 0, 2, -1);
    c.FixedFontMessage = false;
}

}  // namespace numaris::statistics
