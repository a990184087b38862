/*
 * Checks the row generator NextCombination and the size dialog CheckKombiParams, mostly through
 * the shared state that they read and write. start() stores the row width, bank numbers, step
 * width and start request; each generator call then leaves a row in CurrentRow, and walk()
 * collects these until CombinationsDone is set. rankOf() turns a row back into its position in the
 * full system, so stepped sequences can be checked by number. The dialog tests script the answers
 * on the TestPlatform before the call and afterwards compare texts, sizes and flags.
 */
#include "systems/combinations.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "core/utilities.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "tickets/service_state.h"
#include "tickets/state.h"

using namespace numaris;
using Row = std::vector<int>;

namespace {

// Starts a sequence of k out of n with these bank numbers and step width.
void start(int16_t k, const std::vector<int16_t>& banks = {}, int64_t step = 1) {
    core::state().RowWidth = k;
    core::state().BankNumberCount = int16_t(banks.size());
    auto& s = systems::state();
    for (size_t i = 0; i < banks.size(); ++i) s.BankNumbers[i + 1] = banks[i];
    shell::state().StepWidth = step;
    // This is just a request, which the first NextCombination call acts on and clears.
    // CombinationsDone is not reset here, so it can still be true from an earlier sequence until
    // that call.
    s.CombinationStart = true;
}

Row current(int16_t k) {
    const auto& row = core::state().CurrentRow;
    return Row(row.begin() + 1, row.begin() + 1 + k);
}

// Every combination the sequence returns, until CombinationsDone (at most `limit` calls).
std::vector<Row> walk(int16_t n, int16_t k, size_t limit = 100000) {
    std::vector<Row> out;
    // The call that sets CombinationsDone still delivers the last row, so the row is stored before
    // the flag is tested. Testing first would lose that row. The limit stops a sequence that does
    // not end.
    do {
        systems::NextCombination(n);
        out.push_back(current(k));
    } while (!systems::state().CombinationsDone && out.size() < limit);
    return out;
}

// 1-based lexicographic rank of an ascending k-subset of 1..n.
int64_t rankOf(std::vector<int> c, int n) {
    // Bank numbers stand in front regardless of size, as in {3, 1, 2}, so the copy is sorted
    // before ranking.
    std::sort(c.begin(), c.end());
    const int k = int(c.size());
    int64_t rank = 1;
    int prev = 0;
    for (int i = 0; i < k; ++i) {
        // A smaller value v at this place accounts for the subsets that begin with it: k-i-1 more
        // numbers out of the n-v above v. For {2, 3, 4} out of 5, v = 1 adds C(4,2) = 6 and the
        // later places add nothing, so the rank is 7.
        for (int v = prev + 1; v < c[size_t(i)]; ++v)
            rank += core::CalcCombinationsLong(int16_t(n - v), int16_t(k - i - 1));
        prev = c[size_t(i)];
    }
    return rank;
}

platform::Reply okWith(int value) {
    platform::Reply r;
    r.accepted = true;
    r.value = value;
    return r;
}

}  // namespace

TEST(NextCombination, SixOutOfSeven) {
    test::TestPlatform tp;
    start(6);
    const std::vector<Row> rows = walk(7, 6);
    const std::vector<Row> expected{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 6, 7},
                                    {1, 2, 3, 5, 6, 7}, {1, 2, 4, 5, 6, 7}, {1, 3, 4, 5, 6, 7},
                                    {2, 3, 4, 5, 6, 7}};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(systems::state().CombinationCounter, 7);
    EXPECT_FALSE(systems::state().CombinationStart);
    // Further calls keep the last row.
    systems::NextCombination(7);
    EXPECT_EQ(current(6), expected.back());
}

TEST(NextCombination, BankNumberStandsFirst) {
    test::TestPlatform tp;
    start(3, {3});
    // The 3 keeps the first place and is left out of the rest, so the free places run through the
    // C(5,2) = 10 pairs of {1, 2, 4, 5, 6}.
    const std::vector<Row> expected{{3, 1, 2}, {3, 1, 4}, {3, 1, 5}, {3, 1, 6}, {3, 2, 4},
                                    {3, 2, 5}, {3, 2, 6}, {3, 4, 5}, {3, 4, 6}, {3, 5, 6}};
    EXPECT_EQ(walk(6, 3), expected);
}

