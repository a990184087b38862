// The window of SystemGenerate over its controller.
#include "systems/ui/generate_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/state.h"
#include "shell/state.h"
#include "statistics/filter_settings.h"
#include "support/test_platform.h"
#include "systems/state.h"

using namespace numaris;

// Drives the dialog by its real buttons and checks each step in the fields, then in the shared
// state after Ok. The game limits, the declared row count and the filter switch are set in the
// global state before the controller loads, and the dialog is built on the loaded controller. The
// spin buttons change the banks field, and the rows field follows.
TEST(GenerateDialogView, FieldsSpinAndOk) {
    test::TestPlatform tp;
    auto& c = core::state();
    c.ThousandsSeparator = u'.';
    c.HighestNumber = 49;
    c.RowWidth = 6;
    core::state().CommandTitle = QStringLiteral("Spielfertiges System bearbeiten");
    systems::state().ReadySystemEditMode = true;
    systems::state().DeclaredRowCount = 1000;
    core::state().QualitativeFiltersOn = true;
    systems::SystemGenerateController ctl;
    ctl.load();
    systems::ui::GenerateDialog d(ctl);
    d.show();
    QApplication::processEvents();
    auto* rows = d.findChild<QLineEdit*>("GamesFeld");
    auto* banks = d.findChild<QLineEdit*>("BankzahlenFeld");
    ASSERT_TRUE(rows && banks);
    EXPECT_EQ(d.windowTitle(), core::state().CommandTitle);
    // The 1000 declared rows, written with the separator set above.
    EXPECT_EQ(rows->text(), QStringLiteral("1.000"));
    EXPECT_EQ(banks->text(), QStringLiteral("0"));
    EXPECT_TRUE(d.findChild<QCheckBox*>("FilterOption")->isVisible());
    EXPECT_TRUE(d.findChild<QCheckBox*>("FilterOption")->isChecked());
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        d.grab().save(QString::fromLocal8Bit(to) + "/system_generate.png");

    // Down from 0 wraps to RowWidth - 1 (44 rows at most: the limit error, the field corrected), up
    // from there to 0 (the field back at the declared rows).
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("maximal 44 Spiele"), 0);
    // With 5 numbers fixed in a row of 6, one place is left for the other 49 - 5 = 44 numbers,
    // hence 44 rows at most. The message must be expected before this click, since the click
    // itself raises it.
    d.findChild<QToolButton*>("BankzahlenSpinDown")->click();
    EXPECT_EQ(banks->text(), QStringLiteral("5"));
    EXPECT_EQ(rows->text(), QStringLiteral("44"));
    d.findChild<QToolButton*>("BankzahlenSpinUp")->click();
    EXPECT_EQ(banks->text(), QStringLiteral("0"));
    EXPECT_EQ(rows->text(), QStringLiteral("1.000"));
    d.findChild<QPushButton*>("OkButton")->click();
    EXPECT_TRUE(ctl.accepted);
    // The declared 1000 is taken over, not the 44 shown in between.
    EXPECT_EQ(systems::state().GenerateRowCount, 1000);
    EXPECT_TRUE(systems::state().GenerateWithFilters);
}
