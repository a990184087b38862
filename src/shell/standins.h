#pragma once
// Stand-ins for the workers of this subsystem that the main window's commands call, until the
// subsystem is built: each records its call in shell::standInLog() and shows nothing. Where the real
// worker begins its own command frame, the stand-in does so too.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/lines.h"
#include "shell/main_window_controller.h"
#include "shell/output_form.h"

namespace numaris::shell {

// Print the list of guarantee systems.
// The enabled state of the command menus and tool-bar buttons. Stand-in: records its call.
void UpdateCommandMenus();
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
// The head lines first..count of the command drawn into the HeadLine bar (listing paging).
void PrintHeadLines(int16_t first = 1, int16_t count = 0);
// Places the output scroll bar of OutputForm (screen page navigation).
void SetupOutputScrollBar(int16_t mode);
// Keys, arrow buttons, scroll bar and line clicks of an output window (screen page navigation).
void HandleOutputKey(int16_t keyCode, int16_t shift);
void ScrollOutputToKey(int16_t index, bool mouseDown);
void ScrollBarChanged();
void ScrollBarTracking();
void OutputBoxClick(int16_t index);
void OutputBoxDblClick(int16_t index);

// Long runs poll it: lets pending window events run and, when the user asked to break off
// (BreakFlag or AbortRequested), asks AskAbortOperation("Bearbeitung"); a yes clears ContinueFlag,
// else it is -1; both break flags are cleared. Records its call only when it asks.
void CheckUserAbort();

// The page break of listings: on a printer the page footer and the next page's heading.
void CheckNewPage(int16_t& lineNeeded, core::TextLines& heads, int16_t& count, int16_t& withHeads);
// The wide layout of listings on (1) or off (0).
void SetWideOutput(int16_t mode);
// Asks what & " abbrechen?" and carries out the answer. The stand-in answers "&Nein" (AnswerFlag 0)
// unless a test gives it an answer (StandInHooks in shell/hooks.h).
void AskAbortOperation(const QString& what);

// Renews the progress box of a run over slips (flag -1: the next slip). Records its call.
void UpdateProgressBox(int16_t flag);

}  // namespace numaris::shell
