#pragma once
// The Windows font names the program asks for and the installed families that stand in for them.
// Liberation Mono / Sans / Serif have the same metrics as Courier New / Arial / Times New Roman.
#include <QString>
#include <QStringList>

namespace numaris::platform {

// Installed family for a Windows font name; names not in the table are passed through unchanged.
QString substituteFamily(const QString& windowsName);
// The Windows names of the table, in the order a font list shows them.
QStringList windowsFamilies();

}  // namespace numaris::platform
