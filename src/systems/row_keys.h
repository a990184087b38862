#pragma once
// Generated rows as 64-bit masks of their numbers (bit j for number j, 1..63): one word per row for
// duplicate checks, and a key whose integer order is the text order of the rows in an own system
// file (" 3,14,25,..." sorts as the numbers in ascending order).
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace numaris::platform {
class Random;
}

namespace numaris::systems {

uint64_t rowMask(std::span<const int16_t> numbers);
// The numbers of a mask in ascending order into out[0..]; returns how many.
int maskNumbers(uint64_t mask, std::span<int16_t> out);

// The row whose lowest differing number is smaller comes first: bit-reverse the mask, then the
// greater reversed value is the earlier row.
inline uint64_t textOrderKey(uint64_t mask) {
    uint64_t r = 0;
    for (uint64_t m = mask; m != 0; m &= m - 1) r |= uint64_t(1) << (63 - std::countr_zero(m));
    return ~r;
}
// Sorts rows of equal width into the text order of their record texts.
void sortRowsTextOrder(std::vector<uint64_t>& masks);

// C(n - banks, k - banks), 0 when impossible; saturates at INT64_MAX.
int64_t bankSystemRowCount(int n, int k, int banks);

// A random row of k out of 1..n holding the bank numbers: each free number drawn as Int(Rnd * n) + 1
// until it is new.
uint64_t randomRowMask(int n, int k, std::span<const int16_t> banks, platform::Random& rng);

// `count` random rows; with avoidDuplicates no two are equal (count must not exceed the full
// system's rows, it is cut there).
std::vector<uint64_t> randomRows(int n, int k, std::span<const int16_t> banks, int64_t count,
                                 bool avoidDuplicates, platform::Random& rng);

// Every stepWidth-th row of the full system with the bank numbers, from the first, at most `count`
// rows; stepWidth = full rows \ count (NextCombination's sequence).
std::vector<uint64_t> systematicRows(int n, int k, std::span<const int16_t> banks, int64_t count);

}  // namespace numaris::systems
