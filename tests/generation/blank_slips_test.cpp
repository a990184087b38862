/*
 * Drives the one dialog that serves blank slips, own systems, standard games and the Halvo filter
 * limits, calling the form's methods directly in place of a user. Flags in the core state choose
 * the mode and a session object carries the start values and results, so both are prepared before
 * the form is built. The tests then feed in text, ticks, focus moves and key presses and read back
 * the form, the session and the shared states. Messages and dialogs are answered by expectations,
 * which have to be registered before the call that raises them.
 */
#include "generation/blank_slips.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "generation/state.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/state.h"

using namespace numaris;
using generation::BlankBox;
using generation::BlankField;
using generation::BlankoScheineSession;
using generation::BlankSlipForm;

namespace {

// The two Halvo modes set the same core flags; what separates them is the session built by
// sessionFor.
enum class Mode { Blank, Own, Standard, HalvoLimits, HalvoAuto };

// Assigns each mode flag, not just the chosen one, so a mode set earlier cannot stay on beside the
// new one. A test that wants another PrintCommandMode has to overwrite it after this call.
void setMode(Mode m) {
    core::state().PrintBlankMode = m == Mode::Blank;
    core::state().PrintOwnSystemsMode = m == Mode::Own;
    core::state().PrintStandardMode = m == Mode::Standard;
    core::state().HalvoSystemActive = m == Mode::HalvoLimits || m == Mode::HalvoAuto;
    core::state().PrintCommandMode = m == Mode::Blank || m == Mode::Own;
}

// Goes with setMode, which must be called with the same mode. The comma puts both assignments
// under the one condition, so blank, own and standard sessions keep their default values.
BlankoScheineSession sessionFor(Mode m) {
    BlankoScheineSession s;
    s.ShowDeleteOption = m == Mode::HalvoLimits;
    if (m == Mode::HalvoLimits) s.First = 20, s.Second = 40;
    if (m == Mode::HalvoAuto) s.First = 1, s.Second = 300;
    return s;
}

}  // namespace

TEST(BlankSlipDialog, EachModeShowsItsTitleRowsAndBoxes) {
    struct Case {
        Mode mode;
        const char* title;
        const char* firstCaption;  // the first shown number field
        // One flag per row or box expected to be visible; the address flag also stands for the
        // stake box, which appears in the same modes.
        bool endRow, durationRow, pause, address, storeGames, keypad;
    };
    const Case cases[] = {
        {Mode::Blank, "Druck von Blankoscheinen", "Anzahl &Schein(e)", false, true, true, true, true, true},
        {Mode::Own, "Druck von Eigenen Systemen", "&Anfangsspielnummer", true, true, true, false, false,
         true},
        {Mode::Standard, "Druck von Standardspielen", "Anzahl &Scheine", false, false, false, false, false,
         false},
        {Mode::HalvoLimits, "Einstellung der Filtergrenzwerte", "&Unterer Wert", false, true, true, false,
         false, true},
        {Mode::HalvoAuto, "Einstellung der Filtergrenzwerte", "&Erstes Spiel", false, true, false, false,
         false, true},
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        SCOPED_TRACE(c.title);
        setMode(c.mode);
        systems::state().DeclaredRowCount = 300;
        BlankoScheineSession s = sessionFor(c.mode);
        BlankSlipForm form(s);
        EXPECT_EQ(form.title(), QString::fromUtf8(c.title));
        // The Halvo modes reuse the normal fields: the slip count is hidden, the games field takes
        // the first value and the duration field the second.
        const bool halvo = c.mode == Mode::HalvoLimits || c.mode == Mode::HalvoAuto;
        const BlankField first = halvo ? BlankField::Spiele : BlankField::Scheine;
        EXPECT_TRUE(form.field(first).visible);
        EXPECT_EQ(form.field(first).caption, QString::fromUtf8(c.firstCaption));
        EXPECT_EQ(form.field(BlankField::Scheine).visible, !halvo);
        EXPECT_EQ(form.field(BlankField::Endspiel).visible, c.endRow);
        EXPECT_EQ(form.field(BlankField::Duration).visible, c.durationRow);
        EXPECT_EQ(form.box(BlankBox::Pause).visible, c.pause);
        EXPECT_EQ(form.box(BlankBox::Adress).visible, c.address);
        EXPECT_EQ(form.box(BlankBox::Einsatz).visible, c.address);
        EXPECT_EQ(form.box(BlankBox::SpielStore).visible, c.storeGames);
        EXPECT_EQ(form.keypadShown(), c.keypad);
        if (halvo) {
            // The pause box doubles as the option to delete old sub-systems. Its caption changes
            // in both Halvo modes, though the box is visible only with the session's delete
            // option.
            EXPECT_EQ(form.box(BlankBox::Pause).caption, QStringLiteral("Alte Unter-Systeme löschen"));
        }
    }
    // An evaluation's title.
    test::TestPlatform tp;
    setMode(Mode::Blank);
    // The evaluation flag is set on top of the blank mode, and the title alone shows the
    // difference here.
    core::state().DrawEvaluationMode = true;
    BlankoScheineSession s;
    EXPECT_EQ(BlankSlipForm(s).title(), QStringLiteral("Auswertung von Blankoscheinen"));
}

