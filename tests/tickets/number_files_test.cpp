/*
 * Checks the files with standard games and preferred numbers: their byte layout, their names and
 * search order, the conversion of an older format, storing and the reading of damaged content. The
 * fixture selects a game, which sets the paths in the shared state; a test then puts records on
 * disk, opens or loads them and looks at NumberFileEntries and the rows unpacked into
 * core::state(). A loaded file stays open until CloseNumberFile, whose second argument decides
 * whether it is kept (0) or deleted (-1). Mode flags in core::state() steer the readers, so they
 * have to be set before the call they are meant for.
 */
#include "tickets/number_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "core/game.h"
#include "core/state.h"
#include "generation/state.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/patterns.h"
#include "systems/state.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"
#include "tickets/tip_file.h"

using namespace numaris;
using tickets::StandardGameRecord;
using tickets::VorzugRecord;

namespace {

// A standard-game record holding `games` rows of RowWidth numbers (game k: k, k+1, ...).
StandardGameRecord standardRecord(int games, int width = 6, int16_t lock = 0) {
    StandardGameRecord r;
    std::memset(&r, 0, sizeof r);
    r.Magic = tickets::kValidMarker;
    // The marks field has 20 bytes but just 14 games. The six bytes behind them stay blank, while
    // the 14 marks are 1 or 0.
    std::memset(r.GameMarks, ' ', sizeof r.GameMarks);
    for (int k = 0; k < 14; ++k) r.GameMarks[k] = k < games ? 1 : 0;
    // Stops at the 156 bytes of the rows field: at width 12 it fills at most 13 games, as 13 * 12
    // = 156. At width 6, game 1 holds 1 to 6 and game 2 holds 2 to 7.
    for (int k = 0; k < games && (k + 1) * width <= 156; ++k)
        for (int p = 0; p < width; ++p) r.Rows[k * width + p] = static_cast<char>(k + p + 1);
    r.LockMarker = lock;
    return r;
}

VorzugRecord vorzugRecord(int marked) {
    VorzugRecord r;
    std::memset(&r, 0, sizeof r);
    r.Magic = tickets::kValidMarker;
    // Flag i stands for number i + 1, so the marked numbers are 1 to `marked`; the field has 49
    // flags.
    for (int i = 0; i < marked; ++i) r.Flags[i] = 1;
    return r;
}

class NumberFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        systems::InitPatternTables();
        test::enterTicketGame();
        useGame(1, 1);
        QDir().mkpath(test::dataPath(QStringLiteral("00001")));
    }
    // The form and type given here count from 1, but SelectGameType counts from 0. The paths are
    // fetched after both selections, because they contain the selected game; a test that changes
    // the game must come through here again.
    void useGame(int16_t form, int16_t type) {
        core::SelectGameForm(form, type);
        core::SelectGameType(static_cast<int16_t>(type - 1));
        auto& t = tickets::state();
        t.TipFilePath = tickets::GetTicketFilePath(core::state().TicketFolder);
        t.ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
    }
    void putStandard(const QString& name, const StandardGameRecord& r, int record = 1) {
        test::putRecord(name, 300, record, rt::recordToBytes(r));
    }
    // LoadStandardGames changes its scope argument to tell where it ended up: -1 for the ticket's
    // folder, 0 for the program folder. The returned value is that result and not the caller's
    // input.
    int16_t load(int16_t tries, int16_t scope = -1) {
        tickets::LoadStandardGames(tries, scope);
        return scope;
    }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(NumberFiles, RecordsAreByteExact) {
    VorzugRecord v = vorzugRecord(0);
    v.Flags[0] = 1;
    v.Flags[48] = -1;
    const QByteArray vb = rt::recordToBytes(v);
    ASSERT_EQ(vb.size(), 100);
    // 39 30 is 12345 with the low byte first, and 01 00 is the first flag as a 16-bit value.
    EXPECT_EQ(vb.mid(0, 4), QByteArray::fromHex("39300100"));
    // Two bytes of magic and 48 flags of two bytes put the last flag at offset 98, which ends the
    // record at 100.
    EXPECT_EQ(vb.mid(98, 2), QByteArray::fromHex("ffff"));

    StandardGameRecord r = standardRecord(1);
    r.ExtraFlagsMarker = 255;
    r.ExtraFlags = 0x81;
    r.LockMarker = 12121;
    r.LotteryNumber = 1234567.0f;
    r.StakeFactorMarker = 255;
    r.StakeFactor = 3;
    r.RunMarker = 12345;
    r.RunWeeks = 10;
    r.NextPrintMarker = 12345;
    r.NextPrint = 600;
    const QByteArray b = rt::recordToBytes(r);
    ASSERT_EQ(b.size(), 300);
    EXPECT_EQ(b.mid(0, 3), QByteArray::fromHex("393001"));
    // The rows begin at 22, after 2 bytes of magic and 20 of marks.
    EXPECT_EQ(b.mid(22, 6), QByteArray::fromHex("010203040506"));
    // 22 + 156 = 178: the extra marker 255, the flags 0x81, then the lock 12121, which is 0x2f59
    // stored as 59 2f.
    EXPECT_EQ(b.mid(178, 4), QByteArray::fromHex("ff81592f"));
    float f = 0;
    // Copied bytewise, since offset 182 is no multiple of 4 and can't simply be read as a float.
    std::memcpy(&f, b.constData() + 182, 4);
    EXPECT_EQ(f, 1234567.0f);
    // Stake marker and factor, then two pairs of marker and value: 0a 00 is 10 weeks and 58 02 is
    // 600.
    EXPECT_EQ(b.mid(218, 10), QByteArray::fromHex("ff0339300a0039305802"));
}

