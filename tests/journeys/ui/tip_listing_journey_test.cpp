// The list of a ticket's generated games as a person prints it: the games of a stored run listed on
// the screen and printed to "PDF-Datei", every block with its games, and the totals under them with
// the stake of the listed weeks.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>

#include "core/state.h"
#include "journeys/ui/driver.h"
#include "journeys/ui/performance_table_steps.h"
#include "journeys/ui/ticket_steps.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;

namespace {

// "Tippen > Spielschein generieren": the run dialog confirmed, the games stored, no slip printed,
// the next run's dialog cancelled.
void generateAndStore(shell::ui::MainWindow& main, QString& question) {
    int dialogs = 0;
    bool done = false;
    journey::onAnyWindow([&](QWidget& w) {
        if (!w.isModal()) {
            if (QWidget* q = journey::questionBeside(QStringLiteral("speichern?"), QStringLiteral("Ja"))) {
                question = journey::shownText(*q);
                click(*q, QStringLiteral("Ja"));
            }
            return true;
        }
        const QString title = w.windowTitle(), text = journey::shownText(w);
        const bool runDialog = title.startsWith(QStringLiteral("Parametereingabe")) &&
                               title.contains(QStringLiteral("Spielschein generieren"));
        if (runDialog) {
            click(w, ++dialogs == 1 ? QStringLiteral("Ok") : QStringLiteral("Abbrechen"));
            done = dialogs > 1;
        } else if (text.contains(QStringLiteral("drucken?"))) {
            click(w, QStringLiteral("Nein"));
        } else if (title == QLatin1String("FEHLER") && text.contains(QStringLiteral("neu berechnen"))) {
            click(w, text.contains(QStringLiteral("Verteilungsanalyse"))
                         ? QStringLiteral("Verteilungsanalyse berechnen")
                         : QStringLiteral("Ziehungsstatistik berechnen"));
        } else if (journey::button(w, QStringLiteral("Ok"))) {
            click(w, QStringLiteral("Ok"));
        } else {
            return false;
        }
        return true;
    });
    journey::chooseMenu(main, {QStringLiteral("Tippen"), QStringLiteral("Spielschein generieren")});
    journey::waitUntil([&] { return done && !QApplication::activeModalWidget(); }, 30000);
    journey::onAnyWindow(nullptr);
}

// Amounts like "1.234,50" as cents.
qint64 cents(QString amount) {
    amount.remove(u'.').replace(u',', u'.');
    return qRound64(amount.toDouble() * 100);
}

struct Listed {
    QStringList seen;  // the windows answered, title and text
    QString pdf;       // the printed list as text
    int pages = 0;     // screen pages shown
    bool printAsked = false;
};

// A stored run of five weeks, then "Spieleliste, generierte Spiele" printed to "PDF-Datei"; with
// `screenToo` it is shown on the screen first and paged through with the tick.
Listed listGeneratedGames(bool screenToo) {
    journey::Install install;
    Listed r;
    QString question;
    install.run(
        [&](shell::ui::MainWindow& main) {
            journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                                       QStringLiteral("Normalspiel")});
            journey::waitActs();
            generateAndStore(main, question);
            journey::onAnyWindow([&](QWidget& w) {
                if (!w.isModal()) {
                    // At a page: on with the tick ("Weiter").
                    if (w.findChild<QWidget*>(QStringLiteral("OutputBox0")) && core::state().WaitActive) {
                        auto* next = w.findChild<QAbstractButton*>(QStringLiteral("Arrow2"));
                        if (next && next->isVisible()) {
                            ++r.pages;
                            click(next);
                        }
                    }
                    return true;
                }
                r.seen << w.windowTitle() + QStringLiteral(": ") + journey::shownText(w).simplified();
                if (QAbstractButton* printer = journey::button(w, QStringLiteral("Ausgabe auf Drucker"));
                    printer && !r.printAsked) {
                    r.printAsked = true;
                    if (printer->isCheckable() && !printer->isChecked()) click(printer);
                    QAbstractButton* screen = journey::button(w, QStringLiteral("Ausgabe auf Bildschirm"));
                    if (screen && screen->isCheckable() && screen->isChecked() != screenToo) click(screen);
                }
                for (const char* b : {"Ok", "Weiter"})
                    if (journey::button(w, QString::fromLatin1(b))) {
                        click(w, QString::fromLatin1(b));
                        return true;
                    }
                return false;
            });
            journey::chooseMenu(main,
                                {QStringLiteral("Auswerten"), QStringLiteral("Spiel- und Ziehungslisten"),
                                 QStringLiteral("Spieleliste, generierte Spiele")});
            journey::waitUntil([&] { return false; }, 8000);
            journey::onAnyWindow(nullptr);
        },
        120);
    r.pdf = journey::pdfText(install);
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
    return r;
}

// The printed list of one stored run: its block with all twelve games, its stake line, and the
// totals with the sum of the stakes the blocks show.
void expectPrintedRun(const Listed& r) {
    const QString all = r.seen.join(u'\n');
    ASSERT_TRUE(r.printAsked) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("Keine Daten mit dieser Selektion vorhanden!")))
        << all.toStdString();
    const QString& pdf = r.pdf;
    EXPECT_TRUE(pdf.contains(QStringLiteral("Spiele für Wochen"))) << pdf.toStdString();
    for (const char* game : {"Spiel 1:", "Spiel 12:"})
        EXPECT_TRUE(pdf.contains(QString::fromLatin1(game))) << game << "\n" << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("Keine Daten"))) << pdf.toStdString();
    qint64 shown = 0;
    static const QRegularExpression stake(QStringLiteral("(?<!Gesamt)Einsatz: ([0-9.]+,[0-9]{2})"));
    for (auto m = stake.globalMatch(pdf); m.hasNext();) shown += cents(m.next().captured(1));
    EXPECT_GT(shown, 0) << pdf.toStdString();
    const auto total = QRegularExpression(QStringLiteral("Gesamteinsatz = ([0-9.]+,[0-9]{2})")).match(pdf);
    ASSERT_TRUE(total.hasMatch()) << pdf.toStdString();
    EXPECT_EQ(cents(total.captured(1)), shown) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Insgesamt Spiele für 5 Wochen ausgegeben.")))
        << pdf.toStdString();
}

}  // namespace

TEST(Journey, TheGeneratedGamesListShownAndPrintedTotalsTheStakesItShows) {
    const Listed r = listGeneratedGames(true);
    EXPECT_GE(r.pages, 1) << r.seen.join(u'\n').toStdString();
    expectPrintedRun(r);
}

TEST(Journey, TheGeneratedGamesListPrintedAloneHoldsEveryBlock) {
    const Listed r = listGeneratedGames(false);
    EXPECT_EQ(r.pages, 0) << r.seen.join(u'\n').toStdString();
    expectPrintedRun(r);
}
