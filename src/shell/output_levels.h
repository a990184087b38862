#pragma once
// The output-window levels of the commands, as far as the command frame needs them: each command
// pushes a level with its title and pops it at its end; back at the main window the command is over.
// The screen output window itself is not built yet: a level is a title on the stack and no window
// is shown.
#include <QString>
#include <cstdint>
#include <functional>

namespace numaris::shell {

void OpenOutputWindow(const QString& title, int16_t autoRedraw, int16_t graphicsWindow);
// Pops the top level; at the main window clears CommandId, CommandGroup and the command-end flags.
void CloseOutputWindow(int16_t mode);
// Makes OutputForm.OutputBox(box) the output device (output_device.h); a box the form lacks leaves
// the device as it is.
void SelectScreenOutput(int16_t box);
// Hides the explanation pop-up.
void HideXplain();

}  // namespace numaris::shell
