/*
 * Appends what is drawn to the last page of a shared Recording, so output can be inspected
 * afterwards, even once the surface is gone. A text run takes font, colour and position from the
 * base surface at the moment of the call; later changes leave it as it is. newPage() adds the page
 * that later calls fill.
 */
#include "platform/recording_surface.h"

#include <algorithm>
#include <map>

namespace numaris::platform {

QStringList RecordedPage::textLines() const {
    // The key is the exact y, so runs at 100 and 100.5 form two lines; the map's order gives
    // ascending y.
    std::map<double, std::vector<const TextRun*>> rows;
    for (const TextRun& r : runs) rows[r.y].push_back(&r);
    QStringList out;
    for (auto& [y, row] : rows) {
        std::stable_sort(row.begin(), row.end(),
                         [](const TextRun* a, const TextRun* b) { return a->x < b->x; });
        QString line;
        for (const TextRun* r : row) line += r->text;
        out << line;
    }
    return out;
}

QStringList Recording::allTextLines() const {
    QStringList out;
    for (const RecordedPage& p : pages) out << p.textLines();
    return out;
}

RecordingSurface::RecordingSurface(double scaleWidth, double scaleHeight)
    : BasicSurface(scaleWidth, scaleHeight, QStringLiteral("Courier New"), 10) {}

void RecordingSurface::drawText(const QString& run) {
    rec_->pages.back().runs.push_back(
        TextRun{currentX(), currentY(), run, fontBold(), fontName(), fontSize(), foreColor(), fontAngle()});
}

void RecordingSurface::line(double x1, double y1, double x2, double y2, const QColor& color, bool box,
                            bool filled) {
    rec_->pages.back().lines.push_back(LineRun{x1, y1, x2, y2, color, box, filled, drawWidth()});
    moveTo(x2, y2);
}

void RecordingSurface::circle(double x, double y, double r, const QColor& color, bool filled) {
    // Stored as the enclosing square: centre (100, 100) with r 20 becomes (80, 80)-(120, 120).
    LineRun run{x - r, y - r, x + r, y + r, color, true, filled, drawWidth()};
    run.circle = true;
    rec_->pages.back().lines.push_back(run);
}

void RecordingSurface::cls() {
    // Earlier pages keep their content.
    rec_->pages.back() = RecordedPage{};
    ++rec_->clsCount;
    moveTo(0, 0);
}

void RecordingSurface::newPage() {
    rec_->pages.emplace_back();
    moveTo(0, 0);
}

void RecordingSurface::endDoc() {
    rec_->ended = true;
}

}  // namespace numaris::platform
