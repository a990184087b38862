#pragma once
// The "&Hilfe" menu: the help file "VODIR.IRE" of the data folder in the platform's help viewer
// (contents, search, help on help) and the program information.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace numaris::shell {

// Items 0 "Hilfe&themen", 1 "&Suchen in Hilfe", 3 "Hilfe &über Hilfe", 5 "&Programm-Info".
void HelpSub_Click(int16_t index);
// The program information: ProgramTitle and the lines shown with it.
QStringList ProgramInfoLines();
void ShowProgramInfo();

}  // namespace numaris::shell
