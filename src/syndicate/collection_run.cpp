/*
 * Runs the payment commands over one syndicate or all of them and hands each one's member file to
 * a worker: the member list, the payment receipt or cancellation, or WriteDtaus for a bank run.
 * RunCollection is the entry: it asks for the syndicate, goes through the tickets in turn and ends
 * with the ticket it began on. The steps share state instead of returning results: ContinueFlag
 * tells whether to go on, and MemberMode and TicketLevel tell whether a number means a member or a
 * ticket. The run's counters live in ServiceState and are cleared before the loop.
 */
#include "syndicate/collection_run.h"

#include <QString>
#include <algorithm>

#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"
#include "generation/progress_box.h"
#include "printing/state.h"
#include "runtime/format.h"
#include "shell/command_map.h"
#include "shell/output_device.h"
#include "shell/paging.h"
#include "shell/printer_output.h"
#include "shell/state.h"
#include "syndicate/dtaus_file.h"
#include "syndicate/member_period.h"
#include "syndicate/state.h"
#include "tickets/member_file.h"
#include "tickets/personal_data.h"
#include "tickets/state.h"
#include "tickets/ticket_list_controller.h"
#include "tickets/ticket_number_form.h"
#include "tickets/ticket_records.h"
#include "tickets/ticket_switch.h"

namespace numaris::syndicate {

namespace {

// -1 means go on; any other value is taken as a cancellation, which the loops here test between
// their steps.
bool go() {
    return core::state().ContinueFlag == -1;
}

// Reads the first five characters: "00012\" gives 12. Text that is no number gives 0, which
// RunCollection takes as no ticket to go back to.
int32_t folderNumber(const QString& folder) {
    return folder.left(5).toInt();
}

bool listCommand() {
    const shell::CommandMapState& m = shell::commandMap();
    return m.OpenPaymentsCommand || m.MemberListCommand;
}

bool bankRun() {
    const shell::CommandMapState& m = shell::commandMap();
    return m.CollectContributionsCommand || m.PayOutWinsCommand;
}

bool paymentBooking() {
    const shell::CommandMapState& m = shell::commandMap();
    return m.BookPaymentsCommand || m.CancelChargeCommand;
}

// The protocol question of a debit or credit run; false when it was cancelled.
bool askProtocol() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& s = serviceState();
    const QString word =
        shell::commandMap().PayOutWinsCommand ? QStringLiteral("gut") : QStringLiteral("last");
    core::state().CommandTitle =
        QStringLiteral("Protokoll Sammel") + word + QStringLiteral("schrift vom ") + c.TodayText;
    core::state().ScreenOutput = false;
    core::state().PrinterRequested = true;
    c.MessageLines.clear();
    c.MessageLines[1] = core::state().CommandTitle + QStringLiteral(" drucken?");
    core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 1, -1);
    if (!go()) return false;
    // Answering no does not end the run: the function still returns true and the payments are made
    // without a protocol. Only a cancelled question returns false.
    s.ProtocolPrinted = c.AnswerFlag == -1;
    if (s.ProtocolPrinted) {
        core::state().HeadLines[2] = QString();
        const int width = std::max<int>(sh.CharsPerLine, 0);
        core::state().HeadLines[3] =
            (QStringLiteral("Mitspieler") +
             QStringLiteral("  Name, Bank, Konto, Verwendung                        Betrag") +
             QStringLiteral(" (") + c.CurrencyName + QStringLiteral(")"))
                .leftJustified(width);
        c.LineCount = 3;
    }
    return true;
}

void listMembers(int32_t n) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    tickets::State& t = tickets::state();
    ServiceState& s = serviceState();
    // Whatever the list leaves in LoopIndex, the caller finds its syndicate number there again
    // afterwards.
    const int32_t loop = sh.LoopIndex;
    t.MemberMode = true;
    c.TicketLevel = false;
    // The whole member list of syndicate n.
    (void)n;
    t.SelectedNumberText = QStringLiteral("Alle");
    s.SyndicateOpenTotal = rt::Currency{};
    // RunCollection decides by this count whether a grand total is due and whether to report that
    // no syndicate with members was found.
    ++s.SyndicatesListed;
    QString number = QStringLiteral("Alle");
    tickets::ShowTicketList(number, 0, -1, 0, 0);
    t.MemberMode = false;
    c.TicketLevel = true;
    sh.LoopIndex = loop;
}

// A debit or credit run that charged or paid no member says so instead of ending without a word.
void nothingToBook(const QString& syndicateTitle) {
    core::State& c = core::state();
    c.MessageLines.clear();
    c.MessageLines[1] = shell::commandMap().PayOutWinsCommand
                            ? QStringLiteral("Keine auszuzahlenden Gewinne gefunden!")
                            : QStringLiteral("Keine fälligen Beiträge gefunden!");
    // The title is known when the run covered a single number; the notice then has two lines,
    // otherwise one.
    int16_t lines = 1;
    if (!syndicateTitle.isEmpty()) c.MessageLines[++lines] = syndicateTitle;
    core::ShowMessage(-1, lines, QStringLiteral("HINWEIS"), -1, 2, -1);
    // Closing this notice must not count as a cancelled run, whichever way it was closed, so both
    // flags are set back.
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
}

}  // namespace

