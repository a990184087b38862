/*
 * The tests check the notice that names the recommended Superzahl: its wording, that it comes once
 * in a run, and that either button lets the run go on. The inputs are set in the shared state, the
 * scripted interaction answers the message, and its log of asked prompts gives the text and the
 * count.
 */
#include "generation/run_notices.h"

#include <gtest/gtest.h>

#include "core/game_menus.h"
#include "core/state.h"
#include "shell/state.h"
#include "statistics/store.h"
#include "support/test_platform.h"

using namespace numaris;

TEST(RecommendedSuperzahl, ShownOncePerRunAndTheRunGoesOn) {
    struct Case {
        bool doubleDraw, german;
        int button;  // 0 Ok, 1 Abbrechen
        const char* text;
    };
    // The second number appears only when both flags are set: 7 and 3 give "7 oder 3" in the
    // middle row, while a double draw without the German state still names 7 alone.
    const Case cases[] = {
        {false, true, 1, "Die laut Zahlenbaromter empfohlene Superzahl für 6 aus 49 ist: 7"},
        {true, true, 0, "Die laut Zahlenbaromter empfohlene Superzahl für 6 aus 49 ist: 7 oder 3"},
        {true, false, 0, "Die laut Zahlenbaromter empfohlene Superzahl für 6 aus 49 ist: 7"},
    };
    for (const Case& k : cases) {
        // A new platform for each case starts the log of prompts empty, which the count of 1 below
        // relies on.
        test::TestPlatform tp;
        core::state().SuperzahlActive = true;
        core::state().DoubleDrawGame = k.doubleDraw;
        core::state().GermanStateActive = k.german;
        core::gameMenus().GameFormTitle = QStringLiteral("6 aus 49");
        statistics::serviceState().BestSuperzahl1 = 7;
        statistics::serviceState().BestSuperzahl2 = 3;
        core::state().BreakFlag = -1;
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("empfohlene Superzahl"),
                                       k.button);
        generation::ShowRecommendedSuperzahl();
        ASSERT_TRUE(tp.interaction().allConsumed());
        EXPECT_EQ(tp.interaction().asked().back().lines, QStringList{QString::fromUtf8(k.text)});
        // This holds for the first case too, where the message is answered with Abbrechen.
        EXPECT_EQ(core::state().ContinueFlag, -1);
        EXPECT_EQ(core::state().BreakFlag, 0);
        generation::ShowRecommendedSuperzahl();  // the second call of the run asks nothing
        EXPECT_EQ(tp.interaction().asked().size(), 1u);
    }
    test::TestPlatform tp;
    generation::ShowRecommendedSuperzahl();  // no Superzahl: nothing
    EXPECT_TRUE(tp.interaction().asked().empty());
}
