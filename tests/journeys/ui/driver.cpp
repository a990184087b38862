/*
 * Runs the real program inside the test process and works its live widgets with simulated mouse
 * and keyboard input. Steps queue acts before the click that opens a window; a 5 ms timer set up
 * by run() hands a matching window to the act at the front of the queue, offers others to a single
 * any-window handler, and closes modal windows that nobody takes. The queue, the count of running
 * acts, their windows and the handler are statics shared by the free functions and the timer, so
 * run() clears out the previous run's acts and handler before it starts the program.
 */
#include "journeys/ui/driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <deque>

#include "app/program.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "printing/grid_marks.h"
#include "runtime/data_paths.h"
#include "shell/state.h"
#include "shell/ui/main_window.h"

namespace numaris::journey {

namespace {

// Waits are in the time a person's machine takes; the sanitizer build runs several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSlowdown = 6;
#else
// Multiplies the limits of waitUntil(), the watch's time limit and its idle time: a wait of 5000
// ms gives up after 30 s when the factor is 6.
constexpr int kSlowdown = 1;
#endif

// Drops each "&" and the outer blanks, so "&Drucken " becomes "Drucken". A wanted caption has to
// be written in that form to match.
QString bare(QString caption) {
    caption.remove(QLatin1Char('&'));
    return caption.trimmed();
}

// A caption as a path names it: whole, or its beginning followed by "…" for an item whose text
// the program makes up at run time (a system's rows and stake).
bool captionMatches(const QString& caption, const QString& wanted) {
    // Only the single character U+2026 marks a beginning; three dots are compared literally.
    // "Drucken…" matches "&Drucken Blankoscheine".
    if (wanted.endsWith(QChar(0x2026))) return bare(caption).startsWith(wanted.chopped(1));
    return bare(caption) == wanted;
}

// An act without `ready` takes a modal window whose title contains `title`, and an empty title
// fits every one. With `ready` set, the title is not looked at.
struct Act {
    QString title;
    std::function<void(QWidget&)> act;
    std::function<bool(QWidget&)> ready;  // a window beside the main window, not modal
};

// Strictly first in, first out: only the front act is compared with the windows, so one whose
// window does not come holds up all those behind it.
std::deque<Act>& acts() {
    static std::deque<Act> q;
    return q;
}

// An act leaves the queue before it runs, so the queue alone cannot tell that work is finished. It
// is a count because an act may open a window that the next act serves meanwhile.
int& runningActs() {
    static int n = 0;
    return n;
}

// The windows that acts are at work in. An act's click may run a handler that processes events
// (the program's DoEvents); the window is the act's then, not one that nobody waits for.
QList<const QWidget*>& actWindows() {
    // The pointers are compared but not followed, so an entry may outlive its window.
    static QList<const QWidget*> l;
    return l;
}

// There is one handler at a time; setting another replaces it.
std::function<bool(QWidget&)>& anyWindow() {
    static std::function<bool(QWidget&)> f;
    return f;
}

// The visible top-level windows but the main window and menus that are not modal.
QWidget* shownWindowBesideMain() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->isModal() || qobject_cast<QMenu*>(w)) continue;
        if (dynamic_cast<shell::ui::MainWindow*>(w)) continue;
        if (w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
        return w;
    }
    return nullptr;
}

// Looks for the modal window the next act wants, every few milliseconds, inside every event loop.
// An act runs from a timer of its own, so that a window it opens can be served in turn.
class ModalWatch : public QObject {
  public:
    // The time counts from here, before the program starts, and covers the whole run, not a single
    // window.
    explicit ModalWatch(int seconds) : limitMs_(seconds * 1000 * kSlowdown) {
        clock_.start();
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }

