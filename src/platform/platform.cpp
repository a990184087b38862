#include "platform/platform.h"

#include <cassert>

namespace numaris::platform {

namespace {
Platform* g_platform = nullptr;
}

Platform& get() {
    assert(g_platform && "platform::install() was not called");
    return *g_platform;
}

void install(Platform* p) { g_platform = p; }

bool installed() { return g_platform != nullptr; }

bool Ports::isPortName(const QString& name) {
    const QString n = name.trimmed().toUpper();
    return n == QLatin1String("LPT1") || n == QLatin1String("LPT2") || n == QLatin1String("LPT3");
}

}  // namespace numaris::platform
