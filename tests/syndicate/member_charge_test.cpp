// What a member owes or is owed in a debit or credit run: period, fee, offsetting and win payouts.
#include "syndicate/member_charge.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <functional>

#include "core/state.h"
#include "draws/state.h"
#include "runtime/record_file.h"
#include "syndicate/state.h"
#include "syndicate_fixture.h"
#include "tickets/member_file.h"
#include "tickets/state.h"

using namespace numaris;
using tickets::matrixIndex;
using tickets::MemberRecord;

namespace {

// Charges one member against a syndicate file written for the test. CalcMemberCharge works on the
// global CurrentMemberRecord and leaves its results there and in the service state, which rec()
// and run() expose for the checks.
class MemberCharge : public test::SyndicateFixture {
  protected:
    // Member 1 of syndicate 5, prepared by `prepare`, charged once.
    int64_t charge(const std::function<void(MemberRecord&)>& prepare,
                   const std::function<void(tickets::SyndicateHeader&)>& header = nullptr) {
        MemberRecord m = test::syndicateMember(QStringLiteral("Anna"), 1);
        if (prepare) prepare(m);
        tickets::SyndicateHeader h = test::syndicateHeader(1);
        if (header) header(h);
        writeSyndicate(5, test::senderTicket(), h, {m});
        return again();
    }
    // Loads the member through loadMember first, so changes made only to a local copy are not
    // seen. Tests that go on with a charged record put it into CurrentMemberRecord themselves and
    // call CalcMemberCharge directly.
    int64_t again() {
        loadMember(1);
        int64_t amount = 0;
        syndicate::CalcMemberCharge(amount, 1);
        return amount;
    }
    static MemberRecord& rec() { return tickets::state().CurrentMemberRecord; }
    static const syndicate::ServiceState& run() { return syndicate::serviceState(); }
};

// Limits the membership to a period, which needs the unlimited marker cleared as well as the
// period marker set. Years are counted from 1900 to fit a byte: 97 is 1997 and 127 is 2027.
void participation(MemberRecord& m, int begin, int beginYear, int end, int endYear) {
    m.UnlimitedMarker = 0;
    m.PeriodMarker = tickets::kValidMarker;
    m.BeginWeek = uint8_t(begin);
    m.BeginYear = uint8_t(beginYear);
    m.EndWeek = uint8_t(end);
    m.EndYear = uint8_t(endYear);
}

// Sets the period last charged, from which the next one is derived: after 34/97-46/97 follows
// 47/97. The charge marker and amount are left alone, so this alone does not make an open charge.
void charged(MemberRecord& m, int from, int fromYear, int to, int toYear) {
    m.ChargeFromWeek = uint8_t(from);
    m.ChargeFromYear = uint8_t(fromYear);
    m.ChargeToWeek = uint8_t(to);
    m.ChargeToYear = uint8_t(toYear);
}

// Writes the last win of one pair straight into the record, bypassing the booking. Use book()
// where adding up or replacing weeks matters.
void win(MemberRecord& m, int type, int lottery, int week, int year, int32_t cents) {
    const int i = matrixIndex(type, lottery);
    m.LastWinWeek[i] = uint8_t(week);
    m.LastWinYear[i] = uint8_t(year);
    m.WinsA[i] = cents;
}

// Books `cents` of Lotto wins of (type, lottery) for the week into `m` as the draw comparison does
// for a member of all shares.
void book(MemberRecord& m, int type, int lottery, int week, int year, int32_t cents) {
    core::State& c = core::state();
    draws::ServiceState& d = draws::serviceState();
    // BookMemberWeekWins takes its game, week and member from global state, so these are kept here
    // and put back below. Otherwise a booking for week 5 would also move the week in which the
    // test's next run takes place.
    const int16_t keptType = c.GameType, keptForm = c.GameForm;
    const int16_t keptWeek = c.CurrentWeekNumber, keptYear = c.CurrentWeekYear;
    const MemberRecord loaded = tickets::state().CurrentMemberRecord;
    c.GameType = int16_t(type);
    c.GameForm = int16_t(lottery);
    c.CurrentWeekNumber = int16_t(week);
    c.CurrentWeekYear = int16_t(year);
    d.WeekLottoWins = rt::Currency::fromCents(cents);
    // Cleared so that the booked amount is the Lotto win alone, whatever an earlier booking left
    // here.
    d.WeekSpiel77Wins = d.WeekSuper6Wins = rt::Currency{};
    tickets::state().CurrentMemberRecord = m;
    tickets::BookMemberWeekWins(1.0f);
    // Must come before the loaded record is put back, or the caller would get that one in place of
    // the booked member.
    m = tickets::state().CurrentMemberRecord;
    tickets::state().CurrentMemberRecord = loaded;
    c.GameType = keptType;
    c.GameForm = keptForm;
    c.CurrentWeekNumber = keptWeek;
    c.CurrentWeekYear = keptYear;
}

}  // namespace

