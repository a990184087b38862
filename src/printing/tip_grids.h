#pragma once
// The graphic tip grids: the games of the current ticket as number grids laid out like the boxes of
// a lottery slip, with the drawn numbers merged into them, drawn on the screen and Windows printers
// and built from code page 437 box characters on a character printer.
#include <QString>
#include <cstdint>
#include <vector>

namespace numaris::printing {

// One cell of a game's grid: the number and its kind code (0 tip, 100 drawn, 200 and 250 hit, 300,
// 400 and 500 Zusatzzahl drawn, hit, hit that raised the class).
struct GridCell {
    int16_t number = 0;
    int16_t code = 0;
    int16_t value() const { return static_cast<int16_t>(number + code); }
};
// The cells of game `game` in ascending order; withHits merges the draw (CurrentRow) into them.
std::vector<GridCell> MergedCells(int game, bool withHits);
// The number of a cell value: mod 100, and mod 50 again above 50.
int16_t CellNumber(int16_t value);

// Draws the grids of all games of the current ticket on the current output device.
void ShowTipsGraphic(int16_t withHits);
// The geometry, lines, captions, number lines and row labels of the grid on a graphic device.
void DrawNumberGrid(int16_t games, int16_t step, bool numberLines, int16_t labelChars, bool captions);
// The games shown: GamesPerTicket, one more (cleared) when they do not fill the last block.
void PadGamesToBlock(int16_t& count);
// One rule line of a character-printer grid: per block the cell piece GridColumns times (the gap
// piece for the cells missing from a partial last row when partialRow is set), the last character
// dropped in block grids, the blocks joined by `junction`, framed by left and right.
QString BuildGridRuleLine(const QString& left, const QString& right, const QString& cellPiece,
                          const QString& junction, const QString& gapPiece, int16_t blocks, bool partialRow);
// The tens and units digits of from..to, one per `spacing` characters.
void BuildNumberRuler(int16_t spacing, QString& tens, QString& units, int16_t from, int16_t to);
// The two ruler lines of the linear layout (into MessageLines 1 and 2 when print is 0).
void PrintNumberRuler(const QString& lineStart, bool wide, bool print, int16_t from, int16_t to);
// The label left of grid row `row`.
void FormatGridRowLabel(int16_t row, QString& text);

// The legend text with the marks of the device (blanks on graphic devices) and LegendPositions.
QString BuildLegendText(bool graphic);

}  // namespace numaris::printing
