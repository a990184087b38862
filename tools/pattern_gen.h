#pragma once
// Builds the rows of the 19 built-in system blocks and renders them as the source file
// src/systems/pattern_rows.cpp. Deterministic: known designs where one fits the counts, a seeded
// local search (own generator, integer arithmetic only) for the rest. Header-only, so the tests can
// run it and compare its output with the committed file.
#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace patterngen {

using Row = uint32_t;  // bit p-1 set: position p belongs to the row

struct BlockSpec {
    const char* name;
    int numbers;  // positions 1..numbers
    int rows;
    int ones;       // "1" per row
    int perPosLo;   // rows per position, lowest
    int perPosHi;   // and highest (equal when the count is the same everywhere)
    int guarantee;  // t of "t_t" (every t-set of positions lies in a row), 0 for none
};

inline constexpr std::array<BlockSpec, 19> kBlocks{{
    {"VEW 12", 9, 12, 6, 8, 8, 4},
    {"VEW 15", 10, 15, 6, 9, 9, 3},
    {"VEW 22", 12, 22, 6, 11, 11, 3},
    {"VEW 30", 10, 30, 6, 18, 18, 4},
    {"VEW 66", 11, 66, 6, 36, 36, 4},
    {"VEW 77", 22, 77, 6, 21, 21, 3},
    {"VEW 112", 16, 112, 6, 42, 42, 3},
    {"VEW 130", 26, 130, 6, 30, 30, 3},
    {"VEW 132", 12, 132, 6, 66, 66, 5},
    {"Kombi-Plus 01", 12, 52, 6, 26, 26, 0},
    {"Kombi-Plus 02", 13, 70, 6, 30, 33, 0},
    {"Kombi-Plus 03", 14, 87, 6, 36, 39, 0},
    {"Kombi-Plus 04", 15, 120, 6, 45, 49, 0},
    {"Kombi-Plus 05", 16, 160, 6, 60, 60, 0},
    {"Kombi-Plus 11", 13, 26, 7, 14, 14, 0},
    {"Kombi-Plus 12", 16, 14, 8, 7, 7, 0},
    {"Kombi-Plus 13", 16, 30, 8, 15, 15, 0},
    {"Kombi-Plus 14", 20, 40, 8, 16, 16, 0},
    {"Kombi-Plus 15", 19, 19, 9, 9, 9, 0},
}};

inline Row setOf(std::initializer_list<int> positions) {
    Row r = 0;
    for (int p : positions) r |= Row(1) << (p - 1);
    return r;
}

inline Row range(int from, int to) {
    Row r = 0;
    for (int p = from; p <= to; ++p) r |= Row(1) << (p - 1);
    return r;
}

// Leftmost character = highest position, rightmost = position 1.
inline std::string rowText(Row r, int n) {
    std::string s;
    for (int p = n; p >= 1; --p) s += ((r >> (p - 1)) & 1) ? '1' : '0';
    return s;
}

// SplitMix64: fixed, portable sequence.
class Rng {
  public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    uint64_t next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % uint64_t(n)); }

  private:
    uint64_t s_;
};

inline int popcount(Row r) {
    return __builtin_popcount(r);
}

// Sorted, rows kept as given at the front and the back.
inline std::vector<Row> ordered(std::vector<Row> rows, const std::vector<Row>& first,
                                const std::vector<Row>& last) {
    std::vector<Row> rest;
    for (Row r : rows)
        if (std::find(first.begin(), first.end(), r) == first.end() &&
            std::find(last.begin(), last.end(), r) == last.end())
            rest.push_back(r);
    std::sort(rest.begin(), rest.end());
    std::vector<Row> out = first;
    out.insert(out.end(), rest.begin(), rest.end());
    out.insert(out.end(), last.begin(), last.end());
    if (out.size() != rows.size()) throw std::logic_error("given rows missing from block");
    return out;
}

// ---- designs ----------------------------------------------------------------------------------------

