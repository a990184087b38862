#pragma once
// Installs the ticket store's services into the hook tables of the shell and the core.
namespace numaris::tickets {

void installTicketHooks();

}  // namespace numaris::tickets
