#pragma once
// The dialog "SysG77Form" of command 6016: the Losnummern of all slips of an own system, kept in
// the system's Losnummern file (LosFile). The user steps through the slips 1 to TicketCount, types
// each slip's number, or lets the program number all slips from slip 1. A record is written as soon
// as a number is complete, when the number field is left with a changed number, and by Generate.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "core/dialog_controls.h"
#include "draws/entry_dialog.h"
#include "platform/platform.h"

namespace numaris::draws {

class SysG77Form : public EntryDialog {
  public:
    static constexpr const char* kDialogName = "SysG77Form";
    enum Row { NumberRow = 0, SlipRow = 1 };

    SysG77Form();
    ~SysG77Form() override;

    void load();
    // Form_Activate: the first one reads slip 1; every one puts the focus into the number field.
    void activate();

    void gotFocus(int row) override;
    void lostFocus(int row) override;
    void changed(int row) override;
    void click(const QString& button) override;
    EntryKey keyDown(int row, int16_t keyCode, int16_t shift) override;
    void hover(const QString& control) override;

    // +1 next slip, -1 previous, wrapping at both ends.
    void StepTicketNumber(int16_t delta);
    void GenerateLosNumbers();
    void ok();
    void esc();
    void deleteFile();
    void list();
    // A mouse press on a keypad key or on Abbrechen, until the click (no check of the number field).
    void keyDownByMouse();
    void keyClicked();
    // The output option boxes of the list.
    void optionClicked(int index, bool value);
    // The message timer's tick (also what a test's fake timer runs).
    void messageTick();

    core::ControlTable controls;  // the form, OptionFrame, OutputOption(0..1), OptionExplain, ListButton
    QString ScheinText;           // " von " + TicketCount
    bool ListEnabled = true;
    int16_t Digits = 7;
    QString LotteryName;
    bool MouseDown = false, SlipByProgram = false, SlipHasKeyFocus = false, NumberHasFocus = false;
    bool NumberChanged = false;
    bool MessagePending = false;
    int MessageTop = 0;
    int16_t MessageLineCount = 0;
    int dialogTop = 0;  // screen top of the dialog in twips

  private:
    void slipChange(bool programChange, bool enter);
    void SetTicketFieldText(const QString& text);
    void SetLosNumberText(const QString& text);
    void ShowTicketCount();
    void ArmFieldMessage(int16_t lineCount);
    void CloseSysG77Form();
    void readSlip();
    void writeSlip(int32_t number);
    void focusNumber();
    void focusSlip();
    int16_t belowRow(int row) const;

    QString slipText_ = QStringLiteral("1");
    bool activated_ = false;
    QStringList messageLines_;
    std::unique_ptr<platform::Timer> timer_;
};

// Loads the dialog and shows it modally (its load handler shows it); the caller reads the Losnummern
// file, G77TicketNumber, ListRequest and ContinueFlag afterwards.
void ShowSysG77Form();
// The first showing of the form; loading it shows it.
inline void LoadSysG77Form() {
    ShowSysG77Form();
}

}  // namespace numaris::draws
