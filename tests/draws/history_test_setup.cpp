/*
 * Puts the program state and the data files into a known condition for the history tests.
 * enterHistoryGame selects the game and then hands the week to makeCurrentWeek, which also moves
 * the fake clock. Week files come about in two ways: openWeekFile goes through the record file
 * layer and leaves file and state open for use, while writeWeekFile puts finished bytes on disk by
 * way of putRecordBytes. Both keep the same layout, with two header records in front and week w in
 * record w + 2.
 */
#include "draws/history_test_setup.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/draw_week_record.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "statistics/statistics_record.h"
#include "support/game_setup.h"
#include "tickets/state.h"

namespace numaris::test {

void enterHistoryGame(int16_t year, int16_t week) {
    enterCountry(10);
    core::SelectGameForm(1, 1);
    core::state().TodayText = QStringLiteral("27.12.26");
    makeCurrentWeek(year, week);
}

void makeCurrentWeek(int16_t year, int16_t week) {
    auto& c = core::state();
    c.CurrentWeekYear = year;
    c.CurrentWeekNumber = week;
    c.CurrentWeekDigits = core::weekFieldText(week);
    c.CurrentYearDigits = core::weekFieldText(year);
    c.CurrentWeekText = c.CurrentWeekDigits.trimmed() + u'/' + c.CurrentYearDigits;
    core::SetCurrentWeekChars();
    // A command's start takes the current week from the clock again: on the week's Saturday.
    if (platform::installed())
        if (auto* clock = dynamic_cast<FakeClock*>(platform::get().clock)) {
            const QDate saturday = core::drawDateOfWeek(year, week, 6);
            // Only the date moves, the time of day stays; a week without a valid date leaves the
            // clock alone.
            if (saturday.isValid()) clock->set(QDateTime(saturday, clock->now().time()));
        }
}

void openWeekFile(int16_t baseYear, int16_t lastWeek) {
    auto& t = tickets::state();
    t.ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
    rt::RecordFile* f = rt::FileTable::instance().open(tickets::kParFileNo, dataPath(t.ParFilePath), 250);
    t.ParFileOpen = f != nullptr;
    t.WeekFileBaseYear = baseYear;
    t.WeekFileBaseWeek = 1;
    t.File1Offset = 2;
    t.Fbeg1 = 1;
    t.Fend1 = lastWeek;
    t.LastOwnWeek = lastWeek;
    t.LastOwnYear = baseYear;
    core::state().TicketBaseWeekValid = true;
    // On a failed open the state above is set all the same, with ParFileOpen false, and no record
    // is written.
    if (!f) return;
    for (int16_t w = 1; w <= lastWeek; ++w) {
        draws::DrawWeekRecord r{};
        rt::putFixed(r.WeekText, core::weekFieldText(w));
        rt::putFixed(r.YearText, core::recordYearText(baseYear));
        EXPECT_TRUE(f->put(w + 2, r));
    }
}

void putRecordBytes(const QString& name, int length, int64_t record, const QByteArray& bytes) {
    QByteArray all = readFile(name);
    // Records count from 1: record 3 of 250 bytes starts at offset 500. A file that is too short
    // is first filled up with zero bytes.
    const int64_t at = (record - 1) * length;
    if (all.size() < at + bytes.size()) all.resize(static_cast<qsizetype>(at + bytes.size()), '\0');
    all.replace(static_cast<qsizetype>(at), bytes.size(), bytes);
    writeFile(name, all);
}

void writeWeekFile(const QString& par, int16_t year, int16_t last,
                   const std::function<draws::DrawWeekRecord(int16_t)>& week) {
    statistics::StatisticsRecord h{};
    // Blanks suit the text fields, but a two-byte number left untouched would read 0x2020, so the
    // zeros below have to be set as well.
    std::memset(&h, ' ', sizeof h);
    rt::putFixed(h.FileTag, QStringLiteral("49PARS"));
    h.HeaderState = 0;
    h.FirstWeek = 1;
    h.LastWeek = last;
    h.WeekCount = last;
    h.MaxFrequency = 20;
    h.MaxGap = 20;
    rt::putFixed(h.BaseWeekText, core::weekFieldText(1));
    rt::putFixed(h.BaseYearText, core::recordYearText(year));
    rt::putFixed(h.EndWeekText, core::weekFieldText(last));
    rt::putFixed(h.EndYearText, core::recordYearText(year));
    rt::putFixed(h.StartWeekText, core::weekFieldText(1));
    rt::putFixed(h.StartYearText, core::recordYearText(year));
    for (int i = 0; i < 50; ++i) h.Frequency[i] = 5;
    for (int i = 0; i < 50; ++i) h.GapText[i] = 2;
    h.RangeWeeks = last;
    h.OutdatedMarker = 0;
    h.RangeMarker = 12345;
    h.MaxSum = 200;
    h.MinSum = 40;
    h.CreateMarker = 12345;
    h.SumMarker = 12345;
    h.SuperzahlMarker = 0;
    putRecordBytes(par, 250, 1, rt::recordToBytes(h));
    putRecordBytes(par, 250, 2, rt::recordToBytes(h));
    for (int16_t w = 1; w <= last; ++w) putRecordBytes(par, 250, w + 2, rt::recordToBytes(week(w)));
}

std::array<uint8_t, 7> fixtureDraw(int16_t w) {
    std::array<uint8_t, 7> n{};
    // The step of 7 under modulo 49 gives seven different numbers from 1 to 49. Week 1 has 2, 9,
    // 16, 23, 30, 37 and 44; week 8 has the same seven, but starts at 9 and ends with 2.
    for (int i = 0; i < 7; ++i) n[size_t(i)] = static_cast<uint8_t>((w + 7 * i) % 49 + 1);
    return n;
}

draws::DrawWeekRecord fixtureWeekRecord(int16_t week, int16_t year, bool withDraw) {
    draws::DrawWeekRecord r{};
    rt::putFixed(r.WeekText, core::weekFieldText(week));
    rt::putFixed(r.YearText, core::recordYearText(year));
    if (withDraw) {
        r.DrawMarker = draws::kDrawMarker;
        const auto n = fixtureDraw(week);
        for (int i = 0; i < 7; ++i) r.DrawA[i] = n[size_t(i)];
        r.PayoutMarker = r.PayoutsAMarker = draws::kDrawMarker;
        // Falls from 7000 in the first class to 1000 in the seventh, so a mixed-up class shows.
        for (int k = 0; k < 7; ++k) r.PayoutsA[k] = 1000 * (7 - k);
    }
    return r;
}

}  // namespace numaris::test
