/*
 * Keeps the header of the week file, the week range in state() and the draw records in step.
 * OpenParFile has to come first; InitParFile then loads or creates the header and derives the base
 * week, Fbeg1, Fend1 and File1Offset. If the newest week's record fails its check, FindLastParWeek
 * looks backwards for the last good one, has CompactParFile cut off the rest and can refill the
 * end from the draw history. CompactParFile reopens the file and runs InitParFile with check 0,
 * which keeps these functions from calling each other without end.
 */
#include "tickets/week_file.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/catalogue_fatal.h"
#include "core/game.h"
#include "core/messagebox.h"
#include "core/slots.h"
#include "core/state.h"
#include "draws/compare_options.h"
#include "draws/history_files.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"
#include "draws/week_records.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/program_end.h"
#include "shell/state.h"
#include "statistics/rebuild.h"
#include "statistics/statistics_record.h"
#include "statistics/store.h"
#include "tickets/rebuild.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"

namespace numaris::tickets {

namespace {

using statistics::StatisticsRecord;

// Looks the file up afresh at each call. A pointer from an earlier call must not be used after
// OpenParFile or CompactParFile, because both close the file.
rt::RecordFile* parFile() {
    return rt::FileTable::instance().file(kParFileNo);
}

bool readStatistics(int record, StatisticsRecord& r) {
    r = StatisticsRecord{};
    rt::RecordFile* f = parFile();
    return f && f->get(record, r);
}

void writeStatistics(int record, const StatisticsRecord& r) {
    if (rt::RecordFile* f = parFile()) rt::PutRecord(*f, record, r, QStringLiteral("Ziehungsdatei"));
}

// Changes both statistics records on disk (record 2 first) and the one in memory alike.
template <class Change>
void changeBothRecords(Change change) {
    // Each record is read, changed and written back on its own, so fields in which the two differ
    // stay different. The change can run three times, for both records and for ParStatistics, so
    // its result must not depend on an earlier run.
    auto& st = statistics::serviceState();
    for (int record : {2, 1}) {
        StatisticsRecord r;
        readStatistics(record, r);
        change(r);
        writeStatistics(record, r);
        if (record == st.StatisticsRecordNo) change(st.ParStatistics);
    }
}

QString weekSlashYear(int32_t week, int32_t year) {
    return core::shownWeekText(week, year);
}

// The header week range after weeks were taken over from the history.
void updateHeaderWeek(int32_t lastIndex) {
    State& t = state();
    if (lastIndex > t.Fend1) t.Fend1 = lastIndex;
    const int32_t fend = t.Fend1;
    changeBothRecords([fend](StatisticsRecord& r) { r.LastWeek = static_cast<int16_t>(fend); });
}

}  // namespace

void WidenHeaderRange(int32_t index) {
    State& t = state();
    if (index < t.Fbeg1) {
        t.Fbeg1 = index;
        const int32_t fbeg = t.Fbeg1;
        changeBothRecords([fbeg](StatisticsRecord& r) { r.FirstWeek = static_cast<int16_t>(fbeg); });
    }
    if (index > t.Fend1) updateHeaderWeek(index);
}

void OpenParFile() {
    State& t = state();
    rt::FileTable::instance().close(kParFileNo);
    const QString path = rt::resolvePath(t.ParFilePath);
    t.ParFileOpen =
        !path.isEmpty() && rt::FileTable::instance().open(kParFileNo, path, kWeekRecordLength) != nullptr;
}

void CreateWeekFileHeader() {
    const auto& c = core::state();
    auto& st = statistics::serviceState();
    StatisticsRecord h{};
    rt::putFixed(h.FileTag, c.NumberRange + QStringLiteral("PAR") + c.GameFormLetter);
    h.FirstWeek = kNoIndex;
    rt::putFixed(h.BaseWeekText, QStringLiteral("00"));
    rt::putFixed(h.BaseYearText, QStringLiteral("00"));
    rt::putFixed(h.CreatedDate, c.TodayText);
    rt::putFixed(h.ChangedDate, c.TodayText);
    rt::putFixed(h.EndWeekText, core::weekFieldText(c.CurrentWeekNumber));
    rt::putFixed(h.EndYearText, core::recordYearText(c.CurrentWeekYear));
    rt::putFixed(h.GapText, QString());
    h.OutdatedMarker = kValidMarker;
    h.CreateMarker = kValidMarker;
    rt::putFixed(h.ProgramVersion, c.InternalVersion);
    st.ParStatistics = h;
    writeStatistics(1, h);
    writeStatistics(2, h);
}

// A check other than 0 has the newest week's record tested and, if it fails, repaired through
// FindLastParWeek. Calls from within such a repair pass 0, or it would start over inside itself.
// Without an open file ContinueFlag becomes 0 and nothing else changes.
void InitParFile(int16_t check) {
    State& t = state();
    auto& c = core::state();
    auto& st = statistics::serviceState();
    rt::RecordFile* f = parFile();
    if (!f) {
        c.ContinueFlag = 0;
        return;
    }
    if (f->sizeBytes() > 0) {
        st.WithZusatzzahl = false;
        statistics::LoadDrawStatistics();
    } else {
        CreateWeekFileHeader();
    }
    bool withBase = false;
    // Steps 2 to 4; a header rebuilt without a draw in record 3 is read once more.
    for (int pass = 0; pass < 3; ++pass) {
        StatisticsRecord& h = st.ParStatistics;
        int16_t week = 0;
        int16_t year = 0;
        const QString baseText = rt::getFixed(h.BaseWeekText);
        // Without a readable base week the range shrinks to one assumed week: the one from
        // GetNextDrawWeek if there are statistics with a usable end, otherwise the current week.
        if (isEmptyWeekMark(baseText) ||
            !core::weekOfRecordTexts(baseText, rt::getFixed(h.BaseYearText), week, year)) {
            c.TicketBaseWeekValid = false;
            // An end week that is no week gives no base: the current week is taken then.
            const bool endWeek =
                st.StatisticsEndWeek >= 1 && st.StatisticsEndWeek <= 53 && st.RangeEndYear > 0;
            if (st.MaxGap != 0 && st.MaxFrequency != 0 && endWeek) {
                statistics::GetNextDrawWeek(week, year);
            } else {
                week = c.CurrentWeekNumber;
                year = c.CurrentWeekYear;
            }
            t.WeekFileBaseWeek = week;
            t.WeekFileBaseYear = year;
            t.Fbeg1 = t.Fend1 = week;
            withBase = false;
            break;
        }
        withBase = true;
        c.TicketBaseWeekValid = true;
        t.WeekFileBaseYear = year;
        t.WeekFileBaseWeek = week;
        // A week before the base would fall on a statistics record. With base week 10 the offset
        // is -7, so index 10 is record 3, but index 9 would be record 2.
        t.Fbeg1 = std::max<int32_t>(h.FirstWeek, week);
        t.Fend1 = h.LastWeek;
        if (t.Fend1 < t.Fbeg1) {
            t.Fbeg1 = week;
            h.FirstWeek = static_cast<int16_t>(t.Fend1);
            writeStatistics(st.StatisticsRecordNo, h);
        }
        if (t.Fbeg1 >= 1 && t.Fbeg1 <= 53) break;
        // The first week is no week of the base year: the header is made anew from record 3.
        CreateWeekFileHeader();
        draws::DrawWeekRecord third{};
        rt::GetRecord(*f, 3, third);
        int16_t w3 = 0;
        int16_t y3 = 0;
        if (third.DrawMarker == draws::kDrawMarker &&
            core::weekOfRecordTexts(rt::getFixed(third.WeekText), rt::getFixed(third.YearText), w3, y3)) {
            t.WeekFileBaseWeek = w3;
            t.WeekFileBaseYear = y3;
            t.Fbeg1 = w3;
            StatisticsRecord& fresh = st.ParStatistics;
            fresh.FirstWeek = w3;
            std::copy(std::begin(third.WeekText), std::end(third.WeekText), std::begin(fresh.BaseWeekText));
            std::copy(std::begin(third.YearText), std::end(third.YearText), std::begin(fresh.BaseYearText));
            st.StatisticsOutdated = true;
            writeStatistics(1, fresh);
            writeStatistics(2, fresh);
            st.WithZusatzzahl = false;
            statistics::LoadDrawStatistics();
            t.Fend1 = st.ParStatistics.LastWeek;
            break;
        }
        // Record 3 gives no base, so the file is cut down to its two statistics records. A count
        // below 3 keeps CompactParFile from calling InitParFile; the next pass of this loop takes
        // the new header instead. f must be fetched again because the file was closed and
        // reopened.
        CompactParFile(2);
        f = parFile();
        if (!f) {
            c.ContinueFlag = 0;
            return;
        }
        st.WithZusatzzahl = false;
        statistics::LoadDrawStatistics();
    }
    if (withBase && t.Fend1 <= 0) {
        // The header gives no last week, so it is worked out from the number of whole records.
        // With base week 23 and 12 records the offset is -20 and the last week gets index 32. If
        // the last record is no draw, the range ends where it begins.
        const int64_t last = f->sizeBytes() / kWeekRecordLength;
        draws::DrawWeekRecord rec{};
        if (last >= 3) rt::GetRecord(*f, last, rec);
        if (last >= 3 && rec.DrawMarker == draws::kDrawMarker) {
            t.File1Offset = 3 - t.WeekFileBaseWeek;
            t.Fend1 = static_cast<int32_t>(last - t.File1Offset);
        } else {
            t.Fend1 = t.Fbeg1;
        }
        if (t.Fbeg1 != kNoIndex && c.ContinueFlag == -1) {
            st.ParStatistics.LastWeek = static_cast<int16_t>(t.Fend1);
            writeStatistics(1, st.ParStatistics);
        }
    }
    t.File1Offset = 3 - t.WeekFileBaseWeek;

    QString newestWeek;
    QString newestYear;
    recordWeekTexts(t.Fend1, t.WeekFileBaseYear, newestWeek, newestYear);
    if (t.Fend1 != t.Fbeg1 && c.TicketBaseWeekValid && check != 0) {
        // CheckWeekMarker is given the index but no record, so the record goes into the shared
        // CurrentDrawWeek first. Blanking it keeps an earlier draw from being judged when the
        // record number is below 3.
        auto& current = draws::serviceState().CurrentDrawWeek;
        current = draws::DrawWeekRecord{};
        const int64_t record = static_cast<int64_t>(t.Fend1) + t.File1Offset;
        if (record >= 3) rt::GetRecord(*f, record, current);
        QString weekText;
        QString yearText;
        int16_t differs = 0;
        draws::CheckWeekMarker(t.Fend1, weekText, yearText, differs);
        if (current.DrawMarker != draws::kDrawMarker || differs != 0) {
            // FindLastParWeek overwrites these five fields of the current week when it takes weeks
            // over from the history, so they are saved here and put back after it.
            const QString savedDigits = c.CurrentWeekDigits, savedYearDigits = c.CurrentYearDigits;
            const QString savedText = c.CurrentWeekText;
            const int16_t savedWeek = c.CurrentWeekNumber, savedYear = c.CurrentWeekYear;
            int32_t y = 0;
            int32_t w = 0;
            core::weekOfIndex(t.Fend1, t.WeekFileBaseYear, y, w);
            c.CurrentWeekNumber = static_cast<int16_t>(w);
            c.CurrentWeekYear = static_cast<int16_t>(y);
            c.CurrentWeekDigits = core::weekFieldText(w);
            c.CurrentYearDigits = core::weekFieldText(y);
            c.CurrentWeekText = core::shownWeekText(w, y);
            FindLastParWeek(-1, -1);
            c.CurrentWeekDigits = savedDigits;
            c.CurrentYearDigits = savedYearDigits;
            c.CurrentWeekText = savedText;
            c.CurrentWeekNumber = savedWeek;
            c.CurrentWeekYear = savedYear;
            newestWeek = rt::getFixed(st.ParStatistics.EndWeekText);
            newestYear = rt::getFixed(st.ParStatistics.EndYearText);
        }
    }
    bool historyStart = false;
    // The marker is set along with the texts, so this is not repeated until the header is created
    // anew. A start of "42/55" is split into week 42 and year 55.
    if (st.ParStatistics.RangeMarker != kValidMarker) {
        QString start;
        GetHistoryStart(start, 0);
        newestWeek = start.left(2);
        newestYear = start.right(2);
        historyStart = true;
        changeBothRecords([&](StatisticsRecord& r) {
            rt::putFixed(r.StartWeekText, newestWeek);
            rt::putFixed(r.StartYearText, newestYear);
            r.RangeMarker = kValidMarker;
        });
    }
    int16_t ownWeek = 0;
    int16_t ownYear = 0;
    if (core::weekOfRecordTexts(newestWeek, newestYear, ownWeek, ownYear)) {
        t.LastOwnWeek = ownWeek;
        t.LastOwnYear = ownYear;
        // The history start of a new file lies before its base week and cuts nothing.
        const int32_t ownIndex = core::GetAbsWeek(ownYear, t.WeekFileBaseYear, ownWeek);
        if (!historyStart && ownIndex >= t.Fbeg1) t.Fend1 = std::min(t.Fend1, ownIndex);
    }
    t.TicketBaseWeekText = weekSlashYear(t.WeekFileBaseWeek, t.WeekFileBaseYear);
    t.CurrentDrawText = weekSlashYear(t.LastOwnWeek, t.LastOwnYear);
    SetExtraLotteryStart();
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
}

// Walks back from the week before Fend1 to the first week whose record has the draw marker and the
// right week, and makes it the new end. With base and Fbeg1 10 and Fend1 20 it tries 19 down to
// 10; InitParFile has already found 20 at fault. A search of 0 does nothing; a fill other than 0
// then adds later weeks from the draw history.
void FindLastParWeek(int16_t search, int16_t fill) {
    if (search == 0) return;
    State& t = state();
    auto& c = core::state();
    auto& st = statistics::serviceState();
    auto& d = draws::serviceState();
    rt::RecordFile* f = parFile();
    if (!f) return;
    const int32_t base = t.WeekFileBaseWeek;
    const int32_t high = std::max(t.Fend1 - 1, base);
    const int32_t low = std::max(t.Fbeg1, base);
    int32_t found = 0;
    bool any = false;
    for (int32_t i = high; i >= low; --i) {
        if (shell::MainView* view = shell::mainView()) view->ProcessEvents();
        const int64_t record = static_cast<int64_t>(i) + t.File1Offset;
        if (i <= 0 || record <= t.File1Offset) {
            core::SetDrawFileBrokenMessage(t.ParFilePath);
            core::ShowMessage(-1, 11, QStringLiteral("FEHLER"), -1, 2, -1);
            if (c.ContinueFlag != -1) shell::EndProgram();
            return;
        }
        d.CurrentDrawWeek = draws::DrawWeekRecord{};
        rt::GetRecord(*f, record, d.CurrentDrawWeek);
        QString weekText;
        QString yearText;
        int16_t differs = 0;
        draws::CheckWeekMarker(i, weekText, yearText, differs);
        if (d.CurrentDrawWeek.DrawMarker == draws::kDrawMarker && differs == 0) {
            found = i;
            any = true;
            break;
        }
    }
    if (!any) {
        // No week holds a draw. Base week 00 makes InitParFile treat the file as one without a
        // base and choose a week itself; check 0 keeps it from coming back here.
        StatisticsRecord first;
        readStatistics(1, first);
        rt::putFixed(first.BaseWeekText, QStringLiteral("00"));
        writeStatistics(1, first);
        InitParFile(0);
        return;
    }
    {
        // The new last week must be on disk before the copy, because CompactParFile ends by
        // running InitParFile, which loads the header anew.
        StatisticsRecord first;
        readStatistics(1, first);
        first.LastWeek = static_cast<int16_t>(found);
        writeStatistics(1, first);
    }
    t.Fend1 = found;
    // found is not below the base, so the count is at least 3 and InitParFile runs inside this
    // call. It sets LastOwnWeek and LastOwnYear anew, and the history part below starts from them.
    CompactParFile(found + t.File1Offset);
    if (c.ContinueFlag != -1) return;

    QString foundWeek;
    QString foundYear;
    recordWeekTexts(found, t.WeekFileBaseYear, foundWeek, foundYear);
    if (!core::sameWeekText(core::shownWeekText(foundWeek, foundYear),
                            core::shownWeekText(st.StatisticsEndWeekText, st.StatisticsEndYearText))) {
        st.StatisticsOutdated = true;
        st.ParStatistics.OutdatedMarker = kValidMarker;
        statistics::GetStatisticsRange(foundWeek, foundYear, -1);
        writeStatistics(st.StatisticsRecordNo, st.ParStatistics);
    } else {
        st.StatisticsOutdated = false;
    }

    if (fill != 0) {
        draws::OpenHistoryFiles(0);
        const bool newer = d.HisLastYear > t.LastOwnYear ||
                           (d.HisLastYear == t.LastOwnYear && d.HisLastWeek > t.LastOwnWeek);
        if (c.DrawHistoryAvailable && newer) {
            const int32_t savedIndex = d.CurrentIndex;
            const bool savedInWeekFile = d.WeekInWeekFile;
            d.WeekInWeekFile = true;  // every week taken over lies after the last own week
            int32_t lastWritten = 0;
            // These indices count from HisFirstYear, not from the base year of the week file. The
            // + 1 skips the last own week, and the maximum keeps the loop from starting before the
            // first week of the history.
            const int32_t from = std::max(core::GetAbsWeek(t.LastOwnYear, d.HisFirstYear, t.LastOwnWeek) + 1,
                                          int32_t(d.HisFirstWeek));
            for (int32_t index = from; index <= d.HisLastIndex; ++index) {
                int32_t y = 0;
                int32_t w = 0;
                core::weekOfIndex(index, d.HisFirstYear, y, w);
                c.CurrentWeekNumber = static_cast<int16_t>(w);
                c.CurrentWeekYear = static_cast<int16_t>(y);
                c.CurrentWeekDigits = core::weekFieldText(w);
                c.CurrentYearDigits = core::weekFieldText(y);
                c.CurrentWeekText = core::shownWeekText(w, y);
                // ReadHisRecord takes no arguments: the week to read is passed through
                // HisReadIndex, and DrawPresent tells the outcome. A week without a draw is
                // skipped, so nothing is written for it.
                d.HisReadIndex = index;
                draws::ReadHisRecord();
                if (!core::state().DrawPresent) continue;
                if (c.PayoutHistoryAvailable) {
                    int16_t valid = 0;
                    d.QuoReadIndex = index;
                    draws::ReadQuoRecord(valid, -1);
                }
                // The same week is now counted from the base year of the week file. With base week
                // 40 the offset is -37, so index 45 goes to record 8. Record numbers below 3 are
                // skipped, since writing there would destroy the statistics records.
                const int32_t own = core::GetAbsWeek(y, t.WeekFileBaseYear, w);
                d.CurrentIndex = own + t.File1Offset;
                if (d.CurrentIndex < 3) continue;
                draws::WriteWeekRecord();
                lastWritten = own;
            }
            d.CurrentIndex = savedIndex;
            d.WeekInWeekFile = savedInWeekFile;
            // The index rises through the loop, so lastWritten is the newest week taken over. It
            // must widen Fend1 before the end texts below are made from it.
            if (lastWritten > 0) updateHeaderWeek(lastWritten);
        }
    }

    QString endWeek;
    QString endYear;
    recordWeekTexts(t.Fend1, t.WeekFileBaseYear, endWeek, endYear);
    st.StatisticsEndWeekText = endWeek.trimmed();
    st.StatisticsEndYearText = endYear;
    st.StatisticsEndWeek = static_cast<int16_t>(rt::Val(endWeek));
    core::yearOfRecordText(endYear, st.RangeEndYear);
    const int32_t fend = t.Fend1;
    changeBothRecords([&](StatisticsRecord& r) {
        r.LastWeek = static_cast<int16_t>(fend);
        rt::putFixed(r.EndWeekText, endWeek);
        rt::putFixed(r.EndYearText, endYear);
    });
    // A stop during the steps above leaves out only the refresh; the flags are then reset so that
    // the caller goes on.
    if (c.ContinueFlag == -1) {
        statistics::RefreshStatistics();
    } else {
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
    }
}

// The file has to be closed while it is rebuilt and is opened again whatever the outcome. With a
// count below 3 no week is left and InitParFile is not called, so the caller has to set up the
// range itself.
void CompactParFile(int32_t count) {
    State& t = state();
    rt::FileTable::instance().close(kParFileNo);
    t.ParFileOpen = false;
    const QString path = rt::resolvePath(t.ParFilePath);
    const bool ok = !path.isEmpty() && rt::fileExists(path) &&
                    rebuildRecordFile(path, kWeekRecordLength, [&](rt::RecordFile& from, rt::RecordFile& to) {
                        for (int64_t r = 1; r <= count; ++r)
                            if (!copyRecord(from, r, to, r)) return false;
                        return true;
                    });
    OpenParFile();
    if (!ok) {
        reportRebuildFailure(t.ParFilePath);
        return;
    }
    if (count >= 3) InitParFile(0);
}

// The fixed texts have five characters, with the week padded by a blank, so that callers can take
// left(2) and right(2): " 1/80" gives week 1 and year 80. In draw list mode fromStatistics has no
// effect and the fixed start applies.
void GetHistoryStart(QString& text, int16_t fromStatistics) {
    const auto& c = core::state();
    const auto& st = statistics::serviceState();
    if (fromStatistics != 0 && !core::state().DrawListMode) {
        text = st.StatisticsStartWeekText + u'/' + st.StatisticsStartYearText;
        return;
    }
    // The first condition that fits decides, so the order matters: a Wednesday draw is settled
    // before game form and country are looked at. For Switzerland, once the earlier conditions are
    // out, a number range of 45 gives 1/86 and another one 34/89.
    if (c.WednesdayDraw && c.HasZusatzzahl)
        text = QStringLiteral("23/86");
    else if (c.WednesdayDraw)
        text = QStringLiteral(" 1/80");
    else if (c.GameForm == 1)
        text = QStringLiteral("42/55");
    else if (c.GluecksspiraleGame)
        text = QStringLiteral(" 1/80");
    else if (c.AustriaActive)
        text = QStringLiteral("37/86");
    else if (!c.SwitzerlandActive)
        text = QStringLiteral(" 1/75");
    else if (c.NumberRange != QStringLiteral("45"))
        text = QStringLiteral("34/89");
    else if (c.WednesdayDraw)
        text = QStringLiteral(" 2/97");
    else
        text = QStringLiteral(" 1/86");
}

// Takes the fixed start, not that of the statistics. The year comes out with two digits: "42/55"
// gives 42 and 55.
void GetHistoryStartWeekYear(int16_t& week, int16_t& year) {
    State& t = state();
    GetHistoryStart(t.HistoryStartText, 0);
    week = static_cast<int16_t>(rt::Val(t.HistoryStartText.left(2)));
    year = static_cast<int16_t>(rt::Val(t.HistoryStartText.right(2)));
}

void SetExtraLotteryStart() {
    State& t = state();
    const auto& c = core::state();
    if (!c.PlayExtraLottery1 && !c.GermanStateActive) {
        t.ExtraLotteryStartWeek = 0;
        t.ExtraLotteryStartYear = 0;
        t.ExtraGameStartText.clear();
        return;
    }
    // 1/75 stays if no case below fits. On Wednesdays HasZusatzzahl leads to 2/97 only while
    // GermanStateActive is off; with it on, the start is 23/86 either way.
    int16_t week = 1;
    int16_t year = 75;
    if (c.WednesdayDraw && (!c.HasZusatzzahl || c.GermanStateActive)) {
        week = 23;
        year = 86;
    } else if (c.WednesdayDraw) {
        week = 2;
        year = 97;
    } else if (c.AustriaActive) {
        week = 39;
        year = 88;
    } else if (c.SwitzerlandActive) {
        week = 24;
        year = 88;
    }
    t.ExtraLotteryStartWeek = week;
    t.ExtraLotteryStartYear = year;
    t.ExtraGameStartText = weekSlashYear(week, year);
}

}  // namespace numaris::tickets
