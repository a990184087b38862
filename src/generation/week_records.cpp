/*
 * Turns a draw week into the lottery numbers, stake factor and permanent flags that other ticket
 * code reads from shared state. ReadWeekRecord does the basic step and leaves its answer in
 * NoTicketRecord, PermanentTicket and CurrentTicketWeek; LoadWeekRecord and ReadWeekState build on
 * it and, for a permanent ticket, let the week's stake record replace the factors. Stake data
 * passes through core's CurrentStakeRecord on its way to and from the stake file. A week is read
 * only while the tip file is open and its range valid.
 */
#include "generation/week_records.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/calendar.h"
#include "core/prices.h"
#include "core/state.h"
#include "generation/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"

namespace numaris::generation {

namespace {

constexpr int16_t kPlayedMarker = 12121;

void setNoTicketRecord(bool none) {
    tickets::state().NoTicketRecord = none;
}

// Copies the bytes instead of casting the buffer, so alignment and aliasing don't matter;
// CurrentStakeRecord must hold at least sizeof(StakeRecord) bytes.
StakeRecord stakeBuffer() {
    StakeRecord r{};
    std::memcpy(&r, core::state().CurrentStakeRecord.data(), sizeof r);
    return r;
}

void setStakeBuffer(const StakeRecord& r) {
    std::memcpy(core::state().CurrentStakeRecord.data(), &r, sizeof r);
}

// The lottery numbers of a played week of a permanent ticket; a week after the permanent record
// that was not played is no permanent week.
void takeStakeRecord(int32_t weekIndex) {
    auto& g = serviceState();
    const StakeRecord stake = stakeBuffer();
    // An unplayed week up to TipLastIndex changes only PermanentTip: PermanentTicket and the
    // factors of the tip record stay.
    core::state().PermanentTip = stake.Marker == kPlayedMarker;
    if (core::state().PermanentTip) {
        g.CurrentTicketWeek.Factor1 = stake.Factor1;
        g.CurrentTicketWeek.Factor2 = stake.Factor2;
        g.CurrentTicketWeek.Factor3 = stake.Factor3;
    } else if (weekIndex > tickets::state().TipLastIndex) {
        core::state().PermanentTicket = false;
    }
}

// A year as week texts give it: two characters as records hold them ("26" is 126), else the year
// as the program counts it.
bool yearOfText(const QString& text, int16_t& year) {
    // "26" goes to the record reading, "126" is taken as it stands, and "2026" is refused because
    // counted years end at 999.
    const QString t = text.trimmed();
    if (t.size() <= 2) return core::yearOfRecordText(t, year);
    bool ok = false;
    const int y = t.toInt(&ok);
    if (!ok || y < 0 || y > 999) return false;
    year = static_cast<int16_t>(y);
    return true;
}

}  // namespace

bool isPermanentRecord(const TicketWeekRecord& r) {
    return r.PermanentMarker1 == kGamesMarker && r.PermanentMarker2 == kGamesMarker && r.WeekText[0] == '*' &&
           r.WeekText[1] == '*' && r.YearText[0] == '*' && r.YearText[1] == '*';
}

void ReadWeekRecord(int16_t setTexts) {
    auto& c = core::state();
    auto& g = serviceState();
    const auto& t = tickets::state();
    core::state().PermanentTicket = false;
    core::state().StakeFactor = 1;
    if (g.TicketWeekIndex <= 0) {
        g.TicketWeekIndex = core::GetAbsWeek(c.CurrentWeekYear, t.TipBaseYear, c.CurrentWeekNumber);
        // In the history range an earlier week is raised to the base week; otherwise an index of 2
        // or less ends the call before a record is fetched.
        if (core::state().WeekInHistoryRange)
            g.TicketWeekIndex = std::max<int32_t>(g.TicketWeekIndex, t.TipBaseWeek);
        else if (g.TicketWeekIndex <= 2)
            return;
    }
    rt::RecordFile* f = rt::FileTable::instance().file(tickets::kTipFileNo);
    if (!c.TipRangeValid || !f) {
        setNoTicketRecord(true);
        return;
    }
    TicketWeekRecord& r = g.CurrentTicketWeek;
    if (g.TicketWeekIndex >= t.TipLastIndex) {
        TicketWeekRecord last{};
        rt::GetRecord(*f, int64_t(t.TipLastIndex) + t.TipRecordOffset, last);
        if (isPermanentRecord(last)) {
            r = last;
            // The index falls back to the one record that stands for all later weeks: week 20
            // asked with TipLastIndex 12 leaves 12 here, so a caller that needs 20 must keep it.
            g.TicketWeekIndex = t.TipLastIndex;
            core::state().PermanentTicket = true;
            int32_t year = c.CurrentWeekYear, week = c.CurrentWeekNumber;
            if (setTexts != 0) {
                core::weekOfIndex(t.TipLastIndex, t.TipBaseYear, year, week);
                c.CurrentWeekDigits = core::weekFieldText(week);
                c.CurrentYearDigits = core::weekFieldText(year);
            }
            // The buffer loses its "**" texts here and carries a real week, so isPermanentRecord
            // no longer holds for it; PermanentTicket tells it from now on.
            rt::putFixed(r.WeekText, core::weekFieldText(week));
            rt::putFixed(r.YearText, core::recordYearText(year));
            setNoTicketRecord(false);
            return;
        }
    }
    const int64_t record = int64_t(g.TicketWeekIndex) + t.TipRecordOffset;
    if (record <= 0) {
        setNoTicketRecord(true);
        return;
    }
    // Past the end of the file the record reads as zeros: no games.
    r = TicketWeekRecord{};
    rt::GetRecord(*f, record, r);
    int16_t week = 0, year = 0;
    // The marker alone isn't enough: the record must also name the current week, so a slot with
    // another week's texts counts as no games.
    const bool games = r.GamesMarker == kGamesMarker &&
                       core::weekOfRecordTexts(rt::getFixedText(r.WeekText, 2),
                                               rt::getFixedText(r.YearText, 2), week, year) &&
                       week == c.CurrentWeekNumber && year == c.CurrentWeekYear;
    setNoTicketRecord(!games && !core::state().GenerateMode);
    // Without marker 255 the record's StakeFactor isn't used and the factor stays 1.
    if (core::state().SaarlandOnlineTicket && r.StakeFactorMarker == 255)
        core::state().StakeFactor = r.StakeFactor;
}

void LoadWeekRecord(int16_t setTexts, int32_t weekIndex, int16_t stakeRecordNo) {
    auto& c = core::state();
    auto& g = serviceState();
    g.TicketWeekIndex = weekIndex;
    ReadWeekRecord(setTexts);
    if (tickets::state().NoTicketRecord) return;
    // ReadWeekRecord may have set TicketWeekIndex back to TipLastIndex, so the week asked for
    // comes from the argument where one was given.
    const int32_t asked = weekIndex > 0 ? weekIndex : g.TicketWeekIndex;
    if (asked < tickets::state().TipLastIndex) core::state().PermanentTicket = false;
    if (core::state().PermanentTicket) {
        int32_t stakeRecord = stakeRecordNo;
        core::ReadCurrentWeekStake(stakeRecord);
        takeStakeRecord(asked);
    }
    // Has to follow takeStakeRecord, which may just have replaced the factors with those of the
    // week.
    if (core::state().PrintCommandMode) {
        c.ExtraLottery1Played = g.CurrentTicketWeek.Factor1 >= 1 && c.PlayExtraLottery1;
        c.ExtraLottery2Played = g.CurrentTicketWeek.Factor2 >= 1 && c.PlayExtraLottery2;
    }
}

void ReadWeekState(int16_t setTexts, int16_t& found) {
    ReadWeekRecord(setTexts);
    found = rt::flag(!tickets::state().NoTicketRecord);
    if (found == 0 || !core::state().PermanentTicket) return;
    OpenOrDropStakeFile();
    if (!core::state().StakeFileOpen) return;
    const auto& c = core::state();
    LoadStakeRecordForWeek(c.CurrentWeekDigits, c.CurrentYearDigits);
}

void OpenOrDropStakeFile() {
    auto& c = core::state();
    if (!core::OpenStakeFile()) return;
    if (c.StakeFileHasRecords) return;
    // The close comes before the removal, as Windows normally refuses to delete an open file.
    tickets::CloseWorkFile();
    const QString path =
        QDir::isAbsolutePath(c.StakeFilePath) ? c.StakeFilePath : rt::resolvePath(c.StakeFilePath);
    if (!path.isEmpty()) QFile::remove(path);
}

void LoadStakeRecordForWeek(const QString& weekText, const QString& yearText) {
    auto& c = core::state();
    const auto& t = tickets::state();
    int16_t year = 0;
    bool weekOk = false;
    const int week = weekText.trimmed().toInt(&weekOk);
    // Unreadable texts, and below a week before TipBaseWeek, end the call with CurrentStakeRecord
    // and PermanentTip as they were.
    if (!weekOk || !yearOfText(yearText, year)) return;
    const int32_t index = core::GetAbsWeek(year, t.TipBaseYear, week);
    c.DrawIndexResult = index;
    if (index < t.TipBaseWeek) return;
    // Stays zero when no stake file is open, so the marker test fails and the week counts as not
    // played.
    StakeRecord stake{};
    if (rt::RecordFile* f = rt::FileTable::instance().file(core::kStakeFileNo))
        rt::GetRecord(*f, int64_t(index) + t.TipRecordOffset, stake);
    setStakeBuffer(stake);
    takeStakeRecord(index);
}

void WriteStakeRecord(int32_t recordNo) {
    const TicketWeekRecord& w = serviceState().CurrentTicketWeek;
    StakeRecord r = stakeBuffer();
    r.Marker = kPlayedMarker;
    r.Factor1 = w.Factor1;
    r.Factor2 = w.Factor2;
    r.FactorsMarker = w.FactorsMarker;
    r.ThirdMarker = w.ThirdMarker;
    r.Factor3 = w.Factor3;
    setStakeBuffer(r);
    rt::RecordFile* f = rt::FileTable::instance().file(core::kStakeFileNo);
    if (!f) return;
    // The number may come in negated, as writeRun starts from -w; widening to 64 bits first keeps
    // the absolute value of INT32_MIN in range.
    rt::PutRecord(*f, std::abs(int64_t(recordNo)), r, QStringLiteral("WriteStakeRecord"));
}

void SaveLotteryNumbers() {
    auto& g = serviceState();
    const TicketWeekRecord& w = g.CurrentTicketWeek;
    g.SavedLotteryNumbers = {w.Factor1, w.Factor2, w.Factor3, w.FactorsMarker, w.ThirdMarker};
}

int16_t GetRecordRunWeeks() {
    // std::clamp needs an upper bound not below the lower one, so a MaxRunWeeks of 0 counts as 1.
    const int16_t max = std::max<int16_t>(core::state().MaxRunWeeks, 1);
    return std::clamp<int16_t>(serviceState().CurrentTicketWeek.RunWeeks, 1, max);
}

void ClearTicketRecords(int32_t count) {
    auto& g = serviceState();
    rt::RecordFile* f = rt::FileTable::instance().file(tickets::kTipFileNo);
    char blank[kTicketWeekRecordLength];
    std::memset(blank, ' ', sizeof blank);
    // Records 1 and 2 are left alone. With count 10 this blanks 3 to 9 and LoopIndex ends at 10;
    // with count 2 nothing is written and LoopIndex is 3.
    for (int32_t r = 3; r < count; ++r)
        if (f) rt::PutRecord(*f, r, blank, QStringLiteral("Tippdatei"));
    g.LoopIndex = count < 3 ? 3 : count;
}

}  // namespace numaris::generation
