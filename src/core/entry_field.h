#pragma once
// The number-field services shared by the entry dialogs: key filters, live formatting of money
// fields, range and length checks, focus colours, a tagged clipboard and the Num Lock repair. They
// work on an EntryField model that the Qt line edits mirror, so that they run without widgets.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "runtime/currency.h"

namespace numaris::core {

enum class ControlKind : uint8_t { TextBox, CommandButton, CheckBox, Slider, Panel, Other };

// One control as the field services see it. The view copies its widget's text and caret in before a
// service runs and takes them back afterwards.
struct EntryField {
    ControlKind Kind = ControlKind::TextBox;
    QString Name;
    QString Text;
    QString Caption;
    int SelStart = 0;
    int SelLength = 0;
    bool Visible = true;
    bool Enabled = true;
    int32_t BackColor = 0xC0C0C0;
    int32_t ForeColor = 0;
    int Redraws = 0;
    bool HasFocus = false;
};

struct InputState {
    EntryField* FocusedField = nullptr;
    int16_t FieldMaxDigits = 0;
    QString FieldFormat = QStringLiteral("#,##0.00");
    int16_t PriceDecimals = 2;
    int16_t FieldMaxLength = 10;
    // The largest amount the focused money field takes (0: only its length limits it).
    rt::Currency FieldMaxAmount;
    QString PreviousFieldText;
    QString FormattedNumberText;
    int SavedSelStart = 0;
    std::array<int, 3> FieldCaretPositions{};  // by CurrentDrawNo (1, 2)
    bool KeepSelection = false;
    bool FocusByMouse = false;
    bool SpinChanging = false;
    std::array<uint8_t, 256> KeyStateBuffer{};
    bool KeyAltDown = false, KeyCtrlDown = false, KeyShiftDown = false;
    int16_t SlashCode = 47, DigitZeroCode = 48, DigitNineCode = 57;
    bool KeypadFormOpen = false;
    int16_t FrameFieldCount = 0;
    bool FocusLeaving = false;
    // Locks of the number-entry dialogs (set together by SetEntryLocks).
    bool EntryErrorPending = false, SkipLostFocusCheck = false, SkipFocusAction = false;
    bool EntryLock4 = false;
    // Starts the main window's MenuTimer at 1 ms, which switches Num Lock on again.
    std::function<void()> StartMenuTimer;
    // The text of the clipboard; the view exchanges it with the system clipboard.
    QString ClipboardText;
    // A text handed between steps: the caption of the field a length message names, the locked
    // status text a mouse-up in the output window writes back.
    QString TempText;
};
InputState& input();
void resetInputState();

// Key codes (Windows virtual keys) used by the filters.
namespace keys {
inline constexpr int16_t Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Ctrl = 17, Alt = 18;
inline constexpr int16_t CapsLock = 20, Esc = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35;
inline constexpr int16_t Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Print = 42;
inline constexpr int16_t PrintScreen = 44, Insert = 45, Delete = 46, Slash = 47, Digit0 = 48;
inline constexpr int16_t Digit9 = 57, Pad0 = 96, Pad9 = 105, PadDecimal = 110, NumLock = 144;
inline constexpr int16_t Comma = 188, Period = 190;
}  // namespace keys

struct KeyFilterResult {
    int16_t newIndex = 0;
    bool accepted = false;
    bool move = false;
};
// The keys every money field shares: a decimal key puts the caret behind the separator (an empty or
// wholly selected field starts from zero), Ctrl+A selects the whole text. True when it took the key.
bool MoneyFieldKey(EntryField& field, int16_t keyCode, int16_t shift);
// Key filter of the payout and Glücksspirale dialogs (bits of shift: 4 Alt, 2 Ctrl, 1 Shift).
KeyFilterResult FilterNumberKey(EntryField& field, int16_t& keyCode, int16_t shift, int16_t currentIndex);
// Shift+Insert pastes, Ctrl+C copies FocusedField with the tag; handled keys become 0.
void HandleClipboardKeys(int16_t& keyCode, int16_t& shift, const QString& tag);
// Enter and Down become a Tab press, Up a Shift+Tab press (returns the key to send, 0 = none).
int16_t MapEnterToTab(int16_t keyCode, bool& shiftTab);
// The number a field's text stands for, as a Long (its value clamped to that range).
int32_t FieldLong(const QString& text);
// Live formatting of a money field on its Change; the value is the amount x 100 (x 10 while draws
// are evaluated or payouts edited), 0 when the entry was refused.
rt::Currency ParseNumberField(EntryField& field);
void RestoreFieldText(EntryField& field);
// Steps and clamps a count or run-time text (kind 0 plain, -1 run time, below -1 "Keiner").
void CheckNumberRange(QString& text, int16_t& step, int16_t maximum, bool zeroAllowed, int16_t& kind);
// Range check of a field against `maximum`; exceeded = the message was answered with "&Ok".
void CheckFieldMaximum(EntryField& field, int32_t maximum, bool& exceeded, int16_t position,
                       bool positiveRequired);
// Length check on Change; cancelled = the user chose "&Abbrechen".
void CheckFieldLength(EntryField& field, const QString& allowed, bool& cancelled);
void ChangeFieldFocus(EntryField* oldField, EntryField* oldPanel, EntryField* spielField,
                      EntryField* spielPanel, EntryField& newControl, EntryField* newPanel);
void RestoreFieldColors(EntryField& control);
void HighlightField(EntryField& control);
void SelectAllText(EntryField& control);
// Keyboard state around simulated key presses (KeysSent, NumLockWasOn in the shell's state).
void SaveNumLock();
void RestoreNumLock();

}  // namespace numaris::core
