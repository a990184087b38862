#pragma once
// The user's slip offsets, the outer size of each country's slip, the default base offsets per
// country and printer class, and the printer units a slip's positions and feeds are counted in.
#include <QString>
#include <cstdint>

namespace numaris::printing {

// Six pairs in cm, stored x 100 in WinParRecord.
struct SlipOffsets {
    float BaseX = 0, BaseY = 0;
    float WednesdayX = 0, WednesdayY = 0;
    float SystemX = 0, SystemY = 0;
    float KombiX = 0, KombiY = 0;
    float SelectionBetX = 0, SelectionBetY = 0;
    float FooterX = 0, AddressY = 0;
};

// Printer units per 1/180 inch, per mm and per 1/60 cm at a resolution in dots per inch.
struct SlipScale {
    float Inch180 = 1;
    float DotsPerMm = 0;
    float SixtiethCm = 0;
};
SlipScale SlipScaleFor(int16_t resolution);
// The scale of the configured slip printer; a Windows slip printer counts as 300 dpi.
SlipScale CurrentSlipScale();

// A feed given in 1/180 inch, in printer units.
int16_t FeedFrom180(const SlipScale& s, float inch180);
// A feed given in mm: whole dots first, then scaled like a 1/180-inch feed.
int16_t FeedFromMm(const SlipScale& s, float mm);
// A gap given in mm (BlockGap, SectionGap, the vertical correction) in printer units.
int16_t GapFromMm(const SlipScale& s, float mm);
// The feed to the footer line lengthened by AddressY, entered as mm; never below 0.
int16_t FooterFeedWithAddress(const SlipScale& s, int16_t feed, float addressY);

// The class of a slip printer type for the default offsets: 1 NEC, 2 STAR9, 3 the other 24-pin
// types, 4 HP, 0 any other code.
int16_t PrinterSlipClass(const QString& typeCode);

struct OffsetPair {
    int16_t vertical = 0, horizontal = 0;  // 1/100 cm
};
// The default of pair 1 for a country and printer class.
OffsetPair DefaultSlipOffsets(int16_t country, int16_t printerClass, bool online, bool windowsPrinter);

// The outer size of the current country's slip and pair 1 of its defaults (also into
// WinParRecord.SlipOffset1/2, which the caller stores).
void SetDefaultSlipOffsets();

}  // namespace numaris::printing
