#pragma once
// The state of slip printing: the print head, the slip being printed and the flags of a slip print
// run; part of printing::State. The printer settings and SlipDotRow/SlipLineSpacing, which the
// output shell reads, stay in printing::State itself.
#include <QString>
#include <cstdint>
#include <vector>

#include "printing/slip_geometry.h"

namespace numaris::printing {

// One mark or text of an upside-down slip, printed mirrored at the end of the slip.
struct UpsideDownEntry {
    float x = 0, y = 0;  // cm
    QString text;
};

struct SlipState {
    // The print head.
    float SlipRelativeX = 0;  // relative-positioning printers: head position since the line start, cm
    bool RelativePositioning = false;  // IBM24 or SEI532
    bool Ibm24SlipPrinter = false, NecSlipPrinter = false, EpsonLqSlipPrinter = false;
    bool Star9SlipPrinter = false, Oki395SlipPrinter = false;
    bool NotHpSlip = true;
    int16_t SlipCharsPerInch = 10;
    float SlipBaseX = 0, SlipCursorX = 0;
    // The upside-down buffer of a Windows slip printer; it grows with the slip.
    std::vector<UpsideDownEntry> UpsideDown;
    double TextShiftX = 0, TextShiftY = 0;  // cm
    // The slip font of a Windows printer: the font the job had before it.
    bool SlipFontSelected = false;
    QString PreviousFontName;
    double PreviousFontSize = 0;
    bool PreviousFontBold = false;
    double SlipFontAngle = 0;

    // The slip being printed.
    SlipGeometry Geometry;
    SlipFeeds Feeds;
    int16_t FooterLineFeed = 0;
    float StakeX = 0, StakeWidth = 0;
    bool FooterWanted = false;
    bool DurationWanted = false;
    bool CorrectionDone = false;
    float StartOffsetY = 0;  // cm

    // Results and flags of a slip and of a slip print run.
    bool SlipSkipped = false;  // "&Schein überspringen" was chosen (core's SkipNextEvent is set too)
    bool FirstSlipPrompt = false;
    bool SkipNoMarks = false;  // unplayed extra lotteries get no "nein" mark
};

}  // namespace numaris::printing
