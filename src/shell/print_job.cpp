/*
 * Switches listing and slip output to a printer and back to the screen, either through a raw port
 * or through a Windows printer document. BeginPrintJob opens the device, with retries the user can
 * stop, and then sets PrintJobOpen; EndPrintJob finishes the last page, releases the device and
 * selects the screen again. The device lives in the shared shell state as PortFile or Printer,
 * while PrinterReady and PrintJobEnding carry error conditions between the functions.
 * PrinterErrorHandler may itself end the job, so code that calls it has to test PrinterReady
 * afterwards.
 */
#include "shell/print_job.h"

#include <QIODevice>
#include <algorithm>

#include "core/catalogue.h"
#include "core/game_menus.h"
#include "core/listing_titles.h"
#include "core/messagebox.h"
#include "core/printer_message.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/winpar.h"
#include "platform/platform.h"
#include "printing/page_layout.h"
#include "printing/state.h"
#include "shell/command_frame.h"
#include "shell/navigation.h"
#include "shell/output_device.h"
#include "shell/output_levels.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/printer_output.h"
#include "shell/progress_box.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::shell {

namespace {

void setBusy(bool on) {
    if (MainView* view = mainView()) view->SetBusyCursor(on);
}

// Ends the document of the Windows printer and lets go of it; the device no longer points at it.
void releasePrinter() {
    State& s = state();
    if (!s.Printer) return;
    s.Printer->endDoc();
    // OutputDevice is a plain pointer to the object that Printer owns; left as it is, it would
    // dangle after the reset.
    if (s.OutputDevice == s.Printer.get()) s.OutputDevice = nullptr;
    s.Printer.reset();
}

// Opens the port of ActivePrinterPort; only "LPT1".."LPT3" are ever handed to the platform.
bool openPort() {
    State& s = state();
    // Taking four characters drops a trailing colon, so "LPT1:" becomes "LPT1"; the size test
    // below rejects shorter names.
    const QString port = printing::state().ActivePrinterPort.left(4);
    const platform::Platform* p = platform::installed() ? &platform::get() : nullptr;
    if (!p || !p->ports || port.size() != 4 || !platform::Ports::isPortName(port)) return false;
    std::unique_ptr<QIODevice> device = p->ports->open(port);
    if (!device) return false;
    s.PortFile = std::move(device);
    return true;
}

// Opens the Windows printer of the job with the set-up options; false when the printer index is
// outside the list or the printer refuses.
bool openPrinter() {
    State& s = state();
    const printing::State& ps = printing::state();
    const platform::Platform* p = platform::installed() ? &platform::get() : nullptr;
    if (!p || !p->printers) return false;
    const QStringList names = p->printers->names();
    // The index is stored apart from the names fetched here, so it can lie outside the list when
    // the installed printers have changed.
    const int index = ps.SlipPrinterSelected ? ps.SlipPrinterIndex : ps.ListPrinterIndex;
    if (index < 0 || index >= names.size()) return false;
    const QString& name = names.at(index);
    const int colorMode = p->printers->colorMode(name);
    s.ColorPrinter = colorMode == 2;
    s.PrinterSetup.colorMode = colorMode;
    s.PrinterSetup.printQuality = -4;
    const core::State& c = core::state();
    const QString document =
        core::state().CommandTitle.isEmpty() ? c.ProgramName : core::state().CommandTitle;
    std::unique_ptr<platform::Surface> printer = p->printers->open(name, s.PrinterSetup, document);
    if (!printer) return false;
    s.Printer = std::move(printer);
    s.PrinterPageBreakPending = false;
    return true;
}

// Tries `open` until it works or the user gives up; false when given up.
template <typename Open>
bool openWithRetry(Open open) {
    // The handler leaves PrinterReady set for another try and clears it on cancel. PrintJobOpen is
    // still 0 here, so the EndPrintJob it calls on cancel skips the closing page and just selects
    // the screen and resets the flags.
    while (!open()) {
        PrinterErrorHandler(platform::printer_error::DeviceUnavailable);
        if (!core::state().PrinterReady) {
            core::state().ContinueFlag = 0;
            return false;
        }
    }
    return true;
}

// Puts the line position at the end of a page and marks the first page as not yet begun.
// EndPrintJob reads FirstPagePending and adds no closing page break while it is still set.
void restartPageState() {
    State& s = state();
    core::state().PrinterReady = true;
    s.FirstPagePending = true;
    s.CurrentLine = core::state().PrinterPageLastLine;
    SelectPrinterOutput();
}

}  // namespace

