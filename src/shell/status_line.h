#pragma once
// The explanation pop-up of OutputForm: with "Hilfe für Menü" on, hover texts go into the pop-up box
// one second after the pointer came onto the control, hidden again after ten seconds; otherwise into
// the status line at once (core/status_line.h).
#include <QString>
#include <cstdint>
#include <optional>

#include "core/output_form.h"
#include "core/status_line.h"  // ShowStatus, ShowDefaultStatus, HideXplain, status_id, mainForm

namespace numaris::shell {

constexpr int kXplainDelayMs = 1000;
constexpr int kXplainDisplayMs = 10000;
// The statistics window's pop-up timer runs at its own interval.
constexpr int kGraphicsXplainDelayMs = 250;

// Arms or shows the pop-up for `control`; a negative id shows at once. `text` comes back without
// "- ". autoHide omitted means -1.
void ShowXplain(QString& text, const Control& control, int16_t id, std::optional<bool> autoHide = {});
// The Timer event of XplainTimer (every window runs these steps).
void XplainTimer_Timer();

// The control `name` ("Name" or "Name(i)") for the pop-up's placement: the one the view reported
// under the pointer, else that control of OutputForm, else a bare control of that name.
Control hoveredControl(const QString& name);

// The pop-up timer of a form, created on first use and wired to XplainTimer_Timer.
platform::Timer* xplainTimerOf(FormControls& form);

}  // namespace numaris::shell
