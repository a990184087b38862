/*
 * Draws text, lines, boxes and circles given in twips, scaling them by unitsPerTwip() onto the
 * painter the derived class supplies. Position, colours and font come from the base class. Each
 * drawing call saves and restores the painter, so its pen, brush and rotation do not leak into the
 * next.
 */
#include "platform/qt/painter_surface.h"

#include <QFontMetricsF>

#include "platform/font_map.h"

namespace numaris::platform::qt {

QFont PainterSurface::deviceFont() const {
    return windowsFont(fontName(), fontSize(), fontBold());
}

void PainterSurface::drawText(const QString& run) {
    QPainter* p = painter();
    if (!p) return;
    const double k = unitsPerTwip();
    p->save();
    p->setFont(deviceFont());
    p->setPen(foreColor());
    // Print places the top of the text at CurrentY; Qt draws at the baseline.
    const QFontMetricsF fm(p->font(), p->device());
    // Moving the origin before turning makes the text rotate about its own top left corner, not
    // about that of the page.
    p->translate(currentX() * k, currentY() * k);
    // Qt turns clockwise on a page whose y grows downwards.
    if (fontAngle() != 0) p->rotate(-fontAngle());
    // The ascent was measured for the painter's device, so it is not multiplied by k.
    p->drawText(QPointF(0, fm.ascent()), run);
    p->restore();
}

void PainterSurface::line(double x1, double y1, double x2, double y2, const QColor& color, bool box,
                          bool filled) {
    if (QPainter* p = painter()) {
        const double k = unitsPerTwip();
        p->save();
        // DrawWidth is in screen pixels.
        QPen pen(color, drawWidth() * TwipsPerPixel * k);
        pen.setCapStyle(Qt::SquareCap);
        p->setPen(pen);
        if (box) {
            // Corners may come in either order: (300,200) to (100,50) becomes a box at (100,50),
            // 200 wide and 150 high before scaling.
            const QRectF r = QRectF(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k)).normalized();
            if (filled) p->fillRect(r, color);
            p->drawRect(r);
        } else {
            p->drawLine(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
        }
        p->restore();
    }
    // The position moves even without a painter, so later relative output stays in place.
    moveTo(x2, y2);
}

void PainterSurface::circle(double x, double y, double r, const QColor& color, bool filled) {
    if (QPainter* p = painter()) {
        const double k = unitsPerTwip();
        p->save();
        p->setPen(QPen(color, drawWidth() * TwipsPerPixel * k));
        p->setBrush(filled ? QBrush(color) : QBrush(Qt::NoBrush));
        p->drawEllipse(QPointF(x * k, y * k), r * k, r * k);
        p->restore();
    }
}

void PainterSurface::cls() {
    clearDevice(backColor());
    moveTo(0, 0);
}

void PainterSurface::clearDevice(const QColor&) {}

}  // namespace numaris::platform::qt
