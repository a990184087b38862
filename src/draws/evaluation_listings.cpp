/*
 * Builds the draw heads and the win overview of an evaluation and sends them to screen or printer.
 * Everything passes through shared state: BuildTicketHeader leaves the draw lines in the service
 * state and AddHeaderLines puts them into HeadLines. PrintAnalysisSummary fills MessageLines from
 * index 1, lets PrintStakeBalance append the balance, and pads all lines to OverviewLineWidth.
 * ShowWinOverview then shows those lines, so it has to run after the summary. LineCount serves
 * both the head lines and the message lines, which is why several methods save it and put it back
 * around calls.
 */
#include "draws/evaluation_listings.h"

#include <algorithm>
#include <cmath>

#include "core/calendar.h"
#include "core/catalogue_draws.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/draw_numbers.h"
#include "draws/lottery_evaluation.h"
#include "draws/state.h"
#include "draws/ticket_comparison.h"
#include "draws/win_classes.h"
#include "draws/win_totals.h"
#include "generation/state.h"
#include "generation/ticket_block.h"
#include "platform/surface.h"
#include "printing/state.h"
#include "printing/tip_formats.h"
#include "runtime/currency.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/headline.h"
#include "shell/output_boxes.h"
#include "shell/output_device.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/print_job.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "statistics/distribution.h"
#include "statistics/filter_reports.h"
#include "statistics/store.h"
#include "systems/state.h"
#include "systems/win_overview.h"
#include "tickets/state.h"

namespace numaris::draws {

namespace {

// Strips blanks at the end only. Leading blanks stay, because they carry the centring of a column
// head.
QString rtrim(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' ')) --n;
    return text.left(n);
}

// Returns the display text of an amount and, if asked, the bare number text that parsedAmount can
// read back.
QString quotaText(rt::Currency amount, QString* number = nullptr) {
    QString text, numberText;
    printing::FormatQuota(amount, text, numberText, 0, 0, false);
    if (number) *number = numberText;
    return text;
}

// The value of a formatted amount ("1.234,50"), so that sums agree with what is shown.
rt::Currency parsedAmount(const QString& numberText) {
    // The points go first and the comma becomes the decimal point afterwards: "1.234,50" turns
    // into "1234,50" and then "1234.50". In the other order the new decimal point would be removed
    // too. Text that is no number, an empty one included, yields zero.
    QString t = numberText;
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? rt::Currency::fromDouble(v) : rt::Currency{};
}

// OverviewLineWidth only grows here. It has to be set to 0 before a new set of lines, as
// PrintAnalysisSummary and the immediate balance do, or the old width would shift the new lines.
void widen(const QString& line) {
    shell::State& sh = shell::state();
    sh.OverviewLineWidth = int16_t(std::max<qsizetype>(sh.OverviewLineWidth, line.size()));
}

// True in the modes whose count line speaks of tickets instead of draws.
bool ownSystemWord() {
    return core::state().OwnSystemsOnly || core::state().OwnSystemListMode ||
           core::state().OwnSystemAnalysisMode || core::state().CompareStandardGames ||
           core::state().StandardGamesOnly;
}

// "Spielschein" + "en", "Ziehung" + "en"; a word ending in "e" ("Runde") takes only "n".
QString pluralOf(const QString& word) {
    return word + (word.endsWith(QLatin1Char('e')) ? QStringLiteral("n") : QStringLiteral("en"));
}

}  // namespace

// ---- report head ----------------------------------------------------------------------------

void SetReportHeader(int16_t headLineFlag) {
    // AddHeaderLines sets LineCount anew, so comparing it with the earlier value shows whether the
    // number of head lines has changed and the head needs a new layout.
    const int16_t before = core::state().LineCount;
    BuildReportHeader(headLineFlag);
    if (core::state().LineCount != before) shell::LayoutHeadLine();
    shell::PrintHeadLines(2, core::state().LineCount);
}

// Order matters: BuildTicketHeader refreshes DrawHeadA, DrawHeadB and DrawLotteryLine, and
// AddHeaderLines then places them in HeadLines and sets LineCount. CurrentDrawNo is put back at
// the end.
void BuildReportHeader(int16_t headLineFlag) {
    core::State& c = core::state();
    const int16_t keep = c.CurrentDrawNo;
    int16_t drawNo = 0, draws = 1;
    GetDrawCount(drawNo, draws);
    BuildTicketHeader(headLineFlag);
    AddHeaderLines();
    shell::PrintHeadLines(1, 1);
    c.CurrentDrawNo = keep;
}

// Formats one head line per draw and keeps the results in the service state, so that
// AddHeaderLines can place them again later without loading the draws. CurrentDrawNo is moved
// through the draws, because the called functions work on the current one, and is restored after
// the loop.
void BuildTicketHeader(int16_t withLotteryLine) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    // Draw lines start behind the lines already in use: draw 1 goes to HeadLines[2], or to
    // HeadLines[3] when OwnSystemsOnly is set.
    const int first = core::state().OwnSystemsOnly ? 2 : 1;
    const int draws = c.DoubleDrawGame ? 2 : 1;
    const int16_t keep = c.CurrentDrawNo;
    int lastLine = first;
    for (int16_t draw = 1; draw <= draws; ++draw) {
        c.CurrentDrawNo = draw;
        if (!LoadDrawNumbers(draw)) break;
        QString text;
        printing::FormatTipHeader(text, draw);
        core::state().HeadLines[first + draw] = text;
        lastLine = first + draw;
    }
    c.CurrentDrawNo = keep;
    if (withLotteryLine) {
        QString line;
        GetLosNumberLine(line);
        core::state().HeadLines[lastLine + 1] = line;
    }
    d.DrawHeadA = core::state().HeadLines[first + 1];
    if (c.DoubleDrawGame && (core::state().DrawEvaluationMode || sh.FilterTestMode)) {
        // Everything before " (" is replaced by as many blanks, so the rest of the second draw's
        // line keeps its column. With " (" at position 12, the line becomes 12 blanks followed by
        // the text from the bracket on.
        QString b = core::state().HeadLines[first + 2];
        const qsizetype cut = b.indexOf(QStringLiteral(" ("));
        if (cut > 0) b = rt::Space(int(cut)) + b.mid(cut);
        d.DrawHeadB = b;
    }
}

