#pragma once
// Shared state of the syndicate accounting: what the member file of the ticket store shares with it,
// and the state of a debit or credit run from one member to the next and of its bank file. The run's
// mode is not copied here: shell::commandMap() holds it while the menu command runs.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/currency.h"
#include "tickets/records.h"

namespace numaris::syndicate {

// A member's record as the run changed it, written to the member file only when the payment exists.
struct HeldMemberRecord {
    int32_t member = 0;
    tickets::MemberRecord record{};
};

struct ServiceState {
    bool CancelChargeCommand = false;  // a charge is being cancelled
    QString SyndicateInfoText;         // the display line being built (WrapInfoText prints it)
    QString InfoIndent;                // the prefix of its further lines
    bool PaymentListRun = false;       // a payment run lists the members of a syndicate
    // The open amounts of the list of open payments: of the syndicate listed and of the whole run.
    rt::Currency SyndicateOpenTotal, RunOpenTotal;
    int32_t SyndicatesListed = 0;
    bool OneMemberChosen = false;  // receipt or cancellation for one member, not "Alle"

    // ---- the run of one syndicate (copied from its header by the collection run) -----------------
    int16_t RunChargePeriodWeeks = 0;
    int16_t RunChargeLeadWeeks = 0;
    bool RunOffsetWins = false;
    bool ProtocolPrinted = false;  // the user asked for the protocol
    QString PurposeLine1, PurposeLine2;
    int64_t MemberAmountCents = 0;
    bool MemberRecordChanged = false;  // the last CalcMemberCharge booked something
    int32_t RunMembersBooked = 0;      // members the whole run billed or booked
    std::vector<HeldMemberRecord> HeldMembers;

    // ---- the open bank file ---------------------------------------------------------------------
    bool DtausOpen = false;
    bool CRecordWritten = false;
    bool FileFinished = false;  // the trailer of this syndicate's file was written
    int32_t CRecordCount = 0;
    rt::Currency AmountSum;
    int64_t AccountSum = 0, BankCodeSum = 0;
    rt::Currency NonDtaSum;
    bool NonDtaMet = false;
    bool NonDtaOpen = false;
    QString SenderName, SenderBankName, SenderBankCode, SenderAccount;
    QString SyndicateTown;
    int32_t SyndicateNumber = 0;
    // The medium folder chosen last in this program run; empty = the Media/A setting.
    QString MediumFolder;
    // Tests: runs after the copy to the medium was written, before it is compared with the source.
    std::function<void(const QString& copy)> AfterMediumCopy;
};
ServiceState& serviceState();
void resetServiceState();

}  // namespace numaris::syndicate
