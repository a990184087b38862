#pragma once
// What the number dialogs of the draw entry share: rows of label, panel and field in frames, the
// buttons, the keypad, and the entry scheme (focus colours on field and panel, the move to the next
// field when a field is full, "FEHLER" below a field). A dialog's controller fills the model and
// handles its events; the Qt view only mirrors it.
#include <QString>
#include <cstdint>
#include <vector>

#include "core/entry_field.h"
#include "core/keypad.h"
#include "platform/platform.h"

namespace numaris::draws {

struct EntryFrame {
    QString name;
    QString caption;
    int32_t captionColor = 0;
    bool visible = true;
};

inline core::EntryField panelControl() {
    core::EntryField f;
    f.Kind = core::ControlKind::Panel;
    return f;
}
inline core::EntryField checkBoxControl() {
    core::EntryField f;
    f.Kind = core::ControlKind::CheckBox;
    return f;
}

struct EntryRow {
    int frame = 0;      // index into frames
    int16_t index = 0;  // row within its frame
    core::EntryField label = panelControl();
    core::EntryField panel = panelControl();
    core::EntryField field;
    int16_t digits = 0;  // digits of the field (0 = a money field)
    bool hasJackpot = false;
    core::EntryField jackpot = checkBoxControl();
    bool jackpotChecked = false;
    bool visible = true;
    QString lastText;  // the text last accepted
};

struct EntryButton {
    QString name;
    QString caption;
    bool visible = true;
};

// The answer of a controller to a key pressed in a row's field.
enum class EntryKey { Pass, Consumed, Next, Previous, Closed };

class EntryDialog {
  public:
    virtual ~EntryDialog();

    QString dialogName;
    QString caption;
    std::vector<EntryFrame> frames;
    std::vector<EntryRow> rows;
    std::vector<EntryButton> buttons;
    core::Keypad keypad;
    int focusRow = -1;      // the row the controller wants the focus in (-1: a button or none)
    bool closed = false;    // the dialog closed itself
    bool accepted = false;  // closed by OK

    // Events of the view; row is an index into rows.
    virtual void gotFocus(int row) = 0;
    virtual void lostFocus(int row) = 0;
    // The field's text changed (typing, pasting, the keypad); the controller may change it back.
    virtual void changed(int row) = 0;
    virtual void jackpotClicked(int /*row*/) {}
    virtual void click(const QString& button) = 0;
    virtual EntryKey keyDown(int row, int16_t keyCode, int16_t shift) = 0;
    // A status-line explanation of a hovered control: fields and labels explain the number entry,
    // "Digit(i)" the keypad key, the OK and Esc buttons themselves; anything else the default.
    virtual void hover(const QString& control);

    int rowOf(const QString& fieldName) const;
    EntryButton* button(const QString& name);
    // The next or previous visible row after `row` (wrapping), -1 when none.
    int nextRow(int row, int step) const;

  protected:
    // The keys every entry dialog handles alike: Num Lock is kept, the clipboard keys of the field
    // (named `clipboardName` in their messages), and a key the clipboard consumed counts as a change.
    // True when the key needs nothing more.
    bool takeCommonKey(int row, int16_t& keyCode, int16_t& shift, const QString& clipboardName);
    // The hover explanations all dialogs share: "Digit(i)" the keypad key, the OK and Esc buttons.
    // False for any other control.
    static bool explainKeyOrButton(const QString& control);
    // What is left of a key in a digit field: digits pass, anything else beeps and is consumed.
    static EntryKey digitOrBeep(int16_t keyCode);
    // As digitOrBeep, but the keys that edit or move within the field pass as well.
    static EntryKey editOrDigitKey(int16_t keyCode);
};

// Shows `form` (loaded) modally as its dialog `dialogName` through the interaction seam.
platform::Reply askEntryDialog(EntryDialog& form, const char* dialogName);

// The common Change of the digit fields: characters that are no digits are removed with a beep and
// the text last accepted comes back; a text longer than `digits` is cut after the length message.
// Returns true when the field holds exactly `digits` digits (the focus moves on).
bool DigitFieldChanged(EntryRow& row, bool& cancelled);

}  // namespace numaris::draws
