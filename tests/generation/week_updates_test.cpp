// Writing a run into its week records (stored games with their stake, new lottery numbers that stop
// at a week of another run, a deletion that stays inside the stored range) and mending a ticket's
// week range after a deleted week, also over the turn of a year.
#include "generation/week_updates.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "core/calendar.h"
#include "core/game.h"
#include "core/prices.h"
#include "core/state.h"
#include "generation/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "support/ticket_fixture.h"
#include "tickets/records.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"
#include "tickets/tip_file.h"

namespace numaris::test {
namespace {

using generation::TicketWeekRecord;

// Ticket 1 of Lotto am Samstag with a tip file based on week 1 of 2026 (week w is record w + 2).
class WeekUpdates : public ::testing::Test {
  protected:
    // Fills the global state that the functions under test read, so that a test changes just the
    // fields its own case depends on.
    WeekUpdates() {
        enterCountry(10);
        core::SelectGameForm(1, 1);
        setCurrentWeek(126, 20);
        writeTicketNames(1);
        auto& c = core::state();
        c.GamesPerTicket = 1;
        c.GamePrice = rt::Currency::fromCents(120);
        c.NormalSlipFeeOneWeek = c.NormalSlipFeeWeeks = rt::Currency{};
        c.BayernActive = false;
        c.MaxRunWeeks = 10;
        c.ContinueFlag = -1;
        // Eight characters, the length in which the tests compare a record's DateText.
        c.TodayText = QStringLiteral("27.12.26");
        core::state().NewRulesEra = true;
        core::state().GenerateMode = true;
        core::state().StakeFactor = 1;
        QDir(tp.dataDir()).mkpath(QStringLiteral("00001"));
        tipPath = tp.dataDir() + QStringLiteral("/00001/LO49STDS.GER");
        auto& t = tickets::state();
        t.TipFilePath = QStringLiteral("00001\\LO49STDS.GER");
        // The hook reads the ticket state when it is called, not when it is set, so it sees the
        // base assigned below and any later change.
        core::priceHooks().TipBase = [] {
            const auto& t = tickets::state();
            return core::TipFileBase{t.TipFilePath, t.TipBaseYear, t.TipBaseWeek, t.TipRecordOffset};
        };
        t.TipBaseYear = 126;
        t.TipBaseWeek = 1;
        // Record numbers are one-based. With base week 1 and offset 2, week 10 is record 12 and
        // the range from 10 to 14 covers records 12 to 16.
        t.TipRecordOffset = 2;
        // This range is state alone and writes nothing to the file. Tests that need stored weeks
        // put them there first.
        t.TipFirstIndex = 10;
        t.TipLastIndex = 14;
        c.TipRangeValid = true;
        tip =
            rt::FileTable::instance().open(tickets::kTipFileNo, tipPath, generation::kTicketWeekRecordLength);
    }
    // The open files and the hooks are reached through globals and would outlast the fixture. This
    // body runs before the member tp is destroyed, so the files are closed while the test platform
    // still exists.
    ~WeekUpdates() override {
        core::CloseStakeFile();
        rt::FileTable::instance().close(tickets::kTipFileNo);
        core::priceHooks() = core::PriceHooks{};
    }

    // A filled record with one game, the numbers 1 to 6. The lottery test gives its runs different
    // values of factor1 to tell them apart; a whole number below 2^24 is exact in a float, so the
    // tests can compare it with ==.
    static TicketWeekRecord games(float factor1) {
        TicketWeekRecord r{};
        r.GamesMarker = generation::kGamesMarker;
        r.GameCount = 1;
        r.CountMarker = 12121;
        const char row[6] = {1, 2, 3, 4, 5, 6};
        std::memcpy(r.Rows, row, 6);
        r.Factor1 = factor1;
        r.FactorsMarker = 12345;
        return r;
    }
    // A failed assertion here leaves put alone; the calling test goes on.
    void put(int32_t week, const TicketWeekRecord& r) { ASSERT_TRUE(tip->put(int64_t(week) + 2, r)); }
    TicketWeekRecord record(int32_t week) {
        TicketWeekRecord r{};
        tip->get(int64_t(week) + 2, r);
        return r;
    }
    // The text fields are two bytes each without a terminating zero, so the length must be given.
    // Week 10 of 2026 reads "10/26".
    static QString texts(const TicketWeekRecord& r) {
        return QString::fromLatin1(r.WeekText, 2) + QLatin1Char('/') + QString::fromLatin1(r.YearText, 2);
    }
    // Writes a run of the given weeks from the index first on. The length goes into the state as
    // well as into the call, so both have to agree. The index of the last week written comes back
    // in last, the texts of the first week in firstTexts.
    void run(int32_t first, int16_t weeks, int32_t& last) {
        auto& g = generation::serviceState();
        g.TicketWeekIndex = first;
        core::state().RunLengthWeeks = weeks;
        QString week, year;
        generation::UpdateTicketWeekRecords(last, week, year, weeks, 1, 0);
        firstTexts = week + QLatin1Char('/') + year;
    }

