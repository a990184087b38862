// The Halvo files: names, the COUNT record, the value file with its limits, RELAT records, deleting
// the sub-systems and the information line of a system file.
#include "systems/halvo_files.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/state.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/patterns.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"

using namespace numaris;

namespace {

// Puts the shared state into ticket 1 of a 6 out of 49 game. The file names are built from these
// fields: "49", "S" and ".GER" form the end of "00-HALVOCOUNT49S.GER".
void inTicket() {
    systems::InitPatternTables();
    systems::InitSystemTables(QString());
    auto& c = core::state();
    c.TicketFolder = QStringLiteral("00001\\");
    c.TicketNumberText = QStringLiteral(" 1");
    c.NumberRange = QStringLiteral("49");
    c.HighestNumber = 49;
    c.GameFormLetter = QStringLiteral("S");
    c.CountryFileExt = QStringLiteral(".GER");
    c.NumbersPerGame = 6;
    c.RowWidth = 6;
    // The ticket's folder has to exist before a test opens a file in it directly; mkpath also
    // succeeds when it is already there.
    QDir(rt::dataFolder()).mkpath(QStringLiteral("00001"));
}

// One line per number, worth ten times the number: 1 to 48 gives "10" to "480". Both ends are
// included.
QByteArray valueLines(int from, int to) {
    QByteArray out;
    for (int i = from; i <= to; ++i) out += QByteArray::number(i * 10) + "\r\n";
    return out;
}

}  // namespace

TEST(HalvoFiles, NamesAndTheCountRecord) {
    test::TestPlatform tp;
    inTicket();
    EXPECT_EQ(systems::GetHalvoCountName(), QStringLiteral("00-HALVOCOUNT49S.GER"));
    EXPECT_EQ(systems::GetHalvoValueName(), QStringLiteral("00-HALVOWERTE49S.GER"));
    EXPECT_EQ(systems::GetHalvoRelatName(), QStringLiteral("00-HALVORELAT49S.GER"));
    systems::CountRecord r{};
    r.Marker = -1;
    // Counts is zero-based, so number 1 is entry 0 and number 49 is entry 48.
    r.Counts[0] = 0x0102;
    r.Counts[48] = 7;
    const QByteArray bytes = rt::recordToBytes(r);
    // Two bytes of marker and 49 counts of two bytes each make 100. Entry 48 therefore starts at 2
    // + 48 * 2 = 98, low byte first.
    ASSERT_EQ(bytes.size(), 100);
    EXPECT_EQ(bytes.left(4), QByteArray("\xff\xff\x02\x01", 4));
    EXPECT_EQ(bytes.mid(98, 2), QByteArray("\x07\x00", 2));
}

TEST(HalvoFiles, CountsOfTheMasterAndTheSubSystems) {
    test::TestPlatform tp;
    inTicket();
    auto& y = systems::state();
    // Selects sub-system 3, whose counts the calls with -1 as second argument read and write.
    core::state().CompareThreshold = 3;
    // A sub-system whose ticket has no COUNT file: nothing stored, no empty file left behind.
    int16_t valid = -1;
    // The first argument is -1 to read and 0 to write; the second is -1 for the ticket's file and
    // 0 for the master's file in the data folder. The variable starts at -1, so the 0 must come
    // from the call.
    systems::AccessCountFile(-1, -1, valid);
    EXPECT_EQ(valid, 0);
    EXPECT_FALSE(QFileInfo::exists(rt::resolvePath(QStringLiteral("00001\\00-HALVOCOUNT49S.GER"))));

    // The frequencies are indexed by the number itself, from 1. The largest, 4900, still fits a
    // 16-bit count.
    for (int i = 1; i <= 49; ++i) y.HalvoNumberFrequency[size_t(i)] = i * 100;
    systems::AccessCountFile(0, -1, valid);
    EXPECT_EQ(valid, -1);
    const QByteArray file = test::readDataFile(QStringLiteral("00001\\00-HALVOCOUNT49S.GER"));
    ASSERT_EQ(file.size(), 4 * 100);  // record 4 = sub-system 3
    // Record 4 starts at 3 * 100 = 300: the valid marker -1, then the count of number 1, 100 =
    // 0x64.
    EXPECT_EQ(file.mid(300, 4), QByteArray("\xff\xff\x64\x00", 4));
    // Cleared so that the 4900 checked below can only come from the file.
    y.HalvoNumberFrequency.fill(0);
    systems::AccessCountFile(-1, -1, valid);
    EXPECT_EQ(valid, -1);
    EXPECT_EQ(y.HalvoNumberFrequency[49], 4900);

    // A count beyond 32,767 stores no counts: readers count again instead of reading wrapped numbers.
    y.HalvoNumberFrequency[7] = 40000;
    systems::AccessCountFile(0, 0, valid);
    y.HalvoNumberFrequency.fill(0);
    // Reading the master back reports the record as not valid and leaves the cleared frequencies
    // alone.
    systems::AccessCountFile(-1, 0, valid);
    EXPECT_EQ(valid, 0);
    EXPECT_EQ(y.HalvoNumberFrequency[1], 0);
    // The record exists, but its marker is 0 instead of -1; that is what tells a reader to count
    // again.
    EXPECT_EQ(test::readDataFile(QStringLiteral("00-HALVOCOUNT49S.GER")).left(2), QByteArray(2, '\0'));
}

