// The number statistics pages in the statistics window (an output level with a wait per page) and
// the window's layout, title box and pointing.
#include <gtest/gtest.h>

#include <random>

#include "core/state.h"
#include "shell/navigation.h"
#include "shell/output_levels.h"
#include "shell/state.h"
#include "statistics/graphics_form.h"
#include "statistics/pages.h"
#include "statistics/rebuild.h"
#include "statistics/statistics_window.h"
#include "statistics/store.h"
#include "support/synthetic_listing.h"
#include "support/test_platform.h"

using namespace numaris;

namespace {

// Turns the one-based number or rank used throughout these tests into a vector index without a
// signed-to-unsigned warning. A negative argument would wrap to a huge index, so callers pass only
// values from 0 up.
size_t at(int i) {
    return static_cast<size_t>(i);
}

// 49 numbers: frequencies with a tie of three at the top (3, 10, 20) and a 0 at 13; gaps that vary.
void fortyNineNumbers() {
    // The formula gives every number its own frequency from 101 to 149, because 37 and 50 share no
    // factor: number 1 gets 137, number 2 gets 124. Ties therefore come only from the values
    // overwritten after the loop, which keeps the expected sort order unambiguous.
    core::State& c = core::state();
    c.HighestNumber = 49;
    // Fifty entries, since the tables are indexed by the number itself and entry 0 belongs to no
    // number.
    c.NumberFrequency.assign(50, 0);
    c.NumberGap.assign(50, 0);
    for (int i = 1; i <= 49; ++i) {
        c.NumberFrequency[at(i)] = 100 + (i * 37) % 50;
        // Gaps run from 0 to 22. Numbers 13 and 36 both reach 22 (91 and 252 modulo 23), so the
        // top of the gap pages is a tie as well.
        c.NumberGap[at(i)] = (i * 7) % 23;
    }
    // Must come after the loop, which would otherwise put these numbers back into the 101 to 149
    // range. The same goes for the 0 at 13.
    for (int i : {3, 10, 20}) c.NumberFrequency[at(i)] = 200;
    c.NumberFrequency[13] = 0;
    auto& st = statistics::serviceState();
    // These totals are set by hand, not computed from the tables. MaxFrequency has to agree with
    // the 200 above, and the barometer checks rely on the average being exactly 120.
    st.MaxFrequency = 200;
    st.AnalysisDrawCount = 300;
    st.AverageFrequency = 120;
    // Sorting comes last because the rank order is derived from the tables. A test that changes a
    // table afterwards has to sort again before it shows the pages.
    statistics::SortNumbersByStatistics();
}

// A snapshot of the window at one page wait. The pages share a single window, so the contents of
// an earlier page can only be checked later if they were copied while it was showing.
struct Seen {
    statistics::PageView graph;
    QStringList title;
    QString head1, head4;
    std::vector<statistics::WindowCell> cells;
};

// A wait per page; "Weiter" pages on, page `escapeAt` (1-based, 0 none) is left with Esc.
void scriptPages(test::TestPlatform& tp, int pages, std::vector<Seen>& seen, int escapeAt = 0) {
    // All waits are queued before the display starts, one handler per page. Each handler keeps its
    // own k and escapeAt but refers to the caller's vector, which must outlive the display.
    for (int k = 1; k <= pages; ++k)
        tp.interaction().expect(
            platform::PromptKind::PageWait, [&seen, k, escapeAt](const platform::Prompt& p) {
                EXPECT_EQ(p.name, QStringLiteral("GraphicsForm"));
                const auto& w = statistics::statisticsWindow();
                // The copy is made before the answer is returned, while the page is still in the
                // window. The order of the values must match the field order of Seen.
                seen.push_back(Seen{w.Graph, w.TitleLines, core::state().HeadLines[1],
                                    core::state().HeadLines[4], w.Vzahl});
                // With escapeAt at 0 the comparison never holds, as k starts at 1, so every page
                // is answered with the arrow click.
                return k == escapeAt ? test::pageKey(shell::nav_key::Escape)(p) : test::arrowClick(6)(p);
            });
}

// Opens the listing window first and the statistics window as a further level on top of it. The
// view flag is set before either opens, because it decides between the graph and the number grid.
// A test that wants the edit window sets StatisticsEditWindow before calling this.
void openWindow(bool graphic) {
    core::State& c = core::state();
    c.GraphicViewFlag = graphic;
    core::state().StatisticsCommand = true;
    core::state().StatisticsGroup = true;  // as the Statistik menu sets it
    test::openListingWindow(QStringLiteral("Ziehungsstatistik"));
    c.TitleLine = QStringLiteral("Ziehungsstatistik anzeigen");
    c.LineCount = 4;
    statistics::OpenStatisticsWindow();
    // Set after both windows are open, so that the display starts with the flag at "go on"; Esc at
    // a page wait turns it to 0.
    c.ContinueFlag = -1;
}

}  // namespace

