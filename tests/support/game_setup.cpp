#include "support/game_setup.h"

#include "core/game.h"
#include "core/state.h"

namespace numaris::test {

void enterCountry(int16_t country, bool onlineOption) {
    auto& s = core::state();
    s.WinParOpen = true;
    s.WinParRecord.OnlineTicketOption = onlineOption ? -1 : 0;
    s.CountryNumber = country;
    core::SetOnlineTicketMode();
    core::SetCountryGameParams();
}

void setCurrentWeek(int16_t year, int16_t week) {
    core::state().CurrentWeekYear = year;
    core::state().CurrentWeekNumber = week;
}

}  // namespace numaris::test
