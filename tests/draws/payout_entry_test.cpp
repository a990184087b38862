/*
 * Runs the entry of payouts and draws against real week and history files, and checks what reaches
 * the other games of the same day. The fixture writes files for three games, opens Lotto's and
 * reads week 52 into the global draw week. A test then changes that week in memory or a record on
 * disk, calls one entry function and compares both places. Whoever changes a file has to open the
 * tickets and read the week again, because the week in memory does not follow the file by itself.
 */
#include "draws/payout_entry.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QVariant>
#include <QVariantList>

#include "core/calendar.h"
#include "core/game.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/draw_week_record.h"
#include "draws/history_records.h"
#include "draws/history_test_setup.h"
#include "draws/quoten_form.h"
#include "draws/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "statistics/statistics_record.h"
#include "support/game_setup.h"
#include "support/history_fixture.h"
#include "support/test_platform.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"

using namespace numaris;
using core::state;
using draws::serviceState;

namespace {

// Records count from 1 and the first two are headers, so week w is record w + 2 and week 52 is
// record 54. Its bytes start at (54 - 1) * 250 = 13250.
constexpr int64_t kWeek52 = 54;  // record of week 52 of 2026 in a week file based on week 1

// The three Saturday games of a German state, each with a week file (weeks 1..52 of 2026) and
// histories; week 52 holds a draw with Spiel 77 1234567 and Lotto's and the Auswahlwette's payouts.
class PayoutEntryRun : public ::testing::Test {
  protected:
    // The files have to exist before open() reads them. The loop leaves NumberRange on the game
    // written last, and open() then sets it to 49 explicitly.
    void SetUp() override {
        test::enterHistoryGame(126, 52);
        for (const char* range : {"45", "GL", "49"}) writeGame(QString::fromLatin1(range));
        auto& c = state();
        c.PlayExtraLottery1 = true;
        c.PlayExtraLottery2 = true;
        c.ExtraLottery2Played = true;
        core::state().WeekInHistoryRange = true;
        // The statistics and caches that an opening loads besides are not what is tested here.
        serviceState().LoadHistoryExtras = false;
        open();
    }

    void writeGame(const QString& range) {
        auto& c = state();
        // GetDataFileName builds the name from the current range, so the range must be set first.
        // It is not put back afterwards.
        c.NumberRange = range;
        const QString par = core::GetDataFileName(QStringLiteral("PAR"));
        statistics::StatisticsRecord h{};
        rt::putFixed(h.BaseWeekText, core::weekFieldText(1));
        rt::putFixed(h.BaseYearText, core::recordYearText(126));
        h.FirstWeek = 1;
        h.LastWeek = 52;
        test::putRecordBytes(par, 250, 1, rt::recordToBytes(h));
        // The header is written twice, as records 1 and 2, which is where the offset of two in the
        // week records comes from.
        test::putRecordBytes(par, 250, 2, rt::recordToBytes(h));
        for (int16_t w = 1; w <= 52; ++w) {
            draws::DrawWeekRecord r{};
            rt::putFixed(r.WeekText, core::weekFieldText(w));
            rt::putFixed(r.YearText, core::recordYearText(126));
            if (w == 52) {
                r.DrawMarker = draws::kDrawMarker;
                // The record keeps this number as a float. Whole numbers up to 16777216 are exact
                // there, so seven digits come back unchanged.
                r.Spiel77Number = 1234567.0f;
                r.Super6Number = 234567.0f;
                // Gluecksspirale gets the draw's extra numbers but no payouts and no payout
                // markers.
                if (range != QLatin1String("GL")) {
                    r.PayoutMarker = r.PayoutsAMarker = draws::kDrawMarker;
                    // Gives 700, 600 and so on down to 100, the same amounts that addPayouts puts
                    // into the payout history below. Both places must agree, as the tests remove
                    // one of them and expect the other to fill it.
                    for (int k = 0; k < 7; ++k) r.PayoutsA[k] = 100 * (7 - k);
                    r.LotteryPayout = 1000000;
                    r.LotteryMarker = draws::kDrawMarker;
                }
            }
            test::putRecordBytes(par, 250, w + 2, rt::recordToBytes(r));
        }
        if (range == QLatin1String("GL")) return;
        test::HistoryFixture his(126, 1, 126, 52);
        his.addDraw(126, 52, {3, 9, 17, 25, 38, 44, 12}, 5, 1234567.0f);
        his.addPayouts(126, 52, {700, 600, 500, 400, 300, 200, 100}, 1000000);
    }

