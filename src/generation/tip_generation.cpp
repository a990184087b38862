/*
 * Fills the games of a ticket with tip rows, drawn at random or taken from the draw statistics,
 * and redraws those that the filters turn down. GenerateTipRows builds one Generation object and
 * runs it; a pass sets up the filters, checks the size of the number pool, prepares the statistics
 * and then fills game after game. BuildNumberPool must have turned the marks in NumberPool into a
 * packed list before a restricted pool is drawn from. Control between the steps goes through the
 * shared ContinueFlag, where -1 means go on. Settings raised for a call are put back at its end,
 * so an early way out has to mind what was changed.
 */
#include "generation/tip_generation.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/calendar.h"
#include "core/catalogue_tickets.h"
#include "core/messagebox.h"
#include "core/output_form.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/state.h"
#include "generation/historical_test.h"
#include "generation/progress_box.h"
#include "generation/state.h"
#include "platform/platform.h"
#include "runtime/combinations.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/menu_handlers.h"
#include "shell/output_levels.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "statistics/distribution.h"
#include "statistics/filter_backtest.h"
#include "statistics/filter_reports.h"
#include "statistics/filter_settings.h"
#include "statistics/store.h"
#include "statistics/tip_filters.h"
#include "statistics/win_expectation.h"
#include "systems/state.h"
#include "tickets/number_files.h"
#include "tickets/service_state.h"
#include "tickets/state.h"

