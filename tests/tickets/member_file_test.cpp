/*
 * Checks the member file of a syndicate, LOSNAMEN.DAT in the ticket's folder, whose 600-byte
 * records are one header followed by the members. The tests write records to disk or let the code
 * create them, open the file, run one operation and then compare the stored bytes with the global
 * state. Nearly all input and output passes through the shared state objects of core, tickets,
 * draws, generation and syndicate, so values set before a call act as its parameters. Records have
 * to be written before the file is opened, because opening fills the header and the share prices
 * from them.
 */
#include "tickets/member_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <cstring>

#include "core/slots.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "runtime/code_page.h"
#include "runtime/currency.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/money.h"
#include "support/test_platform.h"
#include "syndicate/state.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"
#include "tickets/ticket_records.h"

using namespace numaris;
using core::state;
using tickets::matrixIndex;
using tickets::MemberRecord;
using tickets::SyndicateHeader;

namespace {

const QString kMemberFile = QStringLiteral("00001/LOSNAMEN.DAT");

// Reads the header from disk and not from the buffer in tickets::state(), so a check on it proves
// that the change was really written.
SyndicateHeader storedHeader() {
    return rt::recordFromBytes<SyndicateHeader>(test::fileRecord(kMemberFile, 600, 1));
}

// Builds a member whose Marker tells whether it exists: 12345 for a valid one, 0 for a deleted one
// that keeps its name and shares. All bytes are cleared first, so two records built from the same
// values are equal byte for byte, which the failed-copy test relies on.
MemberRecord member(const QString& name, int32_t shares, bool valid = true) {
    MemberRecord m;
    std::memset(&m, 0, sizeof m);
    m.Marker = valid ? 12345 : 0;
    rt::putFixed(m.Name, name);
    rt::putFixed(m.Land, QStringLiteral("D-"));
    m.SharesMarker = 12345;
    m.Shares = shares;
    m.ConvertedMarker = 12345;
    return m;
}

class MemberFile : public ::testing::Test {
  protected:
    void SetUp() override {
        test::enterTicketGame();
        QDir().mkpath(test::dataPath(QStringLiteral("00001")));
        // A new header takes its charge period from this value, which is why the creation test
        // expects 10 weeks.
        state().MaxRunWeeksNormal = 10;
    }
    // The header goes to record 1 and member n to record n + 1, so the first member sits at byte
    // 600.
    void writeMembers(const SyndicateHeader& h, std::initializer_list<MemberRecord> members) {
        test::putRecord(kMemberFile, 600, 1, rt::recordToBytes(h));
        int64_t r = 2;
        for (const MemberRecord& m : members) test::putRecord(kMemberFile, 600, r++, rt::recordToBytes(m));
    }
    // Both markers are set, so the total counts as defined; every other field is 0, including the
    // marker of the share prices.
    static SyndicateHeader header(int32_t totalShares) {
        SyndicateHeader h;
        std::memset(&h, 0, sizeof h);
        h.Marker = 12345;
        h.SharesMarker = 12345;
        h.TotalShares = totalShares;
        return h;
    }
    // Brings the state to where the member functions expect it: member mode on, ticket level off,
    // file open. The check with item 0 comes last and leaves the number of member records in
    // HighestTicketNumber.
    void enterMembers() {
        tickets::state().MemberMode = true;
        state().TicketLevel = false;
        tickets::OpenMemberFile();
        tickets::CheckSyndicateMembers(0);
    }
    // GoogleTest builds a new fixture object for each test, and this member exists before SetUp
    // runs, so the platform is there when the first paths are asked for.
    test::TestPlatform tp;
};

}  // namespace

