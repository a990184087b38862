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

void LoadNumberGridForm() {
    shell::recordStandIn(QStringLiteral("VorzugsStandardZahlen"));
}

namespace {

bool ownSystemModes() {
    const auto& y = systems::state();
    return core::state().OwnSystemMode && (y.ReadySystemEditMode || y.SchemeEditMode || y.SelectionEditMode);
}

void showOwnSystemGrid() {
    auto& c = core::state();
    auto& y = systems::state();
    auto& sh = shell::state();
    c.ListRequest = false;
    shell::state().SelectionAnalysis = false;
    sh.SysParamFullDialog = false;
    OwnSystemGridSession session;
    session.ReadySystem = y.ReadySystemEditMode;
    session.Scheme = y.SchemeEditMode;
    session.Selection = y.SelectionEditMode;
    session.RowWidth = c.RowWidth;
    session.HighestNumber = c.HighestNumber;
    session.RowCount = y.SystemRowCount;
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QStringLiteral("VorzugsStandardZahlen");
    prompt.context = &session;
    platform::get().interaction->ask(prompt);
    c.ListRequest = session.ListRequest;
    shell::state().SelectionAnalysis = session.SelectionAnalysis;
    sh.SysParamFullDialog = session.SwitchRequest;
}

}  // namespace

std::vector<int16_t> OwnSystemGridSession::row(int32_t index) const {
    std::array<int16_t, 50> buffer{};
    int16_t ok = 0;
    QString invalid;
    int32_t at = index;
    systems::ReadSystemRow(std::span<int16_t>(buffer), at, ok, invalid, 0);
    if (ok != -1) return {};
    return std::vector<int16_t>(buffer.begin() + 1, buffer.begin() + 1 + std::clamp<int>(RowWidth, 0, 49));
}

bool OwnSystemGridSession::writeRow(int32_t index, const std::vector<int16_t>& numbers) {
    auto& c = core::state();
    auto& y = systems::state();
    if (!y.SystemFileOpen || index < 1) return false;
    const auto kept = c.CurrentRow;
    const int16_t games = c.GamesPerTicket;
    std::fill(c.CurrentRow.begin(), c.CurrentRow.end(), int16_t(0));
    for (size_t i = 0; i < numbers.size() && i + 1 < c.CurrentRow.size(); ++i)
        c.CurrentRow[i + 1] = numbers[i];
    c.GamesPerTicket = 1;
    systems::WriteSystemRows(index, false);
    c.GamesPerTicket = games;
    c.CurrentRow = kept;
    y.SystemRowCount = std::max<int64_t>(y.SystemRowCount, index);
    RowCount = y.SystemRowCount;
    return true;
}

void OwnSystemGridSession::setSelection(const std::vector<int16_t>& numbers) {
    auto& c = core::state();
    std::fill(c.CurrentRow.begin(), c.CurrentRow.end(), int16_t(0));
    for (size_t i = 0; i < numbers.size() && i + 1 < c.CurrentRow.size(); ++i)
        c.CurrentRow[i + 1] = numbers[i];
}

void OwnSystemGridSession::generate() {
    systems::RunGridGeneration();
    RowCount = systems::state().SystemRowCount;
}

