/*
 * Defines the byte layout of the program's stored settings and the calls that move them between
 * disk and the shared state. OpenWinPar fills the copy in core::state(), callers change that copy,
 * WriteWinPar stores the whole record and CloseWinPar ends the sequence. An open that really reads
 * the file replaces the copy in memory, so changes have to be made after it or kept aside and put
 * back. LoadSystemParameters runs the full sequence at start-up and writes only when one of its
 * steps altered the record.
 */
#pragma once
// The system-parameter record: record 1 of WINPAR.DAT in the data folder, 1,108 bytes, packed
// little-endian. Groups added over the years carry markers (12121 / 12345); a reader that does not
// find the marker uses the group's defaults.
#include <cstddef>
#include <cstdint>

namespace numaris::core {

// The two markers are not interchangeable: each group is tested against one of them, and the other
// value counts as no marker. The blink rate, high resolution and preferred numbers use this one,
// as does the record's own Marker.
inline constexpr int16_t kMarkerInit = 12121;
// Expected by the colours, the start count and the current ticket.
inline constexpr int16_t kMarkerValid = 12345;
inline constexpr int16_t kMarkerOwnMark = -12121;
// The record is read and written as raw bytes of this length, so it has to equal the size of
// WinParRecord; the first static_assert below holds the two together.
inline constexpr int kWinParRecordLength = 1108;
// The key under which the file table finds the open file. WriteWinPar looks it up by this number
// and returns false when nothing is open there.
inline constexpr int kWinParFileNumber = 4;
inline constexpr const char* kWinParFileName = "WINPAR.DAT";

#pragma pack(push, 1)
// The trailing numbers are byte offsets in the file. Packing removes all padding, so some fields
// are unaligned, such as the 32-bit one at 18; copy a field before passing it to something that
// takes a reference, as chooseStartTicket does. A field can change its meaning only if its size
// and offset stay, or files already on disk are read wrongly.
struct WinParRecord {
    // Any value but kMarkerInit makes the start treat the record as new: it sets country 10,
    // RunWeeks5 to 4 and menu help on, and leaves the other options as read.
    int16_t Marker;                        // 0
    int16_t ListPrinterWidth;              // 2
    int16_t ListPrinterLength;             // 4
    int16_t GraphicDisplayOption;          // 6
    int16_t BeepOption;                    // 8
    // Bounded at start-up, and written back if that changed it. Countries 18 and 20 have no
    // Zusatzzahl, which also turns both extra lotteries off whatever their options say.
    int16_t CountryNumber;                 // 10
    int16_t SlipPrintingOption;            // 12
    // Limited to 0..255 only for the string of spaces. The line width uses the raw value: a line
    // of 80 with margin 5 leaves 80 - 5 - 2 = 73 characters.
    int16_t ListPrinterLeftMargin;         // 14
    int16_t Reserved16;                    // 16
    // Upper limit for the start ticket. A value below 1 counts as 1 in the state, while the record
    // keeps what it holds: with 0 here a stored ticket 7 opens as ticket 1.
    int32_t HighestTicketNumber;           // 18
    char ListPrinterPort[6];               // 22
    char ListPrinterType[6];               // 28
    char ListPrinterInitCodes[70];         // 34
    char ListPrinterBoldCodes[70];         // 104
    char ListPrinterNormalCodes[70];       // 174
    char SlipPrinterPort[6];               // 244
    char SlipPrinterType[6];               // 250
    char SlipPrinterInitCodes[70];         // 256
    char SlipPrinterBoldCodes[70];         // 326
    char SlipPrinterLqCodes[70];           // 396
    int16_t SlipOffset1;                   // 466
    int16_t SlipPrintAddress;              // 468
    int16_t SlipOffset2;                   // 470
    int16_t SlipTopAuto;                   // 472
    int16_t SlipLandscape;                 // 474
    int16_t SlipOffset7Marker;             // 476
    int16_t SlipOffset7;                   // 478
    char Reserved480[10];                  // 480
    int16_t SlipBoldOption;                // 490
    int16_t SlipLqOption;                  // 492
    int16_t BlinkOn;                       // 494
    int16_t SlipDoubleFeed;                // 496
    char Reserved498[10];                  // 498
    // Takes effect only as -1 and on a screen wider than 9600 twips.
    int16_t FullScreenOption;              // 508
    // -1 turns safe redraw on; any other value leaves the state's flag as it was instead of
    // clearing it.
    int16_t SafeRedrawOption;              // 510
    int16_t SlipSmallFont;                 // 512
    int16_t Reserved514;                   // 514
    int16_t SlipOffset5Marker;             // 516
    int16_t SlipOffset5;                   // 518
    int16_t SlipOffset9Marker;             // 520
    int16_t SlipOffset9;                   // 522
    int16_t QualitativeFiltersOn;          // 524
    int16_t ListPrinterWindows;            // 526
    int16_t SlipPrinterWindows;            // 528
    int16_t SlipUpsideDown;                // 530
    int16_t StartCountMarker;              // 532
    // Counted only with multi-user locking, and reset to 0 first if its marker is missing. The sum
    // is made in int and kept within 1..32767, so 32767 stays 32767 and -5 becomes 1.
    int16_t StartCount;                    // 534
    int16_t OptimizeLevel;                 // 536
    int16_t Reserved538;                   // 538
    int16_t Reserved540;                   // 540
    int16_t OldColorCode1;                 // 542
    int16_t OldColorCode2;                 // 544
    int16_t OldColorCode3;                 // 546
    int16_t OldColorCode4;                 // 548
    int16_t Reserved550;                   // 550
    int16_t Reserved552;                   // 552
    int16_t SlipResolution;                // 554
    int16_t Reserved556;                   // 556
    int16_t Super6Option;                  // 558
    int16_t SlipMarkMarker;                // 560
    char SlipMarkChar[2];                  // 562
    // Used only with its marker; otherwise 600 goes into both the state and the record.
    int16_t BlinkRate;                     // 564
    int16_t BlinkRateMarker;               // 566
    int16_t ListPrinterWindowsMarker;      // 568
    int16_t ListPrinterWindowsWidth;       // 570
    int16_t ListPrinterWindowsLength;      // 572
    int16_t ListPrinterWindowsLeftMargin;  // 574
    int16_t SlipOffset3Marker;             // 576
    int16_t SlipOffset3;                   // 578
    int16_t SlipOffset4Marker;             // 580
    int16_t SlipOffset4;                   // 582
    int16_t Reserved584;                   // 584
    // This single byte puts the fields after it on odd offsets, from 587 until the five bytes at
    // 647 bring them back to even ones. Dropping or widening it would shift everything behind it.
    char Reserved586[1];                   // 586
    int16_t Spiel77Option;                 // 587
    int16_t AskQuotasOption;               // 589
    int16_t Reserved591;                   // 591
    int16_t Reserved593;                   // 593
    int16_t RunWeeks1;                     // 595
    int16_t RunWeeks2;                     // 597
    int16_t RunWeeks3;                     // 599
    int16_t RunWeeks5;                     // 601
    int16_t TipCount1;                     // 603
    int16_t TipCount2;                     // 605
    int16_t TipCount3;                     // 607
    int16_t TipCount4;                     // 609
    int16_t StandardGamesSystemWide;       // 611
    int16_t PriceForm1;                    // 613
    int16_t PriceForm2;                    // 615
    int16_t PriceForm3;                    // 617
    int16_t Reserved619;                   // 619
    // Read only while ColorsMarker is not valid. kMarkerInit here means old colour codes exist and
    // are converted; any other value leads to the default colours.
    int16_t OldColorsMarker;               // 621
    int16_t Reserved623;                   // 623
    int16_t Reserved625;                   // 625
    // Without this marker both high resolution settings follow the screen size, and the marker for
    // lists is not looked at.
    int16_t HighResolutionMarker;          // 627
    int16_t HighResolution;                // 629
    // On only when it holds kMarkerValid; unlike the plain options, a value of 1 or -1 means off.
    int16_t SlipPricePrinting;             // 631
    char Reserved633[2];                   // 633
    int16_t Reserved635;                   // 635
    char Reserved637[6];                   // 637
    // When the marker is missing, preferred numbers are on, not off.
    int16_t PreferredNumbersMarker;        // 643
    int16_t PreferredNumbersOption;        // 645
    char Reserved647[5];                   // 647
    int16_t HighResolutionListsMarker;     // 652
    int16_t HighResolutionLists;           // 654
    int16_t Reserved656;                   // 656
    // Without kMarkerValid the start opens ticket 1.
    int16_t CurrentTicketMarker;           // 658
    // Brought into 1..HighestTicketNumber at start: 12 with a highest ticket of 9 opens 9.
    int32_t CurrentTicketNumber;           // 660
    int16_t OldColorCode5;                 // 664
    int16_t OldColorCode6;                 // 666
    int16_t Reserved668;                   // 668
    int16_t Reserved670;                   // 670
    int16_t Reserved672;                   // 672
    int16_t OldColorCode7;                 // 674
    int16_t OldColorCode8;                 // 676
    int16_t PriceMarker;                   // 678
    // ClearSlipFees sets this fee, the three after it and both Glücksspirale fees to 0 in memory
    // only; they reach the disk with the next WriteWinPar.
    int16_t FeeNormalOneWeek;              // 680
    int16_t FeeNormalWeeks;                // 682
    int16_t FeeSystemOneWeek;              // 684
    int16_t FeeSystemWeeks;                // 686
    // Held in hundredths, so 250 stands for 2.50.
    int16_t ExtraLottery1Price;            // 688
    int16_t ExtraLottery2Price;            // 690
    int16_t GluecksspiralePrice;           // 692
    int16_t FeeGluecksspiraleOneWeek;      // 694
    int16_t FeeGluecksspiraleWeeks;        // 696
    int16_t PriceMarker2;                  // 698
    int16_t NewRecordMarker;               // 700
    char Reserved702[10];                  // 702
    int16_t OldColorCode9;                 // 712
    int16_t OldColorCode10;                // 714
    int16_t OldColorCode11;                // 716
    int16_t OldColorCode12;                // 718
    int16_t OldColorCode13;                // 720
    int16_t OldColorCode14;                // 722
    int16_t OldColorCode15;                // 724
    int16_t OldColorCode16;                // 726
    // A nonzero value switches on both menu help flags; 0 leaves them untouched.
    int16_t MenuHelpOption;                // 728
    int16_t Reserved730;                   // 730
    char Reserved732[24];                  // 732
    int16_t Reserved756;                   // 756
    char Reserved758[24];                  // 758
    // Lies apart from RunWeeks1 to 3 and 5, so the five cannot be addressed as one array.
    int16_t RunWeeks4;                     // 782
    char Reserved784[2];                   // 784
    char ListPrinterWindowsName[40];       // 786
    char SlipPrinterWindowsName[40];       // 826
    int16_t FilterDrawInterval;            // 866
    int16_t FilterLastDraw;                // 868
    int16_t FilterDigitSum;                // 870
    int16_t FilterEndDigitSum;             // 872
    int16_t FilterEvenOdd;                 // 874
    int16_t FilterHighLow;                 // 876
    int16_t FilterHighLowEndDigits;        // 878
    int16_t FilterSameEndDigits;           // 880
    int16_t FilterMultiples;               // 882
    int16_t FilterDifferent5Classes;       // 884
    int16_t FilterDifferent8Classes;       // 886
    int16_t FilterDifferent10Classes;      // 888
    int16_t Filter5ClassDistribution;      // 890
    int16_t Filter8ClassDistribution;      // 892
    int16_t Filter10ClassDistribution;     // 894
    int16_t FilterFavorites;               // 896
    int16_t FilterAbsentees;               // 898
    int16_t FilterStatisticsQualitative;   // 900
    int16_t FilterSameNumbers;             // 902
    int16_t FilterSameNumbersCount;        // 904
    int16_t QuantitativeFiltersOn;         // 906
    int16_t FilterLastDrawn;               // 908
    int16_t FilterLastDrawnCount;          // 910
    int16_t FilterLastNotDrawn;            // 912
    int16_t FilterLastNotDrawnCount;       // 914
    int16_t FilterStatisticsQuantitative;  // 916
    int16_t FilterFrequent;                // 918
    int16_t FilterFrequentCount;           // 920
    int16_t FilterFrequentWeeks;           // 922
    int16_t FilterFrequent1548;            // 924
    int16_t FilterFrequentMost;            // 926
    int16_t FilterFrequentZusatz;          // 928
    int16_t FilterPreferredDelete;         // 930
    int16_t FilterPreferredDeleteWeeks;    // 932
    // Tells whether the ten 32-bit colours that follow can be used. The start repairs them and
    // sets this marker before LoadColors runs; reversing that order would load the colours before
    // their repair.
    int16_t ColorsMarker;                  // 934
    int32_t ColorSurfaceFore;              // 936
    int32_t ColorSurfaceBack;              // 940
    int32_t ColorEmphasisFore;             // 944
    int32_t ColorFocusFore;                // 948
    int32_t ColorFocusBack;                // 952
    int32_t ColorDrawNumber;               // 956
    int32_t ColorTipNumber;                // 960
    int32_t ColorZusatzzahl;               // 964
    int32_t ColorWinNumber;                // 968
    int32_t ColorInputText;                // 972
    char Reserved976[40];                  // 976
    int16_t SlipOffset6Marker;             // 1016
    int16_t SlipOffset6;                   // 1018
    int16_t SlipOffset10Marker;            // 1020
    int16_t SlipOffset10;                  // 1022
    int16_t SlipOffset11Marker;            // 1024
    int16_t SlipOffset11;                  // 1026
    int16_t SlipOffset12Marker;            // 1028
    int16_t SlipOffset12;                  // 1030
    int16_t SlipOffset8Marker;             // 1032
    int16_t SlipOffset8;                   // 1034
    int16_t OnlineTicketOption;            // 1036
    int16_t Reserved1038;                  // 1038
    int16_t Reserved1040;                  // 1040
    int16_t CustomColorsMarker;            // 1042
    // Ends the record: 1044 + 64 = 1108 bytes.
    uint8_t CustomColors[64];              // 1044
};
#pragma pack(pop)

// A field added without taking the same number of bytes from a reserved one stops the build here.
static_assert(sizeof(WinParRecord) == kWinParRecordLength);
// These checks catch shifts that cancel out in the total size. They pin selected fields only:
// swapping two neighbours of equal size between them still compiles, so compare the offset
// comments as well.
static_assert(offsetof(WinParRecord, CountryNumber) == 10);
static_assert(offsetof(WinParRecord, HighestTicketNumber) == 18);
static_assert(offsetof(WinParRecord, SlipPrinterPort) == 244);
static_assert(offsetof(WinParRecord, StartCount) == 534);
static_assert(offsetof(WinParRecord, BlinkRateMarker) == 566);
static_assert(offsetof(WinParRecord, Spiel77Option) == 587);
static_assert(offsetof(WinParRecord, RunWeeks5) == 601);
static_assert(offsetof(WinParRecord, PriceForm3) == 617);
static_assert(offsetof(WinParRecord, SlipPricePrinting) == 631);
static_assert(offsetof(WinParRecord, CurrentTicketNumber) == 660);
static_assert(offsetof(WinParRecord, PriceMarker) == 678);
static_assert(offsetof(WinParRecord, NewRecordMarker) == 700);
static_assert(offsetof(WinParRecord, MenuHelpOption) == 728);
static_assert(offsetof(WinParRecord, RunWeeks4) == 782);
static_assert(offsetof(WinParRecord, ListPrinterWindowsName) == 786);
static_assert(offsetof(WinParRecord, FilterDrawInterval) == 866);
static_assert(offsetof(WinParRecord, ColorsMarker) == 934);
static_assert(offsetof(WinParRecord, ColorInputText) == 972);
static_assert(offsetof(WinParRecord, SlipOffset6Marker) == 1016);
static_assert(offsetof(WinParRecord, OnlineTicketOption) == 1036);
static_assert(offsetof(WinParRecord, CustomColors) == 1044);

// Opens WINPAR.DAT (file 4) and reads record 1 into core::state().WinParRecord, unless it is open
// already. An empty or missing file is deleted, reported and ends the start (ContinueFlag = 0).
// Returns true when the file is open afterwards.
bool OpenWinPar();
// Closes file 4 and releases the writer lock.
void CloseWinPar();
// Writes core::state().WinParRecord as record 1; the file must be open. False on an I/O error.
[[nodiscard]] bool WriteWinPar();
// The record-file message of a failed WriteWinPar (before the file is closed); the running operation
// stops (ContinueFlag 0).
void ReportWinParWriteError();
// The start-up step: read, repair, take the options into the globals, select the start ticket,
// write back when something was repaired. Failure clears ContinueFlag.
void LoadSystemParameters();
// Slip fees and Glücksspirale fees to 0, the first extra lottery's price to `price` (x 100).
void ClearSlipFees(int16_t price);
// Page width and last line of printed lists from the list printer's layout.
void ComputePrintWidths();

// The writer lock of record 1: held between OpenWinPar and CloseWinPar. Releasing it leaves the
// file as it is (resetAllState closes the files itself).
bool parameterLockHeld();
// Does nothing when no lock is held. OpenWinPar returns early while WinParOpen is set, so it does
// not take the lock again until the file has been closed.
void releaseParameterLock();

}  // namespace numaris::core
