/*
 * Checks the messages shown when the program cannot go on, and what they leave in the shared
 * state. A test first sets state fields and settings and queues the reply to the expected prompt,
 * then calls the message function, and last reads the recorded prompt and the flags. The queue has
 * to come first because the call shows its prompt before it returns. Ending the program runs
 * through a hook that the fixture replaces with an empty one, so a test sees the end only as
 * ProgramEnding.
 */
#include "core/catalogue_fatal.h"

#include <gtest/gtest.h>

#include "core/messagebox.h"
#include "core/state.h"
#include "platform/setting_keys.h"
#include "runtime/program_error.h"
#include "shell/program_end.h"
#include "shell/state.h"
#include "support/test_platform.h"

using namespace numaris;
using core::state;

namespace {

class FatalMessages : public ::testing::Test {
  protected:
    FatalMessages() {
        // The constructor runs before the test body, so the empty hook is in place before a
        // message can end the program.
        shell::setProgramEndHook([] {});
    }
    // The hook is set through a free function and would outlive the fixture, so it is handed back
    // empty for whatever test runs next.
    ~FatalMessages() override { shell::setProgramEndHook({}); }
};

}  // namespace

TEST_F(FatalMessages, BadParameterFileLines) {
    test::TestPlatform tp;
    core::SetBadParameterFileMessage();
    EXPECT_EQ(state().MessageLines.at(1), QStringLiteral("Unzulässige Systemparameter -Datei gefunden!"));
    EXPECT_EQ(state().MessageLines.at(2), QString());
    EXPECT_EQ(state().MessageLines.at(3), QStringLiteral("'Numaris' kann nicht starten."));
}

TEST_F(FatalMessages, ReadOnlyFilesShowsFourteenLinesAndEnds) {
    struct Case {
        QString programName;
        QString last;
    };
    // Without a program name the last line must say "das Programm", with no empty quotes left
    // behind.
    const Case cases[] = {
        {"Numaris", "Wir beenden jetzt 'Numaris', damit Sie die Fehlerursache beheben können."},
        {"", "Wir beenden jetzt das Programm, damit Sie die Fehlerursache beheben können."},
    };
    for (const Case& c : cases) {
        test::TestPlatform local;
        state().ProgramName = c.programName;
        local.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("schreibgeschützte"), 0);
        core::WarnReadOnlyFiles();
        ASSERT_EQ(local.interaction().asked().size(), 1u);
        const QStringList lines = local.interaction().asked().back().lines;
        // ASSERT leaves the test here if the count is wrong, before the fixed indexes below are
        // used. Prompt lines count from 0, so lines[13] is the fourteenth.
        ASSERT_EQ(lines.size(), 14);
        EXPECT_EQ(lines[8], QStringLiteral("Der DOS-Befehl dazu lautet: 'ATTRIB C:\\ZENTAVOX\\*.* -R'"));
        EXPECT_EQ(lines[9],
                  QStringLiteral(
                      "(wenn 'C:\\ZENTAVOX' Ihr Lottoverzeichnis ist, sonst Ihr Verzeichnis einsetzen)."));
        EXPECT_EQ(lines[13], c.last);
        EXPECT_EQ(state().ContinueFlag, 0);
        EXPECT_TRUE(state().ProgramEnding);
    }
}

TEST_F(FatalMessages, AReportWithoutAnErrorNumberNamesNone) {
    test::TestPlatform local;
    // An error number of 0 and an empty first line together ask for the general text; "Fehler 0"
    // must not appear.
    state().ErrorNumber = 0;
    state().MessageLines[1].clear();
    local.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Fehler aufgetreten."), 0);
    core::ReportProgramError();
    ASSERT_EQ(local.interaction().asked().size(), 1u);
    EXPECT_EQ(local.interaction().asked().back().lines.value(0), QStringLiteral("Fehler aufgetreten."));
}

TEST_F(FatalMessages, ProgramErrorKeepsTheCallersFirstLineAndEnds) {
    struct Case {
        QString first;
        QString shown;
    };
    const Case cases[] = {{"", "Fehler 57 aufgetreten."}, {"Datei kaputt.", "Datei kaputt."}};
    for (const Case& c : cases) {
        test::TestPlatform local;
        local.settings().setValue(platform::keys::SupportContact,
                                  QStringLiteral("Support\nPostfach 1\n12345 Stadt"));
        state().InternalVersion = QStringLiteral("3.1.0");
        core::state().CommandId = 4009;
        // A first line already set by the caller is kept. Only an empty one is replaced by a text
        // built from the error number, here 57.
        state().MessageLines[1] = c.first;
        local.interaction().expectMessage(QStringLiteral("FEHLER"), c.shown, 0);
        core::ReportProgramError(rt::ProgramError(57, QStringLiteral("Druck")));
        ASSERT_EQ(local.interaction().asked().size(), 1u);
        const QStringList lines = local.interaction().asked().back().lines;
        // Eleven lines stand before the contact block and two after it: 11 + 3 + 2 = 16. The block
        // therefore starts at index 11, and its third line is at 13.
        ASSERT_EQ(lines.size(), 16);
        EXPECT_EQ(lines.value(0), c.shown);
        EXPECT_EQ(lines.value(1), rt::ErrorText(57));
        EXPECT_EQ(lines.value(3), QStringLiteral("Aktive Funktion = 4009 (Druck)"));
        EXPECT_EQ(lines.value(9), QStringLiteral("(Interne Programm-Version: 3.1.0)"));
        EXPECT_EQ(lines.value(11), QStringLiteral("Support"));
        EXPECT_EQ(lines.value(13), QStringLiteral("12345 Stadt"));
        EXPECT_EQ(lines.last(), QStringLiteral("'Numaris 3.1b' wird beendet."));
        // The marker has to be back at 0, or the next error would be treated as a report within a
        // report and show no prompt.
        EXPECT_EQ(state().ErrorReportActive, 0);
        EXPECT_TRUE(state().ProgramEnding);
    }
}

