/*
 * Draws the marks in the number grid and its legend, lets them blink, and describes the number at
 * a given point. SetMarkRowY() must run before marks are drawn or cleared, because it leaves the
 * row's edges and the mark size in the shared listing state. On screen DrawCellMark() also stores
 * the code of each grid mark, which HitTestGrid() reads back, and registers blinking marks, which
 * BlinkHitMarks() draws again in alternating phases.
 */
#include "printing/grid_marks.h"

#include <QColor>
#include <algorithm>
#include <cstdlib>

#include "core/catalogue_slips.h"
#include "core/listing_titles.h"
#include "core/name_tables.h"
#include "core/state.h"
#include "draws/state.h"
#include "printing/state.h"
#include "printing/tip_formats.h"
#include "printing/tip_grids.h"
#include "runtime/vb.h"
#include "shell/output_device.h"
#include "shell/output_levels.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "statistics/store.h"
#include "systems/state.h"

namespace numaris::printing {

namespace {

// Red sits in the low byte: 0x0000FF gives red and 0xFF0000 blue. The top byte is ignored.
QColor fromBgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

double cint(double v) {
    return double(rt::CInt(v));
}

// Must pick by the same flag as cellStates(), or marks would be placed by one grid and remembered
// for the other.
GridGeometry& geometry() {
    ListingState& l = state().Listing;
    return systems::state().NormalPlayFlag ? l.NormalGrid : l.SystemGrid;
}

std::vector<std::array<int16_t, 17>>& cellStates() {
    ListingState& l = state().Listing;
    return systems::state().NormalPlayFlag ? l.NormalCellStates : l.SystemCellStates;
}

// The table is indexed by column first, then by row 0 to 16. Columns count from 1; a cell outside
// the table gives null, which callers have to test.
int16_t* cellState(int16_t row, int16_t column) {
    auto& states = cellStates();
    if (column < 1 || size_t(column) >= states.size() || row < 0 || row > 16) return nullptr;
    return &states[size_t(column)][size_t(row)];
}

// Codes 201 to 300 and those above 400 blink: 250 and 401 do, 150 and 350 do not.
bool blinks(int16_t value) {
    return (value > 200 && value <= 300) || value > 400;
}

}  // namespace

// A positive top means the grid; zero or a negative one means the legend, with the sign dropped,
// so one parameter carries both position and kind. Example: top 1000, row 3, cell 300, inset 40
// and size 200 give 1000 + 600 + 42 = 1642 for the upper edge and 1842 for the lower.
void SetMarkRowY(double top, int16_t row) {
    ListingState& l = state().Listing;
    const GridGeometry& gm = geometry();
    if (top > 0) {
        l.CurrentMarkInset = gm.MarkInset;
        l.CurrentMarkSize = gm.MarkSize;
    } else {
        l.CurrentMarkInset = l.LegendMarkInset;
        l.CurrentMarkSize = l.LegendMarkSize;
        top = -top;
    }
    l.MarkTopY = cint(top + (row - 1) * gm.GridCellSize + l.CurrentMarkInset * 1.05);
    l.RuleLineY = cint(l.MarkTopY + l.CurrentMarkSize);
}

void GetCellState(int16_t& value, int16_t row, int16_t column) {
    const int16_t* s = cellState(row, column);
    value = s ? *s : int16_t(0);
}

// Uses the edges from the last SetMarkRowY(), which has to be called for the same row first.
// Without a device the codes are still reset.
void ClearCellMarks(int16_t row, double cellSize, int16_t fromColumn, int16_t toColumn) {
    shell::State& sh = shell::state();
    const ListingState& l = state().Listing;
    const GridGeometry& gm = geometry();
    platform::Surface* dev = sh.OutputDevice;
    for (int16_t col = fromColumn; col <= toColumn; ++col) {
        int16_t* s = cellState(row, col);
        if (!s || *s == 0) continue;
        if (dev) {
            // The rectangle is wider than the mark: with inset 40 and size 200 the mark spans 44
            // to 244, the cleared strip 36 to 276.
            const double x1 = cint(gm.GridLeft + (col - 1) * cellSize + gm.MarkInset * 0.9);
            dev->line(x1, l.MarkTopY, x1 + gm.MarkSize * 1.2, l.RuleLineY,
                      fromBgr(core::state().SurfaceBackColor), true, true);
        }
        *s = 0;
    }
}

// blink goes in as the caller's wish and comes back true only if the code can blink. The height
// comes from SetMarkRowY(); here top merely tells the legend (0) from the grid.
void DrawCellMark(double left, double top, int16_t /*rows*/, int16_t /*columns*/, double cellSize,
                  int16_t row, int16_t column, int16_t code, bool& blink) {
    shell::State& sh = shell::state();
    core::State& c = core::state();
    ListingState& l = state().Listing;
    platform::Surface* dev = sh.OutputDevice;
    if (!dev) {
        blink = false;
        return;
    }
    const QColor oldColour = dev->foreColor();
    const bool legend = top == 0;
    const bool printer = sh.PrinterOutput;
    // A grid that stays over several tickets already shows the marks of the ticket before: a mark
    // it shows as it is is left alone unless it blinks, any other is drawn on a cleared square.
    bool clearFirst = false;
    if (!printer && !legend && !l.GridDrawnFlag && !c.RedrawMode && core::state().MultiTicketRun &&
        !core::state().GeneratedListMode && !core::state().StandardGameMode) {
        const int16_t* shown = cellState(row, column);
        const bool eligible = blink && blinks(code);
        if (shown && *shown == code && !eligible) {
            // A blinking code gets here only when the caller passed blink as false. The mark stays
            // as drawn, but in evaluation mode it still has to enter the list, or BlinkHitMarks()
            // would skip it.
            blink = core::state().DrawEvaluationMode && blinks(code);
            if (blink) {
                l.BlinkMarks.push_back(BlinkMark{row, column, code, core::state().OutputBoxIndex});
                core::state().BlinkMarkCount = static_cast<int16_t>(l.BlinkMarks.size());
            }
            return;
        }
        clearFirst = shown && *shown != 0;
    }
    // Marks that never blink are not registered.
    if (code <= 200 || (code > 300 && code <= 400)) blink = false;
    int32_t colour = c.TipNumberColor;
    if (code <= 100) {
        const bool generated = core::state().GenerateMode && row >= 1 && row <= 14 &&
                               core::state().FilledGames[size_t(std::min<int>(row, 14))] == 1;
        colour = generated ? c.DrawNumberColor : c.TipNumberColor;
    } else if (code <= 200) {
        colour = c.DrawNumberColor;
    } else if (code <= 250) {
        colour = c.TipNumberColor;
    } else if (code <= 300) {
        colour = c.WinNumberColor;
    } else if (code <= 500) {
        colour = c.ZusatzzahlColor;
    } else {
        colour = c.WinNumberColor;
    }
    QColor ink = fromBgr(colour);
    const QColor back = fromBgr(c.SurfaceBackColor);
    // In the off phase a blinking mark is painted in the background colour, which hides it until
    // the phase changes.
    if (!core::state().BlinkPhase && blinks(code)) ink = back;
    if (printer && !sh.ColorPrinter) ink = Qt::black;
    // Legend columns are character positions, grid columns are cells. In a grid at 1000 with cell
    // 300 and inset 40, column 5 starts at 1000 + 1200 + 44 = 2244.
    const double unit = legend ? sh.CharWidth : cellSize;
    const double x1 = cint(left + (column - 1) * unit + l.CurrentMarkInset * 1.1);
    const double x2 = cint(x1 + l.CurrentMarkSize);
    const double y1 = l.MarkTopY, y2 = l.RuleLineY;
    if (clearFirst) {
        const double from = cint(left + (column - 1) * unit + l.CurrentMarkInset * 0.9);
        dev->line(from, y1, from + l.CurrentMarkSize * 1.2, y2, back, true, true);
    }
    if (code <= 100) {
        dev->line(x1, y1, x2, y2, ink);
        dev->line(x1, y2, x2, y1, ink);
    } else if (code <= 300) {
        dev->line(x1, y1, x2, y2, ink, true, true);
        // On paper the fill tells the codes apart: 101 to 200 get a hollow middle, 201 to 300 stay
        // solid. A mark 200 wide is cleared from 50 to 150.
        if (printer && !blink && !blinks(code)) {
            const double q = (x2 - x1) / 4;
            dev->line(x1 + q, y1 + q, x2 - q, y2 - q, back, true, true);
        }
    } else {
        const double r = (y2 - y1) / 2;
        // On paper 301 to 400 are outlines, 401 to 500 discs with a small hole and codes above 500
        // full discs; on screen all are filled.
        const bool filled = !(printer && !blinks(code));
        dev->circle(x1 + r, y1 + r, r, ink, filled);
        if (printer && blinks(code) && code <= 500) dev->circle(x1 + r, y1 + r, r / 4, back, true);
    }
    // A redraw must leave the records alone: BlinkHitMarks() walks BlinkMarks while calling this,
    // and adding to the vector during that loop could invalidate its iterators.
    if (!sh.PrinterOutput && !c.RedrawMode) {
        if (!legend)
            if (int16_t* s = cellState(row, column)) *s = code;
        if (blink) {
            // The negative row marks a legend entry, so that BlinkHitMarks() can tell it from a
            // grid row.
            l.BlinkMarks.push_back(
                BlinkMark{int16_t(legend ? -row : row), column, code, core::state().OutputBoxIndex});
            core::state().BlinkMarkCount = static_cast<int16_t>(l.BlinkMarks.size());
        }
    }
    dev->setForeColor(oldColour);
}

void DrawMarkLegend() {
    shell::State& sh = shell::state();
    core::State& c = core::state();
    ListingState& l = state().Listing;
    const int16_t box = core::state().OutputBoxIndex;
    const int16_t line = sh.OutputLine;
    if (!sh.PrinterOutput) {
        if (core::state().OutputForm && core::state().OutputForm->boxAt(sh.SecondPanelIndex))
            shell::SelectScreenOutput(sh.SecondPanelIndex);
        // DrawCellMark() copies this index into each blinking mark, so it must name the legend's
        // box while the samples are drawn.
        core::state().OutputBoxIndex = sh.SecondPanelIndex;
        shell::InitOutputMetrics();
    } else {
        l.LegendIndent = static_cast<int16_t>(l.LegendIndent + c.ListLeftMargin);
    }
    platform::Surface* dev = sh.OutputDevice;
    if (!dev) return;
    if (l.LegendText.isEmpty()) BuildLegendText(true);
    // The legend centred over the line, the sample marks on its symbols.
    QString text = QStringLiteral("|") + l.LegendText + QStringLiteral("|");
    const int chars = shell::GetCharsPerLine();
    l.LegendIndent = static_cast<int16_t>(std::max<int>((chars - int(text.size())) / 2, 0) +
                                          (sh.PrinterOutput ? c.ListLeftMargin : 0));
    dev->setDrawWidth(sh.ThickLineWidth);
    dev->setCurrentX(0);
    if (!sh.PrinterOutput) dev->setCurrentY(0);
    // Taken before print(), which moves the position one line down; the marks belong on the line
    // being printed.
    const double y0 = dev->currentY();
    dev->print(QString(l.LegendIndent, u' ') + text, true);
    const GridGeometry& gm = geometry();
    // The extra character skips the leading bar, and the 0.3 shifts the marks left: indent 10 and
    // width 120 give 1164 + 120 = 1284.
    l.LegendLeft = rt::CInt((l.LegendIndent - 0.3) * sh.CharWidth) + sh.CharWidth;
    // SetMarkRowY() copies inset and size into the current values, so both must be set before it.
    // A cell of 300 and a line height of 230 give 75 and min(150, 184) = 150.
    l.LegendMarkInset = gm.GridCellSize * 0.25;
    l.LegendMarkSize = std::min(gm.GridCellSize * 0.5, double(sh.LineHeight) * 0.8);
    SetMarkRowY(sh.PrinterOutput ? -y0 : 0, 1);
    const int16_t codes[6] = {1, 101, 201, 301, 401, 501};
    for (int i = 0; i < 6; ++i) {
        // DrawCellMark() clears this for codes that do not blink, so each sample needs a fresh
        // value.
        bool blink = true;
        DrawCellMark(l.LegendLeft, 0, 1, 1, sh.LineHeight, 1, l.LegendPositions[size_t(i + 1)], codes[i],
                     blink);
    }
    dev->setDrawWidth(sh.ThinLineWidth);
    if (!sh.PrinterOutput) {
        core::state().OutputBoxIndex = box;
        if (core::state().OutputForm && core::state().OutputForm->boxAt(box)) shell::SelectScreenOutput(box);
        sh.OutputLine = line;
    }
}

// One call is one half of a blink: the marks are drawn in the current phase, which is flipped
// last, so the next call draws them in the other one.
void BlinkHitMarks() {
    shell::State& sh = shell::state();
    core::State& c = core::state();
    ListingState& l = state().Listing;
    // 1. The buffered screen lines of the boxes in view.
    sh.BlinkRedraw = true;
    const int last = std::min<int>(core::state().OutputLineCount, int(sh.ScreenLineBuffer.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const shell::ScreenLineRecord& r = sh.ScreenLineBuffer[size_t(i)];
        const shell::PictureBox* b =
            core::state().OutputForm ? core::state().OutputForm->boxAt(std::abs(int(r.Box))) : nullptr;
        if (!b || !b->visible || r.Box == 1000) continue;
        if (r.Y < 0 || (b->height > 0 && r.Y > b->height)) continue;
        shell::DrawOutputLine(int16_t(i), true, false);
    }
    sh.BlinkRedraw = false;
    // 2. The blinking marks.
    if (!l.BlinkMarks.empty() && core::state().DrawEvaluationMode) {
        const int16_t box = core::state().OutputBoxIndex;
        c.RedrawMode = true;
        const GridGeometry& gm = geometry();
        for (const BlinkMark& m : l.BlinkMarks) {
            const shell::PictureBox* b =
                core::state().OutputForm ? core::state().OutputForm->boxAt(m.box) : nullptr;
            if (!b || !b->visible) continue;
            shell::SelectScreenOutput(m.box);
            if (sh.OutputDevice) sh.OutputDevice->setDrawWidth(sh.ThickLineWidth);
            const bool legend = m.row < 0;
            SetMarkRowY(legend ? 0 : gm.GridTop, int16_t(legend ? -m.row : m.row));
            bool blink = true;
            // A legend mark by its row, whichever box holds the legend.
            DrawCellMark(legend ? l.LegendLeft : gm.GridLeft, legend ? 0 : gm.GridTop, 0, 0,
                         legend ? sh.LineHeight : gm.GridCellSize, int16_t(legend ? -m.row : m.row), m.column,
                         m.code, blink);
            if (sh.OutputDevice) sh.OutputDevice->refresh();
        }
        c.RedrawMode = false;
        // The saved index may lie above the highest loaded box, so the selection is capped, while
        // OutputBoxIndex gets the saved value back.
        const int16_t back = std::min(box, core::state().HighestLoadedBox);
        if (core::state().OutputForm && core::state().OutputForm->boxAt(back))
            shell::SelectScreenOutput(back);
        core::state().OutputBoxIndex = box;
    }
    core::state().BlinkPhase = !core::state().BlinkPhase;
}

// outside becomes -1 when the point hits no valid number and stays 0 otherwise, also for a game
// that is not played.
void HitTestGrid(double x, double y, int16_t boxIndex, int16_t& outside) {
    core::State& c = core::state();
    const GridGeometry& gm = geometry();
    const GridLayout& g = gridLayout();
    const ListingState& l = state().Listing;
    QString text;
    outside = 0;
    // The text becomes the status line's caption as it is, whatever locks the hover texts.
    auto show = [&](const QString& t) {
        if (core::state().OutputForm && core::state().OutputForm->StatusText.present) {
            core::state().OutputForm->StatusText.caption = t;
            core::state().OutputForm->notify();
        }
    };
    if (!gm.valid || x < gm.GridLeft || x > gm.GridRight || y < gm.GridTop || y > gm.GridBottom ||
        (boxIndex != 11 && boxIndex != 12) || gm.GridCellSize <= 0) {
        core::SetPointOutsideMessage(text);
        outside = -1;
        return show(text);
    }
    const int cols = std::max<int16_t>(g.GridColumns, 1);
    const int column = rt::CInt(x - gm.GridLeft) / int(gm.GridCellSize) + 1;
    const int row = rt::CInt(y - gm.GridTop) / int(gm.GridCellSize) + 1;
    // With 7 columns per block, column 9 is block 2, position 2; column 14 is block 2, position 7,
    // where the plain remainder would be 0.
    const int block = (column + cols - 1) / cols;
    const int inBlock = column % cols == 0 ? cols : column % cols;
    int game = 0, number = 0;
    if (l.LinearGridActive) {
        game = row;
        number = inBlock;
    } else {
        // With two games per block the upper one has the odd number. For 7 rows and 7 columns, row
        // 9 in block 2 at position 3 lies in the lower half: game 4, row 2, number 7 + 3 = 10. Row
        // 2 itself would give game 3.
        const int per = std::max<int16_t>(core::state().GamesPerBlock, 1);
        game = block * per;
        int rowInBlock = row;
        if (row > g.GridRows)
            rowInBlock = row - g.GridRows;
        else if (per == 2)
            game -= 1;
        number = (rowInBlock - 1) * cols + inBlock;
    }
    if (game > c.GamesPerTicket) {
        core::SetGameNotPlayedText(game, text);
        return show(text);
    }
    if (number > c.HighestNumber || number < 1) {
        core::SetPointOutsideMessage(text);
        outside = -1;
        return show(text);
    }
    QString prefix, noun, result;
    core::GetNumberKindText(prefix, noun, result);
    int16_t value = 0;
    GetCellState(value, int16_t(row), int16_t(column));
    text = noun + QStringLiteral(":") + rt::Str(number) + core::GetHitLegendText(value);
    if (!core::state().PreferredNumbersMode) {
        text = QStringLiteral("Spiel") + rt::Str(game) + QStringLiteral(": ") + text;
        if (!text.contains(QStringLiteral("Nicht belegt"))) {
            QString origin;
            const bool filled = game <= 14 && core::state().FilledGames[size_t(game)] == 1;
            if (filled && value != 0 && (core::state().GenerateMode || core::state().StandardGameMode)) {
                if (core::state().GenerateWithStandardMode || core::state().StandardGameMode)
                    origin = QStringLiteral("Standardspiele");
                else if (core::state().GenerateWithStatisticsMode)
                    origin = QStringLiteral("Aus Statistik generiert");
            } else if (!filled && core::state().GenerateMode) {
                if (core::state().FrequentCombinationsMode) {
                    const auto& keys = statistics::serviceState().FrequencySortKeys;
                    int size = 0;
                    bool found = false;
                    // The combination ends at the first 0. Keys 7, 12, 30, 0 give size 3, so
                    // number 12 shows "3-er Höchstkombination"; the loop runs on after a hit
                    // because the full size is needed.
                    for (int i = 1; i <= c.NumbersPerGame && size_t(i) < keys.size() && keys[size_t(i)] != 0;
                         ++i) {
                        ++size;
                        found = found || keys[size_t(i)] == number;
                    }
                    if (found) origin = QString::number(size) + QStringLiteral("-er Höchstkombination");
                }
                if (origin.isEmpty()) {
                    origin = QStringLiteral("Zufallszahl");
                    if (c.UsePreferredNumbers && c.PoolRestricted) origin += QStringLiteral("/Vorzugszahl");
                }
            }
            if (!origin.isEmpty()) text += QStringLiteral(" (") + origin + QStringLiteral(")");
        }
    }
    show(text);
}

}  // namespace numaris::printing
