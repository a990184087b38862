/*
 * Fills, guides and stores the entry of a Glücksspirale draw. load() builds the rows from
 * CurrentDrawWeek along with their tab order, the focus and change handlers check digit counts and
 * move focusRow, and ok() writes the texts back, while esc() clears ContinueFlag and closes.
 * load() has to run first, and its row order is binding: the nine Spirale fields come first
 * because ok() reads them by position, whereas it finds the others by frame or name. The focus
 * state lives in the shared core::input().
 */
#include "draws/spiral_form.h"

#include <algorithm>
#include <cmath>

#include "core/messagebox.h"
#include "core/same_day_game.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/akt_data.h"
#include "draws/compare_options.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"
#include "generation/blank_slips.h"
#include "generation/entry_locks.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "platform/platform.h"
#include "runtime/vb.h"
#include "shell/state.h"

namespace numaris::draws {

namespace {

// The last `digits` digits of a whole number, padded with zeros; "" for what is no number.
QString paddedDigits(double value, int digits) {
    // The upper limit keeps the cast to qint64 in range; NaN, infinity and negative values give an
    // empty text.
    if (!std::isfinite(value) || value < 0 || value > 1e15) return QString();
    const QString text = QString::number(static_cast<qint64>(std::floor(value)));
    // With digits = 4, 42 becomes "0042" and 123456 becomes "3456".
    return text.size() >= digits ? text.right(digits)
                                 : QString(digits - text.size(), QLatin1Char('0')) + text;
}

}  // namespace

// Appends one row, so the order of the calls fixes each row's index in rows. Without available the
// field starts empty, whatever the value.
void SpiralForm::addRow(int frame, int16_t index, const QString& name, const QString& caption, int16_t digits,
                        double value, bool available, bool jokerValue) {
    const core::State& c = core::state();
    const DrawWeekRecord& w = serviceState().CurrentDrawWeek;
    EntryRow r;
    r.frame = frame;
    r.index = index;
    r.digits = digits;
    r.field.Name = name;
    r.label.Caption = caption;
    r.field.ForeColor = c.InputTextColor;
    if (available) {
        const bool noDraw = w.DrawMarker != kDrawMarker;
        // Zero can be a drawn number, so the draw marker decides: with it a 0 in a four-digit row
        // shows as "0000", without it the field stays empty. The Jokerzahl needs the marker and a
        // whole value; a negative one passes this test, but paddedDigits() then returns an empty
        // text.
        const bool empty =
            jokerValue ? noDraw || !std::isfinite(value) || value != std::floor(value) : noDraw && value == 0;
        if (!empty) r.field.Text = paddedDigits(value, digits);
    }
    r.lastText = r.field.Text;
    rows.push_back(r);
}

void SpiralForm::load() {
    core::State& c = core::state();
    ServiceState& d = serviceState();
    const DrawWeekRecord& w = d.CurrentDrawWeek;
    dialogName = QString::fromLatin1(kDialogName);
    c.ControlsUpdating = true;
    d.PayoutClassCount = 9;
    generation::SetEntryLocks(0);
    // Runs before the rows are built, since they are filled from the week record and DrawPresent
    // as these stand after the call.
    if (!core::state().DrawPresent && (c.PlayExtraLottery1 || c.PlayExtraLottery2)) {
        d.TicketLotteryNumber = d.DrawnLotteryNumber = 0;
        core::TakeExtraNumbersFromSameDayGame();
    }
    frames.assign(3, EntryFrame{});
    frames[ClassFrame] = {QStringLiteral("SprZahlenFrame"), QStringLiteral("Gewinn-Zahlen Glücksspirale"), 0,
                          true};
    frames[LotteryFrame] = {QStringLiteral("LotterieFrame"), c.ExtraLotteryName, 0, false};
    frames[JokerFrame] = {QStringLiteral("JokerFrame"), QStringLiteral("Jokerzahl"), 0, false};
    rows.clear();
    tabOrder.clear();
    // Class i + 1 has i + 1 digits, capped at 7: row 0 takes one digit, row 6 seven, and the
    // premium rows 7 and 8 seven each. Their captions restart at 1, as number 8 gives "1.
    // Prämienzahl".
    for (int16_t i = 0; i < 9; ++i) {
        const int number = i + 1;
        const QString cap = number < 8 ? QStringLiteral("&%1. Zahl").arg(number)
                                       : QStringLiteral("&%1. Prämienzahl").arg(number - 7);
        addRow(ClassFrame, i, QStringLiteral("SprZahlenFeld(%1)").arg(i), cap,
               static_cast<int16_t>(std::min(i + 1, 7)), w.SpiralNumbers[i], core::state().DrawPresent,
               false);
    }
    LotteryFrameShown = c.PlayExtraLottery1 || c.PlayExtraLottery2;
    frames[LotteryFrame].visible = LotteryFrameShown;
    // -1 marks a row that is not shown; the tab order below leaves it out.
    int spiel77Row = -1, super6Row = -1;
    if (LotteryFrameShown) {
        if (c.PlayExtraLottery1) {
            spiel77Row = static_cast<int>(rows.size());
            addRow(LotteryFrame, 0, QStringLiteral("LotterieFeld(0)"), QStringLiteral("SPIEL &77"),
                   c.Spiel77DigitCount, w.Spiel77Number, core::state().DrawPresent, false);
        }
        // The row keeps the name LotterieFeld(1) even when it takes the first place, because ok()
        // tells the two lotteries apart by name and not by index.
        if (c.PlayExtraLottery2 && c.DrawWeekFrom1985) {
            super6Row = static_cast<int>(rows.size());
            // Without Spiel 77 the SUPER 6 row takes the first row's place.
            addRow(LotteryFrame, c.PlayExtraLottery1 ? 1 : 0, QStringLiteral("LotterieFeld(1)"),
                   QStringLiteral("SUPER &6"), static_cast<int16_t>(c.Spiel77DigitCount - 1), w.Super6Number,
                   core::state().DrawPresent, false);
        }
    }
    JokerShown = c.DrawWeekFrom1985;
    frames[JokerFrame].visible = JokerShown;
    int jokerRow = -1;
    if (JokerShown) {
        jokerRow = static_cast<int>(rows.size());
        addRow(JokerFrame, 0, QStringLiteral("JokerFeld"), QStringLiteral("&Jokerzahl"), 1, w.SuperzahlA,
               core::state().DrawPresent, true);
    }
    // Tab order differs from row order. With all rows shown, rows 9 and 10 are the lotteries and
    // 11 the Jokerzahl, which gives 0 to 6, 11, 7, 8, 9, 10.
    for (int i = 0; i < 7; ++i) tabOrder.push_back(i);
    if (jokerRow >= 0) tabOrder.push_back(jokerRow);
    tabOrder.push_back(7);
    tabOrder.push_back(8);
    if (spiel77Row >= 0) tabOrder.push_back(spiel77Row);
    if (super6Row >= 0) tabOrder.push_back(super6Row);

    buttons = {{QStringLiteral("OkButton"), QStringLiteral("&Ok"), true},
               {QStringLiteral("EscButton"), QStringLiteral("&Abbrechen"), true}};
    caption = core::state().CommandTitle;
    if (core::state().DrawEvaluationMode)
        caption += QStringLiteral(" (") + QStringLiteral("Woche ") + c.CurrentWeekText + QLatin1Char(')');
    core::Rect esc{7680, 1020, 1500, 750};
    keypad.frame = core::Rect{7740, 300, 1230, 1950};
    int32_t height = 0;
    core::BuildKeypad(keypad, esc, core::KeypadAnchor{}, 0, height);
    keypad.keys[10].visible = keypad.keys[11].visible = false;

    core::state().LotteryDrawChanged = false;
    d.DrawChanged = false;
    // Matches none of the frame numbers 1 to 3 used in gotFocus(), so the first focus always sets
    // the caption colours.
    CurrentFrame = 0;
    core::input().KeypadFormOpen = true;
    focusRow = 0;
    // Points into rows, so it is taken only after the last addRow(); growing the list could move
    // the rows.
    core::input().FocusedField = &rows[0].field;
    c.ControlsUpdating = false;
}

void SpiralForm::gotFocus(int index) {
    if (index < 0 || size_t(index) >= rows.size()) return;
    const core::State& c = core::state();
    core::InputState& in = core::input();
    EntryRow& r = rows[size_t(index)];
    // A pending entry error also stops the focus action, but its flag stays set here; lostFocus()
    // clears it.
    if (in.SkipFocusAction || in.EntryErrorPending) {
        in.SkipFocusAction = false;
        return;
    }
    // CurrentFrame counts in its own order, 1 classes, 2 Jokerzahl, 3 lotteries, and not by the
    // Frame enum.
    const int16_t frame = static_cast<int16_t>(r.frame == ClassFrame ? 1 : r.frame == JokerFrame ? 2 : 3);
    if (frame != CurrentFrame) {
        for (int i = 0; i < 3; ++i) {
            const int16_t n = static_cast<int16_t>(i == ClassFrame ? 1 : i == JokerFrame ? 2 : 3);
            frames[size_t(i)].captionColor = n == frame ? c.FocusBackColor : c.FocusForeColor;
        }
        core::RestoreNumLock();
        CurrentFrame = frame;
        in.FrameFieldCount = frame == 1 ? 9 : frame == 2 ? 1 : 2;
    }
    in.FocusedField = &r.field;
    // A field that is already highlighted is left alone, so its cursor and selection survive a
    // repeated focus event.
    if (r.field.BackColor != c.FocusBackColor) {
        core::HighlightField(r.field);
        core::HighlightField(r.panel);
        r.field.SelStart = 0;
        r.field.SelLength = static_cast<int>(r.field.Text.size());
    }
    in.FieldMaxDigits = r.digits;
    focusRow = index;
}

// An empty field passes, as a number may be left out; only a partial one is refused. "12" in the
// four-digit row brings the message, after which ContinueFlag 0 cancels the whole dialog and any
// other value sends the focus back to this row.
bool SpiralForm::CheckEnough(int index) {
    EntryRow& r = rows[size_t(index)];
    const qsizetype n = r.field.Text.trimmed().size();
    if (n == 0 || n >= r.digits) return true;
    core::State& c = core::state();
    generation::SetEntryLocks(-1);
    c.MessageLines[1] =
        QStringLiteral("Sie müssen") + rt::Str(double(r.digits)) + QStringLiteral(" Ziffer(n) eingeben!");
    core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
    generation::SetEntryLocks(0);
    if (c.ContinueFlag == 0) {
        esc();
        return false;
    }
    // Makes the next gotFocus() return early, so the focus coming back to this row does not start
    // a new focus action.
    core::input().EntryErrorPending = true;
    focusRow = index;
    return false;
}

void SpiralForm::lostFocus(int index) {
    if (index < 0 || size_t(index) >= rows.size()) return;
    core::InputState& in = core::input();
    EntryRow& r = rows[size_t(index)];
    // The flag is used up here and skips the check for one focus loss only.
    if (in.SkipLostFocusCheck) {
        in.SkipLostFocusCheck = false;
        return;
    }
    if (in.FocusByMouse || in.EntryErrorPending) {
        in.EntryErrorPending = false;
        return;
    }
    // After a failed check the field keeps its highlight colours.
    if (!CheckEnough(index)) return;
    core::RestoreFieldColors(r.field);
    core::RestoreFieldColors(r.panel);
}

void SpiralForm::changed(int index) {
    if (index < 0 || size_t(index) >= rows.size()) return;
    bool cancelled = false;
    const bool full = DigitFieldChanged(rows[size_t(index)], cancelled);
    if (cancelled) {
        esc();
        return;
    }
    // A full field moves the focus on by itself.
    if (full) {
        // The next row is looked up in tabOrder, not taken as index + 1: filling row 6 leads to
        // the Jokerzahl when it is shown, else to row 7. On the last row the focus stays.
        const auto at = std::find(tabOrder.begin(), tabOrder.end(), index);
        if (at != tabOrder.end() && at + 1 != tabOrder.end()) focusRow = *(at + 1);
    }
}

void SpiralForm::ok() {
    core::State& c = core::state();
    ServiceState& d = serviceState();
    DrawWeekRecord& w = d.CurrentDrawWeek;
    // Set even if every field is empty; from then on addRow() shows a stored 0 as a number.
    w.DrawMarker = kDrawMarker;
    for (int i = 0; i < 9; ++i) {
        // An empty text converts to 0, so a cleared field is stored as 0 and counts as a change if
        // the record held another number.
        const int32_t v = rows[size_t(i)].field.Text.trimmed().toInt();
        if (v != w.SpiralNumbers[i]) {
            w.SpiralNumbers[i] = v;
            d.DrawChanged = true;
        }
    }
    // Kept in a variable so that the two AppendAktData() calls happen together or not at all.
    const bool report = c.DeveloperMode && core::state().WeekInHistoryRange && !d.ChangeDrawConfirmed;
    if (report) AppendAktData(2);
    // Cleared first, so a lottery without a row is stored as 0.
    w.Spiel77Number = w.Super6Number = 0;
    if (LotteryFrameShown) {
        for (const EntryRow& r : rows) {
            // The frame test is needed before the name test, because SprZahlenFeld(0) also ends in
            // "(0)".
            if (r.frame != LotteryFrame) continue;
            // A float holds whole numbers exactly up to 16777216, so any seven-digit entry is kept
            // unrounded.
            const float v = r.field.Text.trimmed().toFloat();
            if (r.field.Name.endsWith(QLatin1String("(0)")))
                w.Spiel77Number = v;
            else
                w.Super6Number = v;
            core::state().LotteryDrawChanged = true;
            d.LotteryDrawPresent = true;
        }
    }
    const int joker = rowOf(QStringLiteral("JokerFeld"));
    const QString jokerText = joker >= 0 ? rows[size_t(joker)].field.Text.trimmed() : QString();
    // Here -1 stands for no Jokerzahl, as 0 is a valid digit; the week record gets 0 in both
    // cases.
    d.DrawnSuperzahl[1] = jokerText.isEmpty() ? int16_t(-1) : static_cast<int16_t>(jokerText.toInt());
    w.SuperzahlA = jokerText.isEmpty() ? 0.0f : jokerText.toFloat();
    if (report) AppendAktData(3);
    // closed also tells ShowSpiralForm() that the outcome is settled, so ok() does not run twice.
    accepted = closed = true;
    core::input().KeypadFormOpen = false;
}

void SpiralForm::esc() {
    core::state().ContinueFlag = 0;
    closed = true;
    core::input().KeypadFormOpen = false;
}

void SpiralForm::click(const QString& name) {
    if (name == QLatin1String("OkButton"))
        ok();
    else if (name == QLatin1String("EscButton"))
        esc();
}

EntryKey SpiralForm::keyDown(int index, int16_t keyCode, int16_t shift) {
    namespace k = core::keys;
    // Common keys are taken first; the cases below see only what that call leaves.
    if (takeCommonKey(index, keyCode, shift, QStringLiteral("Glücksspirale"))) return EntryKey::Consumed;
    switch (keyCode) {
        case k::Esc:
            esc();
            return EntryKey::Closed;
        case k::Enter:
        case k::Down:
        case k::Tab:
            // Shift reverses Tab alone; Enter and Down go forward with or without it.
            return (keyCode == k::Tab && (shift & 1)) ? EntryKey::Previous : EntryKey::Next;
        case k::Up:
            return EntryKey::Previous;
        case k::Slash:
            core::BeepIfEnabled();
            return EntryKey::Consumed;
        default:
            break;
    }
    return editOrDigitKey(keyCode);
}

void ShowSpiralForm() {
    SpiralForm form;
    form.load();
    const platform::Reply reply = askEntryDialog(form, SpiralForm::kDialogName);
    // A button or key may already have run ok() or esc(); the reply decides only if neither did.
    if (form.closed) return;
    if (reply.accepted)
        form.ok();
    else
        form.esc();
}

}  // namespace numaris::draws