// An entry above the range falls back to the maximum and one below it to 1, so the field holds an
// allowed value once the message is gone. The limits come from the values set in the loop: 5
// weeks, 12 games per slip and 20 system rows.
TEST(BlankSlipDialog, WrongEntriesAreToldAndTheFieldGetsTheAllowedValue) {
    struct Case {
        Mode mode;
        BlankField field;
        const char* typed;
        bool printCommand;
        const char* message;  // empty: accepted
        const char* after;
    };
    // A duration of 0 is refused without the print command but accepted with it. A number that is
    // too long is cut, not replaced by a maximum: the nine digits 123456789 keep their first
    // eight. In own-systems mode the slip field holds the first game number, hence its different
    // message.
    const Case cases[] = {
        {Mode::Blank, BlankField::Duration, "9", true,
         "Unzulässige Laufzeit (Wochen). (Minimal 1, Maximal 5 erlaubt)!", "5"},
        {Mode::Blank, BlankField::Duration, "0", false,
         "Unzulässige Laufzeit (Wochen). (Muß mindestens '1' sein)!", "1"},
        {Mode::Blank, BlankField::Duration, "0", true, "", "0"},
        {Mode::Blank, BlankField::Spiele, "13", true, "Unzulässige Anzahl Spiele pro Schein!", "12"},
        {Mode::Blank, BlankField::Scheine, "123456789", true,
         "Unzulässige Anzahl Schein(e)-Eingabe: Zahl ist zu lang. (Maximal 8 Stellen erlaubt)!", "12345678"},
        {Mode::Own, BlankField::Endspiel, "21", true,
         "Unzulässige Endspielnummer. (Minimal 1, Maximal 20 erlaubt)!", "20"},
        {Mode::Own, BlankField::Scheine, "0", true,
         "Unzulässige Anfangsspielnummer. (Muß mindestens '1' sein)!", "1"},
        {Mode::Own, BlankField::Endspiel, "12", true, "", "12"},
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        SCOPED_TRACE(c.typed);
        setMode(c.mode);
        // Has to follow setMode, which would otherwise overwrite the case's value.
        core::state().PrintCommandMode = c.printCommand;
        core::state().MaxRunWeeks = 5;
        core::state().MaxTipsPerTicket = 12;
        systems::state().SystemRowCount = 20;
        BlankoScheineSession s;
        s.First = 1;
        s.Second = 20;
        BlankSlipForm form(s);
        // An empty text has its terminator as first character, which counts as false, so no
        // message is registered for accepted entries.
        if (*c.message)
            tp.interaction().expectMessage(QStringLiteral("FEHLER"), QString::fromUtf8(c.message), 0);
        form.changed(c.field, QString::fromLatin1(c.typed));
        EXPECT_EQ(form.field(c.field).text, QString::fromLatin1(c.after));
        // Proves that the registered message really appeared; the corrected text alone would not
        // show it.
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        EXPECT_FALSE(form.closed());
    }
}

