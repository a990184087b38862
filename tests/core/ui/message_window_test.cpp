/*
 * Puts questions, errors and notes through core::ShowMessage into real message windows and reads
 * the answer from the shared state. For a modal message the callback is armed first, because
 * ShowMessage returns only once the window is answered; a non-modal one returns at once and stays
 * on the message stack until CloseMessage. In the flags, -1 means set and 0 means not set.
 */
#include "core/ui/message_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/messagebox.h"
#include "core/state.h"
#include "platform/qt/qt_interaction.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "support/ui/modal.h"

using namespace numaris;
using core::MessageWindow;
using core::state;

namespace {

// The real interaction with the message window registered, in place of the scripted one.
struct RealMessages {
    // The member qt is already built when this body runs, so it can be registered and handed to
    // the platform here.
    explicit RealMessages(test::TestPlatform& tp) {
        core::registerMessageWindow(qt);
        tp.platform().interaction = &qt;
    }
    // The body runs before qt is destroyed, so windows waiting for a deferred delete go while
    // their interaction still exists. Declare this object after the platform, so that it is also
    // destroyed first.
    ~RealMessages() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    platform::qt::QtInteraction qt;
};

// Runs `act` on the modal message window once it is up; gives up (closing it) after two seconds so
// that a test never waits for a person.
void whenModalShown(std::function<void(MessageWindow&)> act, int tries = 200) {
    test::whenModalShownAs<MessageWindow>(std::move(act), tries);
}

// Sends only the press, straight to the widget and without the event queue; the handler has run
// when this returns.
void sendKey(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
             const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
}

}  // namespace

TEST(MessageWindow, ModalQuestionShowsItsButtonsAndAnswersByClick) {
    test::TestPlatform tp;
    RealMessages real(tp);
    state().MessageLines[1] = "Trotzdem löschen?";
    QStringList captions;
    QString title;
    bool noDefault = false;
    whenModalShown([&](MessageWindow& w) {
        title = w.windowTitle();
        for (int i = 0; i < 5; ++i) {
            if (w.button(i)->isVisible()) captions << w.button(i)->text();
        }
        // Focus and default are separate properties in Qt, so both are checked: Enter and the
        // keyboard focus must agree on "&Nein".
        noDefault = w.focusWidget() == w.button(1) && w.button(1)->isDefault();
        w.button(0)->click();
    });
    // The last argument, -1, makes the message modal; the notes further down pass 0.
    core::ShowMessage(-1, 1, "HINWEIS", -1, 1, -1);
    EXPECT_EQ(title, "HINWEIS");
    EXPECT_EQ(captions, (QStringList{"&Ja", "&Nein", "&Abbrechen"}));
    EXPECT_TRUE(noDefault);  // "&Nein" holds the focus without DefaultAnswerKey "J"
    EXPECT_EQ(state().AnswerFlag, -1);
    EXPECT_EQ(state().ContinueFlag, -1);
    // -1 is the empty stack; a single open message has level 0.
    EXPECT_EQ(state().MessageStackTop, -1);
}

TEST(MessageWindow, EnterEscAndAccessKeys) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        int16_t printJob;
        // Esc clears ContinueFlag in both of its cases, but sets AbortRequested with a print job
        // open and BreakFlag without one.
        int16_t answer, cont, abort, brk;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, "", 0, 0, -1, 0, 0},   // "&Nein"
        {Qt::Key_Escape, Qt::NoModifier, "", -1, 0, 0, -1, 0},  // "&Abbrechen" in a print job
        {Qt::Key_Escape, Qt::NoModifier, "", 0, 0, 0, 0, -1},   // and outside one
        {Qt::Key_J, Qt::AltModifier, "j", 0, -1, -1, 0, 0},     // Alt+J
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        RealMessages real(tp);
        core::state().PrintJobOpen = c.printJob;
        state().MessageLines[1] = "Weiter?";
        whenModalShown([&](MessageWindow& w) {
            // No widget has the focus if the window was not activated; the key then goes to the
            // window itself.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
            sendKey(target, c.key, c.mods, c.text);
            // An access key goes through Qt's mnemonic, which clicks a moment later.
            QElapsedTimer waited;
            waited.start();
            while (w.isVisible() && waited.elapsed() < 2000)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            // A key that had no effect would leave ShowMessage waiting, so the failure is noted
            // and the window closed by a click.
            if (w.isVisible()) {
                ADD_FAILURE() << "key " << c.key << " did not answer";
                w.button(0)->click();
            }
        });
        core::ShowMessage(-1, 1, "HINWEIS", -1, 1, -1);
        EXPECT_EQ(state().AnswerFlag, c.answer) << c.key;
        EXPECT_EQ(state().ContinueFlag, c.cont) << c.key;
        EXPECT_EQ(state().AbortRequested, c.abort) << c.key;
        EXPECT_EQ(state().BreakFlag, c.brk) << c.key;
    }
}

