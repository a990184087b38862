// The folders of system files, EXTDIR.DAT and the name tables.
#include "systems/system_dirs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/state.h"
#include "runtime/data_paths.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "systems/system_file.h"

using namespace numaris;

namespace {

// Entry 0 is the ticket folder and entry 1, the empty text, the program folder. SystemDirCount is
// the highest index in use, so 1 means two entries. Entries from 2 on are not cleared, so a check
// on them means something only together with the count.
void standardFolders() {
    auto& c = core::state();
    c.SystemDirList[0] = QStringLiteral("00001\\");
    c.SystemDirList[1] = QString();
    c.SystemDirCount = 1;
}

// Reads with an empty folder text and both flags at -1, and hands back the out parameter: 0 when
// the listed folders were found, -1 when one was refused.
int16_t readBoth() {
    int16_t missing = 0;
    systems::ReadExtDirFile(QString(), -1, -1, missing);
    return missing;
}

}  // namespace

TEST(SystemDirs, NormalisedFolderTexts) {
    // The results are trimmed, in upper case, with backslashes and exactly one at the end. Even
    // the empty text becomes a lone backslash.
    struct Case {
        const char* in;
        const char* out;
    } const cases[] = {{" d:\\systeme ", "D:\\SYSTEME\\"},
                       {"Systeme\\", "SYSTEME\\"},
                       {"/mnt/sys", "\\MNT\\SYS\\"},
                       {"", "\\"}};
    for (const Case& k : cases)
        EXPECT_EQ(systems::NormalizeDirPath(QString::fromLatin1(k.in)), QString::fromLatin1(k.out));
    test::TestPlatform tp;
    standardFolders();
    int16_t index = 0;
    // The empty text is a valid entry, the one at 1, and not a failed search.
    systems::FindDirIndex(QString(), index);
    EXPECT_EQ(index, 1);
    // -1 is the answer for a folder that is not listed; 0 would be the ticket folder.
    systems::FindDirIndex(QStringLiteral("SYSTEME\\"), index);
    EXPECT_EQ(index, -1);
    // The @ parts the companion file on the left from the system file on the right.
    systems::SplitSystemPaths(QStringLiteral("00001\\X.EZA@SYSTEME\\X.PLH"));
    EXPECT_EQ(systems::state().CompanionPath, QStringLiteral("00001\\X.EZA"));
    EXPECT_EQ(systems::state().SystemFilePath, QStringLiteral("SYSTEME\\X.PLH"));
    // Without an @ the whole text is the system file, and the companion path of the call before
    // must be emptied.
    systems::SplitSystemPaths(QStringLiteral("X.DAT"));
    EXPECT_EQ(systems::state().CompanionPath, QString());
    EXPECT_EQ(systems::state().SystemFilePath, QStringLiteral("X.DAT"));
}

TEST(SystemDirs, ExternalFolderOfTheProgramFolder) {
    test::TestPlatform tp;
    standardFolders();
    auto& c = core::state();
    // The folder has to exist before the read, or its entry would be refused. Its mixed case
    // matters for the disk lookup further down.
    QDir(tp.dataDir()).mkpath(QStringLiteral("Systeme"));
    test::writeDataFile(QStringLiteral("EXTDIR.DAT"), QByteArray("systeme\r\n"));
    EXPECT_EQ(readBoth(), 0);
    // The entry of the program folder's file goes to 3. Index 2 belongs to the ticket folder's
    // file, which names nothing here, so it stays empty but still counts.
    EXPECT_EQ(c.SystemDirCount, 3);
    EXPECT_EQ(c.SystemDirList[3], QStringLiteral("SYSTEME\\"));
    EXPECT_EQ(c.SystemDirList[2], QString());
    EXPECT_EQ(systems::state().ExtDirIndex, 0);
    // The list holds upper case only, so the lookup has to return the spelling found on disk.
    EXPECT_EQ(QFileInfo(systems::systemDirOnDisk(c.SystemDirList[3])).fileName(), QStringLiteral("Systeme"));
    // The ticket folder did not exist: reading its EXTDIR.DAT created it.
    EXPECT_TRUE(QFileInfo(rt::resolvePath(QStringLiteral("00001"))).isDir());
    // Both files name the same folder: listed once, at 2.
    standardFolders();
    // The other file still says "systeme" without a backslash. Both texts normalise to SYSTEME\,
    // which is how the duplicate is recognised.
    test::writeDataFile(QStringLiteral("00001\\EXTDIR.DAT"), QByteArray("SYSTEME\\\r\n"));
    readBoth();
    EXPECT_EQ(c.SystemDirCount, 2);
    EXPECT_EQ(c.SystemDirList[2], QStringLiteral("SYSTEME\\"));
}