void ShowOpenTotal(rt::Currency total, bool allSyndicates) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    const QString subject =
        allSyndicates ? QStringLiteral("alle ") + QStringLiteral("Tipp-Gemeinschaft") + QStringLiteral("en")
                      : QStringLiteral("Tipp-Gemeinschaft");
    int16_t needed = allSyndicates ? static_cast<int16_t>(core::state().PageLastLine + 1)
                                   : static_cast<int16_t>(sh.CurrentLine + 2);
    int16_t heads = c.LineCount;
    int16_t withHeads = -1;
    shell::CheckNewPage(needed, core::state().HeadLines, heads, withHeads);
    if (!go()) return;
    // The blank line sets the total off from the list above it; on a page just begun there is
    // nothing to set off.
    if (!sh.NewPageStarted) shell::PrintLine(sh.OutputLine, 0, QString());
    QString line = QStringLiteral(" ***** ") + QStringLiteral("Offener Gesamtbetrag für ") + subject +
                   QStringLiteral(": ") + rt::Format(total, QStringLiteral("#,##0.00")) + u' ' +
                   c.CurrencyName + QStringLiteral(" ***** ");
    const bool printer = !c.ScreenDeviceActive;
    if (printer) {
        const printing::State& p = printing::state();
        line = p.BoldOnCode + line + p.BoldOffCode;
    }
    shell::PrintLine(sh.OutputLine, 0, line);
    if (printer && !allSyndicates) {
        // Each syndicate's list ends its page; the next one begins on a first page.
        int16_t past = static_cast<int16_t>(core::state().PageLastLine + 1);
        int16_t none = 0;
        shell::CheckNewPage(past, core::state().HeadLines, heads, none);
        core::state().PageNumberBase = 0;
        sh.FirstPagePending = true;
    }
}

void ShowOpenPayments() {
    core::State& c = core::state();
    tickets::State& t = tickets::state();
    ServiceState& s = serviceState();
    QString title;
    tickets::GetSyndicateTitle(title);
    // The head line is shared state, so the caller's text is kept here and put back once the
    // members are done.
    const QString savedHead = core::state().HeadLines[1];
    core::state().HeadLines[1] = QStringLiteral("Zahlungsverkehr") + QStringLiteral(" für ") + title;
    shell::PrintHeadLines(1, c.LineCount);
    // Holds the member count at this point, which RunCollection has tested to be at least 1. It is
    // taken before the selection dialog runs.
    const int32_t members = c.HighestTicketNumber;
    t.MemberMode = true;
    c.TicketLevel = false;
    QString answer;
    tickets::SelectTicketNumber(QStringLiteral("1"), answer);
    if (go()) {
        int32_t first = 1;
        int32_t last = members;
        s.OneMemberChosen = answer != QStringLiteral("Alle");
        if (s.OneMemberChosen) first = last = answer.toInt();
        bool met = false;
        // Both ends are held within the existing members. An answer of 0 makes the loop run from 1
        // to 0, and 9 with five members from 9 to 5, so neither loads a record.
        for (int32_t m = std::max(first, 1); m <= std::min(last, members) && go(); ++m) {
            tickets::LoadTicket(m, 0);
            if (!t.RecordValid || !t.OpenCharge) continue;
            met = true;
            t.SelectedNumberText = QString::number(m);
            tickets::LoadMemberGames();
            EditMemberPeriod();
            // Leaving here comes before the write, so a cancelled edit does not reach the member
            // file. After a completed edit the record is stored only if its ChargeMarker is 0.
            if (!go()) break;
            if (t.CurrentMemberRecord.ChargeMarker == 0) tickets::PutTicketRecord(m);
        }
        if (!met && go()) {
            c.MessageLines.clear();
            c.MessageLines[1] = QStringLiteral("Keine offenen Zahlungen gefunden!");
            QString second = title;
            // For a single chosen member the notice names that member after the syndicate. The
            // range test keeps LoadTicket from being called with a number outside the file.
            if (s.OneMemberChosen && first >= 1 && first <= members) {
                tickets::LoadTicket(first, 0);
                QString member;
                tickets::GetMemberTitle(member);
                second += u'/' + member;
            }
            c.MessageLines[2] = second;
            core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 2, -1);
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
        }
    }
    t.MemberMode = false;
    c.TicketLevel = true;
    core::state().HeadLines[1] = savedHead;
    shell::PrintHeadLines(1, c.LineCount);
}

