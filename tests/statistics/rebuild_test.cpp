/*
 * Tests the building, storing and loading of the draw statistics, and the menu, dialogs and period
 * choice around them. Most tests create a seeded history, script the expected messages and dialogs
 * in order, run one command and then compare the two records of the week file with a count made
 * here. Record 1 covers the numbers without the Zusatzzahl, record 2 those with it. Because core,
 * shell, draws and statistics state is shared, the game, the week file and the history have to be
 * in place before a command runs. The last tests use the shipped histories instead of seeded
 * draws.
 */
#include "statistics/rebuild.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <algorithm>
#include <random>

#include "core/calendar.h"
#include "core/catalogue_draws.h"
#include "core/game.h"
#include "core/messagebox.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/history_files.h"
#include "draws/shipped_history.h"
#include "draws/state.h"
#include "generation/number_grid_callers.h"
#include "generation/week_input.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/function_flags.h"
#include "shell/state.h"
#include "statistics/graphics_form.h"
#include "statistics/menu.h"
#include "statistics/pages.h"
#include "statistics/store.h"
#include "support/game_setup.h"
#include "support/history_fixture.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"
#include "tickets/week_file.h"

using namespace numaris;

namespace {

// One seeded draw, kept beside the history files so that tests can count it independently. Years
// are counted from 1900: 126 belongs to the text 26.
struct Week {
    int16_t year, week;
    std::array<uint8_t, 7> numbers;  // the Zusatzzahl last, 0 = none
    int16_t digit;
};

// The game's week file; the one already open when there is one.
rt::RecordFile* openWeekFile(const QString& name = QStringLiteral("LO49PARS.GER")) {
    // A file already open under this number is returned as it is, and then the name argument has
    // no effect. A test that needs another game's file must open it first under its own name.
    if (rt::RecordFile* f = rt::FileTable::instance().file(tickets::kParFileNo)) return f;
    return rt::FileTable::instance().open(tickets::kParFileNo, test::dataPath(name), 250);
}

// Lotto am Samstag in Nordrhein-Westfalen, current week 52/126, a history from 1/125 to 40/126 with
// a seeded draw in every week (every fifth without a Zusatzzahl) but `hole`.
std::vector<Week> historyGame(int16_t holeYear = 0, int16_t holeWeek = 0) {
    test::enterCountry(10);
    core::SelectGameForm(1, 1);
    test::setCurrentWeek(126, 52);
    test::HistoryFixture h(125, 1, 126, 40);
    // The seed repeats the draws from run to run, but std::shuffle may order them differently in
    // another standard library. Tests therefore compare with the returned weeks and not with fixed
    // numbers.
    std::mt19937 random(7);
    std::vector<Week> weeks;
    for (int16_t y = 125; y <= 126; ++y) {
        const int16_t last = y == 125 ? static_cast<int16_t>(core::GetWeeksInYear(125)) : 40;
        for (int16_t w = 1; w <= last; ++w) {
            std::vector<uint8_t> pool(49);
            for (int i = 0; i < 49; ++i) pool[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
            std::shuffle(pool.begin(), pool.end(), random);
            // The numbers and the digit are drawn before the hole is tested, so leaving out a week
            // does not shift the random sequence for the weeks after it.
            Week wk{y, w, {}, static_cast<int16_t>(random() % 10)};
            std::copy_n(pool.begin(), 7, wk.numbers.begin());
            // Counts the weeks kept so far, so the first, sixth, eleventh and so on have no
            // Zusatzzahl. The six main numbers are never 0.
            if (weeks.size() % 5 == 0) wk.numbers[6] = 0;
            // The hole is missing both from the files and from the returned list, so a count over
            // the list is already the count over draws.
            if (y == holeYear && w == holeWeek) continue;
            h.addDraw(y, w, wk.numbers, wk.digit);
            weeks.push_back(wk);
        }
    }
    openWeekFile();
    draws::OpenHistoryFiles(0);
    auto& s = statistics::serviceState();
    // The period is held twice, as texts and as numbers, and both forms have to name the same
    // weeks, here 1/25 to 40/26.
    s.StatisticsStartWeekText = QStringLiteral("1");
    s.StatisticsStartYearText = QStringLiteral("25");
    s.StatisticsEndWeekText = QStringLiteral("40");
    s.StatisticsEndYearText = QStringLiteral("26");
    s.StatisticsStartWeek = 1;
    s.RangeStartYear = 125;
    s.StatisticsEndWeek = 40;
    s.RangeEndYear = 126;
    return weeks;
}

statistics::StatisticsRecord storedRecord(int16_t record) {
    // Starts zeroed. Tests that expect nothing stored look for 0 in SumMarker or MaxFrequency.
    statistics::StatisticsRecord r{};
    openWeekFile()->get(record, r);
    return r;
}

}  // namespace

TEST(StatisticsRebuild, BothRecordsEqualAnIndependentCountAndAreInOrder) {
    test::TestPlatform tp;
    const std::vector<Week> weeks = historyGame();
    ASSERT_TRUE(core::state().DrawHistoryAvailable);
    statistics::RebuildStatistics();
    EXPECT_EQ(core::state().ContinueFlag, -1);
    auto& s = statistics::serviceState();
    auto& c = core::state();
    for (int16_t record : {1, 2}) {
        SCOPED_TRACE(record);
        // Record 2 includes the seventh number, the Zusatzzahl; record 1 stops after six.
        const size_t counted = record == 2 ? 7 : 6;
        std::array<int32_t, 50> frequency{}, gap{};
        for (const Week& w : weeks) {
            // All gaps grow first and the drawn numbers go back to 0 afterwards. A number of the
            // latest draw thus ends at 0, one last seen a draw earlier at 1, and one never drawn
            // at the number of draws. The other order would leave 1 for the latest draw.
            for (auto& g : gap) ++g;
            for (size_t i = 0; i < counted; ++i) {
                const uint8_t n = w.numbers[i];
                // A 0 stands for a missing Zusatzzahl and must not be counted as a number.
                if (n == 0) continue;
                ++frequency[n];
                gap[n] = 0;
            }
        }
        const statistics::StatisticsRecord r = storedRecord(record);
        EXPECT_EQ(r.OutdatedMarker, 0);
        EXPECT_EQ(r.SumMarker, 12121);
        EXPECT_EQ(r.SuperzahlMarker, 12121);
        EXPECT_EQ(r.RangeWeeks, static_cast<int16_t>(weeks.size()));
        // This flag chooses which record LoadDrawStatistics reads into the shared vectors, so it
        // is set before each load.
        s.WithZusatzzahl = record == 2;
        statistics::LoadDrawStatistics();
        for (int n = 1; n <= 49; ++n) {
            EXPECT_EQ(c.NumberFrequency[static_cast<size_t>(n)], frequency[static_cast<size_t>(n)]) << n;
            EXPECT_EQ(c.NumberGap[static_cast<size_t>(n)], gap[static_cast<size_t>(n)]) << n;
        }
        EXPECT_FALSE(s.StatisticsOutdated);
        EXPECT_EQ(s.StatisticsEndWeek, 40);
        EXPECT_EQ(s.RangeEndYear, 126);
    }
    EXPECT_TRUE(tp.interaction().openNotes().empty()) << "the recalculation notice is closed";
}

// A week without a draw is passed over: one notice names it; OK stores the statistics of the draws,
// Abbrechen stores nothing.
TEST(StatisticsRebuild, AWeekWithoutADrawIsPassedOverWithOneNotice) {
    // Answer 0 is OK and 1 is Abbrechen. Each answer gets a new platform and a new history, so the
    // records of the first pass cannot satisfy the second.
    for (const int button : {0, 1}) {
        SCOPED_TRACE(button);
        test::TestPlatform tp;
        const std::vector<Week> weeks = historyGame(126, 12);
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                       QString::fromUtf8("Keine Ziehungszahlen für Woche 12/26 vorhanden!"),
                                       button);
        statistics::RebuildStatistics();
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        if (button == 1) {
            EXPECT_EQ(storedRecord(1).SumMarker, 0) << "nothing stored";
            EXPECT_EQ(storedRecord(2).MaxFrequency, 0);
            continue;
        }
        // The gaps count draws: the week without one adds to no gap.
        std::array<int32_t, 50> frequency{}, gap{};
        for (const Week& w : weeks) {
            for (auto& g : gap) ++g;
            for (size_t i = 0; i < 6; ++i) {
                // Only the six main numbers are counted, and those are always filled, so no test
                // for 0 is needed here.
                ++frequency[w.numbers[i]];
                gap[w.numbers[i]] = 0;
            }
        }
        const statistics::StatisticsRecord r = storedRecord(1);
        EXPECT_EQ(r.OutdatedMarker, 0);
        EXPECT_EQ(r.SumMarker, 12121);
        // RangeWeeks is the number of draws counted, one less than the weeks between the two ends
        // because 12/26 has none.
        EXPECT_EQ(r.RangeWeeks, static_cast<int16_t>(weeks.size()));
        statistics::serviceState().WithZusatzzahl = false;
        statistics::LoadDrawStatistics();
        for (int n = 1; n <= 49; ++n) {
            EXPECT_EQ(core::state().NumberFrequency[static_cast<size_t>(n)],
                      frequency[static_cast<size_t>(n)])
                << n;
            EXPECT_EQ(core::state().NumberGap[static_cast<size_t>(n)], gap[static_cast<size_t>(n)]) << n;
        }
    }
}

