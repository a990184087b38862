/*
 * Checks that the draw and payout caches give the same data as the history files behind them,
 * whatever state the cache files are in. A test builds a TestPlatform, fills history files through
 * HistoryFixture, opens them with OpenHistoryFiles and then loads with LoadHisCache or
 * LoadQuoCache. Results land in the shared serviceState() and the command flags in state(), so the
 * order of calls matters throughout. expectMasksMatchHistory reads the records again as an
 * independent reference for the masks. Failed and interrupted writes come from a hook in the
 * record layer, and startAgain then plays the next program start.
 */
#include "draws/caches.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <random>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/history_files.h"
#include "draws/history_test_setup.h"
#include "draws/shipped_history.h"
#include "draws/state.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/history_fixture.h"
#include "support/test_platform.h"

using namespace numaris;
using core::state;
using draws::serviceState;

namespace {

// The masks as a plain read of every record of the open draw history gives them.
void expectMasksMatchHistory(const char* what) {
    // An ASSERT in this helper leaves only the helper, and the calling test runs on. The label in
    // what therefore goes into each message to tell which step failed.
    const auto& d = serviceState();
    const auto& c = state();
    rt::RecordFile* f = rt::FileTable::instance().file(draws::kHisFileNo);
    ASSERT_NE(f, nullptr) << what;
    const int perWeek = c.DoubleDrawGame ? 2 : 1;
    ASSERT_EQ(d.DrawMasks.size(), static_cast<size_t>(d.HisDrawCount * perWeek)) << what;
    ASSERT_EQ(d.DrawHistoryString.size(), d.HisDrawCount * perWeek * c.DrawnNumberCount) << what;
    // Records count from 1 and the first week stands in record 3, so week index w is read from
    // record w + 3. With 23 weeks that covers records 3 to 25.
    for (int32_t w = 0; w < d.HisDrawCount; ++w) {
        draws::HisRecord r{};
        f->get(w + 3, r);
        for (int k = 0; k < perWeek; ++k) {
            const uint8_t* draw = k == 0 ? r.DrawA : r.DrawB;
            uint64_t bits = 0;
            uint8_t zusatz = 0;
            uint8_t superzahl = 0;
            // A draw counts as present only with the marker 12121 and a nonzero first number.
            // Otherwise the expected mask and Zusatzzahl stay 0, which is how an empty week must
            // look in the cache.
            if (r.Marker == 12121 && draw[0] != 0) {
                // Number n sets bit n, not bit n - 1, so the draw 1 to 6 gives 0x7e and bit 0
                // stays clear.
                for (int i = 0; i < c.NumbersPerGame; ++i) bits |= uint64_t{1} << draw[i];
                if (c.DrawnNumberCount > c.NumbersPerGame) zusatz = draw[c.NumbersPerGame];
                // Both draws of a week share SuperzahlDigits: the low byte belongs to draw A, the
                // next byte to draw B. The value 2 + 256 * 9 gives 2 for A and 9 for B. The
                // remainder by 10 keeps the result within 0 to 9.
                superzahl =
                    static_cast<uint8_t>(((k == 0 ? r.SuperzahlDigits : r.SuperzahlDigits >> 8) & 0xff) % 10);
            }
            // Masks lie week by week with draw A before draw B. In a game with two draws a week,
            // week index 3 owns masks 6 and 7.
            const draws::DrawMask& m = d.DrawMasks[static_cast<size_t>(w * perWeek + k)];
            ASSERT_EQ(m.Numbers, bits) << what << ": week " << w;
            ASSERT_EQ(m.Zusatzzahl, zusatz) << what << ": week " << w;
            // For an empty draw the Superzahl is left unchecked; only numbers and Zusatzzahl must
            // be 0 there.
            if (bits) {
                ASSERT_EQ(m.Superzahl, superzahl) << what << ": week " << w;
            }
        }
    }
}

// Lotto am Samstag from week 40 of 1991 to week 10 of 1992 with a few draws, the payout history
// beside it; the current week is 5/92.
test::HistoryFixture fixture91() {
    test::enterHistoryGame(92, 5);
    // Weeks 40 to 52 of 1991 and 1 to 10 of 1992 make 23 records. Counted from 0, 91/48 is index
    // 8, 91/49 is 9 and 92/10 is 22. The fixed sizes and indexes in the tests below rest on this
    // range, so a change here shifts them all.
    test::HistoryFixture h(91, 40, 92, 10);
    h.addDraw(91, 40, {1, 2, 3, 4, 5, 6, 7});
    h.addDraw(91, 48, {10, 20, 30, 40, 45, 49, 0});  // Zusatzzahl missing
    h.addDraw(91, 49, {3, 13, 23, 33, 43, 44, 12}, 0);
    h.addDraw(92, 9, {8, 9, 17, 18, 26, 27, 35}, 7);
    h.addDraw(92, 10, {2, 11, 19, 28, 37, 46, 5}, 3);
    // The same payouts go to a week on either side of the class change: loading drops the last two
    // values for 91/45 and keeps all seven for 91/49.
    h.addPayouts(91, 45, {-1000, 2000, 300, 40, 5, 66, 77});
    h.addPayouts(91, 49, {-1000, 2000, 300, 40, 5, 66, 77});
    h.addPayouts(92, 10, {1, 2, 3, 4, 5, 6, 7});
    return h;
}

// Opening has to come first, because OpenHistoryFiles drops whatever caches were loaded. Only the
// draw cache is loaded here; tests of the payout cache call LoadQuoCache themselves.
void openWithCaches() {
    draws::OpenHistoryFiles(0);
    ASSERT_TRUE(state().DrawHistoryAvailable);
    draws::LoadHisCache();
}

// fixture91 with its files opened and the caches loaded.
test::HistoryFixture openedFixture91() {
    test::HistoryFixture h = fixture91();
    openWithCaches();
    return h;
}

// Enters a draw for the given week by setting the state WriteHisRecord works from. With draw
// false, DrawChanged is off and only LotteryDrawChanged is on, which stands for a change of the
// Superzahl with the numbers left alone.
void writeDraw(int16_t year, int16_t week, const std::array<int16_t, 6>& numbers, float superzahl,
               bool draw) {
    test::makeCurrentWeek(year, week);
    auto& d = serviceState();
    core::state().WeekInHistoryRange = true;
    core::state().SuperzahlActive = true;
    core::state().LotteryDrawChanged = true;
    d.DrawChanged = draw;
    // CurrentRow is filled from index 1. Slot 7 is the place of the Zusatzzahl and is cleared, so
    // the seventh byte of a draw written this way is 0.
    for (size_t i = 0; i < 6; ++i) state().CurrentRow[i + 1] = numbers[i];
    state().CurrentRow[7] = 0;
    d.CurrentDrawWeek.SuperzahlA = superzahl;
    draws::WriteHisRecord(-1);
}

}  // namespace

