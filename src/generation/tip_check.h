#pragma once
// The tip check of command 5010 in the number grid: the tip entered is tested against the draw
// history (TestRowsHistorically for that one row) and the hits per win class, the stake and the win
// of the test period are written into the grid's output box XPlain, which is the output device while
// the grid is loaded. "&Prüfen" tests, "&Ausdrucken" prints, "Prüf-&Zeitraum" changes the period,
// "&Löschen" clears tip and table; a complete row is tested at once.
#include <QString>
#include <cstdint>

namespace numaris::generation {

class NumberGridController;

// The load's set-up of the tip check: the output box XPlain becomes the output device (the one
// before is kept for the unload), its metrics, the rules of the current week, the caption with the
// test period, and the empty table.
void SetUpTipCheckBox(NumberGridController& grid);
// The unload: the output device before the load comes back.
void ReleaseTipCheckBox(NumberGridController& grid);
// The view's own box replaces the one of the load; the table shown is drawn again on it.
void AttachTipCheckBox(NumberGridController& grid);

// "&Prüfen": tests the row of the current frame (at least three numbers) unless the table shown
// belongs to it already.
void CheckTipClick(NumberGridController& grid);
// "&Ausdrucken": tests first when the table is not current, then prints.
void PrintTipCheckClick(NumberGridController& grid);
// "Prüf-&Zeitraum": asks the test period; other weeks test again when three numbers are entered.
void TipCheckPeriodClick(NumberGridController& grid);
// "&Löschen": the tip and the table are cleared.
void TipCheckDeleteClick(NumberGridController& grid);
// A change of the row: the table shown no longer belongs to it; a complete row is tested at once.
void TipCheckRowChanged(NumberGridController& grid);

// The win-class table of the tip in the output device: withRules draws its column lines (the
// screen), withLine adds the stake and win line.
void ShowTipCheckTable(bool withRules, bool withLine);
// Empty counts and the table without the stake line.
void ClearTipCheckTable();
// The tip and its table as a listing on the printer ("Tipp-Zahlenvergleich (Historisch)").
void PrintTipCheck(NumberGridController& grid);

// The stake and win line of the table (without the two leading blanks).
QString TipCheckStakeLine();

}  // namespace numaris::generation
