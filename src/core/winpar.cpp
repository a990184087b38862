#include "core/winpar.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "core/catalogue_fatal.h"
#include "core/catalogue_files.h"
#include "core/colors.h"
#include "core/country.h"
#include "core/first_start.h"
#include "core/game.h"
#include "core/messagebox.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/utilities.h"
#include "platform/platform.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "tickets/service_state.h"
#include "tickets/ticket_locks.h"
#include "tickets/ticket_switch.h"

namespace numaris::core {

namespace {

// Serialises the open-change-write of record 1 between program copies sharing the data folder.
std::unique_ptr<platform::FileLock>& writerLock() {
    static std::unique_ptr<platform::FileLock> lock;
    return lock;
}

// How long a copy waits for another that holds the lock. Never long: this runs on the GUI thread.
constexpr int kWriterLockWaitMs = 200;

void takeWriterLock() {
    auto& lock = writerLock();
    if (lock && lock->isLocked()) return;
    lock.reset();
    if (!platform::installed() || !platform::get().fileLocks) return;
    lock = platform::get().fileLocks->create(rt::dataFolder() + QStringLiteral("/WINPAR.LCK"));
    // When the other copy keeps it longer, the operation runs unserialised.
    if (!lock->tryLock(kWriterLockWaitMs)) lock.reset();
}

void releaseWriterLock() {
    auto& lock = writerLock();
    if (lock) {
        lock->unlock();
        lock.reset();
    }
}

QString winParPath() {
    return rt::resolvePath(QString::fromLatin1(kWinParFileName));
}

void reportBadParameterFile(const QString& path) {
    auto& c = state();
    if (!path.isEmpty() && QFileInfo::exists(path)) rt::deleteFile(path);
    SetBadParameterFileMessage();
    ShowMessage(-1, 3, QStringLiteral("FEHLER"), -1, 2, -1);
    c.ContinueFlag = 0;
    required(outputServices().EndProgram, "EndProgram")();
    // The way back: the next start finds the file a new data folder gets and repairs it into the
    // defaults; every other file stays as it is.
    WriteDefaultParameterFile();
}

}  // namespace

bool OpenWinPar() {
    auto& c = state();
    if (c.WinParOpen) return true;
    const QString path = winParPath();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || info.size() == 0) {
        // An empty or missing file ends this start; the next one starts from the defaults.
        reportBadParameterFile(path);
        return false;
    }
    {
        QFile probe(path);
        if (!probe.open(QIODevice::ReadWrite)) {
            if (probe.error() == QFileDevice::OpenError || probe.error() == QFileDevice::PermissionsError) {
                // A write-protected file is kept as it is: the user is told how to clear the flag.
                WarnReadOnlyFiles();
            } else {
                c.MessageLines[1] = QString();
                ReportProgramError(
                    rt::ProgramError(rt::FileErrorNumber(probe.error(), true), QStringLiteral("WinPar")));
            }
            c.ContinueFlag = 0;
            return false;
        }
    }
    takeWriterLock();
    rt::RecordFile* f = rt::FileTable::instance().open(kWinParFileNumber, path, kWinParRecordLength);
    ::numaris::core::WinParRecord rec;
    std::memset(&rec, 0, sizeof rec);
    if (!f || !f->get(1, static_cast<void*>(&rec))) {
        const int number = f ? f->errorNumber() : rt::FileTable::instance().lastOpenError();
        rt::FileTable::instance().close(kWinParFileNumber);
        releaseWriterLock();
        c.MessageLines[1] = QString();
        ReportProgramError(rt::ProgramError(number, QStringLiteral("WinPar")));
        c.ContinueFlag = 0;
        return false;
    }
    c.WinParRecord = rec;
    c.WinParOpen = true;
    return true;
}

void CloseWinPar() {
    rt::FileTable::instance().close(kWinParFileNumber);
    state().WinParOpen = false;
    releaseWriterLock();
}

bool WriteWinPar() {
    rt::RecordFile* f = rt::FileTable::instance().file(kWinParFileNumber);
    if (!f) return false;
    return f->put(1, static_cast<const void*>(&state().WinParRecord)) && f->flush();
}

namespace {
int winParWriteError() {
    const rt::RecordFile* f = rt::FileTable::instance().file(kWinParFileNumber);
    return f ? f->errorNumber() : 52;
}
}  // namespace

void ReportWinParWriteError() {
    ReportRecordFileError(winParPath(), rt::RecordOp::Write,
                          winParWriteError() != 0 ? winParWriteError() : 57);
}

