// A waiting screen page in the real output window: head lines, the listing, the arrow box, the
// slider and the scroll-position pop-up. NUMARIS_SCREENSHOT=path saves a picture of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSlider>

#include "core/state.h"
#include "shell/navigation.h"
#include "shell/output_levels.h"
#include "shell/state.h"
#include "shell/ui/output_window.h"
#include "support/synthetic_listing.h"
#include "support/test_platform.h"

namespace numaris::shell {
namespace {

// The checks run inside the reply to the page wait, because the slider, the arrow box and the
// pop-up belong to a page that is still waiting. `checked` proves that the reply ran: without it a
// listing that never waited would pass with nothing tested.
TEST(PageWaitView, AWaitingPageWithSliderAndPopUp) {
    test::TestPlatform tp;
    ui::installOutputWindows();
    core::State& c = core::state();
    c.TicketNumberText = " 7";
    c.MenuHelp = true;
    c.DrawWeekday = 6;    // Saturday draws
    c.SafeRedraw = true;  // the boxes keep their pictures: a paint does not restart the page
    core::state().CommandTitle = "Ziehungsliste";
    OpenOutputWindow(QString(), -1, 0);
    c.ControlsUpdating = false;
    core::state().ScreenOutput = true;
    core::state().EvalMenuCommand = true;
    auto* w = static_cast<ui::OutputWindow*>(core::state().OutputForm->view.get());
    ASSERT_NE(w, nullptr);

    test::SyntheticListing l;
    l.history = true;
    l.count = 157;
    l.pageLines = 12;
    bool checked = false;
    // The reply has to be queued before runSyntheticListing starts, since the page waits come up
    // during that call. It captures the locals by reference, and they outlive it.
    tp.interaction().expect(platform::PromptKind::PageWait, [&](const platform::Prompt& p) {
        // The user drags the slider: the pop-up names the week of that position.
        state().ScrollValue = 60;
        // The drag is played by setting the position and calling the tracking handler; notify and
        // processEvents then let the widgets take over the new state before they are examined.
        ScrollBarTracking();
        core::state().OutputForm->notify();
        QApplication::processEvents();
        EXPECT_TRUE(c.WaitActive);
        EXPECT_TRUE(w->arrowBox()->isVisible());
        EXPECT_TRUE(w->xplain()->isVisible());
        auto* slider = w->findChild<QSlider*>(QStringLiteral("ScrollBar32"));
        // EXPECT does not leave the function, so a missing slider is guarded here and again in the
        // next check instead of being dereferenced.
        EXPECT_TRUE(slider && slider->isVisible());
        EXPECT_EQ(slider ? slider->maximum() : 0, 157);
        EXPECT_TRUE(
            core::state().OutputForm->StatusText.caption.startsWith("Ziehung  8/25 vom Samstag, 22.02.25"))
            << core::state().OutputForm->StatusText.caption.toStdString();
        if (qEnvironmentVariableIsSet("NUMARIS_SCREENSHOT")) {
            EXPECT_TRUE(w->grab().save(qEnvironmentVariable("NUMARIS_SCREENSHOT")));
        }
        checked = true;
        return test::pageKey(nav_key::Escape)(p);
    });
    test::runSyntheticListing(l);
    EXPECT_TRUE(checked);
    CloseOutputWindow(0);
}

TEST(PageWaitView, AClickInTheSliderTrackPagesByOnePageInAListOfAnyLength) {
    for (const int32_t count : {157, 100000}) {
        test::TestPlatform tp;
        ui::installOutputWindows();
        core::State& c = core::state();
        c.SafeRedraw = true;
        core::state().CommandTitle = "Liste";
        OpenOutputWindow(QString(), -1, 0);
        c.ControlsUpdating = false;
        core::state().ScreenOutput = true;
        auto* w = static_cast<ui::OutputWindow*>(core::state().OutputForm->view.get());
        ASSERT_NE(w, nullptr);
        auto* slider = w->findChild<QSlider*>(QStringLiteral("ScrollBar32"));
        ASSERT_NE(slider, nullptr);

        test::SyntheticListing l;
        l.count = count;
        l.pageLines = 10;  // scaled by 4, the bar's page of 2 positions is 8 entries
        std::vector<int32_t> firsts;
        // `action` is copied because it is a parameter of `click` and is gone when the reply runs;
        // the other names live as long as the loop body.
        const auto click = [&](QAbstractSlider::SliderAction action) {
            return [&, action](const platform::Prompt&) {
                firsts.push_back(test::shownFirst());
                // A bar for 100000 entries cannot give each its own position below this limit; at
                // the scale of 4 it needs about 25000 positions.
                EXPECT_LE(slider->maximum(), 32767) << count;
                slider->triggerAction(action);
                QApplication::processEvents();
                // The step itself ends the wait, so the empty reply carries no key.
                EXPECT_FALSE(c.WaitActive) << count;
                return platform::Reply{};
            };
        };
        tp.interaction().expect(platform::PromptKind::PageWait, click(QAbstractSlider::SliderPageStepAdd));
        tp.interaction().expect(platform::PromptKind::PageWait, click(QAbstractSlider::SliderPageStepAdd));
        tp.interaction().expect(platform::PromptKind::PageWait, click(QAbstractSlider::SliderPageStepSub));
        // The fourth wait records where the step back led, then leaves the list.
        tp.interaction().expect(platform::PromptKind::PageWait, [&](const platform::Prompt& p) {
            firsts.push_back(test::shownFirst());
            return test::pageKey(nav_key::Escape)(p);
        });
        test::runSyntheticListing(l);
        // A step moves by the 10 lines of a page and not by the bar's 8 entries: 1, then 11, then
        // 21, and back to 11.
        EXPECT_EQ(firsts, (std::vector<int32_t>{1, 11, 21, 11})) << count;
        CloseOutputWindow(0);
    }
}

}  // namespace
}  // namespace numaris::shell
