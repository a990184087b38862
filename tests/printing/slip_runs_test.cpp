// Slip print runs: the confirmation of each slip, the export mode, the blank-slip run's set-up and
// the small services of the runs.
#include <gtest/gtest.h>

#include "generation/standins.h"
#include "printing/extra_lotteries.h"
#include "printing/print_menu.h"
#include "printing/slip_confirm.h"
#include "printing/slip_services.h"
#include "shell/standin_log.h"
#include "slip_fixture.h"

namespace numaris::test {
namespace {

class SlipRuns : public SlipFixture {
  protected:
    int slipsOnPort() { return int(port().count("\f\r")); }
};

TEST_F(SlipRuns, NeinAtTheConfirmationPrintsTheSameSlipAgainWithTheNextLotteryNumber) {
    core::state().PauseBeforeTicket = true;
    systems::State& y = systems::state();
    y.StoreLosNumbers = true;
    y.LastLosNumber = 4711;
    y.LosNumberCountStep = 10;
    expectInsert();
    tp.interaction().expectMessage(QString(), QStringLiteral("Spielschein gedruckt. In Ordnung?"), 1);
    expectInsert();
    tp.interaction().expectMessage(QString(), QStringLiteral("Spielschein gedruckt. In Ordnung?"), 0);
    int16_t printed = 0, firstCall = -1, firstOfRun = -1;
    printing::PrintSlipConfirmed(0, printed, firstCall, firstOfRun);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(slipsOnPort(), 2);
    EXPECT_EQ(printed, -1);
    EXPECT_EQ(firstCall, 0);
    EXPECT_EQ(firstOfRun, 0);
    EXPECT_EQ(y.LastLosNumber, 4721);
    EXPECT_EQ(core::state().ContinueFlag, -1);
}

TEST_F(SlipRuns, AbbrechenAtTheConfirmationEndsTheJobWithoutAPageBreak) {
    core::state().PauseBeforeTicket = true;
    expectInsert();
    tp.interaction().expectMessage(QString(), QStringLiteral("In Ordnung?"), 2);
    int16_t printed = 0, firstCall = 0, firstOfRun = 0;
    printing::PrintSlipConfirmed(0, printed, firstCall, firstOfRun);
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_EQ(shell::state().PrintJobOpen, 0);
    EXPECT_EQ(slipsOnPort(), 1);
    EXPECT_EQ(printed, 0);
}

TEST_F(SlipRuns, WithoutPauseASlipIsTakenAsPrintedAndTheJobStaysOpenInARun) {
    // An unattended run of three slips: one insert prompt, the slips ejected, the job kept open.
    draws::serviceState().UnattendedRun = true;
    shell::state().PrintTicketCount = 3;
    expectInsert();
    for (int i = 1; i <= 2; ++i) {
        shell::state().PrintTicketIndex = i;
        int16_t printed = 0, firstCall = 0, firstOfRun = i == 1 ? -1 : 0;
        printing::PrintSlipConfirmed(0, printed, firstCall, firstOfRun);
        EXPECT_EQ(printed, 0);
        EXPECT_EQ(shell::state().PrintJobOpen, -1);
    }
    shell::state().PrintTicketIndex = 3;
    int16_t printed = 0, firstCall = 0, firstOfRun = 0;
    printing::PrintSlipConfirmed(0, printed, firstCall, firstOfRun);
    EXPECT_EQ(shell::state().PrintJobOpen, 0);
    EXPECT_EQ(slipsOnPort(), 3);
    EXPECT_TRUE(tp.interaction().allConsumed());
}

TEST_F(SlipRuns, InExportModeTheSlipIsExportedOnceAndNothingPrinted) {
    core::state().SlipExportMode = true;
    int16_t printed = 0, firstCall = -1, firstOfRun = -1;
    printing::PrintSlipConfirmed(0, printed, firstCall, firstOfRun);
    int exports = 0;
    for (const auto& k : shell::standInLog())
        if (k.worker == QStringLiteral("ExportSlipsToDisk")) ++exports;
    EXPECT_EQ(exports, 1);
    EXPECT_TRUE(port().isEmpty());
    EXPECT_TRUE(tp.interaction().asked().empty());
}

TEST_F(SlipRuns, ABlankSlipRunPausesBeforeEachSlipButOnASeikosha) {
    shell::state().PrintBlankMode = true;
    for (const char* type : {"EPSLQ", "SEI532"}) {
        SCOPED_TRACE(type);
        portPrinter(QString::fromLatin1(type), 180);
        bool pause = false;
        tp.interaction().expectDialog("BlankoScheine", [&pause](const platform::Prompt&) {
            pause = core::state().PauseBeforeTicket;
            return platform::Reply{};  // Abbrechen
        });
        core::state().PauseBeforeTicket = false;
        printing::PrintOwnSystemSlips();
        EXPECT_EQ(pause, QLatin1String(type) == QLatin1String("EPSLQ"));
        // The run gives back what it changed.
        EXPECT_FALSE(core::state().PauseBeforeTicket);
        EXPECT_FALSE(draws::serviceState().UnattendedRun);
        core::state().ContinueFlag = -1;
    }
}

TEST_F(SlipRuns, SmallServices) {
    shell::State& sh = shell::state();
    sh.TicketCount = 1234;
    printing::SetProgressMask();
    EXPECT_EQ(sh.ProgressTotalText, QStringLiteral("####"));
    EXPECT_EQ(sh.ProgressFormat, QStringLiteral("@@@@"));

    core::State& c = core::state();
    const struct {
        int16_t country;
        bool german, paper, allowed;
    } cases[] = {
        {2, true, true, true}, {2, true, false, false}, {10, true, false, true}, {17, false, true, false}};
    for (const auto& k : cases) {
        c.CountryNumber = k.country;
        c.GermanStateActive = k.german;
        c.PaperTicketMode = k.paper;
        EXPECT_EQ(printing::IsAddressPrintAllowed(true), k.allowed) << k.country;
        EXPECT_FALSE(printing::IsAddressPrintAllowed(false));
    }

    c.ExtraLottery1Played = true;
    c.ExtraLottery2Played = false;
    printing::StoreExtraGameChoices();
    const auto& week = generation::serviceState().CurrentTicketWeek;
    EXPECT_EQ(week.Factor1, 1.0f);
    EXPECT_EQ(week.Factor2, 0.0f);
    EXPECT_EQ(week.FactorsMarker, 12345);
}

}  // namespace
}  // namespace numaris::test
