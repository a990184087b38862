/*
 * Counts how often each k-number combination turns up in the draws of a chosen period and reports
 * the most frequent ones. RunCombinationAnalysis takes period, options and size from the dialogs,
 * turns the period into bit masks and calls CountCombinations once per size, with a callback that
 * refreshes the progress text and polls for an abort. Each run is written to its text file; with
 * the full evaluation switched on, summaryAndList then shows the summary, asks for a threshold,
 * writes the byte file and prints the list. The steps talk to each other through the global core
 * and shell state, where ContinueFlag at -1 means carry on, so it is tested after calls that may
 * end the command.
 */
#include "statistics/combination_analysis.h"

#include <QFile>
#include <algorithm>
#include <bit>

#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/caches.h"
#include "draws/evaluation_listings.h"
#include "draws/state.h"
#include "generation/progress_box.h"
#include "generation/state.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/format.h"
#include "shell/headline.h"
#include "shell/option_tables.h"
#include "shell/output_device.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/progress_box.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "statistics/distribution_report.h"
#include "statistics/rebuild.h"
#include "statistics/store.h"
#include "systems/combinations.h"
#include "systems/performance_table.h"
#include "systems/state.h"
#include "systems/system_info.h"
#include "systems/system_rows.h"
#include "tickets/state.h"

