#pragma once
// "Spiel&form" of the number grid outside the own systems: the rows shown are stored, the main
// window's game-form menu pops up at the mouse, and the grid goes on with the numbers of the game
// chosen. A game of another row width closes the editor with ListRequest and DialogRestartRequest,
// so that its caller loads it anew.

namespace numaris::generation {

class NumberGridController;

// The pop-up offers the game forms the main window's menu shows up to the Glücksspirale, with
// their game types and systems; a form taken alone is its normal game. No choice, or the same game
// again, leaves the editor as it was.
void SpielFormMenu(NumberGridController& grid);

}  // namespace numaris::generation
