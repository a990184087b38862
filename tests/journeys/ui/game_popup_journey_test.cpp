// The "Spiel&form" pop-ups with their game-type and system sub-menus as a person meets them: in the
// number grid a Vollsystem is chosen through the sub-menus and the grid comes back with a row of
// seven; in the draw-week dialog of "Spielschein generieren" the button switches to Wednesday.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QStringList>

#include "core/state.h"
#include "journeys/ui/driver.h"
#include "journeys/ui/grid_steps.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using namespace numaris::journey::grid;

namespace {

// A sub-menu of a pop-up is walked by the step that opened its parent.
bool isSubMenu(QWidget& w) {
    // The parent decides: a menu that hangs under another QMenu is a sub-menu, while a pop-up
    // whose parent is the grid or a dialog, or that has no parent, gives false.
    auto* menu = qobject_cast<QMenu*>(&w);
    return menu && qobject_cast<QMenu*>(menu->parentWidget());
}

}  // namespace

// The handler below meets the same journey's windows one after another and often from inside its
// own clicks, so what it must remember between calls lives in the counters and flags captured by
// reference. They are declared outside install.run because the checks read them after the program
// has ended.
TEST(Journey, AFullSystemChosenFromTheGridsPopUpReopensTheGridForSevenNumbers) {
    journey::Install install;
    QStringList seen;
    int grids = 0;
    int fieldsAfter = 0;
    QString captionAfter;
    bool stored = false, gridBusy = false;
    // True means the window was served or may stay as it is; false hands it back as one that no
    // step fits. The order of the tests matters: a sub-menu is a QMenu too, so it must be caught
    // before the branch that walks the whole path, or the path would be started again from the
    // sub-menu.
    const auto answer = [&](QWidget& w) {
        if (isSubMenu(w)) {
            journey::shot(w.grab().toImage(), "game_popup_systems.png");
            return true;
        }
        if (qobject_cast<QMenu*>(&w)) {
            journey::choosePopupPath(w, {QStringLiteral("Lotto am Samstag"), QStringLiteral("Vollsystem"),
                                         QStringLiteral("6 aus 7")});
            return true;
        }
        if (!w.isModal()) return true;
        seen << w.windowTitle() + QStringLiteral(": ") + journey::shownText(w).simplified();
        if (isGrid(w)) {
            // The click on "Spielform" runs events while the pop-up is open, so the grid can be
            // offered again before that click returns. Without the flag it would be counted as a
            // second grid and filled too early.
            if (gridBusy) return true;
            gridBusy = true;
            if (++grids == 1) {
                for (int n : {3, 9, 17, 25, 38, 45}) clickCell(w, n);
                journey::click(w, QStringLiteral("Spielform"));
                // The grid closed for the system's row width; its caller opens it anew.
            } else {
                captionAfter = w.windowTitle();
                // Ten names are tried, but a field counts only when it exists and is visible. For
                // 6 aus 7 the fields 0 to 6 are shown, which gives 7.
                for (int i = 0; i < 10; ++i)
                    if (w.findChild<QLineEdit*>(QStringLiteral("ZahlFeld(%1)").arg(i)) &&
                        w.findChild<QLineEdit*>(QStringLiteral("ZahlFeld(%1)").arg(i))->isVisible())
                        ++fieldsAfter;
                for (int n : {1, 2, 4, 8, 16, 32, 48}) clickCell(w, n);
                journey::shot(w.grab().toImage(), "game_popup_full_system_grid.png");
                journey::click(w, QStringLiteral("Ok"));
                // Set once the click on Ok has returned. The end condition also asks that no modal
                // window is active, so windows that follow the grid are still answered.
                stored = true;
            }
            // Released after either grid; if it stayed set after the first one, the reopened grid
            // would be passed over and never filled.
            gridBusy = false;
            return true;
        }
        // Stands before answerOnTheWay, which would press Ok here with nothing typed.
        if (w.objectName() == QLatin1String("Spiel77")) {
            typeInto(field(w, QStringLiteral("Spiel77Feld")), QStringLiteral("5"));
            journey::click(w, QStringLiteral("Ok"));
            return true;
        }
        return answerOnTheWay(w);
    };
    install.run(
        [&](shell::ui::MainWindow& main) {
            openStandardGamesOfTicketTwo(main, answer,
                                         [&] { return stored && !QApplication::activeModalWidget(); });
        },
        120);
    const std::string log = seen.join(u'\n').toStdString();
    EXPECT_EQ(grids, 2) << log;
    EXPECT_EQ(fieldsAfter, 7) << log;
    EXPECT_TRUE(captionAfter.contains(QStringLiteral("System"))) << captionAfter.toStdString();
    // State is read after the run, so it shows that the choice from the pop-up outlived the grid
    // it was made in.
    EXPECT_EQ(core::state().GameType, 2);
    EXPECT_EQ(core::state().RowWidth, 7);
    // Saturday's normal game stayed in its file; the system's row is in the system's own file.
    const QByteArray saturday = install.read(QStringLiteral("00002/LD49STDS.GER"));
    const QByteArray system = install.read(QStringLiteral("00002/LD49SYSS.GER"));
    // The sizes are asserted first, since mid() on a shorter array silently returns fewer bytes
    // and the comparisons below would then say little about the cause.
    ASSERT_EQ(saturday.size(), 300) << log;
    ASSERT_EQ(system.size(), 300) << log;
    // The numbers start at byte 22, one byte each: 3, 9, 17, 25, 38, 45 are 03 09 11 19 26 2d in
    // hex. The system's row takes seven bytes from the same place, ending with 32 and 48 as 20 and
    // 30.
    EXPECT_EQ(saturday.mid(22, 6), QByteArray::fromHex("03091119262d"));
    EXPECT_EQ(system.mid(22, 7), QByteArray::fromHex("01020408102030"));
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}

