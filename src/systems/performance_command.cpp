// The command around the performance table: choosing the system, loading its rows, the progress
// display and the output of the groups.
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "core/calendar.h"
#include "core/messagebox.h"
#include "core/output_form.h"
#include "core/state.h"
#include "draws/state.h"
#include "draws/ticket_evaluation.h"
#include "draws/win_classes.h"
#include "generation/progress_box.h"
#include "generation/state.h"
#include "platform/platform.h"
#include "printing/state.h"
#include "printing/win_class_table.h"
#include "runtime/format.h"
#include "shell/output_boxes.h"
#include "shell/output_device.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/print_options.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "systems/choose_system.h"
#include "systems/companions.h"
#include "systems/performance_table.h"
#include "systems/state.h"
#include "systems/system_file.h"
#include "systems/system_info.h"
#include "systems/system_rows.h"

namespace numaris::systems {

// One object for the process, built at the first call. The command fills it before each printed
// line.
PerformanceState& performanceState() {
    static PerformanceState s;
    return s;
}

// Assigns default values into the same object, so references taken earlier stay valid.
void resetPerformanceState() {
    performanceState() = PerformanceState{};
}

namespace {

// -1 means carry on; any other value ends the command. It is asked again after calls that can
// change the flag, such as dialogs, page changes and the abort check.
bool go() {
    return core::state().ContinueFlag == -1;
}

// Whole seconds. Without a clock it gives 0, so differences between two calls are 0 as well.
int64_t nowSeconds() {
    const auto& p = platform::get();
    if (!p.clock) return 0;
    return p.clock->now().toSecsSinceEpoch();
}

// Turns a 1-based row into a bit mask with number v at bit v; element 0 of the row is ignored and
// bit 0 stays clear. The row 1, 3, 4 gives 2 + 8 + 16 = 26. One number outside 1..n makes the
// whole row 0, and the callers drop such rows.
uint64_t maskOf(std::span<const int16_t> row, int width, int n) {
    uint64_t m = 0;
    for (int i = 1; i <= width && size_t(i) < row.size(); ++i) {
        const int v = row[size_t(i)];
        if (v < 1 || v > n || v > 63) return 0;  // no position of the selection
        m |= uint64_t(1) << v;
    }
    return m;
}

// The leading number of a file name "NN-..." ("-" at position 1 to 3), else 0.
int16_t selectionCountFromName(const QString& name) {
    // "10-abc" gives 10, since the dash is at index 2. A name starting with the dash, without one,
    // or with a later first dash gives 0.
    const int dash = name.indexOf(QLatin1Char('-'));
    if (dash < 1 || dash > 3) return 0;
    bool ok = false;
    const int v = name.left(dash).toInt(&ok);
    // 63 is the highest number that fits a 64-bit row mask whose bit 0 stays unused.
    return ok && v > 0 && v <= 63 ? static_cast<int16_t>(v) : 0;
}

}  // namespace

// Each number of the current row becomes one character with that code, not its digits; negative
// numbers become code 0.
void BuildRowText() {
    core::State& c = core::state();
    QString text;
    for (int i = 1; i <= c.RowWidth && size_t(i) < c.CurrentRow.size(); ++i)
        text += QChar(ushort(std::max<int>(0, c.CurrentRow[size_t(i)])));
    performanceState().RowText = text;
}

// Reads the rows as one byte per number, RowWidth bytes per row. Rows with a number outside the
// selection are left out, so the result can be shorter than SystemRowCount.
std::vector<uint64_t> ReadAllSystemRows() {
    State& y = state();
    const core::State& c = core::state();
    std::vector<uint64_t> rows;
    const int width = std::clamp<int>(c.RowWidth, 1, 63);
    const int n = std::clamp<int>(y.SelectionCount, 0, 63);
    // Read in slices up to the end of the file: a damaged row count allocates nothing.
    constexpr int64_t kSlice = 4096;
    // Byte positions count from 1: with 2 header records of 6 bytes the first row starts at 13.
    const int64_t start = int64_t(y.HeaderRecordCount) * width + 1;
    for (int64_t done = 0; done < y.SystemRowCount; done += kSlice) {
        const int64_t count = std::min<int64_t>(kSlice, y.SystemRowCount - done);
        bool atEnd = false;
        // At most 4096 * 63 = 258048 bytes are asked for at a time, which fits the 32-bit length.
        const QByteArray bytes = readSystemBytes(start + done * width, int32_t(count * width), &atEnd);
        std::vector<int16_t> row(size_t(width) + 1, 0);
        // A row cut off at the end of the slice is not used.
        for (int64_t r = 0; r < count && (r + 1) * width <= bytes.size(); ++r) {
            for (int i = 0; i < width; ++i) row[size_t(i + 1)] = uint8_t(bytes[int(r * width + i)]);
            if (const uint64_t m = maskOf(row, width, n)) rows.push_back(m);
        }
        if (atEnd) break;
    }
    return rows;
}

// With a flag other than 0 the user first chooses a system file; with 0 the system already in the
// state is used. The rows are loaded into memory, the file is closed, the table is calculated, and
// then the groups are printed. After the setup, each exit goes through `finish`.
void CalcPerformanceTable(int16_t flag) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    State& y = state();
    draws::ServiceState& d = draws::serviceState();
    PerformanceState& ps = performanceState();
    // HighestNumber is later replaced by the selection count, so the values of the game are kept
    // here.
    const int16_t savedHighest = c.HighestNumber, savedWidth = c.RowWidth;
    bool widthChanged = false;
    c.OwnSystemMode = true;
    core::state().ListOutputMode = true;
    if (core::state().OutputForm) core::state().OutputForm->helpContext = 5016;
    // Sets the modes to fixed idle values rather than to those found on entry. The number range
    // and the row width are put back once `widthChanged` is set; before that they are left as they
    // stand.
    auto finish = [&] {
        core::state().ListOutputMode = false;
        if (widthChanged) {
            c.HighestNumber = savedHighest;
            c.RowWidth = savedWidth;
        }
        core::state().TicketHeadVisible = true;
        c.ExtraLottery1Played = c.PlayExtraLottery1;
        c.ExtraLottery2Played = c.PlayExtraLottery2;
        ps.Active = false;
        ps.MinMax.clear();
        ps.MinMaxSlots.clear();
        y.SchemeEditMode = false;
        y.SchemeSystem = false;
        c.OwnSystemMode = false;
        sh.CompactTable = false;
        y.KombiPlusPlayFlag = false;
        y.NotKombiPlusPlayFlag = true;
        if (core::state().OutputForm) core::state().OutputForm->helpContext = 0;
    };

