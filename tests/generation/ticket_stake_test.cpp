// What a ticket costs and wins in a week: the win from the week's class payouts (estimated payouts,
// the second draw, the stake factor, the doubled Glücksspirale win), the era's row price, the stake
// of one week with its slip fee, and the cost of a run with and without a stored week stake.
#include "generation/ticket_stake.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/state.h"

namespace numaris::test {
namespace {

using rt::Currency;

class TicketStake : public ::testing::Test {
  protected:
    TicketStake() {
        enterCountry(10);
        core::SelectGameForm(1, 1);
        setCurrentWeek(126, 20);
        auto& c = core::state();
        c.GamesPerTicket = 2;
        c.GamePrice = Currency::fromCents(120);
        c.NormalSlipFeeOneWeek = Currency::fromCents(25);
        c.NormalSlipFeeWeeks = Currency::fromCents(50);
        c.BayernActive = false;
        c.MinWinningHits = 3;
        c.WinClassCount = 10;
        c.CurrentDrawNo = 1;
        c.ContinueFlag = -1;
        core::state().NewRulesEra = true;
        core::state().StakeFactor = 1;
        core::state().GenerateMode = false;
        core::state().PayoutsPresent = true;
        core::state().TicketAboveThreshold = true;
        systems::state().PlayedRowCount = 1;
        auto& w = draws::serviceState().CurrentDrawWeek;
        // Class 7 pays 10,00, class 6 pays 45,60 (tenths); the second draw pays more.
        for (int i = 0; i < 7; ++i) {
            w.PayoutsA[i] = 0;
            w.PayoutsB[i] = 0;
        }
        w.PayoutsA[6] = 100;
        w.PayoutsA[5] = 456;
        w.PayoutsB[6] = 200;
        w.PayoutsB[5] = 1000;
        w.RowStake = 1.2f;
    }
    // n games with 3 hits (class 7) and m with 4 (class 6).
    void wins(int32_t three, int32_t four) {
        auto& d = draws::serviceState();
        d.WinClassCounts.fill(0);
        d.WinClassCounts[3] = three;
        d.WinClassCounts[4] = four;
    }
    TestPlatform tp;
};

TEST_F(TicketStake, TheWinComesFromTheWeeksClassPayouts) {
    struct Case {
        const char* name;
        int16_t factor;
        int16_t drawNo;
        bool hypothetical;
        int32_t estimatedClass6;  // 0: the entered payout stays
        int64_t cents;
    };
    const Case cases[] = {
        {"entered payouts", 1, 1, false, 0, 2 * 1000 + 4560},
        {"stake factor 3", 3, 1, false, 0, 3 * (2 * 1000 + 4560)},
        {"stake factor 0 counts 1", 0, 1, false, 0, 2 * 1000 + 4560},
        {"second draw", 1, 2, false, 0, 2 * 2000 + 10000},
        {"estimated payout counts nothing", 1, 1, false, -500, 2 * 1000},
        {"estimated payout in a hypothetical evaluation", 1, 1, true, -500, 2 * 1000 + 5000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        core::state().StakeFactor = k.factor;
        core::state().HypotheticalEvaluation = k.hypothetical;
        core::state().CurrentDrawNo = k.drawNo;
        if (k.estimatedClass6 != 0) draws::serviceState().CurrentDrawWeek.PayoutsA[5] = k.estimatedClass6;
        wins(2, 1);
        generation::CalcTicketWinAndStake();
        EXPECT_EQ(draws::serviceState().TicketLottoWin, Currency::fromCents(k.cents));
        draws::serviceState().CurrentDrawWeek.PayoutsA[5] = 456;
    }
}

TEST_F(TicketStake, NoPayoutsNoWinButTheStakeStillCounts) {
    core::state().PayoutsPresent = false;
    draws::serviceState().ClassPayouts.fill(Currency{});
    wins(2, 1);
    generation::CalcTicketWinAndStake();
    EXPECT_EQ(draws::serviceState().TicketLottoWin, Currency{});
    // 0,25 fee + 2 games x 1,20.
    EXPECT_EQ(draws::serviceState().TicketMainGameStake, Currency::fromCents(265));
}

TEST_F(TicketStake, GluecksspiraleWinsAreDoubledWithTheSuperzahl) {
    auto& c = core::state();
    auto& d = draws::serviceState();
    c.GluecksspiraleGame = true;
    c.NotGluecksspirale = false;
    c.WinClassCount = 10;
    c.MinWinningHits = 1;
    auto& w = d.CurrentDrawWeek;
    w.PayoutsA[0] = 100;   // class 1: 10,00
    w.PayoutsA[1] = 2000;  // class 2: 200,00
    w.PayoutsB[0] = 9999;  // class 8: never counted
    d.WinClassCounts.fill(0);
    d.WinClassCounts[1] = 1;
    d.WinClassCounts[2] = 1;
    d.WinClassCounts[8] = 1;
    for (bool superzahl : {false, true}) {
        SCOPED_TRACE(superzahl);
        d.SuperzahlHit = superzahl;
        generation::CalcTicketWinAndStake();
        EXPECT_EQ(d.TicketLottoWin, Currency::fromCents(superzahl ? 2 * 21000 : 21000));
    }
}

TEST_F(TicketStake, TheRowPriceOfTheEra) {
    struct Case {
        const char* name;
        bool newRules;
        int16_t weekday;
        int16_t year, week;
        int64_t cents;
    };
    const Case cases[] = {
        {"new rules: the game price", true, 6, 126, 20, 120},
        {"Wednesday before the new rules", false, 3, 90, 10, 50},
        {"Saturday before week 27 of 81", false, 6, 81, 26, 50},
        {"Saturday from week 27 of 81", false, 6, 81, 27, 100},
        {"Saturday of 85", false, 6, 85, 1, 100},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        core::state().NewRulesEra = k.newRules;
        core::state().DrawWeekday = k.weekday;
        core::state().CurrentWeekYear = k.year;
        core::state().CurrentWeekNumber = k.week;
        EXPECT_EQ(generation::GetHistoricalGamePrice(), Currency::fromCents(k.cents));
    }
    core::state().GluecksspiraleGame = true;
    EXPECT_EQ(generation::GetHistoricalGamePrice(), Currency::fromInt(5));
}

TEST_F(TicketStake, AWeeksStakeIsTheFeeShareAndTheRows) {
    auto& g = generation::serviceState();
    // One week: 0,25 + 2 x 1,20; a generated run of 4 weeks shares its fee of 0,50.
    generation::CalcTicketStake(0, Currency{});
    EXPECT_EQ(g.Generation.TicketTotalStake, Currency::fromCents(265));
    core::state().GenerateMode = true;
    g.CurrentTicketWeek.RunWeeks = 4;
    core::state().MaxRunWeeks = 10;
    generation::CalcTicketStake(0, Currency{});
    EXPECT_EQ(g.Generation.TicketTotalStake, Currency::fromRaw(25250));
    // A week's own price below the era's price does not count; before the new rules the era's
    // price counts whatever the week says.
    core::state().GenerateMode = false;
    g.CurrentTicketWeek.RunWeeks = 1;
    generation::CalcTicketStake(0, Currency::fromCents(100));
    EXPECT_EQ(g.Generation.TicketTotalStake, Currency::fromCents(265));
    core::state().NewRulesEra = false;
    core::state().CurrentWeekYear = 85;
    generation::CalcTicketStake(0, Currency::fromCents(300));
    EXPECT_EQ(g.Generation.TicketTotalStake, Currency::fromCents(225));
    // The price given by the caller counts as it is.
    generation::CalcTicketStake(-1, Currency::fromCents(300));
    EXPECT_EQ(g.Generation.TicketTotalStake, Currency::fromCents(625));
}

TEST_F(TicketStake, TheCostOfARunTakesAStoredWeekStakeOutsideGenerating) {
    auto& g = generation::serviceState();
    auto& d = draws::serviceState();
    g.CurrentTicketWeek.StakeMarker = 12345;
    g.CurrentTicketWeek.WeekStake = 310;
    QString text, number;
    generation::OutputTicketCost(3, text, number, 0);
    EXPECT_EQ(g.Generation.TicketTotalStake, Currency::fromCents(930));
    EXPECT_EQ(number, QStringLiteral("9,30"));
    EXPECT_EQ(d.WeekMainGameStakes, Currency::fromCents(930));
    // A generating command computes the run anew and books nothing: 2 x (0,50 / 2 + 2,40).
    core::state().GenerateMode = true;
    core::state().MaxRunWeeks = 10;
    generation::OutputTicketCost(2, text, number, 0);
    EXPECT_EQ(g.Generation.TicketTotalStake, Currency::fromCents(530));
    EXPECT_EQ(d.WeekMainGameStakes, Currency::fromCents(930));
    EXPECT_EQ(g.CurrentTicketWeek.RunWeeks, 2);
}

}  // namespace
}  // namespace numaris::test
