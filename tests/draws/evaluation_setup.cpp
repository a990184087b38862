/*
 * Puts the global state into a chosen game era, places a ticket and a draw in it, runs the
 * program's evaluation and collects the results. enterEra has to come first: it clears ticket rows
 * and draw and sets the number counts that setDraw goes by. After the setters and the evaluation,
 * evaluationSnapshot picks up what was left in the draws and core state.
 */
#include "draws/evaluation_setup.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/history_test_setup.h"
#include "draws/state.h"
#include "draws/ticket_evaluation.h"
#include "draws/win_classes.h"
#include "generation/state.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "systems/patterns.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "systems/system_open.h"

namespace numaris::test {

// There is no default label, so a compiler can warn when a new Era value has no name. The return
// after the switch covers values outside the enumeration.
const char* eraName(Era e) {
    switch (e) {
        case Era::NewLotto:
            return "newer Lotto";
        case Era::OldLotto:
            return "older Lotto";
        case Era::EarlyLotto:
            return "Lotto 1956/24";
        case Era::NewAuswahl:
            return "newer Auswahlwette";
        case Era::OldAuswahl:
            return "older Auswahlwette";
        case Era::Austria:
            return "Österreich";
        case Era::Poland:
            return "Polen";
        case Era::SwissTotoNew:
            return "newer TOTO-X";
        case Era::SwissTotoOld:
            return "older TOTO-X";
    }
    return "";
}

// Each case changes only what differs from the starting values. Years count from 1900, so 56 with
// week 24 is 1956/24 and 126 is 2026.
void enterEra(Era era, int16_t gameType, int16_t systemIndex) {
    int16_t country = 10, form = 1, year = 126, week = 10;
    switch (era) {
        case Era::NewLotto:
            break;
        case Era::OldLotto:
            year = 90;
            break;
        case Era::EarlyLotto:
            year = 56;
            week = 24;
            break;
        case Era::NewAuswahl:
            form = 3;
            break;
        case Era::OldAuswahl:
            form = 3;
            year = 95;
            break;
        case Era::Austria:
            country = 17;
            break;
        case Era::Poland:
            country = 18;
            break;
        case Era::SwissTotoNew:
            country = 19;
            form = 2;
            break;
        case Era::SwissTotoOld:
            country = 19;
            form = 2;
            year = 95;
            break;
    }
    systems::InitPatternTables();
    enterCountry(country);
    auto& c = core::state();
    auto& sh = shell::state();
    c.KombiPlusOffered = c.GermanStateActive;
    core::SelectGameForm(form, 1);
    core::SetNumberKindName();
    makeCurrentWeek(year, week);
    // Reset first, so that the flag of an era entered earlier does not carry over.
    core::state().NewRulesEra = false;
    c.DrawnNumberCount = c.HasZusatzzahl ? 7 : 6;
    core::SetRulesForDrawWeek(0);
    core::state().DrawEvaluationMode = true;
    draws::CheckZusatzzahlDraw();
    // Gives type 4 the role of the Kombi-plus type and moves the Glücksspirale out of its way to
    // 5.
    if (gameType == 4) {
        c.KombiPlusTypeIndex = 4;
        c.GluecksspiraleTypeIndex = 5;
    }
    c.GameType = gameType;
    c.SystemIndex = systemIndex;
    systems::SetSpielformSystem();
    c.GamesPerTicket = 1;
    // The first index is the position within a row, from 1 to 49, and the second is the row on the
    // ticket. Position 0 stays unused.
    if (c.TicketRows.size() < 50) c.TicketRows.resize(50);
    for (auto& p : c.TicketRows) p.fill(0);
    c.CurrentRow.fill(0);
    core::state().CompareThreshold = c.MinWinningHits;
    sh.NewTableFlag = true;
}

void setDraw(const std::vector<int>& numbers, int zusatzzahl) {
    auto& c = core::state();
    c.CurrentRow.fill(0);
    for (size_t i = 0; i < numbers.size() && i + 1 < c.CurrentRow.size(); ++i)
        c.CurrentRow[i + 1] = static_cast<int16_t>(numbers[i]);
    // Written after the numbers, so it wins over a number in the same place: with six numbers per
    // game it goes to slot 7. In games that draw no additional number the argument is ignored.
    if (c.DrawnNumberCount > c.NumbersPerGame)
        c.CurrentRow[size_t(c.NumbersPerGame) + 1] = static_cast<int16_t>(zusatzzahl);
}

void setDraw(std::initializer_list<int> numbers, int zusatzzahl) {
    setDraw(std::vector<int>(numbers), zusatzzahl);
}

void setRow(int row, const std::vector<int>& numbers) {
    auto& c = core::state();
    if (c.TicketRows.size() < 50) c.TicketRows.resize(50);
    // Positions beyond the given numbers are set to 0, so a shorter row leaves nothing of a longer
    // one behind. GamesPerTicket only grows: setting row 3 and then row 1 keeps it at 3.
    for (size_t p = 1; p < 50; ++p)
        c.TicketRows[p][size_t(row)] = p <= numbers.size() ? static_cast<int16_t>(numbers[p - 1]) : 0;
    c.GamesPerTicket = std::max<int16_t>(c.GamesPerTicket, static_cast<int16_t>(row));
}

// The marker is written together with the factor, as the ticket number dialog does. Seven digits
// fit a float exactly.
void setTicketNumber(double number) {
    auto& w = generation::serviceState().CurrentTicketWeek;
    w.Factor3 = float(number);
    w.ThirdMarker = 12345;
}

void setDrawnSuperzahl(int digit) {
    draws::serviceState().DrawnSuperzahl[1] = static_cast<int16_t>(digit);
}

// Take it before the next evaluation, which overwrites these fields. The week counts may also
// contain wins of earlier runs.
EvaluationResult evaluationSnapshot() {
    const auto& e = draws::serviceState();
    EvaluationResult r;
    r.rowHits = e.RowHits;
    r.rowHitCount = e.RowHitCount;
    r.rowWithZ = e.RowWithZusatzzahl;
    r.filled = core::state().FilledGames;
    r.hitNumbers = e.RowHitNumbers;
    r.byRow = e.ClassCountsByRow;
    r.classes = e.WinClassCounts;
    r.week = e.WeekClassWinCounts;
    r.blockBest = e.BlockBestHits;
    r.best = e.TicketBestHits;
    r.hasWin = core::state().TicketHasWin;
    r.above = core::state().TicketAboveThreshold;
    r.zFound = e.ZusatzzahlFound;
    r.szReached = e.SuperzahlClassReached;
    return r;
}

// Buffer and hit count are dropped on return, so the outcome can be read only from the shared
// state.
void runEngineEvaluation() {
    int16_t hits = 0;
    std::array<int16_t, 50> buffer{};
    draws::EvaluateTicketRows(-1, buffer, hits);
}

void prepareTicketRows() {
    int16_t kind = 0, showRows = 0;
    core::state().ShowWins = false;
    draws::PrepareTicketRows(kind, showRows, 1);
}

}  // namespace numaris::test
