// Command 5001, the week-range dialog of the analyses and the partner summary.
#include "statistics/general_statistics.h"

#include <gtest/gtest.h>

#include <QVariantMap>
#include <optional>

#include "core/game.h"
#include "core/listing_titles.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/history_files.h"
#include "draws/state.h"
#include "runtime/record_file.h"
#include "shell/function_flags.h"
#include "shell/navigation.h"
#include "shell/output_levels.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "statistics/graphics_form.h"
#include "statistics/pages.h"
#include "statistics/rebuild.h"
#include "statistics/store.h"
#include "support/draw_history.h"
#include "support/game_setup.h"
#include "support/history_fixture.h"
#include "support/synthetic_listing.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;

namespace {

// The number pages of the statistics window: the first page's wait is left with Esc.
void leaveStatisticsPages(test::TestPlatform& tp) {
    // Registers a single wait, to be answered when the window opens. Call it after the
    // expectations for prompts that come earlier, such as the range dialog, and before the command
    // runs.
    tp.interaction().expect(platform::PromptKind::PageWait, [](const platform::Prompt& p) {
        EXPECT_EQ(p.name, QStringLiteral("GraphicsForm"));
        // pageKey returns a handler, which is called at once with this prompt, so the name check
        // and the key press share one expectation.
        return test::pageKey(shell::nav_key::Escape)(p);
    });
}

// Provides a game with 20 draws and statistics stored over exactly these weeks, so a test can tell
// the stored range from any other one. The platform is a member and so exists before SetUp runs.
class GeneralStatistics : public ::testing::Test {
  protected:
    test::TestPlatform tp;
    int weeks = 0;
    // Lotto am Samstag with a seeded draw in every week 1..20 of 2026, statistics stored over them.
    void SetUp() override {
        test::enterCountry(10);
        core::SelectGameForm(1, 1);
        // Years count from 1900, so 126 is 2026. Week 52 lies after the last draw in week 20.
        test::setCurrentWeek(126, 52);
        test::HistoryFixture h(126, 1, 126, 20);
        const auto draws = test::seededDraws(20, 5, 49, true);
        for (int16_t w = 1; w <= 20; ++w) {
            // Weeks start at 1 and the vector at 0, so week 1 takes element 0 and week 20 element
            // 19.
            h.addDraw(126, w, draws[static_cast<size_t>(w - 1)], 3);
            ++weeks;
        }
        // Opened under the number that stored() uses later to read the records back.
        rt::FileTable::instance().open(tickets::kParFileNo, test::dataPath("LO49PARS.GER"), 250);
        draws::OpenHistoryFiles(0);
        auto& s = statistics::serviceState();
        // The range is held twice, as text for display and as numbers. Both must name the same
        // weeks: "26" goes with 126.
        s.StatisticsStartWeekText = QStringLiteral("1");
        s.StatisticsStartYearText = QStringLiteral("26");
        s.StatisticsEndWeekText = QStringLiteral("20");
        s.StatisticsEndYearText = QStringLiteral("26");
        s.StatisticsStartWeek = 1;
        s.RangeStartYear = 126;
        s.StatisticsEndWeek = 20;
        s.RangeEndYear = 126;
        // Comes after the history files are open and the range is set, since it computes the
        // statistics from both.
        statistics::RebuildStatistics();
        // Prompts left from the rebuild are dropped and the log is cleared below, so a test sees
        // nothing but its own prompts and workers.
        tp.interaction().dropPending();
        commandFlags();
        shell::standInLog().clear();
    }
    // The flags of command 5001 as the command frame sets them at its start (its end clears them).
    static void commandFlags(int16_t command = 5001) {
        // SetFunctionFlags takes no argument, so the command and its group have to be in the state
        // before the call.
        core::state().CommandId = command;
        core::state().CommandGroup = 5000;
        shell::SetFunctionFlags();
    }
    // The command runs (again): the range dialog answered with weeks and the options (device, device,
    // general, Zusatzzahl); graphic: the display frame's choice "Graphisch", when given.
    void answerRange(QStringList weeksAnswer, QVariantList options, std::optional<bool> graphic = {},
                     int16_t command = 5001) {
        commandFlags(command);
        // The handler runs later, when the command opens the dialog, so it captures its answers by
        // value; the arguments of answerRange are gone by then.
        tp.interaction().expectDialog("WeekInput", [weeksAnswer, options, graphic](const platform::Prompt&) {
            platform::Reply r;
            r.accepted = true;
            QVariantMap answer{{"weeks", weeksAnswer}, {"options", options}};
            // Without a choice the key is left out altogether, which is not the same as answering
            // false.
            if (graphic) answer.insert("graphic", *graphic);
            r.value = answer;
            return r;
        });
    }
    // Reads from the file and not from the state, so tests can prove what was or was not written.
    static statistics::StatisticsRecord stored(int16_t record) {
        statistics::StatisticsRecord r{};
        rt::FileTable::instance().file(tickets::kParFileNo)->get(record, r);
        return r;
    }
};

TEST_F(GeneralStatistics, WithoutStatisticsItSaysSo) {
    auto& s = statistics::serviceState();
    // Both maxima at 0 stand for statistics that were not computed.
    s.MaxGap = s.MaxFrequency = 0;
    tp.interaction().expectMessage(core::state().TitleLine,
                                   QString::fromUtf8("Keine Ziehungsstatistik verfügbar!"), 0);
    statistics::ShowDrawStatistics();
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_TRUE(shell::standInWorkers().isEmpty());
}

TEST_F(GeneralStatistics, OutdatedStatisticsGiveTheNoticeOnly) {
    // "&Überspringen" and "&Abbrechen": neither the range dialog nor a page follows, and the command
    // ends as if it had run.
    for (const int button : {1, 2}) {
        SCOPED_TRACE(button);
        statistics::serviceState().StatisticsOutdated = true;
        shell::standInLog().clear();
        // asked() keeps growing over the loop, so the check below compares with the count before
        // this round and requires exactly one more prompt.
        const size_t before = tp.interaction().asked().size();
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                       QStringLiteral("Die Ziehungsstatistik ist nicht mehr in Ordnung!"),
                                       button);
        statistics::ShowDrawStatistics();
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        EXPECT_EQ(tp.interaction().asked().size(), before + 1);
        EXPECT_TRUE(shell::standInWorkers().isEmpty()) << shell::standInWorkers().join(u',').toStdString();
        EXPECT_EQ(core::state().ContinueFlag, -1);
        EXPECT_EQ(core::state().BreakFlag, 0);
    }
}

