/*
 * Checks how a draw week gets into the week file, which positions are refused, and how week
 * records correct wrongly stamped history records. The functions under test take their input from
 * shared state, so a test opens the week file, makes a week current, sets the index or week buffer
 * and then makes the call. Results are read back from the files as well as from memory. Two
 * statistics records stand first in the opened file, so week n of its base year is record n + 2.
 * Years count from 1900: 126 is 2026.
 */
#include "draws/week_records.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/calendar.h"
#include "core/state.h"
#include "draws/history_files.h"
#include "draws/history_records.h"
#include "draws/history_test_setup.h"
#include "draws/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "statistics/statistics_record.h"
#include "support/history_fixture.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;
using core::state;
using draws::serviceState;

namespace {

class WeekRecords : public ::testing::Test {
  protected:
    void SetUp() override { test::enterHistoryGame(); }
    // Takes the record number in the file, not the week: week 5 of the base year is asked for as
    // record 7.
    draws::DrawWeekRecord stored(int64_t record) {
        draws::DrawWeekRecord r{};
        rt::FileTable::instance().file(tickets::kParFileNo)->get(record, r);
        return r;
    }
    void putWeek(int64_t record, const draws::DrawWeekRecord& r) {
        EXPECT_TRUE(rt::FileTable::instance().file(tickets::kParFileNo)->put(record, r));
    }
    test::TestPlatform tp;
};

// Builds a complete week with fixed contents: DrawA runs 3, 5, 7 up to 15 and PayoutsA 7000 down
// to 1000. The repair tests put 1 to 7 into the history instead, so the first value tells which
// side a record came from. DateText and PayoutsB stay zero.
draws::DrawWeekRecord weekRecord(int16_t year, int16_t week, float spiel77) {
    draws::DrawWeekRecord r{};
    rt::putFixed(r.WeekText, core::weekFieldText(week));
    rt::putFixed(r.YearText, core::recordYearText(year));
    r.DrawMarker = 12121;
    r.PayoutMarker = 12121;
    r.PayoutsAMarker = 12121;
    for (int i = 0; i < 7; ++i) r.DrawA[i] = static_cast<int16_t>(2 * i + 3);
    for (int i = 0; i < 7; ++i) r.PayoutsA[i] = 1000 * (7 - i);
    // A float holds whole numbers exactly up to 16777216, so seven-digit numbers such as 1234567
    // and 7654321 compare without rounding.
    r.Spiel77Number = spiel77;
    r.LotteryPayout = 77777;
    r.LotteryMarker = 12121;
    return r;
}

}  // namespace

TEST_F(WeekRecords, TheWeekRecordIsStampedAndWrittenOnlyInsideTheWeekFile) {
    test::openWeekFile(126, 10);
    auto& d = serviceState();
    test::makeCurrentWeek(126, 12);
    // Week 12 belongs to record 14, behind the 12 records the file starts with (2 of statistics,
    // 10 of weeks). A write would therefore raise the record count.
    d.CurrentIndex = 14;
    d.WeekInWeekFile = false;
    draws::WriteWeekRecord();
    EXPECT_EQ(rt::FileTable::instance().file(tickets::kParFileNo)->recordCount(), 12)
        << "not in the week file";

    d.WeekInWeekFile = true;
    draws::WriteWeekRecord();
    const auto r = stored(14);
    // The 12 bytes run from WeekText through YearText into DateText, so the check relies on the
    // three fields lying side by side: 12, 26 and 27.12.26.
    EXPECT_EQ(QByteArray(r.WeekText, 12), QByteArray("122627.12.26")) << "a year of 2026 is written";
    EXPECT_EQ(r.DrawMarker, 12121);
}

