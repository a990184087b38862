/*
 * Splits printed text at line breaks, leaves the drawing to the concrete surface and moves the
 * shared cursor by the measured sizes.
 */
#include "platform/basic_surface.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/surface_metrics.h"

namespace numaris::platform {

void BasicSurface::print(const QString& text, bool newLine) {
    // CR LF comes first so that the pair counts as one break, not two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    const QStringList parts = text.split(breaks);
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (!part.isEmpty()) drawText(part);
        // Empty pieces still advance: "A\n" without newLine ends at x 0, one line down.
        if (i < parts.size() - 1 || newLine) {
            x_ = 0;
            y_ += textHeight();
        } else {
            x_ += textWidth(part);
        }
    }
}

double BasicSurface::textWidth(const QString& text) const {
    return textWidthTwips(font_, size_, bold_, text);
}

double BasicSurface::textHeight(const QString&) const {
    return lineHeightTwips(size_);
}

}  // namespace numaris::platform
