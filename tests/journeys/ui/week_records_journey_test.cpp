// Changing the extra-lottery numbers of a ticket's standard games, as a person does it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "journeys/ui/driver.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;
using journey::onModal;

namespace {

// The standard-game files (number files) of the data folder, with their sizes.
QStringList standardGameFiles(const QString& folder) {
    QStringList files;
    for (QDirIterator it(folder, {QStringLiteral("LD*")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        it.next();
        files << it.fileInfo().fileName() + QLatin1Char(' ') + QString::number(it.fileInfo().size());
    }
    return files;
}

// The item of command 2010 in "Tippen": its caption names the country's extra lotteries.
QString standardGamesItem(shell::ui::MainWindow& main) {
    for (QAction* top : main.menuBar()->actions()) {
        if (!top->menu() || top->text().remove(QLatin1Char('&')) != QLatin1String("Tippen")) continue;
        for (QAction* a : top->menu()->actions()) {
            const QString text = a->text().remove(QLatin1Char('&'));
            if (a->isVisible() && text.endsWith(QStringLiteral(" ändern (Standardspiele)"))) return text;
        }
    }
    ADD_FAILURE() << "no item of command 2010";
    return QString();
}

}  // namespace

TEST(Journey, TheStandardGamesCommandSaysThatTheTicketHasNoStandardGamesAndStoresNothing) {
    journey::Install install;
    QString asked;
    QStringList before, after;
    install.run([&](shell::ui::MainWindow& main) {
        // Lotto am Samstag, as a normal game.
        journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                                   QStringLiteral("Normalspiel")});
        journey::waitActs();
        before = standardGameFiles(install.dataFolder());
        // The command asks which game it works on (Ok takes the one proposed) and notes that the
        // statistics are not computed yet (Ok); then it tells that there are no standard games.
        journey::onAnyWindow([&](QWidget& w) {
            if (!w.isModal()) return true;  // the output window at work
            const QString text = journey::shownText(w);
            if (w.windowTitle().contains(QStringLiteral("Auswahl Spielparameter"))) {
                click(w, QStringLiteral("Ok"));
                return true;
            }
            if (w.windowTitle() != QLatin1String("HINWEIS")) return false;
            if (text.contains(QStringLiteral("Standardspiele"))) {
                asked = text;
                journey::shot(w.grab().toImage(), "standard_games_notice.png");
                click(w, QStringLiteral("Weiter"));
            } else {
                click(w, QStringLiteral("Ok"));
            }
            return true;
        });
        journey::chooseMenu(main, {QStringLiteral("Tippen"), standardGamesItem(main)});
        journey::waitUntil([&] { return !asked.isEmpty() && !QApplication::activeModalWidget(); }, 10000);
        journey::onAnyWindow(nullptr);
        after = standardGameFiles(install.dataFolder());
    });
    EXPECT_TRUE(asked.contains(QStringLiteral("Keine Standardspiele"))) << asked.toStdString();
    EXPECT_FALSE(asked.contains(QStringLiteral("nicht verfügbar"))) << asked.toStdString();
    EXPECT_EQ(after, before) << "nothing stored";
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
