/*
 * Carries a game choice from a ribbon click or a menu to the core's selection of form, type and
 * system. A click passes through RibbonMouseDown and ModeButtons_Click to ChooseGameFromRibbon,
 * which may ask for a system in a pop-up; menu items and pop-up replies meet in
 * ChooseGameFromMenu, which sorts them by menu name. The steps share gameChoice(), whose flags
 * tell whether a pop-up is open and whether a system choice still counts as a second ribbon click.
 * CheckMenuSelected settles each type pop-up, restoring the saved game when nothing was chosen.
 */
#include "shell/game_choice.h"

#include <QPoint>
#include <algorithm>

#include "core/commands.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/game_switch.h"
#include "core/menu_state.h"
#include "core/name_tables.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/utilities.h"
#include "platform/interaction.h"
#include "runtime/vb.h"
#include "shell/main_window_controller.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "systems/play_form.h"
#include "systems/service_state.h"
#include "systems/state.h"
#include "systems/system_file.h"

namespace numaris::shell {

namespace {

// Slot 1 holds the ribbon last pressed and slot 0 the one last acted on, both counted from 1. Slot
// 0 may be -1, which matches no pressed ribbon.
bool sameRibbon() {
    const GameChoiceState& g = gameChoice();
    return g.RibbonPressed[0] == g.RibbonPressed[1];
}

// Opens the short time in which choosing a system brings up the ribbon's pop-up instead. Without a
// timer service the flag stays set until a system choice or a form pop-up clears it.
void startChoiceWindow() {
    GameChoiceState& g = gameChoice();
    g.RibbonChoicePending = true;
    if (!g.MenuTimer && platform::get().timers) {
        g.MenuTimer = platform::get().timers->create();
        g.MenuTimer->setInterval(kRibbonChoiceWindowMs);
        g.MenuTimer->onTimeout = [] {
            gameChoice().RibbonChoicePending = false;
            if (gameChoice().MenuTimer) gameChoice().MenuTimer->stop();
        };
    }
    if (!g.MenuTimer) return;
    // Waiting events are handled before the timer starts, so the time they take does not shorten
    // the window.
    if (MainView* v = mainView()) v->ProcessEvents();
    g.MenuTimer->start();
}

// The game type of item `index` of the type menu of form `form`: form 4 has no VEW item.
int16_t typeOfItem(int16_t form, int16_t index) {
    // Item 2 is type 4 under form 4 but type 3 under the other forms.
    if (form == 4 && index == 2) return 4;
    return static_cast<int16_t>(index + 1);
}

}  // namespace

void GameChoiceState::reset() {
    // The timer goes before the fields are reset, so no pending timeout can write into the fresh
    // state.
    if (MenuTimer) MenuTimer->stop();
    MenuTimer.reset();
    *this = GameChoiceState{};
}

GameChoiceState& gameChoice() {
    static GameChoiceState s;
    return s;
}

void GetPopupPosition(int16_t ribbon, int& x, int& y) {
    HideXplain();
    // An index outside 0 to 3 takes the nearest ribbon, which keeps the array access in range.
    const auto i = static_cast<size_t>(std::clamp<int>(ribbon, 0, 3));
    x = core::gameMenus().RibbonLeft[i];
    // A tenth below the lower edge of the buttons, measured from zero: an edge at 40 gives 44.
    y = rt::CInt((MainWindowController::kButtonTop + MainWindowController::kButtonSize) * 1.1);
}

namespace {

// The shown items of `menu` from first to last (-1: to the end), with their shown sub-menus when
// `subMenus` is set.
PopupMenu popupItems(const QString& menu, int first, int last, bool subMenus) {
    PopupMenu items;
    const MenuDef* def = findMenu(menu);
    if (!def) return items;
    // A definition without items of its own stands for a system menu, whose entries exist only as
    // item states; its full number of places is searched.
    const int count = def->items.empty() ? kSystemMenuItems : static_cast<int>(def->items.size());
    const int end = last < 0 ? count - 1 : std::min(last, count - 1);
    for (int i = std::max(first, 0); i <= end; ++i) {
        const MenuItemState* m = menuItem(menu, i);
        if (!m || !m->visible) continue;
        const MenuItemDef* it = def->item(i);
        if (it && it->separator) continue;
        // The item keeps its index in the full menu, not its place in the pop-up: with item 1
        // hidden, the second line shown still carries index 2.
        PopupItem item{m->caption, i, false, {}};
        if (subMenus && it && !it->subMenu.isEmpty()) {
            item.subMenu = true;
            // The recursion follows shown sub-menus to any depth, so the menu definitions must not
            // lead back to themselves.
            item.items = popupItems(it->subMenu, 0, -1, true);
        }
        items.push_back(std::move(item));
    }
    return items;
}

// One choice on the way through nested menus: the menu it was made in and the item's index there.
struct PopupStep {
    QString menu;
    int index = -1;
};

// Asks for a pop-up of `menu` and gives the steps to the item chosen, from the top; empty for none.
// A path must end at a plain item; an index alone may name any offered item.
std::vector<PopupStep> askPopup(const QString& menu, const QVariant& place, int first, int last,
                                bool subMenus) {
    if (!findMenu(menu)) return {};
    platform::Prompt p;
    p.kind = platform::PromptKind::Popup;
    p.name = menu;
    p.value = place;
    const PopupMenu items = popupItems(menu, first, last, subMenus);
    // The lines name the top level only; the context carries the whole tree with its sub-menus.
    for (const PopupItem& it : items) p.lines << it.caption;
    p.context = items;
    platform::Interaction* in = platform::get().interaction;
    if (!in) return {};
    const platform::Reply r = in->ask(p);
    // An invalid value means that nothing was chosen. Otherwise a list is read as a path through
    // the sub-menus and any other value as one top-level index.
    if (!r.value.isValid()) return {};
    const auto offered = [](const PopupMenu& level, int index) -> const PopupItem* {
        for (const PopupItem& it : level)
            if (it.index == index) return &it;
        return nullptr;
    };
    // Only an offered item can be chosen.
    if (r.value.typeId() != QMetaType::QVariantList) {
        const int chosen = r.value.toInt();
        if (!offered(items, chosen)) return {};
        return {PopupStep{menu, chosen}};
    }
    std::vector<PopupStep> steps;
    const PopupMenu* level = &items;
    QString levelMenu = menu;
    const QVariantList path = r.value.toList();
    for (int k = 0; k < path.size(); ++k) {
        const PopupItem* it = level ? offered(*level, path[k].toInt()) : nullptr;
        if (!it) return {};
        steps.push_back(PopupStep{levelMenu, it->index});
        // A path ending on an item that opens a sub-menu is no choice. With item 0 leading to a
        // sub-menu, path 0, 2 gives two steps: item 0 of the top menu, then item 2 of the
        // sub-menu.
        if (k + 1 == path.size()) return it->subMenu ? std::vector<PopupStep>{} : steps;
        const MenuDef* def = findMenu(levelMenu);
        const MenuItemDef* d = def ? def->item(it->index) : nullptr;
        levelMenu = d ? d->subMenu : QString();
        // A path that goes on below a plain item finds no level here, and the next round gives it
        // up as empty.
        level = it->subMenu ? &it->items : nullptr;
    }
    return {};
}

int firstStep(const std::vector<PopupStep>& steps) {
    return steps.empty() ? -1 : steps.front().index;
}

}  // namespace

int ShowPopupMenu(const QString& menu, int x, int y, int first, int last) {
    return firstStep(askPopup(menu, QPoint(x, y), first, last, false));
}

int ShowPopupMenuAtMouse(const QString& menu, int first, int last) {
    return firstStep(askPopup(menu, QVariant(), first, last, false));
}

// The shown entries are noted before they are hidden, and ShowGameFormEntries takes the list to
// bring back just those; an entry that was hidden already stays hidden.
std::vector<int> HideGameFormEntries(int16_t first) {
    std::vector<int> shown;
    for (int i = std::max<int>(first, 0); i <= 14; ++i)
        if (menuVisible(QStringLiteral("Spielmode"), i)) shown.push_back(i);
    ShowGameFormMenus(first, false);
    return shown;
}

void ShowGameFormEntries(const std::vector<int>& entries) {
    for (int i : entries) setMenuVisible(QStringLiteral("Spielmode"), i, true);
}

// Replays the chosen path from the top, so the form is set before its type and the type before the
// system. True means that a path was chosen, not that every step was accepted.
bool ChooseGameFromFormPopup(const QVariant& place) {
    const std::vector<PopupStep> steps = askPopup(QStringLiteral("Spielmode"), place, 0, -1, true);
    GameChoiceState& g = gameChoice();
    for (const PopupStep& step : steps) {
        // The person went on through the sub-menu: a system item is no second ribbon click.
        g.RibbonChoicePending = false;
        // Done for each step, not once before the loop, because a type step starts the choice
        // window again through startChoiceWindow.
        if (g.MenuTimer) g.MenuTimer->stop();
        ChooseGameFromMenu(step.menu, static_cast<int16_t>(step.index));
    }
    return !steps.empty();
}

// ---- ribbons ---------------------------------------------------------------------------------

void RibbonMouseDown(int16_t index, int shiftState) {
    if (index < 0 || index > 3) return;
    const core::State& c = core::state();
    GameChoiceState& g = gameChoice();
    const bool allTypes = c.GermanStateActive || core::IsGameTypeOpen(static_cast<int16_t>(index + 1));
    // Mask 5 drops bit 2 when the further types are closed: state 2 becomes 0 and leads to type 1.
    // With mask 7 it stays 2, which ChooseGameFromRibbon takes as type 3 or, outside Germany, as a
    // request to clear.
    g.ClickModifiers = static_cast<int16_t>(shiftState & (allTypes ? 7 : 5));
    g.RibbonPressed[1] = static_cast<int16_t>(index + 1);
    // A new press always counts, even if the click before it left the skip flag set.
    core::state().SkipNextEvent = false;
}

void ModeButtons_Click(int16_t index, int16_t value) {
    if (index < 0 || index > 3) {
        core::BeepIfEnabled();
        return;
    }
    core::State& c = core::state();
    GameChoiceState& g = gameChoice();
    HideXplain();
    const bool same = sameRibbon();
    // Swallows one further click event of the ribbon just handled; RibbonMouseDown lifts the flag
    // for a real new press.
    if (c.SkipNextEvent && same) {
        c.SkipNextEvent = false;
        return;
    }
    core::SetModeButton(static_cast<int16_t>(index + 1), value != 0);
    // While the controls are being updated the button is only redrawn. A release is followed up
    // only for the ribbon acted on last, where it means pressing it again.
    if (c.ControlsUpdating || (value == 0 && !same)) return;
    c.SkipNextEvent = true;
    g.RibbonPressed[0] =
        value != 0 || systems::state().SystemPlayFlag ? static_cast<int16_t>(index + 1) : int16_t(-1);
    g.PopupOpen = false;
    g.TitleResetPending = false;
    ChooseGameFromRibbon(index, static_cast<int16_t>(index + 1));
    // The modifiers hold for one click; a click without a press before it starts from type 1.
    g.ClickModifiers = 0;
}

void ModePictureClick(int16_t index) {
    if (index < 0 || index > 3) return;
    const bool on = core::gameMenus().ModeButtonValue[static_cast<size_t>(index)];
    // Clicking the picture toggles the button: -1 presses it and 0 releases it.
    ModeButtons_Click(index, on ? int16_t(0) : int16_t(-1));
}

void ChooseGameFromRibbon(int16_t index, int16_t form) {
    core::State& c = core::state();
    GameChoiceState& g = gameChoice();
    // After a cleared selection there is no previous type to return to, so 0 is stored and the
    // previous form stays untouched.
    if (c.GameSelectionCleared) {
        c.PreviousGameType = 0;
        c.GameTypeChosen = false;
    } else {
        c.PreviousGameForm = c.GameForm;
        c.PreviousGameType = c.GameType;
    }
    int16_t type = 0;
    // Form 4 under German rules has a fixed type, so the modifiers are not looked at.
    if (form == 4 && c.GermanStateActive) {
        type = c.GluecksspiraleTypeIndex;
    } else if (g.ClickModifiers > 3 || (g.ClickModifiers == 2 && !c.GermanStateActive)) {
        core::BeepIfEnabled();
        c.GameSelectionCleared = true;
        g.SavedGameTypeChosen = false;
        core::ClearGameSelection();
        return;
    } else {
        type = static_cast<int16_t>(g.ClickModifiers + 1);
    }
    g.SavedGameTypeChosen = c.GameTypeChosen;
    // PreviousGameForm was just set to the current form, so this compares the click with the game
    // in force. Repeating type 1 of the same form is no change and clears the selection below; a
    // higher type mostly counts as a change even when repeated, so its pop-up comes up again.
    const bool change = type != c.GameType || c.GameSelectionCleared || form != c.PreviousGameForm ||
                        (type > 1 && (type != c.GluecksspiraleTypeIndex || c.PolandActive));
    if (change) {
        c.GameSelectionCleared = false;
        if (type > 2 && (c.PolandOrEuroActive || c.AustriaActive || c.SwitzerlandActive) &&
            !core::IsGameTypeOpen(form)) {
            c.GameType = 2;
            RestoreModeButtons();
            return;
        }
        c.SystemIndex = 1;
        // Saved before the form changes, because a pop-up closed without a choice goes back to
        // this state through RestoreModeButtons.
        core::SaveGameState();
        c.RefreshCaptionOnSelect = false;
        core::SelectGameForm(form, type);
        c.RefreshCaptionOnSelect = true;
        // Types count from 1 but SelectGameType takes an index from 0: type 3 is passed as 2.
        if (!g.PopupOpen) core::SelectGameType(static_cast<int16_t>(type - 1), -1);
        if (c.GluecksspiraleGame) return;
        // Type 1 needs no system from a pop-up, so the choice is complete here.
        if (type == 1) {
            systems::SetSpielformSystem();
            core::state().GameMenuPending = false;
            return;
        }
        core::state().GameMenuPending = true;
        int x = 0, y = 0;
        GetPopupPosition(index, x, y);
        bool chosen = false;
        ShowTypePopupMenu(static_cast<int16_t>(c.GameType - 1), chosen, x, y);
        core::state().GameMenuPending = false;
        if (chosen) {
            // A system was chosen: the form's ribbon shows it, also when it was pressed again.
            core::SetModeButton(form, true);
            g.RibbonPressed[0] = form;
            return;
        }
    }
    // Reached when the same game was clicked again and when the pop-up closed without a choice;
    // both end with no game selected.
    c.GameSelectionCleared = true;
    g.SavedGameTypeChosen = false;
    core::ClearGameSelection();
}

void RestoreModeButtons() {
    core::State& c = core::state();
    GameChoiceState& g = gameChoice();
    // Must come before the restore, while GameForm still names the form being given up.
    core::SetModeButton(c.GameForm, false);
    core::RestoreGameState(-1);
    if (g.SavedGameTypeChosen) core::SetModeButton(c.PreviousGameForm, false);
    c.GameTypeChosen = g.SavedGameTypeChosen;
}

// Acts like a press on the first ribbon without modifiers. ControlsUpdating has to be off, or
// ModeButtons_Click would stop after drawing the button.
void SelectFirstGameForm() {
    core::State& c = core::state();
    GameChoiceState& g = gameChoice();
    c.CountryChangedPending = false;
    c.ControlsUpdating = false;
    g.ClickModifiers = 0;
    g.RibbonPressed[1] = 1;
    ModeButtons_Click(0, -1);
}

// ---- the Spielform menu --------------------------------------------------------------------------

void ChooseGameFromMenu(const QString& menuName, int16_t index) {
    core::State& c = core::state();
    if (menuName == QLatin1String("Spielmode")) {
        if (index < 0 || index > 5) return;
        c.RefreshCaptionOnSelect = false;
        c.PreviousGameForm = c.GameForm;
        c.PreviousGameType = c.GameType;
        core::state().GameMenuPending = true;
        // Limited to the forms the country has, at least one: index 5 with four forms gives form
        // 4.
        c.GameForm =
            std::clamp<int16_t>(static_cast<int16_t>(index + 1), 1, std::max<int16_t>(c.GameFormCount, 1));
        c.GameType = 1;
        // The type is fixed here as well, so no further menu choice is awaited.
        if (c.GameForm == 4 && c.GermanStateActive && !gameChoice().PopupOpen) {
            c.GameType = c.GluecksspiraleTypeIndex;
            core::state().GameMenuPending = false;
        }
        core::SelectGameForm(c.GameForm, c.GameType);
        if (c.GluecksspiraleGame) core::SelectGameType(static_cast<int16_t>(c.GameType - 1), 0);
        return;
    }
    static const char* typeMenus[] = {"SpielTypeSat", "SpielTypeWed", "SpielTypeAus", "SpielTypeWedPol"};
    // The four type menus are compared by full name first, since they also begin with the prefix
    // that marks the system menus below.
    for (int f = 0; f < 4; ++f) {
        if (menuName != QLatin1String(typeMenus[f])) continue;
        // The fourth menu leaves the form as it is; the others set forms 1 to 3.
        if (f < 3) c.GameForm = static_cast<int16_t>(f + 1);
        ChooseGameTypeFromMenu(static_cast<int16_t>(typeOfItem(c.GameForm, index) - 1));
        return;
    }
    if (menuName.startsWith(QLatin1String("SpielType"))) {
        // Hidden places of a system menu are refused, as the name and index can come from outside
        // the menu itself.
        if (index < 0 || index >= kSystemMenuItems || !menuVisible(menuName, index)) {
            core::BeepIfEnabled();
            return;
        }
        ChooseSystemFromMenu(index, menuCaption(menuName, index));
    }
}

void ChooseGameTypeFromMenu(int16_t index) {
    core::State& c = core::state();
    GameChoiceState& g = gameChoice();
    c.RefreshCaptionOnSelect = index == 0;
    if (!g.PopupOpen) {
        core::SelectGameType(index, 0);
        c.GameSelected = false;
    }
    core::state().GameMenuPending = false;
    c.GameTypeChosen = true;
    // Holds only for this one title update, so later titles show the system again.
    core::gameMenus().SkipSystemTitle = true;
    core::UpdateCommandTitle(-1);
    core::gameMenus().SkipSystemTitle = false;
    c.RefreshCaptionOnSelect = false;
    g.TitleResetPending = true;
    startChoiceWindow();
}

void ChooseSystemFromMenu(int16_t index, const QString& caption) {
    core::State& c = core::state();
    GameChoiceState& g = gameChoice();
    // Tells CheckMenuSelected that the choice came from an open type pop-up; a choice from the
    // menu bar leaves it false.
    c.MenuGameChosen = g.PopupOpen;
    // Soon after a type choice, the system item counts as a second ribbon click and opens the
    // pop-up. The choice made there comes back here with PopupOpen set and goes on to the
    // selection.
    if (!g.PopupOpen && g.RibbonChoicePending) {
        g.RibbonChoicePending = false;
        int x = 0, y = 0;
        GetPopupPosition(static_cast<int16_t>(std::max<int>(c.GameForm - 1, 0)), x, y);
        bool chosen = false;
        ShowTypePopupMenu(static_cast<int16_t>(c.GameType - 1), chosen, x, y);
        return;
    }
    g.PopupOpen = false;
    g.TitleResetPending = false;
    systems::SetSpielformSystem();
    // Checked after SetSpielformSystem, against the system count then in force.
    if (index < 0 || index >= std::max<int16_t>(c.SystemCount, 0)) {
        core::BeepIfEnabled();
        return;
    }
    core::SelectSystem(index);
    core::UpdateCommandTitle(-1);
    (void)caption;
    systems::BuildSystemTypeText();
    core::state().GameMenuPending = false;
}

void SetTypePopupMenu(int16_t index) {
    const core::State& c = core::state();
    if (c.GameForm < 1 || c.GameForm > 4) return;
    const QString menu = core::systemMenuOf(c.GameForm, static_cast<int16_t>(index + 1));
    // Without a matching menu the old target stays, which is why ShowTypePopupMenu clears it
    // first.
    if (!menu.isEmpty()) gameChoice().PopupMenuTarget = menu;
}

void ShowTypePopupMenu(int16_t index, bool& chosen, int x, int y) {
    GameChoiceState& g = gameChoice();
    HideXplain();
    g.PopupMenuTarget.clear();
    SetTypePopupMenu(index);
    if (MainView* v = mainView()) v->ProcessEvents();
    // Set while the pop-up is asked, so that ChooseSystemFromMenu recognises the choice as coming
    // from it.
    g.PopupOpen = true;
    g.TitleResetPending = true;
    // A type without a system menu is treated like a pop-up closed without a choice.
    const int item = g.PopupMenuTarget.isEmpty() ? -1 : ShowPopupMenu(g.PopupMenuTarget, x, y);
    if (item >= 0) ChooseGameFromMenu(g.PopupMenuTarget, static_cast<int16_t>(item));
    CheckMenuSelected(chosen);
    // Written last, because CheckMenuSelected still needs the old value to decide about the title.
    core::state().GameSelected = chosen;
}

void CheckMenuSelected(bool& selected) {
    core::State& c = core::state();
    GameChoiceState& g = gameChoice();
    // The mark is used up here, so one choice cannot count for the next pop-up.
    if (c.MenuGameChosen) {
        c.MenuGameChosen = false;
        selected = true;
    } else {
        // The main title is rebuilt only when no game was selected before; otherwise the existing
        // title text is passed on.
        g.TitleResetPending = !c.GameSelected;
        if (!c.GameSelected) core::gameMenus().MainTitleText = core::GetMainTitle();
        if (MainView* v = mainView()) v->SetMainCaption(g.TitleResetPending, core::gameMenus().MainTitleText);
        c.RefreshCaptionOnSelect = false;
        RestoreModeButtons();
        selected = false;
    }
    // Both outcomes close the pop-up state, so the next system choice is taken as one from the
    // menu.
    g.TitleResetPending = false;
    g.PopupOpen = false;
    core::state().GameMenuPending = false;
}

void CheckMenuSelected() {
    bool selected = false;
    CheckMenuSelected(selected);
}

}  // namespace numaris::shell