TEST(SystemDirs, EmptyFileIsDeleted) {
    test::TestPlatform tp;
    standardFolders();
    // A file of zero bytes lists no folder; reading removes it and leaves the list at its two
    // standard entries.
    const QString path = test::writeDataFile(QStringLiteral("EXTDIR.DAT"), QByteArray());
    readBoth();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(core::state().SystemDirCount, 1);
}

TEST(SystemDirs, FoldersOutsideTheDataFolder) {
    test::TestPlatform tp;
    auto& c = core::state();
    // A temporary folder of its own, apart from the data folder of the platform; it is deleted at
    // the end of the test.
    QTemporaryDir outside;
    QDir(outside.path()).mkpath(QStringLiteral("Lib"));
    const QString lib = outside.path() + QStringLiteral("/Lib");
    // A folder the user chose on another disk is kept absolute and found again.
    standardFolders();
    test::writeDataFile(QStringLiteral("EXTDIR.DAT"), lib.toUtf8() + "\r\n");
    EXPECT_EQ(readBoth(), 0);
    EXPECT_EQ(c.SystemDirList[3], systems::NormalizeDirPath(lib));
    // The stored text has lost its case, so the lookup must recover the real folder. Canonical
    // paths on both sides keep a linked temporary folder from failing the comparison.
    EXPECT_EQ(QDir(systems::systemDirOnDisk(c.SystemDirList[3])).canonicalPath(), QDir(lib).canonicalPath());
    EXPECT_EQ(systems::storedDirPath(lib), systems::NormalizeDirPath(lib));
    // An absolute folder inside the data folder is listed relative.
    QDir(tp.dataDir()).mkpath(QStringLiteral("Systeme"));
    // Sets the count back to 1, so that the next read fills index 3 afresh.
    standardFolders();
    test::writeDataFile(QStringLiteral("EXTDIR.DAT"),
                        (tp.dataDir() + QStringLiteral("/Systeme")).toUtf8() + "\r\n");
    readBoth();
    EXPECT_EQ(c.SystemDirList[3], QStringLiteral("SYSTEME\\"));
    EXPECT_EQ(systems::storedDirPath(tp.dataDir() + QStringLiteral("/Systeme")), QStringLiteral("SYSTEME\\"));
}

TEST(SystemDirs, UnusableFoldersAreRefusedWithTheWarning) {
    // A drive path, an absolute path that does not exist, a step above the data folder, and the
    // same step hidden behind a normal folder name.
    const char* entries[] = {"d:\\systeme", "/no/such/folder/anywhere", "..\\x", "SYSTEME\\..\\..\\x"};
    for (const char* entry : entries) {
        SCOPED_TRACE(entry);
        test::TestPlatform tp;
        standardFolders();
        const QString path = test::writeDataFile(QStringLiteral("EXTDIR.DAT"), QByteArray(entry) + "\r\n");
        // The message has to be announced before the read that raises it. The last argument is the
        // answer given to the box.
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                       QStringLiteral("Warnung: Fehlendes Verzeichnis für eigene Systeme!"),
                                       0);
        EXPECT_EQ(readBoth(), -1);
        EXPECT_EQ(core::state().SystemDirCount, 1);
        // A refused folder is only a warning: it is not listed, but the program goes on.
        EXPECT_EQ(core::state().ContinueFlag, -1);
        // The second line of the box shows the normalised entry, for example 'D:\SYSTEME\' for
        // d:\systeme.
        EXPECT_EQ(tp.interaction().asked().back().lines.value(1),
                  QStringLiteral("Verzeichnis: '") + systems::NormalizeDirPath(QString::fromLatin1(entry)) +
                      QStringLiteral("'"));
        EXPECT_TRUE(QFileInfo::exists(path));  // the file stays as it is
    }
}