TEST_F(MemberCharge, ThePeriodIsDueFromItsStartLessTheLead) {
    // The amount is in cents, and 0 stands for nothing due. In that case the purpose must be empty
    // too.
    struct Case {
        const char* name;
        int16_t year, week;
        std::function<void(MemberRecord&)> prepare;
        int64_t amount;
        QString purpose;
    };
    // One share of 1,25 a week: 13 weeks bill 16,25, rounded to 16.
    const std::vector<Case> cases = {
        {"two weeks ahead of 10/97", 97, 8, [](MemberRecord& m) { participation(m, 10, 97, 22, 97); }, 1600,
         QStringLiteral("Geb. TG 5, 10/97-22/97")},
        {"three weeks ahead is too early",
         97,
         7,
         [](MemberRecord& m) { participation(m, 10, 97, 22, 97); },
         0,
         {}},
        {"unlimited: from this week over 13 weeks of a 53-week year", 126, 52, nullptr, 1600,
         QStringLiteral("Geb. TG 5, 52/26-11/27")},
        {"the last period shifted over the end of 1997", 97, 45,
         [](MemberRecord& m) { charged(m, 34, 97, 46, 97); }, 1600, QStringLiteral("Geb. TG 5, 47/97-7/98")},
        {"the last period shifted over the end of 2025", 125, 45,
         [](MemberRecord& m) { charged(m, 34, 125, 46, 125); }, 1600,
         QStringLiteral("Geb. TG 5, 47/25-7/26")},
        {"the shifted period not due yet",
         125,
         44,
         [](MemberRecord& m) { charged(m, 34, 125, 46, 125); },
         0,
         {}},
        {"a shifted start before the participation takes the participation", 97, 8,
         [](MemberRecord& m) {
             participation(m, 10, 97, 22, 97);
             // Shifting 1/96-13/96 gives a start of 14/96, long before the participation begins in
             // 10/97, so the later start wins.
             charged(m, 1, 96, 13, 96);
         },
         1600, QStringLiteral("Geb. TG 5, 10/97-22/97")},
        {"no game type taken", 126, 52, [](MemberRecord& m) { m.Takes[matrixIndex(1, 1)] = 0; }, 0, {}},
        {"a stopped member", 126, 52, [](MemberRecord& m) { m.StopMarker = tickets::kValidMarker; }, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The week decides whether a period is due. With a lead of two weeks a start in week 10 is
        // charged from week 8 on. Thirteen weeks from 52/26 end in 11/27 because 2026 has a week
        // 53; from 47/97 they end in 7/98 because 1997 has 52.
        setWeek(c.year, c.week);
        debitRun();
        EXPECT_EQ(charge(c.prepare), c.amount);
        EXPECT_EQ(run().PurposeLine1, c.purpose);
        // Without offsetting, the record counts as changed only when something is charged, so a
        // member who owes nothing stays as loaded.
        EXPECT_EQ(syndicate::memberRecordChanged(), c.amount > 0);
        if (c.amount > 0) {
            EXPECT_EQ(rec().ChargeCents, c.amount);
            EXPECT_EQ(rec().ChargeMarker, tickets::kValidMarker);
            EXPECT_EQ(run().PurposeLine2, QStringLiteral("49SaSTD"));
        }
    }
}

TEST_F(MemberCharge, TheFeeIsRoundedAfterEachGameAsItHasAlwaysBeen) {
    debitRun();
    // 2 x 1,25 x 13 = 32,5 -> 32; + 2 x 0,60 x 13 = 47,6 -> 48.
    EXPECT_EQ(charge([](MemberRecord& m) {
                  m.Shares = 2;
                  m.Lotteries[1] = 1;
                  m.Takes[matrixIndex(2, 2)] = 1;
              }),
              4800);
    EXPECT_EQ(run().PurposeLine2, QStringLiteral("49SaSTD,49MiSYS"));
    // 5 x 0,10 x 1 week: the single-precision price bills 1, not 0.
    debitRun(1, 0);
    // The nearest float to 0,10 lies slightly above it, so five of them, multiplied in higher
    // precision, come to just over 0,5 and round up to 1. An exact half goes to the even number,
    // as 32,5 goes to 32 above. Changing the price to another type would therefore change this
    // fee.
    EXPECT_EQ(charge([](MemberRecord& m) { m.Shares = 5; },
                     [](tickets::SyndicateHeader& h) { h.SharePriceCents[0] = 10; }),
              100);
}

TEST_F(MemberCharge, MissingSharePricesEndTheRun) {
    for (bool credit : {false, true}) {
        SCOPED_TRACE(credit ? "credit" : "debit");
        credit ? creditRun() : debitRun();
        // The message has to be expected before the charge that raises it. Debit and credit runs
        // must both stop, although only the debit bills by the share price.
        tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                       QStringLiteral("Anteilpreise für Tipp-Gemeinschaft"), 0);
        EXPECT_EQ(charge(nullptr, [](tickets::SyndicateHeader& h) { h.SharePriceMarker = 0; }), 0);
        EXPECT_EQ(core::state().ContinueFlag, 0);
        EXPECT_FALSE(syndicate::memberRecordChanged());
        // Set back to running, or the second pass would start with the flag already at 0 and prove
        // nothing.
        core::state().ContinueFlag = -1;
    }
}

