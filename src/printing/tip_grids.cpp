/*
 * Shows the games of a ticket as number grids, marking tipped, drawn and hit numbers or printing a
 * value per number. ShowTipsGraphic is the entry: it settles the layout, lets PadGamesToBlock and
 * MergedCells prepare the games, then hands them to CharGrid for a text printer or to
 * DrawNumberGrid and the cell marks for a graphic surface. Labels, remainder and geometry pass
 * between these steps in the shared ListingState, so CalcGridRows and the row labels have to be
 * done before anything is drawn. A screen grid can outlive its ticket: the next call then keeps
 * the lines and exchanges just the marks.
 */
#include "printing/tip_grids.h"

#include <QColor>
#include <algorithm>
#include <cstdlib>

#include "core/name_tables.h"
#include "core/state.h"
#include "draws/state.h"
#include "printing/grid_marks.h"
#include "printing/state.h"
#include "printing/tip_formats.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/output_boxes.h"
#include "shell/output_device.h"
#include "shell/output_levels.h"
#include "shell/paging.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::printing {

namespace {

// The colour number holds red in its lowest byte, then green, then blue: 0x0000FF gives pure red,
// 0xFF0000 pure blue.
QColor fromBgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Rounds first and limits afterwards, so the cast cannot overflow; a tie goes to the even
// neighbour, 2.5 to 2 and 3.5 to 4.
int16_t clamp16(double v) {
    return static_cast<int16_t>(std::clamp<double>(rt::RoundHalfEven(v), -32768, 32767));
}

// An odd fill puts the extra blank on the right: 6 characters in a width of 9 get 1 blank before
// and 2 after. Text longer than width comes back uncut and pushes what follows to the right.
QString centred(const QString& text, int width) {
    const int fill = std::max<int>(width - int(text.size()), 0);
    return QString(fill / 2, u' ') + text + QString(fill - fill / 2, u' ');
}

// The linear setting alone does not decide: the numbers views switch it off, so code here asks
// this function and not the flag.
bool linearLayout() {
    return core::state().LinearGridLayout && !core::state().StatisticsDisplayMode &&
           !core::state().PartnerAnalysisMode;
}

// In these two modes CurrentRow is read as a table of values by number, not as the numbers of a
// draw.
bool numbersView() {
    return core::state().StatisticsDisplayMode || core::state().PartnerAnalysisMode;
}

// One grid whose cells show values: the statistics display, or the win expectation's preferred
// numbers as one game.
bool valuesView() {
    return numbersView() || (core::state().WinExpectationMode && core::state().PreferredNumbersMode &&
                             core::state().GamesPerTicket == 1);
}

// Rows in these modes are named from RatingNames. The hit panel, the legend and the number texts
// of the games are left out for them.
bool ratingView() {
    return core::state().PreferredNumbersMode || core::state().PreferredCalcMode ||
           core::state().WinExpectationMode;
}

// Normal and system play keep separate geometries, so both grids can stand on the screen at once.
// DrawNumberGrid and ShowTipsGraphic fetch it independently, so NormalPlayFlag must not change
// between the two.
GridGeometry& geometry() {
    ListingState& l = state().Listing;
    return systems::state().NormalPlayFlag ? l.NormalGrid : l.SystemGrid;
}

// The marks of a character printer by printer type: drawn mark, hit mark, invisible characters.
struct CharMarks {
    QString drawn, hit;
    // Characters of a mark string that take up no column on paper; cellText subtracts them when it
    // pads.
    int invisible = 0;
};

// The type code is compared trimmed and in upper case. An unlisted type falls through to the plain
// letters Z and T, which need no special character set.
CharMarks charMarks() {
    const QString type = state().ListPrinterTypeCode.trimmed().toUpper();
    if (type == QStringLiteral("NEC24") || type == QStringLiteral("NEC") || type == QStringLiteral("STAR9") ||
        type == QStringLiteral("STAR24"))
        return {QString(QChar(4)), QString(QChar(3)), 0};
    // ESC ^ makes the printer print the following byte as a symbol instead of obeying it as a
    // control code. The mark is thus three characters long but one column wide, hence 2 invisible
    // ones.
    if (type == QStringLiteral("IBM9") || type == QStringLiteral("IBM24")) {
        const QString esc = core::state().EscChar.isEmpty() ? QString(QChar(27)) : core::state().EscChar;
        return {esc + QStringLiteral("^") + QChar(2), esc + QStringLiteral("^") + QChar(1), 2};
    }
    if (type == QStringLiteral("HPLJII") || type == QStringLiteral("HPDJII"))
        return {QString(QChar(1)), QString(QChar(2)), 0};
    return {QStringLiteral("Z"), QStringLiteral("T"), 0};
}

// Translates the codes set by MergedCells: 0 tipped, 100 drawn, 200 or 250 hit, 300 Zusatzzahl,
// 400 Zusatzzahl hit, 500 Zusatzzahl in a winning row. The tests run upwards, so 250 lands in the
// hit branch together with 200.
QString charMark(int16_t code, const CharMarks& m) {
    if (code < 100) return QStringLiteral("X");
    if (code < 200) return m.drawn;
    if (code < 300) return m.hit;
    if (code < 400) return QString(QChar(0xB0));
    if (code < 500) return QString(QChar(0xB1));
    return QString(QChar(0xDB));
}

// Text of a number grid cell in the numbers view: the value of CurrentRow for the number.
QString numberValue(int n, bool charPrinter) {
    // CurrentRow is indexed by the number itself here. A number outside the row counts as 0, and 0
    // appears as dashes, so an empty value is not mistaken for a missing cell.
    const auto& row = core::state().CurrentRow;
    const int v = n >= 0 && size_t(n) < row.size() ? row[size_t(n)] : 0;
    if (v == 0) return charPrinter ? QStringLiteral("---") : QStringLiteral("--");
    return QString::number(v);
}

// Splits the numbers of each game into two text lines through FormatTipRowText. DrawEvaluationMode
// is switched to withHits for these calls and put back at the end, so an early return added in
// between would leave the mode changed.
void buildGameTexts(int count, bool withHits) {
    core::State& c = core::state();
    ListingState& l = state().Listing;
    const int n = systems::state().SystemPlayFlag ? c.DrawnNumberCount : c.NumbersPerGame;
    const bool evaluating = core::state().DrawEvaluationMode;
    core::state().DrawEvaluationMode = withHits;
    // Clearing all 15 entries first matters because the loop below skips games beyond
    // GamesPerTicket; they would otherwise show the texts of an earlier ticket.
    for (int k = 1; k <= 15; ++k) l.GameNumberTexts[size_t(k)] = {};
    for (int k = 1; k <= std::min(count, 15); ++k) {
        if (k > c.GamesPerTicket) continue;
        int16_t perPart = 3, last = withHits ? int16_t(std::min(7, n)) : int16_t(6);
        if (c.PolandActive) {
            // Rounded up, so the first line gets the odd number: 5 numbers give 3 a line,
            // positions 1 to 3 and then 4 to 5.
            perPart = int16_t((c.NumbersPerTip + 1) / 2);
            last = c.NumbersPerTip;
        }
        FormatTipRowText(l.GameNumberTexts[size_t(k)][1], 1, int16_t(k), perPart, perPart);
        FormatTipRowText(l.GameNumberTexts[size_t(k)][2], 2, int16_t(k), last, perPart);
    }
    core::state().DrawEvaluationMode = evaluating;
}

// Rows beyond count get an empty label, which wipes those of an earlier listing. The order of the
// tests decides: the check mode wins over the ratings, and these over plain numbering; a fifth row
// in a rating view is numbered like any other.
void buildRowLabels(int count) {
    core::State& c = core::state();
    ListingState& l = state().Listing;
    for (int k = 1; k <= 15; ++k) {
        QString t;
        if (k <= count) {
            if (linearLayout() && core::state().TipCheckMode) {
                t = QStringLiteral("Tipp-Zahlen");
            } else if (ratingView() && k <= 4) {
                // Trailing blanks are cut because captions are centred by their length and would
                // sit too far left.
                t = c.RatingNames[size_t(k)];
                while (t.endsWith(u' ')) t.chop(1);
            } else if (linearLayout()) {
                // Two places wide, so that 9 and 10 end in the same column.
                t = rt::Format(double(k), QStringLiteral("#0")).rightJustified(2);
            } else {
                t = QStringLiteral("Spiel ") + rt::Format(double(k), QStringLiteral("##")).trimmed();
            }
        }
        l.GridRowLabels[size_t(k)] = t;
    }
}

// ---- the character printer --------------------------------------------------------------------

struct CharGrid {
    // The references are bound and marks is computed when the object is created, so the printer
    // type has to be settled before; ShowTipsGraphic makes a new one for each output.
    core::State& c = core::state();
    shell::State& sh = shell::state();
    State& p = state();
    ListingState& l = state().Listing;
    CharMarks marks = charMarks();
    // A remainder of 0 stands for a full last row; the linear layout passes 0 as well.
    int cols = 7, rows = 7, remainder = 0;
    // Grids stand blocks side by side and step on top of each other, numbered downwards first:
    // with step 2 and 3 blocks the upper line shows games 1, 3, 5 and the lower one 2, 4, 6.
    int count = 0, blocks = 1, step = 2;
    // Columns left of the grid's border: two for the row label and one blank, more when labels are
    // longer.
    int labelChars = 3;
    QString centre;  // the centring fill
    bool withHits = false;
    // Indexed by game number from 1; entry 0 stays empty.
    std::vector<std::vector<GridCell>> cells;

