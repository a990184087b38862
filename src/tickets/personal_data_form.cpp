/*
 * Carries the events of one modal dialog between its own field copies and the shared state. load()
 * fills the form from the state, the row and charge handlers change the form's copy and write it
 * back at once, and ok() hands the rows to AcceptPersonalData(). Messages and sub-dialogs answer
 * through ContinueFlag in core::state(), so handlers return it to -1 afterwards, whereas esc()
 * leaves it at 0 to tell the caller of the cancel. LoadPersonalData() runs the whole course and
 * ends it through esc() if no button did.
 */
#include "tickets/personal_data_form.h"

#include <QStringList>
#include <limits>

#include "core/country.h"
#include "core/messagebox.h"
#include "core/name_tables.h"
#include "core/state.h"
#include "core/sysparam_form.h"
#include "core/utilities.h"
#include "generation/blank_slips.h"
#include "generation/run_services.h"
#include "generation/week_input.h"
#include "platform/interaction.h"
#include "platform/platform.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "syndicate/member_period.h"
#include "tickets/state.h"
#include "tickets/ticket_data.h"
#include "tickets/ticket_limits.h"

namespace numaris::tickets {

namespace {

// A message or sub-dialog can leave its cancel in these flags; without the reset a later test of
// ContinueFlag would take the old answer for its own.
void resetFlags() {
    auto& c = core::state();
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
}

// A name row that names another ticket to take over: digits only, 1..HighestTicketNumber.
bool namesTicket(const QString& text) {
    const QString t = text.trimmed();
    // Nine characters at most keep toInt() within 32 bits, 999999999 being the largest. Leading
    // zeros pass, so "0012" names ticket 12, while "12a" stays a name.
    if (t.isEmpty() || t.size() > 9) return false;
    for (QChar ch : t)
        if (ch < u'0' || ch > u'9') return false;
    const int32_t n = t.toInt();
    return n >= 1 && n <= core::state().HighestTicketNumber;
}

}  // namespace

void PersonalDataForm::load() {
    auto& c = core::state();
    State& t = state();
    // While this is set debitChoice() ignores its event, so filling the controls cannot bring up
    // the authorisation question.
    c.ControlsUpdating = true;
    // Must come before the copies below: it puts the texts and charge options into the state from
    // which they are taken.
    layout = SetupPersonalData(remarks);
    fillRows();
    charge = t.ChargeOptionTexts;
    offsetWins = t.OffsetWinsTicked;
    debitByAuthorisation = t.DebitAuthorized;
    debitFrameVisible = layout.debitFrame;
    if (layout.partnership) partnershipCaption = ShowPartnershipCaption();
    // Activation.
    c.ControlsUpdating = false;
    focusRow = 0;
    // selectClick() kept the country setting before the selection could change it; the next load
    // puts it back, once.
    if (t.IgnoreCountryRestorePending) {
        c.IgnoreTicketCountry = t.SavedIgnoreTicketCountry;
        t.IgnoreCountryRestorePending = false;
    }
}

// State texts count from 1 and rows from 0, so row 0 shows DataFieldTexts[1]. Each text is cut to
// the length its row may hold.
void PersonalDataForm::fillRows() {
    const State& t = state();
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = t.DataFieldTexts[i + 1].left(personalDataMaxLength(static_cast<int>(i)));
}

void PersonalDataForm::rowFocus(int index) {
    if (memberPeriodBusy_ || controlsUpdating) return;
    if (index == 2) rows[2] = proposedCountryText(rows[2]);
}

// True lets the focus move on. During the member period dialog a row counts as left without a
// check, since that dialog takes the focus away itself.
bool PersonalDataForm::leaveRow(int index) {
    if (memberPeriodBusy_ || index < 0 || index >= 10) return true;
    State& t = state();
    const auto i = static_cast<size_t>(index);
    rows[i] = rows[i].left(personalDataMaxLength(index));
    // Decided before the check, because the check itself carries out the take-over and changes the
    // state. With ten tickets, "7" in the name row loads ticket 7, "Meier" is simply a name.
    const bool takeOver = index == 0 && namesTicket(rows[0]);
    bool passed = CheckNumberInput(index, rows[i]);
    if (passed && takeOver) {
        // All rows now come from the other ticket; storing rows[0] as below would put the typed
        // number in place of its name.
        fillRows();
        return true;
    }
    // The bank code is judged together with the country row, as its required form depends on the
    // country.
    if (passed && index == 7) passed = CheckBankCode(rows[2], rows[7]);
    if (!passed) {
        resetFlags();
        focusRow = index;
        return false;
    }
    t.DataFieldTexts[i + 1] = rows[i];
    // Rows 2 and 7 are the two inputs of the debit frame's visibility.
    if (index == 2 || index == 7) updateDebitFrame();
    return true;
}

// The check runs for its take-over and its message; its result is dropped because no focus change
// depends on it.
void PersonalDataForm::rowDoubleClick(int index) {
    if (index < 0 || index >= 10) return;
    CheckNumberInput(index, rows[static_cast<size_t>(index)]);
    if (index == 0 && namesTicket(rows[0])) fillRows();
    resetFlags();
}

void PersonalDataForm::updateDebitFrame() {
    if (!layout.debitFrame) return;
    // Blanks are removed from a copy for the empty test only: "d-" with "123 456 78" shows the
    // frame, a code of blanks hides it, and the row keeps its text.
    QString code = rows[7];
    code.remove(u' ');
    debitFrameVisible =
        rows[2].trimmed().compare(QStringLiteral("D-"), Qt::CaseInsensitive) == 0 && !code.isEmpty();
}

// Val() reads the leading number, so "4 Wochen" passes as 4, while "0" and an empty field are
// replaced by the default. The default is stored too, so state and field agree even though false
// keeps the focus here.
bool PersonalDataForm::leaveChargeField(int index) {
    if (index < 0 || index > 2) return true;
    auto& field = charge[static_cast<size_t>(index)];
    if (rt::Val(field) > 0) {
        state().ChargeOptionTexts[static_cast<size_t>(index)] = field;
        return true;
    }
    core::BeepIfEnabled();
    field = chargeOptionDefault(index, charge[0]);
    state().ChargeOptionTexts[static_cast<size_t>(index)] = field;
    focusCharge = index;
    return false;
}

void PersonalDataForm::spin(int index, int16_t step) {
    if (index < 0 || index > 2) return;
    SpinChargeOption(index, step, charge[static_cast<size_t>(index)]);
    state().ChargeOptionTexts[static_cast<size_t>(index)] = charge[static_cast<size_t>(index)];
    focusCharge = index;
}

// Option 0 needs no question. Any other option holds only if the message was neither cancelled nor
// answered with no; otherwise both flags fall back to false, which is option 0.
void PersonalDataForm::debitChoice(int option) {
    if (controlsUpdating || core::state().ControlsUpdating) return;
    State& t = state();
    auto& c = core::state();
    if (option == 0) {
        t.DebitAuthorized = false;
        debitByAuthorisation = false;
        return;
    }
    c.MessageLines.clear();
    c.MessageLines[1] =
        QStringLiteral("Haben Sie die schriftliche Abbuchungsgenehmigung des Mitspielers vorliegen?");
    core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 1, -1);
    const bool yes = c.ContinueFlag == -1 && c.AnswerFlag == -1;
    t.DebitAuthorized = yes;
    debitByAuthorisation = yes;
    resetFlags();
}

