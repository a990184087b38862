// The three-part header text, the ticket panels and the place of dialogs.
#include "shell/headline.h"

#include <gtest/gtest.h>

#include <random>

#include "core/slots.h"
#include "core/state.h"
#include "platform/recording_surface.h"
#include "runtime/vb.h"
#include "shell/output_device.h"
#include "shell/output_levels.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "support/test_platform.h"

namespace numaris::shell {
namespace {

// Runs SetHeadLine() in its text form, where an offset of -1 shows that the position is contained
// in the text as spaces. The switch stays on after the call.
QString textForm(const QString& text, int16_t width) {
    state().HeadLineAsText = true;
    QString t = text;
    QString fill = " ";
    int16_t offset = 0;
    SetHeadLine(width, t, fill, offset);
    EXPECT_EQ(offset, -1);
    return t;
}

TEST(SetHeadLine, TextFormPadsAndCentres) {
    test::TestPlatform tp;
    // All rows use a width of 20. "A|B|C" becomes 1 + 8 + 1 + 9 + 1 characters, with B centred
    // over the whole width. "ABCDE" gets (20 - 5) / 2 = 7 spaces in front and none behind.
    struct Case {
        const char* text;
        QString expected;
    } cases[] = {
        {"A|B|C", "A" + rt::Space(8) + "B" + rt::Space(9) + "C"},
        {"ABCDE", rt::Space(7) + "ABCDE"},
        {"Ziehungsvergleich Woche 52/2026", "Ziehungsvergleich Woche 52/2026"},  // longer: unchanged
        {"AB|CD", "AB" + rt::Space(9)},                                          // one "|": the tail goes
        {"||", rt::Space(10) + rt::Space(10)},
        {"", rt::Space(10)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(textForm(QString::fromUtf8(k.text), 20), k.expected);
    }
    // These values come from the last row: an empty middle of length 0 gives a pad of 20 / 2 = 10.
    // Another row added at the end would change them.
    EXPECT_EQ(core::state().HeadLinePadLength, 10);
    EXPECT_EQ(core::state().HeadLineMiddleLength, 0);
}

TEST(DrawHeadLine, BoxFormMakesASingleFrontTheMiddle) {
    test::TestPlatform tp;
    platform::RecordingSurface box(6000, 300);
    box.setFontName("Courier New");
    // The width of one character in a fixed-pitch font, used below to work out the indent.
    const double w = box.textWidth(" ");
    int16_t offset = 0;
    QString text = "AB|CD";
    DrawHeadLine(0, text, nullptr, &box, 1, offset);
    // DrawHeadLine() writes the text back without its "|". Unlike the text form, which drops the
    // part after a single "|", the box form keeps both parts as one centred text.
    EXPECT_EQ(text, "ABCD");
    EXPECT_EQ(offset, static_cast<int16_t>(std::lround((6000 - box.textWidth("ABCD")) / 2)));
    EXPECT_EQ(core::state().HeadLinePadLength, offset);
    // An indent takes its characters off the width.
    text = "A|B|C";
    DrawHeadLine(2, text, nullptr, &box, 1, offset);
    EXPECT_EQ(text, "ABC");
    EXPECT_EQ(offset, static_cast<int16_t>(std::lround((6000 - 2 * w - box.textWidth("ABC")) / 2)));
}

TEST(SetHeadLine, ScreenFormCentresOverTheWindowAndLaysOutParts) {
    test::TestPlatform tp;
    // Gives OpenOutputWindow() a set of controls, so that the screen form can be tested without a
    // real window.
    outputWindowHooks().CreateOutputWindow = [](int16_t) { return makeOutputWindowControls(); };
    core::state().CommandTitle = "Ziehungsvergleich";
    OpenOutputWindow(QString(), -1, 0);
    // Can be worked out only after the window is open, since its width is needed here. The
    // division drops a character that would not fit whole.
    const int chars = static_cast<int>(core::state().OutputFormWidth / state().CharWidth);
    QString fill = " ";
    int16_t offset = 0;
    QString t = "Titel";
    SetHeadLine(80, t, fill, offset);
    EXPECT_GT(offset, 0);
    EXPECT_EQ(t.trimmed(), "Titel");
    EXPECT_EQ(t.indexOf("Titel"), core::state().HeadLinePadLength);
    // The screen form pads on both sides, so the length is twice the pad plus the 5 letters of
    // "Titel".
    EXPECT_EQ(t.size(), 2 * core::state().HeadLinePadLength + 5);
    // Parts: left at the start, right at the end, the middle between, over the window's characters.
    t = "links|Mitte|rechts";
    SetHeadLine(80, t, fill, offset);
    EXPECT_TRUE(t.startsWith("links "));
    EXPECT_TRUE(t.endsWith(" rechts"));
    EXPECT_EQ(t.size(), chars);
    EXPECT_EQ(t.mid(core::state().HeadLinePadLength, 5), "Mitte");
}

TEST(SetHeadLine, RandomTextsAndWidthsNeverBreak) {
    test::TestPlatform tp;
    std::mt19937 rng(9);
    // "|" stands three times so that texts with one, two or more separators come up often. The two
    // control characters and "&" are there as unusual input.
    const QString alphabet = QString::fromUtf8("ab |||&ÄÖß\x01\x02 ");
    platform::RecordingSurface box(3000, 300);
    for (int i = 0; i < 2000; ++i) {
        QString text;
        const int n = static_cast<int>(rng() % 60);
        for (int j = 0; j < n; ++j) text += alphabet.at(static_cast<int>(rng() % alphabet.size()));
        // Widths from -100 to 299, so that negative, zero and too small values are covered.
        const auto width = static_cast<int16_t>(static_cast<int>(rng() % 400) - 100);
        state().HeadLineAsText = (i % 3) == 0;
        // At least a third of the rounds use a character width of 0, which must not break the
        // division by it. The window width below runs from -10000 to 29999.
        state().CharWidth = static_cast<int16_t>(rng() % 3 == 0 ? 0 : rng() % 200);
        core::state().OutputFormWidth = static_cast<int32_t>(rng() % 40000) - 10000;
        QString t = text, fill = " ";
        int16_t offset = 0;
        SetHeadLine(width, t, fill, offset);
        if (state().HeadLineAsText) {
            EXPECT_LE(t.size(), std::max<qsizetype>(width, text.size()) + 2);
        } else {
            EXPECT_GE(offset, 0);
        }
        QString b = text;
        // Indents from -10 to 39. The subtraction is unsigned and wraps below zero, and the cast
        // to int16_t makes it negative again.
        DrawHeadLine(static_cast<int16_t>(rng() % 50 - 10), b, nullptr, &box, 1, offset);
        EXPECT_GE(offset, 0);
    }
}

TEST(ShowScheinHeader, NumberAndNameWithASingleAmpersandShown) {
    test::TestPlatform tp;
    core::state().TicketNumberText = " 7";
    core::state().TicketAddressLine = "Müller & Söhne, Hauptstr. 1";
    core::state().TicketHeadVisible = true;
    ShowScheinHeader();
    const FormControls& f = *core::state().OutputForm;
    EXPECT_EQ(f.ScheinNummer.caption, " 7");
    // Doubled, so that the label shows one "&" and takes none as an access key.
    EXPECT_EQ(f.ScheinName.caption, "Müller && Söhne, Hauptstr. 1");
    // Nothing while the ticket head is off, unless a command forces it.
    core::state().TicketHeadVisible = false;
    // The new address shows whether the label was written: it must keep the old name until
    // ForceTicketHead is set.
    core::state().TicketAddressLine = "Anders";
    ShowScheinHeader();
    EXPECT_EQ(f.ScheinName.caption, "Müller && Söhne, Hauptstr. 1");
    core::state().ForceTicketHead = true;
    ShowScheinHeader();
    EXPECT_EQ(f.ScheinName.caption, "Anders");
}

TEST(PlaceDialog, CentredInTheBandNeverAboveTheWindow) {
    test::TestPlatform tp;
    FormControls& f = *core::state().OutputForm;
    f.left = 1500;
    f.top = 900;
    f.width = 9600;
    f.height = 7200;
    f.HeadLine.height = 1000;
    f.StatusBar.height = 600;
    // The heights count with 5 percent added: 1000 becomes 1050 and 600 becomes 630.
    const int32_t h1 = 1050, h2 = 630;
    int32_t x = 0, y = 0;
    // Set beforehand so that the check below proves PlaceDialog() clears it.
    core::state().KeysSent = true;
    PlaceDialog(4000, 3000, x, y);
    EXPECT_EQ(x, 1500 + (9600 - 4000) / 2);
    // 900 + 1050 + (7200 - 1680 - 3000) / 2 = 3210. The dialog is centred in what the head line
    // and status bar leave free, not in the whole window.
    EXPECT_EQ(y, 900 + h1 + (7200 - (h1 + h2) - 3000) / 2);
    EXPECT_FALSE(core::state().KeysSent);
    // Taller than the band by more than the head line: at the window's top, not above it.
    PlaceDialog(4000, 9000, x, y);
    // Centring alone would give 1950 - 1740 = 210, which lies above the window's top of 900.
    EXPECT_EQ(y, 900);
    // A form without head line and status bar counts them as 0.
    f.HeadLine.height = 0;
    // The bar keeps its height of 600 here, so `present` alone must take it out of the sum. The
    // result is 900 + 2100 = 3000.
    f.StatusBar.present = false;
    PlaceDialog(4000, 3000, x, y);
    EXPECT_EQ(y, 900 + (7200 - 3000) / 2);
}

}  // namespace
}  // namespace numaris::shell
