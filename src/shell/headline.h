#pragma once
// The header area of the output window: its layout and the command's head lines 1..LineCount.
namespace numaris::shell {

// Lays out the header area of the output window again.
void LayoutHeadLine();
// Redraws the head lines 1..LineCount into the header area.
void PrintHeadLines();

}  // namespace numaris::shell
