/*
 * Finds the data folder, maps stored names onto real paths below it, and lists, renames, deletes
 * and rebuilds files there. dataFolder supplies the root on which resolvePath, and through it
 * existingDataFile, build when no other base is given. A rebuild writes a marked temporary file
 * beside its target, flushes it and only then renames it over the target. The mark lets
 * removeLeftRebuildFiles sort out what interrupted rebuilds left behind. The one shared state is
 * the folder set by setDataFolder.
 */
#include "runtime/data_paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>

#include "runtime/program_copy.h"
#include "runtime/record_file.h"

namespace numaris::rt {

namespace {
// Empty means that no folder was set; dataFolder then works out its default again on each call.
QString g_dataFolder;

// Writes the file's data through to the disk before it replaces anything.
bool syncFile(const QString& path) {
    // fsync flushes the file's data whichever descriptor it is given, so reopening the file for
    // reading is enough once the builder has closed its own handle.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return ::fsync(f.handle()) == 0;
}

// A rename changes the folder, not the file, so the folder needs its own fsync to make the new
// entry last through a power loss. Failure is ignored: by then the new file is already in place.
void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

// ".~<process>-<machine>" between the name and the random part of a rebuild's temporary file: a
// start can tell whose it is.
QString rebuildTempMark() {
    // Must keep fitting the expression in removeLeftRebuildFiles, which takes only letters,
    // digits, dots and hyphens as the machine part.
    return QStringLiteral(".~") + QString::number(processId()) + u'-' + machineName();
}

// "C:LOTIPS.DAT" counts too, although no separator follows the colon.
bool hasDriveLetter(const QString& s) {
    return s.size() >= 2 && s.at(1) == u':' && s.at(0).isLetter();
}

// Walks both strings in step and recurses only at a "*", trying each possible rest of the name,
// the empty one included. "LD*.GER" against "LD12.GER": the star tries positions 2 and 3 in vain,
// then ".GER" fits from position 4.
bool globMatch(const QString& p, qsizetype pi, const QString& n, qsizetype ni) {
    while (pi < p.size()) {
        const QChar c = p.at(pi);
        if (c == u'*') {
            while (pi < p.size() && p.at(pi) == u'*') ++pi;
            if (pi == p.size()) return true;
            for (qsizetype k = ni; k <= n.size(); ++k)
                if (globMatch(p, pi, n, k)) return true;
            return false;
        }
        if (ni >= n.size()) return false;
        if (c != u'?' && c.toCaseFolded() != n.at(ni).toCaseFolded()) return false;
        ++pi;
        ++ni;
    }
    return ni == n.size();
}
}  // namespace

QString dataFolder() {
    if (!g_dataFolder.isEmpty()) return g_dataFolder;
    // Read anew on each call; a relative value is taken against the current directory of that
    // moment, whereas setDataFolder fixes its path once.
    const QString env = qEnvironmentVariable("NUMARIS_HOME");
    if (!env.isEmpty()) return QDir(env).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void setDataFolder(const QString& path) {
    g_dataFolder = path.isEmpty() ? QString() : QDir(path).absolutePath();
}

bool ensureDataFolder(QString* error) {
    const QString folder = dataFolder();
    if (folder.isEmpty()) {
        if (error) *error = QStringLiteral("Kein Datenordner festgelegt.");
        return false;
    }
    const QFileInfo info(folder);
    // Tested before mkpath so that a file standing in the folder's place gets its own message.
    if (info.exists() && !info.isDir()) {
        if (error) *error = QStringLiteral("%1 ist kein Ordner.").arg(folder);
        return false;
    }
    if (!QDir().mkpath(folder)) {
        if (error) *error = QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(folder);
        return false;
    }
    return true;
}

QString resolvePath(const QString& storedName, const QString& base) {
    const QString root = base.isEmpty() ? dataFolder() : base;
    // Must come before the split: SkipEmptyParts drops a leading separator, and "/X" would then
    // pass as the relative name "X".
    if (storedName.startsWith(u'\\') || storedName.startsWith(u'/') || hasDriveLetter(storedName))
        return QString();
    const QStringList parts = QString(storedName).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    QString path = root;
    bool searching = true;  // false once a component is missing: nothing below it can exist
    for (const QString& part : parts) {
        if (part == QLatin1String(".")) continue;
        // ".." is refused even where the path would stay below the base, as in "A\..\B".
        if (part == QLatin1String("..") || part.contains(u':')) return QString();
        QString name = part;
        // The name as given is there: no listing of the folder (large folders are looked up often).
        if (searching && QFileInfo::exists(path + u'/' + part)) {
            path += u'/' + part;
            continue;
        }
        if (searching) {
            const QDir dir(path);
            const QStringList entries =
                dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            // exists() follows links, so a link whose target is gone fails the test above yet is
            // listed here under its exact name. That name goes before one that differs in case.
            if (entries.contains(part)) {
                name = part;
            } else {
                const auto it = std::find_if(entries.begin(), entries.end(), [&](const QString& e) {
                    return e.compare(part, Qt::CaseInsensitive) == 0;
                });
                if (it != entries.end())
                    name = *it;
                else
                    searching = false;
            }
        }
        path += u'/' + name;
    }
    return path;
}

bool isPlainName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    // Only the whole name ".." is refused; "A..B" passes.
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    }
    return true;
}

