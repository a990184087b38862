// The extra lotteries of a ticket in the draw evaluation: their result lines, the booking of wins and
// stakes, the one-line listing of the numbers and the line of the drawn numbers in the report head.
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <limits>
#include <memory>
#include <random>

#include "core/state.h"
#include "draws/evaluation_listings.h"
#include "draws/evaluation_setup.h"
#include "draws/lottery_evaluation.h"
#include "draws/state.h"
#include "draws/win_totals.h"
#include "generation/blank_slips.h"
#include "generation/state.h"
#include "platform/recording_surface.h"
#include "runtime/currency.h"
#include "runtime/vb.h"
#include "shell/navigation.h"
#include "shell/state.h"
#include "support/synthetic_listing.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "tickets/state.h"

namespace numaris::draws {
namespace {

// Fixture for the ticket's result lines. Text goes to recording surfaces, the list box held here
// and the boxes of the output form, and lines() reads them back as one list.
class LotteryLines : public ::testing::Test {
  protected:
    // The body runs after the members box and tp are built, so these settings come on top of
    // whatever the platform set up.
    LotteryLines() {
        test::enterEra(test::Era::NewLotto);
        core::State& c = core::state();
        shell::State& sh = shell::state();
        // The shell state gets a bare pointer, while box owns the surface. Whoever replaces box
        // must set this pointer again, as fresh() does.
        sh.OutputDevice = box.surface();
        sh.PrinterOutput = false;
        sh.CharsPerLine = 90;
        sh.LineHeight = 240;
        // This limit and PageLastLine below are set far beyond what a few result lines need, so a
        // full page does not interrupt the output.
        sh.OutputAreaBottom = 1000000;
        core::state().PageLastLine = 30000;
        core::state().DrawEvaluationMode = true;
        core::state().DrawCompareMode = true;
        core::state().ShowWins = true;
        core::state().AllTicketsOption = true;
        core::state().SuperzahlActive = false;
        core::state().WeekInHistoryRange = true;
        c.PlayExtraLottery1 = true;
        c.PlayExtraLottery2 = false;
        c.AskQuotasOption = false;
        // The two prices differ, so a booked stake shows which lottery it belongs to.
        c.ExtraLottery1Price = rt::Currency::fromDouble(2.5);
        c.ExtraLottery2Price = rt::Currency::fromDouble(1.25);
        tickets::state().NoTicketRecord = false;
        core::state().DrawPresent = true;
        ResetWeekWinTotals();
    }
    struct Box {
        std::shared_ptr<platform::RecordingSurface> s =
            std::make_shared<platform::RecordingSurface>(20000, 90000);
        platform::Surface* surface() { return s.get(); }
    };
    // Sets the marker along with the numbers, because without it they would not count as the
    // ticket's own. ThirdMarker and Factor3 stay as they are, so a test with a Superzahl has to
    // set those itself.
    void ticket(double spiel77, double super6 = 0) {
        auto& w = generation::serviceState().CurrentTicketWeek;
        w.Factor1 = float(spiel77);
        w.Factor2 = float(super6);
        w.FactorsMarker = 12345;
    }
    void drawn(double spiel77, double super6 = 0) {
        serviceState().CurrentDrawWeek.Spiel77Number = float(spiel77);
        serviceState().CurrentDrawWeek.Super6Number = float(super6);
    }
    // On the screen each result line opens the box after the one its kind selects (14 + the kind's
    // step, + 1): the form's boxes from 14 on in their order, after what went to the list box.
    std::vector<platform::RecordingSurface*> resultBoxes() {
        std::vector<platform::RecordingSurface*> out;
        const auto* form = core::state().OutputForm.get();
        if (!form) return out;
        for (int16_t i = 14; i < int16_t(form->OutputBox.size()); ++i)
            if (const shell::PictureBox* b = form->boxAt(i))
                if (auto* r = dynamic_cast<platform::RecordingSurface*>(b->surface.get())) out.push_back(r);
        return out;
    }
    // A fresh list box, and the result boxes of an earlier call emptied.
    void fresh() {
        box = Box{};
        shell::state().OutputDevice = box.surface();
        // The form's boxes stay in place between calls, so their old text has to be wiped or it
        // would show up in the next lines().
        for (auto* r : resultBoxes()) r->cls();
    }
    // List box first, then the result boxes in index order, with blank lines dropped and margins
    // trimmed. That makes value(0) the first result line, or an empty string if nothing was
    // written.
    QStringList lines() {
        QStringList out;
        auto add = [&](const platform::RecordingSurface& surface) {
            for (const QString& l : surface.page(0).textLines())
                if (!l.trimmed().isEmpty()) out << l.trimmed();
        };
        add(*box.s);
        for (auto* r : resultBoxes()) add(*r);
        return out;
    }
    QString text() { return lines().join(u'\n'); }
    Box box;
    test::TestPlatform tp;
};

TEST_F(LotteryLines, EndDigitsDecideTheSpiel77Line) {
    // winClass here is the number of matching end digits, 3 for "567", and not the class counted
    // down from 1 that MatchLotteryNumbers returns. A leading "-->" marks a win. A ticket number
    // of 1 means the lottery is played but has no number, so no win can be booked.
    struct Case {
        const char* what;
        bool lotto45;
        double ticketNumber, drawnNumber;
        int16_t offset;
        const char* line;
        int16_t winClass, weekCount;
    };
    const Case cases[] = {
        {"three end digits", false, 1234567, 9870567, 0,
         "-->SPIEL 77: 1234567  ---  Ergebnis: 9870567  | 3 Richtige: 567", 3, 1},
        {"six leading digits", false, 1234567, 1234568, 0,
         "SPIEL 77: 1234567  ---  Ergebnis: 1234568  | Kein Gewinn", 0, 0},
        {"one end digit in a 45-number country", true, 1000001, 2222221, 0,
         "SPIEL 77: 1000001  ---  Ergebnis: 2222221  | Kein Gewinn", 0, 0},
        {"two end digits in a 45-number country", true, 1000021, 2222221, 0,
         "-->SPIEL 77: 1000021  ---  Ergebnis: 2222221  | 2 Richtige: 21", 2, 1},
        {"played without a number", false, 1, 9870567, 0, "SPIEL 77: Kein Los", 0, 0},
        {"a threshold of 6 books the win but leaves no class", false, 1234567, 9870567, 3,
         "-->SPIEL 77: 1234567  ---  Ergebnis: 9870567  | 3 Richtige: 567", 0, 1},
    };
    for (const Case& k : cases) {
        fresh();
        // The week's counters add up over calls, so they go back to zero before each case to make
        // weekCount the result of this one call.
        ResetWeekWinTotals();
        core::state().Lotto45Country = k.lotto45;
        core::state().LotteryThresholdOffset = k.offset;
        ticket(k.ticketNumber);
        drawn(k.drawnNumber);
        // With -1 as first argument the call compares with the draw and writes result lines, with
        // 0 it builds the one-line listing. With -1 as second argument an evaluation books wins
        // and stakes, while 0 there leaves the win counts alone.
        CompareLotteryNumbers(-1, -1, -1);
        EXPECT_EQ(lines().value(0), k.line) << k.what << "\n" << qPrintable(text());
        EXPECT_EQ(serviceState().Spiel77WinClass, k.winClass) << k.what;
        EXPECT_EQ(serviceState().WeekSpiel77WinCount, k.weekCount) << k.what;
        // Played with a number: the stake is booked, without one it is not.
        EXPECT_EQ(core::state().TicketSpiel77Stake,
                  k.ticketNumber >= 10 ? rt::Currency::fromDouble(2.5) : rt::Currency{})
            << k.what;
    }
}

// Only Spiel 77's top class waits for the week's payout: the other classes book their fixed amounts,
// also while the top class is unknown.
TEST_F(LotteryLines, Spiel77ClassesBelowTheTopBookTheirFixedAmounts) {
    core::State& c = core::state();
    c.AskQuotasOption = true;
    core::state().LotteryPayoutsPresent = core::state().StoredLotteryPayoutValid = false;
    // Together with both flags off, this leaves the payout of the top class unknown.
    serviceState().CurrentDrawWeek.LotteryPayout = 0;
    // The ticket is 1234567. 9874567 shares the four end digits 4567 and pays 777, 9870567 shares
    // three and pays 77, 9234567 shares six and pays 77777, and 9999997 shares just the 7 and pays
    // 5.
    const struct {
        double drawn;
        double win;
    } cases[] = {{9874567, 777}, {9870567, 77}, {9234567, 77777}, {9999997, 5}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.drawn);
        fresh();
        ResetWeekWinTotals();
        ticket(1234567);
        drawn(k.drawn);
        CompareLotteryNumbers(-1, -1, 0);
        EXPECT_EQ(serviceState().TicketSpiel77Win, rt::Currency::fromDouble(k.win));
    }
}

TEST_F(LotteryLines, EvaluationAtTheLastDrawGivesTheWonFlags) {
    // Without the wins shown nothing is listed and no page waits.
    core::state().ShowWins = false;
    // Spiel 77 agrees in 567, three digits, and SUPER 6 in 23456, five digits. That is why the
    // counts below are expected at index 3 and index 5.
    ticket(1234567, 123456);
    drawn(9870567, 923456);
    core::state().PlayExtraLottery2 = true;
    // The lotteries are evaluated at the last draw of the week, which with one draw a week is draw
    // 1.
    core::state().CurrentDrawNo = 1;
    serviceState().DrawsPerWeek = 1;
    bool spiel77 = false, super6 = false;
    EvaluateLotteryNumbers(spiel77, super6);
    EXPECT_TRUE(spiel77);
    EXPECT_TRUE(super6);
    EXPECT_EQ(serviceState().WeekSpiel77ClassCounts[3], 1);
    EXPECT_EQ(serviceState().WeekSuper6ClassCounts[5], 1);
    EXPECT_EQ(serviceState().CurrentDrawWeek.DrawMarker, 12121);
    EXPECT_TRUE(lines().isEmpty()) << qPrintable(text());

    // A threshold of 6: the win is counted, the ticket's class and flag stay 0.
    ResetWeekWinTotals();
    core::state().LotteryThresholdOffset = 3;
    EvaluateLotteryNumbers(spiel77, super6);
    // The flag was true after the first call, so false shows that the call writes it in the losing
    // case as well.
    EXPECT_FALSE(spiel77);
    EXPECT_EQ(serviceState().Spiel77WinClass, 0);
    EXPECT_EQ(serviceState().WeekSpiel77WinCount, 1);

    // Draw 1 of a two-draw week evaluates no lottery.
    ResetWeekWinTotals();
    serviceState().DrawsPerWeek = 2;
    EvaluateLotteryNumbers(spiel77, super6);
    EXPECT_FALSE(spiel77);
    EXPECT_EQ(serviceState().WeekSpiel77WinCount, 0);
}

TEST_F(LotteryLines, Super6LineFollowsTheSpiel77Line) {
    core::state().PlayExtraLottery2 = true;
    ticket(1234567, 123456);
    drawn(9870567, 923456);
    // The 0 as second argument makes this a pass for display only. Both lines appear in full, with
    // the win arrows, while the week's counters stay at 0.
    CompareLotteryNumbers(-1, 0, -1);
    const QStringList l = lines();
    // Stops the test before first() is called on an empty list.
    ASSERT_GE(l.size(), 2) << qPrintable(text());
    EXPECT_EQ(l.first(), QStringLiteral("-->SPIEL 77: 1234567  ---  Ergebnis: 9870567  | 3 Richtige: 567"));
    EXPECT_TRUE(l.contains(QStringLiteral("-->SUPER 6: 123456  ---  Ergebnis: 923456 | 5 Richtige: 23456")))
        << qPrintable(text());
    // The listing pass books nothing.
    EXPECT_EQ(serviceState().WeekSpiel77WinCount, 0);
    EXPECT_EQ(serviceState().WeekSuper6WinCount, 0);
}

// A ticked SUPER 6 plays the last six digits of the ticket's seven-digit Losnummer (the Spiel 77
// dialog stores the same number for both).
TEST_F(LotteryLines, Super6PlaysTheLastSixDigitsOfTheLosnummer) {
    core::state().PlayExtraLottery2 = true;
    // Both fields hold the seven-digit number. SUPER 6 drops the leading 1 and plays 234567, which
    // matches the drawn number in all six digits.
    ticket(1234567, 1234567);
    drawn(9870567, 234567);
    CompareLotteryNumbers(-1, -1, -1);
    EXPECT_TRUE(
        lines().contains(QStringLiteral("-->SUPER 6: 234567  ---  Ergebnis: 234567 | 6 Richtige: 234567")))
        << qPrintable(text());
    EXPECT_EQ(serviceState().Super6WinClass, 6);
    EXPECT_EQ(serviceState().WeekSuper6WinCount, 1);
    EXPECT_EQ(core::state().TicketSuper6Stake, rt::Currency::fromDouble(1.25));
}

TEST_F(LotteryLines, RedrawResumesAtTheKindOfTheFirstBox) {
    // Box 14 + step x (kind - 1): step 1 in a draw evaluation, step 2 with payouts asked.
    struct Case {
        bool askPayouts;
        int16_t box;
        const char* first;
    };
    // SUPER 6 is kind 2, so its box is 14 + 1 x 1 = 15 or, with payouts asked, 14 + 2 x 1 = 16.
    // Box 14 is Spiel 77 in both cases, since the step is multiplied by 0.
    for (const Case& k : {Case{false, 15, "SUPER 6"}, Case{true, 16, "SUPER 6"}, Case{false, 14, "SPIEL 77"},
                          Case{true, 14, "SPIEL 77"}}) {
        fresh();
        core::state().PlayExtraLottery2 = true;
        core::state().AskQuotasOption = k.askPayouts;
        ticket(1234567, 123456);
        drawn(9870567, 923456);
        // The resume request lasts for one call. CompareLotteryNumbers clears it, so it is set
        // again in each round.
        serviceState().LotteryRedrawResume = true;
        core::state().LastOutputBoxIndex = k.box;
        CompareLotteryNumbers(-1, 0, -1);
        EXPECT_TRUE(lines().value(0).contains(QLatin1String(k.first))) << k.box << "\n" << qPrintable(text());
        EXPECT_FALSE(serviceState().LotteryRedrawResume);
    }
}

TEST_F(LotteryLines, TwoDrawSuperzahlLineShowsBothDrawnDigits) {
    core::State& c = core::state();
    // Spiel 77 is switched off to leave the Superzahl line on its own.
    c.PlayExtraLottery1 = false;
    c.DoubleDrawGame = true;
    core::state().SuperzahlActive = true;
    auto& w = generation::serviceState().CurrentTicketWeek;
    // The ticket's Superzahl is the last digit of this number, 3, which equals digit A.
    // ThirdMarker makes the field count.
    w.Factor3 = 1234563.0f;
    w.ThirdMarker = 12345;
    serviceState().CurrentDrawWeek.SuperzahlA = 3;
    serviceState().CurrentDrawWeek.SuperzahlB = 5;
    // The hit is prepared here and not worked out by the call: the line shows "Treffer" from this
    // flag although no class was reached.
    serviceState().SuperzahlHit = true;
    serviceState().SuperzahlClassReached = false;
    CompareLotteryNumbers(-1, 0, -1);
    EXPECT_TRUE(text().contains(QStringLiteral("Superzahl: 3  ---  Ergebnis: 3,5 | Treffer")))
        << qPrintable(text());
}

TEST_F(LotteryLines, ListingPutsTheNumbersOnOneLine) {
    core::state().PlayExtraLottery2 = true;
    core::state().DrawEvaluationMode = false;
    core::state().DrawCompareMode = false;
    core::state().ChangeExtraLotteryMode = true;
    // The total is weeks x (games x price + lottery prices). Here that is 2 x (4 x 1 + 2.50 +
    // 1.25) = 15.50, and without SUPER 6 it is 2 x (4 + 2.50) = 13.00.
    core::state().RunLengthWeeks = 2;
    core::state().GamePrice = rt::Currency::fromInt(1);
    core::state().GamesPerTicket = 4;
    ticket(1234567, 234567);
    // The listing hands its line back in WorkText, so it is emptied first to rule out an older
    // text.
    core::state().WorkText.clear();
    CompareLotteryNumbers(0, -1, -1);
    EXPECT_EQ(core::state().WorkText,
              QStringLiteral("SPIEL 77: 1234567   SUPER 6: 234567 -- Einsatz: 15,50 DM"));
    // Listed, not output, under ChangeExtraLotteryMode.
    EXPECT_TRUE(lines().isEmpty());
    // 1 and 0 both read "Kein Los" but cost differently: 1 means played without a number, 0 means
    // not played.
    ticket(1, 0);
    CompareLotteryNumbers(0, -1, -1);
    // Played without a number still costs the stake; SUPER 6 is not played.
    EXPECT_EQ(core::state().WorkText,
              QStringLiteral("SPIEL 77: Kein Los   SUPER 6: Kein Los -- Einsatz: 13,00 DM"));
    // With the Superzahl its digit closes the line: the last digit of the Spiel 77 number.
    core::state().PlayExtraLottery2 = false;
    core::state().SuperzahlActive = true;
    ticket(1234567, 0);
    // Without this marker the Superzahl is taken from the Spiel 77 number, whose last digit is 7.
    // It adds nothing to the stake.
    generation::serviceState().CurrentTicketWeek.ThirdMarker = 0;
    CompareLotteryNumbers(0, -1, -1);
    EXPECT_EQ(core::state().WorkText,
              QStringLiteral("SPIEL 77: 1234567   Superzahl: 7 -- Einsatz: 13,00 DM"));
}

TEST_F(LotteryLines, HeadLineHoldsTheDrawnNumbers) {
    core::state().PlayExtraLottery2 = true;
    // The ticket has no numbers, which shows that the head line depends on the draw alone.
    ticket(1, 0);
    drawn(9870567, 923456);
    QString line;
    // The line comes back through the argument and is also kept in DrawLotteryLine.
    GetLosNumberLine(line);
    EXPECT_EQ(line, QStringLiteral("SPIEL 77: 9870567   SUPER 6: 923456"));
    EXPECT_EQ(serviceState().DrawLotteryLine, line);
    // The head call books nothing and leaves the ticket without lottery stakes.
    EXPECT_EQ(serviceState().WeekSpiel77WinCount, 0);
    EXPECT_EQ(core::state().TicketSpiel77Stake, rt::Currency{});
    // The run flag and the file flag must not stay set after building the head line, or later
    // steps would start in the wrong mode.
    EXPECT_FALSE(serviceState().UnattendedRun);
    EXPECT_FALSE(systems::state().LosFileOpen);
    EXPECT_TRUE(lines().isEmpty());
}

TEST_F(LotteryLines, BadLosnummernShowKeinLosAndNeverCrash) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A Losnummer has to be finite and at least 10. The 9 at the end of the list lies just below
    // that limit, and 0.5 and -5 fail it as well.
    for (float bad : {nan, inf, -inf, 1e30f, -5.0f, 0.5f, float(rt::Val(QStringLiteral("\x01\xff?"))),
                      float(rt::Val(QStringLiteral("9")))}) {
        fresh();
        ticket(bad);
        drawn(9870567);
        CompareLotteryNumbers(-1, -1, -1);
        EXPECT_EQ(lines().value(0), QStringLiteral("SPIEL 77: Kein Los")) << bad;
        EXPECT_EQ(serviceState().WeekSpiel77WinCount, 0) << bad;
    }

