/*
 * Turns the printer fields of WinParRecord into the live printer state and stores the choices of a
 * set-up form into both. Loading starts with flags, offsets and codes, and the slip and list
 * printer steps then replace some of those codes for a Windows printer, so their order matters.
 * Saving opens WINPAR.DAT again, lets the form's values go into state and record, writes the
 * record and loads from it once more. A configured printer that is no longer installed opens the
 * set-up from inside a load, and PrinterRecheckRunning keeps that inner save from starting a
 * second load.
 */
#include "printing/printer_settings.h"

#include <algorithm>
#include <cmath>

#include "core/country.h"
#include "core/dialog_controls.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/sysparam_options.h"
#include "core/winpar.h"
#include "platform/platform.h"
#include "printing/page_layout.h"
#include "printing/printer_types.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "runtime/vb.h"
#include "shell/menu_handlers.h"
#include "shell/program_end.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::printing {
namespace {

// An offset field counts only when its marker field holds this value, so a record without the
// marker gives 0 cm instead of whatever the field contains. The slip mark's marker is compared
// with it by absolute value, which lets 12121 and -12121 both pass.
constexpr int16_t kOffsetMarker = 12121;
// Offsets 7 and 8 carry a marker of their own. loadOffsets and storeSlipPrinter must agree on it,
// or the stored footer and address shifts come back as 0.
constexpr int16_t kFooterMarker = 12345;
constexpr int16_t kNordrheinWestfalen = 10;
// The type code that stands in the record for an export entry, whose whole code does not fit.
const QString kExportTypeCode = QStringLiteral("EXPORT");

// N is deduced from the array itself, so the length handed on matches the record field; a plain
// pointer does not compile here.
template <int N>
QString trimmed(const char (&field)[N]) {
    return rt::getTrimmedText(field, N);
}

// The record's true is -1. Several loaders test for exactly -1, so a stored 1 would read as off
// there.
int16_t flag(bool on) {
    return on ? int16_t(-1) : int16_t(0);
}

// ESC followed by B, the bold-on code set for Windows printers in place of the type's own code.
QString escB() {
    return QString(QChar(27)) + QLatin1Char('B');
}

// An offset pair's field when its marker holds, else 0; in cm.
float offsetOf(int16_t marker, int16_t wanted, int16_t value) {
    // Example: a matching marker with value 150 gives 1.5 cm.
    return marker == wanted ? static_cast<float>(value) / 100.0f : 0.0f;
}

// cm to the stored hundredths, kept inside the field.
int16_t hundredths(float cm) {
    // The bound comes before the 16-bit conversion: 400 cm would be 40000 hundredths and is stored
    // as 32767, which loads as 327.67 cm.
    return rt::CInt(std::clamp(static_cast<double>(cm) * 100.0, -32768.0, 32767.0));
}

// Without a platform or its printer service the list is empty, so checkWindowsPrinter finds no
// index valid and asks for another printer.
QStringList installedPrinters() {
    if (!platform::installed() || !platform::get().printers) return {};
    return platform::get().printers->names();
}

// "(<device> an <port>)" from the stored "<device>,<driver>,<port>".
QString printerNameLine(const QString& stored) {
    const qsizetype first = stored.indexOf(QLatin1Char(','));
    // Both commas are needed. "Laser,drv,LPT1:" becomes "(Laser an LPT1:)"; with fewer than two
    // commas second is -1, the test below fails and the stored text appears whole.
    const qsizetype second = first < 0 ? -1 : stored.indexOf(QLatin1Char(','), first + 1);
    QString name = stored;
    if (second > first) name = stored.left(first) + QStringLiteral(" an ") + stored.mid(second + 1);
    return QStringLiteral("(") + name + QStringLiteral(")");
}

// A configured Windows printer that is installed no more: the user picks another in the set-up or
// ends the program. False when the program ends.
bool checkWindowsPrinter(const QString& kind, int16_t setupKind, int16_t index, const QString& stored) {
    State& p = state();
    core::State& c = core::state();
    // Also the result for the caller: after a run through the set-up it holds the row picked
    // there, which may differ from index.
    p.SetupPrinterIndex = index;
    if (index < 0 || index >= installedPrinters().size()) {
        for (;;) {
            c.MessageLines[1] = QStringLiteral("Unbekannter ") + kind + QStringLiteral("-Drucker gefunden!");
            c.MessageLines[2] = printerNameLine(stored);
            c.MessageLines[3] = QString();
            c.MessageLines[4] = QStringLiteral("Definieren Sie bitte den Drucker jetzt neu!");
            core::ShowMessage(-1, 4, QStringLiteral("HINWEIS"), -1, 2, -1);
            // Abbrechen in this notice ends the program. The false return makes
            // LoadPrinterSettings stop before it loads anything further.
            if (c.ContinueFlag == 0 || c.ProgramEnding) {
                shell::EndProgram();
                return false;
            }
            // While this is set, SavePrinterSettings skips its closing LoadPrinterSettings, which
            // would otherwise check the missing printer again and nest another notice in this one.
            p.PrinterRecheckRunning = true;
            shell::DoSetSysParams(setupKind, 0);
            p.PrinterRecheckRunning = false;
            if (c.ProgramEnding) return false;
            // Both tests count, because ContinueFlag may be -1 again after Abbrechen, while
            // showModal has left SetupPrinterIndex at -1.
            if (c.ContinueFlag == -1 && p.SetupPrinterIndex != -1) break;
            // Abbrechen in the set-up is not the end of the program. The flags go back to "go on"
            // and the notice appears again.
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
        }
    }
    return true;
}

QString windowsPrinterName(int16_t index) {
    // Fetched on each call and checked against this same list, so an index that no longer fits
    // gives an empty name.
    const QStringList names = installedPrinters();
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}

void loadSlipOptions(const core::WinParRecord& r) {
    State& p = state();
    const core::State& c = core::state();
    // Two kinds of test are in use below: printing, address, bold and letter quality take any
    // nonzero value as on, the others need exactly -1, the value flag() writes.
    core::optionGlobals().SlipPrintingOn = r.SlipPrintingOption != 0;
    p.SlipResolution = r.SlipResolution;
    // The stored wish is not enough: the option also needs a German state and either paper tickets
    // or country 10.
    p.SlipAddressOption = r.SlipPrintAddress != 0 && c.GermanStateActive &&
                          (c.PaperTicketMode || c.CountryNumber == kNordrheinWestfalen);
    p.SlipTopAutoOn = r.SlipTopAuto == -1;
    p.SlipLandscapeOn = r.SlipLandscape == -1;
    p.SlipUpsideDownOn = r.SlipUpsideDown == -1;
    p.SlipSmallFontOn = r.SlipSmallFont == -1;
    // Both Windows switches have to be in the state before loadSlipPrinter and loadListPrinter
    // run, since these branch on them.
    p.ListPrinterViaWindows = r.ListPrinterWindows == -1;
    p.SlipPrinterViaWindows = r.SlipPrinterWindows == -1;
    p.SlipBoldOn = r.SlipBoldOption != 0;
    p.SlipLqOn = r.SlipLqOption != 0;
}

void loadOffsets(const core::WinParRecord& r) {
    SlipOffsets& o = state().SlipOffsets;
    // The base pair has no marker and counts as it stands: 250 gives 2.5 cm.
    o.BaseX = static_cast<float>(r.SlipOffset1) / 100.0f;
    o.BaseY = static_cast<float>(r.SlipOffset2) / 100.0f;
    o.WednesdayX = offsetOf(r.SlipOffset3Marker, kOffsetMarker, r.SlipOffset3);
    o.WednesdayY = offsetOf(r.SlipOffset4Marker, kOffsetMarker, r.SlipOffset4);
    o.SystemX = offsetOf(r.SlipOffset5Marker, kOffsetMarker, r.SlipOffset5);
    o.SystemY = offsetOf(r.SlipOffset6Marker, kOffsetMarker, r.SlipOffset6);
    // Read and stored only while BayernActive. Elsewhere the pair in the state stays as it is.
    if (core::state().BayernActive) {
        o.KombiX = offsetOf(r.SlipOffset9Marker, kOffsetMarker, r.SlipOffset9);
        o.KombiY = offsetOf(r.SlipOffset10Marker, kOffsetMarker, r.SlipOffset10);
    }
    o.SelectionBetX = offsetOf(r.SlipOffset11Marker, kOffsetMarker, r.SlipOffset11);
    o.SelectionBetY = offsetOf(r.SlipOffset12Marker, kOffsetMarker, r.SlipOffset12);
    // One form pair is made of two different things here: the X of the footer and the Y of the
    // address.
    o.FooterX = offsetOf(r.SlipOffset7Marker, kFooterMarker, r.SlipOffset7);
    o.AddressY = offsetOf(r.SlipOffset8Marker, kFooterMarker, r.SlipOffset8);
}

void loadCodes(const core::WinParRecord& r) {
    State& p = state();
    // The slip codes lie in the record in the escape notation and become the bytes to send only
    // here.
    p.SlipInitCode = DecodeEscapes(trimmed(r.SlipPrinterInitCodes));
    p.SlipBoldCode = DecodeEscapes(trimmed(r.SlipPrinterBoldCodes));
    p.SlipLqCode = DecodeEscapes(trimmed(r.SlipPrinterLqCodes));
    // The field holds the finished character even when the user entered a character code; the sign
    // of the marker keeps the two apart.
    const QString mark = trimmed(r.SlipMarkChar);
    // A record that holds no mark prints the default one rather than nothing.
    p.SlipMarkText =
        std::abs(r.SlipMarkMarker) == kOffsetMarker && !mark.isEmpty() ? mark : QStringLiteral("X");
    p.ListInitCode = DecodeEscapes(trimmed(r.ListPrinterInitCodes));
    p.BoldOnCode = DecodeEscapes(trimmed(r.ListPrinterBoldCodes));
    p.BoldOffCode = DecodeEscapes(trimmed(r.ListPrinterNormalCodes));
}

bool loadSlipPrinter(const core::WinParRecord& r) {
    State& p = state();
    core::State& c = core::state();
    p.SlipPrinterPort = trimmed(r.SlipPrinterPort);
    p.SlipPrinterTypeCode = trimmed(r.SlipPrinterType);
    p.SlipPrinterWindowsSpec = trimmed(r.SlipPrinterWindowsName);
    // An export entry keeps its whole code in the Windows name field.
    if (p.SlipPrinterTypeCode == kExportTypeCode) p.SlipPrinterTypeCode = p.SlipPrinterWindowsSpec;
    p.SeikoshaSlipPrinter = p.SlipPrinterTypeCode == QLatin1String("SEI532");
    QString unused;
    // No printer code is passed in, so the type code and the Windows name are put into the state
    // first.
    FindPrinterIndex(true, p.SlipPrinterIndex, unused);
    c.SlipExportMode = SetPrintMenuCaptions();
    if (c.SlipExportMode && !c.Lotto45Country) {
        systems::state().SlipPrinterIsPrinter = true;
        p.SlipPrinterIndex = -1;
    }
    // Stays false for direct output, which keeps double feed off below whatever the record says.
    bool bins = false;
    if (p.SlipPrinterViaWindows) {
        if (!checkWindowsPrinter(QStringLiteral("Spielschein"), 2, p.SlipPrinterIndex,
                                 p.SlipPrinterWindowsSpec))
            return false;
        // Replaces what loadCodes decoded, so loadCodes must have run before: a Windows printer
        // gets no init code, and ESC B stands for bold.
        p.SlipInitCode.clear();
        p.SlipBoldCode = escB();
        // Uses SetupPrinterIndex rather than SlipPrinterIndex, because the user may just have
        // picked another printer in the check above.
        bins = TestPaperBins(windowsPrinterName(p.SetupPrinterIndex));
        GetPrintFontSettings(true, p.SlipFontName, p.SlipFontSize, p.SlipSmallFontName, p.SlipSmallFontSize);
    }
    // A record written for a printer with several bins must not switch double feed on for one
    // without them.
    p.SlipDoubleFeedOn = r.SlipDoubleFeed == -1 && bins;
    p.SlipPrinterIsHp = IsHpPrinter(true);
    return true;
}

bool loadListPrinter(const core::WinParRecord& r) {
    State& p = state();
    p.ActivePrinterPort = trimmed(r.ListPrinterPort);
    p.ListPrinterTypeCode = trimmed(r.ListPrinterType);
    p.ListPrinterWindowsSpec = trimmed(r.ListPrinterWindowsName);
    p.ListPrinterPortText = p.ListPrinterWindowsSpec;
    FindPrinterIndex(false, p.ListPrinterIndex, p.ListPrinterDisplayName);
    if (p.ListPrinterViaWindows) {
        if (!checkWindowsPrinter(QStringLiteral("System"), 1, p.ListPrinterIndex, p.ListPrinterWindowsSpec))
            return false;
        GetPrintFontSettings(false, p.ListFontName, p.ListFontSize, p.ListSmallFontName, p.ListSmallFontSize);
        p.ListPrinterIsHp = true;
        // As for the slip printer, the decoded codes give way to fixed ones: ESC B and ESC N
        // switch bold on and off, and no init or condensed code remains.
        p.ListInitCode.clear();
        p.BoldOnCode = escB();
        p.BoldOffCode = QString(QChar(27)) + QLatin1Char('N');
        p.CondensedPitchCode.clear();
    } else {
        p.ListPrinterIsHp = IsHpPrinter(false);
        SetListPrinterPitch();
    }
    return true;
}

// The port of the set-up's options "IfControl(0..2)".
QString chosenPort(const core::DialogControls& form) {
    // Option n stands for port n + 1, so option 1 gives "LPT2:". The first checked option wins,
    // and with none checked the port is LPT1.
    for (int n = 0; n < 3; ++n)
        if (form.checked(core::indexed(QStringLiteral("IfControl"), n)))
            return QStringLiteral("LPT") + QString::number(n + 1) + QLatin1Char(':');
    return QStringLiteral("LPT1:");
}

QString fieldText(const core::DialogControls& form, const QString& control) {
    return form.get(control, core::ControlProp::Value).toString();
}

// Takes only the 70-byte code fields; passing a field of another size does not compile.
void putCode(char (&field)[70], const QString& code) {
    rt::putFixed(field, code);
}

// Writes each choice into state and record side by side. For a Windows printer init, boldOn and lq
// arrive empty, because StorePrinterSettings asks for table codes only with direct output.
void storeSlipPrinter(const core::DialogControls& form, const PrinterTypeRow& row, const QString& init,
                      const QString& boldOn, const QString& lq) {
    State& p = state();
    core::State& c = core::state();
    core::WinParRecord& r = c.WinParRecord;
    r.SlipPrinterWindows = flag(p.SlipPrinterViaWindows);
    // This branch leaves the stored port, type and init code alone, so a later return to direct
    // output finds them again.
    if (p.SlipPrinterViaWindows) {
        p.SlipPrinterWindowsSpec = row.Code;
        rt::putFixed(r.SlipPrinterWindowsName, row.Code);
        p.SeikoshaSlipPrinter = false;
        p.SlipDoubleFeedOn = form.checked(QStringLiteral("CheckDoppel"));
        r.SlipDoubleFeed = flag(p.SlipDoubleFeedOn);
        p.SlipInitCode.clear();
    } else {
        p.SlipPrinterPort = chosenPort(form);
        rt::putFixed(r.SlipPrinterPort, p.SlipPrinterPort);
        p.SlipPrinterTypeCode = row.Code;
        // The test for an empty target name is needed because contains() is true for an empty
        // string, which would make every printer an export entry.
        const bool exportEntry = !c.ExportTargetName.isEmpty() && row.Code.contains(c.ExportTargetName);
        if (exportEntry) {
            rt::putFixed(r.SlipPrinterType, kExportTypeCode);
            rt::putFixed(r.SlipPrinterWindowsName, row.Code);
        } else {
            rt::putFixed(r.SlipPrinterType, row.Code);
        }
        p.SeikoshaSlipPrinter = row.Code == QLatin1String("SEI532");
        // The record keeps the notation and the state the decoded bytes; the next load decodes the
        // record's text again.
        putCode(r.SlipPrinterInitCodes, init);
        p.SlipInitCode = DecodeEscapes(init);
        r.SlipResolution = p.SlipResolution;
    }
    p.SlipPrinterIsHp = IsHpPrinter(true);
    StoreBoldCode(p.SlipBoldCode, boldOn, form);
    StoreLqCode(p.SlipLqCode, lq, form);
    p.SlipPrinterDisplayName = row.DisplayName;

    p.SlipAddressOption = form.checked(QStringLiteral("CheckAdress"));
    r.SlipPrintAddress = flag(p.SlipAddressOption);
    p.SlipTopAutoOn = form.checked(QStringLiteral("CheckTop"));
    r.SlipTopAuto = flag(p.SlipTopAutoOn);
    p.SlipLandscapeOn = form.checked(QStringLiteral("CheckLandscape"));
    r.SlipLandscape = flag(p.SlipLandscapeOn);
    // Outside this mode the record keeps its earlier upside-down choice.
    if (c.SlipWindowsPrinterMode) {
        p.SlipUpsideDownOn = form.checked(QStringLiteral("CheckUpsideDown"));
        r.SlipUpsideDown = flag(p.SlipUpsideDownOn);
    }

    // The offsets come from the state, not from the form, so an open offset editor must be closed
    // with ApplyOffsetEdit before the store.
    const SlipOffsets& o = p.SlipOffsets;
    r.SlipOffset1 = hundredths(o.BaseX);
    r.SlipOffset2 = hundredths(o.BaseY);
    // Each marker is written together with its value, since loadOffsets drops a value whose marker
    // does not match.
    if (c.GermanStateActive) {
        r.SlipOffset3Marker = r.SlipOffset4Marker = kOffsetMarker;
        r.SlipOffset3 = hundredths(o.WednesdayX);
        r.SlipOffset4 = hundredths(o.WednesdayY);
    }
    if (c.BayernActive) {
        r.SlipOffset9Marker = r.SlipOffset10Marker = kOffsetMarker;
        r.SlipOffset9 = hundredths(o.KombiX);
        r.SlipOffset10 = hundredths(o.KombiY);
    }
    r.SlipOffset11Marker = r.SlipOffset12Marker = kOffsetMarker;
    r.SlipOffset11 = hundredths(o.SelectionBetX);
    r.SlipOffset12 = hundredths(o.SelectionBetY);
    r.SlipOffset5Marker = r.SlipOffset6Marker = kOffsetMarker;
    r.SlipOffset5 = hundredths(o.SystemX);
    r.SlipOffset6 = hundredths(o.SystemY);
    r.SlipOffset7Marker = r.SlipOffset8Marker = kFooterMarker;
    r.SlipOffset7 = hundredths(o.FooterX);
    r.SlipOffset8 = hundredths(o.AddressY);

    const SlipMark mark = SlipMarkFromEntry(fieldText(form, QStringLiteral("MarkValue")));
    p.SlipMarkText = mark.text;
    rt::putFixed(r.SlipMarkChar, mark.text);
    r.SlipMarkMarker = mark.marker;
    // StorePrinterSettings has read the small-font box into the state before this call.
    r.SlipSmallFont = flag(p.SlipSmallFontOn);
}

void storeListPrinter(const core::DialogControls& form, const PrinterTypeRow& row, const QString& init,
                      const QString& boldOn, const QString& boldOff) {
    State& p = state();
    core::State& c = core::state();
    core::WinParRecord& r = c.WinParRecord;
    r.ListPrinterWindows = flag(p.ListPrinterViaWindows);
    if (p.ListPrinterViaWindows) {
        p.ListPrinterWindowsSpec = row.Code;
        p.ListPrinterPortText = row.Code;
        rt::putFixed(r.ListPrinterWindowsName, row.Code);
        p.BoldOnCode = escB();
        p.BoldOffCode = QString(QChar(27)) + QLatin1Char('N');
        p.ListInitCode.clear();
    } else {
        p.ListPrinterTypeCode = row.Code;
        rt::putFixed(r.ListPrinterType, row.Code);
        // The list codes are stored as the bytes that are sent.
        const auto rtrim = [](const QString& s) {
            // Cuts trailing blanks only; a leading blank may belong to the code.
            qsizetype n = s.size();
            while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
            return s.left(n);
        };
        p.ListInitCode = DecodeEscapes(rtrim(init));
        p.BoldOnCode = DecodeEscapes(rtrim(boldOn));
        p.BoldOffCode = DecodeEscapes(rtrim(boldOff));
        putCode(r.ListPrinterInitCodes, p.ListInitCode);
        putCode(r.ListPrinterBoldCodes, p.BoldOnCode);
        putCode(r.ListPrinterNormalCodes, p.BoldOffCode);
        p.ActivePrinterPort = chosenPort(form);
        rt::putFixed(r.ListPrinterPort, p.ActivePrinterPort);
        SetListPrinterPitch();
    }
    p.ListPrinterIsHp = IsHpPrinter(false);
    p.ListPrinterDisplayName = row.DisplayName;

    // Windows and direct output have separate margin, width and length fields, so setting one kind
    // leaves the other kind's layout alone.
    const bool windows = p.ListPrinterViaWindows;
    const int16_t margin = FieldNumber(fieldText(form, QStringLiteral("LeftValue")));
    // 0 is a valid margin. A negative entry is ignored and the previous margin stays.
    if (margin >= 0) {
        (windows ? r.ListPrinterWindowsLeftMargin : r.ListPrinterLeftMargin) = margin;
        c.ListLeftMargin = margin;
        c.LeftMarginSpaces = rt::Space(margin);
    }
    r.ListPrinterWindowsMarker = core::kMarkerValid;
    const int16_t width = FieldNumber(fieldText(form, QStringLiteral("WidthValue")));
    // An empty field reads as 0 and keeps the previous width.
    if (width > 0) {
        c.ListLineWidth = width;
        (windows ? r.ListPrinterWindowsWidth : r.ListPrinterWidth) = width;
    }
    // Runs after margin and width are both updated, so the widths are computed from the new
    // values.
    core::ComputePrintWidths();
    const int16_t length = FieldNumber(fieldText(form, QStringLiteral("LengthValue")));
    if (length != 0) {
        c.ListPageLength = length;
        // Example: a length of 66 lines gives 65 as the last line.
        c.PrinterPageLastLine = static_cast<int16_t>(length - 1);
        (windows ? r.ListPrinterWindowsLength : r.ListPrinterLength) = length;
    }
}

}  // namespace

