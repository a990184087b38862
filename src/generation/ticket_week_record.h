#pragma once
// The week record of a ticket's tip file and the record of its stake file. Both are written whole
// from their buffers, so the reserved fields carry whatever the buffer held.
#include <cstddef>
#include <cstdint>

namespace numaris::generation {

inline constexpr int kTicketWeekRecordLength = 320;
inline constexpr int kStakeRecordLength = 80;
inline constexpr int16_t kGamesMarker = 12345;

#pragma pack(push, 1)
struct TicketWeekRecord {
    char WeekText[2];           // 0   " 5"; "**" in a permanent tip
    char YearText[2];           // 2   two digits; "**" in a permanent tip
    char DateText[8];           // 4   dd.mm.yy
    int16_t GameCount;          // 12
    int16_t GamesMarker;        // 14  12345 = the week's games are stored
    int16_t Reserved16;         // 16
    int16_t EvalMarker;         // 18
    int16_t WeekValuesA[10];    // 20
    int16_t WeekValuesB[10];    // 40
    int16_t PermanentMarker1;   // 60
    int16_t PermanentMarker2;   // 62
    int16_t CountMarker;        // 64  12121 = GameCount counts games the present way
    int16_t RunMarker;          // 66
    int16_t RunWeeks;           // 68
    int16_t StakeMarker;        // 70
    int32_t WeekStake;          // 72  cents
    char Reserved76[34];        // 76
    char Reserved110[24];       // 110
    float Factor1;              // 134 Spiel 77
    char GameTypeCode[4];       // 138 "STD ", "SYS ", ...
    int16_t NumbersPerTip;      // 142
    int16_t SystemNumber;       // 144
    float Factor2;              // 146 Super 6
    int16_t FactorsMarker;      // 150
    int16_t ThirdMarker;        // 152
    float Factor3;              // 154 Superzahl source
    int16_t CountryNumber;      // 158
    int16_t SystemMarker;       // 160
    int16_t Reserved162;        // 162
    char Reserved164[16];       // 164
    char Rows[130];             // 180 one character per number
    uint8_t StakeFactorMarker;  // 310 255 = StakeFactor set
    uint8_t StakeFactor;        // 311
    char Reserved312[8];        // 312
};

struct StakeRecord {
    int16_t Marker;           // 0   12121 = the week was played with the permanent tip
    float Factor1;            // 2
    float Factor2;            // 6
    int16_t FactorsMarker;    // 10
    int16_t ThirdMarker;      // 12
    float Factor3;            // 14
    int16_t EvalMarker;       // 18
    int16_t WeekValuesA[10];  // 20
    int16_t WeekValuesB[10];  // 40
    char Reserved60[20];      // 60
};
#pragma pack(pop)

static_assert(sizeof(TicketWeekRecord) == kTicketWeekRecordLength);
static_assert(offsetof(TicketWeekRecord, GamesMarker) == 14);
static_assert(offsetof(TicketWeekRecord, EvalMarker) == 18);
static_assert(offsetof(TicketWeekRecord, WeekStake) == 72);
static_assert(offsetof(TicketWeekRecord, Factor1) == 134);
static_assert(offsetof(TicketWeekRecord, GameTypeCode) == 138);
static_assert(offsetof(TicketWeekRecord, Factor2) == 146);
static_assert(offsetof(TicketWeekRecord, Factor3) == 154);
static_assert(offsetof(TicketWeekRecord, SystemMarker) == 160);
static_assert(offsetof(TicketWeekRecord, Rows) == 180);
static_assert(offsetof(TicketWeekRecord, StakeFactorMarker) == 310);
static_assert(sizeof(StakeRecord) == kStakeRecordLength);
static_assert(offsetof(StakeRecord, Factor3) == 14);
static_assert(offsetof(StakeRecord, EvalMarker) == 18);
static_assert(offsetof(StakeRecord, Reserved60) == 60);

}  // namespace numaris::generation
