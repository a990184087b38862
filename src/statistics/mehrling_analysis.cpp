/*
 * Collects runs of consecutive numbers while draws are counted and prints them as a line per draw,
 * a summary table and lists of groups with their weeks. A run is held as its first number and its
 * links, one less than its length, so 7,8,9 is first 7 with 2 links. StartMehrlingPass has to
 * clear the shared state before counting; the two hooks then fill the run line and the packed week
 * lists, and ShowMehrlingResults reads these together with the counts in TicketRows.
 */
#include "statistics/mehrling_analysis.h"

#include <QStringList>
#include <algorithm>

#include "core/calendar.h"
#include "core/listing_titles.h"
#include "core/packed.h"
#include "core/state.h"
#include "draws/compare_options.h"
#include "draws/history_files.h"
#include "draws/history_lists.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"
#include "printing/tip_formats.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/state.h"
#include "statistics/analysis_lines.h"
#include "statistics/analysis_options.h"
#include "statistics/analysis_state.h"
#include "statistics/class_tables.h"
#include "statistics/draw_counting.h"
#include "statistics/number_analysis.h"
#include "statistics/store.h"

namespace numaris::statistics {

namespace {

namespace L = lines;

// Indices outside the table read as 0, so a group without a row counts as never drawn.
int16_t rowsCount(int s, int links) {
    const auto& rows = core::state().TicketRows;
    if (s < 0 || static_cast<size_t>(s) >= rows.size() || links < 0 || links >= 15) return 0;
    return rows[static_cast<size_t>(s)][static_cast<size_t>(links)];
}

// Each number is padded to two places, so groups with equal links have equal width and line up in
// the lists.
QString groupText(int s, int links) {
    QStringList parts;
    for (int v = s; v <= s + links; ++v) parts << QString::number(v).rightJustified(2);
    return parts.join(u',');
}

void runFound(int16_t drawNo, int16_t first, int16_t links, const QString& numbers) {
    auto& n = numberAnalysisState();
    const auto& sh = shell::state();
    if (n.ShowMehrlingGroups && first >= 0 && first <= kMaxNumber && links >= 0 && links < 8) {
        if (n.MehrlingWeekLists.size() <= static_cast<size_t>(kMaxNumber))
            n.MehrlingWeekLists.resize(kMaxNumber + 1);
        // The sign carries the draw: week index 1200 goes in as 1200 for the first draw and as
        // -1200 for the second, and mehrlingOccurrence turns it back. Entries take two characters
        // each and are appended in loop order, so a group's weeks stay ascending.
        const int32_t week = drawNo == 2 ? -sh.LoopIndex : sh.LoopIndex;
        n.MehrlingWeekLists[static_cast<size_t>(first)][static_cast<size_t>(links)] +=
            core::EncodeLongNumber(2, week);
    }
    if (n.ShowMehrlingDetails) AppendMehrlingRun(links, numbers);
}

void drawListLine(int16_t drawNo, const QString& /*listText*/) {
    auto& n = numberAnalysisState();
    if (!n.ShowMehrlingDetails) {
        n.RunLine.clear();
        return;
    }
    QString head;
    printing::FormatTipHeader(head, drawNo);
    // The indent is worked out from the pass's first head and kept, so later heads and run lines
    // start in the same column. A width of 80 and a head of 30 characters give (80 - 30) / 2 = 25
    // spaces.
    if (n.MehrlingIndent.isNull())
        n.MehrlingIndent =
            rt::Space(std::max<int>(0, (L::deviceWidth() - static_cast<int>(head.size())) / 2));
    draws::PrintReportHeadline(n.EntryLines, n.MehrlingIndent + head, 1, core::state().LineCount);
    // After the head the output may have been ended or skipped. Only the end marks the pass as
    // aborted; a skip just drops this draw's runs.
    if (!analysisGoesOn() || core::state().SkipNextEvent) {
        n.PassAborted = !analysisGoesOn();
        n.RunLine.clear();
        return;
    }
    L::writeLine(n.MehrlingIndent + rt::Space(10) + n.RunLine + rt::Space(20));
    n.RunLine.clear();
}

// The head line of the group lists, or of the groups never drawn.
void groupHead(int links, int16_t kind, int32_t occurred, int32_t notOccurred) {
    AnalysisOptionsController* o = analysisOptions();
    QString suffix;
    if (o) {
        core::SetGroupOptionCaptions(o->controls(), static_cast<int16_t>(links), kind, occurred, notOccurred,
                                     suffix);
    } else {
        core::state().HeadLines[3] = QString::number(kind == 1 ? occurred : notOccurred);
    }
}

// A list on a new page under its head line: on the screen the page before is shown first with its
// own head.
bool startList(int links, int16_t kind, int32_t occurred, int32_t notOccurred) {
    if (!core::state().ScreenDeviceActive) {
        groupHead(links, kind, occurred, notOccurred);
        return L::newPage();
    }
    if (!L::newPage()) return false;
    groupHead(links, kind, occurred, notOccurred);
    shell::PrintHeadLines(1, core::state().LineCount);
    return true;
}

bool listGroups(int links) {
    auto& a = analysisState();
    auto& n = numberAnalysisState();
    auto& c = core::state();
    const int32_t total = a.MehrlingRunCount[static_cast<size_t>(links)][1];
    c.LineCount = 3;
    if (!startList(links, 1, total, 0)) return false;
    // The digits of the total give the width of the running number: 137 runs need 3 places.
    const int width = static_cast<int>(QString::number(total).size());
    int32_t running = 0;
    // The last possible start is the highest number less the links: with 49 and 1 link it is 48,
    // for the pair 48,49.
    for (int s = 1; s <= analysedHighest() - links; ++s) {
        if (rowsCount(s, links) <= 0) continue;
        const QString packed = static_cast<size_t>(s) < n.MehrlingWeekLists.size()
                                   ? n.MehrlingWeekLists[static_cast<size_t>(s)][static_cast<size_t>(links)]
                                   : QString();
        const QString group = groupText(s, links);
        for (int at = 0; at + 1 < packed.size(); at += 2) {
            if (!L::pageCheck(1)) return false;
            // pageCheck comes before this test, because a page begun there needs the group named
            // again; on other lines blanks of the same length keep the columns.
            const bool showGroup = at == 0 || shell::state().NewPageStarted;
            ++running;
            const QString line = QString::number(running).rightJustified(width) + QStringLiteral(": ") +
                                 (showGroup ? group : rt::Space(group.size())) + QStringLiteral(" -- ") +
                                 mehrlingOccurrence(core::DecodeNumber(packed.mid(at, 2), 2));
            L::writeLine(L::centred(line));
        }
    }
    if (c.ScreenDeviceActive) L::separator();
    // The groups never drawn.
    int32_t never = 0;
    // These groups are counted ahead of listing them, since the head line shows their number and
    // the column width depends on it.
    for (int s = 1; s <= analysedHighest() - links; ++s)
        if (rowsCount(s, links) <= 0) ++never;
    if (never == 0) return analysisGoesOn();
    if (!startList(links, 2, total, never)) return false;
    const int neverWidth = static_cast<int>(QString::number(never).size());
    running = 0;
    for (int s = 1; s <= analysedHighest() - links; ++s) {
        if (rowsCount(s, links) > 0) continue;
        if (!L::pageCheck(1)) return false;
        ++running;
        L::writeLine(L::centred(QString::number(running).rightJustified(neverWidth) + QStringLiteral(": ") +
                                groupText(s, links)));
    }
    if (c.ScreenDeviceActive) L::separator();
    return analysisGoesOn();
}

}  // namespace

void SetMehrlingChoice() {
    auto& a = analysisState();
    auto& n = numberAnalysisState();
    auto& c = core::state();
    auto& s = serviceState();
    // Variant 1 takes all lengths, variant 2 only pairs (1 link), variant 3 only triples (2
    // links). With all lengths and 6 numbers per game the links run from 1 to 5, or to 6 when
    // WithZusatzzahl adds a seventh number.
    n.AllMehrlingeChosen = n.AnalysisVariant == 1;
    if (n.AllMehrlingeChosen) {
        a.MehrlingFrom = 1;
        a.MehrlingTo = static_cast<int16_t>(c.NumbersPerGame - 1 + (s.WithZusatzzahl ? 1 : 0));
    } else {
        a.MehrlingFrom = a.MehrlingTo = static_cast<int16_t>(n.AnalysisVariant - 1);
    }
    core::GetAnalyseRangeText(core::state().CommandTitle,
                              s.WithZusatzzahl ? QStringLiteral("Mit") : QStringLiteral("Ohne"),
                              s.AnalysisDrawCount);
}

void InstallMehrlingHooks(bool on) {
    MehrlingHooks& h = mehrlingHooks();
    if (!on) {
        h = MehrlingHooks{};
        return;
    }
    h.RunFound = runFound;
    h.DrawListLine = drawListLine;
}

void StartMehrlingPass() {
    auto& c = core::state();
    auto& n = numberAnalysisState();
    // Each device pass counts the range anew, so counts and week lists left from the pass before
    // would double the results. The null indent makes drawListLine centre afresh.
    c.TicketRows.assign(kMaxNumber + 1, {});
    n.MehrlingWeekLists.assign(n.ShowMehrlingGroups ? kMaxNumber + 1 : 0, {});
    n.RunLine.clear();
    n.LastRunLinks = 0;
    n.MehrlingIndent = QString();
    n.EntryLines = 2;
    n.PassAborted = false;
}

QString mehrlingRunLine() {
    return numberAnalysisState().RunLine;
}

void AppendMehrlingRun(int16_t links, const QString& numbers) {
    auto& n = numberAnalysisState();
    // Runs of equal length are joined by dashes, and a change of length is marked by a bar. With
    // all lengths chosen each run is led by its size, links + 1, so 2 links show as 3.
    if (!n.RunLine.isEmpty())
        n.RunLine += links == n.LastRunLinks ? QStringLiteral(" -- ") : QStringLiteral(" |");
    if (n.AllMehrlingeChosen) n.RunLine += rt::Str(links + 1) + QStringLiteral(": ");
    n.RunLine += numbers;
    n.LastRunLinks = links;
}

QString mehrlingOccurrence(int16_t packedIndex) {
    auto& d = draws::serviceState();
    auto& c = core::state();
    const auto& sh = shell::state();
    const bool drawB = packedIndex < 0;
    const int32_t index = drawB ? -packedIndex : packedIndex;
    int32_t year = 0, week = 0;
    core::weekOfIndex(index, d.HisFirstYear, year, week);
    // The record is read as that week's.
    const int16_t savedWeek = c.CurrentWeekNumber, savedYear = c.CurrentWeekYear;
    // ReadHisRecord gets the week through the shared state, so the current week is changed for the
    // call and put back. HisReadIndex and CurrentHisRecord stay on the week read here.
    c.CurrentWeekNumber = static_cast<int16_t>(week);
    c.CurrentWeekYear = static_cast<int16_t>(year);
    d.HisReadIndex = index;
    draws::ReadHisRecord();
    c.CurrentWeekNumber = savedWeek;
    c.CurrentWeekYear = savedYear;
    const auto& r = d.CurrentHisRecord;
    // A missing record or one of another week gives an empty text rather than wrong numbers.
    if (!core::state().DrawPresent || r.Week != week || r.Year != year) return QString();
    QString text = core::shownWeekText(week, year);
    if (c.DoubleDrawGame)
        text += QStringLiteral(" (") + core::GetDrawWord() +
                (drawB ? QStringLiteral(" B") : QStringLiteral(" A")) + u')';
    const uint8_t* codes = drawB ? r.DrawB : r.DrawA;
    const int size = std::clamp<int>(draws::serviceState().DrawSize, 0, 7);
    std::vector<int> numbers;
    for (int i = 0; i < size; ++i)
        if (codes[i] >= 1 && codes[i] <= analysedHighest()) numbers.push_back(codes[i]);
    // Sorting lets a number stored out of order take its place, so that a run through it can be
    // seen in the list.
    if (serviceState().WithZusatzzahl) std::sort(numbers.begin(), numbers.end());
    QStringList parts;
    for (int v : numbers) parts << QString::number(v).rightJustified(2);
    // The last bracket counts the weeks back from the end of the range: last index 500 and index
    // 488 give 12.
    text += QStringLiteral(": ") + parts.join(u',') + QStringLiteral(" (") +
            QString::number(sh.RunLastIndex - index).rightJustified(4) + u')';
    return text;
}

void ShowMehrlingResults() {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& a = analysisState();
    auto& n = numberAnalysisState();
    c.LineCount = 2;
    if (n.ShowMehrlingDetails) {
        if (c.ScreenDeviceActive) {
            L::separator();
            shell::PrintHeadLines(1, c.LineCount);
        }
        if (!L::pageCheck(10)) return;
        if (!sh.NewPageStarted)
            for (int i = 0; i < 3; ++i) L::writeEmpty();
        PrintMehrlingTable(rt::Space(9), 0);
        if (!analysisGoesOn()) return;
        if (c.ScreenDeviceActive) L::separator();
    }
    if (n.ShowMehrlingGroups) {
        for (int links = a.MehrlingFrom; links <= a.MehrlingTo && links < kLinkSlots; ++links) {
            // A length without a single run is left out whole, including its list of groups never
            // drawn.
            if (a.MehrlingRunCount[static_cast<size_t>(links)][1] < 1) continue;
            if (!listGroups(links)) return;
        }
    }
}

}  // namespace numaris::statistics
