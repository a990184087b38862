/*
 * Drives the choice of a lottery game by the three ways a user has: the ribbons, the menu items
 * and the pop-up of game forms. Each test builds the Ribbons fixture, which sets up the tables,
 * slots, country and menus on a test platform, and then queues scripted answers before it triggers
 * the code that asks. The result is read from the shared core state (form, type, system, pending
 * flags) and from the ribbon values in the game menus. Time moves only when a test advances the
 * platform's timers, which matters for the short period after a type has been chosen. The last
 * test mixes ribbons, menu items and pictures at random and checks the bounds of the state.
 */
#include "shell/game_choice.h"

#include <gtest/gtest.h>

#include <QPoint>

#include "core/game.h"
#include "core/game_menus.h"
#include "core/menu_state.h"
#include "core/state.h"
#include "runtime/vb.h"
#include "shell/main_window_controller.h"
#include "shell/menu_handlers.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/popup_path.h"
#include "support/test_platform.h"
#include "systems/patterns.h"
#include "systems/state.h"

namespace numaris::shell {
namespace {

// Everything a ribbon or menu test needs, built afresh for each test or table row. The platform
// `tp` is a member and so is constructed before the constructor body runs, which lets the body
// write to the state of the new platform.
struct Ribbons {
    explicit Ribbons(int16_t country, bool kombi = false) {
        systems::InitPatternTables();
        numaris::installSlots();
        core::state().BeepOn = true;
        // The two Kombi-Plus flags and the country are set before BuildGameMenus(), so that the
        // menus are built for the game offer the test wants.
        core::state().KombiPlusOffered = kombi;
        core::state().KombiFilePresent = kombi;
        test::enterCountry(country);
        core::BuildGameMenus();
        // Fixed left edges in place of a real window layout. Tests compare the x of a pop-up with
        // them: 990 for ribbon 2, 90 for ribbon 0.
        core::gameMenus().RibbonLeft = {90, 540, 990, 1440};
    }
    // A ribbon pressed with modifiers, as the window does: mouse-down, then Click with the new value.
    void press(int16_t index, int shift) {
        // Has to come before the click, because the click event carries no modifiers. The
        // mouse-down stores them in gameChoice().ClickModifiers.
        RibbonMouseDown(index, shift);
        // The random test also passes -1 and 4. Such an index counts as a released ribbon and the
        // array is not read.
        const bool on =
            index >= 0 && index < 4 && core::gameMenus().ModeButtonValue[static_cast<size_t>(index)];
        // The click reports the value after the press: a ribbon that is down goes to 0, a released
        // one to -1.
        ModeButtons_Click(index, on ? int16_t(0) : int16_t(-1));
    }
    test::TestPlatform tp;
};

// Answers a pop-up with item `item` (-1: closed without a choice) and keeps what it saw.
test::ScriptedInteraction::Action popupAnswer(int item, platform::Prompt* seen = nullptr) {
    // `seen` is captured as a pointer and written when the prompt comes, so the caller's Prompt
    // must live until then. `item` is copied.
    return [item, seen](const platform::Prompt& p) {
        if (seen) *seen = p;
        platform::Reply r;
        // For a negative item the reply keeps its default value, which stands for a pop-up closed
        // without a choice.
        if (item >= 0) r.value = item;
        return r;
    };
}

TEST(RibbonChoice, AuswahlwetteWithShiftCtrlOpensTheKombiPlusPopupBelowTheRibbon) {
    Ribbons r(1, true);
    // The type index depends on the menus built for Kombi-Plus. The GameType of 4 expected below
    // is this index, so there is no point in going on if it differs.
    ASSERT_EQ(core::state().KombiPlusTypeIndex, 4);
    platform::Prompt seen;
    r.tp.interaction().expect(platform::PromptKind::Popup, popupAnswer(0, &seen));
    // Modifier 3 is Shift (1) plus Ctrl (2) on the third ribbon.
    r.press(2, 3);
    EXPECT_TRUE(r.tp.interaction().allConsumed());
    EXPECT_EQ(seen.name, "SpielTypeAusKombi");
    // 495 * 1.1 is 544.5, just on a half, so the expected y goes through rt::CInt() instead of
    // being written as a rounded number.
    EXPECT_EQ(seen.value.toPoint(), QPoint(990, rt::CInt(495 * 1.1)));
    const core::State& c = core::state();
    EXPECT_EQ(c.GameForm, 3);
    EXPECT_EQ(c.GameType, 4);
    EXPECT_TRUE(c.GameSelected);
    // Pop-up items count from 0 and systems from 1, so the answer 0 becomes system 1.
    EXPECT_EQ(c.SystemIndex, 1);
    EXPECT_FALSE(gameChoice().PopupOpen);
    EXPECT_FALSE(core::state().GameMenuPending);
}

TEST(RibbonChoice, GluecksspiraleWithoutPopupWhateverTheModifiers) {
    Ribbons r(1);
    r.press(3, 1);
    const core::State& c = core::state();
    EXPECT_EQ(c.GameForm, 4);
    EXPECT_TRUE(c.GluecksspiraleGame);
    // Modifier 1 is Shift, which opens a pop-up on the other ribbons tested. No answer is queued
    // here, and the empty list shows that nothing was asked.
    EXPECT_TRUE(r.tp.interaction().asked().empty());
    EXPECT_TRUE(core::gameMenus().ModeButtonValue[3]);
    EXPECT_EQ(core::gameMenus().ModeCodes[3].color, 0x0000FFu);
}

TEST(RibbonChoice, CtrlIsDroppedOutsideTheGermanStates) {
    Ribbons r(17);
    // Follows one ribbon through the modifiers 2, 3 and 4. With Ctrl dropped, 2 acts like a plain
    // press and 3 like Shift alone, whose pop-up item 1 gives system 2.
    r.press(0, 2);  // Ctrl alone: the normal game
    EXPECT_EQ(core::state().GameType, 1);
    EXPECT_TRUE(r.tp.interaction().asked().empty());
    r.tp.interaction().expect(platform::PromptKind::Popup, popupAnswer(1));
    r.press(0, 3);  // Shift+Ctrl: Vollsystem
    EXPECT_EQ(core::state().GameType, 2);
    EXPECT_EQ(core::state().SystemIndex, 2);
    // The count must still be 0 here, so that the single beep expected at the end can only come
    // from the Alt press.
    EXPECT_EQ(r.tp.beeper().count(), 0);
    // Alt is never a game type: beep, no game.
    RibbonMouseDown(0, 4);
    EXPECT_EQ(gameChoice().ClickModifiers, 4);
    EXPECT_TRUE(core::gameMenus().ModeButtonValue[0]);
    EXPECT_EQ(gameChoice().RibbonPressed[0], 1);
    ModeButtons_Click(0, 0);
    EXPECT_FALSE(core::gameMenus().ModeButtonValue[0]);
    EXPECT_EQ(r.tp.beeper().count(), 1);
    EXPECT_EQ(core::state().GameForm, 0);
}

// A press on a picture goes through ModePictureClick(), which gets no new value and has to derive
// it from the ribbon. The test calls it once over a pressed and once over a released ribbon.
TEST(RibbonChoice, SelectedRibbonPressedAgainClearsTheGameAndTheCodePictureToggles) {
    Ribbons r(1);
    r.press(0, 0);
    EXPECT_EQ(core::state().GameForm, 1);
    EXPECT_TRUE(core::gameMenus().ModeButtonValue[0]);
    // The picture over the pressed ribbon releases it: the same ribbon again, the game goes.
    RibbonMouseDown(0, 0);
    ModePictureClick(0);
    EXPECT_EQ(core::state().GameForm, 0);
    EXPECT_FALSE(core::state().GameSelected);
    EXPECT_FALSE(core::gameMenus().ModeButtonValue[0]);
    EXPECT_TRUE(core::state().GameSelectionCleared);
    // Over a released ribbon it presses it.
    RibbonMouseDown(1, 0);
    ModePictureClick(1);
    EXPECT_EQ(core::state().GameForm, 2);
    EXPECT_TRUE(core::gameMenus().ModeButtonValue[1]);
}

// Ribbon 0 has already chosen form 1 when the pop-up of ribbon 1 is closed. The earlier game does
// not come back: the form ends at 0.
TEST(RibbonChoice, AbandonedPopupClearsTheGame) {
    Ribbons r(1);
    r.press(0, 0);
    r.tp.interaction().expect(platform::PromptKind::Popup, popupAnswer(-1));
    r.press(1, 1);
    EXPECT_TRUE(r.tp.interaction().allConsumed());
    EXPECT_EQ(core::state().GameForm, 0);
    EXPECT_FALSE(core::state().GameSelected);
    EXPECT_FALSE(core::state().GameMenuPending);
}

TEST(MenuChoice, SystemItemWithin150msReopensThePopup) {
    Ribbons r(1);
    ChooseGameFromMenu("SpielTypeSat", 1);  // Vollsystem of Lotto am Samstag
    EXPECT_EQ(core::state().GameForm, 1);
    EXPECT_EQ(core::state().GameType, 2);
    // Choosing a type from the menu starts a period of 150 ms. A system item that arrives within
    // it does not count as a choice but opens the system pop-up.
    EXPECT_TRUE(gameChoice().RibbonChoicePending);
    platform::Prompt seen;
    r.tp.interaction().expect(platform::PromptKind::Popup, popupAnswer(3, &seen));
    r.tp.timers().advance(100);
    // Item 0 would be system 1. The system expected below is 4, from pop-up item 3, which shows
    // that the argument was not used.
    ChooseGameFromMenu("SpielTypeSatSys", 0);
    EXPECT_TRUE(r.tp.interaction().allConsumed());
    EXPECT_EQ(seen.name, "SpielTypeSatSys");
    EXPECT_EQ(seen.value.toPoint().x(), 90);
    EXPECT_EQ(core::state().SystemIndex, 4);  // the item chosen in the pop-up
    EXPECT_EQ(core::state().TitleLine, "Lotto am Samstag (Vollsystem 6 aus 10)");
    // After the window the item is taken directly.
    ChooseGameFromMenu("SpielTypeSat", 1);
    // The choice above started the period anew, and exactly 150 ms are enough to end it.
    r.tp.timers().advance(150);
    EXPECT_FALSE(gameChoice().RibbonChoicePending);
    ChooseGameFromMenu("SpielTypeSatSys", 1);
    EXPECT_EQ(core::state().SystemIndex, 2);
    // Still the one pop-up from the first half, so item 1 was taken without asking.
    EXPECT_EQ(r.tp.interaction().asked().size(), 1u);
    // An item that is not offered beeps.
    ChooseGameFromMenu("SpielTypeSatSys", 9);
    ChooseGameFromMenu("SpielTypeSatSys", 42);
    EXPECT_EQ(r.tp.beeper().count(), 2);
    EXPECT_EQ(core::state().SystemIndex, 2);
}

TEST(MenuChoice, SpielformItemsChooseTheForm) {
    Ribbons r(1);
    // Item numbers count from 0 and forms from 1: item 3 gives form 4. That form has no types, so
    // nothing stays pending, while item 2 leaves the type of form 3 open.
    RunMenuItem("Spielmode", 3);
    EXPECT_EQ(core::state().GameForm, 4);
    EXPECT_TRUE(core::state().GluecksspiraleGame);
    EXPECT_FALSE(core::state().GameMenuPending);
    RunMenuItem("Spielmode", 2);
    EXPECT_EQ(core::state().GameForm, 3);
    EXPECT_EQ(core::state().GameType, 1);
    EXPECT_TRUE(core::state().GameMenuPending);
    // A click on the window ends the pending choice.
    CheckMenuSelected();
    EXPECT_FALSE(core::state().GameMenuPending);
}

// The captions of a pop-up level, without "&".
QStringList captions(const PopupMenu& items) {
    QStringList out;
    // remove() changes its string, so it works on a copy and the menu item keeps its caption.
    for (const PopupItem& it : items) out << QString(it.caption).remove(u'&');
    return out;
}

TEST(FormPopup, CarriesTheGameTypeAndSystemMenusAsTheMainWindowShowsThem) {
    Ribbons r(1);
    platform::Prompt seen;
    // The empty path closes the pop-up without a choice. The test is only after the prompt itself,
    // which `seen` keeps.
    test::choosePopupPath(r.tp.interaction(), {}, &seen);
    EXPECT_FALSE(ChooseGameFromFormPopup());
    EXPECT_TRUE(r.tp.interaction().allConsumed());
    // The pointer leads into `seen`, so it is valid only as long as that prompt is. It is null if
    // the context holds some other type, hence the ASSERT below.
    const auto* top = std::any_cast<PopupMenu>(&seen.context);
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(seen.value.isValid());
    // The hidden Polish form and the separators are not offered; the Glücksspirale has no types.
    EXPECT_EQ(captions(*top), (QStringList{"Lotto am Samstag", "Lotto am Mittwoch", "Auswahlwette",
                                           "Glücksspirale", "Liste Garantiesysteme drucken", "Beenden"}));
    EXPECT_EQ(seen.lines.size(), 6);
    const PopupItem& saturday = (*top)[0];
    ASSERT_TRUE(saturday.subMenu);
    EXPECT_FALSE((*top)[3].subMenu);
    // Kombi-Plus is not offered here (its file is missing).
    EXPECT_EQ(captions(saturday.items), (QStringList{"Normalspiel", "Vollsystem", "System VEW"}));
    const PopupItem& full = saturday.items[1];
    ASSERT_TRUE(full.subMenu);
    ASSERT_FALSE(full.items.empty());
    EXPECT_EQ(full.items.front().caption, menuCaption("SpielTypeSatSys", 0));
    // The expected number is counted from the visible items of the main window's menu, so the
    // check holds whichever systems that menu shows.
    EXPECT_EQ(int(full.items.size()), [] {
        int n = 0;
        for (int i = 0; i < kSystemMenuItems; ++i) n += menuVisible("SpielTypeSatSys", i) ? 1 : 0;
        return n;
    }());
}

TEST(FormPopup, APathThroughTheSubMenusChoosesFormTypeAndSystem) {
    // A path of captions and the state it must lead to. A type or system of 0 means that the field
    // is not compared, and `pending` is compared only for rows with a choice. In the first row
    // "Vollsystem" is the second type and "6 aus 9" the third system, which gives 2, 2, 3.
    struct Case {
        QStringList path;
        bool chosen;
        int16_t form, type, system;
        bool pending;
    };
    const Case cases[] = {
        {{"Lotto am Mittwoch", "Vollsystem", "6 aus 9"}, true, 2, 2, 3, false},
        {{"Lotto am Samstag", "System VEW", "VEW "}, true, 1, 3, 1, false},
        {{"Lotto am Samstag", "Normalspiel"}, true, 1, 1, 1, false},
        {{"Glücksspirale"}, true, 4, 0, 0, false},
        // A form answered alone is that menu item: chosen, the type still open.
        {{"Lotto am Mittwoch"}, true, 2, 1, 1, true},
        // A path ending at a sub-menu chooses nothing.
        {{"Lotto am Samstag", "Vollsystem"}, false, 1, 1, 1, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.path.join(" > ").toStdString());
        Ribbons r(1);
        // Every row starts from form 1, type 1, system 1. The row without a choice expects just
        // these values, so it shows that the game was left alone.
        core::SelectGameForm(1, 1);
        core::state().SystemIndex = 1;
        // A type chosen just before from the ribbon does not turn the system item into a new pop-up.
        gameChoice().RibbonChoicePending = true;
        test::choosePopupPath(r.tp.interaction(), k.path);
        EXPECT_EQ(ChooseGameFromFormPopup(), k.chosen);
        EXPECT_TRUE(r.tp.interaction().allConsumed()) << r.tp.interaction().pending().toStdString();
        const core::State& c = core::state();
        EXPECT_EQ(c.GameForm, k.form);
        if (k.type > 0) {
            EXPECT_EQ(c.GameType, k.type);
        }
        if (k.system > 0) {
            EXPECT_EQ(c.SystemIndex, k.system);
        }
        if (k.chosen) {
            EXPECT_EQ(core::state().GameMenuPending, k.pending);
        }
    }
}

TEST(FormPopup, AnswersNotOfferedChooseNothing) {
    // Answers as numbers instead of captions. 4 is the Spielmode index of the Polish form, {0, 1,
    // 9} and {0, 7} end at items that are not there, {3, 0} goes below a form without types, and
    // the last list is empty.
    const QVariant answers[] = {QVariant(4), QVariant(QVariantList{0, 1, 9}), QVariant(QVariantList{0, 7}),
                                QVariant(QVariantList{3, 0}), QVariant(QVariantList{})};
    for (const QVariant& answer : answers) {
        Ribbons r(1);
        core::SelectGameForm(1, 1);
        r.tp.interaction().expect(platform::PromptKind::Popup, [answer](const platform::Prompt&) {
            platform::Reply reply;
            reply.value = answer;
            return reply;
        });
        EXPECT_FALSE(ChooseGameFromFormPopup()) << answer.toString().toStdString();
        EXPECT_EQ(core::state().GameForm, 1);
        EXPECT_EQ(core::state().GameType, 1);
    }
}

TEST(FormPopup, OnlyTheEntriesHiddenForThePopUpComeBack) {
    Ribbons r(1);
    // The list holds only the entries that were visible before the call. Entry 4 was hidden
    // already, so it is not in the list and showing the list again leaves it hidden.
    const std::vector<int> hidden = HideGameFormEntries(3);
    for (int i = 3; i <= 14; ++i) EXPECT_FALSE(menuVisible("Spielmode", i)) << i;
    ShowGameFormEntries(hidden);
    EXPECT_TRUE(menuVisible("Spielmode", 3));
    EXPECT_FALSE(menuVisible("Spielmode", 4));  // the Polish form, never shown here
    EXPECT_TRUE(menuVisible("Spielmode", 8));
    EXPECT_TRUE(menuVisible("Spielmode", 14));
}

TEST(RibbonChoice, RandomClicksKeepTheStateInItsTables) {
    Ribbons r(1);
    // A small generator with a fixed seed, which gives the same numbers in every run. The unsigned
    // product wraps by definition, and next() returns 0 to 32767.
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) & 0x7fff);
    };
    static const char* menus[] = {"Spielmode",         "SpielTypeSat",    "SpielTypeWed",
                                  "SpielTypeAus",      "SpielTypeSatSys", "SpielTypeWedVew",
                                  "SpielTypeAusKombi", "SpielTypeWedPol"};
    for (int i = 0; i < 400; ++i) {
        // Every pop-up that comes is answered; at most one answer waits.
        if (r.tp.interaction().allConsumed())
            r.tp.interaction().expect(platform::PromptKind::Popup, popupAnswer(next() % 12 - 2));
        const int what = next() % 3;
        if (what == 0)
            r.press(static_cast<int16_t>(next() % 6 - 1), next() % 8);
        else if (what == 1)
            ChooseGameFromMenu(QString::fromLatin1(menus[next() % 8]), static_cast<int16_t>(next() % 14 - 2));
        else
            ModePictureClick(static_cast<int16_t>(next() % 6 - 1));
        // 0 to 199 ms, so the next step falls sometimes within the 150 ms after a type choice and
        // sometimes after it.
        r.tp.timers().advance(next() % 200);
        const core::State& c = core::state();
        ASSERT_GE(c.GameForm, 0);
        ASSERT_LE(c.GameForm, 4);
        ASSERT_LE(c.SystemIndex, systems::kMaxKindSystems);
    }
    // The last answer may still wait.
    if (!r.tp.interaction().allConsumed()) {
        // Long enough to end any period still running, so that the pop-ups below are not affected
        // by the last random step.
        r.tp.timers().advance(1000);
        r.tp.interaction().expect(platform::PromptKind::Popup, popupAnswer(-1));
        core::state().GameSelectionCleared = true;
        RibbonMouseDown(0, 1);
        ModeButtons_Click(0, -1);
        // At this point up to two answers wait, the left-over one and the closing one. The ribbon
        // may or may not use one of them, so the pop-up is shown again only while something is
        // left.
        if (!r.tp.interaction().allConsumed()) ShowPopupMenu("SpielTypeSatSys", 0, 0);
        if (!r.tp.interaction().allConsumed()) ShowPopupMenu("SpielTypeSatSys", 0, 0);
    }
}

}  // namespace
}  // namespace numaris::shell
