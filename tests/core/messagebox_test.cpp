/*
 * Drives core::ShowMessage and its message windows: colours, buttons, position, size, drawing,
 * nesting and the flags an answer leaves. The caller puts text into MessageLines from index 1 and
 * sets one-time captions or defaults in the shared state; ShowMessage then lays out a MessageForm
 * and puts it on a stack. A modal message waits for the Reply of a handler registered beforehand,
 * while a non-modal one stays shown until CloseMessage takes it off. Results come back as flags in
 * the shared state, with -1 for yes and 0 for no.
 */
#include "core/messagebox.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFileInfo>

#include "core/catalogue.h"
#include "core/entry_field.h"
#include "core/state.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "support/test_platform.h"

using namespace numaris;
using core::input;
using core::MessageForm;
using core::state;
using platform::Prompt;
using platform::PromptKind;
using platform::Reply;

namespace {

constexpr int kLine = 224;  // line height of the 9.75-point window font
constexpr int kLineTop = 325;

// Fixed metrics: no installed font, so widths are 0.55 em per character.
void useFixedMetric(test::TestPlatform& tp) {
    tp.fonts().setFamilies({});
}

// Fills MessageLines from index 1, the first line shown. Entries beyond the list keep their old
// text, so the count passed to ShowMessage limits what appears.
void setLines(std::initializer_list<QString> lines) {
    int i = 1;
    for (const QString& l : lines) state().MessageLines[i++] = l;
}

// Stands in for a loaded output window; without MainFormLoaded the message is placed on a fixed
// area of the screen instead.
void mainWindowAt(int top, int height, int width = 9000, int left = 0) {
    core::state().MainFormLoaded = true;
    core::state().OutputFormTop = top;
    core::state().OutputFormHeight = height;
    core::state().OutputFormWidth = width;
    core::state().OutputFormLeft = left;
}

MessageForm* formOf(const Prompt& p) {
    return std::any_cast<MessageForm*>(p.context);
}

// Shows a non-modal message and returns its window, still shown.
MessageForm& showNote(int16_t position, int16_t count, const QString& title, int16_t buttonSet = 2,
                      int16_t centre = -1) {
    // The final 0 makes the message non-modal, so no handler is needed and the call returns with
    // the window on top of the stack.
    core::ShowMessage(position, count, title, centre, buttonSet, 0);
    return *core::topMessageForm();
}

}  // namespace

TEST(MessageBox, ErrorTitleAloneGetsTheHighlightColours) {
    struct Case {
        QString title;
        bool error;
    };
    // The title has to equal FEHLER exactly: another case or a trailing blank gives the ordinary
    // colours.
    const Case cases[] = {
        {"FEHLER", true}, {"Fehler", false}, {"HINWEIS", false}, {"FEHLER ", false}, {"", false}};
    for (const Case& c : cases) {
        test::TestPlatform tp;
        setLines({"Text"});
        MessageForm& f = showNote(-1, 1, c.title);
        if (c.error) {
            EXPECT_EQ(f.backColor, QColor(255, 0, 0)) << c.title.toStdString();
            EXPECT_EQ(f.foreColor, QColor(255, 255, 0)) << c.title.toStdString();
        } else {
            EXPECT_EQ(f.backColor, QColor(0, 255, 255)) << c.title.toStdString();
            EXPECT_EQ(f.foreColor, QColor(0, 0, 0)) << c.title.toStdString();
        }
        EXPECT_EQ(f.caption, c.title);
        EXPECT_EQ(state().LastMessageTitle, c.title);
        core::CloseMessage();
    }
}

TEST(MessageBox, ColoursFollowTheColourSettings) {
    test::TestPlatform tp;
    state().FocusBackColor = 0xFF0000;  // &HBBGGRR: blue
    state().FocusForeColor = 0xFFFFFF;
    state().InputTextColor = 0x0000FF;  // red
    setLines({"Text"});
    MessageForm& error = showNote(-1, 1, "FEHLER");
    // The stored value has blue in its high byte, so 0xFF0000 reaches QColor as (0, 0, 255) and
    // 0x0000FF as (255, 0, 0).
    EXPECT_EQ(error.backColor, QColor(0, 0, 255));
    EXPECT_EQ(error.foreColor, QColor(255, 255, 255));
    core::CloseMessage();
    MessageForm& note = showNote(-1, 1, "HINWEIS");
    EXPECT_EQ(note.foreColor, QColor(255, 0, 0));
    core::CloseMessage();
}

