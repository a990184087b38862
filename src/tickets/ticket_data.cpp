/*
 * Moves the rows of the data dialog into the current ticket or member record and keeps the share
 * counts of a syndicate consistent with them. AcceptPersonalData drives the sequence: it checks
 * the input, lets StoreTicketData fill the record, then writes the syndicate header or selects the
 * ticket folder, saves and closes. The steps share tickets::state(), where AvailableShares carries
 * the free shares from the member check to the header. A refused count is reported back through
 * ContinueFlag, which is 0 after a refusal and makes the dialog stay open with the permitted
 * number filled in.
 */
#include "tickets/ticket_data.h"

#include <algorithm>
#include <limits>

#include "core/messagebox.h"
#include "core/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "syndicate/member_period.h"
#include "tickets/member_file.h"
#include "tickets/remarks.h"
#include "tickets/state.h"
#include "tickets/ticket_limits.h"
#include "tickets/ticket_records.h"
#include "tickets/ticket_switch.h"

namespace numaris::tickets {

namespace {

const QString kSource = QStringLiteral("Mitspielerdatei");

// Cuts off decimals, so "12.7" gives 12; negative or too large input gives 0. The range is tested
// before the cast because converting an out-of-range double is undefined, and the negated test
// also catches NaN.
int32_t numberOf(const QString& text) {
    const double v = rt::Val(text);
    if (!(v >= 0 && v <= std::numeric_limits<int32_t>::max())) return 0;
    return static_cast<int32_t>(v);
}

// Out-of-range text becomes 0 and is not clamped: "40000" gives 0, while "-5" stays -5.
int16_t smallOf(const QString& text) {
    const double v = rt::Val(text);
    if (!(v >= -32768 && v <= 32767)) return 0;
    return static_cast<int16_t>(v);
}

// One template serves ticket and member records, which share these field names. Row 10, the share
// count, is left out because its check differs between the two.
template <class R>
void putRows(R& r) {
    const auto& f = state().DataFieldTexts;
    rt::putFixed(r.Name, f[1]);
    rt::putFixed(r.Street, f[2]);
    rt::putFixed(r.Land, f[3]);
    rt::putFixed(r.PostCode, f[4]);
    rt::putFixed(r.Town, f[5]);
    rt::putFixed(r.Phone, f[6]);
    rt::putFixed(r.Bank, f[7]);
    rt::putFixed(r.BankCode, f[8]);
    rt::putFixed(r.Account, f[9]);
    r.Marker = kValidMarker;
    r.BankMarker = kValidMarker;
}

// Record 1 of the member file is the header. Without an open file nothing is written.
void writeHeader() {
    State& t = state();
    if (rt::RecordFile* f = rt::FileTable::instance().file(t.MemberFileNumber))
        rt::PutRecord(*f, 1, t.CurrentSyndicateHeader, kSource);
}

void shareNotice(const QString& line1, const QString& line2) {
    auto& c = core::state();
    c.MessageLines[1] = line1;
    c.MessageLines[2] = line2;
    // ShowMessage can leave its answer in ContinueFlag, so the flag is cleared only afterwards;
    // the 0 is what tells AcceptPersonalData of the refusal.
    core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 2, -1);
    c.ContinueFlag = 0;
}

// The member's old shares go back to the free ones before the new count is taken off. With 3 free
// and 2 held, 4 leaves 1 and is accepted; 6 would leave -1, so the member keeps 2 and the notice
// appears. The header's own FreeShares is not changed here, StoreSyndicateShares does that later.
void storeMember() {
    State& t = state();
    MemberRecord& m = t.CurrentMemberRecord;
    putRows(m);
    // Without the marker the stored count is not valid and counts as 0.
    const int32_t old = m.SharesMarker == kValidMarker ? m.Shares : 0;
    m.SharesMarker = kValidMarker;
    const int32_t wanted = shareCountOf(t.DataFieldTexts[10]);
    m.Shares = wanted;
    t.MemberShares = wanted;
    m.DebitMarker = t.DebitAuthorized ? kValidMarker : 0;
    const int64_t left = int64_t{t.CurrentSyndicateHeader.FreeShares} + old - wanted;
    if (left >= 0) {
        t.AvailableShares = static_cast<int32_t>(left);
        return;
    }
    m.Shares = old;
    t.MemberShares = old;
    const int64_t limit = int64_t{t.AvailableShares} + old;
    t.ShareLimit = static_cast<int32_t>(std::clamp<int64_t>(limit, 0, std::numeric_limits<int32_t>::max()));
    shareNotice(QStringLiteral("Es sind nur noch") + rt::Str(static_cast<long long>(t.AvailableShares)) +
                    QStringLiteral(" ") + QStringLiteral("Anteile") + QStringLiteral(" vorhanden!"),
                QStringLiteral("Der Mitspieler kann max.") + rt::Str(static_cast<long long>(t.ShareLimit)) +
                    QStringLiteral(" ") + QStringLiteral("Anteile") + QStringLiteral(" erhalten!"));
}

void storeSyndicateTotal() {
    State& t = state();
    // The file may still be open after a refused count; open it afresh for this store, the file of
    // the syndicate edited (not of the current ticket).
    CloseMemberFile();
    OpenSyndicateMemberFile(numberOf(t.SelectedNumberText));
    if (!t.MemberFileOpen) return;
    SyndicateHeader& h = t.CurrentSyndicateHeader;
    // Shares already given out are the lower bound for the new total. With a total of 10 and 4
    // free, 6 are given: 8 is accepted and leaves 2 free, 5 is refused.
    const int64_t given = int64_t{h.TotalShares} - h.FreeShares;
    t.ShareLimit = static_cast<int32_t>(std::clamp<int64_t>(given, 0, std::numeric_limits<int32_t>::max()));
    const int32_t wanted = shareCountOf(t.DataFieldTexts[10]);
    if (wanted >= t.ShareLimit) {
        t.TotalShares = wanted;
        h.TotalShares = wanted;
        // A header not yet marked has no valid shares given out, so the whole total is free.
        const int32_t free = h.SharesMarker == kValidMarker ? wanted - t.ShareLimit : wanted;
        t.AvailableShares = free;
        h.FreeShares = free;
        h.SharesMarker = kValidMarker;
        h.OffsetWinsMarker = t.OffsetWinsTicked ? kValidMarker : 0;
        h.ChargePeriodWeeks = smallOf(t.ChargeOptionTexts[0]);
        h.ChargeLeadWeeks = smallOf(t.ChargeOptionTexts[1]);
        h.PayoutFromHits = smallOf(t.ChargeOptionTexts[2]);
        writeHeader();
        CloseMemberFile();
        return;
    }
    // Nothing of the header is written; the next store opens the file again.
    CloseMemberFile();
    shareNotice(QStringLiteral("Es sind schon") + rt::Str(static_cast<long long>(t.ShareLimit)) +
                    QStringLiteral(" ") + QStringLiteral("Anteile") + QStringLiteral(" vergeben!"),
                QStringLiteral("Die ") + QStringLiteral("Tipp-Gemeinschaft") +
                    QStringLiteral(" muß mindestens") + rt::Str(static_cast<long long>(t.ShareLimit)) +
                    QStringLiteral(" ") + QStringLiteral("Anteile") + QStringLiteral(" haben!"));
}

void notice(const QString& what) {
    auto& c = core::state();
    c.MessageLines[1] = QStringLiteral("Sie müssen noch die ") + what + QStringLiteral(" eingeben!");
    core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
}

}  // namespace