// The six pages come in pairs: frequency, gap and barometer, each first by number and then by
// value. On the first page of a pair an index into Values is a number; on the second it is a rank,
// and Labels tells which number holds it.
TEST(NumberStatisticsPages, SixGraphPagesEachWithItsWait) {
    test::TestPlatform tp;
    fortyNineNumbers();
    openWindow(true);
    // Copied before the display, so the expected values do not depend on what the tables hold
    // afterwards.
    const std::vector<int32_t> frequency = core::state().NumberFrequency;
    std::vector<Seen> seen;
    scriptPages(tp, 6, seen);
    statistics::ShowNumberStatisticsPages();
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(core::state().ContinueFlag, -1);

    // Page 1: the frequency of each number, its summary lines in the title box.
    EXPECT_EQ(seen[0].head1, QString::fromUtf8("Häufigkeit in der die Zahlen insgesamt gezogen wurden"));
    EXPECT_EQ(seen[0].head4, QStringLiteral("(In der Reihenfolge der Zahlen)"));
    ASSERT_EQ(seen[0].title.size(), 2);
    // Three numbers share the 200; the title names the lowest of them.
    EXPECT_EQ(seen[0].title[0], QString::fromUtf8("Höchstwert: 200  (Zahl 3)"));
    EXPECT_EQ(seen[0].title[1], QStringLiteral("Tieftswert: 0  (Zahl 13)"));
    for (int j : {1, 13, 49}) {
        EXPECT_EQ(seen[0].graph.Values[at(j)], frequency[at(j)]) << j;
        EXPECT_EQ(seen[0].graph.Labels[at(j)], j);
    }
    EXPECT_EQ(seen[0].graph.Axis.Minimum, 0);
    // The axis ends one full step of 25 above the highest value, 200, although 200 is itself a
    // multiple of the step.
    EXPECT_EQ(seen[0].graph.Axis.Maximum, 225);
    EXPECT_EQ(seen[0].graph.Axis.Step, 25);
    EXPECT_EQ(seen[0].graph.BottomTitle, QStringLiteral("Lotto-Zahlen"));

    // Page 2: falling values, equal ones in ascending number order, the axis of page 1.
    EXPECT_EQ(seen[1].head4, QString::fromUtf8("(In der Reihenfolge der Häufigkeit)"));
    EXPECT_EQ(seen[1].graph.Labels[1], 3);
    EXPECT_EQ(seen[1].graph.Labels[2], 10);
    EXPECT_EQ(seen[1].graph.Labels[3], 20);
    EXPECT_EQ(seen[1].graph.Labels[49], 13);
    // Stops at 48 because each rank is compared with the next one; rank 49 has no successor.
    for (int j = 1; j < 49; ++j) EXPECT_GE(seen[1].graph.Values[at(j)], seen[1].graph.Values[at(j + 1)]);
    EXPECT_EQ(seen[1].graph.Axis.Maximum, seen[0].graph.Axis.Maximum);

    // Page 3: the gaps, with no lowest-value line.
    EXPECT_EQ(seen[2].head1,
              QString::fromUtf8("Häufigkeit in der die Zahlen hintereinander nicht gezogen wurden"));
    EXPECT_EQ(seen[2].title.size(), 1);
    // 5 * 7 = 35, and 35 modulo 23 leaves 12.
    EXPECT_EQ(seen[2].graph.Values[5], 12);

    // Page 5: the barometer, gap + average - frequency of each number.
    EXPECT_EQ(seen[4].head1, QStringLiteral("Zahlenbarometer (Ziehungsgewicht)"));
    // 22 + 120 - 0 = 142. The next line gives 21 + 120 - 200 = -59, so the barometer can go below
    // zero. No other number gets above 22 + 120 - 101 = 41, which is why 13 must lead page 6.
    EXPECT_EQ(seen[4].graph.Values[13], 13 * 7 % 23 + 120 - 0);
    EXPECT_EQ(seen[4].graph.Values[3], 3 * 7 % 23 + 120 - 200);
    EXPECT_EQ(seen[5].graph.Labels[1], 13) << "the longest missing, never drawn number leads";
}

