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

// The drawn and ticket numbers of one extra lottery for GetLotteryDraw: the drawn one from an entry
// made earlier in this run for this week, else the week's draw; the ticket's from its stake record or
// the ticket week.
void SelectLotteryNumbers(double ticketValue, double stakeValue, double weekDrawn, bool& enteredFlag,
                          double enteredValue, int16_t enteredWeek, bool fromStake, bool withDraw);
// A ticket number below the kind's threshold (any digit 0..9 for a Superzahl, 10 for Spiel 77 and
// Super 6) becomes 0; in a draw evaluation a drawn one too, which also clears available.
void ClearSmallLotteryNumber(double& number, bool& available);

// A lottery number that is no whole number from 1 to the largest number of `digits` digits becomes 0.
void CheckLosNumber(double& number, int16_t digits);
void CheckLosNumber(float& number, int16_t digits);

}  // namespace numaris::draws