void PersonalDataForm::partnershipClick() {
    auto& c = core::state();
    // Set before the first message, since the message and the period dialog both move the focus
    // and would otherwise set off row checks.
    memberPeriodBusy_ = true;
    bool run = true;
    if (state().OpenCharge) {
        c.MessageLines.clear();
        c.MessageLines[1] = QStringLiteral("Für den ") + QStringLiteral("Mitspieler") +
                            QStringLiteral(" gibt es eine offene Zahlung!");
        c.MessageLines[2] = QStringLiteral("Änderungen der Mitspieldaten können erst nach");
        c.MessageLines[3] = QStringLiteral("Zahlungseingang oder Storno durchgeführt werden!");
        c.MessageLines[4] = QString();
        c.MessageLines[5] = QStringLiteral("Sie können jetzt nur die Einträge ansehen, nicht modifizieren!");
        core::ShowMessage(-1, 5, QStringLiteral("HINWEIS"), -1, 2, -1);
        // An open payment does not bar the dialog; only a cancelled message does.
        run = c.ContinueFlag == -1;
    }
    if (run) {
        syndicate::EditMemberPeriod();
        focusRow = 0;
    }
    resetFlags();
    // Renewed even when the period dialog was not run, so the caption follows the stored data.
    partnershipCaption = ShowPartnershipCaption();
    memberPeriodBusy_ = false;
}

