// The own-system items of the real main window, shown and hidden by the play form through the
// window's command ids.
#include <gtest/gtest.h>

#include <QAction>

#include "core/state.h"
#include "shell/ui/main_window.h"
#include "support/test_platform.h"
#include "systems/play_form.h"

using namespace numaris;

namespace {

struct Item {
    const char* menu;
    int index;
};
// 6011 .. 6018 but 6016, 4003, 4024, 4025, 4015.
constexpr Item kOwnSystemItems[] = {
    {"BearbeitenSubSub", 0}, {"BearbeitenSubSub", 1}, {"BearbeitenSubSub", 2}, {"BearbeitenSubSub", 3},
    {"BearbeitenSubSub", 4}, {"BearbeitenSubSub", 6}, {"BearbeitenSubSub", 7}, {"CompareSub", 2},
    {"CompareSubres", 3},    {"CompareSubres", 4},    {"CompareSublis", 4},
};

}  // namespace

TEST(OwnSystemMenus, ShownAndHiddenByCommandId) {
    test::TestPlatform tp;
    core::state().GameForm = 1;
    core::state().GameType = 1;
    auto w = shell::ui::createMainWindow();
    QAction* extraLotteries = w->action("BearbeitenSubSub", 5);  // 6016, never touched
    ASSERT_NE(extraLotteries, nullptr);
    // The hidden Bearbeiten items 10 and 11 sit at the positions of 6011 and 6012 and run nothing.
    QAction* hidden10 = w->action("BearbeitenSub", 10);
    QAction* hidden11 = w->action("BearbeitenSub", 11);
    ASSERT_TRUE(hidden10 && hidden11);
    ASSERT_FALSE(hidden10->isVisible());

    for (bool visible : {false, true, false}) {
        SCOPED_TRACE(visible ? "shown" : "hidden");
        extraLotteries->setVisible(!visible);
        systems::ShowOwnSystemMenus(visible);
        for (const Item& it : kOwnSystemItems) {
            QAction* a = w->action(it.menu, it.index);
            ASSERT_NE(a, nullptr) << it.menu << " " << it.index;
            EXPECT_EQ(a->isVisible(), visible) << it.menu << " " << it.index;
        }
        EXPECT_EQ(extraLotteries->isVisible(), !visible);
        EXPECT_FALSE(hidden10->isVisible());
        EXPECT_FALSE(hidden11->isVisible());
    }
}
