#pragma once
// The state of the tip and result listings (formats, numeric listing, graphic grids, their marks
// and blinking); part of printing::State. TableStartColumn, TipLabelWidth, HitRowsShown and
// PerformanceTableLayout are the shell's (shell/state_paging.h), the grid size is gridLayout().
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace numaris::printing {

// The geometry of a drawn number grid (twips), kept per play form for redraws.
struct GridGeometry {
    double GridLeft = 0, GridRight = 0, GridTop = 0, GridBottom = 0;
    double GridCellSize = 0, GridLabelWidth = 0, BlockWidth = 0;
    double LabelLineHeight = 0, CaptionHeight = 0, GridStartY = 0, AfterGridY = 0;
    int16_t GridLineColumns = 0, GridLineRows = 0;
    double GridHeight = 0, MarkInset = 0, MarkSize = 0;
    int16_t CellColumnsTotal = 0;
    bool valid = false;
};

// One blinking mark: grid row (negative for a legend mark), cell column, cell code, output box.
struct BlinkMark {
    int16_t row = 0, column = 0, code = 0, box = 0;
};

// The win-class table's layout, kept between rows and rebuilt with the heads.
struct WinClassTableLayout {
    QString ClassRow, HitsRow, RuleRow, SeparatorRow;
    QString BorderRow;  // SeparatorRow with its borders, also where they print as blanks
    int16_t ColumnCount = 0, FirstClass = 1;
    QString ExtraColumns, ExtraRule, ExtraHead1, ExtraHead2;
    int16_t ExtraWidth = 0;
    QString LineTail, RowRule, TopRule;
    QString TotalsLabel = QStringLiteral("Gesamt");
    bool StakeShown = false;
    // Written for the rows and the rules.
    QString TableBoldOn, TableBoldOff, PrinterTableIndent, StatisticsRuleLine;
    int16_t CountCellWidth = 5;
    int16_t TableRightColumn = 0, TableEndColumn = 0;
    int16_t PreviousRowIndex = 0;
    QString CountTextFormat, SharesFormat;
    QString WorkText;
    // The columns of the separators in a printed line, for the lines drawn on the screen.
    QString ScreenRuleMarks;
};

struct ListingState {
    // Table modes (SetTableModeFlags).
    bool StandardGamesTable = false, AnalysisTable = false, TicketTableMode = false;
    bool OwnOrAnalysisTable = false, ShowRowHitCount = false;
    int16_t CurrentTableColumn = 41;
    bool TipBlockOpened = false;
    int16_t ScratchIndex = 0;
    // The numeric listing.
    QString RowLabelText;
    QString TableIndent;
    int16_t ArrowWidth = 0;
    int16_t NumbersPerLine = 13;
    bool TwoTipsPerLine = false;
    bool GridDrawnFlag = false;
    bool StatisticsShares = false;  // the performance table lists count and share per category
    bool TableHeadPending = false;  // the win-class table prints its heads before the next row
    WinClassTableLayout WinTable;

    // The graphic grids.
    bool LinearGridActive = false;
    int16_t GridRowRemainder = 0, GridRowGap = 0;
    bool PaddedGame = false;
    int16_t CellWidth = 1;
    QString LegendText;
    std::array<int16_t, 7> LegendPositions{};  // 1..6
    int16_t LegendIndent = 0;
    double LegendLeft = 0, LegendMarkInset = 0, LegendMarkSize = 0;
    std::array<QString, 16> GridRowLabels{};                   // 1..15
    std::array<std::array<QString, 3>, 16> GameNumberTexts{};  // game 1..15, line 1..2
    bool GameNumberLinesShown = false;
    int16_t NormalGamesShown = 0, SystemGamesShown = 0;
    GridGeometry NormalGrid, SystemGrid;  // per play form
    // Cell states [column][row] of the two play forms (code last drawn; 0 = empty).
    std::vector<std::array<int16_t, 17>> NormalCellStates, SystemCellStates;
    // Mark drawing.
    double MarkTopY = 0, RuleLineY = 0, CurrentMarkInset = 0, CurrentMarkSize = 0;
    bool BlinkEligible = false;
    int16_t CellIndex = 0;
    std::vector<BlinkMark> BlinkMarks;  // BlinkMarkCount in shell::state()
    double PanelCharWidth = 0;
};

}  // namespace numaris::printing
