// The window of SystemsEnable over its controller.
#include "systems/ui/systems_enable_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/state.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "tickets/state.h"

using namespace numaris;

// Fills a SystemsEnableController by hand, opens its function list and then checks that the dialog
// shows this state and that its buttons change it. The controller has to be loaded before entries
// are added, and the function list is prepared before the dialog is built, so the window must pick
// up a state that already exists. Two clicks on the same button then lead back out, one level at a
// time.
TEST(SystemsEnableView, TheListTheFunctionListAndItsButtons) {
    test::TestPlatform tp;
    core::state().TicketNumberText = QStringLiteral("1");
    tickets::state().SelectedNumberText = QStringLiteral("1");  // one ticket shown
    core::state().CommandTitle = QStringLiteral("Alle Systeme verwalten");
    systems::SystemsEnableController ctl;
    ctl.load();
    ctl.addEntry(QStringLiteral("     EIGEN (Spielfertig, Normal)"));
    ctl.addEntry(QStringLiteral(" X  LEER (Spielfertig, Normal) (*** Check ***)"));
    ctl.addEntry(QStringLiteral("     07-00007 (Schema, Normal)"));
    ctl.visible = true;
    core::state().ControlsUpdating = true;
    ctl.activate();
    // As "System ändern" leaves it for a scheme: three functions, the first chosen.
    ctl.functionTexts = {QStringLiteral("Auswahl-Zahlen bearbeiten"),
                         QStringLiteral("Auswahl-Schema bearbeiten"),
                         QStringLiteral("SPIEL 77/SUPER 6 bearbeiten")};
    // Runs parallel to functionTexts by index, as does functionSelected: the first text has id 2,
    // the second id 1. An id is therefore not the position in the list, and the three lists must
    // keep the same length and order.
    ctl.functionIds = {2, 1, 3};
    ctl.functionSelected = {true, false, false};
    ctl.functionListRow = 2;
    // Index 2 is the third entry, the scheme 07-00007; the view must show this row as selected.
    ctl.selected[2] = true;
    ctl.ShowFunctionList(0);

    systems::ui::SystemsEnableDialog d(ctl);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Alle Systeme verwalten"));
    // The 3 is the number of entries added above.
    EXPECT_EQ(d.findChild<QLabel*>("SystemsLabel")->text(),
              QStringLiteral("Verfügbare Systeme 3 (Schein 1, X = System gesperrt)"));
    auto* list = d.findChild<QListWidget*>("SystemsList");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), ctl.entries[1]);
    EXPECT_TRUE(list->item(2)->isSelected());
    auto* functions = d.findChild<QListWidget*>("FunctionList");
    EXPECT_TRUE(functions->isVisible());
    EXPECT_EQ(functions->count(), 3);
    EXPECT_TRUE(functions->item(0)->isSelected());
    EXPECT_TRUE(d.findChild<QLabel*>("XplainPanel")->isVisible());
    // While the function list is open, changing the status and deleting are locked; only Ok and
    // the way back remain.
    EXPECT_FALSE(d.findChild<QPushButton*>("StatusModifyButton")->isEnabled());
    EXPECT_FALSE(d.findChild<QPushButton*>("SystemDeleteButton")->isEnabled());
    EXPECT_TRUE(d.findChild<QPushButton*>("OkButton")->isEnabled());
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        d.grab().save(QString::fromLocal8Bit(to) + "/systems_enable.png");

    // "Abbrechen" closes the function list first, then the dialog.
    d.findChild<QPushButton*>("EscButton")->click();
    // The first click only hides the list and unlocks the buttons, and the dialog stays open. The
    // second click closes it.
    EXPECT_FALSE(functions->isVisible());
    EXPECT_TRUE(d.findChild<QPushButton*>("StatusModifyButton")->isEnabled());
    EXPECT_TRUE(d.isVisible());
    d.findChild<QPushButton*>("EscButton")->click();
    EXPECT_FALSE(ctl.visible);
    EXPECT_FALSE(d.isVisible());
}