namespace numaris::generation {

namespace {

// First limit of attempts and the step by which it grows. Attempts is not cleared when the user
// goes on, so the question comes at attempt 10001 and next at 20001.
constexpr int32_t kAttemptStep = 10000;

// Called code reports a failure or an abort by changing ContinueFlag, so this is asked after the
// calls that can end a run.
bool go() {
    return core::state().ContinueFlag == -1;
}

// The tables here have 50 slots with slot 0 unused; the clamp keeps loops over 1..highest inside
// them.
int highestNumber() {
    return std::clamp<int>(core::state().HighestNumber, 0, 49);
}

// The draw number (1 = the history's first week) of the current week, doubled for two-draw games to
// the week's first draw.
int32_t currentDrawNumber() {
    // In a two-draw game week 10 holds the draws 19 and 20, and 2 * 10 - 1 gives 19.
    const auto& c = core::state();
    const auto& d = draws::serviceState();
    const int32_t w = core::GetAbsWeek(c.CurrentWeekYear, d.HisFirstYear, c.CurrentWeekNumber);
    const int32_t draw = w + d.HisRecordOffset - 2;
    return c.DoubleDrawGame ? 2 * draw - 1 : draw;
}

// Positions count from 1. Outside the history the result is 0, which the callers drop because it
// is no valid number.
int codeAt(const QByteArray& history, int32_t position) {
    return position >= 1 && position <= history.size() ? static_cast<uint8_t>(history[position - 1]) : 0;
}

// The counts of the overall statistics (with the Zusatzzahl as asked) into counts(1..highest).
void overallCounts(std::span<int16_t> counts, bool withZusatz) {
    // The flag has to be set before the load, since it decides what is counted, and it keeps this
    // value afterwards. Counts are cut to 32767 to fit the 16-bit table.
    auto& c = core::state();
    statistics::serviceState().WithZusatzzahl = withZusatz;
    statistics::LoadDrawStatistics();
    for (int n = 1; n <= highestNumber(); ++n)
        counts[size_t(n)] =
            size_t(n) < c.NumberFrequency.size()
                ? static_cast<int16_t>(std::clamp<int32_t>(c.NumberFrequency[size_t(n)], 0, 32767))
                : int16_t(0);
}

// Marks the first `count` numbers of the order of `counts` (falling when `most`) in NumberPool;
// true when one of them has the count 0.
bool markFrequent(const std::array<int16_t, 50>& counts, bool most, int count) {
    // The sort works on a copy of the counts and moves the numbers along with it, so keys[i] stays
    // the count of number order[i]. With the counts 3 for number 7 and 5 for number 12, falling
    // order puts 12 before 7.
    auto& c = core::state();
    const int h = highestNumber();
    std::array<int16_t, 50> keys = counts;
    std::array<int16_t, 50> order{};
    for (int n = 1; n <= h; ++n) order[size_t(n)] = static_cast<int16_t>(n);
    core::SortIntArray(keys, 1, h, most, true, order);
    c.NumberPool.fill(0);
    bool zero = false;
    for (int i = 1; i <= std::min(count, h); ++i) {
        c.NumberPool[size_t(order[size_t(i)])] = -1;
        zero = zero || keys[size_t(i)] == 0;
    }
    return zero;
}

// Marks the most or least frequent numbers, by the last weeks if a period is set. With a period of
// 0 the counts stay zero, so the first marking reports a zero and the overall counts take over.
void frequentPool() {
    auto& c = core::state();
    const auto& f = statistics::filterState();
    std::array<int16_t, 50> counts{};
    bool overall = false;
    if (f.FilterFrequentWeeks != 0) {
        CountRecentDraws(counts, f.FilterFrequentZusatz, f.FilterFrequentWeeks);
        // A history too short for the period is no reason to end the run: the flag is set back and
        // the overall counts are used.
        if (!go()) {
            c.ContinueFlag = -1;
            overallCounts(counts, f.FilterFrequentZusatz);
            overall = true;
        }
    }
    // A number never drawn lately: the overall counts decide, once; a 0 there too stays.
    if (markFrequent(counts, f.FilterFrequentMost, f.FilterFrequentCount) && !overall) {
        // The recent counts have to go first, or a stale one could stay in the table; markFrequent
        // clears the old marks itself.
        counts.fill(0);
        overallCounts(counts, f.FilterFrequentZusatz);
        markFrequent(counts, f.FilterFrequentMost, f.FilterFrequentCount);
    }
}

// Walks back through the history and marks the k numbers met first. For "not drawn" it marks the
// complement and then inverts: with 49 numbers and a count of 20, the 29 latest are marked and the
// 20 absent longest remain. Without a usable history position the pool stays as it is.
void lastDrawnPool(bool notDrawn) {
    auto& c = core::state();
    const auto& f = statistics::filterState();
    const int h = highestNumber();
    const int32_t p = GetHistoryPosition();
    if (p == 0) return;
    const int k = notDrawn ? h - f.FilterLastNotDrawnCount : f.FilterLastDrawnCount;
    const QByteArray& history = draws::serviceState().DrawHistoryString;
    int marked = 0;
    // A number already marked does not count towards k, so k means different numbers. If the
    // history runs out first, fewer are marked.
    for (int32_t pos = p; pos >= 1 && marked < k; --pos) {
        const int n = codeAt(history, pos);
        if (n < 1 || n > h || c.NumberPool[size_t(n)] != 0) continue;
        c.NumberPool[size_t(n)] = -1;
        ++marked;
    }
    if (notDrawn)
        for (int n = 1; n <= h; ++n) c.NumberPool[size_t(n)] = c.NumberPool[size_t(n)] != 0 ? 0 : -1;
}

// The back-test's preferred numbers from the draws before the tested week.
void weeklyPreferredNumbers() {
    // The calculation reads its input from shared state, so the settings and the range are swapped
    // for the call and put back after it.
    auto& c = core::state();
    auto& sh = shell::state();
    auto& st = statistics::serviceState();
    const auto& bt = statistics::backTestState();
    const bool withZ = st.WithZusatzzahl;
    const int16_t drawSize = draws::serviceState().DrawSize;
    const int32_t first = sh.RunFirstIndex, last = sh.RunLastIndex, loop = sh.LoopIndex;
    st.WithZusatzzahl = bt.SavedWithZusatzzahl;
    draws::serviceState().DrawSize = bt.SavedDrawSize;
    sh.RunFirstIndex = draws::serviceState().HisFirstIndex;
    // Ends one draw before the tested one, so that its result cannot influence the numbers chosen
    // for it.
    sh.RunLastIndex = loop - 1;
    statistics::CalcWinExpectationRange(-1);
    // RunFirstIndex was set to HisFirstIndex above, so a smaller value here comes from the
    // calculation and leaves the pool unrestricted. This must be read before the range is put back
    // below.
    c.PoolRestricted = sh.RunFirstIndex >= draws::serviceState().HisFirstIndex;
    st.WithZusatzzahl = withZ;
    draws::serviceState().DrawSize = drawSize;
    sh.RunFirstIndex = first;
    sh.RunLastIndex = last;
    sh.LoopIndex = loop;
}

// Loads the preferred numbers through the loader of the standard games, which is steered by two
// mode flags. They are set for the call only, and a number file still open after it is closed.
void ticketPreferredNumbers() {
    auto& g = serviceState();
    auto& t = tickets::state();
    const bool mode = core::state().PreferredNumbersMode, editing = g.StandardGamesEditing;
    core::state().PreferredNumbersMode = true;
    g.StandardGamesEditing = false;
    int16_t scope = -1;
    tickets::LoadStandardGames(4, scope);
    if (t.NumberFileOpen) tickets::CloseNumberFile(t.CurrentFileName, 0);
    core::state().PreferredNumbersMode = mode;
    g.StandardGamesEditing = editing;
}

// The filter page of the generation menu (2013), opened inside the running command; true when its
// settings were confirmed.
bool editFilters() {
    auto& c = core::state();
    core::state().CommandGroup = 2000;
    core::state().FilterEditFromRun = true;
    // Week and year are kept over the filter page, so that the interrupted run goes on with the
    // week it started with.
    const int16_t week = c.CurrentWeekNumber, year = c.CurrentWeekYear;
    shell::RunMenuItem(QStringLiteral("GenerateSub"), 12);
    c.CurrentWeekNumber = week;
    c.CurrentWeekYear = year;
    core::state().FilterEditFromRun = false;
    return go();
}

// The main switch alone restricts nothing; one of the three pool filters must be on as well.
bool quantitativePool() {
    const auto& f = statistics::filterState();
    return core::state().QuantitativeFiltersOn &&
           (f.FilterLastDrawn || f.FilterLastNotDrawn || f.FilterFrequent);
}

}  // namespace

// Gives a position counted from 1: a random value of 0.5 with 49 positions gives 1 + 24 = 25. A
// count of 0 gives 1, so the caller has to rule out an empty pool.
int RandomPoolPosition(int count) {
    const double r = platform::get().random->next();
    // Uniform over 1..count; a value rounding up to 1.0 still stays inside.
    return std::clamp(1 + static_cast<int>(r * count), 1, std::max(count, 1));
}

// Half as many numbers again as the row holds, which leaves room for different rows: a row of 6
// needs a pool of 9.
int16_t NeededNumbersFor(int16_t rowWidth) {
    return rt::CInt(rowWidth * 1.5);
}

// Adds to counts without clearing them, so the caller passes an empty table. The current week is
// left out: if its first draw is 100, 5 weeks cover the draws 95 to 99; in a two-draw game with
// first draw 199 they cover 189 to 198.
void CountRecentDraws(std::span<int16_t> counts, bool withZusatz, int32_t weeks) {
    auto& c = core::state();
    const auto& history = draws::serviceState().DrawHistoryString;
    const int drawn = std::max<int>(c.DrawnNumberCount, 1);
    const int main = std::min<int>(c.NumbersPerGame, drawn);
    const int32_t perWeek = c.DoubleDrawGame ? 2 : 1;
    const int32_t firstOfWeek = currentDrawNumber();
    const int32_t from = firstOfWeek - weeks * perWeek;
    // Too short a history is reported through ContinueFlag before anything is counted. A caller
    // that can do without the counts must set the flag back to -1.
    if (weeks <= 0 || from < 1) {
        c.ContinueFlag = 0;
        return;
    }
    const int h = highestNumber();
    for (int32_t d = from; d < firstOfWeek; ++d)
        for (int k = 0; k < drawn; ++k) {
            // The numbers behind the main ones of a draw are the Zusatzzahl part and count only on
            // request.
            if (k >= main && !withZusatz) break;
            // The draws lie one after the other, one byte per number: with 7 numbers a draw, draw
            // 3 starts at position 15.
            const int n = codeAt(history, (d - 1) * drawn + k + 1);
            if (n >= 1 && n <= h && size_t(n) < counts.size()) ++counts[size_t(n)];
        }
}

// Position of the last number drawn before the current week, or 0 with fewer than about ten weeks
// behind it. With 7 numbers a draw and current draw 100 it is 99 * 7 = 693, cut to the length of
// the history.
int32_t GetHistoryPosition() {
    const auto& c = core::state();
    const int32_t d = currentDrawNumber();
    if (d < (c.DoubleDrawGame ? 20 : 10)) return 0;
    const int64_t p = int64_t(d - 1) * std::max<int>(c.DrawnNumberCount, 1);
    return static_cast<int32_t>(std::min<int64_t>(p, draws::serviceState().DrawHistoryString.size()));
}

// Works in two stages: the sources and filters mark numbers in NumberPool by their own index, then
// the marks are packed into a list from slot 1. Quantitative filters take precedence over
// preferred numbers. Without a restriction the pool is simply 1..highest and the list is not
// packed.
void BuildNumberPool() {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& g = serviceState();
    const auto& f = statistics::filterState();
    const int h = highestNumber();
    c.PoolRestricted = false;
    // In the back-test the games of the tested week before must not count as filled, or they would
    // be skipped.
    if (sh.FilterTestMode) c.FilledGames.fill(0);
    if (!quantitativePool()) {
        if (c.UsePreferredNumbers) {
            if (g.RecalcPreferredWeekly && sh.FilterTestMode)
                weeklyPreferredNumbers();
            else
                ticketPreferredNumbers();
        }
    } else {
        c.PoolRestricted = true;
        c.NumberPool.fill(0);
        if (f.FilterFrequent) frequentPool();
        if (f.FilterLastDrawn) lastDrawnPool(false);
        if (f.FilterLastNotDrawn) lastDrawnPool(true);
    }
    // A new pool starts a new count of attempts towards the limit.
    g.Generation.Attempts = 0;
    if (!c.PoolRestricted) {
        g.Generation.PoolCount = static_cast<int16_t>(h);
        return;
    }
    // Takes out the numbers drawn in the last weeks. This has to happen while the pool still holds
    // marks, as it addresses them by number.
    if (f.FilterPreferredDelete && f.FilterPreferredDeleteWeeks > 0) {
        std::array<int16_t, 50> recent{};
        CountRecentDraws(recent, f.FilterFrequentZusatz, f.FilterPreferredDeleteWeeks);
        // With too short a history the recent counts stay zero and nothing is deleted; the flag
        // set by the count must not end the run.
        c.ContinueFlag = -1;
        for (int n = 1; n <= h; ++n)
            if (recent[size_t(n)] > 0) c.NumberPool[size_t(n)] = 0;
    }
    // Packing lets a random position address a number directly: marks at 3, 8 and 21 become the
    // slots 1 to 3, and PoolCount becomes 3.
    int count = 0;
    std::array<int16_t, 50> pool{};
    for (int n = 1; n <= h; ++n)
        if (c.NumberPool[size_t(n)] != 0) pool[size_t(++count)] = static_cast<int16_t>(n);
    c.NumberPool = pool;
    g.Generation.PoolCount = static_cast<int16_t>(count);
}

namespace {

// Again is returned after the filters were edited and makes run() start over with a new pass.
enum class PassEnd { Done, Again };
// Complete leaves a sorted row in CurrentRow, Stop means the run was ended, and Limit means that
// the qualitative filters used up their attempts.
enum class RowEnd { Complete, Stop, Limit };

// One call of the row generation. It works through references on the shared program state, so
// changes last beyond the object unless endOfCall() or the step itself puts them back; the members
// hold what has to be kept for that.
class Generation {
  public:
    Generation(int32_t& corrections, bool useStatistics)
        : corrections_(corrections),
          useStatistics_(useStatistics),
          c(core::state()),
          sh(shell::state()),
          y(systems::state()),
          f(statistics::filterState()),
          g(serviceState().Generation) {}

