/*
 * Checks how the histories of draws and payouts are opened, read, extended, changed and cut back
 * on files with fixed record lengths. Most tests build small files with HistoryFixture, open them
 * and make a week current before they read or write, then compare the shared state with the bytes
 * on disk. In both files record 1 is the header and record 3 the first week, so week 4 of a
 * history that begins with week 1 is record 6. Draw records take 28 bytes, payout records 44, and
 * years count from 1900. Where a message is due, the answer is queued before the call that asks.
 */
#include "draws/history_files.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cstring>

#include "core/calendar.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/history_records.h"
#include "draws/history_test_setup.h"
#include "draws/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "statistics/distribution.h"
#include "statistics/filter_settings.h"
#include "statistics/graphics_form.h"
#include "statistics/statistics_record.h"
#include "statistics/store.h"
#include "support/history_fixture.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;
using core::state;
using draws::serviceState;

namespace {

// Reads one record from the file on disk and not through the open file table, so a test sees what
// was really written. Records count from 1: record 3 of length 28 starts at byte 56.
template <class R>
R recordIn(const QString& name, int length, int64_t record) {
    return rt::recordFromBytes<R>(test::readFile(name).mid(static_cast<int>((record - 1) * length), length));
}

// Each test gets a platform of its own, with its own queue of expected messages, and starts with
// the history game entered.
class HistoryFiles : public ::testing::Test {
  protected:
    void SetUp() override { test::enterHistoryGame(); }
    test::TestPlatform tp;
};

}  // namespace

TEST(HistoryRecordBytes, FieldsLieAtTheirOffsets) {
    draws::HistoryHeader h{};
    h.FirstWeek = 40;
    h.FirstYear = 55;
    h.LastWeek = 34;
    h.LastYear = 126;
    // Numbers are stored low byte first: 0x0e73 appears as 73 0e 00 00 at offset 4.
    h.LastIndex = 0x0e73;
    h.StampMarker = 12121;
    h.FormatMarker = 12121;
    h.FirstYearNew = 55;
    const QByteArray hb = rt::recordToBytes(h);
    // The value 12121 is 0x2f59 and shows as 59 2f at offsets 12 (stamp) and 18 (format). The
    // first year follows at offset 20, where the opening reads it if the format marker is set.
    EXPECT_EQ(hb.toHex(), QByteArray("2837227e730e000000000000592f00000000592f37"));

    draws::HisRecord r{};
    r.Week = 34;
    r.Year = 126;
    r.Marker = 12121;
    // The seventh place is the Zusatzzahl; 0 means that none was drawn.
    const uint8_t numbers[7] = {7, 16, 22, 28, 30, 31, 0};
    std::memcpy(r.DrawA, numbers, 7);
    r.Spiel77Number = 1234567.0f;
    r.SuperzahlDigits = 0x0304;
    r.Super6Number = 1.0f;
    const QByteArray rb = rt::recordToBytes(r);
    EXPECT_EQ(rb.left(18).toHex(), QByteArray("227e592f0710161c1e1f0000000000000000"));
    EXPECT_EQ(rb.mid(22, 2).toHex(), QByteArray("0403"));
    float f = 0;
    // The float begins at offset 18, which is not a multiple of 4, so it is copied out and not
    // read through a pointer. Seven-digit numbers lie below 2^24 = 16777216 and stay exact in a
    // float.
    std::memcpy(&f, rb.constData() + 18, 4);
    EXPECT_EQ(f, 1234567.0f);

    draws::QuoRecord q{};
    q.PayoutsA[0] = -1;
    q.LotteryStake100 = 250;
    q.LotteryPayout = 77777;
    q.LotteryMarker = 12121;
    const QByteArray qb = rt::recordToBytes(q);
    EXPECT_EQ(qb.mid(8, 4).toHex(), QByteArray("ffffffff"));
    // The tail of the 44 bytes: the stake 250 as fa 00, the payout 77777 = 0x12fd1 as d1 2f 01 00,
    // then the marker.
    EXPECT_EQ(qb.mid(36, 8).toHex(), QByteArray("fa00d12f0100592f"));

    draws::QuoRecordAB ab{};
    ab.PayoutsB[6] = 5;
    ab.LotteryMarker = 12121;
    const QByteArray abb = rt::recordToBytes(ab);
    // A record with two draws carries a second set of seven payouts: the last of them is at offset
    // 60, and the marker moves from 42 to 70.
    EXPECT_EQ(abb.mid(60, 4).toHex(), QByteArray("05000000"));
    EXPECT_EQ(abb.mid(70, 2).toHex(), QByteArray("592f"));
}

