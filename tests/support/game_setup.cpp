/*
 * Sets the global core state to a country and week and writes a preferred order file. enterCountry
 * stores the option and the country before the two core calls that work from them.
 */
#include "support/game_setup.h"

#include <QByteArray>
#include <QFile>

#include "core/game.h"
#include "core/state.h"
#include "runtime/data_paths.h"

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

void writePreferredOrder() {
    QString seq = core::GetDataFileName(QStringLiteral("PAR"));
    seq.replace(QStringLiteral("PAR"), QStringLiteral("SEQ"));
    QFile order(rt::resolvePath(seq));
    if (order.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QByteArray bytes;
        // Entries 0 to HighestNumber as 16-bit values, low byte first; the high byte is fixed at
        // 0, so numbers up to 255 fit.
        for (int i = 0; i <= core::state().HighestNumber; ++i) bytes += char(i & 0xff), bytes += char(0);
        order.write(bytes);
    }
}

}  // namespace numaris::test
