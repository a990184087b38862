#pragma once
// The headers through which the start-up, the ticket store and the other subsystems reach tip
// generation and entry; they included this file while the subsystem was stand-ins.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/progress_text.h"
#include "generation/blank_slips.h"
#include "generation/entry_locks.h"
#include "generation/number_grid_buttons.h"
#include "generation/number_grid_callers.h"
#include "generation/progress_box.h"
#include "generation/run_notices.h"
#include "generation/run_services.h"
#include "generation/state.h"
#include "generation/ticket_block.h"
#include "generation/ticket_run.h"
#include "generation/ticket_stake.h"
#include "generation/ticket_week_record.h"
#include "generation/week_input.h"
#include "generation/week_records.h"
#include "generation/week_texts.h"
#include "generation/week_updates.h"
#include "runtime/currency.h"
