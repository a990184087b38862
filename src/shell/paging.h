#pragma once
// The frame every listing runs in: its two passes (screen first, then the printer), the line and
// page counters, the page break with its printed footer and heading or its screen wait, the head
// lines of a screen page and the placing of its output boxes.
//
// A producer: pass = 0, reset = -1; while pass < 2: BeginListOutput (stop unless ContinueFlag is
// -1); fill HeadLines; loop over the entries, calling CheckNewPage before each block; after a call
// that can wait stop unless ContinueFlag is -1, and when SkipNextEvent is -1 write nothing for the
// entry and go on from LoopIndex + 1; then FinishListOutput.
#include <cstdint>

#include "core/lines.h"

namespace numaris::shell {

void ResetPageCounters();
void BeginListOutput(int16_t& pass, int16_t& reset);
void FinishListOutput(int16_t& pass, int16_t wait);
void CheckNewPage(int16_t& lineNeeded, core::TextLines& heads, int16_t& count, int16_t& withHeads);
// HeadLines(first..last) into the HeadLine box of OutputForm.
void PrintHeadLines(int16_t first = 1, int16_t last = 0);
// Shows the finished screen page and waits (through the interaction seam) until the user pages on.
void ShowOutputWindow();
void OpenOutputPage(double lines, int16_t& highlight, int16_t leftColumn, int16_t& widthChars);

}  // namespace numaris::shell