TEST(BlankSlipDialog, AbbrechenInTheErrorMessageCancelsTheDialog) {
    test::TestPlatform tp;
    setMode(Mode::Blank);
    BlankoScheineSession s;
    // The handler runs while ReloadBlankoScheine has the dialog open and reaches the form through
    // the session in the prompt. The any_cast needs exactly this pointer type, or it throws.
    tp.interaction().expectDialog("BlankoScheine", [](const platform::Prompt& p) {
        BlankSlipForm* form = std::any_cast<BlankoScheineSession*>(p.context)->Form;
        form->changed(BlankField::Spiele, QStringLiteral("99"));
        EXPECT_TRUE(form->closed());
        return platform::Reply{};
    });
    // This answer is used inside the dialog handler, when the entry of 99 raises its message.
    // Reply 1 cancels and closes the form, whereas the 0 used for the wrong entries leaves it
    // open.
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QString(), 1);
    generation::ReloadBlankoScheine(s);
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

TEST(BlankSlipDialog, StakeAndAddressAreNeverBothTickedAndTheStoreOptionFollowsTheLotteries) {
    test::TestPlatform tp;
    setMode(Mode::Blank);
    core::state().PlayExtraLottery1 = true;
    core::state().PlayExtraLottery2 = true;
    core::state().ExtraLottery1Played = core::state().ExtraLottery2Played = false;
    BlankoScheineSession s;
    BlankSlipForm form(s);
    // Ticking the stake clears a ticked address, unticking it gives the tick back.
    form.setTicked(BlankBox::Adress, true);
    form.click(BlankBox::Einsatz, true);
    EXPECT_FALSE(form.box(BlankBox::Adress).checked);
    form.click(BlankBox::Einsatz, false);
    EXPECT_TRUE(form.box(BlankBox::Adress).checked);
    // Unticking the address does not tick the stake in return, so the two boxes are no strict
    // either-or pair and both may be off.
    form.click(BlankBox::Adress, false);
    EXPECT_FALSE(form.box(BlankBox::Einsatz).checked);
    // Neither lottery ticked: the storing of their numbers shows only while one of them is.
    form.click(BlankBox::Spiel77, true);
    EXPECT_TRUE(form.box(BlankBox::Spiel77Store).visible);
    form.click(BlankBox::Spiel77, false);
    EXPECT_FALSE(form.box(BlankBox::Spiel77Store).visible);
    // Storing the generated games ticks and enables the storing of the lottery numbers.
    form.click(BlankBox::SpielStore, true);
    EXPECT_TRUE(form.box(BlankBox::Spiel77Store).checked);
    // Ticked and enabled are separate states: after the games option is unticked again, the box is
    // checked for being disabled, not for losing its tick.
    EXPECT_TRUE(form.box(BlankBox::Spiel77Store).enabled);
    form.click(BlankBox::SpielStore, false);
    EXPECT_FALSE(form.box(BlankBox::Spiel77Store).enabled);
}

