/*
 * Checks where a ticket's limits for tips and run weeks come from: the system parameters, the
 * ticket's own record, the input pages or the country's record in LAND.DAT. The fixture first puts
 * known limits into the shared core state, then each test changes one source, calls the loader and
 * reads the limits back from that same state. A value outside its bounds mostly leaves the earlier
 * limit standing, so the starting numbers matter as much as the new ones.
 */
#include "tickets/ticket_limits.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/country.h"
#include "core/state.h"
#include "runtime/record_file.h"
#include "support/test_platform.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"

using namespace numaris;
using core::state;

namespace {

class TicketLimits : public ::testing::Test {
  protected:
    // The country maxima 12, 4, 4 and 2 lie above the ticket limits 7, 3, 3 and 1, so a kept limit
    // can be told from one raised to the maximum. The run weeks 5 to 9 all differ, which shows up
    // a mixed-up game.
    void SetUp() override {
        test::enterTicketGame();
        auto& c = state();
        c.MaxTipsNormal = 12;
        c.MaxTipsSystem = 4;
        c.MaxTipsVew = 4;
        c.MaxTipsKombi = 2;
        c.TicketMaxTipsNormal = 7;
        c.TicketMaxTipsSystem = 3;
        c.TicketMaxTipsVew = 3;
        c.TicketMaxTipsKombi = 1;
        c.TicketMaxRunWeeksNormal = 5;
        c.TicketMaxRunWeeksSystem = 6;
        c.TicketMaxRunWeeksVew = 7;
        c.TicketMaxRunWeeksSpirale = 8;
        c.TicketMaxRunWeeksKombi = 9;
    }
    test::TestPlatform tp;
};

core::CountryRecord readCountry(int country) {
    // Record n of LAND.DAT belongs to country n and is 512 bytes long. It is read from the file,
    // so this sees what was really stored and not what the core state holds.
    return rt::recordFromBytes<core::CountryRecord>(
        test::fileRecord(QStringLiteral("LAND.DAT"), 512, country));
}

}  // namespace

// The ticket record carries no marker here, so the system parameters are used.
TEST_F(TicketLimits, TicketWithoutLimitsTakesTheSystemDefaults) {
    auto& w = state().WinParRecord;
    w.TipCount1 = 10;
    w.TipCount2 = 0;     // leaves the limit
    w.TipCount3 = 1001;  // leaves the limit
    w.TipCount4 = 2;
    tickets::LoadRunsDefaults(0);
    EXPECT_EQ(state().TicketMaxTipsNormal, 10);
    EXPECT_EQ(state().TicketMaxTipsSystem, 3);
    EXPECT_EQ(state().TicketMaxTipsVew, 3);
    EXPECT_EQ(state().TicketMaxTipsKombi, 2);
    // The edit value is the 0 of the parameters, while the limit in force stays at 3.
    EXPECT_EQ(tickets::state().RunsEditSystem, 0);

    // 1000 is still accepted as a run time, as RunWeeks2 shows, whereas 0 leaves the old limit of
    // 7 for VEW.
    w.RunWeeks1 = 10;
    w.RunWeeks2 = 1000;
    w.RunWeeks3 = 0;
    w.RunWeeks4 = 1000;  // Glücksspirale: 1000 is taken, then falls back to the Normalspiel run time
    w.RunWeeks5 = 4;
    tickets::LoadRangeDefaults(0);
    EXPECT_EQ(state().TicketMaxRunWeeksNormal, 10);
    EXPECT_EQ(state().TicketMaxRunWeeksSystem, 1000);
    EXPECT_EQ(state().TicketMaxRunWeeksVew, 7);
    EXPECT_EQ(state().TicketMaxRunWeeksSpirale, 10);
    EXPECT_EQ(state().TicketMaxRunWeeksKombi, 4);
}

TEST_F(TicketLimits, TicketLimitsOutsideTheirBoundsLeaveThePreviousValue) {
    auto& r = tickets::state().CurrentTicketRecord;
    // The marker 12345 makes the ticket's own numbers count instead of the system parameters.
    r.RunsMarker = 12345;
    r.MaxTips[0] = 13;  // above MaxTipsNormal
    r.MaxTips[1] = 0;   // not above 0
    r.MaxTips[2] = 0;   // 0 is allowed for VEW
    r.MaxTips[3] = 0;   // Kombi-Plus 0 becomes the country maximum
    tickets::LoadRunsDefaults(0);
    EXPECT_EQ(state().TicketMaxTipsNormal, 7);
    EXPECT_EQ(state().TicketMaxTipsSystem, 3);
    EXPECT_EQ(state().TicketMaxTipsVew, 0);
    EXPECT_EQ(state().TicketMaxTipsKombi, 2);

    // 12 equals MaxTipsNormal, so the upper bound itself is allowed.
    r.MaxTips[0] = 12;
    tickets::LoadRunsDefaults(0);
    EXPECT_EQ(state().TicketMaxTipsNormal, 12);
    state().WinParRecord.TipCount1 = 9;
    // The record still holds its marker and the 12, yet -1 passes over both and takes the 9.
    tickets::LoadRunsDefaults(-1);
    EXPECT_EQ(state().TicketMaxTipsNormal, 9) << "useDefaults takes the system defaults";

    // -1 keeps the earlier 6, but 0 is taken for VEW. The Normalspiel value has to be settled
    // first, because both the 1000 of the Glücksspirale and the 0 of Kombi-Plus are replaced by
    // its 3.
    r.RangeMarker = 12345;
    r.MaxRunWeeks[0] = 3;
    r.MaxRunWeeks[1] = -1;
    r.MaxRunWeeks[2] = 0;
    r.MaxRunWeeksSpirale = 1000;
    r.MaxRunWeeksKombi = 0;
    tickets::LoadRangeDefaults(0);
    EXPECT_EQ(state().TicketMaxRunWeeksNormal, 3);
    EXPECT_EQ(state().TicketMaxRunWeeksSystem, 6);
    EXPECT_EQ(state().TicketMaxRunWeeksVew, 0);
    EXPECT_EQ(state().TicketMaxRunWeeksSpirale, 3) << "1000 becomes the Normalspiel run time";
    EXPECT_EQ(state().TicketMaxRunWeeksKombi, 3);
}

