/*
 * Prints a stored table file line by line, with a page check before each printed line. Two layouts
 * share the loop: for the SYSTEM family the first seven file lines become page head lines, for the
 * other family each "Verteilung" line opens a block whose three head lines are kept and repeated
 * after a page break. ContinueFlag steers it all: -1 means go on, and another value ends the loop.
 * The shared output flags are set before the loop and put back after it on both ways out.
 */
#include "systems/guarantee_table.h"

#include <QFile>

#include "core/listing_titles.h"
#include "core/state.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "runtime/vb.h"
#include "shell/output_device.h"
#include "shell/paging.h"
#include "shell/state.h"
#include "systems/state.h"
#include "systems/system_file.h"
#include "tickets/ticket_texts.h"

namespace numaris::systems {

namespace {

// The box junctions and corners of the OEM code page that a driver printer shows as "+".
bool boxCorner(uint8_t b) {
    switch (b) {
        case 180:
        case 193:
        case 187:
        case 203:
        case 202:
        case 188:
        case 191:
        case 194:
            return true;
        default:
            return false;
    }
}

}  // namespace

void PrintGuaranteeTable(const QString& path) {
    auto& c = core::state();
    auto& y = state();
    auto& sh = shell::state();
    QFile file(path);
    // A table that cannot be opened ends the call before any shared state is changed.
    if (!file.open(QIODevice::ReadOnly)) return;
    core::GetGuaranteeTableTitle();
    const bool systemFamily = y.SystemFamilyName;
    int16_t headCount = 1;
    if (systemFamily) {
        // Two title lines plus the seven head lines that the loop takes from the file into
        // HeadLines[3] to HeadLines[9].
        headCount = 9;
        sh.NoBlankAfterHeadLines = true;
    } else {
        QString bank;
        GetGarBankText(bank);
        core::state().HeadLines[1] += QStringLiteral(" (") + bank + u')';
    }
    const bool viaWindows = printing::state().ListPrinterViaWindows;
    core::state().ScreenOutput = false;
    core::state().PrinterRequested = true;
    core::state().ListOutputMode = true;
    int16_t pass = 0, reset = -1;
    shell::BeginListOutput(pass, reset);
    // The bytes for the port are already OEM and must not be converted a second time. The title is
    // not, so it is converted by hand below.
    sh.NoOemConversion = !viaWindows;
    if (!viaWindows) {
        sh.NoOemConversion = true;
        tickets::ConvertToOem(core::state().HeadLines[1]);
    }
    const int16_t keptLineCount = c.LineCount;
    c.LineCount = headCount;
    int counter = 1;
    core::state().TicketHeadVisible = false;
    // While this is set, blank lines are dropped. The first line that is not blank ends it for the
    // SYSTEM family, the first "Verteilung" line for the other.
    bool skipping = true;
    sh.NewTableFlag = true;
    QString rowLabel;
    QString blockHeads[3];
    int blockLine = 3;  // lines of a distribution block's head still to come
    bool ended = c.ContinueFlag != -1;
    while (!ended && !file.atEnd()) {
        QByteArray raw = file.readLine();
        while (raw.endsWith('\n') || raw.endsWith('\r')) raw.chop(1);
        if (skipping && raw.trimmed().isEmpty()) continue;
        if (!systemFamily && raw.contains("Verteilung")) {
            skipping = false;
            blockLine = 0;
        }
        const bool secondHead = !systemFamily && blockLine == 1;
        if (secondHead && c.GraphicOutput) {
            // Each replacement swaps two bytes for two, so the columns stay aligned. The order
            // matters: a "<=" put in first and followed by a blank would itself match "= " and be
            // changed again.
            raw.replace("= ", ">=");
            raw.replace("\xbe ", "<=");
        }
        QString line;
        if (viaWindows) {
            // The test is on code page 850 byte values, so it has to come before the conversion to
            // text.
            for (char& ch : raw)
                if (boxCorner(uint8_t(ch))) ch = '+';
            line = rt::fromCp850(raw);
        } else {
            line = rt::fromCp1252(raw);  // the port gets the OEM bytes as read
        }
        int16_t room = 2;
        bool bodyLine = true;
        if (systemFamily) {
            skipping = false;
            // The first six lines are only stored; the seventh is stored and also goes on to the
            // page check, when all head lines are complete.
            if (counter <= 7) {
                core::state().HeadLines[counter + 2] = line;
                bodyLine = counter > 6;
                ++counter;
            } else if (!line.trimmed().isEmpty() && rt::Val(line.mid(1, 10)) != 0) {
                // Remembers the latest row number, because the lines below it may leave that
                // column blank. If a page breaks there, the number is put into the first line of
                // the new page.
                rowLabel = line.mid(1, 10);
            }
        } else if (blockLine < 3) {
            // Asks for more room at the first head line, so that a block does not begin at the
            // very foot of a page.
            if (blockLine == 0) room = 5;
            blockHeads[blockLine] = printing::state().BoldOnCode + line + printing::state().BoldOffCode;
            line = blockHeads[blockLine];
            ++blockLine;
        }
        if (!bodyLine) continue;
        int16_t needed = int16_t(sh.CurrentLine + room);
        int16_t withHeads = -1;
        shell::CheckNewPage(needed, core::state().HeadLines, headCount, withHeads);
        if (c.ContinueFlag != -1) break;
        if (sh.NewPageStarted) {
            sh.NewPageStarted = false;
            if (systemFamily) {
                if (!rowLabel.isEmpty() && line.size() > 1) line.replace(1, 10, rowLabel);
            } else if (sh.NewTableFlag) {
                // The first page start belongs to the table itself, and no block head has been
                // printed yet that would need repeating.
                sh.NewTableFlag = false;
            } else if (blockLine >= 3 || !line.startsWith(printing::state().BoldOnCode)) {
                for (const QString& h : blockHeads) {
                    shell::PrintLine(sh.OutputLine, sh.OutputColumnX, h);
                    ++sh.CurrentLine;
                    if (c.ContinueFlag != -1) break;
                }
                if (c.ContinueFlag != -1) break;
            }
        }
        shell::PrintLine(sh.OutputLine, sh.OutputColumnX, line);
        sh.CurrentLine = sh.OutputLine;
        ended = c.ContinueFlag != -1;
    }
    if (c.ContinueFlag == -1) {
        sh.NoOemConversion = false;
        core::state().ListOutputMode = false;
        core::state().TicketHeadVisible = true;
        ++sh.CurrentLine;
        shell::FinishListOutput(pass, 0);
    } else {
        // After a break the flags go back to their go-on values, so the caller does not learn of
        // it from ContinueFlag; FinishListOutput is not called here.
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        core::state().PrinterReady = true;
        sh.NoOemConversion = false;
        core::state().ListOutputMode = false;
        core::state().TicketHeadVisible = true;
    }
    sh.NoBlankAfterHeadLines = false;
    c.LineCount = keptLineCount;
    file.close();
}

}  // namespace numaris::systems
