#pragma once
// What the commands of "Tippen", "Drucken" and "Auswerten" do with a ticket's standard games and
// preferred numbers: the check before a command with its questions, the editing in the number grid
// and the loop that shows it again after its requests, the listing, the scope caption and the
// extra-lottery fields of the current week record.
#include <QString>
#include <cstdint>

namespace numaris::tickets {

// Loads the standard games of the current ticket for the running command and asks when there are
// none. found = -1 when games are there and the command goes on; missing = -1 when the file is
// empty or absent. StandardGameMode is clear afterwards. (The first argument is not read.)
void CheckStandardGames(int16_t unused, int16_t& found, int16_t& missing);
void EditStandardGames(int16_t storeFlag);
void ShowStandardGameList();
// kind "Standardspiele" or "Vorzugszahlen"; ask -1 asks for the output options first.
void ListStandardGames(const QString& kind, int16_t ask);
// "Lokal" for scope -1, else "Systemweit".
QString GetStandardScopeCaption(int16_t scope);
void SetExtraGameFactors();
void RefreshWeekInputCaption();
void ReselectCurrentTicket();

}  // namespace numaris::tickets
