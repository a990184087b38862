#pragma once
// The print job: the time during which the printer is the output device of a listing or of slip
// printing. Lines in between go through PrintLine and WriteOutputLine.
#include <cstdint>

namespace numaris::shell {

// Starts a job on the slip or list printer, or, when one is open, restarts its page state. A port
// that cannot be opened is reported; when the user gives up, no job starts and ContinueFlag is 0.
void BeginPrintJob();
// Ends the open job (-1: a plain page break at the end) and returns output to the screen.
void EndPrintJob(int16_t forceEject);
// Reports the printer error `error` (24, 27, 57, 68, 71, or another number for the program-error
// report); "&Ok" leaves PrinterReady set for a retry, "&Abbrechen" clears it and ends the job.
void PrinterErrorHandler(int error);
// A program error while a job is open: the job ends with the banner that tells why the printout
// stops (core's error report reaches it through core::outputServices()).
void EndPrintJobOnError();
// The non-modal notice "Druckausgabe gestartet" with "&Abbrechen"; keeps MessageLines(1).
void ShowPrintStartedNotice();

}  // namespace numaris::shell
