// Row texts, row counts, type texts, lock letters, generated names and deleting a system's files.
#include "systems/own_system_names.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/state.h"
#include "shell/state.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "systems/system_dirs.h"

using namespace numaris;

namespace {

TEST(OwnSystemNames, RowTextFromCurrentRowOrTicketRows) {
    test::TestPlatform tp;
    const int16_t row[] = {3, 14, 25, 36, 41, 49};
    EXPECT_EQ(systems::rowNumbersText(row), QStringLiteral(" 3,14,25,36,41,49"));

    auto& c = core::state();
    c.NumbersPerTip = 6;
    // CurrentRow counts its numbers from 1, while the plain array starts at 0, hence the shift by
    // one.
    for (int i = 1; i <= 6; ++i) c.CurrentRow[size_t(i)] = row[i - 1];
    c.TicketRows.assign(50, {});
    // The first index is the position within the row and the second the row itself, so this fills
    // row 1 with 1 to 6. The values differ from those in CurrentRow, which lets the text show its
    // source.
    for (int i = 1; i <= 6; ++i) c.TicketRows[size_t(i)][1] = int16_t(i);
    QString text;
    c.OwnSystemMode = true;
    systems::FormatRowText(1, text);
    EXPECT_EQ(text, QStringLiteral(" 3,14,25,36,41,49"));
    // A generation writes the mapped rows of TicketRows.
    core::state().GenerateMode = true;
    systems::FormatRowText(1, text);
    EXPECT_EQ(text, QStringLiteral(" 1, 2, 3, 4, 5, 6"));
}

TEST(OwnSystemNames, ParseRowCountTable) {
    test::TestPlatform tp;
    // The separator comes from the shared state, so it is fixed here; "13.983.816" can only be
    // read as one number when '.' is skipped.
    core::state().ThousandsSeparator = u'.';
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"13.983.816", 13983816},
        {"1000", 1000},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-5", 0},
        {"9999999999", 2147483647},
        {"99999999999999999999", 2147483647},
        {" 42", 42},
    };
    // Reading ends at the first character that does not belong to a number: "12abc" gives 12,
    // while "abc" and "-5" give 0. Values too large are held at 2147483647, even twenty digits,
    // which would not fit into 64 bits either.
    for (const auto& t : cases)
        EXPECT_EQ(systems::ParseRowCount(QString::fromLatin1(t.text)), t.value) << t.text;
}

TEST(OwnSystemNames, RowCountAboveTheBankLimitIsRefused) {
    test::TestPlatform tp;
    auto& c = core::state();
    core::state().BankNumberCount = 2;
    tp.interaction().expectMessage(
        QStringLiteral("FEHLER"),
        QStringLiteral("Mit 2 Bankzahl(en) können maximal 178365 Spiele erzeugt werden!"), 0);
    int32_t count = 0;
    // A marker value: a refused count must leave rows at 7, while count still receives the number
    // that was typed. The caller recognises the refusal by ContinueFlag, which goes from -1 to 0.
    int64_t rows = 7;
    c.ContinueFlag = -1;
    systems::CheckGenerateRowCount(QStringLiteral("178366"), count, 178365, rows, 0);
    EXPECT_EQ(count, 178366);
    EXPECT_EQ(rows, 7);
    EXPECT_EQ(c.ContinueFlag, 0);
    EXPECT_TRUE(tp.interaction().allConsumed());

    c.ContinueFlag = -1;
    // The limit itself is allowed: 178365 is taken over into rows and ContinueFlag stays at -1,
    // whereas one more was refused above.
    systems::CheckGenerateRowCount(QStringLiteral("178365"), count, 178365, rows, 0);
    EXPECT_EQ(rows, 178365);
    EXPECT_EQ(c.ContinueFlag, -1);

    // Without bank numbers the message begins with "Es"; the busy grid shows nothing.
    core::state().BankNumberCount = 0;
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Es können maximal 13983816 Spiele"), 0);
    systems::CheckGenerateRowCount(QStringLiteral("20.000.000"), count, 13983816, rows, 0);
    systems::state().GridBusy = true;
    systems::CheckGenerateRowCount(QStringLiteral("20.000.000"), count, 13983816, rows, 0);
    // Three counts were over the limit but only two messages appeared, because the call under
    // GridBusy stays silent.
    EXPECT_EQ(tp.interaction().asked().size(), 2u);
}

