// The main window's title names the program in front of the game, whichever way a command ends: here
// each command is cancelled at its first question or dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "journeys/ui/driver.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;

namespace {

// Cancels whatever asks: a dialog or question by "Abbrechen" (else "Nein", else "Ok"), a waiting
// listing by "Beenden".
bool cancelAll(QWidget& w) {
    // Other windows that are not modal stay as they are; only a listing that waits at a page is
    // ended, since its command would not return otherwise.
    if (!w.isModal()) {
        if (journey::waitingAtPage(w) && journey::button(w, QStringLiteral("Beenden")))
            click(w, QStringLiteral("Beenden"));
        return true;
    }
    // The order makes the mildest answer win: a question with "Ja" and "Nein" gets "Nein", and
    // "Ok" is pressed only where it is the sole one of the three.
    for (const char* b : {"Abbrechen", "Nein", "Ok"})
        if (journey::button(w, QString::fromUtf8(b))) {
            click(w, QString::fromUtf8(b));
            return true;
        }
    // None of the three buttons is there, so the window is reported as not dealt with.
    return false;
}

}  // namespace

TEST(Journey, TheMainTitleKeepsTheProgramsNameAfterCancelledCommands) {
    // Each entry is a path of captions from the menu bar down to the item. The leading dots of
    // "..., für alle Scheine/Systeme" belong to the caption.
    const QList<QStringList> commands = {
        {QStringLiteral("Auswerten"), QStringLiteral("Ziehungsvergleich")},
        {QStringLiteral("Auswerten"), QStringLiteral("..., für alle Scheine/Systeme")},
        {QStringLiteral("Tippen"), QStringLiteral("Spielschein generieren")},
        {QStringLiteral("Tippen"), QStringLiteral("Standardspiele eingeben/ändern")},
        {QStringLiteral("Tipp-Gemeinschaften"), QStringLiteral("Tipp-Gemeinschaft wechseln")},
        {QStringLiteral("Tipp-Gemeinschaften"), QStringLiteral("Tipp-Gemeinschaftsdaten ändern")},
        {QStringLiteral("Einstellungen"), QStringLiteral("Systemparameter")},
        {QStringLiteral("Einstellungen"), QStringLiteral("Länderauswahl")},
        {QStringLiteral("Statistik"), QStringLiteral("*")},
        {QStringLiteral("Drucken"), QStringLiteral("*")},
        {QStringLiteral("Bearbeiten"), QStringLiteral("*")},
        {QStringLiteral("Auswerten"), QStringLiteral("Ergebnisanalyse"), QStringLiteral("Ergebnisanalyse")},
        {QStringLiteral("Auswerten"), QStringLiteral("Spiel- und Ziehungslisten"),
         QStringLiteral("Spieleliste, generierte Spiele")},
        {QStringLiteral("Tippen"), QStringLiteral("Vorzugszahlen eingeben/ändern")},
        {QStringLiteral("Tipp-Gemeinschaften"),
         QStringLiteral("Anteilpreise für Tipp-Gemeinschaft festlegen")},
        {QStringLiteral("Tipp-Gemeinschaften"),
         QStringLiteral("Mitspieler aktuelle Tipp-Gemeinschaft ändern")},
        {QStringLiteral("Tipp-Gemeinschaften"), QStringLiteral("Mitspieler Tipp-Gemeinschaft listen")},
    };
    journey::Install install;
    QStringList titles;
    install.run(
        [&](shell::ui::MainWindow& main) {
            // The game is chosen before the cancelling handler is set, so all the commands start
            // from the same game and this first choice is not itself cancelled.
            journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                                       QStringLiteral("Normalspiel")});
            journey::waitActs();
            journey::onAnyWindow(cancelAll);
            for (const QStringList& path : commands) {
                journey::chooseMenu(main, path);
                journey::waitUntil(
                    [&] {
                        // Waits for the command to be over: no modal window and no other visible
                        // window besides the main one. Tool tips and pop-ups are ignored, as they
                        // can linger without belonging to a command.
                        if (QApplication::activeModalWidget()) return false;
                        for (QWidget* w : QApplication::topLevelWidgets())
                            if (w != &main && w->isVisible() && w->isWindow() &&
                                w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup)
                                return false;
                        return main.isVisible();
                    },
                    10000);
                // The title comes back once the main window is itself again.
                journey::waitUntil([&] { return main.windowTitle().startsWith(QStringLiteral("Numaris")); },
                                   1000);
                // The title is noted even if the wait ran out, so a wrong one shows up below next
                // to the command that left it.
                titles << path.join(QStringLiteral(" > ")) + QStringLiteral(": ") + main.windowTitle();
            }
            journey::onAnyWindow(nullptr);
        },
        180);
    // The ": " in front is the joint between path and title, so the program's name has to stand at
    // the very start of the title and not just somewhere in it.
    for (const QString& t : titles)
        EXPECT_TRUE(t.contains(QStringLiteral(": Numaris 3.1b  ---  "))) << t.toStdString();
    // The loop above says nothing about an empty list; this makes sure that every command was gone
    // through.
    EXPECT_EQ(titles.size(), commands.size());
}
