#pragma once
// The printer settings: the printer fields of WinParRecord turned into the printer state and back.
// LoadPrinterSettings runs at start-up, after every change of country and after every set-up form;
// the store functions take the values of the open set-up form (its controls by name) into state and
// record.
#include <QString>
#include <cstdint>

namespace numaris::core {
class DialogControls;
}

namespace numaris::printing {

// The printer state from core::state().WinParRecord in memory. A configured Windows printer that is
// not installed gives the notice "Unbekannter ...-Drucker gefunden!" until the user picks a printer
// in the set-up or ends the program with Abbrechen (then it returns at once, ProgramEnding set).
void LoadPrinterSettings();

// The set-up form's controls into state and record in memory: kind 2 the slip printer, any other the
// list printer. The form's list "lstPrinters" holds the chosen row of state().PrinterTypeTable in its
// Value; the options "IfControl(0..2)" the port; the check boxes and the fields "MarkValue",
// "LeftValue", "WidthValue", "LengthValue" as the set-up shows them. The printer block of the current
// country follows in the country file.
void StorePrinterSettings(int16_t kind, const core::DialogControls& form);
// The slip's bold and letter-quality codes: `code` is SlipBoldCode or SlipLqCode, `tableCode` the
// type's code in the notation; a change clears SlipPrinterInitSent.
void StoreBoldCode(QString& code, const QString& tableCode, const core::DialogControls& form);
void StoreLqCode(QString& code, const QString& tableCode, const core::DialogControls& form);
// The closing step of a set-up form: WINPAR.DAT read anew; with OK (ContinueFlag set) the form
// stored and record 1 written; then, unless the check of a missing printer runs, the settings
// loaded again (after Abbrechen that brings the state back to the file).
void SavePrinterSettings(int16_t kind, const core::DialogControls& form);

// The mark of the slip boxes as the set-up stores an entry: the mark and its marker (12121 a
// character, -12121 a character code). Empty, and codes outside 1..255, give "X".
struct SlipMark {
    QString text;
    int16_t marker = 12121;
};
SlipMark SlipMarkFromEntry(const QString& entry);
// What the set-up's mark field shows: the mark, or its character code when it was entered as one.
QString SlipMarkEntryText();

// The integer of a number field, bounded to the 16-bit range before it is stored.
int16_t FieldNumber(const QString& text);

}  // namespace numaris::printing