TEST(StatisticsRebuild, InPolenOnlyRecordOneIsRebuilt) {
    test::TestPlatform tp;
    historyGame();
    // The two flags are separate fields and are switched together. Game and history remain those
    // of country 10, so the flags alone have to keep record 2 from being written.
    core::state().PolandActive = true;
    core::state().NotPolandActive = false;
    statistics::RebuildStatistics();
    EXPECT_EQ(storedRecord(1).SumMarker, 12121);
    EXPECT_EQ(storedRecord(2).SumMarker, 0);
    EXPECT_EQ(storedRecord(2).MaxFrequency, 0);
}

TEST(StatisticsRebuild, ARebuildFromTheDrawComparisonRestoresItsHeadLines) {
    test::TestPlatform tp;
    historyGame();
    core::state().TicketHeadVisible = true;
    core::state().CommandId = 4001;
    // Different texts reveal a line that was lost as well as one put back in the wrong place.
    for (int i = 1; i <= 3; ++i) core::state().HeadLines[i] = QStringLiteral("Kopf ") + QString::number(i);
    core::state().WeekInDataRange = true;  // the compared week lay inside the old statistics
    statistics::RebuildStatistics();
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(core::state().HeadLines.at(i), QStringLiteral("Kopf ") + QString::number(i));
    EXPECT_EQ(core::state().CommandId, 4001);
    EXPECT_TRUE(core::state().TicketHeadVisible);
    // The rebuilt statistics are right: the note on the week's draw no longer doubts them.
    int16_t lines = 0;
    // The line counter is passed by reference and starts at 0; the message without the doubt about
    // the statistics brings it to 4.
    core::SetStatisticsCurrentMessage(lines, 0);
    EXPECT_EQ(lines, 4);
}

