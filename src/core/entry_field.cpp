/*
 * Checks and reformats the text of number fields while a person types, and keeps focus, colours,
 * the clipboard and Num Lock in step with it. The functions share one InputState, so the limits
 * and format in it must fit the focused field before a key or change arrives. A key passes through
 * FilterNumberKey, which records it as PendingKeyCode; ParseNumberField then compares the new text
 * with PreviousFieldText to tell what that key did. Texts written back are guarded by
 * ControlsUpdating, which makes the change handlers return at once.
 */
#include "core/entry_field.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue.h"
#include "core/colors.h"
#include "core/messagebox.h"
#include "core/name_tables.h"
#include "core/state.h"
#include "core/utilities.h"
#include "generation/entry_locks.h"
#include "platform/platform.h"
#include "runtime/currency.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "tickets/state.h"

namespace numaris::core {

namespace {

InputState g_input;

// Returns a reference, so an assignment to the call stores the caret in the slot of the current
// draw. A draw number outside 0 to 2 is clamped to stay inside the array.
int& caretOfDraw() {
    const int draw = std::clamp<int>(state().CurrentDrawNo, 0, 2);
    return g_input.FieldCaretPositions[static_cast<size_t>(draw)];
}

// Puts the last accepted text back. The caret comes from the draw's slot and overwrites
// SavedSelStart, so a caller that wants another position must write the slot first.
void refuse(EntryField& field) {
    InputState& in = g_input;
    BeepIfEnabled();
    in.FormattedNumberText = in.PreviousFieldText;
    in.SavedSelStart = caretOfDraw();
    RestoreFieldText(field);
}

// An amount above what the field takes: refused, and the person is told the limit.
void refuseTooLarge(EntryField& field) {
    // The old text is back in the field before the message opens.
    refuse(field);
    SetAmountRangeMessage(g_input.FieldMaxAmount, g_input.PriceDecimals);
    ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
    // The dialog stays open whatever the answer.
    state().ContinueFlag = -1;
    state().BreakFlag = 0;
}

}  // namespace

bool MoneyFieldKey(EntryField& field, int16_t keyCode, int16_t shift) {
    InputState& in = g_input;
    // Ctrl without Alt, because AltGr reports itself as Ctrl plus Alt on Windows.
    if (keyCode == 'A' && (shift & 2) && !(shift & 4)) {
        field.SelStart = 0;
        field.SelLength = static_cast<int>(field.Text.size());
        return true;
    }
    if (keyCode != keys::Comma && keyCode != keys::Period && keyCode != keys::PadDecimal) return false;
    const QString sep(state().DecimalSeparator);
    // An empty field and a wholly selected one are treated alike: the decimal key starts a new
    // amount from zero.
    const bool whole =
        field.Text.trimmed().isEmpty() || (field.SelLength > 0 && field.SelLength >= field.Text.size());
    // With two decimals and a comma as separator, "12" becomes "12,00" and the caret goes to 3.
    // "1.234,50" already has its comma, so only the caret moves, to 6.
    if (in.PriceDecimals > 0 && (whole || !field.Text.contains(sep))) {
        const bool was = state().ControlsUpdating;
        state().ControlsUpdating = true;
        field.Text =
            whole ? rt::Format(0.0, in.FieldFormat) : field.Text + sep + QString(in.PriceDecimals, u'0');
        // Covers a FieldFormat that yields no decimals, since the caret step below searches for
        // the separator.
        if (!field.Text.contains(sep)) field.Text += sep + QString(in.PriceDecimals, u'0');
        state().ControlsUpdating = was;
        // Both copies must match the new text, or the next ParseNumberField would compare against,
        // or restore, an outdated one.
        in.PreviousFieldText = field.Text;
        in.FormattedNumberText = field.Text;
    }
    // Without decimals there is no separator to stand behind, and the caret goes to the end of the
    // text.
    const int at = static_cast<int>(field.Text.indexOf(sep));
    const int pos =
        at >= 0 ? at + 1 : std::max<int>(0, static_cast<int>(field.Text.size()) - in.PriceDecimals);
    field.SelStart = pos;
    field.SelLength = 0;
    caretOfDraw() = pos;
    return true;
}

InputState& input() {
    return g_input;
}

// Drops the StartMenuTimer callback and the FocusedField pointer along with the limits, so these
// must be set again afterwards.
void resetInputState() {
    g_input = InputState{};
}

// Three outcomes: accepted leaves the key to the field, move asks for the focus to go to newIndex,
// and neither means the key was dealt with or turned down here.
KeyFilterResult FilterNumberKey(EntryField& field, int16_t& keyCode, int16_t shift, int16_t currentIndex) {
    InputState& in = g_input;
    State& cs = state();
    KeyFilterResult r;
    r.newIndex = currentIndex;
    cs.PendingKeyCode = keyCode;
    // A modifier pressed alone returns before the flags below are set, so they describe the last
    // real key.
    if (keyCode == keys::Shift || keyCode == keys::Ctrl || keyCode == keys::Alt) {
        r.accepted = true;
        return r;
    }
    in.KeyAltDown = (shift & 4) != 0;
    in.KeyCtrlDown = (shift & 2) != 0;
    in.KeyShiftDown = (shift & 1) != 0;
    const int16_t last = static_cast<int16_t>(in.FrameFieldCount - 1);
    const bool leaveMode =
        core::state().DrawEvaluationMode || core::state().QuotenEditCommand || state().GluecksspiraleGame;
    auto beep = [&] { BeepIfEnabled(); };
    auto asTab = [&] {
        if (leaveMode)
            r.move = true;
        else
            beep();
    };
    switch (keyCode) {
        case keys::Backspace:
        case keys::Left:
        case keys::Right:
        case keys::Delete:
        case keys::Space:
        case keys::CapsLock:
        case keys::Print:
        case keys::PrintScreen:
        case keys::NumLock:
            r.accepted = true;
            return r;
        case keys::Tab:
            asTab();
            return r;
        case keys::Enter:
        case keys::Down:
            cs.PendingKeyCode = 0;
            // With three fields Enter goes 0, 1, 2. On field 2 it wraps to 0, but in leaveMode
            // move is set with the index unchanged, which a caller can tell apart as leaving the
            // group.
            if (r.newIndex < last) {
                ++r.newIndex;
                r.move = true;
            } else if (leaveMode) {
                r.move = true;
            } else {
                r.newIndex = 0;
                r.move = true;
            }
            return r;
        case keys::Up:
            r.newIndex = currentIndex > 0 ? static_cast<int16_t>(currentIndex - 1) : last;
            r.move = true;
            return r;
        case keys::Home:
            if (currentIndex == 0) {
                beep();
            } else {
                r.newIndex = 0;
                r.move = true;
            }
            return r;
        case keys::End:
            // Shift+End stays with the field, where it extends the selection; End alone jumps to
            // the last field.
            if (in.KeyShiftDown) {
                r.accepted = true;
            } else if (currentIndex == last) {
                beep();
            } else {
                r.newIndex = last;
                r.move = true;
            }
            return r;
        case keys::Esc:
            state().ContinueFlag = 0;
            return r;
        default:
            break;
    }
    // The text and caret are already changed at this point, so the key is cleared to keep it from
    // acting a second time.
    if (MoneyFieldKey(field, keyCode, shift)) {
        keyCode = 0;
        cs.PendingKeyCode = 0;
        return r;
    }
    if ((keyCode >= keys::Digit0 && keyCode <= keys::Digit9) ||
        (keyCode >= keys::Pad0 && keyCode <= keys::Pad9)) {
        // Shift+7 is the slash on a German keyboard. The keypad 7 has another code and is not
        // affected.
        if (in.KeyShiftDown && keyCode == 55) keyCode = in.SlashCode;
        r.accepted = true;
        return r;
    }
    beep();
    return r;
}

// The tag marks where a text came from: with tag "K", copying "12" stores "K12", and pasting works
// only where the same tag is passed. Copy takes the whole field and paste replaces it, whatever is
// selected. The key is cleared even when the request ends in a beep.
void HandleClipboardKeys(int16_t& keyCode, int16_t& shift, const QString& tag) {
    InputState& in = g_input;
    const bool paste = keyCode == keys::Insert && (shift & 1);
    const bool copy = keyCode == 67 && (shift & 2);
    if (!paste && !copy) return;
    EntryField* f = in.FocusedField;
    if (!f || f->Kind != ControlKind::TextBox) {
        BeepIfEnabled();
    } else if (copy) {
        in.ClipboardText = tag + f->Text;
    } else if (in.ClipboardText.startsWith(tag)) {
        f->Text = in.ClipboardText.mid(tag.size());
    } else {
        BeepIfEnabled();
    }
    keyCode = 0;
    shift = 0;
}

// KeysSent tells RestoreNumLock that a simulated key press has taken place. Any other key is only
// recorded as pending and gives 0.
int16_t MapEnterToTab(int16_t keyCode, bool& shiftTab) {
    State& cs = state();
    shiftTab = false;
    if (keyCode == keys::Enter || keyCode == keys::Down || keyCode == keys::Up) {
        shiftTab = keyCode == keys::Up;
        cs.KeysSent = true;
        cs.PendingKeyCode = 0;
        return keys::Tab;
    }
    cs.PendingKeyCode = keyCode;
    return 0;
}

void RestoreFieldText(EntryField& field) {
    InputState& in = g_input;
    const bool was = state().ControlsUpdating;
    state().ControlsUpdating = true;
    field.Text = in.FormattedNumberText;
    // The restored text can be shorter than the one the caret was taken from, and the saved
    // position can be negative.
    field.SelStart = std::clamp<int>(in.SavedSelStart, 0, static_cast<int>(field.Text.size()));
    field.SelLength = 0;
    state().ControlsUpdating = was;
}

// Clamping comes before CLng because a larger number would overflow a Long: "9999999999" gives
// 2000000000. Text without a leading number gives 0.
int32_t FieldLong(const QString& text) {
    return rt::CLng(std::clamp(rt::Val(text.trimmed()), -2.0e9, 2.0e9));
}

// Works in a fixed order: reject foreign characters and extra separators, check the length, repair
// a deleted separator, replace a lone zero, check the limit, then format and place the caret. Each
// refusal restores a text and returns zero.
rt::Currency ParseNumberField(EntryField& field) {
    InputState& in = g_input;
    const State& s = state();
    if (s.ControlsUpdating) return {};
    QString text = field.Text.trimmed();
    // Taken before the text is cut below, so surplus decimals still count towards FieldMaxLength.
    const int len = static_cast<int>(text.size());
    if (text.isEmpty()) return {};
    in.SavedSelStart = field.SelStart;
    int16_t changed = 0;
    RemoveInvalidChars(text, s.NumericChars, changed);
    // Anything outside digits and separators (letters, control characters, a pasted "1e9").
    for (const QChar c : text)
        if (!s.NumericChars.contains(c)) changed = -1;
    if (changed) {
        // The caret stands behind the character just typed. For "12x" it is 3, so the slot gets 2
        // and refuse puts the caret back at the end of "12".
        caretOfDraw() = in.SavedSelStart - 1;
        refuse(field);
        return {};
    }
    const QString sep(s.DecimalSeparator);
    // A separator typed right before or behind the existing one is taken as a step over it:
    // "12,,00" becomes "12,00" and the caret moves on by one instead of the entry being refused.
    const int pair = text.indexOf(sep + sep);
    if (pair >= 0) {
        in.PreviousFieldText = text.left(pair) + text.mid(pair + 1);
        in.FormattedNumberText = in.PreviousFieldText;
        in.SavedSelStart = ++caretOfDraw();
        RestoreFieldText(field);
        return {};
    }
    const int first = text.indexOf(sep);
    if (first >= 0 && text.indexOf(sep, first + 1) >= 0) {
        refuse(field);
        return {};
    }
    // Surplus decimals are cut, not rounded: with two decimals "12,345" becomes "12,34".
    text = first >= 0 ? text.left(first + 1 + in.PriceDecimals)
                      : text.left(in.FieldMaxLength + in.PriceDecimals);
    text.remove(QStringLiteral("\r\n"));
    // Takes its text by value because stripping the separators alters it. A FieldMaxAmount of zero
    // means no limit.
    const auto tooLarge = [&in](QString digits) {
        StripNumberSeparators(digits);
        return in.FieldMaxAmount.raw > 0 &&
               rt::Currency::fromDouble(rt::Val(digits)).raw > in.FieldMaxAmount.raw;
    };
    // An overlong entry gets the message only if its amount also breaks the limit; otherwise it is
    // turned back with just the beep.
    if (len > in.FieldMaxLength) {
        if (tooLarge(text))
            refuseTooLarge(field);
        else
            refuse(field);
        return {};
    }
    const int16_t pending = state().PendingKeyCode;
    const QString& prev = in.PreviousFieldText;
    const int at = in.SavedSelStart;
    // One character deleted: which one it was tells how the separators survive.
    if ((pending == keys::Delete || pending == keys::Backspace) && at >= 0 && at < prev.size() &&
        text.size() == prev.size() - 1 && prev.left(at) + prev.mid(at + 1) == text) {
        // Formatting would put a deleted separator straight back and the key would seem dead, so
        // the digit next to it is deleted instead.
        const QChar gone = prev.at(at);
        if (gone == s.DecimalSeparator) {
            // Delete before the comma of "1.234,50" removes the 5 behind it, giving "1.234,0" and,
            // once formatted, "1.234,00" with the caret behind the comma.
            if (pending == keys::Delete) {
                QString rest = prev.mid(at + 1);
                if (!rest.isEmpty()) rest.remove(0, 1);
                text = prev.left(at + 1) + rest;
                in.SavedSelStart = at + 1;
            } else if (at <= 0) {
                text = sep + prev.mid(1);
                in.SavedSelStart = 1;
            } else {
                // Backspace behind the comma of "1.234,50" removes the 4 before it: "1.23,50",
                // which is then formatted as "123,50".
                text = prev.left(at - 1) + prev.mid(at);
                if (text.isEmpty()) text = QStringLiteral(" ");
                in.SavedSelStart = at - 1;
            }
        } else if (gone == s.ThousandsSeparator) {
            // In "1.234,50" Delete before the point removes the 2 and leaves 134,50; Backspace
            // behind it removes the 1 and leaves 234,50.
            if (pending == keys::Delete) {
                if (at < text.size()) text.remove(at, 1);
            } else if (at > 0) {
                text.remove(at - 1, 1);
                in.SavedSelStart = at - 1;
            }
        }
    }
    // A digit typed beside a lone zero takes its place ("0,00" and 5 is 5,00, not 50,00).
    const QString prevWhole = prev.section(sep, 0, 0);
    QString whole = text.section(sep, 0, 0);
    const int typed = in.SavedSelStart - 1;
    const bool oneDigitTyped =
        typed >= 0 && typed < 2 && typed < text.size() && text.left(typed) + text.mid(typed + 1) == prev;
    // Works on either side of the zero: "05,00" and "50,00" both become "5,00", since the
    // character at the typed position is the one kept.
    if (prevWhole == QLatin1String("0") && whole.size() == 2 && oneDigitTyped) {
        whole = QString(whole.at(typed));
        text = whole + text.mid(2);
        in.SavedSelStart = 1;
    }
    QString plain = text;
    StripNumberSeparators(plain);
    const double amount = rt::Val(plain);
    // Checked again because an amount can break the limit while its text is still within the
    // allowed length.
    if (tooLarge(text)) {
        refuseTooLarge(field);
        return {};
    }
    in.FormattedNumberText = rt::Format(amount, in.FieldFormat);
    const double factor =
        (core::state().DrawEvaluationMode || core::state().QuotenEditCommand) ? 10.0 : 100.0;
    // A change in length by more than one means a thousands separator came or went. Typing a 9
    // turns "999,00" into "9.999,00", two longer, so the caret moves one further; deleting a digit
    // from "1.234,50" moves it one back.
    if (!prev.isEmpty()) {
        if (in.FormattedNumberText.size() > prev.size() + 1)
            ++in.SavedSelStart;
        else if (in.FormattedNumberText.size() < prev.size() - 1)
            --in.SavedSelStart;
    }
    in.SavedSelStart = std::max(in.SavedSelStart, 0);
    in.PreviousFieldText = in.FormattedNumberText;
    caretOfDraw() = in.SavedSelStart;
    RestoreFieldText(field);
    // Keeps SelectAllText from marking the whole amount during typing, when the next digit would
    // replace it.
    in.KeepSelection = true;
    return rt::Currency::fromDouble(amount * factor);
}

// Steps the number and wraps at both ends: with 1 to 10, a step up from 10 gives 1 and a step down
// from 1 gives 10. For kind -1 a result between two permitted run times is then moved to a
// permitted one, depending on CountryNumber.
void CheckNumberRange(QString& text, int16_t& step, int16_t maximum, bool zeroAllowed, int16_t& kind) {
    const State& s = state();
    int32_t least = 0;
    if (!zeroAllowed || core::state().GenerateMode || s.HalvoSystemActive)
        least = (core::state().SyndicateCommand && s.TicketLevel && maximum == s.NumbersPerGame) ? 3 : 1;
    int32_t max = maximum;
    if (kind != 0 && (!s.Rules1997 || s.AuswahlwetteGame)) max = 10;
    // The clamp keeps the conversion to a 32-bit integer and the added step from overflowing.
    const double base = std::clamp(rt::Val(text), -1.0e6, 1.0e6);
    int32_t value;
    // A step of 500 or more carries only a direction: 999 becomes -1 and 1001 becomes 1, and the
    // number in the text is checked without being stepped.
    if (step >= 500) {
        step = static_cast<int16_t>(step - 1000);
        value = static_cast<int32_t>(base);
    } else {
        value = static_cast<int32_t>(base) + step;
    }
    const bool down = step < 1;
    if (value > max) {
        value = least;
    } else if (value < least) {
        value = max;
    } else if ((zeroAllowed || core::state().GenerateMode) && (s.OnlineTicketMode || s.SwitzerlandActive) &&
               value > 0 && kind == -1) {
        // Moves on in the direction of the step, so the value does not fall back to where it came
        // from.
        auto pick = [&](int32_t lower, int32_t upper) { value = down ? lower : upper; };
        switch (s.CountryNumber) {
            case 1:
            case 3:
                // Up from 5 the run goes 8, 10, and down again 8, 5; CountryNumber 1 adds 12. A
                // step from 8 to 9 thus ends at 10, and from 10 to 9 at 8.
                if (value == 9)
                    pick(8, 10);
                else if (value == 11 && s.CountryNumber == 1)
                    pick(10, 12);
                else if (value >= 6 && value != 8 && value != 10 && !(value == 12 && s.CountryNumber == 1))
                    pick(5, 8);
                break;
            case 6:
            case 9:
            case 13:
            case 15:
                // With a maximum of 10, a step up from 5 gives 6 and jumps to 10; a step down from
                // 10 gives 9 and jumps to 5.
                if (value > 5 && value == max - 1)
                    value = 5;
                else if (value > 5)
                    value = max;
                break;
            case 7:
                // Steps through 2, 4, 8 and 12. Only 3 needs the direction; a single step reaches
                // 5 from 4 alone and 7 from 8 alone, so their targets are fixed.
                if (value == 3)
                    pick(2, 4);
                else if (value == 5 || value == 11)
                    value = 8;
                else if (value == 7)
                    value = 4;
                else if (value == 9)
                    value = 12;
                break;
            case 12:
                // Only even values remain from 2 to 12: 5 becomes 4 on the way down and 6 on the
                // way up.
                if (value >= 3 && value <= 11 && value % 2 == 1) pick(value - 1, value + 1);
                break;
            case 19:
                if (!s.Rules1997 || s.AuswahlwetteGame) {
                    // Steps through 1, 5 and 10 here, and through 2, 5, 10 and 20 in the other
                    // branch.
                    if (value == 2 || value == 9)
                        value = 5;
                    else if (value == 4)
                        value = 1;
                    else if (value == 6)
                        value = 10;
                } else {
                    if (value == 3 || value == 9)
                        value = 5;
                    else if (value == 4)
                        value = 2;
                    else if (value == 6 || value == 19)
                        value = 10;
                    else if (value == 11)
                        value = 20;
                }
                break;
            default:
                break;
        }
    }
    // The word reads as 0 when the text comes back for the next step, so counting goes on from
    // there.
    if (value < 1)
        text = kind < -1 ? QStringLiteral("Keiner") : QStringLiteral("Keine");
    else
        text = QString::number(value);
}

// After a declined message `exceeded` keeps the value the caller gave it, so it should be set
// beforehand. An empty field counts as 0 and is reported when a positive number is required.
void CheckFieldMaximum(EntryField& field, int32_t maximum, bool& exceeded, int16_t position,
                       bool positiveRequired) {
    InputState& in = g_input;
    State& s = state();
    if (in.SpinChanging || s.ControlsUpdating || !field.Visible) return;
    const int32_t value = rt::CLng(std::clamp(rt::Val(field.Text), -2.0e9, 2.0e9));
    s.SkipNextEvent = false;
    if (value > maximum || (value <= 0 && positiveRequired)) {
        SetRangeMessage(1, maximum);
        ShowMessage(position, 1, core::state().CommandTitle, 0, 2, -1);
        if (s.AnswerFlag == -1) {
            // The early return above ensures the flag was clear on entry, so it can simply be
            // cleared again.
            s.ControlsUpdating = true;
            field.Text = QString::number(maximum);
            s.ControlsUpdating = false;
            exceeded = true;
        } else {
            s.ContinueFlag = -1;
            s.BreakFlag = 0;
        }
    } else {
        exceeded = false;
        in.SpinChanging = false;
        field.Text = field.Text.trimmed();
    }
    if (positiveRequired) field.HasFocus = true;
}

// The length is judged first, on the trimmed text, and an overlong entry returns before its
// characters are looked at.
void CheckFieldLength(EntryField& field, const QString& allowed, bool& cancelled) {
    InputState& in = g_input;
    State& s = state();
    if (s.ControlsUpdating) return;
    cancelled = false;
    const QString trimmed = field.Text.trimmed();
    if (trimmed.size() > in.FieldMaxDigits) {
        s.MessageLines[1] = in.TempText + QStringLiteral(" = '") + field.Text + QStringLiteral("'.");
        SetMaxDigitsMessage(rt::Str(in.FieldMaxDigits));
        generation::SetEntryLocks(-1);
        ReportFieldError({0, 0}, {0, 0}, 2);
        if (s.AnswerFlag == -1) {
            field.Text = field.Text.left(in.FieldMaxDigits);
        } else {
            cancelled = true;
        }
        return;
    }
    QString cleaned = field.Text;
    int16_t changed = 0;
    RemoveInvalidChars(cleaned, allowed, changed);
    // Runs over a copy, because `cleaned` loses characters inside the loop.
    for (const QChar c : QString(cleaned))
        if (!c.isDigit() && !allowed.contains(c)) cleaned.remove(c);
    if (cleaned != field.Text) {
        field.Text = cleaned;
        field.SelStart = static_cast<int>(cleaned.size());
        BeepIfEnabled();
    } else {
        // After typing, the caret is left alone by SelectAllText; a change made by the spin
        // buttons may be selected again.
        in.KeepSelection = !in.SpinChanging;
    }
}

void RestoreFieldColors(EntryField& control) {
    control.BackColor = kFieldBackColor;
    control.ForeColor = state().InputTextColor;
    ++control.Redraws;
}

// Does nothing on a field already highlighted, so KeepSelection is cleared only when the highlight
// is new.
void HighlightField(EntryField& control) {
    const State& s = state();
    if (control.BackColor == s.FocusBackColor) return;
    control.BackColor = s.FocusBackColor;
    control.ForeColor = s.FocusForeColor;
    ++control.Redraws;
    g_input.KeepSelection = false;
}

void SelectAllText(EntryField& control) {
    const InputState& in = g_input;
    if (in.FocusByMouse || in.KeepSelection) return;
    control.SelStart = 0;
    control.SelLength = static_cast<int>(control.Text.size());
}

// The old controls lose their highlight before the new one is looked at, so a field passed as both
// old and new is highlighted afresh.
void ChangeFieldFocus(EntryField* oldField, EntryField* oldPanel, EntryField* spielField,
                      EntryField* spielPanel, EntryField& newControl, EntryField* newPanel) {
    if (oldField && oldField->Visible) {
        RestoreFieldColors(*oldField);
        if (oldPanel) RestoreFieldColors(*oldPanel);
    }
    if (spielField && spielField->Visible) {
        RestoreFieldColors(*spielField);
        if (spielPanel) RestoreFieldColors(*spielPanel);
    }
    // Set before the return for buttons, so that clipboard keys on a button beep instead of
    // reaching the field left behind. The pointer is only borrowed: the control must outlive it.
    g_input.FocusedField = &newControl;
    if (newControl.Kind == ControlKind::CommandButton) return;
    if (newControl.BackColor != state().FocusBackColor) {
        if (newPanel) HighlightField(*newPanel);
        HighlightField(newControl);
        RestoreNumLock();
    }
    // Must follow HighlightField, which clears the KeepSelection flag that would stop the
    // selection.
    SelectAllText(newControl);
}

void SaveNumLock() {
    // Without a keyboard service Num Lock counts as on, and RestoreNumLock then finds nothing to
    // repair.
    const bool on =
        !platform::installed() || !platform::get().keyboard || platform::get().keyboard->numLock();
    g_input.KeyStateBuffer[144] = on ? 1 : 0;
    core::state().NumLockSaved = g_input.KeyStateBuffer[144];
    core::state().NumLockWasOn = core::state().NumLockSaved == 1;
}

// Acts only if Num Lock was on at SaveNumLock and a simulated key followed. KeysSent is used up by
// the check, even when Num Lock turns out to be on still.
void RestoreNumLock() {
    State& cs = state();
    if (!core::state().NumLockWasOn || !cs.KeysSent) return;
    cs.KeysSent = false;
    const bool on =
        !platform::installed() || !platform::get().keyboard || platform::get().keyboard->numLock();
    if (on) return;
    // Set before the timer starts, so the request is in place when the timer fires.
    core::state().NumLockRestorePending = true;
    if (g_input.StartMenuTimer) g_input.StartMenuTimer();
}

}  // namespace numaris::core
