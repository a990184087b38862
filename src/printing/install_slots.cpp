/*
 * Connects the printing functions to callers in core and generation by storing lambdas in the
 * slots of countryServices, printFormHooks and packedHooks. Most lambdas only pass their arguments
 * on; the others adjust shared state around the call or gather a result from it. They capture
 * nothing and fetch state() when they run, so a caller gets the values of that moment and not
 * those of the installation.
 */
#include "printing/install_slots.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/calendar.h"
#include "core/notice.h"
#include "core/prices.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/state.h"
#include "platform/platform.h"
#include "printing/extra_lotteries.h"
#include "printing/grid_marks.h"
#include "printing/print_menu.h"
#include "printing/printer_settings.h"
#include "printing/slip_confirm.h"
#include "printing/slip_geometry.h"
#include "printing/slip_services.h"
#include "printing/state.h"
#include "printing/tip_formats.h"
#include "printing/tip_grids.h"
#include "printing/tip_listing.h"
#include "printing/win_class_table.h"
#include "runtime/code_page.h"
#include "runtime/currency.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/output_device.h"
#include "shell/page_header.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "statistics/preferred_ranks.h"
#include "systems/performance_table.h"
#include "systems/state.h"

namespace numaris::printing {

// Only assigns the slots and runs none of the lambdas, so the order of the assignments has no
// effect and a second call replaces each lambda with an equal one.
void installSlots() {
    // The correction follows the load, so whatever the load leaves in SlipUpsideDownOn, the flag
    // ends false unless SlipPrinterViaWindows is set.
    core::countryServices().LoadPrinterSettings = [] {
        LoadPrinterSettings();
        // The upside-down print is a Windows slip printer's option only.
        if (!state().SlipPrinterViaWindows) state().SlipUpsideDownOn = false;
    };
    core::countryServices().SetDefaultSlipOffsets = [] { SetDefaultSlipOffsets(); };
    generation::printFormHooks().LoadSpiel77Print = [] { LoadSpiel77Print(); };
    generation::printFormHooks().LetterStyle = [] {
        // The style is returned by value: a caller that keeps it does not see later changes of the
        // printer settings and has to ask again.
        const State& p = state();
        generation::LetterPrintStyle style;
        style.CondensedPitchCode = p.CondensedPitchCode;
        style.NormalPitchCode = p.NormalPitchCode;
        style.BoldOnCode = p.BoldOnCode;
        style.BoldOffCode = p.BoldOffCode;
        style.ListFontName = p.ListFontName;
        style.ListFontSize = p.ListFontSize;
        style.ListSmallFontSize = p.ListSmallFontSize;
        return style;
    };
    generation::printFormHooks().FormatQuota = [](rt::Currency amount, QString& text, QString& numberText,
                                                  int32_t divisor, int16_t kind, bool withFactor) {
        FormatQuota(amount, text, numberText, divisor, kind, withFactor);
    };
    generation::printFormHooks().ShowTipsNumeric = [](bool withHits, bool filledOnly) {
        ShowTipsNumeric(withHits, filledOnly);
    };
    generation::printFormHooks().ShowTipsGraphic = [](int16_t withHits) { ShowTipsGraphic(withHits); };
    // The tip check's rows are hit rows, whose table draws no lines of its own: with rules its frame
    // is drawn from the table's first line on.
    generation::printFormHooks().PrintWinClassTable = [](bool withRules) {
        // Set on every call, so the state an earlier table left in the flag does not carry over.
        state().Listing.TableHeadPending = true;
        const shell::State& sh = shell::state();
        // Taken before the table is printed, because printing moves currentY and the frame needs
        // the starting position. The fraction is cut off, so 118.7 becomes 118; without an output
        // device the top is 0.
        const int32_t top = sh.OutputDevice ? int32_t(sh.OutputDevice->currentY()) : 0;
        PrintWinClassTable();
        // The frame is left out on a printer, in text output, and when ContinueFlag is no longer
        // -1 after the table, which means the run has been stopped.
        if (withRules && core::state().GraphicOutput && !sh.PrinterOutput &&
            core::state().ContinueFlag == -1) {
            int16_t linesPerRow = 1;
            shell::DrawTableRules(linesPerRow, -1, top);
        }
    };
    generation::printFormHooks().SetOutputCaption = [](QString& caption, int16_t withOwnCaption) {
        SetOutputCaption(caption, withOwnCaption);
    };
    generation::printFormHooks().DrawMarkLegend = [] { DrawMarkLegend(); };
    generation::printFormHooks().TipOutputLineCount = [] { return shell::state().TipOutputLines; };
    generation::printFormHooks().SlipCostText = [] {
        // Has to run before the text is read from the state. The caller receives a copy, which
        // stays intact when PrintOwnSystemSlips clears SlipCostText for its next run.
        MakeSlipCostText(-1);
        return state().SlipCostText;
    };
    generation::printFormHooks().CountTipOutputLines = [](int16_t& headerFlag, int16_t& twoPerLine) {
        CountTipOutputLines(headerFlag, twoPerLine);
    };
    // The last three arguments are references, so the caller's variables carry values from slip to
    // slip and must outlive the loop over the slips, as firstSlip and losPrompt do in printSlips.
    generation::printFormHooks().PrintSlipConfirmed = [](int16_t extraPlayed, int16_t& printed,
                                                         int16_t& firstCall, int16_t& firstOfRun) {
        PrintSlipConfirmed(extraPlayed, printed, firstCall, firstOfRun);
    };
    generation::printFormHooks().PrintOwnSystemSlips = [] { PrintOwnSystemSlips(); };
    core::packedHooks().FormatTipRowText = [](int16_t game, int16_t count) {
        return BadRowText(game, count);
    };
}

}  // namespace numaris::printing
