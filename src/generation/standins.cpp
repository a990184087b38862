#include "generation/standins.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/entry_field.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "draws/state.h"
#include "runtime/format.h"
#include "runtime/record_file.h"
#include "shell/command_frame.h"
#include "shell/output_device.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "systems/state.h"
#include "tickets/standins.h"
#include "tickets/state.h"

namespace numaris::generation {

ServiceState& serviceState() {
    static ServiceState s;
    return s;
}

void resetServiceState() {
    serviceState() = ServiceState{};
}

void LoadWeekInput() {
    serviceState().WeekInputLoaded = true;
}

void ClearTicketRecords(int32_t count) {
    auto& g = serviceState();
    rt::RecordFile* f = rt::FileTable::instance().file(tickets::kTipFileNo);
    char blank[kTicketWeekRecordLength];
    std::memset(blank, ' ', sizeof blank);
    for (int32_t r = 3; r < count; ++r)
        if (f) f->put(r, blank);
    g.LoopIndex = count < 3 ? 3 : count;
}

void SetEntryLocks(int16_t value) {
    shell::recordStandInStep(QStringLiteral("SetEntryLocks"), value);
    core::InputState& in = core::input();
    in.EntryErrorPending = in.SkipLostFocusCheck = in.SkipFocusAction = in.EntryLock4 = value != 0;
}

void MarkDigitKeyDown(int16_t keyIndex) {
    shell::recordStandInStep(QStringLiteral("MarkDigitKeyDown"), keyIndex);
    core::input().FocusByMouse = keyIndex != 12 && keyIndex != 13;
}

void CheckTicketInUse(int16_t ask, int16_t active) {
    auto& c = core::state();
    if (active == 0) {
        c.AnswerFlag = -1;
        return;
    }
    const QString title = shell::state().CommandTitle;
    c.MessageLines[1] = QStringLiteral("Schein") + c.TicketNumberText + QStringLiteral(" wird") +
                        QStringLiteral(" von einem anderen Anwender benutzt!");
    c.MessageLines[2] = QStringLiteral("(") + tickets::serviceState().LockOwnerText + QStringLiteral(")");
    c.MessageLines[3] = QString();
    if (ask != 0) {
        c.MessageLines[4] = QStringLiteral("Funktion") + QStringLiteral(" '") + title +
                            QStringLiteral("' trotzdem weiter ausführen?");
        c.MessageLines[5] = QString();
        c.MessageLines[6] =
            QStringLiteral("Gleichzeitiges Arbeiten an denselben Daten kann zu Datenverlust führen!!!!");
        core::ShowMessage(-1, 6, title, -1, 1, -1);
    } else {
        c.MessageLines[4] = QStringLiteral("Die ") + QStringLiteral("Funktion") + QStringLiteral(" '") +
                            title + QStringLiteral("' kann nicht ausgeführt werden!");
        core::ShowMessage(-1, 4, title, -1, 2, -1);
    }
    c.AnswerFlag = static_cast<int16_t>(c.AnswerFlag & ask);
}

void RunTicketCommand(int16_t index) {
    // The print menu runs its generated and standard games through here as well.
    const bool print = shell::state().PrintCommandMode;
    shell::BeginMenuCommand(print ? QStringLiteral("DruckenSub") : QStringLiteral("GenerateSub"), index);
    shell::recordStandIn(QStringLiteral("RunTicketCommand"), index);
    shell::EndMenuCommand();
}

void LoadWeekRecord(int16_t flag, int32_t weekIndex, int16_t flag2) {
    shell::recordStandIn(QStringLiteral("LoadWeekRecord"), static_cast<int16_t>(weekIndex));
    (void)flag;
    (void)flag2;
}

namespace {

// The numbers of one game as the tip listing writes them: "#0" in two places, separated by ",";
// an empty place is three blanks.
QString formatRowText(int game) {
    const auto& c = core::state();
    const auto& d = draws::serviceState();
    const bool hitsOnly = shell::state().DrawEvaluationMode;
    const size_t g = size_t(game);
    QString text;
    QString separator;
    const int last = hitsOnly ? std::min<int>(c.DrawnNumberCount, draws::kMaxRowHitEntries) : c.NumbersPerTip;
    for (int i = 1; i <= last; ++i) {
        int v = 0;
        bool shown = false;
        if (hitsOnly) {
            v = d.RowHitNumbers[size_t(i)][g];
            if (systems::state().PatternPlayFlag && v != 0 && size_t(std::abs(v)) < c.TicketRows.size())
                v = c.TicketRows[size_t(std::abs(v))][g];
            v = std::abs(v);
            shown = v != 0 && i <= d.RowHitCount[g];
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
    const int games = std::clamp<int>(c.GamesPerTicket, 0, draws::kMaxTicketRows);
    for (int game = 1; game <= games; ++game)
        shell::PrintLine(sh.OutputLine, 0,
                         QStringLiteral("Spiel ") +
                             rt::Format(double(game), QStringLiteral("#0")).rightJustified(2) +
                             QStringLiteral(": ") + formatRowText(game));
}

void SetWinClassCount() {
    shell::recordStandIn(QStringLiteral("SetWinClassCount"));
    const auto& c = core::state();
    auto& d = draws::serviceState();
    const bool newer = shell::state().NewRulesEra;
    if (c.GluecksspiraleGame)
        d.PayoutClassCount = 9;
    else if (c.PolandActive || c.EuroLottoActive || (c.SwitzerlandActive && c.AuswahlwetteGame && newer))
        d.PayoutClassCount = static_cast<int16_t>(c.NumbersPerGame - 2);
    else if (newer)
        d.PayoutClassCount = c.AuswahlwetteGame ? 6 : 7;
    else
        d.PayoutClassCount = 5;
}

}  // namespace numaris::generation
