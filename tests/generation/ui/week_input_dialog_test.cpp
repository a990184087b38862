#include "generation/ui/week_input_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/calendar.h"
#include "core/entry_field.h"
#include "core/state.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "shell/command_map.h"
#include "shell/function_flags.h"
#include "shell/option_tables.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "support/ui/key_input.h"
#include "support/ui/text_fit.h"
#include "tickets/records.h"
#include "tickets/state.h"

using namespace numaris;
using generation::WeekInputController;
using generation::ui::WeekInputDialog;

namespace {

class WeekInputView : public ::testing::Test {
  protected:
    void SetUp() override {
        core::InitCalendarTables();
        auto& c = core::state();
        c.IndexBaseYear = 97;
        c.IndexBaseWeek = 1;
        c.StartDrawYearText = QStringLiteral("126");
        c.ContinueFlag = -1;
        auto& g = generation::serviceState();
        g.WeekLowerBound = core::GetAbsWeek(126, 97, 1);
        g.WeekUpperBound = core::GetAbsWeek(126, 97, 30);
        core::state().CommandId = 5013;
        core::state().CommandGroup = 5000;
        shell::SetFunctionFlags();
        core::state().CommandTitle = QStringLiteral("Gewinnzahlen Verteilungsanalysen");
        core::state().WeekInHistoryRange = true;
        core::state().OptionValues.assign(8, 0);
        shell::SetStatisticsOptionTexts(false);
        generation::LoadWeekInput();
    }
    test::TestPlatform tp;
};

// The statistics period in the real window: typed weeks, the date line, the option boxes and OK.
TEST_F(WeekInputView, APeriodIsTypedTickedAndTakenWithOk) {
    WeekInputController& w = generation::weekInput();
    ASSERT_TRUE(w.setUp(-1));
    WeekInputDialog dialog(w);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Parametereingabe (Gewinnzahlen Verteilungsanalysen)"));
    auto* zusatz = qobject_cast<QCheckBox*>(dialog.control(QStringLiteral("WO(2)")));
    ASSERT_TRUE(zusatz);
    EXPECT_TRUE(zusatz->isVisible());
    EXPECT_EQ(zusatz->text(), QStringLiteral("&Zusatzzahl berücksichtigen"));
    EXPECT_FALSE(dialog.control(QStringLiteral("WO(3)"))->isVisible());
    QLineEdit* from = dialog.weekField(0);
    EXPECT_EQ(from->text(), QStringLiteral("1/26"));
    from->setFocus();
    from->selectAll();
    for (const QChar ch : QStringLiteral("12")) test::keyClick(from, ch.unicode(), QString(ch));
    EXPECT_EQ(from->text(), QStringLiteral("12/"));
    EXPECT_EQ(from->cursorPosition(), 3);
    for (const QChar ch : QStringLiteral("26")) test::keyClick(from, ch.unicode(), QString(ch));
    EXPECT_EQ(from->text(), QStringLiteral("12/26"));
    auto* date = qobject_cast<QLabel*>(dialog.control(QStringLiteral("WeekText(0)")));
    ASSERT_TRUE(date);
    EXPECT_TRUE(date->text().contains(QStringLiteral("21.03.26"))) << date->text().toStdString();
    // The complete week moved the focus on to the end week.
    EXPECT_TRUE(dialog.weekField(1)->hasFocus());
    zusatz->click();
    test::shot(dialog, "week_input_statistics_period.png");
    qobject_cast<QPushButton*>(dialog.control(QStringLiteral("OkButton")))->click();
    QApplication::processEvents();
    EXPECT_TRUE(w.closed);
    EXPECT_TRUE(w.accepted);
    EXPECT_EQ(shell::state().RunFirstIndex, core::GetAbsWeek(126, 97, 12));
    EXPECT_EQ(shell::state().RunLastIndex, core::GetAbsWeek(126, 97, 30));
    EXPECT_EQ(core::state().OptionValues[2], -1);
}

// A week beyond its year: the message comes after the event, the field keeps the text and OK is
// refused until it is mended.
TEST_F(WeekInputView, AWeekBeyondItsYearIsRefusedAfterTheEvent) {
    WeekInputController& w = generation::weekInput();
    ASSERT_TRUE(w.setUp(-1));
    WeekInputDialog dialog(w);
    dialog.show();
    QApplication::processEvents();
    QLineEdit* from = dialog.weekField(0);
    from->setFocus();
    from->selectAll();
    // The slash comes by itself after the two week digits.
    for (const QChar ch : QStringLiteral("54126")) test::keyClick(from, ch.unicode(), QString(ch));
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Woche grösser als 53"), 0);
    qobject_cast<QPushButton*>(dialog.control(QStringLiteral("OkButton")))->click();
    tp.timers().advance(1);
    QApplication::processEvents();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(w.closed);
    EXPECT_EQ(from->text(), QStringLiteral("54/126"));
}

// The keypad in the window: its keys, without the comma, keep the focus in the week field, and what
// they send (here delivered as the platform's keyboard would) is typed there.
TEST_F(WeekInputView, TheKeypadTypesIntoTheWeekField) {
    WeekInputController& w = generation::weekInput();
    ASSERT_TRUE(w.setUp(-1));
    WeekInputDialog dialog(w);
    dialog.show();
    QApplication::processEvents();
    ASSERT_TRUE(dialog.control(QStringLiteral("CalcFrame"))->isVisible());
    auto key = [&dialog](int i) {
        return dialog.findChild<QPushButton*>(QStringLiteral("Digit(%1)").arg(i));
    };
    ASSERT_TRUE(key(0) && key(10) && key(11));
    EXPECT_EQ(key(0)->text(), QStringLiteral("7"));
    EXPECT_FALSE(key(10)->isVisible());
    EXPECT_TRUE(key(11)->isVisible());
    QLineEdit* from = dialog.weekField(0);
    from->setFocus();
    from->selectAll();
    // "1", "2", then "2" and "6": 12/26.
    for (int i : {6, 7, 7, 5}) {
        tp.keyboard().clear();
        key(i)->click();
        QApplication::processEvents();
        EXPECT_TRUE(from->hasFocus());
        ASSERT_EQ(tp.keyboard().posted().size(), 1u);
        const auto& press = tp.keyboard().posted()[0];
        test::keyClick(QApplication::focusWidget(), press.key, press.text);
    }
    EXPECT_EQ(from->text(), QStringLiteral("12/26"));
    test::shot(dialog, "week_input_keypad.png");
}

// The generation use 2001: its rows and six options in the window.
TEST_F(WeekInputView, GenerationShowsItsRowsAndOptions) {
    auto& c = core::state();
    c.HighestTicketNumber = 2;
    c.MaxRunWeeks = 10;
    c.DefaultRunWeeks = 1;
    c.MaxTipsPerTicket = 12;
    c.DefaultTipCount = 6;
    c.NotGluecksspirale = true;
    c.UsePreferredNumbers = true;
    core::state().CommandId = 2001;
    core::state().CommandGroup = 2000;
    shell::SetFunctionFlags();
    core::state().CommandTitle = QStringLiteral("Spielschein generieren");
    core::state().OptionValues.assign(8, 0);
    int16_t n = 0;
    shell::SetScopeOptionTexts(true, n);
    WeekInputController& w = generation::weekInput();
    ASSERT_TRUE(w.setUp(0));
    WeekInputDialog dialog(w);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Parametereingabe (Spielschein generieren)"));
    EXPECT_TRUE(dialog.numberField(QStringLiteral("Duration"))->isVisible());
    EXPECT_EQ(dialog.numberField(QStringLiteral("Runs"))->text(), QStringLiteral("6"));
    auto* preferred = qobject_cast<QCheckBox*>(dialog.control(QStringLiteral("WO(2)")));
    ASSERT_TRUE(preferred);
    EXPECT_EQ(preferred->text(), QStringLiteral("&Vorzugszahlen nutzen"));
    EXPECT_TRUE(preferred->isChecked());
    EXPECT_TRUE(dialog.control(QStringLiteral("ChangeButton"))->isVisible());
    test::shot(dialog, "week_input_generation.png");
    qobject_cast<QPushButton*>(dialog.control(QStringLiteral("EscButton")))->click();
    QApplication::processEvents();
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_FALSE(w.accepted);
    // Pressing Esc silenced the field checks; the next entry dialog checks its fields again.
    EXPECT_FALSE(core::input().EntryErrorPending);
}

// The frames of the standard games and of a member's participation reach into the keypad's column:
// they start below the keypad, every text shows whole and no key covers an option.
TEST_F(WeekInputView, NoKeyCoversTheFramesOfTheStandardGamesOrTheParticipation) {
    auto& c = core::state();
    c.HighestTicketNumber = 2;
    c.MaxRunWeeks = 10;
    c.DefaultRunWeeks = 1;
    c.MaxTipsPerTicket = 12;
    c.DefaultTipCount = 6;
    c.NotGluecksspirale = true;
    for (const bool participation : {false, true}) {
        SCOPED_TRACE(participation ? "participation" : "standard games");
        core::state().CommandId = participation ? 6002 : 2002;
        core::state().CommandGroup = participation ? 6000 : 2000;
        shell::SetFunctionFlags();
        core::state().GenerateWithStandardMode = !participation;
        core::state().SyndicateCommand = participation;
        tickets::state().MemberMode = participation;
        core::state().CommandTitle = QStringLiteral("Befehl");
        core::state().OptionValues.assign(8, 0);
        int16_t n = 0;
        shell::SetScopeOptionTexts(!participation, n);
        WeekInputController& w = generation::weekInput();
        ASSERT_TRUE(w.setUp(participation ? -1 : 0));
        const QString frame =
            participation ? QStringLiteral("PartnershipTypeFrame") : QStringLiteral("StandardFrame");
        ASSERT_TRUE(w.controls().visible(frame));
        WeekInputDialog dialog(w);
        dialog.show();
        QApplication::processEvents();
        EXPECT_TRUE(dialog.control(frame)->isVisible());
        const QStringList cut = test::cutTexts(dialog);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
        test::shot(dialog, participation ? "week_input_participation.png" : "week_input_standard.png");
        qobject_cast<QPushButton*>(dialog.control(QStringLiteral("EscButton")))->click();
        QApplication::processEvents();
        core::state().ContinueFlag = -1;
    }
    core::state().SyndicateCommand = core::state().GenerateWithStandardMode = false;
    tickets::state().MemberMode = false;
}

// With several tickets the button column shows "&Wechseln" or, for a period, "&Gesamtbereich": every
// caption of the dialog shows whole.
TEST_F(WeekInputView, EveryCaptionShowsWholeWithTheChangeButton) {
    auto& c = core::state();
    c.HighestTicketNumber = 3;
    c.MaxRunWeeks = 10;
    c.DefaultRunWeeks = 1;
    c.MaxTipsPerTicket = 12;
    c.DefaultTipCount = 6;
    c.NotGluecksspirale = true;
    for (const int16_t id : {2001, 4021}) {
        SCOPED_TRACE(id);
        core::state().CommandId = id;
        core::state().CommandGroup = static_cast<int16_t>(id / 1000 * 1000);
        shell::SetFunctionFlags();
        core::state().CommandTitle = QStringLiteral("Befehl");
        core::state().OptionValues.assign(8, 0);
        int16_t n = 0;
        shell::SetScopeOptionTexts(id == 2001, n);
        WeekInputController& w = generation::weekInput();
        ASSERT_TRUE(w.setUp(id == 2001 ? 0 : -1));
        WeekInputDialog dialog(w);
        dialog.show();
        QApplication::processEvents();
        ASSERT_TRUE(dialog.control(QStringLiteral("ChangeButton"))->isVisible());
        const QStringList cut = test::cutTexts(dialog);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
        qobject_cast<QPushButton*>(dialog.control(QStringLiteral("EscButton")))->click();
        QApplication::processEvents();
        core::state().ContinueFlag = -1;
    }
}

// The payment dialog of a member with an open charge: its change button books the receipt (the
// paid period becomes the member's) and closes the window as taken.
TEST_F(WeekInputView, ThePaymentDialogsChangeButtonBooksTheReceiptAndCloses) {
    core::state().CommandId = 2001;
    core::state().CommandGroup = 2000;
    shell::SetFunctionFlags();
    core::state().PlainGenerateMode = true;
    core::state().OptionCount = -1;
    core::state().SyndicateCommand = true;
    core::state().PaymentCommand = true;
    shell::commandMap().BookPaymentsCommand = true;
    tickets::State& t = tickets::state();
    t.MemberMode = true;
    t.OpenCharge = true;
    t.SelectedNumberText = QStringLiteral("1");
    tickets::MemberRecord& r = t.CurrentMemberRecord;
    r.ChargeMarker = tickets::kValidMarker;
    r.ChargeCents = 4800;
    r.ChargeFromWeek = 10;
    r.ChargeFromYear = 97;
    r.ChargeToWeek = 22;
    r.ChargeToYear = 97;
    WeekInputController& w = generation::weekInput();
    ASSERT_TRUE(w.setUp(-1));
    WeekInputDialog dialog(w);
    dialog.show();
    QApplication::processEvents();
    auto* change = qobject_cast<QPushButton*>(dialog.control(QStringLiteral("ChangeButton")));
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->isVisible());
    EXPECT_EQ(change->text(), QStringLiteral("&Zahlungseing."));
    change->click();
    QApplication::processEvents();
    EXPECT_TRUE(w.closed);
    EXPECT_TRUE(w.accepted);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(r.ChargeMarker, 0);
    EXPECT_EQ(r.ChargeCents, 0);
    EXPECT_EQ(core::state().PeriodFromText, QStringLiteral("10/97"));
    EXPECT_EQ(core::state().PeriodToText, QStringLiteral("22/97"));
}

}  // namespace

