/*
 * Runs the program start inside the splash window and expects it to give way to the main window.
 */
#include "core/ui/startup_window.h"

#include <gtest/gtest.h>

#include "core/startup.h"
#include "core/state.h"
#include "core/winpar.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"

using namespace numaris;
using core::StartupResult;

namespace {

class StartupWindow : public ::testing::Test {
  protected:
    // Runs before tp is destroyed, so the file is closed while the platform still exists.
    ~StartupWindow() override { core::CloseWinPar(); }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(StartupWindow, RunsTheStartOffscreen) {
    core::ui::StartupWindow window;
    EXPECT_EQ(window.size(), QSize(403, 205));
    // The file must exist before runStartup.
    ASSERT_TRUE(test::writeWinPar(test::repairedWinParRecord()));
    EXPECT_EQ(window.runStartup(), StartupResult::ShowMainWindow);
    EXPECT_FALSE(window.isVisible()) << "the splash goes away when the main window takes over";
    EXPECT_TRUE(core::state().StartupDone);
}
