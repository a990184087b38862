// The main window offscreen with the system pop-up of a ribbon open below it. With
// NUMARIS_SHOTS=<folder> the picture (window and pop-up) is saved as main_window_popup.png.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "core/game.h"
#include "core/game_menus.h"
#include "core/state.h"
#include "platform/surface_metrics.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "shell/ui/main_window.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/patterns.h"

namespace numaris::shell {
namespace {

// The ribbon's press ends in a Popup prompt instead of a menu on the screen, and the reply builds
// a QMenu from the prompt's lines to check its place and take the picture.
TEST(MainWindowPopup, SystemPopupOpensBelowTheRibbon) {
    test::TestPlatform tp;
    systems::InitPatternTables();
    numaris::installSlots();
    test::enterCountry(2);
    core::BuildGameMenus();
    core::SelectGameForm(1, 1);
    core::state().GameSelected = true;
    auto w = ui::createMainWindow();
    w->show();
    QApplication::processEvents();

    QToolButton* ribbon = w->ribbon(0);
    QWidget* strip = w->findChild<QWidget*>(QStringLiteral("MenuBox"));
    ASSERT_NE(strip, nullptr);
    QStringList offered;
    QPixmap shot;
    // The pop-up as the program shows it, at the prompt's place in the tool strip; closed unchosen.
    tp.interaction().expect(platform::PromptKind::Popup, [&](const platform::Prompt& p) {
        offered = p.lines;
        // The prompt gives its place in twips relative to the tool strip, so it is converted to
        // pixels first and then mapped to the screen through that strip.
        const QPoint twips = p.value.toPoint();
        const QPoint at(platform::twipsToPixels(twips.x()), platform::twipsToPixels(twips.y()));
        QMenu menu(w.get());
        for (const QString& line : p.lines) menu.addAction(line);
        const QPoint global = strip->mapToGlobal(at);
        menu.popup(global);
        QApplication::processEvents();
        const QPoint inWindow = w->mapFromGlobal(global);
        // The pop-up must start at the ribbon's lower edge or further down; two pixels of slack
        // are allowed.
        EXPECT_GE(inWindow.y(), ribbon->mapTo(w.get(), QPoint(0, ribbon->height())).y() - 2);
        // A QMenu is a window of its own and is not part of the main window's grab, so it is
        // painted in at its place.
        shot = w->grab();
        QPainter painter(&shot);
        painter.drawPixmap(inWindow, menu.grab());
        painter.end();
        menu.hide();
        return platform::Reply{};
    });
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    // sendEvent delivers at once and leaves the event with the caller, so events on the stack will
    // do.
    QApplication::sendEvent(ribbon, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ribbon, &release);
    QApplication::processEvents();

    // Only the Popup reply fills `offered`; an empty list means no prompt with lines came, and the
    // first element could not be read.
    ASSERT_FALSE(offered.isEmpty());
    EXPECT_TRUE(offered[0].startsWith(QStringLiteral("6 aus &7"))) << offered[0].toStdString();
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty()) {
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(to) + QStringLiteral("/main_window_popup.png")));
    }
}

}  // namespace
}  // namespace numaris::shell
