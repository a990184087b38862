#pragma once
// Stand-ins until the draws subsystem is built: the Zusatzzahl check as documented below, and the
// menu workers, which record their call in shell::standInLog() and show nothing.
#include <QString>
#include <cstdint>

#include "draws/caches.h"
#include "draws/compare_options.h"
#include "draws/evaluation_listings.h"
#include "draws/lottery_evaluation.h"
#include "draws/state.h"

namespace numaris::draws {

// The lines per page of the result listing for screen or printer after the window changed size;
// shows or hides the output scroll bar. Stand-in: records its call.
void SetOutputPaging(int16_t& flag);
// TicketBlockLines, LinesPerEntry and the scroll bar's large step for the current rules. Stand-in:
// one line per entry (two with extra games), the blocks one line more.
void SetLinesPerTicket(int16_t& extraGames);

// Appends the week's data of `kind` (1 class payouts, 2 draw, 3 lottery numbers, 4 lottery payout)
// to the AKTDATA export. Stand-in until the export is built: records its call with the kind.
void AppendAktData(int16_t kind);

// The notice on outdated statistics, which offers the rebuild. Stand-in until the draw comparison
// is built: records its call and shows nothing; ContinueFlag stays as it is.
void ShowWeekHint();

// The first week of a filter run from the draw history (the week after the last draw). Stand-in:
// records its call and leaves the weeks as they are.
void SetStartWeekFromHistory();

// The lottery-number form "SysG77Form" of an own ready system (command 6016). Stand-in: shown
// through the interaction seam with a SysG77Session as the context; a script may ask for a listing;
// unanswered (the program) it is closed. Records its call.
struct SysG77Session {
    int32_t RecordNo = 1;  // LosRecordNo when shown
    bool ListRequest = false;
};
void LoadSysG77Form();
void ShowSysG77Form();

void RunDrawComparison();
void RunResultAnalysis();
void ExportHtmlResults(int16_t index);

}  // namespace numaris::draws
