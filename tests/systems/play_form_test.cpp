#include "systems/play_form.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/game.h"
#include "core/slots.h"
#include "core/state.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/patterns.h"
#include "systems/state.h"
#include "tickets/state.h"

using namespace numaris;

namespace {

// A German state with the game form chosen: pattern tables built, the country's flags set.
void enterGame(int16_t country, int16_t gameForm, bool online = false) {
    systems::InitPatternTables();
    test::enterCountry(country, online);
    core::state().OnlineTicketMode = online;
    core::state().GameForm = gameForm;
    core::SetGameFormFlags();
    core::state().NumbersPerGame = 6;
}

void play(int16_t gameType, int16_t systemIndex) {
    core::state().GameType = gameType;
    core::state().SystemIndex = systemIndex;
    systems::SetSpielformSystem();
}

// Watches the menu items the play form shows or hides.
struct MenuWatch : shell::MainView {
    std::map<int16_t, bool> visible;
    int calls = 0;
    void SetMenuItemVisible(int16_t commandId, bool v) override {
        visible[commandId] = v;
        ++calls;
    }
};

}  // namespace

TEST(PlayForm, NormalGameAndGluecksspirale) {
    test::TestPlatform tp;
    enterGame(1, 1);
    auto& c = core::state();
    c.SystemCount = 7;
    play(0, 4);  // no game type yet: a normal game
    EXPECT_EQ(c.GameType, 1);
    EXPECT_EQ(c.NumbersPerTip, 6);
    EXPECT_EQ(c.RowWidth, 6);
    EXPECT_EQ(c.SystemNumber, 0);
    EXPECT_EQ(c.SystemIndex, 1);
    EXPECT_EQ(c.SystemCount, 0);
    EXPECT_EQ(systems::state().PlayedRowCount, 1);
    EXPECT_EQ(core::state().GamesPerBlock, 2);
    EXPECT_TRUE(systems::state().NormalPlayFlag);
    EXPECT_FALSE(systems::state().SystemPlayFlag);

    // Glücksspirale, as game type or as game form; the system tables stay as they are.
    for (int16_t form : {1, 4}) {
        SCOPED_TRACE(testing::Message() << "game form " << form);
        enterGame(1, form);
        systems::state().SystemNumberTable[1] = 99;
        c.SystemCount = 3;
        play(form == 4 ? int16_t(1) : c.GluecksspiraleTypeIndex, 2);
        EXPECT_TRUE(c.GluecksspiraleGame);
        EXPECT_FALSE(c.NotGluecksspirale);
        EXPECT_EQ(c.NumbersPerTip, -1);
        EXPECT_EQ(c.SystemNumber, -1);
        EXPECT_EQ(c.SystemIndex, -1);
        EXPECT_EQ(c.RowWidth, -1);
        EXPECT_EQ(systems::state().PlayedRowCount, 0);
        EXPECT_EQ(core::state().GamesPerBlock, 2);
        EXPECT_EQ(systems::state().SystemNumberTable[1], 99);
        EXPECT_EQ(c.SystemCount, 3);
    }
    // Outside the German states there is no Glücksspirale.
    enterGame(17, 1);
    play(1, 1);
    EXPECT_FALSE(c.GluecksspiraleGame);
    EXPECT_EQ(systems::state().PlayedRowCount, 1);
}

