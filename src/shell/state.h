#pragma once
// The shared state of the main window and output shell: one struct, one accessor (shell::state()).
#include "shell/state_listings.h"
#include "shell/state_output.h"
#include "shell/state_paging.h"
#include "shell/state_windows.h"

namespace numaris::shell {

struct State : OutputDeviceState, WindowState, PagingState, ListingState {
    void reset();
};

State& state();

}  // namespace numaris::shell
