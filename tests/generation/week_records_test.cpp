/*
 * Checks how weekly ticket records and the stake records beside them are found, read and written,
 * using real files in the test platform's data directory. The fixture opens the tip file, writes
 * records by week index plus a fixed offset, and reads a week by putting it into the global state
 * before calling the reader. Outcomes appear in flags such as NoTicketRecord and PermanentTicket
 * and in the shared record buffer. Files are closed before a test replaces them, so that the next
 * access opens the new contents.
 */
#include "generation/week_records.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstring>

#include "core/calendar.h"
#include "core/game.h"
#include "core/prices.h"
#include "core/state.h"
#include "generation/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;
using namespace numaris::generation;

namespace {

// Reads the file directly, past the record layer, so tests can compare the stored bytes. A file
// that can't be opened gives an empty array.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A ticket whose tip file starts at week 5/97 (record 3) and a stake file beside it.
class WeekRecords : public ::testing::Test {
  protected:
    // Declared first and so destroyed last: the platform is still there when the destructor closes
    // the files.
    test::TestPlatform tp;
    // Belongs to the file table, not to the fixture. After the file number is closed the pointer
    // must be fetched again with open().
    rt::RecordFile* tip = nullptr;
    QString tipPath, stakePath;

    WeekRecords() {
        QDir(tp.dataDir()).mkpath(QStringLiteral("00007"));
        tipPath = tp.dataDir() + QStringLiteral("/00007/LO49STDS.GER");
        stakePath = tp.dataDir() + QStringLiteral("/00007/L749STDS.GER");
        auto& t = tickets::state();
        t.TipFilePath = QStringLiteral("00007\\LO49STDS.GER");
        t.TipBaseYear = 97;
        t.TipBaseWeek = 5;
        // Record number = week index + this offset. Week 5/97 has index 5, so 5 + (3 - 5) gives
        // record 3.
        t.TipRecordOffset = 3 - 5;
        t.TipFirstIndex = 5;
        t.TipLastIndex = index(126, 20);
        core::state().TipRangeValid = true;
        core::state().CountryNumber = 1;
        core::state().GameType = 1;
        // The lambda captures nothing and reads the ticket state at each call, so changes a test
        // makes later are seen too.
        core::priceHooks().TipBase = [] {
            const auto& t = tickets::state();
            return core::TipFileBase{t.TipFilePath, t.TipBaseYear, t.TipBaseWeek, t.TipRecordOffset};
        };
        tip = rt::FileTable::instance().open(tickets::kTipFileNo, tipPath, kTicketWeekRecordLength);
    }
    // File table and price hooks are global and would outlive the test, so both files are closed
    // and the hooks set back to their defaults.
    ~WeekRecords() override {
        core::CloseStakeFile();
        rt::FileTable::instance().close(tickets::kTipFileNo);
        core::priceHooks() = core::PriceHooks{};
    }

    static int32_t index(int32_t year, int32_t week) { return core::GetAbsWeek(year, 97, week); }

