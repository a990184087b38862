// The number grid's entry: the number fields, the keypad, the form's keys, the single fields with
// their spin buttons, the two 1 ms timers and the explanations on mouse moves.
#include <algorithm>

#include "core/messagebox.h"
#include "core/state.h"
#include "generation/blank_slips.h"
#include "generation/entry_locks.h"
#include "generation/number_grid.h"
#include "generation/number_grid_buttons.h"
#include "generation/number_grid_callers.h"
#include "generation/number_grid_games.h"
#include "generation/number_grid_generate.h"
#include "generation/number_grid_rows.h"
#include "generation/state.h"
#include "generation/tip_check.h"
#include "platform/deferred_tick.h"
#include "runtime/vb.h"
#include "shell/control_texts.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "systems/state.h"
#include "tickets/number_files.h"
#include "tickets/state.h"

namespace numaris::generation {

using core::ControlProp;
using core::indexed;

namespace {

// Windows virtual-key codes: plus and minus each have one code on the numeric keypad and another
// on the main keyboard, so keyDown has to test both.
constexpr int16_t kPadPlus = 107, kPadMinus = 109, kPlusKey = 187, kMinusKey = 189, kHelpKey = 47;

}  // namespace

// Records which part of the grid has the focus and colours its frame. Entering the area that is
// already active leaves the frame colours alone, so a change between the two draw frames is
// coloured by selectDrawFrame instead.
void NumberGridController::enterArea(GridArea a, const QString& frame) {
    if (area_ != a) {
        leaveArea();
        area_ = a;
        if (!frame.isEmpty()) table_.set(frame, ControlProp::ForeColor, core::state().FocusBackColor);
        activeFrame_ = frame;
    }
    // The keypad types into fields: while the grid's cells take the numbers it is out of the way.
    if (flags_.KeypadUsed)
        table_.set(QStringLiteral("CalcFrame"), ControlProp::Visible, a != GridArea::GraphicGrid);
}

// Relies on activeFrame_ naming the frame coloured last; an empty name means there is nothing to
// restore, so calling this twice does no harm.
void NumberGridController::leaveArea() {
    if (!activeFrame_.isEmpty())
        table_.set(activeFrame_, ControlProp::ForeColor, core::state().InputTextColor);
    activeFrame_.clear();
    area_ = GridArea::None;
}

// Field indexes run through both draws: with 12 positions, field 7 gives 7 / 6 = 1, the frame of
// draw B. The lower limit of 1 prevents a division by zero while there are fewer than two
// positions.
int NumberGridController::drawFrameOf(int i) const {
    return flags_.TwoDrawEntry ? i / std::max<int>(1, positions_ / 2) : 0;
}

// Handles the focus arriving in number field i, counted from 0; the matching entries in
// PositionNumbers and CurrentRow are at i + 1. While the grid is busy the call is ignored, except
// during the entry of bank numbers.
void NumberGridController::fieldFocus(int i) {
    auto& c = core::state();
    auto& in = core::input();
    if (i < 0 || i >= positions_) return;
    if (c.SuppressFieldCheck ||
        (systems::state().GridBusy && !flags_.BankEntry && !systems::state().BankEntryMode))
        return;
    // Rows that may not be edited send the focus to the game field. LockedNotice limits the notice
    // to one until keyDown clears the flag at the next key that is not filtered out there.
    if (!RowsEditable) {
        focusControl_ = QStringLiteral("SpielFeld");
        if (!Rows.LockedNotice) {
            ShowGuaranteeLockedNotice(*this);
            Rows.LockedNotice = true;
        }
        return;
    }
    core::EntryField& f = fields_[size_t(i)];
    focusControl_ = f.Name;
    in.FocusedField = &f;
    ShowFocusColours(f);
    // SkipFocusAction works once: the field gets its colours and becomes the focused one, but
    // FieldChanged and the current draw frame stay as they are.
    if (in.SkipFocusAction) {
        in.SkipFocusAction = false;
    } else {
        in.FieldMaxDigits = 2;
        FieldChanged = false;
        const int frame = drawFrameOf(i);
        // Coming from another area or from the other draw's frame runs the frame's click handler
        // first. FocusedIndex and the two Rows flags are set before the call so that the handler
        // can tell that a field caused it; the flags hold only for its duration.
        if (frame != drawNo_ || area_ != GridArea::NumberFields) {
            FocusedIndex = i;
            Rows.FieldMouse = Rows.MarkFromField = true;
            VorzugFrameNumericClick(*this, int16_t(frame));
            Rows.FieldMouse = Rows.MarkFromField = false;
            if (in.EntryErrorPending) return;
        }
        // drawNo_ is read after the frame click, which may have changed it, so the position is
        // remembered for the draw that is now current.
        NextFieldIndex[size_t(drawNo_)] = int16_t(i);
        // The cell of the field's number shows which one is being edited.
        if (!in.FocusByMouse && !c.ControlsUpdating && !c.HalvoSystemActive && !systems::state().GridBusy &&
            c.CurrentRow[size_t(i + 1)] != 0)
            HighlightCell(*this, i + 1, true);
    }
    FocusedIndex = i;
    in.EntryLock4 = true;  // ClickAfterFocus
    enterArea(GridArea::NumberFields, indexed(QStringLiteral("VorzugFrameNumeric"), drawNo_));
    notify();
}

// Moves the row window to the other draw. With 6 numbers per tip, frame 1 gives RowOffset 6 and
// RowEnd 12. The old frame has to lose its colour before drawNo_ changes, since its name is built
// from drawNo_.
void NumberGridController::selectDrawFrame(int16_t frame) {
    if (!flags_.TwoDrawEntry || frame == drawNo_) return;
    const auto& c = core::state();
    table_.set(indexed(QStringLiteral("VorzugFrameNumeric"), drawNo_), ControlProp::ForeColor,
               c.InputTextColor);
    drawNo_ = frame;
    RowOffset = int16_t(c.NumbersPerTip * frame);
    RowEnd = int16_t(RowOffset + c.NumbersPerTip);
    SetGameRange(frame);
    table_.set(indexed(QStringLiteral("VorzugFrameNumeric"), frame), ControlProp::ForeColor,
               c.FocusForeColor);
}

// Takes a new text for field i. It only withdraws the old number and sets FieldChanged; the new
// number is checked when the field loses the focus, through CheckTypedNumber. The return value
// tells the caller whether the focus moved on or the entry was cancelled.
GridMove NumberGridController::fieldChanged(int i, const QString& text) {
    auto& c = core::state();
    auto& in = core::input();
    if (i < 0 || i >= positions_) return GridMove::None;
    core::EntryField& f = fields_[size_t(i)];
    f.Text = text;
    if (c.ControlsUpdating) return GridMove::None;
    in.TempText = QStringLiteral("Zahl");
    const int16_t digits = std::max<int16_t>(in.FieldMaxDigits, 1);
    // Measured before CheckFieldLength, which may change f.Text. It separates a text that was
    // merely too long, which is still evaluated, from one that lost forbidden characters, which
    // ends here.
    const bool tooLong = text.trimmed().size() > digits;
    bool cancelled = false;
    core::CheckFieldLength(f, c.NumericChars, cancelled);
    if (cancelled) {
        escClicked();
        return GridMove::Esc;
    }
    // Characters outside the allowed ones were taken out: the field shows what is left.
    if (!tooLong && f.Text != text) return GridMove::None;
    // The clamp keeps the conversion to int defined for very long digit strings, and the sign is
    // dropped, so -7 counts as 7.
    const int v = std::abs(int(std::clamp(rt::Val(f.Text), -1.0e6, 1.0e6)));
    if (v == PositionNumbers[size_t(i + 1)]) return GridMove::None;
    const int old = PositionNumbers[size_t(i + 1)];
    // The old number's cross has to go while PositionNumbers and CurrentRow still hold it; after
    // the next step the position counts as empty.
    if (old != 0 && c.CurrentRow[size_t(i + 1)] != 0) VzahlClick(*this, old, true);
    PositionNumbers[size_t(i + 1)] = 0;
    FieldChanged = true;
    // Moves on as soon as no further digit could fit. With 49 as the highest number the limit is
    // 49 / 10 = 4: a typed 5 moves on at once, since 50 and above are out of range, while a 4
    // waits for a second digit.
    if (in.FocusByMouse && (f.Text.size() >= digits || v > c.HighestNumber / 10)) {
        // Has to be cleared before move, because fieldLostFocus returns without checking the
        // number while this flag is set.
        in.FocusByMouse = false;
        move(GridMove::NextField);
        return GridMove::NextField;
    }
    return GridMove::None;
}

// Finishes the entry in field i: takes the highlight off its cell, has a changed number checked
// and restores the normal colours. A refused number leaves early with checkRefused_ set, so the
// field keeps its focus colours.
void NumberGridController::fieldLostFocus(int i) {
    auto& c = core::state();
    auto& in = core::input();
    if (i < 0 || i >= positions_) return;
    if (!RowsEditable || escDown_ || c.SuppressFieldCheck || in.SkipLostFocusCheck || in.FocusByMouse ||
        (systems::state().GridBusy && !flags_.BankEntry && !systems::state().BankEntryMode)) {
        // The skip request is used up by this one loss of focus, whichever of the conditions led
        // here.
        in.SkipLostFocusCheck = false;
        return;
    }
    if (PositionNumbers[size_t(i + 1)] != 0) HighlightCell(*this, i + 1, false);
    if (FieldChanged) {
        // Cleared before the check, so that a further loss of focus during CheckTypedNumber does
        // not check the same number again.
        FieldChanged = false;
        if (CheckTypedNumber(*this, i) != 0) {
            checkRefused_ = true;
            return;
        }
        TipCheckRowChanged(*this);
    }
    core::EntryField& f = fields_[size_t(i)];
    ShowNormalColours(f);
    // The last position of each draw holds the Zusatzzahl and keeps its own colour: with 7 numbers
    // per tip these are fields 6 and 13, as 7 % 7 and 14 % 7 are 0.
    if (ZusatzzahlLine && (i + 1) % std::max<int>(c.NumbersPerTip, 1) == 0) f.ForeColor = c.ZusatzzahlColor;
    notify();
}

// Builds the focus order anew on each call, because which controls are shown depends on the mode
// and can change while the grid is open. move looks up focusControl_ in it by name, so the
// spelling has to match the names focusByName knows.
QStringList NumberGridController::tabChain() const {
    QStringList chain;
    for (int i = 0; i < positions_; ++i) chain << fields_[size_t(i)].Name;
    // The fields of the positions and the draw's extra numbers come before the buttons.
    for (const char* n : {"Spiel77Feld(0)", "Spiel77Feld(1)", "SuperFeld(0)", "SuperFeld(1)", "OkButton",
                          "SpielFeld", "EinsatzfaktorFeld", "DurationFeld"}) {
        const QString name = QString::fromLatin1(n);
        if (shown(name) && (name != QLatin1String("SpielFeld") || flags_.SpielShown)) chain << name;
    }
    return chain;
}

// Sends the focus to a control by its name and takes the index out of the brackets: "ZahlFeld(12)"
// without its first 9 characters and the last one gives 12. Outside the number fields FocusedIndex
// becomes -1; otherwise move and okClicked would run the loss of focus for a number field already
// left.
void NumberGridController::focusByName(const QString& name) {
    if (name.startsWith(QLatin1String("ZahlFeld("))) {
        fieldFocus(name.mid(9).chopped(1).toInt());
    } else if (name == QLatin1String("EinsatzfaktorFeld")) {
        stakeFocus();
    } else if (name == QLatin1String("DurationFeld")) {
        weeksFocus();
    } else if (name == QLatin1String("SpielFeld")) {
        gameFocus();
    } else if (name.startsWith(QLatin1String("Spiel77Feld("))) {
        FocusedIndex = -1;
        Spiel77FeldGotFocus(*this, name.mid(12).chopped(1).toInt());
        notify();
    } else if (name.startsWith(QLatin1String("SuperFeld("))) {
        FocusedIndex = -1;
        SuperFeldGotFocus(*this, name.mid(10).chopped(1).toInt());
        notify();
    } else if (name == QLatin1String("OkButton")) {
        FocusedIndex = -1;
        OkButtonGotFocus(*this);
        focusControl_ = name;
        notify();
    } else {
        leaveArea();
        FocusedIndex = -1;
        focusControl_ = name;
        notify();
    }
}

// Leaves the current control with its check and then enters its neighbour in the tab chain. The
// order matters: the target is worked out first, but it is used only when the check neither
// refused the entry nor hid the grid nor moved the focus itself.
void NumberGridController::move(GridMove m) {
    if (m != GridMove::NextField && m != GridMove::PreviousField) return;
    const QStringList chain = tabChain();
    int at = int(chain.indexOf(focusControl_));
    // A control outside the chain counts as its first entry. At either end the clamp keeps the
    // focus where it is instead of wrapping round.
    if (at < 0) at = 0;
    const int next = std::clamp(at + (m == GridMove::NextField ? 1 : -1), 0, int(chain.size()) - 1);
    const QString left = focusControl_;
    // Reset here because fieldLostFocus only ever sets it; an old refusal would otherwise block
    // this move.
    checkRefused_ = false;
    if (FocusedIndex >= 0) fieldLostFocus(FocusedIndex);
    // A refused number keeps the focus in its field; the message timer may have opened the
    // entry locks already while the message was open.
    if (checkRefused_ || hidden_) return;
    if (area_ == GridArea::StakeField || area_ == GridArea::WeeksField) singleFieldLostFocus();
    if (area_ == GridArea::ExtraField || area_ == GridArea::SuperField) {
        extraFieldLostFocus();
        // A refused number keeps the focus in its field.
        if (core::input().EntryErrorPending || hidden_) return;
    }
    // The check of the field left may have sent the focus elsewhere (a complete row moves on).
    if (focusControl_ != left) return;
    focusByName(chain[next]);
}

void NumberGridController::keypadDown(int key) {
    MarkDigitKeyDown(int16_t(key));
}

// Gives the field that the keypad edits. FocusedIndex goes first; for the extra-lottery and
// Superzahl fields the result is null, so callers have to test it.
core::EntryField* NumberGridController::focusedEntry() {
    if (FocusedIndex >= 0) return &fields_[size_t(FocusedIndex)];
    if (area_ == GridArea::StakeField) return &stakeField_;
    if (area_ == GridArea::WeeksField) return &weeksField_;
    if (area_ == GridArea::GameField) return &gameField_;
    return nullptr;
}

// Edits the focused field as a keyboard would: 0 to 9 insert a digit, 12 and 13 go to the next or
// previous field, 14 deletes backwards, 15 deletes forwards, 16 and 17 move the caret. Keys that
// are not visible are ignored.
GridMove NumberGridController::keypadClick(int key) {
    auto& in = core::input();
    core::EntryField* f = focusedEntry();
    if (!f || key < 0 || key >= core::kKeypadKeyCount || !keypad_.keys[size_t(key)].visible)
        return GridMove::None;
    if (key == 12 || key == 13) {
        in.FocusByMouse = false;
        const GridMove m = key == 12 ? GridMove::NextField : GridMove::PreviousField;
        move(m);
        return m;
    }
    QString text = f->Text;
    // SelStart and SelLength may be left over from a longer text, so both are brought inside the
    // present one before they are used as positions.
    int caret = std::clamp(f->SelStart, 0, int(text.size()));
    const int sel = std::clamp(f->SelLength, 0, int(text.size()) - caret);
    if (key <= 9) {
        // A digit replaces the selection: "12" with the caret at 1 and one character selected
        // becomes "17" after key 7, with the caret at 2.
        text.replace(caret, sel, QString::number(key));
        caret += 1;
    } else if (key == 14) {
        // With a selection only that is removed and the caret stays; without one the character
        // before the caret goes, so "12" with the caret at 2 becomes "1" with the caret at 1.
        if (sel > 0)
            text.remove(caret, sel);
        else if (caret > 0)
            text.remove(--caret, 1);
    } else if (key == 15) {
        // At least one character is removed, so the key also works without a selection; at the end
        // of the text QString::remove does nothing.
        text.remove(caret, std::max(sel, 1));
    } else if (key == 16) {
        caret = std::max(caret - 1, 0);
    } else if (key == 17) {
        caret = std::min<int>(caret + 1, int(text.size()));
    }
    // Stored before the change handlers run, because they may place the caret themselves, as
    // stakeChanged does when it corrects the value.
    f->SelStart = caret;
    f->SelLength = 0;
    GridMove m = GridMove::None;
    // Caret keys leave the text as it is and so trigger no handler. The game number is only stored
    // here, as it takes effect through CommitGameNumber; in the last branch f can only point into
    // fields_, which makes the pointer difference a valid index.
    if (text != f->Text) {
        if (f == &stakeField_)
            stakeChanged(text);
        else if (f == &weeksField_)
            weeksChanged(text);
        else if (f == &gameField_)
            f->Text = text;
        else
            m = fieldChanged(int(f - fields_.data()), text);
    }
    in.FocusByMouse = false;
    notify();
    return m;
}

// Tries the keys from the most specific case to the most general, so the order of the tests
// decides what a key does. consumed tells the window that the key has been dealt with, even when
// the result is GridMove::None.
GridMove NumberGridController::keyDown(int16_t key, bool& consumed) {
    consumed = false;
    // These keys leave before LockedNotice is cleared, so pressing Shift or Ctrl alone does not
    // bring the notice for locked rows up again.
    if (key == core::keys::NumLock || key == kHelpKey || key == core::keys::Alt || key == core::keys::Shift ||
        key == core::keys::Ctrl)
        return GridMove::None;
    Rows.LockedNotice = false;
    const bool gameVisible = shown(QStringLiteral("SpielFeld")) && flags_.SpielShown;
    if (gameVisible && (key == kPadPlus || key == kPlusKey || key == core::keys::PageUp)) {
        consumed = true;
        StepGame(*this, 1);
        return GridMove::None;
    }
    if (gameVisible && (key == kPadMinus || key == kMinusKey || key == core::keys::PageDown)) {
        consumed = true;
        StepGame(*this, -1);
        return GridMove::None;
    }
    const bool single = area_ == GridArea::StakeField || area_ == GridArea::WeeksField;
    // The stake factor and the run weeks step with the arrow keys as with their spin buttons.
    if (single && (key == core::keys::Up || key == core::keys::Down)) {
        consumed = true;
        const int step = key == core::keys::Up ? 1 : -1;
        if (area_ == GridArea::StakeField)
            stakeSpin(step);
        else
            weeksSpin(step);
        return GridMove::None;
    }
    // With the output options shown Enter confirms them as OK does.
    if (key == core::keys::Enter && shown(QStringLiteral("OptionFrame"))) {
        consumed = true;
        return okClicked() ? GridMove::Ok : GridMove::None;
    }
    if (key == core::keys::Enter && area_ == GridArea::GameField) {
        consumed = true;
        CommitGameNumber(*this);
        return GridMove::None;
    }
    const bool entryArea = area_ == GridArea::NumberFields || area_ == GridArea::ExtraField ||
                           area_ == GridArea::SuperField || single;
    if ((key == core::keys::Enter || key == core::keys::Down) && entryArea) {
        consumed = true;
        // The extra-lottery and Superzahl fields have no focusedEntry, hence the null test.
        if (core::EntryField* f = focusedEntry()) f->SelLength = 0;
        move(GridMove::NextField);
        return GridMove::NextField;
    }
    if (key == core::keys::Enter) {
        consumed = true;
        return okClicked() ? GridMove::Ok : GridMove::None;
    }
    if (key == core::keys::Up && area_ == GridArea::NumberFields) {
        consumed = true;
        if (core::EntryField* f = focusedEntry()) f->SelLength = 0;
        move(GridMove::PreviousField);
        return GridMove::PreviousField;
    }
    // In the game field Esc is left unconsumed for the window to handle.
    if (key == core::keys::Esc && area_ != GridArea::GameField) {
        consumed = true;
        escClicked();
        // escClicked may have closed only the output options; hidden_ shows whether the whole grid
        // was given up.
        return hidden_ ? GridMove::Esc : GridMove::None;
    }
    return GridMove::None;
}

// Steps a spin field within 1..max and wraps round at both ends: with max = 4, 4 + 1 gives 1 and 1
// - 1 gives 4. An empty text counts as 0, so one step up gives 1 and one step down gives max.
void NumberGridController::StepSpinField(core::EntryField& field, int step, int max) {
    auto& in = core::input();
    if (field.BackColor != core::state().FocusBackColor)
        ShowFocusColours(field);
    else
        in.FocusByMouse = true;
    int v = int(std::clamp(rt::Val(field.Text), -1.0e6, 1.0e6)) + step;
    if (v > max) v = 1;
    if (v <= 0) v = max;
    // Announces that the coming text change is the grid's own; stakeChanged uses the flag up, and
    // weeksSpin clears it itself.
    SkipNextEvent = true;
    field.Text = QString::number(v);
    field.SelStart = 0;
    field.SelLength = int(field.Text.size());
    in.FocusByMouse = false;
}

void NumberGridController::stakeFocus() {
    FocusedIndex = -1;
    core::input().FieldMaxDigits = 1;
    focusControl_ = stakeField_.Name;
    ShowFocusColours(stakeField_);
    core::input().FocusedField = &stakeField_;
    enterArea(GridArea::StakeField, QStringLiteral("EinsatzfaktorFrame"));
    notify();
}

// StakeSpinning keeps singleFieldLostFocus from ending the entry while the value is stepped.
// stakeChanged then only stores the text, because StepSpinField has set SkipNextEvent and already
// kept the value within 1..4.
void NumberGridController::stakeSpin(int step) {
    if (area_ != GridArea::StakeField) stakeFocus();
    StakeSpinning = true;
    StepSpinField(stakeField_, step, 4);
    stakeChanged(stakeField_.Text);
    StakeSpinning = false;
    notify();
}

void NumberGridController::stakeChanged(const QString& text) {
    stakeField_.Text = text;
    if (SkipNextEvent) {
        SkipNextEvent = false;
        return;
    }
    const int v = int(std::clamp(rt::Val(text), -1.0e6, 1.0e6));
    // A typed value outside 1..4 becomes 1, and so does an empty text, which Val reads as 0. The
    // caret goes behind the digit.
    if (v < 1 || v > 4) {
        stakeField_.Text = QStringLiteral("1");
        stakeField_.SelStart = 1;
    }
    notify();
}

void NumberGridController::weeksFocus() {
    FocusedIndex = -1;
    core::input().FieldMaxDigits = 2;
    focusControl_ = weeksField_.Name;
    ShowFocusColours(weeksField_);
    core::input().FocusedField = &weeksField_;
    enterArea(GridArea::WeeksField, QStringLiteral("DurationFrame"));
    notify();
}

// Runs the entered weeks through the common range check and writes back whatever text that leaves.
// The step travels as 1000 + step: 999 for down, 1000 for plain typing, 1001 for up.
void NumberGridController::CheckRunWeeks(int step) {
    QString text = weeksField_.Text.trimmed();
    const QString before = text;
    // GenerateMode is on only for the duration of the check. Afterwards it gets SavedGenerateMode,
    // not the value it had on entry, so SavedGenerateMode has to be current when this runs.
    core::state().GenerateMode = true;
    int16_t s = int16_t(1000 + step), kind = -1;
    core::CheckNumberRange(text, s, core::state().MaxRunWeeks, true, kind);
    core::state().GenerateMode = SavedGenerateMode;
    if (text != before) {
        SkipNextEvent = true;
        weeksField_.Text = text;
        weeksField_.SelStart = int(text.size());
        weeksField_.SelLength = 0;
    }
}

// Unlike stakeSpin this does not go through weeksChanged, so SkipNextEvent is cleared by hand:
// once after the step and once after the check, which sets it when it corrects the text. A flag
// left set would swallow the next typed change.
void NumberGridController::weeksSpin(int step) {
    if (area_ != GridArea::WeeksField) weeksFocus();
    WeeksSpinning = true;
    // StepSpinField needs a max of at least 1, since it wraps to max at the lower end.
    StepSpinField(weeksField_, step, std::max<int16_t>(core::state().MaxRunWeeks, 1));
    SkipNextEvent = false;
    CheckRunWeeks(step);
    SkipNextEvent = false;
    WeeksSpinning = false;
    notify();
}

void NumberGridController::weeksChanged(const QString& text) {
    weeksField_.Text = text;
    if (SkipNextEvent) {
        SkipNextEvent = false;
        return;
    }
    // The check may set SkipNextEvent for a correction that was already written directly; clearing
    // it keeps the next real input from being ignored.
    CheckRunWeeks(0);
    SkipNextEvent = false;
    notify();
}

void NumberGridController::gameFocus() {
    FocusedIndex = -1;
    core::input().FieldMaxDigits = c_ownSystemDigits();
    focusControl_ = gameField_.Name;
    ShowFocusColours(gameField_);
    enterArea(GridArea::GameField, QStringLiteral("SpielFrame"));
    notify();
}

int16_t NumberGridController::c_ownSystemDigits() const {
    return core::state().OwnSystemMode ? 6 : 2;
}

// Common loss of focus for the stake, weeks and game fields. During spinning, Esc or a requested
// skip only the one-time flags are reset and the area stays active.
void NumberGridController::singleFieldLostFocus() {
    auto& in = core::input();
    if (in.FocusByMouse || core::state().SuppressFieldCheck || escDown_ || in.SkipLostFocusCheck ||
        StakeSpinning || WeeksSpinning) {
        in.SkipLostFocusCheck = false;
        SkipNextEvent = false;
        return;
    }
    // HasFocus is set by ShowFocusColours, so only a field that was really entered gets its
    // colours restored.
    for (core::EntryField* f : {&stakeField_, &weeksField_, &gameField_})
        if (f->HasFocus) ShowNormalColours(*f);
    leaveArea();
    SkipNextEvent = false;
    notify();
}

void NumberGridController::cellClicked(int n) {
    if (n < 1 || n > core::state().HighestNumber) return;
    VzahlClick(*this, n, false);
    // In the tip check a complete row is tested at once.
    TipCheckRowChanged(*this);
    notify();
}

// Handles a click on the box of number n. Boxes are named from 0 and numbers run from 1, so number
// 7 is "Vorzugzahl(6)".
void NumberGridController::preferredToggled(int n, bool on) {
    if (n < 1 || n > 50 || core::state().ControlsUpdating) return;
    PreferredChecked[size_t(n)] = on;
    table_.setChecked(indexed(QStringLiteral("Vorzugzahl"), n - 1), on);
    // The box's Click toggles the preferred flag when it differs from the box.
    if ((core::state().NumberPool[size_t(n)] != 0) != on) VorzugzahlClick(*this, n);
}

// Switches between the local and the system-wide numbers; index 0 is local. The current rows have
// to pass ValidateRows first, and if they do not, both options jump back to the old scope and the
// number file stays as it is.
void NumberGridController::rangeOptionClicked(int index) {
    if (core::state().ControlsUpdating) return;
    enterArea(GridArea::None, QStringLiteral("RangeFrame"));
    const bool local = index == 0;
    table_.setChecked(QStringLiteral("RangeOption(0)"), local);
    table_.setChecked(QStringLiteral("RangeOption(1)"), !local);
    if (local == LocalScope) return;
    if (!ValidateRows(*this)) {
        table_.setChecked(QStringLiteral("RangeOption(0)"), LocalScope);
        table_.setChecked(QStringLiteral("RangeOption(1)"), !LocalScope);
        core::input().SkipFocusAction = false;
        notify();
        return;
    }
    LocalScope = local;
    // The numbers of the other scope are edited from now on.
    auto& t = tickets::state();
    // The open file is closed while CurrentFileName and the scope still belong to it; only then
    // are both changed, the other file opened and the numbers read again.
    if (t.LocalScope != local) {
        tickets::CloseNumberFile(t.CurrentFileName, 0);
        t.LocalScope = local;
        t.CurrentFileName = tickets::numberFileBaseName(local ? -1 : 0);
        tickets::OpenNumberFile(-1);
        ReloadNumbers(*this, 1);
    }
    SetScopeCaption(LocalScope);
    ShowStandardLockOption();
    notify();
}

// With unlockOnly the tick merely lifts the entry locks; without it the tick first shows the error
// message. UnlockPending carries that choice to messageTimerTick.
void NumberGridController::armMessageTimer(bool unlockOnly) {
    UnlockPending = unlockOnly;
    messageTimerOn_ = true;
    platform::startDeferredTick(messageTimer_, [this] { messageTimerTick(); });
}

void NumberGridController::startMyTimer() {
    myTimerOn_ = true;
    platform::startDeferredTick(myTimer_, [this] { myTimerTick(); });
}

// Works in two phases. The first tick arms a second one and then opens the message; the second,
// which finds UnlockPending set, lifts the entry locks.
void NumberGridController::messageTimerTick() {
    if (!messageTimerOn_) return;
    auto& c = core::state();
    if (UnlockPending) {
        messageTimerOn_ = false;
        SetEntryLocks(0);
        UnlockPending = false;
        notify();
        return;
    }
    // The next tick unlocks; it may run while the message is open.
    UnlockPending = true;
    // Armed before ShowMessage because that call does not return until the message is closed, and
    // the locks should not have to wait for it.
    platform::startDeferredTick(messageTimer_, [this] { messageTimerTick(); });
    core::ShowMessage(int16_t(-std::max<int32_t>(MessageTop, 100)), std::max<int16_t>(MessageLineCount, 1),
                      QStringLiteral("FEHLER"), 0, 2, -1);
    if (c.AnswerFlag == -1) {
        // After a confirmed message the focus goes to the first open position of the current row:
        // with RowOffset 6 and 2 numbers entered that is field 8, the third of draw B. A full row
        // would point past the end, so the index stops at the last field.
        const QString target = fields_[size_t(std::clamp<int>(RowOffset + EnteredCount[size_t(drawNo_)], 0,
                                                              std::max<int>(positions_ - 1, 0)))]
                                   .Name;
        // focusField is an optional callback and may be unset; focusByName updates the grid's own
        // focus state in either case.
        if (focusField) focusField(int(target.mid(9).chopped(1).toInt()));
        focusByName(target);
    } else {
        escClicked();
    }
}

// Brings the display up to date shortly after a change, in the way the current mode needs. A
// pending SkipNextEvent costs one tick: the flag is cleared and the timer started again.
void NumberGridController::myTimerTick() {
    if (SkipNextEvent) {
        SkipNextEvent = false;
        startMyTimer();
        return;
    }
    myTimerOn_ = false;
    auto& c = core::state();
    const auto& y = systems::state();
    if (c.ControlsUpdating && !core::state().PreferredNumbersMode && !y.SelectionEditMode &&
        !systems::state().GenerateSystemMode && !core::state().DrawEvaluationMode) {
        if (flags_.SpielShown) gameField_.Text = QString::number(ShownGame);
        if (!RowPresent[0]) FocusNextNumberField(*this);
    } else if (core::state().PreferredNumbersMode) {
        // RedrawMode is derived from ControlsUpdating, so this has to happen before the flag is
        // cleared at the end.
        c.RedrawMode = !c.ControlsUpdating;
        // Preferred numbers are not limited to one tip, so the count is set to the whole number
        // range instead of the numbers per tip before the grid is marked.
        EnteredCount[size_t(drawNo_)] = c.HighestNumber;
        MarkRowOnGrid(*this, true);
    } else if (core::state().DrawEvaluationMode || c.OwnSystemMode) {
        c.RedrawMode = !c.ControlsUpdating;
        bool stay = false;
        ShowRow(*this, stay);
    } else {
        ShowRowInFields(*this);
    }
    // Cleared only after all fields are filled: fieldChanged and preferredToggled do not act on
    // changes while ControlsUpdating is set, and so take none of the grid's own output for input.
    c.ControlsUpdating = false;
    c.RedrawMode = false;
    notify();
}

// Confirms the grid. The field being edited is left first, so that a number just typed is checked
// before anything is stored. The result is true only when the grid is hidden; with false it stays
// open for correction.
bool NumberGridController::okClicked() {
    okDown_ = true;
    if (FocusedIndex >= 0) fieldLostFocus(FocusedIndex);
    if (area_ == GridArea::ExtraField || area_ == GridArea::SuperField) extraFieldLostFocus();
    okDown_ = false;
    if (core::input().EntryErrorPending) return false;
    // The bank numbers of a generation: it runs with them and the grid stays open.
    if (systems::state().BankEntryMode && !BankEntryOk(*this)) {
        notify();
        return false;
    }
    if (!OkButtonClick(*this)) {
        notify();
        return false;
    }
    okPressed_ = true;
    hidden_ = true;
    // -1 is the true value of these flags, as 0 is the false one.
    core::state().ContinueFlag = -1;
    notify();
    return true;
}

// The order decides: Esc works alike in all modes, and the tip check comes before the named
// buttons, so that in this mode DeleteButton or ListButton also reach NumberGridButtonClick.
void NumberGridController::buttonClicked(const QString& name) {
    if (name == QLatin1String("EscButton"))
        escClicked();
    else if (mode() == GridMode::TipCheck)  // the tip check's own buttons
        NumberGridButtonClick(*this, name);
    else if (name == QLatin1String("DeleteButton"))
        DeleteButtonClick(*this);
    else if (name == QLatin1String("ChangeButton"))
        ChangeButtonClick(*this);
    else if (name == QLatin1String("ListButton"))
        ListButtonClick(*this);
    else if (name == QLatin1String("SpielFormButton"))
        SpielFormButtonClick(*this);
    else
        NumberGridButtonClick(*this, name);
    notify();
}

// Steps back by one level: with the output options shown only they are handled and hidden_ is left
// alone, otherwise the whole grid is given up. Callers read hidden_ to tell the two cases apart.
void NumberGridController::escClicked() {
    escDown_ = false;
    // The output options of a listing go first; the editor stays open.
    if (shown(QStringLiteral("OptionFrame"))) {
        EscButtonClick(*this);
        notify();
        return;
    }
    systems::state().BankEntryMode = false;
    okPressed_ = false;
    EscButtonClick(*this);
    hidden_ = true;
    notify();
}

// What the person can change in the window: the row, the pool, the games and the fields' texts.
QByteArray NumberGridController::editState() const {
    const auto& c = core::state();
    QByteArray state;
    const auto add = [&state](int v) { state.append(reinterpret_cast<const char*>(&v), sizeof v); };
    for (const int16_t v : c.CurrentRow) add(v);
    for (const int16_t v : c.NumberPool) add(v);
    for (const auto& game : games_) {
        // The -1 marks where each game begins. Without it the games {1, 2} and {} would give the
        // same bytes as {1} and {2}.
        add(-1);
        for (const int16_t v : game) add(v);
    }
    // The zero byte ends each text, so that "1" and "12" in neighbouring fields differ from "11"
    // and "2".
    const auto text = [&state](const core::EntryField& f) { state += f.Text.toUtf8() + '\0'; };
    for (const auto& f : fields_) text(f);
    for (const auto& f : extraFields_) text(f);
    for (const auto& f : superFields_) text(f);
    text(stakeField_);
    text(weeksField_);
    return state;
}

// Sets the state that closeBoxClicked compares with. It has to be called once the grid is
// completely filled, or the filling itself would count as a change.
void NumberGridController::markShownState() {
    shownState_ = editState();
}

// Closes at once when nothing was changed, and asks otherwise. Yes goes through okClicked, so a
// refused entry keeps the window open; No gives the changes up through escClicked.
GridMove NumberGridController::closeBoxClicked() {
    auto& c = core::state();
    if (hidden_) return GridMove::None;
    // The close box closes the editor, not only the output options.
    if (shown(QStringLiteral("OptionFrame"))) {
        // Has to be hidden before escClicked runs, which would otherwise handle only the options
        // and leave the grid open.
        setVisible(QStringLiteral("OptionFrame"), false);
        c.ListRequest = false;
    }
    // The tip check stores nothing: its window just closes.
    if (mode_ == GridMode::TipCheck || editState() == shownState_) {
        escClicked();
        return GridMove::Esc;
    }
    c.MessageLines[1] = QStringLiteral("Änderungen speichern?");
    core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 1, -1);
    // A message left without an answer cancels the closing: both flags go back to normal running
    // and the grid stays as it was.
    if (c.ContinueFlag == 0) {
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        return GridMove::None;
    }
    if (c.AnswerFlag == -1) return okClicked() ? GridMove::Ok : GridMove::None;
    escClicked();
    return GridMove::Esc;
}

