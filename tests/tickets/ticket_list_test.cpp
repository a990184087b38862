/*
 * Tests the parts the ticket list is made of, without dialogs or a window: choosing the entries,
 * sorting them, correcting the highest number and laying out the lines. Selection reads the
 * records and folders that writeTickets creates and returns a list, which the sorting and the
 * correction then work on. Selecting is not a mere reading step, since it can also change the
 * marker of a stored record. The running command and the highest number come from the shared core
 * state, so the tests set these before they select.
 */
#include "tickets/ticket_list.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "core/state.h"
#include "runtime/code_page.h"
#include "shell/command_map.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"
#include "tickets/ticket_records.h"

using namespace numaris;
using tickets::FolderState;

namespace {

class TicketList : public ::testing::Test {
  protected:
    void SetUp() override {
        test::enterTicketGame();
        core::state().TicketLevel = true;
        core::state().CommandId = 6004;
    }
    // Tickets 1..names.size() with their folders.
    static void writeTickets(const QStringList& names) {
        for (int i = 0; i < names.size(); ++i) {
            auto r = test::ticketRecord(names[i]);
            // Every ticket gets a phone number ending in its own number, so an entry can be traced
            // to its record.
            rt::putFixed(r.Phone, QStringLiteral("0221-%1").arg(i + 1));
            test::putTicketRecord(i + 1, r);
            // Folder names are the ticket number filled with zeros to five digits: 12 becomes
            // 00012.
            QDir().mkpath(test::dataPath(QString::number(i + 1).rightJustified(5, u'0')));
        }
        core::state().HighestTicketNumber = static_cast<int32_t>(names.size());
    }
    static QStringList twelve() {
        // Twelve tickets leave enough below the top for the tests that take away the last two
        // folders.
        QStringList n;
        for (int i = 1; i <= 12; ++i) n << QStringLiteral("Name%1").arg(i);
        return n;
    }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(TicketList, EntryLinesUseTheColumnsOfTheDevice) {
    // The name has 28 characters and is longer than every name column, so it is cut in each case.
    // On the narrow printer 15 characters remain: "Meier-Lüdensche".
    writeTickets({QStringLiteral("Meier-Lüdenscheidt-Westhofen"), QStringLiteral("B")});
    tickets::LoadTicket(1, -1);
    struct Case {
        bool wide, printer;
        int name, street, town, phone;
    };
    // The wide layout has the same columns on both devices. In the narrow one the printer gets
    // less room than the screen.
    const Case cases[] = {{true, false, 22, 22, 17, 20},
                          {true, true, 22, 22, 17, 20},
                          {false, false, 19, 19, 15, 15},
                          {false, true, 15, 15, 12, 13}};
    for (const Case& k : cases) {
        const auto w = tickets::listColumnWidths(k.wide, k.printer);
        EXPECT_EQ(w.name, k.name);
        EXPECT_EQ(w.street, k.street);
        EXPECT_EQ(w.town, k.town);
        EXPECT_EQ(w.phone, k.phone);
        const QString text = tickets::listEntryText(w);
        // The name is cut or filled to its column, while the short fields are just filled up, as
        // "Köln" with 8 blanks in a town column of 12. This keeps the entries aligned.
        EXPECT_EQ(text, QStringLiteral("Meier-Lüdenscheidt-Westhofen").leftJustified(k.name, u' ', true) +
                            QStringLiteral(", ") + QStringLiteral("Hauptstr. 1").leftJustified(k.street) +
                            QStringLiteral(", D-50667 ") + QStringLiteral("Köln").leftJustified(k.town) +
                            QStringLiteral(", ") + QStringLiteral("0221-1").leftJustified(k.phone));
    }
}

TEST_F(TicketList, CurrentTicketStarsOnTheScreenAndThePrinterIsBold) {
    const QString text = QStringLiteral("Meier, Ring   ");
    // One column for the mark, five for the number and a blank stand before the text. The screen
    // keeps the blanks at the end.
    EXPECT_EQ(tickets::listEntryLine(7, true, false, text, {}, {}), QStringLiteral("*    7 Meier, Ring   "));
    EXPECT_EQ(tickets::listEntryLine(7, false, false, text, {}, {}), QStringLiteral("     7 Meier, Ring   "));
    // The ticket is current, yet the printer shows no asterisk. The blanks are cut off before the
    // closing code, so they are not printed in bold.
    EXPECT_EQ(tickets::listEntryLine(123, true, true, text, QStringLiteral("<b>"), QStringLiteral("</b>")),
              QStringLiteral("<b>   123 Meier, Ring</b>"));
}

TEST_F(TicketList, HeadLines) {
    core::state().UserCount = 2;
    // The head line depends on the command: 6006 gives the lock list with its user count, 6004 the
    // columns of the ordinary list.
    core::state().CommandId = 6006;
    EXPECT_EQ(tickets::listHeadLine(true, 0), QStringLiteral(" Schein      Gesperrt von....") +
                                                  QString(20, u' ') +
                                                  QStringLiteral(" (Registrierte Anzahl Benutzer: 2)"));
    core::state().CommandId = 6004;
    core::state().WideLayout = true;
    const QString wide = tickets::listHeadLine(false, 100);
    // The width asked for is met exactly, however long the column titles are.
    EXPECT_EQ(wide.size(), 100);
    EXPECT_TRUE(wide.startsWith(QStringLiteral(" Schein          Name                  Straße")));
}

// The text typed becomes a range in capitals, from MEI up to but not including MEJ, the same text
// with its last letter raised by one. Mehl lies below it and Mejer is no longer inside.
TEST_F(TicketList, NameBeginningListsItsRangeInAnyCaseOrderedByNameThenNumber) {
    writeTickets({QStringLiteral("Meier"), QStringLiteral("Mehl"), QStringLiteral("meister"),
                  QStringLiteral("MEIER"), QStringLiteral("Mejer"), QStringLiteral("Adam")});
    core::state().CommandId = 6004;
    auto list = tickets::SelectTicketListEntries(0, QStringLiteral("mei"), false, false);
    EXPECT_TRUE(list.nameFilter);
    EXPECT_EQ(list.lowerKey, QStringLiteral("MEI"));
    EXPECT_EQ(list.upperKey, QStringLiteral("MEJ"));
    EXPECT_EQ(list.order, (std::vector<int32_t>{1, 3, 4}));
    // The keys are as long as the beginning typed: all three are equal and stay in number order.
    tickets::SortTicketList(list);
    EXPECT_EQ(list.order, (std::vector<int32_t>{1, 3, 4}));
}

TEST_F(TicketList, AlleListsEverythingInTheListCommand) {
    writeTickets({QStringLiteral("B"), QStringLiteral("A")});
    core::state().CommandId = 6004;
    // "alle" is recognised in small letters too and is not taken for the beginning of a name.
    auto list = tickets::SelectTicketListEntries(0, QStringLiteral("alle"), false, false);
    EXPECT_FALSE(list.nameFilter);
    EXPECT_EQ(list.order, (std::vector<int32_t>{1, 2}));
    tickets::SortTicketList(list);
    // Selection returns the tickets by number, and only the sorting puts A before B.
    EXPECT_EQ(list.order, (std::vector<int32_t>{2, 1}));
}

// A lost folder shows up while the list is being selected, but the highest number changes only in
// a separate call, and only for a list of all tickets.
TEST_F(TicketList, LostFoldersAreMarkedAndLowerTheHighestNumberOnlyInAFullList) {
    writeTickets(twelve());
    QDir(test::dataPath(QStringLiteral("00011"))).removeRecursively();
    QDir(test::dataPath(QStringLiteral("00012"))).removeRecursively();

    auto one = tickets::SelectTicketListEntries(5, QStringLiteral("5"), false, false);
    EXPECT_EQ(one.order, (std::vector<int32_t>{5}));
    // A list with just ticket 5 cannot tell how many tickets there are. Without this rule the
    // highest number would drop from 12 to 5.
    tickets::LowerHighestTicketNumber(one);
    EXPECT_EQ(core::state().HighestTicketNumber, 12);

    auto all = tickets::SelectTicketListEntries(0, QStringLiteral("Alle"), true, false);
    EXPECT_EQ(all.order.size(), 10u);
    // The two lost folders are the last ones, so 10 is the highest number still met.
    EXPECT_EQ(all.highestMet, 10);
    // The marker of a lost ticket is cleared in the file by the selection itself. Ticket 10 has
    // its folder and keeps its 12345.
    EXPECT_EQ(test::storedTicketRecord(11).Marker, 0);
    EXPECT_EQ(test::storedTicketRecord(12).Marker, 0);
    EXPECT_EQ(test::storedTicketRecord(10).Marker, 12345);
    // The lowered number is stored in a real parameter file (the game set-up only marks one open).
    core::state().WinParOpen = false;
    ASSERT_TRUE(test::writeWinPar(test::repairedWinParRecord()));
    tickets::LowerHighestTicketNumber(all);
    EXPECT_EQ(core::state().HighestTicketNumber, 10);
    // The new number must reach the parameter file as well, or the next start would bring back the
    // 12.
    EXPECT_EQ(test::readWinPar().HighestTicketNumber, 10);
}

// Missing and unknown are kept apart: a ticket is given up only when its folder is surely gone.
// Otherwise a passing access problem would cost the user a valid record.
TEST_F(TicketList, AFolderThatCannotBeToldMissingMarksNothing) {
    writeTickets(twelve());
    // A file in the place of folder 12, and folder 11 without any permissions.
    QDir(test::dataPath(QStringLiteral("00012"))).removeRecursively();
    // The folder had to be removed first, since a file cannot be opened under the name of an
    // existing folder.
    QFile blocker(test::dataPath(QStringLiteral("00012")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QFile::setPermissions(test::dataPath(QStringLiteral("00011")), QFileDevice::Permissions{});
    EXPECT_EQ(tickets::ticketFolderState(12), FolderState::Unknown);
    // Number 13 has neither a folder nor a file in its place, which is the plain missing case to
    // compare with.
    EXPECT_EQ(tickets::ticketFolderState(13), FolderState::Missing);
    auto all = tickets::SelectTicketListEntries(0, QStringLiteral("Alle"), true, false);
    // The permissions are given back right after the selection, so whatever comes next can use the
    // folder again.
    QFile::setPermissions(test::dataPath(QStringLiteral("00011")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(test::storedTicketRecord(11).Marker, 12345);
    EXPECT_EQ(test::storedTicketRecord(12).Marker, 12345);
    tickets::LowerHighestTicketNumber(all);
    // The highest number stays at 12 because neither folder counts as missing.
    EXPECT_EQ(core::state().HighestTicketNumber, 12);
}

TEST_F(TicketList, TheGivenNumberIsListedAndSavedValidEvenWithoutFolder) {
    writeTickets({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QDir(test::dataPath(QStringLiteral("00002"))).removeRecursively();
    // A ticket asked for by its number is listed even though its folder is gone, and its marker
    // stays 12345. In a list of all tickets the same loss would clear the marker.
    auto list = tickets::SelectTicketListEntries(2, QStringLiteral("2"), false, false);
    EXPECT_EQ(list.order, (std::vector<int32_t>{2}));
    EXPECT_EQ(test::storedTicketRecord(2).Marker, 12345);
}

TEST_F(TicketList, SyndicateCommandsListOnlySyndicates) {
    writeTickets({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    auto r = test::storedTicketRecord(2);
    // Only ticket 2 gets the syndicate marker, so the ordinary tickets 1 and 3 have to be left out
    // once a syndicate command is running.
    r.SyndicateMarker = 12345;
    test::putTicketRecord(2, r);
    core::state().SyndicateCommand = true;
    auto list = tickets::SelectTicketListEntries(0, QStringLiteral("Alle"), true, false);
    EXPECT_EQ(list.order, (std::vector<int32_t>{2}));
}

// Works out how many lines an entry needs. The cases go from the fixed answers to the member and
// syndicate lists, whose expected counts are written as sums that come to 12, 17 and 20.
TEST_F(TicketList, EntryLineCountRules) {
    struct Case {
        const char* what;
        tickets::EntryLineInputs in;
        int want;
    };
    tickets::EntryLineInputs base;
    // A new page for each ticket claims the whole page, so that case has to return this 40.
    base.pageLastLine = 40;
    // Each case changes its own copy of the base, so no setting carries over into the next one.
    auto with = [&](auto f) {
        tickets::EntryLineInputs in = base;
        f(in);
        return in;
    };
    const Case cases[] = {
        {"new page per ticket", with([](auto& i) { i.newPagePerTicket = true; }), 40},
        {"one line", with([](auto& i) { i.oneLine = true; }), 1},
        {"one line printer", with([](auto& i) { i.oneLine = i.printer = true; }), 2},
        {"contents", with([](auto& i) { i.contentsMode = true; }), 4},
        {"contents spirale", with([](auto& i) { i.contentsMode = i.spiraleCurrent = true; }), 3},
        {"tickets German", with([](auto&) {}), 9},
        {"tickets list mode", with([](auto& i) { i.listMode = true; }), 10},
        {"tickets abroad", with([](auto& i) { i.germanState = false; }), 10},
        {"open payments", with([](auto& i) { i.syndicateCommand = i.openPayments = i.memberLevel = true; }),
         2},
        {"members F2 T2", with([](auto& i) {
             i.syndicateCommand = i.memberLevel = true;
             i.syndicateForms = 2;
             i.syndicateTypes = 2;
         }),
         2 + 5 + 1 + 3 + 1},
        {"members F2 T4 wide", with([](auto& i) {
             i.syndicateCommand = i.memberLevel = i.wide = true;
             i.syndicateForms = 2;
             i.syndicateTypes = 4;
         }),
         2 + 5 + 1 + 4 + 4 + 1},
        {"syndicates F3 T3 normal", with([](auto& i) {
             i.syndicateCommand = true;
             i.syndicateForms = 3;
             i.syndicateTypes = 3;
         }),
         3 + 5 + 2 + 3 + 4 + 2 + 1},
    };
    for (const Case& k : cases) EXPECT_EQ(tickets::EntryLineCount(k.in), k.want) << k.what;
}

// Feeds 60 rounds of random records and search texts through selection and sorting. The contents
// cannot be predicted, so the test asks only that nothing breaks and that no list is longer than
// the number of tickets.
TEST_F(TicketList, RandomRecordsAndTextsNeverBreakTheSelection) {
    // The fixed seed gives the same sequence of random numbers on every run, so a failure can be
    // repeated.
    QRandomGenerator rng(2112);
    core::state().CommandId = 6004;
    for (int round = 0; round < 60; ++round) {
        const int count = static_cast<int>(rng.bounded(1, 8));
        // Records are 500 bytes, and ticket i starts at 500 * i. One record more than the count is
        // needed because the first 500 bytes belong to no ticket.
        QByteArray bytes(500 * (count + 1), '\0');
        for (char& ch : bytes) ch = static_cast<char>(rng.bounded(256));
        for (int i = 1; i <= count; ++i)
            if (rng.bounded(2) == 0) {
                // The bytes 39 and 30, low byte first, make 0x3039 = 12345, the valid marker.
                // About half the records get it, since purely random bytes would hardly ever pass
                // as a ticket.
                bytes[500 * i] = 0x39;
                bytes[500 * i + 1] = 0x30;
            }
        // The name file is closed before it is replaced, so the selection has to open it again and
        // cannot work on the records of the round before.
        tickets::CloseTicketNameFile();
        QFile f(test::dataPath(QStringLiteral("LOSNAMEN.DAT")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        core::state().HighestTicketNumber = count;
        QString typed;
        // The upper bound is exclusive, so a text has 0 to 5 characters. Its length is drawn once,
        // before the loop begins.
        for (int k = 0, n = static_cast<int>(rng.bounded(0, 6)); k < n; ++k)
            typed += QChar(static_cast<char16_t>(rng.bounded(32, 256)));
        auto list = tickets::SelectTicketListEntries(static_cast<int32_t>(rng.bounded(0, count + 1)), typed,
                                                     rng.bounded(2) == 0, false);
        tickets::SortTicketList(list);
        EXPECT_LE(list.order.size(), static_cast<size_t>(count));
    }
    // The last selection can leave the file open, and it is closed here before the test platform
    // goes away.
    tickets::CloseTicketNameFile();
}
