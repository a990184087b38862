// The system-parameter dialog offscreen: its pages, keys, keypad and buttons over the controller,
// and the settings command through the real interaction. With NUMARIS_SHOTS=<folder> the full
// dialog, the filter page in both kinds and the blink page are saved as pictures.
#include "core/ui/sysparam_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>

#include "core/country.h"
#include "core/prices.h"
#include "core/state.h"
#include "core/winpar.h"
#include "draws/state.h"
#include "platform/qt/qt_interaction.h"
#include "platform/surface_metrics.h"
#include "runtime/data_paths.h"
#include "shell/menu_handlers.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "statistics/filter_settings.h"
#include "support/game_setup.h"
#include "support/money.h"
#include "support/test_platform.h"
#include "support/ui/modal.h"
#include "support/winpar_fixture.h"

using namespace numaris;
using core::state;
using core::SystemParameterForm;
using core::ui::SystemParameterDialog;

namespace {

void prepare(int16_t country = 9) {
    core::WinParRecord rec = test::repairedWinParRecord(country);
    ASSERT_TRUE(test::writeWinPar(rec));
    state().WinParRecord = rec;
    test::enterCountry(country);
    core::CountryPriceBlock(country, 0);
    core::LoadPrices(-1);
    core::CloseWinPar();
    statistics::filterState().FilterFileValid = true;
    state().ContinueFlag = -1;
    state().OutsideSyndicateCommand = true;
}

void open(SystemParameterForm& form, int16_t page) {
    core::state().SysParamPage = page;
    form.load();
}

void shoot(QWidget& w, const char* name) {
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty()) {
        EXPECT_TRUE(w.grab().save(QString::fromLocal8Bit(to) + QLatin1Char('/') + QLatin1String(name)));
    }
}

// A key typed into the focused control, as the keyboard delivers it.
void type(int key, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(to, &release);
}

QByteArray winParBytes() {
    QFile f(rt::resolvePath(QString::fromLatin1(core::kWinParFileName)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(SystemParameterDialog, FullDialogWithTabsKeypadAndPageKeys) {
    test::TestPlatform tp;
    prepare();
    SystemParameterForm form;
    open(form, 0);
    SystemParameterDialog d(form);
    d.show();
    QApplication::processEvents();
    // The full dialog opens on its first tab; "p" goes to the prices.
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Parameter ändern"));
    EXPECT_EQ(d.tabStrip()->currentIndex(), 0);
    type(Qt::Key_P, QStringLiteral("p"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Preise ändern"));
    ASSERT_TRUE(d.tabStrip()->isVisible());
    ASSERT_EQ(d.tabStrip()->count(), 5);
    EXPECT_EQ(d.tabStrip()->tabText(0), QStringLiteral("P&arameter"));
    EXPECT_EQ(d.tabStrip()->tabToolTip(3), QStringLiteral("Standard Tipp-Anzahl für Spielscheine festlegen"));
    EXPECT_EQ(d.tabStrip()->currentIndex(), 1);
    EXPECT_TRUE(d.keypad()->isVisible());
    EXPECT_TRUE(d.keypadKey(10)->isVisible());   // ","
    EXPECT_FALSE(d.keypadKey(11)->isVisible());  // "/"
    EXPECT_FALSE(d.standardButton()->isVisible());
    EXPECT_LE(d.height(), platform::twipsToPixels(core::state().OutputFormHeight - 10));
    for (int i = 0; i < 12; ++i) ASSERT_NE(d.priceField(i), nullptr) << i;
    EXPECT_EQ(d.priceField(12), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), d.priceField(0));
    shoot(d, "sysparam_full.png");

    // Down and Up move between the price rows, wrapping at either end.
    type(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), d.priceField(11));
    type(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), d.priceField(0));

    // "l" shows the run times and never reaches the field; "x" beeps and goes on to it.
    const QString before = d.priceField(0)->text();
    type(Qt::Key_L, QStringLiteral("l"));
    EXPECT_EQ(form.currentPage, 3);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Laufzeiten ändern"));
    EXPECT_TRUE(d.pageFrame(3)->isVisible());
    EXPECT_FALSE(d.pageFrame(2)->isVisible());
    EXPECT_FALSE(d.keypadKey(10)->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), d.rowField(0));
    EXPECT_TRUE(d.rowField(3)->isVisible());
    type(Qt::Key_T, QStringLiteral("t"));
    EXPECT_TRUE(d.pageFrame(4)->isVisible());
    EXPECT_FALSE(d.rowField(3)->isVisible()) << "the tip-count page has a row fewer";
    type(Qt::Key_P, QStringLiteral("p"));
    EXPECT_EQ(d.priceField(0)->text(), before);
    const int beeps = tp.beeper().count();
    type(Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(tp.beeper().count(), beeps + 2) << "the form and the money field both refuse it";
    EXPECT_EQ(d.priceField(0)->text(), before);

    // The options page: boxes in their column, the focus colour on the box that has the focus.
    type(Qt::Key_A, QStringLiteral("a"));
    EXPECT_FALSE(d.keypad()->isVisible());
    EXPECT_TRUE(d.optionBox(0)->isVisible());
    EXPECT_FALSE(d.optionBox(2)->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), d.optionBox(0));
    d.optionBox(1)->setFocus();
    EXPECT_EQ(form.focusIndex(), 1);
    EXPECT_EQ(form.options.boxes[1].foreColor, state().FocusForeColor);
    EXPECT_EQ(form.options.boxes[0].foreColor, state().InputTextColor);

    // Pointing at OK explains it; Esc ends without writing.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(d.okButton(), &enter);
    EXPECT_EQ(core::state().OutputForm->StatusText.caption,
              QStringLiteral("Durch Anklicken wird die Funktion oder Auswahl beendet."));
    const QByteArray bytes = winParBytes();
    d.escButton()->click();
    EXPECT_TRUE(form.hidden);
    EXPECT_EQ(state().ContinueFlag, 0);
    EXPECT_EQ(winParBytes(), bytes);
}

TEST(SystemParameterDialog, KeypadKeysReachThePriceField) {
    test::TestPlatform tp;
    prepare();
    state().GameFormPrice1 = rt::Currency{};
    SystemParameterForm form;
    open(form, 2);
    SystemParameterDialog d(form);
    d.show();
    QApplication::processEvents();
    EXPECT_FALSE(d.tabStrip()->isVisible());
    QLineEdit* field = d.priceField(0);
    ASSERT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->text(), QStringLiteral(",000"));
    field->setCursorPosition(0);
    // The fake keyboard keeps the posted key; it is typed here as the system would deliver it.
    tp.keyboard().clear();
    d.keypadKey(7)->click();  // "2"
    ASSERT_EQ(tp.keyboard().posted().size(), 1u);
    EXPECT_EQ(tp.keyboard().posted()[0].text, QStringLiteral("2"));
    type(tp.keyboard().posted()[0].key, tp.keyboard().posted()[0].text);
    EXPECT_EQ(field->text(), QStringLiteral("2,000"));
    EXPECT_EQ(field->cursorPosition(), 1);
    EXPECT_TRUE(form.prices.changed);
    // A letter is refused: text and caret stay.
    type(Qt::Key_Q, QStringLiteral("q"));
    EXPECT_EQ(field->text(), QStringLiteral("2,000"));
    EXPECT_EQ(field->cursorPosition(), 1);
    // A click on the row's caption puts the focus into its field.
    d.priceField(1)->setFocus();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(d.findChild<QLabel*>(QStringLiteral("PriceInputText(0)")), &press);
    EXPECT_EQ(QApplication::focusWidget(), field);
    d.okButton()->click();
    EXPECT_TRUE(form.hidden);
    EXPECT_EQ(state().GameFormPrice1, rt::Currency::fromInt(2));
    EXPECT_EQ(test::readWinPar().PriceForm1, 2000);
}

