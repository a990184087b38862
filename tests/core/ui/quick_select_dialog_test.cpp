/*
 * Clicks through the quick-selection dialog and checks that each click reaches the shared state
 * through the controller. A second test covers the helper that swaps a button's background when
 * the text colour would not stand out on it; the first relies on the same rule for the chosen
 * entry.
 */
#include "core/ui/quick_select_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "core/game.h"
#include "core/game_menus.h"
#include "core/state.h"
#include "core/ui/legible_colors.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/patterns.h"

using namespace numaris;

TEST(QuickSelectDialog, ShowsTheControllersColumnsAndFollowsClicks) {
    test::TestPlatform tp;
    // The pattern tables, the slots and the country are set up before the menus are built, and the
    // game form is selected from those.
    systems::InitPatternTables();
    numaris::installSlots();
    test::enterCountry(1);
    core::state().GameFormPrice1 = rt::Currency::fromDouble(1.25);
    core::BuildGameMenus();
    core::SelectGameForm(1, 2);
    // These are set before load(), so that the controller starts from them.
    core::state().GameSelected = false;
    core::state().QuickSelectShowsSystems = true;
    core::state().QuickSelectFunctionChoice = -1;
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
    // Options count from 0 and game types from 1, so option 2 is type 3.
    EXPECT_EQ(core::state().GameType, 3);
    EXPECT_TRUE(d.option("TypeOption", 2)->isChecked());
    d.option("TypeOption", 1)->click();
    d.option("SystemOption", 5)->click();
    // The same shift by one: option 5 becomes system 6.
    EXPECT_EQ(core::state().SystemIndex, 6);
    // The chosen entry keeps the focus colour (yellow), on a button colour it reads on.
    const QPalette chosen = d.option("SystemOption", 5)->palette();
    EXPECT_EQ(chosen.color(QPalette::ButtonText), QColor(Qt::yellow));
    EXPECT_GE(core::ui::contrastRatio(chosen.color(QPalette::ButtonText), chosen.color(QPalette::Button)),
              4.5);
    // The neighbour was not chosen and keeps black text, so the focus colour marks one entry only.
    EXPECT_EQ(d.option("SystemOption", 4)->palette().color(QPalette::ButtonText), QColor(Qt::black));
    // A picture for the closing note when asked for.
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        d.grab().save(QString::fromLocal8Bit(to) + "/quick_select.png");
    d.findChild<QPushButton*>("EscButton")->click();
    EXPECT_TRUE(c.closed);
    // Esc leaves through the controller and tells the command to stop.
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

TEST(LegibleColors, ABackgroundChangesOnlyWhereTheTextWouldNotRead) {
    // The expected background is black for light text, white for dark text, or the old one where
    // the contrast already suffices.
    const struct {
        QColor text, background, expected;
    } cases[] = {
        {Qt::yellow, QColor(0xC0, 0xC0, 0xC0), Qt::black},  // the focus colour on the dialogs' grey
        {Qt::red, QColor(0xEF, 0xEF, 0xEF), Qt::black},
        {Qt::black, QColor(0xC0, 0xC0, 0xC0), QColor(0xC0, 0xC0, 0xC0)},  // reads: stays
        {QColor(0, 0, 128), Qt::black, Qt::white},
    };
    for (const auto& k : cases) {
        // Names the colour pair in a failure message, since the cases share the same checks.
        SCOPED_TRACE(k.text.name().toStdString() + " on " + k.background.name().toStdString());
        const QColor got = core::ui::legibleBackground(k.text, k.background);
        EXPECT_EQ(got, k.expected);
        EXPECT_GE(core::ui::contrastRatio(k.text, got), 4.5);
    }
    // The ratio is (lighter + 0.05) / (darker + 0.05): 1.05 / 0.05 = 21 for white and black, and 1
    // for equal colours.
    EXPECT_NEAR(core::ui::contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(core::ui::contrastRatio(Qt::red, Qt::red), 1.0, 1e-9);
}
