#pragma once
// Metrics shared by every surface and window, so that a listing laid out for the screen, the printer
// or a test recording lines up the same way, and a window drawn from twips lands on the same pixels.
#include <QString>

namespace numaris::platform {

// Height of one text line in twips: the font size in twips plus 15 % leading.
double lineHeightTwips(double points);
// Width of `text` in twips for a Windows font name at 96 dpi (mapped through the font table).
// Without the font (the catalogue lacks it, or no GUI is running) an even 0.55 em per character,
// so layouts still work and do not depend on whatever face Qt would fall back to.
double textWidthTwips(const QString& windowsName, double points, bool bold, const QString& text);
// Screen pixels for a length in twips (TwipsPerPixel at 96 dpi), rounded to the nearest pixel.
int twipsToPixels(double twips);
// Twips for a length in screen pixels (a window's place kept in the form's units).
int pixelsToTwips(int pixels);

}  // namespace numaris::platform