void BeginPrintJob() {
    State& s = state();
    core::State& c = core::state();
    printing::State& p = printing::state();
    // Each job reports its own first error; within the job later failing lines stay silent.
    s.PrintErrorSeen = false;
    // An open job keeps its device, font and notice; what restarts is the page position, the
    // output selection and the error flags.
    if (core::state().PrintJobOpen) {
        restartPageState();
        return;
    }

    // Has to be set before the first attempt: a time-out returns from the handler without touching
    // it, and openWithRetry would then take an old false for a cancel.
    core::state().PrinterReady = true;
    s.GraphicPrinter = p.SlipPrinterSelected ? p.SlipPrinterViaWindows : p.ListPrinterViaWindows;
    s.RawPrinter = !s.GraphicPrinter;
    if (s.RawPrinter) {
        if (!openWithRetry(openPort)) return;
        SendPrinterInitCodes();
    } else {
        releasePrinter();
        // Fresh options keep the orientation and bin of an earlier job from reaching this one.
        s.PrinterSetup = platform::PrinterOptions{};
        QString font;
        double size = 0;
        bool bold = false;
        const bool slipPrint = p.SlipPrinterSelected && core::state().PrintCommandMode;
        if (slipPrint) {
            s.PrinterSetup.orientation = p.SlipLandscapeOn ? 2 : 1;
            font = p.SlipSmallFontOn ? p.SlipSmallFontName : p.SlipFontName;
            size = p.SlipSmallFontOn ? p.SlipSmallFontSize : p.SlipFontSize;
            bold = p.SlipBoldOn;
            // The condition is the whole && expression: 1 needs both system play and double feed,
            // and either one alone gives 2.
            printing::SetPaperBin(systems::state().SystemPlayFlag && p.SlipDoubleFeedOn ? 1 : 2);
        } else {
            font = p.ListFontName;
            size = p.ListFontSize;
            s.PrinterSetup.orientation = 1;
            printing::SetPaperBin(2);
        }
        // The driver takes orientation and bin when the document is opened.
        if (!openWithRetry(openPrinter)) return;
        platform::Surface& printer = *s.Printer;
        if (slipPrint) printer.print(QStringLiteral(" "), false);
        printer.setFontName(font);
        printer.setFontSize(size);
        printer.setFontBold(bold);
        if (!slipPrint) printing::LoadListPageLayout();
        printer.setCurrentX(0);
        printer.setCurrentY(0);
        printer.print(QStringLiteral(" "), false);
        // Back to the origin, so that the blank just printed does not shift the first line.
        printer.setCurrentX(0);
        printer.setCurrentY(0);
        printer.takePrinterError();  // the driver's refusals of set-up steps are ignored
    }

    core::ComputePrintWidths();
    // Set after the device is open, so an attempt that the user gave up leaves no open job behind.
    core::state().PrintJobOpen = -1;
    // No notice while another message is on the stack, in list output mode, for slips or in the
    // special modes. The statistics test below overrules this, so a statistics command in list
    // output mode does show it.
    bool notice = !(c.MessageStackTop >= 0 || core::state().ListOutputMode || p.SlipPrinterSelected ||
                    c.OwnSystemMode || core::state().TipCheckMode || core::state().PaymentCommand);
    if (core::state().StatisticsGroup || (core::state().StatisticsCommand && core::state().ListOutputMode))
        notice = true;
    s.PrintNoticeShown = notice;
    if (notice) {
        s.SavedTitleLine = c.TitleLine;
        c.TitleLine = core::gameMenus().GameSystemTitle;
        ShowPrintStartedNotice();
    }
    ClearOutputBox();
    setBusy(true);
    restartPageState();
}

