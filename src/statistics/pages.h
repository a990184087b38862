#pragma once
// What the number statistics pages compute before they are drawn or printed: the values of a page
// in number or value order with their summary texts, the barometer, the grid cell texts, the bar
// lines of a character printer and the graph's value axis.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace numaris::statistics {

struct PagesState {
    int16_t StatisticsPageCount = 6;
    int16_t PercentDecimals = 3;  // decimals of the percentages in the bar listing
    int16_t FirstRankShown = 1, LastRankShown = 49;
    // What the page shows, 1-based: by number on odd pages, in falling order on even pages;
    // RankNumbers are the numbers of its ranks. The graph's explanation reads them too.
    std::vector<int32_t> BarometerValues;
    std::vector<int16_t> RankNumbers;
    bool PartnerDisplay = false;
    int16_t PartnerNumber = 0;  // the chosen number of the partner display
};
PagesState& pagesState();
void resetPagesState();

// Value kind of page p (1 frequency, 2 gap, 3 barometer) and whether it is in number order.
inline int16_t pageKind(int16_t page) {
    return static_cast<int16_t>((page + 1) / 2);
}
inline bool pageInNumberOrder(int16_t page) {
    return page % 2 == 1;
}

// Fills BarometerValues and RankNumbers; on odd pages equal keys go in ascending number order
// first, and highest / lowest with their texts come from ranks FirstRankShown and LastRankShown.
void PreparePageValues(int16_t kind, bool numberOrder, int32_t& highest, int32_t& lowest,
                       const std::vector<int32_t>& values, const std::vector<int32_t>& sortKeys,
                       std::vector<int16_t>& rankOrder, QString& highestText, QString& lowestText);
// Larger the longer a number is missing and the less often it was drawn.
int32_t barometerValue(int32_t savedGap, int32_t averageFrequency, int32_t savedFrequency);
// A grid cell: the value, "---" for 0.
QString gridCellText(int32_t value);
// Head lines 1 and 4 of page p of the general statistics.
QString pageTitle(int16_t page);
QString pageOrderLine(int16_t page);

// One line of the bar listing on a character printer (code page 437, the box characters sent raw):
// text then the bar within `lineWidth` characters. `rank` is shown on even pages (0 = none).
struct BarLine {
    int16_t rank = 0;
    int16_t number = 0;
    int32_t value = 0;
    bool withMal = true;
    bool withPercent = true;
    int32_t drawCount = 0;  // percent base
    int16_t percentDecimals = 3;
    int32_t valueWidth = 3;
};
QByteArray barListingLine(const BarLine& line, int32_t lowest, int32_t highest, int32_t lineWidth);
// The text before the bar.
QString barListingText(const BarLine& line);
// Where a bar lies in an area of `area` characters: the zero axis at `offset` (0 without negative
// values), the bar from `start` for `length` characters; whole characters on a character printer.
struct BarShape {
    double offset = 0, start = 0, length = 0;
    bool negative = false;
};
BarShape barShape(int32_t value, int32_t lowest, int32_t highest, double area, bool wholeCharacters);

struct ValueAxis {
    int32_t Minimum = 0, Maximum = 0, Step = 0, Ticks = 0;
};

// The graph's value axis for values from lowest to highest: steps of 5, 10, ... until the ticks fit
// (11 when the values change sign, else 10); an axis maximum of 10 or less has that many ticks.
ValueAxis ComputeValueAxis(int32_t lowest, int32_t highest);

// One screen page of the frequency or gap values as the statistics window shows it: a bar per
// number (graphic view) or the number grid.
struct PageView {
    int16_t Page = 1;
    QString Title, HighestText, LowestText, OrderLine, BottomTitle;
    std::vector<int32_t> Values;   // 1-based: the bar of position j
    std::vector<int16_t> Labels;   // 1-based: the number a bar or cell position stands for
    std::vector<QString> Cells;    // 1-based grid texts
    std::vector<int> Highlighted;  // grid positions in the focus colours
    ValueAxis Axis;
    int16_t Columns = 7;
};
// Page 1..4 (frequency, gap; number order on odd pages) from NumberFrequency / NumberGap, the sort
// orders sorted first. The axis of an even page is that of the page before it.
PageView MakeNumberPage(int16_t page);

// Pages 1..StatisticsPageCount on the current output device: in the statistics window with a page
// wait each (OpenStatisticsWindow first), or on the printer as bar listing and number grid. Abbrechen
// at a wait or a break ends the display with ContinueFlag cleared.
void ShowNumberStatisticsPages();

}  // namespace numaris::statistics
