// The draw and payout history lists over a small history, driven week by week as the result analysis
// run drives them, on the port printer.
#include <gtest/gtest.h>

#include <QStringList>

#include "core/calendar.h"
#include "core/state.h"
#include "draws/history_files.h"
#include "draws/history_lists.h"
#include "draws/history_test_setup.h"
#include "draws/state.h"
#include "printing/print_fixture.h"
#include "runtime/code_page.h"
#include "shell/print_job.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"

namespace numaris::test {
namespace {

class HistoryList : public PrintFixture {
  protected:
    bool preferredOrder = false;
    HistoryList() {
        enterHistoryGame();
        core::State& c = core::state();
        c.ListLeftMargin = 0;
        c.LeftMarginSpaces.clear();
        c.PlayExtraLottery1 = c.PlayExtraLottery2 = c.ExtraLotteryPlayed = true;
        c.PrinterPageLastLine = 60;
    }

    // The set-up and the week loop of one printer pass.
    QStringList run(bool drawList) {
        shell::State& sh = shell::state();
        sh.DrawListMode = drawList;
        sh.QuotaListMode = !drawList;
        sh.HistoryListMode = true;
        draws::OpenHistoryFiles(0);
        draws::SetupHistoryList();
        core::state().PreferredOrderValid = preferredOrder;
        tp.ports().clear();
        shell::BeginPrintJob();
        pageBegun();
        sh.PageLastLine = 60;
        for (sh.LoopIndex = sh.RunFirstIndex; sh.LoopIndex <= sh.RunLastIndex; ++sh.LoopIndex) {
            core::SetCurrentDrawWeek(sh.LoopIndex);
            core::SetRulesForDrawWeek(0);
            if (draws::HistoryListWeekStep() == draws::StepEnd::EndRun) break;
        }
        QStringList lines = rt::fromCp850(port()).split(QStringLiteral("\r\n"));
        shell::EndPrintJob(0);
        lines.removeAll(QString());
        // The printed page head comes first.
        while (!lines.isEmpty() && !lines.first().contains(QStringLiteral(" vom "))) lines.removeFirst();
        return lines;
    }
};

TEST_F(HistoryList, DrawListSkipsEmptyWeeksAndShowsZusatzzahlSuperzahlAndLotteries) {
    HistoryFixture h(126, 1, 126, 4);
    h.addDraw(126, 1, {3, 12, 13, 16, 23, 41, 7}, 9, 1234567);
    h.addDraw(126, 3, {1, 2, 3, 4, 5, 6, 0}, 0, 0);
    const QStringList lines = run(true);
    EXPECT_EQ(draws::serviceState().AnalysedCount, 2) << "weeks 2 and 4 hold no draw";
    ASSERT_EQ(lines.size(), 4) << qPrintable(lines.join(u'\n'));
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("   Ziehung  1/126 vom Samstag, 03.01.26 ")))
        << qPrintable(lines[0]);
    EXPECT_TRUE(lines[0].endsWith(QString(18, u' ') + QStringLiteral("/ Superzahl: 9")));
    EXPECT_EQ(lines[1],
              QStringLiteral("      3,12,13,16,23,41  Zus.:  7  ---  SPIEL 77: 1234567 / SUPER 6: Keines "));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("   Ziehung  3/126")));
    EXPECT_EQ(lines[3], QStringLiteral("      1, 2, 3, 4, 5, 6") + QString(10, u' ') +
                            QStringLiteral("  ---  SPIEL 77: Keines  / SUPER 6: Keines "));
}

TEST_F(HistoryList, DrawHeadlineEndsWithTheWinExpectationOfAValidPreferredOrder) {
    HistoryFixture h(126, 1, 126, 1);
    h.addDraw(126, 1, {3, 12, 13, 16, 23, 41, 0}, 9);
    auto& a = statistics::analysisState();
    a.PreferredOrder.assign(50, 0);
    for (int p = 1; p <= 49; ++p) a.PreferredOrder[size_t(p)] = int16_t(p);
    a.MinRankSum = 21;
    a.MaxRankSum = 279;
    preferredOrder = true;
    const QStringList lines = run(true);
    ASSERT_GE(lines.size(), 1);
    // Rank sum 108: 1 - 87 / 258.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" / Superzahl: 9 (Gewinnerw.: 66,3%)")))
        << qPrintable(lines[0]);
}

TEST_F(HistoryList, PayoutListMarksTheJackpotAndAddsTheSpiel77Payouts) {
    HistoryFixture h(126, 1, 126, 2);
    h.addPayouts(126, 2, {-123456780, 5000000, 100000, 20000, 5000, 1000, 500}, 777777);
    printing::state().BoldOnCode = QStringLiteral("<b>");
    printing::state().BoldOffCode = QStringLiteral("</b>");
    const QStringList lines = run(false);
    EXPECT_EQ(shell::state().HeadLines[2], QStringLiteral("(Alle Angaben in DM, * = Jackpot)"));
    EXPECT_EQ(draws::serviceState().AnalysedCount, 1);
    ASSERT_GE(lines.size(), 3) << qPrintable(lines.join(u'\n'));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Ziehung  2/126 vom Samstag, 10.01.26")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral(" Klasse: 1=<b> 12.345.678,00*</b>|2=   500.000,00 |")))
        << qPrintable(lines[1]);
    ASSERT_EQ(lines.size(), 6) << qPrintable(lines.join(u'\n'));
    EXPECT_EQ(lines[3], QStringLiteral("<b>      SPIEL 77</b>"));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral(" Klasse: 1=     77.777,70 |2=    77.777,00 |")));
}

}  // namespace
}  // namespace numaris::test