void ClearSlipFees(int16_t price) {
    auto& r = state().WinParRecord;
    r.FeeNormalOneWeek = 0;
    r.FeeNormalWeeks = 0;
    r.FeeSystemOneWeek = 0;
    r.FeeSystemWeeks = 0;
    r.FeeGluecksspiraleOneWeek = 0;
    r.FeeGluecksspiraleWeeks = 0;
    r.ExtraLottery1Price = price;
}

void ComputePrintWidths() {
    auto& c = state();
    c.PrinterLineChars = static_cast<int16_t>(c.ListLineWidth - c.ListLeftMargin - 2);
    c.PrinterPageLastLine = static_cast<int16_t>(c.ListPageLength - 1);
}

namespace {

// The steps of LoadSystemParameters. Each repair step returns true when it changed the record, so
// that the record is written back once at the end.

bool repairColorBlock(WinParRecord& r) {
    if (r.ColorsMarker == kMarkerValid) return false;
    if (r.OldColorsMarker == kMarkerInit) {
        // Colours stored in the old codes: converted once, then marked valid.
        int16_t changed = 0;
        ReadOldColorCodes(changed);
        ConvertOldColors();
    } else {
        r.OldColorsMarker = kMarkerInit;
        SetDefaultColors(r);
    }
    r.ColorsMarker = kMarkerValid;
    return true;
}

bool initNewRecord(WinParRecord& r) {
    if (r.Marker == kMarkerInit) return false;
    r.Marker = kMarkerInit;
    r.RunWeeks5 = 4;
    r.MenuHelpOption = -1;
    r.CountryNumber = 10;
    state().CountryNumber = 10;
    r.NewRecordMarker = kMarkerValid;
    return true;
}

bool loadBlinkRate(WinParRecord& r) {
    auto& c = state();
    if (r.BlinkRateMarker == kMarkerInit) {
        c.BlinkRate = r.BlinkRate;
        return false;
    }
    c.BlinkRate = 600;
    r.BlinkRate = 600;
    r.BlinkRateMarker = kMarkerInit;
    return true;
}

void takeDisplayOptions(const WinParRecord& r) {
    auto& c = state();
    int screenWidth = 0;
    if (platform::installed() && platform::get().system)
        screenWidth = platform::get().system->screenWidthTwips();
    c.LargeScreen = screenWidth > 9600;
    c.FullScreenOption = r.FullScreenOption == -1 ? c.LargeScreen : false;
    c.GraphicViewFlag = r.GraphicDisplayOption != 0;
    // Only -1 switches the tone on; anything else (a fresh record's 0) leaves it off.
    c.BeepOn = r.BeepOption == -1;
    c.BlinkOn = r.BlinkOn != 0;
}

// Counts the start of a multi-user copy (its user number); returns true when the record changed.
bool countUserStart(WinParRecord& r) {
    auto& c = state();
    if (!c.MultiUserLocking) return false;
    if (r.StartCountMarker != kMarkerValid) {
        r.StartCountMarker = kMarkerValid;
        r.StartCount = 0;
    }
    const int next = std::max<int>(r.StartCount + 1, 1);
    c.UserCount = static_cast<int16_t>(std::min<int>(next, INT16_MAX));
    r.StartCount = c.UserCount;
    return true;
}

// The ticket the start opens: the stored one within 1..HighestTicketNumber; multi-user copies
// always start on ticket 1.
int32_t chooseStartTicket(const WinParRecord& r) {
    auto& c = state();
    int32_t start = 1;
    if (!c.MultiUserLocking && r.CurrentTicketMarker == kMarkerValid) start = r.CurrentTicketNumber;
    c.HighestTicketNumber = std::max<int32_t>(int32_t{r.HighestTicketNumber}, 1);
    start = std::clamp<int32_t>(start, 1, c.HighestTicketNumber);
    c.StartTicketNumber = start;
    c.TicketNumberText = rt::Str(static_cast<long long>(start));
    c.TicketFolder = ZeroPad(c.TicketNumberText, 5) + QStringLiteral("\\");
    if (c.MultiUserLocking) {
        try {
            tickets::LockTicket(start);
            if (c.ClearLocksSwitch) tickets::FreeLockedTickets(-1);
        } catch (const rt::RecordFileError& e) {
            const int16_t continueFlag = c.ContinueFlag;
            ReportRecordFileError(e);
            c.ContinueFlag = continueFlag;
        }
    }
    return start;
}

void takeListOptions(const WinParRecord& r) {
    auto& c = state();
    c.ListLeftMargin = r.ListPrinterLeftMargin;
    c.LeftMarginSpaces = rt::Space(std::clamp<int>(r.ListPrinterLeftMargin, 0, 255));
    if (r.HighResolutionMarker == kMarkerInit) {
        c.HighResolution = r.HighResolution != 0;
        if (r.HighResolutionListsMarker == kMarkerInit) c.HighResolutionLists = r.HighResolutionLists != 0;
    } else {
        c.HighResolution = c.LargeScreen;
        c.HighResolutionLists = c.LargeScreen;
    }
    c.SlipPricePrinting = r.SlipPricePrinting == kMarkerValid;
}

// A damaged country number becomes country 1 before its name is taken, so the name, the blocks
// ApplyCountry loads and the record agree; returns true when the record changed.
bool takeCountry(WinParRecord& r) {
    auto& c = state();
    c.CountryNumber = BoundedCountry(r.CountryNumber);
    const bool repaired = r.CountryNumber != c.CountryNumber;
    r.CountryNumber = c.CountryNumber;
    SetStateNames();
    c.CountryName = countryNameOf(c.CountryNumber);
    c.AskQuotasOption = r.AskQuotasOption != 0;
    return repaired;
}

// Ticket 1 is always read (its address is the start address), then the start ticket.
void openStartTickets(int32_t start) {
    auto& c = state();
    try {
        c.TicketTitleStale = start == 1;
        tickets::ChangeTicket(1, 0, -1, c.StartTicketAddress, 0);
        if (start != 1) {
            c.TicketTitleStale = true;
            QString address;
            tickets::ChangeTicket(start, 0, -1, address, 0);
        }
    } catch (const rt::RecordFileError& e) {
        // The start goes on without the tickets' data: the user is told which file cannot be used.
        const int16_t continueFlag = c.ContinueFlag;
        ReportRecordFileError(e);
        c.ContinueFlag = continueFlag;
    }
}

void takeGameOptions(const WinParRecord& r) {
    auto& c = state();
    c.HasZusatzzahl = c.CountryNumber != 18 && c.CountryNumber != 20;
    c.PlayExtraLottery1 = r.Spiel77Option != 0 ? c.HasZusatzzahl : false;
    c.PlayExtraLottery2 = r.Super6Option != 0 ? c.HasZusatzzahl : false;
}

void takeCountryOptions(const WinParRecord& r) {
    auto& c = state();
    c.PatternSystemFlag = false;
    c.NumberRange = c.Lotto45Country ? QStringLiteral("45") : QStringLiteral("49");
    c.UsePreferredNumbers = r.PreferredNumbersMarker == kMarkerInit ? r.PreferredNumbersOption != 0 : true;
    if (r.MenuHelpOption != 0) {
        c.MenuHelp = true;
        c.MenuHelpActive = true;
    }
    c.QualitativeFiltersOn = r.QualitativeFiltersOn != 0;
    c.QuantitativeFiltersOn = r.QuantitativeFiltersOn != 0;
    if (r.SafeRedrawOption == -1) c.SafeRedraw = true;
    c.StandardGamesSystemWide = r.StandardGamesSystemWide != 0;
}

// ApplyCountry may have closed the file behind a transfer; the repair must still reach disk.
void writeRepairs() {
    auto& c = state();
    if (!c.WinParOpen) {
        const WinParRecord keep = c.WinParRecord;
        if (OpenWinPar()) c.WinParRecord = keep;
    }
    if (c.WinParOpen && !WriteWinPar()) ReportWinParWriteError();
}

}  // namespace

void LoadSystemParameters() {
    auto& c = state();
    auto& r = c.WinParRecord;

    c.OldParamFileFound = rt::fileExists(rt::resolvePath(QStringLiteral("LOSYSPAR.DAT")));
    if (!OpenWinPar()) {
        c.ContinueFlag = 0;
        return;
    }
    bool dirty = repairColorBlock(r);
    dirty = initNewRecord(r) || dirty;
    dirty = loadBlinkRate(r) || dirty;
    LoadColors();
    takeDisplayOptions(r);
    dirty = countUserStart(r) || dirty;
    const int32_t start = chooseStartTicket(r);
    takeListOptions(r);
    dirty = takeCountry(r) || dirty;
    openStartTickets(start);
    takeGameOptions(r);

    c.ControlsUpdating = true;
    ApplyCountry(0, -1);
    // The person ended the program from a printer notice: nothing more is read or written.
    if (c.ProgramEnding) return;
    takeCountryOptions(r);

    if (dirty) writeRepairs();
    c.ForceTextConversion = false;
    CloseWinPar();
}

bool parameterLockHeld() {
    return writerLock() && writerLock()->isLocked();
}

void releaseParameterLock() {
    releaseWriterLock();
}

}  // namespace numaris::core
