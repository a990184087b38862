#pragma once
// Shared state of the system files: the name tables of the start-up, the open system file with its
// geometry and header results, the companion files and the Halvo files; part of systems::State.
// The folder list itself (SystemDirList, SystemDirCount) is core::State's.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

#include "runtime/currency.h"

class QFile;

namespace numaris::systems {

inline constexpr int kSystemFileNo = 9;
inline constexpr int kLosFileNo = 12;

struct FilesState {
    // ---- name tables (InitSystemTables) ---------------------------------------------------------
    QStringList ProgramFileMarks;
    QStringList ForeignFolderMarks;
    std::array<QString, 12> GuaranteeClasses;  // 0..11
    std::array<QString, 4> BankChoices;        // 0..3
    std::array<QString, 11> KombiFileNames;    // 1..10
    std::array<QString, 10> VewSystemNames;    // 1..9, SYSTEM family
    std::array<QString, 10> VewGarNames;       // 1..9, GAR family
    int16_t CrLfLength = 2;

    // ---- folders --------------------------------------------------------------------------------
    int16_t TicketExtDir = 0;  // -1: the ticket folder's EXTDIR.DAT, 0: the program folder's
    int16_t ExtDirIndex = 0;
    QString CompanionPath;
    QString SystemFilePath;

    // ---- the open system file -------------------------------------------------------------------
    int16_t SystemFileNo = kSystemFileNo;
    std::shared_ptr<QFile> SystemFile;  // byte access; closed with the state
    bool SystemFileOpen = false;
    QString CurrentFileName;  // name without folder, in capitals
    int64_t SystemFileLength = 0;
    QByteArray RecordBuffer;
    int32_t SystemRecordLength = 0;
    int16_t NumberWidth = 3;
    int16_t LineEndLength = 2;
    int16_t RowLengthCorrection = 1;
    int32_t HeaderRecordCount = 0;
    bool BinaryFormat = false;  // cleared with LosNumberCountStep as every command starts
    bool QuotedRows = false;
    bool SchemeSystem = false;
    bool GarFamilyName = false;
    bool SystemFamilyName = false;
    bool GuaranteeSystemName = false;
    int16_t CompanionStemLength = 0;
    QString SystemTypeText;
    int16_t SelectionCount = 0;
    // Row counts: whole rows (the texts' fixed-point counts never carry a fraction).
    int64_t SystemRowCount = 0;
    int64_t DeclaredRowCount = 0;
    int64_t FileRowCount = 0;
    bool TypeRecordFound = false;
    bool RangeRecordFound = false;
    bool SelectionRecordFound = false;
    bool CountRecordFound = false;

    // ---- results of an opening ------------------------------------------------------------------
    QString FileTypeText;
    bool EmptyTypeRecord = false;
    int16_t HeaderGameType = 0;
    int16_t HeaderSystemNumber = -1;
    int16_t HeaderSystemIndex = 0;
    int16_t FileRowWidth = 0;
    int16_t FileNumberRange = 0;
    int16_t FileSelectionCount = 0;
    int16_t SystemRefused = 0;

    // ---- modes of the system functions (set by the commands that use them) ---------------------
    bool ManageSystemsMode = false;
    bool ConvertMode = false;
    bool SelectionEditMode = false;
    bool SlipPrinterIsPrinter = true;
    bool GridBusy = false;
    // The number grid takes the bank numbers of a generation (its row is BankNumberCount wide).
    bool BankEntryMode = false;
    // The highest row count the generation dialog accepts; a filter system's run tests that many.
    rt::Currency MaxGenerateRows{};
    bool LosEditMode = false;
    bool SchemeEditMode = false;
    int16_t CurrentGame = 0;
    QString SystemLocationText;
    QString SystemFileNote;

    // ---- lottery-number file --------------------------------------------------------------------
    int16_t LosFileNo = kLosFileNo;
    std::shared_ptr<QFile> LosFile;
    bool LosFileOpen = false;
    QString LosFilePath;
    int64_t LosFileLength = 0;
    int16_t LosRecordLength = 0;
    QByteArray LosBuffer;
    int32_t LosRecordNo = 1;
    QString LosNumberText;
    int32_t LastLosNumber = 0;
    int32_t LosNumberCountStep = 1;
    int32_t LosNumberOffset = 0;
    int32_t G77TicketNumber = 0;
    bool StoreLosNumbers = false;
    bool AutoLosNumbers = false;

    // ---- Halvo files ----------------------------------------------------------------------------
    int32_t HalvoLowerLimit = 1050;
    int32_t HalvoUpperLimit = 1100;
    int32_t HalvoScaledLowerLimit = 0;
    int32_t HalvoScaledUpperLimit = 0;  // one and the same as AnalysedCount
    QString ValueFilePath;
    int16_t RelatFileNo = 0;
    struct {
        QString FileText;
        QString HeadText;
    } RelatInfoCache;
    // The Halvo functions' own counts of the numbers 1..49 (of a system's rows or a frequency file);
    // the draw frequencies that the statistics load and the tip generation reads are core's.
    std::array<int32_t, 50> HalvoNumberFrequency{};
};

}  // namespace numaris::systems
