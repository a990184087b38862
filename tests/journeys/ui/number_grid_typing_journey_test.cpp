// Numbers typed into the number grid's fields as a person types them: a number twice is refused and
// the next number typed goes where the refused one stood, the numbers before it stay; a number
// outside the game says why; the window's close box asks whether the changes are to be stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "journeys/ui/driver.h"
#include "journeys/ui/grid_steps.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using namespace numaris::journey::grid;

namespace {

// A number typed into the field that has the focus, then Enter; the event loop runs a moment before
// and after each key, as the grid's entry locks open after each event.
void typeNumber(QWidget& grid, const QString& number) {
    const auto target = [&grid] { return QApplication::focusWidget() ? QApplication::focusWidget() : &grid; };
    QTest::qWait(30);
    for (const QChar ch : number) {
        QTest::keyClicks(target(), QString(ch));
        QTest::qWait(30);
    }
    QTest::keyClick(target(), Qt::Key_Return);
    QTest::qWait(30);
}

}  // namespace

TEST(Journey, TypedNumbersInTheGridSurviveARefusalAndTheCloseBoxAsksToStore) {
    journey::Install install;
    QStringList seen;
    QString duplicate, outside, afterDuplicate, afterOutside, question;
    bool gridShown = false;
    const auto answer = [&](QWidget& w) {
        if (!w.isModal()) return true;
        seen << w.windowTitle() + QStringLiteral(": ") + journey::shownText(w).simplified().left(200);
        if (isGrid(w)) {
            if (gridShown) return true;
            gridShown = true;
            QTest::mouseClick(field(w, QStringLiteral("ZahlFeld(0)")), Qt::LeftButton);
            typeNumber(w, QStringLiteral("11"));
            typeNumber(w, QStringLiteral("27"));
            journey::onModal(QStringLiteral("FEHLER"), [&](QWidget& m) {
                duplicate = journey::shownText(m);
                journey::click(m, QStringLiteral("Ok"));
            });
            typeNumber(w, QStringLiteral("11"));
            journey::waitActs();
            // The window manager gives the grid the focus back after the message.
            w.activateWindow();
            QTest::qWait(100);
            typeNumber(w, QStringLiteral("12"));
            afterDuplicate = fieldTexts(w, 6);
            journey::onModal(QStringLiteral("FEHLER"), [&](QWidget& m) {
                outside = journey::shownText(m);
                journey::click(m, QStringLiteral("Ok"));
            });
            typeNumber(w, QStringLiteral("50"));
            journey::waitActs();
            w.activateWindow();
            QTest::qWait(100);
            afterOutside = fieldTexts(w, 6);
            // The close box: the changes are stored on Ja.
            journey::onModal(QStringLiteral("HINWEIS"), [&](QWidget& m) {
                question = journey::shownText(m);
                journey::click(m, QStringLiteral("Nein"));
            });
            w.close();
            journey::waitActs();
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
    EXPECT_TRUE(duplicate.contains(QStringLiteral("11"))) << duplicate.toStdString();
    EXPECT_EQ(afterDuplicate, QStringLiteral("11,12,27,,,"));
    EXPECT_TRUE(outside.contains(QStringLiteral("Wert muß zwischen 1 und 49 sein!")))
        << outside.toStdString();
    EXPECT_EQ(afterOutside, QStringLiteral("11,12,27,,,"));
    EXPECT_TRUE(question.contains(QStringLiteral("Änderungen speichern?"))) << question.toStdString();
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
