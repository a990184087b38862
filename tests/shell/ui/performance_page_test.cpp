// A page of the performance table of the full systems in the real output window.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/game.h"
#include "core/state.h"
#include "shell/menu_handlers.h"
#include "shell/print_options.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "shell/ui/output_window.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/patterns.h"

namespace numaris::shell {
namespace {

// The menu call at the end drives everything: it raises the options dialog and then the page wait,
// and both replies must be queued before it.
TEST(PerformancePage, TheSevenNumberSystemOnTheScreen) {
    test::TestPlatform tp;
    systems::InitPatternTables();
    numaris::installSlots();
    ui::installOutputWindows();
    test::enterCountry(1);
    core::State& c = core::state();
    c.GameFormPrice1 = rt::Currency::fromDouble(1.25);
    core::SelectGameForm(1, 1);
    c.GameSelected = true;
    c.GamePrice = rt::Currency::fromDouble(1.25);
    c.SystemSlipFeeOneWeek = rt::Currency::fromDouble(0.5);
    c.CurrencyName = "EUR";
    c.SafeRedraw = true;
    tp.interaction().expectDialog("PrintOptions", [](const platform::Prompt& p) {
        // The cast names the exact pointer type stored in the prompt; any other type makes
        // any_cast throw.
        auto* o = std::any_cast<PrintOptionsController*>(p.context);
        o->activate();
        o->ok();  // the first size, on the screen
        return platform::Reply{0, {}, true};
    });
    bool shown = false;
    tp.interaction().expect(platform::PromptKind::PageWait, [&](const platform::Prompt& p) {
        auto* w = static_cast<ui::OutputWindow*>(core::state().OutputForm->view.get());
        EXPECT_NE(w, nullptr);
        EXPECT_EQ(p.title, "Leistungstabelle Vollsystem erstellen");
        // ASSERT_NE cannot stand in a lambda that returns a Reply, so the null case is failed
        // above and passed over here.
        if (w) {
            w->show();
            QApplication::processEvents();
            if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
                w->grab().save(QString::fromLocal8Bit(to) + "/performance_page.png");
        }
        shown = true;
        // The wait is ended by clearing the flag here, without a navigation key.
        c.WaitActive = false;
        return platform::Reply{0, {}, true};
    });
    RunMenuItem("StatistikSub", 14);
    EXPECT_TRUE(shown);
    // allConsumed also fails when the dialog was not asked for, which `shown` alone would not
    // tell.
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
}

}  // namespace
}  // namespace numaris::shell