    // Preparation 2.
    if (flag != 0) {
        y.SchemeSystem = true;
        y.SchemeEditMode = true;
        core::state().HalvoAutoFilterRun = false;
        systems::state().GenerateSystemMode = false;
        c.GamesPerTicket = c.MaxTipsPerTicket;
        ChooseSystemFile(0);
        core::state().HalvoAutoFilterRun = false;
        if (!go()) return finish();
        // The selection count comes from the state, else from the file name, else from
        // FileSelectionCount. With 0 from all three there are no hit sets to enumerate, so the
        // command ends with a message.
        if (y.SelectionCount == 0) y.SelectionCount = selectionCountFromName(y.CurrentFileName);
        if (y.SelectionCount == 0) y.SelectionCount = y.FileSelectionCount;
        if (y.SelectionCount == 0) {
            c.MessageLines[1] = QStringLiteral("Es sind keine Auswahlzahlen angegeben!");
            c.MessageLines[2] = QStringLiteral("Kann das nicht berechnen!");
            core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 2, -1);
            CloseSystemFile();
            return finish();
        }
        BuildSystemHeadline(0);
    } else {
        core::state().StatisticsCommand = true;
    }
    // 3.
    core::state().HeadLines[2] = core::state().HeadLines[1];
    // The old first head line was moved to the second place just before; in the other order it
    // would be lost.
    core::state().HeadLines[1] = core::state().CommandTitle;
    // The mode holds just while the print options are shown and is taken back before the answer is
    // examined.
    core::state().DistributionAnalysisMode = true;
    shell::ShowPrintOptions();
    core::state().DistributionAnalysisMode = false;
    if (!go()) {
        CloseSystemFile();
        return finish();
    }
    // 4.
    core::SetRulesForDrawWeek(0);
    c.SystemChanged = true;
    int16_t kind = 0, showRows = 0;
    draws::PrepareTicketRows(kind, showRows, 1);
    core::state().SuperzahlActive = false;
    draws::InitWinClassRules();
    // Runs before the evaluator is made; `finish` puts both flags back.
    if (y.FullSystemPlayFlag) {
        y.KombiPlusPlayFlag = true;
        y.NotKombiPlusPlayFlag = false;
    }
    // 5.
    PerformanceInput in;
    in.lowestHits = c.EuroLottoActive ? 5 : 3;
    in.highestHits = c.NumbersPerGame;
    in.zusatzCounts = [](int16_t k) { return PerformanceZusatzCounts(k); };
    in.layout = {c.MinWinningHits, c.WinClassCount};
    // Position p of the selection is bit p of a mask, so 63 is the upper end.
    in.selectionCount = std::clamp<int16_t>(y.SelectionCount, 0, 63);
    // 6.
    if (y.BinaryFormat || y.GuaranteeSystemName) {
        // These formats are read in slices straight from the bytes; the others go through
        // ReadSystemRow one at a time.
        in.rows = ReadAllSystemRows();
    } else {
        std::vector<int16_t> row(64, 0);
        for (int64_t i = 1; i <= y.SystemRowCount && i < INT32_MAX; ++i) {
            // A fresh copy per round: a call that changes `index` cannot move the loop, which
            // counts on `i`.
            int32_t index = int32_t(i);
            int16_t ok = 0;
            QString invalid;
            ReadSystemRow(row, index, ok, invalid, 0);
            // Reading stops early when the row failed, is empty and its index lies behind the last
            // row, all three together.
            if (!ok && row[1] == 0 && index > y.SystemRowCount) break;
            if (const uint64_t m = maskOf(row, c.RowWidth, in.selectionCount)) in.rows.push_back(m);
        }
    }
    CloseSystemFile();
    // 7.
    c.HighestNumber = in.selectionCount;
    // From here on HighestNumber is overwritten, and `finish` has to restore it.
    widthChanged = true;

    // Progress: the three lines of the explanation box, widened for them, and the bar.
    shell::FormControls* form = core::state().OutputForm.get();
    // The original width is kept for `hideBox`. Without an output form it is 0 and the width is
    // not touched.
    const int32_t boxWidth = form ? form->XPlain.width : 0;
    if (form) form->XPlain.width = int32_t(std::lround(boxWidth * 1.15));
    generation::ShowXPlainPanel(form, true);
    auto hideBox = [&] {
        generation::HideXPlainPanel(form);
        if (form) form->XPlain.width = boxWidth;
    };
    ps.WideOutput = false;
    const int64_t start = nowSeconds();
    int64_t total = 0;
    int lastPercent = -1;
    // The same product RunPerformanceTable works out for itself. It is needed before the run for
    // the percentage, the time estimate and the width of the counter.
    const int64_t rowChecks =
        PerformanceEvaluationCount(in.selectionCount, in.lowestHits, in.highestHits, in.zusatzCounts) *
        int64_t(in.rows.size());
    const QString totalText = rt::Format(double(rowChecks), QStringLiteral("#,##0"));
    // Called by the table with the row checks done so far; returning false ends the run.
    auto progress = [&](int64_t done) {
        shell::CheckUserAbort();
        if (!go()) return false;
        // A table without any row check counts as finished at 100, which also avoids the division
        // by zero.
        const int percent = int(std::min<int64_t>(100, rowChecks > 0 ? done * 100 / rowChecks : 100));
        // The bar is set when a new whole percent is reached, not at each report.
        if (percent > lastPercent) {
            lastPercent = percent;
            SetProgressValue(percent);
        }
        const int64_t elapsed = std::max<int64_t>(0, nowSeconds() - start);
        // Extrapolates from the speed so far: 25 of 100 checks in 30 seconds give 120 seconds in
        // total. Before the first check there is no estimate.
        total = done > 0 ? int64_t(double(rowChecks) / double(done) * double(elapsed)) : 0;
        // The counter is padded to the length of the total, so the text behind it does not shift
        // as digits are added.
        QString text =
            QStringLiteral(" Prüfe Kombination ") +
            rt::Format(double(done), QStringLiteral("#,##0")).rightJustified(int(totalText.size())) +
            QStringLiteral(" von ") + totalText + QLatin1Char('\n') + QStringLiteral(" Uhrzeit: ") +
            platform::get().clock->now().toString(QStringLiteral("hh:mm:ss"));
        if (done > 0)
            text += QLatin1Char('\n') + QStringLiteral(" Insgesamt ") + FormatDuration(elapsed) +
                    QStringLiteral(" von ") + FormatDuration(total);
        ShowXPlainText(text);
        return true;
    };
    auto eval = makeDrawsEvaluator();
    d.LotteryKind = -1;
    // One report per percent, but at least every 100000 checks: 57,840 checks give a step of 578,
    // 40 million give 100000.
    const int64_t step = std::max<int64_t>(1, std::min<int64_t>(rowChecks / 100, 100000));
    PerformanceRun run = RunPerformanceTable(in, *eval, progress, step);
    const int64_t elapsed = std::max<int64_t>(0, nowSeconds() - start);
    // Comes before the abort test, so the box gets its old width back on both ways.
    hideBox();
    if (run.aborted || !go()) return finish();
    // An aborted run has returned by now, so the result of the previous run stays in place then.
    ps.LastRun = run;

    // Output.
    core::state().TicketHeadVisible = false;
    // The table's chance column stands where the first additional lottery would.
    c.ExtraLottery1Played = true;
    c.ExtraLottery2Played = false;
    const bool wasStatistics = core::state().StatisticsCommand;
    core::state().StatisticsCommand = true;
    // The output loop can run more than once; the question about the format is asked in one round
    // at most.
    bool askedCompact = false;
    ps.Active = true;
    // Nothing in the loop body advances `pass`: BeginListOutput and FinishListOutput drive it, and
    // the value 2 ends the loop.
    int16_t pass = 0, reset = -1;
    while (pass < 2) {
        shell::BeginListOutput(pass, reset);
        if (!go()) break;
        // A list longer than a page is set wide. Above 200 lines the user may also choose the
        // compact form, so 200 lines print without a question and 201 ask.
        if (run.patternTotal > core::state().PageLastLine) {
            if (run.patternTotal > 200 && !sh.CompactTable && !askedCompact) {
                askedCompact = true;
                c.MessageLines[1] = QStringLiteral("Die detaillierte Liste wird ") +
                                    rt::Format(double(run.patternTotal), QStringLiteral("#,##0")) +
                                    QStringLiteral(" Zeilen umfassen.");
                c.MessageLines[2] =
                    QStringLiteral("Soll sie wirklich detailliert dargestellt werden oder in Kompaktformat?");
                c.YesButtonCaption = QStringLiteral("&Kompakt");
                c.NoButtonCaption = QStringLiteral("&Detailliert");
                c.DefaultAnswerKey = QStringLiteral("J");
                core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 1, -1);
                if (!go()) break;
                // The Yes button carries the compact caption, so -1 stands for compact.
                if (c.AnswerFlag == -1) sh.CompactTable = true;
            }
            shell::SetWideOutput(1);
            ps.WideOutput = true;
        }
        if (!sh.PrinterOutput) {
            bool restart = false;
            shell::SelectGraphicPanel(restart);
        }
        int16_t groupNo = 0;
        printing::state().Listing.TableHeadPending = true;
        // The groups are stored by rising hits, each plain group before its Zusatzzahl group.
        // Walking backwards prints the highest hits first: 6 with, 6 without, 5 with, and so on.
        for (auto g = run.groups.rbegin(); g != run.groups.rend() && go(); ++g) {
            ++groupNo;
            const auto sorted = SortedGroupPatterns(*g);
            ps.FirstLine = true;
            ps.Zusatz = g->zusatz;
            // The running number of the group is carried in GamesPerTicket.
            c.GamesPerTicket = groupNo;
            // Shared by both forms: the compact one passes ranges, the detailed one passes each
            // value as both minimum and maximum.
            auto printLine = [&](const std::vector<std::pair<int32_t, int32_t>>& mm, int64_t frequency) {
                // Classes without a column would otherwise keep the counts of the previous line.
                d.WinClassCounts.fill(0);
                ps.MinMaxSlots.clear();
                for (size_t col = 0; col < mm.size(); ++col) {
                    // `col` counts from 0, the layout's columns from 1. The slot is stored even
                    // when it lies outside the counts, so MinMaxSlots stays parallel to MinMax;
                    // just the write of the maximum is skipped.
                    const int slot = in.layout.slotOfColumn(int(col) + 1);
                    ps.MinMaxSlots.push_back(slot);
                    if (slot >= 0 && size_t(slot) < d.WinClassCounts.size())
                        d.WinClassCounts[size_t(slot)] = mm[col].second;
                }
                ps.MinMax = mm;
                ps.Frequency = frequency;
                // The percentage of the group's hit sets is carried in TicketLotteryNumber.
                d.TicketLotteryNumber = PerformanceShare(frequency, g->hitSets);
                int16_t line = static_cast<int16_t>(sh.CurrentLine + 1);
                int16_t heads = c.LineCount;
                int16_t withHeads = -1;
                shell::CheckNewPage(line, core::state().HeadLines, heads, withHeads);
                // The page change can end the command; the line is then not printed and FirstLine
                // stays set.
                if (!go()) return;
                printing::PrintWinClassTable();
                ps.FirstLine = false;
            };
            // A group with a single pattern has nothing to merge and is printed in detail.
            if (sh.CompactTable && sorted.size() > 1) {
                for (const auto& line : PerformanceMinMax(sorted, in.layout)) {
                    printLine(line.minMax, line.frequency);
                    if (!go()) break;
                }
            } else {
                for (const auto& [pattern, frequency] : sorted) {
                    std::vector<std::pair<int32_t, int32_t>> mm;
                    for (int col = 0; col < in.layout.columns(); ++col) {
                        bool ok = false;
                        // Each column takes four hex digits behind the leading "@": column 0 sits
                        // at 1..4, column 1 at 5..8, and "0012" reads as 18.
                        const int v = pattern.mid(1 + col * 4, 4).toInt(&ok, 16);
                        mm.emplace_back(ok ? v : 0, ok ? v : 0);
                    }
                    printLine(mm, frequency);
                    if (!go()) break;
                }
            }
        }
        if (go()) {
            // The table is closed before the summary.
            int16_t lines = sh.LinesPerTableRow;
            shell::DrawTableRules(lines, -1, sh.TableTopY);
            shell::PrintLine(sh.OutputLine, 0, QString());
            // A run shorter than a second counts as one, as the average below divides by it.
            const int64_t seconds = std::max<int64_t>(1, elapsed);
            shell::PrintLine(sh.OutputLine, 0,
                             QStringLiteral("Gesamtrechenzeit ") + FormatDuration(elapsed) +
                                 QStringLiteral(" (Tage/Std:Min:Sek)"));
            shell::PrintLine(sh.OutputLine, 0,
                             QStringLiteral("Insgesamt ") + totalText +
                                 QStringLiteral(" Gewinnauswertungen durchgeführt."));
            shell::PrintLine(sh.OutputLine, 0,
                             QStringLiteral("Im Durchschnitt ") +
                                 rt::Format(double(run.rowChecks / seconds), QStringLiteral("#,##0")) +
                                 QStringLiteral(" Systemreihen/Sekunde geprüft."));
        }
        // Also reached when the groups were stopped midway, unlike the breaks further up, which
        // leave the loop without it.
        shell::FinishListOutput(pass, 0);
    }
    // Taken back just when this command switched it on.
    if (ps.WideOutput) shell::SetWideOutput(0);
    ps.WideOutput = false;
    core::state().StatisticsCommand = wasStatistics;
    finish();
}

}  // namespace numaris::systems
