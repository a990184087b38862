/*
 * Checks the game menus, captions, titles and menu states that the core and shell build for
 * different countries, and how the game and ticket selection is saved, restored and cleared. Each
 * test first creates an InCountry, which sets up the test platform, enters a country by number and
 * selects form 1, type 1. The tests then change fields of the shared core state, call a menu,
 * title or ticket function, and read the result back from the menu model or the state structs.
 * Since functions and checks meet in that shared state, the order of assignments and calls inside
 * a test matters.
 */
#include "core/game_menus.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/game.h"
#include "core/game_switch.h"
#include "core/menu_state.h"
#include "core/output_form.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "runtime/record_file.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/patterns.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"

namespace numaris {
namespace {

using shell::menuCaption;
using shell::menuVisible;

// Gives the three form prices one value, so the stakes expected below are simply games times 1.25:
// 7 games give 8,75 and 77 games give 96,25.
void prices125() {
    core::State& c = core::state();
    c.GameFormPrice1 = rt::Currency::fromDouble(1.25);
    c.GameFormPrice2 = rt::Currency::fromDouble(1.25);
    c.GameFormPrice3 = rt::Currency::fromDouble(1.25);
}

// Common starting point of the tests. The member tp is constructed before the constructor body
// runs, so the test platform already exists when the pattern tables, the slots and the country are
// set up. The prices are set after the country is entered, so the tests work with 1.25 whatever
// entering it left in the state. The object must live as long as the test uses the platform.
struct InCountry {
    explicit InCountry(int16_t country) {
        systems::InitPatternTables();
        numaris::installSlots();
        test::enterCountry(country);
        prices125();
        core::SelectGameForm(1, 1);
    }
    test::TestPlatform tp;
};

// Counts the visible entries among indexes 0 to kSystemMenuItems - 1. This lets a test compare the
// lengths of two system menus without knowing their captions.
int visibleItems(const QString& menu) {
    int n = 0;
    for (int i = 0; i < shell::kSystemMenuItems; ++i) n += menuVisible(menu, i) ? 1 : 0;
    return n;
}

TEST(GameMenus, GermanStateHasFourFormsWithTheGluecksspiraleFourthAndNoSubmenus) {
    InCountry s(1);
    core::BuildGameMenus();
    const QString m = "Spielmode";
    // Menu indexes start at 0 while game forms start at 1, so the fourth form sits at index 3.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(menuVisible(m, i)) << i;
    EXPECT_FALSE(menuVisible(m, 4));
    EXPECT_EQ(menuCaption(m, 3), QString::fromUtf8("&Glücksspirale"));
    EXPECT_EQ(menuCaption(m, 2), "&Auswahlwette");
    // No type menu for the fourth form; the others offer VEW.
    EXPECT_EQ(visibleItems("SpielTypeWedPolSys"), 0);
    EXPECT_TRUE(menuVisible("SpielTypeSat", 2));
    // The game is unchanged afterwards.
    EXPECT_EQ(core::state().GameForm, 1);
    EXPECT_EQ(core::state().GameType, 1);
    EXPECT_EQ(core::state().NumberRange, "49");
}

TEST(GameMenus, PolandShowsFiveOutOf42WithOneMoreFullSystemAndNoVew) {
    InCountry s(18);
    core::BuildGameMenus();
    const QString m = "Spielmode";
    // The fourth form has two entries in this menu: index 3 is the Glücksspirale and index 4 the
    // Polish Wednesday game. Here the visibility is the reverse of the German case above.
    EXPECT_FALSE(menuVisible(m, 3));
    EXPECT_TRUE(menuVisible(m, 4));
    EXPECT_EQ(menuCaption(m, 4), "Lotto &5 aus 42 am Mittwoch");
    EXPECT_TRUE(menuVisible("SpielTypeWedPol", 0));
    EXPECT_TRUE(menuVisible("SpielTypeWedPol", 1));
    EXPECT_FALSE(menuVisible("SpielTypeWedPol", 2));  // Kombi-Plus is not open
    EXPECT_FALSE(menuVisible("SpielTypeSat", 2));     // no VEW outside the German states
    EXPECT_EQ(visibleItems("SpielTypeWedPolSys"), visibleItems("SpielTypeSatSys") + 1);
    // Choosing 5 out of 6 numbers gives 6 games, hence 6 numbers and 6 games in the same caption.
    EXPECT_TRUE(menuCaption("SpielTypeWedPolSys", 0).startsWith("5 aus &6  (6 Tipp-Zahlen, 6 Spiele"));
}

TEST(SystemCaptions, FullAndVewSystemsWithAccessKeyStakeAndNumber) {
    InCountry s(1);
    core::BuildGameMenus();
    // 6 out of 7 gives 7 games, and 7 x 1.25 = 8.75. The access key mark stands before the last
    // digit of the system size.
    EXPECT_EQ(menuCaption("SpielTypeSatSys", 0), "6 aus &7  (7 Tipp-Zahlen, 7 Spiele, 8,75 DM Einsatz)");
    // 6 out of 12 gives 924 games, and 924 x 1.25 = 1155. This shows the thousands point, the
    // dashes for a whole amount, and the mark between the two digits of 12.
    EXPECT_EQ(menuCaption("SpielTypeSatSys", 5),
              "6 aus 1&2  (12 Tipp-Zahlen, 924 Spiele, 1.155,-- DM Einsatz)");
    EXPECT_TRUE(menuCaption("SpielTypeSatVew", 0).startsWith("VEW "));
    // Wednesday plays two draws: twice the stake.
    EXPECT_TRUE(menuCaption("SpielTypeWedSys", 0).contains("17,50 DM Einsatz"));
}

TEST(SystemCaptions, OneDigitCodeGetsTheAccessKeyInFront) {
    InCountry s(1);
    core::State& c = core::state();
    core::SelectGameForm(1, 3);
    systems::State& y = systems::state();
    // Replaces the loaded systems by a single one at index 1, so the caption depends on these
    // table values alone. The number table supplies both the name after VEW and the game count,
    // and the size table the count of numbers. Code 0 leaves out the "(Nr. ...)" ending.
    c.SystemCount = 1;
    y.SystemNumberTable[1] = 7;
    y.SystemSizeTable[1] = 8;
    y.SystemCodeTable[1] = 0;
    core::BuildSystemMenuTexts();
    EXPECT_EQ(core::gameMenus().ItemTexts[1], "VEW &7  (8 Tipp-Zahlen, 7 Spiele, 8,75 DM Einsatz)");
    // A system with an official number names it.
    y.SystemNumberTable[1] = 77;
    y.SystemSizeTable[1] = 22;
    y.SystemCodeTable[1] = 612;
    core::BuildSystemMenuTexts();
    EXPECT_EQ(core::gameMenus().ItemTexts[1],
              "VEW 7&7  (22 Tipp-Zahlen, 77 Spiele, 96,25 DM Einsatz) (Nr. 612)");
}

TEST(ModeCodes, PolandDrawsTheCodesOfFormsThreeAndFourSmaller) {
    for (int16_t country : {1, 18}) {
        InCountry s(country);
        core::GameMenuState& g = core::gameMenus();
        g.ModeCodeFontSize = 27.75;
        g.ModeCodeSmallFontSize = 18;
        // DrawModeButtonCode counts the ribbons from 0, whereas SetModeButton below counts from 1:
        // its ribbon 3 is ModeCodes[2].
        for (int16_t i = 0; i < 4; ++i) core::DrawModeButtonCode(i);
        EXPECT_EQ(g.ModeCodes[1].fontSize, 27.75);
        EXPECT_EQ(g.ModeCodes[2].fontSize, country == 18 ? 18 : 27.75);
        EXPECT_EQ(g.ModeCodes[3].text, country == 18 ? "5M" : "G");
        // The pressed ribbon's code is red.
        core::SetModeButton(3, true);
        // The colour value holds red in its lowest byte.
        EXPECT_EQ(g.ModeCodes[2].color, 0x0000FFu);
        EXPECT_TRUE(g.ModeButtonValue[2]);
        core::SetModeButton(3, false);
        EXPECT_EQ(g.ModeCodes[2].color, static_cast<uint32_t>(core::state().InputTextColor));
        core::SetModeButton(9, true);  // outside the ribbons: nothing
    }
}

TEST(GameTitles, FormTypeSystemAndCommandTitles) {
    InCountry s(1);
    core::BuildGameMenus();
    core::State& c = core::state();
    core::SelectGameForm(1, 2);
    // The system index starts at 0, so this picks the first full system, 6 aus 7.
    core::SelectSystem(0);
    core::UpdateCommandTitle(0);
    EXPECT_EQ(c.TitleLine, "Lotto am Samstag (Vollsystem 6 aus 7)");
    // The title line names the chosen system, while GameTitle stops at the kind of system.
    EXPECT_EQ(core::gameMenus().GameTitle, "Lotto am Samstag (Vollsystem)");

    core::SelectGameForm(1, 3);
    core::SelectSystem(0);
    core::UpdateCommandTitle(0);
    EXPECT_EQ(c.TitleLine, "Lotto am Samstag (System VEW 12)");

    // The statistics group names the form only.
    core::state().StatisticsGroup = true;
    core::UpdateCommandTitle(0);
    EXPECT_EQ(c.TitleLine, "Lotto am Samstag");
    core::state().StatisticsGroup = false;

    // With this command group the title becomes the group name, a slash and the command title, in
    // place of the game.
    core::state().CommandGroup = 6000;
    core::state().CommandTitle = "Spielschein wechseln";
    core::UpdateCommandTitle(0);
    EXPECT_EQ(c.TitleLine, "Bearbeiten/Spielschein wechseln");
    // A payment command makes UpdateCommandTitle leave the title line alone; the marker text would
    // be overwritten otherwise.
    core::state().PaymentCommand = true;
    c.TitleLine = "bleibt";
    core::UpdateCommandTitle(0);
    EXPECT_EQ(c.TitleLine, "bleibt");
}

// Each block has its own InCountry, so one country's platform is gone before the next is set up.
TEST(GameMenus, ExtraLotteryItemsFollowTheCountry) {
    {
        InCountry s(17);
        core::state().PlayExtraLottery1 = true;
        core::state().ExtraLottery1Played = true;
        core::GetExtraNumberCaption();
        core::UpdateGameMenus();
        EXPECT_TRUE(shell::idVisible(2007));
        EXPECT_EQ(shell::menuItemOfId(4009)->caption, QString::fromUtf8("&JOKER ändern (Runde)"));
        EXPECT_EQ(shell::menuItemOfId(2010)->caption, QString::fromUtf8("&JOKER ändern (Standardspiele)"));
    }
    {
        InCountry s(18);
        // The play flag is set as in the block above, yet both items stay hidden: the flag alone
        // does not bring them up in this country.
        core::state().PlayExtraLottery1 = true;
        core::UpdateGameMenus();
        EXPECT_FALSE(shell::idVisible(2007));
        EXPECT_FALSE(shell::idVisible(4009));
    }
    {
        InCountry s(20);
        core::UpdateGameMenus();
        EXPECT_FALSE(menuVisible("TopLevel", 2));
        EXPECT_FALSE(menuVisible("SysparamSub", 2));
    }
}

TEST(MenuStateRules, GluecksspiraleAndThePayoutOption) {
    InCountry s(1);
    core::State& c = core::state();
    c.AskQuotasOption = true;
    core::SelectGameForm(1, 1);
    EXPECT_TRUE(menuVisible("TopLevel", 4));
    EXPECT_TRUE(shell::idEnabled(4018));
    // Selecting a form also refreshes the menus, so no separate update call is needed here. A
    // change of AskQuotasOption alone does need UpdateCommandMenus, as below.
    core::SelectGameForm(4, c.GluecksspiraleTypeIndex);
    EXPECT_FALSE(menuVisible("TopLevel", 4));
    EXPECT_FALSE(shell::idEnabled(4018));
    EXPECT_FALSE(shell::idEnabled(2002));
    EXPECT_TRUE(shell::idEnabled(4006));  // follows the payout option alone
    c.AskQuotasOption = false;
    shell::UpdateCommandMenus();
    EXPECT_FALSE(shell::idEnabled(4006));
    EXPECT_FALSE(shell::idEnabled(4018));
    // The letter lists only on a developer installation.
    core::SelectGameForm(1, 1);
    EXPECT_FALSE(shell::idEnabled(4012));
    c.DeveloperMode = true;
    shell::EnableTicketMenus(true);
    EXPECT_TRUE(shell::idEnabled(4012));
    EXPECT_TRUE(shell::idEnabled(4014));
}

TEST(MenuStateRules, WithoutHistoryShowStatistikMenusChangesNothing) {
    InCountry s(1);
    core::State& c = core::state();
    c.DrawHistoryAvailable = false;
    // The two items start with opposite visibility, so a call that showed or hid both would be
    // noticed.
    shell::setIdVisible(5003, true);
    EXPECT_NE(shell::menuItemOfId(5003), nullptr);  // the separator, by its position
    shell::setIdVisible(5012, false);
    shell::ShowStatistikMenus(true);
    EXPECT_TRUE(shell::idVisible(5003));
    EXPECT_FALSE(shell::idVisible(5012));
    c.DrawHistoryAvailable = true;
    shell::ShowStatistikMenus(false);
    EXPECT_TRUE(shell::idVisible(5003));
    EXPECT_TRUE(shell::idVisible(5012));
    c.DrawHistoryAvailable = false;
    // With this flag set, the missing history no longer stops ShowStatistikMenus, and passing
    // false now hides the items.
    c.PolandOrEuroActive = true;
    shell::ShowStatistikMenus(false);
    EXPECT_FALSE(shell::idVisible(5003));
    EXPECT_FALSE(shell::idVisible(5009));
    // The second argument chooses between the caption for the own numbers (false) and the
    // historical ones (true).
    shell::SwapOwnHistoric(6, false);
    EXPECT_EQ(shell::menuCaption("CompareSublis", 6), "Liste der eigenen Gewinn&zahlen");
    shell::SwapOwnHistoric(6, true);
    EXPECT_EQ(shell::menuCaption("CompareSublis", 6), "Liste der historischen Gewinn&zahlen");
    shell::ShowStatistikItems(false, false);
    EXPECT_FALSE(menuVisible("StatistikSub", 2));
    EXPECT_TRUE(menuVisible("StatistikSub", 14));
    shell::ShowStatistikItems(true, false);
    EXPECT_TRUE(menuVisible("StatistikSub", 0));
}

TEST(MenuModel, IndexesOutsideTheMenusAreRefused) {
    InCountry s(1);
    EXPECT_EQ(shell::menuItem("SpielTypeSatSys", 10), nullptr);
    EXPECT_EQ(shell::menuItem("SpielTypeSatSys", -1), nullptr);
    EXPECT_EQ(shell::menuItem("GenerateSub", 99), nullptr);
    EXPECT_EQ(shell::menuItem("Nirgends", 0), nullptr);
    shell::setMenuVisible("GenerateSub", 99, true);  // nothing to set
    EXPECT_EQ(shell::menuItemOfId(2999), nullptr);
}

TEST(GameState, RestoreTwiceDoesNothingTheSecondTime) {
    InCountry s(1);
    core::State& c = core::state();
    core::SelectGameForm(1, 2);
    // Set after SelectGameForm, so that 4 is the value saved. A different index is put in before
    // the restore to show that it really comes back.
    c.SystemIndex = 4;
    core::SaveGameState();
    core::SelectGameForm(3, 1);
    c.SystemIndex = 1;
    core::RestoreGameState(0);
    EXPECT_EQ(c.GameForm, 1);
    EXPECT_EQ(c.GameType, 2);
    EXPECT_EQ(c.SystemIndex, 4);
    EXPECT_EQ(c.NumberRange, "49");
    // The first restore used up the saved state. Form 3 with its range 45 must therefore survive
    // the second call; a repeated restore would bring back form 1 and 49.
    core::SelectGameForm(3, 1);
    core::RestoreGameState(0);
    EXPECT_EQ(c.GameForm, 3);
    EXPECT_EQ(c.NumberRange, "45");
    // With reselection the saved pair is selected again.
    core::SelectGameForm(4, c.GluecksspiraleTypeIndex);
    core::SaveGameState();
    core::SelectGameForm(2, 1);
    core::RestoreGameState(-1);
    EXPECT_EQ(c.GameForm, 4);
    EXPECT_TRUE(c.GluecksspiraleGame);
}

TEST(GameState, SwitchToTicketAndClearGameSelection) {
    InCountry s(1);
    core::State& c = core::state();
    c.TicketFolder = "00001\\";
    c.ContinueFlag = -1;
    c.DefaultParamsMode = true;  // as after the start: no ticket data are being edited
    {
        // Tickets 7 and 12 exist.
        rt::RecordFile names;
        ASSERT_TRUE(names.open(test::dataPath(QStringLiteral("LOSNAMEN.DAT")), 500));
        QByteArray ticket(500, ' ');
        ticket[0] = char(0x39);
        ticket[1] = char(0x30);
        ticket[147] = char(0x39);
        ticket[148] = char(0x30);
        // A ticket's record number is its number plus one: ticket 7 is in record 8 and ticket 12
        // in record 13.
        ASSERT_TRUE(names.put(8, ticket.constData()));
        ASSERT_TRUE(names.put(13, ticket.constData()));
    }
    // A negative number leads to the same folder as the positive one: -7 gives 00007.
    core::SwitchToTicket(-7);
    EXPECT_EQ(c.TicketFolder, "00007\\");
    EXPECT_EQ(c.TicketNumberText, " 7");
    EXPECT_FALSE(c.TicketTitleStale);  // served by the ticket's address line
    // A failed switch does not end the command.
    c.ContinueFlag = 0;
    core::SwitchToTicket(12);
    EXPECT_EQ(c.TicketFolder, "00012\\");
    EXPECT_EQ(c.ContinueFlag, -1);
    // Own systems printed over several tickets switch quietly, unless the print run asks for each
    // ticket's head.
    c.TicketHeadVisible = true;
    c.PrintOwnSystemsMode = c.MultiTicketRun = true;
    // Emptied first, so a caption that is still empty after the switch proves that none was
    // written.
    c.OutputForm->ScheinNummer.caption.clear();
    core::SwitchToTicket(7);
    EXPECT_EQ(c.OutputForm->ScheinNummer.caption, QString());
    c.ShowTicketHeaderOnSwitch = true;
    core::SwitchToTicket(12);
    EXPECT_EQ(c.OutputForm->ScheinNummer.caption, QStringLiteral(" 12"));
    c.ShowTicketHeaderOnSwitch = c.PrintOwnSystemsMode = c.MultiTicketRun = false;

    core::SelectGameForm(1, 2);
    core::SetModeButton(1, true);
    core::ClearGameSelection();
    EXPECT_EQ(c.GameForm, 0);
    EXPECT_EQ(c.GameType, 0);
    EXPECT_FALSE(c.GameSelected);
    // Clearing the selection also releases the mode button pressed above; button 1 is index 0.
    EXPECT_FALSE(core::gameMenus().ModeButtonValue[0]);
    EXPECT_TRUE(menuVisible("TopLevel", 4));
}

TEST(GameState, ARunOverTheGameTypesEndsWithTheTipFileOfTheTypeItStartedIn) {
    InCountry s(1);
    core::State& c = core::state();
    tickets::State& t = tickets::state();
    c.TicketFolder = "00002\\";
    ASSERT_TRUE(QDir().mkpath(test::dataPath(QStringLiteral("00002"))));
    core::SelectGameForm(1, 1);
    // The path depends on the ticket folder and the current game type, so it is computed after
    // both are set.
    t.TipFilePath = tickets::GetTicketFilePath(c.TicketFolder);
    const QString normal = t.TipFilePath;
    tickets::OpenTipFile(c.TicketFolder, -1);
    ASSERT_TRUE(t.TipFileOpen);
    // Closes the table's handle before the same file is extended through a separate QFile.
    rt::FileTable::instance().close(tickets::kTipFileNo);
    {
        // One week record behind the header: a file with games.
        QFile f(test::dataPath(QStringLiteral("00002/LO49STDS.GER")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(QByteArray(tickets::kTipRecordLength, ' '));
    }
    // Must run before the type changes, since it keeps the selection that RestoreTicketState
    // returns to.
    core::SaveTicketState();
    // The walk ends at the VEW system with that type's file open.
    core::state().GameTypeRangeRun = true;
    core::SelectGameForm(1, 3);
    c.GameTypeCode = c.GameTypeCodeList[3];
    t.TipFilePath = tickets::GetTicketFilePath(c.TicketFolder);
    // If both types shared one path, the comparison after the restore would prove nothing.
    ASSERT_NE(t.TipFilePath, normal);
    tickets::OpenTipFile(c.TicketFolder, -1);
    core::RestoreTicketState();
    EXPECT_EQ(c.GameType, 1);
    EXPECT_EQ(t.TipFilePath, normal);
    ASSERT_TRUE(t.TipFileOpen);
    // Looks at the file that is really open, not just the stored path. TipFilePath separates
    // folders with a backslash, so its last section is the bare file name, which is compared with
    // the name of the open file.
    EXPECT_EQ(QFileInfo(rt::FileTable::instance().file(tickets::kTipFileNo)->path()).fileName(),
              normal.section(u'\\', -1));
    core::state().GameTypeRangeRun = false;
}

TEST(GameState, TicketDataWithoutARecordDoNotEndTheCommand) {
    InCountry s(1);
    core::State& c = core::state();
    c.TicketFolder = "00004\\";
    // Starts at 0 so that the -1 checked below must have been set by LoadTicketData.
    c.ContinueFlag = 0;
    core::state().TicketHasWin = true;
    core::LoadTicketData(10, 126, 0, 0);
    EXPECT_TRUE(tickets::state().NoTicketRecord);
    EXPECT_EQ(c.ContinueFlag, -1);
    EXPECT_FALSE(core::state().TicketHasWin);
    EXPECT_TRUE(tickets::state().TipFilePath.startsWith("00004"));
    // A standard-games command asks for the standard games instead; without any it says so.
    core::state().StandardGamesOnly = true;
    // The expected message has to be registered before the call that shows it; allConsumed then
    // confirms that it appeared.
    s.tp.interaction().expectMessage("HINWEIS", "Keine Standardspiele", 1);
    core::LoadTicketData(10, 126, 0, -1);
    EXPECT_TRUE(s.tp.interaction().allConsumed());
    EXPECT_TRUE(tickets::state().NoTicketRecord);
}

}  // namespace
}  // namespace numaris
