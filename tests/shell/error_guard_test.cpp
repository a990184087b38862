// Errors raised inside a command end in the program-error report and an orderly end.
#include "shell/error_guard.h"

#include <gtest/gtest.h>

#include <QFile>
#include <stdexcept>

#include "core/game.h"
#include "core/slots.h"
#include "core/state.h"
#include "runtime/program_error.h"
#include "runtime/record_file.h"
#include "shell/program_end.h"
#include "shell/state.h"
#include "support/test_platform.h"

using namespace numaris;

namespace {
// Passes failing work to RunGuarded and checks what the user is told and whether the program goes
// on. Program errors, other exceptions and calls to an empty service end in a report with
// ProgramEnding set, while a record-file error stops only the operation. In both cases the error
// does not leave RunGuarded, which returns false. The fixture keeps a program-end hook that does
// nothing in place during its tests.
class ErrorGuard : public ::testing::Test {
  protected:
    ErrorGuard() {
        shell::setProgramEndHook([] {});
    }
    // Takes the hook out again, so that tests running later do not inherit it.
    ~ErrorGuard() override { shell::setProgramEndHook({}); }
};
}  // namespace

TEST_F(ErrorGuard, RaisedErrorsEndInTheReport) {
    struct Case {
        std::function<void()> work;
        // Expected first line of the report; the next field is its fourth line, with the active
        // command and the source of the error.
        const char* first;
        const char* function;
    } const cases[] = {
        {[] { rt::RaiseProgramError(53, QStringLiteral("Tippdatei")); }, "Fehler 53 aufgetreten.",
         "Aktive Funktion = 2001 (Tippdatei)"},
        {[] { throw std::runtime_error("x"); }, "Fehler 51 aufgetreten.",
         "Aktive Funktion = 2001 (GenerateSub)"},
        // A service the wiring left empty.
        {[] {
             // Emptying the hook makes SelectSystem run into a missing service. The report then
             // names that service, SystemSize, and not the guarded function.
             core::gameHooks().SystemSize = nullptr;
             core::SelectSystem(0);
         },
         "Fehler 51 aufgetreten.", "Aktive Funktion = 2001 (SystemSize)"},
    };
    for (const Case& c : cases) {
        // A new platform for each case keeps the messages apart, so the check for exactly one
        // message below concerns this case alone.
        test::TestPlatform tp;
        // This id appears in the report as "Aktive Funktion = 2001". The name behind it comes from
        // the error if it carries one, as with "Tippdatei"; the plain runtime_error has none, so
        // the name given to RunGuarded is used.
        core::state().CommandId = 2001;
        tp.interaction().expectMessage(QStringLiteral("FEHLER"), QString::fromUtf8(c.first), 0);
        EXPECT_FALSE(shell::RunGuarded(QStringLiteral("GenerateSub"), c.work));
        ASSERT_EQ(tp.interaction().asked().size(), 1u);
        const QStringList lines = tp.interaction().asked().back().lines;
        EXPECT_EQ(lines.value(0), QString::fromUtf8(c.first));
        // value() yields an empty string when the report has fewer lines, so a short report fails
        // the comparison instead of reading past the end.
        EXPECT_EQ(lines.value(3), QString::fromUtf8(c.function));
        EXPECT_TRUE(core::state().ProgramEnding);
    }
    // The opposite case: work that raises nothing gives true and no message.
    test::TestPlatform tp;
    EXPECT_TRUE(shell::RunGuarded(QStringLiteral("x"), [] {}));
    EXPECT_TRUE(tp.interaction().asked().empty());
}