TEST(StatisticsRebuild, TheProgressBarMovesByItsStep) {
    struct Case {
        int32_t weeks, step, updates;
    };
    // The step is the number of weeks divided by 100, rounded down, but at least 1: 1250 gives 12
    // and 80 gives 1. With step 12 the bar moves at 1, 13, 25 and so on up to 1249, which is 105
    // times.
    for (const Case k : {Case{1250, 12, 105}, Case{80, 1, 80}}) {
        test::TestPlatform tp;
        auto& sh = shell::state();
        sh.RunFirstIndex = 1;
        sh.RunLastIndex = k.weeks;
        int32_t step = 0;
        bool show = false;
        statistics::InitProgressBar(step, show);
        EXPECT_EQ(step, k.step);
        EXPECT_TRUE(show);
        std::vector<int32_t> moved;
        auto& bar = statistics::rebuildState().ProgressBar;
        for (int32_t i = 1; i <= k.weeks; ++i) {
            sh.LoopIndex = i;
            // ShowAnalysisProgress is called for every week and decides itself whether to move;
            // comparing the counter before and after tells which calls did.
            const int32_t before = bar.Updates;
            statistics::ShowAnalysisProgress(show, step);
            if (bar.Updates != before) moved.push_back(i);
        }
        EXPECT_EQ(static_cast<int32_t>(moved.size()), k.updates);
        // Step 1 needs its own condition, since i % 1 is always 0 and could never equal 1.
        for (int32_t i : moved) EXPECT_TRUE(step == 1 || i % step == 1) << i;
        // 105 moves of one each would pass 100, so the value has to stay within the bar.
        EXPECT_LE(bar.Value, 100);
    }
}

TEST(StatisticsRebuild, TheUpdateCommandRebuildsOnJa) {
    test::TestPlatform tp;
    historyGame();
    core::state().CommandId = 5002;
    core::state().StatisticsEditMode = true;
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt&) {
        platform::Reply r;
        r.accepted = true;
        // The end is moved from 40/26 to 20/26, so the checks below can tell the typed period from
        // the one preset by historyGame().
        r.value = QStringList{QStringLiteral("1/25"), QStringLiteral("20/26")};
        return r;
    });
    tp.interaction().expectMessage(
        QStringLiteral("HINWEIS"),
        QStringLiteral("Statistik aus den historischen Ziehungszahlen rekonstruieren?"),
        test::ScriptedInteraction::kEnter);  // Enter: Ja
    statistics::UpdateStatistics();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const statistics::StatisticsRecord r = storedRecord(1);
    EXPECT_EQ(r.SumMarker, 12121);
    EXPECT_EQ(rt::getFixed(r.EndWeekText), QStringLiteral("20"));
    EXPECT_EQ(rt::getFixed(r.EndYearText), QStringLiteral("26"));
    // The seeded history has a draw in every week, so the count is all weeks of the first year
    // plus 20 of the second.
    EXPECT_EQ(r.RangeWeeks, core::GetWeeksInYear(125) + 20);
    EXPECT_FALSE(draws::serviceState().DrawHistoryString.isEmpty()) << "the draw cache was rebuilt";
}

TEST(StatisticsRebuild, DeleteInTheInputWindowClearsBothRecords) {
    test::TestPlatform tp;
    historyGame();
    statistics::RebuildStatistics();
    // Makes sure that there is something to delete; without it the zeros at the end would prove
    // nothing.
    ASSERT_GT(storedRecord(2).MaxFrequency, 0);
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt& p) {
        platform::Reply r;
        r.accepted = true;
        // Returns the offered period unchanged, as if the user had only confirmed it.
        r.value = p.value;
        return r;
    });
    // Nein declines the rebuild and leads to the form for typing values in, where the delete
    // choice is scripted next.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("rekonstruieren?"), 1);  // Nein
    tp.interaction().expectDialog(QStringLiteral("GraphicsForm"), [](const platform::Prompt&) {
        platform::Reply r;
        r.accepted = true;
        r.value = QVariantMap{{QStringLiteral("delete"), true}};
        return r;
    });
    statistics::UpdateStatistics();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    for (int16_t record : {1, 2}) {
        // Deleting has to empty both records, not just the one selected at the time, so each is
        // loaded in turn.
        statistics::serviceState().WithZusatzzahl = record == 2;
        statistics::LoadDrawStatistics();
        EXPECT_EQ(statistics::serviceState().MaxFrequency, 0) << record;
    }
}

