/*
 * Builds ticket data on disk for tests by composing fixed-size records in memory and patching them
 * into data-folder files. Every record goes through putRecord, which reads the whole file, changes
 * one slot and writes the file back, so records can be written in any order and those already
 * there survive. writeTipFile lays down the two front records and then one record per requested
 * week. It takes the type code, number range and form letter from core::state(), which has to be
 * set before the call.
 */
#include "support/ticket_fixture.h"

#include <cstring>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "generation/ticket_week_record.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "support/test_platform.h"
#include "tickets/records.h"
#include "tickets/state.h"

namespace numaris::test {
namespace {

// Overwrites record `record` (1-based, `length` bytes each) of a data-folder file.
void putRecord(const QString& name, int length, int64_t record, const QByteArray& bytes) {
    QByteArray all = readFile(name);
    // With 320-byte records, record 1 starts at byte 0 and record 3 at byte 640.
    const int64_t at = (record - 1) * length;
    // A write past the end fills the gap with zero bytes, so records skipped on the way read as
    // zeros.
    if (all.size() < at + bytes.size()) all.resize(static_cast<qsizetype>(at + bytes.size()), '\0');
    all.replace(static_cast<qsizetype>(at), bytes.size(), bytes);
    writeFile(name, all);
}

}  // namespace

void writeTicketNames(int32_t count) {
    core::state().HighestTicketNumber = count;
    for (int32_t n = 1; n <= count; ++n) {
        tickets::TicketNameRecord r;
        std::memset(&r, 0, sizeof r);
        r.Marker = tickets::kValidMarker;
        rt::putFixed(r.Name, QStringLiteral("Schein ") + QString::number(n));
        r.ConvertedMarker = tickets::kValidMarker;
        // Ticket n goes to record n + 1, so ticket 1 starts at byte 500; record 1 is not written
        // here.
        putRecord(QStringLiteral("LOSNAMEN.DAT"), 500, n + 1, rt::recordToBytes(r));
    }
}

QString ticketFolder(int32_t n) {
    return QString::number(n).rightJustified(5, u'0');
}

void writeTipHeader(const QString& tip, const QString& tag, int16_t year, int16_t baseWeek,
                    int16_t lastIndex) {
    tickets::TipFileHeader h;
    // Blanks first, for the text fields; a 16-bit number left unset would then read as 8224
    // (0x2020), hence the explicit zeros below.
    std::memset(&h, ' ', sizeof h);
    rt::putFixed(h.FileTag, tag);
    h.Reserved6 = 0;
    h.FirstIndex = baseWeek;
    h.LastIndex = lastIndex;
    h.CheckedMarker = 0;
    rt::putFixed(h.BaseWeekText, core::weekFieldText(baseWeek));
    rt::putFixed(h.BaseYearText, core::recordYearText(year));
    putRecord(tip, 320, 1, rt::recordToBytes(h));
    putRecord(tip, 320, 2, QByteArray(320, ' '));
}

generation::TicketWeekRecord tipWeekRecord(int16_t year, int16_t week) {
    generation::TicketWeekRecord r;
    std::memset(&r, ' ', sizeof r);
    rt::putFixed(r.WeekText, core::weekFieldText(week));
    rt::putFixed(r.YearText, core::recordYearText(year));
    r.GamesMarker = generation::kGamesMarker;
    r.GameCount = 1;
    r.CountMarker = 12121;
    r.EvalMarker = 0;
    r.PermanentMarker1 = r.PermanentMarker2 = 0;
    r.Factor1 = r.Factor2 = 0;
    return r;
}

void writeTipFile(const QString& folder, int16_t year, int16_t baseWeek, int16_t lastIndex,
                  std::initializer_list<int16_t> weeks, const TipGame& game) {
    const core::State& c = core::state();
    // A blank code in the state becomes STD; file name, tag and week records all use this one
    // value.
    const QString code =
        c.GameTypeCode.trimmed().isEmpty() ? QStringLiteral("STD") : c.GameTypeCode.trimmed();
    const QString tip = folder + u'/' + core::GetDataFileName(code);
    writeTipHeader(tip, c.NumberRange + code + c.GameFormLetter, year, baseWeek, lastIndex);
    for (int16_t w : weeks) {
        generation::TicketWeekRecord r = tipWeekRecord(year, w);
        rt::putFixed(r.GameTypeCode, code);
        r.NumbersPerTip = game.numbers;
        r.SystemNumber = game.systemNumber;
        // Copies no more than the 12 entries of the row, even if numbers is larger; the places
        // after them stay blank.
        for (int i = 0; i < game.numbers && i < int(game.row.size()); ++i)
            r.Rows[i] = char(game.row[size_t(i)]);
        // With baseWeek 10, week 10 lands in record 3 and week 12 in record 5; a week below
        // baseWeek would hit the front records.
        putRecord(tip, 320, w - baseWeek + 3, rt::recordToBytes(r));
    }
}

}  // namespace numaris::test
