// "Spiel&form" of the number grid outside the own systems: the rows shown are stored first, the
// main window's game-form menu pops up, and the grid goes on with the game chosen, or is loaded
// anew by its caller when the row width changes.
#include "generation/number_grid_form_menu.h"

#include <gtest/gtest.h>

#include <QDir>

#include "core/entry_field.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/menu_state.h"
#include "core/state.h"
#include "draws/entry_dialog.h"
#include "generation/number_grid.h"
#include "generation/number_grid_callers.h"
#include "generation/state.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/game_choice.h"
#include "shell/state.h"
#include "support/popup_path.h"
#include "support/test_platform.h"
#include "systems/patterns.h"
#include "systems/play_form.h"
#include "tickets/number_files.h"
#include "tickets/records.h"
#include "tickets/standard_games.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"
#include "tickets/tip_file.h"

using namespace numaris;
using generation::NumberGridController;

namespace {

using Action = std::function<void(NumberGridController&)>;

// The standard games of ticket 00001 in a German state, Lotto am Samstag.
void ticketSetUp() {
    systems::InitPatternTables();
    test::enterTicketGame();
    auto& c = core::state();
    auto& t = tickets::state();
    // The path is taken from the ticket folder and the game selected at this moment. A test that
    // selects another game afterwards has to take it again, as the full-system test does.
    t.TipFilePath = tickets::GetTicketFilePath(c.TicketFolder);
    t.ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
    // Creates the ticket's folder under the test data root. The games and preferred numbers that
    // the tests read back lie in it.
    QDir().mkpath(test::dataPath(QStringLiteral("00001")));
    c.MaxTipsPerTicket = 10;
    c.PlayExtraLottery1 = c.PlayExtraLottery2 = false;
    core::state().StandardGameMode = true;
}

// Turns a test body into the scripted answer of a grid dialog. It finds the controller behind the
// prompt, activates it, runs the body on it and replies from the state the body leaves. The body
// runs while the dialog is being answered, so it may script further pop-ups and dialogs itself.
test::ScriptedInteraction::Action driveGrid(Action action) {
    return [action](const platform::Prompt& p) {
        NumberGridController* grid = generation::numberGridOf(p);
        EXPECT_NE(grid, nullptr);
        // EXPECT_NE records the failure but goes on, so this return keeps the null pointer from
        // being dereferenced below.
        if (!grid) return platform::Reply{};
        grid->activate();
        action(*grid);
        // Read after the body has run: a body ending in an accepted okClicked() answers as OK, one
        // ending in escClicked() or hidden by a form change does not.
        return platform::Reply{0, {}, grid->okPressed()};
    };
}

// Types one number per field from field 0 on, in the order a user causes: focus, change, focus
// lost. It doesn't press OK. A row as wide as the grid completes the game and moves entry on, so
// after six numbers in game 1 the grid shows game 2; {3, 9, 17} fills fields 0 to 2 and leaves
// game 1 incomplete.
void typeRow(NumberGridController& grid, const std::vector<int16_t>& row) {
    for (size_t i = 0; i < row.size(); ++i) {
        grid.fieldFocus(int(i));
        grid.fieldChanged(int(i), QString::number(row[i]));
        grid.fieldLostFocus(int(i));
    }
}

// The pop-up is answered with entry `item` (-1: closed without a choice); `seen` keeps the prompt.
void choose(test::TestPlatform& tp, int item, platform::Prompt* seen = nullptr) {
    // `item` is captured by value because the answer runs after choose() has returned. `seen` is a
    // plain pointer, so the prompt it points to must live until the pop-up has been answered.
    tp.interaction().expect(platform::PromptKind::Popup, [item, seen](const platform::Prompt& p) {
        if (seen) *seen = p;
        platform::Reply r;
        // Entries count from 0, so 0 is a real choice and can't stand for none: in the plain menu
        // 0 is Saturday and 1 is Wednesday. For -1 the reply keeps its default value.
        if (item >= 0) r.value = item;
        return r;
    });
}

// Week 52/2026 has the Superzahl in play: once the game's rules for the week are set, storing a
// row asks the lottery-number dialog first, answered with Superzahl 5 and OK.
void enterSuperzahl(test::TestPlatform& tp) {
    tp.interaction().expectDialog("Spiel77", [](const platform::Prompt& p) {
        auto* form = std::any_cast<draws::EntryDialog*>(p.context);
        // Hidden rows keep their text. The visible ones must be filled before the OK click below,
        // which takes the dialog's input as it then stands.
        for (auto& row : form->rows)
            if (row.visible) row.field.Text = QStringLiteral("5");
        form->click(QStringLiteral("OkButton"));
        return platform::Reply{0, {}, true};
    });
}

// Reads game `game`, counted from 1, out of the file's first 300-byte record. An empty result
// means that the record lacks its magic number or the game isn't marked as used, so comparing with
// an empty vector checks that nothing was stored there.
std::vector<int16_t> storedGame(const QString& file, int game, int width) {
    const auto rec = rt::recordFromBytes<tickets::StandardGameRecord>(test::fileRecord(file, 300, 1));
    if (rec.Magic != 12345 || rec.GameMarks[game - 1] != 1) return {};
    std::vector<int16_t> row;
    // The rows lie one after another without gaps, each `width` bytes long: with width 6, game 2
    // takes bytes 6 to 11. The width must be the one the file was written with, or later games are
    // read shifted. The cast to uint8_t reads each byte as 0 to 255.
    for (int p = 0; p < width; ++p) row.push_back(int16_t(uint8_t(rec.Rows[(game - 1) * width + p])));
    return row;
}

// Both paths are relative to the test data root. Each form has a file of its own, which lets a
// test show that a switch stored the old form's row without putting the new form's row beside it.
const QString kSaturday = QStringLiteral("00001/LD49STDS.GER");
const QString kWednesday = QStringLiteral("00001/LD49STDM.GER");

}  // namespace

