/*
 * Runs the dialog in which the Losnummern of an own system's slips are typed, stepped through or
 * generated. load() builds rows, controls and keypad while ControlsUpdating is set; the first
 * activate() clears that flag and reads slip 1. From then on y.LosRecordNo tells which record is
 * read and written, and slipText_ keeps the last accepted slip number to fall back on.
 * ControlsUpdating also keeps text set by the program from running the change handlers. The ways
 * out lead through CloseSysG77Form(), and the caller learns the outcome from ContinueFlag and
 * G77TicketNumber.
 */
#include "draws/sysg77_form.h"

#include <algorithm>
#include <cmath>

#include "core/captions.h"
#include "core/catalogue.h"
#include "core/catalogue_systems.h"
#include "core/entry_field.h"
#include "core/messagebox.h"
#include "core/name_tables.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/state.h"
#include "platform/deferred_tick.h"
#include "runtime/vb.h"
#include "shell/control_texts.h"
#include "shell/option_tables.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "systems/companions.h"
#include "systems/state.h"
#include "systems/system_listing.h"

namespace numaris::draws {

namespace {

using core::ControlProp;
using core::ControlTable;

const QString kForm;
const QString kOk = QStringLiteral("OkButton");
const QString kEsc = QStringLiteral("EscButton");
const QString kList = QStringLiteral("ListButton");
const QString kDelete = QStringLiteral("DeleteButton");
const QString kGenerate = QStringLiteral("GenerateButton");
const QString kOptionFrame = QStringLiteral("OptionFrame");
const QString kExplain = QStringLiteral("OptionExplain");

QString outputOption(int i) {
    return core::indexed(QStringLiteral("OutputOption"), i);
}

// QChar::isDigit() also accepts digits of other scripts, so the code limit of 127 narrows the test
// to 0 to 9. Empty text passes, which is why changed() tests the length as well.
bool allDigits(const QString& text) {
    for (const QChar ch : text)
        if (!ch.isDigit() || ch.unicode() > 127) return false;
    return true;
}

// Tops of the two rows, the slip field's and the number field's (twips).
constexpr int kNumberTop = 225, kSlipTop = 675, kRowHeight = 375;

}  // namespace

SysG77Form::SysG77Form() = default;

// The timer's callback holds this form's address, so a tick must not come after the form is gone.
SysG77Form::~SysG77Form() {
    if (timer_) timer_->stop();
}

void SysG77Form::load() {
    core::State& c = core::state();
    systems::State& y = systems::state();
    dialogName = QString::fromLatin1(kDialogName);
    closed = accepted = false;
    // 1.
    slipText_ = QStringLiteral("1");
    y.LosRecordNo = 1;
    frames = {EntryFrame{QStringLiteral("SysG77Form"), QString(), 0, true}};
    // Both rows are made before references to them are taken. core::input() later holds a pointer
    // to a field in this vector, so it must not be resized while the dialog is open.
    rows.assign(2, EntryRow{});
    EntryRow& number = rows[NumberRow];
    number.index = 0;
    number.label.Name = QStringLiteral("Spiel77Text");
    number.panel.Name = QStringLiteral("Spiel77Panel");
    number.field.Name = QStringLiteral("Spiel77Feld");
    EntryRow& slip = rows[SlipRow];
    slip.index = 1;
    slip.label.Name = QStringLiteral("ScheinLabel");
    slip.panel.Name = QStringLiteral("ScheinPanel");
    slip.field.Name = QStringLiteral("ScheinFeld");
    slip.label.Caption = QStringLiteral("&") + QStringLiteral("Spielschein ");
    // Stays set when load() returns, so no change handler works on a half-built form. activate()
    // clears it, or CloseSysG77Form() if the dialog was not activated.
    c.ControlsUpdating = true;
    ShowTicketCount();
    for (EntryRow& r : rows) {
        r.label.ForeColor = c.FocusForeColor;
        r.field.ForeColor = c.InputTextColor;
    }
    // The digits of a Losnummer and the lottery the messages name.
    if (c.ExtraLottery1Played) {
        // If both extra lotteries are played, the first one decides the digits and the name.
        Digits = c.Spiel77DigitCount;
        LotteryName = c.ExtraLottery1Name;
    } else {
        Digits = c.Super6DigitCount;
        LotteryName = c.ExtraLottery2Name;
    }
    number.label.Caption = core::MakeAccelCaption(LotteryName, QString());
    number.digits = Digits;
    slip.digits = 6;
    // 2.
    controls = ControlTable();
    controls.set(kForm, ControlProp::Width, 7530);
    controls.set(kForm, ControlProp::Height, 3465);
    controls.add(kOptionFrame, ControlTable::labelProps());
    controls.set(kOptionFrame, ControlProp::Left, 135);
    controls.set(kOptionFrame, ControlProp::Top, 1260);
    controls.set(kOptionFrame, ControlProp::Width, 2850);
    controls.set(kOptionFrame, ControlProp::Height, 1545);
    for (int i = 0; i < 2; ++i) controls.add(outputOption(i), ControlTable::optionProps());
    controls.add(kExplain, ControlTable::labelProps());
    for (const QString& b : {kOk, kEsc, kList, kDelete, kGenerate})
        controls.add(b, ControlTable::buttonProps());
    // The tops follow the order of the button list in the loop below, so a further button needs a
    // further top here.
    const int tops[] = {180, 765, 1350, 1980, 2610};
    int i = 0;
    for (const QString& b : {kOk, kEsc, kList, kDelete, kGenerate}) {
        controls.set(b, ControlProp::Left, 5805);
        controls.set(b, ControlProp::Top, tops[i++]);
        controls.set(b, ControlProp::Width, 1500);
        controls.set(b, ControlProp::Height, 600);
        controls.set(b, ControlProp::Visible, true);
    }
    systems::SetOutputOptions(controls);
    controls.set(kOptionFrame, ControlProp::Visible, false);
    core::SetStandardButtons(controls);
    core::SetButtonStyle(controls, kGenerate, QStringLiteral("&Generieren"));
    controls.set(kGenerate, ControlProp::Visible, y.AutoLosNumbers);
    caption =
        core::state().CommandTitle + QStringLiteral(" (") + core::GetConfirmModeText() + QStringLiteral(")");
    // The button list copies caption and visibility as they stand now, so it has to be filled
    // after both have been set in the control table.
    buttons.clear();
    for (const QString& b : {kOk, kEsc, kList, kDelete, kGenerate})
        buttons.push_back(
            EntryButton{b, controls.caption(b), controls.get(b, ControlProp::Visible).toBool()});
    // 3.
    core::input().FieldMaxDigits = Digits;
    // Repeats the place of the Esc button set above: left 5805, second top 765, 1500 wide and 600
    // high. Change both together.
    core::Rect esc{5805, 765, 1500, 600};
    keypad.frame = core::Rect{4140, 90, 1500, 1815};
    int32_t height = 0;
    core::BuildKeypad(keypad, esc, core::KeypadAnchor{}, 0, height);
    keypad.keys[10].visible = keypad.keys[11].visible = false;
    core::input().KeypadFormOpen = true;
    MouseDown = false;
    ListEnabled = !y.TicketSystemMode;
    controls.set(kList, ControlProp::Enabled, ListEnabled);
    focusRow = SlipRow;
    core::input().FocusedField = &slip.field;
    activated_ = false;
}

// Str() puts a blank before a positive number; the trim keeps " von 12" from getting two blanks.
void SysG77Form::ShowTicketCount() {
    ScheinText = QStringLiteral(" von ") + rt::Str(core::state().TicketCount).trimmed();
}

void SysG77Form::activate() {
    core::State& c = core::state();
    systems::State& y = systems::state();
    if (!activated_) {
        activated_ = true;
        // With no tickets the flag stays set, so slipChange() returns at once instead of reporting
        // a range of 1 to 0. The flag is cleared for good after the call.
        if (core::state().TicketCount > 0) c.ControlsUpdating = false;
        SetTicketFieldText(slipText_);
        slipChange(true, false);
        c.ControlsUpdating = false;
        // Generating starts at LastLosNumber plus the step. Taking the step off here makes the
        // shown number the first one: with 1234567 and step 1, 1234566 is stored and slip 1 gets
        // 1234567 again.
        y.LastLosNumber = core::FieldLong(rows[NumberRow].field.Text) - y.LosNumberCountStep;
    }
    focusNumber();
}

// Restores the former value of ControlsUpdating instead of clearing it, because activate() can
// call this while the flag still has to stay set.
void SysG77Form::SetTicketFieldText(const QString& text) {
    core::State& c = core::state();
    const bool updating = c.ControlsUpdating;
    c.ControlsUpdating = true;
    EntryRow& r = rows[SlipRow];
    r.field.Text = text;
    r.lastText = text;
    core::SelectAllText(r.field);
    c.ControlsUpdating = updating;
}

// Like SetTicketFieldText(), but it also marks the number as changed; a caller that shows a stored
// number has to take that mark back.
void SysG77Form::SetLosNumberText(const QString& text) {
    core::State& c = core::state();
    const bool updating = c.ControlsUpdating;
    c.ControlsUpdating = true;
    EntryRow& r = rows[NumberRow];
    r.field.Text = text;
    r.lastText = text;
    core::SelectAllText(r.field);
    c.ControlsUpdating = updating;
    NumberChanged = true;
}

// Shows the number stored for the slip in y.LosRecordNo, which the caller must have set
// beforehand.
void SysG77Form::readSlip() {
    systems::State& y = systems::state();
    QString spiel77;
    QString super6;
    systems::ReadLosRecord(spiel77, super6);
    QString text = spiel77.trimmed();
    // A short or garbled record holds no Losnummer: the slip reads as blank.
    const bool whole = y.LosBuffer.size() == y.LosRecordLength && y.LosBuffer.endsWith("\r\n");
    if (!whole || !allDigits(text) || text.size() > Digits) {
        text.clear();
        // Makes LastLosNumber plus the step come to 0, which GenerateLosNumbers() treats as no
        // start number.
        y.LastLosNumber = -y.LosNumberCountStep;
    }
    SetLosNumberText(text);
    // A number just read needs no writing back, so the mark from SetLosNumberText() is removed.
    // gotFocus() sets it again when the person enters the field.
    NumberChanged = false;
}

// Gives the screen top for a message below the row. With the dialog at 0 that is 100 + 0 + 675 +
// 375 + 325 = 1475 for the slip row and 1025 for the number row. The clamp comes before the cast,
// so a large dialogTop cannot overflow 16 bits.
int16_t SysG77Form::belowRow(int row) const {
    const int top = row == SlipRow ? kSlipTop : kNumberTop;
    return static_cast<int16_t>(std::clamp(100 + dialogTop + top + kRowHeight + 325, 100, 32767));
}

// Checks the slip number and makes it the current record. A change by the program or Enter also
// reads the record, and Enter moves on to the number field. With both flags false, as for Tab, the
// number is accepted but the number field keeps its text.
void SysG77Form::slipChange(bool programChange, bool enter) {
    core::State& c = core::state();
    systems::State& y = systems::state();
    // 1.
    if (c.ControlsUpdating) return;
    EntryRow& r = rows[SlipRow];
    bool cancelled = false;
    core::input().TempText = QStringLiteral("Spielschein");
    const int16_t maxDigits = core::input().FieldMaxDigits;
    // The limit is shared with the number field, so it is lowered to the slip's 6 digits for this
    // check and put back straight after, before a cancel can leave the method.
    core::input().FieldMaxDigits = 6;
    core::CheckFieldLength(r.field, QString(), cancelled);
    core::input().FieldMaxDigits = maxDigits;
    if (cancelled) {
        esc();
        return;
    }
    // Text with other characters is left in the field without a message; slipText_ and the current
    // record stay as they were.
    if (!allDigits(r.field.Text.trimmed())) return;
    // 2.
    const int32_t n = core::FieldLong(r.field.Text);
    if (n <= 0 || n > core::state().TicketCount) {
        core::SetRangeMessage(1, core::state().TicketCount);
        core::ShowMessage(belowRow(SlipRow), 1, QStringLiteral("FEHLER"), -1, 2, -1);
        // Goes back to the last accepted slip. With 12 tickets, slip 3 accepted and 15 typed, the
        // field shows 3 again and LosRecordNo is 3, so later writes still reach the right record.
        SetTicketFieldText(slipText_);
        y.LosRecordNo = core::FieldLong(slipText_);
        focusSlip();
        return;
    }
    // 3.
    y.LosRecordNo = n;
    slipText_ = QString::number(n);
    r.lastText = r.field.Text;
    if (programChange || enter) readSlip();
    if (enter) focusNumber();
    // Keeps the highest slip reached, not the current one: stepping back from 5 to 2 leaves 5.
    // ok() compares it with TicketCount to decide whether to ask.
    y.G77TicketNumber = std::max(y.G77TicketNumber, n);
}

// Wraps around with 12 tickets as follows: 12 + 1 gives 13 and becomes 1, 1 - 1 gives 0 and
// becomes 12.
void SysG77Form::StepTicketNumber(int16_t delta) {
    const int32_t count = core::state().TicketCount;
    focusSlip();
    int32_t n = core::FieldLong(rows[SlipRow].field.Text) + delta;
    if (n <= 0)
        n = count;
    else if (n > count)
        n = 1;
    SetTicketFieldText(QString::number(n));
    // While this is set, focus events of the slip row change neither the focus nor the colours.
    SlipByProgram = true;
    slipChange(true, false);
    SlipByProgram = false;
    core::SelectAllText(rows[SlipRow].field);
}

void SysG77Form::focusNumber() {
    core::ChangeFieldFocus(&rows[SlipRow].field, &rows[SlipRow].panel, nullptr, nullptr,
                           rows[NumberRow].field, &rows[NumberRow].panel);
    // The shared FocusedField and this dialog's focusRow name the same field and have to move
    // together.
    core::input().FocusedField = &rows[NumberRow].field;
    focusRow = NumberRow;
}

void SysG77Form::focusSlip() {
    core::ChangeFieldFocus(&rows[NumberRow].field, &rows[NumberRow].panel, nullptr, nullptr,
                           rows[SlipRow].field, &rows[SlipRow].panel);
    core::input().FocusedField = &rows[SlipRow].field;
    focusRow = SlipRow;
}

void SysG77Form::gotFocus(int row) {
    core::InputState& in = core::input();
    if (row == NumberRow) {
        in.FieldMaxDigits = Digits;
        // Entering the field counts as a change, so leaving it with a complete number writes the
        // record even if nothing was typed.
        NumberChanged = true;
        NumberHasFocus = true;
        focusNumber();
        return;
    }
    if (row != SlipRow) return;
    SlipHasKeyFocus = true;
    if (!SlipByProgram) {
        in.FieldMaxDigits = 6;
        focusSlip();
    }
}

void SysG77Form::lostFocus(int row) {
    core::State& c = core::state();
    const core::InputState& in = core::input();
    systems::State& y = systems::state();
    if (row == SlipRow) {
        SlipHasKeyFocus = false;
        // Colours and selection stay as they are when the focus moves by mouse or by program, or
        // while a message is waiting.
        if (in.FocusByMouse || SlipByProgram || MessagePending) return;
        core::RestoreFieldColors(rows[SlipRow].field);
        core::RestoreFieldColors(rows[SlipRow].panel);
        rows[SlipRow].field.SelLength = 0;
        return;
    }
    if (row != NumberRow) return;
    NumberHasFocus = false;
    // None of these cases is a person finishing the number. Without this test, pressing a keypad
    // key after 4 of 7 digits would already raise the message about the length.
    if (c.ControlsUpdating || MouseDown || in.FocusByMouse || MessagePending || serviceState().UnattendedRun)
        return;
    EntryRow& r = rows[NumberRow];
    const QString text = r.field.Text.trimmed();
    if (text.size() < Digits) {
        int16_t lines = 0;
        core::ReportFieldLength(LotteryName, text, rt::Str(int32_t(Digits)), -1, int16_t(text.size()), Digits,
                                lines);
        // The message is not shown from within the focus change but from the timer's tick, once
        // the focus has settled.
        ArmFieldMessage(lines);
    } else if (NumberChanged && y.LosFileOpen && allDigits(text)) {
        systems::WriteLosRecord(text);
        // Stored less the step, as in activate(), so that generating would start with this very
        // number.
        y.LastLosNumber = core::FieldLong(text) - y.LosNumberCountStep;
    }
    core::RestoreFieldColors(r.field);
    core::RestoreFieldColors(r.panel);
}

// Runs on each edit of either field. A slip number is merely checked for length here, while a
// number that reaches its full length is written, read back and shown.
void SysG77Form::changed(int row) {
    core::State& c = core::state();
    systems::State& y = systems::state();
    if (c.ControlsUpdating) return;
    EntryRow& r = rows[size_t(row)];
    bool cancelled = false;
    core::input().TempText = r.label.Caption;
    core::input().TempText.remove(u'&');
    const int16_t maxDigits = core::input().FieldMaxDigits;
    core::input().FieldMaxDigits = r.digits;
    core::CheckFieldLength(r.field, QString(), cancelled);
    core::input().FieldMaxDigits = maxDigits;
    if (cancelled) {
        esc();
        return;
    }
    r.lastText = r.field.Text;
    // A typed slip number waits for Enter or Tab.
    if (row != NumberRow) return;
    NumberChanged = true;
    const QString text = r.field.Text.trimmed();
    // Leading zeros count as digits: with Digits at 7, "0012345" is taken and "12345" still waits
    // for more.
    if (text.size() != Digits || !allDigits(text)) return;
    const int32_t number = core::FieldLong(text);
    y.LastLosNumber = number - y.LosNumberCountStep;
    writeSlip(number);
    // As if Enter had been pressed in the slip field: the record is read back.
    SetTicketFieldText(QString::number(y.LosRecordNo));
    // The slip field has just been set back to the record's own slip. A slip number typed but not
    // confirmed therefore cannot redirect the reading to another record.
    slipChange(false, true);
    // Enter handling has put the focus into the number field; this moves it back to the slip
    // field, where Up leads to the next slip.
    focusSlip();
}

// Writes to the record in y.LosRecordNo, so callers set that first. With Digits at 7, 1234 becomes
// "0001234", while 0 or less becomes seven blanks.
void SysG77Form::writeSlip(int32_t number) {
    systems::State& y = systems::state();
    // What WriteLosRow writes in Losnummer editing: the number padded to its digits, blanks for none.
    // The number is written here itself, as WriteLosRow takes a last number of 0 for "none" and
    // would leave Losnummer 1 (counting up) or the slip after 1 (counting down) unwritten.
    y.LosNumberText = number > 0 ? core::ZeroPad(QString::number(number), Digits) : rt::Space(Digits);
    if (y.LosFileOpen) systems::WriteLosRecord(y.LosNumberText);
    // Here the number itself is kept, not the number less the step, so LastLosNumber plus the step
    // gives the number of the slip that follows.
    y.LastLosNumber = std::max(number, 0);
}

// Keeps a copy of the message lines, as the shared ones may be overwritten before the tick.
// MouseDown is set as well, so that neither lostFocus() nor GenerateLosNumbers() acts in the
// meantime.
void SysG77Form::ArmFieldMessage(int16_t lineCount) {
    core::State& c = core::state();
    MessageTop = belowRow(NumberRow);
    MessageLineCount = lineCount;
    messageLines_.clear();
    for (int i = 1; i <= lineCount; ++i) messageLines_ << c.MessageLines[i];
    MessagePending = true;
    MouseDown = true;
    platform::startDeferredTick(timer_, [this] { messageTick(); });
}

void SysG77Form::messageTick() {
    core::State& c = core::state();
    if (timer_) timer_->stop();
    // A tick that comes after the dialog was closed finds nothing pending and ends here.
    if (!MessagePending) return;
    // The shared lines count from 1 and the copy from 0, hence the shift by one.
    for (int i = 0; i < messageLines_.size(); ++i) c.MessageLines[i + 1] = messageLines_[i];
    core::ShowMessage(static_cast<int16_t>(MessageTop), MessageLineCount, QStringLiteral("FEHLER"), -1, 2,
                      -1);
    // Released after the message has returned, so a focus change during it cannot arm a second
    // one; from here on the focus handlers check again.
    MessagePending = false;
    MouseDown = false;
    if (c.ContinueFlag == 0) {
        esc();
        return;
    }
    c.SkipNextEvent = true;
    focusNumber();
}

void SysG77Form::GenerateLosNumbers() {
    core::State& c = core::state();
    systems::State& y = systems::state();
    if (MouseDown || MessagePending) return;
    // 1.
    if (c.OwnSystemMode) {
        // The start number belongs to slip 1. If another slip is current, the person gets a hint
        // and is taken to slip 1, and nothing is generated until the next request.
        if (y.LosRecordNo != 1) {
            c.MessageLines[1] = QStringLiteral("Sie müssen erst den Anfangswert festlegen!");
            core::ShowMessage(belowRow(SlipRow), 1, QStringLiteral("HINWEIS"), -1, 2, -1);
            if (c.ContinueFlag == 0) {
                esc();
                return;
            }
            SetTicketFieldText(QStringLiteral("1"));
            slipChange(true, false);
            focusNumber();
            return;
        }
        // Takes the start from the field as it stands now, whatever earlier edits left in
        // LastLosNumber.
        y.LastLosNumber = core::FieldLong(rows[NumberRow].field.Text) - y.LosNumberCountStep;
    }
    // 2. Each slip gets the previous slip's number + the step; no start number leaves all blank,
    // and counting down stops at the last number above 0.
    int32_t next = y.LastLosNumber + y.LosNumberCountStep;
    for (int32_t slip = 1; slip <= core::state().TicketCount; ++slip) {
        // Tells writeSlip() which record to write.
        y.LosRecordNo = slip;
        const int32_t number = std::max(next, 0);
        writeSlip(number);
        // From 2 with step -1 the slips get 2, 1, blank, blank: once the number is 0, next stays 0
        // and cannot rise again. From 1234567 with step 1 they get 1234567, 1234568 and so on.
        next = number > 0 ? number + y.LosNumberCountStep : 0;
        if (c.OwnSystemMode) {
            SetTicketFieldText(QString::number(slip));
            SetLosNumberText(y.LosNumberText.trimmed());
        }
    }
    // 3.
    if (c.OwnSystemMode) {
        // Counts the slips as done, so ok() does not ask about missing numbers.
        y.G77TicketNumber = core::state().TicketCount;
        y.LosRecordNo = 1;
        SetTicketFieldText(QStringLiteral("1"));
        slipChange(true, false);
        focusNumber();
    }
}

void SysG77Form::ok() {
    core::State& c = core::state();
    systems::State& y = systems::state();
    // 1.
    if (c.ListRequest) systems::RunListOutput(controls);
    // 2.
    if (y.G77TicketNumber < core::state().TicketCount) {
        if (y.G77TicketNumber <= 0) {
            systems::CloseLosFile(-1);
        } else {
            c.MessageLines[1] = QStringLiteral("Sie brauchen") + rt::Str(core::state().TicketCount) +
                                QStringLiteral(" ") + c.ExtraLotteryName + QStringLiteral(" Losnummern!");
            c.MessageLines[2] = QStringLiteral("Trotzdem beenden oder Losnummern generieren?");
            c.ExtraButtonCaption = QStringLiteral("&Generieren");
            c.ExtraAnswer = 0;
            core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 1, -1);
            if (c.ExtraAnswer != 0) {
                c.ExtraAnswer = 0;
                c.ContinueFlag = -1;
                GenerateLosNumbers();
                // The dialog stays open after generating, so the person can look at the numbers
                // and has to confirm again.
                return;
            }
            if (c.ContinueFlag != 0 && c.AnswerFlag == 0) {
                focusNumber();
                return;
            }
            // Neither going on regardless nor cancelling the question may reach the caller as
            // ContinueFlag 0, which would read as a cancelled dialog.
            c.ContinueFlag = -1;
        }
    }
    // 3.
    accepted = true;
    CloseSysG77Form();
}

