/*
 * Checks how the week file of a ticket game is created, read, repaired, extended and cut. Most
 * tests write two header records and some draws as raw bytes, call OpenParFile and then
 * InitParFile, and compare both the file on disk and the global state afterwards. Records are 250
 * bytes long; the headers are records 1 and 2, and the draw of the base week is record 3. The game
 * and ParFilePath must be set before the file is opened. Two tests use no file and check the start
 * dates that depend on the game settings.
 */
#include "tickets/week_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/calendar.h"
#include "core/game.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "statistics/distribution.h"
#include "statistics/statistics_record.h"
#include "statistics/store.h"
#include "support/test_platform.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"

using namespace numaris;
using core::state;
using statistics::StatisticsRecord;

namespace {

// Has to be the name that GetDataFileName gives for the game entered in SetUp, since the code
// writes through ParFilePath while the tests read this name.
const QString kWeekFile = QStringLiteral("LO49PARS.GER");

// Reads the header back from disk and not from the global state, so a change that was never
// written is noticed.
StatisticsRecord storedStatistics(int record) {
    return rt::recordFromBytes<StatisticsRecord>(test::fileRecord(kWeekFile, 250, record));
}

// Header records of a week file with base week (year, week), its first and last index and the
// statistics range ending at `endWeek`.
StatisticsRecord headerRecord(int16_t year, int16_t week, int16_t first, int16_t last, int16_t endWeek) {
    StatisticsRecord h;
    // Fields not set below stay zero, OutdatedMarker among them. When a test later finds 12345
    // there, the code under test has written it.
    std::memset(&h, 0, sizeof h);
    rt::putFixed(h.FileTag, QStringLiteral("49PARS"));
    // These are stored as given, without any check, so tests can claim weeks the file does not
    // have, or an empty range such as 1000 to 0.
    h.FirstWeek = first;
    h.LastWeek = last;
    rt::putFixed(h.BaseWeekText, core::weekFieldText(week));
    // Years are counted from 1900 in the state and stored with two digits: 126 becomes "26".
    rt::putFixed(h.BaseYearText, core::recordYearText(year));
    rt::putFixed(h.EndWeekText, core::weekFieldText(endWeek));
    rt::putFixed(h.EndYearText, core::recordYearText(year));
    rt::putFixed(h.GapText, QString());
    h.RangeMarker = 12345;
    // The start range 42/55 is the history start for this game, the same one a new file gets.
    rt::putFixed(h.StartWeekText, QStringLiteral("42"));
    rt::putFixed(h.StartYearText, QStringLiteral("55"));
    h.CreateMarker = 12345;
    return h;
}

class WeekFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // Enters the game with week 52 of year 126 as the current week; the fallback results below
        // go back to it.
        test::enterTicketGame();
        tickets::state().ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
    }
    // Weeks first..last of 126 as draws in a file with base week `base` of 126.
    void writeWeekFile(const StatisticsRecord& h, int16_t base, int16_t first, int16_t last) {
        // Both headers start out the same, so a test can tell when only one of them was updated.
        test::putRecord(kWeekFile, 250, 1, rt::recordToBytes(h));
        test::putRecord(kWeekFile, 250, 2, rt::recordToBytes(h));
        // The base week goes to record 3: with base 5, week 5 is record 3 and week 10 is record 8.
        // If last is smaller than first, no draw is written and the file holds only its headers.
        for (int16_t w = first; w <= last; ++w)
            test::putRecord(kWeekFile, 250, w - base + 3, rt::recordToBytes(test::drawWeek(126, w)));
    }
    test::TestPlatform tp;
};

}  // namespace

