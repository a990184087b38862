/*
 * Pushes and pops the levels on which commands write, and keeps the form on top sized, placed and
 * captioned. OpenOutputWindow raises OutputWindowDepth, binds a form to the new depth and has
 * SetupOutputWindow size it, choose the device and measure it, in that order because each step
 * uses the result of the one before. CloseOutputWindow lowers the depth, binds the form below and,
 * unless the mode is -1, clears the state the command left behind. Size changes run through
 * ResizeOutputWindow, which scales against PreviousFormWidth and PreviousFormHeight and then
 * stores the new size there.
 */
#include "shell/output_levels.h"

#include <algorithm>

#include "core/catalogue_fatal.h"
#include "core/color_settings.h"
#include "core/game_menus.h"
#include "core/name_tables.h"
#include "core/slots.h"
#include "core/state.h"
#include "platform/surface_metrics.h"
#include "shell/function_flags.h"
#include "shell/headline.h"
#include "shell/navigation.h"
#include "shell/output_boxes.h"
#include "shell/output_device.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/print_job.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "statistics/graphics_form.h"
#include "systems/choose_system.h"
#include "systems/service_state.h"
#include "systems/state.h"
#include "tickets/service_state.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"

namespace numaris::shell {

namespace {

constexpr int32_t kBaseWidth = 9600;
constexpr int32_t kBaseHeight = 7200;

// A scaled measure as twips, kept inside what a window can have.
int32_t scaledTwips(double v) {
    // Clamped before the cast, because converting a double outside the int32_t range is undefined;
    // 1.0e9 lies well below the limit of 2147483647.
    return static_cast<int32_t>(std::clamp(v, -1.0e9, 1.0e9));
}

// Index of a depth in the per-level vectors; a negative depth, as before the first level is open,
// goes to slot 0 and does not wrap to a huge size_t.
size_t level(int16_t depth) {
    return static_cast<size_t>(std::max<int16_t>(depth, 0));
}

// Pads the title list with empty strings until the index exists: depth 2 on an empty list appends
// three entries and then fills the last.
void setTitle(int16_t depth, const QString& title) {
    while (core::state().OutputWindowTitles.size() <= std::max<int16_t>(depth, 0))
        core::state().OutputWindowTitles << QString();
    core::state().OutputWindowTitles[std::max<int16_t>(depth, 0)] = title;
}

// The installed hook makes a real window; without one, plain controls stand in, so that levels can
// be opened with no window system behind them.
std::shared_ptr<FormControls> createInstance(int16_t depth) {
    if (const auto& create = outputWindowHooks().CreateOutputWindow) return create(depth);
    return makeOutputWindowControls();
}

// Falls back to the base width when no platform or no system service is installed; installed() is
// asked first, before get() is used.
int32_t screenWidth() {
    const platform::SystemInfo* sys = platform::installed() ? platform::get().system : nullptr;
    return sys ? sys->screenWidthTwips() : kBaseWidth;
}
int32_t screenHeight() {
    const platform::SystemInfo* sys = platform::installed() ? platform::get().system : nullptr;
    return sys ? sys->screenHeightTwips() : kBaseHeight;
}

// The main window keeps its own caption field untouched, since OpenOutputWindow reads that field
// back as the title of level 0; the view shows the new caption in both cases.
void setCaption(const QString& caption) {
    if (core::state().OutputForm && core::state().OutputForm->kind != FormControls::Kind::Main) {
        core::state().OutputForm->caption = caption;
        core::state().OutputForm->notify();
    }
    if (MainView* view = mainView()) view->SetCommandCaption(caption);
}

// The output form of the new level; a missing instance is created, a second failure is a program
// error.
bool bindNewLevel(int16_t depth) {
    // A slot counts only when its form reports itself loaded. The first pass makes a missing
    // instance, the second finds it loaded and binds it; if it is still not loaded, the loop runs
    // out and the error below is raised with OutputForm unchanged.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (core::state().OutputWindows.size() <= level(depth))
            core::state().OutputWindows.resize(level(depth) + 1);
        if (core::state().OutputWindows[0] == nullptr)
            core::state().OutputWindows[0] = makeOutputWindowControls();
        std::shared_ptr<FormControls>& slot = core::state().OutputWindows[level(depth)];
        if (slot && slot->loaded) {
            core::state().OutputForm = slot;
            return true;
        }
        // Replaces an instance that exists but is not loaded as well as an empty slot; the old one
        // is released here unless something else still holds it.
        slot = createInstance(depth);
        while (core::state().OutputWindowStack.size() <= static_cast<int>(level(depth)))
            core::state().OutputWindowStack << QStringLiteral("MainWindow");
    }
    // The window could not be made twice over: as the loading of a form that runs out of memory.
    core::state().MessageLines[1] = QString();
    core::ReportProgramError(rt::ProgramError(7, QStringLiteral("MainWindow")));
    return false;
}

// The status bar of an output window at the window's new size: the status text and the panels on
// it, and the buttons of a waiting page at its right end.
void layoutStatusBarAtSize(FormControls& f) {
    // Panel 0 takes the width the others leave. With the arrow box shown, a form 12000 wide and a
    // box 3000 wide put the box at 9000, and with the bar at left 0 the panel gets 9000; otherwise
    // it is the bar width less panels 1 and 2.
    auto& w = f.StatusPanelWidths;
    if (f.ArrowBox.present && f.ArrowBox.visible) {
        f.ArrowBox.left = std::max(0, f.width - f.ArrowBox.width);
        f.ArrowBox.top = f.StatusBar.top;
        w[0] = std::max(0, f.ArrowBox.left - f.StatusBar.left);
    } else {
        w[0] = std::max(0, f.StatusBar.width - w[1] - w[2]);
    }
    if (f.Panel2.present) {
        // Depends on w[0] as just computed, so the panel widths have to be settled before this.
        f.Panel2.left = f.StatusBar.left + w[0];
        f.Panel2.top = f.StatusBar.top;
    }
    if (f.StatusText.present) {
        f.StatusText.top = f.StatusBar.top + 50;
        f.StatusText.width = std::max(0, w[0] - 100);
    }
    // The panels are laid out for this width now: a later relayout adds no difference again.
    const size_t depth = level(core::state().OutputWindowDepth);
    State& s = state();
    if (s.OutputWindowWidths.size() <= depth) s.OutputWindowWidths.resize(depth + 1, kBaseWidth);
    s.OutputWindowWidths[depth] = f.width;
}

}  // namespace

