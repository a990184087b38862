/*
 * Places one ticket's games in a listing: it works out whether they still fit the page, asks for a
 * new page if not, draws slip grids, text rows or both, and notes the output boxes used.
 * OutputTicketBlock subtracts ExtraLineCount, which GetExtraLines sets, so on paper the extra head
 * lines have to be settled before the block is placed. ShowResultMessage puts a question to the
 * user and runs the listing's page wait meanwhile. The drawing goes through printFormHooks, and a
 * cancel travels in the shared flags ContinueFlag, BreakFlag and AbortRequested, not in return
 * values.
 */
#include "generation/ticket_block.h"

#include <algorithm>

#include "core/messagebox.h"
#include "core/output_form.h"
#include "core/slots.h"
#include "core/state.h"
#include "draws/evaluation_listings.h"
#include "draws/state.h"
#include "draws/ticket_comparison.h"
#include "generation/run_services.h"
#include "generation/state.h"
#include "shell/output_boxes.h"
#include "shell/output_device.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::generation {

namespace {

constexpr int32_t kTicketBlockHelpContext = 30080;

// Line sums are formed in 32 bits and cut to 0..32767 here, so that narrowing them cannot wrap:
// 32767 + 1 stays 32767 instead of turning negative and passing for a line near the top.
int16_t clampLine(int32_t v) {
    return int16_t(std::clamp<int32_t>(v, 0, 32767));
}

int16_t tipOutputLines() {
    return required(printFormHooks().TipOutputLineCount, "TipOutputLineCount")();
}

void setHelpContext() {
    shell::State& sh = shell::state();
    if (!sh.PrinterOutput && core::state().OutputForm)
        core::state().OutputForm->helpContext = kTicketBlockHelpContext;
}

}  // namespace

void OutputTicketBlock(int16_t& lineCount) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& g = serviceState();
    auto& k = draws::serviceState().Comparison;
    const auto& hooks = printFormHooks();
    const bool printer = sh.PrinterOutput;
    const bool normal = systems::state().NormalPlayFlag;
    // A redraw already running when the block begins goes on through it.
    const bool redrawContinues = c.RedrawMode;
    // Off for the whole block. Each way out goes through done(), which puts the caller's value
    // back; a new return has to do the same.
    const bool arrows = core::state().ArrowNavigation;
    core::state().ArrowNavigation = false;
    // Put back on both ways out of the recount in step 4, so that the text rows start from the
    // caller's choice of games.
    const bool savedNormalGames = k.OutputNormalGames, savedSystemGames = k.OutputSystemGames;
    // A skip or redraw asked at the page break this block made ends it; one left from the listing's
    // earlier pages does not.
    auto aborted = [&](bool pageBroken) {
        // These flags end the block whether or not a page was broken; CheckAbort is asked only
        // after a break made here.
        if (c.ContinueFlag == 0 || c.BreakFlag != 0 || c.AbortRequested != 0) return true;
        return pageBroken && !redrawContinues && draws::CheckAbort();
    };
    auto done = [&] { core::state().ArrowNavigation = arrows; };

    // 1. The place of the block on the page.
    if (!(core::state().GenerateMode && c.RedrawMode)) {
        if (!printer) {
            if (!sh.NewPageStarted) draws::CalcUsedLines();
            if (core::state().DrawEvaluationMode && !core::state().MultiTicketRun &&
                !core::state().TicketAboveThreshold)
                sh.CurrentLine = clampLine(int32_t(sh.CurrentLine) + 1);
        }
        // The last line the block would reach: CurrentLine 40 and 12 tip lines give 52, which is
        // past a PageLastLine of 50 and makes pageBroken true.
        int16_t needed = clampLine(int32_t(sh.CurrentLine) + tipOutputLines());
        if (printer) {
            // A letter asks for one line more than the page holds, which counts as a break
            // regardless of the current line.
            if (c.LetterOutput)
                needed = clampLine(int32_t(core::state().PageLastLine) + 1);
            else if (lineCount != draws::serviceState().HeadLineCount)
                needed = clampLine(int32_t(needed) - g.ExtraLineCount);
        } else {
            if (c.GluecksspiraleGame) needed = clampLine(int32_t(needed) + 1);
            // A multi-ticket draw evaluation places each ticket's page itself (its page index and
            // output boxes); a page forced here would come between a ticket's result and its games.
        }
        const bool pageBroken = needed > core::state().PageLastLine;
        int16_t withHeads = -1;
        shell::CheckNewPage(needed, core::state().HeadLines, lineCount, withHeads);
        if (aborted(pageBroken)) return done();
        if (printer && ((core::state().GameListMode && core::state().MultiTicketRun) ||
                        core::state().OwnSystemListMode)) {
            shell::PrintPageHeader(-1);
            shell::PrintHeadLines(lineCount, lineCount);
        }
    }
    // 2.
    setHelpContext();

    // 3. The slip grids and the hit panel.
    if (c.GraphicViewFlag) {
        required(hooks.ShowTipsGraphic,
                 "ShowTipsGraphic")(core::state().DrawEvaluationMode ? int16_t(-1) : int16_t(0));
        // In the graphic view the first box is noted here, since step 6 does so only for the text
        // view. A redraw keeps the box noted when the block was first drawn.
        if (!printer && !c.RedrawMode) g.FirstShownBox = core::state().LastOutputBoxIndex;
        if (core::state().DrawEvaluationMode) {
            if (!printer) {
                shell::ShowSecondPanel(true);
                required(hooks.DrawMarkLegend, "DrawMarkLegend")();
            } else {
                // On paper an empty line sets the legend off on either side; on screen it has the
                // second panel to itself.
                shell::PrintLine(sh.OutputLine, 0, QString());
                required(hooks.DrawMarkLegend, "DrawMarkLegend")();
                shell::PrintLine(sh.OutputLine, 0, QString());
            }
        }
    }

    // 4. The text rows: the text view, and below the grids of a system or of the linear layout.
    const bool textRows = !c.GraphicViewFlag || !normal || c.LinearGridLayout;
    if (c.GraphicViewFlag && textRows) {
        // Lowered only so that CountTipOutputLines meets the text view. It has to be up again
        // before steps 5 and 6, which test it.
        c.GraphicViewFlag = false;
        int16_t header = 0, twoPerLine = 0;
        required(hooks.CountTipOutputLines, "CountTipOutputLines")(header, twoPerLine);
        c.GraphicViewFlag = true;
        int16_t lines = tipOutputLines();
        // A normal game gets here only in the linear layout and takes three lines more: 12 become
        // 15.
        if (normal) lines = clampLine(int32_t(lines) + 3);
        sh.FirstPagePending = false;
        if (shell::IsPageFull(lines, 13) || printer) {
            int16_t needed = printer ? clampLine(int32_t(sh.CurrentLine) + lines)
                                     : clampLine(int32_t(core::state().PageLastLine) + 1);
            int16_t withHeads = -1;
            const bool generating = core::state().GenerateMode,
                       pageBroken = needed > core::state().PageLastLine;
            // The mode is off for this page check only and comes back before the abort test, so
            // that an aborted block does not leave it switched off.
            core::state().GenerateMode = false;
            shell::CheckNewPage(needed, core::state().HeadLines, lineCount, withHeads);
            core::state().GenerateMode = generating;
            if (aborted(pageBroken)) {
                k.OutputNormalGames = savedNormalGames;
                k.OutputSystemGames = savedSystemGames;
                return done();
            }
        }
        if (printer) {
            if (sh.NewPageStarted)
                shell::PrintPageHeader(-1);
            else if (core::state().DrawEvaluationMode && sh.TextDeviceOutput)
                shell::PrintLine(sh.OutputLine, 0, QString());
        }
        k.OutputNormalGames = savedNormalGames;
        k.OutputSystemGames = savedSystemGames;
    }
    // 5.
    if (textRows) {
        setHelpContext();
        if (printer && c.LetterOutput) PrintMemberLetter();
        required(hooks.ShowTipsNumeric, "ShowTipsNumeric")(core::state().DrawEvaluationMode, false);
    }

    // 6.
    if (c.GraphicViewFlag || sh.OutputLine < 0)
        draws::CalcUsedLines();
    else
        sh.CurrentLine = sh.OutputLine;
    // The box range by which the ticket session hides and shows the ticket. Paper output leaves
    // the range of the last screen block standing.
    if (!printer) {
        if (!c.GraphicViewFlag) g.FirstShownBox = core::state().OutputBoxIndex;
        g.LastShownBox = core::state().OutputBoxIndex;
    }
    if (core::state().DrawEvaluationMode && core::state().TicketAboveThreshold)
        k.ThresholdTicketListed = true;
    // Reached only when the block ran to its end; an aborted block leaves the flag as it was.
    g.BlockOutputDone = true;
    if (shell::MainView* view = shell::mainView()) view->ProcessEvents();
    done();
}

