// The real main window offscreen: title, menus, tool bar; a menu item and a tool-bar button run
// through the frame to their workers. With NUMARIS_SCREENSHOT=<file.png> the window is saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>
#include <cstring>
#include <map>
#include <stdexcept>

#include "core/catalogue_fatal.h"
#include "core/country.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/startup.h"
#include "core/state.h"
#include "core/winpar.h"
#include "platform/surface_metrics.h"
#include "runtime/record_file.h"
#include "shell/program_end.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "shell/ui/main_window.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"
#include "tickets/service_state.h"
#include "tickets/ticket_country.h"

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
    // Placed above the status bar, where the model put it.
    const FormControls& main = mainForm();
    EXPECT_TRUE(main.Adresse.visible);
    EXPECT_EQ(w->findChild<QWidget*>("Adresse")->y(), platform::twipsToPixels(main.Adresse.top));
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

    // Opening "&Tippen" sets its group; its fourth item runs 2004 through the frame.
    QMenu* tippen = w->menu("GenerateSub");
    tippen->popup(QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_EQ(core::state().CommandGroup, 2000);
    // Without a stored week the ticket run first says that the week entered becomes the start week.
    int16_t generateId = 0;
    QString generateTitle;
    tp.interaction().expect(platform::PromptKind::Message, [&](const platform::Prompt& p) {
        EXPECT_TRUE(p.lines.value(0).startsWith("Dies ist die erste Initialisierung"))
            << qPrintable(p.lines.value(0));
        generateId = core::state().CommandId;
        generateTitle = core::state().CommandTitle;
        return platform::Reply{int(p.buttons.size()) - 1, {}, false};
    });
    w->action("GenerateSub", 3)->trigger();
    tippen->hide();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(generateId, 2004);
    EXPECT_EQ(generateTitle, "Spielschein generieren (mit häufigsten Kombinationen)");
    EXPECT_EQ(core::state().CommandId, 0);

    // A tool-bar button: the draw comparison of the current ticket, whose first question (a week
    // file without start week) is cancelled.
    int16_t comparisonId = 0;
    tp.interaction().expect(platform::PromptKind::Message, [&comparisonId](const platform::Prompt& p) {
        comparisonId = core::state().CommandId;
        return platform::Reply{int(p.buttons.size()) - 1, {}, false};
    });
    w->toolButton(ToolButton::Compare)->click();
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(comparisonId, 4001);
    EXPECT_TRUE(workerCalls().empty());
    EXPECT_EQ(core::state().OutputWindowDepth, 0);

    if (qEnvironmentVariableIsSet("NUMARIS_SCREENSHOT")) {
        w->showTicketHeader(" 1", "Max Mustermann, Musterstraße 1, 80331 München");
        w->ribbon(0)->setChecked(true);
        QApplication::processEvents();
        const QString path = qEnvironmentVariable("NUMARIS_SCREENSHOT");
        EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
    }
}

