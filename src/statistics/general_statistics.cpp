/*
 * Runs the number statistics from the range dialog to the pages. ShowDrawStatistics loads the
 * stored tables, lets AskAnalysisRange fix range, Zusatzzahl and output device, recomputes the
 * tables if needed and hands them to ShowGeneralStatistics, which shows them once per output pass.
 * BuildPartnerSummary uses the same pages for pair counts, or condenses these into a ranking of
 * best partners. Data passes through the shared tables NumberGap and NumberFrequency, which must
 * be filled before SortNumbersByStatistics. A ContinueFlag other than -1 means that the user has
 * stopped, so it is tested after the steps that can ask or show something.
 */
#include "statistics/general_statistics.h"

#include <algorithm>

#include "core/listing_titles.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/draw_comparison.h"
#include "draws/state.h"
#include "generation/state.h"
#include "shell/headline.h"
#include "shell/option_tables.h"
#include "shell/output_levels.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "statistics/class_tables.h"
#include "statistics/distribution.h"
#include "statistics/graphics_form.h"
#include "statistics/pages.h"
#include "statistics/rebuild.h"
#include "statistics/statistics_window.h"
#include "statistics/store.h"
#include "tickets/state.h"

namespace numaris::statistics {

namespace {

// Limits the loops over the numbers to kMaxNumber whatever the game state holds; with 0 a loop
// from 1 to n does not run.
int highest() {
    return std::clamp<int>(core::state().HighestNumber, 0, kMaxNumber);
}

// Tells whether options 0 and 1 of the dialog are the printer and the screen. Where they are
// missing, AskAnalysisRange must not read a device from them.
bool deviceOptions() {
    const int16_t id = core::state().CommandId;
    return (id == 5001 || id == 5005 || id == 5007) && core::state().OptionCount >= 1 &&
           !(core::state().WinExpectationMode && core::state().PreferredCalcMode);
}

// An index without a value reads as 0, so an option that was not offered counts as not chosen.
int16_t option(int16_t index) {
    const auto& v = core::state().OptionValues;
    return index >= 0 && static_cast<size_t>(index) < v.size() ? v[static_cast<size_t>(index)] : int16_t(0);
}

// OptionCount is the highest valid index, not the number of options. The -1 of
// zusatzzahlOptionIndex is ignored, and the list grows when the index lies beyond its end.
void setOption(int16_t index, int16_t value) {
    if (index < 0 || index > core::state().OptionCount) return;
    if (core::state().OptionValues.size() <= static_cast<size_t>(index))
        core::state().OptionValues.resize(static_cast<size_t>(index) + 1);
    core::state().OptionValues[static_cast<size_t>(index)] = value;
}

}  // namespace

int16_t zusatzzahlOptionIndex() {
    const auto& c = core::state();
    int16_t index = -1;
    switch (core::state().CommandId) {
        case 5004:
        case 5008:
            index = 0;
            break;
        case 5007:
            index = 2;
            break;
        case 5001:
            // With the draw history, option 2 is the choice of the general tables, which moves the
            // Zusatzzahl to 3.
            index = c.DrawHistoryAvailable ? 3 : 2;
            break;
        case 5005:
            index = 4;
            break;
        default:
            index = core::state().OptionCount;
            break;
    }
    // An index beyond the offered options means that there is no such option: 3 with an
    // OptionCount of 2 gives -1.
    return index <= core::state().OptionCount ? index : int16_t(-1);
}

// Options are preset before GetAnalysisRange and read from the same OptionValues after it, so both
// halves must use the same indexes.
void AskAnalysisRange(bool keep, QString& fromText, QString& toText, QString& startWeekText,
                      QString& startYearText, int16_t& startWeek, int16_t& startYear, bool& repeat,
                      QString& word) {
    auto& c = core::state();
    auto& s = serviceState();
    repeat = false;
    const bool savedZusatzzahl = s.WithZusatzzahl;
    core::state().HeadLines[1] = core::state().CommandTitle;
    shell::PrintHeadLines(1, 1);
    shell::ClearOutputBox();
    if (core::state().CommandId == 5005) {
        setOption(3, -1);
        setOption(4, 0);
    }
    const int16_t zz = zusatzzahlOptionIndex();
    // Comes after the presets of 5005, whose option 4 is the Zusatzzahl and takes the current
    // setting here.
    setOption(zz, s.WithZusatzzahl ? -1 : 0);
    if (deviceOptions()) {
        setOption(0, 0);
        setOption(1, -1);
    }
    GetAnalysisRange(true, fromText, startWeekText, startYearText, startWeek, startYear);
    toText = c.PeriodToText;
    // Leaves before WithZusatzzahl is assigned, so after Esc the dialog's choice is not taken
    // over; repeat stays false.
    if (c.ContinueFlag != -1) return;
    if (deviceOptions()) {
        core::state().PrinterRequested = option(0) != 0;
        core::state().ScreenOutput = option(1) != 0;
        if (!core::state().PrinterRequested && !core::state().ScreenOutput) {
            c.MessageLines[1] = QStringLiteral("Sie müssen schon eine Ausgabeoption wählen!");
            core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
            if (keep) s.WithZusatzzahl = savedZusatzzahl;
            // The dialog returns only if the message was not itself left with Esc.
            repeat = c.ContinueFlag == -1;
            return;
        }
    } else if (core::state().CommandId == 5001 || core::state().CommandId == 5005 ||
               core::state().CommandId == 5007) {
        // No device options offered (Polen, Euro-Lotto): the screen.
        core::state().ScreenOutput = true;
        core::state().PrinterRequested = false;
    }
    // Without a Zusatzzahl option the analysis runs without it, whatever was set before.
    bool with = zz >= 0 && option(zz) != 0;
    SelectStatisticsRecord(with, word);
    s.WithZusatzzahl = with;
    if (core::state().CommandId == 5004) c.GraphicViewFlag = generation::serviceState().GraphModeOption0;
    // The number of weeks goes into the base text, so this call has to come first.
    CountRangeWeeks(c.PeriodFromText, c.PeriodToText, s.AnalysisDrawCount);
    core::GetStatisticsBaseText(s.AnalysisDrawCount, c.PeriodFromText, c.PeriodToText, word);
}

// Loads the stored tables without the Zusatzzahl first and replaces them only if the dialog asks
// for something else. Once the dialog has run, all paths pass the clean-up at the end, those after
// Esc included.
void ShowDrawStatistics() {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& s = serviceState();
    auto& a = analysisState();
    const auto& g = generation::serviceState();
    if (s.MaxGap == 0 && s.MaxFrequency == 0) {
        c.MessageLines[1] = QStringLiteral("Keine Ziehungsstatistik verfügbar!");
        core::ShowMessage(-1, 1, c.TitleLine, -1, 2, -1);
        return;
    }
    if (s.StatisticsOutdated) {
        draws::ShowWeekHint();
        // Only this command ends after the hint; the caller goes on.
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        return;
    }
    c.AnswerFlag = 0;
    shell::SetStatisticsOptionTexts(c.DrawHistoryAvailable);
    s.WithZusatzzahl = false;
    LoadDrawStatistics();
    QString fromText, toText, startWeekText, startYearText, word;
    int16_t startWeek = 0, startYear = 0;
    bool repeat = true;
    // AskAnalysisRange sets repeat to false itself, so a second turn comes only when no output
    // device was chosen.
    while (repeat) {
        AskAnalysisRange(true, fromText, toText, startWeekText, startYearText, startWeek, startYear, repeat,
                         word);
        if (c.ContinueFlag != -1) break;
    }
    bool ended = c.ContinueFlag != -1;
    if (!ended && c.DrawHistoryAvailable) {
        a.GeneralTablesRequested = option(2) != 0;
        const bool otherRange = sh.RunFirstIndex != g.WeekLowerBound || sh.RunLastIndex != g.WeekUpperBound;
        // The stored tables cover the full range only and do not include the general tables;
        // either wish calls for a new count. Without the draw history this whole step is left out.
        if (otherRange || a.GeneralTablesRequested) {
            c.CurrentDrawNo = s.WithZusatzzahl ? 2 : 1;
            ReconstructStatistics(sh.RunFirstIndex, sh.RunLastIndex, false, a.GeneralTablesRequested);
            ended = c.ContinueFlag != -1;
            tickets::state().RecalcNeeded = false;
        } else if (s.WithZusatzzahl) {
            // Full range, but with the Zusatzzahl: the first load was made without it, so the
            // stored tables are read again.
            LoadDrawStatistics();
        }
    }
    if (!ended) {
        int32_t totalFrequency = 0, totalGap = 0;
        ComputeStatisticsAverages(totalFrequency, totalGap, s.AverageFrequency, s.AverageGap, a.SavedGap,
                                  a.SavedFrequency);
        core::state().CommandHelpContext = 5001;
        ShowGeneralStatistics(a.SavedGap, a.SavedFrequency);
    }
    shell::SetWideOutput(0);
    a.GeneralTablesRequested = false;
    if (rebuildState().StatisticsWindowOpen) {
        CloseStatisticsLevel();
        // Esc in the pages ends the display, not the caller: the cleared flag is set again once
        // the window is closed.
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
    }
}

// The loop does not advance pass itself; BeginListOutput and FinishListOutput receive it. Each
// pass sorts afresh, because the pages of the previous one may have changed the tables.
void ShowGeneralStatistics(std::vector<int32_t>& savedGap, std::vector<int32_t>& savedFrequency) {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& s = serviceState();
    const auto& a = analysisState();
    const int n = highest();
    int16_t pass = 0, reset = -1;
    int32_t drawCount = s.AnalysisDrawCount;
    bool first = true;
    while (pass < 2) {
        shell::BeginListOutput(pass, reset);
        if (c.ContinueFlag != -1) break;
        if (!first) {
            // The barometer page overwrote the tables.
            c.NumberGap = savedGap;
            c.NumberFrequency = savedFrequency;
            s.AnalysisDrawCount = drawCount;
        }
        // Must follow the restoring above, since it sorts the current contents of the tables.
        SortNumbersByStatistics();
        // Ranks run from 1 to n, so the lists need n + 1 elements: 50 for 49 numbers.
        if (s.GapSortKeys.size() > static_cast<size_t>(n) && c.GapRankOrder.size() > static_cast<size_t>(n)) {
            OrderTiesByNumber(s.GapSortKeys, c.GapRankOrder, 1, n);
            OrderTiesByNumber(s.FrequencySortKeys, c.FrequencyRankOrder, 1, n);
            s.MaxGap = s.GapSortKeys[1];
            s.MaxFrequency = s.FrequencySortKeys[1];
        }
        if (first) {
            pagesState().StatisticsPageCount = 6;
            pagesState().PercentDecimals = 3;
            drawCount = s.AnalysisDrawCount;
            first = false;
        }
        if (a.GeneralTablesRequested) {
            // The general tables need a headline of their own; the one of the statistics is put
            // back after them for the pages.
            const QString heads = core::state().HeadLines.at(1);
            core::state().HeadLines[1] = QStringLiteral("Allgemeine Ziehungsstatistik");
            c.LineCount = 3;
            shell::PrintHeadLines(1, c.LineCount);
            PrintNumberClassTables(1, 0);
            if (c.ContinueFlag != -1) break;
            if (c.ScreenDeviceActive) {
                shell::ShowOutputWindow();
                if (c.ContinueFlag != -1) break;
                shell::ClearOutputBox();
            }
            core::state().HeadLines[1] = heads;
        }
        if (c.ScreenDeviceActive) {
            c.LineCount = 4;
            OpenStatisticsWindow();
            BuildStatisticsWindow();
        }
        ShowNumberStatisticsPages();
        if (c.ContinueFlag != -1) break;
        if (sh.PrinterOutput && GraphicsFormLoaded()) HideTitleAndGraph();
        shell::FinishListOutput(pass, 0);
        if (c.ContinueFlag != -1) break;
    }
}

// For each number k, column k of PairCounts becomes the frequency table, so that the ordinary
// sorting and pages work on its partners. Without display only the best partner is kept, and the
// ranking follows after the loop.
void BuildPartnerSummary(int16_t display, int16_t first, int16_t last) {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& a = analysisState();
    const int n = highest();
    // Limits the range to existing numbers: 0..60 becomes 1..49 in a game with 49 numbers.
    const int from = std::max<int>(1, first), to = std::min<int>(n, last);
    if (display && c.ScreenDeviceActive) {
        c.LineCount = 4;
        core::state().CommandHelpContext = 5004;
        OpenStatisticsWindow();
        BuildStatisticsWindow();
    }
    pagesState().StatisticsPageCount = 2;
    for (int k = from; k <= to; ++k) {
        // ExplainStatisticsGraph reads this to recognise k itself among the bars.
        sh.LoopIndex = k;
        c.NumberFrequency.assign(static_cast<size_t>(n) + 1, 0);
        for (int i = 1; i <= n; ++i) c.NumberFrequency[static_cast<size_t>(i)] = a.PairCounts[i][k];
        SortNumbersByStatistics();
        if (display && c.GraphicViewFlag) {
            // k's own count would dwarf the bars of its partners: it shows as the lowest value.
            int32_t lowest = INT32_MAX;
            for (int i = 1; i <= n; ++i)
                if (i != k) lowest = std::min(lowest, c.NumberFrequency[static_cast<size_t>(i)]);
            if (lowest == INT32_MAX) lowest = 0;
            // Changed only after the sorting, so the rank order still rests on the real counts.
            c.NumberFrequency[static_cast<size_t>(k)] = lowest;
            auto& keys = serviceState().FrequencySortKeys;
            if (keys.size() > 1) keys[1] = lowest;
        }
        if (display) {
            ShowNumberStatisticsPages();
            if (c.ContinueFlag != -1) break;
            continue;
        }
        // The best partner is the number other than k with the most draws together, the lowest on a
        // tie: a number drawn every time with k ties with k itself and must not push k to rank 2.
        int best = 0;
        // Starting below 0 lets a count of 0 win: if k was never drawn with another number, its
        // best partner is the lowest other number. The strict comparison keeps the lower number on
        // a tie.
        int32_t bestCount = -1;
        for (int i = 1; i <= n; ++i)
            if (i != k && a.PairCounts[i][k] > bestCount) {
                best = i;
                bestCount = a.PairCounts[i][k];
            }
        a.PartnerFile.BestPartner[k] = static_cast<int16_t>(best);
        // The file fields hold 16 bits, so a count of 40000 would be stored as 32767.
        a.PartnerFile.BestPartnerCount[k] = a.PartnerFile.PairRankingCount[k] =
            static_cast<int16_t>(std::clamp<int32_t>(bestCount, 0, INT16_MAX));
        a.PartnerFile.PairRanking[k] = static_cast<int16_t>(k);
    }
    if (!display) {
        // Moves the numbers in PairRanking along with their counts. From here on PairRankingCount
        // goes by rank, while BestPartnerCount still goes by number.
        core::SortIntArray(a.PartnerFile.PairRankingCount, from, to, true, true, a.PartnerFile.PairRanking);
        // Equal counts by ascending number.
        std::stable_sort(a.PartnerFile.PairRanking.begin() + from, a.PartnerFile.PairRanking.begin() + to + 1,
                         [&a](int16_t x, int16_t y) {
                             // Looks the counts up by number. If 3 and 5 have 12 draws with their
                             // best partner and 9 has 15, the order is 9, 3, 5.
                             const int16_t cx = a.PartnerFile.BestPartnerCount[x],
                                           cy = a.PartnerFile.BestPartnerCount[y];
                             return cx != cy ? cx > cy : x < y;
                         });
    } else if (c.ScreenDeviceActive) {
        // Also reached when Esc broke off the loop, so the window does not stay open.
        CloseStatisticsLevel();
        rebuildState().StatisticsWindowOpen = false;
    }
}

}  // namespace numaris::statistics
