#pragma once
// The wait of a screen page in the real program: a local event loop that lets keys, clicks, the
// scroll bar, paints and timers run until one of their handlers ends the wait.
namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::shell::ui {

void registerPageWait(platform::qt::QtInteraction& interaction);

}  // namespace numaris::shell::ui
