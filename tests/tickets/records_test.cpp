/*
 * Pins the byte layout of the ticket, tip file, syndicate and member records, and the index
 * functions for their matrices. A test fills a zeroed record, turns it into bytes with
 * recordToBytes() and reads the values at fixed offsets, so a field that is moved, resized or
 * reordered makes it fail. The size is asserted first, because the reads after it would otherwise
 * run past the end of a shorter array.
 */
#include "tickets/records.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>

#include "runtime/code_page.h"
#include "runtime/record_file.h"

using namespace numaris;
using namespace numaris::tickets;

namespace {

// Low byte first: 0x39 0x30 gives 0x3039, that is 12345. The casts to uint8_t keep bytes from 0x80
// upwards from being sign-extended into the upper half. The caller must make sure that offset + 1
// lies inside the array.
uint16_t word(const QByteArray& b, int offset) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[offset]) |
                                 (static_cast<uint8_t>(b[offset + 1]) << 8));
}
// Low word first, so 04 03 02 01 gives 0x01020304. The high word is widened before the shift,
// since shifting it as a signed int could overflow.
uint32_t dword(const QByteArray& b, int offset) {
    return word(b, offset) | (static_cast<uint32_t>(word(b, offset + 2)) << 16);
}

template <class R>
R blankRecord() {
    // Zeroing the memory suits only plain structs without constructors of their own or owned data.
    // Fields a test leaves alone then read as 0.
    R r;
    std::memset(&r, 0, sizeof r);
    return r;
}

}  // namespace

TEST(TicketNameRecordBytes, FieldsLieAtTheirOffsets) {
    auto r = blankRecord<TicketNameRecord>();
    r.Marker = 12345;
    rt::putFixed(r.Name, QStringLiteral("Müller"));
    rt::putFixed(r.Land, QStringLiteral("CH-"));
    // The two bytes differ from each other and from those of the other fields, so swapped bytes or
    // a neighbouring field cannot pass by chance.
    r.ConvertedMarker = 0x0102;
    r.SpiraleFormMarker = 0x0304;
    rt::putFixed(r.LockOwner, QStringLiteral("Max/Org"));
    r.FormSlotsA[2].Marker = 0x0506;
    rt::putFixed(r.FormSlotsA[2].Text1, QStringLiteral(" 526"));
    r.FormValuesA[3] = 0x0708;
    r.CountryId = 0x0A0B;
    r.FormSlotsB[0].Marker = 0x0C0D;
    r.MaxTips[1] = 0x0E0F;
    r.FormSlotsC[2].Marker = 0x1011;
    r.MaxRunWeeks[2] = 0x1213;
    r.FormSlotKombiC.Marker = 0x1415;
    r.FormValuesC[3] = 0x1617;
    r.MaxRunWeeksSpirale = 0x1819;
    const QByteArray b = rt::recordToBytes(r);
    ASSERT_EQ(b.size(), 500);
    EXPECT_EQ(word(b, 0), 12345);
    // The name starts at byte 2, right after the marker, so byte 3 is its second letter. One byte
    // for ü also keeps the letters after it in place.
    EXPECT_EQ(static_cast<uint8_t>(b[3]), 0xFC) << "Windows-1252 ü";
    EXPECT_EQ(b.mid(134, 3), QByteArray("CH-"));
    EXPECT_EQ(word(b, 147), 0x0102);
    EXPECT_EQ(word(b, 149), 0x0304);
    // The field is 43 bytes wide and blank-filled, and ends at 214, where the first form slot
    // begins.
    EXPECT_EQ(b.mid(171, 43), QByteArray("Max/Org").leftJustified(43, ' '));
    // Slots are 10 bytes apart, so slot 2 starts at 214 + 20, and its text follows the two-byte
    // marker at 214 + 22.
    EXPECT_EQ(word(b, 214 + 20), 0x0506);
    EXPECT_EQ(b.mid(214 + 22, 4), QByteArray(" 526"));
    EXPECT_EQ(word(b, 254 + 6), 0x0708);
    EXPECT_EQ(word(b, 268), 0x0A0B);
    EXPECT_EQ(word(b, 292), 0x0C0D);
    EXPECT_EQ(word(b, 342 + 2), 0x0E0F);
    EXPECT_EQ(word(b, 370 + 20), 0x1011);
    EXPECT_EQ(word(b, 400 + 4), 0x1213);
    EXPECT_EQ(word(b, 410), 0x1415);
    EXPECT_EQ(word(b, 420 + 6), 0x1617);
    EXPECT_EQ(word(b, 428), 0x1819);
}

