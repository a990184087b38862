/*
 * Turns keys, clicks, arrow focus changes and scroll bar moves into a new position in a paged
 * output listing while the program waits on a page. NavigateOutput works out the step from the
 * page's entry table and the run's first and last index. It leaves the result in LoopIndex (one
 * less than the entry wanted next), SkipNextEvent and endWait, from which OnOutputKey decides
 * whether the wait ends. Moves inside a page redraw just the highlighted line and keep waiting.
 * The scroll bar functions convert between bar positions and entries and send short moves back
 * through OnOutputKey as keys. ControlsUpdating marks changes the code makes to the bar itself, so
 * that they are not taken for the user's.
 */
#include "shell/navigation.h"

#include <QColor>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/calendar.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/compare_options.h"
#include "draws/output_paging.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"
#include "generation/progress_box.h"
#include "generation/state.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/output_boxes.h"
#include "shell/output_device.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "systems/service_state.h"
#include "systems/state.h"
#include "systems/system_info.h"
#include "tickets/state.h"
#include "tickets/ticket_texts.h"

namespace numaris::shell {

namespace {

// The lowest byte is red: 0xFF8000 gives red 0, green 128, blue 255. Bits above the lower 24 are
// ignored.
QColor fromBgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Saturates instead of wrapping, so 40000 becomes 32767 and not a negative heading or coordinate.
int16_t clamp16(int64_t v) {
    return static_cast<int16_t>(std::clamp<int64_t>(v, -32768, 32767));
}

int32_t pageEntry(int i) {
    const State& s = state();
    if (s.PageStartCount < 1) return 0;
    i = std::clamp(i, 1, int(s.PageStartCount));
    return static_cast<size_t>(i) < s.PageStartTable.size() ? s.PageStartTable[static_cast<size_t>(i)] : 0;
}

// Keys outside this set, the modifier keys among them, never reach NavigateOutput from
// HandleOutputKey. ScrollBarChanged uses the same test before it repeats a pending key.
bool isNavigationKey(int16_t key) {
    using namespace nav_key;
    switch (key) {
        case Home:
        case End:
        case Up:
        case PageUp:
        case YearBack:
        case Down:
        case PageDown:
        case YearForward:
        case Return:
        case Escape:
            return true;
        default:
            return false;
    }
}

// The week with `week` in the first year from `year` on (step +1) or down (step -1) whose absolute
// week passes `bound`; bounded to a century of years so that a bad bound cannot loop for long.
int32_t findYearWeek(int32_t year, int step, int32_t week, int32_t bound) {
    const int32_t base = core::state().IndexBaseYear;
    // The bound itself counts as reached in both directions. If no year matches, the week of the
    // next untried year is returned, and the clamp at the end of NavigateOutput pulls the position
    // back into the run.
    for (int i = 0; i < 200; ++i, year += step) {
        const int32_t abs = core::GetAbsWeek(year, base, week);
        if (step > 0 ? abs >= bound : abs <= bound) return abs;
    }
    return core::GetAbsWeek(year, base, week);
}

}  // namespace

// Ignored unless a page is waiting. Modifier keys are just recorded; navigation keys go on to
// OnOutputKey, after Ctrl has been folded into the key code so that NavigateOutput needs no
// modifier state.
void HandleOutputKey(int16_t keyCode, int16_t shift) {
    State& s = state();
    if (!core::state().WaitActive) return;
    s.CtrlKeyHeld = (shift & 2) != 0;
    if (!isNavigationKey(keyCode)) {
        if (keyCode == nav_key::Ctrl) {
            s.CtrlKeyHeld = true;
            s.CtrlKeyReleased = false;
        } else if (keyCode == nav_key::Alt) {
            s.AltKeyPressed = true;
        } else if (keyCode == nav_key::Shift) {
            s.ShiftKeyPressed = true;
        } else if (s.AltKeyPressed || s.ShiftKeyPressed) {
            // The first other key after Alt or Shift uses up both flags silently; without a flag
            // set, such a key beeps.
            s.AltKeyPressed = false;
            s.ShiftKeyPressed = false;
        } else {
            core::BeepIfEnabled();
        }
        return;
    }
    // Ctrl with PageUp or PageDown becomes a step of a year, unless CtrlKeyReleased says that Ctrl
    // no longer applies.
    if (s.CtrlKeyHeld && !s.CtrlKeyReleased) {
        if (keyCode == nav_key::PageUp) keyCode = nav_key::YearBack;
        if (keyCode == nav_key::PageDown) keyCode = nav_key::YearForward;
    }
    OnOutputKey(keyCode, false);
}

// ContinueFlag is -1 while the run is to go on. endWait is a local copy that NavigateOutput may
// set through its reference. The wait ends on a cancel, a jump or endWait; after a beep or a mere
// move of the highlight none of them holds and the same page stays up.
void OnOutputKey(int16_t key, bool endWait) {
    core::State& c = core::state();
    if (c.ContinueFlag == -1) NavigateOutput(key, endWait);
    if (c.ContinueFlag != -1 || c.SkipNextEvent || endWait) c.WaitActive = false;
}

// The lambdas share the flags below and call each other: nextPage and down may hand over to home
// or end when the run's limit is near. The key switch picks the move, and the tail of the function
// either cancels it with a beep or prepares the restart of the listing.
void NavigateOutput(int16_t key, bool& endWait) {
    State& s = state();
    core::State& c = core::state();
    using namespace nav_key;
    s.ListLineChosen = false;
    // Cancelling returns early and so skips the restart settings at the end. LoopIndex is put on
    // the last index, and the cleared ContinueFlag makes OnOutputKey end the wait.
    if (key == Escape) {
        c.ContinueFlag = 0;
        s.LoopIndex = s.RunLastIndex;
        c.SkipNextEvent = true;
        return;
    }
    // A page without entries gives nothing to move from: a step forward lets the producer go on where
    // it stands (so that such a listing still ends), any other key beeps and the wait goes on.
    if (s.PageStartCount < 1 || s.RunLastIndex < s.RunFirstIndex) {
        c.SkipNextEvent = false;
        if (key == Return || key == PageDown || key == Down)
            endWait = true;
        else
            core::BeepIfEnabled();
        return;
    }
    const int32_t first = pageEntry(1);
    const int32_t last = pageEntry(s.PageStartCount);
    // A jump is assumed from here on. Branches that stay on the page, or let the producer simply
    // continue, must clear this again.
    c.SkipNextEvent = true;
    s.ListRepositioned = false;
    // Both counts are at least 1. n is the lowest line the highlight can take: with 20 lines per
    // page but a last index of 12 it is 12.
    const int32_t lines = std::max<int32_t>(s.PageLineCount, 1);
    const int32_t n = std::max<int32_t>(std::min<int32_t>(lines, s.RunLastIndex), 1);
    // With this flag the arrows move a highlighted line and atEnd means the highlight is on the
    // bottom line. Without it the heading is pinned to 1 and atEnd means the page already shows
    // the run's last entry.
    const bool selection = core::state().HypotheticalEvaluation;
    bool atEnd = false;
    if (selection) {
        s.PreviousSelectedHeading = s.SelectedHeading;
        atEnd = s.SelectedHeading >= n;
    } else {
        s.SelectedHeading = 1;
        atEnd = last == s.RunLastIndex;
    }
    bool forward = false;
    bool beep = false;

    // HighlightOutputLine takes its arguments by reference, so the previous heading is passed as a
    // copy.
    const auto markSelected = [&] {
        int16_t previous = s.PreviousSelectedHeading;
        HighlightOutputLine(s.SelectedHeading, previous);
    };
    const auto home = [&] {
        beep = true;
        if (first != s.RunFirstIndex || s.SelectedHeading > 1 || forward) {
            s.SelectedHeading = 1;
            if (selection && first == s.RunFirstIndex) {
                markSelected();
                c.SkipNextEvent = false;
                beep = false;
            } else {
                beep = first == s.RunFirstIndex;
                s.LoopIndex = s.RunFirstIndex - 1;
            }
        }
    };
    const auto end = [&] {
        s.ListRepositioned = true;
        if (atEnd && last == s.RunLastIndex) {
            beep = true;
            return;
        }
        // A forward step aims at the entry after the old page. With 20 lines, last = 95 and a run
        // up to 100, the final page starts at 81 and the heading is 20 + 95 - 100 + 1 = 16, which
        // is entry 96. Otherwise the bottom line is chosen.
        s.SelectedHeading = clamp16(forward ? int64_t(lines) + last - s.RunLastIndex + 1 : n);
        if (s.PageLineCount < s.RunLastIndex) {
            // The quota list first makes the run's last week the current one and sets rules and
            // lines per ticket, all before PageLineCount is read for the new position.
            if (core::state().QuotaListMode) {
                QString yearText, weekText;
                core::WeekToYearWeek(s.RunLastIndex, c.IndexBaseYear, c.IndexBaseWeek, yearText, weekText);
                c.CurrentWeekYear = static_cast<int16_t>(rt::Val(yearText));
                c.CurrentWeekNumber = static_cast<int16_t>(rt::Val(weekText));
                core::SetRulesForDrawWeek(0);
                int16_t extra = core::CheckExtraGamesWeek(tickets::state().ExtraLotteryStartYear,
                                                          tickets::state().ExtraLotteryStartWeek);
                draws::SetLinesPerTicket(extra);
            }
            // The game list shows one entry per page here, so the position below becomes the last
            // index minus 1.
            if (core::state().GameListMode) {
                s.PageLineCount = 1;
                s.LinesPerEntry = 1;
            }
            // The final page is filled completely: a run of 1 to 100 with 20 lines gives 80, so
            // entry 81 comes first. The lower limit covers a run with fewer entries than a page.
            s.LoopIndex = std::max<int32_t>(s.RunFirstIndex - 1, s.RunLastIndex - s.PageLineCount);
        } else {
            // The page is large enough to reach the last index, so nothing is produced again and
            // at most the highlight moves.
            c.SkipNextEvent = false;
            if (selection) markSelected();
        }
    };
    const auto nextPage = [&] {
        if ((core::state().StandardGameMode || core::state().DrawCompareMode) &&
            !core::state().PreferredNumbersMode) {
            // The producer goes on where it stands.
            c.SkipNextEvent = false;
            endWait = true;
            return;
        }
        // True when one more page would reach the end: with 20 lines and a last index of 100, from
        // last = 81 on. Plain lists then go to the full final page, or wrap to the start if atEnd
        // is set; the listed modes end the wait instead.
        if (last + lines - 1 >= s.RunLastIndex && core::state().MultiTicketRun) {
            if (!(core::state().AnalysisMode || core::state().GameListMode || core::state().HistoryListMode ||
                  c.OwnSystemMode)) {
                if (atEnd)
                    home();
                else
                    end();
            } else {
                c.SkipNextEvent = core::state().ArrowNavigation || core::state().GameListMode;
                endWait = true;
                if (core::state().HistoryListMode && !atEnd) --s.LoopIndex;
            }
        } else {
            // Since LoopIndex is one before the next entry, a page ending at 40 continues with 41.
            if (!core::state().MultipleAnalysisMode) s.LoopIndex = last;
            c.SkipNextEvent = c.SkipNextEvent || s.ScrollDragging;
            endWait = true;
        }
    };
    // The highlight wraps from n to 1 before the cases are told apart. Within the page it is just
    // redrawn; on the bottom line the next page starts, or home is called after the last entry.
    // Without a selection the list moves on, and end takes over once the next page would reach the
    // last index. At the end of the run nothing changes and the wait stays.
    const auto down = [&] {
        s.SelectedHeading = clamp16(s.SelectedHeading + 1);
        if (s.SelectedHeading > n) s.SelectedHeading = 1;
        forward = true;
        if (selection) {
            if (!atEnd) {
                markSelected();
                c.SkipNextEvent = false;
            } else if (last == s.RunLastIndex) {
                home();
            } else {
                s.LoopIndex = last;
            }
        } else if (!atEnd) {
            s.LoopIndex = last;
            if (last + lines >= s.RunLastIndex && s.RunFirstIndex < s.RunLastIndex) end();
        } else {
            c.SkipNextEvent = false;
        }
    };

    switch (key) {
        case Return:
            // In a selection list Return picks the highlighted line. SkipNextEvent is still true
            // outside the analysis, and that ends the wait; the analysis clears it and uses
            // endWait instead.
            if (selection) {
                if (core::state().AnalysisMode) {
                    c.SkipNextEvent = false;
                    endWait = true;
                } else {
                    s.ChosenListEntry = s.SelectedHeading;
                }
                s.ListLineChosen = true;
            } else {
                c.SkipNextEvent = core::state().ArrowNavigation || core::state().GameListMode ||
                                  core::state().HistoryListMode ||
                                  (core::state().CommandId >= 6001 && core::state().CommandId <= 6004);
                forward = true;
                if (core::state().GameListMode || core::state().AnalysisMode)
                    down();
                else
                    nextPage();
            }
            break;
        case PageUp:
            forward = true;
            // With a run from 1 and 20 lines, first = 41 gives LoopIndex 20 and a page from entry
            // 21. From first = 15 a whole page back would pass the start, so home is used, and
            // from first = 1 the list wraps to its end.
            if (s.RunFirstIndex >= first - lines) {
                if (first == s.RunFirstIndex)
                    end();
                else
                    home();
            } else {
                s.LoopIndex = std::max<int32_t>(s.RunFirstIndex, first - lines) - 1;
                s.SelectedHeading = clamp16(std::min<int32_t>(s.SelectedHeading, s.RunFirstIndex));
                s.ListRepositioned = true;
            }
            break;
        case Home:
            home();
            break;
        case End:
            end();
            break;
        case Down:
            down();
            break;
        case Up: {
            s.ListRepositioned = true;
            const int16_t old = s.SelectedHeading;
            s.SelectedHeading = clamp16(s.SelectedHeading - 1);
            if (selection && old != 1) {
                markSelected();
                c.SkipNextEvent = false;
            } else if (first == s.RunFirstIndex) {
                end();
            } else {
                // With first = 41 a plain list starts again at entry 40. A selection list goes
                // back two entries, to 39, and puts the highlight on the bottom line.
                const int32_t step = selection ? 2 : 1;
                s.SelectedHeading = clamp16(selection ? n : 1);
                s.LoopIndex = (core::state().GeneratedListMode && c.ExtraAnswer)
                                  ? step
                                  : std::max(s.RunFirstIndex, first - step) - 1;
            }
            break;
        }
        case YearForward:
        case YearBack: {
            s.ListRepositioned = true;
            // Steps of a year exist for the history list; other listings beep and stay where they
            // are.
            if (!core::state().HistoryListMode) {
                beep = true;
                break;
            }
            const generation::ServiceState& g = generation::serviceState();
            // The way to the same week of the next year is the length of the page's own year:
            // first = 100 and 52 weeks lead to entry 152, so LoopIndex is 151. Past the end of the
            // run the search wraps to the earliest matching week at or above the lower bound.
            if (key == YearForward) {
                const int32_t w = core::GetWeeksInYear(s.PageFirstYear);
                if (first + w > s.RunLastIndex)
                    s.LoopIndex = findYearWeek(c.IndexBaseYear - 1, 1, s.PageFirstWeek, g.WeekLowerBound) - 1;
                else
                    s.LoopIndex = first + w - 1;
            } else {
                // Going back spans the previous year, so its length counts and not that of the
                // current one. Before the start of the run the search wraps to the latest matching
                // week, starting one year after the period's end, or after the page's year if the
                // period text gives none.
                const int32_t w = core::GetWeeksInYear(s.PageFirstYear - 1);
                if (first - w < s.RunFirstIndex) {
                    int16_t lastYear = 0;
                    if (!core::yearOfRecordText(c.PeriodToText.right(2), lastYear))
                        lastYear = s.PageFirstYear;
                    s.LoopIndex = findYearWeek(lastYear + 1, -1, s.PageFirstWeek, g.WeekUpperBound) - 1;
                } else {
                    s.LoopIndex = first - w - 1;
                }
            }
            break;
        }
        default:  // PageDown and any other key
            forward = false;
            nextPage();
            break;
    }

    // A beep overrules any jump set up above: with SkipNextEvent cleared, a LoopIndex already
    // written does not restart the listing.
    if (beep) {
        core::BeepIfEnabled();
        c.SkipNextEvent = false;
    }
    // The lower limit is RunFirstIndex - 1 because LoopIndex stands one before the wanted entry.
    // The early return for an empty run guarantees that the limits are in order, as std::clamp
    // requires.
    if (c.SkipNextEvent) {
        // A position outside the run is never handed to the producer.
        s.LoopIndex = std::clamp<int32_t>(s.LoopIndex, s.RunFirstIndex - 1, s.RunLastIndex);
        s.NextBoxTop = s.OutputBoxTop;
        if (core::state().DrawEvaluationMode && core::state().LastOutputBoxIndex > 0 &&
            core::state().CommandId != 5015)
            ResetOutputBoxes(core::state().LastOutputBoxIndex);
        // 0 is no heading: MarkOutputLine returns on it, so no line of the old page is unmarked on
        // the new one.
        s.PreviousSelectedHeading = 0;
        c.ListRestart = -1;
        if (c.SafeRedraw)
            if (MainView* view = mainView()) view->SetBusyCursor(true);
    }
}

// Turns a change of focus between the arrow buttons into a key. Focus set while controls are
// updated, while a wait starts or by a mouse press is not a move, and the flag that says so is
// used up, except for WaitStarting. The focused index is recorded in each case, since the next
// call measures from it.
void ScrollOutputToKey(int16_t index, bool& mouseDown) {
    State& s = state();
    core::State& c = core::state();
    if (c.ControlsUpdating || s.WaitStarting) {
        c.ControlsUpdating = false;
    } else if (mouseDown) {
        mouseDown = false;
    } else if (s.FocusedArrow != index) {
        // A focus that comes back to the button that had it is no move (a window's activation).
        const int d = s.FocusedArrow - index;
        // Neighbouring buttons give the direction directly: 0 to 1 is Down. A distance of 3 or
        // more is read as focus running round the end, so 3 to 0 is also Down and 0 to 3 is Up.
        int16_t key = 0;
        if (std::abs(d) < 3)
            key = d < 0 ? nav_key::Down : nav_key::Up;
        else
            key = d > 0 ? nav_key::Down : nav_key::Up;
        HandleOutputKey(key, 0);
    }
    s.FocusedArrow = index;
}

int32_t GetSelectedListPosition() {
    return pageEntry(std::max<int16_t>(state().SelectedHeading, 1));
}

// Both indexes are references: outside a selection list newIndex is set to 1 for the caller.
void HighlightOutputLine(int16_t& newIndex, int16_t& oldIndex) {
    State& s = state();
    const core::State& c = core::state();
    if (core::state().HypotheticalEvaluation) {
        if (newIndex != oldIndex) {
            if (s.ScreenLineBuffer.size() > 1) s.ScreenLineBuffer[1].ForeColor = c.SurfaceForeColor;
            MarkOutputLine(oldIndex, false);
            if (s.ScreenLineBuffer.size() > 1) s.ScreenLineBuffer[1].ForeColor = c.HighlightColor;
            MarkOutputLine(newIndex, true);
        }
    } else {
        newIndex = 1;
    }
    UpdateOutputScrollBar();
}

void MarkOutputLine(int16_t index, bool on) {
    State& s = state();
    core::State& c = core::state();
    // Headings are 1-based and must exist in both tables. Calls with 0 or a stale index simply do
    // nothing.
    if (index <= 0 || index > s.HeadingCount || static_cast<size_t>(index) >= s.HeadingTexts.size() ||
        static_cast<size_t>(index) >= s.HeadingLines.size())
        return;
    const QString text = s.HeadingTexts[static_cast<size_t>(index)];
    const int16_t line = s.HeadingLines[static_cast<size_t>(index)];
    if (c.BlinkOn) {
        core::state().BlinkPhase = true;
        if (on) {
            // The counter is set to 0 for AddOutputLine and the old value put back if it was
            // larger, so the lines already on the page stay counted.
            const int16_t count = core::state().OutputLineCount;
            core::state().OutputLineCount = 0;
            // The check at the top proves at least two elements, so the upper limit cannot fall
            // below 1.
            const size_t sel = std::clamp<size_t>(s.SelectedHeading, 1, s.HeadingLines.size() - 1);
            AddOutputLine(text, 0, clamp16(int64_t(s.HeadingLines[sel]) * s.LineHeight), true,
                          c.HighlightColor);
            if (count > core::state().OutputLineCount) core::state().OutputLineCount = count;
        } else {
            DrawOutputLine(1, true, true);
        }
        return;
    }
    platform::Surface* d = s.OutputDevice;
    if (!d) return;
    // An unmarked line returns to the surface colour when entries take one line; with any other
    // LinesPerEntry it keeps the highlight colour.
    const int32_t colour = on || s.LinesPerEntry != 1 ? c.HighlightColor : c.SurfaceForeColor;
    const QColor saved = d->foreColor();
    d->setForeColor(fromBgr(colour));
    d->setCurrentX(0);
    d->setCurrentY(double(line) * s.LineHeight);
    d->print(text, true);
    d->setForeColor(saved);
}

void OutputBoxClick(int16_t) {
    State& s = state();
    if (!core::state().WaitActive || !core::state().HypotheticalEvaluation || s.GridHitTestActive ||
        s.LineHeight <= 0)
        return;
    const int line = static_cast<int>(std::floor(s.MouseX / s.LineHeight));
    for (int i = std::min<int>(s.HeadingCount, int(s.HeadingLines.size()) - 1); i >= 1; --i) {
        if (s.HeadingLines[static_cast<size_t>(i)] <= line) {
            int16_t chosen = static_cast<int16_t>(i);
            int16_t previous = s.SelectedHeading;
            // Must be set before the highlight call, since both the blinking line and the scroll
            // bar read their position from SelectedHeading.
            s.SelectedHeading = chosen;
            HighlightOutputLine(chosen, previous);
            return;
        }
    }
}

// Depending on the listing, opens the compare options, requests printing or chooses the line
// clicked. Each of these then ends the wait directly, without going through OnOutputKey.
void OutputBoxDblClick(int16_t index) {
    State& s = state();
    core::State& c = core::state();
    if (!c.WaitActive) return;
    const bool analysis = core::state().AnalysisMode && core::state().HypotheticalEvaluation;
    const bool ownSystems = core::state().OwnSystemListMode && core::state().ListOutputMode;
    if (!(core::state().HistoryListMode || s.ListSelectRequested || c.ListRequest || analysis || ownSystems))
        return;
    if (analysis) {
        draws::ShowCompareOptions();
        if (!core::state().ShowWins && core::state().ListOutputMode) {
            core::state().CompareThreshold = 3;
            core::state().LotteryThresholdOffset = 0;
        }
        core::state().StatusId = status_id::Any;
        ShowDefaultStatus();
    } else if (ownSystems) {
        s.PrintAfterWait = true;
    } else {
        const bool selection = core::state().HypotheticalEvaluation;
        // OutputBoxClick ignores clicks outside a selection list, so the mode is switched on for
        // the call and then put back. WaitActive must still be set at this point for the same
        // reason. If no heading is hit, the earlier selection is the one chosen.
        core::state().HypotheticalEvaluation = true;
        OutputBoxClick(index);
        core::state().HypotheticalEvaluation = selection;
        s.ChosenListEntry = s.SelectedHeading;
        s.ListLineChosen = true;
    }
    c.WaitActive = false;
    c.SkipNextEvent = true;
}

void SetupOutputScrollBar(int16_t show) {
    State& s = state();
    core::State& c = core::state();
    if (core::state().OwnSystemListMode) {
        s.ScrollMin = core::state().FirstTicketNumber;
        s.ScrollMax = core::state().PrintTicketCount;
    } else {
        s.ScrollMin = s.RunFirstIndex;
        s.ScrollMax = s.RunLastIndex;
    }
    // Worked out in 64 bits so that the difference cannot overflow. The step is a hundredth of the
    // range, then a tenth, then 1: 5200 entries give 52, 50 give 5 and 5 give 1.
    const int64_t count = int64_t(s.ScrollMax) - s.ScrollMin + 1;
    s.StepWidth = count / 100;
    if (s.StepWidth <= 0) s.StepWidth = count / 10;
    if (s.StepWidth <= 0) s.StepWidth = 1;
    s.LastScrollValue = 0;
    FormControls* f = core::state().OutputForm.get();
    bool shown = false;
    if (f && f->ScrollBar32.present && count > s.PageLineCount && (show || s.ListSelectRequested)) {
        Control& bar = f->ScrollBar32;
        const int32_t top = s.HeadLineHeight + s.HeadLineCharHeight * c.LineCount;
        // The output width ends just left of the bar: a form of 10000 and a bar of 300 leave 9651.
        core::state().OutputFormWidth = static_cast<int32_t>(0.995 * (f->width - bar.width));
        bar.left = core::state().OutputFormWidth;
        bar.top = top;
        bar.height = std::max(0, s.OutputAreaBottom - top);
        bar.inFront = true;
        if (!s.HeadLineResetting) {
            // The old value is put back afterwards, so that a caller already updating controls
            // keeps its guard.
            const bool updating = c.ControlsUpdating;
            c.ControlsUpdating = true;
            // The bar works with positions up to 32767. A maximum of 100000 gives scale 4 and a
            // bar maximum of 25000. Entry v stands at (v - 1) / scale + 1 and position p means
            // entry (p - 1) * scale + 1, so entry 99997 and position 25000 correspond.
            if (s.ScrollMax < 32768) {
                s.ScrollScale = 1;
            } else {
                s.ScrollScale = s.ScrollMax / 32767 + (s.ScrollMax % 32767 ? 1 : 0);
                s.ScrollMax /= s.ScrollScale;
            }
            // The large step is (page count x scale) / scale: one page of the bar's positions. The
            // page count itself stays, so that paging back and the end keep their real page.
            s.ScrollLargeChange = std::max<int32_t>(1, s.PageLineCount);
            s.ScrollBarMin = s.ScrollMin;
            s.ScrollBarMax = std::max(s.ScrollMax, s.ScrollMin);
            s.ScrollValue = s.ScrollMin;
            s.ScrollTickFrequency = static_cast<int32_t>(
                std::max<int64_t>(1, count / std::max<int32_t>(1, std::min(20, s.ScrollMax))));
            c.ControlsUpdating = updating;
            // A pending list selection sets up the range even when show is 0, but the bar then
            // stays hidden.
            shown = show != 0;
        }
    } else if (f) {
        core::state().OutputFormWidth = f->width;
    }
    if (f) {
        if (f->ScrollBar32.present) f->ScrollBar32.visible = shown;
        s.ScrollBarShown = shown;
        // Has to follow both branches above, because the columns come from the width they set. An
        // unknown character width gives 0 columns.
        s.OutputColumns = s.CharWidth > 0 ? clamp16(core::state().OutputFormWidth / s.CharWidth) : 0;
        s.CharsPerLine = GetCharsPerLine();
        if (PictureBox* box0 = f->boxAt(0)) box0->width = core::state().OutputFormWidth;
        f->notify();
    }
}

// Lets the bar follow the selected entry. During a drag the bar belongs to the user, so it is left
// alone and just the drag flag is cleared.
void UpdateOutputScrollBar() {
    State& s = state();
    core::State& c = core::state();
    const FormControls* f = core::state().OutputForm.get();
    if (!f || !f->ScrollBar32.present || !f->ScrollBar32.visible || s.ScrollDragging) {
        s.ScrollDragging = false;
        return;
    }
    int32_t v = GetSelectedListPosition();
    if (v != 0) {
        if (s.ScrollScale > 1) v = (v - 1) / s.ScrollScale + 1;
        v = std::clamp(v, s.ScrollBarMin, std::max(s.ScrollBarMin, s.ScrollBarMax));
        // Small moves are skipped until they add up to StepWidth against the last value shown;
        // LastScrollValue therefore changes only when this test passes.
        if (std::abs(int64_t(v) - s.LastScrollValue) >= s.StepWidth) {
            if (s.ScrollValue != v) {
                // Marks the new value as the program's own, so that ScrollBarChanged does not
                // navigate because of it.
                const bool updating = c.ControlsUpdating;
                c.ControlsUpdating = true;
                s.ScrollValue = v;
                c.ControlsUpdating = updating;
            }
            s.LastScrollValue = v;
        }
    }
    s.ScrollDragging = false;
}

// Describes the position under the slider during a drag, in the help box and the status line. The
// listing itself does not move until ScrollBarChanged runs.
void ScrollBarTracking() {
    State& s = state();
    core::State& c = core::state();
    if ((core::state().AnalysisMode && core::state().HypotheticalEvaluation) ||
        core::state().StatisticsGroup || c.ControlsUpdating) {
        s.ScrollDragging = !c.ControlsUpdating;
        return;
    }
    s.ScrollDragging = true;
    const int32_t pos = s.ScrollValue;
    const int32_t position = s.ScrollScale > 1 ? (pos - 1) * s.ScrollScale + 1 : pos;
    QString text;
    if (c.OwnSystemMode && (systems::state().LosEditMode || systems::state().SchemeEditMode ||
                            systems::state().SelectionEditMode)) {
        const QString word = systems::state().LosEditMode      ? QStringLiteral("Spielschein")
                             : systems::state().SchemeEditMode ? QStringLiteral("Auswahlspiel")
                                                               : QStringLiteral("Spiel");
        text = word + rt::Str(position);
    } else if (core::state().OwnSystemListMode) {
        text = QStringLiteral("System '") + c.SystemName + QLatin1Char('\'') +
               systems::state().SystemLocationText + QStringLiteral("  ---  ") + QStringLiteral(" Schein ") +
               rt::Str(pos);
    } else if (core::state().EvalMenuCommand || core::state().StatisticsGroup) {
        int32_t year = 0, week = 0;
        core::weekOfIndex(pos, c.IndexBaseYear, year, week);
        // ConvertDrawDate is fed through the shared date fields and its result read from WorkText.
        // The fields are saved and restored so that the page's own date survives the drag.
        const QString savedYear = c.CurrentYearDigits, savedWeek = c.CurrentWeekDigits;
        const bool savedLabel = c.DrawDateWithLabel;
        c.CurrentYearDigits = core::weekFieldText(year);
        c.CurrentWeekDigits = core::weekFieldText(week);
        c.DrawDateWithLabel = false;
        core::ConvertDrawDate(0);
        const QString date = c.WorkText;
        c.CurrentYearDigits = savedYear;
        c.CurrentWeekDigits = savedWeek;
        c.DrawDateWithLabel = savedLabel;
        const bool drawWord =
            core::state().EvalMenuCommand || core::state().StatisticsGroup || core::state().HistoryListMode;
        text = (drawWord ? core::GetDrawWord() : QStringLiteral("Spiel")) + QLatin1Char(' ') +
               rt::Format(QString::number(week), QStringLiteral("@@")) + QLatin1Char('/') +
               core::recordYearText(year) + QStringLiteral(" vom ") + date;
    } else if (c.ListRequest || s.ListSelectRequested) {
        tickets::FormatTicketLine(position, text);
    }
    // A single ampersand in a caption marks a shortcut letter; doubled, it shows as itself.
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    FormControls* f = core::state().OutputForm.get();
    if (c.MenuHelp && f) {
        if (f->SliderDragging) {
            f->SliderDragging = false;
        } else {
            const Control& bar = f->ScrollBar32;
            f->XPlain.left = bar.left - f->XPlain.width - 100;
            // At least 1, to avoid a division by zero when the bar has a single position. For
            // positions 1 to 101, a bar at 500 with height 1200 and a box of height 200, position
            // 51 puts the box at 500 + 500 + 100 - 100 = 1000.
            const double range = std::max(1, s.ScrollBarMax - s.ScrollBarMin);
            const double top = double(pos - s.ScrollBarMin) / range * (bar.height - 200) + bar.top + 100 -
                               f->XPlain.height / 2.0;
            f->XPlain.top = static_cast<int32_t>(std::max(0.0, top));
            f->XPlain.visible = true;
            f->XPlain.inFront = true;
            systems::ShowXPlainText(QLatin1Char(' ') + text + rt::Space(10));
        }
    }
    // A line break of the list line, whichever side its blanks stand, reads as a comma.
    static const QRegularExpression lineBreak(QStringLiteral(" {15}\\r|\\r {15}|\\r"));
    // Done after the help box has been filled, so the box keeps its line breaks and the status
    // line gets one line. The padded forms come first in the pattern so that their blanks
    // disappear with the break.
    text.replace(lineBreak, QStringLiteral(","));
    if (f && f->StatusText.present) {
        f->StatusText.caption = text;
        f->notify();
    }
}

// Carries out a move of the bar: long moves and drags restart the listing at the new position,
// short ones are replayed as a key.
void ScrollBarChanged() {
    State& s = state();
    core::State& c = core::state();
    if ((core::state().AnalysisMode && core::state().HypotheticalEvaluation) ||
        core::state().StatisticsGroup || c.ControlsUpdating) {
        // In these modes the bar cannot move the listing. A change by the user is undone by
        // setting the bar back to LoopIndex, under the guard so that the correction is not handled
        // as another move.
        if (c.ControlsUpdating) return;
        s.ScrollDragging = false;
        c.ControlsUpdating = true;
        s.ScrollValue = std::clamp(s.LoopIndex, s.ScrollBarMin, std::max(s.ScrollBarMin, s.ScrollBarMax));
        c.ControlsUpdating = false;
        return;
    }
    int32_t pos = s.ScrollValue;
    if (s.ScrollScale > 1) pos = (pos - 1) * s.ScrollScale + 1;
    s.BoxesFromTop = true;
    if (s.ScrollDragging) {
        if (c.MenuHelp) HideXplain();
        c.RedrawMode = false;
        s.IgnoreBoxPaint = true;
        core::state().StatusId = status_id::NoId;
        ShowDefaultStatus();
    }
    const int32_t cur = GetSelectedListPosition();
    if (cur == pos) {
        // The bar already agrees with the selection, so a key left pending by an earlier short
        // move is repeated, if it is one that navigates.
        if (isNavigationKey(core::state().PendingKeyCode)) OnOutputKey(core::state().PendingKeyCode, false);
    } else {
        const int64_t d = std::abs(int64_t(cur) - pos);
        s.ScrollJumpMode = core::state().AnalysisMode || core::state().GameListMode;
        if (s.ScrollDragging || d > s.PageLineCount) {
            // m is the position of the last full page. With a run of 1 to 100 and 20 lines,
            // position 95 gives LoopIndex 80 and heading 95 - 80 = 15, which is entry 95; position
            // 50 gives 49 and leaves the heading alone. For a run shorter than a page, the larger
            // upper limit keeps the bounds of the clamp in order.
            const int32_t m = s.RunLastIndex - s.PageLineCount;
            s.LoopIndex = std::min(pos - 1, m);
            s.LoopIndex =
                std::clamp<int32_t>(s.LoopIndex, s.RunFirstIndex - 1, std::max(s.RunFirstIndex - 1, m));
            if (s.LoopIndex == m) s.SelectedHeading = clamp16(int64_t(pos) - m);
            c.ListRestart = -1;
            c.WaitActive = false;
            c.SkipNextEvent = true;
        } else {
            // Set while the key is handled so that UpdateOutputScrollBar does not move the bar the
            // user has just set. A distance of exactly one page becomes a page key, as does any
            // move in the game list; shorter ones become an arrow.
            s.ScrollDragging = true;
            int16_t key = 0;
            if (cur <= pos)
                key =
                    (core::state().GameListMode || d == s.PageLineCount) ? nav_key::PageDown : nav_key::Down;
            else
                key = (core::state().GameListMode || d == s.PageLineCount) ? nav_key::PageUp : nav_key::Up;
            core::state().PendingKeyCode = key;
            OnOutputKey(key, false);
        }
    }
    s.ScrollDragging = false;
}

}  // namespace numaris::shell
