// The filter back-test (command 2014) over a seeded history with payouts and filter values: the run
// dialog and its options, one ticket per tested week, the correction report until it is switched off,
// the interval table of the file afterwards, and the summary for a fixed seed.
#include "statistics/filter_backtest.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QVariantMap>
#include <numeric>
#include <random>
#include <set>

#include "core/calendar.h"
#include "core/game.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/caches.h"
#include "draws/history_files.h"
#include "draws/state.h"
#include "printing/print_fixture.h"
#include "runtime/record_file.h"
#include "shell/menu_handlers.h"
#include "shell/output_levels.h"
#include "shell/state.h"
#include "statistics/distribution.h"
#include "statistics/distribution_report.h"
#include "statistics/filter_settings.h"
#include "statistics/rebuild.h"
#include "statistics/store.h"
#include "statistics/tip_filters.h"
#include "support/draw_history.h"
#include "support/game_setup.h"
#include "support/history_fixture.h"
#include "tickets/state.h"

namespace numaris::test {
namespace {

using platform::PromptKind;
using platform::Reply;

// Starts the filter back-test through its menu item, answers its prompts from a script and checks
// the messages, the printout and the state left behind. history() builds the draws, statistics and
// filter values; the tests then queue replies with runDialog(), page(), message() and endDialog()
// in the order the run will ask for them, and only then call run(). An expectation left over shows
// up in allConsumed(). Results depend on the seed and the test clock, so changing either can
// change the expected tickets and wins. A separate test without this fixture compares carried
// pre-counts with fresh ones.
class FilterBackTest : public PrintFixture {
  protected:
    FilterBackTest() {
        enterCountry(10);
        core::SelectGameForm(1, 1);
        // Years count from 1900, so 126 is 2026. The current week lies after the last draw of
        // history(), week 10 of that year.
        setCurrentWeek(126, 52);
        core::State& c = core::state();
        c.GameSelected = true;
        c.UsePreferredNumbers = false;
        shell::outputWindowHooks().CreateOutputWindow = [](int16_t) {
            return shell::makeOutputWindowControls();
        };
        tickets::state().ParFilePath = QStringLiteral("LO49PARS.GER");
    }

