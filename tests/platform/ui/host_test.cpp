// The Qt implementations without a window: instance lock, registry and settings files, help lookup,
// system information, processes.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>

#include "platform/qt/file_locks.h"
#include "platform/qt/ini_registry.h"
#include "platform/qt/ini_settings.h"
#include "platform/qt/instance_lock.h"
#include "platform/qt/standard.h"
#include "platform/setting_keys.h"
#include "support/test_platform.h"

using namespace numaris::platform;
using namespace numaris::platform::qt;

TEST(InstanceLock, SecondLockOnTheSameFolderFails) {
    QTemporaryDir dir;
    LockFileInstanceLock first(dir.path());
    // Both objects live in one process, so the lock has to refuse a second holder here as well as
    // in another process.
    LockFileInstanceLock second(dir.path());
    ASSERT_TRUE(first.tryLock());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("NUMARIS.LCK"))));
    EXPECT_FALSE(second.tryLock());
    // Without this the attempt below would fail as the one above did.
    first.unlock();
    EXPECT_TRUE(second.tryLock());
}

TEST(InstanceLock, LivesInTheUsersRuntimeFolderAndNeverInTheDataFolder) {
    numaris::test::TestPlatform tp;
    LockFileInstanceLock lock;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    ASSERT_FALSE(runtime.isEmpty());
    // Made without a folder, the lock chooses the user's runtime folder by itself.
    EXPECT_EQ(QFileInfo(lock.lockPath()).absolutePath(), QFileInfo(runtime).absoluteFilePath());
    ASSERT_TRUE(lock.tryLock());
    EXPECT_TRUE(QFile::exists(lock.lockPath()));
    EXPECT_FALSE(QFile::exists(numaris::test::dataPath(QStringLiteral("NUMARIS.LCK"))));
}

TEST(InstanceLock, StaleLockOfAGoneProcessIsTakenOver) {
    QTemporaryDir dir;
    {
        // The inner block closes the file, so its content is on disk before the lock reads it.
        QFile f(dir.filePath(QStringLiteral("NUMARIS.LCK")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // pid, application name, host name: a process id that does not run
        f.write("2147480000\nnumaris\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    LockFileInstanceLock lock(dir.path());
    EXPECT_TRUE(lock.tryLock());
}

TEST(InstanceLock, TheDataFolderLockRefusesEveryOtherCopyUntilItsHolderIsGone) {
    QTemporaryDir runtimeA, runtimeB, data;
    // All copies working on one data folder must arrive at the same lock file, so its path depends
    // on that folder and not on the runtime folder.
    const QString lockFile = LockFileInstanceLock::folderLockPath(data.path());
    {
        // Two users (two runtime folders) on one data folder.
        LockFileInstanceLock first(runtimeA.path());
        LockFileInstanceLock second(runtimeB.path());
        // Each runtime folder has its own instance lock, so both succeed; only the folder lock
        // keeps the two copies apart.
        ASSERT_TRUE(first.tryLock());
        ASSERT_TRUE(second.tryLock());
        ASSERT_TRUE(first.tryLockFolder(data.path()));
        EXPECT_TRUE(QFile::exists(lockFile));
        EXPECT_FALSE(second.tryLockFolder(data.path()));
        // unlock() gives back the folder lock along with the instance lock, as the next line
        // shows.
        first.unlock();
        EXPECT_TRUE(second.tryLockFolder(data.path()));
    }
    EXPECT_FALSE(QFile::exists(lockFile)) << "given back at the end";

    // Left behind: by a gone process of this machine, or by another machine's copy that stopped
    // renewing it. A lock that another machine renews is held.
    const struct {
        // Each row is the process id and host written into the file, the file's age, and whether
        // the lock may be taken over. A gone process of this machine loses it at age 0. For
        // another machine the age decides, tried one minute on either side of the limit.
        QByteArray pid, host;
        qint64 ageMs;
        bool takenOver;
    } cases[] = {
        {"2147480000", QSysInfo::machineHostName().toUtf8(), 0, true},
        {"4711", "anderer-rechner", 0, false},
        {"4711", "anderer-rechner", LockFileInstanceLock::kFolderLockStaleMs - 60 * 1000, false},
        {"4711", "anderer-rechner", LockFileInstanceLock::kFolderLockStaleMs + 60 * 1000, true},
    };
    for (const auto& c : cases) {
        {
            QFile f(lockFile);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.pid + "\nnumaris\n" + c.host + "\n");
            // Closed before the time is set, since buffered bytes written later would give the
            // file a new modification time.
            f.close();
            // Opened again without Truncate, which keeps the content; setFileTime() needs an open
            // file.
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addMSecs(-c.ageMs),
                                      QFileDevice::FileModificationTime));
        }
        LockFileInstanceLock lock(runtimeA.path());
        EXPECT_EQ(lock.tryLockFolder(data.path()), c.takenOver) << c.host.constData() << " " << c.ageMs;
        lock.unlock();
        // A refused attempt leaves the other machine's file in place, so it is removed before the
        // next row.
        QFile::remove(lockFile);
    }
}

TEST(IniRegistry, RoundTripKeepsTypesAndIgnoresCase) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("registry.ini"));
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Numaris\\Backup");
    {
        // The first object is gone at the end of this block, so the second has to read everything
        // from the file.
        IniRegistry reg(file);
        EXPECT_FALSE(reg.keyExists(key));
        EXPECT_TRUE(reg.createKey(key));
        EXPECT_TRUE(reg.setValue(key, QStringLiteral("Ziel"),
                                 RegistryValue::fromString(QStringLiteral("/mnt/sicherung/Müller"))));
        // The number is above 2147483647, so storing it as a signed 32-bit value would bring it
        // back as -294967296.
        EXPECT_TRUE(reg.setValue(key, QStringLiteral("Anzahl"), RegistryValue::fromDword(4000000000u)));
    }
    IniRegistry reg(file);
    EXPECT_TRUE(reg.keyExists(QStringLiteral("hkey_current_user\\software\\numaris\\backup")));
    auto s = reg.value(key, QStringLiteral("ZIEL"));
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->type, RegistryValue::Type::String);
    // The data is what a Windows registry string looks like in bytes: one byte for the ü (0xFC),
    // 21 bytes in all, and a closing zero byte.
    EXPECT_EQ(s->data, QByteArray("/mnt/sicherung/M\xfcller", 21) + '\0');
    auto d = reg.value(key, QStringLiteral("Anzahl"));
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->type, RegistryValue::Type::Dword);
    // A number is not turned into text: text() gives nothing for a DWORD.
    EXPECT_FALSE(d->text().has_value());
    EXPECT_EQ(d->dword(), 4000000000u);
    EXPECT_FALSE(reg.value(key, QStringLiteral("Fehlt")).has_value());
    // A key with a forward slash in it is refused, and setValue() says so by returning false.
    EXPECT_FALSE(reg.setValue(QStringLiteral("A\\B/C"), QStringLiteral("x"), RegistryValue::fromDword(1)));
}

