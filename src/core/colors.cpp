/*
 * Brings the colour fields of the parameter record into the colour globals. For the old format,
 * ReadOldColorCodes has to fill absent codes before ConvertOldColors translates them through the
 * palette into the colour block. LoadColors comes last, because it reads that block and not the
 * codes. SetDefaultColors fills whichever record it is given; the others work on the one in
 * state().
 */
#include "core/colors.h"

#include "core/state.h"
#include "core/winpar.h"

namespace numaris::core {

// Red sits in the lowest byte, so code 4 (0x000080) is dark red and code 9 (0xFF0000) blue. The
// mask also handles negative codes: -1 gives 15, white.
int32_t paletteColor(int16_t code) {
    static constexpr int32_t palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                            0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                            0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // Stored codes outside 0..15 come from damaged records; they wrap instead of reading past the table.
    return palette[code & 15];
}

// `changed` is only ever set to -1 here, so the caller has to initialise it. OldColorCode1 is left
// as it is, 0 being black.
void ReadOldColorCodes(int16_t& changed) {
    auto& r = state().WinParRecord;
    auto fill = [&](int16_t& code, int16_t def) {
        if (code == 0) {
            code = def;
            changed = -1;
        }
    };
    // These three codes have no marker, so 0 itself means missing.
    fill(r.OldColorCode2, 15);
    fill(r.OldColorCode3, 14);
    fill(r.OldColorCode4, 12);
    auto pair = [&](int16_t& marker, int16_t& code, int16_t def) {
        if (marker != kMarkerValid) {
            marker = kMarkerValid;
            code = def;
            changed = -1;
        }
    };
    // With a marker beside the code, 0 is a real choice; OldColorCode14 even defaults to it.
    pair(r.OldColorCode5, r.OldColorCode6, 9);
    pair(r.OldColorCode7, r.OldColorCode8, 4);
    pair(r.OldColorCode9, r.OldColorCode10, 2);
    pair(r.OldColorCode11, r.OldColorCode12, 12);
    pair(r.OldColorCode13, r.OldColorCode14, 0);
    pair(r.OldColorCode15, r.OldColorCode16, 12);
}

void ConvertOldColors() {
    auto& r = state().WinParRecord;
    r.ColorSurfaceFore = paletteColor(r.OldColorCode1);
    r.ColorSurfaceBack = paletteColor(r.OldColorCode2);
    r.ColorFocusFore = paletteColor(r.OldColorCode3);
    r.ColorFocusBack = paletteColor(r.OldColorCode4);
    // The emphasis colour comes from the last pair, out of numerical order.
    r.ColorEmphasisFore = paletteColor(r.OldColorCode16);
    r.ColorDrawNumber = paletteColor(r.OldColorCode6);
    r.ColorTipNumber = paletteColor(r.OldColorCode8);
    r.ColorZusatzzahl = paletteColor(r.OldColorCode10);
    r.ColorWinNumber = paletteColor(r.OldColorCode12);
    r.ColorInputText = paletteColor(r.OldColorCode14);
}

void SetDefaultColors(WinParRecord& r) {
    const ScreenColors& d = kDefaultColors;
    r.ColorSurfaceFore = d.surfaceFore;
    r.ColorSurfaceBack = d.surfaceBack;
    r.ColorEmphasisFore = d.emphasisFore;
    r.ColorFocusFore = d.focusFore;
    r.ColorFocusBack = d.focusBack;
    r.ColorDrawNumber = d.drawNumber;
    r.ColorTipNumber = d.tipNumber;
    r.ColorZusatzzahl = d.zusatzzahl;
    r.ColorWinNumber = d.winNumber;
    r.ColorInputText = d.inputText;
}

void LoadColors() {
    auto& s = state();
    const auto& r = s.WinParRecord;
    // A damaged record may hold bits above the 24 of a colour; only RGB is used.
    auto rgb = [](int32_t c) { return c & 0xFFFFFF; };
    s.SurfaceForeColor = rgb(r.ColorSurfaceFore);
    s.SurfaceBackColor = rgb(r.ColorSurfaceBack);
    s.HighlightColor = rgb(r.ColorEmphasisFore);
    s.FocusForeColor = rgb(r.ColorFocusFore);
    s.FocusBackColor = rgb(r.ColorFocusBack);
    s.DrawNumberColor = rgb(r.ColorDrawNumber);
    s.TipNumberColor = rgb(r.ColorTipNumber);
    s.ZusatzzahlColor = rgb(r.ColorZusatzzahl);
    s.WinNumberColor = rgb(r.ColorWinNumber);
    s.InputTextColor = rgb(r.ColorInputText);
    s.FieldBackColor = kFieldBackColor;
    s.LabelTextColor = kLabelTextColor;
}

}  // namespace numaris::core