    // The current game's files as the program opens them, with the week read in.
    void open() {
        auto& c = state();
        c.NumberRange = QStringLiteral("49");
        c.ReopenParFile = true;
        tickets::OpenTicketFiles(0);
        ASSERT_EQ(c.ContinueFlag, -1);
        ASSERT_TRUE(c.TicketBaseWeekValid);
        readWeek(QStringLiteral("LO49PARS.GER"));
    }

    // Overwrites the week in memory with the record on disk, so changes not yet written are lost.
    // Call it after the file has its final content.
    void readWeek(const QString& par) {
        serviceState().CurrentDrawWeek =
            rt::recordFromBytes<draws::DrawWeekRecord>(test::readFile(par).mid((kWeek52 - 1) * 250, 250));
    }

    // The week record of week 52 without its payouts, which then stand only in the payout history.
    void clearWeekRecordPayouts() const {
        // Starts from the record on disk, not from the week in memory, which stays as it was.
        // LotteryPayout and its marker are left in place; only the class payouts and their markers
        // go.
        draws::DrawWeekRecord w = weekOf(QStringLiteral("LO49PARS.GER"));
        w.PayoutMarker = w.PayoutsAMarker = 0;
        for (int k = 0; k < 7; ++k) w.PayoutsA[k] = 0;
        test::putRecordBytes(QStringLiteral("LO49PARS.GER"), 250, kWeek52, rt::recordToBytes(w));
    }
    draws::DrawWeekRecord weekOf(const QString& par) const {
        return rt::recordFromBytes<draws::DrawWeekRecord>(test::readFile(par).mid((kWeek52 - 1) * 250, 250));
    }
    // The histories number their records like the week file, so week 52 is record 54 here too.
    // With 44 bytes a record it starts at 53 * 44 = 2332, in hisOf with 28 bytes at 53 * 28 =
    // 1484.
    draws::QuoRecord quoOf(const QString& quo) const {
        return rt::recordFromBytes<draws::QuoRecord>(test::readFile(quo).mid((54 - 1) * 44, 44));
    }
    draws::HisRecord hisOf(const QString& his) const {
        return rt::recordFromBytes<draws::HisRecord>(test::readFile(his).mid((54 - 1) * 28, 28));
    }

    test::TestPlatform tp;
};

}  // namespace

TEST_F(PayoutEntryRun, SameDayGamesOfTheStatesAndSchweiz) {
    // The list leaves out the current game, and the comparison covers the order as well.
    EXPECT_EQ(draws::SameDayGames(), QStringList({"45", "GL"}));
    state().NumberRange = QStringLiteral("GL");
    EXPECT_EQ(draws::SameDayGames(), QStringList({"49", "45"}));
    state().NumberRange = QStringLiteral("49");
    EXPECT_TRUE(draws::SharingApplies());
    // Without the first extra lottery there is nothing to share, even though SetUp has the second
    // one switched on.
    state().PlayExtraLottery1 = false;
    EXPECT_FALSE(draws::SharingApplies());
}