    void print(const QString& text) { shell::PrintLine(sh.OutputLine, 0, text); }

    // Apply this after padding or centring: the codes count in the length of the string but take
    // no room on paper.
    QString bold(const QString& t) const { return p.BoldOnCode + t + p.BoldOffCode; }

    // The text of one cell: a mark padded in front to CellWidth, or blanks.
    QString cellText(int game, int number) const {
        // A game without an entry in cells falls through to blanks, so the grid keeps its shape.
        const int w = l.CellWidth;
        if (game >= 1 && size_t(game) < cells.size()) {
            // The value is cut to the cell width, because a longer one would shift the rest of the
            // line.
            if (valuesView()) return numberValue(number, true).leftJustified(w).left(std::max(w, 1));
            for (const GridCell& cell : cells[size_t(game)])
                if (cell.number == number) {
                    const QString mark = charMark(cell.code, marks);
                    // Only codes 100 to 299 use the printer's own mark strings; the others are
                    // single characters. An IBM mark of 3 characters counts as 1, so a cell of
                    // width 2 gets one blank in front.
                    const int visible =
                        int(mark.size()) - (cell.code >= 100 && cell.code < 300 ? marks.invisible : 0);
                    return QString(std::max(w - visible, 0), u' ') + bold(mark);
                }
        }
        // Cells of width 0 have no separators either, so an empty one still has to yield one
        // character or the columns after it would move left.
        if (w == 0) return QString(QChar(0xFA));
        return QString(w, u' ');
    }

    // Prints the captions of one line of grids, with blockLine as the first block's game. Above
    // the grid the caption comes first, below it last, so it stays on the outer side.
    void headLines(int blockLine, bool captionFirst) {
        // The extra blank covers the grid's left border, so captions are centred over the cells.
        QString caption = centre + QString(labelChars + 1, u' ');
        QString lines[3] = {caption, caption, caption};
        // One less than a block's pitch: 7 columns of width 2 take 7 x 3 - 1 = 20, and the blank
        // added after each caption fills the place of the border.
        const int width = cols * (l.CellWidth + 1) - 1;
        bool any[3] = {false, false, false};
        for (int b = 0; b < blocks; ++b) {
            const int g = b * step + blockLine;
            lines[0] +=
                bold(centred(l.GridRowLabels[size_t(std::clamp(g, 0, 15))], width)) + QStringLiteral(" ");
            any[0] = true;
            for (int i = 1; i <= 2; ++i) {
                // FilledGames is read only after g has passed the range test. An unfilled game
                // shows its number texts just when hits are listed.
                const bool filled = g <= draws::kMaxTicketRows && core::state().FilledGames[size_t(g)] == 1;
                const QString t = filled || withHits
                                      ? l.GameNumberTexts[size_t(std::clamp(g, 0, 15))][size_t(i)]
                                      : QString();
                lines[i] += bold(centred(t, width)) + QStringLiteral(" ");
                // A number line that is blank for every block is not printed and costs no paper.
                any[i] = any[i] || !t.trimmed().isEmpty();
            }
        }
        if (captionFirst) print(lines[0]);
        for (int i = 1; i <= 2; ++i)
            if (any[i]) print(lines[i]);
        if (!captionFirst) print(lines[0]);
    }

