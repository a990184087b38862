// Raw bytes to a port printer and the print jobs around them.
#include <gtest/gtest.h>

#include "core/lines.h"
#include "core/messagebox.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "print_fixture.h"
#include "shell/print_job.h"
#include "shell/printer_output.h"
#include "shell/program_end.h"

namespace numaris::test {
namespace {

using shell::BeginPrintJob;
using shell::EndPrintJob;

// Drives a port printer through whole jobs and compares the exact bytes that reach LPT1, along
// with the prompts and the state flags. A test opens a job with BeginPrintJob, sends text through
// the fixture's line(), which hands the shared line counter to PrintLine, and closes it with
// EndPrintJob. PrintJobOpen is -1 while a job is open and 0 afterwards. The later tests make the
// fake port fail or request an abort, and script the answer before the call that raises the
// prompt.
class PortOutput : public PrintFixture {};

TEST_F(PortOutput, GoldenBytesOfLinesControlStringsAndTheEndOfAJob) {
    struct Case {
        const char* name;
        QString text;
        bool control = false;
        bool slip = false;
        bool noOem = false;
        QByteArray bytes;
    };
    // Normal text is converted to the OEM code page, so "ö" goes out as 0x94; for slips or with
    // NoOemConversion it stays 0xF6. A control string gets the margin but no line end, and an
    // empty one sends nothing. The ESC literals are split because E would count as another hex
    // digit.
    const Case cases[] = {
        {"list line", QStringLiteral("Summe"), false, false, false, QByteArray("  Summe\r\n")},
        {"oem umlaut", QStringLiteral("ö"), false, false, false, QByteArray("  \x94\r\n")},
        {"empty line", QString(), false, false, false, QByteArray("\r\n")},
        {"slip unconverted", QStringLiteral("ö"), false, true, false, QByteArray("  \xf6\r\n")},
        {"no oem conversion", QStringLiteral("ö"), false, false, true, QByteArray("  \xf6\r\n")},
        {"control string",
         QStringLiteral("\x1b"
                        "E"),
         true, false, false,
         QByteArray("  \x1b"
                    "E")},
        {"empty control string", QString(), true, false, false, QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bytes of the previous case would otherwise be part of the comparison.
        tp.ports().clear();
        BeginPrintJob();
        ASSERT_EQ(core::state().PrintJobOpen, -1);
        EXPECT_TRUE(shell::state().PrinterOutput);
        EXPECT_FALSE(core::state().GraphicOutput);
        const int16_t before = shell::state().OutputLine;
        // Set after BeginPrintJob and reset before EndPrintJob, so the job itself starts and ends
        // as a list job and the flag affects just this line.
        printing::state().SlipPrinterSelected = c.slip;
        shell::state().NoOemConversion = c.noOem;
        core::state().ControlCodeWrite = c.control;
        line(c.text);
        core::state().ControlCodeWrite = false;
        EXPECT_EQ(port(), c.bytes);
        // A control string does not move the paper, so the line counter stays.
        EXPECT_EQ(shell::state().OutputLine, before + (c.control ? 0 : 1));
        printing::state().SlipPrinterSelected = false;
        shell::state().NoOemConversion = false;
        EndPrintJob(0);
    }

    // A forced page break ends with the margin blanks, form feed and carriage return.
    tp.ports().clear();
    BeginPrintJob();
    // Clears FirstPagePending, as the paging would, so that the job has a page to end.
    pageBegun();
    line(QStringLiteral("x"));
    EndPrintJob(-1);
    EXPECT_EQ(port(), QByteArray("  x\r\n  \f\r"));
    EXPECT_EQ(core::state().PrintJobOpen, 0);
    EXPECT_TRUE(core::state().ScreenDeviceActive);
    EXPECT_FALSE(shell::state().PrinterOutput);
}

TEST_F(PortOutput, InitCodesGoOncePerChangeOfPrinter) {
    printing::State& p = printing::state();
    p.ListInitCode = QStringLiteral("\x1b@L");
    p.SlipInitCode = QStringLiteral("\x1b@S");
    p.SlipBoldCode = QStringLiteral(
        "\x1b"
        "E");
    p.SlipLqCode = QStringLiteral("\x1bx1");
    p.SlipPrinterIsHp = true;
    p.SlipLandscapeOn = true;
    const auto job = [&](bool slip) {
        // Has to be set anew for each job, since the end of a slip job clears it.
        p.SlipPrinterSelected = slip;
        // The slip printing prints without margin.
        core::state().LeftMarginSpaces = slip ? QString() : QStringLiteral("  ");
        BeginPrintJob();
        // A nested start neither reopens the port nor sends the codes again.
        BeginPrintJob();
        // The init codes do not count as a page, so the job end below ejects nothing and the port
        // holds just the codes.
        EXPECT_TRUE(shell::state().FirstPagePending);
        // One call ends the job despite the two starts; starts are not counted. Otherwise the next
        // job would not open the port again and the count below would be 1 instead of 4.
        EndPrintJob(0);
    };
    job(false);
    job(false);
    job(true);
    job(false);
    // The second list job adds nothing, as the printer has not changed. The slip job sends its
    // init, bold and LQ codes and then a sequence that none of the code fields holds, which comes
    // from the printer flags. Going back to the list printer sends the list code again, with its
    // margin.
    EXPECT_EQ(port(), QByteArray("  \x1b@L"
                                 "\x1b@S\x1b"
                                 "E\x1bx1\x1b&l1O"
                                 "  \x1b@L"));
    EXPECT_EQ(tp.ports().openCount(QStringLiteral("LPT1")), 4);
}

TEST_F(PortOutput, JobEndsByKindOfPrinterAndState) {
    // Nothing printed: no page is ejected.
    BeginPrintJob();
    EndPrintJob(0);
    EXPECT_TRUE(port().isEmpty());

    // A list page ends with its footer (paging), not with a form feed.
    shell::standInLog().clear();
    BeginPrintJob();
    // Without this the job would count as empty, like the one above, and end without a footer.
    pageBegun();
    line(QStringLiteral("a"));
    EndPrintJob(0);
    EXPECT_TRUE(port().startsWith("  a\r\n\r\n"));
    EXPECT_TRUE(port().contains("(Veranstalter: "));
    EXPECT_TRUE(port().endsWith(")\f\r"));

    // A slip job always ends with the form feed.
    tp.ports().clear();
    printing::state().SlipPrinterSelected = true;
    core::state().LeftMarginSpaces.clear();
    BeginPrintJob();
    pageBegun();
    line(QStringLiteral("b"));
    EndPrintJob(0);
    EXPECT_EQ(port(), QByteArray("b\r\n\f\r"));
    EXPECT_FALSE(printing::state().SlipPrinterSelected);

    // KeepPageNumbering keeps the job and even the device.
    core::state().LeftMarginSpaces = QStringLiteral("  ");
    BeginPrintJob();
    // With this flag set even a forced end returns with the job open, so it has to be cleared
    // before the EndPrintJob that really closes the job.
    shell::state().KeepPageNumbering = true;
    EndPrintJob(-1);
    EXPECT_EQ(core::state().PrintJobOpen, -1);
    EXPECT_TRUE(shell::state().PrinterOutput);
    shell::state().KeepPageNumbering = false;
    EndPrintJob(0);
    EXPECT_EQ(core::state().PrintJobOpen, 0);
}

TEST_F(PortOutput, APrivateCounterStaysOnThePrinter) {
    BeginPrintJob();
    int16_t mine = 5;
    const int16_t before = shell::state().OutputLine;
    // The counter passed in gives the line for CurrentLine, here 5, but is not advanced; the
    // printer's own OutputLine moves on by one instead.
    shell::PrintLine(mine, 0, QStringLiteral("x"));
    EXPECT_EQ(mine, 5);
    EXPECT_EQ(shell::state().OutputLine, before + 1);
    EXPECT_EQ(shell::state().CurrentLine, 5);
    EndPrintJob(0);
}

// ---- failures ----

TEST_F(PortOutput, UnopenablePortIsReportedAndOkRetries) {
    tp.ports().setFailOpen(true);
    tp.interaction().expect(platform::PromptKind::Message, [&](const platform::Prompt& pr) {
        EXPECT_EQ(pr.title, QStringLiteral("FEHLER"));
        EXPECT_TRUE(pr.lines.contains(QStringLiteral("Drucker: Epson (LPT1:) nicht verfügbar")))
            << describePrompt(pr).toStdString();
        EXPECT_EQ(pr.buttons, (QStringList{QStringLiteral("&Ok"), QStringLiteral("&Abbrechen")}));
        // The port is made to work while the prompt is still being answered, so the retry that
        // follows "&Ok" succeeds.
        tp.ports().setFailOpen(false);
        platform::Reply r;
        r.button = 0;
        return r;
    });
    BeginPrintJob();
    EXPECT_EQ(core::state().PrintJobOpen, -1);
    // The fake counts successful opens; the failed first try is not included.
    EXPECT_EQ(tp.ports().openCount(QStringLiteral("LPT1")), 1);
    EndPrintJob(0);
}

TEST_F(PortOutput, GivingUpOnAPortLeavesNoJob) {
    // Only LPT1..LPT3 are opened; anything else is reported as not available.
    for (const QString& port : {QStringLiteral("LPT1:"), QStringLiteral("LPT9:"), QStringLiteral("..\\x"),
                                QStringLiteral("/dev/sda"), QString()}) {
        SCOPED_TRACE(port.toStdString());
        printing::state().ActivePrinterPort = port;
        // LPT1 is the one valid name in the list, so it needs the forced failure; the others have
        // to be refused by name.
        tp.ports().setFailOpen(port == QStringLiteral("LPT1:"));
        tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("nicht verfügbar"), 1);
        // Giving up sets this to 0, so it is set again in each round to prove that this round
        // cleared it.
        core::state().ContinueFlag = -1;
        BeginPrintJob();
        EXPECT_EQ(core::state().PrintJobOpen, 0);
        EXPECT_EQ(core::state().ContinueFlag, 0);
        EXPECT_FALSE(shell::state().PrinterOutput);
        EXPECT_TRUE(core::state().ScreenDeviceActive);
    }
    EXPECT_EQ(tp.ports().openCount(QStringLiteral("LPT9")), 0);
}

TEST_F(PortOutput, AFailingWriteIsReportedOncePerJob) {
    BeginPrintJob();
    line(QStringLiteral("gut"));
    // Without a count the failure lasts until failWrites(0).
    tp.ports().failWrites(platform::printer_error::DeviceIO);
    // "&Ok" retries once; the retry fails too and is dropped, as are the next failing lines.
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Drucker: Epson (LPT1:) nicht eingeschaltet"), 0);
    line(QStringLiteral("weg 1"));
    // No answer is scripted for this line, as the error has already been reported in this job.
    line(QStringLiteral("weg 2"));
    EXPECT_EQ(core::state().PrintJobOpen, -1);
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EndPrintJob(0);
    EXPECT_EQ(tp.interaction().asked().size(), 1u);

    // The next job reports its own first error; "&Abbrechen" ends it.
    BeginPrintJob();
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("nicht eingeschaltet"), 1);
    line(QStringLiteral("weg 3"));
    // Cancelling closes the job at once, without an EndPrintJob, and turns output back from the
    // printer.
    EXPECT_EQ(core::state().PrintJobOpen, 0);
    EXPECT_FALSE(core::state().PrinterReady);
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_FALSE(shell::state().PrinterOutput);
    tp.ports().failWrites(0);
    // Of both jobs just the line written before the failure has arrived.
    EXPECT_EQ(port(), QByteArray("  gut\r\n"));
}

TEST_F(PortOutput, OutOfPaperNamesThePrinterAndItsPort) {
    BeginPrintJob();
    // The count of 1 lets the first write fail and the retry pass.
    tp.ports().failWrites(platform::printer_error::OutOfPaper, 1);
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Kein Papier im Drucker: Epson (LPT1:)"), 0);
    line(QStringLiteral("Summe"));
    // The retry after "&Ok" went through.
    EXPECT_EQ(port(), QByteArray("  Summe\r\n"));
    EndPrintJob(0);
}

TEST_F(PortOutput, TimeOutsAreRetriedThreeTimesThenReportedAsNotReady) {
    BeginPrintJob();
    // Three time-outs are absorbed silently: the first try and two repeats fail, and the third
    // repeat gets the line through. One more would use up the repeats and bring the prompt below.
    tp.ports().failWrites(platform::printer_error::DeviceTimeout, 3);
    line(QStringLiteral("spät"));
    EXPECT_EQ(port(), QByteArray("  sp\x84t\r\n"));
    EXPECT_TRUE(tp.interaction().asked().empty());

    tp.ports().failWrites(platform::printer_error::DeviceTimeout);
    tp.interaction().expect(platform::PromptKind::Message, [](const platform::Prompt& pr) {
        EXPECT_EQ(pr.lines.value(0), QStringLiteral("Drucker: Epson (LPT1:) nicht bereit"));
        EXPECT_EQ(pr.lines.value(2),
                  QStringLiteral("Sie sollten die Druckerüberwachung ausschalten '(MODE LPT1,,B)'."));
        platform::Reply r;
        // Button 1 is "&Abbrechen"; "&Ok" would try the line again.
        r.button = 1;
        return r;
    });
    line(QStringLiteral("nie"));
    EXPECT_EQ(core::state().PrintJobOpen, 0);
    tp.ports().failWrites(0);
}

TEST_F(PortOutput, AnUnknownErrorGoesToTheProgramErrorReport) {
    // An empty hook takes the place of the real program end, so the test can go on and look at the
    // flags.
    shell::setProgramEndHook([] {});
    BeginPrintJob();
    tp.ports().failWrites(99, 1);
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Drucker: Epson (LPT1:)-Fehler 99"), 0);
    line(QStringLiteral("x"));
    EXPECT_TRUE(core::state().ProgramEnding);
    EXPECT_FALSE(core::state().PrinterReady);
    EXPECT_EQ(tp.interaction().asked().size(), 1u);
    // The hook is set globally and would otherwise stay in place after this test.
    shell::setProgramEndHook(nullptr);
}

TEST_F(PortOutput, TheNoticesCancelAsksBeforeTheNextLine) {
    BeginPrintJob();
    ASSERT_TRUE(shell::state().PrintNoticeShown);
    ASSERT_NE(core::topMessageForm(), nullptr);
    // "&Abbrechen" of the notice requests the abort of the print job.
    core::topMessageForm()->answer(2);
    EXPECT_EQ(core::state().AbortRequested, -1);
    // "&Nein": the line that raised the question is printed.
    tp.interaction().expectMessage(QStringLiteral("Gewinnliste"), QStringLiteral("Druckausgabe abbrechen?"),
                                   1);
    line(QStringLiteral("weiter"));
    // "&Nein" withdraws the request, so the following lines print without asking again.
    EXPECT_EQ(core::state().AbortRequested, 0);
    EXPECT_TRUE(port().endsWith("  weiter\r\n"));

    // "&Abbrechen" answers like "&Ja": the banner ends the job, the line is not printed.
    core::state().AbortRequested = -1;
    tp.interaction().expectMessage(QStringLiteral("Gewinnliste"), QStringLiteral("Druckausgabe abbrechen?"),
                                   2);
    line(QStringLiteral("nicht mehr"));
    EXPECT_FALSE(port().contains("nicht mehr"));
    // The banner still goes through the open port, so it has to be written before the job is
    // closed.
    EXPECT_TRUE(port().contains("********** Abbruch der Druckausgabe durch Bediener **********"));
    EXPECT_EQ(core::state().PrintJobOpen, 0);
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

}  // namespace
}  // namespace numaris::test