// There is no file at the start, so opening and initialising have to create it. The expected 500
// bytes are the two headers and no draw.
TEST_F(WeekFile, NewFileGetsTwoIdenticalHeadersAndTheCurrentWeek) {
    tickets::OpenParFile();
    tickets::InitParFile(-1);
    EXPECT_EQ(test::fileSize(kWeekFile), 500);
    const StatisticsRecord h = storedStatistics(1);
    EXPECT_EQ(test::fileRecord(kWeekFile, 250, 1), test::fileRecord(kWeekFile, 250, 2))
        << "apart from the start range";
    EXPECT_EQ(QByteArray(h.FileTag, 6), QByteArray("49PARS"));
    // First above last marks a range without any week, so no draw can be looked up in a new file.
    EXPECT_EQ(h.FirstWeek, 1000);
    EXPECT_EQ(h.LastWeek, 0);
    EXPECT_EQ(QByteArray(h.BaseWeekText, 4), QByteArray("0000"));
    EXPECT_EQ(h.OutdatedMarker, 12345);
    EXPECT_EQ(h.CreateMarker, 12345);
    EXPECT_EQ(QByteArray(h.ProgramVersion, 6), QByteArray("3.1.0 "));
    EXPECT_EQ(QByteArray(h.EndWeekText, 4), QByteArray("5226")) << "the current week, year in two digits";
    EXPECT_EQ(QByteArray(h.GapText, 50), QByteArray(50, ' '));
    EXPECT_EQ(h.RangeMarker, 12345);
    EXPECT_EQ(QByteArray(h.StartWeekText, 4), QByteArray("4255")) << "the history start";
    const auto& t = tickets::state();
    EXPECT_FALSE(state().TicketBaseWeekValid);
    EXPECT_EQ(t.Fbeg1, 52);
    EXPECT_EQ(t.Fend1, 52);
    EXPECT_EQ(t.WeekFileBaseYear, 126);
    // The offset turns a week into its record number: 3 - 52 = -49, so week 52 lands in record 3.
    EXPECT_EQ(t.File1Offset, -49);
    // Without draws of its own the file reports the history start as its last week.
    EXPECT_EQ(t.LastOwnWeek, 42);
    EXPECT_EQ(t.LastOwnYear, 55);
    EXPECT_EQ(t.TicketBaseWeekText, QStringLiteral("52/26"));
    EXPECT_EQ(t.CurrentDrawText, QStringLiteral("42/55"));
    EXPECT_EQ(state().ContinueFlag, -1);
}

TEST_F(WeekFile, WithoutBaseWeekTheWeekAfterTheStatisticsIsTheBase) {
    StatisticsRecord h = headerRecord(126, 10, 1000, 0, 52);
    // A base week of "00" means there is none. The base must then come from the end of the
    // statistics, here 52/25, one week before the expected 1/26.
    rt::putFixed(h.BaseWeekText, QStringLiteral("00"));
    rt::putFixed(h.EndYearText, QStringLiteral("25"));
    h.MaxFrequency = 30;
    h.MaxGap = 20;
    // The range 1 to 0 writes headers only, so no draw can supply the base week.
    writeWeekFile(h, 10, 1, 0);
    tickets::OpenParFile();
    tickets::InitParFile(-1);
    const auto& t = tickets::state();
    EXPECT_EQ(t.WeekFileBaseWeek, 1) << "after week 52 of 2025 (52 weeks) comes week 1 of 2026";
    EXPECT_EQ(t.WeekFileBaseYear, 126);
    EXPECT_EQ(t.Fbeg1, 1);
    EXPECT_EQ(t.Fend1, 1);

    // An end week that is no week: the current week.
    for (const char* end : {"xx", " 0", "54"}) {
        // Each round gets its own platform, which hides the one of the fixture; game and file path
        // therefore have to be set again before the file is written.
        test::TestPlatform local;
        test::enterTicketGame();
        tickets::state().ParFilePath = kWeekFile;
        // The three texts fail in different ways: one is no number, one is below the first week
        // and one is above the highest possible week 53.
        rt::putFixed(h.EndWeekText, QString::fromLatin1(end));
        writeWeekFile(h, 10, 1, 0);
        tickets::OpenParFile();
        tickets::InitParFile(-1);
        EXPECT_EQ(tickets::state().WeekFileBaseWeek, 52) << end;
        EXPECT_EQ(tickets::state().WeekFileBaseYear, 126) << end;
    }
}

