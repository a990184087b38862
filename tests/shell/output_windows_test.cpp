// Output-window levels over window models, the output boxes and the head and status layout.
#include <gtest/gtest.h>

#include <random>

#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "platform/recording_surface.h"
#include "shell/headline.h"
#include "shell/output_boxes.h"
#include "shell/output_device.h"
#include "shell/output_levels.h"
#include "shell/paging.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "statistics/graphics_form.h"
#include "support/test_platform.h"

namespace numaris::shell {
namespace {

// Counts the instances the levels create.
struct Instances {
    int created = 0;
    // The hook captures this, so the object must stay where it is for as long as windows are
    // opened through it.
    Instances() {
        outputWindowHooks().CreateOutputWindow = [this](int16_t) {
            ++created;
            return makeOutputWindowControls();
        };
    }
};

// The title goes into CommandTitle before the call, since the new level takes its title line and
// caption from there.
void openCommand(const QString& title) {
    core::state().CommandTitle = title;
    OpenOutputWindow(QString(), -1, 0);
}

// Depth 0 is the main window. Opening a level puts the title line away and closing it gives that
// title back, while the form of each depth is hidden and used again.
TEST(OutputLevels, OneInstancePerDepthReusedAndTitlesGivenBack) {
    test::TestPlatform tp;
    Instances inst;
    core::State& c = core::state();
    c.TitleLine = "Lotto am Samstag (Normalspiel)";

    openCommand("Ziehungsvergleich");
    EXPECT_EQ(inst.created, 1);
    EXPECT_EQ(core::state().OutputWindowDepth, 1);
    EXPECT_TRUE(core::state().OutputWindowOpen);
    EXPECT_FALSE(core::state().MainFormIsOutput);
    // Holding the shared pointer lets later checks compare identity and look at the form after it
    // was hidden.
    const std::shared_ptr<FormControls> first = core::state().OutputForm;
    EXPECT_NE(first, mainFormPtr());
    EXPECT_EQ(first->kind, FormControls::Kind::Output);
    EXPECT_TRUE(first->visible);
    EXPECT_EQ(c.TitleLine, "Ziehungsvergleich");
    EXPECT_EQ(first->caption, "Ziehungsvergleich");

    openCommand("Spielscheinliste");
    EXPECT_EQ(inst.created, 2);
    const std::shared_ptr<FormControls> second = core::state().OutputForm;
    // Depth goes from 2 to 1: the first command's form and title are current again.
    CloseOutputWindow(0);
    EXPECT_EQ(core::state().OutputWindowDepth, 1);
    EXPECT_EQ(c.TitleLine, "Ziehungsvergleich");
    EXPECT_EQ(core::state().OutputForm, first);
    EXPECT_FALSE(second->visible);  // hidden, kept for the next level 2
    EXPECT_TRUE(second->loaded);

    // Both flags are set to false so that the return to depth 0 can be seen to raise them.
    core::state().CaptionRefreshPending = false;
    core::state().TicketHeadVisible = false;
    CloseOutputWindow(0);
    EXPECT_EQ(core::state().OutputWindowDepth, 0);
    EXPECT_EQ(c.TitleLine, "Lotto am Samstag (Normalspiel)");
    EXPECT_EQ(core::state().OutputForm, mainFormPtr());
    EXPECT_TRUE(core::state().MainFormIsOutput);
    EXPECT_TRUE(core::state().CaptionRefreshPending);
    EXPECT_TRUE(core::state().TicketHeadVisible);
    EXPECT_FALSE(first->visible);

    // The next commands reuse the instances; the title below is the one of now.
    c.TitleLine = "Lotto am Mittwoch (Normalspiel)";
    openCommand("Ergebnisanalyse");
    EXPECT_EQ(core::state().OutputForm, first);
    openCommand("Spielscheinliste");
    EXPECT_EQ(core::state().OutputForm, second);
    EXPECT_EQ(inst.created, 2);
    CloseOutputWindow(0);
    CloseOutputWindow(0);
    EXPECT_EQ(c.TitleLine, "Lotto am Mittwoch (Normalspiel)");
    // One pop too many never goes below the main window.
    CloseOutputWindow(0);
    EXPECT_EQ(core::state().OutputWindowDepth, 0);
}

TEST(OutputLevels, AReusedWindowKeepsNoHeadLineOfTheCommandBefore) {
    test::TestPlatform tp;
    Instances inst;
    // The first command without the ticket head: its title stands where the ticket panels go.
    core::state().TicketHeadVisible = false;
    openCommand("Ziehungsstatistik aktualisieren");
    // The head line's picture, as the real window has one.
    auto head = std::make_shared<platform::RecordingSurface>(9540, 510);
    // The surface is attached to the form that depth 1 will use again, so both commands draw on
    // the same page and an old line would be found there.
    core::state().OutputForm->HeadLine.surface = head;
    PrintHeadLines(1, 1);
    EXPECT_TRUE(head->page(0).textLines().join('|').contains("Ziehungsstatistik aktualisieren"));
    CloseOutputWindow(0);
    core::state().TicketHeadVisible = true;
    openCommand("Spielschein wechseln");
    // Still one instance, which proves that the second command runs in the very form the first one
    // wrote on.
    EXPECT_EQ(inst.created, 1);
    const QString shown = head->page(0).textLines().join('|');
    EXPECT_TRUE(shown.contains("Spielschein wechseln")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("Ziehungsstatistik")) << shown.toStdString();
    CloseOutputWindow(0);
}

TEST(OutputLevels, GraphicsLevelIsUnloadedAndTheCommandGoesOn) {
    test::TestPlatform tp;
    Instances inst;
    core::State& c = core::state();
    openCommand("Ziehungsstatistik anzeigen");
    const std::shared_ptr<FormControls> list = core::state().OutputForm;

    // With -1 as last argument the level is a graphics form. It does not come from the
    // CreateOutputWindow hook, so the count below stays at 1.
    OpenOutputWindow(QString(), 0, -1);
    EXPECT_EQ(core::state().OutputWindowDepth, 2);
    EXPECT_EQ(core::state().OutputForm->kind, FormControls::Kind::Graphics);
    EXPECT_FALSE(core::state().OutputForm->visible);  // its caller shows it
    EXPECT_TRUE(statistics::GraphicsFormLoaded());
    EXPECT_EQ(inst.created, 1);

    // End-of-command state that a graphics pop leaves alone.
    core::state().PrintJobOpen = -1;
    c.BreakFlag = -1;
    c.LineCount = 3;
    core::state().ArrowNavigation = true;
    core::state().StatusId = 7;
    c.StakeFileOpen = true;  // the ticket's work file
    standInLog().clear();
    // The -1 matches the one used for opening: the form is unloaded, not hidden for reuse, and the
    // command's state survives.
    CloseOutputWindow(-1);
    EXPECT_FALSE(statistics::GraphicsFormLoaded());
    EXPECT_EQ(core::state().OutputWindowDepth, 1);
    EXPECT_EQ(core::state().OutputForm, list);
    EXPECT_EQ(core::state().PrintJobOpen, -1);
    EXPECT_EQ(c.BreakFlag, -1);
    EXPECT_EQ(c.LineCount, 3);
    EXPECT_TRUE(core::state().ArrowNavigation);
    // The exception among the kept values: the status goes from 7 to 1 on a graphics pop as well.
    EXPECT_EQ(core::state().StatusId, 1);
    EXPECT_TRUE(c.StakeFileOpen);

    // The command's own end resets all of it.
    CloseOutputWindow(0);
    EXPECT_EQ(c.BreakFlag, 0);
    EXPECT_EQ(c.LineCount, 0);
    EXPECT_FALSE(core::state().ArrowNavigation);
    EXPECT_FALSE(c.StakeFileOpen);
}

TEST(OutputLevels, WindowSizeAndPlace) {
    // Sizes are in twips, 15 to a pixel: a 1280 x 1024 screen is 19200 x 15360.
    struct Case {
        bool fullScreen;
        int32_t width, height, left, top;
    } cases[] = {
        {false, 9600, 7200, 300, 150},
        {true, 1280 * 15, 1024 * 15, 0, 0},  // screen-sized, at the screen's corner
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.fullScreen);
        test::TestPlatform tp;
        // Screen size and full-screen option are set before the window is set up and opened, which
        // derive its size from them.
        tp.system().setScreenPixels(1280, 1024);
        Instances inst;
        core::state().FullScreenOption = k.fullScreen;
        // The main window's set-up at its place.
        mainForm().left = 300;
        mainForm().top = 150;
        state().OutputWindowLeft = 300;
        state().OutputWindowTop = 150;
        SetupOutputWindow();
        openCommand("Ziehungsvergleich");
        const FormControls& f = *core::state().OutputForm;
        EXPECT_EQ(f.width, k.width);
        EXPECT_EQ(f.height, k.height);
        EXPECT_EQ(f.left, k.left);
        EXPECT_EQ(f.top, k.top);
        // Messages stand over the window.
        EXPECT_EQ(core::state().OutputFormLeft, k.left);
        EXPECT_EQ(core::state().OutputFormTop, k.top);
        // The status bar at the bottom, box 0 between head line and status bar.
        EXPECT_EQ(f.StatusBar.top, k.height - f.StatusBar.height);
        // The output area ends where the status bar begins, so box 0 can fill everything down to
        // it without covering it.
        EXPECT_EQ(state().OutputAreaBottom, f.StatusBar.top);
        ASSERT_NE(f.boxAt(0), nullptr);
        EXPECT_EQ(f.boxAt(0)->top, state().OutputBoxTop);
        EXPECT_EQ(f.boxAt(0)->height, state().OutputAreaBottom - state().OutputBoxTop);
        // With the 1 taken off, the box may start exactly at the head line's lower edge but no
        // higher.
        EXPECT_GT(state().OutputBoxTop, f.HeadLine.top + f.HeadLine.height - 1);
    }
}

TEST(OutputLevels, AWindowNearlyAsLargeAsTheScreenStaysOnIt) {
    test::TestPlatform tp;
    tp.system().setScreenPixels(1280, 1024);
    Instances inst;
    openCommand("Mitspieler");
    state().OutputWindowLeft = 324 * 15;
    state().OutputWindowTop = 327 * 15;
    // A window that would pass the right or lower edge is moved back until it touches it. For 1272
    // x 1002 pixels on 1280 x 1024 that leaves 8 pixels on the left and 22 above. The 9600 wide
    // one ends at 4860 + 9600 = 14460, below 19200, and stays put.
    const struct {
        int32_t width, height, left, top;
    } cases[] = {
        {9600, 7200, 324 * 15, 327 * 15},         // fits where the main window is
        {1272 * 15, 1002 * 15, 8 * 15, 22 * 15},  // a few pixels short of the screen
        {1280 * 15, 1024 * 15, 0, 0},             // the screen's size
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.width);
        // The height comes first here, then the width.
        MoveOutputForm(k.height, k.width);
        const FormControls& f = *core::state().OutputForm;
        EXPECT_EQ(f.left, k.left);
        EXPECT_EQ(f.top, k.top);
        EXPECT_EQ(core::state().OutputFormLeft, k.left);
    }
}