TEST(MainWindowSmoke, HoveredControlsExplainThemselvesInTheStatusLine) {
    test::TestPlatform tp;
    germanGame();
    core::State& c = core::state();
    c.NotGluecksspirale = true;
    c.GameTypeCaptions = {"", "&Normalspiel", "&Vollsystem", "System &VEW", "", ""};
    c.GermanStateActive = true;
    c.HasZusatzzahl = true;
    auto w = ui::createMainWindow();
    w->show();
    QApplication::processEvents();
    // The pointer comes onto the control and moves on it.
    auto hover = [](QWidget* widget) {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(widget, &enter);
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        return static_cast<QWidget*>(widget);
    };

    hover(w->toolButton(ToolButton::Compare));
    EXPECT_EQ(
        w->statusLine()->text(),
        "Durch Anklicken wird der Ziehungsvergleich gewählt. (Shift---Click: für alle Scheine und Systeme, "
        "Strg---Click: für Standardspiele, ShiftStrg---Click: für eigene Systeme.)");
    EXPECT_EQ(core::state().StatusId, 13);
    hover(w->toolButton(ToolButton::Leistung));
    EXPECT_TRUE(
        w->statusLine()->text().startsWith("Durch Anklicken wird die Berechnung von Leistungstabellen"));
    hover(w->ribbon(1));
    EXPECT_EQ(w->statusLine()->text(),
              "Durch Anklicken wird die Spielform 'Lotto am Mittwoch' gewählt. (Click: "
              "Normalspiel, Shift---Click: Vollsystem, Strg---Click: System VEW)");
    hover(w->statusPanel(2));
    EXPECT_EQ(w->statusLine()->text(), "Mit Doppel-Click auf den Ländernamen kann das Land geändert werden.");
    EXPECT_EQ(core::state().StatusId, 55);
    hover(w->findChild<QWidget*>("Logo"));
    EXPECT_TRUE(
        w->statusLine()->text().startsWith("Viel Spaß und Glück beim Lottospiel wünscht Ihnen Ihre "));
}

TEST(MainWindowSmoke, ExplainsWithoutToolTipsOffersNoResizingAndKeepsItsPlace) {
    test::TestPlatform tp;
    germanGame();
    auto w = ui::createMainWindow();
    w->show();
    QApplication::processEvents();
    // The explanation box tells what a button does: no tool tip is drawn over it.
    for (QToolButton* b : w->findChildren<QToolButton*>())
        EXPECT_TRUE(b->toolTip().isEmpty()) << b->objectName().toStdString();
    EXPECT_FALSE(w->toolButton(ToolButton::Compare)->accessibleName().isEmpty());
    // A fixed size: nothing to maximise that the content would not follow.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->size(), w->maximumSize());
    // Its place is the output windows' place, and it comes back there after a hidden level.
    w->move(120, 90);
    QApplication::processEvents();
    EXPECT_EQ(mainForm().left, w->pos().x() * platform::TwipsPerPixel);
    EXPECT_EQ(mainForm().top, w->pos().y() * platform::TwipsPerPixel);
    const QPoint place = w->pos();
    mainForm().visible = false;
    mainForm().notify();
    EXPECT_FALSE(w->isVisible());
    w->move(300, 400);  // where a window manager might map it anew
    mainForm().visible = true;
    mainForm().notify();
    QApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->pos(), place);

    // Switched to full screen it grows to the screen's size and moves onto it.
    w->move(200, 150);
    QApplication::processEvents();
    w->controller().ActivatePending = false;
    core::state().FullScreenOption = true;
    core::state().FullScreenChanged = true;
    w->controller().activate();
    QApplication::processEvents();
    const QRect avail = w->screen()->availableGeometry();
    EXPECT_GT(w->width(), 640);
    EXPECT_LE(w->frameGeometry().right(),
              std::max(avail.right(), avail.left() + w->frameGeometry().width() - 1));
    EXPECT_LE(w->frameGeometry().bottom(),
              std::max(avail.bottom(), avail.top() + w->frameGeometry().height() - 1));
    EXPECT_GE(w->frameGeometry().left(), avail.left());
    EXPECT_GE(w->frameGeometry().top(), avail.top());
    // The ticket band and the status panels span the wider window: the clock stands at its right.
    QWidget* central = w->centralWidget();
    EXPECT_EQ(w->findChild<QWidget*>("HeadLine")->width(), central->width());
    QWidget* clock = w->findChild<QWidget*>("Panel3");
    ASSERT_NE(clock, nullptr);
    EXPECT_GE(clock->mapTo(central, QPoint(clock->width(), 0)).x(), central->width() - 4);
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
        MainView* s = mainView();
        ASSERT_EQ(s, static_cast<MainView*>(w.get()));
        s->ShowCountryConversionItems(true);
        s->LayoutToolBar();
        EXPECT_TRUE(separator->isVisible());
        EXPECT_TRUE(conversion->isVisible());
        EXPECT_EQ(conversion->text(), "&Länderumstellung");
        EXPECT_TRUE(w->toolButton(ToolButton::Joker)->isVisibleTo(w.get()));
        EXPECT_FALSE(w->toolButton(ToolButton::Command77)->isVisibleTo(w.get()));
        EXPECT_EQ(w->statusPanel(2)->text(), "Österreich");
        s->SetMainCaption(true, "Lotto");
        EXPECT_EQ(w->windowTitle(), "Numaris 3.1b  ---  Lotto");
    }
    // A country change after the window is gone must not reach it.
    EXPECT_EQ(mainView(), nullptr);
}