TEST_F(WeekFile, HistoryStarts) {
    struct Case {
        const char* what;
        int16_t gameForm;
        bool wednesday, zusatz, spirale, austria, swiss;
        QString range;
        QString start;
    };
    const Case cases[] = {
        {"Lotto am Samstag", 1, false, true, false, false, false, "49", "42/55"},
        {"Mittwoch mit Zusatzzahl", 2, true, true, false, false, false, "49", "23/86"},
        {"Mittwoch ohne Zusatzzahl", 2, true, false, false, false, false, "49", " 1/80"},
        {"Glücksspirale", 4, false, false, true, false, false, "GL", " 1/80"},
        {"Österreich", 2, false, true, false, true, false, "45", "37/86"},
        {"Polen", 3, false, false, false, false, false, "42", " 1/75"},
        {"Schweiz TOTO-X", 3, false, true, false, false, true, "38", "34/89"},
        // A Wednesday game meets one of the first two lines before the Swiss ones.
        {"Schweiz Mittwoch", 2, true, false, false, false, true, "45", " 1/80"},
        {"Schweiz Samstag", 2, false, true, false, false, true, "45", " 1/86"},
    };
    auto& c = state();
    for (const Case& k : cases) {
        // All inputs are written for each row, so a row does not depend on the one before it.
        c.GameForm = k.gameForm;
        c.WednesdayDraw = k.wednesday;
        c.HasZusatzzahl = k.zusatz;
        c.GluecksspiraleGame = k.spirale;
        c.AustriaActive = k.austria;
        c.SwitzerlandActive = k.swiss;
        c.NumberRange = k.range;
        QString text;
        // With 0 as second argument the start follows from the game alone; the calls with -1
        // further down may take the stored statistics start.
        tickets::GetHistoryStart(text, 0);
        EXPECT_EQ(text, k.start) << k.what;
    }
    // Only these two settings change. The rest keeps the values of the last row, Switzerland
    // included, and the result is still 42/55: game form 1 on a Saturday decides by itself.
    c.GameForm = 1;
    c.WednesdayDraw = false;
    int16_t week = 0;
    int16_t year = 0;
    // Gives the same start as two numbers, so both forms have to agree.
    tickets::GetHistoryStartWeekYear(week, year);
    EXPECT_EQ(week, 42);
    EXPECT_EQ(year, 55);
    statistics::serviceState().StatisticsStartWeekText = QStringLiteral("3");
    statistics::serviceState().StatisticsStartYearText = QStringLiteral("26");
    QString text;
    // Now the start typed for the statistics wins over the one of the game, and its two texts are
    // joined as they are: "3/26", without the leading blank of " 1/80".
    tickets::GetHistoryStart(text, -1);
    EXPECT_EQ(text, QStringLiteral("3/26"));
    // In draw list mode the same call ignores the typed start and goes back to the game's own.
    core::state().DrawListMode = true;
    tickets::GetHistoryStart(text, -1);
    EXPECT_EQ(text, QStringLiteral("42/55"));
}

TEST_F(WeekFile, Spiel77Starts) {
    struct Case {
        const char* what;
        bool german, played, wednesday, zusatz, austria, swiss;
        QString text;
        int16_t week, year;
    };
    const Case cases[] = {
        {"deutscher Samstag", true, false, false, true, false, false, "1/75", 1, 75},
        {"deutscher Mittwoch", true, true, true, true, false, false, "23/86", 23, 86},
        {"Mittwoch mit Zusatzzahl im Ausland", false, true, true, true, false, false, "2/97", 2, 97},
        {"Österreich", false, true, false, true, true, false, "39/88", 39, 88},
        {"Schweiz", false, true, false, true, false, true, "24/88", 24, 88},
        {"keine Zusatzlotterie im Ausland", false, false, false, true, true, false, "", 0, 0},
    };
    auto& c = state();
    for (const Case& k : cases) {
        // The first row is not played and still gets 1/75, because a German state is enough.
        // Abroad the lottery must be played: the last row, Austria without it, has an empty text
        // and zeros.
        c.GermanStateActive = k.german;
        c.PlayExtraLottery1 = k.played;
        c.WednesdayDraw = k.wednesday;
        c.HasZusatzzahl = k.zusatz;
        c.AustriaActive = k.austria;
        c.SwitzerlandActive = k.swiss;
        // Takes no arguments: it reads the settings above from the core state and leaves the start
        // as text and as two numbers in the ticket state.
        tickets::SetExtraLotteryStart();
        const auto& t = tickets::state();
        EXPECT_EQ(t.ExtraGameStartText, k.text) << k.what;
        EXPECT_EQ(t.ExtraLotteryStartWeek, k.week) << k.what;
        EXPECT_EQ(t.ExtraLotteryStartYear, k.year) << k.what;
    }
}

