/*
 * Keeps a way back for commands that leave the current game or ticket, and moves the program from
 * one ticket to another. One SavedGameState holds two separate copies: the game copy, marked by
 * its Valid field, and the ticket copy, marked by GameStateSaved in the core state. Each is used
 * up by its restore, so saves and restores belong in pairs. Switching a ticket and loading its
 * data report through RecordValid and NoTicketRecord, and a ticket without data does not stop the
 * running command.
 */
#include "core/game_switch.h"

#include <cstdlib>

#include "core/calendar.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/menu_state.h"
#include "core/name_tables.h"
#include "core/output_form.h"
#include "core/prices.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/utilities.h"
#include "generation/week_records.h"
#include "runtime/vb.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "tickets/standard_games.h"
#include "tickets/state.h"
#include "tickets/ticket_switch.h"
#include "tickets/tip_file.h"

namespace numaris::core {

GameSwitchState& gameSwitch() {
    static GameSwitchState s;
    return s;
}

// There is a single slot, so a second save before the restore replaces the first copy.
// BuildGameMenus uses this slot too and must not be called between a caller's own save and
// restore.
void SaveGameState() {
    const State& c = state();
    SavedGameState& g = gameSwitch().Saved;
    g.GameForm = c.GameForm;
    g.GameType = c.GameType;
    g.SystemIndex = c.SystemIndex;
    g.NumbersPerGame = c.NumbersPerGame;
    g.DrawWeekday = c.DrawWeekday;
    g.GameTypeCode = c.GameTypeCode;
    g.GameFormLetter = c.GameFormLetter;
    g.NumberRange = c.NumberRange;
    g.SystemCount = c.SystemCount;
    g.ReopenParFile = c.ReopenParFile;
    g.ReopenTipFile = c.ReopenTipFile;
    g.HighestNumber = c.HighestNumber;
    g.NumbersPerTip = c.NumbersPerTip;
    g.GamePrice = c.GamePrice;
    g.TitleLine = c.TitleLine;
    // The title is also kept outside the slot, and RestoreGameState does not touch this one.
    gameMenus().MainTitleText = c.TitleLine;
    g.GameSelected = c.GameSelected;
    g.Valid = true;
}

void RestoreGameState(int16_t reselect) {
    State& c = state();
    SavedGameState& g = gameSwitch().Saved;
    if (!g.Valid) return;
    c.SystemIndex = g.SystemIndex;
    // Marked as used before the game is selected again, so a restore reached from inside
    // SelectGameForm would find no copy.
    g.Valid = false;
    if (reselect != 0) {
        SelectGameForm(g.GameForm, g.GameType);
        return;
    }
    c.GameForm = g.GameForm;
    c.GameType = g.GameType;
    c.NumbersPerGame = g.NumbersPerGame;
    c.DrawWeekday = g.DrawWeekday;
    c.GameTypeCode = g.GameTypeCode;
    c.GameFormLetter = g.GameFormLetter;
    c.NumberRange = g.NumberRange;
    c.SystemCount = g.SystemCount;
    c.ReopenParFile = g.ReopenParFile;
    c.ReopenTipFile = g.ReopenTipFile;
    c.HighestNumber = g.HighestNumber;
    c.NumbersPerTip = g.NumbersPerTip;
    c.GamePrice = g.GamePrice;
    c.TitleLine = g.TitleLine;
    c.GameSelected = g.GameSelected;
    // The Glücksspirale flag is not in the copy but derived from the saved form and type. A
    // GluecksspiraleTypeIndex of 0 means there is no such type, so then only form 4 counts.
    if (c.GermanStateActive)
        c.GluecksspiraleGame =
            (c.GluecksspiraleTypeIndex > 0 && g.GameType == c.GluecksspiraleTypeIndex) || g.GameForm == 4;
    c.NotGluecksspirale = !c.GluecksspiraleGame;
}

// Writes its own Ticket fields beside those of SaveGameState, so both copies can be pending at the
// same time.
void SaveTicketState() {
    const State& c = state();
    SavedGameState& g = gameSwitch().Saved;
    g.TipFilePath = tickets::state().TipFilePath;
    g.TicketFolder = c.TicketFolder;
    g.TicketGameType = c.GameType;
    g.TicketGameForm = c.GameForm;
    g.TicketSystemNumber = c.SystemNumber;
    g.TicketNumbersPerTip = c.NumbersPerTip;
    g.TicketSystemIndex = c.SystemIndex;
    g.TicketGameTypeCode = c.GameTypeCode;
    g.GamesPerBlock = core::state().GamesPerBlock;
    core::state().GameStateSaved = true;
}

void RestoreTicketState() {
    State& c = state();
    const SavedGameState& g = gameSwitch().Saved;
    if (!core::state().GameStateSaved) return;
    c.NumbersPerTip = g.TicketNumbersPerTip;
    // RowWidth is not saved; it follows the numbers per tip.
    c.RowWidth = g.TicketNumbersPerTip;
    c.SystemIndex = g.TicketSystemIndex;
    c.GameType = g.TicketGameType;
    if (c.GermanStateActive)
        c.GluecksspiraleGame =
            (c.GluecksspiraleTypeIndex > 0 && g.TicketGameType == c.GluecksspiraleTypeIndex) ||
            c.GameForm == 4;
    c.NotGluecksspirale = !c.GluecksspiraleGame;
    c.GameForm = g.TicketGameForm;
    core::state().GamesPerBlock = g.GamesPerBlock;
    c.SystemNumber = g.TicketSystemNumber;
    // Must be back before ReloadTicketHeader and OpenTipFile below, which both take the ticket
    // from this folder.
    c.TicketFolder = g.TicketFolder;
    if (core::state().TicketRangeRun || core::state().GameTypeRangeRun) {
        if (core::state().TicketRangeRun) ReloadTicketHeader();
        // The walk opened the files of other types or tickets; the command goes on with its own.
        if (!core::state().OwnSystemsOnly) {
            tickets::state().TipFilePath = g.TipFilePath;
            tickets::OpenTipFile(c.TicketFolder, 0);
        }
        if (core::state().GameTypeRangeRun || core::state().CompareOwnSystems) {
            // The type code is set before the menus, systems and limits are worked out, so that
            // they are derived for the command's own type and not the last one walked.
            c.GameTypeCode = g.TicketGameTypeCode;
            UpdateGameMenus();
            systems::SetSpielformSystem();
            SelectTypeLimits();
        }
    }
    systems::SetSpielformFlags(false);
    UpdateCommandTitle(-1);
    // Cleared last; another call without a new SaveTicketState returns at the top.
    core::state().GameStateSaved = false;
}

void SwitchToTicket(int32_t ticketNumber) {
    State& c = state();
    c.TicketTitleStale = true;
    const int32_t number = std::abs(ticketNumber);
    c.TicketNumberText = rt::Str(static_cast<long long>(number));
    QString address;
    tickets::ChangeTicket(number, 0, -1, address, 0);
    // Without a valid record TicketFolder goes on naming the previous ticket.
    if (!tickets::state().RecordValid) return;
    // The number text can start with a blank, hence the trim. Ticket 42 gives the folder "00042\".
    c.TicketFolder = ZeroPad(c.TicketNumberText.trimmed(), 5) + QLatin1Char('\\');
    if (c.ContinueFlag == -1) {
        // The header is left out for a negative number and in TicketSystemMode. Printing own
        // systems over several tickets also suppresses it, unless ShowTicketHeaderOnSwitch is set.
        const bool show = ticketNumber >= 0 && !systems::state().TicketSystemMode &&
                          (c.ShowTicketHeaderOnSwitch ||
                           !(core::state().PrintOwnSystemsMode && core::state().MultiTicketRun));
        if (show) shell::ShowScheinHeader();
    } else {
        // A failed switch does not end the command.
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
    }
}

// Works the ticket number out from the folder name, so "00042\" gives 42. Text that is no number
// gives 0.
void ReloadTicketHeader() {
    State& c = state();
    QString number = c.TicketFolder;
    number.remove(QLatin1Char('\\'));
    c.TicketNumberText = rt::Str(static_cast<long long>(number.toLongLong()));
    c.TicketTitleStale = true;
    QString address;
    tickets::ChangeTicket(static_cast<int32_t>(number.toLongLong()), 0, -1, address, 0);
}

void LoadTicketData(int16_t week, int16_t year, int16_t recordFlag, int16_t standardFlag) {
    State& c = state();
    tickets::State& t = tickets::state();
    t.NoTicketRecord = false;
    BuildGameTitle();
    t.TipFilePath = tickets::GetTicketFilePath(c.TicketFolder);
    bool loaded = false;
    if (core::state().StandardGamesOnly) {
        int16_t found = 0, empty = 0;
        tickets::CheckStandardGames(0, found, empty);
        t.NoTicketRecord = found <= 0;
        loaded = !t.NoTicketRecord;
    } else {
        tickets::OpenTipFile(c.TicketFolder, 0);
        if (t.TipFileOpen) {
            // Weeks are counted from the base year of the tip file, so OpenTipFile has to come
            // first. A week before TipBaseWeek has no place in the file and counts as not loaded.
            const int32_t index = GetAbsWeek(year, t.TipBaseYear, week);
            if (index >= t.TipBaseWeek) {
                generation::LoadWeekRecord(recordFlag, index, standardFlag);
                loaded = true;
            }
        }
        if (!loaded) t.NoTicketRecord = true;
    }
    if (!loaded) {
        t.NoTicketRecord = true;
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
    }
    // Cleared for every ticket, loaded or not, so that no result of the previous one carries over.
    core::state().TicketAboveThreshold = false;
    core::state().TicketHasWin = false;
}

void ResetTicketCounters() {
    GameSwitchState& g = gameSwitch();
    // reset() replaces the whole object, so the saved copies are carried across it; otherwise a
    // pending RestoreGameState would find nothing.
    const SavedGameState saved = g.Saved;
    g.reset();
    g.Saved = saved;
}

void ClearGameSelection() {
    State& c = state();
    c.GluecksspiraleGame = false;
    c.NotGluecksspirale = true;
    c.GameType = 0;
    c.SystemIndex = 1;
    c.GameSelected = false;
    c.TitleLine = GetMainTitle();
    // Must come before GameForm is set to 0, since SetModeButton needs the old form to release its
    // ribbon.
    SetModeButton(c.GameForm, false);
    c.GameForm = 0;
    systems::state().SystemNumberTable.fill(0);
    systems::state().SystemSizeTable.fill(0);
    systems::state().SystemCodeTable.fill(0);
    required(outputServices().ShowTitleLine, "ShowTitleLine")();
    shell::EnableTicketMenus(true);
}

}  // namespace numaris::core
