// The message texts of tickets, syndicates, tip entry and generation.
#include "core/catalogue_tickets.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "core/game.h"
#include "core/game_menus.h"
#include "core/messagebox.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/state.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "statistics/distribution.h"
#include "statistics/store.h"
#include "support/game_setup.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/patterns.h"
#include "systems/state.h"
#include "systems/system_file.h"
#include "systems/system_open.h"
#include "tickets/state.h"

using namespace numaris;
using core::state;

namespace {
// The message builders leave their text in the shared MessageLines, and their first line sits at
// index 1, not 0. The copy returned here keeps its text when a later builder overwrites the
// buffer.
QString line(int i) {
    return state().MessageLines.at(i);
}
enum class Term { Ticket, Syndicate, Member };
// Both flags are written on each call, so nothing is left over from an earlier case. Member sets
// both, since a member is addressed inside a syndicate command; Syndicate sets only the first, and
// Ticket clears both.
void setTerm(Term t) {
    core::state().SyndicateCommand = t != Term::Ticket;
    tickets::state().MemberMode = t == Term::Member;
}
}  // namespace

// The same builders have to word their texts for a ticket, a syndicate or a member, including the
// German article and ending ("Der erste Schein", "Die erste Tipp-Gemeinschaft").
TEST(TicketMessages, TicketAndSyndicateLines) {
    test::TestPlatform tp;
    struct Case {
        Term term;
        // A callable, because the builders take different arguments; it runs only after the term
        // has been set.
        std::function<void()> entry;
        const char* expected;
    } const cases[] = {
        {Term::Ticket, [] { core::SetNotExistingMessage(QStringLiteral("12")); },
         "Schein 12 existiert nicht!"},
        {Term::Member, [] { core::SetNotExistingMessage(QStringLiteral("3")); },
         "Mitspieler 3 existiert nicht!"},
        {Term::Syndicate, [] { core::SetAlreadyDeletedMessage(QStringLiteral("4")); },
         "Tipp-Gemeinschaft 4 ist schon gelöscht!"},
        {Term::Ticket, [] { core::SetCannotDeleteMessage(1); },
         "Der erste Schein  kann nicht gelöscht werden!"},
        {Term::Syndicate, [] { core::SetCannotDeleteMessage(1); },
         "Die erste Tipp-Gemeinschaft  kann nicht gelöscht werden!"},
        {Term::Member, [] { core::SetCannotDeleteMessage(5); },
         "Der aktive Mitspieler 5 kann nicht gelöscht werden!"},
        {Term::Ticket, [] { core::SetNameNotFoundMessage(0, QStringLiteral("Meier")); },
         "Kein Schein  gefunden!"},
        {Term::Ticket, [] { core::SetNameNotFoundMessage(-1, QStringLiteral("Meier")); },
         "Kein Schein  für Namen 'Meier' gefunden!"},
        {Term::Syndicate, [] { core::SetNameNotFoundMessage(-1, QString()); },
         "Keine Tipp-Gemeinschaft  gefunden!"},
        {Term::Ticket, [] { core::AskNoDataYet(QStringLiteral("7")); },
         "Es sind noch keine Daten für Spielschein 7 vorhanden! OK?"},
        {Term::Ticket, [] { core::SetTicketNumberMinMessage(); },
         "Spielschein-Nummer muss mindestens '1' sein!"},
    };
    // One platform serves the whole table, so state carries over from case to case. The term
    // therefore has to be set right before each builder runs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        setTerm(c.term);
        c.entry();
        EXPECT_EQ(line(1), QString::fromUtf8(c.expected));
    }
    // This builder has no parameter and takes its limit from the state, so the limit must be set
    // first.
    state().HighestTicketNumber = 999;
    core::SetMaxTicketNumberMessage();
    EXPECT_EQ(line(1), QStringLiteral("Die höchste zulässige Spielschein-Nummer ist 999!"));
    core::AskCreateTicket(8);
    EXPECT_EQ(line(1), QStringLiteral("Spielschein Nummer 8 existiert noch nicht!"));
    EXPECT_EQ(line(2), QStringLiteral("Neuen Spielschein mit Nummer 8 anlegen?"));
}

