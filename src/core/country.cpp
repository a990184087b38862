/*
 * Switches the program between countries and keeps each country's settings in a record of the
 * country file. The working values live in WinParRecord; the block functions copy them to or from
 * CountryRecord, with direction 0 for loading and any other value for storing, and a marker in
 * each block tells whether it was ever filled. ApplyCountry stores the old country's blocks, loads
 * the new one's and then refreshes what depends on them. ConvertCountryData renames data files so
 * that their names carry the country number. CountryFormController holds the state of the
 * selection dialog, which ShowCountryForm runs.
 */
#include "core/country.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "core/captions.h"
#include "core/catalogue.h"
#include "core/control_texts.h"
#include "core/game.h"
#include "core/messagebox.h"
#include "core/prices.h"
#include "core/state.h"
#include "core/winpar.h"
#include "platform/platform.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"

namespace numaris::core {

namespace {

// The two lengths have to add up to the 40 characters of the working name, because the tail is
// copied to and from offset 36.
constexpr int kNameLength = 36;     // printer names in the record
constexpr int kNameTailLength = 4;  // the rest of the 40-character working name

// T and N are deduced from both arguments, so two fields of different type or length do not
// compile instead of being copied short or past the end.
template <class T, int N>
void copyField(T (&to)[N], const T (&from)[N]) {
    std::memcpy(to, from, sizeof to);
}

// Null while the file is closed; the read and write functions turn that into false.
rt::RecordFile* countryFile() {
    auto& s = state();
    if (!s.CountryFileOpen) return nullptr;
    return rt::FileTable::instance().file(s.CountryFileNo);
}

bool mainFormLoaded() {
    return core::state().MainFormLoaded;
}

// Record 1 of WINPAR.DAT takes the loaded block, but only while the file is open: a write to a
// closed file would have to re-read the record first and lose the block.
void writeWinParIfOpen() {
    // A failed write is reported here and not returned, so the result of a block transfer speaks
    // only of the country file.
    if (state().WinParOpen && !WriteWinPar()) ReportWinParWriteError();
}

// A stored name counts only when its first character, in capitals, is at or above "A": a name
// beginning with a blank, a digit or a control byte is an empty or damaged entry. Capitals never
// move a code across 65 in the Windows character set, so the byte itself decides.
bool storedNameUsable(const char* name) {
    // The cast matters where char is signed: "Ä" (0xC4) would be negative and fail the test, but
    // as 196 it passes.
    return static_cast<unsigned char>(name[0]) >= 'A';
}

// Works in both directions: a usable stored name replaces the working one, otherwise the working
// name is copied into the stored fields in memory. Either way both sides agree in the first 36
// characters afterwards.
void loadPrinterName(char (&working)[40], char (&stored)[kNameLength], char (&tail)[kNameTailLength],
                     bool tailValid) {
    if (storedNameUsable(stored)) {
        std::memcpy(working, stored, kNameLength);
        // Without a valid tail marker the last four characters are blanked, so that no rest of the
        // previous country's printer name stays attached to the new one.
        if (tailValid)
            std::memcpy(working + kNameLength, tail, kNameTailLength);
        else
            std::memset(working + kNameLength, ' ', kNameTailLength);
    } else {
        std::memcpy(stored, working, kNameLength);
        std::memcpy(tail, working + kNameLength, kNameTailLength);
    }
}

// The printer block carries the same fields under the same names in both records; only the
// Windows printer names differ (the country record splits them into a head and a tail).
template <class To, class From>
void copyPrinterFields(To& to, const From& from) {
    // One list serves loading and storing. A field missing from it would keep the previous
    // country's value after a change, so a new printer field that exists in both records belongs
    // here.
    copyField(to.SlipPrinterPort, from.SlipPrinterPort);
    copyField(to.SlipPrinterType, from.SlipPrinterType);
    copyField(to.SlipPrinterInitCodes, from.SlipPrinterInitCodes);
    copyField(to.SlipPrinterBoldCodes, from.SlipPrinterBoldCodes);
    copyField(to.SlipPrinterLqCodes, from.SlipPrinterLqCodes);
    to.SlipOffset1 = from.SlipOffset1;
    to.SlipPrintAddress = from.SlipPrintAddress;
    to.SlipOffset2 = from.SlipOffset2;
    to.SlipTopAuto = from.SlipTopAuto;
    to.SlipLandscape = from.SlipLandscape;
    to.SlipOffset7Marker = from.SlipOffset7Marker;
    to.SlipOffset7 = from.SlipOffset7;
    to.SlipBoldOption = from.SlipBoldOption;
    to.SlipLqOption = from.SlipLqOption;
    to.SlipSmallFont = from.SlipSmallFont;
    to.SlipOffset5Marker = from.SlipOffset5Marker;
    to.SlipOffset5 = from.SlipOffset5;
    to.SlipMarkMarker = from.SlipMarkMarker;
    copyField(to.SlipMarkChar, from.SlipMarkChar);
    to.SlipDoubleFeed = from.SlipDoubleFeed;
    to.SlipResolution = from.SlipResolution;
    to.SlipOffset9Marker = from.SlipOffset9Marker;
    to.SlipOffset9 = from.SlipOffset9;
    to.ListPrinterWindows = from.ListPrinterWindows;
    to.SlipPrinterWindows = from.SlipPrinterWindows;
    to.SlipUpsideDown = from.SlipUpsideDown;
    to.SlipOffset6Marker = from.SlipOffset6Marker;
    to.SlipOffset6 = from.SlipOffset6;
    to.SlipOffset3Marker = from.SlipOffset3Marker;
    to.SlipOffset3 = from.SlipOffset3;
    to.SlipOffset4Marker = from.SlipOffset4Marker;
    to.SlipOffset4 = from.SlipOffset4;
    to.SlipOffset11Marker = from.SlipOffset11Marker;
    to.SlipOffset11 = from.SlipOffset11;
    to.SlipOffset12Marker = from.SlipOffset12Marker;
    to.SlipOffset12 = from.SlipOffset12;
    to.SlipOffset10Marker = from.SlipOffset10Marker;
    to.SlipOffset10 = from.SlipOffset10;
    to.SlipOffset8Marker = from.SlipOffset8Marker;
    to.SlipOffset8 = from.SlipOffset8;
    to.OnlineTicketOption = from.OnlineTicketOption;
}

// The country record is not const, because loadPrinterName may fill its name fields from the
// working names.
void printerBlockToWinPar(CountryRecord& c, WinParRecord& w) {
    copyPrinterFields(w, c);
    const bool tailValid = c.PrinterNameTailMarker == kCountryBlockMarker;
    loadPrinterName(w.ListPrinterWindowsName, c.ListPrinterWindowsName, c.ListPrinterWindowsNameTail,
                    tailValid);
    loadPrinterName(w.SlipPrinterWindowsName, c.SlipPrinterWindowsName, c.SlipPrinterWindowsNameTail,
                    tailValid);
}

// Storing copies the names without testing them; an unusable one is sorted out on the next load.
// Head and tail are written together, and only then does the tail marker declare the tail valid.
void printerBlockFromWinPar(CountryRecord& c, const WinParRecord& w) {
    copyPrinterFields(c, w);
    std::memcpy(c.ListPrinterWindowsName, w.ListPrinterWindowsName, kNameLength);
    std::memcpy(c.SlipPrinterWindowsName, w.SlipPrinterWindowsName, kNameLength);
    std::memcpy(c.ListPrinterWindowsNameTail, w.ListPrinterWindowsName + kNameLength, kNameTailLength);
    std::memcpy(c.SlipPrinterWindowsNameTail, w.SlipPrinterWindowsName + kNameLength, kNameTailLength);
    c.PrinterNameTailMarker = kCountryBlockMarker;
}

// Leaves out PriceMarker on purpose of naming: both records have a field so called, but the
// country's one marks its own price block. The parameter record's marker travels in
// WinParPriceMarker instead.
template <class To, class From>
void copyPriceFields(To& to, const From& from) {
    to.PriceForm1 = from.PriceForm1;
    to.PriceForm2 = from.PriceForm2;
    to.PriceForm3 = from.PriceForm3;
    to.FeeNormalOneWeek = from.FeeNormalOneWeek;
    to.FeeNormalWeeks = from.FeeNormalWeeks;
    to.FeeSystemOneWeek = from.FeeSystemOneWeek;
    to.FeeSystemWeeks = from.FeeSystemWeeks;
    to.ExtraLottery1Price = from.ExtraLottery1Price;
    to.ExtraLottery2Price = from.ExtraLottery2Price;
    to.GluecksspiralePrice = from.GluecksspiralePrice;
    to.PriceMarker2 = from.PriceMarker2;
    to.FeeGluecksspiraleOneWeek = from.FeeGluecksspiraleOneWeek;
    to.FeeGluecksspiraleWeeks = from.FeeGluecksspiraleWeeks;
}

void priceBlockToWinPar(const CountryRecord& c, WinParRecord& w) {
    copyPriceFields(w, c);
    w.PriceMarker = c.WinParPriceMarker;
}

void priceBlockFromWinPar(CountryRecord& c, const WinParRecord& w) {
    copyPriceFields(c, w);
    c.WinParPriceMarker = w.PriceMarker;
}

// The six amounts go in pairs of one week and several weeks: normal, system, Glücksspirale.
void setAllFees(WinParRecord& w, int16_t oneWeek, int16_t weeks, int16_t systemOneWeek, int16_t systemWeeks,
                int16_t spiraleOneWeek, int16_t spiraleWeeks) {
    w.FeeNormalOneWeek = oneWeek;
    w.FeeNormalWeeks = weeks;
    w.FeeSystemOneWeek = systemOneWeek;
    w.FeeSystemWeeks = systemWeeks;
    w.FeeGluecksspiraleOneWeek = spiraleOneWeek;
    w.FeeGluecksspiraleWeeks = spiraleWeeks;
}

// The price defaults of a country that has no price block yet. Decided by the country's number
// rather than by the country flags, which at start-up are not derived yet for the new country.
void setDefaultPrices(int country, WinParRecord& w) {
    // A field that a branch does not set is not reset here. The last branch covers the German
    // states and also Euro-Lotto, which has no case of its own; there a normal slip gets 50 for
    // one week and 100 for several.
    if (country == kCountryPoland) {
        w.PriceForm1 = 800;
        w.PriceForm2 = 800;
        w.PriceForm3 = 600;
        w.GluecksspiralePrice = 600;
        setAllFees(w, 200, 200, 200, 200, 200, 200);
    } else if (country == kCountryAustria) {
        w.PriceForm3 = 800;
        ClearSlipFees(1400);
    } else if (country == kCountrySwitzerland) {
        w.PriceForm1 = 100;
        w.PriceForm3 = 100;
        ClearSlipFees(200);
    } else {
        w.PriceForm1 = 125;
        w.PriceForm2 = 50;
        w.PriceForm3 = 100;
        w.GluecksspiralePrice = 500;
        setAllFees(w, 50, 100, 100, 200, 50, 100);
        w.ExtraLottery1Price = 250;
        w.ExtraLottery2Price = 200;
    }
}

}  // namespace

// --- the file -------------------------------------------------------------------------------------

bool OpenCountryFile() {
    auto& s = state();
    // The flag alone is not enough: the file table must still know the number, otherwise the file
    // is opened again.
    if (s.CountryFileOpen && countryFile()) return true;
    const QString path = rt::resolvePath(QString::fromLatin1(kCountryFileName));
    if (path.isEmpty()) return false;
    auto& table = rt::FileTable::instance();
    const int number = table.freeFile();
    if (!table.open(number, path, kCountryRecordLength)) {
        // The number is given back after a failed open, and the flag is cleared in case it was
        // still set from an earlier file.
        table.close(number);
        s.CountryFileOpen = false;
        return false;
    }
    s.CountryFileNo = number;
    s.CountryFileOpen = true;
    return true;
}

// CountryFileNo keeps its old value, so the flag alone decides whether the number may be used. A
// second call closes nothing.
void CloseCountryFile() {
    auto& s = state();
    if (s.CountryFileOpen) rt::FileTable::instance().close(s.CountryFileNo);
    s.CountryFileOpen = false;
}

bool ReadCountryRecord(int country) {
    if (!isValidCountry(country)) return false;
    rt::RecordFile* f = countryFile();
    if (!f) return false;
    // Reads into a local record first, so after a failed read the one in state() is unchanged.
    CountryRecord r;
    if (!f->get(country, r)) return false;
    state().CountryRecord = r;
    return true;
}

bool WriteCountryRecord(int country) {
    if (!isValidCountry(country)) return false;
    rt::RecordFile* f = countryFile();
    if (!f) return false;
    // The whole record goes out. Whoever changes one block writes the others too, with whatever
    // CountryRecord holds at that moment.
    return f->put(country, state().CountryRecord);
}

// --- block transfers ------------------------------------------------------------------------------

bool CountryPrinterBlock(int country, int direction) {
    if (!isValidCountry(country)) return false;
    auto& s = state();
    if (!OpenCountryFile()) return false;
    if (direction == 0) {
        // Has to run before the stored block is copied: stored values then win over anything it
        // sets in the same fields.
        required(countryServices().SetDefaultSlipOffsets, "SetDefaultSlipOffsets")();
        if (ReadCountryRecord(country) && s.CountryRecord.PrinterMarker == kCountryBlockMarker) {
            printerBlockToWinPar(s.CountryRecord, s.WinParRecord);
            // Before the main window is loaded the values stay in memory; afterwards record 1 of
            // the parameter file follows at once.
            if (mainFormLoaded()) writeWinParIfOpen();
            CloseCountryFile();
            return true;
        }
    }
    printerBlockFromWinPar(s.CountryRecord, s.WinParRecord);
    s.CountryRecord.PrinterMarker = kCountryBlockMarker;
    const bool ok = WriteCountryRecord(country);
    CloseCountryFile();
    return ok;
}

// Differs from the printer block when a load finds nothing: the country gets its default prices
// instead of inheriting the current ones. For Bayern (2) PriceForm1 becomes 125, and the same
// value is then stored in both records.
bool CountryPriceBlock(int country, int direction) {
    if (!isValidCountry(country)) return false;
    auto& s = state();
    if (!OpenCountryFile()) return false;
    if (direction == 0) {
        if (ReadCountryRecord(country) && s.CountryRecord.PriceMarker == kCountryBlockMarker) {
            priceBlockToWinPar(s.CountryRecord, s.WinParRecord);
            if (mainFormLoaded()) writeWinParIfOpen();
            CloseCountryFile();
            return true;
        }
        setDefaultPrices(country, s.WinParRecord);
        // Marks the prices in the parameter record as valid before the copy, so that the country's
        // WinParPriceMarker receives the mark as well.
        s.WinParRecord.PriceMarker = kMarkerValid;
    }
    priceBlockFromWinPar(s.CountryRecord, s.WinParRecord);
    s.CountryRecord.PriceMarker = kCountryBlockMarker;
    const bool ok = WriteCountryRecord(country);
    // With -1 the values of the country being left are only saved; the parameter record did not
    // change and needs no write.
    if (mainFormLoaded() && direction != -1) writeWinParIfOpen();
    CloseCountryFile();
    return ok;
}

// Handles two blocks with a marker each, the run weeks and the tip counts. Unlike the printer and
// price blocks, a load ends with false when the record cannot be read.
bool CountryTicketBlocks(int country, int direction) {
    if (!isValidCountry(country)) return false;
    auto& s = state();
    auto& c = s.CountryRecord;
    auto& w = s.WinParRecord;
    if (!OpenCountryFile()) return false;
    // A load also stores when one of the markers is missing. If the run weeks are marked and the
    // tip counts are not, the weeks are loaded, the current counts stay, and both blocks go back
    // with their markers set; the loaded one is rewritten unchanged.
    bool store = direction != 0;
    if (direction == 0) {
        if (!ReadCountryRecord(country)) {
            CloseCountryFile();
            return false;
        }
        if (c.RunWeeksMarker == kCountryBlockMarker) {
            w.RunWeeks1 = c.RunWeeks1;
            w.RunWeeks2 = c.RunWeeks2;
            w.RunWeeks3 = c.RunWeeks3;
            w.RunWeeks5 = c.RunWeeks5;
            w.RunWeeks4 = c.RunWeeks4;
        } else {
            store = true;
        }
        if (c.TipCountMarker == kCountryBlockMarker) {
            w.TipCount1 = c.TipCount1;
            w.TipCount2 = c.TipCount2;
            w.TipCount3 = c.TipCount3;
            w.TipCount4 = c.TipCount4;
        } else {
            store = true;
        }
    }
    bool ok = true;
    if (store) {
        c.RunWeeksMarker = kCountryBlockMarker;
        c.RunWeeks1 = w.RunWeeks1;
        c.RunWeeks2 = w.RunWeeks2;
        c.RunWeeks3 = w.RunWeeks3;
        c.RunWeeks5 = w.RunWeeks5;
        c.RunWeeks4 = w.RunWeeks4;
        c.TipCountMarker = kCountryBlockMarker;
        c.TipCount1 = w.TipCount1;
        c.TipCount2 = w.TipCount2;
        c.TipCount3 = w.TipCount3;
        c.TipCount4 = w.TipCount4;
        ok = WriteCountryRecord(country);
    }
    // Like the other loads: record 1 takes the values at once only once the main window is up.
    if (direction == 0 && mainFormLoaded()) writeWinParIfOpen();
    CloseCountryFile();
    return ok;
}

// --- applying a country ---------------------------------------------------------------------------

bool CountryChangeNeedsLayout(int oldCountry, bool austriaOrSwiss) {
    // The flags in the first test still describe the country being left, while CountryNumber is
    // already the new one. The question therefore has to be asked between changing the number and
    // deriving the flags again.
    const auto& s = state();
    // Leaving a country whose game forms differ from the German states' ...
    if (s.Lotto45Country || s.PolandOrEuroActive || oldCountry == kCountryEuroLotto) return true;
    // ... or entering one.
    return austriaOrSwiss || s.CountryNumber == kCountryPoland || s.EuroLottoActive;
}

void ApplyCountry(int oldCountry, int relayout) {
    auto& s = state();
    auto& services = countryServices();
    // A number from a damaged parameter file: country 1's blocks rather than none at all.
    s.CountryNumber = BoundedCountry(s.CountryNumber);
    // Needed before the transfers, because writeWinParIfOpen skips the parameter record while its
    // file is closed.
    OpenWinPar();
    // The old country is stored first: the loads below overwrite the same WinParRecord, and its
    // current values would be gone. An old number of 0 or less means there is nothing to store.
    if (oldCountry > 0 && isValidCountry(oldCountry)) {
        CountryPrinterBlock(oldCountry, -1);
        required(services.LoadCountryTicketDefaults, "LoadCountryTicketDefaults")(oldCountry, -1);
        CountryPriceBlock(oldCountry, -1);
    }
    const int country = s.CountryNumber;
    CountryPrinterBlock(country, 0);
    if (isValidCountry(country))
        required(services.LoadCountryTicketDefaults, "LoadCountryTicketDefaults")(country, 0);
    CountryPriceBlock(country, 0);

    // These steps come after the three loads, so that they work with the new country's values.
    SetOnlineTicketMode();
    SetCountryGameParams();
    LoadPrices(-1);

    required(services.LoadRangeDefaults, "LoadRangeDefaults")(0);
    required(services.LoadRunsDefaults, "LoadRunsDefaults")(0);

    // Once offered, the export target stays offered for later countries too, since the old value
    // is part of the condition. Only its name follows the current country.
    s.ExportTargetOffered =
        s.ExportTargetOffered || s.AustriaActive || s.SwitzerlandActive || s.DeveloperMode;
    if (s.ExportTargetOffered)
        s.ExportTargetName = s.SwitzerlandActive ? QStringLiteral("Varnikos") : QStringLiteral("Orlimber");

    // The printer service also ties the upside-down print to a Windows slip printer.
    required(services.LoadPrinterSettings, "LoadPrinterSettings")();
    ComputePrintWidths();

    // Without a main view the display steps are skipped and the data part is complete all the
    // same.
    if (shell::MainView* view = shell::mainView()) {
        view->ShowCountryConversionItems(s.StateFileNames);
        if (relayout != 0) view->LayoutToolBar();
        view->ShowCountryName();
    }
}

// --- names ----------------------------------------------------------------------------------------

void SetStateNames() {
    // The position in this list is the country number minus 1. Sorting it would rename countries:
    // Brandenburg comes after Bremen and is number 5.
    static const char* const names[kCountryCount] = {"Baden-Württemberg",
                                                     "Bayern",
                                                     "Berlin",
                                                     "Bremen",
                                                     "Brandenburg",
                                                     "Hamburg",
                                                     "Hessen",
                                                     "Mecklenburg-Vorpommern",
                                                     "Niedersachsen",
                                                     "Nordrhein-Westfalen",
                                                     "Rheinland-Pfalz",
                                                     "Saarland",
                                                     "Sachsen",
                                                     "Sachsen-Anhalt",
                                                     "Schleswig-Holstein",
                                                     "Thüringen",
                                                     "Österreich",
                                                     "Polen",
                                                     "Schweiz",
                                                     "Euro-Lotto"};
    auto& s = state();
    s.CountryNames[0].clear();
    for (int i = 0; i < kCountryCount; ++i) s.CountryNames[i + 1] = QString::fromUtf8(names[i]);
}

// Fills the name list on first use, recognised by an empty entry 1, so callers need not call
// SetStateNames before. Numbers outside the list give an empty string.
QString countryNameOf(int country) {
    if (country < 1 || country > kCountryCount) return {};
    auto& s = state();
    if (s.CountryNames[1].isEmpty()) SetStateNames();
    return s.CountryNames[country];
}

// --- conversion to per-state file names -----------------------------------------------------------

namespace {

// One planned deletion or renaming. The steps are collected before anything is touched, so the
// user can still decline with the files unchanged.
struct ConversionStep {
    QString folder;  // absolute
    QString name;
    bool remove = false;
    QString newName;
};

// Replaces the last two characters, which lie in the extension: with the number text "05",
// "LD1.GER" becomes "LD1.G05". A name of fewer than two characters becomes the number text alone.
QString withNumberText(const QString& name, const QString& numberText) {
    return name.left(std::max<qsizetype>(0, name.size() - 2)) + numberText;
}

// Existing non-empty files that a rename would replace.
bool anyTargetHoldsData(const std::vector<ConversionStep>& steps) {
    for (const auto& st : steps) {
        if (st.remove) continue;
        const QFileInfo target(rt::resolvePath(st.newName, st.folder));
        // Empty targets do not count, as nothing is lost with them. Neither does a target that is
        // the source file itself, differing at most in upper and lower case.
        if (target.exists() && target.size() > 0 &&
            target.fileName().compare(st.name, Qt::CaseInsensitive) != 0)
            return true;
    }
    return false;
}

bool askAlreadyConverted() {
    auto& s = state();
    AskCountryAlreadyConverted();
    ShowMessage(-1, 4, QStringLiteral("HINWEIS"), 0, 1, -1);
    // Both flags must be -1 to go on. Any other answer resets ContinueFlag and BreakFlag, so that
    // declining the conversion does not look like a cancelled operation to the code that follows.
    if (s.ContinueFlag == -1 && s.AnswerFlag == -1) return true;
    s.ContinueFlag = -1;
    s.BreakFlag = 0;
    return false;
}

}  // namespace

// Works in three stages: ask if the marker file shows an earlier conversion, collect the steps,
// then carry them out. Both questions come before the first change to a file.
void ConvertCountryData() {
    auto& s = state();
    const QString numberText = s.CountryNumberText;
    const QString base = rt::dataFolder();
    const QString markerName = withNumberText(QStringLiteral("CONVERTD") + s.CountryFileExt, numberText);
    const QString markerPath = rt::resolvePath(markerName, base);
    const bool markerExists = !markerPath.isEmpty() && QFileInfo(markerPath).isFile();
    if (markerExists && !askAlreadyConverted()) return;

    std::vector<ConversionStep> steps;
    auto collect = [&](const QString& folder, const QString& pattern, bool ticketFolder) {
        for (const QString& name : rt::listFiles(folder, pattern)) {
            ConversionStep st;
            st.folder = folder;
            st.name = name;
            const qint64 size = QFileInfo(QDir(folder).filePath(name)).size();
            // Empty files are deleted instead of renamed, and in ticket folders so are files
            // beginning with "LO" of up to 320 bytes: one of 320 goes, one of 321 is kept and
            // renamed.
            st.remove =
                size == 0 ||
                (ticketFolder && name.startsWith(QLatin1String("LO"), Qt::CaseInsensitive) && size <= 320);
            if (!st.remove) st.newName = withNumberText(name, numberText);
            steps.push_back(st);
        }
    };
    // The pattern asks for the extension GER, which a renamed file no longer has, so a repeated
    // run picks up only files not converted yet.
    collect(base, QStringLiteral("LD*.GER"), false);
    // Ticket folders are five-digit names; a larger count in the record cannot name more of them.
    const int32_t highest = std::clamp<int32_t>(s.HighestTicketNumber, 0, 99999);
    for (int32_t t = 1; t <= highest; ++t) {
        // Ticket 7 has the folder "00007". Numbers without a folder are passed over, since tickets
        // may have gaps.
        const QString folder = rt::resolvePath(QStringLiteral("%1").arg(t, 5, 10, QLatin1Char('0')), base);
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) continue;
        collect(folder, QStringLiteral("L*.GER"), true);
    }