TEST_F(NumberFiles, NamesByLetterAndScope) {
    auto& t = tickets::state();
    struct Case {
        bool preferred;
        int16_t type;
        int16_t scope;
        bool stateNames;
        const char* want;
    } cases[] = {
        {true, 1, -1, false, "00001\\LV49PARS.GER"},  {true, 1, 0, false, "LV49PARS.GER"},
        {false, 2, -1, false, "00001\\LD49SYSS.GER"}, {false, 2, 0, false, "LD49SYSS.GER"},
        {false, 1, -1, true, "00001\\LD49STDS.G10"},
    };
    for (const Case& c : cases) {
        // Set before useGame, so the paths are built with the right ending; the last case expects
        // G10 in place of GER.
        core::state().StateFileNames = c.stateNames;
        useGame(1, c.type);
        core::state().PreferredNumbersMode = c.preferred;
        // The base name has to be put in CurrentFileName first; opening then replaces it with the
        // full name, with the folder in front for scope -1.
        t.CurrentFileName = tickets::numberFileBaseName(c.scope);
        tickets::OpenNumberFile(0);
        EXPECT_EQ(t.CurrentFileName, QString::fromLatin1(c.want));
    }
}

TEST_F(NumberFiles, TheSearchOrderOfLoadStandardGames) {
    auto& c = core::state();
    auto& t = tickets::state();
    // Every name holds one game; the tried names are deleted one by one to see the order.
    const QStringList all = {"00001/LD49STDS.GER", "00001/LD49STDM.GER", "LD49STDS.GER", "LD49STDM.GER"};
    struct Case {
        const char* what;
        int16_t tries;
        bool standardMode, systemWide, lotto45;
        QStringList order;
    } cases[] = {
        {"four tries", 4, false, false, false, all},
        {"one try", 1, false, false, false, {all[0]}},
        {"editing, local only", 4, true, false, false, {all[0]}},
        {"editing, system-wide allowed", 4, true, true, false, {all[0], all[2]}},
        {"45-number country", 4, false, false, true, {all[0], all[2]}},
    };
    for (const Case& k : cases) {
        core::state().StandardGameMode = k.standardMode;
        c.StandardGamesSystemWide = k.systemWide;
        c.Lotto45Country = k.lotto45;
        c.GamesPerTicket = 10;
        for (const QString& n : all) putStandard(n, standardRecord(1));
        QStringList seen;
        for (int step = 0; step < 4; ++step) {
            // A file still open from the step before would hold its name, so it is closed, and
            // kept, before the next search.
            if (t.NumberFileOpen) tickets::CloseNumberFile(t.CurrentFileName, 0);
            const int16_t scope = load(k.tries);
            // No entries means that none of the names still allowed is left, which ends the order
            // for this case.
            if (t.NumberFileEntries == 0) break;
            // The code writes folders with a backslash, the list above with a slash.
            const QString name = QString(t.CurrentFileName).replace(u'\\', u'/');
            seen << name;
            EXPECT_EQ(scope, name.startsWith("00001") ? -1 : 0) << k.what;
            // -1 deletes the file just found, so the next step has to move on to the following
            // name.
            tickets::CloseNumberFile(t.CurrentFileName, -1);
        }
        // The last, fruitless search can leave a new file open; it is removed as well, so it can't
        // be taken for a found one.
        if (t.NumberFileOpen) tickets::CloseNumberFile(t.CurrentFileName, -1);
        EXPECT_EQ(seen, k.order) << k.what;
        // Cases such as "one try" end with files left over, which must not reach beyond this test.
        for (const QString& n : all) QFile::remove(test::dataPath(n));
    }
}

