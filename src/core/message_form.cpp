// The window of one message level: its answer buttons, activation, paint and keys.
#include <algorithm>

#include "core/entry_field.h"
#include "core/messagebox.h"
#include "core/messagebox_internal.h"
#include "core/state.h"
#include "core/utilities.h"

namespace numaris::core {

namespace {
// A button that is not shown is moved below the window, where it cannot be clicked.
constexpr int kHiddenButtonDrop = 1000;
}  // namespace

MessageForm::MessageForm(int level) : level_(level) {
    AnswerLine[0].height = FirstButtonHeight;
}

double MessageForm::textWidth(const QString& text) const {
    return messageTextWidth(fontName, fontSize, fontBold, text);
}

void MessageForm::notifyChanged() const {
    if (changed) changed();
}

// Returns the numbers of the visible buttons in ascending order; usedCaptions follows the same
// order, so positions in both lists correspond.
std::vector<int> MessageForm::usedButtons() const {
    std::vector<int> out;
    for (int i = 0; i < 5; ++i) {
        if (AnswerLine[static_cast<size_t>(i)].visible) out.push_back(i);
    }
    return out;
}

QStringList MessageForm::usedCaptions() const {
    QStringList out;
    for (int i : usedButtons()) out << AnswerLine[static_cast<size_t>(i)].caption;
    return out;
}

// Translates a button number into its position among the visible ones: with only buttons 0 and 2
// shown, button 2 is at position 1. A hidden button gives -1.
int MessageForm::promptIndexOf(int answerLine) const {
    const std::vector<int> used = usedButtons();
    const auto it = std::find(used.begin(), used.end(), answerLine);
    return it == used.end() ? -1 : static_cast<int>(it - used.begin());
}

// Button 0 sets AnswerFlag to -1 and button 1 leaves it 0. Button 2 reports whether an abort or
// break was already pending before this press, as the flags are read before one of them is set.
void MessageForm::answer(int index) {
    if (!visible || index < 0 || index > 4) return;
    State& s = state();
    s.AnswerFlag = 0;
    switch (index) {
        case 0:
            s.AnswerFlag = -1;
            break;
        case 1:
            break;
        case 2:
            // Cancel breaks off what runs: a print job, otherwise the command.
            s.AnswerFlag = static_cast<int16_t>(s.AbortRequested | s.BreakFlag);
            if (core::state().PrintJobOpen)
                s.AbortRequested = -1;
            else
                s.BreakFlag = -1;
            // ShowMessage shows a message again after a redraw only while ContinueFlag is set, so
            // cancelling ends that too.
            s.ContinueFlag = 0;
            break;
        default:
            // Buttons 3 and 4 give ExtraAnswer -1 and -2, with AnswerFlag left at 0.
            s.ExtraAnswer = static_cast<int16_t>(2 - index);
            break;
    }
    s.MessageAnswered = true;
    // An answer given while the caller fills its controls must not end that for the caller.
    s.ControlsUpdating = foundControlsUpdating;
    helpContext = 0;
    // A non-modal form only ends the wait and stays on the stack with MessageAnswered set. For a
    // modal one CloseMessage pops the level and clears that flag again.
    if (!modal) {
        s.WaitActive = false;
        return;
    }
    CloseMessage();
    if (input().EntryErrorPending) s.ListRestart = s.AnswerFlag;
}

void MessageForm::activate() {
    State& s = state();
    if (s.MessageStackTop < 0) return;
    if (s.ControlsUpdating || s.RedrawMode) helpContext = core::state().CommandHelpContext;
    // ShowMessage raises ControlsUpdating before each activation and it is lowered below, so later
    // activations do not reset buttons, focus or ExtraAnswer.
    if (!s.ControlsUpdating) return;
    for (int i = 0; i < 5; ++i) {
        AnswerButton& b = AnswerLine[static_cast<size_t>(i)];
        b.visible = s.AnswerButtonVisible[static_cast<size_t>(i)];
        if (!b.visible) b.top = height + kHiddenButtonDrop;
    }
    focusButton = s.DefaultAnswerIndex;
    s.ControlsUpdating = false;
    s.ExtraAnswer = 0;
    if (modal) BeepIfEnabled();
    notifyChanged();
}

void MessageForm::paint() {
    State& s = state();
    // Swallows exactly one paint.
    if (s.SkipNextEvent) {
        s.SkipNextEvent = false;
        return;
    }
    // The message lines are shared state, so only the top form may draw them.
    if (topMessageForm() == this) DrawMessageLines();
    if (s.FirstPaintAfterMessage || s.ControlsUpdating || s.GridClickPending) {
        focusButton = s.DefaultAnswerIndex;
        s.GridClickPending = false;
    } else {
        required(messageHooks().RepaintOutputPage, "RepaintOutputPage")();
    }
}

void MessageForm::timerFired() {
    if (!timerOn) return;
    // Cleared first, so the timer fires once; CloseMessage clears it too, and a late tick then
    // does nothing.
    timerOn = false;
    activate();
}

// Returns the button number a key answers, or -1. Enter takes the focused button and Esc button 2,
// each only if visible; other keys need Alt and a matching caption letter.
int MessageForm::buttonForKey(int key, bool alt, const QString& text) const {
    constexpr int kReturn = 0x01000004, kEnter = 0x01000005, kEscape = 0x01000000;
    // A button below the inner area (button set 0) still answers its keys.
    auto usable = [this](int i) { return i >= 0 && i < 5 && AnswerLine[static_cast<size_t>(i)].visible; };
    if (key == kReturn || key == kEnter) return usable(focusButton) ? focusButton : -1;
    if (key == kEscape) return AnswerLine[2].visible ? 2 : -1;
    if (!alt || text.isEmpty()) return -1;
    const QChar wanted = text.at(0).toLower();
    for (int i = 0; i < 5; ++i) {
        if (!usable(i)) continue;
        const QString& c = AnswerLine[static_cast<size_t>(i)].caption;
        const int amp = c.indexOf(QLatin1Char('&'));
        // Compares the letter after the first '&' without regard to case, so Alt+j finds "&Ja".
        // The length test covers a caption that ends in '&'.
        if (amp >= 0 && amp + 1 < c.size() && c.at(amp + 1).toLower() == wanted) return i;
    }
    return -1;
}

void MessageForm::printText(int x, int y, const QString& text) {
    drawn.push_back(DrawnLine{text, x, y});
    notifyChanged();
}

}  // namespace numaris::core
