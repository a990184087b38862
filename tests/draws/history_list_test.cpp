// The draw and payout history lists over a small history, driven week by week as the result analysis
// run drives them, on the port printer.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>
#include <QVariantMap>
#include <cstdlib>

#include "core/calendar.h"
#include "core/slots.h"
#include "core/state.h"
#include "draws/caches.h"
#include "draws/history_files.h"
#include "draws/history_lists.h"
#include "draws/history_records.h"
#include "draws/history_test_setup.h"
#include "draws/shipped_history.h"
#include "draws/state.h"
#include "printing/print_fixture.h"
#include "runtime/code_page.h"
#include "shell/menu_handlers.h"
#include "shell/print_job.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "support/synthetic_listing.h"

namespace numaris::test {
namespace {

using platform::PromptKind;
using platform::Reply;

class HistoryList : public PrintFixture {
  protected:
    // The fixture's SEQ gives every game a preferred order; the lists show it only when kept.
    bool keepPreferredOrder = false;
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
        core::state().DrawListMode = drawList;
        core::state().QuotaListMode = !drawList;
        core::state().HistoryListMode = true;
        draws::OpenHistoryFiles(0);
        draws::SetupHistoryList();
        if (!keepPreferredOrder) core::state().PreferredOrderValid = false;
        tp.ports().clear();
        shell::BeginPrintJob();
        pageBegun();
        core::state().PageLastLine = 60;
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
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("   Ziehung  1/26 vom Samstag, 03.01.26 ")))
        << qPrintable(lines[0]);
    EXPECT_TRUE(lines[0].endsWith(QString(18, u' ') + QStringLiteral("/ Superzahl: 9")));
    EXPECT_EQ(lines[1],
              QStringLiteral("      3,12,13,16,23,41  Zus.:  7  ---  SPIEL 77: 1234567 / SUPER 6: Keines "));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("   Ziehung  3/26")));
    EXPECT_EQ(lines[3], QStringLiteral("      1, 2, 3, 4, 5, 6") + QString(10, u' ') +
                            QStringLiteral("  ---  SPIEL 77: Keines  / SUPER 6: Keines "));
}

TEST_F(HistoryList, DrawHeadlineEndsWithTheWinExpectationOfAValidPreferredOrder) {
    HistoryFixture h(126, 1, 126, 1);
    h.addDraw(126, 1, {3, 12, 13, 16, 23, 41, 0}, 9);
    // The order 1..49 and its rank-sum bounds come from the fixture's SEQ as the histories open.
    keepPreferredOrder = true;
    const QStringList lines = run(true);
    EXPECT_TRUE(core::state().PreferredOrderValid);
    EXPECT_EQ(statistics::analysisState().PreferredOrder.at(13), 13);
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
    EXPECT_EQ(core::state().HeadLines[2], QStringLiteral("(Alle Angaben in DM, * = Jackpot)"));
    EXPECT_EQ(draws::serviceState().AnalysedCount, 1);
    ASSERT_GE(lines.size(), 3) << qPrintable(lines.join(u'\n'));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Ziehung  2/26 vom Samstag, 10.01.26")));
    const QChar rule(0x2502);  // the box character of the port
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral(" Klasse: 1=<b> 12.345.678,00*</b>") + rule +
                                    QStringLiteral("2=   500.000,00 ") + rule))
        << qPrintable(lines[1]);
    ASSERT_EQ(lines.size(), 6) << qPrintable(lines.join(u'\n'));
    EXPECT_EQ(lines[3], QStringLiteral("<b>      SPIEL 77</b>"));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral(" Klasse: 1=     77.777,70 ") + rule +
                                    QStringLiteral("2=    77.777,00 ") + rule));
}

