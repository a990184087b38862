/*
 * Opens, checks and shortens the file that keeps a ticket's weekly games for one game form, and
 * maintains the matching slots in the ticket record. Record 1 is the header and weeks start at
 * record 3, so a week index plus TipRecordOffset gives the record number. OpenTicketFiles sets the
 * path and calls OpenTipFile, which creates or reads the header and puts the week range into the
 * shared state. UpdateTipFileWeek moves that range and has CompactTipFile cut the file when it
 * shrinks. TipRangeValid tells whether the file has a base week of its own.
 */
#include "tickets/tip_file.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/calendar.h"
#include "core/catalogue_fatal.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/compare_options.h"
#include "draws/history_files.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"
#include "draws/week_records.h"
#include "generation/state.h"
#include "generation/ticket_week_record.h"
#include "generation/week_records.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "systems/patterns.h"
#include "systems/state.h"
#include "tickets/rebuild.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"
#include "tickets/week_file.h"

namespace numaris::tickets {

namespace {

rt::RecordFile* tipFile() {
    return rt::FileTable::instance().file(kTipFileNo);
}

TipFileHeader freshTipHeader() {
    const auto& c = core::state();
    TipFileHeader h{};
    rt::putFixed(h.FileTag, c.NumberRange + c.GameTypeCode.trimmed() + c.GameFormLetter);
    h.Reserved6 = 0;
    h.FirstIndex = kNoIndex;
    h.LastIndex = 0;
    h.CheckedMarker = 0;
    // "00" is an empty week mark, so applyTipHeader treats a fresh file as one without a range
    // until UpdateTipFileWeek writes the first base week.
    rt::putFixed(h.BaseWeekText, QStringLiteral("00"));
    rt::putFixed(h.BaseYearText, QStringLiteral("00"));
    rt::putFixed(h.CreatedDate, c.TodayText);
    rt::putFixed(h.ChangedDate, c.TodayText);
    rt::putFixed(h.Reserved38, QString());
    rt::putFixed(h.Reserved310, QString());
    return h;
}

void setTipLastWeek() {
    State& t = state();
    int32_t year = 0;
    int32_t week = 0;
    core::weekOfIndex(t.TipLastIndex, t.TipBaseYear, year, week);
    t.TipLastWeek = static_cast<int16_t>(week);
    t.TipLastYear = static_cast<int16_t>(year);
}

// The tip-file state from a header; a base week that is no week counts as none.
void applyTipHeader(const TipFileHeader& h) {
    State& t = state();
    auto& c = core::state();
    int16_t week = 0;
    int16_t year = 0;
    const QString weekText = rt::getFixed(h.BaseWeekText);
    if (!isEmptyWeekMark(weekText) &&
        core::weekOfRecordTexts(weekText, rt::getFixed(h.BaseYearText), week, year)) {
        c.TipRangeValid = true;
        t.TipBaseYear = year;
        t.TipBaseWeek = week;
        // An index below the base week would lead to a record before 3, where no week is stored,
        // so the first index is raised to the base week.
        t.TipFirstIndex = std::max<int32_t>(h.FirstIndex, week);
        t.TipLastIndex = h.LastIndex;
        if (h.LastIndex == 0 && t.TipFirstIndex != kNoIndex) t.TipLastIndex = t.TipFirstIndex;
    } else {
        // Without a base week the range is the current week alone, which keeps the offset usable.
        // It stays marked invalid, and UpdateTipFileWeek later writes this base week into the
        // header.
        c.TipRangeValid = false;
        t.TipBaseWeek = c.CurrentWeekNumber;
        t.TipBaseYear = c.CurrentWeekYear;
        t.TipFirstIndex = c.CurrentWeekNumber;
        t.TipLastIndex = c.CurrentWeekNumber;
    }
    setTipLastWeek();
    // With base week 10 the offset is -7: week index 10 lies in record 3, index 12 in record 5.
    t.TipRecordOffset = 3 - t.TipBaseWeek;
}

bool readTipHeader(TipFileHeader& h) {
    h = TipFileHeader{};
    rt::RecordFile* f = tipFile();
    return f && f->get(1, h);
}

void writeTipHeader(const TipFileHeader& h) {
    if (rt::RecordFile* f = tipFile()) rt::PutRecord(*f, 1, h, QStringLiteral("Tippdatei"));
}

// The slot of a game form in a ticket record; fields are null where the form has none.
struct SlotFields {
    int16_t* marker = nullptr;
    char* text1 = nullptr;
    char* text2 = nullptr;
    int16_t* value = nullptr;
};

// Ranges "49" and "GL", and with SwitzerlandActive every range, use group A on the main draw
// weekday and group B on other days; "38", "42" and "45" use group C whatever the weekday. The
// pointers lead into r itself: writing through them changes the record, and they hold only as long
// as r does. A form or range without a slot gives all null.
SlotFields slotOf(TicketNameRecord& r, const QString& typeCode, int16_t weekday, const QString& range) {
    static const QString kCodes[] = {QStringLiteral("STD"), QStringLiteral("SYS"), QStringLiteral("VEW"),
                                     QStringLiteral("KOM")};
    const QString code = typeCode.trimmed();
    int index = -1;
    for (int i = 0; i < 4; ++i)
        if (code == kCodes[i]) index = i;
    const bool spirale = code == QStringLiteral("SPR");
    const auto& c = core::state();
    auto slotFields = [](GameFormSlot& slot, int16_t* value) {
        return SlotFields{&slot.Marker, slot.Text1, slot.Text2, value};
    };
    const bool mainForms =
        range == QStringLiteral("49") || range == QStringLiteral("GL") || c.SwitzerlandActive;
    if (mainForms) {
        if (weekday == c.MainDrawWeekday) {
            if (index >= 0) return slotFields(r.FormSlotsA[index], &r.FormValuesA[index]);
            if (spirale)
                return SlotFields{&r.SpiraleFormMarker, r.SpiraleFormText1, r.SpiraleFormText2, nullptr};
            return {};
        }
        if (index >= 0) return slotFields(r.FormSlotsB[index], &r.FormValuesB[index]);
        return {};
    }
    if (range == QStringLiteral("38") || range == QStringLiteral("42") || range == QStringLiteral("45")) {
        if (index >= 0 && index < 3) return slotFields(r.FormSlotsC[index], &r.FormValuesC[index]);
        if (index == 3) return slotFields(r.FormSlotKombiC, &r.FormValuesC[3]);
    }
    return {};
}

}  // namespace

bool isEmptyWeekMark(const QString& text) {
    return text == QStringLiteral("00") || text == QString(2, rt::Chr(250)) ||
           text == QString(2, rt::Chr(255));
}

void recordWeekTexts(int32_t index, int32_t baseYear, QString& weekText, QString& yearText) {
    int32_t year = 0;
    int32_t week = 0;
    core::weekOfIndex(index, baseYear, year, week);
    weekText = core::weekFieldText(week);
    yearText = core::recordYearText(year);
}

QString slotWeekText(int16_t week, int16_t year) {
    return core::weekFieldText(week) + core::recordYearText(year);
}

// Undoes slotWeekText: two characters for the week, two for the year. Another length is refused,
// with week and year left untouched.
bool slotWeekOfText(const QString& text, int16_t& week, int16_t& year) {
    if (text.size() != 4) return false;
    return core::weekOfRecordTexts(text.left(2), text.mid(2), week, year);
}

// The game form comes from the shared GameTypeCode, not from a parameter. A caller that wants
// another form's file must switch that code first, as GetGameFormFileName does.
QString GetTicketFilePath(const QString& folder) {
    return core::withStateNumber(folder + core::GetDataFileName(core::state().GameTypeCode.trimmed()));
}

// Opens TipFilePath, which must be set beforehand; folder serves only to create a missing
// directory. With create set, a file no longer than one record gets a new header; with create 0 it
// is closed and deleted, NoTicketRecord stays true and the range becomes invalid. A missing path
// or directory ends with ContinueFlag 0 and TipFileChecked false, an open error with a report.
void OpenTipFile(const QString& folder, int16_t create) {
    State& t = state();
    auto& c = core::state();
    t.TipFileChecked = true;
    rt::FileTable::instance().close(kTipFileNo);
    t.TipFileOpen = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QString path = rt::resolvePath(t.TipFilePath);
        if (path.isEmpty() || t.TipFilePath.trimmed().isEmpty()) {
            c.ContinueFlag = 0;
            t.TipFileChecked = false;
            return;
        }
        if (!QFileInfo(path).absoluteDir().exists()) {
            QString name = folder;
            while (name.endsWith(u'\\')) name.chop(1);
            const QString folderPath = rt::resolvePath(name);
            // This is what the second pass is for: once the directory is made, the checks run
            // again from the top.
            if (create != 0 && attempt == 0 && !folderPath.isEmpty() && QDir().mkpath(folderPath)) continue;
            c.ContinueFlag = 0;
            t.TipFileChecked = false;
            return;
        }
        rt::RecordFile* f = rt::FileTable::instance().open(kTipFileNo, path, kTipRecordLength);
        if (!f) {
            c.MessageLines[1] = QString();
            core::ReportProgramError(
                rt::ProgramError(rt::FileTable::instance().lastOpenError(), QStringLiteral("Tippdatei")));
            return;
        }
        t.TipFileOpen = true;
        if (f->sizeBytes() <= kTipRecordLength) {
            if (create != 0) {
                CreateTipFileHeader();
            } else {
                rt::FileTable::instance().close(kTipFileNo);
                rt::deleteFile(path);
                t.TipFileOpen = false;
                c.TipRangeValid = false;
            }
            t.NoTicketRecord = true;
        }
        if (t.TipFileOpen) {
            t.NoTicketRecord = false;
            ReadTipFileHeader();
            c.ReopenTipFile = false;
        }
        return;
    }
}