// The last argument of AskCreateSyndicate chooses between a two-line question (0) and a one-line
// notice (-1). The number of lines comes back through the count reference.
TEST(TicketMessages, CreateSyndicateAndDeleteGames) {
    test::TestPlatform tp;
    int16_t count = 0;
    setTerm(Term::Syndicate);
    core::AskCreateSyndicate(QStringLiteral("3"), count, 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(line(1), QStringLiteral("Tipp-Gemeinschaft 3 noch nicht vorhanden!"));
    EXPECT_EQ(line(2), QStringLiteral("Neu anlegen?"));
    setTerm(Term::Ticket);
    state().MessageLines[2] = QStringLiteral("kept");
    core::AskCreateSyndicate(QStringLiteral("3"), count, -1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(line(1), QStringLiteral("Spielschein 3 nicht vorhanden!"));
    EXPECT_EQ(line(2), QStringLiteral("kept"));

    // With command 0 the number of games decides between "aktive Spiele" and "keine aktiven
    // Spiele". Command 6001 turns the same two games into the heading of a list.
    struct Case {
        int16_t command;
        int32_t games;
        const char* first;
    } const cases[] = {{0, 2, "Spielschein 5 hat aktive Spiele!"},
                       {0, 0, "Spielschein 5 hat keine aktiven Spiele!"},
                       {6001, 2, "Spielschein 5 hat folgende Spiele:"}};
    for (const Case& c : cases) {
        core::state().CommandId = c.command;
        core::AskDeleteTicketGames(QStringLiteral("5"), c.games, 6);
        EXPECT_EQ(line(1), QString::fromUtf8(c.first));
        EXPECT_EQ(line(2), QString());
        EXPECT_EQ(line(5), QString());
        EXPECT_EQ(line(6), QStringLiteral("Trotzdem löschen?"));
    }
}

// These builders take no count reference or take their values from the state. AskUseLockedStandard
// without an argument reports its number of lines in LineCount.
TEST(TicketMessages, StandardGamesAndGridLines) {
    test::TestPlatform tp;
    core::gameMenus().GameSystemTitle = QStringLiteral("6 aus 49");
    state().StandardGameLocked = true;
    core::AskUseLockedStandard();
    EXPECT_EQ(state().LineCount, 2);
    EXPECT_EQ(line(1), QStringLiteral("Standardspiele für 6 aus 49 sind gesperrt!"));
    // Unlocked means here that there are no standard games at all, which needs one line instead of
    // two.
    state().StandardGameLocked = false;
    core::AskUseLockedStandard();
    EXPECT_EQ(state().LineCount, 1);
    EXPECT_EQ(line(1), QStringLiteral("Keine Standardspiele für 6 aus 49 vorhanden!"));

    // The number and the noun of the next message both come from the state: 6 and "Zahlen" give "6
    // Zahlen".
    state().NumbersPerTip = 6;
    state().NumberKindText = QStringLiteral("Zahlen");
    core::SetMustEnterMessage();
    EXPECT_EQ(line(1), QStringLiteral("Sie müssen 6 Zahlen eingeben!"));
    // The noun is now the argument, while the 6 still comes from NumbersPerTip.
    core::SetAlreadyPresentMessage(QStringLiteral("Bankzahlen"));
    EXPECT_EQ(line(1), QStringLiteral("Es sind schon 6 Bankzahlen vorhanden!"));
    core::SetNumberPresentMessage(17);
    EXPECT_EQ(line(1), QStringLiteral("Zahl 17 ist schon vorhanden!"));
}

// Covers the limits of the week field first, then the messages that put a week and a year together
// from digit texts.
TEST(TicketMessages, WeekFieldErrors) {
    test::TestPlatform tp;
    auto& s = state();
    // Years are counted from 1900, so 100 stands for 2000 and 126 for 2026. This is the lowest
    // year allowed, and the year 99 in the table falls just below it.
    s.IndexBaseYear = 100;
    struct Case {
        int16_t week, year;
        const char* expected;  // nullptr: nothing written
    } const cases[] = {{0, 120, "Woche kleiner als 1"},
                       {-3, 120, "Woche kleiner als 1"},
                       {54, 120, "Woche grösser als 53"},
                       {10, 99, "Jahr kleiner als Installationsjahr 2000"},
                       {53, 100, nullptr}};
    // The limits themselves are allowed. Week 53 in year 100 meets both the highest week and the
    // lowest year and writes nothing, while week 54 or year 99 is refused.
    for (const Case& c : cases) {
        // Refilled for each case, because otherwise the text of the previous case could not be
        // told from one newly written.
        s.MessageLines[1] = QStringLiteral("before");
        s.CurrentWeekNumber = c.week;
        s.CurrentWeekYear = c.year;
        core::SetWeekRangeMessage(53, QStringLiteral("2000"));
        EXPECT_EQ(line(1), c.expected ? QString::fromUtf8(c.expected) : QStringLiteral("before"));
    }
    // One-digit weeks arrive padded with a blank. The message drops it, so " 5" and "26" become
    // 5/26.
    core::SetStartWeekCorrectedMessage(QStringLiteral("Lotto"), QStringLiteral(" 5"), QStringLiteral("26"));
    EXPECT_EQ(line(1), QStringLiteral("Gewünschte Woche kleiner als 'Lotto' Startwoche 5/26"));
    EXPECT_EQ(line(2), QStringLiteral("Wird korrigiert zu "));
    s.CurrentWeekDigits = QStringLiteral(" 6");
    // The stored year has three digits and the message shows the last two: " 6" and "127" read as
    // 6/27.
    s.CurrentYearDigits = QStringLiteral("127");
    core::SetWeekBeyondEndMessage();
    EXPECT_EQ(line(1), QStringLiteral("Ziehungswoche grösser als Systemendwoche 6/27!"));
    // The ticket's own last week in its stored form reads as it was typed.
    s.CurrentWeekDigits = QStringLiteral("38");
    s.CurrentYearDigits = QStringLiteral("126");
    core::SetWeekBeyondEndMessage();
    EXPECT_EQ(line(1), QStringLiteral("Ziehungswoche grösser als Systemendwoche 38/26!"));
    // The rejected input is quoted unchanged in front of the format hint.
    core::SetDateFormatMessage(QStringLiteral("x/"));
    EXPECT_EQ(line(1), QStringLiteral("'x/': Unzulässiges Datumsformat (ww/jj)!"));
    // The flag decides on the word "noch": set, the game is still to come; cleared, the week
    // simply has none.
    core::state().WeekInHistoryRange = true;
    core::SetNoGameMessage();
    EXPECT_EQ(line(1), QStringLiteral("Für diese Woche gibt es noch kein Spiel!"));
    core::state().WeekInHistoryRange = false;
    core::SetNoGameMessage();
    EXPECT_EQ(line(1), QStringLiteral("Für diese Woche gibt es kein Spiel!"));
}

// The number of lines returned depends on the filters that are switched on, so the steps below
// change one flag at a time and keep the earlier ones.
TEST(TicketMessages, GenerationQuestions) {
    test::TestPlatform tp;
    auto& s = state();
    systems::state().CurrentGame = 3;
    s.GamesPerTicket = 12;
    int16_t count = 0;
    core::SetGenerationFailedMessage(25000, 10000, count);
    EXPECT_EQ(count, 6);
    EXPECT_EQ(line(1), QStringLiteral("Aktuelles Spiel: 3 von 12"));
    EXPECT_EQ(line(4), QStringLiteral("25.000 Versuchen nicht erfolgreich gewesen."));
    EXPECT_EQ(line(6),
              QStringLiteral(
                  "Sie können jetzt weitere 10.000 Versuche wiederholen, oder die Zahlen so akzeptieren."));
    s.PoolRestricted = true;
    core::SetGenerationFailedMessage(1, 10000, count);
    EXPECT_EQ(count, 8);
    EXPECT_EQ(line(8), QStringLiteral("Sie sollten eventuell auch die Vorzugszahlen deaktivieren."));
    // PoolRestricted is still on, yet the count goes back to 6: with quantitative filters on, the
    // advice on the preferred numbers is not counted.
    s.QuantitativeFiltersOn = true;
    core::SetGenerationFailedMessage(1, 10000, count);
    EXPECT_EQ(count, 6);

    core::state().CompareThreshold = 4;
    // With -1 the text names the threshold, here 4, in brackets. With 0 the brackets are left out
    // although the threshold is still set.
    core::SetDrawnRowsMessage(-1);
    EXPECT_EQ(line(2),
              QStringLiteral("immer noch Spiele mit schon gezogenen Spielreihen (4  Richtige) gefunden."));
    // Besides the lines, the builder sets the caption of the No button, which is kept in the state
    // for the dialog that follows.
    EXPECT_EQ(s.NoButtonCaption, QStringLiteral("&Weiter generieren"));
    core::SetDrawnRowsMessage(0);
    EXPECT_EQ(line(2), QStringLiteral("immer noch Spiele mit schon gezogenen Spielreihen gefunden."));
}

TEST(TicketMessages, FirstInitShowsSixteenLinesAndNamesTheChosenGame) {
    test::TestPlatform tp;
    systems::InitPatternTables();
    numaris::installSlots();
    test::enterCountry(1);
    core::BuildGameMenus();
    core::SelectGameForm(1, 1);
    // The last argument is the zero-based index of the button that answers. The second button
    // makes ContinueFlag 0, as checked at the end.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("erste Initialisierung"), 1);
    core::SetFirstInitMessage();
    ASSERT_EQ(tp.interaction().asked().size(), 1u);
    // The recorded lines start at index 0, unlike MessageLines, so lines[0] is the first line of
    // the notice and lines[15] the sixteenth.
    const QStringList lines = tp.interaction().asked().back().lines;
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], QStringLiteral("Dies ist die erste Initialisierung von 'Numaris'"));
    EXPECT_EQ(lines[1], QStringLiteral("für die Spielform Lotto am Samstag (Normalspiel)"));
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral("die  v o r")));
    EXPECT_EQ(lines[15], QStringLiteral("nicht unter die dargelegten Überlegungen fallen."));
    EXPECT_EQ(state().ContinueFlag, 0);
}

