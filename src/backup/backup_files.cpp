/*
 * Selects the files for a backup, recognises the names that belong to one, and reads and writes
 * the text that numbers its disks. SelectBackupFiles goes through the source folder by masks and
 * then through the numbered ticket folders, asking the manifest only when just the changed files
 * are wanted. The manifest maps each relative path to a size and a time and is kept in the
 * settings. Recording a file alters only the manifest in memory, so save must follow for the entry
 * to last.
 */
#include "backup/backup_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "core/utilities.h"
#include "platform/platform.h"
#include "platform/setting_keys.h"
#include "printing/printer_types.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/vb.h"

namespace numaris::backup {

namespace {

// Both the selection in the source folder and isBackupSetFile use this list, so a new mask changes
// what is saved and what is recognised.
const char* const kMasks[] = {"*.DAT", "*.CNF", "*.PLH", "*.?_?",   "*.AUS",   "*.EUR",
                              "*.G??", "*.POL", "*.SWI", "GAR_*.*", "STAT_*.*"};
const QString kManifestKey = QStringLiteral("Backup/Manifest");
const QString kManifestHead = QStringLiteral("NUMARIS-MANIFEST 1");
// Bounds the read, so that a huge file bearing the disk information name is not loaded whole.
constexpr qint64 kDiskInfoReadLimit = 64 * 1024;

// A regular file that is no link.
bool plainFile(const QFileInfo& fi) {
    return fi.isFile() && !fi.isSymLink();
}

}  // namespace

DiskInfo ParseDiskInfo(const QByteArray& bytes) {
    DiskInfo info;
    QString text = rt::fromCp1252(bytes);
    text.remove(QLatin1Char('\r'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // value() gives an empty string for a line that is not there, so short or empty input needs no
    // check of its own.
    info.BackupTime = lines.value(0);
    const double n = rt::Val(lines.value(1));
    // The range is tested before the cast so that the number fits. 0 stands for a missing or
    // unusable disk number.
    info.DiskNumber = n >= 1 && n < 1e6 ? static_cast<int32_t>(n) : 0;
    // The text of FormatDiskInfo ends in a line break, which leaves an empty third line and means
    // no further disk. With DiskInfoContinuation appended, that third line has text and the flag
    // becomes true.
    info.Continues = lines.size() > 2 && !lines.at(2).trimmed().isEmpty();
    return info;
}

std::optional<DiskInfo> ReadDiskInfo(const QString& folder) {
    for (const QString& name : rt::listFiles(folder, kDiskInfoName)) {
        const QFileInfo fi(QDir(folder).filePath(name));
        // Links and folders are passed over, but the first plain file decides: if it cannot be
        // opened, the search ends without a result.
        if (!plainFile(fi)) continue;
        QFile f(fi.filePath());
        if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
        return ParseDiskInfo(f.read(kDiskInfoReadLimit));
    }
    return std::nullopt;
}

QByteArray FormatDiskInfo(const QString& backupTime, int32_t diskNumber) {
    return rt::toCp1252(backupTime + QStringLiteral("\r\n") + QString::number(diskNumber) +
                        QStringLiteral(". Datenträger\r\n"));
}

QByteArray DiskInfoContinuation(int32_t nextNumber) {
    return rt::toCp1252(QStringLiteral("Weiter mit") + rt::Str(nextNumber) + QStringLiteral("\r\n"));
}

bool isTicketFolderName(const QString& name) {
    // 00000 is no ticket folder, since ticket 0 stands for the source folder itself in
    // SelectedFile.
    if (name.size() != 5 || name == QLatin1String("00000")) return false;
    for (const QChar ch : name)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
    return true;
}

// Keeps out the names the backup uses for itself, in any letter case, as well as names that are
// not plain.
bool isTransferableName(const QString& name) {
    return rt::isPlainName(name) && name.compare(kDiskInfoName, Qt::CaseInsensitive) != 0 &&
           name.compare(kStagingName, Qt::CaseInsensitive) != 0 &&
           !name.endsWith(kPartSuffix, Qt::CaseInsensitive);
}

bool isBackupSetFile(const QString& name) {
    if (name.compare(kDiskInfoName, Qt::CaseInsensitive) == 0) return true;
    for (const char* mask : kMasks)
        if (rt::wildcardMatch(QString::fromLatin1(mask), name)) return true;
    return false;
}

QString SelectedFile::relativePath() const {
    // Ticket 12 with A.DAT gives 00012/A.DAT, while ticket 0 gives the bare name.
    return ticket == 0 ? name : core::ZeroPad(QString::number(ticket), 5) + QLatin1Char('/') + name;
}

QString Manifest::serialise(const QHash<QString, QPair<int64_t, qint64>>& entries) {
    QStringList keys = entries.keys();
    // A hash has no fixed order, so sorting makes equal entries give equal text.
    keys.sort();
    QString text = kManifestHead + QLatin1Char('\n');
    for (const QString& k : keys) {
        const auto& e = entries.value(k);
        text += k + QLatin1Char('\t') + QString::number(e.first) + QLatin1Char('\t') +
                QString::number(e.second) + QLatin1Char('\n');
    }
    return text;
}

// One malformed line discards all entries, not just its own. With an empty manifest isChanged
// reports every file as changed, so damaged text leads to more files being taken, not fewer. A
// heading alone is valid and means no entries.
QHash<QString, QPair<int64_t, qint64>> Manifest::parse(const QString& text, bool* ok) {
    QHash<QString, QPair<int64_t, qint64>> entries;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    bool good = !lines.isEmpty() && lines.first() == kManifestHead;
    for (int i = 1; good && i < lines.size(); ++i) {
        const QStringList parts = lines.at(i).split(QLatin1Char('\t'));
        bool sizeOk = false, timeOk = false;
        if (parts.size() != 3 || parts.at(0).isEmpty()) {
            good = false;
            break;
        }
        const int64_t size = parts.at(1).toLongLong(&sizeOk);
        const qint64 time = parts.at(2).toLongLong(&timeOk);
        if (!sizeOk || !timeOk || size < 0) {
            good = false;
            break;
        }
        entries.insert(parts.at(0), {size, time});
    }
    if (!good) entries.clear();
    if (ok) *ok = good;
    return entries;
}

Manifest Manifest::load() {
    Manifest m;
    if (const platform::Settings* s = platform::get().settings)
        m.entries_ = parse(s->value(kManifestKey).toString());
    return m;
}

void Manifest::save() const {
    if (platform::Settings* s = platform::get().settings) s->setValue(kManifestKey, serialise(entries_));
}

bool Manifest::isChanged(const SelectedFile& file) const {
    const auto it = entries_.constFind(file.relativePath().toUpper());
    // Any difference counts, so a file replaced by an older one is also taken.
    return it == entries_.constEnd() || it->first != file.size || it->second != file.modified;
}

void Manifest::record(const SelectedFile& file) {
    entries_.insert(file.relativePath().toUpper(), {file.size, file.modified});
}

QList<SelectedFile> SelectBackupFiles(const QString& source, int32_t highestTicket, bool changedOnly,
                                      const Manifest& manifest) {
    QList<SelectedFile> out;
    // The folder and mask passes share these tests, so links and reserved names are dropped in
    // both. The time is kept in milliseconds, the form the manifest compares.
    const auto take = [&](const QString& folder, const QString& name, int32_t ticket) {
        const QFileInfo fi(QDir(folder).filePath(name));
        if (!plainFile(fi) || !isTransferableName(name)) return;
        SelectedFile f{name, ticket, fi.size(), fi.lastModified().toMSecsSinceEpoch()};
        if (changedOnly && !manifest.isChanged(f)) return;
        out << f;
    };
    QSet<QString> taken;
    for (const char* mask : kMasks) {
        for (const QString& name : rt::listFiles(source, QString::fromLatin1(mask))) {
            // A name can fit several masks, as STAT_1.DAT fits both *.DAT and STAT_*.*, and would
            // otherwise be listed twice.
            if (taken.contains(name)) continue;
            taken.insert(name);
            take(source, name, 0);
        }
    }
    // Gaps in the ticket numbers are simply skipped. Inside a ticket folder the masks do not
    // apply: every plain file with a transferable name is a candidate.
    for (int32_t n = 1; n <= highestTicket; ++n) {
        const QString folderName = core::ZeroPad(QString::number(n), 5);
        const QFileInfo folder(QDir(source).filePath(folderName));
        if (!folder.isDir() || folder.isSymLink()) continue;
        for (const QString& name : rt::listFiles(folder.filePath(), QStringLiteral("*")))
            take(folder.filePath(), name, n);
    }
    return out;
}

int64_t RoundToAllocUnit(int64_t size, int64_t allocUnitSize) {
    // Returning here for a unit of 0 or 1 also avoids a division by zero, and a negative size
    // becomes 0.
    if (size <= 0 || allocUnitSize <= 1) return std::max<int64_t>(size, 0);
    // With units of 512, a size of 1000 gives 1511 / 512 = 2 units, or 1024, and 1024 itself stays
    // 1024.
    return (size + allocUnitSize - 1) / allocUnitSize * allocUnitSize;
}

QString mediumFolder(int letter) {
    // A set "B" that is missing is still listed: the folder dialog tells it as a drive not ready.
    return printing::MediumFolder(letter == 0 ? QStringLiteral("A:") : QStringLiteral("B:"), false);
}

QString withSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

}  // namespace numaris::backup
