// The number grid as a person meets it: the standard games of ticket 2 typed into the number fields
// and entered with the keypad, stored, and still there after a restart; the week's draw typed into
// the grid of the draw comparison, in the draw history afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "journeys/ui/driver.h"
#include "journeys/ui/grid_steps.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using namespace numaris::journey::grid;

namespace {

// The grid of game 1: the keypad for the first five numbers (a digit that cannot have a second one
// moves on by itself), the keyboard for the sixth; the complete game moves entry on to game 2, which
// is typed; then "-" back to game 2 and game 1, and OK.
void enterTwoGames(QWidget& w, QString& first, QString& second) {
    journey::shot(w.grab().toImage(), "number_grid_standard_games.png");
    QTest::mouseClick(field(w, QStringLiteral("ZahlFeld(0)")), Qt::LeftButton);
    for (int k : {1, 7, 2, 3, 5, 3, 0, 4, 9}) {
        auto* key = w.findChild<QPushButton*>(QStringLiteral("Digit(%1)").arg(k));
        EXPECT_NE(key, nullptr) << k;
        if (key) QTest::mouseClick(key, Qt::LeftButton);
    }
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(field(w, QStringLiteral("SpielFeld"))->text(), QStringLiteral("2"));
    QTest::mouseClick(field(w, QStringLiteral("ZahlFeld(0)")), Qt::LeftButton);
    for (const char* n : {"2", "4", "8", "16", "32", "44"}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(n));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus);
    second = fieldTexts(w, 6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus);
    first = fieldTexts(w, 6);
    journey::shot(w.grab().toImage(), "number_grid_keypad.png");
    journey::click(w, QStringLiteral("Ok"));
}

}  // namespace

TEST(Journey, TheStandardGamesOfTicketTwoAreTypedAndKeyedIntoTheGridAndStayAfterARestart) {
    journey::Install install;
    QStringList seen;
    QString first, second, asked;
    bool gridShown = false, superzahlAsked = false;
    const auto answer = [&](QWidget& w) {
        if (!w.isModal()) return true;  // the output window at work
        seen << w.windowTitle() + QStringLiteral(": ") + journey::shownText(w).simplified();
        if (isGrid(w)) {
            gridShown = true;
            enterTwoGames(w, first, second);
            return true;
        }
        if (w.windowTitle().contains(QStringLiteral("Auswahl Spielparameter"))) {
            journey::click(w, QStringLiteral("Ok"));
            return true;
        }
        // With the Superzahl in play, OK asks for the ticket's Superzahl before the games are stored.
        if (w.objectName() == QLatin1String("Spiel77")) {
            superzahlAsked = true;
            typeInto(field(w, QStringLiteral("Spiel77Feld")), QStringLiteral("5"));
            journey::click(w, QStringLiteral("Ok"));
            return true;
        }
        if (journey::button(w, QStringLiteral("Neu eingeben"))) {
            asked = journey::shownText(w);
            journey::click(w, QStringLiteral("Neu eingeben"));
            return true;
        }
        if (journey::button(w, QStringLiteral("Ok"))) {
            journey::click(w, QStringLiteral("Ok"));
            return true;
        }
        return false;
    };
    install.run(
        [&](shell::ui::MainWindow& main) {
            openStandardGamesOfTicketTwo(main, answer,
                                         [&] { return gridShown && !QApplication::activeModalWidget(); });
        },
        120);
    EXPECT_TRUE(gridShown) << seen.join(u'\n').toStdString();
    EXPECT_TRUE(superzahlAsked);
    EXPECT_TRUE(asked.contains(QStringLiteral("Keine Standardspiele"))) << asked.toStdString();
    EXPECT_EQ(first, QStringLiteral("5,6,17,23,30,49"));
    EXPECT_EQ(second, QStringLiteral("2,4,8,16,32,44"));
    // The standard-game file of ticket 2 holds both games, one byte a number.
    const QByteArray stored = install.read(QStringLiteral("00002/LD49STDS.GER"));
    ASSERT_EQ(stored.size(), 300)
        << QDir(install.path(QStringLiteral("00002"))).entryList().join(u' ').toStdString();
    EXPECT_EQ(stored.mid(22, 12), QByteArray::fromHex("050611171e3102040810202c"))
        << seen.join(u'\n').toStdString();
    EXPECT_EQ(stored.mid(2, 3), QByteArray::fromHex("010100"));

    // After a restart the command finds the games: no notice that there are none, no grid.
    seen.clear();
    asked.clear();
    gridShown = false;
    install.run(
        [&](shell::ui::MainWindow& main) {
            journey::onAnyWindow(answer);
            journey::chooseMenu(main, {QStringLiteral("Tippen"), standardGamesItem(main)});
            journey::waitUntil([&] { return !QApplication::activeModalWidget(); }, 3000);
            QTest::qWait(500);
            journey::waitUntil([&] { return !QApplication::activeModalWidget(); }, 10000);
            journey::onAnyWindow(nullptr);
        },
        120);
    EXPECT_TRUE(asked.isEmpty()) << asked.toStdString();
    EXPECT_FALSE(gridShown) << seen.join(u'\n').toStdString();
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}

