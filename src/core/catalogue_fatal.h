#pragma once
// Catalogue entries of the messages that end the program, written as catalogue.h describes.
#include <QString>

namespace numaris::core {

// Three lines: WINPAR.DAT was found empty (reads ProgramName). The caller deletes the file first,
// shows the lines and ends the program.
void SetBadParameterFileMessage();
// Fourteen lines about write-protected program files, shown as "FEHLER"; then ContinueFlag 0 and
// the program end.
void WarnReadOnlyFiles();
// The report of an unexpected error: line 1 as the caller left it (empty: a standard first line),
// then what is known of the running command and the program; shown as "FEHLER", then the program
// end. This is the short form: the error's number, text and source, the support contact block and
// the closing of an open print job come with the full error report.
void ReportProgramError();
// Eleven lines: the week file `parFilePath` of GameFormName is corrupt, and how to restore it. The
// caller shows them ("FEHLER", Ok/Abbrechen) and ends the program after "Abbrechen".
void SetDrawFileBrokenMessage(const QString& parFilePath);

}  // namespace numaris::core
