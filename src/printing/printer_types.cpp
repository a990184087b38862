/*
 * Builds the table of selectable printers and turns a printer type into the control codes it
 * needs. FillPrinterTypeList rebuilds the one shared PrinterTypeTable, from the installed Windows
 * printers or the built-in types, and FindPrinterIndex looks the stored code up in it, so a row
 * number holds just until the next rebuild. GetPrinterControlCodes gives codes in the backslash
 * notation, while SetListPrinterPitch stores decoded bytes and relies on the HP flag set by the
 * former. MediumFolder maps an export medium to a folder, and SetPrintMenuCaptions tells from the
 * stored code whether slips are printed or exported.
 */
#include "printing/printer_types.h"

#include <QDir>

#include "core/menu_state.h"
#include "core/state.h"
#include "platform/platform.h"
#include "platform/setting_keys.h"
#include "printing/state.h"
#include "runtime/data_paths.h"
#include "runtime/vb.h"
#include "systems/state.h"

namespace numaris::printing {
namespace {

// One row of the built-in list. The code is what the printer state holds and what
// GetPrinterControlCodes compares, so changing it here would leave a stored printer without its
// row.
struct BuiltInType {
    const char* displayName;
    const char* code;
    bool listOnly;
};

// In the order of the set-up dialogs' lists.
constexpr BuiltInType kBuiltInTypes[] = {
    {"EPSON LX400", "EPSLX4", true},
    {"EPSON FX", "EPSFX", true},
    {"EPSON LX", "EPSLX", true},
    {"EPSON LQ", "EPSLQ", false},
    {"HP DeskJet 5XX", "HPDJII", false},
    {"HP LaserJet", "HPLJII", false},
    {"IBM ProPrinter (9 Nadeln)", "IBM9", true},
    {"IBM ProPrinter (24 Nadeln)", "IBM24", false},
    {"NEC P-Modelle", "NEC", false},
    {"OKI ML 390 FB", "OKI390", false},
    {"OKI ML 395", "OKI395", false},
    {"SEIKOSHA SL-532", "SEI532", false},
    {"STAR (9 Nadeln)", "STAR9", false},
    {"STAR (24 Nadeln)", "STAR24", false},
    {"ASCII (Ohne Steuerung)", "PLAIN", true},
    {"ANDERE", "OTHER", true},
};

// Stand in a stored Windows code for what the system leaves empty, so that the code is found again.
const QString kUnknownMake = QStringLiteral("Standard");
const QString kLocalLocation = QStringLiteral("lokal");

bool isOneOf(const QString& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (code == QLatin1String(c)) return true;
    return false;
}

// Medium A counts even without a setting, since MediumFolder has a default for it; B counts just
// when it is set and its folder exists.
int16_t mediaCount() {
    return MediumFolder(QStringLiteral("B:")).isEmpty() ? 1 : 2;
}

QString printerLocation(const QString& name) {
    const QString location = platform::get().printers->location(name);
    return location.isEmpty() ? kLocalLocation : location;
}

}  // namespace

// The first letter picks the medium: B in either case is the second one, anything else the first.
// Without an installed platform no setting can be read, so A gives the default folder and B an
// empty string. onlyExisting matters for B alone; the path of A comes back even when nothing lies
// there.
QString MediumFolder(const QString& drive, bool onlyExisting) {
    const platform::Settings* settings = platform::installed() ? platform::get().settings : nullptr;
    const bool second = drive.startsWith(QLatin1Char('B'), Qt::CaseInsensitive);
    QString set = settings
                      ? settings->value(second ? platform::keys::MediaB : platform::keys::MediaA).toString()
                      : QString();
    set = set.trimmed();
    const QString fallback = QDir(rt::dataFolder()).filePath(QStringLiteral("MEDIUM_A"));
    if (set.isEmpty()) return second ? QString() : fallback;
    set.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString folder;
    if (QDir::isAbsolutePath(set)) {
        folder = QDir::cleanPath(set);
    } else {
        // Relative settings lie in the data folder, found there whatever their case; one that would
        // leave it counts as unset.
        const QString inside = rt::resolvePath(set);
        if (inside.isEmpty()) return second ? QString() : fallback;
        folder = QDir::cleanPath(inside);
    }
    if (second && onlyExisting) return QDir(folder).exists() ? folder : QString();
    return folder;
}

// The substitutes for empty parts keep the code in three fields: a printer "Kasse" without make or
// location gives "Kasse,Standard,lokal".
QString WindowsPrinterCode(const QString& name) {
    QString make = platform::get().printers->makeAndModel(name);
    if (make.isEmpty()) make = kUnknownMake;
    return name + QLatin1Char(',') + make + QLatin1Char(',') + printerLocation(name);
}

void ListWindowsPrinters() {
    State& p = state();
    p.PrinterTypeTable.clear();
    for (const QString& name : platform::get().printers->names()) {
        const QString make = platform::get().printers->makeAndModel(name);
        if (name.toUpper().contains(QLatin1String("FAX")) || make.toUpper().contains(QLatin1String("FAX")))
            p.FaxPrinterFound = true;
        p.PrinterTypeTable.push_back(
            {name + QStringLiteral(" an ") + printerLocation(name), WindowsPrinterCode(name)});
    }
}

void FillPrinterTypeList(bool isList) {
    State& p = state();
    if (isList ? p.ListPrinterViaWindows : p.SlipPrinterViaWindows) {
        ListWindowsPrinters();
        return;
    }
    p.PrinterTypeTable.clear();
    for (const BuiltInType& t : kBuiltInTypes)
        if (isList || !t.listOnly)
            p.PrinterTypeTable.push_back({QString::fromUtf8(t.displayName), QString::fromLatin1(t.code)});
    const core::State& c = core::state();
    if (isList || !c.ExportTargetOffered) return;
    // Counted once and kept: a medium B set up later is not seen here while the count stays above
    // 0.
    if (p.DisketteDriveCount == 0) p.DisketteDriveCount = mediaCount();
    for (int i = 1; i <= p.DisketteDriveCount; ++i) {
        // 1 gives "A:" and 2 gives "B:". The row's code copies the three-field shape of a Windows
        // code and ends in the drive, which SetPrintMenuCaptions reads back with right(2).
        const QString drive = QString(QChar(64 + i)) + QLatin1Char(':');
        p.PrinterTypeTable.push_back(
            {c.ExportTargetName + QStringLiteral("-Export an ") + drive,
             c.ExportTargetName + QLatin1Char(',') + c.ExportTargetName + QLatin1Char(',') + drive});
    }
}

void FindPrinterIndex(bool isSlip, int16_t& index, QString& displayName) {
    State& p = state();
    QString stored;
    if (isSlip)
        stored = p.SlipPrinterViaWindows ? p.SlipPrinterWindowsSpec : p.SlipPrinterTypeCode;
    else
        stored = p.ListPrinterViaWindows ? p.ListPrinterWindowsSpec : p.ListPrinterTypeCode;
    FillPrinterTypeList(!isSlip);
    const auto& rows = p.PrinterTypeTable;
    index = -1;
    // The exact pass must come first: "EPSLX" is also contained in "EPSLX4", which stands earlier
    // in the list table, so a search by content alone would select the EPSON LX400 for a stored
    // EPSON LX.
    for (size_t i = 0; i < rows.size() && index < 0; ++i)
        if (rows[i].Code == stored) index = static_cast<int16_t>(i);
    for (size_t i = 0; i < rows.size() && index < 0; ++i)
        if (rows[i].Code.contains(stored)) index = static_cast<int16_t>(i);
    const QString name = index >= 0 ? rows[static_cast<size_t>(index)].DisplayName : QString();
    if (isSlip)
        p.SlipPrinterDisplayName = name;
    else
        displayName = name;
}

// Each branch sets its codes without the leading escape, and the shared end puts "\027" before
// those that are not empty. For EPSLX4 in list use the init "@\0276" becomes "\027@\0276" and,
// with its pitch, "\027@\0276\027P". A Windows slip printer, OTHER and types without codes return
// before that end.
void GetPrinterControlCodes(bool isSlip, const QString& typeCode, QString& init, QString& boldOn, QString& lq,
                            QString& boldOff) {
    State& p = state();
    if (isSlip && p.SlipPrinterViaWindows) {
        p.SlipPrinterIsHp = true;
        return;
    }
    p.SlipPrinterIsHp = false;
    p.ListPrinterIsHp = false;
    const QString& t = typeCode;
    QString pitch;
    if (isOneOf(t, {"HPDJII", "HPLJII"})) {
        (isSlip ? p.SlipPrinterIsHp : p.ListPrinterIsHp) = true;
        if (isSlip) {
            init = QStringLiteral("E\\027E\\027(10U\\027&l26a0O\\027&l0e8D\\027&l0O");
            pitch = QStringLiteral("\\027(s0p12.00h10.0v0s0b3T");
            lq.clear();
            p.SlipResolution = 300;
        } else {
            init = QStringLiteral("E\\027E\\027(10U\\027&l26a0O\\027&l2e6D\\027&l0O");
            pitch = QStringLiteral("\\027(s0p10.00h12.0v0s0b3T");
            boldOff = QStringLiteral("(s0B");
        }
        boldOn = QStringLiteral("(s3B");
    } else if (isSlip && isOneOf(t, {"NEC", "NEC24", "STAR24", "EPSLQ", "OKI390", "OKI395", "SEI532", "STAR9",
                                     "EPSLX"})) {
        // Three digits belong to each backslash, so "\0272" is the escape byte followed by the
        // character 2, not a number of four digits.
        init = QStringLiteral("@\\0272\\027!\\000\\0276");
        if (isOneOf(t, {"NEC", "NEC24", "STAR24", "OKI390", "OKI395"}))
            init += QStringLiteral("\\0278\\027U\\000\\027C\\025");
        else if (t == QLatin1String("EPSLQ"))
            init += QStringLiteral("\\027C\\025");
        else if (t == QLatin1String("SEI532"))
            init += QStringLiteral("\\027u\\003\\027q\\002\\027\\0254\\027O\\027C\\030");
        pitch = QStringLiteral("\\027g");
        boldOn = QStringLiteral("G");
        lq = QStringLiteral("x\\001");
        if (t == QLatin1String("STAR9"))
            p.SlipResolution = 216;
        else if (t != QLatin1String("EPSLX"))
            p.SlipResolution = 180;
    } else if (!isSlip && isOneOf(t, {"NEC", "NEC24", "STAR9", "STAR24", "EPSLX", "SEI532", "OKI390",
                                      "OKI395", "EPSLQ"})) {
        init = QStringLiteral("@\\0272\\027!\\000\\0276\\027x\\001");
        if (t != QLatin1String("EPSLQ")) init += QStringLiteral("\\0279\\027U0");
        pitch = QStringLiteral("\\027P");
        boldOn = QStringLiteral("G");
        lq = QStringLiteral("x\\001");
        boldOff = QStringLiteral("H");
    } else if (t == QLatin1String("EPSLX4")) {
        init = QStringLiteral("@\\0276");
        pitch = QStringLiteral("\\027P");
        boldOn = QStringLiteral("E");
        boldOff = QStringLiteral("F");
    } else if (isOneOf(t, {"IBM9", "IBM24"})) {
        init = QStringLiteral("@\\027A\\012\\027I\\002\\0276");
        // A bare character instead of the notation; DecodeEscapes passes it through unchanged.
        pitch = QString(QChar(18));
        boldOn = QStringLiteral("G");
        lq = QStringLiteral("I\\002");
        if (isSlip) {
            init += QStringLiteral("\\027C\\025");
            p.SlipResolution = 216;
        } else {
            init += QStringLiteral("\\027I\\002\\027") + QChar(18);
            boldOff = QStringLiteral("H");
        }
    } else if (t == QLatin1String("OTHER")) {
        // The user edits these in the set-up; they stay as they are.
        init = p.ListInitCode;
        boldOn = p.BoldOnCode;
        boldOff = p.BoldOffCode;
        return;
    } else {
        init.clear();
        boldOn.clear();
        boldOff.clear();
        return;
    }
    const QString esc = QStringLiteral("\\027");
    if (!init.isEmpty()) init.prepend(esc);
    // The pitch goes behind the init after the escape is in place, as it needs no prefix. For
    // slips it is added just with the small font.
    if (!isSlip || p.SlipSmallFontOn) init += pitch;
    for (QString* code : {&boldOn, &lq, &boldOff})
        if (!code->isEmpty()) code->prepend(esc);
}

// Copies the text up to each backslash, then turns the next three characters into one. "A\027B"
// gives A, character 27 and B: the backslash is at 1, so the search goes on at 5.
QString DecodeEscapes(const QString& text) {
    QString out;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype slash = text.indexOf(QLatin1Char('\\'), pos);
        if (slash < 0) return out + text.mid(pos);
        out += text.mid(pos, slash - pos);
        const int32_t value = rt::CLng(rt::Val(text.mid(slash + 1, 3)));
        // Adding 256 before the second modulo brings a negative value into range too: 300 gives 44
        // and -1 gives 255.
        out += QChar(((value % 256) + 256) % 256);
        pos = slash + 4;
    }
}

