#include "tickets/standins.h"

#include <QDir>

#include "core/country.h"
#include "core/game.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/winpar.h"
#include "generation/standins.h"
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

void LockTicket(int32_t ticketNumber) {
    auto& c = core::state();
    if (!c.MultiUserLocking) return;
    auto& s = serviceState();
    s.TicketInUseByOther = false;
    s.LockOwnerText = c.WindowsOrganization + QStringLiteral("/") + c.WindowsOwner;
    s.LockedTickets.insert(ticketNumber);
}

void UnlockTicket(int32_t ticketNumber, int16_t& wasLocked, int16_t mode) {
    if (!core::state().MultiUserLocking) return;
    auto& s = serviceState();
    wasLocked = s.LockedTickets.count(ticketNumber) ? -1 : 0;
    if (mode != -1) s.LockedTickets.erase(ticketNumber);
}

void FreeLockedTickets(int16_t askFlag) {
    auto& c = core::state();
    if (askFlag == 0) {
        c.MessageLines.clear();
        c.MessageLines[1] = QStringLiteral("Alle gesperrten Scheine freigeben?");
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 1, -1);
        if (c.AnswerFlag != -1 || c.ContinueFlag != -1) return;
    }
    auto& s = serviceState();
    // The current ticket is the one TicketFolder names (at start-up the start ticket).
    const int32_t keep = static_cast<int32_t>(rt::Val(c.TicketFolder));
    const bool keepLocked = s.LockedTickets.count(keep) > 0;
    s.LockedTickets.clear();
    if (keepLocked) s.LockedTickets.insert(keep);
    c.WinParRecord.StartCount = 1;
    c.UserCount = 1;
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

void CheckStandardGames(int16_t unused, int16_t& found, int16_t& empty) {
    shell::recordStandIn(QStringLiteral("CheckStandardGames"));
    (void)unused;
    found = 0;
    empty = -1;
    shell::state().StandardGameMode = false;
}

void ShowStandardGameList() {
    shell::recordStandIn(QStringLiteral("ShowStandardGameList"));
    generation::VorzugsStandardZahlen();
}

}  // namespace numaris::tickets
