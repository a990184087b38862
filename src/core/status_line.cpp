/*
 * Keeps the status line of OutputForm and its pop-up in step through shared ids and flags.
 * ShowStatus cleans a hover text, writes it to the form and records its id; ShowDefaultStatus puts
 * the default text back and, unless told otherwise, resets the main window's help context.
 * HideXplain and ShowDefaultStatus call each other, and XplainAutoHide is what ends that circle.
 */
#include "core/status_line.h"

#include <algorithm>

#include "core/slots.h"
#include "core/state.h"

namespace numaris::shell {

QString withoutLeadingBlanks(const QString& text) {
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
    return text.mid(i);
}

// Adopts OutputForm when it is the main window's model, so that both pointers share one object and
// a change through either shows in both.
std::shared_ptr<FormControls> mainFormPtr() {
    if (!core::state().MainForm)
        core::state().MainForm =
            core::state().OutputForm && core::state().OutputForm->kind == FormControls::Kind::Main
                ? core::state().OutputForm
                : makeMainFormControls();
    return core::state().MainForm;
}

FormControls& mainForm() {
    return *mainFormPtr();
}

void ShowStatus(QString& text, int16_t id) {
    const core::State& c = core::state();
    if (c.MenuHelp && !core::state().XplainReady) return;
    if (core::state().XplainFromTimer || !c.MenuHelp || c.HalvoSystemActive) {
        if (core::state().StatusId == status_id::Locked) return;
        if (id != 0 && id == core::state().StatusId) return;
        // With menu help on and no output window open, the text already in the buffer is shown
        // instead and handed back in `text`.
        if (core::state().OutputWindowOpen || !c.MenuHelp) core::state().StatusTextBuffer = text;
        QString& b = core::state().StatusTextBuffer;
        b.remove(QLatin1Char('&'));
        // Closes up words divided for a line break: "Spiel- schein" becomes "Spielschein".
        b.remove(QStringLiteral("- "));
        b.remove(QLatin1Char('\r'));
        b.remove(QLatin1Char('\n'));
        text = withoutLeadingBlanks(b);
        if (core::state().OutputForm && core::state().OutputForm->StatusText.present) {
            core::state().OutputForm->StatusText.caption = text;
            core::state().OutputForm->notify();
        }
        core::state().DefaultStatusShown = -1;
    }
    // Ids below 1 are stored as 1, so a text with NoId also ends the Default state.
    core::state().StatusId = std::max<int16_t>(id, 1);
}

void HideXplain() {
    if (core::state().KeepXplain) return;
    FormControls* form = core::state().OutputForm.get();
    // A form whose pop-up never armed has no timer to stop.
    if (form && form->XplainTimer) form->XplainTimer->stop();
    if (form && form->XPlain.visible) {
        form->XPlain.visible = false;
        core::state().XplainShown = false;
        core::state().XplainReady = true;
        core::state().XplainFromTimer = core::state().OutputWindowOpen;
        if (core::state().XplainAutoHide) {
            // Still set, so the default text does not hide again.
            const int16_t keep = core::state().StatusId;
            ShowDefaultStatus(false);
            core::state().StatusId = keep;
        }
        form->notify();
    }
    core::state().XplainShown = false;
    core::state().XplainAutoHide = false;
    if (MainView* view = mainView()) view->HideXplain();
}

void ShowDefaultStatus(std::optional<bool> resetHelp) {
    if (!core::state().XplainAutoHide) HideXplain();
    // DefaultStatusShown is 2 while the default text stands and -1 once ShowStatus has written
    // over it.
    if (core::state().StatusId == status_id::Default || core::state().StatusId == status_id::Locked ||
        core::state().DefaultStatusShown == 2)
        return;
    if (core::state().OutputForm && core::state().OutputForm->StatusText.present) {
        core::state().OutputForm->StatusText.caption = core::state().DefaultStatusText;
        core::state().OutputForm->notify();
    }
    core::state().StatusId = status_id::Default;
    core::state().DefaultStatusShown = 2;
    if (resetHelp.value_or(true)) ResetMainHelpContext();
}

void ResetMainHelpContext() {
    if (!core::state().MainFormIsOutput) return;
    FormControls& main = mainForm();
    if (!main.ExitCommand.present) return;
    if (!core::state().ExitCommandFocused) {
        if (MainView* view = mainView()) view->FocusExitCommand();
    }
    main.ExitCommand.helpContext = 0;
    main.notify();
}

}  // namespace numaris::shell
