#include "core/catalogue_fatal.h"

#include "core/catalogue.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "shell/program_end.h"
#include "shell/state.h"

namespace numaris::core {

void SetBadParameterFileMessage() {
    TextLines& l = state().MessageLines;
    l[1] = QStringLiteral("Unzulässige Systemparameter -Datei gefunden!");
    l[2] = QString();
    l[3] = QStringLiteral("'") + state().ProgramName + QStringLiteral("' kann nicht starten.");
}

void WarnReadOnlyFiles() {
    State& s = state();
    TextLines& l = s.MessageLines;
    const QString who = s.ProgramName.isEmpty() ? QStringLiteral("das Programm")
                                                : QStringLiteral("'") + s.ProgramName + QStringLiteral("'");
    l[1] = QStringLiteral("Es wurden schreibgeschützte Systemdateien festgestellt!");
    l[2] = QString();
    l[3] = QStringLiteral("Wenn Sie von einer CD-ROM aus arbeiten, dann müssen Sie");
    l[4] = QStringLiteral("die Dateien zuerst auf eine Festplatte kopieren!");
    l[5] = QString();
    l[6] = QStringLiteral("Wenn Sie schon von der Festplatte aus arbeiten,");
    l[7] = QStringLiteral("dann müssen Sie die Schreibschutzattribute der Dateien zurücksetzen!");
    l[8] = QString();
    l[9] = QStringLiteral("Der DOS-Befehl dazu lautet: 'ATTRIB C:\\ZENTAVOX\\*.* -R'");
    l[10] =
        QStringLiteral("(wenn 'C:\\ZENTAVOX' Ihr Lottoverzeichnis ist, sonst Ihr Verzeichnis einsetzen).");
    l[11] = QString();
    l[12] = QStringLiteral("Natürlich können Sie das auch mit dem WINDOWS-Dateimanager erledigen.");
    l[13] = QString();
    l[14] = QStringLiteral("Wir beenden jetzt ") + who +
            QStringLiteral(", damit Sie die Fehlerursache beheben können.");
    ShowMessage(-1, 14, QStringLiteral("FEHLER"), -1, 2, -1);
    s.ContinueFlag = 0;
    shell::EndProgram();
}

void ReportProgramError() {
    State& s = state();
    TextLines& l = s.MessageLines;
    if (l.at(1).isEmpty()) l[1] = QStringLiteral("Fehler aufgetreten.");
    const QString title = s.ProgramTitle.isEmpty() ? QStringLiteral("Programm") : s.ProgramTitle;
    l[2] = QString();
    l[3] = QStringLiteral("Aktive Funktion = ") + bare(shell::state().CommandId);
    l[4] = QString();
    l[5] = QStringLiteral("(Interne Programm-Version: ") + s.InternalVersion + QStringLiteral(")");
    l[6] = QString();
    l[7] = QStringLiteral("'") + title + QStringLiteral("' wird beendet.");
    s.LineCount = 7;
    ShowMessage(-1, s.LineCount, QStringLiteral("FEHLER"), -1, 2, -1);
    shell::EndProgram();
}

void SetDrawFileBrokenMessage(const QString& parFilePath) {
    TextLines& l = state().MessageLines;
    l[1] = QStringLiteral("Die Ziehungsdatei für '") + state().GameFormName +
           QStringLiteral("' ist korrumpiert!");
    l[2] = QString();
    l[3] = QStringLiteral("Machen Sie bitte einen Backup Ihrer aktuellen Lotto-Daten und ");
    l[4] = QStringLiteral("senden Sie diesen zwecks Ursachenanalyse mit einer kurzen");
    l[5] = QStringLiteral("Beschreibung an Brenvik Systems.");
    l[6] = QString();
    l[7] = QStringLiteral("Brechen Sie dazu diesen Vorgang mit <Abbrechen> ab,");
    l[8] = QStringLiteral("und machen dann den Backup der aktuellen Daten.");
    l[9] = QString();
    l[10] =
        QStringLiteral("Danach laden Sie die Datei '") + parFilePath + QStringLiteral("' von Ihrer alten");
    l[11] = QStringLiteral("Datensicherung neu und starten das Programm wieder.");
}

}  // namespace numaris::core