// The cache name carries a two-letter prefix, CO for draws and QO for payouts, before a name that
// varies with game and country. The path and file number are checked only after loading, since
// loading fills them in.
TEST(DrawCaches, NamesComeFromTheBareHistoryNames) {
    test::TestPlatform tp;
    test::enterHistoryGame();
    EXPECT_EQ(draws::drawCacheName(), QStringLiteral("CO49HISS.GER"));
    EXPECT_EQ(draws::payoutCacheName(), QStringLiteral("QO49QUOS.GER"));
    test::HistoryFixture h(126, 1, 126, 3);
    openWithCaches();
    EXPECT_EQ(QDir(serviceState().DrawCachePath).absolutePath(),
              test::dataPath(QStringLiteral("CO49HISS.GER")));
    EXPECT_EQ(serviceState().DrawCacheFileNumber, 15);
}

namespace {

// Counts the writes of a file through the record layer's fault seam.
struct WriteCounter {
    // The hook keeps a pointer to this counter, so the destructor has to remove it before the
    // object is gone. Returning 0 lets the write proceed, so counting doesn't disturb the code
    // under test.
    explicit WriteCounter(const QString& name) {
        rt::setWriteFaultHook([this, name](const QString& path) {
            if (QFileInfo(path).fileName() == name) ++writes;
            return 0;
        });
    }
    ~WriteCounter() { rt::setRecordFaultHook({}); }
    int writes = 0;
};

// A write stopped where the seam names the file, as a killed program stops.
struct Stopped {};
// The exception leaves straight through the code under test, so files written before this point
// keep their new content and later ones keep their old. The hook stays installed after the throw
// until startAgain removes it.
void stopAtWriteOf(const QString& name) {
    rt::setWriteFaultHook([name](const QString& path) -> int {
        if (QFileInfo(path).fileName() == name) throw Stopped{};
        return 0;
    });
}

// A new start of the program on the same files: nothing of the run before is in memory.
void startAgain() {
    // The hook goes first, or the rebuild during loading would be stopped at the same file again.
    // ForgetCaches then clears the memory, so that what is loaded afterwards can only come from
    // the files.
    rt::setRecordFaultHook({});
    draws::ForgetCaches();
    draws::OpenHistoryFiles(0);
    ASSERT_TRUE(state().DrawHistoryAvailable);
    draws::LoadHisCache();
    if (state().PayoutHistoryAvailable) draws::LoadQuoCache();
}

// Cuts the seven bytes of one week out of the loaded string: six numbers and the Zusatzzahl.
// Record 3 is offset 0, so 91/48 in record 11 begins at byte 56. This fits games with one draw a
// week.
QByteArray drawOfWeek(const test::HistoryFixture& h, int16_t year, int16_t week) {
    return serviceState().DrawHistoryString.mid(static_cast<qsizetype>(h.recordOf(year, week) - 3) * 7, 7);
}

}  // namespace

TEST(DrawCaches, TheChecksumIsFnv1a64) {
    const struct {
        const char* text;
        uint64_t sum;
    } cases[] = {
        {"", 0xcbf29ce484222325ULL}, {"a", 0xaf63dc4c8601ec8cULL}, {"foobar", 0x85944171f73967e8ULL}};
    // The length comes from strlen, so the terminating zero byte is not part of the sum.
    for (const auto& c : cases)
        EXPECT_EQ(draws::cacheChecksum(c.text, static_cast<int64_t>(std::strlen(c.text))), c.sum) << c.text;
}

