/*
 * Prepares what surrounds the print of a slip: its stake text, the digit masks of the counter and
 * the address permission. PrintSlipEntry settles the extra lotteries first, then the address
 * option, and calls PrintSlip last, since choices and results travel through the shared state.
 */
#include "printing/slip_services.h"

#include "core/prices.h"
#include "core/state.h"
#include "generation/run_services.h"
#include "generation/state.h"
#include "generation/ticket_stake.h"
#include "printing/extra_lotteries.h"
#include "printing/print_slip.h"
#include "printing/state.h"
#include "shell/state.h"

namespace numaris::printing {

void MakeSlipCostText(int16_t flag) {
    QString& text = state().SlipCostText;
    text.clear();
    const int16_t weeks = core::state().RunLengthWeeks;
    if (flag == 0 || weeks <= 0) return;
    core::SetExtraGameStakes();
    QString second;
    generation::OutputTicketCost(weeks, text, second, 0);
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == QLatin1Char(' ')) ++blanks;
    text.remove(0, blanks);
}

void SetProgressMask() {
    auto& s = shell::state();
    // A TicketCount of 120 has three digits and gives "###" and "@@@".
    const int digits = int(QString::number(core::state().TicketCount).size());
    s.ProgressTotalText = QString(digits, QChar(u'#'));
    s.ProgressFormat = QString(digits, QChar(u'@'));
}

bool IsAddressPrintAllowed(bool flag) {
    const core::State& c = core::state();
    if (c.CountryNumber == 10) return flag && c.GermanStateActive;
    return flag && c.GermanStateActive && c.PaperTicketMode;
}

void PrintSlipEntry(int16_t askExtraLotteries, const QString& title) {
    core::State& c = core::state();
    if (askExtraLotteries != 0 && (c.PlayExtraLottery1 || c.PlayExtraLottery2)) {
        generation::InitSpiel77Print();
        // A ContinueFlag other than -1 ends the entry before any choice is stored or slip printed.
        if (c.ContinueFlag != -1) return;
        core::state().CommandTitle = title;
    } else {
        c.ExtraLottery1Played = c.PlayExtraLottery1;
        c.ExtraLottery2Played = c.PlayExtraLottery2;
    }
    StoreExtraGameChoices();
    state().SlipAddressOption = IsAddressPrintAllowed(true);
    // The flag brackets PrintSlip alone and ends as false whatever it was before.
    core::state().PrintCommandMode = true;
    PrintSlip();
    core::state().PrintCommandMode = false;
}

}  // namespace numaris::printing
