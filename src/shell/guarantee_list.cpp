/*
 * Prints a prepared text file line by line through the shell's paging functions. PrintTextDocument
 * picks the file, sets the output flags and the heading, opens the job with BeginListOutput and
 * hands the file to printList, which asks for page breaks, adds bold codes and calls PrintLine.
 * Both steer by ContinueFlag, where -1 means go on. Every way out of PrintTextDocument passes
 * through its finish lambda, which puts the shared flags to their resting values.
 */
#include "shell/guarantee_list.h"

#include <QByteArray>
#include <QFile>

#include "core/messagebox.h"
#include "core/slots.h"
#include "core/state.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "shell/output_device.h"
#include "shell/paging.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::shell {

namespace {

// -1 is the VB True. The paging and print calls report a stop through this flag, so it is asked
// again after each of them.
bool go() {
    return core::state().ContinueFlag == -1;
}

// The next line of the file without its line end; false at the end.
bool readLine(QFile& file, QByteArray& line) {
    if (file.atEnd()) return false;
    line = file.readLine();
    // The LF goes first, because only then is the CR of a CR LF pair the last byte. An empty line
    // comes back as empty bytes with true, so it is printed and not taken for the end of the file.
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    return true;
}

void printList(QFile& file, bool garsys) {
    State& s = state();
    core::State& c = core::state();
    const printing::State& p = printing::state();
    const bool driver = p.ListPrinterViaWindows;
    const QString pageKey = garsys ? QStringLiteral("Bankzahlen") : QStringLiteral("Seite");
    int boldLeft = 0;
    QByteArray bytes;
    while (readLine(file, bytes)) {
        // 1.
        CheckUserAbort();
        if (!go()) {
            // An abort by the user ends only this loop: the flags are put back here and the caller
            // still closes the job with FinishListOutput.
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
            break;
        }
        // The line as the Windows set reads the OEM bytes; a port gets exactly these bytes back.
        QString line = rt::fromCp1252(bytes);
        // 2. "´" (byte 0xB4, a box joint in code page 850) prints as "+" on a driver printer.
        if (driver) line = rt::fromCp850(rt::toCp1252(line.replace(QChar(0xB4), QLatin1Char('+'))));
        // 3.
        if (line.contains(QChar(12))) {
            // The flag is set or cleared for each line, so after the loop it tells whether the
            // last line handled held a form feed. PrintTextDocument reads it to decide about the
            // final eject.
            core::state().ControlCodeWrite = true;
            line += c.CrChar;
        } else {
            core::state().ControlCodeWrite = false;
        }
        // 4.
        if (line.contains(pageKey)) {
            if (garsys) {
                // The count includes the "Bankzahlen" line itself, so that line and the next two
                // are bold: 3, 2, 1, then plain.
                boldLeft = 3;
                if (s.NewTableFlag) {
                    // The first heading of a new table only uses up the flag; later headings ask
                    // for a page break.
                    s.NewTableFlag = false;
                } else {
                    // One line past PageLastLine is asked for, a line the current page does not
                    // have.
                    int16_t needed = static_cast<int16_t>(core::state().PageLastLine + 1);
                    int16_t count = 1;
                    int16_t withHeads = -1;
                    CheckNewPage(needed, core::state().HeadLines, count, withHeads);
                    if (!go()) break;
                }
            } else {
                boldLeft = 2;
            }
        }
        // 5.
        if (boldLeft > 0) {
            --boldLeft;
            // Each line gets its own pair of codes, so bold never stays on across a page break or
            // after an early end of the loop.
            line = p.BoldOnCode + line + p.BoldOffCode;
        }
        // 6.
        if (garsys) {
            // Here the question is only whether the next line still fits. The WINSYS list skips
            // this check and relies on the form feeds in its text.
            int16_t needed = static_cast<int16_t>(s.CurrentLine + 1);
            int16_t count = 1;
            int16_t withHeads = -1;
            CheckNewPage(needed, core::state().HeadLines, count, withHeads);
            if (!go()) break;
        }
        // 7.
        PrintLine(s.OutputLine, 0, line);
        // The WINSYS list has no page headings: its first line begins the page, so that the end of
        // the job can eject it.
        s.FirstPagePending = false;
        if (!go()) break;
    }
}

}  // namespace

void PrintTextDocument(int16_t mode) {
    State& s = state();
    core::State& c = core::state();
    printing::State& p = printing::state();
    systems::State& sys = systems::state();
    // Sets fixed values, not those found on entry; a call with another mode than 0 does this and
    // nothing else.
    auto finish = [&] {
        // 8.
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        core::state().TicketHeadVisible = true;
        p.SlipPrinterSelected = false;
        sys.SystemFamilyName = false;
        sys.GarFamilyName = false;
    };
    if (mode != 0) return finish();
    // 1. A port list printer runs as a slip-printer job.
    s.GraphicPrinter = p.ListPrinterViaWindows;
    s.RawPrinter = !p.ListPrinterViaWindows;
    p.SlipPrinterSelected = !p.ListPrinterViaWindows;
    // 2.
    sys.GarFamilyName = true;
    QString path = rt::existingDataFile(QStringLiteral("GARSYS.TXT"));
    if (path.isEmpty()) {
        sys.SystemFamilyName = true;
        sys.GarFamilyName = false;
        path = rt::existingDataFile(QStringLiteral("WINSYS.TXT"));
    }
    QFile file(path);
    // An empty path means that neither file exists; it is tested first so that no open is tried
    // without a name.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        c.MessageLines[1] = QStringLiteral("Liste der Garantiesysteme 'GARSYS.TXT' nicht vorhanden!");
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
        return finish();
    }
    const bool garsys = sys.GarFamilyName;
    // 3.
    core::state().TicketHeadVisible = false;
    const QString heading = QStringLiteral("Verfügbare Garantiesysteme");
    // For a port the heading is put into the same form as the file's lines: OEM bytes held as
    // Windows characters.
    core::state().HeadLines[1] = p.SlipPrinterSelected ? rt::fromCp1252(rt::charToOem(heading)) : heading;
    c.LineCount = 1;
    if (core::state().CommandTitle.isEmpty())
        core::state().CommandTitle = QStringLiteral("Liste der Garantiesysteme drucken");
    // 4.
    core::state().ScreenOutput = false;
    core::state().PrinterRequested = true;
    int16_t pass = 0, reset = -1;
    BeginListOutput(pass, reset);
    if (!go()) return finish();
    // 5.
    const QString savedSpaces = c.LeftMarginSpaces;
    const int16_t savedMargin = c.ListLeftMargin;
    // The file's lines are printed without the list margin. The old margin is saved only after the
    // last early return, so those exits have nothing to restore.
    c.LeftMarginSpaces.clear();
    c.ListLeftMargin = 0;
    s.FirstPagePending = true;
    // 6.
    printList(file, garsys);
    // 7. A list that ended with a form feed is not ejected again; else one plain form feed.
    s.NewPageStarted = core::state().ControlCodeWrite;
    p.EjectOnlyAtEnd = !core::state().ControlCodeWrite;
    // A break in printList can leave the flag at a stop value; it is set back first so that
    // FinishListOutput does not start with it.
    c.ContinueFlag = -1;
    FinishListOutput(pass, 0);
    file.close();
    c.LeftMarginSpaces = savedSpaces;
    c.ListLeftMargin = savedMargin;
    core::state().ControlCodeWrite = false;
    if (MainView* view = mainView()) view->LayoutToolBar();
    finish();
}

}  // namespace numaris::shell
