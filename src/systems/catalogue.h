#pragma once
// The system catalogue: own system files and the library guarantee systems of the system folders
// that fit the choices of the system file dialog, in the found-systems list.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace numaris::systems {

void SearchSystemCatalogue(QString& directory, int32_t& lastIndex, bool allDirectories,
                           const QString& systemTail, const QString& garTail);
// Whether CurrentFileName, found in `directory` (a stored folder text), is listed as an own system.
bool CheckOwnSystemCandidate(const QString& directory);
void CalcRowCountBand();

// The names (in capitals) of the files of a stored folder that match a DOS pattern; a name that
// differs from another only in case is given once. Empty when the folder cannot be listed.
QStringList listSystemFolder(const QString& storedDir, const QString& pattern);
// Appends one entry to the found-systems list at lastIndex + 1, growing it by 50 when needed; true
// when it grew.
bool appendFoundSystem(int32_t& lastIndex, const QString& name, int16_t dirIndex, const QString& typeText);
// Sorts FoundSystemNames 0..lastIndex by character codes, the parallel arrays along.
void sortFoundSystems(int32_t lastIndex);

}  // namespace numaris::systems
