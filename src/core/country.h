#pragma once
// The country file LAND.DAT: one 512-byte record per country (record n = country n, 1..20), four
// blocks each valid only under its 12121 marker. Leaving a country stores its blocks from
// WinParRecord, entering one loads them back (ApplyCountry).
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/dialog_controls.h"
#include "core/slots.h"

namespace numaris::core {

inline constexpr int kCountryRecordLength = 512;
inline constexpr int kCountryCount = 20;  // records 1..20, one per country
inline constexpr int16_t kCountryBlockMarker = 12121;
inline constexpr const char* kCountryFileName = "LAND.DAT";

#pragma pack(push, 1)
struct CountryRecord {
    int16_t PrinterMarker;             // 0   printer block valid
    char SlipPrinterPort[6];           // 2
    char SlipPrinterType[6];           // 8
    char SlipPrinterInitCodes[70];     // 14
    char SlipPrinterBoldCodes[70];     // 84
    char SlipPrinterLqCodes[70];       // 154
    int16_t SlipOffset1;               // 224
    int16_t SlipPrintAddress;          // 226
    int16_t SlipOffset2;               // 228
    int16_t SlipTopAuto;               // 230
    int16_t SlipLandscape;             // 232
    int16_t SlipOffset7Marker;         // 234
    int16_t SlipOffset7;               // 236
    int16_t SlipBoldOption;            // 238
    int16_t SlipLqOption;              // 240
    int16_t SlipSmallFont;             // 242
    int16_t SlipOffset5Marker;         // 244
    int16_t SlipOffset5;               // 246
    int16_t SlipMarkMarker;            // 248
    char SlipMarkChar[2];              // 250
    int16_t SlipDoubleFeed;            // 252
    int16_t SlipResolution;            // 254
    int16_t RunWeeksMarker;            // 256 run-time block valid
    int16_t RunWeeks1;                 // 258 Normalspiel
    int16_t RunWeeks2;                 // 260 Vollsystem
    int16_t RunWeeks3;                 // 262 VEW
    int16_t RunWeeks5;                 // 264 Kombi-Plus
    int16_t RunWeeks4;                 // 266 Glücksspirale
    int16_t TipCount1;                 // 268 Normalspiel
    int16_t TipCount2;                 // 270 Vollsystem
    int16_t TipCount3;                 // 272 VEW
    int16_t TipCount4;                 // 274 Kombi-Plus
    char Reserved276[2];               // 276
    int16_t SlipOffset9Marker;         // 278
    int16_t SlipOffset9;               // 280
    int16_t ListPrinterWindows;        // 282
    int16_t SlipPrinterWindows;        // 284
    int16_t SlipUpsideDown;            // 286
    char ListPrinterWindowsName[36];   // 288 first 36 characters of the 40-character name
    char SlipPrinterWindowsName[36];   // 324
    int16_t SlipOffset6Marker;         // 360
    int16_t SlipOffset6;               // 362
    int16_t TipCountMarker;            // 364 tip-count block valid
    int16_t PriceMarker;               // 366 price block valid
    int16_t PriceForm1;                // 368
    int16_t PriceForm2;                // 370
    int16_t PriceForm3;                // 372
    int16_t WinParPriceMarker;         // 374 copy of WinParRecord.PriceMarker
    int16_t FeeNormalOneWeek;          // 376
    int16_t FeeNormalWeeks;            // 378
    int16_t FeeSystemOneWeek;          // 380
    int16_t FeeSystemWeeks;            // 382
    int16_t ExtraLottery1Price;        // 384
    int16_t ExtraLottery2Price;        // 386
    int16_t GluecksspiralePrice;       // 388
    int16_t PriceMarker2;              // 390 copy of WinParRecord.PriceMarker2
    int16_t FeeGluecksspiraleOneWeek;  // 392
    int16_t FeeGluecksspiraleWeeks;    // 394
    int16_t SlipOffset3Marker;         // 396
    int16_t SlipOffset3;               // 398
    int16_t SlipOffset4Marker;         // 400
    int16_t SlipOffset4;               // 402
    int16_t SlipOffset11Marker;        // 404
    int16_t SlipOffset11;              // 406
    int16_t SlipOffset12Marker;        // 408
    int16_t SlipOffset12;              // 410
    int16_t SlipOffset10Marker;        // 412
    int16_t SlipOffset10;              // 414
    int16_t SlipOffset8Marker;         // 416
    int16_t SlipOffset8;               // 418
    int16_t OnlineTicketOption;        // 420
    // The first bytes of the reserved tail keep the last four characters of each 40-character
    // printer name, so a name survives leaving and re-entering a country. Readers that do not know
    // the tail marker see reserved bytes only.
    int16_t PrinterNameTailMarker;       // 422 12121 = the two name tails are valid
    char ListPrinterWindowsNameTail[4];  // 424 characters 37..40 of the list printer name
    char SlipPrinterWindowsNameTail[4];  // 428 characters 37..40 of the slip printer name
    char Reserved432[80];                // 432
};
#pragma pack(pop)

static_assert(sizeof(CountryRecord) == kCountryRecordLength);
static_assert(offsetof(CountryRecord, SlipPrinterPort) == 2);
static_assert(offsetof(CountryRecord, SlipPrinterInitCodes) == 14);
static_assert(offsetof(CountryRecord, SlipPrinterLqCodes) == 154);
static_assert(offsetof(CountryRecord, SlipOffset1) == 224);
static_assert(offsetof(CountryRecord, SlipMarkChar) == 250);
static_assert(offsetof(CountryRecord, RunWeeksMarker) == 256);
static_assert(offsetof(CountryRecord, RunWeeks4) == 266);
static_assert(offsetof(CountryRecord, TipCount4) == 274);
static_assert(offsetof(CountryRecord, SlipOffset9Marker) == 278);
static_assert(offsetof(CountryRecord, ListPrinterWindowsName) == 288);
static_assert(offsetof(CountryRecord, SlipPrinterWindowsName) == 324);
static_assert(offsetof(CountryRecord, SlipOffset6Marker) == 360);
static_assert(offsetof(CountryRecord, TipCountMarker) == 364);
static_assert(offsetof(CountryRecord, PriceMarker) == 366);
static_assert(offsetof(CountryRecord, WinParPriceMarker) == 374);
static_assert(offsetof(CountryRecord, GluecksspiralePrice) == 388);
static_assert(offsetof(CountryRecord, FeeGluecksspiraleWeeks) == 394);
static_assert(offsetof(CountryRecord, SlipOffset3Marker) == 396);
static_assert(offsetof(CountryRecord, SlipOffset8) == 418);
static_assert(offsetof(CountryRecord, OnlineTicketOption) == 420);
static_assert(offsetof(CountryRecord, PrinterNameTailMarker) == 422);
static_assert(offsetof(CountryRecord, Reserved432) == 432);

// True for a country number the file has a record for (1..20).
inline bool isValidCountry(int country) {
    return country >= 1 && country <= kCountryCount;
}

// Opens LAND.DAT in the data folder on a free file number unless it is open already.
bool OpenCountryFile();
// Closes it again (every transfer ends with this).
void CloseCountryFile();
// Reads record `country` into state().CountryRecord (a record never written reads as zeros) /
// writes state().CountryRecord as record `country`. Open the file first. A country outside 1..20
// is refused (false), the record in memory is then left alone.
bool ReadCountryRecord(int country);
[[nodiscard]] bool WriteCountryRecord(int country);

// Printer block / price block: direction 0 loads the block of record `country` into WinParRecord;
// any other value stores it from WinParRecord into the record. Both close the file. False for a
// country outside 1..20 (nothing is done) or a failed file operation.
bool CountryPrinterBlock(int country, int direction);
bool CountryPriceBlock(int country, int direction);

// Whether a change from `oldCountry` to CountryNumber needs a new tool-bar layout. Call it after
// SetCountryFlags of the new country (`austriaOrSwiss` is its result) and before the country's game
// parameters are derived: Lotto45Country and PolandOrEuroActive still describe the old country.
bool CountryChangeNeedsLayout(int oldCountry, bool austriaOrSwiss);

// Makes CountryNumber effective: stores the blocks of `oldCountry` (0 = nothing to store), loads
// those of CountryNumber, derives the country's game parameters and prices. A non-zero
// `relayout` lays out the main window's tool bar again.
void ApplyCountry(int oldCountry, int relayout);

// Fills CountryNames (1..20).
void SetStateNames();
// The name of a country, empty outside 1..20.
QString countryNameOf(int country);

// The command "&Länderumstellung": renames the data files of all German states (".GER") to the
// per-state names of the current country.
void ConvertCountryData();

// CountryServices, countryServices() and resetCountryServices(): core/slots.h.

// What LoadCountryTicketDefaults does: direction 0 loads the run-time and tip-count blocks of
// record `country` into WinParRecord (a missing block takes the current values and is written);
// any other direction stores them from WinParRecord. Closes the file. Record 1 of WINPAR.DAT is
// written after a load only once the main window is loaded (as for the other blocks).
bool CountryTicketBlocks(int country, int direction);

// The country dialog " Länderauswahl ": the logic behind the window.
class CountryFormController {
  public:
    // Load: the list of names (countries 1..19) and the preselected entry.
    void load();
    const QStringList& names() const { return names_; }
    // List index (0-based) of the selected entry, -1 when none.
    int selectedIndex() const { return selected_; }
    void select(int index);
    // OK (or a double click on an entry): the country change of the ticket store with the selected
    // country; the dialog closes. Without a selection it closes like Esc.
    // Return false (and leave the dialog open) when no entry is selected.
    bool ok();
    bool doubleClick(int index);
    // Esc: ContinueFlag = 0; the dialog closes.
    void esc();
    bool closed() const { return closed_; }
    bool accepted() const { return accepted_; }
    // The dialog's named controls (standard buttons styled at load).
    ControlTable& controls() { return controls_; }
    // The pointer came onto a control: its explanation in the status line.
    void hover(const QString& control);

    static constexpr const char* kDialogName = "CountryForm";
    static constexpr const char* kCaption = " Länderauswahl ";

  private:
    ControlTable controls_;
    QStringList names_;
    int selected_ = -1;
    bool closed_ = false;
    bool accepted_ = false;
};

// Loads the country dialog, shows it modally through the interaction seam and unloads it.
void ShowCountryForm();

}  // namespace numaris::core
