#pragma once
// Records 1 and 2 of a week file: the draw statistics without and with the Zusatzzahl. Bytes 0 to 45
// of record 1 are at the same time the week file's header; readers change their own fields and
// write the whole record back.
#include <cstddef>
#include <cstdint>

namespace numaris::statistics {

inline constexpr int kStatisticsRecordLength = 250;

#pragma pack(push, 1)
struct StatisticsRecord {
    char FileTag[6];                  // 0   "49PARS"
    int16_t HeaderState;              // 6
    int16_t FirstWeek;                // 8   1000 = none
    int16_t LastWeek;                 // 10
    int16_t WeekCount;                // 12
    int16_t MaxFrequency;             // 14
    int16_t MaxGap;                   // 16
    char BaseWeekText[2];             // 18  an empty-week mark = no base week
    char BaseYearText[2];             // 20
    char CreatedDate[10];             // 22
    char ChangedDate[10];             // 32
    char EndWeekText[2];              // 42
    char EndYearText[2];              // 44
    int16_t Frequency[50];            // 46
    char GapText[50];                 // 146
    int16_t RangeWeeks;               // 196
    int16_t OutdatedMarker;           // 198 12345 = rebuild before use
    int16_t RangeMarker;              // 200 12345 = start texts set
    char StartWeekText[2];            // 202
    char StartYearText[2];            // 204
    int16_t MaxSum;                   // 206
    int16_t MinSum;                   // 208
    int16_t CreateMarker;             // 210
    char ProgramVersion[6];           // 212
    int16_t SumMarker;                // 218
    char SuperzahlFrequencyText[10];  // 220
    char SuperzahlGapText[10];        // 230
    int16_t SuperzahlMarker;          // 240
    char Reserved[8];                 // 242
};
#pragma pack(pop)

static_assert(sizeof(StatisticsRecord) == kStatisticsRecordLength);
static_assert(offsetof(StatisticsRecord, BaseWeekText) == 18);
static_assert(offsetof(StatisticsRecord, CreatedDate) == 22);
static_assert(offsetof(StatisticsRecord, EndWeekText) == 42);
static_assert(offsetof(StatisticsRecord, GapText) == 146);
static_assert(offsetof(StatisticsRecord, OutdatedMarker) == 198);
static_assert(offsetof(StatisticsRecord, StartWeekText) == 202);
static_assert(offsetof(StatisticsRecord, CreateMarker) == 210);
static_assert(offsetof(StatisticsRecord, ProgramVersion) == 212);
static_assert(offsetof(StatisticsRecord, SumMarker) == 218);
static_assert(offsetof(StatisticsRecord, SuperzahlMarker) == 240);

}  // namespace numaris::statistics
