#pragma once
// The Windows font names the program asks for and the installed families that stand in for them.
// Liberation Mono / Sans / Serif have the same metrics as Courier New / Arial / Times New Roman.
#include <QFont>
#include <QString>
#include <QStringList>

namespace numaris::platform {

// Installed family for a Windows font name; names not in the table are passed through unchanged.
QString substituteFamily(const QString& windowsName);
// The Windows names of the table, in the order a font list shows them.
QStringList windowsFamilies();
// The font for a Windows font name, size in points (at least 1) and weight. Every font the program
// builds from such a name comes from here, so screen, printer and measurements use the same face.
QFont windowsFont(const QString& windowsName, double points, bool bold);

}  // namespace numaris::platform
