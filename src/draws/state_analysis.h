#pragma once
// The state of one result-analysis run (commands 4011 to 4025): its modes, period, counters and
// what the run saved at its start; part of draws::ServiceState. The list branches read and set it
// through their set-ups, week steps and overviews.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "runtime/currency.h"

namespace numaris::draws {

struct ResultAnalysisState {
    bool OwnRun = false;             // own systems are evaluated or listed instead of tickets
    bool ExistingGamesMode = false;  // the ticket run lists the games stored for a week
    bool TypeRangeWinAnalysis = false;
    // The hypothetical run reads its draws from the draw history (file 5), else the week file.
    bool DrawsFromHistory = false;
    // The upper-bound limits run only at the first set-up of a range run.
    bool FirstSetupDone = false;
    // The period of a multi-ticket run narrower than its bounds, as numbers for the overlap test.
    bool PeriodNarrowed = false;
    int32_t PeriodFirstIndex = 0, PeriodLastIndex = 0;
    int32_t RangeListedCount = 0;     // weeks listed over all game types of a range run
    int32_t ScreenAnalysedCount = 0;  // the screen pass's count for the printer pass of a win analysis
    bool SliderJumped = false;        // the scroll bar moved the list position: totals not valid
    bool BackwardNavigation = false;  // the user pages back in the output window
    bool SomethingListed = false;     // a week passed its data test in this run
    bool LoopReached = false;
    bool FirstPassOfType = false;
    bool PrinterSkippedWeeks = false;  // the printer pass of a shown win analysis took its count
    int16_t Pass = 0;
    int32_t WeekCount = 0;        // weeks analysed in the pass
    int16_t DialogLineCount = 0;  // the head-line count after the dialogs
    QStringList ScreenOverview;   // the screen pass's overview lines, for the printer pass
    QString ListTitle;            // the title head line 1 begins with
    int16_t ExtraFlags = 0;       // the extra lotteries played, Or SuperzahlActive
    // Set once the win list of the pass went to its print job: the first week's list line opens it.
    int16_t ListFlag = 0;
    int32_t ProgressStep = 0;
    bool ProgressShown = false;
    bool WinNoticeShown = false;
    // The win analysis of rows in memory counts its classes with the row masks over the history in
    // memory; off, it runs the comparison week by week (the two give the same totals).
    bool MaskEvaluation = true;
    QString SystemHeadLine;  // head line 2 of an own-system analysis
    // The ticket folder the run takes back at its end is the shell's SavedTicketFolder.
    QString SavedTicketNumberText;
    double StartSeconds = 0;
    int32_t NextTicketLine = 0, TypeEndLine = 0;
    rt::Currency RunMainGameStakes{};  // the ticket's stake is the generation's TicketTotalStake
    // Reuse of a selection analysis repeated from the number grid; the number grid clears it.
    bool ReuseAnalysisSettings = false;
    QString StoredPeriodFromText, StoredPeriodToText;
    int32_t StoredLowerBound = 0, StoredUpperBound = 0, StoredFirstIndex = 0, StoredLastIndex = 0;
    int32_t StoredThreshold = 0;
};

}  // namespace numaris::draws
