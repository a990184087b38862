#include "platform/surface_metrics.h"

#include <QFont>
#include <QFontMetricsF>

#include "platform/font_map.h"
#include "platform/surface.h"

namespace numaris::platform {

double lineHeightTwips(double points) {
    return points * 20.0 * 1.15;
}

double textWidthTwips(const QString& windowsFont, double points, bool bold, const QString& text) {
    if (text.isEmpty()) return 0.0;
    // Measured on a large unhinted face and scaled linearly, as a printer driver does: a face at the
    // small size itself would be rounded to whole pixels.
    constexpr int kReferencePixels = 1000;
    QFont font(substituteFamily(windowsFont));
    font.setPixelSize(kReferencePixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::ForceOutline);
    const QFontMetricsF fm(font);
    const double pixels = (points > 0 ? points : 1.0) * 96.0 / 72.0;
    return fm.horizontalAdvance(text) * pixels / kReferencePixels * TwipsPerPixel;
}

}  // namespace numaris::platform