// Window handlers can run inside this call, so OutputForm, the depth and the flags they read must
// already be set for them. Without a main view nothing happens.
void processPendingEvents() {
    if (MainView* view = mainView()) view->ProcessEvents();
}

// The autoRedraw argument is parked in the shared state, where SetupOutputWindow picks it up and
// clears it again. Level 0 uses the main window, a graphics level the statistics form, and other
// levels the instance kept for their depth.
void OpenOutputWindow(const QString&, int16_t autoRedraw, int16_t graphicsWindow) {
    State& s = state();
    core::State& c = core::state();
    // The title of the level below as it is now, given back when the new level closes.
    if (core::state().OutputWindowDepth >= 0) setTitle(core::state().OutputWindowDepth, c.TitleLine);
    ++core::state().OutputWindowDepth;
    const int16_t depth = core::state().OutputWindowDepth;
    // These two flags are opposites derived from the depth, and SetupOutputWindow chooses size and
    // position by them, so they are set before it runs.
    core::state().MainFormIsOutput = depth == 0;
    core::state().OutputWindowOpen = !core::state().MainFormIsOutput;
    s.OutputWindowAutoRedraw = autoRedraw != 0;
    if (depth == 0) {
        if (!mainForm().caption.isEmpty()) c.TitleLine = mainForm().caption;
    } else {
        // The main window is about to be covered, so its explanation timer must not fire behind
        // the new level.
        if (FormControls& main = mainForm(); main.XplainTimer) main.XplainTimer->stop();
        if (s.OutputWindowWidths.size() <= level(depth))
            s.OutputWindowWidths.resize(level(depth) + 1, kBaseWidth);
        if (graphicsWindow != 0) {
            core::state().OutputForm = statistics::LoadGraphicsForm();
        } else {
            c.LineCount = 1;
            // Records the deepest level reached; a negative MaxOutputDepth switches the recording
            // off, because the second test then fails.
            if (depth > core::state().MaxOutputDepth && core::state().MaxOutputDepth >= 0)
                core::state().MaxOutputDepth = depth;
            if (!bindNewLevel(depth)) return;
            // A level kept loaded from an earlier command still shows that command's output.
            for (PictureBox& box : core::state().OutputForm->OutputBox)
                if (box.surface) box.surface->cls();
            c.TitleLine = core::state().CommandTitle;
        }
        core::state().OutputForm->helpContext = core::state().CommandHelpContext;
        // Has to follow the binding above, as it looks for the slider on the new OutputForm.
        BindScrollBar();
    }
    // Stored under the new depth so that a level opened above this one can be popped back to it:
    // CloseOutputWindow reads the title from this list.
    setTitle(depth, c.TitleLine);
    core::UpdateCommandTitle(0);
    c.LineCount = 1;
    SetupOutputWindow();
    core::state().HeadLines[1] = core::state().CommandTitle;
    PrintHeadLines(1, c.LineCount);
    s.NarrowLayout = !core::state().WideLayout;
    setCaption(c.TitleLine);
    // Shown only after size, head lines and caption are in place, so a reused window does not
    // appear with the look of its earlier command.
    if (graphicsWindow == 0 && depth > 0) {
        core::state().OutputForm->visible = true;
        core::state().OutputForm->notify();
        processPendingEvents();
    }
}

