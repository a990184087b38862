// The statistics window as an output level in the real output window: a waiting graph page and a
// grid page with the drag image. With NUMARIS_SCREENSHOT=<file.png> the pages are saved beside it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "core/state.h"
#include "shell/navigation.h"
#include "shell/output_levels.h"
#include "shell/state.h"
#include "shell/ui/output_window.h"
#include "statistics/graphics_form.h"
#include "statistics/pages.h"
#include "statistics/statistics_window.h"
#include "statistics/store.h"
#include "statistics/ui/graphics_window.h"
#include "support/synthetic_listing.h"
#include "support/test_platform.h"

using namespace numaris;

namespace {

// Saves a picture only when NUMARIS_SCREENSHOT is set, with the suffix placed before the extension
// so that several pages can share one base name.
void shot(QWidget* w, const char* suffix) {
    if (!qEnvironmentVariableIsSet("NUMARIS_SCREENSHOT")) return;
    QString path = qEnvironmentVariable("NUMARIS_SCREENSHOT");
    if (path.endsWith(".png")) path.chop(4);
    EXPECT_TRUE(w->grab().save(path + QString::fromLatin1(suffix) + ".png"));
}

// For a move, Qt expects no causing button, only the held ones in the buttons argument; press and
// release name the left button as the cause. Callers pass the buttons still held after the event,
// so a release gets NoButton.
void send(QWidget* w, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Plain pointers that own nothing. Either stays null when the window or its view was not found, so
// tests assert both before use.
struct Opened {
    shell::ui::OutputWindow* window = nullptr;
    statistics::ui::StatisticsView* view = nullptr;
};

// Brings the shared state, the output window and the statistics window to the point where
// ShowNumberStatisticsPages() can run. The order matters: numbers are filled before they are
// sorted, and the views are installed before any window is opened.
Opened openStatistics(bool graphic) {
    core::State& c = core::state();
    c.HighestNumber = 49;
    c.NumberFrequency.assign(50, 0);
    c.NumberGap.assign(50, 0);
    for (int i = 1; i <= 49; ++i) {
        // The formula gives values from 400 to 489, for example 400 + 53 for number 1 and 400 +
        // 106 % 90 = 416 for number 2. MaxFrequency below is the upper end of that range.
        c.NumberFrequency[static_cast<size_t>(i)] = 400 + (i * 53) % 90;
        c.NumberGap[static_cast<size_t>(i)] = (i * 11) % 31;
    }
    c.NumberFrequency[13] = 0;
    statistics::serviceState().MaxFrequency = 489;
    statistics::SortNumbersByStatistics();
    shell::ui::installOutputWindows();
    statistics::ui::installGraphicsFormView();
    core::state().StatisticsCommand = true;
    core::state().StatisticsGroup = true;  // as the Statistik menu sets it
    core::state().CommandTitle = QStringLiteral("Ziehungsstatistik");
    shell::OpenOutputWindow(QString(), -1, 0);
    c.TitleLine = QStringLiteral("Ziehungsstatistik anzeigen");
    c.GraphicViewFlag = graphic;
    c.LineCount = 4;
    statistics::OpenStatisticsWindow();
    c.ControlsUpdating = false;
    c.ContinueFlag = -1;
    Opened o;
    o.window = static_cast<shell::ui::OutputWindow*>(statistics::state().GraphicsForm->view.get());
    // Looked up by object name, and only if the form has a window. The static_cast does no type
    // check, so the name must belong to a StatisticsView.
    if (o.window)
        o.view = static_cast<statistics::ui::StatisticsView*>(
            o.window->findChild<QObject*>(QStringLiteral("StatisticsView")));
    return o;
}

}  // namespace

TEST(StatisticsWindowView, AWaitingGraphPageExplainsTheBarPressed) {
    test::TestPlatform tp;
    const Opened o = openStatistics(true);
    ASSERT_TRUE(o.window && o.view);
    EXPECT_EQ(o.window->objectName(), QStringLiteral("GraphicsForm"));
    bool checked = false;
    // The handler is registered first and runs later, inside ShowNumberStatisticsPages(), while
    // the page waits. The checked flag proves that it ran; otherwise its expectations could be
    // skipped unnoticed.
    tp.interaction().expect(platform::PromptKind::PageWait, [&](const platform::Prompt& p) {
        QApplication::processEvents();
        EXPECT_TRUE(o.window->isVisible());
        EXPECT_TRUE(o.view->graph()->isVisible());
        EXPECT_TRUE(o.view->titleBox()->isVisible());
        EXPECT_TRUE(o.window->arrowBox()->isVisible());
        EXPECT_GT(o.view->graph()->height(), 100);
        statistics::ui::BarGraph* g = o.view->graph();
        // Press and release are sent separately, because the explanation is visible only while the
        // button is held.
        send(g, QEvent::MouseButtonPress, g->barCentre(17), Qt::LeftButton);
        EXPECT_TRUE(core::state().StatusTextBuffer.startsWith(QStringLiteral("Aktuelle Zahl: 17 ")))
            << core::state().StatusTextBuffer.toStdString();
        EXPECT_TRUE(statistics::state().GraphicsForm->XPlain.visible);
        send(g, QEvent::MouseButtonRelease, g->barCentre(17), Qt::NoButton);
        EXPECT_FALSE(statistics::state().GraphicsForm->XPlain.visible);
        shot(o.window, "-statistics-window-graph");
        checked = true;
        return test::arrowClick(5)(p);  // Beenden
    });
    statistics::ShowNumberStatisticsPages();
    EXPECT_TRUE(checked);
    // openStatistics() left this flag at -1, so 0 shows that leaving the page changed it.
    EXPECT_EQ(core::state().ContinueFlag, 0);
    shell::CloseOutputWindow(-1);
    EXPECT_FALSE(statistics::GraphicsFormLoaded());
}

TEST(StatisticsWindowView, AGridPageWithTheDragImage) {
    test::TestPlatform tp;
    const Opened o = openStatistics(false);
    ASSERT_TRUE(o.window && o.view);
    bool checked = false;
    tp.interaction().expect(
        platform::PromptKind::PageWait, [&](const platform::Prompt& p) -> platform::Reply {
            QApplication::processEvents();
            EXPECT_FALSE(o.view->graph()->isVisible());
            // Without cells the page is left by Escape instead of dereferencing a null pointer;
            // checked then stays false and the test fails at its end.
            if (!o.view->cell(13)) return test::pageKey(shell::nav_key::Escape)(p);
            EXPECT_EQ(o.view->cell(13)->text(), QStringLiteral("---"));
            EXPECT_EQ(o.view->cell(1)->text(), QString::number(core::state().NumberFrequency[1]));
            EXPECT_EQ(o.view->rowLabel(6)->text(), QStringLiteral("43"));
            // Pressing a cell and moving with the button: the drag image follows, the number in the entry.
            QLabel* cell = o.view->cell(9);
            send(cell, QEvent::MouseButtonPress, QPoint(4, 4), Qt::LeftButton);
            // Coordinates stay relative to the pressed cell, as in a real drag. Six pixels beyond
            // its right edge lies the neighbour, so the drag image reads 10 while the entry keeps
            // the pressed number 9.
            send(cell, QEvent::MouseMove, QPoint(cell->width() + 6, 4), Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_TRUE(o.view->dragImage()->isVisible());
            EXPECT_EQ(o.view->dragImage()->text(), QStringLiteral("10"));
            EXPECT_EQ(o.view->numberPanel()->text(), QStringLiteral("9"));
            shot(o.window, "-statistics-window-grid");
            // Sent to the cell where the drag began, although the point lies outside it, since Qt
            // delivers the release to the widget that took the press.
            send(cell, QEvent::MouseButtonRelease, QPoint(cell->width() + 6, 4), Qt::NoButton);
            QApplication::processEvents();
            EXPECT_FALSE(o.view->dragImage()->isVisible());
            checked = true;
            return test::pageKey(shell::nav_key::Escape)(p);
        });
    statistics::ShowNumberStatisticsPages();
    EXPECT_TRUE(checked);
}
