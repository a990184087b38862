/*
 * Holds the pattern string and the tables built over it against kBlocks, a separate list of blocks
 * with their sizes and starts. rowText cuts one row out of the string and rowMask turns it into
 * bits; the tests count, compare and cover with these, then put the same questions to
 * PatternRowHasPosition and the lookup functions. InitPatternTables has to run before state() is
 * read, which the fixture Patterns does for its tests. The generator test needs no tables: it
 * compares generated source text with the committed file byte for byte.
 */
#include "systems/patterns.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <set>
#include <vector>

#include "core/game.h"
#include "core/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "tools/pattern_gen.h"

using namespace numaris;
using systems::state;

namespace {

// The blocks as the pattern string lays them out: written down here, not taken from the code.
struct BlockRow {
    const char* name;
    int numbers;
    int rows;
    int ones;
    // Least and most ones that a single position gets over the block's rows. VEW 12 has 12 * 6 =
    // 72 ones over 9 positions, 8 for each, so both values are 8. Kombi-Plus 02 has 420 ones over
    // 13 positions, which cannot come out even, hence 30 and 33.
    int perPosLo, perPosHi;
    // Counted from 1, while QString counts from 0, so readers of the string take 1 off.
    int start;
    int guarantee;  // t of "t_t", 0 for the Kombi-Plus blocks
};
// The order is that of the string, and tests name blocks by their index here: 0 to 8 are the VEW
// blocks, 9 to 18 the Kombi-Plus blocks. A block inserted in the middle shifts the indexes used by
// GivenRowsStandAtTheirPlaces and KindTablesFollowTheBlocks.
constexpr BlockRow kBlocks[] = {
    {"VEW 12", 9, 12, 6, 8, 8, 1, 4},
    {"VEW 15", 10, 15, 6, 9, 9, 109, 3},
    {"VEW 22", 12, 22, 6, 11, 11, 259, 3},
    {"VEW 30", 10, 30, 6, 18, 18, 523, 4},
    {"VEW 66", 11, 66, 6, 36, 36, 823, 4},
    {"VEW 77", 22, 77, 6, 21, 21, 1549, 3},
    {"VEW 112", 16, 112, 6, 42, 42, 3243, 3},
    {"VEW 130", 26, 130, 6, 30, 30, 5035, 3},
    {"VEW 132", 12, 132, 6, 66, 66, 8415, 5},
    {"Kombi-Plus 01", 12, 52, 6, 26, 26, 9999, 0},
    {"Kombi-Plus 02", 13, 70, 6, 30, 33, 10623, 0},
    {"Kombi-Plus 03", 14, 87, 6, 36, 39, 11533, 0},
    {"Kombi-Plus 04", 15, 120, 6, 45, 49, 12751, 0},
    {"Kombi-Plus 05", 16, 160, 6, 60, 60, 14551, 0},
    {"Kombi-Plus 11", 13, 26, 7, 14, 14, 17111, 0},
    {"Kombi-Plus 12", 16, 14, 8, 7, 7, 17449, 0},
    {"Kombi-Plus 13", 16, 30, 8, 15, 15, 17673, 0},
    {"Kombi-Plus 14", 20, 40, 8, 16, 16, 18153, 0},
    {"Kombi-Plus 15", 19, 19, 9, 9, 9, 18953, 0},
};
constexpr int kBlockCount = int(std::size(kBlocks));

// Row r (1-based) of a block as its characters in the pattern string.
QString rowText(const BlockRow& b, int r) {
    // Rows lie back to back without a separator. Row 12 of VEW 12 begins at index 1 - 1 + 11 * 9 =
    // 99.
    return state().SystemPatterns.mid(b.start - 1 + (r - 1) * b.numbers, b.numbers);
}

// Row r as a set of positions, bit p-1 for position p (rightmost character = position 1).
uint32_t rowMask(const BlockRow& b, int r) {
    const QString t = rowText(b, r);
    // 32 bits are enough because the widest block has 26 numbers. The text "000111111" gives 0x3F,
    // its last character setting bit 0.
    uint32_t m = 0;
    for (int p = 1; p <= b.numbers; ++p)
        if (t.at(b.numbers - p) == QLatin1Char('1')) m |= 1u << (p - 1);
    return m;
}

class Patterns : public ::testing::Test {
  protected:
    // The member tp is constructed before this body runs, so the tables are filled with the test
    // platform already in place.
    Patterns() { systems::InitPatternTables(); }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(Patterns, PatternStringSizeCharactersOnesAndRows) {
    const QString& p = state().SystemPatterns;
    ASSERT_EQ(p.size(), 19313);
    // The figure follows from kBlocks: 1085 rows of 6 ones, 26 of 7, 84 of 8 and 19 of 9 make
    // 7535. Together with the count of zeros below it also proves that no third character occurs
    // in the string.
    EXPECT_EQ(p.count(QLatin1Char('1')), 7535);
    EXPECT_EQ(p.count(QLatin1Char('0')), 19313 - 7535);
    // end is the start expected of the next block, counted from 1 like BlockRow::start. After VEW
    // 12 it is 1 + 12 * 9 = 109, the start of VEW 15.
    int rows = 0, end = 1;
    for (const BlockRow& b : kBlocks) {
        EXPECT_EQ(b.start, end) << b.name;  // blocks follow each other without gaps
        rows += b.rows;
        end = b.start + b.rows * b.numbers;
    }
    EXPECT_EQ(rows, 1214);
    // One past the last character: 18953 + 19 * 19.
    EXPECT_EQ(end, 19314);
}

TEST_F(Patterns, EveryBlockMeetsItsCounts) {
    for (const BlockRow& b : kBlocks) {
        SCOPED_TRACE(b.name);
        std::set<uint32_t> seen;
        // One entry more than there are positions, so that positions index it directly; entry 0
        // stays unused.
        std::vector<int> perPosition(size_t(b.numbers) + 1, 0);
        for (int r = 1; r <= b.rows; ++r) {
            const uint32_t m = rowMask(b, r);
            EXPECT_EQ(__builtin_popcount(m), b.ones) << "row " << r;
            // insert reports false when the mask is already in the set, which makes a repeated row
            // fail with its number.
            EXPECT_TRUE(seen.insert(m).second) << "row " << r << " twice";
            for (int p = 1; p <= b.numbers; ++p) perPosition[size_t(p)] += (m >> (p - 1)) & 1;
        }
        // No position can be set more often than there are rows, so b.rows is a start value that
        // the first comparison can only keep or lower.
        int lo = b.rows, hi = 0;
        for (int p = 1; p <= b.numbers; ++p) {
            lo = std::min(lo, perPosition[size_t(p)]);
            hi = std::max(hi, perPosition[size_t(p)]);
        }
        EXPECT_EQ(lo, b.perPosLo);
        EXPECT_EQ(hi, b.perPosHi);
    }
}

TEST_F(Patterns, GivenRowsStandAtTheirPlaces) {
    struct Given {
        int block;  // index into kBlocks
        int row;    // 1-based; 0 = the last
        const char* text;
    };
    const Given given[] = {
        {0, 1, "000111111"},
        {0, 12, "011111100"},
        {8, 1, "000000111111"},
        {8, 132, "111111000000"},
        {9, 1, "000000111111"},
        {9, 0, "111111000000"},
        {18, 1, "0001001001110010111"},
    };
    for (const Given& g : given) {
        const BlockRow& b = kBlocks[g.block];
        EXPECT_EQ(rowText(b, g.row ? g.row : b.rows), QString::fromLatin1(g.text))
            << b.name << " row " << g.row;
    }
    // Kombi-Plus 15 row 1 holds positions 1, 2, 3, 5, 8, 9, 10, 13 and 16.
    std::set<int> positions;
    // System 10 of kind 8 is the last block, the same one as index 18 above. This asks the reader
    // function, whereas the loop before compared the raw text.
    for (int p = 1; p <= 19; ++p)
        if (systems::PatternRowHasPosition(10, 8, 1, int16_t(p))) positions.insert(p);
    EXPECT_EQ(positions, (std::set<int>{1, 2, 3, 5, 8, 9, 10, 13, 16}));
}

TEST_F(Patterns, RowReaderCountsPositionsFromTheRight) {
    // Row 12 of VEW 12: characters 100 to 108.
    const QString& p = state().SystemPatterns;
    EXPECT_EQ(p.mid(99, 9), QStringLiteral("011111100"));
    EXPECT_EQ(p.at(107), QLatin1Char('0'));
    EXPECT_EQ(p.at(105), QLatin1Char('1'));
    EXPECT_EQ(p.at(99), QLatin1Char('0'));
    // Position p of a 9-number row ending at index 107 is read at index 108 - p, so positions 1, 3
    // and 9 are the characters at 107, 105 and 99 checked above.
    EXPECT_FALSE(systems::PatternRowHasPosition(1, 6, 12, 1));
    EXPECT_TRUE(systems::PatternRowHasPosition(1, 6, 12, 3));
    EXPECT_FALSE(systems::PatternRowHasPosition(1, 6, 12, 9));

    // The reader agrees with the characters of every row of every system of every kind.
    const auto& s = state();
    for (int k = 1; k <= 8; ++k)
        for (int i = 1; i <= s.PatternKindSizes[size_t(k)]; ++i) {
            // The tables are indexed by system first and kind second, both from 1, but
            // PatternKindSizes by kind alone.
            const int n = s.PatternNumberCounts[size_t(i)][size_t(k)];
            const int start = s.PatternOffsets[size_t(i)][size_t(k)];
            // The index start + r * n - pos - 1 joins a start counted from 1 with a string counted
            // from 0. For VEW 12, row 12, position 3 it is 1 + 108 - 3 - 1 = 105.
            for (int r = 1; r <= s.PatternRowCounts[size_t(i)][size_t(k)]; ++r)
                for (int pos = 1; pos <= n; ++pos)
                    ASSERT_EQ(systems::PatternRowHasPosition(int16_t(i), int16_t(k), r, int16_t(pos)),
                              p.at(start + r * n - pos - 1) == QLatin1Char('1'))
                        << "kind " << k << " system " << i << " row " << r << " position " << pos;
        }
}

// A t guarantee means that any t positions lie together in at least one row. For VEW 12 the 9
// positions have 126 subsets of 4, and its 12 rows hold 15 each, 180 in total, so some are covered
// twice but none may be left out.
TEST_F(Patterns, EveryVewBlockCarriesItsGuarantee) {
    for (const BlockRow& b : kBlocks) {
        if (!b.guarantee) continue;
        SCOPED_TRACE(b.name);
        std::vector<uint32_t> rows;
        for (int r = 1; r <= b.rows; ++r) rows.push_back(rowMask(b, r));
        // Every t-subset of the positions, in increasing bit order (Gosper's hack).
        int subsets = 0, missed = 0;
        const uint32_t limit = 1u << b.numbers;
        // Starts at the lowest mask with t bits and ends at the first one that needs a bit beyond
        // the block's positions.
        for (uint32_t t = (1u << b.guarantee) - 1; t < limit;) {
            ++subsets;
            bool held = false;
            for (uint32_t r : rows) held = held || (r & t) == t;
            if (!held) ++missed;
            // c is the lowest set bit; adding it carries the lowest run of ones upwards, and the
            // next line puts the rest of that run back at the bottom. 0b0111 becomes 0b1011: c =
            // 1, up = 8, (15 >> 2) / 1 = 3, 3 | 8 = 11.
            const uint32_t c = t & -t, up = t + c;
            t = (((up ^ t) >> 2) / c) | up;
        }
        EXPECT_EQ(missed, 0) << "of " << subsets << " sets of " << b.guarantee;
    }
}

TEST_F(Patterns, KindTablesFollowTheBlocks) {
    // The systems of each kind by block (index into kBlocks), and whether the kind sets codes.
    struct Kind {
        std::vector<int> blocks;
        std::vector<int> codes;  // empty: all 0
    };
    // Entry 0 is an empty filler so that the kind is the index. Order within a kind matters,
    // because the place in the list is the system number: kinds 4 and 6 hold the same blocks and
    // codes, but VEW 132 is system 7 in one and system 9 in the other.
    const Kind kinds[9] = {
        {},
        {{0, 1, 2, 3, 4, 5, 6, 8}, {}},
        {{2, 3, 4, 5, 7, 8, 0}, {}},
        {{2, 3, 4, 5, 1, 8, 0}, {}},
        {{0, 1, 2, 3, 4, 5, 8, 6, 7}, {609, 710, 612, 610, 711, 622, 712, 616, 626}},
        {{2, 3, 4, 5, 7, 8}, {}},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8}, {609, 710, 612, 610, 711, 622, 616, 626, 712}},
        {{0, 1, 2, 3, 4, 5, 6}, {609, 710, 612, 610, 711, 622, 616}},
        {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, {1, 2, 3, 4, 5, 11, 12, 13, 14, 15}},
    };
    const auto& s = state();
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(testing::Message() << "kind " << k);
        const Kind& kind = kinds[k];
        ASSERT_EQ(s.PatternKindSizes[size_t(k)], int(kind.blocks.size()));
        for (size_t i = 1; i <= kind.blocks.size(); ++i) {
            const BlockRow& b = kBlocks[kind.blocks[i - 1]];
            SCOPED_TRACE(testing::Message() << "system " << i << " " << b.name);
            EXPECT_EQ(s.PatternRowCounts[i][size_t(k)], b.rows);
            EXPECT_EQ(s.PatternNumberCounts[i][size_t(k)], b.numbers);
            EXPECT_EQ(s.PatternOffsets[i][size_t(k)], b.start);
            EXPECT_EQ(s.PatternSystemCodes[i][size_t(k)], kind.codes.empty() ? 0 : kind.codes[i - 1]);
        }
    }
    // Indexed by Kombi system from 1, with 0 in the unused first place; the values equal the ones
    // per row of blocks 9 to 18.
    const std::array<int16_t, 11> kombi{0, 6, 6, 6, 6, 6, 7, 8, 8, 8, 9};
    EXPECT_EQ(s.KombiRowSizes, kombi);
}

