// The rows of the number grid as a person edits them with the mouse: the standard games of ticket 2
// clicked into the grid cells, a seventh number refused; an own ready system opened from the
// "Eigene System bearbeiten" menu, where "&Dubletten" names the row that equals the one shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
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

// The grid takes the next key once its entry locks opened after the last event: the event loop runs
// a moment before and after each key, also on a busy machine.
void pressKey(QWidget& w, Qt::Key key) {
    QTest::qWait(30);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    QTest::keyClick(target, key);
    QTest::qWait(30);
}

}  // namespace

TEST(Journey, StandardGamesClickedIntoTheGridRefuseASeventhNumber) {
    journey::Install install;
    QStringList seen;
    QString afterFirst, gameOne, refusal, gameAfter;
    bool gridShown = false;
    const auto answer = [&](QWidget& w) {
        if (!w.isModal()) return true;
        seen << w.windowTitle() + QStringLiteral(": ") + journey::shownText(w).simplified().left(200);
        if (isGrid(w)) {
            gridShown = true;
            for (int n : {30, 5, 49, 17, 23}) clickCell(w, n);
            afterFirst = fieldTexts(w, 6);
            // The sixth completes game 1; entry goes on in game 2. "-" goes back to game 1.
            clickCell(w, 6);
            gameAfter = field(w, QStringLiteral("SpielFeld"))->text();
            pressKey(w, Qt::Key_Minus);
            gameOne = fieldTexts(w, 6);
            journey::onModal(QStringLiteral("FEHLER"), [&](QWidget& m) {
                refusal = journey::shownText(m);
                journey::click(m, QStringLiteral("Ok"));
            });
            clickCell(w, 8);
            journey::waitActs();
            QTest::qWait(50);
            journey::shot(w.grab().toImage(), "number_grid_rows_complete.png");
            EXPECT_EQ(fieldTexts(w, 6), gameOne);
            journey::click(w, QStringLiteral("Ok"));
            return true;
        }
        // The Saturday game asks the ticket's Superzahl before the games are stored.
        if (w.objectName() == QLatin1String("Spiel77")) {
            if (auto* e = w.findChild<QLineEdit*>(QStringLiteral("Spiel77Feld"))) {
                QTest::mouseClick(e, Qt::LeftButton);
                journey::typeText(e, QStringLiteral("5"));
            }
            journey::click(w, QStringLiteral("Ok"));
            return true;
        }
        return answerOnTheWay(w);
    };
    install.run(
        [&](shell::ui::MainWindow& main) {
            openStandardGamesOfTicketTwo(main, answer,
                                         [&] { return gridShown && !QApplication::activeModalWidget(); });
        },
        120);
    ASSERT_TRUE(gridShown) << seen.join(u'\n').toStdString();
    EXPECT_EQ(afterFirst, QStringLiteral("5,17,23,30,49,"));
    EXPECT_EQ(gameAfter, QStringLiteral("2"));
    EXPECT_EQ(gameOne, QStringLiteral("5,6,17,23,30,49"));
    EXPECT_TRUE(refusal.contains(QStringLiteral("Es sind schon 6 Lotto-Zahlen vorhanden!")))
        << refusal.toStdString();
    // Game 1 is stored in ascending order, one byte a number.
    const QByteArray stored = install.read(QStringLiteral("00002/LD49STDS.GER"));
    ASSERT_EQ(stored.size(), 300) << seen.join(u'\n').toStdString();
    EXPECT_EQ(stored.mid(22, 6), QByteArray::fromHex("050611171e31"));
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}

namespace {

// A text row of six numbers as an own system stores it.
QByteArray textRow(std::initializer_list<int> numbers) {
    QByteArray row;
    for (int n : numbers) {
        if (!row.isEmpty()) row += ',';
        row += QByteArray::number(n).rightJustified(2, ' ');
    }
    return row + "\r\n";
}

QByteArray header(const QByteArray& text) {
    return text.leftJustified(17, ' ') + "\r\n";
}

}  // namespace

TEST(Journey, DublettenNamesTheRowOfAnOwnSystemThatEqualsTheOneShown) {
    journey::Install install;
    QStringList seen;
    QString found, spielFeld, rowShown, rowAfter;
    bool gridShown = false, listed = false;
    QByteArray system = header("NORMAL") + header("NUM49") + header("AUSW00") + header("7");
    for (int r = 1; r <= 7; ++r)
        system += r == 3 || r == 7 ? textRow({2, 9, 14, 21, 33, 48}) : textRow({r, 10, 20, 30, 40, 49});
    const auto answer = [&](QWidget& w) {
        if (!w.isModal()) return true;
        seen << w.windowTitle() + QStringLiteral(": ") + journey::shownText(w).simplified().left(200);
        if (isGrid(w)) {
            if (gridShown) {
                journey::click(w, QStringLiteral("Abbrechen"));
                return true;
            }
            gridShown = true;
            pressKey(w, Qt::Key_PageUp);
            pressKey(w, Qt::Key_PageUp);
            spielFeld = field(w, QStringLiteral("SpielFeld"))->text();
            rowShown = fieldTexts(w, 6);
            journey::onModal(QStringLiteral("HINWEIS"), [&](QWidget& m) {
                found = journey::shownText(m);
                journey::click(m, QStringLiteral("Ok"));
            });
            journey::click(w, QStringLiteral("Dubletten"));
            journey::waitActs();
            rowAfter =
                fieldTexts(w, 6) + QStringLiteral(" / ") + field(w, QStringLiteral("SpielFeld"))->text();
            journey::shot(w.grab().toImage(), "number_grid_own_system_dubletten.png");
            journey::click(w, QStringLiteral("Abbrechen"));
            return true;
        }
        if (const auto chosen = chooseSystemFile(w, listed, QStringLiteral("EIGEN"))) return *chosen;
        if (journey::button(w, QStringLiteral("Ok"))) {
            journey::click(w, QStringLiteral("Ok"));
            return true;
        }
        return false;
    };
    install.run(
        [&](shell::ui::MainWindow& main) {
            openOwnSystem(
                main, install.path(QStringLiteral("00001/EIGEN.DAT")), system, answer,
                [&] { return gridShown && !QApplication::activeModalWidget(); }, 20000);
        },
        120);
    ASSERT_TRUE(gridShown) << seen.join(u'\n').toStdString();
    EXPECT_EQ(spielFeld, QStringLiteral("3"));
    EXPECT_EQ(rowShown, QStringLiteral("2,9,14,21,33,48"));
    EXPECT_TRUE(found.contains(QStringLiteral("Spielreihe 3 ist schon als Reihe 7 vorhanden!")))
        << found.toStdString();
    EXPECT_EQ(rowAfter, QStringLiteral("2,9,14,21,33,48 / 3"));
    EXPECT_EQ(install.read(QStringLiteral("00001/EIGEN.DAT")), system);
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
