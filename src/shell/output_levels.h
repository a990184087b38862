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

// What the main window shows of these (installed by the window; empty hooks are skipped).
struct OutputHooks {
    std::function<void(const QString&)> SetCaption;  // caption of the output form
    std::function<void()> HideXplain;
    std::function<void(bool)> SetBusyCursor;  // hourglass on / off
};
OutputHooks& outputHooks();

}  // namespace numaris::shell