    // Files of the target names that already hold data would be lost: ask first, as for a
    // country converted before.
    if (!markerExists && anyTargetHoldsData(steps) && !askAlreadyConverted()) return;

    for (const auto& st : steps) {
        const QString path = QDir(st.folder).filePath(st.name);
        if (st.remove) {
            rt::deleteFile(path);
            continue;
        }
        const QString target = rt::resolvePath(st.newName, st.folder);
        if (target.isEmpty()) continue;
        // Must come before the deletion below: if the file already has its target name, that line
        // would delete the very file to be kept.
        if (QFileInfo(target).fileName().compare(st.name, Qt::CaseInsensitive) == 0) continue;
        // Makes room for the renaming. If a target held data, the user has agreed by now.
        if (rt::fileExists(target)) rt::deleteFile(target);
        rt::renameFile(path, QDir(st.folder).filePath(st.newName));
    }

    if (!steps.empty()) {
        // The marker is an empty file; its existence alone makes the next conversion ask first. It
        // is written only after the steps have run and only if there were any.
        if (!markerExists && !markerPath.isEmpty()) {
            QFile marker(markerPath);
            if (marker.open(QIODevice::WriteOnly)) marker.close();
        }
        return;
    }
    // Nothing to convert: the user is told, and the flags are reset so that the message does not
    // stop the caller.
    SetNoConvertFilesMessage();
    ShowMessage(-1, 10, QStringLiteral("HINWEIS"), 0, 2, -1);
    s.ContinueFlag = -1;
    s.BreakFlag = 0;
}