void GetExtraLines(int16_t& extraHead, int16_t& count) {
    const shell::State& sh = shell::state();
    ServiceState& g = serviceState();
    const auto& d = draws::serviceState();
    const bool extra =
        sh.PrinterOutput && ((core::state().WinningGamesOnly && !d.Comparison.ThresholdTicketListed) ||
                             (core::state().CombinedTicketReport && core::state().WinAnalysisMode &&
                              core::state().GameTypeRangeRun));
    extraHead = extra ? int16_t(-1) : int16_t(0);
    // In a win analysis a count of 2 becomes 6, otherwise 5. On a page just begun outside a win
    // analysis nothing is added, though extraHead stays -1.
    if (extra && (!sh.NewPageStarted || core::state().WinAnalysisMode)) {
        g.ExtraLineCount = core::state().WinAnalysisMode ? 4 : 3;
        count = clampLine(int32_t(count) + g.ExtraLineCount);
    } else {
        g.ExtraLineCount = 0;
    }
}

void ShowResultMessage(int16_t position, int16_t lineCount) {
    core::State& c = core::state();
    c.ResultMessageWait = true;
    core::ShowMessage(position, lineCount, core::state().CommandTitle, -1, 1, 0);
    // Remembered so that the end of the wait can tell this question from another one on top by
    // then.
    core::MessageForm* question = core::topMessageForm();
    // Cleared after the question is shown and before the wait, so that a set flag afterwards means
    // a redraw during the wait.
    c.RedrawMode = false;
    if (core::state().OutputForm) {
        if (shell::PictureBox* box = core::state().OutputForm->boxAt(core::state().OutputBoxIndex))
            box->visible = true;
    }
    // The listing's own wait: the user pages on until the question is answered.
    shell::ShowOutputWindow();
    c.ResultMessageWait = false;
    // A page drawn again meanwhile has closed the question already.
    if (question && question->visible && core::topMessageForm() == question) core::CloseMessage();
}

}  // namespace numaris::generation