TEST_F(HistoryFiles, OpenReadsBothHeadersAndTheWeekTexts) {
    // Begins in the middle of a year, so that index and record number differ by something other
    // than the usual 2.
    test::HistoryFixture h(86, 23, 126, 34);
    draws::OpenHistoryFiles(0);
    const auto& d = serviceState();
    EXPECT_TRUE(state().DrawHistoryAvailable);
    EXPECT_TRUE(state().PayoutHistoryAvailable);
    EXPECT_TRUE(d.HisFileValid);
    EXPECT_EQ(d.HisFirstYear, 86);
    EXPECT_EQ(d.HisFirstIndex, 23);
    // Record = index + offset. The first week has index 23, counted from week 1 of 1986, and must
    // be record 3: 3 - 23 = -20.
    EXPECT_EQ(d.HisRecordOffset, -20);
    EXPECT_EQ(d.HisLastIndex, h.indexOf(126, 34));
    // Both ends count: the last index less the 22 weeks before the first one.
    EXPECT_EQ(d.HisDrawCount, h.indexOf(126, 34) - 22);
    EXPECT_EQ(d.HisFirstWeekText, QStringLiteral("23/86"));
    EXPECT_EQ(d.HisLastWeekText, QStringLiteral("34/26"));
    EXPECT_EQ(d.QuoLastIndex, d.HisLastIndex);
    EXPECT_EQ(d.QuoCount, d.HisDrawCount);
    EXPECT_EQ(d.QuoLastWeekText, QStringLiteral("34/26"));
    // The length is that of the payout file, with 44 bytes per record, since it is opened after
    // the draws.
    EXPECT_EQ(state().LastFileLength, (h.recordOf(126, 34)) * 44);
    EXPECT_EQ(state().ContinueFlag, -1);
}

