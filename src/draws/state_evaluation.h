#pragma once
// The state of the win evaluation: the class rules of the draw being evaluated, the per-row and
// per-ticket results of one ticket and draw, and the ticket, week and run totals; part of
// draws::ServiceState (draws/state.h). The week fields read by the syndicate booking (WeekLottoWins,
// the extra-lottery wins and win counts) and the ticket's WinClassCounts stay in ServiceState.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "runtime/currency.h"

namespace numaris::draws {

inline constexpr int kMaxTicketRows = 14;     // rows 1..14
inline constexpr int kMaxClassIndex = 12;     // full-system indexes reach WinClassCount + 2
inline constexpr int kWeekClassSlots = 11;    // week and run class counts 0..10
inline constexpr int kLotteryClassSlots = 8;  // extra-lottery classes 1..7
inline constexpr int kMaxRowHitEntries = 8;   // RowHitNumbers hit 1..8

// One copy of the week group (SaveWeekWinTotals, and the run group, which has the same members).
struct WinTotalsGroup {
    bool PayoutsPresent = false;
    bool PayoutsMissing = false;
    rt::Currency MainGameStakes{}, Spiel77Stakes{}, Super6Stakes{};
    rt::Currency LottoWins = rt::Currency::fromInt(-1);
    rt::Currency Spiel77Wins{}, Super6Wins{};
    rt::Currency TicketSpiel77Win{}, TicketSuper6Win{};  // week group only
    bool HasWin = false;                                 // week group only
    std::array<int32_t, kWeekClassSlots> ClassWinCounts{};
    std::array<int16_t, kLotteryClassSlots> Spiel77ClassCounts{}, Super6ClassCounts{};
    int16_t Spiel77WinCount = 0, Super6WinCount = 0;
    int32_t AnalysedCount = 0;
};

struct EvaluationState {
    // ---- class rules of the draw being evaluated (InitWinClassRules, CheckZusatzzahlDraw) ---------
    int16_t ZusatzClassHitsA = 5;
    int16_t ZusatzClassHitsB = 0;
    int16_t ZusatzMarkHits = 5;
    bool ZusatzzahlDrawn = false;
    int16_t DrawSize = 6;  // numbers of a draw that count, for the win classes and the statistics
    int16_t TopClassLevel = 0;
    bool SuperzahlHit = false;
    bool SuperzahlClassReached = false;
    std::array<int16_t, kMaxTicketRows + 1> RowWithZusatzzahl{};  // -1: class raised by the Zusatzzahl
    bool FullSystemClasses = false;
    bool KombiSystemRows = false;
    int16_t KombiRowSize = 0;
    // Run modes read by the class rules that no command sets yet.
    bool FindHistoricalWins = false;
    // EnterTicketSuperzahl is asking for the ticket's Superzahl number.
    bool TicketSuperzahlEntry = false;
    bool PrintWithoutDetails = false;

    // ---- per-row results of one ticket and draw (cleared by EvaluateTicketRows; so is
    // core::state().FilledGames, which marks the winning rows) ------------------------------------
    std::array<int16_t, kMaxTicketRows + 1> RowHits{};
    // The list table's row names the hits of the ticket's first row after its stake.
    bool ShowFirstRowHits = false;
    // [hit 1..8][row 1..14]: drawn numbers in draw order (positions for pattern systems), the
    // Zusatzzahl negative.
    std::array<std::array<int16_t, kMaxTicketRows + 1>, kMaxRowHitEntries + 1> RowHitNumbers{};
    std::array<int16_t, kMaxTicketRows + 1> RowHitCount{};
    std::array<int16_t, 3> BlockBestHits{};  // 1..2

    // ---- per-ticket results for the draw --------------------------------------------------------
    std::array<std::array<int16_t, kMaxTicketRows + 1>, kMaxClassIndex + 1> ClassCountsByRow{};
    int16_t TicketBestHits = 0;
    bool ZusatzzahlFound = false;

    // ---- output of the ticket's result -----------------------------------------------------------
    bool ListTicketResult = false;
    bool CompactTicketOutput = false;
    bool TicketResultShown = false;
    bool LotteryLineShown = false;
    int16_t TicketOutputKind = 0;  // SetTicketOutputMode: 2 = details, 0 = skipped
    bool TicketShowRows = false;
    bool CompactPrintOption = false;  // the print option "compact"
    bool TicketHeadShown = true;      // compact printing: the ticket head is printed

    // ---- ticket values set per draw by the payout calculation and the lottery evaluation ----------
    rt::Currency TicketMainGameStake{}, TicketLottoWin{};
    int16_t Spiel77WinClass = 0, Super6WinClass = 0;
    bool LotteryRedrawResume = false;
    // Draw 1 of a two-draw week, kept for the ticket's summary (SaveDrawOneTotals).
    rt::Currency DrawOneStakes{}, DrawOneWins{};
    bool DrawOneAboveThreshold = false;
    std::array<int32_t, kMaxClassIndex + 1> DrawOneClassCounts{};

    // ---- week and run totals (the week's Lotto, Spiel 77 and Super 6 wins and win counts are in
    // ServiceState) ----------------------------------------------------------------------------------
    bool WeekPayoutsPresent = false;
    bool WeekPayoutsMissing = false;
    // Weeks of a whole-history check whose wins found no payouts (the week's payouts all zero).
    int32_t MissingPayoutWeeks = 0, PaidWinWeeks = 0;
    rt::Currency WeekMainGameStakes{}, WeekSpiel77Stakes{}, WeekSuper6Stakes{};
    rt::Currency TicketSpiel77Win{}, TicketSuper6Win{};
    std::array<int32_t, kWeekClassSlots> WeekClassWinCounts{};
    std::array<int16_t, kLotteryClassSlots> WeekSpiel77ClassCounts{}, WeekSuper6ClassCounts{};
    int32_t AnalysedCount = 0;
    WinTotalsGroup Run{};  // the run group: RunPayoutsPresent .. RunAnalysedCount
    WinTotalsGroup SavedWeekTotals{};
    int32_t EvaluatedTicketCount = 0;  // handed to the printed win overview

    // ---- payout tables ---------------------------------------------------------------------------
    std::array<rt::Currency, 10> ClassPayouts{};       // 1..9
    std::array<int32_t, 2> RememberedLotteryPayout{};  // element 1, tenths
    bool LotteryPayoutRemembered = false;
    bool AskPayouts = false;

    // ---- parsed pattern rows of the current pattern system (position masks, bit p-1 = position p)
    struct PatternMasks {
        const void* source = nullptr;
        qsizetype sourceSize = -1;
        int16_t offset = -1, width = -1, rows = -1;
        std::vector<uint64_t> masks;
    } Patterns;
};

}  // namespace numaris::draws
