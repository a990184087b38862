// The drawn grids on a recording surface: cell states, marks, the legend, blinking and the hit test.
#include "printing/grid_marks.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "draws/state.h"
#include "print_fixture.h"
#include "printing/state.h"
#include "printing/tip_formats.h"
#include "printing/tip_grids.h"
#include "shell/output_levels.h"
#include "shell/print_job.h"
#include "systems/state.h"

namespace numaris::test {
namespace {

QColor fromBgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

class GridMarks : public TicketFixture {
  protected:
    GridMarks() {
        core::state().NumberKindText = QStringLiteral("Lottozahlen");
        core::state().GamesPerBlock = 2;
        box = std::make_shared<platform::RecordingSurface>(9000, 4800);
        auto& boxes = core::state().OutputForm->OutputBox;
        boxes.resize(14);
        for (auto& b : boxes) b = shell::PictureBox{box, 0, 0, 9000, 4800};
        core::state().HighestLoadedBox = 13;
        shell::SelectScreenOutput(0);
    }

    // A 6 aus 49 ticket of three games with the draw 3 9 17 25 33 41, Zusatzzahl 49.
    void evaluatedTicket() {
        game(1, {3, 9, 17, 20, 21, 49});
        game(2, {1, 2, 3, 4, 5, 6});
        game(3, {49, 10, 11, 12, 13, 14});
        const int16_t drawn[] = {0, 3, 9, 17, 25, 33, 41, 49};
        std::copy(std::begin(drawn), std::end(drawn), core::state().CurrentRow.begin());
        auto& d = draws::serviceState();
        d.RowHits[1] = -4;
        d.RowWithZusatzzahl[1] = -1;
        d.RowHits[2] = 1;
        core::state().DrawEvaluationMode = true;
    }

    // The state of number n of game g in a block grid of 7 columns.
    static int16_t stateOf(int g, int n) {
        const int block = (g - 1) / 2, lower = (g - 1) % 2;
        const int16_t row = int16_t((n - 1) / 7 + 1 + 7 * lower);
        const int16_t col = int16_t((n % 7 == 0 ? 7 : n % 7) + 7 * block);
        int16_t s = 0;
        printing::GetCellState(s, row, col);
        return s;
    }

    const printing::GridGeometry& grid() const { return printing::state().Listing.NormalGrid; }

