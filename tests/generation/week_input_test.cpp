/*
 * Drives the week dialog the way a person does, by typing, pasting, spinning and leaving fields,
 * and checks which week is taken, refused or corrected. An entry goes through a check while typing
 * and through CheckLegalDate as the final one. A refused entry only marks a message as pending;
 * the message appears when the test timer advances, and the answer then writes the correction or
 * ends the dialog. A test must therefore register the expected message before it advances the
 * timer. Dialog, bounds and run indices meet in shared state, which the fixture fills for every
 * test.
 */
#include "generation/week_input.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "core/calendar.h"
#include "core/entry_field.h"
#include "core/game_menus.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;
using generation::WeekInputController;

namespace {

// Button positions in the error message: the first accepts the correction, the second gives up the
// dialog and the command.
constexpr int kOk = 0;
constexpr int kAbbrechen = 1;

// Loads a dialog whose range is wide enough that no bound gets in the way. Tests about bounds
// narrow it themselves.
class WeekInput : public ::testing::Test {
  protected:
    void SetUp() override {
        core::InitCalendarTables();
        auto& c = core::state();
        c.IndexBaseYear = 97;
        c.IndexBaseWeek = 1;
        c.StartDrawYearText = QStringLiteral("126");
        core::gameMenus().GameTitle = QStringLiteral("Lotto am Samstag (Normalspiel)");
        c.ContinueFlag = -1;
        // The upper bound is week 52 of year 199, counted from the base year 97, so ordinary
        // entries stay far below it.
        generation::serviceState().WeekUpperBound = indexOf(199, 52);
        dialog.load();
        // The dialog checks against its own copy of the upper bound. A test that changes the bound
        // in the shared state has to set this copy too, or the old limit stays in force.
        dialog.WeekCheckUpper = generation::serviceState().WeekUpperBound;
        // This text is also what an unreadable entry is corrected to, which is why several tests
        // below expect 1/126.
        dialog.setInitialWeekText(0, QStringLiteral("1/126"));
        dialog.setInitialWeekText(1, QStringLiteral("1/126"));
        // The field gets the focus before anything is typed, as it would on screen.
        dialog.weekFieldFocus(0);
    }
    // Types `text` character by character at the end of week field `index`, starting empty, as a
    // person does: the slash too, also after the one the field put in.
    void type(const QString& text, int index = 0) {
        dialog.typed(index, QString(), 0);
        for (const QChar ch : text) {
            // Reads the field back before each character, so a slash the field added is part of
            // the next text. Typing 53/26 thus passes through 53/ and then 53//, and the field has
            // to swallow the second slash.
            const QString now = dialog.weekText(index) + ch;
            dialog.typed(index, now, static_cast<int>(now.size()));
        }
    }
    // Pastes `text` into week field 0 at once.
    void paste(const QString& text) { dialog.typed(0, text, static_cast<int>(text.size())); }
    // Fits only tests that keep the base year 97. Where a test moves the base year, it calls
    // GetAbsWeek with the new one.
    static int32_t indexOf(int year, int week) { return core::GetAbsWeek(year, 97, week); }
    // Comes before the dialog, which therefore never exists without its platform.
    test::TestPlatform tp;
    WeekInputController dialog;
};

TEST_F(WeekInput, TwoDigitsGetTheSlashAndACompleteWeekMovesOn) {
    type(QStringLiteral("12"));
    EXPECT_EQ(dialog.weekText(0), QStringLiteral("12/"));
    EXPECT_EQ(dialog.cursor(0), 3);
    EXPECT_EQ(dialog.tabsSent, 0);
    // From here the full text is passed on each event, continuing from the slash the field has
    // already set.
    dialog.typed(0, QStringLiteral("12/2"), 4);
    dialog.typed(0, QStringLiteral("12/26"), 5);
    EXPECT_EQ(dialog.weekText(0), QStringLiteral("12/26"));
    EXPECT_EQ(core::state().CurrentWeekNumber, 12);
    EXPECT_EQ(core::state().CurrentWeekYear, 126);
    EXPECT_EQ(dialog.dateLine(0), QStringLiteral("Samstag, 21.03.26"));
    // The period text as the statistics files store it (no "12/12" cut from "12/126").
    EXPECT_EQ(core::state().PeriodFromText, QStringLiteral("12/26"));
    EXPECT_EQ(shell::state().RunFirstIndex, indexOf(126, 12));
    EXPECT_EQ(dialog.tabsSent, 1);
    // With a single week row the next stop after the week is the OK button. With a period it is
    // the second week field.
    EXPECT_EQ(dialog.focused, QStringLiteral("OkButton"));
    EXPECT_FALSE(dialog.MessagePending);
}

TEST_F(WeekInput, TheTabWaitsForAThirdYearDigitAfterAOne) {
    struct Case {
        const char* text;
        int tabs;
        int year;
    };
    // The dialog moves on by itself only when the year cannot grow any more. 97 is finished, but
    // 12 may be the start of 126, so 12/12 stays in the field and reads as year 112 for now. A
    // lone 1 is too short to be a year and leaves 126 in place.
    const Case cases[] = {
        {"12/97", 1, 97}, {"12/126", 1, 126}, {"12/12", 0, 112}, {"12/1", 0, 126}, {"1/126", 1, 126},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        // The counter keeps adding up over the life of the dialog, so each case starts it again at
        // zero.
        dialog.tabsSent = 0;
        // Cleared so that the expected year can only come from this entry and not from the case
        // before.
        core::state().CurrentWeekYear = 0;
        type(QString::fromUtf8(k.text));
        EXPECT_EQ(dialog.tabsSent, k.tabs);
        EXPECT_EQ(core::state().CurrentWeekYear, k.year);
        EXPECT_FALSE(dialog.MessagePending);
    }
}

TEST_F(WeekInput, FinalCheckAcceptsShortAndLongYears) {
    struct Case {
        const char* text;
        int week, year;
    };
    // A missing year is filled in as 126, while 12 is taken as the stored year 112, that is 2012.
    // The final check no longer waits for a third digit.
    const Case cases[] = {{"12/126", 12, 126}, {"12/97", 12, 97}, {"12/", 12, 126}, {"12/12", 12, 112}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        type(QString::fromUtf8(k.text));
        dialog.focused.clear();
        EXPECT_TRUE(dialog.CheckLegalDate());
        EXPECT_FALSE(dialog.MessagePending);
        EXPECT_EQ(core::state().CurrentWeekNumber, k.week);
        EXPECT_EQ(core::state().CurrentWeekYear, k.year);
    }
}

TEST_F(WeekInput, EveryFormOfAWeekIsTakenAsTyped) {
    struct Case {
        const char* typed;
        const char* text;  // what the field shows afterwards
        int week, year, tabs;
    };
    const Case cases[] = {
        {"53/26", "53/26", 53, 126, 1},      // the slash after the one the field put in
        {"0126", "01/26", 1, 126, 1},        // a leading zero is no week 0
        {"35/2026", "35/2026", 35, 126, 1},  // the year in full
        {"12/1997", "12/1997", 12, 97, 1},   // "19.." waits for the full year
        {"12/126", "12/126", 12, 126, 1},    // the year as stored
        {"12/20", "12/20", 12, 120, 0},      // could still become 2026: no move on yet
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        dialog.tabsSent = 0;
        // The list of messages grows over the whole test, so a case compares it with the length at
        // its start.
        const size_t before = tp.interaction().asked().size();
        type(QString::fromUtf8(k.typed));
        EXPECT_EQ(dialog.weekText(0), QString::fromUtf8(k.text));
        EXPECT_FALSE(dialog.MessagePending);
        EXPECT_EQ(tp.interaction().asked().size(), before);
        EXPECT_EQ(dialog.tabsSent, k.tabs);
        // The final check must arrive at the same week as the check while typing, also for 12/20,
        // where the dialog had not moved on yet.
        EXPECT_TRUE(dialog.CheckLegalDate());
        EXPECT_EQ(core::state().CurrentWeekNumber, k.week);
        EXPECT_EQ(core::state().CurrentWeekYear, k.year);
        EXPECT_EQ(shell::state().RunFirstIndex, indexOf(k.year, k.week));
    }
    // "wwyy" pasted at once.
    paste(QStringLiteral("3526"));
    EXPECT_FALSE(dialog.MessagePending);
    // Four digits without a slash are split after the second: 3526 is week 35 of year 126.
    EXPECT_TRUE(dialog.CheckLegalDate());
    EXPECT_EQ(core::state().CurrentWeekNumber, 35);
    EXPECT_EQ(core::state().CurrentWeekYear, 126);
}

TEST_F(WeekInput, AnEntryErrorIsShownBelowItsFieldAndTheDialogStaysOpen) {
    // The message is placed in relation to the main form and the dialog, so both get a position
    // and the form counts as loaded.
    core::state().MainFormLoaded = true;
    core::state().OutputFormTop = 900;
    core::state().OutputFormHeight = 14000;
    dialog.dialogTop = 4000;
    type(QStringLiteral("00/26"));
    ASSERT_TRUE(dialog.MessagePending);
    // Starts at -1 so that the position check fails if the message never came up.
    int top = -1;
    tp.interaction().expect(platform::PromptKind::Message, [&top](const platform::Prompt& p) {
        EXPECT_TRUE(p.lines.contains(QStringLiteral("Woche kleiner als 1")))
            << p.lines.join(u'|').toStdString();
        // The message form can be looked at only while its prompt is being answered, hence the
        // position is taken inside the reply.
        if (const core::MessageForm* f = core::topMessageForm()) top = f->top;
        return platform::Reply{kOk, {}, false};
    });
    tp.timers().advance(1);
    // Adds the dialog's own top to the field's top and height, because the message is placed on
    // the screen and not within the dialog.
    const int fieldBottom =
        dialog.dialogTop +
        dialog.controls().get(QStringLiteral("WeekFeld(0)"), core::ControlProp::Top).toInt() +
        dialog.controls().get(QStringLiteral("WeekFeld(0)"), core::ControlProp::Height).toInt();
    EXPECT_GE(top, fieldBottom);
    EXPECT_LE(top, fieldBottom + 1000);
    EXPECT_FALSE(dialog.closed);
    EXPECT_EQ(dialog.focused, QStringLiteral("WeekFeld(0)"));
}

TEST_F(WeekInput, FormatErrorsAreShownAfterTheEventAndOkWritesTheCorrection) {
    struct Case {
        const char* text;
        bool whileTyping;  // found while typing, else only by the final check
        const char* corrected;
    };
    // Five digits or a second slash can never become a week and are reported at once. An empty
    // field or 12/9 may simply be unfinished, so only the final check objects. The correction
    // keeps what is usable: 12// becomes 12/, while the rest go back to the initial 1/126.
    const Case cases[] = {
        {"12345", true, "1/126"},
        {"12//", true, "12/"},
        {"", false, "1/126"},
        {"12/9", false, "1/126"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const QString text = QString::fromUtf8(k.text);
        const size_t before = tp.interaction().asked().size();
        paste(text);
        EXPECT_EQ(dialog.MessagePending, k.whileTyping);
        if (!k.whileTyping) {
            EXPECT_FALSE(dialog.CheckLegalDate());
            EXPECT_EQ(dialog.focused, QStringLiteral("WeekFeld(0)"));
        }
        // Showing a message in the middle of a field event would interrupt that event, so until
        // the timer runs there is only the pending mark.
        ASSERT_TRUE(dialog.MessagePending);
        // No message inside the event: it waits for the timer.
        EXPECT_EQ(tp.interaction().asked().size(), before);
        tp.interaction().expectMessage(
            "FEHLER", QStringLiteral("'") + text + QStringLiteral("': Unzulässiges Datumsformat (ww/jj)!"),
            kOk);
        tp.timers().advance(1);
        EXPECT_FALSE(dialog.MessagePending);
        EXPECT_EQ(dialog.weekText(0), QString::fromUtf8(k.corrected));
        if (text == QStringLiteral("12//")) {
            // The cursor stands behind the remaining slash, ready for the year.
            EXPECT_EQ(dialog.cursor(0), 3);
        }
        EXPECT_FALSE(dialog.closed);
        // The mark lives in shared input state and not in the dialog, so it is cleared by hand
        // before the next case.
        core::input().EntryErrorPending = false;
    }
}

TEST_F(WeekInput, BackspaceBehindTheSlashTakesTheWeekDigitToo) {
    type(QStringLiteral("12/97"));
    // Removing the slash from 12/97 leaves 1297 with the cursor at 2. Key 8 makes the field take
    // the digit in front of the cursor as well, which gives 197 with the cursor at 1.
    dialog.typed(0, QStringLiteral("1297"), 2, 8);
    EXPECT_EQ(dialog.weekText(0), QStringLiteral("197"));
    EXPECT_EQ(dialog.cursor(0), 1);
    EXPECT_FALSE(dialog.MessagePending);
    // Delete in front of the slash takes the first year digit.
    type(QStringLiteral("12/97"));
    // The same text and cursor, but key 46, the delete key, takes the digit behind the cursor:
    // 1297 becomes 127.
    dialog.typed(0, QStringLiteral("1297"), 2, 46);
    EXPECT_EQ(dialog.weekText(0), QStringLiteral("127"));
}

TEST_F(WeekInput, WeeksOutsideTheirYearAreRefusedUntilMended) {
    struct Case {
        const char* text;
        const char* line;
    };
    // The limit depends on the year: 97 has 52 weeks, 126 has 53, so 54 is refused in both but
    // with a different number in the message.
    const Case cases[] = {{"54/97", "Woche grösser als 52"},
                          {"54/126", "Woche grösser als 53"},
                          {"0/97", "Woche kleiner als 1"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        dialog.tabsSent = 0;
        type(QString::fromUtf8(k.text));
        if (!dialog.MessagePending) {
            // Typing moved on with an empty date line; leaving the field found the error.
            EXPECT_EQ(dialog.tabsSent, 1);
            EXPECT_EQ(dialog.dateLine(0), QString());
        }
        ASSERT_TRUE(dialog.MessagePending);
        tp.interaction().expectMessage("FEHLER", QString::fromUtf8(k.line), kOk);
        tp.timers().advance(1);
        // OK mends nothing here, unlike with a format error, so the focus goes back to the field
        // for a new entry.
        EXPECT_EQ(dialog.focused, QStringLiteral("WeekFeld(0)"));
        core::input().EntryErrorPending = false;
        // Still refused on the next final check.
        EXPECT_FALSE(dialog.CheckLegalDate());
        tp.interaction().expectMessage("FEHLER", QString::fromUtf8(k.line), kOk);
        tp.timers().advance(1);
        core::input().EntryErrorPending = false;
    }
}

TEST_F(WeekInput, AWeekBeforeTheBaseInGenerationIsCorrectedToTheBaseWeek) {
    // Generating cannot start before the base week, here 10/126, so week 5 of the same year is too
    // early.
    core::state().GenerateMode = true;
    core::state().IndexBaseYear = 126;
    core::state().IndexBaseWeek = 10;
    type(QStringLiteral("5/126"));
    ASSERT_TRUE(dialog.MessagePending);
    tp.interaction().expectMessage(
        "FEHLER", "Gewünschte Woche kleiner als 'Lotto am Samstag (Normalspiel)' Startwoche 10/26", kOk);
    tp.timers().advance(1);
    // Corrections are written with a two-digit year, even where the entry had three digits.
    EXPECT_EQ(dialog.weekText(0), QStringLiteral("10/26"));
    // The index counts from the changed base year 126, so indexOf with its fixed 97 would give
    // another number.
    EXPECT_EQ(shell::state().RunFirstIndex, core::GetAbsWeek(126, 126, 10));
    EXPECT_TRUE(dialog.CheckLegalDate());
}

// Where no stored weeks bind the entry, the typed week becomes the base and both bounds; a week
// before the history start is corrected to the week of the program start.
TEST_F(WeekInput, WithoutStoredWeeksTheTypedWeekBecomesTheBase) {
    auto& c = core::state();
    auto& g = generation::serviceState();
    auto& t = tickets::state();
    // Comparing draws with no lower bound lets the entry itself set the base. The remaining limit
    // is the history start, 10/97, and the program start, 52/126, is what an earlier entry is
    // corrected to.
    core::state().DrawCompareMode = true;
    g.NoWeekLowerBound = true;
    c.IndexBaseYear = 126;
    c.IndexBaseWeek = 30;
    t.HistoryStartYear = 97;
    t.HistoryStartWeek = 10;
    c.StartDrawYear = 126;
    c.StartDrawWeek = 52;
    // 20/126 lies before the base but after the history start: the base moves, the week is taken.
    paste(QStringLiteral("20/126"));
    EXPECT_TRUE(dialog.CheckLegalDate());
    EXPECT_FALSE(dialog.MessagePending);
    EXPECT_EQ(c.IndexBaseYear, 126);
    EXPECT_EQ(c.IndexBaseWeek, 20);
    // Indices count from week 1 of the base year. With base year 126 week 20 has index 20, and
    // both bounds close in on it.
    EXPECT_EQ(g.WeekLowerBound, 20);
    EXPECT_EQ(g.WeekUpperBound, 20);
    // A restart of the dialog keeps the base for one check.
    g.DialogRestartRequest = true;
    dialog.setInitialWeekText(0, QStringLiteral("25/126"));
    EXPECT_TRUE(dialog.CheckLegalDate());
    EXPECT_FALSE(g.DialogRestartRequest);
    EXPECT_EQ(c.IndexBaseWeek, 20);
    // Before the history start: corrected to the week of the program start.
    dialog.setInitialWeekText(0, QStringLiteral("5/96"));
    EXPECT_FALSE(dialog.CheckLegalDate());
    tp.interaction().expectMessage(
        "FEHLER", "Gewünschte Woche kleiner als 'Lotto am Samstag (Normalspiel)' Startwoche 52/26", kOk);
    tp.timers().advance(1);
    EXPECT_EQ(dialog.weekText(0), QStringLiteral("52/26"));
    EXPECT_TRUE(tp.interaction().allConsumed());
}

// A draw comparison before the stored weeks moves the base to the draw history; a week before that
// is corrected to the history start, named with the program.
TEST_F(WeekInput, TheBaseMovesToTheDrawHistoryOfAComparison) {
    auto& c = core::state();
    auto& g = generation::serviceState();
    auto& d = draws::serviceState();
    core::state().DrawCompareMode = true;
    c.DrawHistoryAvailable = true;
    c.ProgramName = QStringLiteral("Numaris");
    c.IndexBaseYear = 126;
    c.IndexBaseWeek = 30;
    // The history runs from 1/120 to 51/126, with indices counted from 120, the year the base is
    // going to move to.
    d.HisFirstYear = 120;
    d.HisFirstWeek = 1;
    d.HisFirstIndex = core::GetAbsWeek(120, 120, 1);
    d.HisLastIndex = core::GetAbsWeek(126, 120, 51);
    // 12/125 is before the stored base 30/126 but inside the draw history, so the base moves back
    // instead of the entry being refused.
    paste(QStringLiteral("12/125"));
    EXPECT_TRUE(dialog.CheckLegalDate());
    EXPECT_EQ(c.IndexBaseYear, 120);
    EXPECT_EQ(c.IndexBaseWeek, 1);
    EXPECT_EQ(g.WeekLowerBound, d.HisFirstIndex);
    EXPECT_EQ(g.WeekUpperBound, d.HisLastIndex);
    EXPECT_EQ(dialog.WeekCheckUpper, d.HisLastIndex);
    // The run index has to follow the new base year. Counted from 126 it would point to a
    // different week.
    EXPECT_EQ(shell::state().RunFirstIndex, core::GetAbsWeek(125, 120, 12));
    // Before the history too.
    c.IndexBaseYear = 126;
    c.IndexBaseWeek = 30;
    paste(QStringLiteral("12/119"));
    EXPECT_FALSE(dialog.CheckLegalDate());
    // The message names the program here and not the game, because the limit comes from the draw
    // history.
    tp.interaction().expectMessage("FEHLER", "Gewünschte Woche kleiner als 'Numaris' Startwoche 1/20", kOk);
    tp.timers().advance(1);
    EXPECT_EQ(dialog.weekText(0), QStringLiteral("1/20"));
    EXPECT_TRUE(tp.interaction().allConsumed());
}

// Changing the extra-lottery numbers of a week before the lottery started: typing only reports it,
// the final check corrects to the first lottery week.
TEST_F(WeekInput, AWeekBeforeTheExtraLotteryIsReportedThenCorrected) {
    auto& c = core::state();
    auto& t = tickets::state();
    core::state().ChangeExtraLotteryMode = true;
    c.PlayExtraLottery1 = true;
    c.ExtraLottery1Name = QStringLiteral("SPIEL 77");
    // The base is set well before the entry, so only the start of the extra lottery, 10/126, can
    // refuse week 5.
    c.IndexBaseYear = 120;
    c.IndexBaseWeek = 1;
    t.ExtraLotteryStartYear = 126;
    t.ExtraLotteryStartWeek = 10;
    type(QStringLiteral("5/126"));
    ASSERT_TRUE(dialog.MessagePending);
    tp.interaction().expectMessage("FEHLER", "Gewünschte Woche kleiner als 'SPIEL 77' Startwoche 10/26", kOk);
    tp.timers().advance(1);
    // The text is still as typed after OK, since the check while typing reports without
    // correcting. Only the message of the final check replaces it by 10/26.
    EXPECT_EQ(dialog.weekText(0), QStringLiteral("5/126"));
    EXPECT_FALSE(dialog.CheckLegalDate());
    tp.interaction().expectMessage("FEHLER", "Gewünschte Woche kleiner als 'SPIEL 77' Startwoche 10/26", kOk);
    tp.timers().advance(1);
    EXPECT_EQ(dialog.weekText(0), QStringLiteral("10/26"));
    EXPECT_TRUE(dialog.CheckLegalDate());
    EXPECT_TRUE(tp.interaction().allConsumed());
}

TEST_F(WeekInput, AWeekAfterTheRangeIsCorrectedToItsLastWeek) {
    auto& g = generation::serviceState();
    g.WeekLowerBound = indexOf(126, 1);
    g.WeekUpperBound = indexOf(126, 20);
    dialog.WeekCheckUpper = g.WeekUpperBound;
    type(QStringLiteral("30/126"));
    ASSERT_TRUE(dialog.MessagePending);
    // The number in this line is the week that was typed. The bound it is corrected to, 20/26,
    // stands in the line checked below.
    tp.interaction().expectMessage("FEHLER", "Ziehungswoche grösser als Systemendwoche 30/26!", kOk);
    tp.timers().advance(1);
    EXPECT_EQ(core::state().MessageLines[2], QStringLiteral("Wird korrigiert zu  20/26."));
    EXPECT_EQ(dialog.weekText(0), QStringLiteral("20/26"));
    EXPECT_EQ(shell::state().RunFirstIndex, indexOf(126, 20));
}

TEST_F(WeekInput, AWeekBeforeTheLowerBoundNamesTheTicketsStartWeek) {
    auto& g = generation::serviceState();
    g.WeekLowerBound = indexOf(126, 5);
    g.WeekUpperBound = indexOf(126, 20);
    dialog.WeekCheckUpper = g.WeekUpperBound;
    // The stored text has a leading blank and a three-digit year. The message and the correction
    // must both show it as 5/26.
    tickets::state().TicketBaseWeekText = QStringLiteral(" 5/126");
    // The complete week moves on, and leaving the field finds it.
    type(QStringLiteral("2/126"));
    // The week is valid in its year, so the dialog moves on first, and the check on leaving the
    // field then compares it with the bound. Both happen within the typing above.
    EXPECT_EQ(dialog.tabsSent, 1);
    EXPECT_TRUE(dialog.MessagePending);
    tp.interaction().expectMessage(
        "FEHLER", "Gewünschte Woche kleiner als 'Lotto am Samstag (Normalspiel)' Startwoche 5/26", kOk);
    tp.timers().advance(1);
    EXPECT_EQ(dialog.weekText(0), QStringLiteral("5/26"));
}

TEST_F(WeekInput, AWeekTypedBeforeATicketOfThisWeekIsCorrectedAndTheDialogStaysOpen) {
    // The ticket starts this week: its only week is the bound on both sides.
    auto& g = generation::serviceState();
    // With equal bounds week 52 is the only one accepted, so any other week is wrong on one side
    // or the other.
    g.WeekLowerBound = g.WeekUpperBound = indexOf(126, 52);
    dialog.WeekCheckUpper = g.WeekUpperBound;
    tickets::state().TicketBaseWeekText = QStringLiteral("52/126");
    dialog.setInitialWeekText(0, QStringLiteral("52/26"));
    // A single 0 may still become 01 to 09, so it is not yet treated as week 0.
    type(QStringLiteral("0"));
    // The first digit of "01" is no week yet: nothing to report.
    EXPECT_FALSE(dialog.MessagePending);
    type(QStringLiteral("0126"));
    ASSERT_TRUE(dialog.MessagePending);
    tp.interaction().expectMessage(
        "FEHLER", "Gewünschte Woche kleiner als 'Lotto am Samstag (Normalspiel)' Startwoche 52/26", kOk);
    tp.timers().advance(1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(tp.interaction().asked().back().lines.value(1), QStringLiteral("Wird korrigiert zu  52/26."));
    EXPECT_EQ(dialog.weekText(0), QStringLiteral("52/26"));
    EXPECT_FALSE(dialog.closed);
    // The flag stays at -1, so the command goes on. It drops to 0 only when the message is
    // answered with Abbrechen.
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_EQ(dialog.focused, QStringLiteral("WeekFeld(0)"));
    EXPECT_TRUE(dialog.CheckLegalDate());
}

TEST_F(WeekInput, AnEndWeekBeforeTheStartWeekTakesTheStartWeek) {
    // The tests do not run setUp, so the second row is switched on by hand. Both settings are made
    // before typing, so that the move after the first week leads to field 1.
    dialog.PeriodRows = true;
    dialog.controls().set(QStringLiteral("WeekFeld(1)"), core::ControlProp::Visible, true);
    type(QStringLiteral("20/126"));
    EXPECT_EQ(dialog.focused, QStringLiteral("WeekFeld(1)"));
    type(QStringLiteral("10/126"), 1);
    ASSERT_TRUE(dialog.MessagePending);
    tp.interaction().expectMessage("FEHLER", "Startziehungswoche grösser als Endziehungswoche!", kOk);
    tp.timers().advance(1);
    // The end week is raised to the start week, which leaves a period of one week, and the last
    // index follows it.
    EXPECT_EQ(dialog.weekText(1), QStringLiteral("20/26"));
    EXPECT_EQ(shell::state().RunLastIndex, indexOf(126, 20));
}

// A check of the other field before the pending message is shown leaves that message whole.
TEST_F(WeekInput, APendingMessageKeepsItsLinesWhenTheOtherFieldIsChecked) {
    dialog.PeriodRows = true;
    dialog.controls().set(QStringLiteral("WeekFeld(1)"), core::ControlProp::Visible, true);
    // A 0 followed by a slash is finished as a week, so it is reported at once, unlike the 0
    // alone.
    type(QStringLiteral("0/"));
    ASSERT_TRUE(dialog.MessagePending);
    // Runs the checks for the second field while the first one's message is still waiting. That
    // message must still carry its own lines when the timer shows it.
    dialog.typed(1, QStringLiteral("1"), 1);
    tp.interaction().expectMessage("FEHLER", "Woche kleiner als 1", kOk);
    tp.timers().advance(1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
}

TEST_F(WeekInput, AbbrechenInTheMessageEndsTheDialogAndTheCommand) {
    paste(QStringLiteral("12345"));
    tp.interaction().expectMessage("FEHLER", "Unzulässiges Datumsformat", kAbbrechen);
    tp.timers().advance(1);
    EXPECT_TRUE(dialog.closed);
    EXPECT_EQ(core::state().ContinueFlag, 0);
    // Giving up writes no correction; the faulty text stays as it was.
    EXPECT_EQ(dialog.weekText(0), QStringLiteral("12345"));
}

TEST_F(WeekInput, SpinnersAndArrowKeysStepAcrossTheYears) {
    struct Case {
        const char* from;
        int step;
        const char* to;
    };
    // The step wraps at the length of the year concerned: 97 and 125 have 52 weeks, 126 has 53. A
    // week too high for its year counts as the last one before stepping, so 99/97 becomes 52 and
    // one step down gives 51/97, while 846/12 goes on to 1/13.
    const Case cases[] = {
        {"52/97", 1, "1/98"},
        {"1/98", -1, "52/97"},
        {"52/125", 1, "1/26"},
        {"52/126", 1, "53/26"},
        {"1/127", -1, "53/26"},
        {"12/26", 1, "13/26"},
        // A refused week beyond its year steps from the year's last week.
        {"54/97", 1, "1/98"},
        {"846/12", 1, "1/13"},
        {"99/97", -1, "51/97"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.from);
        dialog.setInitialWeekText(0, QString::fromUtf8(k.from));
        dialog.spinWeek(0, static_cast<int16_t>(k.step));
        EXPECT_EQ(dialog.weekText(0), QString::fromUtf8(k.to));
        EXPECT_FALSE(dialog.MessagePending);
        // The mark for a change made by the spinner must be off again afterwards, or later typing
        // would be taken for spinning.
        EXPECT_FALSE(core::input().SpinChanging);
    }
    dialog.setInitialWeekText(0, QStringLiteral("12/126"));
    // Key 40, the down arrow, steps back one week and reports the key as used. Key 37, the left
    // arrow, returns false and so stays with the field for moving the cursor.
    EXPECT_TRUE(dialog.weekFieldKey(0, 40));
    EXPECT_EQ(dialog.weekText(0), QStringLiteral("11/26"));
    EXPECT_EQ(dialog.dateLine(0), QStringLiteral("Samstag, 14.03.26 "));
    EXPECT_FALSE(dialog.weekFieldKey(0, 37));
}

TEST_F(WeekInput, SpinningPastTheRangeIsCorrectedWithTheBoundMessage) {
    auto& g = generation::serviceState();
    g.WeekUpperBound = indexOf(126, 20);
    dialog.WeekCheckUpper = g.WeekUpperBound;
    dialog.setInitialWeekText(0, QStringLiteral("20/126"));
    // The step itself is carried out and then checked like an entry, so the message names 21/26
    // before the field returns to 20/26.
    dialog.spinWeek(0, 1);
    ASSERT_TRUE(dialog.MessagePending);
    tp.interaction().expectMessage("FEHLER", "Ziehungswoche grösser als Systemendwoche 21/26!", kOk);
    tp.timers().advance(1);
    EXPECT_EQ(dialog.weekText(0), QStringLiteral("20/26"));
}

TEST_F(WeekInput, AMemberPeriodKeepsItsChargeLengthWhenOneEndIsStepped) {
    tickets::state().MemberMode = true;
    // Four weeks include both ends, so the two fields lie three apart: moving the start from 10 to
    // 11 takes the end from 13 to 14, and moving the end back to 13 returns the start to 10.
    tickets::state().CurrentSyndicateHeader.ChargePeriodWeeks = 4;
    dialog.setInitialWeekText(0, QStringLiteral("10/126"));
    dialog.setInitialWeekText(1, QStringLiteral("13/126"));
    dialog.spinWeek(0, 1);
    EXPECT_EQ(dialog.weekText(0), QStringLiteral("11/26"));
    EXPECT_EQ(dialog.weekText(1), QStringLiteral("14/26"));
    dialog.spinWeek(1, -1);
    EXPECT_EQ(dialog.weekText(1), QStringLiteral("13/26"));
    EXPECT_EQ(dialog.weekText(0), QStringLiteral("10/26"));
    // Not before the base week.
    core::state().IndexBaseYear = 126;
    core::state().IndexBaseWeek = 10;
    // Stepping the end from 12 to 11 would put the start at week 8. The base week 10/126 stops it
    // there, even though the period becomes shorter than the charge length.
    dialog.setInitialWeekText(1, QStringLiteral("12/126"));
    dialog.spinWeek(1, -1);
    EXPECT_EQ(dialog.weekText(0), QStringLiteral("10/26"));
}

TEST_F(WeekInput, RandomTextsNeverBreakTheChecks) {
    const QString chars = QStringLiteral("0123456789//// ax-");
    // A fixed seed keeps the 2000 texts the same from run to run.
    QRandomGenerator random(53);
    for (int round = 0; round < 2000; ++round) {
        QString text;
        const int length = random.bounded(7);
        for (int i = 0; i < length; ++i) text += chars[random.bounded(static_cast<int>(chars.size()))];
        // The timer never runs in this test, so messages are not shown or answered. Their marks
        // are cleared by hand to give each text a fresh start.
        dialog.MessagePending = false;
        core::input().EntryErrorPending = false;
        core::state().ContinueFlag = -1;
        dialog.typed(0, text, random.bounded(length + 1), random.bounded(2) ? 8 : 0);
        // The result does not matter here: a random text may be accepted or refused, as long as
        // the check returns and the field stays within its length.
        dialog.CheckLegalDate();
        EXPECT_LE(dialog.weekText(0).size(), WeekInputController::kWeekDigits) << text.toStdString();
        // Stepping from whatever the checks left behind also has to cope with empty and unreadable
        // texts.
        dialog.spinWeek(0, random.bounded(2) ? 1 : -1);
    }
}

}  // namespace
