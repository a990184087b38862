/*
 * Manages the stack of picture boxes that an output window draws its pages into. Callers set
 * OutputBoxIndex, directly or through the panel selectors, and NewOutputBox loads that box if
 * needed, places it at NextBoxTop, moves NextBoxTop below it and makes its surface the output
 * device. IsPageFull compares the same NextBoxTop with the bottom of the output area to tell when
 * a page ends. While RedrawMode is set, boxes keep their place and size and are merely selected
 * again. The remaining functions hide, reset or unload boxes between pages and commands.
 */
#include "shell/output_boxes.h"

#include <QColor>
#include <algorithm>
#include <cmath>

#include "core/catalogue_fatal.h"
#include "core/state.h"
#include "platform/recording_surface.h"
#include "runtime/vb.h"
#include "shell/output_device.h"
#include "shell/state.h"

namespace numaris::shell {

namespace {

// The low byte is red: 0x0000FF gives QColor(255, 0, 0).
QColor fromBgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Box 13 counts as a special panel only during a statistics command. NewOutputBox does not clear
// special panels and treats their height differently.
bool isSpecialPanel(int16_t index) {
    return index == 11 || index == 12 || (index == 13 && core::state().StatisticsCommand);
}

// Whole lines that fit: 1000 twips at a line height of 240 give 4. Before metrics exist LineHeight
// can be 0; the result is then 0 instead of a division by zero.
int16_t linesIn(int32_t height) {
    const int16_t lh = state().LineHeight;
    if (lh <= 0 || height <= 0) return 0;
    return static_cast<int16_t>(std::clamp(height / lh, 0, 32767));
}

void hideBox(FormControls& f, int index) {
    if (PictureBox* b = f.boxAt(index)) b->visible = false;
}

// Loads box `index` of the form: a surface as wide as box 0 and one text line high.
bool loadBox(FormControls& f, int16_t index) {
    if (index < 0) return false;
    // Resizing can move the boxes in memory, so references and pointers to them are taken after
    // this line.
    if (f.OutputBox.size() <= static_cast<size_t>(index)) f.OutputBox.resize(static_cast<size_t>(index) + 1);
    PictureBox& b = f.OutputBox[static_cast<size_t>(index)];
    const PictureBox* box0 = f.boxAt(0);
    const int32_t width = box0 ? box0->width : f.width;
    const double lineHeight = box0 ? box0->surface->textHeight(QStringLiteral(" ")) : 240;
    // The window supplies real surfaces through createBox. Without that hook a recording surface
    // stands in, tall enough for 100 lines.
    if (f.createBox)
        b.surface = f.createBox(index, width, static_cast<int32_t>(lineHeight));
    else
        b.surface = std::make_shared<platform::RecordingSurface>(width, std::max(lineHeight, 1.0) * 100);
    if (!b.surface) return false;
    if (box0) {
        // The same font as box 0 keeps line heights equal, which the line counts of the page rely
        // on.
        b.surface->setFontName(box0->surface->fontName());
        b.surface->setFontSize(box0->surface->fontSize());
        b.surface->setFontBold(box0->surface->fontBold());
    }
    b.height = static_cast<int32_t>(lineHeight);
    b.width = width;
    // A loaded box stays hidden until NewOutputBox has placed it.
    b.visible = false;
    return true;
}

void selectPanel(int16_t index, bool restart) {
    State& s = state();
    FormControls* f = core::state().OutputForm.get();
    const PictureBox* b = f ? f->boxAt(index) : nullptr;
    // Already selected and visible during a redraw: selecting it again would reset its output line
    // to 0.
    if (core::state().OutputBoxIndex == index && core::state().RedrawMode && b && b->visible) return;
    // Saved before the index is overwritten; NewOutputBox needs it to see whether the output comes
    // from a list box or from another panel.
    const int16_t previous = core::state().OutputBoxIndex;
    core::state().OutputBoxIndex = index;
    s.SidePanelUsed = true;
    int16_t lines = s.TipOutputLines;
    NewOutputBox(lines, false, restart, previous);
}

}  // namespace

void NewOutputBox(int16_t& lines, bool setColours, bool restart, int16_t previousIndex) {
    State& s = state();
    core::State& c = core::state();
    FormControls* f = core::state().OutputForm.get();
    if (!f) return;
    const int16_t index = core::state().OutputBoxIndex;
    // Must be read before loading, since afterwards the box exists in either case.
    const bool usedBefore = f->boxAt(index) != nullptr;
    if (index > core::state().HighestLoadedBox || !f->boxAt(index)) {
        core::state().HighestLoadedBox = std::max(index, core::state().HighestLoadedBox);
        // One retry; a box that cannot be created then is a program error, not an endless loop.
        bool loaded = loadBox(*f, index) || loadBox(*f, index);
        if (!loaded) {
            c.MessageLines[1] = QString();
            core::ReportProgramError(rt::ProgramError(7, QStringLiteral("OutputBox")));
            return;
        }
        PictureBox& b = *f->boxAt(index);
        // Set when the box is loaded; a box that is reused keeps the value it got then.
        b.autoRedraw = c.SafeRedraw || (index == 13 && core::state().StatisticsCommand);
        s.OutputDevice = b.surface.get();
    } else {
        s.OutputDevice = f->boxAt(index)->surface.get();
    }
    // Fetched only now, because loadBox may have moved the boxes.
    PictureBox& box = *f->boxAt(index);
    // A list box used before (also by the command before, in the same window) still holds its old
    // lines; a new listing would be drawn over them. The slip panels keep their grids: a next
    // ticket redraws only the marks.
    if (usedBefore && !c.RedrawMode && !isSpecialPanel(index)) box.surface->cls();

    // Placing and sizing belong to the first drawing of a page. A redraw skips this block, so
    // NextBoxTop and the page's line counts stay as they were.
    if (!c.RedrawMode) {
        // The stack starts again at the top on request, or when a multi-ticket run goes from box 0
        // or 1 to a panel above 10.
        if (s.BoxesFromTop || restart ||
            (previousIndex < 2 && index > 10 && c.NotGluecksspirale && core::state().MultiTicketRun)) {
            s.BoxesFromTop = false;
            s.NextBoxTop = s.OutputBoxTop;
            // Coming from a panel in a draw evaluation, the previous page's panels, boxes 1 and 2
            // and the second panel would still show under the new page.
            if (previousIndex > 10 && core::state().DrawEvaluationMode && !core::state().StatisticsCommand) {
                for (int i = 11; i <= previousIndex; ++i) hideBox(*f, i);
                hideBox(*f, 1);
                hideBox(*f, 2);
                hideBox(*f, s.SecondPanelIndex);
                s.SecondPanelVisible = false;
            }
        }
        // Remembers the box that opens the page; HideListBoxes later hides the boxes below this
        // index.
        if (s.NextBoxTop == s.OutputBoxTop) core::state().LastOutputBoxIndex = index;
        const int32_t room = std::max(0, s.OutputAreaBottom - s.NextBoxTop);
        const double textHeight = box.surface->textHeight(QStringLiteral(" "));
        int32_t height = room;
        // A negative count is a height in twips plus 10: -290 gives 300. This height is not
        // limited to the room left.
        if (lines < 0) {
            height = 10 - lines;
        } else if (lines > 0) {
            // Several lines get 45 twips extra: 3 lines of 240 need 765. The result is cut to the
            // room left.
            const double wanted = lines * textHeight + (lines > 1 ? 45 : 0);
            height = static_cast<int32_t>(std::min<double>(room, std::round(wanted)));
            // In a multi-ticket run a special panel may grow during a draw evaluation but not
            // shrink; outside one it keeps its present height.
            if (core::state().MultiTicketRun && !s.GamesBlockShown && isSpecialPanel(index)) {
                if (height < box.height || !core::state().DrawEvaluationMode) height = box.height;
            }
        }
        // A shown second panel takes its own height and one text line from the bottom of the page.
        int32_t lower = s.OutputAreaBottom;
        if (s.SecondPanelShown)
            if (const PictureBox* panel = f->boxAt(s.SecondPanelIndex))
                lower = s.OutputAreaBottom - panel->height - static_cast<int32_t>(textHeight);
        s.OutputBoxHeight = height;
        // Counted from the top of the stack, not from this box, so BoxLines and PageLastLine
        // describe the whole page.
        c.BoxLines = linesIn(lower - s.OutputBoxTop);
        core::state().PageLastLine = c.BoxLines;
        const PictureBox* box0 = f->boxAt(0);
        s.OutputWidth = box0 ? box0->width : f->width;
        box.left = box0 ? box0->left : 0;
        box.top = s.NextBoxTop;
        box.width = s.OutputWidth;
        box.height = height;
        box.surface->setCurrentY(0);
        if (setColours) {
            box.foreColor = c.FocusForeColor;
            box.backColor = c.FocusBackColor;
            box.surface->setForeColor(fromBgr(c.FocusForeColor));
            box.surface->setBackColor(fromBgr(c.FocusBackColor));
        }
        // Comes after the focus colours because it replaces the background for panels 11 to 13
        // when the games block is shown.
        if (index >= 11 && index <= 13 && s.GamesBlockShown) {
            box.backColor = c.SurfaceBackColor;
            box.surface->setBackColor(fromBgr(c.SurfaceBackColor));
        }
        s.NextBoxTop += height;
    }
    box.inFront = true;
    // With SafeRedraw, the panels of a multi-ticket run are drawn without being shown yet; the box
    // is still the output device.
    const bool hidden =
        core::state().MultiTicketRun && c.SafeRedraw && index >= 11 && index <= 13 && c.NotGluecksspirale;
    if (!hidden) box.visible = true;
    box.surface->setCurrentY(0);
    s.OutputLine = 0;
    InitOutputMetrics();
    // InitOutputMetrics has just set both values from the surface, so they are replaced
    // afterwards. The character count is rounded here instead of cut: 1060 / 110 gives 10, not 9.
    s.OutputWidth = box.width;
    s.CharsPerLine = s.CharWidth > 0
                         ? static_cast<int16_t>(std::clamp(
                               rt::RoundHalfEven(double(s.OutputWidth) / s.CharWidth), 0.0, 32767.0))
                         : 0;
    f->notify();
}

void SelectPanel11(bool restart) {
    selectPanel(11, restart);
}

void SelectPanel12(bool restart) {
    selectPanel(12, restart);
}

void SelectGraphicPanel(bool& restart) {
    State& s = state();
    const core::State& c = core::state();
    FormControls* f = core::state().OutputForm.get();
    const PictureBox* b = f ? f->boxAt(13) : nullptr;
    if (core::state().OutputBoxIndex == 13 && c.RedrawMode && b && b->visible) return;
    const int16_t previous = core::state().OutputBoxIndex;
    core::state().OutputBoxIndex = 13;
    s.SidePanelUsed = true;
    // In the wide linear layout the graphic panel moves up by 0.8 of a line, 192 twips at a line
    // height of 240. The restart is cancelled, also for the caller, because it would put
    // NextBoxTop back to the top.
    if (c.LinearGridLayout && core::state().DrawEvaluationMode && core::state().WideLayout &&
        !s.NewPageStarted && c.MaxTipsPerTicket > 10) {
        restart = false;
        s.NextBoxTop -= static_cast<int32_t>(rt::RoundHalfEven(0.8 * s.LineHeight));
    }
    int16_t lines = s.TipOutputLines;
    NewOutputBox(lines, false, restart, previous);
    if (core::state().DrawEvaluationMode && s.NewPageStarted) ShowSecondPanel(false);
}

// The panel itself is switched only in graphic view and on a change, but the page's line count is
// worked out on every call.
void ShowSecondPanel(bool visible) {
    State& s = state();
    core::State& c = core::state();
    FormControls* f = core::state().OutputForm.get();
    PictureBox* panel = f ? f->boxAt(s.SecondPanelIndex) : nullptr;
    if (c.GraphicViewFlag && visible != s.SecondPanelVisible) {
        if (panel) panel->visible = visible;
        s.SecondPanelVisible = visible;
    }
    const int32_t panelHeight = panel ? panel->height : 0;
    // Example with area 400 to 6000, line height 240 and a panel of 1200: 4400 / 240 gives 18,
    // less one line is 17. Without the panel it is 23.
    if (visible)
        c.BoxLines =
            static_cast<int16_t>(std::max(0, linesIn(s.OutputAreaBottom - panelHeight - s.OutputBoxTop) - 1));
    else
        c.BoxLines = linesIn(s.OutputAreaBottom - s.OutputBoxTop);
    core::state().PageLastLine = c.BoxLines;
    if (f) f->notify();
}

void HideSecondPanel() {
    State& s = state();
    if (core::state().OutputForm) hideBox(*core::state().OutputForm, s.SecondPanelIndex);
    // This flag reserves room for the panel in NewOutputBox and IsPageFull; SecondPanelVisible,
    // which ShowSecondPanel keeps, is a separate one.
    s.SecondPanelShown = false;
}

void ResetOutputBoxes(int16_t limit) {
    State& s = state();
    FormControls* f = core::state().OutputForm.get();
    if (!f) return;
    if (PictureBox* box0 = f->boxAt(0)) {
        box0->inFront = true;
        box0->surface->cls();
        box0->height = std::max(0, s.OutputAreaBottom - s.OutputBoxTop);
        box0->visible = true;
    }
    // Never goes below 1, so box 0 stays visible as the cleared page. Boxes below limit are left
    // as they are.
    for (int i = core::state().HighestLoadedBox; i >= std::max<int16_t>(limit, 1); --i) {
        if (i == limit && core::state().CommandId == 5015) continue;
        hideBox(*f, i);
    }
    f->notify();
}

void UnloadOutputBoxes() {
    State& s = state();
    FormControls* f = core::state().OutputForm.get();
    if (f) {
        for (size_t i = f->OutputBox.size(); i-- > 1;) {
            // OutputDevice is a plain pointer into the box's surface, so it is dropped before the
            // box gives up that surface.
            if (s.OutputDevice == f->OutputBox[i].surface.get()) s.OutputDevice = nullptr;
            f->OutputBox[i] = PictureBox{};
            f->OutputBox[i].visible = false;
        }
        if (f->OutputBox.size() > 1) f->OutputBox.resize(1);
    }
    core::state().HighestLoadedBox = 0;
    core::state().OutputBoxIndex = 0;
    // The device must be set before InitOutputMetrics, which measures the font on it; without a
    // device the old metrics remain.
    if (platform::Surface* box0 = f ? f->box(0) : nullptr) s.OutputDevice = box0;
    InitOutputMetrics();
    core::state().OutputLineCapacity = -1;
    core::state().OutputLineCount = 0;
    s.ScreenLineBuffer.resize(1);
    core::state().BlinkMarkCount = 0;
    s.SidePanelUsed = false;
    s.GridHitTestActive = false;
    core::state().ControlsUpdating = false;
    if (f) f->notify();
}

void HideListBoxes() {
    State& s = state();
    FormControls* f = core::state().OutputForm.get();
    if (!f) return;
    for (int i = core::state().LastOutputBoxIndex - 1; i >= 1; --i) {
        // The second panel belongs to the page as a whole and stays while it is shown.
        if (s.SecondPanelShown && i == s.SecondPanelIndex) continue;
        hideBox(*f, i);
    }
    f->notify();
}

void HidePageBoxes() {
    State& s = state();
    FormControls* f = core::state().OutputForm.get();
    if (!f) return;
    const int limit = !core::state().DrawEvaluationMode ? 16 : core::state().StatisticsCommand ? 14 : 11;
    for (int i = 1; i <= core::state().OutputBoxIndex; ++i) {
        // Boxes 1 to 10 are always hidden. In lists and statistics the higher ones stay up to the
        // limit: a statistics evaluation keeps 11 to 13 and hides from 14 on. Otherwise everything
        // up to the current box goes.
        if (i <= 10 || (!core::state().GameListMode && !core::state().StatisticsCommand) || i >= limit) {
            hideBox(*f, i);
            if (i == s.SecondPanelIndex && core::state().DrawEvaluationMode) s.SecondPanelVisible = false;
        }
    }
    f->notify();
}

bool IsPageFull(int16_t lines, int16_t box) {
    const State& s = state();
    const FormControls* f = core::state().OutputForm.get();
    int32_t top = s.NextBoxTop;
    // A redraw does not move NextBoxTop, so the top of the box itself is the starting point; an
    // index not loaded yet falls back to the highest loaded box.
    if (core::state().RedrawMode) {
        const int index = std::min(box, core::state().HighestLoadedBox);
        const PictureBox* b = f ? f->boxAt(index) : nullptr;
        top = b ? b->top : 0;
    }
    int32_t bottom = s.OutputAreaBottom;
    if (s.SecondPanelShown) {
        const PictureBox* panel = f ? f->boxAt(s.SecondPanelIndex) : nullptr;
        bottom -= panel ? panel->height : 0;
    } else if (core::state().DrawEvaluationMode) {
        bottom -= s.LineHeight;
    }
    // With top 5000, bottom 6000 and line height 240, 4 lines end at 5960 and fit, while 5 end at
    // 6200 and do not. The 64-bit product cannot overflow.
    return bottom < top + int64_t(lines) * s.LineHeight;
}

void MakeRoomInOutputBox(int16_t lines) {
    State& s = state();
    FormControls* f = core::state().OutputForm.get();
    if (s.PrinterOutput || !f || lines <= 0) return;
    PictureBox* b = f->boxAt(core::state().OutputBoxIndex);
    // Grows the box only if output really goes to it; another device may be selected while the
    // index still names this box.
    if (!b || !b->surface || b->surface.get() != s.OutputDevice) return;
    const double lineHeight = std::max<double>(s.LineHeight, b->surface->textHeight(QStringLiteral(" ")));
    const double needed = b->surface->currentY() + lines * lineHeight;
    const int32_t most = std::max(0, s.OutputAreaBottom - b->top);
    const int32_t height = std::min<int32_t>(most, static_cast<int32_t>(std::ceil(needed)));
    // The box only ever grows here, so lines already visible are not cut off.
    if (height <= b->height) return;
    b->height = height;
    // Keeps the next box below the enlarged one, but never moves it up.
    s.NextBoxTop = std::max(s.NextBoxTop, b->top + height);
    f->notify();
}

}  // namespace numaris::shell
