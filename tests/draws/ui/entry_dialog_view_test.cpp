/*
 * Types into the payout, Glücksspirale and Spiel 77 entry forms through one common view and checks
 * the draw record they fill. A form is loaded from the shared state first and then handed to the
 * view, so enterWeek and the option flags have to come before load(). Leaving a payout field
 * stores its amount in CurrentDrawWeek, and a number field that is full passes the focus on.
 * Events are processed after most steps, so that focus changes have taken effect before they are
 * checked.
 */
#include "draws/ui/entry_dialog_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/quoten_form.h"
#include "draws/spiel77_form.h"
#include "draws/spiral_form.h"
#include "draws/state.h"
#include "generation/state.h"
#include "runtime/code_page.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "support/ui/key_input.h"

using namespace numaris;

namespace {

// Chooses country and game form, then sets the week in two places that have to agree: the current
// week in the core state and the texts in the draw record.
void enterWeek(int16_t form) {
    test::enterCountry(10);
    core::SelectGameForm(form, 1);
    auto& c = core::state();
    // Years count from 1900, so 126 is 2026.
    c.CurrentWeekYear = 126;
    c.CurrentWeekNumber = 52;
    c.CurrentWeekDigits = core::weekFieldText(52);
    c.CurrentWeekText = QStringLiteral("52/126");
    auto& w = draws::serviceState().CurrentDrawWeek;
    // The reference points to the shared record, so this assignment empties it; amounts left from
    // an earlier form would otherwise show up in the fields.
    w = draws::DrawWeekRecord{};
    rt::putFixed(w.WeekText, core::weekFieldText(52));
    rt::putFixed(w.YearText, core::recordYearText(126));
    core::state().DrawEvaluationMode = true;
    core::state().WeekInHistoryRange = true;
    core::state().CommandTitle = QStringLiteral("Ziehungsvergleich");
}

using test::keyClick;
using test::shot;

// Key presses as a person types them into the focused widget.
void keyClicks(QWidget* w, const QString& text) {
    // The focus is asked for again at each character, because a full field passes it on in the
    // middle of the text. The widget given is used when nothing has the focus.
    for (const QChar ch : text) {
        // Qt's key codes for letters are those of the capitals, so a typed x becomes Key_X while
        // the event still carries the small letter as its text.
        int key = ch.toUpper().unicode();
        if (ch == QLatin1Char(',')) key = Qt::Key_Comma;
        keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, key, QString(ch));
    }
}

}  // namespace

TEST(EntryDialogView, PayoutDialogWithTwoFramesTakesTypedAmounts) {
    test::TestPlatform tp;
    enterWeek(2);
    core::state().NewRulesEra = false;
    auto& c = core::state();
    c.PlayExtraLottery1 = true;
    c.AskQuotasOption = true;
    draws::QuotenForm form;
    form.load();
    draws::ui::EntryDialogView view(form);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Ziehungsvergleich (Woche 52/126)"));
    auto* frameB = view.findChild<QGroupBox*>(QStringLiteral("QuotenBFrame"));
    ASSERT_NE(frameB, nullptr);
    EXPECT_TRUE(frameB->isVisible());
    EXPECT_EQ(frameB->title(), QStringLiteral("Gewinnquoten Ziehung B"));
    auto* first = view.findChild<QLineEdit*>(QStringLiteral("QuotenAFeld(2)"));
    ASSERT_NE(first, nullptr);
    first->setFocus();
    QApplication::processEvents();
    // setFocus alone is not relied on to select the amount; with the selection made here the typed
    // text replaces it.
    first->selectAll();
    keyClicks(first, QStringLiteral("12,5"));
    keyClick(first, Qt::Key_Return);
    QApplication::processEvents();
    // Amounts are kept in tenths: 12,50 is stored as 125. Return stores the field and moves on to
    // the next one.
    EXPECT_EQ(draws::serviceState().CurrentDrawWeek.PayoutsA[2], 125);
    EXPECT_TRUE(view.findChild<QLineEdit*>(QStringLiteral("QuotenAFeld(3)"))->hasFocus());
    shot(view, "quoten_form.png");
    view.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    EXPECT_TRUE(form.closed);
    EXPECT_EQ(view.result(), QDialog::Accepted);
}

