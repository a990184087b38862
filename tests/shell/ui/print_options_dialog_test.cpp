/*
 * Drives the print options dialog with key events and clicks and reads the outcome from the shared
 * core state. Each test sets title, mode flags and limits there first, lets the controller load
 * them and only then builds the dialog on that controller, so this order must be kept. The
 * controller is declared before the dialog and therefore outlives it.
 */
#include "shell/ui/print_options_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/state.h"
#include "shell/state.h"
#include "support/test_platform.h"

namespace numaris::shell {
namespace {

// Sends the press straight to the widget, whatever has the focus; it has been handled when the
// call returns.
void key(QWidget* w, int k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

void shot(QWidget& w, const char* name) {
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        w.grab().save(QString::fromLocal8Bit(to) + "/" + name);
}

TEST(PrintOptionsDialog, StatisticsFormStepsWithTheArrowKeys) {
    test::TestPlatform tp;
    core::state().CommandTitle = "Leistungstabelle Vollsystem erstellen";
    core::state().StatisticsCommand = true;
    core::state().DistributionAnalysisMode = true;
    core::state().HighestNumber = 49;
    core::state().NumbersPerGame = 6;
    PrintOptionsController c;
    c.load();
    ui::PrintOptionsDialog d(c);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), "Leistungstabelle Vollsystem erstellen");
    ASSERT_TRUE(d.control("GamesPerSchein")->isVisible());
    EXPECT_FALSE(d.control("OptionFrame")->isVisible());
    EXPECT_EQ(d.gamesField()->text(), "7");
    // Down runs through the choices 7, Alle and 49; the last one is what OkButton stores in
    // GamesPerTicket.
    key(d.gamesField(), Qt::Key_Down);
    EXPECT_EQ(d.gamesField()->text(), "Alle");
    key(d.gamesField(), Qt::Key_Down);
    EXPECT_EQ(d.gamesField()->text(), "49");
    static_cast<QCheckBox*>(d.control("PrinterOutputOption"))->setChecked(true);
    shot(d, "print_options_statistics.png");
    static_cast<QPushButton*>(d.control("OkButton"))->click();
    EXPECT_EQ(core::state().GamesPerTicket, 49);
    EXPECT_TRUE(core::state().PrinterRequested);
    EXPECT_TRUE(core::state().ScreenOutput);
}

TEST(PrintOptionsDialog, OwnSystemFormAndEsc) {
    test::TestPlatform tp;
    core::state().CommandTitle = "Eigene Systeme auflisten";
    core::state().OwnSystemListMode = true;
    core::state().MaxTipsPerTicket = 12;
    PrintOptionsController c;
    c.load();
    ui::PrintOptionsDialog d(c);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.gamesField()->text(), "12");
    EXPECT_TRUE(d.control("OptionFrame")->isVisible());
    // The field starts with the 12 of MaxTipsPerTicket, and a single step up leads to 1.
    key(d.gamesField(), Qt::Key_Up);
    EXPECT_EQ(d.gamesField()->text(), "1");
    shot(d, "print_options_own_systems.png");
    key(&d, Qt::Key_Escape);
    EXPECT_TRUE(c.closed);
    // Esc leaves 0 in ContinueFlag, the mark of a cancelled dialog.
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

}  // namespace
}  // namespace numaris::shell
