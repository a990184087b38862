// The real output window offscreen over its model, and the pop-up over the main window's tool bar.
// With NUMARIS_SCREENSHOT=<file.png> (as for the main window's smoke test) the windows are saved
// beside it as <file>-output-window.png and <file>-xplain.png.
#include "shell/ui/output_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>

#include "core/standin_log.h"
#include "core/state.h"
#include "platform/qt/screen_surface.h"
#include "platform/qt/standard.h"
#include "platform/surface_metrics.h"
#include "shell/headline.h"
#include "shell/output_boxes.h"
#include "shell/output_device.h"
#include "shell/output_levels.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "shell/ui/dialog_place.h"
#include "shell/ui/main_window.h"
#include "support/test_platform.h"

namespace numaris::shell {
namespace {

// The model keeps its forms and boxes in twips while Qt reports pixels, so expected widget
// positions and sizes pass through this conversion before they are compared.
int px(double twips) {
    return platform::twipsToPixels(twips);
}

void saveShot(QWidget* w, const char* suffix) {
    if (!qEnvironmentVariableIsSet("NUMARIS_SCREENSHOT")) return;
    QString path = qEnvironmentVariable("NUMARIS_SCREENSHOT");
    if (path.endsWith(".png")) path.chop(4);
    path += QString::fromLatin1(suffix) + ".png";
    EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
}

void germanTicket() {
    core::State& c = core::state();
    c.CountryName = "Bayern";
    c.TicketNumberText = " 7";
    c.TitleLine = "Lotto am Samstag (Normalspiel)";
    // Holds a single "&", which the head line test expects back from the label unchanged, neither
    // swallowed nor doubled.
    core::state().TicketAddressLine = "Müller & Söhne, Hauptstraße 1, 80331 München";
    // The pop-up test expects the status line to return to this text once the explanation has
    // gone.
    core::state().DefaultStatusText = "Bitte wählen Sie eine Funktion aus dem Menü oder der Symbolleiste.";
}

// Prints into the output box opened last. Nothing here steps the row, so moving down from one text
// to the next is left to PrintLine.
void printLines(const QStringList& lines) {
    int16_t line = 0;
    for (const QString& t : lines) PrintLine(line, 0, t);
}

TEST(OutputWindowView, HeadLineTicketPanelsTwoBoxesAndStatusBar) {
    test::TestPlatform tp;
    germanTicket();
    // Has to run before OpenOutputWindow, because the opened form then carries a ui::OutputWindow
    // as its view and the static_cast below counts on that type.
    ui::installOutputWindows();
    core::state().TicketHeadVisible = true;
    core::state().CommandTitle = "Ziehungsvergleich";
    OpenOutputWindow(QString(), -1, 0);

    FormControls& f = *core::state().OutputForm;
    // The cast is unchecked, and the assertion after it catches a missing view but not one of
    // another type. The pointer is borrowed from the form and is still used after the level is
    // closed, which works because closing hides the window and keeps the object.
    auto* w = static_cast<ui::OutputWindow*>(f.view.get());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Ziehungsvergleich");
    EXPECT_EQ(w->size(), QSize(px(9600), px(7200)));

    // The head line: the command's title under the ticket panels.
    ScreenLineRecord& head = state().ScreenLineBuffer[0];
    // DrawOutputLine(0, ...) draws record 0 of the buffer, so text and position must be in place
    // before the call. Y starts at HeadLineHeight to leave the ticket panels their room.
    head.Text = "Ziehungsvergleich  Woche 52/2026";
    head.X = 135;
    head.Y = static_cast<int16_t>(state().HeadLineHeight);
    DrawOutputLine(0, false, false);
    EXPECT_TRUE(w->headLine()->isVisible());
    auto* name = w->findChild<QLabel*>("ScheinName");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ(name->text(), "Müller & Söhne, Hauptstraße 1, 80331 München");  // one "&"
    EXPECT_EQ(w->findChild<QLabel*>("ScheinNummer")->text(), " 7");

    // Lines in two boxes, the second in the focus colours.
    core::state().OutputBoxIndex = 1;
    int16_t lines = 3;
    NewOutputBox(lines, false, false, 0);
    printLines({"Schein  7   Woche 52/2026", " 3  12  19  27  33  41   Treffer: 2",
                " 5  14  22  30  38  49   Treffer: 1"});
    // OutputBoxIndex selects the box that NewOutputBox opens, so it is switched first. The line
    // count is set anew for each box as well: three lines in the first, two in the second.
    core::state().OutputBoxIndex = 2;
    lines = 2;
    NewOutputBox(lines, true, false, 1);
    printLines(
        {"Gewinnklasse 6 (3 Richtige):  1 x   12,80 EUR", "Summe der Gewinne:               12,80 EUR"});
    for (int i : {1, 2}) {
        ui::BoxView* v = w->box(i);
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->isVisible()) << i;
        const PictureBox& b = *f.boxAt(i);
        // The view must follow the model's box exactly, with each of the four twips values
        // converted on its own.
        EXPECT_EQ(v->geometry(), QRect(px(b.left), px(b.top), px(b.width), px(b.height))) << i;
    }
    // The boxes are stacked without gap or overlap: a first box at y 40 with height 60 puts the
    // second at y 100.
    EXPECT_EQ(w->box(2)->y(), w->box(1)->y() + w->box(1)->height());

