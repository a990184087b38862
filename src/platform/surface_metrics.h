#pragma once
// Text metrics shared by every surface, so that a listing laid out for the screen, the printer or a
// test recording lines up the same way.
#include <QString>

namespace numaris::platform {

// Height of one text line in twips: the font size in twips plus 15 % leading.
double lineHeightTwips(double points);
// Width of `text` in twips for a Windows font name at 96 dpi (mapped through the font table).
double textWidthTwips(const QString& windowsFont, double points, bool bold, const QString& text);

}  // namespace numaris::platform
