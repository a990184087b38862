#pragma once
// The state of the win evaluation that the payout entry shares: the class payouts of the draw being
// entered or evaluated, the payout remembered in this program run and the week totals' payout
// flags; part of draws::ServiceState (draws/state.h).
#include <array>
#include <cstdint>

#include "runtime/currency.h"

namespace numaris::draws {

struct EvaluationState {
    bool WeekPayoutsPresent = false;
    bool WeekPayoutsMissing = false;

    // ---- payout tables ---------------------------------------------------------------------------
    std::array<rt::Currency, 10> ClassPayouts{};       // 1..9
    std::array<int32_t, 2> RememberedLotteryPayout{};  // element 1, tenths
    bool LotteryPayoutRemembered = false;
    bool AskPayouts = false;
};

}  // namespace numaris::draws