// Order matters throughout: the form gets its size first, then the device is chosen and measured,
// then the head line and box 0 are laid out, and the capacity is calculated last from those
// metrics. Without an OutputForm only the explanation box is handled.
void SetupOutputWindow() {
    State& s = state();
    core::State& c = core::state();
    HideXplain();
    core::state().XplainReady = true;
    FormControls* f = core::state().OutputForm.get();
    if (!f) return;
    f->XPlain.backColor = 0xE0FFFF;
    f->XPlain.foreColor = 0;
    core::state().XplainFromTimer = core::state().OutputWindowOpen;

    // Three outcomes. With the full screen option off and OutputFormWidth below the screen width,
    // the base size is used: 12000 on a screen of 15360 becomes 9600 by 7200. Otherwise level 0
    // takes the whole screen, and an output window keeps the size already stored in
    // OutputFormWidth and OutputFormHeight.
    if (!c.FullScreenOption && core::state().OutputFormWidth < screenWidth()) {
        core::state().OutputFormWidth = kBaseWidth;
        core::state().OutputFormHeight = kBaseHeight;
    } else if (core::state().MainFormIsOutput) {
        core::state().OutputFormWidth = screenWidth();
        core::state().OutputFormHeight = screenHeight();
    }
    int32_t left = 0, top = 0;
    // An output window opens where the main window stands and takes its own size as the scale
    // reference, so its first ratio is 1. The main window uses the stored position and is measured
    // against the base size.
    if (core::state().OutputWindowOpen) {
        left = mainForm().left;
        top = mainForm().top;
        s.PreviousFormWidth = core::state().OutputFormWidth;
        s.PreviousFormHeight = core::state().OutputFormHeight;
    } else {
        if (s.OutputWindowWidths.empty()) s.OutputWindowWidths.push_back(kBaseWidth);
        s.OutputWindowWidths[0] = kBaseWidth;
        left = s.OutputWindowLeft;
        top = s.OutputWindowTop;
        s.PreviousFormWidth = kBaseWidth;
        s.PreviousFormHeight = kBaseHeight;
    }
    // MoveOutputForm reads the position from these two fields, so they must be written before the
    // call. Height comes before width in its arguments, and a swap would compile unnoticed.
    s.OutputWindowLeft = left;
    s.OutputWindowTop = top;
    MoveOutputForm(core::state().OutputFormHeight, core::state().OutputFormWidth);

    // From here OutputWindow_Resize drops size events, until CloseOutputWindow or a completed
    // ResizeOutputWindow clears the flag.
    c.ControlsUpdating = true;
    s.ContinuedListing = false;
    // InitOutputMetrics measures the current device, so box 0 must be selected first; a form
    // without boxes leaves the earlier device in place.
    if (platform::Surface* box0 = f->box(0)) s.OutputDevice = box0;
    InitOutputMetrics();
    core::state().StatusId = status_id::Any;

    MeasureHeadLine();
    SetOutputAutoRedraw(s.OutputWindowAutoRedraw);
    if (f->StatusText.present) f->StatusText.visible = true;
    LayoutHeadLine();
    // A window used before keeps no head line of the command before, wherever that stood.
    if (f->HeadLine.surface) f->HeadLine.surface->cls();
    core::ApplyFormColors();

    // An output window gets its scroll bar and box 0 prepared before that box becomes the device.
    // The main window has no box to measure, so its character width and line height come from the
    // platform's font metrics instead.
    if (f->kind != FormControls::Kind::Main) {
        SetupOutputScrollBar(0);
        if (PictureBox* box0 = f->boxAt(0)) {
            box0->visible = true;
            s.NextBoxTop = box0->top;
            box0->left = 0;
            box0->backColor = c.SurfaceBackColor;
            box0->foreColor = c.SurfaceForeColor;
        }
        SelectScreenOutput(0);
    } else {
        s.CharWidth = static_cast<int16_t>(
            platform::textWidthTwips(QStringLiteral("MS Sans Serif"), 8.25, true, QStringLiteral(" ")));
        s.LineHeight = static_cast<int16_t>(platform::lineHeightTwips(8.25));
    }
    // Needs the line height and character width settled in the branches above.
    CalcOutputCapacity();
    ShowScheinHeader();
    // The flag holds for one setup only; the next OpenOutputWindow sets it anew.
    s.OutputWindowAutoRedraw = false;
    f->notify();
}

