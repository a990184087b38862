// Highlighted lines of the evaluation on the screen are kept for the output window's redraw: the kept
// record must stand where the line was written, or the redraw paints it over another line.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

#include "core/state.h"
#include "draws/evaluation_listings.h"
#include "draws/evaluation_setup.h"
#include "draws/lottery_evaluation.h"
#include "draws/state.h"
#include "draws/ticket_evaluation.h"
#include "draws/win_totals.h"
#include "generation/blank_slips.h"
#include "generation/state.h"
#include "platform/recording_surface.h"
#include "printing/print_fixture.h"
#include "shell/output_device.h"
#include "shell/output_levels.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "tickets/state.h"

namespace numaris::test {
namespace {

// Writes to a recording surface in place of a screen box, so a test can compare where each text
// was drawn with what was kept for the redraw.
class HighlightLines : public PrintFixture {
  protected:
    HighlightLines() {
        enterEra(Era::NewLotto);
        core::State& c = core::state();
        shell::State& sh = shell::state();
        core::state().HypotheticalEvaluation = false;
        // The form shares the surface with the fixture. It must be in the list before box 0 is
        // selected for output in the next step.
        core::state().OutputForm->OutputBox.push_back(shell::PictureBox{box, 0, 0, 20000, 90000});
        shell::SelectScreenOutput(0);
        // Output area and page are made so large that the few lines of a test do not run into a
        // box or page change by their number.
        sh.OutputAreaBottom = 1000000;
        core::state().PageLastLine = 30000;
        core::state().OutputLineCount = 0;
        // This colour marks the highlighted lines: expectKeptWhereWritten checks the kept records
        // that have it and passes over the others.
        c.FocusForeColor = 0x0000C0;
    }

    // Each kept record of the colour against the line written with its text in the record's box, where
    // the redraw paints it again.
    void expectKeptWhereWritten(const char* what) {
        const shell::State& sh = shell::state();
        int kept = 0;
        // Kept lines count from 1; entry 0 of the buffer is not used.
        for (int i = 1; i <= core::state().OutputLineCount; ++i) {
            const shell::ScreenLineRecord& r = sh.ScreenLineBuffer.at(size_t(i));
            if (r.ForeColor != core::state().FocusForeColor) continue;
            ++kept;
            // A block box that is not loaded: the block switch left the line on the device.
            platform::Surface* in = core::state().OutputForm->box(std::abs(r.Box));
            // Without a loaded box the text is looked for on the current output device. The cast
            // gives null for a surface that records nothing, which the next check reports.
            const auto* target = dynamic_cast<platform::RecordingSurface*>(in ? in : sh.OutputDevice);
            ASSERT_NE(target, nullptr) << what;
            // Of several runs with the same text the last one written counts, so the lines of one
            // case should have different texts.
            const platform::TextRun* written = nullptr;
            for (int pg = 0; pg < target->pageCount(); ++pg)
                for (const platform::TextRun& run : target->page(pg).runs)
                    if (run.text == r.Text) written = &run;
            ASSERT_NE(written, nullptr) << what << ": " << qPrintable(r.Text);
            // The record keeps whole units while the surface keeps fractions: a line written at
            // 719.6 must be kept as 720.
            EXPECT_EQ(r.Y, std::lround(written->y)) << what << ": " << qPrintable(r.Text);
        }
        // Without this a case that highlights nothing at all would pass.
        EXPECT_GE(kept, 1) << what;
    }

