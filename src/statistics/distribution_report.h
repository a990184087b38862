#pragma once
// The distribution report (command 5013): the draws of a chosen period analysed, eighteen tables of
// percentages on the screen, the printer and in "VERTEILG.TXT", then the filter values derived and
// saved. The same run without a listing computes the filter values for the filter code.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace numaris::statistics {

// The layout of one table: title, cell width w, columns first..last, rows (1 unless row labels are
// given), labels and the values by row and column.
struct DistributionTable {
    QString Title;
    int Width = 7;
    int First = 1, Last = 1;
    int Rows = 1;
    std::array<QString, 11> ColumnLabels;
    std::array<QString, 10> RowLabels;       // 1..Rows, only for tables with rows
    std::vector<std::vector<float>> Values;  // [row 1..Rows - 1][column first..last], index from 0
};

// The tables of the last analysis, 1..18 (index 0 unused).
std::vector<DistributionTable> DistributionTables();
// The share line after table 17 (lowEven) or 18.
QString DistributionShareLine(bool lowEven);

// withOutput: command 5013; false: the run of RecomputeFilterBasis (period dialog, no listing, no
// text file). ContinueFlag ends clear when the user cancels or breaks off; then nothing is saved.
void RunDistributionAnalysis(bool withOutput = true);
// Prints one table as number `tableNumber` + 1 (which it counts on) on the current device; with
// `toFile` also into the text of the report.
void PrintDistributionTable(int16_t& tableNumber, const DistributionTable& table, bool toFile);
// Asks whether to show the file in the editor and opens it in the desktop's viewer on "Ja".
void OfferEditorView(const QString& path);
// "VERTEILG.TXT" in the data folder.
QString DistributionTextPath();

}  // namespace numaris::statistics
