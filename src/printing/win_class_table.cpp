/*
 * Prints one row of the winning-class table for a call of PrintWinClassTable, preceded by heads
 * and rules when a table starts. For the heads, a class template is chosen for the game, cut,
 * joined with the extra columns, placed and printed. The layout stays in the shared
 * Listing.WinTable, so a later call without heads prints its row against what an earlier call left
 * there. A character printer receives box characters within the text; other devices receive
 * blanks, with column lines drawn separately. A ContinueFlag other than -1 after a printed line
 * ends the table early.
 */
#include "printing/win_class_table.h"

#include <algorithm>
#include <cstdlib>

#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "printing/state.h"
#include "printing/tip_formats.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/output_device.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/state.h"
#include "statistics/class_tables.h"
#include "statistics/number_analysis.h"
#include "systems/performance_table.h"

namespace numaris::printing {

namespace {

// Code page 437 box characters, held as their bytes and sent unconverted.
constexpr char16_t kV = 0xB3, kH = 0xC4, kCross = 0xC5, kLeftT = 0xC3, kRightT = 0xB4;
constexpr char16_t kTopLeft = 0xDA, kTopRight = 0xBF, kBottomLeft = 0xC0, kBottomRight = 0xD9;
constexpr char16_t kDownT = 0xC2, kUpT = 0xC1;

// A class template: the column borders as "|".
struct ClassTemplate {
    // Number of the last class, not the count of cells: kPerfNewerLotto has 7 here and 2 in
    // `first`, so it shows six cells.
    int16_t columns;
    int16_t first;
    // The three strings of a template must carry their bars at the same positions: buildLayout
    // chops the same number of characters off each, and cell widths are later read from the
    // separators alone.
    const char* separators;
    const char* classes;
    const char* hits;
};

// The Polish and Swiss captions are fitted to the cells below them.
constexpr ClassTemplate kNewerLotto{7, 1, "|   |  |   |    |     |     |      ",
                                    "| I |II|III| IV |  V  | VI  | VII  ",
                                    "|6+S| 6|5+Z|  5 |  4  | 3+Z |  3   "};
constexpr ClassTemplate kNewerSelection{6, 1, "|  |   |    |     |     |      ",
                                        "|I |II | III|  IV |  V  |  VI  ", "|6 |5+Z|  5 |  4  | 3+Z |   3  "};
constexpr ClassTemplate kOlder{5, 1, "|     |     |     |     |      ", "|  I  | II  | III |  IV |  V   ",
                               "|  6  | 5+Z |  5  |  4  |  3   "};
constexpr ClassTemplate kByHits{4, 1, "|     |     |     |      ", "|  I  | II  | III |  IV  ",
                                "|  6  |  5  |  4  |   3  "};
constexpr ClassTemplate kByHitsFive{3, 1, "|     |     |      ", "|  I  | II  |  III ",
                                    "|  5  |  4  |   3  "};
constexpr ClassTemplate kPerfNewerLotto{7, 2, "|   |     |      |       |        |         ",
                                        "| II| III |  IV  |   V   |   VI   |   VII   ",
                                        "| 6 | 5+Z |   5  |   4   |   3+Z  |    3    "};
constexpr ClassTemplate kPerfNewerSelection{6, 1, "|   |     |      |       |        |         ",
                                            "| I |  II |  III |   IV  |    V   |    VI   ",
                                            "| 6 | 5+Z |   5  |   4   |   3+Z  |    3    "};
constexpr ClassTemplate kPerfOlder{5, 1, "|   |     |      |       |        ",
                                   "| I |  II |  III |   IV  |    V   ",
                                   "| 6 | 5+Z |   5  |   4   |    3   "};
constexpr ClassTemplate kPerfByHits{4, 1, "|   |     |      |        ", "| I |  II |  III |   IV   ",
                                    "| 6 |  5  |   4  |    3   "};
constexpr ClassTemplate kPerfByHitsFive{3, 1, "|   |     |      ", "| I |  II |  III ", "| 5 |  4  |   3  "};

// The templates are written with plain bars for legibility; the later steps search for kV, so a
// row has to pass through here before it is measured or turned into a rule.
QString boxText(const char* text) {
    QString s = QString::fromLatin1(text);
    s.replace(u'|', QChar(kV));
    return s;
}

// "Ã" at the first border, "Å" at the others, "Ä" between.
QString ruleOf(const QString& separators) {
    QString rule = separators;
    for (qsizetype i = 0; i < rule.size(); ++i)
        rule[i] = rule[i] == QChar(kV) ? QChar(i == 0 ? kLeftT : kCross) : QChar(kH);
    return rule;
}

// Both flags are needed: a graphic printer sets PrinterOutput without being a character printer.
// The `graphic` variables below are the negation of this, so they cover the screen as well as
// graphic printers.
bool charPrinter() {
    const shell::State& sh = shell::state();
    return sh.PrinterOutput && sh.TextDeviceOutput;
}

// Classes by hits alone: Poland and the Swiss newer era.
bool classesByHits() {
    const core::State& c = core::state();
    return c.PolandActive || c.SwissNewRulesEra;
}

bool newerEra() {
    return core::state().NewRulesEra && !core::state().SwissNewRulesEra;
}

bool performanceTable() {
    return shell::state().PerformanceTableLayout;
}

// Classes by hits are tested before the era, so Poland gets a by-hits template even while
// NewRulesEra is set. Five numbers a game matter only in that branch.
const ClassTemplate& pickTemplate() {
    const core::State& c = core::state();
    const bool five = c.NumbersPerGame == 5;
    if (performanceTable()) {
        if (classesByHits()) return five ? kPerfByHitsFive : kPerfByHits;
        if (newerEra()) return c.AuswahlwetteGame ? kPerfNewerSelection : kPerfNewerLotto;
        return kPerfOlder;
    }
    if (classesByHits()) return five ? kByHitsFive : kByHits;
    if (newerEra()) return c.AuswahlwetteGame ? kNewerSelection : kNewerLotto;
    return kOlder;
}

// The class slot that column k counts: Poland and the Swiss newer era count by hits from 7 (6 for
// five numbers a game).
int classSlot(int k) {
    const core::State& c = core::state();
    const int base = classesByHits() ? (c.NumbersPerGame == 5 ? 6 : 7) : c.WinClassCount;
    return base - k;
}

int32_t classCount(int k) {
    const auto& counts = draws::serviceState().WinClassCounts;
    const int slot = classSlot(k);
    // A class without a slot in the counts reads as 0 and so prints like a class that was not won.
    return slot >= 0 && size_t(slot) < counts.size() ? counts[size_t(slot)] : 0;
}

// Width of class column k as the separators of the built layout give it; 5 outside the classes.
int16_t listCellWidth(int16_t k) {
    const WinClassTableLayout& t = state().Listing.WinTable;
    if (k < t.FirstClass || k > t.ColumnCount) return t.CountCellWidth;
    int column = t.FirstClass - 1;
    qsizetype start = -1;
    // Walks the borders, counting classes as it goes. For class 2 of kNewerLotto the borders at 0
    // and 4 are passed, and the one at 7 closes the cell: 7 - 4 - 1 = 2. The last class needs a
    // border behind it, which BorderRow has from the extra columns or the closing border.
    for (qsizetype i = 0; i < t.BorderRow.size(); ++i) {
        if (t.BorderRow[i] != QChar(kV)) continue;
        if (column == k) return int16_t(i - start - 1);
        ++column;
        start = i;
    }
    return t.CountCellWidth;
}

// The mark stands in the middle, one place to the right of it for an even width: w = 5 gives 2
// blanks, mark, 2 blanks, and w = 4 gives 2 and 1. The width must be at least 1, which the callers
// ensure by clamping.
QString markCell(int16_t w, QChar mark, const QString& sep) {
    return rt::Space(w / 2) + mark + rt::Space(w - w / 2 - 1) + sep;
}

QString separator() {
    return charPrinter() ? QString(QChar(kV)) : QStringLiteral(" ");
}

// An odd blank goes to the right, and text wider than the cell is returned whole. The 15
// characters of " Anzahl Reihen " in a width of 16 therefore get their one blank at the end.
QString centredIn(const QString& text, int width) {
    const int fill = std::max<int>(width - int(text.size()), 0);
    return rt::Space(fill / 2) + text + rt::Space(fill - fill / 2);
}

// Leading characters of `line` replaced by the bold caption.
QString withCaption(const QString& lead, const QString& rest, const QString& caption, const QString& on,
                    const QString& off) {
    if (caption.isEmpty()) return lead + rest;
    const qsizetype n = caption.size();
    // The visible length of the line must not change, or the class columns would shift. A caption
    // of 6 in a lead of 13 leaves 7 blanks; in a lead of 3 it also covers the first 3 characters
    // of the label, with the bold code skipped and set anew.
    if (n <= lead.size()) return on + caption + off + lead.mid(n) + rest;
    // The rest opens with the bold code; the caption takes the place of its first characters.
    return on + caption + off + on + rest.mid(on.size() + (n - lead.size()));
}

void buildExtraColumns() {
    const core::State& c = core::state();
    shell::State& sh = shell::state();
    ListingState& l = state().Listing;
    WinClassTableLayout& t = l.WinTable;
    t.ExtraColumns.clear();
    t.ExtraRule.clear();
    t.ExtraHead1.clear();
    t.ExtraHead2.clear();
    if (l.TicketTableMode || core::state().StatisticsCommand) {
        // Adds one column to all four strings at once, so that blanks, rule and both heads stay
        // equally long. The head texts must be exactly `width` characters; they are not padded
        // here.
        const auto add = [&](int width, const QString& head1, const QString& head2) {
            t.ExtraColumns += QChar(kV) + rt::Space(width);
            t.ExtraRule += QChar(kCross) + QString(width, QChar(kH));
            t.ExtraHead1 += QChar(kV) + head1;
            t.ExtraHead2 += QChar(kV) + head2;
        };
        if (l.StatisticsShares) {
            // The width can only grow, and never ends below 16, the length of " mit X Treffern ",
            // the longer of the two head texts.
            sh.RowCountWidth = std::max<int16_t>({sh.RowCountWidth, 15, 16});
            t.CountTextFormat = QString(sh.RowCountWidth, u'@');
            t.SharesFormat = QString(12, u'@');
        }
        // The row counts and shares of a statistics table stand there in every country; JOKER
        // would name a column that holds counts, and the shares would have no head.
        if (c.ExtraLottery1Played) {
            if (performanceTable())
                add(9, QStringLiteral(" CHANCEN "), QStringLiteral("    %    "));
            else if (l.StatisticsShares)
                add(sh.RowCountWidth, centredIn(QStringLiteral(" Anzahl Reihen "), sh.RowCountWidth),
                    centredIn(QStringLiteral(" mit X Treffern "), sh.RowCountWidth));
            else if (c.Lotto45Country)
                add(5, QStringLiteral("JOKER"), rt::Space(5));
            else
                add(5, QStringLiteral("SPIEL"), QStringLiteral(" 77  "));
        }
        if (c.ExtraLottery2Played) {
            if (l.StatisticsShares)
                add(12, QStringLiteral(" Anteil (%) "), rt::Space(12));
            else if (!c.Lotto45Country)
                add(5, QStringLiteral("SUPER"), QStringLiteral("  6  "));
        }
    }
    // Borders are counted too: SPIEL 77 and SUPER 6 together take 2 * (1 + 5) = 12 columns.
    t.ExtraWidth = int16_t(t.ExtraColumns.size());
}

// The class templates, cut to the game, with the extra columns.
void buildLayout() {
    const core::State& c = core::state();
    shell::State& sh = shell::state();
    ListingState& l = state().Listing;
    WinClassTableLayout& t = l.WinTable;
    buildExtraColumns();
    const ClassTemplate& tpl = pickTemplate();
    t.SeparatorRow = boxText(tpl.separators);
    t.ClassRow = boxText(tpl.classes);
    t.HitsRow = boxText(tpl.hits);
    t.ColumnCount = tpl.columns;
    t.FirstClass = tpl.first;
    if (c.EuroLottoActive && newerEra()) t.ColumnCount = 4;
    int cut = 0;
    if (c.EuroLottoActive)
        cut = performanceTable() ? 27 : 19;
    else if (!(c.PolandActive || c.SwissNewRulesEra || core::state().StatisticsCommand ||
               core::state().TipCheckMode || sh.FilterTestMode))
        cut = 2;
    // At least the first border survives, however short the template is.
    for (QString* row : {&t.SeparatorRow, &t.ClassRow, &t.HitsRow})
        row->chop(std::min<qsizetype>(cut, row->size() - 1));
    // Never more columns than the cut template holds.
    const int16_t borders = int16_t(t.SeparatorRow.count(QChar(kV)));
    // Counted from the cut row: three borders with FirstClass 2 allow classes up to 2 - 1 + 3 = 4.
    // Without this limit the row would print cells for classes that have no head.
    t.ColumnCount = std::min<int16_t>(t.ColumnCount, int16_t(t.FirstClass - 1 + borders));
    t.RuleRow = ruleOf(t.SeparatorRow) + t.ExtraRule + QChar(kRightT);
    t.SeparatorRow += t.ExtraColumns + QChar(kV);
    // This copy keeps its border characters; measureSeparators later blanks those of SeparatorRow
    // on graphic devices, and listCellWidth would then find no columns there.
    t.BorderRow = t.SeparatorRow;
    t.TableRightColumn = int16_t(sh.TableStartColumn + t.SeparatorRow.size());
}

// Start column of the table part: room for the extra columns.
void setStartColumn(bool heads, bool modesSet) {
    shell::State& sh = shell::state();
    ListingState& l = state().Listing;
    WinClassTableLayout& t = l.WinTable;
    // Statistics tables keep the CurrentTableColumn they came with. For the others, a start column
    // of 30 with 12 characters of extra columns becomes 18, so the class part moves left to make
    // room.
    if (!core::state().StatisticsCommand) {
        if (core::state().ScreenDeviceActive || heads) {
            // The extra columns' room is taken once per table set-up.
            if (modesSet) sh.TableStartColumn = int16_t(std::max(sh.TableStartColumn - t.ExtraWidth, 0));
            l.CurrentTableColumn = sh.TableStartColumn;
        } else {
            l.CurrentTableColumn = sh.PrintedTableColumn;
        }
    }
    // Rows printed later without heads take their column from here, so they line up under the
    // heads already on paper.
    if (heads && sh.PrinterOutput) sh.PrintedTableColumn = l.CurrentTableColumn;
}

}  // namespace

namespace {

bool go() {
    return core::state().ContinueFlag == -1;
}

// A line of the table; on the screen its column lines are drawn beside it.
bool printTableLine(const QString& text) {
    shell::State& sh = shell::state();
    const WinClassTableLayout& t = state().Listing.WinTable;
    platform::Surface* d = sh.OutputDevice;
    // Listings that frame their tables themselves (the hit rows, the performance table) draw the
    // lines through DrawTableRules.
    const bool rules = d && core::state().GraphicOutput && !sh.PrinterOutput && !sh.HitRowsShown &&
                       !sh.PerformanceTableLayout && !t.ScreenRuleMarks.isEmpty();
    // Taken before the text goes out, because printing the line may move the current position and
    // the rules belong beside this line.
    if (rules) statistics::classTableState().ClassTableTopY = int32_t(d->currentY());
    shell::PrintLine(sh.OutputLine, 0, text);
    if (rules) {
        // Works on a copy, so ScreenRuleMarks is still whole for the next line of the table.
        QString marks = t.ScreenRuleMarks;
        statistics::MeasureTableColumns(marks, 0);
        statistics::DrawTableColumnRules(QString());
    }
    return go();
}

void buildRules() {
    const core::State& c = core::state();
    shell::State& sh = shell::state();
    ListingState& l = state().Listing;
    WinClassTableLayout& t = l.WinTable;
    const bool graphic = !charPrinter();
    const int start = std::max<int>(sh.TableStartColumn, 0);
    if (core::state().StatisticsCommand && !graphic) {
        // The label column gets its own left edge, so the left tee that opens RuleRow is dropped
        // and a cross put in its place. The top and bottom rules are the same line with the
        // crosses turned into tees and the ends into corners.
        const QString rule = QChar(kLeftT) + QString(start + 1, QChar(kH)) + QChar(kCross) + t.RuleRow.mid(1);
        t.RowRule = t.StatisticsRuleLine = rule;
        QString top = rule;
        top.replace(QChar(kCross), QChar(kDownT));
        top[0] = QChar(kTopLeft);
        top[top.size() - 1] = QChar(kTopRight);
        t.TopRule = top;
        QString bottom = rule;
        bottom.replace(QChar(kCross), QChar(kUpT));
        bottom[0] = QChar(kBottomLeft);
        bottom[bottom.size() - 1] = QChar(kBottomRight);
        sh.TableBottomRule = bottom;
    } else {
        QString lead = rt::Space(start);
        // The two captions are 8 and 15 characters long, hence the 23: together with the blanks
        // between them they fill the lead up to the start column.
        if (!graphic && l.StandardGamesTable)
            lead = t.TableBoldOn + QStringLiteral("Spieltyp") + rt::Space(start - 23) +
                   QStringLiteral("Gesamtgewinne: ") + t.TableBoldOff;
        const QString rule = lead + t.RuleRow;
        // On graphic devices the rule is only blanks of the right length. The 2 makes up for the
        // label column's edges: with a start of 10 and a RuleRow of 30, both statistics forms come
        // to 42 characters.
        t.RowRule = graphic ? rt::Space(int(rule.size()) + (core::state().StatisticsCommand ? 2 : 0))
                            : QStringLiteral(" ") + rule;
    }
    if (graphic && core::state().TipCheckMode) {
        l.TableIndent.clear();
    } else {
        QString text = t.RowRule, fill = QStringLiteral(" ");
        int16_t offset = 0;
        const bool asText = sh.HeadLineAsText;
        // HeadLineAsText is switched on for this one call and then put back, so other head lines
        // keep their setting. The indent is read from HeadLinePadLength directly afterwards, with
        // a negative value taken as 0.
        sh.HeadLineAsText = true;
        shell::SetHeadLine(shell::GetCharsPerLine(), text, fill, offset);
        sh.HeadLineAsText = asText;
        l.TableIndent = rt::Space(std::max<int>(c.HeadLinePadLength, 0));
    }
    if (sh.PrinterOutput) {
        // Kept for the rows of later calls that print no heads and therefore do not come through
        // here.
        t.PrinterTableIndent = l.TableIndent;
        sh.PrinterTableRuleTemplate = l.TableIndent;
    }
    // DrawTableRules measures the separators from the indent on.
    sh.TableRuleTemplate = l.TableIndent;
    // Done last, since the rule is handed to SetHeadLine without an indent. From here on RowRule
    // is printed as it stands, while TopRule still needs TableIndent put before it.
    t.RowRule = l.TableIndent + t.RowRule;
}

// Graphic devices: the separators become blanks; their columns are kept for the lines.
void measureSeparators() {
    ListingState& l = state().Listing;
    WinClassTableLayout& t = l.WinTable;
    t.ScreenRuleMarks.clear();
    // A character printer keeps its borders in the text; the empty ScreenRuleMarks stops
    // printTableLine from drawing lines as well.
    if (charPrinter()) return;
    t.TableEndColumn = int16_t(l.CurrentTableColumn + t.SeparatorRow.size());
    shell::FindSeparatorPositions(t.SeparatorRow, QString(QChar(kV)));
    // The offset repeats what printHeadLines puts before the classes: indent, LineTail and the
    // blanks and label that fill the start column. The marks must be built before the separators
    // are blanked below.
    QString marks =
        rt::Space(int(l.TableIndent.size() + t.LineTail.size()) + l.CurrentTableColumn) + t.SeparatorRow;
    // Statistics tables have one more line at their left edge. A non-empty LineTail guarantees
    // that this index lies within the string.
    if (core::state().StatisticsCommand && !t.LineTail.isEmpty()) marks[l.TableIndent.size()] = QChar(kV);
    marks.replace(QChar(kV), u'|');
    t.ScreenRuleMarks = marks;
    t.SeparatorRow.replace(QChar(kV), u' ');
}

bool printHeadLines() {
    const shell::State& sh = shell::state();
    const ListingState& l = state().Listing;
    const WinClassTableLayout& t = l.WinTable;
    const bool graphic = !charPrinter();
    QString classes = t.ClassRow + t.ExtraHead1 + QChar(kV);
    QString hits = t.HitsRow + t.ExtraHead2 + QChar(kV);
    for (QString* row : {&classes, &hits}) {
        if (graphic) {
            row->replace(QChar(kV), u' ');
        } else {
            // Bold is switched off around each border, so the vertical lines print in normal
            // weight and match those of the rows.
            row->replace(QChar(kV), t.TableBoldOff + QChar(kV) + t.TableBoldOn);
            *row += t.TableBoldOff;
        }
    }
    const int start = sh.TableStartColumn;
    const QString front = graphic ? QString() : QStringLiteral(" ");
    // The label "Gewinnklasse: " has 14 characters and "Anzahl Richtige: " has 17, so both end
    // exactly at the start column: for a start of 30, 16 + 14 and 13 + 17.
    const QString classLine = front + rt::Space(start - 14) + t.TableBoldOn +
                              QStringLiteral("Gewinnklasse: ") + classes + t.TableBoldOff;
    QString caption;
    if (l.TicketTableMode && !core::state().TipCheckMode) {
        if (l.AnalysisTable)
            caption = QStringLiteral(" ") + QStringLiteral("Woche");
        else if (!l.StandardGamesTable)
            caption = QStringLiteral(" Schein ").trimmed().prepend(u' ');
        if (!caption.isEmpty() && t.StakeShown) caption += QStringLiteral("    ") + QStringLiteral("Einsatz");
    }
    const QString hitsLine =
        front + withCaption(rt::Space(start - 17),
                            t.TableBoldOn + QStringLiteral("Anzahl Richtige: ") + hits + t.TableBoldOff,
                            caption, t.TableBoldOn, t.TableBoldOff);
    if (core::state().StatisticsCommand && !graphic && !printTableLine(l.TableIndent + t.TopRule))
        return false;
    if (!printTableLine(l.TableIndent + t.LineTail + classLine)) return false;
    return printTableLine(l.TableIndent + t.LineTail + hitsLine);
}

// The cells of a compact performance row: per class the lowest and highest count.
QString compactText(int k) {
    const auto& ps = systems::performanceState();
    // Equal limits give a single number, 2 and 5 give "2-5". A class without an entry gives "0",
    // which FormatTextCell turns into a dash.
    const int slot = core::state().WinClassCount - k;
    for (size_t col = 0; col < ps.MinMax.size() && col < ps.MinMaxSlots.size(); ++col) {
        if (ps.MinMaxSlots[col] != slot) continue;
        const auto [lo, hi] = ps.MinMax[col];
        return lo == hi ? QString::number(lo) : QString::number(lo) + u'-' + QString::number(hi);
    }
    return QStringLiteral("0");
}

// The result is passed as k to FormatCountCell: 0 prints the class number or a blank, -1 prints
// only an X or a dash. Both values lie below 1, so the cell takes CountCellWidth.
int16_t extraCellMode(bool plays, float factor, bool totals) {
    if (totals) return 0;
    return plays && factor != 0 ? int16_t(0) : int16_t(-1);
}

}  // namespace

// Follows the cells of the uncut performance templates. In kPerfNewerLotto class 2 has 3 places
// and class 7 has 7 + 2 = 9; in kPerfByHits class 4 has 4 + 4 = 8, one more than the k + 3 of the
// other tables.
void PerformanceColumnWidth(int16_t k, int16_t& width) {
    const core::State& c = core::state();
    if (newerEra() && !c.AuswahlwetteGame)
        width = int16_t(k == 2 ? 3 : k + 2);
    else if (k == 1)
        width = 3;
    else if (k >= 4 && (c.PolandActive || c.EuroLottoActive || c.SwissNewRulesEra))
        width = int16_t(k + 4);
    else
        width = int16_t(k + 3);
    width = std::clamp<int16_t>(width, 1, 40);
}

void FormatCountCell(int32_t count, QString& text, int16_t k) {
    const WinClassTableLayout& t = state().Listing.WinTable;
    int16_t w = t.CountCellWidth;
    // Class numbers start at 1; 0 and -1 select the extra columns, which have one common width.
    if (k >= 1) {
        if (performanceTable())
            PerformanceColumnWidth(k, w);
        else
            w = listCellWidth(k);
    }
    w = std::max<int16_t>(w, 1);
    const QString sep = separator();
    if (count != 0 && k >= 0) {
        QString number = QString::number(count);
        // A number too long for its cell is replaced by stars, since a wider cell would push the
        // following columns out of line: 123456 in 5 places becomes "*****".
        if (number.size() > w) number = QString(w, u'*');
        text = t.TableBoldOn + number.rightJustified(w) + t.TableBoldOff + sep;
    } else if (count != 0) {
        text = markCell(w, u'X', sep);
    } else if (k >= 0 && !core::state().StatisticsCommand) {
        // Outside statistics a class with no wins stays blank; the dash below is left to
        // statistics tables and to cells with a negative k.
        text = rt::Space(w) + sep;
    } else {
        text = markCell(w, u'-', sep);
    }
}

// cellText is overwritten on each call while WorkText grows, so the caller has to empty WorkText
// before the first cell of a row.
void AppendCountCell(int32_t count, int16_t k, QString& cellText) {
    FormatCountCell(count, cellText, k);
    state().Listing.WinTable.WorkText += cellText;
}

void FormatTextCell(const QString& text, QString& cellText, int16_t k) {
    const WinClassTableLayout& t = state().Listing.WinTable;
    int16_t w = 3;
    PerformanceColumnWidth(k, w);
    const QString sep = separator();
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // The test for '-' lets a range such as "2-5" through, which does not convert to a number.
    // "0", empty text and other words become a dash mark.
    if ((!ok || value == 0) && !text.contains(u'-'))
        cellText = markCell(w, u'-', sep);
    else
        cellText = t.TableBoldOn + text.rightJustified(w) + t.TableBoldOff + sep;
}

void AppendTextCell(const QString& text, int16_t k, QString& cellText) {
    FormatTextCell(text, cellText, k);
    state().Listing.WinTable.WorkText += cellText;
}

// Reads the current ticket or statistics row from the shared state, prints heads if they are due,
// then the row. Each way out goes through finish, so SlipPrinterSelected and TableHeadPending are
// cleared even when printing stops halfway.
void PrintWinClassTable() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    State& p = state();
    ListingState& l = p.Listing;
    WinClassTableLayout& t = l.WinTable;
    draws::ServiceState& d = draws::serviceState();
    const auto finish = [&] {
        p.SlipPrinterSelected = false;
        l.TableHeadPending = false;
    };
    // Remembered now because NewPageStarted is set further down, while the row labels need to know
    // how the call began.
    const bool newPageOnEntry = sh.NewPageStarted;
    const bool graphic = !charPrinter();
    bool heads = false, rowShown = true;
    // A switch of the rule era closes the table and starts the set-up once more.
    for (int pass = 0; pass < 2; ++pass) {
        p.SlipPrinterSelected = sh.TextDeviceOutput;
        l.TableHeadPending = l.TableHeadPending || core::state().RulesSwitched ||
                             core::state().DrawCompareMode || core::state().AnalysisMode ||
                             core::state().GameListMode;
        // Tells setStartColumn that this is a fresh set-up, the only time the room for extra
        // columns is taken off.
        const bool modesSet = l.TableHeadPending;
        if (l.TableHeadPending) {
            SetTableModeFlags();
            if (core::state().DrawEvaluationMode && !core::state().ListOutputMode) {
                int16_t lines = sh.LinesPerTableRow;
                TipBlockLayout(sh.HitRowsShown, lines, l.NumbersPerLine, l.TwoTipsPerLine);
                sh.LinesPerTableRow = lines;
                t.LineTail.clear();
            } else {
                // Forgets the last row, so the first one of a new table is compared with index 0
                // and not with a row of the previous table.
                t.PreviousRowIndex = 0;
            }
            l.StatisticsShares = core::state().StatisticsCommand && !core::state().ListOutputMode;
            t.TableBoldOn = sh.PrinterOutput ? p.BoldOnCode : QString();
            t.TableBoldOff = sh.PrinterOutput ? p.BoldOffCode : QString();
            t.TotalsLabel = QStringLiteral(" Gesamt ").trimmed();
            if (core::state().StatisticsCommand)
                t.LineTail = graphic ? QStringLiteral(" ") : QString(QChar(kV));
            t.CountCellWidth = 5;
        }
        bool anyWin = false;
        if (!core::state().StatisticsCommand) {
            anyWin = core::state().TicketAboveThreshold || d.Spiel77Won || d.Super6Won;
            // Padding to 6 leaves the totals row recognisable, as "Gesamt" is exactly 6 characters
            // long.
            if (d.ListTicketText.size() < 6) d.ListTicketText = d.ListTicketText.leftJustified(6);
        }
        // A table of standard games fills in a row only for a ticket that won something; other
        // tables fill in every row.
        rowShown = !l.StandardGamesTable || anyWin;
        // Comparing draws and analysing bring heads on each call, except for hypothetical
        // evaluation, own systems, and the second draw of a double-draw game once tickets are
        // listed.
        heads = (l.StandardGamesTable && d.ListedTicketCount == 0) ||
                (c.ScreenDeviceActive && !core::state().StatisticsCommand) || sh.NewPageStarted ||
                core::state().RulesSwitched || core::state().TipCheckMode ||
                ((core::state().DrawCompareMode || core::state().AnalysisMode) &&
                 !(core::state().HypotheticalEvaluation || core::state().OwnSystemsOnly ||
                   (c.DoubleDrawGame && c.CurrentDrawNo == 2 && d.ListedTicketCount != 0)));
        if (!heads) {
            setStartColumn(false, modesSet);
            // TableIndent may have changed since the heads were printed, so the indent saved with
            // them is put back.
            if (sh.PrinterOutput) l.TableIndent = t.PrinterTableIndent;
            break;
        }
        if (sh.PrinterOutput && core::state().ListOutputMode &&
            (core::state().RulesSwitched || (l.StandardGamesTable && !sh.NewPageStarted))) {
            if (c.GraphicOutput) {
                // Draws the lines of the table that ends here, from the column and top position
                // saved when its heads were printed. An era switch leaves GamesPerTicket as it is.
                if (!core::state().RulesSwitched) c.GamesPerTicket = d.TableRowsOnPage;
                int16_t one = 1;
                shell::DrawTableRules(one, sh.PrintedTableColumn, sh.PrintedTableTopY);
            }
            if (core::state().RulesSwitched || core::state().NewPagePerTicket) {
                // A character printer closes the old table with its rule.
                if (core::state().RulesSwitched && !graphic && !t.RowRule.isEmpty() &&
                    !printTableLine(t.RowRule))
                    return finish();
                sh.FirstPagePending = false;
                int16_t line =
                    core::state().RulesSwitched ? int16_t(sh.CurrentLine + 3) : c.PrinterPageLastLine;
                int16_t count = c.LineCount;
                int16_t withHeads = core::state().RulesSwitched ? int16_t(0) : int16_t(-1);
                shell::CheckNewPage(line, core::state().HeadLines, count, withHeads);
                if (!go()) return finish();
                if (core::state().RulesSwitched) {
                    core::state().RulesSwitched = false;
                    if (!sh.NewPageStarted && !printTableLine(QString())) return finish();
                    l.TableHeadPending = true;
                    // Forces heads in the second pass and skips this closing block there. With
                    // RulesSwitched cleared as well, the second pass cannot come back here, so two
                    // passes are enough.
                    sh.NewPageStarted = true;
                    continue;
                }
            }
            d.TableRowsOnPage = 0;
        }
        if (l.StandardGamesTable) {
            shell::PrintPageHeader(int16_t(!core::state().NewPagePerTicket || sh.NewPageStarted ? -1 : 0));
            if (!go()) return finish();
        }
        if (c.GraphicOutput) {
            platform::Surface* dev = sh.OutputDevice;
            sh.TableTopY = sh.PrinterOutput && dev ? int32_t(dev->currentY()) : 0;
            // Kept until the table is closed in a later call, which draws its lines from this
            // height.
            if (sh.PrinterOutput) sh.PrintedTableTopY = sh.TableTopY;
        }
        // The order of the next steps matters: the layout gives ExtraWidth to the start column,
        // the start column gives its length to the rule, the rule gives the indent to the marks,
        // and the heads are printed with those marks.
        if (l.TableHeadPending || l.StatisticsShares || t.SeparatorRow.isEmpty()) buildLayout();
        t.StakeShown = l.OwnOrAnalysisTable && !c.ExtraLottery1Played && !c.ExtraLottery2Played;
        setStartColumn(true, modesSet);
        buildRules();
        measureSeparators();
        if (!printHeadLines()) return finish();
        break;
    }

