#pragma once
// What the start-up and the ticket store use of tip generation and entry. Stand-ins until the
// generation subsystem is built: loading the week dialog only marks it loaded; the week dialog's
// results are plain fields that callers (and tests) set; the subsystem replaces the bodies.
#include <QString>
#include <array>
#include <cstdint>

#include "generation/ticket_week_record.h"

namespace numaris::generation {

struct ServiceState {
    bool WeekInputLoaded = false;
    // Generation and combination analysis leave out rows already drawn.
    bool ExcludeDrawnRows = false;
    // The buffer of the current ticket-week record.
    TicketWeekRecord CurrentTicketWeek{};
    // Results of the week dialog.
    int32_t TicketWeekIndex = 0;
    int16_t RunLengthWeeks = 1;
    int32_t WeekLowerBound = 0, WeekUpperBound = 0;
    std::array<int16_t, 5> MemberGameForms{};                 // 1..4
    std::array<std::array<int16_t, 5>, 5> MemberGameTypes{};  // [type 1..4][form 1..4]
    int32_t LoopIndex = 0;
};
ServiceState& serviceState();
void resetServiceState();

// Loads the draw-week and period dialog WeekInput without showing it.
void LoadWeekInput();
// Sets up and shows the week dialog WeekInput for the running command. Stand-in: only the period
// mode (asPeriod -1) asks, as the dialog "WeekInput" through the interaction seam with the value
// {PeriodFromText, PeriodToText} and the lines {PeriodFromText, PeriodToText,
// OptionCaptions(0..OptionCount)}; the reply's value is the two weeks, or a map of "weeks" and "options" (one
// flag per option, into OptionValues); OK with two weeks "ww/yy" (or "ww/yyy") from..to inside
// WeekLowerBound..WeekUpperBound (indexes from IndexBaseYear) sets RunFirstIndex / RunLastIndex and
// both texts; any other entry keeps the presets (the texts, the whole range from WeekLowerBound to
// WeekUpperBound); Esc clears ContinueFlag. Records its call.
void SetupWeekInput(int16_t asPeriod);

// A week text "ww/yy" or "ww/yyy" into CurrentWeekDigits and CurrentYearDigits (the year as the
// program counts it, 126 for 2026). Stand-in until the generation subsystem: a text that is no week
// leaves both unchanged.
void SplitWeekYear(const QString& text);
// Loads and unloads the number grid VorzugsStandardZahlen; in tip-check mode its load runs the tip
// check. Stand-in: records its call and changes nothing.
void LoadNumberGridForm();

// Writes 320 blanks into records 3 .. count - 1 of the tip file (file 2); LoopIndex = count after.
void ClearTicketRecords(int32_t count);
// AnswerFlag = -1 and nothing more unless `active`. Otherwise tells, under the command title, that
// another user works on the ticket (LockOwnerText of the lock stand-in); with `ask` asks whether to
// go on (Ja/Nein/Abbrechen), without says that the command cannot run (Ok/Abbrechen). AnswerFlag
// ends as AnswerFlag And ask.
void CheckTicketInUse(int16_t ask, int16_t active);

// The four input locks of the number-entry dialogs (core::input()) = value.
void SetEntryLocks(int16_t value);
// A keypad key was pressed with the mouse: FocusByMouse unless it is the next or previous key.
void MarkDigitKeyDown(int16_t keyIndex);

// Menu-command workers: each records its call in shell::standInLog() and shows nothing.
void RunTicketCommand(int16_t index);

// Reads the ticket's week record of `weekIndex` into the current ticket week. The stand-in records
// its call and reads nothing.
void LoadWeekRecord(int16_t flag, int32_t weekIndex, int16_t flag2);

}  // namespace numaris::generation
