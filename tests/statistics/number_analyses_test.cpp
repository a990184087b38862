// The number analyses 5004, 5005, 5007 and 5008 over small histories: the range dialog, the count,
// the PRT file, the run lines and group lists of the Mehrlinge, the tie table of the win
// expectation and the storing of preferred numbers; the options dialog's controller.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVariantMap>
#include <random>
#include <set>

#include "core/calendar.h"
#include "core/game.h"
#include "core/name_tables.h"
#include "core/output_form.h"
#include "core/packed.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/history_files.h"
#include "draws/shipped_history.h"
#include "draws/state.h"
#include "platform/recording_surface.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/function_flags.h"
#include "shell/navigation.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "statistics/analysis_options.h"
#include "statistics/analysis_state.h"
#include "statistics/draw_counting.h"
#include "statistics/mehrling_analysis.h"
#include "statistics/number_analysis.h"
#include "statistics/partner_analysis.h"
#include "statistics/preferred_numbers.h"
#include "statistics/rebuild.h"
#include "statistics/store.h"
#include "statistics/win_expectation.h"
#include "statistics/win_expectation_display.h"
#include "support/draw_history.h"
#include "support/game_setup.h"
#include "support/history_fixture.h"
#include "support/synthetic_listing.h"
#include "support/test_platform.h"
#include "tickets/number_files.h"
#include "tickets/state.h"