TEST(StatisticsRebuild, TheHalvoPathStoresNothingAndKeepsTheValues) {
    test::TestPlatform tp;
    historyGame();
    core::state().HalvoSystemActive = true;
    for (int i = 1; i <= 10; ++i)
        systems::state().BankNumbers[static_cast<size_t>(i)] = static_cast<int16_t>(i * 3);
    tp.interaction().expectDialog(QStringLiteral("GraphicsForm"), [](const platform::Prompt& p) {
        // The form receives the bank numbers as its gap list. The list starts at index 0, so index
        // 2 is the third number, 3 * 3 = 9.
        EXPECT_EQ(p.value.toMap().value(QStringLiteral("gap")).toList().value(2).toInt(), 9);
        platform::Reply r;
        r.accepted = true;
        QVariantList gap;
        for (int i = 1; i <= 49; ++i) gap << i;
        r.value = QVariantMap{{QStringLiteral("gap"), gap}};
        return r;
    });
    statistics::UpdateStatistics();
    EXPECT_TRUE(tp.interaction().allConsumed());
    // The list returned by the form starts at 0 while NumberGap starts at 1, so the seventeenth
    // entry has to arrive at number 17.
    EXPECT_EQ(core::state().NumberGap[17], 17);
    // The values live in memory only. Both records stay empty, so the ordinary statistics are not
    // replaced by bank numbers.
    EXPECT_EQ(storedRecord(1).MaxFrequency, 0);
    EXPECT_EQ(storedRecord(2).MaxFrequency, 0);
}

TEST(StatisticsPages, TheValueAxis) {
    struct Case {
        // The axis takes in 0 and ends above the highest value: 3 to 9 becomes 0 to 10, and -12 to
        // 30 becomes -15 to 35. In the first and last case the ticks are range by step, 50 / 5 =
        // 10 and 135 / 15 = 9. The middle case keeps 10 ticks at step 5, so Ticks cannot be
        // derived from the other three values in every case.
        int32_t low, high, min, max, step, ticks;
    };
    for (const Case k :
         {Case{-12, 30, -15, 35, 5, 10}, Case{3, 9, 0, 10, 5, 10}, Case{0, 120, 0, 135, 15, 9}}) {
        const statistics::ValueAxis a = statistics::ComputeValueAxis(k.low, k.high);
        EXPECT_EQ(a.Minimum, k.min) << k.low << ".." << k.high;
        EXPECT_EQ(a.Maximum, k.max);
        EXPECT_EQ(a.Step, k.step);
        EXPECT_EQ(a.Ticks, k.ticks);
    }
}

TEST(StatistikMenu, NoticesWithoutHistoryAndOutdatedStatistics) {
    struct Case {
        int16_t index;
        bool draws, payouts, outdated;
        const char* line2;  // the notice's second line, "" for none
        const char* worker;
    };
    // The second line of the notice names just what is missing: draws, payouts or both. Index 12
    // appears twice to show that outdated statistics put a notice before the report, and that
    // skipping there ends the command without a period dialog.
    const Case cases[] = {
        {3, false, false, false, "Ziehungszahlen.", ""},
        {6, false, false, false, "Ziehungszahlen und Gewinnquoten.", ""},
        {7, true, false, false, "Gewinnquoten.", ""},
        {12, true, true, true, "", ""},            // the outdated-statistics notice instead
        {12, true, true, false, "", "WeekInput"},  // the distribution report: Esc in its period
        {1, true, true, false, "", "WeekInput"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.index);
        test::TestPlatform tp;
        auto& c = core::state();
        c.GameSelected = true;
        c.DrawHistoryAvailable = k.draws;
        c.PayoutHistoryAvailable = k.payouts;
        statistics::serviceState().StatisticsOutdated = k.outdated;
        if (*k.line2)
            tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QString::fromUtf8(k.line2), 0);
        if (k.outdated)  // "&Überspringen"
            tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                           QStringLiteral("Ziehungsstatistik ist nicht mehr in Ordnung!"), 1);
        const bool weekDialog = QString::fromUtf8(k.worker) == QStringLiteral("WeekInput");
        if (weekDialog)  // Esc in the period dialog
            tp.interaction().expectDialog(QStringLiteral("WeekInput"),
                                          [](const platform::Prompt&) { return platform::Reply{}; });
        statistics::RunStatistikMenu(k.index, 0);
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        if (*k.line2) {
            EXPECT_EQ(c.MessageLines.at(1),
                      QString::fromUtf8("Zur Ausführung dieser Funktion benötigen Sie die historischen"));
        }
        // The period dialog is real: no stand-in ran.
        EXPECT_EQ(shell::standInWorkers(),
                  *k.worker && !weekDialog ? QStringList{QString::fromUtf8(k.worker)} : QStringList{});
        // Whichever way the command ends, each output window it opened has to be closed again.
        EXPECT_EQ(core::state().OutputWindowDepth, 0);
    }
}

TEST(StatistikMenu, TheTipCheckKeepsTheGameSizes) {
    test::TestPlatform tp;
    auto& c = core::state();
    c.GameSelected = true;
    c.DrawHistoryAvailable = true;
    // 6 and 7 are set by hand because no game is selected here; the checks after the command look
    // for the same pair.
    c.NumbersPerGame = 6;
    c.DrawnNumberCount = 7;
    // The grid shows itself in tip-check mode and is closed.
    bool tipCheck = false;
    tp.interaction().expectDialog(QStringLiteral("VorzugsStandardZahlen"), [&](const platform::Prompt&) {
        // Read while the grid is open, since the mode is wanted for that moment and not for the
        // state after the command.
        tipCheck = core::state().TipCheckMode;
        return platform::Reply{};
    });
    statistics::RunStatistikMenu(9, 0);
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_TRUE(tipCheck);
    EXPECT_TRUE(shell::standInWorkers().isEmpty()) << shell::standInWorkers().join(u' ').toStdString();
    EXPECT_EQ(c.NumbersPerGame, 6);
    EXPECT_EQ(c.DrawnNumberCount, 7);
    EXPECT_EQ(statistics::GetWindowsDir(0), QString());
    EXPECT_EQ(statistics::GetWindowsDir(1), QString());
}

