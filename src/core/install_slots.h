#pragma once
// The core's part of the slots of core/slots.h: the calendar, limits, titles and game menus that the
// command frame and the game selection reach through them.

namespace numaris::core {

void installSlots();

}  // namespace numaris::core
