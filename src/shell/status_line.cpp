/*
 * Shows the explanation pop-up in two passes through one timer. A hover call to ShowXplain with an
 * id of 0 or more stores text and control in the shared state and starts the timer;
 * XplainTimer_Timer then calls ShowXplain again with XplainFromTimer set, and this time the box is
 * placed and shown. The same timer then counts down to hiding it, and XplainAutoHide tells the
 * event which wait has ended. A negative id skips the first pass.
 */
#include "shell/status_line.h"

#include <algorithm>

#include "core/slots.h"
#include "core/state.h"
#include "shell/state.h"
#include "statistics/graphics_form.h"
#include "systems/service_state.h"
#include "systems/system_info.h"

namespace numaris::shell {

namespace {

bool graphicsFormLoaded() {
    return statistics::GraphicsFormLoaded();
}

}  // namespace

// Returns null while no platform or timer service is installed, so callers test the result; a
// later call tries again. The interval set here gives way to the one ShowXplain sets before each
// start.
platform::Timer* xplainTimerOf(FormControls& form) {
    if (!form.XplainTimer && platform::installed() && platform::get().timers) {
        form.XplainTimer = platform::get().timers->create();
        form.XplainTimer->setInterval(250);
        form.XplainTimer->onTimeout = [] { XplainTimer_Timer(); };
    }
    return form.XplainTimer.get();
}

Control hoveredControl(const QString& name) {
    QString base = name;
    int16_t index = -1;
    // "Arrow(3)" splits into base "Arrow" and index 3; a name without brackets keeps index -1,
    // which matches a hovered control of that name whatever its index.
    if (const auto open = name.indexOf(QLatin1Char('(')); open > 0 && name.endsWith(QLatin1Char(')'))) {
        base = name.left(open);
        index = static_cast<int16_t>(name.mid(open + 1, name.size() - open - 2).toInt());
    }
    const State& s = state();
    if (s.HoverControl.present && s.HoverControl.name == base && (index < 0 || s.HoverControl.index == index))
        return s.HoverControl;
    if (const FormControls* f = core::state().OutputForm.get()) {
        const Control* found = nullptr;
        if (base == QLatin1String("ScheinNummer")) found = &f->ScheinNummer;
        if (base == QLatin1String("ScheinName")) found = &f->ScheinName;
        if (base == QLatin1String("StatusBar")) found = &f->StatusBar;
        if (base == QLatin1String("ExitCommand")) found = &f->ExitCommand;
        if (name == QLatin1String("Panel(2)")) found = &f->Panel2;
        if (base == QLatin1String("Arrow") && index >= 0 && index < static_cast<int>(f->Arrow.size()))
            found = &f->Arrow[static_cast<size_t>(index)];
        if (found && found->present) return *found;
    }
    Control bare;
    bare.present = true;
    bare.name = base;
    bare.index = index;
    return bare;
}

void ShowXplain(QString& text, const Control& control, int16_t id, std::optional<bool> autoHide) {
    State& s = state();
    const core::State& c = core::state();
    if (!core::state().MainFormIsOutput && !graphicsFormLoaded()) return;
    if (!c.MenuHelp && !core::state().XplainFromTimer) {
        text.remove(QStringLiteral("- "));
        return;
    }
    // An id already held in StatusId ends here, so a repeated call does not restart the delay.
    if (core::state().StatusId == 1 || core::state().StatusId == std::abs(id)) return;
    FormControls* form = core::state().OutputForm.get();
    if (!form) return;
    Control target = control;
    if (id < 0) {
        core::state().StatusTextBuffer = text;
        core::state().XplainReady = true;
    } else {
        // While XplainReady is off, hovering shows nothing; a call with a negative id turns it on.
        if (!core::state().XplainReady) return;
        if (control.top <= 100 && (control.commandButton || control.name == QLatin1String("ModeButtons") ||
                                   control.name == QLatin1String("ModePicture"))) {
            FormControls& main = mainForm();
            if (main.ExitCommand.present) {
                main.ExitCommand.helpContext = control.helpContext;
                main.notify();
            }
        }
        if (!core::state().XplainFromTimer) {
            // StatusId is carried across HideXplain, because the repeat test above compares later
            // calls with it.
            const int16_t keep = core::state().StatusId;
            HideXplain();
            core::state().StatusId = keep;
            core::state().StatusTextBuffer = text;
            s.XplainControl = control;
            s.XplainId = id;
            if (platform::Timer* t = xplainTimerOf(*form)) {
                t->setInterval(form->kind == FormControls::Kind::Graphics ? kGraphicsXplainDelayMs
                                                                          : kXplainDelayMs);
                t->start();
            }
            return;
        }
        text = core::state().StatusTextBuffer;
    }

    // Placement (twips on the form).
    const double w = form->XPlain.width, h = form->XPlain.height;
    const double sb = form->StatusBar.present ? form->StatusBar.top : form->height;
    const double ctop = target.top;
    double offset = sb;
    double dx = 0;
    if (target.name != QLatin1String("Panel")) {
        if (target.tag == QLatin1String("Arrow")) {
            offset = form->ArrowBox.top;
            dx = form->ArrowBox.left;
        } else if (core::state().StatisticsGroup) {
            offset = ctop + s.LastMouseY;
        } else if (target.tag == QLatin1String("Logo") || (ctop > 2000 && ctop < sb)) {
            if (!form->Adresse.present) return;
            offset = form->Adresse.top;
            if (target.tag == QLatin1String("Logo")) dx = form->Adresse.left;
        } else {
            offset = ctop < sb ? 0 : sb;
        }
    }
    double left = target.left + dx + s.MouseX - w / 2;
    // A box 3000 wide centred at 1200 would start at -300 and is moved to 0. The inner max keeps
    // the upper bound at 0 or more when the form is narrower than the box, since std::clamp needs
    // ordered bounds.
    left = std::clamp(left, 0.0, std::max(0.0, double(core::state().OutputFormWidth) - w));
    double top = target.top + offset + target.height;
    // A box that would reach below the status bar goes above the offset instead: with offset and
    // bar at 6000 and a height of 500 it starts at 5450, leaving a gap of 50.
    if (core::state().StatisticsGroup || top + h > sb) top = offset - 1.1 * h;

    // Works on a copy, so the caller's text keeps its "&" and loses only "- ".
    QString shown = text;
    shown.remove(QLatin1Char('&'));
    form->XPlain.left = static_cast<int32_t>(left);
    form->XPlain.top = static_cast<int32_t>(top);
    shown = withoutLeadingBlanks(shown);
    form->XPlain.visible = true;
    form->XPlain.inFront = true;
    core::state().XplainShown = true;
    systems::ShowXPlainText(shown);
    core::state().XplainAutoHide = autoHide.value_or(true);
    if (core::state().XplainAutoHide) {
        if (platform::Timer* t = xplainTimerOf(*form)) {
            t->setInterval(kXplainDisplayMs);
            t->start();
        }
    }
    form->notify();
    text.remove(QStringLiteral("- "));
}

void XplainTimer_Timer() {
    State& s = state();
    // Stopped before anything else, because ShowXplain may start the same timer again for hiding;
    // a stop after that call would leave the box standing.
    if (core::state().OutputForm)
        if (platform::Timer* t = xplainTimerOf(*core::state().OutputForm)) t->stop();
    if (core::state().XplainAutoHide) {
        HideXplain();
        return;
    }
    core::state().XplainFromTimer = true;
    // ShowXplain returns early on a StatusId of 1 or one equal to the id, so the old value is
    // replaced before the call with id 0.
    core::state().StatusId = status_id::Any;
    QString text;
    const Control control = s.XplainControl;
    ShowXplain(text, control, 0);
    ShowStatus(text, 0);
    core::state().XplainFromTimer = false;
}

}  // namespace numaris::shell
