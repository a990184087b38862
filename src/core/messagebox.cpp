// Showing and closing a message: the stack of message levels and the wait for the answer.
#include "core/messagebox.h"

#include <algorithm>

#include "core/messagebox_internal.h"
#include "core/status_line.h"

namespace numaris::core {

// Gives nullptr when no message is open (top is -1) or the top lies beyond the created forms.
MessageForm* topMessageForm() {
    State& s = state();
    if (s.MessageStackTop < 0 || s.MessageStackTop >= static_cast<int>(s.MessageFormStack.size()))
        return nullptr;
    return s.MessageFormStack[static_cast<size_t>(s.MessageStackTop)].get();
}

// Opens the next level and makes its form the active one. Forms stay in the stack after closing,
// so a level reuses its old object: from top -1 the first call yields level 0, and after a close
// the next call yields level 0 again.
void PushMessageForm() {
    State& s = state();
    // Levels 0 and 1 exist from the start.
    if (s.MessageFormStack.size() < 2) {
        while (s.MessageFormStack.size() < 2)
            s.MessageFormStack.push_back(
                std::make_shared<MessageForm>(static_cast<int>(s.MessageFormStack.size())));
    }
    s.MessageStackTop = static_cast<int16_t>(s.MessageStackTop + 1);
    const int level = s.MessageStackTop;
    if (level > s.MessageStackCapacity || level >= static_cast<int>(s.MessageFormStack.size())) {
        while (static_cast<int>(s.MessageFormStack.size()) <= level)
            s.MessageFormStack.push_back(
                std::make_shared<MessageForm>(static_cast<int>(s.MessageFormStack.size())));
        s.MessageStackCapacity = static_cast<int16_t>(std::max<int>(s.MessageStackCapacity, level));
    }
    // The modal flags are indexed by level and must reach it before the level is used.
    if (static_cast<int>(s.MessageModalFlags.size()) <= level)
        s.MessageModalFlags.resize(static_cast<size_t>(level) + 1, 0);
    s.ActiveMessageForm = s.MessageFormStack[static_cast<size_t>(level)];
}

namespace {

platform::Prompt promptFor(MessageForm& form) {
    const State& s = state();
    platform::Prompt p;
    p.kind = platform::PromptKind::Message;
    p.title = form.caption;
    // Message lines count from 1, up to and including MessageLineCount.
    for (int i = 1; i <= s.MessageLineCount; ++i) p.lines << s.MessageLines.at(i);
    p.buttons = form.usedCaptions();
    // The default is a button number and has to become a position in p.buttons; a hidden default
    // falls back to the first button.
    p.defaultButton = std::max(0, form.promptIndexOf(s.DefaultAnswerIndex));
    p.context = &form;
    return p;
}

// The button of the interaction's reply answers the form; a window closed without an answer counts
// as Esc.
void answerReply(MessageForm& form, const platform::Reply& reply) {
    // The reply counts visible buttons only, so it is mapped back to a button number, the reverse
    // of promptIndexOf.
    const std::vector<int> used = form.usedButtons();
    int index = -1;
    if (reply.button >= 0 && reply.button < static_cast<int>(used.size()))
        index = used[static_cast<size_t>(reply.button)];
    else if (form.AnswerLine[2].visible)
        index = 2;
    // Without a valid reply or an Esc button the level is closed and the answer flags stay as they
    // were.
    if (index >= 0)
        form.answer(index);
    else
        CloseMessage();
}

}  // namespace

// Only -1 in `modal` makes the call wait for an answer; otherwise it returns with the form still
// open on the stack.
void ShowMessage(int16_t position, int16_t count, const QString& title, int16_t centre, int16_t buttonSet,
                 int16_t modal) {
    State& s = state();
    // Restored at the end, and also given to the form so that answer() can restore it earlier.
    const bool savedControlsUpdating = s.ControlsUpdating;
    const bool isModal = modal == -1;

    PushMessageForm();
    MessageForm& form = *s.ActiveMessageForm;
    form.foundControlsUpdating = savedControlsUpdating;
    if (!s.AnswerButtonsMeasured) {
        s.StandardAnswerWidth = MessageForm::ButtonWidth;
        s.AnswerFontRatio = MessageForm::ButtonFontSize / 9.75;
        s.AnswerButtonsMeasured = true;
    }
    detail::layOutMessage(form, position, count, title, centre, buttonSet, isModal);

    for (;;) {
        if (s.SafeRedraw) DrawMessageLines();
        s.FirstPaintAfterMessage = !s.RedrawMode;
        s.RedrawMode = false;
        // Must be set before activate(), which otherwise returns without setting up the buttons.
        s.ControlsUpdating = true;
        s.MessageAnswered = false;
        shell::HideXplain();
        s.SkipNextEvent = false;
        s.SuppressFieldCheck = true;
        form.visible = true;

        platform::Interaction* ia = detail::interaction();
        if (!isModal) {
            form.activate();
            if (ia) form.noteId = ia->noteShown(promptFor(form));
            if (!s.SafeRedraw) DrawMessageLines();
            break;
        }

        // Comes before promptFor, because activation decides which buttons are visible and the
        // prompt lists only those.
        form.activate();
        DrawMessageLines();
        const platform::Prompt prompt = promptFor(form);
        const platform::Reply reply = ia ? ia->ask(prompt) : platform::Reply{};
        // The form may already have been answered while ask() was running; a second answer would
        // pop a level that is not its own.
        if (form.visible) answerReply(form, reply);
        // A redraw requested during the wait shows the message again if ContinueFlag is set. The
        // answer has popped the level by then, so it is pushed again before the next round.
        if (s.RedrawMode && !s.ResultMessageWait) {
            s.RedrawMode = false;
            if (s.ContinueFlag != 0) {
                PushMessageForm();
                continue;
            }
        }
        break;
    }
    if (isModal) s.ResultMessageWait = false;
    // A non-modal question keeps it: the paint its own window causes beneath it must not close it.
    if (isModal) s.FirstPaintAfterMessage = false;
    s.ControlsUpdating = savedControlsUpdating;
}

void CloseMessage() {
    State& s = state();
    if (s.MessageStackTop < 0) return;
    MessageForm* form = topMessageForm();
    if (form) {
        form->timerOn = false;
        form->visible = false;
        if (form->noteId >= 0) {
            const int id = form->noteId;
            // Reset before the call, so that a close arriving from within noteClosed does not
            // report the same note twice.
            form->noteId = -1;
            if (platform::Interaction* ia = detail::interaction()) ia->noteClosed(id);
        }
        form->notifyChanged();
    }
    s.MessageStackTop = static_cast<int16_t>(std::max(s.MessageStackTop - 1, -1));
    // The field check stays suppressed while another message is open underneath.
    s.SuppressFieldCheck = s.MessageStackTop >= 0;
    s.MessageAnswered = false;
}

}  // namespace numaris::core
