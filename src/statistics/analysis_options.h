#pragma once
// The options dialog "MultPartParameter" of the partner-number analysis (5004: which display, for
// which numbers, graph or table, screen or printer) and of the Mehrling analysis (5005: which runs).
// Its option buttons are made for the command at load; the dialog stays loaded between shows within
// a run so that the last choices stay. Results go into shared state (AnalysisVariant, the two number
// texts, GraphicViewFlag, PrinterRequested, ScreenOutput); Abbrechen clears ContinueFlag.
#include <QString>
#include <array>
#include <cstdint>

#include "core/dialog_controls.h"
#include "core/entry_field.h"
#include "core/keypad.h"

namespace numaris::statistics {

class AnalysisOptionsController {
  public:
    static constexpr const char* kDialogName = "MultPartParameter";

    // Form_Load: the option buttons for the command, frames, captions, places and the form height.
    void load();
    // Form_Activate: the first show of a run selects option 0 and the screen; later shows reset the
    // number fields.
    void activate();
    // A click on option button `index` (its value becomes set); a double click acts as OK.
    void optionClick(int index);
    void optionDoubleClick(int index);
    // OK: false while the dialog stays open (no option chosen, a number refused).
    bool ok();
    void esc();
    // Number row `row` (0, 1): its field got or lost the focus, or its label or panel was clicked.
    void fieldFocus(int row);
    void fieldLostFocus(int row);
    void rowClick(int row);
    // Another control took the focus (option, device box, display option, OK, Esc).
    void otherFocus(const QString& control, bool byMouse);
    // Keypad key `key` clicked: sent to the focused field.
    void keypadKey(int key);
    void setFieldText(int row, const QString& text);

    core::ControlTable& controls() { return controls_; }
    const core::ControlTable& controls() const { return controls_; }
    bool checked(const QString& control) const;
    void setChecked(const QString& control, bool on);
    bool visible(const QString& control) const;
    // The index of the selected option, -1 when none is.
    int selectedOption() const;
    QString optionCaption(int index) const;

    int16_t OptionCount = 0;  // options 0..OptionCount
    int32_t RowStep = 0;
    int ActiveRow = -1;
    std::array<core::EntryField, 2> fields{}, panels{};
    core::Keypad keypad;
    bool hidden = true, accepted = false;
    int dialogTop = 0;  // screen top in twips, for the messages below a field

  private:
    void place(const QString& control, int32_t left, int32_t top);
    int32_t bottomOf(const QString& control) const;
    void showNumberRow(int row, bool on);
    void leaveNumberRow();
    void showKeypad(bool on);
    core::ControlTable controls_;
};

// Shows MultPartParameter modally (loading it at the first show of a run): AnalysisVariant = -1 and
// ControlsUpdating set first; after OK CommandTitle is the chosen option's caption without "&".
void ShowAnalysisOptions();
// The dialog of the running analysis, nullptr when it is not loaded.
AnalysisOptionsController* analysisOptions();
// Unloads it (the end of the command).
void UnloadAnalysisOptions();

}  // namespace numaris::statistics
