/*
 * Draws the frameless splash window and runs the start-up sequence behind it. runStartup() hands
 * RunStartup a set of hooks for showing the splash, processing events and setting the wait cursor,
 * then hides the window and returns the result. Painting also calls OnStartupPaint, so the window
 * works as a paint hook whenever it is repainted.
 */
#include "core/ui/startup_window.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>

#include "platform/font_map.h"
#include "platform/surface_metrics.h"

namespace numaris::core::ui {

namespace {
int px(int twips) {
    return platform::twipsToPixels(twips);
}
}  // namespace

StartupWindow::StartupWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Startup"));
    setFixedSize(px(6045), px(3075));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 224));  // &H00E0FFFF
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(platform::windowsFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("StartImage"));
    image_->setGeometry(px(180), px(225), px(480), px(480));
    image_->setScaledContents(true);
    image_->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(px(480), px(480)));
    image_->hide();
}

void StartupWindow::showCentred() {
    // Without a primary screen the window is shown where it is.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    image_->show();
    show();
}

StartupResult StartupWindow::runStartup() {
    StartupHooks hooks;
    hooks.showSplash = [this] { showCentred(); };
    hooks.processEvents = [] { QCoreApplication::processEvents(); };
    // Override cursors are stacked, so each one set needs its own restore. The flag lets repeated
    // calls of the hook set only one, which the single restore below takes off again.
    bool busy = false;
    hooks.busyCursor = [&busy] {
        if (busy) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busy = true;
    };
    const StartupResult result = RunStartup(hooks);
    if (busy) QApplication::restoreOverrideCursor();
    hide();
    return result;
}

void StartupWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    OnStartupPaint();
}

}  // namespace numaris::core::ui
