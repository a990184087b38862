#pragma once
// The ticket-number dialog "ScheinNummer" ("Spielschein-Nummer eingeben") for tickets, syndicates and
// the members of one syndicate: its controller (load, field, spin and arrow keys, preview, buttons,
// options, the sort frame and the delete scope), the driver SelectTicketNumber that proposes a
// number, shows the dialog through the interaction seam and checks the answer, and the search for
// the next or previous existing number.
#include <QString>
#include <cstdint>

#include "core/dialog_controls.h"

namespace numaris::tickets {

class TicketNumberForm {
  public:
    static constexpr const char* kDialogName = "ScheinNummer";
    TicketNumberForm();

    core::ControlTable controls;
    // Form state.
    bool SortOptionsShown = false;
    bool CtrlDown = false;
    bool FirstKeyPending = false;
    int32_t LowestNumber = 1;
    bool hidden = false;  // OK, Abbrechen and the new-number button hide the form
    int16_t PendingKeyCode = 0;

    void load();
    void activate();
    // The number field (ScheinFeld); its change shows the preview.
    QString field() const;
    void setField(const QString& text);
    void ok();
    void esc();
    // shift: the VB shift value (2 = Ctrl).
    void selectClick(int16_t shift);
    void newScheinClick();
    void spinDown();
    void spinUp();
    // Key-down in the field (38 up, 40 down); true when the key was consumed.
    bool fieldKeyDown(int16_t key);
    void formKeyDown(int16_t key);
    void formKeyUp(int16_t key);
    // A check box or option changed (ScreenOption, PrinterOption, NewPageOption, BriefOption,
    // CheckCountryOption, IgnoreCountryOption, SortName, SortSchein, TypeOption(i), CountryOption(i)).
    void optionClick(const QString& control, bool checked);
    // The pointer is over a control: its explanation in the status line.
    void hover(const QString& control);

    void ShowTicketName(int32_t n);
    void ShowSortOptions();
    void AdjustSchein(int16_t searchMode);
    void ReadDeleteScope();

    // The three-level texts.
    QString levelLabel() const;
    QString captionText() const;

  private:
    bool value(const QString& control) const;
};

// Shows or hides the sort frame on the ticket-number dialog or the ticket data dialog.
void ArrangePersonalData(int16_t show, core::DialogControls& form);

// direction 1 downwards, 2 upwards; found = -1 when an existing number was found.
void FindTicketNumber(int16_t direction, int32_t& number, int32_t lowest, int16_t allowBeyond,
                      int16_t& found);
// The dialog with a number proposed from `proposal`; result: a number text, "Alle", a name beginning
// as typed, or empty after a cancelled error message.
void SelectTicketNumber(const QString& proposal, QString& result);
// DeleteAllGameTypes and DeleteAllCountries from the options of the loaded form.
void ReadDeleteScope(const core::DialogControls& form);

}  // namespace numaris::tickets