// Lays out the stored head lines from index 2, or 3 with OwnSystemsOnly, and sets LineCount to the
// last one used. With a double draw during a rebuild and a lottery line, DrawHeadA lands in 2,
// DrawHeadB in 3 and the lottery line in 4, so LineCount is 4.
void AddHeaderLines(int16_t& lineCount) {
    core::State& c = core::state();
    ServiceState& d = serviceState();
    c.LineCount = core::state().OwnSystemsOnly ? 3 : 2;
    core::state().HeadLines[c.LineCount] = d.DrawHeadA;
    if (c.DoubleDrawGame && d.RebuildingHeadLines) core::state().HeadLines[++c.LineCount] = d.DrawHeadB;
    if (!d.DrawLotteryLine.isEmpty() &&
        (c.PlayExtraLottery1 || c.PlayExtraLottery2 || core::state().SuperzahlActive))
        core::state().HeadLines[++c.LineCount] = d.DrawLotteryLine;
    // List output and the compact ticket output leave HeadLineCount untouched, so it still
    // describes the head of the report around them.
    if (!core::state().ListOutputMode && !d.CompactTicketOutput) d.HeadLineCount = c.LineCount;
    lineCount = c.LineCount;
}

void AddHeaderLines() {
    int16_t count = 0;
    AddHeaderLines(count);
}

void RebuildDrawHeadLines(int16_t twoDrawDetails, int16_t headLineFlag) {
    ServiceState& d = serviceState();
    if (core::state().LineCount <= 1 || !twoDrawDetails) return;
    const bool keep = d.RebuildingHeadLines;
    d.RebuildingHeadLines = true;
    BuildReportHeader(headLineFlag);
    d.RebuildingHeadLines = keep;
    shell::ResetHeadLine();
}

void SetDrawHeadLine() {
    QString text;
    printing::FormatTipHeader(text, core::state().CurrentDrawNo);
    core::state().HeadLines[2] = text;
}

void GetLosNumberLine(QString& text) {
    core::State& c = core::state();
    ServiceState& d = serviceState();
    systems::State& y = systems::state();
    // CompareLotteryNumbers is used here just for the text it leaves in WorkText. Both flags are
    // forced on for the call and restored afterwards, so that the state of a run in progress
    // survives.
    const bool keepOpen = y.LosFileOpen, keepUnattended = d.UnattendedRun;
    y.LosFileOpen = true;
    d.UnattendedRun = true;
    c.WorkText.clear();
    CompareLotteryNumbers(0, 0, -1);
    y.LosFileOpen = keepOpen;
    d.UnattendedRun = keepUnattended;
    // The comparison was made for a head line and not for a ticket, so no extra lottery stakes may
    // remain from it.
    c.TicketSpiel77Stake = c.TicketSuper6Stake = rt::Currency{};
    d.DrawLotteryLine = c.WorkText.trimmed();
    text = d.DrawLotteryLine;
}

// ---- parts of the overview ------------------------------------------------------------------

QString CentreInColumn(const QString& text, int width) {
    // A text longer than the column widens the result instead of being cut, so callers must go on
    // with the returned length. An odd remainder goes to the right: 5 characters in a column of 10
    // get 2 blanks before and 3 after.
    const int w = std::max<int>(width, int(text.size()));
    const int before = (w - int(text.size())) / 2;
    return (rt::Space(before) + text).leftJustified(w);
}

// The trailing blanks are added before justifying, which moves the amount away from the right edge
// of its column. A text longer than the column is not cut.
QString FormatAmountColumn(int width, rt::Currency amount, int trailing) {
    return (quotaText(amount) + rt::Space(trailing)).rightJustified(width);
}

// Returns the next class with wins as one cell and moves the cursor behind it; index 0 of the
// counts is not used. With wins only in classes 2 and 5, the first call returns class 2 and sets
// the cursor to 3, the second returns class 5 and sets it to 6, and the third returns blanks and
// sets it to 8.
QString NextLotteryClassEntry(std::span<const int16_t> counts, int& cursor, int width, QString& head) {
    for (int i = std::max(cursor, 1); i <= 7 && size_t(i) < counts.size(); ++i) {
        if (counts[size_t(i)] == 0) continue;
        const QString entry =
            rt::Format(double(counts[size_t(i)]), QStringLiteral("####0")).rightJustified(5) +
            QStringLiteral(" mal") + QLatin1Char(' ') + QString::number(i);
        if (rtrim(head).size() < entry.size()) head = head.leftJustified(entry.size());
        // The cell starts at a fixed offset from the right edge, taken from the head's length
        // without its trailing blanks. With a width of 20 and a head of 15, the cell is 5 blanks,
        // the 11 characters of the entry and 4 more blanks.
        const int w = std::min<int>(width, std::max<int>(int(entry.size()), int(rtrim(head).size())));
        cursor = i + 1;
        return rt::Space(std::max(0, width - w)) + entry.leftJustified(w);
    }
    // An exhausted list still returns a full cell of blanks, so the columns to its right stay in
    // place.
    cursor = 8;
    return rt::Space(width);
}

