/*
 * Checks how the personal data dialog of a ticket, a syndicate or one of its members is taken over
 * and written to file. Typed rows go through DataFieldTexts into the current record, with
 * StoreTicketData cutting texts and checking shares, and AcceptPersonalData wrapping this with the
 * questions, the saving and the focus for a refused entry. The modes in the core and ticket state
 * decide which record is meant. In the member file a header with the share totals comes first and
 * the members follow, so tests compare both the state in memory and the stored bytes.
 */
#include "tickets/ticket_data.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstring>

#include "core/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "tickets/member_file.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"
#include "tickets/ticket_records.h"

using namespace numaris;
using tickets::SyndicateHeader;

namespace {

const QString kMemberFile = QStringLiteral("00001/LOSNAMEN.DAT");

// Builds a syndicate header with both markers valid and two members. The shares already held are
// the difference of the arguments: 20 in total with 5 free means that 15 are given out.
SyndicateHeader header(int32_t total, int32_t free) {
    SyndicateHeader h;
    std::memset(&h, 0, sizeof h);
    h.Marker = 12345;
    h.SharesMarker = 12345;
    h.TotalShares = total;
    h.FreeShares = free;
    h.MemberCount = 2;
    return h;
}

// Reads the header back from disk, record 1 of 600 bytes, so a test sees what was really written
// and not the copy in memory.
SyndicateHeader storedHeader() {
    return rt::recordFromBytes<SyndicateHeader>(test::fileRecord(kMemberFile, 600, 1));
}

class TicketData : public ::testing::Test {
  protected:
    void SetUp() override {
        test::enterTicketGame();
        QDir().mkpath(test::dataPath(QStringLiteral("00001")));
    }
    // Fills the dialog rows with texts that are mostly longer than their record fields, so that
    // the cut can be seen for tickets and for members.
    static void rows(const QString& shares) {
        auto& f = tickets::state().DataFieldTexts;
        const QStringList texts{QStringLiteral("Meier Lotto-Tippgemeinschaft Köln"),
                                QStringLiteral("Ring 5"),
                                QStringLiteral("CH-X"),
                                QStringLiteral("50667"),
                                QStringLiteral("Köln-Lindenthal-Süd"),
                                QStringLiteral("0221"),
                                QStringLiteral("Bank"),
                                QStringLiteral("37050198"),
                                QStringLiteral("1234567890123456789")};
        // DataFieldTexts counts from 1, hence the shift by one: the name is in field 1, the
        // account in field 9 and the shares in field 10.
        for (int i = 0; i < texts.size(); ++i) f[static_cast<size_t>(i + 1)] = texts[i];
        f[10] = shares;
    }
    // Member editing of syndicate 1 whose header holds free shares; the member holds `old`.
    void enterMember(int32_t free, int32_t old) {
        // The header has to be on disk before OpenMemberFile is called, so that the opened file
        // already holds these free shares. The member's own shares are set afterwards in the
        // current record.
        test::putRecord(kMemberFile, 600, 1, rt::recordToBytes(header(20, free)));
        auto& t = tickets::state();
        t.MemberMode = true;
        core::state().TicketLevel = false;
        core::state().SyndicateCommand = true;
        tickets::OpenMemberFile();
        t.CurrentMemberRecord.SharesMarker = 12345;
        t.CurrentMemberRecord.Shares = old;
    }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(TicketData, TicketRowsAreCutToTheTicketRecordWidths) {
    rows(QStringLiteral("1"));
    tickets::StoreTicketData();
    const auto& r = tickets::state().CurrentTicketRecord;
    EXPECT_EQ(r.Marker, 12345);
    EXPECT_EQ(r.BankMarker, 12345);
    // The name keeps 22 characters, the country 3, the town 17 and the account 17. The umlaut in
    // the town counts as one character, since the record holds one byte for it.
    EXPECT_EQ(rt::getFixed(r.Name), QStringLiteral("Meier Lotto-Tippgemein"));
    EXPECT_EQ(rt::getFixed(r.Land), QStringLiteral("CH-"));
    EXPECT_EQ(rt::getFixed(r.Town), QStringLiteral("Köln-Lindenthal-S"));
    EXPECT_EQ(rt::getFixed(r.Account), QStringLiteral("12345678901234567"));
    EXPECT_TRUE(tp.interaction().asked().empty());
}

TEST_F(TicketData, MemberRowsUseTheMemberWidths) {
    enterMember(10, 0);
    rows(QStringLiteral("2"));
    tickets::StoreTicketData();
    const auto& m = tickets::state().CurrentMemberRecord;
    // A member record is wider than a ticket record in these two fields: 4 characters for the
    // country and 18 for the town.
    EXPECT_EQ(rt::getFixed(m.Land), QStringLiteral("CH-X"));
    EXPECT_EQ(rt::getFixed(m.Town), QStringLiteral("Köln-Lindenthal-Sü"));
    EXPECT_EQ(m.Shares, 2);
    // The member held none before, so 10 free shares less the 2 typed leave 8.
    EXPECT_EQ(tickets::state().AvailableShares, 8);
}

TEST_F(TicketData, MemberGetsAtMostTheFreeSharesPlusItsOwn) {
    struct Case {
        int32_t free, old;
        const char* typed;
        bool refused;
        int32_t shares, available;
    };
    // The limit is the free shares plus the member's own, here 5 + 3 = 8. Typing 8 leaves none
    // free; 9 is refused and the old 3 stay. Zero and text count as 1 share, which leaves 7. The
    // last number does not fit into 32 bits and must be refused like any other that is too high,
    // not wrap round to a small one.
    const Case cases[] = {
        {5, 3, "8", false, 8, 0},   {5, 3, "9", true, 3, 5},           {5, 3, "0", false, 1, 7},
        {5, 3, "abc", false, 1, 7}, {5, 3, "99999999999", true, 3, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        // The file may still be open from the case before, and enterMember writes a new header and
        // opens it again.
        tickets::CloseMemberFile();
        enterMember(k.free, k.old);
        // Preset to -1, because a refusal shows itself by setting the flag to 0 and an accepted
        // entry leaves it alone.
        core::state().ContinueFlag = -1;
        if (k.refused) {
            tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                           QStringLiteral("Es sind nur noch 5 Anteile vorhanden!"), 0);
        }
        rows(QString::fromLatin1(k.typed));
        tickets::StoreTicketData();
        const auto& t = tickets::state();
        EXPECT_EQ(t.CurrentMemberRecord.Shares, k.shares);
        EXPECT_EQ(t.MemberShares, k.shares);
        EXPECT_EQ(t.AvailableShares, k.available);
        EXPECT_EQ(core::state().ContinueFlag, k.refused ? 0 : -1);
        if (k.refused) {
            // The notice names the 5 free shares, but the limit and the third message line name 8,
            // because the member may keep the 3 already held.
            EXPECT_EQ(t.ShareLimit, 8);
            EXPECT_EQ(core::state().MessageLines[2],
                      QStringLiteral("Der Mitspieler kann max. 8 Anteile erhalten!"));
        }
        EXPECT_TRUE(tp.interaction().allConsumed());
    }
}

TEST_F(TicketData, SyndicateMayNotHaveFewerSharesThanItsMembersHold) {
    // 20 shares with 5 free means that members hold 15, so the 14 typed below are one too few.
    test::putRecord(kMemberFile, 600, 1, rt::recordToBytes(header(20, 5)));
    core::state().SyndicateCommand = true;
    core::state().TicketLevel = true;
    auto& t = tickets::state();
    t.ChargeOptionTexts = {QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("4")};
    t.OffsetWinsTicked = true;
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Es sind schon 15 Anteile vergeben!"), 0);
    rows(QStringLiteral("14"));
    tickets::StoreTicketData();
    EXPECT_EQ(core::state().MessageLines[2],
              QStringLiteral("Die Tipp-Gemeinschaft muß mindestens 15 Anteile haben!"));
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_EQ(t.ShareLimit, 15);
    EXPECT_FALSE(t.MemberFileOpen);
    // A refused total must leave the header on disk as it was, and the file is closed although
    // nothing was stored.
    EXPECT_EQ(storedHeader().TotalShares, 20);

    // The next store opens the file again and writes the header.
    core::state().ContinueFlag = -1;
    rows(QStringLiteral("30"));
    tickets::StoreTicketData();
    const SyndicateHeader h = storedHeader();
    EXPECT_EQ(h.TotalShares, 30);
    // The shares held stay at 15 when the total changes, so the free ones are worked out anew: 30
    // - 15 = 15.
    EXPECT_EQ(h.FreeShares, 15);
    // The three option texts 8, 2 and 4 are stored as numbers in this order, and the ticked option
    // is stored as a valid marker.
    EXPECT_EQ(h.ChargePeriodWeeks, 8);
    EXPECT_EQ(h.ChargeLeadWeeks, 2);
    EXPECT_EQ(h.PayoutFromHits, 4);
    EXPECT_EQ(h.OffsetWinsMarker, 12345);
    EXPECT_EQ(t.TotalShares, 30);
    EXPECT_EQ(t.AvailableShares, 15);
    EXPECT_FALSE(t.MemberFileOpen);
    EXPECT_TRUE(tp.interaction().allConsumed());
}

TEST_F(TicketData, NewMemberCountsIntoTheHeader) {
    test::putRecord(kMemberFile, 600, 1, rt::recordToBytes(header(20, 10)));
    test::putRecord(kMemberFile, 600, 4, QByteArray(600, '\0'));  // members 1..3 in the file
    enterMember(10, 0);
    test::putRecord(kMemberFile, 600, 4, QByteArray(600, '\0'));
    auto& t = tickets::state();
    t.NewTicketCreated = true;
    t.AvailableShares = 6;
    tickets::StoreSyndicateShares();
    tickets::CloseMemberFile();
    // The file has four records and the first is the header, so the highest member number is 3.
    EXPECT_EQ(core::state().HighestTicketNumber, 3);
    // The header started with two members and counts the new one. Its free shares are taken from
    // AvailableShares, not worked out from the total.
    EXPECT_EQ(storedHeader().MemberCount, 3);
    EXPECT_EQ(storedHeader().FreeShares, 6);
}

TEST_F(TicketData, ClosingAMemberProposesTheNextNumber) {
    enterMember(10, 0);
    auto& t = tickets::state();
    // The number text may have a leading blank; the proposal that follows from it has none.
    t.SelectedNumberText = QStringLiteral(" 4");
    core::state().ContinueFlag = -1;
    tickets::ClosePersonalData();
    EXPECT_EQ(t.SelectedNumberText, QStringLiteral("5"));
    EXPECT_FALSE(t.MemberFileOpen);
    // With the flag at 0 closing proposes nothing, so the number stays 5 instead of moving on to
    // 6.
    core::state().ContinueFlag = 0;
    tickets::ClosePersonalData();
    EXPECT_EQ(t.SelectedNumberText, QStringLiteral("5"));
}

TEST_F(TicketData, OtherTicketGivesTheCurrentLimitsBack) {
    auto& c = core::state();
    auto& t = tickets::state();
    // The kept values are in play form order: the tip counts begin with Normal and end with Kombi,
    // while the run weeks have Kombi in fourth place and Spirale in fifth. The different numbers
    // show up a mixed-up index.
    t.KeptTipCounts = {7, 3, 2, 1};
    t.KeptRunWeeks = {4, 5, 6, 7, 8};
    c.TicketMaxTipsNormal = 99;
    c.TicketMaxRunWeeksSpirale = 99;
    t.TipCountsEdited = t.RunWeeksEdited = true;
    t.EditDataDialog = true;
    // With OtherTicket off the kept values are not given back, even though both edited flags are
    // set, so the 99 survives the first close.
    t.OtherTicket = false;
    tickets::ClosePersonalData();
    EXPECT_EQ(c.TicketMaxTipsNormal, 99);
    t.OtherTicket = true;
    tickets::ClosePersonalData();
    EXPECT_EQ(c.TicketMaxTipsNormal, 7);
    EXPECT_EQ(c.TicketMaxTipsKombi, 1);
    EXPECT_EQ(c.TicketMaxRunWeeksKombi, 7);
    EXPECT_EQ(c.TicketMaxRunWeeksSpirale, 8);
    // The edit fields have to follow the restored limits, otherwise the dialog would go on showing
    // the other ticket's values.
    EXPECT_EQ(t.RangeEditSpirale, 8);
    EXPECT_EQ(t.RunsEditNormal, 7);
}

TEST_F(TicketData, PrintFlagsFollowTheTicketsOwnChoice) {
    struct Case {
        bool zusatz;
        int16_t marker, s77, s6;
        bool p1, p2, want1, want2;
    };
    // The ticket's own choice counts only with a valid marker and a game that has a Zusatzzahl,
    // and then both the ticket and the general setting must be on. In the second case the ticket
    // wants the first lottery but the setting is off, so it is not played. In the last two cases
    // the ticket's zeros are ignored and the settings pass through unchanged.
    const Case cases[] = {
        {true, 12345, -1, 0, true, true, true, false},
        {true, 12345, -1, -1, false, true, false, true},
        {true, 0, 0, 0, true, true, true, true},
        {false, 12345, 0, 0, true, false, true, false},
    };
    for (const Case& k : cases) {
        auto& c = core::state();
        auto& r = tickets::state().CurrentTicketRecord;
        c.HasZusatzzahl = k.zusatz;
        r.ExtraGamesMarker = k.marker;
        r.Spiel77On = k.s77;
        r.Super6On = k.s6;
        c.PlayExtraLottery1 = k.p1;
        c.PlayExtraLottery2 = k.p2;
        tickets::ApplyTicketPrintFlags();
        EXPECT_EQ(c.ExtraLottery1Played, k.want1);
        EXPECT_EQ(c.ExtraLottery2Played, k.want2);
    }
}

TEST_F(TicketData, ExtraGamesAreSavedWithTheTicket) {
    auto& t = tickets::state();
    t.CurrentTicketRecord = test::ticketRecord(QStringLiteral("Meier"));
    t.SelectedNumberText = QStringLiteral("3");
    // The arguments use -1 for on and 0 for off. The ticket is found through SelectedNumberText,
    // so the number must be set before the call.
    tickets::StoreTicketExtraGames(-1, 0);
    const auto r = test::storedTicketRecord(3);
    EXPECT_EQ(r.ExtraGamesMarker, 12345);
    EXPECT_EQ(r.Spiel77On, -1);
    EXPECT_EQ(r.Super6On, 0);
}

TEST_F(TicketData, TakeOverClearsTheGameSlotsOfATicket) {
    auto r = test::ticketRecord(QStringLiteral("Schulz"));
    r.FormSlotsA[0].Marker = 12345;
    test::putTicketRecord(6, r);
    tickets::TakeOverTicketRecord(6);
    EXPECT_EQ(rt::getTrimmedText(tickets::state().CurrentTicketRecord.Name, 22), QStringLiteral("Schulz"));
    // The name and address come over, but a slot left valid would give the new ticket games that
    // belong to ticket 6.
    EXPECT_NE(tickets::state().CurrentTicketRecord.FormSlotsA[0].Marker, 12345);
}

namespace {

// Gives the rows as the dialog hands them over, counted from 0. The shares are added as a tenth
// row only when a text is passed, because the default null string means a ticket without that row.
QStringList typedRows(const QString& shares = QString()) {
    QStringList rows{QStringLiteral("Schulz"), QStringLiteral("Weg 2"), QStringLiteral("D-"),
                     QStringLiteral("50667"),  QStringLiteral("Köln"),  QStringLiteral("0221"),
                     QStringLiteral("Bank"),   QStringLiteral(""),      QStringLiteral("99")};
    if (!shares.isNull()) rows << shares;
    return rows;
}

}  // namespace

TEST_F(TicketData, OkWritesTheTicketRecordAndItsRemark) {
    auto& t = tickets::state();
    t.SelectedNumberText = QStringLiteral("3");
    t.DataFieldCount = 9;
    int focus = 0;
    EXPECT_TRUE(tickets::AcceptPersonalData(typedRows(), QStringLiteral("Zahlt bar"), false, focus));
    tickets::TicketNameRecord want;
    // The whole record is compared byte for byte. Bytes that the dialog does not fill must be
    // zero, while the text fields are padded with blanks over their full width, the empty bank
    // code included.
    std::memset(&want, 0, sizeof want);
    const char* fields[] = {"Schulz", "Weg 2", "D-", "50667", "K\xf6ln", "0221", "Bank", "", "99"};
    char* places[] = {want.Name,  want.Street, want.Land,     want.PostCode, want.Town,
                      want.Phone, want.Bank,   want.BankCode, want.Account};
    const int widths[] = {22, 22, 3, 6, 17, 20, 28, 8, 17};
    for (int i = 0; i < 9; ++i) {
        std::memset(places[i], ' ', static_cast<size_t>(widths[i]));
        std::memcpy(places[i], fields[i], std::strlen(fields[i]));
    }
    want.Marker = want.BankMarker = want.ConvertedMarker = want.RemarkMarker = 12345;
    EXPECT_EQ(rt::recordToBytes(test::storedTicketRecord(3)), rt::recordToBytes(want));
    EXPECT_EQ(t.CurrentTicketRecord.RemarkMarker, 12345);
    // Remarks have 512 bytes each and ticket 3 uses the third place, so the file ends after 1536
    // bytes.
    EXPECT_EQ(test::fileSize(QStringLiteral("LOSMEMO.DAT")), 512 * 3);
}

TEST_F(TicketData, OkInAPrintCommandWritesNothing) {
    core::state().PrintCommandMode = true;
    auto& t = tickets::state();
    t.SelectedNumberText = QStringLiteral("3");
    t.DataFieldCount = 5;
    int focus = 0;
    EXPECT_TRUE(tickets::AcceptPersonalData(typedRows(), QStringLiteral("Bemerkung"), false, focus));
    // The typed data reach the record in memory, so the command can work with them, but neither
    // the name file nor the remark file is created.
    EXPECT_EQ(rt::getTrimmedText(t.CurrentTicketRecord.Name, 22), QStringLiteral("Schulz"));
    EXPECT_FALSE(QFile::exists(test::dataPath(QStringLiteral("LOSNAMEN.DAT"))));
    EXPECT_FALSE(QFile::exists(test::dataPath(QStringLiteral("LOSMEMO.DAT"))));
}

TEST_F(TicketData, OkWithTheListRequestedStoresNothing) {
    auto& t = tickets::state();
    shell::state().ListSelectRequested = true;
    t.DataFieldCount = 9;
    int focus = 0;
    EXPECT_TRUE(tickets::AcceptPersonalData(typedRows(), QString(), true, focus));
    // The third argument is taken over as the sort order of the list even though the typed rows
    // are dropped.
    EXPECT_TRUE(t.SortByName);
    EXPECT_TRUE(t.DataFieldTexts[1].isEmpty());
    EXPECT_FALSE(QFile::exists(test::dataPath(QStringLiteral("LOSNAMEN.DAT"))));
}

TEST_F(TicketData, MemberNeedsSharesAndAPeriodBeforeItIsStored) {
    enterMember(10, 0);
    auto& t = tickets::state();
    t.SelectedNumberText = QStringLiteral("2");
    t.DataFieldCount = 10;
    // As every command start: the period dialog proposes the weeks of its bounds.
    core::state().WeekInHistoryRange = true;
    int focus = 0;
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Sie müssen noch die Anteile eingeben!"), 0);
    // StoreTicketData alone would turn 0 into 1 share. Here the entry is turned down before that,
    // and focus 9 points to the shares, the tenth row counted from 0.
    EXPECT_FALSE(tickets::AcceptPersonalData(typedRows(QStringLiteral("0")), QString(), false, focus));
    EXPECT_EQ(focus, 9);

    tp.interaction()
        .expectMessage(QStringLiteral("HINWEIS"),
                       QStringLiteral("Sie müssen noch die Mitspieldaten eingeben!"), 0)
        .expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt&) {
            return platform::Reply{0, {}, true};  // OK to the period proposed
        });
    EXPECT_TRUE(tickets::AcceptPersonalData(typedRows(QStringLiteral("4")), QString(), false, focus));
    EXPECT_TRUE(tp.interaction().allConsumed());
    // Storing member 2 closes the file and proposes 3 as the next number.
    EXPECT_EQ(t.SelectedNumberText, QStringLiteral("3"));
    EXPECT_FALSE(t.MemberFileOpen);
    EXPECT_EQ(storedHeader().FreeShares, 6);
    // Member 2 is in record 3, because the header takes the first record.
    const auto m = rt::recordFromBytes<tickets::MemberRecord>(test::fileRecord(kMemberFile, 600, 3));
    EXPECT_EQ(m.Shares, 4);
    EXPECT_EQ(rt::getTrimmedText(m.Name, 22), QStringLiteral("Schulz"));
}