  private:
    void poll() {
        // A pop-up menu of the program (not one of the main window's named menus) waits like a modal
        // window.
        QWidget* modal = QApplication::activePopupWidget();
        // Named menus are left to chooseMenu(), which walks them itself. Pop-ups that are not
        // menus are passed over too.
        if (modal && (!qobject_cast<QMenu*>(modal) || !modal->objectName().isEmpty())) modal = nullptr;
        if (!modal) modal = QApplication::activeModalWidget();
        if (modal && !modal->isVisible()) modal = nullptr;
        const Act* next = acts().empty() ? nullptr : &acts().front();
        if (modal) {
            // Once the time is up, even a window that an act wants or works in is closed, so that
            // the nested loops unwind and the run can end.
            if (clock_.elapsed() > limitMs_) return giveUp(modal);
            // Asked before the check for windows at work, so a second act with a fitting title can
            // start in a window while the first one there is processing events.
            if (next && !next->ready && modal->windowTitle().contains(next->title)) return run(modal);
            if (actWindows().contains(modal)) return;
            if (anyWindow()) return serve(modal);
            // A modal window nobody is waiting for: noted and closed.
            if (idleSince_ < 0) idleSince_ = clock_.elapsed();
            // The delay leaves a step time to queue its act after the window has come up.
            if (clock_.elapsed() - idleSince_ > 3000 * kSlowdown) {
                giveUp(modal);
                idleSince_ = -1;
            }
            return;
        }
        idleSince_ = -1;
        // Acts for windows beside the main window get their turn only while no modal window is up.
        if (next && next->ready) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !dynamic_cast<shell::ui::MainWindow*>(w) && next->ready(*w))
                    return run(w);
            // The handler is not asked even when no window is ready yet; it might refuse, and so
            // close, the very window the act is waiting for.
            return;
        }
        if (!next && anyWindow())
            if (QWidget* w = shownWindowBesideMain()) serve(w);
    }

    // A window nobody waits for: noted, and taken away even when it refuses to close.
    static void giveUp(QWidget* modal) {
        // Noted first, while the window still shows its texts.
        unexpectedWindows() << modal->windowTitle() + QStringLiteral(": ") + shownText(*modal).simplified();
        ADD_FAILURE() << "unexpected window: " << unexpectedWindows().last().toStdString();
        modal->close();
        // Each step is stronger than the one before: close() can be refused by the window, done()
        // ends a dialog's exec() as rejected, and hide() takes away whatever is left.
        if (auto* d = qobject_cast<QDialog*>(modal); d && d->isVisible()) d->done(QDialog::Rejected);
        if (modal->isVisible()) modal->hide();
    }

    void serve(QWidget* window) {
        // The same window again only after a while: the act may still be at work in it.
        if (window == lastServed_ && clock_.elapsed() - lastServedAt_ < 300) return;
        // A QPointer turns null when its window is destroyed, so a new window at the same address
        // is not taken for the one just served.
        lastServed_ = window;
        lastServedAt_ = clock_.elapsed();
        QPointer<QWidget> w = window;
        QTimer::singleShot(0, [w] {
            // A handler still at work in the window (waiting inside it on a slow machine) is not
            // started on it a second time.
            static QSet<QWidget*> serving;
            if (!w || serving.contains(w.data())) return;
            serving.insert(w.data());
            // The handler may close and delete the window, which empties `w`. The plain pointer
            // still removes the entry; a leftover would shut out a later window at the same
            // address.
            QWidget* const key = w.data();
            // A window that has gone from the screen by now counts as handled.
            const bool handled = !w->isVisible() || anyWindow()(*w);
            serving.remove(key);
            if (w && !handled) giveUp(w);
        });
    }

    void run(QWidget* window) {
        // Taken off the queue now, not when the timer fires, so the next poll cannot start the
        // same act again. The count goes up in the same call, which leaves waitActs() no moment
        // where the act seems finished.
        Act a = std::move(acts().front());
        acts().pop_front();
        idleSince_ = -1;
        ++runningActs();
        actWindows().append(window);
        QPointer<QWidget> w = window;
        QTimer::singleShot(0, [a = std::move(a), w, window] {
            // If the window was destroyed in between, the act is dropped, but the bookkeeping
            // below still has to run or waitActs() would wait in vain.
            if (w) a.act(*w);
            actWindows().removeOne(window);
            --runningActs();
        });
    }

    QTimer timer_;
    QElapsedTimer clock_;
    // Time on clock_ since a modal window has been waiting unclaimed; -1 while there is none.
    qint64 idleSince_ = -1;
    int limitMs_;
    QPointer<QWidget> lastServed_;
    qint64 lastServedAt_ = 0;
};

}  // namespace

QStringList& unexpectedWindows() {
    static QStringList l;
    return l;
}

Install::Install() {
    // The list is shared by the whole process, so windows noted in an earlier test must not count
    // against this one.
    unexpectedWindows().clear();
    QDir().mkpath(dataFolder());
    QDir(dataFolder()).removeRecursively();  // a fresh install: the program creates the folder
}

// The folder lies in a temporary directory that goes with this object, so files have to be read
// while the Install still exists.
QString Install::dataFolder() const {
    return dir_.filePath(QStringLiteral("Numaris"));
}

QString Install::path(const QString& name) const {
    return dataFolder() + QLatin1Char('/') + name;
}