TEST_F(MemberFile, OpeningCreatesTheHeaderOfANewSyndicate) {
    tickets::OpenMemberFile();
    EXPECT_TRUE(tickets::state().MemberFileOpen);
    // 600 bytes are the header alone; no empty member record is added.
    EXPECT_EQ(test::fileSize(kMemberFile), 600);
    const SyndicateHeader h = storedHeader();
    EXPECT_EQ(h.Marker, 12345);
    EXPECT_EQ(h.SharesMarker, 12345);
    EXPECT_EQ(h.PayoutFromHits, 3);
    EXPECT_EQ(h.ChargeLeadWeeks, 2);
    EXPECT_EQ(h.ChargePeriodWeeks, 10);
    // The prices of a new syndicate are not yet defined: marker 0, cents 0, and so 0 in the
    // currency table.
    EXPECT_EQ(h.SharePriceMarker, 0);
    EXPECT_EQ(h.SharePriceCents[0], 0);
    EXPECT_EQ(h.TotalShares, 0);
    EXPECT_EQ(tickets::state().SharePrices[1], rt::Currency{});
    tickets::CloseMemberFile();
    EXPECT_FALSE(tickets::state().MemberFileOpen);
    EXPECT_EQ(core::state().LastFileLength, 600);
}

TEST_F(MemberFile, SharePricesComeFromCents) {
    SyndicateHeader h = header(100);
    h.SharePriceMarker = 12345;
    // Cents are stored from index 0, while SharePrices counts game types from 1: 250 at [0]
    // becomes 2.5 at [1], and 1 at [3] becomes 0.01 at [4].
    h.SharePriceCents[0] = 250;
    h.SharePriceCents[3] = 1;
    h.FreeShares = 40;
    writeMembers(h, {});
    tickets::OpenMemberFile();
    // A reference to the shared state, so the check after the second opening sees the newly read
    // prices.
    const auto& t = tickets::state();
    EXPECT_EQ(t.SharePrices[1], test::money("2.5"));
    EXPECT_EQ(t.SharePrices[4], test::money("0.01"));
    EXPECT_EQ(t.TotalShares, 100);
    EXPECT_EQ(t.AvailableShares, 40);

    h.SharePriceMarker = 0;
    // The file is closed before the header is rewritten; the prices are read anew by the next
    // opening.
    tickets::CloseMemberFile();
    writeMembers(h, {});
    tickets::OpenMemberFile();
    EXPECT_EQ(t.SharePrices[1], rt::Currency{}) << "prices without their marker count as 0";
}

TEST_F(MemberFile, NoMembersIsToldFromMenuItemTwelveOn) {
    tickets::OpenMemberFile();
    // A value other than 0, so the 0 expected below must come from the check itself.
    state().HighestTicketNumber = 9;
    // Item 11 is the last one that sets the count without a word; the same empty file brings the
    // message at 12.
    tickets::CheckSyndicateMembers(11);
    EXPECT_EQ(state().HighestTicketNumber, 0);
    EXPECT_TRUE(tp.interaction().asked().empty());
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Noch kein Mitspieler für Tipp-Gemeinschaft 1 vorhanden!"),
                                   1);
    tickets::CheckSyndicateMembers(12);
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(state().ContinueFlag, -1);
    EXPECT_EQ(state().BreakFlag, 0);
}

TEST_F(MemberFile, CompactingDropsDeletedMembers) {
    // Four records, 2400 bytes. Bert is deleted but still takes up record 3.
    writeMembers(header(100), {member("Anna", 10), member("Bert", 20, false), member("Cleo", 30)});
    enterMembers();
    // The count taken from the file includes the deleted member; only compacting tells them apart.
    ASSERT_EQ(state().HighestTicketNumber, 3);
    tickets::CompactMemberFile();
    EXPECT_EQ(test::fileSize(kMemberFile), 3 * 600);
    const SyndicateHeader h = storedHeader();
    EXPECT_EQ(h.MemberCount, 2);
    // 100 total less 10 for Anna and 30 for Cleo; the 20 of the deleted Bert are free again.
    EXPECT_EQ(h.FreeShares, 60);
    EXPECT_EQ(
        rt::getFixed(rt::recordFromBytes<MemberRecord>(test::fileRecord(kMemberFile, 600, 2)).Name).trimmed(),
        QStringLiteral("Anna"));
    // Cleo moves up from record 4 to record 3, so member numbers change with compacting and must
    // not be kept across it.
    EXPECT_EQ(
        rt::getFixed(rt::recordFromBytes<MemberRecord>(test::fileRecord(kMemberFile, 600, 3)).Name).trimmed(),
        QStringLiteral("Cleo"));
    EXPECT_TRUE(tickets::state().MemberFileOpen);
    // The rebuild goes through a second file in the same folder, which has to be gone afterwards.
    EXPECT_EQ(QDir(test::dataPath(QStringLiteral("00001"))).entryList(QDir::Files).size(), 1)
        << "no copy left";
}

