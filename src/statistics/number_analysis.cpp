/*
 * Runs the analyses that read a range of past draws: partners (5004), runs of consecutive numbers
 * (5005) and the payout-based 5007 and 5008. RunNumberAnalysis saves settings it changes, asks for
 * the range, has CountAnalysisRange pass each draw to the counter of the current mode, then shows
 * or stores the result and finishes in endRun. The steps hand data on through shared state, above
 * all CurrentRow, TicketRows and AnalysisHits, so their order matters. A ContinueFlag other than
 * -1 stops the work at the next test.
 */
#include "statistics/number_analysis.h"

#include <QDateTime>
#include <algorithm>

#include "core/calendar.h"
#include "core/catalogue.h"
#include "core/catalogue_draws.h"
#include "core/game.h"
#include "core/listing_titles.h"
#include "core/messagebox.h"
#include "core/packed.h"
#include "core/state.h"
#include "draws/output_paging.h"
#include "draws/state.h"
#include "draws/week_records.h"
#include "generation/state.h"
#include "generation/ticket_block.h"
#include "platform/platform.h"
#include "printing/tip_formats.h"
#include "runtime/currency.h"
#include "shell/headline.h"
#include "shell/navigation.h"
#include "shell/option_tables.h"
#include "shell/output_device.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/progress_box.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "statistics/analysis_options.h"
#include "statistics/analysis_state.h"
#include "statistics/distribution.h"
#include "statistics/draw_counting.h"
#include "statistics/general_statistics.h"
#include "statistics/mehrling_analysis.h"
#include "statistics/partner_analysis.h"
#include "statistics/preferred_numbers.h"
#include "statistics/rebuild.h"
#include "statistics/statistics_window.h"
#include "statistics/store.h"
#include "statistics/win_expectation.h"
#include "statistics/win_expectation_display.h"
#include "systems/state.h"
#include "tickets/number_files.h"
#include "tickets/state.h"