// Complements of the 12 lines of the affine plane of order 3, labelled so that the lines {7,8,9}
// and {1,2,9} give the first and the last row.
inline std::vector<Row> vew12() {
    // Point (x, y) of Z3 x Z3 -> position.
    int label[3][3];
    label[0][0] = 9;
    label[1][0] = 7;
    label[2][0] = 8;
    label[0][1] = 1;
    label[0][2] = 2;
    int next = 3;
    for (int x = 1; x < 3; ++x)
        for (int y = 1; y < 3; ++y) label[x][y] = next++;
    std::vector<Row> rows;
    const Row all = range(1, 9);
    for (int c = 0; c < 3; ++c) rows.push_back(all & ~setOf({label[c][0], label[c][1], label[c][2]}));
    for (int m = 0; m < 3; ++m)
        for (int b = 0; b < 3; ++b) {
            Row line = 0;
            for (int x = 0; x < 3; ++x) line |= setOf({label[x][(m * x + b) % 3]});
            rows.push_back(all & ~line);
        }
    return ordered(rows, {range(1, 6)}, {range(3, 8)});
}

// Supports of the weight-6 words of the extended ternary Golay code: the 132 blocks of S(5,6,12),
// on positions 1..12, labelled so that one block is {1..6} and its complement {7..12}.
inline std::vector<Row> steiner5_6_12() {
    const int g[6] = {2, 0, 1, 2, 1, 1};  // x^5 + x^4 + 2x^3 + x^2 + 2, lowest coefficient first
    std::set<Row> supports;
    for (int msg = 0; msg < 729; ++msg) {
        int m[6];
        for (int i = 0, v = msg; i < 6; ++i, v /= 3) m[i] = v % 3;
        int word[12] = {};
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) word[i + j] = (word[i + j] + m[i] * g[j]) % 3;
        int sum = 0;
        for (int i = 0; i < 11; ++i) sum += word[i];
        word[11] = (3 - sum % 3) % 3;
        Row support = 0;
        for (int i = 0; i < 12; ++i)
            if (word[i]) support |= Row(1) << i;
        if (popcount(support) == 6) supports.insert(support);
    }
    if (supports.size() != 132) throw std::logic_error("ternary Golay code: not 132 hexads");
    const Row first = *supports.begin();
    int label[12];
    int lo = 1, hi = 7;
    for (int i = 0; i < 12; ++i) label[i] = ((first >> i) & 1) ? lo++ : hi++;
    std::vector<Row> rows;
    for (Row s : supports) {
        Row r = 0;
        for (int i = 0; i < 12; ++i)
            if ((s >> i) & 1) r |= Row(1) << (label[i] - 1);
        rows.push_back(r);
    }
    return rows;
}

inline std::vector<Row> vew132() {
    return ordered(steiner5_6_12(), {range(1, 6)}, {range(7, 12)});
}

// The blocks of S(5,6,12) that miss position 12.
inline std::vector<Row> vew66() {
    std::vector<Row> rows;
    for (Row r : steiner5_6_12())
        if (!((r >> 11) & 1)) rows.push_back(r);
    return ordered(rows, {}, {});
}

// The octads of the extended binary Golay code through its last two points, less those points:
// the 77 blocks of S(3,6,22).
inline std::vector<Row> vew77() {
    const uint32_t g = 0b110001110101u;  // x^11 + x^10 + x^6 + x^5 + x^4 + x^2 + 1
    std::vector<Row> rows;
    for (uint32_t msg = 0; msg < 4096; ++msg) {
        uint32_t word = 0;
        for (int i = 0; i < 12; ++i)
            if ((msg >> i) & 1) word ^= g << i;
        if (popcount(word) % 2) word |= 1u << 23;
        if (popcount(word) == 8 && ((word >> 22) & 3) == 3) rows.push_back(word & range(1, 22));
    }
    return ordered(rows, {}, {});
}