    // Every call form over random numbers and modes stays clean (the sanitizer build runs it too).
    std::mt19937 rng(2029);
    std::uniform_real_distribution<double> wide(-1e10, 1e10);
    const float specials[] = {nan, inf, -inf, 1e30f, -1e30f, 0, 1, 9999999, 10000000};
    // The argument triples mix both directions of the call, evaluation with -1 first and listing
    // with 0 first, with booking on and off.
    const int16_t forms[][3] = {{-1, -1, 0}, {-1, 0, -1}, {-1, -1, -1}, {0, -1, 0}, {0, -1, -1}, {0, 0, -1}};
    for (int i = 0; i < 3000; ++i) {
        fresh();
        core::State& c = core::state();
        // About one number in four is a special value. The remainder by 9 matches the nine entries
        // of specials, so the two have to change together.
        const auto pick = [&] { return rng() % 4 == 0 ? specials[rng() % 9] : float(wide(rng)); };
        ticket(pick(), pick());
        drawn(pick(), pick());
        auto& w = generation::serviceState().CurrentTicketWeek;
        w.Factor3 = pick();
        // Switches the ticket's own Superzahl number on and off, so both that number and the
        // fallback to the Losnummern are reached.
        w.ThirdMarker = rng() % 2 ? 12345 : 0;
        serviceState().CurrentDrawWeek.SuperzahlA = pick();
        serviceState().CurrentDrawWeek.SuperzahlB = pick();
        c.PlayExtraLottery1 = rng() % 2;
        c.PlayExtraLottery2 = rng() % 2;
        c.DoubleDrawGame = rng() % 2;
        c.Lotto45Country = rng() % 2;
        c.AskQuotasOption = rng() % 2;
        core::state().SuperzahlActive = rng() % 2;
        core::state().WinningGamesOnly = rng() % 2;
        core::state().DrawEvaluationMode = rng() % 2;
        serviceState().UnattendedRun = rng() % 2;
        // Offsets from -3 to 5. The inner cast to int keeps the subtraction signed, since rng()
        // returns an unsigned value.
        core::state().LotteryThresholdOffset = int16_t(int(rng() % 9) - 3);
        // Every round starts with the same value here, whatever the round before left behind.
        c.ContinueFlag = -1;
        const auto& f = forms[rng() % 6];
        CompareLotteryNumbers(f[0], f[1], f[2]);
        // The class counts matching end digits, so for a seven-digit number it lies between 0 and
        // 7 in every mode.
        EXPECT_LE(serviceState().Spiel77WinClass, 7);
        EXPECT_GE(serviceState().Spiel77WinClass, 0);
    }
}

}  // namespace
}  // namespace numaris::draws
