// The statistics range as a person sets it in the draw-week window: typed weeks of the years from
// 2000 on, a week beyond its year refused with the program's message, and OK running the command
// on to its statistics form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "journeys/ui/driver.h"
#include "shell/ui/main_window.h"

using namespace numaris;

namespace {

TEST(Journey, TheStatisticsRangeIsTypedRefusedMendedAndTaken) {
    journey::Install install;
    QStringList messages;
    QString title, refusedText, takenFrom, takenTo;
    bool closed = false, wholeRange = false;
    install.run(
        [&](shell::ui::MainWindow& main) {
            journey::onAnyWindow([&messages](QWidget& w) {
                if (!w.isModal()) return true;
                const char* answer = journey::button(w, QStringLiteral("Ok"))     ? "Ok"
                                     : journey::button(w, QStringLiteral("Nein")) ? "Nein"
                                                                                  : nullptr;
                if (!answer) return false;
                messages << w.windowTitle() + QStringLiteral(": ") + journey::shownText(w).simplified();
                journey::click(w, QString::fromLatin1(answer));
                return true;
            });
            journey::onModal(QStringLiteral("Gültigkeitsbereich der Ziehungsstatistik"), [&](QWidget& w) {
                title = w.windowTitle();
                // The notice before said that the statistics cover less than the history.
                auto* whole = journey::button(w, QStringLiteral("Gesamtbereich"));
                wholeRange = whole && whole->isVisible();
                auto* from = w.findChild<QLineEdit*>(QStringLiteral("WeekFeld(0)"));
                auto* to = w.findChild<QLineEdit*>(QStringLiteral("WeekFeld(1)"));
                ASSERT_TRUE(from && to);
                QTest::mouseClick(from, Qt::LeftButton);
                from->selectAll();
                // Week 1 of 2026 with the year as stored; the slash comes by itself.
                QTest::keyClicks(from, QStringLiteral("1/126"));
                QTest::mouseClick(to, Qt::LeftButton);
                to->selectAll();
                QTest::keyClicks(to, QStringLiteral("5426"));
                journey::waitUntil(
                    [&] { return messages.join(u'\n').contains(QStringLiteral("Woche grösser als 53")); },
                    3000);
                refusedText = to->text();
                QTest::mouseClick(to, Qt::LeftButton);
                to->selectAll();
                QTest::keyClicks(to, QStringLiteral("1226"));
                takenFrom = from->text();
                takenTo = to->text();
                journey::click(w, QStringLiteral("Ok"));
                closed = journey::waitUntil([&w] { return !w.isVisible(); }, 5000);
            });
            journey::chooseMenu(
                main, {QStringLiteral("Statistik"), QStringLiteral("Ziehungsstatistik aktualisieren")});
            EXPECT_TRUE(journey::waitActs(20000));
            journey::waitUntil([] { return false; }, 500);
            journey::onAnyWindow(nullptr);
        },
        120);
    EXPECT_EQ(title, QStringLiteral("Gültigkeitsbereich der Ziehungsstatistik"));
    EXPECT_TRUE(messages.join(u'\n').contains(QStringLiteral("FEHLER: Woche grösser als 53")))
        << messages.join(u'\n').toStdString();
    EXPECT_EQ(refusedText, QStringLiteral("54/26"));
    EXPECT_EQ(takenFrom, QStringLiteral("1/126"));
    EXPECT_EQ(takenTo, QStringLiteral("12/26"));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(wholeRange);
    // The notice offering the whole range came first (a new data folder has no statistics period
    // yet); after OK the statistics form of the range.
    const QString all = messages.join(u'\n');
    EXPECT_TRUE(all.contains(QStringLiteral("Für die Statistiken ist noch kein Zeitraum gewählt")))
        << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("(/ bis /)"))) << all.toStdString();
    EXPECT_TRUE(
        all.contains(QStringLiteral("Statistik Form: Häufigkeit in der die Zahlen insgesamt gezogen wurden")))
        << all.toStdString();
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}

}  // namespace
