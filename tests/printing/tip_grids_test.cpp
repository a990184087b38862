// The graphic tip grids: the merged cells, the character-printer grid as port bytes and the drawn
// grid on a recording surface.
#include "printing/tip_grids.h"

#include <gtest/gtest.h>

#include <random>

#include "core/state.h"
#include "draws/state.h"
#include "print_fixture.h"
#include "printing/grid_marks.h"
#include "printing/state.h"
#include "printing/tip_formats.h"
#include "printing/tip_listing.h"
#include "shell/output_levels.h"
#include "shell/print_job.h"
#include "systems/state.h"

namespace numaris::test {
namespace {

using printing::GridCell;

// Base of the grid tests. A test enters games and a draw, prints through a whole job and compares
// the bytes that reached the port, or selects a recording surface and reads the texts drawn on it.
class TipGrids : public TicketFixture {
  protected:
    // The bold codes and the printer type decide the bytes of a mark, so both are fixed here
    // before a job starts. A test of another type overwrites the type before it prints.
    TipGrids() {
        portBoldCodes();
        printing::state().ListPrinterTypeCode = QStringLiteral("NEC24");
        core::state().GamesPerBlock = 2;
    }

    // Draw 3 9 17 25 33 41, Zusatzzahl 49.
    void draw() {
        const int16_t drawn[] = {0, 3, 9, 17, 25, 33, 41, 49};
        // Slot 0 is a filler, so the numbers land at 1 to 6 and the Zusatzzahl 49 at 7.
        std::copy(std::begin(drawn), std::end(drawn), core::state().CurrentRow.begin());
        core::state().DrawEvaluationMode = true;
    }

