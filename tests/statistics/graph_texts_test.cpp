// The statistics graph's explanation of the number under the pointer.
#include "statistics/graph_texts.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "statistics/pages.h"
#include "support/test_platform.h"

namespace numaris::statistics {
namespace {

QString shown() {
    return core::state().OutputForm->StatusText.caption;
}

TEST(GraphTexts, TheNumberUnderThePointerInThreeLines) {
    test::TestPlatform tp;
    core::State& c = core::state();
    c.FrequencyRankOrder = {0, 7, 3, 5};  // rank -> number
    c.NumberFrequency = {0, 0, 0, 40, 0, 30, 0, 1234};
    pagesState().BarometerValues = {0, 0, 0, 12, 0, 0, 0, 5};
    const QString cr(QChar(13));

    c.CurrentDrawNo = 2;  // ranking order, frequencies
    QString pop = ExplainStatisticsGraph("Graphics", 0);
    EXPECT_EQ(pop, cr + "  Rangfolge: 1  " + cr + "  Zahl: 7" + QString(10, ' ') + cr +
                       "  Häufigkeit: 1.234" + QString(10, ' '));
    // Line breaks become "  ---  ", of which the status line drops the "- ".
    EXPECT_EQ(core::state().StatusTextBuffer, "Rangfolge: 1    --   Zahl: 7  --   Häufigkeit: 1.234");
    EXPECT_EQ(shown(), "Rangfolge: 1    --   Zahl: 7  --   Häufigkeit: 1.234");
    EXPECT_EQ(core::state().StatusId, 1);
    EXPECT_FALSE(core::state().XplainFromTimer);

    c.CurrentDrawNo = 1;  // number order
    pop = ExplainStatisticsGraph("Graphics", 2, false);
    EXPECT_EQ(pop, cr + "  Aktuelle Zahl: 3  " + cr + "  Häufigkeit: 12" + QString(10, ' ') + cr +
                       "  Rangfolge: 2" + QString(10, ' '));
    c.CurrentDrawNo = 5;  // Barometer
    pop = ExplainStatisticsGraph("Graphics", 4, false);
    EXPECT_TRUE(pop.contains("Barometerwert: 0")) << pop.toStdString();
    EXPECT_TRUE(pop.contains("Rangfolge: 3"));

    // Numbers outside the tables give zeros, never a read past them.
    c.CurrentDrawNo = 4;
    pop = ExplainStatisticsGraph("Graphics", 300, false);
    EXPECT_TRUE(pop.contains("Zahl: 0"));

    // While draw statistics are edited the field help is shown.
    core::state().StatisticsEditMode = true;
    c.NotHalvoSystem = true;
    EXPECT_EQ(ExplainStatisticsGraph("Graphics", 3), "");
    EXPECT_TRUE(shown().startsWith("Durch Anklicken wird das Zahlenfeld"));
    EXPECT_EQ(core::state().StatusId, 3);
}

}  // namespace
}  // namespace numaris::statistics
