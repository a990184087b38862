/*
 * Runs the payout dialog on CurrentDrawWeek. load builds one row per class from the payout tables,
 * and the focus, change and jackpot handlers carry each amount between field text and record in
 * tenths, a jackpot being stored as a negative amount. Leaving a field already writes its amount
 * into the record; ok then sets the markers, the stakes and the week flags through storeQuota and
 * checkQuota. The way out shows in shared state: esc clears ContinueFlag, and skip sets
 * PayoutEntrySkipped.
 */
#include "draws/quoten_form.h"

#include <cmath>
#include <cstdlib>

#include "core/calendar.h"
#include "core/entry_field.h"
#include "core/messagebox.h"
#include "core/same_day_game.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/akt_data.h"
#include "draws/compare_options.h"
#include "draws/history_files.h"
#include "draws/lottery_payouts.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"
#include "generation/historical_test.h"
#include "platform/platform.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/control_texts.h"
#include "shell/state.h"

namespace numaris::draws {

namespace {

// The sign only marks a jackpot and is never shown, so -10000 tenths appear as 1,000.00.
QString amountText(int64_t tenths) {
    return rt::Format(rt::Currency::fromScaled(std::llabs(tenths), 10), QStringLiteral("#,##0.00")).trimmed();
}

QString amountText(rt::Currency amount) {
    return rt::Format(rt::Currency{std::llabs(amount.raw)}, QStringLiteral("#,##0.00")).trimmed();
}

}  // namespace

// Turns field text into tenths, rounding a half to the even tenth; text with anything but digits
// around the separator gives 0. With a comma as decimal separator, "12,34" gives 123, "12,35" lies
// half way and gives 124, and "12,25" gives 122.
int64_t AmountTenths(const QString& text) {
    const core::State& c = core::state();
    QString t = text.trimmed();
    t.remove(c.ThousandsSeparator);
    const qsizetype sep = t.indexOf(c.DecimalSeparator);
    const QString whole = sep < 0 ? t : t.left(sep);
    QString fraction = sep < 0 ? QString() : t.mid(sep + 1);
    // Twelve digits keep the multiplications below far inside 64 bits; longer input counts as 0.
    if (whole.size() > 12) return 0;
    int64_t units = 0;
    for (const QChar ch : whole) {
        if (!ch.isDigit()) return 0;
        units = units * 10 + ch.digitValue();
    }
    // Hundredths of tenths: two decimals beyond the tenth decide the rounding.
    fraction = (fraction + QStringLiteral("000")).left(3);
    int64_t rest = 0;
    for (const QChar ch : fraction) {
        if (!ch.isDigit()) return 0;
        rest = rest * 10 + ch.digitValue();
    }
    int64_t tenths = units * 10 + rest / 100;
    // The fraction has exactly three digits, so the last two say how far the amount lies above the
    // tenth. Digits after the third decimal have been cut and do not take part in the rounding.
    const int64_t below = rest % 100;
    if (below > 50 || (below == 50 && (tenths % 2) != 0)) ++tenths;
    return tenths;
}

void QuotenForm::load() {
    core::State& c = core::state();
    ServiceState& d = serviceState();
    core::InputState& in = core::input();
    DrawWeekRecord& w = d.CurrentDrawWeek;
    dialogName = QString::fromLatin1(kDialogName);
    TwoPayoutSets = c.DoubleDrawGame && !core::state().NewRulesEra;
    in.FieldFormat = QStringLiteral("#,##0.00");
    in.PriceDecimals = 2;
    // The largest amount the record can hold, 2147483647 tenths or 214,748,364.70, takes exactly
    // 14 characters.
    in.FieldMaxLength = 14;
    // The payout records keep tenths in 32 bits.
    in.FieldMaxAmount = rt::Currency{int64_t{2147483647} * 1000};
    // While this is set, jackpotClicked does not store anything, so filling in the rows cannot
    // change the record.
    c.ControlsUpdating = true;
    generation::SetWinClassCount();

    frames.assign(3, EntryFrame{});
    frames[FrameA].name = QStringLiteral("QuotenAFrame");
    frames[FrameB].name = QStringLiteral("QuotenBFrame");
    frames[Frame77].name = QStringLiteral("Quoten77Frame");
    const QString head = QStringLiteral("Gewinnquoten");
    if (TwoPayoutSets) {
        frames[FrameA].caption = head + QLatin1Char(' ') + core::GetDrawWord() + QStringLiteral(" A");
        frames[FrameB].caption = head + QLatin1Char(' ') + core::GetDrawWord() + QStringLiteral(" B");
        frames[FrameA].captionColor = frames[FrameB].captionColor = c.FocusForeColor;
    } else {
        frames[FrameA].caption = head;
    }
    // One wording for one or two payout sets.
    frames[Frame77].caption = head + QLatin1Char(' ') + c.ExtraLottery1Name;
    frames[FrameB].visible = TwoPayoutSets;

    rows.clear();
    if (c.GluecksspiraleGame) {
        // The Glücksspirale table was filled by EnterWeekQuotas; LoadClassPayouts is passed over
        // because it would load ClassPayouts again from draw A alone.
        PresentA = true;
    } else {
        LoadClassPayouts(1, PresentA);
    }
    ActiveFrame = 1;
    // These rows must be built before set B is loaded, because LoadClassPayouts uses the same
    // ClassPayouts table for both draws.
    addRows(FrameA, d.PayoutClassCount, PresentA);
    in.FrameFieldCount = d.PayoutClassCount;
    if (TwoPayoutSets) {
        LoadClassPayouts(2, PresentB);
        ActiveFrame = 2;
        addRows(FrameB, d.PayoutClassCount, PresentB);
    } else {
        // Even without a visible frame B the marker is noted, since ok settles both sets of a
        // two-draw game.
        PresentB = w.PayoutsBMarker == kDrawMarker;
    }

    // Skipping is offered only outside the edit command and while payouts are missing.
    // PayoutsPresent comes from the set loaded last, so the buttons have to be built after the
    // rows.
    buttons = {{QStringLiteral("OkButton"), QStringLiteral("&Ok"), true},
               {QStringLiteral("EscButton"), QStringLiteral("&Abbrechen"), true},
               {QStringLiteral("SkipButton"), QStringLiteral("&Überspringen"),
                !core::state().QuotenEditCommand && !core::state().PayoutsPresent}};

    LotteryFrameShown = c.PlayExtraLottery1 && c.AskQuotasOption;
    frames[Frame77].visible = LotteryFrameShown;
    if (LotteryFrameShown) {
        int16_t digits = 0;
        bool valid = core::state().StoredLotteryPayoutValid;
        SetExtraQuotas(digits, valid, c.Spiel77DigitCount);
        // A class 1 payout of 0 counts as not entered, even if it is flagged valid.
        core::state().LotteryPayoutsPresent = valid && d.LotteryPayouts[1].raw != 0;
        if (!core::state().LotteryPayoutsPresent) core::TakeExtraNumbersFromSameDayGame();
        ActiveFrame = 3;
        EntryRow r;
        r.frame = Frame77;
        r.index = 0;
        r.label.Name = QStringLiteral("Quoten77Label");
        r.label.Caption = QStringLiteral("Klasse &1");
        r.panel.Name = QStringLiteral("Quoten77Panel");
        r.field.Name = QStringLiteral("Quoten77Feld");
        r.jackpot.Name = QStringLiteral("Jackpot77Option");
        r.jackpot.Caption = QStringLiteral("&Jackpot");
        r.hasJackpot = true;
        // The row is filled from the payout table itself; ClassPayouts keeps the Lotto classes.
        const rt::Currency v = core::state().LotteryPayoutsPresent ? d.LotteryPayouts[1] : rt::Currency{};
        r.field.Text = amountText(v);
        r.jackpotChecked = v.raw < 0;
        r.field.ForeColor = r.jackpotChecked ? c.FocusForeColor : c.InputTextColor;
        r.lastText = r.field.Text;
        rows.push_back(r);
    }
    ActiveFrame = 0;

    caption = core::state().CommandTitle;
    if (core::state().DrawEvaluationMode)
        caption += QStringLiteral(" (") + QStringLiteral("Woche ") + c.CurrentWeekText + QLatin1Char(')');
    core::Rect esc{7680, 1020, 1500, 750};
    keypad.frame = core::Rect{7740, 2340, 1230, 1950};
    int32_t height = 0;
    core::BuildKeypad(keypad, esc, core::KeypadAnchor{}, 0, height);
    keypad.keys[11].visible = false;

    CurrentClass = 1;
    core::state().TwoDrawEntry = TwoPayoutSets && core::state().DrawEvaluationMode;
    // Cleared here so that ok sees only what was changed in this dialog.
    d.LotteryPayoutChanged = false;
    d.PayoutsChanged = false;
    in.KeypadFormOpen = true;
    in.ClipboardText.clear();
    // In a Glücksspirale week only the extra-lottery payout can be entered, so the focus starts
    // there. The pointer into rows may be taken only now: an earlier one would be lost when the
    // vector grows.
    focusRow = c.GluecksspiraleGame ? rowOf(QStringLiteral("Quoten77Feld")) : 0;
    if (focusRow >= 0) in.FocusedField = &rows[size_t(focusRow)].field;
    c.ControlsUpdating = false;
}

void QuotenForm::addRows(int frame, int count, bool available) {
    const core::State& c = core::state();
    const ServiceState& d = serviceState();
    const QString letter = frame == FrameA ? QStringLiteral("A") : QStringLiteral("B");
    for (int i = 0; i < count; ++i) {
        const int cls = i + 1;
        EntryRow r;
        r.frame = frame;
        r.index = static_cast<int16_t>(i);
        const QString at = QStringLiteral("(%1)").arg(i);
        r.label.Name = QStringLiteral("Quoten") + letter + QStringLiteral("Label") + at;
        r.panel.Name = QStringLiteral("Quoten") + letter + QStringLiteral("Panel") + at;
        r.field.Name = QStringLiteral("Quoten") + letter + QStringLiteral("Feld") + at;
        // Class 8 is labelled as premium class 1 and class 9 as premium class 2.
        r.label.Caption = cls > 7 ? QStringLiteral("Prämien-Klasse &") + QString::number(cls - 7)
                                  : QStringLiteral("Klasse &") + QString::number(cls);
        rt::Currency v{};
        if (available) {
            v = d.ClassPayouts[size_t(std::min(cls, 9))];
        } else if (c.SwitzerlandActive) {
            if (c.NumberRange == QLatin1String("45")) {
                if (cls == d.PayoutClassCount - 1) v = rt::Currency::fromInt(50);
                if (cls == d.PayoutClassCount) v = rt::Currency::fromInt(6);
            } else if (!core::state().NewRulesEra && cls == d.PayoutClassCount) {
                v = rt::Currency::fromInt(3);
            }
        }
        r.field.Text = amountText(v);
        // Only classes 1 and 2 can be marked as a jackpot.
        r.hasJackpot = i < 2 && !c.GluecksspiraleGame;
        r.jackpot.Name = QStringLiteral("Jackpot") + letter + QStringLiteral("Option") + at;
        r.jackpot.Caption = QStringLiteral("&Jackpot");
        r.jackpotChecked = r.hasJackpot && v.raw < 0;
        r.field.ForeColor = r.jackpotChecked ? c.FocusForeColor : c.InputTextColor;
        r.lastText = r.field.Text;
        rows.push_back(r);
    }
}

// Frames count from 1 here, while the frames list counts from 0. A number outside 1 to 3 takes the
// highlight off all captions.
void QuotenForm::setFrameFocus(int16_t frame) {
    const core::State& c = core::state();
    if (!c.GluecksspiraleGame || frame == 3) {
        for (int i = 0; i < 3; ++i)
            frames[size_t(i)].captionColor =
                frame < 1 || frame > 3 ? 0 : (i + 1 == frame ? c.FocusBackColor : c.FocusForeColor);
    }
    ActiveFrame = frame;
}

// Finds the record field behind a row. In frame A classes 1 to 7 lie in PayoutsA, and classes 8
// and 9 continue in PayoutsB[0] and PayoutsB[1]. The pointer leads into CurrentDrawWeek, so
// writing through it changes the week at once.
int32_t* QuotenForm::storedAmount(const EntryRow& row) {
    DrawWeekRecord& w = serviceState().CurrentDrawWeek;
    const int cls = row.index + 1;
    switch (row.frame) {
        case FrameA:
            return cls <= 7 ? &w.PayoutsA[cls - 1] : &w.PayoutsB[std::min(cls - 8, 1)];
        case FrameB:
            return &w.PayoutsB[std::min(cls, 7) - 1];
        default:
            return &w.LotteryPayout;
    }
}

void QuotenForm::storeAmount(const EntryRow& row, int32_t tenths) {
    const core::State& c = core::state();
    ServiceState& d = serviceState();
    *storedAmount(row) = tenths;
    // The extra-lottery payout has its own change flag, because storeQuota and ok treat it apart
    // from the Lotto classes.
    if (row.frame == Frame77) {
        d.LotteryPayoutChanged = true;
        return;
    }
    // The newer era pays both draws of a two-draw game alike.
    if (row.frame == FrameA && c.DoubleDrawGame && core::state().NewRulesEra && row.index < 7)
        d.CurrentDrawWeek.PayoutsB[row.index] = tenths;
    d.PayoutsChanged = true;
}

void QuotenForm::gotFocus(int index) {
    if (index < 0 || size_t(index) >= rows.size()) return;
    core::State& c = core::state();
    core::InputState& in = core::input();
    EntryRow& r = rows[size_t(index)];
    // Set before the early returns, so the focused field is known even when the rest is left out
    // for a mouse click or a pending error.
    in.FocusedField = &r.field;
    if (c.ContinueFlag == 0 || in.FocusByMouse) return;
    // The fixed Glücksspirale amounts cannot be edited; the focus is sent on to the extra-lottery
    // field.
    if (c.GluecksspiraleGame && r.frame != Frame77) {
        focusRow = rowOf(QStringLiteral("Quoten77Feld"));
        return;
    }
    if (in.EntryErrorPending) return;
    const int16_t frame = static_cast<int16_t>(r.frame + 1);
    if (frame != ActiveFrame) {
        setFrameFocus(frame);
        in.FrameFieldCount = serviceState().PayoutClassCount;
    }
    core::HighlightField(r.field);
    core::HighlightField(r.panel);
    CurrentClass = static_cast<int16_t>(r.index + 1);
    focusRow = index;
    CurrentValue = *storedAmount(r);
    // With nothing stored the whole text is selected, so the first digit typed replaces the 0.00
    // or the suggested amount.
    if (CurrentValue == 0) {
        r.field.SelStart = 0;
        r.field.SelLength = static_cast<int>(r.field.Text.size());
    }
    in.FormattedNumberText = amountText(CurrentValue);
    in.PreviousFieldText = in.FormattedNumberText;
    core::RestoreNumLock();
}

// Takes the typed amount into the record unless the dialog is being cancelled, the focus moved by
// mouse or an entry error is pending. The colours are restored in each of these cases.
void QuotenForm::lostFocus(int index) {
    if (index < 0 || size_t(index) >= rows.size()) return;
    const core::State& c = core::state();
    const core::InputState& in = core::input();
    EntryRow& r = rows[size_t(index)];
    const bool acting =
        c.ContinueFlag == -1 && !in.FocusByMouse && !in.EntryErrorPending && CurrentClass != 0;
    if (acting) {
        int64_t tenths = AmountTenths(r.field.Text);
        // Capped before the conversion to 32 bits, which a larger value would not survive.
        if (tenths > 2147483647) tenths = 2147483647;
        // An amount of 0 keeps what is stored.
        if (tenths != 0) {
            // The field shows no sign, so it is added back from the option: 1000.00 with the
            // jackpot checked is stored as -10000.
            if (r.hasJackpot && r.jackpotChecked) tenths = -tenths;
            if (tenths != *storedAmount(r)) storeAmount(r, static_cast<int32_t>(tenths));
            r.lastText = r.field.Text;
        }
    }
    core::RestoreFieldColors(r.field);
    core::RestoreFieldColors(r.panel);
    // Has to follow RestoreFieldColors, which would otherwise undo the jackpot colour.
    if (r.hasJackpot && r.jackpotChecked) r.field.ForeColor = c.FocusForeColor;
}

void QuotenForm::changed(int index) {
    if (index < 0 || size_t(index) >= rows.size()) return;
    EntryRow& r = rows[size_t(index)];
    const rt::Currency value = core::ParseNumberField(r.field);
    // A currency value counts ten-thousandths, so 12.50 is 125000 raw and gives 125 tenths.
    CurrentValue = value.raw / 1000;
}

// Runs after the option has changed, so jackpotChecked is the new state. The amount stays the same
// and only its sign follows the option.
void QuotenForm::jackpotClicked(int index) {
    if (index < 0 || size_t(index) >= rows.size()) return;
    const core::State& c = core::state();
    EntryRow& r = rows[size_t(index)];
    if (!r.hasJackpot) return;
    int32_t* stored = storedAmount(r);
    // An empty class cannot be a jackpot.
    if (AmountTenths(r.field.Text) == 0 && *stored == 0) {
        r.jackpotChecked = false;
        return;
    }
    r.field.ForeColor =
        r.field.BackColor == c.FocusBackColor || r.jackpotChecked ? c.FocusForeColor : c.InputTextColor;
    if (c.ControlsUpdating) return;
    // The stored amount goes before the field text, which counts only while nothing is stored.
    // Taking the absolute value in 64 bits also copes with the lowest 32-bit number, which is then
    // capped.
    int64_t amount = *stored;
    if (amount == 0) amount = AmountTenths(r.field.Text);
    amount = std::min<int64_t>(std::llabs(amount), 2147483647);
    const int32_t signedAmount = static_cast<int32_t>(r.jackpotChecked ? -amount : amount);
    if (signedAmount != *stored) storeAmount(r, signedAmount);
}

// Decides whether one payout set counts as present and sets its marker. The set is recognised by
// the address of the marker, so callers must pass the record's own field and not a copy.
void QuotenForm::checkQuota(int16_t& marker) {
    const core::State& c = core::state();
    ServiceState& d = serviceState();
    DrawWeekRecord& w = d.CurrentDrawWeek;
    const int32_t* amounts = &marker == &w.PayoutsBMarker ? w.PayoutsB : w.PayoutsA;
    // The top classes alone do not make a payout set. With the Superzahl and 7 classes, one of
    // classes 4 to 7 must have an amount; without it the check starts at class 3.
    const int first = core::state().SuperzahlActive ? 4 : 3;
    bool present = false;
    for (int k = first; k <= std::min<int>(d.PayoutClassCount, 7); ++k)
        present = present || amounts[k - 1] != 0;
    core::state().PayoutsPresent = present;
    if (!present) w.PayoutMarker = 0;
    // The marker is rewritten only after a change. Without one, the entry counts as skipped unless
    // payouts are present or the edit command is running.
    if (d.PayoutsChanged) {
        marker = present ? kDrawMarker : 0;
        w.RowStake = static_cast<float>(c.GamePrice.toDouble());
    } else {
        core::state().PayoutEntrySkipped = !(core::state().QuotenEditCommand || core::state().PayoutsPresent);
    }
}

// Sets 1 and 2 are the Lotto payouts of draws A and B, set 3 the extra lottery. For the first two,
// checkQuota must run first, because the week flags and the AppendAktData call depend on the
// PayoutsPresent and PayoutEntrySkipped it leaves behind.
void QuotenForm::storeQuota(int16_t set) {
    const core::State& c = core::state();
    ServiceState& d = serviceState();
    DrawWeekRecord& w = d.CurrentDrawWeek;
    if (set != 3 && c.GluecksspiraleGame) return;
    if (set == 1 || set == 2) {
        checkQuota(set == 1 ? w.PayoutsAMarker : w.PayoutsBMarker);
        if (core::state().PayoutsPresent) {
            d.WeekPayoutsPresent = true;
            d.WeekPayoutsMissing = false;
        } else {
            d.WeekPayoutsMissing = true;
        }
        if (c.DeveloperMode && !core::state().PayoutEntrySkipped && core::state().WeekInHistoryRange &&
            core::state().PayoutsPresent)
            AppendAktData(1, set);
        return;
    }
    if (!d.LotteryPayoutChanged) return;
    core::state().LotteryPayoutsPresent = true;
    w.LotteryMarker = kDrawMarker;
    // The stake is kept in hundredths: a price of 2.50 becomes 250. Rounding keeps a product just
    // below a whole number from losing one.
    w.LotteryStake100 = static_cast<int16_t>(std::nearbyint(c.ExtraLottery1Price.toDouble() * 100.0));
    // SetExtraQuotas prefers this remembered value over the week record when it next fills class 1
    // for the week entered last.
    d.LotteryPayoutRemembered = true;
    d.RememberedLotteryPayout[1] = w.LotteryPayout;
    if (c.DeveloperMode && !core::state().PayoutEntrySkipped && core::state().WeekInHistoryRange)
        AppendAktData(4);
}

void QuotenForm::ok() {
    const core::State& c = core::state();
    ServiceState& d = serviceState();
    DrawWeekRecord& w = d.CurrentDrawWeek;
    if (c.GluecksspiraleGame) {
        d.WeekPayoutsPresent = true;
        d.WeekPayoutsMissing = false;
    } else {
        // Each set is marked by what it held when the dialog opened.
        if (!PresentA) {
            // Both markers are set before storeQuota, since checkQuota may withdraw them when no
            // counted class has an amount.
            w.PayoutMarker = kDrawMarker;
            w.PayoutsAMarker = kDrawMarker;
            storeQuota(1);
        }
        // This also runs in the newer era, where frame B is hidden and storeAmount has copied
        // classes 1 to 7 of set A into set B.
        if (c.DoubleDrawGame && !PresentB) {
            w.PayoutMarker = kDrawMarker;
            w.PayoutsBMarker = kDrawMarker;
            storeQuota(2);
        }
    }
    // checkQuota has set this flag for single sets; after Ok it holds for the week as a whole.
    core::state().PayoutsPresent = true;
    // If a payout was already present, lostFocus or jackpotClicked has put the new amount into the
    // record and the marker is not set again.
    if (LotteryFrameShown && !core::state().LotteryPayoutsPresent) storeQuota(3);
    if (c.PayoutHistoryAvailable && (d.PayoutsChanged || d.LotteryPayoutChanged)) UpdateQuoHeader();
    accepted = true;
    closed = true;
    core::input().KeypadFormOpen = false;
}

// EnterWeekQuotas reads the cleared ContinueFlag as a cancel and shares nothing.
void QuotenForm::esc() {
    core::state().ContinueFlag = 0;
    closed = true;
    core::input().KeypadFormOpen = false;
}

// Unlike esc this leaves ContinueFlag alone, so the evaluation can go on without payouts.
void QuotenForm::skip() {
    core::state().PayoutEntrySkipped = true;
    closed = true;
    core::input().KeypadFormOpen = false;
}

void QuotenForm::click(const QString& name) {
    if (name == QLatin1String("OkButton"))
        ok();
    else if (name == QLatin1String("EscButton"))
        esc();
    else if (name == QLatin1String("SkipButton"))
        skip();
}

// Keys pass through in a fixed order: the slash is swallowed, then the keys common to the entry
// dialogs, then those of the money field. Only what these leave over moves the focus, closes the
// dialog or is taken as a digit.
EntryKey QuotenForm::keyDown(int index, int16_t keyCode, int16_t shift) {
    namespace k = core::keys;
    const core::State& c = core::state();
    if (keyCode == k::Slash) return EntryKey::Consumed;
    if (takeCommonKey(index, keyCode, shift, QStringLiteral("Gewinnquoten"))) return EntryKey::Consumed;
    if (index >= 0 && size_t(index) < rows.size() &&
        core::MoneyFieldKey(rows[size_t(index)].field, keyCode, shift))
        return EntryKey::Consumed;
    const bool leaveMode =
        core::state().DrawEvaluationMode || core::state().QuotenEditCommand || c.GluecksspiraleGame;
    switch (keyCode) {
        case k::Esc:
            esc();
            return EntryKey::Closed;
        case k::Enter:
        case k::Down:
        case k::Home:
        case k::End:
            return EntryKey::Next;
        case k::Up:
            return EntryKey::Previous;
        case k::Tab:
            // Bit 1 of shift is the Shift key, which turns the direction round. Outside these
            // modes Tab only beeps.
            if (leaveMode) return (shift & 1) ? EntryKey::Previous : EntryKey::Next;
            core::BeepIfEnabled();
            return EntryKey::Consumed;
        case k::Backspace:
        case k::Delete:
        case k::Left:
        case k::Right:
        case k::Shift:
        case k::Ctrl:
        case k::Alt:
            // Editing and modifier keys are handed on to the field itself.
            return EntryKey::Pass;
        default:
            break;
    }
    return digitOrBeep(keyCode);
}

void QuotenForm::hover(const QString& control) {
    if (control.startsWith(QLatin1String("Jackpot")))
        shell::ExplainJackpotOption();
    else
        EntryDialog::hover(control);
}

void ShowQuotenForm() {
    QuotenForm form;
    form.load();
    const platform::Reply reply = askEntryDialog(form, QuotenForm::kDialogName);
    // A button has already run ok, esc or skip. Going on would run a second action, and after skip
    // it could clear ContinueFlag.
    if (form.closed) return;
    // A presenter that only answered: its answer is the button it stands for.
    if (reply.accepted)
        form.ok();
    else
        form.esc();
}

}  // namespace numaris::draws