TEST(OwnSystemNames, TypeTextDisplayTable) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", "UNBEKANNT"},    {"NORMAL", "Normal"},  {"06AUS49", "06 aus 49"},
        {"VEW012", "VEW 12"}, {"KOMB07", "Kombi07"},
    };
    // The text is changed in place. An empty type becomes a visible word, and the number is
    // treated differently by kind: VEW012 loses its leading zero, KOMB07 keeps it.
    for (const auto& t : cases) {
        QString s = QString::fromLatin1(t.in);
        systems::TypeTextDisplay(s);
        EXPECT_EQ(s, QString::fromLatin1(t.out)) << t.in;
    }
}

TEST(OwnSystemNames, LockLettersAndClassification) {
    test::TestPlatform tp;
    auto& y = systems::state();
    // Positions count from 1 and point at the letter that changes on locking. In "NAME.DAT" that
    // is the last one, 8. In "GAR_1.B10" it is the third, since the extension carries the
    // selection count, which the call stores as 10.
    int16_t pos = 0;
    systems::ClassifyListedSystem(QStringLiteral("NAME.DAT"), pos);
    EXPECT_EQ(pos, 8);
    EXPECT_FALSE(y.SchemeSystem);
    systems::ClassifyListedSystem(QStringLiteral("07-12345.PLH"), pos);
    EXPECT_EQ(pos, 12);
    EXPECT_TRUE(y.SchemeSystem);
    systems::ClassifyListedSystem(QStringLiteral("GAR_1.B10"), pos);
    EXPECT_EQ(pos, 3);
    EXPECT_TRUE(y.SchemeSystem);
    EXPECT_EQ(y.SelectionCount, 10);

    // Locking puts an S at the position. Unlocking has to find the former letter from its
    // neighbours: DAS gives back T, PLS gives back H and EZS gives back A. A position outside the
    // name, such as 0 or 9 in the five characters of "X.DAT", yields an empty text.
    const struct {
        const char* name;
        int pos;
        bool lock;
        const char* out;
    } cases[] = {
        {"NAME.DAT", 8, true, "NAME.DAS"},
        {"NAME.DAS", 8, false, "NAME.DAT"},
        {"NAME.PLH", 8, true, "NAME.PLS"},
        {"NAME.PLS", 8, false, "NAME.PLH"},
        {"NAME.EZA", 8, true, "NAME.EZS"},
        {"NAME.EZS", 8, false, "NAME.EZA"},
        {"EZA_1.B10", 3, true, "EZS_1.B10"},
        {"EZS_1.B10", 3, false, "EZA_1.B10"},
        {"X.DAT", 9, true, ""},
        {"X.DAT", 0, true, ""},
    };
    for (const auto& t : cases) {
        EXPECT_EQ(systems::lockLetterName(QString::fromLatin1(t.name), t.pos, t.lock),
                  QString::fromLatin1(t.out))
            << t.name;
    }
    EXPECT_TRUE(systems::isLockedAt(QStringLiteral("NAME.DAS"), 8));
    EXPECT_FALSE(systems::isLockedAt(QStringLiteral("NAME.DAT"), 8));
    // A position beyond the end counts as not locked and must not read past the text.
    EXPECT_FALSE(systems::isLockedAt(QStringLiteral("NAME.DAT"), 12));
}

TEST(OwnSystemNames, GeneratedReadySystemNames) {
    test::TestPlatform tp;
    test::enterSystemGame(1, 1, 1);
    EXPECT_EQ(systems::generatedSystemName(QStringLiteral("GAR_1.B10")), QStringLiteral("SYS103_4.DAT"));
    EXPECT_EQ(systems::generatedSystemName(QStringLiteral("SYSTEM10.3_4")), QStringLiteral("SYS103_4.DAT"));
    EXPECT_EQ(systems::generatedSystemName(QStringLiteral("07-12345678.PLH")),
              QStringLiteral("07-12345678.DAT"));
    // Working out the name of a guarantee system must not leave its flag behind in the shared
    // state.
    EXPECT_FALSE(systems::state().GuaranteeSystemName);
}

}  // namespace

