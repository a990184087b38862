#pragma once
// Message texts of the draw statistics that the draws catalogue (core/catalogue_draws.h) does not
// hold, written as the entries of core/catalogue.h.
#include <cstdint>

namespace numaris::core {

// Lines 1 and 2: the function needs the historical draw numbers, payouts or both.
void SetMissingHistoryMessage(bool drawsMissing, bool payoutsMissing);

}  // namespace numaris::core
