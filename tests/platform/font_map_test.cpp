/*
 * Checks that substituteFamily() finds a Windows font name whatever its case, gives the Liberation
 * family that takes its place, and hands a name such as DejaVu Sans back unchanged.
 */
#include "platform/font_map.h"

#include <gtest/gtest.h>

using namespace numaris::platform;

TEST(FontTable, WindowsNamesMapToMetricCompatibleFamilies) {
    const struct {
        const char* windows;
        const char* family;
    } cases[] = {{"Courier New", "Liberation Mono"},      {"courier new", "Liberation Mono"},
                 {"MS Sans Serif", "Liberation Sans"},    {"Arial", "Liberation Sans"},
                 {"Times New Roman", "Liberation Serif"}, {"DejaVu Sans", "DejaVu Sans"}};
    for (const auto& c : cases) {
        EXPECT_EQ(substituteFamily(QString::fromLatin1(c.windows)), QString::fromLatin1(c.family))
            << c.windows;
    }
}
