/*
 * Works out what one member owes in a debit run or is paid in a credit run, from the open member
 * record and syndicate header. Unsettled wins are summed first; a credit run pays them out, a
 * debit run finds the next charge period, prices it and may offset the wins against the fee. The
 * outcome goes into the member record in memory, the two purpose lines and the MemberRecordChanged
 * flag. Storing the record is left to the caller. Wins are settled only after the amount is
 * certain, so a refused fee leaves them owed.
 */
#include "syndicate/member_charge.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/calendar.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "draws/win_classes.h"
#include "generation/week_texts.h"
#include "runtime/vb.h"
#include "shell/command_map.h"
#include "shell/state.h"
#include "syndicate/state.h"
#include "systems/play_form.h"
#include "tickets/member_file.h"
#include "tickets/personal_data.h"
#include "tickets/state.h"

namespace numaris::syndicate {

namespace {

using tickets::kValidMarker;
using tickets::matrixIndex;

struct Week {
    int32_t week = 0;
    int32_t year = 0;
};

// Weeks of different years are compared and subtracted through this running number; week 2 of one
// year is later than week 50 of the year before.
int32_t absWeek(Week w) {
    return core::GetAbsWeek(w.year, 0, w.week);
}

// A week moved past the end of its year, or below 1, lands in the right year however far it went;
// false when it does not fit the record's bytes.
bool normalized(Week& w) {
    // One call may not be enough for a week far out of range, hence the loop; the cap of 600
    // passes guarantees that it ends, and the range test below then decides.
    for (int guard = 0; guard < 600 && (w.week <= 0 || w.week > core::GetWeeksInYear(w.year)); ++guard) {
        if (w.year < 0 || w.year > 255) return false;
        generation::NormalizeWeekYear(w.week, w.year);
    }
    return w.week >= 1 && w.week <= 53 && w.year >= 0 && w.year <= 255;
}

QString weekText(Week w) {
    return core::shownWeekText(w.week, w.year);
}

// The class from which a credit run pays, as the rules of the pair's lottery number it.
int16_t payoutClass(int16_t hits) {
    const draws::ClassTable table = draws::BuildClassTable();
    return hits >= 0 && hits < static_cast<int>(table.plain.size()) ? table.plain[static_cast<size_t>(hits)]
                                                                    : int16_t{0};
}

// The result of a win scan. `latest` means something only when `counted` is true; `pairs` lets the
// caller settle exactly the wins that went into winSum.
struct Scan {
    int64_t winSum = 0;
    bool counted = false;
    Week latest;             // the latest week among the pairs settled
    std::vector<int> pairs;  // the pairs counted
};

// Reads the member record without changing it. The game form and type in the shared state may be
// switched during the scan and are put back before returning.
Scan scanWins(bool credit, int16_t forms, int16_t types) {
    core::State& c = core::state();
    const tickets::MemberRecord& r = tickets::state().CurrentMemberRecord;
    const tickets::SyndicateHeader& h = tickets::state().CurrentSyndicateHeader;
    Scan scan;
    const int16_t savedForm = c.GameForm;
    const int16_t savedType = c.GameType;
    bool formsChanged = false;
    for (int l = 1; l <= std::min<int>(forms, 4); ++l) {
        if (r.Lotteries[l - 1] == 0) continue;
        for (int t = 1; t <= std::min<int>(types, 4); ++t) {
            const int i = matrixIndex(t, l);
            if (r.LastWinWeek[i] == 0) continue;
            const Week win{r.LastWinWeek[i], r.LastWinYear[i]};
            const int64_t owed = tickets::owedWinCents(r, i);
            if (owed <= 0) continue;
            // With a payout threshold above 3, a credit run takes a pair only if the syndicate has
            // a win in one of the classes tested. Otherwise the pair stays out of both sum and
            // `pairs` and remains owed. A pair that passes counts with its whole amount.
            if (credit && h.PayoutFromHits > 3) {
                c.GameForm = static_cast<int16_t>(l);
                c.GameType = static_cast<int16_t>(t);
                systems::SetSpielformFlags(false);
                formsChanged = true;
                const int16_t k = payoutClass(h.PayoutFromHits);
                bool paid = false;
                for (int cls = std::max<int>(k, 1); cls <= std::min<int>(c.WinClassCount - 3, 7); ++cls)
                    if (h.ClassCounts[tickets::classIndex(cls, t, l)] > 0) paid = true;
                if (!paid) continue;
            }
            scan.winSum += owed;
            if (!scan.counted || absWeek(win) > absWeek(scan.latest)) scan.latest = win;
            scan.counted = true;
            scan.pairs.push_back(i);
        }
    }
    if (formsChanged) {
        c.GameForm = savedForm;
        c.GameType = savedType;
        // The flags have to be set again as well, or they would still describe the last pair
        // scanned.
        systems::SetSpielformFlags(false);
    }
    return scan;
}

void reportMissingPrices() {
    core::State& c = core::state();
    QString title;
    tickets::GetSyndicateTitle(title);
    c.MessageLines[1] =
        QStringLiteral("Anteilpreise") + QStringLiteral(" für ") + title + QStringLiteral(" fehlen!");
    c.MessageLines[2] = QStringLiteral("Kann den Zahlungsverkehr nicht abwickeln!");
    core::ShowMessage(-1, 2, QStringLiteral("FEHLER"), -1, 2, -1);
    // Stops the whole run, not just this member, since the prices belong to the syndicate.
    c.ContinueFlag = 0;
}

QString drawDayCode(int lottery) {
    const core::State& c = core::state();
    const int day = lottery == 2 && (c.GermanStateActive || c.PolandActive) ? 3 : c.MainDrawWeekday;
    const QString name = day >= 0 && day <= 7 ? c.WeekdayNames[static_cast<size_t>(day)] : QString();
    return name.left(2);
}

// The period a debit run charges; false when none is due.
bool chargePeriod(Week& from, Week& to) {
    const core::State& c = core::state();
    const ServiceState& s = serviceState();
    const tickets::MemberRecord& r = tickets::state().CurrentMemberRecord;
    const int32_t p = s.RunChargePeriodWeeks;
    if (p < 1) return false;
    const Week begin{r.BeginWeek, r.BeginYear};
    bool fromParticipation = r.ChargeFromWeek == 0;
    if (!fromParticipation) {
        // A later charge moves both ends of the last one by the period: weeks 10 to 13 with a
        // period of 4 become 14 to 17.
        from = {r.ChargeFromWeek + p, r.ChargeFromYear};
        to = {r.ChargeToWeek + p, r.ChargeToYear};
        if (!normalized(from) || !normalized(to)) return false;
        // A participation that begins after the shifted period is a new one and is charged from
        // its own beginning.
        if (r.BeginWeek != 0 && absWeek(from) < absWeek(begin)) fromParticipation = true;
    }
    if (fromParticipation) {
        if (r.BeginWeek == 0) {
            // Without a begin week the charge starts now: current week 20 and a period of 4 give
            // 20 to 23.
            from = {c.CurrentWeekNumber, c.CurrentWeekYear};
            to = {c.CurrentWeekNumber + p - 1, c.CurrentWeekYear};
            return normalized(to);
        }
        from = begin;
        to = {r.EndWeek, r.EndYear};
        if (!normalized(from) || !normalized(to)) return false;
    }
    if (absWeek(to) < absWeek(from)) return false;
    // The lead allows charging ahead: a period from week 14 with a lead of 2 is due from week 12
    // on.
    return absWeek({c.CurrentWeekNumber, c.CurrentWeekYear}) >= absWeek(from) - s.RunChargeLeadWeeks;
}

}  // namespace

bool memberRecordChanged() {
    return serviceState().MemberRecordChanged;
}

double sharePrice(int gameType) {
    const tickets::SyndicateHeader& h = tickets::state().CurrentSyndicateHeader;
    if (gameType < 1 || gameType > 4) return 0;
    // Kept as the single-precision price the header's cents give, as the fee has always billed it.
    return static_cast<double>(static_cast<float>(h.SharePriceCents[gameType - 1] / 100.0));
}

// Sets amountCents to the sum to book, 0 when there is none, or -1 when the fee is out of range.
// Zero alone doesn't mean that nothing happened: when wins cover the whole fee, the record has
// changed and MemberRecordChanged is true, so callers must look at both.
void CalcMemberCharge(int64_t& amountCents, int32_t memberIndex) {
    (void)memberIndex;
    core::State& c = core::state();
    ServiceState& s = serviceState();
    tickets::State& t = tickets::state();
    tickets::MemberRecord& r = t.CurrentMemberRecord;
    const shell::CommandMapState& mode = shell::commandMap();
    const bool credit = mode.PayOutWinsCommand;
    s.MemberRecordChanged = false;
    s.PurposeLine1.clear();
    s.PurposeLine2.clear();
    amountCents = 0;
    // The stop marker holds back debits only; a stopped member still gets wins paid out.
    if (!credit && r.StopMarker == kValidMarker) return;
    if (t.CurrentSyndicateHeader.SharePriceMarker != kValidMarker) {
        reportMissingPrices();
        return;
    }
    // A record from before the ledger gets it from its charged week, before anything changes.
    tickets::ensureWinLedger(r);
    int16_t forms = 0;
    int16_t types = 0;
    tickets::GetSyndicateGameCounts(forms, types);
    const bool offset = credit || s.RunOffsetWins;
    // Without offsetting the scan stays empty, so a plain debit neither counts nor settles wins.
    const Scan scan = offset ? scanWins(credit, forms, types) : Scan{};
    // What is left of earlier wins after offsetting is owed to the member as well.
    const int64_t credited = std::llabs(int64_t{r.WinCredit});
    const int64_t owed = scan.winSum + (offset ? credited : 0);
    const QString ticket = rt::Str(static_cast<long long>(shell::state().LoopIndex));

    if (credit) {
        if (owed <= 0) return;
        // When only an earlier credit is paid and no pair counted, the week already on the record
        // is kept.
        Week paid{r.ChargedWeek, r.ChargedYear};
        if (scan.counted) paid = scan.latest;
        r.ChargedWeek = static_cast<uint8_t>(paid.week);
        r.ChargedYear = static_cast<uint8_t>(paid.year);
        for (const int i : scan.pairs) tickets::settleWins(r, i);
        r.WinCredit = 0;
        amountCents = owed;
        s.PurposeLine1 = QStringLiteral("Anteilige Gewinne") + QStringLiteral(" TG") + ticket +
                         QStringLiteral(", ") + weekText(paid);
        s.MemberRecordChanged = true;
        return;
    }

    Week from, to;
    if (!chargePeriod(from, to)) return;
    // Both ends count: weeks 14 to 17 are 4 weeks.
    const int32_t weeks = absWeek(to) - absWeek(from) + 1;
    double fee = 0;
    bool taken = false;
    QStringList codes;
    for (int l = 1; l <= std::min<int>(forms, 4); ++l) {
        if (r.Lotteries[l - 1] == 0) continue;
        for (int g = 1; g <= std::min<int>(types, 4); ++g) {
            if (r.Takes[matrixIndex(g, l)] == 0) continue;
            taken = true;
            // Rounded after each pair, not once at the end. One share at 1.25 for 2 weeks is 2.5
            // and rounds to 2; a second such pair makes 4.5 and rounds to 4, where a single
            // rounding of 5 would give 5.
            fee = rt::RoundHalfEven(fee + static_cast<double>(t.MemberShares) * sharePrice(g) * weeks);
            codes << c.GameFormRanges[static_cast<size_t>(l)] + drawDayCode(l) +
                         c.GameTypeCodeList[static_cast<size_t>(g)];
        }
    }
    if (!taken) return;
    s.PurposeLine2 = codes.join(u',');
    // A fee the bank file cannot carry is refused by the caller; it is never wrapped.
    int64_t feeCents = fee >= 0 && fee < 1e15 ? static_cast<int64_t>(fee) * 100 : -1;
    if (feeCents < 0 || feeCents > INT32_MAX) {
        amountCents = -1;
        return;
    }
    QString endText = QStringLiteral("-") + weekText(to);
    if (offset && owed > 0) {
        endText += u'*';
        int64_t left = 0;
        // Fee 2000 and owed 5000: nothing is charged and 3000 stays as credit. Fee 2000 and owed
        // 500: 1500 is charged and no credit is left.
        if (feeCents < owed) {
            left = owed - feeCents;
            feeCents = 0;
        } else {
            feeCents -= owed;
        }
        // Replaces the old credit instead of adding to it, since `owed` already contained that.
        r.WinCredit = static_cast<int32_t>(-std::min<int64_t>(left, INT32_MAX));
        for (int l = 1; l <= std::min<int>(forms, 4); ++l) {
            if (r.Lotteries[l - 1] == 0) continue;
            for (int g = 1; g <= std::min<int>(types, 4); ++g) {
                const int i = matrixIndex(g, l);
                if (r.LastWinWeek[i] == 0) continue;
                // Turns the win amounts positive, also for pairs the scan passed over as owing
                // nothing; INT32_MIN is caught because std::abs can't represent its result.
                r.WinsA[i] = r.WinsA[i] == INT32_MIN ? INT32_MAX : std::abs(r.WinsA[i]);
                r.WinsB[i] = r.WinsB[i] == INT32_MIN ? INT32_MAX : std::abs(r.WinsB[i]);
                r.WinsC[i] = r.WinsC[i] == INT32_MIN ? INT32_MAX : std::abs(r.WinsC[i]);
            }
        }
        // The wins offset are settled: the next run does not offset them again.
        for (const int i : scan.pairs) tickets::settleWins(r, i);
        if (scan.counted) {
            r.ChargedWeek = static_cast<uint8_t>(scan.latest.week);
            r.ChargedYear = static_cast<uint8_t>(scan.latest.year);
        }
    }
    // This period is the base from which chargePeriod derives the next one. The earlier returns
    // skip it, so a member not charged now comes up again for the same weeks.
    r.ChargeFromWeek = static_cast<uint8_t>(from.week);
    r.ChargeFromYear = static_cast<uint8_t>(from.year);
    r.ChargeToWeek = static_cast<uint8_t>(to.week);
    r.ChargeToYear = static_cast<uint8_t>(to.year);
    r.ChargeCents = static_cast<int32_t>(feeCents);
    // A fee fully covered by wins leaves no charge to mark, though its period counts as charged.
    r.ChargeMarker = feeCents > 0 ? kValidMarker : int16_t{0};
    amountCents = feeCents;
    s.PurposeLine1 = QStringLiteral("Geb.") + QStringLiteral(" TG") + ticket + QStringLiteral(", ") +
                     weekText(from) + endText;
    s.MemberRecordChanged = true;
}

}  // namespace numaris::syndicate
