/*
 * Keeps one AnalysisState for the whole program; a reset overwrites it in place, so references
 * stay valid.
 */
#include "statistics/analysis_state.h"

namespace numaris::statistics {

AnalysisState& analysisState() {
    static AnalysisState s;
    return s;
}

void resetAnalysisState() {
    analysisState() = AnalysisState{};
}

}  // namespace numaris::statistics
