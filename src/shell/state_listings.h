#pragma once
// Answers of the print options and the counts of the performance table of the full systems; part
// of shell::State. The table printer reads TipsPerClass and NoWinCombinations.
#include <array>
#include <cstdint>
#include <vector>

#include "runtime/currency.h"

namespace numaris::shell {

struct ListingState {
    // Print options: -1 = the statistics table is compact ("Tabelle detailliert darstellen" off).
    bool CompactTable = false;
    // GetTipsPerClass: entries 1..m (element 0 unused); without Zusatzzahl classes entry i counts
    // the combinations with exactly k + 1 - i hits, with them the entries come in pairs per hit
    // count from k down to 0 (with the Zusatzzahl, then without it).
    std::vector<rt::Currency> TipsPerClass{rt::Currency{}};
    rt::Currency FullSystemRowCount{};
    rt::Currency NoWinCombinations{};
    int16_t RowCountWidth = 0;
    bool ZusatzzahlClasses = false;
    std::array<int16_t, 11> RowHits{};  // 1..10
};

}  // namespace numaris::shell
