/*
 * Compares the colours of a newly built ColorState with those that SetDefaultColors and LoadColors
 * deliver through the settings record, so both sources of the defaults must change together.
 */
#include "core/colors.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "core/state.h"
#include "support/test_platform.h"

using namespace numaris;
using core::state;

namespace {

std::array<int32_t, 12> globals(const core::ColorState& c) {
    return {c.SurfaceForeColor, c.SurfaceBackColor, c.HighlightColor, c.FocusForeColor,
            c.FocusBackColor,   c.DrawNumberColor,  c.TipNumberColor, c.ZusatzzahlColor,
            c.WinNumberColor,   c.InputTextColor,   c.FieldBackColor, c.LabelTextColor};
}

}  // namespace

TEST(Colors, GlobalsBeforeAndAfterLoadingTheDefaultsAgree) {
    test::TestPlatform tp;
    const core::ColorState before;
    auto& r = state().WinParRecord;
    // The pattern makes any colour field the defaults fail to set stand out, and shows that the
    // marker keeps its 0x5A5A.
    std::memset(&r, 0x5A, sizeof r);
    core::SetDefaultColors(r);
    core::LoadColors();
    EXPECT_EQ(globals(state()), globals(before));
    // Black text on white, red emphasis, yellow on red for the focus, blue drawn numbers.
    EXPECT_EQ(globals(before), (std::array<int32_t, 12>{0, 0xFFFFFF, 255, 0xFFFF, 255, 0xFF0000, 128, 0xFF00,
                                                        255, 0, 0xC0C0C0, 0xFFFF}));
    EXPECT_EQ(r.ColorsMarker, 0x5A5A) << "the marker is left to the caller";
}