TEST(SystemParameterDialog, FilterPageInBothKinds) {
    test::TestPlatform tp;
    prepare();
    SystemParameterForm form;
    open(form, 6);
    SystemParameterDialog d(form);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Qualitative Filter ändern"));
    EXPECT_FALSE(d.tabStrip()->isVisible());
    EXPECT_FALSE(d.keypad()->isVisible());
    ASSERT_TRUE(d.standardButton()->isVisible());
    EXPECT_EQ(d.standardButton()->text(), QStringLiteral("&Quantitativ"));
    EXPECT_GT(d.okButton()->x(), d.pageFrame(6)->geometry().right());
    EXPECT_TRUE(d.filterBox(18)->isVisible());
    EXPECT_TRUE(d.filterBox(3)->text().startsWith(QStringLiteral("  3. ")));
    EXPECT_TRUE(d.filterBox(10)->text().startsWith(QStringLiteral("10. ")));
    EXPECT_TRUE(d.findChild<QWidget*>(QStringLiteral("OptimizeLevelFrame"))->isVisible());
    shoot(d, "sysparam_filter_qualitative.png");

    // The other kind: six boxes with their numbers; the depth goes.
    d.standardButton()->click();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Quantitative Filter ändern"));
    EXPECT_EQ(d.standardButton()->text(), QStringLiteral("&Qualitativ"));
    EXPECT_FALSE(d.filterBox(7)->isVisible());
    EXPECT_FALSE(d.findChild<QWidget*>(QStringLiteral("OptimizeLevelFrame"))->isVisible());
    EXPECT_TRUE(d.numbersField(4)->isVisible());
    EXPECT_TRUE(d.weeksField()->isVisible());
    EXPECT_GT(d.filterBox(4)->y(), d.filterBox(3)->y() + d.filterBox(3)->height() * 2)
        << "the number-type options take a line below box 3";
    shoot(d, "sysparam_filter_quantitative.png");

    // Filter 1 on, 60 typed into its count and left: six numbers of 49 give 8.
    d.filterBox(0)->setChecked(false);
    d.filterBox(0)->click();
    d.filterBox(1)->click();
    ASSERT_TRUE(d.numbersField(1)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), d.numbersField(1));
    d.numbersField(1)->selectAll();
    type(Qt::Key_6, QStringLiteral("6"));
    type(Qt::Key_0, QStringLiteral("0"));
    EXPECT_EQ(d.numbersField(1)->text(), QStringLiteral("60"));
    d.numbersField(4)->setFocus();
    EXPECT_EQ(d.numbersField(1)->text(), QStringLiteral("8"));
    EXPECT_TRUE(form.filter.quantitativeChanged);
    // The weeks' spin button below 0 wraps to the most; without a history that is 9999.
    draws::serviceState().HisDrawCount = 0;
    d.weeksField()->setText(QStringLiteral("Alle"));
    form.filter.weeks.Text = QStringLiteral("Alle");
    d.findChild<QWidget*>(QStringLiteral("WeeksFrame"))
        ->findChild<QAbstractButton*>(QStringLiteral("WeeksSpinDown"))
        ->click();
    EXPECT_EQ(d.weeksField()->text(), QStringLiteral("9999"));
    d.okButton()->click();
    EXPECT_TRUE(form.hidden);
    EXPECT_TRUE(statistics::filterState().FilterLastDrawn == false) << "a count of 8 is below 2 x 6";
}

