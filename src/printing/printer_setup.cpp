/*
 * Runs the two set-up dialogs, one for the slip printer and one for the list printer, as tables of
 * controls that a presenter shows and whose clicks and keys it reports back. ShowPrinterSetup
 * reads WINPAR.DAT, builds and fills a form and hands it to showModal, which settles the outcome.
 * Many clicks change the shared printer state at once, so Abbrechen has to reload it from the
 * file, while OK stores state and form together. ControlsUpdating and settingOption_ keep changes
 * made by the code from counting as clicks, and ContinueFlag tells OK (-1) from Abbrechen (0).
 */
#include "printing/printer_setup.h"

#include <algorithm>
#include <cmath>

#include "core/captions.h"
#include "core/entry_field.h"
#include "core/game.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/winpar.h"
#include "generation/state.h"
#include "generation/tip_generation.h"
#include "platform/platform.h"
#include "printing/page_layout.h"
#include "printing/printer_settings.h"
#include "printing/printer_types.h"
#include "printing/slip_services.h"
#include "printing/state.h"
#include "printing/tip_formats.h"
#include "runtime/code_page.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/control_texts.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "systems/state.h"

namespace numaris::printing {
namespace {

using core::ControlProp;
using core::ControlTable;
using core::indexed;

const QString kList = QStringLiteral("lstPrinters");

// Every control of the set-up forms carries the same properties; the views use what they need.
std::initializer_list<ControlProp> allProps() {
    // Static because an initializer_list only refers to its array. The array of a static list
    // lives on, while that of a local one would be gone when the copy is returned.
    static const std::initializer_list<ControlProp> p{
        ControlProp::Caption, ControlProp::Visible,   ControlProp::Value,          ControlProp::ForeColor,
        ControlProp::Left,    ControlProp::Top,       ControlProp::Width,          ControlProp::Height,
        ControlProp::Enabled, ControlProp::BackColor, ControlProp::RoundedCorners, ControlProp::BevelWidth,
        ControlProp::Outline};
    return p;
}

// One control as load() lists it. Captions are UTF-8 with & before the access key. A control
// inside a frame is placed relative to that frame: IfControl(0) at left 120 lies in InterfaceFrame
// at 6660.
struct Design {
    QString name;
    const char* caption;
    int left, top, width, height;
};

// Gives each control the same start: shown, enabled and with value 0. For a check box 0 means off,
// but text fields and the slip printer's list need other start values, which load() sets
// afterwards.
void addControls(ControlTable& t, std::initializer_list<Design> designs) {
    for (const Design& d : designs) {
        t.add(d.name, allProps(), d.name == kList);
        t.setCaption(d.name, QString::fromUtf8(d.caption));
        t.set(d.name, ControlProp::Left, d.left);
        t.set(d.name, ControlProp::Top, d.top);
        t.set(d.name, ControlProp::Width, d.width);
        t.set(d.name, ControlProp::Height, d.height);
        t.set(d.name, ControlProp::Visible, true);
        t.set(d.name, ControlProp::Enabled, true);
        t.set(d.name, ControlProp::Value, 0);
    }
}

void show(ControlTable& t, std::initializer_list<const char*> names, bool on) {
    for (const char* n : names) t.set(QString::fromLatin1(n), ControlProp::Visible, on);
}

void enable(ControlTable& t, std::initializer_list<QString> names, bool on) {
    for (const QString& n : names) t.set(n, ControlProp::Enabled, on);
}

// The spelling "IfControl(1)" also stands literally in the key orders of both fieldKey methods;
// the two must agree, or the ports drop out of the key order.
QString ifControl(int n) {
    return indexed(QStringLiteral("IfControl"), n);
}
QString kindOption(int n) {
    return indexed(QStringLiteral("PrinterTypeOption"), n);
}
QString margins(int n) {
    return indexed(QStringLiteral("Margins"), n);
}

// The port of a port text ("LPT2:" gives 1); 0 when its fourth character is no digit.
int portIndex(const QString& port) {
    const int n = port.size() >= 4 && port.at(3).isDigit() ? port.at(3).digitValue() - 1 : 0;
    // Keeps odd port texts on an existing option: "LPT9:" gives 8 and becomes 2, "LPT0:" gives -1
    // and becomes 0.
    return std::clamp(n, 0, 2);
}

// Sets all three options, so exactly one is checked for a valid n; chosenPort later takes the
// first checked one.
void selectPort(ControlTable& t, int n) {
    for (int i = 0; i < 3; ++i) t.setChecked(ifControl(i), i == n);
}

// The pair of the offset editor: 0 base, 1 Wednesday, 2 selection bet, 3 system, 4 Kombi-Plus, 5 the
// address.
std::pair<float*, float*> pairOf(int i) {
    // The pointers lead into the shared state, so a write through them counts at once, and
    // storeSlipPrinter reads the offsets from there. The index is also the number of the Margins
    // control; 5 falls to the default branch.
    SlipOffsets& o = state().SlipOffsets;
    switch (i) {
        case 0:
            return {&o.BaseX, &o.BaseY};
        case 1:
            return {&o.WednesdayX, &o.WednesdayY};
        case 2:
            return {&o.SelectionBetX, &o.SelectionBetY};
        case 3:
            return {&o.SystemX, &o.SystemY};
        case 4:
            return {&o.KombiX, &o.KombiY};
        default:
            return {&o.FooterX, &o.AddressY};
    }
}

// cm as the editor shows it: tenths of a millimetre, without a leading blank ("15", "-2.5").
QString tenthsText(float cm) {
    const float v = cm * 100.0f;
    // Seven digits are about what a float holds; more would show rounding noise instead of a plain
    // 15.
    return QString::number(static_cast<double>(v), 'g', 7);
}

float cmOf(const QString& text) {
    // The reverse of tenthsText: "15" gives 0.15 cm and an empty field 0. The bound here only
    // tames absurd entries; hundredths() limits the value again when it is stored.
    return static_cast<float>(std::clamp(rt::Val(text), -1.0e7, 1.0e7) / 100.0);
}

// The name of a Windows printer from its code "name,make,location".
QString windowsName(const QString& code) {
    // The printer service is asked with the bare name, so everything from the first comma on is
    // cut.
    const qsizetype comma = code.indexOf(QLatin1Char(','));
    return comma < 0 ? code : code.left(comma);
}

QString rtrimmed(const QString& s) {
    // The record's fixed fields are filled up at the end, so only trailing blanks go; a leading
    // blank may be part of a code.
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
    return s.left(n);
}

// Shows a form and settles how it ended. The form must offer kDialogName, controls(), ok(), esc()
// and the flags closed and accepted; a template does this without a common base class.
template <class Form>
void showModal(Form& form) {
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QString::fromLatin1(Form::kDialogName);
    prompt.title = form.controls().caption(QString());
    // Gives the presenter the form itself, so it can call the click and key handlers while the
    // dialog is open. Those may already have run ok() or esc(), which set closed.
    prompt.context = &form;
    platform::Interaction* seam = platform::installed() ? platform::get().interaction : nullptr;
    // Without a platform or presenter a default Reply takes the place of the answer.
    const platform::Reply reply = seam ? seam->ask(prompt) : platform::Reply{};
    // A presenter that only answered: OK stores the form as filled, anything else is Abbrechen.
    if (!form.closed) {
        if (reply.accepted)
            form.ok();
        else
            form.esc();
    }
    // The outcome. The end of the menu command sets ContinueFlag again, so the check of a missing
    // printer also learns from the selection that Abbrechen chose none.
    core::state().ContinueFlag = form.accepted ? -1 : 0;
    if (!form.accepted) state().SetupPrinterIndex = -1;
}

// The frame a control of the two set-up dialogs lies in ("" the dialog itself).
QString frameOf(const QString& name, bool slip) {
    if (name.startsWith(QLatin1String("PrinterTypeOption"))) return QStringLiteral("PrinterTypeFrame");
    if (name.startsWith(QLatin1String("IfControl"))) return QStringLiteral("InterfaceFrame");
    // The kind of dialog decides because both use the same names: LeftValue lies in VersatzFrame
    // for the slip printer, but in InputFrame for the list printer.
    if (slip) {
        if (name.startsWith(QLatin1String("Check")) || name == QLatin1String("UseSmallFont"))
            return QStringLiteral("OptionFrame");
        if (name == QLatin1String("MarkValue")) return QStringLiteral("InputFrame");
        if (name == QLatin1String("LeftValue") || name == QLatin1String("TopValue") ||
            name.startsWith(QLatin1String("Versatz")))
            return QStringLiteral("VersatzFrame");
        return QString();
    }
    if (name == QLatin1String("InitValue") || name == QLatin1String("BoldValue") ||
        name == QLatin1String("NormalValue"))
        return QStringLiteral("OptionFrame");
    if (name == QLatin1String("LeftValue") || name == QLatin1String("WidthValue") ||
        name == QLatin1String("LengthValue"))
        return QStringLiteral("InputFrame");
    return QString();
}

// A control a key can move to: shown in a shown frame, and enabled.
bool reachable(const core::ControlTable& t, const QString& name, bool slip) {
    const auto shown = [&t](const QString& n) {
        const QVariant v = t.get(n, ControlProp::Visible);
        // A control that has no Visible value counts as shown.
        return !v.isValid() || v.toBool();
    };
    if (!t.has(name) || !shown(name)) return false;
    const QVariant enabled = t.get(name, ControlProp::Enabled);
    if (enabled.isValid() && !enabled.toBool()) return false;
    // The frame needs its own test: hiding OptionFrame, for example, leaves the boxes inside it
    // marked as visible, yet no key may move to them.
    const QString frame = frameOf(name, slip);
    return frame.isEmpty() || !t.has(frame) || shown(frame);
}

// Enter and Down go to the next reachable control of `order`, Up to the previous one; at either end
// the focus stays. "" when the key is no move (it is typed).
QString moveFocus(const core::ControlTable& t, const QStringList& order, const QString& from, int16_t key,
                  bool slip) {
    bool back = false;
    // A key that is no move gives "", and the caller then leaves the focus alone.
    if (core::MapEnterToTab(key, back) != core::keys::Tab) return QString();
    const int at = static_cast<int>(order.indexOf(from));
    // A control outside the order has no neighbour, so its keys also count as typed.
    if (at < 0) return QString();
    // Steps over controls that cannot take the focus and does not wrap round. With a Windows
    // printer the three port options are disabled, so Up from PrinterTypeOption(0) finds nothing
    // at 2, 1 or 0 and stays there.
    for (int i = at + (back ? -1 : 1); i >= 0 && i < order.size(); i += back ? -1 : 1)
        if (reachable(t, order[i], slip)) return order[i];
    return from;
}

}  // namespace

// Writes control and other unprintable bytes in decimal notation for the code fields. The bytes 27
// and 69 become \027E.
QString EncodeEscapes(const QString& bytes) {
    QString out;
    for (const QChar ch : bytes) {
        const ushort u = ch.unicode();
        // The backslash is encoded too, since a bare one would read as the start of an escape.
        // Three fixed digits keep a following digit apart: 27 and then "5" gives \0275.
        if (u < 32 || u > 126 || u == '\\')
            out += QLatin1Char('\\') + QString::number(u % 256).rightJustified(3, QLatin1Char('0'));
        else
            out += ch;
    }
    return out;
}

void FillPrinterList(ControlTable& form, bool isSlip) {
    State& p = state();
    core::State& c = core::state();
    QString unused;
    // Finds the configured printer first. The list below repeats PrinterTypeTable row by row, so a
    // list row can serve directly as a table index in the other methods.
    FindPrinterIndex(isSlip, p.SetupPrinterIndex, unused);
    // Keeps clickPrinter from taking the selection set here for a choice of the user.
    c.ControlsUpdating = true;
    form.clearItems(kList);
    for (const PrinterTypeRow& row : p.PrinterTypeTable) form.addItem(kList, row.DisplayName);
    // A printer that was not found selects the first row.
    p.SetupPrinterIndex = std::max<int16_t>(p.SetupPrinterIndex, 0);
    form.set(kList, ControlProp::Value, int(p.SetupPrinterIndex));
    // Cleared whatever it was before, so a caller that is still filling has to set it again, as
    // SlipPrinterForm::fill does.
    c.ControlsUpdating = false;
}

// ---- the slip printer dialog ---------------------------------------------------------------------

int SlipPrinterForm::selectedRow() const {
    // Gives -1 between load() and fill(), which is why the callers check the range before they use
    // the table.
    return controls_.get(kList, ControlProp::Value).toInt();
}

// Builds the controls without a printer list. The options are set here once for a form without a
// selection and again in fill(), when the configured row is known.
void SlipPrinterForm::load() {
    core::State& c = core::state();
    controls_ = ControlTable();
    // The empty name stands for the dialog itself.
    controls_.set(QString(), ControlProp::Width, 12360);
    controls_.set(QString(), ControlProp::Height, 7260);
    controls_.setCaption(QString(), QString::fromUtf8(kCaption));
    // OK and Abbrechen stand below the band in which the offset editor opens beside its pair.
    addControls(controls_,
                {
                    {QStringLiteral("Drucker"), "&Druckertyp", 120, 120, 3600, 255},
                    {kList, "", 120, 390, 3600, 3000},
                    {QStringLiteral("PrinterTypeLabel"), "&Ausgabe auf ....", 3900, 120, 2600, 255},
                    {QStringLiteral("PrinterTypeFrame"), "", 3900, 390, 2600, 720},
                    {kindOption(0), "&WINDOWS-Drucker", 120, 120, 2300, 255},
                    {kindOption(1), "&Direktausgabe", 120, 400, 2300, 255},
                    {QStringLiteral("Interface"), "&Schnittstelle", 6660, 120, 5400, 255},
                    {QStringLiteral("InterfaceFrame"), "", 6660, 390, 5400, 720},
                    {ifControl(0), "LPT&1:", 120, 260, 900, 255},
                    {ifControl(1), "LPT&2:", 1040, 260, 900, 255},
                    {ifControl(2), "LPT&3:", 1960, 260, 900, 255},
                    {QStringLiteral("Options"), "&Optionen", 3900, 1230, 8160, 255},
                    {QStringLiteral("OptionFrame"), "", 3900, 1500, 8160, 1890},
                    {QStringLiteral("CheckAdress"), "", 120, 240, 3960, 255},
                    {QStringLiteral("CheckTop"), "", 120, 620, 3960, 255},
                    {QStringLiteral("CheckLandscape"), "", 120, 1000, 3960, 255},
                    {QStringLiteral("CheckUpsideDown"), "", 120, 1380, 3960, 255},
                    {QStringLiteral("CheckDoppel"), "", 4140, 240, 3960, 255},
                    {QStringLiteral("CheckBold"), "", 4140, 620, 3960, 255},
                    {QStringLiteral("CheckLq"), "", 4140, 1000, 3960, 255},
                    {QStringLiteral("UseSmallFont"), "", 4140, 1380, 3960, 255},
                    {QStringLiteral("Setup"), "&Einstellungen", 120, 3540, 7000, 255},
                    {QStringLiteral("InputFrame"), "", 120, 3810, 7000, 3180},
                    {margins(0), "", 120, 150, 5760, 300},
                    {margins(1), "", 120, 510, 5760, 300},
                    {margins(2), "", 120, 870, 5760, 300},
                    {margins(3), "", 120, 1230, 5760, 300},
                    {margins(4), "", 120, 1590, 5760, 300},
                    {margins(5), "", 120, 1950, 5760, 300},
                    {QStringLiteral("MarkText"), "", 120, 2520, 4300, 300},
                    {QStringLiteral("MarkPanel"), "", 4500, 2460, 900, 420},
                    {QStringLiteral("MarkValue"), "", 4560, 2520, 780, 300},
                    {QStringLiteral("VersatzFrame"), "", 8820, 0, 3240, 1500},
                    {QStringLiteral("LeftText"), "", 120, 300, 1900, 300},
                    {QStringLiteral("LeftPanel"), "", 2100, 260, 1000, 380},
                    {QStringLiteral("LeftValue"), "", 2140, 300, 920, 300},
                    {QStringLiteral("TopText"), "", 120, 700, 1900, 300},
                    {QStringLiteral("TopPanel"), "", 2100, 660, 1000, 380},
                    {QStringLiteral("TopValue"), "", 2140, 700, 920, 300},
                    {QStringLiteral("VersatzOk"), "&OK", 120, 1080, 1400, 330},
                    {QStringLiteral("VersatzEsc"), "&Abbrechen", 1700, 1080, 1400, 330},
                    {QStringLiteral("OkButton"), "&Ok", 10560, 5940, 1500, 420},
                    {QStringLiteral("EscButton"), "&Abbrechen", 10560, 6480, 1500, 420},
                    {QStringLiteral("TestButton"), "&Testdruck", 10560, 3810, 1500, 420},
                    {QStringLiteral("GameSelectButton"), "Spiel&form", 10560, 4350, 1500, 420},
                });
    // The offset editor starts hidden; clickMargins opens it beside the chosen pair.
    controls_.set(QStringLiteral("VersatzFrame"), ControlProp::Visible, false);
    // Replaces the 0 from addControls, which would mean the first printer.
    controls_.set(kList, ControlProp::Value, -1);
    controls_.set(QStringLiteral("LeftValue"), ControlProp::Value, QString());
    controls_.set(QStringLiteral("TopValue"), ControlProp::Value, QString());
    controls_.set(QStringLiteral("MarkValue"), ControlProp::Value, QString());
    closed = accepted = false;
    focus.clear();
    // 1.
    editedPair_ = -1;
    // testPrint passes this title on to the slip print.
    core::state().CommandTitle = QString::fromUtf8(kCaption);
    // 3.
    c.ControlsUpdating = true;
    core::SetPrinterOptionCaptions(controls_, true);
    // ControlsUpdating is on at this point, so SetPrinterDependentOptions does not copy the
    // missing selection, -1, into the printer indexes.
    kindState();
    // 4.
    controls_.set(margins(4), ControlProp::Enabled, c.BayernActive);
    // The same condition as in storeSlipPrinter: outside the German states the Wednesday pair
    // would not be stored, so it cannot be edited either.
    controls_.set(margins(1), ControlProp::Enabled, c.GermanStateActive);
    controls_.set(margins(2), ControlProp::Enabled,
                  c.GermanStateActive || c.CountryNumber == core::kCountrySwitzerland);
    // 6.
    core::SetStandardButtons(controls_);
    core::SetButtonStyle(controls_, QStringLiteral("GameSelectButton"), QStringLiteral("Spiel&form"));
    core::SetButtonStyle(controls_, QStringLiteral("TestButton"), QStringLiteral("&Testdruck"));
}

void SlipPrinterForm::setOption(bool windows) {
    // clickKind returns early while this is set, so an event caused by checking the options does
    // not switch the printer kind.
    settingOption_ = true;
    controls_.setChecked(kindOption(0), windows);
    controls_.setChecked(kindOption(1), !windows);
    settingOption_ = false;
}

// Brings the form in line with SlipPrinterViaWindows, which the caller must have set already. The
// port controls serve direct output only.
void SlipPrinterForm::kindState() {
    const bool port = !state().SlipPrinterViaWindows;
    enable(controls_,
           {QStringLiteral("Interface"), QStringLiteral("InterfaceFrame"), ifControl(0), ifControl(1),
            ifControl(2)},
           port);
    core::SetPrinterOptionCaptions(controls_, core::state().ControlsUpdating);
    SetPrinterDependentOptions();
    setOption(!port);
}

void SlipPrinterForm::SetPrinterDependentOptions() {
    State& p = state();
    core::State& c = core::state();
    // A reference, so the show() below uses the value as it stands after SetPrintMenuCaptions or
    // the assignment in step 2.
    bool& isPrinter = systems::state().SlipPrinterIsPrinter;
    // 1.
    p.SlipPrinterIsHp = IsHpPrinter(true);
    // 2.
    if (c.ExportTargetOffered)
        c.SlipExportMode = SetPrintMenuCaptions();
    else
        isPrinter = true;
    // When slips do not go to a printer, the port, options, offsets and test print make no sense
    // and vanish. The printer list and the output kind stay, so another printer can be picked.
    show(controls_,
         {"Interface", "Options", "Setup", "InterfaceFrame", "OptionFrame", "InputFrame", "TestButton",
          "GameSelectButton"},
         isPrinter);
    // 3.
    bool landscape = false, bins = false;
    if (p.SlipPrinterViaWindows) {
        const int row = selectedRow();
        // While the code itself fills the form, the row may still be -1 or out of date, so the
        // indexes follow it only after a real choice.
        if (!c.ControlsUpdating) p.SlipPrinterIndex = p.SetupPrinterIndex = static_cast<int16_t>(row);
        // Without a printer service or a valid row both abilities stay false, and the boxes for
        // landscape and double feed are disabled.
        if (row >= 0 && row < int(p.PrinterTypeTable.size()) && platform::installed() &&
            platform::get().printers) {
            const QString name = windowsName(p.PrinterTypeTable[size_t(row)].Code);
            landscape = platform::get().printers->printsLandscape(name);
            bins = TestPaperBins(name);
        }
    } else {
        // For direct output the HP test alone decides on landscape.
        landscape = p.SlipPrinterIsHp;
    }
    // 4.
    const QString lq = QStringLiteral("CheckLq"), land = QStringLiteral("CheckLandscape");
    const QString upside = QStringLiteral("CheckUpsideDown"), doppel = QStringLiteral("CheckDoppel");
    // With Windows output the box is shown checked and locked. This is display only: SlipLqOn is
    // not changed, and StoreLqCode does not read the box in that case.
    controls_.setChecked(lq, p.SlipPrinterViaWindows || p.SlipLqOn);
    controls_.set(lq, ControlProp::Enabled, !p.SlipPrinterViaWindows);
    controls_.set(land, ControlProp::Enabled, landscape);
    controls_.setChecked(land, landscape && p.SlipLandscapeOn);
    controls_.set(upside, ControlProp::Enabled, c.SlipWindowsPrinterMode);
    controls_.setChecked(upside, c.SlipWindowsPrinterMode && p.SlipUpsideDownOn);
    // The same rule as in loadSlipPrinter: double feed needs a Windows printer with paper bins.
    // The box is cleared here, but SlipDoubleFeedOn stays as it is.
    const bool doubleFeed = p.SlipPrinterViaWindows && bins;
    controls_.set(doppel, ControlProp::Enabled, doubleFeed);
    controls_.setChecked(doppel, doubleFeed && p.SlipDoubleFeedOn);
}

// Puts the state's options into the boxes. refreshAddress also updates the address pair,
// takeSelection takes over the type code of the selected row; during the first fill filling_ turns
// both on.
void SlipPrinterForm::FillSlipPrinterForm(bool refreshAddress, bool takeSelection) {
    State& p = state();
    core::State& c = core::state();
    const core::WinParRecord& r = c.WinParRecord;
    // The click handlers still set their box but then return, so filling does not change the state
    // through them.
    c.ControlsUpdating = true;
    // 1. (ShowPrinterOptions only acts while the slip printer is a printer.)
    if (filling_) {
        core::SetPrinterOptionCaptions(controls_, true);
        if (systems::state().SlipPrinterIsPrinter) show(controls_, {"Options", "OptionFrame"}, true);
    }
    // 2.
    controls_.setChecked(QStringLiteral("CheckBold"), p.SlipBoldOn);
    if (c.SlipWindowsPrinterMode) p.SlipUpsideDownOn = r.SlipUpsideDown == -1;
    p.SlipLandscapeOn = r.SlipLandscape == -1;
    controls_.setChecked(QStringLiteral("CheckUpsideDown"), p.SlipUpsideDownOn);
    controls_.setChecked(QStringLiteral("CheckLandscape"), p.SlipLandscapeOn);
    // Left alone for Windows output, where SetPrinterDependentOptions has forced the box on.
    if (!p.SlipPrinterViaWindows) controls_.setChecked(QStringLiteral("CheckLq"), p.SlipLqOn);
    controls_.setChecked(QStringLiteral("CheckTop"), p.SlipTopAutoOn);
    // 3.
    const bool addressPossible = c.PaperTicketMode && c.GermanStateActive;
    // An address is possible only on paper tickets of a German state; otherwise the box is locked
    // and shown empty.
    controls_.set(QStringLiteral("CheckAdress"), ControlProp::Enabled, addressPossible);
    controls_.setChecked(QStringLiteral("CheckAdress"), addressPossible && p.SlipAddressOption);
    // 4.
    controls_.setChecked(QStringLiteral("CheckDoppel"), p.SlipDoubleFeedOn);
    controls_.setChecked(QStringLiteral("UseSmallFont"), p.SlipSmallFontOn);
    // 5.
    controls_.set(QStringLiteral("MarkValue"), ControlProp::Value, SlipMarkEntryText());
    // 6.
    const int row = selectedRow();
    // Applies to direct output only, as a Windows row's code is a printer name and belongs in
    // SlipPrinterWindowsSpec. clickTop and clickAddress pass false and leave the type alone.
    if ((filling_ || takeSelection) && !p.SlipPrinterViaWindows && row >= 0 &&
        row < int(p.PrinterTypeTable.size()))
        p.SlipPrinterTypeCode = p.PrinterTypeTable[size_t(row)].Code;
    // 7.
    if (filling_ || refreshAddress) {
        // The address shift can be edited only while an address is printed at all.
        controls_.set(margins(5), ControlProp::Enabled, addressPossible && p.SlipAddressOption);
        controls_.setChecked(QStringLiteral("UseSmallFont"), p.SlipSmallFontOn);
    }
    c.ControlsUpdating = false;
}

// Puts the selected code into the field of the current kind, leaving the other kind's code for a
// switch back. It has to run before SetPrinterDependentOptions, which judges the printer by the
// state.
void SlipPrinterForm::TakeSelectedSlipPrinter() {
    State& p = state();
    const int row = selectedRow();
    // Without a valid row the configured printer stays.
    if (row < 0 || row >= int(p.PrinterTypeTable.size())) return;
    const QString& code = p.PrinterTypeTable[size_t(row)].Code;
    (p.SlipPrinterViaWindows ? p.SlipPrinterWindowsSpec : p.SlipPrinterTypeCode) = code;
}

// Ends the offset editor and does nothing when none is open, so the handlers call it freely before
// their own work. Without it, values typed but not confirmed would miss the store, which reads
// them from the state.
void SlipPrinterForm::ApplyOffsetEdit(bool hide) {
    // 1.
    if (editedPair_ < 0) return;
    const core::State& c = core::state();
    // 2.
    float x = editX_, y = editY_;
    // -1 takes the typed values. After Abbrechen the flag is 0, and the pair gets back the values
    // it had when the editor opened.
    if (c.ContinueFlag == -1) {
        x = cmOf(controls_.get(QStringLiteral("LeftValue"), ControlProp::Value).toString());
        y = cmOf(controls_.get(QStringLiteral("TopValue"), ControlProp::Value).toString());
    }
    const auto [px, py] = pairOf(editedPair_);
    *px = x;
    *py = y;
    // 3.
    controls_.set(margins(editedPair_), ControlProp::ForeColor, c.InputTextColor);
    // Marks the editor as closed, so a second call changes nothing.
    editedPair_ = -1;
    // clickMargins passes false when it moves straight on to another pair: the frame stays open
    // and is reused.
    if (hide) {
        controls_.set(QStringLiteral("VersatzFrame"), ControlProp::Visible, false);
        focus = QStringLiteral("OkButton");
    }
}

void SlipPrinterForm::clickMargins(int pair) {
    // A pair that the country or the address option has disabled cannot be opened.
    if (pair < 0 || pair > 5 || !controls_.enabled(margins(pair))) return;
    const core::State& c = core::state();
    // 1.
    if (editedPair_ >= 0 && editedPair_ != pair) ApplyOffsetEdit(false);
    // 2.
    const auto [px, py] = pairOf(pair);
    // Kept for Abbrechen; ApplyOffsetEdit writes them back.
    editX_ = *px;
    editY_ = *py;
    editedPair_ = pair;
    // 3.
    controls_.set(QStringLiteral("LeftValue"), ControlProp::Value, tenthsText(*px));
    controls_.set(QStringLiteral("TopValue"), ControlProp::Value, tenthsText(*py));
    // 4.
    controls_.set(margins(pair), ControlProp::ForeColor, c.FocusForeColor);
    // The title of the editor is the pair's caption without its click hint and access key.
    QString caption = controls_.caption(margins(pair));
    caption.remove(QString::fromUtf8(" (Zum Ändern anklicken)"));
    caption.remove(QLatin1Char('&'));
    const QString frame = QStringLiteral("VersatzFrame");
    controls_.setCaption(frame, caption);
    // Lines the editor up with the right edge of the OK button: 10560 + 1500 = 12060, less the
    // width of 3240, gives a left of 8820.
    const int right = controls_.get(QStringLiteral("OkButton"), ControlProp::Left).toInt() +
                      controls_.get(QStringLiteral("OkButton"), ControlProp::Width).toInt();
    controls_.set(frame, ControlProp::Left, right - controls_.get(frame, ControlProp::Width).toInt());
    // The pair's top counts from InputFrame, so the frame's top is added. For pair 0 this is 150 +
    // 3810 - 1500 - 50 = 2410, which ends the editor 50 above the pair; for pair 5 it ends at
    // 5710, still above the OK button at 5940.
    controls_.set(frame, ControlProp::Top,
                  controls_.get(margins(pair), ControlProp::Top).toInt() +
                      controls_.get(QStringLiteral("InputFrame"), ControlProp::Top).toInt() -
                      controls_.get(frame, ControlProp::Height).toInt() - 50);
    controls_.set(frame, ControlProp::ForeColor, c.FocusForeColor);
    controls_.set(frame, ControlProp::Visible, true);
    focus = QStringLiteral("LeftValue");
}

// Completes the form after load(). The list must come first, as the landscape and bin tests ask
// about the selected printer, and the list's own filling ends with ControlsUpdating off.
void SlipPrinterForm::fill() {
    State& p = state();
    core::State& c = core::state();
    FillPrinterList(controls_, true);
    // The options of the configured printer, now that the list holds it.
    c.ControlsUpdating = true;
    SetPrinterDependentOptions();
    // Turns on the parts of FillSlipPrinterForm meant for the first fill: the captions, the type
    // code of the row and the address pair.
    filling_ = true;
    FillSlipPrinterForm(true, true);
    const int n = portIndex(p.SlipPrinterPort);
    filling_ = false;
    c.ControlsUpdating = false;
    // Set at the end, from the stored port.
    selectPort(controls_, n);
}

void SlipPrinterForm::activate() {
    // From here on clicks count as choices of the user.
    core::state().ControlsUpdating = false;
}

void SlipPrinterForm::clickPrinter(int row) {
    // A selection set by the code is no choice.
    if (core::state().ControlsUpdating) return;
    controls_.set(kList, ControlProp::Value, row);
    // The new code goes into the state first, since the next steps judge the printer by it.
    TakeSelectedSlipPrinter();
    ApplyOffsetEdit(true);
    SetPrinterDependentOptions();
    // No address refresh, but the type code of the new row is taken.
    FillSlipPrinterForm(false, true);
}

void SlipPrinterForm::clickKind(bool windows) {
    // Closes the editor even when the rest is skipped, because the store below reads the offsets
    // from the state.
    ApplyOffsetEdit(true);
    if (settingOption_) return;
    State& p = state();
    setOption(windows);
    // A click on the kind already chosen must not store or refill anything.
    if (windows == p.SlipPrinterViaWindows) return;
    // Stored under the old kind before the switch: StorePrinterSettings uses SlipPrinterViaWindows
    // to choose the table and record fields, and would otherwise look up the old row in the new
    // kind's table.
    StorePrinterSettings(2, controls_);
    p.SlipPrinterViaWindows = windows;
    // The list of the new kind must stand before kindState, which asks about the selected row.
    FillPrinterList(controls_, true);
    kindState();
}

void SlipPrinterForm::clickPort(int n) {
    ApplyOffsetEdit(true);
    // The choice stays in the options until the store reads it through chosenPort.
    selectPort(controls_, std::clamp(n, 0, 2));
}

void SlipPrinterForm::clickTop(bool on) {
    controls_.setChecked(QStringLiteral("CheckTop"), on);
    // The box is already set at this point; the rest is for clicks of the user only.
    if (core::state().ControlsUpdating) return;
    ApplyOffsetEdit(true);
    state().SlipTopAutoOn = on;
    // Neither the address pair nor the printer type depends on this box.
    FillSlipPrinterForm(false, false);
}

void SlipPrinterForm::clickAddress(bool on) {
    controls_.setChecked(QStringLiteral("CheckAdress"), on);
    if (core::state().ControlsUpdating) return;
    state().SlipAddressOption = on;
    // Passing true enables or locks the address pair along with the box.
    FillSlipPrinterForm(true, false);
}

void SlipPrinterForm::clickLandscape(bool on) {
    controls_.setChecked(QStringLiteral("CheckLandscape"), on);
    if (core::state().ControlsUpdating) return;
    ApplyOffsetEdit(true);
    state().SlipLandscapeOn = on;
    // Landscape and upside-down exclude each other, so turning one on clears the other in both
    // form and state; clickUpsideDown does the same the other way round.
    if (on && core::state().SlipWindowsPrinterMode) {
        controls_.setChecked(QStringLiteral("CheckUpsideDown"), false);
        state().SlipUpsideDownOn = false;
    }
}

void SlipPrinterForm::clickUpsideDown(bool on) {
    controls_.setChecked(QStringLiteral("CheckUpsideDown"), on);
    if (core::state().ControlsUpdating) return;
    ApplyOffsetEdit(true);
    state().SlipUpsideDownOn = on;
    // Turning the box off leaves landscape as it is.
    if (on) {
        controls_.setChecked(QStringLiteral("CheckLandscape"), false);
        state().SlipLandscapeOn = false;
    }
}

void SlipPrinterForm::setBox(const QString& control, bool on) {
    // Changes the form only; the state gets the value when the store reads the box.
    controls_.setChecked(control, on);
}

void SlipPrinterForm::versatzOk() {
    // Relies on ContinueFlag being -1, which makes ApplyOffsetEdit take the typed values.
    ApplyOffsetEdit(true);
}

void SlipPrinterForm::versatzEsc() {
    core::State& c = core::state();
    // 0 makes ApplyOffsetEdit put the old pair back.
    c.ContinueFlag = 0;
    ApplyOffsetEdit(true);
    // Just the editor was cancelled, not the dialog. Left at 0, the flag would make a later OK
    // skip the store in SavePrinterSettings.
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
}

void SlipPrinterForm::fieldChanged(const QString& control, const QString& text) {
    // The typed text stays text here; offsets are converted in ApplyOffsetEdit and the mark in the
    // store.
    controls_.set(control, ControlProp::Value, text);
}

void SlipPrinterForm::fieldFocus(const QString& control) {
    const core::State& c = core::state();
    // Moving to the mark field ends an open offset edit; the editor's own fields must not do so.
    if (control == QLatin1String("MarkValue")) ApplyOffsetEdit(true);
    // A field and its border share the first part of their names: "TopValue" belongs to
    // "TopPanel".
    const QString panel = QString(control).replace(QStringLiteral("Value"), QStringLiteral("Panel"));
    controls_.set(panel, ControlProp::BackColor, c.FocusBackColor);
    controls_.set(control, ControlProp::BackColor, c.FocusBackColor);
    controls_.set(control, ControlProp::ForeColor, c.FocusForeColor);
}

void SlipPrinterForm::fieldLostFocus(const QString& control) {
    const core::State& c = core::state();
    const QString panel = QString(control).replace(QStringLiteral("Value"), QStringLiteral("Panel"));
    controls_.set(panel, ControlProp::BackColor, c.FieldBackColor);
    controls_.set(control, ControlProp::BackColor, c.FieldBackColor);
    controls_.set(control, ControlProp::ForeColor, c.InputTextColor);
}

QString SlipPrinterForm::fieldKey(const QString& control, int16_t keyCode) {
    // The offset editor's fields move among themselves and its two buttons.
    static const QStringList editor{"LeftValue", "TopValue", "VersatzOk", "VersatzEsc"};
    // The order of key movement. It names controls that may be locked or hidden, which moveFocus
    // skips.
    static const QStringList order{
        "IfControl(0)",         "IfControl(1)",    "IfControl(2)", "PrinterTypeOption(0)",
        "PrinterTypeOption(1)", "CheckBold",       "CheckLq",      "CheckTop",
        "CheckDoppel",          "CheckAdress",     "UseSmallFont", "CheckLandscape",
        "CheckUpsideDown",      "MarkValue",       "OkButton",     "EscButton",
        "TestButton",           "GameSelectButton"};
    const QString to =
        moveFocus(controls_, editor.contains(control) ? editor : order, control, keyCode, true);
    // An empty result means that the key is typed into the field, so the focus stays.
    if (!to.isEmpty()) focus = to;
    return to;
}

void SlipPrinterForm::hover(const QString& control) {
    if (control == QLatin1String("OkButton"))
        shell::ExplainOkButton();
    else if (control == QLatin1String("EscButton"))
        shell::ExplainEscButton();
    else if (control == QLatin1String("TestButton"))
        shell::ExplainTestPrint();
    else if (control == QLatin1String("GameSelectButton"))
        shell::ExplainSchemaChange();
    else
        shell::ShowDefaultStatus();
}

void SlipPrinterForm::ok() {
    State& p = state();
    // Comes first, so values still open in the editor are part of what is stored.
    ApplyOffsetEdit(true);
    SavePrinterSettings(2, controls_);
    // Upside-down belongs to Windows output. It is cleared after the save because the load in it
    // may have set it from the record.
    if (!p.SlipPrinterViaWindows) p.SlipUpsideDownOn = false;
    // Another printer or other codes may be in force now, so the next slip has to send the init
    // sequence again.
    shell::state().SlipPrinterInitSent = false;
    closed = accepted = true;
}

void SlipPrinterForm::esc() {
    // Set before the two calls, as both depend on it: ApplyOffsetEdit then restores the old pair,
    // and SavePrinterSettings stores nothing.
    core::state().ContinueFlag = 0;
    ApplyOffsetEdit(true);
    // Reloads from the file, which undoes what the clicks have already changed in the state.
    SavePrinterSettings(2, controls_);
    closed = true;
    accepted = false;
}

void SlipPrinterForm::selectGame() {
    ApplyOffsetEdit(true);
    core::State& c = core::state();
    core::state().QuickSelectFunctionChoice = 0;
    core::state().QuickSelectShowsSystems = true;
    c.GameSelected = false;
    shell::PrepareEvaluation();
    c.GameSelected = true;
    // A full slip is assumed, with as many games as the ticket can hold.
    c.GamesPerTicket = c.MaxTipsPerTicket;
    // Only ever switches the linear layout on. In the excepted case, normal play with the range
    // "49", the layout keeps the value it already has.
    if (c.CountryNumber == 5 && !(systems::state().NormalPlayFlag && c.NumberRange == QLatin1String("49")))
        c.LinearGridLayout = true;
    // The block size follows from the layout and so comes after it.
    core::state().GamesPerBlock = c.LinearGridLayout ? 1 : 2;
}

// Prints a sample slip of the chosen game with the settings now in the form, without writing the
// record to WINPAR.DAT. The games are filled with numbers from the edges of the grid, so a wrong
// offset shows at once.
void SlipPrinterForm::testPrint() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    const systems::State& sy = systems::state();
    auto& gen = generation::serviceState();
    // 1.
    core::state().QuickSelectFunctionChoice = 0;
    core::state().QuickSelectShowsSystems = true;
    // The sample must use offsets that are still open in the editor.
    ApplyOffsetEdit(true);
    shell::PrepareEvaluation();
    // A cancelled selection and the Glücksspirale print nothing; both go straight to the reset of
    // the flags at the end.
    if (c.ContinueFlag == -1 && !c.GluecksspiraleGame) {
        // 2.
        if (sy.KombiPlusPlayFlag && c.PatternSystemFlag) {
            c.MessageLines[1] = QString::fromUtf8("Für ") + c.CountryName +
                                QStringLiteral(" gibt es keine Kombi-Plus-Schein(e)!");
            c.MessageLines[2] =
                QStringLiteral("Diese Systeme werden auf Normal- oder Systemscheine umgesetzt.");
            core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 2, -1);
            // Returns with the flags reset. TestPrintActive has not been set yet, so nothing else
            // needs undoing.
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
            return;
        }
        // Stays on until step 6. Keep the code in between free of returns, or later prints would
        // still count as test prints.
        gen.Generation.TestPrintActive = true;
        // Sets the limits before MaxTipsPerTicket is read below.
        core::SelectTipCountLimits();
        c.GamesPerTicket = c.MaxTipsPerTicket;
        core::state().PrintTicketIndex = 1;
        c.PauseBeforeTicket = true;
        const int games = std::clamp<int>(c.MaxTipsPerTicket, 0, 14);
        // The bound of 49 keeps the index within the 50 entries of test, whose entry 0 stays
        // unused.
        const int width = std::clamp<int>(c.NumbersPerGame, 1, 49);
        // The rows are counted from 1 to 49, which takes 50 entries.
        if (c.TicketRows.size() < 50) c.TicketRows.resize(50);
        if (!sy.NormalPlayFlag) {
            // Interval data is switched off just for this generation and then restored, so the
            // sample does not change what the user has loaded.
            const bool interval = c.IntervalDataLoaded;
            c.IntervalDataLoaded = false;
            int32_t corrections = -1;
            generation::GenerateTipRows(corrections, 0);
            c.IntervalDataLoaded = interval;
        }
        int16_t remainder = 0, gap = 0;
        // Has to run before the grid columns and rows are read for the corner numbers.
        CalcGridRows(c.LinearGridLayout, c.GamesPerTicket, remainder, gap);
        // The corners of the number grid.
        std::array<int16_t, 50> test{};
        const int16_t cols = gridLayout().GridColumns, rows = gridLayout().GridRows;
        test[1] = 1;
        test[size_t(width)] = c.HighestNumber;
        if (c.LinearGridLayout) {
            // In a linear layout there are no corners to hit, so the numbers are spread evenly in
            // tens.
            test[2] = 10, test[3] = 20, test[4] = 30, test[5] = 40;
        } else {
            // Example with 7 columns, 7 rows, six numbers and a highest number of 49: 1, 7, 22,
            // 28, 43 and 49, that is the ends of the first, fourth and seventh rows.
            test[2] = cols, test[3] = int16_t(3 * cols + 1), test[4] = int16_t(4 * cols);
            test[5] = int16_t(cols * std::min<int16_t>(rows, 6) + 1);
        }
        for (int g = 1; g <= games; ++g) {
            if (sy.NormalPlayFlag) {
                // In normal play each game gets the same test numbers directly.
                for (int i = 1; i <= width; ++i) c.TicketRows[size_t(i)][size_t(g)] = test[size_t(i)];
                continue;
            }
            // A system row can be longer than a game but is taken as no shorter, so that the test
            // numbers fit in.
            const int rowWidth = std::clamp<int>(c.RowWidth, width, 49);
            std::vector<int16_t> row;
            for (int i = 1; i <= rowWidth; ++i) row.push_back(c.TicketRows[size_t(i)][size_t(g)]);
            for (int i = 1; i <= width; ++i) {
                // A number already in the row is not entered twice.
                if (std::find(row.begin(), row.end(), test[size_t(i)]) != row.end()) continue;
                // Inserting at the front and dropping the last number keeps the row length. With a
                // row width of 7, the row 3 8 12 20 31 40 44 and the six numbers above turn into 1
                // 7 22 28 43 49 3.
                row.insert(row.begin() + (i - 1), test[size_t(i)]);
                row.pop_back();
            }
            // The insertions break the order; sorted, that example reads 1 3 7 22 28 43 49.
            std::sort(row.begin(), row.end());
            for (int i = 1; i <= rowWidth; ++i) c.TicketRows[size_t(i)][size_t(g)] = row[size_t(i - 1)];
        }
        // 3.
        StorePrinterSettings(2, controls_);
        // 4.
        core::state().ListOutputMode = true;
        // The settings may have changed since the last slip, so the init sequence goes out before
        // the sample.
        sh.SlipPrinterInitSent = false;
        core::state().PrintStake = c.DeveloperMode;
        const double r =
            platform::installed() && platform::get().random ? platform::get().random->next() : 0.0;
        // A random run length of at least one week: with r = 0.3 and 8 weeks at most, 0.3 * 8 +
        // 0.5 = 2.9 is cut to 2, and r = 0 is raised to 1.
        core::state().RunLengthWeeks = std::max<int16_t>(1, static_cast<int16_t>(r * c.MaxRunWeeks + 0.5));
        // 5.
        PrintSlipEntry(c.DeveloperMode ? -1 : 0, core::state().CommandTitle);
        core::state().ListOutputMode = false;
    }
    // 6.
    gen.Generation.TestPrintActive = false;
    // A stopped sample must not end the dialog: with the flag left at 0, a later OK would skip the
    // store.
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    c.AbortRequested = 0;
}

