/*
 * Translates the events of an output window into calls of the shell and into flags that running
 * commands read. Most handlers only pass the event on; the others remember key and button states
 * on the form between a press and its release, or leave a key in PendingKeyCode for later.
 * Resizing, painting and pointer messages are held back while flags such as ControlsUpdating or
 * GridClickPending are set.
 */
#include "shell/output_window_events.h"

#include "core/entry_field.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"
#include "platform/platform.h"
#include "printing/grid_marks.h"
#include "shell/control_texts.h"
#include "shell/navigation.h"
#include "shell/output_levels.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/progress_box.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "statistics/arrow_keys.h"

namespace numaris::shell {

namespace {

// The top index is negative when no message is on the stack, so 0 already means one open message.
bool messageOpen() {
    return core::state().MessageStackTop >= 0;
}

void bringMessageToFront() {
    if (messageOpen()) core::BringWindowToFront(core::state().LastMessageTitle);
}

void setStatusFontSize(FormControls& form) {
    if (form.StatusText.present) form.StatusText.fontSize = 6;
}

}  // namespace

void OutputWindow_Load(FormControls& form) {
    if (PictureBox* box0 = form.boxAt(0)) box0->autoRedraw = core::state().SafeRedraw;
    setStatusFontSize(form);
    form.notify();
}

// Matters only while an output level is open. Pending events run before the main window is hidden
// and the focus set. With SuppressFieldCheck on, the focus stays where it is and a waiting result
// message is brought to the front instead.
void OutputWindow_Activate(FormControls& form) {
    const core::State& c = core::state();
    if (!core::state().OutputWindowOpen) return;
    setStatusFontSize(form);
    processPendingEvents();
    if (!c.SuppressFieldCheck) {
        if (core::state().OutputWindowDepth == 1) HideMainWindowOnFirstLevel();
        if (form.focusOutputDevice) form.focusOutputDevice();
    } else if (c.ResultMessageWait) {
        bringMessageToFront();
    }
    form.notify();
}

void OutputWindow_Resize(FormControls& form, int32_t width, int32_t height) {
    // Size events during a window's setup are dropped, and the form keeps the size recorded for
    // it.
    if (core::state().ControlsUpdating) return;
    form.width = width;
    form.height = height;
    double ratioX = 1, ratioY = 1;
    // A fresh variable for each event, so the skipping in ResizeOutputWindow does not carry over
    // from one size change to the next here.
    bool skip = false;
    ResizeOutputWindow(form, ratioY, ratioX, 0, skip);
}

void OutputWindow_Unload(FormControls&) {
    core::state().StatusId = status_id::Any;
}

void OutputWindow_Paint(FormControls&) {
    RepaintOutputPage();
}

// Num Lock only records its current state, and keeps the earlier record if no keyboard service is
// installed. Help is left in PendingKeyCode and is not handled here; other keys go to
// HandleOutputKey.
void OutputWindow_KeyDown(FormControls&, int16_t keyCode, int16_t shift) {
    if (keyCode == key_code::NumLock) {
        if (platform::installed() && platform::get().keyboard)
            core::state().NumLockSaved = platform::get().keyboard->numLock() ? 1 : 0;
    } else if (keyCode == key_code::Help) {
        core::state().PendingKeyCode = key_code::Help;
    } else {
        HandleOutputKey(keyCode, shift);
    }
}

void OutputWindow_KeyUp(FormControls& form, int16_t keyCode) {
    if (keyCode != key_code::Ctrl) return;
    state().CtrlKeyReleased = true;
    form.ArrowCtrlDown = false;
}

void OutputWindow_MouseMove(FormControls&) {
    ShowDefaultStatus();
}

void XPlain_MouseMove(FormControls&) {
    HideXplain();
}

void Arrow_Click(FormControls& form, int16_t index) {
    // Uses the Ctrl state that the key and mouse handlers of the arrow buttons left on the form.
    statistics::ArrowToKeyCode(index, form.ArrowCtrlDown);
}

void Arrow_GotFocus(FormControls& form, int16_t index) {
    ScrollOutputToKey(index, form.ArrowMouseDown);
}

// Escape raises BreakFlag, which CloseOutputWindow clears at the end of the command. Ctrl is noted
// on the form until its release.
void Arrow_KeyDown(FormControls& form, int16_t, int16_t keyCode) {
    if (keyCode == key_code::Help)
        core::state().PendingKeyCode = key_code::Help;
    else if (keyCode == key_code::Escape)
        core::state().BreakFlag = -1;
    else if (keyCode == key_code::Ctrl)
        form.ArrowCtrlDown = true;
}

void Arrow_KeyUp(FormControls& form, int16_t, int16_t keyCode) {
    if (keyCode == key_code::Ctrl) form.ArrowCtrlDown = false;
}

void Arrow_MouseDown(FormControls& form, int16_t, int16_t shift) {
    // Bit value 2 of shift stands for Ctrl: 3, Shift with Ctrl, sets the flag, and 1, Shift alone,
    // clears it.
    form.ArrowCtrlDown = (shift & 2) != 0;
    form.ArrowMouseDown = true;
}

void Arrow_MouseMove(FormControls&, int16_t index, double x) {
    state().MouseX = x;
    ExplainOutputBox(index);
}

void OutputBox_Paint(FormControls&, int16_t) {
    const core::State& c = core::state();
    const State& s = state();
    // A repaint during a pending grid click, a scroll drag or a phase that ignores box paints
    // would draw the page in the middle of that work.
    if (c.GridClickPending || s.IgnoreBoxPaint || s.ScrollDragging) return;
    RepaintOutputPage();
}

void OutputBox_KeyDown(FormControls&, int16_t, int16_t keyCode) {
    if (keyCode == key_code::Help) core::state().PendingKeyCode = key_code::Help;
}

void OutputBox_MouseDown(FormControls& form, int16_t index, double x, double y) {
    State& s = state();
    core::State& c = core::state();
    // Set aside for the length of the press; OutputBox_MouseUp puts it back when the grid hit test
    // is active.
    form.SavedResultWait = c.ResultMessageWait;
    c.ResultMessageWait = false;
    if (s.GridHitTestActive) {
        printing::HitTestGrid(x, y, index, form.GridHitState);
        // Until this is cleared, OutputBox_Paint and OutputBox_MouseMove do nothing.
        c.GridClickPending = true;
    } else {
        s.MouseX = y;  // the line click reads it
    }
}

void OutputBox_MouseUp(FormControls& form, int16_t) {
    State& s = state();
    if (s.GridHitTestActive) {
        // A locked status keeps its line, so the input text is written straight into it. Otherwise
        // the default status is shown with XplainAutoHide forced on for that one call, after which
        // the earlier setting returns.
        if (core::state().StatusId == status_id::Locked) {
            if (FormControls* f = core::state().OutputForm.get(); f && f->StatusText.present) {
                f->StatusText.caption = core::input().TempText;
                f->notify();
            }
        } else {
            core::state().StatusId = status_id::NoId;
            const bool autoHide = core::state().XplainAutoHide;
            core::state().XplainAutoHide = true;
            ShowDefaultStatus();
            core::state().XplainAutoHide = autoHide;
        }
        core::state().ResultMessageWait = form.SavedResultWait;
    }
    bringMessageToFront();
}

void OutputBox_MouseMove(FormControls&, int16_t index) {
    const State& s = state();
    if (core::state().GridClickPending || core::state().StatisticsCommand || s.FilterTestMode) return;
    // Boxes 11 and 12 count only while the grid hit test is active: box 11 then passes true to the
    // explanation, whereas box 3 gets one only in a hypothetical evaluation, with false.
    const bool slipGraphic = (index == 11 || index == 12) && s.GridHitTestActive;
    if (core::state().HypotheticalEvaluation || slipGraphic)
        ExplainOutputBoxPointer(slipGraphic);
    else
        ShowDefaultStatus();
    HideXplain();
}

void OutputBox_Click(FormControls&, int16_t index) {
    OutputBoxClick(index);
}

void OutputBox_DblClick(FormControls&, int16_t index) {
    OutputBoxDblClick(index);
}

void ScrollBar_Change(FormControls&) {
    ScrollBarChanged();
}

void ScrollBar_Scroll(FormControls&) {
    ScrollBarTracking();
}

// Marks the slider as held from this event until ScrollBar32_MouseUp releases it.
void ScrollBar32_Click(FormControls& form) {
    form.SliderDragging = true;
}

void ScrollBar32_MouseUp(FormControls& form) {
    form.SliderDragging = false;
}

}  // namespace numaris::shell
