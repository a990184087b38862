#pragma once
// The status line and the explanation pop-up of OutputForm: hover texts go into the status line at
// once, or with "Hilfe für Menü" on into the pop-up box one second after the pointer came onto the
// control, hidden again after ten seconds.
#include <QString>
#include <cstdint>
#include <optional>

#include "core/output_form.h"

namespace numaris::shell {

// StatusId values.
namespace status_id {
constexpr int16_t Locked = 1000;  // hover texts must not replace it
constexpr int16_t Default = -2;   // the default text is shown
constexpr int16_t Any = -1;       // the next text is written in any case
constexpr int16_t NoId = 0;
}  // namespace status_id

constexpr int kXplainDelayMs = 1000;
constexpr int kXplainDisplayMs = 10000;
// The statistics window's pop-up timer runs at its own interval.
constexpr int kGraphicsXplainDelayMs = 250;

// Writes a status text; `text` comes back cleaned.
void ShowStatus(QString& text, int16_t id);
// Arms or shows the pop-up for `control`; a negative id shows at once. `text` comes back without
// "- ". autoHide omitted means -1.
void ShowXplain(QString& text, const Control& control, int16_t id, std::optional<bool> autoHide = {});
// The default text; unless resetHelp is given as false also the F1 help context.
void ShowDefaultStatus(std::optional<bool> resetHelp = {});
// Hides the pop-up and stops its timer.
void HideXplain();
void ResetMainHelpContext();
// The Timer event of XplainTimer (every window runs these steps).
void XplainTimer_Timer();

// The control `name` ("Name" or "Name(i)") for the pop-up's placement: the one the view reported
// under the pointer, else that control of OutputForm, else a bare control of that name.
Control hoveredControl(const QString& name);

// The pop-up timer of a form, created on first use and wired to XplainTimer_Timer.
platform::Timer* xplainTimerOf(FormControls& form);
// The main window's model (created on first use; OutputForm at depth 0).
FormControls& mainForm();
std::shared_ptr<FormControls> mainFormPtr();

}  // namespace numaris::shell