TEST_F(MemberCharge, WinsAreOffsetAgainstTheFeeOnce) {
    struct Case {
        const char* name;
        int32_t wins;
        int64_t fee;
        int32_t credit;
        int16_t marker;
    };
    const Case cases[] = {
        {"wins above the fee", 10000, 0, -5200, 0},
        {"wins below the fee", 3000, 1800, 0, tickets::kValidMarker},
    };
    // The fee is 48,00 in both cases. Wins of 100,00 cover it and leave 52,00, held as a negative
    // WinCredit; wins of 30,00 leave 18,00 to collect. The charge marker is set only when there is
    // something to collect.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        debitRun(13, 2, true);
        EXPECT_EQ(charge([&](MemberRecord& m) {
                      m.Shares = 2;
                      m.Lotteries[1] = 1;
                      m.Takes[matrixIndex(2, 2)] = 1;
                      win(m, 1, 1, 51, 126, c.wins);
                  }),
                  c.fee);
        EXPECT_EQ(rec().ChargeCents, c.fee);
        EXPECT_EQ(rec().ChargeMarker, c.marker);
        EXPECT_EQ(rec().WinCredit, c.credit);
        // The star at the end of the purpose tells the member that wins were offset.
        EXPECT_EQ(run().PurposeLine1, QStringLiteral("Geb. TG 5, 52/26-11/27*"));
        // True even where the fee is 0: the settled week and the credit have changed and must not
        // be lost.
        EXPECT_TRUE(syndicate::memberRecordChanged());
        // Settled: the same wins are not offset by the next run.
        EXPECT_EQ(rec().ChargedWeek, 51);
        EXPECT_EQ(rec().ChargedYear, 126);
    }
}

