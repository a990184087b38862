// The screen line buffer, redrawing and blinking, the repaint policy and the arrow box.
#include "shell/screen_lines.h"

#include <gtest/gtest.h>

#include <random>

#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "platform/recording_surface.h"
#include "shell/output_boxes.h"
#include "shell/output_levels.h"
#include "shell/state.h"
#include "support/test_platform.h"

namespace numaris::shell {
namespace {

// Drives the screen line buffer, its redraw, the blink timer, the repaint policy, the arrow box
// and the clearing of output. A test writes fields of the core and shell state, calls the function
// under test and reads back the state, the controls or the text runs the box's recording surface
// has collected. Page opens a window and adds box 1, while the repaint tests need only the
// platform. Colours in the records are packed with red in the low byte, so fromBgr unpacks them
// for comparison with a QColor: 0x00FFFF becomes red 255, green 255, blue 0.
QColor fromBgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// An output window with boxes 0 and 1 loaded.
struct Page {
    // A member, so the platform is in place before the constructor body opens the window.
    test::TestPlatform tp;
    Page() {
        outputWindowHooks().CreateOutputWindow = [](int16_t) { return makeOutputWindowControls(); };
        core::state().CommandTitle = "Ziehungsvergleich";
        OpenOutputWindow(QString(), -1, 0);
        // Set before NewOutputBox so that the new box is number 1, the one the tests draw into.
        core::state().OutputBoxIndex = 1;
        int16_t lines = 3;
        NewOutputBox(lines, false, false, 0);
    }
    // The cast is unchecked: it holds only while the boxes are backed by RecordingSurface, and i
    // must name a loaded box because the result of boxAt is dereferenced at once.
    platform::RecordingSurface& box(int i) {
        return static_cast<platform::RecordingSurface&>(*core::state().OutputForm->boxAt(i)->surface);
    }
};

TEST(ScreenLines, AddStoresWhatIsPrintedButNoEmptyText) {
    Page page;
    // Capacity -1 with no lines makes the buffer start from nothing, so the later check of at
    // least 2 shows that adding lines enlarged it.
    core::state().OutputLineCapacity = -1;
    core::state().OutputLineCount = 0;
    AddOutputLine("", 10, 20, false, 0xFF);
    EXPECT_EQ(core::state().OutputLineCount, 0);
    core::state().GameSelected = true;
    // AddOutputLine takes no font size; the 12 expected in the record has to come from the box's
    // surface.
    page.box(1).setFontSize(12);
    AddOutputLine("Treffer 3", 100, 240, true, 0x0000FF);
    AddOutputLine("Woche 52", 0, 480, false, 0x00FF00);
    ASSERT_EQ(core::state().OutputLineCount, 2);
    EXPECT_GE(core::state().OutputLineCapacity, 2);
    // Records count from 1, so two stored lines occupy elements 1 and 2.
    const ScreenLineRecord& a = state().ScreenLineBuffer[1];
    EXPECT_EQ(a.Box, -1);  // marked
    EXPECT_EQ(a.Text, "Treffer 3");
    EXPECT_EQ(a.X, 100);
    EXPECT_EQ(a.Y, 240);
    EXPECT_EQ(a.ForeColor, 0x0000FF);
    EXPECT_TRUE(a.Selectable);
    EXPECT_FLOAT_EQ(a.FontSize, 12);
    // The sign carries the mark: an unmarked line in box 1 stores 1, a marked one stores -1.
    EXPECT_EQ(state().ScreenLineBuffer[2].Box, 1);
}

TEST(ScreenLines, DrawInksByMarkBlinkPhaseAndSkipsBox1000) {
    Page page;
    core::State& c = core::state();
    c.SurfaceForeColor = 0x000000;
    c.FocusForeColor = 0xFFFFFF;
    core::state().OutputForm->boxAt(1)->backColor = 0x00FFFF;
    AddOutputLine("markiert", 0, 0, true, 0x0000FF);
    AddOutputLine("normal", 0, 240, false, 0x0000FF);
    AddOutputLine("nie", 0, 480, false, 0x0000FF);
    // Overwritten after the line was added, because AddOutputLine itself stores the current box.
    state().ScreenLineBuffer[3].Box = 1000;

    // index is the record number from 1, and ink is packed like ForeColor. Record 2 appears three
    // times because its ink depends on both the blink phase and the highlight.
    struct Case {
        int16_t index;
        bool blinkPhase, inHighlight;
        int32_t ink;
    } cases[] = {
        {1, true, true, 0xFFFFFF},   // marked: the focus ink
        {2, true, true, 0x0000FF},   // its own colour
        {2, true, false, 0x000000},  // blink light phase outside the highlight: surface ink
        {2, false, true, 0x00FFFF},  // dark phase: the box's back colour, the line disappears
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.index);
        // Without clearing, the runs of earlier cases would stay on the page and the check for
        // exactly one run would fail from the second case on.
        page.box(1).cls();
        core::state().BlinkPhase = k.blinkPhase;
        DrawOutputLine(k.index, k.inHighlight, false);
        const auto& runs = page.box(1).page(0).runs;
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].color, fromBgr(k.ink));
        // The box's own colour is back afterwards.
        EXPECT_EQ(page.box(1).foreColor(), fromBgr(c.SurfaceForeColor));
    }
    page.box(1).cls();
    DrawOutputLine(3, true, false);
    EXPECT_TRUE(page.box(1).page(0).runs.empty());
    // An index past the buffer draws its last record, which here is not drawn.
    DrawOutputLine(99, true, false);
    EXPECT_TRUE(page.box(1).page(0).runs.empty());
}