TEST_F(TicketLimits, InputPagesReadWhatTheCountryOffers) {
    struct Case {
        int16_t country;
        bool kombi;
        int16_t vew, spirale, kombiTips, kombiWeeks;
    };
    // Country 10 is tried with and without Kombi-Plus. Country 17 yields 0 for VEW, Glücksspirale
    // and Kombi-Plus even though the Kombi flag is set.
    const Case cases[] = {{10, true, 3, 4, 4, 5}, {10, false, 3, 4, 0, 0}, {17, true, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        test::TestPlatform local;
        test::enterTicketGame(c.country);
        auto& t = tickets::state();
        // Index 1 is the Normalspiel. 10.4 becomes 10, and 2.5 becomes 2 where rounding half up
        // would give 3.
        state().TipCountInput = {0, 10.4, 2.5, 3, 4, 0};
        state().RunWeeksInput = {0, 1, 2, 3, 4, 5};
        tickets::TakeRunsInput(c.kombi ? -1 : 0, -1);
        tickets::TakeRangeInput(c.kombi ? -1 : 0, -1);
        EXPECT_EQ(state().TicketMaxTipsNormal, 10);
        EXPECT_EQ(state().TicketMaxTipsSystem, 2) << "rounded half to even";
        EXPECT_EQ(t.RunsEditVew, c.vew);
        EXPECT_EQ(t.RunsEditKombi, c.kombiTips);
        EXPECT_EQ(t.RangeEditSpirale, c.spirale);
        EXPECT_EQ(t.RangeEditKombi, c.kombiWeeks);
        // The input also goes into the system parameters, not just into the limits of the current
        // ticket.
        EXPECT_EQ(state().WinParRecord.TipCount1, 10);
        EXPECT_EQ(state().WinParRecord.RunWeeks2, 2);
    }
}

// Goes through three calls on one record: filling it, reading it back and storing new values.
TEST_F(TicketLimits, CountryRecordWithoutBlocksIsFilledFromTheCurrentLimits) {
    tickets::LoadCountryTicketDefaults(10, 0);
    const core::CountryRecord r = readCountry(10);
    // 12121 marks a block as filled. Run weeks and tip counts each have a marker of their own.
    EXPECT_EQ(r.RunWeeksMarker, 12121);
    EXPECT_EQ(r.RunWeeks1, 5);
    EXPECT_EQ(r.RunWeeks2, 6);
    EXPECT_EQ(r.RunWeeks3, 7);
    EXPECT_EQ(r.RunWeeks4, 8);
    EXPECT_EQ(r.RunWeeks5, 9);
    EXPECT_EQ(r.TipCountMarker, 12121);
    EXPECT_EQ(r.TipCount1, 7);
    EXPECT_EQ(r.TipCount4, 1);
    EXPECT_FALSE(state().CountryFileOpen);

    // With valid blocks the record's values become the defaults and nothing is written.
    const QByteArray before = test::fileRecord(QStringLiteral("LAND.DAT"), 512, 10);
    // Spoiling the parameter first proves that the 5 below comes from the country record.
    state().WinParRecord.RunWeeks1 = 0;
    tickets::LoadCountryTicketDefaults(10, 0);
    EXPECT_EQ(state().WinParRecord.RunWeeks1, 5);
    EXPECT_EQ(state().WinParRecord.TipCount1, 7);
    EXPECT_EQ(tickets::state().RangeEditKombi, 9);
    EXPECT_EQ(test::fileRecord(QStringLiteral("LAND.DAT"), 512, 10), before);

    // Storing writes the edit values.
    tickets::SetRunsValues(11, 12, 13, 14);
    // All nine edit values differ, so a value stored in the wrong field would be noticed.
    tickets::SetRangeValues(21, 22, 23, 24, 25);
    // With -1 the blocks are overwritten although their markers are already valid.
    tickets::LoadCountryTicketDefaults(10, -1);
    const core::CountryRecord s = readCountry(10);
    EXPECT_EQ(s.TipCount3, 13);
    EXPECT_EQ(s.RunWeeks4, 24) << "Glücksspirale";
    EXPECT_EQ(s.RunWeeks5, 25) << "Kombi-Plus";
}
