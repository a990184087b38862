#include "shell/install_slots.h"

#include "core/menu_state.h"
#include "core/slots.h"
#include "core/state.h"
#include "shell/output_levels.h"
#include "shell/print_job.h"
#include "shell/program_end.h"
#include "shell/screen_lines.h"
#include "shell/state.h"

namespace numaris::shell {

void installSlots() {
    core::OutputServices& o = core::outputServices();
    o.EndProgram = [] { EndProgram(); };
    o.EndPrintJobOnError = [] { EndPrintJobOnError(); };
    o.ShowTitleLine = [] { ShowOutputTitle(-1, core::state().TitleLine); };
    core::GameHooks& g = core::gameHooks();
    // SelectGameForm calls it before it sets NotGluecksspirale.
    g.EnableTicketMenus = [] { EnableTicketMenus(!core::state().GluecksspiraleGame); };
    // Schweiz: the filters only for a non-Wednesday form.
    g.EnableFilterMenus = [] { EnableFilterMenus(!core::state().WednesdayDraw); };
    g.ShowStatisticsMenus = [] {
        const core::State& c = core::state();
        ShowStatistikMenus(false);
        SwapOwnHistoric(6, c.DrawHistoryAvailable);
        SwapOwnHistoric(7, c.PayoutHistoryAvailable);
        setIdVisible(2004, c.DrawHistoryAvailable && !c.GluecksspiraleGame);
    };
    // A message repaint over a waiting page runs the output window's repaint policy.
    core::messageHooks().RepaintOutputPage = [] { RepaintOutputPage(); };
}

}  // namespace numaris::shell