void LoadPrinterSettings() {
    // A copy, not a reference: the set-up that a missing printer opens can rewrite the shared
    // record while the loaders are still reading.
    const core::WinParRecord r = core::state().WinParRecord;
    State& p = state();
    loadSlipOptions(r);
    loadOffsets(r);
    loadCodes(r);
    // False means that the program is ending; the remaining settings are then left as they are.
    if (!loadSlipPrinter(r)) return;
    if (!loadListPrinter(r)) return;
    LoadListPageLayout();
    // Measured at the very end because loadListPrinter may have replaced the codes; ESC B, for
    // example, counts 2.
    p.BoldOnCodeLength = static_cast<int16_t>(p.BoldOnCode.size());
    p.BoldOffCodeLength = static_cast<int16_t>(p.BoldOffCode.size());
}

int16_t FieldNumber(const QString& text) {
    // Bounded before the conversion: "99999" gives 32767, and text that is no number gives 0.
    return rt::CInt(std::clamp(rt::Val(text), -32768.0, 32767.0));
}

SlipMark SlipMarkFromEntry(const QString& entry) {
    if (entry.isEmpty()) return {QStringLiteral("X"), kOffsetMarker};
    const double n = rt::Val(entry);
    // Text without a numeric value is the mark itself: "*" stays "*". A lone "0" also lands here
    // and prints as the character 0.
    if (n == 0) return {entry, kOffsetMarker};
    // A character code: only 1..255 name a character that can be printed into a box.
    const double code = rt::RoundHalfEven(n);
    // The range is tested after rounding: "255.4" becomes 255 and passes, while "256" gives "X".
    // It also keeps the cast below within range.
    if (code < 1 || code > 255) return {QStringLiteral("X"), kOffsetMarker};
    // Example: "88" stores the character "X" under the own-mark marker, so the set-up shows 88
    // again next time.
    return {QString(rt::Chr(static_cast<int>(code))), core::kMarkerOwnMark};
}

