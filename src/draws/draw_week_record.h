#pragma once
// One draw week of the week file (records 3 on) and of the draw history: the draw, the extra
// lotteries, the payouts. Amounts in tenths of the currency unit; reserved fields are carried whole.
#include <cstddef>
#include <cstdint>

namespace numaris::draws {

inline constexpr int kDrawWeekRecordLength = 250;
inline constexpr int16_t kDrawMarker = 12121;

#pragma pack(push, 1)
struct DrawWeekRecord {
    char WeekText[2];          // 0   " 5"
    char YearText[2];          // 2   two digits
    char DateText[8];          // 4   dd.mm.yy of the last write
    int16_t DrawMarker;        // 12  12121 = draw present
    int16_t PayoutMarker;      // 14
    float Spiel77Number;       // 16
    int16_t DrawA[7];          // 20  Zusatzzahl last
    int16_t DrawB[7];          // 34
    int32_t LotteryPayout;     // 48  negative = jackpot
    int16_t LotteryMarker;     // 52
    char Reserved54[22];       // 54
    int32_t PayoutsA[7];       // 76
    int32_t PayoutsB[7];       // 104
    char Reserved132[28];      // 132
    int16_t PayoutsAMarker;    // 160
    int16_t PayoutsBMarker;    // 162
    int16_t Reserved164[2];    // 164
    float Super6Number;        // 168
    float SuperzahlA;          // 172
    float RowStake;            // 176
    int16_t LotteryStake100;   // 180
    int32_t SpiralNumbers[9];  // 182
    float SuperzahlB;          // 218
    char Reserved222[28];      // 222
};
#pragma pack(pop)

static_assert(sizeof(DrawWeekRecord) == kDrawWeekRecordLength);
static_assert(offsetof(DrawWeekRecord, DrawMarker) == 12);
static_assert(offsetof(DrawWeekRecord, DrawB) == 34);
static_assert(offsetof(DrawWeekRecord, LotteryPayout) == 48);
static_assert(offsetof(DrawWeekRecord, PayoutsA) == 76);
static_assert(offsetof(DrawWeekRecord, PayoutsAMarker) == 160);
static_assert(offsetof(DrawWeekRecord, Super6Number) == 168);
static_assert(offsetof(DrawWeekRecord, LotteryStake100) == 180);
static_assert(offsetof(DrawWeekRecord, SpiralNumbers) == 182);
static_assert(offsetof(DrawWeekRecord, SuperzahlB) == 218);

}  // namespace numaris::draws
