/*
 * Runs prompts against a script that answers in place of a person. A test queues the steps first;
 * ask() then compares each prompt with the next step in line and returns that step's reply. A
 * prompt that does not fit, or a step left over when the TestPlatform is destroyed, is reported as
 * a nonfatal test failure, which the tests here catch and compare by its text. Notes are kept
 * apart from prompts and need no step.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/test_platform.h"

using namespace numaris;
using platform::Prompt;
using platform::PromptKind;
using platform::Reply;

namespace {
Prompt message(const QString& title, const QStringList& lines, const QStringList& buttons) {
    Prompt p;
    p.kind = PromptKind::Message;
    p.title = title;
    p.lines = lines;
    p.buttons = buttons;
    return p;
}
// Replies name a button by its index in this list: 0 is Ja, 1 is Nein, 2 is Abbrechen.
const QStringList kJaNein{QStringLiteral("&Ja"), QStringLiteral("&Nein"), QStringLiteral("&Abbrechen")};
}  // namespace

TEST(ScriptedInteraction, AnswersMessagesAndDialogsInOrder) {
    test::TestPlatform tp;
    int seen = 0;
    tp.interaction()
        .expectMessage(QStringLiteral("FRAGE"), QStringLiteral("gespeichert"), 1)
        .expectDialog(QStringLiteral("WeekInput"),
                      [&](const Prompt& p) {
                          *std::any_cast<int*>(p.context) = 42;
                          return Reply{0, QVariant(), true};
                      })
        .expect(PromptKind::Color, [](const Prompt& p) {
            EXPECT_EQ(p.value.value<QColor>(), QColor(Qt::red));
            return Reply{0, QColor(Qt::blue), true};
        });

    // The step asks for "gespeichert", which stands only in the second line; one line that
    // contains the text is enough.
    Reply r = platform::get().interaction->ask(
        message(QStringLiteral("FRAGE"),
                {QStringLiteral("Sollen die Daten"), QStringLiteral("gespeichert werden?")}, kJaNein));
    EXPECT_EQ(r.button, 1);

    Prompt d;
    d.kind = PromptKind::Dialog;
    d.name = QStringLiteral("WeekInput");
    // The context must hold exactly an int*, because the step's any_cast<int*> throws on any other
    // type.
    d.context = &seen;
    EXPECT_TRUE(platform::get().interaction->ask(d).accepted);
    EXPECT_EQ(seen, 42);

    Prompt c;
    c.kind = PromptKind::Color;
    c.value = QColor(Qt::red);
    EXPECT_EQ(platform::get().interaction->ask(c).value.value<QColor>(), QColor(Qt::blue));
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(tp.interaction().asked().size(), 3u);
}

TEST(ScriptedInteraction, UnexpectedPromptFailsWithItsTextAndAnswersCancel) {
    // Declared outside the block because the platform is gone by the time the reply is checked.
    Reply r;
    EXPECT_NONFATAL_FAILURE(
        {
            test::TestPlatform tp;
            r = platform::get().interaction->ask(
                message(QStringLiteral("FEHLER"), {QStringLiteral("Datei fehlt")}, kJaNein));
        },
        "Unexpected prompt: Message title \"FEHLER\" lines [\"Datei fehlt\"]");
    EXPECT_EQ(r.button, 2);  // the last button, the cancel
}

TEST(ScriptedInteraction, PromptNotMatchingTheNextStepFailsAndLeavesTheStep) {
    test::TestPlatform tp;
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("gespeichert"), 0);
    // Three prompts that differ from the step in line text, in title and in kind each fail, and
    // none of them uses the step up. The fourth fits through its second line and gets button 0.
    EXPECT_NONFATAL_FAILURE(platform::get().interaction->ask(
                                message(QStringLiteral("HINWEIS"), {QStringLiteral("gelöscht")}, kJaNein)),
                            "expected: Message title \"HINWEIS\" line containing \"gespeichert\"");
    EXPECT_NONFATAL_FAILURE(platform::get().interaction->ask(
                                message(QStringLiteral("FEHLER"), {QStringLiteral("gespeichert")}, kJaNein)),
                            "Unexpected prompt");
    Prompt d;
    d.kind = PromptKind::Dialog;
    d.name = QStringLiteral("Other");
    // The inner check must hold: if it failed too, there would be two failures, and the macro
    // accepts exactly one.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(platform::get().interaction->ask(d).accepted),
                            "Unexpected prompt: Dialog");
    EXPECT_FALSE(tp.interaction().allConsumed());
    EXPECT_EQ(platform::get()
                  .interaction
                  ->ask(message(QStringLiteral("HINWEIS"),
                                {QStringLiteral("x"), QStringLiteral("Daten gespeichert")}, kJaNein))
                  .button,
              0);
}

TEST(ScriptedInteraction, LeftoverStepsFailTheTestAtItsEnd) {
    // The platform has to be destroyed inside this block, since its end is what reports the
    // leftover step.
    EXPECT_NONFATAL_FAILURE(
        {
            test::TestPlatform tp;
            tp.interaction().expectDialog(QStringLiteral("WeekInput"), nullptr);
        },
        "Expected prompts that never came:\nDialog name \"WeekInput\"");
}

TEST(ScriptedInteraction, RecordsNotesAndWhichAreStillOpen) {
    test::TestPlatform tp;
    auto* ui = platform::get().interaction;
    // The number returned identifies the note for noteClosed(). Closing a takes it off the open
    // notes but leaves it among the recorded ones.
    const int a = ui->noteShown(message(QStringLiteral("HINWEIS"), {QStringLiteral("Bitte warten")}, {}));
    const int b = ui->noteShown(message(QStringLiteral("HINWEIS"), {QStringLiteral("Druck läuft")}, {}));
    ui->noteClosed(a);
    EXPECT_EQ(tp.interaction().notes().size(), 2u);
    EXPECT_EQ(tp.interaction().openNotes(), std::vector<int>{b});
    EXPECT_TRUE(tp.interaction().asked().empty());
}
