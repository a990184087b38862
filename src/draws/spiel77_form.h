#pragma once
// The dialog "Spiel77" for the numbers of the extra lotteries: in its ticket form a ticket's
// Losnummer for Spiel 77, SUPER 6 or the Glücksspirale and its Superzahl when it cannot be derived,
// with the run length and the stake where the command asks for them; in its result form, during a
// draw evaluation, the week's drawn Spiel 77 and SUPER 6 numbers.
#include <QString>
#include <cstdint>

#include "draws/entry_dialog.h"

namespace numaris::draws {

class Spiel77Form : public EntryDialog {
  public:
    static constexpr const char* kDialogName = "Spiel77";
    enum Row { Spiel77Row = 0, Super6Row = 1, DurationRow = 2 };

    // False when no kind applies: the dialog is then not shown.
    bool load();
    void gotFocus(int row) override;
    void lostFocus(int row) override;
    void changed(int row) override;
    void click(const QString& button) override;
    EntryKey keyDown(int row, int16_t keyCode, int16_t shift) override;
    void hover(const QString& control) override;

    void ok();
    void esc();
    void force();
    // The participation check boxes were clicked (their new values are set).
    void optionClicked(int option);
    // One step of the run-length spin (+1 or -1), wrapping.
    void spin(int step);
    // Checks and stores one entered number; myError -1 when the dialog must stay open.
    void CheckG77Data(const QString& g77, const QString& defaultG77, int myRow, int16_t& myError);

    bool ResultForm = false, BothRows = false;
    bool Option1Shown = false, Option2Shown = false;
    bool RunLengthAllowed = false, RunLengthRead = false, RunLengthShown = false, StakeShown = false;
    bool Spiel77Option = false, Super6Option = false;  // values of the check boxes
    bool Super6OptionVisible = false;
    bool Forced = false;
    int16_t SpinMaximum = 1;
    QString StakeText;  // EinsatzPanel
    QString StakeCaption;
    QString Defaults[3];  // the text each row was filled with

  private:
    void fillRow(int16_t kind);
    void compareEntered();
    // With both rows the ticket is evaluated once, after the second row: each win counts once.
    bool deferCompare_ = false, comparePending_ = false;
    void refreshStake();
    int16_t kindDigits(int16_t kind) const;
};

// Loads the dialog (it decides its kind) and shows it modally; not shown when no kind applies.
void ShowSpiel77Form();

}  // namespace numaris::draws
