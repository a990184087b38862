// The list of generated games over a small tip file, driven week by week as the result analysis run
// drives it, on the port printer: blocks of equal weeks, their heads, the week records' run, the
// game-form slot and the overview.
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <cstring>

#include "core/calendar.h"
#include "core/prices.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/game_lists.h"
#include "draws/history_test_setup.h"
#include "draws/state.h"
#include "generation/ticket_week_record.h"
#include "printing/print_fixture.h"
#include "runtime/code_page.h"
#include "runtime/currency.h"
#include "runtime/record_file.h"
#include "shell/print_job.h"
#include "shell/state.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "tickets/state.h"

namespace numaris::test {
namespace {

using generation::TicketWeekRecord;

// One week's record as writeWeeks stores it. The default factors are the same for each week, so
// weeks that differ in nothing but their rows test the games alone; a test names factors where
// they are to make the difference.
struct Week {
    int16_t year, week;
    // One byte per number and six per game: 12 bytes are two games.
    QByteArray rows;  // packed games
    float factor1 = 1234567, factor2 = 123456;
    bool runMarker = false;
};

// Keeps a tip file of its own in the data folder, lets writeWeeks fill it and run() list it on the
// port printer. The tests then compare the block heads, the overview, the records read back and
// the game-form slot.
class GameList : public PrintFixture {
  protected:
    GameList() {
        // Comes first, so that the margins, price and numbers per tip set below are the ones in
        // force for the test.
        enterHistoryGame(97, 10);
        core::State& c = core::state();
        c.ListLeftMargin = 0;
        c.LeftMarginSpaces.clear();
        c.PrinterPageLastLine = 60;
        c.TicketFolder = QStringLiteral("00001\\");
        // The overview's stake rests on this price: four weeks of one game each give 4 x 1,25 =
        // 5,00 DM.
        c.GamePrice = rt::Currency::fromDouble(1.25);
        c.NumbersPerTip = 6;
        tip = rt::FileTable::instance().open(tickets::kTipFileNo, dataPath(QStringLiteral("TIP.DAT")),
                                             generation::kTicketWeekRecordLength);
    }

    // Weeks of one year, from week `firstWeek` of baseYear on; the record of index i is i + 2.
    void writeWeeks(int16_t baseYear, int32_t firstIndex, const std::vector<Week>& weeks) {
        // The base week is 1, so within the base year an index equals its week number: index 10 is
        // week 10, kept in record 12.
        auto& t = tickets::state();
        t.TipBaseYear = baseYear;
        t.TipBaseWeek = 1;
        t.TipRecordOffset = 2;
        t.TipFirstIndex = firstIndex;
        // The last index is inclusive: four weeks from index 10 on end at 13.
        t.TipLastIndex = firstIndex + int32_t(weeks.size()) - 1;
        core::state().TipRangeValid = true;
        int32_t index = firstIndex;
        for (const Week& w : weeks) {
            // Starts as zeros, so whatever is not set below, the run marker among it, reads as not
            // present.
            TicketWeekRecord r{};
            rt::putFixed(r.WeekText, core::weekFieldText(w.week));
            rt::putFixed(r.YearText, core::recordYearText(w.year));
            r.GamesMarker = generation::kGamesMarker;
            r.GameCount = int16_t(w.rows.size() / 6);
            // At most 130 bytes go into the record; shorter rows leave the rest zero.
            std::memcpy(r.Rows, w.rows.constData(), size_t(std::min<qsizetype>(w.rows.size(), 130)));
            r.Factor1 = w.factor1;
            r.Factor2 = w.factor2;
            r.FactorsMarker = 12345;
            r.CountMarker = 12121;
            // Without the mark the record says nothing of a run and the listing has to work it
            // out; with it the week claims a run of one week.
            if (w.runMarker) {
                r.RunMarker = 12345;
                r.RunWeeks = 1;
            }
            // Writes over what an earlier call left in these records, so a test may call
            // writeWeeks again for a fresh start.
            EXPECT_TRUE(tip->put(int64_t(index++) + 2, r));
        }
    }

    // Reads a copy by the same index + 2 that writeWeeks uses. A change to the copy reaches the
    // listing only after it is put back.
    TicketWeekRecord record(int32_t index) {
        TicketWeekRecord r{};
        tip->get(int64_t(index) + 2, r);
        return r;
    }

