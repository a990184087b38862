/*
 * The tests show, place and hide the XPlain panel of a form and then read back the form's fields
 * and the shared state of the core, draws, generation and systems parts. Showing marks the panel
 * as standing in that shared state, and hiding acts on this mark, not on the form's own visible
 * flag. The order of calls within a test therefore matters.
 */
#include "generation/progress_box.h"

#include <gtest/gtest.h>

#include "core/output_form.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/state.h"

using namespace numaris;

namespace {

// The panel starts hidden with one old line in it, so a show has something to centre, to turn
// visible and to empty.
shell::FormControls outputForm() {
    shell::FormControls form;
    form.width = 9510;
    form.height = 6270;
    form.XPlain.width = 4000;
    form.XPlain.height = 1000;
    form.XPlain.visible = false;
    form.XPlainLines = {QStringLiteral("alt")};
    return form;
}

}  // namespace

TEST(ProgressBox, ShownCentredEmptiedAndHidden) {
    test::TestPlatform tp;
    shell::FormControls form = outputForm();
    generation::ShowXPlainPanel(&form, true);
    EXPECT_TRUE(form.XPlain.visible);
    EXPECT_TRUE(form.XPlain.inFront);
    EXPECT_TRUE(form.XPlainLines.isEmpty());
    // With these sizes left becomes 5510 / 2 = 2755 and, below, top becomes 5270 / 2 = 2635.
    EXPECT_EQ(form.XPlain.left, (9510 - 4000) / 2);
    EXPECT_EQ(form.XPlain.top, (6270 - 1000) / 2);
    EXPECT_TRUE(generation::serviceState().ProgressPanelShown);
    EXPECT_TRUE(generation::serviceState().StatusPanelsChanged);
    EXPECT_TRUE(core::state().KeepXplain);
    EXPECT_TRUE(core::state().XplainShown);

    // A second show while it stands changes nothing: not moved, not emptied.
    form.XPlainLines = {QStringLiteral("läuft")};
    // Centring would give 2755, so 10 survives only if the second show leaves the position alone.
    form.XPlain.left = 10;
    generation::ShowXPlainPanel(&form, false);
    EXPECT_EQ(form.XPlain.left, 10);
    EXPECT_EQ(form.XPlainLines.size(), 1);

    // Both values are set against what the hide must leave behind, so the checks below can't pass
    // by chance.
    draws::serviceState().FindHistoricalWins = true;
    core::state().BreakFlag = -1;
    generation::HideXPlainPanel(&form);
    EXPECT_FALSE(form.XPlain.visible);
    EXPECT_FALSE(generation::serviceState().ProgressPanelShown);
    EXPECT_FALSE(core::state().KeepXplain);
    EXPECT_FALSE(draws::serviceState().FindHistoricalWins);
    EXPECT_EQ(core::state().BreakFlag, 0);
    // The arrangement stays recorded once made.
    EXPECT_TRUE(generation::serviceState().StatusPanelsChanged);
}

TEST(ProgressBox, PlacedAtAGivenTopAndNotInTheTipCheck) {
    test::TestPlatform tp;
    shell::FormControls form = outputForm();
    generation::PlaceXPlainPanel(&form, 300);
    EXPECT_EQ(form.XPlain.top, 300);
    EXPECT_EQ(form.XPlain.left, (9510 - 4000) / 2);
    // The first panel must be hidden again: a show while one stands changes nothing, and the check
    // below would then pass without the tip check mode having any part in it.
    generation::HideXPlainPanel(&form);

    core::state().TipCheckMode = true;
    shell::FormControls other = outputForm();
    generation::ShowXPlainPanel(&other, true);
    EXPECT_FALSE(other.XPlain.visible);
    EXPECT_FALSE(generation::serviceState().ProgressPanelShown);
}

TEST(ProgressBox, SelectionEditingKeepsTheWidthAfterShowAndHide) {
    test::TestPlatform tp;
    systems::state().SelectionEditMode = true;
    shell::FormControls form = outputForm();
    generation::ShowXPlainPanel(&form, false);
    // The panel is twice as wide in this mode, which moves left to 1510 / 2 = 755. The hide has to
    // restore 4000.
    EXPECT_EQ(form.XPlain.width, 8000);
    EXPECT_EQ(form.XPlain.left, (9510 - 8000) / 2);
    generation::HideXPlainPanel(&form);
    EXPECT_EQ(form.XPlain.width, 4000);
}

TEST(ProgressBox, HideClearsTheBreakFlagsEvenWithoutABox) {
    test::TestPlatform tp;
    for (int byName = 0; byName < 2; ++byName) {
        core::state().BreakFlag = -1;
        core::state().AbortRequested = -1;
        shell::FormControls form = outputForm();
        // Visible is set by hand, without a show, so the shared mark is missing.
        form.XPlain.visible = true;
        if (byName)
            generation::HideXPlainPanel(QStringLiteral("VorzugsStandardZahlen"));
        else
            generation::HideXPlainPanel(&form);
        EXPECT_EQ(core::state().BreakFlag, 0);
        EXPECT_EQ(core::state().AbortRequested, 0);
        EXPECT_TRUE(form.XPlain.visible);  // none was shown: nothing hidden
    }
    // A null form must be tolerated; the test passes if the call returns.
    generation::HideXPlainPanel(nullptr);
}