    // Prints the grid from top to bottom. The row loops stop as soon as ContinueFlag is no longer
    // -1, yet a grid that has been opened still gets its bottom border.
    void run() {
        const bool linear = linearLayout();
        const QString ruleStart = centre + QString(labelChars, u' ');
        // A linear grid without separators runs its double lines straight over the cells.
        const bool straight = linear && !sh.WideColumns;
        // The piece for one cell has to be as wide as the cell in the rows: one character when
        // straight, else the cell width plus its separator.
        const QString piece =
            straight ? QString(QChar(0xCD)) : QString(l.CellWidth, QChar(0xCD)) + QChar(0xD1);
        // In the wide layout the linear grid's right corner takes the place of the last separator.
        auto closeLinear = [&](QString line, QChar corner) {
            if (linear && core::state().WideLayout) {
                // With WideColumns the line ends in a separator and the corner, so both go before
                // the new corner is set; otherwise the corner is merely exchanged.
                line.chop(sh.WideColumns ? 2 : 1);
                line += corner;
            }
            return line;
        };
        bool bordered = false;  // a top border was printed
        // One grid of all numbers in the numbers view, without captions.
        const bool single = valuesView();
        // The linear layout has its games as rows of a single grid, so there is nothing to stack.
        const int lines = linear || single ? 1 : step;
        for (int bl = 1; bl <= lines && c.ContinueFlag == -1; ++bl) {
            const int first = linear ? 1 : bl;
            if (core::state().WinningGamesOnly && !linear &&
                std::abs(draws::serviceState().RowHits[size_t(std::clamp(first, 0, 14))]) < 3)
                continue;
            // Captions stand above the first line of grids and, by the call after the bottom
            // border, below the second; none fit in between, as stacked grids share one rule.
            if (!linear && !single && bl == 1) headLines(1, true);
            if (!bordered) {
                print(closeLinear(
                    ruleStart + BuildGridRuleLine(QString(QChar(0xC9)), QString(QChar(0xBB)), piece,
                                                  QString(QChar(0xCB)), piece, int16_t(blocks), false),
                    QChar(0xBB)));
                bordered = true;
            } else {
                // This rule closes the upper grid and opens the lower one. Under a partial last
                // row the cells past the remainder have nothing above them, so they take the
                // top-border piece instead.
                const QString mid = QString(l.CellWidth, QChar(0xCD)) + QChar(0xD8);
                print(ruleStart + BuildGridRuleLine(QString(QChar(0xCC)), QString(QChar(0xB9)), mid,
                                                    QString(QChar(0xCE)), piece, int16_t(blocks),
                                                    remainder != 0));
            }
            const int gridRows = linear ? count : rows;
            for (int r = 1; r <= gridRows && c.ContinueFlag == -1; ++r) {
                const bool partial = !linear && remainder != 0 && r == rows;
                QString label;
                FormatGridRowLabel(int16_t(r), label);
                QString line = centre + label.rightJustified(2) + QStringLiteral(" ") + QChar(0xBA);
                for (int b = 0; b < blocks; ++b) {
                    // In the linear layout the row is the game; otherwise the game follows from
                    // block and line, as for the captions.
                    const int g = linear ? r : b * step + bl;
                    const int shown = partial ? remainder : cols;
                    for (int col = 1; col <= shown; ++col) {
                        // Numbers run on from row to row: row 3, column 2 of a grid with 7 columns
                        // is 2 x 7 + 2 = 16.
                        const int number = linear ? col : (r - 1) * cols + col;
                        line += cellText(g, number);
                        line += col == shown       ? QString(QChar(0xBA))
                                : l.CellWidth == 0 ? QString()
                                                   : QString(QChar(0xB3));
                    }
                    if (shown < cols) {
                        // Fills up to the full block width. With 45 numbers in 6 columns the last
                        // row has 3 cells; at width 2 the missing 3 take 3 x 3 - 1 = 8 blanks, and
                        // the next character stands in the border's place.
                        line += QString((cols - shown) * (l.CellWidth + 1) - 1, u' ');
                        // Between two blocks this is the left border of the next one, which its
                        // own cells do not print; after the last block nothing follows.
                        line += b + 1 < blocks ? QString(QChar(0xBA)) : QStringLiteral(" ");
                    }
                }
                print(line);
                if (r < gridRows) {
                    QString thin = QString(std::max<int>(l.CellWidth, 1), QChar(0xC4));
                    // BuildGridRuleLine cuts the last character of a block under the same
                    // condition. Change both together, or a linear rule gets one character too
                    // long or too short.
                    if (!linear || core::state().WideLayout) thin += QChar(0xC5);
                    // Above a partial row the cells past the remainder end here, so their piece
                    // closes the column instead of crossing it.
                    const QString gap = QString(l.CellWidth, QChar(0xC4)) + QChar(0xC1);
                    print(ruleStart + BuildGridRuleLine(QString(QChar(0xC7)), QString(QChar(0xB6)), thin,
                                                        QString(QChar(0xD7)), gap, int16_t(blocks),
                                                        !linear && remainder != 0 && r == rows - 1));
                }
            }
        }
        // When no line of grids was printed there is no border to close and no lower caption.
        if (bordered) {
            const QString bottom =
                straight ? QString(QChar(0xCD)) : QString(l.CellWidth, QChar(0xCD)) + QChar(0xCF);
            print(closeLinear(
                ruleStart + BuildGridRuleLine(QString(QChar(0xC8)), QString(QChar(0xBC)), bottom,
                                              QString(QChar(0xCA)), QString(l.CellWidth + 1, QChar(0xCD)),
                                              int16_t(blocks), remainder != 0 && !linear),
                QChar(0xBC)));
            if (!linear && !single && step > 1) headLines(2, false);
        }
        // The value and rating views carry no hit marks, so a legend would explain nothing there.
        if (withHits && !core::state().GenerateMode && !numbersView() && !ratingView()) {
            print(QString());
            QString legend = QStringLiteral("|") + BuildLegendText(false) + QStringLiteral("|");
            QString fill = QStringLiteral(" ");
            int16_t offset = 0;
            shell::SetHeadLine(shell::GetCharsPerLine(), legend, fill, offset);
            print(p.BoldOnCode + legend + p.BoldOffCode);
        }
    }
};

}  // namespace

// Recovers the number from a value that has a mark code added. Code 250 leaves 50 too much after
// the first step: 262 gives 62, then 12. This holds for numbers up to 49; 50 itself stays 50.
int16_t CellNumber(int16_t value) {
    int v = value % 100;
    if (v > 50) v %= 50;
    return static_cast<int16_t>(v);
}

// Returns one cell per number in ascending order: first the tipped numbers, then the drawn ones
// merged in. With tips 5, 12, 33 and 12 and 20 drawn as regular numbers, 12 becomes a hit and 20
// is inserted between 12 and 33 with code 100.
std::vector<GridCell> MergedCells(int game, bool withHits) {
    const core::State& c = core::state();
    const auto& d = draws::serviceState();
    std::vector<GridCell> cells;
    const int g = std::clamp(game, 0, draws::kMaxTicketRows);
    const int highest = std::clamp<int>(c.HighestNumber, 0, 49);
    for (int i = 1; i <= std::min<int>(c.NumbersPerTip, 49); ++i) {
        // TicketRows is indexed by position first and game second. A position beyond the table
        // reads as 0 and is dropped by the range test, as are the zeros of a padded game.
        const int16_t v = size_t(i) < c.TicketRows.size() ? c.TicketRows[size_t(i)][size_t(g)] : int16_t(0);
        // Numbers outside the range have no cell.
        if (v >= 1 && v <= highest) cells.push_back({v, 0});
    }
    // Sorting has to come first: std::unique removes equal neighbours only, and the search for the
    // draw's numbers relies on ascending order too.
    std::sort(cells.begin(), cells.end(),
              [](const GridCell& a, const GridCell& b) { return a.number < b.number; });
    cells.erase(std::unique(cells.begin(), cells.end(),
                            [](const GridCell& a, const GridCell& b) { return a.number == b.number; }),
                cells.end());
    if (!withHits) return cells;
    // At most 7 drawn numbers are read, from index 1 on; those past NumbersPerGame count as
    // Zusatzzahl.
    const int drawn = std::min<int>(c.DrawnNumberCount, 7);
    for (int m = 1; m <= drawn; ++m) {
        const int16_t dv = c.CurrentRow[size_t(m)];
        if (dv < 1 || dv > highest) continue;
        const bool zusatz = m > c.NumbersPerGame;
        // Finds the first cell not smaller than the drawn number. That is either the number itself
        // or the place where inserting it keeps the order.
        auto it =
            std::find_if(cells.begin(), cells.end(), [dv](const GridCell& x) { return x.number >= dv; });
        if (it == cells.end() || it->number != dv) {
            cells.insert(it, GridCell{dv, int16_t(zusatz ? 300 : 100)});
        } else if (!zusatz) {
            // The code also tells whether the game has at least three hits: 250 if so, else 200.
            // RowHits is taken by magnitude.
            it->code = std::abs(d.RowHits[size_t(g)]) > 2 ? 250 : 200;
        } else {
            // A tipped Zusatzzahl gets 500 when its row is flagged in RowWithZusatzzahl, else 400.
            it->code = d.RowWithZusatzzahl[size_t(g)] != 0 ? 500 : 400;
        }
    }
    return cells;
}

