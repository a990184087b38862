#pragma once
// The drawing shared by the screen and printer surfaces: state in twips, drawing through a QPainter
// on a device with a known resolution. Metrics are those of every surface (surface_metrics.h).
#include <QFont>
#include <QPainter>

#include "platform/basic_surface.h"

namespace numaris::platform::qt {

class PainterSurface : public BasicSurface {
  public:
    void line(double x1, double y1, double x2, double y2, const QColor& color, bool box = false,
              bool filled = false) override;
    void circle(double x, double y, double r, const QColor& color, bool filled) override;
    void cls() override;

  protected:
    PainterSurface(double widthTwips, double heightTwips, const QString& font, double size)
        : BasicSurface(widthTwips, heightTwips, font, size) {}
    void drawText(const QString& run) override;
    // The painter to draw with (nullptr when the device cannot be drawn on), and device units per twip.
    virtual QPainter* painter() = 0;
    virtual double unitsPerTwip() const = 0;
    // Cls on a device: fill with the back colour. Printers have nothing to clear.
    virtual void clearDevice(const QColor& back);
    QFont deviceFont() const;
};

}  // namespace numaris::platform::qt