TEST(TipFileHeaderBytes, FieldsLieAtTheirOffsets) {
    auto h = blankRecord<TipFileHeader>();
    rt::putFixed(h.FileTag, QStringLiteral("49STDS"));
    h.FirstIndex = 1000;
    h.LastIndex = 0x0203;
    h.CheckedMarker = 12345;
    rt::putFixed(h.BaseWeekText, QStringLiteral(" 5"));
    rt::putFixed(h.BaseYearText, QStringLiteral("26"));
    rt::putFixed(h.CreatedDate, QStringLiteral("27.12.26"));
    rt::putFixed(h.ChangedDate, QStringLiteral("28.12.26"));
    const QByteArray b = rt::recordToBytes(h);
    ASSERT_EQ(b.size(), 320);
    EXPECT_EQ(b.left(6), QByteArray("49STDS"));
    EXPECT_EQ(word(b, 8), 1000);
    EXPECT_EQ(word(b, 10), 0x0203);
    EXPECT_EQ(word(b, 12), 12345);
    // Week and year are two neighbouring fields of two characters; read together, " 5" and "26"
    // give " 526".
    EXPECT_EQ(b.mid(14, 4), QByteArray(" 526"));
    // Eight characters of date in a field of ten leave two blanks.
    EXPECT_EQ(b.mid(18, 10), QByteArray("27.12.26  "));
    EXPECT_EQ(b.mid(28, 10), QByteArray("28.12.26  "));
}

TEST(SyndicateHeaderBytes, MatricesRunWithTheGameTypeFastest) {
    auto h = blankRecord<SyndicateHeader>();
    h.Marker = 12345;
    // The index is (first - 1) + 4 * (second - 1): (2, 1) gives 1, (1, 2) gives 4, (3, 2) gives 6
    // and (4, 4) gives 15. Swapping the arguments would hit another cell, so the pairs (2, 1) and
    // (1, 2) are both checked.
    h.LastWinWeek[matrixIndex(2, 1)] = 7;
    h.LastWinYear[matrixIndex(1, 2)] = 126;
    h.WinsA[matrixIndex(4, 4)] = 0x01020304;
    h.WinsB[matrixIndex(1, 1)] = 5;
    h.WinsC[matrixIndex(3, 2)] = 6;
    h.ClassCounts[classIndex(2, 1, 1)] = 0x0708;
    h.ClassCounts[classIndex(1, 2, 1)] = 0x090A;
    h.FlagsA[matrixIndex(1, 1)] = 3;
    h.FlagsB[matrixIndex(4, 4)] = 4;
    h.SharePriceMarker = 12345;
    h.SharePriceCents[1] = 250;
    h.MemberCount = 2;
    h.SharesMarker = 12345;
    h.TotalShares = 100;
    h.FreeShares = 40;
    h.ChargePeriodWeeks = 5;
    h.ChargeLeadWeeks = 2;
    h.OffsetWinsMarker = 12345;
    h.PayoutFromHits = 3;
    const QByteArray b = rt::recordToBytes(h);
    ASSERT_EQ(b.size(), 600);
    EXPECT_EQ(static_cast<uint8_t>(b[2 + 1]), 7) << "(2, 1)";
    EXPECT_EQ(static_cast<uint8_t>(b[18 + 4]), 126) << "(1, 2)";
    EXPECT_EQ(dword(b, 34 + 15 * 4), 0x01020304u) << "(4, 4) last";
    EXPECT_EQ(dword(b, 98), 5u);
    EXPECT_EQ(dword(b, 162 + 6 * 4), 6u) << "(3, 2)";
    EXPECT_EQ(word(b, 226 + 2), 0x0708) << "class 2 of (1, 1): the class runs fastest";
    // Each game has seven classes of two bytes, so the next game type starts 14 bytes later.
    EXPECT_EQ(word(b, 226 + 14), 0x090A) << "class 1 of (2, 1)";
    // 7 * 16 = 112 counts of two bytes fill 226 to 449, and the flags follow at 450.
    EXPECT_EQ(static_cast<uint8_t>(b[450]), 3);
    EXPECT_EQ(static_cast<uint8_t>(b[466 + 15]), 4);
    EXPECT_EQ(word(b, 482), 12345);
    EXPECT_EQ(dword(b, 484 + 4), 250u);
    EXPECT_EQ(dword(b, 500), 2u);
    EXPECT_EQ(word(b, 504), 12345);
    EXPECT_EQ(dword(b, 506), 100u);
    EXPECT_EQ(dword(b, 510), 40u);
    EXPECT_EQ(word(b, 514), 5);
    EXPECT_EQ(word(b, 516), 2);
    EXPECT_EQ(word(b, 518), 12345);
    EXPECT_EQ(word(b, 520), 3);
}

