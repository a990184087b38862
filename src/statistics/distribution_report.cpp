/*
 * Turns the counts of the last distribution analysis into 18 percentage tables, lists them on
 * screen or printer page by page and collects the same tables as text for a file.
 * RunDistributionAnalysis drives it: it asks for the period, converts it to draw numbers, has the
 * history analysed, lists the tables and then stores the text and the filter values. The listing
 * position lives in the shell's LoopIndex, so that paging back can move it. Once the period is
 * chosen, a cleared ContinueFlag does not return early but skips ahead to the code at the end that
 * restores the shared state.
 */
#include "statistics/distribution_report.h"

#include <QFile>
#include <algorithm>

#include "core/messagebox.h"
#include "core/state.h"
#include "draws/caches.h"
#include "draws/state.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/format.h"
#include "runtime/program_error.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/option_tables.h"
#include "shell/output_device.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/print_job.h"
#include "shell/progress_box.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "statistics/distribution.h"
#include "statistics/filter_settings.h"
#include "statistics/store.h"
#include "statistics/tip_filters.h"
#include "systems/system_rows.h"

namespace numaris::statistics {

namespace {

// The text of the report while a run with a listing writes it; kept until the run was not broken off.
struct ReportText {
    // While this is false, fileLine drops its text, so nothing is collected outside a listing.
    bool Open = false;
    QStringList Lines;
    // Number of the last table that is completely in Lines. Tables enter in ascending order, so
    // the next one to add is TablesWritten + 1.
    int TablesWritten = 0;
};
ReportText g_text;

// A break clears ContinueFlag, so this is asked again after calls in which the user may have
// stopped the run.
bool go() {
    return core::state().ContinueFlag == -1;
}

QString blanks(int n) {
    return QString(std::max(n, 0), QLatin1Char(' '));
}

// An odd remainder goes to the right: 3 characters in a width of 8 get 2 blanks before and 3
// after. Text wider than the field is returned uncut.
QString centredIn(const QString& text, int width) {
    const int pad = std::max(width - static_cast<int>(text.size()), 0);
    return blanks(pad / 2) + text + blanks(pad - pad / 2);
}

// Does not cut either: "100.0" in a width of 4 keeps its 5 characters.
QString rightIn(const QString& text, int width) {
    return blanks(width - static_cast<int>(text.size())) + text;
}

// A line centred on the line width of the current device, as a head line in text form.
QString centredLine(const QString& text) {
    // SetHeadLine works on shared shell state, so HeadLineAsText is switched on for this one call
    // and then put back for the real head lines.
    shell::State& s = shell::state();
    QString line = text;
    QString fill = QStringLiteral(" ");
    int16_t offset = 0;
    const bool asText = s.HeadLineAsText;
    s.HeadLineAsText = true;
    shell::SetHeadLine(shell::GetCharsPerLine(), line, fill, offset);
    s.HeadLineAsText = asText;
    return line;
}

void deviceLine(const QString& text) {
    shell::State& s = shell::state();
    shell::PrintLine(s.OutputLine, 0, text);
}

void fileLine(bool toFile, const QString& text) {
    if (toFile && g_text.Open) g_text.Lines << text;
}

QString plain(int v) {
    return QString::number(v);
}

// "i/n-i" for the columns 0..n.
void ratioLabels(DistributionTable& t, int n) {
    // With n = 6, column 2 reads "2/4": two numbers of the first kind, four of the second. The
    // bound of 10 is the highest column that table() lets through.
    for (int i = 0; i <= n && i <= 10; ++i)
        t.ColumnLabels[static_cast<size_t>(i)] = plain(i) + u'/' + plain(n - i);
}

void blankNumberLabels(DistributionTable& t) {
    for (int i = t.First; i <= t.Last && i <= 10; ++i)
        t.ColumnLabels[static_cast<size_t>(i)] = u' ' + plain(i) + u' ';
}

template <size_t S>
std::vector<float> valuesOf(const std::array<int16_t, S>& counts, int first, int last, float factor) {
    // Entry j of the result belongs to class first + j; PrintDistributionTable subtracts First
    // again to find it. A class beyond the array yields 0 instead of a read past its end.
    std::vector<float> v;
    for (int i = first; i <= last; ++i)
        v.push_back(i >= 0 && static_cast<size_t>(i) < S ? counts[static_cast<size_t>(i)] * factor : 0.0f);
    return v;
}

// Last never falls below first and never exceeds 10, so a table has at least one column and the
// label loops stay within the same bound.
DistributionTable table(const QString& title, int w, int first, int last) {
    DistributionTable t;
    t.Title = title;
    t.Width = w;
    t.First = first;
    t.Last = std::clamp(last, first, 10);
    return t;
}

}  // namespace

QString DistributionTextPath() {
    return rt::resolvePath(QStringLiteral("VERTEILG.TXT"));
}

std::vector<DistributionTable> DistributionTables() {
    const DistributionState& d = distributionState();
    const core::State& c = core::state();
    const int N = std::clamp<int>(c.HighestNumber, 1, kMaxNumber);
    const int K = N + 1;
    const int n = std::clamp<int>(filterState().AnalysedNumberCount, 1, kMaxAnalysed);
    // Classes rounded up, so that a partly filled last class gets its column: N = 49 gives 53 / 5
    // = 10 and 58 / 10 = 5.
    const int fives = (N + 4) / 5, tens = (N + 9) / 10;
    const int k = std::clamp<int>(c.NumbersPerGame, 1, 6);
    // Percent per draw. Without draws the factor is 0, so the tables show 0.0 instead of dividing
    // by zero.
    const float x = d.DrawsAnalysed > 0 ? 100.0f / d.DrawsAnalysed : 0.0f;
    // Percent per number, for the tables that count numbers rather than draws. With 50 draws of 6
    // numbers x is 2 and xn is 1/3, so 60 numbers in a class are 20 % of the 300.
    const float xn = x / static_cast<float>(n);
    const QString W = u' ' + plain(d.EightClassWidth);
    std::vector<DistributionTable> t(1);

    // The sum classes are K = N + 1 wide. For N = 49 the labels run "0 - 49", "50 - 99" up to "200
    // - 249", and class 6 takes the rest from 250. The padding to 3 digits keeps the labels
    // equally wide.
    DistributionTable t1 = table(QStringLiteral("Verteilung der Quersummen"), 11, 1, 6);
    for (int cls = 1; cls <= 5; ++cls)
        t1.ColumnLabels[static_cast<size_t>(cls)] =
            rightIn(plain(K * (cls - 1)), 3) + QStringLiteral(" - ") + rightIn(plain(K * (cls - 1) + N), 3);
    t1.ColumnLabels[6] = QStringLiteral("  >=") + plain(5 * K) + QStringLiteral("  ");
    t1.Values = {valuesOf(d.SumClassCounts, 1, 6, x)};
    t.push_back(t1);

    DistributionTable t2 = table(QStringLiteral("Verteilung der Endziffern-Quersummen"), 9, 1, 7);
    const char* endLabels[] = {" 0 - 14", "15 - 19", "20 - 24", "25 - 29", "30 - 34", "35 - 39", " >=40  "};
    for (int i = 1; i <= 7; ++i)
        t2.ColumnLabels[static_cast<size_t>(i)] = QString::fromLatin1(endLabels[i - 1]);
    t2.Values = {valuesOf(d.EndDigitSumClassCounts, 1, 7, x)};
    t.push_back(t2);

    DistributionTable t3 = table(QStringLiteral("Verteilung auf verschiedene 5-er Klassen"), 5, 1, n);
    blankNumberLabels(t3);
    t3.Values = {valuesOf(d.DistinctFiveCounts, 1, t3.Last, x)};
    t.push_back(t3);

    DistributionTable t4 = table(QStringLiteral("Verteilung auf 5-er Klassen"), 5, 1, fives);
    blankNumberLabels(t4);
    t4.Values = {valuesOf(d.FiveClassCounts, 1, t4.Last, xn)};
    t.push_back(t4);

    DistributionTable t5 =
        table(QStringLiteral("Verteilung auf verschiedene") + W + QStringLiteral("-er Klassen"), 7, 1, 6);
    blankNumberLabels(t5);
    t5.Values = {valuesOf(d.DistinctEightCounts, 1, 6, x)};
    t.push_back(t5);

    DistributionTable t6 =
        table(QStringLiteral("Verteilung auf ") + W + QStringLiteral("-er Klassen"), 7, 1, k);
    blankNumberLabels(t6);
    t6.Values = {valuesOf(d.EightClassCounts, 1, k, xn)};
    t.push_back(t6);

    DistributionTable t7 = table(QStringLiteral("Verteilung auf verschiedene 10-er Klassen"), 7, 1, 5);
    blankNumberLabels(t7);
    t7.Values = {valuesOf(d.DistinctTenCounts, 1, 5, x)};
    t.push_back(t7);

    DistributionTable t8 = table(QStringLiteral("Verteilung auf 10-er Klassen"), 7, 1, tens);
    blankNumberLabels(t8);
    t8.Values = {valuesOf(d.TenClassCounts, 1, t8.Last, xn)};
    t.push_back(t8);

    DistributionTable t9 = table(QStringLiteral("Anzahl von Zahlen aus vorhergehender Ziehung"), 7, 0, n);
    blankNumberLabels(t9);
    t9.Values = {valuesOf(d.PreviousDrawHitCounts, 0, n, x)};
    t.push_back(t9);

    // No more than ceil(N / 10) numbers share an end digit, for example 4, 14, 24, 34 and 44 with
    // N = 49, so tens bounds the columns here as well.
    DistributionTable t10 = table(QStringLiteral("Anzahl gleiche Endziffern in einer Ziehung"), 7, 1, tens);
    blankNumberLabels(t10);
    // The labels read 0, 2, 3 and so on, but the value of the first column still comes from index
    // 1. Table 11 does the same.
    t10.ColumnLabels[1] = QStringLiteral(" 0 ");
    t10.Values = {valuesOf(d.EqualEndDigitCounts, 1, t10.Last, x)};
    t.push_back(t10);

    DistributionTable t11 = table(QStringLiteral("Anzahl Mehrlinge in einer Ziehung"), 7, 1, n);
    blankNumberLabels(t11);
    t11.ColumnLabels[1] = QStringLiteral(" 0 ");
    t11.Values = {valuesOf(d.MehrlingCounts, 1, n, x)};
    t.push_back(t11);

    const int low = d.LowNumberLimit;
    // Builds a one-row table over the columns 0..n; the counts arrays differ in meaning but share
    // this layout.
    const auto ratio = [&](const QString& title, const auto& counts) {
        DistributionTable r = table(title, 7, 0, n);
        ratioLabels(r, n);
        r.Values = {valuesOf(counts, 0, n, x)};
        return r;
    };
    t.push_back(ratio(QStringLiteral("Verteilung der Hohen/Tiefen Zahlen (Zahlen 1-") + plain(low) +
                          QStringLiteral(" und ") + plain(low + 1) + u'-' + plain(N) + u')',
                      d.LowCounts));
    t.push_back(ratio(QStringLiteral("Verteilung der Geraden/Ungeraden Zahlen"), d.EvenCounts));
    t.push_back(ratio(QStringLiteral("Verteilung der Endziffernbereiche 0-4 und 5-9"), d.LowEndDigitCounts));
    t.push_back(ratio(QStringLiteral("Verteilung der Favoriten"), d.FavouriteCounts));
    t.push_back(ratio(QStringLiteral("Verteilung der Ausbleiber"), d.AbsenteeCounts));

    // Two-dimensional form of the ratio tables: the row is the count of low numbers, the column
    // the second count, both 0..n.
    const auto grid = [&](const QString& title, const auto& counts) {
        DistributionTable r = table(title, 7, 0, n);
        ratioLabels(r, n);
        r.Rows = n + 1;
        r.Values.clear();
        for (int row = 1; row <= r.Rows; ++row) {
            // Rows count from 1 but stand for the counts 0..n, hence the shift by one: row 3 takes
            // the label of column 2.
            r.RowLabels[static_cast<size_t>(row)] = r.ColumnLabels[static_cast<size_t>(row - 1)];
            std::vector<float> v;
            for (int col = 0; col <= n; ++col) {
                // The stride is n + 1, as the analysis stores it, and not the full width of the
                // array. With n = 6, row 3 and column 4 give 2 x 7 + 4 = 18.
                const size_t at = static_cast<size_t>((row - 1) * (n + 1) + col);
                v.push_back(at < counts.size() ? counts[at] * x : 0.0f);
            }
            r.Values.push_back(v);
        }
        return r;
    };
    t.push_back(
        grid(QStringLiteral("Verteilung der Geraden/Ungeraden bei Hohen/Tiefen Zahlen"), d.LowEvenCounts));
    t.push_back(
        grid(QStringLiteral("Verteilung der Endziffernbereiche bei Hohen/Tiefen Zahlen"), d.LowLowEndCounts));
    return t;
}

// The share of draws in which both ratios lie in the middle, counted by the analysis itself and
// not summed from the grid. lowEven selects the figure for table 17, otherwise that for table 18.
QString DistributionShareLine(bool lowEven) {
    const DistributionState& d = distributionState();
    const int n = std::clamp<int>(filterState().AnalysedNumberCount, 1, kMaxAnalysed);
    QStringList labels;
    // Leaves out the two outermost ratios on either side: n = 6 gives "2/4, 3/3, 4/2". Below n = 4
    // the list is empty.
    for (int i = 2; i <= n - 2; ++i) labels << plain(i) + u'/' + plain(n - i);
    const QString L = labels.join(QStringLiteral(", "));
    const float x = d.DrawsAnalysed > 0 ? 100.0f / d.DrawsAnalysed : 0.0f;
    const float share = (lowEven ? d.LowEvenMiddleDraws : d.LowLowEndMiddleDraws) * x;
    return QStringLiteral("Anteil") + QStringLiteral(" der '") + L + QStringLiteral(" - ") + L + u'\'' +
           u'-' + QStringLiteral("Kombinationen") + QStringLiteral(": ") +
           rt::Format(static_cast<double>(share), QStringLiteral("##0.0")) + u'%';
}

// Expects the number of the table before this one and raises it first. If the run is broken off or
// the user pages back at the page check, it returns before anything reaches the device or the
// text, so the caller can list the table again without a duplicate in the text.
void PrintDistributionTable(int16_t& tableNumber, const DistributionTable& t, bool toFile) {
    shell::State& s = shell::state();
    core::State& c = core::state();
    const printing::State& p = printing::state();
    ++tableNumber;
    const int cell = t.Width + 2;
    const bool withRows = t.Rows > 1;
    // The label line has to start as far right as the values do. The first row label stands for
    // all of them, which holds because the ratio labels are equally long.
    const QString rowIndent = withRows ? blanks(static_cast<int>(t.RowLabels[1].size()) + 1) : QString();
    // 1.
    QString labels = rowIndent;
    for (int col = t.First; col <= t.Last; ++col)
        labels += centredIn(t.ColumnLabels[static_cast<size_t>(col)], cell);
    // 2. Table 1 begins a page with its head lines.
    int16_t needed = 0;
    // A line beyond the end of the page makes CheckNewPage begin a new one, wherever the output
    // stands.
    if (tableNumber == 1) {
        needed = static_cast<int16_t>(core::state().PageLastLine + 1);
    } else {
        needed = static_cast<int16_t>(s.CurrentLine + t.Rows + 4 + (c.ScreenDeviceActive ? 1 : 0) +
                                      (withRows ? 2 : 0));
    }
    // Cleared first, so that a set flag after CheckNewPage can only stem from this page check.
    c.SkipNextEvent = false;
    int16_t count = c.LineCount;
    int16_t withHeads = -1;
    shell::CheckNewPage(needed, core::state().HeadLines, count, withHeads);
    if (!go() || c.SkipNextEvent) return;
    // A new screen page starts empty; the table is a section of the shown page.
    if (c.ScreenDeviceActive && s.NewPageStarted) {
        shell::ClearOutputBox();
        shell::ResetOutputList();
    }
    if (c.ScreenDeviceActive) {
        // The 16-bit counters stop at 32767 instead of overflowing; beyond that the last entry is
        // overwritten. The vectors are grown to the index before the entries are set.
        if (s.PageStartCount < 32767) ++s.PageStartCount;
        if (s.HeadingCount < 32767) ++s.HeadingCount;
        const auto at = static_cast<size_t>(s.PageStartCount);
        const auto h = static_cast<size_t>(s.HeadingCount);
        if (s.PageStartTable.size() <= at) s.PageStartTable.resize(at + 1);
        if (s.HeadingLines.size() <= h) s.HeadingLines.resize(h + 1);
        if (s.HeadingTexts.size() <= h) s.HeadingTexts.resize(h + 1);
        // Records which table starts this section, in terms of the loop in
        // RunDistributionAnalysis.
        s.PageStartTable[at] = s.LoopIndex;
        s.HeadingLines[h] = s.OutputLine;
        s.HeadingTexts[h] = t.Title;
    }
    // Two blank lines separate a table from the one above it, but not from the head lines of a new
    // page. The flag is reset afterwards so that the next table on the page gets its gap.
    if (!s.NewPageStarted) {
        deviceLine(QString());
        deviceLine(QString());
    }
    s.NewPageStarted = false;
    // 3.
    if (tableNumber == 1) {
        // The text has no pages, so the head lines, here with date and time, appear once above
        // table 1. Later tables are set off by two blank lines regardless of the paging on the
        // device.
        fileLine(toFile, centredLine(core::state().HeadLines.at(1) + QStringLiteral("  ---  ") + c.TodayText +
                                     u' ' + core::state().CommandTime));
        fileLine(toFile, centredLine(core::state().HeadLines.at(2)));
        fileLine(toFile, QString());
    } else {
        fileLine(toFile, QString());
        fileLine(toFile, QString());
    }
    // 4.
    const QString title = plain(tableNumber) + QStringLiteral(". ") + t.Title;
    // The bold codes go to the printer alone; the text gets the bare title.
    deviceLine(centredLine(s.PrinterOutput ? p.BoldOnCode + title + p.BoldOffCode : title));
    fileLine(toFile, centredLine(title));
    deviceLine(QString());
    fileLine(toFile, QString());
    const QString labelLine = centredLine(labels);
    deviceLine(labelLine);
    fileLine(toFile, labelLine);
    for (int row = 1; row <= t.Rows; ++row) {
        QString line = withRows ? t.RowLabels[static_cast<size_t>(row)] + u' ' : QString();
        // Mixing an element with a temporary makes the conditional yield a copy, which the const
        // reference keeps alive for the row. A missing row prints as zeros.
        const auto& values = static_cast<size_t>(row - 1) < t.Values.size()
                                 ? t.Values[static_cast<size_t>(row - 1)]
                                 : std::vector<float>{};
        for (int col = t.First; col <= t.Last; ++col) {
            const auto at = static_cast<size_t>(col - t.First);
            const double v = at < values.size() ? static_cast<double>(values[at]) : 0.0;
            // Padding to 4 characters aligns the decimal points below 100: " 9.5%" and "12.5%".
            // "100.0%" is one character longer and still fits, as the narrowest cell has 7.
            line += centredIn(rightIn(rt::Format(v, QStringLiteral("#0.0")), 4) + u'%', cell);
        }
        const QString centred = centredLine(line);
        deviceLine(centred);
        fileLine(toFile, centred);
    }
}

// The second half of the message tells the user to switch to the editor by hand. The path is
// opened only on the answer -1.
void OfferEditorView(const QString& path) {
    core::State& c = core::state();
    shell::ClearOutputBox();
    c.MessageLines[1] = QStringLiteral("Daten in Editor anzeigen?");
    c.MessageLines[2] = QString();
    c.MessageLines[3] = QStringLiteral("(Sie müssen nach der Aktivierung des Editors mit der");
    c.MessageLines[4] = QStringLiteral("Tastenkombination 'Alt-Tabulator' zu dem Editor wechseln!)");
    core::ShowMessage(-1, 4, QStringLiteral("HINWEIS"), -1, 1, -1);
    if (c.AnswerFlag == -1) systems::OpenInEditor(path);
}

// withOutput = false computes and saves the filter values without listing tables or writing the
// text. The period dialog and the head lines come in either case.
void RunDistributionAnalysis(bool withOutput) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& st = serviceState();
    FilterState& f = filterState();
    DistributionState& d = distributionState();
    const auto& ds = draws::serviceState();
    // 1. The period with the output and Zusatzzahl options.
    shell::SetStatisticsOptionTexts(false);
    const int16_t options = core::state().OptionCount;
    // Grows the list on demand. The reference is good for the current statement only, since a
    // later call may resize the vector and move its elements.
    const auto option = [&sh](int i) -> int16_t& {
        if (core::state().OptionValues.size() <= static_cast<size_t>(i))
            core::state().OptionValues.resize(static_cast<size_t>(i) + 1, 0);
        return core::state().OptionValues[static_cast<size_t>(i)];
    };
    if (options >= 2) {
        // Presets for the dialog: index 0 is the printer (off), index 1 the screen (on), the last
        // one the Zusatzzahl, taken from the filter setting. They are read back by the same
        // indices below.
        option(0) = 0;
        option(1) = -1;
        option(options) = f.FilterWithZusatzzahl ? -1 : 0;
    }
    // The four flags are forced on for GetAnalysisRange alone. They are put back before the check
    // for a break, so a cancelled dialog leaves them as they were.
    const bool partner = core::state().PartnerAnalysisMode, baseWeek = c.TicketBaseWeekValid,
               tipRange = c.TipRangeValid, thresholdOnly = c.ThresholdOnlyOptions;
    core::state().PartnerAnalysisMode = true;
    c.TicketBaseWeekValid = true;
    c.TipRangeValid = true;
    c.ThresholdOnlyOptions = true;
    QString fromText, startWeekText, startYearText;
    int16_t startWeek = 0, startYear = 0;
    GetAnalysisRange(true, fromText, startWeekText, startYearText, startWeek, startYear);
    core::state().PartnerAnalysisMode = partner;
    c.TicketBaseWeekValid = baseWeek;
    c.TipRangeValid = tipRange;
    c.ThresholdOnlyOptions = thresholdOnly;
    if (!go()) return;
    // With fewer than two options the user had no choice of output: the screen is taken, the
    // printer is not, and the Zusatzzahl follows the filter setting.
    core::state().ScreenOutput = options >= 2 ? option(1) != 0 : true;
    core::state().PrinterRequested = options >= 2 ? option(0) != 0 : false;
    // 2.
    st.WithZusatzzahl = options >= 2 ? option(options) != 0 : f.FilterWithZusatzzahl;
    QString word;
    SelectStatisticsRecord(st.WithZusatzzahl, word);
    f.FilterWithZusatzzahl = st.WithZusatzzahl;
    LoadDrawStatistics();
    // Has to precede the next step, which needs both the length of the history and HisFirstIndex;
    // ds is a reference and sees the loaded values.
    if (ds.DrawHistoryString.isEmpty()) draws::LoadHisCache();
    // 3. Draw numbers of the history.
    const int32_t drawn = std::max<int>(c.DrawnNumberCount, 1);
    const int32_t draws = static_cast<int32_t>(draws::serviceState().DrawHistoryString.size() / drawn);
    // Turns the period into draw numbers that count from 1 at the start of the history. With
    // HisFirstIndex 100, the period 103..105 becomes 4..6; in a game with two draws per index it
    // becomes 7..12.
    int32_t first = sh.RunFirstIndex - ds.HisFirstIndex + 1, last = sh.RunLastIndex - ds.HisFirstIndex + 1;
    if (c.DoubleDrawGame) {
        first = 2 * first - 1;
        last = 2 * last;
    }
    // Cut to the draws present. A period entirely outside them ends with first > last, which step
    // 6 handles.
    first = std::max(first, 1);
    last = std::min(last, draws);
    // 4.
    core::state().HeadLines[1] = core::state().CommandTitle;
    QString basis;
    draws::GetDataBasisText(basis, sh.RunFirstIndex, sh.RunLastIndex);
    core::state().HeadLines[2] = basis + QStringLiteral(" (") + word + QStringLiteral(" Zusatzzahl") + u')';
    c.LineCount = 2;
    shell::PrintHeadLines(1, c.LineCount);
    // Saved and switched off until step 9. From here on there must be no early return, or the mode
    // would stay off.
    const bool generating = core::state().GenerateMode;
    core::state().GenerateMode = false;
    // 5.
    const bool listing = withOutput && (core::state().ScreenOutput || core::state().PrinterRequested);
    // Kept in a local, so that ending the print job does not depend on what the passes leave in
    // the shared flag.
    const bool printing = core::state().PrinterRequested;
    g_text = ReportText{};
    if (listing) {
        g_text.Open = true;
        core::state().TicketHeadVisible = false;
    }
    // 6.
    PrepareFilters(0);
    // The empty call uses 1..0 and not 0, because first = 0 would select row mode and judge
    // CurrentRow.
    if (first <= last) {
        AnalyseHistoricDraws(first, last, true);
    } else {
        // No draw in the period: nothing counted.
        AnalyseHistoricDraws(1, 0, true);
    }
    // 7.
    if (listing && go()) {
        // Nothing here counts pass up; the loop relies on the shell's list functions to move it on
        // to 2.
        int16_t pass = 0, reset = -1;
        bool firstPass = true;
        while (pass < 2) {
            shell::BeginListOutput(pass, reset);
            if (!go()) break;
            if (c.ScreenDeviceActive) shell::SetWideOutput(1);
            // Still set at the end of the tables, it shows that no page came up, and the final
            // wait is left out.
            sh.FirstPagePending = true;
            const std::vector<DistributionTable> tables = DistributionTables();
            // The index is the shell's own because paging back changes it. After a continue the
            // loop adds 1, so an index left at 4 resumes with table 5.
            for (sh.LoopIndex = 1;; ++sh.LoopIndex) {
                if (sh.LoopIndex > 18) {
                    // The last screen page waits too; paging back from it lists again.
                    if (!c.ScreenDeviceActive || sh.FirstPagePending) break;
                    c.SkipNextEvent = false;
                    int16_t line = static_cast<int16_t>(core::state().PageLastLine + 1);
                    int16_t count = c.LineCount;
                    int16_t withHeads = -1;
                    shell::CheckNewPage(line, core::state().HeadLines, count, withHeads);
                    // Without a page back the listing is finished. The comparison with 18 ends it
                    // too when the index was not moved back to an earlier table.
                    if (!go() || !c.SkipNextEvent || sh.LoopIndex >= 18) break;
                    c.SkipNextEvent = false;
                    continue;
                }
                shell::CheckUserAbort();
                if (!go()) break;
                // A copy, since the page check inside PrintDistributionTable may change LoopIndex.
                const int number = sh.LoopIndex;
                int16_t tableNumber = static_cast<int16_t>(number - 1);
                // The text gets each table once, in the first pass.
                const bool toFile = firstPass && number == g_text.TablesWritten + 1;
                PrintDistributionTable(tableNumber, tables[static_cast<size_t>(number)], toFile);
                if (!go()) break;
                if (c.SkipNextEvent) {
                    c.SkipNextEvent = false;
                    continue;
                }
                if (number == 17 || number == 18) {
                    const QString share = centredLine(DistributionShareLine(number == 17));
                    deviceLine(QString());
                    deviceLine(share);
                    fileLine(toFile, QString());
                    fileLine(toFile, share);
                }
                // Set after the share line, so a table counts as written once its last line is in.
                if (toFile) g_text.TablesWritten = number;
            }
            firstPass = false;
            shell::FinishListOutput(pass, 0);
            // The wide layout goes back at the end of the listing, however it ended.
            shell::SetWideOutput(0);
        }
    }
    // 8. The text and the filter values only from a run that was not broken off.
    g_text.Open = false;
    if (go()) {
        if (listing && !g_text.Lines.isEmpty()) {
            QByteArray bytes;
            // Lines end in CR LF and are encoded in code page 1252, which covers the umlauts of
            // the titles.
            for (const QString& line : g_text.Lines) bytes += rt::toCp1252(line) + "\r\n";
            const bool written = rt::rebuildFile(DistributionTextPath(), [&bytes](const QString& temp) {
                QFile file(temp);
                // A short write counts as a failure, just like a file that cannot be opened, and
                // is reported below.
                return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
            });
            if (!written)
                rt::RaiseRecordFileError(DistributionTextPath(), rt::RecordOp::Write, 57,
                                         QStringLiteral("Verteilung"));
        }
        // Must follow the listing: the derivation ranks the counts and reorders them, so tables
        // built afterwards would show values under the wrong classes.
        DeriveFilterValues(f.Record);
        ReadWriteFilterFile(true);
        d.DistributionAnalysisDone = true;
        if (c.DeveloperMode && listing) OfferEditorView(DistributionTextPath());
    }
    // Releases the collected lines, also after a break, when they were never written.
    g_text = ReportText{};
    // 9.
    core::state().GenerateMode = generating;
    core::state().TicketHeadVisible = true;
    // Depends on the request alone, so a listing that was broken off has its print job ended too.
    if (printing) shell::EndPrintJob(0);
}

}  // namespace numaris::statistics
