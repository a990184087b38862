// The report head of the evaluation listings and the overview shown on the screen or printed.
#include <gtest/gtest.h>

#include <QStringList>

#include "core/messagebox.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/evaluation_listings.h"
#include "draws/evaluation_setup.h"
#include "draws/state.h"
#include "printing/print_fixture.h"
#include "printing/state.h"
#include "shell/output_device.h"
#include "shell/print_job.h"
#include "shell/state.h"

namespace numaris::test {
namespace {

// Checks the report head lines (title, draw A, draw B, lottery numbers) and the win overview shown
// as a message box or printed. The fixture constructor prepares a compare run with two known
// draws, and the tests drive the draws functions through shared global state: HeadLines,
// MessageLines and LineCount carry the text. Head tests build the draw lines first and then
// assemble them. Overview tests fill MessageLines, call ShowWinOverview and read the result from
// the scripted prompt or the printer port bytes.
class ReportHead : public PrintFixture {
  protected:
    ReportHead() {
        enterEra(Era::NewLotto);
        core::state().DrawEvaluationMode = true;
        core::state().DrawCompareMode = true;
        core::state().DrawPresent = true;
        core::state().CommandTitle = QStringLiteral("Ziehungsvergleich");
        core::state().HeadLines[1] = core::state().CommandTitle;
        auto& w = draws::serviceState().CurrentDrawWeek;
        // Draw A has one-digit and draw B two-digit numbers, so the expected texts show the
        // padding to two places: " 1, 2, 3" against "11,12".
        const int16_t a[7] = {1, 2, 3, 4, 5, 6, 7}, b[7] = {11, 12, 13, 14, 15, 16, 17};
        std::copy(std::begin(a), std::end(a), w.DrawA);
        std::copy(std::begin(b), std::end(b), w.DrawB);
    }
};

TEST_F(ReportHead, TwoDrawHeadKeepsDrawBUnderDrawA) {
    core::state().DoubleDrawGame = true;
    draws::BuildTicketHeader(0);
    const auto& d = draws::serviceState();
    EXPECT_TRUE(core::state().HeadLines[2].contains(QStringLiteral(" (A): Zahlen:  1, 2, 3")))
        << qPrintable(core::state().HeadLines[2]);
    EXPECT_TRUE(core::state().HeadLines[3].contains(QStringLiteral(" (B): Zahlen: 11,12")))
        << qPrintable(core::state().HeadLines[3]);
    EXPECT_EQ(d.DrawHeadA, core::state().HeadLines[2]);
    // Only the part from " (" stands, at the place it has in draw B's line.
    const qsizetype cut = core::state().HeadLines[3].indexOf(QStringLiteral(" ("));
    EXPECT_EQ(d.DrawHeadB, QString(cut, QLatin1Char(' ')) + core::state().HeadLines[3].mid(cut));

    struct Case {
        const char* what;
        bool rebuilding, ownSystem, lotteryLine, listOutput;
        int16_t lines, headCount;
    };
    const Case cases[] = {
        {"draw A only", false, false, false, false, 2, 2},
        {"rebuilding shows draw B", true, false, false, false, 3, 3},
        {"with the drawn lottery numbers", true, false, true, false, 4, 4},
        {"own systems begin a line lower", false, true, true, false, 4, 4},
        {"list output keeps the page head", true, false, false, true, 3, 0},
    };
    for (const Case& k : cases) {
        auto& dd = draws::serviceState();
        dd.RebuildingHeadLines = k.rebuilding;
        dd.DrawLotteryLine = k.lotteryLine ? QStringLiteral("SPIEL 77: 1234567") : QString();
        // Cleared for each case, so the expected 0 under list output means that no head count was
        // left there, while LineCount still reaches 3.
        dd.HeadLineCount = 0;
        core::state().PlayExtraLottery1 = true;
        core::state().OwnSystemsOnly = k.ownSystem;
        core::state().ListOutputMode = k.listOutput;
        int16_t count = 0;
        draws::AddHeaderLines(count);
        EXPECT_EQ(count, k.lines) << k.what;
        EXPECT_EQ(core::state().LineCount, k.lines) << k.what;
        EXPECT_EQ(dd.HeadLineCount, k.headCount) << k.what;
        EXPECT_EQ(core::state().HeadLines[k.ownSystem ? 3 : 2], dd.DrawHeadA) << k.what;
        if (k.lotteryLine) {
            // The lottery numbers close the head, so their index equals the line count.
            EXPECT_EQ(core::state().HeadLines[k.lines], dd.DrawLotteryLine) << k.what;
        }
    }
}

TEST_F(ReportHead, ReportHeaderRestoresTheDrawNumber) {
    // Starts on draw 2, so a builder that steps through the draws and ends on another one is
    // noticed.
    core::state().CurrentDrawNo = 2;
    core::state().DoubleDrawGame = true;
    draws::BuildReportHeader(0);
    EXPECT_EQ(core::state().CurrentDrawNo, 2);
    EXPECT_EQ(draws::serviceState().DrawsPerWeek, 2);
    EXPECT_EQ(core::state().LineCount, 2);
    // A week without draw leaves the draw lines as they were.
    core::state().DrawPresent = false;
    // A marker text that any rewrite of the line would replace.
    core::state().HeadLines[2] = QStringLiteral("alt");
    draws::BuildTicketHeader(0);
    EXPECT_EQ(core::state().HeadLines[2], QStringLiteral("alt"));
}

// Five overview lines in MessageLines.
void overviewLines() {
    core::State& c = core::state();
    const QStringList lines{"Es gab folgende Gewinne", "", "6 aus 49: 1", "1 mal 3   |   Richtige",
                            "Spieleinsatz       = 10,00 DM"};
    // MessageLines is filled from index 1, while the prompt's lines start at 0.
    for (int i = 0; i < lines.size(); ++i) c.MessageLines[i + 1] = lines[i];
    c.LineCount = int16_t(lines.size());
    // 29 is the length of the longest line, the one with the stake.
    shell::state().OverviewLineWidth = 29;
}

TEST_F(ReportHead, OverviewOnTheScreenCanBePrintedWithTheAnalysisTime) {
    shell::State& sh = shell::state();
    sh.FirstPagePending = true;
    sh.CharsPerLine = 80;
    core::state().PrinterPageLastLine = 60;
    core::state().PrinterLineChars = 80;
    overviewLines();
    tp.interaction().expect(platform::PromptKind::Message, [](const platform::Prompt& p) {
        EXPECT_EQ(p.title, QStringLiteral("Gewinnübersicht -- Gesamt"));
        EXPECT_EQ(p.buttons, (QStringList{"&Ok", "&Abbrechen", "Auswertung &drucken"}));
        EXPECT_EQ(p.lines.value(0), QStringLiteral("Es gab folgende Gewinne"));
        platform::Reply r;
        // Buttons count from 0, so 2 is "Auswertung &drucken".
        r.button = 2;
        return r;
    });
    draws::ShowWinOverview(0, 1, 12.5);
    ASSERT_EQ(core::state().ContinueFlag, -1);
    const QString out = QString::fromLatin1(port());
    EXPECT_TRUE(out.contains(QStringLiteral("1 mal 3   |   Richtige"))) << qPrintable(out);
    EXPECT_TRUE(out.contains(QStringLiteral("Gesamte Analysezeit: 12,50 Sekunde(n)"))) << qPrintable(out);
    // The test opened no print job itself: printing from the box has to close its own and switch
    // back to screen output.
    EXPECT_EQ(core::state().PrintJobOpen, 0);
    EXPECT_FALSE(sh.PrinterOutput);
    EXPECT_FALSE(core::state().FixedFontMessage);
}

TEST_F(ReportHead, NoPrintButtonWhenPrintingIsAsked) {
    shell::state().FirstPagePending = true;
    core::state().PrinterRequested = true;
    overviewLines();
    tp.interaction().expect(platform::PromptKind::Message, [](const platform::Prompt& p) {
        EXPECT_EQ(p.buttons, (QStringList{"&Ok", "&Abbrechen"}));
        platform::Reply r;
        r.button = 0;
        return r;
    });
    draws::ShowWinOverview(0, 1, 0);
    // Ok alone prints nothing, even with the printer requested.
    EXPECT_TRUE(port().isEmpty());
    // Nothing without lines.
    core::state().LineCount = 0;
    // The single scripted prompt is already used up by the first call, so this one has no answer
    // waiting.
    draws::ShowWinOverview(0, 1, 0);
}

TEST_F(ReportHead, PrintedOverviewIsCentredAndBold) {
    useWindowsPrinter();
    printing::state().ListPrinterViaWindows = false;  // the port printer with the driver's codes
    core::state().PrinterPageLastLine = 60;
    core::state().PrinterLineChars = 80;
    shell::BeginPrintJob();
    shell::SelectPrinterOutput();
    pageBegun();
    shell::state().CharsPerLine = 80;
    core::state().PageLastLine = 58;
    draws::serviceState().OverviewTitle = QStringLiteral("Gewinnübersicht");
    overviewLines();
    // Output is already on the printer, so no prompt is scripted. The indent comes from the common
    // width, not from each line: (80 - 29) / 2 gives 25, whereas the 11 characters of "6 aus 49:
    // 1" alone would give 34. This keeps the columns aligned.
    draws::ShowWinOverview(0, 1, 0);
    shell::EndPrintJob(0);
    // In the expected text the escape and the "B" are separate literals, since B is a hex digit
    // and would otherwise be read as part of the \x1b escape.
    const QString out = QString::fromLatin1(port());
    // (80 - 29) / 2 blanks before each line, the line in bold.
    EXPECT_TRUE(out.contains(QStringLiteral("\x1b"
                                            "B") +
                             QString(25, QLatin1Char(' ')) + QStringLiteral("6 aus 49: 1")))
        << qPrintable(out);
    EXPECT_TRUE(out.contains(QStringLiteral("Gewinn")));
}

}  // namespace
}  // namespace numaris::test
