/*
 * Counts how often numbers were drawn together, keeps the counts in a file of fixed-length records
 * and shows them in three displays. CountPartnerDraw adds up PairCounts draw by draw, and
 * StorePartnerAnalysis then builds the summary and writes it out; AskPartnerReuse can read the
 * same records back into the same state, so the displays need not know where the counts came from.
 * Record 1 is the header, records 2 to 5 hold the summary arrays and record k + 5 holds column k
 * of the matrix. The displays leave early when analysisGoesOn() turns false, and
 * ShowPartnerAnalysis then sets the flags back and returns to the options.
 */
#include "statistics/partner_analysis.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstring>

#include "core/catalogue_draws.h"
#include "core/game.h"
#include "core/listing_titles.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "draws/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/headline.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "statistics/analysis_lines.h"
#include "statistics/analysis_options.h"
#include "statistics/analysis_state.h"
#include "statistics/class_tables.h"
#include "statistics/distribution.h"
#include "statistics/general_statistics.h"
#include "statistics/number_analysis.h"
#include "statistics/rebuild.h"
#include "statistics/statistics_window.h"
#include "statistics/store.h"
#include "tickets/state.h"

namespace numaris::statistics {

namespace {

namespace L = lines;

// The callers test the result for null, which is how they cope with a partner file that is not
// open.
rt::RecordFile* partnerFile() {
    return rt::FileTable::instance().file(kPartnerFileNo);
}

void putText(char* field, int width, const QString& text) {
    rt::putFixedText(field, width, text);
}

QString getText(const char* field, int width) {
    return rt::getTrimmedText(field, width).trimmed();
}

// Holds the value at the limit instead of letting it wrap: 40000 becomes 32767, where a plain cast
// would give -25536.
int16_t clamped16(int32_t v) {
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

// "Alle" (any case) gives 1..HighestNumber, a number itself; anything else nothing.
void rangeOf(const QString& text, int& first, int& last) {
    const QString t = text.trimmed();
    // An empty field counts as "Alle" too.
    if (t.isEmpty() || t.compare(QStringLiteral("Alle"), Qt::CaseInsensitive) == 0) {
        first = 1;
        last = analysedHighest();
        return;
    }
    bool ok = false;
    const int v = t.toInt(&ok);
    if (ok && v >= 1 && v <= analysedHighest()) {
        first = last = v;
    } else {
        // 1 to 0 is the empty range, so a loop from first to last does not run. In a game of 49
        // numbers that is the result for "0", "50" and "abc".
        first = 1;
        last = 0;
    }
}

// Fixed widths keep the table columns aligned: 7, 12 and 3 give " 7/12 --  3 mal". Without a valid
// partner two blanks stand in its place.
QString entryText(int number, int partner, int count) {
    return QString::number(number).rightJustified(2) + u'/' +
           (partner >= 1 ? QString::number(partner) : QString()).rightJustified(2) + QStringLiteral(" --") +
           QString::number(count).rightJustified(3) + QStringLiteral(" mal");
}

// One table of option 1 at the current position: lines centred, "#" as rules.
void printPairTable(const QStringList& tableLines) {
    auto& t = classTableState();
    if (tableLines.isEmpty()) return;
    int width = 0;
    for (const QString& l : tableLines) width = std::max<int>(width, static_cast<int>(l.size()));
    const int indent = std::max(0, (L::deviceWidth() - width) / 2);
    // The first line serves as the sample for the column positions because it is filled furthest:
    // the entries run down the columns, so only later rows can lack the last one.
    QString measured = tableLines.first();
    measured.replace(u'#', u'|');
    MeasureTableColumns(measured, static_cast<int16_t>(indent));
    const auto& sh = shell::state();
    // Has to be read before the first line is written, since writing moves currentY away from the
    // top of the table.
    t.ClassTableTopY = sh.OutputDevice ? static_cast<int32_t>(sh.OutputDevice->currentY()) : 0;
    for (QString line : tableLines) {
        // On a graphic device the place of a rule stays blank, because DrawTableColumnRules adds
        // the rules after the last line; elsewhere the character itself is the rule. The loop
        // works on a copy of the line, so the caller's list keeps its "#".
        line.replace(u'#', L::graphic() ? u' ' : u'|');
        L::writeLine(rt::Space(indent) + line);
        if (!analysisGoesOn()) return;
    }
    if (L::graphic()) DrawTableColumnRules(QString());
}

}  // namespace

QString partnerFileName() {
    return core::GetDataFileName(QStringLiteral("PRT"));
}

bool OpenPartnerFile() {
    const QString path = rt::resolvePath(partnerFileName());
    if (path.isEmpty()) return false;
    return rt::FileTable::instance().open(kPartnerFileNo, path, kPartnerRecordLength) != nullptr;
}

void ClosePartnerFile() {
    // A run that ended before it stored anything leaves the file empty; an empty file holds no
    // analysis, so it does not stay behind in the data folder.
    QString emptyPath;
    // The size and path are taken while the file is still open, and the removal waits until it is
    // closed, because Windows does not delete a file that is held open in the usual way.
    if (rt::RecordFile* f = partnerFile(); f && f->sizeBytes() == 0) emptyPath = f->path();
    rt::FileTable::instance().close(kPartnerFileNo);
    if (!emptyPath.isEmpty()) QFile::remove(emptyPath);
}

// Element i of the array lies at index i - 1 of the buffer. The buffer starts at zero, so in a
// game of 45 numbers the last four places are written as 0, and a read without an open file sets
// elements 1..HighestNumber to 0 instead of leaving old values. HighestNumber must not exceed 49,
// the length of the buffer.
void TransferPartnerRecord(int16_t write, int32_t record, PartnerArray& array) {
    std::array<int16_t, 49> buffer{};
    rt::RecordFile* f = partnerFile();
    const int n = analysedHighest();
    if (write) {
        for (int i = 1; i <= n; ++i) buffer[static_cast<size_t>(i - 1)] = array[static_cast<size_t>(i)];
        if (f) rt::PutRecord(*f, record, buffer, QStringLiteral("Partnerdatei"));
        return;
    }
    if (f) rt::GetRecord(*f, record, buffer);
    for (int i = 1; i <= n; ++i) array[static_cast<size_t>(i)] = buffer[static_cast<size_t>(i - 1)];
}

bool AskPartnerReuse(bool& reuse) {
    auto& c = core::state();
    auto& s = serviceState();
    auto& a = analysisState();
    auto& n = numberAnalysisState();
    reuse = false;
    rt::RecordFile* f = partnerFile();
    // With no stored data there is nothing to ask: true with reuse still false sends the caller on
    // to a new count.
    if (!f || f->sizeBytes() <= 0) return true;
    // 1.
    PartnerHeader h{};
    rt::GetRecord(*f, 1, h);
    // The stored setting and period go into the shared state before the question is put, and they
    // stay there when a recount is chosen.
    s.WithZusatzzahl = h.WithZusatzzahl != 0;
    c.PeriodFromText = getText(h.FromText, 5);
    c.PeriodToText = getText(h.ToText, 5);
    // 2.
    QString word;
    core::AskRecalcPartnerAnalysis(word);
    core::ShowMessage(-1, 3, QStringLiteral("HINWEIS"), -1, 1, -1);
    // 3.
    if (!analysisGoesOn()) return false;
    // -1 asks for a recount, so nothing is loaded and reuse stays false.
    if (c.AnswerFlag == -1) return true;
    n.ZusatzzahlWord = word.trimmed();
    tickets::state().RecalcNeeded = false;
    s.AnalysisDrawCount = h.Weeks;
    TransferPartnerRecord(0, 2, a.PartnerFile.BestPartner);
    TransferPartnerRecord(0, 3, a.PartnerFile.BestPartnerCount);
    TransferPartnerRecord(0, 4, a.PartnerFile.PairRanking);
    TransferPartnerRecord(0, 5, a.PartnerFile.PairRankingCount);
    // The loop below fills only rows and columns 1..HighestNumber. Without this reset, cells
    // beyond them could keep counts from a game with more numbers.
    a.PairCounts = {};
    PartnerArray column{};
    for (int k = 1; k <= analysedHighest(); ++k) {
        // Column 1 lies in record 6 and column 49 in record 54. StorePartnerAnalysis writes with
        // the same offset and the same index order, so the two loops have to change together.
        TransferPartnerRecord(0, k + 5, column);
        for (int l = 1; l <= analysedHighest(); ++l) a.PairCounts[l][k] = column[static_cast<size_t>(l)];
    }
    reuse = true;
    return true;
}

// Expects the draw in CurrentRow and its length in DrawSize. Each ordered pair is counted, a
// number with itself included, so the matrix is symmetric and its diagonal tells how often a
// number was drawn. The draw 3, 8 raises [3][3], [3][8], [8][3] and [8][8] by one.
void CountPartnerDraw() {
    const auto& c = core::state();
    auto& m = analysisState().PairCounts;
    const int n = analysedHighest();
    // The upper limit matches the seven places of `numbers`, so count cannot run past them.
    const int size = std::clamp<int>(draws::serviceState().DrawSize, 0, 7);
    std::array<int16_t, 7> numbers{};
    int count = 0;
    for (int i = 1; i <= size; ++i) {
        const int16_t v = c.CurrentRow[static_cast<size_t>(i)];
        // A missing Zusatzzahl (0) counts nothing.
        if (v >= 1 && v <= n) numbers[static_cast<size_t>(count++)] = v;
    }
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j) ++m[numbers[static_cast<size_t>(j)]][numbers[static_cast<size_t>(i)]];
}

void StorePartnerAnalysis() {
    auto& c = core::state();
    auto& s = serviceState();
    auto& a = analysisState();
    // 3.
    core::SetPartnerStatsSavedMessage();
    core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 3, 0);
    tickets::state().RecalcNeeded = false;
    // The note goes also when a write fails and stops the saving.
    struct CloseNote {
        ~CloseNote() { core::CloseMessage(); }
    } closeNote;
    const int n = analysedHighest();
    // Records 2 to 5 are written from the summary arrays, so the summary has to be built before
    // the transfers below.
    BuildPartnerSummary(0, 1, static_cast<int16_t>(n));
    if (rt::RecordFile* f = partnerFile()) {
        PartnerHeader h{};
        // The blanks pad the texts and the filler. Both numeric fields must be set after this,
        // since two blanks read as a 16-bit number would give 8224.
        std::memset(&h, ' ', sizeof h);
        h.WithZusatzzahl = s.WithZusatzzahl ? -1 : 0;
        h.Weeks = clamped16(s.AnalysisDrawCount);
        putText(h.FromText, 5, c.PeriodFromText.trimmed());
        putText(h.ToText, 5, c.PeriodToText.trimmed());
        rt::PutRecord(*f, 1, h, QStringLiteral("Partnerdatei"));
    }
    TransferPartnerRecord(-1, 2, a.PartnerFile.BestPartner);
    TransferPartnerRecord(-1, 3, a.PartnerFile.BestPartnerCount);
    TransferPartnerRecord(-1, 4, a.PartnerFile.PairRanking);
    TransferPartnerRecord(-1, 5, a.PartnerFile.PairRankingCount);
    PartnerArray column{};
    for (int k = 1; k <= n; ++k) {
        for (int l = 1; l <= n; ++l) column[static_cast<size_t>(l)] = clamped16(a.PairCounts[l][k]);
        TransferPartnerRecord(-1, k + 5, column);
    }
}

