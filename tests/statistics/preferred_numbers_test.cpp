// The preferred order: the SEQ file, its checks and message, the rank-sum bounds.
#include "statistics/preferred_numbers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <random>

#include "core/game.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "platform/setting_keys.h"
#include "runtime/data_paths.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;

namespace {

// Gives each test a selected game with a known PAR path. Tests put bytes into the SEQ file with
// write() or leave it out, then call read() and look at the flag, the messages and whether the
// file still exists.
class PreferredNumbers : public ::testing::Test {
  protected:
    test::TestPlatform tp;
    void SetUp() override {
        test::enterCountry(10);
        core::SelectGameForm(1, 1);
        // The SEQ name is derived from ParFilePath, so the path has to be set again whenever a
        // test changes the game; otherwise seqPath() would still point to the file of the game
        // before.
        tickets::state().ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
    }
    static QString seqPath() { return rt::resolvePath(statistics::preferredSequenceName()); }
    // Builds a descending order as 16-bit values, low byte first. For 49, element 0 is 0, element
    // 1 is 49 and element 49 is 1, together 100 bytes. zeroAt puts a 0 in one place to make the
    // order unusable; the default -1 matches no place.
    static QByteArray orderBytes(int highest, int zeroAt = -1) {
        QByteArray b;
        for (int i = 0; i <= highest; ++i) {
            const int v = i == zeroAt ? 0 : highest + 1 - (i == 0 ? highest + 1 : i);
            b += char(v & 0xff);
            b += char(v >> 8);
        }
        return b;
    }
    // The local QFile closes when the function returns, so the bytes are on disk before read()
    // opens the file. A failed ASSERT leaves only this helper, not the test that called it.
    static void write(const QByteArray& bytes) {
        QFile f(seqPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The second argument chooses the direction: -1 loads the file, while 0, used further down,
    // writes the order held in memory. The result is taken from the shared flag, because the load
    // itself reports through state.
    static bool read() {
        int16_t fileNumber = 0;
        statistics::LoadPreferredSequence(fileNumber, -1);
        return core::state().PreferredOrderValid;
    }
};

// Only the last part of the path may change. The folders PARTNER and par contain the same letters
// and have to stay as they are.
TEST_F(PreferredNumbers, TheNameReplacesParInTheBareNameOnly) {
    EXPECT_EQ(statistics::preferredSequenceName(), "LO49SEQS.GER");
    tickets::state().ParFilePath = QStringLiteral("PARTNER\\LO49PARS.GER");
    EXPECT_EQ(statistics::preferredSequenceName(), "PARTNER\\LO49SEQS.GER");
    tickets::state().ParFilePath = QStringLiteral("/home/par/LO49PARS.GER");
    EXPECT_EQ(statistics::preferredSequenceName(), "/home/par/LO49SEQS.GER");
}

TEST_F(PreferredNumbers, WritesOneBlockOfTheGamesSize) {
    for (const int country : {10, 17}) {
        SCOPED_TRACE(country);
        test::enterCountry(static_cast<int16_t>(country));
        core::SelectGameForm(1, 1);
        tickets::state().ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
        const int n = core::state().HighestNumber;
        auto& order = statistics::analysisState().PreferredOrder;
        order.assign(static_cast<size_t>(n) + 1, 0);
        for (int i = 1; i <= n; ++i) order[static_cast<size_t>(i)] = static_cast<int16_t>(n + 1 - i);
        int16_t fileNumber = 0;
        statistics::LoadPreferredSequence(fileNumber, 0);
        EXPECT_GT(fileNumber, 0);
        QFile f(seqPath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Two bytes for each element including element 0: 2 * 50 = 100 for 49 numbers, 2 * 46 = 92
        // for 45.
        EXPECT_EQ(f.size(), country == 10 ? 100 : 92);
        EXPECT_EQ(f.readAll(), orderBytes(n));
        EXPECT_TRUE(core::state().PreferredOrderValid);
        // order refers to the live vector. Emptying it first proves that the values checked next
        // came from the file and were not left over from the write.
        order.assign(order.size(), 0);
        EXPECT_TRUE(read());
        EXPECT_EQ(order[1], n);
    }
}

TEST_F(PreferredNumbers, RankSumBounds) {
    write(orderBytes(49));
    ASSERT_TRUE(read());
    const auto& a = statistics::analysisState();
    // The bounds are the sums of the seven or six largest and smallest ranks: 49 + 48 + ... + 43 =
    // 322 and 1 + ... + 7 = 28 with the Zusatzzahl, 49 + ... + 44 = 279 and 1 + ... + 6 = 21
    // without it.
    EXPECT_EQ(a.MaxRankSumZz, 322);
    EXPECT_EQ(a.MinRankSumZz, 28);
    EXPECT_EQ(a.MaxRankSum, 279);
    EXPECT_EQ(a.MinRankSum, 21);
}

TEST_F(PreferredNumbers, AnUnusableFileIsDeletedAndReported) {
    QByteArray outside = orderBytes(49);
    // Replaces the low byte of element 30, which was 20. The high byte is 0 already, so the
    // element becomes 50, one above the highest number.
    outside[2 * 30] = char(50);
    const struct {
        QByteArray bytes;
        bool present;
        const char* what;
    } cases[] = {
        {orderBytes(49, 1), true, "a 0 in place 1"},
        {orderBytes(49, 49), true, "a 0 in place 49"},
        {outside, true, "a number above 49"},
        {QByteArray(), true, "an empty file"},
        {orderBytes(49).left(60), true, "a short file"},
        {QByteArray(), false, "no file"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        QFile::remove(seqPath());
        // Each case as on a game whose missing order has not been told yet.
        tp.settings().setValue(platform::keys::preferredOrderNoticeShown(QStringLiteral("LO49SEQS.GER")),
                               false);
        if (k.present) write(k.bytes);
        // Starts from true, so that the false expected from read() shows that the load itself
        // cleared the flag.
        core::state().PreferredOrderValid = true;
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                       QStringLiteral("noch nicht verfügbar oder korrumpiert"), 0);
        EXPECT_FALSE(read());
        EXPECT_TRUE(tp.interaction().allConsumed());
        EXPECT_EQ(tp.interaction().asked().back().lines.size(), 10);
        EXPECT_FALSE(QFile::exists(seqPath()));
        EXPECT_EQ(core::state().ContinueFlag, -1);
    }
    // A 0 in element 0 is not checked.
    write(orderBytes(49, 0));
    EXPECT_TRUE(read());
}

// A game without a computed order is told so once, also across a restart; a broken file is told again.
TEST_F(PreferredNumbers, AMissingOrderIsToldOnlyOnce) {
    QFile::remove(seqPath());
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("noch nicht verfügbar"), 0);
    EXPECT_FALSE(read());
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(read()) << "the next opening: no notice";
    // A restart keeps the settings.
    numaris::resetAllState();
    numaris::installSlots();
    test::enterCountry(10);
    core::SelectGameForm(1, 1);
    tickets::state().ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
    EXPECT_FALSE(read());
    // Another game has not been told yet.
    test::enterCountry(17);
    core::SelectGameForm(1, 1);
    // The mark for a told notice is kept under the SEQ file name. The other game has another name,
    // so its notice is still due.
    tickets::state().ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("noch nicht verfügbar"), 0);
    EXPECT_FALSE(read());
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // A broken file of the first game is reported, and deleted.
    test::enterCountry(10);
    core::SelectGameForm(1, 1);
    tickets::state().ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
    // A 0 in place 7 makes the file present but unusable. The mark for the missing order must not
    // silence this case.
    write(orderBytes(49, 7));
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("korrumpiert"), 0);
    EXPECT_FALSE(read());
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(QFile::exists(seqPath()));
    EXPECT_FALSE(read()) << "then missing, which was told";
    // A computed order is read without a word.
    write(orderBytes(49));
    EXPECT_TRUE(read());
}

TEST_F(PreferredNumbers, NoMessageAndNoDeletionDuringTheHtmlExport) {
    // The export runs without questions: no message is scripted here, and the broken file has to
    // remain, unlike in the ordinary case where it is deleted.
    core::state().HtmlExportCommand = true;
    write(orderBytes(49, 5));
    EXPECT_FALSE(read());
    EXPECT_TRUE(QFile::exists(seqPath()));
    QFile::remove(seqPath());
    EXPECT_FALSE(read());
    EXPECT_FALSE(QFile::exists(seqPath())) << "a missing file is not created";
}

TEST_F(PreferredNumbers, TheExtraButtonRunsThePreferredNumberCalculation) {
    core::state().CommandId = 4001;
    core::state().CommandTitle = QStringLiteral("Ziehungsvergleich");
    core::state().UsePreferredNumbers = true;
    core::state().DrawHistoryAvailable = core::state().PayoutHistoryAvailable = true;
    // Answer 2 is the extra button of the notice. It leads from the load into the calculation,
    // whose period dialog is scripted next.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("korrumpiert"), 2);
    // The calculation asks for its period with the two percent fields; Esc ends it.
    QStringList rangeLines;
    int16_t commandId = 0;
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [&](const platform::Prompt& p) {
        rangeLines = p.lines;
        // Recorded inside the callback, because the command is 5008 only while the calculation
        // runs; after read() the caller's 4001 and its title are back.
        commandId = core::state().CommandId;
        return platform::Reply{};
    });
    EXPECT_FALSE(read());
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(commandId, 5008);
    EXPECT_TRUE(rangeLines.contains(QString::fromUtf8("%-Anteil für Wertung 'Sehr hoch'")));
    EXPECT_EQ(core::state().CommandId, 4001);
    EXPECT_EQ(core::state().CommandTitle, QStringLiteral("Ziehungsvergleich"));
    EXPECT_EQ(core::state().ContinueFlag, -1);
}

