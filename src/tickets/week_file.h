#pragma once
// The week file of the current lottery (file 1, 250 bytes a record): records 1 and 2 are the
// statistics records, whose front is the file's header; the week with index i is record
// i + File1Offset (the base week is record 3). Also where the draw history of each lottery begins.
#include <QString>
#include <cstdint>

namespace numaris::tickets {

inline constexpr int16_t kWeekRecordLength = 250;

void OpenParFile();
// The header fields of a new file in ParStatistics, written as records 1 and 2.
void CreateWeekFileHeader();
void InitParFile(int16_t check);
void FindLastParWeek(int16_t search, int16_t fill);
// Shortens the week file to its first `count` records; a failed copy keeps the old file whole.
void CompactParFile(int32_t count);
// Widens the header's first and last week (Fbeg1, Fend1) to take in the week with this index.
void WidenHeaderRange(int32_t index);
void GetHistoryStart(QString& text, int16_t fromStatistics);
void GetHistoryStartWeekYear(int16_t& week, int16_t& year);
void SetExtraLotteryStart();

}  // namespace numaris::tickets