// Fixes the byte layout of the stamp file, little-endian throughout: the mark NCS1 at 0, the
// number of weeks at 4, the checksum over the history at 8, the cache length at 16 and the
// checksum of the cache at 24. Both caches use the prefix KO for their stamps, and the rest of the
// name tells them apart.
TEST(DrawCaches, TheStampNamesItsHistoryAndItsCache) {
    test::TestPlatform tp;
    auto h = openedFixture91();
    const auto& d = serviceState();
    EXPECT_EQ(draws::drawCacheStampName(), QStringLiteral("KO49HISS.GER"));
    EXPECT_EQ(draws::payoutCacheStampName(), QStringLiteral("KO49QUOS.GER"));
    const QByteArray stamp = test::readFile(QStringLiteral("KO49HISS.GER"));
    ASSERT_EQ(stamp.size(), 32);
    EXPECT_EQ(stamp.left(4), QByteArray("NCS1"));
    EXPECT_EQ(qFromLittleEndian<int32_t>(stamp.constData() + 4), 23);
    EXPECT_EQ(qFromLittleEndian<int64_t>(stamp.constData() + 16), 23 * 7);
    EXPECT_EQ(qFromLittleEndian<uint64_t>(stamp.constData() + 24),
              draws::cacheChecksum(d.DrawHistoryString.constData(), d.DrawHistoryString.size()));
    // The history part covers the game's layout and records 3 .. 25 of the history.
    QByteArray layout;
    // The layout values are hashed as 8-byte integers ahead of the records, so a history read with
    // another number of weeks or another record size gets a different sum even if its bytes agree.
    for (int64_t v : {23, 28, 7, 1}) {
        char bytes[8];
        qToLittleEndian<int64_t>(v, bytes);
        layout += QByteArray(bytes, 8);
    }
    // Skips the two records before the first week: 2 * 28 = 56 bytes, then 23 * 28 = 644 bytes of
    // weeks. The layout's sum is passed on as the starting value, which makes both parts one
    // continuous checksum.
    const QByteArray records = test::readFile(h.hisName()).mid(2 * 28, 23 * 28);
    const uint64_t sum = draws::cacheChecksum(records.constData(), records.size(),
                                              draws::cacheChecksum(layout.constData(), layout.size()));
    EXPECT_EQ(qFromLittleEndian<uint64_t>(stamp.constData() + 8), sum);
}

// Takes a good cache and stamp, spoils one or both in turn, and demands that loading restores the
// draws, the cache file and the stamp to exactly the good state. Since each case ends with
// restored files, no case depends on the one before.
TEST(DrawCaches, OnlyACacheStampedForTheHistoryAsItIsIsRead) {
    test::TestPlatform tp;
    auto h = openedFixture91();
    auto& d = serviceState();
    const QString name = QStringLiteral("CO49HISS.GER");
    const QString stampName = QStringLiteral("KO49HISS.GER");
    ASSERT_EQ(d.HisDrawCount, 23);
    EXPECT_EQ(test::readFile(name), d.DrawHistoryString);
    EXPECT_EQ(d.DrawHistoryString.size(), 23 * 7);
    expectMasksMatchHistory("rebuilt");
    EXPECT_EQ(d.DrawMasks[8].Zusatzzahl, 0) << "a missing Zusatzzahl stays missing";
    EXPECT_EQ(d.DrawMasks[9].Superzahl, 0);
    EXPECT_EQ(d.DrawMasks[22].Superzahl, 3);
    EXPECT_EQ(d.PreviousDrawLength, 7);
    // The list is used from index 1, so a seven-number draw gives eight entries with an unused 0
    // in front. It holds the last draw of the history, here 92/10.
    EXPECT_EQ(d.PreviousDrawNumbers, (std::vector<int16_t>{0, 2, 11, 19, 28, 37, 46, 5}));
    const QByteArray good = d.DrawHistoryString;
    const QByteArray goodStamp = test::readFile(stampName);
    {
        // The inner scope ends the counter before the cases below write their damaged files.
        // Without this check a loader that rebuilt on every call would still satisfy the
        // comparisons that follow.
        WriteCounter counter(name);
        draws::LoadHisCache();
        EXPECT_EQ(counter.writes, 0) << "a cache that fits its stamp is read, not rebuilt";
    }
    EXPECT_EQ(d.DrawHistoryString, good);

    QByteArray oneByte = good;
    oneByte[0] = 9;
    QByteArray otherStamp = goodStamp;
    // Byte 9 lies in the history checksum at bytes 8 to 15. One flipped bit there makes the stamp
    // belong to another history while the cache length and cache checksum still fit.
    otherStamp[9] = static_cast<char>(otherStamp[9] ^ 1);
    const struct {
        const char* what;
        QByteArray cache, stamp;
        bool stampFile;
    } cases[] = {
        {"one changed byte", oneByte, goodStamp, true},
        {"a few bytes more", good + QByteArray("\x09\x09\x09", 3), goodStamp, true},
        {"one draw more", good + QByteArray(7, '\x09'), goodStamp, true},
        {"one draw less", good.left(good.size() - 7), goodStamp, true},
        {"no stamp", oneByte, {}, false},
        {"a stamp of another history", good, otherStamp, true},
        {"a stamp cut short", good, goodStamp.left(31), true},
    };
    for (const auto& c : cases) {
        test::writeFile(name, c.cache);
        if (c.stampFile)
            test::writeFile(stampName, c.stamp);
        else
            QFile::remove(test::dataPath(stampName));
        draws::LoadHisCache();
        EXPECT_EQ(d.DrawHistoryString, good) << c.what;
        EXPECT_EQ(test::readFile(name), good) << c.what << ": rebuilt at its exact length";
        EXPECT_EQ(test::readFile(stampName), goodStamp) << c.what << ": stamped again";
        expectMasksMatchHistory(c.what);
    }

    // ForceCacheRebuild takes the history even for a cache that fits.
    WriteCounter counter(name);
    // The flag is set by the caller and taken back by the caller. The single counted write shows
    // that the rebuild writes the whole cache file in one go.
    d.ForceCacheRebuild = true;
    draws::LoadHisCache();
    d.ForceCacheRebuild = false;
    EXPECT_EQ(counter.writes, 1);
}

