/*
 * Builds the numeric listing of a ticket's games as lines of text and prints them through
 * shell::PrintLine. ShowTipsNumeric first fixes the layout (lines per row, arrow and label width,
 * centring indent, bold codes), then assembles each game from label, numbers, hit text and class
 * cells and hands the lines to Listing::print, which draws marked parts again in colour on the
 * screen. Listing carries what these steps share: references to the modules' state objects, the
 * kind of device, the length of bold codes in the current line and the waiting colour marks. A
 * Glücksspirale ticket takes a short path of its own and returns after one line.
 */
#include "printing/tip_listing.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/state.h"
#include "core/utilities.h"
#include "draws/lottery_evaluation.h"
#include "draws/state.h"
#include "generation/state.h"
#include "printing/state.h"
#include "printing/tip_formats.h"
#include "printing/win_class_table.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/output_boxes.h"
#include "shell/output_device.h"
#include "shell/page_header.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "systems/state.h"
#include "tickets/state.h"

namespace numaris::printing {

namespace {

// Numbers below 10 get a leading blank, so 7 takes two characters like 42 and the columns line up.
QString cell2(int v) {
    return rt::Format(double(v), QStringLiteral("#0")).rightJustified(2);
}

// The line padded to `column` visible characters; the bold codes in it do not count.
QString padVisible(const QString& line, int column, int invisible) {
    // A line of 30 characters with 8 characters of bold codes shows only 22, so padding to column
    // 25 adds 3 blanks. A line already at or past the column comes back unchanged.
    const int visible = int(line.size()) - invisible;
    return visible >= column ? line : line + QString(column - visible, QLatin1Char(' '));
}

// The working state of one listing, created on the stack by ShowTipsNumeric. The references bind
// to the modules' state objects, so a write through them outlasts the call; the other members
// start fresh with each listing.
struct Listing {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    State& p = state();
    ListingState& l = state().Listing;
    draws::ServiceState& d = draws::serviceState();
    bool charPrinter = false;
    bool statTable = false;
    QString boldOn, boldOff;
    int invisible = 0;  // characters of the bold codes in the current line

    // Without codes the text comes back unchanged. Otherwise the length of both codes is added to
    // invisible, so that padVisible can leave them out of the width; print() sets the count back
    // to 0.
    QString bold(const QString& text) {
        if (boldOn.isEmpty() && boldOff.isEmpty()) return text;
        invisible += int(boldOn.size() + boldOff.size());
        return boldOn + text + boldOff;
    }

    // A text drawn again in colour over the screen line at `column` of the game's part of the line;
    // buffered: kept in the screen line buffer for the page's redraws.
    struct Overdraw {
        // Counted in characters from the start of the game's own part; print() adds the indent and
        // the length of a pending first game.
        int column = 0;
        QString text;
        int32_t colour = 0;
        bool buffered = false;
    };
    // Set when there is an output device and the output does not go to the printer. Otherwise
    // overdraw() records nothing.
    bool screen = false;
    std::vector<Overdraw> overdraws;  // of the game's part being built
    // Marks of a pair's first game, held back together with its text until the line is printed.
    std::vector<Overdraw> pendingOverdraws;

    void overdraw(int column, const QString& text, int32_t colour, bool buffered) {
        if (screen) overdraws.push_back({column, text, colour, buffered});
    }