TEST_F(WeekFile, LastWeekInTheHeaderBeyondTheFileIsCutBack) {
    // The header claims weeks 5 to 12, but draws exist only up to week 10. The file must win over
    // its header.
    writeWeekFile(headerRecord(126, 5, 5, 12, 12), 5, 5, 10);
    tickets::OpenParFile();
    tickets::InitParFile(-1);
    const auto& t = tickets::state();
    const auto& st = statistics::serviceState();
    EXPECT_TRUE(state().TicketBaseWeekValid);
    EXPECT_EQ(t.Fbeg1, 5);
    EXPECT_EQ(t.Fend1, 10);
    // Two headers and the six weeks 5 to 10 make eight records.
    EXPECT_EQ(test::fileSize(kWeekFile), 8 * 250) << "the file ends with week 10";
    // Both headers have to be corrected, since they are meant to agree on the range.
    for (int record : {1, 2}) {
        const StatisticsRecord h = storedStatistics(record);
        EXPECT_EQ(h.LastWeek, 10) << record;
        EXPECT_EQ(QByteArray(h.EndWeekText, 4), QByteArray("1026")) << record;
    }
    EXPECT_EQ(storedStatistics(1).OutdatedMarker, 12345);
    EXPECT_TRUE(st.StatisticsOutdated) << "the statistics ended with week 12";
    // Last week and year now come from the last draw found and no longer from the history start.
    EXPECT_EQ(t.LastOwnWeek, 10);
    EXPECT_EQ(t.LastOwnYear, 126);
    EXPECT_EQ(t.CurrentDrawText, QStringLiteral("10/26"));
    EXPECT_EQ(state().CurrentWeekNumber, 52) << "the current week is restored";
    EXPECT_EQ(state().CurrentYearDigits, QStringLiteral("126"));
}

TEST_F(WeekFile, AFakeHistoryFillsTheMissingWeeks) {
    // The history reaches week 13 while the file ends with week 10 and its header claims 12, so
    // weeks 11 to 13 have to be added.
    auto history = std::make_shared<test::FakeHistory>(126, 1, 126, 13);
    for (int16_t w = 1; w <= 13; ++w) history->addDraw(126, w);
    writeWeekFile(headerRecord(126, 5, 5, 12, 10), 5, 5, 10);
    tickets::OpenParFile();
    tickets::InitParFile(-1);
    const auto& t = tickets::state();
    EXPECT_EQ(t.Fend1, 13);
    // Two headers and the nine weeks 5 to 13.
    EXPECT_EQ(test::fileSize(kWeekFile), 11 * 250);
    for (int16_t w = 11; w <= 13; ++w) {
        // With base 5 the record number w - 5 + 3 shortens to w - 2, so week 11 is record 9.
        const auto rec = rt::recordFromBytes<draws::DrawWeekRecord>(test::fileRecord(kWeekFile, 250, w - 2));
        EXPECT_EQ(rec.DrawMarker, 12121) << w;
        EXPECT_EQ(rt::getFixed(rec.WeekText), core::weekFieldText(w));
        EXPECT_EQ(rt::getFixed(rec.YearText), QStringLiteral("26"));
        // The same date is expected for all three weeks, so it must be taken over as stored and
        // not worked out from the week.
        EXPECT_EQ(rt::getFixed(rec.DateText), QStringLiteral("27.12.26"));
        // The value differs from week to week, 1011 for week 11, so a draw copied into the wrong
        // record would show.
        EXPECT_EQ(rec.PayoutsA[0], 1000 + w) << "the payouts came along";
    }
    EXPECT_EQ(storedStatistics(1).LastWeek, 13);
    EXPECT_EQ(QByteArray(storedStatistics(2).EndWeekText, 4), QByteArray("1326"));
    EXPECT_EQ(t.LastOwnWeek, 13);
    EXPECT_EQ(state().CurrentWeekNumber, 52);
}