// Mode -1 pops the level and returns before the command's state is cleared; other modes run to the
// end. Mode 0 hides the closed form and keeps it for reuse, while a nonzero mode unloads it if it
// is the graphics form.
void CloseOutputWindow(int16_t mode) {
    State& s = state();
    core::State& c = core::state();
    if (mode != -1) {
        if (c.OutsideSyndicateCommand) c.ContinueFlag = -1;
        core::state().StatisticsGroup = false;
        if (core::state().OutputForm && core::state().OutputForm->ScrollBar32.present)
            core::state().OutputForm->ScrollBar32.visible = false;
        RestoreStatusPanels();
        if (core::state().OutputForm) core::state().OutputForm->helpContext = 0;
    }
    // The shared pointer keeps the closing form alive after OutputForm is bound to another one;
    // its position is handed to the form that reappears, so a moved window does not jump back.
    const std::shared_ptr<FormControls> closing = core::state().OutputForm;
    const int32_t left = closing ? closing->left : 0;
    const int32_t top = closing ? closing->top : 0;
    s.SecondPanelShown = false;
    core::state().CommandId = 0;
    systems::FinishTicketSystem(s.SavedTicketFolder);

    if (core::state().OutputWindowOpen && closing) {
        UnloadOutputBoxes();
        if (PictureBox* box0 = closing->boxAt(0)) {
            s.OutputBoxHeight = box0->height;
            box0->visible = true;
            box0->inFront = true;
        }
        // The writing area ends at the status bar, or at the lower edge of a form that has none.
        s.OutputAreaBottom = closing->StatusBar.present ? closing->StatusBar.top : closing->height;
        // Whole lines that fit in box 0: a height of 6000 with lines of 195 gives 30, the rest
        // being dropped. A line height of 0 gives 0 lines, and the clamp keeps the result within
        // int16_t.
        c.BoxLines = s.LineHeight > 0
                         ? static_cast<int16_t>(std::clamp(s.OutputBoxHeight / s.LineHeight, 0, 32767))
                         : 0;
        core::state().ScreenPageLines = c.BoxLines;
        if (closing->MyTimer) closing->MyTimer->stop();
    }

    // A level never closed below the main window.
    if (core::state().OutputWindowDepth > 0) {
        // The title is removed under the old depth, so this must come before the decrement.
        if (core::state().OutputWindowTitles.size() > core::state().OutputWindowDepth)
            core::state().OutputWindowTitles.removeAt(core::state().OutputWindowDepth);
        --core::state().OutputWindowDepth;
    }
    const int16_t depth = core::state().OutputWindowDepth;
    // Gives back the title that OpenOutputWindow saved for the level below; if the list has no
    // such entry, TitleLine stays as it is.
    c.TitleLine = core::state().OutputWindowTitles.value(depth, c.TitleLine);
    core::state().MainFormIsOutput = depth == 0;
    core::state().OutputWindowOpen = !core::state().MainFormIsOutput;
    // With another output level below, its kept form and its box 0 become current and are measured
    // again. Otherwise the main window returns and the settings of the finished command group are
    // reset.
    if (depth > 0 && level(depth) < core::state().OutputWindows.size() &&
        core::state().OutputWindows[level(depth)]) {
        core::state().OutputForm = core::state().OutputWindows[level(depth)];
        if (platform::Surface* box0 = core::state().OutputForm->box(0)) s.OutputDevice = box0;
        InitOutputMetrics();
    } else {
        core::state().OutputForm = mainFormPtr();
        core::state().QuotenEditCommand = false;
        core::state().StatisticsGroup = false;
        core::state().ChangeExtraLotteryMode = false;
        core::state().CommandGroup = 0;
        c.MenuGameChosen = false;
        s.PersonalDataFlag = false;
        ClearCommandEndFlags();
        core::state().CaptionRefreshPending = true;
        core::state().TicketHeadVisible = true;
        // OutputDevice is a bare pointer that does not keep its surface alive, so it is cleared
        // when it points into the closing form.
        if (s.OutputDevice && closing && closing != core::state().OutputForm) {
            // The device of the level that went; the main window has no box to write to.
            for (const PictureBox& b : closing->OutputBox)
                if (b.surface.get() == s.OutputDevice) s.OutputDevice = nullptr;
        }
    }

    BindStatusControls();
    FormControls& f = *core::state().OutputForm;
    if (f.StatusText.present) f.StatusText.visible = true;
    // The stored size follows the form that is current again, because the next SetupOutputWindow
    // starts from these values.
    core::state().OutputFormWidth = f.width;
    core::state().OutputFormHeight = f.height;
    f.left = left;
    f.top = top;
    core::state().OutputFormLeft = left;
    core::state().OutputFormTop = top;
    if (c.GameSelected) {
        required(frameHooks().SetSpielformSystem, "SetSpielformSystem")();
        core::UpdateCommandTitle(-1);
    }
    f.visible = true;
    core::state().OutputWindowOpen = !core::state().MainFormIsOutput;
    f.notify();

    // Under mode 0 the form is hidden only if it is not the one just bound, or the window that has
    // come back would vanish again.
    if (mode != 0) {
        if (closing && closing->kind == FormControls::Kind::Graphics) statistics::UnloadGraphicsForm();
    } else if (closing && closing.get() != &f) {
        closing->visible = false;
        closing->notify();
    }

    int32_t h = 0;
    GetHeadLineHeight(h);
    s.HeadLineHeight = s.HeadLineTopOffset + h;
    core::state().StatusId = 1;
    // Handlers that run during this pass see MainFormIsOutput as false even at level 0; the flag
    // is derived from the depth again right after.
    core::state().MainFormIsOutput = false;
    processPendingEvents();
    core::state().MainFormIsOutput = core::state().OutputWindowDepth == 0;

    // A command that goes on after its graph must keep its print job, work file and break flags,
    // so the clearing below is skipped for it.
    if (mode == -1) return;
    // PrinterReady is off while the print job is being ended and on again afterwards.
    core::state().PrinterReady = false;
    EndPrintJob(0);
    core::state().PrinterReady = true;
    c.GraphicViewFlag = c.GraphicDisplaySetting;
    tickets::state().NoTicketRecord = false;
    core::state().GenerateMode = false;
    // Lets size events through again after SetupOutputWindow blocked them.
    c.ControlsUpdating = false;
    core::state().ArrowNavigation = false;
    core::state().StatusId = status_id::Any;
    tickets::CloseWorkFile();
    c.LineCount = 0;
    s.ScrollBarShown = false;
    ShowScheinHeader();
    if (MainView* view = mainView()) view->SetBusyCursor(false);
    core::state().XplainAutoHide = false;
    ShowDefaultStatus();
    // A break requested during this command, for instance by Escape on an arrow button, must not
    // stop the next one.
    c.BreakFlag = 0;
    c.AbortRequested = 0;
    c.PatternSystemFlag = false;
    systems::state().GuaranteeSystemName = false;
    core::state().XplainReady = true;
    core::state().XplainFromTimer = core::state().OutputWindowOpen;
    HideXplain();
}

