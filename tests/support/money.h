#pragma once
// Money in tests: amounts written as decimal text.
#include "runtime/currency.h"

namespace numaris::test {
// "1.25", "-0.0625", "35": the amount of a decimal text with up to four decimals. Anything else
// fails the test.
rt::Currency money(const char* text);
}  // namespace numaris::test
