#pragma once
// The list page layout and the paper bin of the printer set-up.
#include <cstdint>

namespace numaris::printing {

// ListLineWidth, ListPageLength, ListLeftMargin and LeftMarginSpaces from the printer fields of
// WinParRecord, bounded; a Windows printer's page length by what its page holds.
void LoadListPageLayout();
// The paper bin the printer of the job being set up takes.
void SetPaperBin(int16_t bin);

}  // namespace numaris::printing
