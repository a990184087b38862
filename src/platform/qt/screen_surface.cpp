/*
 * Draws into an image through a painter opened on demand and lets a widget copy that image to the
 * screen. The open painter is the shared state: it is ended before the image is filled, replaced
 * or shown, and the next painter() call opens a new one with default settings.
 */
#include "platform/qt/screen_surface.h"

#include <QPaintEvent>
#include <QResizeEvent>

namespace numaris::platform::qt {

namespace {
QImage makeImage(int w, int h) {
    // An image with a zero side is null and cannot be painted on, hence at least 1 by 1.
    QImage img(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    // 96 dpi, so fonts in points get the same pixel size as in the metrics.
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    return img;
}
}  // namespace

ScreenSurface::ScreenSurface(int widthPx, int heightPx)
    : PainterSurface(widthPx * TwipsPerPixel, heightPx * TwipsPerPixel, QStringLiteral("MS Sans Serif"),
                     8.25),
      image_(makeImage(widthPx, heightPx)) {
    image_.fill(Qt::white);
}

ScreenSurface::~ScreenSurface() {
    endPaint();
}

QPainter* ScreenSurface::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::TextAntialiasing);
    }
    return painter_.get();
}

void ScreenSurface::endPaint() {
    if (painter_) painter_->end();
    painter_.reset();
}

void ScreenSurface::clearDevice(const QColor& back) {
    endPaint();
    image_.fill(back);
}

void ScreenSurface::resize(int widthPx, int heightPx) {
    if (widthPx == image_.width() && heightPx == image_.height()) return;
    endPaint();
    QImage next = makeImage(widthPx, heightPx);
    next.fill(backColor());
    {
        // The block ends this painter before the image is handed over.
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = next;
    // Uses the image's real size: a width of 0 was raised to 1 pixel and counts as TwipsPerPixel
    // twips.
    setScale(image_.width() * TwipsPerPixel, image_.height() * TwipsPerPixel);
}

void ScreenSurface::refresh() {
    // The painter must be done before the image is shown.
    endPaint();
    if (view_) view_->update();
}

SurfaceView::SurfaceView(QWidget* parent) : QWidget(parent) {
    surface_.setView(this);
    // Qt need not clear the background, because paintEvent() covers the whole exposed area with
    // the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::paintEvent(QPaintEvent* event) {
    // flush() rather than refresh(), which would request another repaint from within this one.
    surface_.flush();
    QPainter p(this);
    p.drawImage(event->rect(), surface_.image(), event->rect());
}

void SurfaceView::resizeEvent(QResizeEvent* event) {
    surface_.resize(event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

}  // namespace numaris::platform::qt