// Runs the same six pages with the grid in place of the graph. Cells are indexed from 0, so number
// n or rank n sits in cell n - 1: on the pages by number a cell shows the value, on the pages by
// value it shows the number holding that rank.
TEST(NumberStatisticsPages, GridPagesShowDashesAndTheirHighlights) {
    test::TestPlatform tp;
    fortyNineNumbers();
    openWindow(false);
    const core::State& c = core::state();
    const auto& w = statistics::statisticsWindow();
    // Laid out like the slip: 7 columns, row labels 1, 8, .. 43, the entry showing 1.
    EXPECT_FALSE(w.Graphics.visible);
    ASSERT_EQ(w.VLabel.size(), 7u);
    EXPECT_EQ(w.VLabel[6].caption, QStringLiteral("43"));
    EXPECT_EQ(w.ZahlPanelText, QStringLiteral("1"));
    EXPECT_EQ(w.TitleBox.height, 3 * shell::state().LineHeight);
    ASSERT_EQ(w.Vzahl.size(), 49u);
    // Cell 7 starts the second row. Both the row and the column distance are 0.98 of the cell
    // width, so neighbouring cells overlap slightly.
    EXPECT_EQ(w.Vzahl[7].place.top,
              w.Vzahl[0].place.top + static_cast<int32_t>(0.98 * w.Vzahl[0].place.width));
    EXPECT_EQ(w.Vzahl[1].place.left,
              w.Vzahl[0].place.left + static_cast<int32_t>(0.98 * w.Vzahl[0].place.width));
    // The extra 1 leaves room for rounding, as the cell positions are cut to whole units.
    EXPECT_LE(w.Vzahl[48].place.top + w.Vzahl[48].place.height, w.AreaTop + w.AreaHeight + 1);

    const std::vector<int32_t> frequency = c.NumberFrequency;
    std::vector<Seen> seen;
    scriptPages(tp, 6, seen);
    statistics::ShowNumberStatisticsPages();
    ASSERT_EQ(seen.size(), 6u);
    // Collects the highlighted cells by their background colour and adds 1, so the results read as
    // numbers or ranks.
    const auto lit = [&](const Seen& s) {
        std::vector<int> out;
        for (size_t i = 0; i < s.cells.size(); ++i)
            if (s.cells[i].backColor == c.FocusBackColor) out.push_back(static_cast<int>(i) + 1);
        return out;
    };
    EXPECT_EQ(seen[0].cells[12].caption, QStringLiteral("---"));
    EXPECT_EQ(seen[0].cells[0].caption, QString::number(frequency[1]));
    // Only the holders of the first and last rank are lit: 10 and 20 have the same 200 as 3 but
    // stay plain.
    EXPECT_EQ(lit(seen[0]), (std::vector<int>{3, 13})) << "the numbers at the first and the last rank";
    EXPECT_EQ(seen[1].cells[0].caption, QStringLiteral("3"));
    EXPECT_EQ(seen[1].cells[48].caption, QStringLiteral("13"));
    EXPECT_EQ(lit(seen[1]), (std::vector<int>{1, 49})) << "the first and the last position";
    EXPECT_EQ(lit(seen[2]).size(), 1u) << "one highlight on the gap pages";
    EXPECT_EQ(lit(seen[3]), (std::vector<int>{1}));
    // The title is placed over the grid, not framed.
    EXPECT_EQ(seen[0].title[0], QString::fromUtf8("Höchstwert: 200  (Zahl 3)"));
    EXPECT_GE(w.TitleLeft, 0);
}

