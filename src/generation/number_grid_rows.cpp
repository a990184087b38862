/*
 * Keeps the row of numbers being entered in step across its several forms: the row array, the
 * number pool, the crosses on the graphic grid and the entry fields. A click on a cell and a typed
 * number both end in VzahlClick, which adds or removes the number, updates the count for the
 * current draw frame and, once the row is full, moves on according to the mode. Preferred numbers
 * take a shorter path that only toggles the pool and the check box. Shared flags in the grid's row
 * state tell the handlers who called them, so callers set them just before a call and put them
 * back afterwards. The pool must be updated before a mark is drawn, because drawing checks it.
 */
#include "generation/number_grid_rows.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue_systems.h"
#include "core/catalogue_tickets.h"
#include "core/dialog_controls.h"
#include "core/entry_field.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"
#include "generation/entry_locks.h"
#include "generation/number_grid.h"
#include "generation/number_grid_buttons.h"
#include "generation/number_grid_callers.h"
#include "generation/number_grid_games.h"
#include "generation/state.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::generation {

using core::ControlProp;
using core::indexed;

namespace {

// The row arrays are used with indexes 1 to 49, so the counts from the shared state are clamped
// here before they serve as loop limits or indexes.
int highest() {
    return std::clamp<int>(core::state().HighestNumber, 0, 49);
}

int perTip() {
    return std::clamp<int>(core::state().NumbersPerTip, 1, 49);
}

// Bounded by perTip(), so the positions of a game always lie within those of the tip; a Zusatzzahl
// takes a place after them.
int perGame() {
    return std::clamp<int>(core::state().NumbersPerGame, 1, perTip());
}

// Bank entry, marked by either of the two flags, is let through even while the grid is busy.
bool busy(const NumberGridController& grid) {
    return systems::state().GridBusy && !grid.flags().BankEntry && !systems::state().BankEntryMode;
}

bool preferredMode(const NumberGridController& grid) {
    return grid.mode() == GridMode::PreferredNumbers;
}

// Returns a reference, so callers change the stored count of the current draw frame directly.
int16_t& entered(NumberGridController& grid) {
    return grid.EnteredCount[size_t(std::clamp<int>(grid.drawNo(), 0, 1))];
}

// Positions 1..49 of the row arrays.
bool inRow(int p) {
    return p >= 1 && p <= 49;
}

// Numbers count from 1 and check boxes from 0: number 7 belongs to Vorzugzahl(6). The flag and the
// control are set together so that they agree.
void setPreferredBox(NumberGridController& grid, int n, bool on) {
    grid.PreferredChecked[size_t(n)] = on;
    grid.controls().setChecked(indexed(QStringLiteral("Vorzugzahl"), n - 1), on);
}

core::ControlPlace placeOf(const NumberGridController& grid, const QString& name) {
    const core::ControlTable& t = grid.controls();
    return {t.get(name, ControlProp::Top).toInt(), t.get(name, ControlProp::Height).toInt()};
}

// What follows when the row of the current frame became complete (by mode).
void rowCompleted(NumberGridController& grid, bool wasComplete) {
    // The branches are tried in order and the first that fits wins, so bank entry comes before the
    // two draw case and that before plain draw entry. wasComplete keeps a corrected row from
    // jumping ahead again in the branches that test it.
    auto& c = core::state();
    auto& in = core::input();
    GridRowState& r = grid.Rows;
    const int16_t frame = grid.drawNo();
    if (grid.mode() == GridMode::TipCheck) {
        NumberGridButtonClick(grid, QStringLiteral("ChangeButton"));
    } else if (grid.flags().BankEntry) {
        grid.focusByName(QStringLiteral("OkButton"));
    } else if (c.OwnSystemMode && grid.area() == GridArea::NumberFields && r.RowValid) {
        return;
    } else if (grid.flags().TwoDrawEntry && frame == 0 && !wasComplete) {
        // Index perTip() is the first field of the second frame, as the fields count on through
        // both frames.
        grid.setFocusControl(grid.focusControl(), perTip());
        // Without this flag VorzugFrameNumericClick would switch to the graphic grid, although the
        // user is typing in the fields.
        r.FieldMouse = grid.area() == GridArea::NumberFields;
        const bool mark = r.MarkFromField;
        // Set for the call so that VorzugFrameNumericClick does not clear GraphicEntry; someone
        // marking on the grid then goes on marking there for the second draw.
        r.MarkFromField = true;
        VorzugFrameNumericClick(grid, 1);
        r.MarkFromField = mark;
        r.FieldMouse = false;
    } else if (grid.mode() == GridMode::DrawEntry) {
        if (wasComplete) return;
        in.SkipFocusAction = false;
        if (core::state().SuperzahlActive)
            grid.focusByName(QStringLiteral("SuperFeld(0)"));
        else if (grid.flags().ExtraShown && (c.PlayExtraLottery1 || c.PlayExtraLottery2))
            grid.focusByName(QStringLiteral("Spiel77Feld(0)"));
        else
            grid.focusByName(QStringLiteral("OkButton"));
    } else if (core::state().StandardGameMode || c.OwnSystemMode) {
        // Comes before the wasComplete test, so a corrected row is taken over too, while only a
        // newly completed one steps to the next game.
        if (core::state().StandardGameMode) TakeShownRow(grid, false, false);
        if (wasComplete) return;
        if (grid.flags().SpielShown && grid.controls().visible(QStringLiteral("SpielFeld"))) {
            // Makes FocusNextNumberField start again at the first field when it next runs.
            r.AdvanceFlag = true;
            const bool mark = r.MarkFromField;
            r.MarkFromField = true;
            StepGame(grid, 1);
            r.MarkFromField = mark;
        } else {
            grid.focusByName(QStringLiteral("OkButton"));
        }
    }
}

}  // namespace

