#pragma once
// Screen colours: the colour block of WinParRecord and the colour globals of core::state()
// (core/state_colors.h). The start-up needs the loading and the conversion of the colour codes of
// the earlier parameter format; the colour dialog and the painting of windows in these colours
// come with the colour settings themselves.
#include <cstdint>

namespace numaris::core {

// The 16-colour palette of the old colour codes 0..15 (&HBBGGRR).
int32_t paletteColor(int16_t code);

// Fills missing old colour codes of WinParRecord with their defaults; `changed` = -1 when it wrote one.
void ReadOldColorCodes(int16_t& changed);
// Sets the colour block of WinParRecord from the old colour codes.
void ConvertOldColors();
// The colour globals from the colour block; FieldBackColor and LabelTextColor fixed.
void LoadColors();

}  // namespace numaris::core