void AppendOverviewText(int16_t index, const QString& text) {
    core::State& c = core::state();
    c.MessageLines[index] += text;
    widen(c.MessageLines[index]);
}

// Appends one lottery to the head, stake and win lines together, so the three stay aligned. A
// negative win stands for an unknown payout and is shown as "Keine Quote".
void AddLotteryColumn(QString& headLine, QString& stakeLine, QString& winLine, int& width,
                      const QString& name, int32_t winCount, rt::Currency stake, rt::Currency win,
                      int trailing, bool withPayouts, QString& head) {
    head = CentreInColumn(name + QStringLiteral(": ") + rt::Format(double(winCount), QStringLiteral("#,##0")),
                          width);
    // A long name or count may have widened the head. The width is handed back because the class
    // rows below must use the same value.
    width = int(head.size());
    headLine += head;
    stakeLine += FormatAmountColumn(width, stake, trailing);
    if (withPayouts)
        winLine += win.raw < 0 ? (QStringLiteral("Keine Quote") + rt::Space(trailing)).rightJustified(width)
                               : FormatAmountColumn(width, win, trailing);
}

// ---- win overview ---------------------------------------------------------------------------

void PrintAnalysisSummary(int16_t addToRun, std::span<const int32_t> classCounts, rt::Currency& lottoWins,
                          rt::Currency& lottoStakes, rt::Currency& spiel77Wins, rt::Currency& spiel77Stakes,
                          rt::Currency& super6Wins, rt::Currency& super6Stakes) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    sh.HeadLineAsText = true;
    core::state().KeepThirdDecimal = false;
    sh.OverviewLineWidth = 0;
    c.MessageLines.clear();
    c.LineCount = 0;
    // An AnalysedCount of -1 marks the overview of a single ticket. It is noted and set to 0
    // before the count is used as a number.
    const bool oneTicket = d.AnalysedCount == -1;
    if (oneTicket) d.AnalysedCount = 0;

    // The count line.
    QString word;
    // A double draw game counts two draws for each analysed unit, but tickets are not doubled: an
    // AnalysedCount of 3 is reported as 6 draws, or as 3 in the ticket modes.
    int64_t count = d.AnalysedCount;
    const bool ownWord = ownSystemWord();
    if (ownWord) {
        word = QStringLiteral(" Spielschein ").trimmed();
    } else {
        word = core::GetDrawWord();
        if (c.DoubleDrawGame) count *= 2;
    }
    // Narrower than ownSystemWord, which also covers CompareStandardGames and StandardGamesOnly.
    // In those two modes the count is not doubled, so a double draw game gets its count line there
    // even for a count of 1.
    const bool ownModes = core::state().OwnSystemsOnly || core::state().OwnSystemListMode ||
                          core::state().OwnSystemAnalysisMode;
    const bool countLine =
        core::state().HypotheticalEvaluation || count > 1 || (c.DoubleDrawGame && !ownModes && count >= 1);
    if (countLine) {
        const QString what = oneTicket && core::state().HypotheticalEvaluation
                                 ? word + c.TicketNumberText
                                 : rt::Format(double(count), QStringLiteral("#,##0")) + QStringLiteral(" ") +
                                       (count > 1 ? pluralOf(word) : word);
        c.MessageLines[++c.LineCount] = QStringLiteral("Ergebnisse") + QStringLiteral(" von ") + what +
                                        QStringLiteral(" ") + QStringLiteral("analysiert");
        widen(c.MessageLines[c.LineCount]);
    }

    const QString lottoTitle =
        c.GluecksspiraleGame ? QStringLiteral("Glücksspirale")
                             : QString::number(c.NumbersPerGame) + QStringLiteral(" aus ") + c.NumberRange;
    // Counts from MinWinningHits up to the last class, held within the span passed in. The class
    // rows below use the same bounds, so their counts add up to the number in the column head.
    int64_t total = 0;
    for (int cls = std::max<int>(c.MinWinningHits, 0);
         cls <= c.WinClassCount - 1 && size_t(cls) < classCounts.size(); ++cls)
        total += classCounts[size_t(cls)];

    const bool withPayouts = c.AskQuotasOption;
    // Copies, because the negative "unknown" values are raised to zero for display and must stay
    // negative in the callers' variables.
    rt::Currency lottoWin = lottoWins, s77Win = spiel77Wins, s6Win = super6Wins;
    if (total != 0 || d.WeekSpiel77WinCount != 0 || d.WeekSuper6WinCount != 0) {
        int lottoWidth = core::state().NewRulesEra && !c.GluecksspiraleGame ? 28 : 25;
        int s77Width = 20, s6Width = 15;
        const QString stakeLabel = c.CurrencyName + QStringLiteral(" ") + QStringLiteral("Einsatz");
        const QString winLabel = c.CurrencyName + QStringLiteral(" ") + QStringLiteral("Gewinn");
        const int labelWidth = int(std::max(stakeLabel.size(), winLabel.size()));
        const QString hitsLabel = QStringLiteral("Richtige").rightJustified(labelWidth);
        if (withPayouts) {
            // Wins of weeks that all lack payouts stay unknown, not 0,00.
            const bool noneKnown = d.MissingPayoutWeeks > 0 && d.PaidWinWeeks == 0 && lottoWin.raw < 0;
            // Spiel 77 and Super 6 sums are always raised to at least zero below, so only the
            // Lotto column can show "Keine Quote".
            if (!noneKnown) lottoWin = std::max(lottoWin, rt::Currency{});
            s77Win = std::max(s77Win, rt::Currency{});
            s6Win = std::max(s6Win, rt::Currency{});
        }
        int16_t winsLine = int16_t(c.LineCount + 1);
        core::SetWinCountText(winsLine, QStringLiteral("folgende"));
        widen(c.MessageLines[winsLine]);
        c.LineCount = winsLine;
        c.MessageLines[++c.LineCount] = QString();

        // The order Lotto, extra lottery 1, extra lottery 2 is fixed here and has to be the same
        // in lotteryCells, since the lines are built by plain appending.
        QString headLine, stakeLine, winLine, lottoHead, s77Head, s6Head;
        AddLotteryColumn(headLine, stakeLine, winLine, lottoWidth, lottoTitle, int32_t(total), lottoStakes,
                         lottoWin, 3, withPayouts, lottoHead);
        if (c.PlayExtraLottery1)
            AddLotteryColumn(headLine, stakeLine, winLine, s77Width, c.ExtraLottery1Name,
                             d.WeekSpiel77WinCount, spiel77Stakes, s77Win, 2, withPayouts, s77Head);
        if (c.PlayExtraLottery2)
            AddLotteryColumn(headLine, stakeLine, winLine, s6Width, c.ExtraLottery2Name, d.WeekSuper6WinCount,
                             super6Stakes, s6Win, 0, withPayouts, s6Head);
        // These blanks match the " | " and the label that end the rows below. With equal lengths,
        // the centring at the end moves head and rows by the same amount.
        headLine += rt::Space(3 + labelWidth);
        c.MessageLines[++c.LineCount] = headLine;
        widen(headLine);

        // The cursors live outside the lambda, so each row takes up where the last one stopped and
        // the extra lottery entries run down beside the Lotto classes.
        int s77Cursor = 1, s6Cursor = 1;
        const auto lotteryCells = [&](int16_t index) {
            if (c.PlayExtraLottery1)
                AppendOverviewText(
                    index, NextLotteryClassEntry(d.WeekSpiel77ClassCounts, s77Cursor, s77Width, s77Head));
            if (c.PlayExtraLottery2)
                AppendOverviewText(index,
                                   NextLotteryClassEntry(d.WeekSuper6ClassCounts, s6Cursor, s6Width, s6Head));
        };
        // Looks ahead without moving a cursor; only NextLotteryClassEntry uses entries up.
        const auto remaining = [&](std::span<const int16_t> counts, int cursor) {
            for (int i = std::max(cursor, 1); i <= 7 && size_t(i) < counts.size(); ++i)
                if (counts[size_t(i)] != 0) return true;
            return false;
        };
        for (int cls = std::max<int>(c.MinWinningHits, 0);
             cls <= c.WinClassCount - 1 && size_t(cls) < classCounts.size(); ++cls) {
            if (classCounts[size_t(cls)] == 0) continue;
            int16_t hits = 0;
            QString suffix;
            DecodeWinClass(int16_t(cls), hits, suffix);
            // Glücksspirale classes above 7 are named by their suffix alone, so both the number of
            // hits and the word "Richtige" are left out for them.
            const bool premium = c.GluecksspiraleGame && cls > 7;
            const QString text = rt::Format(double(classCounts[size_t(cls)]), d.FieldFormat) +
                                 QStringLiteral(" mal") +
                                 (premium ? QStringLiteral(" ") : rt::Str(int(hits))) + suffix;
            // The text is cut as well as filled to the column width, since a longer one would push
            // the extra lottery cells out of line.
            c.MessageLines[++c.LineCount] = text.left(lottoWidth).leftJustified(lottoWidth);
            lotteryCells(c.LineCount);
            AppendOverviewText(c.LineCount,
                               QStringLiteral(" | ") + (premium ? rt::Space(labelWidth) : hitsLabel));
        }
        // Entries of the extra lotteries beyond the Lotto classes get lines of their own.
        while ((c.PlayExtraLottery1 && remaining(d.WeekSpiel77ClassCounts, s77Cursor)) ||
               (c.PlayExtraLottery2 && remaining(d.WeekSuper6ClassCounts, s6Cursor))) {
            // Each pass uses up at least one remaining entry, so the loop ends. With one Lotto row
            // and three Spiel 77 classes, the first entry stands beside the Lotto row and two more
            // rows follow here.
            c.MessageLines[++c.LineCount] = rt::Space(lottoWidth);
            lotteryCells(c.LineCount);
            AppendOverviewText(c.LineCount, QStringLiteral(" | ") + hitsLabel);
        }
        if (withPayouts) {
            c.MessageLines[++c.LineCount] =
                stakeLine + QStringLiteral(" | ") + stakeLabel.rightJustified(labelWidth);
            widen(c.MessageLines[c.LineCount]);
            c.MessageLines[++c.LineCount] =
                winLine + QStringLiteral(" | ") + winLabel.rightJustified(labelWidth);
            widen(c.MessageLines[c.LineCount]);
        }
    } else {
        int16_t line = int16_t(c.LineCount + 1);
        core::SetWinCountText(line, QStringLiteral("Keine"));
        widen(c.MessageLines[line]);
        c.LineCount = line;
    }

    // The balance of the stakes and wins shown; the callers' totals stay as they are.
    const rt::Currency stakeSum = lottoStakes + spiel77Stakes + super6Stakes;
    const rt::Currency winSum = lottoWins.raw < 0 && !withPayouts ? lottoWins : lottoWin + s77Win + s6Win;
    // A mode of 0 makes PrintStakeBalance append its lines to this overview; -1 would make it
    // replace MessageLines and show them itself.
    int16_t show = 0;
    PrintStakeBalance(4, stakeSum, withPayouts && lottoWins.raw < 0 ? rt::Currency::fromInt(-1) : winSum, 0,
                      show);

    // This has to come after the balance, which can still widen the block. All lines end up
    // centred and filled to one width, so a common indent is enough when they are output.
    for (int i = 1; i <= c.LineCount; ++i) {
        QString& l = c.MessageLines[i];
        const int before = (sh.OverviewLineWidth - int(l.size())) / 2;
        l = (rt::Space(std::max(before, 0)) + l).leftJustified(sh.OverviewLineWidth);
    }
    if (addToRun) AddWeekWinTotals();
}