// Toggles number n in the current row. Whether it is added or removed depends on its cross in
// CrossedNumbers, not on the row itself. fromField marks a call from the number fields; without
// TypedNumber such a call updates the row and the mark and then stops.
void VzahlClick(NumberGridController& grid, int n, bool fromField) {
    auto& c = core::state();
    auto& in = core::input();
    GridRowState& r = grid.Rows;
    if (c.RedrawMode || r.AnalysisRunning || busy(grid)) return;
    r.LockedNotice = false;
    in.SkipFocusAction = false;
    const bool mark = r.MarkFromField;
    r.MarkFromField = fromField;
    // A click on a cell makes the graphic grid the active area first, even if the row then turns
    // out to be locked.
    if (!fromField && grid.area() != GridArea::GraphicGrid) ActivateGraphicGrid(grid);
    r.MarkFromField = mark;
    if (!grid.RowsEditable) {
        ShowGuaranteeLockedNotice(grid);
        return;
    }
    if (n < 1 || n > highest()) return;
    if (preferredMode(grid)) {
        // The box gets the state the pool will have after VorzugzahlClick has toggled it, so both
        // end up the same.
        setPreferredBox(grid, n, c.NumberPool[size_t(n)] == 0);
        VorzugzahlClick(grid, n);
        return;
    }
    const int off = grid.RowOffset;
    const int per = perTip(), game = perGame();
    int16_t& count = entered(grid);
    int position = 0;
    const bool adding = !r.CrossedNumbers[size_t(n)];
    if (!adding) {
        const int drawn = std::clamp<int>(c.DrawnNumberCount, 1, per);
        // Once the Zusatzzahl is in, count no longer tells where the last number stands, as there
        // may be a gap before it; the search then runs to the drawn count.
        const int searchEnd = std::min(off + (r.ZusatzEntered ? drawn : count), 49);
        // Only the numbers of the game close up. With 3 8 15 22 31 40 and Zusatzzahl 12 in
        // position 7, removing 15 moves 22 31 40 to positions 3 to 5 and empties position 6, while
        // 12 stays in 7.
        int shiftEnd = std::min(off + (r.ZusatzEntered ? game : count), 49);
        int p = 0;
        for (int q = off + 1; q <= searchEnd && p == 0; ++q)
            if (c.CurrentRow[size_t(q)] == n) p = q;
        if (p == 0) {
            core::BeepIfEnabled();
            return;
        }
        // Removing the last position moves nothing and clears just that position.
        if (p == grid.RowEnd) shiftEnd = p;
        if (!(p == grid.RowEnd && grid.ZusatzzahlLine)) {
            r.CellBackColor[size_t(n)] = 0;
            r.TipAnalysed = false;
        }
        for (int q = p; q < shiftEnd; ++q) {
            c.CurrentRow[size_t(q)] = c.CurrentRow[size_t(q + 1)];
            grid.PositionNumbers[size_t(q)] = grid.PositionNumbers[size_t(q + 1)];
        }
        // When the number stood behind the shifted part, p is greater than shiftEnd, and the
        // maximum makes sure its own place is cleared.
        c.CurrentRow[size_t(std::max(shiftEnd, p))] = 0;
        grid.PositionNumbers[size_t(std::max(shiftEnd, p))] = 0;
        c.NumberPool[size_t(n)] = 0;
        position = p - off;
    } else {
        if (count >= per) {
            core::SetAlreadyPresentMessage(c.NumberKindText);
            // ArmRowMessage reads DrawUnderTest to find the frame to put the message next to, so
            // it has to be set first.
            r.DrawUnderTest = grid.drawNo();
            ArmRowMessage(grid);
            return;
        }
        // With the Zusatzzahl in place, a new number must not go past the game's positions. After
        // the removal above count is 6, and min(7, 6) puts the next number into the empty position
        // 6.
        position = std::min(count + 1, r.ZusatzEntered ? game : per);
        if (!inRow(off + position)) return;
        c.CurrentRow[size_t(off + position)] = int16_t(n);
        grid.PositionNumbers[size_t(off + position)] = int16_t(n);
        c.NumberPool[size_t(n)] = int16_t(n);
        // Sorts or closes up the row and copies it to PositionNumbers again. position still means
        // where the number was put in, which is enough to recognise the Zusatzzahl below.
        CompactRow(grid);
        r.TipAnalysed = false;
    }
    // The last position of the tip is that of the Zusatzzahl, so filling or emptying it sets or
    // clears the flag.
    if (grid.ZusatzzahlLine && position == per) r.ZusatzEntered = adding;
    count = int16_t(count + (adding ? 1 : -1));
    r.CrossesDrawn = false;
    DrawNumberMark(grid, n, adding, position);
    if (fromField && !r.TypedNumber) return;
    ShowRowInFields(grid);
    if (count != per) {
        grid.gameField().SelLength = 0;
        return;
    }
    // The row is complete.
    const size_t frame = size_t(std::clamp<int>(grid.drawNo(), 0, 1));
    // Read before RowPresent is set, since rowCompleted has to tell a first completion from a
    // correction.
    const bool wasComplete = grid.RowPresent[frame];
    grid.RowPresent[frame] = true;
    const bool spielShown = grid.flags().SpielShown && grid.controls().visible(QStringLiteral("SpielFeld"));
    if (spielShown && grid.area() == GridArea::NumberFields && !wasComplete) r.AdvanceFlag = true;
    if (grid.area() != GridArea::GraphicGrid && !r.AdvanceFlag && grid.area() != GridArea::NumberFields)
        return;
    rowCompleted(grid, wasComplete);
}

