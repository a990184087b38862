#pragma once
// The shell's part of the slots of core/slots.h: the menu rules and the output window's repaint,
// which the game selection and the message windows of the core reach through them, and the output
// services (program end, print job on an error, the title line).

namespace numaris::shell {

void installSlots();

}  // namespace numaris::shell
