#include "tickets/ui/personal_data_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstring>

#include "core/game.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/ui/week_input_dialog.h"
#include "generation/week_input.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "tickets/member_file.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"

using namespace numaris;

namespace {

void shot(QWidget& w, const char* name) {
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        w.grab().save(QString::fromLocal8Bit(to) + QLatin1Char('/') + QString::fromLatin1(name));
}

tickets::TicketNameRecord meier() {
    tickets::TicketNameRecord r;
    std::memset(&r, 0, sizeof r);
    r.Marker = 12345;
    r.ConvertedMarker = 12345;
    rt::putFixed(r.Name, QStringLiteral("Meier"));
    rt::putFixed(r.Street, QStringLiteral("Ring 5"));
    rt::putFixed(r.Land, QStringLiteral("D-"));
    rt::putFixed(r.PostCode, QStringLiteral("50667"));
    rt::putFixed(r.Town, QStringLiteral("Köln"));
    rt::putFixed(r.Phone, QString());
    rt::putFixed(r.Bank, QString());
    rt::putFixed(r.BankCode, QString());
    rt::putFixed(r.Account, QString());
    return r;
}

class PersonalDataView : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& c = core::state();
        c.HighestTicketNumber = 20;
        c.TicketFolder = QStringLiteral("00017\\");
        c.TicketLevel = true;
        c.NumbersPerGame = 6;
        QDir().mkpath(test::dataPath(QStringLiteral("00017")));
        auto& t = tickets::state();
        t.SelectedNumberText = QStringLiteral("17");
        t.CurrentTicketRecord = meier();
        t.RecordValid = true;
    }
    static bool shown(QWidget& dialog, const QString& name) {
        auto* w = dialog.findChild<QWidget*>(name);
        return w && !w->isHidden();
    }
    test::TestPlatform tp;
    tickets::PersonalDataForm form;
};

}  // namespace

TEST_F(PersonalDataView, TicketShowsNineRowsAndTheRemarks) {
    form.load();
    tickets::ui::PersonalDataDialog d(form);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Spielschein-Daten ändern (Schein 17)"));
    EXPECT_EQ(d.row(0)->text(), QStringLiteral("Meier"));
    EXPECT_EQ(d.row(0)->maxLength(), 22);
    EXPECT_FALSE(d.row(8)->isHidden());
    EXPECT_TRUE(d.row(9)->isHidden());
    EXPECT_TRUE(shown(d, QStringLiteral("RemarksText")));
    EXPECT_TRUE(shown(d, QStringLiteral("SelectButton")));
    EXPECT_FALSE(shown(d, QStringLiteral("ChargeOptionFrame")));
    shot(d, "personal_data_ticket.png");
}

TEST_F(PersonalDataView, SyndicateAtTicketLevelShowsItsAccountingControls) {
    core::state().SyndicateCommand = true;
    tickets::state().CurrentTicketRecord.SyndicateMarker = 12345;
    tickets::state().SyndicateTicket = true;
    form.load();
    tickets::ui::PersonalDataDialog d(form);
    d.show();
    EXPECT_EQ(d.label(9)->text(), QStringLiteral("Gesamt-&Anteile"));
    EXPECT_FALSE(d.row(9)->isHidden());
    EXPECT_TRUE(shown(d, QStringLiteral("ChargeOptionFrame")));
    EXPECT_TRUE(shown(d, QStringLiteral("PayPanel")));
    EXPECT_TRUE(shown(d, QStringLiteral("VerrechneOption")));
    EXPECT_FALSE(shown(d, QStringLiteral("LastschriftFrame")));
    d.chargeField(0)->setText(QStringLiteral("52"));
    d.spin(0, 1);
    EXPECT_EQ(d.chargeField(0)->text(), QStringLiteral("1"));
    shot(d, "personal_data_syndicate.png");
}

TEST_F(PersonalDataView, MemberShowsSharesDebitAndParticipation) {
    core::state().SyndicateCommand = true;
    auto& t = tickets::state();
    t.MemberMode = true;
    core::state().TicketLevel = false;
    t.SelectedNumberText = QStringLiteral("3");
    form.load();
    tickets::ui::PersonalDataDialog d(form);
    d.show();
    EXPECT_EQ(d.label(9)->text(), QStringLiteral("&Anteile"));
    EXPECT_TRUE(shown(d, QStringLiteral("LastschriftFrame")));
    EXPECT_TRUE(shown(d, QStringLiteral("PartnershipData")));
    EXPECT_FALSE(shown(d, QStringLiteral("ChargeOptionFrame")));
    EXPECT_FALSE(shown(d, QStringLiteral("RangeButton")));
    shot(d, "personal_data_member.png");
}

