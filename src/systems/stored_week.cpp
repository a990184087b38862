/*
 * Adopts the play form stored with a ticket week, so that a run over weeks of different forms
 * works with the matching game type and system. ChangeTicketSystem compares the stored code and
 * number with the current form in core::state(), asks or reports where they differ, then sets
 * SystemNumber and GameType; CheckTicketCountry is its test during evaluation. Results go back
 * through skipWeek and through ContinueFlag, where -1 means that the command goes on. A week that
 * is accepted ends with draws::SaveGameSelection.
 */
#include "systems/stored_week.h"

#include <QString>

#include "core/catalogue_systems.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/messagebox.h"
#include "core/slots.h"
#include "core/state.h"
#include "draws/game_selection.h"
#include "draws/state.h"
#include "generation/state.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"

namespace numaris::systems {

namespace {

void showCommandTitle() {
    core::UpdateCommandTitle(-1);
}

QString storedCode() {
    const auto& week = generation::serviceState().CurrentTicketWeek;
    // Exactly three characters are taken, blanks included, so an entry of GameTypeCodeList must
    // have the same length to match.
    return QString::fromLatin1(week.GameTypeCode, 3);
}

// The week's stored system does not fit: report it, offer the repair where it can be made.
// Returns false when the command is to end at once.
bool reportBadSystemInfo(int16_t& skipWeek, int16_t foundType) {
    auto& c = core::state();
    if (auto* view = shell::mainView()) view->SetMainCaption(true, c.TitleLine);
    int16_t restorable = 0;
    int16_t lines = 0;
    const QString guessed = GetSpielformName(c.GameType, false).trimmed() + FormatSystemLabel(c.SystemIndex);
    // The repair is offered only to a person working on the current ticket.
    const bool interactive = core::state().CurrentTicketCompare;
    // Outside it no stored code matches, so the plain report is given.
    core::SetBadSystemInfoMessage(interactive ? storedCode() : QString(), guessed, restorable, foundType,
                                  lines);
    core::ShowMessage(-1, lines, QStringLiteral("FEHLER"), -1, 2, -1);
    // The caller then leaves without finish(): the selection is not saved and forceCheck keeps its
    // value.
    if (c.ContinueFlag != -1) return false;
    auto& week = generation::serviceState().CurrentTicketWeek;
    // Only a repair that is possible and answered with yes changes the week, first in memory and
    // then, if the ticket file is open, in its record. Otherwise the week is left out while the
    // command goes on.
    if (restorable != 0 && c.AnswerFlag == -1) {
        week.SystemNumber = c.SystemNumber;
        const auto& t = tickets::state();
        if (rt::RecordFile* f = rt::FileTable::instance().file(tickets::kTipFileNo))
            rt::PutRecord(*f, int64_t(generation::serviceState().TicketWeekIndex) + t.TipRecordOffset, week,
                          QStringLiteral("Tippdatei"));
    } else {
        skipWeek = -1;
    }
    showCommandTitle();
    return true;
}

}  // namespace

void CheckTicketCountry() {
    auto& c = core::state();
    core::SelectTipCountLimits();
    const auto& week = generation::serviceState().CurrentTicketWeek;
    // A week without the marker, normal play or an equal country lets the run go on. In the
    // remaining case the flags stay as they are, and ChangeTicketSystem reads ContinueFlag to
    // decide whether to skip the week.
    if (week.SystemMarker != 12345 || state().NormalPlayFlag || c.CountryNumber == week.CountryNumber) {
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
    }
}

void ChangeTicketSystem(int16_t& skipWeek, int16_t& forceCheck) {
    auto& c = core::state();
    auto& y = state();
    const auto& week = generation::serviceState().CurrentTicketWeek;
    const int16_t stored = week.SystemNumber;
    skipWeek = 0;
    auto finish = [&] {
        draws::SaveGameSelection();
        forceCheck = 0;
    };
    // An equal system number normally means that nothing has to change. The number alone does not
    // tell the game type, so a run over a range of types and a forced check go through the full
    // comparison.
    if (c.GluecksspiraleGame || (stored == draws::serviceState().SavedSystemNumber &&
                                 !core::state().GameTypeRangeRun && forceCheck == 0)) {
        if ((core::state().DrawEvaluationMode && !core::state().CurrentTicketCompare) ||
            core::state().PrintCommandMode || core::state().GameListMode)
            showCommandTitle();
        finish();
        return;
    }
    const QString code = storedCode();
    // The 1-based place of the stored code becomes the new GameType at the end; 0 means that the
    // code is unknown and leads to the error report.
    int16_t t = 0;
    for (int i = 1; i <= c.GameTypeCount && size_t(i) < c.GameTypeCodeList.size(); ++i) {
        if (c.GameTypeCodeList[size_t(i)] == code) {
            t = int16_t(i);
            break;
        }
    }
    auto error = [&] {
        if (reportBadSystemInfo(skipWeek, t)) finish();
    };
    if (t == 0) return error();
    if (core::state().CurrentTicketCompare || (core::state().GenerateMode && c.ExtraAnswer == 0)) {
        const QString current = GetSpielformName(c.GameType, false) + FormatSystemLabel(c.SystemIndex);
        QString typeName;
        if (c.OwnSystemMode) {
            c.GameType = y.HeaderGameType;
            c.SystemIndex = y.HeaderSystemIndex;
            tickets::state().NoTicketRecord = false;
            SetSpielformSystem();
            typeName = GetSpielformName(c.GameType, false);
        } else {
            typeName = GetSpielformName(c.GameType, false);
            // An equal code and number need no question. A different code with a system number is
            // refused unless it is entry 1 of the list.
            if (c.GameTypeCode == code && stored == c.SystemNumber) return finish();
            if (c.GameTypeCode != code && stored != 0 && t != 1) return error();
        }
        QString label;
        if (stored != 0) {
            if (y.KombiPlusPlayFlag) {
                // Kombi-Plus labels are built from the place in SystemNumberTable, not from the
                // stored number: a number found at entry 3 is shown with FormatSystemLabel(3).
                int16_t j = 0;
                for (int i = 1; i <= std::min<int>(c.SystemCount, kMaxKindSystems); ++i) {
                    if (y.SystemNumberTable[size_t(i)] == stored) {
                        j = int16_t(i);
                        break;
                    }
                }
                if (j == 0) return error();
                label = FormatSystemLabel(j);
            } else {
                label = QStringLiteral(" ") + QString::number(stored);
            }
        }
        if (auto* view = shell::mainView()) view->ProcessEvents();
        core::SetSystemTypeDiffMessage(current, typeName + label);
        core::ShowMessage(-1, 7, core::state().CommandTitle, 0, 1, -1);
        if (c.AnswerFlag != -1) {
            c.ContinueFlag = 0;
            return;
        }
    }
    // FindSystemIndex has to see the stored number, so it is set first; a negative number
    // afterwards is treated as not found.
    c.SystemNumber = stored;
    if (y.SystemPlayFlag) {
        FindSystemIndex();
        if (c.SystemNumber < 0) return error();
        if (core::state().DrawEvaluationMode) {
            CheckTicketCountry();
            if (c.ContinueFlag != -1) {
                // Only this week is dropped, so ContinueFlag is put back to -1 for the rest of the
                // run.
                c.ContinueFlag = -1;
                skipWeek = -1;
                c.BreakFlag = 0;
                return;
            }
        }
        const int16_t savedType = draws::serviceState().SavedGameType;
        c.ReopenTipFile = c.GameType != savedType;
        c.SystemChanged = true;
        if (c.OwnSystemMode && c.GameType != savedType && tickets::state().TipFileOpen)
            tickets::OpenTicketFiles(-1);
    }
    c.GameType = t;
    showCommandTitle();
    finish();
}

}  // namespace numaris::systems
