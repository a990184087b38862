/*
 * Runs the ticket evaluation on small made-up tickets and checks the hits and class counts it
 * leaves behind. Results do not come back as return values: the engine writes them to the shared
 * draws and core states, and the tests read them there or through a snapshot. The usual order is
 * platform, era, prepare, then draw and rows, then evaluate, since the game has to be chosen
 * before its rows are prepared. The Glücksspirale, era switch and abort tests leave out parts of
 * that path and set the state fields themselves.
 */
#include "draws/ticket_evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

#include "core/state.h"
#include "draws/evaluation_setup.h"
#include "draws/state.h"
#include "draws/ticket_comparison.h"
#include "draws/win_classes.h"
#include "generation/state.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/play_form.h"
#include "systems/state.h"

using namespace numaris;
using test::Era;

namespace {

using Result = test::EvaluationResult;

// The evaluation returns nothing itself, so the snapshot has to be taken after the run; before it,
// the snapshot would show the previous result.
Result runEngine() {
    test::runEngineEvaluation();
    return test::evaluationSnapshot();
}

// Call it after enterEra and again whenever the game type changes, because the preparation also
// decides between normal rows and full-system classes.
void prepare() {
    test::prepareTicketRows();
}

// The class counts of the ticket for the current draw.
std::array<int32_t, 12> evaluate() {
    // Keeps the class counts alone; a test that needs the hits per row reads draws::serviceState()
    // after this call.
    return runEngine().classes;
}

}  // namespace

// Row 1 holds 1 to 5 and the Zusatzzahl 7, which is slot 7 of the counts. Row 2 holds 1, 2 and 7,
// which is too few hits for a class, so its Zusatzzahl is not marked either.
TEST(TicketEvaluation, FiveWithZusatzzahlAndTwoWithZusatzzahl) {
    test::TestPlatform tp;
    test::enterEra(Era::NewLotto);
    prepare();
    test::setDraw({1, 2, 3, 4, 5, 6}, 7);
    test::setRow(1, {1, 2, 3, 4, 5, 7});
    test::setRow(2, {1, 2, 7, 20, 21, 22});
    const auto counts = evaluate();
    const auto& e = draws::serviceState();
    // A negative hit count means hits plus Zusatzzahl: -5 is five drawn numbers and the 7. Code
    // that compares hits has to take the sign into account.
    EXPECT_EQ(e.RowHits[1], -5);
    EXPECT_EQ(e.RowHits[2], 2);
    EXPECT_EQ(counts[7], 1);
    // The sum over the slots shows that row 2 was not booked anywhere else.
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 1);
    EXPECT_EQ(e.RowWithZusatzzahl[1], -1);
    EXPECT_EQ(e.RowWithZusatzzahl[2], 0);
    // The hits in draw order, the Zusatzzahl negative.
    EXPECT_EQ(e.RowHitCount[1], 6);
    // The first index is the position of the hit, the second the row. The Zusatzzahl comes after
    // the five drawn hits, hence position 6 and a RowHitCount of 6 where RowHits has the size 5.
    EXPECT_EQ(e.RowHitNumbers[6][1], -7);
    EXPECT_EQ(e.RowHitNumbers[1][1], 1);
    EXPECT_EQ(e.TicketBestHits, -5);
    EXPECT_EQ(core::state().FilledGames[1], 1);
    EXPECT_EQ(core::state().FilledGames[2], 0);
}

TEST(TicketEvaluation, VewTieGoesToTheLaterPatternRow) {
    test::TestPlatform tp;
    test::enterEra(Era::NewLotto, 3, 1);  // VEW 12: 9 numbers, 12 rows of 6
    prepare();
    auto& y = systems::state();
    auto& c = core::state();
    ASSERT_EQ(c.NumbersPerTip, 9);
    // Two pattern rows only: positions 1-6 and 4-9 (the rightmost character is position 1).
    const QString saved = y.SystemPatterns;
    // Each pattern is nine characters long, read from the right: the first row plays 11 to 16, the
    // second 14 to 19, so both contain 14, 15 and 16.
    y.SystemPatterns = QStringLiteral("000111111") + QStringLiteral("111111000");
    y.PatternOffset = 1;
    y.PatternRowCount = 2;
    // Masks taken from the former patterns would no longer fit, so each change of SystemPatterns
    // is followed by this call, the restoring one at the end too.
    draws::InvalidatePatternMasks();
    // Row numbers 11..19 at positions 1..9; the draw hits positions 4, 5, 6 and the Zusatzzahl sits
    // at position 1 (first pattern row only).
    test::setRow(1, {11, 12, 13, 14, 15, 16, 17, 18, 19});
    test::setDraw({14, 15, 16, 30, 31, 32}, 11);
    evaluate();
    // Both pattern rows have 3 hits; the first has the Zusatzzahl (-3), the later one (3) wins.
    EXPECT_EQ(draws::serviceState().RowHits[1], 3);
    // The check above is an EXPECT, so even when it fails the test goes on to here and the
    // patterns are put back.
    y.SystemPatterns = saved;
    draws::InvalidatePatternMasks();
}