TEST(PlayForm, FlagsOfEveryGameType) {
    struct Row {
        int16_t type;
        bool normal, system, full, vew, kombi, pattern;
    };
    const Row rows[] = {
        {1, true, false, false, false, false, false}, {2, false, true, true, false, false, false},
        {3, false, true, false, true, false, true},   {4, false, true, false, false, true, true},
        {5, false, true, false, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.type);
        test::TestPlatform tp;
        enterGame(2, 2);  // Bayern offers Kombi-Plus (4) and Glücksspirale (5)
        core::state().GameType = r.type;
        systems::SetSpielformFlags(false);
        const auto& s = systems::state();
        EXPECT_EQ(s.NormalPlayFlag, r.normal);
        EXPECT_EQ(s.SystemPlayFlag, r.system);
        EXPECT_EQ(s.FullSystemPlayFlag, r.full);
        EXPECT_EQ(s.NotFullSystemPlayFlag, !r.full);
        EXPECT_EQ(s.VewPlayFlag, r.vew);
        EXPECT_EQ(s.NotVewPlayFlag, !r.vew);
        EXPECT_EQ(s.KombiPlusPlayFlag, r.kombi);
        EXPECT_EQ(s.NotKombiPlusPlayFlag, !r.kombi);
        EXPECT_EQ(s.PatternPlayFlag, r.pattern);
        EXPECT_EQ(core::state().GluecksspiraleGame, r.type == 5);
    }
}

TEST(PlayForm, KombiPlusInBayernReadsThePatternsOnlyOnWednesday) {
    test::TestPlatform tp;
    auto& c = core::state();
    enterGame(2, 1);
    c.PatternSystemFlag = true;
    play(4, 1);
    EXPECT_TRUE(c.KombiFileVariant);
    EXPECT_FALSE(c.PatternSystemFlag);
    enterGame(2, 2);
    play(4, 1);
    EXPECT_FALSE(c.KombiFileVariant);
    EXPECT_TRUE(c.PatternSystemFlag);
    // Other game types leave the flag as it is.
    play(3, 1);
    EXPECT_TRUE(c.PatternSystemFlag);
    c.PatternSystemFlag = false;
    play(2, 1);
    EXPECT_FALSE(c.PatternSystemFlag);
}

TEST(PlayForm, SystemsAndTheGamesTheyPlay) {
    struct Case {
        int16_t country;
        int16_t gameForm;
        int16_t type;
        int16_t index;
        int16_t banks;
        int16_t systemNumber, numbersPerTip, code, played, systemCount;
    };
    const Case cases[] = {
        // Kombi-Plus 01, 11, 12, 15: rows of 7, 8 and 9 numbers are full systems of six.
        {2, 2, 4, 1, 0, 52, 12, 1, 52, 10},
        {2, 2, 4, 6, 0, 26, 13, 11, 182, 10},
        {2, 2, 4, 7, 0, 14, 16, 12, 392, 10},
        {2, 2, 4, 10, 0, 19, 19, 15, 1596, 10},
        // Full system of 10 numbers (Bremen offers 9 full systems), with and without bank numbers.
        {4, 1, 2, 4, 0, 10, 10, 0, 210, 9},
        {4, 1, 2, 4, 2, 10, 10, 0, 70, 9},
        {4, 1, 2, 1, 0, 7, 7, 0, 7, 9},
        // VEW 132 in Bremen (kind 4, system 7); VEW 12 in Bayern on Wednesday (kind 3, system 7).
        {4, 1, 3, 7, 0, 132, 12, 712, 132, 9},
        {2, 2, 3, 7, 0, 12, 9, 0, 12, 7},
        {1, 1, 3, 8, 0, 132, 12, 0, 132, 8},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "country " << k.country << " type " << k.type << " system "
                                        << k.index << " banks " << k.banks);
        test::TestPlatform tp;
        enterGame(k.country, k.gameForm);
        core::state().BankNumberCount = k.banks;
        play(k.type, k.index);
        const auto& c = core::state();
        const auto& s = systems::state();
        EXPECT_EQ(c.SystemCount, k.systemCount);
        EXPECT_EQ(c.SystemNumber, k.systemNumber);
        EXPECT_EQ(c.NumbersPerTip, k.numbersPerTip);
        EXPECT_EQ(c.RowWidth, k.numbersPerTip);
        EXPECT_EQ(s.SystemCodeTable[size_t(k.index)], k.code);
        EXPECT_EQ(s.PlayedRowCount, k.played);
        EXPECT_EQ(core::state().GamesPerBlock, 1);
    }
}

