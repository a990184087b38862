#pragma once
// The two printer set-up dialogs: "Druckersteuerung Lottoscheindrucker" for the slip printer
// (SlipPrinterForm) and "Druckersteuerung Systemdrucker" for the list printer (ListPrinterForm).
// Each is a controller over a control table; its view (printing/ui/) shows the table and hands the
// events back. ShowPrinterSetup loads, fills and shows one of them modally through the interaction
// seam; OK and Abbrechen end through SavePrinterSettings, so the printer state afterwards is always
// the stored one.
#include <QString>
#include <cstdint>

#include "core/dialog_controls.h"

namespace numaris::printing {

// Kind 2: the slip printer dialog, any other: the list printer dialog. The outcome is in ContinueFlag
// (-1 after OK) and in the printer settings.
void ShowPrinterSetup(int16_t kind);

// The printer list of a set-up form ("lstPrinters": its items, its Value the selected row) from the
// rebuilt type table; the configured printer is selected, row 0 when it is not in the table.
void FillPrinterList(core::ControlTable& form, bool isSlip);

// Stored bytes in the backslash notation: bytes below 32 or above 126, and the backslash itself,
// as "\ddd"; DecodeEscapes gives the bytes back.
QString EncodeEscapes(const QString& bytes);

class SlipPrinterForm {
  public:
    static constexpr const char* kDialogName = "PrinterFormLotto";
    static constexpr const char* kCaption = "Druckersteuerung Lottoscheindrucker";

    // Load handler: the controls, the printer-kind state, the offset pairs by country.
    void load();
    // The filling of ShowPrinterSetup (list, boxes, port); the form is then shown.
    void fill();
    // Activating the form.
    void activate();

    // Events.
    void clickPrinter(int row);
    void clickKind(bool windows);
    void clickPort(int n);
    void clickTop(bool on);
    void clickAddress(bool on);
    void clickLandscape(bool on);
    void clickUpsideDown(bool on);
    // The boxes without a handler of their own (bold, LQ, double feed, small font).
    void setBox(const QString& control, bool on);
    void clickMargins(int pair);
    void versatzOk();
    void versatzEsc();
    // The text of LeftValue, TopValue or MarkValue as typed.
    void fieldChanged(const QString& control, const QString& text);
    void fieldFocus(const QString& control);
    void fieldLostFocus(const QString& control);
    // A key in LeftValue, TopValue or MarkValue: Enter and Down move to the next control, Up to the
    // previous one; returns the control that gets the focus ("" the key is typed).
    QString fieldKey(const QString& control, int16_t keyCode);
    // The mouse over a control ("" the form): its explanation in the status line.
    void hover(const QString& control);
    void ok();
    void esc();
    void testPrint();
    void selectGame();

    // Steps the events use, public for the tests.
    void FillSlipPrinterForm(bool refreshAddress, bool takeSelection);
    void SetPrinterDependentOptions();
    void ApplyOffsetEdit(bool hide);
    void TakeSelectedSlipPrinter();

    core::ControlTable& controls() { return controls_; }
    const core::ControlTable& controls() const { return controls_; }
    int editedPair() const { return editedPair_; }
    bool closed = false;
    bool accepted = false;
    // The control that should hold the focus after the last event ("" the view decides).
    QString focus;

  private:
    void kindState();
    void setOption(bool windows);
    int selectedRow() const;
    core::ControlTable controls_;
    int editedPair_ = -1;
    float editX_ = 0, editY_ = 0;
    bool settingOption_ = false;
    bool filling_ = false;
};

class ListPrinterForm {
  public:
    static constexpr const char* kDialogName = "PrinterFormStandard";
    static constexpr const char* kCaption = "Druckersteuerung Systemdrucker";

    void load();
    void fill();
    // Activating the form: the focus into InitValue for an "OTHER" printer, else into LeftValue.
    void activate();

    void clickPrinter(int row);
    void clickKind(bool windows);
    void clickPort(int n);
    void fieldChanged(const QString& control, const QString& text);
    void fieldFocus(const QString& control);
    void fieldLostFocus(const QString& control);
    // A key in one of the six text fields, as in the slip dialog.
    QString fieldKey(const QString& control, int16_t keyCode);
    void ok();
    void esc();

    void FillListPrinterForm();
    void ShowListCodeFields(bool visible);
    void ShowListPageLayout();
    void CheckMargins();

    core::ControlTable& controls() { return controls_; }
    const core::ControlTable& controls() const { return controls_; }
    bool ListCodesEditable = false;
    bool closed = false;
    bool accepted = false;
    QString focus;

  private:
    void kindState();
    int selectedRow() const;
    core::ControlTable controls_;
    bool settingOption_ = false;
    bool filling_ = false;
};

}  // namespace numaris::printing