    // 62 weeks from week 1 of 2025 with seeded draws and payouts; statistics and filter values over
    // all of them; the qualitative filters on.
    void history() {
        HistoryFixture h(125, 1, 126, 10);
        // 62 draws are 52 weeks of the first year plus 10 of the second. The loops below take one
        // for each week, so this number and their limits have to change together.
        const auto draws = test::seededDraws(62, 11, 49, true);
        size_t next = 0;
        for (int16_t y = 125; y <= 126; ++y)
            for (int16_t w = 1; w <= (y == 125 ? 52 : 10); ++w) {
                h.addDraw(y, w, draws[next++]);
                h.addPayouts(y, w, {50000000, 5000000, 500000, 50000, 5000, 500, 100});
            }
        rt::FileTable::instance().open(tickets::kParFileNo, dataPath("LO49PARS.GER"), 250);
        draws::OpenHistoryFiles(0);
        draws::LoadHisCache();
        auto& s = statistics::serviceState();
        // The period is stored twice, as text and as numbers. Both forms must name the same weeks,
        // 1 of 125 to 10 of 126.
        s.StatisticsStartWeekText = QStringLiteral("1");
        s.StatisticsStartYearText = core::recordYearText(125);
        s.StatisticsEndWeekText = QStringLiteral("10");
        s.StatisticsEndYearText = core::recordYearText(126);
        s.StatisticsStartWeek = 1;
        s.RangeStartYear = 125;
        s.StatisticsEndWeek = 10;
        s.RangeEndYear = 126;
        statistics::RebuildStatistics();
        // Drops whatever is still queued, so that the allConsumed() check below speaks only for
        // the distribution dialog.
        tp.interaction().dropPending();
        core::state().ContinueFlag = -1;
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt&) {
            Reply r;
            r.accepted = true;
            r.value = QVariantMap{{"weeks", QStringList{"1/25", "10/26"}}};
            return r;
        });
        statistics::RunDistributionAnalysis(false);
        ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        ASSERT_TRUE(statistics::filterState().FilterFileValid);
        // In these record fields -1 means on and 0 means off.
        core::state().WinParRecord.QualitativeFiltersOn = -1;
        core::state().WinParRecord.QuantitativeFiltersOn = 0;
        core::state().WinParRecord.FilterStatisticsQualitative = 0;
        // These four boxes are the filters that the closing message is expected to name, so a
        // change here also changes the list in the one-week test.
        for (int16_t* box :
             {&core::state().WinParRecord.FilterDrawInterval, &core::state().WinParRecord.FilterLastDraw,
              &core::state().WinParRecord.FilterDigitSum, &core::state().WinParRecord.FilterEvenOdd})
            *box = -1;
        // The record was changed directly, so settings loaded earlier no longer match it and must
        // not count as loaded.
        statistics::filterState().FilterSettingsLoaded = false;
        core::state().ContinueFlag = -1;
        // Seeding comes last so that random numbers drawn during the preparation cannot shift
        // those of the run.
        tp.random().seed(5);
    }
    // The run dialog: the period, the options and the games.
    void runDialog(const QString& from, const QString& to, QVariantList options, int games) {
        // The reply is made later, inside run(), when the parameters of this function are gone.
        // They are therefore captured by value.
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [=, this](const platform::Prompt& p) {
            // Kept so that a test can check which options the dialog offered.
            runLines = p.lines;
            Reply r;
            r.accepted = true;
            // Options are matched by position: the first sends the consolidated result to the
            // printer, the second shows the effect of the filters for each week.
            r.value = QVariantMap{{"weeks", QStringList{from, to}}, {"options", options}, {"games", games}};
            return r;
        });
    }
    // The period dialog comes back after a finished run. A reply that is not marked as accepted
    // closes it, so no second run begins.
    void endDialog() {
        tp.interaction().expectDialog(QStringLiteral("WeekInput"),
                                      [](const platform::Prompt&) { return Reply{}; });
    }
    // The screen page of the evaluation before the overview.
    void page() {
        tp.interaction().expect(PromptKind::PageWait, [](const platform::Prompt&) {
            // The wait flag is shared state and no part of the reply, so the handler has to lower
            // it itself.
            core::state().WaitActive = false;
            return Reply{0, {}, true};
        });
    }
    // The lines are written only when the message appears during run(), so the target list must
    // live until then. A null pointer drops the text, and button 0 is the first one.
    void message(QStringList* into, int button = 0) {
        tp.interaction().expect(PromptKind::Message, [into, button](const platform::Prompt& p) {
            if (into) *into = p.lines;
            Reply r;
            r.button = button;
            return r;
        });
    }
    // The ticket of the last tested week: `games` rows of six different numbers of 1..49, ascending,
    // no two alike, and no row beyond them.
    static void expectGeneratedRows(int games) {
        // Rows are indexed by position first and game second: rows[3][2] is the third number of
        // game 2.
        const auto& rows = core::state().TicketRows;
        ASSERT_GE(rows.size(), 50u);
        std::set<std::vector<int16_t>> seen;
        // The loop goes on to 14 even for one game, because the unused columns must hold zeros and
        // not remains of a larger ticket.
        for (int g = 1; g <= 14; ++g) {
            std::vector<int16_t> row;
            for (int p = 1; p <= 6; ++p) row.push_back(rows[size_t(p)][size_t(g)]);
            if (g > games) {
                EXPECT_EQ(row, std::vector<int16_t>(6, 0)) << "game " << g;
                continue;
            }
            // Ascending order makes the rest cheap: the first and last number prove the range, and
            // equal numbers would stand side by side.
            EXPECT_TRUE(std::is_sorted(row.begin(), row.end()) && row.front() >= 1 && row.back() <= 49 &&
                        std::adjacent_find(row.begin(), row.end()) == row.end())
                << "game " << g;
            // insert() reports false when the same six numbers are already in the set.
            EXPECT_TRUE(seen.insert(row).second) << "game " << g << " repeats an earlier one";
        }
    }
    // Prompts are answered while this call is running, so all expectations have to be queued
    // beforehand.
    static void run() { shell::RunMenuItem(QStringLiteral("GenerateSub"), 13); }
    QStringList runLines;
};