TEST_F(MemberCharge, ACreditLeftOverIsOffsetByTheNextDebitRunAndPaidByACreditRun) {
    debitRun(13, 2, true);
    MemberRecord m = test::syndicateMember(QStringLiteral("Anna"), 2);
    m.Lotteries[1] = 1;
    m.Takes[matrixIndex(2, 2)] = 1;
    win(m, 1, 1, 51, 126, 10000);
    writeSyndicate(5, test::senderTicket(), test::syndicateHeader(1), {m});
    loadMember(1);
    int64_t amount = 0;
    syndicate::CalcMemberCharge(amount, 1);
    ASSERT_EQ(rec().WinCredit, -5200);
    // Keeps the member as the first run left it, with 52,00 of credit. Both runs below start from
    // this copy, so the credit run does not see what the second debit run used up.
    m = rec();

    // The next debit run, two weeks before the next period: the old win is not new, the credit of 52,00 pays
    // 48,00.
    setWeek(127, 10);
    tickets::state().CurrentMemberRecord = m;
    syndicate::CalcMemberCharge(amount, 1);
    // The first period ended in 11/27, so the next is 12/27-24/27 and falls due in week 10. Its
    // 48,00 comes wholly out of the credit, and 52,00 - 48,00 leaves 4,00.
    EXPECT_EQ(amount, 0);
    EXPECT_EQ(rec().WinCredit, -400);
    EXPECT_EQ(run().PurposeLine1, QStringLiteral("Geb. TG 5, 12/27-24/27*"));

    // A credit run instead pays a new win and the credit, and leaves nothing over.
    creditRun();
    book(m, 1, 1, 8, 127, 1000);
    tickets::state().CurrentMemberRecord = m;
    syndicate::CalcMemberCharge(amount, 1);
    EXPECT_EQ(amount, 1000 + 5200);
    EXPECT_EQ(rec().WinCredit, 0);
    EXPECT_EQ(rec().ChargedWeek, 8);
    EXPECT_EQ(rec().ChargedYear, 127);
    // The purpose names the week of the win, 8, though the run is in week 10. There is no second
    // line, since no games are being billed.
    EXPECT_EQ(run().PurposeLine1, QStringLiteral("Anteilige Gewinne TG 5, 8/27"));
    EXPECT_TRUE(run().PurposeLine2.isEmpty());
}

TEST_F(MemberCharge, AWinBookedLaterInTheWeekOfACreditRunStaysNew) {
    // Thursday of week 52: last week's win is paid; Saturday's win of week 52 comes afterwards.
    creditRun();
    EXPECT_EQ(charge([](MemberRecord& m) { win(m, 1, 1, 51, 126, 700); }), 700);
    // Settling up to the win's own week is what keeps week 52 open. Had the run noted the current
    // week, the win of 3,00 booked below would look already paid.
    EXPECT_EQ(rec().ChargedWeek, 51);
    MemberRecord m = rec();
    book(m, 1, 1, 52, 126, 300);
    tickets::state().CurrentMemberRecord = m;
    int64_t amount = 0;
    syndicate::CalcMemberCharge(amount, 1);
    // Only the new win: the 7,00 of week 51 must not be paid again with it.
    EXPECT_EQ(amount, 300);
    EXPECT_EQ(rec().ChargedWeek, 52);
    // Paid: the next credit run finds nothing.
    syndicate::CalcMemberCharge(amount, 1);
    EXPECT_EQ(amount, 0);
    EXPECT_FALSE(syndicate::memberRecordChanged());
}

