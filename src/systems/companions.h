#pragma once
// The companion files of a system file in a ticket folder: the selection numbers of a scheme (.EZA)
// and the lottery numbers of the extra lotteries per slip (.LOT); the head line of a system run.
#include <QString>
#include <cstdint>
#include <span>

namespace numaris::systems {

void WriteSelectionNumbers();
// The result (found = -1) is left in DrawPresent.
void OpenSelectionNumbers(QString& path, int16_t read);
void ReadSelectionNumbers(const QString& path, int16_t count, std::span<int16_t> numbers);

void PrepareLosFile();
void OpenLosFile();
void CloseLosFile(int16_t deleteFile);
void WriteLosRow();
void BuildLosNumber(QString& text, int32_t& number, int32_t step, int16_t automatic);
void WriteLosRecord(const QString& text);
void ReadLosRecord(QString& spiel77, QString& super6);
void ParseLosRecord(QString& recordText, QString& spiel77, QString& super6);
void AdvanceLosNumber(QString& text, int16_t width);
void ReadLosPlayedFlags();
void ReadTicketLosRow();
int16_t CalcLosRecordLength();

// Head line 1 of a system run; with print set it is drawn.
void BuildSystemHeadline(int16_t print);

}  // namespace numaris::systems
