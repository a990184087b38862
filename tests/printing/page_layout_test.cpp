// The list page layout and the printer set-up taken from the parameter record, also from garbage.
#include "printing/page_layout.h"

#include <gtest/gtest.h>

#include <random>

#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "print_fixture.h"
#include "printing/printer_settings.h"
#include "runtime/code_page.h"
#include "shell/print_job.h"
#include "shell/printer_output.h"

namespace numaris::test {
namespace {

// Feeds in-range and garbage values through the parameter record and checks the layout, the
// printer settings and the printed bytes that result. The values go into WinParRecord first; then
// a load function or BeginPrintJob turns them into the fields of the core and printing state that
// the output uses. The last test skips the record and drives WriteOutputLine directly with random
// input, first on the port printer and then on the Windows printer.
class PageLayout : public PrintFixture {};

TEST_F(PageLayout, BoundsOfWidthLengthAndMargin) {
    struct Case {
        bool windows;
        int16_t marker, width, length, margin;
        int16_t outWidth, outLength, outMargin;
    };
    // A width outside 1 to 80 becomes 80, and a length of zero or less becomes 63, while 32767 is
    // kept. A margin of zero or less becomes 2. Too large a margin is cut according to the width:
    // 32767 ends as 77 at width 80, and 3 ends as 2 at width 4.
    const Case cases[] = {
        {false, 0, 60, 70, 5, 60, 70, 5},
        {false, 0, 0, 0, 0, 80, 63, 2},
        {false, 0, 100, -5, -3, 80, 63, 2},
        {false, 0, -32768, 32767, 32767, 80, 32767, 77},  // the margin leaves room for text
        {false, 0, 4, 10, 3, 4, 10, 2},
        {true, 12345, 70, 50, 4, 70, 50, 4},
        {true, 12345, 90, 0, 0, 80, 63, 2},
        {true, 0, 70, 50, 4, 80, 63, 2},  // no valid Windows geometry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windows << " " << c.width << " " << c.length << " " << c.margin);
        auto& r = core::state().WinParRecord;
        printing::state().ListPrinterViaWindows = c.windows;
        if (c.windows) {
            // The marker decides whether the Windows fields count at all: with 0 in the last row,
            // the usable 70, 50 and 4 give way to 80, 63 and 2.
            r.ListPrinterWindowsMarker = c.marker;
            r.ListPrinterWindowsWidth = c.width;
            r.ListPrinterWindowsLength = c.length;
            r.ListPrinterWindowsLeftMargin = c.margin;
        } else {
            r.ListPrinterWidth = c.width;
            r.ListPrinterLength = c.length;
            r.ListPrinterLeftMargin = c.margin;
        }
        printing::LoadListPageLayout();
        const core::State& s = core::state();
        EXPECT_EQ(s.ListLineWidth, c.outWidth);
        EXPECT_EQ(s.ListPageLength, c.outLength);
        EXPECT_EQ(s.ListLeftMargin, c.outMargin);
        // The margin is also kept as ready-made blanks, which must agree with the number.
        EXPECT_EQ(s.LeftMarginSpaces, QString(c.outMargin, QLatin1Char(' ')));
    }
}

TEST_F(PageLayout, AWindowsPageHoldsOnlyWhatFitsLessTwoLines) {
    auto& r = core::state().WinParRecord;
    r.ListPrinterWindowsMarker = 12345;
    r.ListPrinterWindowsWidth = 80;
    r.ListPrinterWindowsLeftMargin = 2;
    useWindowsPrinter();
    for (int16_t length : {int16_t(100), int16_t(50)}) {
        // Just the record changes here, so BeginPrintJob itself has to take the layout from it:
        // the fixture's page length of 66 would fail both rounds, which expect 71 and 50.
        r.ListPrinterWindowsLength = length;
        shell::BeginPrintJob();
        // A4 of the fake printer, 10 pt lines of 230 twips: 73 lines, less 2.
        EXPECT_EQ(core::state().ListPageLength, std::min<int16_t>(length, 71));
        EXPECT_EQ(core::state().PrinterPageLastLine, core::state().ListPageLength - 1);
        // Width 80 less the margin of 2 and two more columns leaves 76 characters.
        EXPECT_EQ(core::state().PrinterLineChars, 80 - 2 - 2);
        shell::EndPrintJob(0);
    }
}

TEST_F(PageLayout, PrinterSettingsFromGarbageFields) {
    auto& r = core::state().WinParRecord;
    // Flags in the record count as set when they hold -1; 12345 and 7 below are read as off.
    r.ListPrinterWindows = -1;
    r.SlipPrinterWindows = 12345;  // not a flag: a port printer
    rt::putFixed(r.ListPrinterWindowsName, QStringLiteral("..\\..\\etc\\passwd"));
    rt::putFixed(r.SlipPrinterWindowsName, QStringLiteral("Testdrucker"));
    rt::putFixed(r.ListPrinterPort, QStringLiteral("LPT9:"));
    rt::putFixed(r.SlipPrinterType, QStringLiteral("EPS24"));
    r.SlipLandscape = -1;
    r.SlipDoubleFeed = 7;
    int ended = 0;
    // The hook counts the call, so the test can see that the program end was requested exactly
    // once.
    shell::programEndHooks().EndApplication = [&ended] { ++ended; };
    // The list printer names no installed printer: the person is told so and ends the program.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("(..\\..\\etc\\passwd)"), 1);
    printing::LoadPrinterSettings();
    const printing::State& p = printing::state();
    EXPECT_TRUE(shell::standInWorkers().isEmpty());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(p.ListPrinterViaWindows);
    EXPECT_EQ(p.ListPrinterIndex, -1);
    EXPECT_FALSE(p.SlipPrinterViaWindows);
    EXPECT_EQ(p.SlipPrinterIndex, -1);  // no such type
    // The fixture had put "Slipper" here; an unknown type has to clear the old name too.
    EXPECT_EQ(p.SlipPrinterDisplayName, QString());
    // The port is taken over from the record although the list printer is set to Windows, and the
    // second half of the test relies on that.
    EXPECT_EQ(p.ActivePrinterPort, QStringLiteral("LPT9:"));
    EXPECT_TRUE(p.SlipLandscapeOn);
    EXPECT_FALSE(p.SlipDoubleFeedOn);
    EXPECT_TRUE(p.ListInitCode.isEmpty() && p.SlipInitCode.isEmpty());

    // A port printer on "LPT9:" is never opened; the user is told it is not there.
    core::state().ProgramEnding = false;
    printing::state().ListPrinterViaWindows = false;
    printing::state().ListPrinterDisplayName = QStringLiteral("Epson");
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Drucker: Epson (LPT9:) nicht verfügbar"), 1);
    shell::BeginPrintJob();
    EXPECT_EQ(core::state().PrintJobOpen, 0);
    EXPECT_EQ(tp.ports().openCount(QStringLiteral("LPT9")), 0);
}

// Random texts and bold codes through both kinds of printer: no crash, and a port line is always
// the margin, the text and the line end.
TEST_F(PageLayout, RandomLinesAndCodesOnBothPrinters) {
    // The fixed seed and plain remainders give the same sequence on each run, so a failure can be
    // repeated. Adding or reordering a draw changes all the input after it.
    std::mt19937 gen(4711);
    // The literal is split after \x1b because B is a hex digit and would otherwise become part of
    // the escape. The last two characters lie outside Latin-1.
    const QString alphabet = QStringLiteral(
                                 "ab \x1b"
                                 "BnN\r\tö|-+\x01\x7f") +
                             QChar(0x20AC) + QChar(0x4E2D);
    const auto randomText = [&](int maxLength) {
        QString t;
        const int n = static_cast<int>(gen() % static_cast<unsigned>(maxLength + 1));
        for (int i = 0; i < n; ++i) t += alphabet.at(static_cast<int>(gen() % alphabet.size()));
        return t;
    };
    printing::State& p = printing::state();
    for (int round = 0; round < 2; ++round) {
        const bool windows = round == 1;
        if (windows) useWindowsPrinter();
        shell::BeginPrintJob();
        ASSERT_EQ(core::state().PrintJobOpen, -1);
        for (int i = 0; i < 1500; ++i) {
            p.BoldOnCode = randomText(3);
            p.BoldOffCode = randomText(3);
            // Gives -2 to 5 while the codes have 0 to 3 characters, so the stated length can be
            // negative or longer than the code. The inner cast keeps the subtraction signed.
            p.BoldOnCodeLength = static_cast<int16_t>(static_cast<int>(gen() % 8) - 2);
            core::state().ControlCodeWrite = gen() % 5 == 0;
            const QString text = randomText(40);
            // The port collects the bytes of the whole job; the size before the call lets the
            // checks look at what this one line added.
            const QByteArray before = port();
            shell::WriteOutputLine(text);
            if (!windows && !core::state().ControlCodeWrite) {
                const QByteArray added = port().mid(before.size());
                EXPECT_TRUE(added.endsWith("\r\n"));
                // An empty line is written without the margin, as a bare line end.
                if (!text.isEmpty()) {
                    EXPECT_TRUE(added.startsWith("  "));
                }
            }
        }
        // The last round may have left this set, and the job end should not run in control string
        // mode.
        core::state().ControlCodeWrite = false;
        shell::EndPrintJob(0);
    }
    EXPECT_TRUE(tp.interaction().asked().empty());
}

}  // namespace
}  // namespace numaris::test