namespace {

// The data files holding `bytes`, by name.
QStringList filesHolding(const QString& folder, const QByteArray& bytes) {
    QStringList names;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files)) {
        QFile file(f.filePath());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(bytes)) names << f.fileName();
    }
    return names;
}

}  // namespace

TEST(Journey, TheWeeksDrawTypedIntoTheGridIsInTheDrawHistoryAfterOk) {
    journey::Install install;
    QStringList seen, before, after;
    bool gridShown = false;
    // The week's numbers, the Zusatzzahl last, as the history stores them (one byte a number).
    const QByteArray draw = QByteArray::fromHex("030b131b232b08");
    install.run(
        [&](shell::ui::MainWindow& main) {
            journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                                       QStringLiteral("Normalspiel")});
            journey::waitActs();
            before = filesHolding(install.dataFolder(), draw);
            journey::onAnyWindow([&](QWidget& w) {
                seen << w.windowTitle() + QStringLiteral(": ") + journey::shownText(w).simplified().left(200);
                if (!w.isModal()) {
                    // The listing of the comparison: the person pages through it.
                    if (journey::waitingAtPage(w)) journey::click(w, QStringLiteral("Weiter"));
                    return true;
                }
                if (isGrid(w)) {
                    gridShown = true;
                    QTest::mouseClick(field(w, QStringLiteral("ZahlFeld(0)")), Qt::LeftButton);
                    for (const char* n : {"3", "11", "19", "27", "35", "43", "8"}) {
                        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(n));
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    }
                    journey::shot(w.grab().toImage(), "number_grid_draw_entry_journey.png");
                    journey::click(w, QStringLiteral("Ok"));
                    return true;
                }
                for (const char* b : {"Ok", "Weiter", "Ja"})
                    if (journey::button(w, QString::fromLatin1(b))) {
                        journey::click(w, QString::fromLatin1(b));
                        return true;
                    }
                return false;
            });
            journey::chooseMenu(main, {QStringLiteral("Auswerten"), QStringLiteral("Ziehungsvergleich")});
            journey::waitUntil([&] { return gridShown; }, 10000);
            QTest::qWait(1000);
            journey::waitUntil([&] { return !QApplication::activeModalWidget(); }, 10000);
            journey::onAnyWindow(nullptr);
            after = filesHolding(install.dataFolder(), draw);
        },
        90);
    EXPECT_TRUE(gridShown) << seen.join(u'\n').toStdString();
    EXPECT_TRUE(before.isEmpty()) << before.join(u' ').toStdString();
    EXPECT_FALSE(after.isEmpty()) << seen.join(u'\n').toStdString();
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
