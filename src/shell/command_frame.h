#pragma once
// The frame every command runs in: its id from the menu position, title, start time, help context,
// an output level of its own and a freshly reset per-command state; the end closes that level.
#include <QString>
#include <cstdint>
#include <functional>

#include "core/commands.h"
#include "core/slots.h"

namespace numaris::shell {

// id rounded down to its thousand; clears CommandId.
int16_t GetCommandGroup(int16_t id);
// (id mod 1000) - 1: the item index of an id (sub-menu callers subtract their offset).
int16_t GetMenuIndex(int16_t id);

// The prologue of a command for `item` of `menu` at `index`. CommandId may hold a sub-menu offset,
// which is added. windowFlag goes to OpenOutputWindow. Callers test ContinueFlag afterwards.
void BeginMenuCommand(const MenuDef& menu, const MenuItemDef& item, int16_t index, int16_t windowFlag);
// The same by menu name; does nothing for an unknown menu or index.
void BeginMenuCommand(const QString& menuName, int16_t index, int16_t windowFlag = 0);

// The second prologue of commands that work on a game; ContinueFlag tells whether to go on.
void PrepareEvaluation();

// The end of a command: closes the output level BeginMenuCommand opened.
void EndMenuCommand();

// FrameHooks and frameHooks(): core/slots.h.

}  // namespace numaris::shell