TEST_F(NumberFiles, PreferredNumbersRestrictOnlyWithEnoughMarked) {
    auto& c = core::state();
    auto& t = tickets::state();
    struct Case {
        int marked;
        bool editing;
        bool restricted;
    } cases[] = {{49, false, false}, {49, true, false}, {3, false, false},
                 {3, true, true},    {10, false, true}, {0, true, true}};
    // All 49 marked is no restriction at all. Otherwise, outside editing 3 are too few and 10 are
    // enough, while the editor restricts even with 0 marked. The number of entries is reported in
    // each case.
    for (const Case& k : cases) {
        core::state().PreferredNumbersMode = true;
        test::putRecord("00001/LV49PARS.GER", 100, 1, rt::recordToBytes(vorzugRecord(k.marked)));
        t.CurrentFileName = tickets::numberFileBaseName(-1);
        tickets::OpenNumberFile(-1);
        // The file name needs the mode switched on while opening; for the reading, the same flag
        // means that the preferred numbers are being edited. Hence the change between the two
        // calls.
        core::state().PreferredNumbersMode = k.editing;
        tickets::ReadVorzugszahlen();
        EXPECT_EQ(c.PoolRestricted, k.restricted) << k.marked << " " << k.editing;
        EXPECT_EQ(t.NumberFileEntries, k.marked);
        tickets::CloseNumberFile(t.CurrentFileName, 0);
    }
}

TEST_F(NumberFiles, MarksAndFirstNumbersDecideWhatCounts) {
    auto& c = core::state();
    auto& t = tickets::state();
    c.GamesPerTicket = 10;
    StandardGameRecord odd = standardRecord(3);
    // A mark other than 0 or 1 discredits the whole record: none of the three games counts, not
    // even those marked properly.
    odd.GameMarks[1] = 2;
    putStandard("00001/LD49STDS.GER", odd);
    load(1);
    EXPECT_EQ(t.NumberFileEntries, 0);
    tickets::CloseNumberFile(t.CurrentFileName, 0);

    StandardGameRecord gap = standardRecord(3);
    // With width 6, Rows[6] is the first number of the second game. A 0 there drops that game
    // alone, so two of three remain, and game 3 keeps its place instead of moving up.
    gap.Rows[6] = 0;  // game 2 begins with 0
    putStandard("00001/LD49STDS.GER", gap);
    load(1);
    EXPECT_EQ(t.NumberFileEntries, 2);
    EXPECT_EQ(c.FilledGames[2], 0);
    EXPECT_EQ(c.FilledGames[3], 1);
    // The first index is the position in the row and the second the game, both from 1; game 3 of
    // the helper begins with 3.
    EXPECT_EQ(c.TicketRows[1][3], 3);
}