QByteArray Install::read(const QString& name) const {
    QFile f(path(name));
    // A file that cannot be opened reads as empty, just like one without content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int Install::run(const std::function<void(shell::ui::MainWindow&)>& steps, int seconds,
                 const std::function<void()>& beforeStart) {
    app::ProgramOptions options;
    options.dataFolder = dataFolder();
    options.real.registryFile = dir_.filePath(QStringLiteral("config/registry.ini"));
    options.real.settingsFile = dir_.filePath(QStringLiteral("config/numaris.ini"));
    options.real.runtimeFolder = dir_.filePath(QStringLiteral("run"));
    QDir().mkpath(options.real.runtimeFolder);
    acts().clear();
    actWindows().clear();
    anyWindow() = nullptr;
    // Must come after the clearing above, which would throw away the acts it queues, and before
    // the program starts and shows its first windows.
    if (beforeStart) beforeStart();
    ModalWatch watch(seconds);
    QTimer start;
    start.setInterval(5);
    QObject::connect(&start, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* main = dynamic_cast<shell::ui::MainWindow*>(w);
            if (!main || !main->isVisible()) continue;
            // The steps process events themselves; a timer still ticking could start them a second
            // time.
            start.stop();
            // The steps may end the program themselves and destroy the window, so it is checked
            // again before it is closed.
            QPointer<shell::ui::MainWindow> alive = main;
            steps(*main);
            // An act left over means that its window did not appear. It is dropped after being
            // reported, so that it cannot catch a window that comes up during closing.
            EXPECT_TRUE(acts().empty()) << acts().size() << " modal windows did not come";
            acts().clear();
            // The person ends the program: the window's close button.
            if (alive) alive->close();
            // The window may refuse to close; the event loop is then ended directly so that
            // execProgram() returns.
            if (alive && alive->isVisible()) QCoreApplication::quit();
            return;
        }
    });
    start.start();
    // The data folder is a setting of the whole process, so the earlier value is put back for
    // whatever runs next.
    const QString previous = rt::dataFolder();
    const int code = app::execProgram(options);
    rt::setDataFolder(previous);
    return code;
}

void onAnyWindow(std::function<bool(QWidget&)> act) {
    anyWindow() = std::move(act);
}

void onModal(const QString& title, std::function<void(QWidget&)> act) {
    acts().push_back({title, std::move(act), nullptr});
}

void onWindow(std::function<bool(QWidget&)> ready, std::function<void(QWidget&)> act) {
    acts().push_back({QString(), std::move(act), std::move(ready)});
}

bool waitUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    // The condition is tested before the time, so one that already holds succeeds even with a
    // limit of 0.
    while (!done()) {
        if (t.elapsed() > qint64(ms) * kSlowdown) return false;
        // A modal window opened from here runs its own loop inside this call, so the wait can last
        // longer than its limit until that window closes.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::qWait(2);
    }
    return true;
}

bool waitActs(int ms) {
    return waitUntil([] { return acts().empty() && runningActs() == 0; }, ms);
}

QAbstractButton* button(QWidget& w, const QString& caption) {
    // The whole caption has to match, and the first visible hit wins. A disabled button is found
    // as well, though a click on it has no effect.
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
        if (b->isVisible() && bare(b->text()) == caption) return b;
    return nullptr;
}

