/*
 * Writes tickets as listing lines, shows result messages and passes button clicks of the number
 * grid to their handlers. OutputTicketBlock prints either one line of preferred numbers or one
 * line for each game, whose text formatRowText builds from the shared core and draws state. In
 * these tables the first index is the place within the row and the second is the game, both
 * counted from 1.
 */
#include "generation/standins.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <span>

#include "core/calendar.h"
#include "core/entry_field.h"
#include "core/game.h"
#include "core/messagebox.h"
#include "core/notice.h"
#include "core/prices.h"
#include "core/state.h"
#include "draws/evaluation_listings.h"
#include "draws/state.h"
#include "generation/number_grid.h"
#include "generation/number_grid_games.h"
#include "generation/number_grid_generate.h"
#include "generation/number_grid_store.h"
#include "generation/tip_check.h"
#include "platform/platform.h"
#include "runtime/code_page.h"
#include "runtime/format.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/option_tables.h"
#include "shell/output_device.h"
#include "shell/output_form.h"
#include "shell/output_levels.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "statistics/distribution.h"
#include "statistics/filter_backtest.h"
#include "statistics/filter_reports.h"
#include "statistics/filter_settings.h"
#include "statistics/store.h"
#include "statistics/tip_filters.h"
#include "statistics/win_expectation.h"
#include "systems/generate_dialog.h"
#include "systems/state.h"
#include "systems/system_file.h"
#include "tickets/number_files.h"
#include "tickets/service_state.h"
#include "tickets/state.h"

namespace numaris::generation {

namespace {

// The numbers of one game as the tip listing writes them: "#0" in two places, separated by ",";
// an empty place is three blanks.
QString formatRowText(int game) {
    // Traced for the places 3, 17 and an empty one: " 3", then ",17", then three blanks. The first
    // number has no separator, so it is two characters wide and later ones are three.
    const auto& c = core::state();
    const auto& d = draws::serviceState();
    const bool hitsOnly = shell::state().DrawEvaluationMode;
    const size_t g = size_t(game);
    QString text;
    QString separator;
    // In hit mode the cap keeps the index within the places RowHitNumbers has for a game, even if
    // more numbers are drawn.
    const int last = hitsOnly ? std::min<int>(c.DrawnNumberCount, draws::kMaxRowHitEntries) : c.NumbersPerTip;
    for (int i = 1; i <= last; ++i) {
        int v = 0;
        bool shown = false;
        if (hitsOnly) {
            v = d.RowHitNumbers[size_t(i)][g];
            // In pattern play an entry is a place in the ticket row, not the number itself: -3
            // leads to TicketRows[3][g], and if 17 stands there, 17 is printed. An entry beyond
            // the rows is left as it is.
            if (systems::state().PatternPlayFlag && v != 0 && size_t(std::abs(v)) < c.TicketRows.size())
                v = c.TicketRows[size_t(std::abs(v))][g];
            // The sign must go before printing and plays no part in the choice; 0 marks an empty
            // place.
            v = std::abs(v);
            shown = v != 0 && i <= d.RowHitCount[g];
            // One more blank comes before the last drawn number to set it apart from the others.
            if (shown && i == c.DrawnNumberCount) text += QStringLiteral(" ");
        } else if (size_t(i) < c.TicketRows.size()) {
            v = c.TicketRows[size_t(i)][g];
            shown = v != 0;
        }
        if (shown) {
            text += separator + rt::Format(double(v), QStringLiteral("#0")).rightJustified(2);
        } else {
            text += QStringLiteral(" ") + QStringLiteral("  ");
        }
        separator = QStringLiteral(",");
    }
    return text;
}

}  // namespace

void OutputTicketBlock(int16_t& lineCount) {
    shell::recordStandIn(QStringLiteral("OutputTicketBlock"), lineCount);
    const auto& c = core::state();
    shell::State& sh = shell::state();
    if (sh.PreferredNumbersMode) {
        // A number counts as preferred by its index: with entries at 3 and 17 the list is " 3" and
        // "17", joined by a blank. The size check covers calculated rows shorter than
        // HighestNumber.
        QStringList numbers;
        // The preferred-number computation hands its flag row over as game 1.
        for (int i = 1; i <= std::min<int>(49, c.HighestNumber); ++i)
            if (sh.PreferredCalcMode
                    ? static_cast<size_t>(i) < c.TicketRows.size() && c.TicketRows[size_t(i)][1] != 0
                    : c.NumberPool[static_cast<size_t>(i)] > 0)
                numbers << QStringLiteral("%1").arg(i, 2);
        // A line is printed even when no number is marked; it then holds just the four leading
        // blanks.
        shell::PrintLine(sh.OutputLine, 0, QStringLiteral("    ") + numbers.join(QLatin1Char(' ')));
        return;
    }
    // A negative count gives no lines at all, and a count that is too high is cut to
    // kMaxTicketRows, since game serves as an index in formatRowText.
    const int games = std::clamp<int>(c.GamesPerTicket, 0, draws::kMaxTicketRows);
    for (int game = 1; game <= games; ++game)
        shell::PrintLine(sh.OutputLine, 0,
                         QStringLiteral("Spiel ") +
                             rt::Format(double(game), QStringLiteral("#0")).rightJustified(2) +
                             QStringLiteral(": ") + formatRowText(game));
}

// The caller fills MessageLines 1 to lineCount beforehand; here they are only shown, under the
// command title. RedrawMode is cleared after the box has closed.
void ShowResultMessage(int16_t position, int16_t lineCount) {
    shell::recordStandIn(QStringLiteral("ShowResultMessage"), lineCount);
    core::ShowMessage(position, lineCount, shell::state().CommandTitle, -1, 1, -1);
    core::state().RedrawMode = false;
}

void GetExtraLines(int16_t& extraHead, int16_t& count) {
    shell::recordStandInStep(QStringLiteral("GetExtraLines"), count);
    // Set on each call, so the caller may pass an uninitialised variable.
    extraHead = 0;
}

}  // namespace numaris::generation

namespace numaris::generation {

// The order of the tests matters, because the same button name has another handler in the tip
// check. GenerateButton, for example, generates in the other modes but leads to
// TipCheckPeriodClick there, whereas DoubleButton is handled alike in every mode and so comes
// first.
void NumberGridButtonClick(NumberGridController& grid, const QString& name) {
    if (name == QLatin1String("DoubleButton")) {
        DoubleButtonClick(grid);
        return;
    }
    if (name == QLatin1String("GenerateButton") && grid.mode() != GridMode::TipCheck)
        return GenerateButtonClick(grid);
    if (grid.mode() == GridMode::TipCheck) {
        if (name == QLatin1String("ChangeButton")) return CheckTipClick(grid);
        if (name == QLatin1String("ListButton")) return PrintTipCheckClick(grid);
        if (name == QLatin1String("GenerateButton")) return TipCheckPeriodClick(grid);
        if (name == QLatin1String("DeleteButton")) return TipCheckDeleteClick(grid);
    }
    // The position of the name in kGridButtons, or -1 for a name that is not in the table.
    int16_t index = -1;
    for (size_t i = 0; i < kGridButtons.size(); ++i)
        if (name == QLatin1String(kGridButtons[i])) index = int16_t(i);
    shell::recordStandIn(QStringLiteral("NumberGridButtonClick"), index);
}

}  // namespace numaris::generation