TEST(IniRegistry, OwnerIsTheAccountNameAndOrganisationEmptyUnlessStored) {
    QTemporaryDir dir;
    // The function passed in supplies the account name, which answers for RegisteredOwner while
    // nothing is stored.
    IniRegistry reg(dir.filePath(QStringLiteral("r.ini")), [] { return QStringLiteral("Erika Mustermann"); });
    const QString cv = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion");
    // The key counts as present although the file holds nothing yet.
    EXPECT_TRUE(reg.keyExists(cv));
    EXPECT_EQ(reg.value(cv, QStringLiteral("RegisteredOwner"))->text(), QStringLiteral("Erika Mustermann"));
    // The value must be there with an empty text, not be missing, because callers go straight
    // through the optional as this line does.
    EXPECT_EQ(reg.value(cv, QStringLiteral("RegisteredOrganization"))->text(), QString());
    reg.setValue(cv, QStringLiteral("RegisteredOrganization"),
                 RegistryValue::fromString(QStringLiteral("Tippgemeinschaft")));
    EXPECT_EQ(reg.value(cv, QStringLiteral("RegisteredOrganization"))->text(),
              QStringLiteral("Tippgemeinschaft"));
}

TEST(IniSettings, DefaultsAndStoredValues) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("n.ini"));
    {
        IniSettings s(file);
        // No fallback is passed here, so the default comes from the settings themselves; an
        // unknown key takes the caller's, as with 5 at the end.
        EXPECT_EQ(s.value(keys::DeveloperMode), QVariant(false));
        EXPECT_EQ(s.value(keys::portTarget(1)).toString(), QString());
        s.setValue(keys::DeveloperMode, true);
        s.setValue(keys::portTarget(2), QStringLiteral("/dev/usb/lp0"));
    }
    IniSettings s(file);
    EXPECT_EQ(s.value(keys::DeveloperMode), QVariant(true));
    EXPECT_EQ(s.value(keys::portTarget(2)).toString(), QStringLiteral("/dev/usb/lp0"));
    EXPECT_EQ(s.value(QStringLiteral("Unbekannt"), 5).toInt(), 5);
}

