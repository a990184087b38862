/*
 * Shows, centres and hides the box that long runs write into. ProgressPanelShown is the shared
 * guard: placing the box raises it, a further show then returns at once, and hiding the box lowers
 * it again. The show path makes room first when asked and then places the box; both hide paths
 * undo the placing and finish in endBox, even when no box was up.
 */
#include "generation/progress_box.h"

#include "core/output_form.h"
#include "core/slots.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "shell/headline.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::generation {

namespace {

void endBox() {
    if (shell::MainView* view = shell::mainView()) view->SetBusyCursor(false);
    auto& c = core::state();
    c.BreakFlag = 0;
    c.AbortRequested = 0;
}

}  // namespace

void ShowXPlainPanel(shell::FormControls* form, bool arrange) {
    auto& g = serviceState();
    if (g.ProgressPanelShown || core::state().TipCheckMode) return;
    core::state().KeepXplain = true;
    if (arrange) {
        core::state().ArrowNavigation = false;
        core::state().XplainShown = true;
        shell::LayoutArrowBox();
        // Remembered for HideXPlainPanel, which puts the status panels back only when this is set.
        g.StatusPanelsChanged = true;
    }
    PlaceXPlainPanel(form, 0);
}

void PlaceXPlainPanel(shell::FormControls* form, int16_t top) {
    auto& g = serviceState();
    if (form) {
        shell::PictureBox& box = form->XPlain;
        // The width is doubled in place and halved again on hiding, so SelectionEditMode must not
        // change between the two: 300 becomes 600 and then 300 again.
        if (systems::state().SelectionEditMode) box.width *= 2;
        // A top of 0 means centred, not the upper edge: a form 600 high and a box 200 high give y
        // = 200. Other values are taken as they are.
        const int32_t y = top == 0 ? (form->height - box.height) / 2 : top;
        box.left = (form->width - box.width) / 2;
        box.top = y;
        box.inFront = true;
        box.visible = true;
        form->XPlainLines.clear();
        if (box.surface) box.surface->cls();
        form->notify();
    }
    // Set without a form too, so that the matching hide call still clears KeepXplain and the
    // flags.
    g.ProgressPanelShown = true;
    if (shell::MainView* view = shell::mainView()) view->ProcessEvents();
}

void HideXPlainPanel(shell::FormControls* form) {
    auto& g = serviceState();
    if (g.ProgressPanelShown) {
        if (g.StatusPanelsChanged) shell::RestoreStatusPanels();
        if (form) {
            form->XPlain.visible = false;
            if (systems::state().SelectionEditMode) form->XPlain.width /= 2;
            form->notify();
        }
        core::state().KeepXplain = false;
        g.ProgressPanelShown = false;
        draws::serviceState().FindHistoricalWins = false;
    }
    endBox();
}

void HideXPlainPanel(const QString& form) {
    // The number grid's box: the progress of a system generation in the grid's own window.
    if (form == QLatin1String("VorzugsStandardZahlen")) {
        auto& g = serviceState();
        // This box belongs to no FormControls, so its own visible flag decides whether there is
        // anything to undo; a second call therefore does not halve the width again.
        shell::PictureBox& box = g.GridProgressBox.box;
        if (box.visible) {
            box.visible = false;
            if (systems::state().SelectionEditMode) box.width /= 2;
            core::state().KeepXplain = false;
            g.ProgressPanelShown = false;
        }
    }
    endBox();
}

}  // namespace numaris::generation
