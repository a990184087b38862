/*
 * Maps a button's name to the free function that does its work, with the grid's mode deciding
 * which names count.
 */
#include "generation/number_grid_buttons.h"

#include "generation/number_grid.h"
#include "generation/number_grid_games.h"
#include "generation/number_grid_generate.h"
#include "generation/tip_check.h"

namespace numaris::generation {

void NumberGridButtonClick(NumberGridController& grid, const QString& name) {
    // Tested before the mode, so it works in the tip check as well.
    if (name == QLatin1String("DoubleButton")) return DoubleButtonClick(grid);
    if (grid.mode() == GridMode::TipCheck) {
        // In the tip check the buttons read "&Prüfen", "&Ausdrucken" and "Prüf-&Zeitraum".
        if (name == QLatin1String("ChangeButton")) return CheckTipClick(grid);
        if (name == QLatin1String("ListButton")) return PrintTipCheckClick(grid);
        if (name == QLatin1String("GenerateButton")) return TipCheckPeriodClick(grid);
        if (name == QLatin1String("DeleteButton")) return TipCheckDeleteClick(grid);
        return;
    }
    // Outside the tip check DeleteButton, ChangeButton and ListButton end here without effect.
    if (name == QLatin1String("GenerateButton")) return GenerateButtonClick(grid);
}

}  // namespace numaris::generation
