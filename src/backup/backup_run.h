#pragma once
// The save and the restore of all data, run by the load of BackupForm inside its command frame.
//
// A save writes the new set into a staging folder inside the target and swaps it in per medium when
// that medium is done, so that a cancelled or failed save leaves the older set whole; a restore stages
// every medium inside the target (the data folder) and swaps the files in, one rename each, only
// after every file of every medium arrived whole. A complete restore ends the program.
#include <QString>
#include <cstdint>

namespace numaris::backup {

class BackupForm;

// The save or the restore (form.Choice: 0 save, 1 restore).
void RunBackup(BackupForm& form);

// The backup folder the run starts with: the registry value "Backup", else "A:"; a value of at most
// two characters names a medium ("A:" is the folder of Media/A), which gets "LOTTOSAV". Absolute,
// with a trailing "/".
QString DefaultBackupFolder();
// The registry key of the value "Backup".
QString BackupRegistryKey();
// Writes the target into the registry value "Backup": relative to the data folder when inside it
// ("\"-separated), else absolute.
void StoreBackupTarget(const QString& targetFolder);

// Deletes what a backup set holds in `folder`: "DISKINFO.TXT", the files a save takes, the ticket
// folders, a left staging folder; other files stay. Refuses the file-system root, the data folder,
// its ticket folders, the folders above it and the home folder (a message, nothing deleted). False
// when it refused or was broken off.
bool DeleteTree(const QString& folder);

// The progress in the output window's box: the verb, and the path in capitals when given. The box is
// drawn at most ten times a second; `force` draws at once.
void ShowCopyProgress(const QString& text, const QString& path = QString(), bool force = false);

}  // namespace numaris::backup
