/*
 * Opens the number grid for its callers and carries the entered numbers back into shared state.
 * LoadVorzugsStandardZahlen makes and loads the shared controller, then branches to the
 * own-system, draw or ticket path. The own-system and ticket paths lend the dialog a session from
 * their own stack, while the draw path passes the controller itself. When no controller exists,
 * these paths ask the platform's interaction for the same prompt instead.
 * UnloadVorzugsStandardZahlen ends the controller's life; EnterHalvoFilterNumbers stays apart from
 * it with a local grid.
 */
#include "generation/number_grid_callers.h"

#include <QVariantList>
#include <algorithm>
#include <array>
#include <span>

#include "core/state.h"
#include "draws/state.h"
#include "generation/number_grid.h"
#include "generation/number_grid_buttons.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "platform/platform.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "systems/generate_dialog.h"
#include "systems/state.h"
#include "systems/system_file.h"
#include "tickets/number_files.h"
#include "tickets/state.h"

namespace numaris::generation {

// Lends the controller without ownership: null before the first load and after the unload, and a
// kept pointer dangles once the form is reset or replaced.
NumberGridController* numberGridForm() {
    return serviceState().NumberGridForm.get();
}

// any_cast matches the exact stored pointer type and gives null for another, so the three possible
// contexts are tried in turn. A null session pointer yields null as well.
NumberGridController* numberGridOf(const platform::Prompt& prompt) {
    if (auto* const* g = std::any_cast<NumberGridController*>(&prompt.context)) return *g;
    if (auto* const* s = std::any_cast<NumberGridSession*>(&prompt.context)) return *s ? (*s)->Grid : nullptr;
    if (auto* const* s = std::any_cast<OwnSystemGridSession*>(&prompt.context))
        return *s ? (*s)->Grid : nullptr;
    return nullptr;
}

namespace {

// OwnSystemMode alone is not enough; one of the three edit flags must be set with it, or the
// ticket or draw path is taken.
bool ownSystemModes() {
    const auto& y = systems::state();
    return core::state().OwnSystemMode && (y.ReadySystemEditMode || y.SchemeEditMode || y.SelectionEditMode);
}

void showOwnSystemGrid() {
    auto& c = core::state();
    auto& y = systems::state();
    auto& sh = shell::state();
    // Cleared before the dialog opens, because the requests are read back from these same flags
    // afterwards and an old one would look like a new answer.
    c.ListRequest = false;
    sh.SelectionAnalysis = false;
    core::state().SysParamFullDialog = false;
    OwnSystemGridSession session;
    session.ReadySystem = y.ReadySystemEditMode;
    session.Scheme = y.SchemeEditMode;
    session.Selection = y.SelectionEditMode;
    session.RowWidth = c.RowWidth;
    session.HighestNumber = c.HighestNumber;
    session.RowCount = y.SystemRowCount;
    NumberGridController* grid = numberGridForm();
    session.Grid = grid;
    if (grid) grid->Rows.SelectionAnalysisRequested = false;
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QStringLiteral("VorzugsStandardZahlen");
    // The prompt holds only the address of the local session, which works because the modal call
    // returns before this function's frame ends.
    prompt.context = &session;
    // Activated as the other callers do before the first showing: its first tick then shows the
    // row with its crosses.
    if (grid) grid->activate();
    const platform::Reply reply = grid ? grid->show(&session) : platform::get().interaction->ask(prompt);
    // The grid's own OK stored the shown row; its list request stays.
    if (grid) session.ListRequest = session.ListRequest || c.ListRequest;
    c.ListRequest = session.ListRequest;
    // "&Hist. Analyse" of the real window hands the selection numbers over as the session does.
    sh.SelectionAnalysis = session.SelectionAnalysis || (grid && grid->Rows.SelectionAnalysisRequested);
    core::state().SysParamFullDialog = session.SwitchRequest || (grid && core::state().SysParamFullDialog);
}

}  // namespace

// Reads one row through a 1-based buffer whose element 0 is skipped: RowWidth 6 returns elements 1
// to 6. The clamp to 49 keeps the end of the range inside the 50 elements. A status other than -1
// gives an empty vector.
std::vector<int16_t> OwnSystemGridSession::row(int32_t index) const {
    std::array<int16_t, 50> buffer{};
    int16_t ok = 0;
    QString invalid;
    int32_t at = index;
    systems::ReadSystemRow(std::span<int16_t>(buffer), at, ok, invalid, 0);
    if (ok != -1) return {};
    return std::vector<int16_t>(buffer.begin() + 1, buffer.begin() + 1 + std::clamp<int>(RowWidth, 0, 49));
}

// Passes the row to WriteSystemRows through CurrentRow, so the caller's row and GamesPerTicket are
// saved first and put back afterwards. Without an open system file, or with an index below 1, it
// returns false and changes nothing.
bool OwnSystemGridSession::writeRow(int32_t index, const std::vector<int16_t>& numbers) {
    auto& c = core::state();
    auto& y = systems::state();
    if (!y.SystemFileOpen || index < 1) return false;
    const auto kept = c.CurrentRow;
    const int16_t games = c.GamesPerTicket;
    std::fill(c.CurrentRow.begin(), c.CurrentRow.end(), int16_t(0));
    for (size_t i = 0; i < numbers.size() && i + 1 < c.CurrentRow.size(); ++i)
        c.CurrentRow[i + 1] = numbers[i];
    // Set to one game for the duration of the write, as CurrentRow holds a single row here.
    c.GamesPerTicket = 1;
    systems::WriteSystemRows(index, false);
    c.GamesPerTicket = games;
    c.CurrentRow = kept;
    // Overwriting never lowers the count: with 10 rows, writing row 3 leaves 10 and writing row 11
    // makes it 11.
    y.SystemRowCount = std::max<int64_t>(y.SystemRowCount, index);
    RowCount = y.SystemRowCount;
    return true;
}

// Unlike writeRow, this leaves the numbers in CurrentRow as its result. Places behind the last
// number are zeroed, so a shorter selection keeps nothing of a longer one before it.
void OwnSystemGridSession::setSelection(const std::vector<int16_t>& numbers) {
    auto& c = core::state();
    std::fill(c.CurrentRow.begin(), c.CurrentRow.end(), int16_t(0));
    for (size_t i = 0; i < numbers.size() && i + 1 < c.CurrentRow.size(); ++i)
        c.CurrentRow[i + 1] = numbers[i];
}

// The generation changes the row count in shared state, so the session's own copy is refreshed
// after it.
void OwnSystemGridSession::generate() {
    systems::RunGridGeneration();
    RowCount = systems::state().SystemRowCount;
}

std::vector<int16_t> EnterHalvoFilterNumbers(int16_t count) {
    // A grid of its own, so that the rows and the pool of the filtering stay as they are.
    auto& c = core::state();
    // The load works on shared state, so the values of the running filtering are saved here and
    // restored right after load(), before the dialog is shown.
    const auto keptRow = c.CurrentRow;
    const auto keptPool = c.NumberPool;
    const int16_t keptPerTip = c.NumbersPerTip, keptPerGame = c.NumbersPerGame;
    const bool keptUpdating = c.ControlsUpdating;
    NumberGridController grid;
    c.NumbersPerTip = std::clamp<int16_t>(count, 1, 49);
    grid.load();
    c.NumbersPerTip = keptPerTip;
    c.NumbersPerGame = keptPerGame;
    c.CurrentRow = keptRow;
    c.NumberPool = keptPool;
    c.ControlsUpdating = keptUpdating;
    // The local grid is its own context, which lets numberGridOf find it although numberGridForm()
    // does not know it.
    platform::Reply r = grid.show(&grid, int(count));
    systems::state().BankEntryMode = false;
    std::vector<int16_t> numbers;
    if (!r.accepted) {
        core::state().ContinueFlag = 0;
        return numbers;
    }
    if (grid.okPressed()) {
        QVariantList entered;
        for (int16_t v : grid.rowNumbers(0)) entered << int(v);
        r.value = entered;
    }
    // Both sources, the grid's row and a scripted reply, pass the same filter: numbers outside 1
    // to HighestNumber and repeats are dropped. With a highest number of 49, the entries 7, 0, 3,
    // 7 come back as 3, 7.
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

void LoadVorzugsStandardZahlen() {
    auto& g = serviceState();
    // A nested request while load() is running must not replace the form, since that would release
    // the controller in the middle of its own load.
    if (g.NumberGridForm && g.NumberGridForm->loadBusy()) return;
    g.NumberGridLoaded = true;
    const bool ticketModes = !ownSystemModes() && !core::state().DrawEvaluationMode;
    if (ticketModes) {
        g.NumberGridGameLimit = tickets::standardGameLimit();
        // The grid edits the file of the scope chosen; the editing modes create it.
        auto& t = tickets::state();
        if (!t.NumberFileOpen) {
            t.CurrentFileName = tickets::numberFileBaseName(t.LocalScope ? -1 : 0);
            tickets::OpenNumberFile(-1);
        }
    }
    g.NumberGridForm = std::make_shared<NumberGridController>();
    if (!g.NumberGridForm->load()) return;
    if (ownSystemModes()) {
        showOwnSystemGrid();
        return;
    }
    // In a draw evaluation the grid takes the week's draw, not a ticket's numbers.
    if (core::state().DrawEvaluationMode) {
        VorzugsStandardZahlen();
        return;
    }
    ShowVorzugsStandardZahlen();
}

void ShowVorzugsStandardZahlen() {
    // A direct call has not passed the branching in LoadVorzugsStandardZahlen, so the own-system
    // modes are sorted out here too.
    if (ownSystemModes()) {
        showOwnSystemGrid();
        return;
    }
    auto& g = serviceState();
    auto& c = core::state();
    c.ListRequest = false;
    g.DialogRestartRequest = false;
    core::input().EntryErrorPending = false;
    NumberGridSession session;
    session.PreferredNumbers = core::state().PreferredNumbersMode;
    session.GameLimit = g.NumberGridGameLimit;
    session.RowWidth = c.RowWidth;
    session.LocalScope = tickets::state().LocalScope;
    NumberGridController* grid = numberGridForm();
    session.Grid = grid;
    platform::Reply reply;
    if (grid) {
        grid->activate();
        reply = grid->show(&session);
        // The grid's own buttons leave their requests in shared state.
        session.ListRequest = session.ListRequest || c.ListRequest;
        session.RestartRequest = session.RestartRequest || g.DialogRestartRequest;
        // The grid's OK stored what it holds itself.
        if (reply.accepted && grid->okPressed()) {
            c.ListRequest = session.ListRequest;
            g.DialogRestartRequest = session.RestartRequest;
            return;
        }
    } else {
        platform::Prompt prompt;
        prompt.kind = platform::PromptKind::Dialog;
        prompt.name = QStringLiteral("VorzugsStandardZahlen");
        prompt.context = &session;
        reply = platform::get().interaction->ask(prompt);
    }
    c.ListRequest = session.ListRequest;
    g.DialogRestartRequest = session.RestartRequest;
    core::input().EntryErrorPending = session.EntryError;
    if (!reply.accepted) {
        // Closing for a listing, a restart or an entry error is no cancellation, so ContinueFlag
        // is cleared only when none of them is pending.
        if (!session.ListRequest && !session.RestartRequest && !session.EntryError) c.ContinueFlag = 0;
        return;
    }
    auto& t = tickets::state();
    // Equal values mean the scope was switched, as the two flags have opposite senses: LocalScope
    // true with SystemWide true asks for the other file. The old file is closed under its current
    // name before that name changes.
    if (t.LocalScope == session.SystemWide) {
        tickets::CloseNumberFile(t.CurrentFileName, 0);
        t.LocalScope = !session.SystemWide;
        t.CurrentFileName = tickets::numberFileBaseName(t.LocalScope ? -1 : 0);
        tickets::OpenNumberFile(-1);
    }
    if (session.PreferredNumbers) {
        // The pool is rebuilt from zero, so numbers no longer chosen disappear. With a highest
        // number of 45, entries 46 to 49 stay 0 whatever the session holds.
        for (int i = 1; i <= 49; ++i) c.NumberPool[static_cast<size_t>(i)] = 0;
        for (int16_t n : session.Pool)
            if (n >= 1 && n <= std::min<int>(49, c.HighestNumber)) c.NumberPool[static_cast<size_t>(n)] = 1;
        tickets::StoreVorzugPool();
        return;
    }
    const int width = std::max<int>(1, c.RowWidth);
    const int games = std::min<int>(static_cast<int>(session.Rows.size()), g.NumberGridGameLimit);
    // One byte per number, row after row: at width 6, index 3 of game index 2 lies at 2 * 6 + 3 =
    // 15. Unused places stay 0. Both arrays are sized by kStandardMarkCount, which the game limit
    // must not exceed.
    QByteArray rows(tickets::kStandardMarkCount * width, '\0');
    QByteArray marks(tickets::kStandardMarkCount, '\0');
    for (int k = 0; k < games; ++k) {
        const auto& row = session.Rows[static_cast<size_t>(k)];
        for (int p = 0; p < width && p < static_cast<int>(row.size()); ++p)
            rows[k * width + p] = static_cast<char>(std::clamp<int>(row[static_cast<size_t>(p)], 0, 255));
        marks[k] = row.empty() ? 0 : 1;
    }
    // The stake factor of the record as the grid's own OK sets it.
    auto& week = g.CurrentTicketWeek;
    week.Factor1 = 0;
    // Clamped before the narrowing to a byte, so a field value of 300 is stored as 255. Without
    // SaarlandOnlineTicket or without a grid the factor is 1.
    week.StakeFactor = core::state().SaarlandOnlineTicket && grid
                           ? uint8_t(std::clamp(rt::Val(grid->stakeField().Text), 0.0, 255.0))
                           : uint8_t(1);
    week.StakeFactorMarker = 255;
    tickets::StoreStandardGame(rows, marks, 255, session.ExtraFlags,
                               session.Lock ? tickets::kStandardLockMarker : int16_t(0));
    // What the grid leaves for its caller: the games entered.
    c.TicketRows.resize(50);
    c.FilledGames.fill(0);
    t.NumberFileEntries = 0;
    // TicketRows is indexed by position, then game, both from 1. Empty rows are skipped but not
    // closed up: with games 1 and 3 filled, FilledGames has 1 at those two places and
    // NumberFileEntries is 2.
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
    auto& g = serviceState();
    systems::state().BankEntryMode = false;
    // The unload handler needs the living controller, so it runs before the reset.
    if (g.NumberGridForm) g.NumberGridForm->unload();
    g.NumberGridForm.reset();
    g.NumberGridLoaded = false;
}

void LoadNumberGridForm() {
    auto& g = serviceState();
    const bool keptTipCheck = core::state().TipCheckMode;
    // The load derives the grid's mode from shared flags, so the flag is forced on before it. It
    // is put back only after the unload, and a failed load takes that same way out.
    core::state().TipCheckMode = true;
    g.NumberGridLoaded = true;
    g.NumberGridForm = std::make_shared<NumberGridController>();
    if (g.NumberGridForm->load()) {
        g.NumberGridForm->activate();
        g.NumberGridForm->show(g.NumberGridForm.get());
    }
    UnloadVorzugsStandardZahlen();
    core::state().TipCheckMode = keptTipCheck;
}

namespace {

QVariantList gridDraw(const int16_t* numbers, float superzahl, int count) {
    QVariantList draw;
    for (int i = 0; i < count; ++i) draw << int(numbers[i]);
    // A Superzahl outside 0 to 9 is passed on as -1, the mark for none.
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

// The real window's draws in the form a script answers with.
QVariantList gridDrawAnswer(NumberGridController& grid, int count, int draws) {
    QVariantList answer;
    for (int d = 0; d < draws; ++d) {
        QVariantList draw;
        const std::vector<int16_t> row = grid.rowNumbers(d);
        // Positions without a number are sent as 0, which takeGridDraw refuses, so an incomplete
        // draw is not stored.
        for (int i = 0; i < count; ++i) draw << (i < int(row.size()) ? int(row[size_t(i)]) : 0);
        // A Superzahl checked in its field is in the week record already (an empty one as 0).
        const auto& w = draws::serviceState().CurrentDrawWeek;
        const QString z = grid.superField(d).Text.trimmed();
        if (core::state().SuperzahlActive &&
            (d == 0 ? core::state().SuperzahlEnteredA : core::state().SuperzahlEnteredB))
            draw << int(d == 0 ? w.SuperzahlA : w.SuperzahlB);
        else
            draw << (z.isEmpty() ? -1 : z.toInt());
        answer << QVariant(draw);
    }
    return answer;
}

}  // namespace

void VorzugsStandardZahlen() {
    auto& c = core::state();
    auto& d = draws::serviceState();
    draws::DrawWeekRecord& w = d.CurrentDrawWeek;
    // The upper bound of 7 matches the array in takeGridDraw.
    const int count = std::clamp<int>(c.DrawnNumberCount, 1, 7);
    const int draws = c.DoubleDrawGame ? 2 : 1;
    QVariantList value;
    value << QVariant(gridDraw(w.DrawA, w.SuperzahlA, count));
    if (draws == 2) value << QVariant(gridDraw(w.DrawB, w.SuperzahlB, count));
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QStringLiteral("VorzugsStandardZahlen");
    prompt.value = value;
    NumberGridController* grid = numberGridForm();
    platform::Reply reply;
    if (grid) {
        grid->activate();
        reply = grid->show(grid, value);
        if (reply.accepted && grid->okPressed()) reply.value = gridDrawAnswer(*grid, count, draws);
    } else {
        reply = platform::get().interaction->ask(prompt);
    }
    if (!reply.accepted) {
        c.ContinueFlag = 0;
        return;
    }
    const QVariantList answer = reply.value.toList();
    if (answer.size() != draws) return;
    // Works on a copy, so that a valid draw A followed by a refused draw B leaves the week record
    // untouched.
    draws::DrawWeekRecord entered = w;
    if (!takeGridDraw(answer[0], count, c.HighestNumber, entered.DrawA, entered.SuperzahlA)) return;
    if (draws == 2 && !takeGridDraw(answer[1], count, c.HighestNumber, entered.DrawB, entered.SuperzahlB))
        return;
    w = entered;
    w.DrawMarker = draws::kDrawMarker;
    // Draw B follows directly behind draw A: with six numbers, A fills places 1 to 6 of CurrentRow
    // and B places 7 to 12.
    for (int i = 0; i < count; ++i) {
        c.CurrentRow[size_t(i) + 1] = w.DrawA[i];
        if (draws == 2) c.CurrentRow[size_t(i + count) + 1] = w.DrawB[i];
    }
    core::state().DrawPresent = true;
    d.DrawChanged = true;
    core::state().GridDrawEntered = true;
}

}  // namespace numaris::generation
