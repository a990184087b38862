/*
 * Prints one ticket slip, on a Windows printer or directly at a port. PrintSlip saves the shared
 * values it will change, settles games, run time, stake text and geometry, asks for the paper, and
 * then runs grid, system column and remaining sections from top to bottom. The helpers pass almost
 * nothing to each other: position, geometry and feeds lie in state().Slip, the ticket itself in
 * core::state(). A stop travels through ContinueFlag, which the loops test again before each
 * further step. Geometry, feeds and base position must be set before a helper prints, and the
 * saved values go back last.
 */
#include "printing/print_slip.h"

#include <algorithm>
#include <array>

#include "core/catalogue_slips.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "platform/surface.h"
#include "printing/printer_setup.h"
#include "printing/slip_head.h"
#include "printing/slip_sections.h"
#include "printing/slip_services.h"
#include "printing/state.h"
#include "printing/tip_grids.h"
#include "runtime/vb.h"
#include "shell/print_job.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::printing {

namespace {

// Game numbers start at 1 and index the 16-slot cursor array in printGrid directly, so 15 is the
// highest game number that array can take. Raising this limit means enlarging the array as well.
constexpr int16_t kMaxSlipGames = 14;

bool inList(int16_t v, std::initializer_list<int16_t> list) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Only -1 means carry on; any other value stops the slip. The value is read afresh on each call
// because a step in between can change it, as FeedVerticalOffset does when it sets 0.
bool go() {
    return core::state().ContinueFlag == -1;
}

// Kept apart from go(): a printer that drops out ends the printing loops without touching
// ContinueFlag. PrintSlip turns it into a stop once the printing part is over.
bool printerReady() {
    return core::state().PrinterReady;
}

// What every exit of PrintSlip puts back.
struct SavedSlipValues {
    QString leftMarginSpaces;
    int16_t listLeftMargin = 0;
    QString activePort;
    int16_t gamesPerTicket = 0, gamesPerBlock = 0, country = 0, numbersPerTip = 0, systemIndex = 0;
    QString markText;
    int16_t maxRunWeeks = 0, runLengthWeeks = 0;

