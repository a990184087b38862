#include "generation/number_grid_form_menu.h"

#include <QString>
#include <algorithm>
#include <vector>

#include "core/entry_field.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/menu_state.h"
#include "core/prices.h"
#include "core/slots.h"
#include "core/state.h"
#include "generation/number_grid.h"
#include "generation/number_grid_rows.h"
#include "generation/number_grid_store.h"
#include "generation/state.h"
#include "shell/game_choice.h"
#include "shell/output_levels.h"
#include "shell/state.h"
#include "systems/play_form.h"
#include "tickets/number_files.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"

namespace numaris::generation {

namespace {

// Pending events run while the grid's focus handlers stand still (DrawEvaluationMode); MyTimer
// puts the focus back afterwards.
void letEventsRun(NumberGridController& grid) {
    const bool drawEvaluation = core::state().DrawEvaluationMode;
    core::state().DrawEvaluationMode = true;
    grid.startMyTimer();
    shell::processPendingEvents();
    core::state().DrawEvaluationMode = drawEvaluation;
}

// The grid goes on with the game just chosen; true when it closed for its caller to load it anew.
bool switchGame(NumberGridController& grid, int16_t rowWidth) {
    auto& c = core::state();
    auto& t = tickets::state();
    const bool standard = grid.mode() == GridMode::StandardGames;
    systems::SetSpielformSystem();
    tickets::OpenTicketFiles(-1);
    core::SelectTypeLimits();
    tickets::CloseNumberFile(t.CurrentFileName, 0);
    core::UpdateCommandTitle(-1);
    if (standard && c.RowWidth != rowWidth) {
        // The grid's positions are laid out for the old row width.
        c.ListRequest = true;
        serviceState().DialogRestartRequest = true;
        CloseEditor(grid);
        return true;
    }
    // The numbers of the new game are edited from now on.
    t.CurrentFileName = tickets::numberFileBaseName(t.LocalScope ? -1 : 0);
    tickets::OpenNumberFile(-1);
    if (standard) {
        ClearDisplay(grid);
    } else {
        // A game without stored preferred numbers has every number preferred, as at the load.
        for (int n = 1; n <= 49; ++n) c.NumberPool[size_t(n)] = -1;
    }
    ReloadNumbers(grid, 1);
    QString caption = core::state().CommandTitle;
    required(printFormHooks().SetOutputCaption, "SetOutputCaption")(caption, 0);
    grid.controls().setCaption(QString(), caption);
    return false;
}

}  // namespace

void SpielFormMenu(NumberGridController& grid) {
    auto& c = core::state();
    auto& t = tickets::state();
    if (!ValidateRows(grid)) {
        core::input().SkipFocusAction = false;
        return;
    }
    if (c.ContinueFlag == 0) {
        EscButtonClick(grid);
        return;
    }
    const std::vector<int> hidden = shell::HideGameFormEntries(std::min<int16_t>(c.GameTypeLimit, 3));
    core::state().GameMenuPending = true;
    const int16_t type = c.GameType, form = c.GameForm, system = c.SystemIndex;
    grid.setFocusControl(grid.numberField(0).Name, 0);
    letEventsRun(grid);
    const int16_t rowWidth = c.RowWidth;
    const bool chosen = shell::ChooseGameFromFormPopup();
    shell::ShowGameFormEntries(hidden);
    if (chosen) {
        // A form taken without a type is its normal game, with the type's code and titles, or
        // the ticket's files keep the old type's names. The menu's normal game leaves the game
        // unselected until the main window is clicked; the grid edits it now and names it.
        if (core::state().GameMenuPending)
            core::SelectGameType(0, 0);
        else if (!c.GameSelected)
            core::SelectGameType(int16_t(c.GameType - 1), 0);
        core::state().GameMenuPending = false;
    }
    if (core::state().GameMenuPending) {
        core::state().GameMenuPending = false;
        c.GameType = type;
        c.GameForm = form;
        c.SystemIndex = system;
    } else {
        c.ReopenParFile = c.GameForm != form && t.ParFileOpen;
        c.ReopenTipFile = c.GameType != type && t.TipFileOpen;
        if ((c.GameForm != form || c.GameType != type) && switchGame(grid, rowWidth)) return;
    }
    letEventsRun(grid);
    if (grid.mode() == GridMode::PreferredNumbers)
        grid.focusByName(QStringLiteral("OkButton"));
    else
        FocusNextNumberField(grid);
}

}  // namespace numaris::generation
