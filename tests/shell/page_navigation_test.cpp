// Scripted page waits over the synthetic listing: every key, arrow and scroll goes through the
// handlers a person's input would reach, and the producer repositions by LoopIndex.
#include <gtest/gtest.h>

#include "core/state.h"
#include "generation/state.h"
#include "shell/navigation.h"
#include "shell/paging.h"
#include "shell/state.h"
#include "support/synthetic_listing.h"
#include "support/test_platform.h"

namespace numaris::test {
namespace {

using platform::PromptKind;
using namespace shell::nav_key;

struct Listing {
    TestPlatform tp;
    SyntheticListing l;
    std::vector<int32_t> seen;
    Listing() {
        openListingWindow(QStringLiteral("Testliste"));
        core::state().ScreenOutput = true;
        core::state().PrinterRequested = false;
    }
    Listing& key(int16_t k, int16_t shift = 0) {
        tp.interaction().expect(PromptKind::PageWait, pageKey(k, shift, &seen));
        return *this;
    }
    void run() {
        runSyntheticListing(l);
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    }
};

TEST(PageNavigation, KeysOfAnOrdinaryList) {
    struct Case {
        const char* name;
        std::vector<int16_t> keys;   // the last one must end the listing
        std::vector<int32_t> pages;  // first entry of the page at each wait
        int beeps = 0;
    };
    // 25 entries, 10 a page: pages start at 1, 11, 21 (End shows the last full page, 16..25).
    const Case cases[] = {
        {"PageDown through the list", {PageDown, PageDown, PageDown}, {1, 11, 21}},
        {"PageUp on the first page wraps to the last", {PageUp, Escape}, {1, 16}},
        {"Up on the first page wraps", {Up, Escape}, {1, 16}},
        {"Home on the first page beeps", {Home, Escape}, {1, 1}, 1},
        {"End, then End on the last page beeps", {End, End, Escape}, {1, 16, 16}, 1},
        {"PageUp pages back", {PageDown, PageDown, PageUp, Escape}, {1, 11, 21, 11}},
        {"Home goes to the start", {PageDown, Home, Escape}, {1, 11, 1}},
        {"Down steps a page in an ordinary list", {Down, Escape}, {1, 11}},
        {"Return pages on", {Return, Escape}, {1, 11}},
        {"Esc ends at once", {Escape}, {1}},
        {"Other keys beep and the wait goes on", {65, Escape}, {1, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Listing t;
        for (int16_t k : c.keys) t.key(k);
        t.run();
        EXPECT_EQ(t.seen, c.pages);
        EXPECT_EQ(t.tp.beeper().count(), c.beeps);
        EXPECT_EQ(t.l.passes, 1);
    }
}

TEST(PageNavigation, SelectionLists) {
    {
        SCOPED_TRACE("Down on the last page of a selection list wraps to the first");
        Listing t;
        t.l.selection = true;
        t.l.count = 12;
        t.key(End);  // to the last page: entries 3..12, the last line selected
        t.key(Down).key(Escape);
        t.run();
        EXPECT_EQ(t.seen, (std::vector<int32_t>{1, 3, 1}));
    }
    {
        SCOPED_TRACE("A one-page list: End moves only the selection, Return chooses");
        Listing t;
        t.l.selection = true;
        t.l.count = 5;
        shell::State& s = shell::state();
        t.tp.interaction().expect(PromptKind::PageWait, [&](const platform::Prompt& p) {
            EXPECT_EQ(s.SelectedHeading, 1);
            return pageKey(End)(p);
        });
        t.tp.interaction().expect(PromptKind::PageWait, [&](const platform::Prompt& p) {
            EXPECT_EQ(s.SelectedHeading, 5);  // same page, the wait went on
            EXPECT_EQ(shownFirst(), 1);
            return pageKey(Up)(p);
        });
        t.tp.interaction().expect(PromptKind::PageWait, [&](const platform::Prompt& p) {
            EXPECT_EQ(s.SelectedHeading, 4);
            return pageKey(Return)(p);  // chooses and ends the wait
        });
        t.run();
        EXPECT_EQ(s.ChosenListEntry, 4);
        EXPECT_EQ(t.tp.beeper().count(), 0);
    }
}

TEST(PageNavigation, YearKeysInAHistoryList) {
    // Weekly draws from week 1 of 2024 (a 52-week year) through 2026 (53 weeks): 52 + 52 + 53.
    Listing t;
    t.l.history = true;
    t.l.startYear = 124;
    t.l.count = 157;
    t.l.pageLines = 10;
    generation::serviceState().WeekLowerBound = 1;
    generation::serviceState().WeekUpperBound = 157;
    core::state().PeriodToText = QStringLiteral("53/26");
    // Ctrl+PageDown one year on (52 weeks of 2024), Ctrl+PageDown once more (2025 has 52), then
    // Ctrl+PageUp back over 2025; Ctrl+PageUp at the start wraps to week 1 of the last year, 2026.
    t.key(PageDown, 2).key(PageDown, 2).key(PageUp, 2).key(PageUp, 2).key(PageUp, 2).key(Escape);
    t.run();
    EXPECT_EQ(t.seen, (std::vector<int32_t>{1, 53, 105, 53, 1, 105}));
    EXPECT_EQ(t.l.history, true);
}

TEST(PageNavigation, ArrowButtons) {
    Listing t;
    t.l.history = true;
    t.l.count = 157;
    t.tp.interaction().expect(PromptKind::PageWait, arrowClick(4, false, &t.seen));  // PageDown
    t.tp.interaction().expect(PromptKind::PageWait, arrowClick(4, true, &t.seen));   // a year on
    t.tp.interaction().expect(PromptKind::PageWait, arrowClick(0, false, &t.seen));  // PageUp
    t.tp.interaction().expect(PromptKind::PageWait, arrowClick(5, false, &t.seen));  // Beenden
    t.run();
    EXPECT_EQ(t.seen, (std::vector<int32_t>{1, 11, 63, 53}));
    EXPECT_EQ(core::state().BreakFlag, -1);
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

TEST(PageNavigation, ScrollBar) {
    struct Case {
        const char* name;
        int32_t value;
        bool drag;
        int32_t page;
    };
    // From the page starting at 11 (selected position 11): the bar's value is a list position.
    const Case cases[] = {
        {"a drag within one page still jumps", 14, true, 14},
        {"less than a page without a drag is Down", 14, false, 21},
        {"exactly a page is PageDown", 21, false, 21},
        {"backwards by less than a page is Up", 8, false, 10},
        {"more than a page jumps", 50, false, 50},
        {"a jump to the end shows the last full page", 100, false, 91},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Listing t;
        t.l.count = 100;
        t.key(PageDown);
        t.tp.interaction().expect(PromptKind::PageWait, scrollTo(c.value, c.drag, &t.seen));
        t.key(Escape);
        t.run();
        ASSERT_EQ(t.seen.size(), 3u);
        EXPECT_EQ(t.seen[2], c.page);
    }
}

TEST(PageNavigation, ScrollBarScalesAndMovesByStepWidth) {
    TestPlatform tp;
    openListingWindow(QStringLiteral("Testliste"));
    shell::State& s = shell::state();
    s.RunFirstIndex = 1;
    s.RunLastIndex = 40000;
    s.PageLineCount = 10;
    shell::SetupOutputScrollBar(-1);
    EXPECT_EQ(s.ScrollScale, 2);
    EXPECT_EQ(s.ScrollBarMax, 20000);
    EXPECT_EQ(s.StepWidth, 400);
    // The large step is one page of the bar's positions; the page count of the navigation stays.
    EXPECT_EQ(s.ScrollLargeChange, 10);
    EXPECT_EQ(s.PageLineCount, 10);
    EXPECT_TRUE(core::state().OutputForm->ScrollBar32.visible);

    // The bar follows the selected entry only by changes of at least StepWidth.
    s.PageStartTable = {0, 1};
    s.PageStartCount = 1;
    s.SelectedHeading = 1;
    s.PageStartTable[1] = 801;
    shell::UpdateOutputScrollBar();
    EXPECT_EQ(s.ScrollValue, 401);
    s.PageStartTable[1] = 1201;  // 200 bar units on: less than StepWidth
    shell::UpdateOutputScrollBar();
    EXPECT_EQ(s.ScrollValue, 401);
    s.PageStartTable[1] = 1601;
    shell::UpdateOutputScrollBar();
    EXPECT_EQ(s.ScrollValue, 801);

    // A list that fits the page shows no bar.
    s.RunLastIndex = 8;
    shell::SetupOutputScrollBar(-1);
    EXPECT_FALSE(core::state().OutputForm->ScrollBar32.visible);
}

TEST(PageNavigation, EmptyPageIndexOrBadPositionIsBounded) {
    TestPlatform tp;
    openListingWindow(QStringLiteral("Testliste"));
    shell::State& s = shell::state();
    core::State& c = core::state();
    s.RunFirstIndex = 1;
    s.RunLastIndex = 50;
    s.PageLineCount = 10;
    s.LoopIndex = 7;
    // Without page entries a step forward lets the producer go on where it stands; the other keys
    // have nothing to move to.
    for (int16_t k : {PageDown, PageUp, Home, End, Up, Down, Return, YearBack}) {
        const bool forward = k == PageDown || k == Down || k == Return;
        c.WaitActive = true;
        c.SkipNextEvent = true;
        const int beeps = tp.beeper().count();
        shell::HandleOutputKey(k, 0);
        EXPECT_EQ(c.WaitActive, !forward) << k;
        EXPECT_FALSE(c.SkipNextEvent) << k;
        EXPECT_EQ(tp.beeper().count(), beeps + (forward ? 0 : 1)) << k;
        EXPECT_EQ(s.LoopIndex, 7) << k;
        EXPECT_EQ(c.ContinueFlag, -1) << k;
    }
    EXPECT_EQ(shell::GetSelectedListPosition(), 0);
    c.WaitActive = true;
    // A page index whose entries lie outside the run: the position handed on stays inside.
    s.PageStartTable = {0, 70000, 80000};
    s.PageStartCount = 2;
    shell::HandleOutputKey(PageDown, 0);
    EXPECT_FALSE(c.WaitActive);
    EXPECT_GE(s.LoopIndex, 0);
    EXPECT_LE(s.LoopIndex, 50);
    c.WaitActive = true;
    shell::HandleOutputKey(Escape, 0);
    EXPECT_FALSE(c.WaitActive);
    EXPECT_EQ(c.ContinueFlag, 0);
}

TEST(PageNavigation, EmptyAndTinyRunsEndWithoutAPageWait) {
    Listing t;
    t.l.count = 0;
    t.run();  // no page, so no wait
    EXPECT_EQ(t.l.screenEntries, 0);

    Listing one;
    one.l.count = 1;
    one.key(PageDown);
    one.run();
    EXPECT_EQ(one.l.screenEntries, 1);
}

}  // namespace
}  // namespace numaris::test

namespace numaris::test {
namespace {

TEST(PageNavigation, ScrollPositionTextOfATicketListReadsAsOneLine) {
    TestPlatform tp;
    openListingWindow(QStringLiteral("Spielscheine"));
    shell::State& s = shell::state();
    core::state().ListRequest = true;
    s.ScrollValue = 3;
    shell::ScrollBarTracking();
    const QString text = core::state().OutputForm->StatusText.caption;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Schein 3,"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QChar(13)));
    EXPECT_FALSE(text.contains(QStringLiteral("     ")));
    EXPECT_TRUE(s.ScrollDragging);
}

}  // namespace
}  // namespace numaris::test
