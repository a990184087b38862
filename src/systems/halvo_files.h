#pragma once
// The files of the Halvo functions: master and sub-systems (system files), the per-number counts
// (COUNT, 100-byte records), the values with the two limits (WERTE, text) and the assignment of
// filter numbers to sub-systems (RELAT, 60-byte text records).
#include <QString>
#include <cstddef>
#include <cstdint>

namespace numaris::systems {

inline constexpr int kCountRecordLength = 100;
inline constexpr int kRelatRecordLength = 60;

#pragma pack(push, 1)
struct CountRecord {
    int16_t Marker;      // 0   -1 = counts stored
    int16_t Counts[49];  // 2   count of number i at [i - 1]
};
#pragma pack(pop)
static_assert(sizeof(CountRecord) == kCountRecordLength);
static_assert(offsetof(CountRecord, Counts) == 2);

QString GetHalvoCountName();
// The WERTE and RELAT names.
QString GetHalvoValueName();
QString GetHalvoRelatName();
void AccessCountFile(int16_t readFlag, int16_t ticketFlag, int16_t& valid);
void AccessValueFile(int16_t mode);
// The values editor (the statistics editor in its value mode) on BankNumbers; unless cancelled the
// values and the two limits are stored as a new value file. The running command ends afterwards.
void EnterHalvoValues();
void ScaleHalvoLimits();
void WriteRelatRecord(int16_t record, const QString& text);
void DeleteSubSystems(const QString& folder, int16_t showNotice, int16_t closeNotice);
void GetSubSystemInfo(QString& text, int16_t& patternIndex);
QString GetHalvoGeneratedText();

}  // namespace numaris::systems