// The inversive plane of order 5: the images of the line PG(1,5) in PG(1,25) under PGL(2,25),
// 130 blocks of S(3,6,26).
inline std::vector<Row> vew130() {
    // GF(25) = GF(5)[w] / (w^2 - 2); element a + b w as a + 5 b; 25 stands for infinity.
    auto add = [](int x, int y) { return (x % 5 + y % 5) % 5 + 5 * ((x / 5 + y / 5) % 5); };
    auto mul = [](int x, int y) {
        const int a = x % 5, b = x / 5, c = y % 5, d = y / 5;
        return (a * c + 2 * b * d) % 5 + 5 * ((a * d + b * c) % 5);
    };
    int inv[25] = {};
    for (int x = 1; x < 25; ++x)
        for (int y = 1; y < 25; ++y)
            if (mul(x, y) == 1) inv[x] = y;
    const int inf = 25;
    std::set<Row> blocks;
    for (int a = 0; a < 25; ++a)
        for (int b = 0; b < 25; ++b)
            for (int c = 0; c < 25; ++c)
                for (int d = 0; d < 25; ++d) {
                    if (add(mul(a, d), mul(mul(4, b), c)) == 0) continue;  // ad - bc = 0
                    Row block = 0;
                    for (int z = 0; z <= 5; ++z) {  // 0..4 = GF(5), 5 = infinity
                        int image;
                        if (z == 5) {
                            image = c == 0 ? inf : mul(a, inv[c]);
                        } else {
                            const int num = add(mul(a, z), b);
                            const int den = add(mul(c, z), d);
                            image = den == 0 ? inf : mul(num, inv[den]);
                        }
                        block |= Row(1) << image;
                    }
                    blocks.insert(block);
                }
    return ordered(std::vector<Row>(blocks.begin(), blocks.end()), {}, {});
}

// Cyclic shifts of the given first row.
inline std::vector<Row> kombi15() {
    const int n = 19;
    const std::vector<int> base{1, 2, 3, 5, 8, 9, 10, 13, 16};
    std::vector<Row> rows;
    for (int s = 0; s < n; ++s) {
        Row r = 0;
        for (int p : base) r |= Row(1) << ((p - 1 + s) % n);
        rows.push_back(r);
    }
    return rows;
}

// ---- search -----------------------------------------------------------------------------------------

// Rows per position: as even as the range allows, both ends reached.
inline std::vector<int> positionCounts(const BlockSpec& b) {
    const int total = b.rows * b.ones;
    std::vector<int> c(size_t(b.numbers), b.perPosLo);
    int left = total - b.perPosLo * b.numbers;
    if (b.perPosHi > b.perPosLo) {
        c[1] = b.perPosHi;
        left -= b.perPosHi - b.perPosLo;
    }
    for (int round = 0; left > 0; ++round)
        for (size_t p = 0; p < c.size() && left > 0; ++p)
            if (c[p] < b.perPosHi && !(b.perPosHi > b.perPosLo && p == 0)) {
                ++c[p];
                --left;
            }
    if (left != 0) throw std::logic_error("counts do not fit");
    return c;
}

// Local search over rows that keep the ones per row and the rows per position: a move exchanges
// one position between two free rows. Cost: duplicate rows plus t-sets that no row holds.
class Search {
  public:
    Search(const BlockSpec& b, std::vector<Row> fixedFirst, std::vector<Row> fixedLast, uint64_t seed)
        : b_(b), rng_(seed), first_(std::move(fixedFirst)), last_(std::move(fixedLast)) {
        std::vector<int> counts = positionCounts(b);
        for (Row r : first_)
            for (int p = 0; p < b.numbers; ++p) counts[size_t(p)] -= int((r >> p) & 1);
        for (Row r : last_)
            for (int p = 0; p < b.numbers; ++p) counts[size_t(p)] -= int((r >> p) & 1);
        const int freeRows = b.rows - int(first_.size() + last_.size());
        std::vector<int> deck;
        for (int p = 0; p < b.numbers; ++p)
            for (int k = 0; k < counts[size_t(p)]; ++k) deck.push_back(p);
        if (int(deck.size()) != freeRows * b.ones) throw std::logic_error("deck size");
        free_.assign(size_t(freeRows), 0);
        for (size_t i = 0; i < deck.size(); ++i) free_[i % size_t(freeRows)] |= Row(1) << deck[i];
        seen_.assign(size_t(1) << b.numbers, 0);
        if (b.guarantee) {
            for (Row s = 0; s < (Row(1) << b.numbers); ++s)
                if (popcount(s) == b.guarantee) ++uncovered_;
        }
        for (Row r : first_) add(r);
        for (Row r : last_) add(r);
        for (Row r : free_) add(r);
    }

