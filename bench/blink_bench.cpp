// One blink tick of an output window that holds a grid with its hit marks and 5,000 buffered screen
// lines, most of them in boxes out of view. Run by hand: build/numaris_bench --benchmark_filter=Blink
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/state.h"
#include "draws/state.h"
#include "platform/recording_surface.h"
#include "printing/grid_marks.h"
#include "printing/tip_grids.h"
#include "shell/output_levels.h"
#include "shell/reset_all.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "support/test_platform.h"

using namespace numaris;

namespace {

void BM_BlinkTick5000Lines(benchmark::State& st) {
    test::TestPlatform tp;
    core::State& c = core::state();
    auto shown = std::make_shared<platform::RecordingSurface>(9000, 4800);
    auto& boxes = core::state().OutputForm->OutputBox;
    boxes.resize(14);
    for (auto& b : boxes)
        b = shell::PictureBox{std::make_shared<platform::RecordingSurface>(9000, 4800), 0, 0, 9000, 4800};
    for (int i = 2; i <= 10; ++i) boxes[size_t(i)].visible = false;
    boxes[11].surface = shown;
    core::state().HighestLoadedBox = 13;
    shell::SelectScreenOutput(0);
    c.TicketRows.assign(50, {});
    for (int g = 1; g <= 4; ++g)
        for (int i = 1; i <= 6; ++i) c.TicketRows[size_t(i)][size_t(g)] = int16_t(g + 7 * i);
    c.GamesPerTicket = 4;
    const int16_t drawn[] = {0, 8, 15, 22, 29, 36, 43, 2};
    std::copy(std::begin(drawn), std::end(drawn), c.CurrentRow.begin());
    for (int g = 1; g <= 4; ++g) draws::serviceState().RowHits[size_t(g)] = 4;
    core::state().DrawEvaluationMode = true;
    printing::ShowTipsGraphic(-1);
    // Lines of the listing: a page's worth in box 1, the rest in hidden boxes.
    for (int i = 0; i < 5000; ++i) {
        core::state().OutputBoxIndex = int16_t(i < 40 ? 1 : 2 + i % 9);
        shell::AddOutputLine(QStringLiteral("Spiel  1:  3, 9,17,25,33,41"), 0, int16_t((i % 40) * 230), false,
                             c.WinNumberColor);
    }
    core::state().OutputBoxIndex = 11;
    double ms = 0;
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        printing::BlinkHitMarks();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        shown->cls();
        core::state().OutputForm->OutputBox[1].surface->cls();
    }
    st.counters["ms_per_tick"] = ms / double(st.iterations());
}
BENCHMARK(BM_BlinkTick5000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
