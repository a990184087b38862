#pragma once
// The number grid's single-number fields: the drawn numbers of the extra lotteries (Spiel77Feld(0)
// for extra lottery 1, Spiel77Feld(1) for extra lottery 2) and the Superzahl of each draw
// (SuperFeld(0), SuperFeld(1)): entering and leaving them, the length check with its message and
// where each number is stored; and the editor's entry areas.
#include <QString>
#include <cstdint>

namespace numaris::generation {

class NumberGridController;

struct GridExtraState {
    int16_t LotteryKind = 0;  // 1 extra lottery 1, 2 extra lottery 2, 3/4 Superzahl of draw A/B
    int16_t LotteryDigitCount = 7;
    bool SkipOkGotFocus = false;
};

void Spiel77FeldGotFocus(NumberGridController& grid, int index);
void Spiel77FeldLostFocus(NumberGridController& grid, int index);
void SuperFeldGotFocus(NumberGridController& grid, int index);
void SuperFeldLostFocus(NumberGridController& grid, int index);
void Spiel77FrameClick(NumberGridController& grid);
void SuperFrameClick(NumberGridController& grid);
void OkButtonGotFocus(NumberGridController& grid);

// Makes `field` the focused control of its area; refused when the row left is incomplete.
void EnterFieldArea(NumberGridController& grid, const QString& field, const QString& panel, bool first,
                    bool& refused);
// The row check when the number fields or the grid are left.
void CheckBeforeLeaving(NumberGridController& grid, bool& refused);
// The length check of an extra-lottery or Superzahl field and the storing of its number.
void CheckExtraField(NumberGridController& grid, const QString& field, bool& error, const QString& oldText);
void TakeExtraNumber(NumberGridController& grid, const QString& text, const QString& oldText,
                     const QString& field, int32_t distance, bool& error);
void LeaveFocusArea(NumberGridController& grid);
void ActivateExtraFields(NumberGridController& grid);
void ResetSuperFieldColors(NumberGridController& grid);

// OK in draw entry: a missing Superzahl or extra-lottery number is checked in its field (false:
// the dialog stays).
bool ValidateExtraFields(NumberGridController& grid);

}  // namespace numaris::generation
