#pragma once
// The status line of OutputForm: hover texts write it with an id, so a repeat is not painted again,
// and the default text comes back when the pointer leaves. The pop-up box is shown by the shell
// (shell/status_line.h); hiding it belongs here, because the default text hides it.
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/output_form.h"

// The shell:: namespace stays, so the many callers of these procedures keep their spelling.
namespace numaris::shell {

// StatusId values.
namespace status_id {
constexpr int16_t Locked = 1000;  // hover texts must not replace it
constexpr int16_t Default = -2;   // the default text is shown
constexpr int16_t Any = -1;       // the next text is written in any case
constexpr int16_t NoId = 0;
}  // namespace status_id

// Writes a status text; `text` comes back cleaned.
void ShowStatus(QString& text, int16_t id);
// The default text; unless resetHelp is given as false also the F1 help context.
void ShowDefaultStatus(std::optional<bool> resetHelp = {});
// Hides the pop-up and stops its timer.
void HideXplain();
// The text from its first non-blank on; status texts are shown without their indent.
QString withoutLeadingBlanks(const QString& text);
void ResetMainHelpContext();

// The main window's model (created on first use; OutputForm at depth 0).
FormControls& mainForm();
std::shared_ptr<FormControls> mainFormPtr();

}  // namespace numaris::shell