TEST_F(MemberFile, AFailedCopyKeepsTheOldMemberFileWhole) {
    writeMembers(header(100), {member("Anna", 10), member("Bert", 20, false), member("Cleo", 30)});
    enterMembers();
    // Makes the rebuild fail at record 3, after the header and the first member have been dealt
    // with.
    tickets::rebuildHooks().CopyStepFails = [](int64_t record) { return record == 3; };
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("LOSNAMEN.DAT"), 0);
    // Taken after the file was entered and before compacting, so it shows the state that the
    // failure has to preserve.
    const QByteArray before = test::readFile(kMemberFile);
    tickets::CompactMemberFile();
    EXPECT_TRUE(tp.interaction().allConsumed());
    // The comparison begins at byte 600, because the header is allowed to differ: its member count
    // is already 2 although three member records remain.
    EXPECT_EQ(test::readFile(kMemberFile).mid(600), before.mid(600)) << "every member as it was";
    EXPECT_EQ(test::fileRecord(kMemberFile, 600, 3), rt::recordToBytes(member("Bert", 20, false)));
    EXPECT_EQ(storedHeader().MemberCount, 2) << "the header of step 2 was written before the rebuild";
    EXPECT_TRUE(tickets::state().MemberFileOpen);
}

TEST_F(MemberFile, BookingFollowsTheParticipationPeriod) {
    auto& d = draws::serviceState();
    // The week's wins come in currency units; the file keeps cents, so 100 is stored as 10000 and
    // 7.5 as 750.
    d.WeekLottoWins = test::money("100");
    d.WeekSpiel77Wins = test::money("7.5");
    d.WeekSuper6Wins = test::money("12.5");
    d.WeekSpiel77WinCount = 1;
    // The counts are indexed by hits. With MinWinningHits 3, entry 3 goes to class 1 and entry 4
    // to class 2.
    d.WinClassCounts[3] = 4;
    d.WinClassCounts[4] = 5;
    core::state().PayoutsPresent = true;
    // Type 1 and form 1 select the first slot of the win tables, hence the index 0 in the checks
    // below.
    state().GameType = 1;
    state().GameForm = 1;
    state().MinWinningHits = 3;
    state().WinClassCount = 8;
    // A member who takes part in type 1, form 1 from week 40 to week 52 of year 126, both ends
    // included: week 52 is the draw week and is still booked.
    auto taking = [](const char* name, int32_t shares) {
        MemberRecord m = member(QString::fromLatin1(name), shares);
        m.Takes[matrixIndex(1, 1)] = 1;
        m.PeriodMarker = 12345;
        m.BeginWeek = 40;
        m.BeginYear = 126;
        m.EndWeek = 52;
        m.EndYear = 126;
        return m;
    };
    MemberRecord ended = taking("Ende", 1);
    ended.EndWeek = 51;  // the week before the current draw week
    MemberRecord unlimited = taking("Immer", 1);
    // The end lies long in the past, so only the unlimited marker can bring this member a win.
    unlimited.EndWeek = 1;
    unlimited.EndYear = 100;
    unlimited.UnlimitedMarker = 12345;
    MemberRecord notTaking = member("Nicht", 1);
    // Two shares in total and one for each member, so whoever takes part gets half, although there
    // are four members.
    writeMembers(header(2), {taking("Drin", 1), ended, unlimited, notTaking});
    tickets::OpenMemberFile();
    // OpenSyndicateMembers uses this field for the members while it works; 7 is neither their
    // number nor 0, so the check shows that the old value is put back.
    state().HighestTicketNumber = 7;
    tickets::OpenSyndicateMembers();
    EXPECT_EQ(state().HighestTicketNumber, 7) << "the ticket count comes back";
    EXPECT_FALSE(tickets::state().MemberMode);
    EXPECT_TRUE(state().TicketLevel);

    const SyndicateHeader h = storedHeader();
    EXPECT_EQ(h.LastWinWeek[0], 52);
    EXPECT_EQ(h.LastWinYear[0], 126);
    // In cents, as the accounting pays and shows them.
    EXPECT_EQ(h.WinsA[0], 10000);
    EXPECT_EQ(h.WinsB[0], 750);
    EXPECT_EQ(h.WinsC[0], 1250);
    EXPECT_EQ(h.FlagsA[0], 1);
    EXPECT_EQ(h.ClassCounts[tickets::classIndex(1, 1, 1)], 4) << "entry 3 is class 1";
    EXPECT_EQ(h.ClassCounts[tickets::classIndex(2, 1, 1)], 5);

    // Member m is record m + 1, behind the header.
    auto stored = [](int m) {
        return rt::recordFromBytes<MemberRecord>(test::fileRecord(kMemberFile, 600, m + 1));
    };
    // Half of 10000, 750 and 1250 cents.
    EXPECT_EQ(stored(1).WinsA[0], 5000);
    EXPECT_EQ(stored(1).WinsB[0], 375);
    EXPECT_EQ(stored(1).WinsC[0], 625);
    EXPECT_EQ(stored(1).LastWinWeek[0], 52);
    EXPECT_EQ(stored(2).WinsA[0], 0) << "the period ended the week before";
    EXPECT_EQ(stored(3).WinsA[0], 5000) << "unlimited";
    EXPECT_EQ(stored(4).WinsA[0], 0) << "does not take part";
}

