#pragma once
// Connects the hook-table slots (shell/hooks.h) whose owners exist today to the functions that carry
// them out. The program runner's start sequence calls it; the main window attaches itself as the
// MainView. Which slots stay empty, and who will fill them, is noted beside each slot in hooks.h.

namespace numaris::shell {

// frameHooks(): ConvertDrawDate, SetRulesForDrawWeek, SelectTypeLimits, SetSpielformSystem;
// gameHooks(): OutputWindowOpen, SetSpielformFlags, SetCurrentSystem, SystemSize, SystemNumberOf;
// the game menus, titles and menu state rules (UpdateCommandTitle, TitleLine, the title, menu and
// ribbon slots of gameHooks(), priceHooks().UpdateGameMenus);
// countryServices(): ChangeTicketCountry, LoadPrinterSettings; and the ticket store's services
// (tickets::installTicketHooks).
void installCoreHooks();

}  // namespace numaris::shell