namespace numaris::statistics {

namespace {

bool go() {
    return core::state().ContinueFlag == -1;
}

// Without a clock in the platform this is an invalid QDateTime; stamp then yields only the bar
// between two empty texts, and secondsBetween yields 0.
QDateTime now() {
    const auto& p = platform::get();
    return p.clock ? p.clock->now() : QDateTime();
}

QString stamp(const QDateTime& t) {
    return t.toString(QStringLiteral("dd.MM.yy")) + QStringLiteral(" | ") +
           t.toString(QStringLiteral("hh:mm:ss"));
}

// Seconds between two clock readings; a run across midnight still counts forward.
int64_t secondsBetween(const QDateTime& a, const QDateTime& b) {
    if (!a.isValid() || !b.isValid()) return 0;
    return std::max<int64_t>(0, a.secsTo(b));
}

// The right end of "###,###,###" as long as `width`, without a leading ",".
QString countIn(int64_t value, int width) {
    // A count of zero becomes blanks over the full width, so the column stays aligned.
    return (value == 0 ? QString() : groupedCount(value)).rightJustified(width);
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    // The callback reports success only if the file opens and the whole array is accepted, so a
    // short write counts as a failure.
    return rt::rebuildFile(path, [&bytes](const QString& temp) {
        QFile f(temp);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    });
}

QByteArray linesBytes(const QStringList& lines) {
    QByteArray bytes;
    // The last line gets a line end too.
    for (const QString& line : lines) bytes += rt::toCp1252(line) + "\r\n";
    return bytes;
}

// What summaryAndList needs of one finished size. It holds its own copy of the run, including the
// frequency tables.
struct SizeResult {
    CombinationRun Run;
    QString SizeText;  // "3-er Kombinationen"
    QString FileName;
    QString AnalysedLine;
};

// The summary message, the threshold question and the list of one size; false when the user ended
// the command.
bool summaryAndList(const SizeResult& r, int k);

}  // namespace

QString groupedCount(int64_t value) {
    return rt::Format(double(value), QStringLiteral("###,###,###")).trimmed();
}

QString AnalysedLine(const CombinationRun& run) {
    return groupedCount(run.Tested) + QStringLiteral(" von ") + groupedCount(run.Total) +
           QStringLiteral(" Kombinationen analysiert.");
}

QStringList CombinationAnalysisLines(const CombinationRun& run, int k, const QString& basis,
                                     const QString& startStamp, const QString& endStamp, int64_t seconds) {
    QStringList lines;
    lines << QStringLiteral("Analyse der ") + QString::number(k) +
                 QString::fromUtf8("-er Kombinationen mit höchster Häufigkeit")
          << basis << QString() << startStamp + QStringLiteral(" --  Start");
    // Lines holds the combinations in the order they were met, each one having equalled or beaten
    // the highest frequency up to that moment, so the frequencies rise down the file and the last
    // line belongs to the leader.
    for (const auto& [mask, freq] : run.Lines)
        lines << combinationText(mask) + QStringLiteral("  --  ") + QString::number(freq).rightJustified(2) +
                     QStringLiteral(" mal");
    lines << endStamp + QStringLiteral(" --  Ende") << QString() << AnalysedLine(run)
          << QStringLiteral("Gesamtzeit: ") + systems::FormatDuration(seconds);
    return lines;
}

// There is no header and no separator, so a reader has to know k to split the bytes into records
// of k + 1. With k = 3 the combination 5, 12, 40 drawn 7 times becomes the bytes 5, 12, 40, 7.
// Numbers are bit positions of a 64-bit mask and therefore fit in a byte; only the frequency needs
// the cap.
QByteArray CombinationDataBytes(const CombinationRun& run, int lowest) {
    QByteArray bytes;
    for (int g = int(run.Tables.size()) - 1; g >= std::max(lowest, 0); --g) {
        for (uint64_t mask : run.Tables[size_t(g)]) {
            for (int16_t v : combinationNumbers(mask)) bytes += char(uint8_t(v));
            bytes += char(uint8_t(std::min(g, 255)));
        }
    }
    return bytes;
}

QString CombinationFileName(const QString& weekFileName, int k) {
    QString name = weekFileName;
    // Cutting the folder off first keeps the replacements below from touching a folder name that
    // happens to contain the same letters. With neither separator present cut is -1 and the whole
    // name stays.
    const int cut = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    name = name.mid(cut + 1);
    name.replace(QStringLiteral("LO"), QStringLiteral("AN"));
    // Three digits for k give each size its own file: "LO07PAR.TXT" with k = 4 becomes
    // "AN07004.TXT".
    name.replace(QStringLiteral("PAR"), QString::number(k).rightJustified(3, QLatin1Char('0')));
    return name;
}

QString CombinationDataFileName(const QString& analysisFileName) {
    QString name = analysisFileName;
    if (name.size() >= 2) name[1] = QLatin1Char('D');
    return name;
}

QStringList CombinationSummaryLines(const CombinationRun& run, int lowest, const QString& sizeText) {
    const int highest = run.Highest;
    const int freqWidth = int(QString::number(highest).size());
    // The widest count sets the column width for all frequency lines, so this pass over the tables
    // has to come before the first line is built.
    int64_t largest = 0;
    for (const auto& t : run.Tables) largest = std::max<int64_t>(largest, int64_t(t.size()));
    const int countWidth = int(groupedCount(largest).size());
    QStringList lines;
    lines << QStringLiteral("Die Analyse der ") + sizeText
          << QString::fromUtf8(" hat folgende Häufigkeiten ergeben:") << QString();
    // Frequencies that no combination reached are listed as well, with a blank count. The three
    // lines after this loop are a blank and the two-line question; summaryAndList relies on that
    // number when it cuts them off for printing.
    for (int g = highest; g >= lowest; --g) {
        const int64_t n = size_t(g) < run.Tables.size() ? int64_t(run.Tables[size_t(g)].size()) : 0;
        lines << QString::fromUtf8("Häufigkeit '") + QString::number(g).rightJustified(freqWidth) +
                     QStringLiteral("': ") + countIn(n, countWidth) + QStringLiteral(" mal");
    }
    lines << QString() << QString::fromUtf8("Sie können gleich auswählen, ab welcher ")
          << QString::fromUtf8("Häufigkeit Sie die Liste anzeigen wollen.");
    return lines;
}

namespace {

// The draws of the period as masks of their main numbers.
std::vector<uint64_t> periodDraws() {
    const core::State& c = core::state();
    const shell::State& sh = shell::state();
    const draws::ServiceState& d = draws::serviceState();
    // Turns run indexes into 1-based positions in DrawMasks. With two draws per entry, position p
    // covers masks 2p - 1 and 2p: if the history starts at 100 and the run goes from 103 to 104,
    // positions 4 to 5 become masks 7 to 10.
    int32_t first = sh.RunFirstIndex - d.HisFirstIndex + 1, last = sh.RunLastIndex - d.HisFirstIndex + 1;
    if (c.DoubleDrawGame) {
        first = 2 * first - 1;
        last = 2 * last;
    }
    // A period reaching beyond the loaded masks is trimmed to them; one lying wholly outside gives
    // an empty result.
    first = std::max(first, 1);
    last = std::min<int32_t>(last, int32_t(d.DrawMasks.size()));
    std::vector<uint64_t> out;
    for (int32_t i = first; i <= last; ++i) out.push_back(d.DrawMasks[size_t(i - 1)].Numbers);
    return out;
}

void showProgress(int64_t tested, const CombinationRun& partial, int64_t total, const QString& totalText,
                  const QDateTime& start, bool first) {
    const QDateTime t = now();
    QString text = QString::fromUtf8(" Prüfe Kombination ##") + QStringLiteral(" von ") + totalText;
    // The count is padded to the width of the total so the text after it does not shift while the
    // digits grow.
    text.replace(QStringLiteral("##"), groupedCount(tested).rightJustified(int(totalText.size())));
    text += QLatin1Char('\r') + QStringLiteral(" Uhrzeit: ") + t.toString(QStringLiteral("hh:mm:ss"));
    // The opening call has neither a leader nor a measured time, so it stops after the clock line.
    if (!first) {
        text += QStringLiteral(" -- ") + QString::number(partial.Highest).rightJustified(4) +
                QLatin1Char('/') + combinationText(partial.Leader);
        const int64_t elapsed = secondsBetween(start, t);
        // Projects the whole run from the share done: 500 of 2,000 tested in 30 seconds gives 120
        // seconds. Zero tested would divide by zero and is caught.
        const int64_t estimate =
            tested > 0 ? int64_t(std::llround(double(total) / double(tested) * double(elapsed))) : 0;
        text += QLatin1Char('\r') + QStringLiteral(" Insgesamt ") + systems::FormatDuration(elapsed) +
                QStringLiteral(" von ") + systems::FormatDuration(estimate);
    }
    systems::ShowXPlainText(text);
}

}  // namespace

void RunCombinationAnalysis() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    // Preparation.
    const bool thresholdOnly = c.ThresholdOnlyOptions;
    c.ThresholdOnlyOptions = true;
    shell::SetStatisticsOptionTexts(true);
    // Grows OptionValues as needed. The returned reference is used at once, because a later growth
    // may move the storage.
    auto option = [&sh](int i) -> int16_t& {
        if (core::state().OptionValues.size() <= size_t(i))
            core::state().OptionValues.resize(size_t(i) + 1, 0);
        return core::state().OptionValues[size_t(i)];
    };
    // The starting values are printer off, screen on, all combinations off. The same three slots
    // are read back below once the dialog has run.
    option(0) = 0;
    option(1) = -1;
    option(2) = 0;
    core::state().HypotheticalEvaluation = true;
    core::state().PartnerAnalysisMode = true;
    QString fromText, startWeekText, startYearText;
    int16_t startWeek = 0, startYear = 0;
    GetAnalysisRange(true, fromText, startWeekText, startYearText, startWeek, startYear);
    core::state().PartnerAnalysisMode = false;
    // These shared values are borrowed as working variables: NumbersPerGame carries the chosen
    // size and later the threshold, RowWidth the size k. Keep n for the real numbers per game,
    // since the field changes meaning during the run.
    const int16_t n = c.NumbersPerGame, savedHighest = c.HighestNumber, savedWidth = c.RowWidth;
    const bool keepXplain = core::state().KeepXplain;
    auto restore = [&] {
        c.NumbersPerGame = n;
        c.HighestNumber = savedHighest;
        c.RowWidth = savedWidth;
        c.ThresholdOnlyOptions = thresholdOnly;
        core::state().HypotheticalEvaluation = false;
        core::state().KeepXplain = keepXplain;
    };
    if (!go()) return restore();
    const bool all = option(2) != 0;
    core::state().PrinterRequested = option(0) != 0;
    core::state().ScreenOutput = option(1) != 0;
    core::state().GenerateMode = true;
    QString sizeDigits, sizeText, fileName;
    systems::CheckKombiParams(sizeDigits, sizeText, fileName, true);
    core::state().GenerateMode = false;
    if (!go()) return restore();
    // The dialog hands the chosen size back in NumbersPerGame; the real value is put back straight
    // afterwards.
    const int16_t chosen = c.NumbersPerGame;
    c.NumbersPerGame = n;
    core::state().KeepXplain = true;
    core::state().XplainShown = true;
    shell::state().StepWidth = 1;
    core::state().BankNumberCount = 0;
    generation::PlaceXPlainPanel(core::state().OutputForm.get(), 0);
    // The cache has to be loaded before periodDraws, which reads DrawMasks directly from the
    // service state.
    if (draws::serviceState().DrawHistoryString.isEmpty()) draws::LoadHisCache();
    const std::vector<uint64_t> drawMasks = periodDraws();
    QString basis;
    draws::GetDataBasisText(basis, sh.RunFirstIndex, sh.RunLastIndex);