bool AcceptPersonalData(const QStringList& rowTexts, const QString& remarks, bool sortByNameChosen,
                        int& focusRow) {
    State& t = state();
    auto& c = core::state();
    focusRow = -1;
    c.AnswerFlag = -1;
    t.SortByName = shell::state().ListSelectRequested && sortByNameChosen;
    // A list selection stores nothing and goes straight to closing. Otherwise rowTexts counts from
    // 0 and DataFieldTexts from 1, and rows without a text are emptied.
    if (!shell::state().ListSelectRequested) {
        for (int i = 1; i <= t.DataFieldCount && i <= 10; ++i)
            t.DataFieldTexts[static_cast<size_t>(i)] = i - 1 < rowTexts.size() ? rowTexts[i - 1] : QString();
        if (core::state().SyndicateCommand) {
            // Has to be caught before storing, because shareCountOf would turn an empty or zero
            // count into 1.
            if (t.DataFieldCount >= 10 && rt::Val(t.DataFieldTexts[10]) == 0) {
                notice(QStringLiteral("Anteile"));
                c.ContinueFlag = -1;
                c.BreakFlag = 0;
                focusRow = 9;
                return false;
            }
            if (t.MemberMode && !MemberPeriodKnown()) {
                notice(QStringLiteral("Mitspieldaten"));
                // The answer to the notice is read before the flag is set back to -1; any other
                // value returns to the dialog without opening the period input.
                const bool ok = c.ContinueFlag == -1;
                c.ContinueFlag = -1;
                c.BreakFlag = 0;
                if (!ok) return false;
                syndicate::EditMemberPeriod();
                const bool cancelled = c.ContinueFlag != -1;
                c.ContinueFlag = -1;
                c.BreakFlag = 0;
                // Still no period (the period dialog gave none): one notice is enough; the dialog
                // stays open with everything typed, and nothing is stored.
                if (cancelled || !MemberPeriodKnown()) return false;
            }
        }
        StoreTicketData();
        if (c.ContinueFlag != -1) {
            // The refused count is replaced by the highest or lowest permitted one, which the
            // share check left in ShareLimit. focusRow counts from 0, so 9 is row 10.
            t.DataFieldTexts[10] = QString::number(t.ShareLimit);
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
            focusRow = 9;
            return false;
        }
        if (t.MemberMode)
            StoreSyndicateShares();
        else if (t.ChosenIsCurrentTicket)
            SetTicketFolder(t.SelectedNumberText, -1);
        // In a print command the rows serve the print run only.
        if (!core::state().PrintCommandMode) {
            StoreRemarks(remarks);
            const bool keptStale = c.TicketTitleStale;
            // Saving a ticket other than the current one must not affect the current title's flag,
            // so it is lowered for the save and then put back.
            if (t.OtherTicket) c.TicketTitleStale = false;
            SaveTicket(numberOf(t.SelectedNumberText));
            if (t.OtherTicket) c.TicketTitleStale = keptStale;
        }
    }
    ClosePersonalData();
    return true;
}

