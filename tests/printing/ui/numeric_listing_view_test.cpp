// The numeric tip listing with hits in a real output window: the winning rows' labels and the drawn
// numbers stand in their colours over the listed lines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSet>

#include "core/game.h"
#include "core/state.h"
#include "draws/state.h"
#include "platform/qt/screen_surface.h"
#include "printing/tip_listing.h"
#include "shell/output_levels.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "shell/ui/output_window.h"
#include "support/game_setup.h"
#include "support/test_platform.h"

namespace numaris::test {
namespace {

QColor fromBgr(int32_t c) {
    // The lowest byte is red and the third is blue, so 0x0000FF becomes pure red; passing the
    // value to QColor as it stands would swap the two.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TEST(NumericListingView, HitsStandInTheirColours) {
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
    // The first index is the place within the game and the second the game, both counted from 1:
    // the 25 of game 1 lands in TicketRows[4][1].
    c.TicketRows.assign(50, {});
    const int16_t games[3][6] = {{3, 9, 17, 25, 33, 41}, {3, 5, 9, 17, 20, 21}, {3, 9, 10, 11, 12, 13}};
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < 6; ++i) c.TicketRows[size_t(i + 1)][size_t(g + 1)] = games[g][i];
    c.GamesPerTicket = 3;
    // Index 0 is filler, 1 to 6 hold the drawn numbers and 7 the Zusatzzahl, here 5.
    const int16_t drawn[] = {0, 3, 9, 17, 25, 33, 41, 5};
    std::copy(std::begin(drawn), std::end(drawn), c.CurrentRow.begin());
    auto& d = draws::serviceState();
    // Also counted from 1. Game 2 has 3, 9 and 17 plus the Zusatzzahl 5, written as -3: the sign
    // carries the Zusatzzahl, the size the hits.
    d.RowHits = {0, 6, -3, 2};
    d.SuperzahlHit = true;
    core::state().DrawEvaluationMode = true;
    core::state().TicketAboveThreshold = true;

    printing::ShowTipsNumeric(true, false);
    auto* w = static_cast<shell::ui::OutputWindow*>(core::state().OutputForm->view.get());
    ASSERT_NE(w, nullptr);
    w->show();
    QApplication::processEvents();
    auto* list = dynamic_cast<platform::qt::ScreenSurface*>(sh.OutputDevice);
    ASSERT_NE(list, nullptr);
    // Only the presence of a colour somewhere in the image counts, not its place. The match is
    // exact, so a pixel blended with the background at a glyph's edge does not satisfy it.
    QSet<QRgb> seen;
    const QImage image = list->image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y));
    // Each game adds to the set: the winning rows 1 and 2 give the label and win colours, the 5 in
    // game 2 the Zusatzzahl colour, and the two hits of game 3 the tip colour.
    for (int32_t colour : {c.HighlightColor, c.WinNumberColor, c.TipNumberColor, c.ZusatzzahlColor})
        EXPECT_TRUE(seen.contains(fromBgr(colour).rgb())) << std::hex << colour;
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        w->grab().save(QString::fromLocal8Bit(to) + "/numeric_listing.png");
    resetAllState();
}

}  // namespace
}  // namespace numaris::test
