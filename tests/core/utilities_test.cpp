/*
 * Pins the small core helpers to exact results: minimum and maximum, binomial coefficients, array
 * inserts, removals and searches, sorts with a parallel array, and text operations. All but the
 * last two tests call a helper on local data and compare the outcome, so a change outside the
 * intended range shows too. The sorting tests follow equal keys through the parallel array,
 * because the order of ties is part of the expected result. The last two tests build a
 * TestPlatform first and read the effect from its recorded beeps and windows.
 */
#include "core/utilities.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <random>
#include <vector>

#include "core/state.h"
#include "shell/headline.h"
#include "support/test_platform.h"

using namespace numaris;
using core::CalcCombinations;
using core::CalcCombinationsLong;

namespace {

// Compares by key only, so that a tie shows which argument came back.
struct Tagged {
    int key;
    char tag;
    bool operator<(const Tagged& o) const { return key < o.key; }
    bool operator>(const Tagged& o) const { return key > o.key; }
};

}  // namespace

TEST(Utilities, MinMaxReturnTheSecondArgumentOnATie) {
    // Both keys are 3, so neither operator puts one before the other and the tag tells which
    // argument came back. std::min and std::max return the first argument on a tie, so they cannot
    // replace these functions.
    EXPECT_EQ(core::MinValue(Tagged{3, 'a'}, Tagged{3, 'b'}).tag, 'b');
    EXPECT_EQ(core::MaxValue(Tagged{3, 'a'}, Tagged{3, 'b'}).tag, 'b');
    EXPECT_EQ(core::MinValue(2, 5), 2);
    EXPECT_EQ(core::MaxValue(2, 5), 5);
    QString a = QStringLiteral("x"), b = QStringLiteral("y");
    core::SwapValues(a, b);
    EXPECT_EQ(a, QStringLiteral("y"));
    EXPECT_EQ(b, QStringLiteral("x"));
}

TEST(Utilities, BinomialCoefficients) {
    struct Case {
        int16_t n, k;
        int64_t expected;
    };
    // Besides ordinary values the table fixes the edges: k above n gives 0, as in C(6, 7), while k
    // of 0 or below gives 1, as in C(5, -1). The results fit in 32 bits, so one expected value
    // serves both functions.
    const Case cases[] = {{49, 6, 13983816}, {6, 7, 0},        {5, 0, 1},         {7, 6, 7},
                          {7, 7, 1},         {45, 6, 8145060}, {38, 7, 12620256}, {10, 3, 120},
                          {14, 6, 3003},     {5, -1, 1},       {-3, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "C(" << c.n << ", " << c.k << ")");
        EXPECT_EQ(CalcCombinations(c.n, c.k), c.expected);
        EXPECT_EQ(CalcCombinationsLong(c.n, c.k), c.expected);
    }
    // Rows of 6 out of 49 that hold two given numbers: C(47, 4).
    EXPECT_EQ(core::CalcSubCombinations(49, 2, 6), int64_t(178365));
}

TEST(Utilities, BinomialCoefficientsAreExactUpTo49) {
    // The middle of the larger triangles, where a product in floating point drifts off the integer.
    EXPECT_EQ(CalcCombinations(49, 24), int64_t(63205303218876));
    // Choosing 25 of 49 leaves out 24, so this must equal the value above; the two calls check
    // both sides of the symmetry.
    EXPECT_EQ(CalcCombinations(49, 25), int64_t(63205303218876));
    EXPECT_EQ(CalcCombinations(44, 22), int64_t(2104098963720));
    EXPECT_EQ(CalcCombinations(48, 24), int64_t(32247603683100));
    // One number is given, so 24 more come from the remaining 48: n and k both drop by the count
    // of given numbers.
    EXPECT_EQ(core::CalcSubCombinations(49, 1, 25), int64_t(32247603683100));  // C(48, 24)
    // Every entry against Pascal's triangle, built by additions only.
    std::array<std::array<int64_t, 50>, 50> pascal{};
    // Rows must be built in ascending order, since an inner entry adds two entries of the row
    // before it. In row 0 both edge assignments hit the same cell.
    for (int n = 0; n <= 49; ++n) {
        pascal[n][0] = pascal[n][n] = 1;
        for (int k = 1; k < n; ++k) pascal[n][k] = pascal[n - 1][k - 1] + pascal[n - 1][k];
    }
    for (int16_t n = 0; n <= 49; ++n) {
        for (int16_t k = 0; k <= n; ++k) {
            const int64_t want = pascal[n][k];
            ASSERT_EQ(CalcCombinations(n, k), want) << "C(" << n << ", " << k << ")";
            // The Long variant stops at 2,147,483,647, so larger entries are cut to that before
            // comparing: C(34, 17) = 2,333,606,220 becomes 2,147,483,647, while C(33, 16) stays as
            // it is.
            const int64_t wantLong = std::min<int64_t>(want, std::numeric_limits<int32_t>::max());
            ASSERT_EQ(CalcCombinationsLong(n, k), wantLong) << "C(" << n << ", " << k << ")";
        }
    }
}

