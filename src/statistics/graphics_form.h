#pragma once
// The statistics window as far as the output shell uses it: a form with the controls the output
// windows share (OutputBox(0), HeadLine, StatusText, StatusBar, XPlain, XplainTimer, ArrowBox,
// Arrow(0..6)), pushed as OutputForm without being shown and unloaded when its level is popped.
#include <functional>
#include <memory>

#include "core/output_form.h"
#include "core/slots.h"
#include "statistics/window_model.h"

namespace numaris::statistics {

struct State {
    std::shared_ptr<shell::FormControls> GraphicsForm;  // while loaded
    bool GraphicsFormLoaded = false;
    // Set once the statistics store has loaded a week file's sum range; until then the history
    // opening shows its notice about the missing sum statistics.
    bool SumRangeValid = false;
    StatisticsWindowModel Window;
};
State& state();
void resetState();

// Loads the window (once; later calls give the loaded one) and sets GraphicsFormLoaded.
std::shared_ptr<shell::FormControls> LoadGraphicsForm();
// Unloads it and clears GraphicsFormLoaded.
void UnloadGraphicsForm();
bool GraphicsFormLoaded();

// Its Qt view comes through graphicsFormHooks() (core/slots.h).

}  // namespace numaris::statistics
