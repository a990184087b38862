/*
 * Takes the single-number fields of the number grid from focus to storage. A got-focus handler
 * first puts the digit count and display name into shared state, then checks the row being left,
 * switches the entry area and colours the field. The matching lost-focus handler compares the text
 * with the loaded one, checks its length against that digit count and stores the number, in the
 * draw week during draw entry or in the ticket week otherwise. Because the length check relies on
 * what the focus step left behind, the two handlers must run in that order, and the final OK check
 * calls them directly as such a pair.
 */
#include "generation/number_grid_extra.h"

#include <algorithm>

#include "core/entry_field.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "draws/lottery_evaluation.h"
#include "draws/state.h"
#include "generation/entry_locks.h"
#include "generation/number_grid.h"
#include "generation/number_grid_buttons.h"
#include "generation/number_grid_callers.h"
#include "generation/number_grid_store.h"
#include "generation/state.h"
#include "runtime/vb.h"
#include "shell/state.h"

namespace numaris::generation {

using core::indexed;

namespace {

bool superKind(const QString& field) {
    return field.startsWith(QLatin1String("SuperFeld("));
}

int indexOf(const QString& field) {
    // Takes the text after the bracket and drops the closing one: "SuperFeld(1)" gives "1)", then
    // "1", then 1. The name must carry an index, because chopped(1) needs at least one character
    // to remove.
    return field.section(QLatin1Char('('), 1).chopped(1).toInt();
}

core::EntryField& entryOf(NumberGridController& grid, const QString& field) {
    // The clamp keeps the index on the two controls that exist per kind, so a reference can be
    // returned for any parsed number.
    const int i = std::clamp(indexOf(field), 0, 1);
    return superKind(field) ? grid.superField(i) : grid.extraField(i);
}

// A field already in the focus colours is not refreshed again.
void focusColours(core::EntryField& f) {
    if (f.BackColor == core::state().FocusBackColor && f.HasFocus) return;
    ShowFocusColours(f);
}

// The text a field showed when the editor was loaded.
QString loadedText(const NumberGridController& grid, const QString& field) {
    const int i = std::clamp(indexOf(field), 0, 1);
    if (superKind(field)) return grid.SuperzahlText[size_t(i)];
    return i == 0 ? grid.Extra1Text : grid.Extra2Text;
}

}  // namespace

// Only the number fields and the graphic grid hold a row that can be incomplete; leaving any other
// area is never refused. refused is reset first, so callers need not initialise it.
void CheckBeforeLeaving(NumberGridController& grid, bool& refused) {
    refused = false;
    if (grid.area() != GridArea::NumberFields && grid.area() != GridArea::GraphicGrid) return;
    if (CheckRowIncomplete(grid) != 0) {
        refused = true;
        // From the graphic grid the focus is also sent to OkButton; from the number fields it is
        // not moved here.
        if (grid.area() == GridArea::GraphicGrid) grid.focusByName(QStringLiteral("OkButton"));
    }
}

void LeaveFocusArea(NumberGridController& grid) {
    auto& c = core::state();
    core::ControlTable& t = grid.controls();
    switch (grid.area()) {
        case GridArea::ExtraField:
            t.set(QStringLiteral("Spiel77Frame"), core::ControlProp::ForeColor, c.InputTextColor);
            for (int i = 0; i < 2; ++i) ShowNormalColours(grid.extraField(i));
            break;
        case GridArea::SuperField:
            t.set(QStringLiteral("SuperFrame"), core::ControlProp::ForeColor, c.InputTextColor);
            ResetSuperFieldColors(grid);
            break;
        default:
            break;
    }
    // Comes last because the switch above needs the area that is being left to know which colours
    // to reset.
    grid.leaveArea();
}

void ResetSuperFieldColors(NumberGridController& grid) {
    // Nothing is recoloured while the frame is hidden, and the second field is touched only in a
    // double-draw game.
    if (!grid.controls().visible(QStringLiteral("SuperFrame"))) return;
    ShowNormalColours(grid.superField(0));
    if (core::state().DoubleDrawGame) ShowNormalColours(grid.superField(1));
}

void ActivateExtraFields(NumberGridController& grid) {
    grid.enterArea(GridArea::ExtraField, QStringLiteral("Spiel77Frame"));
}

void EnterFieldArea(NumberGridController& grid, const QString& field, const QString& panel, bool first,
                    bool& refused) {
    (void)panel;
    // Copies the limit the focus handler has just set, so LotteryDigitCount must be assigned
    // before this function is called.
    core::input().FieldMaxDigits = grid.extra.LotteryDigitCount;
    // Must run before LeaveFocusArea, since the check looks at the area still recorded. On refusal
    // the old area, its colours and the focused control stay as they were.
    CheckBeforeLeaving(grid, refused);
    if (refused) return;
    // Moving between two fields of the same area passes first as false, so the area is not left
    // and its frame keeps its colour.
    if (first) LeaveFocusArea(grid);
    core::EntryField& f = entryOf(grid, field);
    grid.setFocusControl(field);
    // This is a raw pointer to the grid's own control, usable only while that control exists.
    core::input().FocusedField = &f;
    focusColours(f);
}

void Spiel77FeldGotFocus(NumberGridController& grid, int index) {
    auto& c = core::state();
    auto& in = core::input();
    // SkipFocusAction works once: whichever of the three conditions stops the handler, the flag is
    // cleared, so the next focus event is handled normally.
    if (c.ControlsUpdating || in.SkipFocusAction || in.EntryErrorPending) {
        in.SkipFocusAction = false;
        return;
    }
    index = std::clamp(index, 0, 1);
    // Set before the early return below, so the limit and the name used in the length message are
    // right even when the field already had the focus.
    grid.extra.LotteryDigitCount = index == 1 ? c.Super6DigitCount : c.Spiel77DigitCount;
    in.TempText = index == 1 ? c.ExtraLottery2Name : c.ExtraLottery1Name;
    const bool first = grid.area() != GridArea::ExtraField;
    if (!first && grid.focusControl() == indexed(QStringLiteral("Spiel77Feld"), index)) return;
    bool refused = false;
    EnterFieldArea(grid, indexed(QStringLiteral("Spiel77Feld"), index),
                   indexed(QStringLiteral("Spiel77Panel"), index), first, refused);
    // The new area is recorded only after the entry succeeded. Recording it earlier would make
    // CheckBeforeLeaving and LeaveFocusArea look at the new area instead of the old one.
    if (!refused && first) ActivateExtraFields(grid);
}

void SuperFeldGotFocus(NumberGridController& grid, int index) {
    auto& c = core::state();
    auto& in = core::input();
    if (c.ControlsUpdating || c.SkipNextEvent || in.SkipFocusAction) {
        in.SkipFocusAction = false;
        c.SkipNextEvent = false;
        return;
    }
    index = std::clamp(index, 0, 1);
    grid.extra.LotteryDigitCount = 1;
    // The draw number is added only when two draws exist: index 1 then names the second one. The
    // length message uses this text.
    in.TempText =
        c.DoubleDrawGame ? QStringLiteral("Superzahl") + rt::Str(index + 1) : QStringLiteral("Superzahl");
    const bool first = grid.area() != GridArea::SuperField;
    bool refused = false;
    EnterFieldArea(grid, indexed(QStringLiteral("SuperFeld"), index),
                   indexed(QStringLiteral("SuperPanel"), index), first, refused);
    if (refused) return;
    if (first) grid.enterArea(GridArea::SuperField, QStringLiteral("SuperFrame"));
}

namespace {

void extraLostFocus(NumberGridController& grid, const QString& field, int16_t kind) {
    auto& c = core::state();
    auto& in = core::input();
    // Each of these conditions skips both the length check and the storing, so the text typed so
    // far is not taken over.
    if (in.FocusByMouse || c.SuppressFieldCheck || grid.escDown() || in.SkipLostFocusCheck) {
        in.SkipLostFocusCheck = false;
        c.SkipNextEvent = false;
        return;
    }
    bool error = false;
    // With an entry error already pending the check is not repeated; error stays false and the
    // step below can still run.
    if (!in.EntryErrorPending) {
        grid.extra.LotteryKind = kind;
        CheckExtraField(grid, field, error, loadedText(grid, field));
    }
    // After a failed check, or while rows are being stored, the field keeps its colours and
    // DrawnSuperzahl is left alone.
    if (c.ContinueFlag == -1 && !error && !grid.Rows.StoringRows) {
        core::EntryField& f = entryOf(grid, field);
        if (superKind(field)) {
            // The slots are one higher than the field index: SuperFeld(0) fills slot 1 and
            // SuperFeld(1) slot 2.
            draws::serviceState().DrawnSuperzahl[size_t(std::clamp(indexOf(field), 0, 1) + 1)] =
                int16_t(rt::Val(f.Text.trimmed()));
        } else {
            grid.controls().set(QStringLiteral("Spiel77Frame"), core::ControlProp::ForeColor,
                                c.InputTextColor);
        }
        ShowNormalColours(f);
    }
    c.SkipNextEvent = false;
}

}  // namespace

void Spiel77FeldLostFocus(NumberGridController& grid, int index) {
    index = std::clamp(index, 0, 1);
    // Kinds are numbered across both field groups: index 0 and 1 become 1 and 2 here, and 3 and 4
    // for the Superzahl fields.
    extraLostFocus(grid, indexed(QStringLiteral("Spiel77Feld"), index), int16_t(index + 1));
}

void SuperFeldLostFocus(NumberGridController& grid, int index) {
    index = std::clamp(index, 0, 1);
    extraLostFocus(grid, indexed(QStringLiteral("SuperFeld"), index), int16_t(index + 3));
}

void CheckExtraField(NumberGridController& grid, const QString& field, bool& error, const QString& oldText) {
    const core::ControlTable& t = grid.controls();
    const QString frame = superKind(field) ? QStringLiteral("SuperFrame") : QStringLiteral("Spiel77Frame");
    // The field's Top is added to that of its frame. With 500 and 3000 the distance passed on is
    // 1400, and the message is placed at -1400 - 400 = -1800.
    const int32_t top =
        t.get(field, core::ControlProp::Top).toInt() + t.get(frame, core::ControlProp::Top).toInt();
    TakeExtraNumber(grid, entryOf(grid, field).Text.trimmed(), oldText, field, top - 2100, error);
}

void TakeExtraNumber(NumberGridController& grid, const QString& text, const QString& oldText,
                     const QString& field, int32_t distance, bool& error) {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& d = draws::serviceState();
    const int16_t kind = grid.extra.LotteryKind;
    const int16_t digits = grid.extra.LotteryDigitCount;
    // Capped before narrowing, so an overlong text cannot wrap to a negative length and pass as
    // short.
    const int16_t length = int16_t(std::min<qsizetype>(text.size(), 32767));
    const bool drawEntry = core::state().DrawEvaluationMode;
    const bool enteredBefore = kind == 1 ? d.Spiel77DrawEntered : kind == 2 ? d.Super6DrawEntered : false;
    // When no check is due, the length test and the changed flags are skipped, but the number is
    // still stored below.
    const bool check = core::state().PrintBlankMode || core::state().PrintOwnSystemsMode || text != oldText ||
                       length == 0 || (drawEntry && oldText.isEmpty() && !enteredBefore);
    error = false;
    bool changed = false;
    if (check) {
        // Too long is always wrong; too short depends on the mode. With 7 digits, 5 characters
        // fail outside draw entry and for a week in the history range, but pass in draw entry for
        // other weeks. An empty field passes, except in draw entry for a week in the history range
        // while rows are being stored.
        bool wrong = length > digits;
        if (drawEntry && core::state().WeekInHistoryRange)
            wrong = wrong || (length < digits && (length > 0 || grid.Rows.StoringRows));
        else if (!drawEntry)
            wrong = wrong || (length > 0 && length < digits);
        core::state().CompareOwnSystems = core::state().OwnSystemsOnly ||
                                          core::state().CompareStandardGames || core::state().PrintBlankMode;
        if (wrong) {
            error = true;
            SetEntryLocks(grid.Rows.StoringRows ? 0 : -1);
            int16_t lines = 1;
            core::ReportFieldLength(core::input().TempText, text, rt::Str(digits),
                                    int16_t(kind == 3 ? 0 : -1), length, digits, lines);
            core::ShowMessage(int16_t(std::clamp<int32_t>(-distance - 400, -32768, -100)), lines,
                              QStringLiteral("FEHLER"), -1, 2, -1);
            // Any answer but -1 goes to EscButtonClick. Either way the number is not stored and
            // error stays true, which tells the caller to stop.
            if (c.AnswerFlag != -1) {
                EscButtonClick(grid);
                return;
            }
            // The caret goes behind the last character with nothing selected, so typing continues
            // the text instead of replacing it.
            core::EntryField& f = entryOf(grid, field);
            f.SelStart = int(f.Text.size());
            f.SelLength = 0;
            grid.setFocusControl(field);
            grid.armMessageTimer(true);
            return;
        }
        changed = true;
    }
    const double number = rt::Val(text);
    if (changed) (kind <= 2 ? core::state().LotteryDrawChanged : core::state().GridDrawEntered) = true;
    if (drawEntry) {
        draws::DrawWeekRecord& w = d.CurrentDrawWeek;
        if (kind == 1) {
            // An empty field reads as 0 and turns this flag off, which makes ValidateExtraFields
            // ask for the number again. The number stored earlier in the week record is not
            // overwritten in that case.
            d.LotteryDrawPresent = number >= 1;
            if (number >= 1) {
                // A float holds whole numbers exactly up to 16777216, so a seven-digit number
                // survives the cast.
                w.Spiel77Number = float(number);
                if (core::state().WeekInHistoryRange) {
                    d.LastEnteredSpiel77Draw = number;
                    d.Spiel77DrawEntered = true;
                    d.LastEnteredSpiel77Week = c.CurrentWeekNumber;
                }
            }
        } else if (kind == 2) {
            d.LotteryNumberEntered = number >= 1;
            if (number >= 1) {
                w.Super6Number = float(number);
                if (core::state().WeekInHistoryRange) {
                    d.LastEnteredSuper6Draw = number;
                    d.Super6DrawEntered = true;
                    d.LastEnteredSuper6Week = c.CurrentWeekNumber;
                }
            }
        } else if (kind == 3 || kind == 4) {
            (kind == 3 ? w.SuperzahlA : w.SuperzahlB) = float(number);
            (kind == 3 ? core::state().SuperzahlEnteredA : core::state().SuperzahlEnteredB) = number >= 0;
        }
        // Draw entry ends here and leaves the ticket week untouched.
        return;
    }
    // Outside draw entry the number is the ticket's own.
    auto& week = serviceState().CurrentTicketWeek;
    int16_t done = 0;
    if (kind == 1) {
        week.Factor1 = float(number);
        grid.extra.LotteryKind = 2;
        if (c.PlayExtraLottery2) {
            week.FactorsMarker = 12345;
            // Whether the second lottery takes part is read from the ticket's existing Factor2 or
            // from the option box. If so, it receives the first lottery's number; if not, it is
            // set to 0. With a first number below 1 the function returns before asking for a
            // result, and Factor2 keeps its value.
            const bool second = sh.LotteryEntryFromTicket
                                    ? week.Factor2 >= 1
                                    : grid.controls().checked(QStringLiteral("Spiel77Option(1)"));
            if (!second)
                week.Factor2 = 0;
            else if (week.Factor1 >= 1)
                week.Factor2 = week.Factor1;
            else
                return;
        }
        draws::GetNextLotteryResult(week.Factor1, 0, done);
    } else if (kind == 2) {
        week.Factor2 = float(number);
        draws::GetNextLotteryResult(week.Factor2, 0, done);
    } else if (kind == 3) {
        week.Factor3 = float(number);
        week.ThirdMarker = 12345;
        // Only the last digit of the number's text is kept, so 4 gives 4.
        d.DrawnSuperzahl[1] = int16_t(rt::Str(double(week.Factor3)).right(1).toInt());
    }
}

void Spiel77FrameClick(NumberGridController& grid) {
    const bool first = core::state().PlayExtraLottery1;
    // Draw evaluation goes to the number field, other modes to the option. Index 1 is used when
    // extra lottery 1 is not played.
    if (core::state().DrawEvaluationMode)
        grid.focusByName(indexed(QStringLiteral("Spiel77Feld"), first ? 0 : 1));
    else
        grid.focusByName(indexed(QStringLiteral("Spiel77Option"), first ? 0 : 1));
}

void SuperFrameClick(NumberGridController& grid) {
    grid.focusByName(QStringLiteral("SuperFeld(0)"));
}

void OkButtonGotFocus(NumberGridController& grid) {
    auto& in = core::input();
    // Set by ValidateExtraFields and used up here, so that one focus event on OkButton does not
    // leave the field area just entered.
    if (grid.extra.SkipOkGotFocus) {
        grid.extra.SkipOkGotFocus = false;
        return;
    }
    // While an error is pending the area is not left and OkButton is not recorded as the focused
    // control.
    if (in.EntryErrorPending) {
        SetEntryLocks(0);
        return;
    }
    LeaveFocusArea(grid);
    grid.setFocusControl(QStringLiteral("OkButton"));
}

bool ValidateExtraFields(NumberGridController& grid) {
    auto& c = core::state();
    const auto& d = draws::serviceState();
    const core::ControlTable& t = grid.controls();
    // Calls both handlers directly: the first sets digit count, name and area, the second checks
    // and stores with them. The focused control is set again afterwards because the check may have
    // moved it.
    const auto checkField = [&](const QString& field, bool super, int index) {
        if (super) {
            SuperFeldGotFocus(grid, index);
            SuperFeldLostFocus(grid, index);
        } else {
            Spiel77FeldGotFocus(grid, index);
            Spiel77FeldLostFocus(grid, index);
        }
        grid.setFocusControl(field);
    };
    if (core::state().SuperzahlActive && t.visible(QStringLiteral("SuperFrame"))) {
        for (int i = 0; i < (c.DoubleDrawGame ? 2 : 1); ++i) {
            // Each draw has its own entered flag, so in a double-draw game the second field is
            // reached once the first is done.
            if (i == 0 ? core::state().SuperzahlEnteredA : core::state().SuperzahlEnteredB) continue;
            checkField(indexed(QStringLiteral("SuperFeld"), i), true, i);
            grid.extra.SkipOkGotFocus = true;
            // Returns false even if the check just accepted the number, so one call handles at
            // most one missing field and OK has to be given again.
            return false;
        }
    }
    // A hidden field is never demanded. If both numbers are missing, extra lottery 1 comes first.
    const bool extra1 = t.visible(QStringLiteral("Spiel77Feld(0)")) && !d.LotteryDrawPresent;
    const bool extra2 = t.visible(QStringLiteral("Spiel77Feld(1)")) && !d.LotteryNumberEntered;
    if (extra1 || extra2) {
        checkField(indexed(QStringLiteral("Spiel77Feld"), extra1 ? 0 : 1), false, extra1 ? 0 : 1);
        grid.extra.SkipOkGotFocus = true;
        return false;
    }
    return true;
}

}  // namespace numaris::generation