void click(QWidget* w) {
    if (!w) {
        ADD_FAILURE() << "nothing to click";
        return;
    }
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void click(QWidget& w, const QString& caption) {
    QAbstractButton* b = button(w, caption);
    if (!b) {
        ADD_FAILURE() << "no button \"" << caption.toStdString() << "\" in " << w.windowTitle().toStdString()
                      << ": " << shownText(w).simplified().toStdString();
        return;
    }
    click(b);
}

void key(QWidget& w, int k, Qt::KeyboardModifiers modifiers) {
    // focusWidget() names the child that holds the focus within this window, even while the window
    // is not the active one.
    QWidget* target = w.focusWidget() ? w.focusWidget() : &w;
    QTest::keyClick(target, static_cast<Qt::Key>(k), modifiers);
}

void typeText(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        // "a" (97) is sent as a click of its key; "ä" (228) takes the other branch.
        if (c.unicode() < 128) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            // A letter without a key of its own on the test keyboard (ä, ö, ü, ß) comes as its text.
            QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

void type(QWidget& w, const QString& text) {
    typeText(w.focusWidget() ? w.focusWidget() : &w, text);
}

bool chooseMenu(shell::ui::MainWindow& main, const QStringList& path, bool mustExist) {
    // A menu left open by the step before is closed first, as a person's click elsewhere would.
    while (QWidget* open = QApplication::activePopupWidget()) {
        open->close();
        QCoreApplication::processEvents();
    }
    if (!waitUntil([&main] { return main.isVisible(); }, 3000)) {
        ADD_FAILURE() << "the main window is not shown for " << path.join(" > ").toStdString();
        return false;
    }
    QMenuBar* bar = main.menuBar();
    // `in` is the bar or menu that shows the current level's items; it moves down together with
    // `actions`.
    QWidget* in = bar;
    QList<QAction*> actions = bar->actions();
    for (int i = 0; i < path.size(); ++i) {
        QAction* found = nullptr;
        for (QAction* a : actions)
            if (a->isVisible() && !a->isSeparator() && !found &&
                (captionMatches(a->text(), path[i]) || path[i] == QLatin1String("*")))
                found = a;
        // Open menus are closed before returning, or they would lie over the window during the
        // next step.
        if (!found) {
            if (mustExist)
                ADD_FAILURE() << "no menu item \"" << path.mid(0, i + 1).join(" > ").toStdString() << "\"";
            while (QWidget* open = QApplication::activePopupWidget()) open->close();
            return false;
        }
        const QRect r =
            in == bar ? bar->actionGeometry(found) : static_cast<QMenu*>(in)->actionGeometry(found);
        // Looked up before the click, since a command may rebuild the menus and destroy its own
        // action.
        QMenu* sub = found->menu();
        if (sub && in != bar) {
            // A sub-menu opens when the pointer rests on its item.
            QTest::mouseMove(in, r.center());
            if (!waitUntil([sub] { return sub->isVisible(); }, 300))
                QTest::mouseClick(in, Qt::LeftButton, {}, r.center());
        } else {
            // For a command this returns only when its handler has finished, including the loops
            // of modal windows it opens. Acts for those must be queued beforehand.
            QTest::mouseClick(in, Qt::LeftButton, Qt::NoModifier, r.center());
        }
        if (!sub) {
            // The item ran its command: a longer path named a sub-menu that is not there.
            if (i + 1 < path.size())
                ADD_FAILURE() << "\"" << path.mid(0, i + 1).join(" > ").toStdString()
                              << "\" is a command, not a menu: " << path.join(" > ").toStdString();
            return i + 1 == path.size();
        }
        if (!waitUntil([sub] { return sub->isVisible(); }, 2000)) {
            ADD_FAILURE() << "menu \"" << path.mid(0, i + 1).join(" > ").toStdString() << "\" did not open";
            while (QWidget* open = QApplication::activePopupWidget()) open->close();
            return false;
        }
        in = sub;
        actions = sub->actions();
    }
    // Reached when the path ends on a sub-menu, which stays open; the next call closes it first.
    return true;
}

void chooseItem(QWidget& popup, const QString& caption) {
    auto* menu = qobject_cast<QMenu*>(&popup);
    if (!menu) {
        ADD_FAILURE() << "not a menu: " << popup.windowTitle().toStdString();
        return;
    }
    for (QAction* a : menu->actions())
        if (a->isVisible() && (captionMatches(a->text(), caption) || caption == QLatin1String("*"))) {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
            return;
        }
    // The menu is closed after the failure, because the program may be waiting in its loop for a
    // choice.
    ADD_FAILURE() << "no item \"" << caption.toStdString() << "\" in " << shownText(popup).toStdString();
    menu->close();
}

void choosePopupPath(QWidget& popup, const QStringList& path) {
    auto* menu = qobject_cast<QMenu*>(&popup);
    const auto closeAll = [] {
        while (QWidget* open = QApplication::activePopupWidget()) open->close();
    };
    // A popup that is not a menu skips the loop and is reported at the end. Captions match by
    // their beginning here, without "…", and the first fitting item is taken.
    for (int i = 0; menu && i < path.size(); ++i) {
        QAction* found = nullptr;
        for (QAction* a : menu->actions())
            if (!found && a->isVisible() && !a->isSeparator() && bare(a->text()).startsWith(path[i]))
                found = a;
        if (!found) {
            ADD_FAILURE() << "no item \"" << path.mid(0, i + 1).join(" > ").toStdString() << "\" in "
                          << shownText(*menu).toStdString();
            return closeAll();
        }
        const QPoint at = menu->actionGeometry(found).center();
        QMenu* sub = found->menu();
        if (!sub) {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
            return;
        }
        QTest::mouseMove(menu, at);
        if (!waitUntil([sub] { return sub->isVisible(); }, 300))
            QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        if (!waitUntil([sub] { return sub->isVisible(); }, 2000)) {
            ADD_FAILURE() << "menu \"" << path.mid(0, i + 1).join(" > ").toStdString() << "\" did not open";
            return closeAll();
        }
        menu = sub;
    }
    if (!menu) ADD_FAILURE() << "not a menu: " << popup.windowTitle().toStdString();
}

void shot(const QImage& image, const char* name) {
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        image.save(QString::fromLocal8Bit(to) + QLatin1Char('/') + QString::fromLatin1(name));
}

void screenShot(const char* name) {
    // Checked first, so that the screen is not grabbed for a picture nobody keeps.
    if (qgetenv("NUMARIS_SHOTS").isEmpty()) return;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QImage image = screen->grabWindow(0).toImage();
    if (!image.isNull()) shot(image, name);
}

QWidget* questionBeside(const QString& text, const QString& answer) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || top->isModal() || qobject_cast<shell::ui::MainWindow*>(top)) continue;
        // Both must hold, as a listing could contain the text without offering the answer.
        if (shownText(*top).contains(text) && button(*top, answer)) return top;
    }
    return nullptr;
}

