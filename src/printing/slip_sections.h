#pragma once
// The sections of a slip below its number grid: run-time boxes, the "ja"/"nein" boxes of the extra
// lotteries, stake text, name text, footer line and address block, in each layout's order.
#include <QString>
#include <cstdint>

namespace numaris::printing {

// The first extra lottery (Spiel 77, JOKER): "ja" when played, "nein" when not (none with SkipNoMarks).
void PrintSpiel77Mark();
// SUPER 6, in the German states only.
void PrintSuper6Mark();
// The footer line: the address name and the name text at the footer's x (empty without the address).
void PrintSlipFooter();
// The run-time boxes; RunLengthWeeks becomes the box's week count.
void PrintRunTimeLine();
// The name text of the sections (with the address name in front where the layout wants it and the
// stake after it with PrintStake).
QString SlipSectionNameText();
// The street and town lines of the ticket's address after a feed of `feed` units.
void PrintAddressBlock(int16_t feed);
// Everything below the grid in the order of the slip's layout.
void PrintSlipSections();

}  // namespace numaris::printing