TEST(MessageBox, ButtonSetsCaptionsAndDefaults) {
    struct Case {
        int16_t set;
        QString defaultKey;
        QStringList buttons;
        int defaultButton;  // index into buttons
    };
    // Set 1 falls back to Nein unless DefaultAnswerKey is a capital J; a small j does not count.
    // The default is an index into the buttons shown, so it is 0 for the sets with a lone
    // Abbrechen.
    const Case cases[] = {
        {0, "", {"&Abbrechen"}, 0},
        {1, "", {"&Ja", "&Nein", "&Abbrechen"}, 1},
        {1, "J", {"&Ja", "&Nein", "&Abbrechen"}, 0},
        {1, "j", {"&Ja", "&Nein", "&Abbrechen"}, 1},
        {2, "", {"&Ok", "&Abbrechen"}, 0},
        {3, "", {"&Abbrechen"}, 0},
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        setLines({"Frage?"});
        state().DefaultAnswerKey = c.defaultKey;
        Prompt seen;
        tp.interaction().expect(PromptKind::Message, [&](const Prompt& p) {
            seen = p;
            return Reply{1, {}, false};
        });
        // The last argument -1 makes the message modal: the call returns once the handler has
        // replied.
        core::ShowMessage(-1, 1, "HINWEIS", -1, c.set, -1);
        EXPECT_EQ(seen.buttons, c.buttons) << c.set;
        EXPECT_EQ(seen.defaultButton, c.defaultButton) << c.set << c.defaultKey.toStdString();
        EXPECT_EQ(seen.lines, QStringList{"Frage?"});
        EXPECT_TRUE(state().DefaultAnswerKey.isEmpty());
    }
}

TEST(MessageBox, EnterAnswersTheDefaultButtonEscTheCancelButton) {
    struct Case {
        QString defaultKey;
        int key;
        bool alt;
        QString text;
        int16_t answer, cont;
    };
    // Nein and Abbrechen both give AnswerFlag 0; ContinueFlag tells them apart, -1 for Nein and 0
    // for Abbrechen.
    const Case cases[] = {
        {"", Qt::Key_Return, false, "", 0, -1},   // "&Nein"
        {"J", Qt::Key_Enter, false, "", -1, -1},  // "&Ja"
        {"", Qt::Key_Escape, false, "", 0, 0},    // "&Abbrechen"
        {"", Qt::Key_J, true, "j", -1, -1},       // Alt+J
        {"", Qt::Key_A, true, "a", 0, 0},         // Alt+A
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        setLines({"Weiter?"});
        state().DefaultAnswerKey = c.defaultKey;
        // 5 is a value that none of the expected answers has, so it would show that AnswerFlag was
        // left untouched.
        state().AnswerFlag = 5;
        tp.interaction().expect(PromptKind::Message, [&](const Prompt& p) {
            MessageForm* f = formOf(p);
            // The form and the prompt number buttons differently: the form has fixed slots, the
            // prompt counts the used ones. In set 3 Abbrechen is slot 2 of the form but button 0
            // of the prompt, so the slot has to be converted.
            return Reply{f->promptIndexOf(f->buttonForKey(c.key, c.alt, c.text)), {}, false};
        });
        core::ShowMessage(-1, 1, "HINWEIS", -1, 1, -1);
        EXPECT_EQ(state().AnswerFlag, c.answer) << c.key;
        EXPECT_EQ(state().ContinueFlag, c.cont) << c.key;
    }
}

TEST(MessageBox, KeysWithoutAButtonDoNothing) {
    test::TestPlatform tp;
    setLines({"x"});
    MessageForm& f = showNote(-1, 1, "HINWEIS", 2);
    EXPECT_EQ(f.buttonForKey(Qt::Key_N, true, "n"), -1);   // no "&Nein" in the Ok set
    EXPECT_EQ(f.buttonForKey(Qt::Key_O, false, "o"), -1);  // without Alt
    EXPECT_EQ(f.buttonForKey(Qt::Key_O, true, "O"), 0);
    core::CloseMessage();
}

TEST(MessageBox, CancelRequestsAbortDuringPrintJobAndBreakOtherwise) {
    struct Case {
        int16_t printJob, pendingAbort, pendingBreak;
        int16_t abort, brk, answer;
    };
    // PrintJobOpen chooses the flag that Abbrechen raises, AbortRequested while a job is open and
    // BreakFlag otherwise. A second cancel on the same flag shows in AnswerFlag: in the third row
    // BreakFlag is already -1, stays -1, and the answer is -1 instead of 0.
    const Case cases[] = {
        {0, 0, 0, 0, -1, 0},
        {-1, 0, 0, -1, 0, 0},
        {0, 0, -1, 0, -1, -1},  // a break already pending answers -1
        {-1, -1, 0, -1, 0, -1},
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        core::state().PrintJobOpen = c.printJob;
        state().AbortRequested = c.pendingAbort;
        state().BreakFlag = c.pendingBreak;
        setLines({"Abbrechen?"});
        tp.interaction().expectMessage("HINWEIS", "Abbrechen?", 1);
        core::ShowMessage(-1, 1, "HINWEIS", -1, 2, -1);
        EXPECT_EQ(state().AbortRequested, c.abort);
        EXPECT_EQ(state().BreakFlag, c.brk);
        EXPECT_EQ(state().AnswerFlag, c.answer);
        EXPECT_EQ(state().ContinueFlag, 0);
        EXPECT_EQ(state().MessageStackTop, -1);
    }
}

