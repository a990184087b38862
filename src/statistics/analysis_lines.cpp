/*
 * Writes the lines of the number analyses to the current device and decides when a new page is
 * due. Text goes through writeLine(), which records a page entry, prints and moves CurrentLine on.
 * pageCheck() and newPage() turn their wish into a line number and share one check, whose answer
 * is read from ContinueFlag. The position, the device and the colours live in the shared state, so
 * calls depend on the order in which they are made.
 */
#include "statistics/analysis_lines.h"

#include <QColor>
#include <algorithm>

#include "core/state.h"
#include "platform/surface.h"
#include "printing/state.h"
#include "runtime/vb.h"
#include "shell/output_device.h"
#include "shell/paging.h"
#include "shell/state.h"

namespace numaris::statistics::lines {

namespace {

// Red sits in the lowest byte: 0xFF8040 gives red 64, green 128 and blue 255.
QColor fromBgr(int32_t bgr) {
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

// A screen page of these listings holds no entries of its own; one entry at the page's loop position
// lets the page wait move on (PageDown, Return) instead of waiting on an empty index.
void notePageEntry() {
    auto& sh = shell::state();
    if (!core::state().ScreenDeviceActive || sh.PageStartCount >= 1) return;
    sh.PageStartCount = 1;
    // Entries count from 1, so one entry needs a table of two.
    if (sh.PageStartTable.size() < 2) sh.PageStartTable.resize(2);
    sh.PageStartTable[1] = sh.LoopIndex;
}

// The page check for a listing that needs `needed` lines, with the heads again on a new page.
bool checkPageFor(int16_t needed) {
    auto& c = core::state();
    int16_t withHeads = -1;
    int16_t count = c.LineCount;
    notePageEntry();
    shell::CheckNewPage(needed, core::state().HeadLines, count, withHeads);
    return c.ContinueFlag == -1;
}

}  // namespace

bool graphic() {
    return core::state().GraphicOutput;
}

bool onPrinter() {
    return shell::state().PrinterOutput;
}

QString bold(const QString& text) {
    if (!onPrinter()) return text;
    const auto& p = printing::state();
    return p.BoldOnCode + text + p.BoldOffCode;
}

// Whole characters only: a width of 1000 with characters of 120 holds 8. Without usable measures
// it falls back to CharsPerLine and then to 80.
int deviceWidth() {
    const auto& sh = shell::state();
    if (graphic() && sh.CharWidth > 0 && sh.OutputWidth > 0) return sh.OutputWidth / sh.CharWidth;
    return sh.CharsPerLine > 0 ? sh.CharsPerLine : 80;
}

// With 80 columns and 11 characters, 34 spaces go in front; text wider than the line gets none.
QString centred(const QString& text) {
    return rt::Space(std::max<int>(0, (deviceWidth() - static_cast<int>(text.size())) / 2)) + text;
}

void writeLine(const QString& text) {
    auto& sh = shell::state();
    notePageEntry();
    shell::PrintLine(sh.OutputLine, sh.OutputColumnX, text);
    // pageCheck() counts from CurrentLine, so it must follow the output after each line.
    sh.CurrentLine = sh.OutputLine;
}

void writeEmpty() {
    writeLine(QString());
}

void writeHighlighted(const QString& text) {
    auto& sh = shell::state();
    if (!graphic()) {
        writeLine(bold(text));
        return;
    }
    platform::Surface* d = sh.OutputDevice;
    if (d) d->setForeColor(fromBgr(core::state().HighlightColor));
    writeLine(text);
    // The colour stays on the device, so later lines would be highlighted too without this.
    if (d) d->setForeColor(fromBgr(core::state().SurfaceForeColor));
}

bool pageCheck(int16_t lines) {
    return checkPageFor(static_cast<int16_t>(shell::state().CurrentLine + lines));
}

// Asks for one line beyond the last of the page, which cannot fit on it.
bool newPage() {
    return checkPageFor(static_cast<int16_t>(core::state().PageLastLine + 1));
}

void separator() {
    auto& sh = shell::state();
    if (!core::state().ScreenDeviceActive || !sh.OutputDevice) return;
    platform::Surface* d = sh.OutputDevice;
    // Half a text height down puts the rule in the middle of the next line; the empty line written
    // afterwards moves the output past it.
    const double y = d->currentY() + d->textHeight() / 2;
    d->line(0, y, d->scaleWidth(), y, fromBgr(core::state().SurfaceForeColor));
    writeEmpty();
}

void layOutHead(int16_t count) {
    core::state().LineCount = count;
    shell::PrintHeadLines(1, count);
}

}  // namespace numaris::statistics::lines