TEST_F(GeneralStatistics, TheStoredRangeShowsTheStoredValues) {
    statistics::LoadDrawStatistics();
    // Copied before the command runs, because the command may change NumberFrequency while it
    // works.
    const std::vector<int32_t> storedFrequency = core::state().NumberFrequency;
    // The second option is the screen and the first the printer. With the stored range and no
    // general tables there is no reason to compute anew.
    answerRange({"1/26", "20/26"}, {false, true, false, false});
    leaveStatisticsPages(tp);
    statistics::ShowDrawStatistics();
    EXPECT_TRUE(tp.interaction().allConsumed());
    const QStringList workers = shell::standInWorkers();
    EXPECT_FALSE(workers.contains("PrintNumberClassTables"));
    EXPECT_EQ(statistics::analysisState().SavedFrequency, storedFrequency);
    // The base line is heading 3; weeks 1 to 20 with one draw each make 20 draws.
    EXPECT_EQ(core::state().HeadLines.at(3),
              QStringLiteral("Basis: 20 Ziehungen von Ziehung 1/26 bis Ziehung 20/26"));
}

TEST_F(GeneralStatistics, AnotherRangeOrTheGeneralTablesRecomputeWithoutStoring) {
    // Taken from the file beforehand, to be compared after a run over a different range.
    const statistics::StatisticsRecord before = stored(1);
    answerRange({"5/26", "12/26"}, {false, true, false, false});
    leaveStatisticsPages(tp);
    statistics::ShowDrawStatistics();
    EXPECT_TRUE(tp.interaction().allConsumed());
    int32_t total = 0;
    for (int n = 1; n <= 49; ++n) total += statistics::analysisState().SavedFrequency[static_cast<size_t>(n)];
    // Weeks 5 to 12 inclusive are 8 draws of 6 numbers, so 48; the Zusatzzahl is not chosen. Over
    // the stored range the sum would be at least 120.
    EXPECT_EQ(total, 8 * 6) << "weeks 5 to 12 counted";
    const statistics::StatisticsRecord after = stored(1);
    EXPECT_EQ(after.RangeWeeks, before.RangeWeeks) << "nothing stored";
    EXPECT_EQ(after.MaxFrequency, before.MaxFrequency);
    EXPECT_TRUE(
        std::equal(std::begin(after.Frequency), std::end(after.Frequency), std::begin(before.Frequency)));

    shell::standInLog().clear();
    // The range equals the stored one this time, so the general tables and the Zusatzzahl are what
    // call for a new computation.
    answerRange({"1/26", "20/26"}, {false, true, true, true});
    for (int page = 0; page < 6; ++page)  // the general tables' screen pages
        tp.interaction().expect(platform::PromptKind::PageWait, [](const platform::Prompt&) {
            // Ends the wait without a key, so the command goes on to the next page.
            core::state().WaitActive = false;
            return platform::Reply{};
        });
    // Registered after the six table pages, as the statistics window follows them.
    leaveStatisticsPages(tp);
    statistics::ShowDrawStatistics();
    tp.interaction().dropPending();
    EXPECT_FALSE(tp.interaction().asked().empty());
    const auto& a = statistics::analysisState();
    int32_t decades = 0;
    for (int g = 1; g <= 5; ++g) decades += a.DecadeClassCount[g][1];
    // The five decades of 1 to 49 together hold each number drawn once: 20 draws of 7 numbers give
    // 140.
    EXPECT_EQ(decades, 20 * 7) << "with the Zusatzzahl seven numbers a draw";
    int32_t draws = 0;
    for (int l = 0; l <= 7; ++l) draws += a.LeftEdgeClassCount[l][1];
    // This table counts draws by how many of their numbers lie on the left edge. A draw falls into
    // one class of 0 to 7, so the sum is 20 and not 140.
    EXPECT_EQ(draws, 20);
    EXPECT_FALSE(a.GeneralTablesRequested) << "cleared at the end";
}