TEST(MessageBox, TwoExtraButtonsJoinedByDoubleAt) {
    for (int extra : {0, 1}) {
        test::TestPlatform tp;
        setLines({"Für diese Woche gibt es schon Spiele!"});
        // The double @ splits the caption into two buttons; a single & still marks the access key
        // in each part.
        state().ExtraButtonCaption = "&Löschen@@Spiele an&zeigen";
        Prompt seen;
        tp.interaction().expect(PromptKind::Message, [&](const Prompt& p) {
            seen = p;
            return Reply{2 + extra, {}, false};
        });
        core::ShowMessage(-1, 1, "HINWEIS", -1, 2, -1);
        EXPECT_EQ(seen.buttons, (QStringList{"&Ok", "&Abbrechen", "&Löschen", "Spiele an&zeigen"}));
        EXPECT_EQ(state().AnswerFlag, 0);
        // ExtraAnswer is -1 for the first extra button and -2 for the second, while AnswerFlag is
        // 0 for both. A caller has to look at ExtraAnswer to tell these from a plain no.
        EXPECT_EQ(state().ExtraAnswer, extra == 0 ? -1 : -2);
        EXPECT_EQ(state().ContinueFlag, -1);
        EXPECT_EQ(state().SecondExtraCaption, "Spiele an&zeigen");
        EXPECT_TRUE(state().ExtraButtonCaption.isEmpty());
    }
}

TEST(MessageBox, CaptionOverridesHoldForOneMessage) {
    test::TestPlatform tp;
    useFixedMetric(tp);
    setLines({"Trotzdem akzeptieren oder weiter generieren?"});
    // The overrides are emptied once they are used; left standing, they would label the buttons of
    // the next question.
    state().YesButtonCaption = "&Akzeptieren";
    state().NoButtonCaption = "&Weiter generieren";
    state().CancelButtonCaption = "&Stop";
    state().ExtraButtonCaption = "&Ohne Rückfrage weiter und noch viel länger";
    Prompt seen;
    tp.interaction().expect(PromptKind::Message, [&](const Prompt& p) {
        seen = p;
        return Reply{0, {}, false};
    });
    core::ShowMessage(-1, 1, "HINWEIS", -1, 1, -1);
    EXPECT_EQ(seen.buttons, (QStringList{"&Akzeptieren", "&Weiter generieren", "&Stop",
                                         "&Ohne Rückfrage weiter und noch viel länger"}));
    EXPECT_EQ(state().AnswerFlag, -1);
    EXPECT_TRUE(state().YesButtonCaption.isEmpty());
    EXPECT_TRUE(state().NoButtonCaption.isEmpty());
    EXPECT_TRUE(state().CancelButtonCaption.isEmpty());
    EXPECT_TRUE(state().ExtraButtonCaption.isEmpty());

    // The window object outlives its modal call, so its layout can still be read here. Slot 2 is
    // the cancel button, slot 3 the first extra one.
    const MessageForm& f = *state().ActiveMessageForm;
    EXPECT_EQ(f.AnswerLine[2].width, 1500);  // short captions keep the designed width
    EXPECT_GT(f.AnswerLine[3].width, 1500);  // a long one grows
    // The next message has the standard captions again.
    setLines({"Weiter?"});
    tp.interaction().expect(PromptKind::Message, [&](const Prompt& p) {
        seen = p;
        return Reply{1, {}, false};
    });
    core::ShowMessage(-1, 1, "HINWEIS", -1, 1, -1);
    EXPECT_EQ(seen.buttons, (QStringList{"&Ja", "&Nein", "&Abbrechen"}));
}

TEST(MessageBox, PositionsInLinesAndTwips) {
    struct Case {
        int16_t position;
        int top;  // below the output window's top
    };
    // Values from -99 to 99 count lines and larger ones twips, with the sign ignored; -1 is taken
    // for centring. Position 5 gives 5 x 224 + 325 = 1445, position 100 stays 100. MessageTopAt
    // carries a twip value through the same argument and treats a negative one as 0.
    const Case cases[] = {
        {5, 5 * kLine + kLineTop},
        {0, kLineTop},
        {800, 800},
        {100, 100},
        {-2, 2 * kLine + kLineTop},
        {-99, 99 * kLine + kLineTop},
        {-1500, 1500},
        // A top given in the client area's twips, below the head band, say.
        {core::MessageTopAt(2000), 2000 + kLineTop},
        {core::MessageTopAt(-50), kLineTop},
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        mainWindowAt(1000, 60000);
        setLines({"Zeile"});
        const MessageForm& f = showNote(c.position, 1, "HINWEIS");
        EXPECT_EQ(f.top, 1000 + c.top) << c.position;
        // One text line, three for the buttons, two margin lines and one more: 7 x 224 = 1568.
        EXPECT_EQ(f.height, (1 + 3 + 2 + 1) * kLine) << c.position;
        EXPECT_EQ(state().MessageTopMargin, 1);
        core::CloseMessage();
    }
}

