// Garbage ticket-names, member, tip and week files: every reader takes them as the records say
// (bytes past the end as zero, markers decide), never indexes outside a file's records and never
// crashes. The sanitizer build runs this loop as well.
#include <gtest/gtest.h>

#include <QDir>
#include <random>

#include "core/game.h"
#include "core/slots.h"
#include "core/state.h"
#include "platform/interaction.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "tickets/member_file.h"
#include "tickets/remarks.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"
#include "tickets/ticket_list.h"
#include "tickets/ticket_records.h"
#include "tickets/ticket_texts.h"
#include "tickets/tip_file.h"
#include "tickets/week_file.h"

using namespace numaris;
using core::state;

namespace {

// Answers every message with its first button, so that no garbage stops the loop.
class AnyAnswer : public platform::Interaction {
  public:
    // Gives button 0 whatever the prompt asks, so no round needs a scripted answer and a message
    // raised by odd data can't stop the loop.
    platform::Reply ask(const platform::Prompt&) override {
        ++asked;
        platform::Reply r;
        r.button = 0;
        return r;
    }
    // One number serves for every note, since noteClosed ignores the number it gets back.
    int noteShown(const platform::Prompt&) override { return 1; }
    void noteClosed(int) override {}
    int asked = 0;
};

// Builds one file's content of 0 to maxLength bytes. Empty files and lengths that end in the
// middle of a record are both possible, and the readers have to cope with them.
QByteArray garbage(std::mt19937& random, int maxLength) {
    std::uniform_int_distribution<int> length(0, maxLength);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> kind(0, 3);
    QByteArray b(length(random), '\0');
    // The kind is drawn once per file, so the whole file has one character. Kind 2 holds just the
    // bytes 0x39 and 0x30: a 16-bit field reads as 12345 when its low byte is 0x39 and its high
    // byte 0x30, one case in four, where plain noise gets there once in 65536. That carries
    // garbage past the marker checks.
    const int k = kind(random);
    for (char& c : b) {
        const int v = byte(random);
        // Some files of blanks, digits and markers, some of plain noise.
        if (k == 0)
            c = static_cast<char>(v);
        else if (k == 1)
            c = v < 128 ? ' ' : static_cast<char>('0' + v % 10);
        else if (k == 2)
            c = (v & 1) ? '\x39' : '\x30';  // 12345 = 0x3039
        else
            c = static_cast<char>(v % 3 == 0 ? 0 : v);
    }
    return b;
}

}  // namespace

TEST(TicketStoreFuzz, ReadersSurviveGarbageFiles) {
    // A constant seed gives the same generator sequence in each run, so a failing round can be
    // repeated.
    std::mt19937 random(20261227);
    for (int round = 0; round < 40; ++round) {
        test::TestPlatform tp;
        AnyAnswer answers;
        tp.platform().interaction = &answers;
        test::enterTicketGame();
        // An empty hook takes the place of the real program end, so garbage that leads there
        // leaves the test process running.
        shell::programEndHooks().EndApplication = [] {};
        // The three switches repeat with periods 2, 3 and 4, so their pattern starts again every
        // 12 rounds and 40 rounds go through it three times.
        state().OldParamFileFound = (round % 2) == 0;
        state().TicketStateMode = (round % 3) == 0;
        state().IgnoreTicketCountry = (round % 4) == 0;
        QDir().mkpath(test::dataPath(QStringLiteral("00001")));
        ASSERT_TRUE(test::writeFile(QStringLiteral("LOSNAMEN.DAT"), garbage(random, 3000)));
        ASSERT_TRUE(test::writeFile(QStringLiteral("00001/LOSNAMEN.DAT"), garbage(random, 3600)));
        ASSERT_TRUE(test::writeFile(QStringLiteral("00001/LO49STDS.GER"), garbage(random, 3200)));
        ASSERT_TRUE(test::writeFile(QStringLiteral("LO49PARS.GER"), garbage(random, 3000)));

        auto& t = tickets::state();
        // Starts below the first record number on purpose: -1 and 0 belong to no record, and the
        // higher numbers may lie past the end of a short file.
        for (int32_t n = -1; n <= 6; ++n) {
            tickets::LoadTicket(n, -1);
            QString text;
            tickets::FormatTicketLine(n, text);
            tickets::FormatAddressLine(-1, text);
            tickets::FormatTicketTitle(state().TicketNumberText);
        }
        // The tip file, its range and the slots.
        t.TipFilePath = tickets::GetTicketFilePath(state().TicketFolder);
        // The tip file itself is not written here, so it has to open whatever the garbage in the
        // other files led to; the base week must still be a calendar week.
        tickets::OpenTipFile(state().TicketFolder, -1);
        ASSERT_TRUE(t.TipFileOpen);
        EXPECT_GE(t.TipBaseWeek, 1);
        EXPECT_LE(t.TipBaseWeek, 53);
        tickets::UpdateTipFileWeek(t.TipLastIndex, -1);
        // The file is closed through the table and not by a tickets function, so the flag has to
        // be cleared by hand to agree with it.
        rt::FileTable::instance().close(tickets::kTipFileNo);
        t.TipFileOpen = false;
        t.SelectedNumberText = QStringLiteral("1");
        for (const char* code : {"STD", "SYS", "VEW", "KOM", "SPR"}) {
            QString first, last;
            int16_t marker = 0;
            int16_t value = 0;
            tickets::GetGameFormFileName(first, last, marker, QString::fromLatin1(code), 6,
                                         QStringLiteral("49"), value);
        }
        // The week file.
        t.ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
        tickets::OpenParFile();
        tickets::InitParFile(-1);
        // The week file may stay closed or the program end may have been requested, and then its
        // weeks mean nothing.
        if (!state().ProgramEnding && t.ParFileOpen) {
            EXPECT_GE(t.WeekFileBaseWeek, 1);
            EXPECT_LE(t.WeekFileBaseWeek, 53);
            EXPECT_GE(t.Fbeg1, 1);
        }
        // The member file.
        t.MemberMode = true;
        // Member mode goes with TicketLevel false. Both are set back before OpenSyndicateMembers,
        // which starts from the ticket level.
        state().TicketLevel = false;
        tickets::OpenMemberFile();
        tickets::CheckSyndicateMembers(0);
        tickets::CompactMemberFile();
        t.MemberMode = false;
        state().TicketLevel = true;
        tickets::OpenSyndicateMembers();
        tickets::CloseMemberFile();
    }
}