// --- the country dialog ---------------------------------------------------------------------------

void CountryFormController::load() {
    auto& s = state();
    // Starts from an empty table, so loading the same controller again does not add the controls
    // twice.
    controls_ = ControlTable();
    controls_.add(QStringLiteral("OkButton"), ControlTable::buttonProps());
    controls_.add(QStringLiteral("EscButton"), ControlTable::buttonProps());
    controls_.add(QStringLiteral("lstCountries"), ControlTable::labelProps(), true);
    controls_.add(QStringLiteral("Panel3D1"), ControlTable::labelProps());
    controls_.setCaption(QString(), QString::fromUtf8(kCaption));
    SetStandardButtons(controls_);
    names_.clear();
    // Stops before the last number, so Euro-Lotto is not offered. The list index is the country
    // number minus 1: Schweiz, 19, stands at 18.
    for (int c = 1; c < kCountryCount; ++c) names_ << countryNameOf(c);
    int preselected = s.CountryNumber;
    // While ticket data are edited the dialog chooses that ticket's own country.
    if (core::state().TicketDataEditMode) {
        // A ticket country of 0 keeps the program's own country as the preselection.
        const int ticketCountry = required(countryServices().EditedTicketCountry, "EditedTicketCountry")();
        if (ticketCountry != 0) preselected = ticketCountry;
    }
    // Euro-Lotto (20) and numbers outside the list leave the list without a selection.
    selected_ = (preselected >= 1 && preselected < kCountryCount) ? preselected - 1 : -1;
    closed_ = false;
    accepted_ = false;
}