TEST(PlayForm, TablesOfFullSystemsAndTheirBlocks) {
    test::TestPlatform tp;
    auto& c = core::state();
    const auto& s = systems::state();
    // Polen plays full systems two games to a block; Bremen one.
    enterGame(18, 1);
    play(2, 2);
    EXPECT_EQ(core::state().GamesPerBlock, 2);
    enterGame(4, 1);
    play(2, 2);
    EXPECT_EQ(core::state().GamesPerBlock, 1);
    for (int i = 1; i <= c.SystemCount; ++i) {
        EXPECT_EQ(s.SystemNumberTable[size_t(i)], 6 + i);
        EXPECT_EQ(s.SystemSizeTable[size_t(i)], 6 + i);
        EXPECT_EQ(s.SystemCodeTable[size_t(i)], 0);
    }
    // A normal game in Bremen's linear grid: one game per block.
    play(1, 1);
    EXPECT_EQ(core::state().GamesPerBlock, c.LinearGridLayout ? 1 : 2);
    // The draw evaluation without a ticket keeps the tables of the last play form.
    play(3, 2);
    ASSERT_EQ(c.SystemCount, 9);
    EXPECT_EQ(s.SystemNumberTable[2], 15);
    core::state().DrawEvaluationMode = true;
    tickets::state().NoTicketRecord = true;
    play(2, 2);
    EXPECT_EQ(s.SystemNumberTable[2], 15);
    EXPECT_EQ(c.SystemCount, 9);
    // A ticket's own system: a tip holds the drawn numbers, the row the system's.
    core::state().DrawEvaluationMode = false;
    systems::state().TicketSystemMode = true;
    play(2, 3);
    EXPECT_EQ(c.RowWidth, 9);
    EXPECT_EQ(c.NumbersPerTip, c.DrawnNumberCount);
}

TEST(PlayForm, SystemIndexOutsideTheTablesSkipsTheAssignments) {
    for (int16_t index :
         {int16_t(0), int16_t(-1), int16_t(10), int16_t(11), int16_t(-32768), int16_t(32767)}) {
        SCOPED_TRACE(testing::Message() << "index " << index);
        test::TestPlatform tp;
        enterGame(4, 1);
        play(3, 2);  // VEW 15: 10 numbers, 15 rows
        auto& c = core::state();
        play(3, index);
        EXPECT_EQ(c.SystemCount, 9);
        EXPECT_EQ(c.SystemIndex, index);
        EXPECT_EQ(c.NumbersPerTip, 10);
        EXPECT_EQ(c.SystemNumber, 15);
        EXPECT_EQ(c.RowWidth, 10);
        EXPECT_EQ(systems::state().PlayedRowCount, 15);
        // The game hooks answer with the current values.
        systems::installSlots();
        EXPECT_EQ(core::gameHooks().SystemSize(index), 10);
        EXPECT_EQ(core::gameHooks().SystemNumberOf(index), 15);
        EXPECT_EQ(systems::FormatSystemLabel(index), QString());
    }
}

TEST(PlayForm, FindSystemIndex) {
    struct Case {
        int16_t country;
        int16_t type;
        int16_t number;
        int16_t index, numbersPerTip, systemNumber, played;
    };
    const Case cases[] = {
        {1, 3, 50, 9, 6, -1, 1},    // kind 1: no VEW 50; the index ends one past the last
        {1, 3, 77, 6, 22, 77, 77},  // VEW 77, system 6 of kind 1
        {4, 3, 130, 9, 26, 130, 130}, {4, 2, 12, 6, 12, 12, 924},  // full system of 12
        {4, 2, 17, 10, 6, -1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << "country " << k.country << " type " << k.type << " number " << k.number);
        test::TestPlatform tp;
        enterGame(k.country, 1);
        play(k.type, 1);
        auto& c = core::state();
        // What a stored week's system leaves before the lookup.
        c.NumbersPerTip = c.RowWidth = 6;
        systems::state().PlayedRowCount = 1;
        c.SystemNumber = k.number;
        systems::FindSystemIndex();
        EXPECT_EQ(c.SystemIndex, k.index);
        EXPECT_EQ(c.SystemNumber, k.systemNumber);
        EXPECT_EQ(c.NumbersPerTip, k.numbersPerTip);
        EXPECT_EQ(c.RowWidth, k.numbersPerTip);
        EXPECT_EQ(systems::state().PlayedRowCount, k.played);
    }
}

