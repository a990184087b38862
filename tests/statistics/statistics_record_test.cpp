/*
 * Pins the byte layout of StatisticsRecord, which has to stay at 250 bytes. The test fills the
 * fields with recognisable values, turns the record into bytes and compares them at fixed offsets,
 * so a moved, resized or reordered field shows up here.
 */
#include "statistics/statistics_record.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>

#include "runtime/code_page.h"
#include "runtime/record_file.h"

using namespace numaris;
using namespace numaris::statistics;

namespace {
// Reads a 16-bit value with the low byte first: 24321 is 0x5F01 and lies as 01 5F. The casts to
// uint8_t keep a byte of 0x80 or more from being sign-extended and spoiling the high half.
uint16_t word(const QByteArray& b, int offset) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[offset]) |
                                 (static_cast<uint8_t>(b[offset + 1]) << 8));
}
}  // namespace

TEST(StatisticsRecordBytes, HeaderFieldsLieAtTheirOffsets) {
    StatisticsRecord r;
    std::memset(&r, 0, sizeof r);
    rt::putFixed(r.FileTag, QStringLiteral("49PARS"));
    r.HeaderState = 24321;
    r.FirstWeek = 1000;
    r.LastWeek = 12;
    r.WeekCount = 3;
    r.MaxFrequency = 4;
    r.MaxGap = 5;
    rt::putFixed(r.BaseWeekText, QStringLiteral("10"));
    rt::putFixed(r.BaseYearText, QStringLiteral("26"));
    rt::putFixed(r.CreatedDate, QStringLiteral("27.12.26"));
    rt::putFixed(r.ChangedDate, QStringLiteral("28.12.26"));
    rt::putFixed(r.EndWeekText, QStringLiteral("52"));
    rt::putFixed(r.EndYearText, QStringLiteral("26"));
    // The last element lies at 144, which puts the start of the array at 144 - 49 * 2 = 46, right
    // behind EndYearText.
    r.Frequency[49] = 0x0102;
    rt::putFixed(r.GapText, QString());
    r.OutdatedMarker = 12345;
    r.RangeMarker = 12345;
    rt::putFixed(r.StartWeekText, QStringLiteral("42"));
    rt::putFixed(r.StartYearText, QStringLiteral("55"));
    r.CreateMarker = 12345;
    rt::putFixed(r.ProgramVersion, QStringLiteral("3.1.0"));
    r.SumMarker = 12121;
    r.SuperzahlMarker = 12121;
    const QByteArray b = rt::recordToBytes(r);
    // Stops the test on a wrong size, before the fixed offsets below are read.
    ASSERT_EQ(b.size(), 250);
    EXPECT_EQ(b.left(6), QByteArray("49PARS"));
    EXPECT_EQ(word(b, 6), 24321);
    EXPECT_EQ(word(b, 8), 1000);
    EXPECT_EQ(word(b, 10), 12);
    EXPECT_EQ(word(b, 12), 3);
    EXPECT_EQ(word(b, 14), 4);
    EXPECT_EQ(word(b, 16), 5);
    EXPECT_EQ(b.mid(18, 4), QByteArray("1026"));
    // Each date has 8 characters in a field of 10, filled up with spaces.
    EXPECT_EQ(b.mid(22, 20), QByteArray("27.12.26  28.12.26  "));
    EXPECT_EQ(b.mid(42, 4), QByteArray("5226"));
    EXPECT_EQ(word(b, 144), 0x0102) << "Frequency(50)";
    EXPECT_EQ(b.mid(146, 50), QByteArray(50, ' '));
    EXPECT_EQ(word(b, 198), 12345);
    EXPECT_EQ(word(b, 200), 12345);
    EXPECT_EQ(b.mid(202, 4), QByteArray("4255"));
    EXPECT_EQ(word(b, 210), 12345);
    EXPECT_EQ(b.mid(212, 6), QByteArray("3.1.0 "));
    EXPECT_EQ(word(b, 218), 12121);
    EXPECT_EQ(word(b, 240), 12121);
}
