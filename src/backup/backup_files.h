#pragma once
// What a backup set is made of: the medium's "DISKINFO.TXT", the files a save takes from the data
// folder and in which order, the names a medium may bring, the manifest that tells changed files,
// and the medium folders.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace numaris::backup {

inline const QString kDiskInfoName = QStringLiteral("DISKINFO.TXT");
// The folder inside a target that a save or restore fills before it swaps the files in.
inline const QString kStagingName = QStringLiteral("~NUMARIS.NEU");
// A copy is written under its name with this ending and renamed when it is whole.
inline const QString kPartSuffix = QStringLiteral(".~teil");

struct DiskInfo {
    QString BackupTime;      // "dd.mm.yyyy, hh:mm"
    int32_t DiskNumber = 0;  // the value of the second line
    bool Continues = false;  // a third line announces a further medium
};
// The lines of a "DISKINFO.TXT" (CR LF or LF); missing lines stay empty, a damaged number is 0.
DiskInfo ParseDiskInfo(const QByteArray& bytes);
// The "DISKINFO.TXT" of `folder` when it holds one as a regular file (no link), read in its first
// 64 KB; nullopt otherwise.
std::optional<DiskInfo> ReadDiskInfo(const QString& folder);
// Time and "n. Datenträger", CR LF lines in the Windows character set.
QByteArray FormatDiskInfo(const QString& backupTime, int32_t diskNumber);
// "Weiter mit" and the next number as Str gives it, a CR LF line.
QByteArray DiskInfoContinuation(int32_t nextNumber);

// A ticket folder's name: exactly five digits, not "00000".
bool isTicketFolderName(const QString& name);
// A name a medium may bring into the target: a plain name, neither the set's own files nor what a
// stopped copy left.
bool isTransferableName(const QString& name);
// Whether a file of the data folder's top level belongs to what a save takes ("DISKINFO.TXT"
// included, for the deletion of an old set).
bool isBackupSetFile(const QString& name);

// One file of the selection: its name and ticket folder (0 = the data folder).
struct SelectedFile {
    QString name;
    int32_t ticket = 0;
    int64_t size = 0;
    qint64 modified = 0;           // ms since the epoch
    QString relativePath() const;  // "NAME" or "00001/NAME"
};

// The files a changed-files save compares against: relative path, size and modification time of
// every file whose copy arrived whole. Kept with the settings, never inside a backup.
class Manifest {
  public:
    static Manifest load();  // a damaged manifest is empty: every file counts as changed
    void save() const;
    bool isChanged(const SelectedFile& file) const;
    void record(const SelectedFile& file);
    int size() const { return static_cast<int>(entries_.size()); }
    static QString serialise(const QHash<QString, QPair<int64_t, qint64>>& entries);
    static QHash<QString, QPair<int64_t, qint64>> parse(const QString& text, bool* ok = nullptr);

  private:
    QHash<QString, QPair<int64_t, qint64>> entries_;
};

// The save's selection from `source` in its order: the extension masks, "GAR_*.*", "STAT_*.*", then
// the files of the ticket folders 00001 .. highestTicket. Regular files only (links are not
// followed); with `changedOnly` only those the manifest does not know as they are.
QList<SelectedFile> SelectBackupFiles(const QString& source, int32_t highestTicket, bool changedOnly,
                                      const Manifest& manifest);

// The size rounded up to a multiple of the allocation unit (0 stays 0).
int64_t RoundToAllocUnit(int64_t size, int64_t allocUnitSize);

// The folder of medium "A" (letter 0) or "B" (1), as the printing's media give it: absolute; empty
// for an unset "B".
QString mediumFolder(int letter);

// A folder path with a trailing "/".
QString withSlash(const QString& folder);

}  // namespace numaris::backup
