#include "printing/standins.h"

#include <algorithm>

#include "core/state.h"
#include "platform/platform.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::printing {

void FormatTipHeader(QString& text, int16_t drawNumber) {
    shell::recordStandIn(QStringLiteral("FormatTipHeader"), drawNumber);
    text = core::state().CurrentWeekText;
}

void DoPrintMenu(int16_t index) {
    shell::state().CommandGroup = 3000;
    shell::BeginMenuCommand(QStringLiteral("DruckenSub"), index);
    shell::recordStandIn(QStringLiteral("DoPrintMenu"), index);
    shell::EndMenuCommand();
}

void ShowPrinterSetup(int16_t index) {
    shell::recordStandIn(QStringLiteral("ShowPrinterSetup"), index);
}

namespace {
// The index of a stored Windows printer name; the PDF printer (always last) when it is not there.
int16_t printerIndex(const QStringList& names, const QString& stored) {
    const qsizetype i = stored.isEmpty() ? -1 : names.indexOf(stored);
    if (i >= 0 && i < 32767) return static_cast<int16_t>(i);
    return static_cast<int16_t>(std::max<qsizetype>(names.size() - 1, 0));
}
}  // namespace

void LoadPrinterSettings() {
    shell::recordStandIn(QStringLiteral("LoadPrinterSettings"));
    State& p = state();
    const auto& r = core::state().WinParRecord;
    QStringList names;
    if (platform::installed() && platform::get().printers) names = platform::get().printers->names();
    if (names.isEmpty()) names << QStringLiteral("PDF-Datei");

    p.ListPrinterViaWindows = r.ListPrinterWindows == -1;
    p.SlipPrinterViaWindows = r.SlipPrinterWindows == -1;
    p.ListPrinterIndex = printerIndex(names, rt::getTrimmedText(r.ListPrinterWindowsName, 40));
    p.SlipPrinterIndex = printerIndex(names, rt::getTrimmedText(r.SlipPrinterWindowsName, 40));
    const QString listPort = rt::getTrimmedText(r.ListPrinterPort, 6);
    p.ListPrinterDisplayName =
        p.ListPrinterViaWindows ? names.at(p.ListPrinterIndex) : rt::getTrimmedText(r.ListPrinterType, 6);
    p.SlipPrinterDisplayName =
        p.SlipPrinterViaWindows ? names.at(p.SlipPrinterIndex) : rt::getTrimmedText(r.SlipPrinterType, 6);
    p.ActivePrinterPort = listPort;

    p.SlipLandscapeOn = r.SlipLandscape == -1;
    p.SlipBoldOn = r.SlipBoldOption == -1;
    p.SlipDoubleFeedOn = r.SlipDoubleFeed == -1;
    p.SlipSmallFontOn = r.SlipSmallFont == -1;
    p.SlipUpsideDownOn = r.SlipUpsideDown == -1;

    p.BoldOnCode.clear();
    p.BoldOffCode.clear();
    p.BoldOnCodeLength = 0;
    p.ListInitCode.clear();
    p.SlipInitCode.clear();
    p.SlipBoldCode.clear();
    p.SlipLqCode.clear();
    p.CondensedPitchCode.clear();
    p.NormalPitchCode.clear();
    p.ListPrinterTypeCode = rt::getTrimmedText(r.ListPrinterType, 6);
}

GridLayout& gridLayout() {
    static GridLayout g;
    return g;
}

void CalcGridRows(int16_t /*flags*/) {
    GridLayout& g = gridLayout();
    const int highest = std::max<int>(1, core::state().HighestNumber);
    g.GridColumns = highest == 49 || highest == 45 || highest == 42 ? 7 : std::min(10, highest);
    g.GridRows = static_cast<int16_t>((highest + g.GridColumns - 1) / g.GridColumns);
}

void BlinkHitMarks() {
    shell::recordStandIn(QStringLiteral("BlinkHitMarks"));
}

void HitTestGrid(double x, double y, int16_t box, int16_t& state) {
    shell::recordStandIn(QStringLiteral("HitTestGrid"), box);
    (void)x;
    (void)y;
    (void)state;
}

}  // namespace numaris::printing
