#pragma once
// The records of the draw history (HIS) and the payout history (QUO). Week and year are single
// characters whose codes are the numbers (years from 1900); amounts in tenths of the currency unit,
// negative = jackpot carried over.
#include <cstddef>
#include <cstdint>

namespace numaris::draws {

inline constexpr int kHisFileNo = 5;
inline constexpr int kQuoFileNo = 8;
inline constexpr int kHisRecordLength = 28;
inline constexpr int kSpiralHisRecordLength = 64;
inline constexpr int kQuoRecordLength = 44;
inline constexpr int kQuoRecordABLength = 72;
inline constexpr int kHistoryHeaderLength = 21;  // the leading bytes every header length shares

#pragma pack(push, 1)
// Record 1 of every history file. Only the 21 leading bytes are interpreted; the filler up to the
// record length is never written, so it passes through unchanged.
struct HistoryHeader {
    uint8_t FirstWeek;     // 0
    uint8_t FirstYear;     // 1   read only without FormatMarker
    uint8_t LastWeek;      // 2
    uint8_t LastYear;      // 3
    int16_t LastIndex;     // 4
    int16_t Reserved6;     // 6
    int16_t StampWeek;     // 8   last change inside the held range
    int16_t StampYear;     // 10
    int16_t StampMarker;   // 12
    int16_t Reserved14;    // 14
    int16_t Reserved16;    // 16
    int16_t FormatMarker;  // 18  12121: the first year is FirstYearNew
    uint8_t FirstYearNew;  // 20
};

struct HisRecord {
    uint8_t Week;             // 0
    uint8_t Year;             // 1
    int16_t Marker;           // 2
    uint8_t DrawA[7];         // 4   one code per number, the Zusatzzahl last; 0 = none
    uint8_t DrawB[7];         // 11
    float Spiel77Number;      // 18  below 1 = none recorded
    int16_t SuperzahlDigits;  // 22  low byte draw A, high byte draw B
    float Super6Number;       // 24
};

struct SpiralHisRecord {
    uint8_t Week;             // 0
    uint8_t Year;             // 1
    int16_t Marker;           // 2
    int32_t ClassNumbers[9];  // 4
    float Spiel77Number;      // 40
    float Super6Number;       // 44
    int16_t JokerDigit;       // 48
    char Filler[14];          // 50
};

struct QuoRecord {
    uint8_t Week;             // 0
    uint8_t Year;             // 1
    int16_t Marker;           // 2
    float RowStake;           // 4
    int32_t PayoutsA[7];      // 8
    int16_t LotteryStake100;  // 36
    int32_t LotteryPayout;    // 38
    int16_t LotteryMarker;    // 42
};

struct QuoRecordAB {
    uint8_t Week;             // 0
    uint8_t Year;             // 1
    int16_t Marker;           // 2
    float RowStake;           // 4
    int32_t PayoutsA[7];      // 8
    int32_t PayoutsB[7];      // 36
    int16_t LotteryStake100;  // 64
    int32_t LotteryPayout;    // 66
    int16_t LotteryMarker;    // 70
};
#pragma pack(pop)

static_assert(sizeof(HistoryHeader) == kHistoryHeaderLength);
static_assert(offsetof(HistoryHeader, FormatMarker) == 18);
static_assert(sizeof(HisRecord) == kHisRecordLength);
static_assert(offsetof(HisRecord, Spiel77Number) == 18);
static_assert(offsetof(HisRecord, Super6Number) == 24);
static_assert(sizeof(SpiralHisRecord) == kSpiralHisRecordLength);
static_assert(offsetof(SpiralHisRecord, JokerDigit) == 48);
static_assert(sizeof(QuoRecord) == kQuoRecordLength);
static_assert(offsetof(QuoRecord, LotteryPayout) == 38);
static_assert(sizeof(QuoRecordAB) == kQuoRecordABLength);
static_assert(offsetof(QuoRecordAB, LotteryStake100) == 64);
static_assert(offsetof(QuoRecordAB, LotteryMarker) == 70);

}  // namespace numaris::draws