    // One chosen size gives a single round, or none if it exceeds n. A choice of 0 runs every size
    // from 3 to n - 1, so 3, 4 and 5 for a game of six numbers.
    int first = chosen, last = std::min<int>(chosen, n);
    if (chosen == 0) {
        first = 3;
        last = n - 1;
    }
    bool aborted = false, cancelled = false;
    QString lastFile;
    for (int k = first; k <= last && !aborted && !cancelled; ++k) {
        c.NumbersPerGame = int16_t(k);
        // When all sizes run, the texts have to be fetched anew for each k, and NumbersPerGame
        // must already hold k at this point.
        if (chosen == 0) systems::CheckKombiParams(sizeDigits, sizeText, fileName, false);
        fileName = CombinationFileName(tickets::state().ParFilePath, k);
        core::state().HeadLines[1] = sizeText + QStringLiteral(" analysieren");
        core::state().HeadLines[2] = basis;
        c.LineCount = 2;
        c.RowWidth = int16_t(k);
        shell::PrintHeadLines(1, c.LineCount);
        shell::LayoutArrowBox();
        GetProgressBar();
        int32_t step = 0;
        bool showBar = false;
        InitProgressBar(step, showBar);
        const QDateTime start = now();
        int lastPercent = 0;
        QString totalText;
        // Worked out ahead of the count because CountCombinations tallies every draw before its
        // first callback, and the panel should show the total during that time.
        const int64_t total = CombinationTotal(drawMasks, n, k, c.HighestNumber);
        showProgress(0, CombinationRun{}, total, groupedCount(total), start, true);
        const CombinationRun run =
            CountCombinations(drawMasks, n, k, c.HighestNumber, all, [&](const CombinationRun& part) {
                if (totalText.isEmpty()) totalText = groupedCount(part.Total);
                shell::CheckUserAbort();
                // Returning false makes CountCombinations stop and mark the run as aborted; what
                // was counted so far is kept.
                if (!go()) return false;
                showProgress(part.Tested, part, part.Total, totalText, start, false);
                const int percent =
                    part.Total > 0 ? int(std::min<int64_t>(100, part.Tested * 100 / part.Total)) : 100;
                // The callback comes every 100 combinations, but the bar is touched only when a
                // full percent is gained. With a total of 13,983,816 that is about once in 1,400
                // calls.
                if (percent > lastPercent) {
                    lastPercent = percent;
                    rebuildState().ProgressBar.Value = percent;
                    systems::SetProgressValue(percent);
                    shell::ShowDefaultStatus();
                }
                return true;
            });
        aborted = run.Aborted;
        const QDateTime end = now();
        // An aborted run is written too; its closing line then shows fewer combinations tested
        // than the total.
        const QStringList lines =
            CombinationAnalysisLines(run, k, basis, stamp(start), stamp(end), secondsBetween(start, end));
        writeBytes(rt::resolvePath(fileName), linesBytes(lines));
        lastFile = fileName;
        core::state().HypotheticalEvaluation = false;
        // Clears the stop signal so the summary and list of the partial result can still run. The
        // aborted flag, not ContinueFlag, ends the loop over the sizes.
        if (aborted) c.ContinueFlag = -1;
        // With no combination found even once there is nothing to list, so the summary is skipped.
        if (all && run.Highest >= 1) {
            SizeResult r{run, sizeText, fileName, AnalysedLine(run)};
            if (!summaryAndList(r, k)) cancelled = true;
        }
    }
    // End of the command.
    core::state().HeadLines[1] = core::state().CommandTitle;
    c.LineCount = 2;
    shell::SetWideOutput(0);
    core::state().ListOutputMode = false;
    generation::HideXPlainPanel(core::state().OutputForm.get());
    core::state().XplainShown = false;
    shell::RestoreStatusPanels();
    restore();
    core::state().KeepXplain = false;
    // The abort ends here: both flags are reset so that it does not carry over to whatever runs
    // next. The editor is offered only after an undisturbed run, and with several sizes only for
    // the last file.
    if (aborted) {
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
    } else if (!cancelled && go() && !lastFile.isEmpty()) {
        OfferEditorView(rt::resolvePath(lastFile));
    }
}

