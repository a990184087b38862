#pragma once
// Names of the installation settings (platform::Settings).
#include <QString>

namespace numaris::platform::keys {

inline const QString DeveloperMode = QStringLiteral("DeveloperMode");   // bool, default false
inline const QString ViewerProgram = QStringLiteral("Viewer/Program");  // program that opens text files
inline const QString SupportContact =
    QStringLiteral("SupportContact");  // lines of the error report's contact block
// Folders of the HTML result pages, relative to the data folder ("HTML\VORLAGEN") or absolute: the
// templates, the web folder the pages go under, and the folder of the second copy of each page.
inline const QString HtmlTemplateFolder = QStringLiteral("Html/TemplateFolder");
inline const QString HtmlWebFolder = QStringLiteral("Html/WebFolder");
inline const QString HtmlCopyFolder = QStringLiteral("Html/CopyFolder");
// The media of the slip export, the bank file and the backup: folders; the second one exists when
// it is set and its folder exists.
inline const QString MediaA = QStringLiteral("Media/A");
inline const QString MediaB = QStringLiteral("Media/B");
// Target of a port printer: a device or file path; empty = LPTn.PRN in the data folder.
inline QString portTarget(int n) {
    return QStringLiteral("Ports/LPT%1").arg(n);
}

// Set once the person has been told that the preferred order of a game is missing (its SEQ file's
// bare name, e.g. "LO49SEQS.GER"), so that the notice is not repeated at every opening.
inline QString preferredOrderNoticeShown(const QString& sequenceName) {
    return QStringLiteral("Notices/PreferredOrder_") + sequenceName;
}

}  // namespace numaris::platform::keys