// After the message about a week beyond its year the field shows the refused text selected as the
// use selects it (one week: the week part, a period: all), so the digits typed next replace it.
TEST_F(WeekInputView, TypingAfterTheMessageReplacesTheRefusedWeek) {
    struct Case {
        int16_t command, asPeriod;
        const char* typedNext;
    };
    for (const Case k : {Case{5013, -1, "1226"}, Case{4001, 0, "12"}}) {
        SCOPED_TRACE(k.command);
        core::state().CommandId = k.command;
        core::state().CommandGroup = static_cast<int16_t>(k.command / 1000 * 1000);
        shell::SetFunctionFlags();
        core::state().ContinueFlag = -1;
        WeekInputController& w = generation::weekInput();
        ASSERT_TRUE(w.setUp(k.asPeriod));
        WeekInputDialog dialog(w);
        dialog.show();
        QApplication::processEvents();
        QLineEdit* from = dialog.weekField(0);
        from->setFocus();
        from->selectAll();
        for (const QChar ch : QStringLiteral("5426")) test::keyClick(from, ch.unicode(), QString(ch));
        // The complete text moved the focus on; leaving the field checked it.
        tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Woche grösser als 53"), 0);
        tp.timers().advance(1);
        QApplication::processEvents();
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        EXPECT_EQ(from->text(), QStringLiteral("54/26"));
        QWidget* typedInto = dialog.focusWidget();
        EXPECT_EQ(typedInto, from);
        for (const QChar ch : QString::fromLatin1(k.typedNext))
            test::keyClick(typedInto ? typedInto : from, ch.unicode(), QString(ch));
        EXPECT_EQ(from->text(), QStringLiteral("12/26"));
        w.esc();
    }
}

