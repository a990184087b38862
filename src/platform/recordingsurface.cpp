/*
 * Keeps its own cursor, font and colours and appends text runs and lines to the last page of a
 * shared Recording. print() stores a run at the cursor and then moves the cursor by the text's
 * width or one line height, so the font set before a print decides where the next one starts.
 */
#include "platform/recordingsurface.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>

#include "platform/surfacemetrics.h"

namespace numaris::platform {

QStringList RecordedPage::textLines() const {
    // Runs share a line only when their y is exactly equal; a blank line leaves no run and so does
    // not appear.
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
    : width_(scaleWidth), height_(scaleHeight) {}

void RecordingSurface::print(const QString& text, bool newLine) {
    // An embedded line break ends the line as a separate Print would.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    // For "a\r\nb" with newLine false, "a" is stored at the cursor, "b" at x 0 one line lower, and
    // the cursor ends behind "b". An empty text gives one empty part, which stores no run but
    // still moves down when newLine is true.
    const QStringList parts = text.split(breaks);
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const bool last = i == parts.size() - 1;
        if (!part.isEmpty()) {
            rec_->pages.back().runs.push_back(TextRun{x_, y_, part, bold_, font_, size_, fore_});
        }
        if (!last || newLine) {
            x_ = 0;
            y_ += textHeight();
        } else {
            x_ += textWidth(part);
        }
    }
}

void RecordingSurface::line(double x1, double y1, double x2, double y2, const QColor& color, bool box,
                            bool filled) {
    rec_->pages.back().lines.push_back(LineRun{x1, y1, x2, y2, color, box, filled, drawWidth_});
    x_ = x2;
    y_ = y2;
}

void RecordingSurface::cls() {
    rec_->pages.back() = RecordedPage{};
    ++rec_->clsCount;
    x_ = 0;
    y_ = 0;
}

double RecordingSurface::textWidth(const QString& text) const {
    return textWidthTwips(font_, size_, bold_, text);
}

double RecordingSurface::textHeight(const QString&) const {
    return lineHeightTwips(size_);
}

void RecordingSurface::newPage() {
    rec_->pages.emplace_back();
    x_ = 0;
    y_ = 0;
}

void RecordingSurface::endDoc() {
    rec_->ended = true;
}

}  // namespace numaris::platform