namespace numaris::statistics {

namespace {

constexpr int64_t kHeadRepaintMs = 50;

// An installed platform clock comes before the system time, so the repaint limit follows that
// clock.
int64_t nowMs() {
    const platform::Platform* p = platform::installed() ? &platform::get() : nullptr;
    return p && p->clock ? p->clock->now().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

// An index outside the option list reads as 0, the same as an option not chosen.
int16_t option(int16_t index) {
    const auto& v = core::state().OptionValues;
    return index >= 0 && static_cast<size_t>(index) < v.size() ? v[static_cast<size_t>(index)] : int16_t(0);
}

void notice(int16_t lines) {
    core::ShowMessage(-1, lines, QStringLiteral("HINWEIS"), -1, 2, -1);
}

// "Keine " + kind + " vorhanden!" + "!".
void noneFound(const QString& kind) {
    core::state().MessageLines[1] = QStringLiteral("Keine ") + kind + QStringLiteral(" vorhanden!") + u'!';
    notice(1);
}

// A value of -1 means nothing painted yet; CountAnalysisRange sets it so that its first draw shows
// at once.
int64_t lastHeadRepaint = -1;

// The loop's head line is repainted at most every 50 ms so that painting does not hold the count up.
void repaintHeadLine() {
    const int64_t now = nowMs();
    // A head painted at 1000 ms holds back calls up to 1049 ms, and one at 1050 ms paints again.
    // The text in HeadLines is changed all the same, so a skipped repaint only delays what is
    // seen.
    if (lastHeadRepaint >= 0 && now - lastHeadRepaint < kHeadRepaintMs) return;
    lastHeadRepaint = now;
    const int16_t line = core::state().LineCount;
    shell::PrintHeadLines(line, line);
}

bool askRange(int16_t trackTop) {
    (void)trackTop;
    auto& n = numberAnalysisState();
    // The entries live outside the loop, so what one round leaves in them is still there when the
    // range is asked for again.
    QString fromText, toText, startWeekText, startYearText;
    int16_t startWeek = 0, startYear = 0;
    bool repeat = true;
    while (repeat) {
        AskAnalysisRange(true, fromText, toText, startWeekText, startYearText, startWeek, startYear, repeat,
                         n.ZusatzzahlWord);
        if (!analysisGoesOn()) return false;
    }
    return true;
}

// 5008 after the count: the flag row of the high group, the scope, the storing.
void storePreferredNumbers() {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& t = tickets::state();
    auto& g = generation::serviceState();
    auto& a = analysisState();
    ListTiedNumbers(a.HighGroupCount, 3);
    const int16_t count = a.HighGroupCount;
    const int n = std::clamp<int>(c.HighestNumber, 0, kMaxNumber);
    if (count <= 0 || c.TicketRows.size() < 2 || c.TicketRows[1][1] == 0) {
        core::SetNoHighWinNumbersMessage();
        notice(2);
        return;
    }
    // 3. The listed numbers of the high group (column 1) as flags.
    std::array<int16_t, 50> flags{};
    // Turns the list of numbers into one flag per number: entries 7, 19 and 33 set flags 7, 19 and
    // 33 to -1 and leave the others 0. Entries outside 1 to n are passed over.
    for (int i = 1; i <= count && static_cast<size_t>(i) < c.TicketRows.size(); ++i) {
        const int16_t m = c.TicketRows[static_cast<size_t>(i)][1];
        if (m >= 1 && m <= n) flags[static_cast<size_t>(m)] = -1;
    }
    for (int m = 1; m <= n; ++m) c.CurrentRow[static_cast<size_t>(m)] = flags[static_cast<size_t>(m)];
    // Overwrites the column the list was just read from. Flags written straight into it would
    // destroy entries not yet read, which is why they are gathered in an array first.
    for (int m = 1; m <= n && static_cast<size_t>(m) < c.TicketRows.size(); ++m)
        c.TicketRows[static_cast<size_t>(m)][1] = flags[static_cast<size_t>(m)];
    // The counting wrote the draw heads into line 3: the range's head again.
    core::GetStatisticsBaseText(serviceState().AnalysisDrawCount, c.PeriodFromText, c.PeriodToText,
                                numberAnalysisState().ZusatzzahlWord);
    c.LineCount = 3;
    shell::PrintHeadLines(1, c.LineCount);
    shell::RestoreStatusPanels();
    // 4. The scope.
    QString kind, question;
    core::AskPreferredScope(0, kind, question);
    c.MessageLines[1] = question;
    c.YesButtonCaption = QStringLiteral("&Lokaler Schein");
    c.NoButtonCaption = QStringLiteral("S&ystemweit");
    c.DefaultAnswerKey = QStringLiteral("J");
    core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 1, -1);
    if (!analysisGoesOn()) return;
    // The Yes button stands for the local ticket here, so an answer of -1 means local scope and
    // any other answer system-wide.
    t.LocalScope = c.AnswerFlag == -1;
    core::state().TicketHeadVisible = t.LocalScope;
    const QString scopeWord = t.LocalScope ? QStringLiteral("Lokal") : QStringLiteral("Systemweit");
    t.CurrentFileName = tickets::numberFileBaseName(t.LocalScope ? -1 : 0);
    // 5. The flag row and the question below it.
    core::state().PreferredNumbersMode = true;
    g.StandardGamesEditing = false;
    // The tip is made as long as the whole number range, since the row holds one flag per number.
    // endRun puts NumbersPerTip back; the play flags and the game count below are put back right
    // after the loop.
    c.NumbersPerTip = c.HighestNumber;
    sh.CharsPerLine = shell::GetCharsPerLine();
    const bool normal = systems::state().NormalPlayFlag, system = systems::state().SystemPlayFlag;
    const int16_t games = c.GamesPerTicket;
    systems::state().NormalPlayFlag = false;
    systems::state().SystemPlayFlag = true;
    c.GamesPerTicket = 1;
    // The block and its question are output again as long as RedrawMode is set during a round. No
    // return leaves this loop, so the settings changed above are restored after a cancel too.
    do {
        c.RedrawMode = false;
        int16_t heads = c.LineCount;
        generation::OutputTicketBlock(heads);
        c.MessageLines[1] = QStringLiteral("Sollen diese Vorzugszahlen gespeichert werden?");
        generation::ShowResultMessage(-1, 1);
    } while (c.RedrawMode && analysisGoesOn());
    systems::state().NormalPlayFlag = normal;
    systems::state().SystemPlayFlag = system;
    c.GamesPerTicket = games;
    // 6.
    if (analysisGoesOn() && c.AnswerFlag == -1) {
        tickets::OpenNumberFile(-1);
        bool write = t.NumberFileOpen;
        // A file with content needs a second yes. Without it write turns false, nothing is stored,
        // and the file is still closed below.
        if (write && core::state().LastFileLength > 0) {
            core::AskOverwriteExisting(scopeWord, QStringLiteral("Vorzugszahlen"));
            core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 1, -1);
            write = analysisGoesOn() && c.AnswerFlag == -1;
        }
        if (write) {
            tickets::StoreVorzugszahlen();
            CalcPreferredNumbers();
        }
        tickets::CloseNumberFile(t.CurrentFileName, 0);
    }
    // 7.
    core::state().PreferredNumbersMode = false;
    g.StandardGamesEditing = true;
}

// 5005: the choices after the range dialog; false ends the command, again asks for a range again.
bool mehrlingChoices(bool& again) {
    auto& c = core::state();
    auto& n = numberAnalysisState();
    again = false;
    n.ShowMehrlingDetails = option(2) != 0;
    n.ShowMehrlingGroups = option(3) != 0;
    if (!n.ShowMehrlingDetails && !n.ShowMehrlingGroups) {
        core::SetNoAnalysisMessage();
        notice(1);
        again = analysisGoesOn();
        return again;
    }
    ShowAnalysisOptions();
    if (!analysisGoesOn() || n.AnalysisVariant <= 0) return false;
    // SetMehrlingChoice derives the lengths from AnalysisVariant, so it may run only after the
    // dialog and with a value above 0; a variant of 0 would give -1 links.
    SetMehrlingChoice();
    (void)c;
    return true;
}

// 5005: the passes per device over the chosen range.
bool runMehrlingPasses(int16_t trackTop) {
    auto& c = core::state();
    auto& a = analysisState();
    auto& n = numberAnalysisState();
    int16_t pass = 0, reset = -1;
    bool first = true;
    // Nothing here assigns pass, so the loop ends only when BeginListOutput or FinishListOutput
    // moves it to 2, or on a false return. The draws are counted anew in each pass because their
    // lines are written while counting.
    while (pass < 2) {
        shell::BeginListOutput(pass, reset);
        if (!analysisGoesOn()) return false;
        shell::SetWideOutput(1);
        if (n.ShowMehrlingDetails && c.ScreenDeviceActive) {
            int16_t extra = 0;
            draws::SetOutputPaging(extra);
        }
        StartMehrlingPass();
        if (!CountAnalysisRange(trackTop, first)) return false;
        first = false;
        if (a.AnalysisHits == 0) {
            QString kind = core::state().CommandTitle;
            // The command title may hold an ampersand as its access key mark, which must not show
            // in the message.
            kind.remove(u'&');
            noneFound(kind);
            return false;
        }
        ShowMehrlingResults();
        if (!analysisGoesOn()) return false;
        shell::FinishListOutput(pass, -1);
        if (!analysisGoesOn()) return false;
    }
    return true;
}

void endRun() {
    auto& c = core::state();
    auto& s = serviceState();
    auto& n = numberAnalysisState();
    auto& r = rebuildState();
    // The mode flags can still be read here, as the menu clears them only after RunNumberAnalysis
    // returns.
    if (core::state().MultipleAnalysisMode || core::state().WinExpectationMode) {
        shell::SetWideOutput(0);
        n.MehrlingWeekLists.clear();
    }
    InstallMehrlingHooks(false);
    core::state().HistoryListMode = false;
    core::state().PreferredNumbersMode = false;
    r.ProgressBar.Visible = false;
    shell::SetupOutputScrollBar(0);
    core::state().ArrowNavigation = false;
    s.WithZusatzzahl = n.SavedWithZusatzzahl;
    c.NumbersPerTip = n.SavedNumbersPerTip;
    c.GraphicViewFlag = c.GraphicDisplaySetting;
    if (n.ExpectationRun) {
        if (tickets::state().NumberFileOpen) tickets::CloseNumberFile(tickets::state().CurrentFileName, 0);
        return;
    }
    if (n.PartnerRun) {
        c.TicketRows.assign(kMaxNumber + 1, {});
        ClosePartnerFile();
        if (r.StatisticsWindowOpen) {
            CloseStatisticsLevel();
            r.StatisticsWindowOpen = false;
            // The flag is set to go on, so that having closed the result window does not count as
            // having cancelled the command.
            c.ContinueFlag = -1;
        }
    }
    UnloadAnalysisOptions();
}

}  // namespace

