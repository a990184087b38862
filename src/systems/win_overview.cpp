/*
 * Prints system rows and win overview blocks on the printer in between other output, and puts the
 * output settings back afterwards. SwitchListOutput() joins an open print job or begins one; after
 * that, OutputSystemRows() has SaveOutputSettings() switch to the printer, prints the block and
 * calls RestoreOutputSettings(). The Overview part of the systems state carries the printer line,
 * the page flag and the saved settings from one call to the next, so saving must come before
 * restoring.
 */
#include "systems/win_overview.h"

#include <algorithm>

#include "core/game_menus.h"
#include "core/state.h"
#include "draws/evaluation_listings.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"
#include "runtime/vb.h"
#include "shell/output_device.h"
#include "shell/output_levels.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/print_job.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::systems {

// Acts only on the first call: once printing is set, a further call just clears FirstPagePending.
// PassOnPrinter records whether the list shares a job that was already open, which later decides
// where RestoreOutputSettings() returns to.
void SwitchListOutput(bool& printing) {
    auto& sh = shell::state();
    auto& y = state();
    sh.FirstPagePending = !printing;
    if (printing) return;
    printing = true;
    y.Overview.PassOnPrinter = sh.PrinterOutput && core::state().PrintJobOpen;
    if (y.Overview.PassOnPrinter) {
        // The pass's own job, mid-page: the list starts on the pass's line.
        y.Overview.SavedPageLine = sh.OutputLine;
        y.Overview.SavedNewPage = sh.NewPageStarted;
        sh.FirstPagePending = false;
        return;
    }
    y.Overview.SavedPageLine = core::state().PrinterPageLastLine;
    shell::BeginPrintJob();
    shell::SelectScreenOutput(core::state().OutputBoxIndex);
    y.Overview.SavedNewPage = true;
}

void SaveOutputSettings(int16_t lines) {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& o = state().Overview;
    // Must be read before PageLastLine gets the printer's limit below; it is needed only when the
    // pass itself is on the printer.
    if (o.PassOnPrinter && sh.PrinterOutput) o.SavedPageLastLine = core::state().PageLastLine;
    shell::SelectPrinterOutput();
    sh.CurrentLine = o.SavedPageLine;
    o.SavedOutputLine = sh.OutputLine;
    core::state().PageLastLine = int16_t(c.PrinterPageLastLine - 2);
    sh.OutputLine = o.SavedPageLine;
    sh.NewPageStarted = o.SavedNewPage;
    o.SavedCharsPerLine = sh.CharsPerLine;
    sh.CharsPerLine = c.PrinterLineChars;
    core::state().WideLayout = sh.CompressedPrint;
    sh.NarrowLayout = !core::state().WideLayout;
    if (core::state().DrawEvaluationMode) {
        // RestoreOutputSettings() puts these three lines back under the same mode test, so
        // DrawEvaluationMode must not change in between.
        for (int i = 1; i <= 3; ++i) o.SavedHeadLines[size_t(i)] = core::state().HeadLines[i];
        draws::BuildTicketHeader(int16_t((c.PlayExtraLottery1 ? 1 : 0) | (c.PlayExtraLottery2 ? 2 : 0)));
        draws::AddHeaderLines();
    }
    // The title is exchanged only for the page check and set back right after it.
    const QString keptTitle = c.TitleLine;
    if (core::state().CompareStandardGames) {
        c.TitleLine = c.GameFormName;
    } else if (state().TicketSystemMode) {
        c.TitleLine = core::gameMenus().GameSystemTitle;
        core::state().HeadLines[1].remove(core::state().CommandTitle + QStringLiteral(" - "));
    }
    int16_t needed = int16_t(sh.CurrentLine + lines);
    int16_t count = int16_t(std::max<int>(1, c.LineCount));
    int16_t withHeads = -1;
    shell::CheckNewPage(needed, core::state().HeadLines, count, withHeads);
    c.TitleLine = keptTitle;
    o.SavedNewPage = sh.NewPageStarted;
}