    QString text = "Durch Anklicken wird die Liste beendet.";
    ShowStatus(text, 0);
    ShowCountryInStatus();
    EXPECT_EQ(w->statusText()->text(), "Durch Anklicken wird die Liste beendet.");
    EXPECT_EQ(w->statusPanel(2)->text(), "Bayern");
    EXPECT_EQ(w->statusPanel(3)->text(), "10:00");
    EXPECT_GT(w->statusText()->y(), w->box(2)->y());
    QApplication::processEvents();
    saveShot(w, "-output-window");

    // The level's end hides the window; the next command shows the same one again.
    CloseOutputWindow(0);
    EXPECT_FALSE(w->isVisible());
    OpenOutputWindow(QString(), -1, 0);
    // The same pointer proves that the window was reused and not built again.
    EXPECT_EQ(core::state().OutputForm->view.get(), w);
    EXPECT_TRUE(w->isVisible());
    // Its boxes come back blank, not with the lines of the command before.
    core::state().OutputBoxIndex = 1;
    lines = 3;
    NewOutputBox(lines, false, false, 0);
    // Flushed before the image is read, so that drawing still pending would show up in the count.
    w->box(1)->surface()->flush();
    const QImage again = w->box(1)->surface()->image();
    // Counts the pixels that differ from the top left one, each comparison adding 0 or 1. Zero
    // therefore means one uniform colour, whichever it is, and a single leftover character would
    // make the count positive.
    int marked = 0;
    for (int y = 0; y < again.height(); ++y)
        for (int x = 0; x < again.width(); ++x) marked += again.pixel(x, y) != again.pixel(0, 0);
    EXPECT_EQ(marked, 0);
    CloseOutputWindow(0);
}

TEST(OutputWindowView, ArrowBoxOfAPageWait) {
    test::TestPlatform tp;
    ui::installOutputWindows();
    core::state().CommandTitle = "Spielscheinliste";
    OpenOutputWindow(QString(), -1, 0);
    auto* w = static_cast<ui::OutputWindow*>(core::state().OutputForm->view.get());
    // Laid out directly, without starting a wait, so the click further down meets no running wait.
    LayoutArrowBox();
    EXPECT_TRUE(w->arrowBox()->isVisible());
    EXPECT_EQ(w->arrow(5)->text(), "&Beenden");
    EXPECT_EQ(w->arrow(6)->text(), "&Weiter");
    EXPECT_TRUE(w->arrow(6)->isVisible());
    EXPECT_FALSE(w->arrow(0)->isVisible());
    // QRect::right() is the last pixel inside, left + width - 1, hence the + 1: a box at x 540
    // with width 100 has right() 639 and ends flush with a window 640 wide.
    EXPECT_EQ(w->arrowBox()->geometry().right() + 1, w->width());
    w->arrow(5)->click();
    // "Beenden" outside a wait is a break request.
    EXPECT_EQ(core::state().PendingKeyCode, 27);
    EXPECT_EQ(core::state().BreakFlag, -1);
    CloseOutputWindow(0);
}

// A click on an arrow-box button gives it the focus before its press: that is no keyboard move
// between the buttons, so the wait goes on and the click itself counts ("Beenden" at once).
TEST(OutputWindowView, AClickOnAnArrowButtonIsNoFocusMove) {
    test::TestPlatform tp;
    ui::installOutputWindows();
    core::state().CommandTitle = "Spielscheinliste";
    OpenOutputWindow(QString(), -1, 0);
    auto* w = static_cast<ui::OutputWindow*>(core::state().OutputForm->view.get());
    LayoutArrowBox();
    for (const Qt::FocusReason reason : {Qt::MouseFocusReason, Qt::TabFocusReason}) {
        SCOPED_TRACE(reason);
        // Each pass sets the whole running wait up again, because the event of the pass before has
        // changed part of it. Starting from button 6 makes the move to 5 visible.
        state().FocusedArrow = 6;
        state().WaitStarting = false;
        core::state().ControlsUpdating = false;
        core::state().WaitActive = true;
        core::state().ContinueFlag = -1;
        state().CtrlKeyHeld = true;  // a key reaching the wait clears it
        QFocusEvent focus(QEvent::FocusIn, reason);
        // Sent straight to the button, so the test depends neither on the window being active nor
        // on where the real focus is.
        QApplication::sendEvent(w->arrow(5), &focus);
        EXPECT_EQ(state().FocusedArrow, 5);
        // The focus index moves in both passes, but only the Tab pass may reach the wait as a key:
        // after the mouse reason the flag is still true, after the Tab reason it is false.
        EXPECT_EQ(state().CtrlKeyHeld, reason == Qt::MouseFocusReason) << "no key from a click";
    }
    // These flags are global, so they are put back by hand, and before closing, so that the level
    // does not end with a wait still marked as active.
    core::state().WaitActive = false;
    state().CtrlKeyHeld = false;
    CloseOutputWindow(0);
}

TEST(MainWindowXplain, PopUpOverTheToolBarAfterTheDelay) {
    test::TestPlatform tp;
    germanTicket();
    core::state().MenuHelp = true;
    auto mw = ui::createMainWindow();
    mw->show();
    mw->activateWindow();
    QApplication::processEvents();
    // Set only after the window's first events have run, so that showing and activating it cannot
    // overwrite them.
    core::state().XplainReady = true;
    core::state().StatusId = status_id::Any;

    QToolButton* compare = mw->toolButton(ToolButton::Compare);
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), compare->mapToGlobal(QPointF(10, 10)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // The move records the hovered control and its help number at once, while the box itself waits
    // for the timer.
    QApplication::sendEvent(compare, &move);
    EXPECT_EQ(state().XplainControl.name, "CompareCommand");
    // F1 now opens the help of the hovered button.
    EXPECT_EQ(mainForm().ExitCommand.helpContext, 4001);
    EXPECT_FALSE(mw->xplainBox()->isVisible());

    // Time passes only through advance(), so the delay costs no real waiting and the box cannot
    // appear early.
    tp.timers().advance(1000);
    QTextEdit* box = mw->xplainBox();
    EXPECT_TRUE(mainForm().XPlain.visible);
    EXPECT_TRUE(box->isVisible());
    QApplication::processEvents();
    // Asked again after the queued events, which the box must survive. It is fatal here because
    // the checks that follow read the shown box.
    ASSERT_TRUE(box->isVisible());
    EXPECT_TRUE(box->toPlainText().contains("Ziehungsvergleich"));
    EXPECT_EQ(box->y(), px(MainWindowController::kButtonTop + MainWindowController::kButtonSize));
    EXPECT_EQ(mw->statusLine()->text(), box->toPlainText());
    saveShot(mw.get(), "-xplain");

    tp.timers().advance(10000);
    QApplication::processEvents();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(mw->statusLine()->text(), core::state().DefaultStatusText);
}

TEST(OutputWindowView, TheFirstLevelCoversTheMainWindowWhichKeepsItsPlace) {
    test::TestPlatform tp;
    ui::installOutputWindows();
    auto main = ui::createMainWindow();
    main->show();
    main->move(140, 110);
    QApplication::processEvents();
    // Read back instead of assuming 140, 110, since the platform may settle the window elsewhere.
    const QPoint place = main->pos();
    core::state().CommandTitle = "Spielscheine listen";
    OpenOutputWindow(QString(), -1, 0);
    auto* w = static_cast<ui::OutputWindow*>(core::state().OutputForm->view.get());
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    // Over the main window, which is hidden beneath it even before anything activates the window.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->pos(), place);
    EXPECT_FALSE(main->isVisible());
    // A fixed size: the window offers no resizing or maximising.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    CloseOutputWindow(0);
    QApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->pos(), place);
}

