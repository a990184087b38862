#pragma once
// The print options "Darstellungsparameter" (captioned with the command's title): where a listing
// goes, how tips are shown, all or only winning tickets, the detail of a statistics table and the
// games per slip (in statistics the count of numbers). The command's mode flags decide which groups
// show; the answers go into shared state, which the listing reads.
#include <QString>
#include <cstdint>

#include "core/dialog_controls.h"
#include "core/entry_field.h"

namespace numaris::shell {

class PrintOptionsController {
  public:
    // Load: groups, places and the form height from the mode flags (the caller places the dialog).
    void load();
    // Activate: the games field gets the focus and its first value.
    void activate();
    // SpielFeld's GotFocus (and Click) and LostFocus.
    void fieldFocus();
    void fieldLostFocus();
    // Up and Down step the games field (key consumed: true); Esc closes, Num Lock is remembered.
    bool fieldKey(int16_t keyCode);
    bool formKey(int16_t keyCode);
    // SpinUp (+1), SpinDown (-1) and the stepping of the games field.
    void step(int16_t s);
    // Change of SpielFeld with the text typed.
    void fieldChanged(const QString& text);
    void ok();
    void esc();
    void hover(const QString& control);

    core::ControlTable& controls() { return controls_; }
    bool checked(const QString& control) const;
    void setChecked(const QString& control, bool on);
    bool visible(const QString& control) const;
    // The games field and its panel as the field services see them.
    core::EntryField field;
    core::EntryField panel;

    bool gamesField = false;
    bool compactTable = false;
    int32_t maxValue = 0;
    int32_t spinValue = 1;  // statistics: 1 = "Alle", else the count
    bool optionFrameEnabled = true;
    int32_t helpContext = 0;
    bool closed = false, accepted = false;

    static constexpr const char* kDialogName = "PrintOptions";
    static constexpr const char* kCaption = "Darstellungsparameter";

  private:
    bool ownSystemStepping() const;
    void showField(const QString& text);
    core::ControlTable controls_;
};

// Loads the dialog, shows it modally through the interaction seam and unloads it. The caller tests
// ContinueFlag and reads the answers.
void ShowPrintOptions();

}  // namespace numaris::shell
