/*
 * Carries out the save or restore of a backup set, medium by medium, and deletes old sets.
 * RunBackup() makes one Run: start() asks for the folders, prepare() closes the program's files,
 * then save() or restore() copies and closing() reports. Full saves and restores fill a staging
 * folder inside the target and rename its files into place afterwards; a changed-files save writes
 * straight into the target. Messages and aborts speak through the shared state, where ContinueFlag
 * 0 means broken off and AnswerFlag -1 means yes. The target of a complete save goes into the
 * registry and becomes the next default.
 */
#include "backup/backup_run.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "backup/backup_files.h"
#include "backup/backup_form.h"
#include "core/messagebox.h"
#include "core/output_form.h"
#include "core/registry.h"
#include "core/startup.h"
#include "core/state.h"
#include "core/utilities.h"
#include "core/winpar.h"
#include "generation/progress_box.h"
#include "platform/platform.h"
#include "runtime/data_paths.h"
#include "runtime/format.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/paging.h"
#include "shell/program_end.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "systems/system_info.h"
#include "tickets/tip_file.h"

namespace numaris::backup {

namespace {

constexpr qint64 kChunk = 1 << 20;  // copies stream in chunks, never a whole file in memory
const QString kMedium = QStringLiteral("Datenträger");

// A message with the given lines; the answer is in AnswerFlag, ContinueFlag and ExtraAnswer.
void message(const QStringList& lines, const QString& title, int16_t buttonSet) {
    auto& c = core::state();
    // MessageLines is filled from index 1.
    for (int i = 0; i < lines.size(); ++i) c.MessageLines[i + 1] = lines.at(i);
    // An "&Ignorieren" from an earlier message must not be read as the answer to this one.
    c.ExtraAnswer = 0;
    core::ShowMessage(-1, static_cast<int16_t>(lines.size()), title, -1, buttonSet, -1);
}

// A message with one "&Ok" that breaks nothing off.
void notice(const QStringList& lines, const QString& title) {
    auto& c = core::state();
    c.CancelButtonCaption = QStringLiteral("&Ok");
    message(lines, title, 3);
    // The one button is the cancel button under another caption, so the flags are put back and
    // pressing it does not count as breaking off.
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
}

// The blank at the end is part of the result; callers append the rest of the sentence directly.
QString drive(const QString& folder) {
    return QStringLiteral("Laufwerk '") + folder + QStringLiteral("' ");
}

// QFileInfo::isDir() also holds for a link to a folder, hence the second test. ticketFolders()
// relies on it to leave linked folders out.
bool isDir(const QString& path) {
    const QFileInfo fi(path);
    return fi.isDir() && !fi.isSymLink();
}

// The entry of `folder` that is `name` but for the case, else `name`.
QString entryName(const QString& folder, const QString& name, bool dirs) {
    // Renaming over the name found here keeps one file per name where the file system tells case
    // apart: with "gar_1.dat" present, "GAR_1.DAT" replaces it instead of landing beside it.
    const QStringList found = rt::listFiles(folder, name, dirs);
    for (const QString& f : found)
        if (f.compare(name, Qt::CaseInsensitive) == 0) return f;
    return name;
}

// The plain files (no links) of `folder` that a medium may bring, sorted.
QStringList transferableFiles(const QString& folder) {
    QStringList out;
    for (const QString& name : rt::listFiles(folder, QStringLiteral("*"))) {
        const QFileInfo fi(QDir(folder).filePath(name));
        // isFile() follows links, so links are ruled out separately. The name test bounds what a
        // medium can bring into the data folder.
        if (fi.isFile() && !fi.isSymLink() && isTransferableName(name)) out << name;
    }
    return out;
}

QStringList ticketFolders(const QString& folder) {
    QStringList out;
    // The mask only narrows the list to five characters; the name test then takes "00012" and
    // drops "ABCDE" or "00000".
    for (const QString& name : rt::listFiles(folder, QStringLiteral("?????"), true))
        if (isTicketFolderName(name) && isDir(QDir(folder).filePath(name))) out << name;
    return out;
}

// std::rename replaces an existing file in one step, where QFile::rename would refuse. It works
// within one file system only, which is why part files and the staging folder lie inside the
// target.
bool renameOver(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Writes `bytes` beside `path` and renames it over `path` when whole.
bool writeWhole(const QString& path, const QByteArray& bytes) {
    const QString part = path + kPartSuffix;
    QFile f(part);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A short write or a failed flush counts as failure: the part file goes and the old file under
    // the real name stays as it was.
    const bool ok = f.write(bytes) == bytes.size() && f.flush();
    f.close();
    if (ok && renameOver(part, path)) return true;
    QFile::remove(part);
    return false;
}

// Copies `from` to `to` in chunks: written beside the target name and renamed when complete, with
// the source's modification time. False (nothing under the real name changed) when a step fails.
bool copyStream(const QString& from, const QString& to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return false;
    // An old copy that is read-only is made writable so that it can be replaced.
    const QFileInfo old(to);
    if (old.exists() && !old.isWritable())
        QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
    const QString part = to + kPartSuffix;
    QFile::remove(part);
    QFile out(part);
    bool ok = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray buffer;
    // The chunk number serves the injected faults alone; the data simply follows the read
    // position.
    for (int64_t chunk = 0; ok; ++chunk) {
        // A nonzero fault takes the same way out as a real read or write error, so the part file
        // is removed.
        if (rt::injectedRecordFault(from, rt::RecordOp::Read, chunk) != 0 ||
            rt::injectedRecordFault(to, rt::RecordOp::Write, chunk) != 0) {
            ok = false;
            break;
        }
        buffer = in.read(kChunk);
        // An empty read is either the end or an error, and only the end counts as success. A file
        // of 2.5 MB takes three chunks and ends on the fourth read; an empty file ends on the
        // first and gives an empty copy.
        if (buffer.isEmpty()) {
            ok = in.atEnd() && in.error() == QFileDevice::NoError;
            break;
        }
        ok = out.write(buffer) == buffer.size();
    }
    // The flush comes before the time is set, because a later write would change the modification
    // time again.
    if (ok)
        ok = out.flush() && out.setFileTime(QFileInfo(in).lastModified(), QFileDevice::FileModificationTime);
    out.close();
    // The error is asked for after close() as well, and the rename waits until the part file is
    // closed.
    if (ok && out.error() == QFileDevice::NoError && renameOver(part, to)) return true;
    QFile::remove(part);
    return false;
}

// Each file is rounded on its own: with a unit of 4096, files of 1 and 5000 bytes count 4096 +
// 8192 = 12288. Links and the folders themselves add nothing.
int64_t roundedSizeOfTree(const QString& folder, int64_t unit) {
    int64_t total = 0;
    const QDir dir(folder);
    for (const QFileInfo& fi :
         dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (fi.isSymLink()) continue;
        if (fi.isDir())
            total += roundedSizeOfTree(fi.filePath(), unit);
        else
            total += RoundToAllocUnit(fi.size(), unit);
    }
    return total;
}

// The entries of a backup set in `folder`: its top-level files and its ticket folders.
QStringList setEntries(const QString& folder) {
    QStringList out;
    const QDir dir(folder);
    for (const QFileInfo& fi : dir.entryInfoList(
             QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString name = fi.fileName();
        // A real folder must have a ticket folder's name; everything else, links included, goes by
        // the names of the set's files. DeleteTree() and swapStaged() delete by this list, so
        // widening it widens what is deleted.
        if (fi.isDir() && !fi.isSymLink() ? isTicketFolderName(name) : isBackupSetFile(name)) out << name;
    }
    return out;
}

// Rounded to allocation units because prepareMedium() adds the result to the free space, to tell
// what the medium could hold without its old set.
int64_t setSize(const QString& folder, int64_t unit) {
    int64_t total = 0;
    for (const QString& name : setEntries(folder)) {
        const QFileInfo fi(QDir(folder).filePath(name));
        total += fi.isDir() ? roundedSizeOfTree(fi.filePath(), unit) : RoundToAllocUnit(fi.size(), unit);
    }
    return total;
}

QString canonical(const QString& path) {
    const QFileInfo fi(path);
    const QString c = fi.canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist; the cleaned absolute path then
    // stands in, so that comparisons still have something to work with.
    return c.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : c;
}

// Deletes `path` (a file, a link or a whole folder, links not followed) with the progress and the
// question after an error; false when broken off.
bool deleteEntry(const QString& path) {
    auto& c = core::state();
    // Each retry starts with a fresh look at the entry. Whatever an earlier pass already deleted
    // is no longer listed, and an entry that has vanished counts as deleted.
    for (;;) {
        const QFileInfo fi(path);
        bool ok = true;
        QString error;
        if (fi.isDir() && !fi.isSymLink()) {
            const QDir dir(path);
            for (const QFileInfo& e : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden |
                                                        QDir::System | QDir::NoDotAndDotDot))
                if (!deleteEntry(e.filePath())) return false;
            ShowCopyProgress(QStringLiteral("Lösche"), path);
            ok = QDir().rmdir(path);
            if (!ok) error = QStringLiteral("Verzeichnis kann nicht entfernt werden");
        } else if (fi.exists() || fi.isSymLink()) {
            ShowCopyProgress(QStringLiteral("Lösche"), path);
            QFile f(path);
            // Changing permissions would follow a link and alter the file it points to.
            if (!fi.isSymLink()) f.setPermissions(f.permissions() | QFileDevice::WriteOwner);
            ok = f.remove();
            if (!ok) error = f.errorString();
        }
        if (ok) return true;
        message({QStringLiteral("Unerwarteter Fehler aufgetreten: ") + error,
                 QStringLiteral("Beheben Sie den Fehler und versuchen Sie es dann neu.")},
                QStringLiteral("FEHLER"), 2);
        // Any other answer tries the same entry again.
        if (c.ContinueFlag == 0) return false;
    }
}

void removeStaging(const QString& folder) {
    const QString staging = QDir(folder).filePath(kStagingName);
    if (QFileInfo(staging).isDir() || QFileInfo(staging).isSymLink()) {
        // A link under the staging name is removed itself; the folder it points to is not emptied.
        if (QFileInfo(staging).isSymLink())
            QFile::remove(staging);
        else
            QDir(staging).removeRecursively();
    }
}

struct ProgressClock {
    QElapsedTimer timer;
};
// One clock for the whole program, so that deleting and copying share the same limit on repaints
// in ShowCopyProgress().
ProgressClock& progressClock() {
    static ProgressClock clock;
    return clock;
}

// ---- the run ------------------------------------------------------------------------------------

class Run {
  public:
    // Keeps references to the form and the shared states, so the form must outlive the run.
    explicit Run(BackupForm& form) : form_(form), c_(core::state()), sh_(shell::state()) {}
    void start();

  private:
    bool chooseFolders();
    bool chooseRestoreSource(QString& folder);
    void prepare();
    void save();
    void restore();
    void closing(bool showMessage);

    // Saving.
    bool prepareMedium(int fromIndex);
    bool copySaved(int index);
    bool nextMedium(int index);
    void finishMedium(bool commit);
    void swapStaged();
    // Restoring.
    bool copyRestored(const QString& from, const QString& toFolder, const QString& name);
    bool copyMedium();
    bool checkMedium(DiskInfo& info);
    void swapRestored();

    bool askNextMedium(bool offerIgnore);
    void showHead(const QString& text);
    // Where the copies of the current medium go: for the target "/m/" it is "/m/~NUMARIS.NEU" when
    // staging and "/m" otherwise. The answer changes with staging_ and target_, so both must be
    // set before it is asked.
    QString dest() const {
        return staging_ ? QDir(target_).filePath(kStagingName) : QDir::cleanPath(target_);
    }

    BackupForm& form_;
    core::State& c_;
    shell::State& sh_;
    QString source_, target_;  // with a trailing "/"
    QString verb_;
    QString backupTime_;
    // The allocation unit of the target, asked again after each change of medium in a save.
    int64_t unit_ = 4096;
    int64_t emptyFree_ = 0;  // free space of the prepared medium, 0 when not measured
    // Counts from 1 and is what a medium's DiskNumber must match in a restore.
    int32_t medium_ = 1;
    int32_t copied_ = 0;
    // The share of copied_ that lies on the current medium; finishMedium() takes it back when the
    // medium is not committed.
    int32_t mediumCopied_ = 0;
    // Files skipped as too large, files whose copy failed, and files taken back or not renamed
    // into place.
    int32_t notSaved_ = 0;
    bool staging_ = false;
    // The user refused to delete the old set; the new files are then swapped in and the rest of
    // the old ones stay.
    bool keepOld_ = false;
    bool failed_ = false;     // a copy of this medium failed
    bool anyFailed_ = false;  // a copy of the run failed
    bool stopped_ = false;    // broken off
    // Remembered because nextMedium() appends to this file once the medium is full.
    QString diskInfoPath_;
    QList<SelectedFile> selection_;
    Manifest manifest_;
    QList<SelectedFile> pending_;  // staged copies that enter the manifest with their medium
};

void Run::start() {
    const QString fallback = DefaultBackupFolder();
    // Save and restore differ in direction: a save goes from the data folder to the backup folder,
    // a restore the other way round.
    form_.BackupSaving = form_.Choice == 0;
    const QString data = withSlash(QDir::cleanPath(rt::dataFolder()));
    source_ = form_.BackupSaving ? data : fallback;
    target_ = form_.BackupSaving ? fallback : data;
    // What a killed run left in the data folder goes first.
    removeStaging(data);
    core::state().CommandTitle += QStringLiteral(" der Lotto-Daten");
    showHead(core::state().CommandTitle);
    // Nothing has been closed or copied yet, so a cancel here leaves without closing() and just
    // puts the flags back.
    if (!chooseFolders()) {
        c_.ContinueFlag = -1;
        c_.BreakFlag = 0;
        return;
    }
    prepare();
    if (form_.BackupSaving)
        save();
    else
        restore();
}

void Run::showHead(const QString& text) {
    core::state().HeadLines[1] = text;
    c_.LineCount = 1;
    shell::PrintHeadLines(1, 1);
}

// `folder` holds the last choice on every pass, so after the message the dialog opens again on the
// folder that was refused.
bool Run::chooseRestoreSource(QString& folder) {
    for (;;) {
        form_.ChoosingSource = true;
        if (!form_.GetDirectory(false, folder)) return false;
        if (ReadDiskInfo(folder)) return true;
        message({drive(folder) + QStringLiteral("enthält keine Sicherungsdaten!")}, QStringLiteral("FEHLER"),
                2);
        if (c_.ContinueFlag == 0) return false;
    }
}

bool Run::chooseFolders() {
    for (;;) {
        if (!form_.BackupSaving && !chooseRestoreSource(source_)) return false;
        form_.ChoosingSource = false;
        if (!form_.GetDirectory(true, target_)) return false;
        // The target is made before the write protection is looked up, as that question is put for
        // this very folder.
        if (form_.BackupSaving && !ReadDiskInfo(target_)) QDir().mkpath(target_);
        // Looked at a second time, because the medium may have been changed while the target was
        // being chosen.
        if (!form_.BackupSaving && !ReadDiskInfo(source_)) {
            message({drive(source_) + QStringLiteral("enthält keine Sicherungsdaten!")},
                    QStringLiteral("FEHLER"), 2);
            if (c_.ContinueFlag == 0) return false;
            continue;
        }
        const QString medium = form_.BackupSaving ? target_ : source_;
        if (form_.BackupSaving && platform::get().system->readOnly(medium)) {
            message({drive(medium) + QStringLiteral("ist schreibgeschützt!")}, QStringLiteral("FEHLER"), 2);
            if (c_.ContinueFlag == 0) return false;
            continue;
        }
        return true;
    }
}

void Run::prepare() {
    // Free space is compared with sizes rounded to this unit, so it must be known before the first
    // copy.
    unit_ = platform::get().system->allocationUnit(target_);
    verb_ = form_.BackupSaving ? QStringLiteral("Sichere") : QStringLiteral("Restauriere");
    // The files are closed so that every copy is whole; the commands after open them again.
    try {
        tickets::CloseWorkFile();
    } catch (const rt::ProgramError&) {
    }
    core::CloseWinPar();
    // Taken once, so that all media of a save bear the same text; nextMedium() knows the set's own
    // media by it. A restore replaces it with the time read from the set.
    backupTime_ = platform::get().clock->now().toString(QStringLiteral("dd.MM.yyyy, hh:mm"));
    medium_ = 1;
    generation::ShowXPlainPanel(core::state().OutputForm.get(), false);
}

void Run::closing(bool showMessage) {
    // True only for a restore that ran to its end with every file copied. The program's own files
    // have been replaced then, so it asks for a restart and ends itself.
    const bool restored = !form_.BackupSaving && !stopped_ && !anyFailed_ && showMessage;
    generation::HideXPlainPanel(core::state().OutputForm.get());
    if (showMessage) {
        QStringList lines{QString::number(copied_) + QStringLiteral(" Dateien wurden ") +
                          (form_.BackupSaving ? QStringLiteral("gesichert") : QStringLiteral("restoriert")) +
                          QStringLiteral("!")};
        if (form_.BackupSaving && notSaved_ > 0)
            lines << QString::number(notSaved_) + QStringLiteral(" Dateien konnten nicht gesichert werden!");
        if (restored)
            lines << QStringLiteral("Bitte starten Sie das Programm neu, da Systemdateien geändert wurden!");
        notice(lines, QStringLiteral("HINWEIS"));
    }
    // A save goes on in the same program, so the files that prepare() closed are marked for
    // opening again.
    if (form_.BackupSaving) {
        c_.ReopenParFile = true;
        c_.ReopenTipFile = true;
    }
    // A broken-off run must not look like a break to the command that comes after it.
    c_.ContinueFlag = -1;
    c_.BreakFlag = 0;
    if (restored) shell::EndProgram();
}

// ---- save ---------------------------------------------------------------------------------------

void Run::save() {
    ShowCopyProgress(QStringLiteral("Analysiere Spielscheine...."), QString(), true);
    manifest_ = Manifest::load();
    // The parameter record knows the tickets created since the start as well.
    const int32_t highest = std::max<int32_t>(c_.HighestTicketNumber, c_.WinParRecord.HighestTicketNumber);
    selection_ = SelectBackupFiles(source_, highest, form_.changedFiles(), manifest_);
    if (selection_.isEmpty()) {
        notice({QStringLiteral("Keine geänderten Dateien zur Sicherung vorhanden") + QStringLiteral("!")},
               QStringLiteral("HINWEIS"));
        // The notice has already said everything, so the closing message with its count is left
        // out.
        closing(false);
        return;
    }
    if (!prepareMedium(0)) {
        closing(true);
        return;
    }
    showHead(core::state().CommandTitle + QStringLiteral(" vom ") + backupTime_);
    // copySaved() is false only when the run was broken off. A file that was skipped or failed
    // gives true, and the next one follows.
    for (int i = 0; i < selection_.size() && !stopped_; ++i)
        if (!copySaved(i)) break;
    // A medium with a failed copy is not swapped in, so its old set stays whole. For a
    // changed-files save the argument makes no difference, since its copies are already in place.
    finishMedium(!stopped_ && !failed_);
    // Written after a break too, so that media finished before it keep their entries.
    manifest_.save();
    core::GetProgramTitle();
    // Only a save without any gap becomes the next default; with several media this is the folder
    // of the last one.
    if (!stopped_ && !anyFailed_ && notSaved_ == 0) StoreBackupTarget(target_);
    closing(true);
}

// Sets up target_ for the files from `fromIndex` on and resets the counts of the medium. False
// means that the run was broken off, with stopped_ set.
bool Run::prepareMedium(int fromIndex) {
    const platform::SystemInfo* sys = platform::get().system;
    if (medium_ > 1) ShowCopyProgress(verb_, target_, true);
    QDir().mkpath(target_);
    removeStaging(target_);
    // A changed-files save updates a set in place and must leave its other files there, so it does
    // not stage.
    staging_ = !form_.changedFiles();
    keepOld_ = false;
    emptyFree_ = 0;
    const bool holdsSet = staging_ && !setEntries(target_).isEmpty();
    int64_t oldSet = 0;
    if (holdsSet) {
        // The new set is staged beside the old one; only without room for both is the old one
        // deleted first.
        int64_t need = 0;
        // Counts everything still to be saved, not just what will fit on this medium.
        for (int i = fromIndex; i < selection_.size(); ++i)
            need += RoundToAllocUnit(selection_.at(i).size, unit_);
        if (need > sys->freeSpace(target_)) {
            message({QStringLiteral("Zielverzeichnis '") + target_ + QStringLiteral("' enthält Daten!"),
                     QStringLiteral("Diese Daten löschen?")},
                    QStringLiteral("HINWEIS"), 1);
            if (c_.ContinueFlag == 0) {
                stopped_ = true;
                return false;
            }
            if (c_.AnswerFlag == -1) {
                DeleteTree(target_);
                if (c_.ContinueFlag == 0) {
                    stopped_ = true;
                    return false;
                }
                c_.ContinueFlag = -1;
            } else {
                keepOld_ = true;
            }
        }
        // Measured after a possible deletion, so a set that is already gone is not added to the
        // free space again.
        if (!keepOld_) oldSet = setSize(target_, unit_);
    }
    // What the medium could hold without the old set: 300 MB free and an old set of 500 MB give
    // 800 MB. copySaved() then takes a file of 900 MB as too large for the medium, but one of 600
    // MB as a reason to change it. A kept old set leaves 0, which switches that test off.
    if (!keepOld_) emptyFree_ = sys->freeSpace(target_) + oldSet;
    QDir().mkpath(dest());
    diskInfoPath_ = QDir(dest()).filePath(kDiskInfoName);
    // Written in place, the file must replace the one already there, whatever the case of its
    // name.
    if (!staging_) diskInfoPath_ = QDir(dest()).filePath(entryName(dest(), kDiskInfoName, false));
    writeWhole(diskInfoPath_, FormatDiskInfo(backupTime_, medium_));
    mediumCopied_ = 0;
    // anyFailed_ is not reset, as it speaks for the whole run.
    failed_ = false;
    pending_.clear();
    return true;
}

// Copies one file, changing the medium on the way if needed. The loop comes back to the same file
// after a change of medium or a target that was not ready, so no file is lost at the border
// between two media.
bool Run::copySaved(int index) {
    const platform::SystemInfo* sys = platform::get().system;
    SelectedFile file = selection_.at(index);
    const QString folderName = file.ticket == 0 ? QString() : core::ZeroPad(QString::number(file.ticket), 5);
    const QString from = QDir(source_).filePath(file.relativePath());
    for (;;) {
        shell::CheckUserAbort();
        if (c_.ContinueFlag == 0) {
            stopped_ = true;
            return false;
        }
        const int64_t rounded = RoundToAllocUnit(file.size, unit_);
        // A file that fills the free space exactly is still copied.
        if (rounded > sys->freeSpace(target_)) {
            if (emptyFree_ > 0 && rounded > emptyFree_) {
                c_.YesButtonCaption = QStringLiteral("&Überspringen");
                c_.NoButtonCaption = QStringLiteral("&Beenden");
                c_.DefaultAnswerKey = QStringLiteral("J");
                message(
                    {QStringLiteral("Datei '") + from.toUpper() +
                         QStringLiteral("' ist zu groß für dieses Medium!"),
                     QStringLiteral("(") + rt::Format(static_cast<double>(rounded), QStringLiteral("#,##0")) +
                         QStringLiteral(" Byte) Sie kann so nicht gesichert werden."),
                     QString(), QStringLiteral("Verwenden Sie zur Sicherung ein anderes Sicherungsmedium,"),
                     QStringLiteral("oder ein anderes Datensicherungsprogramm.")},
                    QStringLiteral("HINWEIS"), 1);
                if (c_.AnswerFlag == -1) {
                    // Skipping leaves failed_ alone, so the rest of the medium is still swapped
                    // in; the count alone keeps the target from being stored as the default.
                    ++notSaved_;
                    return true;
                }
                stopped_ = true;
                return false;
            }
            // On success the new medium is prepared, and the next pass checks the same file
            // against its free space.
            if (!nextMedium(index)) return false;
            continue;
        }
        QString toFolder = dest();
        // Ticket 7 goes into "00007", or into the folder already there under that name.
        if (!folderName.isEmpty()) toFolder = QDir(toFolder).filePath(entryName(toFolder, folderName, true));
        if (staging_ && !isDir(dest())) failed_ = true;  // the staged part of this medium is gone
        QDir().mkpath(toFolder);
        ShowCopyProgress(verb_, from);
        const QFileInfo now(from);
        // Size and time are read again just before the copy, since the selection may be old by
        // now. The manifest then holds this state, and a later change makes the file count as
        // changed.
        file.size = now.size();
        file.modified = now.lastModified().toMSecsSinceEpoch();
        const QString to =
            QDir(toFolder).filePath(staging_ ? file.name : entryName(toFolder, file.name, false));
        if (copyStream(from, to)) {
            ++copied_;
            ++mediumCopied_;
            pending_ << file;
            // A copy in place counts at once; a staged one waits in pending_ until its medium is
            // swapped in.
            if (!staging_) manifest_.record(file);
            return true;
        }
        // A target folder that has gone points to the medium, so the user may put it back and
        // retry. With the folder still there, the fault counts against this one file.
        if (!isDir(target_)) {
            message({drive(target_) + QStringLiteral("ist nicht bereit!")}, QStringLiteral("FEHLER"), 2);
            if (c_.ContinueFlag == 0) {
                stopped_ = true;
                return false;
            }
            continue;
        }
        // Passed over: not counted, and the staged set of this medium is not swapped in.
        failed_ = true;
        anyFailed_ = true;
        ++notSaved_;
        return true;
    }
}

bool Run::askNextMedium(bool offerIgnore) {
    // The third button is offered after a medium of the running save was put in, so that the user
    // can go on with it all the same.
    if (offerIgnore) c_.ExtraButtonCaption = QStringLiteral("&Ignorieren");
    message(
        {QStringLiteral("Legen Sie bitte den ") + kMedium + QStringLiteral(" #") + QString::number(medium_) +
         QStringLiteral(" in ") + drive(form_.BackupSaving ? target_ : source_) + QStringLiteral(" ein.")},
        QStringLiteral("HINWEIS"), 2);
    return c_.ContinueFlag != 0;
}

bool Run::nextMedium(int index) {
    // This medium is full: its "DISKINFO.TXT" goes on and its part of the set is swapped in.
    QFile info(diskInfoPath_);
    // The continuation must be appended before finishMedium(), which moves the staged file away
    // from diskInfoPath_ or deletes it.
    if (info.open(QIODevice::Append)) info.write(DiskInfoContinuation(medium_ + 1));
    info.close();
    finishMedium(!failed_);
    // Raised before the question, which names the medium to be put in.
    ++medium_;
    bool offerIgnore = false;
    for (;;) {
        if (!askNextMedium(offerIgnore)) {
            stopped_ = true;
            return false;
        }
        if (offerIgnore && c_.ExtraAnswer == -1) break;  // "&Ignorieren": the medium as it is
        QString folder = target_;
        form_.ChoosingSource = false;
        if (!form_.GetDirectory(true, folder)) {
            stopped_ = true;
            return false;
        }
        target_ = folder;
        const std::optional<DiskInfo> onMedium = ReadDiskInfo(target_);
        // The same time means that the medium already holds a part of this very save, and writing
        // to it would replace that part.
        if (onMedium && onMedium->BackupTime == backupTime_) {
            c_.CancelButtonCaption = QStringLiteral("&Ok");
            message({QStringLiteral("Sie haben einen ") + kMedium +
                         QStringLiteral(" von der aktuellen Sicherung eingelegt!"),
                     QString(), QStringLiteral("Bitte tauschen Sie diesen gegen einen anderen aus!")},
                    QStringLiteral("FEHLER"), 3);
            c_.ContinueFlag = -1;
            c_.BreakFlag = 0;
            offerIgnore = true;
            continue;
        }
        break;
    }
    unit_ = platform::get().system->allocationUnit(target_);
    // Starts with the file that found no room, so the space needed is counted from there.
    return prepareMedium(index);
}

// Closes the current medium's account. Without commit its staged copies are dropped and counted as
// not saved: 12 copied in all, 5 of them here, leaves 7 copied and 5 more not saved.
void Run::finishMedium(bool commit) {
    if (staging_) {
        if (commit) {
            swapStaged();
            for (const SelectedFile& f : pending_) manifest_.record(f);
        } else {
            removeStaging(target_);
            copied_ -= mediumCopied_;
            notSaved_ += mediumCopied_;
        }
    }
    pending_.clear();
    mediumCopied_ = 0;
}

void Run::swapStaged() {
    const QString staged = dest();
    const QString into = QDir::cleanPath(target_);
    // The upper-case names of the new set, per ticket folder and for the top level; they decide
    // below which old files may stay.
    QSet<QString> top;
    QHash<QString, QSet<QString>> tickets;
    for (const QString& name : rt::listFiles(staged, QStringLiteral("*"))) {
        const QString real = entryName(into, name, false);
        // Noted before the rename, so an old file stays even if its new version cannot be moved
        // over it.
        top.insert(real.toUpper());
        if (!renameOver(QDir(staged).filePath(name), QDir(into).filePath(real))) {
            ++notSaved_;
            --copied_;
        }
    }
    for (const QString& folder : ticketFolders(staged)) {
        const QString real = entryName(into, folder, true);
        const QString to = QDir(into).filePath(real);
        QDir().mkpath(to);
        // Keyed by the folder's name as it stands on the medium, which is how setEntries() lists
        // it below.
        QSet<QString>& names = tickets[real];
        for (const QString& name : rt::listFiles(QDir(staged).filePath(folder), QStringLiteral("*"))) {
            const QString realName = entryName(to, name, false);
            names.insert(realName.toUpper());
            if (!renameOver(QDir(QDir(staged).filePath(folder)).filePath(name),
                            QDir(to).filePath(realName))) {
                ++notSaved_;
                --copied_;
            }
        }
    }
    // Takes the emptied staging folders and any file that could not be renamed.
    removeStaging(into);
    if (keepOld_) return;
    // Only now the old set's files that the new set does not hold go.
    for (const QString& name : setEntries(into)) {
        const QString path = QDir(into).filePath(name);
        if (isDir(path)) {
            // A ticket that the new set does not hold loses its whole folder; in the other ticket
            // folders only the surplus files go.
            if (!tickets.contains(name)) {
                QDir(path).removeRecursively();
                continue;
            }
            for (const QString& f : rt::listFiles(path, QStringLiteral("*")))
                if (!tickets.value(name).contains(f.toUpper())) QFile::remove(QDir(path).filePath(f));
        } else if (!top.contains(name.toUpper())) {
            QFile::remove(path);
        }
    }
}

// ---- restore ------------------------------------------------------------------------------------

void Run::restore() {
    removeStaging(target_);
    // A restore is always staged, and dest() depends on this.
    staging_ = true;
    QDir().mkpath(dest());
    std::optional<DiskInfo> read = ReadDiskInfo(source_);
    DiskInfo info = read.value_or(DiskInfo{});
    backupTime_ = info.BackupTime;
    c_.DefaultAnswerKey = QStringLiteral("J");
    message({QStringLiteral("Dateien der Sicherung vom ") + backupTime_ + QStringLiteral(" restaurieren?")},
            QStringLiteral("HINWEIS"), 1);
    // Anything but a yes leaves the data untouched and ends without the closing message.
    if (c_.AnswerFlag != -1) {
        removeStaging(target_);
        stopped_ = true;
        closing(false);
        return;
    }
    showHead(core::state().CommandTitle + QStringLiteral(" vom ") + backupTime_);
    for (;;) {
        if (!checkMedium(info) || !copyMedium()) break;
        // A medium without the third line is the last of its set.
        if (!info.Continues) break;
        ++medium_;
        if (!askNextMedium(false)) {
            stopped_ = true;
            break;
        }
        if (!chooseRestoreSource(source_)) {
            stopped_ = true;
            break;
        }
        info = ReadDiskInfo(source_).value_or(DiskInfo{});
    }
    // All or nothing: a break or one failed copy, even on the last medium, discards what all media
    // before it brought, and the count goes back to 0.
    if (!stopped_ && !anyFailed_) {
        swapRestored();
    } else {
        removeStaging(target_);
        copied_ = 0;
    }
    closing(true);
}

// The first medium is checked by number alone; from the second on the time must match too, so
// medium 2 of another save is refused. A damaged number reads as 0 and cannot match. `info` ends
// up as that of the accepted medium, whose Continues restore() reads next.
bool Run::checkMedium(DiskInfo& info) {
    // A later medium must be the next one of the same set.
    while (info.DiskNumber != medium_ || (medium_ > 1 && info.BackupTime != backupTime_)) {
        message(
            {QStringLiteral("Falsche ") + kMedium + QStringLiteral("-Reihenfolge! ") + QStringLiteral(" (") +
                 QStringLiteral("Aktiv: #") + QString::number(info.DiskNumber) + QStringLiteral(")"),
             QStringLiteral("Sie müssen den") + rt::Str(medium_) + QStringLiteral(". ") + kMedium +
                 QStringLiteral(" der Sicherung vom ") + backupTime_ + QStringLiteral(" einlegen!")},
            QStringLiteral("FEHLER"), 2);
        if (c_.ContinueFlag == 0 || !chooseRestoreSource(source_)) {
            stopped_ = true;
            return false;
        }
        info = ReadDiskInfo(source_).value_or(DiskInfo{});
    }
    return true;
}

// False means that the run was broken off or a copy failed; stopped_ and anyFailed_ tell restore()
// which.
bool Run::copyMedium() {
    const QString from = QDir::cleanPath(source_);
    for (const QString& name : transferableFiles(from))
        if (!copyRestored(QDir(from).filePath(name), dest(), name)) return false;
    for (const QString& folder : ticketFolders(from)) {
        const QString path = QDir(from).filePath(folder);
        const QStringList files = transferableFiles(path);
        // A ticket folder without files to bring over is not created in the target.
        if (files.isEmpty()) continue;
        const QString to = QDir(dest()).filePath(folder);
        if (!isDir(to)) ShowCopyProgress(verb_, to, true);
        QDir().mkpath(to);
        for (const QString& name : files)
            if (!copyRestored(QDir(path).filePath(name), to, name)) return false;
    }
    return true;
}

bool Run::copyRestored(const QString& from, const QString& toFolder, const QString& name) {
    const platform::SystemInfo* sys = platform::get().system;
    for (;;) {
        shell::CheckUserAbort();
        if (c_.ContinueFlag == 0) {
            stopped_ = true;
            return false;
        }
        const int64_t rounded = RoundToAllocUnit(QFileInfo(from).size(), unit_);
        // The old data still takes its space while the set is staged beside it, so a restore can
        // run out of room even when the set is no larger than the data it replaces.
        if (rounded > sys->freeSpace(target_)) {
            c_.CancelButtonCaption = QStringLiteral("&Ok");
            message({drive(target_) + QStringLiteral(" ist voll!")}, QStringLiteral("FEHLER"), 3);
            stopped_ = true;
            return false;
        }
        ShowCopyProgress(verb_, from);
        if (copyStream(from, QDir(toFolder).filePath(name))) {
            ++copied_;
            return true;
        }
        // A source folder that has gone may come back with the medium, so the same file is tried
        // again after the message.
        if (!isDir(source_)) {
            message({drive(source_) + QStringLiteral("ist nicht bereit!")}, QStringLiteral("FEHLER"), 2);
            if (c_.ContinueFlag == 0) {
                stopped_ = true;
                return false;
            }
            continue;
        }
        // One file that did not arrive whole keeps the whole restore out of the data.
        anyFailed_ = true;
        return false;
    }
}

// Unlike swapStaged(), this deletes nothing from the data folder beyond what a file of the same
// name replaces: files that the set does not hold stay.
void Run::swapRestored() {
    const QString staged = dest();
    const QString into = QDir::cleanPath(target_);
    ShowCopyProgress(verb_, into, true);
    for (const QString& name : rt::listFiles(staged, QStringLiteral("*")))
        if (!renameOver(QDir(staged).filePath(name), QDir(into).filePath(entryName(into, name, false))))
            --copied_;
    for (const QString& folder : ticketFolders(staged)) {
        const QString to = QDir(into).filePath(entryName(into, folder, true));
        QDir().mkpath(to);
        const QString from = QDir(staged).filePath(folder);
        for (const QString& name : rt::listFiles(from, QStringLiteral("*")))
            if (!renameOver(QDir(from).filePath(name), QDir(to).filePath(entryName(to, name, false))))
                --copied_;
    }
    removeStaging(into);
}

}  // namespace

void RunBackup(BackupForm& form) {
    Run run(form);
    run.start();
}

QString BackupRegistryKey() {
    // The key name is filled in by GetProgramTitle(), which may not have run yet.
    if (core::state().ProductRegistryKey.isEmpty()) core::GetProgramTitle();
    return QStringLiteral("SOFTWARE\\Brenvik Systems\\") + core::state().ProductRegistryKey;
}

// Turns the stored text into an absolute folder with a trailing "/". A missing key or an empty
// value counts as "A:".
QString DefaultBackupFolder() {
    QString value;
    uint32_t handle = 0;
    if (core::OpenRegKey(core::HKEY_LOCAL_MACHINE, BackupRegistryKey(), handle) == -1) {
        core::ReadRegString(handle, QStringLiteral("Backup"), value);
        core::CloseRegKey(handle);
    }
    value = value.trimmed();
    if (value.isEmpty()) value = QStringLiteral("A:");
    // Up to two characters are taken as a drive letter: "B:" gives the second medium, and any
    // other letter the first. With the first medium at "/media/a" the result is
    // "/media/a/LOTTOSAV/".
    if (value.size() <= 2) {
        const int letter = value.at(0).toUpper() == QLatin1Char('B') ? 1 : 0;
        QString medium = mediumFolder(letter);
        // A second medium that is not set up falls back to the first.
        if (medium.isEmpty()) medium = mediumFolder(0);
        return withSlash(QDir(medium).filePath(QStringLiteral("LOTTOSAV")));
    }
    if (value.startsWith(QLatin1Char('/'))) return withSlash(QDir::cleanPath(value));
    // Anything else is a path in the program's own notation, such as the relative one
    // StoreBackupTarget() writes; one that cannot be resolved gives the default on the first
    // medium.
    const QString inside = rt::resolvePath(value);
    if (inside.isEmpty()) return withSlash(QDir(mediumFolder(0)).filePath(QStringLiteral("LOTTOSAV")));
    return withSlash(QDir::cleanPath(inside));
}

void StoreBackupTarget(const QString& targetFolder) {
    const QString data = withSlash(QDir::cleanPath(rt::dataFolder()));
    QString value = withSlash(QDir::cleanPath(targetFolder));
    // A target inside the data folder is stored relative to it: with the data in "/srv/data/",
    // "/srv/data/sav/" becomes "sav\". DefaultBackupFolder() resolves it again, so the setting
    // stays right if the data folder moves.
    if (value.startsWith(data) && value != data) {
        value = value.mid(data.size());
        value.replace(QLatin1Char('/'), QLatin1Char('\\'));
    }
    uint32_t handle = 0;
    // Without the key the target is not remembered, and the save itself still counts as done.
    if (core::CreateRegKey(core::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Brenvik Systems"),
                           QStringLiteral("\\") + core::state().ProductRegistryKey, handle) != -1)
        return;
    core::WriteRegString(handle, QStringLiteral("Backup"), value);
    core::CloseRegKey(handle);
}

bool DeleteTree(const QString& folder) {
    auto& c = core::state();
    // Comparing canonical paths sees through links and "..", so another way of writing the data
    // folder is recognised as well.
    const QString real = canonical(folder);
    const QString data = canonical(rt::dataFolder());
    const QString home = canonical(QDir::homePath());
    if (real == QLatin1String("/")) {
        message(
            {QStringLiteral("Das Root-Verzeichnis von '") + folder +
                 QStringLiteral("' wollen wir aber nicht löschen,"),
             QStringLiteral("weil damit  a l l e  Dateien und Verzeichnisse auf dem Laufwerk verschwinden!")},
            QStringLiteral("FEHLER"), 2);
        return false;
    }
    const QFileInfo fi(real);
    const bool ticketFolder = canonical(fi.absolutePath()) == data && isTicketFolderName(fi.fileName());
    // With the data in "/srv/numaris/daten" this refuses that folder, every folder above it and
    // its ticket folders such as "/srv/numaris/daten/00003", and the user's home folder as well.
    if (real == data || data.startsWith(real + QLatin1Char('/')) || ticketFolder || real == home) {
        message({QStringLiteral("Das Verzeichnis '") + folder +
                     QStringLiteral("' wollen wir aber nicht löschen,"),
                 QStringLiteral("weil es die Daten des Programms oder des Benutzers enthält!")},
                QStringLiteral("FEHLER"), 2);
        return false;
    }
    // Despite the name, only the entries of a backup set and the staging folder go; other files
    // and the folder itself stay.
    QStringList entries = setEntries(real);
    if (QFileInfo(QDir(real).filePath(kStagingName)).exists()) entries << kStagingName;
    for (const QString& name : entries) {
        shell::CheckUserAbort();
        // A break leaves the entries not yet reached in place; prepareMedium() tells it by
        // ContinueFlag.
        if (c.ContinueFlag == 0) return false;
        if (!deleteEntry(QDir(real).filePath(name))) return false;
    }
    return true;
}

void ShowCopyProgress(const QString& text, const QString& path, bool force) {
    QString box = QStringLiteral("\r\n ") + text;
    if (!path.isEmpty())
        box += QStringLiteral(" Datei:") + QStringLiteral("\r\n\r\n ") + path.toUpper() +
               QString(20, QLatin1Char(' '));
    ProgressClock& clock = progressClock();
    // Within 100 ms of the last repaint only the stored lines change. The clock is not restarted
    // here, so a long run of small files still repaints about ten times a second. `force` is for
    // the start of a step, which must show at once.
    if (!force && clock.timer.isValid() && clock.timer.elapsed() < 100) {
        if (shell::FormControls* form = core::state().OutputForm.get()) {
            QString t = box;
            // The box text is split at its carriage returns: "\r\n Sichere Datei:\r\n\r\n /A/B"
            // gives four lines, of which the first and the third are empty.
            t.remove(QLatin1Char('\n'));
            form->XPlainLines = t.split(QLatin1Char('\r'));
        }
        return;
    }
    clock.timer.start();
    systems::ShowXPlainText(box);
    if (shell::FormControls* form = core::state().OutputForm.get()) form->notify();
}

}  // namespace numaris::backup