TEST_F(Patterns, KindOfTheCurrentGame) {
    struct Case {
        int16_t country;
        bool online;
        int16_t gameForm;
        int16_t gameType;
        int16_t kind;
    };
    const Case cases[] = {
        {2, false, 2, 4, 8},  // Kombi-Plus before the country rules: Bayern, Wednesday
        {2, false, 1, 4, 8},  {2, false, 1, 3, 2},  {2, false, 2, 3, 3},  {1, false, 1, 3, 1},
        {1, true, 1, 3, 1},   {3, false, 1, 3, 5},  {4, false, 1, 3, 4},  {5, false, 1, 3, 4},
        {10, false, 1, 3, 4}, {8, true, 1, 3, 6},   {8, false, 1, 3, 7},  {15, true, 1, 3, 6},
        {15, false, 1, 3, 7}, {16, false, 1, 3, 6}, {13, true, 1, 3, 6},  {13, false, 1, 3, 1},
        {6, false, 1, 3, 6},  {11, false, 1, 3, 6}, {12, false, 1, 3, 6}, {17, false, 1, 2, 6},
        {18, false, 1, 2, 6}, {19, false, 1, 2, 6}, {20, false, 1, 2, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "country " << c.country << (c.online ? " online" : "") << " form "
                                        << c.gameForm << " type " << c.gameType);
        // A platform of its own for each case, with the tables filled again. The order below
        // counts too: the game form is set before its flags are derived, and the game type before
        // SetSpielformFlags, so that the index is asked for last, when both are up to date.
        test::TestPlatform local;
        systems::InitPatternTables();
        test::enterCountry(c.country, c.online);
        core::state().OnlineTicketMode = c.online;  // also where the country decides it
        core::state().GameForm = c.gameForm;
        core::SetGameFormFlags();
        core::state().GameType = c.gameType;
        systems::SetSpielformFlags(false);
        EXPECT_EQ(systems::GetSystemTableIndex(), c.kind);
    }
}

