// The catalogue search over a folder of 2,000 own system files, each header opened. Run by hand:
// build/numaris_bench --benchmark_filter=Catalogue
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/state.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/catalogue.h"
#include "systems/state.h"

using namespace numaris;

namespace {

// Times the catalogue search over one folder of system files that differ only in name. The folder
// is entered in the directory list and as the ticket folder, and the search reads both its scope
// and its extensions from the shared states. It reports its result through last, an index and not
// a count.
void BM_CatalogueSearch2000OwnFiles(benchmark::State& st) {
    test::TestPlatform tp;
    test::enterSystemGame(1, 1, 1);
    auto& c = core::state();
    c.SystemDirList[0] = "00001\\";
    c.SystemDirList[1] = QString();
    c.SystemDirCount = 1;
    c.TicketFolder = "00001\\";
    const QByteArray file = test::textSystem("NORMAL", "NUM49", "AUSW00", "10", 6, 10);
    // The names run from 00-00000.DAT to 00-01999.DAT, and their extension is among the
    // SearchExtensions below.
    for (int i = 0; i < 2000; ++i) test::writeDataFile(QString("00-%1.DAT").arg(i, 5, 10, QChar('0')), file);
    auto& y = systems::state();
    y.SearchExtensions = {".DAT", ".SPF", ".PL*"};
    y.AllSelectionCounts = true;
    // An empty function in place of a dialog, so a notice can be called without stopping the
    // search.
    y.ShowDialogNotice = [](const QString&) {};
    double ms = 0;
    int32_t last = -1;
    for (auto _ : st) {
        QString dir;
        const auto t0 = std::chrono::steady_clock::now();
        systems::SearchSystemCatalogue(dir, last, true, "*.*", "*.?*");
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(last);
    }
    st.counters["ms_per_search"] = ms / double(st.iterations());
    // Index to count: 1999 would mean 2,000 systems, and the starting value -1 means 0.
    st.counters["systems"] = double(last + 1);
}
BENCHMARK(BM_CatalogueSearch2000OwnFiles)->Unit(benchmark::kMillisecond);

}  // namespace
