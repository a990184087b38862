#pragma once
// The output boxes of an output window: box 0 from the design, boxes 1 and up loaded when first
// needed and stacked downwards from the head line, boxes 11 and 12 the side panels, 13 the graphic
// tip panel.
#include <cstdint>

namespace numaris::shell {

// Loads or selects box OutputBoxIndex, places it below the boxes already placed, sizes it for
// `lines` (0: the room left; negative: 10 - lines twips) and makes it the output device.
void NewOutputBox(int16_t& lines, bool setColours, bool restart, int16_t previousIndex);
void SelectPanel11(bool restart);
void SelectPanel12(bool restart);
void SelectGraphicPanel(bool& restart);
void ShowSecondPanel(bool visible);
void HideSecondPanel();
void ResetOutputBoxes(int16_t limit);
void UnloadOutputBoxes();
void HideListBoxes();
void HidePageBoxes();
// True when `lines` more lines do not fit below the boxes placed (or box `box` while redrawing).
bool IsPageFull(int16_t lines, int16_t box);
// The screen box OutputBoxIndex made tall enough for `lines` more lines below what it holds, as far
// as the output area reaches: a box sized for a table hides the lines written under it.
void MakeRoomInOutputBox(int16_t lines);

}  // namespace numaris::shell