namespace {

QString emptyCell(int k) {
    // As wide as combinationText makes k numbers below 100: k times two digits plus k - 1 commas,
    // so 8 blanks for k = 3.
    return QString(3 * k - 1, QLatin1Char(' '));
}

// Describes one list row. K has to match the size of the listed combinations, because the padding
// cells are built from it.
struct ListLayout {
    int Width = 80;
    QString Separator, LineEnd, Indent;
    int K = 3;
    // The line padded with separator + empty cell while it stays shorter than the width.
    QString padded(QString line) const {
        // This limit must agree with the line break test in listBlock. At width 80 and k = 3 a
        // cell takes 8 characters and each further one 11, so a row ends at 7 cells and 74
        // characters. Indent and LineEnd come on top of that.
        const QString pad = Separator + emptyCell(K);
        while (line.size() + pad.size() < Width) line += pad;
        return Indent + line + LineEnd;
    }
};

void printLine(const QString& text) {
    auto& sh = shell::state();
    // PrintLine works on the line counter in the shell state, and CurrentLine is brought level
    // with it after every line.
    shell::PrintLine(sh.OutputLine, 0, text);
    sh.CurrentLine = sh.OutputLine;
}

bool pageFor(int16_t lines) {
    auto& sh = shell::state();
    auto& c = core::state();
    int16_t needed = int16_t(sh.OutputLine + lines);
    int16_t count = c.LineCount, withHeads = -1;
    // Cleared first, so that afterwards the flag tells whether this very call started a page.
    // Callers depend on that to repeat the block heading.
    sh.NewPageStarted = false;
    shell::CheckNewPage(needed, core::state().HeadLines, count, withHeads);
    return go();
}

void tableTop() {
    auto& sh = shell::state();
    // Remembers where the table body begins; the column rules are drawn from this height down to
    // the current position.
    sh.TableTopY = sh.OutputDevice ? int32_t(sh.OutputDevice->currentY()) : 0;
    sh.PrintedTableTopY = sh.TableTopY;
}

// Heading A and, on the printer, the line above it.
void blockHeading(const QString& sizeText, int g, int64_t count, int64_t fromEntry, bool firstOfBlock,
                  bool belowHighest) {
    auto& sh = shell::state();
    const auto& c = core::state();
    const auto& p = printing::state();
    const QString withG = sizeText + QString::fromUtf8(" mit Häufigkeit '") + QString::number(g) + u'\'';
    const QString a = QStringLiteral("Insgesamt '") + rt::Format(double(count), QStringLiteral("#,##0")) +
                      QStringLiteral("' ") + withG + QStringLiteral(" (Ab Nr.:") +
                      rt::Format(double(fromEntry), QStringLiteral("#,##0")) + u')';
    if (!sh.PrinterOutput) {
        shell::SetOutputForeColor(c.HighlightColor);
        printLine(a);
        shell::SetOutputForeColor(c.SurfaceForeColor);
        printLine(QString());
    } else {
        if (firstOfBlock && belowHighest) {
            // Has to be read before pageFor, which clears the flag. The blank line between two
            // blocks is left out if a page has just begun, either before or through this call.
            const bool fresh = sh.NewPageStarted;
            // Keeps the four heading lines together with the first rows. The caller checks go()
            // again, so returning early here ends the list.
            if (!pageFor(7)) return;
            if (!fresh && !sh.NewPageStarted) printLine(QString());
        }
        if (c.GraphicOutput) shell::SetOutputForeColor(c.HighlightColor);
        printLine(p.BoldOnCode + withG + p.BoldOffCode);
        printLine(QString());
        printLine(p.BoldOnCode + a + p.BoldOffCode);
        printLine(QString());
        if (c.GraphicOutput) shell::SetOutputForeColor(c.SurfaceForeColor);
    }
    tableTop();
}

// One frequency's block; false when the list ends.
bool listBlock(const ListLayout& lay, const QString& sizeText, int g, bool belowHighest,
               const std::vector<uint64_t>& entries) {
    auto& sh = shell::state();
    auto& c = core::state();
    if (!sh.PrinterOutput) {
        core::state().HeadLines[4] =
            sizeText + QString::fromUtf8(" mit Häufigkeit '") + QString::number(g) + u'\'';
        c.LineCount = 4;
    }
    bool first = true;
    // Prints one row and repeats the heading whenever a page has begun. nextEntry is the 1-based
    // position of the row's first combination, shown as "Ab Nr." in that heading.
    auto output = [&](const QString& line, int64_t nextEntry) {
        if (!pageFor(1)) return false;
        if (first || sh.NewPageStarted) {
            blockHeading(sizeText, g, int64_t(entries.size()), nextEntry, first, belowHighest);
            if (!go()) return false;
            first = false;
        }
        printLine(lay.padded(line));
        return go();
    };
    QString line;
    int firstNumber = 0;
    int64_t lineStart = 1;
    for (size_t i = 0; i < entries.size(); ++i) {
        const QString cell = combinationText(entries[i]);
        // Bit v stands for number v, so the lowest set bit is the smallest number of the
        // combination.
        const int lead = std::countr_zero(entries[i]);
        if (line.isEmpty()) {
            line = cell;
            firstNumber = lead;
            lineStart = int64_t(i) + 1;
            continue;
        }
        if (lead != firstNumber) {
            // A new smallest number closes the row and adds an empty one as a gap. Entries must
            // arrive sorted, otherwise the same smallest number would open several groups.
            if (!output(line, lineStart) || !output(emptyCell(lay.K), int64_t(i) + 1)) return false;
            line = cell;
            firstNumber = lead;
            lineStart = int64_t(i) + 1;
        } else if (line.size() + lay.Separator.size() + cell.size() >= lay.Width) {
            if (!output(line, lineStart)) return false;
            line = cell;
            lineStart = int64_t(i) + 1;
        } else {
            line += lay.Separator + cell;
        }
    }
    // The loop prints a row only when the next one begins, so the last row is still pending here.
    if (!line.isEmpty() && !output(line, lineStart)) return false;
    if (c.GraphicOutput) {
        int16_t perRow = sh.LinesPerTableRow;
        // Rules are drawn only after the rows, once the height of the table is known.
        shell::DrawTableRules(perRow, int16_t(lay.Indent.size()), sh.TableTopY);
        tableTop();  // drawn: the page break draws no second set
        // The next frequency starts a new screen page.
        if (!sh.PrinterOutput) sh.OutputLine = core::state().PageLastLine;
    }
    return true;
}

// The entries of a large frequency group are put in order (the counting sorted them already).
void sortingNotice(int64_t count) {
    shell::FormControls* form = core::state().OutputForm.get();
    generation::ShowXPlainPanel(form, true);
    systems::ShowXPlainText(QStringLiteral("\r  Sortiere ") +
                            rt::Format(double(count), QStringLiteral("#,##0")) +
                            QStringLiteral(" Kombinationen....\r\r  Bitte einen Moment warten!"));
    generation::HideXPlainPanel(form);
}

bool summaryAndList(const SizeResult& r, int k) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    const CombinationRun& run = r.Run;
    // A draw-driven count meets only combinations that occur in a draw, so frequency 0 is unknown
    // to it. The count over all combinations also finds those never drawn and can list them.
    const int lowest = run.DrawDriven ? 1 : 0;
    // Summary.
    generation::HideXPlainPanel(core::state().OutputForm.get());
    shell::RestoreStatusPanels();
    core::state().XplainShown = false;
    core::state().HeadLines[3] = r.AnalysedLine;
    c.LineCount = 3;
    shell::PrintHeadLines(1, c.LineCount);
    const QStringList summary = CombinationSummaryLines(run, lowest, r.SizeText);
    for (int i = 1; i <= 3; ++i) c.MessageLines[i] = core::state().HeadLines[i];
    c.MessageLines[4] = QString();
    for (int i = 0; i < summary.size(); ++i) c.MessageLines[5 + i] = summary[i];
    const int16_t count = int16_t(4 + summary.size());
    const int16_t lastFrequencyLine = int16_t(count - 3);
    sh.OverviewLineWidth = 0;
    c.FixedFontMessage = true;
    c.ExtraButtonCaption = QStringLiteral("&Zusammenfassung ausdrucken");
    core::ShowMessage(-1, count, QStringLiteral("HINWEIS"), -1, 2, -1);
    c.FixedFontMessage = false;
    c.ExtraButtonCaption.clear();
    if (!go()) return false;
    // The extra button prints the summary. LineCount stops at the last frequency line so the
    // question stays off the paper, and the answer is reset so it is not taken for a later one.
    if (c.ExtraAnswer == -1) {
        c.ExtraAnswer = 0;
        c.LineCount = lastFrequencyLine;
        int width = 0;
        for (int i = 1; i <= lastFrequencyLine; ++i)
            width = std::max<int>(width, int(c.MessageLines[i].size()));
        sh.OverviewLineWidth = int16_t(width);
        draws::serviceState().OverviewPrintRequested = true;
        draws::PrintAnalysisTime(0);
        if (!go()) return false;
    }
    // Display threshold.
    core::state().CompareOptionsTag = QString::number(lowest);
    // NumbersPerGame carries the threshold through the dialog. It starts one above the highest
    // frequency, a value at which no block would be listed, and gets k back as soon as the answer
    // is read.
    c.NumbersPerGame = int16_t(std::min(run.Highest + 1, int(INT16_MAX)));
    systems::ApplyKombiParams();
    const int threshold = c.NumbersPerGame;
    c.NumbersPerGame = int16_t(k);
    if (!go()) return false;

