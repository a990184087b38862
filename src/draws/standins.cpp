#include "draws/standins.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/state.h"
#include "draws/draw_numbers.h"
#include "generation/standins.h"
#include "platform/platform.h"
#include "printing/standins.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "systems/state.h"

namespace numaris::draws {

void RunResultAnalysis() {
    shell::recordStandIn(QStringLiteral("RunResultAnalysis"));
}

void SetOutputPaging(int16_t& flag) {
    shell::recordStandIn(QStringLiteral("SetOutputPaging"), flag);
}

void SetLinesPerTicket(int16_t& extraGames) {
    shell::recordStandIn(QStringLiteral("SetLinesPerTicket"), extraGames);
    shell::State& s = shell::state();
    s.LinesPerEntry = extraGames ? 2 : 1;
    s.TicketBlockLines = static_cast<int16_t>(s.LinesPerEntry + 1);
}

void SumPreferredRanks(std::span<const int16_t> row, int16_t& result, int16_t count) {
    const auto& order = statistics::analysisState().PreferredOrder;
    const int highest = std::min<int>(core::state().HighestNumber, int(order.size()) - 1);
    int32_t sum = 0;
    for (int i = 1; i <= count && size_t(i) < row.size(); ++i) {
        int place = -1;
        for (int p = 1; p <= highest; ++p)
            if (order[size_t(p)] == row[size_t(i)]) {
                place = p;
                break;
            }
        sum += place;
    }
    result = static_cast<int16_t>(std::clamp<int32_t>(sum, INT16_MIN, INT16_MAX));
}

}  // namespace numaris::draws