    TestPlatform tp;
    rt::RecordFile* tip = nullptr;
    QString tipPath, firstTexts;
};

TEST_F(WeekUpdates, StoredGamesGoIntoEveryWeekOfTheRunWithTheStakeInTheFirst) {
    generation::serviceState().CurrentTicketWeek = games(0);
    int32_t last = 0;
    run(10, 5, last);
    // Both ends count: 10 + 5 - 1 = 14.
    EXPECT_EQ(last, 14);
    EXPECT_EQ(firstTexts, QStringLiteral("10/26"));
    for (int32_t w = 10; w <= 14; ++w) {
        SCOPED_TRACE(w);
        const TicketWeekRecord r = record(w);
        EXPECT_EQ(texts(r), core::weekFieldText(w) + QStringLiteral("/26"));
        EXPECT_EQ(QByteArray(r.Rows, 6), QByteArray("\x01\x02\x03\x04\x05\x06", 6));
        EXPECT_EQ(QByteArray(r.DateText, 8), QByteArray("27.12.26"));
        EXPECT_EQ(r.RunMarker, 12345);
        // Each record carries the length of the whole run, not the weeks that remain from it on.
        EXPECT_EQ(r.RunWeeks, 5);
        EXPECT_EQ(r.StakeMarker, 12345);
        // 5 weeks of one game at 1,20: 1,20 a week.
        EXPECT_EQ(r.WeekStake, 120);
        EXPECT_EQ(r.StakeFactorMarker, 255);
        EXPECT_EQ(r.StakeFactor, 1);
    }
    // Week 14 is record 16, so the file ends at 16 * 320 = 5120 bytes. A larger size would mean a
    // record written behind the run.
    EXPECT_EQ(QFileInfo(tipPath).size(), (14 + 2) * 320);
}

TEST_F(WeekUpdates, APermanentTipWritesOneWeekAndAStakeRecordForEachPlayedWeek) {
    auto& c = core::state();
    core::state().PermanentTip = true;
    c.CurrentWeekDigits = c.CurrentYearDigits = QStringLiteral("**");
    TicketWeekRecord buffer = games(1234567);
    buffer.PermanentMarker1 = buffer.PermanentMarker2 = 12345;
    generation::serviceState().CurrentTicketWeek = buffer;
    int32_t last = 0;
    // Starts right behind the range 10 to 14 that the fixture sets.
    run(15, 3, last);
    // Three weeks are played, yet last stays at the first week, because a permanent tip has one
    // week record with asterisks in place of a date.
    EXPECT_EQ(last, 15);
    EXPECT_EQ(texts(record(15)), QStringLiteral("**/**"));
    EXPECT_EQ(QFileInfo(tipPath).size(), (15 + 2) * 320);
    // Closed before the test opens the same file by itself, so that it reads what was written.
    core::CloseStakeFile();
    QFile stake(tp.dataDir() + QStringLiteral("/00001/L749STDS.GER"));
    ASSERT_TRUE(stake.open(QIODevice::ReadOnly));
    const QByteArray bytes = stake.readAll();
    // Looks at one week on either side of the run from 15 to 17, to catch a stake record too many.
    for (int32_t w = 14; w <= 18; ++w) {
        SCOPED_TRACE(w);
        generation::StakeRecord r{};
        // Stake records are 80 bytes and numbered like the week records: week 15 is record 17 and
        // begins at byte 1280. Where the file ends earlier, r stays zero, which counts as no stake
        // record.
        const qsizetype at = qsizetype(w + 2 - 1) * 80;
        if (at + 80 <= bytes.size()) std::memcpy(&r, bytes.constData() + at, 80);
        EXPECT_EQ(r.Marker, w >= 15 && w <= 17 ? 12121 : 0);
        if (r.Marker == 12121) {
            EXPECT_EQ(r.Factor1, 1234567.0f);
        }
    }
}

TEST_F(WeekUpdates, NewLotteryNumbersStopAtTheFirstWeekOfAnotherRun) {
    for (int32_t w = 10; w <= 12; ++w) put(w, games(1111111));
    put(13, games(2222222));
    // Week 14 has the old number of the run again, but lies behind the foreign week 13. It must
    // stay as it is, so the update has to stop at week 13 and not merely skip it.
    put(14, games(1111111));
    // The fixture turns GenerateMode on; it is off here so that the change of the lottery numbers
    // is the mode in force.
    core::state().GenerateMode = false;
    core::state().ChangeExtraLotteryMode = true;
    generation::serviceState().SavedLotteryNumbers.Factor1 = 7654321;
    generation::serviceState().SavedLotteryNumbers.FactorsMarker = 12345;
    int32_t last = 0;
    run(10, 5, last);
    for (int32_t w = 10; w <= 12; ++w) EXPECT_EQ(record(w).Factor1, 7654321.0f) << w;
    EXPECT_EQ(record(13).Factor1, 2222222.0f);
    EXPECT_EQ(record(14).Factor1, 1111111.0f);
}

TEST_F(WeekUpdates, ADeletionNeverWritesPastTheLastStoredWeek) {
    for (int32_t w = 10; w <= 11; ++w) put(w, games(0));
    // The run asks for weeks 10 to 14, while the stored range ends at 11. Writing all five would
    // lengthen the file from 13 to 16 records.
    tickets::state().TipLastIndex = 11;
    core::state().DeleteGameMode = true;
    TicketWeekRecord empty{};
    generation::serviceState().CurrentTicketWeek = empty;
    int32_t last = 0;
    run(10, 5, last);
    EXPECT_EQ(record(10).GamesMarker, 0);
    EXPECT_EQ(record(11).GamesMarker, 0);
    EXPECT_EQ(QFileInfo(tipPath).size(), (11 + 2) * 320);
}

// The ticket's range of the current game form after the current week's games were deleted.
TEST_F(WeekUpdates, ADeletedWeekMendsTheTicketsRange) {
    struct Case {
        const char* name;
        const char *first, *last;
        int16_t week, year;             // the deleted week
        int32_t firstIndex, lastIndex;  // the tip file's range, and the deleted week's index
        int32_t weekIndex;
        int16_t marker;
        const char *newFirst, *newLast;
        int32_t newFirstIndex, newLastIndex;
    };
    // The texts hold two characters for the week and two for the year, so " 198" is week 1 of
    // 1998. The indices are set by hand and need not follow from the fixture's base week: week 1
    // of 1998 has index 11 here. Going back from it must give 52/97, as 1997 has 52 weeks.
    const Case cases[] = {
        {"the last week", "1026", "1426", 14, 126, 10, 14, 14, 12345, "1026", "1326", 10, 13},
        {"the first week", "1026", "1426", 10, 126, 10, 14, 10, 12345, "1126", "1426", 11, 14},
        {"the only week", "1026", "1026", 10, 126, 10, 10, 10, 0, nullptr, nullptr, 10, 10},
        {"the last week, in the next year", "5297", " 198", 1, 98, 10, 11, 11, 12345, "5297", "5297", 10, 10},
        // 2026 has 53 weeks.
        {"the last week of 2026, the first of 2027", "5326", " 127", 1, 127, 10, 11, 11, 12345, "5326",
         "5326", 10, 10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The cases share ticket 1, so the marker and both texts are set anew each time.
        tickets::LoadTicket(1, 0);
        auto& slot = tickets::state().CurrentTicketRecord.FormSlotsA[0];
        slot.Marker = 12345;
        std::memcpy(slot.Text1, k.first, 4);
        std::memcpy(slot.Text2, k.last, 4);
        tickets::SaveTicket(1);
        auto& c = core::state();
        auto& t = tickets::state();
        c.CurrentWeekNumber = k.week;
        c.CurrentWeekYear = k.year;
        t.TipFirstIndex = k.firstIndex;
        t.TipLastIndex = k.lastIndex;
        generation::serviceState().TicketWeekIndex = k.weekIndex;
        QString first, last;
        generation::UpdateTicketRunWeeks(first, last, 1, -1);
        // Loaded again so that the checks see the slot as it was saved.
        tickets::LoadTicket(1, 0);
        const auto& stored = tickets::state().CurrentTicketRecord.FormSlotsA[0];
        EXPECT_EQ(stored.Marker, k.marker);
        // After the only week is deleted the marker is 0 and the texts are not checked; the index
        // range stays at 10 to 10.
        if (k.newFirst) {
            EXPECT_EQ(QByteArray(stored.Text1, 4), QByteArray(k.newFirst));
            EXPECT_EQ(QByteArray(stored.Text2, 4), QByteArray(k.newLast));
        }
        EXPECT_EQ(t.TipFirstIndex, k.newFirstIndex);
        EXPECT_EQ(t.TipLastIndex, k.newLastIndex);
    }
}

}  // namespace
}  // namespace numaris::test

namespace numaris::test {
namespace {

// Schweiz: a Saturday ticket's run of 5 weeks from week 10 of 2026 keeps 3 weeks in its file and
// writes 2 into the Wednesday file, which is new and begins with the Wednesday after week 10.
TEST(WeekUpdatesSwiss, ARunOfBothDrawDaysIsSplitBetweenTheirTipFiles) {
    TestPlatform tp;
    enterCountry(19);
    core::SelectGameForm(1, 1);
    setCurrentWeek(126, 10);
    writeTicketNames(1);
    auto& c = core::state();
    auto& t = tickets::state();
    auto& g = generation::serviceState();
    ASSERT_TRUE(c.SwitzerlandActive);
    ASSERT_EQ(c.GameFormLetter, QStringLiteral("S"));
    c.GamesPerTicket = 1;
    c.ContinueFlag = -1;
    c.TodayText = QStringLiteral("27.12.26");
    c.TicketFolder = QStringLiteral("00001\\");
    core::state().GenerateMode = true;
    QDir(tp.dataDir()).mkpath(QStringLiteral("00001"));
    t.TipFilePath = tickets::GetTicketFilePath(c.TicketFolder);
    tickets::OpenTipFile(c.TicketFolder, -1);
    ASSERT_TRUE(t.TipFileOpen);
    const QString saturdayPath = t.TipFilePath;
    TicketWeekRecord buffer{};
    buffer.GamesMarker = generation::kGamesMarker;
    buffer.GameCount = 1;
    g.CurrentTicketWeek = buffer;
    // The start comes from the state as it stands after OpenTipFile, so the file has to be opened
    // first.
    g.TicketWeekIndex = t.TipFirstIndex;
    core::state().RunLengthWeeks = 5;
    int32_t last = 0;
    QString week, year;
    generation::UpdateTicketWeekRecords(last, week, year, 5, 1, -1);
    rt::FileTable::instance().close(tickets::kTipFileNo);
    // The call also writes the Wednesday file, but path, form letter and run length must
    // afterwards be those of the Saturday ticket again.
    EXPECT_EQ(t.TipFilePath, saturdayPath);
    EXPECT_EQ(c.GameFormLetter, QStringLiteral("S"));
    EXPECT_EQ(core::state().RunLengthWeeks, 5);

    // The week records of a tip file from record 3 on: their texts and run lengths.
    const auto weeks = [&](const QString& name) {
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a lambda that returns a
        // value. If the file does not open, the list is empty and the comparison fails as well.
        QFile f(tp.dataDir() + QStringLiteral("/00001/") + name);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(name);
        const QByteArray bytes = f.readAll();
        QStringList out;
        // Record 3 begins at byte 2 * 320 = 640. A rest shorter than a whole record is ignored.
        for (qsizetype at = 2 * 320; at + 320 <= bytes.size(); at += 320) {
            TicketWeekRecord r{};
            std::memcpy(&r, bytes.constData() + at, 320);
            // Gives for example "10/26 3"; the length reads 0 where the run marker is not set.
            out << QString::fromLatin1(r.WeekText, 2) + QLatin1Char('/') +
                       QString::fromLatin1(r.YearText, 2) + QLatin1Char(' ') +
                       QString::number(r.RunMarker == 12345 ? r.RunWeeks : 0);
        }
        return out;
    };
    const QString saturday = saturdayPath.section(QLatin1Char('\\'), -1);
    QString wednesday = saturday;
    // The fifth character from the end is the last one before a three-letter extension, such as
    // the final S in LO49STDS.GER. The two files differ in this letter.
    wednesday[wednesday.size() - 5] = QLatin1Char('M');
    // Each record has the share of its own file as run length, 3 or 2, and not the 5 weeks of the
    // whole run.
    EXPECT_EQ(weeks(saturday), (QStringList{"10/26 3", "11/26 3", "12/26 3"}));
    EXPECT_EQ(weeks(wednesday), (QStringList{"11/26 2", "12/26 2"}));
}

}  // namespace
}  // namespace numaris::test
