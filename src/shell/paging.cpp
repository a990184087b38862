/*
 * Drives listings page by page, on the screen and on the printer. BeginListOutput and
 * FinishListOutput frame one pass of a listing; between them CheckNewPage is asked before a line
 * and turns the page when it no longer fits. On the screen that means ShowOutputWindow, which
 * waits for the user; on the printer it means a foot, a form feed and a new heading.
 * OpenOutputPage stacks the picture boxes the screen lines go into. The passes share the line
 * counters, the current output device and ContinueFlag, which ends the listing when it is not -1.
 */
#include "shell/paging.h"

#include <QColor>
#include <algorithm>
#include <cmath>

#include "core/entry_field.h"
#include "core/listing_titles.h"
#include "core/state.h"
#include "platform/platform.h"
#include "printing/grid_marks.h"
#include "printing/state.h"
#include "runtime/vb.h"
#include "shell/headline.h"
#include "shell/navigation.h"
#include "shell/output_boxes.h"
#include "shell/output_device.h"
#include "shell/output_levels.h"
#include "shell/page_header.h"
#include "shell/print_job.h"
#include "shell/printer_output.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "systems/state.h"
#include "tickets/state.h"

namespace numaris::shell {

namespace {

// Red sits in the low byte, as in VB colours: 0x00FF00 is green and 0xFF0000 is blue.
QColor fromBgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

bool failed() {
    return core::state().ContinueFlag != -1;
}

// One printer line through PrintLine; false when it failed.
bool printerLine(const QString& text) {
    State& s = state();
    PrintLine(s.OutputLine, 0, text);
    return !failed();
}

// A text laid out over CharsPerLine with blanks and framed by the bold codes.
QString boldLine(QString text) {
    State& s = state();
    const printing::State& p = printing::state();
    QString fill = QStringLiteral(" ");
    int16_t offset = 0;
    // HeadLineAsText holds for this one layout and is put back, so that head lines drawn elsewhere
    // keep their own way. The bold codes are added after the layout and take no columns.
    const bool asText = s.HeadLineAsText;
    s.HeadLineAsText = true;
    SetHeadLine(s.CharsPerLine, text, fill, offset);
    s.HeadLineAsText = asText;
    return p.BoldOnCode + text + p.BoldOffCode;
}

QString headingMiddle() {
    const State& s = state();
    const core::State& c = core::state();
    if (core::state().SyndicateCommand) return QStringLiteral("Verwaltung von Tipp-Gemeinschaften");
    // Game listings show the name of the game form in the middle of the page heading; a combined
    // report, or a ticket system outside a comparison, falls back to the title line unless another
    // of these modes applies.
    const bool gameForm =
        (core::state().GameTypeRangeRun &&
         !(c.CombinedTicketReport || (systems::state().TicketSystemMode && !s.ComparisonRunning))) ||
        core::state().StatisticsGroup || core::state().HistoryListMode || core::state().StandardListMode ||
        (core::state().CommandId >= 6001 && core::state().CommandId <= 6004);
    return gameForm ? c.GameFormName : c.TitleLine;
}

void resetColour() {
    // Text output has no colour to reset.
    if (core::state().GraphicOutput) SetOutputForeColor(0);
}

// Step 3: the end of a printed page. False when a line failed.
bool endPrintedPage() {
    State& s = state();
    core::State& c = core::state();
    // The table still open on the page is closed first: its rules end at the current Y, which is
    // moved to the foot just below.
    if (core::state().ListOutputMode) {
        int16_t lines = s.LinesPerTableRow;
        DrawTableRules(lines, s.PrintedTableColumn, s.PrintedTableTopY);
    }
    if (c.GraphicOutput) {
        // Leaves two and a half lines at the bottom for the two foot lines.
        if (platform::Surface* d = s.OutputDevice) d->setCurrentY(d->scaleHeight() - 2.5 * s.LineHeight);
        SetOutputForeColor(c.PageLineColor);
    } else {
        // Fills the page with empty lines down to the foot: with a last line of 60 and CurrentLine
        // 57 it writes 4. The number is fixed before the first one is written.
        for (int i = c.PrinterPageLastLine - s.CurrentLine + 1; i > 0; --i)
            if (!printerLine(QString())) return false;
    }
    // A letter carries no operator text, but the empty line is still printed, so the footer keeps
    // its place.
    const QString operatorText = c.LetterOutput ? QString() : boldLine(core::GetCountryOperatorText());
    if (!printerLine(operatorText)) return false;
    // The status line's hint is for the screen: a printed page names only the program.
    const QString footer = boldLine(QStringLiteral("(") + c.ProgramTitle + QLatin1Char(')'));
    // The form feed goes out together with the footer and ends the page; ControlCodeWrite is set
    // for this line alone.
    core::state().ControlCodeWrite = true;
    PrintLine(s.OutputLine, 0, footer + c.CrFormFeed);
    core::state().ControlCodeWrite = false;
    return !failed();
}

// Step 4: the heading of the next printed page.
void beginPrintedPage(core::TextLines& heads, int16_t count) {
    State& s = state();
    core::State& c = core::state();
    const printing::State& p = printing::state();
    // Stops at the largest 16-bit value instead of wrapping to a negative page number.
    if (s.PageNumber < 32767) ++s.PageNumber;
    // Conversion is on for the fixed heading lines. The caller's setting comes back before the
    // head lines are written, and also on the early return for letters.
    const bool savedNoOem = s.NoOemConversion;
    s.NoOemConversion = false;
    // Three parts divided by bars: date and time, the middle text, and the page number. VB's Str
    // puts a blank before a positive number, so page 4 reads "Seite 4".
    const QString heading = c.TodayText + QLatin1Char(' ') + core::state().CommandTime + QLatin1Char('|') +
                            headingMiddle() + QLatin1Char('|') + QStringLiteral("Seite") +
                            rt::Str(s.PageNumber);
    if (c.GraphicOutput) {
        if (platform::Surface* d = s.OutputDevice) {
            d->print(QString(), true);
            d->setCurrentY(0);
        }
        SetOutputForeColor(c.PageLineColor);
    }
    QString line = boldLine(heading);
    if (!c.GraphicOutput) line = c.CrChar + line;
    bool ok = printerLine(line);
    if (ok && (core::state().TicketHeadVisible || tickets::state().MemberMode))
        ok = printerLine(boldLine(QLatin1Char('|') + tickets::state().TicketTitle + QLatin1Char('|')));
    // A letter ends its heading here, without command title and head lines.
    if (ok && c.LetterOutput) {
        if (!s.NoBlankAfterHeadLines) printerLine(QString());
        s.NoOemConversion = savedNoOem;
        return;
    }
    if (ok) ok = printerLine(boldLine(core::state().CommandTitle));
    s.NoOemConversion = savedNoOem;
    if (ok) ok = printerLine(QString());
    // Head lines count from 1. Each is laid out in a copy, so the same texts serve the next page
    // unchanged, and the first failed line ends the loop.
    for (int i = 1; ok && i <= count; ++i) {
        QString head = heads.at(i);
        QString fill = QStringLiteral(" ");
        int16_t offset = 0;
        SetHeadLine(s.CharsPerLine, head, fill, offset);
        ok = printerLine(p.BoldOnCode + head + p.BoldOffCode);
    }
    if (ok && !s.NoBlankAfterHeadLines) printerLine(QString());
}

// Runs the wait of a screen page: a first pass of pending events, then the interaction seam's page
// wait until a handler clears WaitActive. Never entered twice.
void runPageWait() {
    State& s = state();
    core::State& c = core::state();
    static bool waiting = false;
    // An event handled during the wait can lead back here. The inner call clears the shared
    // WaitActive instead of waiting, which ends the outer wait as well.
    if (waiting) {
        c.WaitActive = false;
        return;
    }
    waiting = true;
    // Events already queued are handled while WaitStarting and IgnoreBoxPaint are still set, so
    // they do not act as input or paints of the new page; both are released right after.
    processPendingEvents();
    s.WaitStarting = false;
    s.IgnoreBoxPaint = false;
    platform::Interaction* seam = platform::installed() ? platform::get().interaction : nullptr;
    // One reply need not end the wait: as long as it is accepted and no handler has cleared
    // WaitActive, the question is put again.
    while (c.WaitActive) {
        platform::Reply reply;
        if (seam) {
            platform::Prompt prompt;
            prompt.kind = platform::PromptKind::PageWait;
            prompt.name = core::state().OutputForm ? core::state().OutputForm->name : QString();
            prompt.title = core::state().CommandTitle;
            // Headings count from 1; the size test covers a HeadingCount larger than the table.
            for (int i = 1; i <= s.HeadingCount && static_cast<size_t>(i) < s.HeadingTexts.size(); ++i)
                prompt.lines << s.HeadingTexts[static_cast<size_t>(i)];
            prompt.context = core::state().OutputForm;
            reply = seam->ask(prompt);
        }
        // Nobody left to page on (no window, the program closing): the listing ends.
        if (!reply.accepted && c.WaitActive) {
            c.ContinueFlag = 0;
            c.SkipNextEvent = true;
            c.WaitActive = false;
        }
    }
    waiting = false;
}

}  // namespace

// Puts the counters at the end of a page, so the next line asked for turns to a new one. With 25
// screen lines OutputLine becomes 26; with 60 printer lines it is 60 and PageLastLine 58.
// FirstPagePending tells CheckNewPage that there is no earlier page to finish.
void ResetPageCounters() {
    State& s = state();
    const core::State& c = core::state();
    if (c.ScreenDeviceActive) {
        core::state().PageLastLine = core::state().ScreenPageLines;
        s.OutputLine = static_cast<int16_t>(std::min(core::state().ScreenPageLines + 1, 32767));
    } else {
        core::state().PageLastLine = static_cast<int16_t>(c.PrinterPageLastLine - 2);
        s.OutputLine = c.PrinterPageLastLine;
    }
    s.CurrentLine = s.OutputLine;
    s.FirstPagePending = true;
}

// pass tells the caller's loop where it stands: 1 for the screen, 2 for the printer. Without
// screen output a requested print goes from 0 straight to 2; with no print wanted either,
// ContinueFlag ends the listing.
void BeginListOutput(int16_t& pass, int16_t& reset) {
    State& s = state();
    core::State& c = core::state();
    ++pass;
    if (pass == 1 && !core::state().ScreenOutput) {
        if (core::state().PrinterRequested || core::state().ListOutputMode) {
            ++pass;
            BeginPrintJob();
        } else {
            c.ContinueFlag = 0;
        }
    }
    if (c.ContinueFlag != -1) return;
    if (pass < 2) SelectScreenOutput(0);
    // reset is used up here, so a second pass of the same listing does not start over unless the
    // caller sets it again.
    if (reset) {
        reset = 0;
        // Base 0 makes the first printed page number 1. Multi-ticket runs of the standard list and
        // KeepPageNumbering let the count run on.
        if (!s.KeepPageNumbering && !(core::state().StandardListMode && core::state().MultiTicketRun))
            core::state().PageNumberBase = 0;
        ResetPageCounters();
    }
    // Set again even without a reset, because the device may have changed between passes.
    core::state().PageLastLine = c.ScreenDeviceActive ? core::state().ScreenPageLines
                                                      : static_cast<int16_t>(c.PrinterPageLastLine - 2);
    s.CharsPerLine = GetCharsPerLine();
}

// A screen pass with a print to follow leaves pass at 1 and begins the print job; the next
// BeginListOutput then makes it 2. In the other cases pass moves on by one here.
void FinishListOutput(int16_t& pass, int16_t wait) {
    State& s = state();
    core::State& c = core::state();
    // The last page waits for the user first. That wait can change both ContinueFlag and
    // PrinterRequested, so the tests below must come after it.
    if (c.ContinueFlag == -1 && c.ScreenDeviceActive && wait) ShowOutputWindow();
    // A listing ended on the screen is not printed, however it ended.
    if (c.ScreenDeviceActive)
        core::state().PrinterRequested = core::state().PrinterRequested && c.ContinueFlag == -1;
    if (s.PrinterOutput || !core::state().PrinterRequested) {
        ++pass;
        if (s.PrinterOutput) {
            EndPrintJob(0);
            s.OverviewLineWidth = 0;
            return;
        }
    }
    // The wide layout is taken back before a print job begins.
    if (!core::state().HypotheticalEvaluation && !c.CombinedTicketReport) SetWideOutput(0);
    if (pass == 1 && core::state().PrinterRequested) BeginPrintJob();
    s.OverviewLineWidth = 0;
}

// Called with the line about to be written. If it fits, just the new-page mark is cleared;
// otherwise the old page is ended and the next begun, on whichever device is active.
void CheckNewPage(int16_t& lineNeeded, core::TextLines& heads, int16_t& count, int16_t& withHeads) {
    State& s = state();
    core::State& c = core::state();
    if (lineNeeded <= core::state().PageLastLine) {
        s.NewPageStarted = false;
    } else if (c.ScreenDeviceActive) {
        (void)heads;
        (void)count;
        (void)withHeads;
        bool ended = false;
        // Before the first page there is nothing to show, so there is no table to close and no
        // wait.
        if (!s.FirstPagePending) {
            if ((c.OwnSystemMode || c.ThresholdOnlyOptions) && core::state().ListOutputMode) {
                int16_t lines = s.LinesPerTableRow;
                DrawTableRules(lines, -1, s.TableTopY);
            }
            ShowOutputWindow();
            if (core::state().GenerateMode || core::state().DrawCompareMode || core::state().AnalysisMode)
                if (core::state().OutputForm) core::state().OutputForm->helpContext = 0;
            // The user may have ended the listing during the wait.
            ended = c.ContinueFlag != -1;
        }
        // Ended by the user: the page counts as begun, without head lines.
        if (!ended) {
            s.OutputLine = 0;
            // A page is written on a cleared box, never over the page before (listings that wait
            // themselves begin each page as a first one).
            if (s.OutputDevice) s.OutputDevice->cls();
            if (s.OutputDevice) s.OutputDevice->setCurrentY(0);
            // The head band is laid out before its lines are printed, since they are placed by its
            // measures.
            if (s.HeadLineResetting) LayoutHeadLine();
            PrintHeadLines(1, c.LineCount);
        }
        // With ContinueFlag cleared before a first page, the page does not count as begun and
        // FirstPagePending stays set.
        if (ended || c.ContinueFlag == -1) {
            s.CurrentLine = s.OutputLine;
            s.NewPageStarted = true;
            s.FirstPagePending = false;
            s.TableTopY = 0;
        }
    } else {
        if (s.FirstPagePending) {
            // beginPrintedPage adds one, so a base of 0 prints as page 1.
            s.PageNumber = core::state().PageNumberBase;
        } else if (!endPrintedPage()) {
            // The foot could not be printed: the counters stay on the old page and no new one is
            // announced.
            resetColour();
            return;
        }
        // Counting starts at 0 before the heading, so the heading's own lines are counted;
        // CurrentLine takes over the sum afterwards.
        s.OutputLine = 0;
        s.CurrentLine = 0;
        // Without withHeads the old page is merely closed, which is how SwitchWideLayout changes
        // the pitch between two pages.
        if (withHeads) beginPrintedPage(heads, count);
        s.CurrentLine = s.OutputLine;
        s.NewPageStarted = true;
        s.FirstPagePending = false;
        // The table on this page begins below the heading.
        if (c.GraphicOutput && s.OutputDevice) s.TableTopY = static_cast<int32_t>(s.OutputDevice->currentY());
    }
    resetColour();
}

void PrintHeadLines(int16_t first, int16_t last) {
    State& s = state();
    const core::State& c = core::state();
    if (c.RedrawMode) return;
    FormControls* f = core::state().OutputForm.get();
    if (!f) return;
    // A negative last stands for all head lines of the moment.
    if (last < 0) last = c.LineCount;
    platform::Surface* box = f->HeadLine.surface.get();
    for (int i = std::max<int16_t>(first, 1); i <= last; ++i) {
        QString text = core::state().HeadLines.at(i);
        int16_t offset = 0;
        DrawHeadLine(0, text, f, box, 0, offset);
        // Lines are placed relative to the band: HeadLineHeight 400, a band top of 100 and 240 per
        // line put the third line at 400 - 100 + 480 = 780.
        const double y = s.HeadLineHeight - f->HeadLine.top + double(s.HeadLineCharHeight) * (i - 1);
        if (box) {
            // The strip is filled over the full width first, so a longer text printed before
            // leaves no remains beside a shorter one.
            box->line(0, y, core::state().OutputFormWidth, y + s.HeadLineCharHeight,
                      fromBgr(c.FocusBackColor), true, true);
            box->setForeColor(fromBgr(f->HeadLine.foreColor));
            box->setCurrentX(offset);
            box->setCurrentY(y);
            box->print(text, true);
        }
    }
    if (box) box->refresh();
    f->notify();
}

// Makes the finished page usable, waits until the user goes on, then clears up for the next page.
// The result of the wait is left in ContinueFlag, PrinterRequested and RedrawMode.
void ShowOutputWindow() {
    State& s = state();
    core::State& c = core::state();
    FormControls* f = core::state().OutputForm.get();
    if (core::state().HistoryListMode || (c.OwnSystemMode && !s.SelectionAnalysis)) ClearRestOfBox();
    bool blinking = false;
    if ((!core::state().GenerateMode && !core::state().PreferredCalcMode) || c.ExtraAnswer) {
        LayoutArrowBox();
        const bool selection =
            core::state().HypotheticalEvaluation &&
            (core::state().HistoryListMode || core::state().GameListMode || s.ListSelectRequested);
        if (selection) {
            s.PreviousSelectedHeading = 0;
            const int k = core::state().HistoryListMode ? s.TicketBlockLines - 1 : 1;
            // The highest line that can be chosen: 2 lines per entry, 10 entries and a block
            // factor of 4 give 80. The lower bound of 1 keeps the range of the clamp valid on an
            // empty page.
            const int most = std::max(1, int(s.LinesPerEntry) * s.PageStartCount * k);
            s.SelectedHeading =
                static_cast<int16_t>(std::clamp<int>(s.SelectedHeading, 1, std::min(most, 32767)));
            // The highlight starts from the top of the box, not from where the last line was
            // written.
            if (s.OutputDevice) s.OutputDevice->setCurrentY(0);
            int16_t none = 0;
            HighlightOutputLine(s.SelectedHeading, none);
        } else {
            s.SelectedHeading =
                static_cast<int16_t>(std::clamp<int>(s.SelectedHeading, 1, std::max<int>(s.HeadingCount, 1)));
            UpdateOutputScrollBar();
        }
        if (!c.GluecksspiraleGame && !c.PolandOrEuroActive &&
            ((core::state().DrawEvaluationMode && s.SidePanelUsed) || core::state().HistoryListMode ||
             core::state().HypotheticalEvaluation)) {
            if (core::state().HistoryListMode && f) {
                // Boxes left from a longer page before would still show below this one.
                for (int i = core::state().OutputBoxIndex + 1; i <= core::state().HighestLoadedBox; ++i)
                    if (PictureBox* b = f->boxAt(i)) b->visible = false;
            } else if (core::state().LastOutputBoxIndex >= 11 && core::state().LastOutputBoxIndex <= 13 &&
                       core::state().DrawEvaluationMode && !s.WinSummaryText.isEmpty()) {
                // A mouse-up in the output window writes the locked text back.
                core::input().TempText = QStringLiteral("Gesamtgewinne: ") + s.WinSummaryText;
                QString text = core::input().TempText;
                ShowStatus(text, status_id::Locked);
                s.WinSummaryText.clear();
            }
        }
        // Hit marks blink during the wait only; the timer is stopped once it is over.
        if (core::state().OutputLineCount > 0 || core::state().BlinkMarkCount > 0) {
            core::state().BlinkPhase = true;
            printing::BlinkHitMarks();
            StartBlinkTimer(true);
            blinking = true;
        }
    } else if (MainView* view = mainView()) {
        view->SetBusyCursor(false);
    }
    if (core::state().LastOutputBoxIndex > 10 && f) {
        if (core::state().DrawEvaluationMode && c.GraphicViewFlag && core::state().LastOutputBoxIndex <= 12)
            ShowSecondPanel(true);
        HideListBoxes();
        if (!(core::state().StandardGameMode || core::state().StandardListMode) || c.SafeRedraw) {
            for (int i = core::state().LastOutputBoxIndex;
                 i <= std::min<int>(core::state().OutputBoxIndex, 13); ++i) {
                // One box of the group stays hidden unless SafeRedraw is set: 12 in normal play,
                // 11 otherwise.
                const bool special = i == (systems::state().NormalPlayFlag ? 12 : 11);
                if (PictureBox* b = f->boxAt(i); b && !b->visible && (!special || c.SafeRedraw))
                    b->visible = true;
            }
        }
    }
    if (MainView* view = mainView()) view->SetBusyCursor(false);
    HideXplain();

    // All wait flags are set before events are let in. RedrawMode is cleared here too, so finding
    // it set afterwards means that it was asked for during the wait.
    c.WaitActive = true;
    c.SkipNextEvent = false;
    c.RedrawMode = false;
    c.MessageAnswered = false;
    s.WaitStarting = true;
    s.IgnoreBoxPaint = true;
    if (s.OutputLine > 0 && !core::state().DrawEvaluationMode && !core::state().StatisticsCommand &&
        s.OutputDevice) {
        // Clears what lies below the last line written: 10 lines of 240 clear from Y 2400
        // downwards.
        s.OutputDevice->line(0, double(s.OutputLine) * s.LineHeight, core::state().OutputFormWidth,
                             s.OutputAreaBottom, fromBgr(c.SurfaceBackColor), true, true);
    }
    if (core::state().StatisticsCommand && c.OwnSystemMode && !core::state().PrinterRequested) {
        QString hint = QString::fromUtf8(
            "Mit Doppel-Click auf den Bildschirm wird nach Abschluß der Ausgabe die Ausgabe auf den Drucker "
            "aktiviert.");
        ShowStatus(hint, 111);
    }
    if (!c.SuppressFieldCheck && f && f->focusOutputDevice) f->focusOutputDevice();
    if (f) f->notify();

    // Returns only when WaitActive has been cleared.
    runPageWait();

    // A print asked for during the wait takes effect now, and once.
    if (s.PrintAfterWait) {
        s.PrintAfterWait = false;
        core::state().PrinterRequested = true;
    }
    core::state().StatusId = status_id::Any;
    ShowDefaultStatus();
    if (blinking) {
        if (f && f->MyTimer) f->MyTimer->stop();
        core::state().OutputLineCount = 0;
        if (core::state().QuotaListMode) DrawOutputLine(0, true, false);
    }
    // If the page is to be drawn again, its boxes, hit testing and marks are kept.
    if (!c.RedrawMode) {
        HidePageBoxes();
        s.GridHitTestActive = false;
        core::state().BlinkMarkCount = 0;
    }
    // The next page starts counting at 0 with its first box at the top; a pending result message
    // keeps the position instead.
    if (!c.ResultMessageWait) {
        s.CurrentLine = 0;
        s.OutputLine = 0;
        s.NextBoxTop = s.OutputBoxTop;
    }
}

void OpenOutputPage(double lines, int16_t& highlight, int16_t leftColumn, int16_t& widthChars) {
    State& s = state();
    core::State& c = core::state();
    FormControls* f = core::state().OutputForm.get();
    if (!f) return;
    // Kept before the device is replaced below; it identifies the box that the new one has to
    // follow.
    const platform::Surface* previousDevice = s.OutputDevice;
    if (core::state().OutputBoxIndex < 32767) ++core::state().OutputBoxIndex;
    const int16_t index = core::state().OutputBoxIndex;
    // Noted before the box can be loaded, because only a box that existed already has old lines to
    // clear.
    const bool reused = f->boxAt(index) != nullptr;
    if (!f->boxAt(index) || index < 4) {
        core::state().HighestLoadedBox = std::max(core::state().HighestLoadedBox, index);
        if (!f->boxAt(index)) {
            // Loaded like every further box: one line of box 0's font, then sized below.
            int16_t one = 1;
            // NewOutputBox works on the shared index, box top and redraw mode. All three get their
            // values back, since the placing is done further down.
            const int16_t saved = core::state().OutputBoxIndex;
            const int32_t top = s.NextBoxTop;
            const bool redraw = c.RedrawMode;
            c.RedrawMode = true;
            NewOutputBox(one, false, false, saved);
            c.RedrawMode = redraw;
            s.NextBoxTop = top;
            core::state().OutputBoxIndex = saved;
        }
        if (PictureBox* b = f->boxAt(index)) b->autoRedraw = c.SafeRedraw;
    }
    PictureBox* box = f->boxAt(index);
    if (!box) return;
    s.OutputDevice = box->surface.get();
    // During a redraw the box keeps its place, colours and contents.
    if (!c.RedrawMode) {
        int32_t left = 0;
        // With a left column the box stands beside others and is measured in characters: column 40
        // at a CharWidth of 120 starts at 4800. Column 0 means the full width of the form.
        if (leftColumn != 0) {
            left = int32_t(leftColumn) * s.CharWidth;
            s.OutputWidth = int32_t(widthChars) * s.CharWidth;
            // Boxes in the same row with another width go back to the normal colours, so a
            // highlight does not stay behind.
            for (int i = index - 1; i <= core::state().HighestLoadedBox; ++i) {
                if (i == index) continue;
                PictureBox* other = f->boxAt(i);
                if (other && other->top == s.NextBoxTop && other->width != s.OutputWidth) {
                    other->backColor = c.SurfaceBackColor;
                    other->foreColor = c.SurfaceForeColor;
                }
            }
        } else {
            s.OutputWidth = core::state().OutputFormWidth;
        }
        double height = lines * s.LineHeight;
        if (lines > 1 && (core::state().GameListMode || core::state().DrawEvaluationMode) &&
            (!c.GraphicViewFlag ||
             (core::state().DrawEvaluationMode && (systems::state().SystemPlayFlag || c.LinearGridLayout))))
            height += 45;
        if (s.NewPageStarted) {
            s.NextBoxTop = s.OutputBoxTop;
            s.OutputLine = 0;
            s.CurrentLine = 0;
        }
        // A full-width box goes below what was written into the box it follows, also when that was
        // written after the boxes were laid out again (a new page's first line in box 0).
        if (leftColumn == 0)
            for (int i = 0; i <= core::state().HighestLoadedBox; ++i) {
                // Looks for the visible box that owns the previous device: with its top at 1000
                // and its Y at 480, the new box starts no higher than 1480. The first match ends
                // the search.
                const PictureBox* from = f->boxAt(i);
                if (i == index || !from || from->surface.get() != previousDevice || !from->visible) continue;
                if (from->top <= s.NextBoxTop)
                    s.NextBoxTop =
                        std::max(s.NextBoxTop, from->top + static_cast<int32_t>(from->surface->currentY()));
                break;
            }
        box->left = left;
        box->top = s.NextBoxTop;
        box->width = s.OutputWidth;
        box->height = static_cast<int32_t>(std::clamp(std::round(height), 0.0, 1.0e9));
        const bool marked = highlight && (s.LinesPerEntry >= 2 || core::state().DrawEvaluationMode);
        const int32_t fore = marked ? c.FocusForeColor : c.SurfaceForeColor;
        const int32_t back = marked ? c.FocusBackColor : c.SurfaceBackColor;
        if (box->foreColor != fore) {
            box->foreColor = fore;
            box->surface->setForeColor(fromBgr(fore));
        }
        if (box->backColor != back) {
            box->backColor = back;
            box->surface->setBackColor(fromBgr(back));
        }
        // A box used before still holds its old lines; the new ones would be drawn over them.
        if (reused) box->surface->cls();
        if (s.NextBoxTop >= s.OutputAreaBottom || s.NewPageStarted || s.BoxesFromTop) {
            s.NextBoxTop = s.OutputBoxTop;
            s.BoxesFromTop = false;
        }
        // Remembers the box at the top of the page, from which ShowOutputWindow starts when it
        // makes boxes visible.
        if (s.NextBoxTop == s.OutputBoxTop) core::state().LastOutputBoxIndex = index;
        // Boxes are stacked: one of height 720 at 1000 puts the next at 1720.
        s.NextBoxTop += box->height;
    }
    box->inFront = true;
    box->surface->setCurrentY(0);
    box->visible = true;
    // The metrics are taken again for the new device before the line width is worked out.
    InitOutputMetrics();
    s.OutputWidth = box->width;
    // A width of 9600 at 120 per character gives 80. A CharWidth of 0 gives 0 instead of a
    // division by zero.
    s.CharsPerLine = s.CharWidth > 0
                         ? static_cast<int16_t>(std::clamp(
                               rt::RoundHalfEven(double(s.OutputWidth) / s.CharWidth), 0.0, 32767.0))
                         : 0;
    f->notify();
}

}  // namespace numaris::shell