QString SlipMarkEntryText() {
    const QString& mark = state().SlipMarkText;
    // The reverse of SlipMarkFromEntry. The marker comes from the record, as the state holds just
    // the character.
    if (core::state().WinParRecord.SlipMarkMarker == core::kMarkerOwnMark && !mark.isEmpty())
        return QString::number(rt::Asc(mark));
    return mark;
}

void StoreBoldCode(QString& code, const QString& tableCode, const core::DialogControls& form) {
    State& p = state();
    // A copy is needed since code refers to the state field that is overwritten below.
    const QString before = code;
    p.SlipBoldOn = form.checked(QStringLiteral("CheckBold"));
    // Bold off stores an empty code; bold on stores ESC B for a Windows printer and the type's own
    // code for direct output.
    const QString stored = !p.SlipBoldOn ? QString() : p.SlipPrinterViaWindows ? escB() : tableCode;
    putCode(core::state().WinParRecord.SlipPrinterBoldCodes, stored);
    code = DecodeEscapes(stored);
    // A changed code means that the printer has not yet received the current set-up, so the init
    // sequence must go out again.
    if (code != before) shell::state().SlipPrinterInitSent = false;
    core::state().WinParRecord.SlipBoldOption = flag(p.SlipBoldOn);
}

void StoreLqCode(QString& code, const QString& tableCode, const core::DialogControls& form) {
    State& p = state();
    // With a Windows printer the form shows this box checked and disabled. Reading it would turn
    // letter quality on for a later direct output, so the old value stays.
    if (!p.SlipPrinterViaWindows) p.SlipLqOn = form.checked(QStringLiteral("CheckLq"));
    const QString before = code;
    const QString stored = p.SlipLqOn ? tableCode : QString();
    putCode(core::state().WinParRecord.SlipPrinterLqCodes, stored);
    code = DecodeEscapes(stored);
    if (code != before) shell::state().SlipPrinterInitSent = false;
    core::state().WinParRecord.SlipLqOption = flag(p.SlipLqOn);
}

