// A person saves the data with two tickets to a folder, loses a ticket, restores it from there and
// finds it again after the restart; a restore given up on leaves everything as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include "journeys/ui/driver.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;
using journey::onModal;

namespace {

// Maps each file's path relative to the folder to its content, so that equal maps mean the same
// files with the same bytes, even for folders in different places. Hidden files count; empty
// folders and files that cannot be opened do not appear.
QMap<QString, QByteArray> filesBelow(const QString& folder) {
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) out.insert(QDir(folder).relativeFilePath(path), f.readAll());
    }
    return out;
}

// Replaces the text of the dialog's path field by typing, as a person does.
void typePath(QWidget& w, const QString& path) {
    auto* field = w.findChild<QLineEdit*>(QStringLiteral("txtPath"));
    // On failure this leaves typePath alone, not the handler that called it.
    ASSERT_NE(field, nullptr) << journey::shownText(w).toStdString();
    QTest::mouseClick(field, Qt::LeftButton);
    // The dialog opens with a path already in the field, which has to go before the new one is
    // typed.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    journey::typeText(field, path);
}

}  // namespace

TEST(Journey, ABackupRestoresALostTicketAndAGivenUpRestoreChangesNothing) {
    journey::Install install;
    QTemporaryDir medium;
    // The slash at the end lets file names be appended directly, and the path is later compared
    // with the dialog's text including it.
    const QString target = medium.path() + QStringLiteral("/");
    QString saved, restoreQuestion, restored, shownTarget;

    // A second ticket, then the save into the chosen folder.
    install.run([&](shell::ui::MainWindow& main) {
        // The handlers are set up before the menu is chosen, because a modal window holds up the
        // code that opened it until it is answered.
        onModal(QString(), [](QWidget& w) {
            auto* field = w.findChild<QLineEdit*>(QStringLiteral("ScheinFeld"));
            ASSERT_NE(field, nullptr);
            field->selectAll();
            journey::typeText(field, QStringLiteral("2"));
            click(w, QStringLiteral("Ok"));
        });
        onModal(QStringLiteral("HINWEIS"), [](QWidget& w) { click(w, QStringLiteral("Ja")); });
        onModal(QStringLiteral("Spielschein-Daten"), [](QWidget& w) {
            auto* name = w.findChild<QLineEdit*>(QStringLiteral("PersDataFeld0"));
            ASSERT_NE(name, nullptr);
            journey::typeText(name, QStringLiteral("Erika Mustermann"));
            click(w, QStringLiteral("Ok"));
        });
        onModal(QStringLiteral("Spielschein wechseln"), [](QWidget& w) { click(w, QStringLiteral("Ok")); });
        journey::chooseMenu(main, {QStringLiteral("Bearbeiten"), QStringLiteral("Spielschein wechseln")});
        EXPECT_TRUE(journey::waitActs());
        // Its tips, as the ticket's folder holds them.
        QDir().mkpath(install.path(QStringLiteral("00002")));
        QFile tips(install.path(QStringLiteral("00002/LOTIPS.DAT")));
        ASSERT_TRUE(tips.open(QIODevice::WriteOnly));
        tips.write(QByteArray("\x01\x02\x03 tips of ticket 2"));
        // Closing writes out the buffered bytes, so the backup that follows copies the complete
        // file.
        tips.close();

        onModal(QStringLiteral("Zielverzeichnis auswählen"), [&](QWidget& w) {
            // Read before typePath replaces it, as the preset folder is checked after the run.
            shownTarget = w.findChild<QLineEdit*>(QStringLiteral("txtPath"))->text();
            // The blanks around the path must be dropped by the program. Otherwise the files would
            // not be found under target below.
            typePath(w, QStringLiteral("  ") + target + QStringLiteral("  "));
            journey::shot(w.grab().toImage(), "backup_folder_dialog.png");
            click(w, QStringLiteral("Ok"));
        });
        onModal(QStringLiteral("HINWEIS"), [&](QWidget& w) {
            // The text has to be taken before the click, which closes the window.
            saved = journey::shownText(w);
            click(w, QStringLiteral("Ok"));
        });
        journey::chooseMenu(main, {QStringLiteral("Backup"), QStringLiteral("Sichern")});
        EXPECT_TRUE(journey::waitActs());
    });
    EXPECT_TRUE(shownTarget.endsWith(QStringLiteral("/LOTTOSAV/"))) << shownTarget.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("Dateien wurden gesichert!"))) << saved.toStdString();
    // The message could report saved files and also some that failed, so the failure text is ruled
    // out separately.
    EXPECT_FALSE(saved.contains(QStringLiteral("nicht gesichert"))) << saved.toStdString();
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("DISKINFO.TXT")));
    const QByteArray names = install.read(QStringLiteral("LOSNAMEN.DAT"));
    // Makes sure that the new name has reached the file, so that the comparison with the copy
    // cannot succeed on two empty contents.
    ASSERT_TRUE(names.contains("Erika Mustermann"));
    QFile copy(target + QStringLiteral("LOSNAMEN.DAT"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), names);

    // The ticket's folder is lost; the restore from the folder brings it back and ends the program.
    const QMap<QString, QByteArray> ticket = filesBelow(install.path(QStringLiteral("00002")));
    // The copy must equal the original before the original is deleted; otherwise the restore below
    // would prove nothing.
    ASSERT_EQ(filesBelow(target + QStringLiteral("00002")), ticket);
    ASSERT_TRUE(QDir(install.path(QStringLiteral("00002"))).removeRecursively());
    install.run([&](shell::ui::MainWindow& main) {
        onModal(QStringLiteral("Quellverzeichnis auswählen"), [&](QWidget& w) {
            // Nothing is typed here. The preset must be the target of the previous run, so the
            // program has to keep it across a restart, without the blanks typed around it.
            shownTarget = w.findChild<QLineEdit*>(QStringLiteral("txtPath"))->text();
            journey::shot(w.grab().toImage(), "backup_source_dialog.png");
            click(w, QStringLiteral("Ok"));
        });
        onModal(QStringLiteral("Zielverzeichnis auswählen"),
                [](QWidget& w) { click(w, QStringLiteral("Ok")); });
        // Two windows with the same title follow each other: the first asks and gets "Ja", the
        // second reports the result and gets "Ok". The order of these two handlers therefore
        // matters.
        onModal(QStringLiteral("HINWEIS"), [&](QWidget& w) {
            restoreQuestion = journey::shownText(w);
            click(w, QStringLiteral("Ja"));
        });
        onModal(QStringLiteral("HINWEIS"), [&](QWidget& w) {
            restored = journey::shownText(w);
            click(w, QStringLiteral("Ok"));
        });
        journey::chooseMenu(main, {QStringLiteral("Backup"), QStringLiteral("Restaurieren")});
        EXPECT_TRUE(journey::waitActs());
        // Checked inside the run, while the window object still exists.
        EXPECT_FALSE(main.isVisible()) << "the restore ends the program";
    });
    EXPECT_EQ(shownTarget, target) << "the last target is the source";
    EXPECT_TRUE(restoreQuestion.contains(QStringLiteral("Dateien der Sicherung vom ")))
        << restoreQuestion.toStdString();
    EXPECT_TRUE(restored.contains(
        QStringLiteral("Bitte starten Sie das Programm neu, da Systemdateien geändert wurden!")))
        << restored.toStdString();
    // LOSNAMEN.DAT was not deleted, so here the restore must leave the same content as before,
    // while the folder 00002 has to come back as a whole.
    EXPECT_EQ(install.read(QStringLiteral("LOSNAMEN.DAT")), names);
    EXPECT_EQ(filesBelow(install.path(QStringLiteral("00002"))), ticket);

    // After the restart the ticket is there; a restore given up on at its question changes nothing.
    bool running = false;
    QMap<QString, QByteArray> now;
    install.run([&](shell::ui::MainWindow& main) {
        // Taken once the program is running and compared before it ends, so that files written at
        // start or exit do not count as changes by the restore.
        now = filesBelow(install.dataFolder());
        onModal(QStringLiteral("Quellverzeichnis auswählen"),
                [](QWidget& w) { click(w, QStringLiteral("Ok")); });
        onModal(QStringLiteral("Zielverzeichnis auswählen"),
                [](QWidget& w) { click(w, QStringLiteral("Ok")); });
        // "Nein" is the one answer that differs from the successful restore; both folder dialogs
        // are confirmed as before.
        onModal(QStringLiteral("HINWEIS"), [](QWidget& w) { click(w, QStringLiteral("Nein")); });
        journey::chooseMenu(main, {QStringLiteral("Backup"), QStringLiteral("Restaurieren")});
        EXPECT_TRUE(journey::waitActs());
        // Unlike the completed restore, the one given up on must leave the main window open.
        running = main.isVisible();
        EXPECT_EQ(filesBelow(install.dataFolder()), now);
    });
    EXPECT_TRUE(running);
    EXPECT_TRUE(install.read(QStringLiteral("LOSNAMEN.DAT")).contains("Erika Mustermann"));
    EXPECT_EQ(filesBelow(install.path(QStringLiteral("00002"))), ticket);
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
