/*
 * Drives the quick game selection controller without a window: each test prepares the shared core
 * state, calls load(), then clicks or hovers by index and checks captions, visibility, size and
 * state. Clicks write straight into that shared state, so leaving through esc() has to put the
 * earlier choice back, while ok() keeps the new one. The last test enters through RunMenuItem and
 * answers the dialog from a queued handler, showing that the command behind it runs only after
 * acceptance.
 */
#include "core/quick_select.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/game_menus.h"
#include "core/menu_state.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "shell/menu_handlers.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/patterns.h"
#include "systems/play_form.h"

namespace numaris::core {
namespace {

// Members are constructed before the constructor body runs, so the test platform already exists
// when the tables, slots and menus are set up. Every test starts at form 1, type 2; GameSelected
// is cleared last so that no game counts as chosen yet.
struct Quick {
    explicit Quick(int16_t country) {
        systems::InitPatternTables();
        numaris::installSlots();
        test::enterCountry(country);
        BuildGameMenus();
        SelectGameForm(1, 2);
        state().GameSelected = false;
    }
    test::TestPlatform tp;
};

int visible(const auto& options) {
    int n = 0;
    for (const auto& o : options) n += o.visible ? 1 : 0;
    return n;
}

TEST(QuickSelect, StandardButtonsExplainedAndKombiPlusPlaceByCountry) {
    struct Case {
        int16_t country;
        int place;
    };
    // In a German state Kombi-Plus stays fourth, behind VEW; elsewhere it moves up.
    for (const Case k : {Case{1, 3}, Case{17, 1}, Case{18, 2}, Case{19, 2}}) {
        // A fresh fixture per country keeps one case's state out of the next. The expected place
        // counts from zero, so 3 means fourth.
        Quick q(k.country);
        QuickGameSelectController d;
        d.load();
        EXPECT_EQ(d.kombiPlace, k.place) << k.country;
        d.hover("OkButton");
        EXPECT_EQ(core::state().StatusId, 1) << k.country;
        d.hover("EscButton");
        EXPECT_EQ(core::state().StatusId, 2) << k.country;
        d.esc();
    }
}

TEST(QuickSelect, NarrowerWithoutSystemsAndLowerWithoutFunctions) {
    Quick q(1);
    core::state().QuickSelectShowsSystems = false;
    QuickGameSelectController a;
    a.load();
    EXPECT_FALSE(a.systemColumnVisible);
    EXPECT_EQ(visible(a.systems), 0);
    // Without systems the form ends exactly where the system panel would begin.
    EXPECT_EQ(a.width, QuickGameSelectController::kSystemPanelLeft);
    EXPECT_EQ(a.height, QuickGameSelectController::kShortHeight);
    a.esc();

    // Both flags are set before load(), which lays out the columns. The first controller stays
    // alive because its width is compared below.
    core::state().QuickSelectShowsSystems = true;
    core::state().QuickSelectFunctionChoice = -1;
    QuickGameSelectController b;
    b.load();
    EXPECT_TRUE(b.systemColumnVisible);
    EXPECT_EQ(visible(b.systems), state().FullSystemCount);
    // Choosing 6 out of 7 numbers gives 7 combinations, hence 7 games. The ampersand marks the
    // access key; the system hover text drops it, while the mode and command texts keep it.
    EXPECT_EQ(b.systems[0].caption, "6 aus &7  (7 Tipp-Zahlen, 7 Spiele, 0,-- DM Einsatz)");
    EXPECT_GT(b.width, a.width);
    EXPECT_TRUE(b.functionColumnVisible);
    EXPECT_EQ(b.height, QuickGameSelectController::kFullHeight);
    EXPECT_EQ(visible(b.modes), 4);
    EXPECT_EQ(b.modes[3].caption, QString::fromUtf8("&Glücksspirale"));
    EXPECT_EQ(visible(b.types), 3);
    // Hover texts.
    EXPECT_EQ(b.hoverText("ModeOption", 0),
              "Durch Anklicken wird die Spielform 'Lotto am &Samstag' gewählt.");
    EXPECT_EQ(b.hoverText("SystemOption", 0), " Durch Anklicken wird die Systemart '6 aus 7' gewählt.");
    EXPECT_EQ(b.hoverText("CommandOption", 2),
              "Durch Anklicken wird die Funktion  'Drucken &Blankoscheine' gewählt.");
    EXPECT_TRUE(b.hoverText("ModeOption", 9).isEmpty());
    // The function column runs the print menu: its command asks for the game first (cancelled here).
    int16_t printId = 0;
    // The handler runs while commandClick() is still active, so it records CommandId at that
    // moment and closes the nested controller itself before replying as not accepted.
    q.tp.interaction().expectDialog("QuickGameSelect", [&printId](const platform::Prompt& p) {
        printId = core::state().CommandId;
        if (auto* inner = std::any_cast<QuickGameSelectController*>(p.context)) inner->esc();
        return platform::Reply{-1, {}, false};
    });
    b.commandClick(0);
    EXPECT_EQ(printId, 3001);
    EXPECT_TRUE(q.tp.interaction().allConsumed()) << q.tp.interaction().pending().toStdString();
    b.esc();
}

TEST(QuickSelect, StatisticsInAGermanStateOfferThreeFormsAndNoTypes) {
    Quick q(1);
    core::state().StatisticsGroup = true;
    QuickGameSelectController d;
    d.load();
    EXPECT_EQ(visible(d.modes), 3);
    EXPECT_FALSE(d.typeColumnVisible);
    EXPECT_EQ(visible(d.types), 0);
    EXPECT_EQ(d.height, QuickGameSelectController::kShortHeight);
    // Index 3 would be form 4, but only three forms are visible here, so the click must leave form
    // 1 in place.
    d.modeClick(3);  // not offered
    EXPECT_EQ(state().GameForm, 1);
    d.esc();
}

TEST(QuickSelect, FiveOutOf42ShowsOneSystemMore) {
    Quick q(18);
    core::state().QuickSelectShowsSystems = true;
    QuickGameSelectController d;
    d.load();
    // Counted before the switch to the 42 range, where the list starts one number lower, at 5 out
    // of 6.
    const int at49 = visible(d.systems);
    d.modeClick(2);
    EXPECT_EQ(state().NumberRange, "42");
    EXPECT_EQ(visible(d.systems), at49 + 1);
    EXPECT_TRUE(d.systems[0].caption.startsWith("5 aus &6"));
    d.esc();
}

TEST(QuickSelect, EscAfterClickingRestoresTheGameAndEndsTheCommand) {
    Quick q(1);
    core::state().QuickSelectShowsSystems = true;
    State& c = state();
    c.SystemIndex = 3;
    systems::SetSpielformSystem();
    // Preset to a nonzero value so that the 0 after esc() proves the reset.
    c.ContinueFlag = -1;
    QuickGameSelectController d;
    d.load();
    // Click indices count from zero and the state from one: index 2 selects form 3 and type 3.
    d.modeClick(2);
    d.typeClick(2);
    d.systemClick(1);
    EXPECT_EQ(c.GameForm, 3);
    EXPECT_EQ(c.GameType, 3);
    d.esc();
    EXPECT_EQ(c.GameForm, 1);
    EXPECT_EQ(c.GameType, 2);
    EXPECT_EQ(c.SystemIndex, 3);
    EXPECT_EQ(c.ContinueFlag, 0);
    EXPECT_TRUE(c.ResetMainCaption);
    EXPECT_TRUE(d.closed);
    EXPECT_FALSE(d.accepted);
}

TEST(QuickSelect, ACommandWithoutAGameAsksAndOkReachesTheWorker) {
    Quick q(1);
    State& c = state();
    core::state().CommandGroup = 4000;
    // Both answers are queued before RunMenuItem, which asks its questions while it runs.
    q.tp.interaction().expectDialog("QuickGameSelect", [](const platform::Prompt& p) {
        EXPECT_EQ(p.title, "Auswahl Spielparameter");
        auto* d = std::any_cast<QuickGameSelectController*>(p.context);
        EXPECT_TRUE(d->systemColumnVisible);
        d->modeClick(1);
        d->typeClick(1);
        // System index 2 becomes SystemIndex 3.
        d->systemClick(2);
        d->ok();
        return platform::Reply{0, {}, true};
    });
    // The draw comparison runs: its first question (no week file yet) is cancelled.
    bool comparisonAsked = false;
    q.tp.interaction().expect(platform::PromptKind::Message, [&comparisonAsked](const platform::Prompt& p) {
        comparisonAsked = core::state().CommandId == 4001;
        // The last button cancels, however many buttons the question has.
        return platform::Reply{int(p.buttons.size()) - 1, {}, false};
    });
    shell::standInLog().clear();
    shell::RunMenuItem("CompareSub", 0);
    EXPECT_TRUE(q.tp.interaction().allConsumed());
    EXPECT_TRUE(comparisonAsked);
    EXPECT_EQ(c.GameForm, 2);
    EXPECT_EQ(c.GameType, 2);
    EXPECT_EQ(c.SystemIndex, 3);
    EXPECT_TRUE(c.GameSelected);
    EXPECT_TRUE(gameMenus().ModeButtonValue[1]);

    // Esc ends the command before its worker.
    c.GameSelected = false;
    q.tp.interaction().expectDialog("QuickGameSelect",
                                    [](const platform::Prompt&) { return platform::Reply{}; });
    shell::standInLog().clear();
    shell::RunMenuItem("CompareSub", 0);
    EXPECT_TRUE(q.tp.interaction().allConsumed());  // nothing of the comparison asked
}

}  // namespace
}  // namespace numaris::core