TEST(OutputWindowView, TheScreenIsTheRoomAWindowsClientAreaHas) {
    // No window the program sizes to the screen is larger than the room it has on it.
    const platform::qt::HostSystemInfo info;
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // Compared in twips, which avoids rounding the reported size. With a room 800 pixels high, the
    // reported height must lie above 740 and below 800 pixels; the width has only the upper limit.
    EXPECT_LT(info.screenWidthTwips(), room.width() * platform::TwipsPerPixel);
    EXPECT_LT(info.screenHeightTwips(), room.height() * platform::TwipsPerPixel);
    EXPECT_GT(info.screenHeightTwips(), (room.height() - 60) * platform::TwipsPerPixel);
}

TEST(PlaceDialogView, ADialogStandsInTheBandOfTheOutputWindow) {
    test::TestPlatform tp;
    ui::installOutputWindows();
    core::state().CommandTitle = "Ziehungsvergleich";
    OpenOutputWindow(QString(), -1, 0);
    const FormControls& f = *core::state().OutputForm;
    QWidget dialog(nullptr, Qt::Dialog);
    dialog.resize(200, 120);
    ui::placeDialog(&dialog);
    int32_t x = 0, y = 0;
    // Asks the model for the same frame size in twips and expects the widget at that spot. This
    // shows that the view follows the model's calculation, and the check against the form's top
    // tests the result independently. Frame size and pos() both include the window frame, so they
    // match.
    PlaceDialog(dialog.frameGeometry().width() * platform::TwipsPerPixel,
                dialog.frameGeometry().height() * platform::TwipsPerPixel, x, y);
    EXPECT_EQ(dialog.pos(), QPoint(px(x), px(y)));
    EXPECT_GT(dialog.y(), px(f.top));
    CloseOutputWindow(0);
}

}  // namespace
}  // namespace numaris::shell
