#pragma once
// The saved copies of the game and ticket state, the switch to another ticket, the clearing of the
// game selection and the remembered extra-lottery entries of a program run.
#include <QString>
#include <cstdint>

#include "runtime/currency.h"

namespace numaris::core {

struct SavedGameState {
    int16_t GameForm = 0, GameType = 0, SystemIndex = 1, NumbersPerGame = 6, DrawWeekday = 6;
    QString GameTypeCode, GameFormLetter, NumberRange;
    int16_t SystemCount = 0;
    bool ReopenParFile = false, ReopenTipFile = false;
    int16_t HighestNumber = 49, NumbersPerTip = 6;
    rt::Currency GamePrice{};
    QString TitleLine;
    bool GameSelected = false;
    bool Valid = false;
    // The ticket state.
    QString TipFilePath, TicketFolder;
    int16_t TicketGameType = 0, TicketGameForm = 0, TicketSystemNumber = 0, TicketNumbersPerTip = 0;
    int16_t TicketSystemIndex = 0, GamesPerBlock = 0;
    QString TicketGameTypeCode;
};

struct GameSwitchState {
    SavedGameState Saved;
    void reset() { *this = GameSwitchState{}; }
};
GameSwitchState& gameSwitch();

void SaveGameState();
// Nothing unless a copy is valid; the copy is used up. With reselect the saved form and type are
// selected again, else every field is put back as it was.
void RestoreGameState(int16_t reselect);
void SaveTicketState();
void RestoreTicketState();
// Makes the ticket current; a negative number switches without showing the ticket header.
void SwitchToTicket(int32_t ticketNumber);
void ReloadTicketHeader();
// The ticket's data for a draw week: its week record, or its standard games for a standard-games
// command. NoTicketRecord = -1 when there is none; that does not end the command.
void LoadTicketData(int16_t week, int16_t year, int16_t recordFlag, int16_t standardFlag);
void ResetTicketCounters();
// No game is selected afterwards.
void ClearGameSelection();

}  // namespace numaris::core