// In preferred mode the pool holds -1 or 0 for each number instead of the number itself. The last
// argument of DrawNumberMark tells it that the check box is already right and need not be written
// back.
void VorzugzahlClick(NumberGridController& grid, int n) {
    auto& c = core::state();
    if (c.ControlsUpdating || busy(grid) || n < 1 || n > highest()) return;
    c.NumberPool[size_t(n)] = c.NumberPool[size_t(n)] != 0 ? int16_t(0) : int16_t(-1);
    grid.PreferredChecked[size_t(n)] = c.NumberPool[size_t(n)] != 0;
    DrawNumberMark(grid, n, c.NumberPool[size_t(n)] != 0, 0, true);
    grid.Rows.TipAnalysed = false;
}

// Updates the stored cross and its colour. A pooled number gets its cross, on for a number not in
// the pool takes an existing cross away, and calls that would change nothing return early.
// RedrawMode forces a standing cross to be set again, but it also blocks removal through on =
// false.
void DrawNumberMark(NumberGridController& grid, int n, bool on, int position, bool fromCheckBox) {
    auto& c = core::state();
    GridRowState& r = grid.Rows;
    if (n < 1 || n > 49) return;
    const bool pooled = c.NumberPool[size_t(n)] != 0;
    if (!fromCheckBox && preferredMode(grid) && grid.PreferredChecked[size_t(n)] != pooled)
        setPreferredBox(grid, n, pooled);
    const bool drawn = r.CrossedNumbers[size_t(n)];
    bool draw = false;
    if (on && pooled) {
        if (drawn && !c.RedrawMode) return;
        draw = true;
    } else if (!on) {
        if (!(drawn && !c.RedrawMode)) return;
    } else if (!drawn) {
        return;
    }
    r.CrossedNumbers[size_t(n)] = draw;
    // Goes up with each change that gets this far, so a reader can notice a change by comparing
    // the count.
    ++r.CrossChanges;
    const int drawnCount = std::max<int>(c.DrawnNumberCount, 1);
    // Only a real position names the Zusatzzahl; 0 stands for "no position".
    const bool zusatz = grid.ZusatzzahlLine && position > 0 && position % drawnCount == 0;
    r.CrossColor[size_t(n)] = draw ? (zusatz ? c.ZusatzzahlColor : c.TipNumberColor) : 0;
}

