#pragma once
// Choosing a system file for a function: the system file dialog, the checks of the chosen file, the
// header of a new one, its selection numbers and lottery numbers; and a ticket's systems in the runs
// of evaluation and slip printing.
#include <QString>
#include <cstdint>

namespace numaris::systems {

// requireData -1: the system must exist and hold rows; 0: a new or empty file will do. The chosen
// file is left open as file 9 (ContinueFlag -1).
void ChooseSystemFile(int16_t requireData);
void SetNoDataReason(QString& text);
void SelectSystemForRun(int16_t requireData);

void LoadTicketSystems(int32_t& index, int32_t last);
void EvaluateTicketSystem();
void PrepareKombiSystem();
void CalcTicketCount();
void CloseSystemFiles();
void SaveFunctionState(bool save);
// The rows of slip ticketIndex of the current system into TicketRows.
void ReadPrintRows(int32_t ticketIndex);
// Closes the system files of the run (deletes none) and gives the ticket back.
void FinishTicketSystem(const QString& ticketFolder);

}  // namespace numaris::systems
