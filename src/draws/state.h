#pragma once
// The state of the draws subsystem that other subsystems read: the week buffer, the history files of
// the current game and the week totals.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "draws/draw_masks.h"
#include "draws/draw_week_record.h"
#include "draws/history_records.h"
#include "draws/state_analysis.h"
#include "draws/state_comparison.h"
#include "draws/state_evaluation.h"
#include "draws/state_listings.h"
#include "runtime/currency.h"

namespace numaris::draws {

struct ServiceState : EvaluationState, ListingState {
    DrawWeekRecord CurrentDrawWeek{};
    int32_t CurrentIndex = 0;     // record number of the week being worked on
    bool WeekInWeekFile = false;  // the week lies at or after the week file's base week

    // Draw history (HIS, file 5; the week file, file 1, stands in for Glücksspirale). Indices count
    // from week 0 of HisFirstYear; the record of index i is i + HisRecordOffset.
    QString HisFilePath;
    int16_t HisFileNumber = 0;
    bool HisFileOpen = false, HisFileValid = false;
    int16_t HisFirstWeek = 0, HisFirstYear = 0, HisLastWeek = 0, HisLastYear = 0;
    int32_t HisFirstIndex = 0, HisLastIndex = 0, HisRecordOffset = 0, HisDrawCount = 0;
    QString HisFirstWeekText, HisLastWeekText;
    int32_t HisReadIndex = 0;
    HisRecord CurrentHisRecord{};
    SpiralHisRecord CurrentSpiralHisRecord{};
    HistoryHeader HisHeader{};

    // Payout history (QUO, file 8).
    QString QuoFilePath;
    int16_t QuoFileNumber = 0;
    bool QuoFileOpen = false, QuoFileValid = false;
    int16_t QuoFirstWeek = 0, QuoFirstYear = 0, QuoLastWeek = 0, QuoLastYear = 0;
    int32_t QuoFirstIndex = 0, QuoLastIndex = 0, QuoRecordOffset = 0, QuoCount = 0;
    QString QuoFirstWeekText, QuoLastWeekText;
    int32_t QuoReadIndex = 0;
    QuoRecord CurrentQuoRecord{};
    QuoRecordAB CurrentQuoRecordAB{};
    HistoryHeader QuoHeader{};

    // The caches of the histories (0 = not loaded) and whether an open loads caches and extras.
    int16_t DrawCacheFileNumber = 0, PayoutCacheFileNumber = 0;
    bool DrawCacheOpen = false;
    bool LoadHistoryExtras = true;
    bool ForceCacheRebuild = false;  // the loads rebuild instead of reading the cache files
    QString DrawCachePath, PayoutCachePath;
    // The history records (from record 3 on) that the loaded caches stand for, so that the stamp
    // written with a cache names the history it was made from, not one another copy changed since.
    QByteArray DrawCacheRecords, PayoutCacheRecords;
    // Every draw of the draw history from HisFirstIndex on, DrawnNumberCount codes a draw (draw A,
    // then draw B in a two-draw game); a week without a draw holds codes 0.
    QByteArray DrawHistoryString;
    // The same draws as masks, one per draw of DrawHistoryString, in its order.
    std::vector<DrawMask> DrawMasks;
    // The numbers of the last week of DrawHistoryString, 1..PreviousDrawLength.
    std::vector<int16_t> PreviousDrawNumbers{0};
    int16_t PreviousDrawLength = 0;
    // The payouts of classes 1..7 of every payout week from QuoFirstIndex on (two-draw games: draw A,
    // then draw B), in tenths; element k of the texts is PayoutHistory[k - 1]. PayoutHistoryPos is the
    // number of elements filled.
    std::vector<int32_t> PayoutHistory;
    int32_t PayoutHistoryPos = 0;

    // Flags of the current week beside those of the command state.
    bool LotteryDrawPresent = false;
    bool LotteryNumberEntered = false;  // a drawn Super 6 number was entered for the week
    bool DrawChanged = false;
    bool ChangeDrawConfirmed = false;  // an existing draw of the week was changed
    // The week lies inside the statistics range or is the week right after its end.
    bool PayoutsChanged = false;
    bool LotteryPayoutChanged = false;
    int16_t PayoutClassCount = 7;  // win classes with a payout under the week's rules

    // The extra-lottery numbers of the week (GetLotteryDraw): the kind asked for last (1 Spiel 77,
    // 2 Super 6, 3 and 4 the Superzahl of draw A and B), the drawn and the ticket's number, and the
    // numbers entered earlier in this program run.
    int16_t LotteryKind = 0;
    double DrawnLotteryNumber = 0, TicketLotteryNumber = 0;
    bool Spiel77DrawEntered = false, Super6DrawEntered = false;
    double LastEnteredSpiel77Draw = 0, LastEnteredSuper6Draw = 0;
    int16_t LastEnteredSpiel77Week = 0, LastEnteredSuper6Week = 0;
    bool UnattendedRun = false;  // the draw evaluation runs without asking
    // The Superzahl digit of draw A and B (index 1, 2), -1 when none is recorded, and the payout
    // table of the extra lottery being evaluated (classes 1..7, class 1 the highest) in currency
    // units.
    std::array<int16_t, 3> DrawnSuperzahl{0, -1, -1};
    std::array<rt::Currency, 8> LotteryPayouts{};

    // Totals of the evaluated week, read by the syndicate booking.
    rt::Currency WeekLottoWins{}, WeekSpiel77Wins{}, WeekSuper6Wins{};
    int16_t WeekSpiel77WinCount = 0, WeekSuper6WinCount = 0;
    std::array<int32_t, 12> WinClassCounts{};  // class slots MinWinningHits .. WinClassCount - 1
    int32_t ListedTicketCount = 0;             // tickets listed in the running comparison
    int16_t TableRowsOnPage = 0;
    // The play form saved by SaveGameSelection (draws/game_selection.h).
    int16_t SavedGameType = 0;
    int16_t SavedSystemNumber = 0;
    // The week loop and the comparison loop of the draw comparison commands.
    DrawComparisonState Comparison{};
    // The result-analysis run (4011 to 4025); the stored selection settings survive resets of a run.
    ResultAnalysisState Analysis{};
};
ServiceState& serviceState();
void resetServiceState();

}  // namespace numaris::draws
