#pragma once
// Shortening and rebuilding the ticket store's record files. The new file is written beside the old
// one and moved over it only when every record was copied, so a failed step leaves the old file
// whole.
#include <QString>
#include <cstdint>
#include <functional>

#include "runtime/record_file.h"

namespace numaris::tickets {

// Copies one record between the two files of a rebuild; false when it failed.
bool copyRecord(rt::RecordFile& from, int64_t fromRecord, rt::RecordFile& to, int64_t toRecord);

// Rebuilds the file at `path` (a real path): `copy` fills the new file from the old one (both open
// with `recordLength`). True when the new file replaced the old one.
[[nodiscard]] bool rebuildRecordFile(
    const QString& path, int recordLength,
    const std::function<bool(rt::RecordFile& oldFile, rt::RecordFile& newFile)>& copy);

// "FEHLER": the file `name` could not be rebuilt and stays as it was; ContinueFlag = 0.
void reportRebuildFailure(const QString& name);

}  // namespace numaris::tickets
