// A page of the payout list with a jackpot in the real output window. With NUMARIS_SHOTS=<folder>
// the page is saved as payout_list.png.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/history_files.h"
#include "draws/history_lists.h"
#include "draws/state.h"
#include "shell/core_hooks.h"
#include "shell/output_levels.h"
#include "shell/paging.h"
#include "shell/state.h"
#include "shell/ui/output_window.h"
#include "support/game_setup.h"
#include "support/history_fixture.h"
#include "support/test_platform.h"

namespace numaris::draws {
namespace {

TEST(PayoutListPage, AJackpotIsMarkedOnTheScreen) {
    test::TestPlatform tp;
    shell::installCoreHooks();
    shell::ui::installOutputWindows();
    test::enterCountry(10);
    core::SelectGameForm(1, 1);
    core::State& c = core::state();
    c.GameSelected = true;
    c.SafeRedraw = true;
    c.TodayText = QStringLiteral("27.12.26");
    c.PlayExtraLottery1 = c.ExtraLotteryPlayed = true;
    test::HistoryFixture h(126, 1, 126, 3);
    h.addPayouts(126, 1, {-123456780, 5000000, 100000, 20000, 5000, 1000, 500}, 777777);
    h.addPayouts(126, 2, {80000000, 4000000, 90000, 15000, 4000, 900, 500}, 1000000);
    h.addPayouts(126, 3, {-234567890, 3000000, 80000, 10000, 3000, 800, 500}, -50000000);
    shell::State& sh = shell::state();
    sh.QuotaListMode = sh.HistoryListMode = true;
    sh.CommandTitle = QStringLiteral("Liste der historischen Gewinnquoten");
    sh.ScreenOutput = true;
    OpenHistoryFiles(0);
    SetupHistoryList();
    shell::OpenOutputWindow(QString(), -1, 0);
    c.ControlsUpdating = false;

    bool shown = false;
    int marks = 0;
    tp.interaction().expect(platform::PromptKind::PageWait, [&](const platform::Prompt&) {
        auto* w = static_cast<shell::ui::OutputWindow*>(sh.OutputForm->view.get());
        EXPECT_NE(w, nullptr);
        if (w) {
            w->show();
            QApplication::processEvents();
            if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
                w->grab().save(QString::fromLocal8Bit(to) + "/payout_list.png");
        }
        for (size_t i = 1; i < sh.ScreenLineBuffer.size() && i <= size_t(sh.OutputLineCount); ++i)
            if (sh.ScreenLineBuffer[i].Text.endsWith(u'*') &&
                sh.ScreenLineBuffer[i].ForeColor == c.DrawNumberColor)
                ++marks;
        shown = true;
        c.WaitActive = false;
        return platform::Reply{0, {}, true};
    });
    int16_t pass = 0, reset = -1;
    shell::BeginListOutput(pass, reset);
    ASSERT_EQ(c.ContinueFlag, -1);
    BeginHistoryListPasses();
    BeginHistoryListPass();
    for (sh.LoopIndex = sh.RunFirstIndex; sh.LoopIndex <= sh.RunLastIndex; ++sh.LoopIndex) {
        core::SetCurrentDrawWeek(sh.LoopIndex);
        core::SetRulesForDrawWeek(0);
        if (HistoryListWeekStep() == StepEnd::EndRun) break;
    }
    EXPECT_TRUE(shown);
    // The jackpots' amounts are kept as screen lines in the draw-number colour, for the blink timer.
    EXPECT_EQ(marks, 3);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
}

}  // namespace
}  // namespace numaris::draws
