/*
 * Recounts the draw statistics over a range of weeks and runs the command that updates them,
 * either by this recount or by values entered in a window. UpdateStatistics gets the range and
 * goes through ReconstructStatistics to RecomputeStatistics, which loads the weeks one by one and
 * counts their draws into tables with and without the Zusatzzahl, saved as records 2 and 1 of the
 * week file. RebuildStatistics and RefreshStatistics are further ways into the same work. They
 * share the progress bar and window flags in RebuildState and signal a stop by clearing
 * ContinueFlag. Much of the order below comes from global state, such as head lines, command
 * number and current week, that is borrowed for the run and then put back.
 */
#include "statistics/rebuild.h"

#include <QDateTime>
#include <QVariantMap>
#include <algorithm>

#include "core/calendar.h"
#include "core/catalogue.h"
#include "core/catalogue_draws.h"
#include "core/catalogue_statistics.h"
#include "core/listing_titles.h"
#include "core/messagebox.h"
#include "core/slots.h"
#include "core/state.h"
#include "draws/caches.h"
#include "draws/history_files.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "generation/week_texts.h"
#include "platform/platform.h"
#include "printing/tip_formats.h"
#include "runtime/record_file.h"
#include "shell/function_flags.h"
#include "shell/headline.h"
#include "shell/option_tables.h"
#include "shell/output_levels.h"
#include "shell/paging.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "statistics/distribution.h"
#include "statistics/draw_counting.h"
#include "statistics/graphics_form.h"
#include "statistics/statistics_input.h"
#include "statistics/statistics_record.h"
#include "statistics/store.h"
#include "systems/state.h"
#include "tickets/state.h"

