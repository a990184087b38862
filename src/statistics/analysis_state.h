#pragma once
// The counters and results of the draw analyses: the per-draw counts of the general tables and of
// the win expectation, the expectation classes and ties, the partner summary arrays, the preferred
// order with its rank-sum bounds. Counters are 32-bit: a 16-bit count overflows over a whole history
// with the Zusatzzahl.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/currency.h"

namespace numaris::statistics {

inline constexpr int kMaxNumber = 49;
inline constexpr int kClassSlots = 8;     // classes 1..7 (7 = totals row of the display)
inline constexpr int kLinkSlots = 8;      // links 0..7
inline constexpr int kSlipRowSlots = 11;  // grid rows 1..10

template <class T, int Rows, int Columns>
using Table = std::array<std::array<T, Columns>, Rows>;

// What the Mehrling analysis adds to the counting: a run found (first number, links, the numbers
// joined by ","), and the list line of a draw with a run of the chosen lengths. Empty until that
// analysis installs them.
struct MehrlingHooks {
    std::function<void(int16_t drawNo, int16_t first, int16_t links, const QString& numbers)> RunFound;
    std::function<void(int16_t drawNo, const QString& listText)> DrawListLine;
};

// The arrays of the partner file that the summary fills (1-based by number).
struct PartnerFileArrays {
    std::array<int16_t, kMaxNumber + 1> BestPartner{};
    std::array<int16_t, kMaxNumber + 1> BestPartnerCount{};
    std::array<int16_t, kMaxNumber + 1> PairRanking{};
    std::array<int16_t, kMaxNumber + 1> PairRankingCount{};
};

struct AnalysisState {
    // ---- per-draw counts (RecordDrawStatistics), by class k -------------------------------------
    std::array<int32_t, kClassSlots> ExpectClassCount{};
    Table<int32_t, kMaxNumber + 2, kClassSlots> NumberClassCount{};  // number 1..n+1, class
    std::array<int32_t, kMaxNumber + 1> NumberDrawCount{};
    std::array<int32_t, 10> EndDigitCount{};
    int32_t OddNumberCount = 0, EvenNumberCount = 0;
    Table<int32_t, 6, kClassSlots> DecadeClassCount{};               // group 1..5
    Table<int32_t, kSlipRowSlots, kClassSlots> SlipRowClassCount{};  // grid row
    Table<int32_t, kLinkSlots, kClassSlots> LeftEdgeClassCount{};    // numbers in the first column
    Table<int32_t, kLinkSlots, kClassSlots> RightEdgeClassCount{};   // numbers in the last column
    Table<int32_t, kLinkSlots, kClassSlots> MehrlingRunCount{};      // links 0..DrawSize
    std::array<int32_t, kLinkSlots> RunLastWeek{}, RunGapSum{}, RunGapCount{};
    int32_t AnalysisHits = 0;
    // Draws of the win expectation's period whose payouts were worth anything; none: the payout
    // history holds no payouts for the period, and every number is neutral.
    int32_t DrawsWithPayouts = 0;
    // Runs in MehrlingFrom..MehrlingTo links are counted in TicketRows (first number, links).
    int16_t MehrlingFrom = 0, MehrlingTo = 0;
    MehrlingHooks Mehrling;
    // The pair counts of the partner analysis (number, chosen number): TicketRows in its 50 by 50
    // shape.
    Table<int32_t, kMaxNumber + 1, kMaxNumber + 1> PairCounts{};

    // ---- win expectation ------------------------------------------------------------------------
    std::array<float, 7> WinExpectThresholds{0.0f, 0.20f, 0.25f, 0.30f, 0.35f, 0.40f, 0.40f};  // 1..6
    std::array<float, 11> ClassCombinations{};  // payout class 1..10
    int16_t FirstPayoutClass = 1;
    int32_t AllRowsCount = 13983816;
    std::array<rt::Currency, 8> LotteryPayouts{};  // class 1..7 of the current draw
    rt::Currency DrawRowStake = rt::Currency::fromRaw(5000), PreviousDrawRowStake{},
                 FirstRowStake = rt::Currency::fromRaw(5000);
    float StakeRatio = 1.0f;
    float ExpectationValue = 0.0f;
    int16_t ExpectationClass = 0;
    rt::Currency TopPayoutMax{}, TopPayoutMin = rt::Currency::fromInt(10000000);
    QString TopMaxWeekText, TopMaxYearText, TopMinWeekText, TopMinYearText;
    float TopMaxRatio = 1.0f, TopMinRatio = 1.0f;
    std::array<float, 7> ClassWeight{};                        // 1..6
    Table<int16_t, kMaxNumber + 1, 7> NumberClassPercent{};    // number, class 1..6
    Table<int16_t, kMaxNumber + 1, 7> GroupShare{};            // number, column 1, 3, 5
    Table<int16_t, kMaxNumber + 1, 4> StrongTie{}, WeakTie{};  // number, group 1..3
    std::array<int16_t, kMaxNumber + 1> NeutralNumber{};
    int16_t HighGroupCount = 0;
    // Stake eras of the range pass (absolute week indexes) and the end of PayoutHistory.
    int32_t ClassChangeIndex = 0, PriceChangeIndex = 0;
    rt::Currency PriceAfterChange = rt::Currency::fromInt(1);
    int32_t PayoutHistoryLast = 0;
    bool OldRulesFlag = false;  // the range began before the Superzahl era

    // ---- display --------------------------------------------------------------------------------
    // The tables before the display, the barometer pages' input (taken again by every display).
    std::vector<int32_t> SavedGap, SavedFrequency;
    bool GeneralTablesRequested = false;
    PartnerFileArrays PartnerFile;

    // ---- preferred order ------------------------------------------------------------------------
    std::vector<int16_t> PreferredOrder{std::vector<int16_t>(kMaxNumber + 1, 0)};  // 0..HighestNumber
    int16_t MaxRankSumZz = 0, MinRankSumZz = 0, MaxRankSum = 0, MinRankSum = 0;
};
AnalysisState& analysisState();
void resetAnalysisState();

}  // namespace numaris::statistics
