#pragma once
// The message box: every error, notice and question of the program. The caller fills
// state().MessageLines (1-based), optionally the button captions, and calls ShowMessage; the answer
// comes back in state().AnswerFlag, ContinueFlag and ExtraAnswer.
//
// Each nesting level has its own MessageForm (state().MessageFormStack). A modal message waits through
// platform interaction ask(Prompt{Message, ..., context = MessageForm*}) and the reply's button goes
// through the form's answer handler; a non-modal one is a noteShown window until CloseMessage.
#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/slots.h"
#include "core/state.h"

namespace numaris::systems {
// Declared here too so that callers of core::ConfirmDeleteFile need no systems header.
void ConfirmDeleteFile(int16_t fileNumber, int16_t& openFlag, int16_t kindCode);
}  // namespace numaris::systems

namespace numaris::core {

// The window of one nesting level: everything the view draws, in twips.
class MessageForm {
  public:
    // Caption and borders of the window; the inner area is the window size less these.
    static constexpr int NonClientWidth = 90;
    static constexpr int NonClientHeight = 360;
    static constexpr int ButtonWidth = 1500;
    static constexpr int ButtonHeight = 400;
    static constexpr int FirstButtonHeight = 405;
    static constexpr double ButtonFontSize = 8.25;

    struct AnswerButton {
        QString caption;  // with "&" before the access key
        int left = 0, top = 0, width = ButtonWidth, height = ButtonHeight;
        bool visible = false;
    };
    struct DrawnLine {
        QString text;
        int x = 0, y = 0;  // twips inside the inner area, y = top of the line
    };

    explicit MessageForm(int level);

    int level() const { return level_; }
    bool visible = false;
    bool modal = false;
    QString caption = QStringLiteral(" Message ");
    QColor backColor = QColor(0, 255, 255);
    QColor foreColor = QColor(0, 0, 0);
    QString fontName = QStringLiteral("MS Sans Serif");
    double fontSize = 9.75;
    bool fontBold = true;
    int left = 0, top = 0, width = 4800, height = 2400;  // outer geometry, screen twips
    int lineHeight = 0;
    std::array<AnswerButton, 5> AnswerLine{};
    int focusButton = 0;  // AnswerLine that holds the focus
    int helpContext = 0;
    bool timerOn = false;                // MyTimer: runs the activation once
    bool foundControlsUpdating = false;  // ControlsUpdating when the message was shown
    int noteId = -1;                     // non-modal: the interaction's window id
    std::vector<DrawnLine> drawn;

    int innerWidth() const { return width - NonClientWidth; }
    int innerHeight() const { return height - NonClientHeight; }

    // Click of AnswerLine(i); ignored unless the window is shown.
    void answer(int index);
    // Form_Activate: buttons shown by AnswerButtonVisible, focus to the default button.
    void activate();
    // Paint event of the window.
    void paint();
    // MyTimer fired.
    void timerFired();
    // Key handling of the window; returns the AnswerLine the key presses, -1 for none.
    // key: Qt key code; alt: Alt held; text: the typed character.
    int buttonForKey(int key, bool alt, const QString& text) const;
    // Prints more text into the window (callers that add to a shown message).
    void printText(int x, int y, const QString& text);

    // The AnswerLine indexes in the order the prompt lists them, and back.
    std::vector<int> usedButtons() const;
    QStringList usedCaptions() const;
    int promptIndexOf(int answerLine) const;

    double textWidth(const QString& text) const;  // twips, in the window's font

    // Called whenever what the window shows changed (the view repaints).
    std::function<void()> changed;
    const void* changedOwner = nullptr;  // the view that set `changed`
    void notifyChanged() const;

  private:
    int level_;
};

// MessageHooks and messageHooks(): core/slots.h.

// position: -1 centred; 0..99 top at text line n; >= 100 top at n twips; -2..-99 line -n;
// <= -100 at -n twips. buttonSet: 0 none, 1 Ja/Nein/Abbrechen, 2 Ok/Abbrechen, 3 Abbrechen.
// modal: -1 modal, anything else non-modal (stays until CloseMessage).
void ShowMessage(int16_t position, int16_t count, const QString& title, int16_t centre, int16_t buttonSet,
                 int16_t modal);
void CloseMessage();
// The position argument that puts a message's top at `clientY` twips below the top of the output
// window's client area (below its head band, say).
int16_t MessageTopAt(int32_t clientY);

// Internal steps of ShowMessage, public for the window and for callers that draw into a message.
void PushMessageForm();
int SetAnswerButtons(MessageForm& form);
void DrawMessageLines();
// The window of the topmost shown level, nullptr when none.
MessageForm* topMessageForm();

// Width of `text` in twips for a Windows font name: the platform's measurer (textWidthTwips).
double messageTextWidth(const QString& windowsFont, double points, bool bold, const QString& text);

// Geometry of a control or dialog, twips.
struct ControlPlace {
    int top = 0;
    int height = 0;
};
// The position argument that puts a message just below a control of a dialog.
int16_t GetMessageTop(const ControlPlace& control, const ControlPlace& dialog);
// count lines as "FEHLER", Ok/Abbrechen, modal, centred, just below the control.
void ReportFieldError(const ControlPlace& dialog, const ControlPlace& control, int16_t count);
// The digit-count error of an entry field; the caller shows lineCount lines.
void ReportFieldLength(const QString& name, const QString& value, const QString& digitsText, int16_t exact,
                       int16_t enteredCount, int16_t allowedCount, int16_t& lineCount);

// The system-file delete question lives with the lottery systems (systems/system_file.h).
using systems::ConfirmDeleteFile;

}  // namespace numaris::core