TEST(StatisticsRebuild, WithoutHistoryTheZusatzzahlOptionChoosesTheRecordTypedIn) {
    test::TestPlatform tp;
    test::enterCountry(10);
    core::SelectGameForm(1, 1);
    test::setCurrentWeek(126, 52);
    openWeekFile();
    auto& c = core::state();
    c.DrawHistoryAvailable = false;
    // The flags of command 5002 as the command frame sets them.
    core::state().CommandId = 5002;
    core::state().CommandGroup = 5000;
    // The flags are worked out from CommandId and CommandGroup, so both are set before this call.
    shell::SetFunctionFlags();
    auto& s = statistics::serviceState();
    s.StatisticsStartWeekText = QStringLiteral("1");
    s.StatisticsStartYearText = QStringLiteral("26");
    s.StatisticsEndWeekText = QStringLiteral("30");
    s.StatisticsEndYearText = QStringLiteral("26");
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt& p) {
        EXPECT_EQ(p.lines.value(2), QString::fromUtf8("&Zusatzzahl berücksichtigen"));
        platform::Reply r;
        r.accepted = true;
        // With an option on offer the reply is a map of weeks and options, while the dialogs
        // without one return a plain list of weeks.
        r.value = QVariantMap{
            {QStringLiteral("weeks"), QStringList{QStringLiteral("1/26"), QStringLiteral("30/26")}},
            {QStringLiteral("options"), QVariantList{true}}};
        return r;
    });
    tp.interaction().expectDialog(QStringLiteral("GraphicsForm"), [](const platform::Prompt&) {
        platform::Reply r;
        r.accepted = true;
        QVariantList frequency, gap;
        // The subtraction binds tighter than << and the comma separates two statements' worth of
        // work: frequency gets 1 to 49 and gap gets 49 down to 1. Both maxima are therefore 49,
        // reached at opposite ends.
        for (int i = 1; i <= 49; ++i) frequency << i, gap << 50 - i;
        r.value = QVariantMap{{QStringLiteral("frequency"), frequency}, {QStringLiteral("gap"), gap}};
        return r;
    });
    statistics::UpdateStatistics();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const statistics::StatisticsRecord r = storedRecord(2);
    EXPECT_EQ(r.MaxFrequency, 49);
    EXPECT_EQ(r.MaxGap, 49);
    // The arrays in the record begin with number 1 at index 0, unlike NumberFrequency, where the
    // index is the number. Index 16 is thus number 17.
    EXPECT_EQ(r.Frequency[16], 17);
    EXPECT_EQ(r.OutdatedMarker, 0);
    EXPECT_EQ(rt::getFixed(r.EndWeekText), QStringLiteral("30"));
    EXPECT_EQ(storedRecord(1).MaxFrequency, 0) << "record 1 untouched";
    EXPECT_TRUE(c.TitleLine.endsWith(QStringLiteral(" (Mit Zusatzzahl)"))) << c.TitleLine.toStdString();
    // The option applies to one command. If it stayed set, the next load would read record 2
    // without having been asked to.
    EXPECT_FALSE(s.WithZusatzzahl) << "cleared at the end";
}

TEST(StatisticsRebuild, ABreakStoresNothing) {
    test::TestPlatform tp;
    historyGame();
    // Set before the start, so the question comes up during the rebuild and the answer Ja has to
    // leave both records as they were.
    core::state().BreakFlag = -1;  // the user asked to break off before the first week
    tp.interaction().expectMessage(QString(), QStringLiteral("abbrechen?"), 0);  // Ja
    statistics::RebuildStatistics();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(storedRecord(1).SumMarker, 0);
    EXPECT_EQ(storedRecord(2).MaxFrequency, 0);
    // Breaking off still has to tidy the screen: the recalculation note is closed and the progress
    // bar hidden.
    EXPECT_TRUE(tp.interaction().openNotes().empty());
    EXPECT_FALSE(statistics::rebuildState().ProgressBar.Visible);
}

TEST(StatisticsRebuild, TheSumRangeOfABuildIsStored) {
    test::TestPlatform tp;
    historyGame();
    statistics::RebuildStatistics();
    // The sums of the seeded draws, with and without the Zusatzzahl.
    for (int16_t record : {1, 2}) {
        SCOPED_TRACE(record);
        const statistics::StatisticsRecord r = storedRecord(record);
        EXPECT_EQ(r.SumMarker, 12121);
        // Only loose bounds are possible, as the exact sums depend on the shuffled draws. Six
        // numbers from 49 add up to at least 21, and seven to at most 322.
        EXPECT_GT(r.MaxSum, 0);
        EXPECT_LT(r.MaxSum, 1000);
        EXPECT_GT(r.MinSum, 0);
        EXPECT_LT(r.MinSum, r.MaxSum);
    }
    statistics::serviceState().WithZusatzzahl = false;
    statistics::LoadDrawStatistics();
    // The valid flag for the sums is set by loading the record, not by the rebuild alone, so the
    // load comes first.
    EXPECT_TRUE(statistics::state().SumRangeValid);
}