// Returns in count how many games to show and adds one empty game if the last block is incomplete:
// 5 games with blocks of 2 become 6. A ticket of 15 is not extended.
void PadGamesToBlock(int16_t& count) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ListingState& l = state().Listing;
    count = std::clamp<int16_t>(c.GamesPerTicket, 0, draws::kMaxTicketRows);
    l.PaddedGame = false;
    if (core::state().GamesPerBlock > 1 && count % core::state().GamesPerBlock != 0 && count < 15) {
        count = static_cast<int16_t>(count + 1);
        // Zeroes every position of the added game, so numbers left there by another ticket do not
        // appear as its tips.
        if (size_t(count) <= draws::kMaxTicketRows)
            for (auto& pos : c.TicketRows) pos[size_t(count)] = 0;
        // Only the character printer path raises GamesPerTicket itself; ShowTipsGraphic puts it
        // back. Elsewhere the padding shows in count alone.
        if (sh.PrinterOutput && sh.TextDeviceOutput) {
            c.GamesPerTicket = count;
            l.PaddedGame = true;
        }
    }
}

// Builds one horizontal rule: per block a piece for each column, the blocks joined by junction and
// framed by left and right. Callers make a piece as wide as a cell with its separator, so rules
// and cell rows line up.
QString BuildGridRuleLine(const QString& left, const QString& right, const QString& cellPiece,
                          const QString& junction, const QString& gapPiece, int16_t blocks, bool partialRow) {
    const GridLayout& g = gridLayout();
    const ListingState& l = state().Listing;
    const bool linear = linearLayout();
    const int remainder = l.GridRowRemainder;
    QStringList parts;
    for (int b = 0; b < std::max<int16_t>(blocks, 1); ++b) {
        QString block;
        // In a rule touching a partial row, columns past the remainder take gapPiece: with
        // remainder 3 and 6 columns these are 4 to 6.
        for (int col = 1; col <= g.GridColumns; ++col)
            block += partialRow && remainder != 0 && col > remainder ? gapPiece : cellPiece;
        // The last separator gives way to the junction or the right border: 7 pieces of 3
        // characters become 20. Linear rules keep their last character except the thin ones in
        // WideLayout, which are recognised by their junction; a caller has to pass exactly that
        // character.
        if (!linear || (junction == QString(QChar(0xD7)) && core::state().WideLayout)) block.chop(1);
        parts << block;
    }
    return left + parts.join(junction) + right;
}

// Writes the numbers vertically as two strings, one character each for tens and units: 7 to 12 at
// spacing 1 give "   111" and "789012". Below 10 the tens stay blank. Beyond 99 the tens would
// take two characters and the strings would drift apart.
void BuildNumberRuler(int16_t spacing, QString& tens, QString& units, int16_t from, int16_t to) {
    tens.clear();
    units.clear();
    for (int i = from; i <= to; ++i) {
        units += QString(std::max(spacing - 1, 0), u' ') + QString::number(i % 10);
        tens += QString(std::max(spacing - 1, 0), u' ') +
                (i < 10 ? QStringLiteral(" ") : QString::number(i / 10));
    }
}

// Without print the two lines go to MessageLines 1 and 2, with neither lead nor trailing blank,
// and nothing is output.
void PrintNumberRuler(const QString& lineStart, bool wide, bool print, int16_t from, int16_t to) {
    QString tens, units;
    BuildNumberRuler(wide ? 2 : 1, tens, units, from, to);
    core::State& c = core::state();
    if (!print) {
        c.MessageLines[1] = tens;
        c.MessageLines[2] = units;
        return;
    }
    shell::State& sh = shell::state();
    // Spacing 2 already puts a blank before the first digit; the narrow ruler needs one added to
    // pass the grid's left border.
    const QString lead = lineStart + (wide ? QString() : QStringLiteral(" "));
    shell::PrintLine(sh.OutputLine, 0, lead + tens + QStringLiteral(" "));
    shell::PrintLine(sh.OutputLine, 0, lead + units + QStringLiteral(" "));
}

void FormatGridRowLabel(int16_t row, QString& text) {
    const ListingState& l = state().Listing;
    const GridLayout& g = gridLayout();
    if (linearLayout()) {
        QString arrow;
        // The arrow points at games with at least three hits. Other rows get three blanks, so
        // labels keep the same width; ShowTipsGraphic adds 3 to labelChars to make room.
        if (core::state().DrawEvaluationMode &&
            (core::state().TicketAboveThreshold || core::state().MultiTicketRun))
            arrow = std::abs(draws::serviceState().RowHits[size_t(std::clamp<int>(row, 0, 14))]) > 2
                        ? QStringLiteral("-->")
                        : QStringLiteral("   ");
        text = arrow + l.GridRowLabels[size_t(std::clamp<int>(row, 0, 15))];
        return;
    }
    const int rows = std::max<int16_t>(g.GridRows, 1);
    // Rows count on through stacked grids, so they are folded back first. With 7 rows and 7
    // columns, row 9 is row 2 of the lower grid and shows 8; row 14 folds to 7, not 0, and shows
    // 43.
    const int r = row % rows == 0 ? rows : row % rows;
    text = rt::Format(double((r - 1) * g.GridColumns + 1), QStringLiteral("#0")).rightJustified(2);
}

