/*
 * Fills one DrawWeekRecord, turns it into bytes with rt::recordToBytes and checks size and field
 * positions against literal offsets. The three helpers decode little-endian values straight from
 * the bytes, so a moved, resized or reordered field fails here.
 */
#include "draws/draw_week_record.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>

#include "runtime/code_page.h"
#include "runtime/record_file.h"

using namespace numaris;
using namespace numaris::draws;

namespace {
// The uint8_t casts stop sign extension where char is signed: 250 is stored as FA 00, and a
// negative low byte would turn it into 65530.
uint16_t word(const QByteArray& b, int offset) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[offset]) |
                                 (static_cast<uint8_t>(b[offset + 1]) << 8));
}
uint32_t dword(const QByteArray& b, int offset) {
    // Widened before the shift so that a high word of FFFF, as in -5, stays unsigned.
    return word(b, offset) | (static_cast<uint32_t>(word(b, offset + 2)) << 16);
}
float single(const QByteArray& b, int offset) {
    float f = 0;
    // Copied because offsets such as 218 are not aligned for a float.
    std::memcpy(&f, b.constData() + offset, 4);
    return f;
}
}  // namespace

TEST(DrawWeekRecordBytes, FieldsLieAtTheirOffsets) {
    DrawWeekRecord r;
    // Spaces make untouched bytes recognisable later.
    std::memset(&r, ' ', sizeof r);
    rt::putFixed(r.WeekText, QStringLiteral("10"));
    rt::putFixed(r.YearText, QStringLiteral("26"));
    r.DrawMarker = 12121;
    r.PayoutMarker = 12121;
    r.Spiel77Number = 1234567.0f;
    r.DrawA[6] = 49;
    r.DrawB[0] = 1;
    r.LotteryPayout = -5;
    r.LotteryMarker = 12121;
    r.PayoutsA[0] = 0x01020304;
    r.PayoutsB[6] = 7;
    r.PayoutsAMarker = 12121;
    r.PayoutsBMarker = 12121;
    r.Super6Number = 123456.0f;
    r.SuperzahlA = -1.0f;
    r.RowStake = 1.5f;
    r.LotteryStake100 = 250;
    r.SpiralNumbers[8] = 9;
    r.SuperzahlB = 4.0f;
    const QByteArray b = rt::recordToBytes(r);
    // Stops the test on a wrong size, before the reads below could run past the end.
    ASSERT_EQ(b.size(), 250);
    EXPECT_EQ(b.left(4), QByteArray("1026"));
    EXPECT_EQ(word(b, 12), 12121);
    EXPECT_EQ(word(b, 14), 12121);
    EXPECT_EQ(single(b, 16), 1234567.0f);
    // The last array element is checked: 20 + 6 * 2 = 32, so DrawB follows at 34.
    EXPECT_EQ(word(b, 32), 49);
    EXPECT_EQ(word(b, 34), 1);
    EXPECT_EQ(static_cast<int32_t>(dword(b, 48)), -5);
    EXPECT_EQ(word(b, 52), 12121);
    EXPECT_EQ(b.mid(54, 22), QByteArray(22, ' ')) << "reserved bytes carried as they were";
    EXPECT_EQ(dword(b, 76), 0x01020304u);
    EXPECT_EQ(dword(b, 128), 7u);
    EXPECT_EQ(word(b, 160), 12121);
    EXPECT_EQ(word(b, 162), 12121);
    EXPECT_EQ(single(b, 168), 123456.0f);
    EXPECT_EQ(single(b, 172), -1.0f);
    EXPECT_EQ(single(b, 176), 1.5f);
    EXPECT_EQ(word(b, 180), 250);
    EXPECT_EQ(dword(b, 214), 9u);
    EXPECT_EQ(single(b, 218), 4.0f);
}
