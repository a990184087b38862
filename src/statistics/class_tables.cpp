/*
 * Prints the count tables of the analyses as text lines, with column rules drawn as lines on
 * graphic devices and as "|" characters elsewhere. A table is built in a fixed order: pageCheck
 * makes room, saveTableTop notes where it begins, the head line is printed and its bars are
 * measured into classTableState, the rows follow, and DrawTableColumnRules closes the columns from
 * the measured places. The counts come from analysisState and serviceState. CenterIndent is shared
 * by the rows of a table, so a function that changes it affects what is printed afterwards.
 */
#include "statistics/class_tables.h"

#include <QColor>
#include <algorithm>

#include "core/calendar.h"
#include "core/listing_titles.h"
#include "core/state.h"
#include "draws/state.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/output_device.h"
#include "shell/paging.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "statistics/analysis_lines.h"
#include "statistics/analysis_state.h"
#include "statistics/draw_counting.h"
#include "statistics/store.h"

namespace numaris::statistics {

namespace {

// Besides being printed, this character marks the columns: MeasureTableColumns finds them by
// searching a head line for it, so a head must still contain its bars when it is measured.
constexpr char16_t kRule = u'|';
constexpr char16_t kBoxHorizontal = 0xC4;  // the CP437 bytes, sent as they are
constexpr char16_t kBoxCross = 0xC5;
constexpr char16_t kBoxRightTee = 0xB4;

// The lowest byte is red: 0x0000FF gives pure red and 0xFF0000 pure blue.
QColor fromBgr(int32_t bgr) {
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

using lines::bold;
using lines::deviceWidth;
using lines::graphic;
using lines::onPrinter;

int16_t charsPerLine() {
    const auto& sh = shell::state();
    return sh.CharsPerLine > 0 ? sh.CharsPerLine : int16_t(80);
}

// CurrentLine follows OutputLine after each line because pageCheck adds the lines it needs to
// CurrentLine; output that went around this function would leave that count behind.
void emitLine(const QString& text) {
    auto& sh = shell::state();
    shell::PrintLine(sh.OutputLine, sh.OutputColumnX, text);
    sh.CurrentLine = sh.OutputLine;
}

// A table line after the centring indent; its "|" blank on graphic devices.
void emitTableLine(QString text) {
    HideTableBars(text);
    emitLine(classTableState().CenterIndent + text);
}

void emitEmpty() {
    emitLine(QString());
}

// Text wider than the device gets no indent and is not cut. An odd remainder goes to the right: 33
// characters on a width of 80 get 23 blanks in front.
QString centred(const QString& text) {
    const int room = std::max<int>(0, (deviceWidth() - static_cast<int>(text.size())) / 2);
    return rt::Space(room) + text;
}

// Pads but never cuts: 1234 in three places stays four characters long and pushes the rest of its
// row one place to the right.
QString rightIn(long long value, int places) {
    return QString::number(value).rightJustified(places, u' ');
}

// Asks for `lines` more lines below the current one, which may start a new page. False means that
// ContinueFlag is no longer -1, and the caller has to stop printing at once.
bool pageCheck(int16_t lines) {
    auto& sh = shell::state();
    auto& c = core::state();
    int16_t needed = static_cast<int16_t>(sh.CurrentLine + lines);
    int16_t withHeads = -1;
    int16_t count = c.LineCount;
    shell::CheckNewPage(needed, core::state().HeadLines, count, withHeads);
    return c.ContinueFlag == -1;
}

// The limit of 7 keeps the loops over links (0 to size - 1) and over edge counts (0 to size)
// inside the kLinkSlots = 8 rows of the count tables.
int16_t drawSize() {
    return static_cast<int16_t>(std::clamp<int>(draws::serviceState().DrawSize, 1, 7));
}

// Must run before the head is printed: DrawTableColumnRules draws its vertical lines from the end
// of the table up to this height.
void saveTableTop() {
    const auto& sh = shell::state();
    classTableState().ClassTableTopY =
        sh.OutputDevice ? static_cast<int32_t>(sh.OutputDevice->currentY()) : 0;
}

}  // namespace

ClassTableState& classTableState() {
    static ClassTableState s;
    return s;
}

void resetClassTableState() {
    classTableState() = ClassTableState{};
}

// Classes 1 to 6 give seven characters, for example blank, "<", a four-character bound and a
// blank, while the totals label has eight. PrintNumberClassTable therefore puts a blank before the
// class labels but not before the totals. Any k outside 1 to 6 gives the totals label.
QString GetExpectClassLabel(int16_t k) {
    const auto& a = analysisState();
    const auto bound = [&a](int i) {
        QString t = rt::Format(static_cast<double>(a.WinExpectThresholds[static_cast<size_t>(i)]),
                               QStringLiteral("0.00"));
        return t;
    };
    QString label;
    if (k >= 1 && k <= 5)
        label = QStringLiteral(" <") + bound(k) + u' ';
    else if (k == 6)
        label = QStringLiteral(">=") + bound(6) + u' ';
    else
        label = QStringLiteral(" Gesamt ");
    return bold(label);
}

// The names run backwards through RatingNames: with step 2, k = 1, 3, 5 give the indexes 3, 2, 1.
// A step below 1 counts as 1, and an index outside 1 to 4 leaves only the blank.
QString GetGroupRatingLabel(int16_t k, int16_t step) {
    const auto& names = core::state().RatingNames;
    const int index = 3 - (k - 1) / std::max<int>(1, step);
    const QString name = index >= 1 && index <= 4 ? names[static_cast<size_t>(index)] : QString();
    return bold(name + u' ');
}

// The "#" holds the place of the column bar, which PrintNumberClassTables puts in. The blank
// variant has the same width so that the columns after it do not move.
QString GetClassColumnHead() {
    const QString head = QStringLiteral("Klasse #");
    return core::state().MultipleAnalysisMode || core::state().StatisticsDisplayMode
               ? rt::Space(static_cast<int>(head.size()))
               : head;
}

// Each number takes four characters, the bar and three digits; the 9 covers the eight of the lead
// and the closing bar. A line of 80 gives (80 - 9) / 4 = 17 numbers. The result is at least 1 even
// on a very narrow line.
int16_t numbersPerBlock() {
    int16_t n = static_cast<int16_t>((charsPerLine() - 9) / 4);
    if (onPrinter() && shell::state().NarrowLayout) ++n;
    return std::max<int16_t>(1, n);
}

// A blank replaces each bar one for one, so the text keeps its width. Measuring has to come first,
// since the column places are lost afterwards.
void HideTableBars(QString& line) {
    if (graphic()) line.replace(kRule, u' ');
}

// Stores the place of each bar, counted from 1 in TableColumnX, and then blanks the bars of `line`
// itself on graphic devices; callers that still need them pass a copy. With indent 3 and a bar at
// index 8, a character device stores 12. A graphic one with CharWidth 120 and no margin stores 11
// * 120 + 40 = 1360. Bars after the thirtieth are ignored.
void MeasureTableColumns(QString& line, int16_t indent) {
    auto& t = classTableState();
    const auto& sh = shell::state();
    const auto& c = core::state();
    const int margin = onPrinter() ? c.ListLeftMargin : 0;
    const auto xOf = [&](int column) {
        if (!graphic()) return static_cast<int32_t>(indent + column);
        // A third of a character right of the mark's cell.
        return static_cast<int32_t>((margin + indent - 1 + column) * sh.CharWidth + sh.CharWidth / 3);
    };
    t.TableColumnX.fill(0);
    t.TableColumnCount = 0;
    for (qsizetype at = line.indexOf(kRule); at >= 0 && t.TableColumnCount < 30;
         at = line.indexOf(kRule, at + 1))
        t.TableColumnX[static_cast<size_t>(++t.TableColumnCount)] = xOf(static_cast<int>(at) + 1);
    // A head without bars, such as the Superzahl digits, gets its end as the only column, so that
    // the head rule still has a right end.
    if (t.TableColumnCount == 0)
        t.TableColumnX[static_cast<size_t>(++t.TableColumnCount)] = xOf(static_cast<int>(line.size()));
    t.TableLastColumnX = t.TableColumnX[static_cast<size_t>(t.TableColumnCount)];
    HideTableBars(line);
}

// Closes a table after its last row, using the columns measured from its head. Graphic devices get
// lines from the current height up to ClassTableTopY and use no text line; other devices get one
// more text line holding only the bars.
void DrawTableColumnRules(const QString& /*line*/) {
    auto& t = classTableState();
    auto& sh = shell::state();
    if (graphic()) {
        platform::Surface* d = sh.OutputDevice;
        if (!d) return;
        const QColor ink = fromBgr(core::state().HighlightColor);
        d->setDrawWidth(sh.ThickLineWidth);
        const double y = d->currentY();
        for (int i = 1; i <= t.TableColumnCount; ++i)
            d->line(t.TableColumnX[static_cast<size_t>(i)], y, t.TableColumnX[static_cast<size_t>(i)],
                    t.ClassTableTopY, ink);
        d->setDrawWidth(sh.ThinLineWidth);
        // Put back so that drawing the rules does not move the place of the next text line.
        d->setCurrentY(y);
        return;
    }
    QString rules = rt::Space(charsPerLine());
    for (int i = 1; i <= t.TableColumnCount; ++i) {
        // The stored columns count from 1 and string positions from 0: column 12 goes to index 11.
        // Columns beyond the line width are left out.
        const int x = t.TableColumnX[static_cast<size_t>(i)] - 1;
        if (x >= 0 && x < rules.size()) rules[x] = kRule;
    }
    while (rules.endsWith(u' ')) rules.chop(1);
    emitLine(rules);
}

// Follows a head line that is already printed. Only the first call after NewTableFlag was set
// measures the columns and draws the rule; it clears the flag, and later calls merely blank the
// bars of `line` when not on the printer. Setting the flag is therefore part of starting each
// table.
void PrintTableHeadRule(QString& line, const QString& lead, int16_t indent) {
    auto& sh = shell::state();
    auto& t = classTableState();
    if (!sh.NewTableFlag) {
        if (!onPrinter()) line.replace(kRule, u' ');
        return;
    }
    MeasureTableColumns(line, indent);
    sh.NewTableFlag = false;
    if (graphic()) {
        emitEmpty();
        platform::Surface* d = sh.OutputDevice;
        if (!d) return;
        const double y = d->currentY();
        // The rule starts after a lead made of blanks: rt::Space(9) trims to nothing, so all nine
        // blanks are measured and skipped. "Klasse  |" has no outer blanks, and the rule starts at
        // the indent.
        const double left =
            (indent + (onPrinter() ? core::state().ListLeftMargin : 0)) * double(sh.CharWidth) +
            d->textWidth(lead.left(lead.size() - lead.trimmed().size()));
        d->setDrawWidth(sh.ThickLineWidth);
        d->line(left, y, t.TableLastColumnX, y, fromBgr(core::state().HighlightColor));
        d->setDrawWidth(sh.ThinLineWidth);
        d->setCurrentY(y + 10);
        return;
    }
    DrawTableColumnRules(line);
}

// `linesNeeded` can be larger than the title, so that a title is not parted from what follows it.
// A title at the top of a new page gets no empty line above. The lines are centred before they are
// made bold, so the width is that of the plain text.
void PrintCentredTitle(int16_t linesNeeded, int16_t headCount, int16_t count, int16_t firstHead) {
    auto& sh = shell::state();
    if (!pageCheck(linesNeeded)) return;
    (void)headCount;
    if (!sh.NewPageStarted) emitEmpty();
    for (int i = firstHead; i < firstHead + count; ++i)
        emitLine(bold(centred(core::state().HeadLines.at(i))));
    emitEmpty();
}

// Works in two ways: with a `leadText` it prints and measures the head line, and with an empty one
// it prints the horizontal rule. The head call must come first, because the rule uses the indent
// and columns it stored. A `last` above HighestNumber asks for the totals column.
void PrintClassTableHead(int16_t leadWidth, int16_t totalWidth, int16_t first, int16_t last,
                         const QString& leadText, const QString& totalText) {
    auto& t = classTableState();
    const int16_t highest = core::state().HighestNumber;
    const int16_t lastNumber = std::min<int16_t>(last, highest);
    const bool totalColumn = last > highest;
    if (!leadText.isEmpty()) {
        QString line = leadText;
        for (int m = first; m <= lastNumber; ++m) line += kRule + rightIn(m, 3);
        if (totalColumn) line += kRule + totalText;
        line += kRule;
        // Only the block that begins with number 1 sets the indent; later blocks reuse it, so a
        // shorter last block lines up on the left with those above instead of being centred by
        // itself.
        if (first == 1) {
            t.CenterIndent = rt::Space(std::max<int>(0, (deviceWidth() - static_cast<int>(line.size())) / 2));
            QString measured = line;
            MeasureTableColumns(measured, static_cast<int16_t>(t.CenterIndent.size()));
        } else {
            QString measured = line;
            MeasureTableColumns(measured, static_cast<int16_t>(t.CenterIndent.size()));
        }
        HideTableBars(line);
        emitLine(t.CenterIndent + (graphic() && onPrinter() ? bold(line) : line));
        return;
    }
    if (!graphic()) {
        // The rule line of a character printer: the box bytes go to the port unconverted.
        QString rule(u' ');
        // The pieces match the head character by character: a blank and leadWidth - 1 dashes for
        // the lead, then a cross and three dashes for each number, so the crosses fall under the
        // bars.
        rule += QString(std::max(0, leadWidth - 1), QChar(kBoxHorizontal));
        for (int m = first; m <= lastNumber; ++m)
            rule += QChar(kBoxCross) + QString(3, QChar(kBoxHorizontal));
        if (totalColumn)
            rule += QChar(kBoxCross) + QString(std::max<int>(0, totalWidth), QChar(kBoxHorizontal));
        rule += QChar(kBoxRightTee);
        auto& sh = shell::state();
        // The flag is shared output state; the earlier value is put back so that following text
        // lines, with their umlauts, are treated as before.
        const bool saved = sh.NoOemConversion;
        sh.NoOemConversion = true;
        emitLine(t.CenterIndent + rule);
        sh.NoOemConversion = saved;
        return;
    }
    auto& sh = shell::state();
    platform::Surface* d = sh.OutputDevice;
    emitEmpty();
    if (!d) return;
    // The rule lies half a line up, in the middle of the empty line just printed. Its left end is
    // found by going back the width of the lead from the first measured column.
    const double y = d->currentY() - sh.LineHeight / 2.0;
    const double left = t.TableColumnX[1] - double(leadWidth) * sh.CharWidth;
    d->setDrawWidth(sh.ThickLineWidth);
    d->line(left, y, t.TableLastColumnX, y, fromBgr(core::state().HighlightColor));
    d->setDrawWidth(sh.ThinLineWidth);
}

// A number above HighestNumber is the totals column, with five digits and a blank to match the six
// characters of "Gesamt". `array` is called with that number too and must be able to answer it. An
// empty function prints zeros.
void PrintNumberClassRow(const QString& label, int16_t first, int16_t last, int16_t cls,
                         const NumberClassArray& array) {
    const int16_t highest = core::state().HighestNumber;
    QString line = label;
    for (int m = first; m <= last; ++m) {
        const int32_t v = array ? array(m, cls) : 0;
        line += kRule + (m > highest ? rightIn(v, 5) + u' ' : rightIn(v, 3));
    }
    line += kRule;
    emitTableLine(line);
}

// Splits the numbers into at most three blocks and prints each as a table of its own with head,
// class rows, optional totals and column rules. With `totalColumn`, `lastNumber` has to be
// HighestNumber, since the head recognises the totals column by a number above it. When a page
// check fails, the remaining blocks are left out.
void PrintNumberClassTable(const NumberClassArray& array, bool totalsRow, int16_t lastNumber,
                           int16_t lastClass, int16_t step, bool totalColumn, int16_t headIndex) {
    auto& c = core::state();
    auto& sh = shell::state();
    (void)headIndex;
    const QString lead = QStringLiteral("  Zahl  ");
    const QString totalText = QStringLiteral("Gesamt");
    step = std::max<int16_t>(1, step);
    const int16_t perBlock = numbersPerBlock();
    struct Block {
        int16_t first, last;
    };
    std::vector<Block> blocks;
    if (lastNumber <= 2 * perBlock) {
        blocks.push_back({1, std::min<int16_t>(perBlock, lastNumber)});
        if (lastNumber > perBlock) blocks.push_back({static_cast<int16_t>(perBlock + 1), lastNumber});
    } else {
        // The third block takes all that remains, whatever its length. With 49 numbers and 17 a
        // block the parts are 1 to 17, 18 to 34 and 35 to 49.
        blocks = {{1, perBlock},
                  {static_cast<int16_t>(perBlock + 1), static_cast<int16_t>(2 * perBlock)},
                  {static_cast<int16_t>(2 * perBlock + 1), lastNumber}};
    }
    // The totals column is handled as one more number in the last block: 35 to 49 becomes 35 to
    // 50.
    if (totalColumn) ++blocks.back().last;
    // Six classes with step 1 and a totals row need 6 + 2 + 2 = 10 lines; with step 2 there are
    // three class rows, so 7.
    const int16_t lines = static_cast<int16_t>(lastClass / step + 2 + (totalsRow ? 2 : 0));
    sh.NewTableFlag = true;
    for (size_t b = 0; b < blocks.size(); ++b) {
        if (!pageCheck(lines)) return;
        // Must follow the page check, which may have begun a new page. On the screen the box is
        // cleared for the first block and for one that starts a page; otherwise an empty line
        // parts the blocks.
        if (c.ScreenDeviceActive && (b == 0 || sh.NewPageStarted))
            shell::ClearOutputBox();
        else if (b > 0)
            emitEmpty();
        saveTableTop();
        PrintClassTableHead(static_cast<int16_t>(lead.size()), static_cast<int16_t>(totalText.size()),
                            blocks[b].first, blocks[b].last, lead, totalText);
        PrintClassTableHead(static_cast<int16_t>(lead.size()), static_cast<int16_t>(totalText.size()),
                            blocks[b].first, blocks[b].last, QString(), totalText);
        for (int16_t k = 1; k <= lastClass; k = static_cast<int16_t>(k + step)) {
            const QString label = step == 1 ? u' ' + GetExpectClassLabel(k) : GetGroupRatingLabel(k, step);
            PrintNumberClassRow(label, blocks[b].first, blocks[b].last, k, array);
        }
        if (totalsRow) {
            PrintClassTableHead(static_cast<int16_t>(lead.size()), static_cast<int16_t>(totalText.size()),
                                blocks[b].first, blocks[b].last, QString(), totalText);
            // The totals are read from the class after the last, so six classes take them from
            // class 7, while the label is the totals label whatever `lastClass` is.
            PrintNumberClassRow(GetExpectClassLabel(7), blocks[b].first, blocks[b].last,
                                static_cast<int16_t>(lastClass + 1), array);
        }
        DrawTableColumnRules(QString());
    }
}

void PrintMehrlingTable(const QString& firstColumnText, int16_t perClass) {
    auto& a = analysisState();
    auto& sh = shell::state();
    auto& t = classTableState();
    const int16_t size = drawSize();
    int rows = core::state().StatisticsDisplayMode || !perClass ? 1 : 6;
    // This mode shows two rows, the counts and the mean gap in weeks. The mean is written into
    // class 2 of MehrlingRunCount, replacing what was there, so that the row loop can print it
    // like a count. Without gaps it is 0; a half goes to the even number under the default
    // rounding, so 5 / 2 gives 2.
    if (core::state().MultipleAnalysisMode) {
        for (int l = 0; l < size; ++l)
            a.MehrlingRunCount[l][2] =
                a.RunGapCount[l] > 0
                    ? static_cast<int32_t>(std::nearbyint(double(a.RunGapSum[l]) / a.RunGapCount[l]))
                    : 0;
        rows = 2;
    }
    if (!pageCheck(static_cast<int16_t>(rows + (core::state().MultipleAnalysisMode ? 4 : 3)))) return;
    QString columns;
    // The head shows how many numbers a run has, not its links: link 0 stays "0" and link 1
    // becomes 2. A draw size of 6 gives 0, 2, 3, 4, 5, 6.
    for (int l = 0; l < size; ++l) columns += rightIn(l == 0 ? 0 : l + 1, l == 0 ? 4 : 5);
    const QString first = perClass ? QStringLiteral("Klasse  |") : rt::Space(9);
    QString head = first + columns + QStringLiteral(" |");
    t.CenterIndent = rt::Space(std::max<int>(0, (deviceWidth() - static_cast<int>(head.size())) / 2));
    const QString title = QStringLiteral("Mehrlinge");
    // The 9 is the length of the title. With six columns of together 29 characters and a lead of
    // 9, it starts at 9 + (29 - 9) / 2 = 19.
    const int titleAt =
        static_cast<int>(first.size()) + std::max<int>(0, (static_cast<int>(columns.size()) - 9) / 2);
    emitLine(t.CenterIndent +
             (perClass || core::state().MultipleAnalysisMode ? firstColumnText.leftJustified(titleAt, u' ')
                                                             : rt::Space(titleAt)) +
             title);
    if (core::state().MultipleAnalysisMode) emitEmpty();
    saveTableTop();
    sh.NewTableFlag = true;
    // The line is passed by value, so `head` keeps its bars for the measuring in the next call.
    emitTableLine(head);
    PrintTableHeadRule(head, first, static_cast<int16_t>(t.CenterIndent.size()));
    for (int row = 1; row <= rows; ++row) {
        QString values;
        for (int l = 0; l < size; ++l) values += rightIn(a.MehrlingRunCount[l][row], l == 0 ? 4 : 5);
        QString label;
        if (perClass && !core::state().MultipleAnalysisMode)
            label = GetExpectClassLabel(static_cast<int16_t>(row)) + QStringLiteral(" |");
        else if (core::state().MultipleAnalysisMode)
            label =
                (row == 1 ? QStringLiteral("Anzahl  ") : QStringLiteral("Frequenz")) + QStringLiteral(" |");
        else
            label = rt::Space(9);
        emitTableLine(label + values + QStringLiteral(" |"));
        if (core::state().MultipleAnalysisMode && row == 2)
            emitTableLine(QStringLiteral(" (Wochen)") + rt::Space(values.size()));
    }
    if (perClass && graphic()) DrawTableColumnRules(QString());
}

void GetMinMaxPayoutTitle(QString& text) {
    text = QStringLiteral("Minimale und Maximale Quoten (unter Berücksichtigung der Einsatzhöhe)");
}

void FormatMinMaxTopPayout(QString& text) {
    const auto& a = analysisState();
    const auto money = [](rt::Currency v) { return rt::Format(v, QStringLiteral("#,###,###,###.00")); };
    text = QStringLiteral("Minimum: ") + money(a.TopPayoutMin) + QStringLiteral(" (") +
           core::shownWeekText(a.TopMinWeekText, a.TopMinYearText) + QStringLiteral(")") + rt::Space(5) +
           QStringLiteral("Maximum: ") + money(a.TopPayoutMax) + QStringLiteral(" (") +
           core::shownWeekText(a.TopMaxWeekText, a.TopMaxYearText) + u')';
}

// Prints the whole sequence of tables. With `perClass` the rows carry class labels and the payout
// extremes end the list; without it, end digits, sums and Superzahl are added. A failed page check
// ends the sequence at that table.
void PrintNumberClassTables(int16_t classes, int16_t perClass) {
    auto& a = analysisState();
    auto& c = core::state();
    auto& sh = shell::state();
    auto& s = serviceState();
    auto& t = classTableState();
    const int16_t size = drawSize();
    // A line of 80 characters gets an indent of 3; a wider one also gets half of the surplus, so
    // 132 gives 3 + 26 = 29.
    const int indentWidth = 3 + std::max<int>(charsPerLine() - 80, 0) / 2;
    const QString indent = rt::Space(indentWidth);
    QString firstColumn = GetClassColumnHead();
    firstColumn.replace(u'#', kRule);
    // Class 7 is the highest index the count tables have.
    const int16_t lastClass = std::clamp<int16_t>(classes, 1, kClassSlots - 1);
    const auto rowLabel = [&](int16_t k) {
        if (!perClass) return rt::Space(9);
        return (onPrinter() ? QStringLiteral(" ") : QString()) + GetExpectClassLabel(k) + kRule;
    };
    t.CenterIndent = indent;

    // 1. Ten-groups and grid rows.
    const int16_t g = tableGridColumns();
    // Rounds up so that a partly filled last row counts: 45 numbers in 6 columns give (45 + 5) / 6
    // = 8 rows. The grid width divides here and must not be zero.
    const int16_t gridRows = static_cast<int16_t>((std::max<int>(1, c.HighestNumber) + g - 1) / g);
    QString title = core::GetClassHeaderText(g);
    // Overwrites the first character rather than inserting one, which keeps the title's width; the
    // title must not be empty.
    if (perClass) title[0] = kRule;
    if (!pageCheck(static_cast<int16_t>(lastClass + 4))) return;
    emitTableLine(rt::Space(static_cast<int>(firstColumn.size())) + title);
    QString head = firstColumn;
    for (int d = 0; d < 5; ++d) head += rightIn(1 + 10 * d, 5);
    head += QStringLiteral("  |");
    // Each grid row is named by its first number: with 7 columns the heads are 1, 8, 15 and so on.
    for (int r = 0; r < gridRows; ++r) head += rightIn(1 + g * r, 5);
    head += QStringLiteral("  |");
    saveTableTop();
    sh.NewTableFlag = true;
    emitTableLine(head);
    PrintTableHeadRule(head, firstColumn, static_cast<int16_t>(indent.size()));
    for (int16_t k = 1; k <= lastClass; ++k) {
        QString line = rowLabel(k);
        for (int d = 1; d <= 5; ++d) line += u' ' + rightIn(a.DecadeClassCount[d][k], 4);
        line += QStringLiteral(" |");
        for (int r = 1; r <= gridRows && r < kSlipRowSlots; ++r)
            line += u' ' + rightIn(a.SlipRowClassCount[r][k], 4);
        line += QStringLiteral(" |");
        emitTableLine(line);
    }
    if (perClass) DrawTableColumnRules(QString());
    emitEmpty();

    // 2. Mehrlinge.
    PrintMehrlingTable(QStringLiteral("Klasse"), perClass);
    // PrintMehrlingTable centres its own table through the shared indent, so the common one is set
    // again for the tables that follow.
    t.CenterIndent = indent;
    // PrintMehrlingTable returns nothing, so a stop during its page check shows only in this flag.
    if (c.ContinueFlag != -1) return;
    if (!perClass) {
        emitEmpty();
        // 3. End digits.
        if (!pageCheck(5)) return;
        emitLine(indent + rt::Space(32) + QStringLiteral("Endziffern"));
        QString digits = rt::Space(9);
        for (int d = 0; d <= 9; ++d) digits += rightIn(d, 6);
        digits += QStringLiteral(" |");
        saveTableTop();
        sh.NewTableFlag = true;
        emitTableLine(digits);
        PrintTableHeadRule(digits, rt::Space(9), static_cast<int16_t>(indent.size()));
        QString counts = rt::Space(9);
        for (int d = 0; d <= 9; ++d) counts += rightIn(a.EndDigitCount[static_cast<size_t>(d)], 6);
        emitTableLine(counts + QStringLiteral(" |"));
        emitEmpty();
    }

    // 4. Edges of the slip grid.
    if (!pageCheck(10)) return;
    emitLine(indent + rt::Space(30 + (size > 6 ? 4 : 0)) + QStringLiteral("Anzahl der Zahlen"));
    const QString pad = size > 6 ? QStringLiteral("  ") : QString();
    emitTableLine(rt::Space(static_cast<int>(firstColumn.size())) + pad +
                  QStringLiteral("        am vorderen Rand      ") + pad + kRule +
                  QStringLiteral("       am hinteren Rand"));
    // Five places a count, one more than the four of the old layout, so that counts of four digits
    // over a long history stay apart.
    QString edges = firstColumn;
    for (int side = 0; side < 2; ++side) {
        // Runs from 0 up to and including the draw size, because a draw can have none or all of
        // its numbers on an edge; six numbers give seven columns for each side.
        for (int n = 0; n <= size; ++n) edges += rightIn(n, 5);
        edges += QStringLiteral("  |");
    }
    saveTableTop();
    sh.NewTableFlag = true;
    emitTableLine(edges);
    PrintTableHeadRule(edges, firstColumn, static_cast<int16_t>(indent.size()));
    for (int16_t k = 1; k <= lastClass; ++k) {
        QString line = rowLabel(k);
        for (int n = 0; n <= size; ++n) line += rightIn(a.LeftEdgeClassCount[n][k], 5);
        line += QStringLiteral(" | ");
        for (int n = 0; n <= size; ++n) line += rightIn(a.RightEdgeClassCount[n][k], 5);
        line += kRule;
        emitTableLine(line);
    }
    if (perClass) DrawTableColumnRules(QString());
    emitEmpty();

    // 5. Odd and even.
    emitLine(centred(core::GetEvenOddText(a.EvenNumberCount, a.OddNumberCount)));
    emitEmpty();

    if (perClass) {
        // 6. The top payouts.
        QString text;
        GetMinMaxPayoutTitle(text);
        emitLine(centred(text));
        emitEmpty();
        FormatMinMaxTopPayout(text);
        emitLine(centred(text));
        return;
    }
    // 7. Sums and the Superzahl.
    std::vector<int32_t> high(3), low(3);
    std::vector<QString> highWeeks(3), lowWeeks(3);
    // Records count from 1; element 0 stays zero or empty and is there only to keep the indexes
    // equal.
    for (size_t r = 1; r <= 2; ++r) {
        high[r] = s.MaxSumByRecord[r];
        low[r] = s.MinSumByRecord[r];
        highWeeks[r] = s.MaxSumWeekText[r];
        lowWeeks[r] = s.MinSumWeekText[r];
    }
    emitLine(centred(core::GetHighLowSumText(high, low, highWeeks, lowWeeks)));
    emitEmpty();
    if (!s.SuperzahlStatisticsValid) return;
    if (!pageCheck(6)) return;
    emitLine(indent + rt::Space(32) + QStringLiteral("Superzahl"));
    // All three leads are 11 characters wide, so the six-place columns below stay aligned; a
    // changed label has to keep that width. The blank lead is also passed to PrintTableHeadRule,
    // which starts the rule after it.
    QString digits = rt::Space(11), frequency = QStringLiteral("Häufigkeit "),
            gap = QStringLiteral("Ausbleiben ");
    for (int d = 0; d <= 9; ++d) {
        digits += rightIn(d, 6);
        frequency += rightIn(s.SuperzahlFrequency[static_cast<size_t>(d)], 6);
        gap += rightIn(s.SuperzahlGap[static_cast<size_t>(d)], 6);
    }
    saveTableTop();
    sh.NewTableFlag = true;
    emitTableLine(digits);
    PrintTableHeadRule(digits, rt::Space(11), static_cast<int16_t>(indent.size()));
    emitTableLine(frequency);
    emitTableLine(gap);
    emitEmpty();
}

}  // namespace numaris::statistics
