#pragma once
// What the start-up uses of the lottery systems that is not built yet. Stand-ins: InitSystemTables
// only marks its tables as built; the subsystem replaces the bodies.
#include <QString>
#include <cstdint>

namespace numaris::systems {

struct ServiceState {
    bool SystemTablesBuilt = false;
    QString SystemTablesCommandLine;
    // The current system is one of the library's guarantee systems.
    bool GuaranteeSystemName = false;
    QString SystemTypeText;  // BuildSystemTypeText
};
ServiceState& serviceState();
void resetServiceState();

// The program's system tables; sets KombiFilePresent.
void InitSystemTables(const QString& commandLineText);

// Menu-command workers: each records its call in shell::standInLog() and shows nothing.
void CalcPerformanceTable(int16_t flag);
void ListTicketSystems(int16_t flag);
// The own-system commands of "&Eigene System bearbeiten" (index into that menu).
void EditOwnSystem(int16_t index);
void ConvertForeignSystem(int16_t index);

// Asks (HINWEIS, Ja/Nein/Abbrechen) whether the current system file (SystemPath) of the kind
// 6013..6016 shall be deleted; after "&Ja" closes file number `fileNumber`, deletes the file when it
// exists and sets openFlag to 0. A stand-in until the system messages exist: it words the question
// itself.
void ConfirmDeleteFile(int16_t fileNumber, int16_t& openFlag, int16_t kindCode);

// Writes `text` into the pop-up box XPlain of OutputForm; the stand-in breaks the lines at carriage
// returns.
void ShowXPlainText(const QString& text);
// Closes the system files of the ticket the command used.
void FinishTicketSystem(const QString& ticketFolder);

// The type text of the chosen system for header record 1 of a system file ("NORMAL", "6AUS12",
// "VEW012", "KOMB01"); the stand-in records its call and builds it from the play form.
void BuildSystemTypeText();
// Information line of a guarantee or Halvo sub-system; flag -1 unless one was identified. The
// stand-in identifies none.
void GetSubSystemInfo(QString& text, int16_t& flag);

}  // namespace numaris::systems