TEST_F(MemberCharge, ACreditRunPaysFromTheHitsTheSyndicateAsksFor) {
    creditRun();
    const auto twoPairs = [](MemberRecord& m) {
        // The member takes pair (1, 1) already; this adds (2, 1), so that two wins can be judged
        // separately.
        m.Takes[matrixIndex(2, 1)] = 1;
        win(m, 1, 1, 51, 126, 700);
        win(m, 2, 1, 51, 126, 300);
    };
    // From 3 hits every new win is paid.
    EXPECT_EQ(charge(twoPairs), 1000);
    // From 5 hits only the pair whose syndicate won from that class on (at most 7 classes a pair).
    const auto fromFive = [](tickets::SyndicateHeader& h) {
        h.PayoutFromHits = 5;
        for (int cls = 1; cls <= 7; ++cls) h.ClassCounts[tickets::classIndex(cls, 2, 1)] = 1;
    };
    // The class counts are filled for pair (2, 1) alone, so its 3,00 is paid and the 7,00 of pair
    // (1, 1) is held back.
    EXPECT_EQ(charge(twoPairs, fromFive), 300);
    // The unpaid one stays owed, and the same rule holds it back in the next credit run.
    EXPECT_EQ(rec().ChargedWeek, 51);
    // Both wins are from week 51, which now counts as charged. What is owed must therefore be kept
    // for each pair; the charged week alone could not tell the held-back 7,00 from the paid 3,00.
    EXPECT_EQ(tickets::owedWinCents(rec(), matrixIndex(1, 1)), 700);
    EXPECT_EQ(tickets::owedWinCents(rec(), matrixIndex(2, 1)), 0);
    const MemberRecord paid = rec();
    tickets::state().CurrentMemberRecord = paid;
    int64_t amount = 0;
    syndicate::CalcMemberCharge(amount, 1);
    EXPECT_EQ(amount, 0);
    // No pair paid: nothing booked, the charged week stays.
    EXPECT_EQ(charge(twoPairs, [](tickets::SyndicateHeader& h) { h.PayoutFromHits = 5; }), 0);
    EXPECT_FALSE(syndicate::memberRecordChanged());
    EXPECT_EQ(rec().ChargedWeek, 0);
}

TEST_F(MemberCharge, AWinBookedAfterARunForTheWeekItSettledIsOwedInTheNextRun) {
    // The Wednesday win of week 5 is settled; the Saturday win of week 5 comes after the run (its
    // payouts were entered late). Whatever the run between, the next one owes it, and only once.
    for (const bool creditBetween : {true, false}) {
        SCOPED_TRACE(creditBetween ? "credit run between" : "debit run with offsetting between");
        MemberRecord m = test::syndicateMember(QStringLiteral("Anna"), 1);
        m.Lotteries[1] = 1;
        m.Takes[matrixIndex(1, 2)] = 1;
        // Pair (1, 2) is the Wednesday game and (1, 1) the Saturday one. Both wins fall in week 5,
        // so comparing weeks cannot tell the second from the settled first.
        book(m, 1, 2, 5, 127, 1000);
        writeSyndicate(5, test::senderTicket(), test::syndicateHeader(1), {m});
        setWeek(127, 5);
        if (creditBetween) {
            creditRun();
            EXPECT_EQ(again(), 1000);
        } else {
            debitRun(13, 2, true);
            EXPECT_EQ(again(), 3200 - 1000) << "two lotteries of 16,00, less the win";
            // The debit run charged 5/27-17/27, so the next period starts in week 18 and is due
            // from week 16. Without moving on, the second debit would find no fee to offset the
            // new win against.
            setWeek(127, 16);
        }
        m = rec();
        book(m, 1, 1, 5, 127, 700);
        tickets::state().CurrentMemberRecord = m;
        int64_t amount = 0;
        syndicate::CalcMemberCharge(amount, 1);
        // The type of run stays as set above: the credit run pays the 7,00 and the debit run takes
        // it off the next 32,00.
        EXPECT_EQ(amount, creditBetween ? 700 : 3200 - 700);
        m = rec();
        // A credit run comes last in both passes because it pays out whatever is still owed, so 0
        // shows that nothing was left or counted twice.
        creditRun();
        tickets::state().CurrentMemberRecord = m;
        syndicate::CalcMemberCharge(amount, 1);
        EXPECT_EQ(amount, 0) << "settled once";
    }
}

