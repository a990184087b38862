#pragma once
// Output-window levels, output boxes, head area, status line and pop-up state; part of
// shell::State. The level depth, titles and the flags the command frame reads: core/state_window.h.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/output_form.h"

namespace numaris::shell {

// One line of the screen line buffer, kept for redrawing and blinking.
struct ScreenLineRecord {
    int16_t X = 0;
    int16_t Y = 0;
    int16_t Box = 0;  // negative = marked; 1000 = not to be drawn
    QString Text;
    int32_t ForeColor = 0;
    bool FontBold = false;
    bool Selectable = false;
    float FontSize = 0;
};

struct WindowState {
    std::vector<int32_t> OutputWindowWidths{9600};
    bool OutputWindowAutoRedraw = false;
    int32_t PreviousFormWidth = 9600, PreviousFormHeight = 7200;
    int32_t OutputWindowLeft = 0, OutputWindowTop = 0;

    // Head and output area of the current window (twips).
    int32_t HeadLineTopOffset = 0;
    int32_t HeadLineCharHeight = 0, HeadLineCharWidth = 0;
    int32_t HeadLineHeight = 0;
    int32_t OutputBoxTop = 0;
    int32_t OutputAreaBottom = 0;
    int32_t NextBoxTop = 0;
    bool ContinuedListing = false;
    bool NarrowLayout = true;

    // Set by the subsystems named; they live here because the command end reads or clears them.
    bool PersonalDataFlag = false;  // syndicate accounting; nothing sets it yet
    // The ticket folder a run over the folders of several tickets or systems keeps and takes back
    // (systems, draws, statistics, printing); the command end closes its system files.
    QString SavedTicketFolder;

    // Output boxes.
    int16_t SecondPanelIndex = 12;
    bool SecondPanelShown = false;
    bool SecondPanelVisible = false;
    bool SidePanelUsed = false;
    int16_t TipOutputLines = 0;
    bool BoxesFromTop = false;
    bool GamesBlockShown = false;
    bool GridHitTestActive = false;

    // Head line.
    double SavedPanelWidth = 0;

    // The pop-up (the status line's own fields are in core::state()).
    Control XplainControl;
    Control HoverControl;  // the control the pointer is over, as its view reports it
    int16_t XplainId = 0;
    double MouseX = 0;
    double LastMouseY = 0;

    // Screen lines, blinking and the arrow box.
    std::vector<ScreenLineRecord> ScreenLineBuffer{1};  // element 0: the head-line record
    int32_t ArrowPitch = 585, WideArrowPitch = 1350;
    bool ArrowBoxMeasured = false;
    bool ArrowKeyFlag = false;
    int16_t FocusedArrow = 0;
    int16_t PageLineCount = 0;
    bool ScrollBarShown = false;
    bool WaitStarting = false;
    int32_t LoopIndex = 0;
    std::vector<int32_t> PageStartTable{0};  // 1-based
    std::vector<int16_t> HeadingLines{0};
    int16_t PageStartCount = 0;
    int16_t HeadingCount = 0;
    bool ListLineChosen = false;
    bool NewTableFlag = false;

    // Events of the output window.
    bool CtrlKeyReleased = false;
    bool ScrollDragging = false;
    bool IgnoreBoxPaint = false;
    bool FilterTestMode = false;
};

}  // namespace numaris::shell
