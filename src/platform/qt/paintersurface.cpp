/*
 * Keeps the drawing state in twips and renders it through the painter of the derived class.
 * Printing and lines advance the current position whether or not a painter is available, so layout
 * does not depend on the device. Text is drawn with a Qt font, but the position advances by the
 * shared metrics.
 */
#include "platform/qt/paintersurface.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include "platform/fontmap.h"
#include "platform/surfacemetrics.h"

namespace numaris::platform::qt {

PainterSurface::PainterSurface(double widthTwips, double heightTwips, const QString& font, double size)
    : width_(widthTwips), height_(heightTwips), font_(font), size_(size) {}

QFont PainterSurface::deviceFont() const {
    QFont f(substituteFamily(font_));
    // Qt accepts only point sizes above zero, so other values fall back to 1.
    f.setPointSizeF(size_ > 0 ? size_ : 1.0);
    f.setBold(bold_);
    return f;
}

double PainterSurface::textWidth(const QString& text) const {
    return textWidthTwips(font_, size_, bold_, text);
}

double PainterSurface::textHeight(const QString&) const {
    return lineHeightTwips(size_);
}

void PainterSurface::print(const QString& text, bool newLine) {
    // The pair comes first so that CR LF counts as one break, not two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    const QStringList parts = text.split(breaks);
    QPainter* p = painter();
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (!part.isEmpty() && p) {
            const double k = unitsPerTwip();
            p->save();
            p->setFont(deviceFont());
            p->setPen(fore_);
            // Print places the top of the text at CurrentY; Qt draws at the baseline.
            const QFontMetricsF fm(p->font(), p->device());
            p->drawText(QPointF(x_ * k, y_ * k + fm.ascent()), part);
            p->restore();
        }
        // With newLine false, "AB\nC" leaves the position one line lower, behind the C. Empty text
        // with newLine true still has one empty part, so it just moves down a line.
        if (i < parts.size() - 1 || newLine) {
            x_ = 0;
            y_ += textHeight();
        } else {
            // Uses textWidth() rather than the painter's font metrics, so columns line up the same
            // on each device.
            x_ += textWidth(part);
        }
    }
}

void PainterSurface::line(double x1, double y1, double x2, double y2, const QColor& color, bool box,
                          bool filled) {
    if (QPainter* p = painter()) {
        const double k = unitsPerTwip();
        p->save();
        // DrawWidth is in screen pixels.
        QPen pen(color, drawWidth_ * TwipsPerPixel * k);
        pen.setCapStyle(Qt::SquareCap);
        p->setPen(pen);
        if (box) {
            // Normalised because the second corner may lie above or left of the first.
            const QRectF r = QRectF(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k)).normalized();
            if (filled) p->fillRect(r, color);
            p->drawRect(r);
        } else {
            p->drawLine(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
        }
        p->restore();
    }
    x_ = x2;
    y_ = y2;
}

void PainterSurface::cls() {
    // The base clearDevice() paints nothing, so without an override only the position is reset.
    clearDevice(back_);
    x_ = 0;
    y_ = 0;
}

void PainterSurface::clearDevice(const QColor&) {}

}  // namespace numaris::platform::qt