// Besides returning the legend it stores the text and the place of each symbol in the listing
// state. In the graphic variant the symbols are single blanks, leaving room for marks to be drawn
// at those places.
QString BuildLegendText(bool graphic) {
    ListingState& l = state().Listing;
    const bool wide = shell::state().WideColumns;
    const CharMarks m = charMarks();
    const QString sep = wide ? QStringLiteral("   ") : QStringLiteral(" ");
    const QString z1 = wide ? QStringLiteral("Zusatzzahl") : QStringLiteral("Zus.");
    const QString z2 = wide ? QStringLiteral("Zusatzzahl") : QStringLiteral("Z.");
    // Same order as words below and as the ranges in charMark; all three have to change together.
    const QString symbols[6] = {
        QStringLiteral("X"), m.drawn, m.hit, QString(QChar(0xB0)), QString(QChar(0xB1)),
        QString(QChar(0xDB))};
    const QString words[6] = {QStringLiteral("Tipp"),          QStringLiteral("Ziehung"),
                              QStringLiteral("Treffer"),       z1,
                              z2 + QStringLiteral("-Treffer"), z2 + QStringLiteral("-Gewinn")};
    QString text;
    for (int i = 0; i < 6; ++i) {
        if (i > 0) text += sep;
        const QString symbol = graphic ? QString(1, u' ') : symbols[i];
        text += symbol;
        // Length up to and including the symbol. In the wide graphic legend the first is 1 and the
        // second 12: 8 characters of the first entry, 3 of separator, 1 symbol.
        l.LegendPositions[size_t(i + 1)] = static_cast<int16_t>(text.size());
        text += QStringLiteral(" = ") + words[i];
    }
    text += QStringLiteral("  ");
    l.LegendText = text;
    return text;
}

