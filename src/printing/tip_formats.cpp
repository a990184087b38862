/*
 * Turns tip and draw data from the shared state into captions, headers, row texts and labels, and
 * works out how many lines and columns a listing takes. CountTipOutputLines leads the sizing: a
 * graphic view goes through CalcGridRows, a numeric one through TipBlockLayout, which calls
 * SetTableModeFlags first because line and column widths depend on its flags. Results are often
 * left in shared fields such as TipHeaderText, TableStartColumn and KeepThirdDecimal, so the order
 * of calls matters.
 */
#include "printing/tip_formats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/calendar.h"
#include "core/game_menus.h"
#include "core/state.h"
#include "draws/history_lists.h"
#include "draws/state.h"
#include "generation/ticket_block.h"
#include "printing/state.h"
#include "runtime/currency.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/output_boxes.h"
#include "shell/paging.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "statistics/preferred_ranks.h"
#include "statistics/store.h"
#include "systems/state.h"
#include "tickets/ticket_limits.h"

namespace numaris::printing {

namespace {

// Pads to two places, so 7 becomes " 7" and lines up with 45; FormatTipRowText uses two blanks for
// an empty cell to match.
QString cell2(int v) {
    return rt::Format(double(v), QStringLiteral("#0")).rightJustified(2);
}

// Sums too large for int16_t stop at its limits instead of wrapping to a negative count.
int16_t clamp16(int v) {
    return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

}  // namespace

GridLayout& gridLayout() {
    static GridLayout g;
    return g;
}

void GetTipsPerLine(int16_t& count) {
    // The incoming count is overwritten. The result is 2 or 3, and 4 or 5 with GluecksspiraleGame.
    count = core::state().WideLayout ? 3 : 2;
    if (core::state().GluecksspiraleGame) count = static_cast<int16_t>(count + 2);
}

void SetGridColumns() {
    GridLayout& g = gridLayout();
    const core::State& c = core::state();
    g.GridColumns = c.Lotto45Country ? 6 : c.PolandActive ? 9 : 7;
    const int highest = std::max<int>(1, c.HighestNumber);
    // Rounds up: 45 numbers in 6 columns give (45 + 5) / 6 = 8 rows, 49 in 7 columns give 7. The
    // minimum of 1 for the highest number guarantees one row.
    g.GridRows = static_cast<int16_t>((highest + g.GridColumns - 1) / g.GridColumns);
}

void CalcGridRows(bool linear, int16_t count, int16_t& remainder, int16_t& gap) {
    GridLayout& g = gridLayout();
    const core::State& c = core::state();
    // In the linear form each game is one row with a column per number. It returns early, so
    // remainder and gap keep the caller's values.
    if (linear) {
        g.GridRows = count;
        g.GridColumns = std::max<int16_t>(c.HighestNumber, 1);
        return;
    }
    SetGridColumns();
    const int highest = std::max<int>(c.HighestNumber, 0);
    // With 45 numbers in 6 columns the remainder is 3, the gap 3 and the row count 7 + 1 = 8. When
    // the last row is full the remainder is 0 and the gap equals GridColumns, so test the
    // remainder to find a short row.
    remainder = static_cast<int16_t>(highest % g.GridColumns);
    gap = static_cast<int16_t>(g.GridColumns - remainder);
    g.GridRows = static_cast<int16_t>(highest / g.GridColumns + (remainder != 0 ? 1 : 0));
}

// Computes the block grid whatever the argument, and leaves remainder and gap in the listing
// state.
void CalcGridRows(int16_t /*flags*/) {
    ListingState& l = state().Listing;
    CalcGridRows(false, core::state().GamesPerTicket, l.GridRowRemainder, l.GridRowGap);
}

QString GameLetter(int16_t n, bool withWord) {
    // 1 becomes A and 26 becomes Z; numbers outside that range take the nearer end.
    const QString letter = QChar(char16_t(64 + std::clamp<int>(n, 1, 26)));
    return withWord ? core::GetDrawWord() + QLatin1Char(' ') + letter : letter;
}

void NextOutputBlock(int16_t lines, int16_t highlight) {
    shell::State& sh = shell::state();
    state().Listing.TipBlockOpened = true;
    int16_t left = 0, width = 0;
    // A highlighted block of several lines gets its own left edge and width; in the other cases
    // both are passed as 0.
    if (lines > 1 && highlight != 0) {
        left = int16_t(std::max(core::state().HeadLinePadLength - 1, 0));
        width = int16_t(sh.OverviewLineWidth + 2);
    }
    shell::OpenOutputPage(lines, highlight, left, width);
    // On a new page the second panel is hidden and no drawn grid counts as shown any longer.
    if (sh.NewPageStarted) {
        shell::ShowSecondPanel(false);
        state().GridOnScreen = false;
    }
}

void FormatQuota(rt::Currency amount, QString& text, QString& numberText, int32_t divisor, int16_t kind,
                 bool withFactor) {
    // A divisor of 0 or below counts as 1, so the division cannot fail. The sign of the amount is
    // dropped in the next step.
    const int32_t f = std::max<int32_t>(divisor, 1);
    rt::Currency value = amount.raw < 0 ? -amount : amount;
    if (f > 1) value = value / f;
    // Thousandths: the fourth decimal never shows.
    numberText = rt::Format(value, QStringLiteral("#,##0.000")).trimmed();
    // A nonzero third decimal turns KeepThirdDecimal on, and nothing here turns it off, so later
    // amounts keep three places as well. While it is off, 2.500 prints as 2.50; after 2.125 it
    // prints as 2.500. Kind 4 does not set the flag, and with the flag off its digit is cut, not
    // rounded: 2.125 gives 2.12.
    if (!numberText.endsWith(QLatin1Char('0')) && kind != 4) {
        core::state().KeepThirdDecimal = true;
    } else if (!core::state().KeepThirdDecimal) {
        numberText.chop(1);
    }
    text = numberText + QLatin1Char(' ') + core::state().CurrencyName;
    // The factor is shown but not applied to the amount: a StakeFactor of 3 appends " (x3)" to
    // text, while numberText stays a bare number.
    if (withFactor && core::state().StakeFactor > 1)
        text += QStringLiteral(" (") + QStringLiteral("x") + QString::number(core::state().StakeFactor) +
                QLatin1Char(')');
}

void SetOutputCaption(QString& caption, int16_t withOwnCaption) {
    core::State& c = core::state();
    QString head, tail, context;
    // The old caption is taken over here because the last line overwrites it. "Liste" with the
    // command title "Tipps" becomes "Liste (Tipps)", followed by the context.
    if (withOwnCaption != 0) {
        head = caption + QStringLiteral(" (");
        tail = QStringLiteral(")");
    }
    if (core::state().DrawEvaluationMode) {
        context = QStringLiteral(" (") + QStringLiteral("Woche ") + c.CurrentWeekText;
        if (core::state().TwoDrawEntry) {
            context += QStringLiteral(", ");
            // CurrentDrawNo counts from 0, while GameLetter and FormatTipHeader count from 1, so 0
            // becomes draw A.
            const int16_t next = static_cast<int16_t>(c.CurrentDrawNo + 1);
            if (core::state().CompareStandardGames || systems::state().TicketSystemMode) {
                context += GameLetter(next, true);
            } else {
                // FormatTipHeader is called for what it leaves in TipHeaderText, the header
                // without the draw's numbers; its full text is dropped. The call also changes
                // WorkText.
                QString ignored;
                FormatTipHeader(ignored, next);
                context += state().TipHeaderText;
            }
        }
        context += QStringLiteral(")");
    } else if (core::state().TipCheckMode || core::state().StandardGameMode ||
               core::state().PreferredNumbersMode) {
        if (core::state().TipCheckMode)
            context = QStringLiteral(" (") + c.PeriodFromText + QStringLiteral("-") + c.PeriodToText +
                      QStringLiteral(")");
        // The game title goes in front of a period already set, so both can stand side by side.
        if (c.GameSelected)
            context =
                QStringLiteral(" (") + core::gameMenus().GameSystemTitle + QStringLiteral(")") + context;
        // Shortens the system name: "Vollsystem" becomes "System".
        context.replace(QStringLiteral("Volls"), QStringLiteral("S"));
    } else if (c.OwnSystemMode) {
        // This changes the shared CommandTitle and not just the caption, so later readers of the
        // title get the head line too.
        core::state().CommandTitle = core::state().HeadLines[1];
    }
    caption = head + core::state().CommandTitle + tail + context;
}

double WinExpectationValue(const int16_t* row, int size) {
    const auto& c = core::state();
    const auto& a = statistics::analysisState();
    const std::span<const int16_t> r(row, size_t(std::max(size, 0)));
    // Entry DrawnNumberCount of a row is its Zusatzzahl. When it is present and nonzero, it joins
    // the sum and the limits with Zz apply; otherwise NumbersPerGame entries are rated. The size
    // test comes before the access, so a short row is not read past its end.
    const bool withZ =
        c.DrawnNumberCount >= 1 && c.DrawnNumberCount < size && r[size_t(c.DrawnNumberCount)] != 0;
    const int16_t count = withZ ? c.DrawnNumberCount : c.NumbersPerGame;
    const double least = withZ ? a.MinRankSumZz : a.MinRankSum;
    const double greatest = withZ ? a.MaxRankSumZz : a.MaxRankSum;
    int16_t sum = 0;
    // A low sum rates high. With limits of 21 and 279, a sum of 150 gives 1 - 129 / 258 = 0.5, and
    // a sum at the upper limit gives the floor of 0.01.
    statistics::SumPreferredRanks(r, sum, count);
    // Without a spread of sums (no order computed) there is nothing to rate.
    if (greatest <= least) return 0.01;
    // A number missing from the order adds -1 to the sum; the value still stays a share.
    return std::clamp(1.0 - (double(sum) - least) / (greatest - least), 0.01, 1.0);
}

void FormatWinExpectation(QString& text, int16_t shortFlag) {
    const auto& c = core::state();
    const shell::State& sh = shell::state();
    auto percent = [](double v) { return rt::Format(v * 100, QStringLiteral("##.0")) + QStringLiteral("%"); };
    QString aLabel, bPart;
    if (c.DoubleDrawGame && core::state().HistoryListMode) {
        const auto& w = draws::serviceState().CurrentDrawWeek;
        // The B draw starts at index 0 and a row at index 1, so each number moves up one slot and
        // slot 0 stays 0. Without the shift WinExpectationValue would look for the Zusatzzahl in
        // the wrong place.
        std::array<int16_t, 8> b{};
        for (int i = 1; i <= 7; ++i) b[size_t(i)] = w.DrawB[i - 1];
        bPart = QStringLiteral(", ") + QStringLiteral("B:") +
                percent(WinExpectationValue(b.data(), int(b.size())));
        aLabel = QStringLiteral("A:");
    }
    const double value = WinExpectationValue(c.CurrentRow.data(), int(c.CurrentRow.size()));
    QString label = QStringLiteral("Gewinnerwartung");
    // The HTML export keeps the full word. Elsewhere a wide layout takes "Erw.", and the listed
    // draw and evaluation cases take "Erw." for double draws or shortFlag and "Gewinnerw."
    // otherwise.
    if (!core::state().HtmlExportCommand) {
        if (core::state().WideLayout) {
            label = QStringLiteral("Erw.");
        } else if ((core::state().DrawListMode && core::state().NewRulesEra && c.GermanStateActive) ||
                   ((core::state().DrawEvaluationMode || sh.FilterTestMode) &&
                    (c.DoubleDrawGame || sh.PrinterOutput))) {
            label =
                c.DoubleDrawGame || shortFlag != 0 ? QStringLiteral("Erw.") : QStringLiteral("Gewinnerw.");
        }
    }
    // With both draws the result reads, for example, " (Erw.: A:50.0%, B:37.5%)"; with one draw
    // the letters are missing.
    text = QStringLiteral(" (") + label + QStringLiteral(": ") + aLabel + percent(value) + bPart +
           QStringLiteral(")");
}

void FormatTipHeader(QString& text, int16_t drawNo) {
    core::State& c = core::state();
    const shell::State& sh = shell::state();
    State& p = state();
    core::ConvertDrawDate(0);
    // The week stands in front in the comparisons too: their listings label the rows with it.
    QString prefix;
    bool shortForm = false;
    if (!core::state().QuotenEditCommand) {
        prefix = rt::Format(c.CurrentWeekDigits, QStringLiteral("@@")) + QStringLiteral("/") +
                 core::shownYearText(c.CurrentYearDigits) + QStringLiteral(": ");
        shortForm = sh.NarrowLayout && !core::state().DrawCompareMode;
    }
    text = prefix + c.WorkText;
    // A drawNo of 3 or more asks for the date part alone. This exit leaves WorkText untouched,
    // while the code below clears and reuses it.
    if (drawNo >= 3) {
        p.TipHeaderText = text;
        return;
    }
    QString separator, numbers, zusatz;
    // The draw's numbers stand in the head of the draw comparisons.
    const bool withNumbers = core::state().DrawCompareMode;
    if (withNumbers) {
        separator = QStringLiteral(": ");
        draws::FormatDrawNumbers(c.CurrentRow, numbers, shortForm ? -1 : 0);
        const bool notGl = !c.GluecksspiraleGame;
        if (!c.PolandActive && !c.SwissNewRulesEra && notGl &&
            (!core::state().StatisticsGroup || statistics::serviceState().WithZusatzzahl)) {
            // DrawnNumberCount doubles as the index of the Zusatzzahl, and an index outside the
            // row counts as a missing number. The ten blanks for a missing one are as wide as "
            // Zus.: 12", so whatever follows stays aligned.
            const int z = c.DrawnNumberCount;
            const int16_t extra =
                z >= 1 && z < int(c.CurrentRow.size()) ? c.CurrentRow[size_t(z)] : int16_t(0);
            // A Zusatzzahl stored as 0 is missing, not the number 0.
            zusatz = extra == 0 ? rt::Space(10)
                                : QStringLiteral("  ") + QStringLiteral("Zus.") + QStringLiteral(": ") +
                                      cell2(extra);
        }
        // An expectation needs a valid preferred order, since the value is a rank sum measured
        // against that order.
        if (notGl && c.PreferredOrderValid && !core::state().StatisticsGroup) {
            QString expectation;
            FormatWinExpectation(expectation, shortForm ? 1 : 0);
            zusatz += expectation;
        }
        if (notGl || core::state().WideLayout)
            numbers = QStringLiteral(" ") + QStringLiteral("Zahlen") + QStringLiteral(": ") + numbers;
    }
    // WorkText has already gone into text and now carries the draw letter, such as " (A)". It
    // stays empty for a single draw and keeps this content after the return.
    c.WorkText.clear();
    if (c.DoubleDrawGame && (drawNo == 1 || drawNo == 2)) {
        if (withNumbers) separator = QStringLiteral(":");
        c.WorkText =
            QStringLiteral(" (") + GameLetter(drawNo, core::state().WideLayout) + QStringLiteral(")");
    }
    // TipHeaderText gets the date and draw letter without numbers, the form SetOutputCaption puts
    // into its caption.
    p.TipHeaderText = text + c.WorkText;
    text = p.TipHeaderText + separator + numbers + zusatz;
}

void FormatTipRowText(QString& text, int16_t part, int16_t game, int16_t lastPos, int16_t perPart) {
    const core::State& c = core::state();
    const auto& d = draws::serviceState();
    const bool evaluating = core::state().DrawEvaluationMode;
    text.clear();
    const int g = std::clamp<int>(game, 0, draws::kMaxTicketRows);
    QString separator;
    // Positions count from 1: part 2 with 10 entries per part starts at (2 - 1) * 10 + 1 = 11 and
    // runs to lastPos.
    for (int i = (part - 1) * perPart + 1; i <= lastPos; ++i) {
        QString cell;
        if (evaluating) {
            int v = i >= 1 && i <= draws::kMaxRowHitEntries ? d.RowHitNumbers[size_t(i)][size_t(g)] : 0;
            // In pattern play the hit entries are positions within the ticket row, so the number
            // itself is looked up in TicketRows. A position outside the row gives 0, an empty
            // cell.
            if (systems::state().PatternPlayFlag && v != 0) {
                const int pos = std::abs(v);
                v = pos < int(c.TicketRows.size()) ? c.TicketRows[size_t(pos)][size_t(g)] : 0;
            }
            v = std::abs(v);
            // An entry must be nonzero and within the row's hit count to print. Other entries
            // print as blanks up to DrawnNumberCount and add nothing beyond it.
            if (v != 0 && i <= d.RowHitCount[size_t(g)]) {
                cell = cell2(v);
                // The Zusatzzahl column stands apart.
                if (i == c.DrawnNumberCount && !state().Listing.LinearGridActive)
                    cell.prepend(QLatin1Char(' '));
            } else if (i > c.DrawnNumberCount) {
                continue;
            } else {
                separator = QStringLiteral(" ");
                cell = QStringLiteral("  ");
            }
        } else {
            const int v = i >= 0 && i < int(c.TicketRows.size()) ? c.TicketRows[size_t(i)][size_t(g)] : 0;
            if (v != 0) {
                cell = cell2(v);
            } else {
                // A blank replaces the comma in front of an empty cell, so the numbers 3, 17 and 0
                // give " 3,17" followed by three blanks.
                separator = QStringLiteral(" ");
                cell = QStringLiteral("  ");
            }
        }
        text += separator + cell;
        separator = QStringLiteral(",");
    }
}

void FormatRowLabel(int16_t index, QString& text) {
    const core::State& c = core::state();
    if (core::state().PreferredNumbersMode) {
        text = core::state().WinExpectationMode && c.GamesPerTicket == 1 ? QString()
                                                                         : QStringLiteral("Vorzugszahlen");
    } else if (core::state().StatisticsCommand) {
        // Two indexes share one hit count, the odd one with "+Z". With six numbers and no
        // Superzahl, index 3 gives 1 + 1 = 2 and so "5+Z", index 4 gives "5". With SuperzahlActive
        // the first four rows all belong to six hits, index 2 being "6+S", and "5+Z" moves to
        // index 5.
        const int d = index % 2;
        int e = d + index / 2;
        QString suffix;
        const bool plain = c.PolandActive || c.SwissNewRulesEra;
        if (!plain) {
            if (core::state().SuperzahlActive) e = index > 4 ? e - 1 : 1;
            if (index % 2 == 1) suffix = QStringLiteral("+Z");
            if (core::state().SuperzahlActive && index <= 2) suffix += QStringLiteral("+S");
        }
        int hits = c.NumbersPerGame - e + 1;
        const int lowest = plain ? c.NumbersPerGame + 1 : core::state().NewRulesEra ? 3 : 5;
        // Below the lowest paired count the labels fall by one per row and lose their suffix. With
        // a limit of 5, no Superzahl and six numbers, index 5 gives 6 + 2 - 5 + 1 = 4 and index 6
        // gives 3. The plain games take this path from index 1 on.
        if (hits < lowest) {
            hits = c.NumbersPerGame + (plain ? 0 : 2) - index + 1;
            suffix.clear();
        }
        text = QString::number(hits) + suffix;
    } else if (core::state().TipCheckMode) {
        text = QStringLiteral("Tipp-Zahlen");
    } else if (core::state().WinExpectationMode) {
        // An index outside 1 to 4 has no rating name and gives an empty label.
        text = index >= 1 && index <= 4 ? c.RatingNames[size_t(index)] : QString();
    } else {
        text = QStringLiteral("Spiel") + QStringLiteral(" ") + QString::number(index).rightJustified(2);
    }
}

void SetTableModeFlags() {
    shell::State& sh = shell::state();
    ListingState& l = state().Listing;
    // The table modes need list output together with the printer or the statistics; TipCheckMode
    // turns TicketTableMode on without either.
    const bool t = core::state().ListOutputMode && (sh.PrinterOutput || core::state().StatisticsCommand);
    l.StandardGamesTable = t && core::state().CompareStandardGames;
    l.AnalysisTable = t && core::state().AnalysisMode;
    l.OwnOrAnalysisTable = t && (core::state().OwnSystemsOnly || core::state().AnalysisMode);
    l.TicketTableMode = (t && (core::state().CompareStandardGames || core::state().OwnSystemsOnly ||
                               core::state().AnalysisMode)) ||
                        core::state().TipCheckMode;
    sh.HitRowsShown = core::state().DrawEvaluationMode && core::state().TicketAboveThreshold;
    l.ShowRowHitCount = systems::state().NormalPlayFlag || !sh.HitRowsShown;
    // This branch leaves PerformanceTableLayout as it was, while the other two set it.
    if (l.TicketTableMode && !core::state().TipCheckMode) {
        sh.TableStartColumn = 41;
    } else if (core::state().StatisticsCommand || core::state().TipCheckMode) {
        sh.TableStartColumn = 17;  // "Anzahl Richtige: "
        sh.PerformanceTableLayout = core::state().StatisticsCommand && core::state().ListOutputMode;
    } else {
        sh.TableStartColumn = core::state().WideLayout ? 54 : 42;
        sh.PerformanceTableLayout = false;
    }
    l.CurrentTableColumn = sh.TableStartColumn;
}

void SplitNumbersIntoLines(int16_t& count, int16_t total, int16_t maxPerLine, int16_t& lines) {
    // When one line holds the whole tip, both count and lines keep the caller's values.
    if (maxPerLine >= core::state().NumbersPerTip || maxPerLine <= 0) return;
    // Spreads the numbers evenly instead of filling the first line. For a count and total of 17
    // and at most 10 per line, 2 lines get 8 + 1 = 9 places each; for 22 it takes 3 lines of 7 + 1
    // = 8.
    lines = 2 * maxPerLine < count ? 3 : 2;
    int n = count / lines + (total % lines != 0 ? 1 : 0);
    count = clamp16(std::min<int>(n, maxPerLine));
}

void CalcTipLabelWidth(int16_t arrowWidth, int16_t perLine) {
    const core::State& c = core::state();
    shell::State& sh = shell::state();
    const ListingState& l = state().Listing;
    const auto& e = draws::serviceState();
    // A number takes two digits and a comma, the last one no comma. An arrow width of 3, the label
    // "Spiel  1" with its colon and blank (10) and six numbers give 3 + 10 + 18 - 1 = 30.
    // RowLabelText must be set beforehand, since its length counts.
    const int w = arrowWidth + int((l.RowLabelText + QStringLiteral(": ")).size()) +
                  3 * std::min<int>(c.NumbersPerTip, perLine) - 1;
    if (l.TwoTipsPerLine) {
        sh.TipLabelWidth = 2 * w + 5;
    } else if (core::state().DrawEvaluationMode && l.ShowRowHitCount) {
        int width = w + 4;
        // A multi-ticket run takes the wider columns even when the current ticket has no such hit.
        // From a width of 30 this gives 36, and 38 with the Superzahl.
        if (e.ZusatzzahlFound || core::state().MultiTicketRun) width = w + 6;
        if (core::state().SuperzahlActive && (e.SuperzahlClassReached || core::state().MultiTicketRun))
            width += 2;
        sh.TipLabelWidth = width;
    } else {
        sh.TipLabelWidth = w;
    }
}

void TipBlockLayout(bool hitRows, int16_t& linesPerGame, int16_t& numbersPerLine, bool& twoPerLine) {
    const core::State& c = core::state();
    shell::State& sh = shell::state();
    State& p = state();
    ListingState& l = p.Listing;
    // For this game only TipOutputLines is set; the three reference results keep what the caller
    // passed in.
    if (c.GluecksspiraleGame) {
        sh.TipOutputLines = 1;
        return;
    }
    SetTableModeFlags();
    const bool charPrinter = sh.PrinterOutput && sh.TextDeviceOutput;
    int16_t maxPerLine = 10;
    if (core::state().WideLayout && l.ShowRowHitCount) {
        maxPerLine = 14;
        numbersPerLine = 14;
    } else {
        numbersPerLine = 10;
        maxPerLine = charPrinter && !core::state().WideLayout ? 9 : 10;
    }
    int16_t count = c.RowWidth;
    int extra = 0;
    int16_t lines = 0;
    if (core::state().StatisticsCommand) {
        sh.TipOutputLines = 14;
        l.CurrentTableColumn = sh.TableStartColumn;
    } else if (hitRows) {
        if (core::state().TipCheckMode) {
            sh.TableStartColumn = static_cast<int16_t>(sh.TableStartColumn + 2);
        } else {
            sh.TipOutputLines = charPrinter ? 5 : 3;
            // The order matters here: the split fixes the numbers per line, the label width is
            // computed from them, and the table starts one column after the label.
            numbersPerLine = c.NumbersPerTip;
            SplitNumbersIntoLines(numbersPerLine, c.NumbersPerTip, maxPerLine, lines);
            CalcTipLabelWidth(3, numbersPerLine);
            sh.TableStartColumn = clamp16(sh.TipLabelWidth + 1);
        }
        l.CurrentTableColumn = sh.TableStartColumn;
    } else {
        sh.TipOutputLines = 0;
        maxPerLine = 17;
        if (c.NumbersPerTip > 13) {
            if (core::state().PreferredNumbersMode || core::state().WinExpectationMode ||
                core::state().PreferredCalcMode) {
                // Finds the fullest of the first 14 games at most, counting nonzero entries, and
                // then allows at least 17 numbers per line.
                int most = 0;
                for (int g = 1; g <= std::min<int>(c.GamesPerTicket, 14); ++g) {
                    int n = 0;
                    for (size_t i = 1; i < c.TicketRows.size(); ++i) n += c.TicketRows[i][size_t(g)] != 0;
                    most = std::max(most, n);
                }
                numbersPerLine = clamp16(std::max(most, 17));
                count = numbersPerLine;
                extra = 1;
            } else {
                numbersPerLine = c.NumbersPerTip;
            }
            SplitNumbersIntoLines(numbersPerLine, count, 17, lines);
        } else {
            numbersPerLine = 13;
        }
    }
    if (core::state().StatisticsCommand) {
        linesPerGame = 1;
    } else {
        // Rounds up, so 17 numbers at 9 per line take (17 + 8) / 9 = 2 lines; the minimum of 1
        // prevents a division by zero. A system shown with hit rows gets one line more when its
        // numbers fit on a single line.
        const int per = std::max<int>(numbersPerLine, 1);
        int n = (count + per - 1) / per;
        if (numbersPerLine >= c.NumbersPerTip && hitRows && systems::state().SystemPlayFlag)
            n += 1;
        else
            n += extra;
        linesPerGame = clamp16(n);
    }
    // TipOutputLines holds the fixed lines of the block up to here; the lines of all games are
    // added to it.
    sh.TipOutputLines = clamp16(sh.TipOutputLines + linesPerGame * std::max<int>(c.GamesPerTicket, 0));
    const int games = c.GamesPerTicket;
    // Two tips share a line only on the screen, in forms up to 9600 wide, for normal play outside
    // a draw evaluation. More than 10 games qualify, while 9 or 10 do so just when generating or
    // listing games.
    twoPerLine = core::state().OutputFormWidth <= 9600 && sh.NextBoxTop != sh.OutputBoxTop &&
                 !sh.PrinterOutput && c.GraphicDisplaySetting && c.LinearGridLayout &&
                 systems::state().NormalPlayFlag && !core::state().DrawEvaluationMode &&
                 (games > 10 || ((games == 9 || games == 10) &&
                                 (core::state().GenerateMode || core::state().GameListMode)));
    // The halving takes in the fixed lines as well as those of the games.
    if (twoPerLine) sh.TipOutputLines = clamp16(rt::CInt(sh.TipOutputLines / 2.0));
}

void CountTipOutputLines(int16_t& headerFlag, int16_t& twoPerLine) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    State& p = state();
    ListingState& l = p.Listing;
    const auto& d = draws::serviceState();
    sh.TipOutputLines = 0;
    twoPerLine = 0;
    const bool charPrinter = sh.PrinterOutput && sh.TextDeviceOutput;
    if (!core::state().SkipTicketOutput) {
        if (c.GluecksspiraleGame) {
            sh.TipOutputLines = 2;
        } else if (c.GraphicViewFlag) {
            // GamesPerTicket is saved before LoadRunsDefaults and put back after the count, so a
            // change made in between does not reach the caller.
            const int16_t games = c.GamesPerTicket;
            tickets::LoadRunsDefaults(0);
            CalcGridRows(c.LinearGridLayout, c.GamesPerTicket, l.GridRowRemainder, l.GridRowGap);
            const int rows = gridLayout().GridRows;
            int lines = 0;
            if (c.LinearGridLayout) {
                // Seven rows take 2 * 7 + 3 = 17 lines on a character printer and 9 elsewhere; the
                // two lines added further down bring the printer to 19.
                lines = charPrinter ? 2 * rows + 3 : rows + 2;
            } else {
                int block = std::max<int>(core::state().GamesPerBlock, 1);
                // When only winning games are printed, just those with more than two hits take up
                // room. The sign of RowHits does not matter.
                if (core::state().WinningGamesOnly && sh.PrinterOutput) {
                    block = 0;
                    for (int g = 1;
                         g <= std::max<int>(core::state().GamesPerBlock, 1) && g <= draws::kMaxTicketRows;
                         ++g)
                        block += std::abs(d.RowHits[size_t(g)]) > 2;
                }
                // Four games of 7 rows need 4 * (7 + 3) = 40 lines with the larger spacing. A
                // character printer adds 4 * 7 + 1 = 29 and then 2, which makes 71.
                lines =
                    block *
                    (rows + ((core::state().DrawEvaluationMode || systems::state().NormalPlayFlag) ? 3 : 1));
                if (charPrinter) lines += block * rows + 1;
            }
            if (charPrinter) lines += 2;
            sh.TipOutputLines = clamp16(lines);
            c.GamesPerTicket = games;
        } else {
            int16_t linesPerGame = 0, perLine = 0;
            bool two = false;
            TipBlockLayout(core::state().TicketAboveThreshold, linesPerGame, perLine, two);
            twoPerLine = two ? -1 : 0;
        }
        // Stopping here skips the extra lines and leaves WinSummaryLines at its former value.
        if (c.ContinueFlag != -1) return;
        generation::GetExtraLines(headerFlag, sh.TipOutputLines);
    }
    p.WinSummaryLines = 1;
    if (core::state().DrawEvaluationMode && core::state().TicketAboveThreshold) {
        int16_t perLine = 2;
        GetTipsPerLine(perLine);
        int won = 0;
        // The loop index lives in the shared listing state and stays there after the loop, one
        // past the last class visited.
        l.ScratchIndex = c.MinWinningHits;
        for (; l.ScratchIndex <= c.WinClassCount - 1; ++l.ScratchIndex) {
            const int cls = l.ScratchIndex;
            if (cls >= 0 && size_t(cls) < d.WinClassCounts.size() && d.WinClassCounts[size_t(cls)] != 0)
                ++won;
        }
        // Rounds up: five classes with wins at two per line take (5 + 1) / 2 = 3 lines. Two more
        // are added when the ticket itself is shown, but none when nothing was won.
        int lines = (won + perLine - 1) / std::max<int16_t>(perLine, 1);
        if (!core::state().SkipTicketOutput && lines != 0) lines += 2;
        p.WinSummaryLines = clamp16(lines);
    }
    if (charPrinter) p.WinSummaryLines = clamp16(p.WinSummaryLines + 1);
}

QString BadRowText(int16_t game, int16_t count) {
    const bool evaluating = core::state().DrawEvaluationMode;
    // With the evaluation off, FormatTipRowText takes the numbers from TicketRows and not from the
    // hit list. The former mode must be put back, as the rest of the listing depends on it.
    core::state().DrawEvaluationMode = false;
    QString text;
    // One part of `count` entries covers positions 1 to count in a single line.
    FormatTipRowText(text, 1, game, count, count);
    core::state().DrawEvaluationMode = evaluating;
    return text;
}

}  // namespace numaris::printing