    // The data file holds every frequency, whatever the threshold.
    writeBytes(rt::resolvePath(CombinationDataFileName(r.FileName)), CombinationDataBytes(run, lowest));

    const QString title = core::state().HeadLines[1];
    int16_t pass = 0, reset = -1;
    bool ok = true, firstPass = true;
    // The loop body does not advance pass itself; that is left to the shell calls it is handed to.
    while (pass < 2) {
        shell::BeginListOutput(pass, reset);
        if (!go()) {
            ok = false;
            break;
        }
        shell::SetWideOutput(1);
        core::state().ListOutputMode = true;
        sh.FirstPagePending = true;
        // Placing the position on the last line makes the first pageFor ask for room beyond the
        // page, so the first row opens a page with its heading.
        sh.OutputLine = core::state().PageLastLine;
        ListLayout lay;
        lay.K = k;
        lay.Width = shell::GetCharsPerLine();
        lay.Separator = QStringLiteral(" | ");
        lay.LineEnd = QStringLiteral("|");
        lay.Indent = sh.PrinterOutput ? QString() : QStringLiteral("  ");
        sh.NewTableFlag = true;
        if (c.GraphicOutput) {
            sh.LinesPerTableRow = 1;
            // The rule positions are taken from a full row while it still has its bars. The blanks
            // set afterwards are exactly as wide, so the cells stay between the drawn rules.
            shell::FindSeparatorPositions(lay.padded(emptyCell(k)), QStringLiteral("|"));
            lay.Separator = QStringLiteral("   ");
            lay.LineEnd = QStringLiteral(" ");
        }
        for (int g = run.Highest; g >= lowest && ok; --g) {
            // The index is in range because CountCombinations sizes Tables to at least Highest + 1
            // when tables are requested.
            const auto& entries = run.Tables[size_t(g)];
            if (entries.empty()) continue;
            if (firstPass && run.DrawDriven && entries.size() > 1000) sortingNotice(int64_t(entries.size()));
            if (g < threshold) continue;
            ok = listBlock(lay, r.SizeText, g, g < run.Highest, entries);
        }
        firstPass = false;
        core::state().HeadLines[1] = title;
        // listBlock raises LineCount to 4 on the screen for its frequency heading, so it is set
        // back before the next pass.
        c.LineCount = 3;
        if (!ok) break;
        shell::FinishListOutput(pass, -1);
    }
    shell::SetWideOutput(0);
    core::state().ListOutputMode = false;
    return ok && go();
}

}  // namespace

}  // namespace numaris::statistics