TEST_F(PreferredNumbers, TheOrderFollowsTheMiddleAndHighShares) {
    auto& a = statistics::analysisState();
    for (int m = 1; m <= 49; ++m) {
        // The sort key is the sum of both shares, m % 7 + m. Number 48 gives 6 + 48 = 54, 47 gives
        // 5 + 47 = 52 and 49 only 0 + 49 = 49, so the largest number is not the first in the
        // order.
        a.GroupShare[m][3] = static_cast<int16_t>(m % 7);
        a.GroupShare[m][5] = static_cast<int16_t>(m);
    }
    shell::state().FilterTestMode = true;
    statistics::CalcPreferredNumbers();
    EXPECT_EQ(core::state().GapRankOrder[1], 48) << "48 % 7 + 48 = 54 is the highest key";
    EXPECT_FALSE(QFile::exists(seqPath())) << "the back-test only sorts";
    shell::state().FilterTestMode = false;
    statistics::CalcPreferredNumbers();
    EXPECT_TRUE(QFile::exists(seqPath()));
    EXPECT_EQ(a.PreferredOrder[1], 48);
    // The finished order is also placed in NumberFrequency, so after this call that vector holds
    // numbers by rank and no longer frequencies.
    EXPECT_EQ(core::state().NumberFrequency[1], 48);
    EXPECT_TRUE(core::state().PreferredOrderValid);
}

