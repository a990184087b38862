#pragma once
// The screen surface: a backing image that a SurfaceView widget shows. Drawing goes into the image;
// refresh() repaints the widget.
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/qt/painter_surface.h"

namespace numaris::platform::qt {

class ScreenSurface : public PainterSurface {
  public:
    // Size in pixels; "MS Sans Serif" 8.25 pt like a fresh picture box.
    explicit ScreenSurface(int widthPx = 640, int heightPx = 480);
    ~ScreenSurface() override;
    const QImage& image() const { return image_; }
    // Keeps what was drawn in the part that stays; new parts get the back colour.
    void resize(int widthPx, int heightPx);
    void setView(QWidget* view) { view_ = view; }
    void refresh() override;
    // Finishes pending drawing so the image is complete (no repaint).
    void flush() { endPaint(); }

  protected:
    QPainter* painter() override;
    double unitsPerTwip() const override { return 1.0 / TwipsPerPixel; }
    void clearDevice(const QColor& back) override;

  private:
    void endPaint();
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    QPointer<QWidget> view_;
};

// A widget that shows a screen surface and resizes it with itself.
class SurfaceView : public QWidget {
  public:
    explicit SurfaceView(QWidget* parent = nullptr);
    ScreenSurface& surface() { return surface_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    ScreenSurface surface_;
};

}  // namespace numaris::platform::qt
