/*
 * Lists the drawn numbers or the payouts of a game week by week, on the screen or a printer.
 * SetupHistoryList picks the source and its week range, BeginHistoryListPass prepares a screen
 * pass, and HistoryListWeekStep then handles one week per call: it reads the week into
 * CurrentDrawWeek, writes the headline and then the number or payout lines. HistoryListState
 * carries the column widths, the second draw and the current headline from one step to the next,
 * so widths must be set before a payout line is written. A ContinueFlag other than -1 stops the
 * output, and so it is tested after calls that write.
 */
#include "draws/history_lists.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/calendar.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/draw_comparison.h"
#include "draws/evaluation_listings.h"
#include "draws/game_lists.h"
#include "draws/history_files.h"
#include "draws/lottery_draw.h"
#include "draws/lottery_payouts.h"
#include "draws/output_paging.h"
#include "draws/payout_entry.h"
#include "draws/state.h"
#include "draws/week_records.h"
#include "generation/blank_slips.h"
#include "generation/progress_box.h"
#include "generation/state.h"
#include "printing/state.h"
#include "printing/tip_formats.h"
#include "runtime/code_page.h"
#include "runtime/currency.h"
#include "runtime/format.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/headline.h"
#include "shell/output_device.h"
#include "shell/output_levels.h"
#include "shell/paging.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "statistics/class_tables.h"
#include "tickets/state.h"

