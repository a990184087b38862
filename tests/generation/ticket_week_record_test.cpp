/*
 * Pins the byte layout of two on-disk style records, 320 bytes for the ticket week and 80 for the
 * stake. The tests zero a record, set some fields, serialise it with rt::recordToBytes and read
 * the bytes back at literal offsets. Two ticket tests share the work: the second covers fields the
 * first leaves at zero.
 */
#include "generation/ticket_week_record.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>

#include "runtime/code_page.h"
#include "runtime/record_file.h"

using namespace numaris;
using namespace numaris::generation;

namespace {
// Joins two bytes low byte first: 12345 is stored as 39 30 hex and comes back as 0x3039. Without
// the uint8_t casts a byte of 0x80 or more would sign-extend where char is signed and spoil the
// high half.
uint16_t word(const QByteArray& b, int offset) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[offset]) |
                                 (static_cast<uint8_t>(b[offset + 1]) << 8));
}
// Copies the bytes because an offset such as 134 is no multiple of four, so a float pointer there
// could be misaligned.
float single(const QByteArray& b, int offset) {
    float f = 0;
    std::memcpy(&f, b.constData() + offset, 4);
    return f;
}
}  // namespace

TEST(TicketWeekRecordBytes, FieldsLieAtTheirOffsets) {
    TicketWeekRecord r;
    std::memset(&r, 0, sizeof r);
    rt::putFixed(r.WeekText, QStringLiteral(" 5"));
    rt::putFixed(r.YearText, QStringLiteral("26"));
    rt::putFixed(r.DateText, QStringLiteral("27.12.26"));
    r.GameCount = 10;
    r.GamesMarker = 12345;
    r.EvalMarker = 0x0102;
    r.WeekValuesB[9] = 0x0304;
    r.PermanentMarker2 = 12345;
    r.RunWeeks = 8;
    r.WeekStake = 0x05060708;
    r.Factor1 = 1234567.0f;
    rt::putFixed(r.GameTypeCode, QStringLiteral("SYS"));
    r.SystemNumber = 9;
    r.Factor2 = 2.0f;
    r.Factor3 = 3.0f;
    r.CountryNumber = 10;
    r.SystemMarker = 12345;
    r.Rows[0] = 7;
    r.StakeFactorMarker = 255;
    r.StakeFactor = 2;
    const QByteArray b = rt::recordToBytes(r);
    // Stops the test on a wrong size, before the reads below could run past the end.
    ASSERT_EQ(b.size(), 320);
    // Widths 2 + 2 + 8 fill bytes 0 to 11 with no separator or terminator.
    EXPECT_EQ(b.left(12), QByteArray(" 52627.12.26"));
    EXPECT_EQ(word(b, 12), 10);
    EXPECT_EQ(word(b, 14), 12345);
    EXPECT_EQ(word(b, 18), 0x0102);
    EXPECT_EQ(word(b, 58), 0x0304);
    EXPECT_EQ(word(b, 62), 12345);
    EXPECT_EQ(word(b, 68), 8);
    // Four different bytes show the order: low word 0x0708 first, high word 0x0506 after it.
    EXPECT_EQ(word(b, 72), 0x0708);
    EXPECT_EQ(word(b, 74), 0x0506);
    EXPECT_EQ(single(b, 134), 1234567.0f);
    // Three letters in a four-byte field: the rest is a blank, not a zero byte.
    EXPECT_EQ(b.mid(138, 4), QByteArray("SYS "));
    EXPECT_EQ(word(b, 144), 9);
    EXPECT_EQ(single(b, 146), 2.0f);
    EXPECT_EQ(single(b, 154), 3.0f);
    EXPECT_EQ(word(b, 158), 10);
    EXPECT_EQ(word(b, 160), 12345);
    EXPECT_EQ(b[180], 7);
    EXPECT_EQ(static_cast<uint8_t>(b[310]), 255);
    EXPECT_EQ(b[311], 2);
}

