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
// A highlighted entry headline, a new page first when the entry of `lines` lines does not fit; kind 1
// week headline, 2 only on a new page, 3 an extra lottery's headline. Stand-in until the history
// lists: records its call, the page check, a kind-1 entry's page start on the screen and the line
// (bold on a printer, HighlightColor on graphic devices); no heading index, no " (Fortsetzung)".
void PrintReportHeadline(int16_t lines, const QString& text, int16_t kind, int16_t headCount);

void RunResultAnalysis();

}  // namespace numaris::draws
