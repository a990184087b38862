/*
 * Works out how many lines one listing entry takes and how many entries fit on a page, then sets
 * the output scroll bar to match. SetOutputPaging runs SetLinesPerTicket first, so the page size
 * is known before the scroll bar is set up. The results stay in the shell state, and the previous
 * TicketBlockLines is kept when no listing mode applies.
 */
#include "draws/output_paging.h"

#include <algorithm>

#include "core/state.h"
#include "shell/navigation.h"
#include "shell/state.h"

namespace numaris::draws {

void SetLinesPerTicket(int16_t& extraGames) {
    const core::State& c = core::state();
    shell::State& s = shell::state();
    s.TwoPayoutRows = c.DoubleDrawGame && !core::state().NewRulesEra;
    const int16_t before = s.TicketBlockLines;
    int16_t lines = s.TicketBlockLines;
    if (core::state().HistoryListMode) {
        lines = 1;
        if (core::state().QuotaListMode) {
            if (core::state().NewRulesEra && !c.SwissNewRulesEra)
                lines = s.NarrowLayout ? 2 : 1;
            else if (c.DoubleDrawGame)
                lines = 2;
            // In the wide layout a two-draw game of the older rules reaches 2 + 2 = 4 lines here,
            // and 5 with the headline.
            if (c.HasZusatzzahl && c.PlayExtraLottery1 && extraGames)
                lines = static_cast<int16_t>(lines + ((c.CountryNumber <= 16 && s.NarrowLayout) ? 3 : 2));
        } else if (core::state().DrawListMode && (c.DoubleDrawGame || c.GluecksspiraleGame)) {
            lines = 2;
        }
        ++lines;  // the headline
    } else if (core::state().PartnerAnalysisMode ||
               (core::state().MultipleAnalysisMode && !c.OwnSystemMode)) {
        lines = 2;
    } else {
        s.PageLineCount = 1;
    }
    // With PageLastLine 60 and 5 lines per entry a page holds 12 entries; an entry longer than the
    // page still counts as one. The test also keeps a 0 out of the division.
    if (lines != 0) {
        if (!core::state().AnalysisMode && !core::state().GameListMode)
            s.PageLineCount = static_cast<int16_t>(std::max<int>(1, core::state().PageLastLine / lines));
    } else {
        s.PageLineCount = 1;
    }
    if (!s.PrinterOutput && lines != before) s.ScrollLargeChange = std::max<int32_t>(1, s.PageLineCount);
    s.TicketBlockLines = lines;
    s.LinesPerEntry = lines;
}

void SetOutputPaging(int16_t& extraGames) {
    SetLinesPerTicket(extraGames);
    shell::State& s = shell::state();
    if (!core::state().ArrowNavigation) return;
    if (!s.PrinterOutput) {
        const bool shown = (core::state().AnalysisMode && !core::state().WinAnalysisMode) ||
                           core::state().HistoryListMode || core::state().GameListMode ||
                           core::state().MultipleAnalysisMode || core::state().WinExpectationMode ||
                           core::state().PreferredCalcMode;
        shell::SetupOutputScrollBar(shown ? -1 : 0);
    } else {
        shell::SetupOutputScrollBar(0);
    }
}

}  // namespace numaris::draws