TEST(DrawCaches, ACorrectionStoppedBeforeItsCacheIsWrittenIsNotLoadedFromTheOldCache) {
    // The correction of 91/40 (1-6) to 44-49 stops after the history record was written: before the
    // cache file, or after it before its stamp. The next start loads the history's draw.
    for (const QString& stopAt : {QStringLiteral("CO49HISS.GER"), QStringLiteral("KO49HISS.GER")}) {
        test::TestPlatform tp;
        auto h = openedFixture91();
        const QByteArray before = test::readFile(QStringLiteral("CO49HISS.GER"));
        stopAtWriteOf(stopAt);
        EXPECT_THROW(writeDraw(91, 40, {44, 45, 46, 47, 48, 49}, 0, true), Stopped);
        // Only a stop at the cache file leaves the old cache. When the stop comes at the stamp,
        // the cache has already been written.
        if (stopAt.startsWith(u'C')) {
            EXPECT_EQ(test::readFile(QStringLiteral("CO49HISS.GER")), before) << "the old cache stayed";
        }
        startAgain();
        // The bytes 0x2c to 0x31 are 44 to 49, followed by 0 for the Zusatzzahl that writeDraw
        // clears.
        EXPECT_EQ(drawOfWeek(h, 91, 40), QByteArray("\x2c\x2d\x2e\x2f\x30\x31\x00", 7))
            << stopAt.toStdString();
        expectMasksMatchHistory("after the stopped correction");
    }
}

// A cache is expendable, the history record is not: when only the cache write fails, the user gets
// a message but the command goes on. The stamp must be gone afterwards, so that the next start
// rebuilds instead of reading the old cache.
TEST(DrawCaches, AFailedCacheWriteIsReportedAndLeavesTheCacheStale) {
    test::TestPlatform tp;
    auto h = openedFixture91();
    // A nonzero result makes the write fail with an ordinary error, unlike the exception in
    // stopAtWriteOf. Only the cache file is hit, so the history record still gets written.
    rt::setWriteFaultHook([](const QString& path) {
        return QFileInfo(path).fileName() == QStringLiteral("CO49HISS.GER") ? 61 : 0;
    });
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Fehler in der Datei 'CO49HISS.GER':"), 1);
    state().ContinueFlag = -1;
    writeDraw(91, 40, {44, 45, 46, 47, 48, 49}, 0, true);
    EXPECT_EQ(state().ContinueFlag, -1) << "the correction itself was written and goes on";
    EXPECT_FALSE(QFile::exists(test::dataPath(QStringLiteral("KO49HISS.GER"))));
    EXPECT_EQ(drawOfWeek(h, 91, 40).left(1), QByteArray("\x2c")) << "the run keeps the new draw in memory";
    // Restarting also removes the write fault, which is why the rebuild can now write the cache
    // and its stamp.
    startAgain();
    EXPECT_EQ(drawOfWeek(h, 91, 40).left(1), QByteArray("\x2c"));
    EXPECT_TRUE(QFile::exists(test::dataPath(QStringLiteral("KO49HISS.GER"))));
}

TEST(DrawCaches, AStampThatIsAFolderNeverPassesAndIsReported) {
    test::TestPlatform tp;
    // The history is built but not yet opened, because the folder must stand in the stamp's place
    // before the first load. With no readable or writable stamp, each load rebuilds from the
    // history and reports the trouble under the cache's name, hence one expected message per load.
    auto h = fixture91();
    ASSERT_TRUE(QDir(test::dataPath(QString())).mkdir(QStringLiteral("KO49HISS.GER")));
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("'CO49HISS.GER'"), 0);
    openWithCaches();
    expectMasksMatchHistory("a folder for a stamp");
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("'CO49HISS.GER'"), 0);
    draws::LoadHisCache();
    expectMasksMatchHistory("loaded again");
    EXPECT_TRUE(tp.interaction().allConsumed());
}

TEST(DrawCaches, TwoCopiesNeverLeaveACacheThatDisagreesWithTheHistory) {
    test::TestPlatform tp;
    auto h = openedFixture91();
    // Another copy corrects 91/48 in the shared history while this copy's cache is loaded ...
    h.addDraw(91, 48, {11, 12, 13, 14, 15, 16, 17});
    // ... then this copy corrects 92/9 and writes its cache, which knows nothing of 91/48.
    writeDraw(92, 9, {21, 22, 23, 24, 25, 26}, 0, true);
    // The byte 0x0a is 10, the old first number of 91/48: this run goes on with what it loaded.
    // Only the restart shows 11 to 17. Were the patched cache accepted then, the other copy's
    // correction would stay hidden.
    EXPECT_EQ(drawOfWeek(h, 91, 48).left(1), QByteArray("\x0a"));
    startAgain();
    EXPECT_EQ(drawOfWeek(h, 91, 48), QByteArray("\x0b\x0c\x0d\x0e\x0f\x10\x11", 7));
    EXPECT_EQ(drawOfWeek(h, 92, 9).left(1), QByteArray("\x15"));
    expectMasksMatchHistory("both corrections");
}

// The count is raised from 23 to 25 without adding records to the file. Reading past the last
// record must give zero bytes, so the last two draws are empty, and the previous draw, taken from
// the new last week, is eight zeros.
TEST(DrawCaches, AHistoryLongerThanItsRecordsGivesEmptyDraws) {
    test::TestPlatform tp;
    auto h = openedFixture91();
    auto& d = serviceState();
    d.HisDrawCount += 2;  // as when the week file extends the history
    draws::RebuildDrawCache();
    draws::LoadPreviousDraw();
    ASSERT_EQ(d.DrawHistoryString.size(), 25 * 7);
    EXPECT_EQ(d.DrawHistoryString.right(14), QByteArray(14, '\0'));
    EXPECT_EQ(d.DrawMasks.size(), 25u);
    EXPECT_EQ(d.DrawMasks[24].Numbers, 0u);
    EXPECT_EQ(d.PreviousDrawNumbers, std::vector<int16_t>(8, 0));
}

