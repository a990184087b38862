/*
 * Connects core code to the shell, printing, systems and ticket code by assigning lambdas to the
 * slots of shared hook tables. The lambdas capture nothing and read the state when they are
 * called, not when they are installed, so a later change of game or country takes effect without
 * installing again. installCoreHooks is the entry: it fills frame, message, game and country
 * slots, then runs the game-menu part and lets the play-form and ticket code install theirs.
 */
#include "shell/core_hooks.h"

#include "core/calendar.h"
#include "core/country.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/game_switch.h"
#include "core/prices.h"
#include "core/quick_select.h"
#include "core/state.h"
#include "printing/slip_geometry.h"
#include "printing/standins.h"
#include "shell/hooks.h"
#include "shell/menu_state.h"
#include "shell/output_levels.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "systems/play_form.h"
#include "systems/standins.h"
#include "systems/system_file.h"
#include "tickets/standins.h"
#include "tickets/ticket_country.h"
#include "tickets/ticket_services.h"

namespace numaris::shell {

namespace {

// The game menus and titles, the menu state rules and the game-state switch.
void installGameMenuHooks() {
    FrameHooks& f = frameHooks();
    f.UpdateCommandTitle = [](int16_t show) { core::UpdateCommandTitle(show); };
    f.TitleLine = [] { return core::state().TitleLine; };
    f.QuickGameSelect = [] { core::QuickGameSelect(); };
    core::GameHooks& g = core::gameHooks();
    g.SetCommandTitle = [] { core::UpdateCommandTitle(0); };
    // SelectGameForm calls it before it sets NotGluecksspirale.
    g.EnableTicketMenus = [] { EnableTicketMenus(!core::state().GluecksspiraleGame); };
    // Schweiz: the filters only for a non-Wednesday form.
    g.EnableFilterMenus = [] { EnableFilterMenus(!core::state().WednesdayDraw); };
    g.RefreshMainCaption = [] { ShowOutputTitle(-1, core::state().TitleLine); };
    g.ShowStatisticsMenus = [] {
        const core::State& c = core::state();
        ShowStatistikMenus(false);
        SwapOwnHistoric(6, c.DrawHistoryAvailable);
        SwapOwnHistoric(7, c.PayoutHistoryAvailable);
        // Entry 2004 needs draw history and a game other than Gluecksspirale; SetFunctionFlags
        // decodes the same number as FrequentCombinationsMode.
        setIdVisible(2004, c.DrawHistoryAvailable && !c.GluecksspiraleGame);
    };
    g.ClearExtraLotteryEntries = [] { core::ResetTicketCounters(); };
    // The previous form's button is set first and the current one last: going from form 1 to form
    // 3 switches button 1 off and 3 on. With equal forms both calls switch the same button on.
    g.RedrawGameFormButtons = [] {
        const core::State& c = core::state();
        core::SetModeButton(c.PreviousGameForm, c.PreviousGameForm == c.GameForm);
        core::SetModeButton(c.GameForm, true);
    };
    g.UpdateGameMenus = [] { core::UpdateGameMenus(); };
    g.BuildSystemTypeText = [] { systems::BuildSystemTypeText(); };
    g.BuildGameTitle = [] { core::BuildGameTitle(); };
    // This slot shares its name with the one in gameHooks() but runs BuildGameMenus, not
    // UpdateGameMenus.
    core::priceHooks().UpdateGameMenus = [] { core::BuildGameMenus(); };
}

}  // namespace

void installCoreHooks() {
    FrameHooks& f = frameHooks();
    f.ConvertDrawDate = [](int16_t mode) { core::ConvertDrawDate(mode); };
    f.SetRulesForDrawWeek = [](int16_t force) { core::SetRulesForDrawWeek(force); };
    f.SelectTypeLimits = [] { core::SelectTypeLimits(); };

    // A message repaint over a waiting page runs the output window's repaint policy.
    core::messageHooks().RepaintOutputPage = [] { RepaintOutputPage(); };

    // Unqualified state() is the shell's own state here, not core::state().
    core::gameHooks().OutputWindowOpen = [] { return state().OutputWindowOpen; };

    core::countryServices().ChangeTicketCountry = [](int country) { tickets::ChangeTicketCountry(country); };
    core::countryServices().LoadPrinterSettings = [] { printing::LoadPrinterSettings(); };
    core::countryServices().SetDefaultSlipOffsets = [] { printing::SetDefaultSlipOffsets(); };
    installGameMenuHooks();
    systems::installPlayFormHooks();
    tickets::installTicketHooks();
}

}  // namespace numaris::shell