TEST_F(GeneralStatistics, NoOutputOptionShowsTheNoticeAndTheDialogAgain) {
    statistics::serviceState().WithZusatzzahl = false;
    // Chooses the Zusatzzahl but neither screen nor printer. The rejected answer must not leave
    // its true behind, which the last check confirms.
    answerRange({"1/26", "20/26"}, {false, false, false, true});
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QString::fromUtf8("Sie müssen schon eine Ausgabeoption wählen!"), 0);
    answerRange({"1/26", "20/26"}, {true, false, false, false});
    core::state().PrinterRequested = false;
    statistics::ShowDrawStatistics();
    EXPECT_TRUE(tp.interaction().allConsumed());
    const auto& asked = tp.interaction().asked();
    // The dialog, the notice and the dialog again are at least three prompts.
    EXPECT_GE(asked.size(), 3u);
    EXPECT_FALSE(statistics::serviceState().WithZusatzzahl) << "the Zusatzzahl restored";
}

TEST_F(GeneralStatistics, ScreenThenPrinterHidesTitleAndGraphAndClosesTheWindowsLevel) {
    auto& c = core::state();
    core::state().StatisticsGroup = true;
    c.GraphicViewFlag = false;
    statistics::pagesState().PercentDecimals = 1;
    // Remembered so that the end can show that the window gave back the output level it opened.
    const int16_t depth = core::state().OutputWindowDepth;
    // What the window showed each time it changed: title box, graph.
    std::vector<std::pair<bool, bool>> shown;
    bool graphic = false;
    answerRange({"1/26", "20/26"}, {true, true, false, false}, true);
    for (int page = 1; page <= 6; ++page)
        tp.interaction().expect(platform::PromptKind::PageWait, [&, page](const platform::Prompt& p) {
            EXPECT_EQ(p.name, QStringLiteral("GraphicsForm"));
            // Noted while a page is waiting, so it shows the view in force during the display and
            // not one left after the command.
            graphic = c.GraphicViewFlag;
            // The callback is attached on the first page, when the window is known to be loaded.
            // It refers to the local list, which outlives the command.
            if (page == 1)
                statistics::state().GraphicsForm->changed = [&shown] {
                    const auto& w = statistics::state().Window;
                    shown.emplace_back(w.TitleBox.visible, w.Graphics.visible);
                };
            return test::arrowClick(6)(p);
        });
    statistics::ShowDrawStatistics();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_TRUE(graphic) << "the dialog's choice \"Graphisch\"";
    EXPECT_EQ(statistics::pagesState().PercentDecimals, 3);
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), std::make_pair(false, false)) << "hidden after the printer pass";
    // The window's level is gone, the command goes on.
    EXPECT_EQ(core::state().OutputWindowDepth, depth);
    // Closing the window must not end the command itself, so its number is still set.
    EXPECT_EQ(core::state().CommandId, 5001);
    EXPECT_FALSE(statistics::rebuildState().StatisticsWindowOpen);
    EXPECT_FALSE(statistics::GraphicsFormLoaded());
}

