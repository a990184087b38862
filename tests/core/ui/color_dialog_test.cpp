/*
 * Opens the colour dialog over a loaded controller, picks one element, answers the scripted colour
 * prompt and confirms. A single colour is followed from the WinPar record through controller and
 * widgets back into the shared state and the file.
 */
#include "core/ui/color_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "core/colors.h"
#include "core/state.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"

using namespace numaris;

TEST(ColorDialog, ShowsTheElementsAndPicksThroughTheColourPrompt) {
    test::TestPlatform tp;
    core::WinParRecord r = test::repairedWinParRecord();
    core::SetDefaultColors(r);
    r.ColorsMarker = core::kMarkerValid;
    ASSERT_TRUE(test::writeWinPar(r));
    // The file and the record in memory must agree before the colours are loaded, and the
    // controller loads after that.
    core::state().WinParRecord = r;
    core::LoadColors();
    core::ColorSettingsController c;
    c.load();
    core::ui::ColorDialog d(c);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), " Farbeinstellung Programm ");
    ASSERT_EQ(d.elementList()->count(), 8);
    EXPECT_TRUE(d.backFrame()->isVisible());
    d.elementList()->setCurrentRow(3);  // "Ziehungszahl": text only
    EXPECT_EQ(c.SelectedElement, 3);
    EXPECT_FALSE(d.backFrame()->isVisible());
    // Queued before the press, because the prompt opens and is answered while sendEvent is still
    // running.
    tp.interaction().expect(platform::PromptKind::Color, [](const platform::Prompt& p) {
        EXPECT_EQ(p.value.value<QColor>(), QColor(0, 0, 255));  // blue drawn numbers
        return platform::Reply{0, QColor(0, 128, 0), true};
    });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), d.foreFrame()->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.foreFrame(), &press);
    // 128 is 0x80 in the middle byte, so this value reads the same with red or blue as the low
    // byte.
    EXPECT_EQ(c.ElementColors[3][0], 0x008000);
    EXPECT_EQ(d.foreFrame()->palette().color(QPalette::Window), QColor(0, 128, 0));
    d.elementList()->setCurrentRow(0);
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        d.grab().save(QString::fromLocal8Bit(to) + "/colour_dialog.png");
    d.button("OkButton")->click();
    EXPECT_TRUE(c.accepted);
    // Row 0 is selected by now, so OK must store each element's colour, not just the selected
    // one's.
    EXPECT_EQ(core::state().DrawNumberColor, 0x008000);
    EXPECT_EQ(test::readWinPar().ColorDrawNumber, 0x008000);
}
