/*
 * Builds the German text for a failed data file in the shared MessageLines and, when asked to
 * report, shows it and stops the running operation. The overloads taking a RecordFileError or a
 * RecordFile only unpack path, operation and error number for the one that does the work.
 * SetShippedFileMessage reuses the same text but shows nothing and leaves ContinueFlag alone.
 */
#include "core/catalogue_files.h"

#include <QDir>
#include <QFileInfo>

#include "core/messagebox.h"
#include "core/state.h"
#include "runtime/data_paths.h"

namespace numaris::core {

QString recordFileDisplayName(const QString& path) {
    if (path.isEmpty()) return path;
    const QString folder = QDir::cleanPath(QFileInfo(rt::dataFolder()).absoluteFilePath());
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The added '/' keeps a sibling such as C:/Lotto2 from counting as inside C:/Lotto. With
    // folder C:/Lotto (8 characters), C:/Lotto/sys/a.dat is cut at 9 and gives sys/a.dat.
    if (!folder.isEmpty() && file.startsWith(folder + u'/')) return file.mid(folder.size() + 1);
    return QDir::toNativeSeparators(file);
}

void SetRecordFileMessage(const QString& path, rt::RecordOp op, int number) {
    State& s = state();
    TextLines& l = s.MessageLines;
    l[1] = QStringLiteral("Fehler in der Datei '") + recordFileDisplayName(path) + QStringLiteral("':");
    switch (rt::faultOf(op, number)) {
        case rt::FileFault::DiskFull:
            l[2] = QStringLiteral("Der Datenträger ist voll.");
            break;
        case rt::FileFault::WriteProtected:
            l[2] = QStringLiteral("Die Datei ist schreibgeschützt.");
            break;
        case rt::FileFault::CannotOpen:
            l[2] = QStringLiteral("Die Datei kann nicht geöffnet werden.");
            break;
        case rt::FileFault::ReadFailed:
            l[2] = QStringLiteral("Die Datei kann nicht gelesen werden.");
            break;
        case rt::FileFault::WriteFailed:
            l[2] = QStringLiteral("Die Datei kann nicht geschrieben werden.");
            break;
    }
    l[3] = QString();
    l[4] = op == rt::RecordOp::Read
               ? QStringLiteral("Der Vorgang wird abgebrochen.")
               : QStringLiteral("Der Vorgang wird abgebrochen, die Änderung ist nicht gespeichert.");
    s.LineCount = 4;
}

void ReportRecordFileError(const QString& path, rt::RecordOp op, int number) {
    SetRecordFileMessage(path, op, number);
    ShowMessage(-1, 4, QStringLiteral("FEHLER"), 0, 2, -1);
    State& s = state();
    // Set after the box, so that its answer cannot leave the operation running.
    s.ContinueFlag = 0;
}

void SetShippedFileMessage(const QString& path, int number) {
    SetRecordFileMessage(path, rt::RecordOp::Write, number);
    // Replaces the fourth line just written, so this must follow the call above; LineCount stays
    // 4.
    state().MessageLines[4] = QStringLiteral("Die Datei wird beim nächsten Start angelegt.");
}

void ReportRecordFileError(const rt::RecordFileError& error) {
    ReportRecordFileError(error.path(), error.op(), error.number());
}

void ReportRecordFileError(const rt::RecordFile& f, rt::RecordOp op) {
    // An error number of 0 is replaced by 57, so the cause is never looked up with 0.
    ReportRecordFileError(f.path(), op, f.errorNumber() != 0 ? f.errorNumber() : 57);
}

}  // namespace numaris::core
