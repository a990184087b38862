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

// What the geometry step reads of the slip about to be printed.
struct SlipLayoutInput {
    int16_t country = 1;
    bool online = false;          // OnlineTicketMode
    bool normalGame = true;       // NormalPlayFlag
    bool fullSystem = false;      // FullSystemPlayFlag (Vollsystem)
    bool vew = false;             // VewPlayFlag
    bool system = false;          // a system is printed: SystemPlayFlag and not Glücksspirale
    bool gluecksspirale = false;  // GluecksspiraleGame
    bool selectionBet = false;    // AuswahlwetteGame
    bool lotto45 = false;         // Lotto45Country
    QString numberRange = QStringLiteral("49");
    int16_t systemIndex = 0;
    int16_t gamesPerTicket = 1;
    bool hpLike = false;         // an HP type or a Windows printer (not NotHpSlip)
    bool ibm24 = false;          // the slip printer type "IBM24"
    bool oki395 = false;         // the slip printer type "OKI395"
    bool permanentSlip = false;  // Berlin paper: the permanent slip was chosen
    bool rules1997 = true;       // Rules1997
    bool layoutSwitch = false;   // PrintLayoutSwitch
};

// The layout constants of one slip: x values in cm from SlipBaseX; RowFeed in printer units; the
// four feeds in 1/180 inch; BlockGap, SectionGap and CorrectionY in mm.
struct SlipGeometry {
    float MarkPitch = 0, FieldPitch = 0;
    int16_t RowFeed = 0;
    int16_t RowsPerField = 7, ColumnsPerRow = 7;
    float Spiel77BoxX[2] = {0, 0};  // "ja", "nein"
    float Super6BoxX[2] = {0, 0};
    bool Spiel77NoBox = false;  // no "nein" box: an unplayed first extra lottery gets no mark
    float FooterX = 0, DurationX = 0;
    float ShiftX = 0, ShiftY = 0, BoxShiftX = 0;
    float BlockGap = 0, SectionGap = 0;
    int16_t BlockGapRows = 0;  // whole RowFeeds added to BlockGap
    float SystemFieldShift = 0;
    float GridEndFeed = 0, ExtraLotteryFeed = 0, FooterFeed = 0, AfterFooterFeed = 0;
    float CorrectionY = 0;
    int16_t CorrectionGame = 0;
    float SystemCorrectionY = 0;  // used only in the feeds of the system areas
    int16_t MaxGames = 0;
    int16_t SystemMarkRow = 0, SystemFieldRows = 0, SystemMarkColumn = 0;
    float SystemMarkX = 0;  // Berlin online: x of the system mark
    bool MoveSystemToSecondField = false;
    int16_t PreGridFeed = 0;
    float NameTextX = 0, NameTextShift = 0;
    float FieldDrift = 0, ColumnDrift = 0;
    float StakeFactorPitch = 0;
    int16_t MinWeeks = 1;
    // What the step decides besides the constants.
    int16_t LayoutCountry = 1;
    bool SaarlandOnlineMark = false;
    bool LowerCaseMark = false;  // the mark "X" is printed as "x"
    bool LinearLayout = false;
    bool BrandenburgGrid = false;  // 10 rows of the last digit by 5 columns of the tens
    int16_t GamesPerBlock = 0;     // 0: the caller's
    QString SlipKindText;
};

// The geometry of the slip: the layout of the country and mode; FooterX, DurationX, Spiel77BoxX and
// RowFeed keep the previous slip's values where a layout does not set them. Sachsen paper slips are
// laid out as Baden-Württemberg's, Saarland online slips print as Schleswig-Holstein's; the paper
// slips of Thüringen, Mecklenburg-Vorpommern and Sachsen-Anhalt take their online layouts.
SlipGeometry SelectSlipGeometry(const SlipLayoutInput& in, const SlipGeometry& previous, const SlipScale& s);

// The feeds of a geometry in printer units.
struct SlipFeeds {
    int16_t GridEnd = 0, ExtraLottery = 0, Footer = 0, AfterFooter = 0;
    int16_t BlockGap = 0, SectionGap = 0, Correction = 0;
};
SlipFeeds SlipFeedsFor(const SlipGeometry& g, const SlipScale& s);

}  // namespace numaris::printing