// An open output window whose boxes have a line height of 240 twips, `room` twips left below
// NextBoxTop.
void windowWithRoom(int32_t room) {
    openCommand("Ziehungsvergleich");
    // Gives the recording surface a line height of 240, which makes the heights in the tests easy
    // to work out. InitOutputMetrics has to follow, as it measures this font.
    core::state().OutputForm->boxAt(0)->surface->setFontSize(240.0 / 23);
    InitOutputMetrics();
    ASSERT_EQ(state().LineHeight, 240);
    state().NextBoxTop = state().OutputAreaBottom - room;
}

TEST(OutputBoxes, HeightsFollowTheLinesAndTheRoomLeft) {
    test::TestPlatform tp;
    Instances inst;
    windowWithRoom(3000);
    const FormControls& f = *core::state().OutputForm;

    // Several lines take 240 each plus 45, so 3 lines give 765, while a single line gets a bare
    // 240. 0 lines takes all the room left: 3000 - 765 - 240 - 510 = 1485. The rows share one
    // page, so their order matters.
    struct Case {
        int16_t lines;
        int32_t height;
    } cases[] = {{3, 765}, {1, 240}, {-500, 510}, {0, 3000 - 765 - 240 - 510}};
    int16_t index = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lines);
        // NewOutputBox opens the box named by OutputBoxIndex, so the index is set before each
        // call.
        core::state().OutputBoxIndex = ++index;
        const int32_t top = state().NextBoxTop;
        int16_t lines = k.lines;
        NewOutputBox(lines, false, false, 0);
        const PictureBox* b = f.boxAt(index);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->height, k.height);
        EXPECT_EQ(b->top, top);
        EXPECT_TRUE(b->visible);
        // Boxes are stacked: each one moves NextBoxTop down by its own height, and the next row
        // starts there.
        EXPECT_EQ(state().NextBoxTop, top + k.height);
        // Opening a box also makes its surface the current output device.
        EXPECT_EQ(state().OutputDevice, b->surface.get());
        EXPECT_EQ(core::state().HighestLoadedBox, index);
    }
    // No room left: 3 lines get what there is, nothing negative.
    core::state().OutputBoxIndex = 5;
    int16_t lines = 3;
    NewOutputBox(lines, true, false, 0);
    EXPECT_EQ(f.boxAt(5)->height, 0);
    EXPECT_EQ(f.boxAt(5)->backColor, core::state().FocusBackColor);

    // A restart places the next box at the top again; the boxes go with the level.
    core::state().OutputBoxIndex = 6;
    lines = 2;
    // The third argument asks for the restart, and NextBoxTop no longer counts for this box.
    NewOutputBox(lines, false, true, 0);
    EXPECT_EQ(f.boxAt(6)->top, state().OutputBoxTop);
    EXPECT_EQ(core::state().LastOutputBoxIndex, 6);
    CloseOutputWindow(0);
    // The form itself is kept for reuse, which is why f can still be read, but its boxes above 0
    // are gone.
    EXPECT_EQ(f.boxAt(1), nullptr);
    EXPECT_EQ(core::state().HighestLoadedBox, 0);
}

