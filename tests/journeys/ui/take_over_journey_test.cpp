// "Bestehendes Spiel übernehmen" through the real windows: a week's games generated and stored, then
// the next run takes them over through the dialog for one week and stores them for its own week.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <vector>

#include "generation/ticket_week_record.h"
#include "journeys/ui/driver.h"
#include "runtime/record_file.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;

// One handler answers the windows of both runs, and the count of run dialogs decides what each
// does: the first generates, the second takes over, the third cancels. The stored week file is
// then read byte by byte to compare the runs.
TEST(Journey, TakingOverAStoredGameStoresItsGamesForTheNextWeek) {
    journey::Install install;
    QStringList questions, seen;
    bool done = false, weekOnly = false;
    install.run([&](shell::ui::MainWindow& main) {
        journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                                   QStringLiteral("Normalspiel")});
        journey::waitActs();
        int dialogs = 0;
        journey::onAnyWindow([&](QWidget& w) {
            const QString title = w.windowTitle(), text = journey::shownText(w);
            // The store question is not modal, so it is looked for whenever a non-modal window is
            // reported; such windows count as handled even when no question is there yet.
            if (!w.isModal()) {
                if (QWidget* top =
                        journey::questionBeside(QStringLiteral("speichern?"), QStringLiteral("Ja"))) {
                    // Runs of white space are collapsed, so the comparison of the two questions
                    // depends on their wording and amounts, not on layout.
                    questions << journey::shownText(*top).simplified();
                    click(*top, QStringLiteral("Ja"));
                }
                return true;
            }
            seen << title;
            // This branch has to stand before the general "Parametereingabe" one, whose test the
            // same title also passes; there the dialog would get Ok without being counted.
            if (title.contains(QStringLiteral("Spielschein generieren")) &&
                title.startsWith(QStringLiteral("Parametereingabe"))) {
                ++dialogs;
                if (dialogs == 2) click(w, QString::fromUtf8("Bestehendes Spiel übernehmen"));
                click(w, dialogs <= 2 ? QStringLiteral("Ok") : QStringLiteral("Abbrechen"));
                done = dialogs > 2;
            } else if (title == QString::fromUtf8("Daten für Prüf-Zeitraum festlegen")) {
                // Proves that the take-over went through the period dialog; its proposed values
                // are accepted unchanged.
                weekOnly = true;
                click(w, QStringLiteral("Ok"));
            } else if (text.contains(QStringLiteral("drucken?"))) {
                click(w, QStringLiteral("Nein"));
            } else if (title == QLatin1String("FEHLER") && text.contains(QStringLiteral("neu berechnen"))) {
                click(w, text.contains(QStringLiteral("Verteilungsanalyse"))
                             ? QStringLiteral("Verteilungsanalyse berechnen")
                             : QStringLiteral("Ziehungsstatistik berechnen"));
            } else if (title.startsWith(QStringLiteral("Parametereingabe")) ||
                       title.contains(QStringLiteral("Auswahl Spielparameter")) ||
                       title == QLatin1String("HINWEIS")) {
                click(w, QStringLiteral("Ok"));
            } else {
                return false;
            }
            return true;
        });
        journey::chooseMenu(main, {QStringLiteral("Tippen"), QStringLiteral("Spielschein generieren")});
        journey::waitUntil([&] { return done && !QApplication::activeModalWidget(); }, 30000);
        // The handler holds references to locals such as the dialog count, so it is removed before
        // they go out of scope.
        journey::onAnyWindow(nullptr);
    });
    EXPECT_TRUE(weekOnly) << seen.join(u'|').toStdString();
    ASSERT_EQ(questions.size(), 2) << seen.join(u'|').toStdString();
    // The same games, so the same stake.
    EXPECT_EQ(questions[1], questions[0]);
    const QStringList tips =
        QDir(install.path(QStringLiteral("00001"))).entryList({QStringLiteral("LO49STD*")}, QDir::Files);
    // Both runs must land in one file; a second match would mean the take-over was stored apart
    // from its source.
    ASSERT_EQ(tips.size(), 1) << tips.join(u',').toStdString();
    const QByteArray file = install.read(QStringLiteral("00001/") + tips[0]);
    std::vector<generation::TicketWeekRecord> stored;
    // The first two 320-byte records are passed over, and an incomplete one at the end is ignored.
    // A file of 1600 bytes is read at 640, 960 and 1280.
    for (qsizetype at = 2 * 320; at + 320 <= file.size(); at += 320) {
        const auto r = rt::recordFromBytes<generation::TicketWeekRecord>(file.mid(at, 320));
        if (r.GamesMarker == generation::kGamesMarker) stored.push_back(r);
    }
    // Two runs of the run length the dialog proposes, the second one after the first.
    ASSERT_GE(stored.size(), 2u);
    ASSERT_EQ(stored.size() % 2, 0u);
    // An even count splits into two equal runs: with 4 records, 0 and 1 belong to the first run,
    // and index 2 opens the second.
    const size_t second = stored.size() / 2;
    EXPECT_GE(stored[0].GameCount, 1);
    EXPECT_EQ(stored[second].GameCount, stored[0].GameCount);
    // Only the part of the rows in use is compared: 12 games of 6 numbers would be 72 bytes. What
    // lies behind it may differ without failing the test.
    const int numbers = stored[0].GameCount * stored[0].NumbersPerTip;
    for (size_t k = 1; k < stored.size(); ++k)
        EXPECT_EQ(QByteArray(stored[k].Rows, numbers), QByteArray(stored[0].Rows, numbers)) << k;
    // Equal games alone would also fit a run stored twice for one week; the differing week text
    // shows that the second run has its own.
    EXPECT_NE(QByteArray(stored[second].WeekText, sizeof stored[second].WeekText),
              QByteArray(stored[0].WeekText, sizeof stored[0].WeekText));
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join(", ").toStdString();
}
