// The week's draw in the number grid's draw entry: the drawn numbers of draw A and B, the
// extra-lottery numbers and the Superzahl of each draw, as far as the week record holds them.
#include <cmath>

#include "core/same_day_game.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/state.h"
#include "generation/number_grid.h"
#include "generation/number_grid_buttons.h"
#include "generation/number_grid_callers.h"
#include "generation/state.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::generation {

namespace {

// The number's text without the leading blank of Str.
QString numberText(double v) {
    // Going through a 64-bit integer gives plain digits; QString::number on the double itself
    // would turn 1234567 into "1.23457e+06".
    return QString::number(int64_t(std::llround(v)));
}

}  // namespace

// Works in three steps: the drawn numbers of each draw, the two extra-lottery texts, then the
// Superzahl of each draw. Outside DrawEvaluationMode nothing is touched.
void NumberGridController::LoadGridDraw() {
    if (!core::state().DrawEvaluationMode) return;
    auto& c = core::state();
    auto& d = draws::serviceState();
    const draws::DrawWeekRecord& w = d.CurrentDrawWeek;
    std::fill(c.CurrentRow.begin(), c.CurrentRow.end(), int16_t(0));
    LastDrawIndex = c.DoubleDrawGame ? 1 : 0;
    SuperzahlText = {};
    // Holding per to 1..7 keeps the index j - 1 into DrawA and DrawB within 0..6, whatever
    // NumbersPerTip says.
    const int per = std::clamp<int>(c.NumbersPerTip, 1, 7);
    // Makes draw A the current row again. It runs last because the branch for two draws moves the
    // row state to draw B while it shows that row.
    const auto resetRow = [&] {
        RowOffset = 0;
        RowEnd = int16_t(per);
        ShownGame = 1;
        systems::state().CurrentGame = 1;
        drawNo_ = 0;
        CountEnteredNumbers(*this);
    };
    bool present = core::state().DrawPresent || d.Comparison.DrawTakenFromHistory;
    if (present) {
        bool valid = true;
        for (int dr = 0; dr <= LastDrawIndex && valid; ++dr) {
            for (int j = 1; j <= per; ++j) {
                const int16_t v = dr == 0 ? w.DrawA[j - 1] : w.DrawB[j - 1];
                if (v < 1 || v > c.HighestNumber) {
                    valid = false;
                    break;
                }
                // The draws lie one after the other, counted from 1: with per = 6 draw A takes 1
                // to 6, and the first number of draw B goes to 1 + 1 * 6 = 7.
                c.CurrentRow[size_t(j + dr * per)] = v;
                PositionNumbers[size_t(j + dr * per)] = v;
            }
            if (valid) RowPresent[size_t(dr)] = true;
        }
        // One bad number in either draw discards both, including a draw A that was already copied.
        if (!valid) {
            // A number outside the range: the fields stay empty for entry.
            core::state().DrawPresent = false;
            std::fill(c.CurrentRow.begin(), c.CurrentRow.end(), int16_t(0));
            PositionNumbers.fill(0);
            RowPresent.fill(false);
        } else {
            // The flag is still set on return; myTimerTick clears it when it runs. Until then
            // fieldChanged stores a text without evaluating it.
            c.ControlsUpdating = true;
            if (LastDrawIndex == 1) {
                RowOffset = int16_t(per);
                RowEnd = int16_t(2 * per);
                drawNo_ = 1;
                EnteredCount[1] = int16_t(per);
                SetGameRange(1);
                ShowRowInFields(*this);
            }
        }
        resetRow();
    } else {
        d.TicketLotteryNumber = 0;
        d.DrawnLotteryNumber = 0;
        PositionNumbers.fill(0);
        // This return comes before the extra-number and Superzahl steps, so extraFields_ and
        // superFields_ keep their texts.
        if (core::state().TipCheckMode || !(c.PlayExtraLottery1 || c.PlayExtraLottery2)) return;
        core::TakeExtraNumbersFromSameDayGame();
    }
    if (present || core::state().DrawPresent) {
        d.TicketLotteryNumber = w.Spiel77Number;
        d.DrawnLotteryNumber = w.Super6Number;
    }
    Extra1Text.clear();
    Extra2Text.clear();
    if (c.PlayExtraLottery1 && d.TicketLotteryNumber >= 1) {
        // A number held as a numeric value has lost its leading zeros, so they are put back: with
        // a digit count of 7, 1234 is shown as 0001234.
        Extra1Text = core::ZeroPad(numberText(d.TicketLotteryNumber), c.Spiel77DigitCount);
        d.LotteryDrawPresent = true;
    }
    extraFields_[0].Text = Extra1Text;
    if (c.PlayExtraLottery2 && d.DrawnLotteryNumber != 0) {
        Extra2Text = core::ZeroPad(numberText(d.DrawnLotteryNumber), c.Super6DigitCount);
        d.LotteryNumberEntered = true;
    }
    extraFields_[1].Text = Extra2Text;
    if (core::state().SuperzahlActive) {
        for (int n = c.DoubleDrawGame ? 1 : 0; n >= 0; --n) {
            superFields_[size_t(n)].Text.clear();
            if (w.DrawMarker != draws::kDrawMarker) continue;
            const double z = n == 0 ? w.SuperzahlA : w.SuperzahlB;
            // 0 is a valid Superzahl and -1 means none. Written as a negated range, the test skips
            // NaN as well.
            if (!(z >= 0 && z <= 9)) continue;
            const QString text = numberText(z);
            SuperzahlText[size_t(n)] = text.right(1);
            // DrawnSuperzahl is counted from 1, the fields from 0: draw A (n = 0) goes to index 1,
            // draw B to index 2.
            d.DrawnSuperzahl[size_t(n + 1)] = int16_t(text.right(1).toInt());
            (n == 0 ? core::state().SuperzahlEnteredA : core::state().SuperzahlEnteredB) = true;
            superFields_[size_t(n)].Text = SuperzahlText[size_t(n)];
        }
    }
}

}  // namespace numaris::generation
