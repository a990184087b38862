// The period of a result analysis as a person types it in the draw-week window: the keys go into
// the field the person moved to (by Tab or by a click), a week beyond its year in the end field is
// refused with the program's message, and the mended period runs over all tickets, systems and game
// forms on to the analysis of the week whose draw was entered.
#include <gtest/gtest.h>

#include <QAbstractButton>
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
    QStringList pages;     // output windows that waited at a page
};

QLineEdit* weekField(QWidget& w, int index) {
    return w.findChild<QLineEdit*>(QStringLiteral("WeekFeld(%1)").arg(index));
}

// Everything on the way is answered as a person who wants on: notices with Ok, the statistics
// computed when asked, the generated games stored, the next run's dialog cancelled, the compare
// options taken as they are and a listing paged through. The draw-week window of the analysis is
// the journey's own.
void answerEverything(Seen& seen, bool& generated) {
    journey::onAnyWindow([&seen, &generated](QWidget& w) {
        if (!w.isModal()) {
            // The store question waits beside the listing of the generated games.
            if (QWidget* q = journey::questionBeside(QStringLiteral("speichern?"), QStringLiteral("Ja"))) {
                journey::click(*q, QStringLiteral("Ja"));
                return true;
            }
            if (journey::waitingAtPage(w)) {
                seen.pages << w.windowTitle();
                journey::click(w, QStringLiteral("Weiter"));
            }
            return true;
        }
        const QString title = w.windowTitle(), text = journey::shownText(w).simplified();
        if (title == QLatin1String("Parametereingabe (Ergebnisanalyse)")) return false;
        seen.messages << title + QStringLiteral(": ") + text;
        if (title == QLatin1String("Parametereingabe (Spielschein generieren)")) {
            // The run of the week before is stored; the next one is not wanted.
            journey::click(w, QStringLiteral("Abbrechen"));
            generated = true;
            return true;
        }
        if (title == QLatin1String("FEHLER") && text.contains(QStringLiteral("neu berechnen"))) {
            journey::click(w, text.contains(QStringLiteral("Verteilungsanalyse"))
                                  ? QStringLiteral("Verteilungsanalyse berechnen")
                                  : QStringLiteral("Ziehungsstatistik berechnen"));
            return true;
        }
        if (text.contains(QStringLiteral("speichern?"))) {
            journey::click(w, QStringLiteral("Ja"));
            return true;
        }
        if (title.startsWith(QStringLiteral("Parametereingabe"))) {
            journey::click(w, QStringLiteral("Ok"));  // the statistics over their whole range
            return true;
        }
        for (const char* answer : {"Ok", "Nein", "Weiter"}) {
            if (!journey::button(w, QString::fromLatin1(answer))) continue;
            journey::click(w, QString::fromLatin1(answer));
            return true;
        }
        return false;
    });
}

// A fresh ticket of Lotto am Samstag with five generated weeks from week 1 of 2026.
void generateFromTheFirstWeekOf2026(shell::ui::MainWindow& main, Seen& seen) {
    journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                               QStringLiteral("Normalspiel")});
    journey::waitActs();
    bool generated = false;
    answerEverything(seen, generated);
    journey::onModal(QStringLiteral("Parametereingabe (Spielschein generieren)"), [](QWidget& w) {
        QLineEdit* week = weekField(w, 0);
        ASSERT_TRUE(week);
        QTest::mouseClick(week, Qt::LeftButton);
        week->selectAll();
        journey::type(w, QStringLiteral("1/126"));
        journey::click(w, QStringLiteral("Ok"));
    });
    journey::chooseMenu(main, {QStringLiteral("Tippen"), QStringLiteral("Spielschein generieren")});
    journey::waitUntil([&] { return generated && !QApplication::activeModalWidget(); }, 30000);
}

// The draw comparison of week 1 of 2026 enters that week's draw (from the history) into the week file.
void compareTheFirstWeekOf2026(shell::ui::MainWindow& main) {
    journey::onModal(QStringLiteral("Parametereingabe (Ziehungsvergleich)"), [](QWidget& w) {
        QLineEdit* week = weekField(w, 0);
        ASSERT_TRUE(week);
        QTest::mouseClick(week, Qt::LeftButton);
        week->selectAll();
        journey::type(w, QStringLiteral("1/126"));
        journey::click(w, QStringLiteral("Ok"));
    });
    journey::chooseMenu(main, {QStringLiteral("Auswerten"), QStringLiteral("Ziehungsvergleich")});
    journey::waitActs(30000);
    journey::waitUntil([] { return !QApplication::activeModalWidget(); }, 20000);
}

void chooseResultAnalysis(shell::ui::MainWindow& main) {
    journey::chooseMenu(main, {QStringLiteral("Auswerten"), QStringLiteral("Ergebnisanalyse"),
                               QStringLiteral("Ergebnisanalyse")});
}

