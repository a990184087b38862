// The formatting and layout services of the tip and result listings.
#include "printing/tip_formats.h"

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/packed.h"
#include "core/state.h"
#include "draws/state.h"
#include "printing/state.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "support/synthetic_listing.h"
#include "support/test_platform.h"

namespace numaris::test {
namespace {

using printing::gridLayout;

// Each TEST_F gets a new fixture object, so the platform below is built anew before a test body
// runs. The tests set the state fields their case depends on and take the others as they stand.
class TipFormats : public ::testing::Test {
  protected:
    TestPlatform tp;
};

TEST_F(TipFormats, QuotaKeepsTheThirdDecimalForTheRestOfTheListing) {
    // One listing: the state carries from row to row.
    struct Step {
        int64_t cents;  // in ten-thousandths below when raw is set
        int64_t raw;
        int32_t divisor;
        int16_t kind;
        bool factor;
        int16_t stakeFactor;
        const char* text;
    };
    // The order of the steps is part of the test. 0,125 with kind 4 is cut to 0,12 and the next
    // amount still has two decimals; the same 0,125 with kind 0 switches, so 12,50 then prints as
    // 12,500. The last step shows that kind 4 does not switch back, and that a divisor of 0 leaves
    // the amount undivided.
    const Step steps[] = {
        {1234567, 0, 1, 0, false, 1, "12.345,67 DM"},
        {-1234567, 0, 1, 0, false, 1, "12.345,67 DM"},  // the sign is dropped
        {1250, 0, 1, 0, true, 1, "12,50 DM"},           // factor 1 adds nothing
        {1250, 0, 1, 0, true, 2, "12,50 DM (x2)"},
        {5000, 0, 4, 0, false, 1, "12,50 DM"},  // divided
        {0, 1250, 1, 4, false, 1, "0,12 DM"},   // kind 4 cuts and does not switch
        {1250, 0, 1, 0, false, 1, "12,50 DM"},
        {0, 1250, 1, 0, false, 1, "0,125 DM"},  // from here on three decimals
        {1250, 0, 1, 0, false, 1, "12,500 DM"},
        {1250, 0, 0, 4, false, 1, "12,500 DM"},
    };
    for (const Step& s : steps) {
        // FormatQuota takes the factor of the "(x2)" suffix from the global state, not from its
        // arguments, so it has to be set before each call.
        core::state().StakeFactor = s.stakeFactor;
        QString text, number;
        // A raw of 0 means that the step uses cents. The third decimal needs raw: 1250
        // ten-thousandths are 0,125, which whole cents cannot express.
        const rt::Currency amount = s.raw ? rt::Currency::fromRaw(s.raw) : rt::Currency::fromCents(s.cents);
        printing::FormatQuota(amount, text, number, s.divisor, s.kind, s.factor);
        EXPECT_EQ(text, QString::fromUtf8(s.text)) << s.text;
        // The second output is checked as the leading part of the full text, before the unit and
        // the factor.
        EXPECT_TRUE(text.startsWith(number)) << qPrintable(number);
    }
}

TEST_F(TipFormats, GridRowsColumnsRemainderAndGap) {
    struct Case {
        const char* name;
        int16_t highest;
        bool lotto45, poland;
        int16_t columns, rows, remainder, gap;
    };
    // The remainder is the count of cells in a partial last row and the gap is what that row
    // lacks. 45 numbers in 6 columns fill 7 rows with 42, so row 8 has 3 cells and a gap of 3.
    // With no partial row, as for 49 in 7 columns, the remainder is 0 and the gap a full row of 7.
    const Case cases[] = {
        {"6 aus 49", 49, false, false, 7, 7, 0, 7},        {"45 Österreich", 45, true, false, 6, 8, 3, 3},
        {"Polen 49", 49, false, true, 9, 6, 4, 5},         {"Polen 42", 42, false, true, 9, 5, 6, 3},
        {"Auswahlwette 45", 45, false, false, 7, 7, 3, 4},
    };
    for (const Case& k : cases) {
        core::State& c = core::state();
        c.HighestNumber = k.highest;
        c.Lotto45Country = k.lotto45;
        c.PolandActive = k.poland;
        // Neither output can be -1 in the cases above, so a call that left them unwritten would
        // fail.
        int16_t remainder = -1, gap = -1;
        printing::CalcGridRows(false, 4, remainder, gap);
        EXPECT_EQ(gridLayout().GridColumns, k.columns) << k.name;
        EXPECT_EQ(gridLayout().GridRows, k.rows) << k.name;
        EXPECT_EQ(remainder, k.remainder) << k.name;
        EXPECT_EQ(gap, k.gap) << k.name;
    }
    // The linear layout: one row per game, the remainder and gap untouched.
    int16_t remainder = 9, gap = 9;
    // The highest number is still 45 from the last case of the loop, which is why 45 columns are
    // expected: one for each number, with the 5 games as the rows.
    printing::CalcGridRows(true, 5, remainder, gap);
    EXPECT_EQ(gridLayout().GridRows, 5);
    EXPECT_EQ(gridLayout().GridColumns, 45);
    EXPECT_EQ(remainder, 9);
    EXPECT_EQ(gap, 9);
}

TEST_F(TipFormats, GameLettersAndTheDrawWord) {
    EXPECT_EQ(printing::GameLetter(1, false), QStringLiteral("A"));
    EXPECT_EQ(printing::GameLetter(2, false), QStringLiteral("B"));
    EXPECT_EQ(printing::GameLetter(2, true), QStringLiteral("Ziehung B"));
    // The country flag changes the word before the letter but not the letter itself.
    core::state().AustriaActive = true;
    EXPECT_EQ(printing::GameLetter(2, true), QStringLiteral("Runde B"));
}

TEST_F(TipFormats, WinExpectationStaysAboveOnePercent) {
    auto& a = statistics::analysisState();
    a.MinRankSum = 21;
    a.MaxRankSum = 279;
    a.MinRankSumZz = 28;
    a.MaxRankSumZz = 322;
    std::array<int16_t, 8> row{0, 1, 2, 3, 4, 5, 6, 0};
    // Without a preferred order every number counts -1: far below the least sum, still a share.
    const double v = printing::WinExpectationValue(row.data(), int(row.size()));
    EXPECT_GE(v, 0.01);
    EXPECT_LE(v, 1.0);
    // Equal limits leave a span of 0 to measure the sum against. The result must then be exactly
    // the lower bound of 0.01, not a quotient by zero.
    a.MinRankSum = a.MaxRankSum = 0;
    EXPECT_DOUBLE_EQ(printing::WinExpectationValue(row.data(), int(row.size())), 0.01);
}

TEST_F(TipFormats, RowTextsOfHitsAndOfPlainRows) {
    core::State& c = core::state();
    auto& d = draws::serviceState();
    core::state().DrawEvaluationMode = true;
    c.DrawnNumberCount = 7;
    // The stored sign is no part of the printed number: -44 comes out as 44, set off by one more
    // blank than the hits before it.
    const int16_t hits6z[] = {3, 9, 17, 25, 33, 41, -44};
    // The first index is the position in the row, counted from 1, and the second is the row.
    // Swapping them would spread one row's hits over seven rows.
    for (int i = 0; i < 7; ++i) d.RowHitNumbers[size_t(i + 1)][1] = hits6z[i];
    d.RowHitCount[1] = 7;
    d.RowHitNumbers[1][2] = 5;
    d.RowHitNumbers[2][2] = 12;
    // With 2 hits of 7 the text is padded: 5 characters for " 5,12" and 3 blanks for each of the 5
    // missing numbers, 20 in all. This keeps the columns after it in line.
    d.RowHitCount[2] = 2;
    QString text;
    printing::FormatTipRowText(text, 1, 1, 7, 7);
    EXPECT_EQ(text, QStringLiteral(" 3, 9,17,25,33,41, 44"));
    printing::FormatTipRowText(text, 1, 2, 7, 7);
    EXPECT_EQ(text, QStringLiteral(" 5,12"
                                   "   "
                                   "   "
                                   "   "
                                   "   "
                                   "   "));
    // The second part of a row split at 3.
    printing::FormatTipRowText(text, 2, 1, 6, 3);
    // Part 2 begins after the split, at position 4, and ends at the count of 6. The -44 at
    // position 7 therefore stays out.
    EXPECT_EQ(text, QStringLiteral("25,33,41"));

    // Outside an evaluation the numbers come from TicketRows instead of the hit rows. A 0 there is
    // an empty place and becomes three blanks, the width of a comma and two digits, so 22 keeps
    // its column after the gap at position 3.
    core::state().DrawEvaluationMode = false;
    c.TicketRows.assign(50, {});
    const int16_t row[] = {1, 7, 0, 22, 49, 0};
    for (int i = 0; i < 6; ++i) c.TicketRows[size_t(i + 1)][3] = row[i];
    printing::FormatTipRowText(text, 1, 3, 6, 6);
    EXPECT_EQ(text, QStringLiteral(" 1, 7   ,22,49   "));
}

TEST_F(TipFormats, PerformanceTableRowLabelsByEra) {
    core::State& c = core::state();
    core::state().StatisticsCommand = true;
    c.NumbersPerGame = 6;
    // Collects the labels of rows 1 to n in order, so one string comparison checks both the
    // wording and the sequence of the win classes.
    auto labels = [](int n) {
        QStringList out;
        for (int16_t i = 1; i <= n; ++i) {
            QString t;
            printing::FormatRowLabel(i, t);
            out << t;
        }
        return out.join(u' ');
    };
    core::state().NewRulesEra = true;
    core::state().SuperzahlActive = true;
    EXPECT_EQ(labels(10), QStringLiteral("6+Z+S 6+S 6+Z 6 5+Z 5 4+Z 4 3+Z 3"));
    core::state().NewRulesEra = false;
    core::state().SuperzahlActive = false;
    EXPECT_EQ(labels(6), QStringLiteral("6+Z 6 5+Z 5 4 3"));
    // The Polish classes have no Zusatzzahl, so the six labels shrink to four, and row 2 now means
    // 5 hits where it meant 6 before.
    c.PolandActive = true;
    EXPECT_EQ(labels(4), QStringLiteral("6 5 4 3"));

    // Without the statistics command the same function names games. The number is padded to two
    // places, so "Spiel  1" is as wide as "Spiel 12".
    core::state().StatisticsCommand = false;
    c.PolandActive = false;
    QString t;
    printing::FormatRowLabel(12, t);
    EXPECT_EQ(t, QStringLiteral("Spiel 12"));
    printing::FormatRowLabel(1, t);
    EXPECT_EQ(t, QStringLiteral("Spiel  1"));
}

TEST_F(TipFormats, TipHeaderDatePartAndAMissingZusatzzahl) {
    core::State& c = core::state();
    c.CurrentWeekDigits = QStringLiteral("9");
    c.CurrentYearDigits = QStringLiteral("97");
    c.CurrentWeekNumber = 9;
    c.CurrentWeekYear = 97;
    QString text;
    printing::FormatTipHeader(text, 3);
    EXPECT_TRUE(text.startsWith(QStringLiteral(" 9/97: "))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("Zahlen")));
    EXPECT_EQ(printing::state().TipHeaderText, text);