TEST_F(HistoryList, GarbageHistoryRecordsAreListedOrSkippedWithoutHarm) {
    QRandomGenerator rng(36);
    int listed = 0;
    for (int round = 0; round < 20; ++round) {
        HistoryFixture h(126, 1, 126, 6);
        for (int16_t w = 1; w <= 6; ++w) {
            QByteArray his(draws::kHisRecordLength, '\0'), quo(h.quoLength(), '\0');
            for (char& b : his) b = char(rng.bounded(256));
            for (char& b : quo) b = char(rng.bounded(256));
            // The week stamps keep the files' structure; most records keep the present marker too,
            // so that the garbage is listed.
            const bool present = rng.bounded(4) != 0;
            for (QByteArray* r : {&his, &quo}) {
                (*r)[0] = char(w);
                (*r)[1] = char(126);
                if (present) {
                    (*r)[2] = char(0x59);  // 12121
                    (*r)[3] = char(0x2F);
                }
            }
            putRecordBytes(h.hisName(), draws::kHisRecordLength, h.recordOf(126, w), his);
            putRecordBytes(h.quoName(), h.quoLength(), h.recordOf(126, w), quo);
        }
        for (const bool drawList : {true, false}) {
            draws::serviceState().AnalysedCount = 0;
            const QStringList lines = run(drawList);
            EXPECT_LE(draws::serviceState().AnalysedCount, 6);
            EXPECT_LE(lines.size(), 6 * 8);
            listed += draws::serviceState().AnalysedCount;
        }
    }
    EXPECT_GT(listed, 100) << "the garbage weeks with their marker are listed";
}

TEST_F(HistoryList, PagingBackJumpsOverEmptyWeeks) {
    HistoryFixture h(126, 1, 126, 6);
    h.addDraw(126, 2, {1, 2, 3, 4, 5, 6, 7});
    shell::State& sh = shell::state();
    core::state().DrawListMode = core::state().HistoryListMode = true;
    draws::OpenHistoryFiles(0);
    draws::SetupHistoryList();
    auto& run = draws::serviceState().Analysis;
    // Week 5 is empty: paging back, the loop goes on with week 4 (the loop adds one).
    run.BackwardNavigation = true;
    sh.LoopIndex = 5;
    core::SetCurrentDrawWeek(5);
    EXPECT_EQ(draws::HistoryListWeekStep(), draws::StepEnd::NextWeek);
    EXPECT_EQ(sh.LoopIndex + 1, 4);
    EXPECT_TRUE(run.BackwardNavigation);
    // Not before the period's second week; paging forward never moves.
    for (const auto& [week, back] : {std::pair{1, true}, std::pair{5, false}}) {
        run.BackwardNavigation = back;
        sh.LoopIndex = week;
        core::SetCurrentDrawWeek(week);
        draws::HistoryListWeekStep();
        EXPECT_EQ(sh.LoopIndex, week);
    }
}

TEST_F(HistoryList, ShippedSaturdayHistoryFrom1955) {
    ASSERT_TRUE(draws::InstallShippedHistories());
    // The shipped game has no preferred order yet.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Vorzugszahlen"), 0);
    core::State& c = core::state();
    c.PlayExtraLottery1 = c.PlayExtraLottery2 = c.ExtraLotteryPlayed = false;
    c.PrinterPageLastLine = 32000;
    const QStringList lines = run(true);
    QStringList heads, draws;
    for (const QString& l : lines) {
        if (l.contains(QStringLiteral(" vom ")))
            heads << l;
        else if (l.startsWith(QString(12, u' ')) && l.size() > 20 && l.at(13).isDigit())
            draws << l;
    }
    EXPECT_EQ(heads.size(), draws::serviceState().AnalysedCount);
    EXPECT_EQ(draws.size(), heads.size());
    EXPECT_GT(heads.size(), 3500);
    EXPECT_TRUE(heads.first().contains(QStringLiteral(" 1/55 ")) ||
                heads.first().contains(QStringLiteral("/55 vom")))
        << qPrintable(heads.first());
    for (const QString& h : heads) EXPECT_FALSE(h.contains(QStringLiteral("30.12.56"))) << qPrintable(h);
    // The list holds no Zusatzzahl: ten blanks in its place on every line.
    for (const QString& d : draws) {
        ASSERT_EQ(d.size(), 12 + 17 + 10) << qPrintable(d);
        ASSERT_TRUE(d.endsWith(QString(10, u' '))) << qPrintable(d);
    }
    // The Superzahl stands from its first draw of 07.12.1991 on.
    qsizetype first = -1;
    for (qsizetype i = 0; i < heads.size(); ++i)
        if (heads[i].contains(QStringLiteral("Superzahl: "))) {
            first = i;
            break;
        }
    ASSERT_GE(first, 0);
    EXPECT_TRUE(heads[first].contains(QStringLiteral("07.12.91"))) << qPrintable(heads[first]);
    for (qsizetype i = first; i < heads.size(); ++i)
        ASSERT_TRUE(heads[i].contains(QStringLiteral("Superzahl: "))) << qPrintable(heads[i]);
}