TEST_F(FatalMessages, ContactBlockStaysReadable) {
    // An empty block, an overlong line, control characters and bare line breaks: each must still
    // give 1 to 8 lines of at most 90 characters.
    const QString cases[] = {QString(), QString(500, u'x'), QStringLiteral("a\x01\tb\x1b[2J"),
                             QStringLiteral("\n\n\n")};
    for (const QString& block : cases) {
        test::TestPlatform local;
        local.settings().setValue(platform::keys::SupportContact, block);
        const QStringList lines = core::SupportContactLines();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_LE(lines.size(), 8);
        for (const QString& l : lines) {
            EXPECT_LE(l.size(), 90);
            // Tab and escape belong to this category as well, so neither may remain in a line.
            for (const QChar ch : l) EXPECT_FALSE(ch.category() == QChar::Other_Control);
        }
    }
}

TEST_F(FatalMessages, ReportDuringAReportWritesOnlyItsFirstLine) {
    test::TestPlatform local;
    // -1 marks a report as already running. The second one then writes its first line but opens no
    // prompt and does not end the program, so no reply is queued.
    state().ErrorReportActive = -1;
    state().MessageLines[1] = QString();
    state().ErrorNumber = 9;
    core::ReportProgramError();
    EXPECT_EQ(state().MessageLines.at(1), QStringLiteral("Fehler 9 aufgetreten."));
    EXPECT_TRUE(local.interaction().asked().empty());
    EXPECT_FALSE(state().ProgramEnding);
}

TEST_F(FatalMessages, FatalDrawFileNamesTheEndTwice) {
    test::TestPlatform local;
    local.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Fataler Fehler"), 1);
    core::SetFatalDrawFileMessage(7);
    ASSERT_EQ(local.interaction().asked().size(), 1u);
    const QStringList lines = local.interaction().asked().back().lines;
    EXPECT_EQ(lines.value(9), QStringLiteral("Numaris wird jetzt beendet!"));
    EXPECT_EQ(lines.last(), QStringLiteral("Numaris wird jetzt beendet!"));
    EXPECT_TRUE(lines.value(4).contains(QStringLiteral("    Record1 = 7    File1Offset =")));
    EXPECT_TRUE(state().ProgramEnding);
}

TEST_F(FatalMessages, TheLargestContactBlockStillFitsTheBox) {
    QStringList block;
    // Twelve lines of 202 characters exceed both limits, so the block is cut to 8 lines of 90 and
    // the prompt has 11 + 8 + 2 = 21 lines.
    for (int i = 0; i < 12; ++i) block << QString(200, QChar(u'a' + i)) + QStringLiteral("\x07\x1b");
    test::TestPlatform local;
    local.settings().setValue(platform::keys::SupportContact, block.join(u'\n'));
    state().MessageLines[1] = QString();
    int formHeight = 0, formWidth = 0;
    // The form is measured inside the reply function, while the message is still open. If no form
    // were found, the height would stay 0 and the check for more than 0 would fail.
    local.interaction().expect(platform::PromptKind::Message, [&](const platform::Prompt&) {
        if (const core::MessageForm* f = core::topMessageForm()) {
            formHeight = f->height;
            formWidth = f->width;
        }
        return platform::Reply{0, {}, false};
    });
    core::ReportProgramError(rt::ProgramError(62, QStringLiteral("Tippdatei")));
    const QStringList lines = local.interaction().asked().back().lines;
    ASSERT_EQ(lines.size(), 11 + 8 + 2);
    for (const QString& l : lines) EXPECT_LE(l.size(), 90);
    EXPECT_GT(formHeight, 0);
    EXPECT_LE(formHeight, local.platform().system->screenHeightTwips());
    EXPECT_LE(formWidth, local.platform().system->screenWidthTwips());
    EXPECT_EQ(lines.last(), QStringLiteral("'Numaris 3.1b' wird beendet."));
}
