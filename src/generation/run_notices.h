#pragma once
// The notices of a ticket run: another user works on the ticket, the recommended Superzahl.
#include <cstdint>

namespace numaris::generation {

// AnswerFlag = -1 and nothing more unless `inUse`. Otherwise tells, under the command title, that
// another user works on the ticket (LockOwnerText); with `mayContinue` asks whether to go on
// (Ja/Nein/Abbrechen), without says that the command cannot run (Ok/Abbrechen). AnswerFlag ends as
// AnswerFlag And mayContinue.
void CheckTicketInUse(int16_t mayContinue, int16_t inUse);
// While the Superzahl applies, once per run (SuperzahlHintShown): the Superzahl the statistics
// recommend for the game form; ContinueFlag -1 and BreakFlag 0 whatever the answer.
void ShowRecommendedSuperzahl();

}  // namespace numaris::generation