void StorePrinterSettings(int16_t kind, const core::DialogControls& form) {
    State& p = state();
    const bool slip = kind == 2;
    // The rows as the form lists them: a load since may have left the other printer's table.
    FillPrinterTypeList(!slip);
    const QVariant selected = form.get(QStringLiteral("lstPrinters"), core::ControlProp::Value);
    // No selection gives -1, and a row outside the table leaves chosen at its default.
    const int row = selected.isValid() ? selected.toInt() : -1;
    PrinterTypeRow chosen;
    if (row >= 0 && row < static_cast<int>(p.PrinterTypeTable.size()))
        chosen = p.PrinterTypeTable[static_cast<size_t>(row)];
    // Read before storeSlipPrinter, which writes the record's small-font flag from the state.
    if (slip) p.SlipSmallFontOn = form.checked(QStringLiteral("UseSmallFont"));
    // These stay empty for a Windows printer, as the table codes belong to direct output.
    QString init, boldOn, lq, boldOff;
    if (!(slip ? p.SlipPrinterViaWindows : p.ListPrinterViaWindows))
        GetPrinterControlCodes(slip, chosen.Code, init, boldOn, lq, boldOff);
    if (slip)
        storeSlipPrinter(form, chosen, init, boldOn, lq);
    else
        storeListPrinter(form, chosen, init, boldOn, boldOff);
    core::CountryPrinterBlock(core::state().CountryNumber, -1);
}

void SavePrinterSettings(int16_t kind, const core::DialogControls& form) {
    core::State& c = core::state();
    // Read anew: what the form changed in memory stays only when it is stored now.
    core::CloseWinPar();
    // When the file cannot be opened, nothing is stored and nothing is loaded.
    if (!core::OpenWinPar()) return;
    // The forms' esc() sets ContinueFlag to 0 beforehand, so Abbrechen skips the store and the
    // load below brings back the file's values.
    if (c.ContinueFlag == -1) {
        StorePrinterSettings(kind, form);
        // A failed write is reported, but the load below still runs.
        if (!core::WriteWinPar()) core::ReportWinParWriteError();
    }
    if (!state().PrinterRecheckRunning) LoadPrinterSettings();
    core::CloseWinPar();
}

}  // namespace numaris::printing