TEST(StatisticsRebuild, NoWeekCountedLeavesTheStatisticsOutOfOrder) {
    test::TestPlatform tp;
    historyGame();
    statistics::StatisticsRecord header{};
    // Both records start with the outdated mark, so that the test can see whether a build without
    // weeks removes it.
    header.OutdatedMarker = statistics::kStatisticsOutdated;
    ASSERT_TRUE(openWeekFile()->put(1, header));
    ASSERT_TRUE(openWeekFile()->put(2, header));
    // The first index lies after the last, so no week is visited. The mark must survive and no sum
    // may be stored, or empty statistics would pass for finished ones.
    statistics::RecomputeStatistics(30, 29, true, false);  // an empty range
    for (int16_t record : {1, 2}) {
        EXPECT_EQ(storedRecord(record).OutdatedMarker, statistics::kStatisticsOutdated) << record;
        EXPECT_EQ(storedRecord(record).SumMarker, 0) << record;
    }
}

// A new data folder with the shipped German history: the game's first opening offers to compute
// the statistics; its period is the history's, a period typed inside it is taken, and the sums of
// the real draws are stored, so that the next opening has no notice.
TEST(StatisticsRebuild, TheFirstOpeningOfANewDataFolderComputesOverTheShippedHistory) {
    test::TestPlatform tp;
    ASSERT_TRUE(draws::InstallShippedHistories());
    test::enterCountry(10);
    core::SelectGameForm(1, 1);
    test::setCurrentWeek(126, 52);
    auto& sh = shell::state();
    tickets::state().ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
    tickets::OpenParFile();
    tickets::InitParFile(-1);

    // Answer 2 is the extra button that computes the statistics. The messages and dialogs up to
    // OpenHistoryFiles are scripted in the order in which they have to appear.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("nicht aktiviert"), 2);
    QStringList offered;
    // A new data folder has no statistics period yet: the period dialog says so first.
    tp.interaction().expectMessage(QString(), QStringLiteral("noch kein Zeitraum"), 0);
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [&offered](const platform::Prompt& p) {
        offered = p.lines.mid(0, 2);
        platform::Reply r;
        r.accepted = true;
        // The start lies inside the offered period. The later checks can therefore tell the typed
        // period from the whole history.
        r.value = QStringList{QStringLiteral("1/99"), QStringLiteral("34/26")};
        return r;
    });
    // "Statistik &berechnen" was the choice: no question whether to compute.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Vorzugszahlen"), 0);
    // Everything scripted above happens within this one call, which is why the captured list is
    // read only afterwards.
    draws::OpenHistoryFiles(-1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // The shipped draws run from Sunday 09.10.1955 (draw week 42) to Saturday 22.08.2026.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("42/55"), QStringLiteral("34/26")}));
    // Copied as values, because the analysis ranges computed further down work with the same
    // shared indexes.
    const int32_t first = sh.RunFirstIndex, last = sh.RunLastIndex;
    const auto& d = draws::serviceState();
    // Absolute weeks are counted from the first year of the history, so the year of the start text
    // alone would not give the index.
    EXPECT_EQ(first, core::GetAbsWeek(99, d.HisFirstYear, 1));
    EXPECT_EQ(last, d.HisLastIndex);

    const statistics::StatisticsRecord r = storedRecord(1);
    EXPECT_EQ(r.OutdatedMarker, 0);
    EXPECT_EQ(r.SumMarker, 12121);
    EXPECT_EQ(r.MaxSum, 264);  // 02.03.2019
    EXPECT_EQ(r.MinSum, 46);   // 10.04.1999
    // Both ends belong to the period, hence the + 1; it equals the number of draws because no week
    // from 1/99 on lacks one.
    EXPECT_EQ(r.RangeWeeks, last - first + 1);
    // The text fields have a fixed width, so a week of one digit is stored with a leading blank.
    EXPECT_EQ(rt::getFixed(r.StartWeekText), QStringLiteral(" 1"));
    EXPECT_EQ(rt::getFixed(r.StartYearText), QStringLiteral("99"));

    // The partner and Mehrling analyses offer the statistics period, after the notice that it is
    // less than the history.
    for (const int16_t id : {int16_t(5004), int16_t(5005)}) {
        SCOPED_TRACE(id);
        // Each pass leaves its dialog with Esc, so the flag is put back before the next command
        // starts.
        core::state().ContinueFlag = -1;
        core::state().CommandId = id;
        shell::SetFunctionFlags();
        // Set after SetFunctionFlags, so that the values given here are the ones in force when the
        // range is asked for.
        core::state().StatisticsGroup = true;
        core::state().WeekInHistoryRange = true;
        tp.interaction().expectMessage(QString(), QStringLiteral("unterscheidet sich"), 0);
        QStringList preset;
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [&preset](const platform::Prompt& p) {
            preset = p.lines.mid(0, 2);
            return platform::Reply{};
        });
        QString from, week, year;
        int16_t startWeek = 0, startYear = 0;
        statistics::GetAnalysisRange(true, from, week, year, startWeek, startYear);
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        EXPECT_EQ(preset, (QStringList{QStringLiteral("1/99"), QStringLiteral("34/26")}));
        const QStringList notice = tp.interaction().asked().at(tp.interaction().asked().size() - 2).lines;
        EXPECT_EQ(notice.value(1), QStringLiteral(" (1/99 bis 34/26)"));
        EXPECT_EQ(notice.value(3), QStringLiteral(" (42/55 bis 34/26)."));
    }
    core::state().ContinueFlag = -1;

    // The next opening: the sum statistics are there, and the missing preferred order was told.
    tickets::OpenParFile();
    tickets::InitParFile(-1);
    // Nothing more is scripted: with the sums stored and the missing order already told, this
    // opening has no question left.
    draws::OpenHistoryFiles(-1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_TRUE(statistics::state().SumRangeValid);
}

