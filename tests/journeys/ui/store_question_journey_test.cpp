// The store question of generated games waits beside their listing: no window is modal while it is
// shown, the listing's window takes input, and Ja stores the games.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QWidget>

#include "journeys/ui/driver.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;

TEST(Journey, TheStoreQuestionLeavesTheListingUsableUntilItIsAnswered) {
    journey::Install install;
    bool asked = false, modalMeanwhile = true, listingEnabled = false, done = false;
    install.run([&](shell::ui::MainWindow& main) {
        journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                                   QStringLiteral("Normalspiel")});
        journey::waitActs();
        int dialogs = 0;
        journey::onAnyWindow([&](QWidget& w) {
            const QString title = w.windowTitle(), text = journey::shownText(w);
            if (!w.isModal()) {
                if (QWidget* top =
                        journey::questionBeside(QStringLiteral("speichern?"), QStringLiteral("Ja"))) {
                    asked = true;
                    modalMeanwhile = QApplication::activeModalWidget() != nullptr;
                    for (QWidget* other : QApplication::topLevelWidgets())
                        if (other->isVisible() && other != top && other != &main && other->isEnabled())
                            listingEnabled = true;
                    click(*top, QStringLiteral("Ja"));
                }
                return true;
            }
            if (title.startsWith(QStringLiteral("Parametereingabe")) &&
                title.contains(QStringLiteral("Spielschein generieren"))) {
                click(w, ++dialogs == 1 ? QStringLiteral("Ok") : QStringLiteral("Abbrechen"));
                done = dialogs > 1;
            } else if (title.startsWith(QStringLiteral("Parametereingabe")) ||
                       title.contains(QStringLiteral("Auswahl Spielparameter")) ||
                       title == QLatin1String("HINWEIS")) {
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
    EXPECT_TRUE(asked);
    EXPECT_FALSE(modalMeanwhile) << "the question does not block the listing";
    EXPECT_TRUE(listingEnabled);
    EXPECT_TRUE(done) << "after Ja the run dialog comes again for the next run";
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join(", ").toStdString();
}