// An index outside the list clears the selection instead of being ignored, and ok() then refuses.
void CountryFormController::select(int index) {
    selected_ = (index >= 0 && index < names_.size()) ? index : -1;
}

bool CountryFormController::ok() {
    // Without a selection there is no country to change to; the dialog stays open.
    if (selected_ < 0 || selected_ >= names_.size()) return false;
    // The selection goes out as a country number, one above the index. What the change leads to is
    // left to the service; the controller only notes that the dialog closed with acceptance.
    required(countryServices().ChangeTicketCountry, "ChangeTicketCountry")(selected_ + 1);
    state().ControlsUpdating = true;
    closed_ = true;
    accepted_ = true;
    return true;
}

bool CountryFormController::doubleClick(int index) {
    select(index);
    return ok();
}

void CountryFormController::esc() {
    // This is how the code that opened the dialog learns of the cancellation; ok() leaves the flag
    // alone.
    state().ContinueFlag = 0;
    closed_ = true;
    accepted_ = false;
}

void CountryFormController::hover(const QString& control) {
    if (control == QLatin1String("OkButton"))
        shell::ExplainOkButton();
    else if (control == QLatin1String("EscButton"))
        shell::ExplainEscButton();
    else if (control == QLatin1String("lstCountries") || control == QLatin1String("Panel3D1"))
        shell::ExplainCountryName();
}

void ShowCountryForm() {
    CountryFormController controller;
    controller.load();
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QString::fromLatin1(CountryFormController::kDialogName);
    prompt.title = QString::fromUtf8(CountryFormController::kCaption);
    prompt.lines = controller.names();
    prompt.value = controller.selectedIndex();
    // The presenter can work on the controller through this pointer. It lies on the stack of this
    // function, so it must not be used after ask() has returned.
    prompt.context = &controller;
    const platform::Reply reply = platform::get().interaction->ask(prompt);
    // The presenter has already called ok() or esc() itself; evaluating the reply as well would
    // change the country a second time.
    if (controller.closed()) return;
    // A presenter that only answered: take its answer as the button it stands for.
    if (reply.accepted) {
        // A reply without a value keeps the preselected entry. If that leaves no selection, ok()
        // returns false and the dialog ends as cancelled.
        if (reply.value.isValid()) controller.select(reply.value.toInt());
        if (controller.ok()) return;
    }
    controller.esc();
}

}  // namespace numaris::core
