#pragma once
// The shared state of the core services: one struct, one accessor. Each topic keeps its fields in its
// own header; the fields carry the names the texts give, so callers write core::state().ContinueFlag.
#include "core/state_calendar.h"
#include "core/state_colors.h"
#include "core/state_command.h"
#include "core/state_country.h"
#include "core/state_flags.h"
#include "core/state_game.h"
#include "core/state_message.h"
#include "core/state_misc.h"
#include "core/state_params.h"
#include "core/state_startup.h"
#include "core/state_texts.h"
#include "core/state_window.h"

namespace numaris::core {

struct State : StartupState,
               ParamsState,
               GameState,
               CalendarState,
               MessageState,
               CountryState,
               MiscState,
               ColorState,
               TextState,
               FunctionFlags,
               RunningCommand,
               WindowLevelState {
    void reset();
};

State& state();

}  // namespace numaris::core