TEST(SystemParameterDialog, BlinkPageAlone) {
    test::TestPlatform tp;
    prepare();
    state().BlinkOn = true;
    state().BlinkRate = 600;
    SystemParameterForm form;
    open(form, 5);
    SystemParameterDialog d(form);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Blinkrate ändern"));
    EXPECT_EQ(d.blinkSlider()->value(), 400);
    EXPECT_TRUE(d.blinkOption()->isChecked());
    EXPECT_EQ(d.blinkSample()->text(), QStringLiteral("Beispieltext"));
    EXPECT_EQ(d.standardButton()->text(), QStringLiteral("&Standard"));
    shoot(d, "sysparam_blink.png");
    // The sample blinks at the rate: its colour changes with each tick.
    const QColor first = d.blinkSample()->palette().color(QPalette::WindowText);
    tp.timers().advance(600);
    EXPECT_NE(d.blinkSample()->palette().color(QPalette::WindowText), first);
    // Off: the slider goes to 0 and is disabled; on again: the rate comes back.
    d.blinkOption()->click();
    EXPECT_EQ(state().BlinkRate, 0);
    EXPECT_FALSE(d.blinkSlider()->isEnabled());
    d.blinkOption()->click();
    EXPECT_EQ(state().BlinkRate, 600);
    EXPECT_EQ(d.blinkSlider()->value(), 400);
    d.blinkSlider()->setValue(1000);
    EXPECT_EQ(state().BlinkRate, 1);
    d.standardButton()->click();
    EXPECT_EQ(state().BlinkRate, 600);
    d.okButton()->click();
    EXPECT_EQ(test::readWinPar().BlinkRate, 600);
}

TEST(SystemParameterDialog, SettingsCommandWithShiftThroughTheRealDialogAndARestart) {
    test::TestPlatform tp;
    prepare();
    state().GameSelected = true;
    platform::qt::QtInteraction real;
    core::ui::registerSystemParameterDialog(real);
    tp.platform().interaction = &real;
    bool shown = false;
    test::whenModalShownAs<SystemParameterDialog>([&](SystemParameterDialog& d) {
        shown = true;
        d.activateWindow();
        QApplication::processEvents();
        QLineEdit* field = d.priceField(0);
        EXPECT_EQ(QApplication::focusWidget(), field);
        field->selectAll();
        type(Qt::Key_3, QStringLiteral("3"));
        type(Qt::Key_Comma, QStringLiteral(","));
        type(Qt::Key_5, QStringLiteral("5"));
        EXPECT_EQ(field->text(), QStringLiteral("3,500"));
        d.okButton()->click();
    });
    shell::DoSetSysParams(0, 1);  // Shift: the prices page
    tp.platform().interaction = &tp.interaction();
    ASSERT_TRUE(shown);
    EXPECT_EQ(state().ContinueFlag, -1);
    EXPECT_EQ(test::readWinPar().PriceForm1, 3500);

    // A restart: fresh state, the country applied from both files; the price is there.
    numaris::resetAllState();
    numaris::installSlots();
    state().WinParRecord = test::readWinPar();
    state().WinParRecord.PriceForm1 = 0;  // the country file alone must give it
    state().CountryNumber = 9;
    core::ApplyCountry(0, 0);
    EXPECT_EQ(state().GameFormPrice1, test::money("3.5"));
    EXPECT_EQ(state().WinParRecord.PriceForm1, 3500);
}