TEST(SystemDirs, SystemFileNamesArePlain) {
    test::TestPlatform tp;
    auto& c = core::state();
    EXPECT_TRUE(systems::isPlainSystemName(QStringLiteral("07-AUSWAHL.PLH")));
    for (const char* bad : {"..", "A\\B.DAT", "A/B.DAT", "C:X.DAT", ""})
        EXPECT_FALSE(systems::isPlainSystemName(QString::fromLatin1(bad)));
    for (const char* bad : {"..\\X.DAT", "00001\\..", "D:\\X.DAT"}) {
        SCOPED_TRACE(bad);
        // Set to -1 in each pass, so that the 0 checked below can only come from this refusal.
        c.ContinueFlag = -1;
        c.SystemPath = QString::fromLatin1(bad);
        tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Unzulässiger Dateiname"), 0);
        systems::OpenSystemFile();
        EXPECT_FALSE(systems::state().SystemFileOpen);
        EXPECT_EQ(c.ContinueFlag, 0);
    }
    // One plain folder in front of a plain name is accepted. The file itself is not there yet, and
    // the open still succeeds.
    c.SystemPath = QStringLiteral("00001\\X.DAT");
    QDir(tp.dataDir()).mkpath(QStringLiteral("00001"));
    systems::OpenSystemFile();
    EXPECT_TRUE(systems::state().SystemFileOpen);
}

TEST(SystemDirs, NameTablesAndTheKombiFile) {
    test::TestPlatform tp;
    systems::InitSystemTables(QString());
    const auto& y = systems::state();
    EXPECT_EQ(y.ProgramFileMarks.size(), 22);
    EXPECT_EQ(y.ForeignFolderMarks.size(), 3);
    EXPECT_EQ(y.GuaranteeClasses[2], QStringLiteral("3_3"));
    EXPECT_EQ(y.GuaranteeClasses[11], QStringLiteral("6_7"));
    EXPECT_EQ(y.BankChoices[3], QStringLiteral("Zwei"));
    EXPECT_EQ(y.KombiFileNames[6], QStringLiteral("KOMBI11"));
    EXPECT_EQ(y.VewSystemNames[9], QStringLiteral("12.5_5"));
    EXPECT_EQ(y.VewGarNames[9], QStringLiteral("0.H12"));
    EXPECT_FALSE(core::state().KombiFilePresent);
    const struct {
        int size;
        int16_t present;
    } cases[] = {{2072, -1}, {2071, 0}, {0, 0}};
    // The full file has 4 header records and 52 rows of 12 numbers. A record takes 12 * 3 + 1 = 37
    // bytes, so 56 * 37 = 2072. One byte less already counts as not present.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.size);
        test::writeDataFile(QStringLiteral("kombi01.plh"),
                            test::textSystem("KOMB01", "NUM49", "AUSW12", "52", 12, 52).left(k.size));
        EXPECT_EQ(systems::KombiFilePresent(), k.present);
    }
    test::writeDataFile(QStringLiteral("kombi01.plh"),
                        test::textSystem("KOMB01", "NUM49", "AUSW12", "52", 12, 52));
    // The flag is set while the tables are set up, so a file written later is noticed only by
    // another call.
    systems::InitSystemTables(QString());
    EXPECT_TRUE(core::state().KombiFilePresent);
}
