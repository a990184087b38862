// Status texts of dialog and output-window controls: exact texts with their ids and repaint rules.
#include "shell/control_texts.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "shell/state.h"
#include "support/form_paints.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "tickets/state.h"

namespace numaris::shell {
namespace {

// Calls the Explain functions directly and compares the caption of StatusText on the output form,
// and often StatusId too, with the expected values. StatusId ties the calls together: a call whose
// id is already stored can leave the old text standing, so the tests put -1 there before calls
// whose text must appear. Flags in the core, systems and tickets state choose between sentences,
// and several tests switch them on step by step, so later checks rest on the state that earlier
// ones left. Where the question is whether a call painted at all, a FormPaints counter is compared
// before and after it.
QString shown() {
    return core::state().OutputForm->StatusText.caption;
}

TEST(ControlTexts, FixedTextsAndIds) {
    test::TestPlatform tp;
    core::State& c = core::state();
    // The two names must stay different: the text of ExplainIgnoreExtraLottery takes the first one
    // and that of ExplainGameActivation the second, so a mix-up shows in the sentence.
    c.ExtraLottery1Name = "SPIEL 77";
    c.ExtraLottery2Name = "SUPER 6";
    // The leading blank is deliberate test data: the expected text "Auswahl von Schein 7 gewählt"
    // has a single blank before the number, so the stored one must not add a second.
    c.TicketNumberText = " 7";
    c.CountryNames[2] = "Bayern";
    // The number picks the entry of CountryNames, so 2 leads to "Bayern" in the text of
    // ExplainCountryAssign.
    c.CountryNumber = 2;
    const struct {
        void (*explain)();
        int id;
        const char* text;
    } cases[] = {
        {ExplainOkButton, 1, "Durch Anklicken wird die Funktion oder Auswahl beendet."},
        {ExplainEscButton, 2, "Durch Anklicken wird die Funktion oder Auswahl abgebrochen."},
        {ExplainListButton, 4, "Durch Anklicken wird die aktuelle Information aufgelistet."},
        {ExplainDeleteButton, 3, "Durch Anklicken wird die aktuelle Information gelöscht."},
        {ExplainGenerateButton, 5, "Durch Anklicken wird für das System die Zahlen erzeugt."},
        {ExplainNewSystemFile, 3, "Durch Anklicken wird die eine neue System-Datei angelegt."},
        {ExplainFileNameEntry, 1, "Durch Anklicken wird Das Eingabefeld für Datei-Namen gewählt."},
        {ExplainFileList, 1,
         "Durch Anklicken wird das Verzeichnis der Datei  angezeigt. Mit Doppel-Click oder 'Ok' wird das "
         "System "
         "gewählt."},
        {ExplainSuggestedValue, 4, "Durch Anklicken wird der vom System vorgeschlagene Wert eingestellt."},
        {ExplainCountryName, 55, "Mit Doppel-Click auf den Ländernamen wird das Land gewählt."},
        {ExplainWinDisplayToggle, 1,
         "Durch Anklicken wird die Anzeige der Gewinnauswertung an- oder ausgeschaltet."},
        {ExplainPagePerTicket, 1,
         "Durch Anklicken wird die Ausgabe einer neuen Seite pro Schein  an- oder ausgeschaltet."},
        {ExplainMinHitsEntry, 1,
         "Durch Anklicken wird die Eingabe der minimalen Anzahl von Richtigen für die Gewinnanzeige "
         "gewählt."},
        {ExplainRowCountEntry, 1, "Durch Anklicken wird die Eingabe der Anzahl der Spielreihen gewählt."},
        {ExplainTicketScope, 126, "Durch Anklicken wird die Auswahl von Schein 7 gewählt."},
        {ExplainTicketNumber, 92,
         "Durch Anklicken wird die Liste der vorhanden Scheine angezeigt. Der gewünschte Schein kann dann "
         "aus dieser "
         "Liste angewählt werden."},
        {ExplainExtraLotteryChange, 121,
         "Durch Anklicken wird die Änderung der Zusatzlotterie für den aktuellen Schein aktiviert."},
        {ExplainTipCountChange, 122,
         "Durch Anklicken wird die Änderung der Standard-Tipp-Anzahl für den aktuellen Schein aktiviert."},
        {ExplainCountryAssign, 120,
         "Durch Anklicken wird die Änderung des Landes für den aktuellen Schein aktiviert. (Zugeordnetes "
         "Land: "
         "Bayern)"},
        {ExplainGameActivation, 1,
         "Durch Anklicken wird die Aktivierung des Spiels SUPER 6 an- oder ausgeschaltet."},
        {ExplainIgnoreExtraLottery, 3,
         "Durch Anklicken wird für SPIEL 77 ein zufällig erzeugter  Wert zugewiesen. Damit kann es aktiviert "
         "werden, "
         "ohne daß eine Zahl eingegeben werden muß."},
        {ExplainJackpotOption, 1,
         "Durch Anklicken wird die die Bestimmung des zugehörigen Gewinnquotenwertes als Jackpot an- oder "
         "ausgeschaltet."},
        {ExplainStandardGameInclude, 1,
         // The status line drops every "- ".
         "Durch Anklicken wird wir das Standardspiel zur späteren Bearbeitung einoder ausgeschlossen."},
        {ExplainSchemaChange, 4,
         "Durch Anklicken wird kann die aktive Spielform geändert werden. (Normalspiel, Systemspiel)"},
        {ExplainHistoricAnalysis, 66, "Durch Anklicken wird das aktuelle Spiel auf Dubletten verglichen."},
        {ExplainExtraLotteryToggle, 1, "Durch Anklicken wird die jeweilige Zusatzlotterie anoder abgewählt."},
        {ExplainParameterChange, 100,
         "Mit Doppel-Click auf den Bildschirm wird die Änderung der Auswertungsparameter aktiviert."},
        {ExplainPrintOnDoubleClick, 111,
         "Mit Doppel-Click auf den Bildschirm wird nach Abschluß der Ausgabe die Ausgabe auf den Drucker "
         "aktiviert."},
        {ExplainNumberInfo, 60,
         "Durch Anklicken wird die genaue Information der angewählten Zahl angezeigt."},
    };
    // All rows share the state prepared above, and no row changes a mode, so the rows may be
    // reordered or extended freely.
    for (const auto& k : cases) {
        // Neighbouring rows can have the same id, such as ExplainFileNameEntry and ExplainFileList
        // with 1. Without the reset the second would count as already shown and the text of the
        // first would stay.
        core::state().StatusId = -1;
        k.explain();
        EXPECT_EQ(shown(), QString::fromUtf8(k.text));
        EXPECT_EQ(core::state().StatusId, k.id);
    }
}

// The flags are switched on one after another and not taken back, so each check sees all the modes
// set above it. Moving a block changes the state it is tested in.
TEST(ControlTexts, TextsThatFollowTheMode) {
    test::TestPlatform tp;
    core::State& c = core::state();
    // Clears the id, calls the function and returns the resulting text. It fits functions without
    // parameters; those with arguments further down get the reset written out.
    auto again = [&](auto explain) {
        core::state().StatusId = -1;
        explain();
        return shown();
    };
    // An own system adds the hint about click and Strg-click to the delete text, and turns the
    // schema text from the game form to the selection scheme.
    c.OwnSystemMode = true;
    EXPECT_EQ(again(ExplainDeleteButton),
              "Durch Anklicken wird die aktuelle Information gelöscht.(Nur Click: "
              "Aktuelles Spiel, Strg---Click: das ganze System)");
    EXPECT_EQ(again(ExplainSchemaChange), "Durch Anklicken wird  kann das Auswahl-Schema geändert werden.");
    // OwnSystemMode is still on here, so these checks also show that SelectionEditMode outranks
    // it: the click hint disappears again and the schema text speaks of the selection numbers.
    systems::state().SelectionEditMode = true;
    EXPECT_EQ(again(ExplainDeleteButton), "Durch Anklicken wird die aktuelle Information gelöscht.");
    EXPECT_EQ(again(ExplainSchemaChange), "Durch Anklicken wird  können die Auswahl-Zahlen geändert werden.");
    EXPECT_EQ(again(ExplainSortOption), "Durch Anklicken wird die Sortieroption der Auswahl-Zahlen gewählt.");
    // The generate text now names the extra lottery from ExtraLotteryName in place of "das
    // System", which it names in the table of fixed texts.
    systems::state().LosEditMode = true;
    c.ExtraLotteryName = "SUPER 6";
    EXPECT_EQ(again(ExplainGenerateButton), "Durch Anklicken wird für SUPER 6 die Zahlen erzeugt.");
    // A scheme system inserts the performance data into the file-list text; the rest of the
    // sentence, with the double-click hint, stays.
    systems::state().SchemeSystem = true;
    EXPECT_EQ(again(ExplainFileList),
              "Durch Anklicken wird das Verzeichnis der Datei und evtl. die Leistungsdaten  "
              "angezeigt. Mit Doppel-Click oder 'Ok' wird das System gewählt.");
    // A list request replaces the sentence about the list of tickets with one about choosing a new
    // ticket number, where Strg-click takes the current one.
    c.ListRequest = true;
    EXPECT_EQ(again(ExplainTicketNumber),
              "Durch Anklicken wird die Auswahl der neuen Scheinnummer, mit "
              "Strg---Click: die aktuelle Scheinnummer gewählt.");
    // With "Alle" selected the text speaks of all tickets, and no ticket number is put into it.
    tickets::state().SelectedNumberText = "Alle";
    EXPECT_EQ(again(ExplainTicketScope), "Durch Anklicken wird die Auswahl von allen Scheinen gewählt.");
    // The same control offers a random value in the table of fixed texts; in a hypothetical
    // evaluation its text only says that the extra lottery is ignored.
    core::state().HypotheticalEvaluation = true;
    EXPECT_EQ(again(ExplainIgnoreExtraLottery), "Durch Anklicken wird die Zusatzlotterie ignoriert.");
    core::state().DrawEvaluationMode = true;
    // The returned text is not needed: the call only has to paint, and the next line compares just
    // the beginning of the long sentence.
    again(ExplainExtraLotteryToggle);
    EXPECT_TRUE(shown().startsWith("Durch Anklicken wird das Zahlenfeld, auf das"));
    // In a folder choice the file-name field shows the default text.
    core::state().DefaultStatusText = "Bitte wählen";
    // This flag takes precedence over the file-name sentence from the table of fixed texts, which
    // had id 1.
    c.DirectorySetMode = true;
    EXPECT_EQ(again(ExplainFileNameEntry), "Bitte wählen");
    // The helper left -1 before the call, so -2 can only come from the call itself. It marks the
    // default text as shown.
    EXPECT_EQ(core::state().StatusId, -2);

    // Week fields name the start and end of a period.
    core::state().StatusId = -1;
    // Without a period the index has no effect on the wording: 1 is passed, yet the text names
    // neither start nor end.
    ExplainWeekEntry(false, 1);
    EXPECT_EQ(shown(), "Durch Anklicken wird die Eingabe der Ziehungswoche gewählt.");
    core::state().StatusId = -1;
    // For a period, index 0 stands for the start week and index 1, checked below, for the end
    // week.
    ExplainWeekEntry(true, 0);
    EXPECT_EQ(shown(), "Durch Anklicken wird die Eingabe der Start-Ziehungswoche gewählt.");
    core::state().StatusId = -1;
    ExplainWeekEntry(true, 1);
    EXPECT_EQ(shown(), "Durch Anklicken wird die Eingabe der End-Ziehungswoche gewählt.");

    core::state().StatusId = -1;
    // The first argument asks for the text of a single option and the second names it. Option 1 is
    // the numeric form and gets id 2, one more than its index.
    ExplainDisplayMode(true, 1);
    EXPECT_EQ(shown(), "Durch Anklicken wird die numerische Anzeigeform gewählt.");
    EXPECT_EQ(core::state().StatusId, 2);
    // No reset is made here although the id is still 2. The text changes all the same, because the
    // general sentence does not share the id of the numeric option.
    ExplainDisplayMode(false, 0);
    EXPECT_EQ(shown(), "Durch Anklicken wird die graphische oder numerische Anzeigeform gewählt.");
    ExplainDisplayMode(true, 5);  // no such option
    EXPECT_EQ(shown(), "Durch Anklicken wird die graphische oder numerische Anzeigeform gewählt.");
}

// The argument is the current value, while the sentence tells what a click will do: false gives
// "eingeschaltet" and true gives "ausgeschaltet".
TEST(ControlTexts, CountryOptionTellsTheCurrentValue) {
    test::TestPlatform tp;
    // This call has no reset before it, so it relies on a fresh test starting with an id other
    // than 127.
    ExplainCountryOption(false);
    EXPECT_EQ(shown(), "Durch Anklicken wird Berücksichtigung der Länderzuordnung eingeschaltet");
    EXPECT_EQ(core::state().StatusId, 127);
    // The click handler clears the id first, so the new value is shown at once.
    core::state().StatusId = -1;
    ExplainCountryOption(true);
    EXPECT_EQ(shown(), "Durch Anklicken wird Berücksichtigung der Länderzuordnung ausgeschaltet");
}

// The rows set several flags at once to fix the order of precedence: TipCheckMode wins over
// MemberMode, ManageSystemsMode wins over TipCheckMode, and a filled FullRangeFromText wins over
// ManageSystemsMode.
TEST(ControlTexts, ModeButtonSubjects) {
    test::TestPlatform tp;
    core::State& c = core::state();
    const struct {
        std::function<void()> mode;
        // Passed on to ExplainModeButton. With ManageSystemsMode on, it decides between changing
        // the lock status (id 93) and changing the system (id 94).
        bool lock;
        int id;
        const char* text;
    } cases[] = {
        {[] {}, false, 93, "Durch Anklicken wird die Funktion 'Spielschein wechseln' gewählt."},
        {[&] { tickets::state().MemberMode = true; }, false, 93,
         "Durch Anklicken wird die Funktion 'Zahlungseingang verbuchen' gewählt."},
        {[&] { core::state().TipCheckMode = true, tickets::state().MemberMode = true; }, false, 93,
         "Durch Anklicken wird die Funktion 'Tipp-Zahlen prüfen' gewählt."},
        {[&] { systems::state().ManageSystemsMode = true, core::state().TipCheckMode = true; }, true, 93,
         "Durch Anklicken wird die Funktion 'System-Sperrstatus ändern' gewählt."},
        {[&] { systems::state().ManageSystemsMode = true; }, false, 94,
         "Durch Anklicken wird die Funktion 'System ändern' gewählt."},
        // The whole history range beats every mode.
        {[&] { c.FullRangeFromText = "1/88", systems::state().ManageSystemsMode = true; }, false, 93,
         "Durch Anklicken wird der gesamte verfügbare Zahlenbereich gewählt."},
    };
    for (const auto& k : cases) {
        // The rows only switch flags on, so those of the row before must be cleared. Otherwise
        // TipCheckMode from the third row, for example, would still be set in later ones.
        tickets::state().MemberMode = systems::state().ManageSystemsMode = core::state().TipCheckMode = false;
        c.FullRangeFromText.clear();
        k.mode();
        // Most rows expect id 93 with different sentences, so without the reset a new subject
        // would not replace the previous one.
        core::state().StatusId = -1;
        ExplainModeButton(k.lock);
        EXPECT_EQ(shown(), QString::fromUtf8(k.text));
        EXPECT_EQ(core::state().StatusId, k.id);
    }
}

// Checks the keypad and the number grid, which treat repeated calls differently: the same key
// twice paints once, the first number of the grid paints each time.
TEST(ControlTexts, KeypadAndNumberGrid) {
    test::TestPlatform tp;
    test::FormPaints paints;
    const struct {
        // Index of the key, counted from 0. The digits run from 1 to 9 and then 0, so key 8 is '9'
        // and key 9 is '0'; the editing keys follow from 10 to 17.
        int key;
        const char* rest;
    } keys[] = {
        {0, "die Ziffer '1' in das aktive Eingabefeld eingegeben."},
        {8, "die Ziffer '9' in das aktive Eingabefeld eingegeben."},
        {9, "die Ziffer '0' in das aktive Eingabefeld eingegeben."},
        {10, "das Komma (,) in das aktive Eingabefeld eingegeben."},
        {11, "der Schrägstrich (/) in das aktive Eingabefeld eingegeben."},
        {12, "auf das nächste Eingabefeld weitergeschaltet."},
        {13, "auf das vorherige Eingabefeld zurückgeschaltet."},
        {14, "das Zeichen links vom Cursor gelöscht."},
        {15, "das Zeichen rechts vom Cursor gelöscht."},
        {16, "der Cursor eine Stelle nach links positioniert."},
        {17, "der Cursor eine Stelle nach rechts positioniert."},
    };
    // No reset is needed in this loop, because each key has an id of its own: key 0 stores 1, and
    // key 17 stores 18.
    for (const auto& k : keys) {
        ExplainDigitKey(static_cast<int16_t>(k.key));
        EXPECT_EQ(shown(), "Durch Anklicken wird " + QString::fromUtf8(k.rest));
        EXPECT_EQ(core::state().StatusId, k.key + 1);
    }
    // From Digit(3) to Digit(4) repaints; staying on Digit(3) does not.
    ExplainDigitKey(3);
    // Taken after the first call for key 3, so the paint that led there from key 17 is not
    // counted.
    const int painted = paints.count();
    ExplainDigitKey(3);
    EXPECT_EQ(paints.count(), painted);
    ExplainDigitKey(4);
    EXPECT_EQ(paints.count(), painted + 1);
    EXPECT_EQ(shown(), "Durch Anklicken wird die Ziffer '5' in das aktive Eingabefeld eingegeben.");
    // Keys outside the keypad say nothing.
    ExplainDigitKey(18);
    // 18 lies just above the last key and -1 just below the first. The count stays where key 4
    // left it, so neither call painted.
    ExplainDigitKey(-1);
    EXPECT_EQ(paints.count(), painted + 1);

    // Id 0 is always painted.
    ExplainNumberSelect(0);
    // The grid index also starts at 0, so index 0 is number 1 and index 4, further down, is number
    // 5.
    EXPECT_EQ(shown(), "Durch Anklicken wird die Zahl 1 gewählt.");
    EXPECT_EQ(core::state().StatusId, 1);
    const int before = paints.count();
    // Repeats the call with nothing changed and no reset. One more paint is expected, unlike for
    // key 3 above.
    ExplainNumberSelect(0);
    EXPECT_EQ(paints.count(), before + 1);
    ExplainNumberSelect(4);
    EXPECT_EQ(shown(), "Durch Anklicken wird die Zahl 5 gewählt.");
    // With false the sentence explains the input field and stores id 2; with true, below, it is
    // the same sentence as for grid index 0.
    ExplainPreferredNumberCheck(false);
    EXPECT_EQ(core::state().StatusId, 2);
    EXPECT_TRUE(shown().endsWith("Die Eingabe in das Feld wird mit RETURN beendet."));
    ExplainPreferredNumberCheck(true);
    EXPECT_EQ(shown(), "Durch Anklicken wird die Zahl 1 gewählt.");
    // This function returns its text, and the text starts with a blank. The status line shows the
    // same opening without that blank in TextsThatFollowTheMode.
    EXPECT_TRUE(GetNumberFieldHelp().startsWith(" Durch Anklicken wird das Zahlenfeld"));
}

// Goes through the arrows in plain, history-list and hypothetical modes, then the output boxes.
// The mode flags are cleared by hand between some blocks, because the later checks depend on which
// of them are still on.
TEST(ControlTexts, OutputArrows) {
    test::TestPlatform tp;
    test::FormPaints paints;
    const QString hint = " (Sie können auch die Cursortasten und 'Pos 1' und 'Ende' benutzen.)";
    // Common start of the movement texts; a row adds distance, direction and the hint. The two
    // blanks before "bewegt" belong to the expected text.
    const QString move = "Durch Anklicken wird die Anzeige oder Funktion um ";
    const struct {
        int arrow;
        QString text;
    } plain[] = {
        {0, move + "eine Seite nach oben  bewegt." + hint},
        {1, move + "ein Element nach oben  bewegt." + hint},
        {2, move + "eine Seite nach unten  bewegt." + hint},
        {3, move + "ein Element nach unten  bewegt." + hint},
        {4, move + "eine Seite nach unten  bewegt." + hint},
        {5, "Die Anzeige oder Funktion wird abgebrochen."},
        {6, "Die nächste Seite wird angezeigt."},
    };
    for (const auto& k : plain) {
        core::state().StatusId = -1;
        ExplainOutputBox(static_cast<int16_t>(k.arrow));
        EXPECT_EQ(shown(), k.text) << k.arrow;
        // The id follows the arrow and not the wording: arrows 2 and 4 show the same sentence but
        // store 3 and 5.
        EXPECT_EQ(core::state().StatusId, k.arrow + 1);
    }
    // A history list pages by pages and years.
    core::state().HistoryListMode = true;
    core::state().StatusId = -1;
    ExplainOutputBox(0);
    EXPECT_EQ(shown(), move + "eine Seite, (Strg---Click: um ein Jahr) nach oben  bewegt." + hint);
    core::state().StatusId = -1;
    // In plain mode arrow 3 moves by one element; in a history list it moves by a whole page.
    ExplainOutputBox(3);
    EXPECT_EQ(shown(), move + "eine Seite nach unten  bewegt." + hint);
    core::state().HistoryListMode = false;
    // In a hypothetical evaluation the arrows move the selection.
    core::state().HypotheticalEvaluation = true;
    core::state().StatusId = -1;
    ExplainOutputBox(5);
    EXPECT_EQ(shown(), "Die Auswahl wird abgebrochen.");
    core::state().StatusId = -1;
    // Arrow 2 pages down in plain mode, but here it finishes the selection, while arrow 5 above
    // cancels it.
    ExplainOutputBox(2);
    EXPECT_EQ(shown(), "Die Auswahl wird  beendet.");
    core::state().StatusId = -1;
    ExplainOutputBox(1);
    EXPECT_EQ(shown(), "Durch Anklicken wird die Auswahlmarkierung um ein Element nach oben  bewegt." + hint);
    // Nothing in a hypothetical generation, or for an arrow that does not exist.
    core::state().GenerateMode = true;
    // With -1 stored, a matching id cannot be the reason that nothing is painted, so the unchanged
    // count comes from the mode or from the arrow number.
    core::state().StatusId = -1;
    const int n = paints.count();
    ExplainOutputBox(4);
    // The valid arrows run from 0 to 6, so 7 and -1 are the nearest values outside.
    ExplainOutputBox(7);
    ExplainOutputBox(-1);
    EXPECT_EQ(paints.count(), n);

    // The output boxes.
    core::state().GenerateMode = false;
    core::state().StatusId = -1;
    // HypotheticalEvaluation is still on from above, which gives the text about choosing and
    // activating a ticket.
    ExplainOutputBoxPointer(false);
    EXPECT_EQ(shown(), "Durch Anklicken wird der Spielschein gewählt. Doppel-Click wird er aktiviert.");
    // No reset follows, so the new id shows that the mode change alone selects another text. 100
    // is also the id of ExplainParameterChange in the table of fixed texts.
    core::state().DrawEvaluationMode = true;
    ExplainOutputBoxPointer(false);
    EXPECT_EQ(core::state().StatusId, 100);
    // Only the hypothetical flag is taken back. DrawEvaluationMode stays on, and with true as
    // argument the text now explains the number belonging to a ticket field.
    core::state().HypotheticalEvaluation = false;
    core::state().StatusId = -1;
    ExplainOutputBoxPointer(true);
    EXPECT_EQ(
        shown(),
        "Durch Anklicken wird die zu dem Spielscheinfeld zugehörige Lottozahl im Hinweisfeld angezeigt.");
}

}  // namespace
}  // namespace numaris::shell