    static TicketWeekRecord weekRecord(int32_t year, int32_t week) {
        TicketWeekRecord r;
        // Starts from the byte pattern the tests also use for a new slot; fields not set below
        // keep it, the factors among them.
        std::memset(&r, 250, sizeof r);
        rt::putFixed(r.WeekText, core::weekFieldText(week));
        rt::putFixed(r.YearText, core::recordYearText(year));
        r.GamesMarker = kGamesMarker;
        r.GameCount = 2;
        // Must be cleared after the fill with 250. In a permanent record both hold kGamesMarker
        // instead.
        r.PermanentMarker1 = r.PermanentMarker2 = 0;
        return r;
    }
    void put(int32_t weekIndex, const TicketWeekRecord& r) {
        ASSERT_TRUE(tip->put(int64_t(weekIndex) + tickets::state().TipRecordOffset, r));
    }
    // Puts the permanent record into the slot of the last index, with "**" for week and year. Only
    // the game count and the games marker of the ordinary record remain.
    void putPermanent() {
        TicketWeekRecord r = weekRecord(126, 20);
        rt::putFixed(r.WeekText, QStringLiteral("**"));
        rt::putFixed(r.YearText, QStringLiteral("**"));
        r.PermanentMarker1 = r.PermanentMarker2 = kGamesMarker;
        put(tickets::state().TipLastIndex, r);
    }
    // Reads the week (year, week) as the current week.
    void read(int32_t year, int32_t week, int16_t setTexts = 0) {
        auto& c = core::state();
        c.CurrentWeekYear = int16_t(year);
        c.CurrentWeekNumber = int16_t(week);
        c.CurrentWeekDigits = core::weekFieldText(week);
        c.CurrentYearDigits = core::weekFieldText(year);
        // Set to 0 so that the index found by an earlier read is not used again for this week.
        serviceState().TicketWeekIndex = 0;
        ReadWeekRecord(setTexts);
    }
    // Writes records of 80 zero bytes. Records count from 1, so playedRecord 4 starts at byte 240,
    // and 0 marks none as played.
    void writeStakeFile(int records, int playedRecord = 0) {
        QByteArray bytes(records * 80, '\0');
        if (playedRecord > 0) {
            StakeRecord s{};
            s.Marker = 12121;
            // Below 2^24, so a float holds it exactly and the tests can compare for equality.
            s.Factor1 = 1234567.0f;
            s.Factor3 = 3.0f;
            std::memcpy(bytes.data() + (playedRecord - 1) * 80, &s, sizeof s);
        }
        QFile f(stakePath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

}  // namespace

TEST_F(WeekRecords, BaseWeekIsRecordThree) {
    put(index(97, 5), weekRecord(97, 5));
    EXPECT_EQ(index(97, 5) + tickets::state().TipRecordOffset, 3);
    // Record 3 starts at byte (3 - 1) * 320 = 640, and " 597" is week " 5" followed by year "97".
    EXPECT_EQ(fileBytes(tipPath).mid(2 * 320, 4), QByteArray(" 597"));
    read(97, 5);
    EXPECT_FALSE(tickets::state().NoTicketRecord);
    EXPECT_EQ(serviceState().CurrentTicketWeek.GameCount, 2);
}

TEST_F(WeekRecords, YearFromTwoThousandOnIsFoundByItsTwoDigits) {
    const int32_t w = index(126, 12);
    put(w, weekRecord(126, 12));
    const QByteArray bytes = fileBytes(tipPath);
    // Week index w is record w - 2, which starts at (w - 3) * 320. The year keeps only its last
    // two digits, so 126 is stored as "26".
    EXPECT_EQ(bytes.mid((w - 3) * 320, 4), QByteArray("1226"));
    read(126, 12);
    EXPECT_FALSE(tickets::state().NoTicketRecord);
    EXPECT_EQ(fileBytes(tipPath), bytes);  // a read leaves the file alone

    // The slot of 12/126 with games of another year: no games, but a slot to fill when generating.
    put(w, weekRecord(125, 12));
    read(126, 12);
    EXPECT_TRUE(tickets::state().NoTicketRecord);
    // The record is the same as before; only the mode differs. When generating, a slot holding
    // another year's games counts as usable.
    core::state().GenerateMode = true;
    read(126, 12);
    EXPECT_FALSE(tickets::state().NoTicketRecord);
}

TEST_F(WeekRecords, NewSlotBlankRecordAndEndOfFileHoldNoGames) {
    const int32_t w = index(126, 12);
    TicketWeekRecord slot;
    std::memset(&slot, 250, sizeof slot);
    TicketWeekRecord blank;
    std::memset(&blank, ' ', sizeof blank);
    for (const TicketWeekRecord& r : {slot, blank}) {
        put(w, r);
        read(126, 12);
        EXPECT_TRUE(tickets::state().NoTicketRecord);
    }
    // Past the end the record reads as zeros, whatever the buffer held before.
    std::memset(&serviceState().CurrentTicketWeek, 0x39, sizeof(TicketWeekRecord));
    read(126, 19);
    EXPECT_TRUE(tickets::state().NoTicketRecord);
    // The buffer was filled with 0x39 before the read, so a 0 here shows that it was really
    // cleared.
    EXPECT_EQ(serviceState().CurrentTicketWeek.GamesMarker, 0);
}

TEST_F(WeekRecords, PermanentRecordHoldsEveryWeekFromItsOwnOn) {
    putPermanent();
    const QByteArray bytes = fileBytes(tipPath);
    const auto& t = tickets::state();
    EXPECT_EQ(bytes.mid((t.TipLastIndex - 3) * 320, 4), QByteArray("****"));
    for (int week : {20, 23}) {
        read(126, week);
        EXPECT_FALSE(t.NoTicketRecord) << week;
        EXPECT_TRUE(core::state().PermanentTicket) << week;
        // For week 23 the index still points to the record of week 20, while the texts in the
        // buffer are those of the week asked for. Only the buffer changes: the bytes in the file
        // stay "****".
        EXPECT_EQ(serviceState().TicketWeekIndex, t.TipLastIndex);
        EXPECT_EQ(rt::getFixedText(serviceState().CurrentTicketWeek.WeekText, 2), core::weekFieldText(week));
        EXPECT_EQ(rt::getFixedText(serviceState().CurrentTicketWeek.YearText, 2), QStringLiteral("26"));
    }
    // setTexts: the current texts become those of the permanent record's week.
    read(127, 2, -1);
    // Week 2 of 127 was asked for, but the current texts now name the permanent record's own week.
    // The year has three digits here, unlike in the record.
    EXPECT_EQ(core::state().CurrentWeekDigits, QStringLiteral("20"));
    EXPECT_EQ(core::state().CurrentYearDigits, QStringLiteral("126"));
    // A week before it is never the permanent record.
    read(126, 19);
    EXPECT_TRUE(t.NoTicketRecord);
    EXPECT_FALSE(core::state().PermanentTicket);
    EXPECT_EQ(fileBytes(tipPath), bytes);
}

TEST_F(WeekRecords, StakeFileEdgeCases) {
    const auto& t = tickets::state();
    struct Case {
        const char* name;
        int records, played;  // stake file length in records, the record marked 12121 (0 none)
        int week;             // week of 2026 asked for; the permanent record is week 20
        bool fileKept, permanentTicket, permanentTip;
    };
    // Record number of week 23. A stake file one record longer has this week inside it.
    const int32_t rec23 = index(126, 23) + t.TipRecordOffset;
    // Without a usable stake file the permanent ticket holds for week 23. Once a longer file is
    // there, it holds only if that week's record is marked 12121; an unmarked record and a file
    // that ends too early both switch it off.
    const Case cases[] = {
        {"two records: dropped", 2, 0, 23, false, true, false},
        {"played week", int(rec23) + 1, int(rec23), 23, true, true, true},
        {"week after the record not played", int(rec23) + 1, 0, 23, true, false, false},
        {"played week past the end of the file", 4, 0, 23, true, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        putPermanent();
        writeStakeFile(k.records, k.played);
        core::CloseStakeFile();
        int16_t found = 0;
        read(126, k.week);
        // read() has just left the permanent record's index here; 0 makes ReadWeekState() look for
        // the week itself.
        serviceState().TicketWeekIndex = 0;
        ReadWeekState(0, found);
        EXPECT_EQ(found, -1);
        EXPECT_EQ(QFile::exists(stakePath), k.fileKept);
        EXPECT_EQ(core::state().PermanentTicket, k.permanentTicket);
        EXPECT_EQ(core::state().PermanentTip, k.permanentTip);
        if (k.permanentTip) {
            // The ticket record's factors hold only the fill pattern, so these two values can come
            // from nowhere but the stake record.
            EXPECT_EQ(serviceState().CurrentTicketWeek.Factor1, 1234567.0f);
            EXPECT_EQ(serviceState().CurrentTicketWeek.Factor3, 3.0f);
        }
        core::CloseStakeFile();
    }
}

TEST_F(WeekRecords, WriteStakeRecordKeepsWhatTheBufferHeld) {
    writeStakeFile(3);
    ASSERT_TRUE(core::OpenStakeFile());
    // Only fields that the ticket record doesn't supply are filled here, so their survival shows
    // that the buffer is kept and not started anew.
    StakeRecord held{};
    held.EvalMarker = 7;
    held.WeekValuesA[0] = 11;
    held.WeekValuesB[9] = 12;
    std::memcpy(core::state().CurrentStakeRecord.data(), &held, sizeof held);
    TicketWeekRecord& w = serviceState().CurrentTicketWeek;
    w.Factor1 = 1.0f;
    w.Factor2 = 654321.0f;
    w.FactorsMarker = 12345;
    w.ThirdMarker = 12345;
    w.Factor3 = 9.0f;
    WriteStakeRecord(-5);
    core::CloseStakeFile();
    // The argument -5 leads to record 5, at byte 4 * 80 = 320. The file had three records before,
    // so it has grown.
    const QByteArray b = fileBytes(stakePath).mid(4 * 80, 80);
    ASSERT_EQ(b.size(), 80);
    StakeRecord r{};
    std::memcpy(&r, b.constData(), sizeof r);
    // The test never set this marker and the held buffer had 0 in it; writing the record adds it.
    EXPECT_EQ(r.Marker, 12121);
    EXPECT_EQ(r.Factor1, 1.0f);
    EXPECT_EQ(r.Factor2, 654321.0f);
    EXPECT_EQ(r.FactorsMarker, 12345);
    EXPECT_EQ(r.ThirdMarker, 12345);
    EXPECT_EQ(r.Factor3, 9.0f);
    EXPECT_EQ(r.EvalMarker, 7);
    EXPECT_EQ(r.WeekValuesA[0], 11);
    EXPECT_EQ(r.WeekValuesB[9], 12);

    SaveLotteryNumbers();
    const LotteryNumbers& s = serviceState().SavedLotteryNumbers;
    EXPECT_EQ(s.Factor1, 1.0f);
    EXPECT_EQ(s.Factor2, 654321.0f);
    EXPECT_EQ(s.Factor3, 9.0f);
    EXPECT_EQ(s.FactorsMarker, 12345);
    EXPECT_EQ(s.ThirdMarker, 12345);
}

TEST(RecordRunWeeks, LimitedToOneAndTheLongestRun) {
    test::TestPlatform tp;
    core::state().MaxRunWeeks = 10;
    // Values below 1 become 1 and values above MaxRunWeeks become 10; 1 and 10 themselves pass
    // unchanged.
    for (auto [stored, expected] : {std::pair{0, 1}, {-3, 1}, {1, 1}, {7, 7}, {10, 10}, {999, 10}}) {
        serviceState().CurrentTicketWeek.RunWeeks = int16_t(stored);
        EXPECT_EQ(GetRecordRunWeeks(), expected) << stored;
    }
}

TEST(RecordGameCount, OlderRecordsCountDoubled) {
    test::TestPlatform tp;
    struct Case {
        int16_t marker, country, games;
    };
    // The stored count is 4 in all cases. Marker 12121 keeps it, marker 0 doubles it to 8, and
    // marker 12345 doubles it for country 1 but not for country 10. The limit of 14 tips leaves
    // room for the 8.
    for (const Case k : {Case{0, 1, 8}, Case{12121, 1, 4}, Case{12345, 1, 8}, Case{12345, 10, 4}}) {
        core::state().GameType = 1;
        core::state().MaxTipsPerTicket = 14;
        core::state().CountryNumber = k.country;
        core::SetGamesPerTicket(4, k.marker);
        EXPECT_EQ(core::state().GamesPerTicket, k.games) << k.marker << " " << k.country;
    }
}

// Truncated and garbage tip and stake files read as records without games or marker, never fail.
TEST_F(WeekRecords, GarbageFilesReadCleanly) {
    // A fixed seed gives the same garbage on every run, so a failing round can be repeated.
    uint32_t seed = 4711;
    for (int round = 0; round < 40; ++round) {
        rt::FileTable::instance().close(tickets::kTipFileNo);
        core::CloseStakeFile();
        for (const QString& path : {tipPath, stakePath}) {
            QByteArray bytes;
            // Lengths run from 0 to 8999 bytes and usually end within a record. The length is
            // taken once, before the loop changes the seed.
            for (int n = int(seed % 9000); n > 0; --n) {
                seed = seed * 1103515245u + 12345u;
                bytes += char(seed >> 16);
            }
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        tip = rt::FileTable::instance().open(tickets::kTipFileNo, tipPath, kTicketWeekRecordLength);
        // The last week lies between index 5 and 44, independent of the file's real length, so it
        // may point past the end.
        tickets::state().TipLastIndex = index(97, 5) + int32_t(seed % 40);
        // Begins before the file's first week: week 1 gives record 1 - 2 = -1, which the reader
        // must cope with as well.
        for (int week = 1; week <= 52; week += 3) {
            int16_t found = 0;
            read(97, week);
            serviceState().TicketWeekIndex = 0;
            ReadWeekState(-1, found);
            // ReadWeekState() is called with -1 and may have replaced the current texts, so the
            // week is set again. No result is compared; the calls only have to return.
            core::state().CurrentWeekDigits = core::weekFieldText(week);
            LoadStakeRecordForWeek(core::state().CurrentWeekDigits, QStringLiteral("97"));
        }
    }
}
