/*
 * Fills a missing or empty data folder with its first parameter record. SeedDataFolder asks
 * dataFolderIsFresh, creates the folder and then calls WriteDefaultParameterFile, so once that has
 * succeeded a further call changes nothing.
 */
#include "core/first_start.h"

#include <QDir>
#include <QFile>
#include <cstring>

#include "core/winpar.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"

namespace numaris::core {

bool dataFolderIsFresh() {
    const QDir dir(rt::dataFolder());
    if (!dir.exists()) return true;
    // Hidden and system entries count too, so a folder holding just a hidden file is not seeded.
    return dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty();
}

bool SeedDataFolder(QString* error) {
    if (!dataFolderIsFresh()) return true;
    if (!rt::ensureDataFolder(error)) return false;
    return WriteDefaultParameterFile(error);
}

bool WriteDefaultParameterFile(QString* error) {
    const QString path = rt::dataFolder() + QLatin1Char('/') + QString::fromLatin1(kWinParFileName);
    QFile f(path);
    // NewOnly makes the open fail when the file exists, so present parameters are not overwritten.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    // The shipped record: empty but for the list printer, the always-present PDF printer, so that a
    // first listing can be printed before any printer set-up.
    WinParRecord record;
    std::memset(&record, 0, sizeof record);
    record.ListPrinterWindows = -1;
    rt::putFixedText(record.ListPrinterWindowsName, sizeof record.ListPrinterWindowsName,
                     QStringLiteral("PDF-Datei"));
    const QByteArray bytes = rt::recordToBytes(record);
    // A partly written file is removed, because it would make the folder look used and stop the
    // next start from seeding it.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        if (error) *error = f.errorString();
        f.close();
        f.remove();
        return false;
    }
    return true;
}

}  // namespace numaris::core