void CreateTipFileHeader() {
    writeTipHeader(freshTipHeader());
}

void ReadTipFileHeader() {
    TipFileHeader h;
    readTipHeader(h);
    applyTipHeader(h);
}

// Takes week index n into the range. Without a valid range the file gets its base week here;
// otherwise it may be shortened to the last week that really holds games. A recheck other than 0
// searches even if the header is marked as checked or the range already reaches the end of the
// file.
void UpdateTipFileWeek(int32_t n, int16_t recheck) {
    State& t = state();
    auto& c = core::state();
    const auto& g = generation::serviceState();
    TipFileHeader h;
    readTipHeader(h);
    rt::putFixed(h.ChangedDate, c.TodayText);
    if (n >= t.TipLastIndex) {
        h.LastIndex = static_cast<int16_t>(n);
        t.TipLastIndex = n;
        setTipLastWeek();
    }
    if (!c.TipRangeValid) {
        rt::putFixed(h.BaseWeekText, core::weekFieldText(t.TipBaseWeek));
        rt::putFixed(h.BaseYearText, core::recordYearText(t.TipBaseYear));
        h.FirstIndex = static_cast<int16_t>(g.TicketWeekIndex);
        t.TipFirstIndex = g.TicketWeekIndex;
        c.TipRangeValid = true;
        // Record 3 belongs to the base week. With base week 10 and a first ticket week of 12 the
        // record is 12 - 7 = 5, which leaves 3 and 4 without games, so ClearTicketRecords is
        // called with 5.
        if (g.TicketWeekIndex + t.TipRecordOffset > 3)
            generation::ClearTicketRecords(g.TicketWeekIndex + t.TipRecordOffset);
        writeTipHeader(h);
        return;
    }
    if (h.CheckedMarker == kValidMarker && recheck == 0) return;
    h.CheckedMarker = kValidMarker;
    rt::RecordFile* f = tipFile();
    const int64_t bytes = f ? f->sizeBytes() : 0;
    // The size gives the number of records; less the offset, that is the week index of the last
    // one: 20 records with offset -7 end at index 27.
    int32_t last = rt::CLng(static_cast<double>(bytes) / kTipRecordLength) - t.TipRecordOffset;
    // A deletion has already taken the games out of its weeks: the search starts at the last stored
    // week, never a run's length before it, which would cut off later weeks that still hold games.
    if (core::state().DeleteGameMode) last = std::min(t.TipLastIndex, last);
    if (recheck == 0 && t.TipLastIndex >= last) return;
    // Stays so when no week passes the test below: the range then shrinks to its first week, never
    // to nothing.
    int32_t reached = t.TipFirstIndex;
    for (int32_t i = last; i >= t.TipFirstIndex; --i) {
        const int64_t record = static_cast<int64_t>(i) + t.TipRecordOffset;
        if (record < 3) break;
        generation::TicketWeekRecord week{};
        if (f) rt::GetRecord(*f, record, week);
        QString weekText;
        QString yearText;
        recordWeekTexts(i, t.TipBaseYear, weekText, yearText);
        // The record must carry the marker and the very week and year its position stands for, so
        // leftovers of another week do not count.
        if (week.GamesMarker == kValidMarker && rt::getFixed(week.WeekText) == weekText &&
            rt::getFixed(week.YearText) == yearText) {
            reached = i;
            break;
        }
    }
    const int32_t g2 = std::max(reached, t.TipFirstIndex);
    if (g2 >= t.TipLastIndex) return;
    t.TipLastIndex = g2;
    h.LastIndex = static_cast<int16_t>(g2);
    setTipLastWeek();
    // The header must be written before CompactTipFile, which copies record 1 from the old file.
    // With offset -7 and a last week of 15, records 1 to 8 are kept.
    writeTipHeader(h);
    CompactTipFile(g2 + t.TipRecordOffset);
}

