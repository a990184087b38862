#pragma once
// The event handlers of the screen output window (an instance of the output-window class): what
// its Qt window hands to the logic. Each works on the instance it is given and the shared state.
#include <cstdint>

#include "core/output_form.h"

namespace numaris::shell {

// VB key codes the handlers test.
namespace key_code {
constexpr int16_t Return = 13;
constexpr int16_t Ctrl = 17;
constexpr int16_t Escape = 27;
constexpr int16_t Help = 47;
constexpr int16_t NumLock = 144;
}  // namespace key_code

void OutputWindow_Load(FormControls& form);
void OutputWindow_Activate(FormControls& form);
// The window got a new size (twips); skipped while controls are updated.
void OutputWindow_Resize(FormControls& form, int32_t width, int32_t height);
void OutputWindow_Unload(FormControls& form);
void OutputWindow_Paint(FormControls& form);
void OutputWindow_KeyDown(FormControls& form, int16_t keyCode, int16_t shift);
void OutputWindow_KeyUp(FormControls& form, int16_t keyCode);
void OutputWindow_MouseMove(FormControls& form);
// The pointer over the pop-up box or the old status area.
void XPlain_MouseMove(FormControls& form);

void Arrow_Click(FormControls& form, int16_t index);
void Arrow_GotFocus(FormControls& form, int16_t index);
void Arrow_KeyDown(FormControls& form, int16_t index, int16_t keyCode);
void Arrow_KeyUp(FormControls& form, int16_t index, int16_t keyCode);
void Arrow_MouseDown(FormControls& form, int16_t index, int16_t shift);
void Arrow_MouseMove(FormControls& form, int16_t index, double x);

// Positions in twips within the box.
void OutputBox_Paint(FormControls& form, int16_t index);
void OutputBox_KeyDown(FormControls& form, int16_t index, int16_t keyCode);
void OutputBox_MouseDown(FormControls& form, int16_t index, double x, double y);
void OutputBox_MouseUp(FormControls& form, int16_t index);
void OutputBox_MouseMove(FormControls& form, int16_t index);
void OutputBox_Click(FormControls& form, int16_t index);
void OutputBox_DblClick(FormControls& form, int16_t index);

void ScrollBar_Change(FormControls& form);
void ScrollBar_Scroll(FormControls& form);
void ScrollBar32_Click(FormControls& form);
void ScrollBar32_MouseUp(FormControls& form);

}  // namespace numaris::shell