// The result is the system's place within the kind, counted from 1, and 0 means not found. Kind 1
// leaves out VEW 130, so a search there for 130 rows finds nothing, and kinds 0 and 9 lie outside
// the range 1 to 8.
TEST_F(Patterns, SystemsFoundByRowCountAndCode) {
    // Kinds 2 and 3 list VEW 12 as system 7 at 1; kind 3 VEW 15 as system 5 at 109.
    EXPECT_EQ(systems::FindPatternSystemByRows(2, 12), 7);
    EXPECT_EQ(systems::FindPatternSystemByRows(3, 12), 7);
    EXPECT_EQ(state().PatternOffsets[7][2], 1);
    EXPECT_EQ(state().PatternOffsets[7][3], 1);
    EXPECT_EQ(systems::FindPatternSystemByRows(3, 15), 5);
    EXPECT_EQ(state().PatternOffsets[5][3], 109);
    // Kombi-Plus 11: 26 rows, code 11, system 6.
    EXPECT_EQ(systems::FindPatternSystemByRows(8, 26), 6);
    EXPECT_EQ(systems::FindKombiSystemByCode(11), 6);
    // No such system, or no such kind.
    EXPECT_EQ(systems::FindPatternSystemByRows(1, 130), 0);
    EXPECT_EQ(systems::FindPatternSystemByRows(0, 12), 0);
    EXPECT_EQ(systems::FindPatternSystemByRows(9, 12), 0);
    EXPECT_EQ(systems::FindKombiSystemByCode(6), 0);
}