TEST(HalvoFiles, ValueFileAndLimits) {
    test::TestPlatform tp;
    inTicket();
    auto& c = core::state();
    auto& y = systems::state();
    c.RowWidth = 12;
    // Exactly 49 values and no limit lines, so the limits checked below are the defaults. The last
    // value is negative and has blanks around it, which the reader must cope with.
    test::writeDataFile(QStringLiteral("00-HALVOWERTE49S.GER"), valueLines(1, 48) + " -5 \r\n");
    // 0 reads the values and limits into the state, 1 writes the limits back to the file.
    systems::AccessValueFile(0);
    EXPECT_EQ(c.ContinueFlag, -1);
    EXPECT_EQ(y.BankNumbers[1], 10);
    EXPECT_EQ(y.BankNumbers[49], -5);
    EXPECT_EQ(y.HalvoLowerLimit, 1050);
    EXPECT_EQ(y.HalvoUpperLimit, 1100);
    // The scaled limits are twice the plain ones here, with rows of 12 and six numbers per game.
    EXPECT_EQ(y.HalvoScaledLowerLimit, 2100);
    EXPECT_EQ(y.HalvoScaledUpperLimit, 2200);
    // Rewriting the limits appends both lines.
    systems::AccessValueFile(1);
    // The value lines are kept byte for byte, even the blanks around -5.
    EXPECT_EQ(test::readDataFile(QStringLiteral("00-HALVOWERTE49S.GER")),
              valueLines(1, 48) + " -5 \r\n" + "1050\r\n1100\r\n");
    // A second rewrite must replace the two limit lines. If it added another pair, the reader
    // would still meet the old 1050 first.
    y.HalvoLowerLimit = 900;
    systems::AccessValueFile(1);
    systems::AccessValueFile(0);
    EXPECT_EQ(y.HalvoLowerLimit, 900);
    EXPECT_EQ(y.HalvoUpperLimit, 1100);

    // Too few values.
    test::writeDataFile(QStringLiteral("00-HALVOWERTE49S.GER"), valueLines(1, 20));
    // The ticket number text is " 1" with its own blank, hence the two blanks before the 1 in the
    // message.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Filterwerte  für  Schein  1 hat nicht genügend Werte!"),
                                   0);
    systems::AccessValueFile(0);
    EXPECT_EQ(c.ContinueFlag, 0);
    // In the statistics editor a short file is no error.
    c.ContinueFlag = -1;
    core::state().StatisticsEditMode = true;
    systems::AccessValueFile(0);
    EXPECT_EQ(c.ContinueFlag, -1);
    // Only 20 values were in the file; number 21 gets its own number as value.
    EXPECT_EQ(y.BankNumbers[21], 21);
}

TEST(HalvoFiles, MissingValueFile) {
    test::TestPlatform tp;
    inTicket();
    auto& c = core::state();
    auto& y = systems::state();
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Filterwerte  für  Schein  1 nicht vorhanden!"), 0);
    systems::AccessValueFile(0);
    EXPECT_EQ(c.ContinueFlag, 0);
    // Without a file each number is worth itself, the same default that fills up a short file.
    EXPECT_EQ(y.BankNumbers[17], 17);
    // The extra button opens the values editor; its values are stored and the command ends.
    c.ContinueFlag = -1;
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("nicht vorhanden!"), 2);
    // The editor is accepted without a change, so the defaults are what gets stored.
    tp.interaction().expectDialog(QStringLiteral("GraphicsForm"), [](const platform::Prompt&) {
        platform::Reply r;
        r.accepted = true;
        return r;
    });
    systems::AccessValueFile(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(c.ContinueFlag, 0);
    const QByteArray stored = test::readDataFile(QStringLiteral("00-HALVOWERTE49S.GER"));
    // Here values and limits are stored with a leading blank, unlike the limits that a plain
    // rewrite adds.
    EXPECT_TRUE(stored.startsWith(" 1\r\n 2\r\n"));
    EXPECT_TRUE(stored.endsWith(" 49\r\n 1050\r\n 1100\r\n"));
}

