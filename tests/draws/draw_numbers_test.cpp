/*
 * Drives draws::LoadDrawNumbers through a table of week records held in the shared core and draws
 * state, then core::LoadDrawFromRecord once. Each case writes the week's draw first, because the
 * loader takes its input from that state, and then checks the return value, the Superzahl digit
 * and the row.
 */
#include "draws/draw_numbers.h"

#include <gtest/gtest.h>

#include "core/same_day_game.h"
#include "core/state.h"
#include "draws/state.h"
#include "shell/state.h"
#include "support/test_platform.h"

using namespace numaris;

TEST(DrawNumbers, TheWeeksDrawIntoTheRowOrAClearedRow) {
    test::TestPlatform tp;
    auto& c = core::state();
    auto& d = draws::serviceState();
    struct Case {
        bool present;
        std::array<int16_t, 7> drawB;
        float superzahl;
        bool loaded;
        int16_t digit;
        // Shown when an expectation fails, to tell which case broke.
        const char* what;
    };
    const Case cases[] = {
        {true, {3, 9, 17, 25, 33, 41, 8}, 14, true, 4, "a whole draw; the Superzahl's last digit"},
        {true, {3, 9, 17, 25, 33, 41, 0}, 0, true, 0, "a missing Zusatzzahl is allowed; 0 is a digit"},
        {true, {3, 9, 0, 25, 33, 41, 8}, 5, false, -1, "a gap inside the numbers"},
        {true, {0, 0, 0, 0, 0, 0, 0}, 5, false, -1, "no numbers"},
        {true, {3, 9, 17, 25, 33, 41, 8}, -1, true, -1, "an unknown Superzahl stays unknown"},
        {false, {3, 9, 17, 25, 33, 41, 8}, 5, false, -1, "the week has no draw"},
    };
    for (const Case& k : cases) {
        core::state().DrawPresent = k.present;
        core::state().SuperzahlActive = true;
        std::copy(k.drawB.begin(), k.drawB.end(), d.CurrentDrawWeek.DrawB);
        d.CurrentDrawWeek.SuperzahlB = k.superzahl;
        // 99 occurs in no case, so a slot that was not written shows up, both in 1..7, which a
        // refused draw must set to 0, and in slot 8.
        c.CurrentRow.fill(99);
        EXPECT_EQ(draws::LoadDrawNumbers(2, 7), k.loaded) << k.what;
        // 14 gives 4; a refused draw gives -1 even where the record holds 5.
        EXPECT_EQ(d.DrawnSuperzahl[2], k.digit) << k.what;
        // The row counts from 1, the record from 0.
        for (size_t i = 1; i <= 7; ++i)
            EXPECT_EQ(c.CurrentRow[i], k.loaded ? k.drawB[i - 1] : 0) << k.what << " " << i;
        EXPECT_EQ(c.CurrentRow[8], 99) << "nothing past the count";
    }
    // The week-record path of LoadDrawFromRecord takes the same draw.
    core::state().DrawPresent = true;
    const int16_t a[7] = {1, 2, 3, 4, 5, 6, 7};
    std::copy(std::begin(a), std::end(a), d.CurrentDrawWeek.DrawA);
    c.DrawnNumberCount = 7;
    core::LoadDrawFromRecord(1, 0);
    EXPECT_EQ(c.CurrentRow[7], 7);
}