// Entries run down the three columns. With 49 numbers there are 17 rows: row 1 shows positions 1,
// 18 and 35, while rows 16 and 17 have two entries because positions 50 and 51 do not exist.
QStringList frequentPairLines(const PartnerArray& order, const PartnerArray& partner,
                              const PartnerArray& counts) {
    const int n = analysedHighest();
    const int rows = n / 3 + 1;
    QStringList out;
    for (int j = 1; j <= rows; ++j) {
        QStringList entries;
        for (int column = 0; column < 3; ++column) {
            const int a = column * rows + j;
            if (a > n) break;
            const int number = order[static_cast<size_t>(a)];
            // A number read from a damaged file names no partner.
            const int p = number >= 1 && number <= n ? partner[static_cast<size_t>(number)] : 0;
            // The partner is looked up by number but the count by position. If position 1 of the
            // order holds number 38, the entry shows partner[38] with counts[1].
            entries << entryText(number, p >= 1 && p <= n ? p : 0, counts[static_cast<size_t>(a)]);
        }
        out << entries.join(QStringLiteral("  #  "));
    }
    return out;
}

void ShowFrequentPairs() {
    auto& c = core::state();
    const auto& a = analysisState();
    const int n = analysedHighest();
    core::state().HeadLines[1] = QString::fromUtf8("Ziehungspaare mit höchster Häufigkeit");
    // With the order 1, 2, 3, ... position and number are the same, so the line builder also
    // serves the table in number order and the counts per number fit as counts per position.
    PartnerArray identity{}, counts{};
    for (int k = 1; k <= n; ++k) {
        identity[static_cast<size_t>(k)] = static_cast<int16_t>(k);
        counts[static_cast<size_t>(k)] = a.PartnerFile.BestPartnerCount[static_cast<size_t>(k)];
    }
    const QString byNumbers = QStringLiteral("(In der Reihenfolge der Zahlen)");
    const QString byCount = QString::fromUtf8("(In der Reihenfolge der Häufigkeit)");
    // First table.
    core::state().HeadLines[4] = byNumbers;
    if (!L::newPage()) return;
    printPairTable(frequentPairLines(identity, a.PartnerFile.BestPartner, counts));
    if (!analysisGoesOn()) return;
    // Second table.
    const QStringList second = frequentPairLines(a.PartnerFile.PairRanking, a.PartnerFile.BestPartner,
                                                 a.PartnerFile.PairRankingCount);
    // The screen gives the second table a page of its own. In the other case it follows the first,
    // and the three extra lines asked for are its heading: an empty line, the title and another
    // empty line.
    if (c.ScreenDeviceActive) {
        core::state().HeadLines[4] = byCount;
        if (!L::newPage()) return;
    } else {
        if (!L::pageCheck(static_cast<int16_t>(second.size() + 3))) return;
        L::writeEmpty();
        L::writeLine(L::bold(L::centred(byCount)));
        L::writeEmpty();
    }
    printPairTable(second);
}

