#pragma once
// The head area of the output form: the head-line bar with the ticket panels, its layout over the
// output boxes, the three-part header text on the screen, and the status panels below the boxes.
#include <QString>
#include <cstdint>

#include "core/output_form.h"
#include "shell/paging.h"  // PrintHeadLines

namespace numaris::shell {

// h = the height of the ticket-head row when TicketHeadVisible; HeadLineTopOffset from the tool bar.
void GetHeadLineHeight(int32_t& height);
void MeasureHeadLine();
// Lays out the head line and box 0 below it; on the screen also the output capacity.
void LayoutHeadLine();
// Lays out the output window's header again and redraws its header lines.
void ResetHeadLine();

// mode 2: the screen form of SetHeadLine (offset and blanks over OutputFormWidth); any other mode the
// box form for `box` (text = the joined parts, HeadLinePadLength = the offset).
void DrawHeadLine(int16_t indent, QString& text, const FormControls* form, platform::Surface* box,
                  int16_t mode, int16_t& offset);
// CountryName in status panel 2 of the output form and the main window.
void ShowCountryInStatus();
// Centres a dialog of that size on the output form in the band between head line and status bar;
// x, y receive its place (screen twips).
void PlaceDialog(int32_t dialogWidth, int32_t dialogHeight, int32_t& x, int32_t& y);

void BindStatusControls();
void LayoutStatusArea();
void RestoreStatusPanels();
// The status text panel to a new width (0: only what a growth of the window asks).
void LayoutStatusBar(double width);

}  // namespace numaris::shell
