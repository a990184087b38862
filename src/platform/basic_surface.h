#pragma once
// The state every surface keeps (scale, cursor, colours, font) and the Print cursor rules; the
// concrete surfaces only draw.
#include <QColor>
#include <QString>

#include "platform/surface.h"

namespace numaris::platform {

class BasicSurface : public Surface {
  public:
    double scaleWidth() const override { return width_; }
    double scaleHeight() const override { return height_; }
    double currentX() const override { return x_; }
    double currentY() const override { return y_; }
    void setCurrentX(double x) override { x_ = x; }
    void setCurrentY(double y) override { y_ = y; }
    // Embedded line breaks end the line as a separate Print would.
    void print(const QString& text, bool newLine = true) override;
    double textWidth(const QString& text) const override;
    double textHeight(const QString& text = QStringLiteral("X")) const override;
    void setForeColor(const QColor& c) override { fore_ = c; }
    QColor foreColor() const override { return fore_; }
    void setBackColor(const QColor& c) override { back_ = c; }
    QColor backColor() const override { return back_; }
    void setDrawWidth(int pixels) override { drawWidth_ = pixels < 1 ? 1 : pixels; }
    void setFontName(const QString& name) override { font_ = name; }
    QString fontName() const override { return font_; }
    void setFontSize(double points) override { size_ = points; }
    double fontSize() const override { return size_; }
    void setFontBold(bool bold) override { bold_ = bold; }
    bool fontBold() const override { return bold_; }
    void setFontAngle(double degrees) override { angle_ = degrees; }
    double fontAngle() const override { return angle_; }

  protected:
    BasicSurface(double widthTwips, double heightTwips, const QString& font, double size)
        : width_(widthTwips), height_(heightTwips), font_(font), size_(size) {}
    // Draws one run of text without line breaks at (CurrentX, CurrentY).
    virtual void drawText(const QString& run) = 0;
    void setScale(double widthTwips, double heightTwips) {
        width_ = widthTwips;
        height_ = heightTwips;
    }
    // Line and Cls leave the cursor where these put it.
    void moveTo(double x, double y) {
        x_ = x;
        y_ = y;
    }
    int drawWidth() const { return drawWidth_; }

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
    double angle_ = 0;
};

}  // namespace numaris::platform