void ShowPairInfo(int16_t first, int16_t second, int16_t line) {
    (void)line;
    const auto& m = analysisState().PairCounts;
    if (!L::pageCheck(2)) return;
    const QString pair =
        QString::number(first).rightJustified(2) + u'/' + QString::number(second).rightJustified(2);
    // The cell off the diagonal counts the draws with both numbers; the next line uses the
    // diagonal cell, the draws with `second` at all.
    L::writeHighlighted(L::centred(core::GetPairDrawnText(1, pair, m[second][first])));
    L::writeLine(L::centred(core::GetPairDrawnText(2, QString::number(second), m[second][second])));
}

// Each round asks for the options, turns the two number texts into ranges and runs the chosen
// display through the list output. The only way out inside the loop is the options dialog, left
// early or without a variant.
void ShowPartnerAnalysis() {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& s = serviceState();
    auto& n = numberAnalysisState();
    const auto& m = analysisState().PairCounts;
    while (analysisGoesOn()) {
        // 1.
        c.CurrentDrawNo = 1;
        core::state().HeadLines[1] = QStringLiteral("Partnerzahlenanalyse");
        shell::ClearOutputBox();
        shell::RestoreStatusPanels();
        // 2.
        ShowAnalysisOptions();
        if (!analysisGoesOn() || n.AnalysisVariant <= 0) return;
        const int variant = n.AnalysisVariant;
        if ((variant == 2 || variant == 3) && core::state().ScreenOutput) shell::SetWideOutput(1);
        int first = 1, last = 0, secondFirst = 1, secondLast = 0;
        rangeOf(n.FirstNumberText, first, last);
        rangeOf(n.SecondNumberText, secondFirst, secondLast);
        const bool secondAll =
            n.SecondNumberText.trimmed().isEmpty() ||
            n.SecondNumberText.trimmed().compare(QStringLiteral("Alle"), Qt::CaseInsensitive) == 0;
        const bool firstAll =
            n.FirstNumberText.trimmed().isEmpty() ||
            n.FirstNumberText.trimmed().compare(QStringLiteral("Alle"), Qt::CaseInsensitive) == 0;
        // 3.
        int16_t pass = 0, reset = -1;
        // The loop does not raise `pass` itself; that is left to the shell calls at its head and
        // foot. A new branch must therefore reach FinishListOutput or break.
        while (pass < 2 && analysisGoesOn()) {
            shell::BeginListOutput(pass, reset);
            if (!analysisGoesOn()) break;
            core::GetStatisticsBaseText(s.AnalysisDrawCount, c.PeriodFromText, c.PeriodToText,
                                        n.ZusatzzahlWord);
            core::state().HeadLines[4] = QString();
            const int16_t heads = sh.PrinterOutput && variant != 3 ? 3 : 4;
            if (sh.PrinterOutput) shell::ResetPageCounters();
            c.LineCount = heads;
            if (variant == 1) {
                ShowFrequentPairs();
            } else if (variant == 2) {
                core::state().HeadLines[1] = QString::fromUtf8("Ziehungsinformation für Zahlenpaare");
                for (int a = first; a <= last && analysisGoesOn(); ++a) {
                    QString head = QStringLiteral("Zahl ") + QString::number(a) + QStringLiteral(" wurde ") +
                                   QString::number(m[a][a]) + QStringLiteral(" mal gezogen");
                    core::state().HeadLines[4] = head.replace(QStringLiteral("  "), QStringLiteral(" "));
                    c.LineCount = 4;
                    if (!L::newPage()) break;
                    // The pair of a number with itself is passed over, as its count already stands
                    // in the head line.
                    for (int b = secondFirst; b <= secondLast && analysisGoesOn(); ++b)
                        if (b != a) ShowPairInfo(static_cast<int16_t>(a), static_cast<int16_t>(b), 0);
                    if (secondAll && c.ScreenDeviceActive && analysisGoesOn()) L::separator();
                }
            } else {
                // This call gives the partner display for the chosen numbers; StorePartnerAnalysis
                // passes 0 instead to get the summary for all numbers.
                BuildPartnerSummary(-1, static_cast<int16_t>(first), static_cast<int16_t>(last));
                if (rebuildState().StatisticsWindowOpen) {
                    CloseStatisticsLevel();
                    rebuildState().StatisticsWindowOpen = false;
                }
            }
            if (!analysisGoesOn()) break;
            // 7.
            if (c.ScreenDeviceActive && (variant == 1 || (variant == 2 && !(secondAll && !firstAll))))
                L::separator();
            shell::FinishListOutput(pass, variant == 3 ? 0 : -1);
        }
        // Undoes the wide output of variants 2 and 3, so that the next choice starts from the
        // normal width.
        shell::SetWideOutput(0);
        // A listing left early comes back to the choice of the display.
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
    }
}

}  // namespace numaris::statistics
