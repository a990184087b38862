// The tip check of command 5010 in the number grid: a complete row tests at once, "&Prüfen" again
// does nothing until the row changes, fewer than three numbers are refused, a short tip is tested
// as a short row, the stake and win line, the test period, the print-out as port text, and the
// counts over the shipped Saturday history against the historical test.
#include "generation/tip_check.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QVariantMap>
#include <algorithm>
#include <array>
#include <vector>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/caches.h"
#include "draws/draw_masks.h"
#include "draws/history_files.h"
#include "draws/shipped_history.h"
#include "draws/state.h"
#include "generation/historical_test.h"
#include "generation/number_grid.h"
#include "generation/number_grid_callers.h"
#include "generation/state.h"
#include "platform/recording_surface.h"
#include "printing/print_fixture.h"
#include "printing/state.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "statistics/store.h"
#include "support/game_setup.h"
#include "systems/state.h"

namespace numaris::test {
namespace {

using generation::NumberGridController;
using platform::Reply;
using Draw = std::array<uint8_t, 7>;

// 6 aus 49 in a German state with a history of the draws given, one a week from week 1 of 2025,
// and the grid loaded for the tip check.
class TipCheck : public PrintFixture {
  protected:
    TipCheck() {
        enterCountry(10);
        core::SelectGameForm(1, 1);
        numaris::installSlots();
        setCurrentWeek(126, 20);
        auto& c = core::state();
        c.NumbersPerTip = c.RowWidth = c.NumbersPerGame = 6;
        c.DrawnNumberCount = 7;
        c.HighestNumber = 49;
        c.TicketRows.assign(50, {});
        c.DrawHistoryAvailable = true;
        core::state().CommandTitle = QStringLiteral("Tipp-Zahlen prüfen");
        core::state().OutputFormHeight = 9000;
        shell::state().LineHeight = 195;
    }
    void history(const std::vector<Draw>& draws) {
        auto& d = draws::serviceState();
        auto& c = core::state();
        d.DrawMasks.clear();
        for (const Draw& w : draws) d.DrawMasks.push_back(draws::drawMaskOf(w.data(), 7, 6, 49, 0));
        d.HisFirstYear = 125;
        d.HisFirstWeek = 1;
        d.HisFirstIndex = 1;
        d.HisRecordOffset = 2;
        d.HisLastIndex = int32_t(draws.size());
        d.HisDrawCount = int32_t(draws.size());
        c.IndexBaseYear = 125;
        d.HisFirstWeekText = QStringLiteral("1/25");
        d.HisLastWeekText = QString::number(draws.size()) + QStringLiteral("/25");
        shell::state().RunFirstIndex = 1;
        shell::state().RunLastIndex = d.HisLastIndex;
    }
    // Loads the grid for the tip check and activates it, as command 5010 does.
    NumberGridController& load() {
        core::state().TipCheckMode = true;
        grid = std::make_unique<NumberGridController>();
        EXPECT_TRUE(grid->load());
        grid->activate();
        return *grid;
    }
    void click(std::initializer_list<int> numbers) {
        for (int n : numbers) grid->cellClicked(n);
    }
    // What the grid's box shows.
    QStringList box() const {
        auto* r = dynamic_cast<platform::RecordingSurface*>(grid->XPlainBox.get());
        return r ? r->page(0).textLines() : QStringList{};
    }
    int32_t classCount(int k) const { return draws::serviceState().WinClassCounts[size_t(k)]; }
    std::unique_ptr<NumberGridController> grid;
};

const Draw kOneToSix{1, 2, 3, 4, 5, 6, 7};
const Draw kOther{40, 41, 42, 43, 44, 45, 46};

TEST_F(TipCheck, TheSixthNumberTestsAndPruefenAgainWaitsForAChange) {
    history({kOneToSix, kOther, {1, 2, 3, 30, 31, 32, 33}});
    load();
    EXPECT_EQ(grid->XPlainBox.get(), shell::state().OutputDevice) << "the box is the output device";
    // Statistics without weeks of their own: the period is the history's.
    EXPECT_EQ(core::state().PeriodFromText, QStringLiteral("1/25"));
    EXPECT_EQ(core::state().PeriodToText, QStringLiteral("3/25"));
    click({1, 2, 3, 4, 5});
    EXPECT_FALSE(grid->Rows.TipAnalysed) << "five numbers test nothing";
    click({6});
    EXPECT_TRUE(grid->Rows.TipAnalysed);
    // Newer classes: 3 right in slot 3, 6 right in slot 8.
    EXPECT_EQ(classCount(3), 1);
    EXPECT_EQ(classCount(8), 1);
    // "&Prüfen" without a change does not test again.
    draws::serviceState().WinClassCounts.fill(0);
    grid->buttonClicked(QStringLiteral("ChangeButton"));
    EXPECT_EQ(classCount(8), 0);
    // One number out and another in: the row is new and complete, so it is tested.
    click({6});
    EXPECT_FALSE(grid->Rows.TipAnalysed);
    click({30});
    EXPECT_TRUE(grid->Rows.TipAnalysed);
    EXPECT_EQ(classCount(5), 1) << "1 2 3 30 of the third draw";
    EXPECT_EQ(classCount(6), 1) << "five of the first draw";
    EXPECT_EQ(classCount(8), 0);
    EXPECT_EQ(core::state().NumbersPerTip, 6);
    EXPECT_EQ(core::state().NumbersPerGame, 6);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
}

TEST_F(TipCheck, FewerThanThreeNumbersAreRefused) {
    history({kOneToSix});
    load();
    click({1, 2});
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("mindestens 3 Zahlen"), 0);
    grid->buttonClicked(QStringLiteral("ChangeButton"));
    EXPECT_FALSE(grid->Rows.TipAnalysed);
    EXPECT_FALSE(grid->hidden()) << "OK goes on with the entry";
    // Abbrechen closes the grid as Esc does.
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("mindestens 3 Zahlen"), 1);
    grid->buttonClicked(QStringLiteral("ChangeButton"));
    EXPECT_TRUE(grid->hidden());
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
}