// Counts what reaches the main window's event filter, per control and event type.
class CountingWindow : public ui::MainWindow {
  public:
    std::map<std::pair<QObject*, QEvent::Type>, int> seen;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        ++seen[{watched, event->type()}];
        return ui::MainWindow::eventFilter(watched, event);
    }
};

TEST(MainWindowSmoke, EachControlEventReachesTheWindowOnce) {
    test::TestPlatform tp;
    germanGame();
    CountingWindow w;
    w.show();
    QApplication::processEvents();
    QToolButton* compare = w.toolButton(ToolButton::Compare);
    QObject* const controls[] = {compare, w.ribbon(0), w.statusPanel(2),
                                 w.findChild<QLabel*>("ScheinNummer")};
    for (QObject* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        w.seen.clear();
        // Shift on a ribbon asks for a full system in its pop-up; closed without a choice.
        // Shift on the comparison button: the week dialog of 4002, cancelled.
        if (control == compare)
            tp.interaction().expectDialog("WeekInput",
                                          [](const platform::Prompt&) { return platform::Reply{}; });
        if (control == w.ribbon(0))
            tp.interaction().expect(platform::PromptKind::Popup, [](const platform::Prompt& p) {
                EXPECT_EQ(p.name, "SpielTypeSatSys");
                return platform::Reply{};
            });
        const QPointF at(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::ShiftModifier);
        QApplication::sendEvent(control, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &release);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F5, Qt::ControlModifier);
        QApplication::sendEvent(control, &key);
        EXPECT_EQ((w.seen[{control, QEvent::MouseButtonPress}]), 1);
        EXPECT_EQ((w.seen[{control, QEvent::KeyPress}]), 1);
    }
}

TEST(MainWindowSmoke, StartupMenusFollowTheStartsDecisions) {
    test::TestPlatform tp;
    germanGame();
    core::State& c = core::state();
    c.HalvoMenuSwitch = true;
    c.MultiUserLocking = true;
    c.DeveloperMode = true;
    core::SetStartupMenus();
    auto w = ui::createMainWindow();
    EXPECT_TRUE(w->action("TopLevel", 9)->isVisible()) << "Html-Formulare in developer mode";
    EXPECT_TRUE(w->action("TopLevel", 6)->isVisible());
    for (int i = 13; i <= 19; ++i) EXPECT_TRUE(w->action("BearbeitenSubSub", i)->isVisible()) << i;
    for (int i = 4; i <= 6; ++i) EXPECT_TRUE(w->action("BearbeitenSub", i)->isVisible()) << i;
    EXPECT_EQ(w->action("HalvoAutoFilter", 0)->text(), "3 aus &8 Filter-Zahlen (56 Kombinationen)");
    EXPECT_EQ(w->action("HalvoAutoFilter", 5)->text(), "4 aus &10 Filter-Zahlen (210 Kombinationen)");

    // A menu that runs borrowed ids keeps its items whatever the start decided for their positions.
    c.reset();
    germanGame();
    core::SetStartupMenus();
    c.MenuItemVisible[6011] = false;  // "&Alle Systeme verwalten"; also the position of "&Rimquist"
    w = ui::createMainWindow();
    EXPECT_FALSE(w->action("BearbeitenSubSub", 0)->isVisible());
    EXPECT_TRUE(w->action("ConvertSub", 0)->isVisible());
    EXPECT_TRUE(w->action("HalvoAutoFilter", 0)->isVisible());
    EXPECT_FALSE(w->action("TopLevel", 9)->isVisible());
    for (int i = 13; i <= 19; ++i) EXPECT_FALSE(w->action("BearbeitenSubSub", i)->isVisible()) << i;
    for (int i = 4; i <= 6; ++i) EXPECT_FALSE(w->action("BearbeitenSub", i)->isVisible()) << i;
}