// Runs once with the pop-up closed and once with entry 0, the Saturday game already running. Both
// must leave the grid open on the same file, games and field.
TEST(NumberGridFormMenu, NoChoiceOrTheSameGameAgainChangesNothing) {
    for (const int item : {-1, 0}) {
        test::TestPlatform tp;
        ticketSetUp();
        platform::Prompt seen;
        bool open = false;
        tp.interaction().expectDialog("VorzugsStandardZahlen", driveGrid([&](NumberGridController& g) {
                                          typeRow(g, {3, 9, 17, 25, 38, 45});
                                          // File name and games are noted after typing and before
                                          // the click, so the comparison covers just what the
                                          // button does.
                                          const QString file = tickets::state().CurrentFileName;
                                          const auto games = g.games();
                                          // Has to be scripted before the click, because the
                                          // pop-up is asked for while the click is handled.
                                          choose(tp, item, &seen);
                                          g.buttonClicked(QStringLiteral("SpielFormButton"));
                                          // Kept in a local so that the check after the editor has
                                          // closed can also tell that the body ran this far.
                                          open = !g.hidden();
                                          EXPECT_EQ(tickets::state().CurrentFileName, file);
                                          EXPECT_EQ(g.games(), games);
                                          // Game 2, not 1: the sixth number completed game 1 and
                                          // moved entry on before the button was clicked.
                                          EXPECT_EQ(g.shownGame(), 2);
                                          EXPECT_EQ(g.focusControl(), QStringLiteral("ZahlFeld(0)"));
                                          // Leaving with Escape doesn't undo the row stored by the
                                          // button, as the file check at the end shows.
                                          g.escClicked();
                                      }));
        tickets::EditStandardGames(0);
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        EXPECT_TRUE(open) << item;
        const auto& c = core::state();
        EXPECT_EQ(c.GameForm, 1);
        EXPECT_EQ(c.GameType, 1);
        EXPECT_EQ(c.RowWidth, 6);
        // The pop-up offers the forms up to the Glücksspirale, at the mouse.
        EXPECT_EQ(seen.name, QStringLiteral("Spielmode"));
        EXPECT_EQ(seen.lines, (QStringList{"Lotto am &Samstag", "Lotto am &Mittwoch", "&Auswahlwette"}));
        EXPECT_FALSE(seen.value.isValid());
        // The entries hidden for the pop-up come back; one the country never shows stays hidden.
        EXPECT_TRUE(shell::menuVisible(QStringLiteral("Spielmode"), 3));
        EXPECT_FALSE(shell::menuVisible(QStringLiteral("Spielmode"), 4));
        // The complete row was stored before the pop-up.
        EXPECT_EQ(storedGame(kSaturday, 1, 6), (std::vector<int16_t>{3, 9, 17, 25, 38, 45})) << item;
    }
}

