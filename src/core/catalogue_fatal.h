#pragma once
// Catalogue entries of the messages that end the program, written as catalogue.h describes.
#include <QString>
#include <QStringList>

#include "core/lines.h"
#include "runtime/program_error.h"

namespace numaris::core {

// Three lines: WINPAR.DAT was found empty (reads ProgramName). The caller deletes the file first,
// shows the lines and ends the program.
void SetBadParameterFileMessage();
// Fourteen lines about write-protected program files, shown as "FEHLER"; then ContinueFlag 0 and
// the program end.
void WarnReadOnlyFiles();
// The report of an unexpected error: line 1 as the caller left it (empty: "Fehler " and ErrorNumber),
// the error's text, the running command and source, the version and the support contact block, shown
// as "FEHLER"; an open print job ends with the abort banner; then the program end. A report raised
// while one is composed only writes its line 1 onto the main window and returns.
void ReportProgramError();
// The same for a raised program error (its number, text and source become the reported error).
void ReportProgramError(const rt::ProgramError& error);
// Shows `count` of `lines` as "FEHLER", centred, Ok/Abbrechen, modal.
void ShowErrorReport(TextLines& lines, int16_t count);
// The support contact block from the installation setting (a default when it is not set), made
// printable: at most a few lines of bounded length.
QStringList SupportContactLines();
QStringList defaultSupportContact();
// "FEHLER": an impossible write into the week file at `weekIndex`, its control values and the contact
// block; then the program end, whatever the answer.
void SetFatalDrawFileMessage(int32_t weekIndex);
// Eleven lines: the week file `parFilePath` of GameFormName is corrupt, and how to restore it. The
// caller shows them ("FEHLER", Ok/Abbrechen) and ends the program after "Abbrechen".
void SetDrawFileBrokenMessage(const QString& parFilePath);

}  // namespace numaris::core
