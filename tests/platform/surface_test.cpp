/*
 * Checks the surface that records what is printed, and the helpers that turn twips into pixels and
 * Windows font names into fonts and widths. A print adds a run at the current position with the
 * font and colour set at that moment, then moves the position on, so the order of setters and
 * prints decides the result. Lines of text are worked out afterwards from where the runs lie on
 * their page. Positions and widths are in twips, 15 to a pixel.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <utility>

#include "platform/font_map.h"
#include "platform/recording_surface.h"
#include "platform/surface_metrics.h"
#include "support/test_platform.h"

using numaris::platform::RecordingSurface;

TEST(RecordingSurface, PrintMovesDownOneLineHeightPerLine) {
    RecordingSurface s;
    s.setFontSize(10);
    const double h = s.textHeight();
    // 10 pt are 200 twips, so a line is 1.15 times the font size high.
    EXPECT_DOUBLE_EQ(h, 230.0);
    s.setCurrentX(300);
    s.setCurrentY(1000);
    s.print(QStringLiteral("Zeile 1"));
    s.print(QStringLiteral("Zeile 2"));
    EXPECT_DOUBLE_EQ(s.currentY(), 1000 + 2 * h);
    // Ending a line takes X back to 0, not to the 300 the first line began at.
    EXPECT_DOUBLE_EQ(s.currentX(), 0);
    ASSERT_EQ(s.page(0).runs.size(), 2u);
    EXPECT_DOUBLE_EQ(s.page(0).runs[0].x, 300);
    EXPECT_DOUBLE_EQ(s.page(0).runs[1].y, 1000 + h);
}

TEST(RecordingSurface, RecordsBoldFontAndColourAndContinuesBehindText) {
    RecordingSurface s;
    s.setFontName(QStringLiteral("Courier New"));
    s.setFontSize(12);
    s.print(QStringLiteral("Summe: "), false);
    const double x = s.currentX();
    // With the line left open, X stands behind the text by just its width, and the next run begins
    // there.
    EXPECT_NEAR(x, s.textWidth(QStringLiteral("Summe: ")), 1e-9);
    EXPECT_GT(x, 0);
    s.setFontBold(true);
    s.setForeColor(Qt::red);
    s.print(QStringLiteral("1.234,50"));
    ASSERT_EQ(s.page(0).runs.size(), 2u);
    const auto& bold = s.page(0).runs[1];
    EXPECT_TRUE(bold.bold);
    EXPECT_FALSE(s.page(0).runs[0].bold);
    EXPECT_DOUBLE_EQ(bold.x, x);
    // The run keeps the Windows name that was set, not the family that replaces it.
    EXPECT_EQ(bold.font, QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(bold.size, 12);
    EXPECT_EQ(bold.color, QColor(Qt::red));
    // Two runs of different font and colour at the same height are read back as one line.
    EXPECT_EQ(s.page(0).textLines(), QStringList{QStringLiteral("Summe: 1.234,50")});
}

TEST(RecordingSurface, MonospacedWidthIsPerCharacterAndPagesSplit) {
    RecordingSurface s;
    s.setFontName(QStringLiteral("Courier New"));
    s.setFontSize(10);
    // 10 pt at 96 dpi: 0.6 em per character = 8 px = 120 twips.
    EXPECT_NEAR(s.textWidth(QStringLiteral("0123456789")), 1200, 2);
    s.print(QStringLiteral("a"));
    // Drawn before newPage(), the box belongs to page 0.
    s.line(0, 0, 100, 100, Qt::black, true, true);
    s.newPage();
    EXPECT_DOUBLE_EQ(s.currentY(), 0);
    s.print(QStringLiteral("b"));
    ASSERT_EQ(s.pageCount(), 2);
    EXPECT_EQ(s.page(0).lines.size(), 1u);
    EXPECT_TRUE(s.page(0).lines[0].filled);
    EXPECT_EQ(s.recording()->allTextLines(), (QStringList{"a", "b"}));
}

TEST(RecordingSurface, EmbeddedLineBreakEndsTheLine) {
    RecordingSurface s;
    s.print(QStringLiteral("eins\r\nzwei"), false);
    // CR and LF together count as one break: Y moves down by one line height, not two, and "zwei"
    // leaves its own line open.
    EXPECT_DOUBLE_EQ(s.currentY(), s.textHeight());
    EXPECT_EQ(s.page(0).textLines(), (QStringList{"eins", "zwei"}));
}

// A listing draws a row's numbers again in colour over the row: its text is the row once, with the
// numbers drawn again in their places (a number drawn bold over its place replaces it).
TEST(RecordingSurface, TextDrawnOverALineReplacesItsCharacters) {
    RecordingSurface s;
    s.setFontName(QStringLiteral("Courier New"));
    s.setFontSize(10);
    const QString row = QStringLiteral("-->Spiel  1:  3, 9,22,31,42,45 (3)");
    s.setCurrentX(240);
    s.print(row, false);
    const auto over = [&](int column, const QString& text) {
        // The place of a column is the width of the text to its left. "22" begins at column 19, so
        // at 120 twips a character it lands near 240 + 19 * 120 = 2520.
        s.setCurrentX(240 + s.textWidth(row.left(column)));
        s.setCurrentY(0);
        s.print(text, false);
    };
    over(0, QStringLiteral("-->Spiel  1:"));
    for (const char* n : {"22", "31", "42"}) over(int(row.indexOf(QLatin1String(n))), QString::fromLatin1(n));
    EXPECT_EQ(s.page(0).textLines(), QStringList{row});
    // Different characters show that the later run wins, and that equal text is not merely
    // dropped.
    over(int(row.indexOf(QLatin1String("45"))), QStringLiteral("**"));
    EXPECT_EQ(s.page(0).textLines(), QStringList{QStringLiteral("-->Spiel  1:  3, 9,22,31,42,** (3)")});
    // Text behind the line's end still follows it.
    s.setCurrentX(240 + s.textWidth(row));
    s.print(QStringLiteral(" Ende"), false);
    EXPECT_EQ(s.page(0).textLines(), QStringList{QStringLiteral("-->Spiel  1:  3, 9,22,31,42,** (3) Ende")});
}

TEST(SurfaceMetrics, TwipsRoundToTheNearestPixel) {
    // At 15 twips to a pixel, 22 is 1.47 pixels and gives 1, while 23 is 1.53 and gives 2. The
    // exact half, 7.5, goes up to 1, and negative values round as their positive counterparts do.
    const std::pair<double, int> cases[] = {{0, 0},      {7, 0},      {8, 1},    {15, 1},
                                            {22, 1},     {23, 2},     {-22, -1}, {-23, -2},
                                            {9510, 634}, {6210, 414}, {7.5, 1},  {1500, 100}};
    for (auto [twips, pixels] : cases) EXPECT_EQ(numaris::platform::twipsToPixels(twips), pixels) << twips;
}

TEST(SurfaceMetrics, PixelsToTwipsAndBack) {
    using numaris::platform::pixelsToTwips;
    using numaris::platform::twipsToPixels;
    EXPECT_EQ(pixelsToTwips(634), 9510);
    EXPECT_EQ(pixelsToTwips(-2), -30);
    // A dialog's place kept in twips lands on the same pixel when it is shown again.
    for (int pixels : {0, 1, 7, 159, 1023, -5})
        EXPECT_EQ(twipsToPixels(pixelsToTwips(pixels)), pixels) << pixels;
}

TEST(SurfaceMetrics, WindowsFontsMapThroughTheTable) {
    using numaris::platform::windowsFont;
    const QFont courier = windowsFont(QStringLiteral("Courier New"), 16, true);
    EXPECT_EQ(courier.family(), QStringLiteral("Liberation Mono"));
    EXPECT_DOUBLE_EQ(courier.pointSizeF(), 16.0);
    EXPECT_TRUE(courier.bold());
    EXPECT_EQ(windowsFont(QStringLiteral("ms sans serif"), 8.25, false).family(),
              QStringLiteral("Liberation Sans"));
    EXPECT_EQ(windowsFont(QStringLiteral("Times New Roman"), 10, false).family(),
              QStringLiteral("Liberation Serif"));
    // Qt takes only point sizes above 0, so a size of 0 is raised to 1.
    EXPECT_DOUBLE_EQ(windowsFont(QStringLiteral("Courier New"), 0, false).pointSizeF(), 1.0)
        << "never size 0";
}

TEST(SurfaceMetrics, MissingFontGivesTheEvenMetric) {
    numaris::test::TestPlatform tp;
    const QString text = QStringLiteral("Ziehung");
    // Without the font each character counts as 0.55 of the font size: 7 characters * 9.75 pt * 20
    // twips * 0.55 = 750.75 twips. Bold has no part in it.
    const double even = text.size() * 9.75 * 20 * 0.55;
    tp.fonts().setFamilies({});
    EXPECT_DOUBLE_EQ(numaris::platform::textWidthTwips(QStringLiteral("MS Sans Serif"), 9.75, true, text),
                     even);
    EXPECT_DOUBLE_EQ(
        numaris::platform::textWidthTwips(QStringLiteral("MS Sans Serif"), 9.75, true, QString()), 0.0);
    // The name reported as installed is what switches from the even metric to measuring.
    tp.fonts().setFamilies({QStringLiteral("MS Sans Serif")});
    const double measured =
        numaris::platform::textWidthTwips(QStringLiteral("MS Sans Serif"), 9.75, true, text);
    EXPECT_GT(measured, 0.0);
    EXPECT_NE(measured, even) << "an installed font is measured";
}
