/*
 * Answers from the data folder alone whether the current game has its histories, and keeps the
 * answers in two core flags that other code reads without touching the disk.
 */
#include "draws/presence.h"

#include "core/game.h"
#include "core/state.h"
#include "runtime/data_paths.h"

namespace numaris::draws {

namespace {
bool dataFileExists(const char* kind) {
    // An empty path counts as no file.
    const QString path = rt::resolvePath(core::GetDataFileName(QString::fromLatin1(kind)));
    return !path.isEmpty() && rt::fileExists(path);
}
}  // namespace

bool DrawHistoryExists() {
    return dataFileExists("HIS");
}
bool PayoutHistoryExists() {
    return dataFileExists("QUO");
}

void UpdateHistoryPresence() {
    auto& s = core::state();
    s.DrawHistoryAvailable = DrawHistoryExists();
    s.PayoutHistoryAvailable = PayoutHistoryExists();
}

}  // namespace numaris::draws