// Works in two steps: measure the grid into the current geometry, then draw lines, captions and
// labels from it. The marks are set later by the caller from the same geometry.
void DrawNumberGrid(int16_t games, int16_t step, bool numberLines, int16_t labelChars, bool captions) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ListingState& l = state().Listing;
    GridGeometry& gm = geometry();
    platform::Surface* dev = sh.OutputDevice;
    if (!dev) return;
    const GridLayout& g = gridLayout();
    const bool linear = linearLayout();
    const bool printer = sh.PrinterOutput;
    const int cols = std::max<int16_t>(g.GridColumns, 1);
    const int gridRows = std::max<int16_t>(g.GridRows, 1);
    const bool numberLinesInGrid = !linear && captions;
    // Put back on both ways out after the device check, since the grid uses a font size of its
    // own.
    const double oldSize = dev->fontSize();
    const bool small = (linear && sh.OutputWidth <= 9600) || (printer && !core::state().StatisticsCommand);
    // The size has to be set before the text is measured, because label widths and line heights
    // below derive from it.
    dev->setFontSize(small ? (printer ? state().ListSmallFontSize : 8.25) : 9.75);
    const double lineHeight = dev->textHeight();
    const double charWidth = dev->textWidth(QStringLiteral(" "));
    int rowLines = 1;
    QString tens, units;
    // A valid screen grid that need not be drawn anew keeps its geometry; the printer starts
    // afresh for each grid.
    if (l.GridDrawnFlag || !gm.valid || printer) {
        gm.LabelLineHeight = rt::CInt(lineHeight * 0.9);
        if (linear) {
            gm.GridLabelWidth = labelChars * charWidth;
            gm.GridLineColumns = c.HighestNumber;
            // Two lines for the tens and units of the number ruler above the grid.
            rowLines = 2;
        } else {
            gm.GridLabelWidth = 3 * charWidth;
            rowLines = numberLines ? 3 : 1;
            // Columns across the blocks side by side: 6 games at step 2 and 7 columns make 21.
            gm.GridLineColumns = clamp16(double(games) / std::max<int16_t>(step, 1) * cols);
        }
        const int columns = std::max<int16_t>(gm.GridLineColumns, 1);
        // The cell is sized so that labels and columns together fit 95% of the output width; the
        // caps below keep few columns from growing into huge cells.
        double cell = rt::CInt((sh.OutputWidth * 0.95 - gm.GridLabelWidth) / columns);
        if (!linear && (c.AustriaActive || c.SwitzerlandActive) && !core::state().MultiTicketRun)
            cell *= 0.85;
        double cap = 225;
        if (core::state().StatisticsDisplayMode)
            cap = 700;
        else if (core::state().PreferredNumbersMode && games == 1)
            cap = core::state().WideLayout ? 500 : 400;
        else if (core::state().WideLayout || c.FullScreenOption)
            cap = linear && c.MaxTipsPerTicket > 10 ? 225 : 300;
        else if (linear || core::state().WideLayout || printer)
            cap = 250;
        // The lower limit of 1 keeps the size positive when the area is narrower than the labels.
        gm.GridCellSize = std::max(1.0, std::min(cell, cap));
        gm.BlockWidth = gm.GridCellSize * cols;
        const int rows = linear ? games : gridRows * step;
        const double width = gm.GridCellSize * columns;
        const double right = width + gm.GridLabelWidth;
        // Centres labels and grid as one piece. Width 10000, labels 300 and 21 cells of 225 make
        // 5025 in all; GridLeft is 4975 / 2 + 300 = 2787.5, which leaves the same margin on both
        // sides.
        gm.GridLeft = (sh.OutputWidth - right) / 2 + gm.GridLabelWidth;
        gm.GridRight = gm.GridLeft + width;
        gm.CaptionHeight = rowLines * gm.LabelLineHeight;
        // A negative OutputLine below -1 carries a y position with its sign turned; any other
        // value starts the grid at the device's current position.
        gm.GridStartY = sh.OutputLine < -1 ? -double(sh.OutputLine) : dev->currentY();
        gm.GridTop = gm.GridStartY;
        if (captions) {
            gm.GridTop = rt::CInt(gm.GridStartY + gm.CaptionHeight + 0.2 * gm.LabelLineHeight);
            if (printer && !linear) gm.GridTop += gm.LabelLineHeight;
        }
        gm.GridBottom = gm.GridTop + rows * gm.GridCellSize;
        gm.AfterGridY = gm.GridBottom;
        // Room below the grid is reserved only when a second line of grids puts its captions
        // there.
        if (captions && step > 1) {
            gm.AfterGridY = rt::CInt(gm.GridBottom + gm.CaptionHeight - 0.8 * gm.LabelLineHeight);
            if (printer) gm.AfterGridY += gm.LabelLineHeight;
        }
        gm.GridLineRows = clamp16(rows);
        gm.GridHeight = gm.GridBottom - gm.GridTop;
        // A mark fills the middle half of its cell: a cell of 200 has an inset of 50 and a mark of
        // 100.
        gm.MarkInset = gm.GridCellSize * 0.25;
        gm.MarkSize = gm.GridCellSize * 0.5;
        gm.valid = true;
    } else {
        // The grid is still on the screen, so only the font size needs undoing; the caller goes on
        // with the stored geometry.
        dev->setFontSize(oldSize);
        return;
    }
    const double cell = gm.GridCellSize;
    const QColor highlight = fromBgr(c.HighlightColor);
    const QColor ink = printer && !sh.ColorPrinter ? QColor(Qt::black) : fromBgr(c.SurfaceForeColor);
    // On a printer without colour every text comes out black, whatever colour is passed.
    auto text = [&](double x, double y, const QString& t, const QColor& colour) {
        dev->setForeColor(printer && !sh.ColorPrinter ? QColor(Qt::black) : colour);
        dev->setCurrentX(x);
        dev->setCurrentY(y);
        dev->print(t, false);
    };
    // 7. Captions above the odd games' blocks, below the even ones'.
    const int blocks = linear ? 1 : std::max(1, games / std::max<int16_t>(step, 1));
    if (numberLinesInGrid) {
        const double gap = printer ? 2 * gm.LabelLineHeight : gm.LabelLineHeight;
        for (int b = 0; b < blocks; ++b) {
            const double x0 = gm.GridLeft + b * gm.BlockWidth;
            // Half 0 is the caption above the block, half 1 the one below; with a step of 1 the
            // second does not arise.
            for (int half = 0; half < std::min<int>(step, 2); ++half) {
                const int game = b * step + half + 1;
                const QString caption = l.GridRowLabels[size_t(std::clamp(game, 0, 15))];
                QStringList lines{caption};
                if (numberLines)
                    for (int i = 1; i <= 2; ++i)
                        lines << l.GameNumberTexts[size_t(std::clamp(game, 0, 15))][size_t(i)];
                const bool winning = core::state().DrawEvaluationMode && game <= 14 &&
                                     std::abs(draws::serviceState().RowHits[size_t(game)]) > 2;
                for (int i = 0; i < lines.size(); ++i) {
                    const double w = dev->textWidth(lines[i]);
                    const double x = x0 + (gm.BlockWidth - w) / 2;
                    double y = 0;
                    if (half == 0)
                        y = gm.GridStartY +
                            (i == 0 ? 0
                                    : gm.LabelLineHeight +
                                          (i - 1) * (gap - gm.LabelLineHeight + gm.LabelLineHeight * 0));
                    else
                        y = gm.GridBottom + 0.2 * gm.LabelLineHeight +
                            (lines.size() - 1 - i) * gm.LabelLineHeight;
                    if (half == 0 && i > 0) y = gm.GridStartY + i * gm.LabelLineHeight;
                    if (!printer && i > 0)
                        dev->line(x0, y, x0 + gm.BlockWidth, y + gm.LabelLineHeight,
                                  fromBgr(c.SurfaceBackColor), true, true);
                    dev->setFontBold(i == 0);
                    text(x, y, lines[i], i == 0 ? highlight : ink);
                    dev->setFontBold(false);
                    if (i == 0 && winning && !printer)
                        shell::AddOutputLine(lines[i], clamp16(x), clamp16(y), false, c.HighlightColor);
                }
            }
        }
    }
    // 8. Horizontal lines and row labels; 9. vertical lines. A partial last row closes on its own.
    const int remainder = linear ? 0 : l.GridRowRemainder;
    const int blockLines = linear ? 1 : std::max<int16_t>(step, 1);
    const int rowsPerLine = linear ? games : gridRows;
    // In the linear layout one row holds all numbers, so the block is HighestNumber columns wide.
    const int colsPerBlock = linear ? std::max<int16_t>(c.HighestNumber, 1) : cols;
    const QColor lineColour = printer && !sh.ColorPrinter ? QColor(Qt::black) : fromBgr(c.SurfaceForeColor);
    dev->setFontBold(true);
    for (int bl = 0; bl < blockLines; ++bl) {
        // Stacked grids follow without a gap: the bottom edge of one is the top edge of the next.
        const double yTop = gm.GridTop + bl * rowsPerLine * cell;
        for (int r = 1; r <= rowsPerLine; ++r) {
            QString label;
            FormatGridRowLabel(int16_t(r + bl * rowsPerLine), label);
            const double lw = dev->textWidth(label + QStringLiteral(" "));
            // Right-aligned against the grid with one blank between, and centred in the height of
            // the row.
            text(gm.GridLeft - lw, yTop + (r - 1) * cell + (cell - lineHeight) / 2, label, highlight);
        }
        for (int b = 0; b < blocks; ++b) {
            const double xb = gm.GridLeft + b * colsPerBlock * cell;
            for (int r = 0; r <= rowsPerLine; ++r) {
                // The bottom line reaches only under existing cells. With 45 numbers in 6 columns
                // it spans 3 cells, while the line above it still closes the full row 7.
                const int span = remainder != 0 && r == rowsPerLine ? remainder : colsPerBlock;
                dev->setDrawWidth(r == 0 || r == rowsPerLine ? sh.ThickLineWidth : sh.ThinLineWidth);
                const double y = yTop + r * cell;
                dev->line(xb, y, xb + span * cell, y, lineColour);
            }
            for (int cc = 0; cc <= colsPerBlock; ++cc) {
                // Counterpart of the shortened bottom line: verticals right of the remainder end
                // one row earlier, here those after columns 4 to 6.
                const int span = remainder != 0 && cc > remainder ? rowsPerLine - 1 : rowsPerLine;
                dev->setDrawWidth(cc == 0 || cc == colsPerBlock ? sh.ThickLineWidth : sh.ThinLineWidth);
                const double x = xb + cc * cell;
                dev->line(x, yTop, x, yTop + span * cell, lineColour);
            }
        }
    }
    if (linear) {
        // Spacing 1 yields one character per number, so number n is found at index n - 1 of both
        // strings.
        BuildNumberRuler(1, tens, units, 1, c.HighestNumber);
        for (int n = 1; n <= c.HighestNumber; ++n) {
            const QString t = tens.mid(n - 1, 1), u = units.mid(n - 1, 1);
            const double x = gm.GridLeft + (n - 1) * cell + (cell - dev->textWidth(u)) / 2;
            text(x, gm.GridTop - 2 * gm.LabelLineHeight, t, highlight);
            text(x, gm.GridTop - gm.LabelLineHeight, u, highlight);
        }
    }
    dev->setFontBold(false);
    dev->setDrawWidth(sh.ThinLineWidth);
    dev->setForeColor(fromBgr(c.SurfaceForeColor));
    if (!printer) {
        // The box grows to the grid's real height and NextBoxTop moves below it, otherwise the
        // next output would cover the grid.
        if (shell::PictureBox* box = core::state().OutputForm
                                         ? core::state().OutputForm->boxAt(core::state().OutputBoxIndex)
                                         : nullptr) {
            box->height = int32_t(gm.AfterGridY + lineHeight);
            sh.NextBoxTop = box->top + box->height;
        }
    }
    // The listing's font size is back before InitOutputMetrics runs, so the grid's small font does
    // not affect it.
    dev->setFontSize(oldSize);
    shell::InitOutputMetrics();
    if (printer) dev->setCurrentY(gm.AfterGridY + gm.LabelLineHeight);
    state().GridOnScreen = core::state().ScreenDeviceActive;
}