TEST_F(Patterns, StorePatternBlockKeepsTheLength) {
    auto& p = state().SystemPatterns;
    const QString before = p;
    QString text = QStringLiteral("111");
    int16_t next = 0;
    systems::StorePatternBlock(19312, next, text);  // the last two characters; the third is dropped
    EXPECT_EQ(p.size(), before.size());
    EXPECT_EQ(p.right(2), QStringLiteral("11"));
    // next moves on by the full length of the text, 19312 + 3, even though only two characters
    // fitted.
    EXPECT_EQ(next, 19315);
    EXPECT_TRUE(text.isEmpty());
    text = QStringLiteral("0");
    systems::StorePatternBlock(0, next, text);  // before the string: nothing written
    systems::StorePatternBlock(30000, next, text);
    EXPECT_EQ(p.size(), before.size());
    // The part in front of the block written first must be untouched; the last two characters are
    // left out because that write changed them.
    EXPECT_EQ(p.left(19311), before.left(19311));
}

TEST(PatternGenerator, ReproducesTheCommittedRows) {
    // Opened without text mode, so line ends are compared as they stand in the file.
    QFile f(QStringLiteral(NUMARIS_SOURCE_DIR "/src/systems/pattern_rows.cpp"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const QByteArray committed = f.readAll();
    const std::string generated = patterngen::generateSource();
    EXPECT_TRUE(committed == QByteArray::fromStdString(generated))
        << "run gen_patterns > src/systems/pattern_rows.cpp";
}