TEST(MessageBox, CentredPositionUsesWholeLines) {
    test::TestPlatform tp;
    mainWindowAt(500, 6000);
    setLines({"a", "b"});
    const MessageForm& f = showNote(-1, 2, "HINWEIS");
    const int areaLines = 27;  // 6000 / 224 rounded
    const int total = 2 + 3 + 2 + 1;
    // 6000 / 224 = 26.8 counts as 27 lines. The message takes 8, so (27 - 8) / 2 = 9 after integer
    // division, and the top is 500 + 9 x 224 + 325 = 2841.
    EXPECT_EQ(f.top, 500 + (areaLines - total) / 2 * kLine + kLineTop);
    core::CloseMessage();
}

TEST(MessageBox, TooTallMessageIsSqueezed) {
    test::TestPlatform tp;
    mainWindowAt(1000, 6000);
    for (int i = 1; i <= 16; ++i) state().MessageLines[i] = QString("Zeile %1").arg(i);
    // 22 lines at line 5 would end below the output window: no margins, centred, fits.
    const MessageForm& f = showNote(5, 16, "HINWEIS");
    EXPECT_EQ(state().MessageTopMargin, 0);
    EXPECT_EQ(f.height, 20 * kLine);
    EXPECT_EQ(f.top, 1000 + (27 - 20) / 2 * kLine + kLineTop);
    // Buttons sit 1.2 lines plus the button lines above the bottom, a quarter of them lower again.
    EXPECT_EQ(f.AnswerLine[0].top, 20 * kLine - 941 + 168);
    EXPECT_EQ(f.drawn.front().y, 0);  // line 1 at the top without the blank line
    core::CloseMessage();
}

TEST(MessageBox, MessageTallerThanTheOutputWindowEndsAtItsBottom) {
    test::TestPlatform tp;
    mainWindowAt(1000, 6000);
    for (int i = 1; i <= 30; ++i) state().MessageLines[i] = QString("Zeile %1").arg(i);
    const MessageForm& f = showNote(-150, 30, "HINWEIS");
    EXPECT_EQ(state().MessageTopMargin, 0);
    EXPECT_EQ(f.height, 34 * kLine);
    // 34 lines are 7616 twips, more than the 6000 available. The bottom edges are aligned, which
    // keeps the buttons in view, and the top becomes 7000 - 7616 = -616.
    EXPECT_EQ(f.top, 1000 + 6000 - 34 * kLine);
    core::CloseMessage();
}

TEST(MessageBox, BeforeTheMainWindowCentredInAFixedArea) {
    test::TestPlatform tp;
    useFixedMetric(tp);
    setLines({"Es ist schon eine Kopie des Programmes aktiv!"});
    // No main window is loaded, so position 5 has no effect and the message is centred in a width
    // of 9600 and in the screen height.
    const MessageForm& f = showNote(5, 1, "FEHLER");
    EXPECT_EQ(f.left, (9600 - f.width) / 2);
    EXPECT_EQ(f.top, (tp.system().screenHeightTwips() - f.height) / 2);
    core::CloseMessage();

    // A line wider than the area is cut to its width.
    state().MessageLines[1] = QString(200, QChar('W'));
    const MessageForm& wide = showNote(-1, 1, "HINWEIS");
    EXPECT_EQ(wide.width, 9600);
    EXPECT_EQ(wide.left, 0);
    core::CloseMessage();
}

TEST(MessageBox, WidthCoversTextButtonsAndTitle) {
    test::TestPlatform tp;
    useFixedMetric(tp);
    mainWindowAt(0, 6000, 12000, 300);
    // One character is 195 twips x 0.55 = 107.25 wide; four of them, 429, is the space kept beside
    // the text.
    const double ch = 9.75 * 20 * 0.55;
    const int blanks4 = qRound(4 * ch);
    struct Case {
        QString line, title;
        int16_t set;
    };
    // A different part is the widest each time: the first row is ruled by its buttons, the second
    // by its text, the third by its title and the fourth by a row of three buttons.
    const Case cases[] = {
        {"Kurz", "HINWEIS", 2},
        {"Ein etwas längerer Text, der breiter ist als die Knöpfe darunter", "HINWEIS", 2},
        {"x", "Spielschein generieren (mit Standardspielen) und noch mehr Titel", 3},
        {"Frage", "HINWEIS", 1},
    };
    for (const Case& c : cases) {
        setLines({c.line});
        const MessageForm& f = showNote(-1, 1, c.title, c.set);
        const auto used = f.usedButtons();
        const int rowLeft = f.AnswerLine[static_cast<size_t>(used.front())].left;
        const auto& last = f.AnswerLine[static_cast<size_t>(used.back())];
        const int rowWidth = last.left + last.width - rowLeft;
        const int textWidth = state().MessageTextWidth;
        // The text width is kept even, so halving it for centring loses no twip.
        EXPECT_EQ(textWidth % 2, 0);
        EXPECT_GE(textWidth, rowWidth);
        EXPECT_GE(textWidth, qRound(c.line.size() * ch));
        EXPECT_GE(f.width, textWidth + blanks4 - 1);
        // The title is measured at 8 points with 5 percent on top: 64 characters x 88 x 1.05 =
        // 5913.6 for the longest. The + 1 allows for rounding.
        EXPECT_GE(f.width + 1, qRound(c.title.size() * ch * 8 / 9.75 * 1.05));
        EXPECT_NEAR(rowLeft + rowWidth / 2.0, f.innerWidth() / 2.0, 1.0);  // centred in the inner area
        EXPECT_EQ(f.left, 300 + (12000 - f.width) / 2);
        core::CloseMessage();
    }
}

