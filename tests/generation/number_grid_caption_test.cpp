// The number grid's caption: the command title with the week of a draw entry, the period of a tip
// check or the game of the standard games, as the output captions are made.
#include <gtest/gtest.h>

#include "core/game_menus.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/number_grid.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"

using namespace numaris;

TEST(NumberGridCaption, NamesTheWeekThePeriodOrTheGame) {
    const struct {
        const char* mode;
        bool twoDraws;
        const char* caption;
    } cases[] = {
        {"draw", false, "Ziehung eingeben (Woche 52/2026)"},
        // The second draw is named by its tip header (its date, then "(B)").
        {"draw", true, "Ziehung eingeben (Woche 52/2026, "},
        {"check", false, "Ziehung eingeben (Normalspiel) (01/2020-52/2026)"},
        {"standard", false, "Ziehung eingeben (Normalspiel)"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.mode) + (k.twoDraws ? " B" : ""));
        test::TestPlatform tp;
        numaris::installSlots();  // the caption is made by the printing's output services
        test::enterCountry(1);
        core::State& c = core::state();
        shell::State& sh = shell::state();
        c.HighestNumber = 49;
        c.NumbersPerTip = c.RowWidth = 6;
        c.DrawnNumberCount = 7;
        c.MaxTipsPerTicket = 10;
        c.CurrentWeekText = QStringLiteral("52/2026");
        c.GameSelected = true;
        c.PeriodFromText = QStringLiteral("01/2020");
        c.PeriodToText = QStringLiteral("52/2026");
        core::gameMenus().GameSystemTitle = QStringLiteral("Normalspiel");
        core::state().CommandTitle = QStringLiteral("Ziehung eingeben");
        core::state().OutputFormWidth = 12000;
        core::state().OutputFormHeight = 9000;
        sh.LineHeight = 195;
        if (k.mode == std::string("draw")) {
            core::state().DrawEvaluationMode = true;
            c.NumbersPerTip = 7;
            core::state().TwoDrawEntry = k.twoDraws;
            c.DoubleDrawGame = k.twoDraws;
            c.CurrentDrawNo = 1;
        } else if (k.mode == std::string("check")) {
            // Without statistics weeks the tip check tests over the whole history, named by its weeks.
            core::state().TipCheckMode = true;
            draws::serviceState().HisFirstWeekText = QStringLiteral("01/2020");
            draws::serviceState().HisLastWeekText = QStringLiteral("52/2026");
        } else {
            core::state().StandardGameMode = true;
        }
        generation::NumberGridController grid;
        ASSERT_TRUE(grid.load());
        const QString caption = grid.controls().caption(QString());
        if (k.twoDraws) {
            EXPECT_TRUE(caption.startsWith(QString::fromLatin1(k.caption))) << caption.toStdString();
            EXPECT_TRUE(caption.endsWith(QStringLiteral("(B))"))) << caption.toStdString();
        } else {
            EXPECT_EQ(caption, QString::fromLatin1(k.caption));
        }
    }
}
