/*
 * Checks the listing of what a ticket holds: stored week ranges per lottery, standard games, and
 * whether own systems exist. A test fills slots of the current ticket record or puts files into
 * folder 00001, sets a command number and calls ListTicketContents. The result comes back through
 * shared state, either as message lines or as coloured screen lines. The fixture prepares that
 * state before each test, so a test sets only what differs.
 */
#include "tickets/ticket_contents.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstring>

#include "core/game.h"
#include "core/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/patterns.h"
#include "systems/state.h"
#include "tickets/number_files.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"
#include "tickets/tip_file.h"

using namespace numaris;

namespace {

// A game-form slot of the current record: texts as the records hold them.
void setSlot(tickets::GameFormSlot& slot, int16_t& value, const char* first, const char* last, int games,
             int code) {
    // The range texts are four bytes without a terminator, a blank-padded week followed by two
    // year digits, so " 197" is listed as 01/97. Callers must pass at least four characters,
    // because memcpy reads that many.
    slot.Marker = tickets::kValidMarker;
    std::memcpy(slot.Text1, first, 4);
    std::memcpy(slot.Text2, last, 4);
    // The games go into the high byte and the code into the low byte: 8 and 0 give 2048, listed as
    // "Normal (8)", while 2 and 10 give 522, listed as "6 aus 10 (2)".
    value = static_cast<int16_t>((games << 8) | code);
}

class TicketContents : public ::testing::Test {
  protected:
    void SetUp() override {
        systems::InitPatternTables();
        test::enterTicketGame();
        core::SelectGameForm(1, 1);
        core::SelectGameType(0);
        auto& t = tickets::state();
        t.CurrentTicketRecord = test::ticketRecord(QStringLiteral("Meier"));
        t.CurrentTicketRecord.FormValuesMarker = tickets::kValidMarker;
        t.TipFileOpen = true;  // the current ticket's files are open
        // The path is built from TicketFolder, which enterTicketGame sets, so the game has to be
        // entered first.
        t.TipFilePath = tickets::GetTicketFilePath(core::state().TicketFolder);
        core::state().TicketCount = 1;
        shell::state().OutputColumns = 100;
        core::state().MaxTipsPerTicket = 10;
        QDir().mkpath(test::dataPath(QStringLiteral("00001")));
    }
    // Runs the listing in its message form and returns the entries alone. Old message lines are
    // cleared first, so that nothing from an earlier call in the same test is read as a result.
    QStringList message(int16_t command, int16_t all = -1) {
        core::state().CommandId = command;
        core::state().MessageLines.clear();
        int16_t count = 0;
        tickets::ListTicketContents(0, 0, -1, count, all);
        QStringList lines;
        // The entries begin at index 3 of MessageLines and count does not include the lines before
        // them, so a count of 2 means indexes 3 and 4.
        for (int i = 3; i < count + 3; ++i) lines << core::state().MessageLines.at(i);
        return lines;
    }
    tickets::TicketNameRecord& record() { return tickets::state().CurrentTicketRecord; }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(TicketContents, PlayFormTexts) {
    auto& c = core::state();
    auto& t = tickets::state();
    c.GameType = 1;
    EXPECT_EQ(tickets::FormatPlayFormText(8, 0, 0, 0), QStringLiteral("Normal (8)"));
    c.GameType = 2;
    EXPECT_EQ(tickets::FormatPlayFormText(2, 0, 10, 0), QStringLiteral("6 aus 10 (2)"));
    c.GameType = 3;
    // With -1 as last argument the run weeks are appended in brackets. They come from
    // StandardRunWeeks and not from an argument: 10 gives [10], and -1 gives [*].
    t.StandardRunWeeks = 10;
    EXPECT_EQ(tickets::FormatPlayFormText(3, 0, 12, -1), QStringLiteral("VEW 12 (3) [10]"));
    t.StandardRunWeeks = -1;
    EXPECT_EQ(tickets::FormatPlayFormText(3, 0, 12, -1), QStringLiteral("VEW 12 (3) [*]"));
    c.KombiPlusTypeIndex = 4;
    c.GluecksspiraleTypeIndex = 5;
    // Type 4 equals the KombiPlusTypeIndex set above, and the second argument 1 appears as the
    // two-digit 01.
    c.GameType = 4;
    EXPECT_EQ(tickets::FormatPlayFormText(2, 1, 0, 0), QStringLiteral("Kombi-Plus 01 (2)"));
}

TEST_F(TicketContents, StoredRangesOfTheLotteries) {
    setSlot(record().FormSlotsA[0], record().FormValuesA[0], " 197", "5297", 8, 0);
    setSlot(record().FormSlotsA[1], record().FormValuesA[1], " 597", "****", 2, 10);
    // Lotto am Mittwoch: a one-week range that is still running.
    setSlot(record().FormSlotsB[0], record().FormValuesB[0], " 127", " 127", 4, 0);
    const QStringList lines = message(6001);
    ASSERT_GE(lines.size(), 3) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" | Normal (8) 01/97-52/97, 6 aus 10 (2) 05/97-**/**")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("LOTTO AM SAMSTAG")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" | Normal (4) 01/27"))) << lines[1].toStdString();
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral(" EIGENE SYSTEME | *** Nicht vorhanden ***")));
    // The deletion asks only about lotteries with running games: Samstag has an open end, so both stay;
    // with its open end gone only Mittwoch is left.
    std::memcpy(record().FormSlotsA[1].Text2, "1097", 4);
    // Both Samstag ranges now end in 1997, so the lottery drops out. The line for the own systems
    // is absent under this command too, which leaves exactly one entry.
    const QStringList deleting = message(6003);
    ASSERT_EQ(deleting.size(), 1) << deleting.join('\n').toStdString();
    EXPECT_TRUE(deleting[0].contains(QStringLiteral("01/27")));
}

