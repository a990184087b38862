#include "printing/standins.h"

#include <algorithm>

#include "core/state.h"
#include "platform/platform.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "runtime/format.h"
#include "shell/command_frame.h"
#include "shell/output_device.h"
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

void ShowGluecksspiraleResult(int16_t mode, int16_t flag) {
    shell::recordStandIn(QStringLiteral("ShowGluecksspiraleResult"), mode);
    (void)flag;
    shell::State& s = shell::state();
    const int k = core::state().GameFormNumbers;
    const int width = std::max<int>(s.RowCountWidth, 2);
    auto row = [&](const QString& label, rt::Currency n) {
        const QString number = rt::Format(n, QStringLiteral("#,##0"));
        shell::PrintLine(s.OutputLine, 0, label.leftJustified(20) + number.rightJustified(width));
    };
    const size_t m = s.TipsPerClass.size();
    for (size_t i = 1; i < m && core::state().ContinueFlag == -1; ++i) {
        int hits = 0;
        QString label;
        if (s.ZusatzzahlClasses) {
            hits = k - int((i - 1) / 2);
            label = QString::number(hits) + QStringLiteral(" Treffer") +
                    ((i % 2) == 1 ? QStringLiteral(" + ZZ") : QString());
        } else {
            hits = k + 1 - int(i);
            label = QString::number(hits) + QStringLiteral(" Treffer");
        }
        row(label, s.TipsPerClass[i]);
    }
    if (core::state().ContinueFlag == -1) row(QStringLiteral("Kein Treffer"), s.NoWinCombinations);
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

void BlinkHitMarks() {
    shell::recordStandIn(QStringLiteral("BlinkHitMarks"));
}

void HitTestGrid(double x, double y, int16_t box, int16_t& state) {
    shell::recordStandIn(QStringLiteral("HitTestGrid"), box);
    (void)x;
    (void)y;
    (void)state;
}

void CountTipOutputLines(int16_t& lines, int16_t& pages) {
    shell::recordStandIn(QStringLiteral("CountTipOutputLines"));
    lines = std::max<int16_t>(core::state().GamesPerTicket, 1);
    pages = 1;
}

QString SlipCounterText() {
    shell::recordStandIn(QStringLiteral("SlipCounterText"));
    return QString();
}

void SetProgressMask() {
    shell::recordStandIn(QStringLiteral("SetProgressMask"));
    auto& s = shell::state();
    s.ProgressTotalText = rt::Format(double(s.PrintTicketCount), QStringLiteral("#,##0"));
    s.ProgressFormat = QString(s.ProgressTotalText.size(), QChar(u'@'));
}

void FormatQuota(rt::Currency amount, QString& text, QString& numberText, int32_t divisor, int16_t mode,
                 bool withFactor) {
    shell::recordStandIn(QStringLiteral("FormatQuota"), mode);
    const core::State& c = core::state();
    const shell::State& sh = shell::state();
    const rt::Currency value = divisor > 1 ? amount / divisor : amount;
    numberText = rt::Format(value, QStringLiteral("#,##0.000"));
    if (!sh.KeepThirdDecimal && numberText.endsWith(QLatin1Char('0'))) numberText.chop(1);
    text = numberText + QLatin1Char(' ') + c.CurrencyName;
    if (withFactor && sh.StakeFactor > 1)
        text += QStringLiteral(" (") + QStringLiteral("x") + QString::number(sh.StakeFactor) + QLatin1Char(')');
}

}  // namespace numaris::printing
