/*
 * Drives the form for a ticket's or member's personal data against scripted dialogs and checks
 * what ends up in the form, the shared state and the stored records. The fixture stores three
 * tickets and loads the second; enterMember() then switches to the syndicate's member file and
 * must run before the form is loaded. Most tests call load() and then the click handlers directly,
 * while the last one goes through LoadPersonalData, which shows the form as a dialog. ContinueFlag
 * carries the outcome between form and caller: 0 after a cancel, -1 otherwise.
 */
#include "tickets/personal_data_form.h"

#include <gtest/gtest.h>

#include <QDir>

#include "core/standin_log.h"
#include "core/state.h"
#include "generation/week_input.h"
#include "printing/extra_lotteries.h"
#include "printing/install_slots.h"
#include "runtime/code_page.h"
#include "shell/state.h"
#include "support/sysparam_script.h"
#include "support/test_platform.h"
#include "tickets/member_file.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"
#include "tickets/ticket_records.h"

using namespace numaris;
using tickets::PersonalDataForm;

namespace {

// The platform is a member, so it exists before SetUp() writes records and folders, and each test
// gets its own. Tests start on ticket 2, whose stored name is "Schein 2"; a test that must store
// nothing can compare against that name.
class DataForm : public ::testing::Test {
  protected:
    void SetUp() override {
        test::enterTicketGame();
        auto& c = core::state();
        c.TicketLevel = true;
        c.HighestTicketNumber = 3;
        c.TicketFolder = QStringLiteral("00001\\");
        for (int n = 1; n <= 3; ++n) {
            test::putTicketRecord(n, test::ticketRecord(QStringLiteral("Schein %1").arg(n)));
            QDir().mkpath(test::dataPath(QString::number(n).rightJustified(5, u'0')));
        }
        tickets::state().SelectedNumberText = QStringLiteral("2");
        tickets::LoadTicket(2, -1);
    }
    // Member 1 of syndicate 1.
    void enterMember() {
        // The command and mode flags are switched before OpenMemberFile(), so that it already runs
        // at member level instead of on the ticket that SetUp() loaded.
        auto& c = core::state();
        auto& t = tickets::state();
        core::state().SyndicateCommand = true;
        t.MemberMode = true;
        c.TicketLevel = false;
        tickets::OpenMemberFile();
        t.SelectedNumberText = QStringLiteral("1");
    }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(DataForm, AbbuchungNeedsTheWrittenAuthorisation) {
    enterMember();
    PersonalDataForm f;
    f.load();
    struct Case {
        int button;  // Ja, Nein, Abbrechen
        bool authorised;
    };
    // The order matters: Ja comes first, so the Nein case starts with the authorisation set and
    // shows that it is withdrawn, not merely never granted.
    for (const Case k : {Case{0, true}, Case{1, false}, Case{2, false}}) {
        SCOPED_TRACE(k.button);
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Abbuchungsgenehmigung"),
                                       k.button);
        f.debitChoice(1);
        EXPECT_EQ(f.debitByAuthorisation, k.authorised);
        EXPECT_EQ(tickets::state().DebitAuthorized, k.authorised);
        EXPECT_EQ(core::state().ContinueFlag, -1);
    }
    // Choice 0 asks nothing, so no message is queued for it.
    f.debitChoice(0);
    EXPECT_FALSE(tickets::state().DebitAuthorized);
    EXPECT_TRUE(tp.interaction().allConsumed());
}

TEST_F(DataForm, TheParticipationLinkWarnsOfAnOpenPayment) {
    enterMember();
    PersonalDataForm f;
    f.load();
    EXPECT_TRUE(f.partnershipCaption.endsWith(QStringLiteral(" (Zum Ändern anklicken)")));
    // Without an open payment the period dialog comes at once.
    tp.interaction().expectDialog(QStringLiteral("WeekInput"),
                                  [](const platform::Prompt&) { return platform::Reply{}; });
    f.partnershipClick();
    EXPECT_TRUE(tp.interaction().allConsumed());
    tickets::state().OpenCharge = true;
    // The answer decides whether the click goes on: with 1 it ends there and no period dialog is
    // expected, with 0 the dialog follows.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("offene Zahlung"), 1);
    f.partnershipClick();
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("nur die Einträge ansehen"), 0);
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt&) {
        platform::Reply r;
        r.button = 1;
        return r;
    });
    f.partnershipClick();
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_EQ(f.focusRow, 0);
}