TEST(MessageBox, LinesDrawnCentredOrAsBlock) {
    test::TestPlatform tp;
    useFixedMetric(tp);
    const double ch = 9.75 * 20 * 0.55;
    setLines({"Zeile eins", "zwei"});
    const MessageForm& c = showNote(-1, 2, "HINWEIS", 2, -1);
    ASSERT_EQ(c.drawn.size(), 2u);
    EXPECT_EQ(c.drawn[0].y, kLine);
    EXPECT_EQ(c.drawn[1].y, 2 * kLine);
    // A centred line starts half its own width left of the middle; "zwei" is 429 wide, so it
    // starts 214.5 before it.
    EXPECT_NEAR(c.drawn[1].x, c.innerWidth() / 2.0 - 4 * ch / 2, 1.0);
    EXPECT_EQ(state().HeadLinePadLength, c.drawn[1].x);
    EXPECT_EQ(state().HeadLineMiddleLength, qRound(4 * ch));
    core::CloseMessage();

    const MessageForm& b = showNote(-1, 2, "HINWEIS", 2, 0);
    // As a block, both lines start one character in, at 107, although their lengths differ.
    EXPECT_EQ(b.drawn[0].x, qRound(ch));
    EXPECT_EQ(b.drawn[1].x, qRound(ch));
    core::CloseMessage();
}

TEST(MessageBox, NonModalKeepsItsLinesWhileTheCallerReusesThem) {
    test::TestPlatform tp;
    setLines({"Suche eigene Systeme..."});
    MessageForm& note = showNote(-1, 1, "Suche", 3);
    // The note must hold its own copy of the lines, since a caller is free to fill MessageLines
    // for something else while it is up.
    state().MessageLines[1] = "Etwas anderes";
    note.paint();
    ASSERT_EQ(note.drawn.size(), 1u);
    EXPECT_EQ(note.drawn[0].text, "Suche eigene Systeme...");
    ASSERT_EQ(tp.interaction().notes().size(), 1u);
    EXPECT_EQ(tp.interaction().notes()[0].lines, QStringList{"Suche eigene Systeme..."});
    core::CloseMessage();
    EXPECT_TRUE(tp.interaction().openNotes().empty());
}

TEST(MessageBox, NestedMessageOverANonModalOne) {
    test::TestPlatform tp;
    setLines({"Druckausgabe gestartet"});
    core::ShowMessage(-1, 1, "Drucken", -1, 3, 0);
    // The note stays at level 0 while further messages go on top of it; MessageStackTop is the
    // level of the uppermost one.
    MessageForm* note = core::topMessageForm();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->level(), 0);
    EXPECT_EQ(state().MessageStackTop, 0);

    setLines({"Druckerfehler"});
    // The handler runs while the question is up, so it can show a third message from inside; the
    // expectation for that one is queued just before the call.
    tp.interaction().expect(PromptKind::Message, [&](const Prompt& p) {
        EXPECT_EQ(formOf(p)->level(), 1);
        EXPECT_EQ(state().MessageStackTop, 1);
        // The note underneath repaints its own lines, not those of the question.
        note->paint();
        EXPECT_EQ(note->drawn.at(0).text, "Druckausgabe gestartet");
        // A third level while two are up.
        state().MessageLines[1] = "Noch eine";
        tp.interaction().expectMessage("HINWEIS", "Noch eine", 0);
        core::ShowMessage(-1, 1, "HINWEIS", -1, 2, -1);
        EXPECT_EQ(state().MessageStackTop, 1);
        return Reply{0, {}, false};
    });
    core::ShowMessage(-1, 1, "FEHLER", -1, 2, -1);
    EXPECT_EQ(state().MessageStackTop, 0);
    EXPECT_EQ(core::topMessageForm(), note);
    EXPECT_TRUE(note->visible);
    EXPECT_EQ(tp.interaction().openNotes().size(), 1u);
    // Windows stay in the stack after closing: levels 0 to 2 were used, so three remain, and the
    // capacity 2 is the highest index.
    EXPECT_EQ(state().MessageFormStack.size(), 3u);
    EXPECT_EQ(state().MessageStackCapacity, 2);
    EXPECT_EQ(state().MessageModalFlags[0], 0);
    EXPECT_EQ(state().MessageModalFlags[1], 1);

    EXPECT_TRUE(state().SuppressFieldCheck);  // still a message up
    core::CloseMessage();
    EXPECT_EQ(state().MessageStackTop, -1);
    EXPECT_FALSE(state().SuppressFieldCheck);
    EXPECT_TRUE(tp.interaction().openNotes().empty());
    core::CloseMessage();  // nothing left: no effect
    EXPECT_EQ(state().MessageStackTop, -1);
}

