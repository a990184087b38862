#pragma once
// The remarks of tickets and members: LOSMEMO.DAT (512 bytes a record), in the data folder for the
// tickets (record = ticket number) and in a syndicate's folder for its members (record = member
// number). The record's RemarkMarker says whether a remark exists, so that most records never open
// the file. The number is that of SelectedNumberText.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace numaris::tickets {

inline constexpr int kRemarkRecordLength = 512;
inline constexpr int kRemarkTextLength = 510;
inline constexpr const char* kRemarkFileName = "LOSMEMO.DAT";

#pragma pack(push, 1)
struct RemarkRecord {
    int16_t Marker;  // 0 12345 = remark present
    char Text[510];  // 2 blank-padded
};
#pragma pack(pop)
static_assert(sizeof(RemarkRecord) == kRemarkRecordLength);
static_assert(offsetof(RemarkRecord, Text) == 2);

// Opens the remarks file of the current mode under a free file number (RemarkFileNo); a missing file
// is created. 0 when it cannot be opened.
int OpenRemarkFile();
// Stores the remark of the current ticket or member; the record itself is saved by the caller. An
// emptied text clears the remark.
void StoreRemarks(const QString& text);
// The remark of the current ticket or member; text unchanged when there is none.
void LoadRemarks(QString& text);

}  // namespace numaris::tickets