    // Must run before PrintSlip clears the margins and changes games, block and run time, because
    // restore() writes back whatever was read here. A value that PrintSlip or a helper newly
    // changes for one slip has to be added to the fields, here and in restore().
    void take() {
        const core::State& c = core::state();
        leftMarginSpaces = c.LeftMarginSpaces;
        listLeftMargin = c.ListLeftMargin;
        activePort = state().ActivePrinterPort;
        gamesPerTicket = c.GamesPerTicket;
        gamesPerBlock = core::state().GamesPerBlock;
        country = c.CountryNumber;
        numbersPerTip = c.NumbersPerTip;
        systemIndex = c.SystemIndex;
        markText = state().SlipMarkText;
        maxRunWeeks = c.MaxRunWeeks;
        runLengthWeeks = core::state().RunLengthWeeks;
    }
    void restore() const {
        core::State& c = core::state();
        c.LeftMarginSpaces = leftMarginSpaces;
        c.ListLeftMargin = listLeftMargin;
        state().ActivePrinterPort = activePort;
        c.GamesPerTicket = gamesPerTicket;
        core::state().GamesPerBlock = gamesPerBlock;
        c.CountryNumber = country;
        c.NumbersPerTip = numbersPerTip;
        c.SystemIndex = systemIndex;
        state().SlipMarkText = markText;
        c.MaxRunWeeks = maxRunWeeks;
        // The next slip of a run starts from the run time the run began with.
        core::state().RunLengthWeeks = runLengthWeeks;
    }
};

// Snapshot of everything the choice of geometry depends on. PrintSlip takes it twice, since the
// printer flags can change with a new set-up. permanentSlip is not filled here; the caller sets it
// from the answer about the system games limit.
SlipLayoutInput layoutInput() {
    const core::State& c = core::state();
    const systems::State& y = systems::state();
    const State& p = state();
    SlipLayoutInput in;
    in.country = c.CountryNumber;
    in.online = c.OnlineTicketMode;
    in.normalGame = y.NormalPlayFlag;
    in.fullSystem = y.FullSystemPlayFlag;
    in.vew = y.VewPlayFlag;
    in.gluecksspirale = c.GluecksspiraleGame;
    in.system = y.SystemPlayFlag && !c.GluecksspiraleGame;
    in.selectionBet = c.AuswahlwetteGame;
    in.lotto45 = c.Lotto45Country;
    in.numberRange = c.NumberRange;
    in.systemIndex = c.SystemIndex;
    in.gamesPerTicket = c.GamesPerTicket;
    in.hpLike = p.SlipPrinterIsHp;
    in.ibm24 = p.SlipPrinterTypeCode == QLatin1String("IBM24");
    in.oki395 = p.SlipPrinterTypeCode == QLatin1String("OKI395");
    in.rules1997 = c.Rules1997;
    in.layoutSwitch = c.PrintLayoutSwitch;
    return in;
}

// A one-button notice that breaks nothing off.
void showNotice(int16_t lines, const QString& title) {
    core::State& c = core::state();
    c.CancelButtonCaption = QStringLiteral("&Ok");
    core::ShowMessage(-1, lines, title, -1, 3, -1);
    c.CancelButtonCaption.clear();
    // Whatever the message left in the flags is overwritten, so the slip goes on after the notice.
    // The reverse-feed error in FeedVerticalOffset ends with ContinueFlag 0 instead.
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    c.AbortRequested = 0;
}

// The numbers of one grid row: lo..hi; Brandenburg's 10 x 5 grid takes the last digit instead.
struct RowRange {
    int16_t lo = 1, hi = 49;
};

// The marks of game t in grid row r; returns false when a mark failed.
void printGameMarks(int16_t t, int16_t r, const RowRange& range, std::array<int16_t, 16>& cursor) {
    core::State& c = core::state();
    SlipState& s = state().Slip;
    const SlipGeometry& g = s.Geometry;
    // Guards the remainder further down against a division by zero when the geometry has no column
    // count.
    const int16_t columns = std::max<int16_t>(g.ColumnsPerRow, 1);
    // Each game keeps the position of its next unprinted number, so a later row resumes where this
    // one ended. This relies on rising numbers. With 7 columns and the numbers 3, 9, 12, row 1
    // prints 3 and leaves the cursor at 2; row 2 covers 8 to 14 and prints 9 and 12.
    for (int16_t pos = cursor[size_t(t)]; pos <= c.NumbersPerTip && go(); ++pos) {
        if (size_t(pos) >= c.TicketRows.size()) break;
        const int16_t n = c.TicketRows[size_t(pos)][size_t(t)];
        // Zero or less marks the end of a game's numbers, so an empty game used for padding prints
        // nothing.
        if (n <= 0) break;
        int16_t column = 0;
        if (g.BrandenburgGrid) {
            // Row r holds the numbers ending in r - 1, the largest being r + 39, so nothing after
            // a larger number can match. 27 goes to row 8, column 3; 40 to row 1, column 5. The
            // numbers of one row are scattered over the game, which is why the cursor stays at 1
            // and each row searches from the start.
            if (n > r + 39) break;
            if (r != n % 10 + 1) continue;
            column = static_cast<int16_t>(n / 10 + 1);
            cursor[size_t(t)] = 1;
        } else {
            // The number belongs to a later row. The cursor is not moved, so that row finds it
            // again.
            if (n > range.hi) break;
            // A number below the row belongs to no row of this game (a damaged game): left out.
            if (n < range.lo) {
                cursor[size_t(t)] = static_cast<int16_t>(pos + 1);
                continue;
            }
            // A multiple of the column count belongs in the last column, not in column 0: with 7
            // columns, 14 gives column 7 and 15 gives column 1. In a linear layout the whole game
            // stands on one line and the number itself is the column.
            column = g.LinearLayout ? n : static_cast<int16_t>(n % columns == 0 ? columns : n % columns);
            cursor[size_t(t)] = static_cast<int16_t>(pos + 1);
        }
        PrintMarkAt(state().SlipMarkText, s.SlipCursorX, g.MarkPitch + float(column) * g.ColumnDrift, column);
    }
}

// The system mark of game t in the grid's system row.
void printGridSystemMark(int16_t t, bool firstOfRow, bool lastGame) {
    const core::State& c = core::state();
    SlipState& s = state().Slip;
    const SlipGeometry& g = s.Geometry;
    const systems::State& y = systems::state();
    const int16_t lc = g.LayoutCountry;
    const bool hessen = inList(lc, {7, 16});
    // Layouts 7 and 13 mark in any mode, 1 and 3 on online or paper tickets, the rest on paper
    // tickets alone.
    const bool allowed =
        c.PaperTicketMode || ((lc == 1 || lc == 3) && c.OnlineTicketMode) || lc == 7 || lc == 13;
    if (!allowed) return;
    // For these two layouts the call for the first game of a row prints the marks for the whole
    // row, including the second one at the end of this function. Later games must therefore print
    // nothing.
    if (!firstOfRow && hessen) return;
    if (c.Lotto45Country && t % 2 == 0) return;
    // In standard mode an unfilled game gets a blank instead of being left out, so the same
    // positions are run through with no visible mark.
    const QString text = core::state().FilledGames[size_t(t)] == 1 || !core::state().PrintStandardMode
                             ? state().SlipMarkText
                             : QStringLiteral(" ");
    float x = s.SlipCursorX + g.FieldPitch;
    float step = g.MarkPitch;
    int16_t column = 3;
    const int16_t si = c.SystemIndex;
    switch (lc) {
        case 7:
        case 16:
            column = static_cast<int16_t>(si + 1);
            // The system columns run on into the next field after seven: index 6 gives column 7,
            // index 7 gives column 1 one field further right.
            if (si > 6) {
                column = static_cast<int16_t>(si - 6);
                x += g.FieldPitch;
            }
            break;
        case 1:
            column = static_cast<int16_t>(y.FullSystemPlayFlag || c.OnlineTicketMode ? si + 3 : si + 1);
            break;
        case 3:
            x = s.SlipCursorX + g.SystemMarkX;
            column = 3;
            break;
        case 13:
            column = static_cast<int16_t>(si + 3);
            break;
        case 19:
            column = 7;
            step = g.MarkPitch - 0.01f;
            break;
        case 17:
            column = 5;
            break;
        default:
            column = 3;
            break;
    }
    PrintMarkAt(text, x, step, column);
    if (hessen && !lastGame && c.GamesPerTicket >= 3 && go()) {
        // The second mark follows the same run of columns across a field border. Outside full
        // systems on a paper ticket, index 2 gives column 7 two fields to the right, and index 3
        // gives column 1 three fields to the right. Online tickets lie one column further.
        float x2 = s.SlipCursorX + 2 * g.FieldPitch;
        if (y.FullSystemPlayFlag || si >= 3) x2 += g.FieldPitch;
        int16_t col2 = y.FullSystemPlayFlag ? si : static_cast<int16_t>(si < 3 ? si + 5 : si - 2);
        if (c.OnlineTicketMode) ++col2;
        PrintMarkAt(text, x2, g.MarkPitch, col2);
    }
}

// Polen and Euro-Lotto: the side column right of the last field, in the grid row counted over both
// rows of fields; columns in rising order, as a relative-positioning head moves.
void printSideColumn(int16_t row, int16_t rowsPerField, bool sys) {
    const core::State& c = core::state();
    const State& p = state();
    const SlipState& s = p.Slip;
    const SlipGeometry& g = s.Geometry;
    const float x = s.SlipCursorX + g.FieldPitch;
    if (row == (c.NumberRange == QLatin1String("49") ? 1 : 3)) PrintMarkAt(p.SlipMarkText, x, g.MarkPitch, 1);
    const int16_t weeks = core::state().RunLengthWeeks;
    // Five run times share a column, starting in row 7: 2 weeks give row 7, column 2; 6 weeks row
    // 11, column 2; 7 weeks row 7, column 3. One week has no mark. If the duration is not wanted,
    // a blank is printed at the same place.
    if (weeks > 1 && row == (weeks - 2) % 5 + 7 && go())
        PrintMarkAt(s.DurationWanted ? p.SlipMarkText : QStringLiteral(" "), x, g.MarkPitch,
                    static_cast<int16_t>((weeks - 2) / 5 + 2));
    if (sys && row == c.NumbersPerTip - 3 && go()) PrintMarkAt(p.SlipMarkText, x, g.MarkPitch, 7);
    if (row == 2 * rowsPerField && go()) PrintMarkAt(MakeSlipNameText(), x, g.MarkPitch, 11);
}

// Prints line by line across all fields that stand side by side, because the paper moves on after
// each line. Game t therefore runs from b in steps of step: with two rows of fields, games 1, 3, 5
// are finished before 2, 4, 6. rowsOfFields and step have to match, or games would be printed
// twice or left out.
void printGrid(int16_t rowsOfFields, int16_t step, bool sys) {
    core::State& c = core::state();
    State& p = state();
    SlipState& s = p.Slip;
    SlipGeometry& g = s.Geometry;
    const systems::State& y = systems::state();
    const int16_t lc = g.LayoutCountry;
    const bool hamburgGroup = inList(lc, {6, 8, 9, 14, 15});
    const bool polen = lc == 18 || lc == 20;
    const int16_t gamesAtEntry = c.GamesPerTicket;
    float fieldShift = 0;
    if (sys && c.OnlineTicketMode && (lc == 3 || (y.VewPlayFlag && (hamburgGroup || g.SaarlandOnlineMark))))
        fieldShift = g.SystemFieldShift;
    // Linear layouts put the games below each other, so the horizontal distance between them is
    // zero.
    const float fieldPitch = g.LinearLayout ? 0 : g.FieldPitch;
    std::array<int16_t, 16> cursor;
    cursor.fill(1);
    const int16_t rowsPerField = std::max<int16_t>(g.RowsPerField, 1);
    // The index may be lowered below for the marks in the grid; printSystemColumn and later steps
    // need the real one, so it is put back at the end.
    const int16_t savedSystemIndex = c.SystemIndex;
    for (int16_t b = 1; b <= rowsOfFields && go() && printerReady(); ++b) {
        // Changes the shared geometry, not a copy: feeds worked out from RowFeed after this point
        // use the new value too.
        if (b == 2 && lc == 9 && s.NecSlipPrinter && y.NormalPlayFlag)
            g.RowFeed = rt::CInt(rt::Int(4.39 * CurrentSlipScale().DotsPerMm));
        for (int16_t r = 1; r <= rowsPerField && go() && printerReady(); ++r) {
            const int16_t row = polen ? static_cast<int16_t>((b - 1) * rowsPerField + r) : r;
            RowRange range;
            if (g.LinearLayout) {
                range = {1, c.HighestNumber};
            } else {
                // With 7 columns, row 3 covers 15 to 21.
                range.lo = static_cast<int16_t>((row - 1) * g.ColumnsPerRow + 1);
                range.hi = static_cast<int16_t>(row * g.ColumnsPerRow);
            }
            if (lc == 12 && !c.OnlineTicketMode && y.FullSystemPlayFlag)
                FeedPaperLong(s.Feeds.Correction + 6 * g.RowFeed, QStringLiteral("J"));
            s.SlipRelativeX = 0;
            int16_t k = 0;
            for (int16_t t = b; t <= c.GamesPerTicket && go(); t = static_cast<int16_t>(t + step)) {
                s.SlipCursorX = s.SlipBaseX + fieldPitch * float(k);
                if (inList(lc, {4, 10}) || (lc == 5 && !g.BrandenburgGrid)) {
                    const bool full = y.FullSystemPlayFlag && c.SystemIndex > (lc == 4 ? 2 : 4);
                    // One large system takes the whole slip, so the print moves nine rows down
                    // before its first line. MaxGames 1 keeps printSystemColumn from also feeding
                    // for unused games, as the product there is no longer below it. The VEW index
                    // drops by 2 to match the columns: index 9 is marked as 7, in a linear layout
                    // at 7 * 4 + 1 + 20 = 49.
                    if (c.GamesPerTicket == 1 && (full || (y.VewPlayFlag && c.SystemIndex > 7)) && r == 1) {
                        g.MaxGames = 1;
                        FeedPaperLong(s.Feeds.Correction + 9 * g.RowFeed, QStringLiteral("J"));
                        if (y.VewPlayFlag) c.SystemIndex = static_cast<int16_t>(c.SystemIndex - 2);
                    }
                }
                float extra = 0;
                // k counts the fields already printed in this line, so the extra distance starts
                // with the sixth field: 0.025 for k = 5, 0.05 for k = 6. For k = 4 it is still
                // zero.
                if (g.SaarlandOnlineMark && k > 3) extra = 0.025f * float(k - 4);
                float shift = fieldShift;
                if (inList(lc, {1, 7, 16, 13}) && sys) {
                    if (t > gamesAtEntry) break;
                    // Games 1 and 2 stay in place; the shift applies from game 3 on. In these
                    // layouts this replaces the shift chosen at the top of the function.
                    shift = t <= 2 ? 0 : g.SystemFieldShift;
                }
                s.SlipCursorX = s.SlipCursorX + shift + extra - float(k) * g.FieldDrift;
                ++k;
                if (!c.GluecksspiraleGame) printGameMarks(t, row, range, cursor);
                if (!go()) break;
                const bool markCountry = inList(lc, {17, 1, 3, 6, 7, 9, 14, 15, 8, 19, 16, 13});
                // The system mark shares a paper line with a row of numbers, so it has to be
                // printed while that line is being worked on, after the game's own marks. With 4
                // games in steps of 2, game 3 counts as the last one, since 3 + 2 exceeds 4.
                if (markCountry && sys && !(lc == 3 && c.PaperTicketMode) && r == g.SystemMarkRow)
                    printGridSystemMark(t, t == b, t + step > c.GamesPerTicket);
                if (g.LinearLayout && go()) {
                    // A linear game ends its own line here. A system game takes three lines in
                    // all: numbers, system mark and one empty line. printSystemColumn counts on
                    // this when it multiplies unused games by 3.
                    WriteSlipEmptyLine();
                    if (sys) {
                        const QString text =
                            core::state().FilledGames[size_t(t)] == 1 || !core::state().PrintStandardMode
                                ? p.SlipMarkText
                                : QStringLiteral(" ");
                        // Index 3 gives column 15 in layout 12 and column 13 in the others; VEW
                        // systems lie 20 columns further right.
                        int16_t column = lc == 12 ? static_cast<int16_t>(c.SystemIndex * 5)
                                                  : static_cast<int16_t>(c.SystemIndex * 4 + 1);
                        if (y.VewPlayFlag) column = static_cast<int16_t>(column + 20);
                        PrintMarkAt(text, s.SlipCursorX, g.MarkPitch, column);
                        WriteSlipEmptyLine();
                        WriteSlipEmptyLine();
                    }
                    // CorrectionDone keeps the feed to one per slip. If the grid never gets here,
                    // PrintSlip makes the correction after printSystemColumn.
                    if (t == g.CorrectionGame && g.CorrectionY != 0 && !s.CorrectionDone) {
                        FeedVerticalOffset(g.CorrectionY / 10.0f, false);
                        s.CorrectionDone = true;
                    }
                }
            }
            if (polen && go()) printSideColumn(row, rowsPerField, sys);
            if (!go()) break;
            // The last row of the last field writes no line end, so the next step feeds from that
            // row. With 2 fields of 7 rows, only b = 2 and r = 7 reach the product 14.
            if (!inList(lc, {4, 10}) && b * r != rowsOfFields * rowsPerField) WriteSlipEmptyLine();
        }
        if (b == 1 && rowsOfFields > 1 && s.Feeds.BlockGap != 0 && go()) {
            // The sign of the gap gives the direction: a negative one pulls the paper back by its
            // absolute value.
            const int16_t n = s.Feeds.BlockGap;
            if (n >= 1)
                FeedPaper(n, QStringLiteral("J"));
            else
                FeedPaper(static_cast<int16_t>(-n), QStringLiteral("j"));
        }
    }
    c.SystemIndex = savedSystemIndex;
}

// The system column below the grid and the remaining lines of linear slips.
void printSystemColumn(bool sys) {
    const core::State& c = core::state();
    State& p = state();
    SlipState& s = p.Slip;
    const SlipGeometry& g = s.Geometry;
    const systems::State& y = systems::state();
    const int16_t lc = g.LayoutCountry;
    const int16_t si = c.SystemIndex;
    // preRows is the feed down to the system's row, col the column to mark (0 for none), and
    // fieldRows the height of the whole system field. After the marks the rest, fieldRows -
    // preRows, is fed, so the paper ends at the same height whichever system was played.
    int16_t preRows = 0, col = 0, fieldRows = 0;
    bool any = false;
    if (sys && inList(lc, {1, 6, 7, 8, 9, 13, 14, 15, 16})) {
        any = true;
        if (core::state().GamesPerBlock == 1) preRows = g.SystemFieldRows;
        const bool hessen = lc == 7 || lc == 16;
        const bool sachsenOnline = lc == 13 && c.OnlineTicketMode;
        const bool bwOnline = lc == 1 && c.OnlineTicketMode;
        // In the layouts excluded here col stays 0: printGrid prints their system mark, and only
        // the feed remains.
        if (!hessen && !sachsenOnline && !bwOnline &&
            (lc == 9 || c.OnlineTicketMode || inList(lc, {6, 8, 9, 14, 15}))) {
            fieldRows = 7;
            if (c.OnlineTicketMode) {
                preRows = g.SystemMarkRow;
                col = g.SystemMarkColumn > 0 ? g.SystemMarkColumn : 1;
            } else {
                // An index beyond the rows of the grid moves the mark further down: with 7 rows,
                // index 9 gives 11 - 8 = 3 rows. Up to index 7 the fixed field height applies.
                preRows = g.RowsPerField + 1 < si + 1 ? static_cast<int16_t>(si + 2 - (g.RowsPerField + 1))
                                                      : g.SystemFieldRows;
                col = 10;
            }
        }
    } else if (sys && lc == 2) {
        any = true;
        col = si;
        fieldRows = 7;
        if (y.FullSystemPlayFlag) {
            preRows = 2;
        } else if (y.KombiPlusPlayFlag) {
            preRows = 3;
            // From index 6 on the marks move to row 6 and start again at column 2.
            if (si >= 6) {
                preRows = 6;
                col = static_cast<int16_t>(si - 5 + 1);
            }
        } else {
            preRows = 6;
        }
    } else if (sys && lc == 3 && c.PaperTicketMode) {
        any = true;
        col = y.FullSystemPlayFlag ? 2 : 6;
        preRows = static_cast<int16_t>(si + 1);
        fieldRows = 7;
    } else if (sys && lc == 11) {
        any = true;
        const bool plain = y.FullSystemPlayFlag || c.PrintLayoutSwitch;
        // The systems fill columns from top to bottom: m rows per column, st columns between them,
        // c0 the first. A full system with index 5 gives column 1 + 2 * 1 = 3 and row 2. In the
        // wide form index 7 gives column 2 + 3 * 1 = 5 and row 3 + 2 = 5.
        const int16_t m = plain ? 3 : 5, st = plain ? 2 : 3, c0 = plain ? 1 : 2;
        col = static_cast<int16_t>(c0 + st * ((si - 1) / m));
        const int16_t rest = static_cast<int16_t>(si % m == 0 ? m : si % m);
        preRows = static_cast<int16_t>((y.FullSystemPlayFlag ? 0 : 3) + rest);
        fieldRows = c.PrintLayoutSwitch ? 7 : 8;
    } else if (g.LinearLayout) {
        // Linear slips have to pass the lines of the games not played, so that what follows meets
        // its printed place. With room for 12 games and 8 played, 4 lines are fed, or 12 for
        // systems with three lines each. col stays 0, as printGrid has already marked the system.
        const int16_t product =
            static_cast<int16_t>(c.GamesPerTicket * std::max<int16_t>(core::state().GamesPerBlock, 1));
        if (lc == 12) {
            if (product < g.MaxGames || y.VewPlayFlag || y.NormalPlayFlag) {
                any = true;
                preRows = static_cast<int16_t>(g.MaxGames - product);
                if (sys)
                    preRows = static_cast<int16_t>(preRows * 3);
                else if (!core::state().PrintStake)
                    ++preRows;
                if (y.VewPlayFlag) preRows = static_cast<int16_t>(preRows + 6);
            }
        } else if (product < g.MaxGames || y.NormalPlayFlag || c.GluecksspiraleGame) {
            any = true;
            preRows = static_cast<int16_t>(g.MaxGames - product);
            if (sys)
                preRows = static_cast<int16_t>(preRows * 3);
            else if (lc == 5)
                ++preRows;
        }
    }
    if (!any || !go()) return;
    // With no rows to feed, a carriage return takes the head back to the left edge of the same
    // line, so that the marks can be placed there.
    if (preRows != 0)
        FeedPaperLong(s.Feeds.Correction + preRows * g.RowFeed, QStringLiteral("J"));
    else
        WriteSlipControl(core::state().CrChar.isEmpty() ? QStringLiteral("\r") : core::state().CrChar);
    if (col == 0 || !go()) return;
    for (int16_t t = 1; t <= c.GamesPerTicket && go(); ++t) {
        const QString text = core::state().FilledGames[size_t(t)] == 1 || !core::state().PrintStandardMode
                                 ? p.SlipMarkText
                                 : QStringLiteral(" ");
        PrintMarkAt(text, s.SlipBaseX + g.FieldPitch * float(t - 1), g.MarkPitch, col);
    }
    if (go()) FeedPaperLong(s.Feeds.Correction + (fieldRows - preRows) * g.RowFeed, QStringLiteral("J"));
}

// The marks an upside-down slip buffered, mirrored at the slip's extent.
void printUpsideDown() {
    State& p = state();
    SlipState& s = p.Slip;
    platform::Surface* printer = shell::state().Printer.get();
    if (!printer) return;
    // The buffer is read backwards because mirroring turns the last entry into the topmost. On a
    // slip of 18 by 10 cm, a mark at 2, 3 comes out at 16, 7.
    for (auto it = s.UpsideDown.rbegin(); it != s.UpsideDown.rend(); ++it) {
        const double x = p.SlipExtentX - it->x;
        const double y = p.SlipExtentY - it->y;
        // Longer texts have to be turned by 180 degrees to read correctly; single characters are
        // merely moved. The shift, measured by PrintSlip from the size of a blank, corrects the
        // starting point of turned text.
        if (it->text.size() > 1) {
            // Turned for this text only; the slip font comes back as it was.
            const bool selected = s.SlipFontSelected;
            const double angle = s.SlipFontAngle;
            CreateSlipFont(180, 0);
            printer->setCurrentX((x + s.TextShiftX) * kTwipsPerCm);
            printer->setCurrentY((y + s.TextShiftY) * kTwipsPerCm);
            printer->print(it->text, false);
            if (selected)
                CreateSlipFont(angle, 0);
            else
                RestoreSlipFont();
        } else {
            printer->setCurrentX(x * kTwipsPerCm);
            printer->setCurrentY(y * kTwipsPerCm);
            printer->print(it->text, false);
        }
    }
    s.UpsideDown.clear();
}

}  // namespace