    std::shared_ptr<platform::RecordingSurface> box;
};

TEST_F(GridMarks, CellStatesOfEveryCodeAndThePaddedGame) {
    evaluatedTicket();
    printing::ShowTipsGraphic(-1);
    const struct {
        int game, number, value;
    } cases[] = {
        {1, 3, 253},  {1, 20, 20}, {1, 25, 125}, {1, 49, 549},  // winning hit, tip, drawn, Z that raised
        {2, 3, 203},  {2, 1, 1},   {2, 49, 349},                // hit, tip, Z drawn
        {3, 49, 449}, {3, 10, 10},                              // Z hit
        {4, 3, 0},    {4, 49, 0},                               // the padded empty game has no marks
        {2, 7, 0},
    };
    for (const auto& k : cases) EXPECT_EQ(stateOf(k.game, k.number), k.value) << k.game << "/" << k.number;
    EXPECT_EQ(core::state().GamesPerTicket, 3);
    EXPECT_EQ(printing::state().Listing.NormalGamesShown, 4);
    // Crosses are lines, drawn numbers and hits filled boxes, Zusatzzahlen filled circles.
    int circles = 0, boxes = 0;
    for (const auto& l : box->page(0).lines) {
        circles += l.circle && l.filled;
        boxes += l.box && l.filled && !l.circle;
    }
    EXPECT_EQ(circles, 3);
    EXPECT_GE(boxes, 3 + 1 + 6 + 6);
    EXPECT_TRUE(printing::state().GridOnScreen);
    // The hits blink: 3 9 17 of game 1 (250), 3 of game 2 (200 does not), the Zusatzzahl hits.
    int16_t blinking = 0;
    for (const auto& m : printing::state().Listing.BlinkMarks) {
        EXPECT_TRUE((m.code > 200 && m.code <= 300) || m.code > 400) << m.code;
        ++blinking;
    }
    EXPECT_EQ(blinking, 3 + 1 + 1 + 1);
    EXPECT_EQ(core::state().BlinkMarkCount, blinking);
}

TEST_F(GridMarks, PartialLastRowsDrawNoLinesInTheMissingCells) {
    const struct {
        const char* name;
        int16_t highest;
        bool lotto45, poland;
        int columns, rows, remainder;
    } cases[] = {{"45 Österreich", 45, true, false, 6, 8, 3}, {"Polen 49", 49, false, true, 9, 6, 4}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        box->cls();
        core::State& c = core::state();
        c.HighestNumber = k.highest;
        c.Lotto45Country = k.lotto45;
        c.PolandActive = k.poland;
        c.GamesPerTicket = 0;
        game(1, {1, 2, 3, 4, 5, 6});
        game(2, {7, 8, 9, 10, 11, 12});
        printing::state().Listing.NormalGrid.valid = false;
        printing::ShowTipsGraphic(0);
        const auto& g = grid();
        const double s = g.GridCellSize;
        // Inside the missing cells of the last row of the upper block nothing is drawn.
        const double x0 = g.GridLeft + k.remainder * s, x1 = g.GridLeft + k.columns * s;
        const double y0 = g.GridTop + (k.rows - 1) * s, y1 = g.GridTop + k.rows * s;
        for (const auto& l : box->page(0).lines) {
            const bool inside = std::min(l.x1, l.x2) > x0 + 1 && std::max(l.x1, l.x2) < x1 - 1 &&
                                std::min(l.y1, l.y2) > y0 - 1 && std::max(l.y1, l.y2) < y1 + 1;
            EXPECT_FALSE(inside) << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
        }
        EXPECT_EQ(printing::gridLayout().GridColumns, k.columns);
        // Number 6 stands in the first row in both layouts.
        EXPECT_EQ(stateOf(1, 1) % 100, 1);
    }
}

TEST_F(GridMarks, LegendTextsAndSampleMarks) {
    evaluatedTicket();
    printing::ShowTipsGraphic(-1);
    box->cls();
    shell::state().SecondPanelIndex = 12;
    printing::DrawMarkLegend();
    const QString legend = box->page(0).textLines().join(u'\n');
    for (const char* word : {"= Tipp", "= Ziehung", "= Treffer", "= Zus.", "= Z.-Treffer", "= Z.-Gewinn"})
        EXPECT_TRUE(legend.contains(QString::fromUtf8(word))) << word << " in " << qPrintable(legend);
    // Six samples: a cross (two lines), three boxes, three circles.
    int lines = 0, boxes = 0, circles = 0;
    for (const auto& l : box->page(0).lines) {
        lines += !l.box;
        boxes += l.box && !l.circle;
        circles += l.circle;
    }
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(circles, 3);
    // The hit samples blink, the cross, the drawn number and the plain Zusatzzahl stay.
    int legendBlinks = 0;
    for (const auto& m : printing::state().Listing.BlinkMarks)
        if (m.row < 0) {
            ++legendBlinks;
            EXPECT_TRUE(m.code == 201 || m.code == 401 || m.code == 501) << m.code;
        }
    EXPECT_EQ(legendBlinks, 3);
}

// Over several tickets the screen keeps the grid of every game position the page began with; each
// further ticket only draws its marks and takes away those of the ticket before.
TEST_F(GridMarks, SeveralTicketsRedrawOnlyTheMarksAndEraseTheVanishedOnes) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    c.MaxTipsPerTicket = 6;
    core::state().MultiTicketRun = true;
    evaluatedTicket();
    draws::serviceState().Comparison.OutputNormalGames = true;  // the page begins
    printing::ShowTipsGraphic(-1);
    EXPECT_EQ(printing::state().Listing.NormalGamesShown, 6) << "every game position of the slip";
    const double top = grid().GridTop, cell = grid().GridCellSize;
    const size_t linesBefore = box->page(0).lines.size();
    EXPECT_EQ(stateOf(1, 20), 20);
    EXPECT_EQ(stateOf(3, 10), 10);

