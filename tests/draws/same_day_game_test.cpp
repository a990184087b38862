/*
 * Checks how the extra numbers of a game drawn on the same day are carried into the current week
 * of the selected game, and how draw numbers and Superzahl are unpacked from a history record. The
 * fixture writes a source, either the draw history or the week file, then selects the Auswahlwette
 * with an empty current week and calls the takeover. Results are read back from the shared core
 * and draws state, so the source and the game selection must be in place before the call.
 */
#include "core/same_day_game.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/draw_week_record.h"
#include "draws/history_records.h"
#include "draws/history_test_setup.h"
#include "draws/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "statistics/statistics_record.h"
#include "support/game_setup.h"
#include "support/history_fixture.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;
using core::state;
using draws::serviceState;

namespace {

class SameDayGame : public ::testing::Test {
  protected:
    void SetUp() override { test::enterHistoryGame(126, 52); }

    // Lotto 6 aus 49's draw history with week 52 of 2026 holding a draw, Spiel 77 and Super 6.
    void lottoHistory(float spiel77, float super6) {
        test::HistoryFixture his(126, 1, 126, 52);
        his.addDraw(126, 52, {3, 9, 17, 25, 38, 44, 12}, 5, spiel77);
        // Record numbers start at 1, so the record's bytes begin at (number - 1) * 28. The record
        // is read back, given its Super 6 and written to the same place, which keeps the draw and
        // Spiel 77 that addDraw stored.
        draws::HisRecord r = rt::recordFromBytes<draws::HisRecord>(
            test::readFile(his.hisName()).mid(static_cast<int>((his.recordOf(126, 52) - 1) * 28), 28));
        r.Super6Number = super6;
        test::putRecordBytes(his.hisName(), 28, his.recordOf(126, 52), rt::recordToBytes(r));
    }

    // Lotto 6 aus 49's week file (base week 1 of 2026, up to week 52) with week 52's record.
    void lottoWeekFile(const draws::DrawWeekRecord& week52) {
        // The header goes into record 1 and the weeks start at record 3, so with base week 1, week
        // 52 lands in record 52 - 1 + 3 = 54.
        statistics::StatisticsRecord h{};
        rt::putFixed(h.BaseWeekText, core::weekFieldText(1));
        rt::putFixed(h.BaseYearText, core::recordYearText(126));
        h.FirstWeek = 1;
        h.LastWeek = 52;
        const QString name = QStringLiteral("LO49PARS.GER");
        test::putRecordBytes(name, 250, 1, rt::recordToBytes(h));
        test::putRecordBytes(name, 250, 54, rt::recordToBytes(week52));
    }

    void enterAuswahlwette() {
        core::SelectGameForm(3, 1);
        test::makeCurrentWeek(126, 52);
        auto& c = state();
        c.DrawHistoryAvailable = true;
        // Emptied so that whatever a test finds here afterwards was put there by the takeover.
        serviceState().CurrentDrawWeek = draws::DrawWeekRecord{};
        core::state().DrawPresent = false;
        core::state().LotteryPayoutsPresent = false;
    }

    test::TestPlatform tp;
};

}  // namespace

TEST_F(SameDayGame, SaturdayAuswahlwetteTakesLottoExtraNumbersWednesdayNothing) {
    lottoHistory(1234567.0f, 654321.0f);
    enterAuswahlwette();
    ASSERT_EQ(state().NumberRange, QStringLiteral("45"));
    EXPECT_EQ(core::SameDayGameRange(), QStringLiteral("49"));
    core::TakeExtraNumbersFromSameDayGame();
    const auto& w = serviceState().CurrentDrawWeek;
    EXPECT_FLOAT_EQ(w.Spiel77Number, 1234567.0f);
    EXPECT_FLOAT_EQ(w.Super6Number, 654321.0f);
    EXPECT_EQ(w.DrawMarker, draws::kDrawMarker);
    // The week started out zeroed, so this -1 is written by the takeover itself.
    EXPECT_FLOAT_EQ(w.SuperzahlA, -1.0f);
    EXPECT_TRUE(serviceState().LotteryDrawPresent);
    // Only the extra numbers are taken: the Lotto draw stays out of the Auswahlwette's week.
    EXPECT_EQ(w.DrawA[0], 0);
    EXPECT_EQ(state().CurrentRow[1], 0);
    // The source game has range 49, yet the Auswahlwette must still be the selected game after the
    // call.
    EXPECT_EQ(state().NumberRange, QStringLiteral("45"));

    // Lotto am Mittwoch: nothing is taken over.
    core::SelectGameForm(2, 1);
    test::makeCurrentWeek(126, 52);
    serviceState().CurrentDrawWeek = draws::DrawWeekRecord{};
    core::state().DrawPresent = false;
    core::TakeExtraNumbersFromSameDayGame();
    EXPECT_FLOAT_EQ(serviceState().CurrentDrawWeek.Spiel77Number, 0.0f);
    EXPECT_EQ(serviceState().CurrentDrawWeek.DrawMarker, 0);
}

