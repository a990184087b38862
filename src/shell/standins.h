#pragma once
// Stand-ins for the workers of this subsystem that the main window's commands call, until the
// subsystem is built: each records its call in shell::standInLog() and shows nothing. Where the real
// worker begins its own command frame, the stand-in does so too.
#include <QString>
#include <cstdint>

namespace numaris::shell {

// Print the list of guarantee systems.
void PrintTextDocument(int16_t flag);
// The performance tables of the full systems.
void ListFullSystemPerformance();
// The "&Hilfe" menu.
void HelpSub_Click(int16_t index);
// A game form, game type or system chosen in the "Spiel&form" menu.
void ChooseGameFromMenu(const QString& menuName, int16_t index);
// A game-form ribbon clicked (index 0..3, value -1 pressed / 0 released).
void ModeButtons_Click(int16_t index, int16_t value);
// A click on the main window while a game choice is pending.
void CheckMenuSelected();
// The output metrics of the output form and the set-up of its output boxes.
void InitOutputMetrics();
void SetupOutputWindow();
// The output form's boxes after a size change, and the address box's place.
void ResizeOutputWindow();
void PlaceAddressBox();
// The pending explanation of a control, shown by the explanation timer.
void ShowXplain(const QString& control);

// Long runs poll it: lets pending window events run and, when the user asked to break off, asks
// "Bearbeitung abbrechen?"; a yes (or "&Abbrechen") clears ContinueFlag; both break flags are
// cleared. A stand-in until the output shell's abort question exists: no print-job banner.
void CheckUserAbort();

}  // namespace numaris::shell
