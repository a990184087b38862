// The number grid's games and rows: stepping with wrap-around, the crosses of shared numbers kept,
// an own system growing by a row, invalid numbers of a system row reported once, "&Dubletten" and
// the hand-over of the selection numbers to the analysis.
#include "generation/number_grid_games.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "draws/state.h"
#include "generation/grid_scene.h"
#include "generation/number_grid.h"
#include "generation/number_grid_rows.h"
#include "shell/state.h"
#include "support/system_files.h"
#include "systems/catalogue_setup.h"
#include "systems/state.h"
#include "systems/system_file.h"

using namespace numaris;

namespace {

class GridGames : public test::GridScene {
  protected:
    // An own ready system of normal games in ticket 1's folder, open for the grid: the header's
    // declared row count `declared`, then `rows`.
    void ownSystem(const std::vector<QByteArray>& rows, int declared) {
        test::systemSearchFolders();
        auto& c = core::state();
        auto& y = systems::state();
        c.HighestNumber = 49;
        c.RowWidth = c.NumbersPerTip = c.NumbersPerGame = 6;
        c.DrawnNumberCount = 7;
        QByteArray file = test::textRecord("NORMAL", 6) + test::textRecord("NUM49", 6) +
                          test::textRecord("AUSW00", 6) + test::textRecord(QByteArray::number(declared), 6);
        for (const QByteArray& r : rows) file += r;
        test::writeDataFile("00001\\EIGEN.DAT", file);
        c.SystemPath = "00001\\EIGEN.DAT";
        y.CurrentFileName = "EIGEN.DAT";
        systems::SetRecordGeometry();
        systems::SizeRecordBuffer();
        systems::OpenSystemFile();
        y.HeaderRecordCount = 4;
        y.SystemRowCount = int64_t(rows.size());
        y.DeclaredRowCount = declared;
        c.OwnSystemMode = y.ReadySystemEditMode = true;
    }
    QByteArray systemRows() const {
        const QByteArray all = test::readDataFile("00001\\EIGEN.DAT");
        return all.mid(4 * 19);
    }
};

}  // namespace

TEST_F(GridGames, SteppingWrapsAroundTheGamesAndKeepsEachRowWithItsGame) {
    core::state().StandardGameMode = true;
    open();
    ASSERT_EQ(grid.GameCountLimit, 3);
    key(core::keys::PageDown);
    EXPECT_EQ(grid.shownGame(), 3);
    EXPECT_EQ(grid.gameField().Text, QStringLiteral("3"));
    click({1, 2, 3, 4, 5, 6});
    // Completed, game 3 moves on to game 1 (wrap).
    EXPECT_EQ(grid.shownGame(), 1);
    key(core::keys::PageUp);
    key(core::keys::PageUp);
    EXPECT_EQ(grid.shownGame(), 3);
    EXPECT_EQ(fields(), QStringLiteral("1,2,3,4,5,6"));
    // The game typed into SpielFeld is shown when Enter takes it; an empty game in between too.
    grid.gameFocus();
    grid.gameField().Text = QStringLiteral("2");
    generation::CommitGameNumber(grid);
    EXPECT_EQ(grid.shownGame(), 2);
    EXPECT_EQ(fields(), QStringLiteral(",,,,,"));
    grid.gameField().Text = QStringLiteral("9");
    generation::CommitGameNumber(grid);
    EXPECT_EQ(grid.shownGame(), 1);
}

TEST_F(GridGames, CrossesOfNumbersTwoGamesShareStayWhereTheyAre) {
    core::state().StandardGameMode = true;
    open();
    grid.games() = {{1, 2, 3, 4, 5, 6}, {4, 5, 6, 7, 8, 9}, {}};
    grid.showGame(1);
    ASSERT_EQ(crossed(), (std::set<int>{1, 2, 3, 4, 5, 6}));
    const int32_t before = grid.Rows.CrossChanges;
    key(core::keys::PageUp);
    EXPECT_EQ(grid.shownGame(), 2);
    EXPECT_EQ(crossed(), (std::set<int>{4, 5, 6, 7, 8, 9}));
    // Three crosses erased, three drawn; 4, 5 and 6 untouched.
    EXPECT_EQ(grid.Rows.CrossChanges - before, 6);
    EXPECT_EQ(grid.games()[0], (std::vector<int16_t>{1, 2, 3, 4, 5, 6}));
}

