#pragma once
// String values in the registry, reached through 32-bit handles as the program has always used them,
// and the start of an accessory program for a file the program has written.
//
// The registry operations return -1 on success and 0 on failure and never show a message.
#include <QString>
#include <cstdint>

namespace numaris::core {

inline constexpr uint32_t HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr uint32_t HKEY_CURRENT_USER = 0x80000001u;
inline constexpr uint32_t HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr uint32_t HKEY_USERS = 0x80000003u;

// Opens an existing key below `root` (a root handle or an open key).
int16_t OpenRegKey(uint32_t root, const QString& keyPath, uint32_t& handle);
// Opens or creates keyPath\subKey (keyPath alone for an empty sub-key); a leading "\" of the sub-key
// is dropped. 0 at once for an empty key path.
int16_t CreateRegKey(uint32_t root, const QString& keyPath, const QString& subKey, uint32_t& handle);
// The text of a string value up to its first NUL. 0 (text unchanged) when the value is missing or is
// not a string.
int16_t ReadRegString(uint32_t handle, const QString& valueName, QString& text);
// Writes the text as a string value with its terminating NUL. `trace` is accepted for the callers'
// sake; nothing is traced.
int16_t WriteRegString(uint32_t handle, const QString& valueName, const QString& text, bool trace = true);
int16_t CloseRegKey(uint32_t handle);
// Keys opened and not closed yet; forgetting them all (resetAllState) restarts the handle numbers.
int openRegKeyCount();
void resetRegistryHandles();
// The name of a root handle, "" for any other handle.
QString GetKeyName(uint32_t root);

// Starts `programPath` with the file as its one argument (never through a shell); an empty program
// path opens the file in the desktop's viewer. On success `title` (the program's own window name,
// e.g. "Editor") becomes the title of the program's window for that file and that window is brought
// to the front; a failed start shows "Fehler bei der Aktivierung von '...'!" and leaves `title` as it
// was.
void RunExternalProgram(const QString& programPath, const QString& fileArgument, QString& title);

}  // namespace numaris::core
