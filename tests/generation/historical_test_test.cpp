// The test of rows against the draw history: hits with and without the Zusatzzahl, missing and
// malformed draws, the question after ten rejections and its answers, the stake and win booking of
// the historical wins, the stake eras, and the hit counts over the shipped Saturday history against
// a count made straight from the public draw list.
#include "generation/historical_test.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QStringList>
#include <array>
#include <map>
#include <numeric>
#include <vector>

#include "core/calendar.h"
#include "core/game.h"
#include "core/prices.h"
#include "core/state.h"
#include "draws/caches.h"
#include "draws/draw_masks.h"
#include "draws/history_files.h"
#include "draws/shipped_history.h"
#include "draws/state.h"
#include "generation/state.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/state.h"

namespace numaris::test {
namespace {

using platform::PromptKind;
using platform::Reply;
using Draw = std::array<uint8_t, 7>;

// 6 aus 49 with the draws given, one a week from week 1 of `year`, the whole history as the range.
class RowTest : public ::testing::Test {
  protected:
    RowTest() {
        enterCountry(10);
        core::SelectGameForm(1, 1);
        setCurrentWeek(126, 20);
        core::state().GamesPerTicket = 1;
        core::state().NumbersPerTip = core::state().RowWidth = 6;
        core::state().TicketRows.assign(50, {});
        core::state().CompareThreshold = 3;
        systems::state().CurrentGame = 1;
    }
    void history(const std::vector<Draw>& draws, int16_t year = 125, int16_t firstWeek = 1) {
        auto& d = draws::serviceState();
        auto& c = core::state();
        d.DrawHistoryString.clear();
        d.DrawMasks.clear();
        for (const Draw& w : draws) {
            d.DrawHistoryString.append(reinterpret_cast<const char*>(w.data()), 7);
            d.DrawMasks.push_back(draws::drawMaskOf(w.data(), 7, 6, 49, 0));
        }
        d.HisFirstYear = year;
        d.HisFirstWeek = firstWeek;
        d.HisFirstIndex = firstWeek;
        d.HisRecordOffset = 3 - firstWeek;
        d.HisLastIndex = firstWeek + int32_t(draws.size()) - 1;
        c.IndexBaseYear = year;
        shell::state().RunFirstIndex = d.HisFirstIndex;
        shell::state().RunLastIndex = d.HisLastIndex;
    }
    static void setRow(const std::vector<int16_t>& numbers) {
        int p = 1;
        for (int16_t n : numbers) core::state().CurrentRow[size_t(p++)] = n;
    }
    static bool rejected() {
        core::state().ContinueFlag = -1;
        int16_t estimated = 0;
        generation::TestRowsHistorically(true, false, false, estimated);
        return generation::serviceState().Generation.RowFoundInHistory;
    }
    // The screen page before the overview.
    void pageWait() {
        tp.interaction().expect(PromptKind::PageWait, [](const platform::Prompt&) {
            core::state().WaitActive = false;
            return Reply{0, {}, true};
        });
    }
    void historicalWinsOf1981(int16_t weekBase);
    TestPlatform tp;
};

TEST_F(RowTest, HitsCountWithoutTheZusatzzahlAndSkipMissingDraws) {
    const Draw one{1, 2, 3, 4, 5, 6, 7};
    const Draw none{};
    const Draw outside{1, 2, 3, 4, 5, 60, 7};  // a number outside the game: missing
    struct Case {
        const char* name;
        std::vector<Draw> draws;
        std::vector<int16_t> row;
        bool rejected;
        int threeClass;  // rows booked into the class of three hits in the last draw
    };
    const std::vector<Case> cases = {
        {"two and the Zusatzzahl", {one}, {1, 2, 7, 20, 21, 22}, false, 0},
        {"three and the Zusatzzahl", {one}, {1, 2, 3, 7, 20, 21}, true, 1},
        {"three", {one}, {1, 2, 3, 20, 21, 22}, true, 1},
        {"a missing draw before the hit", {none, none, one}, {1, 2, 3, 20, 21, 22}, true, 1},
        {"a missing draw only", {none, none}, {1, 2, 3, 20, 21, 22}, false, 0},
        {"a draw with a number outside", {outside}, {1, 2, 3, 20, 21, 22}, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        history(k.draws);
        auto& g = generation::serviceState().Generation;
        g.DrawnRowRetries = 0;
        setRow(k.row);
        EXPECT_EQ(rejected(), k.rejected);
        const auto& counted = draws::serviceState().WeekClassWinCounts;
        EXPECT_EQ(std::accumulate(counted.begin(), counted.end(), 0), k.threeClass);
        EXPECT_EQ(core::state().CurrentWeekNumber, 20) << "the current week comes back";
        EXPECT_EQ(core::state().CurrentWeekYear, 126);
    }
}

TEST_F(RowTest, TheEleventhHitAsksAndOhneRueckfrageHoldsForTheRun) {
    history({{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 10, 11, 12, 13}, {1, 2, 3, 20, 21, 22, 23}});
    auto& g = generation::serviceState().Generation;
    setRow({1, 2, 3, 30, 31, 32});
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(rejected()) << "hit " << i + 1 << " rejects silently";
    EXPECT_EQ(g.DrawnRowRetries, 10);
    QStringList buttons;
    auto answer = [&](const char* button) {
        tp.interaction().expect(PromptKind::Message, [&buttons, button](const platform::Prompt& p) {
            EXPECT_EQ(p.title, QStringLiteral("HINWEIS"));
            buttons = p.buttons;
            Reply r;
            r.button = int(p.buttons.indexOf(QString::fromUtf8(button)));
            return r;
        });
    };
    // "&Akzeptieren" keeps the row; "&Weiter generieren" rejects it and counts anew.
    answer("&Akzeptieren");
    EXPECT_FALSE(rejected());
    EXPECT_EQ(buttons, (QStringList{"&Akzeptieren", "&Weiter generieren", "&Abbrechen",
                                    QString::fromUtf8("&Ohne Rückfrage weiter")}));
    answer("&Weiter generieren");
    EXPECT_TRUE(rejected());
    EXPECT_EQ(g.DrawnRowRetries, 0);
    for (int i = 0; i < 10; ++i) rejected();
    // "&Ohne Rückfrage weiter" goes on to the next draw, whose hit rejects without a question.
    answer("&Ohne Rückfrage weiter");
    EXPECT_TRUE(rejected());
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_TRUE(g.IgnoreDrawnRowLimit);
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(rejected());
    EXPECT_GE(g.DrawnRowRejections, 53);
}

// The historical wins of two games over weeks 20 to 39 of 1981, with `weekBase` as the base year of
// the caller's week indexes.
void RowTest::historicalWinsOf1981(int16_t weekBase) {
    // Weeks 20 to 39 of 1981: the row price is 0.50 before week 27 and 1.00 from then on; one
    // 3-hit in week 30 paid 12,30 (123 tenths) and one estimated 4-hit in week 35 paid 45,60.
    std::vector<Draw> draws;
    for (int w = 20; w <= 39; ++w) draws.push_back({40, 41, 42, 43, 44, 45, 46});
    draws[30 - 20] = {1, 2, 3, 10, 11, 12, 13};
    draws[35 - 20] = {1, 2, 3, 4, 11, 12, 13};
    history(draws, 81, 20);
    auto& c = core::state();
    auto& d = draws::serviceState();
    c.IndexBaseYear = weekBase;
    c.GamesPerTicket = 2;
    for (int p = 1; p <= 6; ++p) {
        c.TicketRows[size_t(p)][1] = int16_t(p);
        c.TicketRows[size_t(p)][2] = int16_t(20 + p);
    }
    systems::state().PlayedRowCount = 1;
    d.DrawCacheOpen = true;
    c.PayoutHistoryAvailable = true;
    d.QuoFirstIndex = d.HisFirstIndex;
    d.PayoutHistory.assign(draws.size() * 7, 0);
    d.PayoutHistory[size_t(30 - 20) * 7 + 4] = 123;   // class 5: three right
    d.PayoutHistory[size_t(35 - 20) * 7 + 3] = -456;  // class 4: four right, estimated
    QStringList overview;
    QString title;
    pageWait();
    tp.interaction().expect(PromptKind::Message, [&](const platform::Prompt& p) {
        overview = p.lines;
        title = p.title;
        return Reply{};
    });
    c.ContinueFlag = -1;
    int16_t estimated = 0;
    generation::TestRowsHistorically(false, true, false, estimated);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    rt::Currency fee{};
    generation::GetWeeklySlipFee(fee);
    const rt::Currency expected = (rt::Currency::fromRaw(5000) * int64_t(2) + fee) * int64_t(7) +
                                  (rt::Currency::fromInt(1) * int64_t(2) + fee) * int64_t(13);
    EXPECT_EQ(d.WeekMainGameStakes, expected);
    EXPECT_EQ(d.WeekLottoWins, rt::Currency::fromRaw(123 * 1000 + 456 * 1000));
    EXPECT_EQ(estimated, -1);
    EXPECT_EQ(d.AnalysedCount, 20);
    EXPECT_TRUE(title.startsWith(QStringLiteral("Hypothetische Gewinnermittlung"))) << title.toStdString();
    EXPECT_FALSE(overview.isEmpty());
}

TEST_F(RowTest, StakesAndWinsOfTheHistoricalWinsFollowTheRowPriceEras) {
    historicalWinsOf1981(81);
}

// The ticket run leaves the tip file's week base (here 126) in place: the eras still follow the
// draws, not today's price.
TEST_F(RowTest, TheStakeErasFollowTheDrawsWhateverWeekBaseTheCallerUses) {
    historicalWinsOf1981(126);
}

TEST(StakeEras, ClassChangeAndPriceChangeByDrawNumber) {
    struct Case {
        const char* name;
        int16_t country;
        bool twoDraws;
        int32_t eraStart, priceChange;
        int64_t priceRaw;
    };
    // The history from week 1 of 1957: draw n is week n of it.
    const int32_t class91 = core::GetAbsWeek(91, 57, 49), price81 = core::GetAbsWeek(81, 57, 27);
    const int32_t class95 = core::GetAbsWeek(95, 57, 49);
    const Case cases[] = {
        {"one draw a week", 10, false, class91, price81, 10000},
        {"two draws a week", 10, true, 2 * class95 - 1, 2 * class95 - 1, 6250},
        {"outside the German states", 17, false, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TestPlatform tp;
        enterCountry(k.country);
        core::SelectGameForm(1, 1);
        core::state().DoubleDrawGame = k.twoDraws;
        draws::serviceState().HisFirstYear = 57;
        draws::serviceState().HisFirstWeek = 1;
        int32_t eraStart = -1, priceChange = -1;
        rt::Currency price{};
        generation::GetStakeEras(eraStart, priceChange, price);
        EXPECT_EQ(eraStart, k.eraStart);
        EXPECT_EQ(priceChange, k.priceChange);
        EXPECT_EQ(price.raw, k.priceRaw);
    }
}

// The hits of a few fixed rows over the shipped Saturday history from 06.01.1957 on, counted once
// by the program and once straight from the public draw list.
TEST(ShippedHistory, HitCountsOfFixedRowsEqualACountOverTheDrawList) {
    TestPlatform tp;
    enterCountry(10);
    core::SelectGameForm(1, 1);
    writePreferredOrder();
    setCurrentWeek(126, 20);
    ASSERT_TRUE(draws::InstallShippedHistories());
    draws::OpenHistoryFiles(0);
    draws::LoadHisCache();
    tp.interaction().dropPending();
    auto& c = core::state();
    auto& d = draws::serviceState();
    ASSERT_FALSE(d.DrawMasks.empty());
    int32_t lastYear = 0, lastWeek = 0;
    core::weekOfIndex(d.HisLastIndex, d.HisFirstYear, lastYear, lastWeek);
    EXPECT_GE(lastYear, 126) << "the history reaches into 2026";

    QFile list(QStringLiteral(NUMARIS_SOURCE_DIR "/data/draws/de_lotto_6aus49.csv"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    std::vector<uint64_t> listed;
    list.readLine();
    while (!list.atEnd()) {
        const QList<QByteArray> f = list.readLine().trimmed().split(',');
        if (f.size() < 7 || f[0] < "1957-01-06") continue;
        // The Saturday game: Saturday and Sunday draws and the holiday draws on a Monday or
        // Tuesday; Wednesday to Friday belong to the Wednesday game.
        const int day = QDate::fromString(QString::fromLatin1(f[0]), Qt::ISODate).dayOfWeek();
        if (day >= 3 && day <= 5) continue;
        uint64_t m = 0;
        for (int i = 1; i <= 6; ++i) m |= uint64_t{1} << f[i].toInt();
        listed.push_back(m);
    }
    const std::vector<std::array<int16_t, 6>> rows = {
        {3, 11, 19, 27, 38, 45}, {1, 2, 3, 4, 5, 6}, {7, 14, 21, 28, 35, 42}, {9, 16, 25, 31, 40, 49}};
    c.GamesPerTicket = int16_t(rows.size());
    c.NumbersPerTip = c.RowWidth = 6;
    c.TicketRows.assign(50, {});
    std::map<int, int> byHits;
    for (size_t g = 0; g < rows.size(); ++g) {
        uint64_t m = 0;
        for (size_t p = 0; p < 6; ++p) {
            c.TicketRows[p + 1][g + 1] = rows[g][p];
            m |= uint64_t{1} << rows[g][p];
        }
        for (uint64_t draw : listed) ++byHits[std::popcount(m & draw)];
    }
    shell::state().RunFirstIndex = core::GetAbsWeek(57, c.IndexBaseYear, 1);
    shell::state().RunLastIndex = d.HisLastIndex;
    c.IndexBaseYear = int16_t(d.HisFirstYear);
    shell::state().RunFirstIndex = core::GetAbsWeek(57, d.HisFirstYear, 1);
    tp.interaction().expect(PromptKind::PageWait, [](const platform::Prompt&) {
        core::state().WaitActive = false;
        return Reply{0, {}, true};
    });
    tp.interaction().expect(PromptKind::Message, [](const platform::Prompt&) { return Reply{}; });
    c.ContinueFlag = -1;
    int16_t estimated = 0;
    generation::TestRowsHistorically(false, true, false, estimated);
    const auto& run = d.Run.ClassWinCounts;
    // The newer classes: 3 right, 4, 5, 5 with the Zusatzzahl, 6.
    EXPECT_EQ(run[3], byHits[3]);
    EXPECT_EQ(run[5], byHits[4]);
    EXPECT_EQ(run[6], byHits[5]);
    EXPECT_EQ(run[7], 0) << "the list holds no Zusatzzahl";
    EXPECT_EQ(run[8], byHits[6]);
    EXPECT_GT(byHits[3], 100);
}

}  // namespace
}  // namespace numaris::test