// Sets or removes the crosses of the whole row. The loop stops at the first empty position, so the
// row has to be closed up beforehand.
void MarkRowOnGrid(NumberGridController& grid, bool on) {
    auto& c = core::state();
    const bool preferred = preferredMode(grid);
    // While this is true, CheckRowIncomplete reports nothing; VzahlClick clears it as soon as the
    // user changes the row.
    grid.Rows.CrossesDrawn = on;
    const int count = std::clamp<int>(entered(grid), 0, 49);
    for (int i = 1; i <= count; ++i) {
        const int v = preferred && on ? i : c.CurrentRow[size_t(i)];
        if (v == 0) break;
        if (v < 1 || v > 49) continue;
        // Has to precede DrawNumberMark, which draws a cross only for a number found in the pool.
        if (!preferred) c.NumberPool[size_t(v)] = on ? int16_t(v) : int16_t(0);
        DrawNumberMark(grid, v, on, 0);
    }
}

// Works on the positions of the game alone, so a Zusatzzahl behind them keeps its place. The end
// is inclusive, hence the + 1 on the iterators.
void CompactRow(NumberGridController& grid) {
    auto& c = core::state();
    const int first = grid.RowOffset + 1;
    const int end = std::min(grid.RowOffset + perGame(), 49);
    grid.RowFirst = int16_t(first);
    if (first < end) {
        // The comparison ranks 0 behind every number, so 0 31 7 0 becomes 7 31 0 0. Unsorted rows
        // go through the partition alone, which keeps the order of entry and gives 31 7 0 0.
        if (grid.SortSelection)
            std::sort(c.CurrentRow.begin() + first, c.CurrentRow.begin() + end + 1,
                      [](int16_t a, int16_t b) { return a != 0 && (b == 0 || a < b); });
        // The numbers close up from the first position; empty positions follow.
        std::stable_partition(c.CurrentRow.begin() + first, c.CurrentRow.begin() + end + 1,
                              [](int16_t v) { return v != 0; });
    }
    for (int i = first; i <= std::min(first + perTip() - 1, 49); ++i)
        grid.PositionNumbers[size_t(i)] = c.CurrentRow[size_t(i)];
}

// Writes the current row into the entry fields, with empty text for 0. ControlsUpdating marks the
// changes as made by the program, and the earlier value is restored instead of false so that a
// caller which had set it keeps its protection.
void ShowRowInFields(NumberGridController& grid) {
    auto& c = core::state();
    const bool updating = c.ControlsUpdating;
    c.ControlsUpdating = true;
    const int first = grid.RowOffset + 1;
    for (int i = first; i <= std::min(first + perTip() - 1, int(grid.positionCount())); ++i) {
        const int16_t v = c.CurrentRow[size_t(i)];
        core::EntryField& f = grid.numberField(i - 1);
        f.Text = v > 0 ? QString::number(v) : QString();
        if (grid.ZusatzzahlLine && (i - grid.RowOffset) == perTip()) f.ForeColor = c.ZusatzzahlColor;
    }
    c.ControlsUpdating = updating;
}

// Recounts the row from the array, for instance after another row was loaded. A row marked as
// present counts as a full game even if it holds zeros, and as a full tip if its Zusatzzahl is
// there too.
void CountEnteredNumbers(NumberGridController& grid) {
    auto& c = core::state();
    if (c.RedrawMode) return;
    GridRowState& r = grid.Rows;
    r.ZusatzEntered = false;
    const int off = grid.RowOffset;
    int count = 0;
    for (int p = off + 1; p <= std::min(off + perGame(), 49); ++p)
        if (c.CurrentRow[size_t(p)] != 0) ++count;
    if (grid.RowPresent[size_t(std::clamp<int>(grid.drawNo(), 0, 1))]) {
        count = perGame();
        const int z = off + std::clamp<int>(c.DrawnNumberCount, 1, perTip());
        if (grid.ZusatzzahlLine && inRow(z) && c.CurrentRow[size_t(z)] != 0) {
            r.ZusatzEntered = true;
            count = perTip();
        }
    }
    entered(grid) = int16_t(count);
}

