#include "generation/ui/number_grid_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>

#include "core/state.h"
#include "draws/state.h"
#include "generation/number_grid.h"
#include "generation/number_grid_callers.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "support/ui/text_fit.h"
#include "systems/catalogue_setup.h"
#include "systems/generate_system.h"
#include "systems/own_system_editor.h"
#include "systems/state.h"
#include "systems/system_file.h"

using namespace numaris;
using generation::NumberGridController;
using generation::ui::NumberGridDialog;

namespace {

class NumberGridView : public ::testing::Test {
  protected:
    void SetUp() override {
        test::enterCountry(1);
        auto& c = core::state();
        c.HighestNumber = 49;
        c.NumbersPerTip = 6;
        c.RowWidth = 6;
        c.MaxTipsPerTicket = 10;
        c.CurrentWeekYear = 126;
        c.CurrentWeekNumber = 52;
        core::state().CommandTitle = QStringLiteral("Standardspiele");
        core::state().OutputFormWidth = 12000;
        core::state().OutputFormHeight = 9000;
        shell::state().LineHeight = 195;
    }
    test::TestPlatform tp;
};

void shot(QWidget& w, const char* name) {
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        w.grab().save(QString::fromLocal8Bit(to) + QLatin1Char('/') + QString::fromLatin1(name));
}

}  // namespace

// Preferred numbers: one check box a number, in three columns; a click marks the number.
TEST_F(NumberGridView, PreferredNumbersAreTickedInTheirCheckBoxes) {
    core::state().PreferredNumbersMode = true;
    NumberGridController grid;
    ASSERT_TRUE(grid.load());
    grid.activate();
    NumberGridDialog dialog(grid);
    dialog.show();
    QApplication::processEvents();
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("Vorzugzahl(16)"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Zahl 1&7"));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_TRUE(grid.PreferredChecked[17]);
    EXPECT_NE(dialog.findChild<QCheckBox*>(QStringLiteral("Vorzugzahl(48)")), nullptr);
    EXPECT_EQ(dialog.findChild<QCheckBox*>(QStringLiteral("Vorzugzahl(49)")), nullptr);
    shot(dialog, "number_grid_preferred.png");
    QTest::keyClick(&dialog, Qt::Key_Escape);
}

// Standard games in the real window: digits by the keypad move on by themselves, typed digits wait
// for Enter, and OK hides the window with the game in the controller.
TEST_F(NumberGridView, KeypadAndKeyboardFillTheGameAndOkTakesIt) {
    core::state().StandardGameMode = true;
    NumberGridController grid;
    ASSERT_TRUE(grid.load());
    grid.activate();
    NumberGridDialog dialog(grid);
    dialog.show();
    QApplication::processEvents();
    ASSERT_NE(dialog.numberField(5), nullptr);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("ZahlText(0)"))->text(),
              QStringLiteral("  &1. Zahl "));
    // "&Wochen" and the other labels show their texts whole, the access key underlined.
    const QStringList cut = test::cutTexts(dialog);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    QTest::mouseClick(dialog.numberField(0), Qt::LeftButton);
    for (int k : {1, 7, 2, 3}) QTest::mouseClick(dialog.keypadKey(k), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(dialog.numberField(0)->text(), QStringLiteral("17"));
    EXPECT_EQ(dialog.numberField(1)->text(), QStringLiteral("23"));
    EXPECT_EQ(QApplication::focusWidget(), dialog.numberField(2));
    for (const char* n : {"30", "41", "45", "49"}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(n));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QApplication::processEvents();
    // The complete game moved entry on to the first field of game 2.
    EXPECT_EQ(QApplication::focusWidget(), dialog.numberField(0));
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("SpielFeld"))->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog.numberField(5)->text(), QString());
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OkButton")), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(grid.okPressed());
    ASSERT_FALSE(grid.games().empty());
    EXPECT_EQ(grid.games()[0], (std::vector<int16_t>{17, 23, 30, 41, 45, 49}));
}

