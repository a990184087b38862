#include "shell/printer_output.h"

#include <QIODevice>
#include <algorithm>
#include <limits>
#include <vector>

#include "core/state.h"
#include "platform/platform.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "shell/navigation.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/print_job.h"
#include "shell/progress_box.h"
#include "shell/state.h"

namespace numaris::shell {

namespace {

struct Run {
    QString text;
    bool bold = false;
};

QString escChar() {
    const QString& e = core::state().EscChar;
    return e.isEmpty() ? QString(QChar(27)) : e;
}

// Decides what a failed step does next: true = run it again. A device time-out is retried three
// times before it is reported, as "not ready". After one reported error, later failures are dropped
// without a message until a new job starts.
bool retryAfter(int error, int& timeouts) {
    State& s = state();
    if (error == platform::printer_error::DeviceTimeout) {
        if (timeouts < 3) {
            ++timeouts;
            return true;
        }
        error = platform::printer_error::NotReady;
    }
    if (s.PrintErrorSeen) return false;
    s.PrintErrorSeen = true;
    if (s.PrintJobEnding) return false;
    PrinterErrorHandler(error);
    timeouts = 0;
    return core::state().PrinterReady;
}

// The cleaned text of a driver line and its bold runs; no runs = print the text as it is.
std::vector<Run> splitRuns(QString& text) {
    const printing::State& p = printing::state();
    const core::State& c = core::state();
    const QString& on = p.BoldOnCode;
    const QString& off = p.BoldOffCode;
    if (!c.CrChar.isEmpty()) text.remove(c.CrChar);
    if (!on.isEmpty() && !off.isEmpty()) text.remove(on + off);
    if (!off.isEmpty()) text.replace(off + off, off);
    if (!on.isEmpty()) text.replace(on + on, on);

    QString trimmed = text;
    while (!trimmed.isEmpty() && trimmed.back().isSpace()) trimmed.chop(1);
    if (on.isEmpty() || trimmed.isEmpty() || !text.contains(on)) {
        if (!off.isEmpty()) text.remove(off);
        return {};
    }
    const int codeLength = p.BoldOnCodeLength > 0 ? p.BoldOnCodeLength : static_cast<int>(on.size());
    const QString esc = escChar();
    std::vector<Run> runs;
    int at = static_cast<int>(text.indexOf(on));
    const int firstOff = off.isEmpty() ? -1 : static_cast<int>(text.indexOf(off));
    if (firstOff >= 0) at = std::min(at, firstOff);
    if (at > 0) runs.push_back(Run{text.left(at), false});
    const int n = static_cast<int>(text.size());
    while (at >= 0 && at < n) {
        const bool bold = text.mid(at, codeLength) == on;
        const int start = at + codeLength;
        if (start >= n) break;  // a code at the very end opens no run
        int next = static_cast<int>(text.indexOf(esc, start));
        const int end = next < 0 ? n : next;
        runs.push_back(Run{text.mid(start, end - start), bold});
        at = next;
    }
    return runs;
}

void writePort(const QString& text, bool control) {
    State& s = state();
    const core::State& c = core::state();
    const printing::State& p = printing::state();
    QByteArray bytes;
    if (!text.isEmpty()) {
        const QByteArray body =
            (p.SlipPrinterSelected || s.NoOemConversion) ? rt::toCp1252(text) : rt::charToOem(text);
        bytes = rt::toCp1252(c.LeftMarginSpaces) + body;
    }
    if (!control) bytes += "\r\n";
    if (bytes.isEmpty()) return;
    qsizetype done = 0;
    for (int timeouts = 0;;) {
        int error = platform::printer_error::DeviceUnavailable;
        if (QIODevice* port = s.PortFile.get()) {
            port->setProperty(platform::PortErrorProperty, QVariant());
            const QByteArray rest = bytes.mid(done);
            const qint64 n = port->write(rest);
            if (n > 0) done += n;
            error = platform::portWriteError(*port, n, rest.size());
        }
        if (error == 0 || done >= bytes.size()) return;
        if (!retryAfter(error, timeouts)) return;
    }
}

void printRuns(platform::Surface& printer, const QString& text, const std::vector<Run>& runs, bool control) {
    const State& s = state();
    // Lines with and without bold runs move down by the same LineHeight.
    const double y = printer.currentY();
    if (runs.empty()) {
        printer.print(text, false);
    } else {
        for (const Run& r : runs) {
            if (r.text.isEmpty()) continue;
            printer.setFontBold(r.bold);
            printer.print(r.text, false);
        }
        printer.setFontBold(false);
    }
    if (!control) {
        printer.setCurrentX(0);
        printer.setCurrentY(y + s.LineHeight);
    }
}

void writePrinter(QString text, bool control) {
    State& s = state();
    const core::State& c = core::state();
    const bool formFeed = !c.CrFormFeed.isEmpty() && text == c.CrFormFeed;
    // A page's last line carries the form feed: the line, then (with the next print) the new page.
    const bool endsPage = !formFeed && !c.CrFormFeed.isEmpty() && text.endsWith(c.CrFormFeed);
    if (endsPage) text.chop(c.CrFormFeed.size());
    const std::vector<Run> runs = text.isEmpty() || formFeed ? std::vector<Run>{} : splitRuns(text);
    // The page a form feed ended begins with the next print, so that the job's last footer leaves
    // no empty page behind; a form feed then is that same page break.
    if (s.PrinterPageBreakPending && s.Printer) {
        s.PrinterPageBreakPending = false;
        s.Printer->newPage();
        if (formFeed) return;
    }
    const double startY = s.Printer ? s.Printer->currentY() : 0;
    for (int timeouts = 0;;) {
        int error = platform::printer_error::DeviceUnavailable;
        // Fetched each time: the error handling may have ended the job.
        if (platform::Surface* printer = s.Printer.get()) {
            if (formFeed) {
                printer->newPage();
            } else {
                // A retry prints the line again where it began.
                printer->setCurrentY(startY);
                printer->setCurrentX(static_cast<double>(c.ListLeftMargin) * s.CharWidth);
                printRuns(*printer, text, runs, control);
                s.PrinterPageBreakPending = endsPage;
            }
            error = printer->takePrinterError();
        }
        if (error == 0) return;
        if (!retryAfter(error, timeouts)) return;
    }
}

}  // namespace

void WriteOutputLine(const QString& text) {
    State& s = state();
    core::State& c = core::state();
    printing::State& p = printing::state();
    if (!core::state().PrintJobOpen && !core::state().PrinterReady) return;
    const bool control = core::state().ControlCodeWrite;

    if (c.AbortRequested == -1) {
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        AskAbortOperation(QStringLiteral("Druckausgabe"));
        c.AbortRequested = 0;
        if (c.AnswerFlag == -1 || c.ContinueFlag == 0) return;
    }

    if (!control) {
        if (s.OutputLine < std::numeric_limits<int16_t>::max()) ++s.OutputLine;
        if (p.SlipPrinterSelected && p.SlipPrinterIsHp) p.SlipDotRow += p.SlipLineSpacing;
    }
    if (s.RawPrinter)
        writePort(text, control);
    else
        writePrinter(text, control);
}

void SendPrinterInitCodes() {
    State& s = state();
    const printing::State& p = printing::state();
    QString code;
    if (p.SlipPrinterSelected && !s.SlipPrinterInitSent) {
        s.ListInitSent = false;
        s.SlipPrinterInitSent = true;
        code = p.SlipInitCode + p.SlipBoldCode + p.SlipLqCode;
        if (p.SlipPrinterIsHp && p.SlipLandscapeOn) code += escChar() + QStringLiteral("&l1O");
    } else if (!p.SlipPrinterSelected && !s.ListInitSent) {
        s.SlipPrinterInitSent = false;
        s.ListInitSent = true;
        code = p.ListInitCode;
    } else {
        return;
    }
    const bool saved = core::state().ControlCodeWrite;
    core::state().ControlCodeWrite = true;
    WriteOutputLine(code);
    core::state().ControlCodeWrite = saved;
    if (!core::state().PrinterReady) {
        core::state().PrintJobOpen = 0;
        s.PortFile.reset();
    }
}

}  // namespace numaris::shell
