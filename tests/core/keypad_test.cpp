/*
 * Checks the on-screen keypad from layout to key press, with a test platform recording the keys
 * that are sent. BuildKeypad fills a Keypad from the rectangle of a button, an anchor control and
 * a top position, and hands the dialog height back through its last argument. PressKeypadKey then
 * takes an index into that same key order and posts the key press for an entry field, using the
 * shared core::state() and core::input().
 */
#include "core/keypad.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "shell/state.h"
#include "support/test_platform.h"

using namespace numaris;
using core::Keypad;

TEST(Keypad, OrderAndGeometry) {
    test::TestPlatform tp;
    Keypad pad;
    pad.frame = {7920, 100, 1000, 0};
    int32_t height = 5820;
    core::BuildKeypad(pad, {7920, 945, 1395, 750}, {}, 1710, height);
    // Width of the Esc button; keys of 1,395 x 0.9 / 3 = 418.5, rounded to even.
    EXPECT_EQ(pad.frame.width, 1395);
    EXPECT_EQ(pad.frame.left, 7920);
    EXPECT_EQ(pad.frame.top, 1710);
    // The key size drives the layout: eight rows of 418 are 3344, and 3344 x 1.07 = 3578.08 gives
    // the height 3578.
    const int32_t b = 418;
    EXPECT_EQ(pad.frame.height, 3578);  // 419 x 8 x 1.07
    const char* captions[] = {"7", "8", "9", "4",       "5",       "6",     "1",     "2",   "3",
                              "0", ",", "/", "&Weiter", "&Zurück", "&Rück", "&Entf", "<--", "-->"};
    for (int i = 0; i < core::kKeypadKeyCount; ++i) {
        EXPECT_EQ(pad.keys[i].caption, QString::fromUtf8(captions[i])) << i;
        EXPECT_FALSE(pad.keys[i].tabStop);
        EXPECT_EQ(pad.keys[i].helpContext, 30060);
        EXPECT_EQ(pad.keys[i].place.height, b);
    }
    EXPECT_EQ(pad.keys[4].tag, QStringLiteral("5"));
    EXPECT_EQ(pad.keys[12].tag, QString());
    const int32_t x0 = 70, y0 = -272 + b;  // 0.05 W, -0.65 b
    EXPECT_EQ(pad.keys[0].place.left, x0);
    EXPECT_EQ(pad.keys[0].place.top, y0);
    EXPECT_EQ(pad.keys[2].place.left, x0 + 2 * b);
    EXPECT_EQ(pad.keys[10].place.left, x0);  // "," starts the fourth row
    EXPECT_EQ(pad.keys[9].place.left, x0 + b);
    EXPECT_EQ(pad.keys[9].place.top, y0 + 3 * b);
    EXPECT_EQ(pad.keys[12].place.width, 3 * b);
    EXPECT_EQ(pad.keys[13].place.top, y0 + 5 * b);
    // Key 14 is one and a half keys wide, 418 x 1.5 = 627, and key 15 starts at its right edge.
    EXPECT_EQ(pad.keys[14].place.width, 627);
    EXPECT_EQ(pad.keys[15].place.left, x0 + b + 209);
    EXPECT_EQ(pad.keys[17].place.top, y0 + 7 * b);
    EXPECT_EQ(height, 5820);  // already higher than the keypad needs
    EXPECT_TRUE(pad.front);
}

TEST(Keypad, TopZeroKeepsPlaceAndDialogStaysWithinTheWindow) {
    test::TestPlatform tp;
    Keypad pad;
    pad.frame = {300, 400, 1200, 0};
    int32_t height = 1000;
    core::state().OutputFormHeight = 3500;
    core::BuildKeypad(pad, {7920, 945, 1395, 750}, {}, 0, height);
    EXPECT_EQ(pad.frame.left, 300);
    EXPECT_EQ(pad.frame.top, 400);
    EXPECT_EQ(pad.frame.width, 1200);
    // The dialog grows from 1000 to make room for the keypad, but stops 10 short of the output
    // window's 3500.
    EXPECT_EQ(height, 3490);
    // A captioned anchor reaching lower pulls the keypad down to its bottom.
    Keypad low;
    low.frame = {300, 400, 1200, 0};
    core::BuildKeypad(low, {}, {core::ControlKind::Panel, true, 5000}, 0, height);
    EXPECT_EQ(low.frame.bottom(), 5000);
    Keypad button;
    button.frame = {300, 400, 1200, 0};
    // The same anchor as a command button does not pull, so the top stays at 400.
    core::BuildKeypad(button, {}, {core::ControlKind::CommandButton, true, 5000}, 0, height);
    EXPECT_EQ(button.frame.top, 400);
}

TEST(Keypad, KeysSentToTheField) {
    test::TestPlatform tp;
    core::EntryField f;
    core::PressKeypadKey(f, 4);
    core::PressKeypadKey(f, 10);
    core::input().KeypadFormOpen = true;
    core::PressKeypadKey(f, 13);
    EXPECT_TRUE(core::state().KeysSent);
    core::PressKeypadKey(f, 14);
    const auto& sent = tp.keyboard().posted();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].text, QStringLiteral("5"));
    EXPECT_EQ(sent[1].text, QStringLiteral(","));
    // The step back goes out as a Backtab key, whereas digits and the comma are sent as text.
    EXPECT_EQ(sent[2].key, Qt::Key_Backtab);
    EXPECT_EQ(sent[3].key, Qt::Key_Backspace);
    EXPECT_FALSE(core::input().FocusByMouse);
    EXPECT_FALSE(core::input().KeepSelection);
    EXPECT_EQ(core::input().FocusedField, &f);
    core::input().KeypadFormOpen = false;
    EXPECT_EQ(core::KeypadKeyPress(12).qtKey, Qt::Key_Down);
}
