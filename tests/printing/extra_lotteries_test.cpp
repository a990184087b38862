// The dialog "Spiel77Print": which boxes it shows, their captions, and what OK and Esc leave.
#include "printing/extra_lotteries.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "generation/state.h"
#include "slip_fixture.h"

namespace numaris::test {
namespace {

class ExtraLotteries : public SlipFixture {
  protected:
    // One form serves all rounds of a test, so load() has to set visibility, position and captions
    // anew each time and must not rely on a fresh form.
    printing::Spiel77PrintForm form;
};

TEST_F(ExtraLotteries, TheBoxesFollowTheSystemParametersAndOkTakesThem) {
    core::State& c = core::state();
    const struct {
        bool first, second;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& k : cases) {
        // Numbers the cases 0 to 3 in the trace: first alone gives 2, second alone gives 1.
        SCOPED_TRACE(k.first * 2 + k.second);
        c.PlayExtraLottery1 = k.first;
        c.PlayExtraLottery2 = k.second;
        // Both flags start as true, so a false after OK can only have been written by the form. A
        // lottery whose box is hidden must come out as not played, whatever was stored before.
        c.ExtraLottery1Played = c.ExtraLottery2Played = true;
        form.load();
        EXPECT_EQ(form.visible(QStringLiteral("Spiel77Option")), k.first);
        EXPECT_EQ(form.visible(QStringLiteral("Super6Option")), k.second);
        // SUPER 6 alone takes the first box's place.
        if (k.second && !k.first) {
            EXPECT_EQ(form.controls.get(QStringLiteral("Super6Option"), core::ControlProp::Top),
                      form.controls.get(QStringLiteral("Spiel77Option"), core::ControlProp::Top));
        }
        form.ok();
        EXPECT_EQ(c.ExtraLottery1Played, k.first);
        EXPECT_EQ(c.ExtraLottery2Played, k.second);
        EXPECT_TRUE(form.closed);
    }
    // Unticked boxes play nothing; Esc ends the command's run.
    c.PlayExtraLottery1 = c.PlayExtraLottery2 = true;
    form.load();
    // The tick is removed after load(), which sets up the boxes. The other box is left untouched
    // and its lottery stays played, so OK takes each box by itself.
    form.setChecked(QStringLiteral("Spiel77Option"), false);
    form.ok();
    EXPECT_FALSE(c.ExtraLottery1Played);
    EXPECT_TRUE(c.ExtraLottery2Played);
    form.load();
    form.esc();
    EXPECT_EQ(c.ContinueFlag, 0);
}

TEST_F(ExtraLotteries, TheCaptionsPlayInATestPrintAndPrintInAPrint) {
    core::State& c = core::state();
    c.PlayExtraLottery1 = c.PlayExtraLottery2 = true;
    // Only the first row says "drucken". Each further row changes one condition of it, the test
    // print, the export or the command, and any one of them is enough for "spielen".
    const struct {
        int16_t commandId;
        bool testPrint, exportMode;
        const char* spiel77;
        const char* super6;
    } cases[] = {
        {3001, false, false, "SPIE&L 77 drucken", "SUPE&R 6 drucken"},
        {3001, true, false, "SPIE&L 77 spielen", "SUPE&R 6 spielen"},
        {3001, false, true, "SPIE&L 77 spielen", "SUPE&R 6 spielen"},
        {6010, false, false, "SPIE&L 77 spielen", "SUPE&R 6 spielen"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.spiel77);
        core::state().CommandId = k.commandId;
        // Stays true in all rows, so print mode by itself does not lead to "drucken": command 6010
        // has it as well.
        core::state().PrintCommandMode = true;
        generation::serviceState().Generation.TestPrintActive = k.testPrint;
        c.SlipExportMode = k.exportMode;
        form.load();
        // The ampersand is compared too, so moving the access key to another letter fails the
        // test.
        EXPECT_EQ(form.controls.caption(QStringLiteral("Spiel77Option")), QString::fromUtf8(k.spiel77));
        EXPECT_EQ(form.controls.caption(QStringLiteral("Super6Option")), QString::fromUtf8(k.super6));
    }
}

TEST_F(ExtraLotteries, TheDialogIsAskedForThroughTheSeam) {
    core::State& c = core::state();
    c.PlayExtraLottery1 = c.PlayExtraLottery2 = true;
    // Both start as false, so after the reply only the box ticked by the handler may come out as
    // played.
    c.ExtraLottery1Played = c.ExtraLottery2Played = false;
    // The handler stands in for the user and has to be registered before LoadSpiel77Print opens
    // the dialog. It is used up by one call, and the second dialog below gets its own.
    tp.interaction().expectDialog("Spiel77Print", [](const platform::Prompt& p) {
        // The form travels as a pointer inside the context. The cast needs exactly this pointer
        // type and throws if the dialog passes anything else.
        auto* f = std::any_cast<printing::Spiel77PrintForm*>(p.context);
        f->setChecked(QStringLiteral("Super6Option"), true);
        // The last value true stands for OK. A default Reply, as used below, counts as closing the
        // dialog and takes the way of Esc.
        return platform::Reply{0, {}, true};
    });
    printing::LoadSpiel77Print();
    EXPECT_FALSE(c.ExtraLottery1Played);
    EXPECT_TRUE(c.ExtraLottery2Played);
    // Closed without OK: Esc.
    tp.interaction().expectDialog("Spiel77Print", [](const platform::Prompt&) { return platform::Reply{}; });
    printing::LoadSpiel77Print();
    EXPECT_EQ(c.ContinueFlag, 0);
}

}  // namespace
}  // namespace numaris::test