TEST_F(HistoryFiles, MissingAndEmptyFilesAreNotAvailableAndLeaveNoFile) {
    draws::OpenHistoryFiles(0);
    EXPECT_FALSE(state().DrawHistoryAvailable);
    EXPECT_FALSE(state().PayoutHistoryAvailable);
    // Looking for a missing file must not create it.
    EXPECT_FALSE(QFile::exists(test::dataPath(QStringLiteral("LO49HISS.GER"))));
    EXPECT_FALSE(QFile::exists(test::dataPath(QStringLiteral("LO49QUOS.GER"))));

    QFile empty(test::dataPath(QStringLiteral("LO49HISS.GER")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    // Set beforehand, so that it can be seen whether the opening touches it.
    serviceState().HisFileValid = true;
    draws::OpenHistoryFiles(0);
    EXPECT_FALSE(state().DrawHistoryAvailable);
    EXPECT_TRUE(serviceState().HisFileValid) << "an empty file leaves the flag alone";
    // The empty file itself is removed by the opening.
    EXPECT_FALSE(QFile::exists(test::dataPath(QStringLiteral("LO49HISS.GER"))));
}

TEST_F(HistoryFiles, AFirstRecordOfAnotherWeekIsAFalseStructure) {
    test::HistoryFixture h(126, 1, 126, 10);
    // Puts week 2 of 126 into record 3 while the header still says week 1.
    test::putRecordBytes(h.hisName(), 28, 3, QByteArray("\x02\x7e", 2));
    tp.interaction().expectMessage(
        QStringLiteral("FEHLER"),
        QStringLiteral("Die historischen Ziehungszahlen haben eine falsche Struktur!"), 0);
    draws::OpenHistoryFiles(0);
    EXPECT_FALSE(state().DrawHistoryAvailable);
    // The refused file must not stay open, or later reads would go to it.
    EXPECT_FALSE(serviceState().HisFileOpen);
    EXPECT_TRUE(state().PayoutHistoryAvailable) << "the payout history is opened all the same";
    EXPECT_EQ(state().ContinueFlag, -1);
}

TEST_F(HistoryFiles, AHistoryShorterThanItsHeaderSaysIsAFalseStructure) {
    test::HistoryFixture h(126, 1, 126, 10);
    const QByteArray whole = test::readFile(h.hisName());
    // Header, record 2 and ten weeks make 12 records, 336 bytes.
    ASSERT_EQ(whole.size(), 12 * 28);
    // Each case replaces the file as a whole. Too short is refused, even by 5 bytes; too long is
    // accepted.
    const struct {
        const char* what;
        QByteArray file;
        bool refused;
    } cases[] = {
        {"cut to half", whole.left(7 * 28), true},
        {"the last record missing", whole.left(11 * 28), true},
        {"the last record torn", whole.left(12 * 28 - 5), true},
        {"as long as its header says", whole, false},
        // A deleted last week leaves its blank record behind the header's new last week.
        {"longer than its header says", whole + QByteArray(28, ' '), false},
    };
    for (const auto& c : cases) {
        test::writeFile(h.hisName(), c.file);
        if (c.refused)
            tp.interaction().expectMessage(
                QStringLiteral("FEHLER"),
                QStringLiteral("Die historischen Ziehungszahlen haben eine falsche Struktur!"), 0);
        draws::OpenHistoryFiles(0);
        EXPECT_EQ(state().DrawHistoryAvailable, !c.refused) << c.what;
        EXPECT_TRUE(state().PayoutHistoryAvailable) << c.what;
        // An expected message that did not come would still be waiting here.
        EXPECT_TRUE(tp.interaction().allConsumed()) << c.what;
    }
}

TEST_F(HistoryFiles, ANewWeekStoppedBetweenItsRecordAndItsHeaderLeavesAHistoryThatOpens) {
    test::HistoryFixture h(126, 1, 126, 10);
    draws::OpenHistoryFiles(0);
    ASSERT_TRUE(state().DrawHistoryAvailable);
    // Week 11 is the first one after the history's end, so both a record (number 13) and a new
    // header are due.
    test::makeCurrentWeek(126, 11);
    core::state().WeekInHistoryRange = true;
    serviceState().DrawChanged = true;
    // CurrentRow counts its numbers from 1, the record's DrawA from 0.
    for (int i = 1; i <= 7; ++i) state().CurrentRow[static_cast<size_t>(i)] = static_cast<int16_t>(i);
    // The second write of the history is the header's.
    int writes = 0;
    struct Stopped {};
    // Throwing out of the write stands for a program that stops right there. Only writes to the
    // draw file are counted.
    rt::setWriteFaultHook([&](const QString& path) -> int {
        if (path.endsWith(h.hisName()) && ++writes == 2) throw Stopped{};
        return 0;
    });
    EXPECT_THROW(draws::WriteHisRecord(-1), Stopped);
    rt::setRecordFaultHook({});
    // The order matters: with the record first, a stop leaves a file that is longer than its
    // header says, which still opens. With the header first it would be too short and refused.
    EXPECT_EQ(recordIn<draws::HistoryHeader>(h.hisName(), 28, 1).LastWeek, 10) << "the header not yet";
    EXPECT_EQ(recordIn<draws::HisRecord>(h.hisName(), 28, 13).DrawA[0], 1) << "the record is";
    draws::OpenHistoryFiles(0);
    EXPECT_TRUE(state().DrawHistoryAvailable);
    // The week whose header write was stopped does not count yet.
    EXPECT_EQ(serviceState().HisDrawCount, 10);
}

TEST_F(HistoryFiles, TheFirstYearComesFromOffsetTwentyOnlyWithTheFormatMarker) {
    // Two years, so that a wrong first year shows in the last index as well: it would be greater
    // by the 52 weeks of 1999.
    test::HistoryFixture h(100, 1, 101, 10);
    // Offset 1 says 99: read without the marker the same file starts a year earlier.
    test::putRecordBytes(h.hisName(), 28, 1, QByteArray("\x01\x63", 2));
    draws::OpenHistoryFiles(0);
    EXPECT_EQ(serviceState().HisFirstYear, 100);
    const int32_t withMarker = serviceState().HisLastIndex;
    // Week 10 of 2001 comes after the 52 weeks of 2000: index 62.
    EXPECT_EQ(withMarker, 52 + 10);

    draws::HistoryHeader header = recordIn<draws::HistoryHeader>(h.hisName(), 28, 1);
    // Now the year at offset 1 counts, which was set to 99 above. Index 1 is then week 1 of 1999.
    header.FormatMarker = 0;
    test::putRecordBytes(h.hisName(), 28, 1, rt::recordToBytes(header));
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Ziehungszahlen"), 0);
    draws::OpenHistoryFiles(0);
    EXPECT_EQ(serviceState().HisFirstYear, 99);
    // The values taken from the header stand even though the file is refused afterwards.
    EXPECT_EQ(serviceState().HisLastIndex, 2 * 52 + 10);
    EXPECT_FALSE(state().DrawHistoryAvailable) << "record 3 is of week 1 of 2000, not of 1999";
}

TEST_F(HistoryFiles, TheLastIndexReachesTheWeekFilesNewestDrawWithoutAHeaderChange) {
    test::HistoryFixture h(126, 1, 126, 10);
    test::openWeekFile(126, 12);
    // The whole file is kept for comparison: the longer range may exist in memory only.
    const QByteArray before = test::readFile(h.hisName());
    draws::OpenHistoryFiles(0);
    EXPECT_EQ(serviceState().HisLastIndex, 10) << "week 12 of the week file holds no draw";

    draws::DrawWeekRecord r{};
    r.DrawMarker = 12121;
    // Record 14 is week 12 of the week file. The marker alone makes it a week with a draw.
    EXPECT_TRUE(rt::FileTable::instance().file(tickets::kParFileNo)->put(14, r));
    draws::OpenHistoryFiles(0);
    EXPECT_EQ(serviceState().HisLastIndex, 12);
    EXPECT_EQ(serviceState().HisDrawCount, 12);
    EXPECT_EQ(serviceState().QuoLastIndex, 10) << "the payout history is not extended";
    EXPECT_EQ(test::readFile(h.hisName()), before);
}

TEST_F(HistoryFiles, ReadingAWeekTakesTheDrawTheSuperzahlAndTheWeekTexts) {
    // 2026 has 53 weeks, so week 1 of 2027 is index 54 and week 2, the end of this history, is 55.
    test::HistoryFixture h(126, 1, 127, 2);
    h.addDraw(126, 53, {3, 12, 13, 16, 23, 41, 0}, 0, 1234567);
    h.addDraw(127, 1, {1, 2, 3, 4, 5, 6, 0}, 9);
    draws::OpenHistoryFiles(0);
    auto& d = serviceState();
    test::makeCurrentWeek(126, 53);
    // The caller sets the index and the current week separately. ReadHisRecord compares the
    // record's stamp with the current week, so both must be set before each read.
    d.HisReadIndex = 53;
    // With Spiel 77 played, a week is complete only when its number is there too.
    state().PlayExtraLottery1 = true;
    int16_t complete = 0;
    draws::ReadHisRecord(complete);
    ASSERT_TRUE(core::state().DrawPresent);
    EXPECT_EQ(complete, -1);
    const auto& w = d.CurrentDrawWeek;
    EXPECT_EQ(w.DrawMarker, 12121);
    EXPECT_EQ(w.DrawA[0], 3);
    EXPECT_EQ(w.DrawA[5], 41);
    EXPECT_EQ(w.DrawA[6], 0) << "no Zusatzzahl";
    EXPECT_EQ(w.SuperzahlA, 0.0f) << "0 is a digit";
    EXPECT_EQ(w.Spiel77Number, 1234567.0f);
    EXPECT_TRUE(d.LotteryDrawPresent);
    // Four characters from the week text on: week 53, then the year's last two digits.
    EXPECT_EQ(QByteArray(w.WeekText, 4), QByteArray("5326"));

    // The week after a 53rd week is the next record.
    test::makeCurrentWeek(127, 1);
    d.HisReadIndex = 54;
    draws::ReadHisRecord(complete);
    EXPECT_TRUE(core::state().DrawPresent);
    EXPECT_EQ(d.CurrentDrawWeek.SuperzahlA, 9.0f);
    EXPECT_EQ(complete, 0) << "Spiel 77 is played but its number is missing";

    // A week without draw and a week beyond the end of the file read as absent.
    for (int32_t index : {55, 300}) {
        d.HisReadIndex = index;
        draws::ReadHisRecord(complete);
        EXPECT_FALSE(core::state().DrawPresent) << index;
        EXPECT_EQ(d.CurrentDrawWeek.DrawMarker, 0) << index;
        EXPECT_EQ(complete, 0) << index;
    }
    // The stamp of another week is not the current week's draw.
    test::makeCurrentWeek(126, 52);
    d.HisReadIndex = 53;
    draws::ReadHisRecord(complete);
    EXPECT_FALSE(core::state().DrawPresent);
}

TEST_F(HistoryFiles, ATwoDrawWeekNeedsBothDraws) {
    auto& c = state();
    // Both flags are set before the files are built and opened, so the records are written and
    // read with room for two draws.
    c.WednesdayDraw = true;
    c.DoubleDrawGame = true;
    test::HistoryFixture h(126, 1, 126, 10, true);
    h.addDraw(126, 3, {1, 2, 3, 4, 5, 6, 7}, 0, 0, {8, 9, 10, 11, 12, 13, 14});
    // Week 4 has the second draw only, week 5 the first only. Half a week counts as no draw, and
    // the marker goes back to 0.
    h.addDraw(126, 4, {0, 0, 0, 0, 0, 0, 0}, 0, 0, {8, 9, 10, 11, 12, 13, 14});
    h.addDraw(126, 5, {1, 2, 3, 4, 5, 6, 7}, 0, 0, {});
    draws::OpenHistoryFiles(0);
    auto& d = serviceState();
    const struct {
        int16_t week;
        bool present;
    } cases[] = {{3, true}, {4, false}, {5, false}};
    for (const auto& k : cases) {
        test::makeCurrentWeek(126, k.week);
        d.HisReadIndex = k.week;
        draws::ReadHisRecord();
        EXPECT_EQ(core::state().DrawPresent, k.present) << k.week;
        EXPECT_EQ(d.CurrentDrawWeek.DrawMarker, k.present ? 12121 : 0) << k.week;
    }
    test::makeCurrentWeek(126, 3);
    d.HisReadIndex = 3;
    draws::ReadHisRecord();
    // The second draw has its Zusatzzahl in the seventh place too.
    EXPECT_EQ(d.CurrentDrawWeek.DrawB[6], 14);
}

TEST_F(HistoryFiles, PayoutsAreTakenOverOnlyForTheirOwnWeek) {
    test::HistoryFixture h(126, 1, 126, 10);
    h.addPayouts(126, 4, {-1, 500000, 40000, 3000, 200, 100, 50}, 77777);
    auto& q = h;
    // Record of week 5 names week 6.
    q.addPayouts(126, 6, {1, 2, 3, 4, 5, 6, 7});
    // Copies the record of week 6 into the place of week 5, its stamp included. Done before the
    // opening, so that the file is read as it now stands.
    test::putRecordBytes(
        h.quoName(), 44, h.recordOf(126, 5),
        test::readFile(h.quoName()).mid(static_cast<int>((h.recordOf(126, 6) - 1) * 44), 44));
    draws::OpenHistoryFiles(0);
    auto& d = serviceState();
    test::makeCurrentWeek(126, 4);
    // As with the draws, the read index and the current week must both be set before the read.
    d.QuoReadIndex = 4;
    int16_t valid = 0;
    draws::ReadQuoRecord(valid, -1);
    EXPECT_EQ(valid, -1);
    EXPECT_TRUE(core::state().PayoutsPresent);
    EXPECT_TRUE(core::state().LotteryPayoutsPresent);
    // A negative payout is a value of its own and is passed on unchanged; it must not be taken for
    // a missing one.
    EXPECT_EQ(d.CurrentDrawWeek.PayoutsA[0], -1) << "a jackpot";
    EXPECT_EQ(d.CurrentDrawWeek.PayoutsA[6], 50);
    EXPECT_EQ(d.CurrentDrawWeek.LotteryPayout, 77777);
    EXPECT_EQ(d.CurrentDrawWeek.PayoutMarker, 12121);

    test::makeCurrentWeek(126, 5);
    d.QuoReadIndex = 5;
    // Set as if payouts of another week were still there, so the 0 below is the work of the read.
    d.CurrentDrawWeek.PayoutMarker = 12121;
    draws::ReadQuoRecord(valid, -1);
    EXPECT_EQ(valid, 0) << "marker 12121, but the record names week 6";
    EXPECT_EQ(d.CurrentDrawWeek.PayoutMarker, 0);

    // A record of its own week whose payouts are all zero holds none.
    q.addPayouts(126, 7, {0, 0, 0, 0, 0, 0, 0});
    // The file was changed after it was opened, so it is opened again before the read.
    draws::OpenHistoryFiles(0);
    test::makeCurrentWeek(126, 7);
    d.QuoReadIndex = 7;
    d.CurrentDrawWeek.PayoutMarker = 12121;
    draws::ReadQuoRecord(valid, -1);
    EXPECT_EQ(valid, 0);
    EXPECT_FALSE(core::state().PayoutsPresent);
    EXPECT_EQ(d.CurrentDrawWeek.PayoutMarker, 0);
}

TEST_F(HistoryFiles, WritingADrawBeyondTheEndExtendsTheHeader) {
    test::HistoryFixture h(126, 1, 126, 10);
    draws::OpenHistoryFiles(0);
    auto& d = serviceState();
    auto& c = state();
    // Leaves out week 11 on purpose: the history ends with week 10, and the write has to go two
    // records beyond its end.
    test::makeCurrentWeek(126, 12);
    core::state().WeekInHistoryRange = true;
    core::state().SuperzahlActive = true;
    // Without a change flag the write leaves the file as it is, as the test of an old draw shows
    // at its end.
    d.DrawChanged = true;
    core::state().LotteryDrawChanged = true;
    const int16_t row[7] = {5, 9, 17, 22, 38, 49, 11};
    for (int i = 0; i < 7; ++i) c.CurrentRow[static_cast<size_t>(i) + 1] = row[i];
    d.CurrentDrawWeek.SuperzahlA = 0;
    d.CurrentDrawWeek.Spiel77Number = 7654321;
    draws::WriteHisRecord(-1);
    const auto header = recordIn<draws::HistoryHeader>(h.hisName(), 28, 1);
    EXPECT_EQ(header.LastWeek, 12);
    EXPECT_EQ(header.LastYear, 126);
    EXPECT_EQ(header.LastIndex, 12);
    // A new last week moves the end of the history; the stamp is for a change to a week already in
    // it.
    EXPECT_EQ(header.StampMarker, 0);
    EXPECT_EQ(d.HisLastIndex, 12);
    // The count runs from first to last index and so includes week 11, which has no draw.
    EXPECT_EQ(d.HisDrawCount, 12);
    // Header, record 2 and the weeks 1 to 12: 14 records, with the one for week 11 in between
    // though nothing was given for it.
    EXPECT_EQ(test::readFile(h.hisName()).size(), 14 * 28) << "week 11 is the gap";
    const auto r = recordIn<draws::HisRecord>(h.hisName(), 28, 14);
    // The row in hex, one byte per number: 17 is 11, 38 is 26, and the Zusatzzahl 11 is 0b.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(r.DrawA), 7).toHex(), QByteArray("0509111626310b"));
    EXPECT_EQ(r.Marker, 12121);
    EXPECT_EQ(r.Week, 12);
    EXPECT_EQ(r.SuperzahlDigits, 0);
    EXPECT_EQ(r.Spiel77Number, 7654321.0f);
    EXPECT_TRUE(statistics::serviceState().StatisticsOutdated);

    // Read back as the current week's draw.
    d.HisReadIndex = 12;
    // The new index must be readable at once, without opening the history again.
    draws::ReadHisRecord();
    EXPECT_TRUE(core::state().DrawPresent);
    EXPECT_EQ(d.CurrentDrawWeek.DrawA[6], 11);
}

TEST_F(HistoryFiles, RewritingAnOldDrawStampsTheHeaderAndMarksTheStatistics) {
    test::HistoryFixture h(126, 1, 126, 10);
    h.addDraw(126, 4, {1, 2, 3, 4, 5, 6, 7}, 3);
    // The week file must be open too, since its first records carry the mark that the statistics
    // are outdated.
    test::openWeekFile(126, 10);
    draws::OpenHistoryFiles(0);
    auto& d = serviceState();
    auto& c = state();
    // Differs from the rewritten week 4, so that the stamp checked below shows which of the two it
    // takes: the start week, 52.
    c.StartDrawWeek = 52;
    c.StartDrawYear = 126;
    test::makeCurrentWeek(126, 4);
    core::state().WeekInHistoryRange = false;
    core::state().SuperzahlActive = true;
    d.HisReadIndex = 4;
    d.DrawChanged = true;
    d.CurrentDrawWeek.SuperzahlA = -1;  // not known
    for (int i = 1; i <= 7; ++i) c.CurrentRow[static_cast<size_t>(i)] = static_cast<int16_t>(10 + i);
    core::state().LotteryDrawChanged = true;
    draws::WriteHisRecord(-1);
    const auto header = recordIn<draws::HistoryHeader>(h.hisName(), 28, 1);
    EXPECT_EQ(header.StampMarker, 12121);
    EXPECT_EQ(header.StampWeek, 52);
    EXPECT_EQ(header.StampYear, 126);
    EXPECT_EQ(header.LastIndex, 10) << "the end stays";
    // Week 4 is record 6; the first number is 10 + 1 = 11.
    const auto r = recordIn<draws::HisRecord>(h.hisName(), 28, 6);
    EXPECT_EQ(r.DrawA[0], 11);
    EXPECT_EQ(r.SuperzahlDigits, 0) << "an unknown Superzahl is stored as none, not as 1";
    // Records 1 and 2 of the week file hold statistics, 250 bytes each. Both are based on the
    // changed draw and must be marked.
    for (int record : {1, 2}) {
        const auto s = rt::recordFromBytes<statistics::StatisticsRecord>(
            test::readFile(tickets::state().ParFilePath).mid((record - 1) * 250, 250));
        EXPECT_EQ(s.OutdatedMarker, 12345) << record;
    }

    // Nothing changed: nothing is written.
    d.DrawChanged = false;
    core::state().LotteryDrawChanged = false;
    core::state().GridDrawEntered = false;
    const QByteArray before = test::readFile(h.hisName());
    draws::WriteHisRecord(-1);
    EXPECT_EQ(test::readFile(h.hisName()), before);
}

TEST_F(HistoryFiles, PayoutsOfANewWeekExtendTheHeaderAndOfAnOldWeekStampIt) {
    test::HistoryFixture h(126, 1, 126, 10);
    draws::OpenHistoryFiles(0);
    auto& d = serviceState();
    core::state().WeekInHistoryRange = true;
    // The same payouts serve both writes below; the current week alone decides where they go.
    auto& w = d.CurrentDrawWeek;
    w.PayoutMarker = 12121;
    w.PayoutsA[0] = -5;
    w.PayoutsA[6] = 50;
    w.LotteryPayout = 77777;
    w.LotteryMarker = 12121;
    test::makeCurrentWeek(126, 11);
    draws::UpdateQuoHeader();
    auto header = recordIn<draws::HistoryHeader>(h.quoName(), 44, 1);
    EXPECT_EQ(header.LastWeek, 11);
    // Week 11 follows the end, so the last index moves from 10 to 11 and no stamp is set.
    EXPECT_EQ(header.LastIndex, 11);
    EXPECT_EQ(header.StampMarker, 0);
    EXPECT_TRUE(tickets::state().RecalcNeeded);
    EXPECT_EQ(d.QuoCount, 11);
    const auto r = recordIn<draws::QuoRecord>(h.quoName(), 44, 13);
    EXPECT_EQ(r.Marker, 12121);
    EXPECT_EQ(r.Week, 11);
    EXPECT_EQ(r.PayoutsA[0], -5);
    EXPECT_EQ(r.LotteryPayout, 77777);
    // The price of a row is stored with the payouts. It is kept as a float, hence the comparison
    // with a tolerance.
    EXPECT_FLOAT_EQ(r.RowStake, static_cast<float>(state().GamePrice.toDouble()));

    // An old week of the same history: record 9 is written, the end stays at 11, and the stamp
    // tells that something before the end has changed.
    test::makeCurrentWeek(126, 7);
    draws::UpdateQuoHeader();
    header = recordIn<draws::HistoryHeader>(h.quoName(), 44, 1);
    EXPECT_EQ(header.LastIndex, 11);
    EXPECT_EQ(header.StampMarker, 12121);
    EXPECT_EQ(header.StampWeek, 7);
    EXPECT_EQ(header.StampYear, 126);
    EXPECT_EQ(recordIn<draws::QuoRecord>(h.quoName(), 44, 9).Week, 7);
}

TEST_F(HistoryFiles, DeletingADrawBlanksItAndMovesTheHeadersBackOnlyForTheLastWeek) {
    test::HistoryFixture h(126, 1, 126, 10);
    // Fills all ten weeks in both files, so that a blanked record stands out from its neighbours.
    for (int16_t w = 1; w <= 10; ++w) {
        h.addDraw(126, w, {1, 2, 3, 4, 5, 6, 7});
        h.addPayouts(126, w, {1, 2, 3, 4, 5, 6, 7});
    }
    draws::OpenHistoryFiles(0);
    auto& d = serviceState();
    test::makeCurrentWeek(126, 5);
    const QByteArray quoBefore = test::readFile(h.quoName());
    shell::standInLog().clear();
    // A week in the middle: no new last week is named (0, 0), and neither the header's end nor the
    // payout file may change.
    draws::DeleteHistoryWeek(false, 0, 0, true);
    EXPECT_TRUE(shell::standInWorkers().isEmpty()) << "a middle week is never rebuilt";
    EXPECT_TRUE(statistics::serviceState().StatisticsOutdated) << "... it marks the statistics outdated";
    // Two blanks read as one number are 0x2020, so the marker no longer is 12121 and the week
    // reads as having no draw.
    EXPECT_EQ(recordIn<draws::HisRecord>(h.hisName(), 28, 7).Marker, 0x2020) << "28 blanks";
    EXPECT_EQ(test::readFile(h.quoName()), quoBefore);
    EXPECT_EQ(recordIn<draws::HistoryHeader>(h.hisName(), 28, 1).LastIndex, 10);

    test::makeCurrentWeek(126, 10);
    // The first deletion left the flag set. It is cleared here, so that the check below speaks for
    // the second deletion.
    statistics::serviceState().StatisticsOutdated = false;
    // The rebuild runs over the history's weeks and meets the week deleted before.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Keine Ziehungszahlen für Woche 5/26"), 0);
    // The last week: 9/126 is passed as the new end, and both files are to be cut back to it.
    draws::DeleteHistoryWeek(true, 9, 126, true);
    EXPECT_TRUE(tp.interaction().allConsumed());
    const auto& notes = tp.interaction().notes();
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [](const platform::Prompt& p) {
        return p.lines.contains(QStringLiteral("Die Ziehungsstatistik wird neu berechnet."));
    })) << "the last week's deletion rebuilds the statistics";
    EXPECT_FALSE(statistics::serviceState().StatisticsOutdated);
    EXPECT_EQ(recordIn<draws::HisRecord>(h.hisName(), 28, 12).Marker, 0x2020);
    // Unlike in the middle, the payouts of the deleted week are blanked along with its draw.
    EXPECT_EQ(recordIn<draws::QuoRecord>(h.quoName(), 44, 12).Marker, 0x2020);
    for (const QString& name : {h.hisName(), h.quoName()}) {
        const int length = name == h.hisName() ? 28 : 44;
        const auto header = recordIn<draws::HistoryHeader>(name, length, 1);
        EXPECT_EQ(header.LastWeek, 9) << name.toStdString();
        EXPECT_EQ(header.LastIndex, 9) << name.toStdString();
        // The header is rewritten with its format marker. Without it the next opening would take
        // the first year from offset 1.
        EXPECT_EQ(header.FormatMarker, 12121) << name.toStdString();
    }
    // The shared state must follow the files at once, since later reads work with these indexes.
    EXPECT_EQ(d.HisLastIndex, 9);
    EXPECT_EQ(d.QuoLastIndex, 9);
    EXPECT_EQ(d.HisLastWeek, 9);
}