TEST(StakeRecordBytes, FieldsLieAtTheirOffsets) {
    StakeRecord r;
    std::memset(&r, 0, sizeof r);
    r.Marker = 12121;
    r.Factor1 = 1.0f;
    r.Factor2 = 2.0f;
    r.FactorsMarker = 12345;
    r.ThirdMarker = 12345;
    r.Factor3 = 3.0f;
    r.EvalMarker = 0x0102;
    r.WeekValuesB[0] = 0x0304;
    const QByteArray b = rt::recordToBytes(r);
    ASSERT_EQ(b.size(), 80);
    EXPECT_EQ(word(b, 0), 12121);
    // The float follows the two-byte marker directly, with no alignment padding.
    EXPECT_EQ(single(b, 2), 1.0f);
    EXPECT_EQ(single(b, 6), 2.0f);
    EXPECT_EQ(word(b, 10), 12345);
    EXPECT_EQ(word(b, 12), 12345);
    EXPECT_EQ(single(b, 14), 3.0f);
    EXPECT_EQ(word(b, 18), 0x0102);
    EXPECT_EQ(word(b, 40), 0x0304);
}

// A stored 6 aus 49 week as the run writes it: the fields the first test leaves at zero.
TEST(TicketWeekRecordBytes, StoredWeekOfSixOutOf49) {
    TicketWeekRecord r;
    std::memset(&r, 0, sizeof r);
    r.WeekValuesA[0] = 0x0a0b;
    r.PermanentMarker1 = 12345;
    r.CountMarker = 12121;
    r.RunMarker = 12345;
    r.StakeMarker = 12345;
    r.WeekStake = 1250;
    r.NumbersPerTip = 6;
    r.FactorsMarker = 12345;
    r.ThirdMarker = 12345;
    const char row[] = {3, 11, 17, 29, 41, 49};
    // Blanks go in before the numbers, which then overwrite bytes 180 to 185; 124 blanks remain up
    // to 309.
    std::memset(r.Rows, ' ', sizeof r.Rows);
    std::memcpy(r.Rows, row, sizeof row);
    r.StakeFactorMarker = 255;
    r.StakeFactor = 3;
    const QByteArray b = rt::recordToBytes(r);
    EXPECT_EQ(word(b, 20), 0x0a0b);
    EXPECT_EQ(word(b, 60), 12345);
    EXPECT_EQ(word(b, 64), 12121);
    EXPECT_EQ(word(b, 66), 12345);
    EXPECT_EQ(word(b, 70), 12345);
    EXPECT_EQ(b.mid(72, 4), QByteArray::fromHex("e2040000"));  // 1250 as a Long
    EXPECT_EQ(word(b, 142), 6);
    EXPECT_EQ(word(b, 150), 12345);
    EXPECT_EQ(word(b, 152), 12345);
    EXPECT_EQ(b.mid(180, 6), QByteArray(row, 6));
    EXPECT_EQ(b.mid(186, 124), QByteArray(124, ' '));
    EXPECT_EQ(static_cast<uint8_t>(b[310]), 255);
    EXPECT_EQ(b[311], 3);
    EXPECT_EQ(b.mid(312), QByteArray(8, '\0'));
}

TEST(StakeRecordBytes, WeekValuesAndReserve) {
    StakeRecord r;
    std::memset(&r, 0, sizeof r);
    r.WeekValuesA[0] = 0x0102;
    r.WeekValuesA[9] = 0x0304;
    r.WeekValuesB[9] = 0x0506;
    std::memset(r.Reserved60, 'x', sizeof r.Reserved60);
    const QByteArray b = rt::recordToBytes(r);
    EXPECT_EQ(word(b, 20), 0x0102);
    // Elements are two bytes wide: 20 + 9 * 2 = 38.
    EXPECT_EQ(word(b, 38), 0x0304);
    EXPECT_EQ(word(b, 58), 0x0506);
    EXPECT_EQ(b.mid(60), QByteArray(20, 'x'));
}