NumberAnalysisState& numberAnalysisState() {
    static NumberAnalysisState s;
    return s;
}

void resetNumberAnalysisState() {
    numberAnalysisState() = NumberAnalysisState{};
    // This variable lies outside the state struct, so assigning a new struct would not reset it.
    lastHeadRepaint = -1;
}

void LoadAnalysisDraw(int16_t drawNo, bool withPayouts) {
    auto& c = core::state();
    auto& a = analysisState();
    const auto& d = draws::serviceState();
    const uint8_t* codes = drawNo == 2 ? d.CurrentHisRecord.DrawB : d.CurrentHisRecord.DrawA;
    const int count = std::clamp<int>(c.DrawnNumberCount, 0, 7);
    // All seven slots are written, so no number of an earlier draw remains: with 6 drawn numbers
    // slot 7 becomes 0.
    for (int i = 1; i <= 7; ++i) c.CurrentRow[static_cast<size_t>(i)] = i <= count ? codes[i - 1] : 0;
    if (withPayouts) {
        a.LotteryPayouts.fill({});
        const int32_t* payouts =
            c.WednesdayDraw ? d.CurrentQuoRecordAB.PayoutsA : d.CurrentQuoRecord.PayoutsA;
        // Draw 2 fills 5 payout classes and draw 1 fills 7. The table was cleared before, so
        // classes 6 and 7 stay at zero for draw 2.
        const int last = drawNo == 2 ? 5 : 7;
        if (drawNo == 2) payouts = d.CurrentQuoRecordAB.PayoutsB;
        for (int k = 1; k <= last; ++k)
            a.LotteryPayouts[static_cast<size_t>(k)] = rt::Currency::fromScaled(payouts[k - 1], 10);
    }
    QString head;
    printing::FormatTipHeader(head, drawNo);
    // The line is kept within 1 to 9 before it indexes HeadLines.
    const int16_t line = std::clamp<int16_t>(c.LineCount, 1, 9);
    core::state().HeadLines[line] = head;
    repaintHeadLine();
}