TEST_F(GridGames, ALargeOwnSystemShowsItsCountGrouped) {
    ownSystem(std::vector<QByteArray>(1200, test::textRow({1, 2, 3, 4, 5, 6})), 1200);
    open();
    EXPECT_EQ(grid.controls().caption("SpielText(1)"), QStringLiteral(" von 1.200"));
}

TEST_F(GridGames, AnOwnSystemWithoutDeclaredCountGrowsByTheRowEnteredBeyondItsEnd) {
    ownSystem({test::textRow({1, 2, 3, 4, 5, 6}), test::textRow({7, 8, 9, 10, 11, 12})}, 0);
    open();
    EXPECT_EQ(fields(), QStringLiteral("1,2,3,4,5,6"));
    EXPECT_EQ(crossed(), (std::set<int>{1, 2, 3, 4, 5, 6}));
    key(core::keys::PageUp);
    key(core::keys::PageUp);
    EXPECT_EQ(systems::state().CurrentGame, 3);
    EXPECT_EQ(fields(), QStringLiteral(",,,,,"));
    EXPECT_TRUE(crossed().empty());
    core::state().TicketCount = 7;  // what the system had before, stale now
    click({40, 13, 22, 31, 47, 49});
    // The row went into the file as row 3 and entry went on to a fourth, empty row; the slips it
    // needs are counted again (three rows a slip here).
    EXPECT_EQ(systems::state().CurrentGame, 4);
    EXPECT_EQ(systems::state().SystemRowCount, 3);
    EXPECT_EQ(core::state().TicketCount, 1);
    EXPECT_EQ(grid.controls().caption("SpielText(1)"), QStringLiteral(" von 3"));
    EXPECT_EQ(systemRows(), test::textRow({1, 2, 3, 4, 5, 6}) + test::textRow({7, 8, 9, 10, 11, 12}) +
                                test::textRow({13, 22, 31, 40, 47, 49}));
    // Down from row 1 shows the last row, the open new one; below it the row entered.
    for (int i = 0; i < 4; ++i) key(core::keys::PageDown);
    EXPECT_EQ(systems::state().CurrentGame, 4);
    key(core::keys::PageDown);
    EXPECT_EQ(systems::state().CurrentGame, 3);
    EXPECT_EQ(fields(), QStringLiteral("13,22,31,40,47,49"));
}