// A taken start week lets the focus go where the person moves it, by Tab or by a click into the end
// field; the spinner arrows take no Tab. Only a refused week brings the focus back.
TEST_F(WeekInputView, LeavingATakenWeekKeepsTheFocusWhereThePersonMovedIt) {
    WeekInputController& w = generation::weekInput();
    ASSERT_TRUE(w.setUp(-1));
    WeekInputDialog dialog(w);
    dialog.show();
    QApplication::processEvents();
    QLineEdit* from = dialog.weekField(0);
    QLineEdit* to = dialog.weekField(1);
    for (const bool byTab : {true, false}) {
        SCOPED_TRACE(byTab ? "Tab" : "click");
        from->setFocus();
        from->selectAll();
        // A week of one digit waits for more.
        for (const QChar ch : QStringLiteral("2/")) test::keyClick(from, ch.unicode(), QString(ch));
        ASSERT_TRUE(from->hasFocus());
        if (byTab)
            test::keyClick(from, Qt::Key_Tab);
        else
            to->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_TRUE(to->hasFocus()) << (dialog.focusWidget()
                                            ? dialog.focusWidget()->objectName().toStdString()
                                            : std::string("(none)"));
        EXPECT_EQ(from->text(), QStringLiteral("2/"));
    }
    // A refused week: the message, then the focus back in the refused field.
    from->setFocus();
    from->selectAll();
    for (const QChar ch : QStringLiteral("0/")) test::keyClick(from, ch.unicode(), QString(ch));
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Woche kleiner als 1"), 0);
    to->setFocus(Qt::MouseFocusReason);
    tp.timers().advance(1);
    QApplication::processEvents();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_TRUE(from->hasFocus());
    w.esc();
}