// Each block has its own platform and calls ok() on a form without running the dialog, so the
// results come from the texts and ticks set just before.
TEST(BlankSlipDialog, OkTakesTheRunValues) {
    {
        // Blank slips without games and two slips, three weeks, the Spiel 77 played.
        test::TestPlatform tp;
        setMode(Mode::Blank);
        core::state().MaxRunWeeks = 5;
        core::state().PlayExtraLottery1 = true;
        BlankoScheineSession s;
        BlankSlipForm form(s);
        form.setText(BlankField::Scheine, QStringLiteral("2"));
        form.setText(BlankField::Spiele, QStringLiteral("0"));
        form.setText(BlankField::Duration, QStringLiteral("3"));
        form.setTicked(BlankBox::Pause, false);
        form.setTicked(BlankBox::Spiel77, true);
        form.setTicked(BlankBox::SpielStore, true);
        form.ok();
        EXPECT_TRUE(form.accepted());
        // Zero games is a valid entry for blank slips and stays 0; own systems raise it to 1.
        EXPECT_EQ(core::state().GamesPerTicket, 0);
        EXPECT_EQ(s.First, 2);
        EXPECT_EQ(core::state().PrintTicketCount, 2);
        EXPECT_EQ(core::state().RunLengthWeeks, 3);
        EXPECT_FALSE(core::state().PauseBeforeTicket);
        EXPECT_TRUE(core::state().ExtraLottery1Played);
        EXPECT_TRUE(generation::serviceState().StoreGeneratedGames);
    }
    {
        // Own systems: games 0 become 1; the run ends with the slip holding the last game.
        struct Case {
            // With whole-number division a game's slip is (game - 1) / games + 1. For games 7 to
            // 14 with 6 per slip that gives slips 2 and 3, and slip 3 ends at game 3 * 6 = 18, so
            // the last game moves from 14 to 18. With 0 games taken as 1, games 1 to 5 fill slips
            // 1 to 5.
            int first, last, games, firstSlip, lastSlip, lastGame;
        };
        for (const Case& c : {Case{7, 12, 6, 2, 2, 12}, Case{7, 14, 6, 2, 3, 18}, Case{1, 5, 0, 1, 5, 5}}) {
            test::TestPlatform tp;
            setMode(Mode::Own);
            core::state().MaxTipsPerTicket = 12;
            // With 40 rows, even the last game rounded up to 18 lies within the system.
            systems::state().SystemRowCount = 40;
            BlankoScheineSession s;
            BlankSlipForm form(s);
            form.setText(BlankField::Scheine, QString::number(c.first));
            form.setText(BlankField::Endspiel, QString::number(c.last));
            form.setText(BlankField::Spiele, QString::number(c.games));
            form.ok();
            EXPECT_EQ(core::state().GamesPerTicket, std::max(c.games, 1));
            EXPECT_EQ(core::state().FirstTicketNumber, c.firstSlip);
            // In this mode the value is the number of the last slip, not how many there are: games
            // 7 to 14 give 3, although they cover just slips 2 and 3.
            EXPECT_EQ(core::state().PrintTicketCount, c.lastSlip);
            EXPECT_EQ(systems::state().LastPrintGame, c.lastGame);
            EXPECT_EQ(s.First, c.first);
            // The session receives the rounded last game, while its first game stays as typed even
            // when it is not the first on its slip.
            EXPECT_EQ(s.Second, c.lastGame);
        }
    }
    {
        // Halvo: an upper value below the lower one becomes the lower one.
        test::TestPlatform tp;
        setMode(Mode::HalvoLimits);
        BlankoScheineSession s = sessionFor(Mode::HalvoLimits);
        BlankSlipForm form(s);
        // The games field is the lower value and the duration field the upper one. The session
        // began with 20 and 40, so 50 in both can come only from these entries.
        form.setText(BlankField::Spiele, QStringLiteral("50"));
        form.setText(BlankField::Duration, QStringLiteral("30"));
        form.setTicked(BlankBox::Pause, false);
        form.ok();
        EXPECT_EQ(s.First, 50);
        EXPECT_EQ(s.Second, 50);
        // The unticked pause box arrives as the delete option, not as a pause setting.
        EXPECT_FALSE(s.DeleteOldSubSystems);
    }
}

TEST(BlankSlipDialog, EscapeAndAnUnansweredDialogClearTheContinueFlag) {
    test::TestPlatform tp;
    setMode(Mode::Blank);
    BlankoScheineSession s;
    tp.interaction().expectDialog("BlankoScheine", [](const platform::Prompt& p) {
        std::any_cast<BlankoScheineSession*>(p.context)->Form->esc();
        return platform::Reply{};
    });
    generation::ReloadBlankoScheine(s);
    EXPECT_EQ(core::state().ContinueFlag, 0);
    // The session outlives the form, so the pointer must be null once the dialog has ended;
    // otherwise a later use would reach a form that is gone.
    EXPECT_EQ(s.Form, nullptr);
}

