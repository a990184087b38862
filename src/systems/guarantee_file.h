#pragma once
// The list of the guarantee systems an installation ships, "GARSYS.TXT" in the data folder (code
// page 850, CR LF, pages beginning with a line that names the bank numbers): the built-in reduced
// (VEW) systems with their numbers, rows and the hits their rows guarantee.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace numaris::systems {

struct GuaranteeEntry {
    QString name;  // "VEW 12"
    int numbers = 0;
    int rows = 0;
    // For k = 3..6 of the system's numbers drawn, the hits that at least one row always has, as
    // "g aus k", where that is 3 or more.
    QStringList guarantees;
};

// The built-in VEW systems, worked out from their rows.
std::vector<GuaranteeEntry> BuiltInGuarantees();
// The list's text as it is written to the file.
QByteArray BuildGuaranteeSystemList();
// Writes GARSYS.TXT into the data folder when neither it nor the other list WINSYS.TXT is there; a
// list the user has is never replaced. False, with the reason in *error, when it cannot be written.
bool InstallGuaranteeSystemList(QString* error = nullptr);

}  // namespace numaris::systems