TEST_F(TipCheck, AThreeNumberTipIsTestedAsAThreeNumberRow) {
    history({kOneToSix, {1, 2, 40, 41, 42, 43, 3}});
    load();
    click({1, 2, 3});
    grid->buttonClicked(QStringLiteral("ChangeButton"));
    EXPECT_TRUE(grid->Rows.TipAnalysed);
    EXPECT_EQ(classCount(3), 1) << "three right once; the Zusatzzahl of draw 2 makes no class";
    EXPECT_EQ(core::state().NumbersPerTip, 6) << "the editor's row width";
    EXPECT_EQ(grid->positionCount(), 6);
}

TEST_F(TipCheck, TheStakeAndWinLine) {
    struct Case {
        const char* name;
        bool payouts;
        std::vector<Draw> draws;
        std::vector<int32_t> tenths;  // seven a week
        const char* win;
    };
    // Every class of a paying week pays 12,30; a week of zeros holds no payouts.
    const std::vector<int32_t> paid(7, 123), none(7, 0);
    std::vector<int32_t> paidThenNone = paid;
    paidThenNone.insert(paidThenNone.end(), none.begin(), none.end());
    const Case cases[] = {
        {"without payout history", false, {kOneToSix}, paid, "Keine Quote"},
        {"with payouts, no class", true, {kOther}, paid, "Kein Gewinn"},
        {"with payouts and a win", true, {kOneToSix}, paid, "12,30 DM"},
        {"a win in a week of zero payouts", true, {kOneToSix}, none, "Keine Quote für 1 Woche"},
        {"a paid week and one of zeros",
         true,
         {kOneToSix, kOneToSix},
         paidThenNone,
         "12,30 DM, keine Quote für 1 Woche"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        history(k.draws);
        auto& c = core::state();
        auto& d = draws::serviceState();
        c.PayoutHistoryAvailable = k.payouts;
        d.DrawCacheOpen = true;
        d.QuoFirstIndex = 1;
        d.PayoutHistory = k.tenths;
        c.CurrencyName = QStringLiteral("DM");
        load();
        click({1, 2, 3, 10, 11, 12});
        ASSERT_TRUE(grid->Rows.TipAnalysed);
        const QStringList shown = box();
        const QString line = shown.filter(QStringLiteral("Einsatz:")).value(0);
        EXPECT_TRUE(line.contains(QStringLiteral("---  Gewinn: ") + QString::fromUtf8(k.win)))
            << line.toStdString();
        EXPECT_FALSE(shown.join('|').contains(QStringLiteral("Bitte warten"))) << "the wait line is gone";
        grid->unload();
    }
}

TEST_F(TipCheck, DeleteClearsTipAndTable) {
    history({kOneToSix});
    load();
    click({1, 2, 3, 4, 5, 6});
    ASSERT_EQ(classCount(8), 1);
    grid->buttonClicked(QStringLiteral("DeleteButton"));
    EXPECT_FALSE(grid->Rows.TipAnalysed);
    EXPECT_EQ(classCount(8), 0);
    EXPECT_EQ(grid->rowNumbers(0), std::vector<int16_t>(6, 0));
    EXPECT_FALSE(box().join('|').contains(QStringLiteral("Einsatz:")));
}

TEST_F(TipCheck, TheUnloadGivesTheOutputDeviceBack) {
    history({kOneToSix});
    platform::RecordingSurface before;
    shell::state().OutputDevice = &before;
    load();
    EXPECT_NE(shell::state().OutputDevice, &before);
    grid->unload();
    EXPECT_EQ(shell::state().OutputDevice, &before);
    EXPECT_FALSE(core::state().DrawEvaluationMode);
}

// The period dialog answered with the weeks given.
void answerPeriod(ScriptedInteraction& in, const QString& from, const QString& to) {
    in.expectDialog(QStringLiteral("WeekInput"), [=](const platform::Prompt&) {
        Reply r;
        r.accepted = true;
        r.value = QVariantMap{{"weeks", QStringList{from, to}}};
        return r;
    });
}

TEST_F(TipCheck, AnotherPeriodTestsAgainTheSameDoesNot) {
    history({kOneToSix, kOther, kOther, kOneToSix});
    auto& s = statistics::serviceState();
    s.StatisticsStartWeekText = QStringLiteral("1");
    s.StatisticsStartYearText = QStringLiteral("25");
    s.StatisticsEndWeekText = QStringLiteral("4");
    s.StatisticsEndYearText = QStringLiteral("25");
    s.StatisticsStartWeek = 1;
    s.RangeStartYear = 125;
    s.StatisticsEndWeek = 4;
    s.RangeEndYear = 125;
    load();
    click({1, 2, 3, 4, 5, 6});
    ASSERT_EQ(classCount(8), 2);
    // The same weeks: nothing is tested.
    draws::serviceState().WinClassCounts.fill(0);
    answerPeriod(tp.interaction(), QStringLiteral("1/25"), QStringLiteral("4/25"));
    grid->buttonClicked(QStringLiteral("GenerateButton"));
    EXPECT_EQ(classCount(8), 0);
    // Weeks 2 to 4: tested again, one six.
    answerPeriod(tp.interaction(), QStringLiteral("2/25"), QStringLiteral("4/25"));
    grid->buttonClicked(QStringLiteral("GenerateButton"));
    EXPECT_EQ(classCount(8), 1);
    EXPECT_TRUE(grid->Rows.TipAnalysed);
    // A cancelled dialog leaves period and result.
    tp.interaction().expectDialog(QStringLiteral("WeekInput"),
                                  [](const platform::Prompt&) { return Reply{}; });
    grid->buttonClicked(QStringLiteral("GenerateButton"));
    EXPECT_EQ(classCount(8), 1);
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
}

TEST_F(TipCheck, PrintingWithoutATestTestsFirstThenPrintsToThePort) {
    history({kOneToSix, kOther});
    printing::state().BoldOnCode = QStringLiteral(
        "\x1b"
        "E");
    printing::state().BoldOffCode = QStringLiteral(
        "\x1b"
        "F");
    load();
    click({1, 2, 3, 4, 5});
    grid->cellClicked(6);
    grid->Rows.TipAnalysed = false;
    draws::serviceState().WinClassCounts.fill(0);
    grid->buttonClicked(QStringLiteral("ListButton"));
    EXPECT_TRUE(grid->Rows.TipAnalysed);
    EXPECT_EQ(classCount(8), 1);
    // After the page head: the head lines, the tip, the table and the centred bold stake line.
    const QByteArray expected =
        "  \x1b"
        "E                     Tipp-Zahlenvergleich (Historisch)\x1b"
        "F\r\n"
        "  \x1b"
        "E                    Basis: 2 Ziehungen von 1/25 bis 2/25\x1b"
        "F\r\n"
        "\r\n"
        "                         Tipp-Zahlen:  1, 2, 3, 4, 5, 6\r\n"
        "\r\n"
        "                  \x1b"
        "EGewinnklasse: \x1b"
        "F\xb3"
        "\x1b"
        "E I \x1b"
        "F\xb3"
        "\x1b"
        "EII\x1b"
        "F\xb3"
        "\x1b"
        "EIII\x1b"
        "F\xb3"
        "\x1b"
        "E IV \x1b"
        "F\xb3"
        "\x1b"
        "E  V  \x1b"
        "F\xb3"
        "\x1b"
        "E VI  \x1b"
        "F\xb3"
        "\x1b"
        "E VII  \x1b"
        "F\xb3"
        "\x1b"
        "E\x1b"
        "F\x1b"
        "F\r\n"
        "               \x1b"
        "EAnzahl Richtige: \x1b"
        "F\xb3"
        "\x1b"
        "E6+S\x1b"
        "F\xb3"
        "\x1b"
        "E 6\x1b"
        "F\xb3"
        "\x1b"
        "E5+Z\x1b"
        "F\xb3"
        "\x1b"
        "E  5 \x1b"
        "F\xb3"
        "\x1b"
        "E  4  \x1b"
        "F\xb3"
        "\x1b"
        "E 3+Z \x1b"
        "F\xb3"
        "\x1b"
        "E  3   \x1b"
        "F\xb3"
        "\x1b"
        "E\x1b"
        "F\x1b"
        "F\r\n"
        "            \x1b"
        "E     \x1b"
        "EGesamtgewinne: \x1b"
        "F\x1b"
        "F\xb3"
        "   \xb3"
        "\x1b"
        "E 1\x1b"
        "F\xb3"
        "   \xb3"
        "    \xb3"
        "     \xb3"
        "     \xb3"
        "      \xb3"
        "\x1b"
        "F\r\n"
        "\r\n"
        "    \x1b"
        "E                 Einsatz: 0,00 DM  ---  Gewinn: Keine Quote\x1b"
        "F\r\n";
    const QByteArray printed = port();
    const qsizetype from = printed.indexOf(
        "  \x1b"
        "E                     Tipp-Zahlenvergleich");
    ASSERT_GE(from, 0) << printed.toStdString();
    EXPECT_EQ(printed.mid(from, expected.size()), expected);
    EXPECT_EQ(shell::state().OutputDevice, grid->XPlainBox.get()) << "the box is the device again";
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
}

// The tip check over the shipped Saturday history gives the counts of the historical test.
TEST(TipCheckHistory, CountsOverTheShippedHistoryEqualTheHistoricalTest) {
    TestPlatform tp;
    enterCountry(10);
    core::SelectGameForm(1, 1);
    numaris::installSlots();
    writePreferredOrder();
    setCurrentWeek(126, 20);
    ASSERT_TRUE(draws::InstallShippedHistories());
    draws::OpenHistoryFiles(0);
    draws::LoadHisCache();
    // Both caches open, as a game's opening leaves them.
    draws::serviceState().DrawCacheOpen = draws::serviceState().DrawCacheFileNumber != 0;
    draws::LoadQuoCache();
    tp.interaction().dropPending();
    auto& c = core::state();
    auto& d = draws::serviceState();
    auto& sh = shell::state();
    ASSERT_FALSE(d.DrawMasks.empty());
    c.IndexBaseYear = int16_t(d.HisFirstYear);
    sh.RunFirstIndex = d.HisFirstIndex;
    sh.RunLastIndex = d.HisLastIndex;
    c.NumbersPerTip = c.RowWidth = c.NumbersPerGame = 6;
    c.TicketRows.assign(50, {});
    const std::array<int16_t, 6> row{3, 11, 19, 27, 38, 45};
    // The historical test of the row as a ticket's only game.
    for (size_t p = 0; p < 6; ++p) c.TicketRows[p + 1][1] = row[p];
    c.GamesPerTicket = 1;
    tp.interaction().expect(platform::PromptKind::PageWait, [](const platform::Prompt&) {
        core::state().WaitActive = false;
        return Reply{0, {}, true};
    });
    QStringList summary;
    tp.interaction().expect(platform::PromptKind::Message, [&summary](const platform::Prompt& p) {
        summary = p.lines;
        return Reply{};
    });
    c.ContinueFlag = -1;
    int16_t estimated = 0;
    generation::TestRowsHistorically(false, true, false, estimated);
    // The shipped history holds no payouts: the wins are counted, never summed as 0,00.
    const QString shown = summary.join(u'\n');
    EXPECT_TRUE(shown.contains(QString::fromUtf8("Keine Quote für 76 Wochen"))) << qPrintable(shown);
    EXPECT_FALSE(shown.contains(QStringLiteral("Gewinnsumme"))) << qPrintable(shown);
    const auto expected = d.Run.ClassWinCounts;
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // The same row through the tip check.
    c.ContinueFlag = -1;
    core::state().TipCheckMode = true;
    NumberGridController grid;
    ASSERT_TRUE(grid.load());
    grid.activate();
    for (int16_t n : row) grid.cellClicked(n);
    ASSERT_TRUE(grid.Rows.TipAnalysed);
    for (int k = 3; k < c.WinClassCount; ++k)
        EXPECT_EQ(d.WinClassCounts[size_t(k)], expected[size_t(k)]) << k;
    // The public draw list: 75 draws with three of these numbers, one with four (18.10.1959).
    EXPECT_EQ(d.WinClassCounts[3], 75);
    EXPECT_EQ(d.WinClassCounts[5], 1);
    EXPECT_TRUE(
        generation::TipCheckStakeLine().endsWith(QString::fromUtf8("Gewinn: Keine Quote für 76 Wochen")))
        << qPrintable(generation::TipCheckStakeLine());
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
}

// The table in the box is framed: a vertical line left of the first class, between every two
// classes and right of the last, each in a blank column of both head lines, and the horizontal
// lines above the heads, below them and below the totals row.
TEST_F(TipCheck, TheTableOnTheScreenIsFramedBetweenItsClassColumns) {
    history({kOneToSix, kOther});
    load();
    const auto* r = dynamic_cast<platform::RecordingSurface*>(grid->XPlainBox.get());
    ASSERT_NE(r, nullptr);
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const platform::RecordedPage& page = r->page(0);
        const double charWidth = shell::state().CharWidth;
        ASSERT_GT(charWidth, 0);
        QString classes, hits;
        double tableTop = 1e9;
        for (const auto& run : page.runs) {
            if (run.text.contains(QStringLiteral("Gewinnklasse:"))) classes = run.text, tableTop = run.y;
            if (run.text.contains(QStringLiteral("Anzahl Richtige:"))) hits = run.text;
        }
        ASSERT_FALSE(classes.isEmpty());
        std::vector<double> columns, rows;
        for (const auto& l : page.lines) {
            if (l.filled || l.box) continue;
            if (l.x1 == l.x2) columns.push_back(l.x1);
            if (l.y1 == l.y2) rows.push_back(l.y1);
        }
        std::sort(columns.begin(), columns.end());
        // The seven classes of the newer German rules.
        ASSERT_EQ(columns.size(), 8u);
        const auto columnAt = [&](double x) { return int(x / charWidth); };
        for (double x : columns) {
            const int at = columnAt(x);
            EXPECT_EQ(classes.at(at), u' ') << at << " in " << classes.toStdString();
            EXPECT_EQ(hits.at(at), u' ') << at << " in " << hits.toStdString();
        }
        EXPECT_LT(columnAt(columns.front()), classes.indexOf(QStringLiteral(" I ")) + 1);
        EXPECT_GT(columnAt(columns.back()), classes.indexOf(QStringLiteral("VII")) + 2);
        for (int k = 0; k + 1 < int(columns.size()); ++k) {
            const QString cell =
                classes.mid(columnAt(columns[size_t(k)]) + 1,
                            columnAt(columns[size_t(k + 1)]) - columnAt(columns[size_t(k)]) - 1);
            EXPECT_FALSE(cell.trimmed().isEmpty()) << "one class between two lines, line " << k;
            EXPECT_FALSE(cell.trimmed().contains(u' ')) << cell.toStdString();
        }
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_LE(*std::min_element(rows.begin(), rows.end()), tableTop);
    };
    check("the empty table of the load");
    click({1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(grid->Rows.TipAnalysed);
    check("the table of a test");
}

// The progress bar stands directly below the box, as wide as it, in the tip check only; it rises
// to 100 while the tip is tested and is back at 0 afterwards.
TEST_F(TipCheck, TheProgressBarBelowTheBoxRisesDuringTheTestAndEndsAtZero) {
    std::vector<Draw> draws(50, kOther);
    draws[10] = kOneToSix;
    history(draws);
    core::state().TipCheckMode = true;
    auto shared = std::make_shared<NumberGridController>();
    generation::serviceState().NumberGridForm = shared;
    ASSERT_TRUE(shared->load());
    shared->activate();
    const core::ControlTable& t = shared->controls();
    const auto prop = [&](const char* name, core::ControlProp p) {
        return t.get(QString::fromLatin1(name), p).toInt();
    };
    using P = core::ControlProp;
    EXPECT_TRUE(t.visible(QStringLiteral("StatusBar95")));
    EXPECT_EQ(prop("StatusBar95", P::Top), prop("XPlain", P::Top) + prop("XPlain", P::Height));
    EXPECT_EQ(prop("StatusBar95", P::Left), prop("XPlain", P::Left));
    EXPECT_EQ(prop("StatusBar95", P::Width), prop("XPlain", P::Width));
    EXPECT_LE(prop("StatusBar95", P::Top) + prop("StatusBar95", P::Height), prop("", P::Height));
    std::vector<int32_t> shown;
    shared->progressShown = [&] { shown.push_back(systems::state().ProgressBarValue); };
    for (int n : {1, 2, 3, 4, 5, 6}) shared->cellClicked(n);
    ASSERT_TRUE(shared->Rows.TipAnalysed);
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "only rising";
    EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end()), shown.end()) << "each value once";
    EXPECT_EQ(shown.back(), 100);
    EXPECT_EQ(systems::state().ProgressBarValue, 0) << "back to 0 after the test";
    shared->unload();
    EXPECT_FALSE(t.visible(QStringLiteral("StatusBar95")));
    generation::serviceState().NumberGridForm.reset();
}

