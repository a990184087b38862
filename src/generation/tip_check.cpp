/*
 * Tests the tip entered in the number grid against the draws of a chosen period and shows its wins
 * per class in a box of the grid, or prints them. SetUpTipCheckBox makes the box the output device
 * and keeps the previous one until ReleaseTipCheckBox gives it back. CheckTipClick lends the tip
 * to the shared core state as the only game, runs the historical test and copies its class counts
 * to WinClassCounts, from which ShowTipCheckTable draws. TipAnalysed together with AnalysedRow
 * says whether the table still belongs to the entered numbers; changes to the row, the period or a
 * deletion reset it.
 */
#include "generation/tip_check.h"

#include <QColor>
#include <algorithm>
#include <array>

#include "core/calendar.h"
#include "core/messagebox.h"
#include "core/slots.h"
#include "core/state.h"
#include "draws/caches.h"
#include "draws/state.h"
#include "generation/historical_test.h"
#include "generation/number_grid.h"
#include "generation/number_grid_buttons.h"
#include "generation/number_grid_callers.h"
#include "generation/state.h"
#include "generation/ticket_block.h"
#include "platform/recording_surface.h"
#include "runtime/currency.h"
#include "runtime/format.h"
#include "shell/output_device.h"
#include "shell/paging.h"
#include "shell/state.h"
#include "statistics/store.h"
#include "systems/state.h"
#include "systems/system_rows.h"

