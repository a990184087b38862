#pragma once
// The counting of the number-combination analysis: which k-number combinations the draws of a period
// held, how often, in the order the analysis enumerates them. Combinations are 64-bit masks of their
// numbers (bit n = number n), so one combination is one key whatever order a draw stores.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace numaris::statistics {

struct CombinationRun {
    bool DrawDriven = false;  // the subsets of each draw, not every combination of 1..highest
    int64_t Total = 0;        // combinations the enumeration would visit
    int64_t Tested = 0;       // visited before the end or the abort
    bool Aborted = false;
    int32_t Highest = 0;  // highest frequency met
    uint64_t Leader = 0;  // the combination that last reached it
    // The recorded lines in enumeration order: combination and frequency.
    std::vector<std::pair<uint64_t, int32_t>> Lines;
    // With tables: the combinations of each frequency 0..Highest, ascending by their numbers.
    std::vector<std::vector<uint64_t>> Tables;
};

// The ascending numbers of a combination.
std::vector<int16_t> combinationNumbers(uint64_t mask);
// Ascending order of two combinations of the same size by their numbers.
inline bool combinationBefore(uint64_t a, uint64_t b) {
    const uint64_t x = a ^ b;
    return x != 0 && (a & (x & (~x + 1))) != 0;
}
// " 7,19,32": each number right-aligned in two characters, joined by ",".
QString combinationText(uint64_t mask);

// The enumeration's size for these draws, and whether it is draw-driven.
int64_t CombinationTotal(const std::vector<uint64_t>& draws, int n, int k, int highest,
                         bool* drawDriven = nullptr);

// Counts the combinations of k numbers over `draws` (the main numbers of each draw of the period; 0
// = no draw, passed over). n = numbers per draw, highest = the highest number. The enumeration is
// draw-driven when C(n, k) x draws is below C(highest, k). `progress` runs after every 100th
// combination with the run so far and returns false to abort.
CombinationRun CountCombinations(const std::vector<uint64_t>& draws, int n, int k, int highest, bool tables,
                                 const std::function<bool(const CombinationRun&)>& progress = {});

}  // namespace numaris::statistics