TEST(OutputBoxes, RoomIsMadeForLinesBelowWhatABoxHoldsAsFarAsTheOutputAreaReaches) {
    // The needed height is the current y plus 240 for each line. 480 + 3 * 240 = 1200 is more than
    // 525, so the box grows; 0 + 2 * 240 = 480 fits and nothing changes; 480 + 5 * 240 = 1680 is
    // cut to the 1000 twips of room.
    struct Case {
        const char* what;
        int32_t room;    // below the box's top
        double written;  // the box's current y
        int16_t lines;
        bool printer;
        int32_t height;  // of the box afterwards (sized for 2 lines: 525)
    } cases[] = {
        {"three lines under two written", 3000, 480, 3, false, 480 + 3 * 240},
        {"lines that fit leave the box", 3000, 0, 2, false, 525},
        {"the output area's bottom is the limit", 1000, 480, 5, false, 1000},
        {"the printer has no boxes to grow", 3000, 480, 3, true, 525},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        test::TestPlatform tp;
        Instances inst;
        windowWithRoom(k.room);
        core::state().OutputBoxIndex = 1;
        int16_t lines = 2;
        NewOutputBox(lines, false, false, 0);
        PictureBox& b = *core::state().OutputForm->boxAt(1);
        ASSERT_EQ(b.height, 525);
        // Moving the current y stands in for lines already printed into the box.
        b.surface->setCurrentY(k.written);
        state().PrinterOutput = k.printer;
        MakeRoomInOutputBox(k.lines);
        EXPECT_EQ(b.height, k.height);
        // NextBoxTop has to follow the growth, or the next box would lie over this one.
        EXPECT_EQ(state().NextBoxTop, b.top + b.height);
    }
}