QString shownText(QWidget& w) {
    QStringList parts;
    if (auto* menu = qobject_cast<QMenu*>(&w))
        for (QAction* a : menu->actions())
            if (a->isVisible()) parts << QLatin1Char('<') + bare(a->text()) + QLatin1Char('>');
    // A message window draws its lines itself, from the form of the topmost level.
    if (w.objectName() == QLatin1String("MessageForm"))
        if (core::MessageForm* form = core::topMessageForm())
            for (const core::MessageForm::DrawnLine& l : form->drawn) parts << l.text;
    // Texts are gathered by kind of widget, not by position, one per line, with buttons as "[Ok]"
    // and menu items in angle brackets. A search for words that span two widgets therefore finds
    // nothing. Empty labels are left out, while an empty line edit gives an empty line.
    for (QLabel* l : w.findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty()) parts << l->text();
    for (QLineEdit* e : w.findChildren<QLineEdit*>())
        if (e->isVisible()) parts << e->text();
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
        if (b->isVisible()) parts << QLatin1Char('[') + bare(b->text()) + QLatin1Char(']');
    return parts.join(QLatin1Char('\n'));
}

void chooseVewSystem(shell::ui::MainWindow& main) {
    // The empty title lets this act take the first modal window or unnamed pop-up menu that
    // appears; chooseItem() fails the test if it is not a menu.
    onModal(QString(), [](QWidget& popup) { chooseItem(popup, QStringLiteral("*")); });
    chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                      QStringLiteral("System VEW"), QStringLiteral("*")});
    EXPECT_TRUE(waitActs());
}

void acceptNotices() {
    onAnyWindow([](QWidget& w) {
        if (!w.isModal()) return true;  // the output window at work, the print job's note
        // Returning false has the window noted as unexpected and closed, so a different message
        // still fails the journey.
        if (w.windowTitle() != QLatin1String("HINWEIS") || !button(w, QStringLiteral("Ok"))) return false;
        click(w, QStringLiteral("Ok"));
        return true;
    });
}

bool waitingAtPage(QWidget& w) {
    // WaitActive belongs to the program's state, not to a window, so the box and the visible
    // button tie the wait to this one.
    return w.findChild<QWidget*>(QStringLiteral("OutputBox0")) && core::state().WaitActive &&
           button(w, QStringLiteral("Weiter"));
}

QImage pageOf(QWidget& w) {
    // One blink step is made by hand when the phase is set, so the picture does not depend on when
    // the last step fell.
    if (core::state().BlinkPhase) printing::BlinkHitMarks();
    QImage page;
    for (QWidget* box : w.findChildren<QWidget*>()) {
        if (!box->objectName().startsWith(QLatin1String("OutputBox")) || !box->isVisible()) continue;
        const QImage part = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The picture has the window's size and starts white, so a box at (10, 40) is drawn at
        // (10, 40) and the gaps stay white. With no box shown, the result is a null image.
        if (page.isNull()) page = QImage(w.size(), QImage::Format_RGB32), page.fill(Qt::white);
        QPainter(&page).drawImage(box->mapTo(&w, QPoint(0, 0)), part);
    }
    return page;
}

}  // namespace numaris::journey
