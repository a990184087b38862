/*
 * Checks the text lines that the draws code builds for its AKTDATA files and the way it appends
 * them. AktDataFileName and AktDataLine are tested as plain strings, aktDataPosition as a
 * calculation on bytes, and AppendAktData by reading back the file it leaves on disk. The fixture
 * puts one known draw week into the shared state, and the tests change that state before calling
 * the draws functions, which read it rather than taking the values as arguments. The first
 * argument picks the kind of line: 1 payouts, 2 drawn numbers, 3 and 4 the extra lotteries.
 */
#include "draws/akt_data.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <random>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/history_test_setup.h"
#include "draws/state.h"
#include "runtime/data_paths.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"

using namespace numaris;

namespace {

// GoogleTest builds a new fixture for each test, so tp exists before SetUp runs. The core and
// service states are reached through functions and lie outside the fixture, which is why SetUp
// assigns the week afresh.
class AktData : public ::testing::Test {
  protected:
    void SetUp() override {
        test::enterHistoryGame(97, 15);
        core::state().DeveloperMode = true;
        core::state().DrawPresent = true;
        auto& w = draws::serviceState().CurrentDrawWeek;
        // Clears the whole record first, so that payouts or markers from another test cannot show
        // up in a line. The numbers and their marker have to follow this reset.
        w = draws::DrawWeekRecord{};
        const int16_t draw[7] = {5, 12, 17, 23, 31, 44, 8};
        std::copy(std::begin(draw), std::end(draw), w.DrawA);
        w.DrawMarker = draws::kDrawMarker;
    }
    static QString folder() { return rt::dataFolder() + QStringLiteral("/AKTDATA"); }
    static QByteArray fileBytes(const QString& name) {
        QFile f(folder() + u'/' + name);
        // The placeholder keeps a file that could not be opened apart from an empty one in the
        // failure output.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Replaces any earlier content. The QFile closes on return, so the bytes are on disk before
    // the code under test opens the file. A failed ASSERT leaves only this helper, not the calling
    // test.
    static void putFile(const QString& name, const QByteArray& bytes) {
        QDir().mkpath(folder());
        QFile f(folder() + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(AktData, DrawLineOfASaturdayWeekAsTheExampleShowsIt) {
    EXPECT_EQ(draws::AktDataFileName(2, 1), QStringLiteral("SA49HISS.GER"));
    const QString line = draws::AktDataLine(2, 1);
    // The draw number counts from the history's first week; the example's figure is 2154.
    const int16_t startWeek = 42, startYear = 55;
    // Both weeks are counted from the same base year, so their difference is a true distance; the
    // + 1 makes the first week number 1 instead of 0.
    const int32_t number =
        core::GetAbsWeek(97, startYear, 15) - core::GetAbsWeek(startYear, startYear, startWeek) + 1;
    EXPECT_EQ(line, QStringLiteral("1997,15,%1,12.04.97, 5,12,17,23,31,44, 8").arg(number, 4));
    draws::AppendAktData(2);
    // The line end comes from the append step; the string from AktDataLine has none.
    EXPECT_EQ(fileBytes(QStringLiteral("SA49HISS.GER")),
              "1997,15," + QByteArray::number(number) + ",12.04.97, 5,12,17,23,31,44, 8\r\n");
}

TEST_F(AktData, AWeekOf2026WritesItsFullYear) {
    test::makeCurrentWeek(126, 3);
    // Years are held as an offset from 1900, so 126 must give 2026 and not 26 or 19126. The week
    // is padded to two places, while the date keeps a two-digit year.
    EXPECT_TRUE(draws::AktDataLine(2, 1).startsWith(QStringLiteral("2026, 3,")));
    EXPECT_TRUE(draws::AktDataLine(2, 1).contains(QStringLiteral(",17.01.26,")));
}

TEST_F(AktData, LinesGoBehindTheLastLineWhateverItEndsWith) {
    const QByteArray line = "L\r\n";
    const struct {
        const char* name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"empty", "", "L\r\n"},
        {"one control byte", "\x1a", "L\r\n"},
        {"proper end", "A,1\r\n", "A,1\r\nL\r\n"},
        {"end-of-file byte", "A,1\r\n\x1a", "A,1\r\nL\r\n"},
        {"several control bytes", "A,1\r\n\x1a\x1a\x00\x1a", "A,1\r\nL\r\n"},
        {"no line end", "1997,15,44, 8", "1997,15,44, 8\r\nL\r\n"},
        {"LF alone", "1997,15,44, 8\n", "1997,15,44, 8\r\nL\r\n"},
        {"CR alone", "A\r", "A\r\nL\r\n"},
        {"one character", "A", "A\r\nL\r\n"},
    };
    for (const auto& k : cases) {
        const draws::AktDataPosition p = draws::aktDataPosition(k.before);
        // Applies the position as a writer would: keep the bytes before offset, then add prefix
        // and the new line. Only the joined result is compared, so "A,1\r\n" may be kept whole
        // with no prefix or cut after the 1 with "\r\n" as prefix.
        QByteArray result = k.before.left(p.offset) + p.prefix + line;
        EXPECT_EQ(result, k.after) << k.name;
    }
}

TEST_F(AktData, AppendingKeepsEveryLineWholeAndNeverLeavesControlBytesBehind) {
    // The old line has no line end, so the first append must supply it and the second must not add
    // another.
    putFile(QStringLiteral("SA49HISS.GER"), "1996,14,2000,06.04.96, 1, 2, 3, 4, 5, 6, 7");
    draws::AppendAktData(2);
    draws::AppendAktData(2);
    const QByteArray bytes = fileBytes(QStringLiteral("SA49HISS.GER"));
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 4);  // three lines and the empty rest after the last LF
    EXPECT_EQ(lines[0], "1996,14,2000,06.04.96, 1, 2, 3, 4, 5, 6, 7\r");
    EXPECT_EQ(lines[1], lines[2]);
    EXPECT_TRUE(lines[1].endsWith(", 5,12,17,23,31,44, 8\r"));
    EXPECT_TRUE(lines[3].isEmpty());
}

TEST_F(AktData, LongFilesAreReadFromTheirEnd) {
    const QByteArray line = "1997,15,2000,12.04.97, 1, 2, 3, 4, 5, 6, 7\r\n";
    // 300 lines of 44 bytes make 13200 bytes.
    const QByteArray body = line.repeated(300);  // well over one read chunk
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {{"many lines", body},
                 {"many control bytes", body + QByteArray(10000, '\x1a')},
                 {"text then control bytes", "X" + QByteArray(9000, '\0')}};
    for (const auto& k : cases) {
        putFile(QStringLiteral("SA49HISS.GER"), k.content);
        draws::AppendAktData(2);
        const QByteArray bytes = fileBytes(QStringLiteral("SA49HISS.GER"));
        // Finds the last text byte, taking everything below 32 as control. For "X" and 9000 zero
        // bytes it stops at index 0, so only the X has to survive. The cast keeps bytes from 0x80
        // up from counting as negative where char is signed.
        qint64 last = k.content.size() - 1;
        while (last >= 0 && uint8_t(k.content[last]) < 32) --last;
        EXPECT_TRUE(bytes.startsWith(k.content.left(last + 1))) << k.name;
        EXPECT_TRUE(bytes.endsWith(", 5,12,17,23,31,44, 8\r\n")) << k.name;
        EXPECT_EQ(bytes.count('\x1a') + bytes.count('\0'), 0) << k.name;
    }
}

TEST_F(AktData, FuzzedFileEndsKeepAllTheirTextAndEndInTheNewLine) {
    // The fixed seed and the plain remainder, instead of a library distribution, give the same
    // inputs on each run.
    std::mt19937 gen(40);
    const char alphabet[] = {'A', '1', ' ', ',', '\r', '\n', '\x1a', '\0', '\t', char(0xE4)};
    for (int round = 0; round < 2000; ++round) {
        QByteArray content;
        const int n = int(gen() % 12);
        for (int i = 0; i < n; ++i) content += alphabet[gen() % sizeof alphabet];
        const draws::AktDataPosition p = draws::aktDataPosition(content);
        ASSERT_GE(p.offset, 0);
        // Checked separately because left() returns the whole array for too large a length and
        // would hide a bad offset.
        ASSERT_LE(p.offset, content.size());
        const QByteArray result = content.left(p.offset) + p.prefix + "X\r\n";
        // Every byte up to the last text byte stays; what follows the new line is nothing.
        qint64 last = content.size() - 1;
        while (last >= 0 && uint8_t(content[last]) < 32) --last;
        ASSERT_TRUE(result.startsWith(content.left(last + 1))) << content.toHex().constData();
        // With no text at all no line break is required before the new line; otherwise one must
        // separate them. "A\n\x1a" has its last text at index 0 and must end in "\r\nX\r\n".
        ASSERT_TRUE(result.endsWith(last < 0 ? QByteArray("X\r\n") : QByteArray("\r\nX\r\n")))
            << content.toHex().constData();
    }
}

TEST_F(AktData, TwoDrawGamesWriteTheirPayoutsToTheFilesOfDrawAAndB) {
    core::SelectGameForm(2, 1);
    auto& c = core::state();
    ASSERT_TRUE(c.DoubleDrawGame);
    EXPECT_EQ(draws::AktDataFileName(2, 1), QStringLiteral("MA49HISM.GER"));
    EXPECT_EQ(draws::AktDataFileName(2, 2), QStringLiteral("MB49HISM.GER"));
    auto& w = draws::serviceState().CurrentDrawWeek;
    // Payout lines depend on markers of their own, one for each draw.
    w.PayoutsAMarker = w.PayoutsBMarker = draws::kDrawMarker;
    w.PayoutsA[0] = 123456780;  // 12.345.678,00
    w.PayoutsB[0] = 55;         // 5,50
    draws::serviceState().PayoutClassCount = 2;
    draws::AppendAktData(1, 1);
    draws::AppendAktData(1, 2);
    const QByteArray a = fileBytes(QStringLiteral("MA49QUOM.GER"));
    const QByteArray b = fileBytes(QStringLiteral("MB49QUOM.GER"));
    // Amounts are stored in tenths and written with two decimals. The first class is 12 wide, so
    // 12345678.00 gets one leading blank and 5.50 gets eight.
    EXPECT_TRUE(a.contains(", 12345678.00,")) << a.constData();
    EXPECT_TRUE(b.contains(",        5.50,")) << b.constData();
    EXPECT_TRUE(b.endsWith("\r\n"));
}

TEST_F(AktData, PayoutClassesFillTheirWidths) {
    auto& w = draws::serviceState().CurrentDrawWeek;
    w.PayoutsAMarker = draws::kDrawMarker;
    // Sized to the narrowing columns: -999999.00 takes 10 of 12 places, while the last value,
    // 10.00, fills its 5 completely.
    const int32_t tenths[7] = {-9999990, 1234565, 987654, 55550, 4321, 105, 100};
    std::copy(std::begin(tenths), std::end(tenths), w.PayoutsA);
    draws::serviceState().PayoutClassCount = 7;
    // Splitting at commas works because amounts use a decimal point. Class i lies in field 5 + i.
    const QStringList fields = draws::AktDataLine(1, 1).split(u',');
    ASSERT_EQ(fields.size(), 4 + 1 + 7);
    const int widths[7] = {12, 11, 9, 8, 7, 6, 5};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(fields[5 + i].size(), widths[i]) << i << fields[5 + i].toStdString();
    EXPECT_EQ(fields[6].trimmed(), QStringLiteral("123456.50"));
    EXPECT_EQ(fields[11].trimmed(), QStringLiteral("10.00"));
}

TEST_F(AktData, LotteryLinesOnlyForTheRangesWithExtraLotteries) {
    auto& c = core::state();
    c.PlayExtraLottery1 = c.PlayExtraLottery2 = true;
    auto& d = draws::serviceState();
    d.LastEnteredSpiel77Draw = 1234567;
    d.LastEnteredSuper6Draw = 42;
    d.DrawnSuperzahl[1] = 3;
    EXPECT_EQ(draws::AktDataFileName(3, 1), QStringLiteral("SG77HISS.GER"));
    // The second number is filled with zeros to six digits, so 42 becomes 000042.
    EXPECT_EQ(draws::AktDataLine(3, 1), QStringLiteral("1997,15,1234567,000042,3"));
    d.CurrentDrawWeek.LotteryPayout = -12345675;
    EXPECT_EQ(draws::AktDataFileName(4, 1), QStringLiteral("SG77QUOS.GER"));
    const QStringList kind4 = draws::AktDataLine(4, 1).split(u',');
    ASSERT_EQ(kind4.size(), 4);
    EXPECT_EQ(kind4[2].size(), 6);
    // -12345675 tenths are -1234567.50, 11 characters set right in a field of 13.
    EXPECT_EQ(kind4[3], QStringLiteral("  -1234567.50"));

    test::enterCountry(18);  // Polen
    core::SelectGameForm(3, 1);
    ASSERT_EQ(c.NumberRange, QStringLiteral("42"));
    // Developer mode has to be on here, since without it nothing would be written for any range.
    c.DeveloperMode = true;
    draws::AppendAktData(3);
    draws::AppendAktData(4);
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty())
        << QDir(folder()).entryList(QDir::Files).join(u' ').toStdString();
}

TEST_F(AktData, NothingIsWrittenOutsideDeveloperMode) {
    core::state().DeveloperMode = false;
    draws::AppendAktData(2);
    // Even the folder must not be created, so this relies on a data folder that starts without
    // AKTDATA.
    EXPECT_FALSE(QDir(folder()).exists());
}

TEST_F(AktData, AFileThatCannotBeWrittenIsNamedAndTheEntryGoesOn) {
    // Opening a directory for writing fails, which forces the error path without touching file
    // permissions.
    QDir().mkpath(folder() + QStringLiteral("/SA49HISS.GER"));  // a folder where the file should be
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("AKTDATA\\SA49HISS.GER"), 1);
    // A preset value shows whether the failed write changes the flag that steers the entry.
    core::state().ContinueFlag = -1;
    draws::AppendAktData(2);
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(core::state().ContinueFlag, -1);
}
