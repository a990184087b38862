#pragma once
// What a ticket costs and wins in a week: the era's row price, the stake of one week and of a run,
// the win of the current draw from the week's class payouts, and the week balance of a listed ticket.
#include <QString>
#include <cstdint>

#include "runtime/currency.h"

namespace numaris::generation {

// The row price of the current week's era: GamePrice; in the German states 5.00 for the
// Glücksspirale and, before the new rules, 1.00 on the main draw day from week 27 of 81 on, else 0.50.
rt::Currency GetHistoricalGamePrice();
// TicketTotalStake = the ticket's stake of one week: the slip fee share of a week and max(StakeFactor, 1) x
// games x PlayedRowCount x row price. Unless storedPrice is -1 the row price is the era's price where it is
// above givenPrice, outside the new rules or where givenPrice is above GamePrice; otherwise givenPrice.
void CalcTicketStake(int16_t storedPrice, rt::Currency givenPrice);
// The stake of the ticket for `weeks` (raised to 1) weeks into TicketTotalStake, formatted into
// costText (amount, currency and stake factor) and unitText (the amount); a stored week stake counts
// outside the generating commands, which then also add it to WeekMainGameStakes.
void OutputTicketCost(int16_t weeks, QString& costText, QString& unitText, int16_t style);
// The ticket's win of the current draw from the payouts of CurrentDrawWeek (ClassPayouts) and its
// stake into TicketLottoWin and TicketMainGameStake (and TicketTotalWin, TicketTotalStake).
void CalcTicketWinAndStake();
// Books the current ticket's week (CalcTicketWinAndStake) unless the listing is redrawn and, when
// the ticket is listed with wins, appends its balance "Spieleinsatz", "Gewinnsumme",
// "Gewinn/(Verlust)"; printed is -1 then.
void EvalWeekWins(int16_t lines, int16_t column, int16_t& printed, int16_t closing);

}  // namespace numaris::generation
