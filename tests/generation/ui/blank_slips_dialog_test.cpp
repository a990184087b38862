/*
 * Drives the blank-slips window with real key and mouse events and checks both the fields and the
 * state behind them. The session feeds the form and the form feeds the dialog, so they are built
 * in that order and destroyed in reverse. OK carries the values to the session and the shared core
 * state.
 */
#include "generation/ui/blank_slips_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/QTest>

#include "core/state.h"
#include "generation/state.h"
#include "shell/state.h"
#include "support/test_platform.h"

using namespace numaris;
using generation::BlankField;
using generation::BlankSlipForm;

// The window over the form: typing, the arrows, the error message's corrected value and OK.
TEST(BlankSlipsView, TypedValuesAreCheckedAndOkTakesThem) {
    test::TestPlatform tp;
    core::state().PrintBlankMode = true;
    core::state().MaxRunWeeks = 5;
    core::state().MaxTipsPerTicket = 12;
    generation::BlankoScheineSession s;
    BlankSlipForm form(s);
    generation::ui::BlankSlipsDialog dialog(form);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Druck von Blankoscheinen"));
    // Hidden rows are not shown at all.
    EXPECT_FALSE(dialog.findChild<QLineEdit*>(QStringLiteral("EndspielFeld"))->isVisible());

    auto* weeks = dialog.findChild<QLineEdit*>(QStringLiteral("DurationFeld"));
    ASSERT_NE(weeks, nullptr);
    // Must be queued before typing, because the check runs while the key is handled: 9 exceeds
    // MaxRunWeeks, so the message appears and the field is set to 5.
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Maximal 5 erlaubt"), 0);
    weeks->setFocus();
    weeks->selectAll();
    QTest::keyClicks(weeks, QStringLiteral("9"));
    EXPECT_EQ(weeks->text(), QStringLiteral("5"));
    QTest::mouseClick(dialog.findChild<QToolButton*>(QStringLiteral("DurationSpinDown")), Qt::LeftButton);
    EXPECT_EQ(weeks->text().trimmed(), QStringLiteral("4"));

    auto* slips = dialog.findChild<QLineEdit*>(QStringLiteral("ScheineFeld"));
    slips->setFocus();
    // Selecting everything makes the digit replace the old text instead of being added to it.
    slips->selectAll();
    QTest::keyClicks(slips, QStringLiteral("3"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OkButton")), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(s.First, 3);
    EXPECT_EQ(core::state().RunLengthWeeks, 4);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
}
