/*
 * Fills the hook tables with the calendar, price, title and menu functions, so that callers reach
 * them through slots. Has to run before a slot is used.
 */
#include "core/install_slots.h"

#include "core/calendar.h"
#include "core/game_menus.h"
#include "core/game_switch.h"
#include "core/prices.h"
#include "core/quick_select.h"
#include "core/slots.h"
#include "core/state.h"

namespace numaris::core {

void installSlots() {
    shell::FrameHooks& f = shell::frameHooks();
    f.ConvertDrawDate = [](int16_t mode) { ConvertDrawDate(mode); };
    f.SetRulesForDrawWeek = [](int16_t force) { SetRulesForDrawWeek(force); };
    f.SelectTypeLimits = [] { SelectTypeLimits(); };
    f.UpdateCommandTitle = [](int16_t show) { UpdateCommandTitle(show); };
    f.TitleLine = [] { return state().TitleLine; };
    f.QuickGameSelect = [] { QuickGameSelect(); };
    GameHooks& g = gameHooks();
    g.SetCommandTitle = [] { UpdateCommandTitle(0); };
    g.ClearExtraLotteryEntries = [] { ResetTicketCounters(); };
    g.RedrawGameFormButtons = [] {
        const State& c = state();
        // The old ribbon comes first and stays pressed if the form has not changed; a previous
        // form of 0 is ignored.
        SetModeButton(c.PreviousGameForm, c.PreviousGameForm == c.GameForm);
        SetModeButton(c.GameForm, true);
    };
    g.UpdateGameMenus = [] { UpdateGameMenus(); };
    g.BuildGameTitle = [] { BuildGameTitle(); };
    // Despite the slot's name this is the full rebuild, unlike the gameHooks slot above.
    priceHooks().UpdateGameMenus = [] { BuildGameMenus(); };
}

}  // namespace numaris::core