TEST(NextCombination, StepWidthReturnsEveryMthRowAndEndsWithTheLast) {
    test::TestPlatform tp;
    start(6, {}, 1000000);
    const std::vector<Row> rows = walk(49, 6);
    ASSERT_EQ(rows.size(), 15u);  // the first, 13 millionths, the last
    EXPECT_EQ(rankOf(rows.front(), 49), 1);
    // Steps count from the start of the system: the second row returned is number 1000000, not
    // 1000001. The last row, number 13983816, is no multiple and is checked separately.
    for (size_t i = 1; i + 1 < rows.size(); ++i) EXPECT_EQ(rankOf(rows[i], 49), int64_t(i) * 1000000);
    EXPECT_EQ(rows.back(), (Row{44, 45, 46, 47, 48, 49}));
}

TEST(NextCombination, BankNumbersNeverRepeatInARow) {
    struct Case {
        int16_t n, k;
        std::vector<int16_t> banks;
        int64_t step;
        Row last;
    };
    const Case cases[] = {
        {20, 6, {20}, 1, {20, 15, 16, 17, 18, 19}},
        {49, 6, {49}, 100000, {49, 44, 45, 46, 47, 48}},  // the last row no longer repeats 49
        {49, 6, {48, 49}, 9999, {48, 49, 44, 45, 46, 47}},
        {12, 6, {1, 12}, 7, {1, 12, 8, 9, 10, 11}},
        {12, 6, {7}, 50, {7, 8, 9, 10, 11, 12}},
        {10, 4, {2, 5, 9}, 2, {2, 5, 9, 10}},
        {6, 3, {3}, 4, {3, 5, 6}},
        {7, 7, {1, 2}, 3, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.k << " aus " << c.n << ", " << c.banks.size() << " bank numbers, step " << c.step);
        test::TestPlatform tp;
        start(c.k, c.banks, c.step);
        const std::vector<Row> rows = walk(c.n, c.k, 2000000);
        const size_t b = c.banks.size();
        std::set<Row> seen;
        int64_t lastRank = 0;
        for (const Row& r : rows) {
            for (size_t i = 0; i < b; ++i) ASSERT_EQ(r[i], c.banks[i]);
            ASSERT_EQ(std::set<int>(r.begin(), r.end()).size(), r.size()) << "a number twice";
            // Starts at the second free number, because a bank number may be larger than the free
            // number after it, as in {20, 15, 16, 17, 18, 19}.
            for (size_t i = b + 1; i < r.size(); ++i) ASSERT_LT(r[i - 1], r[i]);
            for (int v : r) ASSERT_TRUE(v >= 1 && v <= c.n);
            ASSERT_TRUE(seen.insert(r).second) << "a row twice";
            // The rank covers the sorted row including its bank numbers. Adding the same numbers
            // to two rows does not change which comes first, so the ranks must still rise, though
            // with gaps.
            const int64_t rank = rankOf(r, c.n);
            ASSERT_GT(rank, lastRank);
            lastRank = rank;
        }
        EXPECT_EQ(rows.back(), c.last);
        const int64_t all = core::CalcCombinationsLong(int16_t(c.n - b), int16_t(c.k - b));
        // The first row, every step-th, and the last.
        const int64_t returned = all == 1 ? 1 : c.step == 1 ? all : (all - 1) / c.step + 2;
        EXPECT_EQ(int64_t(rows.size()), returned);
    }
}