// Works out stake, win, profit and percentage for one lottery (kind 1 to 3) or for the whole
// overview (4). With showMode -1 the lines are shown at once; otherwise they are appended to
// MessageLines below a rule.
void PrintStakeBalance(int16_t kind, rt::Currency stake, rt::Currency win, int16_t countFlag,
                       int16_t& showMode) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    bool known = true, won = false;
    switch (kind) {
        case 1:
            known = core::state().PayoutsPresent;
            won = core::state().TicketAboveThreshold;
            break;
        case 2:
            // A class below Spiel77DigitCount counts as known without further data; from that
            // class on, a valid stored payout is needed.
            known = d.Spiel77WinClass < c.Spiel77DigitCount || core::state().StoredLotteryPayoutValid;
            won = d.Spiel77WinClass != 0;
            break;
        case 3:
            won = d.Super6WinClass != 0;
            break;
        default:
            known = core::state().PayoutsPresent && !d.WeekPayoutsMissing;
            won = d.WeekSpiel77WinCount != 0 || d.WeekSuper6WinCount != 0 || core::state().WeekHasWin ||
                  core::state().CompareHasWin;
            break;
    }
    const bool atOnce = showMode == -1;
    QStringList lines;
    QString notice;
    const bool askPayouts = c.AskQuotasOption;
    if (askPayouts) {
        // The notice is fetched only when there is a win whose payout is unknown; without a win a
        // missing payout does not matter.
        if (won && !known) core::SetQuotaMissingMessage(kind, rt::flag(!atOnce), notice);
    } else {
        notice = QStringLiteral("Keine Quote");
    }

    QString stakeNumber, winNumber;
    QString stakeText = quotaText(stake, &stakeNumber);
    // Wins of weeks that all lack payouts have no sum to show.
    const bool noneKnown = kind == 4 && d.MissingPayoutWeeks > 0 && d.PaidWinWeeks == 0 && win.raw < 0;
    // A negative win without a notice is treated as zero and still shown. With a notice, the win,
    // profit and percentage lines are left out and only the stake remains.
    const bool withWin = askPayouts && !noneKnown && (win.raw >= 0 || notice.isEmpty());
    QString winText, profitText, percentText;
    if (withWin) {
        win = std::max(win, rt::Currency{});
        winText = quotaText(win, &winNumber);
        // Calculated from the displayed numbers, so that the reader can check the lines against
        // each other. A stake shown as 12,50 and a win shown as 20,00 give a profit of 7.50, which
        // is 60 percent.
        const rt::Currency profit = parsedAmount(winNumber) - parsedAmount(stakeNumber);
        double percent = 0;
        if (stake.raw != 0) percent = profit.toDouble() / parsedAmount(stakeNumber).toDouble() * 100.0;
        // A gain of 100 percent or more is set to 0, which drops the percentage line. Losses are
        // not affected: a total loss of -100 is still shown.
        if (percent >= 100) percent = 0;
        // The sign is removed here; a loss is marked by parentheses further down.
        profitText = quotaText(rt::Currency{std::llabs(profit.raw)});
        if (percent != 0) {
            QString number;
            quotaText(rt::Currency::fromDouble(std::fabs(percent)), &number);
            percentText = number + QStringLiteral(" ") + QStringLiteral("% ");
        }
        if (profit.raw < 0) {
            profitText = QStringLiteral("(") + profitText + QStringLiteral(")");
            if (!percentText.isEmpty())
                percentText = QStringLiteral("(") + percentText.trimmed() + QStringLiteral(")");
            // The extra blank balances the closing parenthesis of the loss, so the amounts above
            // it still line up when justified to the right.
            stakeText += QLatin1Char(' ');
            winText += QLatin1Char(' ');
        } else if (!percentText.isEmpty()) {
            percentText = percentText.trimmed() + QStringLiteral(" ");
        }
    }
    QStringList values{stakeText};
    if (withWin) values << winText << profitText;
    if (!percentText.isEmpty()) values << percentText;
    // Measured after parentheses and blanks have been added, since the values are justified in
    // their final form.
    qsizetype valueWidth = 0;
    for (const QString& v : values) valueWidth = std::max(valueWidth, v.size());
    const auto lineOf = [&](const QString& label, const QString& value) {
        return label + QStringLiteral(" = ") + value.rightJustified(valueWidth);
    };
    if (!notice.isEmpty()) lines << notice;
    if (kind == 4 && askPayouts && d.MissingPayoutWeeks > 0)
        lines << QStringLiteral("Keine Quote für ") +
                     rt::Format(double(d.MissingPayoutWeeks), QStringLiteral("#,##0")) +
                     (d.MissingPayoutWeeks == 1 ? QStringLiteral(" Woche") : QStringLiteral(" Wochen"));
    lines << lineOf(QStringLiteral("Spieleinsatz      "), stakeText);
    if (withWin) {
        lines << lineOf(QStringLiteral("Gewinnsumme       "), winText);
        lines << lineOf(QStringLiteral("Gewinn/(Verlust)  "), profitText);
        if (!percentText.isEmpty()) lines << lineOf(QStringLiteral("Gewinn/(Verlust)  "), percentText);
    }
    const bool printer = sh.PrinterOutput;
    // Bold codes are added only for the printer and only to the notice. Both branches below
    // measure the plain text with widen, because the codes would otherwise count as visible width.
    const auto boldNotice = [&](QString& l) {
        if (printer && !notice.isEmpty() && l == notice)
            l = printing::state().BoldOnCode + l + printing::state().BoldOffCode;
    };

    // The balance stands alone here: it discards earlier message lines and measures its width from
    // zero.
    if (atOnce) {
        c.MessageLines.clear();
        for (int i = 0; i < lines.size(); ++i) {
            c.MessageLines[i + 1] = lines[i];
            boldNotice(c.MessageLines[i + 1]);
        }
        c.LineCount = int16_t(lines.size());
        sh.OverviewLineWidth = 0;
        for (const QString& l : lines) widen(l);
        if (!printer && core::state().QuotenEditCommand && countFlag) {
            // During payout editing the balance is a message of its own.
            const bool beep = c.BeepOn;
            // The beep is switched off for this message only, and the former setting is put back
            // right after it.
            c.BeepOn = false;
            core::ShowMessage(int16_t(std::clamp<int>(sh.OutputLine + 1, 0, 99)), c.LineCount,
                              d.OverviewTitle, 0, 2, -1);
            c.BeepOn = beep;
        } else {
            const bool bold = win > rt::Currency{} || core::state().TicketAboveThreshold;
            int16_t mode = -1;
            ShowOutputBox(c.LineCount, rt::flag(bold), d.HeadLineCount, mode, 0);
        }
        return;
    }
    // The rule is as long as the widest line so far. On screen it is limited to four characters
    // less than the line, and it never gets shorter than 1.
    int rule = sh.OverviewLineWidth;
    if (!printer) rule = std::min(rule, std::max(sh.CharsPerLine - 4, 1));
    // Decided before anything is appended: an overview of 9 lines gets blank lines around the
    // rule, one of 10 gets the rule alone to save space.
    const bool spaced = c.LineCount < 10;
    if (spaced) c.MessageLines[++c.LineCount] = QString();
    c.MessageLines[++c.LineCount] = rt::StringOf(std::max(rule, 1), QLatin1Char('='));
    if (spaced) c.MessageLines[++c.LineCount] = QString();
    // Index of the first balance line in MessageLines, recorded before the lines are added.
    d.SummaryLineIndex = int16_t(c.LineCount + 1);
    for (QString l : lines) {
        widen(l);
        boldNotice(l);
        c.MessageLines[++c.LineCount] = l;
    }
}