// Shows the pages twice in the same window with one gap changed in between. A barometer kept from
// the first display would still give 142 for number 13; the new tables give 122.
TEST(NumberStatisticsPages, EachDisplayTakesTheBarometerFromItsOwnTables) {
    test::TestPlatform tp;
    fortyNineNumbers();
    openWindow(true);
    std::vector<Seen> seen;
    scriptPages(tp, 6, seen);
    statistics::ShowNumberStatisticsPages();
    // Other statistics for a second display (another range, say).
    fortyNineNumbers();
    core::state().NumberGap[13] = 2;
    // The gap was changed after fortyNineNumbers had sorted, so the rank order has to be built
    // again.
    statistics::SortNumbersByStatistics();
    std::vector<Seen> again;
    scriptPages(tp, 6, again);
    statistics::ShowNumberStatisticsPages();
    ASSERT_EQ(again.size(), 6u);
    EXPECT_EQ(again[4].graph.Values[13], 2 + 120 - 0);
}

TEST(NumberStatisticsPages, EscapeAtAWaitEndsTheDisplay) {
    test::TestPlatform tp;
    fortyNineNumbers();
    openWindow(true);
    std::vector<Seen> seen;
    // Both waits are scripted and the second is answered with Esc. The display must then stop by
    // itself, without asking for pages 3 to 6.
    scriptPages(tp, 2, seen, 2);
    statistics::ShowNumberStatisticsPages();
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(core::state().ContinueFlag, 0);
    // CurrentDrawNo still holds the page that was left.
    EXPECT_EQ(core::state().CurrentDrawNo, 2);
}

TEST(NumberStatisticsPages, ThePartnerDisplayTitlesTheChosenNumberAndKeepsItsBarLow) {
    test::TestPlatform tp;
    fortyNineNumbers();
    core::State& c = core::state();
    c.NumberFrequency.assign(50, 3);
    // The chosen number gets by far the largest value, so it takes rank 1. If it were not held
    // down, its 500 would set the scale and flatten the real partners.
    c.NumberFrequency[7] = 500;
    c.NumberFrequency[21] = 40;
    statistics::SortNumbersByStatistics();
    auto& p = statistics::pagesState();
    p.PartnerDisplay = true;
    p.PartnerNumber = 7;
    p.StatisticsPageCount = 2;
    openWindow(true);
    std::vector<Seen> seen;
    scriptPages(tp, 2, seen);
    statistics::ShowNumberStatisticsPages();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].head1, QString::fromUtf8("Partnerzahlen für Zahl 7"));
    EXPECT_EQ(seen[0].title[0], QString::fromUtf8("Höchstwert: 40  (Zahl 21)"));
    EXPECT_EQ(seen[0].graph.BottomTitle, seen[0].head1);
    EXPECT_EQ(seen[0].graph.Values[7], seen[0].graph.Axis.Minimum);
    EXPECT_EQ(seen[1].graph.Values[1], seen[0].graph.Axis.Minimum) << "rank 1 is the number itself";
    // The axis follows the highest partner value, 40. Neither the 500 of number 7 nor the
    // MaxFrequency of 200 left by the setup may stretch it.
    EXPECT_EQ(seen[0].graph.Axis.Maximum, 45);
}

