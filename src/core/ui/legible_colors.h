#pragma once
// Text keeps the colour the settings give it; where its background would make it hard to read, the
// background changes instead.
#include <QColor>

namespace numaris::core::ui {

// Contrast ratio of two colours by their relative luminance (1 for equal colours, 21 black/white).
double contrastRatio(const QColor& a, const QColor& b);

// `background` when `text` reads well on it (a ratio of at least 4.5), else black or white,
// whichever `text` reads better on.
QColor legibleBackground(const QColor& text, const QColor& background);

}  // namespace numaris::core::ui
