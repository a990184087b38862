#pragma once
// One place that connects the steps the command frame, the game state, the prices and the country
// change leave open to the functions that now carry them out. The program runner calls it before the
// start; the main window adds the steps that need a window (tool-bar layout, Einstellungen items).
//
// Steps whose owner is not built yet stay empty, and their callers skip them:
//   frame:   ResetEditModes, OpenTicketFiles (ticket store); SetSpielformSystem (lottery systems);
//            UpdateCommandTitle, TitleLine (game menus and titles); QuickGameSelect (quick game
//            selection dialog); ProcessEvents (main window).
//   game:    everything but OutputWindowOpen (game menus, system tables, main window).
//   prices:  UpdateGameMenus (game menus); TipBase, TicketWeekEvalMarker (ticket store).
//   country: LoadRangeDefaults, LoadRunsDefaults, EditedTicketCountry (ticket store);
//            SetDefaultSlipOffsets, LoadPrinterSettings (printing); LayoutToolBar and
//            ShowCountryConversionItems (main window, see ui::MainWindow).

namespace numaris::shell {

void installCoreHooks();
// Empties what installCoreHooks set (tests).
void removeCoreHooks();

}  // namespace numaris::shell