TEST_F(WeekFile, FirstWeekOutsideTheBaseYearRebuildsTheHeaderFromRecordThree) {
    // First index 70 cannot belong to a year that starts at base week 5. The real draws are weeks
    // 5 to 8 in records 3 to 6, and the header has to be rebuilt from them.
    writeWeekFile(headerRecord(126, 5, 70, 75, 8), 5, 5, 8);
    tickets::OpenParFile();
    tickets::InitParFile(-1);
    const auto& t = tickets::state();
    EXPECT_EQ(t.WeekFileBaseWeek, 5);
    EXPECT_EQ(t.Fbeg1, 5);
    EXPECT_EQ(t.Fend1, 8) << "the last record of the file";
    EXPECT_EQ(storedStatistics(1).FirstWeek, 5);
    EXPECT_EQ(storedStatistics(1).LastWeek, 8);
    EXPECT_TRUE(statistics::serviceState().StatisticsOutdated);

    // Without a draw in record 3 only the two header records stay and the file counts as new.
    test::TestPlatform local;
    test::enterTicketGame();
    tickets::state().ParFilePath = kWeekFile;
    StatisticsRecord h = headerRecord(126, 5, 70, 75, 8);
    test::putRecord(kWeekFile, 250, 1, rt::recordToBytes(h));
    test::putRecord(kWeekFile, 250, 2, rt::recordToBytes(h));
    // Record 3 is skipped and record 4 holds blanks. The file is thus longer than its headers, and
    // the cut back to 500 bytes can be seen.
    test::putRecord(kWeekFile, 250, 4, QByteArray(250, ' '));
    tickets::OpenParFile();
    tickets::InitParFile(-1);
    EXPECT_EQ(test::fileSize(kWeekFile), 500);
    EXPECT_FALSE(state().TicketBaseWeekValid);
    // The current week again, just as for a newly created file.
    EXPECT_EQ(tickets::state().Fbeg1, 52);
}

TEST_F(WeekFile, CompactToTheTwoHeaderRecordsReadsNothingAgain) {
    writeWeekFile(headerRecord(126, 5, 5, 10, 10), 5, 5, 10);
    tickets::OpenParFile();
    // No week of this file could give 77, so the value survives only if the compacting does not
    // read the range again.
    tickets::state().Fend1 = 77;
    const QByteArray before = test::readFile(kWeekFile);
    tickets::CompactParFile(2);
    // The file had eight records; exactly the first two must remain, unchanged byte for byte.
    EXPECT_EQ(test::readFile(kWeekFile), before.left(500));
    EXPECT_EQ(tickets::state().Fend1, 77);
    // The caller goes on using the file, so it has to be open after the compacting.
    EXPECT_TRUE(tickets::state().ParFileOpen);
}

TEST_F(WeekFile, AFailedCopyKeepsTheOldFileWhole) {
    writeWeekFile(headerRecord(126, 5, 5, 10, 10), 5, 5, 10);
    tickets::OpenParFile();
    const QByteArray before = test::readFile(kWeekFile);
    // Record 1 is copied and record 2 fails, so the copy breaks off when it is already partly
    // written.
    tickets::rebuildHooks().CopyStepFails = [](int64_t record) { return record == 2; };
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("LO49PARS.GER"), 0);
    // Without the failure this would keep four of the eight records.
    tickets::CompactParFile(4);
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(test::readFile(kWeekFile), before);
    EXPECT_TRUE(tickets::state().ParFileOpen);
    // The 0 tells callers that the step failed; after a normal run the flag is -1.
    EXPECT_EQ(state().ContinueFlag, 0);
}