// Empty text, "abc" and "0" give 1, "2.9" gives 2. The upper bound is tested before the cast,
// which would otherwise be undefined.
int32_t shareCountOf(const QString& text) {
    const double v = rt::Val(text);
    if (!(v >= 1)) return 1;
    if (v >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

void StoreTicketData() {
    State& t = state();
    if (t.MemberMode) {
        storeMember();
        return;
    }
    // Changes the ticket record in memory only; AcceptPersonalData saves it afterwards.
    putRows(t.CurrentTicketRecord);
    if (core::state().SyndicateCommand) storeSyndicateTotal();
}

void StoreSyndicateShares() {
    State& t = state();
    auto& c = core::state();
    SyndicateHeader& h = t.CurrentSyndicateHeader;
    if (t.NewTicketCreated) {
        const rt::RecordFile* f = rt::FileTable::instance().file(t.MemberFileNumber);
        // The header takes one record, so a file of 4 records holds 3 members; an incomplete last
        // record is not counted. The header's count rises by one but not above this number, and is
        // at least 1.
        const int64_t members = f ? std::max<int64_t>(0, f->sizeBytes() / kMemberRecordLength - 1) : 0;
        c.HighestTicketNumber = static_cast<int32_t>(std::min<int64_t>(members, 32767));
        h.MemberCount = std::max<int32_t>(std::min<int32_t>(h.MemberCount + 1, c.HighestTicketNumber), 1);
    }
    h.FreeShares = t.AvailableShares;
    writeHeader();
}

void ClosePersonalData() {
    State& t = state();
    if (t.MemberMode) {
        CloseMemberFile();
        // After a cancel the number stays. The sum is formed in 64 bits so that the largest number
        // cannot overflow.
        if (core::state().ContinueFlag != 0)
            t.SelectedNumberText = QString::number(int64_t{numberOf(t.SelectedNumberText)} + 1);
        return;
    }
    RestoreTicketLimits();
}

void RestoreTicketLimits() {
    State& t = state();
    auto& c = core::state();
    // Only editing another ticket's data can have displaced the current limits. Tip counts and run
    // weeks have separate flags, and only the edited group is put back.
    if (!t.OtherTicket || !t.EditDataDialog) return;
    if (t.TipCountsEdited) {
        c.TicketMaxTipsNormal = t.KeptTipCounts[0];
        c.TicketMaxTipsSystem = t.KeptTipCounts[1];
        c.TicketMaxTipsVew = t.KeptTipCounts[2];
        c.TicketMaxTipsKombi = t.KeptTipCounts[3];
        SetRunsValues(t.KeptTipCounts[0], t.KeptTipCounts[1], t.KeptTipCounts[2], t.KeptTipCounts[3]);
    }
    if (t.RunWeeksEdited) {
        c.TicketMaxRunWeeksNormal = t.KeptRunWeeks[0];
        c.TicketMaxRunWeeksSystem = t.KeptRunWeeks[1];
        c.TicketMaxRunWeeksVew = t.KeptRunWeeks[2];
        c.TicketMaxRunWeeksKombi = t.KeptRunWeeks[3];
        c.TicketMaxRunWeeksSpirale = t.KeptRunWeeks[4];
        // The argument order differs from the array: the Spirale value, index 4, comes before the
        // Kombi value, index 3.
        SetRangeValues(t.KeptRunWeeks[0], t.KeptRunWeeks[1], t.KeptRunWeeks[2], t.KeptRunWeeks[4],
                       t.KeptRunWeeks[3]);
    }
}

void TakeOverTicketRecord(int32_t n) {
    LoadTicket(n, -1);
    if (!state().MemberMode) ClearGameFormSlots();
}

bool MemberPeriodKnown() {
    return state().CurrentMemberRecord.PeriodMarker == kValidMarker;
}

void StoreTicketExtraGames(int16_t spiel77, int16_t super6) {
    State& t = state();
    TicketNameRecord& r = t.CurrentTicketRecord;
    // Makes the two choices below count: ApplyTicketPrintFlags ignores them without the marker.
    r.ExtraGamesMarker = kValidMarker;
    r.Spiel77On = spiel77;
    r.Super6On = super6;
    SaveTicket(numberOf(t.SelectedNumberText));
}

// The ticket can only switch an extra lottery off, not on: with Spiel77On 1 but PlayExtraLottery1
// 0 it is not played. Without the marker or HasZusatzzahl the general choice applies unchanged.
void ApplyTicketPrintFlags() {
    auto& c = core::state();
    const TicketNameRecord& r = state().CurrentTicketRecord;
    if (c.HasZusatzzahl && r.ExtraGamesMarker == kValidMarker) {
        c.ExtraLottery1Played = r.Spiel77On != 0 && c.PlayExtraLottery1;
        c.ExtraLottery2Played = r.Super6On != 0 && c.PlayExtraLottery2;
    } else {
        c.ExtraLottery1Played = c.PlayExtraLottery1;
        c.ExtraLottery2Played = c.PlayExtraLottery2;
    }
}

}  // namespace numaris::tickets
