#pragma once
// Small services of a ticket run that other subsystems share: the head of the member letter, the
// command that changes the extra-lottery numbers of the standard games, the game-type preparation of
// a ticket in multi-ticket runs and the initialisation of the extra-lottery print form.
#include <cstdint>

namespace numaris::generation {

// The head of a letter to a ticket holder or syndicate member, each line through PrintLine: eight
// empty lines, the sender line ("Abs.: " and the sender's address, condensed and bold), the
// recipient's address and the opening sentences (of the syndicate in a syndicate command). A cleared
// ContinueFlag ends it at once.
void PrintMemberLetter();
// Command 2010: the ticket's standard games get the lottery numbers of the extra lotteries played
// (the Spiel 77 dialog; Abbrechen stores nothing), or none, and are stored again.
void StoreStandardGamesCommand();
// Before a ticket's week is worked on: a system ticket with a week record switches to its stored
// system (skip -1: the person chose to leave the ticket out); otherwise the caption names the game.
void PrepareTicketGameType(int16_t& skip);
// Loads and unloads the extra-lottery print form Spiel77Print, so that its load handler runs.
void InitSpiel77Print();

}  // namespace numaris::generation
