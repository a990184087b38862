/*
 * Turns the loaded member record into a period text, lists the lotteries a member takes part in,
 * and runs the dialog that changes the period. All of it works on shared state: the record in the
 * tickets state, the participation matrices in the generation state, and SyndicateInfoText with
 * InfoIndent, through which table lines reach WrapInfoText. The matrices are only read here, so
 * they must be loaded before ShowParticipation runs. EditMemberPeriod changes the record in memory
 * and gives back the command number and base week it borrows.
 */
#include "syndicate/member_period.h"

#include <QStringList>
#include <algorithm>

#include "core/calendar.h"
#include "core/menu_state.h"
#include "core/state.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/command_map.h"
#include "shell/option_tables.h"
#include "shell/state.h"
#include "syndicate/member_statement.h"
#include "syndicate/state.h"
#include "tickets/member_file.h"
#include "tickets/records.h"
#include "tickets/state.h"

namespace numaris::syndicate {

namespace {

// The record counts years from 1900 (126 is 2026); the text shows the year's last two digits.
QString weekText(uint8_t week, uint8_t year) {
    return core::shownWeekText(week, year);
}

// Saturates instead of wrapping, because the record keeps weeks and years in single bytes: 300
// becomes 255, where a bare cast would leave 44.
uint8_t byteOf(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

}  // namespace

// `form` indexes the captions directly, and one outside the table yields an empty name. The
// negative test must come before the cast to size_t.
QString lotteryName(int form) {
    const auto& captions = core::state().GameFormCaptions;
    if (form < 0 || static_cast<size_t>(form) >= captions.size()) return QString();
    return QString(captions[static_cast<size_t>(form)]).remove(u'&').trimmed().toUpper();
}

// Types count from 1 but menu entries from 0, so type 1 reads entry 0.
QString gameTypeCaption(int type) {
    return shell::menuCaption(QStringLiteral("SpielTypeSat"), type - 1).remove(u'&');
}

void FormatMemberPeriod(QString& text) {
    const tickets::MemberRecord& m = tickets::state().CurrentMemberRecord;
    text = QStringLiteral("Mitspielzeitraum") + QStringLiteral(": ");
    // The order matters: without PeriodMarker the other fields say nothing, and an unlimited
    // period has its weeks stored as 0, so weeks are formatted last.
    if (m.PeriodMarker != tickets::kValidMarker)
        text += QStringLiteral("Unbekannt!");
    else if (m.UnlimitedMarker == tickets::kValidMarker)
        text += QStringLiteral("Unbegrenzt!");
    else
        text += weekText(m.BeginWeek, m.BeginYear) + QStringLiteral(" bis ") +
                weekText(m.EndWeek, m.EndYear) + QStringLiteral(".");
}

void ShowParticipation(int16_t printMode) {
    const core::State& c = core::state();
    const tickets::State& t = tickets::state();
    const generation::ServiceState& g = generation::serviceState();
    ServiceState& s = serviceState();
    int16_t forms = 0, types = 0;
    tickets::GetSyndicateGameCounts(forms, types);
    // Both counts are limited to 4 before they index the matrices, whose slots are used from 1.
    const int lotteries = std::clamp<int>(forms, 0, 4);
    const int typeCount = std::clamp<int>(types, 0, 4);
    qsizetype width = 0;
    for (int f = 1; f <= lotteries; ++f) width = std::max(width, lotteryName(f).size());
    // The summary is left in SyndicateInfoText and nothing is printed; the return keeps it from
    // being overwritten by the table.
    if (printMode != -1) {
        QStringList taken;
        for (int f = 1; f <= lotteries; ++f)
            if (g.MemberGameForms[static_cast<size_t>(f)] != 0) taken << lotteryName(f);
        s.SyndicateInfoText =
            QStringLiteral("Teilnahme an: ") +
            (taken.isEmpty() ? QStringLiteral("Noch nicht definiert!") : taken.join(QStringLiteral(", ")));
        return;
    }
    printStatementHeading(QStringLiteral("Teilnahme an: ") + QStringLiteral(" (") +
                          QStringLiteral("Preisangaben gelten für 1 Woche!") + QStringLiteral(")"));
    const QString indent = s.InfoIndent;
    for (int f = 1; f <= lotteries && c.ContinueFlag == -1; ++f) {
        QStringList names;
        rt::Currency price;
        for (int type = 1; type <= typeCount; ++type) {
            if (g.MemberGameTypes[static_cast<size_t>(type)][static_cast<size_t>(f)] == 0) continue;
            names << gameTypeCaption(type);
            // Prices depend on the type alone, not on the lottery. With types at 1.50 and 2.00 and
            // 3 shares, the line shows 3.50 * 3 = 10.50.
            price += t.SharePrices[static_cast<size_t>(type)];
        }
        QString text = indent + lotteryName(f).rightJustified(width) + QStringLiteral(" | ");
        if (names.isEmpty())
            text += QStringLiteral("*** Keine Teilnahme ***");
        else
            text += names.join(QStringLiteral(", ")) + QStringLiteral(" (") +
                    rt::Format(price * int64_t{t.MemberShares}, QStringLiteral("#,##0.00")) + u' ' +
                    c.CurrencyName + u')';
        s.SyndicateInfoText = text;
        // Further lines of a lottery begin below its game types.
        s.InfoIndent = indent + rt::Space(static_cast<int>(width)) + QStringLiteral(" | ");
        WrapInfoText(u' ');
        // ShowMemberBalance builds its lines from InfoIndent afterwards, so the widened indent
        // must not outlast this lottery.
        s.InfoIndent = indent;
    }
}

void EditMemberPeriod() {
    core::State& c = core::state();
    tickets::State& t = tickets::state();
    generation::ServiceState& g = generation::serviceState();
    const shell::CommandMapState& menu = shell::commandMap();
    tickets::MemberRecord& r = t.CurrentMemberRecord;
    const int16_t commandId = core::state().CommandId;
    const bool tipRange = c.TipRangeValid;
    const int16_t baseWeek = c.IndexBaseWeek, baseYear = c.IndexBaseYear;
    core::state().CommandId = 2001;
    core::state().PlainGenerateMode = true;
    const bool payment = core::state().PaymentCommand;
    core::state().OptionCount = -1;
    if (!payment) {
        shell::SetMemberOptionTexts();
        if (core::state().OptionValues.size() < 2) core::state().OptionValues.resize(2, 0);
        core::state().OptionValues[0] = t.PeriodUnlimited ? -1 : 0;
        core::state().OptionValues[1] = t.StopAfterPeriod ? -1 : 0;
    }
    // The period shown: the member's, else one charge period from the week of the program start.
    int32_t fromWeek = r.BeginWeek, fromYear = r.BeginYear, toWeek = r.EndWeek, toYear = r.EndYear;
    // BeginWeek is also 0 after an unlimited period was stored, so such a member gets the default
    // period here too.
    if (r.PeriodMarker != tickets::kValidMarker || r.BeginWeek == 0) {
        fromWeek = c.StartDrawWeek;
        fromYear = c.StartDrawYear;
        const int32_t weeks = std::max<int32_t>(t.CurrentSyndicateHeader.ChargePeriodWeeks, 1);
        const int32_t start = core::GetAbsWeek(fromYear, fromYear, fromWeek);
        // The first week counts as part of the period, hence the -1: 5 weeks from week 10 end in
        // week 14. A header value of 0 is treated as one week.
        core::weekOfIndex(start + weeks - 1, fromYear, toYear, toWeek);
    }
    c.IndexBaseWeek = static_cast<int16_t>(fromWeek);
    c.IndexBaseYear = static_cast<int16_t>(fromYear);
    // Both bounds count from fromYear, which keeps them comparable when the period runs over the
    // turn of the year.
    g.WeekLowerBound = core::GetAbsWeek(fromYear, fromYear, fromWeek);
    g.WeekUpperBound = core::GetAbsWeek(toYear, fromYear, toWeek);
    g.NoWeekLowerBound = true;
    generation::SetupWeekInput(-1);
    c.TipRangeValid = tipRange;
    g.NoWeekLowerBound = false;
    // With ContinueFlag cleared the record stays as it was, but the borrowed state below is still
    // put back.
    if (c.ContinueFlag == -1) {
        bool unlimited = false;
        if (payment) {
            // A payment leaves the period markers alone; the weeks are zeroed only when payments
            // are booked for a member already marked unlimited.
            unlimited = menu.BookPaymentsCommand && r.UnlimitedMarker == tickets::kValidMarker;
        } else {
            r.PeriodMarker = tickets::kValidMarker;
            r.UnlimitedMarker = t.PeriodUnlimited ? tickets::kValidMarker : 0;
            r.StopMarker = t.StopAfterPeriod ? tickets::kValidMarker : 0;
            unlimited = t.PeriodUnlimited;
        }
        if (unlimited) {
            r.BeginWeek = r.BeginYear = r.EndWeek = r.EndYear = 0;
        } else {
            // Split at the "/": "10/26" and "10/126" are both week 10 of 2026.
            int16_t bw = 0, by = 0, ew = 0, ey = 0;
            // Both texts must parse before any field is written, so a start is never stored
            // without its end.
            if (core::parseTypedWeek(c.PeriodFromText.trimmed(), bw, by) &&
                core::parseTypedWeek(c.PeriodToText.trimmed(), ew, ey)) {
                r.BeginWeek = byteOf(bw);
                r.BeginYear = byteOf(by);
                r.EndWeek = byteOf(ew);
                r.EndYear = byteOf(ey);
            }
        }
    }
    c.IndexBaseWeek = baseWeek;
    c.IndexBaseYear = baseYear;
    core::state().CommandId = commandId;
    core::state().PlainGenerateMode = false;
}

}  // namespace numaris::syndicate