TEST(Utilities, BinomialCoefficientsBeyondTheRangeSaturate) {
    // C(1000, 500) has 300 digits, so it passes the 64-bit limit as well; both functions must
    // return their own maximum and not a wrapped product.
    EXPECT_EQ(CalcCombinationsLong(1000, 500), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(CalcCombinations(1000, 500), std::numeric_limits<int64_t>::max());
    // Still exact just below the Long limit: C(34, 17) = 2,333,606,220 is above it, C(33, 16) is not.
    EXPECT_EQ(CalcCombinationsLong(33, 16), 1166803110);
    EXPECT_EQ(CalcCombinationsLong(34, 17), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(CalcCombinations(34, 17), int64_t(2333606220));
}

TEST(Utilities, InsertRemoveAndFind) {
    std::array<int16_t, 6> a{0, 10, 20, 30, 40, 50};
    // Arguments are the position, the value and the last index r. Entries 2 to 4 move up one
    // place, 15 takes index 2, and the 50 at r drops out.
    core::InsertIntAt(a, 2, 15, 5);
    EXPECT_EQ(a, (std::array<int16_t, 6>{0, 10, 15, 20, 30, 40}));
    core::InsertIntAt(a, 5, 99, 5);  // p = r: only the value at r changes
    EXPECT_EQ(a, (std::array<int16_t, 6>{0, 10, 15, 20, 30, 99}));
    // Entries 3 to 5 move down over the 15, and the freed place at the last index is filled with
    // 0.
    core::RemoveIntAt(a, 2, 5);
    EXPECT_EQ(a, (std::array<int16_t, 6>{0, 10, 20, 30, 99, 0}));
    // Bounds outside the array change nothing.
    core::InsertIntAt(a, 7, 1, 9);
    // The position 1 is valid, but the last index 6 is one past the end of six elements, which is
    // enough to refuse the whole call.
    core::RemoveIntAt(a, 1, 6);
    EXPECT_EQ(a, (std::array<int16_t, 6>{0, 10, 20, 30, 99, 0}));

    const std::vector<int32_t> v{0, 5, 8, 8, 3, 12};
    // Relations 0, 2, 3 and 4 act as equal, at least, greater and less, and the first match from
    // the start index wins: at least 8 gives index 2, greater than 8 gives index 5. An unknown
    // relation such as 5 or -1 gives -1.
    struct Case {
        int16_t relation;
        int32_t value;
        int32_t expected;
    };
    const Case cases[] = {{0, 8, 2}, {0, 7, -1}, {1, 4, 4},  {2, 8, 2},  {3, 8, 5},
                          {4, 5, 4}, {4, 3, -1}, {5, 8, -1}, {-1, 8, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "relation " << c.relation << " value " << c.value);
        // The search starts at index 1, so the 0 at index 0 must not count: less than 3 gives -1
        // although v[0] would match.
        EXPECT_EQ(core::FindIntIndex(v, 1, 5, c.relation, c.value), c.expected);
    }
    EXPECT_EQ(core::FindIntIndex(v, 3, 9, 3, 100), -1);  // a last index past the end stops at the end
}

TEST(Utilities, QuicksortTieOrderWithParallelArray) {
    // Worked through the steps by hand: pivot a(3) = 3; exchanges (1,5), (3,4); then 1..3 with pivot
    // a(2) = 1, 2..3 with pivot a(2) (2.5 rounds to 2), 4..5 with pivot a(4) (4.5 rounds to 4).
    std::array<int16_t, 6> a{0, 3, 1, 3, 2, 3};
    // Starting as its own index list, p shows afterwards where an entry came from. Index 0 lies
    // outside the sorted range and must stay put in both arrays.
    std::array<int16_t, 6> p{0, 1, 2, 3, 4, 5};
    core::SortIntArray(a, 1, 5, false, true, p);
    EXPECT_EQ(a, (std::array<int16_t, 6>{0, 1, 2, 3, 3, 3}));
    // Equal keys are exchanged too: the last step swaps the 3s at indices 4 and 5, which turns 3,
    // 1 into 1, 3. A stable sort would leave 1, 3, 5 for the three 3s, so it fails here.
    EXPECT_EQ(p, (std::array<int16_t, 6>{0, 2, 4, 5, 1, 3}));

    // Descending over a 0-based range: the two 2s come out in reversed order.
    std::array<int32_t, 4> l{2, 5, 2, 7};
    std::array<int16_t, 4> q{10, 11, 12, 13};
    // The middle 1.5 rounds to 2, so the pivot is 2; exchanging indices 0 and 3 already gives 7,
    // 5, 2, 2 and carries 10 behind 12.
    core::SortLongArray(l, 0, 3, true, true, q);
    EXPECT_EQ(l, (std::array<int32_t, 4>{7, 5, 2, 2}));
    EXPECT_EQ(q, (std::array<int16_t, 4>{13, 11, 12, 10}));

    // Without the move flag the parallel array stays as it was.
    std::array<int16_t, 4> b{0, 9, 8, 7};
    std::array<int16_t, 4> untouched{0, 1, 2, 3};
    core::SortIntArray(b, 1, 3, false, false, untouched);
    EXPECT_EQ(b, (std::array<int16_t, 4>{0, 7, 8, 9}));
    EXPECT_EQ(untouched, (std::array<int16_t, 4>{0, 1, 2, 3}));
}

TEST(Utilities, SortsOfNoOrOneElementOrBadBoundsChangeNothing) {
    // The values stand in descending order, so an ascending sort of two or more of them would show
    // at once.
    std::array<int16_t, 4> a{4, 3, 2, 1};
    std::array<int16_t, 4> p{0, 1, 2, 3};
    core::SortIntArray(a, 2, 2, false, true, p);  // single element
    core::SortIntArray(a, 3, 1, false, true, p);  // first > last
    core::SortIntArray(a, 0, 4, false, true, p);  // last past the end
    core::SortIntArray(a, -1, 2, false, true, p);
    // The last index 3 does not fit a parallel span of two entries, so the sort must be refused
    // before the first exchange, not halfway through.
    core::SortIntArray(a, 0, 3, false, true, std::span<int16_t>(p).first(2));  // parallel too short
    EXPECT_EQ(a, (std::array<int16_t, 4>{4, 3, 2, 1}));
    EXPECT_EQ(p, (std::array<int16_t, 4>{0, 1, 2, 3}));
    std::vector<QString> empty;
    core::SortTextArray(empty, 0, -1, false, false);
    EXPECT_TRUE(empty.empty());
}

TEST(Utilities, SortedRangesKeepTheirParallelEntries) {
    // The fixed seed gives the same 300 arrays in each run, so a failing round can be repeated.
    std::mt19937 gen(7);
    for (int round = 0; round < 300; ++round) {
        const int n = 1 + static_cast<int>(gen() % 40);
        std::vector<int16_t> a(static_cast<size_t>(n)), p(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            a[static_cast<size_t>(i)] = static_cast<int16_t>(gen() % 6);  // many ties
            p[static_cast<size_t>(i)] = static_cast<int16_t>(i);
        }
        // The copy must be taken before the sort, because the check below looks up the old values
        // through p.
        const std::vector<int16_t> original = a;
        const bool descending = round % 2 == 1;
        core::SortIntArray(a, 0, n - 1, descending, true, p);
        for (int i = 0; i < n; ++i) {
            // p[i] names the old position of the entry now at i, so this holds for whatever order
            // ties end in, provided both arrays were exchanged together.
            EXPECT_EQ(a[static_cast<size_t>(i)], original[static_cast<size_t>(p[static_cast<size_t>(i)])]);
            if (i > 0) {
                if (descending)
                    EXPECT_GE(a[static_cast<size_t>(i - 1)], a[static_cast<size_t>(i)]);
                else
                    EXPECT_LE(a[static_cast<size_t>(i - 1)], a[static_cast<size_t>(i)]);
            }
        }
    }
}

TEST(Utilities, TextsSortByTheirWindowsCharacterCodes) {
    // cp1252: "Z" 90 < "a" 97 < "€" 128 < "ÿ" 255 (in Unicode "€" would come last).
    std::vector<QString> t{QStringLiteral("ÿ"), QStringLiteral("€"), QStringLiteral("a"), QStringLiteral("Z"),
                           QStringLiteral("ab")};
    // "a" comes before "ab" because a text that is the beginning of another sorts first.
    core::SortTextArray(t, 0, 4, false, false);
    EXPECT_EQ(t, (std::vector<QString>{QStringLiteral("Z"), QStringLiteral("a"), QStringLiteral("ab"),
                                       QStringLiteral("€"), QStringLiteral("ÿ")}));
}

TEST(Utilities, TextOperations) {
    // Surrounding blanks go before the zeros are added. A text that is too long keeps its last
    // characters, so "12345" at width 3 gives "345".
    EXPECT_EQ(core::ZeroPad(QStringLiteral(" 7 "), 3), QStringLiteral("007"));
    EXPECT_EQ(core::ZeroPad(QStringLiteral("12345"), 3), QStringLiteral("345"));
    EXPECT_EQ(core::ZeroPad(QStringLiteral("123"), 3), QStringLiteral("123"));
    EXPECT_EQ(core::ZeroPad(QString(), 2), QStringLiteral("00"));

    struct Replace {
        QString search, replacement, target, expected;
    };
    // The scan goes on behind the inserted text: "a" to "aa" ends after one pass, and "aaaa"
    // becomes "aa", not "a". An empty search text changes nothing.
    const Replace replaces[] = {
        {QStringLiteral("a"), QStringLiteral("aa"), QStringLiteral("aXa"), QStringLiteral("aaXaa")},
        {QStringLiteral("ab"), QString(), QStringLiteral("abcab"), QStringLiteral("c")},
        {QString(), QStringLiteral("x"), QStringLiteral("abc"), QStringLiteral("abc")},
        {QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("aA"),
         QStringLiteral("ab")},  // case-sensitive
        {QStringLiteral("aa"), QStringLiteral("a"), QStringLiteral("aaaa"), QStringLiteral("aa")},
    };
    for (const Replace& r : replaces) {
        QString t = r.target;
        core::ReplaceText(r.search, r.replacement, t);
        EXPECT_EQ(t, r.expected) << qPrintable(r.target);
    }

    QString text = QStringLiteral("1.2x3");
    int16_t changed = 0;
    // Digits and the listed characters stay, so only the x goes, and the flag becomes -1. With an
    // empty list, as below, no filtering takes place.
    core::RemoveInvalidChars(text, QStringLiteral(".,"), changed);
    EXPECT_EQ(text, QStringLiteral("1.23"));
    EXPECT_EQ(changed, -1);
    text = QStringLiteral("1.2x3");
    changed = 0;
    core::RemoveInvalidChars(text, QString(), changed);
    EXPECT_EQ(text, QStringLiteral("1.2x3"));
    EXPECT_EQ(changed, 0);
    changed = 5;  // left as it was when nothing is removed
    core::RemoveInvalidChars(text, QStringLiteral(".x"), changed);
    EXPECT_EQ(changed, 5);

    struct Path {
        QString in, out;
    };
    // Trailing blanks are dropped before a backslash is added, but a path whose last character
    // before the blanks is a backslash comes back unchanged, blank included.
    const Path paths[] = {{QStringLiteral("C:\\LOTTO"), QStringLiteral("C:\\LOTTO\\")},
                          {QStringLiteral("C:\\LOTTO  "), QStringLiteral("C:\\LOTTO\\")},
                          {QStringLiteral("C:\\LOTTO\\"), QStringLiteral("C:\\LOTTO\\")},
                          {QStringLiteral("C:\\LOTTO\\ "), QStringLiteral("C:\\LOTTO\\ ")},
                          {QString(), QStringLiteral("\\")}};
    for (const Path& p : paths) {
        QString t = p.in;
        core::AddBackslash(t);
        EXPECT_EQ(t, p.out) << qPrintable(p.in);
    }

    QString marked = QStringLiteral("/EX Test /EX");
    QString found = QStringLiteral("none");
    // Both occurrences of the marker are cut out and the blanks around "Test" stay. When the
    // marker is absent, the output argument keeps its old value.
    core::ExtractMarker(marked, QStringLiteral("/EX"), found);
    EXPECT_EQ(marked, QStringLiteral(" Test "));
    EXPECT_EQ(found, QStringLiteral("/EX"));
    found = QStringLiteral("none");
    core::ExtractMarker(marked, QStringLiteral("/NS"), found);
    EXPECT_EQ(found, QStringLiteral("none"));

    EXPECT_EQ(core::TextBeforeNul(QStringLiteral("abc") + QChar(0) + QStringLiteral("def")),
              QStringLiteral("abc"));
    EXPECT_EQ(core::TextBeforeNul(QStringLiteral("abc")), QStringLiteral("abc"));
}

TEST(Utilities, BeepFollowsTheOption) {
    test::TestPlatform tp;
    core::state().BeepOn = true;
    // Two calls with the option on and then off must leave a count of 1, which proves both
    // branches.
    core::BeepIfEnabled();
    core::state().BeepOn = false;
    core::BeepIfEnabled();
    EXPECT_EQ(tp.beeper().count(), 1);
}

TEST(Utilities, BringWindowToFrontOnlyWhenItExists) {
    test::TestPlatform tp;
    tp.processes().addWindow(QStringLiteral("VERTEILG.TXT - Editor"));
    // A title that matches no window is passed over without a request, so the list below holds
    // just the second title.
    core::BringWindowToFront(QStringLiteral("Nicht da"));
    core::BringWindowToFront(QStringLiteral("VERTEILG.TXT - Editor"));
    EXPECT_EQ(tp.processes().broughtToFront(), QStringList{QStringLiteral("VERTEILG.TXT - Editor")});
    shell::ResetHeadLine();  // no output window yet: nothing to do, and nothing asked
}
