#pragma once
// The state of tip generation and entry that other subsystems read: the week buffer of the current
// ticket, the results of the week dialog and the run's flags.
#include <array>
#include <cstdint>
#include <memory>

#include "core/progress_text.h"
#include "generation/ticket_week_record.h"

namespace numaris::generation {

struct LotteryNumbers {
    float Factor1 = 0, Factor2 = 0, Factor3 = 0;
    int16_t FactorsMarker = 0, ThirdMarker = 0;
};

class WeekInputController;

struct ServiceState {
    bool WeekInputLoaded = false;
    // The draw-week dialog: loaded once, kept between uses.
    std::shared_ptr<WeekInputController> WeekInputForm;
    // Generation and combination analysis leave out rows already drawn.
    bool ExcludeDrawnRows = false;
    // The buffer of the current ticket-week record.
    TicketWeekRecord CurrentTicketWeek{};
    // The five lottery fields of CurrentTicketWeek that a run writes into each of its weeks.
    LotteryNumbers SavedLotteryNumbers{};
    // Results of the week dialog.
    int32_t TicketWeekIndex = 0;
    int16_t RunLengthWeeks = 1;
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
};
ServiceState& serviceState();
void resetServiceState();

}  // namespace numaris::generation