void StoreTipFileWeeks() {
    const State& t = state();
    TipFileHeader h;
    // Read first and written back whole, so the dates, base week and marker in the header survive.
    readTipHeader(h);
    h.FirstIndex = static_cast<int16_t>(t.TipFirstIndex);
    h.LastIndex = static_cast<int16_t>(t.TipLastIndex);
    writeTipHeader(h);
}

// Rewrites the file with its first count records. They keep their numbers, so TipRecordOffset
// remains right for the weeks that are left. The file has to be closed for the rebuild and is
// opened again after it, also when the rebuild failed and was reported.
void CompactTipFile(int32_t count) {
    State& t = state();
    auto& c = core::state();
    rt::FileTable::instance().close(kTipFileNo);
    t.TipFileOpen = false;
    const QString path = rt::resolvePath(t.TipFilePath);
    const bool ok = !path.isEmpty() && rt::fileExists(path) &&
                    rebuildRecordFile(path, kTipRecordLength, [&](rt::RecordFile& from, rt::RecordFile& to) {
                        if (!to.put(1, freshTipHeader())) return false;
                        // Copying starts at record 1, so the old header replaces the fresh one;
                        // the fresh header remains only with a count below 1.
                        for (int64_t r = 1; r <= count; ++r)
                            if (!copyRecord(from, r, to, r)) return false;
                        return true;
                    });
    if (!ok) {
        reportRebuildFailure(t.TipFilePath);
        OpenTipFile(c.TicketFolder, -1);
        return;
    }
    if (count > 2) {
        OpenTipFile(c.TicketFolder, -1);
        return;
    }
    // As after a fresh file: the copied header is read at the next open only.
    if (rt::FileTable::instance().open(kTipFileNo, path, kTipRecordLength)) {
        t.TipFileOpen = true;
        t.NoTicketRecord = false;
        applyTipHeader(freshTipHeader());
        c.ReopenTipFile = false;
    }
}

