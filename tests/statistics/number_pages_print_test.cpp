// The number statistics pages on the printer: the bar listing with box characters sent raw to a
// character printer, filled boxes and the zero axis on a Windows printer, the grid below.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/standin_log.h"
#include "core/state.h"
#include "printing/print_fixture.h"
#include "shell/paging.h"
#include "shell/state.h"
#include "statistics/pages.h"
#include "statistics/store.h"

namespace numaris::test {
namespace {

class NumberPagesPrint : public PrintFixture {
  protected:
    // Five numbers, the frequency pages only.
    void fiveNumbers(const std::vector<int32_t>& frequency) {
        core::State& c = core::state();
        c.HighestNumber = 5;
        c.NumberFrequency = frequency;
        c.NumberGap = {0, 4, 0, 7, 1, 2};
        auto& st = statistics::serviceState();
        st.MaxFrequency = 9;
        st.AnalysisDrawCount = 20;
        statistics::SortNumbersByStatistics();
        statistics::pagesState().StatisticsPageCount = 2;
        c.GraphicViewFlag = true;
        core::state().StatisticsDisplayMode = true;  // as the statistics display (5001) sets it
    }
    void print() {
        core::State& c = core::state();
        core::state().ScreenOutput = false;
        core::state().PrinterRequested = true;
        c.ContinueFlag = -1;
        core::state().HeadLines[2] = QStringLiteral("Zeile 2");
        core::state().HeadLines[3] = QStringLiteral("Zeile 3");
        int16_t pass = 0, reset = -1;
        shell::BeginListOutput(pass, reset);
        ASSERT_EQ(c.ContinueFlag, -1);
        statistics::ShowNumberStatisticsPages();
        shell::FinishListOutput(pass, 0);
    }
};

// The bar lines of a page: each line as its bytes, then the body characters and the line end.
QByteArray bars(const std::vector<std::pair<QByteArray, int>>& lines) {
    QByteArray out;
    for (const auto& [head, body] : lines) out += head + QByteArray(body, '\xcd') + "\r\n";
    return out;
}

TEST_F(NumberPagesPrint, GoldenBytesOfTheBarListingOnACharacterPrinter) {
    fiveNumbers({0, 3, 9, 0, 9, 5});
    print();
    const QByteArray out = port();
    // By number: ╞ and the body in proportion to the value over the span 0..9, │ for a 0.
    EXPECT_TRUE(out.contains(bars({{"  Zahl  1: 3  =15,000% \xc6", 16},
                                   {"  Zahl  2: 9  =45,000% \xc6", 49},
                                   {"  Zahl  3: 0  =0,000% \xb3", 0},
                                   {"  Zahl  4: 9  =45,000% \xc6", 49},
                                   {"  Zahl  5: 5  =25,000% \xc6", 27}})))
        << out.toStdString();
    // By value: the rank first, the bar area shorter by it.
    EXPECT_TRUE(out.contains(bars({{"   1: Zahl  2: 9  =45,000% \xc6", 45},
                                   {"   2: Zahl  4: 9  =45,000% \xc6", 45},
                                   {"   3: Zahl  5: 5  =25,000% \xc6", 25},
                                   {"   4: Zahl  1: 3  =15,000% \xc6", 15},
                                   {"   5: Zahl  3: 0  =0,000% \xb3", 0}})));
    // The texts and the grid follow on a new page, then the order line of the value page.
    const int texts =
        static_cast<int>(out.indexOf("H\x94"
                                     "chstwert: 9  (Zahl 2)\r\n"));
    ASSERT_GT(texts, out.indexOf("\f"));
    // The grid of the numbers with the page's value in every cell, of box characters sent raw.
    EXPECT_TRUE(out.mid(texts).contains("Tieftswert: 0  (Zahl 3)\r\n\r\n")) << out.toStdString();
    EXPECT_TRUE(
        out.mid(texts).contains(" 1 \xba"
                                "3   \xb3"
                                "9   \xb3"
                                "--- \xb3"
                                "9   \xb3"
                                "5   \xba"))
        << out.toStdString();
    EXPECT_TRUE(out.contains("(In der Reihenfolge der H\x84ufigkeit)"));
    EXPECT_TRUE(
        out.contains(" 1 \xba"
                     "2   \xb3"
                     "4   \xb3"
                     "5   \xb3"
                     "1   \xb3"
                     "3   \xba"));
    EXPECT_EQ(out.count("\xc9\xcd\xcd\xcd\xcd\xd1"), 2);  // two grids, each with its top border
    EXPECT_FALSE(shell::state().NoOemConversion);
    EXPECT_EQ(core::state().ContinueFlag, -1);
}

TEST_F(NumberPagesPrint, APartnerListingLeavesOutTheChosenNumber) {
    fiveNumbers({0, 1, 8, 3, 0, 2});
    auto& p = statistics::pagesState();
    p.PartnerDisplay = true;
    p.PartnerNumber = 2;
    print();
    const QByteArray out = port();
    EXPECT_FALSE(out.contains("Zahl  2:"));
    EXPECT_TRUE(out.contains("  Zahl  1:  1 mal =5,000% \xc6"));
    EXPECT_TRUE(out.contains("   1: Zahl  3:  3 mal =15,000% \xc6")) << "ranks less one";
    EXPECT_FALSE(out.contains("   5: "));
    EXPECT_TRUE(
        out.contains("H\x94"
                     "chstwert: 3  (Zahl 3)"));
    EXPECT_TRUE(out.contains("Partnerzahlen f\x81r Zahl 2"));
}

TEST_F(NumberPagesPrint, AHalvoSystemPrintsItsTwoPagesWithoutPercent) {
    fiveNumbers({0, 3, 9, 0, 9, 5});
    statistics::pagesState().StatisticsPageCount = 6;
    core::state().HalvoSystemActive = true;
    core::state().HeadLines[1] = QStringLiteral("Kopf 1");
    print();
    const QByteArray out = port();
    EXPECT_EQ(statistics::pagesState().StatisticsPageCount, 2);
    EXPECT_TRUE(
        out.contains("H\x84"
                     "ufigkeit in der die Zahlen insgesamt ber\x81"
                     "cksichtigt wurden"));
    EXPECT_TRUE(out.contains("  Zahl  2: 9  \xc6"));
    EXPECT_FALSE(out.contains("%"));
    EXPECT_FALSE(out.contains("Zahlenbarometer"));
}

TEST_F(NumberPagesPrint, AWindowsPrinterDrawsFilledBoxesAndTheZeroAxis) {
    useWindowsPrinter();
    fiveNumbers({0, -4, 6, 0, 2, -1});
    print();
    ASSERT_EQ(tp.printers().jobs().size(), 1u);
    const auto& job = tp.printers().jobs()[0];
    const auto& page = job.page(0);
    ASSERT_EQ(job.pageCount(), 2);  // the listing by number, then the texts, grid and value listing
    std::vector<platform::LineRun> boxes, axes;
    for (const auto& l : page.lines) {
        if (l.box && l.filled) boxes.push_back(l);
        if (!l.box && l.x1 == l.x2 && l.y2 > l.y1) axes.push_back(l);
    }
    ASSERT_EQ(boxes.size(), 4u) << "no box for the 0";
    ASSERT_EQ(axes.size(), 1u);
    EXPECT_EQ(std::count_if(job.page(1).lines.begin(), job.page(1).lines.end(),
                            [](const platform::LineRun& l) { return l.box && l.filled; }),
              4);
    const double axis = axes[0].x1;
    // Negative bars end at the axis, positive ones start there; a quarter line high.
    EXPECT_NEAR(boxes[0].x2, axis, 0.5);
    EXPECT_LT(boxes[0].x1, axis);
    EXPECT_NEAR(boxes[1].x1, axis, 0.5);
    EXPECT_GT(boxes[1].x2, axis);
    EXPECT_NEAR(boxes[3].x2, axis, 0.5);
    const double line = shell::state().LineHeight;
    EXPECT_NEAR(boxes[1].y2 - boxes[1].y1, line / 4, 0.5);
    // Not cut to whole characters: 6 against 2 over the same span.
    EXPECT_NEAR((boxes[1].x2 - boxes[1].x1) / (boxes[2].x2 - boxes[2].x1), 3.0, 0.01);
    // The axis runs down the bar lines; the text has no box characters.
    EXPECT_LE(axes[0].y1, boxes[0].y1);
    EXPECT_GE(axes[0].y2, boxes[3].y2);
    const QString text = tp.printers().jobs()[0].recording->allTextLines().join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Zahl  2: 6  =30,000%"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QChar(0x2550)));
}

}  // namespace
}  // namespace numaris::test