TEST(Journey, TheEndOfAnAnalysisPeriodIsTypedWhereThePersonClickedRefusedBeyondItsYearAndRun) {
    journey::Install install;
    Seen seen;
    QString startBefore, startAfter, refused, mended;
    qsizetype messagesBefore = 0, comparisonPages = 0, afterRun = 0;
    int allTicked = 0;
    bool refusedShown = false, closed = false, openedAgain = false;
    install.run(
        [&](shell::ui::MainWindow& main) {
            generateFromTheFirstWeekOf2026(main, seen);
            compareTheFirstWeekOf2026(main);
            comparisonPages = seen.pages.size();
            journey::onModal(QStringLiteral("Parametereingabe (Ergebnisanalyse)"), [&](QWidget& w) {
                QLineEdit* from = weekField(w, 0);
                QLineEdit* to = weekField(w, 1);
                ASSERT_TRUE(from && to);
                journey::waitUntil([&] { return from->hasFocus(); }, 3000);
                startBefore = from->text();
                // The run starts on the current ticket only; the person ticks "Alle Scheine", "Alle
                // Systeme" and "Alle Spielformen".
                for (const char* all :
                     {"Alle Scheine bearbeiten", "Alle Systeme bearbeiten", "Alle Spielformen bearbeiten"})
                    if (auto* box = journey::button(w, QString::fromUtf8(all))) {
                        if (!box->isChecked()) QTest::mouseClick(box, Qt::LeftButton);
                        allTicked += box->isChecked();
                    }
                messagesBefore = seen.messages.size();
                // A click into the end field; the keys go where the person clicked.
                QTest::mouseClick(to, Qt::LeftButton);
                to->selectAll();
                journey::type(w, QStringLiteral("5426"));
                refusedShown = journey::waitUntil(
                    [&] {
                        return seen.messages.size() > messagesBefore &&
                               seen.messages.last().contains(QStringLiteral("Woche grösser als 53"));
                    },
                    3000);
                journey::waitUntil([&w] { return w.isActiveWindow(); }, 3000);
                refused = to->text();
                startAfter = from->text();
                journey::shot(w.grab().toImage(), "week_dialog_analysis_refused.png");
                // The whole refused week is selected: typed on, it is replaced.
                journey::type(w, QStringLiteral("1/26"));
                mended = to->text();
                journey::shot(w.grab().toImage(), "week_dialog_analysis_mended.png");
                journey::click(w, QStringLiteral("Ok"));
                closed = journey::waitUntil([&w] { return !w.isVisible(); }, 5000);
            });
            chooseResultAnalysis(main);
            EXPECT_TRUE(journey::waitActs(30000));
            journey::waitUntil([] { return !QApplication::activeModalWidget(); }, 20000);
            QTest::qWait(500);
            // The run over the game forms gave the ticket's own game back with its draws: the next
            // analysis opens its window again.
            afterRun = seen.messages.size();
            journey::onModal(QStringLiteral("Parametereingabe (Ergebnisanalyse)"), [&](QWidget& w) {
                openedAgain = true;
                journey::key(w, Qt::Key_Escape);
            });
            chooseResultAnalysis(main);
            journey::waitActs(20000);
            journey::waitUntil([] { return !QApplication::activeModalWidget(); }, 10000);
            journey::onAnyWindow(nullptr);
        },
        180);
    const std::string all = seen.messages.join(u'\n').toStdString();
    EXPECT_TRUE(openedAgain) << seen.messages.mid(afterRun).join(u'\n').toStdString();
    EXPECT_TRUE(refusedShown) << all;
    EXPECT_EQ(refused, QStringLiteral("54/26"));
    // Nothing typed went into the start field.
    EXPECT_EQ(startAfter, startBefore);
    EXPECT_EQ(mended, QStringLiteral("1/26"));
    EXPECT_TRUE(closed);
    EXPECT_EQ(allTicked, 3);
    // The analysis over every ticket, system and game form lists the week with its draw.
    EXPECT_FALSE(seen.messages.join(u'\n').contains(QStringLiteral("Keine Daten mit dieser Selektion")))
        << all;
    EXPECT_TRUE(seen.pages.mid(comparisonPages).join(u'\n').contains(QStringLiteral("Ergebnisanalyse")))
        << seen.pages.join(u'\n').toStdString();
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}

TEST(Journey, TabTakesTheTypedStartOfAnAnalysisPeriodOnToItsEnd) {
    journey::Install install;
    Seen seen;
    QString start, end, focusAfterTab;
    install.run(
        [&](shell::ui::MainWindow& main) {
            generateFromTheFirstWeekOf2026(main, seen);
            journey::onModal(QStringLiteral("Parametereingabe (Ergebnisanalyse)"), [&](QWidget& w) {
                QLineEdit* from = weekField(w, 0);
                QLineEdit* to = weekField(w, 1);
                ASSERT_TRUE(from && to);
                journey::waitUntil([&] { return from->hasFocus(); }, 3000);
                // A week of one digit does not move on by itself; Tab does.
                journey::type(w, QStringLiteral("2/"));
                journey::key(w, Qt::Key_Tab);
                QTest::qWait(100);
                if (QWidget* f = QApplication::focusWidget()) focusAfterTab = f->objectName();
                journey::type(w, QStringLiteral("4/26"));
                start = from->text();
                end = to->text();
                journey::key(w, Qt::Key_Escape);
                journey::waitUntil([&w] { return !w.isVisible(); }, 5000);
            });
            chooseResultAnalysis(main);
            EXPECT_TRUE(journey::waitActs(30000));
            journey::onAnyWindow(nullptr);
        },
        180);
    EXPECT_EQ(focusAfterTab, QStringLiteral("WeekFeld(1)"));
    EXPECT_EQ(start, QStringLiteral("2/"));
    EXPECT_EQ(end, QStringLiteral("4/26"));
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}

}  // namespace