TEST_F(MemberCharge, LaterWeeksAddUpAndTheSameWeekAgainReplacesOnlyItsOwnAmount) {
    creditRun();
    MemberRecord m = test::syndicateMember(QStringLiteral("Anna"), 1);
    const int i = matrixIndex(1, 1);
    book(m, 1, 1, 5, 127, 1000);
    book(m, 1, 1, 6, 127, 500);
    EXPECT_EQ(tickets::owedWinCents(m, i), 1500) << "week 6 does not write over week 5";
    EXPECT_EQ(m.WinsA[i], 500) << "the last week's own win, as the statement shows it";
    book(m, 1, 1, 6, 127, 600);
    EXPECT_EQ(tickets::owedWinCents(m, i), 1600) << "week 6 again replaces its own amount";
    book(m, 1, 1, 5, 127, 9999);
    EXPECT_EQ(tickets::owedWinCents(m, i), 1600) << "an earlier week is not booked over the last";
    EXPECT_EQ(m.LastWinWeek[i], 6);
    writeSyndicate(5, test::senderTicket(), test::syndicateHeader(1), {m});
    // Goes through the member file, so the amounts added up over weeks must survive being written
    // and loaded. The payment is 10,00 for week 5 plus the corrected 6,00 for week 6, while the
    // purpose names only the last week.
    EXPECT_EQ(again(), 1600);
    EXPECT_EQ(run().PurposeLine1, QStringLiteral("Anteilige Gewinne TG 5, 6/27"));

    struct Step {
        const char* name;
        int32_t evaluated;  // week 6 evaluated again with this win
        int64_t paid;       // what the next credit run pays
    };
    const Step steps[] = {{"the same amount again", 600, 0},
                          {"payouts corrected upwards", 800, 200},
                          {"and back again", 800, 0}};
    // The steps build on each other through rec() and must keep their order. Week 6 was settled at
    // 6,00: the same 6,00 pays nothing, 8,00 pays the difference of 2,00, and 8,00 once more pays
    // nothing.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        m = rec();
        book(m, 1, 1, 6, 127, step.evaluated);
        tickets::state().CurrentMemberRecord = m;
        int64_t amount = 0;
        syndicate::CalcMemberCharge(amount, 1);
        EXPECT_EQ(amount, step.paid);
    }
    // What the record keeps of it lies in its own bytes; the rest of the layout is untouched.
    const QByteArray bytes = rt::recordToBytes(rec());
    EXPECT_EQ(bytes.size(), 600);
    // The offsets are written out as numbers and read as little-endian, so a field that moves in
    // the record fails here even if all the code using the struct still agrees with itself.
    EXPECT_EQ(qFromLittleEndian<int16_t>(bytes.constData() + 434), 12345);
    EXPECT_EQ(qFromLittleEndian<int32_t>(bytes.constData() + 500), 800) << "week 6 settled at 8,00";
}

TEST_F(MemberCharge, ANewChargeReplacesAnOpenOne) {
    debitRun();
    setWeek(127, 10);
    EXPECT_EQ(charge([](MemberRecord& m) {
                  charged(m, 52, 126, 11, 127);
                  m.ChargeMarker = tickets::kValidMarker;
                  m.ChargeCents = 1600;
              }),
              1600);
    // The open charge is also 16,00, so adding the new one to it would show as 32,00. The period
    // moves on from 52/26-11/27 to a start in week 12, due in week 10.
    EXPECT_EQ(rec().ChargeCents, 1600);
    EXPECT_EQ(rec().ChargeFromWeek, 12);
}

TEST_F(MemberCharge, GarbageNeverBooksAWrongCharge) {
    debitRun();
    // A share count the record cannot hold as a charge is refused, not wrapped.
    EXPECT_EQ(charge([](MemberRecord& m) { m.Shares = 2000000000; }), -1);
    // -1 is a refusal, distinct from 0 for nothing due. Two billion shares fit the field, but at
    // 1,25 over 13 weeks they come to 3,250,000,000,000 cents, far beyond 32 bits. The record must
    // stay unchanged.
    EXPECT_FALSE(syndicate::memberRecordChanged());
    EXPECT_EQ(charge([](MemberRecord& m) { m.Shares = -5; }), -1);
    // Week bytes beyond any year: nothing is due.
    EXPECT_EQ(charge([](MemberRecord& m) { charged(m, 200, 250, 220, 255); }), 0);
}