void ShowWinOverview(int16_t graphic, int16_t headLineCount, double seconds) {
    (void)graphic;
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    if (c.LineCount < 1) return;
    if (core::state().DrawEvaluationMode) {
        d.OverviewTitle = QStringLiteral("Gewinnübersicht -- Gesamt");
        if (d.OverviewOfOneTicket && core::state().MultiTicketRun)
            d.OverviewTitle +=
                QStringLiteral(" (") +
                (core::state().AnalysisMode ? QStringLiteral("Woche ") + c.CurrentWeekText
                                            : QStringLiteral("Spielschein ") + c.TicketNumberText.trimmed()) +
                QStringLiteral(")");
    }
    // CheckNewPage works with the head lines, which share LineCount with the overview, so the
    // overview's count is kept here and written back afterwards.
    const int16_t lines = c.LineCount;
    int16_t withHeads = -1, heads = headLineCount;
    // For the printer, this is the line on which the overview would end. For the screen, the value
    // lies beyond the last page line whatever the length of the overview.
    int16_t needed =
        sh.PrinterOutput ? int16_t(sh.CurrentLine + lines) : int16_t(core::state().PageLastLine + 1);
    shell::CheckNewPage(needed, core::state().HeadLines, heads, withHeads);
    if (c.ContinueFlag == 0) return;
    c.LineCount = lines;
    if (!sh.PrinterOutput) {
        // The columns are aligned with blanks and hold only in a fixed-width font. The print
        // button is offered only while no printing is requested or under way.
        c.FixedFontMessage = true;
        if (!core::state().PrinterRequested && core::state().PrintJobOpen == 0)
            c.ExtraButtonCaption = QStringLiteral("Auswertung &drucken");
        // A long overview stands below the head band, not over its lines.
        core::ShowMessage(lines <= 10 ? int16_t(-1) : core::MessageTopAt(sh.OutputBoxTop), lines,
                          d.OverviewTitle, 0, 2, -1);
        c.FixedFontMessage = false;
        c.ExtraButtonCaption.clear();
        // An answer of -1 means the extra button was pressed. The request is kept in the service
        // state for PrintAnalysisTime, and the answer is cleared so the next message does not find
        // it.
        d.OverviewPrintRequested = c.ExtraAnswer == -1;
        c.ExtraAnswer = 0;
        if (c.ContinueFlag != 0) {
            c.LineCount = lines;
            PrintAnalysisTime(seconds);
        }
        return;
    }
    // Reached only with printer output. Inside a list the title is left out, as titleMode is then
    // 0.
    int16_t show = 0;
    const bool listed =
        core::state().GameListMode || core::state().OwnSystemListMode || core::state().OwnSystemsOnly;
    ShowOutputBox(lines, -1, headLineCount, show, rt::flag(!listed));
}