void RunCollection() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    tickets::State& t = tickets::state();
    ServiceState& s = serviceState();
    // The cancellation is the menu's mode; the member file's booking reads it here.
    s.CancelChargeCommand = shell::commandMap().CancelChargeCommand;
    const int32_t remembered = folderNumber(c.TicketFolder);
    // The loop leaves member counts in this field, so the value found on entry is kept and
    // restored at the very end.
    const int32_t highest = c.HighestTicketNumber;
    const bool bank = bankRun();
    bool panel = false;
    QString answer, oneSyndicate;
    // Flags left by an earlier command would otherwise end this run before it began.
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    // The run asks for a syndicate, whatever level the syndicate command left.
    t.MemberMode = false;
    c.TicketLevel = true;
    tickets::SelectTicketNumber(QString::number(remembered), answer);
    if (go()) {
        int32_t first = 1;
        // The syndicate menu may have left the member count in HighestTicketNumber: "Alle" goes
        // over every ticket the store counts.
        int32_t last = std::max<int32_t>(highest, c.WinParRecord.HighestTicketNumber);
        if (answer != QStringLiteral("Alle")) first = last = answer.toInt();
        if (listCommand()) {
            s.PaymentListRun = true;
            s.RunOpenTotal = rt::Currency{};
        }
        // Stays true for commands that ask nothing. A cancelled protocol question makes it false,
        // and then neither the panel appears nor the loop runs.
        bool asked = true;
        if (bank) {
            asked = askProtocol();
            if (asked) {
                generation::ShowXPlainPanel(core::state().OutputForm.get(), false);
                panel = true;
            }
        }
        s.SyndicatesListed = 0;
        s.CRecordCount = 0;
        s.RunMembersBooked = 0;
        for (int32_t n = std::max(first, 1); asked && n <= last && go(); ++n) {
            // LoadTicket has to read ticket n here and not member n, so the level is set anew in
            // each round.
            t.MemberMode = false;
            c.TicketLevel = true;
            tickets::LoadTicket(n, 0);
            if (!t.RecordValid || !t.SyndicateTicket) continue;
            if (n != remembered) {
                // The folder name is the number in five digits: 7 becomes "00007\", the form that
                // folderNumber reads back.
                c.TicketFolder = core::ZeroPad(QString::number(n), 5) + u'\\';
                c.TicketTitleStale = true;
                QString address;
                tickets::ChangeTicket(n, 0, 0, address, 0);
                if (!go()) break;
            }
            tickets::OpenMemberFile();
            tickets::CheckSyndicateMembers(0);
            // A syndicate without members is closed and passed over before a worker sees it, so it
            // does not count as listed either.
            if (c.HighestTicketNumber < 1) {
                tickets::CloseMemberFile();
                continue;
            }
            // WriteDtaus takes the syndicate's number from LoopIndex, so it must be set before the
            // worker is called.
            sh.LoopIndex = n;
            if (first == last) tickets::GetSyndicateTitle(oneSyndicate);
            if (listCommand()) {
                listMembers(n);
            } else if (paymentBooking()) {
                ShowOpenPayments();
            } else if (bank) {
                // Page numbering starts afresh for each syndicate of a bank run, and its first
                // block begins a new page.
                sh.PageNumber = 0;
                core::state().PageNumberBase = 0;
                sh.FirstPagePending = true;
                const tickets::SyndicateHeader& h = t.CurrentSyndicateHeader;
                // Copied from this syndicate's header before WriteDtaus runs, so that the values
                // of the syndicate before are not carried over.
                s.RunChargePeriodWeeks = h.ChargePeriodWeeks;
                s.RunChargeLeadWeeks = h.ChargeLeadWeeks;
                s.RunOffsetWins = h.OffsetWinsMarker == tickets::kValidMarker;
                WriteDtaus();
            }
            if (!go()) break;
            tickets::CloseMemberFile();
        }
        if (go() && shell::commandMap().OpenPaymentsCommand && s.SyndicatesListed > 1)
            ShowOpenTotal(s.RunOpenTotal, true);
        // A list that found no syndicate with members says so instead of showing nothing.
        if (go() && asked && listCommand() && s.SyndicatesListed == 0) {
            c.MessageLines.clear();
            c.MessageLines[1] = QStringLiteral("Keine Tipp-Gemeinschaft mit Mitspielern gefunden!");
            core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
        }
    }
    if (bank) {
        if (panel) generation::HideXPlainPanel(core::state().OutputForm.get());
        // WriteDtaus normally finishes its own file. One that is still open here is completed, or
        // deleted if the run was cancelled.
        if (s.DtausOpen) FinishDtaus();
        if (panel && go() && s.RunMembersBooked == 0) nothingToBook(oneSyndicate);
    }
    // Back to the ticket the command began on, whatever ended it.
    const int16_t cont = c.ContinueFlag;
    s.PaymentListRun = false;
    s.CancelChargeCommand = false;
    t.MemberMode = false;
    c.TicketLevel = true;
    c.TicketTitleStale = true;
    if (remembered > 0) {
        // The way back is taken after a cancelled run too, so the flag says go on for its
        // duration. The saved value is then restored, which keeps the cancellation visible after
        // the return.
        c.ContinueFlag = -1;
        tickets::LoadTicket(remembered, 0);
        c.TicketFolder = core::ZeroPad(QString::number(remembered), 5) + u'\\';
        QString address;
        tickets::ChangeTicket(remembered, 0, 0, address, 0);
        c.ContinueFlag = cont;
    }
    c.HighestTicketNumber = highest;
}

}  // namespace numaris::syndicate