TEST(OutputBoxes, TheGraphicPanelOfMoreThanTenGamesMovesUpInTheWideEvaluationLayout) {
    // The game's tip limit decides, as the game selection sets it.
    struct Case {
        int16_t maxTips;
        int32_t shift;
    } cases[] = {{10, 0}, {12, 192}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.maxTips);
        test::TestPlatform tp;
        Instances inst;
        windowWithRoom(3000);
        // The shift is tested with linear grid, draw evaluation and wide layout all on, so that
        // only the tip limit differs between the cases.
        core::state().LinearGridLayout = true;
        core::state().MaxTipsPerTicket = k.maxTips;
        core::state().DrawEvaluationMode = true;
        core::state().WideLayout = true;
        state().NewPageStarted = false;
        // Read before the call, because opening a panel moves NextBoxTop.
        const int32_t top = state().NextBoxTop;
        bool restart = false;
        SelectGraphicPanel(restart);
        ASSERT_NE(core::state().OutputForm->boxAt(13), nullptr);
        EXPECT_EQ(core::state().OutputForm->boxAt(13)->top, top - k.shift);
    }
}

TEST(OutputBoxes, PageFullAndTheSecondPanel) {
    test::TestPlatform tp;
    Instances inst;
    windowWithRoom(1000);
    EXPECT_TRUE(IsPageFull(5, 0));  // 1,200 > 1,000
    // 4 * 240 = 960 still fits into 1000.
    EXPECT_FALSE(IsPageFull(4, 0));
    // The line kept free counts as a fifth one: 960 + 240 = 1200 no longer fits.
    core::state().DrawEvaluationMode = true;  // one line kept free below
    EXPECT_TRUE(IsPageFull(4, 0));
    core::state().DrawEvaluationMode = false;

    // The second panel takes its height off the page.
    core::state().OutputBoxIndex = 12;
    // The panel is sized from this count: 2 * 240 + 45 = 525 twips.
    state().TipOutputLines = 2;
    SelectPanel12(false);
    const PictureBox* panel = core::state().OutputForm->boxAt(12);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->height, 2 * 240 + 45);
    EXPECT_TRUE(state().SidePanelUsed);
    state().SecondPanelShown = true;
    // Set again after the panel was opened, so the sums below start from a known 1000 twips.
    state().NextBoxTop = state().OutputAreaBottom - 1000;
    EXPECT_TRUE(IsPageFull(3, 0));  // 1,000 - 525 < 720
    // One line needs 240 of the 475 twips left beside the panel's height.
    EXPECT_FALSE(IsPageFull(1, 0));
    core::state().GraphicViewFlag = true;
    ShowSecondPanel(true);
    EXPECT_TRUE(state().SecondPanelVisible);
    const int32_t area = state().OutputAreaBottom - state().OutputBoxTop;
    // The whole lines that fit above the panel, less one.
    EXPECT_EQ(core::state().BoxLines, (area - panel->height) / 240 - 1);
    // Hiding clears SecondPanelShown too, the flag with which the panel's height was taken off the
    // page above.
    HideSecondPanel();
    EXPECT_FALSE(core::state().OutputForm->boxAt(12)->visible);
    EXPECT_FALSE(state().SecondPanelShown);
}