// Acts at depth 1 only, where the main window lies directly below; CloseOutputWindow makes it
// visible again when it returns to it.
void HideMainWindowOnFirstLevel() {
    if (core::state().OutputWindowOpen && core::state().OutputWindowDepth == 1) {
        FormControls& main = mainForm();
        main.visible = false;
        main.notify();
    }
}

// Switching redraw on also lays out the status area; switching it off only stores the flag.
void SetOutputAutoRedraw(bool flag) {
    if (!core::state().OutputForm) return;
    core::state().OutputForm->autoRedraw = flag;
    if (flag) LayoutStatusArea();
}

void BindScrollBar() {
    // The slider is addressed through OutputForm; nothing to hold beyond that.
    State& s = state();
    // Can only turn the flag off: it stays set when it was set before and the current form has a
    // slider.
    s.ScrollBarShown =
        s.ScrollBarShown && core::state().OutputForm && core::state().OutputForm->ScrollBar32.present;
}

// The head line is measured, then laid out, then printed, each step building on the last. The
// arguments affect only the main caption; the printed lines are those already held in the state.
void ShowOutputTitle(int16_t flag, const QString& text) {
    MeasureHeadLine();
    LayoutHeadLine();
    if (MainView* view = mainView()) view->SetMainCaption(flag != 0, text);
    PrintHeadLines(1, core::state().LineCount);
}