// ---- the list printer dialog ---------------------------------------------------------------------

int ListPrinterForm::selectedRow() const {
    return controls_.get(kList, ControlProp::Value).toInt();
}

// Builds the list printer's dialog; fill() then adds printers, codes and page layout.
void ListPrinterForm::load() {
    controls_ = ControlTable();
    controls_.set(QString(), ControlProp::Width, 10260);
    controls_.set(QString(), ControlProp::Height, 5700);
    controls_.setCaption(QString(), QString::fromUtf8(kCaption));
    addControls(controls_,
                {
                    {QStringLiteral("Drucker"), "&Druckertyp", 120, 120, 3600, 255},
                    {kList, "", 120, 390, 3600, 4800},
                    {QStringLiteral("PrinterTypeLabel"), "&Ausgabe auf ....", 3900, 120, 2400, 255},
                    {QStringLiteral("PrinterTypeFrame"), "", 3900, 390, 2400, 720},
                    {kindOption(0), "&WINDOWS-Drucker", 120, 120, 2150, 255},
                    {kindOption(1), "&Direktausgabe", 120, 400, 2150, 255},
                    {indexed(QStringLiteral("Interface"), 0), "&Schnittstelle", 6420, 120, 3720, 255},
                    {QStringLiteral("InterfaceFrame"), "", 6420, 390, 3720, 720},
                    {ifControl(0), "LPT&1:", 120, 260, 1100, 255},
                    {ifControl(1), "LPT&2:", 1300, 260, 1100, 255},
                    {ifControl(2), "LPT&3:", 2480, 260, 1100, 255},
                    {QStringLiteral("Options"), "&Steuercodes", 3900, 1230, 6240, 255},
                    {QStringLiteral("OptionFrame"), "", 3900, 1500, 6240, 1380},
                    {QStringLiteral("InitText"), " Steuercodes für &Initialisierung", 120, 150, 3000, 300},
                    {QStringLiteral("InitPanel"), "", 3180, 110, 2900, 380},
                    {QStringLiteral("InitValue"), "", 3220, 150, 2820, 300},
                    {QStringLiteral("BoldText"), "Steuercodes für &Fettdruck", 120, 570, 3000, 300},
                    {QStringLiteral("BoldPanel"), "", 3180, 530, 2900, 380},
                    {QStringLiteral("BoldValue"), "", 3220, 570, 2820, 300},
                    {QStringLiteral("NormalText"), "Steuercodes für &Normaldruck", 120, 990, 3000, 300},
                    {QStringLiteral("NormalPanel"), "", 3180, 950, 2900, 380},
                    {QStringLiteral("NormalValue"), "", 3220, 990, 2820, 300},
                    {indexed(QStringLiteral("Interface"), 1), "&Einstellungen", 3900, 3000, 4200, 255},
                    {QStringLiteral("InputFrame"), "", 3900, 3270, 4200, 1380},
                    {QStringLiteral("LeftText"), "&Linker Seitenrand (in Zeichen)", 120, 150, 3000, 300},
                    {QStringLiteral("LeftPanel"), "", 3240, 110, 780, 380},
                    {QStringLiteral("LeftValue"), "", 3280, 150, 700, 300},
                    {QStringLiteral("WidthText"), "Seitenbreite (in Zeichen)", 120, 570, 3000, 300},
                    {QStringLiteral("WidthPanel"), "", 3240, 530, 780, 380},
                    {QStringLiteral("WidthValue"), "", 3280, 570, 700, 300},
                    {QStringLiteral("LengthText"), "Seitenlänge (in Zeilen)", 120, 990, 3000, 300},
                    {QStringLiteral("LengthPanel"), "", 3240, 950, 780, 380},
                    {QStringLiteral("LengthValue"), "", 3280, 990, 700, 300},
                    {QStringLiteral("OkButton"), "&Ok", 8640, 3270, 1500, 420},
                    {QStringLiteral("EscButton"), "&Abbrechen", 8640, 3810, 1500, 420},
                });
    // Replaces the 0 that addControls gives each control, which would otherwise stand in the
    // fields as text.
    for (const char* f : {"InitValue", "BoldValue", "NormalValue", "LeftValue", "WidthValue", "LengthValue"})
        controls_.set(QString::fromLatin1(f), ControlProp::Value, QString());
    // The code fields stay hidden until the form shows them.
    show(controls_,
         {"InitText", "InitPanel", "InitValue", "BoldText", "BoldPanel", "BoldValue", "NormalText",
          "NormalPanel", "NormalValue"},
         false);
    closed = accepted = false;
    focus.clear();
    kindState();
    core::state().CommandTitle = QString::fromUtf8(kCaption);
    core::SetStandardButtons(controls_);
}