bool CountAnalysisRange(int16_t trackTop, bool firstPass) {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& s = serviceState();
    auto& a = analysisState();
    auto& d = draws::serviceState();
    auto& n = numberAnalysisState();
    auto& r = rebuildState();
    // 1.
    ResetAnalysisCounters(6, n.ExpectationRun ? -1 : 0);
    d.AnalysedCount = 0;
    // 2. The notice and the bar, unless the draw lines of 5005 go to the screen.
    const int32_t drawCount = s.AnalysisDrawCount;
    int32_t step = 0;
    bool show = false;
    const bool listed = core::state().MultipleAnalysisMode && n.ShowMehrlingDetails && c.ScreenDeviceActive;
    const bool noticeShown = firstPass && !listed;
    if (noticeShown) {
        core::SetAnalysisRunningText();
        GetProgressBar();
        InitProgressBar(step, show);
        // The notice goes 600 units below the bar: top 4000 and height 300 give 4900. The cap of
        // 32000 keeps the position within int16_t.
        core::ShowMessage(
            static_cast<int16_t>(std::min<int32_t>(32000, r.ProgressBar.Top + r.ProgressBar.Height + 600)), 1,
            QStringLiteral("HINWEIS"), -1, 3, 0);
        if (c.ScreenDeviceActive) shell::SetupOutputScrollBar(0);
    }
    // 3.
    d.DrawsPerWeek = c.DoubleDrawGame ? 2 : 1;
    a.AnalysisHits = 0;
    sh.HeadingCount = 0;
    c.ControlsUpdating = true;
    sh.NewTableFlag = true;
    lastHeadRepaint = -1;
    bool aborted = false;
    // 4.
    for (int32_t index = sh.RunFirstIndex; index <= sh.RunLastIndex; ++index) {
        // runFound stores this index as the week of each run, so it has to be current before the
        // draw is counted.
        sh.LoopIndex = index;
        shell::CheckUserAbort();
        if (!analysisGoesOn()) {
            aborted = true;
            break;
        }
        ShowAnalysisProgress(show, step);
        // The shared current week is set before the history and the draw are read, as those calls
        // are given no index of their own.
        core::SetCurrentDrawWeek(index);
        QString weekText;
        LoadHistoryWeek(weekText, 1000);
        int16_t complete = 0;
        draws::ReadWeekDraw(complete);
        if (!core::state().DrawPresent) continue;
        // Counts weeks with a draw, so two draws in one week add one, and a week without valid
        // payouts has been counted before it is skipped. In 5005 the count is not raised here.
        if (!core::state().MultipleAnalysisMode) ++a.AnalysisHits;
        if (n.ExpectationRun) {
            int16_t valid = 0;
            draws::ReadWeekQuota(valid);
            if (valid != -1) continue;
            UpdateClassCombinations();
        }
        for (int16_t draw = 1; draw <= d.DrawsPerWeek; ++draw) {
            LoadAnalysisDraw(draw, n.ExpectationRun);
            if (n.ExpectationRun) {
                EvaluateDrawExpectation(trackTop, draw);
            } else if (n.PartnerRun) {
                CountPartnerDraw();
            } else {
                QString listText;
                RecordDrawStatistics(1, 0, 1, draw, listText, 0);
                // drawListLine reports a stopped list through PassAborted. The break leaves only
                // the loop over the draws, so aborted carries the stop to the loop over the weeks.
                if (!analysisGoesOn() || n.PassAborted) {
                    aborted = true;
                    break;
                }
                // A skip drops just the rest of this week; the count goes on with the next index.
                if (c.SkipNextEvent) break;
            }
        }
        if (aborted) break;
    }
    s.AnalysisDrawCount = drawCount;
    // 5.
    if (noticeShown) core::CloseMessage();
    r.ProgressBar.Visible = false;
    core::state().ArrowNavigation = false;
    if (!core::state().MultipleAnalysisMode) {
        c.LineCount = 3;
        shell::PrintHeadLines(1, c.LineCount);
    }
    return !aborted && analysisGoesOn();
}

