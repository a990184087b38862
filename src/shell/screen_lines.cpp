/*
 * Records the text lines written to the output boxes so that single lines can be drawn again
 * later, for instance while hits blink. AddOutputLine appends a record with position, colour and
 * font, and DrawOutputLine paints one by its index; index 0 stands for the headline, the list
 * itself starts at 1. RepaintOutputPage makes the producer write a lost page again by setting the
 * loop position and RedrawMode, and ResetOutputList then consumes RedrawMode and starts the list
 * over. LayoutArrowBox places the buttons beside the status bar. The clearing, list-reset and
 * button code leaves the screen alone while output goes to the printer.
 */
#include "shell/screen_lines.h"

#include <QColor>
#include <algorithm>
#include <cstdlib>

#include "core/lines.h"
#include "core/messagebox.h"
#include "core/output_form.h"
#include "core/state.h"
#include "printing/grid_marks.h"
#include "shell/control_texts.h"
#include "shell/headline.h"
#include "shell/main_window_controller.h"
#include "shell/output_device.h"
#include "shell/state.h"

namespace numaris::shell {

namespace {

// The low byte is red and the third is blue: 0xFF8000 gives red 0, green 128, blue 255. The top
// byte is ignored.
QColor fromBgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The timer is created on first use and owned by the form, so its callback is set just once. The
// result is null when the platform offers no timers.
platform::Timer* blinkTimerOf(FormControls& form) {
    if (!form.MyTimer && platform::installed() && platform::get().timers) {
        form.MyTimer = platform::get().timers->create();
        form.MyTimer->onTimeout = [] { printing::BlinkHitMarks(); };
    }
    return form.MyTimer.get();
}

void stopBlinkTimer() {
    if (FormControls* f = core::state().OutputForm.get())
        if (f->MyTimer) f->MyTimer->stop();
}

}  // namespace

void AddOutputLine(const QString& text, int16_t x, int16_t y, bool marked, int32_t colour) {
    State& s = state();
    const core::State& c = core::state();
    // Empty texts and lines beyond the 16-bit counter are dropped silently, so a caller cannot
    // count on one record per call.
    if (text.isEmpty() || core::state().OutputLineCount == INT16_MAX) return;
    ++core::state().OutputLineCount;
    core::state().OutputLineCapacity =
        std::max<int16_t>(static_cast<int16_t>(std::min(core::state().OutputLineCapacity + 1, 32767)),
                          core::state().OutputLineCount);
    // One entry more than the capacity, because entry 0 is kept for the headline; with a capacity
    // of 40 the buffer needs 41 entries. It only grows here.
    if (s.ScreenLineBuffer.size() < static_cast<size_t>(core::state().OutputLineCapacity) + 1)
        s.ScreenLineBuffer.resize(static_cast<size_t>(core::state().OutputLineCapacity) + 1);
    ScreenLineRecord& r = s.ScreenLineBuffer[static_cast<size_t>(core::state().OutputLineCount)];
    // The sign carries the mark: a marked line in box 3 is stored as -3, and DrawOutputLine takes
    // the absolute value to find the box.
    r.Box = marked ? static_cast<int16_t>(-core::state().OutputBoxIndex) : core::state().OutputBoxIndex;
    r.Text = text;
    r.X = x;
    r.Y = y;
    r.ForeColor = colour;
    r.Selectable = c.GameSelected && !core::state().TicketDataEditMode && !core::state().PrintCommandMode;
    // Without a device the line is drawn again in the box's own font.
    const platform::Surface* d = s.OutputDevice;
    r.FontSize = d ? static_cast<float>(d->fontSize()) : 0;
    r.FontBold = d ? d->fontBold() : false;
}

void DrawOutputLine(int16_t index, bool inHighlight, bool final) {
    State& s = state();
    const core::State& c = core::state();
    if (s.ScreenLineBuffer.empty() || index < 0) return;
    // An index past the end falls back to the last entry instead of reading outside the buffer.
    const size_t r = std::min(static_cast<size_t>(index), s.ScreenLineBuffer.size() - 1);
    const ScreenLineRecord& rec = s.ScreenLineBuffer[r];
    if (rec.Box == 1000) return;
    FormControls* f = core::state().OutputForm.get();
    if (!f) return;
    platform::Surface* target = nullptr;
    int32_t ink = 0;
    int32_t normal = c.SurfaceForeColor;
    int32_t back = c.SurfaceBackColor;
    if (r == 0) {
        target = f->HeadLine.surface.get();
        ink = normal = c.FocusForeColor;
        back = f->HeadLine.backColor;
    } else {
        const int boxIndex = std::abs(static_cast<int>(rec.Box));
        const PictureBox* b = f->boxAt(boxIndex);
        if (!b) return;
        target = b->surface.get();
        back = b->backColor;
        ink = rec.Box < 0 ? c.FocusForeColor : rec.ForeColor;
    }
    if (!target) return;
    // The surface is shared with the code that writes the page, so its font is remembered here and
    // put back after the print.
    const double size = target->fontSize();
    const bool bold = target->fontBold();
    // The final drawing comes before the blink phases, so a line is not left invisible when
    // blinking ends in the dark phase. It keeps its own ink only if the last recorded line is
    // selectable.
    if (final) {
        const size_t last = std::min(static_cast<size_t>(std::max<int16_t>(core::state().OutputLineCount, 0)),
                                     s.ScreenLineBuffer.size() - 1);
        if (!s.ScreenLineBuffer[last].Selectable) ink = c.SurfaceForeColor;
    } else if (core::state().BlinkPhase && !inHighlight) {
        // In the light phase a line outside the highlight gets the plain text colour; one inside
        // keeps the ink chosen above.
        ink = c.SurfaceForeColor;
    } else if (!core::state().BlinkPhase) {
        ink = back;  // the dark phase of blinking: the line disappears
    }
    target->setForeColor(fromBgr(ink));
    target->setCurrentX(rec.X);
    target->setCurrentY(rec.Y);
    // Marked lines, with a negative Box, and records without a font size are drawn in the font the
    // surface has now.
    if (rec.Box >= 0 && rec.FontSize > 0) {
        target->setFontSize(rec.FontSize);
        target->setFontBold(rec.FontBold);
    }
    target->print(rec.Text, true);
    // Back to the normal colour of this surface, not to the ink, so that later output does not
    // inherit a highlight or the dark phase. The print position is not restored.
    target->setForeColor(fromBgr(normal));
    target->setFontSize(size);
    target->setFontBold(bold);
    target->refresh();
}

void StartBlinkTimer(bool flag) {
    const core::State& c = core::state();
    FormControls* f = core::state().OutputForm.get();
    if (!f || !c.BlinkOn || !flag) return;
    if (platform::Timer* t = blinkTimerOf(*f)) {
        // A rate of 0 or less becomes 1, so the timer always gets a positive interval.
        t->setInterval(std::max<int16_t>(c.BlinkRate, 1));
        t->start();
    }
}

void RepaintOutputPage() {
    State& s = state();
    core::State& c = core::state();
    // This early return also leaves MessageAnswered untouched.
    if (c.SafeRedraw || (!c.WaitActive && !c.SuppressFieldCheck)) return;
    if (c.MessageStackTop < 0) {
        // The page's picture is lost: the producer writes it again from the page's first entry.
        s.LoopIndex = s.PageStartTable.size() > 1 ? s.PageStartTable[1] - 1 : -1;
        stopBlinkTimer();
        c.SkipNextEvent = true;
        // Worked out before WaitActive is overwritten. An established wait ends and asks for a
        // redraw; a wait that is just starting stays active without one.
        c.RedrawMode = c.WaitActive && !s.WaitStarting;
        c.WaitActive = s.WaitStarting;
        s.WaitStarting = false;
    } else if (!s.WaitStarting) {
        // The first paint after a message opens is swallowed once; acting on it would close a
        // result message at once.
        if (c.FirstPaintAfterMessage) {
            c.FirstPaintAfterMessage = false;
        } else if (c.ResultMessageWait) {
            core::CloseMessage();
            c.WaitActive = false;
            // An answered message needs no redraw; MessageAnswered must therefore be read before
            // it is cleared below.
            c.RedrawMode = !c.MessageAnswered;
        }
    }
    c.MessageAnswered = false;
}

void ClearOutputBox() {
    State& s = state();
    if (s.PrinterOutput) return;
    // Wiping needs an open window and a device, but the line counters go back to 0 without them
    // too.
    if (core::state().OutputWindowDepth > 0 && s.OutputDevice) s.OutputDevice->cls();
    s.OutputLine = 0;
    s.CurrentLine = 0;
}

void ClearRestOfBox() {
    State& s = state();
    platform::Surface* d = s.OutputDevice;
    if (!d || s.PrinterOutput) return;
    const double y = d->currentY();
    d->line(0, y, core::state().OutputFormWidth, d->scaleHeight(), fromBgr(core::state().SurfaceBackColor),
            true, true);
    // The position is set back after filling the rest with the background colour, so the next line
    // continues where the output stood.
    d->setCurrentY(y);
}

void ResetOutputList() {
    State& s = state();
    core::State& c = core::state();
    if (!s.PrinterOutput && !s.ListLineChosen && (s.NewPageStarted || c.ListRestart != 0 || c.RedrawMode)) {
        // NewTableFlag keeps the recorded lines for a single reset: it is used up here, and the
        // next reset sets the count to 0.
        if (s.NewTableFlag)
            s.NewTableFlag = false;
        else
            core::state().OutputLineCount = 0;
        // Entries count from 1. The size checks cover tables shorter than PageStartCount.
        for (int i = 1; i <= s.PageStartCount; ++i) {
            if (static_cast<size_t>(i) < s.PageStartTable.size())
                s.PageStartTable[static_cast<size_t>(i)] = 0;
            if (static_cast<size_t>(i) < s.HeadingLines.size()) s.HeadingLines[static_cast<size_t>(i)] = 0;
        }
        s.PageStartCount = 0;
        s.HeadingCount = 0;
        s.OutputLine = 0;
        core::state().OutputBoxIndex = 0;
        if (platform::Surface* box0 = core::state().OutputForm ? core::state().OutputForm->box(0) : nullptr)
            s.OutputDevice = box0;
        InitOutputMetrics();
        // Read after InitOutputMetrics, so the first box starts from the current top.
        s.NextBoxTop = s.OutputBoxTop;
    }
    // Both requests are cleared even when the list was not reset, so they cannot trigger a later
    // call.
    c.ListRestart = 0;
    c.RedrawMode = false;
}

void LayoutArrowBox() {
    State& s = state();
    FormControls* f = core::state().OutputForm.get();
    if (s.PrinterOutput || !f || !f->ArrowBox.present || f->ArrowBox.visible) return;
    auto& a = f->Arrow;
    // The pitches are measured once, from the untouched layout; the code below moves the buttons,
    // and measuring again would take the moved positions.
    if (!s.ArrowBoxMeasured) {
        s.ArrowBoxMeasured = true;
        s.ArrowPitch = a[1].left - a[0].left;
        s.WideArrowPitch = a[6].left - a[5].left;
    }
    Control& box = f->ArrowBox;
    box.top = s.OutputAreaBottom;
    if (f->StatusBox.present) box.backColor = f->StatusBox.backColor;
    if (f->StatusBar.present) box.height = f->StatusBar.height;

    const bool nav = core::state().ArrowNavigation &&
                     (core::state().MultiTicketRun ||
                      (!core::state().DrawEvaluationMode && core::state().HypotheticalEvaluation)) &&
                     !core::state().AnalysisMode;
    // Buttons 0 to 4 belong to navigation, 5 and 6 to the plain form; button 5 is then switched on
    // for both.
    for (int i = 0; i < 7; ++i) {
        Control& b = a[static_cast<size_t>(i)];
        const bool shown = i < 5 ? nav : !nav;
        b.visible = b.enabled = shown;
        b.top = (box.height - b.height) / 2;
    }
    a[5].visible = a[5].enabled = true;
    const bool pageKeys = s.PageLineCount < 2 ? false : nav && core::state().MultiTicketRun;
    if (!pageKeys) a[0].visible = a[4].visible = false;

    const int32_t sb = f->ScrollBar32.present ? f->ScrollBar32.width : s.ArrowPitch / 2;
    // With ArrowPitch 300, WideArrowPitch 1000, sb 200 and XplainShown off, navigation takes 1500
    // + 200 + 1000 = 2700; without the page keys two pitches go, leaving 2100.
    int32_t w =
        (nav ? 5 * s.ArrowPitch : s.WideArrowPitch) + sb + (core::state().XplainShown ? 0 : s.WideArrowPitch);
    if (nav && !pageKeys) w -= 2 * s.ArrowPitch;
    box.width = std::max(0, w);
    box.left = f->width - box.width;

    a[5].caption = QStringLiteral("&Beenden");
    const int32_t x5 = box.width - a[5].width - sb;
    a[5].left = x5;
    const int32_t buttonTop = 10 + (box.height - a[5].height) / 2;
    for (Control& b : a) b.top = buttonTop;
    if (nav) {
        int32_t x = x5;
        // Placed from right to left; hidden buttons use no space, so no gap is left where the page
        // keys would be.
        for (int i = 4; i >= 0; --i) {
            Control& b = a[static_cast<size_t>(i)];
            if (!b.visible) continue;
            x -= s.ArrowPitch;
            b.left = x;
            b.inFront = true;
        }
    } else {
        a[6].caption = QStringLiteral("&Weiter");
        a[6].inFront = true;
        a[6].visible = !core::state().XplainShown;
        a[6].left = x5 - s.WideArrowPitch;
    }

    s.ArrowKeyFlag = false;
    // Saved before the panel is narrowed to end where the arrow box begins: with the box at 5000
    // and the bar at 100 it becomes 4900 wide.
    s.SavedPanelWidth = f->StatusPanelWidths[0];
    const int32_t panelLeft = f->StatusBar.present ? f->StatusBar.left : 0;
    f->StatusPanelWidths[0] = std::max(0, box.left - panelLeft);
    LayoutStatusBar(f->StatusPanelWidths[0]);

    s.FocusedArrow = core::state().XplainShown ? 5 : 6;
    // From here on further calls return at the top until the box is hidden again.
    box.visible = true;
    box.inFront = true;
    f->FocusedControl = s.FocusedArrow;
    f->notify();
    ExplainOutputBox(s.FocusedArrow);
}

}  // namespace numaris::shell
