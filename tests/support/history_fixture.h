#pragma once
// Draw and payout histories of the current game written into the data folder: the header with
// FormatMarker 12121, one record per week from the first to the last week, each stamped with its
// week; only the weeks added hold a draw or payouts.
#include <QString>
#include <array>
#include <cstdint>

namespace numaris::test {

class HistoryFixture {
  public:
    // Names from GetDataFileName("HIS") / ("QUO"); the payout records are 72 bytes when wednesday.
    HistoryFixture(int16_t firstYear, int16_t firstWeek, int16_t lastYear, int16_t lastWeek,
                   bool wednesday = false);
    // Draw A (the Zusatzzahl last, 0 = none), the Superzahl digits word and the Spiel 77 number.
    void addDraw(int16_t year, int16_t week, const std::array<uint8_t, 7>& numbers,
                 int16_t superzahlDigits = 0, float spiel77 = 0, const std::array<uint8_t, 7>& drawB = {});
    void addPayouts(int16_t year, int16_t week, const std::array<int32_t, 7>& payouts,
                    int32_t lotteryPayout = 0, const std::array<int32_t, 7>& payoutsB = {});
    // The week index of (year, week) in these files and its record number.
    int32_t indexOf(int16_t year, int16_t week) const;
    int64_t recordOf(int16_t year, int16_t week) const;
    QString hisName() const { return his_; }
    QString quoName() const { return quo_; }
    int quoLength() const { return quoLength_; }

  private:
    QString his_, quo_;
    int16_t firstYear_, firstWeek_;
    int quoLength_;
};

}  // namespace numaris::test
