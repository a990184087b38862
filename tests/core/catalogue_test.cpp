/*
 * Checks the exact German wording of the general messages and how the warning entries change the
 * control flags. Entries that fill lines are run from tables, and their result is read back from
 * the shared state. Entries that open a dialog need the expected message and its answer registered
 * on the TestPlatform before the call; the list of asked messages then shows whether a dialog
 * appeared. The search for missing data is tested first as a plain function on a set of facts,
 * then through the warning that uses it.
 */
#include "core/catalogue.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/state.h"
#include "shell/state.h"
#include "support/test_platform.h"

using namespace numaris;
using core::state;

namespace {

// Lines are counted from 1, so element 0 is left out and the element for line i lands at index i -
// 1 of the result.
QStringList linesOf(int count) {
    QStringList out;
    for (int i = 1; i <= count; ++i) out << state().MessageLines.at(i);
    return out;
}

}  // namespace

// Every entry that only fills lines, by its exact text.
TEST(Catalogue, EntriesWriteTheirExactLines) {
    // The fill function sets its own inputs before it calls the entry. It runs after the platform
    // of its row has been created, so the inputs belong to that row and not to the building of the
    // table.
    struct Case {
        const char* name;
        std::function<void()> fill;
        int first;  // first line the entry writes
        QStringList lines;
    };
    // The rows for SetRangeMessage fix the place of the sign: a positive 1 has a blank before it,
    // while -5 follows "zwischen" directly. SetValueRangeMessage names a single value for 0 and 1
    // and a range from 1 for 12.
    const Case cases[] = {
        {"SetPrintStartedMessage", [] { core::SetPrintStartedMessage(); }, 1, {"Druckausgabe gestartet"}},
        {"SetSecondInstanceMessage",
         [] { core::SetSecondInstanceMessage(); },
         1,
         {"Es ist schon eine Kopie des Programmes aktiv!", "Diese Kopie von 'Numaris' wird wieder beendet."}},
        {"AskCountryAlreadyConverted",
         [] {
             state().CountryName = "Bayern";
             core::AskCountryAlreadyConverted();
         },
         1,
         {"Spielscheine für Land Bayern wurden schon konvertiert.",
          "(Haben Sie das richtige Bundesland eingestellt?)", "", "Trotzdem weitermachen?"}},
        {"SetNoConvertFilesMessage",
         [] {
             state().CountryFileExt = ".AUS";
             core::SetNoConvertFilesMessage();
         },
         1,
         {"Keine Dateien für Konvertierung gefunden!", "Sie müssen zuerst die Dateien mit der Endung '.AUS'",
          "aus den Spielscheinverzeichnissen des gewünschten Landes",
          "in die entsprechenden Spielscheinverzeichnisse des neuen",
          "Lottoverzeichnisses kopieren und diese Funktion wiederholen.", "",
          "Dies können Sie mit der Kopierfunktion des WINDOWS-",
          "Dateimanagers oder dem DOS 'XCOPY' Befehl erledigen.", "",
          "(Befehl: XCOPY C:\\ALTLOTTO\\*.GER /S C:\\NEULOTTO\\*.*)"}},
        {"SetDigitsMessage", [] { core::SetDigitsMessage(" 7"); }, 2, {"Sie müssen 7 Ziffer(n) eingeben!"}},
        {"SetMaxDigitsMessage",
         [] { core::SetMaxDigitsMessage(" 6"); },
         2,
         {"Sie dürfen höchstens 6 Ziffer(n) eingeben!"}},
        {"SetSuperzahlMissingMessage",
         [] { core::SetSuperzahlMissingMessage(); },
         1,
         {"Die Superzahl muß eingegeben werden!"}},
        {"SetNumberRangeMessage 49",
         [] {
             // Two rows with 49 and 45 prove that the upper bound is read from HighestNumber and
             // is not part of a fixed text.
             state().HighestNumber = 49;
             core::SetNumberRangeMessage();
         },
         1,
         {"Zahl muss zwischen '1' und' 49' sein!"}},
        {"SetNumberRangeMessage 45",
         [] {
             state().HighestNumber = 45;
             core::SetNumberRangeMessage();
         },
         1,
         {"Zahl muss zwischen '1' und' 45' sein!"}},
        {"SetRangeMessage", [] { core::SetRangeMessage(1, 49); }, 1, {"Wert muß zwischen 1 und 49 sein!"}},
        {"SetRangeMessage negative",
         [] { core::SetRangeMessage(-5, 100000); },
         1,
         {"Wert muß zwischen-5 und 100000 sein!"}},
        {"SetValueRangeMessage 1", [] { core::SetValueRangeMessage(1); }, 1, {"Wert kann nur 1 sein."}},
        {"SetValueRangeMessage 0", [] { core::SetValueRangeMessage(0); }, 1, {"Wert kann nur 0 sein."}},
        {"SetValueRangeMessage 12",
         [] { core::SetValueRangeMessage(12); },
         1,
         {"Wert kann nur zwischen 1 und 12 sein."}},
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        // Lines the entry does not name stay as they were.
        for (int i = 1; i <= 20; ++i) state().MessageLines[i] = "alt";
        // All lines up to 20 hold "alt" at this point, so each line the entry writes, and each one
        // it skips, can be told apart afterwards.
        c.fill();
        const int n = static_cast<int>(c.lines.size());
        EXPECT_EQ(linesOf(c.first + n - 1).mid(c.first - 1), c.lines) << c.name;
        if (c.first > 1) {
            EXPECT_EQ(state().MessageLines.at(1), "alt") << c.name;
        }
        EXPECT_EQ(state().MessageLines.at(c.first + n), "alt") << c.name;
        EXPECT_EQ(state().ContinueFlag, -1) << c.name;
    }
}

