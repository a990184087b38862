#pragma once
// The current country and week for tests of the game and price code.
#include <cstdint>

namespace numaris::test {

// Makes `country` current as the country change does: online mode first, then the parameters.
// The record is taken as already in memory (WinParOpen).
void enterCountry(int16_t country, bool onlineOption = false);
// The current draw week.
void setCurrentWeek(int16_t year, int16_t week);
// A preferred order (1, 2, ...) of the current game, so that opening the histories asks for none.
void writePreferredOrder();

}  // namespace numaris::test