    // Runs one complete job: the page must have begun before the grid is written, and the port is
    // read after the job has ended. A test that prints repeatedly clears the port first, or the
    // earlier output would be searched too.
    QByteArray printed(bool withHits) {
        shell::BeginPrintJob();
        pageBegun();
        printing::ShowTipsGraphic(withHits ? -1 : 0);
        shell::EndPrintJob(0);
        return port();
    }
};

// Box characters as they reach the port (code page 437 codes).
constexpr char kTL = char(201), kTR = char(187), kBL = char(200), kBR = char(188), kH = char(205),
               kV = char(186);
// These join single inner lines to the double frame: 209 and 207 hang from the top and stand on
// the bottom border, 216 crosses a double rule, and 199 and 182 end a thin rule at the left and
// right side.
constexpr char kTDown = char(209), kTUp = char(207), kCross = char(216), kVT = char(199), kVTl = char(182);
constexpr char kThin = char(196), kThinCross = char(197), kThinUp = char(193), kCross2 = char(215),
               kSep = char(179);
constexpr char kMidL = char(204), kMidR = char(185), kDouble = char(206), kTopT = char(203),
               kBotT = char(202);

QByteArray rep(const QByteArray& piece, int n) {
    QByteArray out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

// Splitting at the line feed leaves the carriage return at the end of each piece. Comparisons with
// a whole line therefore trim it first or expect the "\r".
QList<QByteArray> portLinesOf(const QByteArray& bytes) {
    return bytes.split('\n');
}

TEST_F(TipGrids, MergedCellCodesOfEveryKind) {
    game(1, {3, 9, 17, 20, 21, 49});
    game(2, {1, 2, 3, 4, 5, 6});
    game(3, {49, 10, 11, 12, 13, 14});
    draw();
    auto& d = draws::serviceState();
    d.RowHits[1] = -4;
    d.RowWithZusatzzahl[1] = -1;
    d.RowHits[2] = 1;
    // A tip is 0, a drawn number that was not tipped 100 and a hit 200; for the Zusatzzahl these
    // are 300 when not tipped and 400 when tipped. Game 1, with its hit count and Zusatzzahl flag
    // set, gets 250 and 500 instead. The cells are the union of both sets in ascending order: game
    // 1 has 6 tips and 7 drawn numbers with 4 in common, so 9 cells.
    const struct {
        int game;
        std::vector<std::pair<int, int>> cells;  // number, code
    } cases[] = {
        {1, {{3, 250}, {9, 250}, {17, 250}, {20, 0}, {21, 0}, {25, 100}, {33, 100}, {41, 100}, {49, 500}}},
        {2,
         {{1, 0},
          {2, 0},
          {3, 200},
          {4, 0},
          {5, 0},
          {6, 0},
          {9, 100},
          {17, 100},
          {25, 100},
          {33, 100},
          {41, 100},
          {49, 300}}},
        {3,
         {{3, 100},
          {9, 100},
          {10, 0},
          {11, 0},
          {12, 0},
          {13, 0},
          {14, 0},
          {17, 100},
          {25, 100},
          {33, 100},
          {41, 100},
          {49, 400}}},
    };
    for (const auto& k : cases) {
        std::vector<std::pair<int, int>> got;
        for (const GridCell& cell : printing::MergedCells(k.game, true)) {
            got.emplace_back(cell.number, cell.code);
            // The packed value carries the code along with the number, and CellNumber must get the
            // number back whatever the code is.
            EXPECT_EQ(printing::CellNumber(cell.value()), cell.number);
        }
        EXPECT_EQ(got, k.cells) << "game " << k.game;
    }
    // Bad input has no cells: numbers outside the range, a drawn number outside it.
    game(4, {0, 50, -3, 7, 7, 99});
    core::state().CurrentRow[2] = 77;
    // Without hits the drawn numbers are left out altogether. Of the tips 0, 50, -3 and 99 fall
    // outside 1 to 49, and the two 7s merge into one cell.
    const auto bad = printing::MergedCells(4, false);
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(bad[0].number, 7);
    // No tips were entered for game 15, so at most the seven drawn numbers may come back.
    EXPECT_TRUE(printing::MergedCells(15, true).size() <= 7);
}

TEST_F(TipGrids, CharacterPrinterBlockAsGoldenBytes) {
    game(1, {1, 2, 3, 4, 5, 6});
    draw();
    draws::serviceState().RowHits[1] = 1;
    const QList<QByteArray> lines = portLinesOf(printed(true));
    // The 7 x 7 blocks of game 1 and the padded game 2, cells two wide (fewer than 4 blocks).
    const QByteArray cell = rep(QByteArray(1, kH), 2) + kTDown;
    // Each of the 7 cells brings its own T piece, and the last one is chopped to make room for the
    // corner. That gives 7 x 3 - 1 = 20 characters between the corners; the other borders are
    // built the same way.
    const QByteArray top = QByteArray(1, kTL) + rep(cell, 7).chopped(1) + kTR;
    const QByteArray thin = QByteArray(1, kVT) + rep(QByteArray(2, kThin) + kThinCross, 7).chopped(1) + kVTl;
    const QByteArray mid = QByteArray(1, kMidL) + rep(QByteArray(2, kH) + kCross, 7).chopped(1) + kMidR;
    const QByteArray bottom = QByteArray(1, kBL) + rep(QByteArray(2, kH) + kTUp, 7).chopped(1) + kBR;
    // The literal is split because a hex escape takes in every hex digit after it: E and F are hex
    // digits, so "\x1bE" would be read as one oversized character.
    const QByteArray on = "\x1b"
                          "E",
                     off =
                         "\x1b"
                         "F";
    // Game 1 tipped 1 to 6 and only 3 was drawn, so cell 3 has the hit mark and the other five an
    // X. Cell 7 is two blanks. The bold codes wrap the mark alone, not the blank before it.
    const QByteArray row1 = QByteArray(" 1 ") + kV + " " + on + "X" + off + kSep + " " + on + "X" + off +
                            kSep + " " + on + "\x03" + off + kSep + " " + on + "X" + off + kSep + " " + on +
                            "X" + off + kSep + " " + on + "X" + off + kSep + "  " + kV + "\r";
    // Returns the first line that contains the part, or an empty array. An empty result fails the
    // comparisons below, as no expected part is empty.
    auto find = [&](const QByteArray& part) {
        for (const QByteArray& l : lines)
            if (l.contains(part)) return l;
        return QByteArray();
    };
    EXPECT_FALSE(find(top).isEmpty());
    EXPECT_TRUE(find(top).trimmed() == top) << find(top).toHex().toStdString();
    EXPECT_TRUE(find(QByteArray(" 1 ") + kV).endsWith(row1)) << find(QByteArray(" 1 ") + kV).toStdString();
    EXPECT_EQ(find(thin).trimmed(), thin);
    EXPECT_EQ(find(mid).trimmed(), mid);
    EXPECT_EQ(find(bottom).trimmed(), bottom);
    // Rows 8 of game 1 hold the drawn 9 (Chr(4)); the lower block the Zusatzzahl drawn (light shade).
    EXPECT_TRUE(find(QByteArray(" 8 ") + kV).contains(on + "\x04" + off));
    // The row labelled 43 holds 43 to 49, so the untipped Zusatzzahl 49 is its last cell.
    EXPECT_TRUE(find(QByteArray("43 ") + kV).contains(on + char(176) + off));
}

TEST_F(TipGrids, MarksByPrinterType) {
    game(1, {3, 4, 5, 6, 7, 8});
    draw();
    // The hit and the drawn mark differ by type. The IBM marks are three bytes for one printed
    // character, and the HP pair has the codes 2 and 1 in that order.
    const struct {
        const char* type;
        QByteArray hit, drawn;
    } cases[] = {
        {"NEC", "\x03", "\x04"},    {"STAR9", "\x03", "\x04"},
        {"STAR24", "\x03", "\x04"}, {"IBM24", "\x1b^\x01", "\x1b^\x02"},
        {"HPLJII", "\x02", "\x01"}, {"HPDJII", "\x02", "\x01"},
        {"EPSON", "T", "Z"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type);
        // The port keeps collecting between jobs, and the search below takes the first match.
        // Without this each case would look at the first printer's row.
        tp.ports().clear();
        printing::state().ListPrinterTypeCode = QString::fromLatin1(k.type);
        const QByteArray bytes = printed(true);
        // Cuts from the row label on. The 80 bytes leave room for the bold codes, 4 bytes for each
        // of the five tipped cells 3 to 7, which take no width on paper.
        const QByteArray row1 = bytes.mid(bytes.indexOf(QByteArray(" 1 ") + kV), 80);
        // 3 is a hit (first cell with a mark), 9 a drawn number in row 8.
        EXPECT_TRUE(
            row1.contains("\x1b"
                          "E" +
                          k.hit +
                          "\x1b"
                          "F"))
            << row1.toHex().toStdString();
        // Row 8 begins with the tipped 8, so the drawn 9 is its second cell.
        const QByteArray row8 = bytes.mid(bytes.indexOf(QByteArray(" 8 ") + kV), 80);
        EXPECT_TRUE(
            row8.contains("\x1b"
                          "E" +
                          k.drawn +
                          "\x1b"
                          "F"))
            << row8.toHex().toStdString();
        // The IBM marks' escape characters do not count: the cell is still two wide.
        EXPECT_TRUE(row1.contains(QByteArray(" ") +
                                  "\x1b"
                                  "E" +
                                  k.hit));
    }
}

// One grid row per game over all 49 numbers: the ruler above, the arrow of a winning row, the free
// cells as centred dots; every border line is as wide as the cell rows.
TEST_F(TipGrids, LinearGridOnACharacterPrinterAsGoldenBytes) {
    game(1, {1, 2, 3, 4, 5, 6});
    game(2, {3, 9, 17, 20, 21, 22});
    draw();
    core::state().LinearGridLayout = true;
    auto& d = draws::serviceState();
    // One hit does not earn the arrow and three do: the label of game 1 is expected with blanks
    // where game 2 has "-->".
    d.RowHits[1] = 1;
    d.RowHits[2] = 3;
    core::state().TicketAboveThreshold = true;
    const QByteArray on = "\x1b"
                          "E",
                     off =
                         "\x1b"
                         "F";
    auto markOf = [&](const QByteArray& m) { return on + m + off; };
    const QList<QByteArray> lines = portLinesOf(printed(true));
    auto find = [&](const QByteArray& part) {
        for (const QByteArray& l : lines)
            if (l.contains(part)) return l;
        return QByteArray();
    };
    // Game 2: 3, 9, 17 hits of a winning row, 20..22 tip numbers, 25, 33, 41 drawn, 49 the Zusatzzahl.
    QByteArray row2 = QByteArray("--> 2 ") + kV;
    // A linear cell is one character with no separator, so the row is 49 cells between two
    // borders. The escape codes add bytes but no width.
    for (int n = 1; n <= 49; ++n) {
        if (n == 3 || n == 9 || n == 17)
            row2 += markOf("\x03");
        else if (n >= 20 && n <= 22)
            row2 += markOf("X");
        else if (n == 25 || n == 33 || n == 41)
            row2 += markOf("\x04");
        else if (n == 49)
            row2 += markOf(QByteArray(1, char(176)));
        else
            row2 += char(250);
    }
    row2 += kV;
    EXPECT_EQ(find("--> 2 ").trimmed(), row2);
    EXPECT_TRUE(find(QByteArray("    1 ") + kV).trimmed().startsWith(QByteArray("1 ") + kV + markOf("X")));
    // Without inner separators the borders have no T pieces: 49 line characters and two ends, as
    // wide as the cell rows.
    const QByteArray top = QByteArray(1, kTL) + QByteArray(49, kH) + kTR;
    const QByteArray thin = QByteArray(1, kVT) + QByteArray(49, kThin) + kVTl;
    const QByteArray bottom = QByteArray(1, kBL) + QByteArray(49, kH) + kBR;
    EXPECT_EQ(find(top).trimmed(), top) << find(QByteArray(1, kTL)).toHex().toStdString();
    EXPECT_EQ(find(thin).trimmed(), thin) << find(QByteArray(1, kVT)).toHex().toStdString();
    EXPECT_EQ(find(bottom).trimmed(), bottom) << find(QByteArray(1, kBL)).toHex().toStdString();
    // The ruler's digits stand over the cells: the top border's corner is under the blank before them.
    QByteArray tens = "         1111111111222222222233333333334444444444";
    const QByteArray tensLine = find(tens);
    ASSERT_FALSE(tensLine.isEmpty());
    // Number 9 has its place at offset 8 of the ruler text, and its cell is 9 characters right of
    // the corner. Equal positions mean that every digit stands over its own cell.
    EXPECT_EQ(tensLine.indexOf(tens) + 8, find(top).indexOf(kTL) + 9) << tensLine.toStdString();
    EXPECT_TRUE(find("1234567890123456789").contains("1234567890123456789012345678901234567890123456789"));
}

// The rating rows of a linear grid on the screen are named by their ratings, and the names stand
// in the label room left of the grid.
TEST_F(TipGrids, LinearRatingRowsCarryTheirNamesLeftOfTheGrid) {
    auto box = std::make_shared<platform::RecordingSurface>(9000, 4800);
    auto& boxes = core::state().OutputForm->OutputBox;
    boxes.resize(14);
    // All boxes share one surface, so the texts are recorded in the same place whichever box the
    // listing picks.
    for (auto& b : boxes) b = shell::PictureBox{box, 0, 0, 9000, 4800};
    core::state().HighestLoadedBox = 13;
    // Select the screen only after the boxes exist and the highest index, 13 for 14 boxes, is set.
    shell::SelectScreenOutput(0);
    core::state().LinearGridLayout = true;
    core::state().WinExpectationMode = true;
    for (int k = 1; k <= 4; ++k) game(k, {int16_t(k), int16_t(10 + k), 20, 30, 40, 49});
    printing::ShowTipsGraphic(0);
    const auto& gm = printing::state().Listing.NormalGrid;
    QStringList names;
    for (const auto& r : box->page(0).runs) {
        const QString t = r.text.trimmed();
        // Keeps the texts that begin with a letter, which drops blanks and the numbers of the
        // ruler.
        if (t.isEmpty() || !t.at(0).isLetter()) continue;
        names << t;
        // One unit of tolerance at the left edge of the label room; the right limit is strict,
        // since a name starting at GridLeft would lie on the cells.
        EXPECT_GE(r.x, gm.GridLeft - gm.GridLabelWidth - 1) << qPrintable(t);
        EXPECT_LT(r.x, gm.GridLeft) << qPrintable(t);
    }
    // The recording keeps the drawing order, so this also checks which game gets which rating
    // name.
    EXPECT_EQ(names, (QStringList{"Hoch", "Mittel", "Niedrig", "Neutral"}));
}

TEST_F(TipGrids, WinningGamesOnlyLeavesOutABlockLine) {
    game(1, {1, 2, 3, 4, 5, 6});
    game(2, {3, 9, 17, 20, 21, 22});
    draw();
    draws::serviceState().RowHits[1] = 1;
    draws::serviceState().RowHits[2] = 3;
    core::state().WinningGamesOnly = true;
    const QByteArray bytes = printed(true);
    // The second block line gets its own top border, no middle border.
    EXPECT_EQ(bytes.count(QByteArray(1, kTL)), 1);
    EXPECT_EQ(bytes.count(QByteArray(1, kMidL) + kH), 0);
    EXPECT_TRUE(bytes.contains("Spiel 2"));
    EXPECT_FALSE(bytes.contains("Spiel 1"));
    EXPECT_EQ(bytes.count(QByteArray(" 1 ") + kV), 1);
}

TEST_F(TipGrids, PartialLastRowsHaveNoCellsOrLines) {
    // 45 numbers in 6 columns leave 3 after 42, so the last row is labelled 43. 49 in 9 columns
    // leave 4 after 45, so it is labelled 46.
    const struct {
        const char* name;
        int16_t highest;
        bool lotto45, poland;
        QByteArray lastLabel;
        int remainder, columns;
    } cases[] = {
        {"45 Österreich", 45, true, false, "43 ", 3, 6},
        {"Polen 49", 49, false, true, "46 ", 4, 9},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        tp.ports().clear();
        core::State& c = core::state();
        c.HighestNumber = k.highest;
        c.Lotto45Country = k.lotto45;
        c.PolandActive = k.poland;
        c.GamesPerTicket = 0;
        game(1, {1, 2, 3, 4, 5, 6});
        core::state().DrawEvaluationMode = false;
        const QList<QByteArray> lines = portLinesOf(printed(false));
        QByteArray last;
        for (const QByteArray& l : lines)
            if (l.contains(k.lastLabel + kV)) last = l;
        ASSERT_FALSE(last.isEmpty());
        // remainder cells, then the block's right border, then only blanks up to the next block.
        const QByteArray afterLabel = last.mid(last.indexOf(k.lastLabel + kV) + 4);
        // Separators stand only between cells: 3 cells have 2. The right border follows at 3 x 3 -
        // 1 = 8, since each cell is two wide and the last has no separator. For 4 cells it is 11.
        EXPECT_EQ(afterLabel.count(kSep), k.remainder - 1) << afterLabel.toStdString();
        EXPECT_EQ(afterLabel.indexOf(kV), k.remainder * 3 - 1) << afterLabel.toStdString();
        // The rule above the partial row closes the missing cells with a T up.
        QByteArray rule;
        for (int i = 0; i + 1 < lines.size(); ++i)
            if (lines[i + 1].contains(k.lastLabel + kV)) rule = lines[i];
        // (the block's last piece ends in its right border instead)
        EXPECT_EQ(rule.count(kThinUp), k.columns - k.remainder - 1) << rule.toStdString();
    }
}

TEST_F(TipGrids, RandomTicketsAndDrawsThroughTheListings) {
    // Numbers outside the range, empty games, 14 games, counts beyond their cells: never out of range.
    std::mt19937 random(4711);
    // Both bounds are included. The fixed seed repeats the same generator output on every run, but
    // the mapping to a range is left to the standard library, so another toolchain may try other
    // tickets.
    auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    auto screen = std::make_shared<platform::RecordingSurface>(9000, 4800);
    for (int round = 0; round < 60; ++round) {
        core::State& c = core::state();
        auto& d = draws::serviceState();
        c.HighestNumber = int16_t(any(0, 1) ? 49 : 45);
        c.Lotto45Country = c.HighestNumber == 45;
        c.PolandActive = any(0, 5) == 0;
        c.LinearGridLayout = any(0, 3) == 0;
        c.GamesPerTicket = int16_t(any(0, 14));
        c.NumbersPerTip = int16_t(any(0, 1) ? 6 : any(0, 20));
        // Clears every column first, as the loop below fills only 0 to 14 and a wider row would
        // keep values from the last round.
        for (auto& pos : c.TicketRows) pos.fill(0);
        for (size_t i = 1; i < c.TicketRows.size(); ++i)
            for (size_t g = 0; g < 15; ++g) c.TicketRows[i][g] = int16_t(any(-5, 60));
        for (size_t i = 0; i < c.CurrentRow.size(); ++i) c.CurrentRow[i] = int16_t(any(-3, 55));
        for (size_t g = 0; g < d.RowHits.size(); ++g) {
            d.RowHits[g] = int16_t(any(-8, 8));
            // Up to 20 hits are claimed for a row, and negative counts too, so a loop that trusted
            // the count would leave the array.
            d.RowHitCount[g] = int16_t(any(-2, 20));
            c.FilledGames[g] = int16_t(any(0, 1));
        }
        // 32767 is the largest int16_t: adding two such counts in that type would not fit.
        for (auto& row : d.ClassCountsByRow) row.fill(int16_t(any(0, 32767)));
        for (auto& row : d.RowHitNumbers) row.fill(int16_t(any(-60, 60)));
        core::state().DrawEvaluationMode = any(0, 1) == 1;
        core::state().TicketAboveThreshold = any(0, 1) == 1;
        core::state().WinningGamesOnly = any(0, 3) == 0;
        core::state().StatisticsCommand = any(0, 5) == 0;
        tp.ports().clear();
        shell::BeginPrintJob();
        pageBegun();
        printing::ShowTipsNumeric(core::state().DrawEvaluationMode, any(0, 1) == 1);
        printing::ShowTipsGraphic(core::state().DrawEvaluationMode ? -1 : 0);
        shell::EndPrintJob(0);
        // Set up again in each round, so nothing the listings did to the boxes carries over into
        // the next screen pass.
        auto& boxes = core::state().OutputForm->OutputBox;
        boxes.resize(14);
        for (auto& b : boxes) b = shell::PictureBox{screen, 0, 0, 9000, 4800};
        core::state().HighestLoadedBox = 13;
        shell::SelectScreenOutput(0);
        printing::ShowTipsGraphic(core::state().DrawEvaluationMode ? -1 : 0);
        printing::ShowTipsNumeric(core::state().DrawEvaluationMode, false);
        int16_t header = 0, two = 0, outside = 0;
        printing::CountTipOutputLines(header, two);
        // The points include negative ones and ones below the 4800 high surface. The grid has to
        // be drawn before, as the hit test and the blinking work on the last layout.
        for (int k = 0; k < 5; ++k)
            printing::HitTestGrid(any(-100, 9000), any(-100, 6000), int16_t(any(10, 12)), outside);
        printing::BlinkHitMarks();
        screen->cls();
        // The point of the test is that every round gets this far. The check itself only confirms
        // that the listings left the game count within bounds.
        EXPECT_EQ(c.GamesPerTicket <= 15, true);
    }
}

}  // namespace
}  // namespace numaris::test
