/*
 * Checks the data form for tickets, syndicates and their members through the program's global
 * state: a test sets flags and the current record, calls one function, then reads back labels,
 * field texts, records or files. Message boxes are scripted beforehand on the test platform with
 * title, text and the index of the button to press, so an expectation has to be queued before the
 * call that raises it. At the end allConsumed() shows that the expected questions really came,
 * while an empty asked() shows that none did. Because the state is global, values set early in a
 * test still act on its later calls unless they are reset.
 */
#include "tickets/personal_data.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstring>

#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "runtime/code_page.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "syndicate/member_period.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"
#include "tickets/ticket_records.h"

using namespace numaris;

namespace {

// GoogleTest builds a new fixture for each test, and members are constructed before SetUp() runs,
// so the test platform already exists when enterTicketGame() is called.
class PersonalData : public ::testing::Test {
  protected:
    void SetUp() override {
        test::enterTicketGame();
        // Starts the tests on the ticket itself, not on a syndicate member; the label test clears
        // the flag for its member case.
        core::state().TicketLevel = true;
    }
    // A file that cannot be opened gives the same empty array as an empty file, so comparing with
    // non-empty contents fails cleanly when the file is absent.
    static QByteArray fileBytes(const QString& name) {
        QFile f(test::dataPath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // ASSERT_TRUE leaves only this helper, not the calling test, and needs a void function. The
    // local QFile closes on return, so the bytes are on disk before the code under test reads
    // them.
    static void writeFile(const QString& name, const QByteArray& bytes) {
        QFile f(test::dataPath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(PersonalData, SyndicateTitleNamesNumberAndName) {
    // The number comes out of the folder text: "00012\" loses its leading zeros and the backslash
    // and appears as 12.
    core::state().TicketFolder = QStringLiteral("00012\\");
    rt::putFixed(tickets::state().CurrentTicketRecord.Name, QStringLiteral("Meier"));
    QString text;
    tickets::GetSyndicateTitle(text);
    EXPECT_EQ(text, QStringLiteral("Tipp-Gemeinschaft 12 (Meier)"));
}

TEST_F(PersonalData, LabelsCaptionsAndRowsByMode) {
    auto& t = tickets::state();
    auto& d = draws::serviceState();
    t.SelectedNumberText = QStringLiteral("17");
    // Starts as true so that the false expected below proves that the call writes its argument.
    bool shorten = true;

    tickets::SetPersonalDataLabels();
    EXPECT_EQ(t.DataLabels[0], QStringLiteral("Spielschein-Daten ändern (Schein 17)"));
    EXPECT_EQ(t.DataLabels[6], QStringLiteral("&Tel.-Nummer"));
    EXPECT_EQ(tickets::personalDataRowCount(shorten), 9);
    EXPECT_FALSE(shorten);

    // The syndicate command adds the row for the shares, so the count goes from 9 to 10. Label 0
    // is the heading, which is why the tenth row has label 10.
    core::state().SyndicateCommand = true;
    // Assigning through the reference overwrites the global state. It wipes the labels of the
    // previous mode, so the next checks see only fresh ones, and also the selected number, which
    // must be set again.
    t = tickets::State{};
    t.SelectedNumberText = QStringLiteral("17");
    tickets::SetPersonalDataLabels();
    EXPECT_EQ(t.DataLabels[10], QStringLiteral("Gesamt-&Anteile"));
    EXPECT_EQ(tickets::personalDataRowCount(shorten), 10);

    // A member holds a part of the shares, so the same row changes its label from
    // "Gesamt-&Anteile" to "&Anteile".
    t.MemberMode = true;
    core::state().TicketLevel = false;
    t.SelectedNumberText = QStringLiteral("3");
    tickets::SetPersonalDataLabels();
    EXPECT_EQ(t.DataLabels[10], QStringLiteral("&Anteile"));
    EXPECT_TRUE(t.DataLabels[0].startsWith(QStringLiteral("Daten für Mitspieler ")));
    EXPECT_TRUE(t.DataLabels[0].endsWith(QStringLiteral(" 3)")));

    core::state().SyndicateCommand = false;
    t = tickets::State{};
    // In an unattended print run only the address part remains: the phone label stays empty, the
    // count drops to 5 and shorten becomes true.
    core::state().PrintCommandMode = true;
    d.UnattendedRun = true;
    tickets::SetPersonalDataLabels();
    EXPECT_EQ(t.DataLabels[0], QStringLiteral("Spielschein-Adresse ändern"));
    EXPECT_TRUE(t.DataLabels[6].isEmpty());
    EXPECT_EQ(tickets::personalDataRowCount(shorten), 5);
    EXPECT_TRUE(shorten);
    // The online flag counts together with the print flag: 1 row while printing, 6 once
    // PrintCommandMode is off. UnattendedRun is still on in both calls.
    core::state().OnlineTicketMode = true;
    EXPECT_EQ(tickets::personalDataRowCount(shorten), 1);
    core::state().PrintCommandMode = false;
    EXPECT_EQ(tickets::personalDataRowCount(shorten), 6);
}

TEST_F(PersonalData, RowsComeFromTheRecordAndANewTicketStartsEmpty) {
    auto& t = tickets::state();
    t.CurrentTicketRecord = test::ticketRecord(QStringLiteral("Meier"));
    t.RecordValid = true;
    tickets::FillPersonalDataFields(9);
    EXPECT_EQ(t.DataFieldTexts[1], QStringLiteral("Meier"));
    EXPECT_EQ(t.DataFieldTexts[3], QStringLiteral("D-"));
    EXPECT_EQ(t.DataFieldTexts[7], QStringLiteral("Sparkasse"));
    EXPECT_EQ(t.DataFieldMaxLengths[5], 17);
    // The record still holds "Meier"; only the flag changes. Empty text and a maximum length of 0
    // therefore show that RecordValid decides, not the contents of the record.
    t.RecordValid = false;
    tickets::FillPersonalDataFields(9);
    EXPECT_TRUE(t.DataFieldTexts[1].isEmpty());
    EXPECT_EQ(t.DataFieldMaxLengths[1], 0);
    // "D-" is proposed only for an empty country; an entered "A-" is kept.
    EXPECT_EQ(tickets::proposedCountryText(QString()), QStringLiteral("D-"));
    EXPECT_EQ(tickets::proposedCountryText(QStringLiteral("A-")), QStringLiteral("A-"));
}

TEST_F(PersonalData, GermanBankCodesHaveEightDigits) {
    // Blanks do not count: 3 + 3 + 2 digits make the required 8.
    EXPECT_TRUE(tickets::CheckBankCode(QStringLiteral("D-"), QStringLiteral("370 501 98")));
    // An empty code passes even for Germany, and the country is compared without regard to case.
    // Other countries have no length rule here, so "123" passes for "A-".
    EXPECT_TRUE(tickets::CheckBankCode(QStringLiteral("d-"), QString()));
    EXPECT_TRUE(tickets::CheckBankCode(QStringLiteral("A-"), QStringLiteral("123")));
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Die Bankleitzahl muß 8 Ziffern lang sein!"), 0);
    // Seven digits are one too few, so the message appears and the check fails.
    EXPECT_FALSE(tickets::CheckBankCode(QStringLiteral("d-"), QStringLiteral("1234567")));
    EXPECT_TRUE(tp.interaction().allConsumed());
}

TEST_F(PersonalData, SpinsWrapWithinTheirBounds) {
    auto& c = core::state();
    c.Rules1997 = true;
    c.MaxRunWeeksNormal = 10;
    c.NumbersPerGame = 6;
    QString text = QStringLiteral("52");
    // With Rules1997 on, option 0 runs from 1 to 52 and wraps at both ends. With it off, the upper
    // bound is MaxRunWeeksNormal, so 10 plus 1 gives 1 further down.
    tickets::SpinChargeOption(0, 1, text);
    EXPECT_EQ(text, QStringLiteral("1"));
    tickets::SpinChargeOption(0, -1, text);
    EXPECT_EQ(text, QStringLiteral("52"));
    text = QStringLiteral("3");
    // Option 2 has 3 as its lowest value, so one step down wraps to 6.
    tickets::SpinChargeOption(2, -1, text);
    EXPECT_EQ(text, QStringLiteral("6"));
    c.Rules1997 = false;
    text = QStringLiteral("10");
    tickets::SpinChargeOption(0, 1, text);
    EXPECT_EQ(text, QStringLiteral("1"));
    // "0" is replaced by the default 5 while "1" is kept; the empty text of option 2 becomes 4.
    EXPECT_EQ(tickets::chargeOptionDefault(1, QStringLiteral("0")), QStringLiteral("5"));
    EXPECT_EQ(tickets::chargeOptionDefault(1, QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_EQ(tickets::chargeOptionDefault(2, QString()), QStringLiteral("4"));
}

TEST_F(PersonalData, PostcodeAndSharesNeedANumberAboveZero) {
    core::state().BeepOn = true;
    // Rows are counted from 0 here but labels from 1, so row 9 is the shares row with label 10,
    // which belongs to the syndicate command.
    core::state().SyndicateCommand = true;
    tickets::SetPersonalDataLabels();
    for (const char* bad : {"", "0", "abc", "-3"}) {
        // Set back to -1 in each pass, so the 0 checked at the end comes from this pass and not
        // from an earlier one.
        core::state().ContinueFlag = -1;
        // The row keeps the focus and the message says what is wrong, whichever button closes it.
        tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                       QStringLiteral("Plz = '") + QString::fromLatin1(bad) + u'\'', 0);
        EXPECT_FALSE(tickets::CheckNumberInput(3, QString::fromLatin1(bad)));
        tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                       QStringLiteral("Bitte geben Sie eine Zahl größer als Null ein!"), 1);
        EXPECT_FALSE(tickets::CheckNumberInput(9, QString::fromLatin1(bad)));
        EXPECT_EQ(core::state().ContinueFlag, 0);
    }
    EXPECT_TRUE(tp.interaction().allConsumed());
    // Four bad texts on two rows give eight messages with one beep each; the count needs BeepOn.
    EXPECT_EQ(tp.beeper().count(), 8);
    EXPECT_TRUE(tickets::CheckNumberInput(3, QStringLiteral("50667")));
}

TEST_F(PersonalData, NameRowAboveTheHighestNumberOnlyTells) {
    core::state().HighestTicketNumber = 12;
    tickets::state().CurrentTicketRecord = test::ticketRecord(QStringLiteral("Alt"));
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Spielschein-Nummer ist 12!"),
                                   0);
    // 13 is above the highest number 12. The check still returns true so the user can go on, but
    // the record keeps its old name.
    EXPECT_TRUE(tickets::CheckNumberInput(0, QStringLiteral("13")));
    EXPECT_EQ(rt::getTrimmedText(tickets::state().CurrentTicketRecord.Name, 22), QStringLiteral("Alt"));
    EXPECT_TRUE(tp.interaction().allConsumed());
}

TEST_F(PersonalData, NameRowTakesOverASyndicateWithItsMembers) {
    core::state().HighestTicketNumber = 12;
    auto syndicate = test::ticketRecord(QStringLiteral("Meier"));
    syndicate.SyndicateMarker = 12345;
    // A filled form slot in the source ticket, there to prove that it is not carried over with the
    // name and address.
    syndicate.FormSlotsA[1].Marker = 12345;
    test::putTicketRecord(4, syndicate);
    QDir().mkpath(test::dataPath(QStringLiteral("00004")));
    QDir().mkpath(test::dataPath(QStringLiteral("00009")));
    writeFile(QStringLiteral("00004/LOSNAMEN.DAT"), QByteArray(1200, 'm'));
    writeFile(QStringLiteral("00004/LOSMEMO.DAT"), QByteArray(512, 'r'));
    auto& t = tickets::state();
    // Ticket 9 is being edited and ticket 4 is the source, so the files are copied from folder
    // 00004 to 00009.
    t.SelectedNumberText = QStringLiteral("9");

    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("mit übernehmen?"), 0);
    EXPECT_TRUE(tickets::CheckNumberInput(0, QStringLiteral("4")));
    EXPECT_EQ(t.DataFieldTexts[1], QStringLiteral("Meier"));
    EXPECT_NE(t.CurrentTicketRecord.FormSlotsA[1].Marker, 12345);
    EXPECT_EQ(fileBytes(QStringLiteral("00009/LOSNAMEN.DAT")), QByteArray(1200, 'm'));
    EXPECT_EQ(fileBytes(QStringLiteral("00009/LOSMEMO.DAT")), QByteArray(512, 'r'));

    // An existing member file stays on "Nein".
    writeFile(QStringLiteral("00009/LOSNAMEN.DAT"), QByteArray(600, 'x'));
    // The second question comes only because the target file now exists. Button 0 accepts the
    // takeover, button 1 then refuses to overwrite, and the 600 bytes of 'x' must survive.
    tp.interaction()
        .expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("mit übernehmen?"), 0)
        .expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Trotzdem übernehmen?"), 1);
    EXPECT_TRUE(tickets::CheckNumberInput(0, QStringLiteral("4")));
    EXPECT_EQ(fileBytes(QStringLiteral("00009/LOSNAMEN.DAT")), QByteArray(600, 'x'));
    EXPECT_TRUE(tp.interaction().allConsumed());
}

TEST_F(PersonalData, NameRowTextsThatAreNoPlainNumberTakeNothingOver) {
    core::state().HighestTicketNumber = 12;
    tickets::state().CurrentTicketRecord = test::ticketRecord(QStringLiteral("Alt"));
    // "4a" and "4.5" begin with a number within the range up to 12, so the text has to be judged
    // as a whole. "../x" must not be used as a path.
    for (const char* text : {"../x", "4a", "Meier", "0", "-4", "4.5"}) {
        EXPECT_TRUE(tickets::CheckNumberInput(0, QString::fromLatin1(text)));
        EXPECT_EQ(rt::getTrimmedText(tickets::state().CurrentTicketRecord.Name, 22), QStringLiteral("Alt"))
            << text;
    }
    EXPECT_FALSE(QFile::exists(test::dataPath(QStringLiteral("x"))));
    // Nothing is asked or reported for such texts; they simply stay what was typed.
    EXPECT_TRUE(tp.interaction().asked().empty());
}

TEST_F(PersonalData, ParticipationCaptionOfAMember) {
    auto& c = core::state();
    auto& m = tickets::state().CurrentMemberRecord;
    c.GameFormCaptions[1] = QStringLiteral("&Lotto am Samstag");
    c.GameTypeCodeList[1] = QStringLiteral("STD");
    c.GameTypeCodeList[2] = QStringLiteral("SYS");
    // Without the period marker the week fields are not shown, and without chosen games the second
    // part says so too.
    EXPECT_EQ(tickets::ShowPartnershipCaption(),
              QStringLiteral(
                  "Mitspielzeitraum: Unbekannt! Teilnahme an: Noch nicht definiert! (Zum Ändern anklicken)"));
    m.PeriodMarker = 12345;
    m.BeginWeek = 1;
    m.BeginYear = 27;
    m.EndWeek = 52;
    m.EndYear = 27;
    m.Lotteries[0] = 1;
    // The first index is the game type and the second the game form, so types 1 and 2 of form 1
    // are taken.
    m.Takes[tickets::matrixIndex(1, 1)] = 1;
    m.Takes[tickets::matrixIndex(2, 1)] = 1;
    // Carries the choice from the member record into the generation state, where -1 means chosen,
    // as the checks at the end show.
    tickets::LoadMemberGames();
    EXPECT_EQ(tickets::ShowPartnershipCaption(),
              QStringLiteral(
                  "Mitspielzeitraum: 1/27 bis 52/27. Teilnahme an: LOTTO AM SAMSTAG (Zum Ändern anklicken)"));
    // The begin and end weeks are still in the record, but this marker takes precedence over them.
    m.UnlimitedMarker = 12345;
    QString text;
    syndicate::FormatMemberPeriod(text);
    EXPECT_EQ(text, QStringLiteral("Mitspielzeitraum: Unbegrenzt!"));
    tickets::LoadMemberGames();
    // The indices shift by one: Lotteries[0] becomes MemberGameForms[1]. In MemberGameTypes the
    // type comes first, so [2][1] is type 2 of form 1.
    EXPECT_EQ(generation::serviceState().MemberGameForms[1], -1);
    EXPECT_EQ(generation::serviceState().MemberGameForms[2], 0);
    EXPECT_EQ(generation::serviceState().MemberGameTypes[2][1], -1);
    EXPECT_EQ(generation::serviceState().MemberGameTypes[3][1], 0);
}
