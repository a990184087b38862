// The statistics window offscreen: a frequency page as graph and as grid, and input page 1. With
// NUMARIS_SCREENSHOT=<file.png> the windows are saved beside it as <file>-statistics-*.png.
#include "statistics/ui/graphics_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <random>

#include "core/standin_log.h"
#include "core/state.h"
#include "shell/state.h"
#include "statistics/pages.h"
#include "statistics/statistics_input.h"
#include "statistics/statistics_window.h"
#include "support/test_platform.h"

using namespace numaris;

namespace {

// Does nothing unless NUMARIS_SCREENSHOT is set, so normal runs write no files. The suffix goes
// between base name and extension: "out.png" with "-statistics-grid" becomes
// "out-statistics-grid.png".
void saveShot(QWidget* w, const char* suffix) {
    if (!qEnvironmentVariableIsSet("NUMARIS_SCREENSHOT")) return;
    QString path = qEnvironmentVariable("NUMARIS_SCREENSHOT");
    if (path.endsWith(".png")) path.chop(4);
    path += QString::fromLatin1(suffix) + ".png";
    EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
}

// Fills the shared state with the same numbers on every run: the seed is fixed and the output of
// mt19937 is laid down by the standard. Frequencies fall in 500 to 619 and gaps in 0 to 29. The
// vectors have 50 entries so that a number is its own index; entry 0 stays 0.
void frequencies() {
    auto& c = core::state();
    c.HighestNumber = 49;
    std::mt19937 random(3);
    c.NumberFrequency.assign(50, 0);
    c.NumberGap.assign(50, 0);
    for (int i = 1; i <= 49; ++i) {
        c.NumberFrequency[static_cast<size_t>(i)] = 500 + static_cast<int>(random() % 120);
        c.NumberGap[static_cast<size_t>(i)] = static_cast<int>(random() % 30);
    }
    // One number without any hit, which the grid test expects to see as "---".
    c.NumberFrequency[13] = 0;
}

// Takes a point in the widget's own coordinates and sends press and release directly. sendEvent
// returns only after the event is handled, so callers can check the result at once. The release
// carries no held buttons, as Qt reports it once the last button is up.
void press(QWidget* w, const QPoint& at) {
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
}

// Sends only the key press, with no release. The text has to be passed along for character keys,
// since a synthetic event does not derive it from the key code.
void typeKey(QWidget* w, int key, const QString& text = QString()) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST(GraphicsWindowView, AFrequencyPageAsGraphExplainsTheBarClickedAtEveryWidth) {
    test::TestPlatform tp;
    frequencies();
    const statistics::PageView page = statistics::MakeNumberPage(1);
    core::state().CurrentDrawNo = 1;  // the page in number order
    statistics::ui::GraphicsWindow w(page, true);
    w.show();
    QApplication::processEvents();
    ASSERT_NE(w.graph(), nullptr);
    EXPECT_TRUE(w.titleBox()->text().contains(QString::fromUtf8("Höchstwert: ")));
    saveShot(&w, "-statistics-graph");
    // The bar position is asked for again after every resize, because a point from the previous
    // width could hit another bar.
    for (const int width : {480, 800, 1180}) {
        w.resize(width, 460);
        QApplication::processEvents();
        for (const int k : {1, 17, 49}) {
            SCOPED_TRACE(testing::Message() << width << " " << k);
            // Emptied before each click, so an explanation left by the previous bar cannot satisfy
            // the check.
            core::state().StatusTextBuffer.clear();
            press(w.graph(), w.graph()->barCentre(k));
            EXPECT_TRUE(
                core::state().StatusTextBuffer.startsWith(QStringLiteral("Aktuelle Zahl: %1 ").arg(k)))
                << core::state().StatusTextBuffer.toStdString();
            EXPECT_EQ(statistics::statisticsWindow().ExplainedBar, k);
        }
    }
    // Outside the plot area: the beep signal, no explanation.
    core::state().StatusTextBuffer.clear();
    // Compared as a difference, so beeps from earlier in the test do not matter.
    const int before = tp.beeper().count();
    press(w.graph(), QPoint(2, 2));
    EXPECT_TRUE(core::state().StatusTextBuffer.isEmpty());
    EXPECT_EQ(tp.beeper().count(), before + 1);
}

TEST(GraphicsWindowView, AFrequencyPageAsGrid) {
    test::TestPlatform tp;
    frequencies();
    const statistics::PageView page = statistics::MakeNumberPage(1);
    statistics::ui::GraphicsWindow w(page, false);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.cell(13)->text(), QStringLiteral("---"));
    EXPECT_EQ(w.cell(1)->text(), QString::number(core::state().NumberFrequency[1]));
    // Row labels count from 0 and show the first number of a row of seven: row 6 starts at 6 * 7 +
    // 1 = 43.
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("VLabel(6)"))->text(), QStringLiteral("43"));
    saveShot(&w, "-statistics-grid");
}

TEST(GraphicsWindowView, InputPageOneTakesKeysAndClicks) {
    test::TestPlatform tp;
    frequencies();
    // Declared before the window, which works on this same object: keys sent to the window show up
    // in input.selected(). It therefore has to outlive the window.
    statistics::StatisticsInput input;
    input.begin(49, 7, core::state().NumberFrequency, core::state().NumberGap, false);
    statistics::ui::GraphicsWindow w(input);
    w.show();
    QApplication::processEvents();
    saveShot(&w, "-statistics-input");
    // A click on the number panel makes the next digits a number: 4 then 2 selects 42. The 7 that
    // follows is not a third digit but the new value of cell 42.
    press(w.numberPanel(), QPoint(5, 5));
    typeKey(&w, Qt::Key_4, QStringLiteral("4"));
    typeKey(&w, Qt::Key_2, QStringLiteral("2"));
    EXPECT_EQ(input.selected(), 42);
    typeKey(&w, Qt::Key_7, QStringLiteral("7"));
    EXPECT_EQ(w.cell(42)->text(), QStringLiteral("7"));
    // A click on a cell selects its number directly, without digits, and the panel follows.
    press(w.cell(3), QPoint(5, 5));
    EXPECT_EQ(input.selected(), 3);
    EXPECT_EQ(w.numberPanel()->text(), QStringLiteral("3"));
    // Letters beep and change nothing.
    const int before = tp.beeper().count();
    typeKey(&w, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(tp.beeper().count(), before + 1);
    EXPECT_EQ(w.cell(3)->text(), QString::number(core::state().NumberFrequency[3]));
    typeKey(&w, Qt::Key_Escape);
    EXPECT_EQ(input.outcome(), statistics::StatisticsInput::Outcome::Escape);
    EXPECT_FALSE(w.isVisible());
}