TEST(MessageBox, ClickOnNonModalMessageSetsFlagsAndStays) {
    test::TestPlatform tp;
    // A click answers a non-modal message without closing it: the flags are set and a waiting
    // caller is released through WaitActive, but the window stays until CloseMessage.
    state().WaitActive = true;
    setLines({"Ergebnis"});
    MessageForm& f = showNote(-1, 1, "Ziehungsvergleich", 2);
    f.answer(0);
    EXPECT_EQ(state().AnswerFlag, -1);
    EXPECT_TRUE(state().MessageAnswered);
    EXPECT_FALSE(state().WaitActive);
    EXPECT_TRUE(f.visible);
    EXPECT_EQ(state().MessageStackTop, 0);
    core::CloseMessage();
    EXPECT_FALSE(state().MessageAnswered);

    // A click on the hidden window is ignored.
    state().AnswerFlag = 0;
    state().ContinueFlag = -1;
    // The window object still exists after closing, but hidden. If it still took clicks, slot 0
    // would turn AnswerFlag to -1 and slot 2 would turn ContinueFlag to 0.
    f.answer(0);
    f.answer(2);
    EXPECT_EQ(state().AnswerFlag, 0);
    EXPECT_EQ(state().ContinueFlag, -1);
}

TEST(MessageBox, ActivationShowsUsedButtonsAndBeepsForModal) {
    test::TestPlatform tp;
    setLines({"x"});
    state().ExtraAnswer = -1;
    MessageForm& f = showNote(-1, 1, "HINWEIS", 3);
    EXPECT_EQ(tp.beeper().count(), 0);
    EXPECT_EQ(f.usedButtons(), std::vector<int>{2});
    EXPECT_EQ(f.focusButton, 2);
    EXPECT_GT(f.AnswerLine[0].top, f.height);  // hidden buttons lie below the window
    EXPECT_EQ(state().ExtraAnswer, 0);
    EXPECT_FALSE(state().ControlsUpdating);
    core::CloseMessage();

    tp.interaction().expectMessage("HINWEIS", "x", 0);
    core::ShowMessage(-1, 1, "HINWEIS", -1, 2, -1);
    EXPECT_EQ(tp.beeper().count(), 1);
}

TEST(MessageBox, ControlsUpdatingIsRestored) {
    for (bool before : {false, true}) {
        test::TestPlatform tp;
        // The flag is shared, and a caller may already have set it. It is down while a modal
        // message waits, so both starting values are tried to prove that the old one returns
        // afterwards.
        state().ControlsUpdating = before;
        setLines({"x"});
        tp.interaction().expect(PromptKind::Message, [&](const Prompt&) {
            EXPECT_FALSE(state().ControlsUpdating);  // the activation cleared it
            EXPECT_TRUE(state().FirstPaintAfterMessage);
            return Reply{0, {}, false};
        });
        core::ShowMessage(-1, 1, "HINWEIS", -1, 2, -1);
        EXPECT_EQ(state().ControlsUpdating, before);
        EXPECT_FALSE(state().FirstPaintAfterMessage);
        // The answer to a message that stays open gives back what its showing found.
        MessageForm& f = showNote(-1, 1, "Ziehungsvergleich", 2);
        EXPECT_EQ(state().ControlsUpdating, before);
        f.answer(0);
        EXPECT_EQ(state().ControlsUpdating, before);
        core::CloseMessage();
    }
}

TEST(MessageBox, NoCancelButtonOnSetZeroIsInsideTheWindow) {
    test::TestPlatform tp;
    setLines({"Bitte warten"});
    const MessageForm& f = showNote(-1, 1, "HINWEIS", 0);
    // Set 0 reserves no button lines, so the height is (1 + 0 + 2 + 1) x 224 = 896. Its Abbrechen
    // counts as visible but lies below the inner area.
    EXPECT_EQ(f.height, (1 + 0 + 2 + 1) * kLine);
    EXPECT_TRUE(f.AnswerLine[2].visible);
    EXPECT_GE(f.AnswerLine[2].top, f.innerHeight());  // below what the window shows
    core::CloseMessage();
}

