// A person who generated and stored the games of a week on two tickets prints the slips of both in
// one print command: "Alle Scheine drucken" in the print's draw-week window, and each ticket's own
// games reach the slip printer on its port, each slip asked for and confirmed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <cstddef>
#include <cstring>

#include "core/winpar.h"
#include "generation/ticket_week_record.h"
#include "journeys/ui/driver.h"
#include "journeys/ui/ticket_steps.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;
using journey::onModal;

namespace {

QLineEdit* field(QWidget& w, const char* name) {
    auto* e = w.findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(e, nullptr) << name;
    return e;
}

// The first game of each stored week in the tip files of ticket folder `folder`.
QList<QByteArray> storedFirstGames(const QString& folder) {
    QList<QByteArray> games;
    for (const auto& r : journey::ticket::storedWeeks(folder)) games << QByteArray(r.Rows, 6);
    return games;
}

// "Tippen > Spielschein generieren" on the current ticket: the run dialog confirmed, the games
// stored, no slip printed, the next run's dialog cancelled.
void generateAndStore(shell::ui::MainWindow& main) {
    int dialogs = 0;
    bool done = false;
    journey::onAnyWindow([&](QWidget& w) {
        if (!w.isModal()) {
            if (QWidget* q = journey::questionBeside(QStringLiteral("speichern?"), QStringLiteral("Ja")))
                click(*q, QStringLiteral("Ja"));
            return true;
        }
        const QString title = w.windowTitle(), text = journey::shownText(w);
        const bool runDialog = title.startsWith(QStringLiteral("Parametereingabe")) &&
                               title.contains(QStringLiteral("Spielschein generieren"));
        if (runDialog) {
            if (++dialogs == 1) {
                click(w, QStringLiteral("Ok"));
            } else {
                click(w, QStringLiteral("Abbrechen"));
                done = true;
            }
        } else if (title.startsWith(QStringLiteral("Parametereingabe"))) {
            click(w, QStringLiteral("Ok"));  // the statistics over the whole history
        } else if (text.contains(QStringLiteral("drucken?"))) {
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
    journey::chooseMenu(main, {QStringLiteral("Tippen"), QStringLiteral("Spielschein generieren")});
    journey::waitUntil([&] { return done && !QApplication::activeModalWidget(); }, 20000);
    journey::onAnyWindow(nullptr);
}

}  // namespace

TEST(Journey, TheGeneratedGamesOfAllTicketsPrintInOneCommand) {
    journey::Install install;
    install.run([](shell::ui::MainWindow&) {});  // the first start brings the parameter file
    {
        // Slip printing switched on in the parameter file, as its option stores it.
        QFile f(install.path(QStringLiteral("WINPAR.DAT")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(offsetof(core::WinParRecord, SlipPrintingOption)));
        f.write(QByteArray("\xff\xff", 2));
    }
    install.run([](shell::ui::MainWindow& main) {
        journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                                   QStringLiteral("Normalspiel")});
        journey::waitActs();
        generateAndStore(main);
        // Ticket 2, made new with a name, gets games of its own.
        onModal(QString(), [](QWidget& w) {
            QLineEdit* e = field(w, "ScheinFeld");
            QTest::mouseClick(e, Qt::LeftButton);
            e->selectAll();
            journey::typeText(e, QStringLiteral("2"));
            click(w, QStringLiteral("Ok"));
        });
        onModal(QStringLiteral("HINWEIS"), [](QWidget& w) { click(w, QStringLiteral("Ja")); });
        onModal(QStringLiteral("Spielschein-Daten"), [](QWidget& w) {
            QLineEdit* e = field(w, "PersDataFeld0");
            QTest::mouseClick(e, Qt::LeftButton);
            journey::typeText(e, QStringLiteral("Erika Mustermann"));
            click(w, QStringLiteral("Ok"));
        });
        onModal(QStringLiteral("Spielschein wechseln"), [](QWidget& w) { click(w, QStringLiteral("Ok")); });
        journey::chooseMenu(main, {QStringLiteral("Bearbeiten"), QStringLiteral("Spielschein wechseln")});
        EXPECT_TRUE(journey::waitActs());
        generateAndStore(main);
    });
    const QList<QByteArray> first = storedFirstGames(install.path(QStringLiteral("00001")));
    const QList<QByteArray> second = storedFirstGames(install.path(QStringLiteral("00002")));
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());

    QStringList inserts, seen;
    int confirmed = 0, printDialogs = 0, superzahlAsked = 0;
    install.run([&](shell::ui::MainWindow& main) {
        journey::onAnyWindow([&](QWidget& w) {
            if (!w.isModal()) return true;  // the output window of the run
            const QString shown = journey::shownText(w);
            if (shown.contains(QStringLiteral("einlegen"))) {
                inserts << w.windowTitle();
                click(w, QStringLiteral("Ok"));
                return true;
            }
            if (shown.contains(QStringLiteral("In Ordnung?"))) {
                ++confirmed;
                click(w, QStringLiteral("Ja"));
                return true;
            }
            seen << w.windowTitle() + QStringLiteral(": ") + shown.left(160);
            if (shown.contains(QStringLiteral("Superzah&l"))) {
                // The printed slip's Superzahl, asked after it as the slip did not store it.
                ++superzahlAsked;
                for (QLineEdit* e : w.findChildren<QLineEdit*>()) {
                    if (!e->isVisible()) continue;
                    QTest::mouseClick(e, Qt::LeftButton);
                    e->selectAll();
                    journey::typeText(e, QStringLiteral("6"));
                    break;
                }
                click(w, QStringLiteral("Ok"));
                return true;
            }
            if (w.windowTitle() == QLatin1String("HINWEIS") ||
                w.windowTitle().contains(QStringLiteral("Auswahl Spielparameter"))) {
                click(w, QStringLiteral("Ok"));  // the game, the recommended Superzahl, the statistics
                return true;
            }
            if (w.windowTitle() == QLatin1String("Parametereingabe (Drucken Generierte Spiele)")) {
                journey::shot(w.grab().toImage(), "ticket_slips_week.png");
                ++printDialogs;
                click(w, QStringLiteral("Ok"));  // all tickets and all systems, as offered
                return true;
            }
            return false;
        });
        // The slip printer: a STAR on LPT2, chosen in its set-up.
        onModal(QStringLiteral("Druckersteuerung Lottoscheindrucker"), [](QWidget& w) {
            auto* list = w.findChild<QListWidget*>(QStringLiteral("lstPrinters"));
            ASSERT_NE(list, nullptr);
            const QList<QListWidgetItem*> found =
                list->findItems(QStringLiteral("STAR (24 Nadeln)"), Qt::MatchExactly);
            ASSERT_FALSE(found.isEmpty());
            list->scrollToItem(found.first());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(found.first()).center());
            click(w, QStringLiteral("LPT2:"));
            click(w, QStringLiteral("Ok"));
        });
        journey::chooseMenu(main, {QStringLiteral("Einstellungen"), QStringLiteral("Spielscheindrucker")});
        EXPECT_TRUE(journey::waitActs());
        journey::chooseMenu(main, {QStringLiteral("Drucken"), QStringLiteral("Drucken Generierte Spiele")});
        journey::waitUntil([&] { return superzahlAsked >= 2 && !QApplication::activeModalWidget(); }, 20000);
        journey::onAnyWindow(nullptr);
    });
    // One slip for each ticket; with the last ticket printed the command is done.
    EXPECT_EQ(printDialogs, 1);
    EXPECT_EQ(inserts.size(), 2) << inserts.join(" | ").toStdString() << "\n"
                                 << seen.join("\n").toStdString();
    // Without a pause before each slip none is confirmed; each slip's Superzahl is asked after it.
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(superzahlAsked, 2);
    const QByteArray port = install.read(QStringLiteral("LPT2.PRN"));
    EXPECT_EQ(port.count("\f\r"), 2);
    EXPECT_NE(first.first(), second.first());
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