// Cancels the dialog, whether by button, by key or after a cancelled check or message. In an
// unattended run it asks first, and the answer 0 keeps both the dialog and the run going.
void SysG77Form::esc() {
    core::State& c = core::state();
    ServiceState& d = serviceState();
    if (d.UnattendedRun) {
        c.MessageLines[1] = QStringLiteral("Automatische ") + c.ExtraLotteryName +
                            QStringLiteral("-Generierung") + QStringLiteral(" abbrechen?");
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 1, -1);
        if (c.ContinueFlag != 0 && c.AnswerFlag == 0) {
            c.ContinueFlag = -1;
            return;
        }
        if (c.ContinueFlag != 0 && c.AnswerFlag == -1) {
            systems::CloseLosFile(-1);
            d.UnattendedRun = false;
        }
    }
    // Tells the caller that the dialog was cancelled; it must follow the question, which uses the
    // same flag.
    c.ContinueFlag = 0;
    accepted = false;
    CloseSysG77Form();
}

void SysG77Form::deleteFile() {
    core::State& c = core::state();
    systems::State& y = systems::state();
    // The question names the Losnummern file of the system; only that file goes, never the system.
    core::SetSystemFileMessage(-1, 6016);
    core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 1, -1);
    if (c.ContinueFlag == -1 && c.AnswerFlag == -1) {
        systems::CloseLosFile(-1);
        y.LosFileOpen = false;
    }
    // The dialog closes as cancelled whatever the answer was; the answer decides just about the
    // file.
    c.ContinueFlag = 0;
    accepted = false;
    CloseSysG77Form();
}

