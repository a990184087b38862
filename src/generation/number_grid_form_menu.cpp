#include "generation/number_grid_form_menu.h"

#include <QString>
#include <algorithm>
#include <vector>

#include "core/entry_field.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/prices.h"
#include "core/slots.h"
#include "core/state.h"
#include "generation/number_grid.h"
#include "generation/number_grid_rows.h"
#include "generation/number_grid_store.h"
#include "generation/state.h"
#include "shell/game_choice.h"
#include "shell/menu_state.h"
#include "shell/output_levels.h"
#include "shell/state.h"
#include "systems/play_form.h"
#include "tickets/number_files.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"

namespace numaris::generation {

namespace {

const QString kFormMenu = QStringLiteral("Spielmode");
constexpr int kLastFormEntry = 14;

// Pending events run while the grid's focus handlers stand still (DrawEvaluationMode); MyTimer
// puts the focus back afterwards.
void letEventsRun(NumberGridController& grid) {
    auto& sh = shell::state();
    const bool drawEvaluation = sh.DrawEvaluationMode;
    sh.DrawEvaluationMode = true;
    grid.startMyTimer();
    shell::processPendingEvents();
    sh.DrawEvaluationMode = drawEvaluation;
}

// Hides the menu's entries from `first` on and says which of them were shown, so that exactly those
// come back: entries the country never shows stay hidden.
std::vector<int> hideFormEntries(int first) {
    std::vector<int> shown;
    for (int i = std::max(first, 0); i <= kLastFormEntry; ++i)
        if (shell::menuVisible(kFormMenu, i)) shown.push_back(i);
    shell::ShowGameFormMenus(int16_t(first), false);
    return shown;
}

void showFormEntries(const std::vector<int>& entries) {
    for (int i : entries) shell::setMenuVisible(kFormMenu, i, true);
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
    QString caption = shell::state().CommandTitle;
    if (const auto& set = printFormHooks().SetOutputCaption) set(caption, 0);
    grid.controls().setCaption(QString(), caption);
    return false;
}

}  // namespace

void SpielFormMenu(NumberGridController& grid) {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& t = tickets::state();
    if (!ValidateRows(grid)) {
        core::input().SkipFocusAction = false;
        return;
    }
    if (c.ContinueFlag == 0) {
        EscButtonClick(grid);
        return;
    }
    const std::vector<int> hidden = hideFormEntries(std::min<int>(c.GameTypeLimit, 3));
    sh.GameMenuPending = true;
    const int16_t type = c.GameType, form = c.GameForm, system = c.SystemIndex;
    grid.setFocusControl(grid.numberField(0).Name, 0);
    letEventsRun(grid);
    const int16_t rowWidth = c.RowWidth;
    const int chosen = shell::ShowPopupMenuAtMouse(kFormMenu);
    showFormEntries(hidden);
    if (chosen >= 0) {
        shell::ChooseGameFromMenu(kFormMenu, int16_t(chosen));
        // The pop-up's entries are the forms themselves: a form chosen is its normal game, with
        // the type's code and titles, or the ticket's files keep the old type's names.
        if (sh.GameMenuPending) core::SelectGameType(0, 0);
        sh.GameMenuPending = false;
    }
    if (sh.GameMenuPending) {
        sh.GameMenuPending = false;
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