namespace numaris::statistics {

namespace {

constexpr int64_t kRepaintIntervalMs = 50;

int highest() {
    return std::clamp<int>(core::state().HighestNumber, 0, 49);
}

rt::RecordFile* weekFile() {
    return rt::FileTable::instance().file(tickets::kParFileNo);
}

int64_t nowMs() {
    const platform::Platform& p = platform::get();
    return p.clock ? p.clock->now().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

// One element more than there are numbers, so that a number is its own index; element 0 is unused.
void zeroed(std::vector<int32_t>& v) {
    v.assign(static_cast<size_t>(highest()) + 1, 0);
}

// Head line and bar are repainted at most every 50 ms so that the loop is not held up by painting.
bool repaintDue() {
    RebuildState& r = rebuildState();
    const int64_t now = nowMs();
    // A negative LastRepaintMs means that nothing has been painted in this run, which makes the
    // first call due at once.
    if (r.LastRepaintMs >= 0 && now - r.LastRepaintMs < kRepaintIntervalMs) return false;
    r.LastRepaintMs = now;
    return true;
}

}  // namespace

RebuildState& rebuildState() {
    static RebuildState s;
    return s;
}

void resetRebuildState() {
    rebuildState() = RebuildState{};
}

void GetProgressBar() {
    rebuildState().ProgressBarTaken = true;
}

// Takes the range from RunFirstIndex and RunLastIndex, which must be set before, and overwrites
// AnalysisDrawCount with its length.
void InitProgressBar(int32_t& step, bool& show) {
    auto& s = serviceState();
    auto& sh = shell::state();
    ProgressBarControl& bar = rebuildState().ProgressBar;
    s.AnalysisDrawCount = sh.RunLastIndex - sh.RunFirstIndex + 1;
    // 250 weeks give a step of 2. For 60 weeks the division gives 0, which is raised to 1, since
    // ShowAnalysisProgress does nothing at a step of 0.
    step = std::max<int32_t>(1, s.AnalysisDrawCount / 100);
    show = true;
    bar.Value = 0;
    bar.Min = 0;
    bar.Max = 100;
    bar.Updates = 0;
    // Command 5010 keeps the place and visibility the bar already has; only its values are reset.
    if (core::state().CommandId != 5010) {
        const auto& form = core::state().OutputForm;
        const int32_t formTop = form ? form->top : 0;
        const int32_t formWidth = form ? form->width : 9600;
        int32_t headHeight = 0;
        shell::GetHeadLineHeight(headHeight);
        constexpr int32_t lineHeight = 240;
        // The bar goes below the head or below the text lines plus five, whichever reaches further
        // down. With LineCount 3 the text side gives 8 * 240 = 1920.
        bar.Top = formTop + std::max<int32_t>(headHeight, (core::state().LineCount + 5) * lineHeight);
        // Six tenths of the form, centred: a width of 9600 gives a bar of 5760 with 1920 on its
        // left.
        bar.Width = formWidth * 6 / 10;
        bar.Left = (formWidth - bar.Width) / 2;
        bar.Visible = true;
    }
}

void ShowAnalysisProgress(bool show, int32_t step) {
    const auto& s = serviceState();
    const auto& sh = shell::state();
    if (step <= 0 || !show || s.AnalysisDrawCount <= 0) return;
    // The remainder is taken of the index itself, not of the distance from the start, so a step of
    // 2 updates at odd indices. A step of 1 needs its own test because its remainder is always 0.
    if (sh.LoopIndex % step != 1 && step != 1) return;
    ProgressBarControl& bar = rebuildState().ProgressBar;
    // The current week counts as done, so the last one reaches 100. With a first index of 101 and
    // 200 weeks, index 150 gives 50 / 200 = 25 percent. The clamp below covers a count that does
    // not match the run's indices.
    const double part = double(sh.LoopIndex - sh.RunFirstIndex + 1) / double(s.AnalysisDrawCount) * 100.0;
    bar.Value = std::clamp(static_cast<int32_t>(part), bar.Min, bar.Max);
    ++bar.Updates;
}

void ShowRecalcProgress(int16_t buttonSet, int32_t& step, bool& show) {
    GetProgressBar();
    InitProgressBar(step, show);
    const ProgressBarControl& bar = rebuildState().ProgressBar;
    // The message is placed under the bar, so InitProgressBar has to set Top first. The limit of
    // 32000 keeps the position within the 16-bit parameter.
    core::ShowMessage(static_cast<int16_t>(std::min<int32_t>(32000, bar.Top + bar.Height + 600)), 2,
                      QStringLiteral("HINWEIS"), -1, buttonSet, 0);
}

// Works on the week in LoopIndex, which the caller must set, and leaves that week as the current
// one in the shared state.
void LoadHistoryWeek(QString& weekText, int16_t readFlag) {
    auto& c = core::state();
    auto& sh = shell::state();
    const auto& d = draws::serviceState();
    QString yearText, week;
    core::WeekToYearWeek(sh.LoopIndex, d.HisFirstYear, d.HisFirstWeek, yearText, week);
    c.CurrentYearDigits = yearText;
    c.CurrentWeekDigits = week;
    weekText = core::shownWeekText(week, yearText);
    c.CurrentWeekNumber = static_cast<int16_t>(week.trimmed().toInt());
    c.CurrentWeekYear = static_cast<int16_t>(yearText.trimmed().toInt());
    core::SetRulesForDrawWeek(0);
    // With 1000 the caller gets the texts and rules of the week without its draw record.
    if (readFlag == 1000) return;
    // ReadHisRecord takes no argument, so the index has to be in the shared state before the call.
    draws::serviceState().HisReadIndex = sh.LoopIndex;
    draws::ReadHisRecord();
}

void RecomputeStatistics(int32_t from, int32_t to, bool save, bool collect) {
    auto& s = serviceState();
    auto& c = core::state();
    auto& sh = shell::state();
    auto& d = draws::serviceState();
    RebuildState& rs = rebuildState();

    // 1.
    const int16_t savedCommand = core::state().CommandId;
    const bool savedGroup = core::state().StatisticsGroup;
    core::state().StatisticsGroup = true;
    // 2. Records: 2 then 1, or only the selected one.
    const bool single = (core::state().StatisticsDisplayMode && !s.StatisticsOutdated) || c.PolandActive;
    if (!single) s.WithZusatzzahl = true;
    if (c.PolandActive) s.WithZusatzzahl = false;
    // The order 2, 1 matters for saving: record 2 is saved from NumberFrequency and NumberGap,
    // which are then replaced by the plain tables for record 1. Turned round, record 2 would be
    // saved with the values of record 1.
    std::vector<int16_t> records;
    if (single)
        records = {static_cast<int16_t>(s.WithZusatzzahl ? 2 : 1)};
    else
        records = {2, 1};
    // 3.
    const QString savedWeekDigits = c.CurrentWeekDigits, savedYearDigits = c.CurrentYearDigits;
    c.IndexBaseYear = d.HisFirstYear;
    c.IndexBaseWeek = d.HisFirstWeek;
    // 4.
    QString word;
    SelectStatisticsRecord(s.WithZusatzzahl, word);
    const QString callerHead = core::state().HeadLines.at(1);
    core::GetStatisticsBaseText(s.AnalysisDrawCount, c.PeriodFromText, c.PeriodToText, word);
    if (savedCommand != 5001) {
        core::state().HeadLines[1] = callerHead;
        core::state().HeadLines[2] = core::state().HeadLines.at(3);
        core::state().HeadLines[3] = core::state().HeadLines.at(4);
        c.LineCount = 3;
        core::state().CommandId = 5001;
        core::state().StatisticsDisplayMode = true;
    }
    // 5.
    shell::PrintHeadLines(1, c.LineCount);
    core::SetStatisticsRecalcMessage(save ? -1 : 0);
    int32_t step = 0;
    bool show = false;
    ShowRecalcProgress(0, step, show);
    // Must follow ShowRecalcProgress, which has just set the count from the run's indices. From
    // here the range passed in is what counts: 101 to 300 gives 200 weeks.
    s.AnalysisDrawCount = to - from + 1;

    bool aborted = false;
    int32_t drawn = 0;
    QStringList noDraw;
    // Without a save, outside command 5002 and with MaxFrequency 0 nothing is counted. `drawn`
    // then stays 0, and the record in memory is marked as outdated below.
    const bool compute = s.MaxFrequency != 0 || savedCommand == 5002 || save;
    if (compute) {
        // 7.
        zeroed(c.NumberFrequency);
        zeroed(c.NumberGap);
        zeroed(s.PlainFrequency);
        zeroed(s.PlainGap);
        if (c.GermanStateActive) {
            s.SuperzahlFrequency.fill(0);
            s.SuperzahlGap.fill(0);
        }
        for (size_t r = 1; r <= 2; ++r) {
            // Start values beyond the reach of real sums, so that the first draw can replace both:
            // seven different numbers up to 49 add up to 322 at most.
            s.MinSumByRecord[r] = 1000;
            s.MaxSumByRecord[r] = 0;
        }
        if (collect) ResetAnalysisCounters();
        const int16_t drawsPerWeek = c.DoubleDrawGame ? 2 : 1;
        rs.LastRepaintMs = -1;
        // 8.
        for (int32_t index = from; index <= to; ++index) {
            // Comes first in the turn, because both the progress display and LoadHistoryWeek read
            // the week from LoopIndex.
            sh.LoopIndex = index;
            shell::CheckUserAbort();
            if (!c.ContinueFlag) {
                aborted = true;
                break;
            }
            ShowAnalysisProgress(show, step);
            core::SetCurrentDrawWeek(index);
            QString weekText;
            LoadHistoryWeek(weekText, 0);
            // A real history has weeks without a draw: the statistics go over them, and one
            // notice after the loop names them.
            if (!core::state().DrawPresent) {
                int32_t year = 0, week = 0;
                core::weekOfIndex(index, d.HisFirstYear, year, week);
                noDraw << draws::historyWeekText(week, year);
                continue;
            }
            ++drawn;
            for (const int16_t rec : records) {
                if (rec == 1) {
                    // DrawSize is shared state, so it is set again for each record in each week,
                    // immediately before the count.
                    draws::serviceState().DrawSize = c.NumbersPerGame;
                    ApplyWeekToStatistics(1, false, true, s.PlainFrequency, s.PlainGap);
                } else {
                    draws::serviceState().DrawSize = c.DrawnNumberCount;
                    ApplyWeekToStatistics(2, false, true, c.NumberFrequency, c.NumberGap);
                }
            }
            if (collect)
                for (int16_t k = 1; k <= drawsPerWeek; ++k) RecordDrawStatistics(k);
            // repaintDue notes the time whenever it says yes, so a second call in the same turn
            // would usually say no.
            if (repaintDue()) {
                ++rs.HeadRepaints;
                shell::PrintHeadLines(c.LineCount, c.LineCount);
            }
        }
    }
    if (!aborted && !noDraw.isEmpty()) {
        core::SetNoDrawWeeksMessage(noDraw);
        core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 2, -1);
        // Leaving this notice counts as a stop: the range has been counted by then, but nothing is
        // saved.
        if (!c.ContinueFlag) aborted = true;
    }
    if (!aborted) {
        // 9.
        rt::RecordFile* f = weekFile();
        for (const int16_t rec : records) {
            // Record 1 is counted on the plain tables, also when it is the only one.
            if (rec == 1) {
                c.NumberFrequency = s.PlainFrequency;
                c.NumberGap = s.PlainGap;
            }
            // Statistics are in order only when a draw was counted.
            if (save && drawn > 0) {
                s.StatisticsRecordNo = rec;
                // The stored record is read before it is changed, so that fields not set here
                // survive the write. If the week file is not open, an empty record takes its place
                // and nothing is written.
                s.ParStatistics = StatisticsRecord{};
                if (f) rt::GetRecord(*f, rec, s.ParStatistics);
                StatisticsRecord& r = s.ParStatistics;
                if (core::state().SuperzahlActive) {
                    r.SuperzahlMarker = kStatisticsValid;
                    s.SuperzahlStatisticsValid = true;
                }
                r.SumMarker = kStatisticsValid;
                if (rec == 1) state().SumRangeValid = true;
                r.MaxSum = s.MaxSumByRecord[static_cast<size_t>(rec)];
                r.MinSum = s.MinSumByRecord[static_cast<size_t>(rec)];
                // Only weeks with a draw count towards the saved total: a range of 200 weeks with
                // 3 empty ones is saved as 197. It has to be set before SaveStatisticsRecord.
                s.AnalysisDrawCount = drawn;
                SaveStatisticsRecord(0);
                if (f) rt::PutRecord(*f, rec, r, QStringLiteral("Statistik"));
                s.MaxFrequency = r.MaxFrequency;
                s.MaxGap = r.MaxGap;
            } else if (drawn == 0) {
                s.ParStatistics.OutdatedMarker = kStatisticsOutdated;
            }
        }
        // After both records the tables hold the values of record 1, so the flag has to say the
        // same.
        if (save && drawn > 0 && records.size() > 1) s.WithZusatzzahl = false;
    }
    // 10.
    c.CurrentWeekDigits = savedWeekDigits;
    c.CurrentYearDigits = savedYearDigits;
    core::CloseMessage();
    rs.ProgressBar.Visible = false;
    core::state().WeekInDataRange = false;
    core::state().CommandId = savedCommand;
    shell::SetFunctionFlags();
    core::state().StatisticsGroup = savedGroup;
}

// Wraps the recount for callers with a visible ticket head: their head lines are kept, replaced by
// a title of the recount and shown again afterwards. Without that head the screen texts are left
// to RecomputeStatistics.
void ReconstructStatistics(int32_t from, int32_t to, bool save, bool collect) {
    auto& c = core::state();
    auto& s = serviceState();
    const bool headShown = core::state().TicketHeadVisible;
    std::array<QString, 4> savedHeads;
    if (headShown) {
        // Kept before GetStatisticsBaseText and the new title change the lines. Element 0 of the
        // array is unused.
        for (int i = 1; i <= 3; ++i) savedHeads[static_cast<size_t>(i)] = core::state().HeadLines.at(i);
        QString word = s.WithZusatzzahl ? QStringLiteral("Mit") : QStringLiteral("Ohne");
        core::GetStatisticsBaseText(s.AnalysisDrawCount, c.PeriodFromText, c.PeriodToText, word);
        core::state().HeadLines[1] = QStringLiteral("Rekonstruktion der Ziehungsstatistik");
        shell::ShowOutputTitle(0, c.GameFormName);
    }
    // Switched off for the length of the recount and set back to the caller's value after it.
    core::state().TicketHeadVisible = false;
    CountRangeWeeks(c.PeriodFromText, c.PeriodToText, s.AnalysisDrawCount);
    RecomputeStatistics(from, to, save, collect);
    core::state().TicketHeadVisible = headShown;
    if (headShown) {
        for (int i = 1; i <= 3; ++i) core::state().HeadLines[i] = savedHeads[static_cast<size_t>(i)];
        shell::ShowOutputTitle(0, c.TitleLine);
    }
}

void RebuildStatistics() {
    auto& c = core::state();
    const auto& g = generation::serviceState();
    QString fromText, startWeekText, startYearText;
    int16_t startWeek = 0, startYear = 0;
    GetAnalysisRange(false, fromText, startWeekText, startYearText, startWeek, startYear);
    // The limits are taken from the generation state, not from the local variables, which are
    // there only because GetAnalysisRange needs them as arguments.
    ReconstructStatistics(g.WeekLowerBound, g.WeekUpperBound, true, false);
    // A recount stopped by the user must not end the command that asked for it, so both flags are
    // set back in any case.
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
}

void RefreshStatistics() {
    auto& c = core::state();
    auto& s = serviceState();
    // Runs only when the message before it was answered with the extra choice. The answer is
    // cleared at once, so that it does not count a second time.
    if (!c.ExtraAnswer) return;
    c.ExtraAnswer = 0;
    const QString savedTitle = core::state().CommandTitle;
    const QString savedHead = core::state().HeadLines.at(1);
    const int16_t savedCommand = core::state().CommandId;
    const bool savedGroup = core::state().StatisticsGroup;
    core::state().CommandId = 5002;
    shell::SetFunctionFlags();
    core::state().StatisticsGroup = true;
    // Makes UpdateStatistics skip its question, as the choice is already made. It must be cleared
    // afterwards, or the next ordinary update would skip the question too.
    rebuildState().ComputeChosen = true;
    UpdateStatistics();
    rebuildState().ComputeChosen = false;
    // UpdateStatistics sets the flag back itself unless HalvoSystemActive is set, so a cleared
    // flag here comes from that case.
    if (c.ContinueFlag != -1) {
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        s.WithZusatzzahl = false;
        LoadDrawStatistics();
    }
    // The caller's head line again, not the update's title.
    c.LineCount = 1;
    core::state().HeadLines[1] = savedHead;
    shell::PrintHeadLines(1, 1);
    core::state().CommandTitle = savedTitle;
    core::state().CommandId = savedCommand;
    shell::SetFunctionFlags();
    core::state().StatisticsGroup = savedGroup;
}

namespace {

// The range texts of the statistics from the chosen period.
void takePeriodAsRange() {
    auto& c = core::state();
    auto& s = serviceState();
    // SplitWeekYear returns its two parts through the current week's texts, so those are kept
    // before the two splits and put back after them.
    const QString savedWeek = c.CurrentWeekDigits, savedYear = c.CurrentYearDigits;
    const auto split = [&c](const QString& period, QString& weekText, QString& yearText) {
        generation::SplitWeekYear(period);
        const QString week = c.CurrentWeekDigits.trimmed();
        // The week text is two characters wide: "7" becomes " 7".
        weekText = week.size() == 1 ? u' ' + week : week;
        yearText = core::recordYearText(c.CurrentYearDigits.trimmed().toInt());
    };
    split(c.PeriodFromText, s.StatisticsStartWeekText, s.StatisticsStartYearText);
    split(c.PeriodToText, s.StatisticsEndWeekText, s.StatisticsEndYearText);
    c.CurrentWeekDigits = savedWeek;
    c.CurrentYearDigits = savedYear;
    // The numbers follow the texts: the period checks compare them, the texts only show them.
    int16_t week = 0, year = 0;
    // When the texts give no week, the old numbers stay as they are.
    if (core::weekOfRecordTexts(s.StatisticsStartWeekText, s.StatisticsStartYearText, week, year)) {
        s.StatisticsStartWeek = week;
        s.RangeStartYear = year;
    }
    if (core::weekOfRecordTexts(s.StatisticsEndWeekText, s.StatisticsEndYearText, week, year)) {
        s.StatisticsEndWeek = week;
        s.RangeEndYear = year;
    }
}

// The input window: the values per number of both pages, OK, Esc or delete.
void runInputWindow() {
    auto& c = core::state();
    RebuildState& rs = rebuildState();
    const int h = highest();
    c.CurrentDrawNo = 0;
    rs.StatisticsEditWindow = true;
    rs.DeleteMode = false;
    // StatisticsWindowOpen is set only when the form is loaded here; UpdateStatistics unloads the
    // form by that flag.
    if (!GraphicsFormLoaded()) {
        LoadGraphicsForm();
        rs.StatisticsWindowOpen = true;
    }
    core::state().CommandHelpContext = 5002;
    printing::CalcGridRows(0);
    StatisticsInput input;
    input.begin(h, printing::gridLayout().GridColumns, c.NumberFrequency, c.NumberGap, c.HalvoSystemActive);
    QVariantList frequency, gap;
    for (int i = 1; i <= h; ++i) {
        frequency << c.NumberFrequency[static_cast<size_t>(i)];
        gap << c.NumberGap[static_cast<size_t>(i)];
    }
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QStringLiteral("GraphicsForm");
    prompt.value = QVariantMap{{QStringLiteral("frequency"), frequency}, {QStringLiteral("gap"), gap}};
    // Only the address goes into the prompt, so `input` has to live until ask has returned.
    prompt.context = &input;
    const platform::Reply reply = platform::get().interaction->ask(prompt);
    rs.StatisticsEditWindow = false;
    // The window drives `input`; a reply with values of its own (a script) stands for typed values.
    const QVariantMap values = reply.value.toMap();
    const bool typed = values.contains(QStringLiteral("frequency")) ||
                       values.contains(QStringLiteral("gap")) || values.contains(QStringLiteral("delete"));
    // At most two confirmations are given, one for each page. If the input is still open after
    // that, it is treated like Esc.
    if (!typed) {
        // Closed with OK while a page was open: the pages as they stand.
        for (int p = 0; p < 2 && reply.accepted && input.outcome() == StatisticsInput::Outcome::Open; ++p)
            input.okClicked();
        if (!reply.accepted || input.outcome() == StatisticsInput::Outcome::Escape ||
            input.outcome() == StatisticsInput::Outcome::Open) {
            c.ContinueFlag = 0;
            return;
        }
        c.ContinueFlag = -1;
        rs.DeleteMode = input.outcome() == StatisticsInput::Outcome::Delete;
        for (int i = 1; i <= h; ++i) {
            c.NumberFrequency[static_cast<size_t>(i)] = input.frequency()[static_cast<size_t>(i)];
            c.NumberGap[static_cast<size_t>(i)] = input.gap()[static_cast<size_t>(i)];
        }
        return;
    }
    if (!reply.accepted) {
        c.ContinueFlag = 0;
        return;
    }
    c.ContinueFlag = -1;
    rs.DeleteMode = values.value(QStringLiteral("delete")).toBool();
    const QVariantList f = values.value(QStringLiteral("frequency")).toList();
    const QVariantList g = values.value(QStringLiteral("gap")).toList();
    for (int i = 1; i <= h; ++i) {
        // The list counts from 0 and the table from 1. A list of 10 values changes numbers 1 to 10
        // and leaves the others as they were.
        if (i - 1 < f.size()) c.NumberFrequency[static_cast<size_t>(i)] = f[i - 1].toInt();
        if (i - 1 < g.size()) c.NumberGap[static_cast<size_t>(i)] = g[i - 1].toInt();
    }
}

}  // namespace

// Three ways lead through here: a recount from the draw history, the input window for the
// statistics, and the same window for the numbers of a system when HalvoSystemActive is set.
// windowPath selects the window, and `ended` marks the ways that are finished before it.
void UpdateStatistics() {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& s = serviceState();
    const auto& sys = systems::state();
    RebuildState& rs = rebuildState();
    const int h = highest();
    bool windowPath = false;
    bool ended = false;
    const bool halvo = c.HalvoSystemActive;
    if (halvo) {
        // 1.
        c.TitleLine = core::state().CommandTitle;
        // In this case NumberGap carries the bank numbers into the window and the entered ones out
        // of it. No statistics are loaded before it and no record is written after it.
        zeroed(c.NumberGap);
        for (int i = 1; i <= h; ++i)
            c.NumberGap[static_cast<size_t>(i)] =
                static_cast<size_t>(i) < sys.BankNumbers.size() ? sys.BankNumbers[static_cast<size_t>(i)] : 0;
        windowPath = true;
    } else {
        // 2.
        shell::SetStatisticsOptionTexts(c.DrawHistoryAvailable);
        // OptionCount is used as the index of the option for the Zusatzzahl, hence the checks
        // against the size. The option is filled before the range dialog and read back after it
        // when there is no draw history.
        const int zusatzOption = core::state().OptionCount;
        if (zusatzOption >= 0 && static_cast<size_t>(zusatzOption) < core::state().OptionValues.size())
            core::state().OptionValues[static_cast<size_t>(zusatzOption)] = s.WithZusatzzahl ? -1 : 0;
        QString fromText, startWeekText, startYearText;
        int16_t startWeek = 0, startYear = 0;
        GetAnalysisRange(true, fromText, startWeekText, startYearText, startWeek, startYear);
        if (!c.ContinueFlag) {
            ended = true;
        } else {
            if (!c.DrawHistoryAvailable) {
                s.WithZusatzzahl = zusatzOption >= 0 &&
                                   static_cast<size_t>(zusatzOption) < core::state().OptionValues.size() &&
                                   core::state().OptionValues[static_cast<size_t>(zusatzOption)] != 0;
                QString word;
                SelectStatisticsRecord(s.WithZusatzzahl, word);
                if (!word.isEmpty())
                    c.TitleLine =
                        c.TitleLine + QStringLiteral(" (") + word + QStringLiteral(" Zusatzzahl") + u')';
            }
            CountRangeWeeks(c.PeriodFromText, c.PeriodToText, s.AnalysisDrawCount);
            QString word = s.WithZusatzzahl ? QStringLiteral("Mit") : QStringLiteral("Ohne");
            core::GetStatisticsBaseText(s.AnalysisDrawCount, c.PeriodFromText, c.PeriodToText, word);
            if (auto* view = shell::mainView()) view->SetMainCaption(true, c.TitleLine);
            if (c.DrawHistoryAvailable) {
                // 3. Asked only when the person has not chosen to compute already.
                if (rs.ComputeChosen) {
                    // The same value as the answer that chooses the recount, so both ways go on
                    // through one test.
                    c.AnswerFlag = -1;
                } else {
                    core::AskRebuildStatistics();
                    core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 1, -1);
                }
                if (!c.ContinueFlag) {
                    ended = true;
                } else if (c.AnswerFlag == -1) {
                    // 4.
                    c.LineCount = 2;
                    shell::ShowOutputTitle(0, c.GameFormName);
                    // Placed before the recount so that the new range is already set when the
                    // records are saved.
                    takePeriodAsRange();
                    ReconstructStatistics(sh.RunFirstIndex, sh.RunLastIndex, true, false);
                    // After a stopped recount the tables hold part of the range, so the stored
                    // statistics are loaded again.
                    if (c.ContinueFlag != -1) {
                        s.WithZusatzzahl = false;
                        LoadDrawStatistics();
                    }
                    auto& d = draws::serviceState();
                    const bool savedForce = d.ForceCacheRebuild;
                    // Forces both caches to be built anew; the old setting returns straight after,
                    // so later loads are not affected.
                    d.ForceCacheRebuild = true;
                    draws::LoadHisCache();
                    if (c.PayoutHistoryAvailable) draws::LoadQuoCache();
                    d.ForceCacheRebuild = savedForce;
                    ended = true;
                } else {
                    windowPath = true;
                }
            } else {
                windowPath = true;
            }
        }
    }
    if (windowPath && !ended) {
        // 5.
        if (!halvo) LoadDrawStatistics();
        if (halvo || s.MaxFrequency != 0) {
            SortNumbersByStatistics();
        } else {
            // Without any statistics the window starts from zeros, and both rank orders become 1,
            // 2, 3, ... so that each position still names a number.
            zeroed(c.NumberFrequency);
            zeroed(c.NumberGap);
            c.FrequencyRankOrder.assign(static_cast<size_t>(h) + 1, 0);
            c.GapRankOrder.assign(static_cast<size_t>(h) + 1, 0);
            for (int i = 1; i <= h; ++i)
                c.FrequencyRankOrder[static_cast<size_t>(i)] = c.GapRankOrder[static_cast<size_t>(i)] =
                    static_cast<int16_t>(i);
        }
        runInputWindow();
        // 6.
        if (c.ContinueFlag == -1) {
            if (rs.DeleteMode) {
                // Deleting means saving zeros: the emptied tables go through the same save as
                // entered values.
                zeroed(c.NumberFrequency);
                zeroed(c.NumberGap);
            }
            if (!halvo) {
                if (rs.DeleteMode) {
                    QString fromText, startWeekText, startYearText;
                    int16_t startWeek = 0, startYear = 0;
                    GetAnalysisRange(false, fromText, startWeekText, startYearText, startWeek, startYear);
                }
                takePeriodAsRange();
                s.ParStatistics = StatisticsRecord{};
                rt::RecordFile* f = weekFile();
                if (f) rt::GetRecord(*f, s.StatisticsRecordNo, s.ParStatistics);
                SaveStatisticsRecord(0);
                if (f) {
                    rt::PutRecord(*f, s.StatisticsRecordNo, s.ParStatistics, QStringLiteral("Statistik"));
                    // Deleting covers both records, so the emptied one is also written under the
                    // other number: 2 when the current one is 1, otherwise 1.
                    if (rs.DeleteMode)
                        rt::PutRecord(*f, s.StatisticsRecordNo == 1 ? 2 : 1, s.ParStatistics,
                                      QStringLiteral("Statistik"));
                }
            }
        }
    }
    // 8.
    if (rs.StatisticsWindowOpen) {
        UnloadGraphicsForm();
        rs.StatisticsWindowOpen = false;
    }
    // With HalvoSystemActive the flag stays as the window left it, so the caller can tell a
    // confirmed input from one that was left.
    if (!halvo) {
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
    }
    c.GraphicViewFlag = c.GraphicDisplaySetting;
    s.WithZusatzzahl = false;
}

}  // namespace numaris::statistics