// Starts from Saturday's normal game, so the values read after the pop-up show a real change of
// the form.
TEST(Journey, TheDrawWeekDialogsSpielformButtonSwitchesToWednesday) {
    journey::Install install;
    QStringList seen, offered;
    int16_t formAfter = 0, typeAfter = 0;
    bool stillOpen = false, done = false;
    install.run([&](shell::ui::MainWindow& main) {
        journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                                   QStringLiteral("Normalspiel")});
        journey::waitActs();
        bool switched = false;
        // The handler holds a reference to `switched`, a local of this lambda, and must be taken
        // out before the lambda ends.
        journey::onAnyWindow([&](QWidget& w) {
            if (isSubMenu(w)) return true;
            if (qobject_cast<QMenu*>(&w)) {
                // Captions are gathered with their "&" and only from visible actions. They are
                // appended at every serving, so the exact comparison at the end also fails if the
                // pop-up comes up twice.
                for (QAction* a : w.actions())
                    if (a->isVisible()) offered << a->text();
                journey::choosePopupPath(
                    w, {QStringLiteral("Lotto am Mittwoch"), QStringLiteral("Normalspiel")});
                return true;
            }
            if (!w.isModal()) return true;
            const QString title = w.windowTitle(), text = journey::shownText(w);
            seen << title + QStringLiteral(": ") + text.left(200);
            const bool runDialog = title.startsWith(QStringLiteral("Parametereingabe")) &&
                                   title.contains(QStringLiteral("Spielschein generieren"));
            if (runDialog && !switched) {
                // Set before the click, because the click runs events and the dialog may be
                // offered again meanwhile.
                switched = true;
                journey::click(w, QStringLiteral("Spielform"));
                // The state is read only once the pop-up is gone, and before "Abbrechen", so it
                // shows what the choice itself did and not what leaving the dialog did.
                journey::waitUntil([] { return !QApplication::activePopupWidget(); }, 5000);
                formAfter = core::state().GameForm;
                typeAfter = core::state().GameType;
                stillOpen = w.isVisible();
                journey::shot(w.grab().toImage(), "game_popup_week_dialog.png");
                journey::click(w, QStringLiteral("Abbrechen"));
                done = true;
            } else if (title.startsWith(QStringLiteral("Parametereingabe")) && !runDialog) {
                journey::click(w, QStringLiteral("Ok"));  // the statistics over the whole history
            } else if (title == QLatin1String("FEHLER") && text.contains(QStringLiteral("neu berechnen"))) {
                // Two refusals share the title FEHLER; the text tells which button to press. One
                // that names the Verteilungsanalyse gets that calculation, any other the
                // Ziehungsstatistik.
                journey::click(w, text.contains(QStringLiteral("Verteilungsanalyse"))
                                      ? QStringLiteral("Verteilungsanalyse berechnen")
                                      : QStringLiteral("Ziehungsstatistik berechnen"));
            } else if (title.contains(QStringLiteral("Auswahl Spielparameter")) ||
                       title == QLatin1String("HINWEIS")) {
                journey::click(w, QStringLiteral("Ok"));
            } else if (runDialog) {
                // Reached only with `switched` already set: the dialog has had its turn and is
                // simply left.
                journey::click(w, QStringLiteral("Abbrechen"));
            } else {
                return false;
            }
            return true;
        });
        journey::chooseMenu(main, {QStringLiteral("Tippen"), QStringLiteral("Spielschein generieren")});
        journey::waitUntil([&] { return done && !QApplication::activeModalWidget(); }, 20000);
        journey::onAnyWindow(nullptr);
    });
    const std::string log = seen.join(u'\n').toStdString();
    // The forms before the Glücksspirale, each with its game types.
    EXPECT_EQ(offered, (QStringList{"Lotto am &Samstag", "Lotto am &Mittwoch", "&Auswahlwette"})) << log;
    EXPECT_EQ(formAfter, 2) << log;
    EXPECT_EQ(typeAfter, 1) << log;
    EXPECT_TRUE(stillOpen) << log;
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join(", ").toStdString() << "\n"
        << log;
}
