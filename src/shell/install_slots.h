#pragma once
// The shell's part of the slots of core/slots.h: the menu rules, the main caption and the output
// window's repaint, which the game selection and the message windows of the core reach through them.

namespace numaris::shell {

void installSlots();

}  // namespace numaris::shell