TEST(NumberGridFormMenu, AnotherFormOfTheSameRowWidthGoesOnWithItsOwnGames) {
    test::TestPlatform tp;
    ticketSetUp();
    tp.interaction().expectDialog("VorzugsStandardZahlen", driveGrid([&](NumberGridController& g) {
                                      typeRow(g, {3, 9, 17, 25, 38, 45});
                                      choose(tp, 1);
                                      g.buttonClicked(QStringLiteral("SpielFormButton"));
                                      // ASSERT_FALSE returns from this lambda alone, which is
                                      // possible because an Action returns void. The checks after
                                      // the editor still run.
                                      ASSERT_FALSE(g.hidden());
                                      // Wednesday's games: none yet, game 1 empty and its crosses gone.
                                      EXPECT_EQ(g.shownGame(), 1);
                                      EXPECT_EQ(g.numberField(0).Text, QString());
                                      // CrossedNumbers is indexed by the number itself, not by its
                                      // field. 3 was the first number of Saturday's row, so a
                                      // cross left there would come from the old form.
                                      EXPECT_FALSE(g.Rows.CrossedNumbers[3]);
                                      EXPECT_EQ(g.focusControl(), QStringLiteral("ZahlFeld(0)"));
                                      typeRow(g, {1, 2, 4, 8, 16, 32});
                                      // Scripted between typing and OK, since it is the storing on
                                      // OK that brings up the dialog. Saturday's row above was
                                      // stored without one.
                                      enterSuperzahl(tp);
                                      EXPECT_TRUE(g.okClicked());
                                  }));
    tickets::EditStandardGames(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(core::state().GameForm, 2);
    EXPECT_EQ(storedGame(kSaturday, 1, 6), (std::vector<int16_t>{3, 9, 17, 25, 38, 45}));
    // The switch happened while Saturday's empty game 2 was shown. It must not be marked as used,
    // and Wednesday's row must not end up in it.
    EXPECT_EQ(storedGame(kSaturday, 2, 6), std::vector<int16_t>{});
    EXPECT_EQ(storedGame(kWednesday, 1, 6), (std::vector<int16_t>{1, 2, 4, 8, 16, 32}));
}

TEST(NumberGridFormMenu, AnotherRowWidthReopensTheEditor) {
    // A full system of seven numbers on Saturday; the normal game on Wednesday has six.
    test::TestPlatform tp;
    ticketSetUp();
    auto& c = core::state();
    core::SelectGameForm(1, 2);
    core::SelectGameType(1, 0);
    c.SystemIndex = 1;
    systems::SetSpielformSystem();
    // Taken again because ticketSetUp() formed the path before the system was selected.
    tickets::state().TipFilePath = tickets::GetTicketFilePath(c.TicketFolder);
    // Seven numbers are typed below, so the test stops here if the system didn't set a row width
    // of seven.
    ASSERT_EQ(c.RowWidth, 7);
    // Both start at 0, a width neither grid has, so a grid that never opened fails the checks at
    // the end.
    int16_t firstWidth = 0, secondWidth = 0;
    tp.interaction().expectDialog("VorzugsStandardZahlen", driveGrid([&](NumberGridController& g) {
                                      firstWidth = g.positionCount();
                                      typeRow(g, {3, 9, 17, 25, 38, 45, 49});
                                      // The answers are scripted in the order they are needed:
                                      // storing the system's row asks for the Superzahl, then
                                      // comes the pop-up, then the second editor.
                                      enterSuperzahl(tp);
                                      choose(tp, 1);
                                      // The caller loads the editor anew for six numbers.
                                      tp.interaction().expectDialog(
                                          "VorzugsStandardZahlen", driveGrid([&](NumberGridController& g2) {
                                              secondWidth = g2.positionCount();
                                              EXPECT_EQ(g2.numberField(0).Text, QString());
                                              typeRow(g2, {1, 2, 4, 8, 16, 32});
                                              enterSuperzahl(tp);
                                              EXPECT_TRUE(g2.okClicked());
                                          }));
                                      g.buttonClicked(QStringLiteral("SpielFormButton"));
                                      // The first grid is hidden without OK having been pressed.
                                      // Its dialog is thus not answered as confirmed, and the
                                      // caller still opens the editor again.
                                      EXPECT_TRUE(g.hidden());
                                      EXPECT_FALSE(g.okPressed());
                                  }));
    tickets::EditStandardGames(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(firstWidth, 7);
    EXPECT_EQ(secondWidth, 6);
    EXPECT_EQ(c.GameForm, 2);
    EXPECT_EQ(c.GameType, 1);
    // The system's game went into its own file with its seven numbers before the switch.
    EXPECT_EQ(storedGame(QStringLiteral("00001/LD49SYSS.GER"), 1, 7),
              (std::vector<int16_t>{3, 9, 17, 25, 38, 45, 49}));
    EXPECT_EQ(storedGame(kWednesday, 1, 6), (std::vector<int16_t>{1, 2, 4, 8, 16, 32}));
}

// Three numbers of six are typed. The button must then neither open the pop-up nor change the form
// nor write a file.
TEST(NumberGridFormMenu, ARefusedRowStopsBeforeThePopUp) {
    test::TestPlatform tp;
    ticketSetUp();
    tp.interaction().expectDialog("VorzugsStandardZahlen", driveGrid([&](NumberGridController& g) {
                                      typeRow(g, {3, 9, 17});
                                      // Set beforehand so that finding it false after the click
                                      // proves the click cleared it.
                                      core::input().SkipFocusAction = true;
                                      // No pop-up is scripted: asking for one fails the test.
                                      g.buttonClicked(QStringLiteral("SpielFormButton"));
                                      EXPECT_FALSE(g.hidden());
                                      EXPECT_FALSE(core::input().SkipFocusAction);
                                      // Scripted after the click because the message comes with
                                      // the timer tick, not with the click itself.
                                      tp.interaction().expectMessage(
                                          "FEHLER", "Sie müssen 6 Lotto-Zahlen eingeben!", 1);
                                      g.messageTimerTick();
                                      g.escClicked();
                                  }));
    tickets::EditStandardGames(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(core::state().GameForm, 1);
    // The file must not exist at all; a refused row doesn't even leave an empty record behind.
    EXPECT_FALSE(rt::fileExists(test::dataPath(kSaturday)));
}

TEST(NumberGridFormMenu, PreferredNumbersOfAFormWithoutAnyAreAllPreferred) {
    test::TestPlatform tp;
    ticketSetUp();
    core::state().StandardGameMode = false;
    core::state().PreferredNumbersMode = true;
    core::state().CommandId = 2011;
    tickets::state().LocalScope = true;
    tp.interaction().expectDialog("VorzugsStandardZahlen", driveGrid([&](NumberGridController& g) {
                                      // Switches off 10 to 49 and leaves 1 to 9 preferred.
                                      // Saturday's set thus differs from the full set expected
                                      // after the switch, and the two can't be confused.
                                      for (int n = 10; n <= 49; ++n) g.preferredToggled(n, false);
                                      choose(tp, 1);
                                      g.buttonClicked(QStringLiteral("SpielFormButton"));
                                      ASSERT_FALSE(g.hidden());
                                      g.myTimerTick();
                                      for (int n = 1; n <= 49; ++n) {
                                          // Both arrays are indexed by the number itself, so slot
                                          // 0 is left out.
                                          EXPECT_TRUE(g.PreferredChecked[size_t(n)]) << n;
                                          EXPECT_TRUE(g.Rows.CrossedNumbers[size_t(n)]) << n;
                                      }
                                      EXPECT_EQ(g.focusControl(), QStringLiteral("OkButton"));
                                      g.escClicked();
                                  }));
    tickets::EditStandardGames(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // Saturday's preferred numbers were stored before the switch.
    const auto rec = rt::recordFromBytes<tickets::VorzugRecord>(
        test::fileRecord(QStringLiteral("00001/LV49PARS.GER"), 100, 1));
    EXPECT_EQ(rec.Magic, 12345);
    // The record counts from 0, unlike the grid's arrays: number 9 is in Flags[8] and must be 1,
    // number 10 is in Flags[9] and must be 0.
    for (int n = 1; n <= 49; ++n) EXPECT_EQ(rec.Flags[n - 1], n < 10 ? 1 : 0) << n;
}

TEST(NumberGridFormMenu, AFullSystemChosenThroughTheSubMenusReopensTheEditorForItsRows) {
    test::TestPlatform tp;
    ticketSetUp();
    core::BuildGameMenus();  // the system sub-menus
    auto& c = core::state();
    int16_t secondWidth = 0;
    platform::Prompt seen;
    tp.interaction().expectDialog(
        "VorzugsStandardZahlen", driveGrid([&](NumberGridController& g) {
            typeRow(g, {3, 9, 17, 25, 38, 45});
            // Entries are chosen by their label at each level instead of by index. "6 aus 7" gives
            // rows of seven numbers, one more than the grid now open has, so the editor must be
            // loaded anew.
            test::choosePopupPath(tp.interaction(), {"Lotto am Samstag", "Vollsystem", "6 aus 7"}, &seen);
            tp.interaction().expectDialog("VorzugsStandardZahlen", driveGrid([&](NumberGridController& g2) {
                                              secondWidth = g2.positionCount();
                                              typeRow(g2, {1, 2, 4, 8, 16, 32, 48});
                                              enterSuperzahl(tp);
                                              EXPECT_TRUE(g2.okClicked());
                                          }));
            g.buttonClicked(QStringLiteral("SpielFormButton"));
            EXPECT_TRUE(g.hidden());
        }));
    tickets::EditStandardGames(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // The pop-up is the whole menu tree up to the Glücksspirale.
    const auto* items = std::any_cast<shell::PopupMenu>(&seen.context);
    // any_cast on a pointer gives null if the context holds another type, and the checks below
    // dereference the result.
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->size(), 3u);
    EXPECT_TRUE(items->front().subMenu);
    EXPECT_EQ(secondWidth, 7);
    EXPECT_EQ(c.GameForm, 1);
    EXPECT_EQ(c.GameType, 2);
    EXPECT_EQ(c.SystemIndex, 1);
    // Form 1 applies before and after; only the game type changes. The normal row and the system
    // row still go to separate files, with six and seven numbers per game.
    EXPECT_EQ(storedGame(kSaturday, 1, 6), (std::vector<int16_t>{3, 9, 17, 25, 38, 45}));
    EXPECT_EQ(storedGame(QStringLiteral("00001/LD49SYSS.GER"), 1, 7),
              (std::vector<int16_t>{1, 2, 4, 8, 16, 32, 48}));
}

// The path leads to the game already running, so the grid must stay open with its games and go on
// at game 2, just as when the plain pop-up's entry 0 is chosen.
TEST(NumberGridFormMenu, TheSameGameThroughTheSubMenusChangesNothing) {
    test::TestPlatform tp;
    ticketSetUp();
    tp.interaction().expectDialog(
        "VorzugsStandardZahlen", driveGrid([&](NumberGridController& g) {
            typeRow(g, {3, 9, 17, 25, 38, 45});
            const auto games = g.games();
            test::choosePopupPath(tp.interaction(), {"Lotto am Samstag", "Normalspiel"});
            g.buttonClicked(QStringLiteral("SpielFormButton"));
            EXPECT_FALSE(g.hidden());
            EXPECT_EQ(g.games(), games);
            EXPECT_EQ(g.shownGame(), 2);
            g.escClicked();
        }));
    tickets::EditStandardGames(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(core::state().GameForm, 1);
    EXPECT_EQ(core::state().GameType, 1);
    EXPECT_EQ(core::state().RowWidth, 6);
}