// Writing a draw changes the loaded string, the masks and the cache file in place rather than
// rebuilding them. The test compares all three after a change within the history, after a change
// of the Superzahl alone and after an extension.
TEST(DrawCaches, WritingADrawPatchesStringMasksAndFile) {
    test::TestPlatform tp;
    auto h = openedFixture91();
    auto& d = serviceState();
    const QString name = QStringLiteral("CO49HISS.GER");

    writeDraw(92, 5, {4, 14, 24, 34, 44, 49}, 6, true);
    expectMasksMatchHistory("a week inside the history");
    EXPECT_EQ(test::readFile(name), d.DrawHistoryString);

    // Only the Superzahl changes: the masks follow without a patch of the numbers.
    writeDraw(92, 5, {4, 14, 24, 34, 44, 49}, 8, false);
    expectMasksMatchHistory("a new Superzahl");
    EXPECT_EQ(d.DrawMasks[static_cast<size_t>(h.recordOf(92, 5) - 3)].Superzahl, 8);

    // A week after the history's end extends it; the weeks between stay empty.
    writeDraw(92, 13, {1, 2, 3, 4, 5, 49}, 1, true);
    // 92/13 is index 13 + 12 = 25, so the count grows from 23 to 26. Weeks 92/11 and 92/12 come
    // into being as empty draws, and the previous draw moves to the new end.
    EXPECT_EQ(d.HisDrawCount, 26);
    expectMasksMatchHistory("a week after the end");
    EXPECT_EQ(d.PreviousDrawNumbers, (std::vector<int16_t>{0, 1, 2, 3, 4, 5, 49, 0}));
    EXPECT_EQ(test::readFile(name), d.DrawHistoryString);
    draws::LoadHisCache();
    expectMasksMatchHistory("loaded again");
}

// Calls PatchDrawCache directly with no history file open, so the state it needs is set by hand. A
// nonzero file number marks the cache as loaded; the draw itself comes from CurrentHisRecord.
TEST(DrawCaches, ATwoDrawWeekBeyondTheStringPadsTheGap) {
    test::TestPlatform tp;
    test::enterHistoryGame();
    auto& c = state();
    auto& d = serviceState();
    c.DoubleDrawGame = true;
    c.DrawnNumberCount = 7;
    d.DrawCachePath = test::dataPath(QStringLiteral("CO49HISM.GER"));
    d.DrawCacheFileNumber = 15;
    // The string holds one week of 2 * 7 = 14 bytes. Record 6 is week index 3, which starts at
    // byte 3 * 14 = 42, so bytes 14 to 41 must be filled with zeros and the string ends at 56.
    d.DrawHistoryString = QByteArray(14, '\x01');
    d.DrawMasks.assign(2, draws::DrawMask{});
    const uint8_t a[7] = {1, 2, 3, 4, 5, 6, 7};
    const uint8_t b[7] = {11, 12, 13, 14, 15, 16, 0};
    std::memcpy(d.CurrentHisRecord.DrawA, a, 7);
    std::memcpy(d.CurrentHisRecord.DrawB, b, 7);
    d.CurrentHisRecord.Marker = 12121;
    d.CurrentHisRecord.SuperzahlDigits = 2 + 256 * 9;
    draws::PatchDrawCache(6);  // the fourth week
    ASSERT_EQ(d.DrawHistoryString.size(), 56);
    EXPECT_EQ(d.DrawHistoryString.mid(14, 28), QByteArray(28, '\0'));
    EXPECT_EQ(d.DrawHistoryString.mid(42, 7), QByteArray(reinterpret_cast<const char*>(a), 7));
    EXPECT_EQ(d.DrawHistoryString.mid(49, 7), QByteArray(reinterpret_cast<const char*>(b), 7));
    ASSERT_EQ(d.DrawMasks.size(), 8u);
    EXPECT_EQ(d.DrawMasks[6].Numbers, 0x7eu);
    EXPECT_EQ(d.DrawMasks[6].Zusatzzahl, 7);
    EXPECT_EQ(d.DrawMasks[6].Superzahl, 2);
    EXPECT_EQ(d.DrawMasks[7].Zusatzzahl, 0);
    EXPECT_EQ(d.DrawMasks[7].Superzahl, 9);
    EXPECT_EQ(d.PreviousDrawLength, 14);
    // Counted from 1, draw A fills entries 1 to 7 and draw B starts at entry 8, so the first
    // number of B, 11, stands there.
    EXPECT_EQ(d.PreviousDrawNumbers[8], 11);
    EXPECT_EQ(test::readFile(QStringLiteral("CO49HISM.GER")), d.DrawHistoryString);
}

