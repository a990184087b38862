#include "shell/core_hooks.h"

#include "core/calendar.h"
#include "core/country.h"
#include "core/game.h"
#include "core/prices.h"
#include "printing/standins.h"
#include "shell/hooks.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "systems/play_form.h"
#include "tickets/standins.h"
#include "tickets/ticket_services.h"

namespace numaris::shell {

void installCoreHooks() {
    FrameHooks& f = frameHooks();
    f.ConvertDrawDate = [](int16_t mode) { core::ConvertDrawDate(mode); };
    f.SetRulesForDrawWeek = [](int16_t force) { core::SetRulesForDrawWeek(force); };
    f.SelectTypeLimits = [] { core::SelectTypeLimits(); };

    // A message repaint over a waiting page runs the output window's repaint policy.
    core::messageHooks().RepaintOutputPage = [] { RepaintOutputPage(); };

    core::gameHooks().OutputWindowOpen = [] { return state().OutputWindowOpen; };

    core::countryServices().ChangeTicketCountry = [](int country) { tickets::ChangeTicketCountry(country); };
    core::countryServices().LoadPrinterSettings = [] { printing::LoadPrinterSettings(); };
    systems::installPlayFormHooks();
    tickets::installTicketHooks();
}

}  // namespace numaris::shell
