/*
 * Selects the screen or the printer as output device, measures it and writes lines and headings to
 * it. SelectScreenOutput and SelectPrinterOutput set the mode flags and the device, then call
 * InitOutputMetrics, which derives line height, character width and line length for the code that
 * follows. PrintLine sends text to the printer or draws it on the current surface. SetHeadLine
 * pads three-part headings to the line width, or has them drawn on the screen.
 */
#include "shell/output_device.h"

#include <QColor>
#include <algorithm>
#include <limits>

#include "core/state.h"
#include "printing/state.h"
#include "runtime/vb.h"
#include "shell/headline.h"
#include "shell/printer_output.h"
#include "shell/state.h"

namespace numaris::shell {

namespace {

// Rounds half to even, as VB does, and limits the result to 16 bits: 2.5 gives 2, 40000 gives
// 32767.
int16_t toInt16(double v) {
    const double r = rt::RoundHalfEven(v);
    return static_cast<int16_t>(std::clamp(r, -32768.0, 32767.0));
}

// A negative line counter moves down by one line; it stays a negative position even on huge boxes.
int16_t nextAbsolute(int line, int lineHeight) {
    return static_cast<int16_t>(std::max(line - lineHeight, int(std::numeric_limits<int16_t>::min())));
}

QColor fromBgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

}  // namespace

void SelectScreenOutput(int16_t box) {
    State& s = state();
    core::State& c = core::state();
    c.ScreenDeviceActive = true;
    s.PrinterOutput = false;
    c.GraphicOutput = true;
    // If the window or the box is missing, the previous device stays selected.
    if (platform::Surface* b = core::state().OutputForm ? core::state().OutputForm->box(box) : nullptr)
        s.OutputDevice = b;
    // Comes last because the metrics depend on the flags and the device set above.
    InitOutputMetrics();
}

void SelectPrinterOutput() {
    State& s = state();
    core::State& c = core::state();
    c.ScreenDeviceActive = false;
    s.PrinterOutput = true;
    // A printer without graphics counts as a text device, whose line length is a fixed setting
    // instead of a measurement.
    c.GraphicOutput = s.GraphicPrinter;
    s.OutputDevice = s.Printer.get();
    InitOutputMetrics();
}

void InitOutputMetrics() {
    State& s = state();
    core::State& c = core::state();
    s.TextDeviceOutput = !c.GraphicOutput;
    s.ThinLineWidth = 1;
    s.ThickLineWidth = 2;
    // No device (a raw port job, or a window without boxes): the previous metrics stay.
    if (platform::Surface* d = s.OutputDevice) {
        s.LineHeight = toInt16(d->textHeight(QStringLiteral(" ")));
        s.CharWidth = toInt16(d->textWidth(QStringLiteral(" ")));
        if (s.PrinterOutput) {
            const double printerTwips = d->twipsPerPixelX();
            // Scales the line widths to the finer printer dots so that they look as on the screen:
            // 15 screen twips per pixel against 3 on the printer give a factor of 5, so widths 5
            // and 10. An unknown resolution leaves 1 and 2.
            const float f = printerTwips > 0
                                ? static_cast<float>(c.TwipsPerPixelX) / static_cast<float>(printerTwips)
                                : 1.0f;
            s.ThinLineWidth = toInt16(1 * f);
            s.ThickLineWidth = toInt16(2 * f);
        }
        s.OutputWidth = static_cast<int32_t>(d->scaleWidth());
        s.OutputScaleHeight = static_cast<int32_t>(d->scaleHeight());
    }
    // Needs the character width and output width measured above.
    s.CharsPerLine = GetCharsPerLine();
}

// Text devices use the configured length. Graphic ones divide and cut off: 9600 / 110 gives 87,
// and on the printer a left margin of 5 leaves 82.
int16_t GetCharsPerLine() {
    const State& s = state();
    const core::State& c = core::state();
    if (!c.GraphicOutput) return c.PrinterLineChars;
    if (s.CharWidth <= 0) return 0;
    int chars = s.OutputWidth / s.CharWidth;
    if (s.PrinterOutput) chars -= c.ListLeftMargin;
    return static_cast<int16_t>(std::clamp(chars, 0, 32767));
}

void CalcOutputCapacity() {
    State& s = state();
    core::State& c = core::state();
    c.BoxLines =
        s.LineHeight > 0 ? static_cast<int16_t>(std::clamp(s.OutputBoxHeight / s.LineHeight, 0, 32767)) : 0;
    // Columns come from the width of the form, not of the box; PrintLine compares its x with this
    // number.
    s.OutputColumns =
        s.CharWidth > 0
            ? static_cast<int16_t>(std::clamp(core::state().OutputFormWidth / s.CharWidth, 0, 32767))
            : 0;
    s.CharsPerLine = GetCharsPerLine();
    core::state().ScreenPageLines = c.BoxLines;
    core::state().PageLastLine = c.BoxLines;
}

// The sign of line chooses the mode. From 0 up it is a counter, and the text goes where the
// surface's Y stands; below 0 it is a position. With line height 240, -480 prints at Y 480 and
// becomes -720. Printer output leaves line unchanged.
void PrintLine(int16_t& line, int16_t x, const QString& text) {
    State& s = state();
    if (s.PrinterOutput) {
        WriteOutputLine(text);
    } else {
        // An x no greater than the number of columns is not used as a position; the text then
        // starts at the left edge.
        const int pos = x > s.OutputColumns ? x : 0;
        platform::Surface* d = s.OutputDevice;
        if (line < 0) {
            if (d) d->setCurrentY(-static_cast<double>(line));
            line = nextAbsolute(line, s.LineHeight);
        } else if (line < std::numeric_limits<int16_t>::max()) {
            // Stops at 32767 instead of wrapping to a negative number, which would be taken for a
            // position.
            ++line;
        }
        if (d) {
            d->setCurrentX(pos);
            d->print(text, true);
            if (!s.BlinkRedraw) {
                // Erase what an earlier, longer line left to the right of this one.
                const double y = d->currentY();
                d->line(pos + d->textWidth(text), y - s.LineHeight, core::state().OutputFormWidth, y,
                        d->backColor(), true, true);
                // Drawing the erasing bar must not shift the next line, so Y is put back.
                d->setCurrentY(y);
            }
        }
    }
    s.CurrentLine = line;
    s.NewPageStarted = false;
}

void SetOutputForeColor(int32_t color) {
    State& s = state();
    // A printer without colour gets black for every colour.
    if (s.PrinterOutput && !s.ColorPrinter) color = 0;
    if (s.OutputDevice) s.OutputDevice->setForeColor(fromBgr(color));
}

void SetGridLineWidth(int16_t flag, int16_t index, int16_t step, int16_t last) {
    State& s = state();
    const bool wide = (flag & rt::flag(core::state().WideLayout)) != 0;
    // A step of 0 has no multiples; only the other rules apply.
    const bool thick = wide || step == 1 || (step != 0 && rt::Mod(index, step) == 1) || index == last;
    if (s.OutputDevice) s.OutputDevice->setDrawWidth(thick ? s.ThickLineWidth : s.ThinLineWidth);
}

void PrintTitleLine(int16_t width) {
    State& s = state();
    // Works on a copy, since SetHeadLine rewrites the text and the title is needed again on later
    // pages.
    QString text = core::state().TitleLine;
    QString fill = QStringLiteral(" ");
    int16_t offset = 0;
    SetHeadLine(width, text, fill, offset);
    // The bold codes are printer codes; on the screen they would show as characters.
    QString on, off;
    GetInlineBoldCodes(on, off);
    // The bold codes are added after padding, so they do not count towards the width. PrintLine
    // advances OutputLine itself.
    PrintLine(s.OutputLine, s.OutputColumnX, on + text + off);
}

void FindSeparatorPositions(const QString& text, const QString& separator) {
    State& s = state();
    // Entry 0 is a filler, so separators are numbered from 1 while their positions count from 0:
    // "a|b|c" gives 0, 1, 3 and a count of 2.
    s.SeparatorPositions.assign(1, 0);
    int count = 0;
    if (!separator.isEmpty()) {
        // The search goes on one character after a hit, so overlapping separators are found too.
        for (int at = text.indexOf(separator); at >= 0; at = text.indexOf(separator, at + 1)) {
            if (count == std::numeric_limits<int16_t>::max()) break;
            s.SeparatorPositions.push_back(static_cast<int16_t>(std::min(at, 32767)));
            ++count;
        }
    }
    s.SeparatorCount = static_cast<int16_t>(count);
    if (s.PrinterOutput) s.PrinterSeparatorCount = s.SeparatorCount;
}

void GetInlineBoldCodes(QString& boldOn, QString& boldOff) {
    if (state().PrinterOutput) {
        boldOn = printing::state().BoldOnCode;
        boldOff = printing::state().BoldOffCode;
    } else {
        boldOn.clear();
        boldOff.clear();
    }
}

void SaveOutputLinePosition(int16_t) {
    State& s = state();
    if (!core::state().ScreenDeviceActive || !s.OutputDevice) return;
    // Stores the surface height as a negative position, so the next PrintLine starts at that Y: a
    // height of 5000 gives -5000. The limit of 32768 is the largest that still fits once negated.
    s.OutputLine = static_cast<int16_t>(-std::clamp(s.OutputDevice->scaleHeight(), 0.0, 32768.0));
}

void SetHeadLine(int16_t width, QString& text, QString& fill, int16_t& offset) {
    State& s = state();
    core::State& c = core::state();
    offset = -1;
    // On the screen the heading is drawn and the text is not padded, unless HeadLineAsText asks
    // for text.
    if (!s.PrinterOutput && !s.HeadLineAsText) {
        DrawHeadLine(0, text, core::state().OutputForm.get(), nullptr, 2, offset);
        return;
    }
    const printing::State& p = printing::state();
    bool boldFront = false, boldBack = false;
    // Bold codes take no room in print, so they are removed before the length is measured and put
    // back around the finished line.
    if (!p.BoldOnCode.isEmpty() && text.contains(p.BoldOnCode)) {
        text.remove(p.BoldOnCode);
        boldFront = true;
    }
    if (!p.BoldOffCode.isEmpty() && text.contains(p.BoldOffCode)) {
        text.remove(p.BoldOffCode);
        boldBack = true;
    }
    QString left, middle, right;
    const int bars = static_cast<int>(text.count(QLatin1Char('|')));
    if (bars == 0) {
        middle = text;
    } else {
        left = text.section(QLatin1Char('|'), 0, 0);
        if (bars >= 2) {
            middle = text.section(QLatin1Char('|'), 1, 1);
            right = text.section(QLatin1Char('|'), 2);
        }
    }
    // Example: width 20 and "A|BBBB|CC" leave 13 characters, 6 before the middle and 7 after it.
    // Text wider than the line gets no fill and is not cut.
    const int d = std::max(width - static_cast<int>(left.size() + middle.size() + right.size()), 0);
    const QChar f = fill.isEmpty() ? QLatin1Char(' ') : fill.at(0);
    const int pad1 = d / 2;
    // Without bars the text is centred by the fill on its left alone; nothing is added behind it.
    const QString pad2 = bars >= 2 ? rt::StringOf(d - pad1, f) : QString();
    text = (boldFront ? p.BoldOnCode : QString()) + left + rt::StringOf(pad1, f) + middle + pad2 + right +
           (boldBack ? p.BoldOffCode : QString());
    c.HeadLinePadLength = pad1;
    c.HeadLineMiddleLength = static_cast<int32_t>(middle.size());
}

// Returns the sentence with its bars, while WorkText holds the version that went through
// SetHeadLine.
QString GetWinSentence() {
    core::State& s = core::state();
    State& sh = state();
    const bool reached = core::state().TicketAboveThreshold;
    // The conditional "hätten" is used only for a hypothetical win; a miss reads "haben ... leider
    // nicht" in either case.
    const QString verb = core::state().HypotheticalEvaluation && reached ? QString::fromUtf8("hätten")
                                                                         : QStringLiteral("haben");
    const QString negation = reached ? QStringLiteral(" ") : QStringLiteral(" leider nicht ");
    QString place;
    if (s.NumberRange == QLatin1String("GL"))
        place = QString::fromUtf8(" in der Glücksspirale");
    else if (s.NumberRange == QLatin1String("45") && s.Lotto49Country)
        place = QStringLiteral(" in der Auswahlwette");
    else if (s.NumberRange == QLatin1String("38"))
        place = QStringLiteral(" im TOTO-X");
    else
        place = QStringLiteral(" im Lotto");
    // The bars at both ends leave the left and right parts empty, so SetHeadLine centres the
    // sentence.
    const QString sentence = QStringLiteral("|Sie ") + verb + place + negation + QStringLiteral("gewonnen!|");
    s.WorkText = sentence;
    QString fill = QStringLiteral(" ");
    int16_t offset = 0;
    SetHeadLine(sh.CharsPerLine, s.WorkText, fill, offset);
    return sentence;
}

}  // namespace numaris::shell