// v is in centimetres, positive downwards: 1.5 at 8 dots per mm gives 120 dots. topFeed tells the
// offset at the start of the slip from a correction within it, which matters when the paper cannot
// go back.
void FeedVerticalOffset(float v, bool topFeed) {
    core::State& c = core::state();
    SlipState& s = state().Slip;
    QString direction = QStringLiteral("J");
    if (v < 0) {
        // A backward feed is not possible here. At the top of the slip this stops the print with a
        // message, as everything below would be misplaced; a later correction is dropped without a
        // message and the slip goes on.
        if (s.EpsonLqSlipPrinter || state().SlipUpsideDownOn) {
            if (topFeed) {
                core::SetNoReverseFeedMessage();
                c.CancelButtonCaption = QStringLiteral("&Ok");
                core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 3, -1);
                c.CancelButtonCaption.clear();
                c.AbortRequested = 0;
                c.BreakFlag = 0;
                c.ContinueFlag = 0;
            }
            return;
        }
        direction = QStringLiteral("j");
        v = -v;
    }
    const int32_t n = rt::CInt(v * 10 * CurrentSlipScale().DotsPerMm);
    // Apart from HP printers, one feed takes at most 255 dots. A larger one is not split up but
    // left out, with a notice, and printing continues.
    if (n > 255 && s.NotHpSlip) {
        core::SetFeedTooHighMessage();
        showNotice(1, QStringLiteral("HINWEIS"));
        return;
    }
    FeedPaper(static_cast<int16_t>(n), direction);
}

