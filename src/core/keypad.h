#pragma once
// The on-screen keypad of 18 keys that the entry dialogs lay out next to their fields, as a model
// the dialog's view draws (twips), and the keys it sends to the field.
#include <QString>
#include <array>
#include <cstdint>

#include "core/entry_field.h"

namespace numaris::core {

inline constexpr int kKeypadKeyCount = 18;
inline constexpr int32_t kKeypadHelpContext = 30060;

struct Rect {
    int32_t left = 0, top = 0, width = 0, height = 0;
    int32_t bottom() const { return top + height; }
    int32_t right() const { return left + width; }
};

struct KeypadKey {
    QString caption;
    QString tag;  // the digit of a digit key
    Rect place;   // inside the frame
    bool visible = true;
    bool tabStop = false;
    int32_t helpContext = kKeypadHelpContext;
};

struct Keypad {
    Rect frame;  // CalcFrame on the dialog
    std::array<KeypadKey, kKeypadKeyCount> keys;
    bool front = false;
};

// The anchor control the keypad is placed beside.
struct KeypadAnchor {
    ControlKind kind = ControlKind::CommandButton;
    bool hasCaption = false;
    int32_t bottom = 0;
};

// Lays out `pad` (its frame width and place as designed on entry). top < 1 keeps the frame where it
// is; otherwise it goes to the left edge of the Esc button at `top`. The dialog height grows to hold
// the keypad, up to OutputFormHeight - 10.
void BuildKeypad(Keypad& pad, const Rect& escButton, const KeypadAnchor& anchor, int32_t top,
                 int32_t& dialogHeight);

// The key press a keypad key stands for (Qt key code and its text).
struct KeypadPress {
    int qtKey = 0;
    QString text;
    bool shift = false;
};
KeypadPress KeypadKeyPress(int key);
// Sends key `key` (0..17) of the keypad to `target`: the flags around the simulated key press, the
// focus back to the field, the press through the platform keyboard.
void PressKeypadKey(EntryField& target, int key);

}  // namespace numaris::core