// Drives the builders with values far outside their normal ranges. For all but the last one in the
// loop, the test shows only that they return.
TEST(TicketMessages, RandomInputsGiveTexts) {
    test::TestPlatform tp;
    // The fixed seed lets a failing run be repeated with the same build.
    std::mt19937 rng(14);
    std::uniform_int_distribution<int> any(-40000, 40000);
    for (int i = 0; i < 500; ++i) {
        // Gives 0 to 6 copies of a control character. The name is empty whenever i is a multiple
        // of 7, and i = 33 gives five characters with code 1.
        const QString name = QString(i % 7, QChar(i % 32));
        int16_t count = 0;
        setTerm(Term(i % 3));
        core::SetCannotDeleteMessage(any(rng));
        // The remainder keeps the sign, so the argument is -1, 0 or 1.
        core::SetNameNotFoundMessage(int16_t(any(rng) % 2), name);
        core::AskCreateSyndicate(name, count, int16_t(any(rng) % 2));
        // The line for the question ranges from -19 to 19, so it is often zero or negative.
        core::AskDeleteTicketGames(name, any(rng), int16_t(any(rng) % 20));
        // The range goes beyond 16 bits on purpose: 40000 wraps to -25536 and -40000 to 25536.
        state().CurrentWeekNumber = int16_t(any(rng));
        core::SetWeekRangeMessage(int16_t(any(rng)), name);
        // The attempts reach 40 billion in size, more than 32 bits hold, and may be negative.
        core::SetGenerationFailedMessage(any(rng) * 1e6, any(rng), count);
        EXPECT_FALSE(line(1).isEmpty());
    }
}