// With a total of 0 a member's part can't be worked out. The syndicate's own win is still booked
// in the header, and the members stay at 0.
TEST_F(MemberFile, WithoutTotalSharesNoMemberGetsAnything) {
    draws::serviceState().WeekLottoWins = test::money("100");
    core::state().PayoutsPresent = true;
    state().GameType = 1;
    state().GameForm = 1;
    MemberRecord m = member("Anna", 1);
    m.Takes[0] = 1;
    m.UnlimitedMarker = 12345;
    // Two members who would both take part, so a message given per member would show up twice.
    writeMembers(header(0), {m, m});
    tickets::OpenMemberFile();
    tp.interaction().expectMessage(
        QStringLiteral("HINWEIS"),
        QStringLiteral("Sie müssen zuerst die Gesamtanteile der Tipp-Gemeinschaft definieren!"), 0);
    tickets::OpenSyndicateMembers();
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(tp.interaction().asked().size(), 1u) << "shown once";
    EXPECT_EQ(storedHeader().WinsA[0], 10000) << "the header is booked";
    EXPECT_EQ(rt::recordFromBytes<MemberRecord>(test::fileRecord(kMemberFile, 600, 2)).WinsA[0], 0);
    EXPECT_FALSE(tickets::state().MemberMode);
}

TEST_F(MemberFile, MemberSharesAreFixedPoint) {
    auto& d = draws::serviceState();
    state().GameType = 2;
    state().GameForm = 3;
    d.WeekLottoWins = test::money("100");
    d.WeekSpiel77Wins = test::money("125");
    d.WeekSuper6Wins = test::money("0.5");
    // 100 / 3 becomes 33.3333 and then 3333 cents; 125 / 3 becomes 41.6667 and then 4167; 0.5 / 3
    // becomes 0.1667 and then 17. The rounding applies to the product: a share cut to 0.3333
    // beforehand would give 41.6625 and 4166 cents.
    tickets::BookMemberWeekWins(1.0f / 3.0f);
    // A reference to the shared record, so the second booking below is seen through it as well.
    const MemberRecord& m = tickets::state().CurrentMemberRecord;
    const int i = matrixIndex(2, 3);
    // Four decimals, then cents half to even.
    EXPECT_EQ(m.WinsA[i], 3333);
    EXPECT_EQ(m.WinsB[i], 4167);
    EXPECT_EQ(m.WinsC[i], 17);
    d.WeekSpiel77Wins = test::money("0.125");
    tickets::BookMemberWeekWins(1.0f);
    EXPECT_EQ(m.WinsB[i], 12) << "12.5 cents to the even cent";
}

