/*
 * Rewrites a record file through a temporary file: the caller's copy step moves records with
 * copyRecord(), and its result decides whether the old file is replaced.
 */
#include "tickets/rebuild.h"

#include <vector>

#include "core/messagebox.h"
#include "core/slots.h"
#include "core/state.h"
#include "runtime/data_paths.h"

namespace numaris::tickets {

// The hook can make a chosen target record fail before anything is read. The buffer has the
// source's record length, so both files must share it.
bool copyRecord(rt::RecordFile& from, int64_t fromRecord, rt::RecordFile& to, int64_t toRecord) {
    const auto& fails = rebuildHooks().CopyStepFails;
    if (fails && fails(toRecord)) return false;
    std::vector<char> buffer(static_cast<size_t>(from.recordLength()));
    return from.get(fromRecord, buffer.data()) && to.put(toRecord, buffer.data());
}

bool rebuildRecordFile(const QString& path, int recordLength,
                       const std::function<bool(rt::RecordFile& oldFile, rt::RecordFile& newFile)>& copy) {
    if (path.isEmpty()) return false;
    return rt::rebuildFile(path, [&](const QString& tempPath) {
        rt::RecordFile oldFile;
        rt::RecordFile newFile;
        if (!oldFile.open(path, recordLength, true) || !newFile.open(tempPath, recordLength)) return false;
        // Flushing belongs to success: records that could not be written out must not replace the
        // old file.
        return copy(oldFile, newFile) && newFile.flush();
    });
}

void reportRebuildFailure(const QString& name) {
    auto& c = core::state();
    c.MessageLines[1] =
        QStringLiteral("Die Datei '") + name + QStringLiteral("' konnte nicht neu geschrieben werden!");
    c.MessageLines[2] = QStringLiteral("Die bisherige Datei bleibt unverändert erhalten.");
    core::ShowMessage(-1, 2, QStringLiteral("FEHLER"), -1, 2, -1);
    // Set after the message, whose own answer comes back in this flag.
    c.ContinueFlag = 0;
}

}  // namespace numaris::tickets
