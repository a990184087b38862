#include "systems/patterns.h"

#include <array>

#include "core/state.h"
#include "systems/pattern_rows.h"
#include "systems/state.h"

namespace numaris::systems {

namespace {

// Table 1 of the blocks, in the order of the pattern string.
struct Block {
    int16_t numbers;
    int16_t rows;
    int16_t code;
};
constexpr std::array<Block, kPatternBlockCount> kBlockTable{{
    {9, 12, 609},  {10, 15, 710},  {12, 22, 612},  {10, 30, 610},  {11, 66, 711},
    {22, 77, 622}, {16, 112, 616}, {26, 130, 626}, {12, 132, 712}, {12, 52, 1},
    {13, 70, 2},   {14, 87, 3},    {15, 120, 4},   {16, 160, 5},   {13, 26, 11},
    {16, 14, 12},  {16, 30, 13},   {20, 40, 14},   {19, 19, 15},
}};
constexpr int kVewBlocks = 9;

// Table 2: the blocks (1-based) of each kind's systems in index order; 0 ends a list.
constexpr std::array<std::array<int, kMaxKindSystems>, kPatternKinds + 1> kKindBlocks{{
    {},
    {1, 2, 3, 4, 5, 6, 7, 9},
    {3, 4, 5, 6, 8, 9, 1},
    {3, 4, 5, 6, 2, 9, 1},
    {1, 2, 3, 4, 5, 6, 9, 7, 8},
    {3, 4, 5, 6, 8, 9},
    {1, 2, 3, 4, 5, 6, 7, 8, 9},
    {1, 2, 3, 4, 5, 6, 7},
    {10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
}};
constexpr bool kindSetsCodes(int k) {
    return k == 4 || k == 6 || k == 7 || k == 8;
}
constexpr std::array<int16_t, kMaxKindSystems + 1> kKombiRowSizes{0, 6, 6, 6, 6, 6, 7, 8, 8, 8, 9};

std::array<int16_t, kPatternBlockCount + 1> blockStarts{};

bool validKind(int16_t kind) {
    return kind >= 1 && kind <= kPatternKinds;
}

}  // namespace

void StorePatternBlock(int16_t start, int16_t& nextStart, QString& blockText) {
    QString& p = state().SystemPatterns;
    const qsizetype from = start - 1;
    if (from >= 0 && from < p.size()) {
        const qsizetype n = std::min<qsizetype>(blockText.size(), p.size() - from);
        p.replace(from, n, blockText.left(n));
    }
    nextStart = static_cast<int16_t>(start + blockText.size());
    blockText.clear();
}

void LoadVewPatterns(int16_t& nextStart) {
    int16_t start = 1;
    for (int b = 0; b < kVewBlocks; ++b) {
        QString text = QString::fromLatin1(kPatternBlockTexts[b]);
        blockStarts[size_t(b + 1)] = start;
        StorePatternBlock(start, start, text);
    }
    nextStart = start;
}

void LoadKombiPatterns(int16_t start) {
    for (int b = kVewBlocks; b < kPatternBlockCount; ++b) {
        QString text = QString::fromLatin1(kPatternBlockTexts[b]);
        blockStarts[size_t(b + 1)] = start;
        int16_t next = 0;
        StorePatternBlock(start, next, text);
        if (b + 1 < kPatternBlockCount) start = next;  // none after the last block
    }
}

void InitPatternTables() {
    State& s = state();
    s.PatternKindSizes = {};
    s.PatternSystemCodes = s.PatternNumberCounts = s.PatternRowCounts = s.PatternOffsets = {};
    s.KombiRowSizes = kKombiRowSizes;
    for (int k = 1; k <= kPatternKinds; ++k) {
        int16_t count = 0;
        for (int i = 0; i < kMaxKindSystems && kKindBlocks[size_t(k)][size_t(i)]; ++i) {
            const Block& b = kBlockTable[size_t(kKindBlocks[size_t(k)][size_t(i)] - 1)];
            ++count;
            s.PatternRowCounts[size_t(count)][size_t(k)] = b.rows;
            s.PatternNumberCounts[size_t(count)][size_t(k)] = b.numbers;
            if (kindSetsCodes(k)) s.PatternSystemCodes[size_t(count)][size_t(k)] = b.code;
        }
        s.PatternKindSizes[size_t(k)] = count;
    }

    int size = 0;
    for (int k : {6, 8})
        for (int i = 1; i <= s.PatternKindSizes[size_t(k)]; ++i)
            size += s.PatternRowCounts[size_t(i)][size_t(k)] * s.PatternNumberCounts[size_t(i)][size_t(k)];
    s.SystemPatterns = QString(size, QLatin1Char(' '));

    blockStarts = {};
    int16_t kombiStart = 0;
    LoadVewPatterns(kombiStart);
    LoadKombiPatterns(kombiStart);

    for (int k = 1; k <= kPatternKinds; ++k)
        for (int i = 1; i <= s.PatternKindSizes[size_t(k)]; ++i)
            s.PatternOffsets[size_t(i)][size_t(k)] =
                blockStarts[size_t(kKindBlocks[size_t(k)][size_t(i - 1)])];
}

int16_t GetSystemTableIndex() {
    const core::State& c = core::state();
    if (state().KombiPlusPlayFlag) return 8;
    switch (c.CountryNumber) {
        case 1:
            return 1;
        case 2:
            return c.WednesdayDraw ? 3 : 2;
        case 3:
            return 5;
        case 4:
        case 5:
        case 10:
            return 4;
        case 8:
        case 15:
            return c.OnlineTicketMode ? 6 : 7;
        case 13:
            return c.OnlineTicketMode ? 6 : 1;
        default:
            return 6;
    }
}

int16_t FindPatternSystemByRows(int16_t kind, int16_t rowCount) {
    if (!validKind(kind)) return 0;
    const State& s = state();
    for (int i = 1; i <= s.PatternKindSizes[size_t(kind)]; ++i)
        if (s.PatternRowCounts[size_t(i)][size_t(kind)] == rowCount) return int16_t(i);
    return 0;
}

int16_t FindKombiSystemByCode(int16_t code) {
    const State& s = state();
    for (int i = 1; i <= s.PatternKindSizes[8]; ++i)
        if (s.PatternSystemCodes[size_t(i)][8] == code) return int16_t(i);
    return 0;
}

bool PatternRowHasPosition(int16_t index, int16_t kind, int32_t row, int16_t position) {
    if (!validKind(kind)) return false;
    const State& s = state();
    if (index < 1 || index > s.PatternKindSizes[size_t(kind)]) return false;
    const int32_t n = s.PatternNumberCounts[size_t(index)][size_t(kind)];
    if (row < 1 || row > s.PatternRowCounts[size_t(index)][size_t(kind)] || position < 1 || position > n)
        return false;
    const int64_t at = int64_t(s.PatternOffsets[size_t(index)][size_t(kind)]) + int64_t(row) * n - position;
    if (at < 1 || at > s.SystemPatterns.size()) return false;
    return s.SystemPatterns.at(qsizetype(at - 1)) == QLatin1Char('1');
}

}  // namespace numaris::systems