// Where a file has no base week of its own, its base and range come from the current week and the
// generation bounds. TipRangeValid stays false, so UpdateTipFileWeek still writes the base week
// into the tip file.
void SetBaseWeek() {
    State& t = state();
    auto& c = core::state();
    const auto& g = generation::serviceState();
    if (core::state().HypotheticalEvaluation || core::state().StatisticsGroup || core::state().GameListMode ||
        core::state().AnalysisMode || core::state().SyndicateCommand)
        return;
    if (!c.TicketBaseWeekValid && (core::state().DrawCompareMode || core::state().QuotenEditCommand)) {
        t.WeekFileBaseWeek = c.CurrentWeekNumber;
        t.WeekFileBaseYear = c.CurrentWeekYear;
        t.File1Offset = 3 - c.CurrentWeekNumber;
        t.Fbeg1 = g.WeekLowerBound;
        t.Fend1 = g.WeekUpperBound;
    }
    if (!c.TipRangeValid && core::state().GenerateMode) {
        t.TipBaseWeek = c.CurrentWeekNumber;
        t.TipBaseYear = c.CurrentWeekYear;
        t.TipRecordOffset = 3 - c.CurrentWeekNumber;
        t.TipFirstIndex = g.WeekLowerBound;
        t.TipLastIndex = g.WeekUpperBound;
    }
}