// Brings port, kind options and the code frame in line with ListPrinterViaWindows.
// ListCodesEditable must be up to date, which is why clickKind calls FillListPrinterForm first.
void ListPrinterForm::kindState() {
    State& p = state();
    const bool port = !p.ListPrinterViaWindows;
    enable(controls_,
           {indexed(QStringLiteral("Interface"), 0), QStringLiteral("InterfaceFrame"), ifControl(0),
            ifControl(1), ifControl(2)},
           port);
    // clickKind ignores events while the two options are set here.
    settingOption_ = true;
    controls_.setChecked(kindOption(0), !port);
    controls_.setChecked(kindOption(1), port);
    settingOption_ = false;
    // Codes can be typed only for direct output to a printer of type "OTHER".
    show(controls_, {"Options", "OptionFrame"}, port && ListCodesEditable);
}

void ListPrinterForm::ShowListCodeFields(bool visible) {
    const State& p = state();
    show(controls_, {"Options", "OptionFrame"}, visible);
    show(controls_,
         {"InitText", "InitPanel", "InitValue", "BoldText", "BoldPanel", "BoldValue", "NormalText",
          "NormalPanel", "NormalValue"},
         visible);
    // Hidden fields keep their old text, and showing them again fills them from the state.
    if (!visible) return;
    // The state must hold the codes in the notation here, not as bytes; fill() and clickKind
    // convert them beforehand.
    controls_.set(QStringLiteral("InitValue"), ControlProp::Value, p.ListInitCode);
    controls_.set(QStringLiteral("BoldValue"), ControlProp::Value, p.BoldOnCode);
    controls_.set(QStringLiteral("NormalValue"), ControlProp::Value, p.BoldOffCode);
}