TEST_F(PayoutEntryRun, ChangedSpiel77PayoutReachesAuswahlwetteButNotGluecksspirale) {
    const QByteArray ownPar = test::readFile(QStringLiteral("LO49PARS.GER"));
    const QByteArray ownQuo = test::readFile(QStringLiteral("LO49QUOS.GER"));
    const QByteArray spiralPar = test::readFile(QStringLiteral("LOGLPARS.GER"));
    const draws::DrawWeekRecord before = serviceState().CurrentDrawWeek;
    // Changed only in memory; the file of the current game still holds 1000000. That lets the
    // checks below tell apart what sharing writes and what it must leave alone.
    serviceState().CurrentDrawWeek.LotteryPayout = 2222220;
    const draws::DrawWeekRecord changed = serviceState().CurrentDrawWeek;

    // The tests pass -1 after a changed payout and 0 after changed numbers.
    draws::ShareWithSameDayGames(-1);

    EXPECT_EQ(weekOf(QStringLiteral("LO45PARS.GER")).LotteryPayout, 2222220);
    EXPECT_EQ(quoOf(QStringLiteral("LO45QUOS.GER")).LotteryPayout, 2222220);
    EXPECT_EQ(test::readFile(QStringLiteral("LOGLPARS.GER")), spiralPar);
    // The current game's files and week are as they were.
    EXPECT_EQ(test::readFile(QStringLiteral("LO49PARS.GER")), ownPar);
    EXPECT_EQ(test::readFile(QStringLiteral("LO49QUOS.GER")), ownQuo);
    // Compared byte by byte with the changed week, so sharing may neither drop the new payout nor
    // leave another game's record in memory.
    EXPECT_EQ(rt::recordToBytes(serviceState().CurrentDrawWeek), rt::recordToBytes(changed));
    EXPECT_NE(before.LotteryPayout, changed.LotteryPayout);
    // Range, path and flags are global. If one still belonged to another game after sharing, later
    // file access would go to the wrong game.
    EXPECT_EQ(state().NumberRange, QStringLiteral("49"));
    EXPECT_TRUE(state().NotGluecksspirale);
    EXPECT_EQ(tickets::state().ParFilePath, QStringLiteral("LO49PARS.GER"));
    EXPECT_EQ(state().ContinueFlag, -1);
}

TEST_F(PayoutEntryRun, ChangedSpiel77NumberOfGluecksspiraleReachesLottoAndAuswahlwette) {
    auto& c = state();
    // The range and the two opposite flags belong together and must be set before the files are
    // opened again, or the state would describe two games at once.
    c.NumberRange = QStringLiteral("GL");
    c.GluecksspiraleGame = true;
    c.NotGluecksspirale = false;
    c.ReopenParFile = true;
    tickets::OpenTicketFiles(0);
    readWeek(QStringLiteral("LOGLPARS.GER"));
    const QByteArray ownPar = test::readFile(QStringLiteral("LOGLPARS.GER"));
    serviceState().CurrentDrawWeek.Spiel77Number = 7654321.0f;
    serviceState().CurrentDrawWeek.Super6Number = 654321.0f;

    draws::ShareWithSameDayGames(0);

    for (const char* range : {"49", "45"}) {
        const QString r = QString::fromLatin1(range);
        const draws::DrawWeekRecord w = weekOf(QStringLiteral("LO") + r + QStringLiteral("PARS.GER"));
        EXPECT_FLOAT_EQ(w.Spiel77Number, 7654321.0f) << range;
        EXPECT_FLOAT_EQ(w.Super6Number, 654321.0f) << range;
        // The numbers have to arrive in the draw history as well as in the week file, as both keep
        // their own copy.
        const draws::HisRecord h = hisOf(QStringLiteral("LO") + r + QStringLiteral("HISS.GER"));
        EXPECT_FLOAT_EQ(h.Spiel77Number, 7654321.0f) << range;
        EXPECT_FLOAT_EQ(h.Super6Number, 654321.0f) << range;
    }
    EXPECT_EQ(test::readFile(QStringLiteral("LOGLPARS.GER")), ownPar);
    EXPECT_EQ(c.NumberRange, QStringLiteral("GL"));
    EXPECT_TRUE(c.GluecksspiraleGame);
    EXPECT_EQ(tickets::state().ParFilePath, QStringLiteral("LOGLPARS.GER"));
}

