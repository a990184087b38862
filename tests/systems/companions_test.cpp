// The selection-number and lottery-number files of a system in a ticket folder, and the head line
// of a system run.
#include "systems/companions.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <array>
#include <vector>

#include "core/standin_log.h"
#include "core/state.h"
#include "draws/entry_dialog.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "runtime/data_paths.h"
#include "shell/state.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"

using namespace numaris;

namespace {

std::vector<int16_t> pool(int n) {
    const auto& p = core::state().NumberPool;
    return std::vector<int16_t>(p.begin() + 1, p.begin() + 1 + n);
}

// Makes 00001 the current ticket folder. It is also created on disk, because the tests put the
// companion files of a system there.
void inTicket() {
    systems::InitSystemTables(QString());
    core::state().TicketFolder = QStringLiteral("00001\\");
    core::state().TicketNumberText = QStringLiteral(" 1");
    core::state().SystemDirList[1] = QString();
    QDir(rt::dataFolder()).mkpath(QStringLiteral("00001"));
}

// A German state with both extra lotteries: records of 16 bytes.
void losFile(const QByteArray& content) {
    // OpenLosFile takes no arguments, so the digit counts, played flags, file and path must be in
    // place before it is called. Seven digits, a comma, six digits and the two-byte line end make
    // up the 16 bytes.
    auto& c = core::state();
    c.GermanStateActive = true;
    c.Spiel77DigitCount = 7;
    c.Super6DigitCount = 6;
    c.ExtraLottery1Played = c.ExtraLottery2Played = true;
    test::writeDataFile(QStringLiteral("00001\\MEIN.LOT"), content);
    systems::state().LosFilePath = QStringLiteral("00001\\MEIN.LOT");
    systems::OpenLosFile();
}

}  // namespace

TEST(SelectionNumbers, WrittenAndReadBack) {
    test::TestPlatform tp;
    inTicket();
    auto& c = core::state();
    c.NumbersPerTip = 7;
    const int16_t numbers[] = {3, 9, 17, 22, 31, 40, 48};
    for (int i = 0; i < 7; ++i) c.CurrentRow[size_t(i + 1)] = numbers[i];
    c.SystemPath = QStringLiteral("00001\\07-AUSWAHL.EZA");
    // The numbers come from CurrentRow, starting at slot 1, and the target from SystemPath. A
    // blank line closes the list.
    systems::WriteSelectionNumbers();
    EXPECT_EQ(test::readDataFile(QStringLiteral("00001\\07-AUSWAHL.EZA")),
              QByteArray("3\r\n9\r\n17\r\n22\r\n31\r\n40\r\n48\r\n\r\n"));
    systems::ReadSelectionNumbers(c.SystemPath, 7, c.NumberPool);
    EXPECT_EQ(pool(7), (std::vector<int16_t>{3, 9, 17, 22, 31, 40, 48}));

    // An empty place writes nothing.
    c.CurrentRow[4] = 0;
    c.SystemPath = QStringLiteral("00001\\08-LEER.EZA");
    systems::WriteSelectionNumbers();
    EXPECT_FALSE(rt::fileExists(rt::resolvePath(c.SystemPath)));

    // The scheme's whole range reads no file.
    systems::ReadSelectionNumbers(QStringLiteral("00001\\NONE.EZA"), 49, c.NumberPool);
    EXPECT_EQ(c.NumberPool[1], 1);
    EXPECT_EQ(c.NumberPool[49], 49);
    EXPECT_EQ(c.ContinueFlag, -1);
}

