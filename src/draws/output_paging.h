#pragma once
// Lines per listing entry and the paging of the result and history listings, shared by every
// listing that pages by entries (result analysis, game and history lists, the number analyses).
#include <cstdint>

namespace numaris::draws {

// TwoPayoutRows, the entry's lines (TicketBlockLines, copied into LinesPerEntry) and PageLineCount
// for the running listing; on the screen the scroll bar's large step follows a changed entry size.
// extraGames: the week has extra-lottery data.
void SetLinesPerTicket(int16_t& extraGames);
// SetLinesPerTicket; then, with ArrowNavigation, the output scroll bar: on the screen set up (shown
// for the analyses other than the win analysis and the lists), on the printer hidden.
void SetOutputPaging(int16_t& extraGames);

}  // namespace numaris::draws