TEST_F(PayoutEntryRun, PayoutsOfTheWeekRecordReachTheHistoryAndBack) {
    auto& d = serviceState();
    auto& c = state();
    c.AskQuotasOption = false;
    d.WeekInWeekFile = true;
    // Only in the week record: the payout history gets them.
    test::putRecordBytes(QStringLiteral("LO49QUOS.GER"), 44, 54, QByteArray(44, '\0'));
    c.ReopenParFile = true;
    tickets::OpenTicketFiles(0);
    readWeek(QStringLiteral("LO49PARS.GER"));
    draws::PrepareWeekPayouts();
    EXPECT_TRUE(core::state().PayoutsPresent);
    EXPECT_TRUE(d.WeekPayoutsPresent);
    const draws::QuoRecord q = quoOf(QStringLiteral("LO49QUOS.GER"));
    EXPECT_EQ(q.Marker, draws::kDrawMarker);
    EXPECT_EQ(q.Week, 52);

    // Only in the payout history: the week record and the week file get them.
    clearWeekRecordPayouts();
    c.ReopenParFile = true;
    tickets::OpenTicketFiles(0);
    readWeek(QStringLiteral("LO49PARS.GER"));
    draws::PrepareWeekPayouts();
    EXPECT_TRUE(core::state().PayoutsPresent);
    EXPECT_TRUE(d.PayoutsChanged);
    EXPECT_EQ(d.CurrentDrawWeek.PayoutsAMarker, draws::kDrawMarker);
    // Read from disk, not from memory: the recovered payouts must have been saved to the week file
    // too.
    EXPECT_GT(weekOf(QStringLiteral("LO49PARS.GER")).PayoutsA[6], 0);
}

TEST_F(PayoutEntryRun, AHypotheticalAnalysisLeavesTheRealWeeksPayoutsAlone) {
    auto& d = serviceState();
    auto& c = state();
    c.AskQuotasOption = false;
    d.WeekInWeekFile = true;
    core::state().WeekInHistoryRange = true;
    // Payouts in both files, and only in the payout history: neither is read or written.
    for (const bool inWeekRecord : {true, false}) {
        SCOPED_TRACE(inWeekRecord);
        if (!inWeekRecord) {
            // Has to come before the files are opened and the week is read, otherwise the week in
            // memory would still carry the class payouts in the second pass.
            clearWeekRecordPayouts();
        }
        c.ReopenParFile = true;
        tickets::OpenTicketFiles(0);
        readWeek(QStringLiteral("LO49PARS.GER"));
        // Taken after the opening, so that whatever the opening itself writes does not count as a
        // change made by the call under test.
        const QByteArray par = test::readFile(QStringLiteral("LO49PARS.GER"));
        const QByteArray quo = test::readFile(QStringLiteral("LO49QUOS.GER"));
        d.PayoutsChanged = false;
        // Raised only around the call. The state is global, and the next pass has to open its
        // files as in a normal run.
        core::state().HypotheticalEvaluation = true;
        draws::PrepareWeekPayouts();
        core::state().HypotheticalEvaluation = false;
        EXPECT_FALSE(core::state().LotteryPayoutsPresent);
        EXPECT_FALSE(d.PayoutsChanged);
        for (int32_t amount : d.CurrentDrawWeek.PayoutsA) EXPECT_EQ(amount, 0);
        // The week read from disk carries 1000000 here in both passes, since clearing leaves this
        // field alone. The 0 must therefore come from the call, while the files below keep their
        // bytes.
        EXPECT_EQ(d.CurrentDrawWeek.LotteryPayout, 0);
        for (size_t k = 1; k < d.ClassPayouts.size(); ++k) EXPECT_EQ(d.ClassPayouts[k], rt::Currency{}) << k;
        EXPECT_EQ(test::readFile(QStringLiteral("LO49PARS.GER")), par);
        EXPECT_EQ(test::readFile(QStringLiteral("LO49QUOS.GER")), quo);
    }
}

TEST_F(PayoutEntryRun, GluecksspiraleWithoutSpiel77GetsItsFixedAmountsWithoutADialog) {
    auto& c = state();
    c.NumberRange = QStringLiteral("GL");
    c.GluecksspiraleGame = true;
    c.NotGluecksspirale = false;
    c.PlayExtraLottery1 = false;
    // An empty week, so none of the amounts checked below can come from the files.
    serviceState().CurrentDrawWeek = draws::DrawWeekRecord{};
    core::state().PayoutsPresent = false;
    draws::EnterWeekQuotas();  // the platform fails the test on any dialog
    const auto& d = serviceState();
    // Class k stands at index k - 1. The week record takes the amounts in tenths, 5.5 as 55 and
    // 2500000 as 25000000. PayoutsA has room for classes 1 to 7 only, so the last ones go to
    // PayoutsB, where 10000 is stored as 100000.
    const double expected[] = {5.5, 25, 100, 1000, 10000, 100000, 2500000, 10000, 10000};
    for (int k = 1; k <= 9; ++k) EXPECT_DOUBLE_EQ(d.ClassPayouts[size_t(k)].toDouble(), expected[k - 1]) << k;
    EXPECT_EQ(d.CurrentDrawWeek.PayoutsA[0], 55);
    EXPECT_EQ(d.CurrentDrawWeek.PayoutsA[6], 25000000);
    EXPECT_EQ(d.CurrentDrawWeek.PayoutsB[1], 100000);
    EXPECT_EQ(d.CurrentDrawWeek.PayoutsBMarker, draws::kDrawMarker);
    EXPECT_TRUE(core::state().PayoutsPresent);
}

