/*
 * Writes a run of weeks into the tip file and keeps the ticket's week range in step with it.
 * UpdateTicketWeekRecords either passes the whole run to writeRun or splits it between the files
 * of two draw days, switching shared state to the second file and back. writeRun stores the
 * CurrentTicketWeek buffer week by week and, on a final call, hands the first and last week to
 * UpdateTicketRunWeeks, which saves the ticket. Start week, run length and mode flags come from
 * shared state, so TicketWeekIndex and RunLengthWeeks must be set beforehand.
 */
#include "generation/week_updates.h"

#include <algorithm>
#include <cmath>

#include "core/calendar.h"
#include "core/prices.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/ticket_stake.h"
#include "generation/week_records.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "tickets/records.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"
#include "tickets/tip_file.h"

namespace numaris::generation {

namespace {

constexpr int16_t kRunMarker = 12345;
constexpr int16_t kStakeMarker = 12345;
// The "**" week and "**" year of an open range, joined into one text.
const QString kOpenEnd = QStringLiteral("****");

// A week's place in time for comparisons: a week text " 5" with "26" is 2026, "98" is 1998.
int32_t weekKey(int16_t week, int16_t year) {
    // Weeks stay below 100, so keys sort by year first: week 52 of 125 gives 12552, week 1 of 126
    // gives 12601.
    return int32_t(year) * 100 + week;
}

bool keyOfText(const QString& text, int32_t& key) {
    int16_t week = 0, year = 0;
    if (!tickets::slotWeekOfText(text, week, year)) return false;
    key = weekKey(week, year);
    return true;
}

// The current week moves by one week forwards or backwards over the year's end.
void moveCurrentWeek(int step) {
    core::State& c = core::state();
    int32_t week = c.CurrentWeekNumber + step;
    int32_t year = c.CurrentWeekYear;
    if (week > core::GetWeeksInYear(year)) {
        week = 1;
        ++year;
    } else if (week < 1) {
        --year;
        week = core::GetWeeksInYear(year);
    }
    c.CurrentWeekNumber = int16_t(week);
    c.CurrentWeekYear = int16_t(year);
    c.CurrentWeekDigits = core::weekFieldText(week);
    // Two characters as in the records, "26" for 126, unlike FormatWeekDigits, which gives "126".
    c.CurrentYearDigits = core::recordYearText(year);
}

// The run of one tip file (the whole run, or one draw day's part of a split run).
// withStake: the run's stake goes into the buffer (the second part of a split run keeps the first's).
void writeRun(int32_t& lastIndex, QString& firstWeekText, QString& firstYearText, int16_t runWeeks,
              int32_t ticketNo, int16_t final, bool withStake = true) {
    core::State& c = core::state();
    ServiceState& g = serviceState();
    tickets::State& t = tickets::state();
    TicketWeekRecord& buffer = g.CurrentTicketWeek;
    // These modes change records that exist already: each is read back below and gets new lottery
    // numbers, while its stored stake stays.
    const bool numbersOnly = core::state().ChangeExtraLotteryMode || core::state().PrintGeneratedMode;
    // At least 1, since the total stake is divided by it.
    const int16_t length = std::max<int16_t>(core::state().RunLengthWeeks, 1);
    if (!numbersOnly && withStake) {
        c.TicketSpiel77Stake = buffer.Factor1 < 1 ? rt::Currency{} : c.ExtraLottery1Price;
        c.TicketSuper6Stake = buffer.Factor2 < 1 ? rt::Currency{} : c.ExtraLottery2Price;
        core::state().KeepThirdDecimal = false;
        // 255 marks StakeFactor as set; for ReadWeekRecord the factor doesn't count without it.
        buffer.StakeFactorMarker = 255;
        buffer.StakeFactor = uint8_t(std::clamp<int16_t>(core::state().StakeFactor, 1, 255));
        // Computing the stake to store books nothing into the listing's sums.
        const rt::Currency booked = draws::serviceState().WeekMainGameStakes;
        QString amount, unit;
        OutputTicketCost(length, amount, unit, 1);
        draws::serviceState().WeekMainGameStakes = booked;
        // When the cost step ends with ContinueFlag 0, nothing is written and lastIndex keeps the
        // caller's value.
        if (c.ContinueFlag == 0) return;
        buffer.StakeMarker = kStakeMarker;
        // The run's total is spread evenly: 30.00 over 4 weeks stores 750 cents for each.
        buffer.WeekStake = int32_t(
            std::clamp<int64_t>((g.Generation.TicketTotalStake / length).toCents(), INT32_MIN, INT32_MAX));
    }
    // A permanent tip takes one record whatever its length; otherwise index 10 with length 5 ends
    // at 14.
    lastIndex = core::state().PermanentTip ? g.TicketWeekIndex : g.TicketWeekIndex + length - 1;
    rt::RecordFile* f = rt::FileTable::instance().file(tickets::kTipFileNo);
    if (!f) return;
    float firstFactor1 = 0, firstFactor2 = 0;
    for (int32_t w = g.TicketWeekIndex; w <= lastIndex; ++w) {
        // These modes work on stored weeks and must not lengthen the file.
        if ((numbersOnly || core::state().DeleteGameMode) && w > t.TipLastIndex) break;
        const int64_t record = int64_t(w) + t.TipRecordOffset;
        if (record < 3) continue;
        if (numbersOnly) {
            if (!f->get(record, buffer)) break;
            if (w == g.TicketWeekIndex) {
                // Taken from the file before the new numbers go in, so later weeks are compared
                // with the old factors.
                firstFactor1 = buffer.Factor1;
                firstFactor2 = buffer.Factor2;
            } else if (buffer.Factor1 != firstFactor1 || buffer.Factor2 != firstFactor2) {
                break;  // a week of another run
            }
            const LotteryNumbers& saved = g.SavedLotteryNumbers;
            buffer.Factor1 = saved.Factor1;
            buffer.Factor2 = saved.Factor2;
            buffer.FactorsMarker = saved.FactorsMarker;
            buffer.ThirdMarker = saved.ThirdMarker;
            if (c.GluecksspiraleGame) {
                const int digits = std::clamp<int>(c.Spiel77DigitCount, 1, 7);
                // This game keeps its number as text in Rows, padded to the digit count: 12345
                // with 7 digits becomes "0012345".
                const QString number =
                    core::ZeroPad(QString::number(qint64(std::llround(double(saved.Factor3)))), digits);
                rt::putFixedText(buffer.Rows, sizeof buffer.Rows, number);
            } else {
                buffer.Factor3 = saved.Factor3;
            }
        }
        // A deletion writes the buffer as it stands, without setting week, date or run fields.
        if (!core::state().DeleteGameMode) {
            QString weekText, yearText;
            tickets::recordWeekTexts(w, t.TipBaseYear, weekText, yearText);
            if (w == g.TicketWeekIndex) {
                // The buffer isn't cleared between weeks, so outside numbersOnly the later weeks
                // of the run carry these two values as well.
                buffer.RunMarker = kRunMarker;
                buffer.RunWeeks = length;
                firstWeekText = weekText;
                firstYearText = yearText;
            }
            // Each round leaves its week in the current texts, so after the loop they name the
            // last week written and serve as the end of the range. A permanent tip keeps the texts
            // it came with.
            if (!core::state().PermanentTip) {
                c.CurrentWeekDigits = weekText;
                c.CurrentYearDigits = yearText;
            }
            rt::putFixedText(buffer.WeekText, 2, c.CurrentWeekDigits);
            rt::putFixedText(buffer.YearText, 2, c.CurrentYearDigits);
            rt::putFixedText(buffer.DateText, 8, c.TodayText);
            if (c.GluecksspiraleGame) buffer.GamesMarker = kGamesMarker;
        }
        rt::PutRecord(*f, record, buffer, QStringLiteral("UpdateTicketWeekRecords"));
    }
    if (core::state().PermanentTip) {
        for (int32_t w = g.TicketWeekIndex; w < g.TicketWeekIndex + runWeeks; ++w) {
            // One variable goes through both calls, and WriteStakeRecord drops its sign. The read
            // must come first, because WriteStakeRecord sets only the marker and lottery fields
            // and stores the rest of CurrentStakeRecord as it finds it.
            int32_t n = -w;
            core::ReadCurrentWeekStake(n);
            WriteStakeRecord(n);
        }
        // Joined below, these give "****", the open end that UpdateTicketRunWeeks looks for.
        c.CurrentWeekDigits = c.CurrentYearDigits = QStringLiteral("**");
    }
    if (final == 0) return;
    QString first = firstWeekText + firstYearText;
    QString last = c.CurrentWeekDigits + c.CurrentYearDigits;
    UpdateTicketRunWeeks(first, last, ticketNo, 0);
    tickets::UpdateTipFileWeek(lastIndex, 0);
}

// The stake file of the ticket's current tip file is closed without writing back and opened again.
void reopenStakeFile() {
    const bool generating = core::state().GenerateMode;
    core::state().GenerateMode = false;
    core::CloseStakeFile();
    // GenerateMode is off only for the close; the file is opened again in the caller's mode.
    core::state().GenerateMode = generating;
    core::OpenStakeFile();
}

}  // namespace

// After a split run lastIndex and the first texts describe the part in the current file; those of
// the other part are dropped.
void UpdateTicketWeekRecords(int32_t& lastIndex, QString& firstWeekText, QString& firstYearText,
                             int16_t runWeeks, int32_t ticketNo, int16_t final) {
    core::State& c = core::state();
    ServiceState& g = serviceState();
    tickets::State& t = tickets::state();
    const int16_t whole = core::state().RunLengthWeeks;
    // A Swiss ticket playing both draw days: the second half of the run goes into the other day's file.
    if (final == 0 || !c.SwitzerlandActive || c.AuswahlwetteGame || whole < 2) {
        writeRun(lastIndex, firstWeekText, firstYearText, runWeeks, ticketNo, final);
        return;
    }
    const int16_t second = whole / 2;
    // The odd week goes to the current file: 5 weeks become 3 here and 2 in the other.
    core::state().RunLengthWeeks = int16_t(second + whole % 2);
    writeRun(lastIndex, firstWeekText, firstYearText, second, ticketNo, final);
    const QString letter = c.GameFormLetter, path = t.TipFilePath;
    const int32_t index = g.TicketWeekIndex;
    const int16_t weekday = c.DrawWeekday;
    int32_t year = 0, week = 0;
    // Worked out while TipBaseYear is still that of the current file, because the index can't be
    // read against another file's base year.
    core::weekOfIndex(index, t.TipBaseYear, year, week);
    const bool fromWednesday = weekday == 3;
    core::state().RunLengthWeeks = second;
    // Letter and weekday are switched before the path is fetched, so that it leads to the other
    // day's file.
    if (fromWednesday) {
        c.GameFormLetter = QStringLiteral("S");
        c.DrawWeekday = c.MainDrawWeekday;
    } else {
        c.GameFormLetter = QStringLiteral("M");
        c.DrawWeekday = 3;
    }
    t.TipFilePath = tickets::GetTicketFilePath(c.TicketFolder);
    tickets::OpenTipFile(c.TicketFolder, -1);
    if (core::state().PermanentTip) reopenStakeFile();
    if (c.ContinueFlag != 0 && t.TipFileOpen) {
        if (c.TipRangeValid) {
            // The Saturday of the same week, or the Wednesday after the Saturday.
            g.TicketWeekIndex = core::GetAbsWeek(year, t.TipBaseYear, week) + (fromWednesday ? 0 : 1);
        } else {
            // A new file begins with the run's week there; its indices and offset follow its base week.
            if (!fromWednesday && ++week > core::GetWeeksInYear(year)) {
                week = 1;
                ++year;
            }
            t.TipBaseYear = int16_t(year);
            t.TipBaseWeek = int16_t(week);
            // Puts the base week at record 3, the lowest that writeRun writes: base week 11 gives
            // offset -8, and index 11 - 8 = 3.
            t.TipRecordOffset = 3 - t.TipBaseWeek;
            g.TicketWeekIndex = t.TipFirstIndex = t.TipLastIndex = week;
        }
        int32_t otherLast = 0;
        QString otherWeek, otherYear;
        writeRun(otherLast, otherWeek, otherYear, second, ticketNo, final, false);
    }
    // Runs whether or not the second part was written. The saved values go back before
    // OpenTipFile, so that the ticket's own file is opened again.
    c.GameFormLetter = letter;
    c.DrawWeekday = weekday;
    t.TipFilePath = path;
    g.TicketWeekIndex = index;
    core::state().RunLengthWeeks = whole;
    tickets::OpenTipFile(c.TicketFolder, -1);
    if (core::state().PermanentTip) reopenStakeFile();
}

// With recheck 0 the given weeks are stored as they are. Otherwise the current week counts as
// deleted: a range of 10 to 14 becomes 11 to 14 without week 10, 10 to 13 without week 14, and
// stays the same without week 12. A one-week range, or an open one from its first week on, is
// given up. Cutting an end leaves the current week moved to the neighbouring one.
void UpdateTicketRunWeeks(QString& firstWeek, QString& lastWeek, int32_t ticketNo, int16_t recheck) {
    core::State& c = core::state();
    const ServiceState& g = serviceState();
    tickets::State& t = tickets::state();
    tickets::LoadTicket(ticketNo, 0);
    int16_t keep = tickets::kValidMarker;
    if (recheck != 0) {
        int16_t marker = 0, value = 0;
        tickets::GetGameFormFileName(firstWeek, lastWeek, marker, c.GameTypeCode, c.DrawWeekday,
                                     c.NumberRange, value);
        int32_t first = 0, last = 0;
        const bool openEnd = lastWeek == kOpenEnd;
        if (marker == tickets::kValidMarker && keyOfText(firstWeek, first) &&
            (openEnd || keyOfText(lastWeek, last))) {
            // Fixed before moveCurrentWeek changes the current week. For a range of 10 to 11
            // without week 10, a fresh key would be that of week 11, match the last week and cut
            // the end of the range too.
            const int32_t cur = weekKey(c.CurrentWeekNumber, c.CurrentWeekYear);
            const int32_t firstIndex = t.TipFirstIndex, lastIndex = t.TipLastIndex;
            if (cur <= first) {
                if (openEnd || last != first || cur < first) {
                    if (cur == first) {
                        // The first week was deleted: the next one begins the range.
                        if (g.TicketWeekIndex == t.TipFirstIndex) ++t.TipFirstIndex;
                        moveCurrentWeek(1);
                    }
                    firstWeek = tickets::slotWeekText(c.CurrentWeekNumber, c.CurrentWeekYear);
                    if (cur < first) {
                        // A current week before the range replaces the range with that single
                        // week; the tip file's indices stay.
                        lastWeek = firstWeek;
                        tickets::GetGameFormSuffix(firstWeek, lastWeek, keep, c.GameTypeCode, c.DrawWeekday,
                                                   c.NumberRange);
                        tickets::SaveTicket(ticketNo);
                        return;
                    }
                } else {
                    keep = 0;  // the only week of the range
                }
            }
            if (keep != 0 && ((!openEnd && last == cur) || (openEnd && cur >= first))) {
                if (!openEnd && last != first) {
                    // The last week was deleted: the week before ends the range.
                    if (g.TicketWeekIndex == t.TipLastIndex) --t.TipLastIndex;
                    moveCurrentWeek(-1);
                    lastWeek = tickets::slotWeekText(c.CurrentWeekNumber, c.CurrentWeekYear);
                } else {
                    keep = 0;
                }
            }
            if (t.TipFirstIndex != firstIndex || t.TipLastIndex != lastIndex) tickets::StoreTipFileWeeks();
        }
    }
    // Reached by a given-up range too, which is then stored with marker 0 instead of kValidMarker.
    tickets::GetGameFormSuffix(firstWeek, lastWeek, keep, c.GameTypeCode, c.DrawWeekday, c.NumberRange);
    tickets::SaveTicket(ticketNo);
}

}  // namespace numaris::generation
