#pragma once
// Stand-ins for the workers of this subsystem that the main window's commands call, until the
// subsystem is built: each records its call in shell::standInLog() and shows nothing. Where the real
// worker begins its own command frame, the stand-in does so too.
#include <QString>
#include <cstdint>

#include "core/sysparam_form.h"

namespace numaris::core {

void ShowColorSettings();

// The colours of the current output form from the colour globals.
void ApplyFormColors();

// The output options dialog PrintOptions (screen and/or printer). Stand-in: records its call and
// keeps ScreenOutput and PrinterRequested as they are; ContinueFlag stays set.
void ShowPrintOptions();
}  // namespace numaris::core
