#pragma once
// Lotto am Samstag in Nordrhein-Westfalen with a week file from week 1 of 2026 for the tests of the
// history files and the week records.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "draws/draw_week_record.h"
#include "support/history_fixture.h"
#include "support/test_platform.h"

namespace numaris::test {

// Country 10, game form 1, today 27.12.26; the current week (year, week) with its texts and
// characters.
void enterHistoryGame(int16_t year = 126, int16_t week = 52);
void makeCurrentWeek(int16_t year, int16_t week);  // and the fake clock on its Saturday
// Opens a week file LO49PARS.GER (file 1) whose base is week 1 of baseYear, holding weeks up to
// lastWeek of that year (records stamped, no draw), and sets the week-file state.
void openWeekFile(int16_t baseYear, int16_t lastWeek);
// Overwrites the front of record `record` (length bytes a record) of a data-folder file.
void putRecordBytes(const QString& name, int length, int64_t record, const QByteArray& bytes);
// Writes the week file `par` from week 1 of `year` to week `last`: both statistics headers (frequency
// 5, gap 2 each) and week w's record as `week(w)` makes it.
void writeWeekFile(const QString& par, int16_t year, int16_t last,
                   const std::function<draws::DrawWeekRecord(int16_t)>& week);

// The fixture draw of week w (1..52), its Zusatzzahl last.
std::array<uint8_t, 7> fixtureDraw(int16_t w);
// A week record of the week file (week, year as stored) with the fixture draw and seven payouts, or
// without draw.
draws::DrawWeekRecord fixtureWeekRecord(int16_t week, int16_t year, bool withDraw = true);

}  // namespace numaris::test
