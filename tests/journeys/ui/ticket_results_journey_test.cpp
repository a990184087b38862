// A ticket's results as a person follows them: a few tips played over three weeks, their wins in the
// past draws checked while they are generated, then the draw and the payouts of the first week typed
// in and the comparison listing the ticket with its wins, its balance and the hits blinking.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <cstring>
#include <map>

#include "core/state.h"
#include "generation/ticket_week_record.h"
#include "journeys/ui/driver.h"
#include "journeys/ui/performance_table_steps.h"
#include "journeys/ui/ticket_steps.h"
#include "shell/state.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;

namespace {

std::vector<std::vector<int>> gamesOf(const generation::TicketWeekRecord& r) {
    std::vector<std::vector<int>> games;
    for (int g = 0; g < r.GameCount; ++g) {
        std::vector<int> row;
        for (int p = 0; p < 6; ++p) row.push_back(uint8_t(r.Rows[g * 6 + p]));
        games.push_back(row);
    }
    return games;
}

// How often the games made k hits (3..6) in the Saturday draws of the shipped list (every draw of
// the list that is not a Wednesday one), counted here from the list itself.
std::map<int, int> hitsInShippedSaturdayDraws(const std::vector<std::vector<int>>& games) {
    std::map<int, int> hits;
    QFile f(QStringLiteral(NUMARIS_SOURCE_DIR "/data/draws/de_lotto_6aus49.csv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QList<QByteArray> fields = lines[n].trimmed().split(',');
        if (fields.size() < 7) continue;
        if (QDate::fromString(QString::fromLatin1(fields[0]), Qt::ISODate).dayOfWeek() == 3) continue;
        for (const auto& game : games) {
            int k = 0;
            for (int i = 1; i <= 6; ++i) k += std::count(game.begin(), game.end(), fields[i].toInt());
            if (k >= 3) ++hits[k];
        }
    }
    return hits;
}

// "N mal k | Richtige" of the overview, by k.
std::map<int, int> hitsListed(const QString& overview) {
    std::map<int, int> hits;
    static const QRegularExpression line(QStringLiteral("([0-9.]+) mal (\\d)\\s*\\|\\s*Richtige"));
    for (auto m = line.globalMatch(overview); m.hasNext();) {
        const auto match = m.next();
        hits[match.captured(2).toInt()] += QString(match.captured(1)).remove(u'.').toInt();
    }
    return hits;
}

// What the shown boxes of an output window hold now, as one picture, in whatever blink phase.
QImage boxesNow(QWidget& w) {
    QImage page(w.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    for (QWidget* box : w.findChildren<QWidget*>())
        if (box->objectName().startsWith(QLatin1String("OutputBox")) && box->isVisible())
            painter.drawImage(box->mapTo(&w, QPoint(0, 0)), box->grab().toImage());
    return page;
}

void clickTab(QTabBar& tabs, const QString& caption) {
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.tabText(i).remove(u'&') == caption)
            QTest::mouseClick(&tabs, Qt::LeftButton, Qt::NoModifier, tabs.tabRect(i).center());
}

// Payouts typed for classes 1 to 7, in Euro.
const char* const kPayouts[] = {"8000000", "600000", "12000", "4000", "150", "40", "20"};

struct Seen {
    QStringList windows;    // title and text of every window answered
    QString overview;       // the historical wins while generating
    QString question;       // the store question
    QImage blinkA, blinkB;  // the comparison's page in two blink phases
    bool gridShown = false, payoutsShown = false;
};

// The notices, messages and statistics a fresh install asks for on the way.
bool answerTheWay(QWidget& w, Seen& seen) {
    const QString title = w.windowTitle(), text = journey::shownText(w);
    seen.windows << title + QStringLiteral(": ") + text.simplified().left(300);
    if (title == QLatin1String("FEHLER") && text.contains(QStringLiteral("neu berechnen"))) {
        click(w, text.contains(QStringLiteral("Verteilungsanalyse"))
                     ? QStringLiteral("Verteilungsanalyse berechnen")
                     : QStringLiteral("Ziehungsstatistik berechnen"));
        return true;
    }
    for (const char* b : {"Aktualisieren", "Ok"})
        if (journey::button(w, QString::fromUtf8(b))) {
            click(w, QString::fromUtf8(b));
            return true;
        }
    return false;
}

}  // namespace

TEST(Journey, ATicketsGamesAreCheckedInThePastDrawsAndEvaluatedWithTheWeeksPayouts) {
    journey::Install install;
    Seen seen;
    std::vector<generation::TicketWeekRecord> weeks;
    QString pdf;
    install.run(
        [&](shell::ui::MainWindow& main) {
            // The comparison asks for the week's payouts once the system parameters say so.
            journey::onModal(QString(), [&](QWidget& w) {
                auto* tabs = w.findChild<QTabBar*>();
                ASSERT_NE(tabs, nullptr);
                clickTab(*tabs, QStringLiteral("Parameter"));
                auto* ask = w.findChild<QCheckBox*>(QStringLiteral("Sysparamscontrol(8)"));
                ASSERT_NE(ask, nullptr);
                EXPECT_EQ(ask->text(), QStringLiteral("Spiel&quoten abfragen"));
                // On the box itself, not on the free space right of its caption.
                if (!ask->isChecked())
                    QTest::mouseClick(ask, Qt::LeftButton, {}, QPoint(6, ask->height() / 2));
                EXPECT_TRUE(ask->isChecked());
                click(w.findChild<QPushButton*>(QStringLiteral("OkButton")));
            });
            journey::chooseMenu(main, {QStringLiteral("Einstellungen"), QStringLiteral("Systemparameter")});
            EXPECT_TRUE(journey::waitActs());
            journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                                       QStringLiteral("Normalspiel")});
            journey::waitActs();

            // Three tips for the three weeks after the shipped draws. The first run of a fresh
            // install builds the statistics on the way; its games are not kept. The second run
            // checks its games in the past draws and stores them.
            int dialogs = 0, questions = 0;
            bool generated = false;
            journey::onAnyWindow([&](QWidget& w) {
                if (!w.isModal()) {
                    if (QWidget* q =
                            journey::questionBeside(QStringLiteral("speichern?"), QStringLiteral("Ja"))) {
                        if (++questions == 2) {
                            seen.question = journey::shownText(*q);
                            journey::screenShot("ticket_results_store_question.png");
                        }
                        click(*q, questions == 2 ? QStringLiteral("Ja") : QStringLiteral("Nein"));
                    } else if (journey::waitingAtPage(w)) {
                        click(w, QStringLiteral("Weiter"));
                    }
                    return true;
                }
                const QString title = w.windowTitle();
                if (title == QLatin1String("Parametereingabe (Spielschein generieren)")) {
                    if (++dialogs <= 2) {
                        journey::ticket::retype(w, QStringLiteral("WeekFeld(0)"), QStringLiteral("3526"));
                        journey::ticket::retype(w, QStringLiteral("DurationFeld"), QStringLiteral("3"));
                        journey::ticket::retype(w, QStringLiteral("RunsFeld"), QStringLiteral("3"));
                        if (dialogs == 2) {
                            journey::ticket::tick(w, QStringLiteral("Historische Gewinne ermitteln"));
                            journey::shot(w.grab().toImage(), "ticket_results_run_dialog.png");
                        }
                        click(w, QStringLiteral("Ok"));
                    } else {
                        click(w, QStringLiteral("Abbrechen"));
                        generated = true;
                    }
                    return true;
                }
                if (title.startsWith(QStringLiteral("Hypothetische Gewinnermittlung"))) {
                    seen.overview = title + u'\n' + journey::shownText(w);
                    journey::shot(w.grab().toImage(), "ticket_results_historical_wins.png");
                    click(w, QStringLiteral("Ok"));
                    return true;
                }
                if (journey::shownText(w).contains(QStringLiteral("drucken?"))) {
                    click(w, QStringLiteral("Nein"));
                    return true;
                }
                return answerTheWay(w, seen);
            });
            journey::chooseMenu(main, {QStringLiteral("Tippen"), QStringLiteral("Spielschein generieren")});
            EXPECT_TRUE(
                journey::waitUntil([&] { return generated && !QApplication::activeModalWidget(); }, 60000));
            journey::onAnyWindow(nullptr);
            weeks = journey::ticket::storedWeeks(install.dataFolder());
            ASSERT_FALSE(weeks.empty()) << seen.windows.join(u'\n').toStdString();
            const std::vector<int> first = gamesOf(weeks[0]).at(0);

            // The games as grids on the slip, where the hits blink.
            journey::onModal(QString(), [&](QWidget& w) {
                auto* tabs = w.findChild<QTabBar*>();
                ASSERT_NE(tabs, nullptr);
                clickTab(*tabs, QStringLiteral("Parameter"));
                auto* grids = w.findChild<QCheckBox*>(QStringLiteral("Sysparamscontrol(0)"));
                ASSERT_NE(grids, nullptr);
                EXPECT_EQ(grids->text(), QStringLiteral("&Graphische Spieledarstellung"));
                if (!grids->isChecked())
                    QTest::mouseClick(grids, Qt::LeftButton, {}, QPoint(6, grids->height() / 2));
                EXPECT_TRUE(grids->isChecked());
                clickTab(*tabs, QStringLiteral("Blinkrate"));
                auto* blink = w.findChild<QCheckBox*>(QStringLiteral("BlinkOption"));
                ASSERT_NE(blink, nullptr);
                if (!blink->isChecked())
                    QTest::mouseClick(blink, Qt::LeftButton, {}, QPoint(6, blink->height() / 2));
                EXPECT_TRUE(blink->isChecked());
                click(w.findChild<QPushButton*>(QStringLiteral("OkButton")));
            });
            journey::chooseMenu(main, {QStringLiteral("Einstellungen"), QStringLiteral("Systemparameter")});
            EXPECT_TRUE(journey::waitActs());

            // The draw of week 35 is the ticket's first game, typed into the number grid; its
            // payouts into the payout form; the listing goes to the screen and the printer.
            bool compared = false;
            journey::onAnyWindow([&](QWidget& w) {
                if (!w.isModal()) {
                    if (!journey::waitingAtPage(w)) return true;
                    if (seen.blinkA.isNull()) {
                        journey::screenShot("ticket_results_comparison_screen.png");
                        const bool phase = core::state().BlinkPhase;
                        seen.blinkA = boxesNow(w);
                        EXPECT_TRUE(
                            journey::waitUntil([phase] { return core::state().BlinkPhase != phase; }, 3000));
                        seen.blinkB = boxesNow(w);
                        journey::shot(journey::pageOf(w), "ticket_results_comparison.png");
                    }
                    click(w, QStringLiteral("Weiter"));
                    return true;
                }
                const QString title = w.windowTitle();
                if (title == QLatin1String("Parametereingabe (Ziehungsvergleich)")) {
                    journey::ticket::retype(w, QStringLiteral("WeekFeld(0)"), QStringLiteral("3526"));
                    journey::ticket::tick(w, QStringLiteral("Ausgabe auf Drucker"));
                    journey::ticket::tick(w, QStringLiteral("Gewinnquotenabfrage"));
                    click(w, QStringLiteral("Ok"));
                    return true;
                }
                if (w.objectName() == QLatin1String("VorzugsStandardZahlen")) {
                    if (seen.gridShown) {
                        click(w, QStringLiteral("Abbrechen"));  // refused once: no second try
                        return true;
                    }
                    seen.gridShown = true;
                    for (int i = 0; i < 6; ++i)
                        journey::ticket::retype(w, QStringLiteral("ZahlFeld(%1)").arg(i),
                                                QString::number(first[size_t(i)]));
                    // The grid takes the Zusatzzahl of the older rules too: one the game lacks.
                    int extra = 1;
                    while (std::count(first.begin(), first.end(), extra)) ++extra;
                    journey::ticket::retype(w, QStringLiteral("ZahlFeld(6)"), QString::number(extra));
                    journey::ticket::retype(w, QStringLiteral("SuperFeld(0)"), QStringLiteral("8"));
                    journey::shot(w.grab().toImage(), "ticket_results_draw.png");
                    click(w, QStringLiteral("Ok"));
                    return true;
                }
                if (w.objectName() == QLatin1String("QuotenForm")) {
                    seen.payoutsShown = true;
                    for (int i = 0; i < 7; ++i)
                        journey::ticket::retype(w, QStringLiteral("QuotenAFeld(%1)").arg(i),
                                                QString::fromLatin1(kPayouts[i]));
                    journey::shot(w.grab().toImage(), "ticket_results_payouts.png");
                    click(w, QStringLiteral("Ok"));
                    return true;
                }
                if (title.startsWith(QStringLiteral("Gewinnübersicht"))) {
                    seen.windows << title + QStringLiteral(": ") + journey::shownText(w).simplified();
                    journey::shot(w.grab().toImage(), "ticket_results_win_overview.png");
                    click(w, QStringLiteral("Ok"));
                    return true;
                }
                if (journey::shownText(w).contains(QStringLiteral("vorhanden!"))) compared = true;
                return answerTheWay(w, seen);
            });
            journey::chooseMenu(main, {QStringLiteral("Auswerten"), QStringLiteral("Ziehungsvergleich")});
            journey::waitUntil([&] { return compared && !QApplication::activeModalWidget(); }, 30000);
            journey::waitUntil([] { return false; }, 500);
            journey::onAnyWindow(nullptr);
            pdf = journey::pdfText(install);
            // The entered draw is in the draw history, which grew past the shipped end.
            QFile his(install.dataFolder() + QStringLiteral("/LO49HISS.GER"));
            ASSERT_TRUE(his.open(QIODevice::ReadOnly));
            const QByteArray bytes = his.readAll();
            QByteArray stored;
            for (qsizetype at = 2 * 28; at + 28 <= bytes.size(); at += 28)
                if (uint8_t(bytes[at]) == 35 && uint8_t(bytes[at + 1]) == 126 &&
                    bytes[at + 2] == char(0x59) && bytes[at + 3] == char(0x2f))
                    stored = bytes.mid(at + 4, 6);
            QByteArray typed;
            for (int n : first) typed.append(char(n));
            EXPECT_EQ(stored, typed) << "week 35/26 in LO49HISS.GER";
        },
        180);
    const std::string windows = seen.windows.join(u'\n').toStdString();

    // The run wrote its three weeks, the same three games in each.
    ASSERT_EQ(weeks.size(), 3u) << windows;
    EXPECT_EQ(weeks[0].RunWeeks, 3);
    for (const auto& w : weeks) {
        EXPECT_EQ(w.GameCount, 3);
        EXPECT_EQ(gamesOf(w), gamesOf(weeks[0]));
    }
    EXPECT_TRUE(seen.question.contains(QStringLiteral("Spiele speichern? (Einsatz: "))) << windows;

    // The historical check went over the whole shipped history and found what a count of the
    // shipped list finds.
    EXPECT_TRUE(
        seen.overview.startsWith(QStringLiteral("Hypothetische Gewinnermittlung von 42/55 bis 34/26")))
        << seen.overview.toStdString() << "\n"
        << windows;
    const auto expected = hitsInShippedSaturdayDraws(gamesOf(weeks[0]));
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(hitsListed(seen.overview), expected) << seen.overview.toStdString();

    // The week's evaluation: the six hits of the first game won the class of six without the
    // Superzahl, and the balance names stake, wins and the result.
    EXPECT_TRUE(seen.gridShown) << windows;
    EXPECT_TRUE(seen.payoutsShown) << windows;
    const QString printed = pdf.simplified();
    // The other games may have won a small class of their own in the same draw.
    static const QRegularExpression sum(QStringLiteral("Gewinnsumme = ([0-9.]+,\\d\\d)"));
    const auto won = sum.match(printed);
    ASSERT_TRUE(won.hasMatch()) << pdf.toStdString();
    const double total = QString(won.captured(1)).remove(u'.').replace(u',', u'.').toDouble();
    EXPECT_GE(total, 600000.0) << pdf.toStdString();
    EXPECT_LT(total, 700000.0) << "not the class with the Superzahl\n" << pdf.toStdString();
    for (const char* line : {"Spieleinsatz =", "Gewinn/(Verlust) ="})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(line))) << line << "\n" << pdf.toStdString();

    // The hits blink on the screen: two moments of the page differ.
    ASSERT_FALSE(seen.blinkA.isNull()) << windows;
    EXPECT_NE(seen.blinkA, seen.blinkB);
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString() << "\n"
        << windows;
}
