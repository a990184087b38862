// The filter back-test (command 2014) over the shipped history of Lotto am Samstag from the week of
// Sunday 06.01.1957 to its end: one ticket of ten games per week under the qualitative filters, a
// fixed seed, the summary answered.
// Run by hand: build/bench_analyses --benchmark_filter=FilterBackTest
#include <benchmark/benchmark.h>

#include <QVariantMap>
#include <chrono>

#include "core/calendar.h"
#include "core/state.h"
#include "draws/caches.h"
#include "draws/state.h"
#include "shell/menu_handlers.h"
#include "shell/output_levels.h"
#include "shell/state.h"
#include "shipped_lotto.h"
#include "statistics/distribution_report.h"
#include "statistics/filter_backtest.h"
#include "statistics/filter_settings.h"
#include "statistics/rebuild.h"
#include "statistics/store.h"
#include "support/test_platform.h"

using namespace numaris;

namespace {

// Times one whole back-test run as the menu command starts it, with each prompt it raises answered
// by a script. Statistics are rebuilt over the range first, then the distribution analysis runs
// over the same weeks, and only then are the filter switches set and the command timed. Replies
// are queued before the call that asks for them, because the call returns only after its dialogs
// are answered. This helper builds the accepted week answer: the first and last week as
// "week/year" text, such as "1/57", with both options off.
platform::Reply weeks(const QString& from, const QString& to) {
    platform::Reply r;
    r.accepted = true;
    r.value = QVariantMap{{"weeks", QStringList{from, to}}, {"options", QVariantList{false, false}}};
    return r;
}

void BM_FilterBackTest(benchmark::State& st) {
    test::TestPlatform tp;
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Vorzugszahlen"), 0);
    bench::openShippedLotto();
    draws::LoadHisCache();
    tp.interaction().dropPending();
    core::State& c = core::state();
    c.GameSelected = true;
    c.UsePreferredNumbers = false;
    shell::outputWindowHooks().CreateOutputWindow = [](int16_t) { return shell::makeOutputWindowControls(); };
    const auto& d = draws::serviceState();
    int32_t year = 0, week = 0;
    core::weekOfIndex(d.HisLastIndex, d.HisFirstYear, year, week);
    // The statistics range: the whole history from 1957.
    auto& s = statistics::serviceState();
    // The range is held twice, as text and as numbers. Both forms must name the same weeks, from
    // week 1 of 57 to the last week of the history.
    s.StatisticsStartWeekText = QStringLiteral("1");
    s.StatisticsStartYearText = core::recordYearText(57);
    s.StatisticsEndWeekText = QString::number(week);
    s.StatisticsEndYearText = core::recordYearText(int16_t(year));
    s.StatisticsStartWeek = 1;
    s.RangeStartYear = 57;
    s.StatisticsEndWeek = int16_t(week);
    s.RangeEndYear = int16_t(year);
    statistics::RebuildStatistics();
    tp.interaction().dropPending();
    const QString last = QString::number(week) + u'/' + core::recordYearText(int16_t(year));
    c.ContinueFlag = -1;
    // The analysis asks for its weeks inside the call below, so the answer has to wait here
    // already. The handler captures last by reference, which stays valid to the end of the
    // benchmark.
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [&](const platform::Prompt&) {
        return weeks(QStringLiteral("1/57"), last);
    });
    statistics::RunDistributionAnalysis(false);
    c.WinParRecord.QualitativeFiltersOn = -1;
    c.WinParRecord.QuantitativeFiltersOn = 0;
    c.WinParRecord.FilterStatisticsQualitative = 0;
    for (int16_t* box : {&c.WinParRecord.FilterDrawInterval, &c.WinParRecord.FilterLastDraw,
                         &c.WinParRecord.FilterDigitSum, &c.WinParRecord.FilterEvenOdd})
        *box = -1;
    // Dropped after the switches above are written, so that settings loaded before them no longer
    // count as loaded.
    statistics::filterState().FilterSettingsLoaded = false;
    double ms = 0;
    for (auto _ : st) {
        tp.interaction().dropPending();
        // The same seed before each run gives each run the same random sequence, which keeps times
        // comparable.
        tp.random().seed(5);
        c.ContinueFlag = -1;
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [&](const platform::Prompt&) {
            return weeks(QStringLiteral("1/57"), last);
        });
        // Clearing WaitActive ends the wait for the page; the reply alone carries no weeks or
        // options.
        tp.interaction().expect(platform::PromptKind::PageWait, [](const platform::Prompt&) {
            core::state().WaitActive = false;
            return platform::Reply{0, {}, true};
        });
        tp.interaction().expectMessage(QString(), QString(), 0);
        tp.interaction().expectMessage(QString(), QString(), 0);
        // The second week dialog gets a default reply without weeks, unlike the first one, which
        // names the full range.
        tp.interaction().expectDialog(QStringLiteral("WeekInput"),
                                      [](const platform::Prompt&) { return platform::Reply{}; });
        const auto t0 = std::chrono::steady_clock::now();
        shell::RunMenuItem(QStringLiteral("GenerateSub"), 13);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    st.counters["ms_per_run"] = ms / double(st.iterations());
    st.counters["weeks"] = double(statistics::backTestState().TestedWeeks);
}
// Fixed at one iteration, so ms_per_run is the time of a single run and not a mean.
BENCHMARK(BM_FilterBackTest)->Name("FilterBackTest")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
