/*
 * Works the compare options dialog through its widgets and checks what arrives in core::state().
 * The state has to be filled before load(), because the evaluation mode set there decides which
 * controls appear. The dialog runs on the controller it is given, so the controller must outlive
 * it.
 */
#include "draws/ui/compare_options_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/state.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "support/ui/key_input.h"

namespace numaris::draws {
namespace {

// sendEvent delivers the key at once and straight to the widget, so the text can be checked on the
// next line and focus does not matter.
void key(QWidget* w, int k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

using test::shot;

TEST(CompareOptionsDialog, DrawComparisonForm) {
    test::TestPlatform tp;
    core::state().CommandTitle = "Gewinnauswertung";
    core::state().DrawEvaluationMode = true;
    core::state().CompareStandardGames = true;
    CompareOptionsController c;
    c.load();
    ui::CompareOptionsDialog d(c);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), "Gewinnauswertung");
    EXPECT_TRUE(d.control("WinOptionFrame")->isVisible());
    EXPECT_TRUE(d.control("EjectPageOption")->isVisible());
    EXPECT_FALSE(d.thresholdField()->isVisible());
    auto* all = static_cast<QRadioButton*>(d.control("AllScheineOption"));
    EXPECT_TRUE(all->isChecked());
    shot(d, "compare_options_draw_comparison.png");
    // Without the display of wins the choice between the tickets has no meaning: both radio
    // buttons are locked, and AllTicketsOption ends up false although its button was checked
    // before.
    static_cast<QCheckBox*>(d.control("ShowWinOption"))->setChecked(false);
    EXPECT_FALSE(all->isEnabled());
    EXPECT_FALSE(d.control("WinScheineOption")->isEnabled());
    static_cast<QPushButton*>(d.control("OkButton"))->click();
    EXPECT_FALSE(core::state().ShowWins);
    EXPECT_FALSE(core::state().AllTicketsOption);
}

TEST(CompareOptionsDialog, HypotheticalFormStepsAndCancels) {
    test::TestPlatform tp;
    core::state().CommandTitle = "Hypothetische Gewinnanalyse";
    core::state().HypotheticalEvaluation = true;
    core::state().NumbersPerGame = 6;
    CompareOptionsController c;
    c.load();
    ui::CompareOptionsDialog d(c);
    d.show();
    QApplication::processEvents();
    ASSERT_TRUE(d.thresholdField()->isVisible());
    EXPECT_EQ(d.thresholdField()->text(), "6");
    // The steps run in a ring: from 6, the numbers per game, up to "Keine", and from there on to
    // 3.
    key(d.thresholdField(), Qt::Key_Up);
    EXPECT_EQ(d.thresholdField()->text(), "Keine");
    key(d.thresholdField(), Qt::Key_Up);
    EXPECT_EQ(d.thresholdField()->text(), "3");
    shot(d, "compare_options_hypothetical.png");
    // Escape goes to the dialog, not the field; it closes the form and clears ContinueFlag.
    key(&d, Qt::Key_Escape);
    EXPECT_TRUE(c.closed);
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

}  // namespace
}  // namespace numaris::draws
