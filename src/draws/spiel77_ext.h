#pragma once
// The Losnummer options "Spiel77Ext": how the Losnummern of printed slips or of an own system's
// slips are numbered (up or down from a start number, automatically or each one confirmed), whether
// they are stored, and for an own system the games per slip and which extra lotteries are played.
// core::SetLosNumberCaptions loads it, adds its captions and shows it; the answers go into shared
// state (StoreLosNumbers, LosNumberCountStep, AutoLosNumbers, GamesPerTicket, ExtraLottery1Played,
// ExtraLottery2Played) and Abbrechen clears ContinueFlag.
#include <QString>
#include <cstdint>

#include "core/dialog_controls.h"
#include "core/entry_field.h"

namespace numaris::draws {

class Spiel77ExtForm {
  public:
    static constexpr const char* kDialogName = "Spiel77Ext";

    Spiel77ExtForm() = default;
    ~Spiel77ExtForm();
    Spiel77ExtForm(const Spiel77ExtForm&) = delete;
    Spiel77ExtForm& operator=(const Spiel77ExtForm&) = delete;

    // Form_Load: the design, which frames are shown for the running command, their places.
    void load();
    // Form_Activate: the games field takes the focus when it is shown.
    void activate();

    void ok();
    void esc();
    void CloseForm();
    // StoreOption_Click with the box's new value.
    void storeClicked(bool value);
    // A count-direction or confirmation option, or one of the lottery boxes, was clicked.
    void optionClicked(const QString& control, bool value);

    // The games field: focus, Change with the typed text, the spin and its keys.
    void spielGotFocus();
    void spielLostFocus();
    void spielChanged(const QString& text);
    void SpielSpinValue(int16_t value);
    // Up and Down step the spin (true: consumed); "/" goes on in PendingKeyCode.
    bool spielKey(int16_t keyCode);
    // Steps the field's value by `value`, wrapping above maxValue to 1 and at 0 or below to maxValue.
    void ChangeValue(core::EntryField& feld, int16_t value, int16_t maxValue);

    void hover(const QString& control);

    bool checked(const QString& control) const;
    void setChecked(const QString& control, bool on);
    bool visible(const QString& control) const;
    bool enabled(const QString& control) const;
    // Whether the games field counts: it lies in GamesPerSchein, which may be hidden.
    bool gamesShown() const;

    core::ControlTable controls;
    core::EntryField SpielFeld, SpielPanel;
    bool closed = false, accepted = false;
    int dialogTop = 0;  // screen top of the dialog in twips, for the range message below the frame

  private:
    void setEnabled(const QString& control, bool on);
    bool gamesValid();
};

// The text of the dialog's games field as a presenter that only answers may give it (reply value).
void RunSpiel77Ext(Spiel77ExtForm& form);

}  // namespace numaris::draws
