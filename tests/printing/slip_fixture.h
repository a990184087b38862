#pragma once
// A slip print set-up: a 6 aus 49 ticket of two games in Bayern on the slip printer "EPSLQ" at LPT1,
// and the ways to switch printer type, country and slip kind.
#include <QByteArray>
#include <QString>

#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "print_fixture.h"
#include "printing/print_slip.h"
#include "printing/state.h"
#include "shell/state.h"
#include "systems/state.h"
#include "tickets/state.h"

namespace numaris::test {

class SlipFixture : public TicketFixture {
  protected:
    SlipFixture() {
        core::State& c = core::state();
        c.CountryNumber = 2;
        c.PaperTicketMode = true;
        c.OnlineTicketMode = false;
        c.GermanStateActive = true;
        c.NotPolandActive = true;
        c.GamesPerTicket = 0;
        c.SystemIndex = 1;
        c.MaxRunWeeks = 10;
        c.ExtraLottery1Name = QStringLiteral("SPIEL 77");
        c.ExtraLottery2Name = QStringLiteral("SUPER 6");
        c.LeftMarginSpaces.clear();
        c.ListLeftMargin = 0;
        systems::State& y = systems::state();
        y.NormalPlayFlag = true;
        y.SystemPlayFlag = false;
        core::state().GamesPerBlock = 2;
        core::state().CommandId = 3003;
        core::state().CommandTitle = QStringLiteral("Drucken Blankoscheine");
        core::state().RunLengthWeeks = 1;
        portPrinter(QStringLiteral("EPSLQ"), 180);
        game(1, {1, 2, 3, 4, 5, 6});
        game(2, {8, 15, 22, 29, 36, 43});
    }

    static void portPrinter(const QString& type, int16_t dpi) {
        printing::State& p = printing::state();
        p.SlipPrinterViaWindows = false;
        p.SlipPrinterTypeCode = type;
        p.SlipPrinterIsHp = type.startsWith(QLatin1String("HP"));
        p.SeikoshaSlipPrinter = type == QLatin1String("SEI532");
        p.SlipResolution = dpi;
        p.SlipPrinterPort = QStringLiteral("LPT1:");
        p.SlipPrinterDisplayName = type;
        p.SlipInitCode = QStringLiteral("\x1b@");
        p.SlipMarkText = QStringLiteral("X");
    }

    static void windowsPrinter() {
        printing::State& p = printing::state();
        p.SlipPrinterViaWindows = true;
        p.SlipPrinterIsHp = true;
        p.SlipPrinterIndex = 0;
        p.SlipPrinterTypeCode = QStringLiteral("Testdrucker");
        p.SlipPrinterDisplayName = QStringLiteral("Testdrucker");
        p.SlipInitCode.clear();
    }

    // The insert prompt, answered with OK.
    void expectInsert() { tp.interaction().expectMessage(QString(), QStringLiteral("einlegen"), 0); }

    // One slip with the insert prompt answered OK; the port's bytes.
    QByteArray printOne() {
        expectInsert();
        printing::PrintSlip();
        return port();
    }
};

}  // namespace numaris::test
