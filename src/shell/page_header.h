#pragma once
// Page layout that listings of several subsystems share: the header block of a printed result or
// game page, the rules of box-drawn tables, and the wide layout (window enlarged to the screen, or
// condensed print) with its way back.
#include <cstdint>

namespace numaris::shell {

// The header block of a printed page (the argument is not used).
void PrintPageHeader(int16_t flag);
// left: a column, or -1 for TableStartColumn; top: the Y where the table began.
void DrawTableRules(int16_t& linesPerRow, int16_t left, int32_t top);
// 1 at the start of a listing, 0 at its end.
void SetWideOutput(int16_t mode);
// 1 into the wide layout, 0 back.
void SwitchWideLayout(int16_t mode);
// The output window back at a size it had (twips), laid out anew; nothing when it has that size.
void RestoreOutputFormSize(int32_t width, int32_t height);

}  // namespace numaris::shell
