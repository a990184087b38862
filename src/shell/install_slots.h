#pragma once
// The shell's part of the slots of core/slots.h: the menu rules, the main caption and the output
// window's repaint, which the game selection and the message windows of the core reach through them,
// and the output services.

namespace numaris::shell {

void installSlots();
// The output services of core/slots.h (program end, print job on an error, the pop-up); the reset runs it
// too, as every run needs them.
void installOutputServices();

}  // namespace numaris::shell
