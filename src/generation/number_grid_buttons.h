#pragma once
#include <QString>

namespace numaris::generation {

class NumberGridController;

// The Click of the grid's buttons that the controller does not handle itself: "&Dubletten"
// (DoubleButtonClick, number_grid_games.h), "&Generieren" (GenerateButtonClick) and the tip check's
// buttons (tip_check.h). Any other name does nothing.
void NumberGridButtonClick(NumberGridController& grid, const QString& name);

}  // namespace numaris::generation
