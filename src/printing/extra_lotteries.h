#pragma once
// Which extra lotteries the slips being printed play: the choices into the ticket-week record in
// memory, and the small dialog "Spiel77Print" that asks for them before a print or the test print.
#include <QString>
#include <cstdint>

#include "core/dialog_controls.h"

namespace numaris::printing {

// Factor1 and Factor2 of CurrentTicketWeek = 1 when the lottery is played, else 0; FactorsMarker
// 12345. Nothing is written to the file here.
void StoreExtraGameChoices();

// The form "Spiel77Print": check boxes Spiel77Option and Super6Option, buttons OkButton and
// EscButton. Its results go to ExtraLottery1Played and ExtraLottery2Played; Esc clears ContinueFlag.
class Spiel77PrintForm {
  public:
    static constexpr const char* kDialogName = "Spiel77Print";

    // The load handler: width from the title, captions with " spielen" or " drucken", the boxes of
    // the lotteries switched on in the system parameters.
    void load();
    void ok();
    void esc();
    void setChecked(const QString& control, bool on);
    bool checked(const QString& control) const;
    bool visible(const QString& control) const;

    core::ControlTable controls;
    bool closed = false, accepted = false;
};

// Loads Spiel77Print, shows it modally through the interaction seam and unloads it.
void LoadSpiel77Print();
// Hides the window (both buttons end the dialog).
void HideSpiel77Print(Spiel77PrintForm& form);

}  // namespace numaris::printing