TEST_F(WeekFile, SearchReachingIndexZeroReportsACorruptFile) {
    for (int button : {0, 1}) {
        test::TestPlatform local;
        test::enterTicketGame();
        // The first line of the message quotes this name, so it must be set before the search.
        state().GameFormName = QStringLiteral("Lotto am Samstag");
        auto& t = tickets::state();
        t.ParFilePath = kWeekFile;
        writeWeekFile(headerRecord(126, 5, 5, 10, 10), 5, 5, 10);
        tickets::OpenParFile();
        // The state is overwritten after opening, since a proper file would not lead here. With
        // offset 3, indexes 0 to 3 stand for records 3 to 6, and the range now lets the search
        // come down to index 0.
        t.WeekFileBaseWeek = 0;
        t.File1Offset = 3;
        t.Fbeg1 = 0;
        t.Fend1 = 3;
        local.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("ist korrumpiert!"),
                                          button);
        const QByteArray before = test::readFile(kWeekFile);
        tickets::FindLastParWeek(-1, 0);
        // Must hold before back() is called, which needs at least one question in the list.
        ASSERT_TRUE(local.interaction().allConsumed());
        const QStringList lines = local.interaction().asked().back().lines;
        ASSERT_EQ(lines.size(), 11);
        EXPECT_EQ(lines[0], QStringLiteral("Die Ziehungsdatei für 'Lotto am Samstag' ist korrumpiert!"));
        EXPECT_EQ(lines[9], QStringLiteral("Danach laden Sie die Datei 'LO49PARS.GER' von Ihrer alten"));
        EXPECT_EQ(state().ProgramEnding, button == 1) << "Abbrechen ends the program";
        // Whichever button is pressed, reporting the damage must not change the file.
        EXPECT_EQ(test::readFile(kWeekFile), before);
    }
}

TEST_F(WeekFile, NoValidWeekLeftClearsTheBaseWeek) {
    StatisticsRecord h = headerRecord(126, 5, 5, 8, 8);
    test::putRecord(kWeekFile, 250, 1, rt::recordToBytes(h));
    test::putRecord(kWeekFile, 250, 2, rt::recordToBytes(h));
    for (int16_t w = 5; w <= 8; ++w) {
        draws::DrawWeekRecord r = test::drawWeek(126, w);
        // The records exist and the header counts them, but without the marker they are no draws.
        // writeWeekFile cannot be used here, because it writes valid ones.
        r.DrawMarker = 0;  // deleted draws
        test::putRecord(kWeekFile, 250, w - 2, rt::recordToBytes(r));
    }
    tickets::OpenParFile();
    tickets::InitParFile(-1);
    // "00" is the text for no base week, so the next start treats the file like one without draws.
    EXPECT_EQ(QByteArray(storedStatistics(1).BaseWeekText, 2), QByteArray("00"));
    EXPECT_FALSE(state().TicketBaseWeekValid);
    EXPECT_EQ(tickets::state().Fbeg1, 8) << "the search runs with the week it started from as current week";
    EXPECT_EQ(state().CurrentWeekNumber, 52);
}

TEST_F(WeekFile, BaseWeekTextsThatAreNoWeekCountAsNone) {
    // One pair for each way to be wrong: letters in the week, letters in the year, a week too
    // high, zero and a negative number.
    const QString texts[][2] = {{"ab", "26"}, {"10", "x1"}, {"60", "26"}, {" 0", "26"}, {"-1", "26"}};
    for (const auto& text : texts) {
        test::TestPlatform local;
        test::enterTicketGame();
        tickets::state().ParFilePath = kWeekFile;
        StatisticsRecord h = headerRecord(126, 5, 5, 10, 10);
        // Only the base text is spoiled. The draws are still written for base week 5, so the file
        // holds eight proper records.
        rt::putFixed(h.BaseWeekText, text[0]);
        rt::putFixed(h.BaseYearText, text[1]);
        writeWeekFile(h, 5, 5, 10);
        tickets::OpenParFile();
        tickets::InitParFile(-1);
        EXPECT_FALSE(state().TicketBaseWeekValid) << text[0].toStdString() << "/" << text[1].toStdString();
        // The current week serves as base in memory, although the records belong to week 5
        // onwards; that is why the file must keep its full length.
        EXPECT_EQ(tickets::state().WeekFileBaseWeek, 52);
        EXPECT_EQ(tickets::state().Fbeg1, 52);
        EXPECT_EQ(test::fileSize(kWeekFile), 8 * 250) << "nothing cut on a guess";
    }
}