TEST(MemberRecordBytes, FieldsLieAtTheirOffsets) {
    auto m = blankRecord<MemberRecord>();
    m.Marker = 12345;
    rt::putFixed(m.Town, QStringLiteral("Köln"));
    rt::putFixed(m.Land, QStringLiteral("D-"));
    m.PeriodMarker = 12345;
    m.BeginWeek = 5;
    m.BeginYear = 126;
    m.EndWeek = 52;
    m.EndYear = 127;
    m.Shares = 0x01020304;
    m.UnlimitedMarker = 12345;
    m.WinsA[matrixIndex(1, 1)] = 11;
    m.WinsC[matrixIndex(4, 4)] = 12;
    m.Lotteries[1] = 1;
    m.Takes[matrixIndex(3, 2)] = 1;
    m.ChargeToYear = 126;
    m.WinCredit = 13;
    m.ChargeCents = 1500;
    m.DebitMarker = 12345;
    m.WinLedgerMarker = 12345;
    m.WinsCarried[1] = 14;
    m.WinsSettled[15] = 15;
    const QByteArray b = rt::recordToBytes(m);
    ASSERT_EQ(b.size(), 600);
    EXPECT_EQ(b.mid(52, 4), QByteArray("K\xF6ln"));
    EXPECT_EQ(b.mid(136, 4), QByteArray("D-  "));
    EXPECT_EQ(word(b, 154), 12345);
    // Weeks and years take one byte each: 5, 126, 52 and 127 are 05, 7E, 34 and 7F.
    EXPECT_EQ(QByteArray(b.mid(156, 4)), QByteArray("\x05\x7E\x34\x7F"));
    EXPECT_EQ(dword(b, 162), 0x01020304u);
    EXPECT_EQ(word(b, 166), 12345);
    EXPECT_EQ(dword(b, 202), 11u);
    EXPECT_EQ(dword(b, 330 + 60), 12u);
    // The last of the 16 four-byte sums in WinsC ends at 394, so Lotteries[0] lies there and
    // Lotteries[1] at 395.
    EXPECT_EQ(static_cast<uint8_t>(b[395]), 1);
    EXPECT_EQ(static_cast<uint8_t>(b[398 + 6]), 1) << "Takes (3, 2)";
    EXPECT_EQ(static_cast<uint8_t>(b[419]), 126);
    EXPECT_EQ(dword(b, 422), 13u);
    EXPECT_EQ(dword(b, 428), 1500u);
    EXPECT_EQ(word(b, 432), 12345);
    EXPECT_EQ(word(b, 434), 12345);
    EXPECT_EQ(dword(b, 436 + 4), 14u);
    EXPECT_EQ(dword(b, 500 + 60), 15u);
    // WinsSettled ends at 500 + 64 = 564; the remaining 36 bytes fill the record up to 600 and
    // stay zero.
    EXPECT_EQ(b.mid(564), QByteArray(36, '\0'));
}

TEST(RecordIndices, OutsideTheMatrixGiveMinusOne) {
    // Indices count from 1 and results from 0. An index outside the range gives -1, which must be
    // tested before it is used as a subscript.
    EXPECT_EQ(matrixIndex(1, 1), 0);
    EXPECT_EQ(matrixIndex(4, 1), 3);
    EXPECT_EQ(matrixIndex(1, 4), 12);
    EXPECT_EQ(matrixIndex(0, 1), -1);
    EXPECT_EQ(matrixIndex(1, 5), -1);
    // The last cell: 6 + 7 * 3 + 28 * 3 = 111, so a count array needs 112 entries.
    EXPECT_EQ(classIndex(7, 4, 4), 111);
    EXPECT_EQ(classIndex(8, 1, 1), -1);
    EXPECT_EQ(classIndex(0, 1, 1), -1);
}
