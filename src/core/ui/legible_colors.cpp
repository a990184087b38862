/*
 * Compares colours by luminance and replaces a background that gives its text too little contrast.
 */
#include "core/ui/legible_colors.h"

#include <algorithm>
#include <cmath>

namespace numaris::core::ui {

namespace {

// Undoes the sRGB gamma per channel before weighting, because luminance adds up linearly.
double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

constexpr double kReadable = 4.5;

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleBackground(const QColor& text, const QColor& background) {
    if (contrastRatio(text, background) >= kReadable) return background;
    const QColor black(Qt::black), white(Qt::white);
    // Pure red has luminance 0.2126, about 5.25 against black and 4.0 against white, so black
    // wins; a tie also gives black.
    return contrastRatio(text, black) >= contrastRatio(text, white) ? black : white;
}

}  // namespace numaris::core::ui
