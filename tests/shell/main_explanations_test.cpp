// Explanation texts of the main window: tool bar, ribbons, panels and logo, with their ids.
#include "shell/main_explanations.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "shell/state.h"
#include "support/form_paints.h"
#include "support/test_platform.h"

namespace numaris::shell {
namespace {

// Reads what the output form's status line holds now. It needs a living TestPlatform, and it also
// returns an older text when the last call wrote nothing.
QString shown() {
    return core::state().OutputForm->StatusText.caption;
}

// Sets StatusId to -1 first, an id that none of these explanations has. An explanation whose id is
// already current does not repaint, so without the reset a second call of the same function under
// other flags could show the old text, as with the two calls of ExplainGenerateCommand in the
// variants test.
QString explained(void (*explain)()) {
    core::state().StatusId = -1;
    explain();
    return shown();
}

// The flags set at the start choose the long variants of the texts, and the table holds only for
// them. The shorter variants of the same buttons are covered by the next test.
TEST(MainExplanations, ToolBarTextsAndIds) {
    test::TestPlatform tp;
    core::State& c = core::state();
    c.NotGluecksspirale = true;
    c.ExtendedFunctions = true;
    // ExtendedFunctions and its opposite are two separate fields, so a test has to set both or the
    // state contradicts itself.
    c.NotExtendedFunctions = false;
    c.DrawHistoryAvailable = true;
    // Each row holds a plain function pointer, so only explanations without parameters fit here.
    // Those that take an index or the logo lines have tests of their own.
    const struct {
        void (*explain)();
        int id;
        const char* text;
    } cases[] = {
        {ExplainStandardCommand, 10,
         "Durch Anklicken wird die Eingabe von Standardspielen, mit Strg---Click: die Eingabe von "
         "Vorzugszahlen "
         "gewählt."},
        {ExplainGenerateCommand, 11,
         "Durch Anklicken wird die Tipp-Generierung gewählt. (Shift---Click: mit Standardspielen, "
         "Strg---Click: mit "
         "häufigsten Kombinationen.)"},
        {ExplainPrintCommand, 12,
         "Durch Anklicken wird der Spielscheindruck,  mit Strg---Click:  die Einstellung des "
         "Spielschein-Ausgabegerätes aktiviert."},
        {ExplainCompareCommand, 13,
         "Durch Anklicken wird der Ziehungsvergleich gewählt. (Shift---Click: für alle Scheine und Systeme, "
         "Strg---Click: für Standardspiele, ShiftStrg---Click: für eigene Systeme.)"},
        {ExplainQuotenCommand, 14, "Durch Anklicken wird die Quoteneingabe aktiviert."},
        {ExplainListenCommand, 16,
         "Durch Anklicken wird die Ergebnisanalyse, mit Shift---Click: die Spiel und Ziehungslisten,  mit "
         "Strg---Click: die Statistikauswertung gewählt."},
        {ExplainStatistikCommand, 17,
         "Durch Anklicken wird die Statistikdarstellung,  mit Shift---Click: die Statistikanalyse,  mit "
         "Strg---Click: die Statistikaktualisierung,  mit ShiftStrg---Click: die Tipp-Zahl-Prüfung "
         "aktiviert."},
        {ExplainCountryCommand, 19, "Durch Anklicken wird die Änderung des aktiven Landes aktiviert."},
        {ExplainColorCommand, 20, "Durch Anklicken wird die Änderung der Bildschirmfarben aktiviert."},
        {ExplainStdPrinterCommand, 22, "Durch Anklicken wird die Einstellung des Systemdruckers aktiviert."},
        {ExplainExitCommand, 23, "Durch Anklicken wird 'Numaris' beendet."},
        {ExplainTicketNumberPanel, 50,
         "Mit Doppel-Click auf die Scheinnummer kann der Schein gewechselt werden. (Shift---Doppel-Click: "
         "ohne "
         "Bestätigung, Strg---Doppel-Click: Spielschein löschen.)"},
        {ExplainCountryPanel, 55, "Mit Doppel-Click auf den Ländernamen kann das Land geändert werden."},
        {ExplainLeistungCommand, 111,
         "Durch Anklicken wird die Berechnung von Leistungstabellen gewählt. (Mit Shift---Click: für "
         "Vollsysteme,  "
         "mit Strg---Click: für Auswahlsysteme)"},
        {ExplainBackupCommand, 116,
         "Durch Anklicken wird die Datensicherung, mit Shift---Click: die Datenrestorierung gewählt."},
        {ExplainGroupCommand, 123,
         "Durch Anklicken wird die Tipp-Gemeinschaftsverwaltung, mit Shift---Click: die "
         "Mitgliederverwaltung,  mit "
         "Strg---Click: der Zahlungsverkehr gewählt."},
        {ExplainFilterCommand, 124,
         "Durch Anklicken wird die Filtereinstellung, mit Shift---Click: der Filtertest,  mit Strg---Click: "
         "die "
         "Gewinnzahlen-Verteilungsanalyse gewählt."},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(explained(k.explain), QString::fromUtf8(k.text));
        EXPECT_EQ(core::state().StatusId, k.id);
    }
    // With "Hilfe für Menü" an explanation also arms the pop-up over its own control.
    c.MenuHelp = true;
    // The pop-up part needs MenuHelp and XplainReady set before the call. The function is called
    // directly here, so StatusId is reset by hand as explained() does it.
    core::state().XplainReady = true;
    core::state().StatusId = -1;
    ExplainGenerateCommand();
    EXPECT_EQ(state().XplainControl.name, "GenerateCommand");
}

// The steps build on each other: a flag keeps its value until a later line changes it. The check
// of ExplainLeistungCommand, for example, relies on ExtendedFunctions having been cleared for the
// check before it, so moving a step can change the expected text of another.
TEST(MainExplanations, VariantsThatFollowTheCountryAndGame) {
    test::TestPlatform tp;
    core::State& c = core::state();
    c.NotGluecksspirale = false;
    EXPECT_EQ(explained(ExplainCompareCommand),
              "Durch Anklicken wird der Ziehungsvergleich gewählt. (Shift---Click: für alle Scheine.)");
    // For the Glücksspirale the text ends after its first sentence; the part in brackets about
    // Shift and Strg is gone.
    EXPECT_EQ(explained(ExplainGenerateCommand), "Durch Anklicken wird die Tipp-Generierung gewählt.");
    c.NotGluecksspirale = true;
    c.ExtendedFunctions = false;
    c.NotExtendedFunctions = true;
    EXPECT_TRUE(explained(ExplainGenerateCommand).endsWith("Strg---Click: mit Statistiknutzung.)"));
    EXPECT_EQ(explained(ExplainLeistungCommand),
              "Durch Anklicken wird die Berechnung von Leistungstabellen für Vollsysteme gewählt.");
    c.DrawHistoryAvailable = false;
    EXPECT_EQ(explained(ExplainStatistikCommand),
              "Durch Anklicken wird die Statistikdarstellung,  mit Shift---Click: die Statistikanalyse,  mit "
              "Strg---Click: die Statistikaktualisierung aktiviert.");
    // In export mode the target's name goes into the text: "Lotto24" gives
    // "Lotto24-Spielscheinexport" where the first test expects "Spielscheindruck".
    c.SlipExportMode = true;
    c.ExportTargetName = "Lotto24";
    EXPECT_TRUE(
        explained(ExplainPrintCommand).startsWith("Durch Anklicken wird der Lotto24-Spielscheinexport,"));

    // The extra-lottery button.
    c.ExtraLotteryName = "SPIEL 77";
    c.GermanStateActive = true;
    // With both play flags off only the clause for the slips is left. Setting PlayExtraLottery1
    // below adds the three clauses for the modifier keys.
    c.PlayExtraLottery1 = c.PlayExtraLottery2 = false;
    EXPECT_EQ(explained(ExplainExtraLotteryCommand),
              "Durch Anklicken wird die Eingabe von 'SPIEL 77' für Spielscheine gewählt.");
    EXPECT_EQ(core::state().StatusId, 15);
    c.PlayExtraLottery1 = true;
    EXPECT_EQ(
        explained(ExplainExtraLotteryCommand),
        "Durch Anklicken wird die Eingabe von 'SPIEL 77' für Spielscheine, mit Shift---Click: für Ziehungen, "
        "mit Strg---Click: für Standardspiele, mit ShiftStrg---Click: für eigene Systeme gewählt.");
    // This flag changes only the last clause: "eigene Systeme" becomes "Kombi-Plus-System".
    c.PatternSystemFlag = true;
    EXPECT_TRUE(explained(ExplainExtraLotteryCommand).endsWith("für Kombi-Plus-System gewählt."));
    c.GermanStateActive = c.PlayExtraLottery1 = false;
    c.PlayExtraLottery2 = true;
    EXPECT_EQ(explained(ExplainExtraLotteryCommand),
              ", mit Shift---Click: für Ziehungen, mit Strg---Click: für Standardspiele, mit "
              "ShiftStrg---Click: für "
              "Kombi-Plus-System gewählt.");
}

// Buttons count from 0 and the caption arrays from 1, so button 0 shows GameFormCaptions[1],
// "Lotto am &Samstag", without its "&". The four type captions follow in the order Click, Shift,
// Strg, ShiftStrg.
TEST(MainExplanations, GameFormButtons) {
    test::TestPlatform tp;
    core::State& c = core::state();
    const char* forms[] = {"", "Lotto am &Samstag", "Lotto am &Mittwoch", "&Auswahlwette", "&Glücksspirale"};
    for (int i = 1; i <= 4; ++i) c.GameFormCaptions[static_cast<size_t>(i)] = QString::fromUtf8(forms[i]);
    const char* types[] = {"", "&Normalspiel", "&Vollsystem", "System &VEW", "&Kombi-Plus"};
    for (int i = 1; i <= 4; ++i) c.GameTypeCaptions[static_cast<size_t>(i)] = QString::fromUtf8(types[i]);
    c.GameFormCount = 4;
    c.GermanStateActive = true;
    c.HasZusatzzahl = true;
    c.KombiPlusOffered = true;
    // Points at entry 4 of the type captions, "&Kombi-Plus", the one that button 0 shows for
    // ShiftStrg and button 1 leaves out.
    c.KombiPlusTypeIndex = 4;
    ExplainGameFormButton(0);
    EXPECT_EQ(shown(),
              "Durch Anklicken wird die Spielform 'Lotto am Samstag' gewählt. (Click: Normalspiel, "
              "Shift---Click: Vollsystem, Strg---Click: System VEW, ShiftStrg---Click: Kombi-Plus)");
    // The id is 11 plus the button's index: 11 here and 14 for button 3 below.
    EXPECT_EQ(core::state().StatusId, 11);
    // Staying on the ribbon does not repaint.
    {
        // FormPaints counts from its construction on. StatusId is still 11 from the call above, so
        // the repeated call has nothing to paint.
        test::FormPaints paints;
        ExplainGameFormButton(0);
        EXPECT_EQ(paints.count(), 0);
    }
    // The Glücksspirale has no game types; the Mittwoch form no Kombi-Plus without its file.
    ExplainGameFormButton(3);
    EXPECT_EQ(shown(), "Durch Anklicken wird die Spielform 'Glücksspirale' gewählt.");
    EXPECT_EQ(core::state().StatusId, 14);
    ExplainGameFormButton(1);
    EXPECT_EQ(shown(),
              "Durch Anklicken wird die Spielform 'Lotto am Mittwoch' gewählt. (Click: Normalspiel, "
              "Shift---Click: Vollsystem, Strg---Click: System VEW)");
    // Polen: the buttons past the country's forms count from the fourth back.
    c.GameFormCount = 2;
    c.PolandOrEuroActive = true;
    c.GermanStateActive = false;
    c.HasZusatzzahl = false;
    c.KombiPlusOffered = false;
    // The reset makes sure that the 11 below was set by this call. Button 3 now has the id that
    // button 0 had with four forms.
    core::state().StatusId = -1;
    ExplainGameFormButton(3);
    EXPECT_EQ(core::state().StatusId, 11);
    // No ribbon outside 0..3.
    test::FormPaints paints;
    // 4 is the first index past the ribbons and -1 the first one before them. Both must return
    // without painting.
    ExplainGameFormButton(4);
    ExplainGameFormButton(-1);
    EXPECT_EQ(paints.count(), 0);
}

TEST(MainExplanations, PanelsAndLogo) {
    test::TestPlatform tp;
    EXPECT_EQ(explained(ExplainTicketNamePanel),
              "Mit Doppel-Click auf den Scheinnamen kann der Name geändert werden. (Shift---Doppel-Click: "
              "Spielscheine listen, Strg---Doppel-Click: Spielschein löschen.)");
    EXPECT_EQ(core::state().StatusId, 51);
    // Panel and status bar share one text under one id: moving between them does not repaint.
    ExplainCountryPanel();
    {
        // The call before this block has already set the id, so only the repeated call is counted.
        test::FormPaints paints;
        ExplainCountryPanel();
        EXPECT_EQ(paints.count(), 0);
    }

    // The name in the text is the first line after the program's name that is not empty. In the
    // first row the blank line is passed over, "Lotto-Service GmbH" is taken and the street is
    // ignored. With no such line, or with no lines at all, the sentence ends at "Ihre" without a
    // trailing blank.
    const struct {
        QStringList lines;
        const char* text;
    } logos[] = {
        {{"Numaris 3.1b", "", "Lotto-Service GmbH", "Straße 1"},
         "Viel Spaß und Glück beim Lottospiel wünscht Ihnen Ihre Lotto-Service GmbH"},
        {{"Numaris 3.1b", "Annahme Mitte"},
         "Viel Spaß und Glück beim Lottospiel wünscht Ihnen Ihre Annahme Mitte"},
        {{"Numaris 3.1b", "", ""}, "Viel Spaß und Glück beim Lottospiel wünscht Ihnen Ihre"},
        {{}, "Viel Spaß und Glück beim Lottospiel wünscht Ihnen Ihre"},
    };
    for (const auto& k : logos) {
        // All rows share the id 122, so from the second row on the text would count as already
        // shown without this reset.
        core::state().StatusId = -1;
        ExplainLogo(k.lines);
        EXPECT_EQ(shown(), QString::fromUtf8(k.text));
        EXPECT_EQ(core::state().StatusId, 122);
    }
}

}  // namespace
}  // namespace numaris::shell