namespace {

bool exists(const char* stored) {
    // Stored paths use backslashes, so they are turned into a real path before the file system is
    // asked.
    return QFile::exists(systems::systemPathOnDisk(QString::fromLatin1(stored)));
}

TEST(OwnSystemStatus, LockAndReleaseByRenaming) {
    test::TestPlatform tp;
    test::writeDataFile("00001\\NAME.DAT", "x");
    // The text goes in and out: after a successful change it holds the new name, which is why the
    // same variable can be passed on to the release.
    QString found = QStringLiteral("00001\\NAME.DAT");
    ASSERT_TRUE(systems::ChangeListedSystemStatus(found, true));
    EXPECT_EQ(found, QStringLiteral("00001\\NAME.DAS"));
    EXPECT_TRUE(exists("00001\\NAME.DAS"));
    EXPECT_FALSE(exists("00001\\NAME.DAT"));
    ASSERT_TRUE(systems::ChangeListedSystemStatus(found, false));
    EXPECT_EQ(found, QStringLiteral("00001\\NAME.DAT"));
    EXPECT_TRUE(exists("00001\\NAME.DAT"));

    // A scheme in the ticket folder: both files; one in a system folder: only the selection numbers.
    test::writeDataFile("00001\\S1.PLH", "x");
    test::writeDataFile("00001\\S1.EZA", "x");
    // An entry for a scheme joins both paths with '@', the selection numbers first and the scheme
    // behind it.
    found = QStringLiteral("00001\\S1.EZA@00001\\S1.PLH");
    ASSERT_TRUE(systems::ChangeListedSystemStatus(found, true));
    EXPECT_EQ(found, QStringLiteral("00001\\S1.EZS@00001\\S1.PLS"));
    EXPECT_TRUE(exists("00001\\S1.PLS") && exists("00001\\S1.EZS"));
    test::writeDataFile("SYSTEME\\S2.PLH", "x");
    test::writeDataFile("00001\\S2.EZA", "x");
    found = QStringLiteral("00001\\S2.EZA@SYSTEME\\S2.PLH");
    ASSERT_TRUE(systems::ChangeListedSystemStatus(found, true));
    EXPECT_EQ(found, QStringLiteral("00001\\S2.EZS@SYSTEME\\S2.PLH"));
    EXPECT_TRUE(exists("SYSTEME\\S2.PLH") && exists("00001\\S2.EZS"));

    // A guarantee system's selection numbers carry the lock letter third.
    test::writeDataFile("00001\\EZA_1.B10", "x");
    // Only the selection file was created. The call succeeds all the same, as the guarantee file
    // in the system folder is not renamed.
    found = QStringLiteral("00001\\EZA_1.B10@SYSTEME\\GAR_1.B10");
    ASSERT_TRUE(systems::ChangeListedSystemStatus(found, true));
    EXPECT_EQ(found, QStringLiteral("00001\\EZS_1.B10@SYSTEME\\GAR_1.B10"));
}

TEST(OwnSystemStatus, AFailedRenameIsReportedAndChangesNothing) {
    test::TestPlatform tp;
    test::writeDataFile("00001\\S1.PLH", "x");
    test::writeDataFile("00001\\S1.EZA", "x");
    // The locked name is already taken, so the selection numbers cannot be renamed. The scheme
    // must then keep its name too, otherwise one half of the pair would be locked and the other
    // not.
    test::writeDataFile("00001\\S1.EZS", "in the way");
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("S1.EZA"), 0);
    QString found = QStringLiteral("00001\\S1.EZA@00001\\S1.PLH");
    EXPECT_FALSE(systems::ChangeListedSystemStatus(found, true));
    EXPECT_EQ(found, QStringLiteral("00001\\S1.EZA@00001\\S1.PLH"));
    EXPECT_TRUE(exists("00001\\S1.PLH") && exists("00001\\S1.EZA"));
    EXPECT_FALSE(exists("00001\\S1.PLS"));
    EXPECT_TRUE(tp.interaction().allConsumed());
}