TEST(SelectionNumbers, WrongAndMissingEntries) {
    test::TestPlatform tp;
    inTicket();
    auto& c = core::state();
    test::writeDataFile(QStringLiteral("00001\\X.EZA"), QByteArray("12\r\n50,8\r\n\r\n"));
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("unzulässige Zahlen enthalten!"),
                                   0);
    // Commas separate entries as line ends do. 50 is out of range, is reported and takes no place,
    // so 8 moves up to the second slot and the third stays 0.
    systems::ReadSelectionNumbers(QStringLiteral("00001\\X.EZA"), 3, c.NumberPool);
    EXPECT_EQ(pool(3), (std::vector<int16_t>{12, 8, 0}));
    EXPECT_EQ(tp.interaction().asked().back().lines.value(1), QStringLiteral(" (50)"));
    EXPECT_EQ(c.ContinueFlag, 0);

    // The number in brackets is how many entries were read before the list ended, and it is left
    // out when there were none. A 0 ends the list, so 5, 0, 7 counts as one.
    struct Case {
        QByteArray content;
        const char* message;
    } const cases[] = {{"3\r\n9\r\n\r\n", "Keine oder zu wenige Auswahl-Zahlen (2)!"},
                       {"", "Keine oder zu wenige Auswahl-Zahlen!"},
                       {"5\r\n0\r\n7\r\n", "Keine oder zu wenige Auswahl-Zahlen (1)!"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        c.ContinueFlag = -1;
        test::writeDataFile(QStringLiteral("00001\\Y.EZA"), k.content);
        tp.interaction().expectMessage(QStringLiteral("FEHLER"), QString::fromUtf8(k.message), 0);
        systems::ReadSelectionNumbers(QStringLiteral("00001\\Y.EZA"), 7, c.NumberPool);
        EXPECT_EQ(c.ContinueFlag, 0);
        // Too few numbers clear the pool, including those already read, so no partial selection
        // remains. The out-of-range case above keeps its valid numbers.
        EXPECT_EQ(pool(7), std::vector<int16_t>(7, 0));
    }
}