TEST(NextCombination, ImpossibleSequencesEndAtOnce) {
    struct Case {
        const char* what;
        int16_t n, k;
        std::vector<int16_t> banks;
        int64_t step;
    };
    const Case cases[] = {
        {"k above n", 5, 6, {}, 1},
        {"n above 49", 50, 6, {}, 1},
        {"n of zero", 0, 6, {}, 1},
        {"no numbers per row", 49, 0, {}, 1},
        {"negative row width", 49, -3, {}, 1},
        {"step width 0", 49, 6, {}, 0},
        {"negative step width", 49, 6, {}, -5},
        {"bank number above n", 10, 6, {11}, 1},
        {"bank number 0", 10, 6, {0}, 1},
        {"bank number twice", 10, 6, {4, 4}, 1},
        {"more bank numbers than positions", 10, 2, {1, 2, 3}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestPlatform tp;
        start(c.k, c.banks, c.step);
        // Taken after start(), which does not write the row, so a refused sequence must leave
        // CurrentRow as it was through both calls.
        const auto before = core::state().CurrentRow;
        systems::NextCombination(c.n);
        EXPECT_TRUE(systems::state().CombinationsDone);
        EXPECT_FALSE(systems::state().CombinationStart);
        systems::NextCombination(c.n);
        EXPECT_TRUE(systems::state().CombinationsDone);
        EXPECT_EQ(core::state().CurrentRow, before);
    }
    // A negative bank count.
    test::TestPlatform tp;
    start(6);
    core::state().BankNumberCount = -2;
    systems::NextCombination(49);
    EXPECT_TRUE(systems::state().CombinationsDone);
}

TEST(NextCombination, CallerEndsTheSequence) {
    test::TestPlatform tp;
    start(6);
    systems::NextCombination(49);
    systems::NextCombination(49);
    // Step width 1: the call still steps once and ends there.
    systems::state().CombinationsDone = true;
    systems::NextCombination(49);
    EXPECT_EQ(current(6), (Row{1, 2, 3, 4, 5, 8}));
    EXPECT_TRUE(systems::state().CombinationsDone);
    // A stepped sequence ends with the full system's last row, with and without bank numbers.
    for (const std::vector<int16_t>& banks : {std::vector<int16_t>{}, std::vector<int16_t>{49}}) {
        start(6, banks, 13983);
        systems::NextCombination(49);
        systems::NextCombination(49);
        // The two calls so far returned rows 1 and 13983. With the flag set by the caller, the
        // third goes to the closing row instead of row 27966.
        systems::state().CombinationsDone = true;
        systems::NextCombination(49);
        EXPECT_EQ(current(6), banks.empty() ? (Row{44, 45, 46, 47, 48, 49}) : (Row{49, 44, 45, 46, 47, 48}));
        EXPECT_TRUE(systems::state().CombinationsDone);
    }
    // A new start begins again.
    start(6);
    // CombinationsDone is still true from the loop, and 49 was the last bank number stored. This
    // call clears the flag, and the bank count of 0 keeps 49 from standing first.
    systems::NextCombination(49);
    EXPECT_EQ(current(6), (Row{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(systems::state().CombinationsDone);
}

TEST(NextCombination, BreakRequestDuringALongStep) {
    test::TestPlatform tp;
    auto& c = core::state();
    start(6, {}, 1000000);
    systems::NextCombination(49);

    // "&Nein": the step goes on to the next returned row; both flags are cleared.
    c.BreakFlag = -1;
    tp.interaction().expectMessage(QString(), QStringLiteral("Bearbeitung abbrechen?"), 1);
    systems::NextCombination(49);
    EXPECT_EQ(c.ContinueFlag, -1);
    EXPECT_EQ(c.BreakFlag, 0);
    EXPECT_EQ(rankOf(current(6), 49), 1000000);

    // "&Ja": the call returns at the next check with ContinueFlag 0.
    c.AbortRequested = -1;
    tp.interaction().expectMessage(QString(), QStringLiteral("Bearbeitung abbrechen?"), 0);
    systems::NextCombination(49);
    // One question for each interrupted call: the request is cleared once answered, so later
    // checks within the same long step do not ask again.
    EXPECT_EQ(tp.interaction().asked().size(), 2u);
    EXPECT_EQ(c.ContinueFlag, 0);
    EXPECT_EQ(c.AbortRequested, 0);
    EXPECT_EQ(systems::state().CombinationCounter, 1000100);
    EXPECT_FALSE(systems::state().CombinationsDone);

    // Without a break request a ContinueFlag of 0 does not stop the step.
    c.ContinueFlag = 0;
    systems::NextCombination(49);
    // The step resumes at 1000100 and ends at 2000000, not 2000100, because the target is a
    // multiple of the step width wherever the break fell.
    EXPECT_EQ(rankOf(current(6), 49), 2000000);
}

TEST(CombinationSize, RefusedAtTheThresholdThenAccepted) {
    test::TestPlatform tp;
    core::state().FrequentCombinationsMode = true;
    generation::serviceState().ExcludeDrawnRows = true;
    core::state().CompareThreshold = 3;
    tickets::state().ParFilePath = QStringLiteral("LO6AUS49.PAR");
    core::state().CommandGroup = 5000;
    std::vector<bool> hypothetical;
    std::vector<int> shown;
    // Builds the handler for one dialog, which records the opening value and the current mode
    // before it answers. size is captured by value because the handler runs after answer() has
    // returned.
    auto answer = [&](int size) {
        return [&, size](const platform::Prompt& p) {
            shown.push_back(p.value.toInt());
            hypothetical.push_back(core::state().HypotheticalEvaluation);
            return okWith(size);
        };
    };
    // With both modes on, the size must stay below the threshold of 3. So 3 brings the message and
    // the dialog again, and 2 is accepted.
    tp.interaction()
        .expectDialog(QStringLiteral("CompareOptions"), answer(3))
        .expectMessage(QStringLiteral("HINWEIS"),
                       QStringLiteral("Die Kombinationszahl (3) muß kleiner als Ausschlußschwelle (3) sein!"),
                       0)
        .expectDialog(QStringLiteral("CompareOptions"), answer(2));
    QString size, title, file;
    systems::CheckKombiParams(size, title, file, true);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_EQ(core::state().NumbersPerGame, 2);
    EXPECT_EQ(core::state().CompareThreshold, 3);
    EXPECT_EQ(size, QStringLiteral("2"));
    EXPECT_EQ(title, QStringLiteral("2-er Kombinationen"));
    // The name is derived from ParFilePath: LO becomes AN, and PAR becomes the size with three
    // digits.
    EXPECT_EQ(file, QStringLiteral("AN6AUS49.002"));
    EXPECT_EQ(hypothetical, (std::vector<bool>{true, true}));
    // The dialog opens at 4 in hypothetical mode; the second time 4 is above the 3 numbers ("Keine").
    EXPECT_EQ(shown, (std::vector<int>{4, 0}));
    EXPECT_FALSE(core::state().HypotheticalEvaluation);
}

TEST(CombinationSize, SizeAtTheThresholdOutsideTheExclusionMode) {
    struct Case {
        bool frequent, exclude;
    };
    for (const Case& k : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        test::TestPlatform tp;
        core::state().FrequentCombinationsMode = k.frequent;
        generation::serviceState().ExcludeDrawnRows = k.exclude;
        core::state().CompareThreshold = 3;
        core::state().ThresholdOnlyOptions = true;
        tickets::state().ParFilePath = QStringLiteral("LO49PARS.GER");  // the week file
        tp.interaction().expectDialog(QStringLiteral("CompareOptions"), [](const platform::Prompt&) {
            // This check runs only if the dialog opens. The size 5 expected below comes from the
            // dialog's answer and so proves that it did.
            EXPECT_FALSE(core::state().HypotheticalEvaluation);  // only the threshold is offered
            return okWith(5);
        });
        QString size, title, file;
        systems::CheckKombiParams(size, title, file, true);
        EXPECT_EQ(size, QStringLiteral("5"));
        EXPECT_EQ(title, QStringLiteral("5-er Kombinationen"));
        // Here PAR stands inside the name, so 005 replaces it there while the S and the extension
        // stay.
        EXPECT_EQ(file, QStringLiteral("AN49005S.GER"));
    }
}

TEST(CombinationSize, CancelAndNoQuestion) {
    test::TestPlatform tp;
    core::state().NumbersPerGame = 6;
    core::state().CompareThreshold = 4;
    tickets::state().ParFilePath = QStringLiteral("LO49.PAR");
    tp.interaction().expectDialog(QStringLiteral("CompareOptions"),
                                  [](const platform::Prompt&) { return platform::Reply{}; });
    // The x makes it visible whether a cancelled call writes to its output text.
    QString size = QStringLiteral("x"), title, file;
    systems::CheckKombiParams(size, title, file, true);
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_EQ(core::state().NumbersPerGame, 6);
    EXPECT_EQ(core::state().CompareThreshold, 4);
    EXPECT_EQ(size, QStringLiteral("x"));

    // Without asking: the texts of the current size.
    core::state().ContinueFlag = -1;
    systems::CheckKombiParams(size, title, file, false);
    EXPECT_EQ(size, QStringLiteral("6"));
    EXPECT_EQ(title, QStringLiteral("6-er Kombinationen"));
    EXPECT_EQ(file, QStringLiteral("AN49.006"));
}
