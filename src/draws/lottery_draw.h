#pragma once
// The drawn and the played numbers of the extra lotteries and the Superzahl for the current week and
// ticket.
#include <QString>
#include <cstdint>

namespace numaris::draws {

// kind 1: first extra lottery (Spiel 77 or its foreign counterpart), 2: Super 6, 3 / 4: Superzahl
// of draw A / B (Jokerzahl for the Glücksspirale). Sets LotteryKind, DrawnLotteryNumber and
// TicketLotteryNumber; withDraw -1 asks for the drawn number as well.
void GetLotteryDraw(int16_t kind, int16_t withDraw, QString& name, double& ticketNumber, int16_t& digits,
                    bool& available);

}  // namespace numaris::draws
