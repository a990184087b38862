#include "shell/headline.h"

namespace numaris::shell {

// The output window does not exist yet in this build: there is no header area to lay out or draw
// into, so both steps do nothing. The output window replaces these bodies when it arrives.
void LayoutHeadLine() {}
void PrintHeadLines() {}

}  // namespace numaris::shell
