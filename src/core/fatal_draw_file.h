#pragma once
// The fatal message of a write into the week file that must not happen.
#include <QString>

namespace numaris::core {

// "FEHLER": "Fataler Fehler" (with " (" + word + ")" when word is not empty) and ". Es ist eine
// unzulässige Schreibfunktion (Ziehungsdatei) verlangt worden.", then the control values of the week
// file and of the index asked for; after the message the program ends (EndProgram).
void SetFatalDrawFileMessage(const QString& word, int32_t index);

}  // namespace numaris::core