// Statistics built over the whole shipped history: the period the analyses compare is the one the
// texts name, so no analysis reports a difference and the period dialogs offer the history's weeks.
TEST(StatisticsRebuild, StatisticsOverTheWholeHistoryNeedNoPeriodNotice) {
    test::TestPlatform tp;
    ASSERT_TRUE(draws::InstallShippedHistories());
    test::enterCountry(10);
    core::SelectGameForm(1, 1);
    test::setCurrentWeek(126, 52);
    tickets::state().ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
    tickets::OpenParFile();
    tickets::InitParFile(-1);
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("nicht aktiviert"), 2);
    tp.interaction().expectMessage(QString(), QStringLiteral("noch kein Zeitraum"), 0);
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt&) {
        platform::Reply r;
        r.accepted = true;
        // The whole history is typed in, from 42/55 to 34/26, so the statistics period and the
        // history's period become the same.
        r.value = QStringList{QStringLiteral("42/55"), QStringLiteral("34/26")};
        return r;
    });
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Vorzugszahlen"), 0);
    draws::OpenHistoryFiles(-1);
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const auto& s = statistics::serviceState();
    EXPECT_EQ(s.StatisticsStartWeek, 42);
    // Years are held as an offset from 1900, so 1955 is 55 and 2026 is 126. Comparing the two
    // digits of the texts instead would put the end before the start.
    EXPECT_EQ(s.RangeStartYear, 55);
    EXPECT_EQ(s.StatisticsEndWeek, 34);
    EXPECT_EQ(s.RangeEndYear, 126);

    for (const int16_t id : {int16_t(5004), int16_t(5005)}) {
        SCOPED_TRACE(id);
        core::state().ContinueFlag = -1;
        core::state().CommandId = id;
        shell::SetFunctionFlags();
        core::state().StatisticsGroup = true;
        core::state().WeekInHistoryRange = true;
        QStringList offered;
        // No notice comes first: the periods are the same.
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [&offered](const platform::Prompt& p) {
            offered = p.lines.mid(0, 2);
            return platform::Reply{};
        });
        QString from, week, year;
        int16_t startWeek = 0, startYear = 0;
        statistics::GetAnalysisRange(true, from, week, year, startWeek, startYear);
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        // Offered are the ends of the history, which here are also those of the statistics; any
        // notice before the dialog would have been one that is not scripted.
        EXPECT_EQ(offered, (QStringList{QStringLiteral("42/55"), QStringLiteral("34/26")}));
    }
}

// Range texts that give no week (blank, damaged) make the analysis range the history's weeks.
TEST(StatisticsRebuild, ARangeWithoutWeeksIsTheHistorysWeeks) {
    // The cases are blank texts, a week that is no number, week 60 and a year that is no number.
    // One unusable text is enough to set the whole period aside, even when the other three are
    // good.
    const struct {
        const char *startWeek, *startYear, *endWeek, *endYear;
    } cases[] = {
        {"", "", "", ""}, {"xx", "25", "40", "26"}, {"1", "25", "60", "26"}, {"1", "ab", "40", "26"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.startWeek);
        test::TestPlatform tp;
        historyGame();
        auto& s = statistics::serviceState();
        s.StatisticsStartWeekText = QString::fromLatin1(k.startWeek);
        s.StatisticsStartYearText = QString::fromLatin1(k.startYear);
        s.StatisticsEndWeekText = QString::fromLatin1(k.endWeek);
        s.StatisticsEndYearText = QString::fromLatin1(k.endYear);
        QString from, week, year;
        int16_t startWeek = 0, startYear = 0;
        // With false the range is taken from the stored texts and no dialog is scripted; the other
        // tests pass true and expect one.
        statistics::GetAnalysisRange(false, from, week, year, startWeek, startYear);
        const auto& d = draws::serviceState();
        EXPECT_EQ(shell::state().RunFirstIndex, d.HisFirstIndex);
        EXPECT_EQ(shell::state().RunLastIndex, d.HisLastIndex);
        EXPECT_EQ(core::state().PeriodFromText, QStringLiteral("1/25"));
        EXPECT_EQ(core::state().PeriodToText, QStringLiteral("40/26"));
        // The week and year come back through references as numbers and have to agree with the
        // text 1/25, the year again as 125.
        EXPECT_EQ(startWeek, 1);
        EXPECT_EQ(startYear, 125);
    }
}

