// The store question of generated games waits beside their listing: no window is modal while it is
// shown, the listing's window takes input, and Ja stores the games. "Hist. Analyse" beside it checks
// the games in the past draws first and asks again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QList>
#include <QSize>
#include <QWidget>

#include "journeys/ui/driver.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;

namespace {

struct Answered {
    int asked = 0;
    bool modalMeanwhile = true, listingEnabled = false, done = false;
    QString firstButtons;       // the captions of the first question's buttons
    QString overview;           // the win overview of the past draws
    QList<QSize> listingSizes;  // the listing window's size at each question
};

// "Tippen > Spielschein generieren" with the store question answered by `answers` in turn; with
// `throughFilter` the first run dialog opens "Filter ändern" (confirmed with Ok) before its Ok.
Answered generateAndAnswer(const QStringList& answers, bool throughFilter = false) {
    journey::Install install;
    Answered r;
    bool& done = r.done;
    install.run([&](shell::ui::MainWindow& main) {
        journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                                   QStringLiteral("Normalspiel")});
        journey::waitActs();
        int dialogs = 0;
        journey::onAnyWindow([&](QWidget& w) {
            const QString title = w.windowTitle(), text = journey::shownText(w);
            if (!w.isModal()) {
                QWidget* top = journey::questionBeside(QStringLiteral("speichern?"), QStringLiteral("Ja"));
                if (!top) {
                    // The overview of the past draws is paged through.
                    if (journey::waitingAtPage(w)) click(w, QStringLiteral("Weiter"));
                    return true;
                }
                if (r.asked >= answers.size()) return true;
                const QString answer = answers[r.asked++];
                r.modalMeanwhile = QApplication::activeModalWidget() != nullptr;
                for (QWidget* other : QApplication::topLevelWidgets())
                    if (other->isVisible() && other != top && other != &main && other->isEnabled()) {
                        r.listingEnabled = true;
                        r.listingSizes << other->size();
                    }
                if (r.asked == 1) r.firstButtons = journey::shownText(*top);
                if (r.asked == 2) {
                    journey::waitUntil([] { return false; }, 300);  // the question painted
                    journey::screenShot("store_question_after_hist_analysis.png");
                }
                click(*top, answer);
                return true;
            }
            if (title.startsWith(QStringLiteral("Parametereingabe")) &&
                title.contains(QStringLiteral("Spielschein generieren"))) {
                if (++dialogs == 1 && throughFilter) {
                    journey::onModal(QString::fromUtf8("Filter ändern"),
                                     [](QWidget& f) { click(f, QStringLiteral("Ok")); });
                    click(w, QString::fromUtf8("Filter ändern"));
                    journey::waitActs();
                }
                click(w, dialogs == 1 ? QStringLiteral("Ok") : QStringLiteral("Abbrechen"));
                done = dialogs > 1;
            } else if (title.startsWith(QStringLiteral("Parametereingabe")) ||
                       title.startsWith(QStringLiteral("Hypothetische Gewinnermittlung")) ||
                       title.contains(QStringLiteral("Auswahl Spielparameter")) ||
                       title == QLatin1String("HINWEIS")) {
                click(w, QStringLiteral("Ok"));
            } else if (title.startsWith(QString::fromUtf8("Gewinnübersicht"))) {
                r.overview = text;
                journey::screenShot("store_question_hist_overview.png");
                click(w, QStringLiteral("Ok"));
            } else if (text.contains(QStringLiteral("drucken?"))) {
                click(w, QStringLiteral("Nein"));
            } else if (title == QLatin1String("FEHLER") && text.contains(QStringLiteral("neu berechnen"))) {
                click(w, text.contains(QStringLiteral("Verteilungsanalyse"))
                             ? QStringLiteral("Verteilungsanalyse berechnen")
                             : QStringLiteral("Ziehungsstatistik berechnen"));
            } else {
                return false;
            }
            return true;
        });
        journey::chooseMenu(main, {QStringLiteral("Tippen"), QStringLiteral("Spielschein generieren")});
        journey::waitUntil([&] { return done && !QApplication::activeModalWidget(); }, 20000);
        journey::onAnyWindow(nullptr);
    });
    return r;
}

}  // namespace

TEST(Journey, TheStoreQuestionLeavesTheListingUsableUntilItIsAnswered) {
    const Answered r = generateAndAnswer({QStringLiteral("Ja")});
    EXPECT_EQ(r.asked, 1);
    EXPECT_FALSE(r.modalMeanwhile) << "the question does not block the listing";
    EXPECT_TRUE(r.listingEnabled);
    EXPECT_TRUE(r.done) << "after Ja the run dialog comes again for the next run";
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join(", ").toStdString();
}

TEST(Journey, HistAnalyseBesideTheStoreQuestionChecksThePastDrawsAndAsksAgain) {
    const Answered r = generateAndAnswer({QStringLiteral("Hist. Analyse"), QStringLiteral("Ja")});
    EXPECT_TRUE(r.firstButtons.contains(QStringLiteral("Hist. Analyse"))) << r.firstButtons.toStdString();
    EXPECT_TRUE(r.overview.contains(QStringLiteral("Ziehungen analysiert"))) << r.overview.toStdString();
    EXPECT_EQ(r.asked, 2);
    // The listing's window keeps its size through the analysis.
    ASSERT_EQ(r.listingSizes.size(), 2);
    EXPECT_EQ(r.listingSizes[1], r.listingSizes[0]);
    EXPECT_TRUE(r.done) << "after Ja the run dialog comes again for the next run";
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join(", ").toStdString();
}

// "Filter ändern" in the run dialog: after the filter page the run generates its games as before,
// so the store question prices them, not the slip fee alone.
TEST(Journey, AfterFilterAendernTheRunStillGeneratesTheGames) {
    const Answered r = generateAndAnswer({QStringLiteral("Ja")}, true);
    EXPECT_EQ(r.asked, 1);
    EXPECT_TRUE(r.firstButtons.contains(QStringLiteral("Spiele speichern?"))) << r.firstButtons.toStdString();
    EXPECT_FALSE(r.firstButtons.contains(QStringLiteral("Einsatz: 0,50"))) << r.firstButtons.toStdString();
    EXPECT_TRUE(r.done);
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join(", ").toStdString();
}