TEST(PlayForm, NamesOfThePlayForms) {
    struct Case {
        int16_t currentType;  // the play form current while the name is asked for
        int16_t currentIndex;
        int16_t gameType;
        bool inParentheses;
        const char* name;
    };
    const Case cases[] = {
        {2, 4, 2, false, " 6 aus"},
        {2, 4, -2, false, " 6 aus 10"},
        {2, 4, 2, true, " 6 aus 10)"},
        {3, 7, 3, false, " VEW"},
        {3, 7, -3, false, " VEW 12"},
        {3, 7, 3, true, " 12)"},
        {4, 1, -4, false, " Kombi 01"},
        {1, 1, 1, true, " Normal"},
        {5, 1, 5, false, " Glücksspirale"},
        {4, 1, 4, false, " Kombi-Plus"},
        {4, 1, 4, true, " 01)"},
        {1, 1, -1, false, " Normal"},
        {1, 1, 0, false, ""},
        {1, 1, 9, false, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << "type " << k.gameType << (k.inParentheses ? " in parentheses" : ""));
        test::TestPlatform tp;
        enterGame(2, 2);  // Bayern on Wednesday: VEW 12 is system 7, Kombi-Plus type 4, Glücksspirale 5
        play(k.currentType, k.currentIndex);
        EXPECT_EQ(systems::GetSpielformName(k.gameType, k.inParentheses), QString::fromUtf8(k.name));
    }
    // Österreich and Schweiz name their systems "0/".
    test::TestPlatform tp;
    enterGame(17, 1);
    play(2, 1);
    EXPECT_EQ(systems::GetSpielformName(-2, false), QStringLiteral(" 0/ 7"));
}

TEST(PlayForm, OwnSystemMenusByCommandId) {
    test::TestPlatform tp;
    MenuWatch watch;
    shell::MainViewAttachment attached(&watch);
    enterGame(2, 2);
    auto& c = core::state();
    const std::vector<int16_t> ids{6011, 6012, 6013, 6014, 6015, 6017, 6018, 4003, 4024, 4025, 4015};

    c.GameType = 4;  // built-in Kombi-Plus rows: no own systems
    systems::SetSpielformFlags(true);
    ASSERT_EQ(watch.visible.size(), ids.size());
    for (int16_t id : ids) EXPECT_FALSE(watch.visible.at(id)) << id;

    c.GameType = 2;
    c.PatternSystemFlag = false;
    systems::SetSpielformFlags(true);
    for (int16_t id : ids) EXPECT_TRUE(watch.visible.at(id)) << id;
    EXPECT_EQ(watch.visible.count(6016), 0u);

    // SetSpielformSystem leaves the menus alone.
    const int calls = watch.calls;
    play(3, 1);
    EXPECT_EQ(watch.calls, calls);
}

TEST(PlayForm, HooksInstalledForTheGameSelection) {
    test::TestPlatform tp;
    numaris::installSlots();
    const auto& g = core::gameHooks();
    ASSERT_TRUE(g.SetSpielformFlags && g.SetCurrentSystem && g.SystemSize && g.SystemNumberOf);
    ASSERT_TRUE(shell::frameHooks().SetSpielformSystem);

    enterGame(4, 1);
    core::state().GameType = 3;
    g.SetCurrentSystem();
    EXPECT_EQ(core::state().SystemCount, 9);
    // The system menu of the game selection takes size and number from the tables.
    core::SelectSystem(6);  // item 6: system 7, VEW 132
    EXPECT_EQ(core::state().SystemIndex, 7);
    EXPECT_EQ(core::state().NumbersPerTip, 12);
    EXPECT_EQ(core::state().SystemNumber, 132);
    shell::frameHooks().SetSpielformSystem();
    EXPECT_EQ(systems::state().PlayedRowCount, 132);
}
