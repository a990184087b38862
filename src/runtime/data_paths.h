#pragma once
// The data folder (the program folder of the installation) and file names as the program stores them:
// upper-case names, "\" as folder separator, case-insensitive lookup, DOS wildcards in listings.
#include <QString>
#include <QStringList>
#include <functional>

namespace numaris::rt {

// The data folder: $NUMARIS_HOME, else QStandardPaths::AppDataLocation. Absolute, no trailing "/".
QString dataFolder();
// For tests and main(): use this folder from now on (empty = back to the default rule).
void setDataFolder(const QString& path);
// Creates the data folder when missing. False when it cannot be created.
bool ensureDataFolder(QString* error = nullptr);

// The program folder as stored texts use it: the data folder with "\" separators is never shown;
// stored paths are relative to the data folder, "\"-separated ("00001\LOTIPS.DAT").
// Maps a stored name (relative, "\" or "/" separated) onto an existing path below `base` (default
// the data folder), matching each component case-insensitively. When no file exists, returns the path
// with the components as given (upper case kept), so that it can be created.
// Returns an empty string when the name would leave `base` ("..", an absolute path, a drive letter),
// and `base` itself for an empty name. "." and doubled separators are skipped.
QString resolvePath(const QString& storedName, const QString& base = QString());

// The existing regular file that `storedName` names in the data folder (found case-insensitively);
// empty when there is none or when it resolves, through a link, to a place outside the folder.
QString existingDataFile(const QString& storedName);

// True when `name` is a plain file or folder name: not empty, no separator, no "..", no drive letter,
// no control characters.
bool isPlainName(const QString& name);

// DOS wildcard match ("LD*.GER", "LO??HISS.*"), case-insensitive; "*.*" matches names without a dot,
// and so do "NAME.*" and "NAME." for a name without extension. "?" stands for exactly one character.
bool wildcardMatch(const QString& pattern, const QString& name);
// Names of the files (or folders, with dirs = true) in `folder` (a real path, e.g. from resolvePath)
// that match the DOS pattern, sorted case-insensitively. Empty when the folder is missing.
QStringList listFiles(const QString& folder, const QString& pattern, bool dirs = false);

bool fileExists(const QString& path);  // a regular file (a folder gives false)
bool renameFile(const QString& from,
                const QString& to);    // Name ... As; files and folders; fails when `to` exists
bool deleteFile(const QString& path);  // Kill; files only

// Rebuilds `path` safely: `build` writes the complete new content into the temporary path it is
// given (the old file is still in place and readable). Only when `build` returns true is the new file
// moved over the old one atomically; otherwise the temporary file is removed and the old file stays
// whole. A `build` that throws counts as a failure. The temporary file is synced to disk before the
// replace; its name is the file's name, ".~", the process and machine, and a random part. Returns
// what `build` returned, and false when the final replace fails.
[[nodiscard]] bool rebuildFile(const QString& path,
                               const std::function<bool(const QString& tempPath)>& build);
// Removes the temporary files that rebuilds stopped half-way left in `folder` and the folders below
// it (links are not followed): all of them when no other copy can work there (folderIsOurs), else
// those of copies of this machine that no longer run. Returns how many went.
int removeLeftRebuildFiles(const QString& folder, bool folderIsOurs);

}  // namespace numaris::rt
