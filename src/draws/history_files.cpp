/*
 * Keeps the draw history (HIS) and the payout history (QUO) of the game in force: opening,
 * reading, writing and deleting weeks. In both files record 1 is the header and the weeks start at
 * record 3, so a week's record number is its index plus an offset worked out on opening.
 * OpenHistoryFiles comes first, as it fills the ranges, offsets and file numbers in the shared
 * service state that the other functions rely on. Reading goes from a read index and the current
 * week through a record buffer into CurrentDrawWeek; writing goes the other way. Writers mark the
 * matching cache stale before they touch the file and patch or drop it afterwards.
 */
#include "draws/history_files.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/calendar.h"
#include "core/catalogue.h"
#include "core/game.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "draws/caches.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "statistics/distribution.h"
#include "statistics/filter_settings.h"
#include "statistics/graphics_form.h"
#include "statistics/preferred_numbers.h"
#include "statistics/rebuild.h"
#include "statistics/statistics_record.h"
#include "statistics/store.h"
#include "tickets/records.h"
#include "tickets/state.h"

namespace numaris::draws {

namespace {

const QString kHistorySource = QStringLiteral("Historie");

// Looked up afresh at each use, so that no pointer is kept across a close and reopen. The result
// can be null, and the callers test for it before using it.
rt::RecordFile* fileOf(int number) {
    return rt::FileTable::instance().file(number);
}

// The header has two fields for its first year, and the marker decides which one counts. All week
// indexes are counted from this year, so the wrong field would shift every record number.
int16_t firstYearOf(const HistoryHeader& h) {
    return h.FormatMarker == kDrawMarker ? h.FirstYearNew : h.FirstYear;
}

// A history record holds the current week: marker 12121 and the codes of week and year.
bool isCurrentWeek(int16_t marker, uint8_t week, uint8_t year) {
    // A record buffer that stayed zeroed because nothing was read fails at the marker, so it
    // counts as a week without data.
    const auto& c = core::state();
    return marker == kDrawMarker && week == c.CurrentWeekNumber && year == c.CurrentWeekYear;
}

// Weeks and years take one byte in the records. A value that does not fit becomes 0 instead of
// wrapping: 300 gives 0, not 44, and -1 gives 0, not 255.
uint8_t codeOf(int32_t value) {
    return static_cast<uint8_t>(value >= 0 && value <= 255 ? value : 0);
}

// The current week lies after the header's last week.
bool afterHeaderLastWeek(const HistoryHeader& h) {
    // The year decides first, so week 2 of year 98 lies after week 50 of year 97. The header's own
    // last week gives false.
    const auto& c = core::state();
    return h.LastYear < c.CurrentWeekYear ||
           (h.LastYear == c.CurrentWeekYear && h.LastWeek < c.CurrentWeekNumber);
}

// Changes the header in memory; the caller has to write it to record 1. The index is narrowed to
// 16 bits, as the header stores it.
void setHeaderLastWeek(HistoryHeader& h, int32_t index) {
    const auto& c = core::state();
    h.LastYear = codeOf(c.CurrentWeekYear);
    h.LastWeek = codeOf(c.CurrentWeekNumber);
    h.LastIndex = static_cast<int16_t>(index);
}

// Draws the user entered beyond the delivered history count as part of it.
void ExtendHisLastIndex() {
    // Raises HisLastIndex in memory to the last week of the user's own draws, while the header in
    // the file stays as it is. Nothing happens without an open ticket file, or when the history
    // already reaches that week. Overwrites CurrentDrawWeek as a side effect.
    auto& d = serviceState();
    const auto& t = tickets::state();
    if (!t.ParFileOpen || t.LastOwnYear <= 0) return;
    // Counted from the first year of the history, not from the base of the ticket file, so that it
    // can be compared with HisLastIndex.
    const int32_t ownIndex = core::GetAbsWeek(t.LastOwnYear, d.HisFirstYear, t.LastOwnWeek);
    if (d.HisLastIndex >= ownIndex) return;
    rt::RecordFile* par = fileOf(tickets::kParFileNo);
    // Records 1 and 2 of the ticket file hold statistics, so a week's record cannot lie below 3.
    const int64_t record = static_cast<int64_t>(t.Fend1) + t.File1Offset;
    if (!par || record < 3) return;
    d.CurrentDrawWeek = DrawWeekRecord{};
    rt::GetRecord(*par, record, d.CurrentDrawWeek);
    if (d.CurrentDrawWeek.DrawMarker == kDrawMarker) d.HisLastIndex = ownIndex;
}

// Reads both statistics records and writes them back with one field changed, so that their figures
// stay stored and are merely flagged as outdated.
void markStatisticsOutdated() {
    rt::RecordFile* par = fileOf(tickets::kParFileNo);
    if (!par) return;
    for (int record : {1, 2}) {
        statistics::StatisticsRecord r{};
        rt::GetRecord(*par, record, r);
        r.OutdatedMarker = tickets::kValidMarker;
        rt::PutRecord(*par, record, r, QStringLiteral("Ziehungsdatei"));
    }
}

// Passes the numbers through CurrentRow, which counts from 1, so CurrentRow changes even when the
// week turns out to be empty. A first number of 0 means that there is no draw; the target then
// keeps its old content. The count is held to 0..7 because both arrays have seven places.
void unpackDraw(const uint8_t (&from)[7], int16_t (&to)[7], bool& present) {
    auto& c = core::state();
    const int n = std::clamp<int>(c.DrawnNumberCount, 0, 7);
    for (int i = 0; i < n; ++i) c.CurrentRow[static_cast<size_t>(i) + 1] = from[i];
    present = n > 0 && from[0] != 0;
    if (present)
        for (int i = 0; i < n; ++i) to[i] = c.CurrentRow[static_cast<size_t>(i) + 1];
}

// Places beyond the drawn count keep what the record held: with six numbers, the seventh byte is
// not touched. The source must have as many entries as numbers are drawn.
void packDraw(const int16_t* numbers, uint8_t (&to)[7]) {
    const int n = std::clamp<int>(core::state().DrawnNumberCount, 0, 7);
    for (int i = 0; i < n; ++i) to[i] = codeOf(numbers[i]);
}

// A two-byte marker made of spaces reads as 8224 instead of 12121, so the week counts as empty
// from then on. Record numbers below 3 are refused to protect the header and the reserved record.
void blankRecord(rt::RecordFile* f, int64_t record) {
    if (!f || record < 3) return;
    const QByteArray blanks(f->recordLength(), ' ');
    rt::PutRecord(*f, record, blanks.constData(), kHistorySource);
}

}  // namespace

// The week is not padded but the year has two digits: week 5 of 2003 gives "5/03". The second
// modulo keeps a negative year in 0..99, so -1 gives "99".
QString historyWeekText(int32_t week, int32_t year) {
    return QString::number(week) + u'/' +
           QStringLiteral("%1").arg(((year % 100) + 100) % 100, 2, 10, QChar(u'0'));
}

// Opens one history, takes its range from the header and checks it against the first week record.
// The opened flag becomes true only after that check; a failed check shows a message and sets
// ContinueFlag to 0. A file that is absent or empty ends the function without a message.
void OpenHistoryFile(int recordLength, bool& opened, int16_t fileNumber, const QString& path, bool& valid) {
    auto& ft = rt::FileTable::instance();
    auto& c = core::state();
    auto& d = serviceState();
    ft.close(fileNumber);
    opened = false;
    rt::RecordFile* f = path.isEmpty() ? nullptr : ft.open(fileNumber, path, recordLength);
    c.LastFileLength = f ? f->sizeBytes() : 0;
    if (!f) return;  // cannot be opened: not available, and never deleted
    // An empty file lacks even a header, so it is removed and treated like an absent one. It is
    // closed first, as the file table still holds it.
    if (c.LastFileLength == 0) {
        ft.close(fileNumber);
        rt::deleteFile(path);
        return;
    }
    QString kind;
    if (fileNumber == kHisFileNo) {
        d.HisHeader = HistoryHeader{};
        rt::GetRecord(*f, 1, d.HisHeader);
        const HistoryHeader& h = d.HisHeader;
        d.HisFirstYear = firstYearOf(h);
        d.HisFirstWeek = h.FirstWeek;
        d.HisLastYear = h.LastYear;
        d.HisLastWeek = h.LastWeek;
        // Indexes count weeks from the start of the first year, so the index of the first week is
        // simply its week number.
        d.HisFirstIndex = d.HisFirstWeek;
        d.HisLastIndex = core::GetAbsWeek(d.HisLastYear, d.HisFirstYear, d.HisLastWeek);
        // A file shorter than its header's weeks has lost draws: read as "no draw" they would pass
        // unnoticed into every analysis.
        const int64_t headerWeeks =
            std::max<int64_t>(static_cast<int64_t>(d.HisLastIndex) - d.HisFirstIndex + 1, 0);
        // Two records precede the weeks: a header covering indexes 10 to 20 stands for 11 weeks
        // and needs at least 13 record lengths.
        const bool whole = c.LastFileLength >= (headerWeeks + 2) * kHisRecordLength;
        // Has to follow the count of the header's weeks. The user's own draws can raise
        // HisLastIndex beyond what this file holds, and a complete file would then look too short.
        ExtendHisLastIndex();
        d.HisFileNumber = kHisFileNo;
        // Places the first week in record 3: a history starting in week 10 gets the offset -7, and
        // index 10 - 7 = 3.
        d.HisRecordOffset = 3 - d.HisFirstWeek;
        d.HisDrawCount = d.HisLastIndex - d.HisFirstIndex + 1;
        d.CurrentHisRecord = HisRecord{};
        rt::GetRecord(*f, 3, d.CurrentHisRecord);
        // The record in place 3 must carry the first week and year named by the header. If it does
        // not, the offset would lead every read to the wrong week.
        valid =
            whole && d.CurrentHisRecord.Week == d.HisFirstWeek && d.CurrentHisRecord.Year == d.HisFirstYear;
        kind = QStringLiteral("Ziehungszahlen");
    } else {
        d.QuoHeader = HistoryHeader{};
        rt::GetRecord(*f, 1, d.QuoHeader);
        const HistoryHeader& h = d.QuoHeader;
        d.QuoFirstYear = firstYearOf(h);
        d.QuoFirstWeek = h.FirstWeek;
        d.QuoLastYear = h.LastYear;
        d.QuoLastWeek = h.LastWeek;
        uint8_t week = 0;
        uint8_t year = 0;
        // Wednesday games have a record form of their own, with payouts for two draws. The form
        // read here must match the record length that OpenHistoryFiles chose by the same flag.
        if (c.WednesdayDraw) {
            d.CurrentQuoRecordAB = QuoRecordAB{};
            rt::GetRecord(*f, 3, d.CurrentQuoRecordAB);
            week = d.CurrentQuoRecordAB.Week;
            year = d.CurrentQuoRecordAB.Year;
        } else {
            d.CurrentQuoRecord = QuoRecord{};
            rt::GetRecord(*f, 3, d.CurrentQuoRecord);
            week = d.CurrentQuoRecord.Week;
            year = d.CurrentQuoRecord.Year;
        }
        d.QuoFirstIndex = d.QuoFirstWeek;
        d.QuoLastIndex = core::GetAbsWeek(d.QuoLastYear, d.QuoFirstYear, d.QuoLastWeek);
        d.QuoFileNumber = kQuoFileNo;
        d.QuoRecordOffset = 3 - d.QuoFirstWeek;
        d.QuoCount = d.QuoLastIndex - d.QuoFirstIndex + 1;
        valid = week == d.QuoFirstWeek && year == d.QuoFirstYear;
        kind = QStringLiteral("Gewinnquoten");
    }
    if (valid) {
        opened = true;
        return;
    }
    c.MessageLines[1] = QStringLiteral("Die ") + QStringLiteral("historischen ") + kind +
                        QStringLiteral(" haben eine falsche Struktur!");
    core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
    // Tells OpenHistoryFiles that this history is not available; it sets the flag back to -1
    // before it goes on.
    c.ContinueFlag = 0;
}

void OpenHisFile(bool& valid) {
    auto& d = serviceState();
    // Cleared first, because OpenHistoryFile sets the count only when there is a file with
    // content.
    d.HisDrawCount = 0;
    d.HisFilePath = core::GetDataFileName(QStringLiteral("HIS"));
    OpenHistoryFile(kHisRecordLength, d.HisFileOpen, kHisFileNo, rt::resolvePath(d.HisFilePath), valid);
}

// Opens the draw history, then the payout history, and publishes the outcome in
// DrawHistoryAvailable and PayoutHistoryAvailable. A nonzero loadCaches asks for the caches as
// well. ContinueFlag is -1 on return, except when the user stops at the statistics message; the
// payout history then stays closed.
void OpenHistoryFiles(int16_t loadCaches) {
    auto& d = serviceState();
    auto& c = core::state();
    const auto& t = tickets::state();
    d.HisFileOpen = false;
    d.QuoFileOpen = false;
    // The caches of the game opened before are not this game's: nothing may patch or read them.
    ForgetCaches();
    // This game works without history files: the ranges and the offset come from the ticket file.
    // Because the file numbers now name the ticket file, the read functions deliver empty records
    // and the write functions return at once.
    if (c.GluecksspiraleGame) {
        auto& ft = rt::FileTable::instance();
        ft.close(kQuoFileNo);
        ft.close(kHisFileNo);
        d.HisFirstYear = d.QuoFirstYear = t.WeekFileBaseYear;
        d.HisFirstWeek = d.QuoFirstWeek = t.WeekFileBaseWeek;
        d.HisLastWeek = d.QuoLastWeek = t.LastOwnWeek;
        d.HisLastYear = d.QuoLastYear = t.LastOwnYear;
        d.HisRecordOffset = d.QuoRecordOffset = t.File1Offset;
        d.HisFirstIndex = d.QuoFirstIndex = t.Fbeg1;
        d.HisLastIndex = d.QuoLastIndex = t.Fend1;
        d.HisFileNumber = d.QuoFileNumber = tickets::kParFileNo;
        c.DrawHistoryAvailable = c.PayoutHistoryAvailable = false;
        return;
    }
    OpenHisFile(d.HisFileValid);
    c.DrawHistoryAvailable = c.ContinueFlag == -1 && d.HisFileOpen;
    if (c.DrawHistoryAvailable) {
        // If this is still 0 after the loading steps below, DrawCacheOpen becomes false, and the
        // payout cache is not loaded either.
        d.DrawCacheFileNumber = 0;
        if (loadCaches != 0 && d.LoadHistoryExtras) {
            auto& st = statistics::state();
            // Without a valid sum range the user is told first, and the statistics are refreshed
            // before the cache and the filter file are loaded. The message is left out while
            // statistics are being edited and for the Swiss Wednesday draw.
            if (!st.SumRangeValid && !core::state().StatisticsEditMode &&
                !(c.SwitzerlandActive && c.WednesdayDraw)) {
                core::SetSumStatsOffMessage(core::state().SuperzahlActive &&
                                            statistics::serviceState().ParStatistics.SuperzahlMarker !=
                                                kDrawMarker);
                core::ShowMessage(-1, 3, QStringLiteral("HINWEIS"), -1, 2, -1);
                if (c.ContinueFlag != -1) {
                    // The payout history is not opened: no flag of the game before may stay.
                    c.PayoutHistoryAvailable = false;
                    return;
                }
                statistics::RefreshStatistics();
            }
            LoadHisCache();
            statistics::LoadFilterFile();
            // The interval file is opened only on top of a valid filter file, so the filter file
            // has to be loaded before it.
            if (statistics::filterState().FilterFileValid) statistics::OpenIntervalFile(-1);
        }
    }
    d.DrawCacheOpen = d.DrawCacheFileNumber != 0;
    // A draw history that failed its check has left 0 here. Without this reset the payout history
    // would be reported as unavailable too, since its flag also requires -1.
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    d.QuoCount = 0;
    c.PreferredOrderValid = false;
    d.QuoFilePath = core::GetDataFileName(QStringLiteral("QUO"));
    // The record length depends on the draw day, because the two payout record forms differ.
    OpenHistoryFile(c.WednesdayDraw ? kQuoRecordABLength : kQuoRecordLength, d.QuoFileOpen, kQuoFileNo,
                    rt::resolvePath(d.QuoFilePath), d.QuoFileValid);
    c.PayoutHistoryAvailable = c.ContinueFlag == -1 && d.QuoFileOpen;
    if (c.PayoutHistoryAvailable && d.LoadHistoryExtras) {
        int16_t fileNumber = 0;
        statistics::LoadPreferredSequence(fileNumber, -1);
    }
    // The payout cache is loaded only beside an open draw cache, never on its own.
    if (loadCaches != 0 && d.DrawCacheOpen && c.PayoutHistoryAvailable) LoadQuoCache();
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    if (c.DrawHistoryAvailable) {
        d.HisFirstWeekText = historyWeekText(d.HisFirstWeek, d.HisFirstYear);
        int32_t y = 0;
        int32_t w = 0;
        // Worked out from the index instead of HisLastWeek and HisLastYear: ExtendHisLastIndex may
        // have raised the index past the header's last week without changing those two.
        core::weekOfIndex(d.HisLastIndex, d.HisFirstYear, y, w);
        d.HisLastWeekText = historyWeekText(w, y);
    }
    if (c.PayoutHistoryAvailable) {
        d.QuoFirstWeekText = historyWeekText(d.QuoFirstWeek, d.QuoFirstYear);
        d.QuoLastWeekText = historyWeekText(d.QuoLastWeek, d.QuoLastYear);
    }
}

// Turns CurrentHisRecord into CurrentDrawWeek and sets DrawPresent. The lottery numbers are taken
// over only when the draw itself is there.
void UnpackHisNumbers() {
    auto& d = serviceState();
    const auto& c = core::state();
    auto& w = d.CurrentDrawWeek;
    bool presentA = false;
    unpackDraw(d.CurrentHisRecord.DrawA, w.DrawA, presentA);
    // Starts as true so that in a game with a single draw the result depends on the first draw
    // alone.
    bool presentB = true;
    if (c.DoubleDrawGame) unpackDraw(d.CurrentHisRecord.DrawB, w.DrawB, presentB);
    // A two-draw week counts only with both draws.
    const bool found = presentA && presentB;
    core::state().DrawPresent = found;
    if (found) {
        TakeHisLotteryNumbers();
        w.DrawMarker = kDrawMarker;
        rt::putFixed(w.WeekText, c.CurrentWeekDigits);
        rt::putFixed(w.YearText, core::recordYearText(c.CurrentWeekYear));
    } else {
        // The first draw may already have been copied when the second is missing, so the marker,
        // not the numbers, tells whether the week holds a draw.
        w.DrawMarker = 0;
    }
}

// Takes the numbers of the extra games from CurrentHisRecord. Spiel 77 counts as drawn when it is
// at least 1 and differs from the value that stands for an empty week. The remaining fields are
// filled only when GermanStateActive is set.
void TakeHisLotteryNumbers() {
    auto& d = serviceState();
    const auto& c = core::state();
    auto& w = d.CurrentDrawWeek;
    const HisRecord& r = d.CurrentHisRecord;
    w.Spiel77Number = r.Spiel77Number;
    d.LotteryDrawPresent = r.Spiel77Number >= 1 && r.Spiel77Number != tickets::state().EmptyWeekValue;
    if (!c.GermanStateActive) return;
    // Two digits share one 16-bit field, the first draw in the low byte and the second in the high
    // byte: 1027 = 4 * 256 + 3 gives 3 for A and 4 for B.
    w.SuperzahlA = static_cast<float>(r.SuperzahlDigits & 0xff);
    if (c.DoubleDrawGame && core::state().NewRulesEra)
        w.SuperzahlB = static_cast<float>((r.SuperzahlDigits >> 8) & 0xff);
    w.Super6Number = c.PlayExtraLottery2 && d.HisFileValid ? r.Super6Number : 0.0f;
}

// Expects HisReadIndex and the current week to name the same week, since the record is accepted
// only if its own week and year match. The result is nonzero when the draw is there and, where
// Spiel 77 is played and already running in that week, its number too. DrawPresent can therefore
// be true while complete is 0.
void ReadHisRecord(int16_t& complete) {
    auto& d = serviceState();
    const auto& c = core::state();
    d.CurrentHisRecord = HisRecord{};
    // When the file number names another file, nothing is read and the zeroed buffer counts as a
    // week without a draw.
    rt::RecordFile* f = d.HisFileNumber == kHisFileNo ? fileOf(kHisFileNo) : nullptr;
    const int64_t record = static_cast<int64_t>(d.HisReadIndex) + d.HisRecordOffset;
    if (f && record >= 3) rt::GetRecord(*f, record, d.CurrentHisRecord);
    const HisRecord& r = d.CurrentHisRecord;
    core::state().DrawPresent = isCurrentWeek(r.Marker, r.Week, r.Year);
    if (core::state().DrawPresent) {
        UnpackHisNumbers();
    } else {
        d.CurrentDrawWeek.DrawMarker = 0;
        // Must be cleared here, as the value of the week read before would otherwise hide a
        // missing lottery number in the test below.
        d.LotteryDrawPresent = false;
    }
    const auto& t = tickets::state();
    const bool lotteryMissing = c.PlayExtraLottery1 &&
                                core::CheckExtraGamesWeek(t.ExtraLotteryStartYear, t.ExtraLotteryStartWeek) &&
                                !d.LotteryDrawPresent;
    complete = rt::flag(core::state().DrawPresent && !lotteryMissing);
}

void ReadHisRecord() {
    int16_t complete = 0;
    ReadHisRecord(complete);
}

// With fromRecord the stake, payout and marker are first copied from the buffer of the record form
// in force. Without it only the two flags are worked out again, from what CurrentDrawWeek already
// holds. A marker with a payout of 0 counts as no payout.
void TakeQuoLotteryPayout(bool fromRecord) {
    auto& d = serviceState();
    auto& w = d.CurrentDrawWeek;
    if (fromRecord) {
        if (core::state().WednesdayDraw) {
            w.LotteryStake100 = d.CurrentQuoRecordAB.LotteryStake100;
            w.LotteryPayout = d.CurrentQuoRecordAB.LotteryPayout;
            w.LotteryMarker = d.CurrentQuoRecordAB.LotteryMarker;
        } else {
            w.LotteryStake100 = d.CurrentQuoRecord.LotteryStake100;
            w.LotteryPayout = d.CurrentQuoRecord.LotteryPayout;
            w.LotteryMarker = d.CurrentQuoRecord.LotteryMarker;
        }
    }
    core::state().LotteryPayoutsPresent = core::state().StoredLotteryPayoutValid =
        w.LotteryMarker == kDrawMarker && w.LotteryPayout != 0;
}

// Copies the buffered payout record into CurrentDrawWeek, so ReadQuoRecord has to fill the buffer
// first. The marker of the second draw is set only for games with two draws.
void TakeQuoPayouts() {
    auto& d = serviceState();
    const auto& c = core::state();
    auto& w = d.CurrentDrawWeek;
    if (c.WednesdayDraw) {
        const QuoRecordAB& r = d.CurrentQuoRecordAB;
        w.RowStake = r.RowStake;
        std::copy(std::begin(r.PayoutsA), std::end(r.PayoutsA), std::begin(w.PayoutsA));
        if (c.DoubleDrawGame) {
            std::copy(std::begin(r.PayoutsB), std::end(r.PayoutsB), std::begin(w.PayoutsB));
            w.PayoutsBMarker = kDrawMarker;
        }
        w.PayoutMarker = r.Marker;
    } else {
        const QuoRecord& r = d.CurrentQuoRecord;
        w.RowStake = r.RowStake;
        std::copy(std::begin(r.PayoutsA), std::end(r.PayoutsA), std::begin(w.PayoutsA));
        w.PayoutMarker = r.Marker;
    }
    w.PayoutsAMarker = kDrawMarker;
    rt::putFixed(w.WeekText, c.CurrentWeekDigits);
    rt::putFixed(w.YearText, core::recordYearText(c.CurrentWeekYear));
    TakeQuoLotteryPayout(true);
    if (core::state().HtmlExportCommand) {
        // For the export one payout class decides whether the week counts: with a PayoutClassCount
        // of 7, cls is 6 and PayoutsA[5] is tested. The clamp keeps the index within the seven
        // entries even for a count of 0. A zero there withdraws the week and its lottery payout.
        const int cls = std::clamp<int>(d.PayoutClassCount - 1, 1, 7);
        core::state().PayoutsPresent = w.PayoutsA[cls - 1] > 0;
        if (!core::state().PayoutsPresent) {
            w.PayoutMarker = 0;
            core::state().LotteryPayoutsPresent = core::state().StoredLotteryPayoutValid = false;
        }
    }
}

// Looks up the week at QuoReadIndex and reports whether it holds payouts. With takeOver 0 it is a
// mere test: the buffer and the flags change, but CurrentDrawWeek does not. Otherwise the payouts
// are taken over, or the payout marker is cleared when there are none.
void ReadQuoRecord(int16_t& valid, int16_t takeOver) {
    auto& d = serviceState();
    const auto& c = core::state();
    rt::RecordFile* f = d.QuoFileNumber == kQuoFileNo ? fileOf(kQuoFileNo) : nullptr;
    const int64_t record = static_cast<int64_t>(d.QuoReadIndex) + d.QuoRecordOffset;
    int16_t marker = 0;
    int16_t lotteryMarker = 0;
    int32_t lotteryPayout = 0;
    uint8_t week = 0;
    uint8_t year = 0;
    bool anyPayout = false;
    const auto pays = [](const int32_t(&payouts)[7]) {
        return std::any_of(std::begin(payouts), std::end(payouts), [](int32_t v) { return v != 0; });
    };
    if (c.WednesdayDraw) {
        d.CurrentQuoRecordAB = QuoRecordAB{};
        if (f && record >= 3) rt::GetRecord(*f, record, d.CurrentQuoRecordAB);
        const QuoRecordAB& r = d.CurrentQuoRecordAB;
        marker = r.Marker, lotteryMarker = r.LotteryMarker, lotteryPayout = r.LotteryPayout;
        week = r.Week, year = r.Year;
        anyPayout = pays(r.PayoutsA) || (c.DoubleDrawGame && pays(r.PayoutsB));
    } else {
        d.CurrentQuoRecord = QuoRecord{};
        if (f && record >= 3) rt::GetRecord(*f, record, d.CurrentQuoRecord);
        const QuoRecord& r = d.CurrentQuoRecord;
        marker = r.Marker, lotteryMarker = r.LotteryMarker, lotteryPayout = r.LotteryPayout;
        week = r.Week, year = r.Year;
        anyPayout = pays(r.PayoutsA);
    }
    core::state().StoredLotteryPayoutValid = core::state().LotteryPayoutsPresent =
        lotteryMarker == kDrawMarker && lotteryPayout != 0;
    // A week whose payouts are all zero holds none.
    core::state().PayoutsPresent = isCurrentWeek(marker, week, year) && anyPayout;
    valid = rt::flag(core::state().PayoutsPresent);
    if (takeOver == 0) return;
    if (core::state().PayoutsPresent) {
        TakeQuoPayouts();
        // Taken a second time because TakeQuoPayouts can withdraw PayoutsPresent during an export.
        valid = rt::flag(core::state().PayoutsPresent);
    } else {
        d.CurrentDrawWeek.PayoutMarker = 0;
    }
}

// Packs the extra numbers in the form TakeHisLotteryNumbers unpacks: 3 and 4 become 3 + 256 * 4 =
// 1027. The largest value, 9 + 256 * 9 = 2313, fits the 16-bit field. Without an active Superzahl
// the field is stored as 0.
void PutHisLotteryNumbers() {
    auto& d = serviceState();
    const auto& c = core::state();
    const auto& w = d.CurrentDrawWeek;
    HisRecord& r = d.CurrentHisRecord;
    int32_t digits = 0;
    // An unknown Superzahl (-1) is stored as none, never as the digit of its text.
    const auto lastDigit = [](float v) { return v < 0 ? 0 : static_cast<int32_t>(std::lround(v)) % 10; };
    if (core::state().SuperzahlActive) {
        digits = lastDigit(w.SuperzahlA);
        if (c.DoubleDrawGame) digits += 256 * lastDigit(w.SuperzahlB);
    }
    r.Spiel77Number = w.Spiel77Number;
    if (d.HisFileValid) r.Super6Number = w.Super6Number;
    r.SuperzahlDigits = static_cast<int16_t>(digits);
}

// Changes only the parts asked for, so the buffer must already hold the stored record; otherwise
// the other part would be written back empty.
void FillHisRecord(bool drawPart, bool lotteryPart) {
    auto& d = serviceState();
    auto& c = core::state();
    HisRecord& r = d.CurrentHisRecord;
    if (drawPart) {
        // With two draws the first is fetched from CurrentDrawWeek. With a single draw CurrentRow
        // is taken as it stands, so the caller must have the numbers in it from index 1 on.
        if (c.DoubleDrawGame) {
            for (int i = 0; i < 7; ++i) c.CurrentRow[static_cast<size_t>(i) + 1] = d.CurrentDrawWeek.DrawA[i];
            packDraw(d.CurrentDrawWeek.DrawB, r.DrawB);
        }
        packDraw(&c.CurrentRow[1], r.DrawA);
        r.Marker = kDrawMarker;
        r.Year = codeOf(c.CurrentWeekYear);
        r.Week = codeOf(c.CurrentWeekNumber);
    }
    if (lotteryPart) PutHisLotteryNumbers();
}

// Writes the current week into the draw history if its draw or its lottery numbers changed. With
// withDraw 0 the draw part is left alone even when DrawChanged is set.
void WriteHisRecord(int16_t withDraw) {
    auto& d = serviceState();
    auto& c = core::state();
    const bool drawPart = d.DrawChanged && withDraw != 0;
    const bool lotteryPart = core::state().LotteryDrawChanged || core::state().GridDrawEntered;
    rt::RecordFile* f = fileOf(kHisFileNo);
    if ((!drawPart && !lotteryPart) || !f || d.HisFileNumber != kHisFileNo) return;
    // Whatever stops this write, the cache must not pass for the history's afterwards.
    MarkDrawCacheStale();
    // Read again so that the write further down returns the header as it is stored, with just the
    // intended fields changed.
    rt::GetRecord(*f, 1, d.HisHeader);
    bool markStatistics = false;
    bool headerChanged = false;
    if (core::state().WeekInHistoryRange) {
        d.HisReadIndex = core::GetAbsWeek(c.CurrentWeekYear, d.HisFirstYear, c.CurrentWeekNumber);
        // The end of the history only moves forward; rewriting an older week leaves the header
        // alone. With a first index of 10, adding index 13 makes HisDrawCount 13 - 10 + 1 = 4.
        if (d.HisHeader.LastIndex < d.HisReadIndex && afterHeaderLastWeek(d.HisHeader)) {
            setHeaderLastWeek(d.HisHeader, d.HisReadIndex);
            headerChanged = true;
            d.HisLastYear = c.CurrentWeekYear;
            d.HisLastWeek = c.CurrentWeekNumber;
            d.HisLastIndex = d.HisReadIndex;
            d.HisDrawCount = d.HisLastIndex - d.HisFirstIndex + 1;
        }
    } else if (d.HisFileValid) {
        // Outside the range of the history the header gets a stamp with the start week instead of
        // a new last week, and HisReadIndex is used as the caller left it.
        d.HisHeader.StampMarker = kDrawMarker;
        d.HisHeader.StampWeek = c.StartDrawWeek;
        d.HisHeader.StampYear = c.StartDrawYear;
        headerChanged = true;
        markStatistics = drawPart;
    }
    const int64_t record = static_cast<int64_t>(d.HisReadIndex) + d.HisRecordOffset;
    if (record < 3) {  // never over the header or the reserved record
        if (headerChanged) rt::PutRecord(*f, 1, d.HisHeader, kHistorySource);
        return;
    }
    // The stored record is read before it is filled, so that a change of the lottery numbers alone
    // keeps the draw, and the other way round.
    d.CurrentHisRecord = HisRecord{};
    rt::GetRecord(*f, record, d.CurrentHisRecord);
    FillHisRecord(drawPart, lotteryPart);
    rt::PutRecord(*f, record, d.CurrentHisRecord, kHistorySource);
    // The header after the record: a history stopped between the two is never shorter than its
    // header's weeks.
    if (headerChanged) rt::PutRecord(*f, 1, d.HisHeader, kHistorySource);
    // A changed draw is patched into an open cache, or the cache is dropped when it has no file.
    // If only lottery numbers changed, patching the Superzahl is enough.
    if (d.DrawChanged && d.DrawCacheFileNumber > 0)
        PatchDrawCache(static_cast<int32_t>(record));
    else if (d.DrawChanged)
        DropDrawCache();
    else
        PatchDrawSuperzahl(static_cast<int32_t>(record));
    if (markStatistics) markStatisticsOutdated();
    statistics::serviceState().StatisticsOutdated = c.NotGluecksspirale;
}

// Writes the payouts of CurrentDrawWeek to the record at QuoReadIndex, which the caller must have
// set. The row stake comes from the game price in force at the time of writing.
void WriteQuoRecord() {
    auto& d = serviceState();
    const auto& c = core::state();
    rt::RecordFile* f = fileOf(kQuoFileNo);
    const int64_t record = static_cast<int64_t>(d.QuoReadIndex) + d.QuoRecordOffset;
    if (!f || d.QuoFileNumber != kQuoFileNo || record < 3) return;
    // Comes before the write, so that a write that breaks off leaves a cache marked stale rather
    // than one that passes for current.
    MarkPayoutCacheStale();
    const auto& w = d.CurrentDrawWeek;
    const float stake = static_cast<float>(c.GamePrice.toDouble());
    // The fields both record forms share, after the payouts of the form's draws.
    const auto fill = [&](auto& r) {
        // Generic over both record forms, which share these field names; the payout arrays are
        // copied separately because only one form has a second draw.
        r.RowStake = stake;
        r.LotteryPayout = w.LotteryPayout;
        r.LotteryMarker = w.LotteryMarker;
        r.LotteryStake100 = w.LotteryStake100;
        r.Marker = w.PayoutMarker;
        r.Year = codeOf(c.CurrentWeekYear);
        r.Week = codeOf(c.CurrentWeekNumber);
    };
    if (c.WednesdayDraw) {
        // Starts from the stored record, so that fields not set here survive the write.
        QuoRecordAB r{};
        rt::GetRecord(*f, record, r);
        std::copy(std::begin(w.PayoutsA), std::end(w.PayoutsA), std::begin(r.PayoutsA));
        std::copy(std::begin(w.PayoutsB), std::end(w.PayoutsB), std::begin(r.PayoutsB));
        fill(r);
        rt::PutRecord(*f, record, r, kHistorySource);
        d.CurrentQuoRecordAB = r;
    } else {
        QuoRecord r{};
        rt::GetRecord(*f, record, r);
        std::copy(std::begin(w.PayoutsA), std::end(w.PayoutsA), std::begin(r.PayoutsA));
        fill(r);
        rt::PutRecord(*f, record, r, kHistorySource);
        d.CurrentQuoRecord = r;
    }
    if (d.PayoutsChanged && d.PayoutCacheFileNumber > 0)
        PatchPayoutCache(static_cast<int32_t>(record));
    else if (d.PayoutsChanged)
        DropPayoutCache();
}

// Fixes QuoReadIndex, brings the header up to date and then lets WriteQuoRecord store the week at
// that index. A week beyond the stored end extends the range; a week inside it only leaves a stamp
// in the header.
void UpdateQuoHeader() {
    auto& d = serviceState();
    const auto& c = core::state();
    rt::RecordFile* f = fileOf(kQuoFileNo);
    if (!f || d.QuoFileNumber != kQuoFileNo) return;
    MarkPayoutCacheStale();
    rt::GetRecord(*f, 1, d.QuoHeader);
    // The lower bound keeps the record number at 3 or more, since QuoFirstWeek plus the offset 3 -
    // QuoFirstWeek is 3.
    if (core::state().WeekInHistoryRange)
        d.QuoReadIndex = std::max<int32_t>(
            core::GetAbsWeek(c.CurrentWeekYear, d.QuoFirstYear, c.CurrentWeekNumber), d.QuoFirstWeek);
    if (d.QuoHeader.LastIndex < d.QuoReadIndex && afterHeaderLastWeek(d.QuoHeader)) {
        d.QuoLastIndex = d.QuoReadIndex;
        d.QuoLastWeek = c.CurrentWeekNumber;
        d.QuoLastYear = c.CurrentWeekYear;
        setHeaderLastWeek(d.QuoHeader, d.QuoReadIndex);
        tickets::state().RecalcNeeded = true;
        rt::PutRecord(*f, 1, d.QuoHeader, kHistorySource);
    } else if (d.QuoHeader.LastIndex >= d.QuoReadIndex && d.QuoFileValid) {
        d.QuoHeader.StampMarker = kDrawMarker;
        d.QuoHeader.StampWeek = c.CurrentWeekNumber;
        d.QuoHeader.StampYear = c.CurrentWeekYear;
        rt::PutRecord(*f, 1, d.QuoHeader, kHistorySource);
    }
    d.QuoCount = d.QuoLastIndex - d.QuoFirstIndex + 1;
    WriteQuoRecord();
}

namespace {

// Expects the week to be deleted as the current week. Its draw is blanked whenever it lies within
// the draw history, but its payouts only when it was the last week. The new last week is used only
// in that case.
void deleteFromHistories(bool lastWeekDeleted, int16_t newLastWeek, int16_t newLastYear) {
    auto& d = serviceState();
    const auto& c = core::state();
    if (c.DrawHistoryAvailable) {
        rt::RecordFile* f = fileOf(kHisFileNo);
        d.HisReadIndex = std::max<int32_t>(
            core::GetAbsWeek(c.CurrentWeekYear, d.HisFirstYear, c.CurrentWeekNumber), d.HisFirstWeek);
        if (d.HisLastIndex >= d.HisReadIndex) {
            MarkDrawCacheStale();
            blankRecord(f, static_cast<int64_t>(d.HisReadIndex) + d.HisRecordOffset);
            // The deleted draw must not stay in the cache the analyses read.
            ClearCachedDraw(d.HisReadIndex + d.HisRecordOffset);
        }
        if (lastWeekDeleted) {
            // Held at the first index, so that HisDrawCount does not fall below 1.
            d.HisLastIndex = std::max<int32_t>(core::GetAbsWeek(newLastYear, d.HisFirstYear, newLastWeek),
                                               d.HisFirstIndex);
            // The header is rewritten only if the deleted week was the last one it names.
            // HisLastIndex can come from the user's own draws instead, and the header then has
            // nothing to take back.
            if (d.HisLastWeek == c.CurrentWeekNumber && d.HisLastYear == c.CurrentWeekYear && f) {
                d.HisLastWeek = newLastWeek;
                d.HisLastYear = newLastYear;
                rt::GetRecord(*f, 1, d.HisHeader);
                d.HisHeader.LastWeek = codeOf(newLastWeek);
                d.HisHeader.LastYear = codeOf(newLastYear);
                d.HisHeader.LastIndex = static_cast<int16_t>(d.HisLastIndex);
                rt::PutRecord(*f, 1, d.HisHeader, kHistorySource);
            }
            d.HisDrawCount = d.HisLastIndex - d.HisFirstIndex + 1;
        }
    }
    // Payouts of a week in the middle stay stored; only a shortened history loses them.
    if (!lastWeekDeleted || !c.PayoutHistoryAvailable) return;
    rt::RecordFile* q = fileOf(kQuoFileNo);
    d.QuoReadIndex = std::max<int32_t>(
        core::GetAbsWeek(c.CurrentWeekYear, d.QuoFirstYear, c.CurrentWeekNumber), d.QuoFirstWeek);
    if (d.QuoLastIndex >= d.QuoReadIndex) {
        MarkPayoutCacheStale();
        blankRecord(q, static_cast<int64_t>(d.QuoReadIndex) + d.QuoRecordOffset);
        ClearCachedPayouts(d.QuoReadIndex + d.QuoRecordOffset);
    }
    // Here the index moves back together with the header, so the payout range stays unchanged when
    // it ended in another week.
    if (d.QuoLastWeek == c.CurrentWeekNumber && d.QuoLastYear == c.CurrentWeekYear && q) {
        d.QuoLastIndex =
            std::max<int32_t>(core::GetAbsWeek(newLastYear, d.QuoFirstYear, newLastWeek), d.QuoFirstIndex);
        d.QuoLastWeek = newLastWeek;
        d.QuoLastYear = newLastYear;
        rt::GetRecord(*q, 1, d.QuoHeader);
        d.QuoHeader.LastWeek = codeOf(newLastWeek);
        d.QuoHeader.LastYear = codeOf(newLastYear);
        d.QuoHeader.LastIndex = static_cast<int16_t>(d.QuoLastIndex);
        rt::PutRecord(*q, 1, d.QuoHeader, kHistorySource);
        d.QuoCount = d.QuoLastIndex - d.QuoFirstIndex + 1;
    }
}

}  // namespace

// Deletes the current week from the histories and then deals with the statistics based on them.
// They are rebuilt at once if asked for, provided the last week was deleted and a draw history is
// available; in all other cases they are marked as outdated.
void DeleteHistoryWeek(bool lastWeekDeleted, int16_t newLastWeek, int16_t newLastYear, bool rebuild) {
    deleteFromHistories(lastWeekDeleted, newLastWeek, newLastYear);
    if (rebuild && lastWeekDeleted && core::state().DrawHistoryAvailable) {
        statistics::RebuildStatistics();
        return;
    }
    markStatisticsOutdated();
    auto& st = statistics::serviceState();
    st.StatisticsOutdated = true;
    // The copy in memory gets the same marker as the two stored records, so that both agree.
    st.ParStatistics.OutdatedMarker = tickets::kValidMarker;
}

}  // namespace numaris::draws
