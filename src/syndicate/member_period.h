#pragma once
// What the ticket store shows of a member's participation: the period text and the list of the game
// forms and types the member takes part in. The accounting's own statement lines are not here.
#include <QString>
#include <cstdint>

namespace numaris::syndicate {

// "Mitspielzeitraum: " and "Unbekannt!", "Unbegrenzt!" or "ww/yy bis ww/yy.".
void FormatMemberPeriod(QString& text);
// SyndicateInfoText = the game forms taken part in, each with its game types ("Lotto (STD, SYS)").
void ShowParticipation(int16_t flag);

}  // namespace numaris::syndicate
