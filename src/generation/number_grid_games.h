#pragma once
// The number grid's games and rows: moving from one game (standard games) or row (own systems) to
// another, the row shown taken over first and the next one shown with the fewest changes of the
// crosses; the game number in SpielFeld; the duplicate search of "&Dubletten" and the hand-over of
// the selection numbers to an analysis ("&Hist. Analyse").
#include <QString>
#include <cstdint>

namespace numaris::generation {

class NumberGridController;

// Shows the row of CurrentGame after taking over the row shown; stay = the move was refused.
void ShowGame(NumberGridController& grid, bool& stay);
// Takes over the row shown (drawOrSystem: the rows are a draw's or an own system's); clear erases
// the crosses that the next row does not share. ContinueFlag 0 when the row is incomplete.
void TakeShownRow(NumberGridController& grid, bool clear, bool drawOrSystem);
// Steps CurrentGame by -1, 0 (bounds only) or +1, with wrap-around; an own system without declared
// row count grows by a row.
void StepGame(NumberGridController& grid, int step);
// The Change handler of SpielFeld.
void SpielFeldChange(NumberGridController& grid);
// Enter in SpielFeld: the typed game number is taken.
void CommitGameNumber(NumberGridController& grid);
void ShowRow(NumberGridController& grid, bool& stay);
void CommitShownGame(NumberGridController& grid, bool& stay);
// Reports the invalid numbers `text` of an own-system row once.
void ReportInvalidRowNumbers(NumberGridController& grid, const QString& text);
// SpielFeld = CurrentGame; skipChange: its Change handler does nothing for it.
void ShowGameNumber(NumberGridController& grid, bool skipChange = false);
// SpielText(1) = " von " & Format(count, "#,##0").
void ShowGameCount(NumberGridController& grid, int64_t count);
void SaveRow(NumberGridController& grid);
void RestoreSavedRow(NumberGridController& grid);
// The Click handler of DoubleButton: "&Dubletten" or, for selection numbers, "&Hist. Analyse".
void DoubleButtonClick(NumberGridController& grid);

}  // namespace numaris::generation