    // The row.
    if (sh.PrinterOutput && core::state().ListOutputMode && l.TicketTableMode) ++d.TableRowsOnPage;
    const bool isTotals = d.ListTicketText == t.TotalsLabel;
    const QString& folder = d.ListTicketText;
    QString label;
    bool plainRow = false;     // the second row of a pair is never highlighted
    bool closingRule = false;  // the totals of the hit list end with a rule
    bool statOutsideList = core::state().StatisticsCommand && !core::state().ListOutputMode;
    if (l.TicketTableMode && !core::state().TipCheckMode) {
        label = l.OwnOrAnalysisTable ? folder + QStringLiteral(": ") : folder;
        if (rowShown) {
            if (t.StakeShown) {
                QString text, number;
                FormatQuota(d.TicketMainGameStake, text, number, 1, 0, true);
                text.remove(QStringLiteral(" ") + c.CurrencyName);
                label = folder + QStringLiteral(": ") + text + QStringLiteral(" ");
                if (d.ShowFirstRowHits) {
                    const int16_t hits = d.RowHits[1];
                    // A negative value stands for hits with the additional number: -4 prints as
                    // "(4+Z)" and 4 as "(4)".
                    label += QStringLiteral("(") + QString::number(std::abs(int(hits))) +
                             (hits < 0 ? QStringLiteral("+Z") : QString()) + QStringLiteral(")");
                }
            }
            if (!core::state().StatisticsCommand) {
                const bool quota = core::state().PayoutsPresent ||
                                   (d.Super6Won && (d.Spiel77WinClass == c.Spiel77DigitCount ||
                                                    !core::state().TicketAboveThreshold));
                QString win;
                if (quota) {
                    QString text, number;
                    FormatQuota(d.TicketLottoWin, text, number, 1, 0, false);
                    win = QStringLiteral(" ") + text;
                } else {
                    win = QStringLiteral(" ") + QStringLiteral("Keine Quote");
                }
                win = win.left(18);
                // Fills the label up to the table column: with column 30 and a label of 8, the win
                // text is set right in 22 places. If the label is already too long, it is simply
                // appended.
                label += win.rightJustified(std::max<int>(l.CurrentTableColumn - int(label.size()), 0));
            }
        }
    } else if (core::state().StatisticsCommand) {
        QString rowLabel;
        FormatRowLabel(c.GamesPerTicket, rowLabel);
        rowLabel = rowLabel.rightJustified(3);
        if (newPageOnEntry) sh.PageStartCount = 0;
        // The same index twice running is the alternative of the row above. It gets no rule and no
        // place in PageStartTable, but after a page break it is printed as a full row again. The
        // three label endings are all 12 characters, which keeps the columns in line.
        if (c.GamesPerTicket == t.PreviousRowIndex && !newPageOnEntry) {
            label = rt::Space(int(rowLabel.size())) + QStringLiteral("  oder      ");
            plainRow = true;
        } else {
            if (!graphic && !printTableLine(t.RowRule)) return finish();
            label = rowLabel + (statistics::numberAnalysisState().AnalysisVariant >= 2
                                    ? QStringLiteral("  entweder  ")
                                    : rt::Space(12));
            // Counting stops at the top of int16_t instead of wrapping to a negative index. The
            // increment comes first, so the first row of a page is stored at index 1.
            if (sh.PageStartCount < 32767) ++sh.PageStartCount;
            const size_t at = size_t(std::max<int16_t>(sh.PageStartCount, 0));
            if (sh.PageStartTable.size() <= at) sh.PageStartTable.resize(at + 1, 0);
            sh.PageStartTable[at] = sh.CurrentLine;
        }
        t.PreviousRowIndex = c.GamesPerTicket;
    } else {
        label = QStringLiteral("Gesamtgewinne: ");
        closingRule = !graphic && !core::state().TipCheckMode;
    }
    // The statistics form outside the lists prints its own rows under the heads.
    if (statOutsideList) return finish();

