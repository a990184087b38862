/*
 * Writes a draw file and a payout file for the current game and fills in single weeks on request.
 * The constructor lays out the header and a dated but empty record for each week of the range;
 * addDraw and addPayouts then overwrite one of these records, found through the same week index,
 * and expect a week within the range. The game must be set up before, as the preferred order is
 * written from the core state.
 */
#include "support/history_fixture.h"

#include <QByteArray>
#include <QFile>
#include <cstring>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/draw_week_record.h"
#include "draws/history_records.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "support/game_setup.h"

namespace numaris::test {

namespace {

// Writes one record, counted from 1. An existing record is read first, so bytes past `size` keep
// their content; a new one is filled with zeros, and a gap before it is filled by extending the
// file. `size` may be at most `length`.
void putAt(const QString& name, int length, int64_t record, const void* data, int size) {
    QFile f(rt::resolvePath(name));
    if (!f.open(QIODevice::ReadWrite)) return;
    QByteArray bytes(length, '\0');
    if (f.size() >= record * length) {
        f.seek((record - 1) * length);
        bytes = f.read(length);
        bytes.resize(length);
    }
    std::memcpy(bytes.data(), data, static_cast<size_t>(size));
    if (f.size() < (record - 1) * length) f.resize((record - 1) * length);
    f.seek((record - 1) * length);
    f.write(bytes);
}

}  // namespace

HistoryFixture::HistoryFixture(int16_t firstYear, int16_t firstWeek, int16_t lastYear, int16_t lastWeek,
                               bool wednesday)
    : his_(core::GetDataFileName(QStringLiteral("HIS"))),
      quo_(core::GetDataFileName(QStringLiteral("QUO"))),
      firstYear_(firstYear),
      firstWeek_(firstWeek),
      quoLength_(wednesday ? draws::kQuoRecordABLength : draws::kQuoRecordLength) {
    draws::HistoryHeader h{};
    h.FirstWeek = static_cast<uint8_t>(firstWeek);
    h.FirstYear = static_cast<uint8_t>(firstYear);
    h.FirstYearNew = static_cast<uint8_t>(firstYear);
    h.FormatMarker = draws::kDrawMarker;
    h.LastWeek = static_cast<uint8_t>(lastWeek);
    h.LastYear = static_cast<uint8_t>(lastYear);
    const int32_t lastIndex = core::GetAbsWeek(lastYear, firstYear, lastWeek);
    h.LastIndex = static_cast<int16_t>(lastIndex);
    // putAt does not truncate, so records of an earlier history would otherwise stay in the files.
    QFile::remove(rt::resolvePath(his_));
    QFile::remove(rt::resolvePath(quo_));
    putAt(his_, draws::kHisRecordLength, 1, &h, sizeof h);
    putAt(quo_, quoLength_, 1, &h, sizeof h);
    for (int32_t i = firstWeek; i <= lastIndex; ++i) {
        int32_t y = 0;
        int32_t w = 0;
        core::weekOfIndex(i, firstYear, y, w);
        const uint8_t stamp[2] = {static_cast<uint8_t>(w), static_cast<uint8_t>(y)};
        // The header is record 1 and the first week record 3: with firstWeek 10, index 10 gives 10
        // + 3 - 10 = 3 and index 12 gives 5. recordOf must keep the same formula.
        const int64_t record = i + 3 - firstWeek;
        putAt(his_, draws::kHisRecordLength, record, stamp, 2);
        putAt(quo_, quoLength_, record, stamp, 2);
    }
    writePreferredOrder();
}

int32_t HistoryFixture::indexOf(int16_t year, int16_t week) const {
    return core::GetAbsWeek(year, firstYear_, week);
}

int64_t HistoryFixture::recordOf(int16_t year, int16_t week) const {
    return indexOf(year, week) + 3 - firstWeek_;
}

void HistoryFixture::addDraw(int16_t year, int16_t week, const std::array<uint8_t, 7>& numbers,
                             int16_t superzahlDigits, float spiel77, const std::array<uint8_t, 7>& drawB) {
    draws::HisRecord r{};
    r.Week = static_cast<uint8_t>(week);
    r.Year = static_cast<uint8_t>(year);
    r.Marker = draws::kDrawMarker;
    std::memcpy(r.DrawA, numbers.data(), 7);
    std::memcpy(r.DrawB, drawB.data(), 7);
    r.SuperzahlDigits = superzahlDigits;
    r.Spiel77Number = spiel77;
    putAt(his_, draws::kHisRecordLength, recordOf(year, week), &r, sizeof r);
}

void HistoryFixture::addPayouts(int16_t year, int16_t week, const std::array<int32_t, 7>& payouts,
                                int32_t lotteryPayout, const std::array<int32_t, 7>& payoutsB) {
    const int64_t record = recordOf(year, week);
    // The record length chosen in the constructor decides the layout; only the AB record has room
    // for payoutsB, which is dropped otherwise.
    if (quoLength_ == draws::kQuoRecordABLength) {
        draws::QuoRecordAB r{};
        r.Week = static_cast<uint8_t>(week);
        r.Year = static_cast<uint8_t>(year);
        r.Marker = draws::kDrawMarker;
        std::memcpy(r.PayoutsA, payouts.data(), sizeof r.PayoutsA);
        std::memcpy(r.PayoutsB, payoutsB.data(), sizeof r.PayoutsB);
        r.LotteryPayout = lotteryPayout;
        // A lottery payout of 0 counts as none, so its marker stays 0 while the week's own marker
        // is set.
        r.LotteryMarker = lotteryPayout != 0 ? draws::kDrawMarker : int16_t(0);
        putAt(quo_, quoLength_, record, &r, sizeof r);
        return;
    }
    draws::QuoRecord r{};
    r.Week = static_cast<uint8_t>(week);
    r.Year = static_cast<uint8_t>(year);
    r.Marker = draws::kDrawMarker;
    std::memcpy(r.PayoutsA, payouts.data(), sizeof r.PayoutsA);
    r.LotteryPayout = lotteryPayout;
    r.LotteryMarker = lotteryPayout != 0 ? draws::kDrawMarker : int16_t(0);
    putAt(quo_, quoLength_, record, &r, sizeof r);
}

}  // namespace numaris::test