bool wildcardMatch(const QString& pattern, const QString& name) {
    const QString& p = pattern;
    const QString& n = name;
    if (globMatch(p, 0, n, 0)) return true;
    // "*.*" against "README" fails above for want of a dot; without its last two characters the
    // pattern is "*", which matches.
    if (!n.contains(u'.')) {
        // "NAME.*" and "NAME." also match a name that has no extension at all.
        if (p.endsWith(QLatin1String(".*"))) return globMatch(p.left(p.size() - 2), 0, n, 0);
        if (p.endsWith(u'.')) return globMatch(p.left(p.size() - 1), 0, n, 0);
    }
    return false;
}

QStringList listFiles(const QString& folder, const QString& pattern, bool dirs) {
    const QDir dir(folder);
    const QDir::Filters filter = (dirs ? QDir::Dirs : QDir::Files) | QDir::Hidden | QDir::NoDotAndDotDot;
    QStringList out;
    for (const QString& e : dir.entryList(filter, QDir::NoSort))
        if (wildcardMatch(pattern, e)) out << e;
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
        // Names that differ only in case compare equal here; the second comparison gives them a
        // fixed order, since the folder is read unsorted.
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return out;
}

bool fileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString existingDataFile(const QString& storedName) {
    const QString path = resolvePath(storedName);
    if (!fileExists(path)) return QString();
    const QString folder = QFileInfo(dataFolder()).canonicalFilePath();
    const QString real = QFileInfo(path).canonicalFilePath();
    // Both sides are canonical, so links are resolved before the comparison. The added "/" keeps a
    // sibling such as "/data2" from passing as part of "/data".
    if (folder.isEmpty() || !real.startsWith(folder + QLatin1Char('/'))) return QString();
    return path;
}

bool renameFile(const QString& from, const QString& to) {
    if (from.isEmpty() || to.isEmpty()) return false;
    const QFileInfo src(from);
    // exists() is false for a link whose target is gone; isSymLink lets such a link be renamed,
    // and below stops it from being overwritten.
    if (!src.exists() && !src.isSymLink()) return false;
    const QFileInfo dst(to);
    if (dst.exists() || dst.isSymLink()) return false;
    return QDir().rename(from, to);
}

bool deleteFile(const QString& path) {
    // A link to a folder counts as a folder here and is left alone.
    if (path.isEmpty() || QFileInfo(path).isDir()) return false;
    return QFile::remove(path);
}

bool rebuildFile(const QString& path, const std::function<bool(const QString& tempPath)>& build) {
    if (path.isEmpty() || !build) return false;
    if (injectedRecordFault(path, RecordOp::Write, 0) != 0) return false;
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    QString tempPath;
    {
        // Created in the target's own folder because a rename is atomic only within one file
        // system. The enclosing block closes the handle before build opens the file by name.
        QTemporaryFile temp(folder + u'/' + target.fileName() + rebuildTempMark() +
                            QStringLiteral(".XXXXXX"));
        // Otherwise the file would vanish at the end of this block, before build can fill it.
        temp.setAutoRemove(false);
        if (!temp.open()) return false;
        tempPath = temp.fileName();
    }
    bool built = false;
    try {
        built = build(tempPath);
    } catch (...) {
        built = false;
    }
    // build may report success and yet have removed the file, hence the isFile test. The flush has
    // to precede the rename, or a crash could leave the target's name on incomplete data.
    if (!built || !QFileInfo(tempPath).isFile() || !syncFile(tempPath)) {
        QFile::remove(tempPath);
        return false;
    }
    // The temporary file is private to the owner; the result gets the old file's rights.
    QFile::setPermissions(tempPath, target.exists() ? QFile::permissions(path)
                                                    : QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ReadGroup | QFile::ReadOther);
    // std::rename replaces an existing target in one step; QFile::rename refuses when the target
    // exists.
    if (std::rename(QFile::encodeName(tempPath).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        QFile::remove(tempPath);
        return false;
    }
    syncFolder(folder);
    return true;
}

// This process's own temporary files qualify for removal too, so no rebuild of this process may be
// under way in these folders during the call.
int removeLeftRebuildFiles(const QString& folder, bool folderIsOurs) {
    // "LOTIPS.DAT.~4711-pc1.a1B2c3" gives process 4711 and machine "pc1"; the last six characters
    // stand where rebuildFile has XXXXXX.
    static const QRegularExpression temp(
        QStringLiteral("^.+\\.~([0-9]+)-([A-Za-z0-9.-]+)\\.[A-Za-z0-9]{6}$"));
    const QString machine = machineName();
    const int64_t self = processId();
    int removed = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QRegularExpressionMatch m = temp.match(it.fileName());
        if (!m.hasMatch()) continue;
        // Another copy may be in the middle of a rebuild: only one of this machine that is gone (or had
        // this process's number before) is known to have left its file.
        if (!folderIsOurs) {
            const int64_t pid = m.captured(1).toLongLong();
            if (m.captured(2) != machine || (pid != self && processRunning(pid))) continue;
        }
        if (QFile::remove(path)) ++removed;
    }
    return removed;
}

}  // namespace numaris::rt