void RestoreOutputSettings() {
    auto& sh = shell::state();
    auto& o = state().Overview;
    // Keeps the printer line reached, so that the next SaveOutputSettings() goes on below this
    // block.
    o.SavedPageLine = sh.OutputLine;
    sh.CharsPerLine = o.SavedCharsPerLine;
    // A shared job that is still open stays the output target; otherwise the screen's line, page
    // length and layout return.
    if (o.PassOnPrinter && core::state().PrintJobOpen) {
        core::state().PageLastLine = o.SavedPageLastLine;
        sh.CurrentLine = sh.OutputLine;
    } else {
        o.PassOnPrinter = false;
        core::state().PageLastLine = core::state().ScreenPageLines;
        sh.OutputLine = sh.CurrentLine = o.SavedOutputLine;
        core::state().WideLayout = core::state().WideScreen;
        sh.NarrowLayout = !core::state().WideLayout;
        shell::SelectScreenOutput(core::state().OutputBoxIndex);
    }
    if (core::state().DrawEvaluationMode)
        for (int i = 1; i <= 3; ++i) core::state().HeadLines[i] = o.SavedHeadLines[size_t(i)];
}

void PrintWinOverviewBlock(int16_t lines) {
    auto& c = core::state();
    auto& sh = shell::state();
    int16_t needed = int16_t(sh.CurrentLine + lines + 2);
    int16_t one = 1, withHeads = -1;
    shell::CheckNewPage(needed, core::state().HeadLines, one, withHeads);
    const QString kept = core::state().HeadLines[2];
    // The block's second head line repeats the first on a new page and is empty in mid-page; the
    // old text returns after printing.
    core::state().HeadLines[2] = sh.NewPageStarted ? core::state().HeadLines[1] : QString();
    c.LineCount = lines;
    core::state().PageNumberBase = sh.PageNumber;
    draws::ShowWinOverview(0, int16_t(std::max<int>(1, c.LineCount)), 0);
    sh.NewPageStarted = false;
    core::state().HeadLines[2] = kept;
}

void OutputSystemRows(int16_t lines, int16_t blockLines, bool& done) {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& d = draws::serviceState();
    // Without evaluated tickets nothing is printed, but the flags at the end are still reset.
    if (d.EvaluatedTicketCount > 0) {
        c.TicketFolder = sh.SavedTicketFolder;
        c.TicketNumberText = rt::Str(static_cast<long long>(rt::Val(sh.SavedTicketFolder.left(5))));
        sh.FirstPagePending = false;
        SaveOutputSettings(lines);
        if (c.ContinueFlag != 0) {
            if (c.GraphicOutput) {
                c.GamesPerTicket = d.TableRowsOnPage;
                int16_t one = 1;
                shell::DrawTableRules(one, sh.PrintedTableColumn, sh.OutputLine);
            }
            PrintWinOverviewBlock(blockLines);
            // In filter test mode the job stays open and the printer settings stay in force.
            // Otherwise the job is ended first, because RestoreOutputSettings() looks at
            // PrintJobOpen.
            if (!sh.FilterTestMode) {
                shell::EndPrintJob(0);
                RestoreOutputSettings();
            }
        }
    }
    done = false;
    core::state().ListOutputMode = false;
    d.ListedTicketCount = 0;
}

void SetListParameters(int16_t spiel77Class, int16_t super6Class, const std::array<int32_t, 12>& classCounts,
                       rt::Currency stake, rt::Currency lottoWin, rt::Currency spiel77Win,
                       rt::Currency super6Win) {
    const auto& c = core::state();
    auto& d = draws::serviceState();
    // Copies only the classes in use, at most up to index 11: MinWinningHits 3 and WinClassCount 7
    // copy indices 3 to 6. Other entries keep their earlier counts.
    for (int i = std::max<int>(0, c.MinWinningHits); i <= c.WinClassCount - 1 && i < 12; ++i)
        d.WinClassCounts[size_t(i)] = classCounts[size_t(i)];
    d.Spiel77WinClass = spiel77Class;
    d.Super6WinClass = super6Class;
    d.TicketMainGameStake = stake;
    d.TicketLottoWin = lottoWin;
    d.TicketSpiel77Win = spiel77Win;
    d.TicketSuper6Win = super6Win;
}

}  // namespace numaris::systems
