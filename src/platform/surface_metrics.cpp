#include "platform/surface_metrics.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <cmath>

#include "platform/font_map.h"
#include "platform/platform.h"
#include "platform/surface.h"

namespace numaris::platform {

namespace {
bool canMeasure(const QString& windowsName) {
    if (!QGuiApplication::instance()) return false;
    const Fonts* fonts = installed() ? get().fonts : nullptr;
    return !fonts || fonts->has(windowsName);
}
}  // namespace

double lineHeightTwips(double points) {
    return points * 20.0 * 1.15;
}

double textWidthTwips(const QString& windowsName, double points, bool bold, const QString& text) {
    if (text.isEmpty()) return 0.0;
    if (!canMeasure(windowsName)) return text.size() * points * 20.0 * 0.55;
    // Measured on a large unhinted face and scaled linearly, as a printer driver does: a face at the
    // small size itself would be rounded to whole pixels.
    constexpr int kReferencePixels = 1000;
    QFont font = windowsFont(windowsName, 1, bold);
    font.setPixelSize(kReferencePixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::ForceOutline);
    const QFontMetricsF fm(font);
    const double pixels = (points > 0 ? points : 1.0) * 96.0 / 72.0;
    return fm.horizontalAdvance(text) * pixels / kReferencePixels * TwipsPerPixel;
}

int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

int pixelsToTwips(int pixels) {
    return pixels * TwipsPerPixel;
}

}  // namespace numaris::platform
