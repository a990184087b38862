// Option tables: which options a command offers, their captions, explanations and preset values.
#include "shell/option_tables.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "draws/state.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/state.h"

namespace numaris::shell {
namespace {

// OptionCount holds the index of the last entry, not the number of entries, hence the inclusive
// loop. A count of 4 yields five captions, and the empty table, -1, yields an empty list. The
// ampersands are kept, so a moved shortcut letter also fails a comparison.
QStringList captions() {
    QStringList out;
    for (int i = 0; i <= core::state().OptionCount; ++i) out << core::state().OptionCaptions.at(i);
    return out;
}

// Presets are numeric flags: -1 stands for switched on and 0 for switched off, so the expectations
// compare against -1 rather than 1.
int16_t value(int i) {
    return core::state().OptionValues.at(static_cast<size_t>(i));
}

TEST(OptionTables, DrawComparisonScope) {
    test::TestPlatform tp;
    core::State& c = core::state();
    // A negative start value shows that the call overwrites n instead of adding to it: five
    // entries must give 5, whereas adding to -5 would give 0.
    int16_t n = -5;
    core::state().DrawEvaluationMode = true;
    core::state().DrawCompareMode = true;
    core::state().CompareStandardGames = true;
    c.NotGluecksspirale = true;
    c.LetterOutput = true;
    SetScopeOptionTexts(false, n);
    EXPECT_EQ(captions(),
              (QStringList{"Alle &Scheine bearbeiten", "Alle S&ysteme bearbeiten", "Ausgabe auf Bildschi&rm",
                           "Ausgabe auf &Drucker", "Beim Druck Auswertungs&details zeigen"}));
    // n is the real number of entries, one more than OptionCount, which is 4 here.
    EXPECT_EQ(n, 5);
    EXPECT_EQ(core::state().OptionExplanations.at(0),
              " Durch Anklicken wird die Bearbeitung aller Schein(e) an--  oder ausgeschaltet.");
    EXPECT_EQ(core::state().OptionExplanations.at(3),
              " Durch Anklicken wird die Ausgabe auf Drucker an--  oder ausgeschaltet.");
    EXPECT_EQ(value(0), -1);
    EXPECT_EQ(value(3), -1);
    // The detail print starts switched off, unlike the scope and printer entries checked above.
    EXPECT_EQ(value(4), 0);

    // In the Glücksspirale there is no systems entry (and no detail print).
    c.NotGluecksspirale = false;
    // Two separate fields describe the game, so both are changed together. The draw comparison
    // flags stay set from above, and the list must shrink from five entries to three, which shows
    // that a repeated call leaves no old entries behind.
    c.GluecksspiraleGame = true;
    SetScopeOptionTexts(false, n);
    EXPECT_EQ(captions(),
              (QStringList{"Alle &Scheine bearbeiten", "Ausgabe auf Bildschi&rm", "Ausgabe auf &Drucker"}));

    // Payout questions with the extra lottery played.
    c.AskQuotasOption = true;
    c.PlayExtraLottery1 = true;
    SetScopeOptionTexts(false, n);
    EXPECT_EQ(captions().last(), "&Gewinnquotenabfrage");
    // OptionCount serves directly as the index of the last entry. The explanation quotes the
    // caption without its ampersand.
    EXPECT_EQ(core::state().OptionExplanations.at(core::state().OptionCount),
              " Durch Anklicken wird die Option 'Gewinnquotenabfrage' an--  oder ausgeschaltet.");
}

TEST(OptionTables, PrintCommandWithSlipOptions) {
    test::TestPlatform tp;
    core::State& c = core::state();
    int16_t n = 0;
    core::state().PrintCommandMode = true;
    core::state().PrintStandardMode = true;
    c.NotGluecksspirale = true;
    systems::state().SlipPrinterIsPrinter = true;
    // This name is inserted at run time into both the caption and the explanation of entry 3.
    c.ExtraLotteryName = "SPIEL 77";
    c.PauseBeforeTicket = true;
    c.CountryNumber = 1;
    c.SlipPricePrinting = true;
    SetScopeOptionTexts(false, n);
    EXPECT_EQ(captions(), (QStringList{"Alle &Scheine drucken", "Alle S&ysteme drucken",
                                       "Vor jedem Schein &pausieren", "SPIEL 77 &speichern",
                                       "Spielschein &Laufzeiten ignorieren", "Spieleinsatz &drucken"}));
    // Index 2 is the pause entry, preset from PauseBeforeTicket, and index 5 is the stake entry.
    EXPECT_EQ(value(2), -1);
    EXPECT_EQ(value(5), -1);
    EXPECT_EQ(core::state().OptionExplanations.at(3),
              " Durch Anklicken wird das Speichern der SPIEL 77-Losnummer an--  oder ausgeschaltet.");

    // Own systems of a state with its own file names: off by default, and the country option.
    core::state().PrintStandardMode = false;
    core::state().PrintOwnSystemsMode = true;
    c.StateFileNames = true;
    // SlipPricePrinting is still true, yet the stake entry must vanish, because it also depends on
    // the country: present for 1 above, absent for 2 here.
    c.CountryNumber = 2;
    SetScopeOptionTexts(false, n);
    EXPECT_EQ(value(0), 0);
    EXPECT_EQ(captions().last(), "&Länderzuordnung ignorieren");
    EXPECT_FALSE(captions().contains("Spieleinsatz &drucken"));

    // Slip export: the first output entry has no caption and is off; no lot-number entry.
    core::state().PrintOwnSystemsMode = false;
    // CountryNumber remains 2, so clearing this flag is what keeps the country option out of the
    // export list.
    c.StateFileNames = false;
    c.SlipExportMode = true;
    systems::state().SlipPrinterIsPrinter = false;
    SetScopeOptionTexts(false, n);
    EXPECT_EQ(captions(), (QStringList{"Alle &Scheine exportieren", "Alle S&ysteme exportieren", ""}));
    // The entry without a caption still occupies index 2, so PauseBeforeTicket, still true, must
    // not show through as its preset.
    EXPECT_EQ(value(2), 0);
    // The caption is placed between two fixed pieces of text, so an empty one leaves two adjacent
    // spaces after "wird".
    EXPECT_EQ(core::state().OptionExplanations.at(2), " Durch Anklicken wird  an--  oder ausgeschaltet.");
}

TEST(OptionTables, GenerationCommands) {
    test::TestPlatform tp;
    core::State& c = core::state();
    int16_t n = -1;
    c.CountryNumber = 2;  // no stake on the slips
    core::state().GenerateMode = true;
    c.WeekOnlyInput = true;
    SetScopeOptionTexts(true, n);
    // An empty table is reported as n = 0 and OptionCount = -1, keeping the two one apart.
    EXPECT_EQ(n, 0);
    EXPECT_EQ(core::state().OptionCount, -1);

    c.WeekOnlyInput = false;
    c.NotGluecksspirale = true;
    c.UsePreferredNumbers = true;
    c.QuantitativeFiltersOn = false;
    draws::serviceState().DrawCacheOpen = true;
    // Only indexes 0 and 1 are supplied here. They must survive the call unchanged, while the -1
    // expected at index 2 has to come from the call itself.
    core::state().OptionValues = {-1, 0};  // the caller's presets of the first two
    SetScopeOptionTexts(true, n);
    EXPECT_EQ(captions(), (QStringList{"Ausgabe auf &Drucker", "&Immer gültiges Spiel erstellen",
                                       "&Vorzugszahlen nutzen", "Schon gezogene Spielreihen &ausschließen",
                                       "Historische &Gewinne ermitteln", "Bestehendes Spiel &übernehmen"}));
    EXPECT_EQ(n, 6);
    EXPECT_EQ(value(0), -1);
    EXPECT_EQ(value(1), 0);
    EXPECT_EQ(value(2), -1);
    // Entry 0 has no leading space in its explanation, while entry 1 does. The comparison is
    // exact, so the difference matters.
    EXPECT_EQ(core::state().OptionExplanations.at(0),
              "Durch Anklicken wird die Ausgabe auf Drucker an--  oder ausgeschaltet.");
    EXPECT_EQ(core::state().OptionExplanations.at(1),
              " Durch Anklicken wird die Option 'Immer gültiges Spiel erstellen' an--  oder ausgeschaltet.");

    // Quantitative filters hide the preferred numbers unless frequent combinations have an order.
    c.QuantitativeFiltersOn = true;
    draws::serviceState().DrawCacheOpen = false;
    SetScopeOptionTexts(false, n);
    EXPECT_EQ(n, 2);
    // Both flags are set before the next call, and the count rises from 2 to 3 as the preferred
    // numbers return despite the active filters.
    core::state().FrequentCombinationsMode = true;
    c.PreferredOrderValid = true;
    SetScopeOptionTexts(false, n);
    EXPECT_EQ(n, 3);
    // The stake option in a stake-printing state, never the country option.
    c.CountryNumber = 15;
    systems::state().SlipPrinterIsPrinter = true;
    c.StateFileNames = true;
    core::state().OwnSystemsOnly = false;
    SetScopeOptionTexts(false, n);
    EXPECT_EQ(captions().last(), "Spieleinsatz &drucken");
}

TEST(OptionTables, ListsInHypotheticalEvaluation) {
    test::TestPlatform tp;
    core::State& c = core::state();
    c.NotGluecksspirale = true;
    core::state().DrawEvaluationMode = true;
    core::state().HypotheticalEvaluation = true;
    // A leftover count of 3 must be reset to -1 when the hypothetical evaluation offers no output
    // entry.
    core::state().OptionCount = 3;
    SetPrintOutputTexts();
    EXPECT_EQ(core::state().OptionCount, -1);
    core::state().WinningGamesOnly = true;
    SetPrintOutputTexts();
    EXPECT_EQ(captions(), QStringList{"Ausgabe auf Bildschi&rm"});
    // Outside it the win analysis has no detail print.
    core::state().HypotheticalEvaluation = false;
    core::state().WinAnalysisMode = true;
    // Starting from the empty table puts the two expected entries at indexes 0 and 1.
    core::state().OptionCount = -1;
    SetPrintOutputTexts();
    EXPECT_EQ(captions(), (QStringList{"Ausgabe auf Bildschi&rm", "Ausgabe auf &Drucker"}));
}

TEST(OptionTables, StatisticsFilterTestAndMembers) {
    test::TestPlatform tp;
    core::State& c = core::state();
    core::state().StatisticsDisplayMode = true;
    SetStatisticsOptionTexts(true);
    // The printer comes before the screen here, the reverse of the scope options, so an index
    // found in one table must not be reused for another.
    EXPECT_EQ(captions(),
              (QStringList{"Ausgabe auf &Drucker", "Ausgabe auf Bildschi&rm",
                           "&Allgemeine Zahlenstatistik darstellen", "&Zusatzzahl berücksichtigen"}));
    EXPECT_EQ(core::state().OptionExplanations.at(0),
              "Durch Anklicken wird die die Option Ausgabe auf Drucker an--  oder "
              "ausgeschaltet.");
    core::state().StatisticsDisplayMode = false;
    core::state().MultipleAnalysisMode = true;
    core::state().StatisticsEditMode = true;
    c.DrawHistoryAvailable = true;
    SetStatisticsOptionTexts(false);
    EXPECT_EQ(captions(), (QStringList{"Ausgabe auf &Drucker", "Ausgabe auf Bildschi&rm",
                                       "&Einzelheiten anzeigen", "Mehrlings&gruppen anzeigen"}));
    c.ThresholdOnlyOptions = true;
    core::state().MultipleAnalysisMode = false;
    SetStatisticsOptionTexts(false);
    EXPECT_EQ(captions().last(), "&Alle Kombinationen ermitteln");
    // Polen and Euro-Lotto leave the table empty.
    c.PolandOrEuroActive = true;
    SetStatisticsOptionTexts(true);
    EXPECT_EQ(core::state().OptionCount, -1);

    c.UsePreferredNumbers = true;
    c.QuantitativeFiltersOn = false;
    SetFilterTestOptionTexts();
    // The preferred numbers entry takes index 2, the last one. Switching the quantitative filters
    // on further down removes it and leaves OptionCount at 1.
    EXPECT_EQ(core::state().OptionCount, 2);
    EXPECT_EQ(core::state().OptionExplanations.at(2),
              "Durch Anklicken wird die Neuberechnung der Vorzugszahlen an--  oder ausgeschaltet.");
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(value(i), 0);
    c.QuantitativeFiltersOn = true;
    SetFilterTestOptionTexts();
    EXPECT_EQ(core::state().OptionCount, 1);

    // The count present before the call is an input: starting from 1 the table ends with three
    // entries, starting from -1 with two.
    core::state().OptionCount = 1;
    SetMemberOptionTexts();
    EXPECT_EQ(captions(),
              (QStringList{"&Konsolidiertes Ergebnis auf Drucker ausgeben", "&Unbegrenzte Teilnahme",
                           "&Nach Ablauf des aktuellen Zeitraums sperren"}));
    core::state().OptionCount = -1;
    SetMemberOptionTexts();
    EXPECT_EQ(core::state().OptionCount, 1);
}

TEST(OptionTables, ExplainOptionInRangeOnly) {
    test::TestPlatform tp;
    core::State& c = core::state();
    c.UsePreferredNumbers = true;
    SetFilterTestOptionTexts();
    ExplainOption(1);
    EXPECT_EQ(core::state().OutputForm->StatusText.caption,
              "Durch Anklicken wird die Anzeige der Filterwirkung an- oder ausgeschaltet.");
    // StatusId is the option index plus one, so explaining option 1 stores 2.
    EXPECT_EQ(core::state().StatusId, 2);
    // A marker text reveals any later write. Repeating option 1, whose id is already stored, must
    // not set the text again, and neither may 3 or -1, which lie just outside the table's indexes.
    core::state().OutputForm->StatusText.caption = "unverändert";
    ExplainOption(1);
    ExplainOption(3);
    ExplainOption(-1);
    EXPECT_EQ(core::state().OutputForm->StatusText.caption, "unverändert");
}

}  // namespace
}  // namespace numaris::shell
