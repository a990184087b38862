#pragma once
// The tip file of a ticket's game form and game type (file 2, 320 bytes a record): record 1 is the
// header with the week range, the week with index i is record i + TipRecordOffset (the base week is
// record 3). Also the game-form slots of the ticket record that register the tip files, the shared
// empty-week marks and the closing of the stake file.
#include <QString>
#include <cstdint>

#include "core/slots.h"

namespace numaris::tickets {

inline constexpr int16_t kTipRecordLength = 320;

// "00", two characters of code 250 or two of code 255: an empty week in a base-week field.
bool isEmptyWeekMark(const QString& text);
// The texts of week index `index` against `baseYear` as records hold them: the week right-aligned
// in two characters, the year in its two-character record form.
void recordWeekTexts(int32_t index, int32_t baseYear, QString& weekText, QString& yearText);
// The first or last week of a game-form slot: week and year, each in two characters (" 526").
QString slotWeekText(int16_t week, int16_t year);
// The week of such a text; false for "****" (an open end) and for a text that is no week.
bool slotWeekOfText(const QString& text, int16_t& week, int16_t& year);

QString GetTicketFilePath(const QString& folder);
void OpenTipFile(const QString& folder, int16_t create);
void CreateTipFileHeader();
void ReadTipFileHeader();
void UpdateTipFileWeek(int32_t n, int16_t recheck);
void StoreTipFileWeeks();
// Shortens the tip file to its first `count` records; a failed copy keeps the old file whole.
void CompactTipFile(int32_t count);
void SetBaseWeek();
void OpenTicketFiles(int16_t openTip);
void CloseWorkFile();
void InitEmptyWeekMarks();

void GetGameFormFileName(QString& firstText, QString& lastText, int16_t& marker, const QString& typeCode,
                         int16_t weekday, const QString& range, int16_t& value);
void GetGameFormSuffix(const QString& firstText, const QString& lastText, int16_t marker,
                       const QString& typeCode, int16_t weekday, const QString& range);
void CountStoredGameForms(const QString& range, int16_t& count);
void GetTicketHeaderLines(int16_t& lines);

// What the prices read of the tip file (PriceHooks).
core::TipFileBase currentTipBase();
int16_t currentTicketWeekEvalMarker();

}  // namespace numaris::tickets