TEST(MessageBox, ModalClosedWithoutAnswerCountsAsCancel) {
    test::TestPlatform tp;
    setLines({"x"});
    tp.interaction().expect(PromptKind::Message, [](const Prompt&) { return Reply{-1, {}, false}; });
    core::ShowMessage(-1, 1, "HINWEIS", -1, 2, -1);
    EXPECT_EQ(state().ContinueFlag, 0);
    EXPECT_EQ(state().MessageStackTop, -1);
}

TEST(MessageBox, FieldErrorBelowTheControl) {
    test::TestPlatform tp;
    mainWindowAt(700, 60000);
    const core::ControlPlace dialog{2000, 0};
    const core::ControlPlace control{1200, 285};
    // The lower edge of the control is 1200 + 285, the dialog adds 2000, the output window 700 and
    // a gap 500, 4685 in all. It is returned as -4685, which ShowMessage reads as twips below the
    // output window's top, so the message lands at 700 + 4685 = 5385.
    EXPECT_EQ(core::GetMessageTop(control, dialog), -(1200 + 285 + 2000 + 700 + 500));
    // 40000 + 2000 + 700 + 500 = 43200 does not fit an int16_t, so the result stops at -32768.
    EXPECT_EQ(core::GetMessageTop(core::ControlPlace{40000, 0}, dialog), INT16_MIN);

    state().MessageLines[1] = "Wert muß zwischen 1 und 49 sein!";
    tp.interaction().expect(PromptKind::Message, [&](const Prompt& p) {
        EXPECT_EQ(p.title, "FEHLER");
        EXPECT_EQ(p.buttons, (QStringList{"&Ok", "&Abbrechen"}));
        EXPECT_EQ(formOf(p)->top, 700 + 1200 + 285 + 2000 + 700 + 500);
        EXPECT_TRUE(input().EntryErrorPending);
        return Reply{0, {}, false};
    });
    core::ReportFieldError(dialog, control, 1);
    EXPECT_FALSE(input().EntryErrorPending);
    EXPECT_EQ(state().ListRestart, -1);
    EXPECT_EQ(state().AnswerFlag, -1);
}

TEST(MessageBox, DigitCountErrorOfAnEntryField) {
    struct Case {
        int16_t exact, entered, allowed;
        int16_t count;
        QString line1, line2;
    };
    const Case cases[] = {
        {0, 8, 7, 2, "Losnummer = '12345678' (8 Ziffern).", "Sie dürfen höchstens 7 Ziffer(n) eingeben!"},
        {-1, 6, 7, 2, "Losnummer = '12345678' (6 Ziffern).", "Sie müssen 7 Ziffer(n) eingeben!"},
        {0, 0, 1, 1, "Die Superzahl muß eingegeben werden!", "alt"},
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        state().MessageLines[2] = "alt";
        int16_t count = 0;
        core::ReportFieldLength("Losnummer", "12345678", rt::Str(c.allowed), c.exact, c.entered, c.allowed,
                                count);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(state().MessageLines.at(1), c.line1);
        EXPECT_EQ(state().MessageLines.at(2), c.line2);
    }
}

TEST(MessageBox, ConfirmDeleteFileAsksByKind) {
    struct Case {
        int16_t kind;
        int button;
        QString line1, line2;
        int16_t openAfter;
    };
    // In these cases Ja turns the open flag from -1 to 0, while Nein and Abbrechen leave it. The
    // last two kinds also name the ticket in the second line.
    const Case cases[] = {
        {6013, 0, "Spielfertiges  System ''", " löschen?", 0},
        {6014, 0, "Auswahl- System ''", " löschen?", 0},
        {6015, 1, "Auswahl-Zahlen für System ''", " in  Schein 5 löschen?", -1},
        {6016, 2, "Spiel 77 für System ''", " in  Schein 5 löschen?", -1},
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        state().TicketNumberText = " 5";
        state().ExtraLotteryName = "Spiel 77";
        Prompt seen;
        tp.interaction().expect(PromptKind::Message, [&](const Prompt& p) {
            seen = p;
            return Reply{c.button, {}, false};
        });
        int16_t open = -1;
        core::ConfirmDeleteFile(9, open, c.kind);
        EXPECT_EQ(seen.title, "HINWEIS");
        EXPECT_EQ(seen.lines, (QStringList{c.line1, c.line2})) << c.kind;
        EXPECT_EQ(seen.buttons, (QStringList{"&Ja", "&Nein", "&Abbrechen"}));
        EXPECT_EQ(open, c.openAfter) << c.kind;
    }
}

