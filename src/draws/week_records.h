#pragma once
// The draw-week records of the week file (file 1, records 3 on): writing the week record, the index
// guard, the week-text test, and the readers that take a week of the histories into CurrentDrawWeek
// and repair history records whose week stamp is wrong.
#include <QString>
#include <cstdint>

namespace numaris::draws {

// Stamps CurrentDrawWeek with the current week, TodayText and DrawMarker 12121 and writes it as
// record CurrentIndex (only with WeekInWeekFile).
void WriteWeekRecord();
// Writes CurrentDrawWeek as the record of the current draw week (at least the base week).
void WriteCurrentWeekRecord();
// Guard before every write: false, after the fatal message and the program end, when the index is
// no week-file week whose year its two-character record field can hold, or lies over records 1 and 2.
bool CheckWeekIndex(int32_t index);
// The week and year texts of a week-file index (year in its record form); differs = -1 when
// CurrentDrawWeek carries other texts.
void CheckWeekMarker(int32_t index, QString& weekText, QString& yearText, int16_t& differs);
// PayoutsA (and in a two-draw game PayoutsB) of CurrentDrawWeek set to 0.
void ClearWeekPayouts();
// The draw / payouts of week LoopIndex from the histories, repaired from the week file when needed.
void ReadWeekDraw(int16_t& complete);
void ReadWeekQuota(int16_t& valid);
void SyncWeekWithHistory(int16_t marker, int16_t secondMarker, int16_t& result, int16_t fileNumber);

}  // namespace numaris::draws
