// The controller of SystemGenerate.
#include "systems/generate_dialog.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/state.h"

using namespace numaris;

namespace {

// Each test starts with a loaded controller for 6 out of 49 without bank numbers typed in and with
// no rows declared.
class GenerateDialog : public ::testing::Test {
  protected:
    test::TestPlatform tp;
    systems::SystemGenerateController ctl;
    void SetUp() override {
        auto& c = core::state();
        c.ThousandsSeparator = u'.';
        c.HighestNumber = 49;
        c.RowWidth = 6;
        systems::state().ReadySystemEditMode = true;
        systems::state().DeclaredRowCount = 0;
        // Loading comes last because the limit and the texts that the tests expect follow from the
        // state set above.
        ctl.load();
    }
};

TEST_F(GenerateDialog, FullSystemLimitAndBankLimit) {
    // C(49, 6) = 13,983,816, the full system without bank numbers.
    EXPECT_EQ(systems::state().BankSystemRowCount, 13983816);
    EXPECT_TRUE(ctl.rowsText.isEmpty());
    // A count equal to the limit is accepted; no message is expected here.
    ctl.rowsChanged(QStringLiteral("13.983.816"));
    EXPECT_EQ(ctl.rowsText, QStringLiteral("13.983.816"));
    // Two bank numbers: 178,365 at most; the rows field is corrected with the limit error.
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Mit 2 Bankzahl(en) können maximal 178365"), 0);
    // Two fixed numbers leave four places for the other 47 numbers: C(47, 4) = 178,365. The
    // 13.983.816 still in the rows field is now too high.
    ctl.banksChanged(QStringLiteral("2"));
    EXPECT_EQ(ctl.rowsText, QStringLiteral("178.365"));
    // The correction does not count as a cancel, so the flag stays at -1.
    EXPECT_EQ(core::state().ContinueFlag, -1);
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("maximal 178365 Spiele"), 0);
    ctl.rowsChanged(QStringLiteral("200000"));
    EXPECT_EQ(ctl.rowsText, QStringLiteral("178.365"));
    EXPECT_TRUE(tp.interaction().allConsumed());
    ctl.ok();
    // The text with its separator, "178.365", has to be read back as the plain number.
    EXPECT_EQ(systems::state().GenerateRowCount, 178365);
    EXPECT_EQ(systems::state().DeclaredRowCount, 178365);
}

TEST_F(GenerateDialog, BankCountBeyondTheRowBeepsAndIsReset) {
    const int before = tp.beeper().count();
    // A row of six must keep one place free, so five bank numbers are the most.
    ctl.banksChanged(QStringLiteral("7"));
    EXPECT_EQ(ctl.banksText, QStringLiteral("5"));
    EXPECT_EQ(core::state().BankNumberCount, 5);
    EXPECT_EQ(tp.beeper().count(), before + 1);
    // Spinning wraps round at both ends of 0 to 5.
    ctl.spin(1);
    EXPECT_EQ(ctl.banksText, QStringLiteral("0"));
    ctl.spin(-1);
    EXPECT_EQ(ctl.banksText, QStringLiteral("5"));
    // Letters in the rows field are refused, the field keeps its text.
    ctl.rowsChanged(QStringLiteral("12a"));
    EXPECT_TRUE(ctl.rowsText.isEmpty());
    ctl.cancel();
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_FALSE(ctl.accepted);
}

TEST_F(GenerateDialog, ShownThroughTheSeam) {
    tp.interaction().expectDialog("SystemGenerate", [](const platform::Prompt& p) {
        // The prompt carries a pointer to the caller's own controller, so what is typed here
        // reaches the caller. The cast throws if the context holds another type.
        auto* c = std::any_cast<systems::SystemGenerateController*>(p.context);
        c->rowsChanged(QStringLiteral("10"));
        c->ok();
        platform::Reply r;
        r.accepted = true;
        return r;
    });
    EXPECT_TRUE(systems::ShowSystemGenerate());
    EXPECT_EQ(systems::state().GenerateRowCount, 10);
}

}  // namespace
