// The draw-week window as a person meets it: a statistics command asks for its period, a week
// beyond its year is refused with the program's message, and Escape leaves it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "journeys/ui/driver.h"
#include "shell/ui/main_window.h"

using namespace numaris;

namespace {

TEST(Journey, ThePeriodOfAStatisticsCommandIsTypedInTheDrawWeekWindow) {
    journey::Install install;
    QStringList messages;
    QString title, refusedText;
    bool closed = false;
    install.run(
        [&](shell::ui::MainWindow& main) {
            // Notices and messages are read and answered with Ok; output windows are left alone.
            journey::onAnyWindow([&messages](QWidget& w) {
                if (!w.isModal()) return true;
                if (!journey::button(w, QStringLiteral("Ok"))) {
                    // The offer to open the list in an editor: no.
                    if (!journey::button(w, QStringLiteral("Nein"))) return false;
                    messages << w.windowTitle() + QStringLiteral(": ") + journey::shownText(w).simplified();
                    journey::click(w, QStringLiteral("Nein"));
                    return true;
                }
                messages << w.windowTitle() + QStringLiteral(": ") + journey::shownText(w).simplified();
                journey::click(w, QStringLiteral("Ok"));
                return true;
            });
            journey::onModal(QStringLiteral("Parametereingabe"), [&](QWidget& w) {
                title = w.windowTitle();
                auto* from = w.findChild<QLineEdit*>(QStringLiteral("WeekFeld(0)"));
                ASSERT_TRUE(from);
                QTest::mouseClick(from, Qt::LeftButton);
                from->selectAll();
                // The slash comes by itself after the week's two digits.
                QTest::keyClicks(from, QStringLiteral("5426"));
                journey::waitUntil(
                    [&] { return messages.join(u'\n').contains(QStringLiteral("Woche grösser als 53")); },
                    3000);
                refusedText = from->text();
                // Escape leaves the window and the command.
                journey::key(w, Qt::Key_Escape);
                closed = journey::waitUntil([&w] { return !w.isVisible(); }, 3000);
            });
            journey::chooseMenu(
                main, {QStringLiteral("Statistik"), QStringLiteral("Zahlen-Kombinationen analysieren")});
            EXPECT_TRUE(journey::waitActs(10000));
            journey::onAnyWindow(nullptr);
        },
        90);
    EXPECT_TRUE(title.startsWith(QStringLiteral("Parametereingabe ("))) << title.toStdString();
    EXPECT_TRUE(messages.join(u'\n').contains(QStringLiteral("FEHLER: Woche grösser als 53")))
        << messages.join(u'\n').toStdString();
    EXPECT_EQ(refusedText, QStringLiteral("54/26"));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}

}  // namespace
