#pragma once
// The drawing shared by the screen and printer surfaces: state in twips, drawing through a QPainter
// on a device with a known resolution. Metrics are those of every surface (surfacemetrics.h).
#include <QFont>
#include <QPainter>

#include "platform/surface.h"

namespace numaris::platform::qt {

class PainterSurface : public Surface {
  public:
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
    void setDrawWidth(int pixels) override { drawWidth_ = pixels < 1 ? 1 : pixels; }
    void setFontName(const QString& name) override { font_ = name; }
    QString fontName() const override { return font_; }
    void setFontSize(double points) override { size_ = points; }
    double fontSize() const override { return size_; }
    void setFontBold(bool bold) override { bold_ = bold; }
    bool fontBold() const override { return bold_; }

  protected:
    PainterSurface(double widthTwips, double heightTwips, const QString& font, double size);
    // The painter to draw with (nullptr when the device cannot be drawn on), and device units per twip.
    virtual QPainter* painter() = 0;
    virtual double unitsPerTwip() const = 0;
    // Cls on a device: fill with the back colour. Printers have nothing to clear.
    virtual void clearDevice(const QColor& back);
    void setScale(double widthTwips, double heightTwips) {
        width_ = widthTwips;
        height_ = heightTwips;
    }
    QColor backColor() const { return back_; }
    QFont deviceFont() const;

  private:
    double width_;
    double height_;
    double x_ = 0;
    double y_ = 0;
    QColor fore_ = Qt::black;
    QColor back_ = Qt::white;
    int drawWidth_ = 1;
    QString font_;
    double size_;
    bool bold_ = false;
};

}  // namespace numaris::platform::qt