// The shipped Austrian history has weeks without a Sunday draw (52/86, 16/07): the rebuild goes over
// the whole history with one notice, its frequencies are those of the public draw list (Sunday draws
// and the draws held in place of one), and the base counts draws, not weeks.
TEST(StatisticsRebuild, TheShippedAustrianHistoryIsBuiltOverItsDraws) {
    test::TestPlatform tp;
    ASSERT_TRUE(draws::InstallShippedHistories());
    test::enterCountry(17);
    core::SelectGameForm(1, 1);
    test::setCurrentWeek(126, 52);
    test::writePreferredOrder();
    tickets::state().ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
    openWeekFile(tickets::state().ParFilePath);
    draws::OpenHistoryFiles(0);
    // Clears what the opening left in the script, so that the allConsumed() check further down
    // speaks only of the rebuild.
    tp.interaction().dropPending();

    // Index 0 stays unused, and 1 to 45 are the numbers of this game.
    std::array<int32_t, 46> frequency{};
    int32_t draws = 0;
    {
        QFile list(QStringLiteral(NUMARIS_SOURCE_DIR "/data/draws/at_lotto_6aus45.csv"));
        ASSERT_TRUE(list.open(QIODevice::ReadOnly));
        // Draws held on another weekday in place of a Sunday draw. They are listed by date, since
        // the weekday test below would drop them.
        const QStringList replacements{"1987-01-01", "1989-12-25", "1995-01-03",
                                       "1995-12-23", "2000-12-23", "2001-12-29"};
        // The first line holds the column names and is skipped.
        list.readLine();
        while (!list.atEnd()) {
            const QStringList f = QString::fromLatin1(list.readLine().trimmed()).split(u',');
            // A usable row has at least the date and six numbers; shorter rows, such as a blank
            // last line, are passed over before f[6] is read.
            if (f.size() < 7) continue;
            const QDate date = QDate::fromString(f[0], Qt::ISODate);
            // QDate counts Monday as 1 and Sunday as 7. A date that cannot be parsed gives 0 and
            // is left out as well.
            if (date.dayOfWeek() != 7 && !replacements.contains(f[0])) continue;
            ++draws;
            for (int i = 1; i <= 6; ++i) ++frequency[static_cast<size_t>(f[i].toInt())];
        }
    }
    // Checks the list before it serves as the measure. If the data file is extended, this count
    // and the end week used below have to change with it.
    ASSERT_EQ(draws, 2083);

    tp.interaction().expectMessage(
        QStringLiteral("HINWEIS"),
        QString::fromUtf8("Keine Ziehungszahlen für die Wochen 52/86 und 16/07 vorhanden!"), 0);
    statistics::RebuildStatistics();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const statistics::StatisticsRecord r = storedRecord(1);
    EXPECT_EQ(r.OutdatedMarker, 0);
    // The two weeks without a draw are inside the period but not in the count, so RangeWeeks is
    // the base for shares per draw.
    EXPECT_EQ(r.RangeWeeks, draws);
    statistics::serviceState().WithZusatzzahl = false;
    statistics::LoadDrawStatistics();
    for (int n = 1; n <= 45; ++n)
        EXPECT_EQ(core::state().NumberFrequency[static_cast<size_t>(n)], frequency[static_cast<size_t>(n)])
            << n;
    int32_t counted = 0;
    // The whole history given as texts has to yield the same count as the rebuild, although it is
    // worked out by another function.
    statistics::CountRangeWeeks(QStringLiteral("36/86"), QStringLiteral("33/26"), counted);
    EXPECT_EQ(counted, draws);
    // A range inside the history counts its own draws: 52/86 has none, 1/87 one.
    statistics::CountRangeWeeks(QStringLiteral("51/86"), QStringLiteral("1/87"), counted);
    EXPECT_EQ(counted, 2);
}

// A new week file's statistics range runs from the history's start to the current week (52/26); the
// period offered is the history's (its last draw is 34/26), and the statistics built over it count.
TEST(StatisticsRebuild, TheNewWeekFilesPeriodIsNarrowedToTheHistory) {
    test::TestPlatform tp;
    ASSERT_TRUE(draws::InstallShippedHistories());
    test::enterCountry(10);
    core::SelectGameForm(1, 1);
    test::setCurrentWeek(126, 52);
    // Supplies a valid preferred order, so that no notice about it comes between the steps tested
    // here.
    test::writePreferredOrder();
    tickets::state().ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
    tickets::OpenParFile();
    tickets::InitParFile(-1);
    statistics::LoadDrawStatistics();
    draws::OpenHistoryFiles(0);
    const auto& s = statistics::serviceState();
    // Makes sure that the stored period really ends after the last draw; otherwise there would be
    // nothing to narrow.
    ASSERT_EQ(s.StatisticsEndWeekText + u'/' + s.StatisticsEndYearText, QStringLiteral("52/26"));
    QStringList offered;
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [&offered](const platform::Prompt& p) {
        offered = p.lines.mid(0, 2);
        platform::Reply r;
        r.accepted = true;
        // Accepts exactly what was offered, so the stored end week shows the narrowed period and
        // not one typed by the test.
        r.value = offered;
        return r;
    });
    // The notice's "Statistik &berechnen": computed without a question.
    core::state().ExtraAnswer = -1;
    statistics::RefreshStatistics();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("42/55"), QStringLiteral("34/26")}));
    // The run ends at the last draw of the history and not at the current week 52/26.
    EXPECT_EQ(shell::state().RunLastIndex, draws::serviceState().HisLastIndex);
    const statistics::StatisticsRecord r = storedRecord(1);
    EXPECT_EQ(r.OutdatedMarker, 0);
    EXPECT_EQ(rt::getFixed(r.EndWeekText) + u'/' + rt::getFixed(r.EndYearText), QStringLiteral("34/26"));
    EXPECT_GT(r.MaxFrequency, 0);
    int64_t total = 0;
    // Runs from 0 to 48 because the record's array begins with number 1 at index 0.
    for (int n = 0; n < 49; ++n) total += r.Frequency[n];
    // Holds for record 1, which leaves out the Zusatzzahl. A week counted without a draw, or a
    // draw counted twice on one side only, would break the equation.
    EXPECT_EQ(total, 6 * static_cast<int64_t>(r.RangeWeeks)) << "six numbers per counted draw";
}