TEST_F(HistoryFiles, GluecksspiraleOpensNoHistory) {
    test::HistoryFixture h(126, 1, 126, 10);
    // Ends before the draw history (week 8 against week 10), so the last index shows where it was
    // taken from.
    test::openWeekFile(126, 8);
    state().GluecksspiraleGame = true;
    draws::OpenHistoryFiles(-1);
    const auto& d = serviceState();
    EXPECT_FALSE(state().DrawHistoryAvailable);
    EXPECT_FALSE(state().PayoutHistoryAvailable);
    EXPECT_EQ(d.HisFileNumber, 1);
    // The range comes from the week file: last index 8 and its offset of 2 between index and
    // record.
    EXPECT_EQ(d.HisLastIndex, 8);
    EXPECT_EQ(d.HisRecordOffset, 2);
    // The history files do exist on disk here, yet the draw file must not have been opened.
    EXPECT_EQ(rt::FileTable::instance().file(draws::kHisFileNo), nullptr);
}

TEST_F(HistoryFiles, GarbageFilesNeverReadOutsideTheirRecords) {
    // Random headers and records: the open and the reads must stay inside the files.
    uint32_t seed = 12345;
    // Makes the same bytes in each run and on each platform; the unsigned arithmetic wraps around
    // by definition.
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<char>((seed >> 16) & 0xff);
    };
    for (int round = 0; round < 40; ++round) {
        // One to seven draw records and one to five payout records, so some files have no third
        // record at all.
        QByteArray his(28 * (1 + round % 7), '\0');
        QByteArray quo(44 * (1 + round % 5), '\0');
        for (auto& ch : his) ch = next();
        for (auto& ch : quo) ch = next();
        test::writeFile(QStringLiteral("LO49HISS.GER"), his);
        test::writeFile(QStringLiteral("LO49QUOS.GER"), quo);
        // A file is refused, with its message, unless record 3 carries the header's first week.
        for (const QByteArray* file : {&his, &quo}) {
            // The opening's first check done by hand, because the number of messages has to be
            // known beforehand. The draw file comes first, as in the opening.
            const int length = file == &his ? 28 : 44;
            // A file with fewer than three records gives an empty piece here; it is filled up with
            // zeros so that the two bytes can be compared.
            const QByteArray third = file->mid(2 * length, 2).leftJustified(2, '\0');
            const auto first = static_cast<uint8_t>((*file)[0]);
            // These are the two bytes of 12121 at offset 18. They decide, as in the opening,
            // whether the year comes from offset 20 or 1.
            const bool marker =
                static_cast<uint8_t>((*file)[18]) == 0x59 && static_cast<uint8_t>((*file)[19]) == 0x2f;
            const auto year = static_cast<uint8_t>((*file)[marker ? 20 : 1]);
            if (static_cast<uint8_t>(third[0]) != first || static_cast<uint8_t>(third[1]) != year)
                tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("falsche Struktur"),
                                               0);
        }
        draws::OpenHistoryFiles(0);
        auto& d = serviceState();
        // From three weeks before the first index to five after it, so indexes below the range are
        // asked for as well as ones behind the file's end.
        for (int32_t i = -3; i < 6; ++i) {
            d.HisReadIndex = d.HisFirstIndex + i;
            d.QuoReadIndex = d.QuoFirstIndex + i;
            draws::ReadHisRecord();
            int16_t valid = 0;
            draws::ReadQuoRecord(valid, -1);
        }
    }
    // There is no value to compare for random bytes; getting this far through all rounds is the
    // result.
    SUCCEED();
}