    // One printer pass of 4011 with its end and overview; the printed block heads.
    QStringList run() {
        // The steps follow the analysis run: set up, begin the print job, step through the weeks,
        // end the job, end the pass, build the overview. Tests read the message lines and the slot
        // after that.
        shell::State& sh = shell::state();
        core::State& c = core::state();
        core::state().GameListMode = core::state().GeneratedListMode = true;
        draws::SetupGameList();
        // Count and stakes start at zero, so a second run() in one test does not add to those of
        // the first.
        draws::serviceState().AnalysedCount = 0;
        draws::serviceState().WeekMainGameStakes = {};
        // Drops the output of an earlier run; otherwise its heads would be found again below.
        tp.ports().clear();
        shell::BeginPrintJob();
        pageBegun();
        core::state().PageLastLine = 60;
        // The bounds are read from the shell state after SetupGameList. The permanent ticket test
        // shows that the last index can lie beyond TipLastIndex.
        for (sh.LoopIndex = sh.RunFirstIndex; sh.LoopIndex <= sh.RunLastIndex; ++sh.LoopIndex) {
            // The week must be current before its rules are set, and both before the step, which
            // is given no week of its own.
            core::SetCurrentDrawWeek(sh.LoopIndex);
            core::SetRulesForDrawWeek(0);
            if (draws::GameListWeekStep() == draws::StepEnd::EndRun) break;
        }
        // The port holds CP850 bytes; they are decoded here so that the heads compare with the
        // umlauts of the expected texts.
        const QStringList lines = rt::fromCp850(port()).split(QStringLiteral("\r\n"));
        shell::EndPrintJob(0);
        draws::EndGameListPass();
        draws::SetGameListOverview();
        // The search text stops before the umlaut and so finds both forms, "für Woche" and "für
        // Wochen".
        QStringList heads;
        for (const QString& l : lines)
            if (l.startsWith(QStringLiteral("Spiele f"))) heads << l;
        (void)c;
        return heads;
    }

    // The message lines count from 1 up to LineCount; with LineCount 0 the list is empty.
    QStringList overview() const {
        QStringList l;
        for (int i = 1; i <= core::state().LineCount; ++i) l << core::state().MessageLines.at(i);
        return l;
    }