// With openTip 0 only the PAR file and the draw history are handled. Otherwise the tip file is
// reopened as well, even if only the PAR file made the call necessary.
void OpenTicketFiles(int16_t openTip) {
    State& t = state();
    auto& c = core::state();
    const bool needPar = c.ReopenParFile || !t.ParFileOpen;
    if (!needPar && !c.ReopenTipFile && openTip != 0) return;
    if (openTip != 0) {
        c.SystemChanged = true;
        t.TipFilePath = GetTicketFilePath(c.TicketFolder);
        OpenTipFile(c.TicketFolder, -1);
    }
    if (!needPar) return;
    t.ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
    OpenParFile();
    InitParFile(-1);
    t.RecalcNeeded = true;
    draws::OpenHistoryFiles(-1);
    // With another ContinueFlag, ReopenParFile keeps its value; if it was set, the next call opens
    // the PAR file again.
    if (c.ContinueFlag == -1) {
        c.ReopenParFile = false;
        GetHistoryStartWeekYear(t.HistoryStartWeek, t.HistoryStartYear);
    }
}

void CloseWorkFile() {
    auto& c = core::state();
    if (!c.StakeFileOpen) return;
    // Only these modes put the stake record back into record 1; otherwise the file is closed
    // without storing it.
    if (core::state().DrawEvaluationMode || core::state().GenerateMode ||
        core::state().ChangeExtraLotteryMode) {
        if (rt::RecordFile* f = rt::FileTable::instance().file(c.StakeFileNo)) {
            if (!f->put(1, c.CurrentStakeRecord)) {
                // Closed all the same; the failure goes on to the report.
                const int number = f->errorNumber();
                rt::FileTable::instance().close(c.StakeFileNo);
                c.StakeFileOpen = false;
                rt::RaiseProgramError(number != 0 ? number : 57, QStringLiteral("Einsatzdatei"));
            }
        }
    }
    rt::FileTable::instance().close(c.StakeFileNo);
    c.StakeFileOpen = false;
}

void InitEmptyWeekMarks() {
    State& t = state();
    t.EmptyWeekMarkZero = QStringLiteral("00");
    t.EmptyWeekMarkLow = QString(2, rt::Chr(250));
    t.EmptyWeekMarkHigh = QString(2, rt::Chr(255));
    t.EmptyWeekValue = 0;
}

// Reads the slot of a game form from the current ticket record. value is also an input: -1 asks
// for the marker alone. Since -1 also comes back when no usable value is stored, a variable used
// again must be reset first. In TicketStateMode a ticket of another country reports marker 0.
void GetGameFormFileName(QString& firstText, QString& lastText, int16_t& marker, const QString& typeCode,
                         int16_t weekday, const QString& range, int16_t& value) {
    State& t = state();
    auto& c = core::state();
    const bool markerOnly = value == -1;
    TicketNameRecord& r = t.CurrentTicketRecord;
    const bool otherCountry = c.TicketStateMode && r.CountryMarker == kValidMarker && r.CountryId != 0 &&
                              r.CountryId != c.CountryNumber;
    marker = 0;
    if (!otherCountry) {
        const SlotFields slot = slotOf(r, typeCode, weekday, range);
        if (slot.marker) {
            marker = *slot.marker;
            if (!markerOnly) {
                firstText = rt::getFixedText(slot.text1, 4);
                lastText = rt::getFixedText(slot.text2, 4);
                value = slot.value ? *slot.value : int16_t(0);
            }
        }
    }
    if (core::state().GeneratedListMode) return;
    if (marker == kValidMarker && !t.TipFileOpen) {
        if (t.SelectedNumberText.trimmed().isEmpty()) t.SelectedNumberText = c.TicketFolder;
        // The folder follows from the number alone, so that no typed text names another path.
        const int32_t number = static_cast<int32_t>(rt::Val(t.SelectedNumberText));
        const QString folder = ticketFolderOf(number);
        const QString savedCode = c.GameTypeCode;
        // GetTicketFilePath builds the name from the shared code, so it is switched for this check
        // and then put back. The file is closed again at once, but TipFilePath keeps pointing to
        // it.
        c.GameTypeCode = typeCode;
        t.TipFilePath = GetTicketFilePath(folder);
        OpenTipFile(folder, 0);
        rt::FileTable::instance().close(kTipFileNo);
        t.TipFileOpen = false;
        c.GameTypeCode = savedCode;
        // A marker whose file has no week range is cleared in the record and the ticket saved, so
        // the next query finds no such game form.
        if (!c.TipRangeValid) {
            marker = 0;
            GetGameFormSuffix(firstText, lastText, marker, typeCode, weekday, range);
            SaveTicket(number);
            return;
        }
    }
    if (markerOnly) return;
    if (marker == kValidMarker && r.FormValuesMarker == kValidMarker) {
        // One word holds two numbers: 3075 is 12 * 256 + 3, so 12 games per ticket and code 3.
        // GamesPerTicket is set before the code is tested.
        c.GamesPerTicket = static_cast<int16_t>((static_cast<uint16_t>(value) >> 8) & 0xFF);
        const int16_t code = static_cast<int16_t>(value & 255);
        const QString type = typeCode.trimmed();
        bool valid = false;
        if (type == QStringLiteral("STD"))
            valid = c.GamesPerTicket <= c.MaxTipsPerTicket;
        else if (type == QStringLiteral("SYS"))
            valid = code >= 1 && code <= 15;
        else if (type == QStringLiteral("VEW"))
            valid = code != 0 && systems::FindPatternSystemByRows(6, code) != 0;
        else if (type == QStringLiteral("KOM"))
            valid = code != 0 && systems::FindKombiSystemByCode(code) != 0;
        else
            valid = code != 0;
        if (valid) {
            value = code;
            return;
        }
    }
    value = -1;
}