// Hides the grid without the checks of OK or the handling of Esc; neither okPressed_ nor
// ContinueFlag changes.
void NumberGridController::hide() {
    hidden_ = true;
    notify();
}

// Sets only the box and its stored state. Unlike preferredToggled it does not call
// VorzugzahlClick, so NumberPool stays as it is.
void NumberGridController::setPreferred(int n, bool on) {
    if (n < 1 || n > 50) return;
    PreferredChecked[size_t(n)] = on;
    table_.setChecked(indexed(QStringLiteral("Vorzugzahl"), n - 1), on);
}

// Finds the field by focusControl_, which therefore still has to name the field being left. Other
// names are ignored.
void NumberGridController::extraFieldLostFocus() {
    const QString name = focusControl_;
    const int i = name.section(QLatin1Char('('), 1).chopped(1).toInt();
    if (name.startsWith(QLatin1String("Spiel77Feld(")))
        Spiel77FeldLostFocus(*this, i);
    else if (name.startsWith(QLatin1String("SuperFeld(")))
        SuperFeldLostFocus(*this, i);
}

// Picks the status line text for the control under the mouse. The index is read only in the
// branches that need it, such as 17 from "Vzahl(17)"; a control not listed here leaves the status
// line as it is.
void NumberGridController::mouseMoved(const QString& control) {
    const auto index = [&control] {
        return int16_t(control.section(QLatin1Char('('), 1).chopped(1).toInt());
    };
    if (control.isEmpty() || control.startsWith(QLatin1String("VorzugFrameNumeric")) ||
        control == QLatin1String("CalcFrame"))
        shell::ShowDefaultStatus();
    else if (control.startsWith(QLatin1String("Vzahl(")))
        shell::ExplainNumberSelect(index());
    else if (control.startsWith(QLatin1String("Vorzugzahl(")) ||
             control == QLatin1String("VorzugFrameGraphic"))
        shell::ExplainNumberSelect(0);
    else if (control.startsWith(QLatin1String("ZahlFeld(")) ||
             control.startsWith(QLatin1String("ZahlPanel(")) ||
             control.startsWith(QLatin1String("ZahlText(")))
        shell::ExplainPreferredNumberCheck(mode_ == GridMode::PreferredNumbers);
    else if (control.startsWith(QLatin1String("Digit(")))
        shell::ExplainDigitKey(index());
    else if (control == QLatin1String("OkButton"))
        shell::ExplainOkButton();
    else if (control == QLatin1String("EscButton"))
        shell::ExplainEscButton();
    else if (control == QLatin1String("DeleteButton"))
        shell::ExplainDeleteButton();
    else if (control == QLatin1String("ListButton"))
        shell::ExplainListButton();
    else if (control == QLatin1String("GenerateButton"))
        shell::ExplainGenerateButton();
    else if (control == QLatin1String("DoubleButton"))
        shell::ExplainHistoricAnalysis();
    else if (control == QLatin1String("ChangeButton"))
        shell::ExplainModeButton(false);
    else if (control == QLatin1String("SpielFormButton"))
        shell::ExplainSchemaChange();
    else if (control == QLatin1String("SpielFrame"))
        shell::ExplainGameNumber();
    else if (control == QLatin1String("Spiel77Frame"))
        shell::ExplainExtraLotteryToggle();
    else if (control == QLatin1String("RangeFrame"))
        shell::ExplainSortOption();
    else if (control == QLatin1String("StandardIgnoreOption"))
        shell::ExplainStandardGameInclude();
    else if (control == QLatin1String("DurationFeld"))
        shell::ExplainRunTimeEntry();
}