TEST_F(PreferredNumbers, FuzzedFilesReadCleanly) {
    // The fixed seed repeats the same 300 files in every run, so a round named in a failure can be
    // reproduced.
    std::mt19937 rng(123);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes;
        const int length = int(rng() % 140);
        // Two rounds in three use bytes from 0 to 49, which keeps many low bytes in the number
        // range; every third round uses all byte values.
        for (int i = 0; i < length; ++i) bytes += char(rng() % (round % 3 ? 50 : 256));
        write(bytes);
        // An independent statement of the file rule: at least 100 bytes, and elements 1 to 49 each
        // within 1 to 49. Extra bytes, element 0 and repeated numbers do not count against a file.
        // Stopping once valid is false also keeps a short array from being read past its end.
        bool valid = length >= 100;
        for (int i = 1; i <= 49 && valid; ++i) {
            // The casts to uint8_t keep bytes above 127 from turning negative before the two
            // halves are joined.
            const int v = uint8_t(bytes[2 * i]) | (uint8_t(bytes[2 * i + 1]) << 8);
            valid = v >= 1 && v <= 49;
        }
        if (!valid)
            tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("korrumpiert"), 0);
        EXPECT_EQ(read(), valid) << round;
        EXPECT_TRUE(tp.interaction().allConsumed());
    }
}

}  // namespace