TEST(OutputBoxes, NoRoomGivesNoLines) {
    test::TestPlatform tp;
    Instances inst;
    openCommand("Ziehungsvergleich");
    FormControls& f = *core::state().OutputForm;
    // A window too small for its head line, and a device without a line height.
    f.height = 300;
    f.StatusBar.top = 0;
    LayoutHeadLine();
    EXPECT_EQ(state().OutputBoxHeight, 0);
    EXPECT_EQ(f.boxAt(0)->height, 0);
    // Line counts come from dividing by the line height, so a height of 0 has to be caught and
    // give 0 lines.
    state().LineHeight = 0;
    core::state().OutputBoxIndex = 1;
    int16_t lines = 4;
    NewOutputBox(lines, false, false, 0);
    EXPECT_EQ(core::state().BoxLines, 0);
    EXPECT_TRUE(IsPageFull(4, 0));  // no room is a full page
    ShowSecondPanel(true);
    EXPECT_EQ(core::state().BoxLines, 0);
    CloseOutputWindow(0);
    EXPECT_EQ(core::state().BoxLines, 0);
    EXPECT_EQ(core::state().ScreenPageLines, 0);
}

TEST(OutputBoxes, ABoxThatCannotBeLoadedIsAProgramError) {
    test::TestPlatform tp;
    Instances inst;
    int ended = 0;
    // Replaces the real end of the program with a counter, so the test process lives on and can
    // check it.
    programEndHooks().EndApplication = [&ended] { ++ended; };
    openCommand("Ziehungsvergleich");
    int tries = 0;
    // An empty pointer is how the factory reports that a box could not be made.
    core::state().OutputForm->createBox = [&tries](int, int32_t, int32_t) {
        ++tries;
        return std::shared_ptr<platform::Surface>();
    };
    // The message has to be announced before the call that raises it.
    tp.interaction().expectMessage("FEHLER", "wird beendet", 0);
    core::state().OutputBoxIndex = 1;
    int16_t lines = 2;
    NewOutputBox(lines, false, false, 0);
    EXPECT_EQ(tries, 2);  // one retry, no endless loop
    EXPECT_EQ(ended, 1);
}

