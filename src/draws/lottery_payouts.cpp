/*
 * Fills two payout tables in the draws state: LotteryPayouts for the extra lotteries and
 * ClassPayouts for one Lotto draw. LoadLotteryPayouts chooses by LotteryKind; for kind 1 the fixed
 * amounts go in first and class 1 is then replaced by the week's own payout, so the defaults must
 * be written before it. Classes count from 1 in both tables, amounts arrive from the week record
 * as whole tenths, and a negative amount stands for a jackpot.
 */
#include "draws/lottery_payouts.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/state.h"
#include "draws/draw_week_record.h"
#include "draws/state.h"
#include "shell/state.h"
#include "tickets/state.h"

namespace numaris::draws {

namespace {

// An index outside the table gets a throwaway zero, reset on each such call, so the fill loops
// need no bounds check and a write there leaves the table unchanged.
rt::Currency& payoutClass(int k) {
    static rt::Currency outside{};
    auto& t = serviceState().LotteryPayouts;
    if (k < 1 || size_t(k) >= t.size()) {
        outside = rt::Currency{};
        return outside;
    }
    return t[size_t(k)];
}

rt::Currency fromTenths(int64_t tenths) {
    return rt::Currency::fromScaled(tenths, 10);
}

}  // namespace

// With start 100 and 7 digits, class 6 gets 100, class 5 gets 1000 and class 1 gets 10000000;
// class 7 is left as it was.
void FillDecadePayouts(int64_t start, int16_t digits) {
    int64_t value = start;
    for (int k = digits - 1; k >= 1; --k, value *= 10) payoutClass(k) = rt::Currency::fromInt(value);
}

void SetSpiel77DefaultPayouts(int16_t digits) {
    const core::State& c = core::state();
    if (c.AustriaActive) {
        FillDecadePayouts(100, digits);
    } else if (c.SwitzerlandActive) {
        FillDecadePayouts(10, digits);
    } else {
        int64_t sevens = 77;
        for (int k = digits - 2; k >= 1; --k, sevens = sevens * 10 + 7)
            payoutClass(k) = rt::Currency::fromInt(sevens);
        // For 7 digits the loop has filled classes 5 to 1 with 77, 777 and so on up to 777777. The
        // two lowest classes and class 1 do not follow that pattern, so class 1 has to be
        // overwritten after the loop.
        payoutClass(digits) = rt::Currency::fromInt(5);
        payoutClass(digits - 1) = rt::Currency::fromInt(17);
        payoutClass(1) = rt::Currency::fromInt(377777);
    }
    core::state().StoredLotteryPayoutValid = true;
}

void SetSuper6DefaultPayouts() {
    const int16_t n = core::state().Super6DigitCount;
    FillDecadePayouts(10, n);
    payoutClass(n) = rt::Currency::fromInt(5);
}

void SetExtraQuotas(int16_t& digitsInOut, bool& valid, int16_t digits) {
    const core::State& c = core::state();
    ServiceState& d = serviceState();
    digitsInOut = c.Spiel77DigitCount;
    SetSpiel77DefaultPayouts(digitsInOut);
    digitsInOut = 1;
    // A payout remembered for this week wins over the one in the week record. With neither, an
    // evaluation sets class 1 and the record's payout to 0 and withdraws the valid flag that the
    // defaults have just set.
    if (d.LastEnteredSpiel77Week == c.CurrentWeekNumber && d.LotteryPayoutRemembered) {
        payoutClass(1) = fromTenths(d.RememberedLotteryPayout[1]);
    } else if (core::state().LotteryPayoutsPresent) {
        payoutClass(1) = fromTenths(d.CurrentDrawWeek.LotteryPayout);
    } else if (core::state().DrawEvaluationMode) {
        d.CurrentDrawWeek.LotteryPayout = 0;
        payoutClass(1) = rt::Currency{};
        core::state().StoredLotteryPayoutValid = false;
    }
    // A jackpot is shown as 0 except where the stored value itself is worked on.
    if (!core::state().DrawEvaluationMode && !core::state().HistoryListMode &&
        !core::state().QuotenEditCommand && payoutClass(1).raw < 0)
        payoutClass(1) = rt::Currency{};
    if (payoutClass(1).raw == 0) {
        if (digits == c.Spiel77DigitCount && c.PlayExtraLottery1) d.WeekPayoutsMissing = true;
        core::state().StoredLotteryPayoutValid = false;
    }
    valid = core::state().StoredLotteryPayoutValid;
}

void LoadLotteryPayouts(int16_t digits) {
    ServiceState& d = serviceState();
    if (d.LotteryKind != 1) {
        SetSuper6DefaultPayouts();
        return;
    }
    if (!core::state().QuotenEditCommand) {
        const auto& t = tickets::state();
        if (core::CheckExtraGamesWeek(t.ExtraLotteryStartYear, t.ExtraLotteryStartWeek) != 0) {
            d.AskPayouts = false;
            int16_t digitsInOut = 0;
            bool valid = core::state().StoredLotteryPayoutValid;
            SetExtraQuotas(digitsInOut, valid, digits);
            core::state().StoredLotteryPayoutValid = valid;
        } else {
            payoutClass(1) = rt::Currency{};
        }
    }
    // Both presence flags follow the valid flag, which SetExtraQuotas may just have cleared.
    d.LotteryPayoutRemembered = core::state().LotteryPayoutsPresent = core::state().StoredLotteryPayoutValid;
}

void CopyPayoutsFromTenths(std::span<const int32_t> source, std::span<rt::Currency> target, int count) {
    for (int i = 1; i <= count && size_t(i) < target.size(); ++i)
        target[size_t(i)] =
            size_t(i - 1) < source.size() ? fromTenths(source[size_t(i - 1)]) : rt::Currency{};
}

void LoadClassPayouts(int16_t draw, bool& present) {
    ServiceState& d = serviceState();
    DrawWeekRecord& w = d.CurrentDrawWeek;
    const bool second = draw == 2;
    present = (second ? w.PayoutsBMarker : w.PayoutsAMarker) == kDrawMarker;
    int32_t* payouts = second ? w.PayoutsB : w.PayoutsA;
    // Index 0 is not a class, so the highest usable class is the table size minus 1.
    const int count = std::clamp<int>(d.PayoutClassCount, 0, int(d.ClassPayouts.size()) - 1);
    if (present) {
        CopyPayoutsFromTenths(std::span<const int32_t>(payouts, 7), d.ClassPayouts, count);
    } else {
        for (int i = 1; i <= count; ++i) {
            d.ClassPayouts[size_t(i)] = rt::Currency{};
            // The record has seven amounts per draw, while ClassPayouts can hold more classes.
            if (i <= 7) payouts[i - 1] = 0;
        }
    }
    core::state().PayoutsPresent = present;
}

}  // namespace numaris::draws
