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
    core::SetCountryFlags();
    // Laying the tool bar out again is never wrong; the finer decision belongs to the ticket store.
    core::ApplyCountry(oldCountry, -1);
    if (core::OpenWinPar()) {
        c.WinParRecord.CountryNumber = static_cast<int16_t>(country);
        core::WriteWinPar();
        core::CloseWinPar();
    }
    core::SelectGameForm(1, 1);
}

}  // namespace numaris::tickets