    // The next ticket has one game: 3 and 41 drawn hits, 40 and 42..44 tips.
    for (auto& pos : c.TicketRows) pos.fill(0);
    core::state().FilledGames.fill(0);
    c.GamesPerTicket = 0;
    game(1, {3, 40, 41, 42, 43, 44});
    auto& d = draws::serviceState();
    d.RowHits.fill(0);
    d.RowWithZusatzzahl.fill(0);
    d.RowHits[1] = 2;
    printing::ShowTipsGraphic(-1);
    EXPECT_EQ(grid().GridTop, top);
    EXPECT_EQ(grid().GridCellSize, cell);
    const struct {
        int game, number, value;
    } cases[] = {
        {1, 3, 203}, {1, 40, 40}, {1, 41, 241}, {1, 9, 109},  // the new ticket's marks
        {1, 20, 0},  {1, 21, 0},                              // the old tips of game 1 are gone
        {2, 1, 0},   {2, 6, 0},   {3, 10, 0},   {3, 14, 0},   // and the games that no longer exist
        {2, 3, 0},   {3, 49, 0},
    };
    for (const auto& k : cases) EXPECT_EQ(stateOf(k.game, k.number), k.value) << k.game << "/" << k.number;
    // No grid lines again: what was added are marks and the erasing boxes in the background colour.
    int erased = 0;
    for (size_t i = linesBefore; i < box->page(0).lines.size(); ++i) {
        const auto& l = box->page(0).lines[i];
        EXPECT_TRUE(l.box || l.circle || l.width == sh.ThickLineWidth) << i;
        erased += l.box && l.filled && l.color == fromBgr(c.SurfaceBackColor);
    }
    EXPECT_GE(erased, 2 + 6 + 6);