// There are no expectations here: the test passes when every draw returns. The fixed seed makes
// the engine deliver the same records on each run.
TEST(ScreenLines, RandomRecordsNeverBreak) {
    Page page;
    std::mt19937 rng(91);
    for (int i = 0; i < 3000; ++i) {
        ScreenLineRecord r;
        r.X = static_cast<int16_t>(rng());
        r.Y = static_cast<int16_t>(rng());
        // The cast to int comes before the subtraction, since an unsigned 5 - 20 would wrap to a
        // huge value instead of giving -15. The range is -20 to 19, so marked, unmarked and zero
        // box numbers all occur.
        r.Box = static_cast<int16_t>(static_cast<int>(rng() % 40) - 20);
        if (rng() % 10 == 0) r.Box = 1000;
        r.Text = QString(static_cast<int>(rng() % 30), QChar(u'A' + static_cast<char16_t>(rng() % 26)));
        r.FontSize = static_cast<float>(static_cast<int>(rng() % 200) - 50);
        r.ForeColor = static_cast<int32_t>(rng());
        // The buffer holds 1 to 5 equal records while the line count is drawn separately from -3
        // to 8, so the count can be negative or larger than the buffer.
        state().ScreenLineBuffer.assign(1 + rng() % 5, r);
        core::state().OutputLineCount = static_cast<int16_t>(static_cast<int>(rng() % 12) - 3);
        core::state().BlinkPhase = rng() % 2;
        // Indexes run from -2 to 7, below the first record and past the last.
        DrawOutputLine(static_cast<int16_t>(static_cast<int>(rng() % 10) - 2), rng() % 2, rng() % 2);
    }
    // The loop leaves at least one record in the buffer, so the empty buffer needs its own call.
    state().ScreenLineBuffer.clear();
    DrawOutputLine(0, false, true);
}

