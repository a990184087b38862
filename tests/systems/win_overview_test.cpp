// The win overview on the printer in the middle of a screen listing.
#include "systems/win_overview.h"

#include <gtest/gtest.h>

#include "core/standin_log.h"
#include "core/state.h"
#include "draws/state.h"
#include "printing/print_fixture.h"
#include "shell/output_device.h"
#include "shell/print_job.h"
#include "systems/state.h"

namespace numaris::test {
namespace {

// Checks how the win overview switches between a screen listing and the printer, reading the
// results from the shared shell, core and systems state and from the bytes that reach the port.
// SwitchListOutput turns printing on, and then each block is enclosed by SaveOutputSettings, which
// makes the printer current, and RestoreOutputSettings, which hands the output back. The last two
// tests call OutputSystemRows for the ticket it leaves current and for the case without evaluated
// tickets.
class WinOverview : public PrintFixture {};

TEST_F(WinOverview, ThePrinterLinePositionCarriesFromOneOverviewToTheNext) {
    auto& c = core::state();
    auto& sh = shell::state();
    c.PrinterPageLastLine = 60;
    c.PrinterLineChars = 80;
    core::state().ScreenPageLines = 20;
    core::state().HeadLines[1] = "Gewinnliste";
    c.LineCount = 1;
    bool printing = false;
    systems::SwitchListOutput(printing);
    EXPECT_TRUE(printing);
    sh.OutputLine = 7;  // the screen listing's place
    systems::SaveOutputSettings(3);
    // The printer page keeps two lines free: 60 - 2 = 58.
    EXPECT_EQ(core::state().PageLastLine, c.PrinterPageLastLine - 2);
    EXPECT_EQ(sh.CharsPerLine, c.PrinterLineChars);
    line("Block 1");
    line("Block 1");
    const int16_t printerLine = sh.OutputLine;
    systems::RestoreOutputSettings();
    EXPECT_EQ(sh.OutputLine, 7);
    EXPECT_EQ(core::state().PageLastLine, 20);
    // The printer's place is kept here between two overviews, while OutputLine serves the screen
    // again.
    EXPECT_EQ(systems::state().Overview.SavedPageLine, printerLine);
    // One line still fits on the page, so the printer goes on exactly where it stopped and no page
    // is started.
    systems::SaveOutputSettings(1);
    EXPECT_EQ(sh.OutputLine, printerLine);
    EXPECT_FALSE(sh.NewPageStarted);
    systems::RestoreOutputSettings();
    // A block that does not fit any more starts a new page with the head lines.
    systems::SaveOutputSettings(int16_t(core::state().PageLastLine));
    EXPECT_TRUE(sh.NewPageStarted);
    // After the page change the count starts again near the top, so the line is smaller than the
    // one reached before.
    EXPECT_LT(sh.OutputLine, printerLine);
    systems::RestoreOutputSettings();
    EXPECT_TRUE(port().contains("Gewinnliste"));
}

// A pass without screen output prints on the list's job itself: each list line hands the output
// back to the printer, and the pass goes on below the line instead of over it.
TEST_F(WinOverview, AListInAPassOnThePrinterLeavesThePassThere) {
    auto& c = core::state();
    auto& sh = shell::state();
    c.PrinterPageLastLine = 60;
    c.PrinterLineChars = 80;
    core::state().ScreenPageLines = 20;
    c.LineCount = 1;
    shell::BeginPrintJob();
    ASSERT_TRUE(core::state().PrintJobOpen);
    pageBegun();
    // The same 58 that SaveOutputSettings works out from 60 in the test above, so the page end
    // must be unchanged after each restore.
    core::state().PageLastLine = 58;
    line("Kopfzeile");
    bool printing = false;
    systems::SwitchListOutput(printing);
    EXPECT_TRUE(printing);
    for (const char* text : {"Liste 1", "Liste 2"}) {
        systems::SaveOutputSettings(1);
        line(text);
        // Unlike in a screen listing, the restore must not bring back an earlier line here: the
        // next output would then overprint the text just written.
        const int16_t after = sh.OutputLine;
        systems::RestoreOutputSettings();
        EXPECT_TRUE(sh.PrinterOutput) << text;
        EXPECT_EQ(sh.OutputDevice, sh.Printer.get()) << text;
        EXPECT_EQ(sh.OutputLine, after) << text;
        EXPECT_EQ(core::state().PageLastLine, 58) << text;
    }
    line("Pass");
    EXPECT_FALSE(sh.NewPageStarted);
    const QByteArray printed = port();
    EXPECT_LT(printed.indexOf("Kopfzeile"), printed.indexOf("Liste 1"));
    EXPECT_LT(printed.indexOf("Liste 1"), printed.indexOf("Liste 2"));
    EXPECT_LT(printed.indexOf("Liste 2"), printed.indexOf("Pass"));
    // indexOf gives -1 for a missing text, which would satisfy the first comparison above. The
    // count closes that gap and also shows that the heading was not printed twice.
    EXPECT_EQ(printed.count("Kopfzeile"), 1);
    // Once the job has ended, the screen comes back as in a screen pass.
    shell::EndPrintJob(0);
    systems::RestoreOutputSettings();
    EXPECT_FALSE(sh.PrinterOutput);
}

TEST_F(WinOverview, TheTicketComesBackWithItsNumberText) {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& d = draws::serviceState();
    c.PrinterPageLastLine = 60;
    c.PrinterLineChars = 80;
    core::state().HeadLines[1] = "Gewinnliste";
    c.LineCount = 1;
    bool printing = false;
    systems::SwitchListOutput(printing);
    d.EvaluatedTicketCount = 1;
    // The saved folder differs from the current one, so the test can tell whether the ticket was
    // really put back after the output.
    sh.SavedTicketFolder = QStringLiteral("00007\\");
    c.TicketFolder = QStringLiteral("00003\\");
    c.TicketNumberText = QStringLiteral(" 3");
    bool done = true;
    systems::OutputSystemRows(1, 1, done);
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00007\\"));
    // The number text is derived from the folder: 00007 becomes 7, padded with a blank to two
    // characters.
    EXPECT_EQ(c.TicketNumberText, QStringLiteral(" 7"));
}

TEST_F(WinOverview, NothingWithoutEvaluatedTickets) {
    auto& d = draws::serviceState();
    d.EvaluatedTicketCount = 0;
    // The count, the list mode and the flag all start at the opposite of what is expected, so a
    // call that returned without resetting them would fail the test.
    d.ListedTicketCount = 5;
    core::state().ListOutputMode = true;
    bool done = true;
    systems::OutputSystemRows(3, 4, done);
    EXPECT_FALSE(done);
    EXPECT_EQ(d.ListedTicketCount, 0);
    EXPECT_FALSE(core::state().ListOutputMode);
    EXPECT_TRUE(port().isEmpty());
    for (const auto& k : shell::standInLog()) EXPECT_NE(k.worker, "ShowWinOverview");

    std::array<int32_t, 12> counts{};
    counts[3] = 4;
    counts[7] = 1;
    // Only part of what is passed is checked: the counts keep their index, the second argument
    // becomes the Super 6 class, and the second amount, 5, becomes the ticket's Lotto win.
    systems::SetListParameters(1, 2, counts, rt::Currency::fromInt(12), rt::Currency::fromInt(5), {}, {});
    EXPECT_EQ(d.WinClassCounts[3], 4);
    EXPECT_EQ(d.WinClassCounts[7], 1);
    EXPECT_EQ(d.Super6WinClass, 2);
    EXPECT_EQ(d.TicketLottoWin, rt::Currency::fromInt(5));
}

}  // namespace
}  // namespace numaris::test