TEST(StatisticsWindow, OpensAsAnOutputLevelKeepingItsTitleAndHeadLines) {
    test::TestPlatform tp;
    fortyNineNumbers();
    core::state().StatisticsCommand = true;
    core::state().StatisticsGroup = true;  // as the Statistik menu sets it
    test::openListingWindow(QStringLiteral("Ziehungsstatistik"));
    core::State& c = core::state();
    // Read after the listing window is open, so the expected increase of one is the statistics
    // window alone.
    const int16_t depth = core::state().OutputWindowDepth;
    c.TitleLine = QStringLiteral("Ziehungsstatistik anzeigen");
    c.LineCount = 4;
    c.GraphicViewFlag = true;
    statistics::OpenStatisticsWindow();
    EXPECT_EQ(core::state().OutputWindowDepth, depth + 1);
    ASSERT_TRUE(statistics::GraphicsFormLoaded());
    EXPECT_EQ(core::state().OutputForm, statistics::state().GraphicsForm);
    EXPECT_EQ(statistics::state().GraphicsForm->caption, QStringLiteral("Ziehungsstatistik anzeigen"));
    EXPECT_EQ(c.LineCount, 4);
    EXPECT_EQ(c.TitleLine, QStringLiteral("Ziehungsstatistik anzeigen"));
    EXPECT_TRUE(statistics::rebuildState().StatisticsWindowOpen);
    const auto& w = statistics::statisticsWindow();
    EXPECT_TRUE(w.Graphics.visible);
    EXPECT_EQ(w.Graphics.top, w.TitleBox.top + w.TitleBox.height);
    // The title before any page has been shown; the first page replaces it with its own spelling,
    // "Lotto-Zahlen".
    EXPECT_EQ(w.Graph.BottomTitle, QStringLiteral("Lottozahlen"));
    EXPECT_FALSE(w.OkButton.visible);
    // Framed titles are centred over the window; the second line starts where the first does.
    statistics::ShowStatisticsTitle(QStringLiteral("  Titel"), QStringLiteral("   Zweite"));
    ASSERT_EQ(w.TitleLines.size(), 2);
    EXPECT_EQ(w.TitleLines[0], QStringLiteral("  Titel"));
    // The second line came with three leading spaces and keeps two, the indent of the first line.
    EXPECT_EQ(w.TitleLines[1], QStringLiteral("  Zweite"));
    EXPECT_GT(w.TitleLeft, 0);
    // Closing the level unloads the window.
    shell::CloseOutputWindow(-1);
    EXPECT_FALSE(statistics::GraphicsFormLoaded());
    EXPECT_EQ(core::state().OutputWindowDepth, depth);
}