TEST_F(DataForm, TheParticipationTickedInThePeriodDialogIsStoredWithTheMember) {
    enterMember();
    auto& t = tickets::state();
    tickets::state().CurrentSyndicateHeader.SharesMarker = 12345;
    tickets::state().CurrentSyndicateHeader.TotalShares = 10;
    tickets::state().CurrentSyndicateHeader.FreeShares = 10;
    t.NewTicketCreated = true;
    // The week of the program start, from which a new member's period is shown.
    core::state().StartDrawWeek = core::state().CurrentWeekNumber = 52;
    core::state().StartDrawYear = core::state().CurrentWeekYear = 126;
    core::state().WeekInHistoryRange = true;  // as the command frame leaves it
    PersonalDataForm f;
    f.load();
    EXPECT_TRUE(f.partnershipCaption.contains(QStringLiteral("Teilnahme an: Noch nicht definiert!")));
    // As a person ticks it: Lotto am Samstag chosen, then taken, then its Normalspiel; Lotto am
    // Mittwoch with Vollsystem; unlimited.
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt& p) {
        auto* w = std::any_cast<generation::WeekInputController*>(p.context);
        // Forms 1 and 2 are each clicked twice, first to choose and then to take them. The click
        // on 4 + form picks the kind of play: 5 is the Normalspiel for form 1, 6 the Vollsystem
        // for form 2. Mouse-down precedes each click, as with a real mouse.
        for (const int form : {1, 2}) {
            w->partnerMouseDown(form);
            w->partnerClicked(form, true);
            w->partnerMouseDown(form);
            w->partnerClicked(form, true);
            w->partnerMouseDown(4 + form);
            w->partnerClicked(4 + form, true);
        }
        w->optionClicked(0, true);  // "Unbegrenzte Teilnahme"
        w->ok();
        return platform::Reply{0, {}, true};
    });
    f.partnershipClick();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_TRUE(
        f.partnershipCaption.contains(QStringLiteral("Teilnahme an: LOTTO AM SAMSTAG, LOTTO AM MITTWOCH")))
        << f.partnershipCaption.toStdString();
    f.rows[0] = QStringLiteral("Anna Albers");
    f.rows[9] = QStringLiteral("2");
    f.ok();
    ASSERT_TRUE(f.accepted) << tp.interaction().pending().toStdString();
    // Record 2 of the member file: forms 1 and 2 taken, Normalspiel of the first, Vollsystem of the
    // second, nothing else.
    const QByteArray member = test::readFile(QStringLiteral("00001/LOSNAMEN.DAT")).mid(600, 600);
    ASSERT_EQ(member.size(), 600);
    // The 20 bytes at offset 394 of the record are four bytes for the forms, then the matrix of
    // form and kind of play. Comparing the whole block also catches a flag set in the wrong place.
    QByteArray want(20, '\0');
    want[0] = want[1] = 1;
    want[4 + tickets::matrixIndex(1, 1)] = 1;
    want[4 + tickets::matrixIndex(2, 2)] = 1;
    EXPECT_EQ(member.mid(394, 20).toHex(), want.toHex());
    // Read back, the dialog shows what was ticked.
    tickets::LoadTicket(1, 0);
    // A second form is used so that the caption has to come from the stored record, not from
    // fields left over in the first one.
    PersonalDataForm again;
    again.load();
    EXPECT_TRUE(again.partnershipCaption.contains(
        QStringLiteral("Teilnahme an: LOTTO AM SAMSTAG, LOTTO AM MITTWOCH")));
}

TEST_F(DataForm, LimitButtonsOpenTheirParameterPagesOnce) {
    PersonalDataForm f;
    f.load();
    EXPECT_TRUE(f.layout.rangeAndRuns);
    struct Case {
        void (PersonalDataForm::*click)();
        int16_t page;
    };
    for (const Case k : {Case{&PersonalDataForm::rangeClick, 3}, Case{&PersonalDataForm::runsClick, 4}}) {
        SCOPED_TRACE(k.page);
        // Cleared for each case, so a count of 1 below means that this click opened the parameters
        // exactly once.
        shell::standInLog().clear();
        test::expectSystemParameters(tp);
        (f.*k.click)();
        ASSERT_EQ(shell::workerCalls().size(), 1u);
        EXPECT_EQ(shell::workerCalls()[0].argument, k.page);
        // The page is passed as the call's argument; the shared page number must be back at 0 so
        // that it does not affect a later opening.
        EXPECT_EQ(core::state().SysParamPage, 0);
        EXPECT_EQ(core::state().ContinueFlag, -1);
    }
    EXPECT_TRUE(tickets::state().RunWeeksEdited);
    EXPECT_TRUE(tickets::state().TipCountsEdited);
}

TEST_F(DataForm, TheExtraLotteryChoiceIsStoredInTheTicket) {
    auto& c = core::state();
    c.ExtraLotteryPlayed = true;
    c.ExtraLotteryName = QStringLiteral("Spiel 77");
    c.PlayExtraLottery1 = true;
    c.PlayExtraLottery2 = false;
    PersonalDataForm f;
    f.load();
    EXPECT_TRUE(f.layout.lotteryButton);
    QString titleDuring;
    printing::installSlots();  // the print form is loaded through the printing's slot
    tp.interaction().expectDialog("Spiel77Print", [&titleDuring](const platform::Prompt& p) {
        // The title is changed just while the dialog is open, so it has to be caught here; after
        // lotteryClick() the previous one is back.
        titleDuring = core::state().CommandTitle;
        std::any_cast<printing::Spiel77PrintForm*>(p.context)->setChecked(QStringLiteral("Spiel77Option"),
                                                                          true);
        return platform::Reply{0, {}, true};
    });
    core::state().CommandTitle = QStringLiteral("Spielscheindaten ändern");
    f.lotteryClick();
    EXPECT_EQ(titleDuring, QStringLiteral("Spiel 77 für Schein wählen"));
    EXPECT_EQ(core::state().CommandTitle, QStringLiteral("Spielscheindaten ändern"));
    // Read from the file without f.ok() having been called: lotteryClick() stores the choice
    // itself.
    const auto r = test::storedTicketRecord(2);
    EXPECT_EQ(r.ExtraGamesMarker, 12345);
    EXPECT_NE(r.Spiel77On, 0);
    EXPECT_EQ(r.Super6On, 0);
}

