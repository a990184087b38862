#include "printing/standins.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/calendar.h"
#include "core/notice.h"
#include "core/prices.h"
#include "core/slots.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/standins.h"
#include "platform/platform.h"
#include "printing/printer_settings.h"
#include "printing/slip_geometry.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/output_device.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "statistics/preferred_ranks.h"
#include "systems/performance_table.h"

namespace numaris::printing {

void DoPrintMenu(int16_t index) {
    shell::state().CommandGroup = 3000;
    shell::BeginMenuCommand(QStringLiteral("DruckenSub"), index);
    shell::recordStandIn(QStringLiteral("DoPrintMenu"), index);
    // Not built yet: the person learns so instead of a command that silently does nothing.
    if (core::state().ContinueFlag == -1) core::ShowNotAvailable(shell::state().CommandTitle);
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
    // Not built yet: the person learns so instead of a command that silently does nothing.
    if (core::state().ContinueFlag == -1) core::ShowNotAvailable(shell::state().CommandTitle);
}

void installSlots() {
    core::countryServices().LoadPrinterSettings = [] {
        LoadPrinterSettings();
        // The upside-down print is a Windows slip printer's option only.
        if (!state().SlipPrinterViaWindows) state().SlipUpsideDownOn = false;
    };
    core::countryServices().SetDefaultSlipOffsets = [] { SetDefaultSlipOffsets(); };
    generation::printFormHooks().LoadSpiel77Print = [] { LoadSpiel77Print(); };
    generation::printFormHooks().LetterStyle = [] {
        const State& p = state();
        generation::LetterPrintStyle style;
        style.CondensedPitchCode = p.CondensedPitchCode;
        style.NormalPitchCode = p.NormalPitchCode;
        style.BoldOnCode = p.BoldOnCode;
        style.BoldOffCode = p.BoldOffCode;
        style.ListFontName = p.ListFontName;
        style.ListFontSize = p.ListFontSize;
        style.ListSmallFontSize = p.ListSmallFontSize;
        return style;
    };
}

void LoadSpiel77Print() {
    shell::recordStandIn(QStringLiteral("Spiel77Print"));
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

void ShowTipsGraphic(int16_t flag) {
    shell::recordStandIn(QStringLiteral("ShowTipsGraphic"), flag);
    core::State& c = core::state();
    shell::State& s = shell::state();
    const int h = std::clamp<int>(c.HighestNumber, 1, 49);
    CalcGridRows(0);
    const int cols = std::max<int>(1, gridLayout().GridColumns);
    for (int first = 1; first <= h && c.ContinueFlag == -1; first += cols) {
        QString line;
        for (int i = first; i < first + cols && i <= h; ++i) {
            const int16_t v = c.CurrentRow[static_cast<size_t>(i)];
            line += (v == 0 ? QStringLiteral("---") : QString::number(v)).rightJustified(6);
        }
        shell::PrintLine(s.OutputLine, s.OutputColumnX, line);
        s.CurrentLine = s.OutputLine;
    }
}

void SetGridColumns() {
    GridLayout& g = gridLayout();
    const core::State& c = core::state();
    g.GridColumns = c.PolandActive ? 9 : c.Lotto45Country ? 6 : 7;
    const int highest = std::max<int>(1, c.HighestNumber);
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

void GetTipsPerLine(int16_t& count) {
    shell::recordStandIn(QStringLiteral("GetTipsPerLine"));
    count = shell::state().WideLayout ? 3 : 2;
    if (core::state().GluecksspiraleGame) count = static_cast<int16_t>(count + 2);
}

void CountTipOutputLines(int16_t& headerFlag, int16_t& twoPerLine) {
    shell::recordStandIn(QStringLiteral("CountTipOutputLines"), headerFlag);
    State& p = state();
    const auto& c = core::state();
    const auto& d = draws::serviceState();
    p.TipOutputLines = static_cast<int16_t>(std::max<int>(c.GamesPerTicket, 0) + 1);
    int16_t perLine = 2;
    GetTipsPerLine(perLine);
    int won = 0;
    for (int cls = c.MinWinningHits; cls <= c.WinClassCount - 1; ++cls)
        if (cls >= 0 && size_t(cls) < d.WinClassCounts.size() && d.WinClassCounts[size_t(cls)] != 0) ++won;
    p.WinSummaryLines = 1;
    if (shell::state().TicketAboveThreshold)
        p.WinSummaryLines = static_cast<int16_t>(2 + (won + perLine - 1) / std::max<int16_t>(perLine, 1));
    twoPerLine = 0;
}

void FormatTipHeader(QString& text, int16_t drawNo) {
    shell::recordStandIn(QStringLiteral("FormatTipHeader"), drawNo);
    auto& c = core::state();
    const shell::State& sh = shell::state();
    core::ConvertDrawDate(0);
    text = rt::Format(c.CurrentWeekDigits, QStringLiteral("@@")) + QStringLiteral("/") + c.CurrentYearDigits +
           QStringLiteral(": ") + c.WorkText;
    if (drawNo >= 3) {
        state().TipHeaderText = text;
        return;
    }
    QString letter;
    if (c.DoubleDrawGame && (drawNo == 1 || drawNo == 2))
        letter = QStringLiteral(" (") + QChar(drawNo == 1 ? u'A' : u'B') + QStringLiteral(")");
    state().TipHeaderText = text + letter;
    text = state().TipHeaderText;
    if (!sh.DrawCompareMode) return;
    QString numbers;
    for (int i = 1; i <= c.NumbersPerGame && size_t(i) < c.CurrentRow.size(); ++i) {
        if (i > 1) numbers += QStringLiteral(",");
        numbers += rt::Format(double(c.CurrentRow[size_t(i)]), QStringLiteral("#0")).rightJustified(2);
    }
    text += QStringLiteral(": ") + QStringLiteral(" Zahlen: ") + numbers;
    if (c.DrawnNumberCount > c.NumbersPerGame && size_t(c.DrawnNumberCount) < c.CurrentRow.size())
        text += QStringLiteral("  Zus.: ") +
                rt::Format(double(c.CurrentRow[size_t(c.DrawnNumberCount)]), QStringLiteral("#0"))
                    .rightJustified(2);
}

namespace {

// One plain line of the performance table: the class columns (ranges in compact form), the share
// and the frequency; the head before the first line of a table.
void printPerformanceLine() {
    shell::State& sh = shell::state();
    const auto& c = core::state();
    const auto& d = draws::serviceState();
    const auto& ps = systems::performanceState();
    if (ps.FirstLine) {
        QString head = QStringLiteral("Gruppe ") + QString::number(c.GamesPerTicket) +
                       (ps.Zusatz ? QStringLiteral(" (mit Zusatzzahl)") : QString());
        shell::PrintLine(sh.OutputLine, 0, head);
    }
    QString line;
    for (const auto& range : ps.MinMax)
        line += QStringLiteral("|") +
                (sh.CompactTable ? systems::CompactColumnText(range) : QString::number(range.second))
                    .rightJustified(5);
    line += QStringLiteral("|") +
            rt::Format(d.TicketLotteryNumber, QStringLiteral("##0.00000")).rightJustified(9) +
            QStringLiteral("|") + QString::number(ps.Frequency).rightJustified(9) + QStringLiteral("|");
    shell::PrintLine(sh.OutputLine, 0, line);
}

}  // namespace

void PrintWinClassTable() {
    shell::recordStandIn(QStringLiteral("PrintWinClassTable"));
    if (systems::performanceState().Active) return printPerformanceLine();
    shell::State& sh = shell::state();
    const auto& c = core::state();
    const auto& d = draws::serviceState();
    // The ticket text the comparison set for the line stands first.
    QString line = d.ListTicketText.isEmpty() ? QString() : d.ListTicketText.leftJustified(8);
    for (int cls = c.WinClassCount - 1; cls >= c.MinWinningHits; --cls) {
        if (cls < 0 || size_t(cls) >= d.WinClassCounts.size()) continue;
        line += QStringLiteral("|") +
                rt::Format(double(d.WinClassCounts[size_t(cls)]), QStringLiteral("##0")).rightJustified(4);
    }
    line += QStringLiteral("|") +
            rt::Format(d.TicketLottoWin, QStringLiteral("#,##0.00")).rightJustified(12) +
            QStringLiteral("|") +
            rt::Format(d.TicketMainGameStake, QStringLiteral("#,##0.00")).rightJustified(10) +
            QStringLiteral("|");
    shell::PrintLine(sh.OutputLine, 0, line);
}

void MakeSlipCostText(int16_t flag) {
    shell::recordStandIn(QStringLiteral("MakeSlipCostText"), flag);
    QString& text = state().SlipCostText;
    text.clear();
    const int16_t weeks = generation::serviceState().RunLengthWeeks;
    if (flag == 0 || weeks <= 0) return;
    core::SetExtraGameStakes();
    QString second;
    generation::OutputTicketCost(weeks, text, second, 0);
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == QLatin1Char(' ')) ++blanks;
    text.remove(0, blanks);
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
        text +=
            QStringLiteral(" (") + QStringLiteral("x") + QString::number(sh.StakeFactor) + QLatin1Char(')');
}

void NextOutputBlock(int16_t kind, int16_t flag) {
    shell::recordStandInStep(QStringLiteral("NextOutputBlock"), kind);
    (void)flag;
}

void SetOutputCaption(QString& caption, int16_t withOldCaption) {
    shell::recordStandIn(QStringLiteral("SetOutputCaption"), withOldCaption);
    const shell::State& sh = shell::state();
    caption = sh.CommandTitle;
    if (sh.DrawEvaluationMode)
        caption += QStringLiteral(" (") + QStringLiteral("Woche ") + core::state().CurrentWeekText +
                   QStringLiteral(")");
}

void StoreExtraGameChoices() {
    shell::recordStandIn(QStringLiteral("StoreExtraGameChoices"));
    const auto& c = core::state();
    auto& week = generation::serviceState().CurrentTicketWeek;
    week.Factor1 = c.ExtraLottery1Played ? 1.0f : 0.0f;
    week.Factor2 = c.ExtraLottery2Played ? 1.0f : 0.0f;
    week.FactorsMarker = 12345;
}

double WinExpectationValue(const int16_t* row, int size) {
    const auto& c = core::state();
    const auto& a = statistics::analysisState();
    const std::span<const int16_t> r(row, size_t(std::max(size, 0)));
    const bool withZ =
        c.DrawnNumberCount >= 1 && c.DrawnNumberCount < size && r[size_t(c.DrawnNumberCount)] != 0;
    const int16_t count = withZ ? c.DrawnNumberCount : c.NumbersPerGame;
    const double least = withZ ? a.MinRankSumZz : a.MinRankSum;
    const double greatest = withZ ? a.MaxRankSumZz : a.MaxRankSum;
    int16_t sum = 0;
    statistics::SumPreferredRanks(r, sum, count);
    // Without a spread of sums (no order computed) there is nothing to rate.
    if (greatest <= least) return 0.01;
    // A number missing from the order adds -1 to the sum; the value still stays a share.
    return std::clamp(1.0 - (double(sum) - least) / (greatest - least), 0.01, 1.0);
}

void FormatWinExpectation(QString& text, int16_t shortFlag) {
    shell::recordStandInStep(QStringLiteral("FormatWinExpectation"), shortFlag);
    const auto& c = core::state();
    const shell::State& sh = shell::state();
    auto percent = [](double v) { return rt::Format(v * 100, QStringLiteral("##.0")) + QStringLiteral("%"); };
    QString aLabel, bPart;
    if (c.DoubleDrawGame && sh.HistoryListMode) {
        const auto& w = draws::serviceState().CurrentDrawWeek;
        std::array<int16_t, 8> b{};
        for (int i = 1; i <= 7; ++i) b[size_t(i)] = w.DrawB[i - 1];
        bPart = QStringLiteral(", ") + QStringLiteral("B:") +
                percent(WinExpectationValue(b.data(), int(b.size())));
        aLabel = QStringLiteral("A:");
    }
    const double value = WinExpectationValue(c.CurrentRow.data(), int(c.CurrentRow.size()));
    QString label = QStringLiteral("Gewinnerwartung");
    if (!sh.HtmlExportCommand) {
        if (sh.WideLayout) {
            label = QStringLiteral("Erw.");
        } else if ((sh.DrawListMode && sh.NewRulesEra && c.GermanStateActive) ||
                   ((sh.DrawEvaluationMode || sh.FilterTestMode) && (c.DoubleDrawGame || sh.PrinterOutput))) {
            label =
                c.DoubleDrawGame || shortFlag != 0 ? QStringLiteral("Erw.") : QStringLiteral("Gewinnerw.");
        }
    }
    text = QStringLiteral(" (") + label + QStringLiteral(": ") + aLabel + percent(value) + bPart +
           QStringLiteral(")");
}

}  // namespace numaris::printing
