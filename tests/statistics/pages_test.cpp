/*
 * Checks how frequencies become the ranked numbers, bar values and texts of the statistics pages.
 * Test data goes into the shared core state, SortNumbersByStatistics ranks it, and
 * PreparePageValues then fills the pages state and its four output arguments, so the sort has to
 * run first. Titles, order lines and printed bar lines are tested by calling their functions
 * directly.
 */
#include "statistics/pages.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "statistics/store.h"
#include "support/test_platform.h"

using namespace numaris;

TEST(StatisticsPages, EqualValuesInNumberOrderAndTheSummaryTexts) {
    test::TestPlatform tp;
    auto& c = core::state();
    c.HighestNumber = 49;
    // Fifty entries let the number itself be the index; the ranking checks below use 1 to 49.
    std::vector<int32_t> frequency(50, 10);
    frequency[7] = 30;
    frequency[40] = 30;
    frequency[3] = 1200;
    frequency[12] = 2;
    c.NumberFrequency = frequency;
    c.NumberGap.assign(50, 0);
    statistics::SortNumbersByStatistics();
    auto& s = statistics::serviceState();
    auto& p = statistics::pagesState();
    int32_t highest = 0, lowest = 0;
    QString high, low;
    statistics::PreparePageValues(1, true, highest, lowest, c.NumberFrequency, s.FrequencySortKeys,
                                  c.FrequencyRankOrder, high, low);
    EXPECT_EQ(p.RankNumbers[1], 3);
    EXPECT_EQ(p.RankNumbers[2], 7) << "equal values in ascending number order";
    EXPECT_EQ(p.RankNumbers[3], 40);
    // Three numbers lie above 10 and one below, so the other 45 fill ranks 4 to 48. The last pass
    // compares ranks 47 and 48.
    for (int i = 4; i < 48; ++i)
        EXPECT_LT(p.RankNumbers[static_cast<size_t>(i)], p.RankNumbers[static_cast<size_t>(i) + 1]);
    EXPECT_EQ(p.RankNumbers[49], 12);
    EXPECT_EQ(p.BarometerValues[7], 30);
    EXPECT_EQ(highest, 1200);
    EXPECT_EQ(high, QString::fromUtf8("Höchstwert: 1.200  (Zahl 3)"));
    EXPECT_EQ(low, QStringLiteral("Tieftswert: 2  (Zahl 12)"));
    // With false, BarometerValues is indexed by rank instead of by number: 1200 moves to place 1
    // and the first 30 to place 2.
    statistics::PreparePageValues(1, false, highest, lowest, c.NumberFrequency, s.FrequencySortKeys,
                                  c.FrequencyRankOrder, high, low);
    EXPECT_EQ(p.BarometerValues[1], 1200);
    EXPECT_EQ(p.BarometerValues[2], 30);
    EXPECT_EQ(statistics::gridCellText(0), QStringLiteral("---"));
    EXPECT_EQ(statistics::gridCellText(17), QStringLiteral("17"));
    EXPECT_EQ(statistics::barometerValue(12, 100, 90), 22);
}

TEST(StatisticsPages, ThePartnerDisplayLeavesOutTheChosenNumber) {
    test::TestPlatform tp;
    auto& c = core::state();
    c.HighestNumber = 49;
    std::vector<int32_t> pairs(50, 3);
    pairs[7] = 500;  // the number with itself
    pairs[21] = 40;  // its best partner
    c.NumberFrequency = pairs;
    c.NumberGap.assign(50, 0);
    statistics::SortNumbersByStatistics();
    auto& p = statistics::pagesState();
    // Rank 1 goes to 7 with its 500, so starting at rank 2 makes 40 of number 21 the highest
    // value.
    p.FirstRankShown = 2;
    int32_t highest = 0, lowest = 0;
    QString high, low;
    statistics::PreparePageValues(1, true, highest, lowest, c.NumberFrequency,
                                  statistics::serviceState().FrequencySortKeys, c.FrequencyRankOrder, high,
                                  low);
    EXPECT_EQ(highest, 40);
    EXPECT_EQ(high, QString::fromUtf8("Höchstwert: 40  (Zahl 21)"));
}

TEST(StatisticsPages, TitlesOfTheSixPages) {
    EXPECT_EQ(statistics::pageTitle(1),
              QString::fromUtf8("Häufigkeit in der die Zahlen insgesamt gezogen wurden"));
    EXPECT_EQ(statistics::pageTitle(4),
              QString::fromUtf8("Häufigkeit in der die Zahlen hintereinander nicht gezogen wurden"));
    EXPECT_EQ(statistics::pageTitle(5), QStringLiteral("Zahlenbarometer (Ziehungsgewicht)"));
    EXPECT_EQ(statistics::pageOrderLine(3), QStringLiteral("(In der Reihenfolge der Zahlen)"));
    EXPECT_EQ(statistics::pageOrderLine(6), QString::fromUtf8("(In der Reihenfolge der Häufigkeit)"));
}

TEST(StatisticsPages, GoldenBytesOfPrintedBars) {
    test::TestPlatform tp;
    statistics::BarLine line;
    line.number = 7;
    line.value = 30;
    line.drawCount = 200;
    // "Zahl  7:  30 mal = 15,000% " is 27 characters; 40 left of 67, span 30 - 10 + 1.
    const QByteArray bar = statistics::barListingLine(line, 10, 30, 67);
    EXPECT_EQ(bar, QByteArray("Zahl  7:  30 mal =15,000% ") + '\xC6' + QByteArray(39, '\xCD'));
    // The lowest value of the span still prints one closing character, so the line never ends
    // without a mark.
    line.value = 10;
    EXPECT_EQ(statistics::barListingLine(line, 10, 30, 67).right(1), QByteArray("\xB3"));
    // Negative values: the zero axis after an offset, negative bars end at it.
    statistics::BarLine neg;
    neg.rank = 2;
    neg.number = 5;
    neg.value = -5;
    neg.withMal = false;
    neg.withPercent = false;
    const QByteArray n = statistics::barListingLine(neg, -10, 9, 40);
    const QByteArray head = " 2: Zahl  5:  -5  ";  // the value, its blank and the closing blank
    ASSERT_TRUE(n.startsWith(head));
    // The head has 18 characters, which leaves 22 for the bar. The span -10 to 9 holds 20 values,
    // so the axis offset is 10 * 22 / 20 = 11 and the bar length 5 * 22 / 20 = 5, rounded down.
    // That gives 6 blanks, 5 bar characters and the axis.
    const int area = 40 - head.size();
    const int offset = 10 * area / 20;
    const int length = 5 * area / 20;
    EXPECT_EQ(n.mid(head.size()), QByteArray(offset - length, ' ') + QByteArray(length, '\xCD') + '\xB5');
}