TEST(Catalogue, MissingFontsSingularAndPlural) {
    // For both fonts 0 means missing and -1 means installed. The names are passed separately, and
    // only missing ones enter the list.
    struct Case {
        int16_t courier, sans;
        int16_t count;
        QString list;
        bool plural;
    };
    // The length depends on the second font, not on singular or plural: 12 lines when only
    // "Courier New" is missing, 16 as soon as "MS Sans Serif" is missing.
    const Case cases[] = {
        {0, -1, 12, "Courier New", false},
        {-1, 0, 16, "MS Sans Serif", false},
        {0, 0, 16, "Courier New, MS Sans Serif", true},
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        core::SetMissingFontsMessage(c.courier, "Courier New", c.sans, "MS Sans Serif");
        // A wrong count ends the test here, since the comparison below reads exactly that many
        // lines and would only report a confusing difference.
        ASSERT_EQ(state().LineCount, c.count);
        QStringList expected{
            c.plural ? "Die folgenden Standard-WINDOWS-Schriften Sind in Ihrem System nicht installiert:"
                     : "Die folgende Standard-WINDOWS-Schrift ist in Ihrem System nicht installiert:",
            "",
            c.list,
            "",
            c.plural ? "Bitte installieren Sie diese Schriften über die Systemsteuerung in Ihr System."
                     : "Bitte installieren Sie diese Schrift über die Systemsteuerung in Ihr System.",
            "",
            "'Numaris' startet jetzt dennoch, in der Hoffnung, daß in Ihrem System",
            " eine Schrift verfügbar ist, die ",
            "",
            c.list,
            "",
            " nahe kommt und ebenfalls eine gute Darstellungsqualität bietet."};
        // The advice about the True-Type option adds a blank line and three lines of text to the
        // 12 common ones.
        if (c.count == 16) {
            expected << ""
                     << "Prüfen Sie auch, ob Sie in der Systemsteuerung für die Schriftarten/True-Type"
                     << "die Option 'Nur True-Type-Schriften in Anwendungen anzeigen' aktiviert haben."
                     << "Wenn ja, deaktivieren Sie diese, damit 'MS Sans Serif' verfügbar wird.";
        }
        EXPECT_EQ(linesOf(c.count), expected) << c.list.toStdString();
    }
}

TEST(Catalogue, TextsAppendedToTheCallersText) {
    // A maximum of 0 or below means that there is no upper limit, so only "Minimal 1" is named; 99
    // adds "Maximal 99".
    struct Case {
        double maximum;
        QString appended;
    };
    const Case cases[] = {{0, ". (Minimal 1 erlaubt)"},
                          {-3, ". (Minimal 1 erlaubt)"},
                          {99, ". (Minimal 1, Maximal 99 erlaubt)"}};
    for (const Case& c : cases) {
        QString text = "Anzahl";
        // The text is extended in place. "Anzahl" must remain in front, and no platform is needed
        // because the result goes into the argument.
        core::SetMinMaxAllowedMessage(c.maximum, text);
        EXPECT_EQ(text, "Anzahl" + c.appended);
    }
    // From here on the platform is needed, because the next entry extends WorkText in the shared
    // state instead of an argument.
    test::TestPlatform tp;
    state().WorkText = "Losnummer";
    core::SetNumberTooLongMessage(7);
    EXPECT_EQ(state().WorkText, "Losnummer-Eingabe: Zahl ist zu lang. (Maximal 7 Stellen erlaubt)");
}