TEST(MainWindowSmoke, CountryPanelShowsTheCountryAfterEveryChange) {
    test::TestPlatform tp;
    germanGame();
    ASSERT_TRUE(test::writeWinPar(test::countryWinParRecord(10)));
    core::State& c = core::state();
    c.CountryNumber = 10;
    core::SetStateNames();
    c.CountryName = core::countryNameOf(10);
    auto w = ui::createMainWindow();
    EXPECT_EQ(w->statusPanel(2)->text(), "Nordrhein-Westfalen");
    // Bayern keeps the tool bar as it is; Österreich and back lay it out again.
    for (int country : {2, 17, 10}) {
        tickets::ChangeTicketCountry(country);
        EXPECT_EQ(c.CountryNumber, country);
        EXPECT_EQ(w->statusPanel(2)->text(), core::countryNameOf(country));
    }
    core::CloseCountryFile();
    if (c.WinParOpen) core::CloseWinPar();
    w.reset();
}

}  // namespace
}  // namespace numaris::shell

namespace numaris::shell {
namespace {

TEST(MainWindowSmoke, AnErrorDuringTheReportIsWrittenOntoTheClientArea) {
    test::TestPlatform tp;
    germanGame();
    auto w = ui::createMainWindow();
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->errorLine(), nullptr);
    // A report raised while another is composed writes only its first line, over the whole area.
    core::state().ErrorReportActive = -1;
    core::state().MessageLines[1] = QString();
    core::state().ErrorNumber = 75;
    core::ReportProgramError();
    QApplication::processEvents();
    QLabel* line = w->errorLine();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), "Fehler 75 aufgetreten.");
    EXPECT_EQ(line->geometry(), w->centralWidget()->rect());
    EXPECT_TRUE(tp.interaction().asked().empty());
    core::state().ErrorReportActive = 0;
}

TEST(MainWindowSmoke, AnExceptionInAMenuHandlerEndsInTheReport) {
    test::TestPlatform tp;
    germanGame();
    shell::setProgramEndHook([] {});
    auto w = ui::createMainWindow();
    w->show();
    QApplication::processEvents();
    // The printer set-up's dialog fails.
    ASSERT_TRUE(test::writeWinPar(test::countryWinParRecord(10)));
    tp.interaction().expectDialog(QStringLiteral("PrinterFormStandard"), [](const platform::Prompt&) {
        throw std::runtime_error("x");
        return platform::Reply{};
    });
    tp.interaction().expectMessage("FEHLER", "Fehler 51 aufgetreten.", 0);
    w->action("SysparamSub", 1)->trigger();
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_TRUE(core::state().ProgramEnding);
    shell::setProgramEndHook({});
}

TEST(MainWindowSmoke, UnloadingAtTheEndTakesEveryWindow) {
    test::TestPlatform tp;
    germanGame();
    auto w = ui::createMainWindow();
    w->show();
    QWidget other;
    other.show();
    QApplication::processEvents();
    ASSERT_EQ(mainView(), static_cast<MainView*>(w.get()));
    mainView()->UnloadWindows();
    QApplication::processEvents();
    EXPECT_FALSE(other.isVisible());
    EXPECT_FALSE(w->isVisible());
}

}  // namespace
}  // namespace numaris::shell
