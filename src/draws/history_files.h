#pragma once
// The draw history (HIS, file 5) and the payout history (QUO, file 8) of the current game: opening
// and checking them, reading one week into CurrentDrawWeek and writing it back, and taking a deleted
// draw out of them. Callers set HisReadIndex / QuoReadIndex (a week index of the file); the
// operations add the record offset.
#include <QString>
#include <cstdint>

namespace numaris::draws {

// Opens both histories of the current game and sets the history state, DrawHistoryAvailable and
// PayoutHistoryAvailable. loadCaches -1 loads the caches as well (when LoadHistoryExtras is set).
void OpenHistoryFiles(int16_t loadCaches);
// Draw history at GetDataFileName("HIS"), record length 28.
void OpenHisFile(bool& valid);
// Opens one history file and checks its header against record 3; a file of length 0 is deleted.
void OpenHistoryFile(int recordLength, bool& opened, int16_t fileNumber, const QString& path, bool& valid);

// Record HisReadIndex into CurrentDrawWeek; DrawPresent when it holds the current week's draw.
// complete = -1 unless the draw is missing or the played Spiel 77's number is.
void ReadHisRecord(int16_t& complete);
void ReadHisRecord();
// Record QuoReadIndex; valid = PayoutsPresent; with takeOver the payouts go into CurrentDrawWeek.
void ReadQuoRecord(int16_t& valid, int16_t takeOver);

// Writes the current week's draw (with withDraw and DrawChanged) and extra-lottery numbers (with
// LotteryDrawChanged or GridDrawEntered) into the draw history, extending or stamping its header.
void WriteHisRecord(int16_t withDraw);
// Extends or stamps the payout header for the current week, then writes its payouts.
void UpdateQuoHeader();
void WriteQuoRecord();

// Takes the current week's deleted draw out of both histories. lastWeekDeleted: the week was the
// last one of the week file, whose new last week is newLastWeek / newLastYear. rebuild: the user
// chose the reconstruction in the statistics notice; it is done only when the last week went out of
// the draw history, else both statistics records are marked outdated.
void DeleteHistoryWeek(bool lastWeekDeleted, int16_t newLastWeek, int16_t newLastYear, bool rebuild);

// Week text of a history week without leading blanks, "/" and the year's last two digits ("23/86").
QString historyWeekText(int32_t week, int32_t year);

// Internal steps, public for the tests.
void UnpackHisNumbers();
void TakeHisLotteryNumbers();
void TakeQuoPayouts();
void TakeQuoLotteryPayout(bool fromRecord);
void FillHisRecord(bool drawPart, bool lotteryPart);
void PutHisLotteryNumbers();

}  // namespace numaris::draws