TEST(HalvoFiles, RelatRecordsAndTheInformationLine) {
    test::TestPlatform tp;
    inTicket();
    auto& y = systems::state();
    const QString path = rt::resolvePath(QStringLiteral("00001\\00-HALVORELAT49S.GER"));
    y.RelatFileNo = 14;
    // WriteRelatRecord takes no file argument; it writes to the file open under RelatFileNo, so
    // the test has to open it first.
    ASSERT_NE(rt::FileTable::instance().open(y.RelatFileNo, path, systems::kRelatRecordLength), nullptr);
    systems::WriteRelatRecord(1, QStringLiteral("Zuordnung der Filterzahlen zur Unter-System-Nummer"));
    systems::WriteRelatRecord(2, QStringLiteral("Filterung vom 27.12.26, 10:05 in Schein 1"));
    systems::WriteRelatRecord(3, QStringLiteral("Alle Filter-Zahlen:  3  7 11 19"));
    systems::WriteRelatRecord(4, QString());
    systems::WriteRelatRecord(5, QStringLiteral(" 3  7 11 19  ---  00-HALVO001  ---     12 Spiel(e)**"));
    systems::WriteRelatRecord(6, QString(59, u'x'));  // too long: not stored
    // Closed before the bytes are read from disk and before GetSubSystemInfo looks at the file.
    rt::FileTable::instance().close(y.RelatFileNo);
    const QByteArray relat = test::readDataFile(QStringLiteral("00001\\00-HALVORELAT49S.GER"));
    // A record is 58 characters, padded with blanks, plus CR LF. The sixth text has 59 and must
    // not lengthen the file.
    ASSERT_EQ(relat.size(), 5 * 60);
    EXPECT_EQ(relat.mid(60, 60),
              QByteArray("Filterung vom 27.12.26, 10:05 in Schein 1").leftJustified(58, ' ') + "\r\n");

    // The tail is the end expected in the information text; an empty one means that no information
    // is added.
    struct Case {
        const char* name;
        const char* tail;
    } const cases[] = {
        {"00-HALVO001.DAT", " Verwendete Filter-Zahlen:  3  7 11 19"},
        {"00-HALVO000.DAT", " Verwendete Filter-Zahlen: Alle"},
        {"00-HALVO002.DAT", ""},
    };
    // Sub-system 001 is found in record 5 and shows its numbers, 000 is the collecting file with
    // "Alle", and 002 has no record.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        y.CurrentFileName = QString::fromLatin1(k.name);
        y.GuaranteeSystemName = false;
        // The "X" shows that the information is appended to the caller's text, or that the text is
        // left alone.
        QString text = QStringLiteral("X");
        int16_t pattern = 0;
        systems::GetSubSystemInfo(text, pattern);
        EXPECT_EQ(pattern, -1);
        if (*k.tail == 0) {
            EXPECT_EQ(text, QStringLiteral("X"));
            continue;
        }
        EXPECT_TRUE(text.startsWith(
            QStringLiteral("X\r\n Filterung vom 27.12.26, 10:05 in Schein 1\r\n Alle Filter-Zahlen:")))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(QString::fromLatin1(k.tail))) << text.toStdString();
    }
    // Without a RELAT file the collecting file still shows "Alle".
    y.RelatInfoCache = {};
    // The cache is emptied together with the removal, so the answer cannot come from the records
    // read before.
    QFile::remove(path);
    y.CurrentFileName = QStringLiteral("00-HALVO000.DAT");
    QString text;
    int16_t pattern = 0;
    systems::GetSubSystemInfo(text, pattern);
    EXPECT_EQ(text, QStringLiteral("\r\n Alle"));

    // The master: when it was generated.
    const QString master = test::writeDataFile(QStringLiteral("00-HALVO.DAT"), QByteArray("x"));
    {
        QFile f(master);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Qt sets a file time only on an open file. The 45 seconds do not show in the text and do
        // not round the minute up.
        f.setFileTime(QDateTime(QDate(2026, 12, 21), QTime(9, 30, 45)), QFileDevice::FileModificationTime);
    }
    EXPECT_EQ(systems::GetHalvoGeneratedText(), QStringLiteral("Generiert am 21.12.2026 09:30"));
    y.CurrentFileName = QStringLiteral("00-HALVO.DAT");
    // Cleared because the information is appended to what the text holds.
    text.clear();
    systems::GetSubSystemInfo(text, pattern);
    EXPECT_EQ(text, QStringLiteral("\r\n Generiert am 21.12.2026 09:30"));
}

