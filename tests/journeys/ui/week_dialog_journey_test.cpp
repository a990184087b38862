// The draw-week window of the draw comparison as a person meets it: a week beyond its year is
// refused with the program's message, the digits typed next replace the refused week, and OK runs
// the command on to its listing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "journeys/ui/driver.h"
#include "shell/ui/main_window.h"

using namespace numaris;

namespace {

struct Seen {
    QStringList messages;  // "title: text" of every notice and message answered
    QStringList pages;     // titles of the output windows that waited at a page
    bool gridShown = false;
};

// Messages are read and answered with Ok (Ja to entering a week's numbers); a listing is paged
// through; the number grid takes the week's numbers.
void answerEverything(Seen& seen) {
    journey::onAnyWindow([&seen](QWidget& w) {
        if (!w.isModal()) {
            if (journey::waitingAtPage(w)) {
                seen.pages << w.windowTitle();
                journey::click(w, QStringLiteral("Weiter"));
            }
            return true;
        }
        // The draw-week window is the journey's own.
        if (w.windowTitle().startsWith(QStringLiteral("Parametereingabe"))) return true;
        if (w.objectName() == QLatin1String("VorzugsStandardZahlen")) {
            seen.gridShown = true;
            QTest::mouseClick(w.findChild<QLineEdit*>(QStringLiteral("ZahlFeld(0)")), Qt::LeftButton);
            for (const char* n : {"3", "11", "19", "27", "35", "43", "8"}) {
                QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(n));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            journey::click(w, QStringLiteral("Ok"));
            return true;
        }
        for (const char* answer : {"Ok", "Ja", "Weiter"}) {
            if (!journey::button(w, QString::fromLatin1(answer))) continue;
            seen.messages << w.windowTitle() + QStringLiteral(": ") + journey::shownText(w).simplified();
            journey::click(w, QString::fromLatin1(answer));
            return true;
        }
        return false;
    });
}

QLineEdit* weekField(QWidget& w, int index) {
    return w.findChild<QLineEdit*>(QStringLiteral("WeekFeld(%1)").arg(index));
}

// Clicks into week field `index`, replaces its text by typing `text` and notes what it shows.
QString typeWeek(QWidget& w, int index, const QString& text) {
    QLineEdit* field = weekField(w, index);
    if (!field) return QStringLiteral("(no field)");
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, text);
    return field->text();
}

// "54/26" typed into week field `index`: the program's message comes, then `typedNext` is typed
// where the focus is; `refused` and `mended` get what the field shows after each.
void refuseAndMend(QWidget& w, int index, const QString& typedNext, Seen& seen, QString& refused,
                   QString& mended) {
    const qsizetype before = seen.messages.size();
    typeWeek(w, index, QStringLiteral("5426"));
    journey::waitUntil(
        [&] {
            return seen.messages.size() > before &&
                   seen.messages.last().contains(QStringLiteral("Woche grösser als 53"));
        },
        3000);
    journey::waitUntil([&w] { return w.isActiveWindow(); }, 3000);
    QLineEdit* field = weekField(w, index);
    refused = field ? field->text() : QString();
    // No click: the person types on where the message left the focus.
    journey::type(w, typedNext);
    mended = field ? field->text() : QString();
}

TEST(Journey, TheDrawComparisonTakesATypedWeekAfterRefusingOneBeyondItsYear) {
    journey::Install install;
    Seen seen;
    QString title, refused, mended, dateLine;
    bool closed = false;
    install.run(
        [&](shell::ui::MainWindow& main) {
            journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                                       QStringLiteral("Normalspiel")});
            journey::waitActs();
            answerEverything(seen);
            journey::onModal(QStringLiteral("Parametereingabe"), [&](QWidget& w) {
                title = w.windowTitle();
                // One week: the week part is selected, the year stays.
                refuseAndMend(w, 0, QStringLiteral("12"), seen, refused, mended);
                if (auto* date = w.findChild<QLabel*>(QStringLiteral("WeekText(0)"))) dateLine = date->text();
                journey::shot(w.grab().toImage(), "week_dialog_draw_comparison.png");
                journey::click(w, QStringLiteral("Ok"));
                closed = journey::waitUntil([&w] { return !w.isVisible(); }, 5000);
            });
            journey::chooseMenu(main, {QStringLiteral("Auswerten"), QStringLiteral("Ziehungsvergleich")});
            EXPECT_TRUE(journey::waitActs(20000));
            journey::waitUntil([] { return !QApplication::activeModalWidget(); }, 10000);
            QTest::qWait(500);
            journey::onAnyWindow(nullptr);
        },
        120);
    EXPECT_EQ(title, QStringLiteral("Parametereingabe (Ziehungsvergleich)"));
    EXPECT_TRUE(seen.messages.join(u'\n').contains(QStringLiteral("FEHLER: Woche grösser als 53")))
        << seen.messages.join(u'\n').toStdString();
    EXPECT_EQ(refused, QStringLiteral("54/26"));
    EXPECT_EQ(mended, QStringLiteral("12/26"));
    EXPECT_TRUE(dateLine.contains(QStringLiteral("21.03.26"))) << dateLine.toStdString();
    EXPECT_TRUE(closed);
    // On to the comparison's listing (the week's draw entered first when the history lacks it).
    EXPECT_FALSE(seen.pages.isEmpty()) << seen.messages.join(u'\n').toStdString();
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}

}  // namespace