TEST_F(NumberFiles, ALockedStandardGame) {
    auto& c = core::state();
    auto& t = tickets::state();
    c.GamesPerTicket = 10;
    struct Case {
        const char* what;
        bool print, generate, editing, list;
        int16_t entries;
        bool unpacked;
    } cases[] = {
        {"printing", true, false, false, false, 0, false},
        {"generation", false, true, false, false, 2, false},
        {"the editor", false, false, true, false, 2, true},
        {"the list", false, false, false, true, 2, true},
    };
    for (const Case& k : cases) {
        putStandard("00001/LD49STDS.GER", standardRecord(2, 6, 12121));
        core::state().PrintStandardMode = k.print;
        core::state().GenerateMode = k.generate;
        core::state().StandardGameMode = k.editing;
        core::state().StandardListMode = k.list;
        // Emptied for each case, or rows from the case before would look like unpacked ones.
        c.TicketRows.assign(50, {});
        load(k.editing ? 4 : 1);
        EXPECT_TRUE(c.StandardGameLocked) << k.what;
        EXPECT_EQ(t.NumberFileEntries, k.entries) << k.what;
        // Game 1 begins with 1, so this cell tells whether the rows were unpacked.
        EXPECT_EQ(c.TicketRows[1][1] == 1, k.unpacked) << k.what;
        tickets::CloseNumberFile(t.CurrentFileName, 0);
    }
}

TEST_F(NumberFiles, TheProgramFolderServesOnlyWithoutATicketFile) {
    auto& c = core::state();
    auto& t = tickets::state();
    c.GamesPerTicket = 10;
    putStandard("LD49STDS.GER", standardRecord(3));
    EXPECT_EQ(load(4), 0);
    EXPECT_EQ(t.NumberFileEntries, 3);
    tickets::CloseNumberFile(t.CurrentFileName, 0);
    putStandard("00001/LD49STDS.GER", standardRecord(1));
    // Both files exist now; the one in the ticket's folder wins, with its 1 game against 3.
    EXPECT_EQ(load(4), -1);
    EXPECT_EQ(t.NumberFileEntries, 1);
    tickets::CloseNumberFile(t.CurrentFileName, 0);
    // An empty ticket file is deleted on the way and the program folder's games are used.
    QFile::resize(test::dataPath("00001/LD49STDS.GER"), 0);
    EXPECT_EQ(load(4), 0);
    EXPECT_EQ(t.NumberFileEntries, 3);
    EXPECT_FALSE(QFile::exists(test::dataPath("00001/LD49STDS.GER")));
}