void ClearDisplay(NumberGridController& grid) {
    auto& c = core::state();
    GridRowState& r = grid.Rows;
    r.CrossesDrawn = false;
    // With RedrawMode on, DrawNumberMark would return before removing a cross.
    c.RedrawMode = false;
    for (int i = 1; i <= perGame(); ++i) {
        const int v = c.CurrentRow[size_t(i)];
        if (v >= 1 && v <= 49) DrawNumberMark(grid, v, false, 0);
    }
    // Runs after the crosses are gone, because a pool entry is released only for a number without
    // a cross; the row values are needed for both loops and so are cleared last.
    for (int i = 1; i <= 49; ++i) {
        const int v = c.CurrentRow[size_t(i)];
        if (!preferredMode(grid) && v >= 1 && v <= 49 && !r.CrossedNumbers[size_t(v)])
            c.NumberPool[size_t(v)] = 0;
        c.CurrentRow[size_t(i)] = 0;
        grid.PositionNumbers[size_t(i)] = 0;
    }
    ShowRowInFields(grid);
    entered(grid) = 0;
    grid.RowPresent[size_t(std::clamp<int>(grid.drawNo(), 0, 1))] = false;
    if (grid.area() == GridArea::NumberFields)
        FocusNextNumberField(grid);
    else
        grid.setFocusControl(QStringLiteral("OkButton"));
}

// Checks what was typed in a field and passes a new number on to VzahlClick. Returns 0 when
// nothing stands in the way of going on, which includes an empty field and an unchanged value, and
// -1 after a message was shown.
int16_t CheckTypedNumber(NumberGridController& grid, int index) {
    auto& c = core::state();
    GridRowState& r = grid.Rows;
    core::EntryField& f = grid.numberField(index);
    // The clamp keeps very long input within a range that can be converted; it still fails the
    // range test below.
    const int v = int(rt::CInt(std::clamp(rt::Val(f.Text), -1.0e6, 1.0e6)));
    if (v == grid.PositionNumbers[size_t(index + 1)]) return 0;
    if (v < 0 || v > c.HighestNumber) {
        c.MessageLines[1] = QStringLiteral("Wert muß zwischen") + rt::Str(1) + QStringLiteral(" und") +
                            rt::Str(c.HighestNumber) + QStringLiteral(" sein!");
    } else if (v == 0) {
        return 0;
    } else {
        const int first = grid.RowOffset + 1;
        // VzahlClick toggles, so passing it a number that is already in the row would remove that
        // number. Repeated numbers therefore end in a message instead.
        bool present = false;
        for (int p = first; p <= std::min(first + entered(grid) - 1, 49); ++p)
            if (c.CurrentRow[size_t(p)] == v) present = true;
        if (!present) {
            const bool mark = r.MarkFromField, typed = r.TypedNumber;
            // Lets VzahlClick go on to the fields and the completion of the row, which it leaves
            // out for other calls from a field.
            r.TypedNumber = true;
            VzahlClick(grid, v, true);
            r.MarkFromField = mark;
            r.TypedNumber = typed;
            return 0;
        }
        core::SetNumberPresentMessage(v);
    }
    SetEntryLocks(-1);
    const core::ControlPlace dialog{0, grid.controls().get(QString(), ControlProp::Height).toInt()};
    core::ShowMessage(core::GetMessageTop(placeOf(grid, indexed(QStringLiteral("ZahlPanel"), index)), dialog),
                      1, QStringLiteral("FEHLER"), 0, 2, -1);
    if (c.AnswerFlag != -1) {
        grid.escClicked();
        return -1;
    }
    const bool updating = c.ControlsUpdating;
    c.ControlsUpdating = true;
    // Emptied under ControlsUpdating so that clearing the text is not taken as new input.
    f.Text.clear();
    c.ControlsUpdating = updating;
    grid.setFocusControl(f.Name, index);
    // The locks hold for the focus coming back; the next tick clears them.
    grid.armMessageTimer(true);
    return -1;
}