TEST_F(ErrorGuard, AnOpenRecordFileKeepsEveryByteWrittenBefore) {
    test::TestPlatform tp;
    const QString path = tp.dataDir() + QStringLiteral("/REC.DAT");
    // Records are four bytes long and counted from 1, so record 1 fills bytes 0 to 3 and record 2
    // bytes 4 to 7. Read back in one piece, the file is "abcdefgh".
    rt::RecordFile* f = rt::FileTable::instance().open(7, path, 4);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->put(1, "abcd"));
    ASSERT_TRUE(f->put(2, "efgh"));
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Fehler 61"), 0);
    shell::RunGuarded(QStringLiteral("Test"), [] { rt::RaiseProgramError(61, QStringLiteral("Test")); });
    // The report must also have released file number 7. The content is then read through a
    // separate QFile, so it is what really reached the file.
    EXPECT_EQ(rt::FileTable::instance().file(7), nullptr);
    QFile back(path);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), QByteArray("abcdefgh"));
}

// A failed data file stops only the operation: the record-file message names the file and the
// cause, and the program goes on.
TEST_F(ErrorGuard, AFailedDataFileGivesTheRecordFileMessageAndTheProgramGoesOn) {
    struct Case {
        rt::RecordOp op;
        int number;
        const char* cause;
        // Last line of the message. After a failed write or open it adds that the change is not
        // saved; after a failed read it only tells of the abort.
        const char* last;
    } const cases[] = {
        {rt::RecordOp::Write, 61, "Der Datenträger ist voll.",
         "Der Vorgang wird abgebrochen, die Änderung ist nicht gespeichert."},
        {rt::RecordOp::Open, 70, "Die Datei ist schreibgeschützt.",
         "Der Vorgang wird abgebrochen, die Änderung ist nicht gespeichert."},
        {rt::RecordOp::Open, 75, "Die Datei kann nicht geöffnet werden.",
         "Der Vorgang wird abgebrochen, die Änderung ist nicht gespeichert."},
        {rt::RecordOp::Read, 57, "Die Datei kann nicht gelesen werden.", "Der Vorgang wird abgebrochen."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.number);
        test::TestPlatform tp;
        // The file lies in a subfolder of the data folder, and the message is expected to show the
        // path relative to that folder, "00008/LOS00008.TIP".
        const QString path = tp.dataDir() + QStringLiteral("/00008/LOS00008.TIP");
        tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                       QStringLiteral("Fehler in der Datei '00008/LOS00008.TIP':"), 0);
        EXPECT_FALSE(shell::RunGuarded(QStringLiteral("Test"), [&] {
            rt::RaiseRecordFileError(path, k.op, k.number, QStringLiteral("Tippdatei"));
        }));
        // Must be fatal: the next line takes the last message, which does not exist if none was
        // shown.
        ASSERT_TRUE(tp.interaction().allConsumed());
        const QStringList lines = tp.interaction().asked().back().lines;
        EXPECT_EQ(lines.value(1), QString::fromUtf8(k.cause));
        EXPECT_EQ(lines.value(3), QString::fromUtf8(k.last));
        // This separates the case from the program errors above: the program continues, and
        // ContinueFlag 0 marks the operation as not completed.
        EXPECT_FALSE(core::state().ProgramEnding);
        EXPECT_EQ(core::state().ContinueFlag, 0);
    }
}

TEST(ProgramErrors, NumbersAndTexts) {
    EXPECT_EQ(rt::ProgramError(53, QStringLiteral("a")).description(),
              QStringLiteral("Datei nicht gefunden"));
    // A text passed as third argument replaces the standard description of the number.
    EXPECT_EQ(rt::ProgramError(51, QStringLiteral("a"), QStringLiteral("eigen")).description(),
              QStringLiteral("eigen"));
    // For an open error the second argument decides: false gives 53, described above as file not
    // found, and true gives 75.
    EXPECT_EQ(rt::FileErrorNumber(QFileDevice::OpenError, false), 53);
    EXPECT_EQ(rt::FileErrorNumber(QFileDevice::OpenError, true), 75);
    EXPECT_EQ(rt::FileErrorNumber(QFileDevice::WriteError, true), 61);
    EXPECT_EQ(rt::FileErrorNumber(QFileDevice::ReadError, true), 62);
}
