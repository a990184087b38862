#pragma once
// The form of a draw that whole-history loops work on: the main numbers as one bit mask, the
// Zusatzzahl and the Superzahl digit beside it. Made from the draw cache at every load and patch.
#include <cstdint>

namespace numaris::draws {

struct DrawMask {
    uint64_t Numbers = 0;    // bit n set for main number n; 0 = no draw
    uint8_t Zusatzzahl = 0;  // 0 = none
    uint8_t Superzahl = 0;   // the digit the history record holds (0..9); 0 also when none applies
};

// One draw of `drawnCount` codes (the main numbers, then the Zusatzzahl when drawnCount is above
// numbersPerGame). Codes outside 1..highestNumber are left out; a draw whose first code is 0 is no
// draw.
inline DrawMask drawMaskOf(const uint8_t* codes, int drawnCount, int numbersPerGame, int highestNumber,
                           uint8_t superzahl) {
    DrawMask m;
    if (drawnCount <= 0 || codes[0] == 0) return m;
    const int highest = highestNumber < 63 ? highestNumber : 63;
    const int main = numbersPerGame < drawnCount ? numbersPerGame : drawnCount;
    for (int i = 0; i < main; ++i)
        if (codes[i] >= 1 && codes[i] <= highest) m.Numbers |= uint64_t{1} << codes[i];
    if (drawnCount > main && codes[main] >= 1 && codes[main] <= highest) m.Zusatzzahl = codes[main];
    m.Superzahl = static_cast<uint8_t>(superzahl % 10);
    return m;
}

}  // namespace numaris::draws