void SysG77Form::list() {
    if (core::state().ControlsUpdating) return;
    // Merely notes the wish and lays out the options; the listing itself runs when ok() finds this
    // flag.
    core::state().ListRequest = true;
    systems::LayoutOutputOptions(controls);
}

void SysG77Form::optionClicked(int index, bool value) {
    controls.set(outputOption(index), ControlProp::Value, value ? -1 : 0);
}

void SysG77Form::keyDownByMouse() {
    MouseDown = true;
}

void SysG77Form::keyClicked() {
    MouseDown = false;
}

void SysG77Form::CloseSysG77Form() {
    // Closed before it was ever shown: the load's ControlsUpdating must not outlive the dialog.
    if (!activated_) core::state().ControlsUpdating = false;
    SlipByProgram = false;
    core::input().KeypadFormOpen = false;
    // Both the timer and the pending mark are cleared, so a late tick cannot bring up a message
    // for a closed dialog.
    if (timer_) timer_->stop();
    MessagePending = false;
    closed = true;
}

void SysG77Form::click(const QString& name) {
    if (name == kOk)
        ok();
    else if (name == kEsc)
        esc();
    else if (name == kList)
        list();
    else if (name == kDelete)
        deleteFile();
    else if (name == kGenerate)
        GenerateLosNumbers();
}