TEST_F(HistoryFiles, StatistikBerechnenWithTheWeekDialogCancelledGoesOnAsAfterOk) {
    // The recomputation asks for its period in the week dialog; cancelled (as a dialog without its
    // window answers), nothing is recomputed and the opening goes on as after Ok.
    test::HistoryFixture h(126, 1, 126, 10);
    // Without sum statistics, and with the extras to be loaded, the opening asks what to do.
    // Answer 2 is the recomputation; 0 and 1 are Ok and Abbrechen in the test below.
    statistics::state().SumRangeValid = false;
    serviceState().LoadHistoryExtras = true;
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("ist noch nicht aktiviert!"), 2);
    // The new statistics have no period yet: the period dialog says so first.
    tp.interaction().expectMessage(QString(), QStringLiteral("noch kein Zeitraum"), 0);
    // An empty reply is what a closed or cancelled dialog gives.
    tp.interaction().expectDialog(QStringLiteral("WeekInput"),
                                  [](const platform::Prompt&) { return platform::Reply{}; });
    draws::OpenHistoryFiles(-1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // Still not valid: the cancelled dialog must not leave statistics that look computed.
    EXPECT_FALSE(statistics::state().SumRangeValid);
    EXPECT_TRUE(state().DrawHistoryAvailable);
    EXPECT_TRUE(state().PayoutHistoryAvailable);
    EXPECT_EQ(state().ContinueFlag, -1);
}

