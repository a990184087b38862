// The other ticket commands as a person uses them: deleting the last week of a generated run keeps
// the run's earlier weeks, the week's Superzahl is changed, the preferred numbers open in the number
// grid, and printing the generated games says what it needs before it prints.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <cstring>

#include "generation/ticket_week_record.h"
#include "journeys/ui/driver.h"
#include "journeys/ui/ticket_steps.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;

namespace {

// The last week record with stored games in the tip files of the data folder.
generation::TicketWeekRecord lastStoredWeek(const QString& folder) {
    const auto weeks = journey::ticket::storedWeeks(folder);
    return weeks.empty() ? generation::TicketWeekRecord{} : weeks.back();
}

// What a journey answers in the windows that come up on the way: the run dialog of `command` with
// Ok the first time and Abbrechen after, the store question Ja, the slip question Nein, the deletion
// question Ja, the statistics of a first command computed; every window is noted.
struct Answers {
    QString command;
    QStringList seen;
    QString deletion;                      // the deletion question
    QString lotteryNumber, lotteryDialog;  // typed into the lottery-number dialog, its title
    int dialogs = 0;
    bool done = false;

    bool operator()(QWidget& w) {
        if (!w.isModal()) {
            // The store question waits beside the listing.
            if (QWidget* q = journey::questionBeside(QStringLiteral("speichern?"), QStringLiteral("Ja")))
                click(*q, QStringLiteral("Ja"));
            return true;
        }
        const QString title = w.windowTitle(), text = journey::shownText(w);
        seen << title + QStringLiteral(": ") + text.left(200);
        const bool runDialog =
            title.startsWith(QStringLiteral("Parametereingabe")) && title.contains(command);
        if (title.startsWith(QStringLiteral("Parametereingabe")) && !runDialog) {
            click(w, QStringLiteral("Ok"));  // the statistics over the whole history
        } else if (runDialog) {
            if (++dialogs == 1) {
                click(w, QStringLiteral("Ok"));
            } else {
                click(w, QStringLiteral("Abbrechen"));
                done = true;
            }
        } else if (text.contains(QStringLiteral("löschen?"))) {
            deletion = text;
            journey::shot(w.grab().toImage(), "ticket_delete_question.png");
            click(w, QStringLiteral("Ja"));
        } else if (text.contains(QStringLiteral("drucken?"))) {
            click(w, QStringLiteral("Nein"));
        } else if (title == QLatin1String("FEHLER") && text.contains(QStringLiteral("neu berechnen"))) {
            click(w, text.contains(QStringLiteral("Verteilungsanalyse"))
                         ? QStringLiteral("Verteilungsanalyse berechnen")
                         : QStringLiteral("Ziehungsstatistik berechnen"));
        } else if (title.contains(QStringLiteral("Auswahl Spielparameter")) ||
                   title == QLatin1String("HINWEIS")) {
            click(w, QStringLiteral("Ok"));
        } else if (!lotteryNumber.isEmpty() && journey::button(w, QStringLiteral("Ok"))) {
            // The lottery-number dialog: the number typed into its field.
            lotteryDialog = title;
            journey::typeText(QApplication::focusWidget(), lotteryNumber);
            journey::shot(w.grab().toImage(), "ticket_lottery_number.png");
            click(w, QStringLiteral("Ok"));
        } else {
            return false;
        }
        return true;
    }
};

void chooseLotto(shell::ui::MainWindow& main) {
    journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                               QStringLiteral("Normalspiel")});
    journey::waitActs();
}

// Runs "Tippen > `item`" with the answers above until its run dialog (whose title names `command`,
// by default the item) is cancelled, or (`again` false: a command that ends after one run) until
// it is over.
void runTicketCommand(shell::ui::MainWindow& main, const QString& item, Answers& a, bool again = true,
                      const QString& command = QString()) {
    a.command = command.isEmpty() ? item : command;
    a.dialogs = 0;
    a.done = false;
    journey::onAnyWindow([&a](QWidget& w) { return a(w); });
    journey::chooseMenu(main, {QStringLiteral("Tippen"), item});
    journey::waitUntil(
        [&] { return (a.done || (!again && a.dialogs > 0)) && !QApplication::activeModalWidget(); }, 20000);
    journey::onAnyWindow(nullptr);
}

}  // namespace

TEST(Journey, DeletingTheLastWeekOfAGeneratedRunKeepsItsEarlierWeeks) {
    journey::Install install;
    Answers a;
    int generated = 0, left = 0;
    install.run([&](shell::ui::MainWindow& main) {
        chooseLotto(main);
        runTicketCommand(main, QStringLiteral("Spielschein generieren"), a);
        generated = int(journey::ticket::storedWeeks(install.dataFolder()).size());
        runTicketCommand(main, QStringLiteral("Spiel Löschen"), a);
        left = int(journey::ticket::storedWeeks(install.dataFolder()).size());
    });
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join(", ").toStdString() << "\n"
        << a.seen.join("\n").toStdString();
    // The run dialog's 5 weeks; the last one deleted, the four before it keep their games.
    EXPECT_EQ(generated, 5) << a.seen.join("\n").toStdString();
    EXPECT_TRUE(a.deletion.contains(QStringLiteral("Spiele für Woche "))) << a.seen.join("\n").toStdString();
    EXPECT_EQ(left, 4) << a.seen.join("\n").toStdString();
}

