/*
 * Turns the statistics per number into what a page shows: ordered values, titles, bar texts, bar
 * shapes and the value axis. PreparePageValues works on the shared PagesState and must run in
 * number order first, because the value order reuses the rank numbers, highest and lowest value of
 * that call. For a character printer, barListingText comes before barShape, since the length of
 * the text decides how much room the bar has. MakeNumberPage runs the same steps for one page on
 * its own and returns it as a PageView.
 */
#include "statistics/pages.h"

#include <algorithm>
#include <cmath>

#include "core/state.h"
#include "runtime/code_page.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "statistics/store.h"

namespace numaris::statistics {

namespace {

// Upper limit in characters for a bar and for the zero offset, however wide the line is.
constexpr int kMaxBarBody = 60;
// These are code page 850 values, so they are added as bytes after the text has been converted and
// must not be converted again.
constexpr char kBarBody = static_cast<char>(205);   // ═
constexpr char kBarRight = static_cast<char>(198);  // ╞
constexpr char kBarLeft = static_cast<char>(181);   // ╡
constexpr char kZeroBar = static_cast<char>(179);   // │

}  // namespace

PagesState& pagesState() {
    static PagesState s;
    return s;
}

void resetPagesState() {
    pagesState() = PagesState{};
}

// In value order the sort keys are already the values by rank, so they are copied and the call
// returns without touching highest, lowest, the texts or RankNumbers. In number order the ties are
// arranged first, then values and ranks are taken over.
void PreparePageValues(int16_t /*kind*/, bool numberOrder, int32_t& highest, int32_t& lowest,
                       const std::vector<int32_t>& values, const std::vector<int32_t>& sortKeys,
                       std::vector<int16_t>& rankOrder, QString& highestText, QString& lowestText) {
    PagesState& p = pagesState();
    std::vector<int32_t>& shown = pagesState().BarometerValues;
    const int h = std::clamp<int>(core::state().HighestNumber, 1, 49);
    shown.assign(static_cast<size_t>(h) + 1, 0);
    p.RankNumbers.resize(static_cast<size_t>(h) + 1, 0);
    // An entry beyond the end of a table counts as 0, so short tables are no error.
    const auto at = [](const auto& v, int i) {
        return static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : 0;
    };
    if (!numberOrder) {
        for (int i = 1; i <= h; ++i) shown[static_cast<size_t>(i)] = at(sortKeys, i);
        return;
    }
    if (rankOrder.size() < static_cast<size_t>(h) + 1) rankOrder.resize(static_cast<size_t>(h) + 1, 0);
    // Ties are put in order only when the keys cover all the numbers; otherwise the rank order is
    // used as it stands.
    if (sortKeys.size() >= static_cast<size_t>(h) + 1) OrderTiesByNumber(sortKeys, rankOrder, 1, h);
    for (int i = 1; i <= h; ++i) {
        shown[static_cast<size_t>(i)] = at(values, i);
        p.RankNumbers[static_cast<size_t>(i)] = rankOrder[static_cast<size_t>(i)];
    }
    const int first = std::clamp<int>(p.FirstRankShown, 1, h);
    const int last = std::clamp<int>(p.LastRankShown, 1, h);
    // The limits come from the shown ranks. With FirstRankShown at 2 the value of rank 1 does not
    // enter the highest value.
    highest = at(sortKeys, first);
    lowest = at(sortKeys, last);
    const auto text = [&](const QString& label, int32_t value, int rank) {
        return label + rt::Format(double(value), QStringLiteral("#,##0")) + QStringLiteral(" ") +
               QStringLiteral(" (") + QStringLiteral("Zahl") + rt::Str(rankOrder[static_cast<size_t>(rank)]) +
               u')';
    };
    highestText = text(QString::fromUtf8("Höchstwert: "), highest, first);
    lowestText = text(QStringLiteral("Tieftswert: "), lowest, last);
}

// A long gap raises the weight, an above-average frequency lowers it. Gap 0, average 120 and
// frequency 130 give -10, so bars and axis have to cope with values below zero.
int32_t barometerValue(int32_t savedGap, int32_t averageFrequency, int32_t savedFrequency) {
    return savedGap + averageFrequency - savedFrequency;
}

QString gridCellText(int32_t value) {
    return value == 0 ? QStringLiteral("---") : QString::number(value);
}

QString pageTitle(int16_t page) {
    switch (pageKind(page)) {
        case 1:
            return QString::fromUtf8("Häufigkeit in der die Zahlen ") + QStringLiteral("insgesamt") +
                   QStringLiteral(" gezogen wurden");
        case 2:
            return QString::fromUtf8("Häufigkeit in der die Zahlen ") +
                   QStringLiteral("hintereinander nicht") + QStringLiteral(" gezogen wurden");
        default:
            return QStringLiteral("Zahlenbarometer (Ziehungsgewicht)");
    }
}

QString pageOrderLine(int16_t page) {
    return QStringLiteral("(In der Reihenfolge der ") +
           (pageInNumberOrder(page) ? QStringLiteral("Zahlen") : QString::fromUtf8("Häufigkeit")) + u')';
}

QString barListingText(const BarLine& line) {
    QString text;
    // Rank 0 stands for a page in number order and leaves the rank out.
    if (line.rank > 0) text += QString::number(line.rank).rightJustified(2) + QStringLiteral(": ");
    text += QStringLiteral("Zahl") + u' ' + QString::number(line.number).rightJustified(2) +
            QStringLiteral(": ") +
            rt::Format(double(line.value), QStringLiteral("#,##0")).rightJustified(line.valueWidth) + u' ';
    if (line.withMal) text += QStringLiteral("mal");
    // The test of the draw count also keeps the division from a zero. 125 out of 1000 draws with
    // two decimals gives 12.50; the sign is dropped.
    if (line.withPercent && line.drawCount > 0)
        text +=
            QStringLiteral(" =") +
            rt::Format(std::abs(double(line.value) / double(line.drawCount) * 100.0),
                       QStringLiteral("##0.") + QString(std::clamp<int>(line.percentDecimals, 0, 9), u'0')) +
            u'%';
    return text + u' ';
}

// Scales a value to the room available. The 1 added to the span keeps it above zero when all
// values are equal. With lowest 10, highest 29 and 40 characters, the value 19 gets 9 / 20 * 40 =
// 18 characters, and the lowest value gets none.
BarShape barShape(int32_t value, int32_t lowest, int32_t highest, double area, bool wholeCharacters) {
    const double span = double(highest - lowest + 1);
    const auto cells = [&](double amount) {
        const double n = std::min<double>(kMaxBarBody, amount / span * area);
        return wholeCharacters ? std::floor(n) : n;
    };
    BarShape b;
    if (lowest >= 0) {
        b.length = std::max(0.0, cells(double(value - lowest)));
        return b;
    }
    // Below zero the bars part at the offset. With lowest -5, highest 14 and 40 characters the
    // offset is 10; 8 runs from 10 over 16 characters, -3 from 4 over 6.
    b.offset = cells(double(-lowest));
    if (value >= 0) {
        b.start = b.offset;
        b.length = cells(double(value));
    } else {
        // Limiting the length to the offset keeps the start from going negative.
        b.length = std::min(b.offset, cells(double(-value)));
        b.start = b.offset - b.length;
        b.negative = true;
    }
    return b;
}

QByteArray barListingLine(const BarLine& line, int32_t lowest, int32_t highest, int32_t lineWidth) {
    const QString text = barListingText(line);
    QByteArray out = rt::toCp850(text);
    const int32_t area = std::max<int32_t>(0, lineWidth - static_cast<int32_t>(text.size()));
    const BarShape b = barShape(line.value, lowest, highest, area, true);
    const auto n = [](double v) { return static_cast<qsizetype>(v); };
    if (lowest >= 0) {
        if (b.length <= 0) return out + kZeroBar;
        return out + kBarRight + QByteArray(n(b.length), kBarBody);
    }
    // The sign of the value decides here, not the bar length, so a value too small for a whole
    // character still shows its side. In all three cases the axis character stands in column
    // b.offset after the text.
    if (line.value > 0)
        return out + QByteArray(n(b.offset), ' ') + kBarRight + QByteArray(n(b.length), kBarBody);
    if (line.value == 0) return out + QByteArray(n(b.offset), ' ') + kZeroBar;
    return out + QByteArray(n(b.start), ' ') + QByteArray(n(b.length), kBarBody) + kBarLeft;
}

// Raises the step by 5 until the ticks fit, with one more allowed when the range crosses zero. For
// 32 to 118, step 5 gives 30 to 120 and 18 ticks, too many; step 10 gives 91 / 10 = 9.
ValueAxis ComputeValueAxis(int32_t lowest, int32_t highest) {
    const int32_t limit = (lowest < 0) != (highest < 0) ? 11 : 10;
    ValueAxis a;
    do {
        a.Step += 5;
        // Integer division cuts towards zero, so a step is taken off first: -12 at step 5 becomes
        // -17 and then -15, which lies below the value.
        const int32_t low = lowest < 0 ? lowest - a.Step : lowest;
        a.Minimum = (low / a.Step) * a.Step;
        a.Maximum = ((highest + a.Step) / a.Step) * a.Step;
        a.Ticks = (a.Maximum - a.Minimum + 1) / a.Step;
    } while (a.Ticks > limit);
    // A small axis gets one tick per unit instead: a maximum of 5 gives 5 ticks.
    if (a.Maximum <= 10 && a.Maximum > 0) a.Ticks = a.Maximum;
    return a;
}

PageView MakeNumberPage(int16_t page) {
    auto& c = core::state();
    auto& st = serviceState();
    PagesState& p = pagesState();
    const int h = std::clamp<int>(c.HighestNumber, 1, 49);
    p.LastRankShown = static_cast<int16_t>(h);
    SortNumbersByStatistics();
    PageView v;
    v.Page = page;
    const bool gap = pageKind(page) == 2;
    int32_t highest = 0, lowest = 0;
    // The values and their texts come from the page in number order; the page in value order keeps
    // that page's axis.
    PreparePageValues(pageKind(page), true, highest, lowest, gap ? c.NumberGap : c.NumberFrequency,
                      gap ? st.GapSortKeys : st.FrequencySortKeys,
                      gap ? c.GapRankOrder : c.FrequencyRankOrder, v.HighestText, v.LowestText);
    // A copy is needed, because the second call below refills BarometerValues in value order.
    const std::vector<int32_t> byNumber = pagesState().BarometerValues;
    const std::vector<int16_t> ranks = p.RankNumbers;
    v.Axis = ComputeValueAxis(lowest, highest);
    const bool numberOrder = pageInNumberOrder(page);
    if (!numberOrder) {
        PreparePageValues(pageKind(page), false, highest, lowest, byNumber,
                          gap ? st.GapSortKeys : st.FrequencySortKeys,
                          gap ? c.GapRankOrder : c.FrequencyRankOrder, v.HighestText, v.LowestText);
        v.HighestText.clear();
        v.LowestText.clear();
    }
    v.Title = pageTitle(page);
    v.OrderLine = pageOrderLine(page);
    v.BottomTitle = QStringLiteral("Lottozahlen");
    v.Values.assign(static_cast<size_t>(h) + 1, 0);
    v.Labels.assign(static_cast<size_t>(h) + 1, 0);
    v.Cells.assign(static_cast<size_t>(h) + 1, QString());
    for (int j = 1; j <= h; ++j) {
        const size_t k = static_cast<size_t>(j);
        v.Values[k] = pagesState().BarometerValues[k];
        v.Labels[k] = numberOrder ? static_cast<int16_t>(j) : ranks[k];
        v.Cells[k] = numberOrder ? gridCellText(byNumber[k]) : QString::number(ranks[k]);
    }
    // In number order the cell index is the number itself, so the ranks are looked up; in value
    // order the first and last cells are the extremes. Gap pages mark only the highest.
    if (numberOrder) {
        v.Highlighted = {ranks[1]};
        if (!gap) v.Highlighted.push_back(ranks[static_cast<size_t>(h)]);
    } else {
        v.Highlighted = {1};
        if (!gap) v.Highlighted.push_back(h);
    }
    return v;
}

}  // namespace numaris::statistics
