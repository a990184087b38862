#pragma once
// The slip export: instead of printing, the current slip (or every slip of an own system) is written
// for another program into the folder of the export medium (MediumFolder of "A:" or "B:"): a header
// file ".SPL" and, but for GAR_ family systems, a data file ".ZA0" (full systems) or ".Y" with the
// range (individual tips), both with the same base name. Nothing in the program reads them back.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace numaris::printing {

#pragma pack(push, 1)
// The ".SPL" record, 510 bytes; integers little-endian, texts blank-padded, the rest 0.
struct SlipExportHeader {
    char Signature[8];  // "QN-RFal" and the byte 153
    char Reserved1[44];
    char DataFileName[12];  // base and extension and a zero byte; twelve zeros without data file
    char Reserved2[1];
    uint8_t SystemLetter;  // GAR_ family: the system's letter - "A", 9 written as 10
    uint8_t SelectionCount;
    char Reserved3[38];
    int16_t SelectionCountWord;
    uint8_t SelectionMap[49];
    uint8_t SortedSelectionMap[49];
    uint8_t DataKindCode;  // 6 full system, 3 tips, 4 GAR_ family without data file
    uint8_t BankNumbers;
    char Reserved4[303];
};
// The head of the data file, 12 bytes.
struct SlipExportData {
    char Kind[2];  // "ST" full system, "IT" individual tips
    char Reserved1[1];
    char Range[2];  // "IT": the range text
    char Reserved2[1];
    char Banks[1];    // "IT": the first character of the bank count
    uint8_t EofMark;  // 26
    int32_t DataLength;
};
// One slip of a full system, 53 bytes.
struct SlipExportRow {
    uint8_t Numbers[50];
    int16_t RowWidth;
    uint8_t Flag;
};
#pragma pack(pop)
static_assert(sizeof(SlipExportHeader) == 510);
static_assert(offsetof(SlipExportHeader, DataFileName) == 52);
static_assert(offsetof(SlipExportHeader, SystemLetter) == 65);
static_assert(offsetof(SlipExportHeader, SelectionCountWord) == 105);
static_assert(offsetof(SlipExportHeader, SelectionMap) == 107);
static_assert(offsetof(SlipExportHeader, SortedSelectionMap) == 156);
static_assert(offsetof(SlipExportHeader, DataKindCode) == 205);
static_assert(offsetof(SlipExportHeader, BankNumbers) == 206);
static_assert(sizeof(SlipExportData) == 12);
static_assert(offsetof(SlipExportData, DataLength) == 8);
static_assert(sizeof(SlipExportRow) == 53);

// The smallest multiple of 512 that is not below `bytes`.
int64_t RoundUpTo512(int64_t bytes);

// The names of one export from the command, the game and the ticket: the base name, the extension of
// the data file and whether the system is of the GAR_ family (no data file).
struct SlipExportNames {
    QString base;
    QString extension;
    bool garFamily = false;
};
SlipExportNames SlipExportFileNames();

// Exports the current slip (commands 3001 to 3003 and the ticket run) or all slips of the current
// own system (command 3004) into the export medium's folder, with the progress box, the space check
// and the error step with retry; ContinueFlag 0 when the user gave up. firstCall is not used. Both
// files are written beside their names and renamed when complete, so a failed export leaves neither.
void ExportSlipsToDisk(int16_t firstCall);

}  // namespace numaris::printing