// What a person does on the question, with the mouse or the keyboard: every way answers. "&Nein" is
// the default; Tab moves the focus on and Enter presses the focused button.
TEST(MessageWindow, MouseTabAndEnterAnswerAsAPersonUsesThem) {
    enum class Do { Click, TabEnter, Enter };
    struct Case {
        const char* name;
        Do how;
        // -1 in the keyboard cases, where it is not read.
        int button;  // the button clicked
        int16_t answer, cont;
    };
    const Case cases[] = {
        {"click Ja", Do::Click, 0, -1, -1},      {"click Nein", Do::Click, 1, 0, -1},
        {"click Abbrechen", Do::Click, 2, 0, 0}, {"Enter", Do::Enter, -1, 0, -1},
        {"Tab, Enter", Do::TabEnter, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestPlatform tp;
        RealMessages real(tp);
        state().MessageLines[1] = "Neu anlegen?";
        whenModalShown([&](MessageWindow& w) {
            if (c.how == Do::Click) {
                QTest::mouseClick(w.button(c.button), Qt::LeftButton);
            } else {
                if (c.how == Do::TabEnter) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                // The focus widget is asked for again, since Tab has just moved it.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            if (w.isVisible()) {
                ADD_FAILURE() << "no answer";
                w.button(0)->click();
            }
        });
        core::ShowMessage(-1, 1, "HINWEIS", -1, 1, -1);
        EXPECT_EQ(state().AnswerFlag, c.answer);
        EXPECT_EQ(state().ContinueFlag, c.cont);
    }
}

TEST(MessageWindow, ErrorDrawnInItsColoursWithExtraButtons) {
    test::TestPlatform tp;
    RealMessages real(tp);
    state().MessageLines[1] = "Druckerfehler";
    // "@@" separates the captions of two extra buttons, and "&" marks the access key within each.
    state().ExtraButtonCaption = "&Löschen@@Spiele an&zeigen";
    QColor corner;
    bool textDrawn = false;
    whenModalShown([&](MessageWindow& w) {
        const QImage img = w.grab().toImage();
        corner = img.pixelColor(1, 1);
        for (int y = 0; y < img.height() && !textDrawn; ++y) {
            for (int x = 0; x < img.width(); ++x) {
                // Looks for exact yellow. Smoothed edges of letters are blended with the red, so
                // only a fully covered pixel matches.
                if (img.pixelColor(x, y) == QColor(255, 255, 0)) {
                    textDrawn = true;
                    // Leaves the inner loop only; the outer one ends through its own textDrawn
                    // condition.
                    break;
                }
            }
        }
        w.button(4)->click();
    });
    core::ShowMessage(-1, 1, "FEHLER", -1, 2, -1);
    EXPECT_EQ(corner, QColor(255, 0, 0));
    EXPECT_TRUE(textDrawn);
    // The second extra button answers with -2 here, and the ordinary answer stays 0.
    EXPECT_EQ(state().ExtraAnswer, -2);
    EXPECT_EQ(state().AnswerFlag, 0);
}

TEST(MessageWindow, NonModalStaysUntilClosedAndCarriesANestedQuestion) {
    test::TestPlatform tp;
    RealMessages real(tp);
    state().MessageLines[1] = "Ergebnis der Woche";
    core::ShowMessage(-1, 1, "Ziehungsvergleich", -1, 2, 0);
    core::MessageForm* note = core::topMessageForm();
    ASSERT_NE(note, nullptr);
    // Kept because the note is looked up again after its message has been closed.
    const int id = note->noteId;
    // A QPointer turns null when its window is deleted, which lets the end of the test tell hidden
    // from deleted.
    QPointer<MessageWindow> w = qobject_cast<MessageWindow*>(real.qt.note(id));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Ziehungsvergleich");

    // A question on the next level, answered in its own window.
    state().MessageLines[1] = "Abbrechen?";
    whenModalShown([&](MessageWindow& q) {
        // The question must open a window of its own, not reuse the note's.
        EXPECT_NE(&q, w.data());
        q.button(2)->click();
    });
    core::ShowMessage(-1, 1, "HINWEIS", -1, 2, -1);
    EXPECT_EQ(state().ContinueFlag, 0);
    // The question has left the stack and the note is back on top at level 0.
    EXPECT_EQ(state().MessageStackTop, 0);
    EXPECT_TRUE(w->isVisible());

    // A click on the note answers but leaves it up.
    w->button(0)->click();
    EXPECT_EQ(state().AnswerFlag, -1);
    EXPECT_TRUE(w->isVisible());

    core::CloseMessage();
    // The interaction drops the note at once, while the window object is only hidden and still
    // exists.
    EXPECT_EQ(real.qt.note(id), nullptr);
    ASSERT_FALSE(w.isNull());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(state().MessageStackTop, -1);
}

TEST(MessageWindow, AShownMessageIsNotRepaintedOverAndOver) {
    test::TestPlatform tp;
    RealMessages real(tp);
    state().MessageLines[1] = "Suche eigene Systeme...";
    core::ShowMessage(-1, 1, "Systeme", -1, 3, 0);
    QWidget* w = real.qt.note(core::topMessageForm()->noteId);
    ASSERT_NE(w, nullptr);

    // Counts the paint events and returns false, so that they still reach the window.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    w->installEventFilter(&counter);
    // Asks for one repaint. A few more are tolerated, but a paint that asked for the next would go
    // far past three in 200 ms.
    w->update();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 200) QApplication::processEvents(QEventLoop::AllEvents, 10);
    // Drawing the lines inside a paint must not ask for the next paint: the window would spin.
    EXPECT_GE(counter.paints, 1);
    EXPECT_LE(counter.paints, 3);
    w->removeEventFilter(&counter);
    core::CloseMessage();
}