bool IsHpPrinter(bool isSlip) {
    const State& p = state();
    if (isSlip && p.SlipPrinterViaWindows) return true;
    if (!isSlip && p.ListPrinterViaWindows) return false;
    return isOneOf(isSlip ? p.SlipPrinterTypeCode : p.ListPrinterTypeCode, {"HPLJII", "HPDJII"});
}

// Takes its branch from ListPrinterIsHp, so GetPrinterControlCodes must have run for the list
// printer first, with no call for a port slip printer after it, since that clears the flag.
void SetListPrinterPitch() {
    State& p = state();
    if (p.ListPrinterIsHp) {
        p.CondensedPitchCode = DecodeEscapes(QStringLiteral("\\027(s0p16.67h8.5V\\027&l8D"));
        p.NormalPitchCode = DecodeEscapes(QStringLiteral("\\027(10U\\027(s0p10.00h12V\\027&l6D"));
        return;
    }
    p.CondensedPitchCode = QString(QChar(15));
    p.NormalPitchCode = p.ListPrinterTypeCode.contains(QLatin1String("IBM"))
                            ? QString(QChar(18))
                            : DecodeEscapes(QStringLiteral("\\027P"));
}

void GetPrintFontSettings(bool isSlip, QString& fontName, double& fontSize, QString& smallFontName,
                          double& smallFontSize) {
    fontName = QStringLiteral("Courier New");
    fontSize = isSlip ? 10 : 12;
    smallFontName = QStringLiteral("Courier New");
    smallFontSize = 8.5;
}