void ListPrinterForm::ShowListPageLayout() {
    // Shows the layout in force in the core state, so after a change of kind LoadListPageLayout
    // must run first.
    const core::State& c = core::state();
    controls_.set(QStringLiteral("LeftValue"), ControlProp::Value, QString::number(c.ListLeftMargin));
    controls_.set(QStringLiteral("WidthValue"), ControlProp::Value, QString::number(c.ListLineWidth));
    controls_.set(QStringLiteral("LengthValue"), ControlProp::Value, QString::number(c.ListPageLength));
}

void ListPrinterForm::FillListPrinterForm() {
    State& p = state();
    core::State& c = core::state();
    const int row = selectedRow();
    // Other types take their codes from the printer table, so just this one opens the fields.
    ListCodesEditable = !p.ListPrinterViaWindows && row >= 0 && row < int(p.PrinterTypeTable.size()) &&
                        p.PrinterTypeTable[size_t(row)].Code == QLatin1String("OTHER");
    c.ControlsUpdating = true;
    ShowListCodeFields(ListCodesEditable);
    // The layout is filled in once at the start, so picking another printer keeps margins that the
    // user has already typed.
    if (filling_) ShowListPageLayout();
    c.ControlsUpdating = false;
}

void ListPrinterForm::CheckMargins() {
    const double left = rt::Val(controls_.get(QStringLiteral("LeftValue"), ControlProp::Value).toString());
    const double width = rt::Val(controls_.get(QStringLiteral("WidthValue"), ControlProp::Value).toString());
    // A left margin beyond the width leaves no room for text: margin 90 with width 80 resets both
    // to 2 and 80. Equal values pass, and an empty field counts as 0.
    if (width < left) {
        controls_.set(QStringLiteral("LeftValue"), ControlProp::Value, QStringLiteral("2"));
        controls_.set(QStringLiteral("WidthValue"), ControlProp::Value, QStringLiteral("80"));
    }
}

