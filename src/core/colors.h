#pragma once
// Screen colours: the colour block of WinParRecord and the colour globals of core::state()
// (core/state_colors.h). The start-up needs the loading and the conversion of the colour codes of
// the earlier parameter format; the colour dialog and the painting of windows in these colours
// come with the colour settings themselves.
#include <cstdint>

namespace numaris::core {

struct WinParRecord;

// The ten colours of the colour block, in the order of its fields.
struct ScreenColors {
    int32_t surfaceFore;   // SurfaceForeColor, ColorSurfaceFore
    int32_t surfaceBack;   // SurfaceBackColor
    int32_t emphasisFore;  // HighlightColor
    int32_t focusFore;
    int32_t focusBack;
    int32_t drawNumber;
    int32_t tipNumber;
    int32_t zusatzzahl;
    int32_t winNumber;
    int32_t inputText;
};

// The colours of a new parameter record and of the colour globals until LoadColors: the one table
// of them (red in the lowest byte).
inline constexpr ScreenColors kDefaultColors{0, 0xFFFFFF, 255, 0xFFFF, 255, 0xFF0000, 128, 0xFF00, 255, 0};
// Fixed, not part of the colour block.
inline constexpr int32_t kFieldBackColor = 0xC0C0C0;  // entry-field background
inline constexpr int32_t kLabelTextColor = 0xFFFF;    // field labels of the ticket data dialog

// The colour block of `r` to kDefaultColors (the marker is the caller's).
void SetDefaultColors(WinParRecord& r);

// The 16-colour palette of the old colour codes 0..15 (&HBBGGRR).
int32_t paletteColor(int16_t code);

// Fills missing old colour codes of WinParRecord with their defaults; `changed` = -1 when it wrote one.
void ReadOldColorCodes(int16_t& changed);
// Sets the colour block of WinParRecord from the old colour codes.
void ConvertOldColors();
// The colour globals from the colour block; FieldBackColor and LabelTextColor fixed.
void LoadColors();

}  // namespace numaris::core