bool TestPaperBins(const QString& printerName) {
    const QList<int> bins = platform::get().printers->paperBins(printerName);
    return bins.contains(1) && bins.contains(2);
}

bool SetPrintMenuCaptions() {
    State& p = state();
    core::State& c = core::state();
    bool& isPrinter = systems::state().SlipPrinterIsPrinter;
    if (!c.ExportTargetOffered) {
        isPrinter = true;
        return false;
    }
    const QString code = p.SlipPrinterViaWindows ? p.SlipPrinterWindowsSpec : p.SlipPrinterTypeCode;
    const bool exportEntry = !c.ExportTargetName.isEmpty() && code.contains(c.ExportTargetName);
    isPrinter = !exportEntry;
    // An export code ends in the drive, so a code ending in ",B:" gives the path "B:\" here.
    if (exportEntry) p.ExportTargetPath = code.right(2) + QLatin1Char('\\');
    // SlipExportMode is compared but not changed here, so the captions are set again on each call
    // until it follows.
    if (c.SlipExportMode != exportEntry) {
        const QString word = exportEntry ? QStringLiteral("Exportieren") : QStringLiteral("Drucken");
        shell::menuState().PrintPictureExport = exportEntry;
        for (int i = 0; i < 4; ++i) {
            const QString caption = shell::menuCaption(QStringLiteral("DruckenSub"), i);
            const qsizetype blank = caption.indexOf(QLatin1Char(' '));
            // Just the first word changes; the text from the first blank on stays, so repeated
            // calls give the same caption. A caption without a blank becomes the word alone.
            shell::setMenuCaption(QStringLiteral("DruckenSub"), i,
                                  word + (blank < 0 ? QString() : caption.mid(blank)));
        }
        shell::setMenuCaption(QStringLiteral("TopLevel"), 2, QLatin1Char('&') + word);
    }
    return exportEntry;
}

}  // namespace numaris::printing
