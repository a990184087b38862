/*
 * Turns the stored list printer fields into a bounded page layout in the core state, where missing
 * or non-positive values become 80 columns, 63 lines and a margin of 2, and sets the printer's
 * paper bin.
 */
#include "printing/page_layout.h"

#include <algorithm>

#include "core/state.h"
#include "printing/state.h"
#include "runtime/vb.h"
#include "shell/state.h"

namespace numaris::printing {

void LoadListPageLayout() {
    core::State& c = core::state();
    const auto& r = c.WinParRecord;
    const bool windows = state().ListPrinterViaWindows;
    // -1 means no stored value: a Windows record without its marker leaves all three like this,
    // and the defaults below take over.
    int width = -1, length = -1, margin = -1;
    if (!windows) {
        width = r.ListPrinterWidth;
        length = r.ListPrinterLength;
        margin = r.ListPrinterLeftMargin;
    } else if (r.ListPrinterWindowsMarker == 12345) {
        width = r.ListPrinterWindowsWidth;
        length = r.ListPrinterWindowsLength;
        margin = r.ListPrinterWindowsLeftMargin;
    }
    if (margin < 0) margin = 2;
    if (width > 80 || width <= 0) width = 80;
    if (length <= 0) length = 63;
    if (windows) {
        if (const platform::Surface* printer = shell::state().Printer.get()) {
            const double line = printer->textHeight(QStringLiteral(" "));
            if (line > 0) {
                // With a page height of 1000 and a line height of 20, 50 - 2 = 48 lines fit, so a
                // length of 63 drops to 48; a tiny page still gets 1.
                const int fits = static_cast<int>(printer->scaleHeight() / line) - 2;
                length = std::max(std::min(length, fits), 1);
            }
        }
    }
    if (margin <= 0) margin = 2;
    // A margin that leaves no room for text on the line would push every line off the page.
    margin = std::min(margin, std::max(width - 3, 2));
    c.ListLineWidth = static_cast<int16_t>(width);
    c.ListPageLength = static_cast<int16_t>(length);
    c.ListLeftMargin = static_cast<int16_t>(margin);
    c.LeftMarginSpaces = rt::Space(margin);
}

void SetPaperBin(int16_t bin) {
    shell::state().PrinterSetup.paperBin = bin;
}

}  // namespace numaris::printing
