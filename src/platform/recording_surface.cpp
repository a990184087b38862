#include "platform/recording_surface.h"

#include <algorithm>
#include <map>
#include <vector>

namespace numaris::platform {

QStringList RecordedPage::textLines() const {
    std::map<double, std::vector<const TextRun*>> rows;
    for (const TextRun& r : runs) rows[r.y].push_back(&r);
    QStringList out;
    for (auto& [y, row] : rows) {
        std::stable_sort(row.begin(), row.end(),
                         [](const TextRun* a, const TextRun* b) { return a->x < b->x; });
        QString line;
        std::vector<double> at;  // the x of each character of the line
        double end = 0;
        for (const TextRun* r : row) {
            const qsizetype n = r->text.size();
            const double step = n > 0 ? r->width / double(n) : 0;
            qsizetype from = line.size();
            if (!line.isEmpty() && step > 0 && r->x < end - step / 2) {
                from = std::lower_bound(at.begin(), at.end(), r->x - step / 2) - at.begin();
            }
            for (qsizetype i = 0; i < n; ++i) {
                const qsizetype pos = from + i;
                const double x = r->x + double(i) * step;
                if (pos < line.size()) {
                    line[pos] = r->text[i];
                    at[size_t(pos)] = x;
                } else {
                    line += r->text[i];
                    at.push_back(x);
                }
            }
            end = std::max(end, r->x + r->width);
        }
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
    rec_->pages.back().runs.push_back(TextRun{currentX(), currentY(), run, fontBold(), fontName(), fontSize(),
                                              foreColor(), fontAngle(), textWidth(run)});
}

void RecordingSurface::line(double x1, double y1, double x2, double y2, const QColor& color, bool box,
                            bool filled) {
    rec_->pages.back().lines.push_back(LineRun{x1, y1, x2, y2, color, box, filled, drawWidth()});
    moveTo(x2, y2);
}

void RecordingSurface::circle(double x, double y, double r, const QColor& color, bool filled) {
    LineRun run{x - r, y - r, x + r, y + r, color, true, filled, drawWidth()};
    run.circle = true;
    rec_->pages.back().lines.push_back(run);
}

void RecordingSurface::cls() {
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
