// Listing lines on an output box, device metrics and the small helpers of the listings.
#include <gtest/gtest.h>

#include "core/state.h"
#include "print_fixture.h"
#include "runtime/vb.h"
#include "shell/output_device.h"
#include "shell/print_job.h"

namespace numaris::test {
namespace {

using namespace shell;

// Starts each test with an output box of 9000 by 4800 twips selected as the device. The box has to
// be in the form's list before SelectScreenOutput(0), since a missing index selects nothing. The
// surface is shared with the form, so the test can read what was drawn.
class ScreenOutput : public PrintFixture {
  protected:
    ScreenOutput() {
        box = std::make_shared<platform::RecordingSurface>(9000, 4800);
        core::state().OutputForm->OutputBox.push_back(PictureBox{box, 0, 0, 9000, 4800});
        SelectScreenOutput(0);
    }
    const platform::RecordedPage& page() const { return box->page(0); }
    std::shared_ptr<platform::RecordingSurface> box;
};

TEST_F(ScreenOutput, SelectionMeasuresTheBoxAndKeepsTheBoxIndex) {
    State& s = state();
    // A value other than the selected box, to show that selecting changes the device but not the
    // current box index.
    core::state().OutputBoxIndex = 3;
    SelectScreenOutput(0);
    EXPECT_EQ(s.OutputDevice, box.get());
    EXPECT_EQ(core::state().OutputBoxIndex, 3);
    EXPECT_TRUE(core::state().ScreenDeviceActive);
    EXPECT_TRUE(core::state().GraphicOutput);
    EXPECT_FALSE(s.PrinterOutput);
    EXPECT_EQ(s.LineHeight, 230);  // Courier New 10 pt
    // Rounded half to even, as VB converts to an integer; ordinary rounding could be one twip off
    // and shift each column count derived from it.
    EXPECT_EQ(s.CharWidth, static_cast<int16_t>(rt::RoundHalfEven(box->textWidth(" "))));
    EXPECT_EQ(s.OutputWidth, 9000);
    EXPECT_EQ(s.OutputScaleHeight, 4800);
    EXPECT_EQ(s.CharsPerLine, 9000 / s.CharWidth);
    EXPECT_EQ(s.ThinLineWidth, 1);
    EXPECT_EQ(s.ThickLineWidth, 2);
    // A box the form lacks leaves the device as it was.
    SelectScreenOutput(7);
    EXPECT_EQ(s.OutputDevice, box.get());

    s.OutputBoxHeight = 4600;
    // The columns come from the form's width of 9510 and not from the box's 9000, while the lines
    // come from the box height: 4600 / 230 = 20.
    core::state().OutputFormWidth = 9510;
    CalcOutputCapacity();
    EXPECT_EQ(core::state().BoxLines, 4600 / 230);
    EXPECT_EQ(s.OutputColumns, 9510 / s.CharWidth);
    EXPECT_EQ(core::state().ScreenPageLines, core::state().BoxLines);
    EXPECT_EQ(core::state().PageLastLine, core::state().BoxLines);
}

TEST_F(ScreenOutput, NegativeCountersAreAbsolutePositions) {
    State& s = state();
    s.LineHeight = 240;
    // A negative counter is a position in twips with the sign turned: -1200 prints at y 1200 and
    // moves on by the line height of 240 to -1440. A positive one counts lines.
    int16_t counter = -1200;
    PrintLine(counter, 0, QStringLiteral("erste"));
    EXPECT_EQ(counter, -1440);
    PrintLine(counter, 0, QStringLiteral("zweite"));
    EXPECT_EQ(counter, -1680);
    ASSERT_EQ(page().runs.size(), 2u);
    EXPECT_DOUBLE_EQ(page().runs[0].y, 1200);
    EXPECT_DOUBLE_EQ(page().runs[1].y, 1440);
    EXPECT_EQ(s.CurrentLine, -1680);
    // Far down the counter stays negative.
    counter = -32700;
    // 32700 + 240 = 32940 does not fit into 16 bits. A wrapped counter would become 32596 and be
    // taken for a line number from then on.
    PrintLine(counter, 0, QStringLiteral("unten"));
    EXPECT_LT(counter, 0);
}

TEST_F(ScreenOutput, LinesStartAtTheLeftAndEraseTheRest) {
    State& s = state();
    core::state().OutputFormWidth = 9510;
    // Columns 1 and 2 both start at x 0, but 70 lies beyond these 60 columns and is used directly
    // as the x position.
    s.OutputColumns = 60;
    s.NewPageStarted = true;
    int16_t counter = 0;
    PrintLine(counter, 1, QStringLiteral("Spalte eins"));
    PrintLine(counter, 2, QStringLiteral("Spalte zwei"));
    PrintLine(counter, 0, QString());
    PrintLine(counter, 70, QStringLiteral("weit"));
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(s.CurrentLine, 4);
    EXPECT_FALSE(s.NewPageStarted);
    ASSERT_EQ(page().runs.size(), 3u);  // the empty line draws no text
    EXPECT_DOUBLE_EQ(page().runs[0].x, 0);
    EXPECT_DOUBLE_EQ(page().runs[1].x, 0);
    EXPECT_DOUBLE_EQ(page().runs[1].y, 230);
    EXPECT_DOUBLE_EQ(page().runs[2].x, 70);
    // Each line erases from its end to the window's right edge; the empty line all of it.
    ASSERT_EQ(page().lines.size(), 4u);
    const platform::LineRun& empty = page().lines[2];
    EXPECT_TRUE(empty.box && empty.filled);
    EXPECT_DOUBLE_EQ(empty.x1, 0);
    EXPECT_DOUBLE_EQ(empty.x2, 9510);
    EXPECT_DOUBLE_EQ(empty.y1, 460);
    EXPECT_DOUBLE_EQ(empty.y2, 690);
    EXPECT_EQ(empty.color, QColor(Qt::white));
    // Erasing starts where the text ends, so the new text is not painted over, and remains of a
    // longer earlier line vanish.
    EXPECT_DOUBLE_EQ(page().lines[0].x1, box->textWidth(QStringLiteral("Spalte eins")));
    EXPECT_DOUBLE_EQ(box->currentY(), 4 * 230);

    // While the blinking marks are redrawn the background stays.
    s.BlinkRedraw = true;
    // A fifth text is drawn, yet the count of erased areas stays at 4.
    PrintLine(counter, 0, QStringLiteral("blink"));
    EXPECT_EQ(page().lines.size(), 4u);
}

TEST_F(ScreenOutput, ForeColourIsBlackOnlyOnAMonochromePrinter) {
    // The colour number has red in its lowest byte, as in VB, so 0x0000FF is red and not blue.
    SetOutputForeColor(0x0000FF);
    EXPECT_EQ(box->foreColor(), QColor(255, 0, 0));
    useWindowsPrinter();
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        // Must be set before BeginPrintJob, which takes ColorPrinter from it. Mode 2 prints in
        // colour; with mode 1 the requested red becomes black.
        tp.printers().setColorMode(mode);
        BeginPrintJob();
        EXPECT_EQ(state().ColorPrinter, mode == 2);
        SetOutputForeColor(0x0000FF);
        EXPECT_EQ(state().Printer->foreColor(), mode == 2 ? QColor(255, 0, 0) : QColor(0, 0, 0));
        EndPrintJob(0);
    }
}

TEST_F(ScreenOutput, GridLinesAreThickAtTheStepsAndTheLastLine) {
    const auto widths = [&](int16_t flag, int16_t step, int16_t last) {
        QList<int> out;
        // SetGridLineWidth only sets the width, so a line is drawn after each call to have that
        // width recorded.
        for (int16_t i = 1; i <= last; ++i) {
            SetGridLineWidth(flag, i, step, last);
            box->line(0, 0, 1, 1, Qt::black);
            out << box->page(0).lines.back().width;
        }
        return out;
    };
    EXPECT_EQ(widths(0, 5, 12), (QList<int>{2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 2}));
    EXPECT_EQ(widths(0, 1, 4), (QList<int>{2, 2, 2, 2}));
    EXPECT_EQ(widths(0, 0, 3), (QList<int>{1, 1, 2}));  // no step: only the last line
    core::state().WideLayout = true;
    EXPECT_EQ(widths(-1, 5, 3), (QList<int>{2, 2, 2}));
    EXPECT_EQ(widths(0, 5, 3), (QList<int>{2, 1, 2}));
}

TEST_F(ScreenOutput, PrinterLineWidthsFollowItsPixelSize) {
    auto printer = std::make_shared<platform::RecordingSurface>();
    // 15 twips per screen pixel divided by 5 gives a thin line of 3 pixels and a thick one of 6,
    // so lines look equally strong on both devices.
    printer->setTwipsPerPixelX(5);  // a third of the screen's pixel
    State& s = state();
    s.Printer = printer;
    s.GraphicPrinter = true;
    SelectPrinterOutput();
    EXPECT_EQ(s.OutputDevice, printer.get());
    EXPECT_EQ(s.ThinLineWidth, 3);
    EXPECT_EQ(s.ThickLineWidth, 6);
    EXPECT_EQ(s.OutputWidth, 11906);
    EXPECT_EQ(s.CharsPerLine, 11906 / s.CharWidth - core::state().ListLeftMargin);
    // A port printer counts characters by the page layout.
    s.GraphicPrinter = false;
    core::state().PrinterLineChars = 76;
    SelectPrinterOutput();
    EXPECT_TRUE(s.TextDeviceOutput);
    EXPECT_EQ(s.CharsPerLine, 76);
    // The state outlives this test, so it gives up its share of the surface.
    s.Printer.reset();
}

TEST_F(ScreenOutput, SeparatorsBoldCodesAndTheLowerEdge) {
    State& s = state();
    FindSeparatorPositions(QStringLiteral("a|b||c|"), QStringLiteral("|"));
    EXPECT_EQ(s.SeparatorCount, 4);
    // Element 0 is a filler, so separator n stands at index n. The positions themselves count from
    // 0: in "a|b||c|" they are 1, 3, 4 and 6.
    EXPECT_EQ(s.SeparatorPositions, (std::vector<int16_t>{0, 1, 3, 4, 6}));
    EXPECT_EQ(s.PrinterSeparatorCount, 0);
    FindSeparatorPositions(QStringLiteral("abc"), QStringLiteral("|"));
    EXPECT_EQ(s.SeparatorCount, 0);
    // An empty separator would match at each position, so it has to count as none.
    FindSeparatorPositions(QStringLiteral("abc"), QString());
    EXPECT_EQ(s.SeparatorCount, 0);

    useWindowsPrinter();
    QString on = QStringLiteral("x"), off = QStringLiteral("y");
    GetInlineBoldCodes(on, off);
    EXPECT_TRUE(on.isEmpty() && off.isEmpty());
    SaveOutputLinePosition(0);
    // The screen stores its lower edge as a negative, that is absolute, position: the box height
    // of 4800. During a print job the line number is left alone, as the 7 below shows.
    EXPECT_EQ(s.OutputLine, -4800);

    BeginPrintJob();
    GetInlineBoldCodes(on, off);
    // The literal is split because a hex escape runs on as long as hex digits follow; "\x1bB" in
    // one piece would be read as a single character.
    EXPECT_EQ(on, QStringLiteral("\x1b"
                                 "B"));
    EXPECT_EQ(off, QStringLiteral("\x1b"
                                  "n"));
    FindSeparatorPositions(QStringLiteral("+-+-+"), QStringLiteral("+"));
    EXPECT_EQ(s.PrinterSeparatorCount, 3);
    s.OutputLine = 7;
    SaveOutputLinePosition(0);
    EXPECT_EQ(s.OutputLine, 7);
    EndPrintJob(0);
    // Ending the job hands the output back to the screen box, so later drawing does not go to the
    // finished job.
    EXPECT_EQ(s.OutputDevice, box.get());
}

TEST_F(ScreenOutput, TitleLineIsLaidOutAndBoldOnThePrinter) {
    useWindowsPrinter();
    BeginPrintJob();
    core::state().TitleLine = QStringLiteral("Links|Mitte|Rechts");
    const int16_t before = state().OutputLine;
    PrintTitleLine(30);
    EXPECT_EQ(state().OutputLine, before + 1);
    const auto& runs = tp.printers().jobs()[0].page(0).runs;
    ASSERT_FALSE(runs.empty());
    // In 30 characters the middle part starts at (30 - 5) / 2 = 12 and the right part, 6 long, at
    // 24.
    EXPECT_EQ(runs.back().text, QStringLiteral("Links       Mitte       Rechts"));
    EXPECT_TRUE(runs.back().bold);
    EndPrintJob(0);

    // On the screen the title is centred over the window and carries no printer codes.
    core::state().OutputFormWidth = 9000;
    core::state().TitleLine = QStringLiteral("Titel");
    PrintTitleLine(30);
    ASSERT_FALSE(page().runs.empty());
    EXPECT_EQ(page().runs.back().text.trimmed(), QStringLiteral("Titel"));
    // Character 27 starts the inline bold codes, which would show up as text on the screen.
    EXPECT_FALSE(page().runs.back().text.contains(QChar(27)));
    EXPECT_GT(page().runs.back().text.indexOf(QStringLiteral("Titel")), 20);

    // The text form of the head line.
    state().HeadLineAsText = true;
    struct Case {
        QString text;
        int width;
        QString out;
    };
    // Three parts go left, centred and right: in width 9 the b stands at 4 and the c at 8. A text
    // without separators is centred without trailing blanks, 2 before "mitte", and one wider than
    // the line is neither cut nor moved.
    for (const Case& c : {Case{"a|b|c", 9, "a   b   c"}, Case{"mitte", 9, "  mitte"}, Case{"l|weg", 5, "l  "},
                          Case{"zu lang", 3, "zu lang"}}) {
        QString text = c.text, fill = QStringLiteral(" ");
        int16_t offset = 0;
        SetHeadLine(static_cast<int16_t>(c.width), text, fill, offset);
        EXPECT_EQ(text, c.out) << c.text.toStdString();
        EXPECT_EQ(offset, -1);
    }
}

}  // namespace
}  // namespace numaris::test
