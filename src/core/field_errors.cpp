// The error reports of dialog entry fields: a message just below the field.
#include <algorithm>

#include "core/catalogue.h"
#include "core/entry_field.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"

namespace numaris::core {

// Places the message 500 units below the field's lower edge and returns that position negated: top
// 1200, height 300, dialog top 2000 and form top 1000 give -5000. The sum is built as long long
// and clamped, so large coordinates stop at the int16_t limits instead of wrapping.
int16_t GetMessageTop(const ControlPlace& control, const ControlPlace& dialog) {
    const long long v = -(static_cast<long long>(control.top) + control.height + dialog.top +
                          core::state().OutputFormTop + 500);
    return static_cast<int16_t>(std::clamp<long long>(v, INT16_MIN, INT16_MAX));
}

void ReportFieldError(const ControlPlace& dialog, const ControlPlace& control, int16_t count) {
    // The flag is true only while ShowMessage runs.
    input().EntryErrorPending = true;
    ShowMessage(GetMessageTop(control, dialog), count, QStringLiteral("FEHLER"), -1, 2, -1);
    input().EntryErrorPending = false;
}

void ReportFieldLength(const QString& name, const QString& value, const QString& digitsText, int16_t exact,
                       int16_t enteredCount, int16_t allowedCount, int16_t& lineCount) {
    State& s = state();
    lineCount = 2;
    s.MessageLines[1] = name + QStringLiteral(" = '") + value + QStringLiteral("' (") + bare(enteredCount) +
                        QStringLiteral(" Ziffern).");
    // Too many digits win over exact: 8 entered with 7 allowed lands here whatever exact says.
    if (allowedCount < enteredCount) {
        SetMaxDigitsMessage(digitsText);
    } else if (exact) {
        SetDigitsMessage(digitsText);
    } else {
        SetSuperzahlMissingMessage();
        lineCount = 1;
    }
}

}  // namespace numaris::core