// Changes the background behind the number at a position; the colour is stored by number, not by
// position. An unchanged colour returns at once and causes no redraw.
void HighlightCell(NumberGridController& grid, int position, bool on) {
    auto& c = core::state();
    if (!inRow(position)) return;
    const int v = c.CurrentRow[size_t(position)];
    if (v < 1 || v > 49) return;
    GridRowState& r = grid.Rows;
    const int32_t colour = on ? c.SurfaceBackColor : 0;
    if (r.CellBackColor[size_t(v)] == colour) return;
    r.CellBackColor[size_t(v)] = colour;
    r.CrossesDrawn = false;
    const bool redraw = c.RedrawMode;
    // The number normally has its cross already, and without RedrawMode DrawNumberMark would skip
    // it.
    c.RedrawMode = true;
    // Less the row offset, the position counts within the tip, as the test for the Zusatzzahl
    // colour expects.
    DrawNumberMark(grid, v, true, position - grid.RowOffset);
    c.RedrawMode = redraw;
}

// Returns -1 and arms a message if the row of DrawUnderTest is only partly filled: with 6 numbers
// per tip, 4 entered give -1, 6 give 0. An empty row passes, except when OK was clicked during
// draw entry. It tests DrawUnderTest because the current frame may already be the next one.
int16_t CheckRowIncomplete(NumberGridController& grid) {
    auto& c = core::state();
    auto& in = core::input();
    GridRowState& r = grid.Rows;
    if (c.RedrawMode || r.CrossesDrawn) return 0;
    const size_t k = size_t(std::clamp<int>(r.DrawUnderTest, 0, 1));
    const int count = grid.EnteredCount[k];
    const bool incomplete =
        (count > 0 && count < perTip()) || (count == 0 && grid.mode() == GridMode::DrawEntry && r.OkMouse);
    int16_t result = 0;
    if (incomplete) {
        result = -1;
        r.RefocusAfterMessage = true;
        if (grid.area() == GridArea::GraphicGrid) {
            grid.setFocusControl(QStringLiteral("OkButton"));
        } else {
            const int offset = perTip() * int(k);
            // The fields of the second draw start at perTip(), so a next index of 4 with 6 per tip
            // means field 10.
            const int next = std::clamp<int>(offset + grid.NextFieldIndex[k], 0,
                                             std::max<int>(grid.positionCount() - 1, 0));
            grid.numberField(next).BackColor = c.FocusBackColor;
            if (grid.focusIndex() >= 0 && grid.focusIndex() != next)
                core::RestoreFieldColors(grid.numberField(grid.focusIndex()));
        }
        core::SetMustEnterMessage();
        ArmRowMessage(grid);
        if (r.StoringRows) in.SkipFocusAction = false;
    }
    r.OkMouse = false;
    return result;
}

// Works out where the message goes and starts the timer instead of showing it here. DrawUnderTest
// must already name the right frame.
void ArmRowMessage(NumberGridController& grid) {
    const core::ControlTable& t = grid.controls();
    GridRowState& r = grid.Rows;
    const int k = std::clamp<int>(r.DrawUnderTest, 0, 1);
    const int offset = grid.flags().TwoDrawEntry ? perTip() * k : 0;
    // Picks the first empty field of the frame, or its last one if the row is full.
    const int j = std::clamp<int>(offset + std::min<int>(grid.EnteredCount[size_t(k)], perTip() - 1), 0,
                                  std::max<int>(grid.positionCount() - 1, 0));
    const QString frame = indexed(QStringLiteral("VorzugFrameNumeric"), k);
    const QString field = indexed(QStringLiteral("ZahlFeld"), j);
    const int32_t d = int32_t(
        rt::CInt(double(core::state().OutputFormTop) + t.get(QString(), ControlProp::Top).toInt() + 325));
    const int32_t f = int32_t(rt::CInt(double(d) + t.get(frame, ControlProp::Top).toInt() +
                                       t.get(field, ControlProp::Top).toInt()));
    int32_t top = int32_t(rt::CInt(double(f) + t.get(field, ControlProp::Height).toInt()));
    // The message goes below the field if 2000 twips are left there, otherwise 1800 above it. With
    // d = 1000, a form height of 6000 and f = 5000, 5165 + 2000 exceeds 7000, so top becomes 3200.
    if (top + 2000 > d + t.get(QString(), ControlProp::Height).toInt())
        top = int32_t(rt::CInt(double(f) - 1800));
    grid.MessageTop = top;
    grid.MessageLineCount = 1;
    grid.armMessageTimer(false);
    SetEntryLocks(r.StoringRows ? 0 : -1);
}