TEST_F(NumberFiles, OldFilesConvertOnceAndCurrentFilesNever) {
    auto& c = core::state();
    auto& t = tickets::state();
    struct Case {
        int16_t country;
        bool swiss;
    } cases[] = {{10, false}, {19, true}};
    for (const Case& k : cases) {
        test::enterTicketGame(k.country);
        useGame(1, 2);
        c.GamesPerTicket = 4;
        c.MaxTipsPerTicket = 4;
        // The name of the number file is that of the tip file with another letter, so it follows
        // the country and game selected above.
        const QString name = tickets::withNumberFileLetter(t.TipFilePath, u'D').replace(u'\\', u'/');
        QByteArray old(150, '\0');
        // An old record has 150 bytes: 14 marks for Switzerland or 12 elsewhere, with the rows
        // right behind them.
        const int marks = k.swiss ? 14 : 12, rowsAt = k.swiss ? 14 : 12;
        old[0] = 1;
        old[1] = 1;
        for (int i = 2; i < marks; ++i) old[i] = 0;
        const int w = c.RowWidth;
        // Two games on end, so at width w the first holds 1 to w and the second w + 1 to 2w.
        for (int p = 0; p < 2 * w; ++p) old[rowsAt + p] = static_cast<char>(p + 1);
        const float number = 7654321.0f;
        // The two layouts also swap the tail: lottery number at 142 and flags at 146 for
        // Switzerland, flags at 142 and number at 146 elsewhere.
        std::memcpy(old.data() + (k.swiss ? 142 : 146), &number, 4);
        old[k.swiss ? 146 : 142] = char(255);
        old[k.swiss ? 147 : 143] = char(0x81);
        test::putRecord(name, 150, 1, old);
        test::putRecord(name, 150, 2, QByteArray(150, '\0'));
        t.CurrentFileName = name;
        tickets::OpenNumberFile(-1);
        // Reading converts the file on the way; there is no separate call for it.
        tickets::ReadStandardGame(c.GamesPerTicket);
        EXPECT_EQ(t.NumberFileEntries, 2) << k.country;
        EXPECT_EQ(t.CurrentStandardGame.ExtraFlags, 0x81);
        EXPECT_EQ(t.CurrentStandardGame.LotteryNumber, number);
        tickets::CloseNumberFile(name, 0);
        // The converted file has one record in normal play and one per system otherwise, each 300
        // bytes long, whatever the number of old records.
        const int count = systems::state().NormalPlayFlag ? 1 : c.SystemCount;
        ASSERT_EQ(test::fileSize(name), 300 * count) << k.country;
        for (int i = 1; i <= count; ++i) {
            const auto rec = rt::recordFromBytes<StandardGameRecord>(test::fileRecord(name, 300, i));
            EXPECT_EQ(rec.Magic, 12345);
            if (i > 1) {
                // The added records carry the magic but no games, with marks of 0 and not blanks.
                EXPECT_EQ(QByteArray(rec.GameMarks, 20), QByteArray(20, '\0'));
            }
        }
        // A second read converts nothing more.
        const QByteArray before = test::fileRecord(name, 300, 1);
        t.CurrentFileName = name;
        tickets::OpenNumberFile(-1);
        tickets::ReadStandardGame(c.GamesPerTicket);
        tickets::CloseNumberFile(name, 0);
        // Byte for byte as before: the magic now marks the record as current.
        EXPECT_EQ(test::fileRecord(name, 300, 1), before);
        QFile::remove(test::dataPath(name));
    }
    // A current file whose record for system 3 was never written stays as it is.
    test::enterTicketGame();
    useGame(1, 2);
    // The file holds record 1 only, so reading system 3 goes past its end.
    c.SystemIndex = 3;
    putStandard("00001/LD49SYSS.GER", standardRecord(2));
    t.CurrentFileName = "00001\\LD49SYSS.GER";
    tickets::OpenNumberFile(-1);
    EXPECT_EQ(t.CurrentIndex, 3);
    tickets::ReadStandardGame(10);
    EXPECT_EQ(t.NumberFileEntries, 0);
    tickets::CloseNumberFile(t.CurrentFileName, 0);
    // 300 bytes would also be two old records of 150, as in the cases above, so the size alone
    // can't decide on a conversion. The magic in record 1 keeps this file unchanged, and nothing
    // is appended for system 3.
    EXPECT_EQ(test::fileSize("00001/LD49SYSS.GER"), 300);
    EXPECT_EQ(rt::recordFromBytes<StandardGameRecord>(test::fileRecord("00001/LD49SYSS.GER", 300, 1)).Rows[0],
              1);
}

