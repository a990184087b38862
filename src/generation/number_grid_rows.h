#pragma once
// The number grid's row editing: how a number enters and leaves the row of the current draw frame,
// the order of the row, the crosses on the grid cells, the checks of typed numbers and of
// incomplete rows with their messages, and what follows when a row becomes complete.
#include <QString>
#include <array>
#include <cstdint>

namespace numaris::generation {

class NumberGridController;

// The cross of a chosen number: the two diagonals of half the cell, drawn with this pen width.
inline constexpr int kCrossPenWidth = 2;

// The row state of the editor, kept while it is loaded (the controller holds it as `Rows`).
struct GridRowState {
    // CrossedNumbers(n): the cell of n carries a cross, in CrossColor(n).
    std::array<bool, 51> CrossedNumbers{};
    std::array<int32_t, 51> CrossColor{};
    // The back colour of each cell; 0 = PanelBackColor (not highlighted).
    std::array<int32_t, 51> CellBackColor{};
    // Every cross drawn or erased (the cells the screen paints again).
    int32_t CrossChanges = 0;
    // The marks of the shown row were drawn since it was loaded and not edited since.
    bool CrossesDrawn = false;
    bool ZusatzEntered = false;
    bool TipAnalysed = false;
    bool AnalysisRunning = false;
    // Entry goes on in the number fields of the next game.
    bool AdvanceFlag = false;
    // The lock notice of a guarantee system was shown for this action.
    bool LockedNotice = false;
    // The call comes from a field handler; TypedNumber: from the check of a typed number.
    bool MarkFromField = false, TypedNumber = false;
    // The grid is the entry area by choice; the focus goes back after the row message.
    bool GraphicEntry = false, RefocusAfterMessage = false;
    // The OK mouse flag (an empty row counts as incomplete), the field and frame mouse flags.
    bool OkMouse = false, FieldMouse = false, FrameMouse = false;
    // The rows are being stored (set by the storing operations).
    bool StoringRows = false;
    int16_t DrawUnderTest = 0;

    // Games and rows: the row of the game to come, the row kept during a duplicate search.
    std::array<int16_t, 50> RowBuffer{}, SavedRow{};
    // Own systems: the row shown was read without invalid numbers, or they were reported.
    bool RowValid = true;
    QString InvalidText;
    // SpielFeld is stepping; it should get the focus; a typed number is taken (Enter).
    bool GameStepping = false, GameFocusWanted = false, GameTaken = false;
    bool DuplicateSearch = false;
    // "&Hist. Analyse" hid the editor: the caller analyses the selection numbers.
    bool SelectionAnalysisRequested = false;
};

// The Click handler of Vzahl(n - 1): adds n to the row or takes it out. fromField: a field handler
// calls (MarkFromField).
void VzahlClick(NumberGridController& grid, int n, bool fromField);
// The Click handler of Vorzugzahl(n - 1): the preferred flag of n toggles with its cross.
void VorzugzahlClick(NumberGridController& grid, int n);
// Draws or erases the cross of n (position within the row for its colour).
void DrawNumberMark(NumberGridController& grid, int n, bool on, int position, bool fromCheckBox = false);
void MarkRowOnGrid(NumberGridController& grid, bool on);
// Sorts (with SortSelection) and closes the gaps of the current row; PositionNumbers follow.
void CompactRow(NumberGridController& grid);
// The numbers of the current frame's row into its number fields.
void ShowRowInFields(NumberGridController& grid);
// EnteredCount and ZusatzEntered of the current frame.
void CountEnteredNumbers(NumberGridController& grid);
// Erases the row: crosses, numbers, fields, counts.
void ClearDisplay(NumberGridController& grid);
// The check of the text typed into number field `index`; -1 on error (the message was shown).
int16_t CheckTypedNumber(NumberGridController& grid, int index);
void HighlightCell(NumberGridController& grid, int position, bool on);
// -1 when the row of frame DrawUnderTest is incomplete (the message is armed).
int16_t CheckRowIncomplete(NumberGridController& grid);
// Shows MessageLines(1) below the first empty field after the current event.
void ArmRowMessage(NumberGridController& grid);
// The Click handler of VorzugFrameNumeric(frame).
void VorzugFrameNumericClick(NumberGridController& grid, int16_t frame);
void ActivateGraphicGrid(NumberGridController& grid);
void FocusNextNumberField(NumberGridController& grid);
void HighlightNumberFrame(NumberGridController& grid);
// "Garantie-Systeme können nicht geändert werden!" ("HINWEIS"), then the focus to SpielFeld.
void ShowGuaranteeLockedNotice(NumberGridController& grid);

}  // namespace numaris::generation