TEST(OwnSystemStatus, DeletingALockedSchemeTakesBothSelectionFilesOfItsFolderOnly) {
    test::TestPlatform tp;
    // Besides the two files to be deleted, the list holds near misses: another base name, the same
    // name in a subfolder and in another ticket folder, and the scheme itself in the system
    // folder.
    for (const char* n : {"00001\\NAME.EZS", "00001\\NAME.EZA", "00001\\OTHER.EZA", "00001\\DATEN\\NAME.EZA",
                          "SYSTEME\\NAME.PLS", "00002\\NAME.EZA"})
        test::writeDataFile(QString::fromLatin1(n), "x");
    EXPECT_TRUE(systems::DeleteListedSystem(QStringLiteral("00001\\NAME.EZS@SYSTEME\\NAME.PLS")));
    EXPECT_FALSE(exists("00001\\NAME.EZS"));
    EXPECT_FALSE(exists("00001\\NAME.EZA"));
    for (const char* kept :
         {"00001\\OTHER.EZA", "00001\\DATEN\\NAME.EZA", "SYSTEME\\NAME.PLS", "00002\\NAME.EZA"})
        EXPECT_TRUE(exists(kept)) << kept;

    // A ready system in a folder "DATEN": the folder's name is no part of the pattern.
    test::writeDataFile("DATEN\\R.DAS", "x");
    test::writeDataFile("DATEN\\R.DAT", "x");
    test::writeDataFile("DATEN\\RX.DAT", "x");
    EXPECT_TRUE(systems::DeleteListedSystem(QStringLiteral("DATEN\\R.DAS")));
    EXPECT_FALSE(exists("DATEN\\R.DAS") || exists("DATEN\\R.DAT"));
    EXPECT_TRUE(exists("DATEN\\RX.DAT"));
}

}  // namespace

namespace {

TEST(OwnSystemList, LinesOfTheManagementList) {
    systems::ListedSystem e;
    e.locked = true;
    e.name = QStringLiteral("LEER");
    e.typeText = QStringLiteral("NORMAL");
    // No rows at all is shown as "*** Check ***" in place of a count. Without a ticket number the
    // part with "Schein" is missing.
    e.rows = 0;
    EXPECT_EQ(systems::listedSystemLine(e), QStringLiteral(" X  LEER (Spielfertig, Normal) (*** Check ***)"));
    e = {};
    e.ticket = 7;
    // The width follows from the largest ticket number: 125 has three digits, so ticket 7 is
    // padded to "  7" and the names of the list stay in one column.
    e.ticketWidth = systems::ticketNumberWidth(125);
    e.name = QStringLiteral("07-12345");
    e.scheme = true;
    e.typeText = QStringLiteral("KOMB07");
    e.rows = 12;
    e.withoutSelection = true;
    EXPECT_EQ(systems::listedSystemLine(e),
              QStringLiteral("     Schein   7  ---  07-12345 (Schema, Kombi07) (*** Auswahlzahlen ***)"));
    e.typeText.clear();
    e.withoutSelection = false;
    EXPECT_TRUE(systems::listedSystemLine(e).endsWith(QStringLiteral("(Schema, UNBEKANNT)")));
    EXPECT_EQ(systems::ticketNumberWidth(9), 1);
    EXPECT_EQ(systems::ticketNumberWidth(99), 2);
}

TEST(OwnSystemList, LockStatusLines) {
    const QString on = QStringLiteral("<B>"), off = QStringLiteral("</B>");
    // The arrow and the two markers appear only when the line carries the X and the flag is true.
    // An unlocked line stays plain even with the flag set, and a blank line gives an empty text.
    EXPECT_EQ(systems::lockStatusLine(QStringLiteral(" X  A (Spielfertig, Normal)"), true, on, off),
              QStringLiteral("<B>--> X   A (Spielfertig, Normal)</B>"));
    EXPECT_EQ(systems::lockStatusLine(QStringLiteral(" X  A (Spielfertig, Normal)"), false, on, off),
              QStringLiteral(" X   A (Spielfertig, Normal)"));
    EXPECT_EQ(systems::lockStatusLine(QStringLiteral("     B (Schema, Normal)"), true, on, off),
              QStringLiteral("    B (Schema, Normal)"));
    EXPECT_TRUE(systems::lockStatusLine(QStringLiteral("   "), true, on, off).isEmpty());
}

}  // namespace