TEST_F(GeneralStatistics, TheDisplayChoiceOfTheRangeDialog) {
    // 5001 offers "Graphisch"/"Numerisch"; 5004 does not and keeps the view it set the dialog up with.
    struct Case {
        int16_t command;
        // before is the view set in the state, answer the dialog's choice and after the view
        // expected. For 5001 after equals answer, for 5004 it equals before.
        bool before, answer, after;
    };
    auto& c = core::state();
    core::state().OptionCount = 3;
    for (const Case& k : {Case{5001, true, false, false}, Case{5001, false, true, true},
                          Case{5004, true, false, true}, Case{5004, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << k.command << " " << k.before);
        c.GraphicViewFlag = k.before;
        // The choice is sent for 5004 as well, so the test shows that it is ignored there and not
        // just missing.
        answerRange({"1/26", "20/26"}, {false, true, false, false}, k.answer, k.command);
        QString from, to, startWeekText, startYearText, word;
        int16_t startWeek = 0, startYear = 0;
        bool repeat = false;
        // The range question is called by itself, without the rest of the command. The locals
        // receive its results; the view alone is checked.
        statistics::AskAnalysisRange(true, from, to, startWeekText, startYearText, startWeek, startYear,
                                     repeat, word);
        EXPECT_EQ(c.GraphicViewFlag, k.after);
    }
    EXPECT_TRUE(tp.interaction().allConsumed());
}

TEST_F(GeneralStatistics, EscEndsTheCommand) {
    // A default Reply is not accepted, which is how the dialog reports Esc.
    tp.interaction().expectDialog("WeekInput", [](const platform::Prompt&) { return platform::Reply{}; });
    statistics::ShowDrawStatistics();
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_FALSE(shell::standInWorkers().contains("ShowNumberStatisticsPages"));
}

TEST(AnalysisRange, TheZusatzzahlOptionByCommand) {
    test::TestPlatform tp;
    core::state().DrawHistoryAvailable = true;
    core::state().OptionCount = 4;
    // The index is the position among the dialog's options, starting at 0. For 5001 two devices
    // and the general tables come first, so the Zusatzzahl is at 3.
    const std::pair<int16_t, int16_t> cases[] = {{5004, 0}, {5008, 0}, {5007, 2}, {5001, 3}, {5005, 4}};
    for (const auto& [command, index] : cases) {
        core::state().CommandId = command;
        EXPECT_EQ(statistics::zusatzzahlOptionIndex(), index) << command;
    }
    core::state().DrawHistoryAvailable = false;
    core::state().CommandId = 5001;
    // Without the draw history the general-tables option drops out and the Zusatzzahl moves up
    // from 3 to 2.
    EXPECT_EQ(statistics::zusatzzahlOptionIndex(), 2) << "without the general-tables option";
    core::state().OptionCount = -1;
    EXPECT_EQ(statistics::zusatzzahlOptionIndex(), -1) << "Polen: no option";
}

TEST(AnalysisRange, TheBaseLineNamesRoundsInAustria) {
    test::TestPlatform tp;
    test::enterCountry(17);
    core::SelectGameForm(1, 1);
    auto& c = core::state();
    c.ShowBasisLine = true;
    core::state().CommandTitle = QStringLiteral("Gewinnerwartungsanalyse");
    core::GetStatisticsBaseText(12, QStringLiteral("1/26"), QStringLiteral("12/26"), QStringLiteral("Mit"));
    // The count still speaks of Ziehungen; the two ends of the range are what change to Runde.
    EXPECT_EQ(core::state().HeadLines.at(3),
              QStringLiteral("Basis: 12 Ziehungen von Runde 1/26 bis Runde 12/26"));
}

// PairCounts is indexed by partner first and number second, and the diagonal holds how often the
// number itself was drawn. Pairs are entered in one direction only, so 3 and 12 gain no count from
// 7 and stay out of the first places.
TEST(PartnerSummary, BestPartnersAndTheirRanking) {
    test::TestPlatform tp;
    auto& a = statistics::analysisState();
    // 7 drawn 10 times: 3 and 12 with it 10 times (a tie with 7 itself), 40 five times.
    a.PairCounts[7][7] = 10;
    a.PairCounts[12][7] = a.PairCounts[3][7] = 10;
    a.PairCounts[40][7] = 5;
    a.PairCounts[9][9] = 4;
    // Again a tie, this time between 20 and 30; the lower number, 20, must win.
    a.PairCounts[30][9] = a.PairCounts[20][9] = 4;
    a.PairCounts[8][8] = 4;
    a.PairCounts[1][8] = 4;
    statistics::BuildPartnerSummary(0, 1, 49);
    const auto& p = a.PartnerFile;
    EXPECT_EQ(p.BestPartner[7], 3) << "not 7 itself; the lower of the tied partners";
    EXPECT_EQ(p.BestPartnerCount[7], 10);
    EXPECT_EQ(p.BestPartner[9], 20);
    EXPECT_EQ(p.PairRanking[1], 7);
    EXPECT_EQ(p.PairRankingCount[1], 10);
    // 8 and 9 both have 4, so 8 takes place 2 and 9 place 3, behind 7 with 10.
    EXPECT_EQ(p.PairRanking[2], 8) << "equal counts in ascending order of number";
    EXPECT_EQ(p.PairRanking[3], 9);
    EXPECT_EQ(p.PairRankingCount[2], 4);
}

TEST(PartnerSummary, TheGraphicViewShowsTheNumberItselfAsTheLowest) {
    test::TestPlatform tp;
    auto& a = statistics::analysisState();
    // The counts run from 3 (for 5, 10 and so on) to 7 (for 4, 9 and so on). Number 7 would get 3
    // + 2 = 5 but is overwritten with its own 40.
    for (int i = 1; i <= 49; ++i) a.PairCounts[i][7] = 3 + i % 5;
    a.PairCounts[7][7] = 40;
    core::state().GraphicViewFlag = true;
    leaveStatisticsPages(tp);
    statistics::BuildPartnerSummary(-1, 7, 7);
    // The 40 on the diagonal is replaced by the lowest partner count, 3, both in the frequencies
    // and in the first sort key.
    EXPECT_EQ(core::state().NumberFrequency[7], 3);
    EXPECT_EQ(statistics::serviceState().FrequencySortKeys[1], 3);
    EXPECT_TRUE(tp.interaction().allConsumed()) << "the pages are shown";
}

}  // namespace
