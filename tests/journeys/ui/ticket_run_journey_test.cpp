// Generating the games of a week for a ticket, seeing them listed and storing them, as a person
// does it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <cstring>

#include "generation/ticket_week_record.h"
#include "journeys/ui/driver.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;

namespace {

// The week records with stored games in the tip files of the data folder.
std::vector<generation::TicketWeekRecord> storedWeeks(const QString& folder) {
    std::vector<generation::TicketWeekRecord> weeks;
    for (QDirIterator it(folder, {QStringLiteral("LO*")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = f.readAll();
        for (qsizetype at = 2 * generation::kTicketWeekRecordLength;
             at + generation::kTicketWeekRecordLength <= bytes.size();
             at += generation::kTicketWeekRecordLength) {
            generation::TicketWeekRecord r;
            std::memcpy(&r, bytes.constData() + at, sizeof r);
            if (r.GamesMarker == generation::kGamesMarker) weeks.push_back(r);
        }
    }
    return weeks;
}

}  // namespace

TEST(Journey, GeneratedGamesAreListedWithTheStoreQuestionAndStoredForTheWeek) {
    journey::Install install;
    QStringList seen;
    QString question;
    bool dialogAgain = false;
    std::vector<generation::TicketWeekRecord> weeks;
    install.run([&](shell::ui::MainWindow& main) {
        journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                                   QStringLiteral("Normalspiel")});
        journey::waitActs();
        int dialogs = 0;
        journey::onAnyWindow([&](QWidget& w) {
            if (!w.isModal()) return true;
            const QString text = journey::shownText(w);
            seen << w.windowTitle() + QStringLiteral(": ") + text.left(200);
            if (w.windowTitle().startsWith(QStringLiteral("Parametereingabe")) &&
                !w.windowTitle().contains(QStringLiteral("Spielschein generieren"))) {
                click(w, QStringLiteral("Ok"));  // the statistics over the whole history
                return true;
            }
            if (w.windowTitle().contains(QStringLiteral("Spielschein generieren")) &&
                w.windowTitle().startsWith(QStringLiteral("Parametereingabe"))) {
                if (++dialogs == 1) {
                    journey::shot(w.grab().toImage(), "ticket_run_dialog.png");
                    click(w, QStringLiteral("Ok"));
                } else {
                    dialogAgain = true;
                    click(w, QStringLiteral("Abbrechen"));
                }
                return true;
            }
            if (text.contains(QStringLiteral("speichern?"))) {
                question = text;
                journey::shot(main.grab().toImage(), "ticket_run_listing.png");
                journey::shot(w.grab().toImage(), "ticket_run_store_question.png");
                click(w, QStringLiteral("Ja"));
                return true;
            }
            if (text.contains(QStringLiteral("drucken?"))) {
                click(w, QStringLiteral("Nein"));
                return true;
            }
            // A fresh data folder has no distribution analysis yet: the person lets it be computed.
            if (w.windowTitle() == QLatin1String("FEHLER") &&
                text.contains(QStringLiteral("neu berechnen"))) {
                click(w, text.contains(QStringLiteral("Verteilungsanalyse"))
                             ? QStringLiteral("Verteilungsanalyse berechnen")
                             : QStringLiteral("Ziehungsstatistik berechnen"));
                return true;
            }
            if (w.windowTitle().contains(QStringLiteral("Auswahl Spielparameter"))) {
                click(w, QStringLiteral("Ok"));
                return true;
            }
            if (w.windowTitle() == QLatin1String("HINWEIS")) {
                click(w, QStringLiteral("Ok"));
                return true;
            }
            return false;
        });
        journey::chooseMenu(main, {QStringLiteral("Tippen"), QStringLiteral("Spielschein generieren")});
        journey::waitUntil([&] { return dialogAgain && !QApplication::activeModalWidget(); }, 20000);
        journey::onAnyWindow(nullptr);
        weeks = storedWeeks(install.dataFolder());
    });
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join(", ").toStdString() << "\n"
        << seen.join("\n").toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("Spiele speichern? (Einsatz: ")))
        << seen.join("\n").toStdString();
    EXPECT_TRUE(dialogAgain);
    // The dialog's run of 5 weeks with 12 games: five week records, the run's length in the first.
    ASSERT_EQ(weeks.size(), 5u) << seen.join("\n").toStdString();
    for (const auto& w : weeks) {
        EXPECT_EQ(w.CountMarker, 12121);
        EXPECT_EQ(w.SystemMarker, 12345);
        EXPECT_EQ(w.GameCount, 12);
        EXPECT_EQ(QByteArray(w.Rows, 72), QByteArray(weeks[0].Rows, 72));  // the same games each week
    }
    EXPECT_EQ(weeks[0].RunWeeks, 5);
    EXPECT_GT(weeks[0].WeekStake, 0);
}
