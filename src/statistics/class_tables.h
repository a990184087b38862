#pragma once
// The ruled text tables of the analyses on every device: a line carries "|" where a column rule
// goes; on the screen and on printers driven through Windows the marks print as blanks and the
// rules are drawn as lines, on character printers they stay characters and the head rule is made of
// the CP437 box bytes, sent unconverted. The table of a value per number and class, and the class
// tables of a draw range (ten-groups, grid rows, Mehrlinge, end digits, edges, odd and even, sums and
// Superzahl, or the top payouts per expectation class).
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace numaris::statistics {

struct ClassTableState {
    QString CenterIndent;
    std::array<int32_t, 31> TableColumnX{};  // 1..30, 0-terminated
    int16_t TableColumnCount = 0;
    int32_t TableLastColumnX = 0;
    int32_t ClassTableTopY = 0;
};
ClassTableState& classTableState();
void resetClassTableState();

// A value per (number, class); the numbers run to HighestNumber + 1 for a total column.
using NumberClassArray = std::function<int32_t(int number, int cls)>;

// Row labels: " <0,20 " .. " <0,40 ", ">=0,40 ", " Gesamt " (bold on a printer).
QString GetExpectClassLabel(int16_t k);
// "Niedrig ", "Mittel  ", "Hoch    " for class k in steps of `step` (bold on a printer).
QString GetGroupRatingLabel(int16_t k, int16_t step);
// "Klasse #", or blanks as wide in the Mehrling analysis and the statistics display.
QString GetClassColumnHead();
// Numbers of a block of the number table and the blocks of 1..last.
int16_t numbersPerBlock();

void MeasureTableColumns(QString& line, int16_t indent);
void DrawTableColumnRules(const QString& line);
void PrintTableHeadRule(QString& line, const QString& lead, int16_t indent);
void HideTableBars(QString& line);
void PrintCentredTitle(int16_t linesNeeded, int16_t headCount, int16_t count, int16_t firstHead);
void PrintClassTableHead(int16_t leadWidth, int16_t totalWidth, int16_t first, int16_t last,
                         const QString& leadText, const QString& totalText);
void PrintNumberClassRow(const QString& label, int16_t first, int16_t last, int16_t cls,
                         const NumberClassArray& array);
void PrintNumberClassTable(const NumberClassArray& array, bool totalsRow, int16_t lastNumber,
                           int16_t lastClass, int16_t step, bool totalColumn, int16_t headIndex);
void PrintNumberClassTables(int16_t classes, int16_t perClass);
void PrintMehrlingTable(const QString& firstColumnText, int16_t perClass);
void FormatMinMaxTopPayout(QString& text);
void GetMinMaxPayoutTitle(QString& text);

}  // namespace numaris::statistics
