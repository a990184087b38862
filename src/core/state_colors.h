#pragma once
// Screen colours every window and listing uses; part of core::State (core/state.h). RGB values with
// red in the lowest byte (255 = red, 0xFF0000 = blue). LoadColors (core/colors.h) copies them from
// the colour block of WinParRecord; until then they hold the colour defaults.
#include <cstdint>

namespace numaris::core {

struct ColorState {
    int32_t SurfaceForeColor = 0;
    int32_t SurfaceBackColor = 0xFFFFFF;
    int32_t HighlightColor = 255;
    int32_t FocusForeColor = 0xFFFF;
    int32_t FocusBackColor = 255;
    int32_t DrawNumberColor = 0xFF0000;
    int32_t TipNumberColor = 128;
    int32_t ZusatzzahlColor = 0xFF00;
    int32_t WinNumberColor = 255;
    int32_t InputTextColor = 0;
    int32_t FieldBackColor = 0xC0C0C0;  // entry-field background, fixed
    int32_t LabelTextColor = 0xFFFF;    // field labels of the ticket data dialog, fixed
};

}  // namespace numaris::core
