/*
 * Checks how the number a ticket plays and the number drawn are chosen for an extra lottery, and
 * how a number with too many digits or no whole value is turned to 0. The fixture fills the
 * current draw week and the current ticket week, and GetLotteryDraw reads both together with the
 * mode flags in the shared state. It answers through its reference arguments and also leaves kind,
 * ticket number and drawn number in the draws state, so the tests look at both places. Several
 * tests call it repeatedly on state changed step by step, which makes the order of their steps
 * part of the test.
 */
#include "draws/lottery_draw.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "core/state.h"
#include "draws/history_test_setup.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/ticket_week_record.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;
using core::state;
using draws::serviceState;

namespace {

// The values differ from field to field, so a result shows where it came from. Superzahl A is 0 to
// prove that 0 counts as a drawn digit, and the Super 6 number 7 lies below 10, which draw
// evaluation takes as no draw.
class LotteryDraw : public ::testing::Test {
  protected:
    void SetUp() override {
        test::enterHistoryGame(126, 40);
        auto& c = state();
        c.PlayExtraLottery1 = true;
        c.PlayExtraLottery2 = true;
        c.ExtraLottery1Name = QStringLiteral("Spiel 77");
        c.ExtraLottery2Name = QStringLiteral("SUPER 6");
        auto& w = serviceState().CurrentDrawWeek;
        w.Spiel77Number = 1234567;
        w.Super6Number = 7;
        w.SuperzahlA = 0;
        w.SuperzahlB = 8;
        auto& t = generation::serviceState().CurrentTicketWeek;
        t.Factor1 = 7654321;
        t.Factor2 = 654321;
        // A marker of 12345 declares its fields filled: FactorsMarker stands for Factor1 and
        // Factor2, ThirdMarker for Factor3. With another value the numbers may still be there but
        // are not normally used.
        t.FactorsMarker = 12345;
        t.ThirdMarker = 12345;
        t.Factor3 = 4444440;
        core::state().DrawPresent = true;
        core::state().SuperzahlActive = true;
    }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(LotteryDraw, TheKindsGiveTheirNamesNumbersAndDigits) {
    core::state().WeekInHistoryRange = true;
    // Kinds 1 and 2 are the two extra lotteries, 3 and 4 the Superzahl of draw A and of draw B.
    // Both Superzahl kinds report the same ticket number, Factor3, and one digit. Only the drawn
    // side differs, 0 against 8.
    const struct {
        int16_t kind;
        bool evaluation;
        const char* name;
        double ticket;
        double drawn;
        int16_t digits;
        bool available;
        const char* what;
    } cases[] = {
        {1, false, "Spiel 77", 7654321, 1234567, 7, true, "Spiel 77 with its draw"},
        {2, false, "SUPER 6", 654321, 7, 6, true, "Super 6; a drawn 7 stays outside draw evaluation"},
        {2, true, "SUPER 6", 654321, 0, 6, false, "a drawn Super 6 below 10 is none in draw evaluation"},
        {3, true, "Superzahl", 4444440, 0, 1, true, "Superzahl 0 is a digit"},
        {4, true, "Superzahl", 4444440, 8, 1, true, "Superzahl of draw B"},
    };
    for (const auto& k : cases) {
        core::state().DrawEvaluationMode = k.evaluation;
        QString name;
        // Starts at a value no case expects, so a call that leaves the argument untouched fails.
        double ticket = -5;
        int16_t digits = 0;
        bool available = false;
        draws::GetLotteryDraw(k.kind, -1, name, ticket, digits, available);
        EXPECT_EQ(name, QString::fromUtf8(k.name)) << k.what;
        EXPECT_EQ(ticket, k.ticket) << k.what;
        EXPECT_EQ(serviceState().DrawnLotteryNumber, k.drawn) << k.what;
        EXPECT_EQ(serviceState().TicketLotteryNumber, k.ticket) << k.what;
        EXPECT_EQ(digits, k.digits) << k.what;
        EXPECT_EQ(available, k.available) << k.what;
        EXPECT_EQ(serviceState().LotteryKind, k.kind) << k.what;
    }
}

TEST_F(LotteryDraw, ATicketWithoutItsOwnSuperzahlNumberFallsBackToItsLosnummern) {
    // The source of the Superzahl is searched in a fixed order: Factor3 if ThirdMarker is set,
    // then Factor1, then Factor2. The steps below take these away one after the other, and each
    // builds on the one before.
    auto& t = generation::serviceState().CurrentTicketWeek;
    t.ThirdMarker = 0;
    QString name;
    double ticket = 0;
    int16_t digits = 0;
    bool available = false;
    draws::GetLotteryDraw(3, -1, name, ticket, digits, available);
    EXPECT_EQ(ticket, 7654321) << "the Spiel 77 number";
    EXPECT_TRUE(available);

    t.Factor1 = 0;
    draws::GetLotteryDraw(3, -1, name, ticket, digits, available);
    EXPECT_EQ(ticket, 654321) << "the Super 6 number";

    // Factor2 still holds 654321, but without its marker it no longer counts, so nothing is left
    // to take the digit from.
    t.FactorsMarker = 0;
    draws::GetLotteryDraw(3, -1, name, ticket, digits, available);
    EXPECT_FALSE(available) << "no number at all";

    // With two draws a week, draw evaluation and 0 as second argument, the name turns plural
    // because both digits are meant.
    core::state().DrawEvaluationMode = true;
    state().DoubleDrawGame = true;
    draws::GetLotteryDraw(3, 0, name, ticket, digits, available);
    EXPECT_EQ(name, QStringLiteral("Superzahlen"));
}

TEST_F(LotteryDraw, ANumberEnteredEarlierInTheRunCountsForItsWeekOnly) {
    // The fixture entered week 40, so an entry for week 40 wins over the 1234567 of the draw week
    // record.
    auto& d = serviceState();
    d.Spiel77DrawEntered = true;
    d.LastEnteredSpiel77Draw = 1111111;
    d.LastEnteredSpiel77Week = 40;
    QString name;
    double ticket = 0;
    int16_t digits = 0;
    bool available = false;
    draws::GetLotteryDraw(1, -1, name, ticket, digits, available);
    EXPECT_EQ(d.DrawnLotteryNumber, 1111111);

    // A stale entry takes two calls to settle. The first clears the entered flag and reports 0,
    // and the second reads the record again.
    d.LastEnteredSpiel77Week = 39;
    draws::GetLotteryDraw(1, -1, name, ticket, digits, available);
    EXPECT_EQ(d.DrawnLotteryNumber, 0) << "the entry of another week is dropped";
    EXPECT_FALSE(d.Spiel77DrawEntered);
    draws::GetLotteryDraw(1, -1, name, ticket, digits, available);
    EXPECT_EQ(d.DrawnLotteryNumber, 1234567) << "then the week's number";

    state().PlayExtraLottery1 = false;
    draws::GetLotteryDraw(1, -1, name, ticket, digits, available);
    EXPECT_FALSE(available);
    EXPECT_TRUE(name.isEmpty());
}

TEST_F(LotteryDraw, StakeRecordMarkersAndJokerzahlChooseTheTicketsNumber) {
    auto& c = state();
    auto& t = generation::serviceState().CurrentTicketWeek;
    core::state().WeekInHistoryRange = true;
    // The stake record carries numbers of its own, so a result of 2222222 or 333333 shows that it
    // was used instead of the ticket week. That takes a permanent ticket and draw evaluation
    // together.
    generation::StakeRecord stake{};
    stake.Marker = 12121;
    stake.Factor1 = 2222222;
    stake.Factor2 = 333333;
    stake.Factor3 = 5;
    // The ticket number and the available flag are judged apart. Super 6 without FactorsMarker
    // gives ticket number 0 and is still available, as a 7 was drawn; in draw evaluation the
    // number 654321 is found, yet the drawn 7 counts as none and available is false.
    const struct {
        int16_t kind;
        bool permanent, evaluation, factorsMarker, thirdMarker, spirale;
        double ticket;
        bool available;
        const char* what;
    } cases[] = {
        {1, true, true, true, true, false, 2222222, true,
         "a permanent tip plays its stake record's Spiel 77"},
        {2, true, true, true, true, false, 333333, false, "... and its Super 6 (the drawn 7 is none)"},
        {3, true, true, true, true, false, 5, true, "... and its Superzahl"},
        {1, true, false, true, true, false, 7654321, true, "outside draw evaluation the ticket week counts"},
        {2, false, false, false, true, false, 0, true, "Super 6 without FactorsMarker is not taken"},
        {2, false, true, false, true, false, 654321, false, "in draw evaluation it is taken all the same"},
        {3, false, false, true, false, false, 7654321, true,
         "without ThirdMarker the Spiel 77 number stands in"},
        {3, false, false, true, true, true, 5, true, "the Jokerzahl is the fourth character of Rows"},
    };
    for (const auto& k : cases) {
        core::state().PermanentTicket = k.permanent;
        c.StakeFileOpen = true;
        // Copied as raw bytes, because the shared state keeps the current stake record as a plain
        // buffer.
        std::memcpy(c.CurrentStakeRecord.data(), &stake, sizeof stake);
        core::state().DrawEvaluationMode = k.evaluation;
        t.FactorsMarker = k.factorsMarker ? 12345 : 0;
        t.ThirdMarker = k.thirdMarker ? 12345 : 0;
        // Set again in every round so that a case starts from the same number, whatever the call
        // before did to the ticket week.
        t.Factor3 = 4444440;
        c.GluecksspiraleGame = k.spirale;
        std::memcpy(t.Rows, "1235", 4);
        QString name;
        double ticket = -5;
        int16_t digits = 0;
        bool available = false;
        draws::GetLotteryDraw(k.kind, -1, name, ticket, digits, available);
        EXPECT_EQ(ticket, k.ticket) << k.what;
        EXPECT_EQ(available, k.available) << k.what;
        if (k.spirale) {
            EXPECT_EQ(name, QStringLiteral("Jokerzahl")) << k.what;
        }
    }
}

// The valid range runs from 1 to the largest number with the given digits: 999999 stays with six
// digits, 1000000 becomes 0. Fractions, negative numbers, NaN and the infinities become 0 too, so
// callers can treat 0 as "no number".
TEST(CheckLosNumber, OnlyWholeNumbersOfTheDigitsStay) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double number;
        int16_t digits;
        double expected;
    } cases[] = {
        {999999, 6, 999999},
        {1000000, 6, 0},
        {1234567, 6, 0},
        {1234567, 7, 1234567},
        {9999999, 7, 9999999},
        {12.5, 6, 0},
        {nan, 6, 0},
        {inf, 7, 0},
        {-inf, 7, 0},
        {-3, 6, 0},
        {0, 6, 0},
        {1, 1, 1},
        {9, 1, 9},
        {10, 1, 0},
    };
    for (const auto& k : cases) {
        // The function changes its argument in place, hence a copy for each of the two types.
        double n = k.number;
        draws::CheckLosNumber(n, k.digits);
        EXPECT_EQ(n, k.expected) << k.number << " with " << k.digits << " digits";
        // The same rule has to hold for float, the type of the stored numbers. A float is exact
        // for whole numbers up to 16777216, so all seven-digit numbers survive the conversion.
        float f = static_cast<float>(k.number);
        draws::CheckLosNumber(f, k.digits);
        EXPECT_EQ(f, static_cast<float>(k.expected)) << k.number << " as a Single";
    }
}
