#include "tickets/workers.h"

#include "core/country.h"
#include "core/game.h"
#include "core/state.h"
#include "core/winpar.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::tickets {

void SelectTicket(int16_t flag, const QString&) {
    shell::recordStandIn(QStringLiteral("SelectTicket"), flag);
}
void ShowTicketList(const QString&, int16_t, int16_t listRequest, int16_t, int16_t) {
    shell::recordStandIn(QStringLiteral("ShowTicketList"), listRequest);
}
void ReloadCountryForm() {
    core::ShowCountryForm();
}
void CompactMemberFile() {
    shell::recordStandIn(QStringLiteral("CompactMemberFile"));
}

void ChangeTicketCountry(int country) {
    shell::recordStandIn(QStringLiteral("ChangeTicketCountry"), static_cast<int16_t>(country));
    auto& c = core::state();
    if (!core::isValidCountry(country) || country == c.CountryNumber) return;
    // Recording the country in the edited ticket record needs the ticket store.
    if (shell::state().TicketDataEditMode) return;
    const int oldCountry = c.CountryNumber;
    c.CountryNumber = static_cast<int16_t>(country);
    c.CountryName = core::countryNameOf(country);
    c.CountryChangedPending = true;
    c.GameSelectionCleared = true;
    const bool austriaOrSwiss = core::SetCountryFlags();
    // A missing parameter file ends the program; nothing more to do then.
    if (!core::OpenWinPar()) return;
    const bool relayout = core::CountryChangeNeedsLayout(oldCountry, austriaOrSwiss);
    core::ApplyCountry(oldCountry, relayout ? -1 : 0);
    if (c.WinParOpen || core::OpenWinPar()) {
        c.WinParRecord.CountryNumber = static_cast<int16_t>(country);
        core::WriteWinPar();
        core::CloseWinPar();
    }
    core::SelectGameForm(1, 1);
    // Reloading the ticket list belongs to the ticket store.
    auto& services = core::countryServices();
    if (services.SetMainCaption) services.SetMainCaption(true, c.GameFormName);
}

}  // namespace numaris::tickets
