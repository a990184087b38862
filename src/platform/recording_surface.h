#pragma once
// A surface that keeps what was drawn: text runs and lines per page. Printer jobs in tests and
// anything that must inspect output use it.
#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/basic_surface.h"

namespace numaris::platform {

struct TextRun {
    double x = 0;
    double y = 0;
    QString text;
    bool bold = false;
    QString font;
    double size = 0;
    QColor color;
    double angle = 0;  // degrees, counter-clockwise
};

struct LineRun {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QColor color;
    bool box = false;
    bool filled = false;
    int width = 1;
    bool circle = false;  // a circle in the square (x1, y1)-(x2, y2)
};

struct RecordedPage {
    std::vector<TextRun> runs;
    std::vector<LineRun> lines;
    // The runs joined into text lines: runs with the same y, ordered by x, concatenated.
    QStringList textLines() const;
};

struct Recording {
    std::vector<RecordedPage> pages{1};
    bool ended = false;  // endDoc() was called
    int clsCount = 0;
    // All text lines of all pages, in order.
    QStringList allTextLines() const;
};

class RecordingSurface : public BasicSurface {
  public:
    // Defaults: an A4 page in twips, "Courier New" 10 pt.
    explicit RecordingSurface(double scaleWidth = 11906, double scaleHeight = 16838);

    std::shared_ptr<Recording> recording() const { return rec_; }
    const RecordedPage& page(int index) const { return rec_->pages.at(static_cast<size_t>(index)); }
    int pageCount() const { return static_cast<int>(rec_->pages.size()); }

    void line(double x1, double y1, double x2, double y2, const QColor& color, bool box = false,
              bool filled = false) override;
    void circle(double x, double y, double r, const QColor& color, bool filled) override;
    void cls() override;
    void newPage() override;
    void endDoc() override;
    double twipsPerPixelX() const override { return twipsPerPixel_; }
    void setTwipsPerPixelX(double twips) { twipsPerPixel_ = twips; }

  protected:
    void drawText(const QString& run) override;

  private:
    std::shared_ptr<Recording> rec_ = std::make_shared<Recording>();
    double twipsPerPixel_ = TwipsPerPixel;
};

}  // namespace numaris::platform
