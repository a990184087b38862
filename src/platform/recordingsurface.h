#pragma once
// A surface that keeps what was drawn: text runs and lines per page. Printer jobs in tests and
// anything that must inspect output use it.
#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/surface.h"

namespace numaris::platform {

struct TextRun {
    double x = 0;
    double y = 0;
    QString text;
    bool bold = false;
    QString font;
    double size = 0;
    QColor color;
};

struct LineRun {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QColor color;
    bool box = false;
    bool filled = false;
    int width = 1;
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

class RecordingSurface : public Surface {
  public:
    // Defaults: an A4 page in twips, "Courier New" 10 pt.
    explicit RecordingSurface(double scaleWidth = 11906, double scaleHeight = 16838);

    std::shared_ptr<Recording> recording() const { return rec_; }
    const RecordedPage& page(int index) const { return rec_->pages.at(static_cast<size_t>(index)); }
    int pageCount() const { return static_cast<int>(rec_->pages.size()); }

    double scaleWidth() const override { return width_; }
    double scaleHeight() const override { return height_; }
    double currentX() const override { return x_; }
    double currentY() const override { return y_; }
    void setCurrentX(double x) override { x_ = x; }
    void setCurrentY(double y) override { y_ = y; }
    void print(const QString& text, bool newLine = true) override;
    void line(double x1, double y1, double x2, double y2, const QColor& color, bool box = false,
              bool filled = false) override;
    void cls() override;
    double textWidth(const QString& text) const override;
    double textHeight(const QString& text = QStringLiteral("X")) const override;
    void setForeColor(const QColor& c) override { fore_ = c; }
    QColor foreColor() const override { return fore_; }
    void setBackColor(const QColor& c) override { back_ = c; }
    QColor backColor() const { return back_; }
    void setDrawWidth(int pixels) override { drawWidth_ = pixels; }
    void setFontName(const QString& name) override { font_ = name; }
    QString fontName() const override { return font_; }
    void setFontSize(double points) override { size_ = points; }
    double fontSize() const override { return size_; }
    void setFontBold(bool bold) override { bold_ = bold; }
    bool fontBold() const override { return bold_; }
    void newPage() override;
    void endDoc() override;

  private:
    std::shared_ptr<Recording> rec_ = std::make_shared<Recording>();
    double width_;
    double height_;
    double x_ = 0;
    double y_ = 0;
    QColor fore_ = Qt::black;
    QColor back_ = Qt::white;
    int drawWidth_ = 1;
    QString font_ = QStringLiteral("Courier New");
    double size_ = 10;
    bool bold_ = false;
};

}  // namespace numaris::platform
