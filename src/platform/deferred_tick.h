#pragma once
// A tick as soon as the event loop runs again, for what must not happen inside the event that found it.
#include <functional>
#include <memory>

#include "platform/platform.h"

namespace numaris::platform {

// Fires `tick` once through a 1 ms single shot of the timer factory. The timer is made on first use
// and kept in `timer`; without a timer factory nothing fires.
void startDeferredTick(std::unique_ptr<Timer>& timer, const std::function<void()>& tick);

}  // namespace numaris::platform