TEST_F(NumberFiles, AnEmptyPreferredFileGivesWayToTheOldName) {
    auto& t = tickets::state();
    core::state().PreferredNumbersMode = true;
    // The preferred numbers lie under the name of the standard games, and no file with the ending
    // PARS exists yet.
    test::putRecord("00001/LV49STDS.GER", 100, 1, rt::recordToBytes(vorzugRecord(8)));
    int16_t scope = -1;
    tickets::LoadStandardGames(1, scope);
    EXPECT_EQ(t.NumberFileEntries, 8);
    EXPECT_TRUE(core::state().PoolRestricted);
    tickets::CloseNumberFile(t.CurrentFileName, 0);
    EXPECT_FALSE(QFile::exists(test::dataPath("00001/LV49STDS.GER")));
    // The 100-byte record now lies under the new name and the old file is gone, so the next load
    // finds it directly.
    EXPECT_EQ(test::fileSize("00001/LV49PARS.GER"), 100);
}

TEST_F(NumberFiles, LotteryNumbersOutsideTheirRangeBecome1234567) {
    auto& c = core::state();
    auto& t = tickets::state();
    auto& week = generation::serviceState().CurrentTicketWeek;
    // Lottery numbers have up to seven digits, so 10000000 is the first one too large. NaN needs
    // its own case, because every ordered comparison with it is false.
    const float cases[] = {0.0f,
                           -5.0f,
                           10000000.0f,
                           std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity(),
                           3e30f};
    for (float n : cases) {
        StandardGameRecord r = standardRecord(1);
        r.ExtraFlagsMarker = 255;
        // 0x83 sets both lotteries as played and says that the standard game brings its own
        // number; 0x01 further down leaves just the first lottery played.
        r.ExtraFlags = 0x83;
        r.LotteryNumber = n;
        t.CurrentStandardGame = r;
        // The week starts with the same bad value, so a number that was merely left in place would
        // be noticed.
        week.Factor1 = n;
        core::state().NewRulesEra = true;
        tickets::ApplyStandardExtraNumbers(-1);
        EXPECT_TRUE(c.ExtraLottery1Played && c.ExtraLottery2Played);
        EXPECT_EQ(week.Factor1, 1234567.0f) << n;
        EXPECT_EQ(week.Factor2, 1234567.0f) << n;
        EXPECT_EQ(week.Factor3, 1234567.0f) << n;
        EXPECT_EQ(week.ThirdMarker, 12345);
    }
    // Without a fixed number of its own the standard game passes the played flags on.
    t.CurrentStandardGame.ExtraFlags = 0x01;
    core::state().CommandId = 2009;
    tickets::ApplyStandardExtraNumbers(-1);
    // -1 says played without a number, 0 says not played.
    EXPECT_EQ(week.Factor1, -1.0f);
    EXPECT_EQ(week.Factor2, 0.0f);
}

TEST_F(NumberFiles, StoringNeverWritesPastTheRowsField) {
    auto& c = core::state();
    auto& t = tickets::state();
    core::state().StandardGameMode = true;
    c.RowWidth = 12;
    // 156 bytes hold 13 rows of 12. At width 6 there would be room for 26, but the 14 marks set
    // the limit, as the last check shows.
    EXPECT_EQ(tickets::standardGameLimit(), 13);
    t.CurrentFileName = tickets::numberFileBaseName(-1);
    tickets::OpenNumberFile(-1);
    t.CurrentStandardGame = StandardGameRecord{};
    t.CurrentStandardGame.NextPrintMarker = 12345;
    t.CurrentStandardGame.NextPrint = 77;
    // Hands over 14 rows of 12, 168 bytes, which is 12 more than the field takes. The 14th game
    // has to be dropped together with its mark.
    tickets::StoreStandardGame(QByteArray(14 * 12, char(7)), QByteArray(14, char(1)), 255, 0x01, 0);
    tickets::CloseNumberFile(t.CurrentFileName, 0);
    const auto rec = rt::recordFromBytes<StandardGameRecord>(test::fileRecord("00001/LD49STDS.GER", 300, 1));
    EXPECT_EQ(QByteArray(rec.Rows, 156), QByteArray(156, char(7)));
    EXPECT_EQ(rec.GameMarks[12], 1);
    // A mark without its row would make the reader count a game that was not stored.
    EXPECT_EQ(rec.GameMarks[13], 0);
    EXPECT_EQ(rec.ExtraFlagsMarker, 255);
    EXPECT_EQ(rec.NextPrint, 77);  // kept from the buffer
    EXPECT_EQ(rec.Magic, 12345);
    c.RowWidth = 6;
    EXPECT_EQ(tickets::standardGameLimit(), 14);
}