// Fills the dialog after load(), from the record that ShowPrinterSetup has just read.
void ListPrinterForm::fill() {
    State& p = state();
    core::State& c = core::state();
    const core::WinParRecord& r = c.WinParRecord;
    FillPrinterList(controls_, false);
    filling_ = true;
    // The fields show the stored bytes in the notation; what is typed there is decoded at OK.
    p.ListInitCode = EncodeEscapes(rtrimmed(rt::getFixed(r.ListPrinterInitCodes)));
    // While the form is open, these state fields hold the notation instead of the bytes meant for
    // the printer.
    p.BoldOnCode = EncodeEscapes(rtrimmed(rt::getFixed(r.ListPrinterBoldCodes)));
    p.BoldOffCode = EncodeEscapes(rtrimmed(rt::getFixed(r.ListPrinterNormalCodes)));
    FillListPrinterForm();
    const int n = portIndex(p.ActivePrinterPort);
    filling_ = false;
    c.ControlsUpdating = false;
    for (int i = 0; i < 3; ++i) controls_.setChecked(ifControl(i), i == n);
}

void ListPrinterForm::activate() {
    // Starts at the first code field when codes can be typed and at the left margin otherwise,
    // where the code fields are hidden.
    focus = state().ListPrinterTypeCode == QLatin1String("OTHER") && !state().ListPrinterViaWindows
                ? QStringLiteral("InitValue")
                : QStringLiteral("LeftValue");
}