// Follows the question from its builder to the dialog. The builder chooses the button set and
// prepares the captions, and ShowMessage then uses both, so the two calls belong together in this
// order.
TEST(TicketMessages, LockedStandardGamesAskWithTheirCaptions) {
    struct Case {
        bool locked, printCommand, printStandard;
        // The set number alone does not fix the captions: set 1 appears once with "&Ja" and once
        // with " &Neu eingeben", set 2 once with " &Neu eingeben" and once with "&Ok".
        int16_t count, buttonSet;
        QStringList buttons;
        int defaultButton;
    } const cases[] = {
        {true, false, false, 2, 1, {"&Ja", "&Nein", "&Abbrechen"}, 0},
        {false, false, false, 1, 1, {" &Neu eingeben", "&Weiter", "&Abbrechen"}, 1},
        {false, true, false, 1, 2, {" &Neu eingeben", "&Abbrechen"}, 0},
        {false, true, true, 1, 2, {"&Ok", "&Abbrechen"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons.join(u'|').toStdString());
        // A fresh platform for each case, so that asked() holds exactly one entry and no captions
        // remain from the case before.
        test::TestPlatform tp;
        core::gameMenus().GameSystemTitle = QStringLiteral("Lotto 6 aus 49");
        state().StandardGameLocked = c.locked;
        core::state().PrintCommandMode = c.printCommand;
        core::state().PrintStandardMode = c.printStandard;
        int16_t set = 0;
        // This overload also returns the button set, while the number of lines still goes to
        // LineCount.
        core::AskUseLockedStandard(set);
        EXPECT_EQ(state().LineCount, c.count);
        EXPECT_EQ(set, c.buttonSet);
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Standardspiele"), 0);
        core::ShowMessage(-1, state().LineCount, QStringLiteral("HINWEIS"), -1, set, -1);
        ASSERT_EQ(tp.interaction().asked().size(), 1u);
        EXPECT_EQ(tp.interaction().asked()[0].buttons, c.buttons);
        // The default is an index into the buttons. Only the unlocked case outside printing moves
        // it, to 1, which is "&Weiter".
        EXPECT_EQ(tp.interaction().asked()[0].defaultButton, c.defaultButton);
    }
}

// The search for an equal row must skip the row being checked, report the result through notFound
// and leave CurrentGame as it was.
TEST(TicketMessages, RowPresentKeepsTheCurrentGame) {
    test::TestPlatform tp;
    // Three rows, the second equal to the first.
    test::writeDataFile(QStringLiteral("ROWS.DAT"), test::textRow({1, 2, 3, 4, 5, 6}) +
                                                        test::textRow({1, 2, 3, 4, 5, 6}) +
                                                        test::textRow({7, 8, 9, 10, 11, 12}));
    auto& c = state();
    auto& y = systems::state();
    c.SystemPath = QStringLiteral("ROWS.DAT");
    QString folder;
    systems::SplitFilePath(c.SystemPath, folder);
    // The width has to match the file, because the record geometry set next depends on it. The
    // count of 3 after opening confirms that the rows were split correctly.
    c.RowWidth = 6;
    systems::SetRecordGeometry();
    systems::SizeRecordBuffer();
    systems::OpenSystemFile();
    systems::OpenSystem(y.SystemRefused, -1, 0);
    ASSERT_EQ(y.SystemRowCount, 3);
    struct Case {
        // Index 0 is a filler; the six numbers of the row stand at 1 to 6.
        std::array<int16_t, 7> row;
        // The row's own number, which does not count as a match. Row 2 is found as row 1 and row 1
        // as row 2, although each also equals itself.
        int32_t number;
        int16_t notFound;
        const char* text;
    } const cases[] = {
        {{0, 1, 2, 3, 4, 5, 6}, 2, 0, "Spielreihe 2 ist schon als Reihe 1 vorhanden!"},
        {{0, 1, 2, 3, 4, 5, 6}, 1, 0, "Spielreihe 1 ist schon als Reihe 2 vorhanden!"},
        {{0, 7, 8, 9, 10, 11, 12}, 3, -1, "Spielreihe 3 ist noch nicht vorhanden!"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        // The value 9 is no row of this file, so a search that left its own position behind would
        // show up in the check below.
        y.CurrentGame = 9;
        // Starts at 5, which is neither result, so the function has to write 0 for found or -1 for
        // not found.
        int16_t notFound = 5;
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QString::fromUtf8(k.text), 0);
        core::SetRowPresentMessage(k.row.data(), k.number, notFound);
        EXPECT_EQ(notFound, k.notFound);
        EXPECT_EQ(y.CurrentGame, 9);
    }
    EXPECT_TRUE(tp.interaction().allConsumed());
    // A search broken off shows nothing.
    c.ContinueFlag = 0;
    int16_t notFound = 0;
    core::SetRowPresentMessage(cases[0].row.data(), 2, notFound);
    // The three messages come from the loop above; the call with ContinueFlag 0 added none.
    EXPECT_EQ(tp.interaction().asked().size(), 3u);
}

// The notice appears only for certain commands and only when the statistics period differs from
// the draw history. The blocks below cover that choice, an empty statistics period and the button
// that recomputes.
TEST(TicketMessages, PeriodDiffTestsStatisticsCommandsAndOffersTheRebuild) {
    // The history runs from 1/2000 to 51/2026. The statistics start in the same week and end in
    // endWeek of 2026, so 40 makes the periods differ and 51 makes them equal.
    const auto setPeriods = [](int16_t endWeek) {
        auto& d = draws::serviceState();
        d.HisFirstWeek = 1, d.HisFirstYear = 100, d.HisLastWeek = 51, d.HisLastYear = 126;
        auto& st = statistics::serviceState();
        st.StatisticsStartWeek = 1, st.RangeStartYear = 100, st.StatisticsEndWeek = endWeek,
        st.RangeEndYear = 126;
        st.StatisticsStartWeekText = QStringLiteral(" 1"), st.StatisticsStartYearText = QStringLiteral("100");
        // The text stays at week 40 whatever endWeek is; only the numeric field follows the
        // parameter.
        st.StatisticsEndWeekText = QStringLiteral("40"), st.StatisticsEndYearText = QStringLiteral("126");
    };
    struct Case {
        int16_t command;
        bool history, hypothetical;
        int16_t endWeek;
        // -1 means the notice was shown and 0 that it does not apply: there is no history, or
        // command 4009 runs without the hypothetical evaluation. 7 is the starting value, left
        // untouched when the periods agree.
        int16_t shown;
    } const cases[] = {
        {5001, true, false, 40, -1}, {5008, true, false, 40, -1}, {4009, true, false, 40, 0},
        {4009, true, true, 40, -1},  {5003, false, false, 40, 0}, {5003, true, false, 51, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        test::TestPlatform tp;
        setPeriods(c.endWeek);
        state().DrawHistoryAvailable = c.history;
        core::state().HypotheticalEvaluation = c.hypothetical;
        core::state().CommandId = c.command;
        core::state().CommandTitle = QStringLiteral("Statistik");
        if (c.shown == -1)
            tp.interaction().expectMessage(QStringLiteral("Statistik"), QStringLiteral("Zeitraum"), 0);
        int16_t shown = 7;
        core::SetPeriodDiffMessage(shown);
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(tp.interaction().allConsumed());
        // Only a shown notice has lines and buttons to check.
        if (c.shown != -1) continue;
        const QStringList lines = tp.interaction().asked().back().lines;
        ASSERT_EQ(lines.size(), 7);
        // Built from the digit texts " 1", "100", "40" and "126": the padding blank is dropped and
        // the years are cut to two digits.
        EXPECT_EQ(lines[1], QStringLiteral(" (1/00 bis 40/26)"));
        EXPECT_EQ(lines[3], QStringLiteral(" (1/00 bis 51/26)."));
        EXPECT_EQ(tp.interaction().asked().back().buttons,
                  (QStringList{"&Ok", "&Abbrechen", "Statistik &berechnen"}));
    }
    {
        // A new data folder has no statistics period: the notice says so instead of " (/ bis /)".
        test::TestPlatform tp;
        // Fills the history as before; the statistics fields are then emptied, both the texts and
        // the numbers.
        setPeriods(40);
        auto& st = statistics::serviceState();
        st.StatisticsStartWeekText.clear(), st.StatisticsStartYearText.clear();
        st.StatisticsEndWeekText.clear(), st.StatisticsEndYearText.clear();
        st.StatisticsStartWeek = st.RangeStartYear = st.StatisticsEndWeek = st.RangeEndYear = 0;
        state().DrawHistoryAvailable = true;
        core::state().CommandId = 5004;
        // The second button, "&Abbrechen", still gives -1, so this value says that the notice was
        // shown and not how it was answered.
        tp.interaction().expectMessage(QString(), QStringLiteral("noch kein Zeitraum"), 1);
        int16_t shown = 0;
        core::SetPeriodDiffMessage(shown);
        EXPECT_EQ(shown, -1);
        const QStringList lines = tp.interaction().asked().back().lines;
        ASSERT_EQ(lines.size(), 7);
        EXPECT_EQ(lines.mid(0, 4),
                  (QStringList{"Für die Statistiken ist noch kein Zeitraum gewählt",
                               "(es gibt noch keine Ziehungsstatistik).",
                               "Der insgesamt vorhandene Zeitraum ist", " (1/00 bis 51/26)."}));
        EXPECT_FALSE(lines.join(u' ').contains(QStringLiteral("(/ bis /)")));
    }
    // "Statistik berechnen" recomputes up to the history's last week.
    test::TestPlatform tp;
    setPeriods(40);
    state().DrawHistoryAvailable = true;
    core::state().CommandId = 5002;
    // Index 2 is the third button, "Statistik &berechnen". It opens the WeekInput dialog, whose
    // answer therefore has to be queued as well.
    tp.interaction().expectMessage(QString(), QStringLiteral("Zeitraum"), 2);
    // The update asks for its period; left with Esc here.
    tp.interaction().expectDialog(QStringLiteral("WeekInput"),
                                  [](const platform::Prompt&) { return platform::Reply{}; });
    int16_t shown = 0;
    core::SetPeriodDiffMessage(shown);
    // The end moved from 40 to 51 although the WeekInput dialog was left without an answer, so the
    // new end is set independently of that reply.
    EXPECT_EQ(statistics::serviceState().StatisticsEndWeek, 51);
    EXPECT_EQ(statistics::serviceState().RangeEndYear, 126);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // Leaving the period dialog does not stop the command that raised the notice.
    EXPECT_EQ(state().ContinueFlag, -1);
}