// The list's selection pass, sort and entry texts and the remarks over garbage ticket-names and
// remarks files, with typed texts of any kind: the list indexes only the records it has.
TEST(TicketStoreFuzz, ListSelectionAndRemarksSurviveGarbage) {
    std::mt19937 random(20261228);
    const QStringList typed = {
        QString(),           QStringLiteral("Alle"), QStringLiteral("mei"), QStringLiteral("\xff"),
        QStringLiteral("z"), QStringLiteral("../x"), QStringLiteral("12"),  QString(30, u'A')};
    for (int round = 0; round < 40; ++round) {
        test::TestPlatform tp;
        AnyAnswer answers;
        tp.platform().interaction = &answers;
        test::enterTicketGame();
        shell::programEndHooks().EndApplication = [] {};
        auto& t = tickets::state();
        state().TicketLevel = true;
        // 0 to 11, drawn apart from the file length, so the count may promise tickets that the
        // file does not hold.
        state().HighestTicketNumber = static_cast<int32_t>(random() % 12);
        // Makes folders 00001, 00003 and 00005; the tickets between them have none.
        for (int n = 1; n <= 6; n += 2)
            QDir().mkpath(test::dataPath(QString::number(n).rightJustified(5, u'0')));
        ASSERT_TRUE(test::writeFile(QStringLiteral("LOSNAMEN.DAT"), garbage(random, 6000)));
        ASSERT_TRUE(test::writeFile(QStringLiteral("LOSMEMO.DAT"), garbage(random, 6000)));
        ASSERT_TRUE(test::writeFile(QStringLiteral("00001/LOSMEMO.DAT"), garbage(random, 3000)));
        const QString text = typed[static_cast<int>(random() % typed.size())];
        // The two low bits of the round go through all four pairs of switches every four rounds.
        auto list = tickets::SelectTicketListEntries(static_cast<int32_t>(random() % 8), text,
                                                     (round & 1) != 0, (round & 2) != 0);
        // Entry i of order belongs to entry i of keys, so the sort needs both lists at the same
        // length.
        ASSERT_EQ(list.order.size(), list.keys.size());
        tickets::SortTicketList(list);
        for (int32_t record : list.order) {
            EXPECT_GE(record, 1);
            // The first argument of the selection goes up to 7, so with a highest ticket of 3 a
            // record 7 is still accepted, while with 11 the limit is 11.
            EXPECT_LE(record, std::max(state().HighestTicketNumber, 7));
            tickets::LoadTicket(record, -1);
            EXPECT_FALSE(
                tickets::listEntryText(tickets::listColumnWidths(round % 3 == 0, round % 2 == 0)).isEmpty());
            t.SelectedNumberText = QString::number(record);
            QString remark;
            tickets::LoadRemarks(remark);
            EXPECT_LE(remark.size(), tickets::kRemarkTextLength);
        }
        t.MemberMode = (round % 4) == 0;
        state().TicketLevel = !t.MemberMode;
        for (int m = 0; m <= 8; ++m) {
            t.SelectedNumberText = QString::number(m);
            // Both markers are set anew for each m, so the remark is looked up even where no
            // garbage record would have carried one.
            t.CurrentMemberRecord.RemarkMarker = 12345;
            t.CurrentTicketRecord.RemarkMarker = 12345;
            QString remark;
            tickets::LoadRemarks(remark);
            EXPECT_LE(remark.size(), tickets::kRemarkTextLength);
        }
    }
}
