#pragma once
// A ticket's block in a listing: its place on the page, its games as slip grids or text rows with
// the hit panel, the extra head lines of a printed result block and the question under the head
// that waits while the user pages the listing.
#include <cstdint>

namespace numaris::generation {

// Draws the current ticket's games (TicketRows, GamesPerTicket games) as its block: the page break
// before it (lineCount is the head-line count handed to the page check), the slip grids through the
// printing layer's ShowTipsGraphic in the graphic view (with the hit panel in a draw evaluation),
// the text rows through ShowTipsNumeric otherwise and below the grids of a system or of the linear
// layout. Sets FirstShownBox, LastShownBox and BlockOutputDone; the arrow navigation is off meanwhile.
void OutputTicketBlock(int16_t& lineCount);

// Whether the extra head lines of a printed result block are due (extraHead -1): printer output with
// only winning games listed and no ticket above the threshold listed yet, or a win analysis over
// several tickets and all game types. Then, unless a page was just begun (outside a win analysis),
// ExtraLineCount is 4 in the win analysis, else 3, and `count` grows by it; otherwise 0.
void GetExtraLines(int16_t& extraHead, int16_t& count);

// The prepared question (MessageLines 1..lineCount) below the head, titled CommandTitle at
// `position`, with Ja/Nein/Abbrechen, not modal: the listing's page wait runs until it is answered,
// so that the user can page through the listing meanwhile. The answer is in AnswerFlag (Abbrechen
// clears ContinueFlag); RedrawMode tells that the page was drawn again before an answer came.
void ShowResultMessage(int16_t position, int16_t lineCount);

}  // namespace numaris::generation
