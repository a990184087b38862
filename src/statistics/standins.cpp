/*
 * Scores a row of numbers by their positions in the preference order of the shared analysis state.
 */
#include "statistics/standins.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/state.h"
#include "generation/standins.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "statistics/filter_rejections.h"
#include "tickets/state.h"

namespace numaris::statistics {

void SumPreferredRanks(std::span<const int16_t> row, int16_t& result, int16_t count) {
    const auto& order = analysisState().PreferredOrder;
    // Capped at the table's last index, so a larger HighestNumber cannot read past its end.
    const int highest = std::min<int>(core::state().HighestNumber, int(order.size()) - 1);
    int32_t sum = 0;
    for (int i = 1; i <= count && size_t(i) < row.size(); ++i) {
        int place = -1;
        for (int p = 1; p <= highest; ++p)
            if (order[size_t(p)] == row[size_t(i)]) {
                place = p;
                break;
            }
        // With an order starting 7, 3, 9, a row of 3, 9 and an unlisted number gives 2 + 3 - 1 =
        // 4.
        sum += place;
    }
    // Saturates at the 16-bit limits instead of wrapping.
    result = static_cast<int16_t>(std::clamp<int32_t>(sum, INT16_MIN, INT16_MAX));
}

}  // namespace numaris::statistics
