/*
 * Fills gaps in the current week's draw record with the Spiel 77 and Super 6 numbers and payouts
 * of another game drawn on the same day. SameDayGameRange names that game, and its week file or
 * draw history is then opened separately and searched for the current week. What is found goes
 * into CurrentDrawWeek, and the presence flags in the shared state are updated with it. Two
 * further functions move values from a history record, already loaded by the caller, into the
 * current row and week record.
 */
#include "core/same_day_game.h"

#include <algorithm>
#include <cmath>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/draw_numbers.h"
#include "draws/draw_week_record.h"
#include "draws/history_records.h"
#include "draws/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "statistics/statistics_record.h"
#include "tickets/state.h"

namespace numaris::core {

namespace {

// The other game's data file of the given kind, resolved in the data folder ("" when missing).
QString otherGameFile(const QString& range, const QString& kind) {
    State& c = state();
    // GetDataFileName works on the current game, so the range is swapped for the call and put back
    // before anything else can see it.
    const QString savedRange = c.NumberRange;
    c.NumberRange = range;
    const QString name = GetDataFileName(kind);
    c.NumberRange = savedRange;
    return rt::resolvePath(name);
}

// Reduces a stored float to a whole number: 12.9 gives 12, while NaN, infinity and values below 1
// give 0. The upper limit matters because converting a larger value to int32_t is undefined.
int32_t toWhole(float value) {
    if (!std::isfinite(value) || value < 1.0f) return 0;
    return static_cast<int32_t>(std::min<double>(std::floor(value), 2147483647.0));
}

// The week's record of the other game's week file; false when the file, its base week or the
// week is missing. Only read: the current week file stays open as it is.
bool readOtherWeekFile(const QString& range, draws::DrawWeekRecord& out) {
    const QString path = otherGameFile(range, QStringLiteral("PAR"));
    if (path.isEmpty()) return false;
    rt::RecordFile f;
    if (!f.open(path, draws::kDrawWeekRecordLength, true)) return false;
    statistics::StatisticsRecord h{};
    // Record 1 is the file's header. It supplies the base week and the range of weeks the file
    // covers.
    if (!f.get(1, h)) return false;
    int16_t baseWeek = 0;
    int16_t baseYear = 0;
    const QString weekText = rt::getFixed(h.BaseWeekText);
    if (weekText.trimmed().isEmpty() ||
        !weekOfRecordTexts(weekText, rt::getFixed(h.BaseYearText), baseWeek, baseYear))
        return false;
    const State& c = state();
    const int32_t index = GetAbsWeek(c.CurrentWeekYear, baseYear, c.CurrentWeekNumber);
    // The week must not lie before the base week either, or the record number below would fall
    // into the records ahead of the weeks.
    const int32_t first = std::max<int32_t>(h.FirstWeek, baseWeek);
    if (index < first || index > h.LastWeek) return false;
    // The base week is in record 3: with base week 100, week 105 is in record 105 + 3 - 100 = 8.
    const int64_t record = static_cast<int64_t>(index) + 3 - baseWeek;
    if (record < 3) return false;
    out = draws::DrawWeekRecord{};
    return f.get(record, out);
}

// The week's record of the other game's draw history; sourcePresent when it holds that week's draw.
bool readOtherHistory(const QString& range, draws::HisRecord& out, bool& sourcePresent) {
    // Set first so that an early return cannot leave an old true behind.
    sourcePresent = false;
    const QString path = otherGameFile(range, QStringLiteral("HIS"));
    if (path.isEmpty()) return false;
    rt::RecordFile f;
    if (!f.open(path, draws::kHisRecordLength, true) || f.sizeBytes() == 0) return false;
    draws::HistoryHeader h{};
    if (!f.get(1, h)) return false;
    // The header's marker decides which of the two first-year fields applies. The wrong one would
    // shift the week index and so the record number.
    const int16_t firstYear = h.FormatMarker == draws::kDrawMarker ? h.FirstYearNew : h.FirstYear;
    const State& c = state();
    const int32_t index = GetAbsWeek(c.CurrentWeekYear, firstYear, c.CurrentWeekNumber);
    const int64_t record = static_cast<int64_t>(index) + 3 - h.FirstWeek;
    if (record < 3 || record > f.recordCount()) return false;
    out = draws::HisRecord{};
    if (!f.get(record, out)) return false;
    // The slot can exist without holding this week's draw. The function then still returns true,
    // and the caller learns from sourcePresent that there are no numbers to take.
    sourcePresent =
        out.Marker == draws::kDrawMarker && out.Week == c.CurrentWeekNumber && out.Year == c.CurrentWeekYear;
    return true;
}

}  // namespace

// In Switzerland the ranges 45 and 38 refer to each other. Elsewhere 49 leads to 45, while 45 and
// GL both lead to 49, and this holds just on the main draw weekday. An empty result means there is
// no game to take from.
QString SameDayGameRange() {
    const State& c = state();
    if (c.WednesdayDraw || c.AustriaActive || c.PolandActive || c.EuroLottoActive) return {};
    const QString& r = c.NumberRange;
    if (c.SwitzerlandActive) {
        if (r == QLatin1String("45")) return QStringLiteral("38");
        if (r == QLatin1String("38")) return QStringLiteral("45");
        return {};
    }
    if (c.DrawWeekday != c.MainDrawWeekday) return {};
    if (r == QLatin1String("45") || r == QLatin1String("GL")) return QStringLiteral("49");
    if (r == QLatin1String("49")) return QStringLiteral("45");
    return {};
}

void TakeExtraNumbersFromSameDayGame() {
    State& c = state();
    auto& d = draws::serviceState();
    // With draw and payouts both present nothing is missing, and entered values must not be
    // overwritten.
    if (core::state().DrawPresent && core::state().LotteryPayoutsPresent) return;
    const QString other = SameDayGameRange();
    if (other.isEmpty()) return;

    // Kept because DrawPresent is changed below, while the later decisions depend on whether the
    // draw was there at the start.
    const bool hadDraw = core::state().DrawPresent;
    bool takeNumbers = false;
    bool takePayout = false;
    int32_t spiel77 = 0;
    int32_t super6 = 0;
    int32_t payout = 0;
    // The week file serves when there is no history, or when the draw is known and just the
    // payouts are missing. The history branch reads numbers but no payout.
    if (!c.DrawHistoryAvailable || hadDraw) {
        draws::DrawWeekRecord source{};
        if (readOtherWeekFile(other, source)) {
            if (!hadDraw) {
                core::state().DrawPresent = source.DrawMarker == draws::kDrawMarker;
                if (core::state().DrawPresent) {
                    takeNumbers = true;
                    spiel77 = ClampToDigits(toWhole(source.Spiel77Number), 7);
                    super6 = ClampToDigits(toWhole(source.Super6Number), 6);
                }
            }
            if (!core::state().LotteryPayoutsPresent) {
                core::state().LotteryPayoutsPresent = source.PayoutMarker == draws::kDrawMarker;
                if (core::state().LotteryPayoutsPresent) {
                    takePayout = true;
                    payout = source.LotteryPayout;
                }
            }
        } else {
            // Without a readable source record the missing parts are still written, with the zeros
            // set above. Form 4 is left out for the payout.
            takeNumbers = !hadDraw;
            takePayout = !core::state().LotteryPayoutsPresent && c.GameForm != 4;
        }
    } else {
        draws::HisRecord source{};
        bool sourcePresent = false;
        if (readOtherHistory(other, source, sourcePresent)) {
            core::state().DrawPresent = sourcePresent;
            if (sourcePresent) {
                takeNumbers = true;
                spiel77 = ClampToDigits(toWhole(source.Spiel77Number), 7);
                super6 = ClampToDigits(toWhole(source.Super6Number), 6);
            }
        } else {
            takeNumbers = true;
            takePayout = !core::state().LotteryPayoutsPresent && c.GameForm != 4;
        }
    }

    draws::DrawWeekRecord& w = d.CurrentDrawWeek;
    // The Superzahl fields are not taken from the other game; they are set to -1 along with the
    // copied numbers.
    if (takeNumbers) {
        w.Spiel77Number = static_cast<float>(spiel77);
        w.Super6Number = static_cast<float>(super6);
        if (c.GluecksspiraleGame) std::fill(std::begin(w.SpiralNumbers), std::end(w.SpiralNumbers), 0);
        w.SuperzahlA = -1.0f;
        w.SuperzahlB = -1.0f;
        w.DrawMarker = draws::kDrawMarker;
        d.LotteryDrawPresent = true;
    }
    if (takePayout) {
        // Without a draw the record may not yet carry its week, so week and year are written along
        // with the payout.
        if (!core::state().DrawPresent) {
            rt::putFixed(w.WeekText, c.CurrentWeekDigits);
            rt::putFixed(w.YearText, recordYearText(c.CurrentWeekYear));
        }
        w.LotteryPayout = payout;
        d.LotteryPayouts[1] = rt::Currency::fromScaled(payout, 10);
        w.LotteryMarker = draws::kDrawMarker;
        // The price is stored in hundredths. Rounding is needed because 0.29 * 100 comes out just
        // below 29 in binary and a plain cast would store 28.
        w.LotteryStake100 = static_cast<int16_t>(std::lround(c.ExtraLottery1Price.toDouble() * 100.0));
        w.PayoutMarker = draws::kDrawMarker;
        core::state().StoredLotteryPayoutValid = true;
    }
    // The Glücksspirale's own draw is entered on its own.
    if (c.GluecksspiraleGame) w.DrawMarker = 0;
}

// Loads draw 1 or 2 into the current row. With fromHistory set, the numbers come from
// CurrentHisRecord, which must already hold the wanted week; otherwise LoadDrawNumbers does the
// work.
void LoadDrawFromRecord(int16_t drawNumber, int16_t fromHistory) {
    State& c = state();
    if (fromHistory == 0) {
        draws::LoadDrawNumbers(drawNumber, c.DrawnNumberCount);
        return;
    }
    auto& d = draws::serviceState();
    const draws::HisRecord& r = d.CurrentHisRecord;
    const bool second = drawNumber == 2;
    if (core::state().SuperzahlActive) {
        // Both draws share one 16-bit field, the first in the low byte and the second in the high
        // byte: 0x0307 gives 7 for draw 1 and 3 for draw 2. The mask also removes the sign bits
        // that the shift brings in.
        const int digits = second ? (r.SuperzahlDigits >> 8) & 0xff : r.SuperzahlDigits & 0xff;
        d.DrawnSuperzahl[second ? 2 : 1] = static_cast<int16_t>(digits % 10);
    }
    const uint8_t* draw = second ? r.DrawB : r.DrawA;
    // At most seven numbers are copied, from index 0 of the record to index 1 of the row. Entries
    // of the row beyond the count keep their old values.
    const int n = std::clamp<int>(c.DrawnNumberCount, 0, 7);
    for (int i = 0; i < n; ++i) c.CurrentRow[static_cast<size_t>(i) + 1] = draw[i];
}

void CopyHisValueToDrawWeek() {
    const State& c = state();
    auto& d = draws::serviceState();
    draws::DrawWeekRecord& w = d.CurrentDrawWeek;
    if (c.GluecksspiraleGame) {
        // For the Glücksspirale the same field carries the Joker digit, taken from its own history
        // record.
        w.SuperzahlA = static_cast<float>(d.CurrentSpiralHisRecord.JokerDigit);
        return;
    }
    const int16_t digits = d.CurrentHisRecord.SuperzahlDigits;
    w.SuperzahlA = static_cast<float>(digits & 0xff);
    // The high byte counts just for double-draw games under the new rules; otherwise SuperzahlB
    // keeps the value it had.
    if (c.DoubleDrawGame && core::state().NewRulesEra)
        w.SuperzahlB = static_cast<float>((digits >> 8) & 0xff);
}

}  // namespace numaris::core