// A list box opened again for a new listing starts empty; the slip panels keep their grids (a next
// ticket redraws only its marks), and a redraw keeps what it draws over.
TEST(OutputBoxes, AListBoxOpenedAgainHoldsNoLinesOfTheListingBefore) {
    test::TestPlatform tp;
    Instances inst;
    openCommand("Spielschein generieren");
    FormControls& f = *core::state().OutputForm;
    // Opens box i with three lines, without focus colour or restart, as a new listing would.
    auto open = [](int16_t i) {
        core::state().OutputBoxIndex = i;
        int16_t lines = 3;
        NewOutputBox(lines, false, false, 0);
    };
    auto text = [&f](int16_t i) {
        // The cast is unchecked and holds because the boxes of these test forms are recording
        // surfaces. The text is read from what was drawn on the first page.
        return static_cast<platform::RecordingSurface*>(f.box(i))->page(0).textLines().join(u'|');
    };
    // One box of each kind: 11 is a slip panel and 13 a list box, and both get the same line.
    for (int16_t i : {11, 13}) {
        open(i);
        f.box(i)->print(QStringLiteral("Spiel  1:  1, 2, 3, 4, 5, 6"));
    }
    core::state().RedrawMode = true;
    open(13);
    EXPECT_TRUE(text(13).contains(QStringLiteral("Spiel  1"))) << "a redraw draws over its own lines";
    core::state().RedrawMode = false;
    // The same call on both boxes, with redraw off: only the list box is emptied.
    for (int16_t i : {11, 13}) open(i);
    EXPECT_EQ(text(13), QString());
    EXPECT_TRUE(text(11).contains(QStringLiteral("Spiel  1"))) << "the slip panel keeps its grid";
}

TEST(OutputBoxes, HidingByPageAndList) {
    test::TestPlatform tp;
    Instances inst;
    openCommand("Ziehungsvergleich");
    FormControls& f = *core::state().OutputForm;
    auto load = [](int16_t i) {
        core::state().OutputBoxIndex = i;
        int16_t lines = 1;
        NewOutputBox(lines, false, false, 0);
    };
    for (int16_t i : {1, 2, 3, 11, 12, 13}) load(i);
    // Gives the numbers of the visible boxes from 1 to 13. A box that was never loaded has no
    // entry and is passed over; box 0 is left out, as it is checked by itself.
    auto shown = [&f] {
        std::vector<int> v;
        for (int i = 1; i <= 13; ++i)
            if (const PictureBox* b = f.boxAt(i); b && b->visible) v.push_back(i);
        return v;
    };
    // Page boxes: the side panels stay in game lists, the rest goes.
    core::state().GameListMode = true;
    HidePageBoxes();
    EXPECT_EQ(shown(), (std::vector<int>{11, 12, 13}));
    core::state().GameListMode = false;
    HidePageBoxes();
    EXPECT_EQ(shown(), std::vector<int>{});

    // List boxes: those above the page's first box, not the shown second panel.
    for (int16_t i : {1, 2, 3, 12}) load(i);
    // With 13 as the page's first box, 1, 2, 3 and 12 all lie before it; 12 stays only because
    // SecondPanelShown is set.
    core::state().LastOutputBoxIndex = 13;
    state().SecondPanelShown = true;
    HideListBoxes();
    EXPECT_EQ(shown(), std::vector<int>{12});

    // Reset: box 0 fills the area, the boxes from the limit up go.
    for (int16_t i : {1, 2}) load(i);
    // Box 1 is below the limit of 2 and stays. Box 2 goes, and so does 12, which was still showing
    // from the step before.
    ResetOutputBoxes(2);
    EXPECT_EQ(shown(), (std::vector<int>{1}));
    EXPECT_TRUE(f.boxAt(0)->visible);
    EXPECT_EQ(f.boxAt(0)->height, state().OutputAreaBottom - state().OutputBoxTop);
}

