// "Spiel&form" in the number grid as a person meets it: Saturday's tips of ticket 2 clicked into the
// grid, the game-form menu popped up from the grid's button, Wednesday's normal game chosen, and Wednesday's
// tips clicked and stored in a file of their own while Saturday's stay in theirs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QStringList>

#include "journeys/ui/driver.h"
#include "journeys/ui/grid_steps.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using namespace numaris::journey::grid;

TEST(Journey, SpielformInTheGridSwitchesToWednesdaysStandardGames) {
    journey::Install install;
    QStringList seen, offered;
    QString afterSwitch;
    int grids = 0, superzahlen = 0;
    bool stored = false, gridBusy = false;
    const auto answer = [&](QWidget& w) {
        if (auto* menu = qobject_cast<QMenu*>(&w)) {
            // A sub-menu is walked by the step that opened it.
            if (qobject_cast<QMenu*>(menu->parentWidget())) return true;
            for (QAction* a : menu->actions())
                if (a->isVisible()) offered << a->text();
            journey::shot(w.grab().toImage(), "grid_form_menu_popup.png");
            journey::choosePopupPath(w, {QStringLiteral("Lotto am Mittwoch"), QStringLiteral("Normalspiel")});
            return true;
        }
        if (!w.isModal()) return true;
        seen << w.windowTitle() + QStringLiteral(": ") + journey::shownText(w).simplified();
        if (isGrid(w)) {
            // Served again while its own act waits for the pop-up (pending events run before it).
            if (gridBusy) return true;
            if (++grids > 1) return false;
            gridBusy = true;
            for (int n : {3, 9, 17, 25, 38, 45}) clickCell(w, n);
            // Saturday's game is stored first, then the menu pops up at the button.
            journey::click(w, QStringLiteral("Spielform"));
            afterSwitch = w.windowTitle() + QLatin1Char('|') + fieldTexts(w, 6);
            for (int n : {1, 2, 4, 8, 16}) clickCell(w, n);
            journey::shot(w.grab().toImage(), "grid_form_menu_wednesday.png");
            clickCell(w, 32);
            journey::click(w, QStringLiteral("Ok"));
            stored = true;
            gridBusy = false;
            return true;
        }
        if (w.objectName() == QLatin1String("Spiel77")) {
            ++superzahlen;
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
    EXPECT_EQ(grids, 1) << log;
    EXPECT_EQ(offered, (QStringList{"Lotto am &Samstag", "Lotto am &Mittwoch", "&Auswahlwette"})) << log;
    // The grid stays open for Wednesday, its first game empty.
    EXPECT_TRUE(afterSwitch.endsWith(QStringLiteral("|,,,,,"))) << afterSwitch.toStdString();
    EXPECT_TRUE(afterSwitch.contains(QStringLiteral("Mittwoch"))) << afterSwitch.toStdString();
    // Each game's own lottery numbers are asked before it is stored.
    EXPECT_EQ(superzahlen, 2) << log;
    const QByteArray saturday = install.read(QStringLiteral("00002/LD49STDS.GER"));
    const QByteArray wednesday = install.read(QStringLiteral("00002/LD49STDM.GER"));
    const std::string files =
        QDir(install.path(QStringLiteral("00002"))).entryList().join(u' ').toStdString();
    ASSERT_EQ(saturday.size(), 300) << files;
    ASSERT_EQ(wednesday.size(), 300) << files;
    EXPECT_EQ(saturday.mid(2, 2), QByteArray::fromHex("0100"));
    EXPECT_EQ(saturday.mid(22, 6), QByteArray::fromHex("03091119262d"));
    EXPECT_EQ(wednesday.mid(2, 2), QByteArray::fromHex("0100"));
    EXPECT_EQ(wednesday.mid(22, 6), QByteArray::fromHex("010204081020"));
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
