/*
 * Runs the modal choice of game form, type, system and print function against the shared game
 * state. load() saves the current game and fills the columns; the click handlers then change the
 * live state at once and refresh the columns that depend on it. ok() completes the selection,
 * while esc() restores the saved game or clears a pending one. ControlsUpdating locks the click
 * handlers while options are being filled. Option indices count from 0, whereas GameForm, GameType
 * and SystemIndex count from 1.
 */
#include "core/quick_select.h"

#include <algorithm>

#include "core/control_texts.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/game_switch.h"
#include "core/menu_state.h"
#include "core/name_tables.h"
#include "core/prices.h"
#include "core/state.h"
#include "core/status_line.h"
#include "platform/interaction.h"
#include "platform/platform.h"
#include "printing/print_menu.h"
#include "systems/play_form.h"
#include "systems/service_state.h"
#include "systems/state.h"
#include "systems/system_file.h"

namespace numaris::core {

namespace {

bool statisticsRun() {
    return core::state().StatisticsGroup || core::state().StatisticsCommand;
}

bool ownSystemCommand() {
    return core::state().OwnSystemsOnly || core::state().CompareOwnSystems ||
           core::state().OwnSystemListMode || core::state().OwnSystemAnalysisMode;
}

// The game type must be open for the form. During an own-system command it is refused as well,
// except for form 1 while BayernActive is set.
bool kombiOpenFor(int16_t form) {
    const State& c = state();
    if (!IsGameTypeOpen(form)) return false;
    return !ownSystemCommand() || (form == 1 && c.BayernActive);
}

}  // namespace

void QuickGameSelectController::showTypeOptions() {
    const State& c = state();
    for (int j = 0; j < kTypes; ++j) {
        // Index 2 additionally needs a German state, and index 3 is narrowed further by
        // kombiOpenFor. A GameForm of 0 is treated as form 1 there.
        bool on = j + 1 <= c.GameTypeCount && !c.GluecksspiraleGame && (j != 2 || c.GermanStateActive);
        if (j == 3) on = on && kombiOpenFor(std::max<int16_t>(c.GameForm, 1));
        types[size_t(j)].visible = on;
    }
}

// Shows the first systems up to the count, or hides the whole column when flag is false. Captions
// are refreshed just for visible options, so a hidden one can hold an old text.
void QuickGameSelectController::ListSystemKinds(bool flag) {
    const State& c = state();
    // The earlier value is put back at the end instead of false, because load() calls this while
    // it holds the lock itself.
    const bool updating = c.ControlsUpdating;
    state().ControlsUpdating = true;
    int count = c.SystemCount;
    // Forms 3 and 4 without a Zusatzzahl offer one system more than SystemCount; the clamp then
    // keeps the count within the ten options.
    if ((c.GameForm == 3 || c.GameForm == 4) && !c.HasZusatzzahl) ++count;
    count = std::clamp(count, 0, kSystems);
    for (int i = 1; i <= kSystems; ++i) {
        Option& o = systems[size_t(i - 1)];
        o.visible = i <= count && flag;
        if (!o.visible) continue;
        QString caption;
        GetSystemMenu(int16_t(i - 1), caption);
        if (systems::state().VewPlayFlag) {
            // Drops the number suffix: "ABC (Nr. 5)" becomes "ABC". A caption without " (Nr" stays
            // whole.
            const int cut = caption.indexOf(QStringLiteral(" (Nr"));
            if (cut >= 0) caption = caption.left(cut);
        }
        o.caption = caption;
    }
    state().ControlsUpdating = updating;
}

// Prepares the dialog before it is shown. Which columns appear depends on the command that opened
// it, and the selected options follow the current game.
void QuickGameSelectController::load() {
    State& c = state();
    // Must come before anything below changes the game, since esc() goes back to this saved state.
    SaveGameState();
    c.ControlsUpdating = true;
    functionColumnVisible = core::state().QuickSelectFunctionChoice != 0;
    systemColumnVisible = core::state().QuickSelectShowsSystems;
    height = functionColumnVisible ? kFullHeight : kShortHeight;
    width = systemColumnVisible ? kFullWidth : kSystemPanelLeft;
    if (functionColumnVisible) {
        static const char* names[] = {"Drucken Generierte &Spiele", "Drucken Stan&dardspiele",
                                      "Drucken &Blankoscheine", "Drucken &Eigene Systeme"};
        for (int i = 0; i < kCommands; ++i) commands[size_t(i)] = {QString::fromUtf8(names[i]), true};
    }
    // With a Zusatzzahl, statistics, standard-mode generation and tip checks offer at most three
    // forms: a GameFormCount of 4 becomes 3 and the option at index 3 is hidden.
    int forms = c.GameFormCount;
    if (c.HasZusatzzahl &&
        (statisticsRun() || core::state().GenerateWithStandardMode || core::state().TipCheckMode))
        forms = std::min(forms, 3);
    for (int i = 0; i < kModes; ++i) {
        Option& o = modes[size_t(i)];
        o.visible = i < forms;
        if (o.visible)
            o.caption = shell::menuCaption(QStringLiteral("Spielmode"), formMenuItem(int16_t(i + 1)));
    }
    typeColumnVisible =
        !(statisticsRun() || core::state().QuotenEditCommand || core::state().ChangeExtraLotteryMode);
    if (!typeColumnVisible) {
        // Overrides the full height chosen above, even when the function column is visible.
        height = kShortHeight;
        for (Option& o : types) o.visible = false;
    } else {
        for (int i = 0; i < kTypes; ++i)
            types[size_t(i)].caption = shell::menuCaption(QStringLiteral("SpielTypeSat"), i);
        showTypeOptions();
    }
    kombiPlace = c.GermanStateActive ? 3 : c.AustriaActive ? 1 : 2;
    spiraleAtLoad_ = c.GluecksspiraleGame;
    c.PreviousGameForm = 0;
    c.PreviousGameType = 0;
    systems::SetSpielformFlags(false);
    c.GameTypeCode = c.GameTypeCodeList[size_t(std::clamp<int16_t>(c.GameType, 0, 5))];
    // Turns the 1-based number into an option index; 0, no system yet, also selects the first
    // option.
    selectedSystem = std::max(c.SystemIndex - 1, 0);
    ListSystemKinds(systems::state().SystemPlayFlag && systemColumnVisible);
    UpdateCommandTitle(core::state().OutputWindowOpen ? -1 : 0);
    selectedType = std::max(c.GameType - 1, 0);
    selectedMode = std::clamp(c.GameForm - 1, 0, kModes - 1);
    selectedCommand = 0;
    // Remembered because a change to the Glücksspirale can replace GameType; modeClick() puts this
    // type back on leaving it.
    lastChosenType_ = std::max<int16_t>(c.GameType, 1);
    c.ControlsUpdating = false;
}

// Switches the live game to form i + 1. The type column is adjusted first, then the form is
// selected and the system list rebuilt if the form really changed.
void QuickGameSelectController::modeClick(int i) {
    State& c = state();
    if (c.ControlsUpdating || i < 0 || i >= kModes || !modes[size_t(i)].visible) return;
    const int16_t formBefore = c.GameForm;
    if (!statisticsRun() && typeColumnVisible) {
        // In the German states the option at index 3 is the Glücksspirale, which has no types to
        // choose from.
        const bool spirale = i == 3 && c.GermanStateActive;
        // The type column is rebuilt just when the choice moves into or out of the Glücksspirale;
        // spiraleAtLoad_ follows the last choice, not merely the state at load.
        if (spirale != spiraleAtLoad_) {
            for (int j = 0; j < kTypes; ++j)
                types[size_t(j)].visible = !spirale && j < c.GameTypeCount && (j != 2 || c.GermanStateActive);
            spiraleAtLoad_ = spirale;
        }
        types[3].visible = types[3].visible && !spirale && kombiOpenFor(int16_t(i + 1));
    }
    // The previous form and type have to be noted before GameForm is overwritten. The previous
    // type is taken after the remembered type has been put back.
    c.PreviousGameForm = c.GameForm;
    if (c.GluecksspiraleGame && !(i == 3 && c.GermanStateActive)) c.GameType = lastChosenType_;
    c.PreviousGameType = c.GameType;
    c.GameForm = int16_t(i + 1);
    SelectGameForm(c.GameForm, c.GameType);
    if (c.GameForm != formBefore)
        ListSystemKinds(systemColumnVisible && c.GameType != 1 && !c.GluecksspiraleGame);
    UpdateCommandTitle(-1);
    selectedMode = i;
}

// Switches the live game to type i + 1. A click on the current type leaves the game and its system
// alone and just refreshes title and selection.
void QuickGameSelectController::typeClick(int i) {
    State& c = state();
    if (c.ControlsUpdating || i < 0 || i >= kTypes || !types[size_t(i)].visible) return;
    if (i + 1 != c.GameType) {
        c.PreviousGameType = c.GameType;
        // A system number of the old type means nothing in the new type's list, so the selection
        // starts again at the first system.
        c.SystemIndex = 1;
        SelectGameForm(std::max<int16_t>(c.GameForm, 1), int16_t(i + 1));
        lastChosenType_ = int16_t(i + 1);
        // The first type, index 0, has no systems, so its list is hidden.
        ListSystemKinds(systemColumnVisible && i >= 1);
        selectedSystem = c.SystemIndex - 1;
        c.PreviousGameForm = c.GameForm;
        // Takes the 0-based index, unlike SelectGameForm above, which gets the 1-based type.
        SelectGameType(int16_t(i));
    }
    UpdateCommandTitle(-1);
    selectedType = i;
}

void QuickGameSelectController::systemClick(int i) {
    State& c = state();
    if (c.ControlsUpdating || i < 0 || i >= kSystems || !systems[size_t(i)].visible) return;
    UpdateCommandTitle(0);
    SelectSystem(int16_t(i));
    UpdateCommandTitle(0);
    selectedSystem = i;
}

// Starts the chosen print function at once, without waiting for OK. The column's visibility is
// enough as a test, because load() makes its options visible together.
void QuickGameSelectController::commandClick(int i) {
    if (state().ControlsUpdating || i < 0 || i >= kCommands || !functionColumnVisible) return;
    selectedCommand = i;
    printing::DoPrintMenu(int16_t(i));
}

void QuickGameSelectController::ok() {
    State& c = state();
    SetNumberKindName();
    systems::SetSpielformSystem();
    SelectTipCountLimits();
    SelectTypeLimits();
    SetModeButton(c.GameForm, true);
    // Form and type are raised to at least 1, so confirming without a choice still selects a game.
    SelectGameForm(std::max<int16_t>(c.GameForm, 1), std::max<int16_t>(c.GameType, 1));
    UpdateCommandTitle(0);
    // An empty system title keeps the title line that is already there.
    c.TitleLine = gameMenus().GameSystemTitle.isEmpty() ? c.TitleLine : gameMenus().GameSystemTitle;
    systems::BuildSystemTypeText();
    c.GameSelected = true;
    c.GameSelectionCleared = false;
    core::state().GameMenuPending = false;
    closed = accepted = true;
}

void QuickGameSelectController::esc() {
    State& c = state();
    // A game that was already selected is put back from the state saved in load(). With none
    // selected, a pending game menu is ended and the partial selection cleared.
    if (c.GameSelected) {
        SetModeButton(c.GameForm, false);
        RestoreGameState(-1);
    } else if (core::state().GameMenuPending) {
        core::state().GameMenuPending = false;
        ClearGameSelection();
    }
    c.TitleLine = GetMainTitle();
    // The title list must reach the current depth before it can be indexed: with depth 2 and one
    // entry, two empty ones are appended.
    while (core::state().OutputWindowTitles.size() <= core::state().OutputWindowDepth)
        core::state().OutputWindowTitles << QString();
    core::state().OutputWindowTitles[core::state().OutputWindowDepth] = c.TitleLine;
    c.ResetMainCaption = true;
    c.ContinueFlag = 0;
    closed = true;
    accepted = false;
}

QString QuickGameSelectController::hoverText(const QString& control, int index) const {
    const State& c = state();
    // The clamp keeps a negative index from turning into a huge unsigned one; the branches below
    // test the original index before using i.
    const auto i = size_t(std::max(index, 0));
    if (control == QLatin1String("ModeOption") && index >= 0 && index < kModes)
        return QStringLiteral("Durch Anklicken wird die Spielform '") + modes[i].caption +
               QStringLiteral("' gewählt.");
    if (control == QLatin1String("TypeOption") && index >= 0 && index < kTypes)
        return QStringLiteral(" Durch Anklicken wird die Spielart '") + types[i].caption +
               QStringLiteral("' gewählt.");
    if (control == QLatin1String("CommandOption") && index >= 0 && index < kCommands)
        return QStringLiteral("Durch Anklicken wird die Funktion  '") + commands[i].caption +
               QStringLiteral("' gewählt.");
    // The name depends on the kind of system being played. With 6 numbers per game, index 0 gives
    // "6 aus 7". The two tables are read from entry 1 on, and a Kombi-Plus code of 5 is shown as
    // "05".
    if (control == QLatin1String("SystemOption") && index >= 0 && index < kSystems) {
        const systems::State& y = systems::state();
        QString name;
        if (y.FullSystemPlayFlag)
            name = QString::number(c.NumbersPerGame) + QStringLiteral(" aus ") +
                   QString::number(c.NumbersPerGame + index + 1);
        else if (y.VewPlayFlag)
            name = QStringLiteral("System VEW ") + QString::number(y.SystemNumberTable[i + 1]);
        else if (y.KombiPlusPlayFlag)
            name = QStringLiteral("Kombi-Plus ") +
                   QStringLiteral("%1").arg(y.SystemCodeTable[i + 1], 2, 10, QLatin1Char('0'));
        return QStringLiteral(" Durch Anklicken wird die Systemart '") + name + QStringLiteral("' gewählt.");
    }
    return {};
}

// Option texts come first; a control without one is then matched by name. An unknown name, or an
// option name with an index out of range, leaves the status as it is.
void QuickGameSelectController::hover(const QString& control, int index) {
    QString text = hoverText(control, index);
    if (!text.isEmpty()) {
        shell::ShowStatus(text, int16_t(index + 1));
        return;
    }
    if (control.endsWith(QLatin1String("Panel"))) {
        core::state().StatusId = shell::status_id::NoId;
        return;
    }
    if (control == QLatin1String("OkButton")) {
        shell::ExplainOkButton();
        return;
    }
    if (control == QLatin1String("EscButton")) {
        shell::ExplainEscButton();
        return;
    }
    if (control.isEmpty()) shell::ShowDefaultStatus();
}

void QuickGameSelect() {
    QuickGameSelectController controller;
    controller.load();
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QString::fromLatin1(QuickGameSelectController::kDialogName);
    prompt.title = QString::fromUtf8(QuickGameSelectController::kCaption);
    prompt.context = &controller;
    const platform::Reply reply = platform::get().interaction->ask(prompt);
    // A presenter that drove the controller has already run ok() or esc(). Running one of them
    // again would repeat its changes to the game state.
    if (controller.closed) return;
    // A presenter that only answered: OK or Esc as its reply says.
    if (reply.accepted)
        controller.ok();
    else
        controller.esc();
}

}  // namespace numaris::core