TEST_F(WeekRecords, AnIndexOverTheStatisticsOrOutsideTheRecordYearsIsFatal) {
    test::openWeekFile(126, 10);
    auto& d = serviceState();
    d.WeekInWeekFile = true;
    const struct {
        int32_t record;
        const char* what;
    } cases[] = {{2, "the second statistics record"},
                 {0, "no record"},
                 {2 + 29 * 52 + 10, "a week of 2055, whose year text reads as 1955"}};
    for (const auto& k : cases) {
        // Scripted anew in each pass, because each refused write shows the message once.
        tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                       QStringLiteral("unzulässige Schreibfunktion (Ziehungsdatei)"), 0);
        // The refusal of the pass before has set this flag; left standing, it would satisfy the
        // check below without a new refusal.
        state().ProgramEnding = false;
        // The whole file is compared, so a change to the statistics records at its front would
        // show as well as a stray week record.
        const QByteArray before = test::readFile(tickets::state().ParFilePath);
        d.CurrentIndex = k.record;
        draws::WriteWeekRecord();
        EXPECT_EQ(test::readFile(tickets::state().ParFilePath), before) << k.what;
        EXPECT_TRUE(state().ProgramEnding) << k.what;
    }
    // The argument counts weeks from the base, not records: 1 is the first week, whereas record 1
    // would be statistics.
    EXPECT_TRUE(draws::CheckWeekIndex(1));
    EXPECT_TRUE(draws::CheckWeekIndex(28 * 52 + 7)) << "a week of 2054";
}

TEST_F(WeekRecords, TheCurrentWeekRecordIsWrittenAtLeastAtTheBaseWeek) {
    test::openWeekFile(126, 10);
    auto& d = serviceState();
    d.WeekInWeekFile = true;
    // Week 40 of 2025 lies before the first week of the file. Its own position would fall before
    // the week records, so it goes to record 3, the place of the base week.
    d.CurrentDrawWeek = weekRecord(125, 40, 0);
    test::makeCurrentWeek(125, 40);
    draws::WriteCurrentWeekRecord();
    const auto r = stored(3);
    EXPECT_EQ(QByteArray(r.WeekText, 4), QByteArray("4025")) << "texts and markers as they stand";
    EXPECT_EQ(QByteArray(r.DateText, 8), QByteArray("27.12.26"));

    // The buffer still carries the marker 12121, so a 0 in record 7 (week 5) shows that the buffer
    // was not written there.
    core::state().HypotheticalEvaluation = true;
    test::makeCurrentWeek(126, 5);
    draws::WriteCurrentWeekRecord();
    EXPECT_EQ(stored(7).DrawMarker, 0) << "a hypothetical evaluation writes nothing";
}

TEST_F(WeekRecords, TheWeekMarkerComparesTheRecordFormOfTheYear) {
    tickets::state().WeekFileBaseYear = 126;
    auto& w = serviceState().CurrentDrawWeek;
    rt::putFixed(w.WeekText, QStringLiteral(" 5"));
    rt::putFixed(w.YearText, QStringLiteral("26"));
    QString week, year;
    int16_t differs = 0;
    draws::CheckWeekMarker(5, week, year, differs);
    EXPECT_EQ(week, QStringLiteral(" 5"));
    EXPECT_EQ(year, QStringLiteral("26"));
    EXPECT_EQ(differs, 0);
    // Position 58 minus the 53 weeks of 2026 gives week 5 again. The week text agrees with the
    // buffer and only the year 27 against 26 makes the difference. The texts handed back are those
    // of the position, not those of the buffer.
    draws::CheckWeekMarker(58, week, year, differs);
    EXPECT_EQ(week, QStringLiteral(" 5")) << "week 5 of 2027 (2026 has 53 weeks)";
    EXPECT_EQ(year, QStringLiteral("27"));
    EXPECT_EQ(differs, -1);
}

TEST_F(WeekRecords, ClearingThePayoutsTouchesDrawBOnlyInATwoDrawGame) {
    auto& w = serviceState().CurrentDrawWeek;
    for (auto& p : w.PayoutsA) p = 5;
    for (auto& p : w.PayoutsB) p = 6;
    // The first call runs with DoubleDrawGame off, so the 6 in PayoutsB has to survive it; the
    // second call, with the flag on, clears it.
    draws::ClearWeekPayouts();
    EXPECT_EQ(w.PayoutsA[6], 0);
    EXPECT_EQ(w.PayoutsB[0], 6);
    state().DoubleDrawGame = true;
    draws::ClearWeekPayouts();
    EXPECT_EQ(w.PayoutsB[0], 0);
}

