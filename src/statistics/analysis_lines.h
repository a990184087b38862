#pragma once
// The line helpers the number analyses share: the device tests, bold and highlight, centring in the
// device's width, page checks, forced pages and the separator line of the screen.
#include <QString>
#include <cstdint>

namespace numaris::statistics::lines {

bool graphic();
bool onPrinter();
// The text in the printer's bold codes (unchanged elsewhere).
QString bold(const QString& text);
// Characters a line of the current device holds.
int deviceWidth();
QString centred(const QString& text);
void writeLine(const QString& text);
void writeEmpty();
// In HighlightColor on graphic devices, bold on character printers.
void writeHighlighted(const QString& text);
// A page check for `lines` more lines; false when the listing ends.
bool pageCheck(int16_t lines);
// A new page (the first page just begins); false when the listing ends.
bool newPage();
// On the screen a rule across the box below the last line; elsewhere nothing.
void separator();
// One head line: heads 1..count again on the device (the screen's head, or the printer's page head).
void layOutHead(int16_t count);

}  // namespace numaris::statistics::lines
