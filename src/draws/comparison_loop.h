#pragma once
// The comparison loop of the draw comparison (4001 to 4004) for the week the week loop settled:
// the entry of a missing draw and the payouts, then one or two list passes over the tickets of the
// run, each ticket's game types and, for standard games and own systems, their systems; the week's
// summary and overview when several tickets or systems were compared.
#include <cstdint>

namespace numaris::draws {

enum class LoopEnd {
    EndOfWeek,  // the week was compared: the week loop stores it
    NextTurn,   // a historical week got its data: the week dialog asks again
    Cancelled,  // the command ends
};

LoopEnd CompareWeekTickets();

}  // namespace numaris::draws