namespace numaris::test {
namespace {

using platform::Prompt;
using platform::PromptKind;
using platform::Reply;
using statistics::AnalysisOptionsController;

// Shorthand for the analysis state. It hands out a reference, so a test that clears a table here
// clears the very one the analysis works on.
statistics::AnalysisState& a() {
    return statistics::analysisState();
}

// The text of the output window's boxes.
QStringList screenText() {
    // Collects the lines box by box, and page by page within a box. With no output window open the
    // result is an empty list, not a failure.
    QStringList lines;
    const auto& form = core::state().OutputForm;
    if (!form) return lines;
    for (int i = 0; i < int(form->OutputBox.size()); ++i) {
        // The cast gives null when a box has no recording surface, and such a box is skipped. Box
        // 0 is read whatever its visible flag says; the flag counts from box 1 on.
        const auto* box = dynamic_cast<const platform::RecordingSurface*>(form->box(i));
        // A panel the page hid is not on the screen.
        if (!box || (i > 0 && !form->OutputBox[size_t(i)].visible)) continue;
        for (int pg = 0; pg < box->pageCount(); ++pg) lines << box->page(pg).textLines();
    }
    return lines;
}

// Fixture for the analysis tests. A test builds a history with makeHistory, queues its answers in
// the order the analysis will ask (range, options, pages), and then calls run. The answers are
// callbacks that fire inside run, so they must be queued before it, and whatever they write to
// must still be alive then.
class NumberAnalyses : public ::testing::Test {
  protected:
    // When set, answerRange first queues the reply to the notice that the statistics period
    // differs from the history. The fixture over the shipped history switches it on.
    bool periodNotice = false;
    TestPlatform tp;
    // Set by makeHistory and read by pairCount, so the expected counts come from the input draws
    // and not from anything the program stored.
    std::vector<std::array<uint8_t, 7>> draws;  // week 1.. of 2026
    void SetUp() override {
        enterCountry(10);
        core::SelectGameForm(1, 1);
        // Years count from 1900, so 126 is 2026. Week 52 lies after the last week of the histories
        // the tests build here, which reach week 30 at most.
        setCurrentWeek(126, 52);
    }
    // Lotto am Samstag with the given draws (week 1.. of 2026), payouts in every week when asked,
    // the statistics stored over them.
    // `span`: the history reaches week `span`, the weeks after the given draws are blank records.
    void makeHistory(const std::vector<std::array<uint8_t, 7>>& weeks, bool payouts, int16_t span = 0) {
        draws = weeks;
        const auto drawn = static_cast<int16_t>(weeks.size());
        // The history ends at the later of the two weeks. Three draws with span 10 give records
        // for weeks 1 to 10, of which 4 to 10 stay blank; with the default span 0 the history ends
        // at the last draw.
        const auto last = std::max(drawn, span);
        HistoryFixture h(126, 1, 126, last);
        for (int16_t w = 1; w <= drawn; ++w) {
            h.addDraw(126, w, weeks[static_cast<size_t>(w - 1)], 3);
            // Payouts that vary by week: high in the first weeks, low later.
            if (payouts) {
                // The factor runs through 1 to 9 without a repeat for nine weeks, because 5 and 9
                // share no divisor: week 1 gives 6, week 2 gives 2, week 3 gives 7, week 9 gives
                // 1. Week 10 starts again with 6.
                const int f = (w * 5) % 9 + 1;  // 1..9
                // One factor scales the whole row, so weeks differ in height while the ratio
                // between the classes stays the same. In week 2 (factor 2) the second entry is
                // 300000, in week 9 it is 150000.
                h.addPayouts(126, w, {0, 150000 * f, 30000 * f, 2000 * f, 300 * f, 80 * f, 50 * f});
            }
        }
        rt::FileTable::instance().open(tickets::kParFileNo, dataPath("LO49PARS.GER"), 250);
        // The weeks have to be in the fixture before the history is opened, and the range below
        // has to be set before RebuildStatistics, which computes over both.
        draws::OpenHistoryFiles(0);
        auto& s = statistics::serviceState();
        // The range is held twice, as the texts of the input fields with a two-digit year and as
        // numbers with the year counted from 1900. Both forms must name the same weeks: 26 here
        // and 126 below.
        s.StatisticsStartWeekText = QStringLiteral("1");
        s.StatisticsStartYearText = QStringLiteral("26");
        // The statistics cover the weeks with draws.
        s.StatisticsEndWeekText = QString::number(drawn);
        s.StatisticsEndYearText = QStringLiteral("26");
        s.StatisticsStartWeek = 1;
        s.RangeStartYear = 126;
        s.StatisticsEndWeek = drawn;
        s.RangeEndYear = 126;
        core::state().DrawHistoryAvailable = true;
        // Tells the program whether payouts exist, in step with whether the loop above stored
        // them.
        core::state().PayoutHistoryAvailable = payouts;
        statistics::RebuildStatistics();
        // Clears what the setup left in the prompt queue and the log, so that a later allConsumed
        // speaks about the test's own answers.
        tp.interaction().dropPending();
        shell::standInLog().clear();
    }
    // The same count and seed must give the same draws in every run: the golden text of the win
    // expectation rests on seeded(16, 9).
    static std::vector<test::SyntheticDraw> seeded(int count, unsigned seed) {
        return test::seededDraws(count, seed, 49, true);
    }
    // The range dialog answered with the whole range and these options.
    void answerRange(QVariantList options, QStringList* lines = nullptr, QVariantList percents = {}) {
        // Statistics over less than the history: the period dialog says so first.
        if (periodNotice) tp.interaction().expectMessage(QString(), QStringLiteral("unterscheidet sich"), 0);
        // The options and percents are captured by value because the callback runs during run,
        // long after this function has returned. The lines pointer is not copied deeply, so the
        // caller's list must outlive the run.
        tp.interaction().expectDialog("WeekInput", [options, lines, percents](const Prompt& p) {
            if (lines) *lines = p.lines;
            Reply r;
            r.accepted = true;
            // Options are switches in the old Basic manner, -1 for on and 0 for off. Their meaning
            // depends on the command: for 5004 the single entry is the Zusatzzahl, for 5005
            // entries 1 to 4 are screen, details, groups and Zusatzzahl.
            QVariantMap m{{"options", options}};
            // The key is left out when the test gives no percentages, so the reply differs from
            // one that carries an empty list.
            if (!percents.isEmpty()) m.insert("percents", percents);
            r.value = m;
            return r;
        });
    }
    // The options dialog: option `index` (-1 Abbrechen), the number texts.
    void answerOptions(int index, QString first = "Alle", QString second = "Alle", bool printer = false) {
        tp.interaction().expectDialog("MultPartParameter", [=](const Prompt& p) {
            // The prompt carries the live controller, which is driven here as a user would drive
            // it. If the context held another type, the cast would throw and the test would fail.
            auto* o = std::any_cast<AnalysisOptionsController*>(p.context);
            if (index < 0) {
                // A cancelled options dialog is how the partner analysis is brought to an end: it
                // asks again after every listing, so tests queue -1 as their last answer.
                o->esc();
                return Reply{};
            }
            // The index counts from 0 while the resulting variant counts from 1. For the
            // Mehrlinge, index 0 is every length and index k is length k + 1, so 1 means Zwillinge
            // and 3 means Vierlinge.
            o->optionClick(index);
            o->setFieldText(0, first);
            o->setFieldText(1, second);
            if (printer) {
                o->setChecked("DeviceOption(0)", true);
                o->setChecked("DeviceOption(1)", false);
            }
            o->ok();
            return Reply{0, {}, true};
        });
    }
    // Every screen page: its text appended to `pages`, then on.
    void collectPages(QStringList* pages, int count = 40) {
        // Queues a fixed number of page answers. The default of 40 is meant to be more than a
        // listing needs, and the test then drops the rest; a test that checks allConsumed must
        // pass the exact number of pages.
        for (int i = 0; i < count; ++i)
            tp.interaction().expect(PromptKind::PageWait, [pages](const Prompt& p) {
                // The page is read at the moment the program waits for a key, before the answer
                // turns it. Head lines are numbered from 1 and get the prefix HEAD, so a test can
                // tell a heading from the same words in the body.
                if (pages) {
                    for (int i = 1; i <= core::state().LineCount; ++i)
                        *pages << "HEAD " + core::state().HeadLines.at(i);
                    *pages << screenText() << QStringLiteral("----");
                }
                // The answer is built and called on the spot, so the same callback both records
                // the page and pages down.
                return pageKey(shell::nav_key::PageDown)(p);
            });
    }
    // Runs one analysis command to its end, with the prompts queued before. It sets the state a
    // command expects to find, and takes the mode flags back afterwards so that a second run in
    // the same test starts with its own mode.
    void run(int16_t id, const QString& title) {
        // As the command frame begins a command.
        core::state().ContinueFlag = -1;
        core::state().BreakFlag = 0;
        core::state().WeekInHistoryRange = true;
        openListingWindow(title);
        // The command number goes in before SetFunctionFlags is called, and the mode flags are set
        // after it so that they hold whatever that call did.
        core::state().CommandId = id;
        shell::SetFunctionFlags();
        core::state().StatisticsGroup = true;
        core::state().StatisticsCommand = true;
        core::state().PartnerAnalysisMode = id == 5004;
        core::state().MultipleAnalysisMode = id == 5005;
        core::state().WinExpectationMode = id == 5007;
        // Preferred numbers need two flags, set together and cleared together.
        core::state().PreferredCalcMode = core::state().PreferredNumbersMode = id == 5008;
        // The win expectation and the preferred numbers (5007 and 5008) are started with -1, the
        // partner and Mehrling analyses with 0.
        statistics::RunNumberAnalysis(id >= 5007 ? -1 : 0);
        core::state().PartnerAnalysisMode = core::state().MultipleAnalysisMode =
            core::state().WinExpectationMode = core::state().PreferredCalcMode =
                core::state().PreferredNumbersMode = false;
    }
    // An independent pair count over the draws (with or without the Zusatzzahl).
    std::array<std::array<int, 50>, 50> pairCount(bool withZusatzzahl) const {
        // Every ordered pair of a draw is counted, the pair of a number with itself included. The
        // matrix is therefore symmetric, and its diagonal holds how often each number was drawn. A
        // draw of six numbers adds 36 in total.
        std::array<std::array<int, 50>, 50> m{};
        for (const auto& d : draws) {
            // The Zusatzzahl stands at index 6 and takes part when asked for. Zeros are left out,
            // so a missing Zusatzzahl does not count as a number 0.
            std::vector<int> n;
            for (int i = 0; i < (withZusatzzahl ? 7 : 6); ++i)
                if (d[static_cast<size_t>(i)] != 0) n.push_back(d[static_cast<size_t>(i)]);
            for (int x : n)
                for (int y : n) ++m[static_cast<size_t>(x)][static_cast<size_t>(y)];
        }
        return m;
    }
    static QString prtPath() { return rt::resolvePath(statistics::partnerFileName()); }
    // Reads one record of 49 two-byte integers, 98 bytes. Records count from 1, so record 5 starts
    // at byte 392. A missing file gives zeros, and a short one leaves zeros where its data ends.
    // The bytes go straight into the integers, in the byte order of the machine.
    static std::array<int16_t, 49> record(int n) {
        std::array<int16_t, 49> r{};
        QFile f(prtPath());
        if (f.open(QIODevice::ReadOnly) && f.seek((n - 1) * 98))
            f.read(reinterpret_cast<char*>(r.data()), 98);
        return r;
    }
};

// ---- the options dialog -----------------------------------------------------------------------

TEST_F(NumberAnalyses, TheMehrlingOptionsFollowTheGame) {
    // The list of options depends on how many numbers can form a run: 6 in the first game, 7 once
    // the Zusatzzahl counts, 5 in the game with five numbers.
    const struct {
        int16_t country, form;
        bool zusatzzahl;
        QString last;
        int count;
    } cases[] = {
        {10, 1, false, "&Sechslinge", 6},
        {10, 1, true, "S&iebenlinge", 7},
        {18, 3, false, QString::fromUtf8("&Fünflinge"), 5},  // Polen 5 aus 42
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        enterCountry(c.country);
        core::SelectGameForm(c.form, 1);
        // Must be set before load, which is where the dialog builds its options for the game.
        statistics::serviceState().WithZusatzzahl = c.zusatzzahl;
        core::state().CommandId = 5005;
        AnalysisOptionsController o;
        o.load();
        // OptionCount is the highest index, not the number of options. With six numbers there are
        // six options, the one for all lengths plus lengths 2 to 6, and OptionCount is 5.
        EXPECT_EQ(o.OptionCount + 1, c.count);
        EXPECT_EQ(o.optionCaption(0), "&Alle Mehrlinge");
        EXPECT_EQ(o.optionCaption(o.OptionCount), c.last);
        EXPECT_EQ(o.controls().caption(QString()), "Parameter Mehrlingsanalyse");
        EXPECT_FALSE(o.visible("DeviceFrame"));
    }
}

TEST_F(NumberAnalyses, TheNumberFieldsTakeAlleOrANumberOfTheGame) {
    core::state().CommandId = 5004;
    statistics::numberAnalysisState().OptionsFirstShow = true;
    AnalysisOptionsController o;
    o.load();
    o.activate();
    o.optionClick(1);
    EXPECT_TRUE(o.visible("ZahlFrame"));
    EXPECT_TRUE(o.visible("ZahlFeld(1)"));
    EXPECT_EQ(o.controls().caption("ZahlLabel(0)"), "1. Zahl");
    // The borders of the game from both sides: 1 and 49 pass, 0 and 50 do not. Case and
    // surrounding blanks do not matter, while a digit followed by a letter is refused as a whole.
    const struct {
        QString text;
        bool accepted;
    } cases[] = {{"alle", true}, {" 49 ", true}, {"1", true}, {"0", false}, {"50", false}, {"7x", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        o.setFieldText(0, c.text);
        o.setFieldText(1, "ALLE");
        // The message is expected just for refused texts. Its answer 0 returns to the dialog,
        // which is why ok gives false in these cases.
        if (!c.accepted)
            tp.interaction().expectMessage("FEHLER", QString::fromUtf8("Wert muß zwischen 1 und 49 sein!"),
                                           0);
        EXPECT_EQ(o.ok(), c.accepted);
        EXPECT_TRUE(tp.interaction().allConsumed());
        if (c.accepted) {
            // The text is stored without its blanks but otherwise as typed, so "alle" keeps its
            // small letters.
            EXPECT_EQ(statistics::numberAnalysisState().FirstNumberText, c.text.trimmed());
        }
        o.activate();
    }
    // Abbrechen in the message acts as Esc.
    o.setFieldText(0, "0");
    tp.interaction().expectMessage("FEHLER", QString::fromUtf8("Wert muß zwischen"), 1);
    EXPECT_TRUE(o.ok());
    EXPECT_FALSE(o.accepted);
    EXPECT_EQ(statistics::numberAnalysisState().AnalysisVariant, 0);
}

TEST_F(NumberAnalyses, OkNeedsAnOptionAndTheScreenIsTakenWithoutADevice) {
    core::state().CommandId = 5004;
    AnalysisOptionsController o;
    o.load();
    o.activate();
    tp.interaction().expectMessage("HINWEIS", QString::fromUtf8("Sie müssen eine Funktion auswählen!"), 0);
    EXPECT_FALSE(o.ok()) << "no option selected: the dialog stays";
    // Each row is what is ticked and what must come out. The second row is the special one: with
    // neither device ticked the output goes to the screen. Both devices together are allowed.
    const struct {
        bool printer, screen, wantPrinter, wantScreen;
    } cases[] = {{true, false, true, false}, {false, false, false, true}, {true, true, true, true}};
    for (const auto& c : cases) {
        // The option is clicked anew for each case, since ok refuses without one and the loop must
        // test the devices alone.
        o.optionClick(0);
        o.setChecked("DeviceOption(0)", c.printer);
        o.setChecked("DeviceOption(1)", c.screen);
        EXPECT_TRUE(o.ok());
        EXPECT_EQ(core::state().PrinterRequested, c.wantPrinter);
        EXPECT_EQ(core::state().ScreenOutput, c.wantScreen);
    }
    // Option 3 shows one number row and the display frame, the devices right-aligned.
    o.optionClick(2);
    EXPECT_FALSE(o.visible("ZahlFeld(1)"));
    EXPECT_TRUE(o.visible("GraphModeFrame"));
    EXPECT_EQ(o.controls().caption("ZahlLabel(0)"), "Zahl");
    EXPECT_EQ(o.controls().get("DeviceFrame", core::ControlProp::Left).toInt(), 315 + 4605 - 1680);
}

// ---- partner numbers --------------------------------------------------------------------------

TEST_F(NumberAnalyses, ThePartnerCountIsStoredInThePrtFile) {
    auto weeks = seeded(30, 11);
    // Week 5 gets a Zusatzzahl of 0, the mark for a missing one. Counted as a number, it would
    // fill row 0 of the matrix, which the last check of this test rules out.
    weeks[4][6] = 0;  // a missing Zusatzzahl
    makeHistory(weeks, false);
    answerRange({-1});  // with the Zusatzzahl
    // The options dialog is cancelled at once, yet the file must be complete: counting and storing
    // come before that dialog.
    answerOptions(-1);
    run(5004, "Partnerzahlenanalyse");
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const auto m = pairCount(true);
    // Golden records: the header, then column k of the matrix in record k + 5.
    QFile f(prtPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Five leading records (the header and four summary records) and 49 matrix records, 54 records
    // of 98 bytes or 5292 in all.
    ASSERT_EQ(bytes.size(), 54 * 98);
    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, the 1 of 1/26 would become part of the escape before it. The length 14 is given
    // because the text contains a zero byte, where a plain C string would end. The bytes 1e 00 are
    // 30 in little-endian order, like the 30 weeks drawn.
    EXPECT_EQ(bytes.mid(0, 14), QByteArray("\xff\xff\x1e\x00"
                                           "1/26 30/26",
                                           14));
    // Blanks fill the header up to the record length, 14 + 84 = 98.
    EXPECT_EQ(bytes.mid(14, 84), QByteArray(84, ' '));
    for (int k = 1; k <= 49; ++k) {
        const auto r = record(k + 5);
        for (int l = 1; l <= 49; ++l) ASSERT_EQ(r[static_cast<size_t>(l - 1)], m[l][k]) << k << "/" << l;
    }
    // The summary: best partner other than the number itself, lowest number on a tie.
    const auto best = record(2), bestCount = record(3), ranking = record(4), rankCount = record(5);
    for (int k = 1; k <= 49; ++k) {
        // Starting at -1 gives a number a partner even if it was never drawn and its counts are
        // all 0. The strict comparison keeps the first, and so the lowest, partner on a tie.
        int want = 0, wantCount = -1;
        for (int l = 1; l <= 49; ++l)
            if (l != k && m[l][k] > wantCount) {
                want = l;
                wantCount = m[l][k];
            }
        EXPECT_EQ(best[static_cast<size_t>(k - 1)], want) << k;
        EXPECT_EQ(bestCount[static_cast<size_t>(k - 1)], wantCount) << k;
    }
    // Counts must not rise from one rank to the next, and equal counts must stand in rising order
    // of their numbers. Together the two rules leave one possible order.
    for (int i = 1; i < 49; ++i) {
        const int x = ranking[static_cast<size_t>(i - 1)], y = ranking[static_cast<size_t>(i)];
        EXPECT_GE(rankCount[static_cast<size_t>(i - 1)], rankCount[static_cast<size_t>(i)]);
        if (rankCount[static_cast<size_t>(i - 1)] == rankCount[static_cast<size_t>(i)]) {
            EXPECT_LT(x, y) << i;
        }
    }
    EXPECT_EQ(a().PairCounts[0], (std::array<int32_t, 50>{})) << "no row 0 for the missing Zusatzzahl";
}

TEST_F(NumberAnalyses, NeinShowsTheStoredCountsWhateverTheSettings) {
    makeHistory(seeded(12, 3), false);
    answerRange({0});  // without the Zusatzzahl
    answerOptions(-1);
    run(5004, "Partnerzahlenanalyse");
    // Read inside a lambda called on the spot, so the file is closed again before the second run
    // opens it.
    const QByteArray stored = [] {
        QFile f(prtPath());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // A second call asks; Nein shows the stored range and counts.
    a().PairCounts = {};
    statistics::serviceState().WithZusatzzahl = true;
    // Answer 1 is Nein, which keeps the stored analysis and shows it. No range dialog follows, so
    // none is queued.
    tp.interaction().expectMessage("HINWEIS", "Letzte vorhandene Partnerzahlenanalyse für 1/26 bis 12/26", 1);
    QStringList pages, self;
    answerOptions(1, "3", "5");
    collectPages(&pages, 1);
    // The second request asks for 3 with 3, to see that the pair line is dropped while the heading
    // about the number itself still appears.
    answerOptions(1, "3", "3");
    collectPages(&self, 1);
    answerOptions(-1);
    run(5004, "Partnerzahlenanalyse");
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    tp.interaction().dropPending();
    // Counted without the Zusatzzahl, as in the first run, although the setting now says
    // otherwise.
    const auto m = pairCount(false);
    EXPECT_EQ(a().PairCounts[5][3], m[5][3]);
    EXPECT_EQ(statistics::serviceState().AnalysisDrawCount, 12);
    const QString text = pages.join('\n');
    EXPECT_TRUE(text.contains(QString::fromUtf8("(Ohne Berücksichtigung der Zusatzzahl)")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Zahlenpaar  3/ 5 wurde %1 mal gezogen").arg(m[5][3])));
    EXPECT_FALSE(self.join('\n').contains("Zahlenpaar  3/ 3")) << "a number is no pair with itself";
    EXPECT_TRUE(self.join('\n').contains("HEAD Zahl 3 wurde")) << self.join('\n').toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Zahl 5 wurde %1 mal gezogen").arg(m[5][5])));
    QFile f(prtPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), stored) << "showing writes nothing";
}

TEST_F(NumberAnalyses, ACancelledPartnerRunLeavesNoEmptyPrtFile) {
    makeHistory(seeded(12, 3), false);
    // Abbrechen in the week dialog: nothing was counted or stored.
    tp.interaction().expectDialog("WeekInput", [](const Prompt&) { return Reply{}; });
    run(5004, "Partnerzahlenanalyse");
    tp.interaction().dropPending();
    EXPECT_FALSE(QFile::exists(prtPath()));
    // A stored analysis stays when a later run is cancelled.
    answerRange({0});
    answerOptions(-1);
    run(5004, "Partnerzahlenanalyse");
    const qint64 stored = QFileInfo(prtPath()).size();
    // Makes sure that the comparison of sizes at the end is not one of zero with zero.
    ASSERT_GT(stored, 0);
    // Answer 2 is Abbrechen, which must leave the stored file as it is.
    tp.interaction().expectMessage("HINWEIS", "Letzte vorhandene Partnerzahlenanalyse", 2);
    run(5004, "Partnerzahlenanalyse");
    tp.interaction().dropPending();
    EXPECT_EQ(QFileInfo(prtPath()).size(), stored);
}

TEST_F(NumberAnalyses, TheFrequentPairTablesHaveSeventeenLinesOfThreeColumns) {
    statistics::PartnerArray order{}, partner{}, counts{};
    // Plain values that can be followed by eye: rank k holds number k, its partner is the next
    // number (1 for 49), and its count is 100 - k.
    for (int k = 1; k <= 49; ++k) {
        order[static_cast<size_t>(k)] = static_cast<int16_t>(k);
        partner[static_cast<size_t>(k)] = static_cast<int16_t>(k == 49 ? 1 : k + 1);
        counts[static_cast<size_t>(k)] = static_cast<int16_t>(100 - k);
    }
    const QStringList lines = statistics::frequentPairLines(order, partner, counts);
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], " 1/ 2 -- 99 mal  #  18/19 -- 82 mal  #  35/36 -- 65 mal");
    EXPECT_EQ(lines[14].count('#'), 2);
    EXPECT_EQ(lines[15], "16/17 -- 84 mal  #  33/34 -- 67 mal") << "the third column ends after 15 entries";
    // A damaged file's numbers name no partner and index nothing.
    order[1] = 300;
    partner[2] = -7;
    const QStringList damaged = statistics::frequentPairLines(order, partner, counts);
    EXPECT_TRUE(damaged[0].startsWith("300/   -- 99 mal")) << damaged[0].toStdString();
    EXPECT_TRUE(damaged[1].startsWith(" 2/   --")) << damaged[1].toStdString();
}

TEST_F(NumberAnalyses, ShortOrGarbagePrtFilesAreReadAsFarAsTheyHold) {
    makeHistory(seeded(4, 5), false);
    // A fixed seed makes the garbage the same in every run, so a failing round can be repeated.
    std::mt19937 random(77);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes;
        // Lengths run from 0 to 5879 bytes. A complete file has 5292, so cut-off files and
        // overlong ones both occur.
        const int length = int(random() % (60 * 98));
        for (int i = 0; i < length; ++i) bytes += char(random() % 256);
        writeFile(statistics::partnerFileName(), bytes);
        ASSERT_TRUE(statistics::OpenPartnerFile());
        bool reuse = false;
        core::state().ContinueFlag = -1;
        // An empty file counts as no stored analysis: nothing is asked and reuse stays false. One
        // byte is enough for the question, and Nein then means reuse.
        if (length > 0) tp.interaction().expectMessage("HINWEIS", "Partnerzahlenanalyse", 1);
        ASSERT_TRUE(statistics::AskPartnerReuse(reuse));
        EXPECT_EQ(reuse, length > 0);
        const auto& f = a().PartnerFile;
        const QStringList lines =
            statistics::frequentPairLines(f.PairRanking, f.BestPartner, f.PairRankingCount);
        EXPECT_EQ(lines.size(), 17);
        // The file is closed in every round because the next one writes it anew.
        statistics::ClosePartnerFile();
    }
}

// ---- Mehrlinge --------------------------------------------------------------------------------

class MehrlingLines : public NumberAnalyses {
  protected:
    // One draw counted as the analysis counts it; the run line it gives.
    static QString runLine(std::array<int16_t, 8> numbers, int16_t size, int16_t variant, bool zusatzzahl) {
        // Counts a single draw outside a whole run of the command. The choice must be set before
        // the pass starts, and the hooks must be installed before the draw is counted.
        auto& n = statistics::numberAnalysisState();
        core::state().MultipleAnalysisMode = true;
        draws::serviceState().DrawSize = size;
        statistics::serviceState().WithZusatzzahl = zusatzzahl;
        n.AnalysisVariant = variant;
        // The details are off while the pass starts, so that no listing is begun, and on again
        // before the draw is counted, so that its run line is built.
        n.ShowMehrlingDetails = false;  // no listing: the line stays
        n.ShowMehrlingGroups = true;
        statistics::SetMehrlingChoice();
        statistics::StartMehrlingPass();
        n.ShowMehrlingDetails = true;
        statistics::InstallMehrlingHooks(true);
        // Comes after the hooks are installed, since that call would set the hook again. Without a
        // hook to take the line, it is still there to be read at the end.
        statistics::mehrlingHooks().DrawListLine = nullptr;
        // The rows count from 1, with the Zusatzzahl at index 7; entry 0 of the test's array is a
        // filler.
        for (int i = 1; i <= 7; ++i)
            core::state().CurrentRow[static_cast<size_t>(i)] = numbers[static_cast<size_t>(i)];
        QString list;
        statistics::RecordDrawStatistics(1, 0, 1, 1, list, 0);
        core::state().MultipleAnalysisMode = false;
        return statistics::mehrlingRunLine();
    }
};

TEST_F(MehrlingLines, RunLinesCarryTheirMarksAndJoins) {
    // Variant 1 lists every length with its size in front and a bar between lengths. Variant 2
    // lists pairs alone, joined by dashes and without the size. Variant 3 wants three in a row, so
    // a draw with two separate pairs gives an empty line.
    const struct {
        std::array<int16_t, 8> numbers;
        int16_t size, variant;
        bool zusatzzahl;
        QString line;
    } cases[] = {
        {{0, 3, 4, 5, 20, 21, 40, 0}, 6, 1, false, " 3: 3,4,5 | 2: 20,21"},
        {{0, 3, 4, 10, 11, 30, 40, 0}, 6, 2, false, "3,4 -- 10,11"},
        {{0, 3, 4, 10, 11, 30, 40, 0}, 6, 3, false, ""},
        // A Zusatzzahl 6 joins 5 and 7 when it is counted.
        {{0, 1, 5, 7, 20, 30, 40, 6}, 7, 1, true, " 3: 5,6,7"},
        {{0, 1, 5, 7, 20, 30, 40, 6}, 6, 1, false, ""},
        // A missing Zusatzzahl joins nothing.
        {{0, 1, 2, 7, 20, 30, 40, 0}, 7, 1, true, " 2: 1,2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(runLine(c.numbers, c.size, c.variant, c.zusatzzahl), c.line);
    }
}

TEST_F(MehrlingLines, TheFirstRunOfALengthAddsNoIntervalAndGroupsKeepTheirWeeks) {
    // Starts from empty counters. The draw of week 10 holds one pair, 48 and 49; the draw of week
    // 14 holds two, 1,2 and 48,49.
    statistics::ResetAnalysisCounters(6, 0);
    shell::state().LoopIndex = 10;
    runLine({0, 48, 49, 1, 10, 20, 30, 0}, 6, 2, false);
    shell::state().LoopIndex = 14;
    // The counters stay across draws of one pass.
    auto& n = statistics::numberAnalysisState();
    core::state().MultipleAnalysisMode = true;
    for (int i = 1; i <= 6; ++i)
        core::state().CurrentRow[static_cast<size_t>(i)] =
            std::array<int16_t, 6>{1, 2, 9, 30, 48, 49}[size_t(i - 1)];
    // Details are off here, as this second draw is checked through the counters and needs no run
    // line. The pass is not started again, since that belongs to the first draw.
    n.ShowMehrlingDetails = false;
    QString list;
    statistics::RecordDrawStatistics(1, 0, 1, 2, list, 0);
    core::state().MultipleAnalysisMode = false;
    // Index 1 stands for runs of two, the length less one. Three pairs came in turn: the first has
    // no predecessor and adds 0, the next adds 14 - 10 = 4, and the last adds 14 - 14 = 0.
    EXPECT_EQ(a().RunGapCount[1], 3);
    EXPECT_EQ(a().RunGapSum[1], 4) << "0 for the first run, 4 and 0 for the two runs of week 14";
    // A group is filed under its lowest number, so the pair 48,49 seen in both weeks is counted
    // twice in row 48, and 1,2 once in row 1.
    EXPECT_EQ(core::state().TicketRows[48][1], 2);
    EXPECT_EQ(core::state().TicketRows[1][1], 1);
    // Two characters for each appearance, in the order of the weeks. The sign tells the draw
    // within the week, so a reader has to take the absolute value for the week.
    const QString packed = n.MehrlingWeekLists[48][1];
    ASSERT_EQ(packed.size(), 4);
    EXPECT_EQ(core::DecodeNumber(packed.mid(0, 2), 2), 10);
    EXPECT_EQ(core::DecodeNumber(packed.mid(2, 2), 2), -14) << "draw B is negated";
}

TEST_F(NumberAnalyses, TheMehrlingAnalysisListsGroupsAndTheNeverDrawn) {
    // Week 1 has a run of three and a pair, week 2 a pair, week 3 two pairs, and week 4 none. That
    // makes four pairs, and week 4 is the end draw from which the distances are counted.
    std::vector<std::array<uint8_t, 7>> weeks = {{3, 4, 5, 20, 21, 40, 9},
                                                 {1, 12, 23, 34, 48, 49, 45},
                                                 {3, 4, 10, 11, 30, 40, 6},
                                                 {2, 9, 17, 26, 33, 41, 7}};
    makeHistory(weeks, false);
    answerRange({0, -1, 0, -1, 0});  // screen, groups, without the Zusatzzahl
    answerOptions(1);                // Zwillinge
    QStringList pages;
    collectPages(&pages, 3);
    // After its listings the Mehrling analysis returns to the range dialog, and the unaccepted
    // reply there ends the command.
    tp.interaction().expectDialog("WeekInput", [](const Prompt&) { return Reply{}; });
    run(5005, "Mehrlingsanalyse");
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const QString text = pages.join('\n');
    EXPECT_TRUE(text.contains("HEAD 4 Zwillinge in Zahlengruppen (aufgetreten XXXX Wochen vor Endziehung)"))
        << text.toStdString();
    // 3,4,5 of week 1 is a Drilling; 48,49 of week 2 stand without the Zusatzzahl 45.
    EXPECT_TRUE(text.contains("1:  3, 4 -- 3/26:  3, 4,10,11,30,40 (   1)")) << text.toStdString();
    EXPECT_TRUE(text.contains("2: 10,11 -- 3/26:  3, 4,10,11,30,40 (   1)")) << text.toStdString();
    EXPECT_TRUE(text.contains("3: 20,21 -- 1/26:  3, 4, 5,20,21,40 (   3)")) << text.toStdString();
    EXPECT_TRUE(text.contains("4: 48,49 -- 2/26:  1,12,23,34,48,49 (   2)")) << text.toStdString();
    EXPECT_FALSE(text.contains("49,50"));
    // 48 groups, 4 drawn: 44 never.
    EXPECT_TRUE(text.contains("HEAD 44 Zwillinge in Zahlengruppen, die nicht aufgetreten sind"))
        << text.toStdString();
}

TEST_F(NumberAnalyses, TheZusatzzahlOptionCountsSevenNumbersAndOffersSiebenlinge) {
    // In week 1 the Zusatzzahl 6 closes the gap between 5 and 7, which makes a run of seven. Week
    // 2 has no Zusatzzahl, and its one run is 40,41.
    makeHistory({{1, 2, 3, 4, 5, 7, 6}, {10, 20, 30, 40, 41, 49, 0}}, false);
    answerRange({0, -1, 0, -1, -1});  // screen, groups, with the Zusatzzahl
    QStringList captions;
    // Answered by hand and not through answerOptions, because the test also wants the captions the
    // dialog offered.
    tp.interaction().expectDialog("MultPartParameter", [&captions](const Prompt& p) {
        captions = p.lines;
        auto* o = std::any_cast<AnalysisOptionsController*>(p.context);
        o->optionClick(6);
        o->ok();
        return Reply{0, {}, true};
    });
    QStringList pages;
    collectPages(&pages, 3);
    tp.interaction().expectDialog("WeekInput", [](const Prompt&) { return Reply{}; });
    run(5005, "Mehrlingsanalyse");
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(draws::serviceState().DrawSize, 7);
    EXPECT_EQ(captions.value(6), "S&iebenlinge");
    EXPECT_EQ(a().MehrlingRunCount[6][1], 1) << "1..7 with the Zusatzzahl 6 in its place";
    EXPECT_TRUE(pages.join('\n').contains("1:  1, 2, 3, 4, 5, 6, 7 -- 1/26:  1, 2, 3, 4, 5, 6, 7 (   1)"))
        << pages.join('\n').toStdString();
}

TEST_F(NumberAnalyses, TheDetailsListTheRunsDrawByDrawAndTheSummary) {
    // Week 3 has no neighbouring numbers. It must be missing from the list and still be counted as
    // a draw without a run, at index 0.
    makeHistory({{3, 4, 5, 20, 21, 40, 9}, {1, 12, 23, 34, 48, 49, 45}, {2, 9, 17, 26, 33, 41, 7}}, false);
    answerRange({0, -1, -1, 0, 0});  // screen, details, without the groups
    answerOptions(0);                // all lengths
    QStringList pages;
    collectPages(&pages, 1);
    tp.interaction().expectDialog("WeekInput", [](const Prompt&) { return Reply{}; });
    run(5005, "Mehrlingsanalyse");
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const QString text = pages.join('\n');
    EXPECT_TRUE(text.contains(" 1/26: ")) << text.toStdString();
    EXPECT_TRUE(text.contains(" 3: 3,4,5 | 2: 20,21")) << text.toStdString();
    EXPECT_TRUE(text.contains(" 2: 48,49")) << text.toStdString();
    EXPECT_FALSE(text.contains(" 3/26: ")) << "a draw without a run is not listed";
    EXPECT_TRUE(text.contains("Anzahl")) << text.toStdString();
    EXPECT_TRUE(text.contains("(Wochen)"));
    EXPECT_EQ(a().MehrlingRunCount[0][1], 1) << "week 3 has no run";
}

TEST_F(NumberAnalyses, ATwoDrawWeekGivesTwoDrawsWithTheirOwnPayouts) {
    // A game with two draws a week, so one history record holds both. The check below stops the
    // test if the game was not chosen as such.
    core::SelectGameForm(2, 1);  // Lotto am Mittwoch: draws A and B
    ASSERT_TRUE(core::state().DoubleDrawGame);
    auto& d = draws::serviceState();
    d.CurrentHisRecord = {};
    for (int i = 0; i < 7; ++i) {
        // The two draws share no number (1 to 7 against 20 to 26), and their payouts differ by a
        // factor of 100, so a mix-up of the draws shows in any value.
        d.CurrentHisRecord.DrawA[i] = static_cast<uint8_t>(i + 1);
        d.CurrentHisRecord.DrawB[i] = static_cast<uint8_t>(i + 20);
    }
    for (int k = 0; k < 7; ++k) {
        d.CurrentQuoRecordAB.PayoutsA[k] = 1000 * (k + 1);
        d.CurrentQuoRecordAB.PayoutsB[k] = 10 * (k + 1);
    }
    statistics::LoadAnalysisDraw(1, true);
    EXPECT_EQ(core::state().CurrentRow[1], 1);
    // Stored payouts are in tenths: class 2 of draw A is stored as 2000 and read as 200. Classes
    // count from 1 while the record's array counts from 0.
    EXPECT_EQ(a().LotteryPayouts[2], rt::Currency::fromInt(200));
    EXPECT_EQ(a().LotteryPayouts[7], rt::Currency::fromInt(700));
    statistics::LoadAnalysisDraw(2, true);
    EXPECT_EQ(core::state().CurrentRow[1], 20);
    EXPECT_EQ(core::state().CurrentRow[7], 26);
    EXPECT_EQ(a().LotteryPayouts[2], rt::Currency::fromInt(2));
    EXPECT_EQ(a().LotteryPayouts[5], rt::Currency::fromInt(5));
    // The record does hold a sixth value for draw B, 60, but it must not come through, nor may an
    // amount left over from draw A.
    EXPECT_EQ(a().LotteryPayouts[6], rt::Currency{}) << "draw B has five classes";
}

TEST_F(NumberAnalyses, NoRunOfTheKindSaysSo) {
    // Odd numbers in one week and even ones in the other, so no two drawn numbers are neighbours
    // and no run of any length exists.
    makeHistory({{1, 3, 5, 7, 9, 11, 13}, {2, 4, 6, 8, 10, 12, 14}}, false);
    answerRange({0, -1, 0, -1, 0});
    answerOptions(3);  // Vierlinge
    tp.interaction().expectMessage("HINWEIS", "Keine Vierlinge vorhanden!!", 0);
    run(5005, "Mehrlingsanalyse");
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
}

// ---- win expectation --------------------------------------------------------------------------

TEST_F(NumberAnalyses, TheTieTableFollowsItsColumns) {
    // The names label the rows of the table, so they must be set before it is built.
    core::SetRatingNames();
    auto& s = a();
    s.StrongTie = {};
    s.WeakTie = {};
    s.NeutralNumber = {};
    // The first index is the number and the second the rating: 1 low, 2 middle, 3 high. Number 7
    // is tied twice with different ratings and must appear once in each column.
    s.StrongTie[7][3] = 1;                                 // strongly high
    s.WeakTie[7][2] = 1;                                   // weakly middle
    for (int m = 10; m <= 40; ++m) s.StrongTie[m][1] = 1;  // a long low group
    s.NeutralNumber[49] = 1;
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide);
        const QStringList lines = statistics::tieTableLines(wide);
        // Line positions at which the two columns end, for the narrow and the wide page. A bar
        // stands just before each of them, and a line is exactly as long as the second value.
        const int first = wide ? 43 : 33, second = wide ? 93 : 78;
        for (const QString& l : lines) {
            EXPECT_EQ(l.size(), second) << l.toStdString();
            EXPECT_EQ(l.at(9), u'|') << l.toStdString();
            if (!l.startsWith(" Neutral") && !l.startsWith("         |  ")) {
                EXPECT_EQ(l.at(first - 1), u'|') << l.toStdString();
            }
            EXPECT_EQ(l.at(second - 1), u'|');
        }
        // indexOf with an expression matches whole lines, hence the trailing part that takes in
        // the rest of the line.
        const int high = int(lines.indexOf(QRegularExpression("Hoch .*")));
        const int middle = int(lines.indexOf(QRegularExpression("Mittel .*")));
        ASSERT_GE(high, 0);
        ASSERT_GE(middle, 0);
        // The strong column is cut out between the bar at position 9 and the one before the first
        // border. Number 7 must be there for high and in the weak column for middle, with the
        // strong column empty in that row.
        EXPECT_EQ(lines[high].mid(10, first - 11).trimmed(), "7");
        EXPECT_EQ(lines[middle].mid(first, second - first - 1).trimmed(), "7");
        EXPECT_EQ(lines[middle].mid(10, first - 11).trimmed(), "");
        // The low group runs over further lines with a blank label.
        EXPECT_TRUE(lines[0].startsWith("Niedrig  |  10, 11,"));
        EXPECT_TRUE(lines[1].startsWith("         |")) << lines[1].toStdString();
        QStringList low;
        for (int i = 0; i < middle - 1; ++i)
            for (const QString& v : lines[i].mid(10, first - 11).split(u',', Qt::SkipEmptyParts))
                if (!v.trimmed().isEmpty()) low << v.trimmed();
        // The numbers 10 to 40 are 31 values. Size and contents together show that breaking the
        // group over several lines neither loses nor repeats one.
        EXPECT_EQ(low.size(), 31);
        for (int m = 10; m <= 40; ++m) EXPECT_TRUE(low.contains(QString::number(m))) << m;
        EXPECT_TRUE(lines.last().startsWith(" Neutral |  49"));
    }
}

TEST_F(NumberAnalyses, TheWinExpectationDisplayMatchesItsGoldenText) {
    numaris::installSlots();  // the group grids go through the tip listing
    makeHistory(seeded(16, 9), true);
    QStringList pages;
    answerRange({0, -1, 0});
    collectPages(&pages);
    run(5007, "Gewinnerwartungsanalyse");
    tp.interaction().dropPending();
    const QString text = pages.join('\n');
    EXPECT_TRUE(text.contains("Bedeutung der Zahlen"));
    EXPECT_TRUE(text.contains(" Sehr hoch (>45%)                 Hoch (>=35%)"));
    EXPECT_FALSE(text.contains("keine Gewinnquoten")) << "payouts were there";
    // Every number stands in the tie table, in a group or as neutral, independently of the golden text.
    std::set<int> seen;
    // The tie table is on the first page, so reading stops at the first page mark. Headings are
    // skipped because their figures are not entries of the table.
    for (const QString& line : pages) {
        if (line == "----") break;
        if (line.startsWith("HEAD")) continue;
        // Words turn into 0 and fall out by the test for at least 1. The set takes a number tied
        // in several ratings once.
        for (const QString& v : line.split(QRegularExpression("[ ,]+"), Qt::SkipEmptyParts))
            if (v.toInt() >= 1) seen.insert(v.toInt());
    }
    EXPECT_EQ(seen.size(), 49u);
    for (int m = 1; m <= 49; ++m) {
        // A number is neutral exactly when it has no tie of either strength in any rating; being
        // both or neither is an error.
        const bool tied = a().StrongTie[m][1] || a().StrongTie[m][2] || a().StrongTie[m][3] ||
                          a().WeakTie[m][1] || a().WeakTie[m][2] || a().WeakTie[m][3];
        EXPECT_NE(tied, a().NeutralNumber[m] != 0) << m;
    }
    const QString goldenPath =
        QStringLiteral(NUMARIS_SOURCE_DIR "/tests/statistics/golden/win_expectation_5007.txt");
    QFile golden(goldenPath);
    // With this variable set, the golden file is written from the current text first and the
    // comparison below then holds by itself. Set it to accept an intended change, and run again
    // without it to test.
    if (qEnvironmentVariableIsSet("NUMARIS_WRITE_GOLDEN") && golden.open(QIODevice::WriteOnly)) {
        golden.write(text.toUtf8());
        // The file has to be closed here, since opening a QFile that is still open fails.
        golden.close();
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << goldenPath.toStdString();
    EXPECT_EQ(text, QString::fromUtf8(golden.readAll()));
    EXPECT_TRUE(QFile::exists(rt::resolvePath(statistics::preferredSequenceName()))) << "the order is stored";
}

TEST_F(NumberAnalyses, WithoutAnyDrawWeekTheExpectationSaysSo) {
    // Draws in weeks 1..3 only; the range typed, weeks 6..8, holds blank records.
    makeHistory(seeded(3, 2), true, 10);
    for (int16_t id : {5007, 5008}) {
        SCOPED_TRACE(id);
        // The statistics cover less than the history.
        tp.interaction().expectMessage(QString(), QStringLiteral("unterscheidet sich"), 0);
        // Not answered through answerRange, because this reply carries typed weeks and no options.
        // They are written as week and year, with the year counted from 1900.
        tp.interaction().expectDialog("WeekInput", [](const Prompt&) {
            Reply r;
            r.accepted = true;
            r.value = QVariantMap{{"weeks", QStringList{"6/126", "8/126"}}};
            return r;
        });
        tp.interaction().expectMessage("HINWEIS", "Keine Ziehungen vorhanden!!", 0);
        run(id, "Gewinnerwartung");
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    }
}

TEST_F(NumberAnalyses, PreferredNumbersAreStoredSystemWideAfterTheQuestions) {
    makeHistory(seeded(16, 9), true);
    auto& t = tickets::state();
    t.ParFilePath = QStringLiteral("LO49PARS.GER");
    core::state().TicketFolder = QStringLiteral("00001\\");
    const QString systemFile = rt::resolvePath(tickets::withNumberFileLetter("LO49PARS.GER", u'V'));
    // Three rounds over the same data: in the first no system-wide file exists and no overwrite
    // question comes, in the second it is refused, in the third it is accepted. The checks on the
    // file hold after each of them.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QStringList lines;
        // The percentages end up as the thresholds for strong and weak ties, 60 and 40, which is
        // checked further down.
        answerRange({0}, &lines, {60, 40});
        // Answer 1 picks the second button and makes the numbers available to all tickets; the
        // default is the local ticket.
        tp.interaction().expectMessage("HINWEIS",
                                       "nur für den aktuellen Spielschein oder für alle bereitstellen?", 1);
        // The question waits beside the listing of the flag row.
        tp.interaction().expect(PromptKind::PageWait, test::answerQuestion(0));
        if (round > 0)
            tp.interaction().expectMessage("HINWEIS", "Vorhandene Systemweite Vorzugszahlen überschreiben?",
                                           round == 1 ? 1 : 0);
        run(5008, "Vorzugszahlen berechnen");
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        int scopeQuestions = 0;
        // Goes through the prompts that were really shown, to check the default button as well.
        // The counter guards against a loop that finds no such question and so checks nothing.
        for (const platform::Prompt& p : tp.interaction().asked()) {
            if (!p.lines.value(0).endsWith(QStringLiteral("bereitstellen?"))) continue;
            ++scopeQuestions;
            EXPECT_EQ(p.buttons.value(p.defaultButton), QStringLiteral("&Lokaler Schein"));
        }
        EXPECT_GT(scopeQuestions, 0);
        EXPECT_TRUE(lines.contains(QString::fromUtf8("%-Anteil für Wertung 'Hoch'")));
        EXPECT_EQ(core::state().StrongTieThreshold, 60);
        EXPECT_EQ(core::state().WeakTieThreshold, 40);
        ASSERT_TRUE(QFile::exists(systemFile));
        QFile f(systemFile);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Fifty integers of two bytes: a leading mark in place 0 and one flag for each number from
        // 1 to 49.
        ASSERT_EQ(bytes.size(), 100);
        // The low byte of the mark, as 12345 is 0x3039 and the low byte is stored first.
        EXPECT_EQ(uint8_t(bytes[0]), 0x39) << "12345";
        int marked = 0;
        for (int m = 1; m <= 49; ++m) {
            // Put together from the low and the high byte. The casts to uint8_t come first because
            // a plain char may be signed, and a byte from 0x80 up would then spoil the other half.
            const int16_t flag = int16_t(uint8_t(bytes[2 * m]) | uint8_t(bytes[2 * m + 1]) << 8);
            if (flag) ++marked;
            // A number is preferred when it is tied to the high rating, strongly or weakly.
            EXPECT_EQ(flag != 0, a().StrongTie[m][3] != 0 || a().WeakTie[m][3] != 0) << m;
        }
        EXPECT_GT(marked, 0);
        if (round == 1) {
            // Nein to the overwrite leaves the file; mark it to see that.
            f.close();
        }
    }
    // With the system-wide choice, nothing may be written to the folder of the ticket.
    EXPECT_FALSE(
        QFile::exists(rt::resolvePath("00001/" + tickets::withNumberFileLetter("LO49PARS.GER", u'V'))));
}

}  // namespace

// ---- over the shipped history -----------------------------------------------------------------

namespace shipped {

// The same fixture over the histories shipped with the program instead of drawn-up weeks.
// makeHistory is not called here, so SetUp itself opens the files and sets the range.
class ShippedAnalyses : public NumberAnalyses {
  protected:
    void SetUp() override {
        // The base comes first, as it selects country and game; the current week it sets is then
        // replaced by week 34.
        NumberAnalyses::SetUp();
        periodNotice = true;
        ASSERT_TRUE(draws::InstallShippedHistories());
        setCurrentWeek(126, 34);
        rt::FileTable::instance().open(tickets::kParFileNo, dataPath("LO49PARS.GER"), 250);
        // Queued ahead of OpenHistoryFiles, which is where the message may appear. If it does not,
        // the next dropPending removes the answer.
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("korrumpiert"), 0);
        draws::OpenHistoryFiles(0);
        tp.interaction().dropPending();
        const auto& d = draws::serviceState();
        auto& s = statistics::serviceState();
        s.StatisticsStartWeekText = QStringLiteral("1");
        // Year 57 is 1957, in the count from 1900 that also makes 126 out of 2026.
        s.StatisticsStartYearText = QStringLiteral("57");
        s.StatisticsStartWeek = 1;
        s.RangeStartYear = 57;
        int32_t year = 0, week = 0;
        // The end of the range is worked out from the last record of the history, so the tests
        // need no fixed end week when that data grows.
        core::weekOfIndex(d.HisLastIndex, d.HisFirstYear, year, week);
        s.StatisticsEndWeekText = QString::number(week);
        s.StatisticsEndYearText = core::recordYearText(static_cast<int16_t>(year));
        s.StatisticsEndWeek = static_cast<int16_t>(week);
        s.RangeEndYear = static_cast<int16_t>(year);
        // Payouts are announced as available, so the finding that none are stored has to come from
        // the records of the range.
        core::state().DrawHistoryAvailable = core::state().PayoutHistoryAvailable = true;
    }
};

TEST_F(ShippedAnalyses, WithoutPayoutsEveryNumberIsNeutralAndNoPreferredNumbersFollow) {
    answerRange({0, -1, 0});
    QStringList pages;
    collectPages(&pages);
    run(5007, "Gewinnerwartungsanalyse");
    tp.interaction().dropPending();
    for (int m = 1; m <= 49; ++m) EXPECT_NE(a().NeutralNumber[m], 0) << m;
    // Shows that the draws were really gone through, so the neutral result is not that of an empty
    // run.
    EXPECT_GT(a().AnalysisHits, 3000);
    EXPECT_TRUE(pages.join(u'\n').contains(QString::fromUtf8(
        "Im gewählten Zeitraum sind keine Gewinnquoten gespeichert: alle Zahlen sind neutral.")))
        << "the reason why";
    // The same range for the preferred numbers: without a number tied to the high rating the
    // command ends with this message, before any question of where to store.
    answerRange({0});
    tp.interaction().expectMessage(
        "HINWEIS", "Keine Gewinnzahlen hoher Gewinnerwartung im gewählten Zeitraum gefunden!", 0);
    run(5008, "Vorzugszahlen berechnen");
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
}

}  // namespace shipped
}  // namespace numaris::test