// Prints the overview the user asked for from its message box, followed by the analysis time. It
// calls ShowWinOverview again, which takes its printer path because the output has been switched
// by then. Clearing the request first keeps it from being served twice.
void PrintAnalysisTime(double seconds) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    if (!d.OverviewPrintRequested) return;
    d.OverviewPrintRequested = false;
    const int16_t lines = c.LineCount;
    shell::BeginPrintJob();
    if (c.ContinueFlag == 0) return;
    shell::SelectPrinterOutput();
    c.LineCount = lines;
    ShowWinOverview(0, d.HeadLineCount, 0);
    // A stop while printing skips just the time line. The job is still ended and the screen output
    // selected again below.
    if (c.ContinueFlag != 0 && seconds > 0) {
        shell::PrintLine(sh.OutputLine, 0, QString());
        QString line = QStringLiteral("|") + QStringLiteral("Gesamte Analysezeit: ") +
                       rt::Format(seconds, QStringLiteral("#,###.00")) + QStringLiteral(" Sekunde(n)") +
                       QStringLiteral("|");
        QString fill = QStringLiteral(" ");
        int16_t offset = 0;
        shell::SetHeadLine(sh.CharsPerLine, line, fill, offset);
        shell::PrintLine(sh.OutputLine, 0,
                         printing::state().BoldOnCode + line + printing::state().BoldOffCode);
    }
    if (sh.FilterTestMode) statistics::ListActiveFilters();
    shell::EndPrintJob(0);
    shell::SelectScreenOutput(core::state().OutputBoxIndex);
    // In filter test mode the run does not go on after the printout.
    if (sh.FilterTestMode) c.ContinueFlag = 0;
}

