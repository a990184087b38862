/*
 * Prints the win expectation analysis as one listing: the tie table, the group grids, the numbers
 * in preferred order, and the class, percentage and share tables. The numbers come from
 * analysisState(), which must be filled before the call. tieTableLines builds the tie table as
 * plain text, and printTieTable centres it, pages it and, on graphic devices, draws the column
 * rules over it. ShowWinExpectationAnalysis runs the sections in order, borrows the shared ticket
 * and layout settings for its grids, and puts the saved ones back at the end, also after an abort.
 */
#include "statistics/win_expectation_display.h"

#include <QColor>
#include <QStringList>
#include <algorithm>

#include "core/listing_titles.h"
#include "core/name_tables.h"
#include "core/output_form.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/ticket_block.h"
#include "platform/surface.h"
#include "printing/state.h"
#include "printing/tip_grids.h"
#include "runtime/vb.h"
#include "shell/output_levels.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "statistics/analysis_lines.h"
#include "statistics/class_tables.h"
#include "statistics/number_analysis.h"
#include "statistics/preferred_numbers.h"
#include "statistics/store.h"
#include "statistics/win_expectation.h"
#include "systems/state.h"

namespace numaris::statistics {

namespace {

namespace L = lines;

// Eight characters of label and one blank stand before the first "|", which is therefore character
// 10 of a line.
constexpr int kLabelWidth = 9;

struct TieColumns {
    int16_t first, second;  // the character of the "|" after column 1 and after column 2
};

// Positions count from 1. The narrow table is 78 characters wide, so it fits a line of 80; the
// wide one needs 93.
TieColumns columnsOf(bool wide) {
    return wide ? TieColumns{43, 93} : TieColumns{33, 78};
}

// Padding to one character less than the column and then adding the bar puts it exactly on that
// column. In the narrow layout the bars are at characters 10, 33 and 78, that is at string indexes
// 9, 32 and 77.
QString separatorLine(const TieColumns& cols) {
    QString line = rt::Space(kLabelWidth) + u'|';
    line = line.leftJustified(cols.first - 1, u' ') + u'|';
    return line.leftJustified(cols.second - 1, u' ') + u'|';
}

bool hasTie(const Table<int16_t, kMaxNumber + 1, 4>& ties, int m, int group) {
    return ties[static_cast<size_t>(m)][static_cast<size_t>(group)] != 0;
}

// Fills one column up to columnEnd and closes it with "|". next is the cursor between lines: it
// returns the first number that did not fit, or last + 1 when the list is finished, so a later
// call then writes an empty column.
template <class Has>
void appendNumbers(QString& text, int16_t columnEnd, int16_t last, int16_t& next, Has has) {
    bool written = false;
    int m = std::max<int>(1, next);
    for (; m <= last; ++m) {
        if (!has(m)) continue;
        // Each number takes 3 characters plus 1 for a comma, and the first number reserves that
        // place too. With the text at 11 characters and columnEnd 32, five numbers fit and end at
        // character 30; a sixth would need 34.
        if (text.size() + 3 + 1 > columnEnd) break;
        if (written) text += u',';
        text += QString::number(m).rightJustified(3);
        written = true;
    }
    next = static_cast<int16_t>(m);
    text = text.leftJustified(columnEnd, u' ');
    text += u'|';
}

// The lowest byte is red and the third byte blue, the reverse of the usual RGB order: 0x0000FF
// gives red, 0xFF0000 gives blue.
QColor fromBgr(int32_t bgr) {
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

// Prints one table line after the indent; the label bold on a printer, "|" blank on graphic devices.
void printTieLine(const QString& indent, QString line) {
    // The cut comes one character before the bar, so the blank in front of it belongs to the rest
    // and the label stays free of "|". Blanking the bars instead of removing them keeps the
    // numbers in their columns.
    QString label = line.left(kLabelWidth - 1);
    QString rest = line.mid(kLabelWidth - 1);
    if (L::graphic()) rest.replace(u'|', u' ');
    if (!label.trimmed().isEmpty()) label = L::bold(label);
    L::writeLine(indent + label + rest);
}

// Returns false when paging fails or the analysis is to stop; the caller then leaves the listing.
bool printTieTable() {
    auto& sh = shell::state();
    auto& c = core::state();
    const TieColumns cols = columnsOf(core::state().WideLayout);
    const QString sep = separatorLine(cols);
    const int16_t chars = sh.CharsPerLine > 0 ? sh.CharsPerLine : int16_t(80);
    // An 80 character line and the 78 character table give an indent of 1. A table wider than the
    // line starts at the left edge instead of getting a negative indent.
    const QString indent = rt::Space(std::max<int>(0, (chars - static_cast<int>(sep.size())) / 2));
    // The x places of the three rules.
    std::array<double, 3> ruleX{};
    double top = 0;
    platform::Surface* device = sh.OutputDevice;
    if (L::graphic()) {
        int found = 0;
        const int margin = L::onPrinter() ? c.ListLeftMargin : 0;
        // The separator line supplies the bar positions, so the drawn rules follow the text
        // layout. Each rule stands a third of a character left of its bar's cell: index 9 with
        // indent 1, no margin and a character width of 9 gives x = 87.
        for (qsizetype at = sep.indexOf(u'|'); at >= 0 && found < 3; at = sep.indexOf(u'|', at + 1))
            ruleX[static_cast<size_t>(found++)] =
                (static_cast<double>(at) + indent.size() - 1.0 / 3.0 + margin) *
                std::max<int>(1, sh.CharWidth);
        top = device ? device->currentY() : 0;
    }
    const QStringList table = tieTableLines(core::state().WideLayout);
    const int lastGroupLine = static_cast<int>(table.size());
    for (int i = 0; i < lastGroupLine; ++i) {
        // The last line of a group asks for two free lines, so that its separator is not parted
        // from it by a page change. This works by comparing with sep, so tieTableLines must use
        // the same separator text.
        const bool groupEnd = i + 1 < lastGroupLine && table.at(i + 1) == sep;
        if (!L::pageCheck(groupEnd ? 2 : 1)) return false;
        // The box has been cleared, so the rules must start at the new text position and not where
        // the table began on the page before.
        if (sh.NewPageStarted && c.ScreenDeviceActive) {
            shell::ClearOutputBox();
            top = device ? device->currentY() : 0;
        }
        printTieLine(indent, table.at(i));
    }
    if (L::graphic() && device) {
        const double bottom = device->currentY();
        const double lineHeight = device->textHeight();
        device->setDrawWidth(sh.ThickLineWidth);
        const QColor ink = fromBgr(c.HighlightColor);
        // The middle rule ends two text lines higher, because the neutral numbers at the foot run
        // across both columns.
        for (int r = 0; r < 3; ++r)
            device->line(ruleX[static_cast<size_t>(r)], top, ruleX[static_cast<size_t>(r)],
                         r == 1 ? bottom - 2 * lineHeight : bottom, ink);
        // The line width and the text position are shared by later output; both are set again so
        // that the next text continues below the table.
        device->setDrawWidth(sh.ThinLineWidth);
        device->setCurrentY(bottom);
    }
    return analysisGoesOn();
}

// Head line 4 = title on a new page; on the screen the page before is shown with its own head.
bool pageWithHead(const QString& title) {
    const auto& c = core::state();
    if (!c.ScreenDeviceActive) {
        core::state().HeadLines[4] = title;
        return L::newPage();
    }
    if (!L::newPage()) return false;
    shell::ClearOutputBox();
    core::state().HeadLines[4] = title;
    shell::PrintHeadLines(1, c.LineCount);
    return true;
}

// Head line 4 printed as a centred title: a new page on the screen, room for a block on a printer.
bool centredTitle(const QString& title) {
    const auto& c = core::state();
    const auto& p = printing::state();
    if (c.ScreenDeviceActive) {
        if (!pageWithHead(title)) return false;
    } else {
        core::state().HeadLines[4] = title;
    }
    // The screen has just started a new page and needs only the title line. A printer must have
    // room for the block after the title as well, 10 lines through Windows and 20 otherwise.
    const int16_t needed = c.ScreenDeviceActive ? 1 : p.ListPrinterViaWindows ? 10 : 20;
    PrintCentredTitle(needed, c.LineCount, 1, 4);
    return analysisGoesOn();
}

}  // namespace

// The second index of ties is the group, 1 to 3, and a nonzero entry means that the number is tied
// to it. Start with next = 1 and pass the same variable again for each continuation line.
void AppendTiedNumbers(const Table<int16_t, kMaxNumber + 1, 4>& ties, QString& text, int16_t columnEnd,
                       int16_t group, int16_t last, int16_t& next) {
    appendNumbers(text, columnEnd, last, next, [&](int m) { return hasTie(ties, m, group); });
}

void AppendNeutralNumbers(QString& text, int16_t columnEnd, int16_t last, int16_t& next) {
    const auto& a = analysisState();
    appendNumbers(text, columnEnd, last, next,
                  [&](int m) { return a.NeutralNumber[static_cast<size_t>(m)] != 0; });
}

// Strong ties stand in the first column and weak ties in the second, with a separator after each
// group. The neutral numbers close the table without one.
QStringList tieTableLines(bool wide) {
    const auto& a = analysisState();
    const TieColumns cols = columnsOf(wide);
    const auto last = static_cast<int16_t>(analysedHighest());
    const QString sep = separatorLine(cols);
    QStringList out;
    const auto& names = core::state().RatingNames;
    for (int g = 1; g <= 3; ++g) {
        // Both columns have their own cursor and move on independently. With 7 strong and 3 weak
        // numbers in the narrow layout, the first line shows 5 and 3, the second 2 and an empty
        // weak column.
        int16_t strong = 1, weak = 1;
        const auto more = [&](const Table<int16_t, kMaxNumber + 1, 4>& ties, int16_t from) {
            for (int m = std::max<int>(1, from); m <= last; ++m)
                if (hasTie(ties, m, g)) return true;
            return false;
        };
        bool firstLine = true;
        // firstLine forces one line for a group without numbers, so its label still appears.
        while (firstLine || more(a.StrongTie, strong) || more(a.WeakTie, weak)) {
            // "Niedrig", "Mittel " or "Hoch   " and a blank, continuation lines 8 blanks; then " |".
            const QString name = names[static_cast<size_t>(4 - g)];
            // The layout counts on names of 7 characters: 7 + 1 + 2 puts the bar on character 10.
            // Another length shifts this bar, while the later ones are padded back to their
            // columns.
            QString text = firstLine ? (name.isEmpty() ? rt::Space(7) : name) + u' ' : rt::Space(8);
            text += QStringLiteral(" |");
            text += u' ';
            AppendTiedNumbers(a.StrongTie, text, static_cast<int16_t>(cols.first - 1),
                              static_cast<int16_t>(g), last, strong);
            text += u' ';
            AppendTiedNumbers(a.WeakTie, text, static_cast<int16_t>(cols.second - 1), static_cast<int16_t>(g),
                              last, weak);
            out << text;
            firstLine = false;
        }
        out << sep;
    }
    // The neutral numbers across both columns.
    int16_t next = 1;
    bool firstLine = true;
    const auto moreNeutral = [&](int16_t from) {
        for (int m = std::max<int>(1, from); m <= last; ++m)
            if (a.NeutralNumber[static_cast<size_t>(m)] != 0) return true;
        return false;
    };
    while (firstLine || moreNeutral(next)) {
        QString text = firstLine ? QStringLiteral(" Neutral |") : rt::Space(kLabelWidth) + u'|';
        text += u' ';
        // Using the end of the second column leaves no bar between the two, so up to 16 numbers
        // fit on a narrow line.
        AppendNeutralNumbers(text, static_cast<int16_t>(cols.second - 1), last, next);
        out << text;
        firstLine = false;
    }
    return out;
}

void ShowWinExpectationAnalysis(const QString& word) {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& s = serviceState();
    auto& a = analysisState();
    auto& sys = systems::state();
    const int n = analysedHighest();
    const bool normal = sys.NormalPlayFlag, system = sys.SystemPlayFlag;
    const QString typeCode = c.GameTypeCode;
    // These settings are overwritten for the grids below and restored behind the loop.
    const int16_t perBlock = core::state().GamesPerBlock, numbers = c.NumbersPerTip, games = c.GamesPerTicket;
    const int16_t rowWidth = c.RowWidth;
    bool stored = false;
    int16_t pass = 0, reset = -1;
    // pass is handed to BeginListOutput and FinishListOutput and is not advanced here. Each break
    // goes straight to the restoring lines and skips FinishListOutput.
    while (pass < 2 && analysisGoesOn()) {
        shell::BeginListOutput(pass, reset);
        if (!analysisGoesOn()) break;
        // 1.
        core::SetRatingNames();
        core::GetStatisticsBaseText(s.AnalysisDrawCount, c.PeriodFromText, c.PeriodToText, word);
        core::GetWinExpectHeader();
        if (c.ScreenDeviceActive) shell::PrintHeadLines(1, c.LineCount);
        shell::SetWideOutput(1);
        if (!L::newPage()) break;
        // 2.
        if (!printTieTable()) break;
        // Without payouts nothing can be rated: say why every number is neutral.
        if (a.DrawsWithPayouts == 0) {
            if (!L::pageCheck(2)) break;
            L::writeEmpty();
            L::writeLine(L::centred(QString::fromUtf8(
                "Im gewählten Zeitraum sind keine Gewinnquoten gespeichert: alle Zahlen sind neutral.")));
        }
        // 3. The group grids.
        if (!centredTitle(core::state().HeadLines.at(4))) break;
        for (auto& row : c.TicketRows) row.fill(0);
        // Rows are used from 1, and a single group may hold every number, so kMaxNumber + 1 rows
        // are needed.
        if (c.TicketRows.size() < static_cast<size_t>(kMaxNumber + 1)) c.TicketRows.resize(kMaxNumber + 1);
        int16_t count = 0;
        ListTiedNumbers(count, 1);
        int16_t neutral = 0;
        // ListTiedNumbers fills columns 1 to 3; the neutral numbers become column 4, ascending
        // from row 1.
        for (int m = 1; m <= n; ++m)
            if (a.NeutralNumber[static_cast<size_t>(m)] != 0)
                c.TicketRows[static_cast<size_t>(++neutral)][4] = static_cast<int16_t>(m);
        // Four columns are shown as four games, each with room for all n numbers.
        c.GamesPerTicket = 4;
        core::state().GamesPerBlock = 1;
        c.NumbersPerTip = static_cast<int16_t>(n);
        c.RowWidth = static_cast<int16_t>(n);
        sys.NormalPlayFlag = false;
        sys.SystemPlayFlag = true;
        int16_t heads = c.LineCount;
        // The groups are rows of numbers labelled by their rating, not the hit categories and class
        // counts of a statistics table.
        // They go into the listing's tip panel; the pages after them are written in the box before.
        const bool statistics = core::state().StatisticsCommand;
        const int16_t box = core::state().OutputBoxIndex;
        core::state().StatisticsCommand = false;
        generation::OutputTicketBlock(heads);
        core::state().StatisticsCommand = statistics;
        if (!sh.PrinterOutput && core::state().OutputBoxIndex != box) shell::SelectScreenOutput(box);
        if (!analysisGoesOn()) break;
        // 4. The preferred order, computed and stored once.
        if (!centredTitle(QString::fromUtf8("Zahlen sortiert nach Höhe des Gewinnerwartungswertes"))) break;
        // The groups' panel belongs to the page before.
        if (!sh.PrinterOutput && core::state().OutputForm)
            if (shell::PictureBox* panel = core::state().OutputForm->boxAt(13)) {
                panel->visible = false;
                if (panel->surface) panel->surface->cls();
            }
        if (!stored) {
            CalcPreferredNumbers();
            stored = true;
        }
        // Only column 1 is overwritten; columns 2 to 4 still hold the groups, which is why
        // GamesPerTicket must be 1 before the grid is drawn.
        for (int m = 1; m <= n && static_cast<size_t>(m) < a.PreferredOrder.size(); ++m) {
            c.CurrentRow[static_cast<size_t>(m)] = a.PreferredOrder[static_cast<size_t>(m)];
            c.TicketRows[static_cast<size_t>(m)][1] = a.PreferredOrder[static_cast<size_t>(m)];
        }
        {
            // These four flags are put back right after the drawing and before the next stop
            // check, so an abort cannot leave them changed.
            const bool savedPreferred = core::state().PreferredNumbersMode, savedGraphic = c.GraphicViewFlag;
            const bool savedLinear = c.LinearGridLayout;
            auto& d = draws::serviceState().Comparison;
            const bool savedNormalGames = d.OutputNormalGames;
            core::state().PreferredNumbersMode = true;
            c.GraphicViewFlag = true;
            d.OutputNormalGames = true;
            c.LinearGridLayout = false;
            c.GamesPerTicket = 1;
            printing::ShowTipsGraphic(0);
            core::state().PreferredNumbersMode = savedPreferred;
            c.GraphicViewFlag = savedGraphic;
            d.OutputNormalGames = savedNormalGames;
            c.LinearGridLayout = savedLinear;
        }
        if (!analysisGoesOn()) break;
        // 5. Class counts.
        if (!pageWithHead(QString::fromUtf8("Häufigkeit der Zahlen in den Gewinnerwartungsklassen"))) break;
        int32_t sum = 0;
        // Row n + 1 is the total row. Its class columns come from ExpectClassCount and not from
        // adding the rows above, while column 7 is the sum over the numbers: counts of 4, 5 and 6
        // give 15.
        for (int k = 1; k <= 6; ++k)
            a.NumberClassCount[static_cast<size_t>(n + 1)][static_cast<size_t>(k)] =
                a.ExpectClassCount[static_cast<size_t>(k)];
        for (int m = 1; m <= n; ++m) {
            a.NumberClassCount[static_cast<size_t>(m)][7] = a.NumberDrawCount[static_cast<size_t>(m)];
            sum += a.NumberDrawCount[static_cast<size_t>(m)];
        }
        a.NumberClassCount[static_cast<size_t>(n + 1)][7] = sum;
        // The cells are fetched through a function of number and class, so one routine prints
        // counts, percentages and group shares from different tables.
        PrintNumberClassTable(
            [&a](int m, int k) { return a.NumberClassCount[static_cast<size_t>(m)][static_cast<size_t>(k)]; },
            true, static_cast<int16_t>(n), 6, 1, true, 4);
        if (!analysisGoesOn()) break;
        // 6. Number classes.
        if (!L::pageCheck(12)) break;
        if (!centredTitle(QString::fromUtf8("Häufigkeit der Zahlen in den Zahlenklassen"))) break;
        PrintNumberClassTables(6, -1);
        if (!analysisGoesOn()) break;
        // 7. Percentages.
        if (!pageWithHead(QString::fromUtf8("Prozentuelle Häufigkeit der Zahlen in den Klassen"))) break;
        PrintNumberClassTable(
            [&a](int m, int k) {
                return static_cast<int32_t>(
                    a.NumberClassPercent[static_cast<size_t>(m)][static_cast<size_t>(k)]);
            },
            false, static_cast<int16_t>(n), 6, 1, false, 4);
        if (!analysisGoesOn()) break;
        if (c.ScreenDeviceActive) {
            if (!L::newPage()) break;
        } else {
            for (int i = 0; i < 3; ++i) L::writeEmpty();
        }
        // 8. Group shares.
        PrintNumberClassTable(
            [&a](int m, int k) {
                return static_cast<int32_t>(a.GroupShare[static_cast<size_t>(m)][static_cast<size_t>(k)]);
            },
            false, static_cast<int16_t>(n), 6, 2, false, 4);
        if (!analysisGoesOn()) break;
        // 9.
        shell::FinishListOutput(pass, -1);
    }
    // 10.
    sys.NormalPlayFlag = normal;
    sys.SystemPlayFlag = system;
    c.GameTypeCode = typeCode;
    core::state().GamesPerBlock = perBlock;
    c.NumbersPerTip = numbers;
    c.RowWidth = rowWidth;
    c.GamesPerTicket = games;
}

}  // namespace numaris::statistics
