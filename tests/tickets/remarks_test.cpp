/*
 * Checks how remarks are stored and read back as records of 512 bytes in LOSMEMO.DAT, placed by
 * the number of the ticket or member. Two markers work together: RemarkMarker in the current
 * record says whether a remark exists, and the marker in the file says whether the stored text is
 * valid. StoreRemarks() keeps both in step, and LoadRemarks() needs both, otherwise it leaves the
 * caller's text as it was. The tests therefore set one of them apart from the other and watch the
 * text.
 */
#include "tickets/remarks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRandomGenerator>
#include <cstring>

#include "core/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"

using namespace numaris;
using tickets::RemarkRecord;

namespace {

// The marker is a parameter so that a test can also build an invalid record; the text is filled up
// with blanks to its full width.
RemarkRecord remark(int16_t marker, const QString& text) {
    RemarkRecord r;
    std::memset(&r, 0, sizeof r);
    r.Marker = marker;
    rt::putFixed(r.Text, text);
    return r;
}

RemarkRecord stored(const QString& file, int64_t n) {
    return rt::recordFromBytes<RemarkRecord>(test::fileRecord(file, 512, n));
}

class Remarks : public ::testing::Test {
  protected:
    void SetUp() override { test::enterTicketGame(); }
    // Changes only the selection and the marker in memory, never the file, so a test can let the
    // two disagree. Member mode is switched off here, which the folder test relies on.
    static void editTicket(int32_t n, bool hasRemark) {
        auto& t = tickets::state();
        t.MemberMode = false;
        t.SelectedNumberText = QString::number(n);
        t.CurrentTicketRecord.RemarkMarker = hasRemark ? 12345 : 0;
    }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(Remarks, RecordIsMarkerThenBlankPaddedText) {
    const QByteArray b = rt::recordToBytes(remark(12345, QStringLiteral("Ab März")));
    ASSERT_EQ(b.size(), 512);
    // 12345 is 0x3039, stored with the low byte first.
    EXPECT_EQ(static_cast<uint8_t>(b[0]), 0x39);
    EXPECT_EQ(static_cast<uint8_t>(b[1]), 0x30);
    EXPECT_EQ(b.mid(2, 7), QByteArray("Ab M\xe4rz"));
    // Two marker bytes and seven letters make 9, which leaves 503 blanks up to 512.
    EXPECT_EQ(b.mid(9), QByteArray(503, ' '));
}

TEST_F(Remarks, StoredRemarkComesBackCutTo510AndMarksTheRecord) {
    editTicket(4, false);
    // "abc" at the front shows that the text is cut at its end; 510 characters are what remains of
    // 512 bytes after the marker.
    const QString longText = QString(600, u'x').replace(0, 3, QStringLiteral("abc"));
    tickets::StoreRemarks(longText + QStringLiteral("   "));
    EXPECT_EQ(tickets::state().CurrentTicketRecord.RemarkMarker, 12345);
    EXPECT_EQ(stored(QStringLiteral("LOSMEMO.DAT"), 4).Marker, 12345);
    QString text;
    tickets::LoadRemarks(text);
    EXPECT_EQ(text, longText.left(510));
}

TEST_F(Remarks, RecordWithoutMarkerShowsNothingEvenWhenTheFileHoldsOne) {
    test::putRecord(QStringLiteral("LOSMEMO.DAT"), 512, 2,
                    rt::recordToBytes(remark(12345, QStringLiteral("alt"))));
    editTicket(2, false);
    // A recognisable text, because an empty one could not show whether the load had touched it.
    QString text = QStringLiteral("unverändert");
    tickets::LoadRemarks(text);
    EXPECT_EQ(text, QStringLiteral("unverändert"));
}

TEST_F(Remarks, GarbageOrMissingRecordsYieldNoRemark) {
    test::putRecord(QStringLiteral("LOSMEMO.DAT"), 512, 1,
                    rt::recordToBytes(remark(777, QStringLiteral("kaputt"))));
    for (int32_t n : {1, 9}) {  // a wrong marker; a record past the end
        editTicket(n, true);
        QString text = QStringLiteral("leer");
        tickets::LoadRemarks(text);
        EXPECT_EQ(text, QStringLiteral("leer")) << n;
    }
}

TEST_F(Remarks, EmptiedRemarkClearsTheMarkerAndTheStoredRecord) {
    editTicket(3, false);
    tickets::StoreRemarks(QStringLiteral("Zahlt bar"));
    // Blanks alone count as no text.
    tickets::StoreRemarks(QStringLiteral("   "));
    EXPECT_EQ(tickets::state().CurrentTicketRecord.RemarkMarker, 0);
    EXPECT_EQ(stored(QStringLiteral("LOSMEMO.DAT"), 3).Marker, 0);
    QString text;
    // Sets the marker by hand so that the load really goes to the file. It finds the cleared
    // record there and still yields nothing.
    tickets::state().CurrentTicketRecord.RemarkMarker = 12345;
    tickets::LoadRemarks(text);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(Remarks, EmptyTextOnARecordWithoutRemarkOpensNoFile) {
    editTicket(3, false);
    // There is neither a new text nor an old remark to clear, so the file must not even be
    // created.
    tickets::StoreRemarks(QString());
    EXPECT_FALSE(QFile::exists(test::dataPath(QStringLiteral("LOSMEMO.DAT"))));
}

TEST_F(Remarks, MemberRemarksLiveInTheSyndicateFolder) {
    QDir().mkpath(test::dataPath(QStringLiteral("00012")));
    core::state().TicketFolder = QStringLiteral("00012\\");
    auto& t = tickets::state();
    t.MemberMode = true;
    t.SelectedNumberText = QStringLiteral("3");
    tickets::StoreRemarks(QStringLiteral("Mitglied drei"));
    EXPECT_EQ(t.CurrentMemberRecord.RemarkMarker, 12345);
    // The same number 3 is used at both levels, so a mix-up of the folders would overwrite the
    // first remark. TicketFolder is still set, yet the ticket's own remark goes to the upper
    // folder.
    editTicket(3, false);
    tickets::StoreRemarks(QStringLiteral("Schein drei"));
    EXPECT_EQ(rt::getTrimmedText(stored(QStringLiteral("00012/LOSMEMO.DAT"), 3).Text, 510),
              QStringLiteral("Mitglied drei"));
    EXPECT_EQ(rt::getTrimmedText(stored(QStringLiteral("LOSMEMO.DAT"), 3).Text, 510),
              QStringLiteral("Schein drei"));
}

TEST_F(Remarks, SyndicateCommandAtTicketLevelMarksTheSyndicate) {
    core::state().SyndicateCommand = true;
    core::state().TicketLevel = true;
    editTicket(5, false);
    // The syndicate marker is set although the remark is empty.
    tickets::StoreRemarks(QString());
    EXPECT_EQ(tickets::state().CurrentTicketRecord.SyndicateMarker, 12345);
}

TEST_F(Remarks, RandomFileContentsNeverBreakTheLoad) {
    // A fixed seed, so a failing round can be repeated.
    QRandomGenerator rng(21);
    for (int round = 0; round < 200; ++round) {
        // The upper bound is exclusive: 1 to 1999 bytes, which gives cut-off records and files
        // that end before the chosen ticket's record.
        QByteArray bytes(static_cast<int>(rng.bounded(1, 2000)), '\0');
        for (char& ch : bytes) ch = static_cast<char>(rng.bounded(256));
        // Random bytes would hardly ever form the marker, so about half of the rounds get it in
        // the first record and reach the reading of the text.
        if (rng.bounded(2) == 0 && bytes.size() >= 2) {
            bytes[0] = 0x39;
            bytes[1] = 0x30;
        }
        QFile f(test::dataPath(QStringLiteral("LOSMEMO.DAT")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        // Closing writes the buffered bytes out before LoadRemarks() opens the file.
        f.close();
        editTicket(static_cast<int32_t>(rng.bounded(1, 5)), true);
        QString text;
        tickets::LoadRemarks(text);
        EXPECT_LE(text.size(), 510);
    }
}