TEST(SelectionNumbers, OpeningLeavesItsResultInDrawPresent) {
    test::TestPlatform tp;
    inTicket();
    auto& c = core::state();
    auto& y = systems::state();
    y.SelectionCount = 7;
    test::writeDataFile(QStringLiteral("00001\\07-AUSWAHL.EZA"),
                        QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n"));
    QString path = QStringLiteral("SYSTEME\\07-AUSWAHL.PLH");
    // The path is rewritten in place: its folder becomes the ticket folder and its extension EZA.
    // DrawPresent then tells whether the numbers were found.
    systems::OpenSelectionNumbers(path, -1);
    EXPECT_EQ(path, QStringLiteral("00001\\07-AUSWAHL.EZA"));
    EXPECT_TRUE(core::state().DrawPresent);
    EXPECT_EQ(c.SystemPath, path);
    EXPECT_EQ(c.NumberPool[7], 7);

    // A missing file is reported.
    c.SystemName = QStringLiteral("08-AUSWAHL");
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Auswahl-Zahlen für System '08-AUSWAHL'"), 0);
    path = QStringLiteral("08-AUSWAHL.PLH");
    systems::OpenSelectionNumbers(path, -1);
    EXPECT_FALSE(core::state().DrawPresent);

    // An empty file is deleted.
    test::writeDataFile(QStringLiteral("00001\\09-AUSWAHL.EZA"), QByteArray());
    path = QStringLiteral("09-AUSWAHL.PLH");
    systems::OpenSelectionNumbers(path, 0);
    EXPECT_FALSE(rt::fileExists(rt::resolvePath(QStringLiteral("00001\\09-AUSWAHL.EZA"))));
    EXPECT_FALSE(core::state().DrawPresent);

    // In the selection editor a missing file gives empty places.
    y.SelectionEditMode = true;
    // The 9 makes the clearing visible. Unlike the missing file above, this one brings no message.
    c.NumberPool[3] = 9;
    path = QStringLiteral("10-AUSWAHL.PLH");
    systems::OpenSelectionNumbers(path, -1);
    EXPECT_EQ(c.NumberPool[3], 0);
}

TEST(LotteryNumbers, RecordsOfBothExtraLotteries) {
    test::TestPlatform tp;
    inTicket();
    auto& y = systems::state();
    losFile(QByteArray());
    ASSERT_TRUE(y.LosFileOpen);
    EXPECT_EQ(y.LosRecordLength, 16);
    // One seven-digit number serves both lotteries: the Super 6 part is its last six digits, with
    // leading zeros kept.
    systems::WriteLosRecord(QStringLiteral("1234567"));
    y.LosRecordNo = 2;
    systems::WriteLosRecord(QStringLiteral("0000042"));
    EXPECT_EQ(test::readDataFile(QStringLiteral("00001\\MEIN.LOT")),
              QByteArray("1234567,234567\r\n0000042,000042\r\n"));
    QString spiel77;
    QString super6;
    y.LosRecordNo = 1;
    systems::ReadLosRecord(spiel77, super6);
    EXPECT_EQ(spiel77, QStringLiteral("1234567"));
    EXPECT_EQ(super6, QStringLiteral("234567"));
    // A record at the end of the file is blank: both not played.
    y.LosRecordNo = 3;
    // Two records of 16 bytes end at byte 32, where record 3 would begin. The call overwrites both
    // played flags, and the write below relies on this: Super 6 stays off while Spiel 77 is
    // switched on again.
    systems::ReadLosPlayedFlags();
    EXPECT_FALSE(core::state().ExtraLottery1Played);
    EXPECT_FALSE(core::state().ExtraLottery2Played);
    EXPECT_FALSE(draws::serviceState().LotteryDrawPresent);
    // Only Spiel 77 played: the Super 6 part stays blank.
    core::state().ExtraLottery1Played = true;
    y.LosRecordNo = 3;
    systems::WriteLosRecord(QStringLiteral("7654321"));
    EXPECT_EQ(test::readDataFile(QStringLiteral("00001\\MEIN.LOT")).mid(32),
              QByteArray("7654321,      \r\n"));
}

TEST(LotteryNumbers, IncompleteRecordIsCountedOnFromTheOneBefore) {
    test::TestPlatform tp;
    inTicket();
    auto& y = systems::state();
    // The third record breaks off after two characters. Its number is derived from the record
    // before, 1000002 plus the count step 1, and LastLosNumber holds that base.
    losFile(QByteArray("1000001,000001\r\n1000002,000002\r\n10"));
    y.LosNumberCountStep = 1;
    y.LosRecordNo = 3;
    QString spiel77;
    QString super6;
    systems::ReadLosRecord(spiel77, super6);
    EXPECT_EQ(spiel77, QStringLiteral("1000003"));
    EXPECT_EQ(super6, QStringLiteral("000003"));
    EXPECT_EQ(y.LastLosNumber, 1000002);
}

TEST(LotteryNumbers, SlipNumbersGoIntoTheWeekRecord) {
    test::TestPlatform tp;
    inTicket();
    losFile(QByteArray("1000001,000001\r\n       ,000777\r\n"));
    core::state().SuperzahlActive = true;
    const struct {
        int32_t slip;
        // Factor3 gets the Spiel 77 number, or the Super 6 number when the first part is blank, as
        // for slip 2. Seven-digit whole numbers are exact in a float, so comparing for equality
        // works.
        float f1, f2, f3;
    } cases[] = {{1, 1000001, 1, 1000001}, {2, 0, 777, 777}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.slip);
        core::state().PrintTicketIndex = k.slip;
        systems::ReadTicketLosRow();
        const auto& week = generation::serviceState().CurrentTicketWeek;
        EXPECT_EQ(week.Factor1, k.f1);
        EXPECT_EQ(week.Factor2, k.f2);
        EXPECT_EQ(week.Factor3, k.f3);
        EXPECT_EQ(week.ThirdMarker, 12345);
    }
    // Each slip renews the progress box: the running number stands behind the ticket's.
    EXPECT_TRUE(core::state().TicketFolder.contains(QLatin1Char('/')));
}

TEST(LotteryNumbers, TooFewRecordsForTheSlipsAreNotUsed) {
    test::TestPlatform tp;
    inTicket();
    auto& c = core::state();
    auto& y = systems::state();
    c.GermanStateActive = true;
    y.CurrentFileName = QStringLiteral("MEIN.DAT");
    test::writeDataFile(QStringLiteral("00001\\MEIN.LOT"), QByteArray("1000001,000001\r\n").repeated(3));
    // The file holds three records. Four slips would run out of numbers, so it is not used and the
    // lottery is switched off; three fit exactly. Running the failing case first also shows that
    // ExtraLottery1Played is switched on again.
    for (const int32_t slips : {4, 3}) {
        SCOPED_TRACE(slips);
        core::state().TicketCount = slips;
        systems::PrepareLosFile();
        EXPECT_EQ(y.LosFileOpen, slips == 3);
        EXPECT_EQ(c.ExtraLottery1Played, slips == 3);
        EXPECT_EQ(y.G77TicketNumber, slips == 3 ? 3 : 0);
        systems::CloseLosFile(0);
    }
    EXPECT_TRUE(rt::fileExists(rt::resolvePath(QStringLiteral("00001\\MEIN.LOT"))));
    // A print command asks before an old file goes.
    core::state().PrintCommandMode = true;
    c.ExtraLotteryName = QStringLiteral("SPIEL 77");
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Vorhandene SPIEL 77-Datei löschen?"), 0);
    // Answer 0 agrees to the deletion. The file goes although its three records would still be
    // enough for the three slips.
    systems::PrepareLosFile();
    EXPECT_FALSE(rt::fileExists(rt::resolvePath(QStringLiteral("00001\\MEIN.LOT"))));
}