namespace numaris::generation {

namespace {

// The lowest byte is red: 0x0000FF gives pure red, 0xFF0000 pure blue.
QColor fromBgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The wait line and the stake line stand two and a half lines above the box's bottom.
int32_t waitLineTop() {
    // Without a device the height is 0 and the result is clamped to 0, never negative.
    const auto& sh = shell::state();
    const platform::Surface* d = sh.OutputDevice;
    const double height = d ? d->scaleHeight() : 0;
    return int32_t(std::max(0.0, height - sh.LineHeight * 2.5));
}

QString formatAmount(rt::Currency amount) {
    QString text, number;
    required(printFormHooks().FormatQuota, "FormatQuota")(amount, text, number, 1, 0, false);
    return text;
}

// The output device is the grid's box again (after a print job, or when the view brought its own).
void selectTipCheckBox(NumberGridController& grid) {
    // The metrics are set up last because they depend on the device and font chosen before.
    auto& sh = shell::state();
    auto& c = core::state();
    c.ScreenDeviceActive = true;
    c.GraphicOutput = true;
    sh.PrinterOutput = false;
    sh.OutputDevice = grid.XPlainBox.get();
    if (sh.OutputDevice) sh.OutputDevice->setFontName(QStringLiteral("Courier New"));
    shell::InitOutputMetrics();
}

// The caption of the grid with the test period.
void setTipCheckCaption(NumberGridController& grid) {
    const auto& set = required(printFormHooks().SetOutputCaption, "SetOutputCaption");
    // The caption is built with evaluation mode off; the mode is put back afterwards because the
    // table and the test use the same shared flag.
    const bool evaluation = core::state().DrawEvaluationMode;
    core::state().DrawEvaluationMode = false;
    QString caption = grid.controls().caption(QString());
    set(caption, 0);
    core::state().DrawEvaluationMode = evaluation;
    grid.controls().setCaption(QString(), caption);
}

// The numbers of the current frame, in their order: the row that is tested.
std::vector<int16_t> enteredNumbers(const NumberGridController& grid) {
    // Empty fields hold no positive number and are left out. The order is kept, so the same
    // numbers in another order count as a different tip when compared with AnalysedRow.
    std::vector<int16_t> numbers;
    for (int16_t v : grid.rowNumbers(grid.drawNo()))
        if (v > 0) numbers.push_back(v);
    return numbers;
}

}  // namespace

// The win text depends on the flags at the time of the call, so ShowTipCheckTable sets
// TicketAboveThreshold to the real result just before. With two weeks lacking payouts and no paid
// win it reads "Keine Quote für 2 Wochen"; with a paid win the sum comes first and the missing
// weeks follow.
QString TipCheckStakeLine() {
    const auto& c = core::state();
    const auto& d = draws::serviceState();
    const QString stake = QStringLiteral(" Einsatz: ") + formatAmount(d.WeekMainGameStakes);
    QString win;
    if (!c.PayoutHistoryAvailable)
        win = QStringLiteral("Keine Quote");
    else if (core::state().TicketAboveThreshold && d.MissingPayoutWeeks > 0) {
        // Weeks whose payouts are all zero hold none: their wins are not summed as 0,00.
        const QString weeks =
            QString::number(d.MissingPayoutWeeks) +
            (d.MissingPayoutWeeks == 1 ? QStringLiteral(" Woche") : QStringLiteral(" Wochen"));
        win = d.PaidWinWeeks == 0
                  ? QStringLiteral("Keine Quote für ") + weeks
                  : formatAmount(d.WeekLottoWins) + QStringLiteral(", keine Quote für ") + weeks;
    } else if (core::state().TicketAboveThreshold)
        win = formatAmount(d.WeekLottoWins);
    else
        win = QStringLiteral("Kein Gewinn");
    return stake + QStringLiteral("  ---  Gewinn: ") + win;
}

void ShowTipCheckTable(bool withRules, bool withLine) {
    auto& c = core::state();
    auto& sh = shell::state();
    const auto& d = draws::serviceState();
    const bool screen = !sh.PrinterOutput;
    platform::Surface* box = sh.OutputDevice;
    if (screen) {
        sh.OutputLine = 1;
        if (box) box->cls();
    }
    // The extra lotteries are hidden from the table and follow the player's settings again at the
    // end.
    c.ExtraLottery1Played = false;
    c.ExtraLottery2Played = false;
    // The row counts however few hits it had, so that the table always shows it.
    core::state().TicketAboveThreshold = true;
    if (screen && box) box->setCurrentY(sh.LineHeight);
    required(printFormHooks().PrintWinClassTable, "PrintWinClassTable")(withRules && screen);
    if (c.ContinueFlag != -1) return;
    if (!c.ControlsUpdating && withLine) {
        // The table's row always counts; the win line tells whether the tip reached a class.
        bool won = false;
        // Classes count from 3 hits upwards; one count other than zero is enough for a win.
        for (int k = 3; k < c.WinClassCount && k < int(d.WinClassCounts.size()); ++k)
            if (d.WinClassCounts[size_t(k)] != 0) won = true;
        core::state().TicketAboveThreshold = won;
        QString line = TipCheckStakeLine();
        core::state().TicketAboveThreshold = true;
        if (sh.PrinterOutput) {
            QString empty;
            shell::PrintLine(sh.OutputLine, 0, empty);
            if (c.ContinueFlag != -1) return;
            QString fill = QStringLiteral(" ");
            int16_t offset = 0;
            shell::SetHeadLine(shell::GetCharsPerLine(), line, fill, offset);
            QString on, off;
            shell::GetInlineBoldCodes(on, off);
            line = on + line + off;
        } else {
            // On screen the line is placed by position: OutputLine carries the negated top edge
            // instead of a line number, capped so that it fits 16 bits.
            sh.OutputLine = int16_t(-std::min<int32_t>(waitLineTop(), 32767));
        }
        const bool graphic = c.GraphicOutput;
        if (graphic) shell::SetOutputForeColor(c.FocusBackColor);
        shell::PrintLine(sh.OutputLine, 0, QStringLiteral("  ") + line);
        if (graphic) shell::SetOutputForeColor(c.InputTextColor);
        if (d.WeekPayoutsMissing)
            shell::PrintLine(sh.OutputLine, 0,
                             QStringLiteral("  (In mindestens einer Woche fehlte die Quote! (Jackpot?))"));
    }
    if (!c.ControlsUpdating && screen && box) box->refresh();
    c.ExtraLottery1Played = c.PlayExtraLottery1;
    c.ExtraLottery2Played = c.PlayExtraLottery2;
}

// Draws the empty table, without the stake line, since no result belongs to it.
void ClearTipCheckTable() {
    auto& d = draws::serviceState();
    std::fill(d.WinClassCounts.begin(), d.WinClassCounts.end(), 0);
    ShowTipCheckTable(true, false);
}

void SetUpTipCheckBox(NumberGridController& grid) {
    auto& c = core::state();
    auto& sh = shell::state();
    // The previous device and its flags are saved before selectTipCheckBox overwrites them;
    // ReleaseTipCheckBox relies on these copies.
    grid.SavedOutputDevice = sh.OutputDevice;
    grid.SavedScreenDevice = c.ScreenDeviceActive;
    grid.SavedGraphicOutput = c.GraphicOutput;
    const core::ControlTable& t = grid.controls();
    // A missing or zero size is raised to 1, so the surface never has an empty extent.
    const double width = std::max(t.get(QStringLiteral("XPlain"), core::ControlProp::Width).toInt(), 1);
    const double height = std::max(t.get(QStringLiteral("XPlain"), core::ControlProp::Height).toInt(), 1);
    auto box = std::make_shared<platform::RecordingSurface>(width, height);
    box->setFontName(QStringLiteral("Courier New"));
    // The grid owns the box while the shell holds only a plain pointer to it, so the box must
    // outlive its time as the output device.
    grid.XPlainBox = box;
    selectTipCheckBox(grid);
    // The first test period is the statistics period within the history, the one the caption names;
    // statistics that name no weeks yet give the history's.
    QString fromText, startWeekText, startYearText;
    int16_t startWeek = 0, startYear = 0;
    statistics::GetAnalysisRange(false, fromText, startWeekText, startYearText, startWeek, startYear);
    const auto& d = draws::serviceState();
    const auto& st = statistics::serviceState();
    // Either week text being blank is enough to fall back to the whole history; the indexes and
    // the texts are replaced together so that caption and test name the same weeks.
    if (!c.DrawHistoryAvailable &&
        (st.StatisticsStartWeekText.trimmed().isEmpty() || st.StatisticsEndWeekText.trimmed().isEmpty())) {
        sh.RunFirstIndex = d.HisFirstIndex;
        sh.RunLastIndex = d.HisLastIndex;
        c.PeriodFromText = d.HisFirstWeekText.trimmed();
        c.PeriodToText = d.HisLastWeekText.trimmed();
    }
    core::SetRulesForDrawWeek(0);
    setTipCheckCaption(grid);
    draws::serviceState().WinClassCounts.fill(0);
    c.GamesPerTicket = 1;
    core::state().GamesPerBlock = 1;
    // Set before the first drawing, which therefore leaves out the refresh; AttachTipCheckBox
    // draws again with the flag lifted.
    c.ControlsUpdating = true;
    ShowTipCheckTable(true, false);
}

// Does nothing before SetUpTipCheckBox has made the box. The table is redrawn from the counts
// still in WinClassCounts, with the stake line only if a tip has been tested.
void AttachTipCheckBox(NumberGridController& grid) {
    if (!grid.XPlainBox) return;
    selectTipCheckBox(grid);
    const bool updating = core::state().ControlsUpdating;
    core::state().ControlsUpdating = false;
    ShowTipCheckTable(true, grid.Rows.TipAnalysed);
    core::state().ControlsUpdating = updating;
}

void ReleaseTipCheckBox(NumberGridController& grid) {
    auto& c = core::state();
    auto& sh = shell::state();
    if (!grid.XPlainBox) return;
    // The saved device returns only if the box is still the current one; a device chosen by
    // someone else in the meantime stays. The metrics are then taken anew for the restored device.
    if (sh.OutputDevice == grid.XPlainBox.get()) {
        sh.OutputDevice = grid.SavedOutputDevice;
        c.ScreenDeviceActive = grid.SavedScreenDevice;
        c.GraphicOutput = grid.SavedGraphicOutput;
        shell::InitOutputMetrics();
    }
    grid.SavedOutputDevice = nullptr;
}

// Runs the test for the entered numbers and returns at once if the table already shows them. Row
// counts, the current row and the extra lottery settings are shared with the rest of the program,
// so they are borrowed for the test and set again afterwards.
void CheckTipClick(NumberGridController& grid) {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& d = draws::serviceState();
    const std::vector<int16_t> numbers = enteredNumbers(grid);
    // A table shown for other numbers than those entered is never taken as current.
    if (grid.Rows.TipAnalysed && numbers == grid.AnalysedRow) return;
    // Keeps TipCheckRowChanged from starting a second test while this one is at work; each way out
    // from here has to clear it.
    grid.Rows.AnalysisRunning = true;
    const int16_t keptPerTip = c.NumbersPerTip;
    // The lowest class counted needs 3 hits, so a tip of one or two numbers could never win.
    if (numbers.size() <= 2) {
        c.MessageLines[1] = QStringLiteral("Sie müssen mindestens 3 Zahlen eingeben!");
        core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
        grid.Rows.AnalysisRunning = false;
        if (c.ContinueFlag != -1) grid.escClicked();
        return;
    }
    // Marked as tested before the test runs, together with the numbers it stands for.
    grid.Rows.TipAnalysed = true;
    grid.AnalysedRow = numbers;
    core::state().GamesPerBlock = 1;
    c.NumbersPerGame = grid.LoadNumbersPerGame;
    c.GamesPerTicket = 1;
    // ShowTipCheckTable and the test work with the extra lottery settings, so they are kept here
    // and written back at the end.
    const bool extra1 = c.PlayExtraLottery1, extra2 = c.PlayExtraLottery2;
    ClearTipCheckTable();
    // The wait line.
    const int32_t top = waitLineTop();
    platform::Surface* box = sh.OutputDevice;
    if (box) {
        box->setForeColor(fromBgr(c.FocusBackColor));
        box->setCurrentX(sh.CharWidth * 19.0);
        box->setCurrentY(top);
        box->print(QStringLiteral("Tipp-Analyse. Bitte warten..."), true);
        box->refresh();
        box->setForeColor(fromBgr(c.InputTextColor));
    }
    // The tip is the only game, its numbers in the first positions.
    const auto keptRow = c.CurrentRow;
    // Positions count from 1. The row is zeroed first so that no number of a longer earlier row
    // remains: six numbers fill 1 to 6 and the rest is 0.
    std::fill(c.CurrentRow.begin(), c.CurrentRow.end(), int16_t(0));
    std::copy(numbers.begin(), numbers.end(), c.CurrentRow.begin() + 1);
    // The length of the tip is what was entered, so eight numbers are tested as a tip of eight.
    c.NumbersPerTip = int16_t(numbers.size());
    int16_t analysisResult = 0;
    TestRowsHistorically(false, true, false, analysisResult);
    systems::SetProgressValue(0);
    c.CurrentRow = keptRow;
    c.CurrentDrawNo = 0;
    // The test collects its counts in Run.ClassWinCounts while the table reads WinClassCounts;
    // without this copy the table would stay at the zeros set by ClearTipCheckTable.
    for (int i = 3; i < c.WinClassCount && i < int(d.WinClassCounts.size()); ++i)
        d.WinClassCounts[size_t(i)] = d.Run.ClassWinCounts[size_t(i)];
    // Paints over the wait line with the background colour before the result is drawn.
    if (box) box->line(0, top, box->scaleWidth(), top + sh.LineHeight, box->backColor(), true, true);
    ShowTipCheckTable(true, true);
    c.NumbersPerTip = keptPerTip;
    c.NumbersPerGame = keptPerTip;
    grid.Rows.AnalysisRunning = false;
    c.PlayExtraLottery1 = extra1;
    c.PlayExtraLottery2 = extra2;
}

void PrintTipCheck(NumberGridController& grid) {
    auto& c = core::state();
    auto& sh = shell::state();
    const std::vector<int16_t> numbers = enteredNumbers(grid);
    const int16_t keptPerTip = c.NumbersPerTip;
    c.NumbersPerTip = int16_t(numbers.size());
    // Positions start at 1, so the rows need more places than the tip has numbers; existing longer
    // storage is not shortened.
    c.TicketRows.resize(std::max<size_t>(c.TicketRows.size(), 50));
    // The first index is the position in the tip and the second the game: the tip becomes game 1.
    for (size_t i = 0; i < numbers.size(); ++i) c.TicketRows[i + 1][1] = numbers[i];
    c.GamesPerTicket = 1;
    const bool keptScreen = core::state().ScreenOutput;
    core::state().ScreenOutput = false;
    core::state().PrinterRequested = true;
    c.LineCount = 2;
    core::state().HeadLines[1] = QStringLiteral("Tipp-Zahlenvergleich (Historisch)");
    // The base is the draws of the period tested, named by its weeks.
    QString basis;
    draws::GetDataBasisText(basis, 1, statistics::CountRangeDraws(sh.RunFirstIndex, sh.RunLastIndex));
    core::state().HeadLines[2] = basis;
    int16_t pass = 0, reset = -1;
    shell::BeginListOutput(pass, reset);
    if (c.ContinueFlag == -1) {
        // The first page begins with the head lines.
        int16_t need = int16_t(core::state().PageLastLine + 1), count = c.LineCount, withHeads = -1;
        shell::CheckNewPage(need, core::state().HeadLines, count, withHeads);
    }
    if (c.ContinueFlag == -1) {
        // The tip is printed as a plain ticket without evaluation, win mark or ticket head; the
        // flags are then set for the table, which is an evaluation.
        core::state().DrawEvaluationMode = false;
        core::state().TicketAboveThreshold = false;
        core::state().TicketHeadVisible = false;
        int16_t lines = c.LineCount;
        OutputTicketBlock(lines);
        core::state().TicketHeadVisible = true;
        QString empty;
        shell::PrintLine(sh.OutputLine, 0, empty);
        core::state().TicketAboveThreshold = true;
        core::state().DrawEvaluationMode = true;
        // The table continues on the line where the ticket block ended.
        sh.OutputLine = sh.CurrentLine;
        if (c.ContinueFlag == -1) ShowTipCheckTable(false, true);
        shell::FinishListOutput(pass, 0);
    }
    // Runs after a stopped print job too, so the screen output and the tip length are right again
    // in each case.
    c.NumbersPerTip = keptPerTip;
    core::state().ScreenOutput = keptScreen;
    core::state().PrinterRequested = false;
    // The print job ends on the output window's box; the grid's box is the device again.
    selectTipCheckBox(grid);
}

void PrintTipCheckClick(NumberGridController& grid) {
    if (grid.controls().visible(QStringLiteral("OptionFrame"))) return;
    auto& c = core::state();
    c.ListRequest = true;
    // A tip not yet tested is tested first. With fewer than three numbers the test only shows its
    // message and leaves TipAnalysed false, so nothing is printed.
    if (!grid.Rows.TipAnalysed) {
        CheckTipClick(grid);
        if (!grid.Rows.TipAnalysed) return;
    }
    PrintTipCheck(grid);
    c.ListRequest = false;
    // A print job that was stopped must not end the grid, so its stop is taken back here.
    c.ContinueFlag = -1;
}

void TipCheckPeriodClick(NumberGridController& grid) {
    auto& c = core::state();
    const int16_t drawNo = c.CurrentDrawNo;
    const QString from = c.PeriodFromText, to = c.PeriodToText;
    // These flags shape the period dialog and are lifted straight after it, whether it was
    // confirmed or cancelled.
    c.ThresholdOnlyOptions = true;
    core::state().OptionCount = -1;
    core::state().HypotheticalEvaluation = true;
    QString fromText, startWeekText, startYearText;
    int16_t startWeek = 0, startYear = 0;
    statistics::GetAnalysisRange(true, fromText, startWeekText, startYearText, startWeek, startYear);
    c.ThresholdOnlyOptions = false;
    core::state().HypotheticalEvaluation = false;
    if (c.ContinueFlag == -1) {
        setTipCheckCaption(grid);
        c.CurrentDrawNo = drawNo;
        // Confirming the same period keeps the present result; only a different start or end makes
        // it stale.
        const bool changed =
            !core::sameWeekText(c.PeriodFromText, from) || !core::sameWeekText(c.PeriodToText, to);
        if (changed) grid.Rows.TipAnalysed = false;
        // The test starts by itself only with three numbers or more, so choosing a period for an
        // unfinished tip brings no error message.
        if (changed && enteredNumbers(grid).size() > 2) CheckTipClick(grid);
    } else {
        // Cancelling the dialog ends only the dialog: the stop flags are cleared and the old
        // result stays valid.
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        c.CurrentDrawNo = drawNo;
    }
    grid.focusByName(QStringLiteral("OkButton"));
}

void TipCheckDeleteClick(NumberGridController& grid) {
    ClearDisplay(grid);
    // Without this, entering the same numbers again would be taken for the tip already tested and
    // the table would stay empty.
    grid.Rows.TipAnalysed = false;
    ClearTipCheckTable();
}

// Reacts to each change of the row and starts the test as soon as the row is complete; in other
// grid modes it does nothing.
void TipCheckRowChanged(NumberGridController& grid) {
    if (grid.mode() != GridMode::TipCheck || grid.Rows.AnalysisRunning) return;
    const std::vector<int16_t> numbers = enteredNumbers(grid);
    const std::vector<int16_t> row = grid.rowNumbers(grid.drawNo());
    // The row changed unless it holds the numbers tested.
    if (numbers != grid.AnalysedRow) grid.Rows.TipAnalysed = false;
    // The row still contains its empty fields while numbers does not, so equal sizes mean a full
    // row: with six fields, five entries give 5 against 6 and no test, the sixth starts it.
    if (!grid.Rows.TipAnalysed && !row.empty() && numbers.size() == row.size()) CheckTipClick(grid);
}

}  // namespace numaris::generation