TEST(StatusBarLayout, GrowthWidensTheStatusTextOnce) {
    test::TestPlatform tp;
    Instances inst;
    openCommand("Ziehungsvergleich");
    FormControls& f = *core::state().OutputForm;
    const int32_t panel = f.StatusPanelWidths[0];
    f.width += 1200;
    // 0 means that the width is worked out from the form. The first panel takes the whole growth
    // of 1200, and the text stands 50 twips inside it on either side, hence the 100.
    LayoutStatusBar(0);
    EXPECT_EQ(f.StatusPanelWidths[0], panel + 1200);
    EXPECT_EQ(f.StatusText.width, panel + 1200 - 100);
    EXPECT_EQ(f.StatusText.left, f.StatusBar.left + 50);
    EXPECT_EQ(f.StatusText.height, f.StatusBar.height - 75);
    EXPECT_EQ(f.StatusText.fontSize, 6);
    // A mark: a second layout would move the text back to 50 twips from the bar's left edge. As
    // the form has not grown since, the 1 must survive.
    f.StatusText.left = 1;
    LayoutStatusBar(0);
    EXPECT_EQ(f.StatusPanelWidths[0], panel + 1200);
    EXPECT_EQ(f.StatusText.left, 1);  // nothing done
    // A width given is taken as it is.
    LayoutStatusBar(4000);
    EXPECT_EQ(f.StatusPanelWidths[0], 4000);
}

TEST(StatusBarLayout, ArrowBoxPanelsComeBack) {
    test::TestPlatform tp;
    Instances inst;
    openCommand("Ziehungsvergleich");
    FormControls& f = *core::state().OutputForm;
    // A copy, so the comparison uses the widths from before the call.
    const auto widths = mainForm().StatusPanelWidths;
    f.ArrowBox.visible = true;
    // All panels are set to 100, a width that differs from what is expected back.
    f.StatusPanelWidths = {100, 100, 100};
    state().SavedPanelWidth = 5000;
    // The first panel gets its width from SavedPanelWidth, the second from the main window. The
    // saved value is then set to 0, which marks it as used up.
    RestoreStatusPanels();
    EXPECT_FALSE(f.ArrowBox.visible);
    EXPECT_EQ(f.StatusPanelWidths[1], widths[1]);
    EXPECT_EQ(f.StatusPanelWidths[0], 5000);
    EXPECT_EQ(state().SavedPanelWidth, 0);
}

TEST(ResizeOutputWindow, ScalesTheHeadAndMovesTheArrowBox) {
    test::TestPlatform tp;
    Instances inst;
    // Needed for the resize to be carried out; the last part of the test shows the main window's
    // resize being skipped without it.
    core::state().MainFormLoaded = true;
    openCommand("Ziehungsvergleich");
    FormControls& f = *core::state().OutputForm;
    f.ArrowBox.visible = true;
    f.width = 12000;
    f.height = 9000;
    double rx = 0, ry = 0;
    bool skip = false;
    // The height ratio is the first of the two results and the width ratio the second. Both are
    // measured against the 9600 x 7200 the window opened with, so each is 1.25 here.
    ResizeOutputWindow(f, ry, rx, 0, skip);
    EXPECT_DOUBLE_EQ(rx, 12000.0 / 9600);
    EXPECT_DOUBLE_EQ(ry, 9000.0 / 7200);
    EXPECT_EQ(f.StatusBar.top, 9000 - f.StatusBar.height);
    EXPECT_EQ(f.ArrowBox.left, 12000 - f.ArrowBox.width);
    EXPECT_EQ(f.ArrowBox.top, state().OutputAreaBottom);
    // Measured on the main window's panels at its scale.
    EXPECT_EQ(f.ScheinName.width, mainForm().ScheinName.width);
    EXPECT_TRUE(core::state().HighResolution);
    // The new size is remembered as the starting point for the next resize.
    EXPECT_EQ(state().PreviousFormWidth, 12000);
    // The flag must be down again afterwards, because the resize event does nothing while it is
    // up.
    EXPECT_FALSE(core::state().ControlsUpdating);
    // The main window's own variable flips while its resizes are skipped.
    core::state().MainFormLoaded = false;
    ResizeOutputWindow(mainForm(), ry, rx, -1, skip);
    EXPECT_TRUE(skip);
}

