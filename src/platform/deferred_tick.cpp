/*
 * Creates the caller's timer once and re-arms it on each call.
 */
#include "platform/deferred_tick.h"

namespace numaris::platform {

void startDeferredTick(std::unique_ptr<Timer>& timer, const std::function<void()>& tick) {
    if (!timer && installed() && get().timers) {
        timer = get().timers->create();
        // Set only at creation; later calls keep this callback, whatever tick they pass.
        timer->onTimeout = tick;
    }
    if (!timer) return;
    timer->singleShot = true;
    timer->setInterval(1);
    timer->start();
}

}  // namespace numaris::platform
