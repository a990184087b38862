#pragma once
// First start: the data folder gets the files an installation ships.
#include <QString>

namespace numaris::core {

// True when the data folder is missing or holds no entry at all (a fresh installation).
bool dataFolderIsFresh();
// Creates the data folder when needed and, when it is fresh, writes the shipped files: WINPAR.DAT as
// one record of zeros, which the first start repairs. Returns false when the folder or a file cannot
// be written (error text in *error). An installed folder is left untouched.
bool SeedDataFolder(QString* error = nullptr);
// WINPAR.DAT as a new data folder gets it (one record of zeros), when there is none. False when it
// cannot be written (error text in *error).
bool WriteDefaultParameterFile(QString* error = nullptr);

}  // namespace numaris::core