std::vector<int16_t> EnterHalvoFilterNumbers(int16_t count) {
    shell::recordStandIn(QStringLiteral("EnterHalvoFilterNumbers"), count);
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QStringLiteral("VorzugsStandardZahlen");
    prompt.value = int(count);
    const platform::Reply r = platform::get().interaction->ask(prompt);
    std::vector<int16_t> numbers;
    if (!r.accepted) {
        core::state().ContinueFlag = 0;
        return numbers;
    }
    for (const QVariant& v : r.value.toList()) {
        const int n = v.toInt();
        if (n >= 1 && n <= core::state().HighestNumber &&
            std::find(numbers.begin(), numbers.end(), int16_t(n)) == numbers.end())
            numbers.push_back(int16_t(n));
    }
    // The grid gives its marked numbers in ascending order.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

void ReloadBlankoScheine(BlankoScheineSession& session) {
    shell::recordStandIn(QStringLiteral("BlankoScheine"));
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QStringLiteral("BlankoScheine");
    prompt.context = &session;
    const platform::Reply r = platform::get().interaction->ask(prompt);
    if (!r.accepted) core::state().ContinueFlag = 0;
}

void LoadVorzugsStandardZahlen() {
    shell::recordStandIn(QStringLiteral("LoadVorzugsStandardZahlen"));
    auto& g = serviceState();
    g.NumberGridLoaded = true;
    if (ownSystemModes()) {
        showOwnSystemGrid();
        return;
    }
    // In a draw evaluation the grid takes the week's draw, not a ticket's numbers.
    if (shell::state().DrawEvaluationMode) {
        VorzugsStandardZahlen();
        return;
    }
    g.NumberGridGameLimit = tickets::standardGameLimit();
    // The grid edits the file of the scope chosen; the editing modes create it.
    auto& t = tickets::state();
    if (!t.NumberFileOpen) {
        t.CurrentFileName = tickets::numberFileBaseName(t.LocalScope ? -1 : 0);
        tickets::OpenNumberFile(-1);
    }
    ShowVorzugsStandardZahlen();
}

void ShowVorzugsStandardZahlen() {
    shell::recordStandIn(QStringLiteral("VorzugsStandardZahlen"));
    if (ownSystemModes()) {
        showOwnSystemGrid();
        return;
    }
    auto& g = serviceState();
    auto& c = core::state();
    const auto& sh = shell::state();
    c.ListRequest = false;
    g.DialogRestartRequest = false;
    core::input().EntryErrorPending = false;
    NumberGridSession session;
    session.PreferredNumbers = sh.PreferredNumbersMode;
    session.GameLimit = g.NumberGridGameLimit;
    session.RowWidth = c.RowWidth;
    session.LocalScope = tickets::state().LocalScope;
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QStringLiteral("VorzugsStandardZahlen");
    prompt.context = &session;
    const platform::Reply reply = platform::get().interaction->ask(prompt);
    c.ListRequest = session.ListRequest;
    g.DialogRestartRequest = session.RestartRequest;
    core::input().EntryErrorPending = session.EntryError;
    if (!reply.accepted) {
        if (!session.ListRequest && !session.RestartRequest && !session.EntryError) c.ContinueFlag = 0;
        return;
    }
    auto& t = tickets::state();
    if (t.LocalScope == session.SystemWide) {
        tickets::CloseNumberFile(t.CurrentFileName, 0);
        t.LocalScope = !session.SystemWide;
        t.CurrentFileName = tickets::numberFileBaseName(t.LocalScope ? -1 : 0);
        tickets::OpenNumberFile(-1);
    }
    if (session.PreferredNumbers) {
        for (int i = 1; i <= 49; ++i) c.NumberPool[static_cast<size_t>(i)] = 0;
        for (int16_t n : session.Pool)
            if (n >= 1 && n <= std::min<int>(49, c.HighestNumber)) c.NumberPool[static_cast<size_t>(n)] = 1;
        tickets::StoreVorzugPool();
        return;
    }
    const int width = std::max<int>(1, c.RowWidth);
    const int games = std::min<int>(static_cast<int>(session.Rows.size()), g.NumberGridGameLimit);
    QByteArray rows(tickets::kStandardMarkCount * width, '\0');
    QByteArray marks(tickets::kStandardMarkCount, '\0');
    for (int k = 0; k < games; ++k) {
        const auto& row = session.Rows[static_cast<size_t>(k)];
        for (int p = 0; p < width && p < static_cast<int>(row.size()); ++p)
            rows[k * width + p] = static_cast<char>(std::clamp<int>(row[static_cast<size_t>(p)], 0, 255));
        marks[k] = row.empty() ? 0 : 1;
    }
    tickets::StoreStandardGame(rows, marks, 255, session.ExtraFlags,
                               session.Lock ? tickets::kStandardLockMarker : int16_t(0));
    // What the grid leaves for its caller: the games entered.
    c.TicketRows.resize(50);
    c.FilledGames.fill(0);
    t.NumberFileEntries = 0;
    for (int k = 0; k < games; ++k) {
        const auto& row = session.Rows[static_cast<size_t>(k)];
        if (row.empty()) continue;
        c.FilledGames[static_cast<size_t>(k + 1)] = 1;
        ++t.NumberFileEntries;
        for (int p = 0; p < width && p < static_cast<int>(row.size()); ++p)
            c.TicketRows[static_cast<size_t>(p + 1)][static_cast<size_t>(k + 1)] =
                row[static_cast<size_t>(p)];
    }
}

void UnloadVorzugsStandardZahlen() {
    serviceState().NumberGridLoaded = false;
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
    if (sh.PreferredNumbersMode) {
        QStringList numbers;
        // The preferred-number computation hands its flag row over as game 1.
        for (int i = 1; i <= std::min<int>(49, c.HighestNumber); ++i)
            if (sh.PreferredCalcMode
                    ? static_cast<size_t>(i) < c.TicketRows.size() && c.TicketRows[size_t(i)][1] != 0
                    : c.NumberPool[static_cast<size_t>(i)] > 0)
                numbers << QStringLiteral("%1").arg(i, 2);
        shell::PrintLine(sh.OutputLine, 0, QStringLiteral("    ") + numbers.join(QLatin1Char(' ')));
        return;
    }
    const int games = std::clamp<int>(c.GamesPerTicket, 0, draws::kMaxTicketRows);
    for (int game = 1; game <= games; ++game)
        shell::PrintLine(sh.OutputLine, 0,
                         QStringLiteral("Spiel ") +
                             rt::Format(double(game), QStringLiteral("#0")).rightJustified(2) +
                             QStringLiteral(": ") + formatRowText(game));
}

void ShowResultMessage(int16_t position, int16_t lineCount) {
    shell::recordStandIn(QStringLiteral("ShowResultMessage"), lineCount);
    core::ShowMessage(position, lineCount, shell::state().CommandTitle, -1, 1, -1);
    core::state().RedrawMode = false;
}

namespace {

QVariantList gridDraw(const int16_t* numbers, float superzahl, int count) {
    QVariantList draw;
    for (int i = 0; i < count; ++i) draw << int(numbers[i]);
    draw << (superzahl >= 0 && superzahl <= 9 ? int(superzahl) : -1);
    return draw;
}

// A draw of `count` numbers in 1..highest, each once, and a Superzahl of -1 or 0..9.
bool takeGridDraw(const QVariant& value, int count, int highest, int16_t* numbers, float& superzahl) {
    const QVariantList list = value.toList();
    if (list.size() != count + 1) return false;
    std::array<int16_t, 7> taken{};
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const int n = list[i].toInt(&ok);
        if (!ok || n < 1 || n > highest) return false;
        for (int j = 0; j < i; ++j)
            if (taken[size_t(j)] == n) return false;
        taken[size_t(i)] = static_cast<int16_t>(n);
    }
    bool ok = false;
    const int z = list[count].toInt(&ok);
    if (!ok || z < -1 || z > 9) return false;
    std::copy(taken.begin(), taken.begin() + count, numbers);
    superzahl = static_cast<float>(z);
    return true;
}

}  // namespace