TEST(RepaintOutputPage, RestartsTheWaitingPageUnlessSafeOrStarting) {
    struct Case {
        const char* what;
        bool safeRedraw, waitStarting;
        bool redrawn;  // the producer restarts at the page's first entry
    } cases[] = {
        {"covered and uncovered", false, false, true},
        {"first paint while the wait starts", false, true, false},
        {"safe redraw keeps the picture", true, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        test::TestPlatform tp;
        core::State& c = core::state();
        c.SafeRedraw = k.safeRedraw;
        c.WaitActive = true;
        state().WaitStarting = k.waitStarting;
        state().PageStartTable = {0, 12};
        // The waiting page begins at entry 12 and the producer has already reached 40. A repaint
        // sets the index to 11, one before the page's first entry, so that the next step lands on
        // 12.
        state().LoopIndex = 40;
        RepaintOutputPage();
        EXPECT_EQ(c.RedrawMode, k.redrawn);
        EXPECT_EQ(c.WaitActive, !k.redrawn);  // the wait ends only for the redraw
        // The rewind depends on SafeRedraw alone: the starting case also goes back to 11 and skips
        // an event, although its wait continues and RedrawMode stays off.
        if (!k.safeRedraw) {
            EXPECT_EQ(state().LoopIndex, 11);
            EXPECT_TRUE(c.SkipNextEvent);
            EXPECT_FALSE(state().WaitStarting);
        } else {
            EXPECT_EQ(state().LoopIndex, 40);
            EXPECT_FALSE(c.SkipNextEvent);
        }
    }
}

TEST(RepaintOutputPage, AWaitingResultMessageIsClosed) {
    test::TestPlatform tp;
    core::State& c = core::state();
    c.WaitActive = true;
    c.MessageStackTop = 0;
    // The first call uses up this flag and must leave the wait alone; the second call finds it
    // cleared and an unanswered message, and ends the wait.
    c.FirstPaintAfterMessage = true;
    RepaintOutputPage();
    EXPECT_FALSE(c.FirstPaintAfterMessage);  // the first paint only clears its flag
    EXPECT_TRUE(c.WaitActive);
    c.ResultMessageWait = true;
    c.MessageAnswered = false;
    RepaintOutputPage();
    EXPECT_FALSE(c.WaitActive);
    EXPECT_TRUE(c.RedrawMode);
}

// shown is indexed like FormControls::Arrow. focus is compared with FocusedControl and is no index
// into shown: 6 is expected even where Arrow[6] is hidden.
struct ArrowCase {
    const char* what;
    bool navigation;
    int16_t pageLines;
    std::array<bool, 7> shown;
    int32_t width;  // pitches 585 (small) and 1,350 (wide), slider 375
    int16_t focus;
};

TEST(LayoutArrowBox, ButtonsByListKind) {
    // The width adds one pitch per shown button and the slider. The first case has five small
    // buttons and a wide one, 2,925 + 375 + 1,350 = 4,650; the second has three small ones, 3,480;
    // the third has two wide ones, 3,075.
    const ArrowCase cases[] = {
        {"navigable, several tickets",
         true,
         3,
         {true, true, true, true, true, true, false},
         5 * 585 + 375 + 1350,
         6},
        {"one line per page",
         true,
         1,
         {false, true, true, true, false, true, false},
         3 * 585 + 375 + 1350,
         6},
        {"other lists", false, 3, {false, false, false, false, false, true, true}, 1350 + 375 + 1350, 6},
    };
    for (const ArrowCase& k : cases) {
        SCOPED_TRACE(k.what);
        Page page;
        core::state().ArrowNavigation = k.navigation;
        core::state().MultiTicketRun = true;
        state().PageLineCount = k.pageLines;
        standInLog().clear();
        // Reset first, so the id checked at the end must come from the layout itself.
        core::state().StatusId = status_id::Any;
        LayoutArrowBox();
        const FormControls& f = *core::state().OutputForm;
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(f.Arrow[static_cast<size_t>(i)].visible, k.shown[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(f.Arrow[5].caption, "&Beenden");
        if (!k.navigation) {
            EXPECT_EQ(f.Arrow[6].caption, "&Weiter");
        }
        EXPECT_EQ(f.ArrowBox.width, k.width);
        // The box is aligned to the window's right edge, so a narrower box starts further right.
        EXPECT_EQ(f.ArrowBox.left + f.ArrowBox.width, f.width);
        EXPECT_EQ(f.ArrowBox.top, state().OutputAreaBottom);
        EXPECT_TRUE(f.ArrowBox.visible);
        EXPECT_EQ(f.FocusedControl, k.focus);
        // The shown buttons stand left of "&Beenden" by one pitch each.
        if (k.navigation) {
            // Hidden buttons leave no gap: with Arrow[4] shown the distance is 1,170, without it
            // 585.
            EXPECT_EQ(f.Arrow[3].left, f.Arrow[5].left - (k.shown[4] ? 2 : 1) * 585);
        }
        // The status panel ends where the box begins; its width comes back after the wait.
        EXPECT_EQ(f.StatusPanelWidths[0], f.ArrowBox.left - f.StatusBar.left);
        EXPECT_GT(state().SavedPanelWidth, 0);
        EXPECT_EQ(core::state().StatusId, k.focus + 1);  // the explanation of the focused button
    }
}

TEST(ClearOutputBox, OnlyTheScreenOfAnOpenWindow) {
    Page page;
    page.box(1).print("Zeile", true);
    state().OutputLine = 5;
    state().CurrentLine = 4;
    ClearOutputBox();
    EXPECT_EQ(page.box(1).recording()->clsCount, 1);
    EXPECT_EQ(state().OutputLine, 0);
    EXPECT_EQ(state().CurrentLine, 0);
    // The printer is left alone.
    state().PrinterOutput = true;
    // Set again because the first call zeroed it; a 5 that survives shows that printer output
    // keeps its line position.
    state().OutputLine = 5;
    ClearOutputBox();
    EXPECT_EQ(page.box(1).recording()->clsCount, 1);
    EXPECT_EQ(state().OutputLine, 5);
}

TEST(ResetOutputList, EmptiesThePageIndexAtAPageStart) {
    Page page;
    core::state().OutputLineCount = 4;
    // Element 0 is not counted: a count of 2 covers elements 1 and 2, here 3 and 9.
    state().PageStartTable = {0, 3, 9};
    state().HeadingLines = {0, 1, 2};
    state().PageStartCount = 2;
    state().HeadingCount = 2;
    state().NewPageStarted = false;
    ResetOutputList();
    EXPECT_EQ(state().PageStartCount, 2);  // in the middle of a page: nothing
    state().NewPageStarted = true;
    ResetOutputList();
    EXPECT_EQ(core::state().OutputLineCount, 0);
    EXPECT_EQ(state().PageStartCount, 0);
    // The reset zeroes the old entry but must leave the table long enough for index 2 to be read.
    EXPECT_EQ(state().PageStartTable[2], 0);
    EXPECT_EQ(core::state().OutputBoxIndex, 0);
    // Page left box 1 current, so the reset has to move both the index and the device pointer back
    // to box 0.
    EXPECT_EQ(state().OutputDevice, core::state().OutputForm->boxAt(0)->surface.get());
    EXPECT_EQ(state().NextBoxTop, state().OutputBoxTop);
}

TEST(StartBlinkTimer, RunsAtTheBlinkRate) {
    Page page;
    core::state().BlinkOn = true;
    core::state().BlinkRate = 400;
    StartBlinkTimer(true);
    ASSERT_NE(core::state().OutputForm->MyTimer, nullptr);
    EXPECT_TRUE(core::state().OutputForm->MyTimer->isActive());
    // Each tick is one blink step: the phase turns.
    const bool phase = core::state().BlinkPhase;
    // The fake clock moves by exactly one blink interval, so one tick fires. Two ticks in one step
    // would bring the phase back and hide the change.
    page.tp.timers().advance(400);
    EXPECT_NE(core::state().BlinkPhase, phase);
    page.tp.timers().advance(400);
    EXPECT_EQ(core::state().BlinkPhase, phase);
    // The level's end stops it.
    const std::shared_ptr<FormControls> f = core::state().OutputForm;
    // The local f shares ownership of the controls, so the timer can still be read after the
    // window is closed.
    CloseOutputWindow(0);
    EXPECT_FALSE(f->MyTimer->isActive());
}

}  // namespace
}  // namespace numaris::shell
