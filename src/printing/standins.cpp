/*
 * Hooks the printing functions into the slots of the core and the tip generation, and writes the
 * win-class table as plain text lines. installSlots has to run before other code goes through
 * those slots. PrintWinClassTable chooses between pending heads, a performance line and a ticket
 * line by flags in the shared state, and hands the finished text to shell::PrintLine. Some
 * commands here do no more than record their call.
 */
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
#include "printing/slip_confirm.h"
#include "printing/slip_geometry.h"
#include "printing/slip_services.h"
#include "printing/state.h"
#include "printing/tip_formats.h"
#include "printing/tip_grids.h"
#include "printing/tip_listing.h"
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
#include "systems/state.h"

namespace numaris::printing {

void ShowPrinterSetup(int16_t index) {
    shell::recordStandIn(QStringLiteral("ShowPrinterSetup"), index);
    // Not built yet: the person learns so instead of a command that silently does nothing.
    if (core::state().ContinueFlag == -1) core::ShowNotAvailable(shell::state().CommandTitle);
}

// The lambdas capture nothing and look up the state when they are called, so printer settings
// loaded after the installation still take effect.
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
    generation::printFormHooks().FormatQuota = [](rt::Currency amount, QString& text, QString& numberText,
                                                  int32_t divisor, int16_t kind, bool withFactor) {
        FormatQuota(amount, text, numberText, divisor, kind, withFactor);
    };
    generation::printFormHooks().ShowTipsNumeric = [](bool withHits, bool filledOnly) {
        ShowTipsNumeric(withHits, filledOnly);
    };
    generation::printFormHooks().ShowTipsGraphic = [](int16_t withHits) { ShowTipsGraphic(withHits); };
    generation::printFormHooks().SlipCostText = [] {
        // The -1 just has to be nonzero. The returned text is empty when RunLengthWeeks is 0 or
        // less.
        MakeSlipCostText(-1);
        return state().SlipCostText;
    };
    generation::printFormHooks().CountTipOutputLines = [](int16_t& headerFlag, int16_t& twoPerLine) {
        CountTipOutputLines(headerFlag, twoPerLine);
    };
    generation::printFormHooks().PrintSlipConfirmed = [](int16_t extraPlayed, int16_t& printed,
                                                         int16_t& firstCall, int16_t& firstOfRun) {
        PrintSlipConfirmed(extraPlayed, printed, firstCall, firstOfRun);
    };
    // BadRowText reads the row from TicketRows even while a draw evaluation is running, because it
    // switches that mode off for the call.
    core::packedHooks().FormatTipRowText = [](int16_t game, int16_t count) {
        return BadRowText(game, count);
    };
}

void ExportSlipsToDisk(int16_t firstCall) {
    shell::recordStandIn(QStringLiteral("ExportSlipsToDisk"), firstCall);
}

