/*
 * Moves the draw statistics between records 1 and 2 of the week file and the working tables,
 * counts draws into them, ranks the numbers and works out the period they cover. One record at a
 * time lives in ParStatistics, and WithZusatzzahl decides which one is loaded. The usual path is
 * load, apply a week, sort, pack the gaps, store into the record and write it; sorting must come
 * before storing, because the maxima are read from the first sorted keys. Storing and saving
 * change the record in memory only, so a write to the file has to follow. The last part turns the
 * statistics period into history indexes and counts the draws in it.
 */
#include "statistics/store.h"

#include <algorithm>
#include <limits>

#include "core/calendar.h"
#include "core/same_day_game.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/draw_week_record.h"
#include "draws/history_records.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "printing/tip_formats.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/paging.h"
#include "shell/state.h"
#include "statistics/graphics_form.h"
#include "tickets/state.h"

namespace numaris::statistics {

namespace {

// The upper limit of 50 equals the number of entries in the record's Frequency and GapText, so
// index i - 1 stays inside them. With 0 the loops over the numbers do nothing.
int highest() {
    return std::clamp<int>(core::state().HighestNumber, 0, 50);
}

rt::RecordFile* weekFile() {
    return rt::FileTable::instance().file(tickets::kParFileNo);
}

// Null unless the history is open under its own file number; CountRangeWeeks and CountRangeDraws
// then fall back to plain week arithmetic.
rt::RecordFile* historyFile() {
    const auto& d = draws::serviceState();
    return d.HisFileOpen && d.HisFileNumber == draws::kHisFileNo
               ? rt::FileTable::instance().file(draws::kHisFileNo)
               : nullptr;
}

// Saturates instead of wrapping: 40000 becomes 32767, where a plain cast would give -25536.
int16_t to16(int64_t v) {
    return static_cast<int16_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// One character of a one-character field; what does not fit is stored as 255.
char fieldChar(int64_t v) {
    return static_cast<char>(static_cast<uint8_t>(std::clamp<int64_t>(v, 0, 255)));
}

// Grows a table with zeros and never shortens it, so entries already counted survive and index h
// becomes valid.
template <class T>
void sized(std::vector<T>& v, size_t n) {
    if (v.size() < n) v.resize(n, T{});
}

// A year text as the two-character fields hold it ("26" for 2026, "97").
QString yearField(const QString& text) {
    int16_t year = 0;
    // A text that cannot be read as a year is kept by its first two characters instead of being
    // replaced.
    return core::yearOfRecordText(text, year) ? core::recordYearText(year) : text.left(2);
}

// Right-aligned to two characters, so week 7 is stored as a blank and a 7.
QString weekField(const QString& text) {
    return text.trimmed().rightJustified(2);
}

void putField(char (&field)[2], const QString& text) {
    rt::putFixed(field, text);
}

}  // namespace

ServiceState& serviceState() {
    static ServiceState s;
    return s;
}

void resetServiceState() {
    serviceState() = ServiceState{};
}

void LoadDrawStatistics() {
    auto& s = serviceState();
    auto& c = core::state();
    // ApplyWeekToStatistics later takes the number of drawn numbers from DrawSize, so
    // WithZusatzzahl must be set before loading.
    draws::serviceState().DrawSize = s.WithZusatzzahl ? c.DrawnNumberCount : c.NumbersPerGame;
    s.StatisticsRecordNo = s.WithZusatzzahl ? 2 : 1;
    StatisticsRecord& r = s.ParStatistics;
    // Cleared before reading: without a week file the markers and maxima stay 0, and the code
    // below then treats the statistics as empty.
    r = StatisticsRecord{};
    rt::RecordFile* f = weekFile();
    if (f) rt::GetRecord(*f, s.StatisticsRecordNo, r);

    // Without the valid marker the digit tables are not touched and keep what they held before, so
    // the flag has to be checked before they are used.
    s.SuperzahlStatisticsValid = r.SuperzahlMarker == kStatisticsValid;
    if (s.SuperzahlStatisticsValid) {
        for (size_t d = 0; d < 10; ++d) {
            // Read as unsigned, because a char may be signed: a stored 200 would otherwise come
            // back as -56.
            s.SuperzahlFrequency[d] = static_cast<uint8_t>(r.SuperzahlFrequencyText[d]);
            s.SuperzahlGap[d] = static_cast<uint8_t>(r.SuperzahlGapText[d]);
        }
        RankSuperzahlDigits();
    }

    // Only record 1 decides about the sums; loading record 2 leaves SumRangeValid and the sums as
    // they are.
    if (s.StatisticsRecordNo == 1) {
        bool& valid = state().SumRangeValid;
        valid = r.SumMarker == kStatisticsValid;
        if (valid) {
            s.MaxSumByRecord[1] = r.MaxSum;
            s.MinSumByRecord[1] = r.MinSum;
            // A sum of 0 cannot come from a real draw, so a valid marker next to one is withdrawn
            // and record 1 is written back at once. The next load then no longer takes these
            // values.
            valid = r.MaxSum != 0 && r.MinSum != 0;
            if (!valid) {
                r.SumMarker = 0;
                if (f) rt::PutRecord(*f, 1, r, QStringLiteral("Statistik"));
            }
        }
    }

    const int h = highest();
    sized(c.NumberFrequency, static_cast<size_t>(h) + 1);
    sized(c.NumberGap, static_cast<size_t>(h) + 1);
    s.MaxGap = r.MaxGap;
    s.MaxFrequency = r.MaxFrequency;
    // The two maxima vouch for the whole table. If either lies outside 1..7999, all frequencies
    // and gaps are set to 0 rather than read from the record.
    const auto inRange = [](int32_t v) { return v >= 1 && v <= 7999; };
    if (!inRange(s.MaxFrequency) || !inRange(s.MaxGap)) {
        s.MaxFrequency = s.MaxGap = 0;
        std::fill(c.NumberFrequency.begin(), c.NumberFrequency.end(), 0);
        std::fill(c.NumberGap.begin(), c.NumberGap.end(), 0);
    } else {
        for (int i = 1; i <= h; ++i) {
            c.NumberFrequency[static_cast<size_t>(i)] = r.Frequency[i - 1];
            c.NumberGap[static_cast<size_t>(i)] = static_cast<uint8_t>(r.GapText[i - 1]);
        }
    }
    // Called with setEnd 0 to decode the period texts of the record just read into week and year
    // numbers, which GetNextDrawWeek depends on.
    GetStatisticsRange(QString(), QString(), 0);
    s.StatisticsOutdated = r.OutdatedMarker == kStatisticsOutdated;
}

void GetNextDrawWeek(int16_t& week, int16_t& year) {
    const auto& s = serviceState();
    week = static_cast<int16_t>(s.StatisticsEndWeek + 1);
    year = s.RangeEndYear;
    // After end week 52 comes week 1 of the following year if the year has 52 weeks, but week 53
    // if it has 53.
    if (week > core::GetWeeksInYear(year)) {
        week = 1;
        year = static_cast<int16_t>(year + 1);
    }
}

void GetStatisticsRange(const QString& weekText, const QString& yearText, int16_t setEnd) {
    auto& s = serviceState();
    StatisticsRecord& r = s.ParStatistics;
    // A new end goes into the record first and is then decoded from there like the rest, so record
    // and service state cannot differ.
    if (setEnd) {
        putField(r.EndWeekText, weekText);
        putField(r.EndYearText, yearText);
    }
    // The constant serves as the "start texts set" mark here and has nothing to do with outdated
    // statistics. A record without it takes over the start currently held in the service state, so
    // that start must be right before the first call.
    if (r.RangeMarker != kStatisticsOutdated) {
        putField(r.StartWeekText, weekField(s.StatisticsStartWeekText));
        putField(r.StartYearText, yearField(s.StatisticsStartYearText));
        r.RangeMarker = kStatisticsOutdated;
    }
    s.StatisticsStartYearText = rt::getFixed(r.StartYearText);
    s.StatisticsStartWeekText = rt::getFixed(r.StartWeekText).trimmed();
    s.StatisticsEndYearText = rt::getFixed(r.EndYearText);
    s.StatisticsEndWeekText = rt::getFixed(r.EndWeekText).trimmed();
    s.StatisticsStartWeek = static_cast<int16_t>(rt::Val(s.StatisticsStartWeekText));
    s.StatisticsEndWeek = static_cast<int16_t>(rt::Val(s.StatisticsEndWeekText));
    // Zeroed first, so that no year of a previously loaded record remains when a text gives none.
    s.RangeStartYear = 0;
    s.RangeEndYear = 0;
    core::yearOfRecordText(s.StatisticsStartYearText, s.RangeStartYear);
    core::yearOfRecordText(s.StatisticsEndYearText, s.RangeEndYear);
}

void SelectStatisticsRecord(bool& withZusatzzahl, QString& word) {
    auto& s = serviceState();
    const auto& c = core::state();
    // Returns before anything else is set: `word`, DrawSize and the record number stay as they
    // were.
    if (c.PolandActive) {
        withZusatzzahl = false;
        return;
    }
    draws::serviceState().DrawSize = withZusatzzahl ? c.DrawnNumberCount : c.NumbersPerGame;
    s.StatisticsRecordNo = withZusatzzahl ? 2 : 1;
    word = withZusatzzahl ? QStringLiteral("Mit") : QStringLiteral("Ohne");
    // GetAnalysisRange leaves SelectedZusatzzahl empty, and empty differs from both true and
    // false. The first selection after it therefore always requests a recalculation, later ones
    // only when the choice changes.
    if (s.SelectedZusatzzahl != withZusatzzahl) tickets::state().RecalcNeeded = true;
    s.SelectedZusatzzahl = withZusatzzahl;
}

void SortNumbersByStatistics() {
    auto& s = serviceState();
    auto& c = core::state();
    const int h = highest();
    const size_t n = static_cast<size_t>(h) + 1;
    sized(c.NumberFrequency, n);
    sized(c.NumberGap, n);
    // The keys are copies, because sorting moves them while NumberFrequency and NumberGap must
    // stay indexed by number.
    s.FrequencySortKeys.assign(c.NumberFrequency.begin(),
                               c.NumberFrequency.begin() + static_cast<qsizetype>(n));
    s.GapSortKeys.assign(c.NumberGap.begin(), c.NumberGap.begin() + static_cast<qsizetype>(n));
    c.FrequencyRankOrder.assign(n, 0);
    c.GapRankOrder.assign(n, 0);
    for (int i = 1; i <= h; ++i)
        c.FrequencyRankOrder[static_cast<size_t>(i)] = c.GapRankOrder[static_cast<size_t>(i)] =
            static_cast<int16_t>(i);
    // The rank order is moved along with the keys, largest first. Frequencies 12, 15 and 9 for the
    // numbers 1 to 3 give the keys 15, 12, 9 and the order 2, 1, 3. Index 0 takes no part.
    core::SortLongArray(s.FrequencySortKeys, 1, h, true, true, c.FrequencyRankOrder);
    core::SortLongArray(s.GapSortKeys, 1, h, true, true, c.GapRankOrder);
}

namespace {

// Expects keys that are already sorted, so equal ones stand side by side, and sorts the numbers
// within each such run. With keys 15, 12, 12, 9 and order 4, 8, 3, 1 only the 8 and the 3 are
// sorted among themselves; 4 and 1 keep their places.
template <class K>
void orderTies(std::span<const K> keys, std::span<int16_t> order, int32_t first, int32_t last) {
    // Cut to the shorter of the two spans. If one is empty, last becomes -1 and the loop does not
    // start.
    last = std::min<int32_t>(last, static_cast<int32_t>(std::min(keys.size(), order.size())) - 1);
    for (int32_t i = std::max(first, 0); i <= last;) {
        int32_t j = i;
        while (j < last && keys[static_cast<size_t>(j) + 1] == keys[static_cast<size_t>(i)]) ++j;
        if (j > i) core::SortIntArray(order, i, j, false, false);
        i = j + 1;
    }
}

}  // namespace

void OrderTiesByNumber(std::span<const int32_t> keys, std::span<int16_t> order, int32_t first, int32_t last) {
    orderTies(keys, order, first, last);
}

void OrderTiesByNumber(std::span<const int16_t> keys, std::span<int16_t> order, int32_t first, int32_t last) {
    orderTies(keys, order, first, last);
}

void ComputeStatisticsAverages(int32_t& totalFrequency, int32_t& totalGap, int32_t& averageFrequency,
                               int32_t& averageGap, std::vector<int32_t>& gapCopy,
                               std::vector<int32_t>& frequencyCopy) {
    auto& c = core::state();
    const auto& s = serviceState();
    const auto& sh = shell::state();
    const int h = highest();
    sized(c.NumberFrequency, static_cast<size_t>(h) + 1);
    sized(c.NumberGap, static_cast<size_t>(h) + 1);
    int64_t frequencies = 0;
    int64_t gaps = 0;
    for (int i = 1; i <= h; ++i) {
        frequencies += c.NumberFrequency[static_cast<size_t>(i)];
        gaps += c.NumberGap[static_cast<size_t>(i)];
    }
    // Copied by number and unsorted, before the addition below, which affects the total and the
    // average only.
    gapCopy = c.NumberGap;
    frequencyCopy = c.NumberFrequency;
    // For this one game the total is raised by the length of the current run, at most 36: run
    // indexes 100 to 119 add 20, and 100 to 299 add 36. RunFirstIndex and RunLastIndex must
    // therefore be set before the call.
    if (s.WithZusatzzahl && !c.DoubleDrawGame && c.NumberRange == QStringLiteral("49"))
        frequencies += std::min<int64_t>(36, static_cast<int64_t>(sh.RunLastIndex) - sh.RunFirstIndex + 1);
    totalFrequency = rt::CLng(static_cast<double>(frequencies));
    totalGap = rt::CLng(static_cast<double>(gaps));
    // CLng rounds instead of cutting off, so 275 / 49 = 5.61 gives 6. The check on h avoids a
    // division by zero.
    averageFrequency = h > 0 ? rt::CLng(static_cast<double>(frequencies) / h) : 0;
    averageGap = h > 0 ? rt::CLng(static_cast<double>(gaps) / h) : 0;
}

void GetStatisticsAverages(int32_t& averageFrequency) {
    auto& s = serviceState();
    LoadDrawStatistics();
    int32_t totalFrequency = 0;
    int32_t totalGap = 0;
    // The sort key tables serve as targets for the copies, so afterwards they are in number order.
    // SortNumbersByStatistics has to run again before StoreStatisticsRecord may take its maxima
    // from index 1.
    ComputeStatisticsAverages(totalFrequency, totalGap, averageFrequency, s.AverageGap, s.GapSortKeys,
                              s.FrequencySortKeys);
    s.AverageFrequency = averageFrequency;
}

void RankSuperzahlDigits() {
    auto& s = serviceState();
    int64_t total = 0;
    for (int16_t f : s.SuperzahlFrequency) total += f;
    const int32_t average = rt::CLng(static_cast<double>(total) / 10.0);
    // Scratch tables of its own, so that the number ranks stay as they are.
    std::array<int32_t, 10> weight{};
    std::array<int16_t, 10> order{};
    for (size_t d = 0; d < 10; ++d) {
        // A digit weighs more the longer it has been missing and the further it lies below the
        // average. With an average of 20, gap 12 and 15 draws give 17, while gap 0 and 25 draws
        // give -5. The two heaviest become the best digits.
        weight[d] = s.SuperzahlGap[d] + average - s.SuperzahlFrequency[d];
        order[d] = static_cast<int16_t>(d);
    }
    core::SortLongArray(weight, 0, 9, true, true, order);
    s.BestSuperzahl1 = order[0];
    s.BestSuperzahl2 = order[1];
}

void ApplyWeekToStatistics(int16_t record, bool showHeads, bool fromHistory, std::vector<int32_t>& frequency,
                           std::vector<int32_t>& gap) {
    auto& s = serviceState();
    auto& c = core::state();
    auto& d = draws::serviceState();
    const int h = highest();
    sized(frequency, static_cast<size_t>(h) + 1);
    sized(gap, static_cast<size_t>(h) + 1);
    const size_t rec = record == 2 ? 2 : 1;
    // Positions 1 to drawSize of CurrentRow are read below, and the clamp keeps a wrong DrawSize
    // from reading past position 7.
    const int drawSize = std::clamp<int>(draws::serviceState().DrawSize, 0, 7);
    const int draws = c.DoubleDrawGame ? 2 : 1;
    // A statistics command also when it runs in the statistics group (a rebuild).
    const bool statisticsCommand = core::state().StatisticsCommand || core::state().StatisticsGroup;
    const bool sums = (core::state().DrawEvaluationMode || statisticsCommand) &&
                      (state().SumRangeValid || statisticsCommand);
    // A game with two draws a week is counted from draw 2 down to draw 1, and the gap rule below
    // depends on knowing which of them comes first.
    for (int k = draws; k >= 1; --k) {
        core::LoadDrawFromRecord(static_cast<int16_t>(k), fromHistory ? -1 : 0);
        if (showHeads) {
            QString head;
            printing::FormatTipHeader(head, static_cast<int16_t>(k));
            core::state().HeadLines[c.LineCount] = head;
            shell::PrintHeadLines(c.LineCount, c.LineCount);
        }
        // A number drawn in either draw of a week ends the week with gap 0.
        const bool firstOfWeek = k == draws;
        // The first draw handled raises every gap, the second only those that are not 0. A gap of
        // 4 grows to 6 if the number is missing in both draws, while a number drawn in the first
        // one stays at 0 through the second.
        for (int n = 1; n <= h; ++n)
            if (firstOfWeek || gap[static_cast<size_t>(n)] != 0) ++gap[static_cast<size_t>(n)];
        int32_t sum = 0;
        int counted = 0;
        for (int i = 1; i <= drawSize; ++i) {
            const int n = c.CurrentRow[static_cast<size_t>(i)];
            if (n < 1 || n > h) continue;  // a missing Zusatzzahl (0) is no number
            gap[static_cast<size_t>(n)] = 0;
            ++frequency[static_cast<size_t>(n)];
            sum += n;
            ++counted;
        }
        // Without a counted number the sum would be 0 and would become the minimum for good.
        if (sums && counted > 0) {
            QString weekText = c.CurrentWeekText;
            if (c.DoubleDrawGame)
                weekText += QStringLiteral(" ") + QStringLiteral(" (") + (k == 1 ? u'A' : u'B') + u')';
            // A strict comparison, so when a sum is reached again the week that reached it first
            // keeps its text.
            if (sum > s.MaxSumByRecord[rec]) {
                s.MaxSumByRecord[rec] = to16(sum);
                s.MaxSumWeekText[rec] = weekText;
            }
            if (sum < s.MinSumByRecord[rec]) {
                s.MinSumByRecord[rec] = to16(sum);
                s.MinSumWeekText[rec] = weekText;
            }
        }
        // The digits are counted with record 1 only. AddDrawToStatistics applies the same week to
        // both records, and the digit would otherwise count twice.
        if (rec == 1) {
            const int16_t digit = d.DrawnSuperzahl[static_cast<size_t>(k)];
            // A negative digit means none was drawn, and then no gap is raised either.
            if (core::state().SuperzahlActive && digit >= 0) {
                const size_t z = static_cast<size_t>(digit % 10);
                s.SuperzahlFrequency[z] = to16(s.SuperzahlFrequency[z] + 1);
                // All ten gaps go up, including that of the digit drawn, which is set back to 0
                // afterwards; the order of the two steps matters.
                for (int16_t& g : s.SuperzahlGap) g = to16(g + 1);
                s.SuperzahlGap[z] = 0;
            }
            RankSuperzahlDigits();
        }
    }
}

QString PackedGapText() {
    const auto& c = core::state();
    const int h = highest();
    QString text;
    text.reserve(h);
    for (int i = 1; i <= h; ++i) {
        const int32_t g =
            static_cast<size_t>(i) < c.NumberGap.size() ? c.NumberGap[static_cast<size_t>(i)] : 0;
        // One character for each number, with the gap as its code; a gap of 300 is packed as 255.
        // StoreStatisticsRecord copies the low byte back into the record.
        text += QChar(static_cast<uint8_t>(fieldChar(g)));
    }
    return text;
}

void AddDrawToStatistics(QString& gapText) {
    auto& s = serviceState();
    auto& c = core::state();
    const auto& d = draws::serviceState();
    // All three conditions must hold; otherwise neither record changes and gapText keeps the
    // caller's value.
    if (!(d.DrawChanged && core::state().WeekInHistoryRange && core::state().WeekInDataRange)) return;
    rt::RecordFile* f = weekFile();
    // Record 1 comes last, so afterwards the tables, ParStatistics and WithZusatzzahl hold the
    // statistics without the Zusatzzahl.
    const std::vector<int16_t> records =
        c.PolandActive ? std::vector<int16_t>{1} : std::vector<int16_t>{2, 1};
    for (int16_t record : records) {
        s.WithZusatzzahl = record == 2;
        // Loaded anew for each record, since both share the same tables. This also brings back the
        // record's own end week; the end already moved on for record 2 would make the same week
        // look out of sequence for record 1.
        LoadDrawStatistics();
        ApplyWeekToStatistics(record, false, false, c.NumberFrequency, c.NumberGap);
        if (state().SumRangeValid) {
            s.ParStatistics.MaxSum = s.MaxSumByRecord[static_cast<size_t>(record)];
            s.ParStatistics.MinSum = s.MinSumByRecord[static_cast<size_t>(record)];
        }
        SortNumbersByStatistics();
        gapText = PackedGapText();
        StoreStatisticsRecord(gapText);
        if (f) rt::PutRecord(*f, record, s.ParStatistics, QStringLiteral("Statistik"));
    }
}

void StoreStatisticsRecord(const QString& gapText) {
    auto& s = serviceState();
    const auto& c = core::state();
    const auto& d = draws::serviceState();
    StatisticsRecord& r = s.ParStatistics;
    const int h = highest();
    // Index 1 of the sorted keys is the maximum; tables that were never filled give 0.
    r.MaxGap = to16(s.GapSortKeys.size() > 1 ? s.GapSortKeys[1] : 0);
    r.MaxFrequency = to16(s.FrequencySortKeys.size() > 1 ? s.FrequencySortKeys[1] : 0);
    for (int i = 1; i <= h; ++i)
        r.Frequency[i - 1] =
            to16(static_cast<size_t>(i) < c.NumberFrequency.size() ? c.NumberFrequency[static_cast<size_t>(i)]
                                                                   : 0);
    // Places beyond the text are filled with blanks, which would read back as a gap of 32. The
    // text therefore needs a character for every number up to highest(), as PackedGapText
    // supplies.
    for (int i = 0; i < 50; ++i)
        r.GapText[i] = i < gapText.size() ? static_cast<char>(gapText.at(i).unicode() & 0xff) : ' ';
    r.RangeWeeks = to16(s.AnalysisDrawCount);
    if (s.SuperzahlStatisticsValid) {
        bool fits = true;
        for (size_t z = 0; z < 10; ++z) {
            fits = fits && s.SuperzahlFrequency[z] >= 0 && s.SuperzahlFrequency[z] <= 255 &&
                   s.SuperzahlGap[z] >= 0 && s.SuperzahlGap[z] <= 255;
            r.SuperzahlFrequencyText[z] = fieldChar(s.SuperzahlFrequency[z]);
            r.SuperzahlGapText[z] = fieldChar(s.SuperzahlGap[z]);
        }
        // Values that do not fit are not kept as if they were right.
        if (!fits) {
            r.SuperzahlMarker = 0;
            s.SuperzahlStatisticsValid = false;
        }
    }
    if (core::state().WeekInDataRange) {
        int16_t week = 0;
        int16_t year = 0;
        GetNextDrawWeek(week, year);
        // Only the week directly after the end can be added on. With the end at week 12, week 13
        // moves the end forward; week 14, week 12 again or a confirmed change of a draw marks the
        // record outdated, as the counts then no longer match an unbroken period.
        if (!d.ChangeDrawConfirmed && c.CurrentWeekNumber == week && c.CurrentWeekYear == year) {
            r.OutdatedMarker = 0;
            s.StatisticsOutdated = false;
            GetStatisticsRange(core::weekFieldText(c.CurrentWeekNumber),
                               core::recordYearText(c.CurrentWeekYear), -1);
        } else {
            r.OutdatedMarker = kStatisticsOutdated;
            s.StatisticsOutdated = true;
        }
    }
}

void SaveStatisticsRecord(int16_t marker) {
    auto& s = serviceState();
    StatisticsRecord& r = s.ParStatistics;
    SortNumbersByStatistics();
    const QString gapText = PackedGapText();
    // The start goes into the record before storing, because StoreStatisticsRecord may decode the
    // period from the record again and would bring back the old start.
    putField(r.StartWeekText, weekField(s.StatisticsStartWeekText));
    putField(r.StartYearText, yearField(s.StatisticsStartYearText));
    StoreStatisticsRecord(gapText);
    // Set after storing, which can put its own value into OutdatedMarker; the caller's marker has
    // the last word. For outdated statistics the end week in the record is not rewritten.
    r.OutdatedMarker = marker;
    s.StatisticsOutdated = marker == kStatisticsOutdated;
    if (marker != kStatisticsOutdated) {
        putField(r.EndWeekText, weekField(s.StatisticsEndWeekText));
        putField(r.EndYearText, yearField(s.StatisticsEndYearText));
    }
}

void GetAnalysisRange(bool askUser, QString& fromText, QString& startWeekText, QString& startYearText,
                      int16_t& startWeek, int16_t& startYear) {
    auto& s = serviceState();
    auto& c = core::state();
    auto& sh = shell::state();
    auto& g = generation::serviceState();
    const auto& d = draws::serviceState();
    // Forgets the earlier choice, so the next SelectStatisticsRecord counts as a change.
    s.SelectedZusatzzahl.reset();
    startWeekText = s.StatisticsStartWeekText;
    startYearText = s.StatisticsStartYearText;
    int16_t fromWeek = s.StatisticsStartWeek, fromYear = s.RangeStartYear;
    int16_t toWeek = s.StatisticsEndWeek, toYear = s.RangeEndYear;
    c.PeriodFromText = s.StatisticsStartWeekText.trimmed() + u'/' + yearField(s.StatisticsStartYearText);
    c.PeriodToText = s.StatisticsEndWeekText.trimmed() + u'/' + yearField(s.StatisticsEndYearText);
    int16_t week = 0, year = 0;
    // Both ends must be readable weeks. `week` and `year` only receive the results of the test and
    // are not used further.
    const bool ranged =
        core::weekOfRecordTexts(s.StatisticsStartWeekText, s.StatisticsStartYearText, week, year) &&
        core::weekOfRecordTexts(s.StatisticsEndWeekText, s.StatisticsEndYearText, week, year);
    if (!ranged && c.DrawHistoryAvailable) {
        // Statistics without a range of their own (a new week file): the history's weeks.
        int32_t lastYear = 0, lastWeek = 0;
        core::weekOfIndex(d.HisLastIndex, d.HisFirstYear, lastYear, lastWeek);
        fromWeek = static_cast<int16_t>(d.HisFirstWeek);
        fromYear = static_cast<int16_t>(d.HisFirstYear);
        toWeek = static_cast<int16_t>(lastWeek);
        toYear = static_cast<int16_t>(lastYear);
        startWeekText = core::weekFieldText(fromWeek);
        startYearText = core::recordYearText(fromYear);
        c.PeriodFromText = QString::number(fromWeek) + u'/' + core::recordYearText(fromYear);
        c.PeriodToText = QString::number(toWeek) + u'/' + core::recordYearText(toYear);
    }
    // Taken before the narrowing below, so startWeek and startYear name the start of the whole
    // period even when fromText moves on to the history's first week.
    startWeek = fromWeek;
    startYear = fromYear;
    fromText = c.PeriodFromText;
    // Week indexes count from this base. With a history it must be the history's first year,
    // otherwise the bounds could not be compared with HisFirstIndex and HisLastIndex.
    if (c.DrawHistoryAvailable) {
        c.IndexBaseYear = d.HisFirstYear;
        c.IndexBaseWeek = d.HisFirstWeek;
    } else {
        c.IndexBaseYear = s.RangeStartYear;
        c.IndexBaseWeek = s.StatisticsStartWeek;
    }
    // When both modes are on, the week bounds already set stay in force.
    if (!(core::state().PreferredCalcMode && core::state().WinExpectationMode)) {
        g.WeekLowerBound = core::GetAbsWeek(fromYear, c.IndexBaseYear, fromWeek);
        g.WeekUpperBound = core::GetAbsWeek(toYear, c.IndexBaseYear, toWeek);
        if (c.DrawHistoryAvailable) {
            // The period offered is the narrowed one: a new week file ends with the current week,
            // after the history's last draw.
            const auto narrowedText = [&d](int32_t index) {
                int32_t year = 0, week = 0;
                core::weekOfIndex(index, d.HisFirstYear, year, week);
                return QString::number(week) + u'/' + core::recordYearText(static_cast<int16_t>(year));
            };
            // Bound and shown text change together: a lower bound of 5 with a history starting at
            // index 12 becomes 12, and the text names the week of index 12.
            if (g.WeekLowerBound < d.HisFirstIndex) {
                g.WeekLowerBound = d.HisFirstIndex;
                c.PeriodFromText = fromText = narrowedText(d.HisFirstIndex);
            }
            if (g.WeekUpperBound > d.HisLastIndex) {
                g.WeekUpperBound = d.HisLastIndex;
                c.PeriodToText = narrowedText(d.HisLastIndex);
            }
        }
    }
    if (askUser) {
        generation::SetupWeekInput(-1);
        // Read again, because the week input works on PeriodFromText. The run indexes are set here
        // only when the user is not asked.
        fromText = c.PeriodFromText;
    } else {
        sh.RunFirstIndex = g.WeekLowerBound;
        sh.RunLastIndex = g.WeekUpperBound;
    }
}

void CountRangeWeeks(const QString& fromText, const QString& toText, int32_t& count) {
    const auto partsOf = [](const QString& text, int16_t& week, int16_t& year) {
        // A week in any typed or shown form; otherwise the two characters at each end.
        if (core::parseTypedWeek(text, week, year)) return;
        week = static_cast<int16_t>(rt::Val(text.left(2)));
        year = 0;
        core::yearOfRecordText(text.right(2), year);
    };
    int16_t fromWeek = 0, fromYear = 0, toWeek = 0, toYear = 0;
    partsOf(fromText, fromWeek, fromYear);
    partsOf(toText, toWeek, toYear);
    // Both ends count: from week 50 to week 2 of the next year the indexes differ by 4 in a year
    // of 52 weeks, which makes 5 weeks.
    count = core::GetAbsWeek(toYear, fromYear, toWeek) - core::GetAbsWeek(fromYear, fromYear, fromWeek) + 1;
    const auto& d = draws::serviceState();
    // With a history the calendar count is replaced by the draws really recorded. The indexes are
    // computed anew from the history's first year, since its records are numbered from there.
    if (core::state().DrawHistoryAvailable && historyFile())
        count = CountRangeDraws(core::GetAbsWeek(fromYear, d.HisFirstYear, fromWeek),
                                core::GetAbsWeek(toYear, d.HisFirstYear, toWeek));
}

int32_t CountRangeDraws(int32_t fromIndex, int32_t toIndex) {
    const auto& d = draws::serviceState();
    rt::RecordFile* f = historyFile();
    // Without the file every week of the span counts as drawn; a span whose end lies before its
    // start gives 0.
    if (!f) return std::max(0, toIndex - fromIndex + 1);
    int32_t count = 0;
    // Cut to the weeks the history holds, so no record outside it is read.
    for (int32_t index = std::max(fromIndex, d.HisFirstIndex); index <= std::min(toIndex, d.HisLastIndex);
         ++index) {
        draws::HisRecord r{};
        rt::GetRecord(*f, static_cast<int64_t>(index) + d.HisRecordOffset, r);
        int32_t year = 0, week = 0;
        core::weekOfIndex(index, d.HisFirstYear, year, week);
        // The record must carry the very week and year its position stands for and have a first
        // number, so empty or misplaced records are not counted.
        bool drawn = r.Marker == draws::kDrawMarker && r.Week == week && r.Year == year && r.DrawA[0] != 0;
        // A week with two draws counts once, and only when both are present.
        if (core::state().DoubleDrawGame) drawn = drawn && r.DrawB[0] != 0;
        if (drawn) ++count;
    }
    return count;
}

}  // namespace numaris::statistics
