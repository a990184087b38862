// The main of every benchmark program. The offscreen application that the font and timer code
// needs lives through all benchmarks and goes before the program's static objects do. A prompt that
// no script answers is reported by the test platform as a test failure; it fails the run, so that
// a benchmark whose set-up asks something is not timed as if it worked.
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed()) {
        std::fputs("A benchmark met a prompt that no script answered (see above).\n", stderr);
        return 1;
    }
    return 0;
}
