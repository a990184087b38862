// The real main window offscreen: title, menus, tool bar; a menu item and a tool-bar button run
// through the frame to their stand-ins. With NUMARIS_SCREENSHOT=<file.png> the window is saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "core/country.h"
#include "core/state.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "shell/ui/main_window.h"
#include "support/test_platform.h"

namespace numaris::shell {
namespace {

void germanGame() {
    core::State& c = core::state();
    c.GameFormCount = 4;
    const char* captions[] = {"", "Lotto am &Samstag", "Lotto am &Mittwoch", "&Auswahlwette",
                              "&Glücksspirale"};
    const char* codes[] = {"", "S", "M", "A", "G"};
    for (int i = 1; i <= 4; ++i) {
        c.GameFormVisible[static_cast<size_t>(i)] = true;
        c.GameFormCaptions[static_cast<size_t>(i)] = QString::fromUtf8(captions[i]);
        c.GameFormCodes[static_cast<size_t>(i)] = QString::fromLatin1(codes[i]);
    }
    c.GameForm = 1;
    c.GameType = 1;
    c.CountryName = "Bayern";
    c.TicketNumberText = " 1";
    c.GameSelected = true;
}

TEST(MainWindowSmoke, ShowsMenusToolBarAndRunsCommands) {
    test::TestPlatform tp;
    germanGame();
    auto w = ui::createMainWindow();
    w->show();
    w->activateWindow();
    QApplication::processEvents();

    // The first activation drew the address block with the logo beside it on the white surface.
    EXPECT_FALSE(w->controller().ActivatePending);
    EXPECT_TRUE(w->controller().AddressBlockDrawn);
    QWidget* logo = w->findChild<QWidget*>("Logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->isVisible());
    EXPECT_TRUE(standInWorkers().contains("PlaceAddressBox"));
    standInLog().clear();

    EXPECT_TRUE(w->windowTitle().contains("Numaris 3.1b"));
    EXPECT_EQ(w->windowTitle(), "Numaris 3.1b  ---  Lotto am Samstag");
    const QList<QAction*> bar = w->menuBar()->actions();
    ASSERT_EQ(bar.size(), 11);
    EXPECT_EQ(bar[0]->text(), "Spiel&form");
    EXPECT_EQ(bar[1]->text(), "&Tippen");
    EXPECT_EQ(bar[10]->text(), "&Hilfe");
    EXPECT_FALSE(bar[9]->isVisible());  // Html-Formulare outside developer mode
    EXPECT_EQ(w->menu("GenerateSub")->actions().size(), 14);
    EXPECT_EQ(w->action("CompareSub", 10)->menu(), w->menu("CompareSublis"));

    // Tool bar: ribbons and buttons shown and placed.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(w->ribbon(i)->isVisible());
    EXPECT_EQ(w->ribbon(0)->text(), "S");
    EXPECT_TRUE(w->toolButton(ToolButton::Exit)->isVisible());
    EXPECT_FALSE(w->toolButton(ToolButton::Joker)->isVisible());
    EXPECT_GT(w->toolButton(ToolButton::Exit)->x(), w->toolButton(ToolButton::Country)->x());
    EXPECT_EQ(w->statusPanel(2)->text(), "Bayern");
    EXPECT_EQ(w->statusPanel(3)->text(), "10:00");

    // Opening "&Tippen" sets its group; its first item runs 2001 through the frame.
    QMenu* tippen = w->menu("GenerateSub");
    tippen->popup(QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_EQ(state().CommandGroup, 2000);
    w->action("GenerateSub", 0)->trigger();
    tippen->hide();
    ASSERT_EQ(standInLog().size(), 1u);
    EXPECT_EQ(standInLog()[0].worker, "RunTicketCommand");
    EXPECT_EQ(standInLog()[0].commandId, 2001);
    EXPECT_EQ(standInLog()[0].commandTitle, "Spielschein generieren");
    EXPECT_EQ(state().CommandId, 0);

    // A tool-bar button: the draw comparison of the current ticket.
    w->toolButton(ToolButton::Compare)->click();
    ASSERT_EQ(standInLog().size(), 2u);
    EXPECT_EQ(standInLog()[1].worker, "RunDrawComparison");
    EXPECT_EQ(standInLog()[1].commandId, 4001);
    EXPECT_EQ(state().OutputWindowDepth, 0);

    if (qEnvironmentVariableIsSet("NUMARIS_SCREENSHOT")) {
        w->showTicketHeader(" 1", "Max Mustermann, Musterstraße 1, 80331 München");
        w->ribbon(0)->setChecked(true);
        QApplication::processEvents();
        const QString path = qEnvironmentVariable("NUMARIS_SCREENSHOT");
        EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
    }
}

TEST(MainWindowSmoke, CountryChangeRelaysTheWindowOut) {
    test::TestPlatform tp;
    germanGame();
    core::state().StateFileNames = false;
    {
        auto w = ui::createMainWindow();
        QAction* separator = w->action("SysparamSub", 5);
        QAction* conversion = w->action("SysparamSub", 6);
        EXPECT_FALSE(separator->isVisible());
        EXPECT_FALSE(conversion->isVisible());
        EXPECT_TRUE(w->toolButton(ToolButton::Command77)->isVisibleTo(w.get()));

        // What ApplyCountry calls after the change to Österreich with per-state file names.
        core::State& c = core::state();
        c.CountryName = "Österreich";
        c.Lotto45Country = true;
        core::CountryServices& s = core::countryServices();
        ASSERT_TRUE(s.ShowCountryConversionItems && s.LayoutToolBar);
        s.ShowCountryConversionItems(true);
        s.LayoutToolBar();
        EXPECT_TRUE(separator->isVisible());
        EXPECT_TRUE(conversion->isVisible());
        EXPECT_EQ(conversion->text(), "&Länderumstellung");
        EXPECT_TRUE(w->toolButton(ToolButton::Joker)->isVisibleTo(w.get()));
        EXPECT_FALSE(w->toolButton(ToolButton::Command77)->isVisibleTo(w.get()));
        EXPECT_EQ(w->statusPanel(2)->text(), "Österreich");
        ASSERT_TRUE(s.SetMainCaption);
        s.SetMainCaption(true, "Lotto");
        EXPECT_EQ(w->windowTitle(), "Numaris 3.1b  ---  Lotto");
    }
    // A country change after the window is gone must not reach it.
    EXPECT_FALSE(core::countryServices().LayoutToolBar);
    EXPECT_FALSE(core::countryServices().ShowCountryConversionItems);
    EXPECT_FALSE(core::countryServices().SetMainCaption);
}

}  // namespace
}  // namespace numaris::shell