    // Prints `text` (the pending first game of a pair, `pendingChars` long, and the game's part).
    void print(const QString& text, int pendingChars = 0) {
        QString line = l.TableIndent + text;
        platform::Surface* dev = sh.OutputDevice;
        const bool drawAgain = screen && dev && (!overdraws.empty() || !pendingOverdraws.empty());
        // Taken before PrintLine, because the marks go over the line it draws. A negative
        // OutputLine holds the y position itself, so -240 means y = 240; otherwise the device's
        // current position counts.
        const double y = sh.OutputLine < 0 ? -double(sh.OutputLine) : dev ? dev->currentY() : 0;
        shell::PrintLine(sh.OutputLine, 0, line);
        invisible = 0;
        if (drawAgain) {
            // The position after PrintLine is kept and put back below, since drawing the marks
            // moves it.
            const double after = dev->currentY();
            auto draw = [&](const Overdraw& o, int offset) {
                const int at = int(l.TableIndent.size()) + offset + o.column;
                // The x position is the measured width of the text left of the mark, not a column
                // times a fixed width, so the mark also meets its characters in a proportional
                // font.
                const double x = dev->textWidth(line.left(at));
                shell::SetOutputForeColor(o.colour);
                dev->setCurrentX(x);
                dev->setCurrentY(y);
                dev->print(o.text, false);
                // Both coordinates are clamped to 0..32767 before the cast to 16 bits, which could
                // not hold larger values.
                if (o.buffered)
                    shell::AddOutputLine(o.text, int16_t(std::clamp<double>(x, 0, 32767)),
                                         int16_t(std::clamp<double>(y, 0, 32767)), false, o.colour);
            };
            for (const Overdraw& o : pendingOverdraws) draw(o, 0);
            // Only the marks of the current game shift by pendingChars: behind 40 pending
            // characters, its column 6 is drawn 46 characters after the indent.
            for (const Overdraw& o : overdraws) draw(o, pendingChars);
            shell::SetOutputForeColor(c.SurfaceForeColor);
            dev->setCurrentY(after);
        }
        // Cleared even when nothing was drawn again, so that no mark carries over to the next
        // line.
        overdraws.clear();
        pendingOverdraws.clear();
    }

    // The class cells after the label part: the table's separator on a character printer.
    QString tableGap() const {
        if (charPrinter) return QStringLiteral(" ") + QChar(0xB3);
        return statTable ? QStringLiteral("  ") : QStringLiteral(" ");
    }

    // countCells and emptyCells both run over this number, so rows with and without counts fill
    // the same columns. If WinClassCount is smaller than MinWinningHits, the clamp gives no
    // columns at all.
    int columnCount() const {
        if (statTable) return std::clamp<int>(systems::state().SystemTableClassCount, 0, 10);
        return std::clamp<int>(c.WinClassCount - c.MinWinningHits, 0, draws::kMaxClassIndex);
    }

    QString countCells(int game) const {
        QString cells;
        for (int k = 1; k <= columnCount(); ++k) {
            // Stays 0 when the table has no entry for this column or game. The cell is formatted
            // all the same, so the columns after it keep their places.
            int32_t count = 0;
            if (statTable) {
                const auto& t = systems::state().SystemWinTable;
                if (size_t(k) < t.size() && game >= 0 && size_t(game) < t[0].size())
                    count = t[size_t(k)][size_t(game)];
            } else {
                // The columns run from the highest class index down: with a WinClassCount of 8,
                // column 1 reads class 7 and column 2 class 6.
                const int cls = c.WinClassCount - k;
                if (cls >= 0 && size_t(cls) < d.ClassCountsByRow.size() && game >= 0 &&
                    game <= draws::kMaxTicketRows)
                    count = d.ClassCountsByRow[size_t(cls)][size_t(game)];
            }
            QString cell;
            FormatCountCell(count, cell, int16_t(k));
            cells += cell;
        }
        return cells;
    }

    // The cells of a row without counts: blanks between the separators, also in statistics
    // tables, where a zero count would read "-".
    QString emptyCells() const {
        QString cells;
        for (int k = 1; k <= columnCount(); ++k) {
            QString cell;
            FormatCountCell(0, cell, int16_t(k));
            cells += cell.replace(u'-', u' ');
        }
        return cells;
    }

    // Count and share of a hit category.
    QString shareColumns(rt::Currency total) const {
        // The count takes RowCountWidth characters and the share 12, with seven decimals: 3 rows
        // of 12 are 3 / 12 * 100 = 25 percent. A FullSystemRowCount of 0 gives a share of 0
        // instead of a division by zero.
        const QString count = rt::Format(total, QStringLiteral("#,##0")).rightJustified(sh.RowCountWidth);
        const double all = sh.FullSystemRowCount.toDouble();
        const double share = all > 0 ? total.toDouble() / all * 100.0 : 0.0;
        const QString sep = charPrinter ? QString(QChar(0xB3)) : QStringLiteral(" ");
        return count + sep + rt::Format(share, QStringLiteral("##0.0000000")).rightJustified(12);
    }

