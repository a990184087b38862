#pragma once
// Stand-ins until the draws subsystem is built: the Zusatzzahl check as documented below, and the
// menu workers, which record their call in shell::standInLog() and show nothing.
#include <QString>
#include <cstdint>

#include "draws/akt_data.h"
#include "draws/caches.h"
#include "draws/compare_options.h"
#include "draws/draw_comparison.h"
#include "draws/evaluation_listings.h"
#include "draws/html_export.h"
#include "draws/lottery_evaluation.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"

namespace numaris::draws {

// The lines per page of the result listing for screen or printer after the window changed size;
// shows or hides the output scroll bar. Stand-in: records its call.
void SetOutputPaging(int16_t& flag);
// TicketBlockLines, LinesPerEntry and the scroll bar's large step for the current rules. Stand-in:
// one line per entry (two with extra games), the blocks one line more.
void SetLinesPerTicket(int16_t& extraGames);

void RunResultAnalysis();

}  // namespace numaris::draws
