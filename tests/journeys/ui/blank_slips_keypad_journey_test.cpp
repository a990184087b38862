// A person fills the blank-slip dialog with the mouse alone: the keypad beside the fields types
// the number of slips into the field being entered, "Weiter" moves on to the games per slip, and
// the field being entered is the one in the focus colours. OK starts the run with those values.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/state.h"
#include "journeys/ui/driver.h"
#include "shell/state.h"
#include "shell/ui/control_table_view.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;
using journey::onModal;

namespace {

// Back and text colour of a field as it is painted.
struct Look {
    QColor back, text;
};
// The colours come from the field's palette rather than from grabbed pixels, so they compare
// exactly with the colours converted from the state.
Look lookOf(const QLineEdit* field) {
    return {field->palette().color(QPalette::Base), field->palette().color(QPalette::Text)};
}

// Keys are found by object name and index, not by caption: in this dialog 7 types "2", 5 types "6"
// and 12 is "Weiter". An absent key ends just this helper, and the caller goes on.
void pressKey(QWidget& dialog, int key) {
    auto* b = dialog.findChild<QPushButton*>(QStringLiteral("Digit(%1)").arg(key));
    ASSERT_NE(b, nullptr) << key;
    QTest::mouseClick(b, Qt::LeftButton);
    // The key goes to the field as a posted key press.
    QApplication::processEvents();
    QApplication::processEvents();
}

}  // namespace

TEST(Journey, TheBlankSlipDialogIsFilledThroughItsKeypadAndShowsTheFieldBeingEntered) {
    journey::Install install;
    // Filled inside the acts and checked after run() returns. The starting values all fail those
    // checks, so an act that does not run is noticed.
    QString insertPrompt, slipsTyped, gamesTyped;
    bool slipsEnteredFirst = false, gamesEnteredAfterWeiter = false, slipsNormalAfterWeiter = false;
    bool noCommaKey = false;
    int16_t slips = 0, games = 0;
    install.run([&](shell::ui::MainWindow& main) {
        journey::onAnyWindow([&](QWidget& w) {
            if (!w.isModal()) return true;
            const QString shown = journey::shownText(w);
            if (shown.contains(QStringLiteral("einlegen"))) {
                insertPrompt = shown;
                click(w, QStringLiteral("Abbrechen"));
                return true;
            }
            // One button per call, in this order of preference; a window that follows is served by
            // a later call.
            for (const char* b : {"Verteilungsanalyse berechnen", "Aktualisieren", "Ja", "Ok"})
                if (journey::button(w, QString::fromUtf8(b))) {
                    click(w, QString::fromUtf8(b));
                    return true;
                }
            return false;
        });
        journey::chooseMenu(main,
                            {QStringLiteral("Statistik"), QStringLiteral("Ziehungsstatistik aktualisieren")});
        // The condition does not come true, so this is a plain pause of three seconds in which the
        // update runs and its windows are served.
        journey::waitUntil([] { return false; }, 3000);
        // A queued act is asked before the handler above, which would otherwise click "Ok" in this
        // dialog with its first values.
        onModal(QStringLiteral("Blankoscheinen"), [&](QWidget& w) {
            const core::State& c = core::state();
            const QColor focusBack = shell::ui::fromBgr(c.FocusBackColor);
            const QColor focusFore = shell::ui::fromBgr(c.FocusForeColor);
            const QColor normalBack = shell::ui::fromBgr(c.FieldBackColor);
            auto* slipsField = w.findChild<QLineEdit*>(QStringLiteral("ScheineFeld"));
            auto* gamesField = w.findChild<QLineEdit*>(QStringLiteral("SpieleFeld"));
            ASSERT_TRUE(slipsField && gamesField);
            QApplication::processEvents();
            // Digit(9) must be there too, or the absence of Digit(10) could just mean that the
            // keys go by other names.
            noCommaKey = !w.findChild<QPushButton*>(QStringLiteral("Digit(10)")) &&
                         w.findChild<QPushButton*>(QStringLiteral("Digit(9)"));
            slipsEnteredFirst = slipsField->hasFocus() && lookOf(slipsField).back == focusBack &&
                                lookOf(slipsField).text == focusFore && lookOf(gamesField).back == normalBack;
            // No selectAll() here: getting "2" alone shows that the dialog itself selected the old
            // text on entry.
            pressKey(w, 7);  // "2" over the selected " 1"
            slipsTyped = slipsField->text();
            pressKey(w, 12);  // "Weiter"
            gamesEnteredAfterWeiter = gamesField->hasFocus() && lookOf(gamesField).back == focusBack;
            slipsNormalAfterWeiter = lookOf(slipsField).back == normalBack;
            journey::shot(w.grab().toImage(), "blank_slips_keypad.png");
            // Selected by hand, so that the 6 replaces the old value instead of joining it.
            gamesField->selectAll();
            pressKey(w, 5);  // "6"
            gamesTyped = gamesField->text();
            click(w, QStringLiteral("Ok"));
            // Read straight after the click and still inside the act, because the program has
            // ended once run() returns.
            slips = int16_t(core::state().PrintTicketCount);
            games = c.GamesPerTicket;
        });
        journey::chooseMenu(main, {QStringLiteral("Drucken"), QStringLiteral("Drucken Blankoscheine")});
        EXPECT_TRUE(journey::waitActs(20000));
        // The prompt is recorded by the window handler, not by a queued act, so waitActs() does
        // not wait for it. A timeout shows as the empty prompt checked below.
        journey::waitUntil([&] { return !insertPrompt.isEmpty(); }, 20000);
    });
    EXPECT_TRUE(noCommaKey) << "the keypad has no comma key here";
    EXPECT_TRUE(slipsEnteredFirst) << "the slips field is entered first, in the focus colours";
    EXPECT_EQ(slipsTyped, QStringLiteral("2"));
    EXPECT_TRUE(gamesEnteredAfterWeiter);
    EXPECT_TRUE(slipsNormalAfterWeiter);
    EXPECT_EQ(gamesTyped, QStringLiteral("6"));
    EXPECT_EQ(slips, 2);
    EXPECT_EQ(games, 6);
    EXPECT_FALSE(insertPrompt.isEmpty()) << "the run reached the slip printer";
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