TEST_F(MemberFile, GameCountsOfTheAccounting) {
    struct Case {
        bool german, kombi;
        int16_t formCount, typeCount;
        int16_t forms, types;
    };
    // In the German cases both counts end at 3, whether or not a fourth type is offered; otherwise
    // the counts pass through unchanged.
    const Case cases[] = {{true, true, 4, 4, 3, 3},
                          {true, false, 4, 3, 3, 3},
                          {false, false, 1, 3, 1, 3},
                          {false, false, 4, 2, 4, 2}};
    for (const Case& c : cases) {
        state().GermanStateActive = c.german;
        state().KombiPlusOffered = c.kombi;
        state().GameFormCount = c.formCount;
        state().GameTypeCount = c.typeCount;
        int16_t forms = 0;
        int16_t types = 0;
        tickets::GetSyndicateGameCounts(forms, types);
        EXPECT_EQ(forms, c.forms);
        EXPECT_EQ(types, c.types);
    }
}

TEST_F(MemberFile, SharePricesGamesPeriodAndTitle) {
    auto& t = tickets::state();
    state().GermanStateActive = true;
    state().KombiPlusOffered = true;
    state().GameFormCount = 4;
    state().GameTypeCount = 4;
    // The page's rows from 1, in currency units; half a cent rounds to the even cent.
    state().PriceInputTable = {rt::Currency{}, test::money("2.5"), test::money("3.005"), test::money("4"),
                               test::money("5")};
    // Rows 1 to 3 go to cents 0 to 2. 3.005 is 300.5 cents and becomes 300, the even neighbour;
    // row 4 is dropped, since the accounting knows three game types here.
    tickets::StoreSharePrices();
    EXPECT_EQ(t.CurrentSyndicateHeader.SharePriceMarker, 12345);
    EXPECT_EQ(t.CurrentSyndicateHeader.SharePriceCents[0], 250);
    EXPECT_EQ(t.CurrentSyndicateHeader.SharePriceCents[1], 300);
    EXPECT_EQ(t.CurrentSyndicateHeader.SharePriceCents[2], 400);
    EXPECT_EQ(t.CurrentSyndicateHeader.SharePriceCents[3], 0) << "three game types";
    EXPECT_EQ(t.SharePrices[3], test::money("4"));
    // Emptied first, so the values found afterwards can only come from the stored prices.
    state().PriceInputTable.fill(rt::Currency{});
    tickets::CopySharePrices();
    EXPECT_EQ(state().PriceInputTable[1], test::money("2.5"));
    EXPECT_EQ(state().PriceInputTable[3], test::money("4"));
    EXPECT_EQ(state().PriceInputTable[4], rt::Currency{}) << "three game types";

    auto& g = generation::serviceState();
    // The week dialog marks a choice with -1.
    g.MemberGameForms = {0, -1, 0, -1, -1};
    // The first index is the game type and the second the game form, both from 1, as in
    // matrixIndex.
    g.MemberGameTypes[2][3] = -1;
    g.MemberGameTypes[4][4] = -1;  // outside the accounting
    tickets::StoreMemberGames();
    const MemberRecord& m = t.CurrentMemberRecord;
    // The form at index 1 goes to Lotteries[0] and the -1 of the dialog is stored as 1. Index 4
    // would be Lotteries[3], but that lies outside the three forms and stays 0.
    EXPECT_EQ(m.Lotteries[0], 1);
    EXPECT_EQ(m.Lotteries[2], 1);
    EXPECT_EQ(m.Lotteries[3], 0);
    EXPECT_EQ(m.Takes[matrixIndex(2, 3)], 1);
    EXPECT_EQ(m.Takes[matrixIndex(4, 4)], 0);

    t.CurrentMemberRecord.ChargeMarker = 12345;
    t.CurrentMemberRecord.ChargeCents = 990;
    t.CurrentMemberRecord.ChargeFromWeek = 5;
    t.CurrentMemberRecord.ChargeFromYear = 126;
    t.CurrentMemberRecord.ChargeToWeek = 8;
    t.CurrentMemberRecord.ChargeToYear = 126;
    // Without the cancel command just the charge is cleared. The period stays and is shown as week
    // and two-digit year: week 5 of year 126 gives 5/26.
    tickets::ResetMemberPeriod();
    EXPECT_EQ(t.CurrentMemberRecord.ChargeMarker, 0);
    EXPECT_EQ(t.CurrentMemberRecord.ChargeCents, 0);
    EXPECT_EQ(core::state().PeriodFromText, QStringLiteral("5/26"));
    EXPECT_EQ(core::state().PeriodToText, QStringLiteral("8/26"));
    syndicate::serviceState().CancelChargeCommand = true;
    // With the cancel command set, the weeks and years of the period are cleared too.
    tickets::ResetMemberPeriod();
    EXPECT_EQ(t.CurrentMemberRecord.ChargeFromWeek, 0);
    EXPECT_EQ(t.CurrentMemberRecord.ChargeToYear, 0);

    rt::putFixed(t.CurrentMemberRecord.Name, QStringLiteral("Anna Bauer"));
    QString title;
    tickets::GetMemberTitle(title);
    EXPECT_EQ(title, QStringLiteral("(Anna Bauer)"));

    t.CurrentSyndicateHeader.WinsA[matrixIndex(3, 2)] = 5;
    t.CurrentSyndicateHeader.ClassCounts[tickets::classIndex(7, 4, 2)] = 6;
    t.CurrentSyndicateHeader.WinsA[matrixIndex(1, 1)] = 7;
    // Clears one game form across the game types and win classes: type 3 and type 4 of form 2 go
    // to 0, while form 1 keeps its 7.
    tickets::InitSharePriceSlot(2);
    EXPECT_EQ(t.CurrentSyndicateHeader.WinsA[matrixIndex(3, 2)], 0);
    EXPECT_EQ(t.CurrentSyndicateHeader.ClassCounts[tickets::classIndex(7, 4, 2)], 0);
    EXPECT_EQ(t.CurrentSyndicateHeader.WinsA[matrixIndex(1, 1)], 7) << "another game form";
}