TEST_F(DataForm, ChargeFieldsWithoutAValueTakeTheirDefault) {
    core::state().SyndicateCommand = true;
    core::state().MaxRunWeeksNormal = 10;
    PersonalDataForm f;
    f.load();
    struct Case {
        int index;
        const char* typed;
        bool passes;
        const char* after;
    };
    const Case cases[] = {{0, "8", true, "8"},
                          {0, "0", false, "10"},
                          {1, "", false, "5"},
                          {2, "-1", false, "4"},
                          {2, "abc", false, "4"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        tp.beeper().reset();
        // Field 0 is put back to 10 before each case, so the 8 and 0 typed into it do not carry
        // over. A rejected text is replaced by the field's default with one beep: "0" in field 0
        // becomes 10, an empty field 1 becomes 5, and "-1" or "abc" in field 2 becomes 4.
        f.charge[0] = QStringLiteral("10");
        f.charge[static_cast<size_t>(k.index)] = QString::fromUtf8(k.typed);
        EXPECT_EQ(f.leaveChargeField(k.index), k.passes);
        EXPECT_EQ(f.charge[static_cast<size_t>(k.index)], QString::fromUtf8(k.after));
        EXPECT_EQ(tp.beeper().count(), k.passes ? 0 : 1);
    }
}

TEST_F(DataForm, AuswahlShowsTheSortFrameThatAbbrechenHidesFirst) {
    PersonalDataForm f;
    f.load();
    f.selectClick();
    EXPECT_TRUE(f.sortFrameShown);
    EXPECT_TRUE(shell::state().ListSelectRequested);
    // Esc works in two steps: the first hides the sort frame and withdraws the list request, and
    // the second closes the form and sets ContinueFlag to 0.
    f.esc();
    EXPECT_FALSE(f.sortFrameShown);
    EXPECT_FALSE(f.closed);
    EXPECT_FALSE(shell::state().ListSelectRequested);
    f.esc();
    EXPECT_TRUE(f.closed);
    EXPECT_EQ(core::state().ContinueFlag, 0);
    // "&Ok" with the sort frame closes with the list request and the sort order, storing nothing.
    core::state().ContinueFlag = -1;
    PersonalDataForm g;
    g.load();
    // Changed on purpose so that the last check means something: the stored name must still be
    // "Schein 2" after this OK.
    g.rows[0] = QStringLiteral("Anders");
    g.selectClick();
    g.sortByName = true;
    g.ok();
    EXPECT_TRUE(g.closed);
    EXPECT_TRUE(shell::state().ListSelectRequested);
    EXPECT_TRUE(tickets::state().SortByName);
    EXPECT_EQ(rt::getTrimmedText(test::storedTicketRecord(2).Name, 22), QStringLiteral("Schein 2"));
}

TEST_F(DataForm, LongTextsAreCutAndAWindowClosedOtherwiseCancels) {
    tp.interaction().expectDialog(PersonalDataForm::kDialogName, [](const platform::Prompt& p) {
        auto& f = *std::any_cast<PersonalDataForm*>(p.context);
        // Both texts exceed their record fields: the name keeps 22 of 40 characters, and the post
        // code keeps its first six, 123456.
        f.rows[0] = QString(40, u'N');
        f.rows[3] = QStringLiteral("1234567890");
        f.ok();
        platform::Reply r;
        r.accepted = true;
        return r;
    });
    tickets::LoadPersonalData(2);
    const auto r = test::storedTicketRecord(2);
    EXPECT_EQ(rt::getTrimmedText(r.Name, 22), QString(22, u'N'));
    EXPECT_EQ(rt::getTrimmedText(r.PostCode, 6), QStringLiteral("123456"));
    EXPECT_EQ(core::state().ContinueFlag, -1);
    // Closed by the window: as Abbrechen, nothing stored.
    tp.interaction().expectDialog(PersonalDataForm::kDialogName, [](const platform::Prompt& p) {
        // Neither ok() nor esc() is called and the reply is not accepted, so this must count as a
        // cancel: the name stays at the 22 letters stored by the first half.
        std::any_cast<PersonalDataForm*>(p.context)->rows[0] = QStringLiteral("Weg");
        return platform::Reply{};
    });
    tickets::LoadPersonalData(2);
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_EQ(rt::getTrimmedText(test::storedTicketRecord(2).Name, 22), QString(22, u'N'));
}
