#pragma once
// The upkeep of the week file's header range: the header (record 1 of the week file) is extended to
// the week being worked on and stamped.
#include <cstdint>

namespace numaris::core {

// The week being worked on as an index from IndexBaseYear / IndexBaseWeek.
int32_t CurrentWeekIndex();
// Extends Fbeg1 / Fend1 to the current week; writes the header only when a bound changed.
void UpdateHeaderWeek();

}  // namespace numaris::core