namespace {

// One plain line of the performance table: the class columns (ranges in compact form), the share
// and the frequency; the head before the first line of a table.
void printPerformanceLine() {
    shell::State& sh = shell::state();
    const auto& c = core::state();
    const auto& d = draws::serviceState();
    const auto& ps = systems::performanceState();
    // FirstLine is read here and not cleared; the head goes out as a line of its own before the
    // row.
    if (ps.FirstLine) {
        QString head = QStringLiteral("Gruppe ") + QString::number(c.GamesPerTicket) +
                       (ps.Zusatz ? QStringLiteral(" (mit Zusatzzahl)") : QString());
        shell::PrintLine(sh.OutputLine, 0, head);
    }
    QString line;
    // Each class takes a bar and five places, so a range.second of 12 prints as "|   12" without
    // the compact form. Longer text widens the column, as rightJustified does not cut.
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

namespace {

QString centred(const QString& text, int width) {
    // An odd blank goes to the right: 12 characters in a width of 15 get one blank in front and
    // two behind. Text longer than the width comes back whole.
    const int fill = std::max<int>(width - int(text.size()), 0);
    return QString(fill / 2, u' ') + text + QString(fill - fill / 2, u' ');
}

// The heads over the rows of the numeric listing.
void printTableHeads() {
    shell::State& sh = shell::state();
    const auto& c = core::state();
    ListingState& l = state().Listing;
    // Cleared at once, so the next call of PrintWinClassTable goes on to a row instead of
    // repeating the heads.
    l.TableHeadPending = false;
    const bool charPrinter = sh.PrinterOutput && sh.TextDeviceOutput;
    const QString sep = charPrinter ? QString(QChar(0xB3)) : QStringLiteral(" ");
    const bool stat = sh.StatisticsCommand;
    l.StatisticsShares = stat && !sh.ListOutputMode;
    // RowCountWidth is raised to at least 16, enough for the 15 characters of " Anzahl Reihen "; a
    // larger value stays.
    if (l.StatisticsShares) sh.RowCountWidth = std::max<int16_t>({sh.RowCountWidth, 15, 16});
    // The clamps keep the head loop bounded and turn a negative difference into no columns. A
    // WinClassCount of 7 with MinWinningHits 3 gives four heads, as many as the ticket line's loop
    // over classes 6 to 3.
    const int columns = stat ? std::clamp<int>(systems::state().SystemTableClassCount, 0, 10)
                             : std::clamp<int>(c.WinClassCount - c.MinWinningHits, 0, 12);
    // The statistics text is 17 characters long, which is the TableStartColumn that
    // SetTableModeFlags sets for the statistics.
    QString head = stat ? QStringLiteral("Anzahl Richtige: ").rightJustified(sh.TableStartColumn)
                        : QString(std::max<int>(sh.TableStartColumn, 0), u' ');
    head += charPrinter ? QStringLiteral(" ") + sep : stat ? QStringLiteral("  ") : QStringLiteral(" ");
    // "Kl.1" fills four places and the separator adds one, the same width as a cell from
    // PlainCountCell.
    for (int k = 1; k <= columns; ++k)
        head += (QStringLiteral("Kl.") + QString::number(k)).rightJustified(4) + sep;
    if (l.StatisticsShares)
        head += centred(QStringLiteral(" Anzahl Reihen "), sh.RowCountWidth) + sep +
                centred(QStringLiteral(" Anteil (%) "), 12);
    shell::PrintLine(sh.OutputLine, 0, head);
}

}  // namespace

QString PlainCountCell(int32_t count, int16_t /*column*/, bool charPrinter) {
    QString text = count == 0 ? QString() : rt::Format(double(count), QStringLiteral("#,##0"));
    // A cell stays five characters wide with its separator. Zero prints as blanks, 999 as it is,
    // and 1234 as "****", because its grouped text needs five places.
    if (text.size() > 4) text = QStringLiteral("****");
    return text.rightJustified(4) + (charPrinter ? QString(QChar(0xB3)) : QStringLiteral(" "));
}

void PrintWinClassTable() {
    shell::recordStandIn(QStringLiteral("PrintWinClassTable"));
    // Pending heads take precedence over both row forms, and the call that prints them prints no
    // row.
    if (state().Listing.TableHeadPending) return printTableHeads();
    if (systems::performanceState().Active) return printPerformanceLine();
    shell::State& sh = shell::state();
    const auto& c = core::state();
    const auto& d = draws::serviceState();
    // The ticket text the comparison set for the line stands first.
    QString line = d.ListTicketText.isEmpty() ? QString() : d.ListTicketText.leftJustified(8);
    // Runs from the highest class index down to MinWinningHits. An index outside WinClassCounts is
    // passed over and leaves no column, not an empty one.
    for (int cls = c.WinClassCount - 1; cls >= c.MinWinningHits; --cls) {
        if (cls < 0 || size_t(cls) >= d.WinClassCounts.size()) continue;
        line += QStringLiteral("|") +
                rt::Format(double(d.WinClassCounts[size_t(cls)]), QStringLiteral("##0")).rightJustified(4);
    }
    // Win and stake get at least 12 and 10 places; larger amounts push the line out rather than
    // lose digits.
    line += QStringLiteral("|") +
            rt::Format(d.TicketLottoWin, QStringLiteral("#,##0.00")).rightJustified(12) +
            QStringLiteral("|") +
            rt::Format(d.TicketMainGameStake, QStringLiteral("#,##0.00")).rightJustified(10) +
            QStringLiteral("|");
    shell::PrintLine(sh.OutputLine, 0, line);
}

}  // namespace numaris::printing
