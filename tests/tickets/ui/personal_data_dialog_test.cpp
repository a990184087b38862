#include "tickets/ui/personal_data_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstring>

#include "core/state.h"
#include "draws/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/test_platform.h"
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