    std::vector<Row> run() {
        const long limit = 50'000'000;
        for (long it = 0; cost() > 0; ++it) {
            if (it > limit) throw std::runtime_error(std::string("no block found: ") + b_.name);
            const size_t i = size_t(rng_.below(int(free_.size())));
            const size_t j = size_t(rng_.below(int(free_.size())));
            const Row a = free_[i], c = free_[j];
            const Row onlyA = a & ~c, onlyC = c & ~a;
            if (i == j || !onlyA) continue;
            const Row p = pick(onlyA), q = pick(onlyC);
            const Row na = (a & ~p) | q, nc = (c & ~q) | p;
            const long before = cost();
            remove(a);
            remove(c);
            add(na);
            add(nc);
            const long delta = cost() - before;
            if (delta <= 0 || rng_.below(1 << std::min<long>(4 * delta, 30)) == 0) {
                free_[i] = na;
                free_[j] = nc;
            } else {
                remove(na);
                remove(nc);
                add(a);
                add(c);
            }
        }
        std::vector<Row> out = first_;
        out.insert(out.end(), free_.begin(), free_.end());
        out.insert(out.end(), last_.begin(), last_.end());
        return out;
    }

  private:
    long cost() const { return duplicates_ * 4 + uncovered_; }

    Row pick(Row set) {
        int k = rng_.below(popcount(set));
        for (int p = 0;; ++p)
            if ((set >> p) & 1)
                if (k-- == 0) return Row(1) << p;
    }

    template <class F>
    void forSubsets(Row r, F f) {
        // Every subset of r with `guarantee` elements.
        for (Row s = r; s; s = (s - 1) & r)
            if (popcount(s) == b_.guarantee) f(s);
    }

    void add(Row r) {
        if (seen_[r]++ >= 1) ++duplicates_;
        if (b_.guarantee) {
            forSubsets(r, [&](Row s) {
                if (cover_[s]++ == 0) --uncovered_;
            });
        }
    }
    void remove(Row r) {
        if (--seen_[r] >= 1) --duplicates_;
        if (b_.guarantee) {
            forSubsets(r, [&](Row s) {
                if (--cover_[s] == 0) ++uncovered_;
            });
        }
    }

    const BlockSpec& b_;
    Rng rng_;
    std::vector<Row> first_, last_, free_;
    std::vector<uint16_t> seen_;
    std::vector<uint16_t> coverStore_ = std::vector<uint16_t>(size_t(1) << 16, 0);
    uint16_t* cover_ = coverStore_.data();
    long duplicates_ = 0;
    long uncovered_ = 0;
};

inline std::vector<Row> searched(int block, std::vector<Row> first = {}, std::vector<Row> last = {}) {
    const BlockSpec& b = kBlocks[size_t(block)];
    if (b.guarantee && b.numbers > 16) throw std::logic_error("search covers at most 16 positions");
    return Search(b, std::move(first), std::move(last), 20260101u + uint64_t(block)).run();
}

// ---- all blocks -------------------------------------------------------------------------------------

inline std::vector<std::vector<Row>> allBlocks() {
    std::vector<std::vector<Row>> out;
    out.push_back(vew12());
    out.push_back(searched(1));
    out.push_back(searched(2));
    out.push_back(searched(3));
    out.push_back(vew66());
    out.push_back(vew77());
    out.push_back(searched(6));
    out.push_back(vew130());
    out.push_back(vew132());
    out.push_back(searched(9, {range(1, 6)}, {range(7, 12)}));
    for (int i = 10; i <= 17; ++i) out.push_back(searched(i));
    out.push_back(kombi15());
    return out;
}

inline std::string generateSource() {
    const auto blocks = allBlocks();
    std::string s;
    s += "// Generated by tools/gen_patterns (tools/pattern_gen.h). Do not edit: change the generator and\n";
    s += "// run it again; a test checks that its output equals this file.\n";
    s += "#include \"systems/pattern_rows.h\"\n\n";
    s += "namespace numaris::systems {\n\n";
    s += "const char* const kPatternBlockTexts[kPatternBlockCount] = {\n";
    for (size_t i = 0; i < blocks.size(); ++i) {
        s += "    // " + std::string(kBlocks[i].name) + "\n";
        for (size_t r = 0; r < blocks[i].size(); ++r) {
            s += "    \"" + rowText(blocks[i][r], kBlocks[i].numbers) + "\"";
            s += r + 1 == blocks[i].size() ? ",\n" : "\n";
        }
    }
    s += "};\n\n";
    s += "}  // namespace numaris::systems\n";
    return s;
}

}  // namespace patterngen