void EndPrintJob(int16_t forceEject) {
    State& s = state();
    core::State& c = core::state();
    printing::State& p = printing::state();
    if (core::state().PrintJobOpen) {
        // The job stays open with its device. The resets at the end of the function are skipped
        // too, so SlipPrinterSelected and the other flags keep their values for the next part of
        // the run.
        if (s.KeepPageNumbering || (core::state().StandardListMode && core::state().MultiTicketRun)) return;
        // A printer error during the closing output reaches PrinterErrorHandler, which would call
        // this function again; the flag stops that recursion.
        s.PrintJobEnding = true;
        const bool eject = p.EjectOnlyAtEnd || forceEject != 0 || s.ForceFinalPageBreak;
        // A closing break needs a ready printer and a page already begun. If a new page has just
        // been started, a further break would feed an empty sheet, so it is left out unless an
        // eject is demanded.
        if (core::state().PrinterReady && !s.FirstPagePending && (!s.NewPageStarted || eject)) {
            if (eject || p.SlipPrinterSelected) {
                const bool saved = core::state().ControlCodeWrite;
                // Set for the form feed alone; the former value returns right after it.
                core::state().ControlCodeWrite = true;
                WriteOutputLine(c.CrFormFeed);
                core::state().ControlCodeWrite = saved;
            } else {
                s.PrinterOutput = true;
                c.ScreenDeviceActive = false;
                core::state().ListOutputMode = false;
                // One line past the last makes the page count as full: with PageLastLine 60,
                // CheckNewPage gets 61.
                int16_t line = static_cast<int16_t>(core::state().PageLastLine + 1);
                core::TextLines none;
                int16_t count = 0;
                int16_t withHeads = 0;
                CheckNewPage(line, none, count, withHeads);
            }
        }
        if (!core::state().HypotheticalEvaluation && !p.SlipPrinterSelected) SetWideOutput(0);
        if (s.RawPrinter) {
            if (s.PortFile) s.PortFile->close();
            s.PortFile.reset();
        } else {
            releasePrinter();
        }
        if (s.PrintNoticeShown) {
            s.PrintNoticeShown = false;
            c.TitleLine = s.SavedTitleLine;
            core::CloseMessage();
        }
        setBusy(false);
        s.PrintJobEnding = false;
        core::state().PrintJobOpen = 0;
    }
    // From here on the code also runs without an open job, which is how a cancelled opening gets
    // back to the screen with its printer selection cleared.
    SelectScreenOutput(0);
    s.NewPageStarted = false;
    p.EjectOnlyAtEnd = false;
    p.SlipPrinterSelected = false;
    c.AbortRequested = 0;
    s.FirstPagePending = false;
    s.CompressedPrint = false;
}

void PrinterErrorHandler(int error) {
    State& s = state();
    core::State& c = core::state();
    const printing::State& p = printing::state();
    int16_t count = 0;
    core::GetPrinterStateText(error, p.ActivePrinterPort, p.SlipPrinterDisplayName, p.ListPrinterDisplayName,
                              count);
    s.PrinterMessageLineCount = count;
    // An error without its own text went to the program-error report, which ends the program.
    if (c.ProgramEnding) {
        core::state().PrinterReady = false;
        return;
    }
    if (c.MessageLines.at(1).isEmpty()) return;  // a time-out: the step is tried again
    core::ShowMessage(-1, count, QStringLiteral("FEHLER"), -1, 2, -1);
    if (c.ContinueFlag != 0) return;
    // Cleared before EndPrintJob, which then leaves out the closing page break; otherwise a cancel
    // would send more output to the failing device.
    core::state().PrinterReady = false;
    if (!s.PrintJobEnding) EndPrintJob(0);
}

void ShowPrintStartedNotice() {
    core::State& c = core::state();
    const QString keep = c.MessageLines.at(1);
    core::SetPrintStartedMessage();
    core::ShowMessage(-1, 1, core::state().CommandTitle, -1, 3, 0);
    c.MessageLines[1] = keep;
    // Gives the notice a chance to be drawn before the printing goes on.
    if (MainView* view = mainView()) view->ProcessEvents();
}

void EndPrintJobOnError() {
    State& sh = state();
    if (!core::state().PrintJobOpen) return;
    core::State& c = core::state();
    printing::State& p = printing::state();
    QString banner =
        core::GetAbortBannerText(QStringLiteral("Druckausgabe"), QStringLiteral(" wegen Programmfehler "));
    if (sh.CharWidth > 0)
        sh.CharsPerLine = static_cast<int16_t>(std::min<int32_t>(sh.OutputWidth / sh.CharWidth, 32767));
    QString fill = QStringLiteral(" ");
    int16_t offset = 0;
    SetHeadLine(sh.CharsPerLine, banner, fill, offset);
    SelectPrinterOutput();
    // Room for two lines, one blank and one with the banner. The sum is capped at 32767 to fit
    // int16_t.
    int16_t line = static_cast<int16_t>(std::min(sh.CurrentLine + 2, 32767));
    int16_t count = c.LineCount;
    int16_t withHeads = -1;
    // The report's lines are kept: the page check may show its own message.
    const core::TextLines kept = c.MessageLines;
    const int16_t keptCount = c.LineCount;
    CheckNewPage(line, c.HeadLines, count, withHeads);
    c.MessageLines = kept;
    c.LineCount = keptCount;
    WriteOutputLine(QString());
    WriteOutputLine(p.BoldOnCode + banner + p.BoldOffCode);
    // An earlier printer error may have cleared this, and EndPrintJob would then drop the closing
    // eject that EjectOnlyAtEnd asks for.
    c.PrinterReady = true;
    p.EjectOnlyAtEnd = true;
    EndPrintJob(0);
}

}  // namespace numaris::shell
