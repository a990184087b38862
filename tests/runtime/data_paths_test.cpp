/*
 * Exercises the file layer in temporary folders: the data folder setting, lookup of DOS-style
 * paths regardless of case, wildcard listing, renaming and deleting, and rebuilding a file through
 * a temporary one. rebuildFile hands a temporary path to a build callback and replaces the target
 * only if the callback reports success and the temporary file can take its place. The temporary
 * name carries a process id and machine name, by which removeLeftRebuildFiles tells abandoned
 * files from those that may still be in use.
 */
#include "runtime/data_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

#include "runtime/program_copy.h"

using namespace numaris::rt;

namespace {

// Opening with WriteOnly truncates, so an existing file is replaced. A failed open and a short
// write both give false.
bool writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A file that cannot be opened reads as empty, just like an empty one; the tests therefore compare
// against non-empty contents.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives each test a fresh folder tree, deleted again with the QTemporaryDir. The names
// deliberately mix upper and lower case, and the file contents differ so that a test can tell
// which file it reached.
class DataPathsTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString root() const { return dir.path(); }
    void SetUp() override {
        ASSERT_TRUE(QDir(root()).mkpath(QStringLiteral("00001/sub")));
        ASSERT_TRUE(writeFile(root() + QStringLiteral("/ld01.ger"), "1"));
        ASSERT_TRUE(writeFile(root() + QStringLiteral("/LD02.GER"), "2"));
        ASSERT_TRUE(writeFile(root() + QStringLiteral("/lotips.dat"), "3"));
        ASSERT_TRUE(writeFile(root() + QStringLiteral("/README"), "4"));
        ASSERT_TRUE(writeFile(root() + QStringLiteral("/00001/LoTips.Dat"), "5"));
    }
};

}  // namespace

