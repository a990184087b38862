// Random keys, arrow clicks, scroll values and line clicks through waiting synthetic listings: the
// wait ends or goes on as the rules say, and the position handed to the producer stays in the run.
#include <gtest/gtest.h>

#include <random>

#include "core/state.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "shell/navigation.h"
#include "shell/state.h"
#include "statistics/arrow_keys.h"
#include "support/synthetic_listing.h"
#include "support/test_platform.h"

namespace numaris::test {
namespace {

// Each page wait is answered by act(), which queues the expectation for the next wait, so one is
// pending at all times and the caller must drop the last. The members are filled by position in
// the test: platform, seeded generator, budget.
struct Fuzz {
    TestPlatform& tp;
    std::mt19937 rng;
    int budget;
    int waits = 0;

    void next() {
        tp.interaction().expect(platform::PromptKind::PageWait, [this](const platform::Prompt&) {
            act();
            platform::Reply r;
            r.accepted = true;
            return r;
        });
    }
    // Both ends are included, so pick(0, 15) reaches all 16 keys of the table below; lo must not
    // exceed hi.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    void act() {
        shell::State& s = shell::state();
        core::State& c = core::state();
        ++waits;
        // With a budget of 150, waits 1 to 149 get random input and the 150th gets Escape, so a
        // listing that random input never ends still stops.
        if (--budget <= 0) {
            shell::HandleOutputKey(shell::nav_key::Escape, 0);
        } else {
            switch (pick(0, 4)) {
                case 0: {
                    static const int16_t keys[] = {13,  27,  33, 34, 35, 36, 38, 40,
                                                   170, 187, 16, 17, 18, 65, 0,  255};
                    const int16_t k = keys[pick(0, 15)];
                    // A drawn 27 (Escape) becomes 34 nine times in ten; otherwise most listings
                    // would end after a few waits and little would be tried.
                    shell::HandleOutputKey(k == 27 && pick(0, 9) ? 34 : k, static_cast<int16_t>(pick(0, 7)));
                    break;
                }
                case 1: {
                    const int16_t a = static_cast<int16_t>(pick(-1, 7));
                    // Arrow 5 ends the listing, so it is let through only one time in ten. When it
                    // is held back no handler runs and the wait simply goes on.
                    if (a != 5 || pick(0, 9) == 0) statistics::ArrowToKeyCode(a, pick(0, 1) == 1);
                    break;
                }
                case 2:
                    // The range runs past both ends of even the 40000-entry listing. Half the time
                    // the tracking handler runs first, which marks the change as a drag.
                    s.ScrollValue = pick(-5, 50000);
                    if (pick(0, 1)) shell::ScrollBarTracking();
                    shell::ScrollBarChanged();
                    break;
                case 3:
                    s.MouseX = pick(-1000, 20000);
                    shell::OutputBoxClick(0);
                    break;
                default: {
                    bool mouse = pick(0, 1) == 1;
                    shell::ScrollOutputToKey(static_cast<int16_t>(pick(0, 6)), mouse);
                    break;
                }
            }
        }
        // The position matters only if the listing goes on from it; Escape leaves ContinueFlag at
        // 0 and is not checked. One below the first entry is allowed: a run of 1 to 157 may hand
        // on 0 to 157.
        if (!c.WaitActive && c.SkipNextEvent && c.ContinueFlag == -1) {
            EXPECT_GE(s.LoopIndex, s.RunFirstIndex - 1);
            EXPECT_LE(s.LoopIndex, s.RunLastIndex);
        }
        next();
    }
};

TEST(PageWaitFuzz, RandomInputThroughWaitingListings) {
    struct Case {
        int32_t count;
        bool history, selection;
    };
    const Case cases[] = {{0, false, false},    {1, false, false}, {1, false, true}, {40000, false, false},
                          {40000, true, false}, {157, true, true}, {23, false, true}};
    uint32_t seed = 11;
    for (const Case& k : cases) {
        for (int round = 0; round < 3; ++round) {
            // The trace is built before seed++ below, so it names the seed this round uses. Seven
            // cases of three rounds take seeds 11 to 31.
            SCOPED_TRACE(testing::Message() << k.count << " history " << k.history << " selection "
                                            << k.selection << " seed " << seed);
            TestPlatform tp;
            openListingWindow(QStringLiteral("Testliste"));
            core::state().ScreenOutput = true;
            generation::serviceState().WeekLowerBound = 1;
            generation::serviceState().WeekUpperBound = k.count;
            SyntheticListing l;
            l.count = k.count;
            l.history = k.history;
            l.selection = k.selection;
            Fuzz f{tp, std::mt19937(seed++), 150};
            f.next();
            runSyntheticListing(l);
            // The last act() queued a wait that never came, and an empty listing leaves even the
            // first one unused.
            tp.interaction().dropPending();
            if (k.count == 0) {
                EXPECT_EQ(f.waits, 0);  // an empty listing shows no page
            }
            EXPECT_LE(f.waits, 151);
            EXPECT_FALSE(core::state().WaitActive);
        }
    }
}

}  // namespace
}  // namespace numaris::test