TEST_F(GridGames, ARowWithANumberOutOfRangeShowsWithoutItAndIsReportedOnce) {
    ownSystem({test::textRow({1, 2, 3, 4, 5, 6}), QByteArray(" 7, 8,77, 9,10,11\r\n")}, 2);
    open();
    key(core::keys::PageUp);
    EXPECT_EQ(fields(), QStringLiteral("7,8,9,10,11,"));
    tp.interaction().expectMessage("FEHLER",
                                   "Unzulässige Zahl(en) '77' in Spiel 2. Zahl(en) wurde(n) gelöscht.", 0);
    for (int tick = 0; tick < 4; ++tick) tp.timers().advance(1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(tp.interaction().asked().size(), 1u);
}

TEST_F(GridGames, DublettenNamesTheEqualRowAndLeavesRowAndGameAsTheyWere) {
    std::vector<QByteArray> rows;
    for (int r = 1; r <= 7; ++r)
        rows.push_back(r == 3 || r == 7 ? test::textRow({2, 9, 14, 21, 33, 48})
                                        : test::textRow({r, 10, 20, 30, 40, 49}));
    ownSystem(rows, 7);
    open();
    key(core::keys::PageUp);
    key(core::keys::PageUp);
    ASSERT_EQ(systems::state().CurrentGame, 3);
    const QByteArray before = test::readDataFile("00001\\EIGEN.DAT");
    tp.interaction().expectMessage("HINWEIS", "Spielreihe 3 ist schon als Reihe 7 vorhanden!", 0);
    grid.buttonClicked(QStringLiteral("DoubleButton"));
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(systems::state().CurrentGame, 3);
    EXPECT_EQ(grid.shownGame(), 3);
    EXPECT_EQ(fields(), QStringLiteral("2,9,14,21,33,48"));
    EXPECT_EQ(test::readDataFile("00001\\EIGEN.DAT"), before);
    // A row of its own.
    key(core::keys::PageUp);
    tp.interaction().expectMessage("HINWEIS", "Spielreihe 4 ist noch nicht vorhanden!", 0);
    grid.buttonClicked(QStringLiteral("DoubleButton"));
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(fields(), QStringLiteral("4,10,20,30,40,49"));
}

TEST_F(GridGames, DublettenNeedsTwoRows) {
    ownSystem({test::textRow({1, 2, 3, 4, 5, 6})}, 1);
    open();
    tp.interaction().expectMessage("HINWEIS", "Noch nicht genügend Spiele vorhanden!", 0);
    grid.buttonClicked(QStringLiteral("DoubleButton"));
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(core::state().ContinueFlag, -1);
}

TEST_F(GridGames, HistAnalyseHandsTheSelectionNumbersToTheCaller) {
    auto& c = core::state();
    c.OwnSystemMode = systems::state().SelectionEditMode = true;
    c.DrawHistoryAvailable = true;
    c.NumbersPerTip = c.NumbersPerGame = c.RowWidth = 7;
    open();
    ASSERT_EQ(grid.controls().caption("DoubleButton"), QStringLiteral("&Hist. Analyse"));
    click({3, 9, 17, 22, 31, 40, 48});
    grid.buttonClicked(QStringLiteral("DoubleButton"));
    EXPECT_TRUE(grid.hidden());
    EXPECT_FALSE(grid.okPressed());
    EXPECT_TRUE(shell::state().SelectionAnalysis);
    EXPECT_EQ(rowSet(1, 7), (std::set<int>{3, 9, 17, 22, 31, 40, 48}));
}

// Ctrl held on the button: the analysis asks for its settings again instead of taking the last ones.
TEST_F(GridGames, HistAnalyseWithCtrlAsksForTheAnalysisSettingsAgain) {
    auto& c = core::state();
    c.OwnSystemMode = systems::state().SelectionEditMode = true;
    c.DrawHistoryAvailable = true;
    c.NumbersPerTip = c.NumbersPerGame = c.RowWidth = 7;
    auto& a = draws::serviceState().Analysis;
    a.ReuseAnalysisSettings = true;
    open();
    click({3, 9, 17, 22, 31, 40, 48});
    grid.store.DoubleCtrlDown = true;
    grid.buttonClicked(QStringLiteral("DoubleButton"));
    EXPECT_TRUE(shell::state().SelectionAnalysis);
    EXPECT_FALSE(a.ReuseAnalysisSettings);
    EXPECT_FALSE(grid.store.DoubleCtrlDown);
}

// Rows of a system file that are short, garbage or hold numbers outside the range are read without a
// crash: what is valid stays shown and stepping goes on through every row.
TEST_F(GridGames, ShortAndGarbageSystemRowsAreSteppedThrough) {
    const std::vector<QByteArray> rows = {QByteArray(" 1, 2\r\n"), QByteArray("\xff\x00garbage\x01\r\n", 12),
                                          QByteArray("99,98,97,-1, 0,50\r\n"),
                                          test::textRow({4, 5, 6, 7, 8, 9})};
    ownSystem(rows, 4);
    tp.interaction().expect(platform::PromptKind::Message,
                            [](const platform::Prompt&) { return platform::Reply{}; });
    open();
    for (int step = 0; step < 8; ++step) {
        key(core::keys::PageUp);
        for (int tick = 0; tick < 2; ++tick) tp.timers().advance(1);
        for (int i = 1; i <= 6; ++i) {
            const int v = core::state().CurrentRow[size_t(i)];
            ASSERT_TRUE(v >= 0 && v <= 49) << v;
            if (v != 0) {
                EXPECT_TRUE(grid.Rows.CrossedNumbers[size_t(v)]) << v;
            }
        }
    }
    tp.interaction().dropPending();
    EXPECT_GE(systems::state().CurrentGame, 1);
    EXPECT_LE(systems::state().CurrentGame, 4);
}
