// The error report ends an open print job with the abort banner; the program end puts a used slip
// printer back to its reset state.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/catalogue_fatal.h"
#include "core/state.h"
#include "print_fixture.h"
#include "shell/print_job.h"
#include "shell/printer_output.h"
#include "shell/program_end.h"

namespace numaris::test {
namespace {

class ErrorReportPrint : public PrintFixture {
  protected:
    ErrorReportPrint() {
        // An empty hook lets the program end return to the test, which can then check what was
        // left behind. The destructor takes it out again so that it does not reach other tests.
        shell::setProgramEndHook([] {});
        printing::State& p = printing::state();
        // E and F are hexadecimal digits, so each has to stand in a literal of its own after \x1b.
        // The banner test looks for these same codes around its text.
        p.BoldOnCode = QStringLiteral(
            "\x1b"
            "E");
        p.BoldOffCode = QStringLiteral(
            "\x1b"
            "F");
    }
    ~ErrorReportPrint() override { shell::setProgramEndHook(nullptr); }
};

TEST_F(ErrorReportPrint, AnOpenJobOnAPortPrinterEndsWithTheBanner) {
    shell::BeginPrintJob();
    // The page has to count as begun, with its last line set, before the error comes.
    pageBegun();
    core::state().PageLastLine = 60;
    line(QStringLiteral("Zeile"));
    core::state().MessageLines[1] = QString();
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Fehler 57 aufgetreten."), 0);
    // Returns here instead of ending the process. On the way it closes the job and sets
    // ProgramEnding.
    core::ReportProgramError(rt::ProgramError(57, QStringLiteral("Druck")));
    EXPECT_EQ(core::state().PrintJobOpen, 0);
    EXPECT_TRUE(core::state().ProgramEnding);

    // "Zeile", an empty line, the banner centred between the bold codes, the plain form feed.
    const QByteArray bytes = port();
    const QByteArray banner("********** Abbruch der Druckausgabe wegen Programmfehler **********");
    // Every line on the port starts with a margin of two blanks, the banner line included, so the
    // bold code comes after the margin and the padding after the code.
    const QByteArray head(
        "  Zeile\r\n\r\n  \x1b"
        "E");
    const QByteArray tail(
        "\x1b"
        "F\r\n  \f\r");
    // Percent encoding makes escape and form feed bytes readable in a failure message, with blanks
    // left as they are.
    ASSERT_TRUE(bytes.startsWith(head)) << bytes.toPercentEncoding(" ").constData();
    ASSERT_TRUE(bytes.endsWith(tail)) << bytes.toPercentEncoding(" ").constData();
    // What remains between head and tail is the banner with its padding. The next lines count the
    // blanks on its left and right.
    const QByteArray framed = bytes.mid(head.size(), bytes.size() - head.size() - tail.size());
    const qsizetype at = framed.indexOf(banner);
    ASSERT_GE(at, 0);
    const qsizetype after = framed.size() - at - banner.size();
    EXPECT_EQ(framed.trimmed(), banner);
    // An odd number of blanks cannot be halved, so a difference of one is allowed. The banner has
    // 67 characters: in a field of 80 it would leave 13 blanks, 6 on one side and 7 on the other.
    EXPECT_LE(std::abs(at - after), 1);
    // A banner without padding would pass the check above with 0 and 0, so more than two blanks in
    // total are required.
    EXPECT_GT(framed.size(), banner.size() + 2);
}

TEST_F(ErrorReportPrint, WithoutAJobNoOutputDeviceChanges) {
    shell::State& s = shell::state();
    s.PrinterOutput = false;
    // Remembered to show that the report does not switch to the printer when no job is open. The
    // port must not even be opened.
    const auto device = s.OutputDevice;
    core::state().MessageLines[1] = QString();
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Fehler 61 aufgetreten."), 0);
    core::ReportProgramError(rt::ProgramError(61, QStringLiteral("Druck")));
    EXPECT_FALSE(s.PrinterOutput);
    EXPECT_EQ(s.OutputDevice, device);
    EXPECT_TRUE(port().isEmpty());
    EXPECT_EQ(tp.ports().openCount(QStringLiteral("LPT1")), 0);
}

TEST_F(ErrorReportPrint, TheEndResetsAnInitialisedSlipPrinterOnly) {
    struct Case {
        bool slipInitialised;
        QByteArray bytes;
    } const cases[] = {
        {false, QByteArray()},
        {true, QByteArray("  \x1b"
                          "@")},
    };
    // Holds two codes, but at the program end only the reset, ESC @, is expected after the margin,
    // not ESC x1.
    printing::state().ListInitCode = QStringLiteral("\x1b@\x1bx1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slipInitialised);
        // EndProgram leaves ProgramEnding set, so each round has to put the flags back before it
        // can open a job.
        core::state().ProgramEnding = false;
        shell::state().PrintJobEnding = false;
        shell::BeginPrintJob();
        pageBegun();
        // Taken after the job has started, so that the comparison sees only the bytes EndProgram
        // adds.
        const qsizetype before = port().size();
        // Set directly, in place of printing a slip, and only after BeginPrintJob. It alone
        // decides whether the reset is sent.
        shell::state().SlipPrinterInitSent = c.slipInitialised;
        shell::EndProgram();
        EXPECT_EQ(port().mid(before), c.bytes);
        EXPECT_TRUE(core::state().ProgramEnding);
        // The flags are cleared once more so that EndPrintJob closes this round's job normally
        // before the next one begins.
        shell::state().PrintJobEnding = false;
        core::state().ControlCodeWrite = false;
        shell::EndPrintJob(0);
    }
    // A port that is gone fails silently and the end goes on.
    core::state().ProgramEnding = false;
    // The port file is dropped while the slip printer still counts as initialised, so the end has
    // a reset to send and nowhere to send it.
    shell::state().PortFile.reset();
    shell::state().SlipPrinterInitSent = true;
    shell::EndProgram();
    EXPECT_TRUE(tp.interaction().asked().empty());
}

}  // namespace
}  // namespace numaris::test
