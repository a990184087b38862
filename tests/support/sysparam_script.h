#pragma once
// The system-parameter dialog in tests of its callers: a parameter file to open, valid filter values,
// and a scripted dialog that logs the page it was opened on as the worker "ShowSystemParameters"
// and is closed without OK.
#include "support/test_platform.h"

namespace numaris::test {

void expectSystemParameters(TestPlatform& tp);

}  // namespace numaris::test
