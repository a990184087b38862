#pragma once
// Command 5004: the pair counts of a range of draws (PartnerMatrix, analysisState().PairCounts),
// kept in the per-game PRT file so that the next call can show them without counting, and its three
// displays: the best partner of every number, chosen pairs, and a number's partners as number pages.
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

namespace numaris::statistics {

inline constexpr int kPartnerRecordLength = 98;
inline constexpr int kPartnerFileNo = 9;

#pragma pack(push, 1)
struct PartnerHeader {
    int16_t WithZusatzzahl;  // 0  -1 = seven numbers a draw
    int16_t Weeks;           // 2  AnalysisDrawCount of the range
    char FromText[5];        // 4  "ww/yy"
    char ToText[5];          // 9
    char Filler[84];         // 14
};
#pragma pack(pop)
static_assert(sizeof(PartnerHeader) == kPartnerRecordLength);
static_assert(offsetof(PartnerHeader, FromText) == 4);
static_assert(offsetof(PartnerHeader, ToText) == 9);

// Elements 1..49 of one record (element 0 unused).
using PartnerArray = std::array<int16_t, 50>;

// "LO" + NumberRange + "PRT" + draw-day letter + country extension (LO49PRTS.GER).
QString partnerFileName();
// Opens the PRT file as file 9 (created when missing); false when it cannot be opened.
bool OpenPartnerFile();
void ClosePartnerFile();
// One record through the 98-byte buffer: write -1 writes elements 1..HighestNumber of `array`, 0
// reads them (a record past the end reads as zeros).
void TransferPartnerRecord(int16_t write, int32_t record, PartnerArray& array);
// Before the range dialog: when the file holds data, the reuse question. Returns false when the
// command ends (Abbrechen); reuse comes back true after "Nein" with the stored counts loaded.
bool AskPartnerReuse(bool& reuse);
// One draw (CurrentRow 1..DrawSize) into the pair counts; a missing number (0) is left out.
void CountPartnerDraw();
// After the count: the summary and the records 1.., in number order.
void StorePartnerAnalysis();
// The display loop until the options dialog is left with Abbrechen.
void ShowPartnerAnalysis();
// Option 1: the best partners in number order and by count, two tables of three columns.
void ShowFrequentPairs();
// Option 2: the lines of pair a/b.
void ShowPairInfo(int16_t first, int16_t second, int16_t line);
// The table lines of option 1 (without head), for the entries of `order` with `counts`.
QStringList frequentPairLines(const PartnerArray& order, const PartnerArray& partner,
                              const PartnerArray& counts);

}  // namespace numaris::statistics
