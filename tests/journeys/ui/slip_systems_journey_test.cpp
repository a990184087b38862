// A person prints the own systems of all tickets in one run: the print menu's own-system item asks
// in the draw-week window for all tickets, the blank-slip window is confirmed, a ticket without
// systems is passed over and every system of the other reaches the slip printer on its port, each
// slip asked for and confirmed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "journeys/ui/driver.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;
using journey::onModal;

namespace {

// A ready system of normal games in text form: four head records, then the rows.
QByteArray readySystem(const QList<QList<int>>& rows) {
    const auto record = [](const QByteArray& text) { return text.leftJustified(17, ' ') + "\r\n"; };
    QByteArray b =
        record("NORMAL") + record("NUM49") + record("AUSW00") + record(QByteArray::number(rows.size()));
    for (const QList<int>& row : rows) {
        QByteArray line;
        for (int n : row) line += (line.isEmpty() ? "" : ",") + QByteArray::number(n).rightJustified(2, ' ');
        b += line + "\r\n";
    }
    return b;
}

void writeFile(const journey::Install& install, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(install.path(name)).path());
    QFile f(install.path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QLineEdit* field(QWidget& w, const char* name) {
    auto* e = w.findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(e, nullptr) << name;
    return e;
}

}  // namespace

TEST(Journey, TheOwnSystemsOfAllTicketsPrintInOneRun) {
    journey::Install install;
    install.run([](shell::ui::MainWindow&) {});  // the first start brings the parameter file
    // Ticket 2, made new with a name.
    install.run([](shell::ui::MainWindow& main) {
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
    });
    // Ticket 2 plays two ready systems; ticket 1, the install's own, none.
    writeFile(install, QStringLiteral("00002/00-00002.DAT"),
              readySystem({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}));
    writeFile(install, QStringLiteral("00002/00-00001.DAT"), readySystem({{31, 32, 33, 34, 35, 36}}));

    QStringList inserts;
    int confirmed = 0;
    bool allTickets = false;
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
            // A fresh install's statistics are not computed yet; the slips do without them.
            if (w.windowTitle() == QLatin1String("HINWEIS") && shown.contains(QStringLiteral("Statistik"))) {
                click(w, QStringLiteral("Ok"));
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
        // The print command asks for its game first.
        onModal(QStringLiteral("Auswahl Spielparameter"), [](QWidget& w) { click(w, QStringLiteral("Ok")); });
        onModal(QStringLiteral("Drucken Eigene Systeme"), [&](QWidget& w) {
            journey::shot(w.grab().toImage(), "slip_systems_week.png");
            click(w, QStringLiteral("Alle Scheine drucken"));
            allTickets = true;
            click(w, QStringLiteral("Ok"));
        });
        onModal(QStringLiteral("Druck von Eigenen Systemen"),
                [](QWidget& w) { click(w, QStringLiteral("Ok")); });
        journey::chooseMenu(main, {QStringLiteral("Drucken"), QStringLiteral("Drucken Eigene Systeme")});
        EXPECT_TRUE(journey::waitActs(20000));
        journey::waitUntil([&] { return confirmed >= 2; }, 20000);
        journey::onAnyWindow(nullptr);
    });
    EXPECT_TRUE(allTickets);
    // All tickets: ticket 1 has no systems and is passed over, each system of ticket 2 takes a slip.
    EXPECT_EQ(inserts.size(), 2) << inserts.join(" | ").toStdString();
    EXPECT_EQ(confirmed, 2);
    const QByteArray port = install.read(QStringLiteral("LPT2.PRN"));
    EXPECT_EQ(port.count("\f\r"), 2) << QDir(install.dataFolder()).entryList().join(" ").toStdString();
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
