#pragma once
// One lottery slip of the current ticket: the insert prompt, the print job kept open between the
// slips of a run, the marks of the game fields and the system column, then the sections below the
// grid (printing/slip_sections.h).
#include <cstdint>

namespace numaris::printing {

// Prints the current slip. ContinueFlag -1: printed or skipped; 0: stopped or failed.
// SkipNextEvent (core): nothing was printed and the caller may try again (the ticket run then stores
// no lottery number and no games for it); Slip.SlipSkipped: the person skipped the slip.
// RunLengthWeeks and the ticket's game counts are as before afterwards.
void PrintSlip();

// The vertical feed of an offset v in cm, as the top feed or as a correction.
void FeedVerticalOffset(float v, bool topFeed);

}  // namespace numaris::printing
