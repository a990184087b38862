#pragma once
// Every dialog places itself between the head line and the status bar of the current output form
// (shell PlaceDialog) when it is shown.
class QWidget;

namespace numaris::shell::ui {

// Moves `dialog` (its frame size as it will be shown) to the place PlaceDialog gives.
void placeDialog(QWidget* dialog);

}  // namespace numaris::shell::ui