    void run();

  private:
    PassEnd pass();
    bool setUpPass();
    bool poolBigEnough(bool& ended);
    void statisticsAndSeed();
    bool filtersInForce();
    PassEnd equalNumbersBound(bool& stop);
    PassEnd games(bool& stop);
    bool statisticsRow(int game);
    RowEnd randomRow();
    int drawNumber();
    bool duplicate(int game) const;
    bool tooManyEqual(int game) const;
    void store(int game);
    void sortRow(int length);
    void progressLine(bool firstMoment);
    // Accept takes the row last drawn although a filter refused it; EditFilters leads to a new
    // pass.
    enum class LimitAnswer { Continue, Accept, EditFilters, Stop };
    LimitAnswer limitQuestion();
    void filterReport(bool lastGame);
    void endOfCall();
    int randomIndex(int count);

    int32_t& corrections_;
    const bool useStatistics_;
    core::State& c;
    shell::State& sh;
    systems::State& y;
    statistics::FilterState& f;
    GenerationState& g;

    // Whether this call did the set-up itself. If not, pool and filter preparation of an earlier
    // call are used, and endOfCall() leaves the filter counts alone.
    bool setUp_ = false;
    // A filter that can refuse a row is on; it decides about the progress line and the edit
    // button.
    bool filtered_ = false;
    // Random numbers are weighted by gap and frequency; both maxima are above 0 then, as they
    // serve as divisors.
    bool weighting_ = false;
    int32_t limit_ = kAttemptStep;
    int16_t rowLength_ = 6;  // the row length the filters see
    int32_t average_ = 0;
    // Drawing starts behind the positions given by the combination or by the bank numbers.
    int first_ = 1;  // first position drawn
    // Copy of the combination given in CurrentRow, which the drawing overwrites and sorts.
    std::array<int16_t, 50> combination_{};
    // Which of the five statistics rows are still to be used; one is spent per game.
    std::array<bool, 5> statisticsRows_{};
    // Filter counts as set by the user, in the order same numbers, frequent, last not drawn, last
    // drawn; endOfCall() relies on this order.
    std::array<int16_t, 4> keptCounts_{};
    int32_t entryFirst_ = 0, entryLast_ = 0;
    bool firstMoment_ = true;
    int game_ = 0;
    // Guards the kept switches, so that they are stored once and not overwritten with values
    // already turned off.
    bool switchesKept_ = false;
    std::array<bool, 3> keptSwitches_{};
};

int Generation::randomIndex(int count) {
    return RandomPoolPosition(count);
}

void Generation::run() {
    g.InteractiveRun = !sh.FilterTestMode;
    // The range given by the caller is kept, because the history tests of the new rows have to run
    // over exactly this range.
    entryFirst_ = sh.RunFirstIndex;
    entryLast_ = sh.RunLastIndex;
    // TicketRows is addressed by position first and game second, and position 49 must exist.
    if (c.TicketRows.size() < 50) c.TicketRows.resize(50);
    // Nothing is drawn for a game that is kept, but the closing history test may still be due.
    if (core::state().KeepExistingGame) {
        endOfCall();
        return;
    }
    while (pass() == PassEnd::Again) {
    }
}

// Decides on pool and filters for the pass. A false result means that the filter settings could
// not be loaded.
bool Generation::setUpPass() {
    auto& d = draws::serviceState();
    // In the busy grid with more than one row to generate, the set-up is skipped and the pool and
    // filters already in force are used. HTML export and test print have their own branch below.
    setUp_ =
        !core::state().HtmlExportCommand && !g.TestPrintActive && (!y.GridBusy || y.GenerateRowCount == 1);
    if (setUp_) {
        g.PoolCount = static_cast<int16_t>(highestNumber());
        if (c.FilterFeatureAvailable) {
            if (sh.FilterTestMode) {
                // weeklyPreferredNumbers() reads these two values back, since the back-test may
                // work with others by then.
                auto& bt = statistics::backTestState();
                bt.SavedDrawSize = draws::serviceState().DrawSize;
                bt.SavedWithZusatzzahl = statistics::serviceState().WithZusatzzahl;
            } else if (!c.OwnSystemMode || y.GenerateWithFilters) {
                statistics::LoadFilterSettings(false);
                if (!go()) {
                    // The pass ends here without endOfCall(), so the switch that holds for one
                    // call is cleared on the spot.
                    serviceState().ExcludeDrawnRows = false;
                    return false;
                }
                if (c.OwnSystemMode) f.FilterSameNumbers = false;
            }
        }
        rowLength_ = y.SelectionEditMode ? c.NumbersPerTip : c.RowWidth;
        // Rows of an own system are filtered only in the two edit modes and if they are short
        // enough: with 49 numbers and 7 drawn, fewer than 40.
        const bool ownSystemRows =
            !c.OwnSystemMode || ((y.ReadySystemEditMode || y.SelectionEditMode) &&
                                 rowLength_ < c.HighestNumber - c.DrawnNumberCount - 2);
        const bool intervalData = core::state().IntervalDataLoaded;
        // Either the full set of qualitative filters, which needs the interval data and no
        // quantitative filters, or just the multiples and last-draw filters. Frequent combinations
        // rule out both.
        g.QualitativeFiltersActive =
            !core::state().FrequentCombinationsMode &&
            ((core::state().QualitativeFiltersOn && intervalData && !core::state().QuantitativeFiltersOn &&
              !g.TestPrintActive && !core::state().PrintBlankMode && !core::state().HtmlExportCommand &&
              ownSystemRows) ||
             ((f.FilterMultiples || f.LastDrawFilter) && core::state().QualitativeFiltersOn));
        // Has to be taken before the pool is built, because the rules for small pools and equal
        // numbers may raise these counts.
        keptCounts_ = {f.FilterSameNumbersCount, f.FilterFrequentCount, f.FilterLastNotDrawnCount,
                       f.FilterLastDrawnCount};
        // A negative value on entry asks for no new pool; the numbers are then unrestricted,
        // except in a print command, which keeps the restriction it finds.
        if (corrections_ >= 0)
            BuildNumberPool();
        else if (!core::state().PrintCommandMode)
            c.PoolRestricted = false;
    } else if (core::state().HtmlExportCommand || g.TestPrintActive) {
        g.PoolCount = static_cast<int16_t>(highestNumber());
        c.PoolRestricted = false;
        g.QualitativeFiltersActive = false;
    }
    (void)d;
    return true;
}

// The pool-too-small rules; false stops generation (ended: the exact analysis filled game 1).
bool Generation::poolBigEnough(bool& ended) {
    // Loops because a raised filter count leads to a new pool that must be tested again. With a
    // row of 6, a pool of 9 passes; with the extended switch a restricted pool of 6 to 8 goes to
    // the exact analysis, and a smaller one is first enlarged.
    ended = false;
    for (;;) {
        g.NeededNumbers = NeededNumbersFor(c.RowWidth);
        if (g.PoolCount >= g.NeededNumbers) return true;
        const bool quantitative = core::state().QuantitativeFiltersOn && quantitativePool();
        if (c.ExtendedGenerationSwitch && (g.PoolCount < c.RowWidth || !c.PoolRestricted)) {
            if (quantitative) {
                // Raises the count of one filter by what the row lacks: a pool of 4 for a row of 6
                // adds 2. Last drawn comes first, then last not drawn, then frequent.
                const int16_t raise = static_cast<int16_t>(c.RowWidth - g.PoolCount);
                if (f.FilterLastDrawn)
                    f.FilterLastDrawnCount = static_cast<int16_t>(f.FilterLastDrawnCount + raise);
                else if (f.FilterLastNotDrawn)
                    f.FilterLastNotDrawnCount = static_cast<int16_t>(f.FilterLastNotDrawnCount + raise);
                else
                    f.FilterFrequentCount = static_cast<int16_t>(f.FilterFrequentCount + raise);
                const int16_t before = g.PoolCount;
                BuildNumberPool();
                // A pool that cannot grow any more gets the message, never another round.
                if (g.PoolCount > before && g.PoolCount >= c.RowWidth) continue;
                if (g.PoolCount > before) continue;
            } else if (serviceState().RecalcPreferredWeekly) {
                // The weekly recalculation falls back to the full range of numbers instead of
                // stopping with a message.
                c.PoolRestricted = false;
                g.PoolCount = static_cast<int16_t>(highestNumber());
                return true;
            }
        } else if (c.ExtendedGenerationSwitch) {
            // The exact analysis: one game of all pool numbers.
            if (c.GamesPerTicket != 1) {
                c.MessageLines[1] =
                    QStringLiteral("Die 'exakte Analyse' ist nur bei Spieleanzahl '1' zugelassen!");
                core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
                c.ContinueFlag = 0;
                return false;
            }
            // Game 1 takes the whole pool and is filled up with zeros. The false result skips the
            // drawing, while ended makes the pass still run endOfCall().
            for (int p = 1; p < 50; ++p)
                c.TicketRows[size_t(p)][1] = p <= g.PoolCount ? c.NumberPool[size_t(p)] : int16_t(0);
            ended = true;
            return false;
        } else if (serviceState().RecalcPreferredWeekly) {
            c.PoolRestricted = false;
            g.PoolCount = static_cast<int16_t>(highestNumber());
            return true;
        }
        // Reached when no rule could enlarge or replace the pool. ContinueFlag then tells the
        // calling code that no rows were made.
        c.MessageLines[1] = QStringLiteral("Es sind zu wenig Zahlen") + QStringLiteral(" (") +
                            QString::number(g.PoolCount) + QStringLiteral(")") +
                            QStringLiteral(" verfügbar, um die gewünschten Spiele zu generieren!");
        c.MessageLines[2] = QStringLiteral("Es werden dazu") + QStringLiteral(" ") +
                            QString::number(g.NeededNumbers) + QStringLiteral(" ") +
                            QStringLiteral("Zahlen") + QStringLiteral(" benötigt!");
        c.MessageLines[3] =
            QStringLiteral("Die ") +
            (core::state().QuantitativeFiltersOn ? QStringLiteral("eingestellten Filterbedingungen")
                                                 : QStringLiteral("vorhandenen Vorzugszahlen")) +
            QStringLiteral(" ergeben eine zu geringe Zahlenmenge.");
        core::ShowMessage(-1, 3, QStringLiteral("FEHLER"), -1, 2, -1);
        c.ContinueFlag = 0;
        return false;
    }
}

void Generation::statisticsAndSeed() {
    auto& st = statistics::serviceState();
    weighting_ = false;
    average_ = 0;
    if (useStatistics_) {
        // Both maxima are divisors in the weighting, so it stays off while one of them is 0.
        weighting_ = st.MaxGap > 0 && st.MaxFrequency > 0;
        if (c.HasZusatzzahl) {
            // Without qualitative filters a coin toss decides per pass whether the statistics
            // include the Zusatzzahl. The flag must be set before the averages are fetched.
            if (g.QualitativeFiltersActive)
                st.WithZusatzzahl = false;
            else
                st.WithZusatzzahl = platform::get().random->next() >= 0.5;
            statistics::GetStatisticsAverages(average_);
        }
    }
    // An unattended run is not seeded from the clock here, so its random sequence simply goes on.
    if (!draws::serviceState().UnattendedRun)
        platform::get().random->seed(static_cast<uint32_t>(platform::get().clock->now().toMSecsSinceEpoch()));
}

// False means that the preparation of the filters was ended through ContinueFlag.
bool Generation::filtersInForce() {
    filtered_ = false;
    if (!c.FilterFeatureAvailable) return true;
    if (core::state().HtmlExportCommand || g.TestPrintActive) {
        // Off for this call only: the settings stay as loaded for the generations after it.
        if (!switchesKept_) {
            switchesKept_ = true;
            keptSwitches_ = {core::state().QualitativeFiltersOn, core::state().QuantitativeFiltersOn,
                             f.FilterSameNumbers};
        }
        core::state().QualitativeFiltersOn = core::state().QuantitativeFiltersOn = f.FilterSameNumbers =
            false;
        g.QualitativeFiltersActive = false;
    }
    filtered_ =
        g.QualitativeFiltersActive || (f.FilterSameNumbers && !core::state().FrequentCombinationsMode);
    // Without a set-up in this call the preparation made earlier is used again.
    if (!filtered_ || !setUp_) return true;
    shell::FormControls* form = core::state().OutputForm.get();
    if (!y.GridBusy) {
        ShowXPlainPanel(form, true);
        if (g.QualitativeFiltersActive && g.InteractiveRun && form) {
            form->XPlainLines = {QStringLiteral("Filterbedingungen werden ermittelt.               ")};
            form->notify();
        }
    }
    if (g.QualitativeFiltersActive) {
        // The preparation needs the number count of the game form, and pool and count are put back
        // before the flag is tested, so an abort leaves them right too.
        const int16_t numbers = c.NumbersPerGame;
        const std::array<int16_t, 50> pool = c.NumberPool;
        c.NumbersPerGame = c.GameFormNumbers;
        if (shell::MainView* view = shell::mainView()) view->SetBusyCursor(true);
        statistics::PrepareFilters(-1);
        c.NumbersPerGame = numbers;
        c.NumberPool = pool;
        if (!go()) return false;
    }
    // The attempts towards the limit start with the drawing, not with the preparation.
    g.Attempts = 0;
    if (shell::MainView* view = shell::mainView()) view->SetBusyCursor(true);
    ShowXPlainPanel(form, false);
    return true;
}

// Finds the smallest k for which the pool has more than games * row width * 3 combinations, and
// allows at least that many equal numbers. With 49 numbers, 12 games and rows of 6 the bound is
// 216; 49 is too few, 1176 pairs are enough, so k is 2. A pool of 9 reaches at most 126, so k
// becomes 7 and the ticket counts as impossible.
PassEnd Generation::equalNumbersBound(bool& stop) {
    stop = false;
    if (core::state().HtmlExportCommand || g.TestPrintActive) return PassEnd::Done;
    if (!f.FilterSameNumbers && !c.PoolRestricted) return PassEnd::Done;
    // This start value lies above the limit tested below, so a pool that is too small gets there
    // without any calculation.
    int j = c.NumbersPerGame + 1;
    bool raised = false;
    if (g.PoolCount >= g.NeededNumbers) {
        const int64_t bound = int64_t(c.GamesPerTicket) * c.RowWidth * 3;
        j = c.RowWidth + 1;
        for (int k = 1; k <= c.RowWidth; ++k)
            if (rt::exactCombinations(g.PoolCount, k) > bound) {
                j = k;
                break;
            }
        // A stricter setting would leave too few rows to choose from. The count is only ever
        // raised here; if this call did the set-up, endOfCall() puts the user's value back.
        if (j > f.FilterSameNumbersCount) {
            f.FilterSameNumbersCount = static_cast<int16_t>(j);
            raised = true;
        }
    }
    if (j > c.NumbersPerGame) {
        // The back-test must not wait for an answer, so it gives up the restricted pool instead.
        if (sh.FilterTestMode && c.PoolRestricted) {
            c.PoolRestricted = false;
            g.PoolCount = static_cast<int16_t>(highestNumber());
        } else {
            int n = 1;
            c.MessageLines[1] = QStringLiteral("Mit der verfügbaren Zahlenmenge") + QStringLiteral(" (") +
                                QString::number(g.PoolCount) + QStringLiteral(" ") +
                                QStringLiteral("Zahlen") + QStringLiteral(")");
            if (raised) {
                c.MessageLines[1] += QStringLiteral(",");
                c.MessageLines[++n] = QStringLiteral("und/oder den gewählten max. gleichen Zahlen") +
                                      QStringLiteral(" (") + QString::number(f.FilterSameNumbersCount) +
                                      QStringLiteral(")");
            }
            c.MessageLines[++n] = QStringLiteral("kann der gewünschte Spielschein mit") +
                                  QStringLiteral(" ") + QString::number(c.RowWidth) + QStringLiteral(" ") +
                                  QStringLiteral("Zahlen") + QStringLiteral(" nicht generiert werden!");
            c.ExtraButtonCaption = QStringLiteral("&Filter bearbeiten");
            c.ExtraAnswer = 0;
            core::ShowMessage(-1, static_cast<int16_t>(n), QStringLiteral("FEHLER"), -1, 2, -1);
            c.ExtraButtonCaption.clear();
            const bool edit = c.ExtraAnswer == -1 && go();
            if (!edit) {
                c.ContinueFlag = 0;
                stop = true;
                return PassEnd::Done;
            }
            c.ExtraAnswer = 0;
            if (!editFilters()) {
                stop = true;
                return PassEnd::Done;
            }
            // Changed filters can mean another pool and other counts, so the whole pass is
            // repeated from the loading of the settings.
            return PassEnd::Again;
        }
    }
    // The setting refers to one game and is scaled to the width of a system row: 3 equal numbers
    // of 6 become 3 * 10 / 6 = 5 in a row of 10.
    f.FilterSameNumbersCount =
        rt::CInt(double(f.FilterSameNumbersCount) * c.RowWidth / std::max<int16_t>(c.NumbersPerGame, 1));
    return PassEnd::Done;
}

// The order matters: the set-up decides which filters are active, the pool must be known before
// the bound for equal numbers, and the drawing needs all of it. Again leaves without endOfCall(),
// as the next pass takes over.
PassEnd Generation::pass() {
    if (!setUpPass()) return PassEnd::Done;
    bool ended = false;
    if (!poolBigEnough(ended)) {
        if (ended) endOfCall();
        return PassEnd::Done;
    }
    statisticsAndSeed();
    if (!filtersInForce()) {
        endOfCall();
        return PassEnd::Done;
    }
    bool stop = false;
    if (equalNumbersBound(stop) == PassEnd::Again) return PassEnd::Again;
    if (stop) {
        endOfCall();
        return PassEnd::Done;
    }
    if (games(stop) == PassEnd::Again) return PassEnd::Again;
    endOfCall();
    return PassEnd::Done;
}

// Slot 0 stays out of the sort. Sorted rows are what lets duplicate() compare position by
// position.
void Generation::sortRow(int length) {
    std::sort(c.CurrentRow.begin() + 1, c.CurrentRow.begin() + 1 + std::clamp(length, 0, 49));
}

// Fills a game straight from the rankings, once per variant: the end and the start of the
// frequency ranking, the start of the gap ranking, then the end and the start of a combined order.
// False leaves the game to the random drawing.
bool Generation::statisticsRow(int game) {
    if (!core::state().GenerateWithStatisticsMode || !weighting_) return false;
    const auto it = std::find(statisticsRows_.begin(), statisticsRows_.end(), true);
    if (it == statisticsRows_.end()) return false;
    const int which = int(it - statisticsRows_.begin());
    *it = false;
    const int h = highestNumber();
    const int tip = std::clamp<int>(c.NumbersPerTip, 1, h);
    // Where the last ranks start: with 49 numbers and 6 per tip, m is 43 and the ranks 44 to 49
    // are taken.
    const int m = h - tip;
    std::array<int16_t, 50> order{};
    if (which <= 2) {
        statistics::SortNumbersByStatistics();
        const auto& ranks = which == 2 ? c.GapRankOrder : c.FrequencyRankOrder;
        const int from = which == 0 ? m + 1 : 1;
        for (int i = 0; i < tip; ++i)
            order[size_t(i + 1)] = size_t(from + i) < ranks.size() ? ranks[size_t(from + i)] : int16_t(0);
    } else {
        std::array<int32_t, 50> keys{};
        std::array<int16_t, 50> numbers{};
        for (int n = 1; n <= h; ++n) {
            const int32_t gap = size_t(n) < c.NumberGap.size() ? c.NumberGap[size_t(n)] : 0;
            const int32_t frequency = size_t(n) < c.NumberFrequency.size() ? c.NumberFrequency[size_t(n)] : 0;
            // The combined key joins both measures: a gap of 12, an average of 300 and a frequency
            // of 310 give 2. A long gap and a low frequency both raise it.
            keys[size_t(n)] = gap + average_ - frequency;
            numbers[size_t(n)] = static_cast<int16_t>(n);
        }
        core::SortLongArray(keys, 1, h, false, true, numbers);
        const int from = which == 3 ? m + 1 : 1;
        for (int i = 0; i < tip; ++i) order[size_t(i + 1)] = numbers[size_t(from + i)];
    }
    for (int i = 1; i <= tip; ++i) c.CurrentRow[size_t(i)] = order[size_t(i)];
    // Marks the game as filled; games() takes the mark back if the row repeats an earlier one.
    c.FilledGames[size_t(game)] = 1;
    corrections_ += tip;
    sortRow(tip);
    return true;
}

// A restricted pool is addressed through the packed list, otherwise the position is the number
// itself.
int Generation::drawNumber() {
    const int i = randomIndex(c.PoolRestricted ? g.PoolCount : highestNumber());
    return c.PoolRestricted ? c.NumberPool[size_t(i)] : i;
}

// Shown at the first moment of a game and then at the attempts 1, 51, 101 and so on, as writing it
// for each attempt would slow the drawing down. In selection editing it is written at each call.
void Generation::progressLine(bool firstMoment) {
    if (!filtered_) return;
    if (!(firstMoment || g.Attempts % 50 == 1 || y.SelectionEditMode)) return;
    const QString pattern = QStringLiteral("#,##0");
    const QString limitText = rt::Format(double(limit_), pattern);
    QString text;
    if (!y.SelectionEditMode) {
        if (y.GridBusy)
            text = QStringLiteral("Spiel") + QStringLiteral(": ") +
                   rt::Format(double(y.SystemRowCount), pattern)
                       .rightJustified(rt::Format(double(y.DeclaredRowCount), pattern).size()) +
                   QStringLiteral(", ");
        else
            text = QStringLiteral("Spiel") + QStringLiteral(": ") +
                   rt::Format(double(game_), QStringLiteral("#0")).rightJustified(2) + QStringLiteral(", ");
    }
    // The count is padded to the width of the limit, so that the text does not jump while it
    // grows.
    text += QStringLiteral("Filteranwendung ") +
            rt::Format(double(g.Attempts), pattern).rightJustified(limitText.size()) +
            QStringLiteral(" von ") + limitText + QString(10, QLatin1Char(' '));
    if (y.GridBusy) {
        serviceState().GridProgressBox.box.visible = true;
        if (auto* s = serviceState().GridProgressBox.box.surface.get()) {
            s->cls();
            s->print(text, true);
        }
    } else if (shell::FormControls* form = core::state().OutputForm.get()) {
        form->XPlainLines = {text};
        if (auto* s = form->XPlain.surface.get()) {
            s->cls();
            s->print(text, true);
        }
        form->notify();
    }
    // The drawing loop does not return to the event loop, so waiting events are handled here.
    shell::processPendingEvents();
    shell::ShowDefaultStatus();
}

// Draws until a row passes the qualitative filters. A refused number is drawn again at the same
// position, whereas a refused interval candidate or row starts the row anew and counts as an
// attempt.
RowEnd Generation::randomRow() {
    const int tip = std::clamp<int>(c.NumbersPerTip, 1, 49);
    if (core::state().FrequentCombinationsMode)
        std::copy(combination_.begin() + 1, combination_.begin() + 1 + c.NumbersPerGame,
                  c.CurrentRow.begin() + 1);
    const auto& freq = c.NumberFrequency;
    const auto& gap = c.NumberGap;
    const auto& st = statistics::serviceState();
    for (;;) {
        // Tested before a row is begun, so at the limit CurrentRow holds the last refused attempt.
        // The equal-numbers filter has its own test in games().
        if (g.QualitativeFiltersActive && g.Attempts > limit_) return RowEnd::Limit;
        bool restart = false;
        for (int p = first_; p <= tip && !restart;) {
            // Asked for each number drawn, so the user can get out even if no row can be
            // completed.
            shell::CheckUserAbort();
            if (!go()) return RowEnd::Stop;
            progressLine(firstMoment_);
            firstMoment_ = false;
            const int n = drawNumber();
            bool again = false;
            // The position is not advanced for a number already in the row; it is drawn again and
            // not counted as a correction.
            for (int q = 1; q < p; ++q) again = again || c.CurrentRow[size_t(q)] == n;
            if (again) continue;
            if (g.QualitativeFiltersActive && f.IntervalFilter) {
                int16_t ok = -1;
                statistics::IsIntervalCandidate(static_cast<int16_t>(n), ok);
                if (!ok) {
                    ++corrections_;
                    ++g.Attempts;
                    restart = true;
                    break;
                }
            }
            // Weighting and qualitative filters exclude each other. The size tests keep a number
            // without statistics from reading past the tables.
            if (!g.QualitativeFiltersActive && weighting_ && size_t(n) < freq.size() &&
                size_t(n) < gap.size()) {
                bool gapPassed = true;
                // About half of the numbers skip the gap test. For the others the chance to pass
                // falls with the gap: 5 of a maximum of 20 passes in about 75 of 100 cases.
                if (platform::get().random->next() >= 0.5)
                    gapPassed = static_cast<float>(platform::get().random->next()) >=
                                static_cast<float>(gap[size_t(n)]) / static_cast<float>(st.MaxGap);
                if (!gapPassed) {
                    // Kept in the row, only counted.
                    ++corrections_;
                } else if (st.MaxFrequency != 0 && st.MaxFrequency != 1 && freq[size_t(n)] != 0) {
                    // The number is kept with a chance equal to its share of the highest
                    // frequency: 60 of 80 gives three in four. A frequency of 0 skips this test,
                    // as the share would be 0 and the number would hardly ever pass.
                    const float share =
                        static_cast<float>(freq[size_t(n)]) / static_cast<float>(st.MaxFrequency);
                    if (share < static_cast<float>(platform::get().random->next())) {
                        ++corrections_;
                        continue;
                    }
                }
            }
            c.CurrentRow[size_t(p)] = static_cast<int16_t>(n);
            ++p;
        }
        if (restart) {
            progressLine(false);
            continue;
        }
        if (g.QualitativeFiltersActive) {
            // The row is put in ascending order over the length the filters see before they test
            // it.
            sortRow(rowLength_);
            int16_t rejected = 0;
            statistics::CheckTipFilters(rowLength_, rejected);
            if (rejected) {
                ++corrections_;
                ++g.Attempts;
                progressLine(false);
                continue;
            }
        }
        sortRow(tip);
        return RowEnd::Complete;
    }
}

// Compares with the games before this one only. Zeros or a different order would break the
// comparison, so both rows must come sorted.
bool Generation::duplicate(int game) const {
    const int tip = std::clamp<int>(c.NumbersPerTip, 1, 49);
    for (int e = 1; e < game; ++e) {
        bool same = true;
        for (int p = 1; p <= tip && same; ++p)
            same = c.TicketRows[size_t(p)][size_t(e)] == c.CurrentRow[size_t(p)];
        if (same) return true;
    }
    return false;
}

bool Generation::tooManyEqual(int game) const {
    if (!f.FilterSameNumbers || !f.TipFiltersAllowed) return false;
    const int width = std::clamp<int>(c.RowWidth, 1, 49);
    // A number outside 1..63 (a damaged game) sets no bit.
    const auto bit = [](int16_t n) { return n >= 1 && n <= 63 ? uint64_t{1} << n : uint64_t{0}; };
    // Rows become bit sets, and the common bits are the equal numbers. The rows 3 8 15 22 31 40
    // and 3 8 15 27 33 49 share three: a count of 2 refuses the new row, a count of 3 lets it
    // pass.
    uint64_t row = 0;
    for (int p = 1; p <= width; ++p) row |= bit(c.CurrentRow[size_t(p)]);
    for (int e = 1; e < game; ++e) {
        uint64_t other = 0;
        for (int p = 1; p <= width; ++p) other |= bit(c.TicketRows[size_t(p)][size_t(e)]);
        if (std::popcount(row & other & ~uint64_t{1}) > f.FilterSameNumbersCount) return true;
    }
    return false;
}

// The positions behind the tip are set to 0, so nothing of a longer row stored there before is
// left.
void Generation::store(int game) {
    const int tip = std::clamp<int>(c.NumbersPerTip, 1, 49);
    for (int p = 1; p < 50; ++p)
        c.TicketRows[size_t(p)][size_t(game)] = p <= tip ? c.CurrentRow[size_t(p)] : int16_t(0);
}

// Reports the filter corrections and then asks how to go on. Whatever the answer, short of an end,
// the limit is raised first, or the same question would come back at the next attempt.
Generation::LimitAnswer Generation::limitQuestion() {
    filterReport(false);
    if (!go()) return LimitAnswer::Stop;
    const auto& gs = serviceState();
    // The back-test goes on without a question, unless the report was asked for.
    if (sh.FilterTestMode && !gs.ShowFilterReport) {
        limit_ += kAttemptStep;
        return LimitAnswer::Continue;
    }
    int16_t lines = 0;
    y.CurrentGame = static_cast<int16_t>(game_);
    core::SetGenerationFailedMessage(double(g.Attempts), double(kAttemptStep), lines);
    c.YesButtonCaption = QStringLiteral("&Weiter");
    c.NoButtonCaption = QStringLiteral("&Akzeptieren");
    c.DefaultAnswerKey = QStringLiteral("J");
    // Filters can be edited from here unless preferred numbers are in use; for a restricted pool
    // without this choice the same button lifts the restriction.
    const bool edit = (filtered_ || core::state().QuantitativeFiltersOn) && !c.UsePreferredNumbers;
    if (edit)
        c.ExtraButtonCaption = QStringLiteral("Filter &bearbeiten");
    else if (c.PoolRestricted)
        c.ExtraButtonCaption =
            (c.UsePreferredNumbers ? QStringLiteral("Vorzugszahlen") : QStringLiteral("Quant. Filter")) +
            QStringLiteral(" &deaktivieren");
    c.ExtraAnswer = 0;
    core::ShowMessage(-1, lines, QStringLiteral("HINWEIS"), -1, 1, -1);
    c.YesButtonCaption.clear();
    c.NoButtonCaption.clear();
    c.ExtraButtonCaption.clear();
    c.DefaultAnswerKey.clear();
    if (!go()) return LimitAnswer::Stop;
    limit_ += kAttemptStep;
    if (c.ExtraAnswer == -1) {
        c.ExtraAnswer = 0;
        if (edit) {
            return editFilters() ? LimitAnswer::EditFilters : LimitAnswer::Stop;
        }
        // The attempts go on with the full range of numbers; the packed list is no longer used.
        c.PoolRestricted = false;
        g.PoolCount = static_cast<int16_t>(highestNumber());
        return LimitAnswer::Continue;
    }
    return c.AnswerFlag == -1 ? LimitAnswer::Continue : LimitAnswer::Accept;
}

// Each game starts with a statistics row if one is due, and any refusal after that leads to random
// rows. A row is stored once it differs from the earlier games and shares no more numbers with
// them than allowed, or when the user accepts it at the limit.
PassEnd Generation::games(bool& stop) {
    auto& gs = serviceState();
    stop = false;
    gs.EqualNumbersRejections = 0;
    limit_ = kAttemptStep;
    statisticsRows_.fill(true);
    if (core::state().FrequentCombinationsMode) {
        // Has to be copied before the first row is drawn, because CurrentRow is the working row.
        combination_ = c.CurrentRow;
        first_ = c.NumbersPerGame + 1;
    } else {
        first_ = core::state().BankNumberCount + 1;
    }
    const int count = std::clamp<int>(c.GamesPerTicket, 0, 14);
    for (int game = 1; game <= count; ++game) {
        game_ = game;
        y.CurrentGame = static_cast<int16_t>(game);
        // Games filled beforehand stay as they are, which also holds for a new pass after the
        // filters were edited.
        if (c.FilledGames[size_t(game)] == 1) continue;
        g.DrawnRowRetries = 0;
        firstMoment_ = true;
        bool fromStatistics = statisticsRow(game);
        for (;;) {
            if (!fromStatistics) {
                const RowEnd end = randomRow();
                if (end == RowEnd::Stop) {
                    stop = true;
                    return PassEnd::Done;
                }
                if (end == RowEnd::Limit) {
                    const LimitAnswer a = limitQuestion();
                    if (a == LimitAnswer::Stop) {
                        stop = true;
                        return PassEnd::Done;
                    }
                    if (a == LimitAnswer::EditFilters) return PassEnd::Again;
                    if (a == LimitAnswer::Continue) continue;
                    // An accepted row is stored directly and skips the tests for duplicates and
                    // equal numbers.
                    sortRow(rowLength_);
                    store(game);
                    break;
                }
            }
            // Must be cleared before the tests, or a refused statistics row would be tested again
            // and again without a new drawing.
            fromStatistics = false;
            if (duplicate(game)) {
                c.FilledGames[size_t(game)] = 0;
                continue;
            }
            if (tooManyEqual(game)) {
                ++gs.EqualNumbersRejections;
                ++corrections_;
                ++g.Attempts;
                progressLine(false);
                // These refusals count towards the same limit as the qualitative ones. The answer
                // to go on falls through to the next drawing.
                if (g.Attempts > limit_) {
                    const LimitAnswer a = limitQuestion();
                    if (a == LimitAnswer::Stop) {
                        stop = true;
                        return PassEnd::Done;
                    }
                    if (a == LimitAnswer::EditFilters) return PassEnd::Again;
                    if (a == LimitAnswer::Accept) {
                        sortRow(rowLength_);
                        store(game);
                        break;
                    }
                }
                continue;
            }
            store(game);
            // The row is already stored, since the history test reads it from the ticket. Block
            // and ticket are set to one game for the call, and the range is the one kept at the
            // start; all four values are put back before the flag is tested.
            if (gs.ExcludeDrawnRows) {
                const int16_t block = core::state().GamesPerBlock, games = c.GamesPerTicket;
                const int32_t first = sh.RunFirstIndex, last = sh.RunLastIndex;
                core::state().GamesPerBlock = 1;
                c.GamesPerTicket = 1;
                sh.RunFirstIndex = entryFirst_;
                sh.RunLastIndex = entryLast_;
                int16_t estimated = 0;
                const bool noClasses =
                    !(y.NormalPlayFlag || y.FullSystemPlayFlag || core::state().FullSystemEvaluation);
                TestRowsHistorically(true, false, noClasses, estimated);
                core::state().GamesPerBlock = block;
                c.GamesPerTicket = games;
                sh.RunFirstIndex = first;
                sh.RunLastIndex = last;
                if (!go()) {
                    stop = true;
                    return PassEnd::Done;
                }
                // A row found in the history is replaced: the next one overwrites it in the same
                // game, with the attempts counted from 0 again.
                if (g.RowFoundInHistory) {
                    g.Attempts = 0;
                    continue;
                }
            }
            break;
        }
    }
    filterReport(true);
    if (!go()) stop = true;
    return PassEnd::Done;
}

// In the busy grid the report waits for the last declared row, so it does not come once per row.
void Generation::filterReport(bool lastGame) {
    auto& gs = serviceState();
    if (!(g.InteractiveRun || gs.ShowFilterReport)) return;
    if (y.GridBusy && y.SystemRowCount < y.DeclaredRowCount) return;
    if ((core::state().QualitativeFiltersOn && f.FilterStatisticsQualitative) ||
        ((core::state().QuantitativeFiltersOn || f.FilterSameNumbers) && f.ShowQuantCorrections) ||
        gs.ShowFilterReport)
        statistics::ReportFilterCorrections();
    // The request for a report holds for one interactive run; in the back-test it stays.
    if (lastGame && g.InteractiveRun) gs.ShowFilterReport = false;
}

// Closes the call: first the history test of the finished rows, then the kept settings. Ways out
// that skip it have to clear ExcludeDrawnRows themselves.
void Generation::endOfCall() {
    auto& gs = serviceState();
    if (go() && draws::serviceState().FindHistoricalWins) {
        if (shell::FormControls* form = core::state().OutputForm.get()) form->XPlainLines.clear();
        // The test covers the range the caller gave, whatever the generation did with it in
        // between.
        sh.RunFirstIndex = entryFirst_;
        sh.RunLastIndex = entryLast_;
        if (shell::MainView* view = shell::mainView()) view->SetBusyCursor(true);
        int16_t estimated = 0;
        TestRowsHistorically(false, true, false, estimated);
    }
    // Undoes the raised and scaled counts. They were kept only if this call did the set-up;
    // without it the kept values would be zeros.
    if (c.FilterFeatureAvailable && setUp_) {
        f.FilterSameNumbersCount = keptCounts_[0];
        f.FilterFrequentCount = keptCounts_[1];
        f.FilterLastNotDrawnCount = keptCounts_[2];
        f.FilterLastDrawnCount = keptCounts_[3];
    }
    // Turns the filters back on that export or test print had switched off for this call.
    if (switchesKept_) {
        core::state().QualitativeFiltersOn = keptSwitches_[0];
        core::state().QuantitativeFiltersOn = keptSwitches_[1];
        f.FilterSameNumbers = keptSwitches_[2];
    }
    if (!c.OwnSystemMode && !sh.FilterTestMode) HideXPlainPanel(core::state().OutputForm.get());
    gs.ExcludeDrawnRows = false;
}

}  // namespace

// The corrections are added to the caller's value, which is not cleared first. A negative value on
// entry also suppresses the building of the pool.
void GenerateTipRows(int32_t& corrections, int16_t useStatistics) {
    Generation(corrections, useStatistics != 0).run();
}

}  // namespace numaris::generation
