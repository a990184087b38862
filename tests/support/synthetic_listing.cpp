/*
 * Produces a listing through the real paging code and supplies the actions that stand for the user
 * at its page waits. The run loops over passes and entries: an entry first goes through the
 * heading step, which may break the page, and is printed after it. Loop, paging and actions share
 * the global shell and core states; after a page check the loop reads ContinueFlag and
 * SkipNextEvent to see whether to end, to go on from another entry or to print.
 */
#include "support/synthetic_listing.h"

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/messagebox.h"
#include "core/slots.h"
#include "core/state.h"
#include "shell/navigation.h"
#include "shell/output_device.h"
#include "shell/output_levels.h"
#include "shell/paging.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "statistics/arrow_keys.h"

namespace numaris::test {

namespace {

// The handlers have already done their work on the global state, so the reply carries nothing but
// the acceptance.
platform::Reply handled() {
    platform::Reply r;
    r.accepted = true;
    return r;
}

// Called before the handler runs, so the position noted belongs to the page being left.
void note(std::vector<int32_t>* seen) {
    if (seen) seen->push_back(shownFirst());
}

// The section heading of entry i: a page break when the line does not fit, then the page index.
// False when the listing ends; skip when the navigation repositioned it.
bool heading(const SyntheticListing& l, int32_t i, bool& skip) {
    shell::State& s = shell::state();
    core::State& c = core::state();
    skip = false;
    c.SkipNextEvent = false;
    if (s.CurrentLine + 1 > core::state().PageLastLine || s.FirstPagePending) {
        // On the screen, or while the first page is pending, the line passed is just past the page
        // end (11 for a page of 10); otherwise it is the real next line.
        int16_t line = static_cast<int16_t>(
            c.ScreenDeviceActive || s.FirstPagePending ? core::state().PageLastLine + 1 : s.CurrentLine + 1);
        int16_t count = c.LineCount;
        int16_t withHeads = -1;
        shell::CheckNewPage(line, core::state().HeadLines, count, withHeads);
        if (c.ContinueFlag != -1) return false;
    }
    // Entry i is no longer the one due, so it must not be registered in the page index.
    if (c.SkipNextEvent) {
        skip = true;
        return true;
    }
    shell::ResetOutputList();
    if (c.ScreenDeviceActive) {
        // Both counts stop at 32767, the top of a 16-bit integer; further entries then overwrite
        // the last slot.
        if (s.PageStartCount < 32767) ++s.PageStartCount;
        if (s.HeadingCount < 32767) ++s.HeadingCount;
        // Only the first entry counted on a page sets its year and week.
        if (s.PageStartCount == 1 && l.history) {
            int32_t year = 0, week = 0;
            core::weekOfIndex(i, c.IndexBaseYear, year, week);
            s.PageFirstYear = static_cast<int16_t>(year);
            s.PageFirstWeek = static_cast<int16_t>(week);
        }
        // Counts are raised before use, so the tables start at index 1 and need a size of index +
        // 1; shownFirst relies on this.
        const auto at = static_cast<size_t>(s.PageStartCount);
        const auto h = static_cast<size_t>(s.HeadingCount);
        if (s.PageStartTable.size() <= at) s.PageStartTable.resize(at + 1);
        if (s.HeadingLines.size() <= h) s.HeadingLines.resize(h + 1);
        if (s.HeadingTexts.size() <= h) s.HeadingTexts.resize(h + 1);
        s.PageStartTable[at] = i;
        s.HeadingLines[h] = s.OutputLine;
        s.HeadingTexts[h] = syntheticEntryText(l, i);
    }
    s.NewPageStarted = false;
    return true;
}

}  // namespace

QString syntheticEntryText(const SyntheticListing& l, int32_t i) {
    if (!l.history) return QStringLiteral("Eintrag %1").arg(i);
    int32_t year = 0, week = 0;
    core::weekOfIndex(i, core::state().IndexBaseYear, year, week);
    return QStringLiteral("Ziehung %1/%2").arg(week, 2, 10, QLatin1Char('0')).arg(year);
}

void openListingWindow(const QString& title) {
    shell::outputWindowHooks().CreateOutputWindow = [](int16_t) { return shell::makeOutputWindowControls(); };
    core::state().CommandTitle = title;
    shell::OpenOutputWindow(QString(), -1, 0);
    core::state().ControlsUpdating = false;
}

void runSyntheticListing(SyntheticListing& l) {
    shell::State& s = shell::state();
    core::State& c = core::state();
    core::state().HistoryListMode = l.history;
    core::state().HypotheticalEvaluation = l.selection;
    if (l.history) {
        c.IndexBaseYear = l.startYear;
        s.RunFirstIndex = core::GetAbsWeek(l.startYear, l.startYear, l.startWeek);
    } else {
        s.RunFirstIndex = 1;
    }
    // The last index belongs to the run: first index 1 and count 25 give 1 to 25.
    s.RunLastIndex = s.RunFirstIndex + l.count - 1;
    s.PageLineCount = l.pageLines;
    int16_t pass = 0;
    int16_t reset = -1;
    // The loop does not advance pass itself; it depends on the paging calls for that, or on
    // ContinueFlag leaving -1.
    while (pass < 2) {
        shell::BeginListOutput(pass, reset);
        if (c.ContinueFlag != -1) break;
        ++l.passes;
        core::state().HeadLines[1] = core::state().CommandTitle;
        c.LineCount = 1;
        if (c.ScreenDeviceActive) {
            core::state().ScreenPageLines = core::state().PageLastLine = l.pageLines;
            shell::SetupOutputScrollBar(-1);
        }
        bool ended = false;
        for (s.LoopIndex = s.RunFirstIndex; !ended; ++s.LoopIndex) {
            if (s.LoopIndex > s.RunLastIndex) {
                // The last screen page waits too; paging back from it goes on with the listing.
                if (!c.ScreenDeviceActive || s.FirstPagePending) break;
                c.SkipNextEvent = false;
                int16_t line = static_cast<int16_t>(core::state().PageLastLine + 1);
                int16_t count = c.LineCount;
                int16_t withHeads = -1;
                shell::CheckNewPage(line, core::state().HeadLines, count, withHeads);
                // Goes on only when the wait moved LoopIndex below the last entry. The continue
                // still runs the loop's increment, so with 25 entries a LoopIndex of 10 resumes at
                // entry 11.
                if (c.ContinueFlag != -1 || !c.SkipNextEvent || s.LoopIndex >= s.RunLastIndex) break;
                c.SkipNextEvent = false;
                continue;
            }
            bool skip = false;
            if (!heading(l, s.LoopIndex, skip)) break;
            // The increment runs here too: the next entry is one past the LoopIndex that the
            // navigation left.
            if (skip) {
                c.SkipNextEvent = false;
                continue;
            }
            const QString text = syntheticEntryText(l, s.LoopIndex);
            shell::PrintLine(s.OutputLine, 0, text);
            if (c.ScreenDeviceActive)
                ++l.screenEntries;
            else
                l.printed << text;
            ended = c.ContinueFlag != -1;
        }
        shell::FinishListOutput(pass, 0);
    }
}

// The action keeps copies of its arguments, so the vector behind `seen` must still exist when the
// scripted step runs.
PageAction pageKey(int16_t key, int16_t shift, std::vector<int32_t>* seen) {
    return [=](const platform::Prompt&) {
        note(seen);
        shell::HandleOutputKey(key, shift);
        return handled();
    };
}

PageAction arrowClick(int16_t index, bool ctrl, std::vector<int32_t>* seen) {
    return [=](const platform::Prompt&) {
        note(seen);
        statistics::ArrowToKeyCode(index, ctrl);
        return handled();
    };
}

PageAction answerQuestion(int button, QStringList* captions) {
    return [=](const platform::Prompt&) {
        core::MessageForm* form = core::topMessageForm();
        // `button` counts the used buttons only; the list translates it into the form's own button
        // number.
        const std::vector<int> used = form ? form->usedButtons() : std::vector<int>{};
        if (form && form->visible && !form->modal && button >= 0 && size_t(button) < used.size()) {
            // Read before answering, since the answer may change the form.
            if (captions) *captions = form->usedCaptions();
            form->answer(used[size_t(button)]);
        } else {
            ADD_FAILURE() << "no question waits beside the listing";
            core::state().WaitActive = false;
        }
        return handled();
    };
}

PageAction scrollTo(int32_t value, bool drag, std::vector<int32_t>* seen) {
    return [=](const platform::Prompt&) {
        note(seen);
        shell::State& s = shell::state();
        // Set before both handlers, so tracking and change see the same new value.
        s.ScrollValue = value;
        if (drag) shell::ScrollBarTracking();
        shell::ScrollBarChanged();
        return handled();
    };
}

int32_t shownFirst() {
    const shell::State& s = shell::state();
    return s.PageStartCount > 0 && s.PageStartTable.size() > 1 ? s.PageStartTable[1] : 0;
}

}  // namespace numaris::test
