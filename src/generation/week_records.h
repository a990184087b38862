#pragma once
// The ticket-week records of the tip file (file 2) and the stake records of the stake file (11) of
// the current ticket, read into and written from CurrentTicketWeek and core's CurrentStakeRecord.
// A week's record number is its index (from TipBaseYear) + TipRecordOffset; the caller has opened
// the files.
#include <QString>
#include <cstdint>

#include "generation/ticket_week_record.h"

namespace numaris::generation {

// The one record of a permanent tip: both markers 12345 and both week texts "**".
bool isPermanentRecord(const TicketWeekRecord& r);

// Reads the record of TicketWeekIndex (0 = the current week) into CurrentTicketWeek and sets
// NoTicketRecord (no games of the current week; in a generating command the slot counts), the
// permanent ticket (the "**" record at TipLastIndex, for every week from there on) and StakeFactor.
// setTexts: a permanent record gives the texts of TipLastIndex to CurrentWeekDigits /
// CurrentYearDigits.
void ReadWeekRecord(int16_t setTexts);
// ReadWeekRecord with TicketWeekIndex = weekIndex; a permanent ticket's week before TipLastIndex is
// none; a permanent ticket reads the week's stake record; print commands take the played flags
// from the factors.
void LoadWeekRecord(int16_t setTexts, int32_t weekIndex, int16_t stakeRecordNo);
// ReadWeekRecord; found = a record was found; a found permanent ticket takes the week's lottery
// numbers from its stake record.
void ReadWeekState(int16_t setTexts, int16_t& found);
// Opens the stake file; one with no week records (two records or less) is closed and deleted.
void OpenOrDropStakeFile();
// The stake record of the week (the texts as numbers; a two-character year as records hold it)
// into CurrentStakeRecord: PermanentTip = it was played (12121), then its lottery numbers go into
// CurrentTicketWeek; a week after TipLastIndex without one is no permanent week.
void LoadStakeRecordForWeek(const QString& weekText, const QString& yearText);
// Marker 12121 and the five lottery fields of CurrentTicketWeek into CurrentStakeRecord, which is
// written at record |recordNo| of the stake file; the rest of the buffer stays.
void WriteStakeRecord(int32_t recordNo);
// The five lottery fields of CurrentTicketWeek into SavedLotteryNumbers.
void SaveLotteryNumbers();
// The buffer's RunWeeks limited to 1..MaxRunWeeks.
int16_t GetRecordRunWeeks();
// Writes 320 blanks into records 3 .. count - 1 of the tip file; LoopIndex = count after.
void ClearTicketRecords(int32_t count);

}  // namespace numaris::generation