void ListPrinterForm::clickPrinter(int row) {
    if (core::state().ControlsUpdating) return;
    controls_.set(kList, ControlProp::Value, row);
    // Uses the row just set to decide whether the code fields are shown.
    FillListPrinterForm();
    // The type code or printer name itself follows at the store, which reads the selected row from
    // the form.
    state().ListPrinterIndex = state().SetupPrinterIndex = static_cast<int16_t>(row);
}

void ListPrinterForm::clickKind(bool windows) {
    if (settingOption_) return;
    State& p = state();
    // A click on the current kind changes nothing.
    if (windows == p.ListPrinterViaWindows) return;
    // As in the slip dialog, the old kind is stored before the switch, because the switch decides
    // which table and record fields apply.
    StorePrinterSettings(1, controls_);
    // The store leaves the codes as bytes; the fields show and take them in the notation.
    for (QString* code : {&p.ListInitCode, &p.BoldOnCode, &p.BoldOffCode}) *code = EncodeEscapes(*code);
    p.ListPrinterViaWindows = windows;
    // Refills the list for the new kind before the selected row is examined below.
    FillPrinterList(controls_, false);
    ListCodesEditable = false;
    FillListPrinterForm();
    kindState();
    // Each kind has its own margin, width and length, so the new kind's values are loaded and
    // shown in place of the old ones.
    LoadListPageLayout();
    ShowListPageLayout();
}