void PersonalDataForm::rangeClick() {
    State& t = state();
    core::state().SysParamPage = 3;
    // Defaults are loaded on the first click only; a second load would overwrite what was entered
    // since.
    if (!t.RunWeeksEdited) {
        t.RunWeeksEdited = true;
        LoadRangeDefaults(0);
    }
    core::ShowSystemParameters();
    core::state().SysParamPage = 0;
    resetFlags();
}

void PersonalDataForm::runsClick() {
    State& t = state();
    core::state().SysParamPage = 4;
    // Has its own mark, separate from the one in rangeClick(), so each of the two sets gets its
    // defaults once.
    if (!t.TipCountsEdited) {
        t.TipCountsEdited = true;
        LoadRunsDefaults(0);
    }
    core::ShowSystemParameters();
    core::state().SysParamPage = 0;
    resetFlags();
}

void PersonalDataForm::landClick() {
    ReloadCountryForm();
    resetFlags();
}

void PersonalDataForm::lotteryClick() {
    auto& c = core::state();
    // The title is borrowed for the lottery choice and put back on both outcomes.
    const QString keptTitle = core::state().CommandTitle;
    core::state().CommandTitle = c.ExtraLotteryName + QStringLiteral(" für ") +
                                 core::GetSyndicateTerm(false).mid(1) + QStringLiteral("wählen");
    ApplyTicketPrintFlags();
    generation::InitSpiel77Print();
    // The choice is stored as -1 or 0 only if it was not cancelled; a cancel leaves the ticket's
    // extra games alone.
    if (c.ContinueFlag == -1)
        StoreTicketExtraGames(c.ExtraLottery1Played ? -1 : 0, c.ExtraLottery2Played ? -1 : 0);
    else
        resetFlags();
    core::state().CommandTitle = keptTitle;
}

void PersonalDataForm::selectClick() {
    State& t = state();
    auto& c = core::state();
    shell::state().ListSelectRequested = true;
    shell::state().PageStartCount = 0;
    sortFrameShown = true;
    sortByName = false;
    if (c.TicketStateMode) {
        // Kept here because ok() may overwrite the setting for the selection; load() restores it
        // from this copy.
        t.SavedIgnoreTicketCountry = c.IgnoreTicketCountry;
        t.IgnoreCountryRestorePending = true;
        ignoreCountry = c.IgnoreTicketCountry;
    }
}

void PersonalDataForm::ok() {
    State& t = state();
    auto& c = core::state();
    if (sortFrameShown && c.TicketStateMode) c.IgnoreTicketCountry = ignoreCountry;
    // Goes into the state before AcceptPersonalData() is called, which receives only rows, remarks
    // and sort order as arguments.
    t.OffsetWinsTicked = offsetWins;
    t.ChargeOptionTexts = charge;
    QStringList texts;
    for (int i = 0; i < layout.rowCount && i < 10; ++i)
        texts << rows[static_cast<size_t>(i)].left(personalDataMaxLength(i));
    int row = -1;
    // A refusal leaves the dialog open. If it names a row, that row gets its text back from the
    // state and the focus.
    if (!AcceptPersonalData(texts, remarks.left(510), sortByName, row)) {
        if (row >= 0 && row < 10) {
            rows[static_cast<size_t>(row)] = t.DataFieldTexts[static_cast<size_t>(row + 1)];
            focusRow = row;
        }
        return;
    }
    closed = accepted = true;
}

// Works in two stages: with the sort frame shown it only hides the frame and withdraws the
// selection request, and the next call cancels the dialog.
void PersonalDataForm::esc() {
    State& t = state();
    shell::state().ListSelectRequested = false;
    if (sortFrameShown) {
        sortFrameShown = false;
        return;
    }
    core::state().ContinueFlag = 0;
    t.ChosenIsCurrentTicket = false;
    ClosePersonalData();
    closed = true;
}

void LoadPersonalData(int32_t ticketNumber) {
    PersonalDataForm form;
    form.load();
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QString::fromLatin1(PersonalDataForm::kDialogName);
    prompt.title = state().DataLabels[0];
    prompt.value = ticketNumber;
    // The view works on this local form through the pointer, so ask() has to return before the
    // function ends.
    prompt.context = &form;
    // With no platform installed nothing is asked and the dialog ends as cancelled.
    if (platform::installed()) platform::get().interaction->ask(prompt);
    // Closed by the window itself: as "&Abbrechen" (a shown sort frame is hidden first).
    if (!form.closed) form.esc();
    // The first call may only have hidden the sort frame; the second then really closes.
    if (!form.closed) form.esc();
}

void ReloadCountryForm() {
    core::ShowCountryForm();
}

}  // namespace numaris::tickets
