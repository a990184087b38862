#pragma once
// A drawing surface in twips, as picture boxes and the printer object offer it.
#include <QColor>
#include <QString>

namespace numaris::platform {

constexpr int TwipsPerPixel = 15;  // at 96 dpi

class Surface {
  public:
    virtual ~Surface() = default;

    virtual double scaleWidth() const = 0;   // twips
    virtual double scaleHeight() const = 0;  // twips
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;

    // Print text at (CurrentX, CurrentY). With newLine, CurrentX returns to 0 and CurrentY moves one
    // line height down; without it, CurrentX moves behind the text (Print "x";).
    virtual void print(const QString& text, bool newLine = true) = 0;
    // Line from (x1, y1) to (x2, y2); with box a rectangle, filled when filled is set.
    virtual void line(double x1, double y1, double x2, double y2, const QColor& color, bool box = false,
                      bool filled = false) = 0;
    // Circle around (x, y) with radius r (Circle of the picture boxes), filled in the colour when
    // filled is set. Surfaces without curves draw the enclosing square.
    virtual void circle(double x, double y, double r, const QColor& color, bool filled) {
        line(x - r, y - r, x + r, y + r, color, true, filled);
    }
    virtual void cls() = 0;
    virtual double textWidth(const QString& text) const = 0;
    virtual double textHeight(const QString& text = QStringLiteral("X")) const = 0;

    virtual void setForeColor(const QColor& c) = 0;
    virtual QColor foreColor() const = 0;
    virtual void setBackColor(const QColor& c) = 0;
    virtual QColor backColor() const { return Qt::white; }
    virtual void setDrawWidth(int pixels) = 0;
    // Font by its Windows name ("Courier New", "MS Sans Serif", ...); mapped through the font catalogue.
    virtual void setFontName(const QString& name) = 0;
    virtual QString fontName() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual double fontSize() const = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual bool fontBold() const = 0;
    // Direction of printed text in degrees, counter-clockwise around its top-left corner (the slip
    // font's escapement): 180 prints upside down, running to the left. Surfaces that cannot turn
    // text print it level.
    virtual void setFontAngle(double degrees) { (void)degrees; }
    virtual double fontAngle() const { return 0; }

    // Printer surfaces: start a new page / finish the document. Screen surfaces ignore them.
    virtual void newPage() {}
    virtual void endDoc() {}
    // Shows what was drawn (screen surfaces repaint their widget).
    virtual void refresh() {}
    // Printer surfaces: the printer error (24, 27, 57, 68, 71) of the operations since the last call,
    // 0 when they went through; the call clears it.
    virtual int takePrinterError() { return 0; }
    // Twips per device pixel (TwipsPerPixelX of the printer object).
    virtual double twipsPerPixelX() const { return TwipsPerPixel; }
};

}  // namespace numaris::platform