TEST(HalvoFiles, InformationOfGuaranteeAndKombiFiles) {
    test::TestPlatform tp;
    inTicket();
    const auto& y = systems::state();
    QString folder;
    // GetSubSystemInfo gets no file name; it works on the shared state that SplitFilePath leaves
    // for the name given here.
    systems::SplitFilePath(QStringLiteral("GAR_0.A12"), folder);
    QString text;
    int16_t pattern = 0;
    systems::GetSubSystemInfo(text, pattern);
    EXPECT_EQ(pattern, 3);
    // The expected numbers are taken from the pattern tables at the kind returned, 3, so the test
    // follows the tables instead of repeating them.
    EXPECT_EQ(text, QStringLiteral("\r (Entspricht VEW %1, System Nr. %2)")
                        .arg(y.PatternRowCounts[3][6])
                        .arg(y.PatternSystemCodes[3][6]));
    systems::SplitFilePath(QStringLiteral("SYSTEM12.5_5"), folder);
    text.clear();
    systems::GetSubSystemInfo(text, pattern);
    EXPECT_EQ(pattern, 9);
    systems::SplitFilePath(QStringLiteral("KOMBI11.PLH"), folder);
    text.clear();
    systems::GetSubSystemInfo(text, pattern);
    EXPECT_EQ(pattern, 6);
    // The 11 comes from the file name; a bare CR, not CR LF, separates this kind of information.
    EXPECT_EQ(text, QStringLiteral("\r (Entspricht Kombi-Plus 11)"));
    systems::SplitFilePath(QStringLiteral("MEIN.DAT"), folder);
    text.clear();
    systems::GetSubSystemInfo(text, pattern);
    // A name of no known family gives -1 and adds nothing.
    EXPECT_EQ(pattern, -1);
    EXPECT_TRUE(text.isEmpty());
}

TEST(HalvoFiles, DeletingTheSubSystemsOfATicket) {
    test::TestPlatform tp;
    inTicket();
    // Without sub-systems nothing is deleted, not even the COUNT file.
    test::writeDataFile(QStringLiteral("00001\\00-HALVOCOUNT49S.GER"), QByteArray(100, '\0'));
    systems::DeleteSubSystems(QStringLiteral("00001"), 0, 0);
    EXPECT_TRUE(QFileInfo::exists(rt::resolvePath(QStringLiteral("00001\\00-HALVOCOUNT49S.GER"))));

    // One byte of content is enough, since the names decide what goes. The COUNT file from above
    // is still there.
    for (const char* name : {"00-HALVO.DAT", "00-HALVO000.DAT", "00-HALVO001.DAT", "00-HALVO123.DAT",
                             "00-HALVORELAT49S.GER", "MEIN.DAT"})
        test::writeDataFile(QStringLiteral("00001\\") + QString::fromLatin1(name), QByteArray("x"));
    // The folder is given with its backslash here and without it in the call above.
    systems::DeleteSubSystems(QStringLiteral("00001\\"), -1, -1);
    QStringList left = QDir(rt::resolvePath(QStringLiteral("00001"))).entryList(QDir::Files);
    left.sort();
    // The numbered files go, and the RELAT and COUNT files with them; the master and the user's
    // own system stay.
    EXPECT_EQ(left, (QStringList{QStringLiteral("00-HALVO.DAT"), QStringLiteral("MEIN.DAT")}));
    ASSERT_EQ(tp.interaction().notes().size(), 1u);
    // The one note shown during the deletion has to be closed again when the call returns.
    EXPECT_TRUE(tp.interaction().openNotes().empty());
}
