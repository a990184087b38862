/*
 * Lays out what stands around the rows of a listing: the header block of a result page, the ruled
 * frame of a table, and the change between the narrow and the wide layout. A listing asks for room
 * through SetWideOutput, which decides and leaves the change itself to SwitchWideLayout; that one
 * resizes the window on the screen and changes font or pitch on a printer. Data passes through the
 * shared state objects, so a flag changed for one step is saved first and put back after it. A
 * ContinueFlag other than -1 tells that a line failed, and the header block stops there.
 */
#include "shell/page_header.h"

#include <QColor>
#include <algorithm>
#include <cmath>

#include "core/state.h"
#include "draws/compare_options.h"
#include "draws/output_paging.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"
#include "platform/platform.h"
#include "printing/state.h"
#include "runtime/vb.h"
#include "shell/headline.h"
#include "shell/output_boxes.h"
#include "shell/output_device.h"
#include "shell/output_levels.h"
#include "shell/paging.h"
#include "shell/printer_output.h"
#include "shell/progress_box.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "tickets/state.h"
#include "tickets/ticket_texts.h"

namespace numaris::shell {

namespace {

// The narrow window in twips, 640 by 480 pixels at 15 twips per pixel. It also stands in for the
// screen size when no platform is installed.
constexpr int32_t kBaseWidth = 9600;
constexpr int32_t kBaseHeight = 7200;

// Colours are held the VB way, with red in the low byte: 0x0000FF is red and 0xFF0000 is blue.
// Bits above the third byte are dropped.
QColor fromBgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// -1 is the value for going on; any other value ends the output.
bool lineFailed() {
    return core::state().ContinueFlag != -1;
}

// The result comes from the shared ContinueFlag, so a flag that was already cleared before the
// call also counts as a failure.
bool writeLine(const QString& text) {
    State& s = state();
    PrintLine(s.OutputLine, s.OutputColumnX, text);
    return !lineFailed();
}

// A text laid out over CharsPerLine with blanks, between the inline bold codes.
bool writeBold(QString text, const QString& on, const QString& off) {
    // SetHeadLine lays the text out in place. It works on this function's own copy, so a head line
    // handed in stays as it was.
    QString fill = QStringLiteral(" ");
    int16_t offset = 0;
    SetHeadLine(state().CharsPerLine, text, fill, offset);
    // The codes are added after the layout, so they take no room from CharsPerLine.
    return writeLine(on + text + off);
}

// True for a printer of type PLAIN written to directly, not through Windows. Blanks around the
// type code and its case do not matter.
bool plainPortPrinter() {
    const printing::State& p = printing::state();
    return p.ListPrinterTypeCode.trimmed().compare(QLatin1String("PLAIN"), Qt::CaseInsensitive) == 0 &&
           !p.ListPrinterViaWindows;
}

int32_t screenWidth() {
    const platform::SystemInfo* sys = platform::installed() ? platform::get().system : nullptr;
    return sys ? sys->screenWidthTwips() : kBaseWidth;
}
int32_t screenHeight() {
    const platform::SystemInfo* sys = platform::installed() ? platform::get().system : nullptr;
    return sys ? sys->screenHeightTwips() : kBaseHeight;
}

void resizeOutputForm(FormControls* f, int16_t mode, int32_t width, int32_t height);

// The number of head lines the head band of `f` is laid out for (see LayoutHeadLine).
int16_t shownHeadLines(const FormControls& f) {
    // Works the count back from the height of the band: a height of 600 with offset 0,
    // HeadLineHeight 120 and 240 per line gives 480 / 240 = 2 lines. Without a line height there
    // is nothing to divide by, and LineCount is taken instead.
    const State& s = state();
    if (s.HeadLineCharHeight <= 0) return core::state().LineCount;
    const int32_t band = f.HeadLine.height + s.HeadLineTopOffset - s.HeadLineHeight;
    return static_cast<int16_t>(std::clamp<long>(std::lround(double(band) / s.HeadLineCharHeight), 0, 99));
}

void switchScreen(int16_t mode) {
    core::State& c = core::state();
    FormControls* f = core::state().OutputForm.get();
    if (!f) return;
    // ControlsUpdating makes the resize handler skip the size changes made here. The former value
    // is put back at the end, so a caller that had already set it keeps it set.
    const bool updating = c.ControlsUpdating;
    c.ControlsUpdating = true;
    int32_t width = 0, height = 0;
    if (mode == 1) {
        // A form already as wide as the screen leaves width at 0, and resizeOutputForm then does
        // nothing.
        if (f->width < screenWidth()) {
            width = screenWidth();
            height = screenHeight();
        }
    } else {
        // On the way back the panels and boxes are reset even when the size stays. The form itself
        // shrinks only while the main window is no wider than the base width.
        RestoreStatusPanels();
        ResetOutputBoxes(1);
        if (f->width != kBaseWidth && mainForm().width <= kBaseWidth) {
            width = kBaseWidth;
            height = kBaseHeight;
        }
    }
    resizeOutputForm(f, mode, width, height);
    c.ControlsUpdating = updating;
}

// The output form at `width` x `height` (twips; nothing when width is 0), its boxes and paging laid
// out anew.
void resizeOutputForm(FormControls* f, int16_t mode, int32_t width, int32_t height) {
    State& s = state();
    core::State& c = core::state();
    if (width > 0) {
        // The head band keeps the lines it shows; the line count of the moment may be a message's.
        const int16_t heads = shownHeadLines(*f);
        // MoveOutputForm takes the height first. The size is then read back from the form, so the
        // shared copies hold what the form really has.
        MoveOutputForm(height, width);
        core::state().OutputFormWidth = f->width;
        core::state().OutputFormHeight = f->height;
        ClearOutputBox();
        if (core::state().AnalysisMode || core::state().HistoryListMode || core::state().GameListMode ||
            c.OwnSystemMode)
            core::state().ArrowNavigation = true;
        int16_t flag = mode;
        draws::SetOutputPaging(flag);
        // LineCount is lent to the layout so that the band is built for the lines it showed before
        // the move, then it gets its own value back.
        const int16_t lines = c.LineCount;
        c.LineCount = heads;
        LayoutHeadLine();
        // Centred anew for the new width: drawn for the old one they stand cut at the right.
        PrintHeadLines(1, heads);
        c.LineCount = lines;
        // Box 0 fills the room from its top to the bottom of the output area; a band that leaves
        // no room gives height 0, not a negative one.
        s.OutputBoxHeight = std::max(0, s.OutputAreaBottom - s.OutputBoxTop);
        if (PictureBox* box0 = f->boxAt(0)) {
            box0->width = core::state().OutputFormWidth;
            box0->height = s.OutputBoxHeight;
        }
        // The capacity is worked out once box 0 has its new size, and BoxLines is then copied to
        // both page lengths so that paging follows the new height.
        CalcOutputCapacity();
        core::state().ScreenPageLines = core::state().PageLastLine = c.BoxLines;
        if (s.ProgressBoxShown && f->ScheinNummerBox.visible) ShowProgressBox();
        f->notify();
    }
}

}  // namespace

// Does nothing without a form, for a size that is not positive, or when the size is already right.
// Otherwise it takes the same path as a layout switch, under the same ControlsUpdating guard.
void RestoreOutputFormSize(int32_t width, int32_t height) {
    core::State& c = core::state();
    FormControls* f = core::state().OutputForm.get();
    if (!f || width <= 0 || height <= 0 || (f->width == width && f->height == height)) return;
    const bool updating = c.ControlsUpdating;
    c.ControlsUpdating = true;
    // Only growth in width counts as mode 1; a change of height alone runs as mode 0.
    resizeOutputForm(f, width > f->width ? 1 : 0, width, height);
    c.ControlsUpdating = updating;
}

// Writes, in this order, a rule (printer only), the title or second head line, a third line
// (printer only) and a closing blank line. The first line that fails ends the block.
void PrintPageHeader(int16_t) {
    State& s = state();
    core::State& c = core::state();
    printing::State& p = printing::state();
    // In list mode the block belongs before the first ticket; once a ticket has been counted
    // nothing more is written.
    if (core::state().ListOutputMode && draws::serviceState().ListedTicketCount > 0) return;
    const bool slip = p.SlipPrinterSelected;
    // Taken before the rule is printed: the rule line would clear it.
    const bool pageTop = s.NewPageStarted;
    QString on, off;
    GetInlineBoldCodes(on, off);
    // Every exit from here on goes through done, which gives the caller its slip printer choice
    // back.
    const auto done = [&] { p.SlipPrinterSelected = slip; };
    if (s.PrinterOutput) {
        if (c.GraphicOutput) {
            if (!writeLine(QString())) return done();
            if (platform::Surface* d = s.OutputDevice) {
                // The rule is drawn between two empty lines. Y is noted and set again, so drawing
                // the rule does not shift the text that follows.
                const double y = d->currentY();
                d->setDrawWidth(10);
                d->line(double(c.ListLeftMargin) * s.CharWidth, y, d->scaleWidth(), y, Qt::black);
                d->setDrawWidth(s.ThinLineWidth);
                d->setCurrentY(y);
            }
            if (!writeLine(QString())) return done();
        } else {
            // The rule characters go out with SlipPrinterSelected set. The flag is put back before
            // the result is tested, so a failure cannot leave it changed.
            p.SlipPrinterSelected = true;
            const bool ok = writeLine(rt::StringOf(std::max<int>(s.CharsPerLine, 0), QChar(205)));
            p.SlipPrinterSelected = slip;
            if (!ok) return done();
        }
    }
    p.SlipPrinterSelected = false;
    QString due;
    bool printed = false;
    if (core::state().CompareStandardGames && !c.FixedFontMessage) {
        if (!core::state().ListOutputMode) {
            // The title is extended for this one print and restored before the failure test;
            // otherwise the continuation mark would be added again on each further page.
            const QString title = c.TitleLine;
            if (s.ContinuedListing && pageTop) c.TitleLine += QStringLiteral(" (Fortsetzung)");
            PrintTitleLine(s.CharsPerLine);
            c.TitleLine = title;
            if (lineFailed()) return done();
        }
        const int32_t listed = draws::serviceState().ListedTicketCount;
        // With TicketHeadVisible set, beginPrintedPage already puts the ticket title under the
        // page heading, so it is not repeated here. A list that gives each ticket a new page
        // leaves it out too.
        if (listed <= 0 && !(core::state().ListOutputMode && core::state().NewPagePerTicket))
            due = core::state().TicketHeadVisible
                      ? QString()
                      : QLatin1Char('|') + tickets::state().TicketTitle + QLatin1Char('|');
    } else {
        if (c.CombinedTicketReport && core::state().GameTypeRangeRun && core::state().WinAnalysisMode) {
            if (!writeBold(core::state().HeadLines.at(1), on, off)) return done();
        }
        // In OwnSystemEvalMode due stays empty and the second head line is left out.
        if (!core::state().OwnSystemEvalMode) {
            due = core::state().HeadLines.at(2);
            if (s.PrinterOutput && core::state().WinningGamesOnly && core::state().ResultListContinues &&
                !s.ComparisonRunning)
                due += QStringLiteral(" (Fortsetzung)");
        }
    }
    if (!due.isEmpty()) {
        if (!writeBold(due, on, off)) return done();
        // Remembered for the closing blank line, which is written only when a line stood above it.
        // The title from PrintTitleLine does not count.
        printed = true;
    }
    if (s.PrinterOutput) {
        QString third;
        if (!core::state().GameListMode) {
            if ((core::state().CompareStandardGames || core::state().AnalysisMode) &&
                !core::state().ListOutputMode)
                third = core::state().HeadLines.at(3);
        } else if (core::state().OwnSystemListMode) {
            third = QStringLiteral(" Schein ") + c.TicketFolder;
        } else {
            // GameType is held within the caption table, so a value past its end takes the last
            // caption.
            const size_t type = std::clamp<size_t>(c.GameType, 0, c.GameTypeCaptions.size() - 1);
            QString caption = c.GameTypeCaptions[type];
            // The ampersand marks the access key in a VB caption and has no place in print:
            // outside system play, &Normal becomes (Normal).
            caption.remove(QLatin1Char('&'));
            third = QLatin1Char('(') + caption +
                    (systems::state().SystemPlayFlag ? systems::GetSpielformName(c.GameType, true)
                                                     : QStringLiteral(")"));
        }
        if (!third.isEmpty()) {
            if (!writeBold(third, on, off)) return done();
            printed = true;
        }
    }
    if (printed) writeLine(QString());
    done();
}

// Closes the table whose rows have just been written. Text output gets one bottom line; graphic
// output gets its vertical and horizontal rules now, because the height is known only once the
// rows are there. The end Y is kept as the top of the next table.
void DrawTableRules(int16_t& linesPerRow, int16_t left, int32_t top) {
    State& s = state();
    core::State& c = core::state();
    printing::State& p = printing::state();
    // The printer's template and separator count replace the shared ones and stay there after the
    // call.
    if (s.PrinterOutput) {
        s.TableRuleTemplate = s.PrinterTableRuleTemplate;
        s.SeparatorCount = s.PrinterSeparatorCount;
    }
    platform::Surface* d = s.OutputDevice;
    if (!c.GraphicOutput) {
        const bool slip = p.SlipPrinterSelected;
        p.SlipPrinterSelected = true;
        writeLine(s.TableRuleTemplate + s.TableBottomRule);
        p.SlipPrinterSelected = slip;
    } else if (d) {
        if (c.ThresholdOnlyOptions) {
            left = s.PrinterOutput ? 0 : 2;
        } else if (core::state().StatisticsCommand) {
            left = s.TableStartColumn;
            top = s.TableTopY;
        }
        // Y still at the top of the table means that no row was written, so there is nothing to
        // frame.
        if (std::lround(d->currentY()) == s.TableTopY) return;  // no row below the top
        s.RuleLineY = static_cast<int32_t>(d->currentY());
        if (left < 0) left = s.TableStartColumn;
        double tp = 0;
        // On the printer the left and top handed in are replaced by the recorded printed position.
        // The bottom rule is set a fifth of a line lower to clear the text: a LineHeight of 240
        // moves it by 48.
        if (s.PrinterOutput) {
            tp = d->twipsPerPixelX();
            top = s.PrintedTableTopY;
            left = static_cast<int16_t>(s.PrintedTableColumn + c.ListLeftMargin);
            s.RuleLineY += static_cast<int32_t>(rt::RoundHalfEven(s.LineHeight / 5.0));
        } else {
            tp = c.TwipsPerPixelX;
            // On the screen the rest of the box below the rows is filled with its background
            // colour before rules are drawn.
            d->line(0, s.RuleLineY, core::state().OutputFormWidth, d->scaleHeight(), d->backColor(), true,
                    true);
        }
        const bool frames = s.HitRowsShown || s.PerformanceTableLayout ||
                            (core::state().ListOutputMode && s.PrinterOutput) || c.ThresholdOnlyOptions;
        // A table without frames gets no rules; RuleLineY is set to the bottom of the surface
        // instead.
        if (!frames) {
            s.RuleLineY = static_cast<int32_t>(d->scaleHeight());
        } else {
            const QColor ink = fromBgr(c.HighlightColor);
            d->setDrawWidth(s.ThickLineWidth);
            int32_t vTop = top;
            if (!s.PrinterOutput) vTop += static_cast<int32_t>(tp);
            const double extra =
                core::state().StatisticsCommand && !core::state().HypotheticalEvaluation ? 1.5 : 0.5;
            const double templateChars = double(s.TableRuleTemplate.size());
            // Base for the separator positions, which count in characters: a template of 10
            // characters, left 2 and extra 0.5 at a CharWidth of 100 give 1250.
            const double x0 = rt::RoundHalfEven((templateChars + left + extra) * s.CharWidth);
            double leftEdge = x0;
            // A statistics table gets its own left border, right after the template. In other
            // tables the first separator serves as the left edge, except with
            // ThresholdOnlyOptions.
            if (core::state().StatisticsCommand) {
                leftEdge = (templateChars + (s.PrinterOutput ? c.ListLeftMargin : 0)) * s.CharWidth;
                d->line(leftEdge, vTop, leftEdge, s.RuleLineY, ink);
            }
            // Separator positions count from 1, and the size test keeps a count larger than the
            // table from reading past its end. The last one drawn sets TableRightX, where the
            // horizontal rules stop.
            for (int i = 1; i <= s.SeparatorCount && static_cast<size_t>(i) < s.SeparatorPositions.size();
                 ++i) {
                const double x = x0 + double(s.SeparatorPositions[static_cast<size_t>(i)]) * s.CharWidth;
                d->line(x, vTop, x, s.RuleLineY, ink);
                if (i == 1 && !core::state().StatisticsCommand && !c.ThresholdOnlyOptions) leftEdge = x;
                if (i == s.SeparatorCount) s.TableRightX = static_cast<int32_t>(x);
            }
            // With ThresholdOnlyOptions the table has vertical rules only.
            if (!c.ThresholdOnlyOptions) {
                int rows = 0;
                if (s.PerformanceTableLayout)
                    rows = s.PageStartCount;
                else if (core::state().HypotheticalEvaluation)
                    rows = s.LineHeight > 0 ? (s.RuleLineY - top) / s.LineHeight - 2 : 0;
                else
                    rows = c.GamesPerTicket + (core::state().StatisticsCommand ? 0 : 1) +
                           (s.TableExtraRows ? 1 : 0);
                double y = top;
                double step = s.LineHeight;
                // The first gap is two lines high for the table head. With top 0, LineHeight 240,
                // linesPerRow 2 and 3 rows, in a plain ticket table, rules fall at 0, 480, 720 and
                // 1200, then the closing one at RuleLineY. The taller step begins at i = 2, or at
                // i = 1 for statistics. The guard bounds the number of passes.
                for (int i = 0, guard = 0; guard < 10000; ++guard) {
                    d->line(leftEdge, y, s.TableRightX, y, ink);
                    if (i == 0) {
                        y = top + s.LineHeight;
                        step = s.LineHeight;
                        i = 1;
                    } else {
                        if (!core::state().TipCheckMode && !s.PerformanceTableLayout &&
                            (core::state().StatisticsCommand ||
                             (core::state().CompareOwnSystems && core::state().ListOutputMode) || i == 2)) {
                            d->setDrawWidth(s.ThinLineWidth);
                            step = double(linesPerRow) * s.LineHeight;
                        }
                        // The width set here applies from the next rule on: with 6 rows the rules
                        // after the one drawn at i = 4 are thick and set the extra rows apart.
                        if (s.TableExtraRows && i >= rows - 2) d->setDrawWidth(s.ThickLineWidth);
                        ++i;
                    }
                    if (i > rows) {
                        // The closing rule moves Y down by its own thickness, so later text starts
                        // clear of it. In TipCheckMode neither happens.
                        if (!core::state().TipCheckMode) {
                            d->setDrawWidth(s.ThickLineWidth);
                            d->line(leftEdge, s.RuleLineY, s.TableRightX, s.RuleLineY, ink);
                            s.RuleLineY += static_cast<int32_t>(tp * s.ThickLineWidth);
                            d->setCurrentY(s.RuleLineY);
                        }
                        break;
                    }
                    // Here rows differ in height, so the rule is placed at the recorded line,
                    // counted from the top of the surface and not from the table. Past the end of
                    // the table the fixed step goes on.
                    if (s.PerformanceTableLayout && static_cast<size_t>(i) < s.PageStartTable.size())
                        y = double(s.PageStartTable[static_cast<size_t>(i)]) * s.LineHeight;
                    else
                        y += step;
                }
            }
            d->setDrawWidth(s.ThinLineWidth);
        }
        // A ticket with fewer games than the maximum leaves a strip beside its rows; it is cleared
        // on the screen, and Y is put back afterwards.
        if (!s.PrinterOutput && !core::state().StatisticsCommand && core::state().MultiTicketRun &&
            c.GamesPerTicket < c.MaxTipsPerTicket) {
            const double x = core::state().DrawEvaluationMode ? 0 : double(c.HeadLinePadLength) * s.CharWidth;
            const double right = core::state().DrawEvaluationMode ? core::state().OutputFormWidth
                                                                  : s.TableRightX + s.TipLabelWidth;
            const double y = d->currentY();
            d->line(x, s.RuleLineY, right, y, fromBgr(c.SurfaceBackColor), true, true);
            d->setCurrentY(y);
        }
    }
    if (d) {
        // What follows starts here; the printer keeps a second copy, which the next call reads as
        // its top.
        s.TableTopY = static_cast<int32_t>(d->currentY());
        if (s.PrinterOutput) s.PrintedTableTopY = s.TableTopY;
    }
}

// Mode 1 weighs whether the listing needs width and whether the device can give it; mode 0 goes
// back. Both end by noting how much room the layout in force really offers.
void SetWideOutput(int16_t mode) {
    State& s = state();
    core::State& c = core::state();
    bool switchedBack = false;
    bool need = false;
    if (mode == 1) {
        int d = 0;
        if (c.GluecksspiraleGame) {
            need = (core::state().DrawEvaluationMode || core::state().HistoryListMode) && c.HighResolution;
        } else if (core::state().StatisticsCommand) {
            need = true;
        } else {
            // d is the number of blocks that fit side by side in the narrow layout; 0 for the
            // linear grid means that any game at all asks for width.
            if (c.GraphicViewFlag && !core::state().StatisticsGroup && !core::state().HistoryListMode)
                d = c.Lotto45Country ? 6 : c.LinearGridLayout ? 0 : 5;
            else
                d = c.MaxTipsPerTicket;
            // Blocks are rounded up: 13 games at 5 per block make 3. The lower bound of 1 keeps
            // the division from failing on an unset block size.
            const int per = std::max<int>(core::state().GamesPerBlock, 1);
            const int blocks = c.GamesPerTicket / per + (c.GamesPerTicket % per ? 1 : 0);
            need = core::state().TicketDataEditMode || c.HalvoSystemActive ||
                   (c.HighResolutionLists &&
                    (core::state().CommandId == 6003 || core::state().CommandId == 6004));
            if (!need) {
                if (d < blocks || core::state().StatisticsDisplayMode || core::state().PartnerAnalysisMode ||
                    c.ThresholdOnlyOptions)
                    need = true;
                else
                    need = ((core::state().HistoryListMode && core::state().MultiTicketRun) ||
                            c.ThresholdOnlyOptions) &&
                           c.HighResolutionLists;
            }
        }
        // For these two types a printer counts as able to go wide only with graphic output.
        const bool plainDriverOnly = [] {
            const QString t = printing::state().ListPrinterTypeCode.trimmed().toUpper();
            return t == QLatin1String("PLAIN") || t == QLatin1String("EPSLX4");
        }();
        const bool possible = (c.LargeScreen && c.HighResolution) ||
                              (need && s.PrinterOutput && (!plainDriverOnly || c.GraphicOutput));
        // Without a way to go wide, a text listing that needs width gives up the graphic view
        // instead. The return comes before WideColumns and LongPage are set, so both keep their
        // values.
        if (!possible) {
            if (s.TextDeviceOutput && d > 0 && need) c.GraphicViewFlag = false;
            return;
        }
        if (need || core::state().CompareStandardGames || core::state().OwnSystemsOnly ||
            (core::state().CurrentTicketCompare && core::state().DrawPresent) ||
            core::state().StatisticsCommand || c.GraphicViewFlag || core::state().AnalysisMode ||
            core::state().HistoryListMode || core::state().MultipleAnalysisMode ||
            core::state().StatisticsGroup) {
            // Once this listing widened the window it narrows it back, however often it asks again.
            s.WideWindowSwitched =
                s.WideWindowSwitched || (c.ScreenDeviceActive && !core::state().WideScreen);
            // The switch is made only when the layout is still narrow, since on a printer it ends
            // the page in progress. Otherwise setting the flags is enough.
            if ((s.PrinterOutput && !s.CompressedPrint) ||
                (c.ScreenDeviceActive && !core::state().WideScreen))
                SwitchWideLayout(1);
            else {
                core::state().WideLayout = true;
                s.NarrowLayout = false;
            }
        } else {
            // -1 takes the way back like 0 but leaves WideWindowSwitched set, so a later call can
            // still tell who widened the window.
            mode = -1;  // the layout may have to go back
        }
    }
    if (mode != 1) {
        // Worked out before WideWindowSwitched is cleared below. A window that was wide before the
        // listing, or is kept so by FullScreenOption, stays wide.
        const bool back =
            (s.PrinterOutput && (s.CompressedPrint || s.CondensedPitchSent)) ||
            (c.ScreenDeviceActive && core::state().WideScreen && !c.FullScreenOption && s.WideWindowSwitched);
        if (mode == 0) s.WideWindowSwitched = false;
        if (back) {
            SwitchWideLayout(0);
            switchedBack = true;
        }
    }
    // The flags rest on the real capacity and not on the wish: a wide layout with 96 columns still
    // counts as not wide.
    if (core::state().WideLayout && !switchedBack) {
        if (c.GraphicOutput) {
            s.WideColumns = s.OutputColumns >= 100;
            s.LongPage = c.BoxLines >= 30;
        } else {
            s.WideColumns = c.PrinterLineChars >= 100;
            s.LongPage = c.PrinterPageLastLine >= 50;
        }
    } else {
        s.WideColumns = false;
        s.LongPage = false;
    }
}

void SwitchWideLayout(int16_t mode) {
    State& s = state();
    core::State& c = core::state();
    printing::State& p = printing::state();
    // A CurrentLine at or past the old page end means a full page. It is later set to the new end,
    // so the page still counts as full whatever its new length.
    const int16_t previousLast = core::state().PageLastLine;
    if (c.ScreenDeviceActive) {
        switchScreen(mode);
    } else if (plainPortPrinter()) {
        // This printer has no pitch to change; the layout flags stay as they are.
        c.PrinterLineChars = 0;
        if (s.CurrentLine >= previousLast) s.CurrentLine = core::state().PageLastLine;
        return;
    } else {
        const bool windows = p.ListPrinterViaWindows;
        const bool wide = mode == 1;
        // A port printer that got the condensed code gets the normal pitch back, recorded or not.
        const bool current = s.CompressedPrint || (!windows && s.CondensedPitchSent);
        // A printer already in the wanted pitch gets no code and no page break.
        if (wide != current) {
            // A page already begun is finished in its old pitch first. The line asked for lies
            // past the page end, which forces CheckNewPage to close it, and withHeads 0 holds the
            // next heading back. After page 3, PageNumberBase is 3 and the next heading counts on
            // to 4.
            if (s.CurrentLine >= 1 && !s.PrintJobEnding && !s.FirstPagePending) {
                core::state().PageNumberBase = s.PageNumber;
                int16_t line = static_cast<int16_t>(c.PrinterPageLastLine + 1);
                int16_t count = c.LineCount;
                int16_t withHeads = 0;
                CheckNewPage(line, core::state().HeadLines, count, withHeads);
                s.FirstPagePending = true;
            }
            int chars = 0, lines = 0;
            if (windows) {
                if (platform::Surface* d = s.OutputDevice) {
                    d->setFontName(QStringLiteral("Courier New"));
                    d->setFontSize(wide ? p.ListSmallFontSize : p.ListFontSize);
                    // In a fixed-pitch font the width of one blank serves for every column.
                    const double w = d->textWidth(QStringLiteral(" "));
                    const double h = d->textHeight(QStringLiteral(" "));
                    chars = w > 0 ? static_cast<int>(d->scaleWidth() / w) : c.ListLineWidth;
                    lines = h > 0 ? static_cast<int>(d->scaleHeight() / h) : c.ListPageLength;
                    if (wide) lines -= 4;
                }
            } else {
                chars = wide ? 132 : c.ListLineWidth;
                lines = c.ListPageLength - 1;
                // The smaller pitch also packs lines closer here: a page length of 60 gives 80 - 1
                // = 79 lines.
                if (wide && p.ListPrinterIsHp)
                    lines = static_cast<int>(std::lround(c.ListPageLength * 4.0 / 3.0)) - 1;
                const bool control = core::state().ControlCodeWrite;
                // The pitch code is written as a control code, and only after the old page was
                // closed above.
                core::state().ControlCodeWrite = true;
                WriteOutputLine((wide ? p.CondensedPitchCode : p.NormalPitchCode) + c.CrChar);
                core::state().ControlCodeWrite = control;
                s.CondensedPitchSent = wide;
            }
            // Two columns are held back besides the margin: 132 characters with a margin of 5
            // leave 125.
            c.PrinterLineChars = static_cast<int16_t>(std::clamp(chars - c.ListLeftMargin - 2, 0, 32767));
            s.OutputColumns = c.PrinterLineChars;
            c.PrinterPageLastLine = static_cast<int16_t>(std::clamp(lines, 0, 32766));
            // With 79 lines CurrentLine becomes 80, past the end, and PageLastLine 77, so the next
            // line opens a page.
            s.CurrentLine = static_cast<int16_t>(c.PrinterPageLastLine + 1);
            core::state().PageLastLine = c.BoxLines = static_cast<int16_t>(c.PrinterPageLastLine - 2);
        }
    }
    InitOutputMetrics();
    if (s.OutputDevice) s.OutputDevice->setCurrentY(0);
    const bool g =
        mode == 1 && c.LargeScreen && (c.HighResolution || (s.PrinterOutput && p.ListPrinterViaWindows));
    if (c.ScreenDeviceActive) {
        // While the main window is wider than the base width, the screen counts as wide in either
        // mode.
        core::state().WideScreen = mainForm().width > kBaseWidth ? true : g;
        core::state().WideLayout = core::state().WideScreen;
    } else {
        const bool before = s.CompressedPrint;
        s.CompressedPrint = core::state().WideLayout = g && (!plainPortPrinter() || p.ListPrinterViaWindows);
        // The ticket title is formatted again only when the print width really changed.
        if (before != s.CompressedPrint) tickets::FormatTicketTitle(c.TicketNumberText);
    }
    s.NarrowLayout = !core::state().WideLayout;
    s.CharsPerLine = GetCharsPerLine();
    if (s.CurrentLine >= previousLast) s.CurrentLine = core::state().PageLastLine;
}

}  // namespace numaris::shell