TEST_F(FilterBackTest, OneWeekGeneratesAndEvaluatesOneTicket) {
    history();
    // Copied before the run, since the run changes the table in place and has to put the file's
    // values back at the end.
    const statistics::IntervalTable fromFile = statistics::distributionState().Intervals;
    runDialog("10/26", "10/26", {false, false}, 1);
    QStringList overview, filters;
    page();
    // The overview of wins comes first and the list of active filters second; swapping these two
    // lines would put each text into the wrong variable.
    message(&overview);
    message(&filters);
    endDialog();
    run();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // The first two lines of the dialog are skipped. Comparing the whole rest also proves that no
    // third option is offered.
    EXPECT_EQ(runLines.mid(2), (QStringList{"&Konsolidiertes Ergebnis auf Drucker ausgeben",
                                            QString::fromUtf8("&Filterwirkung für jede Woche anzeigen")}))
        << "no weekly preferred numbers without preferred numbers";
    EXPECT_EQ(statistics::backTestState().TestedWeeks, 1);
    // One game generated: the games field gave the ticket's size.
    expectGeneratedRows(1);
    // Golden for seed 5 over this history.
    EXPECT_EQ(overview,
              (QStringList{"Ergebnisse von 1 Ziehung analysiert", "       Es gab Keine Gewinne        ",
                           "                                   ",
                           "===================================", "                                   ",
                           "            Keine Quote            ", "   Spieleinsatz       = 0,00 DM    "}));
    EXPECT_EQ(filters, (QStringList{"Aktive Filter.....", "",
                                    QString::fromUtf8("Ziehungsintervallfolge (Zeitabhängig)"),
                                    QString::fromUtf8("Zahlen aus letzter Ziehung (Zeitabhängig)"),
                                    "Quersumme der Zahlen", "Verhältnis Gerade/Ungerade Zahlen"}));
    // The interval table is the file's again, and the run's flags are down.
    EXPECT_EQ(statistics::distributionState().Intervals.Cells, fromFile.Cells);
    // These flags are shared by the whole program; one left up would make later work behave as if
    // a test run were still going on.
    EXPECT_FALSE(shell::state().FilterTestMode);
    EXPECT_FALSE(core::state().HypotheticalEvaluation);
    EXPECT_FALSE(core::state().AnalysisMode);
}

TEST_F(FilterBackTest, TheCorrectionReportUntilItIsSwitchedOff) {
    history();
    runDialog("8/26", "10/26", {false, true}, 2);
    QStringList report;
    // Three weeks are tested but only one report is queued. Its answer switches the display off,
    // so the remaining weeks must pass without asking again.
    tp.interaction().expect(PromptKind::Message, [&](const platform::Prompt& p) {
        report = p.lines;
        Reply r;
        // The button is looked up by its label, so the test does not depend on the order of the
        // buttons. A missing label would give -1.
        r.button = int(p.buttons.indexOf(QStringLiteral("Filteranzeige &ausschalten")));
        return r;
    });
    page();
    message(nullptr);
    message(nullptr);
    endDialog();
    run();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(report.isEmpty());
    // Both ends of the period count: weeks 8, 9 and 10.
    EXPECT_EQ(statistics::backTestState().TestedWeeks, 3);
    expectGeneratedRows(2);
}

TEST_F(FilterBackTest, TheConsolidatedListGoesToThePrinter) {
    history();
    // Generation seeds from the clock: this time gives a ticket that wins in the tested weeks.
    tp.clock().advance(80);
    runDialog("9/26", "10/26", {true, false}, 2);
    QStringList overview;
    page();
    message(&overview);
    message(nullptr);
    endDialog();
    run();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(statistics::backTestState().TestedWeeks, 2);
    // value(0) gives an empty string for an empty list, so a missing message fails the comparison
    // instead of reading out of range. With two draws the text uses the plural.
    EXPECT_EQ(overview.value(0).trimmed(), QStringLiteral("Ergebnisse von 2 Ziehungen analysiert"));
    // The captured output is bytes; reading it as Latin-1 turns every byte into exactly one
    // character.
    const QString printed = QString::fromLatin1(port());
    EXPECT_TRUE(printed.contains(QStringLiteral("Basis: 2 Ziehungen von 9/26 bis 10/26")))
        << printed.toStdString();
    // The week's row of the win-class table: week, stake, its class VII win of 10,00, the class.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("10/26 ?: 0,00 +10,00 DM.+ +1\\S\\s*$"),
                                   QRegularExpression::MultilineOption)
                    .match(printed)
                    .hasMatch())
        << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Quersumme der Zahlen")))
        << "the active filters below the list";
    // After printing, list output must be off and the print job closed, or later output would
    // still go to the list.
    EXPECT_FALSE(core::state().ListOutputMode);
    EXPECT_EQ(core::state().PrintJobOpen, 0);
}

