#pragma once
// The dialog "SystemGenerate": how many rows of a ready system to generate and how many bank
// numbers they share, whether the generation filters apply. A controller; its view is
// systems/ui/generate_dialog.*.
#include <QString>
#include <cstdint>

namespace numaris::systems {

class SystemGenerateController {
  public:
    static constexpr const char* kDialogName = "SystemGenerate";

    // Set-up: BankSystemRowCount of the full system, the rows field from DeclaredRowCount while a
    // ready system or a scheme is edited, the filter option when a filter is on and no scheme is
    // edited.
    void load();
    // The bank-number field: above RowWidth - 1 beep and set back; otherwise the bank system's size
    // and the rows field corrected into DeclaredRowCount..BankSystemRowCount.
    void banksChanged(const QString& text);
    // The rows field: above the bank system's size the limit error and the field at the maximum.
    void rowsChanged(const QString& text);
    // Spin button and the Up and Down keys: +1 / -1, wrapping between 0 and RowWidth - 1.
    void spin(int delta);
    void ok();
    void cancel();

    QString caption;
    QString rowsText;
    QString banksText = QStringLiteral("0");
    int maxBanks = 0;
    bool filterVisible = false;
    bool filterChecked = false;
    bool closed = false;
    bool accepted = false;
};

// "#,##0" with the country's thousands separator.
QString groupedCount(int64_t n);

// Loads and shows SystemGenerate through the interaction seam; true after OK.
bool ShowSystemGenerate();
// The number grid's generation button: the dialog, then unless cancelled GenerateSystemRows.
void RunGridGeneration();

}  // namespace numaris::systems