TEST_F(MemberFile, ConvertingATicketMakesItsMemberFile) {
    // An ordinary ticket without the syndicate marker, which is what makes the question appear.
    test::putTicketRecord(3, test::ticketRecord(QStringLiteral("Gruppe")));
    QDir().mkpath(test::dataPath(QStringLiteral("00003")));
    tickets::LoadTicket(3, 0);
    tickets::state().SelectedNumberText = QStringLiteral("3");
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Gewählter Schein ist keine Tipp-Gemeinschaft!"), 0);
    tickets::ConvertToSyndicate();
    EXPECT_TRUE(tp.interaction().allConsumed());
    // Answer 0 converts: the marker is stored in the ticket record, and a member file with nothing
    // but its header appears in the ticket's own folder.
    EXPECT_EQ(test::storedTicketRecord(3).SyndicateMarker, 12345);
    EXPECT_EQ(test::fileSize(QStringLiteral("00003/LOSNAMEN.DAT")), 600);
    // The member file was made in folder 00003, yet the current folder is still that of ticket 1
    // afterwards.
    EXPECT_EQ(state().TicketFolder, QStringLiteral("00001\\"));

    test::putTicketRecord(4, test::ticketRecord(QStringLiteral("Nein")));
    tickets::LoadTicket(4, 0);
    tickets::state().SelectedNumberText = QStringLiteral("4");
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("umwandeln?"), 2);
    // Here the answer is 2, so the stored ticket keeps marker 0, and the flags tell the caller to
    // carry on as before.
    tickets::ConvertToSyndicate();
    EXPECT_EQ(test::storedTicketRecord(4).SyndicateMarker, 0);
    EXPECT_EQ(state().ContinueFlag, -1);
    EXPECT_EQ(state().BreakFlag, 0);
}