TEST(StatisticsWindow, PointingAtTheGraphExplainsBarsAndBeepsOutsideThePlotArea) {
    test::TestPlatform tp;
    fortyNineNumbers();
    openWindow(true);
    // No page display runs in this test, so the page number is set by hand.
    core::state().CurrentDrawNo = 1;
    auto& w = statistics::statisticsWindow();
    // The arguments are the bar, the x and y position and the width of the picture.
    statistics::GraphMouseDown(17, 4000, 900, 9600);
    EXPECT_TRUE(w.Pointing);
    EXPECT_TRUE(core::state().StatusTextBuffer.startsWith(QStringLiteral("Aktuelle Zahl: 17 ")));
    // Moving with the button: a new bar, or 10 twips up or down, explains again.
    core::state().StatusTextBuffer.clear();
    // Only 5 twips from the click at 900, so nothing is explained. The next move, to 910, does
    // explain: the distance is counted from the last explained position, not from the move before,
    // and exactly 10 is enough.
    statistics::GraphMouseMove(17, true, 905);
    EXPECT_TRUE(core::state().StatusTextBuffer.isEmpty());
    statistics::GraphMouseMove(17, true, 910);
    EXPECT_TRUE(core::state().StatusTextBuffer.startsWith(QStringLiteral("Aktuelle Zahl: 17 ")));
    statistics::GraphMouseMove(18, true, 910);
    EXPECT_EQ(w.ExplainedBar, 18);
    statistics::GraphMouseUp();
    EXPECT_FALSE(w.Pointing);
    EXPECT_FALSE(statistics::state().GraphicsForm->XPlain.visible);
    // Without the button the status line says what a click does.
    statistics::GraphMouseMove(20, false, 900);
    EXPECT_EQ(
        statistics::state().GraphicsForm->StatusText.caption,
        QString::fromUtf8("Durch Anklicken wird die genaue Information der angewählten Zahl angezeigt."));
    // Compared as a difference, so beeps from earlier steps do not matter. Bar 0 stands for a
    // point outside the plot area.
    const int beeps = tp.beeper().count();
    statistics::GraphMouseDown(0, 10, 10, 9600);
    EXPECT_EQ(tp.beeper().count(), beeps + 1);
    EXPECT_FALSE(w.Pointing);
}

TEST(StatisticsWindow, TheDiagnosticSwitchShowsTheGraphParametersFirst) {
    test::TestPlatform tp;
    fortyNineNumbers();
    openWindow(true);
    core::state().CurrentDrawNo = 1;
    core::state().DiagnosticSwitch = true;
    auto& w = statistics::statisticsWindow();
    // Abbrechen ends the explanation.
    tp.interaction().expectMessage(QStringLiteral("Graphik-Parameter"), QStringLiteral("Bildbreite = 9600"),
                                   1);
    statistics::GraphMouseDown(5, 3000, 450, 9600);
    // Cancelling the message drops only this explanation: Pointing stays off, while ContinueFlag
    // keeps its -1, unlike after Esc at a page wait.
    EXPECT_FALSE(w.Pointing);
    ASSERT_FALSE(tp.interaction().asked().empty());
    const auto& shown = tp.interaction().asked().back();
    EXPECT_EQ(shown.lines,
              (QStringList{QStringLiteral("Bildbreite = 9600"), QStringLiteral("X-Koordinate = 3000"),
                           QStringLiteral("Y-Koordinate = 450")}));
    EXPECT_EQ(core::state().ContinueFlag, -1) << "the display goes on";
    // The other answer, 0, lets the same click go on to the explanation of bar 5.
    tp.interaction().expectMessage(QStringLiteral("Graphik-Parameter"), QString(), 0);
    statistics::GraphMouseDown(5, 3000, 450, 9600);
    EXPECT_TRUE(w.Pointing);
    EXPECT_EQ(w.ExplainedBar, 5);
}

