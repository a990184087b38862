// The week the ticket run offers: printing the last stored run of 5 weeks starts at its first week,
// not before the current week, the next week once this week's draw day is over, and never past
// the last stored week. The lottery number a printed slip gives its week.
#include "generation/ticket_run.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "core/state.h"
#include "generation/state.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "tickets/state.h"

using namespace numaris;

TEST(PresetWeekBounds, PrintingStartsAtThisWeekAndAfterTheDrawDayAtTheNext) {
    struct Case {
        int day;              // of December 2026: the 21st is the Monday of week 52
        int16_t drawWeekday;  // 0 Sunday .. 6 Saturday
        int32_t tipLast;
        int32_t expected;
    };
    const Case cases[] = {
        {25, 6, 54, 52},  // Friday before the Saturday draw
        {26, 6, 54, 52},  // the Saturday of the draw
        {27, 6, 54, 53},  // the Sunday after it
        {23, 3, 54, 52},  // the Wednesday of a Wednesday draw
        {24, 3, 54, 53},  // the Thursday after it
        {21, 6, 58, 54},  // a run stored further ahead: its first week
        {27, 6, 52, 52},  // no stored week after this one
        {21, 6, 50, 50},  // the last stored week lies before this week
    };
    for (const Case& k : cases) {
        test::TestPlatform tp;
        tp.clock().set(QDateTime(QDate(2026, 12, k.day), QTime(10, 0)));
        auto& c = core::state();
        auto& t = tickets::state();
        c.StartDrawWeekText = QStringLiteral("52");
        c.StartDrawYearText = QStringLiteral("26");
        c.DrawWeekday = k.drawWeekday;
        c.TipRangeValid = true;
        c.MaxRunWeeks = 10;
        t.TipBaseYear = 126;
        t.TipBaseWeek = 1;
        t.TipFirstIndex = 40;
        t.TipLastIndex = k.tipLast;
        core::state().PrintCommandMode = true;
        core::state().PrintGeneratedMode = true;
        generation::serviceState().CurrentTicketWeek.RunWeeks = 5;
        generation::PresetWeekBounds(true);
        const auto& g = generation::serviceState();
        EXPECT_EQ(g.WeekLowerBound, k.expected) << "day " << k.day << " draw " << k.drawWeekday;
        EXPECT_EQ(g.WeekUpperBound, g.WeekLowerBound);
    }
}

// The next lottery number of a slip goes into the week buffer: Spiel 77 only when its numbers are
// stored, SUPER 6 when printing only for a week that played it, the Superzahl's number with it;
// without a number the buffer keeps what it had.
TEST(AssignLosNumber, TheNextNumberGoesIntoTheLotteriesTheWeekPlays) {
    struct Case {
        const char* what;
        bool print, store, superzahl;
        float super6Before;
        int32_t last;  // the number before
        float factor1, factor2, factor3;
    };
    const Case cases[] = {
        {"print, stored", true, true, false, 0, 1234567, 1234568, 0, 0},
        {"print, SUPER 6 played", true, true, false, 5, 1234567, 1234568, 1234568, 0},
        {"generate, not stored, Superzahl", false, false, true, 0, 1234567, 0, 1234568, 1234568},
        {"no number", true, true, true, 5, 0, 1111111, 5, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        test::TestPlatform tp;
        auto& c = core::state();
        auto& y = systems::state();
        c.Spiel77DigitCount = 7;
        c.ExtraLottery1Played = c.ExtraLottery2Played = true;
        core::state().PrintCommandMode = core::state().PrintGeneratedMode = k.print;
        core::state().GenerateMode = !k.print;
        core::state().SuperzahlActive = k.superzahl;
        y.StoreLosNumbers = k.store;
        auto& w = generation::serviceState().CurrentTicketWeek;
        w.Factor1 = 1111111;
        w.Factor2 = k.super6Before;
        w.Factor3 = 3;
        QString text;
        int32_t number = k.last;
        generation::AssignLosNumber(text, number, 1, -1);
        EXPECT_FLOAT_EQ(w.Factor1, k.factor1);
        EXPECT_FLOAT_EQ(w.Factor2, k.factor2);
        EXPECT_FLOAT_EQ(w.Factor3, k.factor3);
        if (k.last != 0) {
            EXPECT_EQ(text, QStringLiteral("1234568"));
            EXPECT_EQ(w.FactorsMarker, 12345);
            EXPECT_EQ(w.ThirdMarker, 12345);
        }
        // Printing the generated games keeps the numbers for the run's weeks.
        if (k.print && k.last != 0) {
            EXPECT_FLOAT_EQ(generation::serviceState().SavedLotteryNumbers.Factor1, k.factor1);
        }
    }
}
