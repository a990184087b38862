#pragma once
// The state of tip generation and entry that other subsystems read: the week buffer of the current
// ticket, the results of the week dialog and the run's flags.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "core/progress_text.h"
#include "generation/ticket_week_record.h"
#include "runtime/currency.h"

namespace numaris::generation {

struct LotteryNumbers {
    float Factor1 = 0, Factor2 = 0, Factor3 = 0;
    int16_t FactorsMarker = 0, ThirdMarker = 0;
};

// The working state of the tip generation, kept between calls so that a caller passing a negative
// correction count reuses the pool of the call before (the pool itself is core's NumberPool).
struct GenerationState {
    int16_t PoolCount = 0;       // numbers in NumberPool(1..PoolCount)
    bool InteractiveRun = true;  // not a filter back-test
    int16_t NeededNumbers = 0;   // RowWidth x 1.5, halves to even
    int32_t Attempts = 0;        // rejected rows and numbers since the last reset
    bool QualitativeFiltersActive = false;
    // The slip test print generates without any filter.
    bool TestPrintActive = false;
    // The historical test of rows: the row tested was drawn before (reject it), the rows rejected
    // in this run of generations, the hits of the current game and whether they are counted, and
    // "&Ohne Rückfrage weiter", which holds until the program ends.
    bool RowFoundInHistory = false;
    int64_t DrawnRowRejections = 0;
    int32_t DrawnRowRetries = 0;
    bool CountDrawnRowRetries = true;
    bool IgnoreDrawnRowLimit = false;
    int32_t CorrectionCount = 0;
    QString HistoryProgressText;
    // The stake and win of the ticket in the draw just tested, in cents; the result analysis also
    // clears the stake at the first pass of each game type.
    rt::Currency TicketTotalStake{}, TicketTotalWin{};
};

class WeekInputController;
class NumberGridController;

struct ServiceState {
    bool WeekInputLoaded = false;
    // The draw-week dialog: loaded once, kept between uses.
    std::shared_ptr<WeekInputController> WeekInputForm;
    // The ticket range the person last confirmed in a dialog that asks for one (0: none yet); the
    // next dialog offers it again while it fits the tickets there are.
    int32_t KeptFirstTicket = 0, KeptLastTicket = 0;
    GenerationState Generation{};
    // Generation and combination analysis leave out rows already drawn.
    bool ExcludeDrawnRows = false;
    // The buffer of the current ticket-week record.
    TicketWeekRecord CurrentTicketWeek{};
    // The five lottery fields of CurrentTicketWeek that a run writes into each of its weeks.
    LotteryNumbers SavedLotteryNumbers{};
    // Results of the week dialog.
    int32_t TicketWeekIndex = 0;
    bool StoreGeneratedGames = false;  // a blank-slip run stores the games it generated
    int32_t WeekLowerBound = 0, WeekUpperBound = 0;
    bool NoWeekLowerBound = false;             // no lower bound: the week file has no start week yet
    std::array<int16_t, 5> MemberGameForms{};  // 1..4
    std::array<std::array<int16_t, 5>, 5> MemberGameTypes{};  // [type 1..4][form 1..4]
    int32_t LoopIndex = 0;
    // Options of the week dialog: enter the standard games anew, store the games entered.
    bool EnterNewStandardGames = false;
    bool StoreStandardGames = false;
    bool TakeStoredStandardGames = false;
    // The historical win search asks its test period again ("Prüf-&Zeitraum ändern").
    bool ChangeTestPeriod = false;
    // The editing of standard games (command 2009) rather than of preferred numbers (2011).
    bool StandardGamesEditing = false;
    // The number grid VorzugsStandardZahlen: loaded, how many standard games it may take, and its
    // request to show it again for another ticket.
    bool NumberGridLoaded = false;
    std::shared_ptr<NumberGridController> NumberGridForm;
    int16_t NumberGridGameLimit = 0;
    bool DialogRestartRequest = false;
    // The week dialog's display choice "Graphisch" (GraphModeOption(0)); its frame is offered only
    // where the command shows statistics as a graph or grid.
    bool GraphModeOption0 = false;
    // The grid's progress box (generation progress of the own-system modes).
    core::ProgressBox GridProgressBox;
    // Games the equal-numbers filter rejected since the last filter preparation.
    uint32_t EqualNumbersRejections = 0;
    // Run-dialog choices read by the filter reports: the correction report after every tested week,
    // the preferred numbers computed anew for every week.
    bool ShowFilterReport = false;
    bool RecalcPreferredWeekly = false;
    // The period dialog's runs field gives the games per ticket (the back-test).
    bool RunsFieldIsGames = false;
    // The progress box: shown now; the arrow and status boxes were arranged for it once.
    bool ProgressPanelShown = false;
    bool StatusPanelsChanged = false;
    // The recommended Superzahl was shown in this run.
    bool SuperzahlHintShown = false;
    // -1: the next switch to a ticket's stored system checks it even when its number is the one
    // saved; the switch clears it.
    int16_t ForceSystemCheck = 0;
    // The ticket block: the extra head lines of a printed result block (3, 4 in a win analysis, 0
    // none), the output boxes of the last block drawn and that a block was drawn.
    int16_t ExtraLineCount = 0;
    int16_t FirstShownBox = 0, LastShownBox = 0;
    bool BlockOutputDone = false;
};
ServiceState& serviceState();
void resetServiceState();

}  // namespace numaris::generation