    QString& work = t.WorkText;
    work.clear();
    bool highlight = false;
    if (rowShown) {
        work = (graphic ? QString() : QStringLiteral(" ")) +
               rt::Space(std::max<int>(l.CurrentTableColumn - int(label.size()), 0)) + t.TableBoldOn + label +
               t.TableBoldOff + t.LineTail + t.TableBoldOff;
        QString cell;
        if (performanceTable() && sh.CompactTable) {
            for (int k = t.FirstClass; k <= t.ColumnCount; ++k)
                AppendTextCell(compactText(k), int16_t(k), cell);
            // Compact rows are always highlighted, whereas the others need at least one class with
            // a count.
            highlight = true;
        } else {
            if (!performanceTable()) work += separator();
            for (int k = t.FirstClass; k <= t.ColumnCount; ++k) {
                const int32_t count = classCount(k);
                AppendCountCell(count, int16_t(k), cell);
                if (count != 0) highlight = true;
            }
        }
        if (performanceTable())
            work += rt::Format(d.TicketLotteryNumber, QStringLiteral("###.00000")).rightJustified(9) +
                    (graphic ? QString() : QString(QChar(kV)));
        if (l.TicketTableMode && !core::state().TipCheckMode) {
            const auto& week = generation::serviceState().CurrentTicketWeek;
            if (c.ExtraLottery1Played)
                AppendCountCell(d.Spiel77WinClass, extraCellMode(c.PlayExtraLottery1, week.Factor1, isTotals),
                                cell);
            if (c.ExtraLottery2Played && !c.Lotto45Country)
                AppendCountCell(d.Super6WinClass, extraCellMode(c.PlayExtraLottery2, week.Factor2, isTotals),
                                cell);
            if (!graphic && !printTableLine(t.RowRule)) return finish();
        }
    }
    if (plainRow) highlight = false;
    const int32_t colour = core::state().TipCheckMode ? c.FocusBackColor : c.HighlightColor;
    // The screen and colour printers show a winning row in colour; a printer without colour gets
    // it in bold instead.
    const bool coloured = highlight && (!sh.PrinterOutput || sh.ColorPrinter);
    if (highlight && !coloured) work = t.TableBoldOn + work + t.TableBoldOff;
    if (coloured) shell::SetOutputForeColor(colour);
    // The result is examined only after the text colour has been put back, so a stopped listing
    // does not leave the highlight colour set.
    const bool ok = printTableLine(l.TableIndent + t.LineTail + work);
    if (coloured)
        shell::SetOutputForeColor(core::state().TipCheckMode ? c.InputTextColor : c.SurfaceForeColor);
    if (!ok) return finish();
    // Only a totals row closes the table on a character printer; the result is not needed, as
    // nothing more is printed.
    if (!graphic && (isTotals || closingRule)) printTableLine(t.RowRule);
    finish();
}

}  // namespace numaris::printing
