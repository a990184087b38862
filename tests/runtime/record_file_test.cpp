/*
 * Exercises RecordFile and FileTable on real files in a temporary directory. Tests write records
 * with put and check them either by reading the raw bytes through QFile or by fetching them with
 * get, so the disk layout and the calls are proved separately. Record numbers count from 1, and
 * the length given to open, not the size of the caller's struct, sets the distance between
 * records. The fault hook and the FileTable instance outlive a single RecordFile, so the tests
 * using them clear them again.
 */
#include "runtime/record_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>

#include "runtime/code_page.h"

using namespace numaris::rt;

namespace {

#pragma pack(push, 1)
// Packed so that the memory image is the record itself: 3 + 2 + 4 = 9 bytes. With normal alignment
// odd would move to offset 4 and value to 8, and the bytes expected below would no longer match.
struct Sample {
    char tag[3];
    int16_t odd;    // at offset 3
    int32_t value;  // at offset 5
};
#pragma pack(pop)
static_assert(sizeof(Sample) == 9);
static_assert(offsetof(Sample, odd) == 3);
static_assert(offsetof(Sample, value) == 5);

// Bypasses RecordFile on purpose. A file that cannot be opened gives an empty array, just like an
// empty file.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class RecordFileTest : public ::testing::Test {
  protected:
    // gtest builds a new fixture for each test, so file names may repeat between tests. Locals of
    // a test body are destroyed before this directory is removed.
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

}  // namespace

TEST_F(RecordFileTest, PackedRecordRoundTripsByteExactly) {
    Sample s{};
    // One character in a three-byte field: it becomes the single byte C4, and the rest is filled
    // with blanks, not zeros.
    putFixed(s.tag, QStringLiteral("Ä"));
    s.odd = -2;  // 0xFFFE
    s.value = 0x01020304;
    {
        // The inner scope destroys the handle before the raw bytes are read.
        RecordFile f;
        ASSERT_TRUE(f.open(path("S.DAT"), sizeof(Sample)));
        ASSERT_TRUE(f.put(1, s));
        s.odd = 0x1234;
        ASSERT_TRUE(f.put(2, s));
        EXPECT_EQ(f.recordCount(), 2);
    }
    const QByteArray onDisk = readAll(path("S.DAT"));
    // Two records of nine bytes lie back to back without header or separator. Integers stand low
    // byte first, so 0x1234 is 34 12.
    EXPECT_EQ(onDisk, QByteArray("\xC4  \xFE\xFF\x04\x03\x02\x01"
                                 "\xC4  \x34\x12\x04\x03\x02\x01",
                                 18));

    RecordFile f;
    ASSERT_TRUE(f.open(path("S.DAT"), sizeof(Sample), true));
    Sample back{};
    ASSERT_TRUE(f.get(1, back));
    // Copies, not references: packed fields are misaligned.
    EXPECT_EQ(int16_t{back.odd}, -2);
    EXPECT_EQ(int32_t{back.value}, 0x01020304);
    EXPECT_EQ(getTrimmedText(back.tag, 3), QStringLiteral("Ä"));
    EXPECT_EQ(recordToBytes(back), onDisk.left(9));
    EXPECT_EQ(int16_t{recordFromBytes<Sample>(onDisk.mid(9)).odd}, 0x1234);
}

TEST_F(RecordFileTest, ReadsPastTheEndGiveZeros) {
    RecordFile f;
    ASSERT_TRUE(f.open(path("Z.DAT"), 4));
    // The literal's terminating zero is a fifth byte and is not stored, because the record ends
    // after four.
    ASSERT_TRUE(f.put(1, "abcd"));
    // Filled with x so that a get which left the buffer untouched would show.
    char buf[4] = {'x', 'x', 'x', 'x'};
    ASSERT_TRUE(f.get(5, buf));
    EXPECT_EQ(QByteArray(buf, 4), QByteArray(4, '\0'));
    ASSERT_TRUE(f.get(1, buf));
    EXPECT_EQ(QByteArray(buf, 4), QByteArray("abcd"));
}

TEST_F(RecordFileTest, PartialLastRecordIsZeroFilledAndCounted) {
    {
        QFile raw(path("P.DAT"));
        ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
        raw.write("abcdefg");  // one record of 4 and three bytes of the next
    }
    RecordFile f;
    ASSERT_TRUE(f.open(path("P.DAT"), 4, true));
    // The count rounds up, 7 bytes at 4 per record being 2, while sizeBytes keeps the true length
    // and does not report 8.
    EXPECT_EQ(f.recordCount(), 2);
    EXPECT_EQ(f.sizeBytes(), 7);
    char buf[4];
    ASSERT_TRUE(f.get(2, buf));
    // The explicit length keeps the embedded zero; without it the expected value would end after
    // "efg".
    EXPECT_EQ(QByteArray(buf, 4), QByteArray("efg\0", 4));
}

