// The games of a run tested in a period of the person's choice: "Prüf-Zeitraum ändern" beside
// "Historische Gewinne ermitteln" asks for the period before the games are generated, and the win
// overview then covers that period only.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "journeys/ui/driver.h"
#include "journeys/ui/ticket_steps.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;

namespace {}  // namespace

TEST(Journey, TheGamesOfARunAreTestedInThePeriodThePersonChose) {
    journey::Install install;
    QStringList windows;
    QString overview;
    int dialogs = 0, periods = 0;
    bool done = false;
    install.run([&](shell::ui::MainWindow& main) {
        journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                                   QStringLiteral("Normalspiel")});
        journey::waitActs();
        journey::onAnyWindow([&](QWidget& w) {
            const QString title = w.windowTitle(), text = journey::shownText(w);
            if (!w.isModal()) {
                if (QWidget* q =
                        journey::questionBeside(QStringLiteral("speichern?"), QStringLiteral("Nein")))
                    click(*q, QStringLiteral("Nein"));
                else if (journey::waitingAtPage(w))
                    click(w, QStringLiteral("Weiter"));
                return true;
            }
            windows << title + QStringLiteral(": ") + text.simplified().left(200);
            if (title == QLatin1String("Parametereingabe (Spielschein generieren)")) {
                // The test period is cancelled once, which brings this dialog back; the games are
                // then generated on a fresh install, whose statistics are built on the way; the
                // third dialog ends the command.
                if (++dialogs <= 2) {
                    journey::ticket::retype(w, QStringLiteral("WeekFeld(0)"), QStringLiteral("3526"));
                    journey::ticket::retype(w, QStringLiteral("RunsFeld"), QStringLiteral("2"));
                    journey::ticket::tick(w, QStringLiteral("Historische Gewinne ermitteln"));
                    journey::ticket::tick(w, QString::fromUtf8("Prüf-Zeitraum ändern"));
                    click(w, QStringLiteral("Ok"));
                } else {
                    click(w, QStringLiteral("Abbrechen"));
                    done = true;
                }
            } else if (title == QString::fromUtf8("Daten für Prüf-Zeitraum festlegen")) {
                if (++periods == 1) {
                    click(w, QStringLiteral("Abbrechen"));
                    return true;
                }
                journey::shot(w.grab().toImage(), "test_period_dialog.png");
                journey::ticket::retype(w, QStringLiteral("WeekFeld(0)"), QStringLiteral("1/20"));
                journey::ticket::retype(w, QStringLiteral("WeekFeld(1)"),
                                        QStringLiteral("5220"));  // the slash comes by itself
                click(w, QStringLiteral("Ok"));
            } else if (title.startsWith(QStringLiteral("Hypothetische Gewinnermittlung"))) {
                overview = title + u'\n' + text;
                journey::shot(w.grab().toImage(), "test_period_overview.png");
                click(w, QStringLiteral("Ok"));
            } else if (title == QLatin1String("FEHLER") && text.contains(QStringLiteral("neu berechnen"))) {
                click(w, text.contains(QStringLiteral("Verteilungsanalyse"))
                             ? QStringLiteral("Verteilungsanalyse berechnen")
                             : QStringLiteral("Ziehungsstatistik berechnen"));
            } else if (text.contains(QStringLiteral("drucken?"))) {
                click(w, QStringLiteral("Nein"));
            } else {
                for (const char* b : {"Aktualisieren", "Ok"})
                    if (journey::button(w, QString::fromUtf8(b))) {
                        click(w, QString::fromUtf8(b));
                        return true;
                    }
                return false;
            }
            return true;
        });
        journey::chooseMenu(main, {QStringLiteral("Tippen"), QStringLiteral("Spielschein generieren")});
        EXPECT_TRUE(journey::waitUntil([&] { return done && !QApplication::activeModalWidget(); }, 60000));
        journey::onAnyWindow(nullptr);
    });
    const std::string seen = windows.join(u'\n').toStdString();
    EXPECT_EQ(periods, 2) << seen;
    EXPECT_EQ(dialogs, 3) << seen;
    // The 52 Saturday draws of 2020, not the whole history; the statistics built on the way have
    // not dropped the check.
    EXPECT_TRUE(overview.startsWith(QStringLiteral("Hypothetische Gewinnermittlung von 1/20 bis 52/20")))
        << overview.toStdString() << "\n"
        << seen;
    EXPECT_TRUE(overview.contains(QStringLiteral("Ergebnisse von 52 Ziehungen"))) << overview.toStdString();
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