    // What the second ticket drew into one cell of game 1 (upper block, first block column).
    auto drawnInto = [&](int number) {
        const double x0 = grid().GridLeft + ((number - 1) % 7) * cell, y0 = top + ((number - 1) / 7) * cell;
        std::vector<platform::LineRun> runs;
        for (size_t i = linesBefore; i < box->page(0).lines.size(); ++i) {
            const auto& l = box->page(0).lines[i];
            if (l.x1 >= x0 && l.x1 < x0 + cell && l.y1 >= y0 && l.y1 < y0 + cell) runs.push_back(l);
        }
        return runs;
    };
    // 25 was drawn and is drawn again: its mark stays as it is.
    EXPECT_TRUE(drawnInto(25).empty());
    // 3 was a hit of a winning row and is a plain hit now: its square is cleared before the new mark.
    const auto three = drawnInto(3);
    ASSERT_EQ(three.size(), 2u);
    EXPECT_EQ(three[0].color, fromBgr(c.SurfaceBackColor));
    EXPECT_TRUE(three[0].box && three[0].filled);
    EXPECT_EQ(three[1].color, fromBgr(c.TipNumberColor));
    EXPECT_LE(three[0].x1, three[1].x1);
    EXPECT_GE(three[0].x2, three[1].x2);
}

TEST_F(GridMarks, BlinkTicksToggleOnlyTheHits) {
    evaluatedTicket();
    printing::ShowTipsGraphic(-1);
    box->cls();
    const QColor back = fromBgr(core::state().SurfaceBackColor);
    EXPECT_TRUE(core::state().BlinkPhase);
    printing::BlinkHitMarks();  // draws the visible phase, then switches
    EXPECT_FALSE(core::state().BlinkPhase);
    const size_t drawn = box->page(0).lines.size();
    EXPECT_EQ(drawn, printing::state().Listing.BlinkMarks.size());
    for (const auto& l : box->page(0).lines) EXPECT_NE(l.color, back);
    printing::BlinkHitMarks();  // the hidden phase: in the background colour
    EXPECT_TRUE(core::state().BlinkPhase);
    ASSERT_EQ(box->page(0).lines.size(), 2 * drawn);
    for (size_t i = drawn; i < 2 * drawn; ++i) EXPECT_EQ(box->page(0).lines[i].color, back);
    // A tick registers nothing new.
    EXPECT_EQ(printing::state().Listing.BlinkMarks.size(), drawn);
}

TEST_F(GridMarks, MonochromePrinterMarksAreBlackAndHollow) {
    evaluatedTicket();
    useWindowsPrinter();
    shell::BeginPrintJob();
    pageBegun();
    shell::state().ColorPrinter = false;
    printing::ShowTipsGraphic(-1);
    const auto* printer = dynamic_cast<platform::RecordingSurface*>(shell::state().OutputDevice);
    ASSERT_TRUE(printer);
    const QColor back = fromBgr(core::state().SurfaceBackColor);
    int hollow = 0, rings = 0;
    for (const auto& l : printer->page(0).lines) {
        EXPECT_TRUE(l.color == QColor(Qt::black) || l.color == back) << qPrintable(l.color.name());
        hollow += l.box && l.filled && !l.circle && l.color == back;
        rings += l.circle && !l.filled;
    }
    EXPECT_GE(hollow, 1 + 6);  // the drawn numbers and the non-winning hit
    EXPECT_EQ(rings, 1);       // the drawn Zusatzzahl
    EXPECT_TRUE(printing::state().Listing.BlinkMarks.empty());
    shell::EndPrintJob(0);
}

TEST_F(GridMarks, HitTestNamesCellGameAndOrigin) {
    evaluatedTicket();
    printing::ShowTipsGraphic(-1);
    core::state().OutputForm->StatusText.present = true;
    const auto& g = grid();
    const double s = g.GridCellSize;
    auto click = [&](double x, double y, int16_t boxIndex) {
        int16_t outside = 0;
        printing::HitTestGrid(x, y, boxIndex, outside);
        return std::make_pair(core::state().OutputForm->StatusText.caption, outside);
    };
    const QString off = QStringLiteral("Gewählter Punkt außerhalb des Spielschein-Feldes!");
    EXPECT_EQ(click(g.GridLeft - 10, g.GridTop + s, 11), std::make_pair(off, int16_t(-1)));
    EXPECT_EQ(click(g.GridLeft + s, g.GridBottom + 10, 11), std::make_pair(off, int16_t(-1)));
    EXPECT_EQ(click(g.GridLeft + s, g.GridTop + s, 0), std::make_pair(off, int16_t(-1)));
    // Number 3 of game 1, upper half; number 3 of game 2, lower half.
    auto [upper, out1] = click(g.GridLeft + 2.5 * s, g.GridTop + 0.5 * s, 11);
    EXPECT_TRUE(upper.startsWith(QStringLiteral("Spiel 1: "))) << qPrintable(upper);
    EXPECT_TRUE(upper.contains(QStringLiteral(": 3"))) << qPrintable(upper);
    EXPECT_EQ(out1, 0);
    auto [lower, out2] = click(g.GridLeft + 2.5 * s, g.GridTop + 7.5 * s, 11);
    EXPECT_TRUE(lower.startsWith(QStringLiteral("Spiel 2: "))) << qPrintable(lower);
    // Game 4 (the padded one) is not played.
    EXPECT_EQ(click(g.GridLeft + 9.5 * s, g.GridTop + 8.5 * s, 11).first,
              QStringLiteral("Spiel 4 wird nicht gespielt."));
    // During a generation a random game's number names its origin.
    core::state().DrawEvaluationMode = false;
    core::state().GenerateMode = true;
    core::state().FilledGames[1] = 0;
    core::state().UsePreferredNumbers = true;
    core::state().PoolRestricted = true;
    EXPECT_TRUE(click(g.GridLeft + 2.5 * s, g.GridTop + 0.5 * s, 11)
                    .first.endsWith(QStringLiteral(" (Zufallszahl/Vorzugszahl)")));
    // A game the ticket's standard games filled names them, and a game that the generation filled
    // from the statistics says so.
    core::state().FilledGames[1] = 1;
    core::state().GenerateWithStandardMode = true;
    EXPECT_TRUE(click(g.GridLeft + 2.5 * s, g.GridTop + 0.5 * s, 11)
                    .first.endsWith(QStringLiteral(" (Standardspiele)")));
    core::state().GenerateWithStandardMode = false;
    core::state().GenerateWithStatisticsMode = true;
    EXPECT_TRUE(click(g.GridLeft + 2.5 * s, g.GridTop + 0.5 * s, 11)
                    .first.endsWith(QStringLiteral(" (Aus Statistik generiert)")));
}

}  // namespace
}  // namespace numaris::test
