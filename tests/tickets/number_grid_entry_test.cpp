// The standard games entered through the number grid's own fields and keypad leave the same file as
// a script that answers the grid with the same rows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/game.h"
#include "core/state.h"
#include "generation/number_grid.h"
#include "generation/number_grid_callers.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/patterns.h"
#include "tickets/standard_games.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"
#include "tickets/tip_file.h"

using namespace numaris;

namespace {

const std::vector<std::vector<int16_t>> kRows{{3, 9, 17, 25, 38, 45}, {1, 2, 4, 8, 16, 32}};

// Command 2010 on a ticket without standard games: "Neu eingeben", the grid answered by `grid`.
QByteArray enterStandardGames(const test::ScriptedInteraction::Action& grid) {
    test::TestPlatform tp;
    systems::InitPatternTables();
    test::enterTicketGame();
    auto& t = tickets::state();
    t.TipFilePath = tickets::GetTicketFilePath(core::state().TicketFolder);
    t.ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
    QDir().mkpath(test::dataPath(QStringLiteral("00001")));
    core::state().MaxTipsPerTicket = 10;
    core::state().PlainGenerateMode = true;
    tp.interaction().expectMessage("HINWEIS", "Keine Standardspiele", 0);
    tp.interaction().expectDialog("VorzugsStandardZahlen", grid);
    int16_t found = 0, missing = 0;
    tickets::CheckStandardGames(0, found, missing);
    EXPECT_TRUE(tp.interaction().allConsumed());
    QFile f(test::dataPath(QStringLiteral("00001/LD49STDS.GER")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(NumberGridEntry, GamesTypedAndKeyedIntoTheGridLeaveTheFileAScriptLeaves) {
    const QByteArray scripted = enterStandardGames([](const platform::Prompt& p) {
        std::any_cast<generation::NumberGridSession*>(p.context)->Rows = kRows;
        return platform::Reply{0, {}, true};
    });
    const QByteArray entered = enterStandardGames([](const platform::Prompt& p) {
        generation::NumberGridController* grid = generation::numberGridOf(p);
        EXPECT_NE(grid, nullptr);
        if (!grid) return platform::Reply{};
        // Game 1 with the keypad, game 2 typed; the completed game 1 moves entry on to game 2.
        grid->fieldFocus(0);
        for (int16_t n : kRows[0]) {
            const QString digits = QString::number(n);
            for (QChar d : digits) {
                grid->keypadDown(d.digitValue());
                grid->keypadClick(d.digitValue());
            }
            if (digits.size() == 1 && n <= 4) grid->keypadClick(12);
        }
        EXPECT_EQ(grid->shownGame(), 2);
        for (size_t i = 0; i < kRows[1].size(); ++i) {
            grid->fieldFocus(int(i));
            grid->fieldChanged(int(i), QString::number(kRows[1][i]));
            grid->fieldLostFocus(int(i));
        }
        EXPECT_TRUE(grid->okClicked());
        return platform::Reply{0, {}, true};
    });
    ASSERT_EQ(scripted.size(), 300);
    EXPECT_EQ(entered.toHex(), scripted.toHex());
}
