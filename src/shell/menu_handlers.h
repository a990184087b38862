#pragma once
// The handlers of the main window's menus, reduced to what the command frame needs until the full
// command map is built: each item runs through the frame to the worker the command map names.
#include <QString>
#include <cstdint>

namespace numaris::shell {

// Opening a top-level menu of the menu bar (Index 0 = "Spiel&form").
void TopLevel_Click(int16_t index);
// A click on item `index` of the menu `menuName` (the names of commands.h).
void RunMenuItem(const QString& menuName, int16_t index);
// Runs a command by its id as the tool bar does (group from GetCommandGroup, index from GetMenuIndex);
// ctrlShift is the click's modifier value for the settings commands. An id that no item runs beeps
// and runs nothing; returns whether something ran.
bool RunCommandById(int16_t id, int16_t ctrlShift = 0);
// The settings commands; ctrlShift picks the page of the system parameters.
void DoSetSysParams(int16_t index, int16_t ctrlShift);

}  // namespace numaris::shell
