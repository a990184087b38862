#pragma once
// Prices and fees of the current country in currency units, the price of the current game form,
// the run-time limits of the game type and the stake file of the current ticket.
#include <QString>
#include <cstdint>
#include <functional>

#include "core/slots.h"
#include "runtime/currency.h"

namespace numaris::core {

inline constexpr int kStakeFileNo = 11;
inline constexpr int kStakeRecordLength = 80;

// TipFileBase, PriceHooks and priceHooks(): core/slots.h.

// The divisor that turns the stored prices into hundredths: records written by the parameter
// dialog hold prices x 1,000, older records and the country defaults x 100.
// `dialogScaled`: the record carries the mark of the system-parameter dialog (PriceMarker2), whose
// prices are always x 1,000, also when the form-3 price is below one unit.
int PriceDivisor(int16_t storedPriceForm3, bool poland, bool dialogScaled = false);

// Does nothing unless flag is -1; otherwise takes the prices of WinParRecord into the price
// globals (in currency units), rebuilds the game menus and sets GamePrice.
void LoadPrices(int16_t flag);
// GamePrice of the current game form.
void SetGamePrice();
// The minimum stake of the current game in the newer rule era; price in and out.
void ApplyMinimumStake(rt::Currency& price);
// The slip fee of the current game for a run of `weeks` weeks.
void GetSlipFee(int16_t weeks, rt::Currency& fee);
// TicketSpiel77Stake and TicketSuper6Stake of the current ticket.
void SetExtraGameStakes();
// DefaultRunWeeks / MaxRunWeeks (and the tip-count pair) of the current game type.
void SelectTypeLimits();

// The stake file of the current ticket: TipFilePath with its tenth character from the end set to
// "7", record length 80, file 11; stays open until the ticket's files are closed.
QString stakeFilePathOf(const QString& tipFilePath);
bool OpenStakeFile();
void CloseStakeFile();
// index < 0: its absolute value is the draw index; otherwise the draw index of the current week.
// On return `index` holds the record number (unless the week lies before the ticket's base).
void ReadCurrentWeekStake(int32_t& index);

}  // namespace numaris::core