TEST(TicketEvaluation, EightNumberFullSystemWithFourHitsBooksTheLevel3Column) {
    test::TestPlatform tp;
    core::state().HypotheticalEvaluation = true;
    test::enterEra(Era::NewLotto, 2, 2);  // Vollsystem of 8 numbers
    prepare();
    test::setDraw({1, 2, 3, 4, 40, 41}, 42);
    test::setRow(1, {1, 2, 3, 4, 10, 11, 12, 13});
    const auto counts = evaluate();
    // C(4,4)C(4,2) = 6 rows with 4 hits, C(4,3)C(4,3) = 16 with 3 hits.
    EXPECT_EQ(counts[5], 6);
    EXPECT_EQ(counts[3], 16);
    // Eight numbers give C(8,6) = 28 rows. The other 6 have two hits and no class, so 6 + 16 = 22
    // remain; 42 is not on the ticket, so the Zusatzzahl plays no part.
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 22);
}

// A class compares as many end digits as its drawn number has. For ticket 4711123, class 2 sets 45
// against 23 and loses, class 3 sets 123 against 123 and wins, class 4 sets 5123 against 1123 and
// loses.
TEST(TicketEvaluation, GluecksspiraleByEndDigits) {
    test::TestPlatform tp;
    test::enterEra(Era::NewLotto);
    auto& c = core::state();
    c.GluecksspiraleGame = true;
    c.WinClassCount = 10;
    c.MinWinningHits = 1;
    auto& w = generation::serviceState().CurrentTicketWeek;
    std::fill(std::begin(w.Rows), std::end(w.Rows), ' ');
    // The ticket number is kept as plain characters among the spaces, without a closing zero,
    // hence exactly 7 bytes.
    std::memcpy(w.Rows, "4711123", 7);
    auto& d = draws::serviceState().CurrentDrawWeek;
    const int32_t drawn[9] = {9, 45, 123, 5123, 11111, 222222, 3333333, 1234567, 7654321};
    // The drawn numbers are stored from index 0 but the classes count from 1: the number of class
    // i is SpiralNumbers[i - 1].
    std::copy(std::begin(drawn), std::end(drawn), d.SpiralNumbers);
    auto counts = evaluate();
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(counts[size_t(i)], i == 3 ? 1 : 0) << "class " << i;
    EXPECT_TRUE(core::state().TicketAboveThreshold);
    // Class 1 is the last digit alone; a short drawn number is padded with zeros.
    d.SpiralNumbers[0] = 3;
    d.SpiralNumbers[1] = 3;
    counts = evaluate();
    EXPECT_EQ(counts[1], 1);
    // The drawn 3 counts as 03 in class 2. The ticket ends in 23, so it wins class 1 alone; with
    // 4711103 below it ends in 03 and class 2 matches.
    EXPECT_EQ(counts[2], 0);
    std::memcpy(w.Rows, "4711103", 7);
    counts = evaluate();
    EXPECT_EQ(counts[2], 1);
}

// The switch opens a new class at slot 4: slots 4 to 7 move up by one, slot 4 becomes 0 and slot 3
// keeps its value, so 11, 4, 5, 6, 7 turns into 11, 0, 4, 5, 6, 7.
TEST(TicketEvaluation, EraSwitchInsideARunShiftsTheCountsFirst) {
    test::TestPlatform tp;
    test::enterEra(Era::NewLotto);
    auto& c = core::state();
    auto& sh = shell::state();
    auto& e = draws::serviceState();
    c.RulesSwitchPending = true;
    core::state().AnalysisMode = true;
    sh.NewTableFlag = false;
    e.WeekClassWinCounts = {0, 0, 0, 11, 4, 5, 6, 7, 0, 0, 0};
    e.Run.ClassWinCounts = {0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0};
    int16_t kind = 0, rows = 0;
    core::state().ShowWins = false;
    draws::PrepareTicketRows(kind, rows, 1);
    EXPECT_EQ(e.WeekClassWinCounts, (std::array<int32_t, 11>{0, 0, 0, 11, 0, 4, 5, 6, 7, 0, 0}));
    // A shift of the run's counts would have left 0 in this slot.
    EXPECT_EQ(e.Run.ClassWinCounts[4], 1);  // not the run's
    EXPECT_FALSE(c.RulesSwitchPending);
    // A tip check shifts the run's counts; draw 2 does nothing.
    c.RulesSwitchPending = true;
    draws::PrepareTicketRows(kind, rows, 2);
    // The flag stays set after the call for draw 2, so the switch is still waiting when draw 1 is
    // prepared; the call for draw 1 clears it, which keeps the counts from moving twice.
    EXPECT_TRUE(c.RulesSwitchPending);
    core::state().TipCheckMode = true;
    draws::PrepareTicketRows(kind, rows, 1);
    EXPECT_EQ(e.Run.ClassWinCounts, (std::array<int32_t, 11>{0, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0}));
}

