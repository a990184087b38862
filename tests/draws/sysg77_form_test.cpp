/*
 * Drives the Losnummern dialog through its event methods and compares the bytes it leaves in
 * TEST.LOT. The form takes its settings from the shared core and systems state, which the fixture
 * fills for three slips before a form is loaded. Tests then open the file, load and activate the
 * form, and send it text, focus changes, keys or button actions. Expected messages are queued
 * before the call that raises them, and a delayed message appears when the test advances the
 * timers.
 */
#include "draws/sysg77_form.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/state.h"
#include "draws/state.h"
#include "runtime/data_paths.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/companions.h"
#include "systems/state.h"

using namespace numaris;
using draws::SysG77Form;

namespace {

class SysG77 : public ::testing::Test {
  protected:
    // With both extra lotteries played the number has 7 digits; a test that wants 6 clears
    // ExtraLottery1Played before it loads the form. TicketCount = 3 is the upper bound that the
    // stepping, range and generation tests rely on.
    void SetUp() override {
        test::enterCountry(7);
        auto& c = core::state();
        c.OwnSystemMode = true;
        c.ExtraLottery1Played = true;
        c.ExtraLottery2Played = true;
        c.ExtraLotteryName = QStringLiteral("SPIEL 77/SUPER 6");
        auto& y = systems::state();
        y.LosEditMode = true;
        y.AutoLosNumbers = true;
        y.LosNumberCountStep = 1;
        core::state().TicketCount = 3;
        core::state().CommandTitle = QStringLiteral("SPIEL 77/SUPER 6");
    }
    static QString lotPath() { return rt::dataFolder() + QStringLiteral("/TEST.LOT"); }
    // Truncating leaves exactly these bytes in the file, and the QFile closes at the end of the
    // function, so they are written out before the dialog opens it. ASSERT_TRUE needs a void
    // function and leaves only this helper, not the calling test.
    static void putLot(const QByteArray& bytes) {
        QFile f(lotPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The marker text keeps an absent file apart from an empty one, so a comparison with
    // QByteArray() also shows that the file exists.
    static QByteArray lot() {
        QFile f(lotPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void openLot() {
        auto& y = systems::state();
        y.LosFilePath = QStringLiteral("TEST.LOT");
        systems::OpenLosFile();
        ASSERT_TRUE(y.LosFileOpen);
        // Zero means that no slip has been reached yet; ok() depends on this count when it decides
        // whether to ask.
        y.G77TicketNumber = 0;
    }
    // Loads and activates the dialog as its window does when it is shown.
    void start(SysG77Form& form) {
        // The file is opened first because activating the form shows slip 1 from it and raises
        // G77TicketNumber from 0 to 1.
        openLot();
        form.load();
        form.activate();
    }
    // Replaces the whole text and sends a single change event, so the form sees "1234567" at once
    // and not seven growing numbers.
    static void type(SysG77Form& form, const QString& text) {
        form.gotFocus(SysG77Form::NumberRow);
        form.rows[SysG77Form::NumberRow].field.Text = text;
        form.changed(SysG77Form::NumberRow);
    }
    static QString number(const SysG77Form& form) { return form.rows[SysG77Form::NumberRow].field.Text; }
    static QString slip(const SysG77Form& form) { return form.rows[SysG77Form::SlipRow].field.Text; }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(SysG77, LoadShowsTheSlipCountTheModeAndSlipOne) {
    SysG77Form form;
    start(form);
    EXPECT_EQ(form.caption, QStringLiteral("SPIEL 77/SUPER 6 (automatisch)"));
    EXPECT_EQ(form.ScheinText, QStringLiteral(" von 3"));
    EXPECT_EQ(form.Digits, 7);
    EXPECT_TRUE(form.button("GenerateButton")->visible);
    EXPECT_EQ(form.button("GenerateButton")->caption, QStringLiteral("&Generieren"));
    EXPECT_FALSE(form.controls.get("OptionFrame", core::ControlProp::Visible).toBool());
    EXPECT_EQ(slip(form), QStringLiteral("1"));
    EXPECT_EQ(systems::state().G77TicketNumber, 1);
    EXPECT_EQ(form.focusRow, SysG77Form::NumberRow);
    // The option frame stays hidden after loading and appears only with the list request.
    form.list();
    EXPECT_TRUE(core::state().ListRequest);
    EXPECT_TRUE(form.controls.get("OptionFrame", core::ControlProp::Visible).toBool());
}

TEST_F(SysG77, SlipSteppingWrapsAtBothEnds) {
    SysG77Form form;
    start(form);
    const struct {
        int16_t step;
        const char* slip;
    } steps[] = {{-1, "3"}, {1, "1"}, {1, "2"}, {1, "3"}, {1, "1"}};
    // With three slips, one step back from slip 1 gives 3 and one step forward from 3 gives 1.
    // LosRecordNo must follow the slip shown.
    for (const auto& s : steps) {
        form.StepTicketNumber(s.step);
        EXPECT_EQ(slip(form), QString::fromLatin1(s.slip));
        EXPECT_EQ(systems::state().LosRecordNo, slip(form).toInt());
    }
    // This is the highest slip reached, not the current one: the form stands on slip 1 again while
    // the value stays 3.
    EXPECT_EQ(systems::state().G77TicketNumber, 3);
}

TEST_F(SysG77, ACompleteNumberIsWrittenAtOnceByteExact) {
    SysG77Form form;
    start(form);
    type(form, QStringLiteral("123456"));
    EXPECT_EQ(lot(), QByteArray());  // not complete yet
    type(form, QStringLiteral("1234567"));
    // A record is the 7-digit number, a comma, its last 6 digits and CR LF, 16 bytes in all:
    // 1234567 gives 234567.
    EXPECT_EQ(lot(), QByteArray("1234567,234567\r\n"));
    EXPECT_EQ(form.focusRow, SysG77Form::SlipRow);
    EXPECT_EQ(number(form), QStringLiteral("1234567"));
    form.StepTicketNumber(1);
    EXPECT_EQ(number(form), QString());  // past the end of the file: blank
    type(form, QStringLiteral("0000001"));
    EXPECT_EQ(lot(), QByteArray("1234567,234567\r\n0000001,000001\r\n"));
    form.StepTicketNumber(-1);
    EXPECT_EQ(number(form), QStringLiteral("1234567"));
}

TEST_F(SysG77, Super6AloneTakesSixDigits) {
    core::state().ExtraLottery1Played = false;
    SysG77Form form;
    start(form);
    EXPECT_EQ(form.Digits, 6);
    EXPECT_EQ(form.rows[SysG77Form::NumberRow].label.Caption, QStringLiteral("SUPE&R 6"));
    type(form, QStringLiteral("654321"));
    // Seven blanks stand in for the number that is not played, so the record keeps its 16 bytes
    // and later slips keep their offsets.
    EXPECT_EQ(lot(), QByteArray("       ,654321\r\n"));
}

TEST_F(SysG77, GenerateNumbersEverySlipFromSlipOneInTheChosenDirection) {
    const struct {
        int32_t step;
        const char* start;
        QByteArray file;
    } cases[] = {
        {1, "0000100", "0000100,000100\r\n0000101,000101\r\n0000102,000102\r\n"},
        {-1, "0000100", "0000100,000100\r\n0000099,000099\r\n0000098,000098\r\n"},
        {1, "0000001", "0000001,000001\r\n0000002,000002\r\n0000003,000003\r\n"},
        {-1, "0000002", "0000002,000002\r\n0000001,000001\r\n       ,      \r\n"},
    };
    // The last case counts down 2, 1, 0: zero is not a number to hand out, so slip 3 gets a blank
    // record of full length.
    for (const auto& k : cases) {
        putLot(QByteArray());
        systems::state().LosNumberCountStep = k.step;
        SysG77Form form;
        start(form);
        // The text is set without a change event, so the records come from GenerateLosNumbers()
        // and not from the write that a complete entry triggers.
        form.rows[SysG77Form::NumberRow].field.Text = QString::fromLatin1(k.start);
        form.GenerateLosNumbers();
        EXPECT_EQ(lot(), k.file) << k.step << k.start;
        EXPECT_EQ(systems::state().G77TicketNumber, 3);
        EXPECT_EQ(slip(form), QStringLiteral("1"));
        EXPECT_EQ(number(form), QString::fromLatin1(k.start));
        // The next case truncates and reopens the same file, so this one has to be closed first.
        systems::CloseLosFile(0);
    }
}

// Numbering starts from the value on slip 1. Called on slip 2, it shows the message, goes back to
// slip 1 and writes nothing.
TEST_F(SysG77, GenerateAwayFromSlipOneAsksForTheStartFirst) {
    SysG77Form form;
    start(form);
    form.StepTicketNumber(1);
    tp.interaction().expectMessage("HINWEIS", "Sie müssen erst den Anfangswert festlegen!", 0);
    form.GenerateLosNumbers();
    EXPECT_EQ(slip(form), QStringLiteral("1"));
    EXPECT_EQ(form.focusRow, SysG77Form::NumberRow);
    EXPECT_EQ(lot(), QByteArray());
}

TEST_F(SysG77, OkBeforeEverySlipAsksAndGenerierenNumbersThemAll) {
    SysG77Form form;
    start(form);
    // Only slip 1 of 3 has been reached after this entry, which is why ok() asks.
    type(form, QStringLiteral("5000000"));
    // Nein: the dialog stays.
    tp.interaction().expectMessage("HINWEIS", "Sie brauchen 3 SPIEL 77/SUPER 6 Losnummern!", 1);
    form.ok();
    EXPECT_FALSE(form.closed);
    int generate = -1;
    // The button is looked up by its caption, so the test does not depend on its position. indexOf
    // gives -1 when it is absent, and the check after ok() catches that as well as a handler that
    // never ran.
    tp.interaction().expect(platform::PromptKind::Message, [&](const platform::Prompt& p) {
        EXPECT_TRUE(p.lines.contains(QStringLiteral("Trotzdem beenden oder Losnummern generieren?")));
        generate = int(p.buttons.indexOf(QStringLiteral("&Generieren")));
        return platform::Reply{generate, {}, false};
    });
    form.ok();
    EXPECT_GE(generate, 0);
    EXPECT_FALSE(form.closed);
    EXPECT_EQ(lot(), QByteArray("5000000,000000\r\n5000001,000001\r\n5000002,000002\r\n"));
    form.ok();  // every slip reached now: no question
    EXPECT_TRUE(form.closed);
    EXPECT_TRUE(form.accepted);
}

// Zero slips reached is a case of its own: although 0 is less than 3, no question comes, and an
// unexpected one would have no reply queued.
TEST_F(SysG77, OkWithNoSlipReachedClosesTheFileWithoutAsking) {
    openLot();
    SysG77Form form;
    form.load();  // never shown, so no slip was reached
    form.ok();
    EXPECT_TRUE(form.closed);
    EXPECT_FALSE(systems::state().LosFileOpen);
}

TEST_F(SysG77, AnIncompleteNumberIsReportedAfterTheEventByTheTimer) {
    SysG77Form form;
    start(form);
    type(form, QStringLiteral("123"));
    // Losing the focus only marks the message as pending. It is shown when the timer fires, so the
    // reply is queued before the clock advances.
    form.lostFocus(SysG77Form::NumberRow);
    EXPECT_TRUE(form.MessagePending);
    EXPECT_EQ(lot(), QByteArray());
    // OK returns to the number field.
    tp.interaction().expectMessage("FEHLER", "Sie müssen 7 Ziffer(n) eingeben!", 0);
    tp.timers().advance(1);
    EXPECT_FALSE(form.MessagePending);
    EXPECT_EQ(form.focusRow, SysG77Form::NumberRow);
    EXPECT_FALSE(form.closed);
    // Abbrechen ends the dialog.
    form.lostFocus(SysG77Form::NumberRow);
    tp.interaction().expectMessage("FEHLER", "Ziffern", 1);
    tp.timers().advance(1);
    EXPECT_TRUE(form.closed);
    // Zero tells the caller that the dialog was cancelled.
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

TEST_F(SysG77, ASlipOutsideTheRangeGoesBackToThePreviousOne) {
    SysG77Form form;
    start(form);
    // Slip 2 becomes the last valid slip, the one to return to after the wrong entry.
    form.StepTicketNumber(1);
    auto& field = form.rows[SysG77Form::SlipRow].field;
    field.Text = QStringLiteral("9");
    form.changed(SysG77Form::SlipRow);
    tp.interaction().expectMessage("FEHLER", "Wert muß zwischen 1 und 3 sein!", 0);
    // The range is checked on Enter, not while typing: the change to "9" passes without a message,
    // then Enter rejects it because 9 > 3. A valid 3 moves on to the number field.
    form.keyDown(SysG77Form::SlipRow, core::keys::Enter, 0);
    EXPECT_EQ(slip(form), QStringLiteral("2"));
    EXPECT_EQ(systems::state().LosRecordNo, 2);
    field.Text = QStringLiteral("3");
    form.changed(SysG77Form::SlipRow);
    form.keyDown(SysG77Form::SlipRow, core::keys::Enter, 0);
    EXPECT_EQ(systems::state().LosRecordNo, 3);
    EXPECT_EQ(form.focusRow, SysG77Form::NumberRow);
}

TEST_F(SysG77, ShortOrGarbledRecordsReadAsBlankSlips) {
    // In turn: a record shorter than 16 bytes, letters in place of digits, digits with no comma or
    // line end, and 16 zero bytes. The last is built by length because a literal would end at its
    // first zero.
    const QByteArray files[] = {"12\r\n", "ABCDEFG,HIJKLM\r\n", "12345678901234567890", QByteArray(16, '\0')};
    for (const QByteArray& bytes : files) {
        putLot(bytes);
        SysG77Form form;
        start(form);
        EXPECT_EQ(number(form), QString()) << bytes.toHex().constData();
        systems::CloseLosFile(0);
    }
}

// The first reply, button 1, keeps the dialog open. The second, button 0, closes it, ends the
// unattended run and closes the file.
TEST_F(SysG77, AbbrechenInAnUnattendedRunAsksFirst) {
    draws::serviceState().UnattendedRun = true;
    SysG77Form form;
    start(form);
    tp.interaction().expectMessage("HINWEIS", "Automatische SPIEL 77/SUPER 6-Generierung abbrechen?", 1);
    form.esc();
    EXPECT_FALSE(form.closed);
    tp.interaction().expectMessage("HINWEIS", "Automatische SPIEL 77/SUPER 6-Generierung abbrechen?", 0);
    form.esc();
    EXPECT_TRUE(form.closed);
    EXPECT_FALSE(draws::serviceState().UnattendedRun);
    EXPECT_FALSE(systems::state().LosFileOpen);
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

TEST_F(SysG77, LoeschenDeletesOnlyTheLosnummernFile) {
    // This file shares the base name TEST and is the current SystemPath, so a deletion that went
    // by either would remove it too.
    QFile system(rt::dataFolder() + QStringLiteral("/TEST.SYS"));
    ASSERT_TRUE(system.open(QIODevice::WriteOnly));
    system.write("rows");
    system.close();
    core::state().SystemPath = QStringLiteral("TEST.SYS");
    putLot("1234567,234567\r\n");
    SysG77Form form;
    start(form);
    tp.interaction().expectMessage("HINWEIS", "löschen?", 0);
    form.deleteFile();
    EXPECT_TRUE(form.closed);
    EXPECT_FALSE(QFile::exists(lotPath()));
    EXPECT_TRUE(QFile::exists(system.fileName()));
    EXPECT_FALSE(systems::state().LosFileOpen);
}
