#include "tickets/member_file.h"

#include <QFileInfo>
#include <algorithm>

#include "core/calendar.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "draws/compare_options.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"
#include "generation/state.h"
#include "generation/week_texts.h"
#include "runtime/code_page.h"
#include "runtime/currency.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "syndicate/state.h"
#include "tickets/rebuild.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"

namespace numaris::tickets {

namespace {

const QString kSource = QStringLiteral("Mitspielerdatei");

constexpr const char* kMemberFileName = "LOSNAMEN.DAT";

rt::RecordFile* memberFile() {
    return rt::FileTable::instance().file(state().MemberFileNumber);
}

QString memberFilePath() {
    return rt::resolvePath(core::state().TicketFolder + QString::fromLatin1(kMemberFileName));
}

void writeHeader() {
    if (rt::RecordFile* f = memberFile()) rt::PutRecord(*f, 1, state().CurrentSyndicateHeader, kSource);
}

int32_t memberCountOf(const rt::RecordFile* f) {
    if (!f) return 0;
    return static_cast<int32_t>(std::max<int64_t>(0, f->sizeBytes() / kMemberRecordLength - 1));
}

// A currency amount as the cents the records store (the accounting pays and shows them as cents),
// rounded half to even.
int32_t centsOf(rt::Currency amount) {
    return static_cast<int32_t>(std::clamp<int64_t>(amount.toScaled(100), INT32_MIN + 1, INT32_MAX));
}

uint8_t byteOf(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

int32_t clampedCents(int64_t cents) {
    return static_cast<int32_t>(std::clamp<int64_t>(cents, INT32_MIN + 1, INT32_MAX));
}

// What of pair i's last booked week no run has settled yet.
int64_t owedOfLastWeek(const MemberRecord& r, int i) {
    return lastWinCents(r, i) - r.WinsSettled[i];
}

}  // namespace

void OpenMemberFile() {
    State& t = state();
    const auto& c = core::state();
    if (!t.MemberFileOpen) {
        t.MemberFileNumber = kMemberFileNo;
        const QString path = memberFilePath();
        if (path.isEmpty()) {
            core::state().ContinueFlag = 0;
            return;
        }
        if (!rt::FileTable::instance().open(t.MemberFileNumber, path, kMemberRecordLength)) {
            // A syndicate without its folder has no members yet; a file there that cannot be used
            // is told.
            if (QFileInfo::exists(path) || QFileInfo(QFileInfo(path).absolutePath()).isDir())
                rt::RaiseRecordFileError(path, rt::RecordOp::Open, rt::FileTable::instance().lastOpenError(),
                                         kSource);
            core::state().ContinueFlag = 0;
            return;
        }
        t.MemberFileOpen = true;
        t.CurrentSyndicateHeader = SyndicateHeader{};
        rt::GetRecord(*memberFile(), 1, t.CurrentSyndicateHeader);
        SyndicateHeader& h = t.CurrentSyndicateHeader;
        if (h.Marker != kValidMarker) {
            h = SyndicateHeader{};
            rt::putFixed(h.Reserved522, QString());
            h.SharesMarker = kValidMarker;
            h.ChargePeriodWeeks = c.MaxRunWeeksNormal;
            h.ChargeLeadWeeks = 2;
            h.PayoutFromHits = 3;
            for (int16_t f = 1; f <= 4; ++f) InitSharePriceSlot(f);
            h.Marker = kValidMarker;
            writeHeader();
        }
    }
    const SyndicateHeader& h = t.CurrentSyndicateHeader;
    for (int type = 1; type <= 4; ++type)
        t.SharePrices[static_cast<size_t>(type)] = h.SharePriceMarker == kValidMarker
                                                       ? rt::Currency::fromCents(h.SharePriceCents[type - 1])
                                                       : rt::Currency{};
    t.TotalShares = h.TotalShares;
    t.AvailableShares = h.FreeShares;
}

void OpenSyndicateMemberFile(int32_t n) {
    auto& c = core::state();
    const QString kept = c.TicketFolder;
    if (n > 0) c.TicketFolder = ticketFolderOf(n);
    OpenMemberFile();
    c.TicketFolder = kept;
}

void CloseMemberFile() {
    State& t = state();
    if (!t.MemberFileOpen) return;
    t.MemberFileOpen = false;
    const rt::RecordFile* f = memberFile();
    core::state().LastFileLength = f ? f->sizeBytes() : 0;
    rt::FileTable::instance().close(t.MemberFileNumber);
}

void CheckSyndicateMembers(int16_t command) {
    auto& c = core::state();
    c.HighestTicketNumber = memberCountOf(memberFile());
    if (c.HighestTicketNumber == 0 && command >= 12) {
        c.MessageLines[1] = QStringLiteral("Noch kein ") + QStringLiteral("Mitspieler") +
                            QStringLiteral(" für ") + QStringLiteral("Tipp-Gemeinschaft") +
                            c.TicketNumberText + QStringLiteral(" vorhanden!");
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
    }
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
}

void ConvertToSyndicate() {
    State& t = state();
    auto& c = core::state();
    if (t.SyndicateTicket) return;
    c.MessageLines[1] = QStringLiteral("Gewählter Schein ist keine ") + QStringLiteral("Tipp-Gemeinschaft") +
                        QStringLiteral("!");
    c.MessageLines[2] =
        QStringLiteral("Schein in ") + QStringLiteral("Tipp-Gemeinschaft") + QStringLiteral(" umwandeln?");
    core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 1, -1);
    if (c.AnswerFlag == -1 && c.ContinueFlag == -1) {
        MakeSyndicate();
    } else {
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
    }
}

void MakeSyndicate() {
    State& t = state();
    auto& c = core::state();
    MarkSyndicateTicket();
    const int32_t number = static_cast<int32_t>(rt::Val(t.SelectedNumberText));
    const QString savedFolder = c.TicketFolder;
    c.TicketFolder = ticketFolderOf(number);
    c.TicketTitleStale = true;
    SaveTicket(number);
    OpenMemberFile();
    c.TicketFolder = savedFolder;
}

void CompactMemberFile() {
    State& t = state();
    auto& c = core::state();
    if (!t.MemberMode || !t.MemberFileOpen) return;
    int32_t valid = 0;
    int64_t shares = 0;
    int32_t highestDeleted = 0;
    for (int32_t m = 1; m <= c.HighestTicketNumber; ++m) {
        LoadTicket(m, 0);
        if (t.RecordValid) {
            ++valid;
            shares += t.CurrentMemberRecord.Shares;
        } else {
            highestDeleted = m;
        }
    }
    if (valid == 0) return;
    SyndicateHeader& h = t.CurrentSyndicateHeader;
    h.MemberCount = valid;
    if (h.SharesMarker == kValidMarker) h.FreeShares = static_cast<int32_t>(h.TotalShares - shares);
    writeHeader();
    if (highestDeleted == 0) return;
    const int32_t members = c.HighestTicketNumber;
    CloseMemberFile();
    const QString path = memberFilePath();
    const bool ok = !path.isEmpty() && rebuildRecordFile(path, kMemberRecordLength,
                                                         [&](rt::RecordFile& from, rt::RecordFile& to) {
                                                             if (!copyRecord(from, 1, to, 1)) return false;
                                                             int64_t next = 2;
                                                             for (int32_t m = 1; m <= members; ++m) {
                                                                 MemberRecord rec{};
                                                                 if (!from.get(m + 1, rec)) return false;
                                                                 if (rec.Marker != kValidMarker) continue;
                                                                 if (!copyRecord(from, m + 1, to, next))
                                                                     return false;
                                                                 ++next;
                                                             }
                                                             return true;
                                                         });
    if (!ok) reportRebuildFailure(c.TicketFolder + QString::fromLatin1(kMemberFileName));
    OpenMemberFile();
}

void OpenSyndicateMembers() {
    State& t = state();
    auto& c = core::state();
    OpenMemberFile();
    if (!t.MemberFileOpen) return;
    BookSyndicateWeek();
    writeHeader();
    t.SavedTicketCount = c.HighestTicketNumber;
    CheckSyndicateMembers(0);
    t.MemberMode = true;
    c.TicketLevel = false;
    const int32_t week = core::GetAbsWeek(c.CurrentWeekYear, 0, c.CurrentWeekNumber);
    bool sharesMissing = false;
    for (int32_t m = 1; m <= c.HighestTicketNumber; ++m) {
        LoadTicket(m, 0);
        if (!t.RecordValid) continue;
        const MemberRecord& r = t.CurrentMemberRecord;
        const int takes = matrixIndex(c.GameType, c.GameForm);
        if (takes < 0 || r.Takes[takes] == 0) continue;
        if (!t.PeriodUnlimited) {
            if (week < core::GetAbsWeek(r.BeginYear, 0, r.BeginWeek) ||
                week > core::GetAbsWeek(r.EndYear, 0, r.EndWeek))
                continue;
        }
        // Without total shares no member's part can be computed: nobody gets anything.
        if (t.TotalShares <= 0) {
            sharesMissing = true;
            break;
        }
        BookMemberWeekWins(static_cast<float>(static_cast<double>(t.MemberShares) / t.TotalShares));
        SaveTicket(m);
    }
    t.MemberMode = false;
    c.TicketLevel = true;
    c.HighestTicketNumber = t.SavedTicketCount;
    if (sharesMissing) {
        c.MessageLines[1] = QStringLiteral("Sie müssen zuerst die Gesamtanteile der ") +
                            QStringLiteral("Tipp-Gemeinschaft") + QStringLiteral(" definieren!");
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
    }
}

void BookSyndicateWeek() {
    State& t = state();
    const auto& c = core::state();
    const auto& d = draws::serviceState();
    SyndicateHeader& h = t.CurrentSyndicateHeader;
    const int i = matrixIndex(c.GameType, c.GameForm);
    if (i < 0) return;
    h.LastWinWeek[i] = byteOf(c.CurrentWeekNumber);
    h.LastWinYear[i] = byteOf(c.CurrentWeekYear);
    if (core::state().PayoutsPresent) {
        h.WinsB[i] = centsOf(d.WeekSpiel77Wins);
        h.WinsC[i] = centsOf(d.WeekSuper6Wins);
        h.WinsA[i] = centsOf(d.WeekLottoWins);
    }
    h.FlagsA[i] = byteOf(d.WeekSpiel77WinCount);
    h.FlagsB[i] = byteOf(d.WeekSuper6WinCount);
    for (int hits = c.MinWinningHits; hits <= c.WinClassCount - 1; ++hits) {
        const int k = classIndex(hits - 2, c.GameType, c.GameForm);
        if (k < 0 || hits < 0 || hits >= static_cast<int>(d.WinClassCounts.size())) continue;
        h.ClassCounts[k] = static_cast<int16_t>(
            std::clamp<int32_t>(d.WinClassCounts[static_cast<size_t>(hits)], -32768, 32767));
    }
}

void BookMemberWeekWins(float ratio) {
    MemberRecord& r = state().CurrentMemberRecord;
    const auto& c = core::state();
    const auto& d = draws::serviceState();
    const int i = matrixIndex(c.GameType, c.GameForm);
    if (i < 0) return;
    ensureWinLedger(r);
    const int32_t week = core::GetAbsWeek(c.CurrentWeekYear, 0, c.CurrentWeekNumber);
    if (r.LastWinWeek[i] != 0) {
        const int32_t last = core::GetAbsWeek(r.LastWinYear[i], 0, r.LastWinWeek[i]);
        // An earlier week than the last one booked: what it booked then is not known any more.
        if (week < last) return;
        if (week > last) {
            r.WinsCarried[i] = clampedCents(int64_t{r.WinsCarried[i]} + owedOfLastWeek(r, i));
            r.WinsSettled[i] = 0;
        }
    }
    r.LastWinWeek[i] = byteOf(c.CurrentWeekNumber);
    r.LastWinYear[i] = byteOf(c.CurrentWeekYear);
    const double share = static_cast<double>(ratio);
    r.WinsB[i] = centsOf(d.WeekSpiel77Wins * share);
    r.WinsC[i] = centsOf(d.WeekSuper6Wins * share);
    r.WinsA[i] = centsOf(d.WeekLottoWins * share);
}

void ensureWinLedger(MemberRecord& r) {
    if (r.WinLedgerMarker == kValidMarker) return;
    const int32_t charged = core::GetAbsWeek(r.ChargedYear, 0, r.ChargedWeek);
    for (int i = 0; i < 16; ++i) {
        const bool settled =
            r.LastWinWeek[i] != 0 && core::GetAbsWeek(r.LastWinYear[i], 0, r.LastWinWeek[i]) <= charged;
        r.WinsCarried[i] = 0;
        r.WinsSettled[i] = settled ? clampedCents(lastWinCents(r, i)) : 0;
    }
    r.WinLedgerMarker = kValidMarker;
}

int64_t lastWinCents(const MemberRecord& r, int i) {
    if (i < 0 || i >= 16 || r.LastWinWeek[i] == 0) return 0;
    return int64_t{r.WinsA[i]} + r.WinsB[i] + r.WinsC[i];
}

int64_t owedWinCents(const MemberRecord& r, int i) {
    if (i < 0 || i >= 16) return 0;
    if (r.WinLedgerMarker != kValidMarker) {
        MemberRecord copy = r;
        ensureWinLedger(copy);
        return owedWinCents(copy, i);
    }
    return int64_t{r.WinsCarried[i]} + owedOfLastWeek(r, i);
}

void settleWins(MemberRecord& r, int i) {
    if (i < 0 || i >= 16) return;
    ensureWinLedger(r);
    r.WinsCarried[i] = 0;
    r.WinsSettled[i] = clampedCents(lastWinCents(r, i));
}

void InitSharePriceSlot(int16_t gameForm) {
    SyndicateHeader& h = state().CurrentSyndicateHeader;
    for (int type = 1; type <= 4; ++type) {
        const int i = matrixIndex(type, gameForm);
        if (i < 0) return;
        h.WinsA[i] = h.WinsB[i] = h.WinsC[i] = 0;
        h.LastWinWeek[i] = h.LastWinYear[i] = 0;
        h.FlagsA[i] = h.FlagsB[i] = 0;
        for (int winClass = 1; winClass <= 7; ++winClass)
            h.ClassCounts[classIndex(winClass, type, gameForm)] = 0;
    }
}

void GetSyndicateGameCounts(int16_t& forms, int16_t& types) {
    const auto& c = core::state();
    if (c.GermanStateActive) {
        forms = static_cast<int16_t>(c.GameFormCount - 1);
        types = c.KombiPlusOffered ? static_cast<int16_t>(c.GameTypeCount - 1) : c.GameTypeCount;
    } else {
        forms = c.GameFormCount;
        types = c.GameTypeCount;
    }
}

void StoreSharePrices() {
    State& t = state();
    int16_t forms = 0;
    int16_t types = 0;
    GetSyndicateGameCounts(forms, types);
    SyndicateHeader& h = t.CurrentSyndicateHeader;
    for (int type = 1; type <= std::min<int>(types, 4); ++type) {
        const int32_t cents = static_cast<int32_t>(std::clamp<int64_t>(
            core::state().PriceInputTable[static_cast<size_t>(type)].toCents(), INT32_MIN, INT32_MAX));
        h.SharePriceCents[type - 1] = cents;
        t.SharePrices[static_cast<size_t>(type)] = rt::Currency::fromCents(cents);
    }
    h.SharePriceMarker = kValidMarker;
}

void CopySharePrices() {
    State& t = state();
    int16_t forms = 0;
    int16_t types = 0;
    GetSyndicateGameCounts(forms, types);
    for (int type = 1; type <= std::min<int>(types, 4); ++type)
        core::state().PriceInputTable[static_cast<size_t>(type)] = t.SharePrices[static_cast<size_t>(type)];
}

void StoreMemberGames() {
    MemberRecord& r = state().CurrentMemberRecord;
    const auto& g = generation::serviceState();
    int16_t forms = 0;
    int16_t types = 0;
    GetSyndicateGameCounts(forms, types);
    // The dialog marks a choice with -1, which no byte holds: any choice is stored as 1.
    const auto flag = [](int16_t chosen) { return static_cast<uint8_t>(chosen != 0 ? 1 : 0); };
    for (int f = 1; f <= std::min<int>(forms, 4); ++f) {
        r.Lotteries[f - 1] = flag(g.MemberGameForms[static_cast<size_t>(f)]);
        for (int type = 1; type <= std::min<int>(types, 4); ++type)
            r.Takes[matrixIndex(type, f)] =
                flag(g.MemberGameTypes[static_cast<size_t>(type)][static_cast<size_t>(f)]);
    }
}

void ResetMemberPeriod() {
    MemberRecord& r = state().CurrentMemberRecord;
    auto& s = syndicate::serviceState();
    r.ChargeMarker = 0;
    r.ChargeCents = 0;
    if (s.CancelChargeCommand) {
        // The charged period goes back by one charge period, so that the next debit run bills the
        // cancelled one again instead of the period from the participation's start.
        const int32_t p = state().CurrentSyndicateHeader.ChargePeriodWeeks;
        const bool first =
            r.BeginWeek != 0 && r.ChargeFromWeek == r.BeginWeek && r.ChargeFromYear == r.BeginYear;
        int32_t fromWeek = r.ChargeFromWeek - p, fromYear = r.ChargeFromYear;
        int32_t toWeek = r.ChargeToWeek - p, toYear = r.ChargeToYear;
        generation::NormalizeWeekYear(fromWeek, fromYear);
        generation::NormalizeWeekYear(toWeek, toYear);
        const auto fits = [](int32_t week, int32_t year) {
            return week >= 1 && week <= 53 && year >= 1 && year <= 255;
        };
        if (first || r.ChargeFromWeek == 0 || p < 1 || !fits(fromWeek, fromYear) || !fits(toWeek, toYear)) {
            r.ChargeFromWeek = r.ChargeFromYear = r.ChargeToWeek = r.ChargeToYear = 0;
        } else {
            r.ChargeFromWeek = static_cast<uint8_t>(fromWeek);
            r.ChargeFromYear = static_cast<uint8_t>(fromYear);
            r.ChargeToWeek = static_cast<uint8_t>(toWeek);
            r.ChargeToYear = static_cast<uint8_t>(toYear);
        }
    } else {
        // The period dialog's texts: the receipt makes the paid period the member's.
        core::State& c = core::state();
        c.PeriodFromText = core::shownWeekText(r.ChargeFromWeek, r.ChargeFromYear);
        c.PeriodToText = core::shownWeekText(r.ChargeToWeek, r.ChargeToYear);
    }
}

void GetMemberTitle(QString& text) {
    QString name = rt::getFixed(state().CurrentMemberRecord.Name);
    while (!name.isEmpty() && (name.back() == u' ' || name.back() == QChar(0))) name.chop(1);
    text = u'(' + name + u')';
}

}  // namespace numaris::tickets