TEST_F(FilterBackTest, WeeklyPreferredNumbersAreOfferedOnlyWithPreferredNumbersAndNoQuantitativeFilters) {
    struct Case {
        bool preferred, quantitative, offered;
    };
    // The option is expected only when preferred numbers are on and quantitative filters off,
    // which is the first of the three cases.
    for (const Case& k : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << k.preferred << k.quantitative);
        core::state().UsePreferredNumbers = k.preferred;
        core::state().QuantitativeFiltersOn = k.quantitative;
        // No history is built in this test, so the flags that let the command reach its dialog are
        // set by hand, afresh for each case.
        core::state().ContinueFlag = -1;
        core::state().DrawHistoryAvailable = true;
        // Only the refusal is queued: the run ends at its first dialog, which is all this test
        // needs to see the options.
        endDialog();
        run();
        ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        // The list of prompts keeps growing over the cases, so the dialog of the current case is
        // the last entry.
        const auto& asked = tp.interaction().asked();
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back().lines.join('|').contains(QStringLiteral("Vorzugszahlen")), k.offered);
    }
}

TEST(PreCountCarry, CarriedCountsEqualCountsFromTheFirstDraw) {
    TestPlatform tp;
    enterCountry(10);
    core::SelectGameForm(1, 1);
    statistics::filterState().AnalysedNumberCount = 6;
    // The history is one long byte string with seven bytes per week, 2100 bytes for the 300 weeks
    // built here.
    auto& h = draws::serviceState().DrawHistoryString;
    std::mt19937 gen(3);
    for (int d = 0; d < 300; ++d) {
        std::vector<char> pool(49);
        std::iota(pool.begin(), pool.end(), char(1));
        // Taking the first seven entries of a shuffled pool gives seven different numbers. Their
        // exact order does not matter, because both ways of counting read the same string.
        std::shuffle(pool.begin(), pool.end(), gen);
        // Every tenth week without a draw.
        h.append(d % 10 == 9 ? QByteArray(7, 0) : QByteArray(pool.data(), 7));
    }
    auto& dist = statistics::distributionState();
    // Both arrays are cleared before every call, so a carried result cannot come from values left
    // standing in them. The pair holds copies, which the next call does not touch.
    auto counts = [&](int32_t first) {
        dist.RunningFrequency.fill(0);
        dist.RunningGap.fill(0);
        statistics::PreCountDraws(first);
        return std::pair{dist.RunningFrequency, dist.RunningGap};
    };
    // Forward week by week, a jump, a step back and past the end.
    const std::vector<int32_t> firsts{1, 2, 3, 50, 51, 52, 200, 120, 121, 300, 301, 400};
    std::vector<std::pair<std::array<int16_t, 50>, std::array<int16_t, 50>>> carried, fresh;
    // Both passes use the same starting points in the same order. That order is the point of the
    // test: 120 after 200 cannot be reached by counting on, and 301 and 400 lie beyond the 300
    // weeks.
    statistics::CarryPreCounts(true);
    for (int32_t first : firsts) carried.push_back(counts(first));
    statistics::CarryPreCounts(false);
    for (int32_t first : firsts) fresh.push_back(counts(first));
    for (size_t i = 0; i < firsts.size(); ++i) {
        // Names the starting point in a failure message, since the index alone would say little.
        SCOPED_TRACE(firsts[i]);
        EXPECT_EQ(carried[i].first, fresh[i].first);
        EXPECT_EQ(carried[i].second, fresh[i].second);
    }
}

// Tickets that never win leave the consolidated list empty: no print job, so no printer fault.
TEST_F(FilterBackTest, AConsolidatedListWithoutAWinnerPrintsNothing) {
    history();
    // An hour later than the winning case: a ticket without a win in the tested weeks.
    tp.clock().advance(80 + 3600 * 1000);
    // Period, options and number of games are the same as in the printing test. Only the clock
    // differs, by one hour in milliseconds, so the empty printout comes from the ticket and not
    // from the settings.
    runDialog("9/26", "10/26", {true, false}, 2);
    QStringList overview;
    page();
    message(&overview);
    message(nullptr);
    endDialog();
    run();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(overview.value(0).trimmed(), QStringLiteral("Ergebnisse von 2 Ziehungen analysiert"));
    EXPECT_EQ(overview.value(1).trimmed(), QStringLiteral("Es gab Keine Gewinne"));
    // Nothing at all may reach the port, not even a heading or the filter list.
    EXPECT_TRUE(port().isEmpty()) << port().toStdString();
    EXPECT_FALSE(core::state().ListOutputMode);
    EXPECT_EQ(core::state().PrintJobOpen, 0);
}

}  // namespace
}  // namespace numaris::test
