/*
 * Prints one slip and repeats it until it is confirmed, skipped or given up; in export mode the
 * slip export takes the place of printing. ContinueFlag steers the loop: -1 goes on, and 0 on
 * entry prints nothing. After PrintSlip the answer flag decides between leaving and another pass,
 * and a pass that has to be repeated sets printed to -1.
 */
#include "printing/slip_confirm.h"

#include "core/catalogue_slips.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "printing/print_slip.h"
#include "printing/slip_export.h"
#include "printing/slip_head.h"
#include "printing/state.h"
#include "shell/print_job.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "systems/companions.h"
#include "systems/state.h"

namespace numaris::printing {

void PrintSlipConfirmed(int16_t extraPlayed, int16_t& printed, int16_t& firstCall, int16_t& firstOfRun) {
    (void)extraPlayed;
    core::State& c = core::state();
    State& p = state();
    SlipState& s = p.Slip;
    systems::State& y = systems::state();
    if (c.SlipExportMode) {
        ExportSlipsToDisk(firstCall);
        return;
    }
    printed = 0;
    firstCall = 0;
    while (c.ContinueFlag != 0) {
        shell::CheckUserAbort();
        if (c.ContinueFlag != -1) break;
        // Cleared at once, so the forced prompt covers the first attempt and a repeat of the slip
        // runs without it.
        if (firstOfRun != 0) {
            s.FirstSlipPrompt = true;
            firstOfRun = 0;
        }
        PrintSlip();
        s.FirstSlipPrompt = false;
        if (c.ContinueFlag != 0) {
            if (s.SlipSkipped) {
                s.SlipSkipped = false;
                break;
            }
            if (c.PauseBeforeTicket || core::state().GenerateMode) {
                core::AskTicketPrinted();
                core::ShowMessage(-1, 1, MakeSlipPromptTitle(), -1, 1, -1);
                if (c.ContinueFlag == 0) {
                    core::state().PrinterReady = false;
                    shell::EndPrintJob(0);
                    return;
                }
            } else {
                // Without a pause nobody is asked, so the slip counts as confirmed.
                c.AnswerFlag = -1;
            }
            if (c.AnswerFlag == -1) {
                if (c.PauseBeforeTicket && y.StoreLosNumbers &&
                    (core::state().PrintBlankMode || core::state().PrintOwnSystemsMode))
                    systems::WriteLosRow();
                break;
            }
            // Nein: the same slip again, with the next lottery number.
            if (y.StoreLosNumbers && y.LastLosNumber >= 0) y.LastLosNumber += y.LosNumberCountStep;
        } else {
            // PrintSlip ended with ContinueFlag 0: SkipNextEvent turns that into another attempt,
            // otherwise the loop ends with the flag still 0.
            if (c.SkipNextEvent) {
                c.ContinueFlag = -1;
            } else {
                p.SlipPrinterSelected = true;
                break;
            }
        }
        printed = -1;
    }
}

}  // namespace numaris::printing