TEST_F(RecordFileTest, PutBeyondTheEndFillsTheGapWithZeros) {
    RecordFile f;
    ASSERT_TRUE(f.open(path("G.DAT"), 3));
    ASSERT_TRUE(f.put(1, "abc"));
    ASSERT_TRUE(f.put(4, "xyz"));
    EXPECT_EQ(f.recordCount(), 4);
    f.close();
    // Record 4 starts at (4 - 1) * 3 = 9, so bytes 3 to 8 are the gap and the file ends at 12.
    EXPECT_EQ(readAll(path("G.DAT")), QByteArray("abc\0\0\0\0\0\0xyz", 12));
}

TEST_F(RecordFileTest, ErrorsAreRefusedNotFatal) {
    RecordFile f;
    char buf[4] = {};
    EXPECT_FALSE(f.get(1, buf));  // not open
    EXPECT_FALSE(f.put(1, buf));
    EXPECT_EQ(f.recordCount(), 0);
    EXPECT_FALSE(f.open(path("MISSING.DAT"), 4, true));  // read-only does not create
    EXPECT_FALSE(QFile::exists(path("MISSING.DAT")));
    // With a length of zero all records would share offset 0.
    EXPECT_FALSE(f.open(path("X.DAT"), 0));
    EXPECT_FALSE(f.open(path("NO/SUCH/FOLDER.DAT"), 4));
    EXPECT_FALSE(f.open(dir.path(), 4, true));  // a folder is no record file
    EXPECT_FALSE(f.open(dir.path(), 4));

    ASSERT_TRUE(f.open(path("X.DAT"), 4));
    EXPECT_TRUE(QFile::exists(path("X.DAT")));
    // The extremes matter because (n - 1) * 4 does not fit 64 bits for them; they must be refused
    // before an offset is worked out.
    for (int64_t n : {int64_t{0}, int64_t{-1}, std::numeric_limits<int64_t>::min(),
                      std::numeric_limits<int64_t>::max()}) {
        EXPECT_FALSE(f.get(n, buf)) << n;
        EXPECT_FALSE(f.put(n, buf)) << n;
    }
    EXPECT_FALSE(f.get(1, nullptr));
    // None of the refused puts has left a byte in the file.
    EXPECT_EQ(f.sizeBytes(), 0);

    RecordFile ro;
    ASSERT_TRUE(ro.open(path("X.DAT"), 4, true));
    EXPECT_FALSE(ro.put(1, "abcd"));
}

TEST_F(RecordFileTest, TwoHandlesSeeEachOthersWrites) {
    RecordFile a, b;
    ASSERT_TRUE(a.open(path("W.DAT"), 2));
    ASSERT_TRUE(b.open(path("W.DAT"), 2));
    ASSERT_TRUE(a.put(1, "ab"));
    char buf[2];
    // b was opened while the file was empty. It sees the record only if a's write does not stay in
    // a private buffer and b does not hold on to the size found at opening.
    ASSERT_TRUE(b.get(1, buf));
    EXPECT_EQ(QByteArray(buf, 2), QByteArray("ab"));
    EXPECT_EQ(b.recordCount(), 1);
}

TEST_F(RecordFileTest, FileTableNumbers) {
    FileTable& t = FileTable::instance();
    // The instance is shared by the whole process, so numbers left open elsewhere would spoil the
    // counts below.
    t.closeAll();
    EXPECT_EQ(t.freeFile(), 1);
    RecordFile* f4 = t.open(4, path("WINPAR.DAT"), 8);
    ASSERT_NE(f4, nullptr);
    EXPECT_EQ(t.file(4), f4);
    // The lowest unused number is given, not the one after the highest; asking does not reserve
    // it.
    EXPECT_EQ(t.freeFile(), 1);
    ASSERT_NE(t.open(1, path("A.DAT"), 8), nullptr);
    ASSERT_NE(t.open(2, path("B.DAT"), 8), nullptr);
    EXPECT_EQ(t.freeFile(), 3);
    // Reopening a number closes the old file first.
    RecordFile* again = t.open(1, path("C.DAT"), 4);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->path().endsWith(QStringLiteral("C.DAT")));
    // A failing open leaves the number free.
    EXPECT_EQ(t.open(3, path("MISSING.DAT"), 4, true), nullptr);
    EXPECT_EQ(t.file(3), nullptr);
    EXPECT_EQ(t.open(0, path("A.DAT"), 4), nullptr);
    EXPECT_EQ(t.file(0), nullptr);
    t.close(2);
    EXPECT_EQ(t.file(2), nullptr);
    // 1 still holds C.DAT and 4 holds WINPAR.DAT, so the number just closed is the lowest free
    // one.
    EXPECT_EQ(t.freeFile(), 2);
    t.closeAll();
    EXPECT_EQ(t.file(4), nullptr);
    EXPECT_EQ(t.freeFile(), 1);
}