// Gives the y of the next line within the range of int16_t, or 0 without an output device. A line
// counter of -240 means y 240; the limit also covers -32768, whose positive value would not fit.
int16_t NextScreenLineY() {
    const shell::State& sh = shell::state();
    // A negative line counter is itself the absolute y of the next line.
    if (sh.OutputLine < 0) return int16_t(std::min(-int(sh.OutputLine), 32767));
    const platform::Surface* dev = sh.OutputDevice;
    return dev ? int16_t(std::clamp<long long>(std::llround(dev->currentY()), 0, 32767)) : int16_t(0);
}

// Writes MessageLines 1 to lineCount to the current output as one centred block. It first works
// out the lines needed, starts a new page if they do not fit, and then prints the title, if
// wanted, and the lines.
void ShowOutputBox(int16_t lineCount, int16_t bold, int16_t headLineCount, int16_t& showMode,
                   int16_t titleMode) {
    (void)showMode;
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    const bool printer = sh.PrinterOutput;
    const printing::State& p = printing::state();
    // A blank line separates the block from what is above it; it is not needed at the top of a
    // page and not added during a redraw.
    const bool blank = !sh.NewPageStarted && !c.RedrawMode &&
                       (core::state().WideLayout || printer || core::state().DrawEvaluationMode);
    int16_t count = int16_t(lineCount + (blank ? 1 : 0));
    int16_t extraHead = 0;
    if (titleMode) generation::GetExtraLines(extraHead, count);
    if (!printer) {
        // On screen a bold block has a blank line above and below it, printed before and after the
        // loop.
        if (bold) count = int16_t(count + 2);
        if (shell::IsPageFull(count, core::state().OutputBoxIndex)) {
            int16_t needed = int16_t(core::state().PageLastLine + 1), heads = headLineCount, withHeads = -1;
            shell::CheckNewPage(needed, core::state().HeadLines, heads, withHeads);
        }
    } else {
        int16_t needed = int16_t(sh.CurrentLine + count), heads = headLineCount, withHeads = -1;
        // Room for the title and the blank line that follows it.
        if (titleMode) needed = int16_t(needed + 2);
        shell::CheckNewPage(needed, core::state().HeadLines, heads, withHeads);
    }
    if (c.ContinueFlag == 0 || c.BreakFlag != 0) return;
    // The lines go on in the box written last, which may be sized for the table above them.
    if (!printer) shell::MakeRoomInOutputBox(int16_t(lineCount + (blank ? 1 : 0) + (bold ? 2 : 0)));
    // NewPageStarted is tested again because the page check above may just have begun a page,
    // where the separating line would be out of place.
    if (blank && !sh.NewPageStarted) shell::PrintLine(sh.OutputLine, 0, QString());
    const int width = printer ? std::max<int>(c.PrinterLineChars, sh.CharsPerLine) : sh.CharsPerLine;
    // Centres the block as a whole: with 80 characters, an overview 40 wide and no column offset,
    // the indent is 20. A block that is too wide starts at the left edge.
    const int indent = std::max(0, (width - sh.OverviewLineWidth - sh.OutputColumnX) / 2);
    if (printer && titleMode) {
        const bool pageHead = d.HeadLineCount > 0 && (sh.NewPageStarted || core::state().WinAnalysisMode);
        if (pageHead) {
            // The title takes the place of HeadLines[2] only while the page header is printed;
            // later pages need the draw line back.
            const QString keep = core::state().HeadLines[2];
            core::state().HeadLines[2] =
                d.OverviewTitle.isEmpty() ? core::state().GameFormName : d.OverviewTitle;
            shell::PrintPageHeader(-1);
            core::state().HeadLines[2] = keep;
        } else {
            QString title = QStringLiteral("|") +
                            (core::state().ListOutputMode ? core::state().CommandTitle : d.OverviewTitle) +
                            QStringLiteral("|");
            QString fill = QStringLiteral(" ");
            int16_t offset = 0;
            shell::SetHeadLine(int16_t(width), title, fill, offset);
            shell::PrintLine(sh.OutputLine, 0, p.BoldOnCode + rtrim(title) + p.BoldOffCode);
            shell::PrintLine(sh.OutputLine, 0, QString());
        }
    }
    if (!printer && bold) shell::PrintLine(sh.OutputLine, 0, QString());
    for (int i = 1; i <= lineCount; ++i) {
        // Cut to the width before the bold codes are added, so the closing code cannot be lost and
        // let bold run on.
        QString line = (rt::Space(indent) + c.MessageLines[i]).left(width);
        if (printer && bold) {
            if (sh.GraphicPrinter) shell::SetOutputForeColor(c.FocusBackColor);
            line = p.BoldOnCode + line + p.BoldOffCode;
        } else if (!printer && bold) {
            // Has to come before PrintLine, which moves the output position: NextScreenLineY must
            // still give the y of this very line.
            shell::AddOutputLine(line, 0, NextScreenLineY(), false, c.FocusForeColor);
        }
        shell::PrintLine(sh.OutputLine, 0, line);
        if (printer && bold && sh.GraphicPrinter) shell::SetOutputForeColor(0);
        if (c.ContinueFlag == 0) return;
    }
    if (!printer && bold) shell::PrintLine(sh.OutputLine, 0, QString());
    CalcUsedLines();
}

