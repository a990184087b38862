#pragma once
// A print set-up as the start leaves it: a port list printer "Epson" on LPT1 with margin 2, and a
// Windows printer "Testdrucker" with the inline bold codes of the driver.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <memory>

#include "core/state.h"
#include "draws/state.h"
#include "printing/state.h"
#include "shell/output_device.h"
#include "shell/state.h"
#include "support/test_platform.h"

namespace numaris::test {

class PrintFixture : public ::testing::Test {
  protected:
    PrintFixture() {
        core::State& c = core::state();
        c.CrChar = QStringLiteral("\r");
        c.CrLf = QStringLiteral("\r\n");
        c.EscChar = QStringLiteral("\x1b");
        c.CrFormFeed = QStringLiteral("\f\r");
        c.ListLeftMargin = 2;
        c.LeftMarginSpaces = QStringLiteral("  ");
        c.ListLineWidth = 80;
        c.ListPageLength = 66;
        printing::State& p = printing::state();
        p.ListPrinterViaWindows = false;
        p.SlipPrinterViaWindows = false;
        p.ActivePrinterPort = QStringLiteral("LPT1:");
        p.ListPrinterDisplayName = QStringLiteral("Epson");
        p.SlipPrinterDisplayName = QStringLiteral("Slipper");
        core::state().CommandTitle = QStringLiteral("Gewinnliste");
    }

    // The Windows list printer (first of the printers) with the driver's bold markers.
    void useWindowsPrinter() {
        printing::State& p = printing::state();
        p.ListPrinterViaWindows = true;
        p.ListPrinterIndex = 0;
        p.ListPrinterDisplayName = QStringLiteral("Testdrucker");
        p.BoldOnCode = QStringLiteral(
            "\x1b"
            "B");
        p.BoldOffCode = QStringLiteral(
            "\x1b"
            "n");
        p.BoldOnCodeLength = 2;
    }

    // What the paging does when it begins the first page of a job.
    static void pageBegun() { shell::state().FirstPagePending = false; }

    QByteArray port() { return tp.ports().bytes(QStringLiteral("LPT1")); }

    void line(const QString& text) {
        shell::State& s = shell::state();
        shell::PrintLine(s.OutputLine, s.OutputColumnX, text);
    }

    TestPlatform tp;
};

// A 6 aus 49 ticket whose games the listing tests fill one by one.
class TicketFixture : public PrintFixture {
  protected:
    TicketFixture() {
        core::State& c = core::state();
        c.NumbersPerTip = c.RowWidth = c.NumbersPerGame = 6;
        c.DrawnNumberCount = 7;
        c.HighestNumber = 49;
        c.TicketRows.assign(50, {});
        c.ContinueFlag = -1;
    }

    // The port printer's bold codes ESC "E" and ESC "F".
    static void portBoldCodes() {
        auto& p = printing::state();
        p.BoldOnCode = QStringLiteral(
            "\x1b"
            "E");
        p.BoldOffCode = QStringLiteral(
            "\x1b"
            "F");
    }

    // Game k of the ticket with these numbers, filled.
    static void game(int k, std::initializer_list<int16_t> numbers) {
        int i = 1;
        for (int16_t n : numbers) core::state().TicketRows[size_t(i++)][size_t(k)] = n;
        core::state().FilledGames[size_t(k)] = 1;
        core::state().GamesPerTicket = std::max<int16_t>(core::state().GamesPerTicket, int16_t(k));
    }
};

}  // namespace numaris::test
