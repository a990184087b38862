#pragma once
// The stack of output levels: the main window is the base, each command pushes an output window
// (instances are created when a depth is first reached, hidden and reused afterwards) and pops it at
// its end; a statistics graph pushes the statistics window. The level on top is OutputForm.
#include <QString>
#include <cstdint>

#include "core/output_form.h"
#include "shell/status_line.h"  // HideXplain

namespace numaris::shell {

// Pushes a level; the title comes from CommandTitle. graphicsWindow -1: the statistics window, not
// shown (its caller shows it).
void OpenOutputWindow(const QString& title, int16_t autoRedraw, int16_t graphicsWindow);
// Pops a level. Mode 0 ends the running command as well; mode -1 pops a graphics level and lets the
// command go on.
void CloseOutputWindow(int16_t mode);
// Sizes, places and prepares OutputForm for output.
void SetupOutputWindow();
void HideMainWindowOnFirstLevel();
void SetOutputAutoRedraw(bool flag);
void BindScrollBar();
void ShowOutputTitle(int16_t flag, const QString& text);

// The common size-change handler: mode -1 the main window (skip is its variable), 0 the output and
// graphics windows.
void ResizeOutputWindow(FormControls& form, double& ratioY, double& ratioX, int16_t mode, bool& skip);
void ScaleHeadControls(int16_t mode, double ratioX);
void GetFormScale(const FormControls& form, double& ratioX, double& ratioY);
void MoveOutputForm(int32_t height, int32_t width);
void PlaceAddressBox();

// Makes OutputForm.OutputBox(box) the output device (output_device.h); a box the form lacks leaves
// the device as it is.
void SelectScreenOutput(int16_t box);

// Lets pending window events run once.
void processPendingEvents();

}  // namespace numaris::shell
