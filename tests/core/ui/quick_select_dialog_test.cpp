#include "core/ui/quick_select_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "core/game.h"
#include "core/game_menus.h"
#include "core/state.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/patterns.h"

using namespace numaris;

TEST(QuickSelectDialog, ShowsTheControllersColumnsAndFollowsClicks) {
    test::TestPlatform tp;
    systems::InitPatternTables();
    numaris::installSlots();
    test::enterCountry(1);
    core::state().GameFormPrice1 = rt::Currency::fromDouble(1.25);
    core::BuildGameMenus();
    core::SelectGameForm(1, 2);
    core::state().GameSelected = false;
    shell::state().QuickSelectShowsSystems = true;
    shell::state().QuickSelectFunctionChoice = -1;
    core::QuickGameSelectController c;
    c.load();
    core::ui::QuickSelectDialog d(c);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), "Auswahl Spielparameter");
    ASSERT_NE(d.option("SystemOption", 0), nullptr);
    EXPECT_TRUE(d.option("SystemOption", 0)->isVisible());
    EXPECT_TRUE(d.option("CommandOption", 0)->isVisible());
    EXPECT_FALSE(d.option("TypeOption", 3)->isVisible());  // no Kombi-Plus here
    d.option("TypeOption", 2)->click();
    EXPECT_EQ(core::state().GameType, 3);
    EXPECT_TRUE(d.option("TypeOption", 2)->isChecked());
    d.option("TypeOption", 1)->click();
    d.option("SystemOption", 5)->click();
    EXPECT_EQ(core::state().SystemIndex, 6);
    // A picture for the closing note when asked for.
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        d.grab().save(QString::fromLocal8Bit(to) + "/quick_select.png");
    d.findChild<QPushButton*>("EscButton")->click();
    EXPECT_TRUE(c.closed);
    EXPECT_EQ(core::state().ContinueFlag, 0);
}
