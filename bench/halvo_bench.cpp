// The Halvo functions: the automatic filtering "4 aus 10" over a master of 1,000,000 rows (read once
// as masks), and the special generation over 6 aus 49. Run by hand:
// build/numaris_bench --benchmark_filter=Halvo
#include <benchmark/benchmark.h>

#include <QDir>
#include <QVariantList>
#include <random>

#include "core/state.h"
#include "generation/number_grid_callers.h"
#include "generation/week_input.h"
#include "runtime/data_paths.h"
#include "shell/command_map.h"
#include "shell/state.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/catalogue_setup.h"
#include "systems/halvo_files.h"
#include "systems/halvo_functions.h"
#include "systems/own_system_editor.h"
#include "systems/patterns.h"
#include "systems/state.h"
#include "systems/system_dirs.h"

using namespace numaris;

namespace {

// Times two Halvo functions through EditOwnSystem, the entry the program itself offers, with a
// scripted test platform in place of a person. Each benchmark first writes its master and value
// files, then queues the dialog answers and makes the call that asks for them. The results are
// read from shared state after the loop, so they describe the last pass.
QByteArray field(QByteArray t) {
    return t.leftJustified(6, ' ');
}

void BM_HalvoAutoFilter4aus10(benchmark::State& st) {
    test::TestPlatform tp;
    test::halvoGame();
    // Random rows of 6, every one holding at least two of the pool 1..10.
    std::mt19937_64 rng(6018);
    const int64_t rows = st.range(0);
    // The master starts with four fields padded to six characters, the last being the row count in
    // hexadecimal: 1,000,000 becomes F4240 and one space. Padding does not shorten, so a count
    // above FFFFFF would need a seventh character and shift the rows behind it.
    QByteArray master = field("NORMAL") + field("NUM49") + field("AUSW00") +
                        field(QByteArray::number(qlonglong(rows), 16).toUpper());
    for (int64_t r = 0; r < rows; ++r) {
        // Bit n stands for number n and bit 0 stays unused. A number drawn again sets no new bit,
        // so the loop below counts different numbers and ends at exactly six.
        uint64_t m = (uint64_t(1) << (1 + rng() % 10)) | (uint64_t(1) << (1 + rng() % 10));
        while (__builtin_popcountll(m) < 6) m |= uint64_t(1) << (1 + rng() % 49);
        // Going up through the bits writes each row in ascending order, one byte per number and
        // six bytes per row.
        for (int n = 1; n <= 49; ++n)
            if (m >> n & 1) master += char(n);
    }
    test::writeDataFile("00-HALVO.DAT", master);
    QByteArray values;
    for (int i = 1; i <= 49; ++i) values += QByteArray::number(i) + "\r\n";
    test::writeDataFile(systems::GetHalvoValueName(), values);
    auto& map = shell::commandMap();
    for (auto _ : st) {
        map.HalvoPoolSize = 10;
        map.HalvoPickSize = 4;
        // The answer must be queued before EditOwnSystem runs, because the dialog is asked for
        // inside that call. Its ten numbers agree with the pool size set above.
        tp.interaction().expectDialog("VorzugsStandardZahlen", [](const platform::Prompt&) {
            platform::Reply r;
            r.accepted = true;
            r.value = QVariantList{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
            return r;
        });
        tp.interaction().expect(platform::PromptKind::Message,
                                [](const platform::Prompt&) { return platform::Reply{}; });
        systems::EditOwnSystem(18);
        benchmark::DoNotOptimize(systems::halvoState().KeptSubSystems);
    }
    tp.interaction().dropPending();
    st.counters["filterings"] = systems::halvoState().Filterings;
    // 210 is 10 over 4, the number of ways to pick 4 from the pool of 10. An item is therefore one
    // row paired with one pick: 210,000,000 for 1,000,000 rows.
    st.SetItemsProcessed(int64_t(st.iterations()) * rows * 210);
}
BENCHMARK(BM_HalvoAutoFilter4aus10)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HalvoSpecialGeneration6aus49(benchmark::State& st) {
    test::TestPlatform tp;
    test::halvoGame();
    // Values around 170 per number: limits 1050..1100 keep a part of the full system.
    QByteArray values;
    // 29 and 41 share no factor, so the values spread over 150 to 190 in mixed order: number 1
    // gets 179, number 2 gets 167 and number 3 gets 155.
    for (int i = 1; i <= 49; ++i) values += QByteArray::number(150 + (i * 29) % 41) + "\r\n";
    values += "1050\r\n1100\r\n";
    test::writeDataFile(systems::GetHalvoValueName(), values);
    test::writeDataFile("00-HALVO.DAT", QByteArray());
    for (auto _ : st) {
        // The work is started from inside the dialog answer, through the session pointer that the
        // prompt carries. The cast throws if the context holds another type. The empty reply that
        // follows does not accept the dialog.
        tp.interaction().expectDialog("VorzugsStandardZahlen", [](const platform::Prompt& p) {
            std::any_cast<generation::OwnSystemGridSession*>(p.context)->generate();
            return platform::Reply{};
        });
        tp.interaction().expectDialog("BlankoScheine", [](const platform::Prompt&) {
            platform::Reply r;
            r.accepted = true;
            return r;
        });
        tp.interaction().expect(platform::PromptKind::Message,
                                [](const platform::Prompt&) { return platform::Reply{}; });
        systems::EditOwnSystem(14);
    }
    tp.interaction().dropPending();
    st.counters["accepted"] = systems::state().HalvoAcceptedRows;
    // The rate covers all 13,983,816 rows of the full system, while the counter above shows how
    // many were accepted.
    st.SetItemsProcessed(int64_t(st.iterations()) * 13983816);
}
BENCHMARK(BM_HalvoSpecialGeneration6aus49)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