// Makes a number frame the current one and then decides between fields and graphic grid.
// FieldMouse or FrameMouse keeps the entry in the fields; a call with neither, outside a program
// update, goes to the graphic grid.
void VorzugFrameNumericClick(NumberGridController& grid, int16_t frame) {
    auto& c = core::state();
    GridRowState& r = grid.Rows;
    if (!grid.RowsEditable) {
        grid.focusByName(QStringLiteral("ZahlFeld(0)"));
        return;
    }
    if (!r.MarkFromField) r.GraphicEntry = false;
    const int16_t before = grid.drawNo();
    if (frame != before || grid.area() != GridArea::NumberFields) {
        if (grid.area() != GridArea::NumberFields) grid.leaveGridArea();
        // Names the frame being left, which is the one to go back to if ShowGame asks to stay.
        if (grid.flags().TwoDrawEntry) r.DrawUnderTest = before;
        if (frame != before) {
            grid.selectDrawFrame(frame);
            if (!c.ControlsUpdating) {
                bool stay = false;
                ShowGame(grid, stay);
                if (stay) {
                    grid.selectDrawFrame(r.DrawUnderTest);
                    return;
                }
            }
        }
        r.DrawUnderTest = grid.drawNo();
    }
    if (!c.ControlsUpdating && !r.FieldMouse && !r.FrameMouse) {
        ActivateGraphicGrid(grid);
        return;
    }
    HighlightNumberFrame(grid);
    if (!preferredMode(grid) && !c.ControlsUpdating && !r.FieldMouse) {
        const size_t k = size_t(std::clamp<int>(grid.drawNo(), 0, 1));
        // Continues at the first empty field, or at the first field of all if the row is full.
        grid.NextFieldIndex[k] = grid.EnteredCount[k] < perTip() ? grid.EnteredCount[k] : int16_t(0);
        FocusNextNumberField(grid);
    }
    r.FrameMouse = false;
    r.FieldMouse = false;
}

// Leaves the old area before entering the new one, and does so only on a real change. The focus
// goes to the OK button, as the cells are marked by clicks and need no entry field.
void ActivateGraphicGrid(NumberGridController& grid) {
    if (busy(grid)) return;
    GridRowState& r = grid.Rows;
    if (grid.area() != GridArea::GraphicGrid) {
        grid.leaveGridArea();
        grid.enterGridArea(GridArea::GraphicGrid, QStringLiteral("VorzugFrameGraphic"));
    }
    r.GraphicEntry = true;
    grid.setFocusControl(QStringLiteral("OkButton"));
}

// While marking on the grid is in force, this leads back to the grid instead of a field.
void FocusNextNumberField(NumberGridController& grid) {
    GridRowState& r = grid.Rows;
    if (r.GraphicEntry) {
        ActivateGraphicGrid(grid);
        return;
    }
    if (preferredMode(grid) || grid.positionCount() < 1) return;
    const size_t k = size_t(std::clamp<int>(grid.drawNo(), 0, 1));
    // AdvanceFlag is used up here: it sends the focus to the first field once, and later calls
    // follow NextFieldIndex again.
    if (r.AdvanceFlag || grid.EnteredCount[k] == 0) {
        grid.NextFieldIndex[k] = 0;
        r.AdvanceFlag = false;
    }
    const int target = std::clamp<int>(grid.RowOffset + grid.NextFieldIndex[k], 0, grid.positionCount() - 1);
    grid.focusByName(grid.numberField(target).Name);
}

void HighlightNumberFrame(NumberGridController& grid) {
    auto& c = core::state();
    if (preferredMode(grid)) grid.leaveGridArea();
    const QString frame = indexed(QStringLiteral("VorzugFrameNumeric"), grid.drawNo());
    if (grid.controls().get(frame, ControlProp::ForeColor).toInt() != c.FocusBackColor)
        grid.controls().set(frame, ControlProp::ForeColor, c.FocusBackColor);
}

// A set LockedNotice swallows one call and is cleared by it. VzahlClick clears the flag
// beforehand, so a click on a locked row does bring up the notice.
void ShowGuaranteeLockedNotice(NumberGridController& grid) {
    auto& c = core::state();
    GridRowState& r = grid.Rows;
    if (r.LockedNotice) {
        r.LockedNotice = false;
        return;
    }
    core::SetGuaranteeLockedMessage();
    core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    grid.focusByName(QStringLiteral("SpielFeld"));
}

}  // namespace numaris::generation