void ListPrinterForm::clickPort(int n) {
    for (int i = 0; i < 3; ++i) controls_.setChecked(ifControl(i), i == std::clamp(n, 0, 2));
}

void ListPrinterForm::fieldChanged(const QString& control, const QString& text) {
    State& p = state();
    controls_.set(control, ControlProp::Value, text);
    // The store reads margin, width and length from the form but none of the three code fields, so
    // their text has to go into the state as it is typed.
    if (control == QLatin1String("InitValue")) p.ListInitCode = text.trimmed();
    if (control == QLatin1String("BoldValue")) p.BoldOnCode = text.trimmed();
    if (control == QLatin1String("NormalValue")) p.BoldOffCode = text.trimmed();
}

void ListPrinterForm::fieldFocus(const QString& control) {
    const core::State& c = core::state();
    // Colours field and border together: "BoldValue" goes with "BoldPanel".
    const QString panel = QString(control).replace(QStringLiteral("Value"), QStringLiteral("Panel"));
    controls_.set(panel, ControlProp::BackColor, c.FocusBackColor);
    controls_.set(control, ControlProp::BackColor, c.FocusBackColor);
    controls_.set(control, ControlProp::ForeColor, c.FocusForeColor);
}

void ListPrinterForm::fieldLostFocus(const QString& control) {
    core::State& c = core::state();
    // Checked when either of the two fields is left, so both may be reset to their defaults here.
    if (control == QLatin1String("WidthValue") || control == QLatin1String("LeftValue")) CheckMargins();
    if ((control == QLatin1String("LeftValue") || control == QLatin1String("LengthValue")) &&
        c.ContinueFlag != -1) {
        // After a stop the flags are made ready for the next step, and the field keeps its focus
        // colours.
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        return;
    }
    const QString panel = QString(control).replace(QStringLiteral("Value"), QStringLiteral("Panel"));
    controls_.set(panel, ControlProp::BackColor, c.FieldBackColor);
    controls_.set(control, ControlProp::BackColor, c.FieldBackColor);
    controls_.set(control, ControlProp::ForeColor, c.InputTextColor);
}

