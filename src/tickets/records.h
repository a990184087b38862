#pragma once
// The records of the ticket store: the ticket-names record with its game-form slots, the tip-file
// header, and the syndicate header and member record of a syndicate's member file. Packed,
// little-endian, text fields 8-bit and blank-padded. Arrays are 0-based here: slot (1) is [0].
#include <cstddef>
#include <cstdint>

namespace numaris::tickets {

inline constexpr int16_t kValidMarker = 12345;
inline constexpr int kTicketNameRecordLength = 500;
inline constexpr int kTipFileHeaderLength = 320;
inline constexpr int kMemberRecordLength = 600;

#pragma pack(push, 1)
struct GameFormSlot {
    int16_t Marker;  // 12345 = tips of this game form are stored
    char Text1[4];   // first week: week and two-digit year, each right-aligned in two characters
    char Text2[4];   // last week; "****" = open end
};

struct TicketNameRecord {
    int16_t Marker;               // 0   12345 = the ticket exists
    char Name[22];                // 2
    char Street[22];              // 24
    char PostCode[6];             // 46
    char Town[17];                // 52
    char Phone[20];               // 69
    char Bank[28];                // 89
    char Account[17];             // 117
    char Land[3];                 // 134 "D-", "CH-"
    char BankCode[8];             // 137
    int16_t BankMarker;           // 145
    int16_t ConvertedMarker;      // 147 12345 = texts in the Windows set, else OEM
    int16_t SpiraleFormMarker;    // 149
    char SpiraleFormText1[4];     // 151
    char SpiraleFormText2[4];     // 155
    int16_t FormValuesMarker;     // 159
    int16_t ExtraGamesMarker;     // 161
    int16_t Spiel77On;            // 163
    int16_t Super6On;             // 165
    int16_t LockMarker;           // 167
    int16_t LockState;            // 169
    char LockOwner[43];           // 171
    GameFormSlot FormSlotsA[4];   // 214 STD SYS VEW KOM of the main draw day
    int16_t FormValuesA[4];       // 254 games x 256 + system code
    int16_t RemarkMarker;         // 262
    int16_t SyndicateMarker;      // 264
    int16_t CountryMarker;        // 266
    int16_t CountryId;            // 268 1..19
    char Reserved270[22];         // 270
    GameFormSlot FormSlotsB[4];   // 292 the other draw day
    int16_t FormValuesB[4];       // 332
    int16_t RunsMarker;           // 340
    int16_t MaxTips[4];           // 342
    char Reserved350[20];         // 350
    GameFormSlot FormSlotsC[3];   // 370 STD SYS VEW of the 38-, 42- and 45-number lotteries
    int16_t MaxRunWeeks[3];       // 400
    int16_t RangeMarker;          // 406
    int16_t MaxRunWeeksKombi;     // 408
    GameFormSlot FormSlotKombiC;  // 410
    int16_t FormValuesC[4];       // 420
    int16_t MaxRunWeeksSpirale;   // 428
    char Reserved430[70];         // 430
};

struct TipFileHeader {
    char FileTag[6];        // 0   "49STDS"
    int16_t Reserved6;      // 6
    int16_t FirstIndex;     // 8   1000 = none
    int16_t LastIndex;      // 10
    int16_t CheckedMarker;  // 12
    char BaseWeekText[2];   // 14  an empty-week mark = no range yet
    char BaseYearText[2];   // 16
    char CreatedDate[10];   // 18
    char ChangedDate[10];   // 28
    char Reserved38[272];   // 38
    char Reserved310[10];   // 310
};

// Matrices (game type t 1..4, game form f 1..4) with the type fastest; class counts (class 1..7,
// t, f) with the class fastest. See matrixIndex / classIndex.
struct SyndicateHeader {
    int16_t Marker;              // 0
    uint8_t LastWinWeek[16];     // 2
    uint8_t LastWinYear[16];     // 18
    int32_t WinsA[16];           // 34  Lotto
    int32_t WinsB[16];           // 98  Spiel 77
    int32_t WinsC[16];           // 162 Super 6
    int16_t ClassCounts[112];    // 226
    uint8_t FlagsA[16];          // 450
    uint8_t FlagsB[16];          // 466
    int16_t SharePriceMarker;    // 482
    int32_t SharePriceCents[4];  // 484 game type 1..4
    int32_t MemberCount;         // 500
    int16_t SharesMarker;        // 504
    int32_t TotalShares;         // 506
    int32_t FreeShares;          // 510
    int16_t ChargePeriodWeeks;   // 514
    int16_t ChargeLeadWeeks;     // 516
    int16_t OffsetWinsMarker;    // 518
    int16_t PayoutFromHits;      // 520
    char Reserved522[78];        // 522
};

struct MemberRecord {
    int16_t Marker;           // 0   12345 = exists, 0 = deleted
    char Name[22];            // 2
    char Street[22];          // 24
    char PostCode[6];         // 46
    char Town[18];            // 52
    char Phone[20];           // 70
    char Bank[28];            // 90
    char Account[18];         // 118
    char Land[4];             // 136
    char BankCode[8];         // 140
    int16_t BankMarker;       // 148
    int16_t ConvertedMarker;  // 150
    int16_t RemarkMarker;     // 152
    int16_t PeriodMarker;     // 154
    uint8_t BeginWeek;        // 156
    uint8_t BeginYear;        // 157
    uint8_t EndWeek;          // 158
    uint8_t EndYear;          // 159
    int16_t SharesMarker;     // 160
    int32_t Shares;           // 162
    int16_t UnlimitedMarker;  // 166
    int16_t Reserved168;      // 168
    uint8_t LastWinWeek[16];  // 170
    uint8_t LastWinYear[16];  // 186
    int32_t WinsA[16];        // 202
    int32_t WinsB[16];        // 266
    int32_t WinsC[16];        // 330
    uint8_t Lotteries[4];     // 394 game form 1..4
    uint8_t Takes[16];        // 398 (type, form)
    uint8_t ChargedWeek;      // 414
    uint8_t ChargedYear;      // 415
    uint8_t ChargeFromWeek;   // 416
    uint8_t ChargeFromYear;   // 417
    uint8_t ChargeToWeek;     // 418
    uint8_t ChargeToYear;     // 419
    int16_t StopMarker;       // 420
    int32_t WinCredit;        // 422
    int16_t ChargeMarker;     // 426
    int32_t ChargeCents;      // 428
    int16_t DebitMarker;      // 432
    // The win ledger in the record's unused tail (older records hold blanks or zeros there): what a
    // run has not settled yet, so that no win is lost and none counts twice.
    int16_t WinLedgerMarker;  // 434 12345 = the two ledgers below are kept
    int32_t WinsCarried[16];  // 436 (type, form): wins of earlier weeks not settled yet, cents
    int32_t WinsSettled[16];  // 500 (type, form): what of the last week's win is settled, cents
    char Reserved564[36];     // 564
};
#pragma pack(pop)

static_assert(sizeof(GameFormSlot) == 10);
static_assert(sizeof(TicketNameRecord) == kTicketNameRecordLength);
static_assert(offsetof(TicketNameRecord, Land) == 134);
static_assert(offsetof(TicketNameRecord, ConvertedMarker) == 147);
static_assert(offsetof(TicketNameRecord, LockOwner) == 171);
static_assert(offsetof(TicketNameRecord, FormSlotsA) == 214);
static_assert(offsetof(TicketNameRecord, FormValuesA) == 254);
static_assert(offsetof(TicketNameRecord, CountryId) == 268);
static_assert(offsetof(TicketNameRecord, FormSlotsB) == 292);
static_assert(offsetof(TicketNameRecord, MaxTips) == 342);
static_assert(offsetof(TicketNameRecord, FormSlotsC) == 370);
static_assert(offsetof(TicketNameRecord, MaxRunWeeks) == 400);
static_assert(offsetof(TicketNameRecord, FormSlotKombiC) == 410);
static_assert(offsetof(TicketNameRecord, MaxRunWeeksSpirale) == 428);
static_assert(sizeof(TipFileHeader) == kTipFileHeaderLength);
static_assert(offsetof(TipFileHeader, BaseWeekText) == 14);
static_assert(offsetof(TipFileHeader, ChangedDate) == 28);
static_assert(sizeof(SyndicateHeader) == kMemberRecordLength);
static_assert(offsetof(SyndicateHeader, ClassCounts) == 226);
static_assert(offsetof(SyndicateHeader, SharePriceCents) == 484);
static_assert(offsetof(SyndicateHeader, TotalShares) == 506);
static_assert(offsetof(SyndicateHeader, PayoutFromHits) == 520);
static_assert(sizeof(MemberRecord) == kMemberRecordLength);
static_assert(offsetof(MemberRecord, Land) == 136);
static_assert(offsetof(MemberRecord, Shares) == 162);
static_assert(offsetof(MemberRecord, WinsA) == 202);
static_assert(offsetof(MemberRecord, Takes) == 398);
static_assert(offsetof(MemberRecord, ChargeCents) == 428);
static_assert(offsetof(MemberRecord, DebitMarker) == 432);
static_assert(offsetof(MemberRecord, WinsCarried) == 436);
static_assert(offsetof(MemberRecord, WinsSettled) == 500);

// Element (t, f) of a 4 x 4 matrix, t and f 1..4; -1 outside.
constexpr int matrixIndex(int gameType, int gameForm) {
    if (gameType < 1 || gameType > 4 || gameForm < 1 || gameForm > 4) return -1;
    return (gameForm - 1) * 4 + (gameType - 1);
}
// Element (c, t, f) of the class counts, c 1..7; -1 outside.
constexpr int classIndex(int winClass, int gameType, int gameForm) {
    const int m = matrixIndex(gameType, gameForm);
    if (m < 0 || winClass < 1 || winClass > 7) return -1;
    return m * 7 + (winClass - 1);
}

}  // namespace numaris::tickets
