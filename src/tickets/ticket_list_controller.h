#pragma once
// The ticket list controller: the commands that pick one ticket, syndicate or member by number or
// from a list and then act on it ("Spielscheindaten &ändern", "Spielscheine &listen", the lock
// list, the share prices, the member lists of the payment runs, the blank-slip dialog, the list of
// "Spielschein &wechseln" and the own-system management's number-only mode).
//
// On return ContinueFlag is -1 when the command went on, 0 when it was cancelled. After a pick in
// select mode or number-only mode numberText holds the picked number as five digits and
// ListLineChosen is set; in number-only mode without a list numberText is the answer of the number
// dialog as typed (also left in SelectedNumberText).
#include <QString>
#include <cstdint>

namespace numaris::tickets {

// The caller code of the own-system management: the number is returned at once unless a list
// was asked for.
inline constexpr int16_t kNumberOnlyCaller = 1000;

// numberText: in the proposed number ("Alle" or a number), out as above. Never pass a field of the
// shared state itself (TicketFolder, SelectedNumberText): the controller changes those while it runs.
void ShowTicketList(QString& numberText, int16_t selectMode, int16_t listMode, int16_t currentFormOnly,
                    int16_t callerCode);

}  // namespace numaris::tickets