// A payout field as a person meets it: entered by click or key its whole amount is selected, so what
// is typed replaces it; the comma goes to the decimals; Ctrl+A selects again; an amount the record
// cannot keep is refused with a message.
TEST(EntryDialogView, PayoutFieldsTakeWhatIsTypedAsAPersonMeansIt) {
    test::TestPlatform tp;
    enterWeek(2);
    core::state().NewRulesEra = false;
    draws::QuotenForm form;
    form.load();
    draws::ui::EntryDialogView view(form);
    view.show();
    QApplication::processEvents();
    auto* first = view.findChild<QLineEdit*>(QStringLiteral("QuotenAFeld(2)"));
    auto* second = view.findChild<QLineEdit*>(QStringLiteral("QuotenAFeld(3)"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // A click in the middle of the field would normally set the cursor there and select nothing,
    // so it shows whether entering the field selects the amount.
    const auto clickInto = [](QLineEdit* e) {
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() / 2, e->height() / 2));
        QApplication::processEvents();
    };
    clickInto(first);
    EXPECT_EQ(first->selectedText(), first->text());
    // Unlike the helper above, QTest::keyClicks sends the whole text to the widget given, wherever
    // the focus goes.
    QTest::keyClicks(first, QStringLiteral("12,5"));
    // The field completes the decimals while typing: the second one is already there before the
    // field is left.
    EXPECT_EQ(first->text(), QStringLiteral("12,50"));
    QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(first->selectedText(), QStringLiteral("12,50"));
    QTest::keyClicks(first, QStringLiteral("7"));
    EXPECT_EQ(first->text(), QStringLiteral("7,00"));
    QTest::keyClick(first, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(draws::serviceState().CurrentDrawWeek.PayoutsA[2], 70);
    // Entered by key, a comma first: the decimals.
    EXPECT_EQ(second->selectedText(), second->text());
    QTest::keyClicks(second, QStringLiteral(",5"));
    EXPECT_EQ(second->text(), QStringLiteral("0,50"));
    // A click in the middle of a stored amount: the new digits replace it.
    clickInto(first);
    // Clicking into the first field took the focus from the second, which stored its 0,50 as 5
    // tenths.
    EXPECT_EQ(draws::serviceState().CurrentDrawWeek.PayoutsA[3], 5);
    EXPECT_EQ(first->selectedText(), QStringLiteral("7,00"));
    QTest::keyClicks(first, QStringLiteral("3"));
    EXPECT_EQ(first->text(), QStringLiteral("3,00"));
    // Too large for the record: refused with the limit named, the amount before it stays.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("214.748.364,70"), 0);
    // Zeros go in before the comma. Seven of them turn 3 into 30.000.000; the eighth would make
    // 300.000.000, above the limit of 214.748.364,70, which is 2147483647 tenths, the largest
    // signed 32-bit value. The message is expected before typing because the key press itself
    // raises it.
    QTest::keyClicks(first, QStringLiteral("00000000"));
    // Checked before the field is left, so the refusal has to come from typing and not from
    // storing.
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(first->text(), QStringLiteral("30.000.000,00"));
    QTest::keyClick(first, Qt::Key_Return);
    QApplication::processEvents();
    // The amount kept is 30.000.000,00, or 300000000 tenths.
    EXPECT_EQ(draws::serviceState().CurrentDrawWeek.PayoutsA[2], 300000000);
    view.findChild<QPushButton*>(QStringLiteral("EscButton"))->click();
}

TEST(EntryDialogView, GluecksspiraleWithBothLotteryRowsMovesOnWhenAFieldIsFull) {
    test::TestPlatform tp;
    enterWeek(4);
    auto& c = core::state();
    // Each of the two lotteries brings its own LotterieFeld row, so both flags have to be set
    // before the form is loaded.
    c.PlayExtraLottery1 = true;
    c.PlayExtraLottery2 = true;
    c.DrawWeekFrom1985 = true;
    draws::SpiralForm form;
    form.load();
    draws::ui::EntryDialogView view(form);
    view.show();
    QApplication::processEvents();
    EXPECT_TRUE(view.findChild<QLineEdit*>(QStringLiteral("LotterieFeld(0)"))->isVisible());
    EXPECT_TRUE(view.findChild<QLineEdit*>(QStringLiteral("LotterieFeld(1)"))->isVisible());
    auto* first = view.findChild<QLineEdit*>(QStringLiteral("SprZahlenFeld(0)"));
    first->setFocus();
    QApplication::processEvents();
    // The first field takes a single digit, so one key fills it and the focus moves on without
    // Return.
    keyClicks(first, QStringLiteral("7"));
    QApplication::processEvents();
    EXPECT_TRUE(view.findChild<QLineEdit*>(QStringLiteral("SprZahlenFeld(1)"))->hasFocus());
    // The count is taken just before the wrong key, so earlier beeps do not matter; a letter in a
    // number field gives exactly one more.
    const int beeps = tp.beeper().count();
    keyClicks(view.findChild<QLineEdit*>(QStringLiteral("SprZahlenFeld(1)")), QStringLiteral("x"));
    EXPECT_EQ(tp.beeper().count(), beeps + 1);
    shot(view, "spiral_form.png");
    view.findChild<QPushButton*>(QStringLiteral("EscButton"))->click();
    EXPECT_TRUE(form.closed);
    // Leaving with Esc also clears ContinueFlag, which stops the command that asked for the
    // numbers.
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

TEST(EntryDialogView, Spiel77ResultFormShowsBothRows) {
    test::TestPlatform tp;
    enterWeek(1);
    // Room for the result lines, each in its own box: no page waits.
    shell::state().OutputAreaBottom = 1000000;
    core::state().PageLastLine = 30000;
    auto& c = core::state();
    c.PlayExtraLottery1 = c.PlayExtraLottery2 = true;
    c.ExtraLottery1Played = true;
    auto& t = generation::serviceState().CurrentTicketWeek;
    // A float holds whole numbers exactly up to 16777216, so seven digits such as 7654321 survive,
    // but longer ones might not.
    t.Factor1 = t.Factor2 = 7654321.0f;
    draws::Spiel77Form form;
    // load() can report that there is nothing to ask; the view is built after it has agreed.
    ASSERT_TRUE(form.load());
    draws::ui::EntryDialogView view(form);
    view.show();
    QApplication::processEvents();
    auto* spiel77 = view.findChild<QLineEdit*>(QStringLiteral("Spiel77Feld"));
    auto* super6 = view.findChild<QLineEdit*>(QStringLiteral("Super6Feld"));
    ASSERT_NE(super6, nullptr);
    EXPECT_TRUE(super6->isVisible());
    spiel77->setFocus();
    QApplication::processEvents();
    keyClicks(spiel77, QStringLiteral("1234567"));
    QApplication::processEvents();
    // The seventh digit fills Spiel 77 and hands the focus to Super 6, so the next text needs no
    // click.
    EXPECT_TRUE(super6->hasFocus());
    keyClicks(super6, QStringLiteral("123456"));
    QApplication::processEvents();
    shot(view, "spiel77_form.png");
    view.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    EXPECT_TRUE(form.closed);
    EXPECT_FLOAT_EQ(draws::serviceState().CurrentDrawWeek.Super6Number, 123456.0f);
}