// Prepares the cells of every game, then prints or draws them. Several shared settings are changed
// for the duration and put back at the end, so the body must run through to there.
void ShowTipsGraphic(int16_t withHitsFlag) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    State& p = state();
    ListingState& l = p.Listing;
    auto& cmp = draws::serviceState().Comparison;
    const bool withHits = withHitsFlag != 0;
    // Padding and the linear layout change these two for this output; they are needed again at the
    // end, and savedGames also tells real games from padded ones.
    const int16_t savedGames = c.GamesPerTicket;
    const int16_t savedBlock = core::state().GamesPerBlock;
    core::state().BlinkPhase = true;
    // A redraw keeps the list of blinking marks; a new output starts with an empty one.
    if (!c.RedrawMode) {
        core::state().BlinkMarkCount = 0;
        l.BlinkMarks.clear();
    }
    // DrawNumberGrid takes values below -1 for a y position; from here on it starts at the
    // device's current one instead.
    sh.OutputLine = std::max<int16_t>(sh.OutputLine, 0);
    const bool charPrinter = sh.PrinterOutput && sh.TextDeviceOutput;
    p.SlipPrinterSelected = sh.PrinterOutput;
    l.LinearGridActive = linearLayout();
    // Each game is one row here, so there are no blocks to stack or pad.
    if (l.LinearGridActive) core::state().GamesPerBlock = 1;
    const bool normal = systems::state().NormalPlayFlag;
    if (!charPrinter) {
        // Requests a new grid for a single output. In a run over several tickets the flags stay as
        // they are; the first output clears its own below, so that later tickets reuse the grid.
        if ((!core::state().MultiTicketRun && !c.RedrawMode) || c.WaitForExternalProgram) {
            cmp.OutputNormalGames = normal;
            cmp.OutputSystemGames = !normal;
        }
        // True means that the grid is to be drawn now, not that it already stands.
        l.GridDrawnFlag = (normal ? cmp.OutputNormalGames : cmp.OutputSystemGames) || sh.PrinterOutput;
        // The statistics views draw their one grid in their own list box, which their pages clear.
        if (!sh.PrinterOutput && core::state().OutputForm && !numbersView() && !ratingView()) {
            if (normal)
                shell::SelectPanel11(sh.NewPageStarted);
            else
                shell::SelectPanel12(sh.NewPageStarted);
        }
    }
    // 6. The hit panel for the legend: a one-line box at the bottom of the output area.
    if (withHits && !sh.PrinterOutput && !numbersView() && !ratingView() && core::state().OutputForm &&
        !sh.SecondPanelShown) {
        // Opening the panel moves the current box and NextBoxTop. Both are put back, so the
        // listing goes on where it was, as if the panel took no space.
        const int16_t listBox = core::state().OutputBoxIndex;
        const int32_t nextTop = sh.NextBoxTop;
        sh.SecondPanelShown = true;
        int16_t highlight = 0, width = 0;
        shell::OpenOutputPage(1, highlight, 0, width);
        sh.SecondPanelIndex = core::state().OutputBoxIndex;
        if (shell::PictureBox* b = core::state().OutputForm->boxAt(sh.SecondPanelIndex))
            b->top = std::max<int32_t>(sh.OutputAreaBottom - 2 * sh.LineHeight, 0);
        // Taken before the listing box is selected again, since the panel's marks need its own
        // character width.
        l.PanelCharWidth = sh.CharWidth;
        sh.NextBoxTop = nextTop;
        core::state().OutputBoxIndex = listBox;
        if (core::state().OutputForm->boxAt(listBox)) shell::SelectScreenOutput(listBox);
    }
    int16_t labelChars = 3;
    if (l.LinearGridActive) {
        if (core::state().TipCheckMode) labelChars = int16_t(QStringLiteral("Tipp-Zahlen").size() + 1);
        // Room for the arrow, or its three blanks, in front of the label.
        if (withHits &&
            (core::state().TicketAboveThreshold || (!sh.PrinterOutput && core::state().MultiTicketRun)))
            labelChars += 3;
    }
    // The grid's label of the preferred numbers is its own: the tables after it keep their names.
    const QString savedRating = c.RatingNames[1];
    if (ratingView()) core::SetRatingNames();
    // The rating rows of a linear grid carry the rating names: room for the longest.
    if (ratingView() && l.LinearGridActive) labelChars = int16_t(c.RatingNames[4].size() + 1);
    if (core::state().PreferredNumbersMode)
        c.RatingNames[1] = l.LinearGridActive ? QString() : QStringLiteral("Vorzugszahlen");
    const int step = std::max<int16_t>(core::state().GamesPerBlock, 1);
    int16_t count = 0;
    PadGamesToBlock(count);
    // The views of values have one grid for all numbers, however many games the ticket holds.
    if (valuesView()) count = 1;
    // Over several tickets the screen keeps every game position of the slip, so that the next
    // ticket's marks go into the same grid.
    if (!sh.PrinterOutput && core::state().MultiTicketRun && !core::state().HypotheticalEvaluation &&
        !valuesView() && !ratingView()) {
        const bool kombi = systems::state().KombiPlusPlayFlag && withHits;
        // Count is the lower limit, so the grid has at least as many games as this ticket and at
        // most kMaxTicketRows.
        count = std::clamp<int16_t>(kombi ? c.MaxTipsSystem : c.MaxTipsPerTicket, count,
                                    int16_t(draws::kMaxTicketRows));
        if (step > 1 && count % step != 0 && count < draws::kMaxTicketRows) ++count;
    }

    // 7, 8. The cells of every game.
    std::vector<std::vector<GridCell>> cells(size_t(std::max<int>(count, 0)) + 1);
    for (int k = 1; k <= count; ++k) {
        if (k > savedGames && !valuesView()) break;  // the padded empty game
        cells[size_t(k)] = MergedCells(k, withHits);
    }
    // Set from the play type even in views that build no game texts.
    l.GameNumberLinesShown = withHits || normal || c.PolandActive;
    if (l.GameNumberLinesShown && !numbersView() && !ratingView()) buildGameTexts(count, withHits);
    buildRowLabels(count);
    // Sets the columns and rows in gridLayout as well as the remainder; both output paths below
    // read them.
    CalcGridRows(l.LinearGridActive, count, l.GridRowRemainder, l.GridRowGap);

    if (charPrinter) {
        CharGrid grid;
        grid.withHits = withHits;
        grid.cols = gridLayout().GridColumns;
        grid.rows = gridLayout().GridRows;
        grid.remainder = l.LinearGridActive ? 0 : l.GridRowRemainder;
        grid.count = count;
        grid.step = step;
        grid.cells = cells;
        grid.blocks = l.LinearGridActive || valuesView() ? 1 : std::max(1, count / step);
        grid.labelChars = labelChars;
        // Cells shrink as more blocks share a line: 3 blocks of 7 columns at width 2 need 3 + 63 +
        // 1 = 67 characters, 4 would need 88 and so drop to width 1, which takes 60.
        if (valuesView())
            l.CellWidth = 4;
        else if (l.LinearGridActive)
            l.CellWidth = sh.WideColumns ? 1 : 0;
        else
            l.CellWidth = ratingView() || grid.blocks < 4 ? 2 : 1;
        const int right = labelChars + grid.cols * (l.CellWidth + 1) * grid.blocks + 1;
        const int fill = (shell::GetCharsPerLine() - right) / 2;
        // With fewer than 2 blanks to spare the grid starts at the left edge.
        grid.centre = fill >= 2 ? QString(fill, u' ') : QString();
        if (l.LinearGridActive)
            PrintNumberRuler(grid.centre + QString(labelChars, u' '), sh.WideColumns, true, 1,
                             c.HighestNumber);
        grid.run();
    } else if (sh.OutputDevice) {
        GridGeometry& gm = geometry();
        const int columnsTotal =
            l.LinearGridActive
                ? c.HighestNumber
                : rt::CInt(double(numbersView() ? savedGames : count) * gridLayout().GridColumns / step);
        // The record of cell states is reset only along with a new grid; on a grid that stays it
        // still describes the marks of the ticket before.
        if (l.GridDrawnFlag || !gm.valid) {
            gm.CellColumnsTotal = clamp16(std::max(columnsTotal, 1));
            auto& states = normal ? l.NormalCellStates : l.SystemCellStates;
            states.assign(size_t(gm.CellColumnsTotal) + 1, {});
        }
        const bool numberLines = (withHits || normal) && !l.LinearGridActive && !ratingView();
        const int16_t gamesForGrid = valuesView() ? 1 : count;
        // Has to be taken before DrawNumberGrid, which sets valid; asked afterwards, the geometry
        // would no longer tell a new grid from an old one.
        const bool fresh = l.GridDrawnFlag || !gm.valid;
        l.GridDrawnFlag = fresh;
        DrawNumberGrid(gamesForGrid, int16_t(l.LinearGridActive || valuesView() ? 1 : step), numberLines,
                       labelChars, !core::state().StatisticsDisplayMode);
        platform::Surface* dev = sh.OutputDevice;
        dev->setDrawWidth(sh.ThickLineWidth);
        const GridLayout& g = gridLayout();
        const int cols = std::max<int16_t>(g.GridColumns, 1);
        if (valuesView()) {
            // 4. Every cell shows the statistics value of its number.
            dev->setForeColor(fromBgr(c.SurfaceForeColor));
            for (int n = 1; n <= std::clamp<int>(c.HighestNumber, 0, 49); ++n) {
                // Inverse of the numbering in the grid: with 7 columns, 16 lies in row 3, column
                // 2.
                const int r = (n - 1) / cols + 1, col = (n - 1) % cols + 1;
                const QString t = numberValue(n, false);
                dev->setCurrentX(gm.GridLeft + (col - 1) * gm.GridCellSize +
                                 (gm.GridCellSize - dev->textWidth(t)) / 2);
                dev->setCurrentY(gm.GridTop + (r - 1) * gm.GridCellSize +
                                 (gm.GridCellSize - dev->textHeight()) / 2);
                dev->print(t, false);
            }
        } else {
            const int blockLines = l.LinearGridActive ? 1 : step;
            const int blocks = l.LinearGridActive ? 1 : std::max(1, count / step);
            for (int bl = 0; bl < blockLines; ++bl) {
                const int rowsHere = l.LinearGridActive ? count : g.GridRows;
                for (int r = 1; r <= rowsHere; ++r) {
                    // Rows count on through the stacked grids: row 1 of the second line is 8 when
                    // a grid has 7 rows.
                    const int16_t gridRow = int16_t(r + bl * g.GridRows);
                    SetMarkRowY(gm.GridTop, gridRow);
                    for (int b = 0; b < blocks; ++b) {
                        const int game = l.LinearGridActive ? r : b * step + bl + 1;
                        // Mark columns count across the blocks: with 7 columns the second block
                        // covers 8 to 14.
                        const int first = l.LinearGridActive ? 1 : cols * b + 1;
                        const int last =
                            l.LinearGridActive ? std::max<int16_t>(c.HighestNumber, 1) : cols * (b + 1);
                        // Notes which columns of this row got a mark, so the others can be cleared
                        // on a grid that stayed.
                        std::vector<bool> marked(size_t(last - first + 1), false);
                        if (game >= 1 && size_t(game) < cells.size()) {
                            for (const GridCell& cell : cells[size_t(game)]) {
                                int column = 0;
                                if (l.LinearGridActive) {
                                    column = cell.number;
                                } else {
                                    // A game's cells are scanned for each row and those of other
                                    // rows skipped: row 2 of 7 columns takes 8 to 14.
                                    if (cell.number < (r - 1) * cols + 1 || cell.number > r * cols) continue;
                                    // A multiple of cols belongs in the last column, not column 0:
                                    // 14 gives 7, and in the second block 14.
                                    column = (cell.number % cols == 0 ? cols : cell.number % cols) + cols * b;
                                }
                                if (column < first || column > last) continue;
                                marked[size_t(column - first)] = true;
                                bool blink = withHits;
                                DrawCellMark(gm.GridLeft, gm.GridTop, g.GridRows, int16_t(cols),
                                             gm.GridCellSize, gridRow, int16_t(column), cell.value(), blink);
                            }
                        }
                        // The grid stayed: the marks of the ticket before go where this one has none.
                        if (!fresh && !sh.PrinterOutput)
                            for (int col = first; col <= last; ++col)
                                if (!marked[size_t(col - first)])
                                    ClearCellMarks(gridRow, gm.GridCellSize, int16_t(col), int16_t(col));
                    }
                }
            }
        }
        // A linear grid that stayed loses the rows of games the ticket before had and this one has not.
        if (!fresh && !sh.PrinterOutput && l.LinearGridActive && !valuesView()) {
            // The number of games the last output of the same play type showed; rows between it
            // and the current count hold stale marks.
            const int16_t shown = normal ? l.NormalGamesShown : l.SystemGamesShown;
            for (int r = count + 1; r <= std::min<int>(shown, draws::kMaxTicketRows); ++r) {
                SetMarkRowY(gm.GridTop, int16_t(r));
                ClearCellMarks(int16_t(r), gm.GridCellSize, 1, std::max<int16_t>(c.HighestNumber, 1));
            }
        }
        dev->setDrawWidth(sh.ThinLineWidth);
        if (sh.PrinterOutput) dev->setCurrentY(gm.AfterGridY + gm.LabelLineHeight);
        // Called for its effect on LegendText and LegendPositions; the returned text is not used
        // here.
        if (withHits && !numbersView() && !ratingView()) BuildLegendText(true);
    }

    // End.
    if (core::state().PreferredNumbersMode) c.RatingNames[1] = savedRating;
    c.GamesPerTicket = savedGames;
    core::state().GamesPerBlock = savedBlock;
    // Clearing the flag lets the next ticket of a run keep this grid, and the stored count tells
    // it which rows may need clearing.
    if (normal) {
        cmp.OutputNormalGames = false;
        l.NormalGamesShown = count;
    } else {
        cmp.OutputSystemGames = false;
        l.SystemGamesShown = count;
    }
    sh.NewPageStarted = false;
    p.SlipPrinterSelected = false;
}

}  // namespace numaris::printing