// A field being entered shows FocusBackColor on FocusForeColor in the field and its panel, every
// other field FieldBackColor on InputTextColor; the captions stay in FocusForeColor. Leaving a
// field keeps its text as the last one, unless the focus only moves for a spin step, a keypad key
// or a message.
TEST(BlankSlipDialog, TheFieldBeingEnteredShowsTheFocusColoursTheOthersTheNormalOnes) {
    test::TestPlatform tp;
    setMode(Mode::Blank);
    auto& c = core::state();
    c.MaxTipsPerTicket = 12;
    // The three colours differ from each other, so a swapped foreground and background would be
    // noticed.
    c.FocusBackColor = 0x0000FF;
    c.FocusForeColor = 0x00FFFF;
    c.InputTextColor = 0x000080;
    BlankoScheineSession s;
    BlankSlipForm form(s);
    // Checks the three fields shown in blank mode against the one given as entered. Endspiel is
    // not among them, so passing it means that none may be in the focus colours.
    const auto expectColours = [&](BlankField entered) {
        for (BlankField f : {BlankField::Scheine, BlankField::Spiele, BlankField::Duration}) {
            const BlankSlipForm::Field& x = form.field(f);
            SCOPED_TRACE(x.name.toStdString());
            const bool on = f == entered;
            EXPECT_EQ(x.backColor, on ? c.FocusBackColor : c.FieldBackColor);
            EXPECT_EQ(x.panelBackColor, on ? c.FocusBackColor : c.FieldBackColor);
            EXPECT_EQ(x.foreColor, on ? c.FocusForeColor : c.InputTextColor);
            EXPECT_EQ(x.captionColor, c.FocusForeColor);
            EXPECT_EQ(x.entering, on);
        }
    };
    expectColours(BlankField::Endspiel);  // none entered before the activation
    form.focus(BlankField::Scheine);
    expectColours(BlankField::Scheine);
    // The digit limit moves with the focus into the shared input state: 8 for the slip count, 2
    // for the games.
    EXPECT_EQ(core::input().FieldMaxDigits, 8);
    form.changed(BlankField::Scheine, QStringLiteral("3"));
    // Leaving one field and entering the next are two separate calls, and it is the leaving that
    // stores the text 3 as the last one.
    form.lostFocus(BlankField::Scheine);
    form.focus(BlankField::Spiele);
    expectColours(BlankField::Spiele);
    EXPECT_EQ(core::input().FieldMaxDigits, 2);
    EXPECT_EQ(form.field(BlankField::Scheine).lastText, QStringLiteral("3"));
    EXPECT_EQ(form.focused(), QStringLiteral("SpieleFeld"));

    // A passing move of the focus leaves the field as it is.
    struct Pass {
        const char* name;
        // Points at the live flag in the shared state, so the loop can raise it for one call and
        // drop it again.
        bool* flag;
    };
    for (const Pass& p :
         {Pass{"spin step", &core::input().SpinChanging}, Pass{"keypad key", &core::input().FocusByMouse},
          Pass{"message", &c.SuppressFieldCheck}}) {
        SCOPED_TRACE(p.name);
        *p.flag = true;
        form.lostFocus(BlankField::Spiele);
        *p.flag = false;
        // Although the focus was lost, the field still counts as entered, because the flag was up
        // during the call.
        expectColours(BlankField::Spiele);
    }
    // The error message takes the focus for its time: the wrong text is not kept as the last one.
    form.focus(BlankField::Scheine);
    // The handler runs in the middle of changed() and loses the focus as a message window would.
    // By then the field holds a wrong text, which must not replace the 3 stored earlier.
    tp.interaction().expect(platform::PromptKind::Message, [&](const platform::Prompt& p) {
        EXPECT_TRUE(p.lines.join(' ').contains(QStringLiteral("Zahl ist zu lang")))
            << p.lines.join(' ').toStdString();
        form.lostFocus(BlankField::Scheine);
        return platform::Reply{};
    });
    form.changed(BlankField::Scheine, QStringLiteral("123456789"));
    EXPECT_EQ(form.field(BlankField::Scheine).lastText, QStringLiteral("3"));
    EXPECT_EQ(form.field(BlankField::Scheine).text, QStringLiteral("12345678"));
    // The suppression has to end with the message, or later real moves out of a field would be
    // passed over as well.
    EXPECT_FALSE(c.SuppressFieldCheck);
    EXPECT_TRUE(tp.interaction().allConsumed());
    form.lostFocus(BlankField::Scheine);
    form.focus(BlankField::Spiele);
    // A focus the program caused itself is passed over once.
    c.SkipNextEvent = true;
    form.focus(BlankField::Duration);
    // The mark is used up by the one skipped focus call, and the games field remains the entered
    // one.
    EXPECT_FALSE(c.SkipNextEvent);
    expectColours(BlankField::Spiele);
    // A spin step enters its field.
    form.lostFocus(BlankField::Spiele);
    // No focus call comes before this: the step itself makes the duration field the entered one
    // and lowers its own passing flags before it returns.
    form.step(BlankField::Duration, 1);
    expectColours(BlankField::Duration);
    EXPECT_EQ(form.focused(), QStringLiteral("DurationFeld"));
    EXPECT_FALSE(core::input().SpinChanging || core::input().FocusByMouse);
}