// Reads one draw's numbers from PositionNumbers, which counts from 1. With two draws and 12
// positions, drawNo 1 gives positions 7 to 12. Empty positions come back as 0, so the result has a
// fixed length.
std::vector<int16_t> NumberGridController::rowNumbers(int drawNo) const {
    const auto& c = core::state();
    const int per = flags_.TwoDrawEntry ? positions_ / 2 : std::min<int>(c.NumbersPerTip, positions_);
    std::vector<int16_t> row;
    for (int k = 0; k < per; ++k) row.push_back(PositionNumbers[size_t(drawNo * per + k + 1)]);
    return row;
}

// Shows a standard game, counted from 1, and makes fields, crosses and counters match it. The row
// shown before is overwritten without being stored; keepShownGame does that and has to run first
// if the row is to be kept.
void NumberGridController::showGame(int32_t game) {
    auto& c = core::state();
    const int per = std::min<int>(c.NumbersPerTip, positions_);
    game = std::clamp<int32_t>(game, 1, std::max<int32_t>(GameCountLimit, 1));
    // The list grows before the reference to the row is taken, because resize may move the rows in
    // memory.
    if (games_.size() < size_t(game)) games_.resize(size_t(game));
    const auto& row = games_[size_t(game - 1)];
    const bool updating = c.ControlsUpdating;
    c.ControlsUpdating = true;
    // The crosses follow the row shown.
    for (int k = 1; k <= per; ++k) {
        // Runs before the fields are filled, as CurrentRow still holds the old row here. A number
        // that is in the new row too keeps its cross.
        const int16_t old = c.CurrentRow[size_t(k)];
        if (old >= 1 && old <= 49 && std::find(row.begin(), row.end(), old) == row.end()) {
            c.NumberPool[size_t(old)] = 0;
            DrawNumberMark(*this, old, false, k);
        }
    }
    for (int k = 0; k < per; ++k) {
        const int16_t v = k < int(row.size()) ? row[size_t(k)] : int16_t(0);
        PositionNumbers[size_t(k + 1)] = v;
        c.CurrentRow[size_t(k + 1)] = v;
        fields_[size_t(k)].Text = v > 0 ? QString::number(v) : QString();
        if (v >= 1 && v <= 49) {
            c.NumberPool[size_t(v)] = v;
            DrawNumberMark(*this, v, true, k + 1);
        }
    }
    // The value from before is put back instead of false, so a caller that is itself updating
    // controls keeps its protection.
    c.ControlsUpdating = updating;
    ShownGame = game;
    systems::state().CurrentGame = int16_t(game);
    gameField_.Text = QString::number(game);
    // Empty positions hold 0 and are not counted: the row {3, 17} gives 2, which with 6 numbers
    // per tip is not a complete row.
    EnteredCount[0] = int16_t(std::count_if(row.begin(), row.end(), [](int16_t v) { return v > 0; }));
    RowPresent[0] = EnteredCount[0] >= per;
    notify();
}

// Copies the fields' row back into games_. A row of zeros is stored as an empty one, so an
// untouched game has no numbers; a partly filled row keeps its zeros and with them the positions.
void NumberGridController::keepShownGame() {
    if (ShownGame < 1) return;
    if (games_.size() < size_t(ShownGame)) games_.resize(size_t(ShownGame));
    std::vector<int16_t> row = rowNumbers(0);
    if (std::all_of(row.begin(), row.end(), [](int16_t v) { return v == 0; })) row.clear();
    games_[size_t(ShownGame - 1)] = row;
}

// The whole text is selected, so that the next digit from the keypad replaces the old number
// instead of being added to it.
void ShowFocusColours(core::EntryField& f) {
    f.BackColor = core::state().FocusBackColor;
    f.ForeColor = core::state().FocusForeColor;
    f.SelStart = 0;
    f.SelLength = int(f.Text.size());
    f.HasFocus = true;
}

void ShowNormalColours(core::EntryField& f) {
    core::RestoreFieldColors(f);
    f.SelLength = 0;
    f.HasFocus = false;
}

}  // namespace numaris::generation