// Prints the ticket held in core::state() as one slip. Besides the paper, the caller gets
// ContinueFlag: -1 if the slip went through or was skipped, another value if it was stopped. There
// are two exits, the refused limit question and the end of the function, and both must call
// saved.restore().
void PrintSlip() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    State& p = state();
    SlipState& s = p.Slip;
    const systems::State& y = systems::state();

    // 1. What every exit puts back.
    c.SkipNextEvent = false;
    SavedSlipValues saved;
    saved.take();
    c.LeftMarginSpaces.clear();
    c.ListLeftMargin = 0;

    // 2. The slip's kind.
    const int16_t layoutCountry = c.CountryNumber == 13 && !c.OnlineTicketMode ? int16_t(1) : c.CountryNumber;
    const bool sys = y.SystemPlayFlag && !c.GluecksspiraleGame;
    const bool multi = core::state().PrintCommandMode && core::state().MultiTicketRun;
    QString playKind = y.NormalPlayFlag      ? QStringLiteral("Normal")
                       : y.KombiPlusPlayFlag ? QStringLiteral("Kombi-Plus")
                                             : QStringLiteral("System");
    if (layoutCountry == 3 && c.OnlineTicketMode) playKind.clear();

    // 3. The states' limits on system games per slip. A refused question ends the run: asking
    // again for the same slip would only ask the same question for ever.
    int16_t games = c.GamesPerTicket;
    int16_t permanent = 0;
    core::SetSystemGamesLimitMessage(c.SystemIndex, games, -1, permanent);
    if (!go()) {
        saved.restore();
        p.SlipPrinterSelected = true;
        return;
    }
    // Zero leaves the number of games as it is; any other value replaces it for this slip.
    if (games != 0) c.GamesPerTicket = games;

    // 4. A block of two games is completed with an empty game.
    int16_t padded = c.GamesPerTicket;
    PadGamesToBlock(padded);
    // A slip holds at most the 14 games a ticket's rows have room for.
    c.GamesPerTicket = std::clamp<int16_t>(std::max(c.GamesPerTicket, padded), 0, kMaxSlipGames);

    // 5. Run time and stake.
    SlipLayoutInput in = layoutInput();
    in.permanentSlip = permanent != 0;
    // A first choice, needed because the run time and stake text below depend on LayoutCountry.
    // The printer loop chooses again once the printer flags are known.
    s.Geometry = SelectSlipGeometry(in, s.Geometry, CurrentSlipScale());
    const bool niedersachsenSpirale = s.Geometry.LayoutCountry == 9 && c.GluecksspiraleGame;
    if (core::state().PrintStake) {
        if (niedersachsenSpirale) {
            // For the stake text the run time is set to a length the slip offers: up to 3 weeks
            // count as 1, 4 stay 4, and more become the longest run time.
            const int16_t w = core::state().RunLengthWeeks;
            core::state().RunLengthWeeks = w <= 3   ? int16_t(1)
                                           : w == 4 ? int16_t(4)
                                                    : c.TicketMaxRunWeeksSpirale;
        }
        MakeSlipCostText(-1);
        if (s.Geometry.LayoutCountry == 1 && c.PaperTicketMode)
            p.SlipCostText.remove(QStringLiteral(" ") + c.CurrencyName);
    }
    if (niedersachsenSpirale) {
        // From here on RunLengthWeeks holds 1, 2 or 3, the choice to mark, not weeks. It is taken
        // from the saved value because the stake block above may have overwritten the current one:
        // 5 saved weeks give 3. DurationWanted is compared with this number too.
        const int16_t w = saved.runLengthWeeks;
        core::state().RunLengthWeeks = w <= 3 ? int16_t(1) : w == 4 ? int16_t(2) : int16_t(3);
    }
    s.FooterWanted = p.SlipAddressOption || core::state().PrintStake;

    bool printed = false;
    // 6. The printer loop, again after a new printer set-up.
    for (;;) {
        // Each pass starts over, as the printer may be a different one: flags first, then the
        // geometry that depends on them.
        p.SlipDotRow = 0;
        p.SlipLineSpacing = 0;
        if (p.SlipPrinterViaWindows) {
            p.SlipResolution = 300;
            DeriveSlipPrinterFlags();
            // Has to follow DeriveSlipPrinterFlags, so that it holds whatever that call derived.
            s.RelativePositioning = false;
        } else {
            p.ActivePrinterPort = p.SlipPrinterPort;
            DeriveSlipPrinterFlags();
        }
        s.NotHpSlip = !p.SlipPrinterIsHp;
        in = layoutInput();
        in.permanentSlip = permanent != 0;
        s.Geometry = SelectSlipGeometry(in, s.Geometry, CurrentSlipScale());
        s.DurationWanted = core::state().RunLengthWeeks >= s.Geometry.MinWeeks;

        bool again = false;
        if (c.PauseBeforeTicket || core::state().PrintJobOpen != -1 || s.FirstSlipPrompt) {
            const QString title = MakeSlipPromptTitle();
            for (;;) {
                sh.NewPageStarted = true;
                p.SlipPrinterSelected = true;
                core::AskInsertTicket(s.Geometry.SlipKindText, playKind, p.SlipPrinterDisplayName,
                                      p.SlipPrinterPort);
                // The third button has two meanings: in a run of several tickets it skips this
                // slip, otherwise it opens the printer set-up. The answer is read with the same
                // multi flag below.
                if (core::state().CommandId < 8000)
                    c.ExtraButtonCaption = multi ? QStringLiteral("&Schein überspringen")
                                                 : QStringLiteral("&Drucker neu einrichten");
                c.ExtraAnswer = 0;
                core::ShowMessage(-1, 3, title, -1, 2, -1);
                c.ExtraButtonCaption.clear();
                // Abbrechen here ends the slip, not a print that is still to ask about.
                if (!go()) c.AbortRequested = 0;
                if (c.ExtraAnswer == -1 && multi) {
                    c.ExtraAnswer = 0;
                    s.SlipSkipped = true;
                    c.SkipNextEvent = true;
                    break;
                }
                if (c.ExtraAnswer == -1) {
                    c.ExtraAnswer = 0;
                    core::state().PrinterSetupRunning = true;
                    const QString commandTitle = core::state().CommandTitle;
                    ShowPrinterSetup(2);
                    core::state().PrinterSetupRunning = false;
                    core::state().CommandTitle = commandTitle;
                    // A confirmed set-up ends the open job and repeats the outer loop, so the slip
                    // begins a new job with the new printer's values. A cancelled one clears the
                    // stop and asks for the slip again.
                    if (go()) {
                        shell::EndPrintJob(0);
                        p.ActivePrinterPort = p.SlipPrinterPort;
                        again = true;
                        break;
                    }
                    c.ContinueFlag = -1;
                    c.BreakFlag = 0;
                    continue;
                }
                break;
            }
        }
        if (again) continue;
        break;
    }

    const bool skipped = s.SlipSkipped;
    if (!skipped && go()) {
        // 7. The print job stays open over the slips of a run.
        p.SlipPrinterSelected = true;
        if (core::state().PrintJobOpen != -1) shell::BeginPrintJob();
        if (core::state().PrintJobOpen == -1 && go()) {
            printed = true;
            // 8. Feeds, origin and font of this slip.
            const SlipScale scale = CurrentSlipScale();
            // Null stands for direct output to the port. Text widths are then worked out from
            // characters per inch instead of being measured.
            platform::Surface* printer = p.SlipPrinterViaWindows ? sh.Printer.get() : nullptr;
            s.UpsideDown.clear();
            if (printer && p.SlipUpsideDownOn) {
                s.TextShiftX = 1.3 * printer->textWidth(QStringLiteral(" ")) / kTwipsPerCm;
                s.TextShiftY = printer->textHeight(QStringLiteral(" ")) / kTwipsPerCm;
            }
            s.Feeds = SlipFeedsFor(s.Geometry, scale);
            const SlipOffsets& o = p.SlipOffsets;
            float sumX = 0, sumY = 0;
            // The offsets add up: a system on a Wednesday ticket gets both its system and its
            // Wednesday offset. Wednesday and selection bet exclude each other, with Wednesday
            // first.
            if (sys) {
                sumX += y.KombiPlusPlayFlag ? o.KombiX : o.SystemX;
                sumY += y.KombiPlusPlayFlag ? o.KombiY : o.SystemY;
            }
            if (c.WednesdayDraw) {
                sumX += o.WednesdayX;
                sumY += o.WednesdayY;
            } else if (c.AuswahlwetteGame) {
                sumX += o.SelectionBetX;
                sumY += o.SelectionBetY;
            }
            s.SlipBaseX = o.BaseX + s.Geometry.ShiftX + sumX;
            s.StartOffsetY = o.BaseY + s.Geometry.ShiftY + sumY;
            s.CorrectionDone = false;
            s.FooterLineFeed = s.Feeds.AfterFooter;
            s.SlipCharsPerInch = 10;
            if (!printer && p.SlipSmallFontOn) {
                if (s.Ibm24SlipPrinter) {
                    s.FooterLineFeed = 30;
                } else if (p.SlipPrinterIsHp) {
                    s.SlipCharsPerInch = 12;
                    s.FooterLineFeed = 30;
                } else {
                    s.SlipCharsPerInch = 15;
                    s.FooterLineFeed = 20;
                }
            }
            // The font stays selected from one slip to the next while the job is open, and is put
            // back when the job ends.
            if (printer && !s.SlipFontSelected) CreateSlipFont(1.0, 0);

            // 9. Rows of fields.
            const int16_t lc = s.Geometry.LayoutCountry;
            const bool oneRow = inList(lc, {4, 5, 10}) || (lc == 12 && !c.OnlineTicketMode);
            if (s.Geometry.GamesPerBlock > 0) core::state().GamesPerBlock = s.Geometry.GamesPerBlock;
            // Has to come before block is read, since the move may change the games and the block.
            if (s.Geometry.MoveSystemToSecondField && sys && c.GamesPerTicket == 1) {
                int16_t g2 = 0, b2 = 0;
                MoveSystemToSecondField(g2, b2);
            }
            const int16_t block = std::max<int16_t>(core::state().GamesPerBlock, 1);
            const int16_t rowsOfFields = oneRow ? int16_t(1) : block;
            const int16_t step = oneRow ? int16_t(1) : block;
            SetLineSpacing(s.Geometry.RowFeed);

            // 10. The slip.
            if (printerReady()) {
                if (s.StartOffsetY != 0 && p.SlipTopAutoOn) FeedVerticalOffset(s.StartOffsetY, true);
                if (go()) SetLineSpacing(s.Geometry.RowFeed);
                if (go() && printerReady()) {
                    if (core::state().PrintStake) {
                        // Both ways give centimetres: 10 characters at 10 per inch are 2.54 cm
                        // wide. Outside layout 12 on paper the stake is set from the right edge:
                        // extent 18, base 1 and width 2.54 give 13.46.
                        s.StakeWidth = printer
                                           ? float(printer->textWidth(p.SlipCostText) / kTwipsPerCm)
                                           : float(p.SlipCostText.size()) / float(s.SlipCharsPerInch) * 2.54f;
                        s.StakeX = lc == 12 && !c.OnlineTicketMode
                                       ? s.SlipBaseX + o.FooterX + s.Geometry.FooterX - 2
                                       : p.SlipExtentX - (s.SlipBaseX + s.StakeWidth + 1);
                    }
                    if (lc == 19) {
                        PrintRunTimeLine();
                        if (go())
                            FeedPaper(rt::CInt(s.Geometry.PreGridFeed * scale.Inch180), QStringLiteral("J"));
                    }
                    // Grid, system column, correction and sections follow the paper downwards.
                    // Each starts at the height the one before left, so neither their order nor
                    // their feeds can be changed singly.
                    if (go()) printGrid(rowsOfFields, step, sys);
                    if (go() && printerReady()) printSystemColumn(sys);
                    if (go() && printerReady() && s.Geometry.CorrectionGame != 0 &&
                        s.Geometry.CorrectionY != 0 && !s.CorrectionDone) {
                        FeedVerticalOffset(s.Geometry.CorrectionY / 10.0f, false);
                        s.CorrectionDone = true;
                    }
                    if (go() && printerReady()) PrintSlipSections();
                }
            }
        }
    }

    // 11. An upside-down slip is printed mirrored now.
    if (printed && p.SlipPrinterViaWindows && p.SlipUpsideDownOn && go()) printUpsideDown();
    // Turns a printer that dropped out into a stop, so that the end of the job below and the
    // caller treat the slip as broken off.
    if (printed && !printerReady()) c.ContinueFlag = 0;

    // 12. End of the slip: the job ends, or the slip is ejected and the job stays open.
    sh.NewPageStarted = false;
    const bool unattended = draws::serviceState().UnattendedRun;
    // The job stays open only in an unattended run that is still going and has more tickets to
    // come, or prints own systems, and does not pause between Windows slips. Ticket 3 of 5 is thus
    // ejected with a form feed, while ticket 5 of 5 ends the job.
    const bool endJob = !(unattended && go()) ||
                        (core::state().PrintTicketIndex == core::state().PrintTicketCount &&
                         !core::state().PrintOwnSystemsMode) ||
                        (p.SlipPrinterViaWindows && c.PauseBeforeTicket);
    if (endJob) {
        sh.FirstPagePending = false;
        if (s.SlipFontSelected) RestoreSlipFont();
        shell::EndPrintJob(go() ? -1 : 0);
    } else if (core::state().PrintJobOpen == -1) {
        WriteSlipControl(c.CrFormFeed);
    }
    // Comes after the job's end or the form feed, so that both still find the slip's own port and
    // values in place.
    saved.restore();
    p.SlipPrinterSelected = !go();
}

}  // namespace numaris::printing