namespace numaris::draws {

namespace {

// Holds line numbers and coordinates at the int16_t limits, where a plain cast would wrap: 40000
// becomes 32767, not a negative position.
int16_t clamp16(int64_t v) {
    return static_cast<int16_t>(std::clamp<int64_t>(v, -32768, 32767));
}

int32_t clamp32(double v) {
    return static_cast<int32_t>(std::clamp(std::lround(v), -2147483647L, 2147483647L));
}

// The screen and printers driven through Windows draw colours; a port printer gets codes only.
bool graphicDevice() {
    const shell::State& sh = shell::state();
    return !sh.PrinterOutput || sh.GraphicPrinter;
}

// Differs from !graphicDevice() in wording only: both mean a printer that is not driven through
// Windows, where bold has to be sent as codes within the text.
bool rawPrinter() {
    const shell::State& sh = shell::state();
    return sh.PrinterOutput && !sh.GraphicPrinter;
}

constexpr char kPortRule = char(0xB3);  // the CP437 vertical line

// A line for the port printer, to be sent unconverted: converted as the port converts text, each
// "|" the line character.
QString portRuleText(const QString& text) {
    QByteArray bytes = rt::charToOem(text);
    bytes.replace('|', kPortRule);
    return rt::fromCp1252(bytes);
}

// "|" marks a cell's rule. On the screen and on a Windows printer the mark prints as a blank and the
// rule is drawn as a line down the written line; a port printer gets the box character.
void writeLine(const QString& text) {
    shell::State& sh = shell::state();
    if (!text.contains(u'|')) {
        shell::PrintLine(sh.OutputLine, 0, text);
        return;
    }
    // portRuleText has already converted the text to the port's character set, so conversion is
    // switched off for this one line; a second conversion would spoil umlauts and the rule
    // character. The former setting is put back, since other output shares the flag.
    if (!core::state().GraphicOutput) {
        const bool saved = sh.NoOemConversion;
        sh.NoOemConversion = true;
        shell::PrintLine(sh.OutputLine, 0, portRuleText(text));
        sh.NoOemConversion = saved;
        return;
    }
    // The bold codes of a Windows printer take no room on the line.
    QString on, off, visible = text, shown = text;
    shell::GetInlineBoldCodes(on, off);
    if (!on.isEmpty()) visible.remove(on);
    if (!off.isEmpty()) visible.remove(off);
    // The columns are measured on the text with its "|" marks still in place, while the printed
    // copy has blanks there. Both have the same length, so the rules drawn afterwards fall on
    // those blanks.
    statistics::MeasureTableColumns(visible, 0);
    shown.replace(u'|', u' ');
    platform::Surface* d = sh.OutputDevice;
    const double top = d ? d->currentY() : 0;
    shell::PrintLine(sh.OutputLine, 0, shown);
    // Rules are drawn only if the line went to the same device and the run goes on; otherwise the
    // measured position would belong to another surface or to an output that has ended.
    if (!d || d != sh.OutputDevice || core::state().ContinueFlag != -1) return;
    // A printer page begun by this line starts the line at the page's top.
    const double bottom = d->currentY();
    // The row's top is the Y position before printing. If Y is smaller afterwards, the line opened
    // a new page and the top is taken as one line height above the new position: from 2900 to 120
    // with a line height of 60 gives 60.
    statistics::classTableState().ClassTableTopY = clamp32(bottom >= top ? top : bottom - sh.LineHeight);
    statistics::DrawTableColumnRules(QString());
}

// A lottery number of `digits` digits as text, or the word for none.
QString losNumberText(double value, int digits, const QString& none) {
    // With 7 digits the accepted range is 1 to 9999999, and 12345 is shown as 0012345. Zero,
    // negative, too large and non-finite values all give the word in none.
    digits = std::clamp(digits, 1, 9);
    const double highest = std::pow(10.0, digits) - 1;
    if (!std::isfinite(value) || value < 1 || value > highest) return none;
    return core::ZeroPad(QString::number(static_cast<int64_t>(value)), digits);
}

bool widerScreen() {
    const shell::State& sh = shell::state();
    return !sh.PrinterOutput && core::state().OutputFormWidth > 9600;
}

// Widths are counted from 1, and entry 0 is not used. A column outside the table takes the nearest
// valid entry instead of reading past the end.
int16_t columnWidth(int column) {
    const auto& w = historyListState().ColumnWidths;
    return w[size_t(std::clamp(column, 1, int(w.size()) - 1))];
}

}  // namespace

// One instance serves the whole list. resetHistoryListState assigns into it, so references
// obtained earlier still point to the live object after a reset.
HistoryListState& historyListState() {
    static HistoryListState s;
    return s;
}

void resetHistoryListState() {
    historyListState() = {};
}

// In a double draw game before the new rules era, draws A and B have payouts of their own, and
// each week gets one row for either. The row prefix then grows by the 4 characters of "(A) ",
// which PadPayoutColumns allows for.
bool twoPayoutRows() {
    return core::state().DoubleDrawGame && !core::state().NewRulesEra;
}

// Makes room for a block of linesNeeded lines, then writes its heading. Kind 1 is a week's
// headline and is also entered in the screen's heading tables, kind 2 closes a page at the end of
// the run, and kind 3 is a subheading within a week. The caller must check ContinueFlag and
// SkipNextEvent afterwards, because the page change can end the run or drop the week.
void PrintReportHeadline(int16_t linesNeeded, const QString& text, int16_t kind, int16_t headLineCount) {
    shell::State& sh = shell::state();
    core::State& c = core::state();
    HistoryListState& h = historyListState();
    if (sh.FirstPagePending || core::state().PageLastLine < int32_t(sh.CurrentLine) + linesNeeded) {
        // The screen, or a first page still to come, gets the line just past the page; a running
        // printer gets the line really needed. With PageLastLine 60, CurrentLine 59 and 4 lines
        // needed, the screen asks for 61 and the printer for 63.
        int16_t target = (!sh.PrinterOutput || sh.FirstPagePending)
                             ? clamp16(int32_t(core::state().PageLastLine) + 1)
                             : clamp16(int32_t(sh.CurrentLine) + linesNeeded);
        int16_t heads = headLineCount, withHeads = -1;
        shell::CheckNewPage(target, core::state().HeadLines, heads, withHeads);
        if (c.ContinueFlag != -1 || (core::state().DrawListMode && sh.ListLineChosen)) return;
    }
    shell::ResetOutputList();
    // Kind 2 is wanted for its page check alone, so without a new page there is nothing left to
    // write.
    if (c.SkipNextEvent || (kind == 2 && !sh.NewPageStarted)) return;
    if (kind == 1 && !sh.PrinterOutput) {
        // The screen tables are filled from entry 1 and grow as needed. They link each headline's
        // output line and text with its LoopIndex, so a place on the screen can be traced back to
        // its week. The counters stop at 32767, after which the last entry is overwritten.
        if (sh.PageStartCount < 32767) ++sh.PageStartCount;
        if (sh.PageStartCount == 1) {
            h.ListFirstWeekNumber = c.CurrentWeekNumber;
            h.ListFirstWeekYear = c.CurrentWeekYear;
        }
        if (sh.HeadingCount < 32767) ++sh.HeadingCount;
        const auto at = size_t(sh.PageStartCount), hi = size_t(sh.HeadingCount);
        if (sh.PageStartTable.size() <= at) sh.PageStartTable.resize(at + 1);
        if (sh.HeadingLines.size() <= hi) sh.HeadingLines.resize(hi + 1);
        if (sh.HeadingTexts.size() <= hi) sh.HeadingTexts.resize(hi + 1);
        sh.HeadingLines[hi] = sh.OutputLine;
        sh.HeadingTexts[hi] = text;
        sh.PageStartTable[at] = sh.LoopIndex;
    }
    QString first = text, second;
    bool twoLines = false;
    if (kind == 3) {
        // A subheading that falls on a new page would stand there without its week. The week's
        // headline is therefore repeated with "(Fortsetzung)", and the subheading moves to a
        // second line.
        if (sh.NewPageStarted) {
            first = QStringLiteral(" ") + h.WeekHeadline + QStringLiteral(" (Fortsetzung)");
            second = text;
            twoLines = true;
        }
        first = rt::Space(6) + first;
    }
    if (!c.OwnSystemMode) {
        QString on, off;
        shell::GetInlineBoldCodes(on, off);
        if (graphicDevice()) shell::SetOutputForeColor(kind == 3 ? c.TipNumberColor : c.HighlightColor);
        if (sh.PrinterOutput) first = on + first + off;
        writeLine(first);
        if (twoLines && c.ContinueFlag == -1) {
            shell::SetOutputForeColor(c.SurfaceForeColor);
            // Empty cells are added behind the subheading so that the column rules run through
            // this line as well. Four or five columns match the number of cells PrintPayoutLine
            // puts on a normal line in the respective era.
            PadPayoutColumns(1, core::state().NewRulesEra ? 4 : 5, second);
            writeLine(second);
        }
        shell::SetOutputForeColor(c.SurfaceForeColor);
    }
    sh.NewPageStarted = false;
}

// Appends to text, which callers have already begun with an indent. For the Glücksspirale the
// numbers come from CurrentDrawWeek and the span is ignored; otherwise the span is read from entry
// 1 up to NumbersPerGame or its end.
void FormatDrawNumbers(std::span<const int16_t> numbers, QString& text, int16_t shortFlag) {
    const core::State& c = core::state();
    if (c.GluecksspiraleGame) {
        const DrawWeekRecord& w = serviceState().CurrentDrawWeek;
        for (int i = 1; i <= 9; ++i) {
            if (i == 8) {
                const QString word =
                    QString::fromUtf8("Prämien") + QStringLiteral("-") + QStringLiteral("Zahlen");
                // Any shortFlag other than 0 cuts the label to "Präm.", but only -1 also drops the
                // blank before each number.
                text += QStringLiteral(" / ") + (shortFlag != 0 ? word.left(4) + QStringLiteral(".") : word) +
                        QStringLiteral(":");
            } else if (i > 1) {
                text += QStringLiteral(",");
            }
            if (shortFlag != -1) text += QStringLiteral(" ");
            // The first seven numbers have as many digits as their place, and the eighth and ninth
            // have seven: a 5 in third place becomes 005. Without the padding the leading zeros,
            // which belong to the number, would be lost.
            text += core::ZeroPad(QString::number(w.SpiralNumbers[i - 1]), std::min(i, 7));
        }
        return;
    }
    const int last = std::min<int>(c.NumbersPerGame, int(numbers.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        if (i > 1) text += QStringLiteral(",");
        text += rt::Format(double(numbers[size_t(i)]), QStringLiteral("#0")).rightJustified(2);
    }
}

// Replaces text, unlike FormatDrawNumbers. A digit outside 0 to 9, such as the -1 for unknown, is
// left blank, while the comma between two draws stays: "Superzahlen: 4,".
void GetSuperzahlText(QString& text) {
    const core::State& c = core::state();
    const auto& sz = serviceState().DrawnSuperzahl;
    auto digit = [&](int draw) {
        const int16_t v = sz[size_t(draw)];
        return v >= 0 && v <= 9 ? QString::number(v) : QString();
    };
    const QString word = c.GluecksspiraleGame ? QStringLiteral("Jokerzahl")
                         : c.DoubleDrawGame   ? QStringLiteral("Superzahlen")
                                              : QStringLiteral("Superzahl");
    text = word + QStringLiteral(": ") + digit(1);
    if (c.DoubleDrawGame) text += QStringLiteral(",") + digit(2);
}

// The sign and size of draw carry two things: 1 or 2 selects the label A or B, and a positive
// value allows the extra lottery numbers. These appear with draw 1 only, as they belong to the
// week and not to the second draw; HistoryListWeekStep passes -2 for that one.
void PrintDrawLine(std::span<const int16_t> numbers, double spiel77Number, double super6Number,
                   int16_t draw) {
    shell::State& sh = shell::state();
    core::State& c = core::state();
    const bool withExtra = draw > 0;
    const int d = std::abs(int(draw));
    const bool gl = c.GluecksspiraleGame;
    const bool glWide = gl && (!sh.PrinterOutput || core::state().WideLayout);
    QString text = (!c.PlayExtraLottery2 || glWide) ? rt::Space(7) : QString();
    if (c.DoubleDrawGame)
        text += QStringLiteral(" (") + QChar(d == 2 ? u'B' : u'A') + QStringLiteral("): ");
    else if (gl)
        text += sh.PrinterOutput ? QString() : QStringLiteral(" ");
    else
        text += rt::Space(5);
    FormatDrawNumbers(numbers, text, 0);
    QString separator, on, off;
    bool coloured = false;
    if (!gl) {
        if (!c.PolandActive) {
            const int z = c.NumbersPerGame + 1;
            // The Zusatzzahl stands right behind the game's numbers, in entry 7 when there are
            // six. If there is none, 10 blanks replace "  Zus.: 12", which is also 10 characters,
            // so what follows stays in its column.
            const int16_t extra = z >= 1 && z < int(numbers.size()) ? numbers[size_t(z)] : int16_t(0);
            if (extra != 0 && !c.SwissNewRulesEra)
                text += QStringLiteral("  ") + QStringLiteral("Zus.") + QStringLiteral(":") +
                        QStringLiteral(" ") +
                        rt::Format(double(extra), QStringLiteral("#0")).rightJustified(2);
            else
                text += rt::Space(10);
        }
        separator = QStringLiteral("  ---  ");
    } else if (c.ExtraLotteryPlayed) {
        // The nine Glücksspirale numbers fill a line, so the extra lottery numbers go onto a
        // second one. That line has its own colour on a graphic device, and bold names on a port
        // printer.
        writeLine(text);
        if (c.ContinueFlag != -1) return;
        text = rt::Space(6);
        if (graphicDevice()) {
            shell::SetOutputForeColor(c.TipNumberColor);
            coloured = true;
        }
        if (rawPrinter()) shell::GetInlineBoldCodes(on, off);
    }
    if (withExtra && d == 1 && c.ExtraLotteryPlayed) {
        if (c.PlayExtraLottery1) {
            const bool noneWord = c.CountryNumber == 17 || c.CountryNumber == 19;
            text += separator + on + c.ExtraLottery1Name + off + QStringLiteral(": ") +
                    losNumberText(spiel77Number, c.Spiel77DigitCount,
                                  noneWord ? QStringLiteral("Keiner") : QStringLiteral("Keines "));
        }
        if (c.DrawWeekFrom1985 && c.PlayExtraLottery2)
            text += QStringLiteral(" / ") + on + c.ExtraLottery2Name + off + QStringLiteral(": ") +
                    losNumberText(super6Number, c.Super6DigitCount, QStringLiteral("Keines "));
    }
    writeLine(text);
    if (coloured) shell::SetOutputForeColor(c.SurfaceForeColor);
}

// Sets the number of payout classes and the width of each column. It has to run before
// PrintPayoutLine and PadPayoutColumns, which both read ColumnWidths. A nonzero main means the
// game itself, 0 the extra lottery, whose classes follow from its digit count.
void SetPayoutColumns(int16_t& count, int16_t main) {
    const core::State& c = core::state();
    auto& w = historyListState().ColumnWidths;
    const int n = c.NumbersPerGame;
    if (main != 0) {
        // With six numbers per game this gives 4 classes for Poland, Euro or the newer Swiss
        // rules, 7 under the new rules (6 for the Auswahlwette) and 5 otherwise. The clamp below
        // keeps the count within the seven widths.
        if (c.PolandOrEuroActive || c.SwissNewRulesEra)
            count = int16_t(n - 2);
        else if (core::state().NewRulesEra)
            count = int16_t(c.AuswahlwetteGame ? n : n + 1);
        else
            count = int16_t(n - 1);
    } else {
        count = int16_t(c.Spiel77DigitCount - (c.Lotto45Country ? 1 : 0));
    }
    count = std::clamp<int16_t>(count, 0, 7);
    const bool newer = core::state().NewRulesEra && !c.SwissNewRulesEra;
    w[1] = newer ? 12 : 13;
    w[2] = 11;
    w[3] = 9;
    w[4] = 8;
    w[5] = 7;
    w[6] = w[1];
    // The new rules turn the base widths 12, 11, 9 and 8 into 14, 13, 11 and 10. Austria without
    // the wide layout gets 14, 13 and 10 from 13, 11 and 9. The branches exclude each other, so a
    // column is not widened for two reasons.
    if (newer || c.AustriaActive || c.PolandOrEuroActive || (core::state().WideLayout && c.SingleDrawGame)) {
        if (newer || core::state().WideLayout) {
            for (int i = 1; i <= 4; ++i) w[size_t(i)] = int16_t(w[size_t(i)] + 2);
        } else if (c.AustriaActive) {
            w[2] = int16_t(w[2] + 1);
            for (int i = 1; i <= 3; ++i) w[size_t(i)] = int16_t(w[size_t(i)] + 1);
        } else if (c.PolandOrEuroActive) {
            for (int i = 1; i <= count; ++i) w[size_t(i)] = int16_t(w[size_t(i)] + 3);
        }
        if (!newer && !(count > 5 && core::state().WideLayout)) return;
        if (core::state().WideLayout || widerScreen()) {
            w[6] = 6;
            w[7] = 5;
        } else {
            // With four cells to a line, classes 5 to 7 stand under columns 1 to 3 and take their
            // widths, here 14, 13 and 11. If all seven fit on one line, the small amounts at the
            // end get narrow columns instead.
            w[5] = w[1];
            w[6] = w[2];
            w[7] = w[3];
        }
    } else if (core::state().WideLayout) {
        w[6] = 6;
        w[7] = 5;
    } else {
        // With five cells to a line, class 7 falls under column 2, just as class 6 has taken the
        // width of column 1 above.
        w[7] = w[2];
    }
}

// Appends empty cells first to last, each as wide as a cell from PrintPayoutLine: 2 characters for
// "1=", the column width, and in columns 1 and 2 one more for the mark's place. Both methods must
// change together, or the rules of filled and empty cells no longer meet.
void PadPayoutColumns(int16_t first, int16_t last, QString& text) {
    const int from = std::max<int>(first, 1), to = std::min<int>(last, 7);
    for (int i = from; i <= to; ++i) {
        int blanks = columnWidth(i) + (i <= 2 ? 3 : 2);
        // Column 1 also makes up for the prefix " Klasse: ", which has 9 characters, or 13 with
        // "(A) ". Text already on the line counts towards it: behind a name of 8 characters 1
        // blank is added, or 5 with two rows.
        if (i == 1) blanks += std::max<int>(0, 9 - int(text.size()) + (twoPayoutRows() ? 4 : 0));
        text += rt::Space(blanks) + QStringLiteral("|");
    }
}

// Writes the classes 1 to count as cells, breaking into further lines when one is full. Rows 1 and
// 2 are draws A and B, row 3 the extra lottery; row 2 leaves out the word "Klasse" and keeps its
// room blank. A count of 0 still writes a line with the prefix alone.
void PrintPayoutLine(std::span<const rt::Currency> payouts, int16_t count, int16_t row) {
    shell::State& sh = shell::state();
    core::State& c = core::state();
    HistoryListState& h = historyListState();
    const bool two = twoPayoutRows();
    QString prefix = two ? (row == 1   ? QStringLiteral("(A) ")
                            : row == 2 ? QStringLiteral("(B) ")
                                       : rt::Space(4))
                         : QString();
    prefix += row == 2 ? rt::Space(9) : QStringLiteral(" ") + QStringLiteral("Klasse") + QStringLiteral(": ");
    const QString continuation = rt::Space(int(prefix.size()));
    int perLine = core::state().WideLayout ? 7 : (!core::state().NewRulesEra || widerScreen()) ? 5 : 4;
    const QString pattern = QStringLiteral("###,###,###,###,###,##0.00");
    QString on, off;
    if (sh.PrinterOutput) shell::GetInlineBoldCodes(on, off);
    const bool screen = !sh.PrinterOutput;

    struct Mark {
        QString before, text;  // the line up to the amount, the amount and its mark
    };
    // Jackpot amounts on the screen are collected with the text before them, because their
    // position is known only once the line is put together.
    std::vector<Mark> marks;
    QString line = prefix;
    int visible = int(prefix.size()), cells = 0;
    bool severalLines = false;

    // Writes the collected line and returns false when the run is to stop. Its jackpots are
    // registered before writing, while NextScreenLineY still refers to this line, and drawn after
    // it, since the line would otherwise cover them.
    auto flush = [&]() -> bool {
        std::vector<int16_t> records;
        platform::Surface* dev = sh.OutputDevice;
        if (screen && dev && !marks.empty()) {
            const int16_t y = NextScreenLineY();
            for (const Mark& m : marks) {
                QString before = m.before;
                // The marks are measured with blanks for "|", as writeLine prints them; in a
                // proportional font the two can differ in width, which would shift the coloured
                // amount against the one beneath.
                before.replace(u'|', u' ');
                shell::AddOutputLine(m.text, clamp16(std::llround(dev->textWidth(before))), y, false,
                                     c.DrawNumberColor);
                records.push_back(core::state().OutputLineCount);
            }
        }
        writeLine(line);
        if (!records.empty()) {
            core::state().BlinkPhase = true;
            for (int16_t r : records) shell::DrawOutputLine(r, true, false);
            h.BlinkFirstLine = clamp16(int32_t(core::state().OutputLineCount) + 1);
        }
        marks.clear();
        return c.ContinueFlag == -1;
    };

    const int last = std::min<int>({count, int(payouts.size()) - 1, 7});
    for (int i = 1; i <= last; ++i) {
        rt::Currency amount = payouts[size_t(i)];
        // A stored -1 is shown as zero. Any other negative amount is a jackpot, displayed as a
        // positive amount with "*": -5000 becomes 5,000.00*.
        if (amount == rt::Currency::fromInt(-1)) amount = rt::Currency{};
        const bool jackpot = amount < rt::Currency{};
        // The smallest 64-bit value has no positive counterpart, so it is replaced by the largest
        // one instead of being negated, which would overflow.
        if (jackpot) amount = amount.raw == INT64_MIN ? rt::Currency::fromRaw(INT64_MAX) : -amount;
        // Builds a cell for a position on the line, which may differ from the class number i: with
        // four cells to a line, class 5 stands at position 1 and takes that width. The returned
        // length includes the "|" but no bold codes.
        auto cellAt = [&](int position, QString& before, QString& shown) {
            const int m = perLine > 0 ? i % perLine : 0;
            const QString mark = jackpot              ? QStringLiteral("*")
                                 : (m == 1 || m == 2) ? QStringLiteral(" ")
                                                      : QString();
            const int width = columnWidth(position);
            // The pattern is cut to the column width from the right, so a width of 11 leaves
            // ",###,##0.00" with a comma in front. The two replacements turn separators without a
            // digit before them into blanks and keep the length.
            QString value = rt::Format(amount, rt::Right(pattern, width)).rightJustified(width);
            value.replace(QStringLiteral(" ,"), QStringLiteral("  "));
            if (value.startsWith(u',')) value[0] = u' ';
            before = QString::number(i) + QStringLiteral("=");
            shown = value + mark;
            return int(before.size() + shown.size() + 1);
        };
        QString before, shown;
        int length = cellAt(cells + 1, before, shown);
        // Without jackpots, five cells of widths 13, 11, 9, 8 and 7 take 17, 15, 12, 11 and 10
        // characters, 74 with the prefix. At 70 characters per line class 5 moves down. A
        // CharsPerLine of 0 or less sets no limit, and the first cell of a line is written even if
        // it is too long.
        const bool fits = cells < perLine && (sh.CharsPerLine <= 0 || visible + length <= sh.CharsPerLine);
        if (!fits && cells > 0) {
            if (!flush()) return;
            // The number of cells that fitted becomes the rule for the following lines, so that
            // their columns stand under those of the first. The pending cell is built again
            // because its position and the place of its mark have changed.
            perLine = cells;
            severalLines = true;
            line = continuation;
            visible = int(continuation.size());
            cells = 0;
            length = cellAt(1, before, shown);
        }
        if (jackpot && screen) marks.push_back({line + before, shown});
        const bool bold = jackpot && sh.PrinterOutput;
        // Bold codes go into the line but not into visible, for they take no room; counting them
        // would break the line too early.
        line += before + (bold ? on + shown + off : shown) + QStringLiteral("|");
        visible += length;
        ++cells;
    }
    // A shorter last line is filled up with empty cells so that its rules reach as far as those
    // above: seven classes at four per line leave one empty cell.
    if (severalLines && cells < perLine) PadPayoutColumns(int16_t(cells + 1), int16_t(perLine), line);
    flush();
}

void CopyPayoutAmounts(std::span<const int32_t> source, std::span<rt::Currency> destination, int16_t count) {
    CopyPayoutsFromTenths(source, destination, count);
}

// Shifts from a source counted from 0 to a destination counted from 1, so source entry 0 lands in
// destination entry 1. Places without a source become 0 and don't keep a number from the week
// before; destination entry 0 is untouched.
void CopyDrawNumbers(std::span<const int16_t> source, std::span<int16_t> destination, int16_t count) {
    for (int i = 1; i <= count && size_t(i) < destination.size(); ++i)
        destination[size_t(i)] = size_t(i - 1) < source.size() ? source[size_t(i - 1)] : int16_t(0);
}

// Looks for a port name that stands for a file in the printer's port text, ignoring case. If one
// is found, the user is told, and unless the run ends with the message, output goes to the screen
// and the printer request is withdrawn.
void CheckOutputPort() {
    core::State& c = core::state();
    const QString portText = printing::state().ListPrinterPortText.toUpper();
    QString found;
    for (const QString& port : {QStringLiteral("FILE:"), QStringLiteral("OUTPUT.PRN")})
        if (portText.contains(port)) {
            found = port;
            break;
        }
    if (found.isEmpty()) return;
    c.MessageLines[1] = QString::fromUtf8("Auf den Anschluß '") + found + QStringLiteral("'") +
                        QString::fromUtf8(" können die Daten nicht ausgegeben werden!");
    int16_t count = 1;
    // The sentence about redirection is left out when the output goes to the screen anyway.
    if (!core::state().ScreenOutput) {
        c.MessageLines[2] =
            QStringLiteral("Die ") + QStringLiteral("Ausgabe wird auf Bildschirm umgeleitet.");
        count = 2;
    }
    core::ShowMessage(-1, count, QStringLiteral("HINWEIS"), -1, 2, -1);
    if (c.ContinueFlag != -1) return;
    core::state().ScreenOutput = true;
    core::state().PrinterRequested = false;
}

namespace {

rt::RecordFile* weekFileRecords() {
    return rt::FileTable::instance().file(tickets::kParFileNo);
}

// The week-file record of LoopIndex in the period's base into CurrentDrawWeek.
void readWeekFileRecord() {
    DrawWeekRecord& w = serviceState().CurrentDrawWeek;
    // Cleared first, so that a week without a readable record shows up empty and not with the data
    // of the week read before.
    w = DrawWeekRecord{};
    // The base week lies in record 3, and smaller record numbers hold no week: LoopIndex 12 with
    // base week 10 reads record 5.
    const int64_t record = int64_t(shell::state().LoopIndex) + 3 - core::state().IndexBaseWeek;
    if (rt::RecordFile* f = weekFileRecords(); f && record >= 3) rt::GetRecord(*f, record, w);
}

// The word "Jackpot" of head line 2 drawn over in the focus colour.
void placeJackpotMark() {
    shell::State& sh = shell::state();
    const core::State& c = core::state();
    if (sh.PrinterOutput || !core::state().QuotaListMode || c.LineCount < 2) return;
    shell::FormControls* f = core::state().OutputForm.get();
    if (!f || sh.ScreenLineBuffer.empty()) return;
    // The head line is centred in its bar: the word lies behind the line's start.
    QString line = core::state().HeadLines.at(2);
    int16_t start = 0;
    // Called here for the start position it returns in start, which the X position below builds
    // on.
    shell::DrawHeadLine(0, line, f, f->HeadLine.surface.get(), 0, start);
    const qsizetype at = line.indexOf(QStringLiteral("Jackpot"));
    if (at < 0) return;
    shell::ScreenLineRecord& r = sh.ScreenLineBuffer[0];
    r.Text = QStringLiteral("Jackpot");
    // The word's place in the line is multiplied by one character width, which relies on a
    // fixed-pitch font in the bar. In the line built by SetupHistoryList with a two-letter
    // currency name, "Jackpot" begins at character 25, so X is start plus 25 widths.
    r.X = clamp16(int64_t(start) + int64_t(at) * sh.HeadLineCharWidth);
    // In the bar's own coordinates, as PrintHeadLines draws line 2.
    r.Y = clamp16(int64_t(sh.HeadLineHeight) - f->HeadLine.top + int64_t(sh.HeadLineCharHeight));
    r.Box = 0;
    r.ForeColor = c.FocusForeColor;
    r.FontSize = 0;  // the bar's own font
    shell::DrawOutputLine(0, true, false);
}

bool germanState() {
    return core::state().GermanStateActive;
}

// Superzahl digit of a record field: 0..9, else -1.
int16_t superzahlDigit(float value) {
    return std::isfinite(value) && value >= 0 && value <= 9 ? int16_t(std::lround(value)) : int16_t(-1);
}

// The headline of the week LoopIndex (the current week).
QString weekHeadline() {
    // DrawnSuperzahl, DrawKnown and the current week must be set before the call. Converting the
    // date goes through the shared WorkText and overwrites what was there.
    core::State& c = core::state();
    const shell::State& sh = shell::state();
    const bool gl = c.GluecksspiraleGame;
    QString text = (gl && sh.PrinterOutput && !core::state().WideLayout) ? QString() : rt::Space(3);
    text += core::GetDrawWord() + QStringLiteral(" ") + c.CurrentWeekDigits + QStringLiteral("/") +
            core::shownYearText(c.CurrentYearDigits) + QStringLiteral(" vom ");
    c.DrawDateWithLabel = false;
    core::ConvertDrawDate(0);
    text += c.WorkText + QStringLiteral(" ");
    // Kept at this point, with week and date only, for the "(Fortsetzung)" line; the Superzahl and
    // win expectation added below are not repeated there.
    historyListState().WeekHeadline = text.trimmed();
    const auto& sz = serviceState().DrawnSuperzahl;
    if (core::state().DrawListMode && core::state().SuperzahlActive && sz[1] >= 0) {
        const bool superzahlPart = !gl || c.DrawWeekFrom1985;
        if (superzahlPart) {
            if (germanState()) {
                const int blanks = gl ? ((!sh.PrinterOutput || core::state().WideLayout) ? 11 : 6)
                                      : (c.PreferredOrderValid ? 1 : 18);
                text += rt::Space(blanks) + QStringLiteral("/ ");
            } else {
                text += QStringLiteral("  ---  ");
            }
            QString superzahl;
            GetSuperzahlText(superzahl);
            text += superzahl;
        }
    }
    if (!gl && c.PreferredOrderValid && historyListState().DrawKnown) {
        QString expectation;
        printing::FormatWinExpectation(expectation, 0);
        text += expectation;
    }
    return text;
}

// Spiel 77 and SUPER 6 numbers missing in the draw history are taken from the week file's record of
// the week, when that record holds this week's draw, and written into the history.
void completeLotteryNumbers(double& spiel77, double& super6) {
    ServiceState& d = serviceState();
    const core::State& c = core::state();
    // Nothing is done when the numbers are complete. SUPER 6 counts as missing only where it is
    // played, so its absence elsewhere doesn't cause a read for every week.
    if (!d.HisFileOpen || !(spiel77 < 1 || (super6 < 1 && c.PlayExtraLottery2))) return;
    const auto& t = tickets::state();
    const int32_t index = core::GetAbsWeek(c.CurrentWeekYear, t.WeekFileBaseYear, c.CurrentWeekNumber);
    rt::RecordFile* f = weekFileRecords();
    if (!f || index < t.WeekFileBaseWeek) return;
    DrawWeekRecord r{};
    if (!f->get(int64_t(index) + t.File1Offset, r) || r.DrawMarker != kDrawMarker) return;
    // A record stamped with another week holds another week's numbers.
    if (QString::fromLatin1(r.WeekText, 2) != core::weekFieldText(c.CurrentWeekNumber) ||
        QString::fromLatin1(r.YearText, 2) != core::recordYearText(c.CurrentWeekYear))
        return;
    CheckLosNumber(r.Spiel77Number, c.Spiel77DigitCount);
    CheckLosNumber(r.Super6Number, c.Super6DigitCount);
    DrawWeekRecord& w = d.CurrentDrawWeek;
    // The numbers go into CurrentDrawWeek first, then through PutHisLotteryNumbers into the
    // history record that is written below. spiel77 and super6 are references, so the caller
    // prints the completed values in the same step.
    w.Spiel77Number = r.Spiel77Number;
    w.Super6Number = r.Super6Number;
    spiel77 = w.Spiel77Number;
    super6 = w.Super6Number;
    PutHisLotteryNumbers();
    if (rt::RecordFile* h = rt::FileTable::instance().file(d.HisFileNumber))
        rt::PutRecord(*h, int64_t(d.HisReadIndex) + d.HisRecordOffset, d.CurrentHisRecord,
                      QStringLiteral("Ziehungshistorie"));
}

}  // namespace

// Chooses week range, base week and titles for the list. The draw or payout history is used if it
// is open, else the week file with its own bounds.
void SetupHistoryList() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    const ServiceState& d = serviceState();
    const auto& t = tickets::state();
    auto& g = generation::serviceState();
    int32_t first = t.Fbeg1, last = t.Fend1;
    int16_t baseYear = t.WeekFileBaseYear, baseWeek = t.WeekFileBaseWeek;
    if (core::state().DrawListMode && d.HisFileOpen) {
        first = d.HisFirstIndex;
        last = d.HisLastIndex;
        baseYear = d.HisFirstYear;
        baseWeek = d.HisFirstWeek;
    } else if (core::state().QuotaListMode && d.QuoFileOpen) {
        first = d.QuoFirstIndex;
        last = d.QuoLastIndex;
        baseYear = d.QuoFirstYear;
        baseWeek = d.QuoFirstWeek;
    }
    // Base and bounds have to come from the same file: readWeekFileRecord subtracts IndexBaseWeek
    // from LoopIndex, and a foreign base would lead to another week's record.
    c.IndexBaseYear = baseYear;
    c.IndexBaseWeek = baseWeek;
    g.WeekLowerBound = first;
    g.WeekUpperBound = last;
    sh.RunFirstIndex = first;
    sh.RunLastIndex = last;
    c.PeriodFromText = PeriodWeekText(first);
    c.PeriodToText = PeriodWeekText(last);
    serviceState().Analysis.ListTitle =
        core::state().QuotaListMode ? QStringLiteral("Gewinnquoten") : QStringLiteral("Ziehungszahlen");
    if (core::state().QuotaListMode) {
        core::state().HeadLines[1] = QStringLiteral("Gewinnquoten");
        // placeJackpotMark searches this line for "Jackpot" and relies on LineCount being 2; a
        // change of the wording here has to be carried over there.
        core::state().HeadLines[2] = QStringLiteral("(Alle Angaben in ") + c.CurrencyName +
                                     QStringLiteral(", * = ") + QStringLiteral("Jackpot") +
                                     QStringLiteral(")");
        c.LineCount = 2;
    } else {
        core::state().HeadLines[1] = QStringLiteral("Ziehungszahlen");
        c.LineCount = 1;
    }
    // The port check follows the dialogs (the run's dialog step 5), when printing is asked for.
    historyListState().BlinkFirstLine = 1;
}

void BeginHistoryListPasses() {
    core::state().TicketHeadVisible = false;
    shell::ShowOutputTitle(0, core::state().GameFormName);
}

// Prepares a pass on the screen; printers need none of it. The coloured "Jackpot" comes after the
// head lines, because it is drawn over them.
void BeginHistoryListPass() {
    shell::State& sh = shell::state();
    core::State& c = core::state();
    if (sh.PrinterOutput) return;
    if (core::state().QuotaListMode && core::state().WideScreen) {
        sh.CurrentLine = core::state().PageLastLine;
        shell::PrintHeadLines(1, c.LineCount);
    }
    placeJackpotMark();
    int16_t week = 0, year = 0;
    // The last week of the period becomes the current one before the paging is worked out, so the
    // page layout follows the rules of that week. If the text holds no week, the current week
    // stays as it is.
    if (core::parseTypedWeek(c.PeriodToText, week, year)) {
        c.CurrentWeekNumber = week;
        c.CurrentWeekYear = year;
        c.CurrentWeekDigits = core::weekFieldText(week);
        c.CurrentYearDigits = core::weekFieldText(year);
    }
    int16_t extra = core::CheckExtraGamesWeek(tickets::state().ExtraLotteryStartYear,
                                              tickets::state().ExtraLotteryStartWeek);
    SetOutputPaging(extra);
}

// Handles the week LoopIndex. EndRun ends the list; NextWeek lets the loop go on, also for a week
// that had no data or was skipped.
StepEnd HistoryListWeekStep() {
    shell::State& sh = shell::state();
    core::State& c = core::state();
    ServiceState& d = serviceState();
    HistoryListState& h = historyListState();
    auto& run = d.Analysis;
    DrawWeekRecord& w = d.CurrentDrawWeek;
    const bool drawList = core::state().DrawListMode;
    bool data = false;
    // A week's payouts without its draw have no win expectation to show.
    h.DrawKnown = drawList;
    if (drawList) {
        if (d.HisFileOpen) {
            int16_t complete = 0;
            ReadWeekDraw(complete);
        } else {
            readWeekFileRecord();
            SyncWeekDraw();
        }
        if (core::state().SuperzahlActive) {
            // Values outside 0 to 9 are set to -1 in the record itself, so later users of
            // CurrentDrawWeek also see them as unknown.
            if (superzahlDigit(w.SuperzahlA) < 0) w.SuperzahlA = -1;
            if (c.DoubleDrawGame && superzahlDigit(w.SuperzahlB) < 0) w.SuperzahlB = -1;
        }
        data = core::state().DrawPresent;
    } else {
        if (d.QuoFileOpen) {
            int16_t valid = 0;
            ReadWeekQuota(valid);
            if (c.PreferredOrderValid) {
                int16_t complete = 0;
                // The draw is read here just for the win expectation. PayoutsPresent is saved
                // around the read because it decides below whether the week is listed at all.
                const bool payouts = core::state().PayoutsPresent;
                ReadWeekDraw(complete);
                h.DrawKnown = core::state().DrawPresent;
                core::state().PayoutsPresent = payouts;
            }
        } else {
            readWeekFileRecord();
            h.DrawKnown = w.DrawMarker == kDrawMarker;
            PrepareWeekPayouts();
        }
        data = core::state().PayoutsPresent;
    }
    if (!data) {
        // Paging back jumps over empty weeks: the loop goes on one week earlier.
        if (run.BackwardNavigation && sh.LoopIndex >= sh.RunFirstIndex + 2) sh.LoopIndex -= 2;
        return StepEnd::NextWeek;
    }
    run.BackwardNavigation = false;
    auto& sz = d.DrawnSuperzahl;
    if (drawList) {
        // Both digits are reset first, so that a single draw or a game without Superzahl does not
        // show digits of an earlier week. This has to happen before weekHeadline, which prints
        // them.
        sz[1] = sz[2] = -1;
        if (core::state().SuperzahlActive || c.GluecksspiraleGame) {
            sz[1] = superzahlDigit(w.SuperzahlA);
            if (c.DoubleDrawGame) sz[2] = superzahlDigit(w.SuperzahlB);
        }
    }
    // Drawing a page again goes through the same weeks once more, and they must not be counted
    // twice.
    if (!c.RedrawMode) ++d.AnalysedCount;
    int16_t extra = core::CheckExtraGamesWeek(tickets::state().ExtraLotteryStartYear,
                                              tickets::state().ExtraLotteryStartWeek);
    SetLinesPerTicket(extra);
    int16_t count = 0;
    if (!drawList) {
        SetPayoutColumns(count, -1);
        CopyPayoutAmounts(w.PayoutsA, d.ClassPayouts, count);
        if (twoPayoutRows()) CopyPayoutAmounts(w.PayoutsB, h.PayoutsBAmounts, count);
    }
    // Payout lists need the drawn numbers too when a win expectation can be added to the headline;
    // the Glücksspirale reads its numbers straight from the record.
    if ((drawList || c.PreferredOrderValid) && !c.GluecksspiraleGame) {
        CopyDrawNumbers(w.DrawA, c.CurrentRow, 7);
        if (c.DoubleDrawGame) CopyDrawNumbers(w.DrawB, h.SecondRow, 7);
    }
    const QString headline = weekHeadline();
    PrintReportHeadline(sh.TicketBlockLines, headline, 1, c.LineCount);
    // A chosen line or an ended output leaves the run before anything of this week is written
    // below its headline.
    if (c.ContinueFlag != -1 || (drawList && sh.ListLineChosen)) return StepEnd::EndRun;
    if (c.SkipNextEvent) return StepEnd::NextWeek;
    if (drawList) {
        double spiel77 = 0, super6 = 0;
        if (extra != 0) {
            spiel77 = w.Spiel77Number;
            super6 = w.Super6Number;
            completeLotteryNumbers(spiel77, super6);
        }
        // The sign tells PrintDrawLine whether the week had extra games; with -1 the numbers of
        // the draw appear without them.
        PrintDrawLine(c.CurrentRow, spiel77, super6, extra != 0 ? 1 : -1);
        if (c.DoubleDrawGame && c.ContinueFlag == -1 && !c.SkipNextEvent)
            PrintDrawLine(h.SecondRow, 0, 0, -2);
    } else {
        PrintPayoutLine(d.ClassPayouts, count, 1);
        if (twoPayoutRows() && c.ContinueFlag == -1) PrintPayoutLine(h.PayoutsBAmounts, count, 2);
        if (c.ContinueFlag == -1 && extra != 0 && c.HasZusatzzahl) {
            const int16_t lines = (core::state().NewRulesEra && sh.NarrowLayout) ? 3 : 2;
            // The extra lottery has its own number of classes and therefore new widths. With the
            // Superzahl active, count and widths of the main game are kept. Main rows must be
            // finished by now, as the widths are shared.
            if (!core::state().SuperzahlActive) SetPayoutColumns(count, 0);
            // count is handed to SetExtraQuotas, so the value that matches the widths is kept
            // aside and put back before the line is printed.
            const int16_t held = count;
            bool valid = false;
            int16_t digits = count;
            SetExtraQuotas(digits, valid, count);
            c.CurrentDrawNo = 3;
            PrintReportHeadline(lines, c.ExtraLottery1Name, 3, c.LineCount);
            count = held;
            if (c.ContinueFlag == -1 && !c.SkipNextEvent) {
                // With the new rules switched off, PrintPayoutLine puts five cells on a normal
                // line instead of four.
                if (c.SwitzerlandActive && c.AuswahlwetteGame && core::state().NewRulesEra)
                    core::state().NewRulesEra = false;
                PrintPayoutLine(d.LotteryPayouts, count, 3);
            }
        }
    }
    if (c.ContinueFlag != -1) return StepEnd::EndRun;
    // After the last week on the screen the page is closed by asking for a whole page of lines,
    // which no longer fits once CurrentLine is above 0. This is left out when a new page has just
    // been started and the counts of page starts and page lines agree.
    if (sh.LoopIndex >= sh.RunLastIndex && !sh.PrinterOutput &&
        !(sh.PageStartCount == sh.PageLineCount && sh.NewPageStarted)) {
        PrintReportHeadline(core::state().PageLastLine, QString(), 2, c.LineCount);
        if (c.ContinueFlag != -1) return StepEnd::EndRun;
    }
    return StepEnd::NextWeek;
}

}  // namespace numaris::draws
