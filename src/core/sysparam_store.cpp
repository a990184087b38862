/*
 * Hands the record to WriteWinPar and, when that fails, fills the shared message lines and shows
 * them.
 */
#include "core/sysparam_store.h"

#include "core/messagebox.h"
#include "core/state.h"
#include "core/winpar.h"

namespace numaris::core {

bool WriteSystemParameters() {
    if (WriteWinPar()) return true;
    State& s = state();
    s.MessageLines[1] = QStringLiteral("Die Systemparameter konnten nicht in die Datei ") +
                        QString::fromLatin1(kWinParFileName) + QStringLiteral(" geschrieben werden!");
    s.MessageLines[2] = QStringLiteral("Die Änderungen sind nicht gespeichert.");
    ShowMessage(-1, 2, QStringLiteral("FEHLER"), 0, 2, -1);
    // Set after the message was shown, so the caller finds these values together with the false
    // result.
    s.ContinueFlag = -1;
    s.BreakFlag = 0;
    return false;
}

}  // namespace numaris::core
