#pragma once
// The state of the draw comparison commands 4001 to 4009: the week being worked on, the flags of
// the week loop and what the command saved at its start; part of draws::ServiceState.
#include <QString>
#include <cstdint>

namespace numaris::draws {

struct DrawComparisonState {
    // The chosen week as an index of the week file (CurrentIndex is its record number).
    int32_t CurrentWeekIndex = 0;
    // Flags of the week, reset at every turn of the week loop.
    bool DrawTakenFromHistory = false;  // SyncWeekDraw took the history's draw over
    bool DrawEntryNeeded = false;
    bool WeekHasGames = false;
    bool DrawEnteredThisTurn = false;
    bool PayoutsEnteredThisTurn = false;
    bool WeekRecordWritten = false;
    bool WeekDataEntered = false;        // the draw and payouts of the week were entered in full
    bool StatisticsNoticeShown = false;  // once per command
    bool FirstInitNoticeShown = false;   // once per command
    bool PayoutsOnly = false;            // "&Nein" to the no-game notice, with payouts asked
    bool NextWeekProposed = false;       // the previous turn set the week to propose itself
    bool AfterEntry = false;             // the turn follows an entry of a historical week
    bool CommandSwitched = false;        // a historical 4002 / 4004 runs as 4001 for this turn
    // The week current when the command started (the calendar week).
    int16_t CalendarWeekYear = 0, CalendarWeekNumber = 0;
    // Own systems of several tickets: the tickets with systems and the systems compared.
    int32_t TicketsWithSystems = 0;
    int32_t SystemsCompared = 0;
    int16_t WeekHeadLineCount = 0;  // the head lines of the week's page head
    int16_t ListPass = 0;
    bool OwnSystemsFound = false;   // own systems or standard games over several tickets found any
    bool SystemManagerRun = false;  // the own-system management runs the comparison
    bool OutputNormalGames = false, OutputSystemGames = false;
    // A ticket above the threshold was listed in the week's evaluation (the ticket block sets it).
    bool ThresholdTicketListed = false;
    QString RangeText;  // " (Scheine 3 bis 5)" of the last run over several tickets
};

}  // namespace numaris::draws
