#pragma once
// The comparison options "CompareOptions" that every comparison and analysis shows before it
// evaluates: show the wins, all or only winning tickets, a consolidated win list, a page per ticket
// and the hit threshold. The caller describes the situation through the mode flags; the answers go
// into shared state (ShowWins, AllTicketsOption, NewPagePerTicket, ListOutputMode, CompareThreshold,
// LotteryThresholdOffset, FullSystemEvaluation) and Abbrechen clears ContinueFlag.
#include <QString>
#include <cstdint>

#include "core/dialog_controls.h"
#include "core/entry_field.h"

namespace numaris::draws {

class CompareOptionsController {
  public:
    // Form_Load: visibility, places, captions, the threshold's first value and the form height.
    void load();
    // Form_Activate: the threshold field takes the focus in hypothetical or threshold-only mode.
    void activate();

    int32_t GetThresholdMinimum() const;
    void SetThresholdText(int32_t value);
    // SpinUp and the Up key (+1), SpinDown and the Down key (-1); wraps at both ends.
    void StepThreshold(int16_t step);
    // Change of ThresholdFeld with the text typed.
    void thresholdChanged(const QString& text);
    // ShowWinOption Click with its new value.
    void EnableWinOptions(bool value);
    void winlistClicked(bool value);
    // Click on the field, its panel or label.
    void HighlightThresholdField();
    void fieldFocus();
    void fieldLostFocus();
    // Up and Down step (true: key consumed); "/" is remembered.
    bool fieldKey(int16_t keyCode);
    void ok();
    void esc();
    void hover(const QString& control);

    core::ControlTable& controls() { return controls_; }
    const core::ControlTable& controls() const { return controls_; }
    bool checked(const QString& control) const;
    void setChecked(const QString& control, bool on);
    bool visible(const QString& control) const;
    bool enabled(const QString& control) const;

    core::EntryField field;
    core::EntryField panel;
    int32_t MaxThreshold = 0;
    bool thresholdRow = false;
    bool closed = false, accepted = false;
    int dialogTop = 0;  // screen top of the dialog in twips, for the range notice below the field

    static constexpr const char* kDialogName = "CompareOptions";

  private:
    void setEnabled(const QString& control, bool on);
    void showText(const QString& text);
    core::ControlTable controls_;
};

// Shows the dialog modally through the interaction seam. Nothing in a win analysis with printer
// output or for the Glücksspirale. A presenter that only answers may give the threshold field's
// final text as the reply's value.
void ShowCompareOptions();

}  // namespace numaris::draws