    core::state().DrawCompareMode = true;
    // Slot 0 is a filler: the six numbers stand at 1 to 6 and the Zusatzzahl at 7.
    const int16_t drawn[] = {0, 3, 7, 12, 25, 33, 41, 19};
    std::copy(std::begin(drawn), std::end(drawn), c.CurrentRow.begin());
    printing::FormatTipHeader(text, 1);
    EXPECT_TRUE(text.endsWith(QStringLiteral(":  Zahlen:  3, 7,12,25,33,41  Zus.: 19"))) << qPrintable(text);
    EXPECT_TRUE(text.startsWith(QStringLiteral(" 9/97: "))) << qPrintable(text);
    // Stored as 0 the Zusatzzahl is missing: blanks instead of the number 0.
    c.CurrentRow[7] = 0;
    printing::FormatTipHeader(text, 1);
    EXPECT_FALSE(text.contains(QStringLiteral("Zus."))) << qPrintable(text);
    // The 10 blanks are exactly the width of "  Zus.: 19", so the header keeps its length when the
    // Zusatzzahl is missing.
    EXPECT_TRUE(text.endsWith(QStringLiteral("41") + QString(10, u' '))) << qPrintable(text);
    // Two draws: the letter, and the separator loses its blank.
    c.DoubleDrawGame = true;
    printing::FormatTipHeader(text, 2);
    EXPECT_TRUE(text.contains(QStringLiteral(" (B): Zahlen:"))) << qPrintable(text);
    // The letter part also stays behind in the shared WorkText, which the call overwrites.
    EXPECT_EQ(c.WorkText, QStringLiteral(" (B)"));
}

TEST_F(TipFormats, LinesOfANumericTipBlock) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    c.GamesPerTicket = 6;
    c.RowWidth = 6;
    c.NumbersPerTip = 6;
    int16_t header = 0, two = 0;
    printing::CountTipOutputLines(header, two);
    EXPECT_EQ(shell::state().TipOutputLines, 6);
    EXPECT_EQ(printing::state().WinSummaryLines, 1);
    // With hit rows: three head lines of the win-class table on the screen, five on a port printer.
    core::state().DrawEvaluationMode = true;
    core::state().TicketAboveThreshold = true;
    printing::CountTipOutputLines(header, two);
    EXPECT_EQ(shell::state().TipOutputLines, 9);
    EXPECT_TRUE(sh.HitRowsShown);
    // The change from 9 to 11 lines comes from these two flags alone: 6 games with 3 head lines,
    // then 6 with 5.
    sh.PrinterOutput = sh.TextDeviceOutput = true;
    printing::CountTipOutputLines(header, two);
    EXPECT_EQ(shell::state().TipOutputLines, 11);
    // Glücksspirale: two lines.
    c.GluecksspiraleGame = true;
    printing::CountTipOutputLines(header, two);
    // The hit rows and the printer flags are still set, yet neither they nor the 6 games count
    // here.
    EXPECT_EQ(shell::state().TipOutputLines, 2);
}