// Each of the two games names only the other one. The first check sets no range itself and relies
// on the selected form for it.
TEST_F(PayoutEntryRun, SchweizSharesBetween45And38) {
    test::enterCountry(19);
    core::SelectGameForm(1, 1);
    EXPECT_EQ(draws::SameDayGames(), QStringList({"38"}));
    state().NumberRange = QStringLiteral("38");
    EXPECT_EQ(draws::SameDayGames(), QStringList({"45"}));
}

TEST_F(PayoutEntryRun, DrawEntryInTheGridTakesTheDrawAndSharesChangedNumbers) {
    auto& c = state();
    // Tells how many values of the grid's answer are drawn numbers. With 7, the values 1 to 7 go
    // to DrawA and the eighth, 8, to SuperzahlA.
    c.DrawnNumberCount = 7;
    serviceState().LotteryDrawPresent = true;
    // The draw is entered while the draw comparison runs.
    core::state().DrawEvaluationMode = true;
    // The answer must be registered before EnterLotteryDraw, which opens the dialog and waits for
    // the reply inside the call.
    tp.interaction().expectDialog(QStringLiteral("VorzugsStandardZahlen"), [](const platform::Prompt& p) {
        const QVariantList draws = p.value.toList();
        EXPECT_EQ(draws.size(), 1);
        // The grid changes the extra numbers as well, as the person types them there.
        serviceState().CurrentDrawWeek.Spiel77Number = 1111111.0f;
        platform::Reply r;
        r.accepted = true;
        // The outer list holds the draws, here one, and the inner list that draw's eight values.
        r.value = QVariantList{QVariant(QVariantList{1, 2, 3, 4, 5, 6, 7, 8})};
        return r;
    });
    draws::EnterLotteryDraw();
    // A reference to the live week, so the last check of this test sees the state after the second
    // dialog without fetching it again.
    const auto& w = serviceState().CurrentDrawWeek;
    EXPECT_EQ(w.DrawA[0], 1);
    EXPECT_EQ(w.DrawA[6], 7);
    EXPECT_FLOAT_EQ(w.SuperzahlA, 8.0f);
    // CurrentRow counts from 1 and DrawA from 0: the sixth number, 6, is CurrentRow[6], while
    // DrawA[6] is the seventh.
    EXPECT_EQ(c.CurrentRow[6], 6);
    EXPECT_TRUE(core::state().GridDrawEntered);
    EXPECT_FLOAT_EQ(weekOf(QStringLiteral("LO45PARS.GER")).Spiel77Number, 1111111.0f);
    // Gluecksspirale receives changed numbers, unlike a changed Spiel 77 payout, which passes it
    // by.
    EXPECT_FLOAT_EQ(weekOf(QStringLiteral("LOGLPARS.GER")).Spiel77Number, 1111111.0f);

    // A grid answer with a number twice is no draw: the week stays as it was.
    tp.interaction().expectDialog(QStringLiteral("VorzugsStandardZahlen"), [](const platform::Prompt&) {
        platform::Reply r;
        // The dialog is confirmed, not cancelled, so it is the repeated 9 that has to be turned
        // down. DrawA[0] would be 9 if the answer were taken over.
        r.accepted = true;
        r.value = QVariantList{QVariant(QVariantList{9, 9, 3, 4, 5, 6, 7, -1})};
        return r;
    });
    draws::EnterLotteryDraw();
    EXPECT_EQ(w.DrawA[0], 1);
}