TEST_F(SameDayGame, OtherGamesAndCountries) {
    struct Case {
        int country;
        int16_t form;
        const char* range;
    };
    // Lotto gets the Auswahlwette's, the Glücksspirale Lotto's; Österreich and Polen none.
    const Case cases[] = {{10, 1, "45"}, {10, 4, "49"}, {10, 2, ""},  {17, 1, ""},
                          {18, 1, ""},   {18, 3, ""},   {19, 1, "38"}};
    // The country is entered before the form because the same form number means different games:
    // form 1 expects 45 in country 10 but 38 in country 19.
    for (const Case& k : cases) {
        test::enterCountry(k.country);
        core::SelectGameForm(k.form, 1);
        EXPECT_EQ(core::SameDayGameRange(), QString::fromLatin1(k.range)) << k.country << "/" << k.form;
    }
}

TEST_F(SameDayGame, WeekFileSourceGivesPayoutAndClampsNumbers) {
    draws::DrawWeekRecord lotto{};
    lotto.DrawMarker = draws::kDrawMarker;
    lotto.Spiel77Number = 123456789.0f;  // more than seven digits
    lotto.Super6Number = 42.0f;
    lotto.PayoutMarker = draws::kDrawMarker;
    // Stored in tenths of the currency unit: 77770 here appears as 7777 in LotteryPayouts below.
    lotto.LotteryPayout = 77770;
    lottoWeekFile(lotto);
    enterAuswahlwette();
    // Has to follow enterAuswahlwette, which sets the flag to true. With false the numbers come
    // from the week file.
    state().DrawHistoryAvailable = false;
    core::TakeExtraNumbersFromSameDayGame();
    const auto& w = serviceState().CurrentDrawWeek;
    EXPECT_FLOAT_EQ(w.Spiel77Number, 9999999.0f);
    EXPECT_FLOAT_EQ(w.Super6Number, 42.0f);
    EXPECT_EQ(w.LotteryPayout, 77770);
    EXPECT_EQ(w.LotteryMarker, draws::kDrawMarker);
    EXPECT_EQ(w.PayoutMarker, draws::kDrawMarker);
    EXPECT_EQ(serviceState().LotteryPayouts[1], rt::Currency::fromInt(7777));
    EXPECT_TRUE(core::state().DrawPresent);
    EXPECT_TRUE(core::state().StoredLotteryPayoutValid);
}

TEST_F(SameDayGame, MissingOrGarbageSourceTakesZeros) {
    // Seventeen bytes are less than one 250-byte record, so not even the header is complete.
    test::writeFile(QStringLiteral("LO49PARS.GER"), QByteArray(17, '\xff'));
    enterAuswahlwette();
    state().DrawHistoryAvailable = false;
    // A value other than zero, so that the zero expected below proves the field was overwritten
    // and not just skipped.
    serviceState().CurrentDrawWeek.Spiel77Number = 5.0f;
    core::TakeExtraNumbersFromSameDayGame();
    const auto& w = serviceState().CurrentDrawWeek;
    EXPECT_FLOAT_EQ(w.Spiel77Number, 0.0f);
    EXPECT_EQ(w.LotteryPayout, 0);
    // The marker is set even though the source gave nothing usable.
    EXPECT_EQ(w.LotteryMarker, draws::kDrawMarker);
}

TEST_F(SameDayGame, DrawAndSuperzahlFromHistoryRecord) {
    auto& d = serviceState();
    auto& c = state();
    const uint8_t a[7] = {1, 2, 3, 4, 5, 6, 7};
    const uint8_t b[7] = {11, 12, 13, 14, 15, 16, 17};
    std::copy(std::begin(a), std::end(a), d.CurrentHisRecord.DrawA);
    std::copy(std::begin(b), std::end(b), d.CurrentHisRecord.DrawB);
    // Two values share one field: the low byte belongs to the first draw (23), the high byte to
    // the second (14).
    d.CurrentHisRecord.SuperzahlDigits = static_cast<int16_t>((14 << 8) | 23);
    core::state().SuperzahlActive = true;
    c.DrawnNumberCount = 7;
    // Loads the second draw first, so the later load of draw 1 also shows that the row is
    // replaced. CurrentRow counts from 1, and DrawnSuperzahl keeps just the last digit: 14 gives
    // 4, 23 gives 3.
    core::LoadDrawFromRecord(2, -1);
    EXPECT_EQ(c.CurrentRow[1], 11);
    EXPECT_EQ(c.CurrentRow[7], 17);
    EXPECT_EQ(d.DrawnSuperzahl[2], 4);
    core::LoadDrawFromRecord(1, -1);
    EXPECT_EQ(c.CurrentRow[1], 1);
    EXPECT_EQ(d.DrawnSuperzahl[1], 3);

    d.CurrentDrawWeek = draws::DrawWeekRecord{};
    // Unlike DrawnSuperzahl, the week record receives the whole byte, 23 and not 3.
    core::CopyHisValueToDrawWeek();
    EXPECT_FLOAT_EQ(d.CurrentDrawWeek.SuperzahlA, 23.0f);
    EXPECT_FLOAT_EQ(d.CurrentDrawWeek.SuperzahlB, 0.0f);  // Saturday: one draw
    core::SelectGameForm(2, 1);
    core::state().NewRulesEra = true;
    core::CopyHisValueToDrawWeek();
    EXPECT_FLOAT_EQ(d.CurrentDrawWeek.SuperzahlB, 14.0f);
}
