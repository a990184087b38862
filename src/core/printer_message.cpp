/*
 * Turns a printer error number into German text in the shared MessageLines, for whichever of the
 * slip and list printers the printing state has selected. The printer's description is put
 * together first, then the error number picks the wording around it. The caller learns from
 * lineCount how many of the lines belong to the message.
 */
#include "core/printer_message.h"

#include "core/catalogue_fatal.h"
#include "core/state.h"
#include "printing/state.h"
#include "runtime/vb.h"

namespace numaris::core {

void GetPrinterStateText(int error, const QString& port, const QString& slipPrinterName,
                         const QString& listPrinterName, int16_t& lineCount) {
    State& s = state();
    const printing::State& p = printing::state();
    const bool slip = p.SlipPrinterSelected;
    // A printer reached through Windows is shown without its port. Otherwise the name "Laser" and
    // the port "LPT1" give "Laser (LPT1)".
    const bool viaWindows = slip ? p.SlipPrinterViaWindows : p.ListPrinterViaWindows;
    QString name = (slip ? slipPrinterName : listPrinterName).trimmed();
    const QString portName = port.trimmed();
    // A printer without a name is named by its port; with neither, the message says none is set up.
    if (!viaWindows && !portName.isEmpty())
        name = name.isEmpty() ? portName : name + QStringLiteral(" (") + portName + QStringLiteral(")");
    if (name.isEmpty()) name = QStringLiteral("(kein Drucker eingerichtet)");
    const QString printer = QStringLiteral("Drucker: ") + name;

    lineCount = 1;
    TextLines& l = s.MessageLines;
    // Cleared before the switch because error 24 writes no text: a message left over from earlier
    // would otherwise be taken for this one.
    l[1] = QString();
    switch (error) {
        case 24:
            break;
        case 27:
            l[1] = QStringLiteral("Kein Papier im ") + printer;
            break;
        case 57:
            l[1] = printer + QStringLiteral(" nicht eingeschaltet");
            break;
        case 68:
            l[1] = printer + QStringLiteral(" nicht verfügbar");
            break;
        case 71:
            l[1] = printer + QStringLiteral(" nicht bereit");
            l[2] = QString();
            l[3] =
                QStringLiteral("Sie sollten ") +
                (viaWindows ? QStringLiteral("das 'Zeitlimit' des Druckers in der Druckersteuerung erhöhen.")
                            : QStringLiteral("die Druckerüberwachung ausschalten '(MODE LPT1,,B)'."));
            lineCount = 3;
            break;
        default:
            l[1] = printer + QStringLiteral("-Fehler") + rt::Str(error);
            ReportProgramError(rt::ProgramError(error, QStringLiteral("Drucker")));
            break;
    }
}

}  // namespace numaris::core
