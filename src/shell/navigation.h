#pragma once
// Moving through a listing while its screen page waits: keys, arrow buttons, the output scroll bar,
// clicks and double clicks on the lines. Only the shown page exists, so paging repositions the
// producer: LoopIndex is set, SkipNextEvent tells it to skip the entry it stands at, and the wait
// ends. In selection lists Up and Down move a highlighted line within the page instead.
#include <cstdint>

namespace numaris::shell {

// Key codes of the navigation (Windows virtual keys, plus the two year keys of the system's own).
namespace nav_key {
constexpr int16_t Return = 13;
constexpr int16_t Shift = 16;
constexpr int16_t Ctrl = 17;
constexpr int16_t Alt = 18;
constexpr int16_t Escape = 27;
constexpr int16_t PageUp = 33;
constexpr int16_t PageDown = 34;
constexpr int16_t End = 35;
constexpr int16_t Home = 36;
constexpr int16_t Up = 38;
constexpr int16_t Down = 40;
constexpr int16_t YearForward = 170;
constexpr int16_t YearBack = 187;
}  // namespace nav_key

// Keys of the output window (and those ScrollOutputToKey makes); shift is the VB shift value.
void HandleOutputKey(int16_t keyCode, int16_t shift);
void OnOutputKey(int16_t key, bool endWait);
void NavigateOutput(int16_t key, bool& endWait);
// An arrow button got the focus: a keyboard move between the buttons becomes Up or Down. mouseDown
// (the button got the mouse button) is cleared.
void ScrollOutputToKey(int16_t index, bool& mouseDown);
// The list position of the selected entry; 0 when the page index is empty.
int32_t GetSelectedListPosition();
void HighlightOutputLine(int16_t& newIndex, int16_t& oldIndex);
void MarkOutputLine(int16_t index, bool on);
// A click / double click in output box `index` during a wait (the y of the mouse-down in MouseX).
void OutputBoxClick(int16_t index);
void OutputBoxDblClick(int16_t index);

// The output scroll bar (the slider ScrollBar32 of OutputForm, its values in shell::state()).
void SetupOutputScrollBar(int16_t show);
void UpdateOutputScrollBar();
void ScrollBarTracking();
void ScrollBarChanged();

}  // namespace numaris::shell
