#pragma once
// Money in tests: amounts written as decimal text, and Currency shown as its value in failure texts.
#include <ostream>

#include "runtime/currency.h"

namespace numaris::rt {
// "1.2500" rather than the bytes of the struct.
void PrintTo(const Currency& c, std::ostream* os);
}  // namespace numaris::rt

namespace numaris::test {
// "1.25", "-0.0625", "35": the amount of a decimal text with up to four decimals. Anything else
// fails the test.
rt::Currency money(const char* text);
}  // namespace numaris::test
