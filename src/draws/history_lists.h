#pragma once
// The draw and payout history lists (4017, 4018): their entry headline, the line formats of a
// week's draw and payouts, and the printer-port check. The headline and the draw numbers serve
// other listings too (the Mehrling analysis, the tip header of the result listings).
#include <QString>
#include <array>
#include <cstdint>
#include <span>

#include "draws/result_analysis.h"
#include "runtime/currency.h"
#include "statistics/preferred_ranks.h"

namespace numaris::draws {

struct HistoryListState {
    std::array<int16_t, 8> ColumnWidths{};                   // 1..7: width of each payout column's amount
    std::array<rt::Currency, 8> PayoutsBAmounts{};           // 1..7: payouts B of the week
    std::array<int16_t, 8> SecondRow{};                      // 1..7: the drawn numbers of draw B
    int16_t BlinkFirstLine = 1;                              // first screen line whose jackpot marks wait
    QString WeekHeadline;                                    // the week's headline, for a continued entry
    int16_t ListFirstWeekNumber = 0, ListFirstWeekYear = 0;  // the list's first week on the screen
    bool DrawKnown = false;                                  // the week's draw is known (win expectation)
};
HistoryListState& historyListState();
void resetHistoryListState();

// The listings rate rows by their rank sum in the preferred order under this name too.
using statistics::SumPreferredRanks;

// Older-rule two-draw games list payouts A and B in two rows.
bool twoPayoutRows();

// A highlighted entry headline, starting a new page first when `linesNeeded` lines no longer fit.
// kind 1: the week headline (indexed on the screen); 2: written only on a new page; 3: the headline
// of an extra lottery, on a new page preceded by the week's headline with " (Fortsetzung)".
void PrintReportHeadline(int16_t linesNeeded, const QString& text, int16_t kind, int16_t headLineCount);

// One draw line: lead, draw label, numbers, Zusatzzahl and the extra-lottery part. numbers is
// 1-based (CurrentRow style); draw 1 or 2, negative = draw -draw without the extra-lottery part.
void PrintDrawLine(std::span<const int16_t> numbers, double spiel77Number, double super6Number, int16_t draw);
// Appends the drawn numbers (1-based) to text; the Glücksspirale takes CurrentDrawWeek's numbers.
void FormatDrawNumbers(std::span<const int16_t> numbers, QString& text, int16_t shortFlag);
// "Superzahl: 7" ("Superzahlen: 7,3" for two draws, "Jokerzahl: " for the Glücksspirale).
void GetSuperzahlText(QString& text);

// The payout cells of one row (payouts 1-based in currency units): row 1 = A, 2 = B, 3 = the
// extra lottery. Jackpots (negative amounts) show their absolute value with "*" and are highlighted.
void PrintPayoutLine(std::span<const rt::Currency> payouts, int16_t count, int16_t row);
// The class count and ColumnWidths of the main lottery (main = -1) or the extra lottery (main = 0).
void SetPayoutColumns(int16_t& count, int16_t main);
// Empty payout cells first..last appended to text.
void PadPayoutColumns(int16_t first, int16_t last, QString& text);
// destination(i) = source(i - 1) / 10 for i = 1..count: the record's tenths into currency units.
void CopyPayoutAmounts(std::span<const int32_t> source, std::span<rt::Currency> destination, int16_t count);
// destination(i) = source(i - 1) for i = 1..count: a record's draw into a 1-based row.
void CopyDrawNumbers(std::span<const int16_t> source, std::span<int16_t> destination, int16_t count);

// The lists inside the result analysis run. SetupHistoryList: the period (the draw or payout history,
// else the week file), the title and head lines.
void SetupHistoryList();
// Before the passes: the ticket header hidden, the game form in the title box.
void BeginHistoryListPasses();
// At each screen pass: the head lines (wide payout list), the "Jackpot" mark, the period's last week
// as the current week, the paging.
void BeginHistoryListPass();
// The week LoopIndex: its draw or payouts, headline and lines; a week without data is skipped
// (paging back: LoopIndex moves so that the loop's next week is the one before).
StepEnd HistoryListWeekStep();

// Refuses a list printer on a file port: the notice, then the screen instead (Ok) or the end of the
// run (Abbrechen, ContinueFlag 0).
void CheckOutputPort();

}  // namespace numaris::draws