EntryKey SysG77Form::keyDown(int row, int16_t keyCode, int16_t shift) {
    namespace k = core::keys;
    if (takeCommonKey(row, keyCode, shift, QStringLiteral("Losnummer"))) return EntryKey::Consumed;
    if (row == SlipRow) {
        if (keyCode == k::Enter) {
            slipChange(false, true);
            return EntryKey::Consumed;
        }
        if (keyCode == k::Tab) {
            // Checks and accepts the slip number but reads no record; the key is passed on, so the
            // normal change of field follows.
            slipChange(false, false);
            return EntryKey::Pass;
        }
        if (keyCode == k::Up || keyCode == k::Down) {
            StepTicketNumber(keyCode == k::Up ? 1 : -1);
            return EntryKey::Consumed;
        }
    }
    switch (keyCode) {
        case k::Esc:
            esc();
            return EntryKey::Closed;
        case k::Slash:
            core::state().PendingKeyCode = keyCode;
            return EntryKey::Consumed;
        // Reached from the number row alone, since the slip row has dealt with both keys above.
        case k::Enter:
        case k::Tab:
            return EntryKey::Next;
        default:
            break;
    }
    return editOrDigitKey(keyCode);
}

// For an option box the number is cut out of the name: "OutputOption(" has 13 characters, so
// "OutputOption(1)" leaves "1)" and, without the last character, 1.
void SysG77Form::hover(const QString& control) {
    if (explainKeyOrButton(control)) return;
    if (control == kList)
        shell::ExplainListButton();
    else if (control == kDelete)
        shell::ExplainDeleteButton();
    else if (control == kGenerate)
        shell::ExplainGenerateButton();
    else if (control.startsWith(QLatin1String("OutputOption(")))
        shell::ExplainOption(static_cast<int16_t>(control.mid(13).chopped(1).toInt()));
    else
        shell::ShowDefaultStatus();
}

void ShowSysG77Form() {
    SysG77Form form;
    form.load();
    const platform::Reply reply = askEntryDialog(form, SysG77Form::kDialogName);
    if (form.closed) return;
    // A presenter that only answered: its answer is the button it stands for.
    if (reply.accepted) {
        // ok() needs an activated form: this reads slip 1 and clears ControlsUpdating.
        form.activate();
        form.ok();
        // ok() can return with the dialog still open, after generating or when the person wants to
        // go on. As nobody is left to answer it, it then ends through esc().
        if (form.closed) return;
    }
    form.esc();
}

}  // namespace numaris::draws
