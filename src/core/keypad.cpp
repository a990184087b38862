/*
 * Lays out an on-screen keypad and turns presses on it into keyboard input for an entry field.
 * BuildKeypad places the keys from a table, and PressKeypadKey focuses the target field, then
 * posts the key that KeypadKeyPress assigns to the index. Table and assignment share the same key
 * indexes and must be changed together.
 */
#include "core/keypad.h"

#include <QtCore/qnamespace.h>

#include <algorithm>
#include <cmath>

#include "core/state.h"
#include "platform/platform.h"
#include "runtime/vb.h"

namespace numaris::core {

namespace {

int32_t roundTwips(double v) {
    return static_cast<int32_t>(rt::RoundHalfEven(v));
}

struct KeyDef {
    int index;
    const char* caption;
    double width;  // in key sizes
    bool newRow;
};

// Row by row, in the order the keys are placed.
constexpr KeyDef kLayout[] = {
    {0, "7", 1, true},        {1, "8", 1, false},       {2, "9", 1, false},       {3, "4", 1, true},
    {4, "5", 1, false},       {5, "6", 1, false},       {6, "1", 1, true},        {7, "2", 1, false},
    {8, "3", 1, false},       {10, ",", 1, true},       {9, "0", 1, false},       {11, "/", 1, false},
    {12, "&Weiter", 3, true}, {13, "&Zurück", 3, true}, {14, "&Rück", 1.5, true}, {15, "&Entf", 1.5, false},
    {16, "<--", 1.5, true},   {17, "-->", 1.5, false},
};

}  // namespace

void BuildKeypad(Keypad& pad, const Rect& escButton, const KeypadAnchor& anchor, int32_t top,
                 int32_t& dialogHeight) {
    const int32_t w = top < 1 ? pad.frame.width : escButton.width;
    pad.frame.width = w;
    // All measures derive from the key size b. A width of 1000 gives b = 300 and a height of 2568;
    // the eight rows then run from 105 to 2505.
    const int32_t b = roundTwips(w * 0.9 / 3);
    pad.frame.height = roundTwips(b * 8 * 1.07);
    if (top > 0) {
        pad.frame.left = escButton.left;
        pad.frame.top = top;
    }
    // Starts above the frame because the first key already opens a new row and adds b.
    int32_t y = roundTwips(-0.65 * b);
    const int32_t x0 = roundTwips(0.05 * w);
    int32_t x = x0;
    bool firstInRow = true;
    for (const KeyDef& d : kLayout) {
        if (d.newRow) {
            y += b;
            x = x0;
            firstInRow = true;
        } else {
            x += b;
        }
        KeypadKey& k = pad.keys[static_cast<size_t>(d.index)];
        k.caption = QString::fromUtf8(d.caption);
        k.tag = d.index <= 9 ? k.caption : QString();
        // The second of two wide keys moves half a key further, as x advances by one key size
        // only. With b = 300 it starts at 500, where the first one ends.
        const int32_t left = (!firstInRow && d.width == 1.5) ? x + roundTwips(0.5 * b) : x;
        k.place = {left, y, roundTwips(d.width * b), b};
        k.visible = true;
        k.tabStop = false;
        k.helpContext = kKeypadHelpContext;
        firstInRow = false;
    }
    // Beside a captioned control that reaches at least as far down, the pad is lowered until both
    // bottoms meet.
    if (anchor.kind != ControlKind::CommandButton && anchor.hasCaption && anchor.bottom >= pad.frame.bottom())
        pad.frame.top = anchor.bottom - pad.frame.height;
    const int32_t limit = core::state().OutputFormHeight - 10;
    // Grows the dialog to leave 500 below the pad but does not shrink it, except to the limit,
    // which wins.
    dialogHeight = std::min(std::max(dialogHeight, pad.frame.bottom() + 500), limit);
    pad.front = true;
    SaveNumLock();
}

KeypadPress KeypadKeyPress(int key) {
    const bool formOpen = input().KeypadFormOpen;
    if (key >= 0 && key <= 8) {
        // Digits in layout order: key 3 is "4".
        static const char* digits = "789456123";
        const QChar c = QLatin1Char(digits[key]);
        return {Qt::Key_0 + (c.unicode() - '0'), QString(c), false};
    }
    switch (key) {
        case 9:
            return {Qt::Key_0, QStringLiteral("0"), false};
        case 10:
            return {Qt::Key_Comma, QStringLiteral(","), false};
        case 11:
            return {Qt::Key_Slash, QStringLiteral("/"), false};
        case 12:
            return formOpen ? KeypadPress{Qt::Key_Tab, {}, false} : KeypadPress{Qt::Key_Down, {}, false};
        case 13:
            return formOpen ? KeypadPress{Qt::Key_Backtab, {}, true} : KeypadPress{Qt::Key_Up, {}, false};
        case 14:
            return {Qt::Key_Backspace, {}, false};
        case 15:
            return {Qt::Key_Delete, {}, false};
        case 16:
            return {Qt::Key_Left, {}, false};
        case 17:
            return {Qt::Key_Right, {}, false};
        default:
            return {};
    }
}

void PressKeypadKey(EntryField& target, int key) {
    if (key < 0 || key >= kKeypadKeyCount) return;
    InputState& in = input();
    in.SkipFocusAction = in.SkipLostFocusCheck = in.KeepSelection = true;
    const KeypadPress press = KeypadKeyPress(key);
    if ((key == 12 || key == 13) && in.KeypadFormOpen) state().KeysSent = true;
    if (key == 12 || key == 13) in.SkipLostFocusCheck = false;
    if (target.Kind == ControlKind::TextBox && key != 12 && key != 13) in.FocusByMouse = true;
    target.HasFocus = true;
    // The pointer outlives this call, so the field must exist for as long as it is set.
    in.FocusedField = &target;
    // Lifted before the key is posted; FocusByMouse and KeepSelection last until after it.
    in.SkipFocusAction = in.SkipLostFocusCheck = false;
    if (platform::installed() && platform::get().keyboard)
        platform::get().keyboard->postKey(press.qtKey, press.text);
    in.FocusByMouse = in.KeepSelection = false;
}

}  // namespace numaris::core
