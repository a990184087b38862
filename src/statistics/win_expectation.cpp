/*
 * Works out what a row can expect to win in each draw, sorts the draws into six classes by that
 * value and derives how strongly each number is tied to low, middle or high classes.
 * InitWinExpectation sets thresholds, week bounds and the reference stake; CalcWinExpectationRange
 * then walks the weeks, calls EvaluateDrawExpectation for each draw, and has CalcNumberTies and
 * ListTiedNumbers turn the counts into ties and a number pool. Results pass through shared state,
 * chiefly analysisState(), so the order of calls matters. Payouts are scaled by stake, which makes
 * eras with different row prices comparable.
 */
#include "statistics/win_expectation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/calendar.h"
#include "core/prices.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/state.h"
#include "generation/historical_test.h"
#include "generation/state.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "statistics/draw_counting.h"
#include "statistics/preferred_numbers.h"
#include "statistics/rebuild.h"
#include "statistics/store.h"
#include "tickets/state.h"

namespace numaris::statistics {

namespace {

// Raw money counts ten-thousandths, so 5000 is half a currency unit.
constexpr rt::Currency kLowestStake = rt::Currency::fromRaw(5000);

// Clamped because the result bounds loops that index tables by number.
int highest() {
    return std::clamp<int>(core::state().HighestNumber, 0, kMaxNumber);
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
// NaN becomes 0, and the clamp keeps the cast within int64_t, outside of which it would be
// undefined.
int64_t roundHalfEven(long double v) {
    constexpr long double kLimit = 9.0e18L;
    if (!(v == v)) return 0;
    return static_cast<int64_t>(std::nearbyint(std::clamp(v, -kLimit, kLimit)));
}

// The ratio taken to four decimals, as a count of ten-thousandths.
int64_t ratioTenThousandths(float ratio) {
    // Infinity and NaN count as a ratio of 0. An ordinary 0.66666 becomes 6667.
    if (!std::isfinite(ratio)) return 0;
    return roundHalfEven(std::clamp(static_cast<long double>(ratio), -1.0e12L, 1.0e12L) * 10000.0L);
}

// Money times a ratio of four decimals, in four-decimal fixed point.
rt::Currency scaled(rt::Currency money, float ratio) {
    // The product is formed in floating point, as the integer product could overflow. A raw 25000
    // (2.5) at ratio 0.5 gives 25000 * 5000 / 10000 = 12500, which is 1.25.
    const long double product = static_cast<long double>(money.raw) * ratioTenThousandths(ratio) / 10000.0L;
    return rt::Currency::fromRaw(roundHalfEven(product));
}

bool usableStake(rt::Currency stake) {
    return stake >= kLowestStake;
}

// The stake of a payout record; one that is no number counts as none.
rt::Currency recordStake(float stake) {
    return std::isfinite(stake) ? rt::Currency::fromDouble(stake) : rt::Currency{};
}

// Stakes related to each other, as the ratio the payouts are scaled by.
float stakeRatio(rt::Currency first, rt::Currency draw) {
    // A first stake of 0.5 against a draw stake of 1 gives 0.5, which halves the payouts of the
    // dearer draw. The draw stake must not be zero; EvaluateDrawExpectation makes sure of that
    // before calling.
    return static_cast<float>(first.raw) / static_cast<float>(draw.raw);
}

// Grows the table where needed, so that rows up to kMaxNumber can be indexed. It does not shrink
// or clear anything.
std::vector<std::array<int16_t, 15>>& ticketRows() {
    auto& rows = core::state().TicketRows;
    if (rows.size() < static_cast<size_t>(kMaxNumber + 1)) rows.resize(kMaxNumber + 1);
    return rows;
}

// Fills the three top classes and zeroes the others, which CalcClassCombinations supplies. For 6
// of 49 they are 1, 6 and 6 * 43 - 6 = 252.
void baseCombinations() {
    auto& a = analysisState();
    const auto& c = core::state();
    const float t = c.NumbersPerGame, n = c.HighestNumber;
    a.ClassCombinations.fill(0.0f);
    a.ClassCombinations[1] = 1.0f;
    a.ClassCombinations[2] = t;
    a.ClassCombinations[3] = t * (n - t) - t;
}

// The rules of the current week as SetRulesForDrawWeek leaves them, saved and put back around a
// look at another week.
struct RulesSnapshot {
    int16_t week, year, winClassCount, drawnCount;
    bool newRules, switched, superzahl, pending, swiss, from1985;
    // Constructor and restore must cover the same fields; one added to only one of them would leak
    // from the other week or be lost.
    RulesSnapshot() {
        const auto& c = core::state();
        week = c.CurrentWeekNumber, year = c.CurrentWeekYear, winClassCount = c.WinClassCount;
        drawnCount = c.DrawnNumberCount;
        newRules = core::state().NewRulesEra, switched = core::state().RulesSwitched,
        superzahl = core::state().SuperzahlActive;
        pending = c.RulesSwitchPending, swiss = c.SwissNewRulesEra, from1985 = c.DrawWeekFrom1985;
    }
    void restore() const {
        auto& c = core::state();
        c.CurrentWeekNumber = week, c.CurrentWeekYear = year, c.WinClassCount = winClassCount;
        c.DrawnNumberCount = drawnCount;
        core::state().NewRulesEra = newRules, core::state().RulesSwitched = switched,
        core::state().SuperzahlActive = superzahl;
        c.RulesSwitchPending = pending, c.SwissNewRulesEra = swiss, c.DrawWeekFrom1985 = from1985;
    }
};

// The era stake of the week of a history record, under the rules of that week.
rt::Currency eraStakeOfRecordWeek(uint8_t week, uint8_t year) {
    // The snapshot has to be taken before the week is changed, and restored only after
    // GetEraRowStake, which reads week, year and era from the shared state.
    const RulesSnapshot saved;
    auto& c = core::state();
    c.CurrentWeekNumber = week;
    c.CurrentWeekYear = year;
    core::state().NewRulesEra = false;
    core::SetRulesForDrawWeek(0);
    rt::Currency stake;
    GetEraRowStake(stake);
    saved.restore();
    return stake;
}

// Set by the range pass: the stake it chose stays for the draw.
bool rangePassRunning = false;

// Clears the flag however the scope is left. Copying is disabled, since the end of a copy would
// clear it too early.
struct RangePassGuard {
    RangePassGuard() { rangePassRunning = true; }
    ~RangePassGuard() { rangePassRunning = false; }
    RangePassGuard(const RangePassGuard&) = delete;
    RangePassGuard& operator=(const RangePassGuard&) = delete;
};

}  // namespace

// The order of the tests decides: outside the German state the game price applies, then come the
// special game and the Superzahl era. For the remaining weeks year 81 week 26 gives 0.5 and week
// 27 gives 1, while Wednesday draws stay at 0.5.
rt::Currency eraRowStakeOf(int32_t year, int32_t week, bool superzahlEra) {
    const auto& c = core::state();
    const rt::Currency price = c.GamePrice;
    if (!c.GermanStateActive) return price;
    if (c.GluecksspiraleGame) return rt::Currency::fromInt(5);
    if (superzahlEra) return price;
    const bool mainDay = !c.WednesdayDraw;
    return mainDay && ((year == 81 && week > 26) || year > 81) ? rt::Currency::fromInt(1) : kLowestStake;
}

void GetEraRowStake(rt::Currency& stake) {
    const auto& c = core::state();
    stake = eraRowStakeOf(c.CurrentWeekYear, c.CurrentWeekNumber, core::state().NewRulesEra);
}

// Clears the distribution counters for classes 1 to the given one. With withExpectation set it
// also clears the class counts, ties, ticket columns 1 to 4 and payout extremes; CalcNumberTies
// adds to its tie counters, so skipping this would mix two runs.
void ResetAnalysisCounters(int16_t classes, int16_t withExpectation) {
    auto& a = analysisState();
    tickets::state().RecalcNeeded = true;
    const int n = highest();
    const int drawSize = std::clamp<int>(draws::serviceState().DrawSize, 0, kLinkSlots - 1);
    for (int l = 0; l <= drawSize; ++l) {
        a.RunLastWeek[l] = a.RunGapSum[l] = a.RunGapCount[l] = 0;
        if (core::state().MultipleAnalysisMode)
            for (int m = 1; m <= n; ++m) ticketRows()[m][l] = 0;
    }
    const int last = std::clamp<int>(classes, 0, kClassSlots - 1);
    for (int k = 1; k <= last; ++k) {
        if (withExpectation) {
            a.ExpectClassCount[k] = 0;
            for (auto& row : a.NumberClassCount) row[k] = 0;
            if (k < 7)
                for (auto& row : a.NumberClassPercent) row[k] = 0;
        }
        for (auto& row : a.DecadeClassCount) row[k] = 0;
        for (auto& row : a.MehrlingRunCount) row[k] = 0;
        for (auto& row : a.LeftEdgeClassCount) row[k] = 0;
        for (auto& row : a.RightEdgeClassCount) row[k] = 0;
        for (auto& row : a.SlipRowClassCount) row[k] = 0;
    }
    a.EndDigitCount.fill(0);
    a.OddNumberCount = a.EvenNumberCount = 0;
    if (!withExpectation) return;
    for (auto& row : a.GroupShare) row.fill(0);
    for (auto& row : a.StrongTie) row.fill(0);
    for (auto& row : a.WeakTie) row.fill(0);
    a.NumberDrawCount.fill(0);
    a.NeutralNumber.fill(0);
    for (int m = 1; m <= kMaxNumber; ++m)
        for (int col = 1; col <= 4; ++col) ticketRows()[m][col] = 0;
    a.TopPayoutMax = rt::Currency{};
    // Starts high so that the first smaller payout replaces it, just as the maximum starts at
    // zero.
    a.TopPayoutMin = rt::Currency::fromInt(10000000);
}

// Adds the lower classes to those of baseCombinations. For 6 of 49 otherCount is 43: class 4 is
// 903 * 15 = 13545 and class 5 is 12341 * 20 = 246820.
void CalcClassCombinations(int16_t lastClass, int16_t otherCount) {
    auto& a = analysisState();
    const int16_t t = core::state().NumbersPerGame;
    const auto comb = [](int a1, int b1) {
        return static_cast<float>(
            core::CalcCombinationsLong(static_cast<int16_t>(a1), static_cast<int16_t>(b1)));
    };
    if (lastClass >= 4) a.ClassCombinations[4] = comb(otherCount, 2) * comb(t, t - 2);
    if (lastClass >= 5) a.ClassCombinations[5] = comb(otherCount, 3) * comb(t, t - 3);
    if (lastClass >= 6) {
        // Splits class 5 by leaving one of the other numbers out: for 6 of 49, 11480 * 20 = 229600
        // go to class 6 and 17220 stay in class 5. Class 5 must therefore be filled first.
        const float without = comb(otherCount - 1, 3) * comb(t, t - 3);
        a.ClassCombinations[5] -= without;
        a.ClassCombinations[6] = without;
    }
}

// Rebuilds the class table only when a rules switch is pending or ControlsUpdating is set;
// otherwise the old table stays. A caller that needs a rebuild sets ControlsUpdating first, as
// CalcWinExpectationRange does. The week's rules are applied before the flags are tested.
void UpdateClassCombinations() {
    auto& a = analysisState();
    auto& c = core::state();
    core::SetRulesForDrawWeek(0);
    if (!c.RulesSwitchPending && !c.ControlsUpdating) return;
    generation::SetWinClassCount();
    baseCombinations();
    const bool superzahlEra = core::state().NewRulesEra;
    CalcClassCombinations(superzahlEra ? 6 : 5, static_cast<int16_t>(c.HighestNumber - c.NumbersPerGame));
    a.FirstPayoutClass = 1;
    if (superzahlEra) {
        a.FirstPayoutClass = 2;
        const int top = std::clamp<int>(draws::serviceState().PayoutClassCount, 1, 10);
        // Moves the classes down one rank to make room for a new top class, from the end so that
        // no value is overwritten before it is moved. For 6 of 49 class 2 becomes 1, class 3
        // becomes 6 and class 4 becomes 252. Class 1 is left out of payout sums by
        // FirstPayoutClass.
        for (int k = top - 1; k >= 1; --k) a.ClassCombinations[k + 1] = a.ClassCombinations[k];
    }
    // Uses up the request, so that the next call returns early unless the rules switch.
    c.ControlsUpdating = false;
}

// Has to run before draws are evaluated: it supplies the row count, the thresholds and the first
// stake, to which later stakes are related.
void InitWinExpectation() {
    auto& a = analysisState();
    auto& c = core::state();
    const auto& sh = shell::state();
    auto& d = draws::serviceState();
    auto& g = generation::serviceState();
    c.StrongTieThreshold = 45;
    c.WeakTieThreshold = 35;
    a.DrawRowStake = kLowestStake;
    // Slot 0 is unused. Slots 1 to 5 are the upper bounds that EvaluateDrawExpectation tests;
    // class 6 takes what is left.
    a.WinExpectThresholds = {0.0f, 0.20f, 0.25f, 0.30f, 0.35f, 0.40f, 0.40f};
    if (c.Lotto45Country)
        for (int k = 1; k <= 6; ++k) a.WinExpectThresholds[k] += 0.10f;
    a.AllRowsCount = core::CalcCombinationsLong(c.HighestNumber, c.NumbersPerGame);
    a.DrawsWithPayouts = 0;
    // The week bounds in the base of the draw history, where both files hold weeks.
    c.IndexBaseYear = d.HisFirstYear;
    c.IndexBaseWeek = d.HisFirstWeek;
    // With all three modes on, the week bounds already set are kept. Otherwise they become the
    // overlap of both histories: the later first week and the earlier last week.
    if (!(sh.FilterTestMode && core::state().WinExpectationMode && core::state().PreferredCalcMode)) {
        const int32_t quoFirst = core::GetAbsWeek(d.QuoFirstYear, d.HisFirstYear, d.QuoFirstWeek);
        const int32_t quoLast = core::GetAbsWeek(d.QuoLastYear, d.HisFirstYear, d.QuoLastWeek);
        g.WeekLowerBound = std::max(d.HisFirstIndex, quoFirst);
        g.WeekUpperBound = std::min(d.HisLastIndex, quoLast);
    }
    d.CurrentIndex = 3;
    rt::Currency stake;
    uint8_t week = 0, year = 0;
    // Without an open file the stake stays zero and the fallbacks below supply it. The record
    // layout depends on the draw day, so the matching type must be read.
    if (rt::RecordFile* f = rt::FileTable::instance().file(d.QuoFileNumber)) {
        if (c.WednesdayDraw) {
            draws::QuoRecordAB r{};
            rt::GetRecord(*f, 3, r);
            stake = recordStake(r.RowStake), week = r.Week, year = r.Year;
        } else {
            draws::QuoRecord r{};
            rt::GetRecord(*f, 3, r);
            stake = recordStake(r.RowStake), week = r.Week, year = r.Year;
        }
    }
    // A first record without payouts has no stake: that of its week's era, so that the ratio is never 0.
    if (!usableStake(stake))
        stake = eraStakeOfRecordWeek(week != 0 ? week : uint8_t(d.QuoFirstWeek),
                                     year != 0 ? year : uint8_t(d.QuoFirstYear));
    // Last resort, so that FirstRowStake is at least 0.5 and the stake ratios cannot become zero
    // through it.
    if (!usableStake(stake)) stake = kLowestStake;
    a.FirstRowStake = stake;
    a.StakeRatio = a.TopMaxRatio = a.TopMinRatio = static_cast<float>(stake.toDouble());
    // Needed even though the update follows, because UpdateClassCombinations may return early
    // without filling the table.
    baseCombinations();
    a.FirstPayoutClass = 1;
    UpdateClassCombinations();
}

// Takes the payouts in LotteryPayouts and the current stake, and leaves ExpectationValue and
// ExpectationClass. The draw is then handed to RecordDrawStatistics under that class. With
// trackTop set it also keeps the highest and lowest top payout.
void EvaluateDrawExpectation(int16_t trackTop, int16_t drawNo) {
    auto& a = analysisState();
    const auto& c = core::state();
    const auto& sh = shell::state();
    const auto& d = draws::serviceState();
    for (int k = 1; k <= 2; ++k)
        if (a.LotteryPayouts[k].raw < 0) a.LotteryPayouts[k] = rt::Currency{};
    a.PreviousDrawRowStake = a.DrawRowStake;
    // In filter test mode and during a range pass the caller has already set the stake, and the
    // current record must not replace it.
    if (!sh.FilterTestMode && !rangePassRunning)
        a.DrawRowStake =
            recordStake(c.WednesdayDraw ? d.CurrentQuoRecordAB.RowStake : d.CurrentQuoRecord.RowStake);
    // An unusable stake falls back to that of the draw before, then to the era of the week, then
    // to the lowest stake, so the division in stakeRatio has a positive divisor.
    if (!usableStake(a.DrawRowStake)) {
        a.DrawRowStake = a.PreviousDrawRowStake;
        if (!usableStake(a.DrawRowStake)) GetEraRowStake(a.DrawRowStake);
        if (!usableStake(a.DrawRowStake)) a.DrawRowStake = kLowestStake;
    }
    // Keeps the stake from dropping from one draw to the next. In a range pass the previous value
    // is the one just set for the week, so nothing carries over between weeks.
    a.DrawRowStake = std::max(a.DrawRowStake, a.PreviousDrawRowStake);
    a.StakeRatio = stakeRatio(a.FirstRowStake, a.DrawRowStake);

    const int first = std::clamp<int>(a.FirstPayoutClass, 1, 7);
    if (trackTop) {
        const rt::Currency top = a.LotteryPayouts[first];
        // A draw without a top payout is passed over; it would otherwise become the minimum.
        if (top.raw > 0) {
            const rt::Currency s = scaled(top, a.StakeRatio);
            // Each side is scaled with the ratio of its own draw, which is why the ratio is stored
            // next to the unscaled payout.
            if (s > scaled(a.TopPayoutMax, a.TopMaxRatio)) {
                a.TopPayoutMax = top;
                a.TopMaxWeekText = c.CurrentWeekDigits;
                a.TopMaxYearText = c.CurrentYearDigits;
                a.TopMaxRatio = a.StakeRatio;
            }
            if (s < scaled(a.TopPayoutMin, a.TopMinRatio)) {
                a.TopPayoutMin = top;
                a.TopMinWeekText = c.CurrentWeekDigits;
                a.TopMinYearText = c.CurrentYearDigits;
                a.TopMinRatio = a.StakeRatio;
            }
        }
    }
    const int last = std::clamp<int>(d.PayoutClassCount, 0, 7);
    int64_t sum = 0;
    // Each payout is weighted with the number of rows that win it, giving the money paid if all
    // possible rows were played once.
    for (int k = first; k <= last; ++k)
        sum += a.LotteryPayouts[k].raw * static_cast<int64_t>(std::llround(a.ClassCombinations[k]));
    if (sum > 0) ++a.DrawsWithPayouts;
    rt::Currency total = rt::Currency::fromRaw(sum);
    if (c.Lotto45Country) {
        const int64_t stake = a.DrawRowStake.raw;
        // Relates the sum to the stake itself instead of the first stake. The factor 10000
        // restores the four decimals that dividing raw by raw cancels.
        total = rt::Currency::fromRaw(
            stake > 0 ? roundHalfEven(static_cast<long double>(sum) * 10000.0L / stake) : 0);
    } else {
        total = scaled(total, a.StakeRatio);
    }
    // Total over all possible rows, thus the expected payout of one row: 3495954 over 13983816
    // rows is 0.25.
    a.ExpectationValue = a.AllRowsCount > 0
                             ? static_cast<float>(total.toDouble() / static_cast<double>(a.AllRowsCount))
                             : 0.0f;
    // The bounds are exclusive and the first match wins. With the basic thresholds 0.19 falls in
    // class 1, 0.25 is not below 0.25 and so falls in class 3, and values from 0.40 stay in class
    // 6.
    a.ExpectationClass = 6;
    for (int16_t k = 1; k <= 5; ++k)
        if (a.ExpectationValue < a.WinExpectThresholds[k]) {
            a.ExpectationClass = k;
            break;
        }
    QString listText;
    RecordDrawStatistics(a.ExpectationClass, -1, 1, drawNo, listText, 0);
}

// Expects the class counts of a finished pass. Classes are weighted inversely to their frequency,
// so that common ones do not dominate: counts of 40 and 10 give weights 1 and 4, and an empty
// class weighs 0.
void CalcNumberTies() {
    auto& a = analysisState();
    const auto& c = core::state();
    const int n = highest();
    int32_t most = 0;
    for (int k = 1; k <= 6; ++k) most = std::max(most, a.ExpectClassCount[k]);
    for (int k = 1; k <= 6; ++k)
        a.ClassWeight[k] = a.ExpectClassCount[k] > 0 ? float(most) / float(a.ExpectClassCount[k]) : 0.0f;
    if (core::state().WinExpectationMode)
        for (int m = 1; m <= n; ++m) {
            // Numbers that were not drawn would divide by zero; their percentages keep the value
            // from the reset.
            if (a.NumberDrawCount[m] <= 0) continue;
            for (int k = 1; k <= 6; ++k)
                a.NumberClassPercent[m][k] = static_cast<int16_t>(
                    std::nearbyint(float(a.NumberClassCount[m][k]) / float(a.NumberDrawCount[m]) * 100.0f));
        }
    for (int m = 1; m <= n; ++m) {
        std::array<float, 4> w{};
        float total = 0;
        // Classes are paired into three groups: 1 and 2, 3 and 4, 5 and 6.
        for (int g = 1; g <= 3; ++g) {
            w[g] = float(a.NumberClassCount[m][2 * g - 1]) * a.ClassWeight[2 * g - 1] +
                   float(a.NumberClassCount[m][2 * g]) * a.ClassWeight[2 * g];
            total += w[g];
        }
        bool tied = false;
        for (int g = 1; g <= 3; ++g) {
            const int16_t share =
                total == 0.0f ? int16_t(0) : static_cast<int16_t>(std::nearbyint(w[g] / total * 100.0f));
            // Only slots 1, 3 and 5 are written, one for each group.
            a.GroupShare[m][2 * g - 1] = share;
            // With the limits 45 and 35, shares of 50, 36 and 14 percent make a strong tie to
            // group 1 and a weak one to group 2. Exactly 45 is still weak. Three shares of 33, or
            // no counts at all, leave the number neutral.
            if (share > c.StrongTieThreshold) {
                ++a.StrongTie[m][g];
                tied = true;
            } else if (share >= c.WeakTieThreshold) {
                ++a.WeakTie[m][g];
                tied = true;
            }
        }
        if (!tied) ++a.NeutralNumber[m];
    }
}

// Writes the tied numbers in ascending order from row 1 and returns the length of the longest
// list. Rows beyond a list are not cleared, so the caller empties the table first.
void ListTiedNumbers(int16_t& count, int16_t fromGroup) {
    const auto& a = analysisState();
    auto& rows = ticketRows();
    const int n = highest();
    count = 0;
    for (int g = std::max<int>(1, fromGroup); g <= 3; ++g) {
        // The groups go in reverse: group 3 to column 1 and group 1 to column 3.
        const int column = 4 - g;
        int16_t listed = 0;
        for (int m = 1; m <= n; ++m)
            if (a.StrongTie[m][g] != 0 || a.WeakTie[m][g] != 0)
                rows[++listed][column] = static_cast<int16_t>(m);
        count = std::max(count, listed);
    }
}

// Prepares a pass: counters are cleared, the range is set and the first week is loaded before the
// class table is built for it. The caller sets ControlsUpdating beforehand so that the table is
// really rebuilt.
void StartExpectationRange() {
    auto& a = analysisState();
    auto& sh = shell::state();
    ResetAnalysisCounters(6, -1);
    int32_t firstDraw = 0, lastDraw = 0;
    int16_t classLast = 0, payoutBase = 0, classTop = 0, oldRules = 0, ruleFlag = 0;
    generation::SetAnalysisRange(firstDraw, lastDraw, classLast, payoutBase, classTop, oldRules, ruleFlag);
    a.OldRulesFlag = oldRules != 0;
    sh.LoopIndex = sh.RunFirstIndex;
    QString weekText;
    LoadHistoryWeek(weekText, 1000);
    UpdateClassCombinations();
}

// Evaluates the draws from RunFirstIndex to RunLastIndex and rebuilds NumberPool from the result.
// A nonzero init starts afresh; with zero the counts add to those already present.
void CalcWinExpectationRange(int16_t init) {
    auto& a = analysisState();
    auto& c = core::state();
    auto& sh = shell::state();
    auto& d = draws::serviceState();
    const int drawnCount = std::max<int>(1, c.DrawnNumberCount);
    d.DrawsPerWeek = c.DoubleDrawGame ? 2 : 1;
    // Position of the first draw in the flat history: a range starting 9 weeks after the first one
    // begins at draw 18 when a week has two. A range that starts before the history ends the call
    // here, with the pool untouched.
    int64_t drawIndex = static_cast<int64_t>(sh.RunFirstIndex - d.HisFirstIndex) * d.DrawsPerWeek;
    if (drawIndex < 0) return;
    const int32_t savedLoop = sh.LoopIndex;
    if (init) {
        c.ControlsUpdating = true;
        StartExpectationRange();
    }
    const int drawSize = std::clamp<int>(draws::serviceState().DrawSize, 1, 7);
    const int n = highest();
    // The payout weeks count from the payout history's first week.
    const int32_t quoFirst = core::GetAbsWeek(d.QuoFirstYear, d.HisFirstYear, d.QuoFirstWeek);
    // A PayoutHistoryLast of zero or less sets no limit, leaving just the size of the payout list.
    const int64_t payoutEnd = std::min<int64_t>(a.PayoutHistoryLast > 0 ? a.PayoutHistoryLast : INT64_MAX,
                                                int64_t(d.PayoutHistory.size()));
    // The history holds one byte per number and drawnCount bytes per draw, without separators.
    const int64_t drawCount = d.DrawHistoryString.size() / drawnCount;
    const auto* codes = reinterpret_cast<const uint8_t*>(d.DrawHistoryString.constData());
    // Optional so that reset() can end the range pass before the closing work, while an early exit
    // would still clear the flag.
    std::optional<RangePassGuard> guard(std::in_place);
    a.AnalysisHits = 0;
    for (int32_t week = sh.RunFirstIndex; week <= sh.RunLastIndex; ++week) {
        sh.LoopIndex = week;
        int32_t year = 0, weekNo = 0;
        core::weekOfIndex(week, d.HisFirstYear, year, weekNo);
        c.CurrentWeekYear = static_cast<int16_t>(year);
        c.CurrentWeekNumber = static_cast<int16_t>(weekNo);
        core::SetRulesForDrawWeek(0);
        c.RulesSwitchPending = false;
        // Default stake of the week. It has to be set here because EvaluateDrawExpectation does
        // not read the record during a range pass.
        a.DrawRowStake = c.GamePrice;
        if (week == a.ClassChangeIndex && a.ClassChangeIndex != 0) {
            core::state().NewRulesEra = false;
            UpdateClassCombinations();
            generation::SetWinClassCount();
            int16_t classLast = 0, payoutBase = 0, classTop = 0, oldRules = 0, ruleFlag = 0;
            generation::GetWinClassRange(classLast, payoutBase, classTop, oldRules, ruleFlag);
            a.OldRulesFlag = oldRules != 0;
            core::ApplyMinimumStake(c.GamePrice);
        } else if (a.OldRulesFlag && c.GermanStateActive) {
            a.DrawRowStake = week < a.PriceChangeIndex ? kLowestStake : a.PriceAfterChange;
        }
        bool anyDraw = false;
        // drawIndex advances in the loop header, so that a skipped draw still counts and the
        // history stays in step with the weeks.
        for (int16_t draw = 1; draw <= d.DrawsPerWeek; ++draw, ++drawIndex) {
            if (drawIndex >= drawCount) continue;
            const uint8_t* row = codes + drawIndex * drawnCount;
            // A first byte of zero stands for a draw without numbers.
            if (row[0] == 0) continue;
            for (int i = 1; i <= drawSize; ++i) c.CurrentRow[i] = i <= drawnCount ? row[i - 1] : 0;
            // Seven payouts are stored per draw. The second draw of the third payout week, with
            // two draws a week, starts at (2 * 2 + 1) * 7 = 35.
            const int64_t base = (static_cast<int64_t>(week - quoFirst) * d.DrawsPerWeek + (draw - 1)) * 7;
            const int last = std::clamp<int>(d.PayoutClassCount, 0, 7);
            for (int k = 1; k <= last; ++k) {
                const int64_t at = base + k - 1;
                if (at >= 0 && at < payoutEnd)
                    a.LotteryPayouts[k] =
                        rt::Currency::fromScaled(d.PayoutHistory[static_cast<size_t>(at)], 10);
            }
            EvaluateDrawExpectation(0, draw);
            anyDraw = true;
        }
        // Counts weeks with at least one draw, not draws.
        if (anyDraw) ++a.AnalysisHits;
    }
    guard.reset();
    if (sh.RunLastIndex >= sh.RunFirstIndex) {
        // The walk has moved the current week, so the week the loop index held before is loaded
        // again.
        sh.LoopIndex = savedLoop;
        QString weekText;
        LoadHistoryWeek(weekText, 1000);
        c.RulesSwitchPending = false;
        generation::SetWinClassCount();
        CalcNumberTies();
        // ListTiedNumbers writes only the entries it needs, so old ones must go first. Starting at
        // group 3 it fills column 1 alone.
        for (auto& r : ticketRows()) r.fill(0);
        ListTiedNumbers(a.HighGroupCount, 3);
    }
    // The pool marks members with -1 and the rest with 0. They come from the leading preferred
    // numbers in the extended single-game case, otherwise from the numbers tied to the high
    // classes.
    c.NumberPool.fill(0);
    if (c.GamesPerTicket == 1 && c.ExtendedGenerationSwitch) {
        CalcPreferredNumbers();
        const int width = std::clamp<int>(c.RowWidth, 0, n);
        // The ranking counts from 1. The size test covers a list shorter than the row width, and
        // the test below drops entries that are no valid number.
        for (int i = 1; i <= width && i < static_cast<int>(c.GapRankOrder.size()); ++i) {
            const int m = c.GapRankOrder[static_cast<size_t>(i)];
            if (m >= 1 && m <= n) c.NumberPool[m] = -1;
        }
    } else {
        const auto& rows = ticketRows();
        for (int i = 1; i <= a.HighGroupCount && i <= kMaxNumber; ++i) {
            // Column 1 is where ListTiedNumbers puts group 3.
            const int m = rows[i][1];
            if (m >= 1 && m <= n) c.NumberPool[m] = -1;
        }
    }
}

}  // namespace numaris::statistics