// The keypad beside the fields sends its keys to the control that has the focus, "Weiter" and
// "Zurück" as Tab and Shift+Tab; standard games have none.
TEST(BlankSlipDialog, TheKeypadSendsItsKeysToTheFocusedControl) {
    test::TestPlatform tp;
    setMode(Mode::Blank);
    core::state().MaxTipsPerTicket = 12;
    {
        BlankoScheineSession s;
        BlankSlipForm form(s);
        ASSERT_TRUE(form.keypadShown());
        EXPECT_TRUE(core::input().KeypadFormOpen);
        for (int k = 0; k < core::kKeypadKeyCount; ++k)
            EXPECT_EQ(form.keypad().keys[size_t(k)].visible, k != 10 && k != 11) << k;
        EXPECT_GT(form.keypad().frame.height, 0);
        form.focus(BlankField::Spiele);
        struct Press {
            int key, qtKey;
            const char* text;
            bool byMouse;  // the press keeps the field's check back
        };
        // Key numbers are positions, not digits: key 7 types 2 and key 9 types 0. The two Tab keys
        // really leave the field, so they do not raise FocusByMouse; digits and backspace do,
        // which keeps the field entered while the keypad is pressed.
        for (const Press& p : {Press{7, Qt::Key_2, "2", true}, Press{9, Qt::Key_0, "0", true},
                               Press{12, Qt::Key_Tab, "", false}, Press{13, Qt::Key_Backtab, "", false},
                               Press{14, Qt::Key_Backspace, "", true}}) {
            SCOPED_TRACE(p.key);
            // Emptied before each press, so the single posted key checked below belongs to this
            // press.
            tp.keyboard().clear();
            // Pressing raises the flag and clicking sends the key and lowers it, so the two calls
            // belong together in this order.
            form.keypadDown(p.key);
            EXPECT_EQ(core::input().FocusByMouse, p.byMouse);
            form.keypadClick(p.key);
            ASSERT_EQ(tp.keyboard().posted().size(), 1u);
            EXPECT_EQ(tp.keyboard().posted()[0].key, p.qtKey);
            EXPECT_EQ(tp.keyboard().posted()[0].text, QString::fromLatin1(p.text));
            EXPECT_FALSE(core::input().FocusByMouse);
        }
        form.ok();
        EXPECT_FALSE(core::input().KeypadFormOpen);
        // The input state is shared and lives longer than the form, so its field pointer has to be
        // cleared when the dialog closes.
        EXPECT_EQ(core::input().FocusedField, nullptr) << "nothing points into the closed dialog";
    }
    setMode(Mode::Standard);
    BlankoScheineSession s;
    BlankSlipForm form(s);
    EXPECT_FALSE(form.keypadShown());
    tp.keyboard().clear();
    // Without a keypad a click is ignored and no key is posted.
    form.keypadClick(7);
    EXPECT_TRUE(tp.keyboard().posted().empty());
}