TEST_F(RecordFileTest, StructsShorterOrLongerThanTheRecord) {
    RecordFile f;
    ASSERT_TRUE(f.open(path("L.DAT"), 4));
    ASSERT_TRUE(f.put(1, "wxyz"));
    const int16_t shortRec = 0x0102;
    ASSERT_TRUE(f.put(1, shortRec));  // only the front of the record changes
    ASSERT_TRUE(f.put(2, shortRec));  // a new record is completed with zeros
    const char longRec[6] = {'1', '2', '3', '4', '5', '6'};
    ASSERT_TRUE(f.put(3, longRec));  // cut at the record length
    EXPECT_EQ(f.recordCount(), 3);
    f.close();
    // The first record keeps its old "yz" behind the two new bytes, and the third loses "56". The
    // literal is split because "\0" followed directly by "12" would be read as one octal escape.
    EXPECT_EQ(readAll(path("L.DAT")), QByteArray("\x02\x01yz\x02\x01\0\0"
                                                 "1234",
                                                 12));

    ASSERT_TRUE(f.open(path("L.DAT"), 4, true));
    int16_t small = 0;
    ASSERT_TRUE(f.get(2, small));
    EXPECT_EQ(small, 0x0102);
    char big[6];
    ASSERT_TRUE(f.get(3, big));
    // big was never initialised, so the two zeros show that get clears the part of a struct beyond
    // the record length.
    EXPECT_EQ(QByteArray(big, 6), QByteArray("1234\0\0", 6));
    char* p = big;  // a plain buffer pointer reads the record length
    ASSERT_TRUE(f.get(1, p));
    EXPECT_EQ(QByteArray(big, 4), QByteArray("\x02\x01yz", 4));
}

// The fault seam fails exactly the operation it names, with the number it gives; GetRecord and
// PutRecord raise the record-file error with the file, the operation and that number.
TEST_F(RecordFileTest, InjectedFaultsFailTheOperationAndRaiseTheRecordFileError) {
    const QString p = path("F.DAT");
    RecordFile f;
    ASSERT_TRUE(f.open(p, 4));
    ASSERT_TRUE(f.put(1, "abcd"));
    // Returning 0 lets the operation go ahead; another number makes it fail with that number. The
    // lambda refers to the local p, so it must be removed before the test returns.
    setRecordFaultHook([&](const QString& file, RecordOp op, int64_t record) {
        if (file != p) return 0;
        if (op == RecordOp::Write && record == 2) return 61;
        if (op == RecordOp::Read && record == 1) return 57;
        return 0;
    });
    char buffer[4] = {};
    EXPECT_FALSE(f.put(2, "efgh"));
    EXPECT_EQ(f.errorNumber(), 61);
    // The fault strikes before anything is written: the file still has its four bytes.
    EXPECT_EQ(readAll(p), QByteArray("abcd"));
    try {
        PutRecord(f, 2, "efgh", QStringLiteral("Test"));
        ADD_FAILURE() << "no error raised";
    } catch (const RecordFileError& e) {
        EXPECT_EQ(e.path(), p);
        EXPECT_EQ(e.op(), RecordOp::Write);
        EXPECT_EQ(e.number(), 61);
        EXPECT_EQ(faultOf(e.op(), e.number()), FileFault::DiskFull);
    }
    EXPECT_THROW(GetRecord(f, 1, buffer), RecordFileError);
    // Past the end still reads zeros, and a record number below 1 stays a quiet failure.
    EXPECT_NO_THROW(GetRecord(f, 9, buffer));
    EXPECT_EQ(QByteArray(buffer, 4), QByteArray(4, '\0'));
    EXPECT_NO_THROW(GetRecord(f, 0, buffer));
    // Replaces the first hook, so its read and write faults are gone and only opening fails.
    setRecordFaultHook([&](const QString& file, RecordOp op, int64_t) {
        return file == p && op == RecordOp::Open ? 70 : 0;
    });
    RecordFile g;
    EXPECT_FALSE(g.open(p, 4));
    EXPECT_EQ(g.errorNumber(), 70);
    EXPECT_FALSE(g.open(p, 4, true));
    setRecordFaultHook({});
    // A handle whose open was refused can be used again once the hook is cleared.
    EXPECT_TRUE(g.open(p, 4));
}

TEST(FileFaults, CausesByOperationAndNumber) {
    // The operation counts as well as the number: 57 is ReadFailed for a read but WriteFailed for
    // a write.
    struct Case {
        RecordOp op;
        int number;
        FileFault fault;
    } const cases[] = {
        {RecordOp::Write, 61, FileFault::DiskFull},       {RecordOp::Open, 70, FileFault::WriteProtected},
        {RecordOp::Write, 54, FileFault::WriteProtected}, {RecordOp::Open, 53, FileFault::CannotOpen},
        {RecordOp::Open, 75, FileFault::CannotOpen},      {RecordOp::Read, 57, FileFault::ReadFailed},
        {RecordOp::Write, 57, FileFault::WriteFailed},
    };
    for (const Case& c : cases) EXPECT_EQ(faultOf(c.op, c.number), c.fault) << c.number;
}