QString ListPrinterForm::fieldKey(const QString& control, int16_t keyCode) {
    // For a type without editable codes the three code fields are hidden, so Down from
    // PrinterTypeOption(1) goes straight to LeftValue.
    static const QStringList order{"IfControl(0)",
                                   "IfControl(1)",
                                   "IfControl(2)",
                                   "PrinterTypeOption(0)",
                                   "PrinterTypeOption(1)",
                                   "InitValue",
                                   "BoldValue",
                                   "NormalValue",
                                   "LeftValue",
                                   "WidthValue",
                                   "LengthValue",
                                   "OkButton",
                                   "EscButton"};
    const QString to = moveFocus(controls_, order, control, keyCode, false);
    // An empty result leaves the focus where it is, as the key is typed.
    if (!to.isEmpty()) focus = to;
    return to;
}

void ListPrinterForm::ok() {
    core::State& c = core::state();
    // OK can come while the focus is still in a field, before fieldLostFocus has checked the
    // margins.
    CheckMargins();
    if (c.ContinueFlag == -1) {
        SavePrinterSettings(1, controls_);
    } else {
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
    }
    closed = accepted = true;
}

void ListPrinterForm::esc() {
    // 0 makes SavePrinterSettings skip the store, so clicks and typed codes are dropped when it
    // loads the file again.
    core::state().ContinueFlag = 0;
    SavePrinterSettings(1, controls_);
    closed = true;
    accepted = false;
}

// ---- ShowPrinterSetup ----------------------------------------------------------------------------

void ShowPrinterSetup(int16_t kind) {
    core::State& c = core::state();
    // 1. WINPAR.DAT read anew.
    core::CloseWinPar();
    // If the file cannot be read, no dialog opens, because the form would show values of unknown
    // origin.
    if (!core::OpenWinPar()) return;
    if (kind == 2) {
        SlipPrinterForm form;
        // load() creates the controls that fill() writes to, so this order is fixed.
        form.load();
        form.fill();
        // The file is not held open during the dialog; SavePrinterSettings opens it again when the
        // form closes.
        core::CloseWinPar();
        c.ControlsUpdating = false;
        showModal(form);
    } else {
        ListPrinterForm form;
        form.load();
        form.fill();
        core::CloseWinPar();
        // Must be off before the dialog shows, or clickPrinter would ignore the user's choices.
        c.ControlsUpdating = false;
        showModal(form);
    }
}

}  // namespace numaris::printing