TEST(MessageBox, FixedFontForTables) {
    test::TestPlatform tp;
    state().FixedFontMessage = true;
    state().MessageLines[1] = "1  2  3";
    const MessageForm& f = showNote(-1, 1, "HINWEIS", 2, 0);
    EXPECT_EQ(f.fontName, "Courier New");
    // Block lines of a fixed-font table are centred as a block.
    EXPECT_NEAR(f.drawn[0].x, f.innerWidth() / 2.0 - state().MessageTextWidth / 2.0, 1.0);
    core::CloseMessage();
    // The font is chosen anew for each showing, so clearing the flag brings the window font back.
    state().FixedFontMessage = false;
    const MessageForm& g = showNote(-1, 1, "HINWEIS");
    EXPECT_EQ(g.fontName, "MS Sans Serif");
    core::CloseMessage();
}

TEST(MessageBox, FixedFontGrowsForSystemAndThresholdTables) {
    struct Case {
        bool ownSystem, thresholdOnly;
        double size;
    };
    const Case cases[] = {{false, false, 9.75}, {true, false, 12.0}, {false, true, 12.0}};
    for (const Case& c : cases) {
        test::TestPlatform tp;
        state().FixedFontMessage = true;
        state().OwnSystemMode = c.ownSystem;
        state().ThresholdOnlyOptions = c.thresholdOnly;
        setLines({"1  2  3"});
        const MessageForm& f = showNote(-1, 1, "HINWEIS");
        EXPECT_EQ(f.fontName, "Courier New");
        EXPECT_DOUBLE_EQ(f.fontSize, c.size) << c.ownSystem << c.thresholdOnly;
        core::CloseMessage();
    }
}

TEST(MessageBox, ConfirmDeleteFileDeletesTheCurrentSystemFile) {
    struct Case {
        int button;  // Ja, Nein
        bool deleted;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        test::TestPlatform tp;
        ASSERT_TRUE(test::writeFile("EIGEN.SYS", "rows"));
        state().SystemName = "Eigen 1";
        state().SystemPath = "EIGEN.SYS";
        Prompt seen;
        tp.interaction().expect(PromptKind::Message, [&](const Prompt& p) {
            seen = p;
            return Reply{c.button, {}, false};
        });
        int16_t open = -1;
        core::ConfirmDeleteFile(9, open, 6013);
        EXPECT_EQ(seen.lines.value(0), "Spielfertiges  System 'Eigen 1'");
        EXPECT_EQ(QFileInfo::exists(test::dataPath("EIGEN.SYS")), !c.deleted) << c.button;
        EXPECT_EQ(open, c.deleted ? 0 : -1);
    }
}

TEST(MessageBox, RedrawDuringAModalMessageShowsItAgain) {
    struct Case {
        int firstButton;  // Ok, Abbrechen
        size_t prompts;
    };
    // An Ok given while RedrawMode was set does not end the message: it is shown once more and
    // asked again, so two prompts are counted. Abbrechen ends it at once.
    for (const Case& c : {Case{0, 2}, Case{1, 1}}) {
        test::TestPlatform tp;
        setLines({"Weiter?"});
        tp.interaction().expect(PromptKind::Message, [&](const Prompt&) {
            state().RedrawMode = true;  // the page behind was drawn again while the message waited
            return Reply{c.firstButton, {}, false};
        });
        if (c.prompts == 2) tp.interaction().expectMessage("HINWEIS", "Weiter?", 0);
        core::ShowMessage(-1, 1, "HINWEIS", -1, 2, -1);
        EXPECT_EQ(tp.interaction().asked().size(), c.prompts) << c.firstButton;
        EXPECT_FALSE(state().RedrawMode);
        EXPECT_EQ(state().MessageStackTop, -1);
    }
}

TEST(MessageBox, LaterRepaintsHandOverToTheOutputWindow) {
    test::TestPlatform tp;
    int repaints = 0;
    // The hook captures a local counter by reference, so it must be removed before the test ends.
    core::messageHooks().RepaintOutputPage = [&] { ++repaints; };
    setLines({"Ergebnis"});
    MessageForm& f = showNote(-1, 1, "HINWEIS");
    struct Case {
        bool skip, gridClick, firstPaint;
        int repaints;
    };
    const Case cases[] = {
        {false, false, false, 1},  // an ordinary repaint: the output window's policy runs
        {true, false, false, 0},   // a skipped event does nothing at all
        {false, true, false, 0},   // a grid click takes the focus back instead
        {false, false, true, 0},   // so does the first paint after showing
    };
    for (const Case& c : cases) {
        repaints = 0;
        state().SkipNextEvent = c.skip;
        state().GridClickPending = c.gridClick;
        state().FirstPaintAfterMessage = c.firstPaint;
        f.paint();
        EXPECT_EQ(repaints, c.repaints) << c.skip << c.gridClick << c.firstPaint;
        // Both flags are down after each paint, also after one that was skipped.
        EXPECT_FALSE(state().SkipNextEvent);
        EXPECT_FALSE(state().GridClickPending);
    }
    state().FirstPaintAfterMessage = false;
    core::CloseMessage();
    core::messageHooks().RepaintOutputPage = nullptr;
}