TEST(DataFolder, SetAndEnsure) {
    // The data folder is state shared by the whole process, so the old value is kept here and put
    // back at the end for the tests that follow.
    const QString before = dataFolder();
    EXPECT_FALSE(before.isEmpty());
    QTemporaryDir tmp;
    setDataFolder(tmp.path() + QStringLiteral("/a/b"));
    QString error;
    EXPECT_TRUE(ensureDataFolder(&error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(tmp.path() + QStringLiteral("/a/b")).isDir());

    // A plain file in the middle of the path makes it impossible to create the folder below it.
    ASSERT_TRUE(writeFile(tmp.path() + QStringLiteral("/file"), "x"));
    setDataFolder(tmp.path() + QStringLiteral("/file/below"));
    EXPECT_FALSE(ensureDataFolder(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(ensureDataFolder());  // no error text wanted
    setDataFolder(before);
    EXPECT_EQ(dataFolder(), before);
}

// Both slashes separate components, and "." or an empty component drops out. A component that
// exists takes its spelling from the disk, so LOTIPS.DAT below 00001 comes back as LoTips.Dat.
TEST_F(DataPathsTest, ResolvePathMatchesEachComponentIgnoringCase) {
    const struct {
        const char* stored;
        const char* want;
    } cases[] = {
        {"LD01.GER", "/ld01.ger"},
        {"00001\\LOTIPS.DAT", "/00001/LoTips.Dat"},
        {"00001/lotips.dat", "/00001/LoTips.Dat"},
        {"00001\\SUB\\NEW.DAT", "/00001/sub/NEW.DAT"},  // missing file: name kept as given
        {"00002\\LOTIPS.DAT", "/00002/LOTIPS.DAT"},     // missing folder: the rest kept too
        {".\\LD02.GER", "/LD02.GER"},
        {"00001\\\\LOTIPS.DAT", "/00001/LoTips.Dat"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolvePath(QString::fromLatin1(c.stored), root()), root() + QString::fromLatin1(c.want))
            << c.stored;
}

TEST_F(DataPathsTest, ResolvePathRefusesNamesThatLeaveTheBase) {
    // Refusal is reported as a null or empty string. The fourth-to-last kind of trick is not
    // needed to leave the base: a rooted path, a drive letter or a colon inside a later component
    // is refused as well as "..".
    for (const char* bad : {"..\\x", "../x", "00001\\..\\..\\x", "C:\\x", "c:x", "\\x", "/etc/passwd",
                            "\\\\server\\share", "00001\\a:b"})
        EXPECT_EQ(resolvePath(QString::fromLatin1(bad), root()), QString()) << bad;
}

TEST_F(DataPathsTest, ResolvePathDefaultsToTheDataFolder) {
    EXPECT_EQ(resolvePath(QStringLiteral("WINPAR.DAT")), dataFolder() + QStringLiteral("/WINPAR.DAT"));
}

TEST(PlainName, Cases) {
    // Two dots are refused only as the whole name, so "a..b" passes; separators, colons and
    // control characters such as a tab are refused inside a name.
    for (const char* good : {"00001", "LOTIPS.DAT", "Meine Tipps", "a..b"})
        EXPECT_TRUE(isPlainName(QString::fromLatin1(good))) << good;
    for (const char* bad : {"", ".", "..", "a\\b", "a/b", "C:", "x\ty"})
        EXPECT_FALSE(isPlainName(QString::fromLatin1(bad))) << bad;
}

// "*.*" and "README.*" also match names without a dot, while "*." matches only such names. Case is
// ignored character by character: ß counts as one character for "?", although its usual capital
// form is SS.
TEST(Wildcards, DosRules) {
    const struct {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"LD*.GER", "ld01.ger", true},
        {"LD*.GER", "LD.GER", true},
        {"LD*.GER", "LD01.GERX", false},
        {"LO??HISS.*", "LO97HISS.DAT", true},
        {"LO??HISS.*", "LO9HISS.DAT", false},
        {"*.*", "README", true},
        {"*.*", "a.b", true},
        {"*", "a.b", true},
        {"*.DAT", "README", false},
        {"README.*", "readme", true},
        {"*.", "README", true},
        {"*.", "a.b", false},
        {"??", "ab", true},
        {"??", "abc", false},
        {"L*S*.DAT", "LOTIPS.DAT", true},
        {"", "", true},
        {"Ä*", "äpfel", true},
        {"STRA?E.TXT", "straße.txt", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wildcardMatch(QString::fromUtf8(c.pattern), QString::fromUtf8(c.name)), c.match)
            << c.pattern << " ~ " << c.name;
}

TEST_F(DataPathsTest, ListFilesSortedAndByKind) {
    // The order ignores case; sorting by character code would put LD02.GER before ld01.ger.
    EXPECT_EQ(listFiles(root(), QStringLiteral("LD*.GER")), (QStringList{"ld01.ger", "LD02.GER"}));
    EXPECT_EQ(listFiles(root(), QStringLiteral("*.*")),
              (QStringList{"ld01.ger", "LD02.GER", "lotips.dat", "README"}));
    // With the third argument set, folders are listed instead of files.
    EXPECT_EQ(listFiles(root(), QStringLiteral("*.*"), true), (QStringList{"00001"}));
    EXPECT_EQ(listFiles(root() + QStringLiteral("/nothing"), QStringLiteral("*.*")), QStringList());
}

TEST_F(DataPathsTest, ExistsRenameDelete) {
    const QString a = root() + QStringLiteral("/lotips.dat");
    const QString b = root() + QStringLiteral("/LOTIPS.BAK");
    EXPECT_TRUE(fileExists(a));
    EXPECT_FALSE(fileExists(root() + QStringLiteral("/00001")));  // a folder is no file
    EXPECT_FALSE(fileExists(QString()));
    // Renaming must not overwrite: README keeps its content, and lotips.dat stays available for
    // the next rename.
    EXPECT_FALSE(renameFile(a, root() + QStringLiteral("/README")));  // target exists
    EXPECT_EQ(readAll(root() + QStringLiteral("/README")), QByteArray("4"));
    EXPECT_TRUE(renameFile(a, b));
    EXPECT_FALSE(fileExists(a));
    EXPECT_EQ(readAll(b), QByteArray("3"));
    EXPECT_FALSE(renameFile(a, b));  // source gone
    EXPECT_TRUE(
        renameFile(root() + QStringLiteral("/00001"), root() + QStringLiteral("/00002")));  // folders too
    EXPECT_TRUE(deleteFile(b));
    EXPECT_FALSE(deleteFile(b));
    // The folder exists here under its new name from the rename above, so the refusal comes from
    // its being a folder.
    EXPECT_FALSE(deleteFile(root() + QStringLiteral("/00002")));
}

TEST_F(DataPathsTest, RebuildReplacesOnlyAfterASuccessfulBuild) {
    const QString target = root() + QStringLiteral("/lotips.dat");
    // Lists what rebuilds left beside the target, read anew at each call. The dot before the star
    // keeps lotips.dat itself out of the list.
    const auto leftovers = [&] {
        return QDir(root()).entryList(QStringList{QStringLiteral("lotips.dat.*")}, QDir::Files);
    };

    QString seenTemp;
    EXPECT_TRUE(rebuildFile(target, [&](const QString& temp) {
        seenTemp = temp;
        EXPECT_EQ(readAll(target), QByteArray("3"));  // the old file is still readable meanwhile
        // Sharing a folder keeps both files on one file system, where a rename can put the new one
        // in place without copying.
        EXPECT_EQ(QFileInfo(temp).absolutePath(), QFileInfo(target).absolutePath());
        return writeFile(temp, "new");
    }));
    EXPECT_EQ(readAll(target), QByteArray("new"));
    EXPECT_FALSE(QFile::exists(seenTemp));

    EXPECT_FALSE(rebuildFile(target, [&](const QString& temp) {
        writeFile(temp, "half");
        return false;
    }));
    EXPECT_EQ(readAll(target), QByteArray("new"));
    EXPECT_TRUE(leftovers().isEmpty());

    // The explicit return type is needed because the body only throws and would otherwise be
    // deduced as void. The exception must come back as false; if it escaped, the test would end
    // here.
    EXPECT_FALSE(rebuildFile(target, [&](const QString& temp) -> bool {
        writeFile(temp, "half");
        throw std::runtime_error("disk full");
    }));
    EXPECT_EQ(readAll(target), QByteArray("new"));
    EXPECT_TRUE(leftovers().isEmpty());

    // The build step removed its temporary file: nothing to move, the old file stays.
    EXPECT_FALSE(rebuildFile(target, [&](const QString& temp) { return QFile::remove(temp); }));
    EXPECT_EQ(readAll(target), QByteArray("new"));
}

TEST_F(DataPathsTest, ARebuildsTemporaryFileNamesItsCopyAndIsRemovedWhenItsCopyIsGone) {
    QString seenTemp;
    EXPECT_TRUE(rebuildFile(root() + QStringLiteral("/lotips.dat"), [&](const QString& temp) {
        seenTemp = QFileInfo(temp).fileName();
        return writeFile(temp, "new");
    }));
    const QString mark = QStringLiteral("lotips.dat.~") + QString::number(processId()) + u'-' + machineName();
    EXPECT_TRUE(seenTemp.startsWith(mark + u'.')) << seenTemp.toStdString();
    // The seven further characters are a dot and a random-looking part of six.
    EXPECT_EQ(seenTemp.size(), mark.size() + 7);

    const QString here = machineName();
    // This lies far above the largest process id Linux hands out, so it stands for a process that
    // has ended.
    const QString dead = QStringLiteral("2147480000");
    // The parent is a running process other than this one.
    const QString running = QString::number(::getppid());
    const struct {
        QString name;
        // Whether the file goes when this copy runs alone, and when other copies may be running. A
        // shared clean-up must keep files of a running process and of another machine, whose
        // processes it cannot check; files with this process's own id go in both modes.
        bool removedAlone, removedShared;
    } cases[] = {
        {QStringLiteral("CO49HISS.GER.~") + dead + u'-' + here + QStringLiteral(".aB3dE9"), true, true},
        {QStringLiteral("00001/LOTIPS.DAT.~") + dead + u'-' + here + QStringLiteral(".Zz0000"), true, true},
        {QStringLiteral("00001/sub/X.~") + QString::number(processId()) + u'-' + here +
             QStringLiteral(".q1w2e3"),
         true, true},
        {QStringLiteral("CO49HISS.GER.~") + running + u'-' + here + QStringLiteral(".aB3dE9"), true, false},
        {QStringLiteral("CO49HISS.GER.~") + dead + QStringLiteral("-anderer.rechner.aB3dE9"), true, false},
        // Not a rebuild's: kept whatever runs.
        {QStringLiteral("NOTIZ.TXT.backup"), false, false},
        {QStringLiteral("CO49HISS.GER.aB3dE9"), false, false},
        {QStringLiteral("CO49HISS.GER.~") + dead + u'-' + here + QStringLiteral(".aB3dE"), false, false},
    };
    for (const bool alone : {false, true}) {
        // Written again for each pass, because the pass before removed some of them.
        for (const auto& c : cases) ASSERT_TRUE(writeFile(root() + u'/' + c.name, "x"));
        int expected = 0;
        // Comes to 3 for the shared pass and 5 for the one alone. Two of the names lie in
        // subfolders, so the clean-up has to descend.
        for (const auto& c : cases) expected += (alone ? c.removedAlone : c.removedShared) ? 1 : 0;
        EXPECT_EQ(removeLeftRebuildFiles(root(), alone), expected);
        for (const auto& c : cases)
            EXPECT_EQ(QFile::exists(root() + u'/' + c.name), !(alone ? c.removedAlone : c.removedShared))
                << c.name.toStdString() << (alone ? " alone" : " shared");
    }
    EXPECT_EQ(readAll(root() + QStringLiteral("/lotips.dat")), QByteArray("new"));
}

TEST_F(DataPathsTest, RebuildCreatesAMissingFileAndFailsInAMissingFolder) {
    const QString fresh = root() + QStringLiteral("/NEU.DAT");
    EXPECT_TRUE(rebuildFile(fresh, [](const QString& temp) { return writeFile(temp, "x"); }));
    EXPECT_EQ(readAll(fresh), QByteArray("x"));
    bool called = false;
    // The callback assigns and returns true, so only the missing folder can make the rebuild fail,
    // and it must do so before the callback runs.
    EXPECT_FALSE(
        rebuildFile(root() + QStringLiteral("/none/X.DAT"), [&](const QString&) { return called = true; }));
    EXPECT_FALSE(called);
}

TEST_F(DataPathsTest, RebuildFailingReplaceLeavesTheOldFile) {
    // A folder in the place of the target cannot be replaced by a file.
    const QString target = root() + QStringLiteral("/00001");
    // The build itself succeeds and the failure comes at the replacing step, after which the
    // temporary file must be gone too.
    EXPECT_FALSE(rebuildFile(target, [](const QString& temp) { return writeFile(temp, "x"); }));
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_EQ(readAll(target + QStringLiteral("/LoTips.Dat")), QByteArray("5"));
    EXPECT_TRUE(QDir(root()).entryList(QStringList{QStringLiteral("00001.*")}, QDir::Files).isEmpty());
}