TEST(LotteryNumbers, NumbersOfTheNextSlip) {
    test::TestPlatform tp;
    inTicket();
    auto& c = core::state();
    auto& y = systems::state();
    c.Spiel77DigitCount = 7;
    c.ExtraLottery1Played = true;
    QString text;
    // A positive number is counted on by the third argument, so 1234567 gives the text 1234568.
    // With 0 the text keeps its old content, and -1 makes the call ask.
    int32_t number = 1234567;
    systems::BuildLosNumber(text, number, 1, -1);
    EXPECT_EQ(text, QStringLiteral("1234568"));
    number = 0;
    text = QStringLiteral("x");
    systems::BuildLosNumber(text, number, 1, -1);
    EXPECT_EQ(text, QStringLiteral("x"));
    // Asked for in the Spiel 77 dialog.
    number = -1;
    c.NotGluecksspirale = true;
    tp.interaction().expectDialog(QStringLiteral("Spiel77"), [](const platform::Prompt& p) {
        // The prompt carries a pointer to the live form. The handler fills the first field and
        // clicks OK as a user would, so the number arrives through the form and not through the
        // reply. A cast to another type would throw std::bad_any_cast.
        auto* form = std::any_cast<draws::EntryDialog*>(p.context);
        form->rows[0].field.Text = QStringLiteral("7654321");
        form->click(QStringLiteral("OkButton"));
        platform::Reply r;
        r.accepted = true;
        return r;
    });
    systems::BuildLosNumber(text, number, 0, 0);
    EXPECT_EQ(number, 7654321);
    EXPECT_EQ(text, QStringLiteral("7654321"));
    EXPECT_FALSE(c.PlayExtraLottery1);  // restored
    Q_UNUSED(y);
}

TEST(SystemHeadline, ReadyAndSelectionSystems) {
    test::TestPlatform tp;
    inTicket();
    auto& c = core::state();
    auto& y = systems::state();
    c.NumbersPerGame = 6;
    c.SystemPath = QStringLiteral("MEIN.DAT");
    c.RowWidth = 6;
    systems::SetRecordGeometry();
    systems::OpenSystemFile();
    c.SystemName = QStringLiteral("MEIN-SYSTEM");
    y.SystemRowCount = 42;
    core::state().TicketCount = 4;
    systems::BuildSystemHeadline(0);
    EXPECT_EQ(core::state().HeadLines[1], QStringLiteral("System: 'MEIN-SYSTEM' (42 Spiele/4 Schein(e))"));
    c.SystemName = QStringLiteral("07-AUSWAHL");
    y.SchemeSystem = true;
    y.SelectionCount = 7;
    // The wording depends on SchemeSystem and not on the name: the same 07-AUSWAHL is headed
    // System again below, once the flag is false.
    systems::BuildSystemHeadline(0);
    EXPECT_EQ(core::state().HeadLines[1],
              QStringLiteral("Auswahl-System: '07-AUSWAHL' (7 Zahlen/42 Spiele/4 Schein(e))"));
    c.HalvoSystemActive = true;
    y.SchemeSystem = false;
    // A count of 1 gives the singular Spiel. The filter part appears with HalvoSystemActive set.
    y.SystemRowCount = 1;
    systems::BuildSystemHeadline(0);
    EXPECT_EQ(core::state().HeadLines[1],
              QStringLiteral("System: '07-AUSWAHL' (1 Spiel/4 Schein(e) -- Filter: 1050, 1100)"));
}
