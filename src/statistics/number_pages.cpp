// The page loop of the number statistics: each page in the statistics window with its wait, or on
// the printer as bar listing and number grid.
#include <QColor>
#include <algorithm>
#include <cmath>

#include "core/name_tables.h"
#include "core/state.h"
#include "printing/state.h"
#include "printing/tip_grids.h"
#include "runtime/code_page.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/output_device.h"
#include "shell/paging.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "statistics/graphics_form.h"
#include "statistics/pages.h"
#include "statistics/statistics_window.h"
#include "statistics/store.h"
#include "systems/companions.h"

namespace numaris::statistics {

namespace {

// Colour values hold red in the lowest byte and blue in the third: 0x00FF8000 gives red 0, green
// 128 and blue 255.
QColor fromBgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

size_t at(int i) {
    return static_cast<size_t>(i);
}

// One PageRun lives through the whole page loop, because a page in value order takes highest,
// lowest and the axis from the page in number order before it. The flags, h and valueWidth are set
// once before the loop.
struct PageRun {
    int h = 49;
    bool partner = false, halvo = false, graphic = false, screen = true;
    int32_t valueWidth = 3;
    int32_t highest = 0, lowest = 0;
    QString highestText, lowestText;
    ValueAxis axis;
    // Indexes of the highlighted cells: the numbers themselves on a page in number order, rank
    // positions on a page in value order.
    std::vector<int> lit;
};

// Only -1 means carry on; with any other value of ContinueFlag the page loop and the printing
// helpers stop early.
bool failed() {
    return core::state().ContinueFlag != -1;
}

// Asks for room for one more line before printing it. CurrentLine then takes over OutputLine, so
// that the next call asks for the line below. If the check ends the run, nothing is printed.
void printerLine(const QString& text) {
    shell::State& s = shell::state();
    int16_t needed = static_cast<int16_t>(s.CurrentLine + 1);
    int16_t count = core::state().LineCount, withHeads = -1;
    shell::CheckNewPage(needed, core::state().HeadLines, count, withHeads);
    if (failed()) return;
    shell::PrintLine(s.OutputLine, s.OutputColumnX, text);
    s.CurrentLine = s.OutputLine;
}

// Asks for a line beyond PageLastLine, so that the request cannot be met on the current page,
// however little of it is used.
void newPrinterPage() {
    int16_t needed = static_cast<int16_t>(core::state().PageLastLine + 1);
    int16_t count = core::state().LineCount, withHeads = -1;
    shell::CheckNewPage(needed, core::state().HeadLines, count, withHeads);
}

// Text centred over the printer line and framed by the bold codes.
QString centredBold(const QString& text) {
    const printing::State& p = printing::state();
    shell::State& s = shell::state();
    QString t = QStringLiteral("|") + text + QStringLiteral("|");
    QString fill = QStringLiteral(" ");
    int16_t offset = 0;
    // HeadLineAsText is switched on for this one call and then put back as the caller had it. The
    // bold codes are added after the centring, so they do not count towards the line width.
    const bool asText = s.HeadLineAsText;
    s.HeadLineAsText = true;
    shell::SetHeadLine(s.CharsPerLine, t, fill, offset);
    s.HeadLineAsText = asText;
    return p.BoldOnCode + t + p.BoldOffCode;
}

// The bar listing of one page on the printer: a character printer gets the box characters raw, a
// Windows printer filled boxes a quarter line high and the zero axis as a line down the page.
void printBarListing(const PageRun& r, bool numberOrder) {
    core::State& c = core::state();
    shell::State& s = shell::state();
    const PagesState& p = pagesState();
    // Without a printer surface the character path is taken, even when RawPrinter is off.
    const bool viaWindows = !s.RawPrinter && s.Printer;
    const int16_t page = c.CurrentDrawNo;
    const int16_t kind = pageKind(page);
    const int32_t lineWidth = std::max<int32_t>(s.CharsPerLine, 20);
    const QColor barColour = s.ColorPrinter ? fromBgr(c.FocusBackColor) : QColor(Qt::black);
    // Minus one stands for "no bar placed yet", in which case drawAxis draws nothing. After
    // drawing, top and bottom go back to -1 so that the next bar opens a new stretch of the axis;
    // axisX stays.
    double axisX = -1, axisTop = -1, axisBottom = -1;
    const auto drawAxis = [&] {
        if (viaWindows && axisX >= 0 && axisBottom > axisTop)
            s.Printer->line(axisX, axisTop, axisX, axisBottom, barColour);
        axisTop = axisBottom = -1;
    };
    const auto lineOf = [&](int j, BarLine& line) {
        const int16_t number = numberOrder ? static_cast<int16_t>(j) : p.RankNumbers[at(j)];
        // The chosen partner number gets no line of its own. In number order it is found by its
        // number, in value order it is taken to stand at rank 1, so the remaining ranks move up by
        // one and rank 2 is printed as 1.
        if (r.partner && (numberOrder ? number == p.PartnerNumber : j == 1)) return false;
        line.rank = numberOrder ? 0 : static_cast<int16_t>(r.partner ? j - 1 : j);
        line.number = number;
        line.value = pagesState().BarometerValues[at(j)];
        // With six pages the limit is 3, so kinds 1 and 2 get "mal" and the barometer, kind 3,
        // does not. With the two pages of a Halvo system the limit is 1 and kind 1 goes without it
        // too.
        line.withMal = r.partner || kind < p.StatisticsPageCount / 2;
        line.withPercent = !r.halvo;
        line.drawCount = serviceState().AnalysisDrawCount;
        line.percentDecimals = p.PercentDecimals;
        line.valueWidth = r.valueWidth;
        return true;
    };
    // On a Windows printer every bar starts after the longest text, so that the axis is one line.
    int32_t textColumns = 0;
    for (int j = 1; j <= r.h; ++j) {
        BarLine line;
        if (lineOf(j, line))
            textColumns = std::max<int32_t>(textColumns, static_cast<int32_t>(barListingText(line).size()));
    }
    for (int j = 1; j <= r.h && !failed(); ++j) {
        BarLine line;
        if (!lineOf(j, line)) continue;
        if (!viaWindows) {
            // The box characters go to the port as they are, the text as code page 850.
            const QByteArray bytes = barListingLine(line, r.lowest, r.highest, lineWidth);
            // The flag must cover only this line, so the earlier setting is kept and put back,
            // also when printerLine gives up.
            const bool raw = s.NoOemConversion;
            s.NoOemConversion = true;
            printerLine(rt::fromCp1252(bytes));
            s.NoOemConversion = raw;
            continue;
        }
        const QString text = barListingText(line);
        int16_t needed = static_cast<int16_t>(s.CurrentLine + 1);
        int16_t count = c.LineCount, withHeads = -1;
        // The flag is cleared first, so that afterwards it tells whether this very line started a
        // page. The earlier value is merged back in below, so a page start noted before is not
        // lost.
        const bool before = s.NewPageStarted;
        s.NewPageStarted = false;
        shell::CheckNewPage(needed, core::state().HeadLines, count, withHeads);
        if (failed()) break;
        if (s.NewPageStarted) drawAxis();
        s.NewPageStarted = s.NewPageStarted || before;
        platform::Surface* printer = s.Printer.get();
        // The position has to be read before PrintLine moves on, since bar and text share the same
        // line.
        const double top = printer->currentY();
        const double charWidth = s.CharWidth > 0 ? s.CharWidth : printer->textWidth(QStringLiteral(" "));
        const double lineHeight = s.LineHeight > 0 ? s.LineHeight : printer->textHeight(QStringLiteral("X"));
        const double x0 = (double(c.ListLeftMargin) + double(textColumns)) * charWidth;
        // The room for the bar is counted in characters, not device units; barShape may return
        // fractions of a character here, and the multiplication by charWidth comes last.
        const double area = std::max(0.0, double(lineWidth) - double(textColumns));
        const BarShape b = barShape(line.value, r.lowest, r.highest, area, false);
        // Starting at 3/8 of the line height with a thickness of 2/8 leaves 3/8 below, so the bar
        // sits in the middle of the line.
        const double y = top + lineHeight * 3 / 8;
        if (b.length > 0)
            printer->line(x0 + b.start * charWidth, y, x0 + (b.start + b.length) * charWidth,
                          y + lineHeight / 4, barColour, true, true);
        // The offset is 0 while no value is below zero, which puts the axis at the left end of the
        // bars; otherwise it is the place of zero between the negative and positive bars.
        axisX = x0 + b.offset * charWidth;
        if (axisTop < 0) axisTop = top;
        axisBottom = top + lineHeight;
        shell::PrintLine(s.OutputLine, s.OutputColumnX, text);
        s.CurrentLine = s.OutputLine;
    }
    // Draws the axis beside the lines printed since the last stretch, also when the loop ended
    // early.
    drawAxis();
}

// Steps 4 to 6 of a page: the values, head line 1 and the highlighted cells.
void preparePage(PageRun& r, int16_t kind, bool numberOrder) {
    core::State& c = core::state();
    ServiceState& st = serviceState();
    PagesState& p = pagesState();
    const AnalysisState& a = analysisState();
    const int first = std::clamp<int>(p.FirstRankShown, 1, r.h);
    const int last = std::clamp<int>(p.LastRankShown, 1, r.h);
    // The barometer replaces the frequencies in place and is therefore worked out from the saved
    // copies: gap 12, average 100 and frequency 95 give 17. The new values need a new sort. The
    // page in value order that follows uses the same result and must not repeat this step.
    if (kind == 3 && numberOrder) {
        for (int i = 1; i <= r.h; ++i)
            c.NumberFrequency[at(i)] =
                barometerValue(a.SavedGap[at(i)], st.AverageFrequency, a.SavedFrequency[at(i)]);
        SortNumbersByStatistics();
    }
    const bool gap = kind == 2;
    QString highestText, lowestText;
    // In value order this call fills only the shown values and leaves r.highest, r.lowest and the
    // rank numbers as the page before set them.
    PreparePageValues(kind, numberOrder, r.highest, r.lowest, gap ? c.NumberGap : c.NumberFrequency,
                      gap ? st.GapSortKeys : st.FrequencySortKeys,
                      gap ? c.GapRankOrder : c.FrequencyRankOrder, highestText, lowestText);
    if (numberOrder) {
        r.highestText = highestText;
        // The gap pages name only the highest value, and for the same reason highlight a single
        // cell below.
        r.lowestText = gap ? QString() : lowestText;
        if (kind == 1 && r.partner)
            core::state().HeadLines[1] = QStringLiteral("Partnerzahlen") + QString::fromUtf8(" für ") +
                                         QStringLiteral("Zahl") + rt::Str(p.PartnerNumber);
        else if (kind == 1 && r.halvo)
            core::state().HeadLines[1] = QString::fromUtf8("Häufigkeit in der die Zahlen ") +
                                         QStringLiteral("insgesamt") +
                                         QString::fromUtf8(" berücksichtigt wurden");
        else
            core::state().HeadLines[1] = pageTitle(static_cast<int16_t>(2 * kind - 1));
    } else {
        r.highestText.clear();
        r.lowestText.clear();
    }
    r.lit.clear();
    // This must follow PreparePageValues, which fills RankNumbers in number order.
    if (numberOrder) {
        r.lit.push_back(p.RankNumbers[at(first)]);
        if (!gap) r.lit.push_back(p.RankNumbers[at(last)]);
    } else {
        r.lit.push_back(gap ? 1 : first);
        if (!gap) r.lit.push_back(last);
    }
}

void showScreenPage(PageRun& r, bool numberOrder) {
    core::State& c = core::state();
    PagesState& p = pagesState();
    // The page in value order shows the same values in another order and keeps this axis, so that
    // both pages can be compared.
    if (r.graphic && numberOrder) r.axis = ComputeValueAxis(r.lowest, r.highest);
    PageView v;
    v.Page = c.CurrentDrawNo;
    v.Title = core::state().HeadLines[1];
    v.OrderLine = core::state().HeadLines[4];
    v.HighestText = r.highestText;
    v.LowestText = r.lowestText;
    v.Axis = r.axis;
    QString prefix, noun, plural;
    core::GetNumberKindText(prefix, noun, plural);
    v.BottomTitle = r.partner ? core::state().HeadLines[1] : plural;
    v.Values.assign(at(r.h) + 1, 0);
    v.Labels.assign(at(r.h) + 1, 0);
    v.Cells.assign(at(r.h) + 1, QString());
    for (int j = 1; j <= r.h; ++j) {
        v.Values[at(j)] = pagesState().BarometerValues[at(j)];
        v.Labels[at(j)] = numberOrder ? static_cast<int16_t>(j) : p.RankNumbers[at(j)];
        // The grid shows the value of each number in number order, but the number holding each
        // rank in value order.
        v.Cells[at(j)] = numberOrder ? gridCellText(pagesState().BarometerValues[at(j)])
                                     : gridCellText(p.RankNumbers[at(j)]);
    }
    // The chosen number's own bar would dominate the scale.
    if (r.partner && r.graphic) {
        const int own = numberOrder ? p.PartnerNumber : 1;
        // Setting the value to the axis minimum affects the bar only; the grid cell was filled
        // before and keeps the true value.
        if (own >= 1 && own <= r.h) v.Values[at(own)] = r.axis.Minimum;
    }
    v.Highlighted = r.lit;
    v.Columns = statisticsWindow().GridColumns;
    ShowWindowPage(v, r.graphic);
    if (numberOrder) {
        ShowStatisticsTitle(r.highestText, r.lowestText);
        shell::PrintHeadLines(1, c.LineCount);
    } else {
        shell::PrintHeadLines(4, 4);
    }
    shell::ShowOutputWindow();
}

void printPage(PageRun& r, bool numberOrder) {
    core::State& c = core::state();
    shell::State& s = shell::state();
    PagesState& p = pagesState();
    // Only the page in number order starts on fresh paper; the value order goes on below it, under
    // the heading printed at the end of that page.
    if (numberOrder) newPrinterPage();
    if (failed()) return;
    if (r.graphic) {
        printBarListing(r, numberOrder);
        if (numberOrder && !failed()) newPrinterPage();
    }
    if (!numberOrder) {
        printerLine(QString());
        printerLine(centredBold(core::state().HeadLines[4]));
        printerLine(QString());
        // The grid now has to show the ranked numbers. The bar listing still reads the real values
        // from this table, so the exchange must come after it.
        for (int i = 1; i <= r.h; ++i) pagesState().BarometerValues[at(i)] = p.RankNumbers[at(i)];
    }
    for (const QString& t : {r.highestText, r.lowestText})
        if (!t.isEmpty() && !failed()) {
            // SetHeadLine changes its text argument, so it works on a copy. On pages in value
            // order both texts are empty and nothing is printed here.
            QString line = t, fill = QStringLiteral(" ");
            int16_t offset = 0;
            shell::SetHeadLine(s.CharsPerLine, line, fill, offset);
            printerLine(line);
        }
    if (!failed()) printerLine(QString());
    if (failed()) return;
    // CurrentRow takes 16-bit values: 40000 is cut to 32767 instead of wrapping round to a
    // negative number.
    for (int i = 1; i <= r.h; ++i)
        c.CurrentRow[at(i)] =
            static_cast<int16_t>(std::clamp<int32_t>(pagesState().BarometerValues[at(i)], -32768, 32767));
    printing::ShowTipsGraphic(0);
    if (numberOrder && !failed()) {
        // This is already the order line of the next page, as its bar listing follows directly and
        // prints no heading itself.
        core::state().HeadLines[4] = pageOrderLine(static_cast<int16_t>(c.CurrentDrawNo + 1));
        printerLine(centredBold(core::state().HeadLines[4]));
        printerLine(QString());
    }
}

}  // namespace

void ShowNumberStatisticsPages() {
    core::State& c = core::state();
    PagesState& p = pagesState();
    ServiceState& st = serviceState();
    PageRun r;
    r.h = std::clamp<int>(c.HighestNumber, 1, 49);
    r.partner = p.PartnerDisplay;
    r.halvo = c.HalvoSystemActive;
    r.graphic = c.GraphicViewFlag;
    r.screen = c.ScreenDeviceActive;
    p.LastRankShown = static_cast<int16_t>(r.h);
    // In a partner run rank 1 is left to the chosen number itself, so the highest value shown is
    // that of rank 2.
    p.FirstRankShown = r.partner ? 2 : 1;
    // The tables are only enlarged, never cut, so that indexes 1 to h are valid for all the pages
    // and for the saved copies taken below.
    for (auto* v : {&c.NumberFrequency, &c.NumberGap, &st.FrequencySortKeys, &st.GapSortKeys})
        if (v->size() < at(r.h) + 1) v->resize(at(r.h) + 1, 0);
    for (auto* v : {&c.FrequencyRankOrder, &c.GapRankOrder})
        if (v->size() < at(r.h) + 1) v->resize(at(r.h) + 1, 0);
    // The width includes the thousands separator: a maximum of 1234 takes five characters.
    r.valueWidth =
        r.partner ? 2
                  : static_cast<int32_t>(rt::Format(double(st.MaxFrequency), QStringLiteral("#,##0")).size());
    if (r.halvo) {
        p.StatisticsPageCount = 2;
        if (r.screen || !core::state().ScreenOutput) {
            core::state().HeadLines[3] = core::state().HeadLines[2];
            core::state().HeadLines[2] = core::state().HeadLines[1];
            systems::BuildSystemHeadline(0);
        }
    }
    // The barometer pages overwrite the tables: each display takes its own before the first page.
    AnalysisState& a = analysisState();
    a.SavedFrequency = c.NumberFrequency;
    a.SavedGap = c.NumberGap;
    c.LineCount = 4;
    c.CurrentDrawNo = 0;
    while (c.CurrentDrawNo < p.StatisticsPageCount) {
        shell::CheckUserAbort();
        if (failed()) break;
        // CurrentDrawNo serves as the page counter. The kind is taken before the increment: 0 and
        // 1 give kind 1, 2 and 3 give kind 2, 4 and 5 give kind 3. After it the counter is the
        // page number, odd for number order.
        const int16_t kind = static_cast<int16_t>(c.CurrentDrawNo / 2 + 1);
        ++c.CurrentDrawNo;
        const bool numberOrder = c.CurrentDrawNo % 2 == 1;
        core::state().HeadLines[4] = pageOrderLine(c.CurrentDrawNo);
        preparePage(r, kind, numberOrder);
        if (r.screen)
            showScreenPage(r, numberOrder);
        else
            printPage(r, numberOrder);
        if (failed()) break;
    }
}

}  // namespace numaris::statistics
