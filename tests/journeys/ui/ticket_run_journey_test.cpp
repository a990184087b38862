// Generating the games of a week for a ticket, seeing them listed and storing them, as a person
// does it; cancelling the dialog or answering Nein to the store question leaves every file as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QWidget>
#include <cstring>

#include "generation/ticket_week_record.h"
#include "journeys/ui/driver.h"
#include "journeys/ui/ticket_steps.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;

namespace {

// Every file of the data folder with a hash of its bytes.
QMap<QString, QByteArray> folderBytes(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            files.insert(it.filePath(), QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1));
    }
    return files;
}

struct Generated {
    QStringList seen;  // the windows on the way, title and text
    QString question;  // the store question
    bool dialogAgain = false;
    std::vector<generation::TicketWeekRecord> weeks;
    QMap<QString, QByteArray> before, after;  // the data folder around the command
};

// "Tippen > Spielschein generieren" for Lotto am Samstag: the run dialog confirmed (or cancelled),
// the store question answered, the next run's dialog cancelled. With `warmUp` the command runs once
// before, cancelled in its dialog, so that the files of a first use are there before the snapshot.
Generated generate(bool confirmDialog, bool store, bool warmUp = false) {
    journey::Install install;
    Generated r;
    install.run([&](shell::ui::MainWindow& main) {
        journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                                   QStringLiteral("Normalspiel")});
        journey::waitActs();
        int dialogs = 0;
        bool done = false, confirm = confirmDialog && !warmUp;
        // The first command of a fresh data folder computes its statistics on the way.
        journey::onAnyWindow([&](QWidget& w) {
            if (!w.isModal()) {
                // The store question waits beside the listing, which can be paged meanwhile.
                if (QWidget* q =
                        journey::questionBeside(QStringLiteral("speichern?"), QStringLiteral("Ja"))) {
                    r.question = journey::shownText(*q);
                    journey::shot(q->grab().toImage(), "ticket_run_store_question.png");
                    journey::screenShot("ticket_run_screen.png");
                    click(*q, store ? QStringLiteral("Ja") : QStringLiteral("Nein"));
                }
                return true;
            }
            const QString title = w.windowTitle(), text = journey::shownText(w);
            r.seen << title + QStringLiteral(": ") + text.left(200);
            const bool runDialog = title.startsWith(QStringLiteral("Parametereingabe")) &&
                                   title.contains(QStringLiteral("Spielschein generieren"));
            if (title.startsWith(QStringLiteral("Parametereingabe")) && !runDialog) {
                click(w, QStringLiteral("Ok"));  // the statistics over the whole history
            } else if (runDialog) {
                if (++dialogs == 1 && confirm) {
                    journey::shot(w.grab().toImage(), "ticket_run_dialog.png");
                    click(w, QStringLiteral("Ok"));
                } else {
                    r.dialogAgain = dialogs > 1;
                    click(w, QStringLiteral("Abbrechen"));
                    done = true;
                }
            } else if (text.contains(QStringLiteral("drucken?"))) {
                // The stored games are still listed behind the slip question.
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top->isVisible() && top != &w && top != &main) {
                        const QImage page = top->grab().toImage();
                        journey::shot(page, "ticket_run_listing.png");
                    }
                click(w, QStringLiteral("Nein"));
            } else if (title == QLatin1String("FEHLER") && text.contains(QStringLiteral("neu berechnen"))) {
                click(w, text.contains(QStringLiteral("Verteilungsanalyse"))
                             ? QStringLiteral("Verteilungsanalyse berechnen")
                             : QStringLiteral("Ziehungsstatistik berechnen"));
            } else if (title.contains(QStringLiteral("Auswahl Spielparameter")) ||
                       title == QLatin1String("HINWEIS")) {
                click(w, QStringLiteral("Ok"));
            } else {
                return false;
            }
            return true;
        });
        if (warmUp) {
            journey::chooseMenu(main, {QStringLiteral("Tippen"), QStringLiteral("Spielschein generieren")});
            journey::waitUntil([&] { return done && !QApplication::activeModalWidget(); }, 20000);
            dialogs = 0;
            done = false;
            confirm = confirmDialog;
        }
        r.before = folderBytes(install.dataFolder());
        journey::chooseMenu(main, {QStringLiteral("Tippen"), QStringLiteral("Spielschein generieren")});
        journey::waitUntil([&] { return done && !QApplication::activeModalWidget(); }, 20000);
        journey::onAnyWindow(nullptr);
        r.weeks = journey::ticket::storedWeeks(install.dataFolder());
        r.after = folderBytes(install.dataFolder());
    });
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join(", ").toStdString() << "\n"
        << r.seen.join("\n").toStdString();
    return r;
}

}  // namespace

TEST(Journey, GeneratedGamesAreListedWithTheStoreQuestionAndStoredForTheWeek) {
    const Generated r = generate(true, true);
    EXPECT_TRUE(r.question.contains(QStringLiteral("Spiele speichern? (Einsatz: ")))
        << r.seen.join("\n").toStdString();
    // After the stored run the dialog comes again for the next one.
    EXPECT_TRUE(r.dialogAgain);
    // The dialog's run of 5 weeks with 12 games: five week records, the run's length in the first.
    ASSERT_EQ(r.weeks.size(), 5u) << r.seen.join("\n").toStdString();
    for (const auto& w : r.weeks) {
        EXPECT_EQ(w.CountMarker, 12121);
        EXPECT_EQ(w.SystemMarker, 12345);
        EXPECT_EQ(w.GameCount, 12);
        EXPECT_EQ(QByteArray(w.Rows, 72), QByteArray(r.weeks[0].Rows, 72));  // the same games each week
    }
    EXPECT_EQ(r.weeks[0].RunWeeks, 5);
    EXPECT_GT(r.weeks[0].WeekStake, 0);
}

TEST(Journey, CancellingTheRunDialogLeavesEveryFileAsItWasAndNeinStoresNoGames) {
    const Generated nein = generate(true, false);
    EXPECT_FALSE(nein.question.isEmpty()) << nein.seen.join("\n").toStdString();
    EXPECT_TRUE(nein.weeks.empty());
    EXPECT_TRUE(nein.dialogAgain);
    {
        const Generated r = generate(false, false, true);
        QStringList changed;
        for (auto it = r.after.begin(); it != r.after.end(); ++it)
            if (r.before.value(it.key()) != it.value()) changed << it.key();
        for (auto it = r.before.begin(); it != r.before.end(); ++it)
            if (!r.after.contains(it.key())) changed << it.key();
        EXPECT_TRUE(r.weeks.empty());
        EXPECT_TRUE(changed.isEmpty()) << changed.join(", ").toStdString();
    }
}
