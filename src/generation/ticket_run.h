#pragma once
// The ticket run: the commands of "&Tippen" and "&Drucken" that work on a ticket's week. The run
// asks for the week in the draw-week dialog, prepares the ticket's week record, asks what to do
// with games already stored, generates the games, lists them with the store question, writes the
// week records and hands the slip to the slip printing. The command runs again with the dialog
// after each completed run until the dialog is cancelled.
#include <QString>
#include <cstdint>

namespace numaris::generation {

// The menu item `index` of "&Tippen" (of "&Drucken" in a print command) was chosen.
void RunTicketCommand(int16_t index);

// The body of the run commands (2001, 2003); the command frame is open.
void RunTicketSession();

// The week the run dialog offers (WeekLowerBound = WeekUpperBound); `lotteryOrPrint` for the
// lottery-number and print commands.
void PresetWeekBounds(bool lotteryOrPrint);

// Message line `line`: the store question with the ticket's stake.
void SetStoreQuestion(int16_t line);

// The next lottery number of a printed slip (BuildLosNumber) into `text` and the week buffer: Spiel 77
// when its numbers are stored, SUPER 6 (in printing only when the week played it), the Superzahl's
// number; printing the generated games keeps them for writing into the run.
void AssignLosNumber(QString& text, int32_t& lastNumber, int32_t step, int16_t automatic);

}  // namespace numaris::generation
