/*
 * Switches a country: the one stored in the ticket being edited, or the program's active one, as
 * TicketDataEditMode decides. For the active country the number and flags are set first, then the
 * old and new country are compared, and the result steers how much is reset: the tip file, the
 * parameter file and the game menus. A current game selection is dropped on the way, and the new
 * number goes into the WinPar record. Both routes end by rebuilding the main title.
 */
#include "tickets/ticket_country.h"

#include "core/country.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/name_tables.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/winpar.h"
#include "runtime/vb.h"
#include "shell/headline.h"
#include "shell/state.h"
#include "tickets/state.h"
#include "tickets/ticket_number_form.h"
#include "tickets/ticket_records.h"
#include "tickets/ticket_switch.h"

namespace numaris::tickets {

bool LotteryChanged(int oldCountry, bool alpine) {
    // One rule for the tool bar and the game reset: the landed one of the country change.
    return core::CountryChangeNeedsLayout(oldCountry, alpine);
}

void ResetGameSelection() {
    auto& c = core::state();
    c.GameForm = c.PreviousGameForm = 0;
    c.GameType = c.PreviousGameType = 0;
    c.SystemIndex = 1;
    c.GameSelected = false;
    c.GluecksspiraleGame = false;
    c.NotGluecksspirale = true;
}

int EditedTicketCountry() {
    const TicketNameRecord& r = state().CurrentTicketRecord;
    return r.CountryMarker == kValidMarker ? r.CountryId : 0;
}

void ChangeTicketCountry(int newCountry) {
    auto& c = core::state();
    State& t = state();
    if (!core::isValidCountry(newCountry) || newCountry == c.CountryNumber) return;
    if (core::state().TicketDataEditMode) {
        t.CurrentTicketRecord.CountryMarker = kValidMarker;
        t.CurrentTicketRecord.CountryId = static_cast<int16_t>(newCountry);
        SaveTicket(static_cast<int32_t>(rt::Val(t.SelectedNumberText)));
    } else {
        const int old = c.CountryNumber;
        c.CountryNumber = static_cast<int16_t>(newCountry);
        c.CountryName = core::countryNameOf(newCountry);
        c.CountryChangedPending = true;
        c.GameSelectionCleared = true;
        // The order matters: the comparison needs the new flags together with the old game
        // parameters, so it has to run before ApplyCountry.
        const bool alpine = core::SetCountryFlags();
        const bool lotteryChanged = LotteryChanged(old, alpine);
        core::ApplyCountry(old, lotteryChanged ? -1 : 0);
        // A missing parameter file ends the program; nothing more to do then.
        if (c.WinParOpen || core::OpenWinPar()) {
            c.WinParRecord.CountryNumber = static_cast<int16_t>(newCountry);
            if (!core::WriteWinPar()) core::ReportWinParWriteError();
            core::CloseWinPar();
        }
        if (c.GameSelected) {
            // Needs the old GameForm, so it comes before the reset; SelectGameForm below then
            // receives 0 and 0.
            core::SetModeButton(c.GameForm, false);
            ResetGameSelection();
            core::SelectGameForm(c.GameForm, c.GameType);
            if (shell::MainView* view = shell::mainView()) view->SetCommandCaption(core::GetMainTitle());
            c.GameSelected = false;
        }
        c.ReopenTipFile = lotteryChanged || c.StateFileNames;
        if (lotteryChanged) {
            c.ResetMainCaption = true;
            c.ReopenParFile = true;
            core::SelectGameForm(1, 1);
            core::UpdateGameMenus();
        }
        // Also undoes the form 1 selected just above after a lottery change, so the switch ends
        // with no game form chosen in either case.
        c.GameForm = c.PreviousGameForm = c.GameType = 0;
        shell::ShowCountryInStatus();
        if (c.TicketStateMode) {
            const int32_t current = static_cast<int32_t>(rt::Val(c.TicketFolder));
            // The search is handed the number before the current ticket, so the current one can
            // itself be the result. With ticket 5 it gets 4: a result of 5 changes nothing, while
            // 7 is switched to.
            int32_t n = current - 1;
            int16_t found = 0;
            FindTicketNumber(2, n, 1, 0, found);
            if (found != 0 && n != current) {
                ResetEditModes();
                SelectTicket(0, QString::number(n));
            }
        }
    }
    c.TitleLine = core::GetMainTitle();
    if (shell::MainView* view = shell::mainView()) view->SetMainCaption(true, c.TitleLine);
}

}  // namespace numaris::tickets
