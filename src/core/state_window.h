#pragma once
// The output-window levels, the forms the output shell draws on, the command's head lines, the
// output state a command starts from, the main window's geometry and flags, and the option table of
// the week dialog and the output options; part of core::State (core/state.h).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/lines.h"
#include "core/output_form.h"

namespace numaris::core {

struct WindowLevelState {
    // Output levels: depth 0 is the main window; each command pushes one.
    int16_t OutputWindowDepth = 0;
    int16_t MaxOutputDepth = 0;  // deepest level since start; -1 while the program ends
    bool OutputWindowOpen = false;
    bool MainFormIsOutput = true;
    bool CaptionRefreshPending = false;
    QStringList OutputWindowTitles;  // title per level, index = depth

    // The command's head lines 1..LineCount, which listing titles build and the page heads print.
    core::TextLines HeadLines;

    // The forms: the main window, the output-window instances by depth (element 0 is the one loaded
    // at start-up) and the window that receives output (the main window's controls until an output
    // window is open). The shell's procedures draw on them; the colour settings paint them.
    std::shared_ptr<shell::FormControls> MainForm;
    std::vector<std::shared_ptr<shell::FormControls>> OutputWindows;
    std::shared_ptr<shell::FormControls> OutputForm = shell::makeMainFormControls();
    // The ticket head of the output form.
    QString TicketAddressLine;
    bool ForceTicketHead = false;

    // Output device and paging state a command starts from.
    bool PrinterReady = true;
    bool ScreenOutput = true;
    bool BlinkPhase = true;
    int16_t BlinkMarkCount = 0;
    bool ArrowNavigation = false;
    bool ControlCodeWrite = false;
    int16_t LastOutputBoxIndex = 0;
    int16_t HighestLoadedBox = 0;
    int16_t OutputBoxIndex = 0;
    int16_t OutputLineCapacity = -1;  // -1 = empty
    int16_t OutputLineCount = 0;
    int16_t PageNumberBase = 0;
    int16_t PageLastLine = 0;
    int16_t ScreenPageLines = 0;
    bool XplainShown = false;
    bool TicketHeadVisible = true;

    // Main window.
    bool MainFormLoaded = false;
    bool WideLayout = false;
    bool WideScreen = false;
    int32_t OutputFormWidth = 9510;  // twips
    int32_t OutputFormHeight = 6270;
    int32_t OutputFormLeft = 0;  // screen twips of the output window's top-left corner
    int32_t OutputFormTop = 0;
    int16_t PrintJobOpen = 0;  // a print job is open (-1)
    bool FullScreenChanged = false;
    bool NumLockRestorePending = false;
    int16_t NumLockSaved = 0;
    bool GameMenuPending = false;
    bool XplainAutoHide = false;   // the explanation timer's next tick hides the pop-up
    bool XplainFromTimer = false;  // the pop-up is being shown by the timer tick
    bool ExitCommandFocused = false;
    QString DefaultStatusText;
    // The status line: the id of the text shown (shell::status_id), the text the pop-up shows, which
    // default was last written, and whether the pop-up may show or must stay (a long run shows it).
    int16_t StatusId = -1;
    QString StatusTextBuffer;
    int16_t DefaultStatusShown = 0;
    bool XplainReady = false;
    bool KeepXplain = false;

    // Keys: the key an output window or entry dialog waits to handle, and keys sent by the keypad.
    int16_t PendingKeyCode = 0;
    bool KeysSent = false;

    // The running count of the progress box, and the range of an own-system list's scroll bar.
    int32_t PrintTicketIndex = 0, PrintTicketCount = 0;
    int32_t FirstTicketNumber = 1;    // own-system lists: the range of the bar
    int32_t PrintTicketCountMax = 0;  // own-system lists: the highest position

    // The option table of the week dialog and the output options: entries 0..OptionCount, -1 = empty.
    core::TextLines OptionCaptions;
    core::TextLines OptionExplanations;
    std::vector<int16_t> OptionValues;  // -1 on, 0 off
    int16_t OptionCount = -1;
};

}  // namespace numaris::core