TEST(Journey, ThePreferredNumbersOpenInTheGridAndPrintingSaysWhatItNeeds) {
    journey::Install install;
    QStringList seen;
    QString gridTitle, printNotice;
    install.run([&](shell::ui::MainWindow& main) {
        chooseLotto(main);
        // The grid of the ticket's preferred numbers, left with Abbrechen.
        journey::onAnyWindow([&](QWidget& w) {
            if (!w.isModal()) return true;
            seen << w.windowTitle() + QStringLiteral(": ") + journey::shownText(w).left(200);
            // The game choice and the notice that the digit-sum statistics are not computed yet.
            if (w.windowTitle().contains(QStringLiteral("Auswahl Spielparameter")) ||
                journey::shownText(w).contains(QStringLiteral("noch nicht aktiviert")) ||
                journey::shownText(w).contains(QStringLiteral("Reihenfolge der Vorzugszahlen"))) {
                click(w, QStringLiteral("Ok"));
                return true;
            }
            if (w.windowTitle().startsWith(QStringLiteral("Vorzugszahlen eingeben"))) {
                gridTitle = w.windowTitle();
                journey::shot(w.grab().toImage(), "ticket_preferred_numbers_grid.png");
                journey::key(w, Qt::Key_Escape);
                return true;
            }
            return false;
        });
        journey::chooseMenu(main,
                            {QStringLiteral("Tippen"), QStringLiteral("Vorzugszahlen eingeben/ändern")});
        journey::waitUntil([&] { return !gridTitle.isEmpty() && !QApplication::activeModalWidget(); }, 10000);
        // Printing the generated games: a fresh installation prints no slips and says so.
        journey::onAnyWindow([&](QWidget& w) {
            if (!w.isModal()) return true;
            seen << w.windowTitle() + QStringLiteral(": ") + journey::shownText(w).left(200);
            if (printNotice.isEmpty()) {
                printNotice = w.windowTitle() + QStringLiteral(": ") + journey::shownText(w);
                journey::shot(w.grab().toImage(), "ticket_print_notice.png");
            }
            if (journey::button(w, QStringLiteral("Abbrechen"))) {
                click(w, QStringLiteral("Abbrechen"));
                return true;
            }
            return false;
        });
        journey::chooseMenu(main, {QStringLiteral("Drucken"), QStringLiteral("Drucken Generierte Spiele")});
        journey::waitUntil([&] { return !printNotice.isEmpty() && !QApplication::activeModalWidget(); },
                           10000);
        journey::onAnyWindow(nullptr);
    });
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join(", ").toStdString() << "\n"
        << seen.join("\n").toStdString();
    EXPECT_TRUE(gridTitle.contains(QStringLiteral("Vorzugszahlen"))) << seen.join("\n").toStdString();
    EXPECT_FALSE(seen.join("\n").contains(QStringLiteral("ist in dieser Version noch nicht verfügbar")))
        << seen.join("\n").toStdString();
    EXPECT_FALSE(printNotice.isEmpty()) << seen.join("\n").toStdString();
}

// "Superzahl ändern (Spielschein)" on the last generated week: the typed Superzahl is stored, the
// games stay.
TEST(Journey, ChangingTheLotteryNumberOfTheLastWeekKeepsItsGames) {
    journey::Install install;
    Answers a;
    generation::TicketWeekRecord before{}, after{};
    install.run([&](shell::ui::MainWindow& main) {
        chooseLotto(main);
        runTicketCommand(main, QStringLiteral("Spielschein generieren"), a);
        before = lastStoredWeek(install.dataFolder());
        a.lotteryNumber = QStringLiteral("7");  // Lotto am Samstag asks the ticket's Superzahl
        runTicketCommand(main, QStringLiteral("Superzahl ändern (Spielschein)"), a, false,
                         QStringLiteral("SPIEL 77/SUPER 6 ändern (Spielschein)"));
        after = lastStoredWeek(install.dataFolder());
    });
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join(", ").toStdString() << "\n"
        << a.seen.join("\n").toStdString();
    EXPECT_FALSE(a.lotteryDialog.isEmpty()) << a.seen.join("\n").toStdString();
    EXPECT_EQ(before.GamesMarker, generation::kGamesMarker);
    EXPECT_EQ(QByteArray(after.Rows, 72), QByteArray(before.Rows, 72));
    EXPECT_NE(before.Factor3, 7.0f);
    EXPECT_EQ(after.Factor3, 7.0f) << a.seen.join("\n").toStdString();
}