void VorzugsStandardZahlen() {
    shell::recordStandIn(QStringLiteral("VorzugsStandardZahlen"));
    auto& c = core::state();
    auto& sh = shell::state();
    auto& d = draws::serviceState();
    draws::DrawWeekRecord& w = d.CurrentDrawWeek;
    const int count = std::clamp<int>(c.DrawnNumberCount, 1, 7);
    const int draws = c.DoubleDrawGame ? 2 : 1;
    QVariantList value;
    value << QVariant(gridDraw(w.DrawA, w.SuperzahlA, count));
    if (draws == 2) value << QVariant(gridDraw(w.DrawB, w.SuperzahlB, count));
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QStringLiteral("VorzugsStandardZahlen");
    prompt.value = value;
    const platform::Reply reply = platform::get().interaction->ask(prompt);
    if (!reply.accepted) {
        c.ContinueFlag = 0;
        return;
    }
    const QVariantList answer = reply.value.toList();
    if (answer.size() != draws) return;
    draws::DrawWeekRecord entered = w;
    if (!takeGridDraw(answer[0], count, c.HighestNumber, entered.DrawA, entered.SuperzahlA)) return;
    if (draws == 2 && !takeGridDraw(answer[1], count, c.HighestNumber, entered.DrawB, entered.SuperzahlB))
        return;
    w = entered;
    w.DrawMarker = draws::kDrawMarker;
    for (int i = 0; i < count; ++i) {
        c.CurrentRow[size_t(i) + 1] = w.DrawA[i];
        if (draws == 2) c.CurrentRow[size_t(i + count) + 1] = w.DrawB[i];
    }
    sh.DrawPresent = true;
    d.DrawChanged = true;
    sh.GridDrawEntered = true;
}

void GetExtraLines(int16_t& extraHead, int16_t& count) {
    shell::recordStandInStep(QStringLiteral("GetExtraLines"), count);
    extraHead = 0;
}

}  // namespace numaris::generation
