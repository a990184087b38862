#include "tickets/standins.h"

#include <QDir>

#include "core/country.h"
#include "core/game.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/winpar.h"
#include "runtime/data_paths.h"
#include "runtime/vb.h"
#include "shell/hooks.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::tickets {

ServiceState& serviceState() {
    static ServiceState s;
    return s;
}

void resetServiceState() {
    serviceState() = ServiceState{};
}

void ChangeTicket(int32_t ticketNumber, int16_t /*showData*/, int16_t addressLine, QString& addressText,
                  int16_t /*create*/) {
    auto& s = serviceState();
    s.CurrentTicketNumber = ticketNumber;
    QString folder = QString::number(ticketNumber);
    if (folder.size() < 5)
        folder = QString(5 - folder.size(), QLatin1Char('0')) + folder;
    else
        folder = folder.right(5);
    const QString path = rt::resolvePath(folder);
    s.RecordValid = !path.isEmpty() && QDir().mkpath(path);
    if (addressLine != 0 && s.RecordValid) addressText.clear();  // no address data yet
}

void SelectTicket(int16_t flag, const QString&) {
    shell::recordStandIn(QStringLiteral("SelectTicket"), flag);
}
void ShowTicketList(const QString&, int16_t, int16_t listRequest, int16_t, int16_t) {
    shell::recordStandIn(QStringLiteral("ShowTicketList"), listRequest);
}
void ReloadCountryForm() {
    core::ShowCountryForm();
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
    if (shell::MainView* view = shell::mainView()) view->SetMainCaption(true, c.GameFormName);
}

}  // namespace numaris::tickets