// The writing counterpart of GetGameFormFileName. Marker 0 clears only the marker and leaves texts
// and value; FormValuesMarker is set even if the form has no slot.
void GetGameFormSuffix(const QString& firstText, const QString& lastText, int16_t marker,
                       const QString& typeCode, int16_t weekday, const QString& range) {
    TicketNameRecord& r = state().CurrentTicketRecord;
    const auto& c = core::state();
    const SlotFields slot = slotOf(r, typeCode, weekday, range);
    if (slot.marker) {
        *slot.marker = marker;
        if (marker != 0) {
            rt::putFixedText(slot.text1, 4, firstText);
            rt::putFixedText(slot.text2, 4, lastText);
            if (slot.value) {
                const auto& sys = systems::state();
                const size_t i = static_cast<size_t>(c.SystemIndex);
                // A negative SystemIndex became a huge size_t above, so the one comparison catches
                // both ends of the table and yields 0.
                const int16_t code = sys.KombiPlusPlayFlag
                                         ? (i < sys.SystemCodeTable.size() ? sys.SystemCodeTable[i] : 0)
                                         : c.SystemNumber;
                *slot.value = static_cast<int16_t>(((c.GamesPerTicket & 0xFF) << 8) | (code & 0xFF));
            }
        }
    }
    r.FormValuesMarker = kValidMarker;
}

void CountStoredGameForms(const QString& range, int16_t& count) {
    const auto& c = core::state();
    count = 0;
    for (int type = 1; type <= c.GameTypeCount && type < static_cast<int>(c.GameTypeCodeList.size());
         ++type) {
        QString first;
        QString last;
        int16_t marker = 0;
        // Asks for the marker only, so GamesPerTicket stays untouched; the call can still clear a
        // marker and save the ticket.
        int16_t value = -1;
        GetGameFormFileName(first, last, marker, c.GameTypeCodeList[static_cast<size_t>(type)], c.DrawWeekday,
                            range, value);
        if (marker == kValidMarker) ++count;
    }
}

void GetTicketHeaderLines(int16_t& lines) {
    if (!core::state().CompareStandardGames) {
        lines = 2;
        return;
    }
    if (draws::serviceState().ListedTicketCount != 0) {
        lines = 0;
        return;
    }
    int16_t k = 1;
    if (core::state().GameTypeRangeRun) CountStoredGameForms(core::state().NumberRange, k);
    // Two lines per game form, two fixed ones and three more without NewPagePerTicket: k = 3 gives
    // 11, or 8 with it.
    lines = static_cast<int16_t>(2 * k + 2 + (core::state().NewPagePerTicket ? 0 : 3));
}

// Path, base week and offset go out together, because record numbers worked out from them fit this
// one file only.
core::TipFileBase currentTipBase() {
    const State& t = state();
    core::TipFileBase b;
    b.tipFilePath = t.TipFilePath;
    b.baseYear = t.TipBaseYear;
    b.baseWeek = t.TipBaseWeek;
    b.recordOffset = t.TipRecordOffset;
    return b;
}

int16_t currentTicketWeekEvalMarker() {
    return generation::serviceState().CurrentTicketWeek.EvalMarker;
}

}  // namespace numaris::tickets