TEST_F(PersonalDataView, AParticipationTickedByMouseIsStoredWithTheMember) {
    test::enterCountry(10);
    core::SelectGameForm(1, 1);
    auto& c = core::state();
    auto& t = tickets::state();
    c.SyndicateCommand = true;
    t.MemberMode = true;
    c.TicketLevel = false;
    tickets::OpenMemberFile();
    t.CurrentSyndicateHeader.TotalShares = t.CurrentSyndicateHeader.FreeShares = 10;
    t.NewTicketCreated = true;
    t.RecordValid = false;
    t.CurrentMemberRecord = tickets::MemberRecord{};
    t.SelectedNumberText = QStringLiteral("1");
    c.StartDrawWeek = c.CurrentWeekNumber = 52;
    c.StartDrawYear = c.CurrentWeekYear = 126;
    c.WeekInHistoryRange = true;
    form.load();
    tickets::ui::PersonalDataDialog d(form);
    d.show();
    // The period dialog as it comes up: Lotto am Samstag clicked to choose it and again to take part,
    // then its Normalspiel; unlimited; Ok.
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [&](const platform::Prompt& p) {
        auto* controller = std::any_cast<generation::WeekInputController*>(p.context);
        generation::ui::WeekInputDialog w(*controller);
        w.show();
        const auto box = [&w](const char* name) {
            auto* b = w.findChild<QCheckBox*>(QString::fromLatin1(name));
            EXPECT_TRUE(b && b->isVisible()) << name;
            return b;
        };
        QCheckBox* saturday = box("PartnerOption(1)");
        if (!saturday) return platform::Reply{};
        QTest::mouseClick(saturday, Qt::LeftButton);
        QTest::mouseClick(saturday, Qt::LeftButton);
        EXPECT_TRUE(saturday->isChecked());
        QTest::mouseClick(box("PartnerOption(5)"), Qt::LeftButton);
        QTest::mouseClick(box("WO(0)"), Qt::LeftButton);
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("OkButton")), Qt::LeftButton);
        return platform::Reply{0, {}, true};
    });
    auto* link = d.findChild<QLabel*>(QStringLiteral("PartnershipData"));
    ASSERT_TRUE(link);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_TRUE(link->text().contains(QStringLiteral("Teilnahme an: LOTTO AM SAMSTAG")))
        << link->text().toStdString();
    d.row(0)->setText(QStringLiteral("Anna Albers"));
    d.row(3)->setText(QStringLiteral("50667"));
    d.row(9)->setText(QStringLiteral("2"));
    d.okButton()->click();
    ASSERT_EQ(d.result(), QDialog::Accepted) << tp.interaction().pending().toStdString();
    // The member file holds the participation: Lotto am Samstag with its Normalspiel.
    QFile file(test::dataPath(QStringLiteral("00017/LOSNAMEN.DAT")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray member = file.readAll().mid(600, 600);
    ASSERT_EQ(member.size(), 600);
    QByteArray want(20, '\0');
    want[0] = 1;
    want[4 + tickets::matrixIndex(1, 1)] = 1;
    EXPECT_EQ(member.mid(394, 20).toHex(), want.toHex());
}

TEST_F(PersonalDataView, UnattendedPrintRunShowsFiveAddressRows) {
    core::state().PrintCommandMode = true;
    draws::serviceState().UnattendedRun = true;
    form.load();
    tickets::ui::PersonalDataDialog d(form);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Spielschein-Adresse ändern"));
    EXPECT_FALSE(d.row(4)->isHidden());
    EXPECT_TRUE(d.row(5)->isHidden());
    EXPECT_FALSE(shown(d, QStringLiteral("RemarksText")));
    EXPECT_FALSE(shown(d, QStringLiteral("SelectButton")));
}

TEST_F(PersonalDataView, EmptyCountryRowProposesDAndOkStoresTheRecord) {
    tickets::state().RecordValid = false;
    form.load();
    tickets::ui::PersonalDataDialog d(form);
    d.show();
    QApplication::setActiveWindow(&d);
    d.row(2)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(d.row(2)->text(), QStringLiteral("D-"));
    d.row(0)->setText(QStringLiteral("Neumann"));
    d.row(3)->setText(QStringLiteral("10115"));
    d.remarks()->setPlainText(QStringLiteral("Neu"));
    d.okButton()->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    tickets::LoadTicket(17, -1);
    EXPECT_EQ(rt::getTrimmedText(tickets::state().CurrentTicketRecord.Name, 22), QStringLiteral("Neumann"));
    EXPECT_EQ(tickets::state().CurrentTicketRecord.RemarkMarker, 12345);
}

TEST_F(PersonalDataView, AuswahlShowsTheSortFrameInThePlaceOfTheRemarks) {
    core::state().TicketStateMode = true;
    form.load();
    tickets::ui::PersonalDataDialog d(form);
    d.show();
    EXPECT_TRUE(shown(d, QStringLiteral("LandButton")));
    EXPECT_FALSE(shown(d, QStringLiteral("SortFrame")));
    d.button(QStringLiteral("SelectButton"))->click();
    EXPECT_TRUE(shown(d, QStringLiteral("SortFrame")));
    EXPECT_TRUE(shown(d, QStringLiteral("CheckCountryOption")));
    EXPECT_FALSE(shown(d, QStringLiteral("RemarksText")));
    EXPECT_FALSE(d.button(QStringLiteral("RangeButton"))->isEnabled());
    // Abbrechen hides the frame first; the dialog stays.
    d.reject();
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(shown(d, QStringLiteral("SortFrame")));
    EXPECT_TRUE(shown(d, QStringLiteral("RemarksText")));
    EXPECT_TRUE(d.button(QStringLiteral("RangeButton"))->isEnabled());
    d.reject();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

TEST_F(PersonalDataView, TheLastAllowedCharacterMovesOnToTheNextRow) {
    form.load();
    tickets::ui::PersonalDataDialog d(form);
    d.show();
    QApplication::setActiveWindow(&d);
    d.row(2)->setFocus();
    QApplication::processEvents();
    d.row(2)->selectAll();
    d.row(2)->del();
    for (const QString& ch : {QStringLiteral("A"), QStringLiteral("-"), QStringLiteral("X")}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, ch);
        QApplication::sendEvent(d.row(2), &press);
    }
    QApplication::processEvents();
    EXPECT_EQ(d.row(2)->text(), QStringLiteral("A-X"));
    EXPECT_TRUE(d.row(3)->hasFocus());
}
