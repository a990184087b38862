#pragma once
// Tickets with tips written into the data folder: the ticket records of LOSNAMEN.DAT and a tip file
// of the current game holding games for some weeks.
#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "generation/ticket_week_record.h"

namespace numaris::test {

// Tickets 1..count in LOSNAMEN.DAT, named "Schein n"; HighestTicketNumber = count.
void writeTicketNames(int32_t count);
// The folder of ticket n ("00003").
QString ticketFolder(int32_t n);

// The tip file of the current game form and type in `folder`, based on week `baseWeek` of `year`
// (its first index), its last week index `lastIndex`: one game, `row`, in each of the weeks given
// (of that year); `numbers` numbers of it, with the system number of a system game.
struct TipGame {
    std::array<uint8_t, 12> row{};
    int16_t numbers = 6;
    int16_t systemNumber = 0;
};
// The two front records of tip file `tip` (a data-folder name) tagged `tag`, based on week `baseWeek`
// of `year`, its last week index `lastIndex`.
void writeTipHeader(const QString& tip, const QString& tag, int16_t year, int16_t baseWeek,
                    int16_t lastIndex);
// A one-game week record of week `week` of `year`, rows and numbers left for the caller; it belongs
// at record week - baseWeek + 3.
generation::TicketWeekRecord tipWeekRecord(int16_t year, int16_t week);
void writeTipFile(const QString& folder, int16_t year, int16_t baseWeek, int16_t lastIndex,
                  std::initializer_list<int16_t> weeks, const TipGame& game);

}  // namespace numaris::test