// Converts the height used so far into a number of lines for later page checks. A line begun
// counts as a full one: 250 units at a line height of 16 make 15.6, so CurrentLine becomes 16.
void CalcUsedLines() {
    shell::State& sh = shell::state();
    core::State& c = core::state();
    double used = 0;
    if (!sh.PrinterOutput) {
        int32_t bottom = sh.NextBoxTop;
        // In a redraw the position reached on the device counts, not the top of the next box.
        if (c.RedrawMode && sh.OutputDevice) bottom = sh.OutputBoxTop + int32_t(sh.OutputDevice->currentY());
        used = double(bottom - sh.OutputBoxTop);
    } else if (sh.GraphicPrinter && sh.OutputDevice) {
        used = sh.OutputDevice->currentY();
    } else {
        return;  // a port printer counts its lines itself
    }
    // Without a line height nothing can be converted, and the line counters keep their values.
    if (sh.LineHeight <= 0) return;
    sh.CurrentLine = int16_t(std::clamp<double>(std::ceil(used / sh.LineHeight), 0, 32767));
    if (sh.PrinterOutput) sh.OutputLine = sh.CurrentLine;
}

// ---- win list -------------------------------------------------------------------------------

void ListTicketLine(int16_t rebuild, int16_t details, int16_t listPosition, int16_t headLineFlag,
                    int16_t& lineCount, int16_t& listFlag) {
    (void)details;
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    int16_t position = listPosition;
    // Trimmed, because it is compared with the number stored by the previous call, which was
    // trimmed as well.
    const QString ticket = c.TicketNumberText.trimmed();
    if (core::state().NewPagePerTicket && !d.LastListedTicketNumber.isEmpty() &&
        ticket != d.LastListedTicketNumber)
        position = c.PrinterPageLastLine;
    const bool showHead = core::state().NewPagePerTicket || core::state().OwnSystemsOnly ||
                          (core::state().AnalysisMode && !sh.FilterTestMode);
    // The head is built before AddHeaderLines, which only places what BuildTicketHeader has
    // stored.
    if (showHead && rebuild) BuildTicketHeader(headLineFlag);
    if (!core::state().AnalysisMode) AddHeaderLines(lineCount);
    // The list flag tells that the list is on its output path already.
    bool switched = listFlag != 0;
    systems::SwitchListOutput(switched);
    listFlag = rt::flag(switched);
    int16_t written = -1;
    PrepareTicketTotals(position, written);
    ++d.ListedTicketCount;
    d.LastListedTicketNumber = ticket;
    lineCount = c.LineCount;
}

// Closes a list with its system rows. Outside a multi-ticket run, a list of fewer than two tickets
// gets no such ending.
void FinishTicketList(int16_t linePosition, int16_t& listFlag) {
    ServiceState& d = serviceState();
    if (d.ListedTicketCount < 2 && !core::state().MultiTicketRun) return;
    const int16_t position =
        core::state().NewPagePerTicket ? core::state().PrinterPageLastLine : linePosition;
    const bool headShown = !(core::state().CompareStandardGames && !systems::state().TicketSystemMode);
    if (headShown) BuildTicketHeader(0);
    bool done = listFlag != 0;
    systems::OutputSystemRows(position, core::state().LineCount, done);
    listFlag = rt::flag(done);
    // Cleared so that the first ticket of the next list is not taken for a change of ticket and
    // pushed to a new page.
    d.LastListedTicketNumber.clear();
}

}  // namespace numaris::draws
