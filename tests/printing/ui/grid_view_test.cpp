// The graphic tip grids in a real output window: two blocks of grids, the legend below them and the
// hits blinking with the window's timer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "core/game.h"
#include "core/state.h"
#include "draws/state.h"
#include "platform/qt/screen_surface.h"
#include "printing/grid_marks.h"
#include "printing/state.h"
#include "printing/tip_grids.h"
#include "shell/output_boxes.h"
#include "shell/output_levels.h"
#include "shell/reset_all.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "shell/ui/output_window.h"
#include "support/game_setup.h"
#include "support/test_platform.h"

namespace numaris::test {
namespace {

QColor fromBgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TEST(GridView, TwoBlocksWithTheirLegendAndBlinkingHits) {
    TestPlatform tp;
    numaris::installSlots();
    shell::ui::installOutputWindows();
    enterCountry(10);
    core::SelectGameForm(1, 1);
    core::State& c = core::state();
    shell::State& sh = shell::state();
    c.GameSelected = true;
    c.SafeRedraw = true;
    core::state().CommandTitle = QStringLiteral("Ziehungsvergleich");
    core::state().ScreenOutput = true;
    shell::OpenOutputWindow(QString(), -1, 0);
    c.TicketRows.assign(50, {});
    const int16_t games[4][6] = {
        {3, 9, 17, 20, 21, 49}, {1, 2, 3, 4, 5, 6}, {3, 9, 17, 25, 33, 40}, {10, 11, 12, 13, 14, 15}};
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < 6; ++i) c.TicketRows[size_t(i + 1)][size_t(g + 1)] = games[g][i];
    c.GamesPerTicket = 4;
    const int16_t drawn[] = {0, 3, 9, 17, 25, 33, 41, 49};
    std::copy(std::begin(drawn), std::end(drawn), c.CurrentRow.begin());
    auto& d = draws::serviceState();
    d.RowHits = {0, -4, 1, 5, 0};
    d.RowWithZusatzzahl[1] = -1;
    core::state().DrawEvaluationMode = true;
    sh.GridHitTestActive = true;

    c.LinearGridLayout = false;  // two games a block, as most slips have them
    core::state().GamesPerBlock = 2;
    printing::ShowTipsGraphic(-1);
    shell::ShowSecondPanel(true);
    printing::DrawMarkLegend();
    auto* w = static_cast<shell::ui::OutputWindow*>(core::state().OutputForm->view.get());
    ASSERT_NE(w, nullptr);
    w->show();
    QApplication::processEvents();
    auto* grid = dynamic_cast<platform::qt::ScreenSurface*>(core::state().OutputForm->box(11));
    ASSERT_NE(grid, nullptr);
    const auto& g = printing::state().Listing.NormalGrid;
    // The centre of the mark of number 3 in game 1: a winning hit, in the win colour.
    const double s = g.GridCellSize;
    const QPoint at(int((g.GridLeft + 2.5 * s) / 15), int((g.GridTop + 0.5 * s) / 15));
    const QColor win = fromBgr(c.WinNumberColor);
    EXPECT_EQ(grid->image().pixelColor(at), win);
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        w->grab().save(QString::fromLocal8Bit(to) + "/grids.png");
    // The ticks: the first draws the visible phase, the hidden one takes the hit away, the next
    // brings it back.
    printing::BlinkHitMarks();
    EXPECT_EQ(grid->image().pixelColor(at), win);
    printing::BlinkHitMarks();
    QApplication::processEvents();
    EXPECT_EQ(grid->image().pixelColor(at), fromBgr(c.SurfaceBackColor));
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        w->grab().save(QString::fromLocal8Bit(to) + "/grids_blink.png");
    printing::BlinkHitMarks();
    EXPECT_EQ(grid->image().pixelColor(at), win);
    resetAllState();
}

}  // namespace
}  // namespace numaris::test
