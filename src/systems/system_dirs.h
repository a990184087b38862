#pragma once
// The folders that hold system files (SystemDirList of core::State), the external-directory file
// EXTDIR.DAT and the name tables of the system functions.
//
// Stored folder texts end with "\" and use "\" between folders: relative to the data folder
// ("" the data folder itself, "00001\" a ticket folder, "SYSTEME\"), or absolute from the root
// ("\MNT\SYSTEME\") for a folder the user chose outside the data folder.
#include <QString>
#include <cstdint>

namespace numaris::systems {

// The name tables; KombiFilePresent. Once at start-up.
void InitSystemTables(const QString& commandLineText);
// -1 when KOMBI01.PLH in the data folder is a text scheme of the size of the built-in Kombi-Plus 01
// block, else 0.
int16_t KombiFilePresent();

// Trimmed, in capitals, "/" turned into "\", with a trailing "\".
QString NormalizeDirPath(const QString& path);
void FindDirIndex(const QString& path, int16_t& index);
// "<companion>@<system file>" into CompanionPath and SystemFilePath.
void SplitSystemPaths(const QString& path);
// Reads EXTDIR.DAT of SystemDirList(0) and (1) (both -1) or of `folder` and adds the folder it names.
void ReadExtDirFile(const QString& folder, int16_t both, int16_t checkAccess, int16_t& missing);

// The real folder of a stored folder text ("" for one that may not be used: a drive letter, "..").
// Lookups are case-insensitive; the result ends without "/".
QString systemDirOnDisk(const QString& storedDir);
// The real path of a stored system file path (folder text and name); "" when it may not be used.
QString systemPathOnDisk(const QString& storedPath);
// The stored text of a real folder: relative when inside the data folder, else absolute.
QString storedDirPath(const QString& realFolder);
// True for a plain system file name: no separator, no "..", no drive letter.
bool isPlainSystemName(const QString& name);
// Shows "Unzulässiger Dateiname" for a name that is not plain (FEHLER); false then.
bool checkPlainSystemName(const QString& name);
// The same for a stored system file path: a plain name in a folder that may be used.
bool checkSystemPath(const QString& storedPath);

}  // namespace numaris::systems
