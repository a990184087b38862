#pragma once
// The controller of the ticket and member data dialog "PersonalData": what its load sets up and
// what each of its controls does. The Qt view (tickets/ui/personal_data_dialog.*) shows the rows and
// controls it holds and hands every event to it; tests drive it through the interaction seam.
#include <QString>
#include <array>
#include <cstdint>

#include "tickets/personal_data.h"

namespace numaris::tickets {

class PersonalDataForm {
  public:
    static constexpr const char* kDialogName = "PersonalData";

    // The load of the dialog (modes, kept limits, rows, remarks, the syndicate fields).
    void load();

    PersonalDataLayout layout;
    std::array<QString, 10> rows{};     // the entry fields' texts
    std::array<QString, 3> charge{};    // ChargeOptionFeld(0..2)
    bool offsetWins = false;            // "Gewinne &verrechnen"
    bool debitByAuthorisation = false;  // LastschriftOption(1) "&Abbuchung" selected
    bool debitFrameVisible = false;     // the debit frame shows while a German bank code is entered
    QString remarks;
    QString partnershipCaption;
    bool sortFrameShown = false;
    bool sortByName = false;     // "Nach &Namen"
    bool ignoreCountry = false;  // "&Länderzuordnung ignorieren"
    bool closed = false;         // "&Ok" or "&Abbrechen" ended the dialog
    bool accepted = false;       // ... by "&Ok"
    int focusRow = -1;           // the row that is to take the focus, -1 none
    int focusCharge = -1;        // the charge field that is to take the focus, -1 none
    bool controlsUpdating = false;

    // An entry row gets the focus: an empty country row proposes "D-".
    void rowFocus(int index);
    // A row is left: its check; false keeps the focus there. A take-over refills the rows.
    bool leaveRow(int index);
    void rowDoubleClick(int index);
    // A charge field is left: a value not above 0 beeps, takes the default and keeps the focus.
    bool leaveChargeField(int index);
    void spin(int index, int16_t step);
    // The debit options: 0 "&Einzug", 1 "&Abbuchung" (asks for the written authorisation).
    void debitChoice(int option);
    void partnershipClick();
    void rangeClick();
    void runsClick();
    void landClick();
    void lotteryClick();
    void selectClick();
    void ok();
    void esc();

  private:
    void fillRows();
    void updateDebitFrame();
    bool memberPeriodBusy_ = false;
};

// Loads the dialog for the number in SelectedNumberText and shows it modally through the
// interaction seam; a window closed otherwise than by its buttons counts as "&Abbrechen".
void LoadPersonalData(int32_t ticketNumber);
// The country dialog: loads it (it shows itself modally and changes the country) and unloads it.
void ReloadCountryForm();

}  // namespace numaris::tickets