TEST_F(TicketContents, EndedRangesBlinkOnTheScreenAndOpenEndsNever) {
    auto& sh = shell::state();
    auto& c = core::state();
    setSlot(record().FormSlotsA[0], record().FormValuesA[0], " 197", "5297", 8, 0);
    setSlot(record().FormSlotsA[1], record().FormValuesA[1], " 597", "****", 2, 10);
    core::state().CommandId = 6002;
    sh.ScreenLineBuffer.clear();
    core::state().OutputLineCount = 0;
    int16_t count = 0;
    // These arguments send the listing to ScreenLineBuffer instead of MessageLines. The range is a
    // piece of its own there, so only "01/97-52/97" carries the highlight colour and not the play
    // form before it.
    tickets::ListTicketContents(-1, 0, 0, count, -1);
    QStringList highlighted;
    for (const auto& r : sh.ScreenLineBuffer)
        if (r.ForeColor == c.HighlightColor && !r.Text.isEmpty()) highlighted << r.Text;
    EXPECT_EQ(highlighted, QStringList{QStringLiteral("01/97-52/97")});
}

TEST_F(TicketContents, TheSeparatorOfAustriaAndTheOwnSystems) {
    // SetUp has already entered the default country. Entering country 17 selects another game, so
    // the form is chosen again and the values marker is set once more before the slots are filled.
    test::enterTicketGame(17);
    core::SelectGameForm(1, 1);
    record().FormValuesMarker = tickets::kValidMarker;
    // The 45-number lottery keeps its slots in the third group.
    setSlot(record().FormSlotsC[0], record().FormValuesC[0], " 126", "****", 3, 0);
    QFile f(test::dataPath(QStringLiteral("00001/MEIN.DAT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One byte of content is enough for the last line to change from "Nicht vorhanden" to
    // "Vorhanden".
    f.write("x");
    f.close();
    const QStringList lines = message(6001);
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("  ---  Normal (3) 01/26-**/**"))) << lines[0].toStdString();
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("  ---  *** Vorhanden ***")))
        << lines.last().toStdString();
}

TEST_F(TicketContents, StandardGamesPerPlayForm) {
    tickets::StandardGameRecord r;
    std::memset(&r, 0, sizeof r);
    r.Magic = tickets::kValidMarker;
    r.GameMarks[0] = r.GameMarks[1] = 1;
    // Twelve numbers, 1 to 12, fill the two marked games with six each, hence the "(2)" in the
    // expected line. RunWeeks 5 gives its "[5]".
    for (int p = 0; p < 12; ++p) r.Rows[p] = static_cast<char>(p + 1);
    r.RunMarker = 12345;
    r.RunWeeks = 5;
    test::putRecord(QStringLiteral("00001/LD49STDS.GER"), 300, 1, rt::recordToBytes(r));
    const QStringList lines = message(6001);
    EXPECT_TRUE(lines.filter(QStringLiteral("Standardspiele | Normal (2) [5]")).size() == 1)
        << lines.join('\n').toStdString();
    // Without a standard-game file nothing is left behind.
    EXPECT_TRUE(QFile::exists(test::dataPath(QStringLiteral("00001/LD49STDS.GER"))));
    EXPECT_FALSE(QFile::exists(test::dataPath(QStringLiteral("00001/LD49SYSS.GER"))));
    // The listing goes through several play forms, yet the caller's game type and form must be the
    // same afterwards.
    EXPECT_EQ(core::state().GameType, 1);
    EXPECT_EQ(core::state().GameForm, 1);
}