// Draw entry of a twice-weekly game: two number frames with the week's numbers.
TEST_F(NumberGridView, DrawEntryShowsBothDrawsOfTheWeek) {
    auto& w = draws::serviceState().CurrentDrawWeek;
    const int16_t a[7] = {3, 11, 19, 27, 35, 43, 8}, b[7] = {1, 2, 4, 6, 9, 12, 40};
    std::copy(a, a + 7, w.DrawA);
    std::copy(b, b + 7, w.DrawB);
    w.DrawMarker = draws::kDrawMarker;
    w.SuperzahlA = 4;
    w.SuperzahlB = 9;
    core::state().DoubleDrawGame = true;
    core::state().NumbersPerTip = 7;
    core::state().SuperzahlActive = true;
    core::state().DrawEvaluationMode = true;
    core::state().DrawPresent = true;
    NumberGridController grid;
    ASSERT_TRUE(grid.load());
    grid.activate();
    NumberGridDialog dialog(grid);
    dialog.show();
    QApplication::processEvents();
    tp.timers().advance(1);
    QApplication::processEvents();
    EXPECT_EQ(dialog.findChild<QGroupBox*>(QStringLiteral("VorzugFrameNumeric(1)"))->title(),
              QStringLiteral("Ziehung B"));
    EXPECT_TRUE(dialog.findChild<QGroupBox*>(QStringLiteral("VorzugFrameNumeric(1)"))->isVisible());
    EXPECT_EQ(dialog.numberField(0)->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog.numberField(13)->text(), QStringLiteral("40"));
    EXPECT_GT(dialog.numberField(7)->y(), dialog.numberField(6)->y());
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("SuperFeld(0)"))->text(), QStringLiteral("4"));
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("SuperFeld(1)"))->text(), QStringLiteral("9"));
    shot(dialog, "number_grid_draw_entry.png");
    QTest::keyClick(dialog.numberField(0), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(grid.hidden());
}

