#pragma once
// The one message of a data file that could not be opened, read or written, written as catalogue.h
// describes. Every such failure of the user's data files is told with it.
#include <QString>

#include "runtime/record_file.h"

namespace numaris::core {

// The file as the user is told of it: relative to the data folder when inside it, else the path.
QString recordFileDisplayName(const QString& path);
// Four lines: "Fehler in der Datei '<name>':", the cause (disk full, write-protected, cannot be
// opened, read or written), an empty line and that the operation stops (after a write: unsaved).
// Writes LineCount.
void SetRecordFileMessage(const QString& path, rt::RecordOp op, int number);
// Shows them as "FEHLER" (Ok, modal) and stops the running operation (ContinueFlag 0).
void ReportRecordFileError(const QString& path, rt::RecordOp op, int number);
void ReportRecordFileError(const rt::RecordFileError& error);
// The same for f's last failed operation.
void ReportRecordFileError(const rt::RecordFile& f, rt::RecordOp op);
// At the start: a shipped file could not be made. The record-file message's four lines with the
// last one "Die Datei wird beim nächsten Start angelegt."; writes LineCount.
void SetShippedFileMessage(const QString& path, int number);

}  // namespace numaris::core