    std::shared_ptr<platform::RecordingSurface> box =
        std::make_shared<platform::RecordingSurface>(20000, 90000);
};

TEST_F(HighlightLines, KeptRecordsStandAtTheirWrittenLine) {
    struct Case {
        const char* what;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"win sentence of a ticket above the threshold",
         [] {
             // Set by hand, since no ticket is evaluated here: the threshold flag and one win in a
             // single class are what this case gives the win line.
             core::state().TicketAboveThreshold = true;
             auto& d = draws::serviceState();
             d.WinClassCounts.fill(0);
             d.WinClassCounts[5] = 1;
             draws::PrintWinLine();
         }},
        {"Spiel 77 line that reached the listing threshold",
         [] {
             core::State& c = core::state();
             core::state().DrawEvaluationMode = core::state().DrawCompareMode = core::state().ShowWins =
                 core::state().AllTicketsOption = true;
             core::state().SuperzahlActive = false;
             core::state().WeekInHistoryRange = core::state().DrawPresent = true;
             c.PlayExtraLottery1 = true;
             c.PlayExtraLottery2 = false;
             c.AskQuotasOption = false;
             tickets::state().NoTicketRecord = false;
             draws::ResetWeekWinTotals();
             auto& w = generation::serviceState().CurrentTicketWeek;
             w.Factor1 = 1234567;
             w.FactorsMarker = 12345;
             // Against the ticket's 1234567 the last three digits, 567, agree; the fourth from the
             // end does not (4 against 0).
             draws::serviceState().CurrentDrawWeek.Spiel77Number = 9870567;
             draws::CompareLotteryNumbers(-1, -1, -1);
         }},
        {"bold overview lines",
         [] {
             core::State& c = core::state();
             c.MessageLines[1] = QStringLiteral("Gewinnsumme 10,00 DM");
             c.MessageLines[2] = QStringLiteral("Einsatz 5,00 DM");
             shell::state().OverviewLineWidth = 20;
             // Passed as a variable because ShowOutputBox takes it by reference; the other test
             // begins with -1 instead.
             int16_t showMode = 0;
             draws::ShowOutputBox(2, -1, 1, showMode, 0);
         }},
    };
    for (const Case& k : cases) {
        shell::State& sh = shell::state();
        *box->recording() = platform::Recording{};
        // The recording was emptied just before. Writing starts again at the top, so a text of an
        // earlier case cannot be taken for one of this case.
        box->setCurrentY(0);
        core::state().OutputBoxIndex = 0;
        shell::SelectScreenOutput(0);
        sh.OutputLine = 0;
        core::state().OutputLineCount = 0;
        // Lines before: the line count and the device y part ways.
        for (int i = 1; i <= 3; ++i) line(QStringLiteral("Zeile ") + QString::number(i));
        ASSERT_EQ(sh.OutputLine, 3);
        k.write();
        expectKeptWhereWritten(k.what);
    }
}

// The week's result goes on under the ticket's table in the table's box; a box sized for the table
// alone hides the lines below it (the last one, or all of them).
TEST_F(HighlightLines, TheWeeksResultUnderATableStaysWithinItsBox) {
    shell::State& sh = shell::state();
    // Heights are taken from the surface's own font, so the test does not depend on a fixed line
    // height.
    const double lineHeight = box->textHeight(QStringLiteral(" "));
    ASSERT_GT(lineHeight, 0);
    // Once plain and once bold, since the lines must fit the box in both forms.
    for (const int16_t bold : {int16_t(0), int16_t(-1)}) {
        SCOPED_TRACE(bold);
        *box->recording() = platform::Recording{};
        box->setCurrentY(0);
        core::state().OutputBoxIndex = 0;
        shell::SelectScreenOutput(0);
        shell::PictureBox& b = core::state().OutputForm->OutputBox[0];
        b.top = 1000;
        // Just high enough for the three table lines written below. The four lines of the week's
        // result find no room left, and the box must grow.
        b.height = static_cast<int32_t>(3 * lineHeight);
        // The next box would start right at the bottom of this one, so it has to move down when
        // this one grows.
        sh.NextBoxTop = b.top + b.height;
        sh.OutputLine = 0;
        sh.NewPageStarted = false;
        for (int i = 1; i <= 3; ++i) line(QStringLiteral("Spiel  %1:  1, 2, 3, 4, 5, 6").arg(i));
        core::State& c = core::state();
        c.MessageLines[1] = QStringLiteral("Spieleinsatz       =   5,25 DM");
        c.MessageLines[2] = QStringLiteral("Gewinnsumme        =   0,00 DM");
        c.MessageLines[3] = QStringLiteral("Gewinn/(Verlust)   =  (5,25 DM)");
        c.MessageLines[4] = QStringLiteral("Gewinn/(Verlust)   = (100,00 %)");
        sh.OverviewLineWidth = 32;
        int16_t showMode = -1;
        draws::ShowOutputBox(4, bold, 1, showMode, 0);
        double lowest = 0;
        // The lower edge of the lowest text. Run positions count from the top of the box, so they
        // are compared with its height and not with its place in the form.
        for (const platform::TextRun& run : box->page(0).runs) lowest = std::max(lowest, run.y + lineHeight);
        EXPECT_LE(lowest, b.height) << "a line below the box's bottom is not seen";
        // Growing has its limit: the box must still end within the output area.
        EXPECT_LE(b.top + b.height, sh.OutputAreaBottom);
        EXPECT_GE(sh.NextBoxTop, b.top + b.height) << "the next box goes below the grown one";
    }
}

}  // namespace
}  // namespace numaris::test
