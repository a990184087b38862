// The week the ticket run offers: printing the last stored run of 5 weeks starts at its first week,
// not before the current week, the next week once this week's draw day is over, and never past
// the last stored week.
#include "generation/ticket_run.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "core/state.h"
#include "generation/state.h"
#include "shell/state.h"
#include "support/test_platform.h"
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
        auto& sh = shell::state();
        c.StartDrawWeekText = QStringLiteral("52");
        c.StartDrawYearText = QStringLiteral("26");
        c.DrawWeekday = k.drawWeekday;
        c.TipRangeValid = true;
        c.MaxRunWeeks = 10;
        t.TipBaseYear = 126;
        t.TipBaseWeek = 1;
        t.TipFirstIndex = 40;
        t.TipLastIndex = k.tipLast;
        sh.PrintCommandMode = true;
        sh.PrintGeneratedMode = true;
        generation::serviceState().CurrentTicketWeek.RunWeeks = 5;
        generation::PresetWeekBounds(true);
        const auto& g = generation::serviceState();
        EXPECT_EQ(g.WeekLowerBound, k.expected) << "day " << k.day << " draw " << k.drawWeekday;
        EXPECT_EQ(g.WeekUpperBound, g.WeekLowerBound);
    }
}