// Ratio of the present size to the size last recorded: 12000 against 9600 gives 1.25. A recorded
// size of 0 gives 1.0 in place of a division by zero.
void GetFormScale(const FormControls& form, double& ratioX, double& ratioY) {
    const State& s = state();
    ratioX = s.PreviousFormWidth > 0 ? double(form.width) / s.PreviousFormWidth : 1.0;
    ratioY = s.PreviousFormHeight > 0 ? double(form.height) / s.PreviousFormHeight : 1.0;
}

// Takes height before width. A form narrower than the screen is kept inside it, and a wider or
// equal one goes to the corner at 0, 0.
void MoveOutputForm(int32_t height, int32_t width) {
    State& s = state();
    FormControls* f = core::state().OutputForm.get();
    if (!f) return;
    // On a screen of 15360 a window 9600 wide with a stored left of 7000 is moved in to 5760; a
    // stored left of 3000 stays.
    if (width < screenWidth()) {
        // At the main window's place, moved in as far as needed to stay on the screen: the screen
        // measure may change by a frame's width between calls.
        f->left = std::max(0, std::min(s.OutputWindowLeft, screenWidth() - width));
        f->top = std::max(0, std::min(s.OutputWindowTop, screenHeight() - height));
    } else {
        f->left = 0;
        f->top = 0;
    }
    // Messages stand over the output form.
    core::state().OutputFormLeft = f->left;
    core::state().OutputFormTop = f->top;
    // The main window's client size is what its window has below the menu bar; the view keeps it.
    if (f->kind != FormControls::Kind::Main) {
        f->width = std::max(0, width);
        f->height = std::max(0, height);
        // The head band spans the window at every size, or its text is cut where the band ends.
        f->HeadLine.width = f->width;
    }
    // The bar must have its new width and top before the panels are laid out along it in the next
    // step.
    if (f->StatusBar.present) {
        f->StatusBar.width = f->width;
        f->StatusBar.top = std::max(0, f->height - f->StatusBar.height);
    }
    if (f->kind != FormControls::Kind::Main && f->StatusBar.present) layoutStatusBarAtSize(*f);
    f->notify();
}

