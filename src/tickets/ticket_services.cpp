/*
 * Stores small lambdas in the shared hook objects, so that code holding only those hooks can call
 * the ticket functions. A hook filled here leads to the ticket store only after installSlots has
 * run.
 */
#include "tickets/ticket_services.h"

#include "core/slots.h"
#include "tickets/ticket_country.h"
#include "tickets/ticket_limits.h"
#include "tickets/ticket_switch.h"
#include "tickets/tip_file.h"

namespace numaris::tickets {

void installSlots() {
    shell::frameHooks().OpenTicketFiles = [](int16_t openTip) { OpenTicketFiles(openTip); };
    shell::frameHooks().ResetEditModes = [] { ResetEditModes(); };
    auto& country = core::countryServices();
    // The slot passes int while the ticket functions take int16_t, so the casts narrow on purpose;
    // country numbers and flags must fit 16 bits.
    country.LoadCountryTicketDefaults = [](int c, int store) {
        LoadCountryTicketDefaults(static_cast<int16_t>(c), static_cast<int16_t>(store));
    };
    country.LoadRangeDefaults = [](int flag) { LoadRangeDefaults(static_cast<int16_t>(flag)); };
    country.LoadRunsDefaults = [](int flag) { LoadRunsDefaults(static_cast<int16_t>(flag)); };
    country.ChangeTicketCountry = [](int c) { ChangeTicketCountry(c); };
    country.EditedTicketCountry = [] { return EditedTicketCountry(); };
    auto& prices = core::priceHooks();
    prices.TipBase = [] { return currentTipBase(); };
    prices.TicketWeekEvalMarker = [] { return currentTicketWeekEvalMarker(); };
}

}  // namespace numaris::tickets