// The keypad stands aside while the cells take the numbers and comes back for the fields; the cell
// of the number in the field being edited shows the highlight colour, and loses it when the field
// is left.
TEST_F(NumberGridView, TheKeypadFollowsTheEntryAreaAndTheEditedNumbersCellIsHighlighted) {
    core::state().StandardGameMode = true;
    core::state().SurfaceBackColor = 0x00FFFF;  // yellow, as &HBBGGRR
    NumberGridController grid;
    ASSERT_TRUE(grid.load());
    grid.activate();
    NumberGridDialog dialog(grid);
    dialog.show();
    QApplication::processEvents();
    auto* calc = dialog.findChild<QFrame*>(QStringLiteral("CalcFrame"));
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(calc->isVisible());
    auto* cell17 = dialog.findChild<QPushButton*>(QStringLiteral("Vzahl(16)"));
    auto* cell23 = dialog.findChild<QPushButton*>(QStringLiteral("Vzahl(22)"));
    ASSERT_TRUE(cell17 && cell23);
    QTest::mouseClick(cell17, Qt::LeftButton);
    QTest::mouseClick(cell23, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(calc->isVisible());
    const auto corner = [](QWidget* w) { return w->grab().toImage().pixelColor(2, 2); };
    const QColor normal = corner(cell17);
    QTest::mouseClick(dialog.numberField(0), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(calc->isVisible());
    EXPECT_EQ(dialog.numberField(0)->text(), QStringLiteral("17"));
    EXPECT_EQ(corner(cell17), QColor(255, 255, 0));
    EXPECT_EQ(corner(cell23), normal);
    QTest::keyClick(dialog.numberField(0), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), dialog.numberField(1));
    EXPECT_EQ(corner(cell17), normal);
    shot(dialog, "number_grid_highlight.png");
    QTest::keyClick(&dialog, Qt::Key_Escape);
}

// A system generation run from the grid shows its progress in a box centred on the grid's window,
// with a button that asks to break off; the box goes when the generation ends.
TEST_F(NumberGridView, TheProgressOfAGenerationShowsInTheGridsWindow) {
    core::state().StandardGameMode = true;
    NumberGridController grid;
    ASSERT_TRUE(grid.load());
    grid.activate();
    NumberGridDialog dialog(grid);
    dialog.show();
    QApplication::processEvents();
    auto* box = dialog.findChild<QWidget*>(QStringLiteral("XPlain"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    systems::ShowGenerationProgress(1234, QStringLiteral("Spielreihen"), QStringLiteral("#,##0"));
    QTest::qWait(60);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(dialog.rect().contains(box->geometry())) << box->geometry().x() << "," << box->geometry().y();
    EXPECT_NEAR(box->geometry().center().x(), dialog.width() / 2, 2);
    EXPECT_EQ(core::state().MessageLines[2].simplified(), QStringLiteral("Generiere Spiel von 1.234"));
    // The text stands in the box: dark pixels on its white.
    const QImage drawn = box->grab().toImage();
    int dark = 0;
    const auto* escFirst = box->findChild<QPushButton*>(QStringLiteral("XPlainEscButton"));
    ASSERT_NE(escFirst, nullptr);
    for (int y = 0; y < escFirst->y(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixelColor(x, y).lightness() < 100) ++dark;
    EXPECT_GT(dark, 20);
    auto* esc = box->findChild<QPushButton*>(QStringLiteral("XPlainEscButton"));
    ASSERT_NE(esc, nullptr);
    EXPECT_TRUE(esc->isVisible());
    shot(dialog, "number_grid_generation_progress.png");
    QTest::mouseClick(esc, Qt::LeftButton);
    EXPECT_EQ(core::state().AbortRequested, -1);
    core::state().AbortRequested = 0;
    systems::HideGridProgressBox();
    QTest::qWait(60);
    EXPECT_FALSE(box->isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
}

// An own system's "An&zeigen" first asks where to: the output options stand in front of the grid,
// left of the button, the screen ticked and focused. Esc hides them and the window stays; OK with
// the screen hides the window for its caller's listing.
TEST_F(NumberGridView, TheListOfAnOwnSystemAsksForTheOutputFirst) {
    test::systemSearchFolders();
    auto& c = core::state();
    auto& y = systems::state();
    test::openOwnSystemOf(3);
    y.DeclaredRowCount = 3;
    c.OwnSystemMode = y.ReadySystemEditMode = true;
    c.ScreenOutput = false;
    NumberGridController grid;
    ASSERT_TRUE(grid.load());
    grid.activate();
    NumberGridDialog dialog(grid);
    dialog.show();
    QApplication::processEvents();
    auto* frame = dialog.findChild<QGroupBox*>(QStringLiteral("OptionFrame"));
    auto* list = dialog.findChild<QPushButton*>(QStringLiteral("ListButton"));
    ASSERT_TRUE(frame && list);
    EXPECT_FALSE(frame->isVisible());
    QTest::mouseClick(list, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(frame->isVisible());
    auto* printer = frame->findChild<QCheckBox*>(QStringLiteral("OutputOption(0)"));
    auto* screen = frame->findChild<QCheckBox*>(QStringLiteral("OutputOption(1)"));
    auto* explain = frame->findChild<QLabel*>(QStringLiteral("OptionExplain"));
    ASSERT_TRUE(printer && screen && explain);
    EXPECT_EQ(printer->text(), QStringLiteral("Ausgabe auf &Drucker"));
    EXPECT_EQ(screen->text(), QStringLiteral("Ausgabe auf Bildschi&rm"));
    EXPECT_FALSE(printer->isChecked());
    EXPECT_TRUE(screen->isChecked());
    EXPECT_EQ(explain->text(), QStringLiteral("Nach Auswahl des Ausgabe- gerätes 'Ok' anklicken."));
    EXPECT_EQ(QApplication::focusWidget(), screen);
    // Whole inside the window, left of the button, and in front of what it covers.
    EXPECT_TRUE(dialog.rect().contains(frame->geometry()));
    EXPECT_LE(frame->geometry().right(), list->geometry().left());
    EXPECT_EQ(dialog.childAt(frame->geometry().center()) == frame ||
                  frame->isAncestorOf(dialog.childAt(frame->geometry().center())),
              true);
    const QStringList cut = test::cutTexts(dialog);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    shot(dialog, "number_grid_list_options.png");
    QTest::keyClick(screen, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(core::state().ListRequest);
    QTest::mouseClick(list, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(frame->isVisible());
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OkButton")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(grid.hidden());
    EXPECT_FALSE(grid.okPressed());
    EXPECT_TRUE(core::state().ListRequest);
    EXPECT_TRUE(core::state().ScreenOutput);
    EXPECT_FALSE(core::state().PrinterRequested);
}

// An own system opened in the grid shows its first row: the numbers in the fields and their cells
// crossed, without anything clicked first.
TEST_F(NumberGridView, AnOpenedOwnSystemShowsItsRowCrossedOnTheGrid) {
    test::systemSearchFolders();
    auto& c = core::state();
    auto& y = systems::state();
    test::openOwnSystemOf(3);
    y.DeclaredRowCount = 3;
    c.OwnSystemMode = y.ReadySystemEditMode = true;
    QStringList fields;
    std::array<bool, 50> crossed{};
    std::array<int, 50> crossPixels{};
    tp.interaction().expectDialog("VorzugsStandardZahlen", [&](const platform::Prompt& p) {
        auto* session = std::any_cast<generation::OwnSystemGridSession*>(p.context);
        EXPECT_TRUE(session && session->Grid);
        if (!session || !session->Grid) return platform::Reply{};
        NumberGridController& grid = *session->Grid;
        NumberGridDialog dialog(grid);
        dialog.show();
        tp.timers().advance(1);  // the form's timers of the first showing
        tp.timers().advance(1);
        QTest::qWait(50);
        for (int i = 0; i < 6; ++i) fields << grid.numberField(i).Text;
        // The ends of a cell's diagonals, away from its number: a cross shows there, the plain
        // cell of 49 has its background.
        const auto cell = [&](int n) {
            return dialog.findChild<QPushButton*>(QStringLiteral("Vzahl(%1)").arg(n - 1))->grab().toImage();
        };
        const QImage plain = cell(49);
        for (int n = 1; n <= 48; ++n) {
            crossed[size_t(n)] = grid.Rows.CrossedNumbers[size_t(n)];
            const QImage drawn = cell(n);
            const int side = std::min(drawn.width(), drawn.height()) / 2;
            const int x0 = (drawn.width() - side) / 2, y0 = (drawn.height() - side) / 2;
            for (int k = 1; k < side / 4; ++k)
                for (const QPoint at :
                     {QPoint(x0 + k, y0 + k), QPoint(x0 + side - 1 - k, y0 + k),
                      QPoint(x0 + k, y0 + side - 1 - k), QPoint(x0 + side - 1 - k, y0 + side - 1 - k)})
                    if (drawn.pixel(at) != plain.pixel(at)) ++crossPixels[size_t(n)];
        }
        shot(dialog, "number_grid_own_system_opened.png");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return platform::Reply{};
    });
    generation::LoadVorzugsStandardZahlen();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(fields.join(u','), QStringLiteral("1,2,3,4,5,6"));
    for (int n = 1; n <= 48; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(crossed[size_t(n)], n <= 6);
        if (n <= 6)
            EXPECT_GT(crossPixels[size_t(n)], 8);
        else
            EXPECT_EQ(crossPixels[size_t(n)], 0);
    }
    generation::UnloadVorzugsStandardZahlen();
}