TEST(Catalogue, NoOutputOptionKeepsTheDialogOpen) {
    // Any one of the three options is enough to go on. The third is passed as a number, where -1
    // means chosen, while the other two are read from the shared state.
    struct Case {
        bool screen, printer;
        int16_t third;
        bool shown;
    };
    const Case cases[] = {
        {true, false, 0, false}, {false, true, 0, false}, {false, false, -1, false}, {false, false, 0, true}};
    for (const Case& c : cases) {
        // Both answers are tried because the outcome must not depend on the button. Rows without a
        // dialog simply run twice.
        for (int button : {0, 1}) {
            test::TestPlatform tp;
            core::state().ScreenOutput = c.screen;
            core::state().PrinterRequested = c.printer;
            // The message is registered only for the row without an option; in the other rows no
            // dialog may appear.
            if (c.shown)
                tp.interaction().expectMessage("HINWEIS", "Sie müssen schon eine Ausgabeoption wählen!",
                                               button);
            // The 7 is neither of the two possible results, so an entry that forgets to write its
            // result is noticed.
            int16_t result = 7;
            core::WarnNoOutputOption(c.third, result);
            EXPECT_EQ(result, c.shown ? 0 : -1);
            EXPECT_EQ(state().ContinueFlag, -1);  // also after "&Abbrechen"
            EXPECT_EQ(state().BreakFlag, 0);
            // The count also shows that the warning appears once and is not repeated after the
            // answer.
            EXPECT_EQ(tp.interaction().asked().size(), c.shown ? 1u : 0u);
        }
    }
}

TEST(Catalogue, NoDataNamesTheMissingPart) {
    using F = core::NoDataFacts;
    struct Case {
        const char* name;
        // The function changes a fresh set of facts, so a row lists only what differs from the
        // defaults.
        std::function<void(F&)> set;
        QString part;
    };
    // Draws and games are judged separately, and the result names whichever is missing. A mode can
    // settle one side without valid data: MultiTicketRun leaves only "Ziehungen", DeleteGameMode
    // only "generierten Spiele", and both together leave nothing. DrawListMode alone still lacks
    // the draws until DrawHistoryAvailable is set. Command 4009 asks only for draws and 2007 only
    // for games. An empty part means that the command can run.
    const Case cases[] = {
        {"nothing valid", [](F&) {}, "generierten Spiele und Ziehungen"},
        {"both valid", [](F& f) { f.TicketBaseWeekValid = f.TipRangeValid = true; }, ""},
        {"both valid, command 4009",
         [](F& f) {
             f.TicketBaseWeekValid = f.TipRangeValid = true;
             f.CommandId = 4009;
         },
         ""},
        {"tip range valid", [](F& f) { f.TipRangeValid = true; }, "Ziehungen"},
        {"base week valid", [](F& f) { f.TicketBaseWeekValid = true; }, "generierten Spiele"},
        {"command 4009", [](F& f) { f.CommandId = 4009; }, "Ziehungen"},
        {"command 2007", [](F& f) { f.CommandId = 2007; }, "generierten Spiele"},
        {"command 2007, base week valid",
         [](F& f) {
             f.CommandId = 2007;
             f.TicketBaseWeekValid = true;
         },
         "generierten Spiele"},
        {"command 4009, tip range valid",
         [](F& f) {
             f.CommandId = 4009;
             f.TipRangeValid = true;
         },
         "Ziehungen"},
        {"draw list with history", [](F& f) { f.DrawListMode = f.DrawHistoryAvailable = true; }, ""},
        {"draw list without history", [](F& f) { f.DrawListMode = true; }, "Ziehungen"},
        {"evaluation with history", [](F& f) { f.DrawEvaluationMode = f.DrawHistoryAvailable = true; }, ""},
        {"quota list with payouts", [](F& f) { f.QuotaListMode = f.PayoutHistoryAvailable = true; }, ""},
        {"win expectation with payouts", [](F& f) { f.WinExpectationMode = f.PayoutHistoryAvailable = true; },
         ""},
        {"winning games hypothetical", [](F& f) { f.WinningGamesOnly = f.HypotheticalEvaluation = true; },
         ""},
        {"statistics display", [](F& f) { f.StatisticsDisplayMode = true; }, ""},
        {"statistics edit", [](F& f) { f.StatisticsEditMode = true; }, ""},
        {"partner analysis", [](F& f) { f.PartnerAnalysisMode = true; }, ""},
        {"standard game", [](F& f) { f.StandardGameMode = true; }, ""},
        {"standard games only", [](F& f) { f.StandardGamesOnly = true; }, ""},
        {"generate", [](F& f) { f.GenerateMode = true; }, ""},
        {"draw compare", [](F& f) { f.DrawCompareMode = true; }, ""},
        {"standard list", [](F& f) { f.StandardListMode = true; }, ""},
        {"own system list", [](F& f) { f.OwnSystemListMode = true; }, ""},
        {"generated list", [](F& f) { f.GeneratedListMode = true; }, ""},
        {"multi ticket run", [](F& f) { f.MultiTicketRun = true; }, "Ziehungen"},
        {"quoten edit", [](F& f) { f.QuotenEditCommand = true; }, "Ziehungen"},
        {"delete draw", [](F& f) { f.DeleteDrawMode = true; }, "Ziehungen"},
        {"change extra lottery", [](F& f) { f.ChangeExtraLotteryMode = true; }, "generierten Spiele"},
        {"print generated", [](F& f) { f.PrintGeneratedMode = true; }, "generierten Spiele"},
        {"delete game", [](F& f) { f.DeleteGameMode = true; }, "generierten Spiele"},
        {"multi run and delete game", [](F& f) { f.MultiTicketRun = f.DeleteGameMode = true; }, ""},
    };
    // The facts are created anew in each round, otherwise flags from earlier rows would add up and
    // hide a missing part.
    for (const Case& c : cases) {
        F f;
        c.set(f);
        EXPECT_EQ(core::noDataMissingPart(f), c.part) << c.name;
    }
}

