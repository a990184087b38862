#pragma once
// The progress box of long runs over tickets or slips, laid over the ticket-number field, and the
// user's break-off: loops poll CheckUserAbort, the printer line output polls AbortRequested, and
// both ask AskAbortOperation before anything is given up.
#include <QString>
#include <cstdint>

namespace numaris::shell {

void ShowProgressBox();
// -1: the next step (PrintTicketIndex of PrintTicketCount); 0: the ticket number (in TicketFolder)
// on the ticket-number field again.
void UpdateProgressBox(int16_t mode);
void HideProgressBox();
// Lets pending events run (every 30 ms of the platform clock at most); when the user asked to break off, asks
// AskAbortOperation("Bearbeitung") and clears both break flags. The caller tests ContinueFlag.
void CheckUserAbort();
// Asks what & " abbrechen?" (Ja/Nein/Abbrechen, Abbrechen counting as Ja). Yes during a printed
// listing prints the bold abort banner and ends page and job; ContinueFlag 0 ends the run.
void AskAbortOperation(const QString& what);

}  // namespace numaris::shell