TEST(StatisticsWindow, PointingAtCellsMovesTheDragImageAndTheDropSelects) {
    test::TestPlatform tp;
    fortyNineNumbers();
    // Set before the window opens, because the checks straight after opening already expect input
    // mode, the OK button and a selected cell.
    statistics::rebuildState().StatisticsEditWindow = true;
    openWindow(false);
    core::State& c = core::state();
    c.MenuHelp = true;
    auto& w = statistics::statisticsWindow();
    EXPECT_TRUE(w.InputMode);
    EXPECT_TRUE(w.OkButton.visible);
    EXPECT_EQ(w.Vzahl[0].backColor, c.FocusBackColor) << "cell 1 selected";
    statistics::CellMouseDown(9, 2000, 1500);
    EXPECT_TRUE(w.Pointing);
    EXPECT_TRUE(w.Dummy.visible);
    EXPECT_EQ(w.DummyCaption, QStringLiteral("9"));
    statistics::CellMouseMove(10, true, 2600, 1500);
    // The drag image is centred on the pointer, so its middle, not its left edge, must lie at
    // 2600.
    EXPECT_EQ(w.Dummy.left + w.Dummy.width / 2, 2600);
    EXPECT_EQ(w.DummyCaption, QStringLiteral("10"));
    statistics::CellMouseUp(10);
    EXPECT_FALSE(w.Pointing);
    EXPECT_FALSE(w.Dummy.visible);
    // The selection changes on release, to the cell under the pointer then and not the one first
    // pressed. Cell 1 has to lose its highlight, so that one cell stays selected.
    EXPECT_EQ(w.SelectedNumber, 10);
    EXPECT_EQ(w.Vzahl[9].backColor, c.FocusBackColor);
    EXPECT_EQ(w.Vzahl[0].backColor, c.FieldBackColor);

    // Moving without the button: the number in the entry, the pop-up after 250 ms.
    const auto& form = *statistics::state().GraphicsForm;
    statistics::CellMouseMove(33, false, 3000, 2000);
    EXPECT_EQ(w.ZahlPanelText, QStringLiteral("33"));
    EXPECT_FALSE(form.XPlain.visible);
    // The two steps pin the delay from both sides: nothing after 249 ms, the pop-up at exactly
    // 250.
    tp.timers().advance(249);
    EXPECT_FALSE(form.XPlain.visible);
    tp.timers().advance(1);
    EXPECT_TRUE(form.XPlain.visible);
}

// Sends mouse and timer events in any order, including releases without a press, cell events to
// the graph and graph events to the grid. Whatever arrives, the selected number must remain one of
// 1 to 49.
TEST(StatisticsWindow, RandomPointingStaysInsideTheWindow) {
    test::TestPlatform tp;
    fortyNineNumbers();
    for (const bool graphic : {true, false}) {
        statistics::rebuildState().StatisticsEditWindow = !graphic;
        openWindow(graphic);
        core::state().MenuHelp = true;
        // Fixed seeds, one per view, so a failing sequence can be repeated.
        std::mt19937 random(graphic ? 11 : 12);
        const auto any = [&](int low, int high) {
            // The remainder is taken unsigned and cast to int before low is added, so a negative
            // low works: any(-3, 60) has a span of 64 and gives 0..63 shifted to -3..60.
            return static_cast<int>(random() % (high - low + 1)) + low;
        };
        for (int i = 0; i < 3000; ++i) {
            // Reaches past both ends of the valid numbers, 1 to 49, to cover bars and cells that
            // do not exist.
            const auto n = static_cast<int16_t>(any(-3, 60));
            const int x = any(-500, 20000), y = any(-500, 9000);
            switch (any(0, 7)) {
                case 0:
                    statistics::GraphMouseDown(n, x, y, any(0, 20000));
                    break;
                case 1:
                    statistics::GraphMouseMove(n, any(0, 1) == 1, y);
                    break;
                case 2:
                    statistics::GraphMouseUp();
                    break;
                case 3:
                    statistics::CellMouseDown(n, x, y);
                    break;
                case 4:
                    statistics::CellMouseMove(n, any(0, 1) == 1, x, y);
                    break;
                case 5:
                    statistics::CellMouseUp(n);
                    break;
                case 6:
                    // Up to 400 ms, so the 250 ms pop-up delay sometimes expires and sometimes is
                    // interrupted by the next event.
                    tp.timers().advance(any(0, 400));
                    break;
                default:
                    // Covers 0 and 7 as well, one below and one above the six pages.
                    core::state().CurrentDrawNo = static_cast<int16_t>(any(0, 7));
                    break;
            }
        }
        const auto& w = statistics::statisticsWindow();
        EXPECT_GE(w.SelectedNumber, 1);
        EXPECT_LE(w.SelectedNumber, 49);
        // Closes the statistics window, so the second round opens it afresh in the other view.
        shell::CloseOutputWindow(-1);
    }
}
