// The save of 20,000 small files in 200 ticket folders and one file of 100 MB into a local folder.
// Run by hand: build/numaris_bench --benchmark_filter=Backup
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>

#include "backup/backup_form.h"
#include "core/state.h"
#include "shell/menu_handlers.h"
#include "support/test_platform.h"

using namespace numaris;

namespace {

// Times the save command from the menu call to its return, with the form and the closing message
// answered by a script. The test data folder is filled once, and HighestTicketNumber is set to the
// number of ticket folders made. The form handler enters the target folder and presses OK from
// inside the running command.
void BM_BackupSave20000FilesAnd100MB(benchmark::State& st) {
    test::TestPlatform tp;
    constexpr int kTickets = 200, kPerTicket = 100;
    for (int t = 1; t <= kTickets; ++t)
        for (int f = 0; f < kPerTicket; ++f)
            test::writeFile(QStringLiteral("%1/T%2.DAT").arg(t, 5, 10, QChar('0')).arg(f),
                            QByteArray(300, 'x'));
    {
        // The block ends the life of the QFile, which flushes and closes it before the save reads
        // the folder.
        QFile big(test::dataPath(QStringLiteral("GROSS.DAT")));
        big.open(QIODevice::WriteOnly);
        const QByteArray mb(1 << 20, 'g');
        for (int i = 0; i < 100; ++i) big.write(mb);
    }
    core::state().HighestTicketNumber = kTickets;
    QTemporaryDir target;
    double ms = 0;
    for (auto _ : st) {
        tp.interaction().expectDialog("BackupForm", [&target](const platform::Prompt& p) {
            auto* form = std::any_cast<backup::BackupForm*>(p.context);
            // The target path must be set before okClick. The cast throws if the context holds
            // another type.
            form->pathText = target.path();
            form->okClick();
            return platform::Reply{0, {}, true};
        });
        tp.interaction().expectMessage("HINWEIS", "Dateien wurden gesichert!", 0);
        const auto t0 = std::chrono::steady_clock::now();
        shell::RunMenuItem(QStringLiteral("SaveRestore"), 0);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    st.counters["ms_per_save"] = ms / double(st.iterations());
    st.counters["files"] = double(kTickets * kPerTicket + 1);
}
// Both saves go to the same target folder, so the second one finds the files of the first there.
BENCHMARK(BM_BackupSave20000FilesAnd100MB)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