// The form passed in supplies the ratios, while the layout works on OutputForm. The ratios are
// returned with Y before X, the reverse of GetFormScale.
void ResizeOutputWindow(FormControls& form, double& ratioY, double& ratioX, int16_t mode, bool& skip) {
    State& s = state();
    core::State& c = core::state();
    if (core::state().MainFormLoaded && !skip && !form.minimized) {
        // Read before the Previous sizes are overwritten further down; after that the ratio would
        // always come out as 1.
        GetFormScale(form, ratioX, ratioY);
        LayoutStatusArea();
        ScaleHeadControls(mode, ratioX);
        if (core::state().OutputForm) core::state().OutputFormWidth = core::state().OutputForm->width;
        LayoutHeadLine();
        PrintHeadLines(1, c.LineCount);
        if (core::state().OutputFormWidth > kBaseWidth) c.HighResolution = true;
        FormControls* f = core::state().OutputForm.get();
        if (f && f->ArrowBox.present && f->ArrowBox.visible) {
            f->ArrowBox.left = core::state().OutputFormWidth - f->ArrowBox.width;
            f->ArrowBox.top = s.OutputAreaBottom;
        }
        // Only the main window carries the tool bar and the address box. PlaceAddressBox computes
        // its own ratio and so must also run before the recorded size changes.
        if (core::state().OutputWindowDepth == 0) {
            if (MainView* view = mainView()) view->LayoutToolBar();
            PlaceAddressBox();
        }
        if (f) {
            // The new size becomes the reference for the next change, so successive ratios
            // multiply up correctly: 9600 to 12000 to 9600 gives 1.25 and then 0.8.
            s.PreviousFormWidth = f->width;
            core::state().OutputFormHeight = s.PreviousFormHeight = f->height;
        }
        if (!c.GameSelected)
            if (MainView* view = mainView()) view->SetMainCaption(true, core::GetMainTitle());
        HideXplain();
        c.ControlsUpdating = false;
        processPendingEvents();
    } else if (!c.ControlsUpdating) {
        // A call arriving with skip set is used up here and clears it, so the next one is carried
        // out. A minimized form with skip clear sets it, and the following event is passed over.
        // This lasts only where the caller keeps the variable between events.
        skip = !skip;
    }
}

void ScaleHeadControls(int16_t mode, double ratioX) {
    FormControls* f = core::state().OutputForm.get();
    if (!f) return;
    const FormControls& main = mainForm();
    // Either the form's own controls are scaled by ratioX, or the main window's positions are
    // copied unscaled. In the first case a label at 2000 with ratio 1.25 moves to 2500.
    const bool own =
        mode != 0 || (main.width == kBaseWidth && f->width > main.width && core::state().LargeScreen);
    const FormControls& ref = own ? *f : main;
    const double ratio = own ? ratioX : 1.0;
    if (core::state().OutputWindowDepth == 0) f->HeadLine.width = f->width;
    const Control* refs[] = {&ref.ScheinName, &ref.ScheinNummer, &ref.ScheinText};
    Control* targets[] = {&f->ScheinName, &f->ScheinNummer, &f->ScheinText};
    for (int i = 0; i < 3; ++i) {
        // The first control missing on either form ends the loop, so the ones after it keep their
        // place too.
        if (!refs[i]->present || !targets[i]->present) break;
        targets[i]->left = scaledTwips(refs[i]->left * ratio);
        targets[i]->width = scaledTwips(refs[i]->width * ratio);
    }
    if (f->StatusBar.present) f->StatusBar.top = std::max(0, f->height - f->StatusBar.height);
    LayoutStatusBar(0);
}

// The left edge is scaled from its present value, so a second call before the new size is recorded
// would scale it twice. The top is computed afresh: form height 7200, bar 300 and box height 500
// give 7200 - 300 - 700 = 6200.
void PlaceAddressBox() {
    FormControls& main = mainForm();
    if (!main.Adresse.present) return;
    double rx = 1, ry = 1;
    GetFormScale(main, rx, ry);
    const FormControls* f = core::state().OutputForm.get();
    const int32_t formHeight = f ? f->height : main.height;
    const int32_t barHeight = main.StatusBar.present ? main.StatusBar.height : 0;
    main.Adresse.left = scaledTwips(main.Adresse.left * rx);
    main.Adresse.top = scaledTwips((double(formHeight) - barHeight) - 1.4 * main.Adresse.height);
    main.Adresse.visible = true;
    main.Adresse.inFront = true;
    main.notify();
}

}  // namespace numaris::shell
