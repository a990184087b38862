/*
 * Measures and places the bar at the top of the output form, the output box under it and the
 * status controls at the bottom, and splits and centres header texts. MeasureHeadLine has to run
 * before LayoutHeadLine, since it stores the character height and the lower edge of the ticket row
 * from which the bar and box 0 are placed. Functions that change a form end by calling its
 * notify(). The layout functions return early without an output form, while PlaceDialog counts its
 * measures as 0.
 */
#include "shell/headline.h"

#include <algorithm>
#include <cmath>

#include "core/state.h"
#include "platform/surface_metrics.h"
#include "runtime/vb.h"
#include "shell/navigation.h"
#include "shell/output_device.h"
#include "shell/state.h"
#include "shell/status_line.h"

namespace numaris::shell {

namespace {

// lround takes halves away from zero (2.5 gives 3, -2.5 gives -3). The clamp keeps a larger value
// from wrapping in the cast where long is wider than 32 bits.
int32_t toTwips(double v) {
    return static_cast<int32_t>(std::clamp(std::lround(v), -2147483647L, 2147483647L));
}

// The head-line bar draws in the window's font, "Courier New" 9 bold.
double headTextHeight(const FormControls& f) {
    // A real surface measures its own font; without one the platform's metrics stand in, so the
    // layout can be worked out before the bar has a surface.
    if (const platform::Surface* s = f.HeadLine.surface.get()) return s->textHeight(QStringLiteral("X"));
    return platform::lineHeightTwips(9);
}
double headTextWidth(const FormControls& f, const QString& text) {
    if (const platform::Surface* s = f.HeadLine.surface.get()) return s->textWidth(text);
    return platform::textWidthTwips(QStringLiteral("Courier New"), 9, true, text);
}

// bars counts the separators, not the parts, and so tells an empty part from one that was not
// given.
struct Parts {
    QString left, middle, right;
    int bars = 0;
};

// The box and screen split: with one "|" the front is the middle part.
Parts splitForBox(const QString& text) {
    Parts p;
    p.bars = static_cast<int>(text.count(QLatin1Char('|')));
    p.left = text.section(QLatin1Char('|'), 0, 0);
    // "A|B|C" gives left A, middle B, right C. The right part takes all the rest, so in "A|B|C|D"
    // it is "C|D" with its bar.
    if (p.bars >= 2) {
        p.middle = text.section(QLatin1Char('|'), 1, 1);
        p.right = text.section(QLatin1Char('|'), 2);
    } else {
        // "A|B" gives middle A and right B, "A" only a middle. The front is copied before left is
        // cleared.
        p.middle = p.left;
        p.left.clear();
        if (p.bars == 1) p.right = text.section(QLatin1Char('|'), 1);
    }
    return p;
}

}  // namespace

// height is written only when the ticket head is shown and the form has a ScheinNummer panel;
// otherwise the caller's value stays, so callers set it beforehand. HeadLineTopOffset is updated
// in either case.
void GetHeadLineHeight(int32_t& height) {
    State& s = state();
    const FormControls& main = mainForm();
    s.HeadLineTopOffset =
        core::state().OutputWindowOpen || !main.MenuBox.present ? 0 : main.MenuBox.top + main.MenuBox.height;
    const FormControls* f = core::state().OutputForm.get();
    // The gap above the panel counts three times, once above and twice below: a gap of 60 and a
    // panel of 300 give 480.
    if (core::state().TicketHeadVisible && f && f->ScheinNummer.present)
        height = 3 * (f->ScheinNummer.top - f->HeadLine.top) + f->ScheinNummer.height;
}

void MeasureHeadLine() {
    State& s = state();
    FormControls* f = core::state().OutputForm.get();
    if (!f) return;
    s.HeadLineCharHeight = toTwips(headTextHeight(*f));
    s.HeadLineCharWidth = toTwips(headTextWidth(*f, QStringLiteral("X")));
    int32_t h = 0;
    GetHeadLineHeight(h);
    if (core::state().TicketHeadVisible) {
        // With the ticket head off, the bar keeps its old place and is merely hidden below.
        f->HeadLine.left = 0;
        f->HeadLine.top = s.HeadLineTopOffset;
        f->HeadLine.width = f->width;
        f->HeadLine.height = h;
    }
    for (Control* c : {&f->ScheinNummer, &f->ScheinName, &f->ScheinText})
        if (c->present) c->visible = core::state().TicketHeadVisible;
    f->HeadLine.visible = core::state().TicketHeadVisible;
    // Despite its name this is the lower edge of the ticket row, counted from the top of the form:
    // offset 600 and row 480 give 1080.
    s.HeadLineHeight = s.HeadLineTopOffset + h;
    f->notify();
}

void LayoutHeadLine() {
    State& s = state();
    FormControls* f = core::state().OutputForm.get();
    if (!f) return;
    // The lower edge of the header lines. With HeadLineHeight 1080, offset 600 and two lines of
    // 225 it is 1530, and the bar becomes 1530 - 600 = 930 high.
    const int32_t t = s.HeadLineHeight + s.HeadLineCharHeight * core::state().LineCount;
    f->HeadLine.height = std::max(0, t - s.HeadLineTopOffset);
    // Half a character height separates bar and box. Halves round to even as in VB: 225 * 0.5 =
    // 112.5 gives 112, so the box starts at 1642.
    s.OutputBoxTop = t + toTwips(rt::RoundHalfEven(s.HeadLineCharHeight * 0.5));
    s.OutputAreaBottom = f->StatusBar.present ? f->StatusBar.top : f->height;
    // A window with no room left gives no room, never a negative one.
    s.OutputBoxHeight = std::max(0, s.OutputAreaBottom - s.OutputBoxTop);
    s.NextBoxTop = s.OutputBoxTop;
    // Shows the bar again even if MeasureHeadLine has just hidden it for want of a ticket head.
    f->HeadLine.visible = true;
    if (PictureBox* box0 = f->boxAt(0)) {
        if (f->ScrollBar32.present && f->ScrollBar32.visible)
            SetupOutputScrollBar(0);
        else
            box0->width = core::state().OutputFormWidth;
        box0->height = s.OutputBoxHeight;
        box0->top = s.OutputBoxTop;
    }
    if (!s.PrinterOutput) CalcOutputCapacity();
    f->notify();
}

// text is both input and result. Mode 2 ignores box and form; otherwise box goes before form. With
// neither, all measures stay 0, so the offset is 0 and text becomes the joined parts.
void DrawHeadLine(int16_t indent, QString& text, const FormControls* form, platform::Surface* box,
                  int16_t mode, int16_t& offset) {
    State& s = state();
    core::State& c = core::state();
    const Parts p = splitForBox(text);
    const QString joined = p.left + p.middle + p.right;
    double charWidth = 0, available = 0, textWidth = 0;
    if (mode == 2) {
        charWidth = s.CharWidth;
        available = core::state().OutputFormWidth;
        textWidth = s.OutputDevice ? s.OutputDevice->textWidth(joined) : charWidth * double(joined.size());
    } else if (box) {
        charWidth = box->textWidth(QStringLiteral(" "));
        available = box->scaleWidth();
        textWidth = box->textWidth(joined);
    } else if (form) {
        charWidth = headTextWidth(*form, QStringLiteral(" "));
        available = form->HeadLine.width;
        textWidth = headTextWidth(*form, joined);
    }
    available -= indent * charWidth;
    // A text wider than the room counts as just as wide, which gives offset 0 and never a negative
    // one. Width 9600, indent 2 and a blank of 120 leave 9360; a text of 2400 then starts at 3480.
    const double off = std::max(0.0, (available - std::min(textWidth, available)) / 2);
    offset = static_cast<int16_t>(std::clamp(std::lround(off), 0L, 32767L));
    if (mode != 2) {
        // In this form the pad length is a measured distance; in mode 2 it is a number of
        // characters.
        c.HeadLinePadLength = offset;
        text = joined;
        return;
    }
    // On the screen a text with parts shows them as the text form lays them out: the left part at
    // the start, the middle centred, the right part at the end of the same number of characters.
    const int blanks = charWidth > 0 ? std::clamp(static_cast<int>(off / charWidth), 0, 32767) : 0;
    if (p.bars >= 2) {
        const int width = charWidth > 0 ? std::clamp(static_cast<int>(available / charWidth), 0, 32767) : 0;
        // With 40 characters of room and parts of 2, 4 and 3, d is 31, split into 15 and 16
        // blanks, and the middle begins at character 17, which is kept as HeadLinePadLength. If
        // the parts are too long, d is 0 and they follow each other without a blank.
        const int d = std::max(width - static_cast<int>(joined.size()), 0);
        const int pad1 = d / 2;
        text = p.left + rt::Space(pad1) + p.middle + rt::Space(d - pad1) + p.right;
        c.HeadLinePadLength = pad1 + static_cast<int32_t>(p.left.size());
        c.HeadLineMiddleLength = static_cast<int32_t>(p.middle.size());
        return;
    }
    // With one bar or none the joined text is centred as a whole, and the middle length covers all
    // of it.
    text = rt::Space(blanks) + joined + rt::Space(blanks);
    c.HeadLinePadLength = blanks;
    c.HeadLineMiddleLength = static_cast<int32_t>(joined.size());
}

void ResetHeadLine() {
    LayoutHeadLine();
    PrintHeadLines();
}

void ShowCountryInStatus() {
    const QString& country = core::state().CountryName;
    if (core::state().OutputForm && core::state().OutputForm->StatusBar.present) {
        core::state().OutputForm->StatusPanelTexts[1] = country;
        core::state().OutputForm->notify();
    }
    FormControls& main = mainForm();
    // The main window may itself be the output form; then it was already served above.
    if (main.StatusBar.present && &main != core::state().OutputForm.get()) {
        main.StatusPanelTexts[1] = country;
        main.notify();
    }
    if (MainView* view = mainView()) view->ShowCountryName();
}

void PlaceDialog(int32_t dialogWidth, int32_t dialogHeight, int32_t& x, int32_t& y) {
    const FormControls* f = core::state().OutputForm.get();
    // A missing measure counts as 0.
    const int32_t headHeight = f ? f->HeadLine.height : 0;
    const int32_t barHeight = f && f->StatusBar.present ? f->StatusBar.height : 0;
    // Head line and status bar count with a margin of 5 percent.
    const int32_t h1 = toTwips(1.05 * headHeight);
    const int32_t h2 = toTwips(1.05 * barHeight);
    const int32_t top = f ? f->top : 0;
    const int32_t formHeight = f ? f->height : 0;
    const int32_t formWidth = f ? f->width : 0;
    // Form height 6000, h1 1050, h2 420 and a dialog of 2000 give 1050 + 2530 / 2 = 2315 below the
    // form's top. A dialog too high for the band starts no higher than the form; x has no such
    // limit.
    y = std::max(top, top + h1 + (formHeight - (h1 + h2) - dialogHeight) / 2);
    x = (f ? f->left : 0) + (formWidth - dialogWidth) / 2;
    core::state().KeysSent = false;
}

void BindStatusControls() {
    FormControls* f = core::state().OutputForm.get();
    if (!f || !f->StatusBar.present) return;
    auto& w = f->StatusPanelWidths;
    // The first panel takes what the other two leave: 9600 - 1500 - 1200 = 6900. Panel2 is placed
    // by this new width, so it comes after.
    w[0] = std::max(0, f->StatusBar.width - w[1] - w[2]);
    if (f->Panel2.present) {
        f->Panel2.left = f->StatusBar.left + w[0];
        f->Panel2.top = f->StatusBar.top;
        f->Panel2.width = w[1];
    }
    if (f->StatusBox.present) f->StatusBox.visible = false;
    f->StatusBar.visible = true;
    f->StatusBar.inFront = true;
    if (f->StatusText.present) {
        f->StatusText.backColor = f->StatusBox.present ? f->StatusBox.backColor : 0xC0C0C0;
        f->StatusText.visible = true;
        f->StatusText.inFront = true;
    }
    f->notify();
}

void LayoutStatusArea() {
    BindStatusControls();
    FormControls* f = core::state().OutputForm.get();
    if (!f || !f->StatusBar.present) return;
    f->StatusBar.top = f->height - f->StatusBar.height;
    if (f->StatusText.present) {
        // LayoutStatusBar replaces this centred place with a fixed inset, unless it returns early.
        f->StatusText.top = f->StatusBar.top + f->StatusBar.height / 2 - f->StatusText.height / 2;
        f->StatusText.inFront = true;
        f->StatusText.caption = core::state().DefaultStatusText;
    }
    const double w = f->StatusPanelWidths[0];
    ShowCountryInStatus();
    LayoutStatusBar(w);
}

void LayoutStatusBar(double width) {
    State& s = state();
    FormControls* f = core::state().OutputForm.get();
    if (!f || !f->StatusBar.present) return;
    const int32_t w = f->width;
    if (s.OutputWindowWidths.size() <=
        static_cast<size_t>(std::max<int16_t>(core::state().OutputWindowDepth, 0)))
        s.OutputWindowWidths.resize(
            static_cast<size_t>(std::max<int16_t>(core::state().OutputWindowDepth, 0)) + 1, 9600);
    int32_t& levelWidth =
        s.OutputWindowWidths[static_cast<size_t>(std::max<int16_t>(core::state().OutputWindowDepth, 0))];
    // OutputWindowWidths remembers the form width for each window depth, starting at 9600. A form
    // now 10800 wide gives d = 1200, and the first panel grows by that amount from its present
    // width; the width passed in is then not used.
    const int32_t d = w - std::max(levelWidth, 9600);
    double newWidth = width;
    if (d != 0) {
        levelWidth = w;
        newWidth = f->StatusPanelWidths[0] + d;
    } else if (width == 0) {
        return;
    }
    newWidth = std::clamp(newWidth, 0.0, 1.0e6);
    f->StatusPanelWidths[0] = toTwips(newWidth);
    if (f->StatusText.present) {
        f->StatusText.left = f->StatusBar.left + 50;
        f->StatusText.top = f->StatusBar.top + 50;
        // The text keeps 50 twips free at the left and right, 50 above and 25 below.
        f->StatusText.width = std::max(0, toTwips(newWidth) - 100);
        f->StatusText.height = std::max(0, f->StatusBar.height - 75);
        f->StatusText.fontSize = 6;
        f->StatusText.visible = true;
        f->StatusText.inFront = true;
    }
    f->notify();
}

void RestoreStatusPanels() {
    State& s = state();
    if (s.SavedPanelWidth == 0) return;
    FormControls* f = core::state().OutputForm.get();
    if (f && f->ArrowBox.present && f->ArrowBox.visible) {
        f->ArrowBox.visible = false;
        // All panel widths come from the main form first; LayoutStatusBar then sets the first one
        // anew, so the order matters.
        f->StatusPanelWidths = mainForm().StatusPanelWidths;
    }
    LayoutStatusBar(s.SavedPanelWidth);
    // 0 means that nothing is saved, so a second call does nothing.
    s.SavedPanelWidth = 0;
}

}  // namespace numaris::shell
