#pragma once
// The screen output window's own procedures: the buffer of screen lines kept for redrawing and
// blinking, the repaint policy, clearing, the page index and the arrow-button box of a page wait.
#include <QString>
#include <cstdint>

namespace numaris::shell {

// Appends a line to ScreenLineBuffer (an empty text is not stored).
void AddOutputLine(const QString& text, int16_t x, int16_t y, bool marked, int32_t colour);
// Draws record `index` again (0: into the head line).
void DrawOutputLine(int16_t index, bool inHighlight, bool final);
void StartBlinkTimer(bool flag);
// Run by the Paint events and by a message window's repaint.
void RepaintOutputPage();
void ClearOutputBox();
void ClearRestOfBox();
void ResetOutputList();
// Shows the navigation buttons of a page wait.
void LayoutArrowBox();

}  // namespace numaris::shell
