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
#include "printing/tip_formats.h"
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

void DoPrintMenu(int16_t index) {
    shell::state().CommandGroup = 3000;
    shell::BeginMenuCommand(QStringLiteral("DruckenSub"), index);
    shell::recordStandIn(QStringLiteral("DoPrintMenu"), index);
    // Not built yet: the person learns so instead of a command that silently does nothing.
    if (core::state().ContinueFlag == -1) core::ShowNotAvailable(shell::state().CommandTitle);
    shell::EndMenuCommand();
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
    core::packedHooks().FormatTipRowText = [](int16_t game, int16_t count) {
        return BadRowText(game, count);
    };
}

void LoadSpiel77Print() {
    shell::recordStandIn(QStringLiteral("Spiel77Print"));
}

void NextOutputBlock(int16_t kind, int16_t flag) {
    shell::recordStandInStep(QStringLiteral("NextOutputBlock"), kind);
    (void)flag;
}

void PrintSlipConfirmed(int16_t extraPlayed, int16_t& printed, int16_t& firstCall, int16_t& firstOfRun) {
    (void)extraPlayed;
    shell::recordStandIn(QStringLiteral("PrintSlipConfirmed"),
                         static_cast<int16_t>(shell::state().PrintTicketIndex));
    printed = 0;
    firstCall = 0;
    firstOfRun = 0;
}

void PrintSlipEntry(int16_t askExtraLotteries, const QString& title) {
    (void)title;
    shell::recordStandIn(QStringLiteral("PrintSlipEntry"), askExtraLotteries);
}

void ExportSlipsToDisk(int16_t firstCall) {
    shell::recordStandIn(QStringLiteral("ExportSlipsToDisk"), firstCall);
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

void StoreExtraGameChoices() {
    shell::recordStandIn(QStringLiteral("StoreExtraGameChoices"));
    const auto& c = core::state();
    auto& week = generation::serviceState().CurrentTicketWeek;
    week.Factor1 = c.ExtraLottery1Played ? 1.0f : 0.0f;
    week.Factor2 = c.ExtraLottery2Played ? 1.0f : 0.0f;
    week.FactorsMarker = 12345;
}

}  // namespace numaris::printing