TEST_F(TipFormats, BadNumbersNoticeShowsTheRowAsTheListingsWriteIt) {
    numaris::installSlots();
    core::State& c = core::state();
    c.TicketRows.assign(50, {});
    const int16_t row[] = {4, 8, 15, 16, 23, 0};
    for (int i = 0; i < 6; ++i) c.TicketRows[size_t(i + 1)][2] = row[i];
    c.CurrentWeekDigits = QStringLiteral(" 6");
    c.CurrentYearDigits = QStringLiteral("97");
    // The expected message has to be registered before the call that shows it. Its text is game 2
    // in the listing format, with the trailing 0 as three blanks.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral(" 4, 8,15,16,23   "), 0);
    core::ReportBadNumbers(0, 2, 6);
}

// The result lines of a draw evaluation each open the box after the one their kind selects.
TEST_F(TipFormats, NextOutputBlockOpensTheFollowingBoxIndentedOnlyWhenHighlighted) {
    openListingWindow(QStringLiteral("Gewinnauswertung"));
    shell::State& s = shell::state();
    auto& c = core::state();
    auto& l = printing::state().Listing;
    // With a pad of 11 and a line width of 30, the highlighted block is expected at 10 characters
    // and 32 wide: one before the pad and two wider than the line.
    c.HeadLinePadLength = 11;
    s.OverviewLineWidth = 30;
    s.NewPageStarted = false;
    core::state().DrawEvaluationMode = true;  // the result lines of a draw evaluation
    struct Case {
        const char* name;
        int16_t lines, highlight;
        int32_t left, width;  // characters; width 0: the form's width
    };
    const Case cases[] = {
        {"one highlighted line", 1, -1, 0, 0},
        {"a highlighted block", 3, -1, 10, 32},
        {"a plain block", 3, 0, 0, 0},
    };
    // The call opens box + 1, so stepping by two gives each case an unused box: 15, 17 and 19.
    int16_t box = 14;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Reset for each case, or the flag set by the case before would satisfy the check below.
        l.TipBlockOpened = false;
        printing::state().GridOnScreen = true;
        core::state().OutputBoxIndex = box;
        printing::NextOutputBlock(k.lines, k.highlight);
        EXPECT_EQ(core::state().OutputBoxIndex, box + 1);
        const shell::PictureBox* b = core::state().OutputForm->boxAt(int16_t(box + 1));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(s.OutputDevice, b->surface.get());
        EXPECT_EQ(b->left, k.left * s.CharWidth);
        EXPECT_EQ(b->width, k.width ? k.width * s.CharWidth : core::state().OutputFormWidth);
        // The colour follows the highlight alone, while the indent also needs more than one line:
        // the single highlighted line is coloured but spans the form.
        EXPECT_EQ(b->backColor == c.FocusBackColor, k.highlight != 0);
        EXPECT_TRUE(l.TipBlockOpened);
        EXPECT_TRUE(printing::state().GridOnScreen) << "the grid stays on its page";
        box = int16_t(box + 2);
    }

    // On a new page the block starts at the top, the hit panel goes and the grid is gone.
    c.GraphicViewFlag = true;
    s.SecondPanelVisible = true;
    s.NewPageStarted = true;
    // Selecting 14 again makes the call reuse box 15, whose position from the first case must be
    // replaced by the top of the page.
    core::state().OutputBoxIndex = 14;
    printing::NextOutputBlock(1, 0);
    EXPECT_EQ(core::state().OutputForm->boxAt(15)->top, s.OutputBoxTop);
    EXPECT_FALSE(s.SecondPanelVisible);
    EXPECT_FALSE(printing::state().GridOnScreen);
}

}  // namespace
}  // namespace numaris::test
