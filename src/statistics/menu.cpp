/*
 * Runs one statistics command from the menu inside the shell's command frame. RunStatistikMenu
 * opens the frame, sets the complement flags and lets runCommand choose the worker by CommandId.
 * Several workers take their mode from shared flags in core state instead of parameters, so
 * runCommand sets these before the call and clears them after; the flags in MenuState mirror them
 * inverted. ContinueFlag is tested between steps, and zero skips the rest up to the closing steps.
 */
#include "statistics/menu.h"

#include "core/catalogue_draws.h"
#include "core/catalogue_statistics.h"
#include "core/messagebox.h"
#include "core/slots.h"
#include "core/state.h"
#include "draws/draw_comparison.h"
#include "draws/state.h"
#include "generation/number_grid_callers.h"
#include "shell/command_frame.h"
#include "shell/headline.h"
#include "shell/output_levels.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "statistics/combination_analysis.h"
#include "statistics/distribution_report.h"
#include "statistics/general_statistics.h"
#include "statistics/number_analysis.h"
#include "statistics/rebuild.h"
#include "statistics/store.h"
#include "tickets/tip_file.h"

namespace numaris::statistics {

MenuState& menuState() {
    static MenuState s;
    return s;
}

void resetMenuState() {
    menuState() = MenuState{};
}

QString GetWindowsDir(int16_t /*flag*/) {
    return QString();
}

void ShowMissingHistoryNotice(bool drawsMissing, bool payoutsMissing) {
    core::SetMissingHistoryMessage(drawsMissing, payoutsMissing);
    core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 2, -1);
}

namespace {

// Puts the five complements at rest before a command, so one left cleared by an earlier command
// does not last.
void setComplements() {
    MenuState& m = menuState();
    m.NoStatisticsDisplay = m.NoPartnerAnalysis = m.NoMultipleAnalysis = m.NoWinExpectation =
        m.NoPreferredCalc = true;
    core::state().ShowBasisLine = true;
}

// The outdated-statistics notice before 5010 and 5011; false when it ended the command.
bool passOutdatedNotice() {
    // Outdated figures do not block the command by themselves: after the hint it goes on unless
    // ContinueFlag has become 0.
    if (!serviceState().StatisticsOutdated) return true;
    draws::ShowWeekHint();
    return core::state().ContinueFlag != 0;
}

void runCommand() {
    auto& c = core::state();
    MenuState& m = menuState();
    switch (core::state().CommandId) {
        case 5001:
            // The flag and its complement change together and get fixed values afterwards, not the
            // ones from before the call.
            core::state().StatisticsDisplayMode = true;
            m.NoStatisticsDisplay = false;
            ShowDrawStatistics();
            core::state().StatisticsDisplayMode = false;
            m.NoStatisticsDisplay = true;
            break;
        case 5002:
            core::state().StatisticsEditMode = true;
            c.ShowBasisLine = false;
            UpdateStatistics();
            core::state().StatisticsEditMode = false;
            c.ShowBasisLine = true;
            break;
        case 5004:
        case 5005:
            if (!c.DrawHistoryAvailable) {
                ShowMissingHistoryNotice(true, false);
                break;
            }
            // Both commands share one worker, which learns from these flags what to count, so they
            // have to be set before RunNumberAnalysis copies them. For 5004 the partner flag is
            // true and the multiple flag false.
            core::state().PartnerAnalysisMode = core::state().CommandId == 5004;
            core::state().MultipleAnalysisMode = core::state().CommandId == 5005;
            m.NoPartnerAnalysis = !core::state().PartnerAnalysisMode;
            m.NoMultipleAnalysis = !core::state().MultipleAnalysisMode;
            RunNumberAnalysis(0);
            core::state().PartnerAnalysisMode = core::state().MultipleAnalysisMode = false;
            m.NoPartnerAnalysis = m.NoMultipleAnalysis = true;
            break;
        case 5007:
        case 5008:
            if (!c.DrawHistoryAvailable || !c.PayoutHistoryAvailable) {
                ShowMissingHistoryNotice(!c.DrawHistoryAvailable, true);
                break;
            }
            if (core::state().PreferredNumbersMode && !c.UsePreferredNumbers) {
                c.MessageLines[1] = QStringLiteral("Die ") +
                                    QString::fromUtf8("Berücksichtigung von Vorzugszahlen ist nicht") +
                                    QStringLiteral(" aktiviert.");
                c.MessageLines[2] = QStringLiteral("Bitte erst den entsprechenden ") +
                                    QStringLiteral("Systemparameter ") + QStringLiteral("setzen.");
                core::ShowMessage(-1, 2, QStringLiteral("FEHLER"), -1, 2, -1);
                break;
            }
            // Both commands use the same count over draws and payouts and part only in what
            // follows it: 5007 shows the expectation, 5008 offers the preferred numbers for
            // storing.
            core::state().WinExpectationMode = core::state().CommandId == 5007;
            core::state().PreferredCalcMode = core::state().PreferredNumbersMode =
                core::state().CommandId == 5008;
            m.NoWinExpectation = !core::state().WinExpectationMode;
            m.NoPreferredCalc = !core::state().PreferredCalcMode;
            RunNumberAnalysis(-1);
            core::state().WinExpectationMode = core::state().PreferredCalcMode =
                core::state().PreferredNumbersMode = false;
            m.NoWinExpectation = m.NoPreferredCalc = true;
            break;
        case 5010: {
            if (!c.DrawHistoryAvailable) {
                ShowMissingHistoryNotice(true, false);
                break;
            }
            if (!passOutdatedNotice()) break;
            // The grid shares these game settings, so both counts are kept here and put back in
            // case it changed them.
            const int16_t numbers = c.NumbersPerGame, drawn = c.DrawnNumberCount;
            generation::LoadNumberGridForm();
            c.NumbersPerGame = numbers;
            c.DrawnNumberCount = drawn;
            break;
        }
        case 5011:
            if (!c.DrawHistoryAvailable) {
                ShowMissingHistoryNotice(true, false);
                break;
            }
            if (!passOutdatedNotice()) break;
            tickets::OpenTicketFiles(-1);
            RunCombinationAnalysis();
            break;
        case 5013:
            if (!c.DrawHistoryAvailable) {
                ShowMissingHistoryNotice(true, false);
            } else if (serviceState().StatisticsOutdated) {
                // Unlike 5010 and 5011, this command ends after the hint whatever ContinueFlag
                // says.
                draws::ShowWeekHint();
            } else {
                RunDistributionAnalysis();
            }
            break;
        default:
            break;
    }
}

}  // namespace

void RunStatistikMenu(int16_t index, int16_t prepare) {
    auto& c = core::state();
    core::state().CommandGroup = 5000;
    // An id of 0 matches no case in runCommand, so nothing runs unless a command id is set after
    // this.
    core::state().CommandId = 0;
    shell::HideXplain();
    shell::BeginMenuCommand(QStringLiteral("StatistikSub"), index);
    if (c.ContinueFlag) {
        core::state().QuickSelectShowsSystems = core::state().TipCheckMode;
        core::state().StatisticsGroup = !core::state().TipCheckMode;
        if (prepare) shell::PrepareEvaluation();
        // PrepareEvaluation can end the command, so the flag is tested a second time.
        if (c.ContinueFlag) {
            setComplements();
            runCommand();
        }
    }
    // These steps run for a cancelled command too, so the head and the output window are put in
    // order whichever way it ended.
    core::state().TicketHeadVisible = true;
    shell::CloseOutputWindow(0);
    shell::MeasureHeadLine();
}

}  // namespace numaris::statistics
