/*
 * Drives the compare options dialog through its controller, without a window. The mode is set in
 * the shared core::state() first, because load() reads it to choose the visible rows, captions and
 * threshold range; the tests then spin, type or tick, and ok() writes the choices back. The last
 * test goes through ShowCompareOptions, where the test platform answers in the user's place.
 */
#include "draws/compare_options.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "core/state.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/state.h"

namespace numaris::draws {
namespace {

// A CompareThreshold of 0 means nothing chosen yet; load() then offers the count of numbers per
// game, so the field starts at 6 for six numbers.
void hypothetical(int16_t numbers = 6) {
    core::state().HypotheticalEvaluation = true;
    core::state().CompareThreshold = 0;
    core::state().NumbersPerGame = numbers;
}

// Collects the text after each step, so one comparison covers both the values and the places where
// the range wraps.
QStringList spin(CompareOptionsController& c, int16_t step, int count) {
    QStringList seen;
    for (int i = 0; i < count; ++i) {
        c.StepThreshold(step);
        seen << c.field.Text;
    }
    return seen;
}

// The range runs from 3 to 7, one above the six numbers per game, and 7 is shown as "Keine".
// Stepping up from 6 gives "Keine", and stepping down from 3 gives it too.
TEST(CompareOptions, HypotheticalThresholdSpinsAndWraps) {
    test::TestPlatform tp;
    hypothetical();
    CompareOptionsController c;
    c.load();
    EXPECT_TRUE(c.thresholdRow);
    EXPECT_EQ(c.GetThresholdMinimum(), 3);
    EXPECT_EQ(c.MaxThreshold, 7);
    EXPECT_EQ(c.field.Text, "6");
    EXPECT_EQ(spin(c, 1, 6), (QStringList{"Keine", "3", "4", "5", "6", "Keine"}));
    // Either step from "Keine" gives the minimum.
    EXPECT_EQ(spin(c, -1, 4), (QStringList{"3", "Keine", "3", "Keine"}));
    EXPECT_EQ(spin(c, -1, 2), (QStringList{"3", "Keine"}));
    ASSERT_EQ(c.field.Text, "Keine");
    c.ok();
    EXPECT_EQ(core::state().CompareThreshold, 7);
    // The offset is the distance from the minimum: 7 - 3 = 4.
    EXPECT_EQ(core::state().LotteryThresholdOffset, 4);
    EXPECT_EQ(core::state().ContinueFlag, -1);
}

TEST(CompareOptions, ThresholdTextsAndMinimaByMode) {
    struct Case {
        const char* what;
        bool hyp, thresholdOnly, halvo;
        int16_t group, numbers;
        QString tag;
        int32_t value, minimum;
        QString text;
    };
    // In hypothetical mode a value below the minimum reads "Alle" and one above the numbers per
    // game "Keine". In statistics the minimum 2 itself reads "Alle". With ThresholdOnlyOptions the
    // tag "4" supplies the minimum and the plain number is shown, even 2. Halvo shows its number
    // unchanged.
    const Case cases[] = {
        {"hypothetical low", true, false, false, 0, 6, "", 2, 3, "Alle"},
        {"hypothetical above", true, false, false, 0, 6, "", 7, 3, "Keine"},
        {"halvo", false, false, true, 0, 998, "", 1, 1, "1"},
        {"halvo top", false, false, true, 0, 998, "", 999, 1, "999"},
        {"statistics threshold only", false, true, false, 5000, 6, "4", 2, 4, "2"},
        {"statistics", false, false, false, 5000, 6, "", 2, 2, "Alle"},
    };
    for (const Case& k : cases) {
        test::TestPlatform tp;
        core::state().HypotheticalEvaluation = k.hyp;
        core::state().ThresholdOnlyOptions = k.thresholdOnly;
        core::state().HalvoSystemActive = k.halvo;
        core::state().CommandGroup = k.group;
        core::state().CompareOptionsTag = k.tag;
        core::state().NumbersPerGame = k.numbers;
        CompareOptionsController c;
        c.load();
        EXPECT_EQ(c.GetThresholdMinimum(), k.minimum) << k.what;
        c.SetThresholdText(k.value);
        EXPECT_EQ(c.field.Text, k.text) << k.what;
    }
}

// In this mode the field is the number of a partial system, not a count of hits. The top is again
// NumbersPerGame + 1, here 998 + 1 = 999, and the ends wrap into each other. ok() therefore stores
// only the number and leaves the offset and FullSystemEvaluation as they were.
TEST(CompareOptions, HalvoRunsFromOneTo999AndKeepsTheNumber) {
    test::TestPlatform tp;
    core::state().HalvoSystemActive = true;
    core::state().NotHalvoSystem = false;
    core::state().NumbersPerGame = 998;
    core::state().CompareThreshold = 999;
    core::state().LotteryThresholdOffset = 11;
    core::state().FullSystemEvaluation = true;
    CompareOptionsController c;
    c.load();
    EXPECT_EQ(c.controls().caption("ThresholdLabel"), "Neue Unter-System &Nummer");
    EXPECT_EQ(c.field.Text, "999");
    c.StepThreshold(1);
    EXPECT_EQ(c.field.Text, "1");
    c.StepThreshold(-1);
    EXPECT_EQ(c.field.Text, "999");
    c.StepThreshold(-1);
    c.ok();
    EXPECT_EQ(core::state().CompareThreshold, 998);
    EXPECT_EQ(core::state().LotteryThresholdOffset, 11);
    EXPECT_TRUE(core::state().FullSystemEvaluation);
}

// Typing 2 lies below the minimum 3. Button 0 puts the previous text back, so ok() still stores 6.
TEST(CompareOptions, TypingOutsideTheRangeShowsTheNotice) {
    for (int button : {0, 1}) {
        test::TestPlatform tp;
        hypothetical();
        tp.interaction().expectMessage("HINWEIS", "Wert muß zwischen 3 und 7 sein!", button);
        CompareOptionsController c;
        c.load();
        c.thresholdChanged("2");
        EXPECT_TRUE(tp.interaction().allConsumed());
        if (button == 0) {
            EXPECT_EQ(c.field.Text, "6");
            c.ok();
            EXPECT_EQ(core::state().CompareThreshold, 6);
        } else {
            // Abbrechen leaves the typed text, and the command is cancelled.
            EXPECT_EQ(c.field.Text, "2");
            EXPECT_EQ(core::state().ContinueFlag, 0);
        }
    }
    test::TestPlatform tp;
    hypothetical();
    CompareOptionsController c;
    c.load();
    c.thresholdChanged("5");  // in range: no notice
    // An empty field brings no notice either, although it holds no number in the range.
    c.thresholdChanged("");
    EXPECT_TRUE(tp.interaction().allConsumed());
}

// Without a threshold row, ok() must clear the values left by an earlier command. Old entries such
// as 5 and 2 would otherwise act on an evaluation that never offered them.
TEST(CompareOptions, NoThresholdModeGivesZero) {
    test::TestPlatform tp;
    core::state().DrawEvaluationMode = true;
    core::state().CompareThreshold = 5;
    core::state().LotteryThresholdOffset = 2;
    core::state().FullSystemEvaluation = true;
    CompareOptionsController c;
    c.load();
    EXPECT_FALSE(c.visible("ThresholdFeld"));
    c.ok();
    EXPECT_EQ(core::state().CompareThreshold, 0);
    EXPECT_EQ(core::state().LotteryThresholdOffset, 0);
    EXPECT_FALSE(core::state().FullSystemEvaluation);
}

// Loads the same controller three times. A later load() has to pick up the state that the previous
// ok() stored and the flags changed in between.
TEST(CompareOptions, DrawEvaluationOptions) {
    test::TestPlatform tp;
    core::state().DrawEvaluationMode = true;
    CompareOptionsController c;
    c.load();
    EXPECT_TRUE(c.checked("ShowWinOption"));
    EXPECT_TRUE(c.visible("MakeWinlistOption"));
    EXPECT_FALSE(c.visible("EjectPageOption"));
    EXPECT_EQ(c.controls().get("", core::ControlProp::Height).toInt(), 1740 + 360 + 600);
    EXPECT_EQ(c.controls().caption("AllScheineOption"), "Alle &Scheine anzeigen");
    c.setChecked("MakeWinlistOption", true);
    c.ok();
    EXPECT_TRUE(core::state().ShowWins);
    EXPECT_TRUE(core::state().AllTicketsOption);
    EXPECT_TRUE(core::state().ListOutputMode);

    // Unticking the win display disables both ticket options; AllTicketsOption follows ShowWins.
    c.load();
    c.setChecked("ShowWinOption", false);
    c.EnableWinOptions(false);
    EXPECT_FALSE(c.enabled("AllScheineOption"));
    EXPECT_FALSE(c.enabled("WinScheineOption"));
    c.ok();
    EXPECT_FALSE(core::state().ShowWins);
    EXPECT_FALSE(core::state().AllTicketsOption);

    // Standard games: the page option follows the win list.
    core::state().CompareStandardGames = true;
    c.load();
    EXPECT_TRUE(c.visible("EjectPageOption"));
    c.winlistClicked(false);
    EXPECT_FALSE(c.enabled("EjectPageOption"));
    // The page option was disabled with the win list off, so the list is switched on again before
    // the option is ticked and stored as NewPagePerTicket.
    c.winlistClicked(true);
    c.setChecked("EjectPageOption", true);
    c.ok();
    EXPECT_TRUE(core::state().NewPagePerTicket);
}

TEST(CompareOptions, ResultAnalysisWithPrinterHidesTheWinList) {
    test::TestPlatform tp;
    core::state().DrawEvaluationMode = core::state().AnalysisMode = core::state().PrinterRequested = true;
    // Starts with the list output on, to show that ok() switches it off when the box for it is
    // hidden.
    core::state().ListOutputMode = true;
    CompareOptionsController c;
    c.load();
    EXPECT_FALSE(c.visible("WinOptionFrame"));
    EXPECT_FALSE(c.visible("MakeWinlistOption"));
    c.ok();
    EXPECT_FALSE(core::state().ListOutputMode);
}

TEST(CompareOptions, HypotheticalAnalysisRowStandsBelowTheWinOption) {
    test::TestPlatform tp;
    core::state().DrawEvaluationMode = core::state().AnalysisMode = true;
    hypothetical();
    CompareOptionsController c;
    c.load();
    // Reads positions from the control table. Here the win option at 180 stands above the
    // threshold row at 540; in generation mode further down the order is reversed, with the row at
    // 360 and the option at 720.
    const auto top = [&](const char* n) { return c.controls().get(n, core::ControlProp::Top).toInt(); };
    EXPECT_TRUE(c.visible("ShowWinOption"));
    EXPECT_EQ(top("ShowWinOption"), 180);
    EXPECT_EQ(top("ThresholdLabel"), 540);
    EXPECT_EQ(top("ThresholdFeld"), 600);
    EXPECT_EQ(top("MakeWinlistOption"), 900);
    EXPECT_EQ(c.controls().caption("ThresholdLabel"), "Ab wieviel &Richtigen Auswertung anzeigen");
    // In this mode the win option switches the threshold row.
    c.EnableWinOptions(false);
    EXPECT_FALSE(c.enabled("ThresholdFeld"));
}

TEST(CompareOptions, GluecksspiraleNeverOffersTheWinList) {
    test::TestPlatform tp;
    core::state().DrawEvaluationMode = true;
    core::state().GluecksspiraleGame = true;
    CompareOptionsController c;
    c.load();
    EXPECT_FALSE(c.visible("MakeWinlistOption"));
    // Ticks the hidden box on purpose: ok() must not turn the tick into list output when the
    // option wasn't offered.
    c.setChecked("MakeWinlistOption", true);
    c.ok();
    EXPECT_FALSE(core::state().ListOutputMode);
}

// While drawn rows are being excluded, the threshold decides from how many hits a row is dropped,
// and the captions change to match. The win option here asks for full evaluation, so ok() sets
// FullSystemEvaluation.
TEST(CompareOptions, GenerationModeWinOption) {
    test::TestPlatform tp;
    generation::serviceState().ExcludeDrawnRows = true;
    systems::state().NormalPlayFlag = false;
    systems::state().FullSystemPlayFlag = false;
    core::state().CommandId = 2001;
    hypothetical();
    CompareOptionsController c;
    c.load();
    EXPECT_TRUE(c.visible("ShowWinOption"));
    EXPECT_EQ(c.controls().get("ShowWinOption", core::ControlProp::Top).toInt(), 720);
    EXPECT_EQ(c.controls().get("ThresholdLabel", core::ControlProp::Top).toInt(), 360);
    EXPECT_TRUE(c.controls().caption("ShowWinOption").endsWith(" &vollständig auswerten"));
    EXPECT_EQ(c.controls().caption("ThresholdLabel"), "Ab wieviel &Richtigen Tipp ausschließen");
    c.setChecked("ShowWinOption", true);
    core::state().ShowWins = true;
    c.ok();
    EXPECT_TRUE(core::state().FullSystemEvaluation);
    EXPECT_EQ(core::state().CompareThreshold, 6);
}

TEST(CompareOptions, ShowCompareOptionsThroughTheSeam) {
    {
        // Win analysis with printer output or for the Glücksspirale: no dialog, results kept.
        for (bool printer : {true, false}) {
            test::TestPlatform tp;
            core::state().WinAnalysisMode = true;
            core::state().PrinterRequested = printer;
            core::state().GluecksspiraleGame = !printer;
            core::state().CompareThreshold = 5;
            ShowCompareOptions();
            EXPECT_TRUE(tp.interaction().allConsumed());
            EXPECT_EQ(core::state().CompareThreshold, 5);
        }
    }
    test::TestPlatform tp;
    hypothetical();
    // The prompt must offer 6, the default for six numbers. The reply 4 is stored as the
    // threshold, with the offset 4 - 3 = 1.
    tp.interaction().expectDialog("CompareOptions", [](const platform::Prompt& p) {
        EXPECT_EQ(p.value.toInt(), 6);
        platform::Reply r;
        r.accepted = true;
        r.value = 4;
        return r;
    });
    ShowCompareOptions();
    EXPECT_EQ(core::state().CompareThreshold, 4);
    EXPECT_EQ(core::state().LotteryThresholdOffset, 1);

    // An empty Reply is not accepted and counts as a cancel: ContinueFlag becomes 0 and the
    // threshold 4 from the accepted dialog stays.
    tp.interaction().expectDialog("CompareOptions",
                                  [](const platform::Prompt&) { return platform::Reply{}; });
    ShowCompareOptions();
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_EQ(core::state().CompareThreshold, 4);
}

}  // namespace
}  // namespace numaris::draws