TEST(TicketEvaluation, AnIncompleteOrBadDrawWinsNothing) {
    test::TestPlatform tp;
    test::enterEra(Era::NewLotto);
    prepare();
    test::setRow(1, {1, 2, 3, 4, 5, 6});
    // Four of these draws share 1 to 5 with the row. Counted number by number they would give five
    // hits, so one bad number (out of range, repeated or negative) has to void the whole draw.
    const std::vector<std::vector<int>> draws = {{0, 0, 0, 0, 0, 0},
                                                 {1, 2, 3, 4, 5, 50},
                                                 {1, 2, 3, 4, 5, 5},
                                                 {1, 2, 3, 4, 5, -6},
                                                 {1, 2, 3, 4, 5, 99}};
    for (const auto& d : draws) {
        test::setDraw(d, 7);
        const auto counts = evaluate();
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 0);
        EXPECT_EQ(draws::serviceState().RowHits[1], 0);
    }
    // A row with a number outside the game's range has no class either.
    test::setDraw({1, 2, 3, 4, 5, 6}, 7);
    // The draw is valid now and 1 to 5 would hit, yet the 60 keeps the row out of the classes.
    test::setRow(1, {1, 2, 3, 4, 5, 60});
    const auto counts = evaluate();
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 0);
}

TEST(TicketEvaluation, CheckAbortReportsEachReason) {
    test::TestPlatform tp;
    auto& c = core::state();
    struct Case {
        const char* name;
        std::function<void()> set;
    } cases[] = {
        {"ContinueFlag cleared", [&] { c.ContinueFlag = 0; }},
        {"SkipNextEvent", [&] { c.SkipNextEvent = true; }},
        {"RedrawMode", [&] { c.RedrawMode = true; }},
        {"BreakFlag", [&] { c.BreakFlag = -1; }},
        {"AbortRequested", [&] { c.AbortRequested = -1; }},
    };
    EXPECT_FALSE(draws::CheckAbort());
    for (const Case& k : cases) {
        // ContinueFlag works the other way round from the other four: -1 means go on and 0 means
        // stop. Resetting the five before each case leaves one reason at a time.
        c.ContinueFlag = -1;
        c.SkipNextEvent = c.RedrawMode = false;
        c.BreakFlag = c.AbortRequested = 0;
        k.set();
        EXPECT_TRUE(draws::CheckAbort()) << k.name;
    }
}

TEST(TicketEvaluation, ANormalGameAfterKombiPlusRowsIsNoFullSystem) {
    test::TestPlatform tp;
    core::state().HypotheticalEvaluation = true;
    test::enterEra(Era::NewLotto, 4, 6);  // Kombi-Plus 11: rows of 7 numbers
    prepare();
    // Without the Kombi rows in place first, the check for a cleared full-system flag further down
    // would prove nothing.
    ASSERT_TRUE(draws::serviceState().KombiSystemRows);
    // The next ticket plays normal games; no new table starts.
    auto& c = core::state();
    c.GameType = 1;
    systems::SetSpielformSystem();
    // With no new table starting, the preparation itself has to drop what the Kombi-Plus ticket
    // left behind.
    shell::state().NewTableFlag = false;
    prepare();
    EXPECT_FALSE(draws::serviceState().FullSystemClasses);
    test::setDraw({1, 2, 3, 4, 5, 6}, 7);
    test::setRow(1, {1, 2, 3, 4, 10, 11});
    const auto counts = evaluate();
    // A normal row of six with four hits books slot 5 once; full-system classes would book several
    // rows for the same hits.
    EXPECT_EQ(counts[5], 1);
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 1);
}
