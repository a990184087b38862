#pragma once
// Drives the whole program as a person does: a fresh data folder, the real main window and dialogs on
// the offscreen platform, only mouse clicks and key presses on widgets (QTest), and what the widgets
// show and the files hold read back. No answer comes from a script of the interaction seam.
//
// A modal window runs its own event loop, so what is to be done in it is arranged before the click
// that opens it: `onModal` queues an act for the next modal window whose title matches.
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

class QAbstractButton;
class QWidget;

namespace numaris::shell::ui {
class MainWindow;
}

namespace numaris::journey {

// One installation: the data folder and the program's registry and settings files, all new.
class Install {
  public:
    Install();
    QString dataFolder() const;
    QString path(const QString& name) const;  // a file in the data folder
    QByteArray read(const QString& name) const;

    // Starts the program and runs `steps` once the main window is shown; then ends the program
    // through its close button and returns the program's exit code. Every modal window still up
    // after `seconds` fails the journey and is closed, so a journey never hangs.
    // `beforeStart` queues what is to be done in the windows the start shows before the main window.
    int run(const std::function<void(shell::ui::MainWindow&)>& steps, int seconds = 60,
            const std::function<void()>& beforeStart = {});

  private:
    QTemporaryDir dir_;
};

// The modal windows that came up and were not expected, by title (the watchdog closed them).
QStringList& unexpectedWindows();

// Queues `act` for the next visible modal window whose title contains `title` (any when empty). It
// runs inside that window's event loop; it returns false when the window is not the one wanted yet.
void onModal(const QString& title, std::function<void(QWidget&)> act);
// Queues `act` for a window beside the main window that is not modal (an output window) once `ready`
// holds for it, for instance while it waits at a page.
void onWindow(std::function<bool(QWidget&)> ready, std::function<void(QWidget&)> act);
// `act` serves every modal window that the next queued act does not want and, while no act is
// queued, every other window beside the main window (an output window); it returns false for a
// window it does not know, which is noted and closed. Empty: such windows are unexpected.
void onAnyWindow(std::function<bool(QWidget&)> act);
// Waits (processing events) until every queued act has run; false after `ms`.
bool waitActs(int ms = 5000);
// Waits until `done` holds, processing events; false after `ms`.
bool waitUntil(const std::function<bool()>& done, int ms = 5000);

// The visible button of `w` whose caption (without "&") is `caption`; nullptr when none.
QAbstractButton* button(QWidget& w, const QString& caption);
// A mouse click in the middle of the button of `w` with that caption; fails the test without one.
void click(QWidget& w, const QString& caption);
void click(QWidget* w);
// Key presses on the widget that has the focus in `w` (or `w` itself).
void key(QWidget& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void type(QWidget& w, const QString& text);
void typeText(QWidget* target, const QString& text);
// Chooses a menu item of the main window by mouse: the menu bar's title, then each item down the
// path of captions without "&" ("Einstellungen", "Systemparameter"); "*" is the first shown item,
// and a caption ending with "…" names the item whose text begins so ("6 aus 10  (10 Tipp-Zahlen…").
// An item that the menu does not show fails the journey when `mustExist`; false then.
bool chooseMenu(shell::ui::MainWindow& main, const QStringList& path, bool mustExist = true);

// Clicks the item of a pop-up menu by its caption ("*" the first, "…" at the end as above).
void chooseItem(QWidget& popup, const QString& caption);
// Walks `popup` along the item captions `path` (without "&"), resting on each sub-menu's item until
// it opens, and clicks the last item.
void choosePopupPath(QWidget& popup, const QStringList& path);

// Saves `image` as `name` in the folder NUMARIS_SHOTS names; nothing when it is not set.
void shot(const QImage& image, const char* name);
// The whole screen as a person sees it (all windows), saved the same way; nothing where the
// platform has no screen to grab.
void screenShot(const char* name);

// The texts a window shows: its labels, buttons and line edits, and what its message form drew.
QString shownText(QWidget& w);

// The question that waits beside a listing without blocking it (not modal): the shown top-level
// window, other than the main window, whose text holds `text` and that offers the button `answer`;
// null when none is shown.
QWidget* questionBeside(const QString& text, const QString& answer);

// A VEW system of Lotto am Samstag, the first the game menu offers (the statistics menu then offers
// the performance table).
void chooseVewSystem(shell::ui::MainWindow& main);
// The notices before an analysis (statistics not computed yet) are taken note of with "Ok".
void acceptNotices();
// The output window waits at a page of its listing.
bool waitingAtPage(QWidget& w);
// What the shown boxes of an output window hold, as one picture, taken while the blinking lines
// show (the last blink step drew the visible phase).
QImage pageOf(QWidget& w);

}  // namespace numaris::journey