TEST_F(WeekRecords, AHistoryDrawUnderAWrongStampIsRepairedOnlyWhenTheSpiel77NumbersAgree) {
    test::HistoryFixture h(126, 1, 126, 10);
    test::openWeekFile(126, 10);
    draws::OpenHistoryFiles(0);
    auto& d = serviceState();
    auto& sh = shell::state();
    core::state().WeekInHistoryRange = true;
    // Week 4 and 6 of the history hold their draw under the stamp of week 9.
    for (int16_t week : {4, 6}) {
        h.addDraw(126, week, {1, 2, 3, 4, 5, 6, 7}, 0, 1234567);
        // Written over the record after addDraw has filled it; in the other order addDraw would
        // replace the wrong stamp.
        test::putRecordBytes(h.hisName(), 28, h.recordOf(126, week), QByteArray("\x09\x7e", 2));
    }
    // Records 6 and 8 belong to weeks 4 and 6. Week 4 has the same Spiel 77 number as its history
    // record, week 6 a different one, so only week 4 may be repaired.
    putWeek(6, weekRecord(126, 4, 1234567));
    putWeek(8, weekRecord(126, 6, 7654321));

    const struct {
        int16_t week;
        bool repaired;
    } cases[] = {{4, true}, {6, false}};
    for (const auto& k : cases) {
        test::makeCurrentWeek(126, k.week);
        sh.LoopIndex = k.week;
        d.CurrentDrawWeek = draws::DrawWeekRecord{};
        // The stake 1.5 and the index 99 are marks: reading the week record needs the buffer and a
        // position of its own, and both values must be back afterwards.
        d.CurrentDrawWeek.RowStake = 1.5f;
        d.CurrentIndex = 99;
        int16_t complete = 0;
        draws::ReadWeekDraw(complete);
        EXPECT_EQ(complete, k.repaired ? -1 : 0) << k.week;
        EXPECT_TRUE(core::state().DrawPresent) << "the week record holds the draw";
        EXPECT_EQ(d.CurrentIndex, 99);
        EXPECT_EQ(d.CurrentDrawWeek.RowStake, 1.5f) << "the week buffer is put back";
        // Records count from 1 and take 28 bytes, so record n starts at byte (n - 1) * 28.
        const auto r = rt::recordFromBytes<draws::HisRecord>(
            test::readFile(h.hisName()).mid((h.recordOf(126, k.week) - 1) * 28, 28));
        EXPECT_EQ(r.Week, k.repaired ? k.week : 9) << k.week;
        if (k.repaired) {
            EXPECT_EQ(r.DrawA[0], 3) << "the draw of the week record";
        }
    }
    // Read again, the repaired week is found in the history.
    test::makeCurrentWeek(126, 4);
    sh.LoopIndex = 4;
    int16_t complete = 0;
    draws::ReadWeekDraw(complete);
    EXPECT_TRUE(core::state().DrawPresent);
    // The history first held 1 here, so 3 shows the draw that the repair put in.
    EXPECT_EQ(d.CurrentDrawWeek.DrawA[0], 3);
}

