// Save and restore of the data folder over temporary medium folders: the selection and its order,
// the media running full, the restore's medium checks, the staging that keeps an older set or the data
// whole, hostile media and the deletion of an old set.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <random>

#include "backup/backup_files.h"
#include "backup/backup_form.h"
#include "backup/backup_run.h"
#include "core/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/menu_handlers.h"
#include "shell/state.h"
#include "support/test_platform.h"

namespace numaris::backup {
namespace {

using Tree = QMap<QString, QByteArray>;

// Every file below `folder` by its relative path, with its bytes.
Tree tree(const QString& folder) {
    Tree out;
    // Hidden and system entries are listed too, so a leftover staging folder or stray file shows
    // up in a comparison. Links to folders are not descended into, since FollowSubdirectories
    // through links is not requested.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // An unreadable file is entered as "?" instead of being dropped, so its name still counts
        // in the comparison. QMap sorts by key, which is why tests can compare keys() with a list
        // written in sorted order.
        out.insert(QDir(folder).relativeFilePath(path),
                   f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
    }
    return out;
}

// Creates the parent folders first, so a name such as "00001/LOTIPS.DAT" works on an empty medium.
// An open failure or a short write gives false, which callers turn into a failed assertion.
bool put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A missing or unreadable file gives an empty array, so a comparison with the expected text fails
// cleanly.
QByteArray diskInfo(const QString& folder) {
    QFile f(QDir(folder).filePath(kDiskInfoName));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The test source holds UTF-8, but the info file is compared byte by byte in Windows-1252, where
// the "ä" of "Datenträger" is one byte instead of two.
QByteArray cp1252(const char* utf8) {
    return rt::toCp1252(QString::fromUtf8(utf8));
}

// Fixture for scripted runs: a test queues the answers to the dialogs and messages in the order
// they will appear, then run() starts the menu command that consumes them. `tp` supplies the data
// folder, clock, registry, settings and volumes, while `media` holds the folders that stand for
// the backup media.
class Backup : public testing::Test {
  protected:
    void SetUp() override {
        // The time goes into the info file, the head line and the restore question, so it is fixed
        // to keep the expected "26.12.2026, 10:15" stable.
        tp.clock().set(QDateTime(QDate(2026, 12, 26), QTime(10, 15)));
        // Limits the ticket folders a save takes: with 2, the folders 00001 and 00002 are saved
        // and the seeded 00003 is left out.
        core::state().HighestTicketNumber = 2;
    }

    // A data folder with files of every kind the selection knows, in mixed case, and some it leaves.
    void seed() {
        // Of these fifteen files twelve are selected. 00003/LOTIPS.DAT, LIESMICH.TXT and
        // PROGRAMM.LCK stay behind. Each file contains its own name, so two files swapped during a
        // copy would be noticed.
        for (const char* name :
             {"WINPAR.DAT", "LOSNAMEN.DAT", "lo49q.dat", "LAND.DAT", "TIPP.CNF", "SYS10.4_6", "LO49HISS.GER",
              "GAR_7", "STAT_1.TXT", "00001/LOTIPS.DAT", "00001/memo.txt", "00002/LOTIPS.DAT",
              "00003/LOTIPS.DAT", "LIESMICH.TXT", "PROGRAMM.LCK"})
            ASSERT_TRUE(test::writeFile(name, QByteArray("data of ") + name));
    }
    // The files a save takes from seed(), in its order.
    static QStringList seededSelection() {
        // The order is part of the expectation: the .DAT files come first, sorted without regard
        // to case (lo49q.dat before LOSNAMEN.DAT), then the other kinds, and the ticket folders
        // last.
        return {"LAND.DAT",   "lo49q.dat",        "LOSNAMEN.DAT",   "WINPAR.DAT",
                "TIPP.CNF",   "SYS10.4_6",        "LO49HISS.GER",   "GAR_7",
                "STAT_1.TXT", "00001/LOTIPS.DAT", "00001/memo.txt", "00002/LOTIPS.DAT"};
    }

    // The path ends in a slash because callers append file names to it directly and compare it
    // with the target the program stores.
    QString folder(const QString& name) {
        const QString path = media.filePath(name) + QStringLiteral("/");
        QDir().mkpath(path);
        return path;
    }

    // The folder dialog answers with `path` (OK), with the option of the frame when saving.
    void pick(const QString& path, int option = 0) {
        // The answer runs only when the dialog opens, after this function has returned, so path
        // and option are captured by value.
        tp.interaction().expectDialog("BackupForm", [path, option](const platform::Prompt& p) {
            auto* form = std::any_cast<BackupForm*>(p.context);
            form->selectOption(option);
            form->pathText = path;
            // The path must be set before OK, which checks it. The reply passes on `accepted`, so
            // a path the form refuses does not count as a confirmed dialog.
            form->okClick();
            return platform::Reply{0, {}, form->accepted};
        });
    }
    // `line` may be just a piece of the shown text, such as "restaurieren?". `button` is the index
    // of the button pressed: at the restore question 0 agrees and 1 is Nein.
    void message(const char* line, int button = 0, const char* title = "") {
        tp.interaction().expectMessage(QString::fromUtf8(title), QString::fromUtf8(line), button);
    }
    // Choice 0 saves and 1 restores. Everything the run will ask must be queued beforehand. A
    // prompt that was expected but did not appear fails here, with the pending ones printed.
    void run(int choice) {
        shell::RunMenuItem(QStringLiteral("SaveRestore"), static_cast<int16_t>(choice));
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    }
    // Covers a save that needs one folder dialog and one closing message. Option 1 restricts it to
    // the changed files.
    void save(const QString& target, const char* closing, int option = 0) {
        pick(target, option);
        message(closing);
        run(0);
    }
    // Holds no value as long as no target is stored, which is how tests see that a save did not
    // count as complete.
    std::optional<QString> registryValue() {
        return tp.registry().stringValue(QStringLiteral("HKEY_LOCAL_MACHINE\\") + BackupRegistryKey(),
                                         QStringLiteral("Backup"));
    }
    // The prompt lines seen so far, one string per message.
    QStringList shownMessages() {
        // The prompts of the whole test are gathered, not just those of the latest run, so last()
        // is the most recent message. Folder dialogs are filtered out.
        QStringList out;
        for (const platform::Prompt& p : tp.interaction().asked())
            if (p.kind == platform::PromptKind::Message) out << p.lines.join(QLatin1Char('|'));
        return out;
    }

    test::TestPlatform tp;
    QTemporaryDir media;
};

TEST_F(Backup, SaveToTheDefaultMediumInTheSelectionOrderThenRestoreIt) {
    seed();
    const Tree before = tree(tp.dataDir());
    QStringList read;
    // Chunk 0 occurs once per file, so `read` receives each file one time, in the order the save
    // opens them. Returning 0 lets the operation go ahead.
    rt::setRecordFaultHook([&read, this](const QString& path, rt::RecordOp op, int64_t chunk) {
        if (op == rt::RecordOp::Read && chunk == 0) read << QDir(tp.dataDir()).relativeFilePath(path);
        return 0;
    });
    // The default target lies below the data folder itself, which matters for the stored registry
    // value and for the comparison after the restore.
    const QString target = tp.dataDir() + QStringLiteral("/MEDIUM_A/LOTTOSAV/");
    tp.interaction().expectDialog("BackupForm", [&](const platform::Prompt& p) {
        auto* form = std::any_cast<BackupForm*>(p.context);
        EXPECT_EQ(p.title, QString::fromUtf8("Zielverzeichnis auswählen"));
        EXPECT_EQ(form->Tag, target);
        EXPECT_TRUE(form->controls.visible(QStringLiteral("SelectionFrame")));
        form->pathText = form->Tag;
        form->okClick();  // not there yet: created on Ja, and the dialog stays
        EXPECT_TRUE(form->shown);
        form->okClick();
        return platform::Reply{0, {}, true};
    });
    // This question comes up from inside the first okClick(), while the dialog's answer is still
    // running, so it is queued after the dialog and before the closing message.
    message("Neu anlegen?", 0, "HINWEIS");
    message("12 Dateien wurden gesichert!", 0, "HINWEIS");
    run(0);
    // Compared before the restore starts, because the hook stays set and would add the reads of
    // the restore to the list.
    EXPECT_EQ(read, seededSelection());
    EXPECT_EQ(diskInfo(target), cp1252("26.12.2026, 10:15\r\n1. Datenträger\r\n"));
    Tree saved = tree(target);
    // The info file is written by the save and has no counterpart in the data folder. Its bytes
    // were checked above.
    saved.remove(kDiskInfoName);
    Tree expected;
    for (const QString& name : seededSelection()) expected.insert(name, before.value(name));
    EXPECT_EQ(saved, expected);
    // A target below the data folder is stored relative to it and with backslashes. A target
    // elsewhere is stored as its full path, as the test of the older set shows.
    EXPECT_EQ(registryValue(), QStringLiteral("MEDIUM_A\\LOTTOSAV\\"));
    EXPECT_EQ(core::state().HeadLines.at(1),
              QString::fromUtf8("Sichern der Lotto-Daten vom 26.12.2026, 10:15"));

    // A ticket file lost and another changed; the restore brings the saved state back and ends the run.
    QFile::remove(test::dataPath("00002/LOTIPS.DAT"));
    // Changing one file and removing another makes the restore prove both that it overwrites and
    // that it recreates.
    ASSERT_TRUE(test::writeFile("LAND.DAT", "changed"));
    tp.interaction().expectDialog("BackupForm", [&](const platform::Prompt& p) {
        auto* form = std::any_cast<BackupForm*>(p.context);
        EXPECT_EQ(p.title, QString::fromUtf8("Quellverzeichnis auswählen"));
        EXPECT_EQ(form->Tag, target) << "the stored target is the source";
        EXPECT_FALSE(form->controls.visible(QStringLiteral("SelectionFrame")));
        form->pathText = form->Tag;
        form->okClick();
        return platform::Reply{0, {}, true};
    });
    // A restore opens two folder dialogs: the first for the source, this one for the folder to
    // restore into.
    pick(tp.dataDir());
    message("Dateien der Sicherung vom 26.12.2026, 10:15 restaurieren?", 0, "HINWEIS");
    message("12 Dateien wurden restoriert!", 0, "HINWEIS");
    run(1);
    EXPECT_EQ(shownMessages().last(),
              "12 Dateien wurden restoriert!|Bitte starten Sie das Programm neu, da Systemdateien geändert "
              "wurden!");
    // The medium was created inside the data folder after `before` was taken, so its files have to
    // be removed from the map before the two can be equal.
    Tree after = tree(tp.dataDir());
    for (auto it = after.begin(); it != after.end();)
        it = it.key().startsWith(QLatin1String("MEDIUM_A/")) ? after.erase(it) : std::next(it);
    EXPECT_EQ(after, before);
    // A completed restore has replaced files the running program has already loaded, so the run is
    // marked to end.
    EXPECT_TRUE(core::state().ProgramEnding);
}

TEST_F(Backup, AnOlderSetStaysWholeUntilTheNewOneIsComplete) {
    // With neither flag set the second save runs to its end.
    struct Case {
        const char* what;
        bool fail, cancel;
    };
    for (const Case& k : {Case{"failing on a file", true, false}, Case{"cancelled halfway", false, true},
                          Case{"completed", false, false}}) {
        SCOPED_TRACE(k.what);
        test::TestPlatform tp2;  // a fresh state per case
        tp2.clock().set(QDateTime(QDate(2026, 12, 26), QTime(10, 15)));
        core::state().HighestTicketNumber = 2;
        seed();
        QTemporaryDir medium;
        const QString target = medium.path() + QStringLiteral("/");
        // These two files belong to no backup set. They must survive in all three outcomes,
        // including the one where the old set is replaced.
        ASSERT_TRUE(put(target + "NOTIZ.TXT", "foreign"));
        ASSERT_TRUE(put(target + "EIGEN/A.DAT", "foreign too"));
        // The fixture's pick() queues its answer on `tp`, but this case runs on `tp2` and needs
        // its own.
        const auto pickIn = [&tp2, target] {
            tp2.interaction().expectDialog("BackupForm", [target](const platform::Prompt& p) {
                auto* form = std::any_cast<BackupForm*>(p.context);
                form->pathText = target;
                form->okClick();
                return platform::Reply{0, {}, true};
            });
        };
        pickIn();
        tp2.interaction().expectMessage("HINWEIS", "12 Dateien wurden gesichert!", 0);
        shell::RunMenuItem(QStringLiteral("SaveRestore"), 0);
        // Taken after the first save, so it holds the old set, its info file and the two foreign
        // files.
        const Tree older = tree(target);

        // The next save: a file gone, one changed; the third copy fails or the run is broken off there.
        QFile::remove(test::dataPath("GAR_7"));
        ASSERT_TRUE(test::writeFile("LAND.DAT", "newer"));
        // The first save has stored its target. Clearing it lets the check below tell whether the
        // second save stored one again.
        tp2.registry().clear();
        // A day later, so the info file of the new set differs from the old one and a mixture of
        // both would be visible.
        tp2.clock().set(QDateTime(QDate(2026, 12, 27), QTime(9, 0)));
        int copies = 0;
        rt::setRecordFaultHook([&](const QString&, rt::RecordOp op, int64_t chunk) {
            if (op != rt::RecordOp::Write || chunk != 0) return 0;
            // Two files are already copied at this point. A nonzero return makes the write fail,
            // while the break flag makes the run ask whether to stop.
            if (++copies == 3) {
                if (k.fail) return 61;
                if (k.cancel) core::state().BreakFlag = -1;
            }
            return 0;
        });
        pickIn();
        if (k.fail) {
            tp2.interaction().expectMessage("HINWEIS", "0 Dateien wurden gesichert!", 0);
        } else if (k.cancel) {
            tp2.interaction().expectMessage(QString(), "Bearbeitung abbrechen?", 0);
            tp2.interaction().expectMessage("HINWEIS", "0 Dateien wurden gesichert!", 0);
        } else {
            // Eleven and not twelve, because GAR_7 has been removed from the data folder.
            tp2.interaction().expectMessage("HINWEIS", "11 Dateien wurden gesichert!", 0);
        }
        shell::RunMenuItem(QStringLiteral("SaveRestore"), 0);
        EXPECT_TRUE(tp2.interaction().allConsumed()) << tp2.interaction().pending().toStdString();
        const Tree now = tree(target);
        if (k.fail || k.cancel) {
            // The two copies made before the stop must leave no trace: old files, old info file
            // and foreign files are compared byte for byte.
            EXPECT_EQ(now, older);
            EXPECT_FALSE(tp2.registry().stringValue(
                QStringLiteral("HKEY_LOCAL_MACHINE\\") + BackupRegistryKey(), QStringLiteral("Backup")));
            if (k.fail) {
                // All eleven files are reported as not saved, although only one write failed and
                // two had succeeded, because an incomplete set is dropped as a whole.
                EXPECT_EQ(tp2.interaction().asked().back().lines.value(1),
                          QStringLiteral("11 Dateien konnten nicht gesichert werden!"));
            }
        } else {
            // The new set replaces the old one instead of being laid over it, so a file that no
            // longer exists in the data disappears from the medium too.
            EXPECT_FALSE(now.contains("GAR_7"));
            EXPECT_EQ(now.value("LAND.DAT"), "newer");
            EXPECT_EQ(now.value("NOTIZ.TXT"), "foreign");
            EXPECT_EQ(now.value("EIGEN/A.DAT"), "foreign too");
            EXPECT_EQ(diskInfo(target), cp1252("27.12.2026, 09:00\r\n1. Datenträger\r\n"));
            // Eleven saved files, the info file and the two foreign files.
            EXPECT_EQ(now.size(), 11 + 1 + 2);
            EXPECT_EQ(tp2.registry().stringValue(QStringLiteral("HKEY_LOCAL_MACHINE\\") + BackupRegistryKey(),
                                                 QStringLiteral("Backup")),
                      target);
        }
        EXPECT_FALSE(QFileInfo::exists(target + kStagingName));
        // The hook refers to `copies` and `k`, which end with this pass of the loop, so it has to
        // be removed here.
        rt::setRecordFaultHook(nullptr);
    }
}

TEST_F(Backup, TheOldSetIsDeletedFirstOnlyWithoutRoomForBoth) {
    // No ticket folders take part, so the three files below are the whole selection.
    core::state().HighestTicketNumber = 0;
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(test::writeFile(QStringLiteral("A%1.DAT").arg(i), QByteArray(1000, char('0' + i))));
    const QString target = folder("KLEIN");
    ASSERT_TRUE(put(target + "NOTIZ.TXT", "foreign"));
    // Each file of 1000 bytes takes two units, 1024 bytes, and the info file one of 512. One set
    // needs 3 * 1024 + 512 = 3584 bytes, so two sets would need 7168 and do not fit into 6144.
    tp.system().setVolume(target, 6144, 512);
    save(target, "3 Dateien wurden gesichert!");
    const Tree older = tree(target);
    // The file still takes 1024 bytes on the medium, so the space sums stay the same and only the
    // content tells the new set from the old.
    ASSERT_TRUE(test::writeFile("A2.DAT", QByteArray(900, 'n')));
    // Abbrechen at the question keeps the old set; Ja deletes it and the new one takes its place.
    pick(target);
    message("Diese Daten löschen?", 2, "HINWEIS");
    message("0 Dateien wurden gesichert!");
    run(0);
    EXPECT_EQ(tree(target), older);
    pick(target);
    message("Diese Daten löschen?", 0, "HINWEIS");
    message("3 Dateien wurden gesichert!");
    run(0);
    EXPECT_TRUE(shownMessages().contains(QStringLiteral("Zielverzeichnis '") + target +
                                         QString::fromUtf8("' enthält Daten!|Diese Daten löschen?")));
    const Tree now = tree(target);
    EXPECT_EQ(now.value("A2.DAT"), QByteArray(900, 'n'));
    EXPECT_EQ(now.value("NOTIZ.TXT"), "foreign");
    // Three data files, the info file and NOTIZ.TXT. Deleting the old set has spared the foreign
    // file.
    EXPECT_EQ(now.size(), 5);
}

TEST_F(Backup, ChangedFilesAreThoseTheManifestDoesNotKnowAsTheyAre) {
    seed();
    const QString target = folder("SICHER");
    save(target, "12 Dateien wurden gesichert!");
    // Nothing changed: no deletion question, nothing to save, nothing written.
    const Tree older = tree(target);
    // Option 1 asks for the changed files only. The full save before it has recorded the state
    // they are compared with.
    save(target, "Keine geänderten Dateien zur Sicherung vorhanden!", 1);
    EXPECT_EQ(tree(target), older);
    // One ticket file changed: only that one.
    ASSERT_TRUE(test::writeFile("00002/LOTIPS.DAT", "tips of this week"));
    // A save of changed files adds to the set on the medium instead of replacing it, so the eleven
    // unchanged files must still be there afterwards.
    save(target, "1 Dateien wurden gesichert!", 1);
    EXPECT_EQ(tree(target).value("00002/LOTIPS.DAT"), "tips of this week");
    EXPECT_EQ(tree(target).value("LAND.DAT"), older.value("LAND.DAT"));
    // A damaged manifest: every file counts as changed.
    tp.settings().setValue(QStringLiteral("Backup/Manifest"),
                           QStringLiteral("NUMARIS-MANIFEST 1\nLAND.DAT\tx\t1\n"));
    save(target, "12 Dateien wurden gesichert!", 1);
    // The prompts of all four saves are checked, so the last one, which copies every file again
    // over the existing set, must not ask for a deletion either.
    for (const platform::Prompt& p : tp.interaction().asked())
        EXPECT_FALSE(p.lines.join(' ').contains(QStringLiteral("löschen?")));
}

TEST_F(Backup, SmallMediaAskForTheNextOneAndRestoreChecksTheirOrder) {
    // Eight files of 1000 bytes on media of 4096 bytes in units of 512: three on each, with the
    // "DISKINFO.TXT"; a file larger than an empty medium is passed over.
    for (int i = 1; i <= 7; ++i)
        ASSERT_TRUE(test::writeFile(QStringLiteral("A%1.DAT").arg(i), QByteArray(1000, char('0' + i))));
    // Sorts after A7.DAT, so it comes up when the third medium is in. Its 5000 bytes take ten
    // units, 5120 bytes, more than the 4096 of an empty medium.
    ASSERT_TRUE(test::writeFile("BIG.DAT", QByteArray(5000, 'B')));
    core::state().HighestTicketNumber = 0;
    const Tree before = tree(tp.dataDir());
    const QString m1 = folder("M1"), m2 = folder("M2"), m3 = folder("M3");
    // Three files take 3 * 1024 bytes and the info file 512, together 3584. A fourth file would
    // bring this to 4608, over the limit of 4096, so the media hold A1 to A3, A4 to A6 and A7.
    for (const QString& m : {m1, m2, m3}) tp.system().setVolume(m, 4096, 512);

    pick(m1);
    message("Legen Sie bitte den Datenträger #2 in Laufwerk '", 0, "HINWEIS");
    pick(m1);  // the first medium again
    message("Sie haben einen Datenträger von der aktuellen Sicherung eingelegt!", 0, "FEHLER");
    // Written out instead of using message(), because the button texts are checked as well. Button
    // 0 leads back to the folder dialog.
    tp.interaction().expect(platform::PromptKind::Message, [](const platform::Prompt& p) {
        EXPECT_EQ(p.buttons, (QStringList{"&Ok", "&Abbrechen", "&Ignorieren"}));
        return platform::Reply{0, {}, false};  // OK: another medium
    });
    pick(m2);
    message("Legen Sie bitte den Datenträger #3", 0, "HINWEIS");
    pick(m3);
    message("ist zu groß für dieses Medium!", 0, "HINWEIS");  // "&Überspringen"
    message("7 Dateien wurden gesichert!", 0, "HINWEIS");
    run(0);
    EXPECT_EQ(shownMessages().last(),
              "7 Dateien wurden gesichert!|1 Dateien konnten nicht gesichert werden!");
    // "Weiter mit" appears only where another medium follows. The restore relies on it to know
    // whether to ask for the next one, so the last medium must not have it.
    EXPECT_EQ(diskInfo(m1), cp1252("26.12.2026, 10:15\r\n1. Datenträger\r\nWeiter mit 2\r\n"));
    EXPECT_EQ(diskInfo(m2), cp1252("26.12.2026, 10:15\r\n2. Datenträger\r\nWeiter mit 3\r\n"));
    EXPECT_EQ(diskInfo(m3), cp1252("26.12.2026, 10:15\r\n3. Datenträger\r\n"));
    EXPECT_EQ(tree(m1).keys(), (QStringList{"A1.DAT", "A2.DAT", "A3.DAT", "DISKINFO.TXT"}));
    EXPECT_EQ(tree(m3).keys(), (QStringList{"A7.DAT", "DISKINFO.TXT"}));
    EXPECT_FALSE(registryValue()) << "a save that passed a file over is no complete backup";
    // The text names the path in upper case and the size in whole units with a German thousands
    // point, so 5000 bytes are shown as 5.120.
    const QStringList big = shownMessages().filter(QStringLiteral("zu groß"));
    ASSERT_EQ(big.size(), 1);
    EXPECT_EQ(big.first(),
              QStringLiteral("Datei '") + (tp.dataDir() + "/BIG.DAT").toUpper() +
                  QString::fromUtf8("' ist zu groß für dieses Medium!|(5.120 Byte) Sie kann so nicht "
                                    "gesichert werden.||Verwenden Sie zur Sicherung ein anderes "
                                    "Sicherungsmedium,|oder ein anderes Datensicherungsprogramm."));

    // The restore asks for the media in turn and refuses medium 3 while 2 is expected.
    for (int i = 1; i <= 7; ++i) QFile::remove(test::dataPath(QStringLiteral("A%1.DAT").arg(i)));
    // BIG.DAT was not deleted above, since no medium holds a copy. The restore must leave it in
    // place for the final comparison to succeed.
    pick(m1);
    pick(tp.dataDir());
    message("Dateien der Sicherung vom 26.12.2026, 10:15 restaurieren?");
    message("Legen Sie bitte den Datenträger #2", 0, "HINWEIS");
    pick(m3);
    message("Falsche Datenträger-Reihenfolge!  (Aktiv: #3)", 0, "FEHLER");
    // After the refusal the folder dialog opens again and the restore goes on with the same
    // expected number.
    pick(m2);
    message("Legen Sie bitte den Datenträger #3", 0, "HINWEIS");
    pick(m3);
    message("7 Dateien wurden restoriert!", 0, "HINWEIS");
    run(1);
    EXPECT_TRUE(shownMessages().contains(QString::fromUtf8(
        "Falsche Datenträger-Reihenfolge!  (Aktiv: #3)|Sie müssen den 2. Datenträger der Sicherung vom "
        "26.12.2026, 10:15 einlegen!")));
    EXPECT_EQ(tree(tp.dataDir()), before);
    EXPECT_TRUE(core::state().ProgramEnding);
}

TEST_F(Backup, ARestoreThatDoesNotCompleteLeavesTheDataAsItWas) {
    seed();
    const QString medium = folder("SICHER");
    save(medium, "12 Dateien wurden gesichert!");
    // Now differs from the saved copy, so even a single restored file would show up as a
    // difference from `current`.
    ASSERT_TRUE(test::writeFile("LAND.DAT", "current"));
    const Tree current = tree(tp.dataDir());

    // A script sets up the medium, the faults and the expected prompts just before run(1). The
    // checks after it are the same for all cases.
    struct Case {
        const char* what;
        std::function<void()> script;
    };
    const QString other = folder("FREMD");
    ASSERT_TRUE(put(other + "LAND.DAT", "x"));
    const QString second = folder("ZWEITER");
    const Case cases[] = {
        {"a copy failing halfway",
         [&] {
             int copies = 0;
             // The counter is copied into the hook and counts there, hence `mutable`: the script's
             // own variable is gone when the restore runs.
             rt::setRecordFaultHook([copies](const QString&, rt::RecordOp op, int64_t chunk) mutable {
                 // The conditions are tested from left to right, so `copies` only rises on the
                 // first chunk of a write. The fifth file fails after four have been copied.
                 return op == rt::RecordOp::Write && chunk == 0 && ++copies == 5 ? 61 : 0;
             });
             pick(medium);
             pick(tp.dataDir());
             message("restaurieren?");
             message("0 Dateien wurden restoriert!");
         }},
        {"the question answered Nein",
         [&] {
             pick(medium);
             pick(tp.dataDir());
             // Nothing was begun, so no closing message with a file count follows.
             message("restaurieren?", 1);
         }},
        {"a source without DISKINFO.TXT",
         [&] {
             pick(other);
             message("enthält keine Sicherungsdaten!", 0, "FEHLER");  // OK: choose again
             tp.interaction().expectDialog("BackupForm", [](const platform::Prompt& p) {
                 std::any_cast<BackupForm*>(p.context)->escClick();
                 return platform::Reply{};
             });
         }},
        {"a medium 2 of another backup",
         [&] {
             // The first medium announces a second; the one given is of another backup time.
             QFile info(medium + kDiskInfoName);
             // The medium is changed for good here, so this case has to stay the last one: the
             // earlier cases need it as a complete single medium.
             ASSERT_TRUE(info.open(QIODevice::Append));
             info.write("Weiter mit 2\r\n");
             info.close();
             // The number 2 is the expected one and only the backup time differs, which shows that
             // the restore compares both.
             ASSERT_TRUE(put(second + kDiskInfoName, cp1252("01.12.2026, 08:00\r\n2. Datenträger\r\n")));
             ASSERT_TRUE(put(second + "LOSNAMEN.DAT", "foreign"));
             pick(medium);
             pick(tp.dataDir());
             message("restaurieren?");
             message("Legen Sie bitte den Datenträger #2");
             pick(second);
             message("Falsche Datenträger-Reihenfolge!  (Aktiv: #2)", 1, "FEHLER");  // Abbrechen
             message("0 Dateien wurden restoriert!");
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A staging folder that a killed run left goes at the next one.
        ASSERT_TRUE(put(tp.dataDir() + "/" + kStagingName + "/LAND.DAT", "half"));
        k.script();
        run(1);
        rt::setRecordFaultHook(nullptr);
        // `current` was taken without a staging folder, so this comparison also shows that the
        // planted one has been removed, even where the restore was declined or no source was
        // accepted.
        EXPECT_EQ(tree(tp.dataDir()), current);
        EXPECT_FALSE(core::state().ProgramEnding);
    }
}

TEST_F(Backup, AHostileMediumWritesNothingOutsideTheTarget) {
    QTemporaryDir outside;
    ASSERT_TRUE(put(outside.filePath("SECRET.DAT"), "secret"));
    // Compared again at the end, so a file written, changed or deleted through one of the links
    // would be found.
    const Tree outsideBefore = tree(outside.path());
    const QString medium = folder("BOES");
    ASSERT_TRUE(put(medium + kDiskInfoName, cp1252("26.12.2026, 10:15\r\n1. Datenträger\r\n")));
    ASSERT_TRUE(put(medium + "LAND.DAT", "land"));
    ASSERT_TRUE(QFile::link(outside.filePath("SECRET.DAT"), medium + "LINK.DAT"));
    // The link has a valid ticket folder name, so the name check alone would let it pass.
    ASSERT_TRUE(QFile::link(outside.path(), medium + "00004"));
    // The first four names are no ticket folders: a sign, dots, number zero and six digits. Only
    // 00001 is valid.
    for (const char* name : {"-0001/X.DAT", "1.2.3/X.DAT", "00000/X.DAT", "123456/X.DAT", "00001/LOTIPS.DAT"})
        ASSERT_TRUE(put(medium + name, "ticket"));
    // A link inside a valid ticket folder must be passed over too, not just one at the top level.
    ASSERT_TRUE(QFile::link(outside.filePath("SECRET.DAT"), medium + "00001/LINK.DAT"));
    pick(medium);
    pick(tp.dataDir());
    message("restaurieren?");
    // What remains are LAND.DAT and 00001/LOTIPS.DAT, the two regular files with acceptable names.
    message("2 Dateien wurden restoriert!");
    run(1);
    Tree data = tree(tp.dataDir());
    for (auto it = data.begin(); it != data.end();)
        it = it.key().startsWith(QLatin1String("BOES/")) ? data.erase(it) : std::next(it);
    EXPECT_EQ(data.keys(), (QStringList{"00001/LOTIPS.DAT", "LAND.DAT"}));
    EXPECT_EQ(tree(outside.path()), outsideBefore);
}

TEST_F(Backup, DeleteTreeTakesOnlyTheBackupSetAndSparesTheProgramsAndTheUsersFolders) {
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    // The home folder is replaced by a temporary one, so the refusal can be tried without putting
    // the real one at risk. The old value is put back at the end of the test.
    qputenv("HOME", home.path().toLocal8Bit());
    seed();
    ASSERT_TRUE(put(home.filePath("WICHTIG.DAT"), "mine"));
    const Tree data = tree(tp.dataDir());
    struct Case {
        QString folder;
        const char* line1;
        const char* line2;
    };
    // The parent holds none of the data directly, but deleting it would take the data folder
    // along.
    const QString parent = QFileInfo(tp.dataDir()).absolutePath();
    // Null lines stand for the general refusal, which is put together from the folder below. The
    // root has a text of its own.
    const Case refused[] = {
        {"/", "Das Root-Verzeichnis von '/' wollen wir aber nicht löschen,",
         "weil damit  a l l e  Dateien und Verzeichnisse auf dem Laufwerk verschwinden!"},
        {home.path(), nullptr, nullptr},
        {tp.dataDir(), nullptr, nullptr},
        {tp.dataDir() + "/00001", nullptr, nullptr},
        {parent, nullptr, nullptr},
    };
    for (const Case& k : refused) {
        SCOPED_TRACE(k.folder.toStdString());
        message("wollen wir aber nicht löschen,", 0, "FEHLER");
        EXPECT_FALSE(DeleteTree(k.folder));
        const platform::Prompt& shown = tp.interaction().asked().back();
        if (k.line1) {
            EXPECT_EQ(shown.lines, (QStringList{QString::fromUtf8(k.line1), QString::fromUtf8(k.line2)}));
        } else {
            EXPECT_EQ(shown.lines, (QStringList{QStringLiteral("Das Verzeichnis '") + k.folder +
                                                    QString::fromUtf8("' wollen wir aber nicht löschen,"),
                                                QString::fromUtf8("weil es die Daten des Programms oder des "
                                                                  "Benutzers enthält!")}));
        }
    }
    EXPECT_EQ(tree(tp.dataDir()), data);
    EXPECT_EQ(tree(home.path()).value("WICHTIG.DAT"), "mine");

    // A target with an old set and foreign files: only the set goes.
    const QString target = folder("ALT");
    // The names come in two groups: files, ticket folders and the staging folder of a set, and
    // names that only resemble them, such as 1234 with four digits instead of five.
    for (const char* name : {"DISKINFO.TXT", "LAND.DAT", "x.g12", "GAR_1", "00001/LOTIPS.DAT", "00017/A",
                             "NOTIZ.TXT", "FOTOS/BILD.DAT", "1234/A.DAT", "~NUMARIS.NEU/X"})
        ASSERT_TRUE(put(target + name, "x"));
    EXPECT_TRUE(DeleteTree(target));
    // 00017 goes although the highest ticket number is 2: the form of the name decides here, not
    // the current number of tickets.
    EXPECT_EQ(tree(target).keys(), (QStringList{"1234/A.DAT", "FOTOS/BILD.DAT", "NOTIZ.TXT"}));
    qputenv("HOME", savedHome);
}

TEST_F(Backup, AFullReadOnlyOrVanishedMediumIsToldAndEndsTheRun) {
    seed();
    const QString target = folder("VOLL");
    // A read-only volume is refused; Abbrechen there ends the run.
    tp.system().setVolume(target, 1 << 20, 512, true);
    pick(target);
    message("ist schreibgeschützt!", 1, "FEHLER");
    run(0);
    // The refusal comes before anything is written, so there is not even an info file.
    EXPECT_TRUE(tree(target).isEmpty());
    // A restore into a full data folder: the data stays as it was.
    tp.system().setVolume(target, 1 << 20, 512, false);
    save(target, "12 Dateien wurden gesichert!");
    const Tree data = tree(tp.dataDir());
    // A volume of zero bytes has no room for the staged copies, so the restore stops before it
    // touches the data.
    tp.system().setVolume(tp.dataDir(), 0, 512);
    pick(target);
    pick(tp.dataDir());
    message("restaurieren?");
    message(" ist voll!", 0, "FEHLER");
    message("0 Dateien wurden restoriert!");
    run(1);
    Tree now = tree(tp.dataDir());
    EXPECT_EQ(now, data);
    EXPECT_FALSE(core::state().ProgramEnding);
    // A medium that vanishes in the middle of a save is not ready; Abbrechen ends the run.
    const QString gone = folder("WEG");
    int copies = 0;
    rt::setRecordFaultHook([&](const QString&, rt::RecordOp op, int64_t chunk) {
        // On the third file the folder is really removed and the write fails as well, so the
        // program finds the medium gone and reports it as not ready instead of counting a single
        // failed file.
        if (op != rt::RecordOp::Write || chunk != 0 || ++copies != 3) return 0;
        QDir(gone).removeRecursively();
        return 61;
    });
    pick(gone);
    message("ist nicht bereit!", 1, "FEHLER");
    message("0 Dateien wurden gesichert!");
    run(0);
    rt::setRecordFaultHook(nullptr);
    EXPECT_FALSE(core::state().ProgramEnding);
}

TEST_F(Backup, TheFolderDialogChecksTypedPathsAndUnreadableVolumes) {
    BackupForm form;
    // Must be set before activate(), which chooses the title by it.
    form.BackupSaving = true;
    form.Tag = tp.dataDir() + QStringLiteral("/");
    form.activate();
    EXPECT_EQ(form.controls.caption(QString()), QString::fromUtf8("Zielverzeichnis auswählen"));
    struct Case {
        QString typed;
        QString checked;
        bool valid;
    };
    const QString base = media.path();
    // Blanks at both ends, doubled slashes and ".." are resolved and a final slash is added. Only
    // a path that starts at the root is accepted, so "sicher" and the drive form are refused.
    const Case cases[] = {
        {"  " + base + "/a/../Sicher  ", base + "/Sicher/", true},
        {base + "//x//y", base + "/x/y/", true},
        {"/", "/", true},
        {"sicher", "sicher/", false},
        {"  d: \\ sicher", "d: \\ sicher/", false},
        {"", "", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed.toStdString());
        if (!k.valid)
            message(
                qPrintable(QStringLiteral("Unzulässiges Verzeichnis '") + k.checked + QStringLiteral("'!!")),
                0, "FEHLER");
        QString path = k.typed;
        // The path is changed in place even when it is refused, and the error message shows this
        // changed form, not the typed text.
        EXPECT_EQ(form.CheckBackupPath(path), k.valid);
        EXPECT_EQ(path, k.checked);
    }
    // A missing folder answered Ja is created, and the dialog waits for a second OK.
    form.pathText = base + "/Neu";
    message("Neu anlegen?", 0, "HINWEIS");
    form.okClick();
    EXPECT_TRUE(QFileInfo(base + "/Neu").isDir());
    EXPECT_TRUE(form.shown);
    EXPECT_FALSE(form.accepted);
    form.okClick();
    EXPECT_TRUE(form.accepted);
    // The accepted folder ends up in Tag, with the final slash that the typed text lacked.
    EXPECT_EQ(form.Tag, base + "/Neu/");

    // The second medium's folder is missing: "&Wiederholen" asks again, Abbrechen keeps the volume.
    tp.settings().setValue(QStringLiteral("Media/B"), base + "/leer");
    // Medium A exists and the folder set for medium B does not, so one readable and one unreadable
    // volume are at hand.
    ASSERT_TRUE(QDir().mkpath(tp.dataDir() + "/MEDIUM_A"));
    // Activated again so that the volume list takes up the changed setting.
    form.activate();
    const int before = form.driveIndex;
    ASSERT_EQ(form.volumes.value(1), base + "/leer");
    // Button 0 is "&Wiederholen". The folder is still missing at the second try, so the same error
    // appears once more and is then cancelled.
    tp.interaction().expect(platform::PromptKind::Message, [&](const platform::Prompt& p) {
        EXPECT_EQ(p.lines.value(0), "Fehler bei Laufwerk '" + base + "/leer' (Pfad nicht gefunden)!");
        EXPECT_EQ(p.buttons, (QStringList{"&Wiederholen", "&Abbrechen"}));
        return platform::Reply{0, {}, false};
    });
    message("Fehler bei Laufwerk", 1, "HINWEIS");
    form.driveChange(1);
    // The failed change is undone, so the selection does not point at a volume that cannot be
    // read.
    EXPECT_EQ(form.driveIndex, before);
    EXPECT_TRUE(form.shown) << "Abbrechen gives up the volume, not the dialog";
    // A readable medium shows its folder.
    form.driveChange(0);
    EXPECT_EQ(form.pathText, tp.dataDir() + "/MEDIUM_A/");
}

TEST(BackupFiles, DiskInfoAndPathsSurviveAnyInput) {
    struct Case {
        QByteArray bytes;
        QString time;
        int number;
        bool continues;
    };
    // Line ends may be CR LF or LF alone. A negative number and one too large for an int both give
    // 0, which is no valid medium number.
    const Case cases[] = {
        {"", "", 0, false},
        {"26.12.2026, 10:15\r\n2. Datenträger\r\nWeiter mit 3\r\n", "26.12.2026, 10:15", 2, true},
        {"26.12.2026, 10:15\n1. Datenträger\n", "26.12.2026, 10:15", 1, false},
        {"x\r\n-4\r\n", "x", 0, false},
        {"x\r\n99999999999999999999\r\n", "x", 0, false},
    };
    for (const Case& k : cases) {
        const DiskInfo info = ParseDiskInfo(k.bytes);
        EXPECT_EQ(info.BackupTime, k.time);
        EXPECT_EQ(info.DiskNumber, k.number);
        EXPECT_EQ(info.Continues, k.continues);
    }
    // The fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 gen(7);
    for (int i = 0; i < 2000; ++i) {
        QByteArray bytes(static_cast<int>(gen() % 300), '\0');
        // About a quarter of the bytes are line feeds, so the random input splits into several
        // lines and reaches the parsing of the later ones.
        for (char& ch : bytes) ch = static_cast<char>(gen() % 4 == 0 ? '\n' : gen());
        const DiskInfo info = ParseDiskInfo(bytes);
        EXPECT_GE(info.DiskNumber, 0);
        // A name taken from a medium must not lead into another folder, so nothing containing a
        // slash may count as transferable.
        EXPECT_FALSE(isTransferableName(QString::fromLatin1(bytes)) &&
                     QString::fromLatin1(bytes).contains('/'));
    }
    // A small set of separators, dots, blanks and a few ordinary characters makes sequences such
    // as "/../" and "//" frequent.
    const QString chars = QStringLiteral("/ .a~\\\t:Zä0");
    for (int i = 0; i < 2000; ++i) {
        QString typed;
        for (int n = static_cast<int>(gen() % 40); n > 0; --n)
            typed += chars.at(static_cast<int>(gen() % chars.size()));
        QString path = typed;
        // Only accepted paths have to keep the rules: they start and end with a slash and contain
        // no parent step or doubled slash.
        if (BackupForm::normaliseBackupPath(path)) {
            EXPECT_TRUE(path.startsWith('/') && path.endsWith('/')) << typed.toStdString();
            EXPECT_FALSE(path.contains(QStringLiteral("/../")) || path.contains(QStringLiteral("//")))
                << typed.toStdString();
        }
    }
    // A ticket folder has exactly five digits and a number above zero, so 00000, four or six
    // digits and any other character are refused.
    for (const char* name : {"00001", "12345", "99999"}) EXPECT_TRUE(isTicketFolderName(name)) << name;
    for (const char* name : {"00000", "-0001", "1.2.3", "0001", "000001", "0000a", ".."})
        EXPECT_FALSE(isTicketFolderName(name)) << name;
    // Sizes are rounded up to whole units: 513 bytes need a second unit and give 1024, while 0 and
    // exact multiples stay as they are.
    EXPECT_EQ(RoundToAllocUnit(0, 512), 0);
    EXPECT_EQ(RoundToAllocUnit(1, 512), 512);
    EXPECT_EQ(RoundToAllocUnit(512, 512), 512);
    EXPECT_EQ(RoundToAllocUnit(513, 512), 1024);
}

}  // namespace
}  // namespace numaris::backup
