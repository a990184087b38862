#pragma once
// Names of the installation settings (platform::Settings).
#include <QString>

namespace numaris::platform::keys {

inline const QString DeveloperMode = QStringLiteral("DeveloperMode");   // bool, default false
inline const QString ViewerProgram = QStringLiteral("Viewer/Program");  // program that opens text files
inline const QString SupportContact =
    QStringLiteral("SupportContact");  // lines of the error report's contact block
// Target of a port printer: a device or file path; empty = LPTn.PRN in the data folder.
inline QString portTarget(int n) {
    return QStringLiteral("Ports/LPT%1").arg(n);
}

}  // namespace numaris::platform::keys
