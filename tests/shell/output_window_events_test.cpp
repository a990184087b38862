// What the output window's events hand to the logic.
#include "shell/output_window_events.h"

#include <gtest/gtest.h>

#include "core/entry_field.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "shell/navigation.h"
#include "shell/output_levels.h"
#include "shell/paging.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "support/test_platform.h"

namespace numaris::shell {
namespace {

// The form belongs to core::state().OutputForm, and f only points into it, so f is valid as long
// as that level's form stays alive. tp is declared first because members are built before the
// constructor body, which already opens a window.
struct Window {
    test::TestPlatform tp;
    FormControls* f = nullptr;
    Window() {
        // The hook has to be in place before the open call, which gets its form from it.
        outputWindowHooks().CreateOutputWindow = [](int16_t) { return makeOutputWindowControls(); };
        core::state().CommandTitle = "Ziehungsvergleich";
        OpenOutputWindow(QString(), -1, 0);
        f = core::state().OutputForm.get();
        standInLog().clear();
    }
};

// Covers three fates of a key: remembered as pending, ignored, or used to page.
TEST(OutputWindowEvents, KeysGoToThePagingOrAreRemembered) {
    Window w;
    OutputWindow_KeyDown(*w.f, key_code::Help, 0);
    EXPECT_EQ(core::state().PendingKeyCode, key_code::Help);
    // Outside a page wait PageDown is ignored; during one it pages on.
    state().LoopIndex = 7;
    OutputWindow_KeyDown(*w.f, 34, 0);  // PageDown
    EXPECT_EQ(state().LoopIndex, 7);
    state().RunFirstIndex = 1;
    state().RunLastIndex = 100;
    state().PageLineCount = 10;
    state().PageStartTable = {0, 11, 20};
    state().PageStartCount = 2;
    // The wait flag is what makes the second, identical PageDown count: the wait ends and
    // LoopIndex goes from 7 to 20.
    core::state().WaitActive = true;
    OutputWindow_KeyDown(*w.f, 34, 0);
    EXPECT_FALSE(core::state().WaitActive);
    EXPECT_EQ(state().LoopIndex, 20);
    EXPECT_TRUE(core::state().SkipNextEvent);
    // Raised by hand so that the Ctrl key-up has something to take down.
    w.f->ArrowCtrlDown = true;
    OutputWindow_KeyUp(*w.f, key_code::Ctrl);
    EXPECT_TRUE(state().CtrlKeyReleased);
    EXPECT_FALSE(w.f->ArrowCtrlDown);
    // The handler reads the lamp from the test keyboard, so it is set before the key event; 1 in
    // NumLockSaved means on.
    w.tp.keyboard().setNumLock(true);
    OutputWindow_KeyDown(*w.f, key_code::NumLock, 0);
    EXPECT_EQ(core::state().NumLockSaved, 1);
}

TEST(OutputWindowEvents, ArrowButtons) {
    Window w;
    Arrow_MouseDown(*w.f, 4, 2);
    EXPECT_TRUE(w.f->ArrowCtrlDown);
    EXPECT_TRUE(w.f->ArrowMouseDown);
    Arrow_Click(*w.f, 4);
    Arrow_GotFocus(*w.f, 4);
    // Starting from Any, the 3 checked below can only come from the mouse move.
    core::state().StatusId = status_id::Any;
    Arrow_MouseMove(*w.f, 2, 120);
    EXPECT_EQ(state().MouseX, 120);
    EXPECT_EQ(core::state().StatusId, 3);  // the arrow's explanation
    // Outside a wait an arrow is no key; a focus move while controls are updated is none either.
    EXPECT_EQ(core::state().PendingKeyCode, 0);
    EXPECT_EQ(state().FocusedArrow, 4);
    // Escape needs no wait to have an effect here: BreakFlag becomes -1 even though the arrows
    // gave no pending key.
    Arrow_KeyDown(*w.f, 5, key_code::Escape);
    EXPECT_EQ(core::state().BreakFlag, -1);
    Arrow_KeyUp(*w.f, 5, key_code::Ctrl);
    EXPECT_FALSE(w.f->ArrowCtrlDown);
}

TEST(OutputWindowEvents, BoxMouseAndHoverTexts) {
    Window w;
    // The wait is raised first because the click must both end it and keep it in SavedResultWait.
    core::state().ResultMessageWait = true;
    OutputBox_MouseDown(*w.f, 0, 300, 720);
    EXPECT_EQ(state().MouseX, 720);  // the line click reads the y
    EXPECT_FALSE(core::state().ResultMessageWait);
    EXPECT_TRUE(w.f->SavedResultWait);
    // A graphic slip view: the grid's hit test; the locked text comes back on mouse-up.
    state().GridHitTestActive = true;
    // The first click took the wait down, so it is raised again; the mouse-up further on has to
    // bring it back.
    core::state().ResultMessageWait = true;
    OutputBox_MouseDown(*w.f, 11, 300, 720);
    EXPECT_TRUE(core::state().GridClickPending);
    // No grid is drawn: the click lies outside of it.
    EXPECT_EQ(w.f->StatusText.caption, "Gewählter Punkt außerhalb des Spielschein-Feldes!");
    // The state of a locked text is staged by hand: with Locked set, mouse-up copies TempText into
    // the status text.
    core::state().StatusId = status_id::Locked;
    core::input().TempText = "Gesamtgewinne: 3";
    OutputBox_MouseUp(*w.f, 11);
    EXPECT_EQ(w.f->StatusText.caption, "Gesamtgewinne: 3");
    EXPECT_TRUE(core::state().ResultMessageWait);
    // What the click left behind is cleared, so the hover text is tested on its own.
    core::state().GridClickPending = false;
    core::state().StatusId = status_id::Any;
    OutputBox_MouseMove(*w.f, 11);
    EXPECT_EQ(
        w.f->StatusText.caption,
        "Durch Anklicken wird die zu dem Spielscheinfeld zugehörige Lottozahl im Hinweisfeld angezeigt.");
    // The same handler now picks its text by mode: without the grid hit test, box 0 explains
    // choosing a slip, and in draw evaluation it sets StatusId 100 instead.
    state().GridHitTestActive = false;
    core::state().HypotheticalEvaluation = true;
    core::state().StatusId = status_id::Any;
    OutputBox_MouseMove(*w.f, 0);
    EXPECT_EQ(w.f->StatusText.caption,
              "Durch Anklicken wird der Spielschein gewählt. Doppel-Click wird er aktiviert.");
    core::state().DrawEvaluationMode = true;
    OutputBox_MouseMove(*w.f, 0);
    EXPECT_EQ(core::state().StatusId, 100);
    OutputBox_Click(*w.f, 1);
    OutputBox_DblClick(*w.f, 1);
    EXPECT_FALSE(state().ListLineChosen);  // no wait, no choice
}

// Runs a real page wait, as the locked summary is set up by ShowOutputWindow and not by the test.
TEST(OutputWindowEvents, AMouseUpOnTheSlipViewBringsBackTheLockedWinSummary) {
    Window w;
    core::state().MenuHelp = false;
    core::state().DrawEvaluationMode = true;
    state().SidePanelUsed = true;
    core::state().LastOutputBoxIndex = 11;
    state().WinSummaryText = "12,50 EUR";
    QString summary, afterMouseUp;
    // The lambda is registered before the window is shown and runs inside ShowOutputWindow, at the
    // moment the page waits. Both captions are copied there because they are wanted as they stood
    // during the wait.
    w.tp.interaction().expect(platform::PromptKind::PageWait, [&](const platform::Prompt&) {
        summary = w.f->StatusText.caption;
        state().GridHitTestActive = true;
        w.f->StatusText.caption = "Spiel 1";  // what the click on the slip showed
        OutputBox_MouseUp(*w.f, 11);
        afterMouseUp = w.f->StatusText.caption;
        // Escape goes through the normal key path before the prompt is answered.
        HandleOutputKey(nav_key::Escape, 0);
        platform::Reply r;
        r.accepted = true;
        return r;
    });
    ShowOutputWindow();
    // If the prompt never came, the lambda would not have run and both strings would be empty.
    EXPECT_TRUE(w.tp.interaction().allConsumed());
    EXPECT_EQ(summary, "Gesamtgewinne: 12,50 EUR");
    EXPECT_EQ(afterMouseUp, "Gesamtgewinne: 12,50 EUR");
}

TEST(OutputWindowEvents, ActivateUnloadAndResize) {
    Window w;
    // Made visible first, so that hiding it can be seen.
    mainForm().visible = true;
    OutputWindow_Activate(*w.f);
    EXPECT_FALSE(mainForm().visible);  // the first level covers the main window
    EXPECT_EQ(w.f->StatusText.fontSize, 6);
    OutputWindow_Unload(*w.f);
    EXPECT_EQ(core::state().StatusId, status_id::Any);
    core::state().MainFormLoaded = true;
    // Both resize calls are the same; only this flag decides whether the size is taken over.
    core::state().ControlsUpdating = true;
    OutputWindow_Resize(*w.f, 12000, 9000);
    EXPECT_NE(w.f->width, 12000);  // skipped while controls are updated
    core::state().ControlsUpdating = false;
    OutputWindow_Resize(*w.f, 12000, 9000);
    EXPECT_EQ(w.f->width, 12000);
    EXPECT_EQ(core::state().OutputFormWidth, 12000);
    // The bar hangs on the new lower edge, at 9000 less its own height.
    EXPECT_EQ(w.f->StatusBar.top, 9000 - w.f->StatusBar.height);
}

}  // namespace
}  // namespace numaris::shell
