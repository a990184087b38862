// The status line and the explanation pop-up on the fake clock.
#include "shell/status_line.h"

#include <gtest/gtest.h>

#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "shell/output_levels.h"
#include "shell/state.h"
#include "statistics/graphics_form.h"
#include "support/test_platform.h"

namespace numaris::shell {
namespace {

// The main window as the output form, set up, with its default text shown.
struct MainStatus {
    test::TestPlatform tp;
    MainStatus(bool menuHelp) {
        core::state().MenuHelp = menuHelp;
        core::state().DefaultStatusText = "Bitte wählen Sie eine Funktion.";
        SetupOutputWindow();
        core::state().StatusId = status_id::Any;
        ShowDefaultStatus();
    }
    QString line() const { return mainForm().StatusText.caption; }
};

Control button(const QString& name, int32_t left, int32_t top) {
    Control c;
    c.present = true;
    c.name = name;
    c.left = left;
    c.top = top;
    c.width = c.height = 450;
    c.commandButton = true;
    c.helpContext = 4001;
    return c;
}

// The calling pattern of an explanation procedure.
void explain(const QString& text, const Control& c, int16_t id) {
    QString t = text;
    ShowXplain(t, c, id);
    ShowStatus(t, id);
}

TEST(StatusLine, WithoutPopUpTheTextShowsAtOnceCleaned) {
    MainStatus m(false);
    const Control c = button("CompareCommand", 6000, 45);
    QString t = "   Durch &Anklicken wird die Leistungsta- belle\rgewählt.";
    ShowStatus(t, 13);
    EXPECT_EQ(m.line(), "Durch Anklicken wird die Leistungstabellegewählt.");
    EXPECT_EQ(t, m.line());
    EXPECT_EQ(core::state().StatusId, 13);
    EXPECT_FALSE(mainForm().XPlain.visible);

    // The same control again is not rewritten.
    mainForm().StatusText.caption = "unverändert";
    explain("Durch Anklicken", c, 13);
    EXPECT_EQ(m.line(), "unverändert");
    EXPECT_FALSE(mainForm().XPlain.visible);

    // Id 0 is always written and leaves StatusId 1.
    for (const char* text : {"eins", "zwei"}) {
        QString z = QString::fromUtf8(text);
        ShowStatus(z, 0);
        EXPECT_EQ(m.line(), text);
        EXPECT_EQ(core::state().StatusId, 1);
    }
}

TEST(StatusLine, LockedTextSurvivesHoverAndTheDefaultIsWrittenOnce) {
    MainStatus m(false);
    QString t = "Gesamtgewinne: 12,50 EUR";
    ShowStatus(t, status_id::Locked);
    explain("Durch Anklicken", button("CompareCommand", 6000, 45), 13);
    EXPECT_EQ(m.line(), "Gesamtgewinne: 12,50 EUR");
    ShowDefaultStatus();
    EXPECT_EQ(m.line(), "Gesamtgewinne: 12,50 EUR");
    EXPECT_EQ(core::state().StatusId, status_id::Locked);
    // Only StatusId -1 and a new text replace it.
    core::state().StatusId = status_id::Any;
    explain("Durch Anklicken", button("CompareCommand", 6000, 45), 13);
    EXPECT_EQ(m.line(), "Durch Anklicken");

    ShowDefaultStatus();
    EXPECT_EQ(m.line(), core::state().DefaultStatusText);
    EXPECT_EQ(core::state().StatusId, status_id::Default);
    mainForm().StatusText.caption = "x";
    core::state().StatusId = 5;
    ShowDefaultStatus();  // the default text is still in the line
    EXPECT_EQ(m.line(), "x");
}

TEST(XplainPopUp, ShownAfterTheDelayBelowTheControlThenGone) {
    MainStatus m(true);
    const QString before = m.line();
    state().MouseX = 200;
    const Control c = button("CompareCommand", 6000, 45);
    explain("Durch Anklicken wird der Ziehungs- vergleich gewählt.", c, 13);
    // The status line keeps its text while the pointer rests; F1 takes the button's help.
    EXPECT_EQ(m.line(), before);
    EXPECT_FALSE(mainForm().XPlain.visible);
    EXPECT_EQ(mainForm().ExitCommand.helpContext, 4001);
    // Moving on the same control arms nothing new.
    explain("Durch Anklicken wird der Ziehungs- vergleich gewählt.", c, 13);
    m.tp.timers().advance(999);
    EXPECT_FALSE(mainForm().XPlain.visible);
    m.tp.timers().advance(1);
    const FormControls& f = mainForm();
    ASSERT_TRUE(f.XPlain.visible);
    EXPECT_EQ(f.XPlain.left, 6000 + 200 - f.XPlain.width / 2);
    EXPECT_EQ(f.XPlain.top, 45 + 450);  // just below the button
    EXPECT_EQ(f.XPlainLines, QStringList{"Durch Anklicken wird der Ziehungs- vergleich gewählt."});
    EXPECT_EQ(m.line(), "Durch Anklicken wird der Ziehungsvergleich gewählt.");
    EXPECT_EQ(core::state().StatusId, 1);
    EXPECT_TRUE(core::state().XplainAutoHide);
    // While it is shown the next control arms no pop-up.
    explain("anderer Text", button("PrintCommand", 1000, 45), 12);
    EXPECT_EQ(f.XPlainLines, QStringList{"Durch Anklicken wird der Ziehungs- vergleich gewählt."});

    m.tp.timers().advance(9999);
    EXPECT_TRUE(f.XPlain.visible);
    m.tp.timers().advance(1);
    EXPECT_FALSE(f.XPlain.visible);
    EXPECT_EQ(m.line(), core::state().DefaultStatusText);
}

TEST(XplainPopUp, PlacedAboveWhereItWouldReachTheStatusBar) {
    MainStatus m(true);
    const FormControls& f = mainForm();
    state().MouseX = 100;
    Control panel = button("Panel", 2000, 50);
    panel.commandButton = false;
    panel.height = 300;
    QString t = "Mit Doppel-Click auf den Ländernamen kann das Land geändert werden.";
    ShowXplain(t, panel, -55);  // a negative id shows at once
    ASSERT_TRUE(f.XPlain.visible);
    EXPECT_EQ(f.XPlain.top, static_cast<int32_t>(f.StatusBar.top - 1.1 * f.XPlain.height));
    // Pulled inside the window at the left edge.
    HideXplain();
    Control left = button("StandardCommand", 0, 45);
    t = "Durch Anklicken";
    ShowXplain(t, left, -10);
    EXPECT_EQ(f.XPlain.left, 0);
}

TEST(XplainPopUp, NothingWhileAnOutputWindowIsOpenButTheStatisticsWindowShows) {
    MainStatus m(true);
    outputWindowHooks().CreateOutputWindow = [](int16_t) { return makeOutputWindowControls(); };
    core::state().CommandTitle = "Ziehungsvergleich";
    OpenOutputWindow(QString(), -1, 0);
    FormControls& out = *core::state().OutputForm;
    explain("Durch Anklicken wird die Liste beendet.", button("Arrow", 3000, 60), 30);
    // The text goes straight to the status line, no pop-up is armed.
    EXPECT_FALSE(out.XPlain.visible);
    EXPECT_FALSE(out.XplainTimer && out.XplainTimer->isActive());
    EXPECT_EQ(out.StatusText.caption, "Durch Anklicken wird die Liste beendet.");

    OpenOutputWindow(QString(), 0, -1);
    ASSERT_TRUE(statistics::GraphicsFormLoaded());
    core::state().StatisticsGroup = true;
    state().LastMouseY = 100;
    QString t = "Die Zahl 7 wurde 312 mal gezogen.";
    Control number = button("Vzahl", 1000, 3000);
    ShowXplain(t, number, -40);
    const FormControls& g = *core::state().OutputForm;
    EXPECT_TRUE(g.XPlain.visible);
    // In statistics above the pointer.
    EXPECT_EQ(g.XPlain.top, static_cast<int32_t>(3000 + 100 - 1.1 * g.XPlain.height));
    CloseOutputWindow(-1);
    CloseOutputWindow(0);
}

TEST(XplainPopUp, HiddenKeepsTheIdAndTheDefaultHelp) {
    MainStatus m(true);
    core::state().KeepXplain = true;
    QString t = "Fortschritt";
    ShowXplain(t, button("CompareCommand", 3000, 45), -13);
    HideXplain();
    EXPECT_TRUE(mainForm().XPlain.visible);  // a long run writes into it
    core::state().KeepXplain = false;
    HideXplain();
    EXPECT_FALSE(mainForm().XPlain.visible);
    EXPECT_TRUE(core::state().XplainReady);
    EXPECT_FALSE(core::state().XplainFromTimer);
    // The default text resets the F1 help of a hovered button.
    mainForm().ExitCommand.helpContext = 4001;
    core::state().StatusId = 13;
    core::state().DefaultStatusShown = -1;
    ShowDefaultStatus();
    EXPECT_EQ(mainForm().ExitCommand.helpContext, 0);
    mainForm().ExitCommand.helpContext = 4001;
    core::state().StatusId = 13;
    core::state().DefaultStatusShown = -1;
    ShowDefaultStatus(false);
    EXPECT_EQ(mainForm().ExitCommand.helpContext, 4001);
}

}  // namespace
}  // namespace numaris::shell