    // Belongs to the file table, which opened it; the fixture only uses it.
    rt::RecordFile* tip = nullptr;
};

// The length is given, so the array holds exactly the six bytes of one game: 1 to 6 here, 7 to 12
// in gamesB.
const QByteArray gamesA("\x01\x02\x03\x04\x05\x06", 6);
const QByteArray gamesB("\x07\x08\x09\x0a\x0b\x0c", 6);

TEST_F(GameList, EqualWeeksFormOneBlockAndADifferentWeekTheNext) {
    // Weeks 10 to 12 carry the same game and make one head with a range; week 13 has another game
    // and gets a head for a single week.
    writeWeeks(97, 10, {{97, 10, gamesA}, {97, 11, gamesA}, {97, 12, gamesA}, {97, 13, gamesB}});
    const QStringList heads = run();
    EXPECT_EQ(heads,
              (QStringList{QString::fromUtf8("Spiele für Wochen 10/97 bis 12/97, Samstag, 08.03.97 bis "
                                             "Samstag, 22.03.97"),
                           QString::fromUtf8("Spiele für Woche 13/97, Samstag, 29.03.97")}));
    // The overview counts weeks, not blocks: two heads, but four weeks.
    EXPECT_EQ(overview(), (QStringList{QString::fromUtf8("Insgesamt Spiele für 4 Wochen ausgegeben."),
                                       QStringLiteral("Gesamteinsatz = 5,00 DM")}));

    // The records learnt their run once; a second listing rewrites nothing.
    EXPECT_EQ(record(10).RunMarker, 12345);
    // Week 12 closes the run of three weeks, 10 to 12; week 13 stands alone and has 1.
    EXPECT_EQ(record(12).RunWeeks, 3);
    EXPECT_EQ(record(13).RunWeeks, 1);
    EXPECT_EQ(record(11).StakeFactorMarker, 255);
    EXPECT_EQ(QByteArray(record(11).Rows, 6), gamesA) << "the games stay";
    // A mark in each record that a rewrite from the buffer would lose.
    for (int32_t i = 10; i <= 13; ++i) {
        TicketWeekRecord r = record(i);
        std::memcpy(r.Reserved76, "kept", 4);
        ASSERT_TRUE(tip->put(int64_t(i) + 2, r));
    }
    // The heads must come out the same although the records now carry their run. The marks checked
    // below show that the records were not written again.
    EXPECT_EQ(run(), heads);
    for (int32_t i = 10; i <= 13; ++i)
        EXPECT_EQ(QByteArray(record(i).Reserved76, 4), QByteArray("kept")) << i;

    // The game-form slot keeps the last block; listing the same weeks again leaves it alone.
    const auto& slot = tickets::state().CurrentTicketRecord.FormSlotsA[0];
    // The slot holds first and last week as week and year digits. The last block is week 13/97
    // alone, so both texts are 1397.
    EXPECT_EQ(slot.Marker, 12345);
    EXPECT_EQ(QByteArray(slot.Text1, 4), QByteArray("1397"));
    EXPECT_EQ(QByteArray(slot.Text2, 4), QByteArray("1397"));
}

TEST_F(GameList, ASuper6FactorOrTheNewerRulesSplitABlock) {
    // Games and first factor are equal; the second factor alone (111111 against 222222) keeps the
    // two weeks apart.
    writeWeeks(97, 10, {{97, 10, gamesA, 1, 111111}, {97, 11, gamesA, 1, 222222}});
    EXPECT_EQ(run(), (QStringList{QString::fromUtf8("Spiele für Woche 10/97, Samstag, 08.03.97"),
                                  QString::fromUtf8("Spiele für Woche 11/97, Samstag, 15.03.97")}));

    // Games and factors are equal in all three weeks, so the split can come only from the week
    // itself: 48/91 stands alone, 49/91 and 50/91 go together.
    writeWeeks(91, 48, {{91, 48, gamesA}, {91, 49, gamesA}, {91, 50, gamesA}});
    const QStringList heads = run();
    // Stops the test here if a head is missing, since both are indexed below.
    ASSERT_EQ(heads.size(), 2);
    EXPECT_TRUE(heads[0].startsWith(QString::fromUtf8("Spiele für Woche 48/91,")));
    EXPECT_TRUE(heads[1].startsWith(QString::fromUtf8("Spiele für Wochen 49/91 bis 50/91,")));
}

TEST_F(GameList, YearsAfter1999ShowTheirLastTwoDigits) {
    // Years count from 1900: 126 is 2026 and must show as 26, in the heads as well as in the
    // slot's text.
    writeWeeks(126, 10, {{126, 10, gamesA}, {126, 11, gamesA}});
    const QStringList heads = run();
    ASSERT_EQ(heads.size(), 1);
    EXPECT_TRUE(heads[0].startsWith(QString::fromUtf8("Spiele für Wochen 10/26 bis 11/26, Samstag, ")))
        << qPrintable(heads[0]);
    EXPECT_EQ(QByteArray(tickets::state().CurrentTicketRecord.FormSlotsA[0].Text1, 4), QByteArray("1026"));
}

TEST_F(GameList, OneWeekHasNoOverviewAndNothingListedClearsTheSlot) {
    writeWeeks(97, 10, {{97, 10, gamesA, 1, 1, true}});
    ASSERT_EQ(run().size(), 1);
    // One listed week gives no overview lines at all, not even the stake.
    EXPECT_EQ(core::state().LineCount, 0);
    // The slot must be filled here, or the cleared slot at the end would prove nothing.
    EXPECT_EQ(tickets::state().CurrentTicketRecord.FormSlotsA[0].Marker, 12345);

    // The week's record holds no games any more: nothing is listed, the slot is cleared.
    TicketWeekRecord empty{};
    // Record 12 is that of index 10. A record of zeros has no games marker and no week text.
    EXPECT_TRUE(tip->put(12, empty));
    EXPECT_TRUE(run().isEmpty());
    EXPECT_EQ(tickets::state().CurrentTicketRecord.FormSlotsA[0].Marker, 0);
}

TEST_F(GameList, PermanentTicketsLastBlockHasNoEnd) {
    writeWeeks(97, 10, {{97, 10, gamesA, 1, 1, true}, {97, 11, gamesB, 1, 1, true}});
    // The last record is the permanent one.
    TicketWeekRecord r = record(11);
    rt::putFixed(r.WeekText, QStringLiteral("**"));
    rt::putFixed(r.YearText, QStringLiteral("**"));
    r.PermanentMarker1 = r.PermanentMarker2 = 12345;
    EXPECT_TRUE(tip->put(13, r));
    const QStringList heads = run();
    ASSERT_EQ(heads.size(), 2);
    // The record no longer names a week, so the head takes its start, 11/97, from the week of the
    // run and shows asterisks for the end and its date.
    EXPECT_EQ(heads[1], QString::fromUtf8("Spiele für Wochen 11/97 bis **/**, Samstag, 15.03.97 bis Samstag, "
                                          "**.**.**"));
}

TEST_F(GameList, AGarbageSlotIsRewrittenWithTheListedWeeks) {
    writeWeeks(97, 10, {{97, 10, gamesA}, {97, 11, gamesA}});
    // A reference into the state: the checks after run() see what the listing wrote to this slot.
    auto& slot = tickets::state().CurrentTicketRecord.FormSlotsA[0];
    // The marker says the slot is filled, so the listing cannot take it for an empty one and has
    // to cope with its unreadable texts.
    slot.Marker = 12345;
    std::memcpy(slot.Text1, "\xff\x00?\x7f", 4);
    std::memcpy(slot.Text2, "\x01\x02\x03\x04", 4);
    ASSERT_EQ(run().size(), 1);
    EXPECT_EQ(slot.Marker, 12345);
    EXPECT_EQ(QByteArray(slot.Text1, 4), QByteArray("1097"));
    EXPECT_EQ(QByteArray(slot.Text2, 4), QByteArray("1197"));
}

// A permanent ticket's period reaches the stake file's whole records; a torn last record counts not.
TEST_F(GameList, APermanentTicketsPeriodEndsWithTheStakeFilesWholeRecords) {
    writeWeeks(97, 10, {{97, 10, gamesA, 1, 1, true}, {97, 11, gamesA, 1, 1, true}});
    QFile stake(dataPath(QStringLiteral("STAKE.DAT")));
    ASSERT_TRUE(stake.open(QIODevice::WriteOnly));
    // Sixteen whole records and 41 bytes of a seventeenth. With the record offset 2 the last index
    // is 16 - 2 = 14, though the tip file's own range ends at 11.
    stake.write(QByteArray(16 * generation::kStakeRecordLength + 41, '\0'));
    stake.close();
    // Opened under its number after the plain file is closed, so that all its bytes are in place
    // when the records are counted.
    ASSERT_NE(
        rt::FileTable::instance().open(core::kStakeFileNo, stake.fileName(), generation::kStakeRecordLength),
        nullptr);
    core::State& c = core::state();
    c.StakeFileOpen = c.StakeFileHasRecords = true;
    core::state().PermanentTicket = true;
    const QStringList heads = run();
    EXPECT_EQ(shell::state().RunLastIndex, 16 - tickets::state().TipRecordOffset);
    ASSERT_EQ(heads.size(), 1);
    EXPECT_TRUE(heads[0].startsWith(QString::fromUtf8("Spiele für Wochen 10/97 bis ")))
        << qPrintable(heads[0]);
}

TEST_F(GameList, GarbageRecordsAreListedOrSkippedWithoutHarm) {
    // A fixed seed: each test run meets the same garbage, and a failure can be repeated.
    QRandomGenerator rng(36);
    for (int round = 0; round < 30; ++round) {
        std::vector<Week> weeks;
        for (int16_t w = 10; w < 16; ++w) weeks.push_back({97, w, gamesA});
        writeWeeks(97, 10, weeks);
        for (int32_t i = 10; i < 16; ++i) {
            // About half of the records stay good, so that garbage stands before, between and
            // after weeks that can be listed.
            if (rng.bounded(2) == 0) continue;
            QByteArray bytes(generation::kTicketWeekRecordLength, '\0');
            for (char& b : bytes) b = char(rng.bounded(256));
            if (rng.bounded(2) == 0) {
                // Keep the week stamp so that the garbage is read as the week's games.
                const TicketWeekRecord keep = record(i);
                std::memcpy(bytes.data(), &keep, 4);
                // Bytes 14 and 15 together are 0x3039, low byte first, which is the marker value
                // 12345.
                bytes[14] = char(0x39);
                bytes[15] = char(0x30);
            }
            TicketWeekRecord garbage{};
            std::memcpy(&garbage, bytes.constData(), sizeof garbage);
            EXPECT_TRUE(tip->put(int64_t(i) + 2, garbage));
        }
        // Games with numbers outside the game are reported (and cleared) as the unpacking does it.
        for (int k = 0; k < 100; ++k)
            tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                           QString::fromUtf8("Unzulässige Spielzahlen"), 0);
        const QStringList heads = run();
        // How many messages the garbage causes is not known beforehand. The hundred expected above
        // are more than needed, and the rest must go before the next round.
        tp.interaction().dropPending();
        // Six weeks can make six blocks at the most, one head for each.
        EXPECT_LE(heads.size(), 6);
    }
}

// Over game types the run comes to the full systems with the normal games' tables in force: the list
// sets up the type's systems before it applies a week's stored system.
TEST_F(GameList, AFullSystemTicketIsListedInARunOverGameTypes) {
    const QByteArray system7("\x01\x02\x03\x04\x05\x06\x07", 7);
    writeWeeks(97, 10, {{97, 10, gamesA}, {97, 11, gamesA}});
    core::State& c = core::state();
    for (int32_t i = 10; i <= 11; ++i) {
        TicketWeekRecord r = record(i);
        // Clears the row of six first, so that nothing but the seven system numbers is left.
        std::memset(r.Rows, 0, sizeof r.Rows);
        std::memcpy(r.Rows, system7.constData(), 7);
        r.GameCount = 1;
        // Four bytes with the trailing blank; the string's end mark is not copied.
        std::memcpy(r.GameTypeCode, "SYS ", 4);
        r.NumbersPerTip = 7;
        r.SystemNumber = 7;
        r.SystemMarker = 12345;
        r.CountryNumber = c.CountryNumber;
        EXPECT_TRUE(tip->put(int64_t(i) + 2, r));
    }
    // The normal games were listed before: no system tables in force.
    c.GameType = 1;
    // Run for game type 1, so the system tables are empty when the type changes to 2 below. Only
    // the flags are set for type 2 here; the systems are left to the listing.
    systems::SetSpielformSystem();
    ASSERT_EQ(c.SystemCount, 0);
    core::state().GameTypeRangeRun = true;
    c.GameType = 2;
    systems::SetSpielformFlags(false);
    const QStringList heads = run();
    // No message was expected, and none may be left open: the stored system must be found in the
    // type's tables.
    EXPECT_TRUE(tp.interaction().allConsumed()) << qPrintable(tp.interaction().pending());
    EXPECT_EQ(heads,
              (QStringList{QString::fromUtf8("Spiele für Wochen 10/97 bis 11/97, Samstag, 08.03.97 bis "
                                             "Samstag, 15.03.97")}));
    // The stored system is in force after the run, with its seven numbers, and the run has not
    // fallen back to game type 1.
    EXPECT_EQ(c.SystemNumber, 7);
    EXPECT_EQ(c.NumbersPerTip, 7);
    EXPECT_EQ(c.GameType, 2);
}

TEST_F(GameList, OwnSystemOverviewCountsTheSlips) {
    core::State& c = core::state();
    // There is no printer pass here: the overview is built straight from the ticket count and
    // stakes set below, so slips are counted instead of weeks.
    core::state().GameListMode = core::state().OwnSystemListMode = true;
    core::state().TicketCount = 3;
    core::state().FirstTicketNumber = 1;
    draws::serviceState().WeekMainGameStakes = rt::Currency::fromDouble(7.5);
    struct Case {
        bool lottery, losFile;
        QStringList lines;
    };
    // The SPIEL 77 line appears only when the lottery is played; whether it says "wird" or "wird
    // nicht" then depends on the open Los file.
    const Case cases[] = {
        {false,
         false,
         {QString::fromUtf8("Insgesamt Spiele für 3 Scheine ausgegeben."), "Gesamteinsatz = 7,50 DM"}},
        {true,
         false,
         {QString::fromUtf8("Insgesamt Spiele für 3 Scheine ausgegeben."), "SPIEL 77 wird nicht gespielt",
          "Gesamteinsatz = 7,50 DM"}},
        {true,
         true,
         {QString::fromUtf8("Insgesamt Spiele für 3 Scheine ausgegeben."), "SPIEL 77 wird gespielt",
          "Gesamteinsatz = 7,50 DM"}},
    };
    for (const Case& k : cases) {
        c.PlayExtraLottery1 = k.lottery;
        systems::state().LosFileOpen = k.losFile;
        draws::SetGameListOverview();
        EXPECT_EQ(overview(), k.lines);
    }
}

}  // namespace
}  // namespace numaris::test