// ---- the shipped histories through the command, on the screen ------------------------------------

class ShippedHistoryCommand : public HistoryList {
  protected:
    ShippedHistoryCommand() {
        // The histories are opened here; the frame's opening of the ticket files is not tested.
        shell::frameHooks().OpenTicketFiles = [](int16_t) {};
        core::state().GameSelected = true;
        core::state().PlayExtraLottery1 = core::state().PlayExtraLottery2 = false;
        EXPECT_TRUE(draws::InstallShippedHistories());
        // The shipped game has no preferred order yet.
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Vorzugszahlen"), 0);
        draws::OpenHistoryFiles(0);
        draws::LoadHisCache();
        // The whole history as the week dialog offers it, on the screen.
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt& p) {
            QVariantMap answer;
            answer.insert(QStringLiteral("weeks"), p.value);
            answer.insert(QStringLiteral("screen"), true);
            answer.insert(QStringLiteral("printer"), false);
            return Reply{0, answer, true};
        });
    }
    // The week text ("ww/yy") of the shown page's first headline.
    static QString firstWeek() {
        const auto& sh = shell::state();
        if (sh.HeadingCount < 1 || sh.HeadingTexts.size() < 2) return QString();
        const QString h = sh.HeadingTexts[1].mid(sh.HeadingTexts[1].indexOf(u' ', 4)).trimmed();
        return h.left(h.indexOf(u' '));
    }
    // A page wait: its first week noted, then the arrow `index` clicked.
    void page(int16_t index, bool ctrl) {
        tp.interaction().expect(PromptKind::PageWait, [this, index, ctrl](const platform::Prompt& p) {
            weeks << firstWeek();
            return arrowClick(index, ctrl)(p);
        });
    }
    QStringList weeks;
};

TEST_F(ShippedHistoryCommand, DrawListPagedByYear) {
    page(4, true);  // Ctrl with the forward arrow: a year on
    page(4, true);
    page(0, true);  // and a year back
    page(5, false);
    shell::RunCommandById(4017, 0);
    tp.interaction().dropPending();
    ASSERT_EQ(weeks.size(), 4) << qPrintable(weeks.join(u'|'));
    const auto year = [](const QString& w) { return w.section(u'/', 1).toInt(); };
    const auto week = [](const QString& w) { return w.section(u'/', 0, 0).toInt(); };
    EXPECT_EQ(year(weeks[0]), 55) << qPrintable(weeks[0]);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(year(weeks[i]), year(weeks[0]) + i) << qPrintable(weeks.join(u'|'));
        EXPECT_LE(std::abs(week(weeks[i]) - week(weeks[0])), 1) << qPrintable(weeks.join(u'|'));
    }
    EXPECT_EQ(weeks[3], weeks[1]);
}

TEST_F(ShippedHistoryCommand, PayoutListOfTheShippedHistoryHasNoData) {
    tp.interaction().expectMessage(QString(), QStringLiteral("Keine Daten mit dieser Selektion vorhanden!"),
                                   0);
    shell::RunCommandById(4018, 0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << qPrintable(tp.interaction().pending());
    EXPECT_EQ(draws::serviceState().AnalysedCount, 0);
}

}  // namespace
}  // namespace numaris::test
