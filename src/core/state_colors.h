#pragma once
// Screen colours every window and listing uses; part of core::State (core/state.h). RGB values with
// red in the lowest byte (255 = red, 0xFF0000 = blue). LoadColors (core/colors.h) copies them from
// the colour block of WinParRecord; until then they hold the colour defaults.
#include <cstdint>

#include "core/colors.h"

namespace numaris::core {

struct ColorState {
    int32_t SurfaceForeColor = kDefaultColors.surfaceFore;
    int32_t SurfaceBackColor = kDefaultColors.surfaceBack;
    int32_t HighlightColor = kDefaultColors.emphasisFore;
    int32_t FocusForeColor = kDefaultColors.focusFore;
    int32_t FocusBackColor = kDefaultColors.focusBack;
    int32_t DrawNumberColor = kDefaultColors.drawNumber;
    int32_t TipNumberColor = kDefaultColors.tipNumber;
    int32_t ZusatzzahlColor = kDefaultColors.zusatzzahl;
    int32_t WinNumberColor = kDefaultColors.winNumber;
    int32_t InputTextColor = kDefaultColors.inputText;
    int32_t FieldBackColor = kFieldBackColor;
    int32_t LabelTextColor = kLabelTextColor;
    // The colour dialog changed a colour of the main window (its address block is drawn anew).
    bool FormColorsChanged = false;
};

}  // namespace numaris::core