TEST(Catalogue, NoDataShowsOneErrorAndEndsTheCommand) {
    // The part is only a key for choosing the facts below: "draws" means the draws are missing
    // while the tip range is valid, "games" the reverse, and "both" leaves both invalid.
    const struct {
        QString part;
        QString text;
    } texts[] = {{"both", "Noch keine generierten Spiele und Ziehungen vorhanden!"},
                 {"games", "Noch keine generierten Spiele vorhanden!"},
                 {"draws", "Noch keine Ziehungen vorhanden!"}};
    for (const auto& t : texts) {
        test::TestPlatform tp;
        core::NoDataFacts f;
        f.TicketBaseWeekValid = t.part == "draws";
        f.TipRangeValid = t.part == "games";
        // "Ziehungen" is missing when the base week is not valid.
        if (t.part == "draws") f.TicketBaseWeekValid = false, f.TipRangeValid = true;
        if (t.part == "games") f.TicketBaseWeekValid = true, f.TipRangeValid = false;
        // The answer has to be registered first, because WarnNoData shows the message and takes
        // the answer within the call.
        tp.interaction().expectMessage("FEHLER", t.text, 0);
        core::WarnNoData(f);
        EXPECT_EQ(state().MessageLines.at(1), t.text);
        EXPECT_EQ(state().ContinueFlag, 0);  // even after "&Ok"
    }
    test::TestPlatform tp;
    core::NoDataFacts valid;
    valid.TicketBaseWeekValid = valid.TipRangeValid = true;
    // The flag is set explicitly so that the check below proves it was left alone. With valid data
    // the warning must neither ask nor stop the command.
    state().ContinueFlag = -1;
    core::WarnNoData(valid);
    EXPECT_EQ(state().ContinueFlag, -1);
    EXPECT_TRUE(tp.interaction().asked().empty());
}

TEST(Catalogue, NoDataReadsTheRunningCommand) {
    test::TestPlatform tp;
    // The form without arguments collects its facts from the shared state, so command and mode are
    // set there instead of in a NoDataFacts object.
    core::state().CommandId = 4009;
    core::state().DrawCompareMode = true;
    core::WarnNoData();  // draw comparison decides itself
    EXPECT_TRUE(tp.interaction().asked().empty());
    // Clearing the mode on the same platform leaves command 4009 as the deciding fact. The same
    // call now reports missing draws, so the facts must be read again each time and not kept from
    // the first call.
    core::state().DrawCompareMode = false;
    tp.interaction().expectMessage("FEHLER", "Noch keine Ziehungen vorhanden!", 0);
    core::WarnNoData();
}

// Other number texts in these tests keep a blank in the sign place, such as " 7". This form drops
// it for positive numbers and zero, but a minus sign stays.
TEST(Catalogue, BareFormHasNoBlank) {
    EXPECT_EQ(core::bare(7), "7");
    EXPECT_EQ(core::bare(-7), "-7");
    EXPECT_EQ(core::bare(0), "0");
}