TEST_F(HistoryFiles, OpeningWithExtrasAsksForTheSumStatisticsAndLoadsTheFiles) {
    test::HistoryFixture h(126, 1, 126, 10);
    // One row per situation. The notice appears only when the extras are wanted, the sum
    // statistics are missing and the statistics are not being edited; a button of -1 stands for no
    // notice.
    const struct {
        bool sumRangeValid, editMode, filterValid, extras;
        int button;  // -1: no notice
        QStringList workers;
        bool payouts;
        const char* what;
    } cases[] = {
        {false, false, false, true, 0, {}, true, "Ok: on without the sum statistics"},
        {false, false, false, true, 1, {}, false, "Abbrechen ends the opening; the payouts stay closed"},
        {true,
         false,
         true,
         true,
         -1,
         {},
         true,
         "with sum statistics no notice; a valid filter file reads the intervals"},
        {false, true, false, true, -1, {}, true, "editing the statistics asks nothing"},
        {false, false, false, false, -1, {}, true, "a same-day game's files load no extras"},
    };
    const QString filterPath = rt::resolvePath(statistics::FilterFileName());
    for (const auto& k : cases) {
        shell::standInLog().clear();
        // The state is set anew for each row, so that no row depends on what the one before it
        // loaded.
        statistics::state().SumRangeValid = k.sumRangeValid;
        // The filter file the opening reads: valid or not there.
        QFile::remove(filterPath);
        // Record 1 with the valid marker is enough for the opening to accept the filter values.
        // The file is closed before the opening reads it.
        if (k.filterValid) {
            statistics::FilterRecord r{};
            r.Marker = core::kMarkerValid;
            rt::RecordFile f;
            ASSERT_TRUE(f.open(filterPath, static_cast<int>(sizeof r)));
            EXPECT_TRUE(f.put(1, r));
            f.close();
        }
        core::state().StatisticsEditMode = k.editMode;
        serviceState().LoadHistoryExtras = k.extras;
        if (k.button >= 0)
            tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                           QStringLiteral("ist noch nicht aktiviert!"), k.button);
        // An interval file that the opening reads when the filter values are valid.
        const QString intervalPath = rt::resolvePath(statistics::IntervalFileName());
        // The interval file is there in each row. Whether it is read must depend on the filter
        // file, the extras and the answer, not on its presence.
        test::writeFile(statistics::IntervalFileName(), QByteArray(2 * 49 * 5, '\x01'));
        // Cleared first, so that a true value below comes from this opening.
        core::state().IntervalDataLoaded = false;
        draws::OpenHistoryFiles(-1);
        EXPECT_EQ(core::state().IntervalDataLoaded, k.filterValid && k.extras && k.button != 1) << k.what;
        QFile::remove(intervalPath);
        EXPECT_TRUE(tp.interaction().allConsumed()) << k.what;
        EXPECT_EQ(shell::standInWorkers(), k.workers) << k.what;
        // The draw cache belongs to the extras as well: a file number is set unless the extras are
        // switched off or the opening is cancelled.
        EXPECT_EQ(serviceState().DrawCacheFileNumber != 0, k.extras && k.button != 1) << k.what;
        // Available in each row, after Abbrechen too: the draws are opened before the question is
        // asked, the payouts after it.
        EXPECT_TRUE(state().DrawHistoryAvailable) << k.what;
        EXPECT_EQ(state().PayoutHistoryAvailable, k.payouts) << k.what;
        // Abbrechen tells the caller to stop, with 0; in the other rows the flag stays -1.
        EXPECT_EQ(state().ContinueFlag, k.button == 1 ? 0 : -1) << k.what;
        if (k.button >= 0) {
            const auto& lines = tp.interaction().asked().back().lines;
            ASSERT_GE(lines.size(), 3) << k.what;
            EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Die Quersummen"))) << lines[0].toStdString();
            EXPECT_EQ(lines[2],
                      QStringLiteral("Ziehungszahlen neu berechnen (Menü ´Statistik/Ziehungsstatistik "
                                     "aktualisieren´)."));
        }
        // The row with Abbrechen leaves 0 behind; the next row must begin with the flag that means
        // going on.
        state().ContinueFlag = -1;
    }
}
