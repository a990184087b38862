/*
 * Runs the parameter dialog by calling its event handlers directly, then checks its public fields,
 * the shared state and the bytes of the stored parameter file. Each test creates a TestPlatform
 * and calls prepare() before a form exists. The wanted page is passed through the shared state: 0
 * gives the full dialog with tabs, while 3 or 6 gives that page alone. Edits stay in the page
 * objects until ok() stores them or esc() drops them. ContinueFlag carries the outcome: it stays
 * -1 after ok() and becomes 0 after esc().
 */
#include "core/sysparam_form.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/state.h"
#include "core/winpar.h"
#include "runtime/data_paths.h"
#include "shell/menu_handlers.h"
#include "shell/state.h"
#include "statistics/filter_settings.h"
#include "support/game_setup.h"
#include "support/money.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"
#include "tickets/state.h"

using namespace numaris;
using core::state;
using core::SystemParameterForm;

namespace {

// Puts the same repaired record into the file and into memory, so that a later difference can only
// come from the form under test. ASSERT_TRUE needs a void function and leaves only this helper
// when it fails; the calling test carries on.
void prepare(int16_t country = 9) {
    core::WinParRecord rec = test::repairedWinParRecord(country);
    ASSERT_TRUE(test::writeWinPar(rec));
    state().WinParRecord = rec;
    test::enterCountry(country);
    core::CloseWinPar();
    statistics::filterState().FilterFileValid = true;
    // esc() sets this flag to 0, so it has to start at -1 for a test to tell the two ways of
    // closing apart.
    state().ContinueFlag = -1;
}

// Reads from disk on each call, so it shows what was really written and not what the record in
// memory holds. If the file can't be opened the result is an empty array.
QByteArray winParBytes() {
    QFile f(rt::resolvePath(QString::fromLatin1(core::kWinParFileName)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opens the form on `page` as the caller protocol does and activates it.
void open(SystemParameterForm& form, int16_t page) {
    // Set before load(), because the form takes its page from here. The value is used up: after
    // opening it reads 0 again.
    core::state().SysParamPage = page;
    form.load();
    form.activate();
}

}  // namespace

TEST(SystemParameterForm, FilterPageAlone) {
    test::TestPlatform tp;
    prepare();
    SystemParameterForm form;
    open(form, 6);
    EXPECT_FALSE(form.tabStripVisible);
    EXPECT_FALSE(form.keypadShown);
    EXPECT_FALSE(form.keypadVisible);
    EXPECT_TRUE(form.standardVisible);
    // The OK button lies to the right of the page frame, past the frame's left edge plus its
    // width.
    EXPECT_GT(form.okButton.left, form.pageFrameLeft + form.pageFrameWidth);
    EXPECT_EQ(form.caption, QStringLiteral("Qualitative Filter ändern"));
    EXPECT_EQ(form.helpContext, 2013);
    EXPECT_EQ(core::state().SysParamPage, 0);
}

TEST(SystemParameterForm, RunTimesFromTheTicketData) {
    test::TestPlatform tp;
    prepare();
    SystemParameterForm form;
    open(form, 3);
    EXPECT_EQ(core::state().SysParamPage, 0);
    EXPECT_FALSE(form.tabStripVisible);
    EXPECT_TRUE(form.setUp[3]);
    // Opening one page must not build the others; the setUp flags are kept per page number.
    EXPECT_FALSE(form.setUp[4] || form.setUp[2] || form.setUp[1]);
    EXPECT_TRUE(form.keypadVisible);
    EXPECT_EQ(form.caption, QStringLiteral("Laufzeiten ändern"));
}

// Letters choose the tabs, and the result of keyDown() tells whether the key is still unused:
// false means it was taken, true that it was not.
TEST(SystemParameterForm, KeysOfTheFullDialog) {
    test::TestPlatform tp;
    prepare();
    SystemParameterForm form;
    open(form, 0);
    EXPECT_TRUE(form.tabStripVisible);
    EXPECT_EQ(form.currentPage, 1);  // the full dialog opens on its first tab
    EXPECT_EQ(form.caption, QString::fromUtf8("Parameter ändern"));
    EXPECT_FALSE(form.keypad.keys[11].visible);
    // The dialog has to fit the output form with 10 units to spare.
    EXPECT_LE(form.height, core::state().OutputFormHeight - 10);
    // The letter of the tab already shown still counts as used: the page stays 1 and
    // PendingKeyCode is cleared.
    EXPECT_FALSE(form.keyDown('A'));
    EXPECT_EQ(form.currentPage, 1);
    EXPECT_EQ(core::state().PendingKeyCode, 0);
    EXPECT_FALSE(form.keyDown('P'));
    EXPECT_EQ(form.currentPage, 2);
    EXPECT_EQ(form.caption, QStringLiteral("Preise ändern"));
    EXPECT_TRUE(form.keypad.keys[10].visible);
    // X belongs to no tab, so the key stays pending and beeps. A count of exactly 1 also proves
    // that A and P before it were silent.
    EXPECT_TRUE(form.keyDown('X'));
    EXPECT_EQ(tp.beeper().count(), 1);
    EXPECT_EQ(core::state().PendingKeyCode, 'X');
    // 3 <-> 4 keeps the row frame; the last run-time row hides on the tip-count page.
    form.keyDown('L');
    EXPECT_TRUE(form.frameVisible[3]);
    form.keyDown('T');
    // Both pages share one set of rows, so either frame may be the one on show; what matters is
    // that the rows don't vanish in the switch.
    EXPECT_TRUE(form.frameVisible[4] || form.frameVisible[3]);
    EXPECT_FALSE(form.rows.rows[4].visible);
    form.keyDown('L');
    EXPECT_TRUE(form.rows.rows[4].visible);
    form.keyDown('B');
    EXPECT_FALSE(form.frameVisible[3] || form.frameVisible[4]);
    EXPECT_TRUE(form.standardVisible);
}

// Two ways to leave the file alone: OK without an edit, and Esc after one. The inner blocks
// destroy each form before the next step, so the checks at the end see the state that a closed
// dialog leaves behind.
TEST(SystemParameterForm, NothingChangedWritesNothing) {
    test::TestPlatform tp;
    prepare();
    const QByteArray before = winParBytes();
    {
        SystemParameterForm form;
        open(form, 0);
        form.ok();
        EXPECT_TRUE(form.hidden);
        EXPECT_EQ(state().ContinueFlag, -1);
    }
    EXPECT_EQ(winParBytes(), before);
    {
        SystemParameterForm form;
        open(form, 0);
        form.keyDown('A');
        // Negating the shown value makes this a real change whatever the option's starting value
        // was.
        form.options.OptionClicked(1, !form.options.boxes[1].value);
        form.esc();
        EXPECT_EQ(state().ContinueFlag, 0);
    }
    EXPECT_EQ(winParBytes(), before);
    EXPECT_FALSE(state().WinParOpen);
    EXPECT_EQ(core::input().FocusedField, nullptr) << "no pointer into the closed form";
}

// With SyndicateCommand set and OutsideSyndicateCommand off, page 2 edits the share prices of the
// syndicate instead of the game prices. Those don't belong in the parameter file, so OK must leave
// its bytes as they were.
TEST(SystemParameterForm, SyndicateSharePricesAreNotWritten) {
    test::TestPlatform tp;
    prepare(2);
    core::state().SyndicateCommand = true;
    state().OutsideSyndicateCommand = false;
    const QByteArray before = winParBytes();
    SystemParameterForm form;
    open(form, 2);
    ASSERT_FALSE(form.prices.rows.empty());
    EXPECT_TRUE(form.caption.startsWith(QStringLiteral("Anteil-Preise für Tipp-Gemeinschaft")));
    form.prices.rows[0].field.Text = QStringLiteral("3,50");
    // The text above was assigned without calling PriceFieldChanged(), so the page is marked as
    // edited by hand.
    form.prices.changed = true;
    form.ok();
    EXPECT_EQ(winParBytes(), before);
}

// The share prices of a syndicate through the price page and back: a price left as shown keeps its
// cents, a typed one is taken exactly, and the page shows both again.
TEST(SystemParameterForm, SharePricesMakeAnExactRoundTrip) {
    test::TestPlatform tp;
    prepare(2);
    core::state().SyndicateCommand = true;
    state().OutsideSyndicateCommand = false;
    auto& t = tickets::state();
    // Prices start at index 1, while the page's rows start at 0: row 0 shows SharePrices[1], here
    // 2.5, and row 2 shows SharePrices[3], here 0.7.
    t.SharePrices = {rt::Currency{}, test::money("2.5"), test::money("1.15"), test::money("0.7"), {}};
    {
        SystemParameterForm form;
        open(form, 2);
        ASSERT_GE(form.prices.rows.size(), 3u);
        EXPECT_EQ(form.prices.rows[0].field.Text, QStringLiteral("2,50"));
        EXPECT_EQ(form.prices.rows[1].field.Text, QStringLiteral("1,15"));
        EXPECT_EQ(form.prices.rows[2].field.Text,
                  QStringLiteral(",70"));  // the page's format has no leading zero
        // Same order of calls as for a typed edit: enter the field, change its text, report the
        // change. Rows 0 and 2 are left untouched to show that their cents survive.
        form.prices.EnterPriceField(1);
        form.prices.rows[1].field.Text = QStringLiteral("3,10");
        form.prices.PriceFieldChanged(1);
        form.ok();
        EXPECT_TRUE(form.hidden);
    }
    const auto& h = t.CurrentSyndicateHeader;
    EXPECT_EQ(h.SharePriceMarker, 12345);
    // The header counts from 0 and holds whole cents, so 2,50 becomes 250 at index 0 and ,70
    // becomes 70 at index 2. The typed 3,10 replaces 115 with 310.
    EXPECT_EQ(h.SharePriceCents[0], 250);
    EXPECT_EQ(h.SharePriceCents[1], 310);
    EXPECT_EQ(h.SharePriceCents[2], 70);
    EXPECT_EQ(t.SharePrices[1], test::money("2.5"));
    EXPECT_EQ(t.SharePrices[2], test::money("3.1"));
    // A second form starts from the stored prices, not from the first form's fields, which are
    // gone by now.
    SystemParameterForm again;
    open(again, 2);
    EXPECT_EQ(again.prices.rows[0].field.Text, QStringLiteral("2,50"));
    EXPECT_EQ(again.prices.rows[1].field.Text, QStringLiteral("3,10"));
    EXPECT_EQ(again.prices.rows[2].field.Text,
              QStringLiteral(",70"));  // the page's format has no leading zero
}

// Goes through the menu command instead of open(). The dialog runs inside that call, so the
// handler playing the user has to be registered beforehand.
TEST(SystemParameterForm, PriceTypedOnThePricesPageIsStored) {
    test::TestPlatform tp;
    prepare();
    state().OutsideSyndicateCommand = true;
    state().GameSelected = true;
    tp.interaction().expectDialog(QStringLiteral("SystemParameterForm"), [](const platform::Prompt& p) {
        // The cast throws std::bad_any_cast if the prompt carries anything but a pointer to this
        // form type.
        auto* form = std::any_cast<SystemParameterForm*>(p.context);
        form->activate();
        EXPECT_EQ(form->currentPage, 2);
        form->prices.EnterPriceField(0);
        core::EntryField& f = form->prices.rows[0].field;
        // 50 is the character code of the digit 2, which is put in front of the text below as if
        // it had just been typed.
        core::state().PendingKeyCode = 50;
        // A zero price appears without a leading zero. With the 2 in front it reads 2,000, and the
        // caret stands at 1, just behind the new digit.
        EXPECT_EQ(f.Text, QStringLiteral(",000"));
        f.Text = QStringLiteral("2") + f.Text;
        f.SelStart = 1;
        form->prices.PriceFieldChanged(0);
        EXPECT_EQ(f.Text, QStringLiteral("2,000"));
        form->ok();
        return platform::Reply{};
    });
    shell::DoSetSysParams(0, 1);  // Shift: the prices page
    const core::WinParRecord stored = test::readWinPar();
    // The record holds the price times 1,000, so 2,000 is stored as 2000. The integer division
    // compares whole units only.
    EXPECT_EQ(stored.PriceForm1 / 1000, 2);
    EXPECT_EQ(stored.PriceMarker2, core::kMarkerValid);
    // Read back at the dialog's scale, whatever the form-3 price.
    EXPECT_EQ(state().GameFormPrice1, test::money("2"));
    EXPECT_EQ(state().ContinueFlag, -1);
}

TEST(SystemParameterForm, ButtonsPanelsArrowsAndFocus) {
    test::TestPlatform tp;
    prepare();
    SystemParameterForm form;
    open(form, 0);
    form.selectTab(2);
    ASSERT_EQ(form.currentPage, 2);
    // With 12 rows, for example, Up from row 0 gives 11 and Down from row 11 gives 0.
    const int count = static_cast<int>(form.prices.rows.size());
    // Up and Down stay within the rows, wrapping at either end; the key goes no further.
    EXPECT_EQ(form.arrowInRow(0, core::keys::Up), count - 1);
    EXPECT_EQ(core::state().PendingKeyCode, 0);
    EXPECT_TRUE(core::state().KeysSent);
    EXPECT_EQ(form.arrowInRow(count - 1, core::keys::Down), 0);
    EXPECT_EQ(form.arrowInRow(3, core::keys::Down), 4);
    // Left is no move between rows; -1 can't be mistaken for a row index.
    EXPECT_EQ(form.arrowInRow(3, core::keys::Left), -1);
    // A click on a row's panel focuses its field, except while the controls are updated.
    EXPECT_EQ(form.rowClicked(2), &form.prices.rows[2].field);
    state().ControlsUpdating = true;
    EXPECT_EQ(form.rowClicked(2), nullptr);
    state().ControlsUpdating = false;
    // The row count is one past the last index and has to give a null pointer, not a read beyond
    // the rows.
    EXPECT_EQ(form.rowClicked(count), nullptr);
    form.enterPriceField(5);
    form.keyDown('L');
    form.keyDown('P');
    EXPECT_EQ(form.focusIndex(), 5) << "the focus returns to the row left";

    // The run-time page: a row left with a value above its maximum wraps; Esc's mouse-down skips
    // the check of the field being left.
    form.keyDown('L');
    ASSERT_EQ(form.currentPage, 3);
    EXPECT_EQ(form.arrowInRow(0, core::keys::Up), form.rows.rowCount(true) - 1);
    // The handlers count rows from 0, but the row array and RunWeeksInput are used from 1:
    // entering field 0 means editing rows[1].
    form.enterRowField(0);
    form.rows.rows[1].field.Text = QStringLiteral("999");
    form.leaveRowField(0);
    EXPECT_EQ(form.rows.rows[1].field.Text, QStringLiteral("1"));
    EXPECT_EQ(state().RunWeeksInput[1], 1);
    form.enterRowField(1);
    form.rows.rows[2].field.Text = QStringLiteral("999");
    // A mouse press on Esc comes before the field loses the focus. It sets ContinueFlag to 0 and
    // FocusLeaving to true, so leaving the field afterwards skips the check and 999 stays instead
    // of wrapping to 1.
    form.escMouseDown();
    EXPECT_EQ(state().ContinueFlag, 0);
    EXPECT_TRUE(core::input().FocusLeaving);
    form.leaveRowField(1);
    EXPECT_EQ(form.rows.rows[2].field.Text, QStringLiteral("999"));
    // Undoes the effect of the Esc press, so that the form goes on as an open dialog.
    state().ContinueFlag = -1;

    // Option boxes keep the page's focus index and their focus colour.
    form.keyDown('A');
    form.enterOptionBox(8);
    EXPECT_EQ(form.focusIndex(), 8);
    EXPECT_EQ(form.options.boxes[8].foreColor, state().FocusForeColor);
    form.leaveOptionBox(8);
    EXPECT_EQ(form.options.boxes[8].foreColor, state().InputTextColor);

    // Pointing at the buttons and keys explains them.
    form.hover(QStringLiteral("EscButton"));
    EXPECT_EQ(core::state().OutputForm->StatusText.caption,
              QStringLiteral("Durch Anklicken wird die Funktion oder Auswahl abgebrochen."));
    form.okMouseDown();
    // Pressing OK must reset this index to -1, so it is first given a value that differs.
    form.filter.activeNumbersIndex = 2;
    form.okMouseDown();
    EXPECT_EQ(form.filter.activeNumbersIndex, -1);
    form.esc();
}

// One button whose action depends on the page: it restores the blink rate on page 5 and switches
// the kind of filter on page 6.
TEST(SystemParameterForm, StandardButtonOnTheBlinkAndFilterPages) {
    test::TestPlatform tp;
    prepare();
    {
        SystemParameterForm form;
        open(form, 5);
        // Starts from 0 so that the 600 below can only come from the button.
        state().BlinkRate = 0;
        form.standardMouseDown();
        form.standardClick();
        EXPECT_EQ(state().BlinkRate, 600);
        EXPECT_TRUE(form.blink.changed);
        EXPECT_FALSE(core::input().FocusLeaving);
        form.esc();
    }
    // esc() left the flag at 0; the second form needs the starting value again.
    state().ContinueFlag = -1;
    SystemParameterForm form;
    open(form, 6);
    form.standardClick();
    EXPECT_TRUE(form.filter.quantitative);
    EXPECT_EQ(form.caption, QStringLiteral("Quantitative Filter ändern"));
    // After the switch the button names the other kind of filter, the one a further click would
    // lead to.
    EXPECT_EQ(form.standardCaption, QStringLiteral("&Qualitativ"));
    form.esc();
}