    // With the Superzahl active outside SwissNewRulesEra, table rows and entries of TipsPerClass
    // differ: rows 1 and 3 read entry 1, rows 2 and 4 entry 2, and from row 5 on the entry is row
    // - 2, so row 5 reads entry 3. In the other cases the row is the index. An index outside
    // TipsPerClass gives a default Currency.
    rt::Currency categoryTotal(int row) const {
        int index = row;
        if (core::state().SuperzahlActive && !c.SwissNewRulesEra) index = row > 4 ? row - 2 : 2 - (row % 2);
        const auto& t = sh.TipsPerClass;
        return index >= 1 && size_t(index) < t.size() ? t[size_t(index)] : rt::Currency{};
    }
};

}  // namespace

void ShowTipsNumeric(bool withHits, bool filledOnly) {
    Listing L;
    core::State& c = L.c;
    shell::State& sh = L.sh;
    State& p = L.p;
    ListingState& l = L.l;
    auto& d = L.d;
    // print() would take a negative OutputLine as a y position; it is raised to 0 so that the
    // listing starts by counting lines.
    sh.OutputLine = std::max<int16_t>(sh.OutputLine, 0);
    FormatRowLabel(1, l.RowLabelText);
    int16_t linesPerRow = sh.LinesPerTableRow;
    TipBlockLayout(sh.HitRowsShown, linesPerRow, l.NumbersPerLine, l.TwoTipsPerLine);
    sh.LinesPerTableRow = linesPerRow;
    // The performance table's rows stay in the list box its pages clear and place.
    if (!sh.PrinterOutput && sh.OutputDevice && !core::state().StatisticsCommand) {
        // The listing's panel holds the rows, the table heads and the summary rows.
        sh.TipOutputLines = std::max<int16_t>(
            sh.TipOutputLines, int16_t(std::clamp<int>(c.GamesPerTicket, 0, 14) * linesPerRow + 4));
        bool restart = sh.NewPageStarted;
        shell::SelectGraphicPanel(restart);
    }
    L.charPrinter = sh.PrinterOutput && sh.TextDeviceOutput;
    L.statTable = core::state().StatisticsCommand;
    L.screen = !sh.PrinterOutput && sh.OutputDevice;

    if (c.GluecksspiraleGame) {
        const auto& week = generation::serviceState().CurrentTicketWeek;
        // The limit of 1 to 7 also bounds how many characters are taken from Rows below.
        const int digits = std::clamp<int>(c.Spiel77DigitCount, 1, 7);
        const QString number = QString::fromLatin1(week.Rows, digits);
        c.WorkText = QStringLiteral("Los") + QStringLiteral(" ") + QStringLiteral("Glücksspirale") +
                     QStringLiteral(": ") + core::ZeroPad(number.trimmed(), digits);
        QString fill = QStringLiteral(" ");
        int16_t offset = 0;
        // HeadLineAsText is shared state. It is switched on just for the SetHeadLine call and then
        // gets its old value back; centreIndent does the same.
        const bool asText = sh.HeadLineAsText;
        sh.HeadLineAsText = true;
        QString text = c.WorkText;
        shell::SetHeadLine(shell::GetCharsPerLine(), text, fill, offset);
        sh.HeadLineAsText = asText;
        shell::PrintLine(sh.OutputLine, 0, text);
        if (!core::state().DrawEvaluationMode) {
            tickets::state().NoTicketRecord = false;
            draws::CompareLotteryNumbers(0, -1, -1);
        }
        return;
    }

    // 3.
    l.GridDrawnFlag = d.Comparison.OutputNormalGames || d.Comparison.OutputSystemGames;
    // One of the two flags is cleared here, depending on the kind of play, so GridDrawnFlag has to
    // be taken before this point.
    if (systems::state().NormalPlayFlag)
        d.Comparison.OutputNormalGames = false;
    else
        d.Comparison.OutputSystemGames = false;
    p.SlipPrinterSelected = sh.TextDeviceOutput;
    // Without printer output both codes stay empty, and bold() then returns its text as it is.
    if (sh.PrinterOutput) shell::GetInlineBoldCodes(L.boldOn, L.boldOff);
    // 4.
    if (sh.HitRowsShown) {
        // The arrow "-->" has 3 characters. Rows that do not win get as many blanks, which keeps
        // the labels in one column.
        l.ArrowWidth = 3;
    } else {
        l.ArrowWidth = 0;
        CalcTipLabelWidth(0, l.NumbersPerLine);
    }
    // 5.
    auto centreIndent = [&] {
        // The frame is not printed. It is passed to SetHeadLine for its width, and the
        // HeadLinePadLength read afterwards becomes the indent that print() puts before its lines.
        QString frame =
            QStringLiteral("|") + QString(std::max<int>(sh.TipLabelWidth, 0), u' ') + QStringLiteral("|");
        QString fill = QStringLiteral(" ");
        int16_t offset = 0;
        const bool asText = sh.HeadLineAsText;
        sh.HeadLineAsText = true;
        shell::SetHeadLine(shell::GetCharsPerLine(), frame, fill, offset);
        sh.HeadLineAsText = asText;
        l.TableIndent = QString(std::max<int>(c.HeadLinePadLength, 0), u' ');
    };
    centreIndent();
    // The statistics table needs no centring, since its labels are right-aligned to
    // TableStartColumn.
    if (L.statTable) l.TableIndent.clear();
    // 6.
    const bool markFilled = (core::state().GenerateMode && !core::state().HypotheticalEvaluation) ||
                            core::state().PreferredNumbersMode || core::state().WinExpectationMode ||
                            core::state().PreferredCalcMode || core::state().GameListMode ||
                            core::state().StandardGameMode;
    // 7.
    sh.RuleLineY = int32_t(sh.OutputLine) * sh.LineHeight;
    // RuleLineY is computed before the table call, which may move the output line; DrawTableRules
    // gets that earlier value at the end of the listing.
    if (sh.HitRowsShown) {
        l.TableHeadPending = true;
        PrintWinClassTable();
        p.SlipPrinterSelected = sh.TextDeviceOutput;
    }

    const bool zusatzShown = withHits && !c.PolandActive && !c.SwissNewRulesEra;
    // -1 means that no Zusatzzahl is to be marked, because hits are off, the rules in force
    // exclude it or place 7 of CurrentRow is 0. holdsZ is then false for each game.
    const int16_t zusatz = zusatzShown && c.CurrentRow[7] != 0 ? c.CurrentRow[7] : int16_t(-1);
    const int games = std::clamp<int>(c.GamesPerTicket, 0, L.statTable ? 10 : draws::kMaxTicketRows);
    QString pending;  // the first game of a pair
    // True while the next game opens a line. endLine clears it when it holds a first game back and
    // sets it again once the line is printed.
    bool firstOfPair = true;
    for (int k = 1; k <= games && c.ContinueFlag == -1; ++k) {
        if (filledOnly && c.FilledGames[size_t(k)] != 1) continue;
        // An entry of RowHits can be negative, so its absolute value is compared: both 3 and -3
        // make a winning row.
        const bool winning = sh.HitRowsShown && std::abs(d.RowHits[size_t(k)]) > 2;
        const QString arrow = winning       ? QStringLiteral("-->")
                              : L.statTable ? QString()
                                            : QString(l.ArrowWidth, u' ');
        QString label;
        FormatRowLabel(int16_t(k), label);
        if (!label.isEmpty()) label += QStringLiteral(": ");
        QString line = withHits ? arrow : QString();
        // Measured before bold codes are added, so that the game's further lines are indented by
        // what shows and not by the codes.
        const int labelWidth = int(arrow.size() + label.size());
        if (L.statTable) {
            // The categories' labels stand right-aligned before the table.
            line = L.bold(label.rightJustified(sh.TableStartColumn));
            line += L.tableGap() + L.countCells(k);
            if (l.StatisticsShares) line += L.shareColumns(L.categoryTotal(k));
            L.print(line);
            continue;
        }
        const bool boldLabel = L.charPrinter && ((markFilled && c.FilledGames[size_t(k)] == 1) || winning);
        line += boldLabel ? L.bold(label) : label;
        // Arrow and label are drawn again as one piece from column 0. On the screen they hold no
        // bold codes, so the text matches the characters below it.
        if (winning) L.overdraw(0, line, c.HighlightColor, true);

        // The row's numbers; on a character printer the Zusatzzahl goes last.
        std::vector<int16_t> numbers;
        for (int i = 1; i <= std::min<int>(c.NumbersPerTip, 49); ++i) {
            const int16_t v =
                size_t(i) < c.TicketRows.size() ? c.TicketRows[size_t(i)][size_t(k)] : int16_t(0);
            if (core::state().PreferredNumbersMode) {
                // In this mode an entry only tells whether number i is chosen, so the index is
                // listed: a nonzero entry in place 17 lists 17.
                if (v != 0) numbers.push_back(int16_t(i));
            } else if (v != 0 || numbers.empty()) {
                // Empty places after the first are not listed (a row shorter than NumbersPerTip).
                numbers.push_back(v);
            }
        }
        const bool holdsZ = zusatz > 0 && std::find(numbers.begin(), numbers.end(), zusatz) != numbers.end();
        if (holdsZ && L.charPrinter) {
            // With Zusatzzahl 12, the row 3, 12, 27 becomes 3, 27, 12.
            numbers.erase(std::find(numbers.begin(), numbers.end(), zusatz));
            numbers.push_back(zusatz);
        }
        QString hitText;
        if (withHits) {
            const auto& sys = systems::state();
            int hits = d.RowHits[size_t(k)];
            if (sys.VewPlayFlag || sys.KombiPlusPlayFlag) {
                hits = d.RowHitCount[size_t(k)];
                const int last = std::clamp<int>(hits, 0, draws::kMaxRowHitEntries);
                // A negative last entry of RowHitNumbers is not counted: 4 entries with a negative
                // last one show as 3 hits.
                if (last >= 1 && d.RowHitNumbers[size_t(last)][size_t(k)] < 0) --hits;
            }
            hits = std::abs(hits);
            // Gives " (3+Z)" for three hits in a row that holds the Zusatzzahl, and " (6+S)" for
            // six hits without it when SuperzahlHit is set.
            hitText = QStringLiteral(" (") + QString::number(hits) +
                      (holdsZ ? QStringLiteral("+Z") : QString()) +
                      (hits == 6 && d.SuperzahlHit ? QStringLiteral("+S") : QString()) + QStringLiteral(")");
        }
        // The list keeps the first place even when it is 0, so a cleared game shows as a leading
        // 0; in PreferredNumbersMode it is an empty list instead.
        const bool empty = numbers.empty() || numbers.front() == 0;
        const int perLine = std::max<int>(l.NumbersPerLine, 1);
        bool firstLine = true;
        int onLine = 0;
        // Closes one output line and prepares `line` for the next. Hit text and class counts
        // belong to the game's first line; the finished line is then held back as the first of a
        // pair or printed, and the next one starts with blanks under the label. It works on the
        // loop's own variables by reference, so the caller finds line, pending, firstLine and
        // firstOfPair changed.
        auto endLine = [&](bool last) {
            if (firstLine && withHits && l.ShowRowHitCount) line += hitText;
            if (sh.HitRowsShown) {
                line = padVisible(line, sh.TableStartColumn, L.invisible) + L.tableGap();
                if (firstLine && winning)
                    line += L.countCells(k);
                else if (L.charPrinter)
                    line += L.emptyCells();
            }
            if (l.TwoTipsPerLine && last && firstOfPair && k < games) {
                pending = line + QString(5, u' ');
                L.pendingOverdraws = std::move(L.overdraws);
                // A moved-from vector has no guaranteed content, so it is emptied before the
                // second game adds its marks.
                L.overdraws.clear();
                firstOfPair = false;
                return;
            }
            L.print(pending + line, int(pending.size()));
            pending.clear();
            firstOfPair = true;
            if (firstLine && withHits && !l.ShowRowHitCount) {
                // Systems: the hits stand under the label.
                line = QString(l.ArrowWidth, u' ') + hitText;
                line = padVisible(line, labelWidth, 0);
                // When all numbers fitted into the first line, no further line follows that could
                // carry the hit text, so it is printed on a line of its own. Otherwise the next
                // numbers are appended behind it.
                if (last) {
                    if (sh.HitRowsShown)
                        line = padVisible(line, sh.TableStartColumn, 0) + L.tableGap() +
                               (L.charPrinter ? L.emptyCells() : QString());
                    L.print(line);
                    // Left empty so that the check after the number loop does not print the hit
                    // line a second time.
                    line.clear();
                }
            } else {
                line = QString(labelWidth, u' ');
            }
            firstLine = false;
        };
        if (empty) {
            // Each number takes two characters and a comma, the last one no comma: 6 numbers leave
            // 3 * 6 - 1 = 17 blanks.
            line += QString(std::max(3 * c.NumbersPerTip - 1, 0), u' ');
            endLine(true);
            continue;
        }
        QString separator;
        for (size_t i = 0; i < numbers.size(); ++i) {
            const int16_t v = numbers[i];
            QString cell = v != 0 ? cell2(v) : QStringLiteral("  ");
            bool drawn = false;
            if (withHits && v != 0) {
                drawn = v == zusatz;
                for (int m = 1; m <= c.NumbersPerGame && !drawn; ++m) drawn = c.CurrentRow[size_t(m)] == v;
                if (drawn && sh.PrinterOutput) cell = L.bold(cell);
            }
            // The separator must be in the line before the mark takes line.size() as its column,
            // or the coloured number would land one character too far left.
            line += separator;
            if (drawn) {
                // A drawn number is coloured by whether its row wins, but the Zusatzzahl by
                // RowWithZusatzzahl, so the two can differ within one row.
                int32_t colour = winning ? c.WinNumberColor : c.TipNumberColor;
                if (v == zusatz)
                    colour = d.RowWithZusatzzahl[size_t(k)] ? c.WinNumberColor : c.ZusatzzahlColor;
                L.overdraw(int(line.size()), cell, colour, false);
            }
            line += cell;
            separator = QStringLiteral(",");
            ++onLine;
            const bool last = i + 1 == numbers.size();
            // With 6 numbers per line, a game of 8 numbers closes a line after the 6th and after
            // the 8th.
            if (onLine == perLine || last) {
                endLine(last);
                onLine = 0;
                separator.clear();
                if (!last && !firstLine && !line.isEmpty() && line.trimmed().isEmpty()) {
                    // Further lines start under the numbers.
                }
            }
        }
        if (!line.trimmed().isEmpty() && !firstLine && line.size() > labelWidth) L.print(line);
    }
    // Prints a first game whose partner never came, for instance because filledOnly skipped all
    // later games or ContinueFlag ended the loop.
    if (!pending.isEmpty()) L.print(pending);

    if (L.statTable && l.StatisticsShares && c.ContinueFlag == -1) {
        const QString lead = L.charPrinter ? QString(QChar(0xB3)) + QStringLiteral(" ") : QString();
        auto summary = [&](const QString& text, rt::Currency total, bool all) {
            // The lead's characters are taken out of the label's width, so the class cells begin
            // in the same column as in the rows above.
            QString line = lead + L.bold(text.rightJustified(sh.TableStartColumn - int(lead.size())));
            line += L.tableGap() + L.emptyCells();
            if (all) {
                // The total row is 100 percent by definition. shareColumns would show 0 here for a
                // FullSystemRowCount of 0.
                line += rt::Format(total, QStringLiteral("#,##0")).rightJustified(sh.RowCountWidth) +
                        (L.charPrinter ? QString(QChar(0xB3)) : QStringLiteral(" ")) +
                        rt::Format(100.0, QStringLiteral("##0.0000000")).rightJustified(12);
            } else {
                line += L.shareColumns(total);
            }
            L.print(line);
        };
        summary(QStringLiteral("Kein Treffer") + QStringLiteral(": "), sh.NoWinCombinations, false);
        summary(QStringLiteral("Gesamtreihen") + QStringLiteral(": "), sh.FullSystemRowCount, true);
    }
    if (!L.charPrinter && sh.HitRowsShown && sh.SeparatorCount > 0) {
        int16_t rows = sh.LinesPerTableRow;
        shell::DrawTableRules(rows, -1, sh.RuleLineY);
        shell::SaveOutputLinePosition(0);
    }
    // HitRowsShown steers the rows and rules above, so it can be cleared only here. It must be set
    // again before another listing that is to show the class table.
    sh.NewPageStarted = false;
    p.SlipPrinterSelected = false;
    sh.HitRowsShown = false;
}

}  // namespace numaris::printing
