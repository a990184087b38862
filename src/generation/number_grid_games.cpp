/*
 * Moves the grid from one row to another and runs the duplicate search. StepGame works out the
 * wanted number in CurrentGame and writes it to the game field, whose SpielFeldChange makes the
 * move through CommitShownGame, ShowRow and ShowGame. ShowGame has TakeShownRow take over the old
 * row before it draws the new one. ShownGame is the row on screen and CurrentGame the one wanted;
 * they differ only while a move is under way or refused. A refusal comes back in `stay`, and
 * SpielFeldChange then sets CurrentGame back to ShownGame. Ticket games are held in grid.games(),
 * own-system rows in the system file.
 */
#include "generation/number_grid_games.h"

#include <algorithm>
#include <span>

#include "core/catalogue_systems.h"
#include "core/catalogue_tickets.h"
#include "core/entry_field.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/state.h"
#include "generation/number_grid.h"
#include "generation/number_grid_buttons.h"
#include "generation/number_grid_callers.h"
#include "generation/number_grid_rows.h"
#include "generation/state.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "systems/choose_system.h"
#include "systems/companions.h"
#include "systems/state.h"
#include "systems/system_file.h"
#include "tickets/state.h"

namespace numaris::generation {

namespace {

// At least 1, because ShowGame divides by it, and at most 49, because the row arrays have 50 slots
// and slot 0 is unused.
int perTip() {
    return std::clamp<int>(core::state().NumbersPerTip, 1, 49);
}

size_t frameOf(const NumberGridController& grid) {
    return size_t(std::clamp<int>(grid.drawNo(), 0, 1));
}

// The rows are the games of a ticket (not a draw's or an own system's).
bool gamesMode() {
    return !core::state().DrawEvaluationMode && !core::state().OwnSystemMode;
}

bool ownRows() {
    return core::state().OwnSystemMode && !systems::state().SelectionEditMode;
}

// TicketRows(i, game): the games the grid holds, one row of numbers each.
int16_t gameNumber(NumberGridController& grid, int32_t game, int i) {
    // A game not yet held, or a position past the end of its row, reads as 0, so cleared rows need
    // no special case.
    if (game < 1 || size_t(game) > grid.games().size()) return 0;
    const auto& row = grid.games()[size_t(game - 1)];
    return i >= 1 && size_t(i) <= row.size() ? row[size_t(i - 1)] : int16_t(0);
}

void setGameNumber(NumberGridController& grid, int32_t game, int i, int16_t v) {
    if (game < 1 || i < 1 || i > 49) return;
    auto& games = grid.games();
    // Storing game 5 into a list of two grows it to five; games 3 and 4 stay empty rows, so a
    // game's index remains its number minus 1.
    if (games.size() < size_t(game)) games.resize(size_t(game));
    auto& row = games[size_t(game - 1)];
    if (row.size() < size_t(perTip())) row.resize(size_t(perTip()), 0);
    if (size_t(i) <= row.size()) row[size_t(i - 1)] = v;
}

// An empty game is held as no row, as the storing expects it.
void tidyGame(NumberGridController& grid, int32_t game) {
    if (game < 1 || size_t(game) > grid.games().size()) return;
    auto& row = grid.games()[size_t(game - 1)];
    // The row is emptied but its slot stays. Erasing the slot would move all later games down by
    // one number.
    if (std::all_of(row.begin(), row.end(), [](int16_t v) { return v == 0; })) row.clear();
}

// RowBuffer as an ascending list: the first entry not below e must be e.
bool inBuffer(const std::array<int16_t, 50>& buffer, int e) {
    for (int i = 1; i <= perTip(); ++i)
        if (buffer[size_t(i)] >= e) return buffer[size_t(i)] == e;
    return false;
}

// The row `index` of the system file into RowBuffer. A row with numbers outside the range keeps
// its valid numbers; the others are named in InvalidText and reported once.
void readSystemRow(GridRowState& r, int32_t index) {
    r.RowBuffer.fill(0);
    r.InvalidText.clear();
    int16_t ok = 0;
    int32_t at = index;
    systems::ReadSystemRow(std::span<int16_t>(r.RowBuffer), at, ok, r.InvalidText, 0);
    r.RowValid = r.InvalidText.isEmpty();
    if (!r.RowValid) {
        int16_t invalid = 0;
        QString ignored;
        // The second parse gets `ignored` for its text, so InvalidText keeps what the first read
        // found for the later message.
        systems::ParseSystemRow(std::span<int16_t>(r.RowBuffer), systems::state().RecordBuffer,
                                core::state().RowWidth, 0, ignored, invalid);
    }
}

// GamesPerTicket is 1 for this one write and is put back afterwards. ContinueFlag is preset to -1,
// so a 0 found after the call comes from the write and makes the result false.
bool writeShownRow(int32_t index) {
    auto& c = core::state();
    const int16_t games = c.GamesPerTicket;
    c.GamesPerTicket = 1;
    c.ContinueFlag = -1;
    systems::WriteSystemRows(index, c.CurrentRow[1] == 0);
    c.GamesPerTicket = games;
    return c.ContinueFlag != 0;
}

}  // namespace

void ShowGame(NumberGridController& grid, bool& stay) {
    auto& c = core::state();
    auto& y = systems::state();
    auto& in = core::input();
    GridRowState& r = grid.Rows;
    const bool redraw = c.RedrawMode;
    const int32_t current = y.CurrentGame;
    // The same game is drawn again only on a redraw, except game 1, which like a changed game is
    // drawn unless rows are being stored. Going from 5 to 5 without a redraw draws nothing; from 5
    // to 6 does.
    const bool display = current == grid.ShownGame && grid.ShownGame != 1 ? redraw : !r.StoringRows;
    stay = false;
    const bool drawOrSystem = core::state().DrawEvaluationMode || c.OwnSystemMode;
    const int per = perTip();
    // A redraw, an update of the controls or a pending entry error is no move by the user, so
    // nothing is taken over or written then.
    if (!(c.ControlsUpdating || redraw || in.EntryErrorPending)) {
        // The flags go back to "continue" here because `stay` alone carries the refusal; a
        // ContinueFlag left at 0 would also stop later, unrelated steps.
        const auto refuse = [&] {
            stay = true;
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
        };
        if (!y.GridBusy) {
            TakeShownRow(grid, display, drawOrSystem);
            if (c.ContinueFlag == 0) return refuse();
        }
        if (ownRows() && !y.GridBusy) {
            const size_t k = size_t(std::clamp<int>(r.DrawUnderTest, 0, 1));
            // The old row must be written before the loop below replaces CurrentRow with the next
            // row, which TakeShownRow has read into RowBuffer. Rows that are not full are not
            // written here.
            if (grid.EnteredCount[k] == per && !y.GuaranteeSystemName) {
                y.SystemRowCount = std::max<int64_t>(y.SystemRowCount, grid.ShownGame);
                if (!writeShownRow(grid.ShownGame)) return refuse();
            }
            for (int i = 1; i <= per; ++i) {
                c.CurrentRow[size_t(i)] = r.RowBuffer[size_t(i)];
                grid.PositionNumbers[size_t(i)] = r.RowBuffer[size_t(i)];
            }
        }
        if (c.OwnSystemMode && y.SelectionEditMode && !y.GridBusy) {
            systems::WriteSelectionNumbers();
            if (r.StoringRows) return;
        }
    }
    if (!display) return;
    // Set again for the grid's own draw, because TakeShownRow may have set the range for
    // DrawUnderTest.
    grid.SetGameRange(grid.drawNo());
    const size_t frame = frameOf(grid);
    for (int i = std::max<int>(grid.RowFirst, 1); i <= std::min<int>(grid.RowLast, 49); ++i) {
        int16_t v = c.CurrentRow[size_t(i)];
        // A redraw keeps the numbers in CurrentRow, which may hold entries not yet stored; a move
        // fetches them from the game list.
        if (!redraw && gamesMode()) {
            v = gameNumber(grid, current, i);
            c.CurrentRow[size_t(i)] = v;
            grid.PositionNumbers[size_t(i)] = v;
        }
        // Each pass overwrites the flag, so the last position of the range decides.
        // SpielFeldChange reads it to see whether the row still needs entries.
        grid.RowPresent[frame] = v != 0;
        if (v >= 1 && v <= 49) {
            c.NumberPool[size_t(v)] = v;
            // Maps a position counted through several rows to its place in one row: with 6 per
            // row, 6 and 12 give 6, while 7 and 13 give 1.
            const int position = i % per == 0 ? per : i % per;
            DrawNumberMark(grid, v, true, position);
        }
    }
    if (!redraw) {
        ReportInvalidRowNumbers(grid, r.InvalidText);
        r.CrossesDrawn = true;
    }
    if (!c.ControlsUpdating) grid.ShownGame = current;
}

void TakeShownRow(NumberGridController& grid, bool clear, bool drawOrSystem) {
    auto& c = core::state();
    auto& y = systems::state();
    GridRowState& r = grid.Rows;
    const int per = perTip();
    r.CrossesDrawn = false;
    if (!y.GridBusy) {
        // Checked before anything is changed, so a refused move leaves the row, the crosses and
        // the game list as they were.
        if (CheckRowIncomplete(grid) != 0) {
            c.ContinueFlag = 0;
            return;
        }
        if (gamesMode() && grid.ShownGame >= 1) {
            const bool complete = grid.EnteredCount[size_t(std::clamp<int>(r.DrawUnderTest, 0, 1))] == per;
            auto& t = tickets::state();
            // The entry count only rises: completing game 3 after game 8 leaves it at 8. The cap
            // at 32767 keeps the cast to int16_t from overflowing.
            if (complete)
                t.NumberFileEntries =
                    int16_t(std::max<int32_t>(t.NumberFileEntries, std::min(grid.ShownGame, 32767)));
            if (size_t(grid.ShownGame) < c.FilledGames.size())
                c.FilledGames[size_t(grid.ShownGame)] = complete ? 1 : 0;
        }
    }
    if (c.OwnSystemMode) {
        if (!r.StoringRows && !y.GridBusy) {
            if (y.SelectionEditMode) {
                r.RowValid = true;
            } else {
                // The next row is read while the old crosses still stand, so that the loop below
                // can tell which of them both rows share.
                readSystemRow(r, y.CurrentGame);
                CountEnteredNumbers(grid);
            }
        }
    } else {
        grid.SetGameRange(r.DrawUnderTest);
        if (core::state().StandardGameMode) {
            r.RowBuffer.fill(0);
            for (int i = 1; i <= per; ++i) r.RowBuffer[size_t(i)] = gameNumber(grid, y.CurrentGame, i);
        }
    }
    // When a draw's or an own system's rows are being stored, CurrentRow and the crosses stay
    // untouched; only ticket games go on to be copied into the list.
    if (r.StoringRows && drawOrSystem) return;
    // RowBuffer can be compared with only when it was filled with the next row; otherwise every
    // old cross is erased. Going from 3, 17, 28 to 3, 20, 28 then erases just 17.
    const bool keep = core::state().StandardGameMode || (c.OwnSystemMode && r.RowValid && !y.GridBusy);
    const bool games = gamesMode();
    for (int j = std::max<int>(grid.RowFirst, 1); j <= std::min<int>(grid.RowLast, 49); ++j) {
        const int16_t e = c.CurrentRow[size_t(j)];
        // Stored under ShownGame, since CurrentGame already names the next game. This comes before
        // the test of `clear`, so the numbers are kept even when no cross is erased.
        if (games) setGameNumber(grid, grid.ShownGame, j, e);
        if (!clear) continue;
        if (e >= 1 && e <= 49 && (!keep || !inBuffer(r.RowBuffer, e))) {
            c.NumberPool[size_t(e)] = 0;
            DrawNumberMark(grid, e, false, j - grid.RowOffset);
        }
        if (games) {
            c.CurrentRow[size_t(j)] = 0;
            grid.PositionNumbers[size_t(j)] = 0;
        }
    }
    if (games) tidyGame(grid, grid.ShownGame);
}

void StepGame(NumberGridController& grid, int step) {
    auto& c = core::state();
    auto& y = systems::state();
    GridRowState& r = grid.Rows;
    // GameStepping marks a change of the field made by the program. It lets SpielFeldChange accept
    // a short number and keeps it from calling StepGame again.
    if (step != 0) {
        r.GameStepping = true;
        r.GameFocusWanted = !r.MarkFromField;
    }
    if (!r.MarkFromField && r.GameFocusWanted) {
        // The number field left shows its normal colours again.
        if (grid.focusIndex() >= 0) {
            core::EntryField& left = grid.numberField(grid.focusIndex());
            core::RestoreFieldColors(left);
            left.HasFocus = false;
        }
        grid.focusByName(QStringLiteral("SpielFeld"));
    }
    r.GameFocusWanted = false;
    const bool own = c.OwnSystemMode;
    // Computed in 64 bits, so a step up from 32767 cannot overflow before the clamp below.
    int64_t game = int64_t(y.CurrentGame) + step;
    bool wrapped = false;
    // With a limit of 12, a step up from 12 gives 13 and wraps to 1. An own system without a
    // declared count raises the limit to 13 instead, and one whose limit is 0 has no upper bound
    // here.
    if ((!own || grid.GameCountLimit != 0) && game > grid.GameCountLimit) {
        if (own && y.DeclaredRowCount == 0)
            grid.GameCountLimit = int32_t(std::min<int64_t>(game, 32767));
        else
            game = 1;
        wrapped = true;
    }
    // A step down from game 1 goes to the last one. Own systems take the larger of row count and
    // limit, so rows added beyond the limit can be reached.
    if (game <= 0) {
        game = own ? std::max<int64_t>(y.SystemRowCount, grid.GameCountLimit) : grid.GameCountLimit;
        wrapped = true;
    }
    y.CurrentGame = int16_t(std::clamp<int64_t>(game, 1, 32767));
    if (own && !c.ControlsUpdating) {
        const int16_t entered = grid.EnteredCount[frameOf(grid)];
        if (entered > 0 && grid.ShownGame > y.SystemRowCount) {
            // A new row was entered beyond the end: the count grows with it, and the slips it needs.
            y.SystemRowCount = grid.ShownGame;
            c.GamesPerTicket = 0;
            systems::CloseSystemFiles();
            c.GamesPerTicket = 1;
            systems::BuildSystemHeadline(0);
            ShowGameCount(grid, y.SystemRowCount);
            if (!core::state().HeadLines[1].isEmpty())
                grid.controls().setCaption(QString(), core::state().HeadLines[1]);
        }
    }
    if (r.GameStepping || wrapped) {
        // Copied first, because ShowGameNumber can run SpielFeldChange, which makes the move and
        // clears GameStepping.
        const bool stepping = r.GameStepping;
        ShowGameNumber(grid);
        if (stepping) {
            grid.gameField().SelStart = 0;
            grid.gameField().SelLength = int(grid.gameField().Text.size());
        }
    }
    r.GameStepping = false;
}

void SpielFeldChange(NumberGridController& grid) {
    auto& c = core::state();
    auto& y = systems::state();
    auto& in = core::input();
    GridRowState& r = grid.Rows;
    const bool redraw = c.RedrawMode;
    const QString text = grid.gameField().Text.trimmed();
    if (in.FocusByMouse) return;
    // A typed number is taken at once only when it fills the field: with three digits allowed,
    // "12" waits for Enter and "125" is taken. Steps, redraws and Enter pass at any length.
    if (text.size() < in.FieldMaxDigits && !redraw && !r.GameStepping && !c.ControlsUpdating && !r.GameTaken)
        return;
    if (!redraw && (in.SkipFocusAction || in.EntryErrorPending)) {
        in.SkipFocusAction = false;
        r.GameStepping = false;
        return;
    }
    const size_t frame = frameOf(grid);
    // Undoes a refused move. The Change handler is skipped, because it would start another move
    // from within this one.
    const auto goBack = [&] {
        y.CurrentGame = int16_t(std::clamp<int32_t>(grid.ShownGame, 1, 32767));
        ShowGameNumber(grid, true);
        FocusNextNumberField(grid);
        r.GameStepping = false;
    };
    if (!c.ControlsUpdating) {
        // k is the zero-based index of the next number field and k + 1 its position in CurrentRow.
        // An empty field gets its lost-focus check run by hand here, and an error it finds stops
        // the move.
        const int k = grid.RowOffset + grid.NextFieldIndex[frame];
        if (k >= 0 && k < grid.positionCount() && k + 1 <= 49) {
            const int v = c.CurrentRow[size_t(k + 1)];
            if (v >= 1 && v <= 49 && r.CellBackColor[size_t(v)] != 0) {
                core::RestoreFieldColors(grid.numberField(k));
                HighlightCell(grid, k + 1, false);
            } else if (v == 0) {
                grid.fieldLostFocus(k);
                in.SkipLostFocusCheck = grid.area() == GridArea::NumberFields;
                if (in.EntryErrorPending) return goBack();
            }
        }
    }
    if (!redraw) {
        // Clamped as a double before the cast, so an empty field gives game 1 and 99999 gives
        // 32767 instead of an overflow.
        y.CurrentGame = int16_t(std::clamp(rt::Val(text), 1.0, 32767.0));
        if (!r.GameStepping) {
            const QString before = grid.gameField().Text;
            StepGame(grid, 0);
            // A number out of range wrapped: the Change of the corrected number took it.
            if (grid.gameField().Text != before) return;
        }
        if (c.OwnSystemMode && grid.GameCountLimit > 0 && grid.GameCountLimit < y.CurrentGame) {
            y.CurrentGame = int16_t(std::min<int32_t>(grid.GameCountLimit, 32767));
            ShowGameNumber(grid, true);
        }
    }
    bool stay = false;
    CommitShownGame(grid, stay);
    if (stay) return goBack();
    r.GameStepping = false;
    // A row without numbers sets AdvanceFlag, so the focus goes on to a number field for entry
    // instead of staying on the game number.
    if (!grid.RowPresent[frame]) r.AdvanceFlag = true;
    if (!r.AdvanceFlag && grid.area() != GridArea::GameField && !in.EntryErrorPending) return;
    if (r.AdvanceFlag || grid.GameCountLimit == 0)
        FocusNextNumberField(grid);
    else if (in.EntryErrorPending || grid.RowPresent[0])
        in.EntryErrorPending = false;
}

void CommitGameNumber(NumberGridController& grid) {
    // GameTaken is set only for the length of the call; it lets a number shorter than the field
    // through the length test.
    GridRowState& r = grid.Rows;
    r.GameTaken = true;
    SpielFeldChange(grid);
    r.GameTaken = false;
}

void ShowRow(NumberGridController& grid, bool& stay) {
    ShowGame(grid, stay);
    if (!stay) ShowRowInFields(grid);
}

void CommitShownGame(NumberGridController& grid, bool& stay) {
    ShowRow(grid, stay);
    if (stay) return;
    // Set here too, because ShowGame leaves ShownGame alone when it draws nothing or while the
    // controls are being updated.
    grid.ShownGame = systems::state().CurrentGame;
    if (grid.focusIndex() >= 0) {
        core::EntryField& f = grid.numberField(grid.focusIndex());
        f.SelStart = 0;
        f.SelLength = int(f.Text.size());
    }
}

void ReportInvalidRowNumbers(NumberGridController& grid, const QString& text) {
    auto& c = core::state();
    GridRowState& r = grid.Rows;
    // Counted before the early returns, so the count is refreshed for valid rows and ticket games
    // as well.
    CountEnteredNumbers(grid);
    if (!ownRows() || r.RowValid) return;
    bool holds = false;
    for (int i = 1; i <= perTip(); ++i)
        if (c.CurrentRow[size_t(i)] != 0) holds = true;
    if (!holds) return;
    // Marked valid before the message is prepared, so a further call for the same row does not
    // report it again.
    r.RowValid = true;
    int16_t number = 0;
    core::SetInvalidNumbersMessage(number, text, true);
    r.RefocusAfterMessage = true;
    ArmRowMessage(grid);
}

void ShowGameNumber(NumberGridController& grid, bool skipChange) {
    core::EntryField& f = grid.gameField();
    const QString text = QString::number(systems::state().CurrentGame);
    // Compared before the text is replaced: the handler runs only for a real change, which also
    // ends the chain of StepGame and SpielFeldChange calling each other.
    const bool changed = f.Text != text;
    f.Text = text;
    f.SelStart = 0;
    f.SelLength = int(text.size());
    if (changed && !skipChange) SpielFeldChange(grid);
}

void ShowGameCount(NumberGridController& grid, int64_t count) {
    grid.controls().setCaption(QStringLiteral("SpielText(1)"),
                               QStringLiteral(" von ") + rt::Format(double(count), QStringLiteral("#,##0")));
}

void SaveRow(NumberGridController& grid) {
    const auto& c = core::state();
    for (int i = 1; i <= perTip(); ++i) grid.Rows.SavedRow[size_t(i)] = c.CurrentRow[size_t(i)];
}

void RestoreSavedRow(NumberGridController& grid) {
    auto& c = core::state();
    GridRowState& r = grid.Rows;
    for (int i = 1; i <= perTip(); ++i) {
        // The row being replaced is kept in RowBuffer, so whatever RowBuffer held before is lost.
        r.RowBuffer[size_t(i)] = c.CurrentRow[size_t(i)];
        c.CurrentRow[size_t(i)] = r.SavedRow[size_t(i)];
        grid.PositionNumbers[size_t(i)] = r.SavedRow[size_t(i)];
    }
}

void DoubleButtonClick(NumberGridController& grid) {
    auto& c = core::state();
    auto& y = systems::state();
    auto& sh = shell::state();
    GridRowState& r = grid.Rows;
    if (grid.controls().visible(QStringLiteral("OptionFrame"))) {
        core::BeepIfEnabled();
        return;
    }
    // Read and cleared at once, so that Ctrl counts for this click alone.
    const bool ctrl = grid.store.DoubleCtrlDown;
    grid.store.DoubleCtrlDown = false;
    if (y.SelectionEditMode) {
        // With Ctrl the analysis asks for its settings again.
        if (ctrl) draws::serviceState().Analysis.ReuseAnalysisSettings = false;
        r.DrawUnderTest = grid.drawNo();
        r.StoringRows = true;
        r.OkMouse = true;
        // The selection numbers are validated as if they were a draw's row. The mode is put back
        // straight after the call, before the result is looked at, so both outcomes leave it
        // unchanged.
        const bool evaluation = core::state().DrawEvaluationMode;
        core::state().DrawEvaluationMode = true;
        const bool valid = ValidateRows(grid);
        core::state().DrawEvaluationMode = evaluation;
        r.StoringRows = false;
        r.OkMouse = false;
        if (!valid) {
            serviceState().DialogRestartRequest = false;
            return;
        }
        // The own-system caller analyses the selection numbers in CurrentRow and shows the editor again.
        sh.SelectionAnalysis = true;
        r.SelectionAnalysisRequested = true;
        grid.hideForCaller();
        return;
    }
    const auto goOn = [&] {
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
    };
    // With fewer than two rows there is nothing to compare the row shown with.
    if (y.SystemRowCount < 2) {
        c.MessageLines[1] = QStringLiteral("Noch nicht genügend Spiele vorhanden!");
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
        return goOn();
    }
    r.DrawUnderTest = grid.drawNo();
    if (CheckRowIncomplete(grid) != 0) return goOn();
    r.DuplicateSearch = true;
    SaveRow(grid);
    // The search works on its own copy and SaveRow has kept the numbers, so the row shown can be
    // put back whatever happens to CurrentRow meanwhile.
    const std::array<int16_t, 50> row = c.CurrentRow;
    int16_t notFound = 0;
    core::SetRowPresentMessage(row.data(), grid.ShownGame, notFound);
    RestoreSavedRow(grid);
    r.DuplicateSearch = false;
    grid.focusByName(QStringLiteral("SpielFeld"));
}

}  // namespace numaris::generation
