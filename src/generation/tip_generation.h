#pragma once
// The tip generation engine: fills the games of the current ticket (TicketRows, GamesPerTicket games
// of NumbersPerTip numbers) with random rows drawn from all numbers or from a restricted pool, under
// the quantitative and qualitative filters, the statistics weighting and the test against the draws
// of the history. Its working state is serviceState().Generation; the pool is core's NumberPool.
#include <cstdint>
#include <span>

namespace numaris::generation {

// Generates the ticket's games. A negative `corrections` means the pool and the filters are set up
// already (a caller generating several tickets passes the set-up once); otherwise it counts the
// corrections this call makes. useStatistics allows the statistics rows and the weighted drawing.
// ContinueFlag 0 afterwards: stopped, the rows stored so far stay.
void GenerateTipRows(int32_t& corrections, int16_t useStatistics);

// Adds 1 to counts(n) for each number n drawn in the last `weeks` weeks before the current week (two
// draws a week for two-draw games); the Zusatzzahl only withZusatz. Too little history: ContinueFlag
// 0 and nothing counted.
void CountRecentDraws(std::span<int16_t> counts, bool withZusatz, int32_t weeks);

// The position in DrawHistoryString of the last code of the last draw before the current week; 0
// when fewer than 10 draws (20 for two-draw games) come before it.
int32_t GetHistoryPosition();

// Builds the number pool from the preferred numbers or the quantitative filters: NumberPool(1..
// PoolCount) ascending, PoolRestricted. Leaves CurrentRow alone.
void BuildNumberPool();

// A pool position 1..count drawn uniformly from the platform's random generator.
int RandomPoolPosition(int count);

// RowWidth x 1.5, halves to even.
int16_t NeededNumbersFor(int16_t rowWidth);

}  // namespace numaris::generation