// Follows the payout cache from its first build through damage and patches to a forced rebuild. A
// week is seven 32-bit payouts, 28 bytes, and the file holds the vector's memory as it is.
TEST(PayoutCache, BuildReadPatchAndTheClassChangeOf1991) {
    test::TestPlatform tp;
    auto h = openedFixture91();
    auto& d = serviceState();
    ASSERT_TRUE(state().PayoutHistoryAvailable);
    draws::LoadQuoCache();
    const QString name = QStringLiteral("QO49QUOS.GER");
    ASSERT_EQ(d.QuoCount, 23);
    ASSERT_EQ(d.PayoutHistory.size(), 23u * 7);
    EXPECT_EQ(d.PayoutCacheFileNumber, 16);
    // Reads PayoutHistory anew on each call, so it stays right after a write has made the vector
    // grow.
    const auto week = [&](int16_t year, int16_t w) {
        const size_t at = static_cast<size_t>(h.recordOf(year, w) - 3) * 7;
        return std::vector<int32_t>(d.PayoutHistory.begin() + static_cast<qsizetype>(at),
                                    d.PayoutHistory.begin() + static_cast<qsizetype>(at + 7));
    };
    EXPECT_EQ(week(91, 45), (std::vector<int32_t>{-1000, 2000, 300, 40, 5, 0, 0}))
        << "before the class change";
    EXPECT_EQ(week(91, 49), (std::vector<int32_t>{-1000, 2000, 300, 40, 5, 66, 77}));
    EXPECT_EQ(week(91, 50), std::vector<int32_t>(7, 0));
    const QByteArray file = test::readFile(name);
    ASSERT_EQ(file.size(), 23 * 28);
    EXPECT_EQ(std::memcmp(file.constData(), d.PayoutHistory.data(), static_cast<size_t>(file.size())), 0);

    // A cache that fits its stamp is read as it is; a changed byte, or one set more, is rebuilt.
    {
        WriteCounter counter(name);
        draws::LoadQuoCache();
        EXPECT_EQ(counter.writes, 0);
    }
    QByteArray changed = file;
    // No payouts were entered for 91/40, so its first value is 0 and the changed byte would show
    // as a nonzero payout. The second damaged file carries 28 bytes more, one whole week of zeros.
    changed[0] = 1;
    for (const QByteArray& damaged : {changed, file + QByteArray(28, '\0')}) {
        test::writeFile(name, damaged);
        draws::LoadQuoCache();
        EXPECT_EQ(d.PayoutHistory[0], 0);
        EXPECT_EQ(test::readFile(name), file);
    }

    // Payouts written for a week: inside the history, before the class change, and after the end.
    const auto writePayouts = [&](int16_t year, int16_t w, const std::array<int32_t, 7>& p) {
        test::makeCurrentWeek(year, w);
        core::state().WeekInHistoryRange = true;
        d.PayoutsChanged = true;
        std::copy(p.begin(), p.end(), std::begin(d.CurrentDrawWeek.PayoutsA));
        d.CurrentDrawWeek.PayoutMarker = 12121;
        draws::UpdateQuoHeader();
    };
    writePayouts(92, 5, {-5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(week(92, 5), (std::vector<int32_t>{-5, 6, 7, 8, 9, 10, 11}));
    // A patch has to drop the last two classes for weeks before the class change just as loading
    // does. Otherwise the patched cache and a rebuilt one would differ for 91/46.
    writePayouts(91, 46, {-5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(week(91, 46), (std::vector<int32_t>{-5, 6, 7, 8, 9, 0, 0})) << "as the rebuild gives it";
    // 92/12 is index 24, so the count becomes 25 and the skipped week 92/11 is filled with zeros.
    writePayouts(92, 12, {1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(d.QuoCount, 25);
    EXPECT_EQ(d.PayoutHistory.size(), 25u * 7);
    EXPECT_EQ(week(92, 11), std::vector<int32_t>(7, 0));
    EXPECT_EQ(week(92, 12), std::vector<int32_t>(7, 1));
    // The same vector is compared twice: first with the patched file read back, then with a
    // rebuild from the history. Together they show that patching and rebuilding agree.
    const std::vector<int32_t> patched = d.PayoutHistory;
    draws::LoadQuoCache();
    EXPECT_EQ(d.PayoutHistory, patched) << "the patched file reads back";
    d.ForceCacheRebuild = true;
    draws::LoadQuoCache();
    EXPECT_EQ(d.PayoutHistory, patched) << "and equals a rebuild";
}

// A folder under the cache's name makes the write fail again and again. The attempt has to come to
// an end with false, leave the folder in place and keep the payouts in memory, without cancelling
// the command.
TEST(PayoutCache, AWriteThatKeepsFailingEnds) {
    test::TestPlatform tp;
    auto h = openedFixture91();
    ASSERT_TRUE(QDir(test::dataPath(QString())).mkdir(QStringLiteral("QO49QUOS.GER")));
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("'QO49QUOS.GER'"), 0);
    draws::LoadQuoCache();  // rebuilt; the cache cannot be written
    auto& d = serviceState();
    EXPECT_EQ(d.PayoutHistory.size(), 23u * 7);
    EXPECT_FALSE(draws::TransferPayoutCache(d.PayoutCachePath, d.PayoutHistory, 16, false));
    EXPECT_TRUE(QFileInfo(d.PayoutCachePath).isDir());
    EXPECT_EQ(state().ContinueFlag, -1);
}

TEST(PayoutCache, AStoppedOrFailedPayoutWriteIsNotLoadedFromTheOldCache) {
    const auto writePayouts = [](int16_t year, int16_t w, int32_t first) {
        test::makeCurrentWeek(year, w);
        core::state().WeekInHistoryRange = true;
        auto& d = serviceState();
        d.PayoutsChanged = true;
        // Only the first payout carries the test's value; the others are filled with 5.
        std::fill(std::begin(d.CurrentDrawWeek.PayoutsA), std::end(d.CurrentDrawWeek.PayoutsA), 5);
        d.CurrentDrawWeek.PayoutsA[0] = first;
        d.CurrentDrawWeek.PayoutMarker = 12121;
        draws::UpdateQuoHeader();
    };
    const auto firstPayout = [](const test::HistoryFixture& h, int16_t year, int16_t w) {
        return serviceState().PayoutHistory[static_cast<size_t>(h.recordOf(year, w) - 3) * 7];
    };
    // Stopped before the cache or before its stamp.
    for (const QString& stopAt : {QStringLiteral("QO49QUOS.GER"), QStringLiteral("KO49QUOS.GER")}) {
        test::TestPlatform tp;
        auto h = openedFixture91();
        draws::LoadQuoCache();
        stopAtWriteOf(stopAt);
        EXPECT_THROW(writePayouts(91, 49, -777), Stopped);
        startAgain();
        EXPECT_EQ(firstPayout(h, 91, 49), -777) << stopAt.toStdString();
    }
    // A failed write is reported, and so is another copy's payout under this copy's cache.
    test::TestPlatform tp;
    auto h = openedFixture91();
    draws::LoadQuoCache();
    rt::setWriteFaultHook([](const QString& path) {
        return QFileInfo(path).fileName() == QStringLiteral("QO49QUOS.GER") ? 61 : 0;
    });
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("'QO49QUOS.GER'"), 0);
    writePayouts(91, 49, -777);
    EXPECT_FALSE(QFile::exists(test::dataPath(QStringLiteral("KO49QUOS.GER"))));
    startAgain();
    EXPECT_EQ(firstPayout(h, 91, 49), -777);
    // The fixture writes 91/45 behind the loaded cache, as another copy of the program would. The
    // following write of 92/5 patches a cache that lacks it, and the restart has to find both
    // values.
    h.addPayouts(91, 45, {-3, 3, 3, 3, 3, 3, 3});
    writePayouts(92, 5, 55);
    startAgain();
    EXPECT_EQ(firstPayout(h, 91, 45), -3);
    EXPECT_EQ(firstPayout(h, 92, 5), 55);
}

// With no payout weeks LoadQuoCache returns early and leaves the file number, the vector and
// ContinueFlag alone. SizePayoutHistory treats the same case as a reason to cancel and sets
// ContinueFlag to 0.
TEST(PayoutCache, NoPayoutWeeksLoadNothing) {
    test::TestPlatform tp;
    test::enterHistoryGame();
    auto& d = serviceState();
    d.QuoCount = 0;
    state().ContinueFlag = -1;
    draws::LoadQuoCache();
    EXPECT_EQ(state().ContinueFlag, -1);
    EXPECT_EQ(d.PayoutCacheFileNumber, 0);
    EXPECT_TRUE(d.PayoutHistory.empty());
    draws::SizePayoutHistory();
    EXPECT_EQ(state().ContinueFlag, 0);
}

TEST(DrawCaches, DataBasisText) {
    test::TestPlatform tp;
    test::enterHistoryGame();
    auto& c = state();
    auto& d = serviceState();
    QString text;
    c.PeriodFromText = QStringLiteral("1/75");
    c.PeriodToText = QStringLiteral("8/97");
    // The number of draws is counted from first to last inclusive and printed with a dot for
    // thousands. With two draws a week the weeks 10 to 19 give 10 * 2 = 20.
    draws::GetDataBasisText(text, 1, 1143);
    EXPECT_EQ(text, QStringLiteral("Basis: 1.143 Ziehungen von 1/75 bis 8/97"));
    // With an empty start text the function falls back to the first and last week of the history,
    // and it also stores the end text in PeriodToText.
    c.PeriodFromText.clear();
    d.HisFirstWeekText = QStringLiteral("41/55");
    d.HisLastWeekText = QStringLiteral("34/26");
    c.DoubleDrawGame = true;
    draws::GetDataBasisText(text, 10, 19);
    EXPECT_EQ(text, QStringLiteral("Basis: 20 Ziehungen von 41/55 bis 34/26"));
    EXPECT_EQ(c.PeriodToText, QStringLiteral("34/26"));
}

TEST(DrawCaches, TheShippedHistoriesGiveTheirMasks) {
    test::TestPlatform tp;
    ASSERT_TRUE(draws::InstallShippedHistories());
    // The shipped games come without a preferred order: each opening says so.
    for (int game = 0; game < 2; ++game)
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("korrumpiert"), 0);
    // Years count from 1900, so 126 with week 34 is week 34 of 2026.
    test::enterHistoryGame(126, 34);
    openWithCaches();
    auto& d = serviceState();
    ASSERT_EQ(d.DrawMasks.size(), 3698u);
    expectMasksMatchHistory("Lotto am Samstag");
    // This refers into DrawMasks. It is read before writeDraw appends a week, because growth may
    // move the elements; afterwards back() is called again.
    const draws::DrawMask& last = d.DrawMasks.back();
    uint64_t bits = 0;
    for (int n : {7, 16, 22, 28, 30, 31}) bits |= uint64_t{1} << n;
    EXPECT_EQ(last.Numbers, bits);
    EXPECT_EQ(last.Superzahl, 4);
    EXPECT_EQ(last.Zusatzzahl, 0);
    writeDraw(126, 35, {1, 2, 3, 4, 5, 6}, 0, true);
    expectMasksMatchHistory("Lotto am Samstag after a new week");
    EXPECT_EQ(d.DrawMasks.back().Numbers, 0x7eu);

    // The first game's files are closed before country and game change, so that the second opening
    // starts on its own files.
    rt::FileTable::instance().closeAll();
    test::enterCountry(17);
    core::SelectGameForm(1, 1);
    test::makeCurrentWeek(126, 33);
    EXPECT_EQ(draws::drawCacheName(), QStringLiteral("CO45HISS.AUS"));
    openWithCaches();
    EXPECT_EQ(d.DrawMasks.size(), 2085u);
    expectMasksMatchHistory("Österreich");
    EXPECT_EQ(d.DrawMasks.front().Zusatzzahl, 12);
}

// Feeds 300 rounds of random bytes to both caches and stamps. The fixed seed makes the rounds
// repeatable, so a failing one can be run again.
TEST(DrawCaches, GarbageCachesNeverBreakTheLoads) {
    test::TestPlatform tp;
    auto h = openedFixture91();
    ASSERT_TRUE(state().PayoutHistoryAvailable);
    auto& d = serviceState();
    const QByteArray good = d.DrawHistoryString;
    std::mt19937 random(27);
    for (int round = 0; round < 300; ++round) {
        const int length = static_cast<int>(random() % 400);
        QByteArray bytes(length, '\0');
        for (char& b : bytes) b = static_cast<char>(random());
        test::writeFile(QStringLiteral("CO49HISS.GER"), bytes);
        test::writeFile(QStringLiteral("QO49QUOS.GER"), bytes + bytes + bytes);
        // Stamps of garbage, or of a good cache's length, never make garbage pass.
        test::writeFile(QStringLiteral("KO49HISS.GER"), bytes.left(32));
        // The right mark in front gets this stamp past a check of its first four bytes, so that
        // the later fields have to reject it.
        test::writeFile(QStringLiteral("KO49QUOS.GER"), "NCS1" + bytes.mid(4, 28));
        draws::LoadHisCache();
        ASSERT_EQ(d.DrawHistoryString, good);
        ASSERT_EQ(d.DrawMasks.size(), 23u);
        for (const draws::DrawMask& m : d.DrawMasks) {
            // 2^50 - 2 has bits 1 to 49 set. A stray bit 0, as from a number 0, fails the test
            // just like a bit above 49.
            ASSERT_EQ(m.Numbers & ~((uint64_t{1} << 50) - 2), 0u) << "only numbers 1..49";
            ASSERT_LE(m.Zusatzzahl, 49);
            ASSERT_LE(m.Superzahl, 9);
        }
        draws::LoadQuoCache();
        ASSERT_EQ(d.PayoutHistory.size(), 23u * 7);
    }
}

// A cache that isn't loaded can't be patched, so a write to the history removes its file instead.
// File number 0 is the sign of a cache not loaded; 15 and 16 stand there after loading.
TEST(DrawCaches, ACacheNotLoadedIsNeverPatchedAndGoesWhenItsHistoryChanges) {
    test::TestPlatform tp;
    auto h = openedFixture91();
    draws::LoadQuoCache();
    auto& d = serviceState();
    ASSERT_EQ(d.PayoutCacheFileNumber, 16);
    // Opened again without caches (as after sharing numbers with a same-day game): nothing is
    // loaded, so nothing of before can be patched or read.
    draws::OpenHistoryFiles(0);
    EXPECT_EQ(d.DrawCacheFileNumber, 0);
    EXPECT_EQ(d.PayoutCacheFileNumber, 0);
    EXPECT_FALSE(d.DrawCacheOpen);
    EXPECT_TRUE(d.DrawMasks.empty());
    EXPECT_TRUE(d.PayoutHistory.empty());
    const QByteArray payouts = test::readFile(QStringLiteral("QO49QUOS.GER"));
    ASSERT_FALSE(payouts.isEmpty());

    // A payout or a draw written meanwhile removes the cache; the next load rebuilds it with them.
    test::makeCurrentWeek(92, 5);
    core::state().WeekInHistoryRange = true;
    d.PayoutsChanged = true;
    std::fill(std::begin(d.CurrentDrawWeek.PayoutsA), std::end(d.CurrentDrawWeek.PayoutsA), 9);
    d.CurrentDrawWeek.PayoutMarker = 12121;
    draws::UpdateQuoHeader();
    EXPECT_FALSE(QFile::exists(test::dataPath(QStringLiteral("QO49QUOS.GER"))));
    writeDraw(92, 5, {4, 14, 24, 34, 44, 49}, 6, true);
    EXPECT_FALSE(QFile::exists(test::dataPath(QStringLiteral("CO49HISS.GER"))));
    draws::LoadHisCache();
    expectMasksMatchHistory("rebuilt with the new draw");
    draws::LoadQuoCache();
    EXPECT_EQ(d.PayoutHistory[static_cast<size_t>(h.recordOf(92, 5) - 3) * 7], 9);
}

// Deletion must reach the same places as writing: string, masks, payouts and both cache files. The
// first week deleted lies inside the history, the second at its end, and the third is deleted with
// no caches loaded.
TEST(DrawCaches, ADeletedDrawLeavesBothCaches) {
    test::TestPlatform tp;
    auto h = openedFixture91();
    draws::LoadQuoCache();
    auto& d = serviceState();
    // A week inside the history: its draw goes from the string, the masks and the file.
    test::makeCurrentWeek(92, 9);
    draws::DeleteHistoryWeek(false, 0, 0, false);
    const size_t week9 = static_cast<size_t>(h.recordOf(92, 9) - 3);
    EXPECT_EQ(d.DrawMasks[week9].Numbers, 0u);
    expectMasksMatchHistory("after deleting 9/92");
    EXPECT_EQ(test::readFile(QStringLiteral("CO49HISS.GER")), d.DrawHistoryString);
    // The last week: its payouts go too.
    test::makeCurrentWeek(92, 10);
    draws::DeleteHistoryWeek(true, 8, 92, false);
    const size_t week10 = static_cast<size_t>(h.recordOf(92, 10) - 3);
    EXPECT_EQ(d.DrawMasks[week10].Numbers, 0u);
    // Seven zeros among the week's seven entries means that none of its payouts survived.
    EXPECT_EQ(std::count(d.PayoutHistory.begin() + static_cast<qsizetype>(week10 * 7),
                         d.PayoutHistory.begin() + static_cast<qsizetype>(week10 * 7 + 7), 0),
              7);
    const QByteArray file = test::readFile(QStringLiteral("QO49QUOS.GER"));
    ASSERT_EQ(file.size(), static_cast<qsizetype>(d.PayoutHistory.size() * 4));
    EXPECT_EQ(std::memcmp(file.constData(), d.PayoutHistory.data(), static_cast<size_t>(file.size())), 0);
    // Without loaded caches the files go, so that the next load rebuilds them.
    draws::OpenHistoryFiles(0);
    test::makeCurrentWeek(92, 8);
    // 92/8 has no draw in the fixture, so one is added first to give the deletion something to
    // remove.
    h.addDraw(92, 8, {1, 2, 3, 4, 5, 6, 7});
    draws::DeleteHistoryWeek(false, 0, 0, false);
    EXPECT_FALSE(QFile::exists(test::dataPath(QStringLiteral("CO49HISS.GER"))));
}