TEST(ResizeOutputWindow, OnALargeScreenTheHeadPanelsScaleWithTheWindow) {
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large);
        test::TestPlatform tp;
        Instances inst;
        core::state().MainFormLoaded = true;
        core::state().LargeScreen = large;  // the screen is measured by the core
        mainForm().width = 9600;            // the main window at its base width
        openCommand("Ziehungsvergleich");
        FormControls& f = *core::state().OutputForm;
        // Taken before the resize, since the large-screen case scales this width.
        const int32_t own = f.ScheinName.width;
        f.width = 12000;
        f.height = 9000;
        double rx = 0, ry = 0;
        bool skip = false;
        ResizeOutputWindow(f, ry, rx, 0, skip);
        // 12000 / 9600 gives the factor 1.25; the tolerance of 15 twips is one pixel. On a smaller
        // screen the panel matches the main window's, whatever the output window's width.
        if (large)
            EXPECT_NEAR(f.ScheinName.width, own * 1.25, 15);
        else
            EXPECT_EQ(f.ScheinName.width, mainForm().ScheinName.width);
    }
}

TEST(ResizeOutputWindow, RandomSizesNeverBreak) {
    test::TestPlatform tp;
    Instances inst;
    core::state().MainFormLoaded = true;
    openCommand("Ziehungsvergleich");
    // The fixed seed makes a failing run repeatable.
    std::mt19937 rng(123);
    // Both ends are included: any(1, 14) takes the remainder by 14, 0 to 13, and adds 1.
    auto any = [&rng](int lo, int hi) {
        return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1));
    };
    // The state is carried from one turn to the next, so a turn also meets whatever the sizes and
    // boxes before it left behind.
    for (int i = 0; i < 2000; ++i) {
        // One turn in five resizes the main window, and the same test further down passes the
        // matching -1 for it.
        FormControls& f = i % 5 == 0 ? mainForm() : *core::state().OutputForm;
        f.width = any(-20000, 400000);
        f.height = any(-20000, 400000);
        f.ArrowBox.visible = rng() % 2;
        // The range takes in zero and negative sizes, which a ratio to the previous size has to
        // survive.
        state().PreviousFormWidth = any(-5000, 20000);
        state().PreviousFormHeight = any(-5000, 20000);
        core::state().LineCount = static_cast<int16_t>(any(0, 60));
        core::state().TicketHeadVisible = rng() % 2;
        double rx = 0, ry = 0;
        bool skip = false;
        ResizeOutputWindow(f, ry, rx, i % 5 == 0 ? -1 : 0, skip);
        // Exact values cannot be foretold for random sizes, so only the lower limits are checked;
        // apart from that, the turn just has to get through.
        EXPECT_GE(state().OutputBoxHeight, 0);
        core::state().OutputBoxIndex = static_cast<int16_t>(any(1, 14));
        // Reaches below the -500 used in the height table, so negative requests are mixed with
        // ordinary line counts.
        int16_t lines = static_cast<int16_t>(any(-600, 60));
        NewOutputBox(lines, rng() % 2, rng() % 2, static_cast<int16_t>(any(0, 14)));
        EXPECT_GE(core::state().BoxLines, 0);
        (void)IsPageFull(static_cast<int16_t>(any(-5, 100)), static_cast<int16_t>(any(0, 14)));
    }
}

}  // namespace
}  // namespace numaris::shell