void RunNumberAnalysis(int16_t trackTop) {
    auto& c = core::state();
    auto& s = serviceState();
    auto& a = analysisState();
    auto& n = numberAnalysisState();
    n.Options.reset();
    // The modes are copied once, and the counting and endRun go by these copies to choose their
    // path.
    n.PartnerRun = core::state().PartnerAnalysisMode;
    n.ExpectationRun = core::state().WinExpectationMode || core::state().PreferredCalcMode;
    n.MehrlingWeekLists.clear();
    n.PassAborted = false;
    // 1.
    core::state().ArrowNavigation = true;
    n.OptionsFirstShow = true;
    n.SavedGraphicViewFlag = c.GraphicViewFlag;
    n.SavedWithZusatzzahl = s.WithZusatzzahl;
    n.SavedNumbersPerTip = c.NumbersPerTip;
    c.CurrentRow[7] = 0;
    s.WithZusatzzahl = false;
    if (n.ExpectationRun) InitWinExpectation();
    tickets::state().RecalcNeeded = true;
    core::state().OptionCount = -1;
    shell::SetStatisticsOptionTexts(false);
    core::state().ScreenOutput = core::state().PrinterRequested = false;
    // The loop below has no return, so endRun is reached on each path and the hooks do not outlast
    // the command.
    if (core::state().MultipleAnalysisMode) InstallMehrlingHooks(true);

    bool reuse = false;
    bool run = true;
    if (n.PartnerRun) {
        c.TicketRows.assign(kMaxNumber + 1, {});
        a.PairCounts = {};
        // The reuse question comes only when the file opened. With reuse true the range and the
        // count are skipped and the partner result is shown at once.
        run = OpenPartnerFile() && AskPartnerReuse(reuse);
    }
    // Only 5005 comes round again; the other commands leave by a break after one analysis.
    while (run && analysisGoesOn()) {
        if (!reuse) {
            // 2.
            if (!askRange(trackTop)) break;
            if (core::state().MultipleAnalysisMode) {
                bool again = false;
                if (!mehrlingChoices(again)) {
                    if (again) continue;
                    break;
                }
                if (!runMehrlingPasses(trackTop)) break;
                continue;  // a new range for a new analysis
            }
            // 3.
            if (!CountAnalysisRange(trackTop, true)) break;
            if (n.PartnerRun) {
                StorePartnerAnalysis();
            } else if (a.AnalysisHits == 0) {
                noneFound(QStringLiteral("Ziehungen"));
                break;
            } else {
                CalcNumberTies();
                tickets::state().RecalcNeeded = false;
            }
        }
        // 5.
        rebuildState().ProgressBar.Visible = false;
        core::state().ArrowNavigation = false;
        if (n.PartnerRun) {
            ShowPartnerAnalysis();
        } else if (core::state().WinExpectationMode) {
            ShowWinExpectationAnalysis(n.ZusatzzahlWord);
        } else {
            storePreferredNumbers();
        }
        break;
    }
    endRun();
}

int analysedHighest() {
    // Held to kMaxNumber so that loops up to it stay inside tables of kMaxNumber + 1 rows.
    return std::clamp<int>(core::state().HighestNumber, 0, kMaxNumber);
}

bool analysisGoesOn() {
    // Only -1 means go on here, while the menu's own tests accept any value but 0.
    return core::state().ContinueFlag == -1;
}

}  // namespace numaris::statistics
