/*
 * Builds pages that compare the winning chance and stake of full systems with those of one plain
 * row. The chances are counted exactly, not simulated: GetTipsPerClass reads the game and RowWidth
 * from shared state and leaves the row counts per hit class there, so RowWidth and
 * ZusatzzahlClasses must be set before the call. ListFullSystemPerformance calls it first at the
 * plain row's width for a yardstick, then for the system sizes within the screen and printer
 * passes. It overwrites shared game settings on the way, and its finish step puts back game type,
 * system index and row width.
 */
#include "shell/performance_table.h"

#include <algorithm>
#include <limits>

#include "core/calendar.h"
#include "core/game.h"
#include "core/prices.h"
#include "core/state.h"
#include "draws/compare_options.h"
#include "draws/sysg77_form.h"
#include "draws/win_classes.h"
#include "printing/state.h"
#include "printing/tip_listing.h"
#include "runtime/combinations.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/output_device.h"
#include "shell/output_levels.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/print_options.h"
#include "shell/progress_box.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "systems/win_table.h"

namespace numaris::shell {

namespace {

// Tested after calls that may wait or be cancelled; any value other than -1 ends the listing.
bool go() {
    return core::state().ContinueFlag == -1;
}

// Counts far beyond any real game (a damaged game setting) saturate instead of overflowing.
constexpr int64_t kMostCount = std::numeric_limits<int64_t>::max() / 10000;

// Divides before multiplying, so the product is never formed when it would overflow; the zero test
// also keeps the division valid. Both factors are meant to be counts, not negative.
int64_t mul(int64_t a, int64_t b) {
    if (a != 0 && b != 0 && (a > kMostCount / b)) return kMostCount;
    return std::min(a * b, kMostCount);
}

// Caps both operands first, so neither the subtraction nor the sum can overflow for counts.
int64_t add(int64_t a, int64_t b) {
    return std::min(a, kMostCount) > kMostCount - std::min(b, kMostCount) ? kMostCount : a + b;
}

// Currency keeps four decimals in a 64-bit integer, hence the limit of a ten-thousandth of the
// int64 range.
rt::Currency count(int64_t n) {
    return rt::Currency::fromInt(std::clamp<int64_t>(n, -kMostCount, kMostCount));
}

// A number as CStr gives it: no leading blank.
QString plain(int v) {
    return QString::number(v);
}

// One line of the text block, centred between "|" marks; bold on the printer.
void blockLine(const QString& text) {
    State& s = state();
    QString line = QLatin1Char('|') + text + QLatin1Char('|');
    QString fill = QStringLiteral(" ");
    // HeadLineAsText is shared with the other head line code, so it is switched on just for this
    // call and then put back.
    int16_t offset = 0;
    const bool asText = s.HeadLineAsText;
    s.HeadLineAsText = true;
    SetHeadLine(GetCharsPerLine(), line, fill, offset);
    s.HeadLineAsText = asText;
    QString on, off;
    GetInlineBoldCodes(on, off);
    // The bold codes go on after the line has been fitted to the width, so they do not count as
    // characters and shift the right bar.
    PrintLine(s.OutputLine, 0, on + line + off);
}

}  // namespace

// 0, 1 and negative n give 1. 17! = 355,687,428,096,000 is the largest result that fits; from 18
// on the highest Currency value is returned instead.
rt::Currency Factorial(int16_t n) {
    int64_t f = 1;
    constexpr int64_t most = std::numeric_limits<int64_t>::max() / 10000;
    for (int i = 2; i <= n; ++i) {
        if (f > most / i) return rt::Currency::fromRaw(std::numeric_limits<int64_t>::max());
        f *= i;
    }
    return count(f);
}

// Counts the rows of RowWidth numbers by how many of the k drawn main numbers they hold. For h
// hits there are C(k,h) ways to choose the hits, times the ways to fill the other r - h places.
// Slot 0 stays unused and the highest hit count comes first. Rows with three or more hits are
// returned as winning, whatever the game.
void GetTipsPerClass(rt::Currency& winCombinations) {
    State& s = state();
    const core::State& c = core::state();
    const int n = c.HighestNumber;
    const int k = std::clamp<int>(c.GameFormNumbers, 0, 64);
    const int d = c.DrawnNumberCount;
    const int r = c.RowWidth;
    const bool zusatz = s.ZusatzzahlClasses;
    // With the extra number a hit count takes two slots, 2(k-h)+1 and the next one. For k = 6 that
    // fills 1 to 14; without it, 1 to 7.
    const size_t m = zusatz ? size_t(2 * k + 2) : size_t(k + 1);
    s.TipsPerClass.assign(m + 1, rt::Currency{});
    const int64_t all = rt::exactCombinations(n, r);
    s.FullSystemRowCount = count(all);
    int64_t wins = 0;
    for (int h = k; h >= 0; --h) {
        const int64_t a = rt::exactCombinations(k, h);
        const int64_t w1 = rt::exactCombinations(n - d, r - h);
        const size_t at = zusatz ? size_t(2 * (k - h) + 1) : size_t(k - h + 1);
        if (zusatz) {
            // w2 leaves out just the main numbers, w1 all drawn numbers, so w2 - w1 counts the
            // fillings that contain the extra number. With n = 49, k = r = 6, d = 7 and h = 5: 6 *
            // (43 - 42) = 6 rows with it and 6 * 42 = 252 without.
            const int64_t w2 = rt::exactCombinations(n - k, r - h);
            s.TipsPerClass[at] = count(mul(a, w2 - w1));
            s.TipsPerClass[at + 1] = count(mul(a, w1));
            if (h >= 3) wins = add(wins, mul(a, w2));
        } else {
            s.TipsPerClass[at] = count(mul(a, w1));
            if (h >= 3) wins = add(wins, mul(a, w1));
        }
    }
    winCombinations = count(wins);
    // The total is capped like the sum of wins, so the difference stays within the same range.
    s.NoWinCombinations = count(std::min(all, kMostCount) - wins);
    s.RowCountWidth =
        static_cast<int16_t>(rt::Format(s.FullSystemRowCount, QStringLiteral("#,##0")).size() + 1);
}

// Appends row count and stake to the text passed in, then fits the whole to the line width. It
// takes the system size from SystemIndex, which must be set before, and leaves the number of slips
// in TicketCount.
void BuildSystemStakeLine(QString& text) {
    State& s = state();
    const core::State& c = core::state();
    const int k = c.GameFormNumbers;
    const int r = k + c.SystemIndex;
    const int64_t rows = rt::exactCombinations(r, k);
    // The row count is capped before it is multiplied by the price, to keep the amount within
    // range. The doubling below applies to the rows and not to the slip fee.
    rt::Currency stake = c.GamePrice * std::min<int64_t>(rows, 1000000000000);
    if (c.DoubleDrawGame) stake = stake * int64_t(2);
    // A tip count of 0 would need endless slips; one row per slip is the least there is.
    const int64_t perSlip = std::max<int64_t>(c.MaxTipsPerTicket, 1);
    rt::Currency fee;
    // Rows that do not fit on one slip are spread over normal slips, rounded up: 10 numbers at 6
    // per row give C(10,6) = 210 rows, and at 12 per slip (210 + 11) / 12 = 18 slips. Otherwise a
    // single system slip is charged.
    if (rows > c.MaxTipsPerTicket) {
        core::state().TicketCount =
            static_cast<int32_t>(std::min<int64_t>((rows + perSlip - 1) / perSlip, INT32_MAX));
        fee = c.NormalSlipFeeOneWeek;
    } else {
        core::state().TicketCount = 1;
        fee = c.SystemSlipFeeOneWeek;
    }
    // The fees are held in currency units already (the record's hundredths are converted on load).
    stake += fee * int64_t(core::state().TicketCount);
    text += QStringLiteral(" / ") + rt::Format(count(rows), QStringLiteral("#,##0")) +
            QStringLiteral(" Spielreihen, ") + rt::Format(stake, QStringLiteral("#,##0.00")) +
            QLatin1Char(' ') + c.CurrencyName + QStringLiteral(" Spieleinsatz");
    QString fill = QStringLiteral(" ");
    int16_t offset = 0;
    const bool asText = s.HeadLineAsText;
    s.HeadLineAsText = true;
    SetHeadLine(GetCharsPerLine(), text, fill, offset);
    s.HeadLineAsText = asText;
}

// Lists one page per system size, or a single page when GamesPerTicket names a size. Both early
// and normal exits go through finish, so the saved settings come back after a cancel as well.
void ListFullSystemPerformance() {
    State& s = state();
    core::State& c = core::state();
    const printing::State& p = printing::state();
    // 1.
    s.RowHits.fill(0);
    const int16_t savedType = c.GameType, savedSystem = c.SystemIndex, savedWidth = c.RowWidth;
    bool printingUsed = false;
    auto finish = [&] {
        // 9.
        if (printingUsed || core::state().PrinterRequested) SetWideOutput(0);
        core::state().MultiTicketRun = false;
        c.GameType = savedType;
        c.SystemIndex = savedSystem;
        c.RowWidth = savedWidth;
        // Called once the saved game type is back in place, not before.
        systems::SetSpielformFlags(true);
        core::state().StatisticsGroup = false;
        core::state().TicketHeadVisible = true;
        if (core::state().OutputForm) core::state().OutputForm->helpContext = 0;
    };
    // 2.
    core::ConvertDrawDate(-1);
    core::SetRulesForDrawWeek(0);
    core::state().RulesSwitched = false;
    c.RulesSwitchPending = false;
    // 3.
    core::state().DistributionAnalysisMode = true;
    if (core::state().OutputForm) core::state().OutputForm->helpContext = 5015;
    ShowPrintOptions();
    core::state().DistributionAnalysisMode = false;
    if (!go()) return finish();
    // 4.
    const int k = c.NumbersPerGame;
    // A size counts the numbers beyond a plain row: 49 numbers at 6 per row give 1 to 43, and
    // GamesPerTicket = 10 gives just 4. The range is fixed here because the loop below overwrites
    // GamesPerTicket.
    int first = 1, last = c.HighestNumber - k;
    if (c.GamesPerTicket != 0) first = last = c.GamesPerTicket - k;
    // 5.
    core::state().DrawEvaluationMode = true;
    core::state().TicketAboveThreshold = true;
    core::state().TicketHeadVisible = false;
    core::ApplyMinimumStake(c.GamePrice);
    s.ZusatzzahlClasses = draws::CheckZusatzzahlDraw() != 0;
    // The yardstick p1 is the chance of one plain row. For 6 of 49 that is 260,624 winning rows
    // out of 13,983,816, about 1.86 %.
    c.RowWidth = c.GameFormNumbers;
    rt::Currency one;
    GetTipsPerClass(one);
    const double all1 = s.FullSystemRowCount.toDouble();
    const double p1 = all1 > 0 ? one.toDouble() / all1 : 0;
    c.ExtraLottery1Played = c.ExtraLottery2Played = true;

    // 6.
    int16_t pass = 0, reset = -1;
    // Nothing in this loop advances pass itself; that is left to BeginListOutput and
    // FinishListOutput, which take it by reference.
    while (pass < 2) {
        BeginListOutput(pass, reset);
        if (!go()) break;
        if (s.PrinterOutput) {
            printingUsed = true;
            SetWideOutput(1);
        }
        s.FirstPagePending = true;
        core::SelectTipCountLimits();
        core::state().MultiTicketRun = first != last;
        core::state().WinClassTableHeading = true;
        // 7.
        for (int size = first; size <= last && go();) {
            CheckUserAbort();
            if (!go()) break;
            c.SystemIndex = static_cast<int16_t>(size);
            const int gk = c.GameFormNumbers;
            const int r = size + gk;
            c.RowWidth = static_cast<int16_t>(r);
            c.GameType = 2;
            systems::SetSpielformFlags(false);
            // Must run before SystemTableHitLevels is read below. The game type is 2 for this step
            // and goes to 1 before the page is drawn.
            systems::BuildSystemWinTable(c.SystemIndex);
            rt::Currency wins;
            GetTipsPerClass(wins);
            const double allR = s.FullSystemRowCount.toDouble();
            const double chance = allR > 0 ? wins.toDouble() / allR : 0;
            systems::State& sys = systems::state();
            c.GamesPerTicket = sys.SystemTableHitLevels;
            if (c.EuroLottoActive) {
                c.GamesPerTicket = static_cast<int16_t>(sys.SystemTableHitLevels - 4);
                sys.SystemTableClassCount = static_cast<int16_t>(sys.SystemTableClassCount - 3);
            }
            c.GameType = 1;
            systems::SetSpielformFlags(false);

            const QString sizeText = plain(gk) + QStringLiteral(" aus ") + plain(r);
            // A copy, because BuildSystemStakeLine extends its argument while the title still
            // needs the bare size text.
            QString stake = sizeText;
            BuildSystemStakeLine(stake);
            core::state().HeadLines[1] =
                QStringLiteral("Leistungstabelle Vollsystem '") + sizeText + QLatin1Char('\'');
            core::state().HeadLines[2] = s.PrinterOutput ? p.BoldOnCode + stake + p.BoldOffCode : stake;
            c.LineCount = 2;
            if (s.PrinterOutput)
                PrintHeadLines(1, c.LineCount);
            else
                s.FirstPagePending = true;
            // Asks for a line beyond the last one of the page, which cannot fit, so a new size
            // does not continue on the page of the previous one.
            int16_t line = static_cast<int16_t>(core::state().PageLastLine + 1);
            int16_t heads = c.LineCount;
            int16_t withHeads = -1;
            CheckNewPage(line, core::state().HeadLines, heads, withHeads);
            if (!go()) break;
            printing::ShowTipsNumeric(core::state().DrawEvaluationMode, false);
            if (!go()) break;

            // The text block: after an empty line on the printer, 9 lines above the box's bottom on
            // the screen.
            if (s.PrinterOutput) {
                PrintLine(s.OutputLine, 0, QString());
            } else if (s.OutputDevice) {
                const double y = s.OutputDevice->scaleHeight() - 9.0 * s.LineHeight;
                // The negative sign marks a position on the device rather than a line number. A
                // height of 600 and a line height of 16 give 600 - 144 = 456, stored as -456. The
                // clamp keeps the value inside int16_t and below zero on a very small box.
                s.OutputLine = static_cast<int16_t>(-std::clamp(y, 1.0, 32767.0));
            }
            // For 7 numbers in 6 of 49, 2,658,776 of 85,900,584 combinations win, about 3.10 %, so
            // the ratio to one row is 1.66 while the stake is C(7,6) = 7 times as high. Without a
            // yardstick the ratio is shown as 0.
            const double ratio = p1 > 0 ? chance / p1 : 0;
            const int64_t rows = rt::exactCombinations(r, gk);
            // Trimmed because the stake line was already padded to the full width for the heading;
            // here it is centred again between the bars.
            blockLine(stake.trimmed());
            blockLine(QStringLiteral("Insgesamt ") +
                      rt::Format(s.FullSystemRowCount, QStringLiteral("#,##0")) +
                      QStringLiteral(" mögliche Kombination(en) mit ") + plain(r) + QStringLiteral(" aus ") +
                      plain(c.HighestNumber) + QStringLiteral(" Zahlen."));
            blockLine(QStringLiteral("Insgesamt ") + rt::Format(wins, QStringLiteral("#,##0")) +
                      QStringLiteral(" Kombination(en) mit Gewinnen (entspricht ") +
                      rt::Format(100.0 * chance, QStringLiteral("#,##0.00")) + QStringLiteral(" %)."));
            blockLine(QString());
            SetOutputForeColor(c.HighlightColor);
            blockLine(QStringLiteral("Die Chance auf einen Gewinn ist ") +
                      rt::Format(ratio, QStringLiteral("#,##0.00")) +
                      QStringLiteral(" mal höher als bei einer Tipp-Reihe!"));
            blockLine(QStringLiteral("Der Einsatz ist jedoch ") +
                      rt::Format(count(rows), QStringLiteral("#,##0")) +
                      QStringLiteral(" mal höher als bei einer Tipp-Reihe!"));
            SetOutputForeColor(c.TipNumberColor);
            blockLine(QStringLiteral("Die Chance auf ") + plain(gk) +
                      QStringLiteral(" Richtige ist genauso groß wie bei ") + QString::number(rows) +
                      QStringLiteral(" Einzelreihen."));
            blockLine(QString());
            SetOutputForeColor(c.HighlightColor);
            blockLine(QStringLiteral(
                "Die beiden rechten Spalten zeigen die Reihen, die das Trefferbild der linken enthalten."));
            SetOutputForeColor(c.SurfaceForeColor);
            if (!go()) break;
            // The printer pass does not wait and moves straight on to the next size.
            if (c.ScreenDeviceActive) {
                ShowOutputWindow();
                if (!go()) break;
                // A redraw asked for in the wait draws the same page again from its head lines.
                if (c.RedrawMode) continue;
            }
            ++size;
        }
        // 8.
        if (c.ScreenDeviceActive && core::state().PrinterRequested) ClearOutputBox();
        FinishListOutput(pass, 0);
    }
    finish();
}

}  // namespace numaris::shell
