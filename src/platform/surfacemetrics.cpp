#include "platform/surfacemetrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include "platform/fontmap.h"
#include "platform/surface.h"

namespace numaris::platform {

double lineHeightTwips(double points) { return points * 20.0 * 1.15; }

double textWidthTwips(const QString& windowsFont, double points, bool bold, const QString& text) {
    if (text.isEmpty()) return 0.0;
    // A 96-dpi paint device, so the widths do not depend on the screen the program runs on.
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        return img;
    }();
    QFont font(substituteFamily(windowsFont));
    font.setPointSizeF(points > 0 ? points : 1.0);
    font.setBold(bold);
    const QFontMetricsF fm(font, &device);
    return fm.horizontalAdvance(text) * TwipsPerPixel;
}

}  // namespace numaris::platform