// Random tips of any size through the tip check never fail.
TEST_F(TipCheck, RandomTipsNeverFail) {
    history({kOneToSix, kOther, {7, 14, 21, 28, 35, 42, 49}});
    load();
    QRandomGenerator rng(62);
    for (int round = 0; round < 200; ++round) {
        const int n = int(rng.bounded(1, 50));
        if (rng.bounded(5) == 0) {
            grid->buttonClicked(QStringLiteral("DeleteButton"));
        } else if (rng.bounded(7) == 0) {
            tp.interaction().expectMessage(QStringLiteral("FEHLER"), QString(), 0);
            grid->buttonClicked(QStringLiteral("ChangeButton"));
            tp.interaction().dropPending();
        } else {
            grid->cellClicked(n);
        }
        EXPECT_EQ(core::state().NumbersPerTip, 6);
    }
}

// The tip check goes over the period it names: the statistics period 17/07-33/26 of the shipped
// Austrian history, not the whole history. The public draw list (Sunday draws from 29.04.2007) has
// 24 draws with three of 3 7 17 27 36 40 (one with the Zusatzzahl) and one with four.
using TipCheckPeriod = PrintFixture;

TEST_F(TipCheckPeriod, ThePeriodShownIsThePeriodTested) {
    enterCountry(17);
    core::SelectGameForm(1, 1);
    numaris::installSlots();
    writePreferredOrder();
    setCurrentWeek(126, 34);
    ASSERT_TRUE(draws::InstallShippedHistories());
    draws::OpenHistoryFiles(0);
    draws::LoadHisCache();
    tp.interaction().dropPending();
    auto& st = statistics::serviceState();
    st.StatisticsStartWeekText = QStringLiteral("17");
    st.StatisticsStartYearText = QStringLiteral("07");
    st.StatisticsEndWeekText = QStringLiteral("33");
    st.StatisticsEndYearText = QStringLiteral("26");
    st.StatisticsStartWeek = 17;
    st.RangeStartYear = 107;
    st.StatisticsEndWeek = 33;
    st.RangeEndYear = 126;
    auto& c = core::state();
    auto& d = draws::serviceState();
    c.ContinueFlag = -1;
    core::state().TipCheckMode = true;
    NumberGridController grid;
    ASSERT_TRUE(grid.load());
    grid.activate();
    EXPECT_EQ(c.PeriodFromText, QStringLiteral("17/07"));
    EXPECT_EQ(c.PeriodToText, QStringLiteral("33/26"));
    EXPECT_EQ(shell::state().RunFirstIndex, core::GetAbsWeek(107, d.HisFirstYear, 17));
    EXPECT_EQ(shell::state().RunLastIndex, d.HisLastIndex);
    for (int16_t n : {3, 7, 17, 27, 36, 40}) grid.cellClicked(n);
    ASSERT_TRUE(grid.Rows.TipAnalysed);
    EXPECT_EQ(d.WinClassCounts[3], 24);
    EXPECT_EQ(d.WinClassCounts[4], 1);
    for (int k = 5; k < c.WinClassCount; ++k) EXPECT_EQ(d.WinClassCounts[size_t(k)], 0) << k;
    // Printed, the base is the period's: its draws from 17/07 on.
    grid.buttonClicked(QStringLiteral("ListButton"));
    const QString printed = QString::fromLatin1(port());
    EXPECT_TRUE(printed.contains(QStringLiteral("Basis: 1.008 Ziehungen von 17/07 bis 33/26")))
        << printed.toStdString();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
}

}  // namespace
}  // namespace numaris::test
