#pragma once
// The offscreen application the benchmarks need for fonts and timers, made once per program.
#include <QGuiApplication>
#include <memory>

namespace numaris::bench {

inline void ensureApplication(const char* program = "numaris_bench") {
    static std::unique_ptr<QGuiApplication> app;
    if (QGuiApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[64];
    qstrncpy(name, program, sizeof name);
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace numaris::bench