TEST_F(NumberFiles, EditingWarnsOfOtherStandardGamesOfTheTicket) {
    core::state().CommandId = 2009;
    core::state().StandardGameMode = true;
    // This file belongs to the system games of the same ticket, while the fixture edits the normal
    // ones.
    putStandard("00001/LD49SYSS.GER", standardRecord(1));
    tp.interaction().expectMessage("HINWEIS", "existieren schon andere Standardspiele", 1);
    load(1);
    EXPECT_TRUE(tp.interaction().allConsumed());
    // Answer 1 declines, which shows as 0 in ContinueFlag.
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_TRUE(tickets::state().NumberFileOpen);  // the new file is open for the editor
    // Enter answers "Ja": the editing goes on.
    tickets::CloseNumberFile(tickets::state().CurrentFileName, 0);
    // The refusal left 0 here, so the flag is set back before the second run; otherwise the final
    // check would not tell the answers apart.
    core::state().ContinueFlag = -1;
    tp.interaction().expectMessage("HINWEIS", "existieren schon andere Standardspiele",
                                   test::ScriptedInteraction::kEnter);
    load(1);
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(core::state().ContinueFlag, -1);
}

TEST_F(NumberFiles, BadFilesGiveTheDefaultsAndNeverCrash) {
    auto& c = core::state();
    auto& t = tickets::state();
    std::mt19937 rnd(19);
    const QString name = "00001/LD49STDS.GER";
    for (int round = 0; round < 300; ++round) {
        const int size = static_cast<int>(rnd() % 1200);
        QByteArray bytes(size, '\0');
        for (auto& b : bytes) b = static_cast<char>(rnd());
        // Two bytes are written, so very short files are left out. A third of the rounds gets past
        // the check of the magic this way.
        if (round % 3 == 0 && size > 2) bytes[0] = 0x39, bytes[1] = 0x30;  // the magic, garbage after it
        QFile f(test::dataPath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        c.SwitzerlandActive = round % 2 == 0;
        c.MaxTipsPerTicket = static_cast<int16_t>(rnd() % 20);
        // Widths 6 to 15; at 15 only 10 rows fit in the 156 bytes, so the width limits the games
        // and not the marks.
        c.RowWidth = static_cast<int16_t>(6 + rnd() % 10);
        core::state().PreferredNumbersMode = round % 5 == 0;
        t.CurrentFileName = name;
        tickets::OpenNumberFile(-1);
        if (core::state().PreferredNumbersMode) {
            tickets::ReadVorzugszahlen();
        } else {
            // The number of games asked for runs from -5 to 34, so negative, zero and oversized
            // requests all occur; the result must stay within the 14 marks.
            tickets::ReadStandardGame(static_cast<int16_t>(rnd() % 40) - 5);
            EXPECT_GE(t.NumberFileEntries, 0);
            EXPECT_LE(t.NumberFileEntries, 14);
            // Converts content that is mostly no old file at all, and may already have been
            // converted by the read just before.
            if (round % 7 == 0 && t.NumberFileOpen) tickets::ConvertOldStandardFile(t.WorkFileNo);
            tickets::ApplyStandardExtraNumbers(-1);
            const float n = generation::serviceState().CurrentTicketWeek.Factor1;
            EXPECT_FALSE(std::isnan(n));
        }
        tickets::CloseNumberFile(t.CurrentFileName, 0);
        // A file left open would carry over into the next round, so the test stops here instead of
        // going on.
        ASSERT_FALSE(t.NumberFileOpen);
    }
}