TEST_F(WeekRecords, HistoryPayoutsAreRepairedOnlyWhenTheLotteryPayoutsAgree) {
    test::HistoryFixture h(126, 1, 126, 10);
    test::openWeekFile(126, 10);
    draws::OpenHistoryFiles(0);
    auto& sh = shell::state();
    core::state().WeekInHistoryRange = true;
    for (int16_t week : {3, 5}) {
        // Week 3 gets the 77777 that weekRecord stores as its lottery payout, week 5 gets 11111.
        // Only week 3 agrees with its week record and is repaired.
        h.addPayouts(126, week, {1, 2, 3, 4, 5, 6, 7}, week == 3 ? 77777 : 11111);
        test::putRecordBytes(h.quoName(), 44, h.recordOf(126, week), QByteArray("\x08\x7e", 2));
    }
    putWeek(5, weekRecord(126, 3, 0));
    putWeek(7, weekRecord(126, 5, 0));
    for (int16_t week : {3, 5}) {
        test::makeCurrentWeek(126, week);
        sh.LoopIndex = week;
        int16_t valid = 0;
        draws::ReadWeekQuota(valid);
        EXPECT_EQ(valid, week == 3 ? -1 : 0) << week;
        EXPECT_TRUE(core::state().PayoutsPresent) << week;
        const auto r = rt::recordFromBytes<draws::QuoRecord>(
            test::readFile(h.quoName()).mid((h.recordOf(126, week) - 1) * 44, 44));
        EXPECT_EQ(r.Week, week == 3 ? 3 : 8) << week;
        if (week == 3) {
            // 7000 is the first payout of the week record; addPayouts had stored 1.
            EXPECT_EQ(r.PayoutsA[0], 7000);
        }
    }
    // A week before the week file is not repaired: the result is what the history said.
    tickets::state().WeekFileBaseWeek = 6;
    test::makeCurrentWeek(126, 5);
    // Starts at 0, the answer for a history record that does not fit. Week 5 now lies before base
    // week 6, so the call has to hand the 0 back unchanged.
    int16_t result = 0;
    core::state().PayoutsPresent = false;
    draws::SyncWeekWithHistory(12121, 12121, result, draws::kQuoFileNo);
    EXPECT_EQ(result, 0);
}

TEST_F(WeekRecords, Week53Of2026AndWeek1Of2027HaveRecordsOfTheirOwn) {
    test::openWeekFile(126, 10);
    auto& d = serviceState();
    d.WeekInWeekFile = true;
    const int64_t offset = tickets::state().File1Offset;
    for (const auto& [year, week] : {std::pair<int16_t, int16_t>{126, 53}, {127, 1}}) {
        test::makeCurrentWeek(year, week);
        d.CurrentDrawWeek = weekRecord(year, week, 1234567);
        // Counted from the start of 2026, week 53 gives 53 and week 1 of 2027 gives 54, so neither
        // overwrites the other.
        d.CurrentIndex = static_cast<int32_t>(core::GetAbsWeek(year, 126, week) + offset);
        draws::WriteWeekRecord();
    }
    EXPECT_EQ(QByteArray(stored(53 + offset).WeekText, 4), QByteArray("5326"));
    // The text is week " 1" followed by year "27", not a week 127.
    EXPECT_EQ(QByteArray(stored(54 + offset).WeekText, 4), QByteArray(" 127")) << "the very next record";
    QString week, year;
    int16_t differs = 0;
    d.CurrentDrawWeek = stored(54 + offset);
    draws::CheckWeekMarker(54, week, year, differs);
    EXPECT_EQ(week + u'/' + year, QStringLiteral(" 1/27"));
    EXPECT_EQ(differs, 0);
}

TEST_F(WeekRecords, TheCurrentWeekRecordWidensTheHeaderOnlyDuringAResultAnalysis) {
    test::openWeekFile(126, 10);
    auto& d = serviceState();
    auto& t = tickets::state();
    d.WeekInWeekFile = true;
    const int32_t before = t.Fend1;
    // Reads the last week from statistics record 1 in the file, so that the stored header is
    // checked beside Fend1 in memory.
    auto headerLast = [&] {
        statistics::StatisticsRecord r{};
        rt::FileTable::instance().file(tickets::kParFileNo)->get(1, r);
        return r.LastWeek;
    };
    test::makeCurrentWeek(126, 14);
    d.CurrentDrawWeek = weekRecord(126, 14, 0);
    draws::WriteCurrentWeekRecord();
    EXPECT_EQ(t.Fend1, before) << "the draw comparison finds the last week itself";

    // From here on a write behind the last week moves both Fend1 and the stored header, here to
    // 15.
    core::state().AnalysisMode = true;
    test::makeCurrentWeek(126, 15);
    d.CurrentDrawWeek = weekRecord(126, 15, 0);
    draws::WriteCurrentWeekRecord();
    EXPECT_EQ(t.Fend1, 15);
    EXPECT_EQ(headerLast(), 15);
    // Week 12 lies inside the range that now reaches 15; the range grows but does not shrink.
    test::makeCurrentWeek(126, 12);
    draws::WriteCurrentWeekRecord();
    EXPECT_EQ(t.Fend1, 15) << "an earlier week leaves the range";
}