// A period dialog that gives no period (it has no window yet) ends the notice after one answer; the
// member is not stored and the typed rows stay for the dialog.
TEST_F(TicketData, AMemberWithoutAPeriodIsAskedOnceAndNothingIsStored) {
    enterMember(10, 0);
    auto& t = tickets::state();
    t.SelectedNumberText = QStringLiteral("2");
    t.DataFieldCount = 10;
    // Record 3 may not exist yet; fileRecord then gives zero bytes, so the comparison below also
    // shows that no member was added.
    const QByteArray before = test::fileRecord(kMemberFile, 600, 3);
    tp.interaction()
        .expectMessage(QStringLiteral("HINWEIS"),
                       QStringLiteral("Sie müssen noch die Mitspieldaten eingeben!"), 0)
        .expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt&) { return platform::Reply{}; });
    int focus = 0;
    EXPECT_FALSE(tickets::AcceptPersonalData(typedRows(QStringLiteral("4")), QString(), false, focus));
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(tp.interaction().asked().size(), 2u) << "the notice does not come back";
    EXPECT_EQ(t.DataFieldTexts[1], QStringLiteral("Schulz"));
    EXPECT_EQ(t.DataFieldTexts[10], QStringLiteral("4"));
    EXPECT_EQ(test::fileRecord(kMemberFile, 600, 3), before);
    EXPECT_EQ(storedHeader().FreeShares, 10);
    EXPECT_EQ(core::state().ContinueFlag, -1);
}

TEST_F(TicketData, RefusedMemberSharesKeepTheDialogOpenWithTheLimit) {
    enterMember(2, 1);
    auto& t = tickets::state();
    // A valid period marker keeps the period question away, so that the refused shares are the
    // only notice.
    t.CurrentMemberRecord.PeriodMarker = 12345;
    t.SelectedNumberText = QStringLiteral("1");
    t.DataFieldCount = 10;
    int focus = 0;
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Es sind nur noch 2 Anteile vorhanden!"), 0);
    EXPECT_FALSE(tickets::AcceptPersonalData(typedRows(QStringLiteral("5")), QString(), false, focus));
    EXPECT_EQ(focus, 9);
    // The typed 5 is replaced by the highest number allowed, 2 free plus 1 held, so pressing OK
    // again would be within the limit.
    EXPECT_EQ(t.DataFieldTexts[10], QStringLiteral("3"));
    // The refusal sets the flag to 0 while storing, but it must be back at -1 here because the
    // dialog goes on. The member file stays open for the next try.
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_TRUE(t.MemberFileOpen);
}
