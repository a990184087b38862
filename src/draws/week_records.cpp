/*
 * Carries the data of one draw week between CurrentDrawWeek, the week file and the history files.
 * Both writers pass CheckWeekIndex() before they touch the week file. The two readers ask the
 * history first and turn to SyncWeekWithHistory() when it has no fitting record; that function
 * looks the week up in the week file and, if both hold the same draw, has the history updated.
 * Week indexes and record numbers differ by File1Offset, so it matters which of the two a value
 * is.
 */
#include "draws/week_records.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/calendar.h"
#include "core/catalogue_fatal.h"
#include "core/state.h"
#include "draws/history_files.h"
#include "draws/lottery_draw.h"
#include "draws/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "tickets/state.h"
#include "tickets/week_file.h"

namespace numaris::draws {

namespace {

// The years a two-character year field can tell apart: "55".."99" and "00".."54" (1955 to 2054).
constexpr int32_t kFirstRecordYear = 55;
constexpr int32_t kLastRecordYear = 154;

// The result can be null; the callers test it and then skip the read or write.
rt::RecordFile* weekFile() {
    return rt::FileTable::instance().file(tickets::kParFileNo);
}

}  // namespace

bool CheckWeekIndex(int32_t index) {
    const auto& t = tickets::state();
    int32_t year = 0;
    int32_t week = 0;
    core::weekOfIndex(index, t.WeekFileBaseYear, year, week);
    // Index plus File1Offset is the record number, added in 64 bits so that the sum can't
    // overflow. With an offset of 2, index 1 gives record 3 and passes this part, while index 0
    // gives record 2 and is refused.
    const bool writable = year >= kFirstRecordYear && year <= kLastRecordYear &&
                          static_cast<int64_t>(index) + t.File1Offset >= 3;
    if (!writable) core::SetFatalDrawFileMessage(index);
    return writable;
}

void WriteWeekRecord() {
    auto& d = serviceState();
    const auto& c = core::state();
    const auto& t = tickets::state();
    if (!d.WeekInWeekFile) return;
    // CurrentIndex is already a record number, so the offset is taken off again for the check,
    // which expects a week index.
    if (!CheckWeekIndex(d.CurrentIndex - t.File1Offset)) return;
    auto& w = d.CurrentDrawWeek;
    rt::putFixed(w.WeekText, c.CurrentWeekDigits);
    rt::putFixed(w.YearText, core::recordYearText(c.CurrentWeekYear));
    rt::putFixed(w.DateText, c.TodayText);
    w.DrawMarker = kDrawMarker;
    if (rt::RecordFile* f = weekFile()) rt::PutRecord(*f, d.CurrentIndex, w, QStringLiteral("Ziehungsdatei"));
}

void WriteCurrentWeekRecord() {
    auto& d = serviceState();
    const auto& c = core::state();
    const auto& t = tickets::state();
    if (!d.WeekInWeekFile || core::state().HypotheticalEvaluation) return;
    // A week before the base week is raised to it: with base week 10, index 7 becomes 10.
    const int32_t index = std::max<int32_t>(
        core::GetAbsWeek(c.CurrentWeekYear, t.WeekFileBaseYear, c.CurrentWeekNumber), t.WeekFileBaseWeek);
    if (!CheckWeekIndex(index)) return;
    // Only the date is stamped anew here. Week text, year text and marker are written as they
    // stand in CurrentDrawWeek, so they must be right before the call.
    rt::putFixed(d.CurrentDrawWeek.DateText, c.TodayText);
    if (rt::RecordFile* f = weekFile())
        rt::PutRecord(*f, static_cast<int64_t>(index) + t.File1Offset, d.CurrentDrawWeek,
                      QStringLiteral("Ziehungsdatei"));
    if (core::state().AnalysisMode) tickets::WidenHeaderRange(index);
}

void CheckWeekMarker(int32_t index, QString& weekText, QString& yearText, int16_t& differs) {
    const auto& t = tickets::state();
    int32_t y = 0;
    int32_t w = 0;
    core::weekOfIndex(index, t.WeekFileBaseYear, y, w);
    weekText = core::weekFieldText(w);
    yearText = core::recordYearText(y);
    const auto& cur = serviceState().CurrentDrawWeek;
    differs = rt::flag(rt::getFixed(cur.YearText) != yearText || rt::getFixed(cur.WeekText) != weekText);
}

void ClearWeekPayouts() {
    auto& w = serviceState().CurrentDrawWeek;
    std::fill(std::begin(w.PayoutsA), std::end(w.PayoutsA), 0);
    if (core::state().DoubleDrawGame) std::fill(std::begin(w.PayoutsB), std::end(w.PayoutsB), 0);
}

// LoopIndex reaches ReadHisRecord() through HisReadIndex. The week file is consulted only when
// that leaves DrawPresent unset and the base week is valid. CurrentIndex is put back afterwards,
// so the caller keeps its record position whatever the repair does.
void ReadWeekDraw(int16_t& complete) {
    auto& d = serviceState();
    d.HisReadIndex = shell::state().LoopIndex;
    ReadHisRecord(complete);
    if (core::state().DrawPresent || !core::state().TicketBaseWeekValid) return;
    const int32_t saved = d.CurrentIndex;
    SyncWeekWithHistory(d.CurrentDrawWeek.DrawMarker, kDrawMarker, complete, d.HisFileNumber);
    d.CurrentIndex = saved;
}

void ReadWeekQuota(int16_t& valid) {
    auto& d = serviceState();
    const auto& sh = shell::state();
    d.QuoReadIndex = sh.LoopIndex;
    ReadQuoRecord(valid, rt::flag(!core::state().WinExpectationMode && !core::state().PreferredCalcMode));
    if (valid == -1 || !core::state().TicketBaseWeekValid) return;
    // A Wednesday draw has its payouts in the AB record, so the marker must come from there too.
    const int16_t marker =
        core::state().WednesdayDraw ? d.CurrentQuoRecordAB.Marker : d.CurrentQuoRecord.Marker;
    const int32_t saved = d.CurrentIndex;
    SyncWeekWithHistory(marker, kDrawMarker, valid, d.QuoFileNumber);
    d.CurrentIndex = saved;
}

// Looks the current week up in the week file and sets DrawPresent or PayoutsPresent by what it
// finds. result becomes -1 only when the week record is valid, agrees with the history record and
// the history was updated; otherwise it stays as passed, except for weeks before the base week.
void SyncWeekWithHistory(int16_t marker, int16_t secondMarker, int16_t& result, int16_t fileNumber) {
    auto& d = serviceState();
    auto& c = core::state();
    const auto& t = tickets::state();
    const bool payoutMode = fileNumber != kHisFileNo;
    const int32_t index = core::GetAbsWeek(c.CurrentWeekYear, t.WeekFileBaseYear, c.CurrentWeekNumber);
    if (index < t.WeekFileBaseWeek) {
        result = rt::flag(payoutMode ? core::state().PayoutsPresent : core::state().DrawPresent);
        return;
    }
    const DrawWeekRecord saved = d.CurrentDrawWeek;
    DrawWeekRecord& w = d.CurrentDrawWeek;
    // Emptied before the read, so that without an open file the tests below see a blank record and
    // not the previous week.
    w = DrawWeekRecord{};
    if (rt::RecordFile* f = weekFile()) rt::GetRecord(*f, static_cast<int64_t>(index) + t.File1Offset, w);
    CheckLosNumber(w.Spiel77Number, c.Spiel77DigitCount);
    CheckLosNumber(w.Super6Number, c.Super6DigitCount);
    // For a draw the week record's own marker counts and the passed one is dropped; for payouts
    // the caller's marker from the history record is used.
    if (!payoutMode) marker = w.DrawMarker;
    bool ok = core::IsRecordOfCurrentWeek(marker, secondMarker, rt::True, rt::getFixed(w.WeekText),
                                          rt::getFixed(w.YearText)) != 0;
    if (payoutMode) {
        // Clamped to keep the subscript in 0..6: a count of 0 tests PayoutsA[0], a count of 9
        // tests PayoutsA[6].
        const int cls = std::clamp<int>(d.PayoutClassCount, 1, 7);
        ok = ok && w.PayoutsA[cls - 1] > 0;
        core::state().PayoutsPresent = ok;
    } else {
        core::state().DrawPresent = ok;
    }
    // Equal numbers show that both records describe the same draw. A Spiel 77 number below 1
    // proves nothing and doesn't count as a match.
    bool same = false;
    if (payoutMode) {
        const int32_t stored =
            c.WednesdayDraw ? d.CurrentQuoRecordAB.LotteryPayout : d.CurrentQuoRecord.LotteryPayout;
        same = w.LotteryPayout == stored && w.LotteryMarker == kDrawMarker;
    } else {
        same = w.Spiel77Number >= 1 && w.Spiel77Number == d.CurrentHisRecord.Spiel77Number;
    }
    if (ok && same && result != -1) {
        if (payoutMode) {
            UpdateQuoHeader();
        } else {
            d.DrawChanged = true;
            core::state().LotteryDrawChanged = true;
            if (!c.DoubleDrawGame)
                for (int i = 0; i < std::clamp<int>(c.DrawnNumberCount, 0, 7); ++i)
                    c.CurrentRow[static_cast<size_t>(i) + 1] = w.DrawA[i];
            WriteHisRecord(-1);
        }
        result = -1;
    }
    // Restored last, because the history update above runs while CurrentDrawWeek still holds the
    // week record.
    d.CurrentDrawWeek = saved;
}

}  // namespace numaris::draws