TEST(FileHelp, ShowsOnlyAnExistingHelpFile) {
    QTemporaryDir dir;
    QStringList shown;
    FileHelp help([&](const QString& path, int, const QString&) { shown << path; });
    const QString file = dir.filePath(QStringLiteral("VODIR.IRE"));
    // The same path is refused before the file exists and accepted after, and only the accepted
    // call reaches the callback.
    EXPECT_FALSE(help.show(file, Help::Contents));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Hilfe");
    f.close();
    EXPECT_TRUE(help.show(file, Help::Contents));
    EXPECT_EQ(shown, QStringList{file});
}

TEST(FileHelp, StoredNameIsFoundWhateverItsCaseAndNeverOutsideTheDataFolder) {
    numaris::test::TestPlatform tp;
    ASSERT_TRUE(numaris::test::writeFile(QStringLiteral("hilfe/vodir.ire"), "Hilfe"));
    // A real file lies beside the data folder, so the refusals below come from the path and not
    // from a missing file.
    ASSERT_TRUE(numaris::test::writeFile(QStringLiteral("../AUSSEN.IRE"), "fremd"));
    QStringList shown;
    FileHelp help([&](const QString& path, int, const QString&) { shown << path; });
    // Backslash and slash both separate folders, and case does not matter inside the data folder.
    // Climbing out with "..", a leading backslash and a drive letter are all refused, even where
    // ".." comes after a valid folder.
    const struct {
        const char* name;
        bool found;
    } cases[] = {{"HILFE\\VODIR.IRE", true},           {"Hilfe/Vodir.ire", true}, {"..\\AUSSEN.IRE", false},
                 {"hilfe\\..\\..\\AUSSEN.IRE", false}, {"\\AUSSEN.IRE", false},   {"C:AUSSEN.IRE", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(help.show(QString::fromLatin1(c.name), Help::Contents), c.found) << c.name;
    }
    // Both accepted names arrive as the one path in the spelling it has on disk.
    EXPECT_EQ(shown, QStringList(2, tp.dataDir() + QStringLiteral("/hilfe/vodir.ire")));
    // The file lies outside the data folder, so the test removes it itself.
    QFile::remove(numaris::test::dataPath(QStringLiteral("../AUSSEN.IRE")));
}

TEST(HostSystemInfo, ReportsNtFreeSpaceAndAnAccountName) {
    HostSystemInfo info;
    QTemporaryDir dir;
    // Only the lowest bit is compared; other bits may be set.
    EXPECT_EQ(info.winPlatform() & 1, 1);
    EXPECT_GT(info.freeSpace(dir.path()), 0);
    EXPECT_GT(info.freeSpace(dir.filePath(QStringLiteral("gibt/es/nicht"))), 0);  // nearest existing folder
    EXPECT_GE(info.totalSpace(dir.path()), info.freeSpace(dir.path()));
    EXPECT_FALSE(info.accountFullName().isEmpty());
    EXPECT_GT(info.screenWidthTwips(), 0);
    EXPECT_FALSE(info.commandLine().contains(QStringLiteral("test_platform")));
}

TEST(ProcessLauncher, StartsProgramsWithoutAShell) {
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("marker"));
    ProcessLauncher launcher;
    // A command line as program name must not be run by a shell.
    EXPECT_FALSE(launcher.start(QStringLiteral("touch ") + marker, {}));
    EXPECT_FALSE(launcher.start(QStringLiteral("true; touch ") + marker, {}));
    EXPECT_FALSE(launcher.start(QString(), {}));
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_FALSE(launcher.openFile(dir.filePath(QStringLiteral("fehlt.txt"))));
}

TEST(QtFileLocks, SecondLockOnOnePathWaitsOnlyAsLongAsItIsAsked) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("WINPAR.LCK"));
    QtFileLocks locks;
    auto first = locks.create(path);
    auto second = locks.create(path);
    ASSERT_TRUE(first->tryLock(0));
    EXPECT_TRUE(first->isLocked());
    EXPECT_TRUE(QFile::exists(path));
    // Both locks are used from this one thread, so the first cannot be released during the wait;
    // the call gives up after 50 ms.
    EXPECT_FALSE(second->tryLock(50));
    EXPECT_FALSE(second->isLocked());
    first->unlock();
    // Unlocking removes the file, which leaves the path free for the second lock without a wait.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(second->tryLock(0));
}
